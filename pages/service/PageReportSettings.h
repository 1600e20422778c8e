// How long the product keeps its reports and the objects in its storage.
#pragma once

#include "controls/SettingsPage.h"

class PageReportSettings final : public SettingsPage {
public:
    explicit PageReportSettings(ParamsManagerPtr manager);

private:
    void OnInitDialog() override;
    void loadDataToUI(ParamsManager& manager) override;
    void saveDataFromUI(ParamsManager& manager) override;

    void exchange(const SettingsExchange& product);
    void updateControls() const;
    void reportIfChanged(int editId, const wchar_t* key) const;

    LockButton reportLock_;
    LockButton storageLock_;
};
