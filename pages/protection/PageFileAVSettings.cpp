#include "pages/protection/PageFileAVSettings.h"

#include "pages/protection/PageFileAVAdditionalSettings.h"
#include "pages/protection/PageFileAVCommonSettings.h"
#include "pages/protection/PageProtAreaSettings.h"
#include "pages/protection/ScanAction.h"
#include "resources/dialogs/FileProtection.h"

namespace {

constexpr const wchar_t* Section = L"oas";

void SetScheduleMandatory(Params& smode, bool mandatory)
{
    smode.setOwnMandatory(mandatory);
    // The page neither reads nor writes the last two. A flag without its value could not be stored.
    for (const wchar_t* key : {L"EnablePeriod", L"From", L"To", L"EnableAppList", L"AppList"}) {
        if (smode.has(key))
            smode.setMandatory(key, mandatory);
    }
}

} // namespace

PageFileAVSettings::PageFileAVSettings(ParamsManagerPtr manager)
    : SecurityLevelPage(IDD_FILE_AV, L"av", manager, Section), enableLock_({IDC_FILE_AV_ENABLE}),
      actionLock_({IDC_ACTION_GROUP, IDC_ASK, IDC_TREAT, IDC_TRY_DELETE})
{
    OnClicked({IDC_FILE_AV_ENABLE}, [this] { updateEnabledState(); });
    OnClicked({IDC_ASK, IDC_TREAT}, [this] { OnActionChanged(); });
}

void PageFileAVSettings::OnInitDialog()
{
    anchor({
        {AnchorTopLeft, {IDC_FILE_AV_LOCK}},
        {AnchorTopWide, {IDC_FILE_AV_ENABLE, IDC_ACTION_GROUP, IDC_ASK, IDC_TREAT, IDC_TRY_DELETE}},
        {AnchorTopRight, {IDC_ACTION_LOCK}},
    });
    embedLevelControl();
    wire(IDC_FILE_AV_LOCK, enableLock_);
    wire(IDC_ACTION_LOCK, actionLock_);
    wire({IDC_FILE_AV_ENABLE, IDC_TREAT, IDC_TRY_DELETE});
}

void PageFileAVSettings::exchange(const SettingsExchange& section)
{
    section.check(IDC_FILE_AV_ENABLE, L"enabled", enableLock_);
    const SettingsExchange settings = section.at(L"settings");
    settings.check(IDC_TREAT, L"TryDisinfect");
    settings.check(IDC_TRY_DELETE, L"TryDelete");
    settings.lock(actionLock_, {L"ScanAction", L"TryDisinfect", L"TryDelete"});
}

void PageFileAVSettings::loadDataToUI(ParamsManager& manager)
{
    const ParamsPtr section = manager.loadParams(Section);
    const ParamsPtr settings = section->getChild(L"settings");
    exchange(loading(section));
    // Where the two disagree, the radio buttons follow the action and not "TryDisinfect".
    const bool ask = settings->getValue<int>(L"ScanAction") == AskAtOnce;
    SetChecked(IDC_ASK, ask);
    SetChecked(IDC_TREAT, !ask);

    data_ = FileAVSettingsData::load(settings, section->getChild(L"smode"));
    level_.lock().SetLocked(AreFileAVSettingsMandatory(settings));
    loadLevel(section);

    updateLockButtons({&enableLock_, &actionLock_});
    updateEnabledState();
    updateDeleteOption();
}

void PageFileAVSettings::saveDataFromUI(ParamsManager& manager)
{
    const ParamsPtr section = manager.loadParams(Section);
    const ParamsPtr settings = section->getChild(L"settings");
    const ParamsPtr smode = section->getChild(L"smode");
    settings->setValue<int>(L"ScanAction", IsChecked(IDC_ASK) ? AskAtOnce : DoNotAsk);
    exchange(saving(section));
    data_.save(settings, smode);
    saveLevel(section);

    const bool levelLocked = level_.lock().IsLocked();
    SetFileAVSettingsMandatory(settings, levelLocked);
    settings->setOwnMandatory(true);
    section->setMandatory(L"level", levelLocked);
    SetScheduleMandatory(*smode, levelLocked);
    manager.saveParams(Section);
}

void PageFileAVSettings::updateEnabledState()
{
    const bool on = IsChecked(IDC_FILE_AV_ENABLE);
    level_.enableControls(on);
    EnableControls({IDC_ACTION_GROUP, IDC_ASK, IDC_TREAT}, on);
}

void PageFileAVSettings::updateDeleteOption() const
{
    EnableControls({IDC_TRY_DELETE}, IsChecked(IDC_TREAT));
}

void PageFileAVSettings::OnActionChanged() const
{
    updateDeleteOption();
    reportModified();
}

void PageFileAVSettings::OnLevelSettings()
{
    PageFileAVCommonSettings common(data_.common);
    PageProtAreaSettings scope(L"av", data_.scanObjects);
    PageFileAVAdditionalSettings additional(data_.additional);
    if (runSheet(L"$file_av_settings$", {&common, &scope, &additional}))
        takeCustomized(data_, {common.getData(), scope.getScanObjects(), additional.getData()});
}

void PageFileAVSettings::applyLevelPreset(const ParamsPtr& preset)
{
    // A preset has no schedule, so that goes back to the section's.
    data_ = FileAVSettingsData::load(preset, getParamsManager().loadParams(Section)->getChild(L"smode"));
}
