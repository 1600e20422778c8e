/*
 * Drives real controls by mouse and key messages and reads back what they show. Clicks and key
 * presses are posted, because a sent one would not return while a modal dialog it opened is
 * running. After each such action the front window is looked up again, which waits until the UI
 * thread is idle and a new dialog is visible. Lists, tabs and headers are asked for an item's
 * rectangle, and the click goes to a point derived from it.
 */
#include "tests/support/Window.h"

#include "tests/support/Surroundings.h"
#include "tests/support/UiThread.h"

#include <stdexcept>

namespace rig {
namespace {

POINT Middle(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

HWND FindControl(HWND parent, int id)
{
    if (const HWND own = GetDlgItem(parent, id))
        return own;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // Hidden children are not entered, so when several embedded pages use the same id, the
        // visible page's control is found.
        if (const HWND found = Window(child).shown() ? FindControl(child, id) : nullptr)
            return found;
    }
    return nullptr;
}

void RequireUsable(HWND control)
{
    // The visible style and the enabled state belong to one window alone, so each parent up to the
    // top-level window is checked. A control behind a modal dialog fails here because its root is
    // disabled.
    for (HWND window = control; window;
         window = WindowView(window).GetStyle() & WS_CHILD ? GetParent(window) : nullptr) {
        if (!Window(window).enabled() || !Window(window).shown())
            throw std::logic_error("Control " + std::to_string(GetDlgCtrlID(control)) + " is hidden or disabled");
    }
}

/// Posted together, since some controls wait for the release inside the press.
void PostMouse(HWND window, std::initializer_list<UINT> messages, POINT point, WPARAM keys)
{
    RequireUsable(window);
    // Posting from the UI thread itself queues the whole sequence before the first message can be
    // handled.
    OnUi([&] {
        for (const UINT message : messages)
            PostMessageW(window, message, keys | (message == WM_LBUTTONUP ? 0 : MK_LBUTTON),
                         MAKELPARAM(point.x, point.y));
    });
    Front();
}

BOOL CALLBACK TakeIfFront(HWND window, LPARAM front)
{
    // A modal dialog disables its owner, which leaves the innermost one enabled. WS_CAPTION is two
    // style bits, so both must be compared; a mere border would pass a plain test.
    if (!IsWindowEnabled(window) || (WindowView(window).GetStyle() & WS_CAPTION) != WS_CAPTION)
        return TRUE;
    *reinterpret_cast<HWND*>(front) = window;
    return FALSE;
}

// Must run on the UI thread, whose windows it enumerates.
HWND FindFront()
{
    HWND front = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), TakeIfFront, reinterpret_cast<LPARAM>(&front));
    return front;
}

} // namespace

Window Front()
{
    // A modal dialog shows itself when its loop first finds nothing to do.
    for (;;) {
        Settle();
        // Tries again only while the window found is open but not yet visible. With no candidate
        // the result holds a null handle.
        if (const Window front = OnUi(FindFront); !front.handle() || front.shown() || !front.isOpen())
            return front;
    }
}

Window Window::operator[](int id) const
{
    if (const HWND control = FindControl(window_, id))
        return control;
    throw std::logic_error("\"" + text() + "\" has no control " + std::to_string(id));
}

std::string Window::text() const
{
    return Narrow(view().GetText());
}

void Window::click() const
{
    clickAt(Middle(view().ClientRect()));
}

void Window::clickAt(POINT point, WPARAM keys) const
{
    PostMouse(window_, {WM_LBUTTONDOWN, WM_LBUTTONUP}, point, keys);
}

void Window::doubleClick() const
{
    PostMouse(window_, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}, Middle(view().ClientRect()), 0);
}

void Window::focus() const
{
    RequireUsable(window_);
    // SetFocus works only for windows of the calling thread.
    OnUi([this] { SetFocus(window_); });
}

void Window::press(UINT key) const
{
    constexpr LPARAM pressed = 1;
    // Repeat count 1, with bits 30 and 31 set: the key was down and is being released.
    constexpr LPARAM released = 0xC0000001;
    focus();
    PostMessageW(window_, WM_KEYDOWN, key, pressed);
    Front();
    // The press may have closed the window or opened a dialog over it, and then the release is not
    // delivered.
    if (isOpen() && root().enabled())
        PostMessageW(window_, WM_KEYUP, key, released);
    Front();
}

void Window::type(const std::string& text) const
{
    focus();
    view().Send(EM_SETSEL, 0, -1);
    // Deletes the selected old text, so an empty new text leaves the edit empty.
    view().Send(WM_CHAR, VK_BACK);
    for (const wchar_t character : Wide(text))
        view().Send(WM_CHAR, character);
}

void Window::paste(const std::string& text) const
{
    focus();
    view().Send(EM_SETSEL, 0, -1);
    // Replaces the selection without any WM_CHAR, so filtering of typed characters does not apply.
    view().Send(EM_REPLACESEL, FALSE, Wide(text).c_str());
}

