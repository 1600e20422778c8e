#include "platform/ui/CPropertySheet.h"

#include "platform/ui/FailureScope.h"
#include "platform/ui/Resources.h"

#include <stdexcept>

namespace {

CPropertySheet* sheetBeingCreated = nullptr;

} // namespace

CPropertySheet::CPropertySheet(const std::wstring& caption, HWND owner) : caption_(caption), owner_(owner)
{
    AfterMessage(WM_INITDIALOG, [this] { OnInitDialog(); });
}

int CPropertySheet::DoModal()
{
    std::vector<PROPSHEETPAGEW> descriptions;
    for (CPropertyPage* page : pages_)
        descriptions.push_back(page->Describe());

    PROPSHEETHEADERW header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOCONTEXTHELP;
    header.hwndParent = GetSafeOwner(owner_);
    header.hInstance = GetResourceModule();
    header.pszCaption = caption_.c_str();
    header.nPages = descriptions.size();
    header.ppsp = descriptions.data();

    // The sheet's own callback comes in the middle of its initialisation; a hook gets hold of the window before it.
    sheetBeingCreated = this;
    creationHook_.reset(SetWindowsHookExW(WH_CBT, AttachOnCreation, nullptr, GetCurrentThreadId()));
    INT_PTR result = 0;
    FailureScope::Run([&] { result = PropertySheetW(&header); },
                      [this] { PostMessageW(window_, PSM_PRESSBUTTON, PSBTN_CANCEL, 0); });
    creationHook_.reset();
    if (result < 0)
        throw std::runtime_error("A property sheet could not be opened");
    return result > 0 ? IDOK : IDCANCEL;
}

LRESULT CALLBACK CPropertySheet::AttachOnCreation(int code, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND && MAKEINTATOM(GetClassWord(window, GCW_ATOM)) == WC_DIALOG) {
        sheetBeingCreated->creationHook_.reset();
        FailureScope::Catch([&] { sheetBeingCreated->SubclassWindow(window); });
    }
    return result;
}
