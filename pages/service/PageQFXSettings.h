// The cloud reputation service, and the proxy through which the product reaches it.
#pragma once

#include "controls/SettingsPage.h"
#include "pages/service/Accept.h"

class PageQFXSettings final : public SettingsPage {
public:
    explicit PageQFXSettings(ParamsManagerPtr manager);

private:
    void OnInitDialog() override;
    void loadDataToUI(ParamsManager& manager) override;
    void saveDataFromUI(ParamsManager& manager) override;

    void updateControls() const;

    plugin::wqt::qfx::Accept use_;
    LockButton useLock_;
    LockButton proxyLock_;
};
