/*
 * Drives the list of exclusion rules through its windows as a user would and compares the rules
 * that end up in the policy with the expected ones. A Zone opens a policy holding given rules at
 * the list; a test then edits through the pane beside the list or through the editor dialog, and
 * confirm closes the list and returns what was stored. Edits must reach the policy only by way of
 * OK at each level, so several tests also count modifications or compare with the rules they began
 * with.
 */
#include "resources/dialogs/Protection.h"
#include "resources/dialogs/ScanScope.h"
#include "tests/support/Samples.h"
#include "tests/support/Session.h"

#include <gmock/gmock.h>

using namespace rig;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Members of the same name are replaced whole, not merged, so a task_list given here takes the
// place of the earlier one. The rule is taken by value and the caller's copy stays as it was.
Json With(Json rule, const Json& more)
{
    rule.update(more);
    return rule;
}

struct Zone {
    explicit Zone(const std::vector<Json>& rules) : session(DefaultPolicy().set(Rules, rules)) {}

    // Closes the list, so the page and list members are of no use afterwards. To look at the
    // stored rules again, reopen the session and open the list anew.
    Json confirm()
    {
        page.ok();
        return session.apply().get(Rules);
    }

    // The order of these members matters: each of the next two is initialised from the one before
    // it.
    Session session;
    Window page = session.page(ProtectionPage)[IDC_CONFIGURE].open().tab(0);
    Window list = page[IDC_RULE_LIST];
};

// Works on the pane beside the list as well as on the editor, since both have the object link.
void EnterPath(Window pane, const std::string& path)
{
    const Window object = pane[IDC_OBJECT_LINK].open();
    object[IDC_OBJECT_PATH].type(path);
    object.ok();
}

TEST(TrustedZone, ConfirmsOnlyACompleteRule)
{
    Zone zone(std::vector<Json>{});
    const Window editor = zone.page[IDC_ADD].open();
    const auto complete = [&] { return editor[IDC_OK].enabled(); };
    EXPECT_FALSE(complete() || editor[IDC_VERDICT_LINK].shown());
    // Texts that look like keys must be stored and shown exactly as typed.
    EnterPath(editor, "$ok$");
    EXPECT_TRUE(complete());

    // Ticking a part that has no value yet makes the rule incomplete again, until its link has
    // been filled in.
    editor[IDC_RULE_PARTS].tickItem(1);
    EXPECT_FALSE(complete());
    const Window verdict = editor[IDC_VERDICT_LINK].open();
    verdict[IDC_VERDICT_MASK].type("Tool.*");
    verdict[IDC_USE_VERDICT_PATH].click();
    verdict[IDC_VERDICT_PATH].type("/bin");
    verdict.ok();
    EXPECT_TRUE(complete());

    editor[IDC_ANY_COMPONENT_LINK].click();
    EXPECT_FALSE(complete());
    const Window components = editor[IDC_COMPONENTS_LINK].open();
    components[IDC_COMPONENT_LIST].tickItem(0);
    components[IDC_COMPONENT_LIST].tickItem(1);
    // A tick toggles: after both items have been switched off no component is left, and OK is
    // refused. The space key then switches the current item back on, which leaves oas alone in the
    // stored rule.
    EXPECT_FALSE(components[IDC_COMPONENTS_OK].enabled());
    components[IDC_COMPONENT_LIST].press(VK_SPACE);
    components.ok();
    editor[IDC_COMMENT].type("$cancel$");
    editor.ok();
    zone.page[IDC_RULE_LIST].select({0});
    EXPECT_EQ(zone.page[IDC_CHANGE].open()[IDC_OBJECT_LINK].text(), "$ok$");
    Front().ok();

    const Json more = {{"verdict_mask", "Tool.*"}, {"verdict_path", "/bin"}, {"task_list", {"oas"}}};
    // Json::array is spelled out because braces around a single value may be read as that value
    // itself instead of a list of one.
    EXPECT_EQ(zone.confirm(), Json::array({With(Rule("$ok$", "$cancel$"), more)}));
}

