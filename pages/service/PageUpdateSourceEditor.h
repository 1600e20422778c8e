// Takes the address of an update source, as typed. OK waits for the text to be changed.
#pragma once

#include "controls/ModalDialog.h"
#include "resources/dialogs/Update.h"

class PageUpdateSourceEditor final : public ModalDialog {
public:
    PageUpdateSourceEditor(const std::wstring& url, HWND owner)
        : ModalDialog(IDD_SOURCE_EDITOR, L"update", L"updater_source_editor", owner, {IDC_OK, IDC_CANCEL}), url_(url)
    {
        EnableOkOnText(IDC_SOURCE_URL);
    }

    const std::wstring& getUrl() const { return url_; }

private:
    void DoDataExchange(const CDataExchange& dx) override { DDX_Text(dx, IDC_SOURCE_URL, url_); }

    void OnInitDialogDone() override
    {
        ModalDialog::OnInitDialogDone();
        enableOk(false);
    }

    std::wstring url_;
};
