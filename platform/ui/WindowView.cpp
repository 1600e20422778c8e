/*
 * Implements the operations of a view that take more than a single call. A view remembers only its
 * handle, so text, position, font and DPI are asked of Windows afresh each time. Operations on
 * several controls look each one up by its id.
 */
#include "platform/ui/WindowView.h"

#include "platform/ui/Drawing.h"
#include "platform/ui/Resources.h"

std::wstring WindowView::GetText() const
{
    // The reported length may be larger than the text, so the second resize cuts the string to
    // what was copied. The + 1 counts the terminator, for which std::wstring keeps room after its
    // characters.
    std::wstring text(GetWindowTextLengthW(window_), L'\0');
    text.resize(GetWindowTextW(window_, text.data(), text.size() + 1));
    return text;
}

RECT WindowView::ClientRect() const
{
    RECT rect{};
    GetClientRect(window_, &rect);
    return rect;
}

RECT WindowView::Bounds() const
{
    RECT rect{};
    GetWindowRect(window_, &rect);
    // GetWindowRect answers in screen coordinates. For a child both corners are mapped, as two
    // points, to the parent's client area, which is what Move expects; a top-level window keeps
    // screen coordinates.
    if (GetStyle() & WS_CHILD)
        MapWindowPoints(nullptr, GetParent(window_), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void WindowView::Move(const RECT& bounds) const
{
    Move(bounds.left, bounds.top, Width(bounds), Height(bounds));
}

int WindowView::Dpi() const
{
    // Where Windows knows each window's DPI, a console that follows each monitor's is drawn for the monitor that it is
    // on. Older Windows have one DPI for the whole screen.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    // Looked up by name, once, because a direct import would keep the module from loading on a
    // Windows without this function.
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    // A missing function, a null window or a result of 0 all lead to the DPI of the screen below.
    if (const UINT dpi = dpiForWindow && window_ ? dpiForWindow(window_) : 0)
        return dpi;
    return GetDeviceCaps(CClientDC(nullptr), LOGPIXELSY);
}

void WindowView::Invalidate() const
{
    if (window_) // null would mean the whole screen
        InvalidateRect(window_, nullptr, TRUE);
}

FontHandle WindowView::ChangeFont(LONG weight, bool underline) const
{
    LOGFONTW description{};
    const HFONT current = GetFont();
    // A window that uses the system font may answer WM_GETFONT with null, so that font is
    // described instead.
    GetObjectW(current ? current : GetStockObject(SYSTEM_FONT), sizeof description, &description);
    description.lfWeight = weight;
    description.lfUnderline = underline;
    FontHandle font(CreateFontIndirectW(&description));
    Send(WM_SETFONT, font.get(), TRUE);
    return font;
}

void WindowView::SetIcon(int iconId) const
{
    // LoadIconW returns a shared icon, which must not be destroyed, so no owner is needed.
    Send(WM_SETICON, ICON_BIG, LoadIconW(GetResourceModule(), MAKEINTRESOURCEW(iconId)));
}

int WindowView::AfxMessageBox(const std::wstring& text, UINT style, const std::wstring& caption) const
{
    // A message box disables its owner while it is open. Were that only a child window, the rest
    // of the dialog would still take input.
    const WindowView owner(GetAncestor(window_, GA_ROOT));
    return MessageBoxW(owner.window_, text.c_str(), (caption.empty() ? owner.GetText() : caption).c_str(), style);
}

void WindowView::EnableControls(const ControlIds& ids, bool enable) const
{
    for (const int id : ids) {
        const WindowView control = Control(id);
        // An id without a control is passed over, as is a control already in the wanted state.
        if (!control.window_ || control.IsEnabled() == enable)
            continue;
        // A disabled control that keeps the focus leaves the keyboard dead.
        if (!enable && GetFocus() == control.window_)
            SendMessageW(GetAncestor(window_, GA_ROOT), WM_NEXTDLGCTL, 0, FALSE);
        // The focus has to move before this, while the control can still hold it.
        control.Enable(enable);
    }
}

void WindowView::ShowControls(const ControlIds& ids, bool show) const
{
    for (const int id : ids)
        Control(id).Show(show);
}
