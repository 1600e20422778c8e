// One tab of a property sheet. It gets its window when it is first shown; a tab that never is gets no OnOK.
#pragma once

#include "platform/ui/CDialog.h"

class CPropertyPage : public CDialog {
public:
    /// Posted to the sheet when one of its pages has come to the front.
    static constexpr UINT ActivatedMessage = WM_APP + 1;

    explicit CPropertyPage(int templateId);

    void SetTitle(const std::wstring& title) { title_ = title; }

    /// Valid while this page lives.
    PROPSHEETPAGEW Describe();

protected:
    /// False keeps the sheet on this page.
    virtual bool OnKillActive() { return true; }
    void OnOK() override { UpdateData(true); }

private:
    static INT_PTR CALLBACK PageProcedure(HWND window, UINT message, WPARAM, LPARAM lParam);

    std::wstring title_;
};
