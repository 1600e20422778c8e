// Protection as a whole: whether it runs, the trusted zone, what is detected, and battery saving.
#pragma once

#include "controls/SettingsPage.h"
#include "pages/protection/ExclusionRule.h"

class PageProtectionSettings final : public SettingsPage {
public:
    explicit PageProtectionSettings(ParamsManagerPtr manager);

private:
    void OnInitDialog() override;
    void loadDataToUI(ParamsManager& manager) override;
    void saveDataFromUI(ParamsManager& manager) override;

    void exchange(const SettingsExchange& protection, const SettingsExchange& product);
    void loadDetectFilter(const ParamsPtr& scanner);
    void saveDetectFilter(const ParamsPtr& scanner) const;
    void OnTrustedZone();

    LockButton protectionLock_;
    LockButton zoneLock_;
    LockButton detectLock_;
    LockButton batteryLock_;
    ExclusionRules rules_;
    /// Excluded detect types that no check box stands for.
    std::vector<int> otherDetectTypes_;
};
