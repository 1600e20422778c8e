#include "settings/StorageLayout.h"

#include "settings/Error.h"
#include "settings/ParamsConversion.h"

using namespace QZPAR;

namespace {

const std::pair<const std::wstring&, const wchar_t*> StorageNames[] = {
    {ObjectScannerSection, L"antimalware.ObjectScannerImpl"},
    {TrustedUrlsSection, L"traffic_processing.traffic_monitor.TrustedUrls"},
    {TcpInterceptorSection, L"traffic_processing.traffic_monitor.TcpInterceptor"},
};

void CreateLevel(SettingsStorage& storage, const wchar_t* version, const wchar_t* section, ReportPlace place)
{
    try {
        storage.Create(ProductId, version, section);
    } catch (QZERR::Error* caught) {
        if (auto error = HoldSdkError(caught, place); error->GetId() != QZERR::AlreadyExists)
            RethrowSdkError(error);
    }
}

} // namespace

std::wstring ToStorageSectionName(const std::wstring& name)
{
    for (const auto& [inside, stored] : StorageNames) {
        if (name == inside)
            return stored;
    }
    return name;
}

std::wstring FromStorageSectionName(const std::wstring& name)
{
    for (const auto& [inside, stored] : StorageNames) {
        if (name == stored)
            return inside;
    }
    return name;
}

void CreateStorageLevels(SettingsStorage& storage, const std::wstring& section, ReportPlace place)
{
    CreateLevel(storage, L"", L"", place);
    CreateLevel(storage, ProductVersion, L"", {place.file, place.line + 1});
    CreateLevel(storage, ProductVersion, section.c_str(), {place.file, place.line + 2});
}

void CreateStorageSection(SettingsStorage& storage, const std::wstring& section)
{
    constexpr ReportPlace place{"helpers", 570};
    CreateStorageLevels(storage, section, place);
    const auto factory = MakeFactory();
    const auto empty = MakeValue<ParamsValue>(*factory, MakeParams().get());
    storage.Write(ProductId, ProductVersion, section.c_str(), MakeEntry(false, *empty, *factory).get());
}

InterfaceRef<QZPAR::Params> ReadStorageSection(SettingsStorage& storage, const std::wstring& section)
{
    InterfaceRef<QZPAR::Params> content;
    storage.Read(ProductId, ProductVersion, section.c_str(), content.put());
    if (!content)
        throw Error(L"The storage gave nothing for the section \"" + section + L'"');
    return content;
}

void AddListFlag(QZPAR::Params& section, const wchar_t* flag)
{
    const auto factory = MakeFactory();
    if (!section.DoesExist(EntryValueName)) {
        section.AddValue(EntryValueName, MakeValue<ParamsValue>(*factory, MakeParams().get()).get());
        section.AddValue(EntryMandatoryName, MakeValue<BoolValue>(*factory, true).get());
    }
    // Each flag is an entry of its own, locked. The console lists an entry's names in its own order, whatever order
    // they were added in.
    const auto entry = MakeParams();
    entry->AddValue(EntryValueName, MakeValue<BoolValue>(*factory, true).get());
    entry->AddValue(EntryMandatoryName, MakeValue<BoolValue>(*factory, true).get());
    ContainerOf(*GetValue(section, EntryValueName)).AddValue(flag, MakeValue<ParamsValue>(*factory, entry.get()).get());
}
