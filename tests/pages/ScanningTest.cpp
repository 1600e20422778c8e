// The security level, the scope and the sheets of file protection, web protection and the scan task.
#include "resources/dialogs/FileProtection.h"
#include "resources/dialogs/ScanScope.h"
#include "resources/dialogs/ScanTask.h"
#include "resources/dialogs/WebProtection.h"
#include "tests/support/Samples.h"
#include "tests/support/Session.h"

#include <gmock/gmock.h>

using namespace rig;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The path is also extended with an index, as in Scope + "/0/Enabled", to reach a single element
// of the stored array.
const std::string Scope = "oas/settings/ScanObjects";

/// Where file protection is edited.
struct FilePlace {
    // The tests change this content in place through set, which is why their loops take a
    // FilePlace by plain reference.
    Stored content;
    int type;
    // A policy and a profile keep file protection on FilePage among other pages, while the task is
    // edited on OnlyPage.
    PageIndex page;
};

std::vector<FilePlace> FilePlaces()
{
    return {{DefaultPolicy(), QZPlugin::PolicyConfigurator, FilePage},
            {DefaultProfile(), QZPlugin::ProfileConfigurator, FilePage},
            {DefaultTask("oas"), QZPlugin::TaskConfigurator, OnlyPage}};
}

/// As a person does it: a click on the hour, then the arrow key.
void NextHour(Window picker)
{
    // The picker finds its fields when it paints, and the click must meet one.
    OnUi([&] { RedrawWindow(picker.handle(), nullptr, nullptr, RDW_UPDATENOW); });
    // The point must fall on the hour, the leftmost field. The schedule test depends on it: 01:01
    // has to become 02:01, whereas a step of the minutes would give 01:02.
    picker.clickAt({8, 10});
    picker.press(VK_UP);
}

/// Names an object in the scope's dialog, and closes it with OK or Cancel.
void AddObject(Window scope, const std::string& path, bool take)
{
    // With take set, the object must be new to the list. A duplicate brings up a message and
    // leaves this dialog open, and the caller's next step would meet the wrong window.
    const Window object = scope[IDC_ADD].open();
    object[IDC_OBJECT_PATH].type(path);
    take ? object.ok() : object.cancel();
}

// Each round applies and reopens before it reads the level's name, so the name comes from stored
// content and not from a control that still holds the last key press.
TEST(SecurityLevel, AppliesItsPresetAndReturnsToTheDefault)
{
    struct Case {
        Stored content;
        PageIndex page;
        // The key begins with a slash because it is appended to the component: "ods" and
        // "/settings/EmulValue" give "ods/settings/EmulValue".
        std::string component, key;
        // What the key holds at the High and the Low level. The numbers need not fall with the
        // level: ScanFilter is 1 for High and 2 for Low, while EmulValue is 5 and 1.
        int high, low;
        int type = QZPlugin::PolicyConfigurator;
    };
    // The web case carries a trusted URL and the scan task a folder of its own. The comparison at
    // the end of the round includes them, so a preset that touched either would fail. File
    // protection's scope is replaced instead, which has its own test.
    const Case cases[] = {
        {DefaultPolicy(), FilePage, "oas", "/settings/ScanFilter", 1, 2},
        {DefaultProfile(), FilePage, "oas", "/settings/ScanFilter", 1, 2, QZPlugin::ProfileConfigurator},
        {DefaultTask("oas"), OnlyPage, "oas", "/settings/ScanFilter", 1, 2},
        {DefaultPolicy().set(Urls, Json::array({Url("kept")})), WebPage, "httpscan",
         "/settings/HTTPSettings/AntiPhishingSettings/HeuristicLevel", 5, 1},
        {DefaultTask("ods").set("ods/settings/ScanObjects/4", Folder("/kept")), OnlyPage, "ods", "/settings/EmulValue",
         5, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.component + " in type " + std::to_string(test.type));
        Session session(test.content, test.type);
        EXPECT_FALSE(session.page(test.page)[IDC_LEVEL_DEFAULT].enabled());
        // The type of the list is deduced from the first element, so the second can be written in
        // bare braces. Home must lead to High, stored as 3, and End to Low, stored as 2.
        for (const auto& [key, level, name, value] :
             {std::tuple(VK_HOME, 3, "High", test.high), {VK_END, 2, "Low", test.low}}) {
            session.page(test.page)[IDC_LEVEL_SLIDER].press(key);
            EXPECT_GT(session.modifications(), 0);
            const Stored stored = session.apply();
            EXPECT_EQ(stored.get(test.component + "/level"), level);
            EXPECT_EQ(stored.get(test.component + test.key), value);
            session.reopen();
            EXPECT_EQ(session.page(test.page)[IDC_LEVEL_NAME].text(), name);
        }
        // By now the Low preset is stored. The whole content is compared, not just the key under
        // test, so the button has to restore the level and every setting that the presets changed.
        session.page(test.page)[IDC_LEVEL_DEFAULT].click();
        EXPECT_EQ(Difference(test.content, session.apply()), "");
    }
}

