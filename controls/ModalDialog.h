// The base of every modal dialog. It edits a copy of its opener's data, which the opener reads after OK, and can be run
// again with what it then holds.
#pragma once

#include "controls/Localized.h"
#include "controls/Resizable.h"

struct DialogButtons {
    int ok = IDOK;
    int cancel = IDCANCEL;
};

class ModalDialog : public Localized<ResizableDialog> {
protected:
    ModalDialog(int templateId, const std::wstring& scope, const std::wstring& helpTopic, HWND owner,
                DialogButtons buttons = {});

    void enableOk(bool enable) const { EnableControls({buttons_.ok}, enable); }

    /// Keeps OK enabled exactly while the edit holds something, from the moment the dialog opens.
    void EnableOkOnText(int editId);

    void OnInitDialogDone() override;

private:
    void OnOkClicked();
    void OnCancelCommand() { OnCancel(); }
    void updateOkOnText() const;

    DialogButtons buttons_;
    std::optional<int> requiredEdit_;
    POINT initialSize_{};
};
