// Opens every page, sheet and dialog, at its first size and enlarged, and checks what can be checked of its looks and
// its help. With CORVANE_PICTURES set to a folder, it also saves a picture of each there.
#include "controls/CColumnTreeCtrl.h"
#include "platform/console/Files.h"
#include "platform/console/PackageStorage.h"
#include "platform/ui/Drawing.h"
#include "resources/dialogs/AttackBlocker.h"
#include "resources/dialogs/CloudService.h"
#include "resources/dialogs/FileProtection.h"
#include "resources/dialogs/Protection.h"
#include "resources/dialogs/ScanScope.h"
#include "resources/dialogs/Update.h"
#include "resources/dialogs/UserInteraction.h"
#include "resources/dialogs/WebProtection.h"
#include "tests/support/Samples.h"
#include "tests/support/Session.h"

#include <gmock/gmock.h>
#include <numeric>
#include <set>

using namespace rig;
using testing::Contains;
using testing::IsEmpty;

namespace {

// A name longer than 63 characters comes back cut to that length, and a failed call gives an empty
// string because the buffer starts out zeroed.
std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, std::size(name));
    return name;
}

// The button types are numbers in the low four bits, not separate flags, so the masked value is
// compared whole. BS_OWNERDRAW is 11 and contains the bits of BS_AUTORADIOBUTTON, 9, so a plain
// test of bits would take one for the other.
bool IsButton(HWND window, std::initializer_list<LONG> types)
{
    return ClassOf(window) == L"Button" && std::ranges::count(types, WindowView(window).GetStyle() & BS_TYPEMASK) != 0;
}

/// The visible controls of a dialog and of the dialogs embedded in it.
std::vector<HWND> ControlsOf(HWND dialog)
{
    std::vector<HWND> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // Skipping a hidden child also skips whatever lies inside it, so an embedded dialog that
        // is hidden adds nothing.
        if (!Window(child).shown())
            continue;
        // A container gives way to its own children and is not listed itself. A static control
        // with the same extended style stays in the list, so that its text is still measured.
        const bool container = GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT && ClassOf(child) != L"Static";
        std::ranges::copy(container ? ControlsOf(child) : std::vector{child}, std::back_inserter(controls));
    }
    return controls;
}