// Both rounds share one session, so the round at the default level must come first: the High level
// set in the second round stays.
TEST(SecurityLevel, OffersItsDefaultOnlyAwayFromTheDefaultWhenSwitchedOnAgain)
{
    Session session;
    const Window page = session.page(FilePage);
    for (const bool high : {false, true}) {
        if (high)
            page[IDC_LEVEL_SLIDER].press(VK_HOME);
        page[IDC_FILE_AV_ENABLE].click();
        // While protection is off the button is disabled at either level, so its state afterwards
        // shows what switching on decided.
        EXPECT_FALSE(page[IDC_LEVEL_DEFAULT].enabled());
        page[IDC_FILE_AV_ENABLE].click();
        // The first round catches a switch that enables the button without looking at the level,
        // the second one that leaves it disabled.
        EXPECT_EQ(page[IDC_LEVEL_DEFAULT].enabled(), high);
    }
}

// The content starts with a foreign scope and level 1, and the sheet adds a schedule. The result
// is compared with an untouched policy, so the default level has to undo all three.
TEST(SecurityLevel, ReplacesTheScopeAndTheScheduleOfFileProtection)
{
    Session session(DefaultPolicy().set(Scope, Json::array({Folder("/gone")})).set("oas/level", 1));
    const Window sheet = session.page(FilePage)[IDC_SETTINGS].open();
    sheet.tab(2)[IDC_USE_SCHEDULE].click();
    // OK hands the schedule to the page. After a cancel there would be nothing for the default
    // level to replace.
    sheet.ok();
    session.page(FilePage)[IDC_LEVEL_DEFAULT].click();
    EXPECT_EQ(Difference(DefaultPolicy(), session.apply()), "");
}

// Two ways of giving up are covered: inner dialogs confirmed under a cancelled sheet, and inner
// dialogs cancelled under a confirmed sheet. Neither may report a modification or alter the stored
// content.
TEST(Sheet, ChangesNothingOnCancelAtAnyDepthOrWithoutAnEdit)
{
    const auto moveStopTime = [](Window additional, bool take) {
        const Window schedule = additional[IDC_SCHEDULE].open();
        NextHour(schedule[IDC_STOP_AT]);
        take ? schedule.ok() : schedule.cancel();
    };
    for (FilePlace& place : FilePlaces()) {
        SCOPED_TRACE(place.type);
        // With the schedule already on, its times can be edited without ticking the box first.
        // That tick would itself be a change, which the second half, ending in OK, could not
        // tolerate.
        const Stored content = place.content.set("oas/smode/EnablePeriod", 1);
        Session session(content, place.type);
        const Window page = session.page(place.page);
        Window sheet = page[IDC_SETTINGS].open();
        sheet.tab(0)[IDC_SCAN_OLE].click();
        const Window scope = sheet.tab(1);
        scope[IDC_SCOPE_LIST].tickRow(0);
        AddObject(scope, "/new", true);
        sheet.tab(2)[IDC_MODE_OPEN].click();
        // The new object and the new stop time are both confirmed in their own dialogs, so only
        // the cancel of the sheet stands between them and the stored content.
        moveStopTime(sheet.tab(2), true);
        sheet.cancel();

        // The second sheet must start from the stored values. If it still held any of the
        // cancelled edits, the OK below would write them.
        sheet = page[IDC_SETTINGS].open();
        AddObject(sheet.tab(1), "/new", false);
        moveStopTime(sheet.tab(2), false);
        sheet.ok();
        // The count covers both sheets, the cancelled one and the one confirmed without an edit.
        EXPECT_EQ(session.modifications(), 0);
        EXPECT_EQ(Difference(content, session.apply()), "");
    }

    const Stored task = DefaultTask("ods");
    Session scan(task);
    const Window page = scan.page();
    const Window sheet = page[IDC_SETTINGS].open();
    sheet.tab(0)[IDC_SCAN_MAIL].click();
    sheet.tab(1)[IDC_REGISTER_THREATS].click();
    sheet.cancel();
    // A window returned by tab closes the whole sheet with its ok, so this confirms both tabs
    // without an edit.
    page[IDC_SETTINGS].open().tab(1).ok();

    Window scope = page[IDC_CONFIGURE].open().tab(0);
    scope[IDC_SCOPE_LIST].tickRow(0);
    AddObject(scope, "/new", true);
    scope.cancel();
    scope = page[IDC_CONFIGURE].open().tab(0);
    AddObject(scope, "/new", false);
    scope.ok();
    EXPECT_EQ(scan.modifications(), 0);
    EXPECT_EQ(Difference(task, scan.apply()), "");
}

