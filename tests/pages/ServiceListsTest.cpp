// The lists of excluded addresses, trusted URLs and update sources.
#include "resources/dialogs/AttackBlocker.h"
#include "resources/dialogs/Update.h"
#include "resources/dialogs/WebProtection.h"
#include "tests/support/Samples.h"
#include "tests/support/Session.h"

#include <gmock/gmock.h>

using namespace rig;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A policy, a profile and the task of that id, each with the type of its configurator.
std::vector<std::pair<Stored, int>> Everywhere(const std::string& taskId)
{
    // Every call builds new contents, so a test can turn its copy into the expected result without
    // affecting another test.
    return {{DefaultPolicy(), QZPlugin::PolicyConfigurator},
            {DefaultProfile(), QZPlugin::ProfileConfigurator},
            {DefaultTask(taskId), QZPlugin::TaskConfigurator}};
}

/// Opens a one-line editor with a button, types and confirms.
void Enter(Window button, int editId, const std::string& text)
{
    // The editor stays open if its text is refused, with a message in front of it. Callers then
    // dismiss the message and go on with Front.
    const Window editor = button.open();
    editor[editId].type(text);
    editor.ok();
}

TEST(Exclusions, TakeOnlyAddressesThatAreNotListedYet)
{
    for (auto [content, type] : Everywhere("ids")) {
        Session session(content.set(Addresses, {Address(0x0A000000, 8), Address(1)}), type);
        const Window dialog = session.page(content.isTask() ? OnlyPage : AttackPage)[IDC_EXCLUSIONS].open();
        // An IPv4 prefix has at most 32 bits. The refused text must stay in the editor so that it
        // can be corrected.
        Enter(dialog[IDC_ADD], IDC_ADDRESS, "1.2.3.4/33");
        EXPECT_THAT(Front().dismiss(), HasSubstr("not a valid"));
        EXPECT_EQ(Front()[IDC_ADDRESS].text(), "1.2.3.4/33");
        Front()[IDC_ADDRESS].type("10.0.0.0/8");
        Front().ok();
        EXPECT_THAT(Front().dismiss(), HasSubstr("already"));
        Front()[IDC_ADDRESS].type("fe80::1%en0/64");
        Front().ok();

        dialog[IDC_ADDRESS_LIST].select({0});
        // 0xC0 is 192, so the entry is stored as 0xC0000201, while the row keeps the spelling that
        // was typed.
        Enter(dialog[IDC_CHANGE], IDC_ADDRESS, "0xC0.0.2.1");
        dialog[IDC_ADDRESS_LIST].select({1});
        dialog[IDC_DELETE].click();
        EXPECT_THAT(dialog[IDC_ADDRESS_LIST].rows(), ElementsAre("0xC0.0.2.1", "fe80::1%en0/64"));
        // Reads the count only to clear it, so that the next check sees just what the OK of this
        // dialog reports: one modification for three edits.
        session.modifications();
        dialog.ok();
        EXPECT_EQ(session.modifications(), 1);

        Json v6 = Address(0x0A000000, 64); // the editor keeps the other family's fields
        v6.merge_patch(
            {{"Version", 6},
             {"V6", {{"Hi", Typed(4, std::int64_t(0xfe80ull << 48))}, {"Lo", Typed(4, 1)}, {"ZoneStr", "en0"}}}});
        EXPECT_EQ(Difference(content.set(Addresses, {Address(0xC0000201), v6}), session.apply()), "");
    }
}

TEST(Exclusions, WriteBackStoredEntriesThatCouldNotBeTyped)
{
    // None of the three is a valid address: a prefix of 100 for IPv4, an unknown version 5, and a
    // zone that is too long and not ASCII. The list shows them in a readable form, but OK must
    // write back the stored fields and not that text.
    Stored policy = DefaultPolicy().set(Addresses, {Address(1, 100), Address(2, 8), Address(3)});
    policy.set(Addresses + "/1/Version", 5)
        .set(Addresses + "/2/Version", 6)
        .set(Addresses + "/2/V6/ZoneStr", "日" + std::string(80, 'z'));
    Session session(policy);
    const Window dialog = session.page(AttackPage)[IDC_EXCLUSIONS].open();
    EXPECT_THAT(dialog[IDC_ADDRESS_LIST].rows(), ElementsAre("0.0.0.1/100", "X.X.X.X/8", "::%?zzzzzzzzzzzzzz"));
    dialog.ok();
    // The address is accepted by its editor, then dropped when the dialog around it is cancelled.
    Enter(session.page(AttackPage)[IDC_EXCLUSIONS].open()[IDC_ADD], IDC_ADDRESS, "::1");
    Front()[IDCANCEL].click();
    EXPECT_EQ(Difference(policy, session.apply()), "");
}

