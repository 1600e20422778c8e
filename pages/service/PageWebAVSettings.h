// Web threat protection. A policy spreads it over four sections; a task holds it in one, without the trusted URLs and
// the scanning of encrypted connections.
#pragma once

#include "pages/protection/SecurityLevelPage.h"
#include "pages/service/WebAVSettingsData.h"

class PageWebAVSettings final : public SecurityLevelPage {
public:
    explicit PageWebAVSettings(ParamsManagerPtr manager);

private:
    void OnInitDialog() override;
    void loadDataToUI(ParamsManager& manager) override;
    void saveDataFromUI(ParamsManager& manager) override;
    void OnLevelSettings() override;
    void applyLevelPreset(const ParamsPtr& preset) override;

    void loadHttps(const ParamsPtr& interceptor);
    void saveHttps(const ParamsPtr& interceptor) const;
    void updateControls();

    LockButton enableLock_;
    LockButton actionLock_;
    LockButton httpsLock_;
    /// Holds "level" and "settings".
    ParamsPtr scanner_;
    ParamsPtr trusted_;
    WebAVSettingsData data_;
};
