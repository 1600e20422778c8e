// File threat protection: whether it runs, its security level and its action.
#pragma once

#include "pages/protection/FileAVSettingsData.h"
#include "pages/protection/SecurityLevelPage.h"

class PageFileAVSettings final : public SecurityLevelPage {
public:
    explicit PageFileAVSettings(ParamsManagerPtr manager);

private:
    void OnInitDialog() override;
    void loadDataToUI(ParamsManager& manager) override;
    void saveDataFromUI(ParamsManager& manager) override;
    void OnLevelSettings() override;
    void applyLevelPreset(const ParamsPtr& preset) override;

    void exchange(const SettingsExchange& section);
    void updateEnabledState();
    void updateDeleteOption() const;
    void OnActionChanged() const;

    LockButton enableLock_;
    LockButton actionLock_;
    FileAVSettingsData data_;
};
