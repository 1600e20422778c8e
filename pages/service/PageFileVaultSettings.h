// Disk encryption. The page has no padlock: its check box is the mandatory flag.
#pragma once

#include "controls/SettingsPage.h"

namespace plugin::file_vault {

class PageFileVaultSettings final : public SettingsPage {
public:
    explicit PageFileVaultSettings(ParamsManagerPtr manager);

private:
    void OnInitDialog() override;
    void loadDataToUI(ParamsManager& manager) override;
    void saveDataFromUI(ParamsManager& manager) override;
    void updateControls() const;
};

} // namespace plugin::file_vault
