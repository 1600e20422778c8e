// The scan methods of web threat protection. The heuristic level passes through a slider that is never shown.
#pragma once

#include "controls/SheetPage.h"
#include "pages/service/WebAVSettingsData.h"

class PageWebAVCommonSettings final : public SheetPage {
public:
    explicit PageWebAVCommonSettings(const HttpSettingsData& data);

    const HttpSettingsData& getData() const { return data_; }

private:
    void DoDataExchange(const CDataExchange& dx) override;
    void OnInitDialog() override;
    void updateControls() const;

    HttpSettingsData data_;
};
