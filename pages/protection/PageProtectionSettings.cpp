#include "pages/protection/PageProtectionSettings.h"

#include "pages/protection/PageExceptionRules.h"
#include "resources/dialogs/Protection.h"
#include "settings/ParamsHelpers.h"
#include "settings/StorageLayout.h"

namespace {

constexpr const wchar_t* StartupKey = L"settings.RunAtSystemStartup";
constexpr const wchar_t* ZoneKey = L"settings.exclusionSettings";
constexpr const wchar_t* RulesKey = L"fileRules";
constexpr const wchar_t* FilterKey = L"settings.detectTypeExcludeFilter";

/// A check box and the detect types that it stands for. It is ticked unless the filter excludes the first of them.
struct DetectGroup {
    int id;
    int firstType;
    int lastType;
};

constexpr DetectGroup DetectGroups[] = {
    {IDC_DETECT_MALWARE, 1, 3}, {IDC_DETECT_ADWARE, 4, 4}, {IDC_DETECT_DIALERS, 5, 5}, {IDC_DETECT_RISKWARE, 6, 6}};

bool HasCheckBox(int type)
{
    return std::ranges::any_of(
        DetectGroups, [type](const DetectGroup& group) { return type >= group.firstType && type <= group.lastType; });
}

} // namespace

PageProtectionSettings::PageProtectionSettings(ParamsManagerPtr manager)
    : SettingsPage(IDD_PROTECTION, L"prot", manager)
{
    OnClicked({IDC_CONFIGURE}, [this] { OnTrustedZone(); });
}

void PageProtectionSettings::OnInitDialog()
{
    const ControlIds checkBoxes = {IDC_PROTECTION_ENABLE, IDC_RUN_AT_STARTUP,  IDC_DETECT_MALWARE, IDC_DETECT_ADWARE,
                                   IDC_DETECT_DIALERS,    IDC_DETECT_RISKWARE, IDC_BATTERY};
    anchor({
        {AnchorTopWide, {IDC_PROTECTION_GROUP, IDC_ZONE_GROUP, IDC_DETECT_GROUP, IDC_BATTERY_GROUP}},
        {AnchorTopWide, checkBoxes},
        {AnchorTopRight, {IDC_CONFIGURE, IDC_PROTECTION_LOCK, IDC_ZONE_LOCK, IDC_DETECT_LOCK, IDC_BATTERY_LOCK}},
    });
    wire(IDC_PROTECTION_LOCK, protectionLock_);
    wire(IDC_ZONE_LOCK, zoneLock_);
    wire(IDC_DETECT_LOCK, detectLock_);
    wire(IDC_BATTERY_LOCK, batteryLock_);
    wire(checkBoxes);
    EnableControls({IDC_DETECT_MALWARE}, false);
}

void PageProtectionSettings::exchange(const SettingsExchange& protection, const SettingsExchange& product)
{
    protection.check(IDC_PROTECTION_ENABLE, L"enabled", protectionLock_);
    product.check(IDC_RUN_AT_STARTUP, StartupKey);
    if (product.saving())
        product.lock(protectionLock_, {StartupKey});
    product.check(IDC_BATTERY, L"settings.BatterySafe", batteryLock_);
}

void PageProtectionSettings::loadDataToUI(ParamsManager& manager)
{
    const ParamsPtr product = manager.loadParams(ProductSection);
    exchange(loading(manager.loadParams(ProtectionSection)), loading(product));

    const ParamsPtr scanner = manager.loadParams(ObjectScannerSection);
    scanner->getChild(L"settings", true); // created on the way to a child, it would have no type to be stored with
    const ParamsPtr zone = scanner->getChild(ZoneKey, true);
    zoneLock_.SetLocked(zone->isOwnMandatory());
    rules_ = LoadExclusionRules(zone->getChild(RulesKey, true, ValueType::ARRAY_T));
    loadDetectFilter(scanner);
}

void PageProtectionSettings::saveDataFromUI(ParamsManager& manager)
{
    const ParamsPtr product = manager.loadParams(ProductSection);
    exchange(saving(manager.loadParams(ProtectionSection)), saving(product));

    const ParamsPtr scanner = manager.loadParams(ObjectScannerSection);
    const ParamsPtr zone = scanner->getChild(ZoneKey);
    const ParamsPtr rules = ResetArray(zone, RulesKey);
    SaveExclusionRules(rules, rules_);
    zone->setOwnMandatory(zoneLock_.IsLocked());
    rules->setOwnMandatory(zoneLock_.IsLocked());
    saveDetectFilter(scanner);

    manager.saveParams(ObjectScannerSection);
    manager.saveParams(ProtectionSection);
    manager.saveParams(ProductSection);
}

void PageProtectionSettings::loadDetectFilter(const ParamsPtr& scanner)
{
    const ParamsPtr filter = scanner->getChild(FilterKey, true, ValueType::ARRAY_T);
    detectLock_.SetLocked(filter->isOwnMandatory());
    std::vector<int> excluded;
    for (const ParamsPtr& element : ElementsOf(filter))
        excluded.push_back(element->value<int>());
    for (const DetectGroup& group : DetectGroups)
        SetChecked(group.id, std::ranges::count(excluded, group.firstType) == 0);
    std::erase_if(excluded, HasCheckBox);
    otherDetectTypes_ = excluded;
}

void PageProtectionSettings::saveDetectFilter(const ParamsPtr& scanner) const
{
    const ParamsPtr filter = ResetArray(scanner, FilterKey);
    for (const DetectGroup& group : DetectGroups) {
        for (int type = group.firstType; type <= group.lastType && !IsChecked(group.id); ++type)
            filter->appendInt(type);
    }
    for (const int type : otherDetectTypes_)
        filter->appendInt(type);
    filter->setOwnMandatory(detectLock_.IsLocked());
}

void PageProtectionSettings::OnTrustedZone()
{
    PageExceptionRules list(rules_);
    if (runSheet(L"$trusting_zone$", {&list}))
        takeEdited(rules_, list.getRules());
}
