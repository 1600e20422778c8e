// Shows the agreement of the cloud reputation service. The result is IDOK only when the user has accepted it.
#pragma once

#include "controls/ModalDialog.h"
#include "platform/ui/CRichEditCtrl.h"

class PageQFXAgreement final : public ModalDialog {
public:
    enum Mode { ViewOnly, AskConsent };

    PageQFXAgreement(Mode mode, HWND owner);

private:
    void OnInitDialog() override;

    Mode mode_;
    CRichEditCtrl text_;
};
