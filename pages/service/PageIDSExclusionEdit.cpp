#include "pages/service/PageIDSExclusionEdit.h"

#include "resources/dialogs/AttackBlocker.h"

PageIDSExclusionEdit::PageIDSExclusionEdit(const IDSExclusion& entry, HWND owner)
    : ModalDialog(IDD_ADDRESS_EDITOR, L"ids", L"ids_exclusion_edit", owner), entry_(entry)
{
    EnableOkOnText(IDC_ADDRESS);
}

void PageIDSExclusionEdit::OnInitDialog()
{
    Control(IDC_ADDRESS).SetText(NarrowToWide(entry_.text));
}

void PageIDSExclusionEdit::OnOK()
{
    if (entry_.parseAddressMask(Control(IDC_ADDRESS).GetText()))
        EndDialog(IDOK);
    else
        AfxMessageBox(localize(L"$invalid_ip_mask$"), MB_ICONEXCLAMATION,
                      LocalizeWithFallback(L"update", L"$corvane$"));
}
