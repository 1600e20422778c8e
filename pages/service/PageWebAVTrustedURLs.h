// The list of web addresses that are not scanned.
#pragma once

#include "controls/ListEditor.h"
#include "controls/SheetPage.h"
#include "pages/service/WebAVSettingsData.h"
#include "platform/ui/CMFCListCtrl.h"

using TrustedURLList = CMFCListCtrl;

class PageWebAVTrustedURLs final : public ListEditor<SheetPage, TrustedUrl, TrustedURLList> {
public:
    explicit PageWebAVTrustedURLs(const TrustedUrlsData& data);

    TrustedUrlsData getTrustedUrls() const { return {enabled_, items_}; }

private:
    void DoDataExchange(const CDataExchange& dx) override;
    void OnInitDialog() override;
    ListRow describe(const TrustedUrl& url) override { return {{url.value}}; }
    std::optional<TrustedUrl> edit(const TrustedUrl* original) override;
    void updateControls();

    bool enabled_;
};
