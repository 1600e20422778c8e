// The settings of one task: a single section, named after the task's type, which is written straight into the
// container that the console handed out.
#pragma once

#include "settings/ParamsIO.h"

class TaskParamsIO final : public ParamsIO {
public:
    using ParamsIO::ParamsIO;

    void init() override;
    /// Only the first load tells which task's defaults are meant, so they are taken then.
    void initWithDefault() override;
    void saveParams(const std::wstring& section) override;
    ParamsPtr loadParams(const std::wstring& section) override;

private:
    void openContainer();
    void applyDefaults(const std::wstring& section);
    void writeContainer();
    void checkSection(const std::wstring& section) const;

    InterfaceRef<QZPAR::Params> taskParams_;
    std::wstring taskName_;
    Tree taskNode_;
    bool defaultsPending_ = false;
};
