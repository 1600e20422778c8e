#include "platform/ui/CDialog.h"

#include "platform/ui/FailureScope.h"
#include "platform/ui/Resources.h"

#include <stdexcept>

HWND GetSafeOwner(HWND window)
{
    return window ? GetAncestor(window, GA_ROOT) : GetActiveWindow();
}

CDialog::CDialog(int templateId, HWND owner) : templateId_(templateId), owner_(owner)
{
    OnClicked({IDOK}, [this] { OnOK(); });
    OnClicked({IDCANCEL}, [this] { OnCancel(); });
}

CDialog::~CDialog()
{
    // The handlers belong to a derived object that is gone by now.
    const HWND window = window_;
    UnsubclassWindow();
    if (window)
        DestroyWindow(window);
}

bool CDialog::Create(HWND parent)
{
    FailureScope::Run([&] {
        CreateDialogParamW(GetResourceModule(), MAKEINTRESOURCEW(templateId_), parent, DialogProcedure,
                           reinterpret_cast<LPARAM>(this));
    });
    return window_ != nullptr;
}

int CDialog::DoModal()
{
    modal_ = true;
    INT_PTR result = 0;
    FailureScope::Run(
        [&] {
            result = DialogBoxParamW(GetResourceModule(), MAKEINTRESOURCEW(templateId_), GetSafeOwner(owner_),
                                     DialogProcedure, reinterpret_cast<LPARAM>(this));
        },
        [this] { EndDialog(IDCANCEL); });
    if (result <= 0)
        throw std::runtime_error("A dialog could not be opened");
    return result;
}

void CDialog::EndDialog(int result)
{
    if (modal_)
        ::EndDialog(window_, result);
}

void CDialog::OnOK()
{
    if (modal_)
        UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::InitializeWindow(HWND window) noexcept
{
    try {
        SubclassWindow(window);
        UpdateData(false);
        OnInitDialog();
        OnInitDialogDone();
    } catch (...) {
        HandleFailure();
    }
}

INT_PTR CALLBACK CDialog::DialogProcedure(HWND window, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    reinterpret_cast<CDialog*>(lParam)->InitializeWindow(window);
    return TRUE;
}
