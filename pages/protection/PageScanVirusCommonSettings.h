// The file types, the limits and the compound files of the scan task.
#pragma once

#include "controls/NumberEdit.h"
#include "controls/SheetPage.h"
#include "pages/protection/ScanVirusSettingsData.h"

class PageScanVirusCommonSettings final : public SheetPage {
public:
    explicit PageScanVirusCommonSettings(const ScanVirusCommonData& data);

    const ScanVirusCommonData& getData() const { return data_; }

private:
    void DoDataExchange(const CDataExchange& dx) override;
    void OnInitDialog() override;
    bool OnKillActive() override;
    void updateControls() const;

    ScanVirusCommonData data_;
    NumberEdit seconds_;
    NumberEdit megabytes_;
};
