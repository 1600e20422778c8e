#include "pages/service/Accept.h"

namespace plugin::wqt::qfx {

Accept::Accept()
{
    for (const UINT press : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
        OnMessage(press, [this](WPARAM, LPARAM) {
            // As a press would, so that the space bar works on the box when the agreement has closed.
            SetFocus(window_);
            OnLButtonDown();
            return 0;
        });
    }
    // The button never sees the mouse, so a click is the keyboard's. It reports once, below, and not again as a key.
    for (const UINT key : ChangingKeyMessages)
        OnMessage(key, [this](WPARAM, LPARAM) { return Default(); });
    OnReflected(WM_COMMAND, [this](WPARAM wParam, LPARAM) {
        if (HIWORD(wParam) == BN_CLICKED)
            OnLButtonDown();
        return 0;
    });
}

void Accept::OnLButtonDown()
{
    const bool checked = GetCheck() == BST_CHECKED;
    if (!checked && showAgreement(PageQFXAgreement::AskConsent) != IDOK)
        return;
    SetCheck(checked ? BST_UNCHECKED : BST_CHECKED);
    reportModified();
}

} // namespace plugin::wqt::qfx
