#include "common/DataFiles.h"
#include "common/Environment.h"
#include "common/TextConversion.h"
#include "common/Trace.h"
#include "localization/HelpMap.h"
#include "localization/LocalizationHelper.h"
#include "platform/ui/WindowView.h"
#include "tests/support/Surroundings.h"

#include <gmock/gmock.h>

using namespace rig;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(TextConversion, IsStrictExceptInReports)
{
    EXPECT_EQ(Utf8ToWide(WideToUtf8(L"é😀")), L"é😀");
    EXPECT_THROW(Utf8ToWide("a\xFF"), std::range_error);
    EXPECT_THROW(WideToUtf8(L"a\xD800"), std::out_of_range);
    EXPECT_EQ(ErrorText(std::runtime_error("a\xFF")), L"a\xFFFD");
}

TEST(DataFiles, AreUtf8AndABadByteNamesItsFile)
{
    {
        const ChangedFile file("sample.xml", "<a>\xC3\xA9t\xC3\xA9</a>");
        EXPECT_EQ(ReadXmlDataFile(L"sample.xml").get<std::wstring>(L"a"), L"été");
    }
    const ChangedFile file("sample.xml", "<a>\xE9t\xE9</a>");
    EXPECT_THAT(FailureOf([] { ReadXmlDataFile(L"sample.xml"); }), HasSubstr("sample.xml"));
}

TEST(Language, ComesFromTheRegistry)
{
    EXPECT_EQ(GetUiLanguage(), L"en");
    const std::tuple<const wchar_t*, int, const char*> cases[] = {
        {L"es-MX", 30, "MX"}, {L"es-mx", 8, ""}, {L"zh-Hant", 3, ""}, {L"ar", 0, ""}, {L"ru-and-far-too-long", 8, ""}};
    for (const auto& [code, id, region] : cases) {
        const UiLanguage language(code);
        const LanguageContext context = BuildLanguageContext();
        EXPECT_EQ(context.languageId, id);
        EXPECT_EQ(context.region.view(), region);
    }
}

TEST(Localizer, FallsBackFromRegionToLanguageToEnglishAndToTheCommonScope)
{
    const ChangedFile region("loc/pt-BR/av", "\xEF\xBB\xBF"
                                             "schedule = Agenda\\nção\r\n# on_open = no\non_execute =\n");
    const ChangedFile language("loc/pt/av", "schedule = Horário\non_open = Ao abrir\nscan_mode = \xFF\n");
    const UiLanguage chosen(L"pt-BR");
    LocalizationHelper helper;
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"$schedule$", L"Agenda\nção"},
        {L"on_open", L"Ao abrir"},
        {L"$on_execute$", L"On execution"},
        {L"$scan_mode$", L"Scan mode"},
        {L"$ok$", L"OK"},
        {L"$absent$", L"$absent$"},
        {L"$ok", L"$ok"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(helper.LocalizeWithFallback(L"av", key), text);
    EXPECT_THAT(HelpMap().GetHelpFile(), testing::EndsWith(L"\\loc\\pt-BR\\help\\corvane.chm"));
}

TEST(Localizer, OpensAScopeOnceAndTracesWhatIsMissing)
{
    Localizer localizer(BuildLanguageContext());
    EXPECT_EQ(localizer.Localize(L"late", L"key"), L"");
    const ChangedFile scope("loc/en/late", "key = text");
    EXPECT_EQ(localizer.Localize(L"late", L"key"), L"");
    EXPECT_THAT(Traces(1), ElementsAre(HasSubstr("Localizer does not exist"), HasSubstr("Localizer does not exist")));
    EXPECT_EQ(Localizer(BuildLanguageContext()).Localize(L"late", L"key"), L"text");

    ClearTraces();
    EXPECT_EQ(localizer.Localize(L"common", L"absent"), L"");
    EXPECT_TRUE(localizer.LocalizeFile(L"qfx", L"qfx.rtf"));
    EXPECT_FALSE(localizer.LocalizeFile(L"qfx", L"..\\..\\plugin.xml"));
    EXPECT_THAT(Traces(3), ElementsAre(HasSubstr("result is empty")));
    EXPECT_THAT(Traces(1), ElementsAre(HasSubstr("Failed to get stream")));
}

/// Moves a folder beside this program out of the way for a while.
class FolderAway {
public:
    explicit FolderAway(const std::wstring& name)
        : folder_(console::ProgramFolder() / name), away_(console::ProgramFolder() / (name + L"-away"))
    {
        std::filesystem::rename(folder_, away_);
    }
    ~FolderAway() { std::filesystem::rename(away_, folder_); }

private:
    std::filesystem::path folder_;
    std::filesystem::path away_;
};

TEST(Localizer, SaysWhenItsFolderHoldsNoTexts)
{
    const FolderAway texts(L"loc");
    Localizer localizer(BuildLanguageContext());
    EXPECT_EQ(localizer.Localize(L"common", L"ok"), L"");
    EXPECT_THAT(Traces(1), testing::Contains(testing::EndsWith("path with uri = '" + Narrow(GetPluginDirectory()) +
                                                               "loc' does not contain localization files")));
}

TEST(WindowLocalisation, ReplacesKeysButNothingThatWasTyped)
{
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {
        {L"Button", L"$ok$", L"OK"}, {L"Static", L"$absent$", L"absent"}, {L"Static", L"$", L"$"},
        {L"Static", L"$$", L"$$"},   {L"Edit", L"$ok$", L"$ok$"},         {L"Edit", L"$tmp$", L"$tmp$"},
    };
    for (const auto& [kind, before, after] : cases) {
        const Handle<HWND, DestroyWindow> parent(
            CreateWindowW(L"Static", nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
        const WindowView child(
            CreateWindowW(kind, before, WS_CHILD, 0, 0, 0, 0, parent.get(), nullptr, nullptr, nullptr));
        LocalizationHelper().LocalizeChildWindows(parent.get(), L"av");
        EXPECT_EQ(child.GetText(), after);
    }
}

TEST(HelpMap, KeepsTheFirstIdAndIsEmptyAfterAnyFault)
{
    const auto map = [](const std::string& ids) {
        const ChangedFile file("helpmap.xml", "<HelpMap><help_file_name>h.chm</help_file_name><help_ids>" + ids +
                                                  "</help_ids></HelpMap>");
        return HelpMap();
    };
    EXPECT_EQ(map("<a> 1 </a><a>2</a>").GetHelpId(L"a"), 1);
    const HelpMap broken = map("<a>1</a><b>two</b>");
    EXPECT_EQ(FailureOf([&] { broken.GetHelpId(L"a"); }), "invalid map<K, T> key");
    EXPECT_THAT(broken.GetHelpFile(), testing::EndsWith(L"h.chm"));
    EXPECT_FALSE(ShowHelpTopic(L"absent", nullptr));
}

} // namespace
