// What the user of a managed computer sees of the product and may do with it.
#pragma once

#include "controls/SettingsPage.h"
#include "pages/service/NotificationsTree.h"

class PageUserInteractionSettings final : public SettingsPage {
public:
    explicit PageUserInteractionSettings(ParamsManagerPtr manager);

private:
    void OnInitDialog() override;
    void loadDataToUI(ParamsManager& manager) override;
    void saveDataFromUI(ParamsManager& manager) override;

    void exchange(const SettingsExchange& settings);
    void updateControls() const;
    void OnNotifications();

    LockButton notifyLock_;
    LockButton iconLock_;
    LockButton exitLock_;
    LockButton languageLock_;
    LockButton restrictLock_;
    NotificationsTree notifications_;
};
