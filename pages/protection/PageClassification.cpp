#include "pages/protection/PageClassification.h"

#include "resources/dialogs/Protection.h"

PageClassification::PageClassification(const RuleClassification& classification, HWND owner)
    : ModalDialog(IDD_CLASSIFICATION, L"prot", L"protection_classification", owner, {.ok = IDC_OK}),
      classification_(classification)
{
    EnableOkOnText(IDC_VERDICT_MASK);
    OnClicked({IDC_USE_VERDICT_PATH}, [this] { updateControls(); });
}

void PageClassification::DoDataExchange(const CDataExchange& dx)
{
    DDX_Text(dx, IDC_VERDICT_MASK, classification_.verdict_mask);
    DDX_Check(dx, IDC_USE_VERDICT_PATH, classification_.useVerdictPath);
    if (!dx.saving || classification_.useVerdictPath)
        DDX_Text(dx, IDC_VERDICT_PATH, classification_.verdict_path);
}

void PageClassification::updateControls() const
{
    EnableControls({IDC_VERDICT_PATH}, IsChecked(IDC_USE_VERDICT_PATH));
}
