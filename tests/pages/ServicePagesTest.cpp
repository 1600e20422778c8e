// The cloud service with its agreement, disk encryption, the installation package and rollback.
#include "resources/dialogs/CloudService.h"
#include "resources/dialogs/DiskEncryption.h"
#include "resources/dialogs/Installer.h"
#include "tests/support/Package.h"
#include "tests/support/Samples.h"
#include "tests/support/Session.h"

#include <gmock/gmock.h>

using namespace rig;
using testing::HasSubstr;

namespace {

TEST(CloudService, IsSwitchedOnOnlyByAccepting)
{
    // The expected content after accepting: one click on the box sets three keys together.
    Stored on = DefaultPolicy();
    for (const char* key : {"UseQFX", "QFX_AllowForFiles", "QFX_AllowForURLs"})
        on.set(std::string("Product/settings/") + key, true);

    for (const bool withMouse : {true, false}) {
        Session session;
        const Window box = session.page(CloudPage)[IDC_QFX_USE];
        const HWND other = session.page(CloudPage)[IDC_QFX_PROXY].handle();
        // The focus starts on another control, so finding it on the box later shows that closing
        // the agreement brought it there.
        OnUi([&] { SetFocus(other); });
        // Returns whatever is in front after the switch: the agreement when switching on, the
        // host's own window when switching off.
        const auto use = [&] {
            withMouse ? box.click() : box.press(VK_SPACE);
            return Front();
        };
        use()[IDC_DECLINE].click();
        use()[IDC_AGREEMENT_TEXT].press(VK_ESCAPE);
        // Return pressed inside the text must not act as the button that accepts.
        use()[IDC_AGREEMENT_TEXT].press(VK_RETURN);
        EXPECT_FALSE(box.checked());
        // Three refusals in a row must leave no trace, neither a tick nor a reported modification.
        EXPECT_EQ(session.modifications(), 0);
        EXPECT_EQ(OnUi([] { return GetFocus(); }), box.handle());

        use()[IDOK].click();
        EXPECT_EQ(session.modifications(), 1);
        EXPECT_EQ(Difference(on, session.apply()), "");
        // Switching off asks nothing, so no dialog comes up and the change is reported at once.
        EXPECT_EQ(use().handle(), session.host());
        EXPECT_EQ(session.modifications(), 1);
        EXPECT_EQ(Difference(DefaultPolicy(), session.apply()), "");
    }
}

TEST(CloudService, ShowsItsAgreementForViewing)
{
    Session session;
    const Window button = session.page(CloudPage)[IDC_QFX_AGREEMENT];
    const Window agreement = button.open();
    EXPECT_THAT(agreement[IDC_AGREEMENT_TEXT].text(), HasSubstr("SAMPLE TEXT"));
    // The interface that is not available is only traced as an error; the text is shown all the
    // same.
    EXPECT_THAT(Traces(1), testing::Contains("plugin::wqt::utils::GetHqrwType Error: Interface "
                                             "TVX_INTERFACE_QFX_SETTINGS is not available"));
    // Opened for viewing, the agreement offers no choice, and Escape is enough to close it.
    EXPECT_FALSE(agreement[IDOK].shown() || agreement[IDC_DECLINE].shown());
    agreement[IDC_AGREEMENT_TEXT].press(VK_ESCAPE);
    EXPECT_FALSE(agreement.isOpen());

    // Named so that it lives to the end of the test, because a temporary would be gone before the
    // button is clicked. Without its file the agreement opens empty instead of failing.
    const ChangedFile missing("loc/en/qfx.rtf", std::nullopt);
    EXPECT_EQ(button.open()[IDC_AGREEMENT_TEXT].text(), "");
    Front().cancel();
    EXPECT_EQ(Front().handle(), session.host());
}

TEST(DiskEncryption, SavesItsChoiceAlsoWhenItIsNotEnforced)
{
    Session session;
    const Window page = session.page(EncryptionPage);
    // The two clicks on IDC_VAULT_ENFORCE cancel each other out, so the only difference left is
    // the choice made between them.
    for (const int id : {IDC_VAULT_ENFORCE, IDC_VAULT_OFF, IDC_VAULT_ENFORCE})
        page[id].click();
    EXPECT_EQ(Difference(DefaultPolicy().set("DiskEncryption/settings/enabled", false), session.apply()), "");
    session.reopen();
    EXPECT_TRUE(session.page(EncryptionPage)[IDC_VAULT_OFF].checked());
}

TEST(Package, StoresEachBoxAndKeepsTheKeysThatItDoesNotKnow)
{
    // Each line holds the opposite of the box's default: the first four start ticked and the last
    // one unticked.
    const std::pair<int, const char*> boxes[] = {{IDC_INSTALL_FILE_AV, "FileAV=0"},
                                                 {IDC_INSTALL_WEB_AV, "WebAV=0"},
                                                 {IDC_INSTALL_IDS, "IDS=0"},
                                                 {IDC_INSTALL_GUI, "GUI=0"},
                                                 {IDC_INSTALL_QFX, "QfxCheck=1"}};
    Package fresh("");
    for (const auto& [id, line] : boxes) {
        fresh.page()[id].click();
        EXPECT_EQ(fresh.modifications(), 1);
        fresh.apply();
        EXPECT_THAT(fresh.text(), HasSubstr(line));
        // The next round starts from the text just saved, so the changes add up, and each click
        // must still report exactly one modification.
        fresh.reopen();
    }

    // GUI=false is normalised to 0, and IDS=2 cannot be read, so it falls back to the default 1.
    // Names are case-sensitive: webav is kept as an unknown key and a separate WebAV=1 is added.
    Package package("first = 1\r\n[Empty]\r\n[Other]\r\nname = é\r\n[Packages]\r\nGUI=false\r\nIDS=2\r\nwebav=0\r\n"
                    "Connector=0\r\n[Last]\r\n");
    package.page()[IDC_INSTALL_AGREEMENT].open().cancel();
    package.apply();
    // Missing keys go to the end of their own section, ahead of [Last], while a missing section
    // goes to the end of the text. Spaces around the equals sign are dropped and line ends become
    // LF.
    EXPECT_EQ(
        package.text(),
        "first=1\n[Empty]\n[Other]\nname=é\n[Packages]\nGUI=0\nIDS=1\nwebav=0\nConnector=0\nVirusScan=1\nFileAV=1\n"
        "WebAV=1\n[Last]\n[QFX]\nQfxCheck=0\n");
}

TEST(Package, ReadsEveryLineAndWritesTheTextBackAsItCame)
{
    // Each pair is a text and its saved form. Comments are lost, a section that occurs twice is
    // merged into one, and the page's missing keys are added with their defaults.
    const std::pair<const char*, const char*> texts[] = {
        // CR alone ends a line, as it does in the texts of old editors.
        {"; notes\r[Packages]\rGUI=0\r[Other]\rk=v\r",
         "[Packages]\nGUI=0\nVirusScan=1\nConnector=1\nFileAV=1\nWebAV=1\nIDS=1\n[Other]\nk=v\n[QFX]\nQfxCheck=0\n"},
        {"[Packages] ; the components\r\nGUI=0\r\n",
         "[Packages]\nGUI=0\nVirusScan=1\nConnector=1\nFileAV=1\nWebAV=1\nIDS=1\n[QFX]\nQfxCheck=0\n"},
        {"\xEF\xBB\xBF[Packages]\nGUI=0\n",
         "\xEF\xBB\xBF[Packages]\nGUI=0\nVirusScan=1\nConnector=1\nFileAV=1\nWebAV=1\nIDS=1\n[QFX]\nQfxCheck=0\n"},
        // A section named first without keys keeps that place.
        {"[A]\n[B]\nb=1\n[A]\na=1\n",
         "[A]\na=1\n[B]\nb=1\n[Packages]\nVirusScan=1\nConnector=1\nFileAV=1\nWebAV=1\nIDS=1\nGUI=1\n[QFX]\nQfxCheck=0\n"},
        // A name may start with the bytes of a mark. A blank line keeps them in the first key, which would otherwise
        // start the text.
        {"\n\xEF\xBB\xBFPackages=1\n[A]\nk=v\n",
         "\n\xEF\xBB\xBFPackages=1\n[A]\nk=v\n"
         "[Packages]\nVirusScan=1\nConnector=1\nFileAV=1\nWebAV=1\nIDS=1\nGUI=1\n[QFX]\nQfxCheck=0\n"},
        {"; c\r\n\xEF\xBB\xBFk=v\r\n[\xEF\xBB\xBFS]\r\n\xEF\xBB\xBFk=\xEF\xBB\xBFv\r\n",
         "\n\xEF\xBB\xBFk=v\n[\xEF\xBB\xBFS]\n\xEF\xBB\xBFk=\xEF\xBB\xBFv\n"
         "[Packages]\nVirusScan=1\nConnector=1\nFileAV=1\nWebAV=1\nIDS=1\nGUI=1\n[QFX]\nQfxCheck=0\n"},
        {"\r\xFF\xFEk=v\r",
         "\n\xFF\xFEk=v\n[Packages]\nVirusScan=1\nConnector=1\nFileAV=1\nWebAV=1\nIDS=1\nGUI=1\n[QFX]\nQfxCheck=0\n"},
        {"\xEF\xBB\xBF\n\xEF\xBB\xBFk=v\n",
         "\xEF\xBB\xBF\xEF\xBB\xBFk=v\n[Packages]\nVirusScan=1\nConnector=1\nFileAV=1\nWebAV=1\nIDS=1\nGUI=1\n[QFX]\nQfxCheck=0\n"},
    };
    Package package("");
    for (const auto& [text, saved] : texts) {
        package.text() = text;
        // The second pass reads what the first one wrote and must reproduce it exactly, so
        // repeated saves do not keep changing the text.
        for (int save = 0; save < 2; ++save) {
            package.reopen();
            package.page();
            package.apply();
            EXPECT_EQ(package.text(), saved) << text;
        }
    }
}

TEST(Package, TakesOnlyZeroOneTrueAndFalseForABox)
{
    // An empty optional marks a value that cannot be read. Spaces around a value are ignored, but
    // a sign, a leading zero, capitals or further characters make it unreadable.
    const std::pair<const char*, std::optional<bool>> values[] = {
        {"0", false},  {" 1 ", true},  {"false", false}, {"true", true}, {"2true", {}},
        {"+true", {}}, {"2 true", {}}, {"9false", {}},   {"01", {}},     {"TRUE", {}},
    };
    Package package("");
    for (const auto& [value, read] : values) {
        package.text() = std::string("[Packages]\nGUI=") + value + "\n[QFX]\nQfxCheck=" + value + "\n";
        package.reopen();
        const Window page = package.page();
        // The two boxes have opposite defaults, ticked and unticked. Checking both tells a
        // fallback to the default from a value misread as true or false.
        EXPECT_EQ(page[IDC_INSTALL_GUI].checked(), read.value_or(true)) << value;
        EXPECT_EQ(page[IDC_INSTALL_QFX].checked(), read.value_or(false)) << value;
    }
}

TEST(Package, NeverOverwritesATextThatIsNotIni)
{
    using namespace std::string_literals;
    // The texts are std::string because some contain zero bytes, at which a plain character
    // pointer would end. The mark of UTF-32 LE begins with that of UTF-16 LE, so the longer one
    // has to be recognised first.
    const std::pair<std::string, const char*> refused[] = {
        {"[Packages]\nnonsense\n", "not an INI text: line 2"},
        // Only a comment may follow a section's name.
        {"[Packages] GUI=0\n", "not an INI text: line 1"},
        {"[Packages]\rGUI=0\r[Other]junk=1\r", "not an INI text: line 3"},
        // A key before the first section cannot take the page's keys.
        {"QFX=on\n[Packages]\nGUI=0\n", "not an INI text: the key \"QFX\" before the first section"},
        {"Packages=\n", "not an INI text: the key \"Packages\""},
        // "[P]" and a line's end, as editors on Windows save them.
        {"\xFF\xFE[\0P\0]\0\r\0\n\0"s, "are in UTF-16 LE, and the page reads only UTF-8"},
        {"\xFE\xFF\0[\0P\0]\0\r\0\n"s, "in UTF-16 BE"},
        {"\xFF\xFE\0\0[\0\0\0P\0\0\0]\0\0\0"s, "in UTF-32 LE"},
        {"\0\0\xFE\xFF\0\0\0[\0\0\0P\0\0\0]"s, "in UTF-32 BE"},
    };
    for (const auto& [text, error] : refused) {
        Package refusing(text);
        EXPECT_THAT(FailureOf([&] { refusing.page(); }), HasSubstr(error));
        // Applying after the page has failed must leave the text alone, byte for byte.
        refusing.apply();
        EXPECT_EQ(refusing.text(), text);
    }

    Package package("");
    package.page();
    package.text() = "nonsense";
    // The text was still readable when the page opened. Apply has to look at it again and refuse,
    // or the page would overwrite what was put there since.
    EXPECT_THAT(FailureOf([&] { package.apply(); }), HasSubstr("not an INI text"));
    EXPECT_EQ(package.text(), "nonsense");

    package.services = {};
    package.reopen();
    // With no services to ask, the page must fail with an error that names the one it needs.
    EXPECT_THAT(FailureOf([&] { package.page(); }), HasSubstr("PACKAGE_SETTINGS"));
}

TEST(Rollback, WritesItsTaskBackAsItWas)
{
    // The settings hold values that the page has no controls for, and each must come back
    // unchanged.
    const Stored task(Json{{"type", "rollback"}, {"settings", EveryKind()}}, "rollback");
    Session session(task);
    // The page is opened so that the save passes through it.
    session.page();
    EXPECT_EQ(Difference(task, session.apply()), "");
}

} // namespace