// A stored number that could not be typed, such as -1, survives an OK as long as nobody edits it.
// Text that cannot be read as a number keeps the sheet open with a message naming the field.
TEST(Sheet, KeepsAStoredNumberAndIsNotLeftWhileATypedOneIsUnreadable)
{
    struct Case {
        Stored content;
        PageIndex page;
        int edit, spin;
        // A part of the message that is particular to this field, so that a complaint about
        // another number does not pass.
        const char* message;
        std::string key;
    };
    // The switches that belong to the numbers are on in the stored content, so the test does not
    // have to click them and count further changes.
    const Stored policy =
        DefaultPolicy().set("oas/settings/ScanArchived", true).set("oas/settings/UseCompoundPostponeSize", true);
    const Stored task =
        DefaultTask("ods").set("ods/settings/UseTimeLimit", true).set("ods/settings/UseSizeLimit", true);
    const Case cases[] = {
        {policy, FilePage, IDC_POSTPONE_SIZE, IDC_POSTPONE_SPIN, "in the background",
         "oas/settings/CompoundPostponeSize"},
        {policy, FilePage, IDC_UNPACK_SIZE, IDC_UNPACK_SPIN, "not unpacked", "oas/settings/SizeLimit"},
        {task, OnlyPage, IDC_SECONDS, IDC_SECONDS_SPIN, "scan time", "ods/settings/TimeLimit"},
        {task, OnlyPage, IDC_MEGABYTES, IDC_MEGABYTES_SPIN, "file size", "ods/settings/SizeLimit"},
    };
    // The case is copied because set changes its content, and cases is const. The second set below
    // overwrites the -1 of the first.
    for (Case test : cases) {
        SCOPED_TRACE(test.key);
        {
            // The inner block ends this session before the next one starts.
            const Stored negative = test.content.set(test.key, -1);
            Session session(negative);
            const Window general = session.page(test.page)[IDC_SETTINGS].open().tab(0);
            EXPECT_EQ(general[test.edit].text(), "-1");
            general.ok();
            EXPECT_EQ(session.modifications(), 0);
            const Stored applied = session.apply();
            EXPECT_EQ(applied.get(test.key), -1);
            // The component is the part before the first slash: "oas/settings/SizeLimit" gives
            // "oas/level". An OK without an edit must leave the level as it was.
            const std::string level = test.key.substr(0, test.key.find('/')) + "/level";
            EXPECT_EQ(applied.get(level), negative.get(level));
        }
        Session session(test.content.set(test.key, 99999));
        const Window general = session.page(test.page)[IDC_SETTINGS].open().tab(0);
        // Pasting brings in letters and signs even where a field takes only digits from the
        // keyboard. 2147483648 is one more than a signed 32-bit number can hold.
        for (const char* text : {"", "2147483648", "12 s", "-7"}) {
            general[test.edit].paste(text);
            general.ok();
            // The message is in front and the sheet stays open behind it, so the next text goes
            // into the same field.
            EXPECT_THAT(Front().dismiss(), HasSubstr(test.message));
        }
        // One step up from 99999 adds a digit. The field must have room for it and show no
        // thousands separator, or its text would not be "100000".
        general[test.edit].type("99999");
        general[test.spin].clickAt({3, 3});
        EXPECT_EQ(general[test.edit].text(), "100000");
        general.ok();
        EXPECT_EQ(session.apply().get(test.key), 100000);
    }
}

