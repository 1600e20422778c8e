// The updater: its sources, module updates, and copying updates into a folder.
#pragma once

#include "controls/SettingsPage.h"
#include "pages/service/UpdateSourcesData.h"

class PageUpdateSettings final : public SettingsPage {
public:
    explicit PageUpdateSettings(ParamsManagerPtr manager);

    BOOL OnSetActive() override;

private:
    void OnInitDialog() override;
    void loadDataToUI(ParamsManager& manager) override;
    void saveDataFromUI(ParamsManager& manager) override;

    const wchar_t* section() const { return isTask() ? L"updater" : L"Updater"; }
    void exchange(const SettingsExchange& settings) const;
    void updateControls() const;
    void OnSourcesSettings();

    LockButton lock_;
    UpdateSourcesData sources_;
    /// Outside a task, read at the load, so that a "Product" that cannot be read fails to open the page.
    ParamsPtr product_;
};