TEST(TrustedZone, StoresAnObjectWithoutSubfoldersAndAThreatTypeWithoutAnObject)
{
    Zone zone(std::vector<Json>{});
    Window editor = zone.page[IDC_ADD].open();
    const Window object = editor[IDC_OBJECT_LINK].open();
    object[IDC_OBJECT_PATH].type("/Users/Shared");
    object[IDC_SUBFOLDERS].click();
    object.ok();
    editor.ok();

    editor = zone.page[IDC_ADD].open();
    // The threat type is ticked before the object is unticked, so the rule has at least one part
    // throughout.
    editor[IDC_RULE_PARTS].tickItem(1);
    editor[IDC_RULE_PARTS].tickItem(0);
    const Window verdict = editor[IDC_VERDICT_LINK].open();
    verdict[IDC_VERDICT_MASK].type("Tool.*");
    verdict.ok();
    EXPECT_FALSE(editor[IDC_OBJECT_LINK].shown());
    editor.ok();

    Json withoutSubfolders = Rule("/Users/Shared");
    withoutSubfolders["object"]["recurse"] = false;
    Json withoutObject = Rule("");
    // A part that is switched off is missing from the stored rule altogether, not kept as an empty
    // object.
    withoutObject.erase("object");
    withoutObject["verdict_mask"] = "Tool.*";
    EXPECT_EQ(zone.confirm(), Json::array({withoutSubfolders, withoutObject}));

    zone.session.reopen();
    const Window page = zone.session.page(ProtectionPage)[IDC_CONFIGURE].open().tab(0);
    page[IDC_RULE_LIST].select({0});
    editor = page[IDC_CHANGE].open();
    EXPECT_FALSE(editor[IDC_OBJECT_LINK].open()[IDC_SUBFOLDERS].checked());
    Front().cancel();
    editor.cancel();
    page[IDC_RULE_LIST].select({1});
    editor = page[IDC_CHANGE].open();
    EXPECT_FALSE(editor[IDC_OBJECT_LINK].shown());
    EXPECT_EQ(editor[IDC_VERDICT_LINK].text(), "Tool.* "); // the mask, a blank and the path
    editor.cancel();
    page.cancel();
}

