// Holds the sections of one settings container in memory, hands out Params over them and writes them back.
#pragma once

#include "settings/Params.h"
#include "settings/SettingsStorageHelper.h"

#include <vector>

enum class ParamsIOKind : int { LocalPolicy = 0, GroupPolicy = 1, Task = 2, InstallationPackage = 3, GroupProfile = 4 };

/// Holds the defaults of policies and of tasks, and the presets of the security levels.
inline constexpr const wchar_t* PluginDefaultsFile = L"plugin.xml";

struct ParamsSection {
    enum Kind : int { TaskSection = 0, StorageSection = 1, Presets = 2, Any = 3 };

    /// Takes the content of `source`, whose one child is named like the section.
    static ParamsSection take(const std::wstring& name, Kind kind, Tree& source);

    Tree& node() const;

    std::wstring name;
    Kind kind;
    std::shared_ptr<Tree> tree;
};

/// The first section of that name and kind; null when there is none.
const ParamsSection* FindSection(const std::vector<ParamsSection>& sections, const std::wstring& name,
                                 ParamsSection::Kind kind);

[[noreturn]] void ThrowSectionNotFound(const std::wstring& section);

class ParamsIO {
public:
    explicit ParamsIO(PluginInterfaces& provider) : provider_(provider) {}
    virtual ~ParamsIO() = default;

    // One of these two is called, once.
    virtual void init();
    virtual void initWithDefault() {}

    virtual void saveParams(const std::wstring& section) = 0;
    virtual ParamsPtr loadParams(const std::wstring& section) = 0;

    /// A fresh copy of a component's presets, which is valid until the next call.
    ParamsPtr getExtraDefaults(const std::wstring& section);

protected:
    SettingsStorageHelper& ensureStorageHelper();

    PluginInterfaces& provider_;
    std::vector<ParamsSection> sections_;

private:
    static std::shared_ptr<Tree> readTaskSection(const QZPAR::Params& container, const wchar_t* name);
    void loadTasksPolicy();
    void loadStorageSections(const std::vector<std::wstring>& names);

    std::unique_ptr<ParamsSection> extraDefaults_;
    std::unique_ptr<SettingsStorageHelper> storage_;
};
