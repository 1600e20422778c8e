// The settings of a group policy or of a profile. The two differ only in their defaults.
#pragma once

#include "settings/ParamsIO.h"

class GroupParamsIO : public ParamsIO {
public:
    GroupParamsIO(PluginInterfaces& provider, const std::wstring& defaultsFile)
        : ParamsIO(provider), defaultsFile_(defaultsFile)
    {
    }

    void init() override;
    /// Writes the defaults into the console's storage as it reads them.
    void initWithDefault() override;
    void saveParams(const std::wstring& section) override;
    ParamsPtr loadParams(const std::wstring& section) override;

private:
    void addDefaultSection(const std::wstring& key, ParamsSection::Kind kind, Tree& tree);
    void writeNetworkLists();
    void saveTaskSection(const std::wstring& name);
    void saveStorageSection(const std::wstring& name);

    std::wstring defaultsFile_;
};

class GroupPolicyParamsIO final : public GroupParamsIO {
public:
    explicit GroupPolicyParamsIO(PluginInterfaces& provider) : GroupParamsIO(provider, PluginDefaultsFile) {}
};

class GroupProfileParamsIO final : public GroupParamsIO {
public:
    explicit GroupProfileParamsIO(PluginInterfaces& provider) : GroupParamsIO(provider, L"profile.xml") {}
};
