/*
 * Turns a file, or the lack of one, into a Document that the editor can work on. Each kind has its
 * own storage, offered to the plug-in through the document's services and also captured by the
 * write function, so what the plug-in changes there is what a later save puts out. Policies and
 * profiles keep settings by version, tasks one container, packages the file's bytes as they are.
 */
#include "platform/console/Document.h"

#include "platform/console/Files.h"
#include "platform/console/MemoryStorage.h"
#include "platform/console/PackageStorage.h"

namespace fs = std::filesystem;
using namespace QZPlugin;

namespace console {
namespace {

void TraceNotice(const wchar_t* notice, const fs::path& file)
{
    constexpr int shownByDefault = 1;
    QZSTD::Trace(shownByDefault, L"console", L"%ls: %ls", file.c_str(), notice);
}

InterfaceRef<MemoryStorage> MakeStorage(const PluginLibrary& plugin)
{
    return InterfaceRef(new MemoryStorage(plugin.accessor().GetProductId()));
}

InterfaceRef<MemoryStorage> ReadStorage(const PluginLibrary& plugin, const fs::path& file)
{
    auto storage = MakeStorage(plugin);
    ReadJsonFile(file, [&](const QZPAR::Params& versions) { storage->load(versions); });
    return storage;
}

/// Empty when there is no template that the plug-in can use.
InterfaceRef<MemoryStorage> ReadTemplate(const PluginLibrary& plugin, const fs::path& file)
{
    if (file.empty())
        return {};
    auto storage = ReadStorage(plugin, file);
    // Only the first version listed is tested, and the check for an empty list must stay ahead of
    // front().
    if (const auto versions = storage->versions(); !versions.empty() && plugin.isCompatible(versions.front()))
        return storage;
    TraceNotice(L"the template's version is not compatible, so the defaults are used", file);
    return {};
}

void FillDefaults(const PluginLibrary& plugin, Document& document)
{
    const bool isProfile = document.type == ProfileConfigurator;
    const InterfaceRef<IDefaultsProvider> provider =
        isProfile ? plugin.query<IDefaultsProvider2>() : plugin.query<IDefaultsProvider>();
    // The provider works through these services, so the storages must be offered before this
    // function is called.
    provider->SetInterfaces(&document.services);
    WithContext(L"The defaults cannot be filled in",
                [&] { provider->FillPolicyDefaults(isProfile ? ProfileSettings : PolicySettings); });
}

} // namespace

Document OpenPolicy(const PluginLibrary& plugin, ConfiguratorType type, const fs::path& file,
                    const fs::path& templateFile)
{
    const bool exists = fs::exists(file);
    const auto storage = exists ? ReadStorage(plugin, file) : MakeStorage(plugin);
    Document document;
    document.file = file;
    document.kindName = type == ProfileConfigurator ? L"Policy profile" : L"Policy";
    document.type = type;
    document.services.offer(TVX_INTERFACE_POLICY_SETTINGS, storage.get());
    // The captured reference keeps the storage alive after this function returns, and contents()
    // is asked for at each write, so later edits are included.
    document.write = [storage](TextSink& sink) { WriteJson(*storage->contents(), sink); };

    if (!exists) {
        // Comes before the defaults are filled in, so that the provider can reach the template.
        // With no usable template, null is offered.
        document.services.offer(TVX_INTERFACE_TEMPLATE_POLICY_SETTINGS, ReadTemplate(plugin, templateFile).get());
        FillDefaults(plugin, document);
    } else if (!templateFile.empty()) {
        TraceNotice(L"exists, so the template is not used", file);
    }
    const std::wstring version = plugin.accessor().GetProductVersion();
    // Checked after the defaults, so a new document must have received this version from the
    // provider. A file that lists only 1.0 gives a count of 0 for product version 2.0, and is
    // refused.
    if (std::ranges::count(storage->versions(), version) == 0)
        throw ConsoleError(file.wstring() + L": holds no settings of version " + version);
    return document;
}

Document OpenTask(const std::wstring& taskId, const fs::path& file)
{
    const bool exists = fs::exists(file);
    // The parsed container belongs to a temporary inside ReadJsonFile, so a shared reference is
    // taken to carry it out.
    const auto task =
        exists ? ReadJsonFile(file, [](QZPAR::Params& task) { return InterfaceRef<QZPAR::Params>::share(&task); })
               : QZPAR::MakeParams();
    Document document;
    document.file = file;
    document.kindName = L"Task";
    document.type = TaskConfigurator;
    document.taskId = taskId;
    // The Editor's constructor acts on this by calling OnDefaultsUsed.
    document.needsDefaults = !exists;
    document.services.offer(TVX_INTERFACE_TASK_PARAMS, task.get());
    document.write = [task](TextSink& sink) { WriteJson(*task, sink); };
    return document;
}

Document OpenPackage(const fs::path& file)
{
    const InterfaceRef package(new PackageStorage);
    if (fs::exists(file))
        package->values[PackageStorage::IniName] = ReadWholeFile(file);
    Document document;
    document.file = file;
    document.kindName = L"Installation package";
    document.type = PackageConfigurator;
    document.services.offer(TVX_INTERFACE_PACKAGE_SETTINGS, package.get());
    document.write = [package](TextSink& sink) { sink.write(package->values[PackageStorage::IniName]); };
    return document;
}

} // namespace console
