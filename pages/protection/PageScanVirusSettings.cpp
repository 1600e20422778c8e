#include "pages/protection/PageScanVirusSettings.h"

#include "pages/protection/PageProtAreaSettings.h"
#include "pages/protection/PageScanVirusAdditionalSettings.h"
#include "pages/protection/PageScanVirusCommonSettings.h"
#include "pages/protection/ScanAction.h"
#include "resources/dialogs/ScanTask.h"

namespace {

constexpr const wchar_t* Section = L"ods";

constexpr std::pair<const wchar_t*, int> DefaultAreas[] = {
    {L"$all_removable_drivers$", RemovableDrivesObject},
    {L"all_hard_drivers", HardDrivesObject},
    {L"$all_network_drivers$", NetworkDrivesObject},
    {L"$memory$", MemoryObject},
};

} // namespace

PageScanVirusSettings::PageScanVirusSettings(ParamsManagerPtr manager)
    : SecurityLevelPage(IDD_SCAN, L"vs", manager, Section)
{
    OnClicked({IDC_ASK_AT_END, IDC_ASK_AT_ONCE, IDC_DO_NOT_ASK}, [this] { OnActionChanged(); });
    OnClicked({IDC_TREAT}, [this] { updateDeleteLabel(); });
    OnClicked({IDC_CONFIGURE}, [this] { OnScanScope(); });
}

void PageScanVirusSettings::OnInitDialog()
{
    anchor({
        {AnchorTopWide, {IDC_ACTION_GROUP, IDC_ASK_AT_END, IDC_ASK_AT_ONCE, IDC_DO_NOT_ASK, IDC_TREAT, IDC_TRY_DELETE}},
        {AnchorTopWide, {IDC_SCAN_SCOPE_GROUP}},
        {AnchorTopRight, {IDC_ACTION_LOCK, IDC_CONFIGURE}},
    });
    embedLevelControl();
    wire({IDC_TREAT, IDC_TRY_DELETE});
    hideInTask({IDC_ACTION_LOCK});
}

void PageScanVirusSettings::exchange(const SettingsExchange& settings)
{
    settings.choice({{IDC_ASK_AT_END, AskAtTheEnd}, {IDC_ASK_AT_ONCE, AskAtOnce}, {IDC_DO_NOT_ASK, DoNotAsk}},
                    L"ScanAction");
    settings.check(IDC_TREAT, L"TryDisinfect");
    settings.check(IDC_TRY_DELETE, L"TryDelete");
}

void PageScanVirusSettings::loadDataToUI(ParamsManager& manager)
{
    const ParamsPtr section = manager.loadParams(Section);
    const ParamsPtr settings = section->getChild(L"settings");
    exchange(loading(settings));
    data_ = ScanVirusSettingsData::load(settings);
    loadLevel(section);

    scope_ = LoadScanObjects(settings);
    if (manager.startsFromDefaults()) {
        const ScanObjects defaults = DefaultScanScope();
        scope_.insert(scope_.begin(), defaults.begin(), defaults.end());
    }
    updateControls();
    updateDeleteLabel();
}

void PageScanVirusSettings::saveDataFromUI(ParamsManager& manager)
{
    const ParamsPtr section = manager.loadParams(Section);
    const ParamsPtr settings = section->getChild(L"settings");
    exchange(saving(settings));
    saveLevel(section);
    data_.save(settings);
    SaveScanObjects(settings, scope_);
    manager.saveParams(Section);
}

ScanObjects PageScanVirusSettings::DefaultScanScope()
{
    // An earlier page of this configurator may have saved them already, and they cannot be deleted.
    ScanObjects areas;
    for (const auto& [key, type] : DefaultAreas) {
        if (std::ranges::count(scope_, type, &ScanObject::ObjectType) == 0)
            areas.push_back(
                {.path = LocalizeWithFallback(L"av", key), .System = true, .ObjectType = type, .Enabled = true});
    }
    return areas;
}

void PageScanVirusSettings::updateControls() const
{
    EnableControls({IDC_TREAT, IDC_TRY_DELETE}, IsChecked(IDC_DO_NOT_ASK));
}

void PageScanVirusSettings::updateDeleteLabel()
{
    Control(IDC_TRY_DELETE)
        .SetText(localize(IsChecked(IDC_TREAT) ? L"remove_if_treatment_impossible" : L"delete_file"));
}

void PageScanVirusSettings::OnActionChanged() const
{
    updateControls();
    reportModified();
}

void PageScanVirusSettings::OnScanScope()
{
    PageProtAreaSettings list(L"vs", scope_);
    if (runSheet(L"$scan_virus_protection_area$", {&list}))
        takeEdited(scope_, list.getScanObjects());
}

void PageScanVirusSettings::OnLevelSettings()
{
    PageScanVirusCommonSettings common(data_.common);
    PageScanVirusAdditionalSettings additional(data_.additional);
    if (runSheet(L"$scan_virus_settings$", {&common, &additional}))
        takeCustomized(data_, {common.getData(), additional.getData()});
}