// A value without a matching control must leave the choices empty. If one were selected as a
// fallback, the next save would replace the stored value by it.
TEST(StoredValues, ThatNoControlShowsAreKept)
{
    Stored policy =
        DefaultPolicy().set("oas/settings/ScanFilter", 7).set("oas/settings/WorkingMode", 1).set("oas/level", 9);
    // This set also changes policy itself, so the comparison below expects the two emulation
    // values as well.
    Session session(policy.set("oas/settings/EmulEnable", false).set("oas/settings/EmulValue", 5));
    const Window sheet = session.page(FilePage)[IDC_SETTINGS].open();
    EXPECT_FALSE(sheet.tab(0)[IDC_BY_CONTENT].checked() || sheet.tab(2)[IDC_MODE_SMART].checked());
    sheet.ok();
    EXPECT_EQ(Difference(policy, session.apply()), "");

    const Stored task = DefaultTask("ods").set("ods/settings/ScanAction", 2);
    Session scan(task);
    EXPECT_FALSE(scan.page()[IDC_DO_NOT_ASK].checked() || scan.page()[IDC_TREAT].enabled());
    EXPECT_EQ(Difference(task, scan.apply()), "");
}

// Here the controls can show just certain values, and saving writes the one that is shown, even
// though nobody edited it.
TEST(StoredValues, AreRoundedToWhatTheControlsShow)
{
    // Each row holds a path, the stored value and the value after a save. The same key rounds
    // differently by component: 7 becomes 3 for file protection, while 6 becomes 5 for the scan
    // task. The list in the last row gains 2 and 3 and changes its order.
    const std::tuple<std::string, Json, Json> cases[] = {
        {"oas/settings/EmulValue", 7, 3},
        {"oas/settings/EmulValue", 8, 10},
        {"oas/settings/EmulValue", -1, 1},
        {"ods/settings/EmulValue", 4, 3},
        {"ods/settings/EmulValue", 6, 5},
        {"oas/settings/ScanAction", 0, 4},
        {"oas/settings/TryDisinfect", false, true},
        {"oas/settings/ScanOfficeArchives", true, false},
        {"httpscan/settings/ScanAction", 1, 2},
        {"httpscan/settings/HTTPSettings/AntiPhishingSettings/HeuristicLevel", 4, 1},
        {Ssl + "/decodeMode", 1, 0},
        {"Updater/enabled", false, true},
        {"Product/settings/RescanQuarantine", true, false},
        {"Product/settings/ConnLocalization", "DE", "en"},
        {"Product/settings/AppearenceDockTrayNone", 7, 1},
        {Scanner + "/detectTypeExcludeFilter", {9, 5, 1, 0}, {1, 2, 3, 5, 9, 0}},
    };
    for (const auto& [path, before, after] : cases) {
        // Built anew for each use, because set changes the content it is called on: one copy gets
        // the value before, the other the value after.
        const auto content = [&] { return path.starts_with("ods/") ? DefaultTask("ods") : DefaultPolicy(); };
        Session session(content().set(path, before));
        // The paths belong to different pages, so all of them are opened instead of choosing one
        // for each row.
        session.openAllPages();
        EXPECT_EQ(Difference(content().set(path, after), session.apply()), "") << path;
    }
}

TEST(Schedule, ShowsTheNearestTimeAndChangesOnlyOnOk)
{
    for (FilePlace& place : FilePlaces()) {
        SCOPED_TRACE(place.type);
        // 3661 seconds are 01:01:01, with a second that the picker does not show. 90000 seconds
        // are 25 hours, past the end of the day.
        Stored stored =
            place.content.set("oas/smode/EnablePeriod", 1).set("oas/smode/From", 3661).set("oas/smode/To", 90000);
        Session session(stored, place.type);
        // The settings sheet stays open behind the schedule, so a caller has to close both, the
        // second through Front.
        const auto open = [&] { return session.page(place.page)[IDC_SETTINGS].open().tab(2)[IDC_SCHEDULE].open(); };
        open()[IDC_CANCEL].click();
        Front().ok();
        // Merely showing the times must not round them: 3661 and 90000 are still stored after the
        // schedule is cancelled and the sheet confirmed.
        EXPECT_EQ(Difference(stored, session.apply()), "");

        Window schedule = open();
        NextHour(schedule[IDC_STOP_AT]);
        schedule.ok();
        Front().ok();
        // OK writes both times as shown. 01:01 plus an hour is 02:01, or 2 * 3600 + 60 = 7260. The
        // end, which nobody touched, becomes 23:59, or 86340. The edit also moves the level to 1.
        stored.set("oas/smode/From", 7260).set("oas/smode/To", 86340).set("oas/level", 1);
        EXPECT_EQ(Difference(stored, session.apply()), "");

        session.reopen();
        schedule = open();
        EXPECT_EQ(schedule[IDC_STOP_AT].text(), "02:01");
        EXPECT_EQ(schedule[IDC_CONTINUE_AT].text(), "23:59");
        schedule.cancel();
        Front().cancel();
    }
}

