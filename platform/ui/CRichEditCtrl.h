// A rich edit control that only shows a text. The object must exist before its dialog is created.
#pragma once

#include "platform/ui/CWnd.h"

class CRichEditCtrl : public CWnd {
public:
    CRichEditCtrl()
    {
        // Left to itself, it keeps Tab, Enter and Escape from the dialog, and selects its text when it gets the focus.
        OnMessage(WM_GETDLGCODE, [](WPARAM, LPARAM) { return DLGC_WANTARROWS; });
    }

private:
    /// Registers the control's class.
    ModuleHandle library_{LoadLibraryExW(L"msftedit.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)};
};
