#include "pages/service/PageIDSSettings.h"

#include "pages/service/PageIDSExclusions.h"
#include "platform/ui/Controls.h"
#include "resources/dialogs/AttackBlocker.h"
#include "settings/ParamsHelpers.h"

namespace {

constexpr const wchar_t* Section = L"ids";
constexpr const wchar_t* TimeoutKey = L"BanTimeout";
constexpr const wchar_t* ExclusionsKey = L"ExcludeIPs";
constexpr const wchar_t* BanKeys[] = {L"EnableBan", TimeoutKey, ExclusionsKey};

constexpr int FewestMinutes = 1;
constexpr int MostMinutes = 24 * 60;

} // namespace

PageIDSSettings::PageIDSSettings(ParamsManagerPtr manager) : SettingsPage(IDD_IDS, L"ids", manager)
{
    OnClicked({IDC_IDS_ENABLE, IDC_BAN}, [this] { updateControls(); });
    OnClicked({IDC_EXCLUSIONS}, [this] { OnExclusions(); });
    OnCommand(IDC_BAN_MINUTES, EN_CHANGE, [this] { reportModified(); });
}

void PageIDSSettings::OnInitDialog()
{
    anchor({
        {AnchorTopLeft, {IDC_IDS_LOCK}},
        {AnchorTopWide, {IDC_IDS_ENABLE, IDC_BAN_GROUP, IDC_BAN}},
        {AnchorTopRight, {IDC_BAN_MINUTES, IDC_BAN_MINUTES_SPIN, IDC_BAN_MINUTES_UNIT, IDC_EXCLUSIONS, IDC_BAN_LOCK}},
    });
    wire(IDC_IDS_LOCK, enableLock_);
    wire(IDC_BAN_LOCK, banLock_);
    wire({IDC_IDS_ENABLE, IDC_BAN});
    Control<CSpinButtonCtrl>(IDC_BAN_MINUTES_SPIN).SetRange(FewestMinutes, MostMinutes);
}

void PageIDSSettings::exchange(const SettingsExchange& section)
{
    section.check(IDC_IDS_ENABLE, L"enabled", enableLock_);
    section.check(IDC_BAN, L"settings.EnableBan");
}

void PageIDSSettings::loadDataToUI(ParamsManager& manager)
{
    const ParamsPtr section = manager.loadParams(Section);
    const ParamsPtr settings = section->getChild(L"settings");
    exchange(loading(section));
    Control<CSpinButtonCtrl>(IDC_BAN_MINUTES_SPIN).SetPos(settings->getValue<int>(TimeoutKey));
    loadExclusions(settings);
    banLock_.SetLocked(std::ranges::any_of(BanKeys, [&](const wchar_t* key) { return settings->isMandatory(key); }));
    updateControls();
    hideInTask({IDC_IDS_LOCK, IDC_BAN_LOCK});
}

void PageIDSSettings::saveDataFromUI(ParamsManager& manager)
{
    const ParamsPtr section = manager.loadParams(Section);
    const ParamsPtr settings = section->getChild(L"settings");
    exchange(saving(section));
    settings->setValue(TimeoutKey, Control<CSpinButtonCtrl>(IDC_BAN_MINUTES_SPIN).GetPos());
    saveExclusions(settings);
    SetMandatoryForKeys(settings, BanKeys, banLock_.IsLocked());
    manager.saveParams(Section);
}

void PageIDSSettings::loadExclusions(const ParamsPtr& settings)
{
    exclusions_.clear();
    for (const ParamsPtr& element : ElementsOf(settings->getChild(ExclusionsKey)))
        exclusions_.push_back(IDSExclusion::load(element));
}

void PageIDSSettings::saveExclusions(const ParamsPtr& settings) const
{
    const ParamsPtr array = ResetArray(settings, ExclusionsKey);
    for (const IDSExclusion& entry : exclusions_)
        entry.save(array->appendItem(ValueType::PARAMS_T));
}

void PageIDSSettings::updateControls() const
{
    const bool on = IsChecked(IDC_IDS_ENABLE);
    EnableControls({IDC_BAN_GROUP, IDC_BAN, IDC_EXCLUSIONS}, on);
    EnableControls({IDC_BAN_MINUTES, IDC_BAN_MINUTES_SPIN, IDC_BAN_MINUTES_UNIT}, on && IsChecked(IDC_BAN));
}

void PageIDSSettings::OnExclusions()
{
    PageIDSExclusions dialog(exclusions_, window_);
    if (dialog.DoModal() == IDOK)
        takeEdited(exclusions_, dialog.getExclusions());
}
