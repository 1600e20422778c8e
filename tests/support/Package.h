// A session over an installation package, whose INI text lies in the console's storage.
#pragma once

#include "platform/console/PackageStorage.h"
#include "tests/support/Session.h"

namespace rig {

struct Package : Session {
    /// An empty text stands for no value.
    explicit Package(const std::string& ini) : Session({}, QZPlugin::PackageConfigurator)
    {
        services.offer(TVX_INTERFACE_PACKAGE_SETTINGS, storage.get());
        if (!ini.empty())
            text() = ini;
    }

    std::string& text() const { return storage->values[console::PackageStorage::IniName]; }

    InterfaceRef<console::PackageStorage> storage{new console::PackageStorage};
};

} // namespace rig
