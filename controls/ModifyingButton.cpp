#include "controls/ModifyingButton.h"

#include "controls/PageModified.h"

ModifyingButton::ModifyingButton()
{
    for (const UINT press : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK})
        AfterMessage(press, [this] { reportModified(); });

    for (const UINT key : ChangingKeyMessages) {
        OnMessage(key, [this](WPARAM, LPARAM) {
            const int before = GetCheck();
            const LRESULT result = Default();
            if (GetCheck() != before)
                reportModified();
            return result;
        });
    }
}

void ModifyingButton::reportModified() const
{
    SendPageModified(owner_);
}
