#include "pages/service/PageInstallerSettings.h"

#include "pages/service/PageQFXAgreement.h"
#include "resources/dialogs/Installer.h"

#include <optional>

namespace {

struct Option {
    const char* key;
    int id;
    bool byDefault;
};

constexpr Option Options[] = {
    {"Packages.VirusScan", IDC_INSTALL_SCAN, true}, {"Packages.Connector", IDC_INSTALL_CONNECTOR, true},
    {"Packages.FileAV", IDC_INSTALL_FILE_AV, true}, {"Packages.WebAV", IDC_INSTALL_WEB_AV, true},
    {"Packages.IDS", IDC_INSTALL_IDS, true},        {"Packages.GUI", IDC_INSTALL_GUI, true},
    {"QFX.QfxCheck", IDC_INSTALL_QFX, false},
};

/// The tree's own reading of a bool tries a word after a failed number, and so takes "2true" for true.
std::optional<bool> ReadBool(const std::string& text)
{
    if (text == "1" || text == "true")
        return true;
    if (text == "0" || text == "false")
        return false;
    return std::nullopt;
}

} // namespace

PageInstallerSettings::PageInstallerSettings(ParamsManagerPtr manager)
    : SettingsPage(IDD_INSTALLER, L"install", manager)
{
    setHelpTopic(L"installer_settings");
    OnClicked({IDC_INSTALL_AGREEMENT}, [this] { OnAgreement(); });
}

void PageInstallerSettings::OnInitDialog()
{
    PackageIni ini = ReadPackageIni(getParamsManager().interfaces());
    applyIni(ini.tree);
    // A text that a save could not write back as it was read is refused before anything is written.
    fillIni(ini.tree);
    CheckPackageIniWritable(ini);
    anchor({{AnchorTopWide, {IDC_STATIC}}, {AnchorTopRight, {IDC_INSTALL_AGREEMENT}}});
    for (const Option& option : Options)
        wire({option.id});
}

void PageInstallerSettings::saveDataFromUI(ParamsManager& manager)
{
    PackageIni ini = ReadPackageIni(manager.interfaces());
    fillIni(ini.tree);
    WritePackageIni(manager.interfaces(), ini);
}

void PageInstallerSettings::applyIni(const IniTree& ini) const
{
    // The reader has trimmed the values.
    for (const Option& option : Options)
        SetChecked(option.id, ReadBool(ini.get(option.key, "")).value_or(option.byDefault));
}

void PageInstallerSettings::fillIni(IniTree& ini) const
{
    for (const Option& option : Options)
        ini.put(option.key, IsChecked(option.id) ? 1 : 0);
}

void PageInstallerSettings::OnAgreement() const
{
    PageQFXAgreement(PageQFXAgreement::ViewOnly, window_).DoModal();
}
