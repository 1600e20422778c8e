/*
 * Loads the plug-in's DLL, initialises it and reaches its objects through exports looked up by
 * name. The constructor runs InitPlugin and the destructor DeinitPlugin, so accessor(), query()
 * and isCompatible() work on an initialised plug-in.
 */
#include "platform/console/PluginLibrary.h"

#include "platform/console/ConsoleError.h"
#include "platform/ui/Resources.h"

namespace console {

template <class Function>
Function PluginLibrary::entry(const char* name) const
{
    if (const auto function = FindExport<Function>(library_, name))
        return function;
    throw std::runtime_error(std::string("The plug-in does not export ") + name);
}

PluginLibrary::PluginLibrary(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / L"corvane_plugin.dll";
    library_.reset(LoadLibraryW(file.c_str()));
    // The error code is read straight after the load, before building the message can change it.
    if (const DWORD error = GetLastError(); !library_)
        throw ConsoleError(file.wstring() + L": cannot be loaded (error " + std::to_wstring(error) + L")");
    // Found before InitPlugin runs, so a library without it is refused uninitialised and the
    // destructor has no lookup that could throw.
    deinitPlugin_ = entry<void (*)()>("DeinitPlugin");
    entry<void (*)()>("InitPlugin")();
}

PluginLibrary::~PluginLibrary()
{
    // Members are destroyed after this body, so the library is still loaded during the call.
    deinitPlugin_();
}

QZPlugin::IQZAccessor& PluginLibrary::accessor() const
{
    return *entry<QZPlugin::IQZAccessor* (*)()>("GetAccessor")();
}

bool PluginLibrary::isCompatible(const std::wstring& version) const
{
    return query<QZPlugin::ICompatibilityInfo>()->IsCompatible(QZPlugin::PolicySettings, accessor().GetProductId(),
                                                               version.c_str(), nullptr);
}

QZSTD::QZBase* PluginLibrary::query(const char* name) const
{
    QZSTD::QZBase* object = nullptr;
    if (!entry<bool (*)(const char*, QZSTD::QZBase**)>("QueryPluginInterface")(name, &object))
        throw std::runtime_error(std::string("The plug-in does not offer ") + name);
    return object;
}

std::filesystem::path ProgramFolder()
{
    return std::filesystem::path(GetModulePath()).parent_path();
}

} // namespace console
