// Operations on a window, and on its controls by their ids. A view neither owns the window nor hears its messages.
#pragma once

#include "platform/ui/Handle.h"

#include <string>
#include <vector>

using ControlIds = std::vector<int>;

inline int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

inline int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

/// The point that a mouse message carries.
inline POINT ToPoint(LPARAM lParam)
{
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

class WindowView {
public:
    explicit WindowView(HWND window = nullptr) : window_(window) {}

    /// Null while there is no window.
    HWND GetSafeHwnd() const { return window_; }

    template <class W = WPARAM, class L = LPARAM>
    LRESULT Send(UINT message, W wParam = 0, L lParam = 0) const
    {
        return SendMessageW(window_, message, ToParameter(wParam), ToParameter(lParam));
    }

    WindowView Parent() const { return WindowView(GetParent(window_)); }

    std::wstring GetText() const;
    void SetText(const std::wstring& text) const { SetWindowTextW(window_, text.c_str()); }

    LONG GetStyle() const { return GetWindowLongW(window_, GWL_STYLE); }
    void AddStyle(LONG style) const { SetWindowLongW(window_, GWL_STYLE, GetStyle() | style); }

    RECT ClientRect() const;
    /// For a child window, in the client coordinates of its parent.
    RECT Bounds() const;
    void Move(const RECT& bounds) const;
    void Move(int left, int top, int width, int height) const { MoveWindow(window_, left, top, width, height, TRUE); }

    void Show(bool show) const { ShowWindow(window_, show ? SW_SHOW : SW_HIDE); }
    void Enable(bool enable) const { EnableWindow(window_, enable); }
    bool IsEnabled() const { return IsWindowEnabled(window_); }
    void Invalidate() const;

    /// The dots per inch that the window is drawn for.
    int Dpi() const;
    /// A length given for a screen of 96 dots per inch, for this window's.
    int Scale(int pixels) const { return MulDiv(pixels, Dpi(), 96); }

    HFONT GetFont() const { return reinterpret_cast<HFONT>(Send(WM_GETFONT)); }
    /// Gives the window a changed copy of its font, which the caller must keep.
    [[nodiscard]] FontHandle ChangeFont(LONG weight, bool underline = false) const;

    /// A large icon of the module's resources.
    void SetIcon(int iconId) const;

    /// A message box over this window, under its top-level window's title unless another is given.
    int AfxMessageBox(const std::wstring& text, UINT style, const std::wstring& caption = {}) const;

    template <class View = WindowView>
    View Control(int id) const
    {
        return View(GetDlgItem(window_, id));
    }

    bool IsChecked(int id) const { return IsDlgButtonChecked(window_, id) == BST_CHECKED; }
    void SetChecked(int id, bool checked) const { CheckDlgButton(window_, id, checked ? BST_CHECKED : BST_UNCHECKED); }
    void EnableControls(const ControlIds& ids, bool enable) const;
    void ShowControls(const ControlIds& ids, bool show) const;

protected:
    HWND window_;

private:
    template <class T>
    static LPARAM ToParameter(T value)
    {
        if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<LPARAM>(value);
        else
            return static_cast<LPARAM>(value);
    }
};
