// A window as a person meets it. Actions are mouse and key messages to the real controls; each returns when the plug-in
// has dealt with it, or has opened a dialog over it. Acting on a control that is hidden or disabled is an error.
#pragma once

#include "platform/ui/WindowView.h"

namespace rig {

class Window {
public:
    Window(HWND window = nullptr) : window_(window) {}

    bool operator==(const Window&) const = default;
    HWND handle() const { return window_; }
    WindowView view() const { return WindowView(window_); }
    bool isOpen() const { return IsWindow(window_); }

    /// The control with this id: the window's own, or else one of a dialog embedded in it.
    Window operator[](int id) const;

    std::string text() const;
    bool checked() const { return view().Send(BM_GETCHECK) == BST_CHECKED; }
    bool enabled() const { return view().IsEnabled(); }
    bool shown() const { return view().GetStyle() & WS_VISIBLE; }

    void click() const;
    void clickAt(POINT point, WPARAM keys = 0) const;
    void doubleClick() const;
    void press(UINT key) const;
    /// Replaces an edit's text.
    void type(const std::string& text) const;
    /// The same in one go, as from the clipboard: an edit that takes only digits takes this too.
    void paste(const std::string& text) const;

    /// Clicks, and returns the dialog, sheet or message box that opens.
    Window open() const;
    /// Closes a dialog, a sheet or the sheet of a page, or tries to.
    void ok() const;
    void cancel() const;
    /// Closes a message box and returns its text.
    std::string dismiss(int button = IDOK) const;

    /// On a sheet or one of its pages: clicks a tab, and returns the page that is then in front.
    Window tab(int index) const;
    void grow(int wider, int taller) const;

    // For a list view. A row is the texts of its columns, joined by "|".
    std::vector<std::string> rows() const;
    std::vector<int> selectedRows() const;
    bool rowTicked(int row) const;
    void select(const std::vector<int>& rows) const;
    void tickRow(int row) const;
    void sortBy(int column) const;

    /// For a check-list box.
    void tickItem(int item) const;

private:
    void focus() const;
    Window root() const { return GetAncestor(window_, GA_ROOT); }
    RECT rowRect(int row, int part) const;

    HWND window_;
};

/// The window that takes input now: the innermost modal one, else the pages' host.
Window Front();

} // namespace rig
