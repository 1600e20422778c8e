// Owners of what drawing needs for a moment.
#pragma once

#include "platform/ui/Handle.h"

#include <uxtheme.h>

using ThemeHandle = Handle<HTHEME, CloseThemeData>;

/// Selects an object into a device context for its own lifetime.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    Selection(const Selection&) = delete;
    ~Selection() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

class CClientDC {
public:
    explicit CClientDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    CClientDC(const CClientDC&) = delete;
    ~CClientDC() { ReleaseDC(window_, dc_); }

    operator HDC() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

class CPaintDC {
public:
    explicit CPaintDC(HWND window) : window_(window) { BeginPaint(window, &paint_); }
    CPaintDC(const CPaintDC&) = delete;
    ~CPaintDC() { EndPaint(window_, &paint_); }

    operator HDC() const { return paint_.hdc; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

/// Draws a check box in `rect`: themed when the theme is open, else classic.
void DrawCheckBox(HDC dc, const ThemeHandle& theme, RECT rect, bool checked, bool enabled);
