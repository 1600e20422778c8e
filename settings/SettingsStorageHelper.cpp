#include "settings/SettingsStorageHelper.h"

#include "settings/StorageLayout.h"

#include <stdexcept>

SettingsStorageHelper::SettingsStorageHelper(PluginInterfaces& provider)
{
    if (provider.GetInterface(TVX_INTERFACE_POLICY_SETTINGS, storage_) && storage_)
        return;
    Trace(TraceError,
          L"[SettingsStorageHelper::SettingsStorageHelper]Can not load TVX_INTERFACE_POLICY_SETTINGS interface");
    throw std::runtime_error("Can not load TVX_INTERFACE_POLICY_SETTINGS interface");
}

InterfaceRef<QZPAR::Params> SettingsStorageHelper::readSection(const std::wstring& section)
{
    auto cached = cache_.find(section);
    if (cached == cache_.end())
        cached = cache_.emplace(section, ReadStorageSection(*storage_, section)).first;
    return cached->second;
}

void SettingsStorageHelper::writeSection(const std::wstring& section, QZPAR::Params& content)
{
    cache_[section] = InterfaceRef<QZPAR::Params>::share(&content);
    storage_->Write(ProductId, ProductVersion, section.c_str(), &content);
}
