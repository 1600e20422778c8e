#include "pages/protection/ScanObject.h"

#include "settings/ParamsHelpers.h"

namespace {

constexpr const wchar_t* PathKey = L"ScanObjects";

constexpr std::pair<int, const wchar_t*> AreaNames[] = {
    {0, L"MyComputer"},
    {3, L"File"},
    {MemoryObject, L"Memory"},
    {6, L"Mail"},
    {RemovableDrivesObject, L"$all_removable_drivers$"},
    {HardDrivesObject, L"$all_hard_drivers$"},
    {NetworkDrivesObject, L"$all_network_drivers$"},
    {11, L"BootSectors"},
    {14, L"SystemRestore"},
    {15, L"VulnPathes"},
    {16, L"DeepRootkit"},
    {17, L"Rootkit"},
    {18, L"Library"},
    {ThreatsObject, L"Threats"},
    {21, L"BootSectorsSlow"},
    {22, L"Sco"},
    {32, L"Folders"},
    {QuarantineObject, L"$quarantined_objects$"},
};

ScanObject LoadScanObject(const Params& element)
{
    ScanObject object;
    object.Enabled = element.getValue<bool>(L"Enabled");
    object.Recursive = element.getValueOr(L"Recursive", true);
    object.System = element.getValue<bool>(L"System");
    object.ObjectType = element.getValue<int>(L"ObjectType");
    object.path = element.getValueOr(PathKey, std::wstring());
    return object;
}

} // namespace

ScanObjects LoadScanObjects(const ParamsPtr& settings)
{
    ScanObjects objects;
    IgnoringTreeErrors([&] {
        for (const ParamsPtr& element : ElementsOf(settings->getChild(ScanObjectsKey)))
            IgnoringTreeErrors([&] { objects.push_back(LoadScanObject(*element)); });
    });
    return objects;
}

void SaveScanObjects(const ParamsPtr& settings, const ScanObjects& objects)
{
    const ParamsPtr array = ResetArray(settings, ScanObjectsKey);
    for (const ScanObject& object : objects) {
        const ParamsPtr element = array->appendItem(ValueType::PARAMS_T);
        element->setValue(L"Enabled", object.Enabled);
        element->setValue(L"Recursive", object.Recursive);
        element->setValue(L"System", object.System);
        element->setValue(L"ObjectType", object.ObjectType);
        element->setValue(PathKey, object.path);
    }
}

const wchar_t* ObjectTypeName(int type)
{
    const auto* found = std::ranges::find(AreaNames, type, &std::pair<int, const wchar_t*>::first);
    return found == std::end(AreaNames) ? nullptr : found->second;
}
