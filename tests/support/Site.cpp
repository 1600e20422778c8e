/*
 * Sets up the storages that a plug-in works on and reads them back as JSON. The content decides
 * the form: a task becomes a single container, anything else a versioned policy storage that
 * counts its calls and can be told to fail. The fill methods hand the Site's services to one of
 * the plug-in's defaults providers, which writes into that storage. stored then returns the result
 * in the form that the constructor accepts, so one Site's outcome can be another's start.
 */
#include "tests/support/Site.h"

namespace rig {
namespace {

constexpr const char* Version = "10.2.0.0";

template <class Provider>
void Fill(const console::PluginLibrary& plugin, PluginInterfaces& services, int kind)
{
    const auto provider = plugin.query<Provider>();
    provider->SetInterfaces(&services);
    provider->FillPolicyDefaults(kind);
}

} // namespace

void WatchedStorage::failAt(int call, bool andLater)
{
    // Counting starts again here, so 1 means the next call, whatever went before.
    calls_ = 0;
    failingCall_ = call;
    laterFail_ = andLater;
}

void WatchedStorage::count()
{
    ++calls_;
    // With failAt(2) the first call passes and the second throws. The third passes again, unless
    // later calls are to fail as well.
    if (hasFailed() && (laterFail_ || calls_ == failingCall_))
        QZERR_throwError(L"test", QZERR::Unavailable, __FILE__, __LINE__, Wide(Fault).c_str());
}

void WatchedStorage::Read(const wchar_t* product, const wchar_t* version, const wchar_t* section,
                          QZPAR::Params** content)
{
    count();
    MemoryStorage::Read(product, version, section, content);
}

void WatchedStorage::Write(const wchar_t* product, const wchar_t* version, const wchar_t* section,
                           QZPAR::Params* content)
{
    // Counted before the write, so a call that is made to fail leaves the storage unchanged and is
    // not listed in written.
    count();
    MemoryStorage::Write(product, version, section, content);
    written.push_back(Narrow(section));
}

void WatchedStorage::Create(const wchar_t* product, const wchar_t* version, const wchar_t* section)
{
    count();
    MemoryStorage::Create(product, version, section);
}

void WatchedStorage::GetVersions(const wchar_t* product, const wchar_t* version, QZSTD::QVWSTRARR& versions)
{
    count();
    MemoryStorage::GetVersions(product, version, versions);
}

Site::Site(const Stored& content) : taskId(content.taskId)
{
    if (content.isTask()) {
        task = console::ParamsFromJson(content.json);
        services.offer(TVX_INTERFACE_TASK_PARAMS, task.get());
    } else {
        // Without content no version is loaded, so the plug-in meets a storage that is still
        // empty.
        if (!content.json.empty())
            policy->load({{Version, content.json}});
        services.offer(TVX_INTERFACE_POLICY_SETTINGS, policy.get());
        // States that there is no template. offerTemplate replaces this with a real source.
        services.offer(TVX_INTERFACE_TEMPLATE_POLICY_SETTINGS, nullptr);
    }
}

void Site::offerTemplate(const Stored& content)
{
    // The template has a version other than that of the policy, as one from an earlier policy
    // would.
    source->load({{"10.1.0.0", content.json}});
    services.offer(TVX_INTERFACE_TEMPLATE_POLICY_SETTINGS, source.get());
}

void Site::fillPolicy(const console::PluginLibrary& plugin)
{
    Fill<QZPlugin::IDefaultsProvider>(plugin, services, QZPlugin::PolicySettings);
}

void Site::fillProfile(const console::PluginLibrary& plugin)
{
    Fill<QZPlugin::IDefaultsProvider2>(plugin, services, QZPlugin::ProfileSettings);
}

Stored Site::stored() const
{
    // A storage without this version gives an empty object and not an error.
    return task ? Stored(ToJson(*task), taskId) : Stored(ToJson(*policy->contents()).value(Version, Json::object()));
}

Stored DefaultPolicy()
{
    // Filled once, on first use, and then copied for each caller, so a test may change its copy
    // freely. DefaultProfile runs the plug-in again at each call.
    static const Stored defaults = [] {
        Site site;
        site.fillPolicy();
        return site.stored();
    }();
    return defaults;
}

Stored DefaultProfile()
{
    Site site;
    site.fillProfile();
    return site.stored();
}

} // namespace rig
