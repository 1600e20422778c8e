/*
 * Fills the section list from the console's storage or from an XML file of defaults, hands out
 * handles on its trees, and writes sections back by name. All task sections live inside one
 * storage section, while a storage section has one of its own. loadParams returns a handle on a
 * tree that sections_ keeps, so edits made through it are what the next saveParams stores.
 * initWithDefault lists and saves one section at a time, since saveParams writes only what is
 * already listed.
 */
#include "settings/GroupParamsIO.h"

#include "common/DataFiles.h"
#include "settings/ParamsConversion.h"
#include "settings/StorageLayout.h"

namespace {

constexpr ReportPlace CreateSectionPlace{"GroupPolicyParams", 114};
constexpr ReportPlace CreateNetworkListsPlace{"GroupPolicyParams", 124};

} // namespace

void GroupParamsIO::init()
{
    Trace(TraceProgress, L"Initialization of GroupPolicyParams has been started");
    ParamsIO::init();
    Trace(TraceProgress, L"Initialization of GroupPolicyParams has been finished successfully");
}

void GroupParamsIO::initWithDefault()
{
    Trace(TraceProgress, L"Initialization with default of GroupPolicyParams has been started");
    SettingsStorage& storage = ensureStorageHelper().storage();
    Tree file = ReadXmlDataFile(defaultsFile_);

    Tree& taskSections = file.get_child(TasksPolicySection);
    // Comes before the tasks, because saveTaskSection reads this section back in order to add a
    // task to it.
    CreateStorageSection(storage, TasksPolicySection);
    for (auto& [key, tree] : taskSections)
        addDefaultSection(key, ParamsSection::TaskSection, tree);

    for (auto& [key, tree] : file.get_child(L"profiles")) {
        CreateStorageLevels(storage, ToStorageSectionName(key), CreateSectionPlace);
        addDefaultSection(key, ParamsSection::StorageSection, tree);
    }

    writeNetworkLists();
    Trace(TraceProgress, L"Initialization with default of GroupPolicyParams has been finished successfully");
}

void GroupParamsIO::saveParams(const std::wstring& section)
{
    Trace(TraceProgress, L"Saving parameters of GroupPolicyParams for '%ls' section has been started", section);
    // A name listed under both kinds is written to both places, and one listed under neither
    // writes nothing.
    saveTaskSection(section);
    saveStorageSection(section);
    Trace(TraceProgress, L"Saving parameters of GroupPolicyParams for '%ls' section has been finished successfully",
          section);
}

ParamsPtr GroupParamsIO::loadParams(const std::wstring& section)
{
    Trace(TraceProgress, L"Loading parameters of GroupPolicyParams for '%ls' section has been started", section);
    const ParamsSection* found = FindSection(sections_, section, ParamsSection::Any);
    if (!found)
        ThrowSectionNotFound(section);
    // The true makes a missing mandatory flag an error when it is asked for, instead of reading as
    // unlocked.
    auto params = std::make_shared<Params>(found->node(), true);
    Trace(TraceProgress, L"Loading parameters of GroupPolicyParams for '%ls' section has been finished successfully",
          section);
    return params;
}

void GroupParamsIO::addDefaultSection(const std::wstring& key, ParamsSection::Kind kind, Tree& tree)
{
    const std::wstring name = FromStorageSectionName(key);
    // The section takes over the contents of the XML node. ParamsSection::node() then looks for a
    // child called name in them, so the defaults must hold the settings one level below the key.
    sections_.push_back(ParamsSection::take(name, kind, tree));
    saveParams(name);
}

void GroupParamsIO::writeNetworkLists()
{
    const std::wstring section = L".NETWORKLISTS";
    SettingsStorageHelper& helper = ensureStorageHelper();
    CreateStorageLevels(helper.storage(), section, CreateNetworkListsPlace);
    const auto lists = QZPAR::MakeParams();
    for (const wchar_t* flag : {L"TIF_LIST_FLAG", L"Q_LIST_FLAG", L"B_LIST_FLAG"})
        AddListFlag(*lists, flag);
    helper.writeSection(section, *lists);
}

void GroupParamsIO::saveTaskSection(const std::wstring& name)
{
    const ParamsSection* section = FindSection(sections_, name, ParamsSection::TaskSection);
    if (!section)
        return;
    const auto entry = TreeToValue(section->node(), PolicyMode);
    SettingsStorageHelper& helper = ensureStorageHelper();
    // The whole shared section is read, one task in it is set, and the whole is written back, so
    // that the other tasks stay as they are stored.
    const auto tasks = helper.readSection(TasksPolicySection);
    ContainerOf(*QZPAR::GetValue(*tasks, EntryValueName)).SetValue(ToStorageSectionName(name).c_str(), entry.get());
    helper.writeSection(TasksPolicySection, *tasks);
}

void GroupParamsIO::saveStorageSection(const std::wstring& name)
{
    const ParamsSection* section = FindSection(sections_, name, ParamsSection::StorageSection);
    if (!section)
        return;
    const std::wstring storageName = ToStorageSectionName(name);
    SettingsStorageHelper& helper = ensureStorageHelper();
    helper.readSection(storageName); // a section that cannot be read is not overwritten
    // In policy mode the node becomes a params value around an entry. The storage takes the
    // container inside it, which holds the flag and the settings.
    helper.writeSection(storageName, ContainerOf(*TreeToValue(section->node(), PolicyMode)));
}
