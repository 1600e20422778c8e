#include "controls/ModifyingButton.h"

#include "controls/PageModified.h"

ModifyingButton::ModifyingButton()
{
    for (const UINT press : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK})
        AfterMessage(press, [this] { reportModified(); });

    for (const UINT key : ChangingKeyMessages) {
        OnMessage(key, [this](WPARAM, LPARAM) {
            const LRESULT before = Send(BM_GETCHECK);
            const LRESULT result = Default();
            if (Send(BM_GETCHECK) != before)
                reportModified();
            return result;
        });
    }
}

void ModifyingButton::reportModified() const
{
    SendPageModified(owner_);
}
