#include "pages/service/PageQFXAgreement.h"

#include "pages/service/QfxEulaProvider.h"
#include "resources/dialogs/CloudService.h"

#include <richedit.h>

PageQFXAgreement::PageQFXAgreement(Mode mode, HWND owner)
    : ModalDialog(IDD_QFX_AGREEMENT, L"qfx", {}, owner), mode_(mode)
{
    OnClicked({IDC_DECLINE}, [this] { EndDialog(IDC_DECLINE); });
}

void PageQFXAgreement::OnInitDialog()
{
    anchor({{AnchorAll, {IDC_AGREEMENT_TEXT}}, {AnchorBottomRight, {IDOK, IDC_DECLINE}}});
    text_.SubclassWindow(Control(IDC_AGREEMENT_TEXT).GetSafeHwnd());
    text_.Send(EM_SETTARGETDEVICE); // no device and no width: lines wrap at the control's edge
    plugin::wqt::utils::GetHqrwType()->putText(text_);
    ShowControls({IDOK, IDC_DECLINE}, mode_ == AskConsent);
}