Window Window::open() const
{
    const Window before = Front();
    click();
    if (Front() == before)
        throw std::logic_error("Control " + std::to_string(GetDlgCtrlID(window_)) + " opened nothing");
    return Front();
}

void Window::ok() const
{
    // The reply holds the default button's id in its low word and a flag in the high word.
    root()[LOWORD(root().view().Send(DM_GETDEFID))].click();
}

void Window::cancel() const
{
    PostMessageW(root().handle(), WM_CLOSE, 0, 0);
    Front();
}

std::string Window::dismiss(int button) const
{
    constexpr int messageTextId = 0xFFFF;
    // Read before the click, since the box is gone afterwards.
    const std::string message = (*this)[messageTextId].text();
    (*this)[button].click();
    return message;
}

Window Window::tab(int index) const
{
    const WindowView sheet = root().view();
    const Window tabs(reinterpret_cast<HWND>(sheet.Send(PSM_GETTABCONTROL)));
    RECT rect{};
    if (!tabs.view().Send(TCM_GETITEMRECT, index, &rect))
        throw std::logic_error("The sheet has no tab " + std::to_string(index));
    tabs.clickAt(Middle(rect));
    // Asked for after the click; if the old page refuses to be left, it is the one returned.
    return reinterpret_cast<HWND>(sheet.Send(PSM_GETCURRENTPAGEHWND));
}

void Window::grow(int wider, int taller) const
{
    OnUi([&] {
        const RECT bounds = view().Bounds();
        // The top left corner stays where it is, and negative amounts shrink the window.
        view().Move(bounds.left, bounds.top, Width(bounds) + wider, Height(bounds) + taller);
    });
    Settle();
}

std::vector<std::string> Window::rows() const
{
    const bool report = (view().GetStyle() & LVS_TYPEMASK) == LVS_REPORT;
    // Only the report view has columns to count; in other views a row is just its first text.
    const int columns =
        report ? WindowView(reinterpret_cast<HWND>(view().Send(LVM_GETHEADER))).Send(HDM_GETITEMCOUNT) : 1;
    std::vector<std::string> texts(view().Send(LVM_GETITEMCOUNT));
    for (int row = 0; row < std::ssize(texts); ++row) {
        for (int column = 0; column < columns; ++column) {
            // Longer texts are cut to 259 characters plus the terminating null.
            wchar_t cell[MAX_PATH] = {};
            OnUi([&] { ListView_GetItemText(window_, row, column, cell, std::size(cell)); });
            texts[row] += (column == 0 ? "" : "|") + Narrow(cell);
        }
    }
    return texts;
}

std::vector<int> Window::selectedRows() const
{
    std::vector<int> selected;
    // The search starts after the given row, so -1 includes row 0, and a reply of -1 ends it.
    for (int row = -1; (row = view().Send(LVM_GETNEXTITEM, row, LVNI_SELECTED)) >= 0;)
        selected.push_back(row);
    return selected;
}

bool Window::rowTicked(int row) const
{
    // State image 2 is the ticked box and 1 the empty one; a row without a box has 0 and counts as
    // not ticked.
    return view().Send(LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
}

RECT Window::rowRect(int row, int part) const
{
    // The message reads the wanted part from the left field before it fills in the rectangle.
    RECT rect{part, 0, 0, 0};
    if (!view().Send(LVM_GETITEMRECT, row, &rect))
        throw std::logic_error("The list has no row " + std::to_string(row));
    return rect;
}

void Window::select(const std::vector<int>& rows) const
{
    for (const int row : rows) {
        const RECT label = rowRect(row, LVIR_LABEL);
        // The plain first click drops any earlier selection and the others add to it: for {2, 4},
        // row 4 is clicked with Ctrl. An empty list of rows leaves the selection alone.
        clickAt({label.left + 3, Middle(label).y}, row == rows.front() ? 0 : MK_CONTROL);
    }
}

void Window::tickRow(int row) const
{
    const RECT icon = rowRect(row, LVIR_ICON);
    // The tick box lies just left of the icon.
    clickAt({icon.left - 6, Middle(icon).y});
}

void Window::sortBy(int column) const
{
    const Window header(reinterpret_cast<HWND>(view().Send(LVM_GETHEADER)));
    RECT rect{};
    header.view().Send(HDM_GETITEMRECT, column, &rect);
    // The rectangle is in the header's own coordinates, so the header is clicked and not the list.
    header.clickAt(Middle(rect));
}

void Window::tickItem(int item) const
{
    RECT rect{};
    view().Send(LB_GETITEMRECT, item, &rect);
    // The box is at the item's left edge; a click 6 pixels in hits it, not the text.
    clickAt({rect.left + 6, Middle(rect).y});
}

} // namespace rig