// The rows are followed by their index, so the order of the steps matters: each addition or
// deletion decides which object the next select meets.
TEST(Scope, AddsChangesAndDeletesOnlyFilesAndFolders)
{
    // An element with type 9 and no path is a predefined area, shown as "All internal drives". It
    // can be unticked but neither changed nor deleted.
    Session session(DefaultPolicy().set(Scope, {Folder("", 9), Folder("/a"), Folder("/b")}));
    const Window scope = session.page(FilePage)[IDC_SETTINGS].open().tab(1);
    const Window list = scope[IDC_SCOPE_LIST];
    // The selection mixes the area with a folder, and the area alone is enough to disable the
    // buttons.
    list.select({0, 1});
    EXPECT_FALSE(scope[IDC_CHANGE].enabled() || scope[IDC_DELETE].enabled());
    list.tickRow(0);

    Window object = scope[IDC_ADD].open();
    EXPECT_FALSE(object[IDC_OK].enabled());
    object[IDC_OBJECT_PATH].type("/a");
    object.ok();
    EXPECT_THAT(Front().dismiss(), HasSubstr("already"));
    // The message did not close the object's dialog, so it is in front again with the path still
    // in it.
    object = Front();
    // The same path is accepted as a file, since the kind is part of the comparison. A file has no
    // subfolders to include, hence the disabled box.
    object[IDC_IS_FOLDER].click();
    EXPECT_FALSE(object[IDC_SUBFOLDERS].enabled());
    object.ok();
    EXPECT_THAT(list.selectedRows(), ElementsAre(3));

    list.select({2});
    object = scope[IDC_CHANGE].open();
    object[IDC_OBJECT_PATH].type("$ok$");
    object.ok();
    // Confirming an object without an edit must not find it to be a duplicate of itself.
    scope[IDC_CHANGE].open().ok();
    list.select({1});
    scope[IDC_DELETE].click();
    EXPECT_THAT(list.rows(), ElementsAre("All internal drives", "$ok$", "/a"));
    scope.ok();

    // The file "/a" differs from the deleted folder by its type, 3.
    Stored expected = DefaultPolicy().set(Scope, {Folder("", 9), Folder("$ok$"), Folder("/a", 3)}).set("oas/level", 1);
    EXPECT_EQ(Difference(expected.set(Scope + "/0/Enabled", false), session.apply()), "");
}

TEST(Scope, IsStoredAndShownAgainWhereverItIsEdited)
{
    struct Case {
        Stored content;
        int type;
        PageIndex page;
        std::string component;
        /// File protection has its scope on a tab of its settings, the scan task in a sheet of its own.
        int opener, tab;
    };
    std::vector<Case> cases;
    for (const FilePlace& place : FilePlaces())
        cases.push_back({place.content, place.type, place.page, "oas", IDC_SETTINGS, 1});
    cases.push_back({DefaultTask("ods"), QZPlugin::TaskConfigurator, OnlyPage, "ods", IDC_CONFIGURE, 0});
    // Taken by plain reference, since the expected result is built in the case's own content.
    for (Case& test : cases) {
        SCOPED_TRACE(test.component + " in type " + std::to_string(test.type));
        Session session(test.content, test.type);
        const auto open = [&] { return session.page(test.page)[test.opener].open().tab(test.tab); };
        Window scope = open();
        scope[IDC_SCOPE_LIST].tickRow(0);
        const Window object = scope[IDC_ADD].open();
        object[IDC_OBJECT_PATH].type("/added");
        object[IDC_SUBFOLDERS].click();
        object.ok();
        // Read before OK closes the sheet, to be compared with the rows after reopening.
        const std::vector<std::string> rows = scope[IDC_SCOPE_LIST].rows();
        scope.ok();
        EXPECT_GT(session.modifications(), 0);

        const std::string path = test.component + "/settings/ScanObjects";
        // The expectation starts from the stored array, so its other elements and fields have to
        // come back untouched. The content must hold at least one object, as the first is
        // unticked.
        Json objects = test.content.get(path);
        objects[0]["Enabled"] = false;
        objects.push_back(Folder("/added"));
        objects.back()["Recursive"] = false;
        test.content.set(path, objects);
        if (test.component == "oas")
            test.content.set("oas/level", 1); // the scan task keeps its level
        EXPECT_EQ(Difference(test.content, session.apply()), "");

        session.reopen();
        scope = open();
        EXPECT_EQ(scope[IDC_SCOPE_LIST].rows(), rows);
        EXPECT_FALSE(scope[IDC_SCOPE_LIST].rowTicked(0));
        // The index found in the old rows is valid for the new list because the two were just
        // compared. Without a match it would be one past the last row.
        scope[IDC_SCOPE_LIST].select({int(std::ranges::find(rows, "/added") - rows.begin())});
        EXPECT_FALSE(scope[IDC_CHANGE].open()[IDC_SUBFOLDERS].checked());
        Front().cancel();
        scope.cancel();
    }
}

