/*
 * Decides which settings pages a configurator offers. Constant tables pair a page's factory with
 * its text keys and help topic, and AddPage turns a row into a page description, in table order.
 * The constructor only makes the settings manager; the pages come into being when SetInterfaces
 * hands the provider to that manager and calls BuildPages, so the list is empty until then. All
 * pages of one provider share the one manager.
 */
#include "plugin/PagesProvider.h"

#include "common/Trace.h"
#include "localization/HelpMap.h"
#include "localization/LocalizationHelper.h"
#include "pages/protection/PageFileAVSettings.h"
#include "pages/protection/PageProtectionSettings.h"
#include "pages/protection/PageScanVirusSettings.h"
#include "pages/service/PageFileVaultSettings.h"
#include "pages/service/PageIDSSettings.h"
#include "pages/service/PageInstallerSettings.h"
#include "pages/service/PageNetworkSettings.h"
#include "pages/service/PageQFXSettings.h"
#include "pages/service/PageReportSettings.h"
#include "pages/service/PageRollbackSettings.h"
#include "pages/service/PageUpdateSettings.h"
#include "pages/service/PageUserInteractionSettings.h"
#include "pages/service/PageWebAVSettings.h"

using plugin::file_vault::PageFileVaultSettings;

namespace {

using PageList = std::vector<std::shared_ptr<IPageInfo>>;

// The keys are looked up in `scope`. Rows that leave it out use CommonScope; only the file vault's
// row names another.
struct PageRow {
    std::shared_ptr<IPageInfo> (*make)(PageDescription, const ParamsManagerPtr&);
    const wchar_t* titleKey;
    const wchar_t* subtitleKey;
    const wchar_t* helpTopic;
    const wchar_t* scope = CommonScope;
};

// clang-format off
constexpr PageRow PolicyPages[] = {
    {MakePageInfo<PageProtectionSettings>,      L"$protection$",       L"$protection_settings$",       L"protection_settings"},
    {MakePageInfo<PageFileAVSettings>,          L"$file_antivirus$",   L"$file_av_settings$",          L"file_av_settings"},
    {MakePageInfo<PageWebAVSettings>,           L"$web_antivirus$",    L"$web_av_settings$",           L"web_av_settings"},
    {MakePageInfo<PageIDSSettings>,             L"$ids$",              L"$ids_settings$",              L"ids_settings"},
    {MakePageInfo<PageFileVaultSettings>,       L"$file_vault$",       L"$file_vault_setting$",        L"file_vault_settings", L"fv"},
    {MakePageInfo<PageUpdateSettings>,          L"$updater$",          L"$updater_settings$",          L"updater_settings"},
    {MakePageInfo<PageQFXSettings>,             L"$qfx$",              L"$qfx_settings$",              L"qfx_settings"},
    {MakePageInfo<PageUserInteractionSettings>, L"$user_interaction$", L"$user_interaction_settings$", L"user_interaction_settings"},
    {MakePageInfo<PageNetworkSettings>,         L"$network$",          L"$network_settings$",          L"network_settings"},
    {MakePageInfo<PageReportSettings>,          L"$report$",           L"$report_settings$",           L"report_settings"},
};

// The first member is the task id that AddTaskPages looks for. Some pages also stand in
// PolicyPages but have another help topic here: the file antivirus page opens
// file_av_local_settings for a task and file_av_settings for a policy.
constexpr std::pair<const wchar_t*, PageRow> TaskPages[] = {
    {L"oas",      {MakePageInfo<PageFileAVSettings>,    L"$file_antivirus$", L"$file_av_settings$",       L"file_av_local_settings"}},
    {L"wm",       {MakePageInfo<PageWebAVSettings>,     L"$web_antivirus$",  L"$web_av_settings$",        L"web_av_local_settings"}},
    {L"ods",      {MakePageInfo<PageScanVirusSettings>, L"$virus_scaning$",  L"$virus_scaning_settings$", L"virus_scaning_settings"}},
    {L"ids",      {MakePageInfo<PageIDSSettings>,       L"$ids$",            L"$ids_settings$",           L"ids_local_settings"}},
    {L"updater",  {MakePageInfo<PageUpdateSettings>,    L"$updater$",        L"$updater_settings$",       L"updater_wizard"}},
    {L"rollback", {MakePageInfo<PageRollbackSettings>,  L"$rollback$",       L"$rollback_settings$",      L"updater_wizard"}},
};
// clang-format on

constexpr PageRow InstallerPage = {MakePageInfo<PageInstallerSettings>, L"$installer$", L"$installer_settings$",
                                   L"installer_settings"};

// The constructor calls this while it initialises its members, so an unknown type throws there and
// no provider with such a type ever exists. That is why BuildPages has no error branch.
ParamsIOKind MapConfiguratorType(int type)
{
    switch (type) {
    case QZPlugin::PolicyConfigurator:
        return ParamsIOKind::GroupPolicy;
    case QZPlugin::LocalSettingsConfigurator:
        return ParamsIOKind::LocalPolicy;
    case QZPlugin::TaskConfigurator:
        return ParamsIOKind::Task;
    case QZPlugin::PackageConfigurator:
        return ParamsIOKind::InstallationPackage;
    case QZPlugin::ProfileConfigurator:
        return ParamsIOKind::GroupProfile;
    default:
        throw std::runtime_error("Unsupported configurator type");
    }
}

std::wstring LocalizeCached(const std::wstring& scope, const std::wstring& key)
{
    // One helper, made on the first call, serves the texts of all pages.
    static LocalizationHelper helper;
    return helper.LocalizeWithFallback(scope, key);
}

/// A page without a help topic is still worth showing.
int FindHelpId(const wchar_t* topic)
{
    try {
        return HelpMap::instance().GetHelpId(topic);
    } catch (const std::out_of_range&) {
        // Only a missing topic is absorbed, with 0 as the page's help id. Any other exception
        // passes through and stops the building of the list.
        return 0;
    }
}

void AddPage(PageList& pages, const PageRow& row, const ParamsManagerPtr& manager)
{
    // For the policy row of L"$ids$", the title and subtitle are the texts of $ids$ and
    // $ids_settings$ in CommonScope, and the help id is that of ids_settings. The help file is the
    // same for every row.
    PageDescription description;
    description.helpId = FindHelpId(row.helpTopic);
    description.subtitle = LocalizeCached(row.scope, row.subtitleKey);
    description.title = LocalizeCached(row.scope, row.titleKey);
    description.helpFile = HelpMap::instance().GetHelpFile();
    pages.push_back(row.make(std::move(description), manager));
}

void AddPolicyPages(PageList& pages, const ParamsManagerPtr& manager)
{
    // Runs before the first page is made. Profiles come through here too, whereas task and package
    // configurators leave the manager's defaults alone.
    manager->withdrawDefaults();
    for (const PageRow& row : PolicyPages)
        AddPage(pages, row, manager);
}

void AddProfilePages(PageList& pages, const ParamsManagerPtr& manager)
{
    // The pages are those of a policy; the difference lies in the manager, which was made with
    // GroupProfile instead of GroupPolicy.
    AddPolicyPages(pages, manager);
}

void AddTaskPages(PageList& pages, const ParamsManagerPtr& manager, const std::wstring& taskId)
{
    // Compares the contents, since taskId is a std::wstring. The ids in the table differ, so at
    // most one page is added: L"ods" gives the virus scan page alone. An unknown id is no error
    // and leaves the list empty.
    for (const auto& [id, row] : TaskPages) {
        if (taskId == id)
            AddPage(pages, row, manager);
    }
}

void AddInstallerPages(PageList& pages, const ParamsManagerPtr& manager)
{
    AddPage(pages, InstallerPage, manager);
}

} // namespace

