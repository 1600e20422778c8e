// The local settings of one computer. They have no defaults.
#pragma once

#include "settings/ParamsIO.h"

class LocalPolicyParamsIO final : public ParamsIO {
public:
    using ParamsIO::ParamsIO;

    void init() override;
    void initWithDefault() override;
    /// Stores the section as one entry, named like it, beside the values that were read.
    void saveParams(const std::wstring& section) override;
    ParamsPtr loadParams(const std::wstring& section) override;

private:
    void loadSection(const std::wstring& name);
    Tree& nodeOf(const std::wstring& section) const;

    InterfaceRef<SettingsStorage> local_;
    std::map<std::wstring, std::shared_ptr<Tree>> nodes_;
};
