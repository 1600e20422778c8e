// The notifications dialog and its column tree.
#include "controls/CColumnTreeCtrl.h"
#include "resources/dialogs/UserInteraction.h"
#include "tests/support/Samples.h"
#include "tests/support/Session.h"

#include <gmock/gmock.h>

using namespace rig;

namespace {

enum Column { Balloon = 1, Sound };

Json Event(int severity, int id, bool balloon, bool sound, const std::vector<Json>& children = {})
{
    return {
        {"Severity", severity}, {"EventID", id}, {"CheckTray", balloon}, {"CheckSound", sound}, {"Childs", children}};
}

struct Dialog {
    explicit Dialog(const Stored& policy) : session(policy) {}

    /// Rows count from the root, all expanded.
    LRESULT item(int row) const
    {
        auto item = tree.view().Send(TVM_GETNEXTITEM, TVGN_ROOT);
        while (row-- > 0)
            item = tree.view().Send(TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, item);
        return item;
    }

    int icon(int row) const
    {
        TVITEMW wanted{};
        wanted.mask = TVIF_IMAGE;
        wanted.hItem = reinterpret_cast<HTREEITEM>(item(row));
        tree.view().Send(TVM_GETITEMW, 0, &wanted);
        return wanted.iImage;
    }

    /// The row is scrolled to first.
    void clickBox(int row, Column column) const
    {
        const auto item = this->item(row);
        tree.view().Send(TVM_ENSUREVISIBLE, 0, item);
        RECT line{}, cell{};
        std::memcpy(&line, &item, sizeof item);
        tree.view().Send(TVM_GETITEMRECT, FALSE, &line);
        header.view().Send(HDM_GETITEMRECT, column, &cell);
        tree.clickAt({(cell.left + cell.right) / 2, (line.top + line.bottom) / 2});
    }

    /// In the header's client coordinates.
    int columnEnd(int column) const
    {
        RECT cell{};
        header.view().Send(HDM_GETITEMRECT, column, &cell);
        return cell.right;
    }

    int setWidth(int column, int width) const
    {
        HDITEMW item{};
        item.mask = HDI_WIDTH;
        item.cxy = width;
        header.view().Send(HDM_SETITEMW, column, &item);
        header.view().Send(HDM_GETITEMW, column, &item);
        return item.cxy;
    }

    Stored confirm()
    {
        window.ok();
        return session.apply();
    }

    Session session;
    Window window = session.page(InteractionPage)[IDC_NOTIFY_DETAILS].open();
    Window control = window[IDC_EVENT_TREE];
    Window tree = control[CColumnTreeCtrl::TreeId];
    Window header = control[CColumnTreeCtrl::HeaderId];
};

/// A root, a level and its event, each as two digits: the balloon and the sound.
Json Chain(const std::string& switches)
{
    const auto on = [&](int position) { return switches[position] == '1'; };
    return Event(0, 0, on(0), on(1), {Event(1, 0, on(3), on(4), {Event(1, 1, on(6), on(7))})});
}

TEST(Notifications, AClickSpreadsUpAndDown)
{
    const std::tuple<const char*, int, Column, const char*> cases[] = {
        {"00 00 00", 1, Balloon, "10 10 10"}, {"10 10 10", 2, Sound, "11 11 11"},   {"00 00 00", 2, Sound, "00 00 00"},
        {"11 11 11", 1, Balloon, "11 00 01"}, {"11 11 11", 2, Balloon, "11 11 00"}, {"11 11 11", 0, Sound, "10 10 10"},
    };
    for (const auto& [before, row, column, after] : cases) {
        Dialog dialog(DefaultPolicy().set(Notifications, Chain(before)));
        dialog.clickBox(row, column);
        EXPECT_EQ(dialog.confirm().get(Notifications), Chain(after)) << before << " to " << after;
        EXPECT_EQ(dialog.session.modifications(), std::string(before) != after);
    }
}

TEST(Notifications, AClickFindsItsBoxAfterResizingAndScrolling)
{
    constexpr int lastRow = 35;
    Dialog dialog(DefaultPolicy());
    dialog.window.grow(30, 50);
    const WindowView view = dialog.window.view();
    EXPECT_EQ(dialog.setWidth(Balloon, 59), view.Scale(100));
    EXPECT_EQ(dialog.setWidth(0, view.Scale(700)), view.Scale(700));
    EXPECT_TRUE(dialog.control[CColumnTreeCtrl::ScrollBarId].shown());
    dialog.control.view().Send(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(dialog.tree.view().Bounds().left, -15);
    dialog.control.view().Send(WM_HSCROLL, SB_RIGHT);
    dialog.clickBox(lastRow, Balloon);
    dialog.clickBox(2, Sound);

    Stored expected = DefaultPolicy().set(Notifications + "/Childs/0/Childs/0/CheckSound", false);
    expected.set(Notifications + "/Childs/3/CheckTray", true).set(Notifications + "/Childs/3/Childs/9/CheckTray", true);
    EXPECT_EQ(Difference(expected, dialog.confirm()), "");
}

TEST(Notifications, GiveTheEventColumnTheWidthThatTheSwitchesLeave)
{
    Dialog dialog(DefaultPolicy());
    const int first = dialog.columnEnd(0);
    const auto scrolls = [&] { return dialog.control[CColumnTreeCtrl::ScrollBarId].shown(); };
    EXPECT_EQ(dialog.columnEnd(Sound), Width(dialog.header.view().ClientRect()));
    dialog.window.grow(150, 0);
    EXPECT_EQ(dialog.columnEnd(0), first + 150);
    EXPECT_FALSE(scrolls());

    // A width that the user chose stays until the dialog's size changes. Even then the event column keeps 380 pixels at
    // 96 dots per inch, and the tree scrolls to the rest.
    const WindowView view = dialog.window.view();
    dialog.setWidth(Balloon, view.Scale(300));
    EXPECT_EQ(dialog.columnEnd(0), first + 150);
    dialog.window.grow(-150, 0);
    EXPECT_EQ(dialog.columnEnd(0), view.Scale(380));
    EXPECT_TRUE(scrolls());
}

TEST(Notifications, ShowTheIconOfTheirSeverity)
{
    std::vector<Json> levels;
    for (const int severity : {1, 2, 3, 4, 5, -1})
        levels.push_back(Event(severity, 0, false, false));
    const Dialog dialog(DefaultPolicy().set(Notifications, Event(0, 0, false, false, levels)));
    const int expected[] = {CColumnTreeCtrl::CriticalIcon,    CColumnTreeCtrl::CriticalIcon,
                            CColumnTreeCtrl::CriticalIcon,    CColumnTreeCtrl::WarningIcon,
                            CColumnTreeCtrl::InformationIcon, CColumnTreeCtrl::InformationIcon,
                            CColumnTreeCtrl::InformationIcon};
    for (int row = 0; row < int(std::size(expected)); ++row)
        EXPECT_EQ(dialog.icon(row), expected[row]) << row;
}

TEST(Notifications, AreSavedToTheirOwnElementsPastABrokenOne)
{
    const auto policy = [](bool second) {
        return DefaultPolicy().set(
            Notifications,
            Event(0, 0, true, true, {{{"EventID", 1}}, Event(1, 1, second, false), Event(9, 9, true, true)}));
    };
    Dialog dialog(policy(false));
    dialog.clickBox(1, Balloon);
    EXPECT_EQ(Difference(policy(true), dialog.confirm()), "");
}

} // namespace
