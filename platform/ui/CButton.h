// A button of a template that the program gives a behaviour of its own.
#pragma once

#include "platform/ui/CWnd.h"

class CButton : public CWnd {
public:
    /// BST_CHECKED, BST_UNCHECKED or BST_INDETERMINATE.
    int GetCheck() const { return static_cast<int>(Send(BM_GETCHECK)); }
    void SetCheck(int state) const { Send(BM_SETCHECK, state); }
    /// Replaces the button's type, such as BS_OWNERDRAW, and keeps its other styles.
    void SetButtonStyle(UINT type) const { Send(BM_SETSTYLE, (LOWORD(GetStyle()) & ~BS_TYPEMASK) | type, FALSE); }
};
