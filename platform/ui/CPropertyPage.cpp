#include "platform/ui/CPropertyPage.h"

#include "platform/ui/Resources.h"

CPropertyPage::CPropertyPage(int templateId) : CDialog(templateId)
{
    OnMessage(WM_NOTIFY, [this](WPARAM, LPARAM lParam) -> LRESULT {
        switch (reinterpret_cast<NMHDR*>(lParam)->code) {
        case PSN_SETACTIVE:
            PostMessageW(GetParent(window_), ActivatedMessage, 0, 0);
            return 0;
        case PSN_KILLACTIVE:
            return !OnKillActive();
        case PSN_APPLY:
            OnOK();
            return PSNRET_NOERROR;
        default:
            return Default();
        }
    });
}

PROPSHEETPAGEW CPropertyPage::Describe()
{
    PROPSHEETPAGEW page{};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_USETITLE;
    page.hInstance = GetResourceModule();
    page.pszTemplate = MAKEINTRESOURCEW(templateId());
    page.pszTitle = title_.c_str();
    page.pfnDlgProc = PageProcedure;
    page.lParam = reinterpret_cast<LPARAM>(this);
    return page;
}

INT_PTR CALLBACK CPropertyPage::PageProcedure(HWND window, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGEW*>(lParam)->lParam)->InitializeWindow(window);
    return TRUE;
}