// Duplicates are judged by URL and tick together. A new "b" is refused because the listed one is
// ticked as well, while a new "a" passes after the first was unticked.
TEST(TrustedUrls, KeepTheirTicksThroughOtherEditsAndLeaveTheLevel)
{
    Stored policy =
        DefaultPolicy().set(Trusted + "/enableUserTrustedUrls", true).set(Urls, {Url("a"), Url("b"), Url("c")});
    Session session(policy);
    const Window urls = session.page(WebPage)[IDC_SETTINGS].open().tab(1);
    urls[IDC_URL_LIST].tickRow(0);
    Enter(urls[IDC_ADD], IDC_URL, "b");
    EXPECT_THAT(Front().dismiss(), HasSubstr("already"));
    Front().cancel();
    urls[IDC_URL_LIST].select({1});
    // The leading space belongs to the URL and must not be trimmed.
    Enter(urls[IDC_CHANGE], IDC_URL, " $ok$");
    Enter(urls[IDC_ADD], IDC_URL, "a"); // differs from the first by its tick
    EXPECT_THAT(urls[IDC_URL_LIST].selectedRows(), ElementsAre(1));
    // Row 2 is "c". The new "a" behind it moves up, which gives the order expected below.
    urls[IDC_URL_LIST].select({2});
    urls[IDC_DELETE].click();
    urls.ok();
    EXPECT_EQ(Difference(policy.set(Urls, {Url("a", false), Url(" $ok$"), Url("a")}), session.apply()), "");
}

// The first two sources are built in: they can be unticked, but a selection that includes one
// cannot be deleted. Sources added by hand follow from index 2.
TEST(UpdateSources, AreEditedBehindTheTwoBuiltInOnes)
{
    const auto source = [](const char* url, bool enabled) {
        return Json{{"Version", 1},         {"type", 3},       {"diffsRelativePath", ""}, {"url", url},
                    {"isEnabled", enabled}, {"useProxy", true}};
    };
    for (auto [content, type] : Everywhere("updater")) {
        // A key that the page does not know has to survive in the element that holds it.
        content.set(Sources + "/0/foreign", 1)
            .set(Sources + "/2", source("a", false))
            .set(Sources + "/3", source("b", true));
        // Outside a task every save forces a key of "Product", which a page of that section then stores.
        const std::string rescan = "Product/settings/RescanQuarantine";
        if (!content.isTask())
            content.set(rescan, true).lock(rescan, false);
        Session session(content, type);
        // The forced key is written only with its section, so a page of that section must be
        // opened before the save.
        if (!content.isTask())
            session.page(ReportPage);
        const Window sources = session.page(content.isTask() ? OnlyPage : UpdatePage)[IDC_SETTINGS].open().tab(0);
        const Window list = sources[IDC_SOURCE_LIST];
        list.select({1, 3});
        EXPECT_FALSE(sources[IDC_DELETE].enabled());
        list.tickRow(1);

        // Here the tick does not count: "a" is a duplicate although the listed one is switched
        // off. Case does count, so "A" is accepted afterwards.
        Enter(sources[IDC_ADD], IDC_SOURCE_URL, "a");
        EXPECT_THAT(Front().dismiss(), HasSubstr("already"));
        EXPECT_FALSE(Front()[IDC_OK].enabled());
        Front()[IDC_SOURCE_URL].type("A");
        Front().ok();
        list.select({2});
        // The changed source stays switched off, as "a" was.
        Enter(sources[IDC_CHANGE], IDC_SOURCE_URL, "c");
        list.select({3});
        sources[IDC_DELETE].click();
        sources.ok();

        content.set(Sources + "/1/isEnabled", false)
            .set(Sources + "/2", source("c", false))
            .set(Sources + "/3", source("A", true));
        if (!content.isTask())
            content.set(rescan, false).lock(rescan);
        EXPECT_EQ(Difference(content, session.apply()), "");
        // A second save of the same session must add or move nothing.
        EXPECT_EQ(Difference(content, session.apply()), "");
    }

    // Null in place of the second built-in source makes the page fail with an error instead of
    // showing a shorter list.
    Session tooFew(DefaultPolicy().set(Sources + "/1", nullptr));
    EXPECT_THAT(FailureOf([&] { tooFew.page(UpdatePage); }), HasSubstr("built-in"));
}

} // namespace
