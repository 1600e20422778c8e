// Takes one trusted URL, as typed.
#pragma once

#include "controls/ModalDialog.h"
#include "pages/service/WebAVSettingsData.h"
#include "resources/dialogs/WebProtection.h"

class PageWebAVTrustedURLsEdit final : public ModalDialog {
public:
    PageWebAVTrustedURLsEdit(const TrustedUrl& url, HWND owner)
        : ModalDialog(IDD_URL_EDITOR, L"wav", L"web_av_trusted_urls_edit", owner), url_(url)
    {
        EnableOkOnText(IDC_URL);
    }

    const TrustedUrl& getTrustedUrl() const { return url_; }

private:
    void DoDataExchange(const CDataExchange& dx) override { DDX_Text(dx, IDC_URL, url_.value); }

    TrustedUrl url_;
};