TEST(TrustedZone, LinksAreBlueUnderlinedAndBoldWhileUnset)
{
    Zone zone(std::vector<Json>{});
    const Window editor = zone.page[IDC_ADD].open();
    const WindowView link = editor[IDC_OBJECT_LINK].view();
    // Asks for the font at each call, because the link gets another one once it has a value.
    const auto look = [&] {
        LOGFONTW font{};
        GetObjectW(link.GetFont(), sizeof font, &font);
        return std::pair(font.lfWeight, bool(font.lfUnderline));
    };
    EXPECT_EQ(look(), std::pair(LONG(FW_BOLD), true));
    EnterPath(editor, "/a");
    EXPECT_EQ(look(), std::pair(LONG(FW_NORMAL), true));

    const auto [colour, cursor] = OnUi([&] {
        const HDC dc = GetDC(link.GetSafeHwnd());
        // The parent answers this message by setting the text colour in the context it is handed,
        // so the colour must be read before the context is released.
        link.Parent().Send(WM_CTLCOLORSTATIC, dc, link.GetSafeHwnd());
        const COLORREF text = GetTextColor(dc);
        ReleaseDC(link.GetSafeHwnd(), dc);
        link.Send(WM_SETCURSOR, link.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return std::pair(text, GetCursor());
    });
    EXPECT_EQ(colour, RGB(0, 0, 255));
    EXPECT_EQ(cursor, LoadCursorW(nullptr, IDC_HAND));
    editor.cancel();
}

TEST(TrustedZone, RefusesADuplicateAndKeepsWhatWasTyped)
{
    Zone zone(std::vector<Json>{Rule("/a")});
    const Window editor = zone.page[IDC_ADD].open();
    EnterPath(editor, "/a");
    editor.ok();
    EXPECT_THAT(Front().dismiss(), HasSubstr("already"));
    Front()[IDC_COMMENT].type("again");
    // The comment is all that differs now, so rules with the same path are duplicates only if
    // their comments match too.
    Front().ok();
    EXPECT_EQ(zone.confirm(), (Json{Rule("/a"), Rule("/a", "again")}));
}

TEST(TrustedZone, ChangesNothingOnCancelAtAnyDepth)
{
    const Json rules = {Rule("/a"), Rule("/b")};
    Zone zone(rules);
    zone.list.select({0});
    Window object = zone.page[IDC_OBJECT_LINK].open();
    object[IDC_OBJECT_PATH].type("/x");
    object.cancel();
    EXPECT_EQ(zone.page[IDC_OBJECT_LINK].text(), "/a");
    const Window editor = zone.page[IDC_CHANGE].open();
    EnterPath(editor, "/y");
    editor[IDC_RULE_PARTS].tickItem(1);
    editor.cancel();
    EXPECT_THAT(zone.list.rows(), ElementsAre("/a|*|", "/b|*|"));

    // Changes made in the list itself, a tick and a deletion, must be dropped as well when the
    // list is cancelled.
    zone.list.tickRow(1);
    zone.page[IDC_DELETE].click();
    zone.page.cancel();
    EXPECT_EQ(zone.session.modifications(), 0);
    EXPECT_EQ(zone.session.apply().get(Rules), rules);
}

TEST(TrustedZone, EditsTheRulesOfSortedRowsAndKeepsTheirTicks)
{
    Zone zone({Rule("/b"), Rule("/D"), Rule("/a"), Rule("/c")});
    zone.list.sortBy(0);
    // The second sort on a column reverses it. Case is ignored, or /D would come last here, after
    // /a.
    zone.list.sortBy(0);
    EXPECT_THAT(zone.list.rows(), ElementsAre("/D|*|", "/c|*|", "/b|*|", "/a|*|"));
    zone.list.select({3});
    zone.list.tickRow(3);
    zone.list.tickRow(0);
    zone.list.select({3});
    // The ticks of /a and /D are off by now. Renaming /a to /z moves it from row 3 to row 0, and
    // the selection must follow. The rows are then /z, /D, /c and /b, so deleting rows 2 and 3
    // removes /c and /b. What remains is stored in the original order, /D before /z.
    EnterPath(zone.page, "/z");
    EXPECT_THAT(zone.list.selectedRows(), ElementsAre(0));

    zone.list.select({2, 3});
    EXPECT_FALSE(zone.page[IDC_CHANGE].enabled());
    zone.page[IDC_DELETE].click();
    EXPECT_FALSE(zone.page[IDC_DELETE].enabled());
    const Json off = {{"enabled", false}};
    EXPECT_EQ(zone.confirm(), (Json{With(Rule("/D"), off), With(Rule("/z"), off)}));
}

TEST(TrustedZone, KeepsWhatItDoesNotKnow)
{
    const Json rule = With(Rule("/a"), {{"task_list", {"ods", "mail", "Scan"}}, {"triggers", 2}});
    Zone zone(std::vector<Json>{rule});
    zone.list.select({0});
    // The known ods is shown as Scan, while the unknown mail and Scan appear as stored. Matching
    // by the shown name would mix up the first and the last, and confirming the dialog unchanged
    // would then alter the rule.
    EXPECT_EQ(zone.page[IDC_COMPONENTS_LINK].text(), "Scan\nmail\nScan");
    zone.page[IDC_COMPONENTS_LINK].open().ok();
    EXPECT_EQ(zone.confirm(), Json::array({rule}));
    EXPECT_EQ(zone.session.modifications(), 0);
}

TEST(TrustedZone, HiddenPaneStaysHiddenAndOverwritesNothing)
{
    const Json rules = {With(Rule("/a"), {{"task_list", {"ods"}}}), Rule("/b")};
    Zone zone(rules);
    zone.list.select({0, 1});
    // With two rows selected the pane is hidden, and laying out the window again must not bring it
    // back.
    Front().grow(40, 40);
    EXPECT_FALSE(zone.page[IDC_COMPONENTS_LINK].shown());
    zone.page.view().Send(WM_APP + 0x64);
    EXPECT_EQ(zone.confirm(), rules);
}

TEST(TrustedZone, PaneWrapsALongPathAndScrolls)
{
    // The long path has no blanks, so it can be wrapped only by breaking inside a word.
    Zone zone({Rule(std::string(900, 'w')), Rule("/short")});
    zone.list.select({0});
    const WindowView link = zone.page[IDC_ANY_COMPONENT_LINK].view();
    const WindowView pane = link.Parent();
    EXPECT_GT(link.Bounds().top, pane.ClientRect().bottom);
    for (int line = 0; line < 12; ++line)
        pane.Send(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_LE(link.Bounds().bottom, pane.ClientRect().bottom);

    zone.list.select({1});
    EXPECT_FALSE(pane.GetStyle() & WS_VSCROLL);
    // The pane was scrolled down for the long path. Selecting a short one has to scroll it back,
    // or the heading would stay above the upper edge with no scroll bar to reach it.
    EXPECT_GE(zone.page[IDC_PANE_HEADING].view().Bounds().top, 0);
}

} // namespace