TEST(Scope, PassesOverOnlyAnIncompleteElement)
{
    // The second element has no object and is dropped with a trace. Unknown types are kept: 77 is
    // shown by its path, and 78, which has none, by its number.
    Session session(DefaultPolicy().set(Scope, {Folder("/a"), {{"Enabled", true}}, Folder("/b", 77), Folder("", 78)}));
    const Window scope = session.page(FilePage)[IDC_SETTINGS].open().tab(1);
    EXPECT_THAT(scope[IDC_SCOPE_LIST].rows(), ElementsAre("/a", "/b", "78"));
    EXPECT_THAT(Traces(1), Contains(HasSubstr("(System)")));
    scope.cancel();
    // The cancelled sheet does not bring the incomplete element back. The parentheses keep the
    // macro from splitting the braces at their commas.
    EXPECT_EQ(session.apply().get(Scope), (Json{Folder("/a"), Folder("/b", 77), Folder("", 78)}));
}

// Starting from an empty task, the default areas are filled in once. If opening the page again
// added them a second time, eight rows would appear instead of four.
TEST(ScanTask, GetsTheDefaultAreasOnceAndKeepsItsLevelWhenTheyChange)
{
    Session session(Stored(Json::object(), "ods"));
    session.configurator->OnDefaultsUsed();
    session.page();
    session.apply();
    // Without the old pages, the next call of page builds one from what was just applied.
    OnUi([&] { session.pages.clear(); });

    const Window scope = session.page()[IDC_CONFIGURE].open().tab(0);
    EXPECT_THAT(scope[IDC_SCOPE_LIST].rows(),
                ElementsAre("All removable drives", "All internal drives", "All network drives", "Memory"));
    scope[IDC_SCOPE_LIST].tickRow(2);
    scope.ok();
    session.page()[IDC_TREAT].click();
    EXPECT_EQ(session.page()[IDC_TRY_DELETE].text(), "Delete");
    const Stored stored = session.apply();
    // Row 2 of the list is element 2 of the array, the network drives.
    EXPECT_EQ(stored.get("ods/settings/ScanObjects/2/Enabled"), false);
    // Unlike file protection, which goes to level 1 after such an edit, the scan task stays at 0.
    EXPECT_EQ(stored.get("ods/level"), 0);
}

TEST(Pages, WriteTheirSectionsInOrder)
{
    const std::string components = "QZPRSS_TASKS_POLICY";
    Session session;
    session.page(ProtectionPage);
    session.apply();
    // The matcher compares the order and the number of the sections, so an extra or repeated write
    // fails too.
    EXPECT_THAT(session.policy->written, ElementsAre(components, "Protection", "Product"));

    // Drops the lines of the save above, which would otherwise be counted with those of the web
    // page.
    ClearTraces();
    session.reopen();
    session.page(WebPage);
    session.apply();
    // Not const, because the lines are filtered in place down to the start of each save.
    std::vector<std::string> saved = Traces(4);
    std::erase_if(saved,
                  [](const std::string& line) { return !line.starts_with("Saving") || !line.ends_with("started"); });
    EXPECT_THAT(saved, ElementsAre(HasSubstr("TcpInterceptor"), HasSubstr("'wm'"), HasSubstr("TrustedUrls"),
                                   HasSubstr("'httpscan'")));
}

} // namespace
