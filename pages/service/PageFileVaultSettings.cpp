#include "pages/service/PageFileVaultSettings.h"

#include "pages/service/FileVaultSettingsData.h"
#include "resources/dialogs/DiskEncryption.h"

namespace plugin::file_vault {

PageFileVaultSettings::PageFileVaultSettings(ParamsManagerPtr manager) : SettingsPage(IDD_FILE_VAULT, L"fv", manager)
{
    OnClicked({IDC_VAULT_ENFORCE}, [this] { updateControls(); });
}

void PageFileVaultSettings::OnInitDialog()
{
    anchor({{AnchorTopWide, {IDC_VAULT_GROUP, IDC_VAULT_ENFORCE}}});
    wire({IDC_VAULT_ENFORCE, IDC_VAULT_ON, IDC_VAULT_OFF});
}

void PageFileVaultSettings::loadDataToUI(ParamsManager& manager)
{
    const auto data = FileVaultSettingsData::load(manager);
    SetChecked(IDC_VAULT_ENFORCE, data.mandatory);
    SetChecked(IDC_VAULT_ON, data.enabled);
    SetChecked(IDC_VAULT_OFF, !data.enabled);
    updateControls();
}

void PageFileVaultSettings::saveDataFromUI(ParamsManager& manager)
{
    FileVaultSettingsData{.enabled = IsChecked(IDC_VAULT_ON), .mandatory = IsChecked(IDC_VAULT_ENFORCE)}.save(manager);
}

void PageFileVaultSettings::updateControls() const
{
    EnableControls({IDC_VAULT_ON, IDC_VAULT_OFF}, IsChecked(IDC_VAULT_ENFORCE));
}

} // namespace plugin::file_vault
