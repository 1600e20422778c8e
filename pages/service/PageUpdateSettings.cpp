#include "pages/service/PageUpdateSettings.h"

#include "pages/service/PageUpdateSource.h"
#include "resources/dialogs/Update.h"
#include "settings/ParamsHelpers.h"
#include "settings/StorageLayout.h"

namespace {

constexpr const wchar_t* SourcesKey = L"updateSources";
constexpr const wchar_t* ModulesKey = L"updateSettings.updatePatches";
constexpr const wchar_t* UpdatingKey = L"updateSettings.isEnabled";
constexpr const wchar_t* CopyKey = L"retranslationSettings.isEnabled";
constexpr const wchar_t* FolderKey = L"retranslationSettings.retranslationPath";

constexpr const wchar_t* ShownKeys[] = {ModulesKey, CopyKey, FolderKey};

} // namespace

PageUpdateSettings::PageUpdateSettings(ParamsManagerPtr manager) : SettingsPage(IDD_UPDATE, L"update", manager)
{
    OnClicked({IDC_SETTINGS}, [this] { OnSourcesSettings(); });
    OnClicked({IDC_COPY_UPDATES}, [this] { updateControls(); });
    OnCommand(IDC_COPY_FOLDER, EN_CHANGE, [this] { reportModified(); });
}

BOOL PageUpdateSettings::OnSetActive()
{
    hideInTask({IDC_UPDATE_LOCK});
    return TRUE;
}

void PageUpdateSettings::OnInitDialog()
{
    anchor({
        {AnchorTopWide, {IDC_UPDATE_GROUP, IDC_UPDATE_MODULES, IDC_COPY_UPDATES, IDC_COPY_FOLDER}},
        {AnchorTopRight, {IDC_UPDATE_LOCK, IDC_SETTINGS}},
    });
    wire(IDC_UPDATE_LOCK, lock_);
    wire({IDC_UPDATE_MODULES, IDC_COPY_UPDATES});
}

void PageUpdateSettings::exchange(const SettingsExchange& settings) const
{
    settings.check(IDC_UPDATE_MODULES, ModulesKey);
    settings.check(IDC_COPY_UPDATES, CopyKey);
    settings.text(IDC_COPY_FOLDER, FolderKey);
}

void PageUpdateSettings::loadDataToUI(ParamsManager& manager)
{
    if (!isTask())
        product_ = manager.loadParams(ProductSection);
    const ParamsPtr updater = manager.loadParams(section());
    const ParamsPtr settings = updater->getChild(L"settings");
    sources_ = UpdateSourcesData::load(settings->getChild(SourcesKey));
    exchange(loading(settings));
    lock_.SetLocked(AreAllMandatory(settings, ShownKeys));
    updateControls();
    hideInTask({IDC_UPDATE_LOCK});

    // The updater cannot be switched off.
    updater->setMandatory(L"enabled", false);
    updater->setValue(L"enabled", true);
}

void PageUpdateSettings::saveDataFromUI(ParamsManager& manager)
{
    if (product_) {
        // Reaches the storage with the next page that saves this section.
        product_->setValue(L"settings.RescanQuarantine", false);
        product_->setMandatory(L"settings.RescanQuarantine", true);
    }

    const SettingsExchange settings = saving(manager.loadParams(section())).at(L"settings");
    sources_.save(settings.node()->getChild(SourcesKey));
    exchange(settings);
    settings.node()->setValue(UpdatingKey, true);
    settings.lock(
        lock_, {SourcesKey, UpdatingKey, ModulesKey, CopyKey, FolderKey, L"updateSettings", L"retranslationSettings"});
    manager.saveParams(section());
}

void PageUpdateSettings::updateControls() const
{
    EnableControls({IDC_COPY_FOLDER}, IsChecked(IDC_COPY_UPDATES));
}

void PageUpdateSettings::OnSourcesSettings()
{
    PageUpdateSource list(sources_);
    if (runSheet(L"$update_settings$", {&list}))
        takeEdited(sources_, list.getSources());
}
