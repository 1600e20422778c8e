// The loaded plug-in. Every object that it handed out must be released before it is.
#pragma once

#include "platform/sdk/Plugin.h"
#include "platform/ui/Handle.h"

#include <filesystem>

namespace console {

class PluginLibrary {
public:
    /// Loads and initialises the plug-in that lies in `folder`.
    explicit PluginLibrary(const std::filesystem::path& folder);
    ~PluginLibrary();

    QZPlugin::IQZAccessor& accessor() const;

    /// An interface that the plug-in does not offer is an error.
    template <class Interface>
    InterfaceRef<Interface> query() const
    {
        return InterfaceRef(static_cast<Interface*>(query(Interface::name)));
    }

    bool isCompatible(const std::wstring& version) const;

private:
    template <class Function>
    Function entry(const char* name) const;
    QZSTD::QZBase* query(const char* name) const;

    ModuleHandle library_;
    void (*deinitPlugin_)() = nullptr;
};

/// The folder of the running program.
std::filesystem::path ProgramFolder();

} // namespace console
