// The network attack blocker: whether it runs, for how long it bans an attacker, and whom it never bans.
#pragma once

#include "controls/SettingsPage.h"
#include "pages/service/IDSExclusion.h"

class PageIDSSettings final : public SettingsPage {
public:
    explicit PageIDSSettings(ParamsManagerPtr manager);

private:
    void OnInitDialog() override;
    void loadDataToUI(ParamsManager& manager) override;
    void saveDataFromUI(ParamsManager& manager) override;

    void exchange(const SettingsExchange& section);
    void loadExclusions(const ParamsPtr& settings);
    void saveExclusions(const ParamsPtr& settings) const;
    void updateControls() const;
    void OnExclusions();

    LockButton enableLock_;
    LockButton banLock_;
    std::vector<IDSExclusion> exclusions_;
};