// The task id goes to the manager for every type, but it selects pages only for a task
// configurator. SetInterfaces has to follow before there are pages to get.
PagesProvider::PagesProvider(int type, const std::wstring& taskId)
    : type_(type), taskId_(taskId), manager_(std::make_shared<ParamsManager>(MapConfiguratorType(type), taskId))
{
}

void PagesProvider::SetInterfaces(PluginInterfaces* provider)
{
    Trace(TraceProgress, L"Setting intefaces for PagesProvider with taskId = '%ls' has been started", taskId_);
    // The manager gets its provider before BuildPages, which already calls the manager and hands
    // it to the pages.
    manager_->setInterfaces(provider);
    BuildPages();
    Trace(TraceProgress, L"Setting intefaces for PagesProvider with taskId = '%ls' has been finished successfully",
          taskId_);
}

std::shared_ptr<IPageInfo> PagesProvider::GetPage(std::size_t index) const
{
    // operator[] does not check the index. With the ten policy pages, 0 to 9 are valid and 10
    // throws. The returned pointer keeps its page description alive even when SetInterfaces later
    // replaces the list.
    if (index >= pages_.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return pages_[index];
}

void PagesProvider::BuildPages()
{
    // Collected in a local list, so an exception halfway leaves the earlier pages in place, and a
    // repeated call replaces them instead of adding duplicates.
    PageList pages;
    // LocalSettingsConfigurator is a valid type but matches no branch, so its list stays empty
    // while its manager can still be used.
    if (type_ == QZPlugin::PolicyConfigurator)
        AddPolicyPages(pages, manager_);
    else if (type_ == QZPlugin::ProfileConfigurator)
        AddProfilePages(pages, manager_);
    else if (type_ == QZPlugin::TaskConfigurator)
        AddTaskPages(pages, manager_, taskId_);
    else if (type_ == QZPlugin::PackageConfigurator)
        AddInstallerPages(pages, manager_);
    pages_ = std::move(pages);
}
