// A modal property sheet. A failure of the sheet or of a page closes it, and is thrown from DoModal.
#pragma once

#include "platform/ui/CPropertyPage.h"

class CPropertySheet : public CWnd {
public:
    // The ids that Windows gives the sheet's controls.
    static constexpr int TabControlId = 0x3020;
    static constexpr int ApplyButtonId = 0x3021;
    static constexpr int BackButtonId = 0x3023;

    CPropertySheet(const std::wstring& caption, HWND owner);

    /// The page must outlive the run.
    void AddPage(CPropertyPage& page) { pages_.push_back(&page); }

    /// IDOK or IDCANCEL.
    int DoModal();

protected:
    /// The buttons and the first page exist by now.
    virtual void OnInitDialog() {}

    const std::vector<CPropertyPage*>& pages() const { return pages_; }
    WindowView ActivePage() const { return WindowView(reinterpret_cast<HWND>(Send(PSM_GETCURRENTPAGEHWND))); }

private:
    static LRESULT CALLBACK AttachOnCreation(int code, WPARAM wParam, LPARAM lParam);

    std::wstring caption_;
    HWND owner_;
    std::vector<CPropertyPage*> pages_;
    Handle<HHOOK, UnhookWindowsHookEx> creationHook_;
};
