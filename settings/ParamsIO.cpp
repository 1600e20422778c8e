/*
 * Loads the console's settings into sections_, one tree for each section, with the settings under
 * a child that bears the section's name. init creates the storage helper, then reads the tasks
 * inside the shared policy section, then the separate storage sections. Handles point into the
 * trees, which are held by shared pointers and so stay in place when the list grows.
 * getExtraDefaults stands apart: it reads presets from the defaults file and keeps only the last
 * set it found.
 */
#include "settings/ParamsIO.h"

#include "common/DataFiles.h"
#include "platform/sdk/WstrArrayHolder.h"
#include "settings/Error.h"
#include "settings/ParamsConversion.h"
#include "settings/StorageLayout.h"

ParamsSection ParamsSection::take(const std::wstring& name, Kind kind, Tree& source)
{
    ParamsSection section{name, kind, std::make_shared<Tree>()};
    section.tree->swap(source);
    return section;
}

Tree& ParamsSection::node() const
{
    // The name is a key, which may hold a dot.
    if (Tree* node = FindChild(*tree, name))
        return *node;
    throw boost::property_tree::ptree_bad_path("No such node", Tree::path_type(name));
}

const ParamsSection* FindSection(const std::vector<ParamsSection>& sections, const std::wstring& name,
                                 ParamsSection::Kind kind)
{
    // The first match wins. The pointer leads into the vector, so it must not be kept while
    // sections are added.
    for (const ParamsSection& section : sections) {
        if (section.name == name && (kind == ParamsSection::Any || section.kind == kind))
            return &section;
    }
    return nullptr;
}

void ThrowSectionNotFound(const std::wstring& section)
{
    throw Error(L"Can not find section \"" + ToStorageSectionName(section) + L'"'); // as the console names it
}

void ParamsIO::init()
{
    // Both loaders use storage_ directly, so it must exist before they run.
    ensureStorageHelper();
    loadTasksPolicy();
    loadStorageSections(PolicySectionNames);
}

ParamsPtr ParamsIO::getExtraDefaults(const std::wstring& section)
{
    for (auto& [key, presets] : ReadXmlDataPart(PluginDefaultsFile, L"extra_defs")) {
        if (key == section) {
            // Replaces the presets of an earlier call, so a handle from that call must no longer
            // be used.
            extraDefaults_ = std::make_unique<ParamsSection>(ParamsSection::take(key, ParamsSection::Presets, presets));
            return std::make_shared<Params>(extraDefaults_->node());
        }
    }
    ThrowSectionNotFound(section);
}

SettingsStorageHelper& ParamsIO::ensureStorageHelper()
{
    if (!storage_)
        storage_ = std::make_unique<SettingsStorageHelper>(provider_);
    return *storage_;
}

std::shared_ptr<Tree> ParamsIO::readTaskSection(const QZPAR::Params& container, const wchar_t* name)
{
    const auto value = QZPAR::GetValue(container, name);
    // The result is not needed: the call is there to refuse a task whose settings are missing or
    // of the wrong shape. A value of another kind is left for ParamsToTree to refuse.
    if (value->GetType() == QZPAR::Value::PARAMS_T)
        SectionSettings(ContainerOf(*value), name);
    // The child gets the converted name, which is the one that ParamsSection::node() looks for.
    return ParamsToTree(value.get(), FromStorageSectionName(name), PolicyMode);
}

void ParamsIO::loadTasksPolicy()
{
    // Only the sections inside are read: a save writes this one back as it is stored, with whatever lies beside them.
    const auto section = storage_->readSection(TasksPolicySection);
    const QZPAR::Params& container = SectionSettings(*section, TasksPolicySection);
    for (const wchar_t* name : WstrArrayHolder(container))
        sections_.push_back(
            {FromStorageSectionName(name), ParamsSection::TaskSection, readTaskSection(container, name)});
}

void ParamsIO::loadStorageSections(const std::vector<std::wstring>& names)
{
    for (const std::wstring& name : names) {
        auto tree = SectionToTree(*storage_->readSection(name), name);
        // The section is written back unlocked, whatever its stored padlock and locks said, and its attributes follow
        // its settings.
        Tree& node = *FindChild(*tree, name);
        node.erase(AttributesKey);
        node.put(MandatoryAttribute, false);
        node.put<int>(TypeAttribute, ValueType::PARAMS_T);
        sections_.push_back({FromStorageSectionName(name), ParamsSection::StorageSection, tree});
    }
}
