// The storage of the policy or profile being edited, with every section kept as it was last read or written.
#pragma once

#include "platform/sdk/ConsoleInterfaces.h"

#include <map>
#include <string>

class SettingsStorageHelper {
public:
    explicit SettingsStorageHelper(PluginInterfaces& provider);

    InterfaceRef<QZPAR::Params> readSection(const std::wstring& section);
    void writeSection(const std::wstring& section, QZPAR::Params& content);

    /// For calls that bypass the cache.
    SettingsStorage& storage() const { return *storage_; }

private:
    std::map<std::wstring, InterfaceRef<QZPAR::Params>> cache_;
    InterfaceRef<SettingsStorage> storage_;
};
