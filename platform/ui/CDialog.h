// A dialog made from a template of this module. A failure while it is created, or while it runs modally, is thrown from
// Create or DoModal.
#pragma once

#include "platform/ui/DataExchange.h"

class CDialog : public CWnd {
public:
    /// `owner` is for a modal run; without one, the active window is.
    explicit CDialog(int templateId, HWND owner = nullptr);
    /// Destroys the window, if it still exists.
    ~CDialog() override;

    /// False when Windows cannot make the window.
    bool Create(HWND parent);
    int DoModal();

protected:
    int templateId() const { return templateId_; }

    /// Does nothing unless the dialog is modal, so Enter and Escape never close a page.
    void EndDialog(int result);

    void UpdateData(bool saving) { DoDataExchange({*this, saving}); }

    // A new window goes through these three in order.
    virtual void DoDataExchange(const CDataExchange&) {}
    virtual void OnInitDialog() {}
    virtual void OnInitDialogDone() {}

    virtual void OnOK();
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    /// Takes over a window that has been sent WM_INITDIALOG.
    void InitializeWindow(HWND window) noexcept;

private:
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM, LPARAM lParam);

    int templateId_;
    HWND owner_;
    bool modal_ = false;
};

/// The top-level window that a modal window over `window` disables.
HWND GetSafeOwner(HWND window);
