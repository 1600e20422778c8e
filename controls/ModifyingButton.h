// A button that reports its own use: every press of the mouse, and every change made with the keyboard.
#pragma once

#include "platform/ui/CButton.h"

class ModifyingButton : public CButton {
public:
    ModifyingButton();

    /// The window that gets the page-modified message. Without one this is a plain button.
    void SetOwner(HWND owner) { owner_ = owner; }

protected:
    /// Arrow keys and mnemonics arrive as mouse presses. The space bar, "+" and "-" change a button in these.
    static constexpr UINT ChangingKeyMessages[] = {WM_KEYUP, WM_SYSKEYUP, WM_CHAR};

    void reportModified() const;

private:
    HWND owner_ = nullptr;
};
