// The scan task: its security level, its action and its scope. A task stores no mandatory flags.
#pragma once

#include "pages/protection/ScanObject.h"
#include "pages/protection/ScanVirusSettingsData.h"
#include "pages/protection/SecurityLevelPage.h"

class PageScanVirusSettings final : public SecurityLevelPage {
public:
    explicit PageScanVirusSettings(ParamsManagerPtr manager);

private:
    void OnInitDialog() override;
    void loadDataToUI(ParamsManager& manager) override;
    void saveDataFromUI(ParamsManager& manager) override;
    void OnLevelSettings() override;
    void applyLevelPreset(const ParamsPtr& preset) override { data_ = ScanVirusSettingsData::load(preset); }

    static void exchange(const SettingsExchange& settings);
    ScanObjects DefaultScanScope();
    void updateControls() const;
    void updateDeleteLabel();
    void OnActionChanged() const;
    void OnScanScope();

    ScanVirusSettingsData data_;
    ScanObjects scope_;
};
