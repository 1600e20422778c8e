// What an installation package installs. Keys and sections of its INI text that the page does not know are kept.
#pragma once

#include "controls/SettingsPage.h"
#include "pages/service/PackageIni.h"

class PageInstallerSettings final : public SettingsPage {
public:
    explicit PageInstallerSettings(ParamsManagerPtr manager);

private:
    /// Loads the page, too.
    void OnInitDialog() override;
    void loadDataToUI(ParamsManager&) override {}
    void saveDataFromUI(ParamsManager& manager) override;

    void applyIni(const IniTree& ini) const;
    void fillIni(IniTree& ini) const;
    void OnAgreement() const;
};