bool TextFits(HWND control)
{
    const WindowView view(control);
    const bool isLabel = ClassOf(control) == L"Static";
    // Text is measured in labels and in buttons that Windows draws, group boxes included. Other
    // controls count as fitting, since what they paint cannot be told from their window text.
    if (!isLabel && (ClassOf(control) != L"Button" || IsButton(control, {BS_OWNERDRAW})))
        return true;
    const CClientDC dc(control);
    // A fresh device context holds the system font, and measuring with that would judge a text the
    // control never shows.
    const Selection font(dc, view.GetFont());
    RECT room = view.ClientRect();
    // A button gives up the width of a check mark and 4 pixels of gap. Push buttons are held to
    // this too, which is stricter than they need.
    room.right -= isLabel ? 0 : GetSystemMetrics(SM_CXMENUCHECK) + 4;
    RECT needed = room;
    const bool wraps = isLabel || (view.GetStyle() & BS_MULTILINE);
    // DT_CALCRECT draws nothing and resizes the rectangle to the text. Wrapped text grows
    // downwards, and to the right when one word is too wide; a single line grows to the right.
    // That is why both edges are compared afterwards.
    DrawTextW(dc, view.GetText().c_str(), -1, &needed, DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    return view.GetText().empty() || (needed.right <= room.right && needed.bottom <= room.bottom);
}

/// A list whose rows are each one text shows every text whole, and scrolls sideways to the end of a long one.
std::optional<std::string> RowFlaw(HWND list)
{
    constexpr int TextInset = 2; // where a list view starts a label's text
    const WindowView view(list);
    const LONG style = view.GetStyle();
    if ((style & LVS_TYPEMASK) == LVS_REPORT && !(style & LVS_NOCOLUMNHEADER))
        return std::nullopt; // a column that is too narrow can be widened
    const int width = view.Send(LVM_GETCOLUMNWIDTH);
    for (int row = 0; row < view.Send(LVM_GETITEMCOUNT); ++row) {
        // LVM_GETITEMRECT reads from the left field which part of the row is wanted, then
        // overwrites it with the answer. The code must therefore be set anew for each row.
        RECT bounds{LVIR_BOUNDS, 0, 0, 0}, label{LVIR_LABEL, 0, 0, 0};
        view.Send(LVM_GETITEMRECT, row, &bounds);
        view.Send(LVM_GETITEMRECT, row, &label);
        wchar_t text[MAX_PATH] = {};
        ListView_GetItemText(list, row, 0, text, std::size(text));
        // The column has to hold what stands before the label, the inset and the text. With a
        // label that starts 20 pixels into the row and a text of 100, a column of 121 is too
        // narrow and one of 122 will do.
        if (width < label.left - bounds.left + TextInset + view.Send(LVM_GETSTRINGWIDTHW, 0, text))
            return "cuts row " + std::to_string(row) + " short";
    }
    // A column wider than the list is no flaw in itself, as long as a horizontal scroll bar is
    // there to reach its end.
    if (width > Width(view.ClientRect()) && !(style & WS_HSCROLL))
        return "cannot scroll to the end of its rows";
    return std::nullopt;
}

std::vector<int> ColumnWidths(HWND header)
{
    std::vector<int> widths(WindowView(header).Send(HDM_GETITEMCOUNT));
    for (int column = 0; column < std::ssize(widths); ++column) {
        HDITEMW item{};
        // The header fills in just the fields named in the mask, here the width in cxy.
        item.mask = HDI_WIDTH;
        WindowView(header).Send(HDM_GETITEMW, column, &item);
        widths[column] = item.cxy;
    }
    return widths;
}

/// Whether the columns leave more of their header's width than sharing it out among them leaves over.
bool LeavesRoom(HWND header)
{
    const std::vector<int> widths = ColumnWidths(header);
    const int room = Width(WindowView(header).ClientRect()) - std::accumulate(widths.begin(), widths.end(), 0);
    // Three columns that share 200 pixels get 66 each and leave 2, which is accepted; 3 left over
    // could have widened each column by one. A header without columns is never reported.
    return !widths.empty() && room >= std::ssize(widths);
}

bool IsPadlock(HWND control)
{
    return IsButton(control, {BS_OWNERDRAW}) && Window(control).text() == "LOCK";
}

/// The padlock's picture is the only black in its button. Nothing drawn gives a height below 1.
int PadlockHeight(HWND padlock)
{
    const CClientDC dc(padlock);
    const RECT client = WindowView(padlock).ClientRect();
    // These starting values make a button without black come out negative: with a client height of
    // 20 the result is -1 - 20 + 1 = -20. Black from row 5 to row 14 gives 14 - 5 + 1 = 10.
    int top = client.bottom, bottom = -1;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            // The match is exact, so dark grey edge pixels do not count. A pixel outside the
            // visible region reads as CLR_INVALID and does not count either, so the button must be
            // uncovered and painted.
            if (GetPixel(dc, x, y) == RGB(0, 0, 0)) {
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return bottom - top + 1;
}

int ScreenDpi()
{
    // A null window stands for the whole screen here.
    const CClientDC screen(nullptr);
    return GetDeviceCaps(screen, LOGPIXELSY);
}

/// A frame may hold other controls, but not cut through them.
bool Collide(HWND first, HWND second)
{
    RECT a, b, common;
    GetWindowRect(first, &a);
    GetWindowRect(second, &b);
    // A frame from 0 to 100 may hold a button from 10 to 30, as the common part is the whole
    // button. If the button runs from 90 to 110, the common part ends at 100, differs from the
    // button, and the two collide. Edges that merely touch have no common part.
    const bool isFrame = IsButton(first, {BS_GROUPBOX}) || ClassOf(first) == WC_TABCONTROLW;
    const bool framesFirst = IsButton(second, {BS_GROUPBOX}) || ClassOf(second) == WC_TABCONTROLW;
    return IntersectRect(&common, &a, &b) && !(isFrame && EqualRect(&common, &b)) &&
           !(framesFirst && EqualRect(&common, &a));
}

bool TakesTab(HWND control)
{
    const std::set<std::wstring> inputs = {L"Edit",      L"ComboBox",     L"ListBox",
                                           WC_LISTVIEWW, TRACKBAR_CLASSW, DATETIMEPICK_CLASSW};
    // Tab enters a group of radio buttons at the checked one and the arrow keys move within it, so
    // an unchecked button is not expected among the tab stops.
    if (IsButton(control, {BS_AUTORADIOBUTTON}))
        return Window(control).checked();
    return inputs.contains(ClassOf(control)) || (ClassOf(control) == L"Button" && !IsButton(control, {BS_GROUPBOX}));
}

// Gathers all flaws instead of stopping at the first, so that one failed expectation lists
// everything wrong with a dialog. An empty result means that nothing was found.
std::vector<std::string> FlawsOf(HWND dialog)
{
    // The tab order runs through the whole top-level window, so the search starts there even when
    // the dialog is a page inside it.
    const HWND root = GetAncestor(dialog, GA_ROOT);
    std::set<HWND> tabStops;
    // Starting from no control gives the first tab stop, and the search wraps around at the end.
    // With the stops A, B and C the fourth step gives A again, insert reports it as known, and the
    // loop ends.
    for (HWND stop = nullptr; tabStops.insert(stop = GetNextDlgTabItem(root, stop, FALSE)).second;) {
    }

    std::vector<std::string> flaws;
    const std::vector<HWND> controls = ControlsOf(dialog);
    for (const HWND control : controls) {
        const auto flaw = [&](const std::string& what) {
            flaws.push_back(std::to_string(GetDlgCtrlID(control)) + " \"" + Window(control).text() + "\" " + what);
        };
        const RECT bounds = WindowView(control).Bounds();
        // Bounds and room are both in the coordinates of the direct parent. A control of an
        // embedded dialog is thus held to that dialog and not to the outer one.
        const RECT room = WindowView(control).Parent().ClientRect();
        // Either character alone is enough for a match, so sample data shown in a label or edit
        // field must contain neither a dollar sign nor an underscore.
        if (Window(control).text().find_first_of("$_") != std::string::npos)
            flaw("shows a key");
        if (!TextFits(control))
            flaw("is clipped");
        if (IsPadlock(control)) {
            // 10 pixels high at 96 dots per inch, and larger in proportion at more
            if (const int height = PadlockHeight(control); height != MulDiv(10, ScreenDpi(), 96))
                flaw("draws a padlock " + std::to_string(height) + " pixels high");
        }
        // The header is a child of its list or tree and so is missing from the controls gathered
        // above; it has to be looked up here.
        for (HWND child = GetWindow(control, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (ClassOf(child) == WC_HEADERW && Window(child).shown() && LeavesRoom(child))
                flaw("leaves room beside the columns of header " + std::to_string(GetDlgCtrlID(child)));
        }
        if (ClassOf(control) == WC_LISTVIEWW) {
            if (const auto rowFlaw = RowFlaw(control))
                flaw(*rowFlaw);
        }
        if (bounds.left < 0 || bounds.top < 0 || bounds.right > room.right || bounds.bottom > room.bottom)
            flaw("sticks out of its dialog");
        if (TakesTab(control) && IsWindowEnabled(control) && !tabStops.contains(control))
            flaw("is not reached by Tab");
        for (const HWND other : controls) {
            // Comparing the handles gives each pair one turn and keeps a control from being
            // compared with itself.
            if (other < control && Collide(control, other))
                flaw("overlaps " + std::to_string(GetDlgCtrlID(other)));
        }
    }
    return flaws;
}

// Copies the window out of its top-level window's device context and writes it as an uncompressed
// bitmap of 32 bits a pixel. Rows of that depth need no padding, so the pixel data is exactly 4 *
// width * height bytes.
void SavePicture(HWND window, const std::filesystem::path& file)
{
    RECT area;
    GetWindowRect(window, &area);
    const HWND root = GetAncestor(window, GA_ROOT);
    const RECT frame = WindowView(root).Bounds();
    // Painting that is still pending has to happen before the copy, or the picture would show
    // stale content.
    UpdateWindow(root);
    // A positive height means that the rows are stored from the bottom up, the usual order in a
    // bitmap file, so the pixels can be written as they are.
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), Width(area), Height(area), 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    void* pixels = nullptr;
    const BitmapHandle bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    const Handle<HDC, DeleteDC> copy(CreateCompatibleDC(nullptr));
    const Selection selected(copy.get(), bitmap.get());
    const HDC screen = GetDCEx(root, nullptr, DCX_WINDOW | DCX_CACHE);
    // The source context has its origin at the corner of the top-level window, frame included,
    // while the area is in screen coordinates. With the root at 100 and the page at 110, copying
    // starts at 10.
    BitBlt(copy.get(), 0, 0, Width(area), Height(area), screen, area.left - frame.left, area.top - frame.top, SRCCOPY);
    ReleaseDC(root, screen);
    // GDI leaves the fourth byte of a pixel to chance, and viewers take it for opacity.
    const auto pixel = static_cast<std::uint8_t*>(pixels);
    // For a picture of 2 by 2 pixels this touches the bytes 3, 7, 11 and 15 of 16.
    for (std::size_t at = 3; at < 4u * Width(area) * Height(area); at += 4)
        pixel[at] = 0xFF;

    const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof info.bmiHeader;
    const DWORD size = 4 * Width(area) * Height(area);
    // The shift is done before the or, giving 0x4D42, which is stored low byte first as the
    // letters BM. The two headers take 14 + 40 = 54 bytes, so a picture of 10 by 10 pixels makes a
    // file of 454.
    const BITMAPFILEHEADER header{'B' | 'M' << 8, offset + size, 0, 0, offset};
    const auto bytes = [](const void* data, std::size_t count) {
        return std::string(static_cast<const char*>(data), count);
    };
    console::ReplaceWholeFile(file, bytes(&header, sizeof header) + bytes(&info, sizeof info.bmiHeader) +
                                        bytes(pixels, size));
}

void Inspect(Window window, const std::string& name)
{
    // Finishes pending painting in the window and its children first, because the padlock check
    // reads pixels back from the screen.
    OnUi([&] { RedrawWindow(window.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); });
    EXPECT_THAT(OnUi([&] { return FlawsOf(window.handle()); }), IsEmpty()) << name;
    if (const wchar_t* folder = _wgetenv(L"CORVANE_PICTURES"))
        OnUi([&] { SavePicture(window.handle(), std::filesystem::path(folder) / (name + ".bmp")); });
}

/// The viewer stays open only if the help file knows the topic's id.
void ExpectHelp(Window window, const std::string& topic)
{
    const Window before = Front();
    HELPINFO request{};
    request.cbSize = sizeof request;
    window.view().Send(WM_HELP, 0, &request);
    EXPECT_THAT(Traces(4).back(), "Opening help topic '" + topic + "'");
    // An assertion is needed here: if the viewer did not open, the cancel below would close the
    // window under test. It leaves this function but not the test that called it.
    ASSERT_EQ(Front().text(), "Corvane Help") << topic;
    Front().cancel();
    EXPECT_EQ(Front(), before);
}

/// For a page, or for the dialog or sheet that a window belongs to.
Window Visit(Window window, const std::string& name)
{
    // A page sits directly in the host window and is inspected by itself. For anything else the
    // front window is taken, so a tab is judged together with the sheet around it. The window
    // asked for must therefore be in front.
    const bool isPage = GetAncestor(window.handle(), GA_ROOT) == GetParent(window.handle()) && Front().text() == "Host";
    const Window outer = isPage ? window : Front();
    Inspect(outer, name);
    // A page has no sizing frame of its own but must follow its host's size, so it is enlarged as
    // well. Dialogs of fixed size are inspected once.
    if (isPage || (outer.view().GetStyle() & WS_THICKFRAME)) {
        outer.grow(150, 90);
        Inspect(outer, name + "-enlarged");
        // Goes back to the first size, so that later visits to the same sheet start from it again.
        outer.grow(-150, -90);
    }
    return window;
}

// Returns the window it was given, even when the sheet around it was inspected, so that a call can
// be followed by opening a control or cancelling.
Window VisitWithHelp(Window window, const std::string& topic)
{
    ExpectHelp(Visit(window, topic), topic);
    return window;
}

// Puts entries into the lists that the tour opens, since the row checks prove nothing about an
// empty list. The first rule also has a threat type and components, which gives the links of the
// rule pane something to show.
Stored FilledPolicy()
{
    Json rule = Rule("/Users/Shared/Projects/*", "Build folders");
    rule.update({{"verdict_mask", "Tool.Remote.*"}, {"task_list", {"ods", "oas"}}});
    Stored policy = DefaultPolicy();
    policy.set(Rules, {rule, Rule("/opt/backup")}).set(Addresses, {Address(0x0A000000, 8), Address(0x7F000001)});
    policy.set(Urls, {Url("*.example.com/*"), Url("intranet.example", false)})
        .set(Trusted + "/enableUserTrustedUrls", true);
    // Longer than their lists at first, and shorter once those are enlarged.
    policy.set(Sources + "/2", Json{{"Version", 1},
                                    {"type", 3},
                                    {"diffsRelativePath", ""},
                                    {"url", "https://updates.example.com/corvane/mirrors/europe/stable/10.2/full"},
                                    {"isEnabled", true},
                                    {"useProxy", true}});
    policy.set("oas/settings/ScanObjects/4",
               Folder("/Users/Shared/Projects/Secret/Drafts/2026/Quarterly reports/Final"));
    return policy.set("oas/settings/ScanObjects/3", Folder("/Volumes/Archive")).set("oas/smode/EnablePeriod", 1);
}

// Looks at the traces left so far, so the tests call it last, after the windows whose texts it is
// to cover.
void ExpectAllTextsFound()
{
    // A key that a page's scope lacks is then looked up in the common one, so only a miss there is a real one.
    EXPECT_THAT(Traces(3), testing::Not(Contains(testing::HasSubstr("scope = 'common'"))));
}

TEST(Tour, Pages)
{
    Session policy(FilledPolicy());
    for (std::size_t index = 0; index < PolicyPageCount; ++index)
        Visit(policy.page(index), "page-" + std::to_string(index));
    policy.reopen();
    // The temporary session lives until the end of the statement, so its page still exists while
    // it is being visited.
    for (const char* id : TaskIds)
        Visit(Session(DefaultTask(id)).page(), std::string("task-") + id);

    Session package({}, QZPlugin::PackageConfigurator);
    package.services.offer(TVX_INTERFACE_PACKAGE_SETTINGS, InterfaceRef(new console::PackageStorage).get());
    VisitWithHelp(package.page(), "installer_settings");
    ExpectAllTextsFound();
}

TEST(Tour, TrustedZone)
{
    Session session(FilledPolicy());
    const Window rules = session.page(ProtectionPage)[IDC_CONFIGURE].open().tab(0);
    // The links opened below show the parts of the selected rule, so a row has to be selected
    // first.
    rules[IDC_RULE_LIST].select({0});
    VisitWithHelp(rules, "protection_exception_rules");
    // Each dialog is cancelled before the next link is opened, which brings the rule list back to
    // the front without changing the rule.
    VisitWithHelp(rules[IDC_OBJECT_LINK].open(), "protection_exception_description").cancel();
    VisitWithHelp(rules[IDC_VERDICT_LINK].open(), "protection_classification").cancel();
    VisitWithHelp(rules[IDC_COMPONENTS_LINK].open(), "protection_excluded_components").cancel();
    VisitWithHelp(rules[IDC_ADD].open(), "protection_modify_exception_rule");
    ExpectAllTextsFound();
}

TEST(Tour, FileProtectionAndScan)
{
    {
        // The block ends the policy's session before the one for the task begins.
        Session session(FilledPolicy());
        const Window sheet = session.page(FilePage)[IDC_SETTINGS].open();
        VisitWithHelp(sheet.tab(0), "file_av_common");
        // Reads from the inside out: the tab is visited, its Add button opens the editor, the
        // editor is visited and then cancelled, which leaves the sheet open for the next tab.
        VisitWithHelp(VisitWithHelp(sheet.tab(1), "protection_scope")[IDC_ADD].open(), "file_av_protection_scope_add")
            .cancel();
        VisitWithHelp(VisitWithHelp(sheet.tab(2), "file_av_additional")[IDC_SCHEDULE].open(),
                      "file_av_stopping_task_schedule");
    }
    Session session(DefaultTask("ods"));
    const Window sheet = session.page()[IDC_SETTINGS].open();
    VisitWithHelp(sheet.tab(0), "virus_scaning_common_settings");
    // Cancelling through the tab closes the whole sheet, so that the page can open its next
    // dialog.
    VisitWithHelp(sheet.tab(1), "virus_scaning_additional_settings").cancel();
    // A row added to a filled list is shown whole too.
    const Window scanScope = session.page()[IDC_CONFIGURE].open().tab(0);
    const Window object = scanScope[IDC_ADD].open();
    object[IDC_OBJECT_PATH].type("/Users/Shared/Projects/Secret/Drafts/2026/Quarterly reports/Printed");
    // The new row has to be in the list before the visit below, which measures every row.
    object.ok();
    VisitWithHelp(scanScope, "protection_scan_scope");
    ExpectAllTextsFound();
}

TEST(Tour, ServiceDialogs)
{
    Session session(FilledPolicy());
    // Visits a list and the editor behind its Add button, then closes both, the editor first. The
    // list is gone afterwards.
    const auto visitList = [](Window list, const std::string& name, const std::string& editorName) {
        VisitWithHelp(VisitWithHelp(list, name)[IDC_ADD].open(), editorName).cancel();
        list.cancel();
    };
    const Window web = session.page(WebPage)[IDC_SETTINGS].open();
    // The first tab has to come before the second, because visitList closes the sheet that both
    // belong to.
    VisitWithHelp(web.tab(0), "web_av_common");
    visitList(web.tab(1), "web_av_trusted_urls", "web_av_trusted_urls_edit");
    visitList(session.page(AttackPage)[IDC_EXCLUSIONS].open(), "ids_exclusions", "ids_exclusion_edit");
    visitList(session.page(UpdatePage)[IDC_SETTINGS].open().tab(0), "updater_source", "updater_source_editor");
    const Window notifications = session.page(InteractionPage)[IDC_NOTIFY_DETAILS].open();
    VisitWithHelp(notifications, "user_interaction_notifications");
    // The columns of the check boxes are 100 pixels wide at 96 dots per inch; the event column takes the rest.
    const std::vector<int> widths = ColumnWidths(notifications[IDC_EVENT_TREE][CColumnTreeCtrl::HeaderId].handle());
    // At 144 dots per inch each check box column must be 150 pixels wide. The width of the first
    // column depends on the dialog and is left open.
    EXPECT_THAT(widths, testing::ElementsAre(testing::_, MulDiv(100, ScreenDpi(), 96), MulDiv(100, ScreenDpi(), 96)));
    notifications.cancel();
    Visit(session.page(CloudPage)[IDC_QFX_USE].open(), "agreement");
    ExpectAllTextsFound();
}

} // namespace
