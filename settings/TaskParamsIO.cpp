#include "settings/TaskParamsIO.h"

#include "common/DataFiles.h"
#include "common/Trace.h"
#include "platform/sdk/WstrArrayHolder.h"
#include "settings/ParamsConversion.h"

#include <set>

namespace {

/// What the pages edit. The container's other values are the console's own.
const std::set<std::wstring> TaskParamKeys = {L"enabled",  L"level", L"name", L"profiles",
                                              L"settings", L"smode", L"type"};

} // namespace

void TaskParamsIO::init()
{
    Trace(TraceProgress, L"Initialization of TaskParams with taskName = '%ls' has been started", taskName_);
    openContainer();
    for (const wchar_t* name : WstrArrayHolder(*taskParams_)) {
        if (TaskParamKeys.contains(name))
            AppendNode(taskNode_, name).swap(*TaskValueToTree(*QZPAR::GetValue(*taskParams_, name), name));
    }
    taskName_ = taskNode_.get<std::wstring>(L"type");
    if (taskName_ == L"QZUPD_TA_UPDATE_TASK")
        taskName_ = L"updater";
    taskNode_.put<int>(TypeAttribute, ValueType::PARAMS_T);
    Trace(TraceProgress, L"Initialization of TaskParams with taskName = '%ls' has been finished successfully",
          taskName_);
}

void TaskParamsIO::initWithDefault()
{
    Trace(TraceProgress,
          L"Initialization with default of TaskParams with taskName = '%ls' has been started and finished successfully",
          taskName_);
    defaultsPending_ = true;
}

void TaskParamsIO::saveParams(const std::wstring& section)
{
    Trace(TraceProgress, L"Saving parameters of TaskParams with taskName = '%ls' for '%ls' section has been started",
          taskName_, section);
    checkSection(section);
    writeContainer();
    Trace(TraceProgress,
          L"Saving parameters of TaskParams with taskName = '%ls' for '%ls' section has been finished successfully",
          taskName_, section);
}

ParamsPtr TaskParamsIO::loadParams(const std::wstring& section)
{
    Trace(TraceProgress, L"Loading parameters of TaskParams for '%ls' section has been started", section);
    if (defaultsPending_)
        applyDefaults(section);
    checkSection(section);
    auto params = std::make_shared<Params>(taskNode_);
    Trace(TraceProgress, L"Loading parameters of TaskParams for '%ls' section has been finished successfully", section);
    return params;
}

void TaskParamsIO::openContainer()
{
    if (!provider_.GetInterface(TVX_INTERFACE_TASK_PARAMS, taskParams_) || !taskParams_)
        throw std::runtime_error("Can not load TVX_INTERFACE_TASK_PARAMS  interface");
}

void TaskParamsIO::applyDefaults(const std::wstring& section)
{
    defaultsPending_ = false;
    openContainer();
    taskNode_.swap(ReadXmlDataPart(PluginDefaultsFile, L"tasks").get_child(section + L'.' + section));
    writeContainer();
    taskName_ = section;
}

void TaskParamsIO::writeContainer()
{
    // Everything is converted first, so that a value that cannot be leaves the task as it was.
    std::vector<std::pair<const wchar_t*, InterfaceRef<QZPAR::Value>>> values;
    for (const auto& [name, child] : taskNode_) {
        if (name != AttributesKey)
            values.emplace_back(name.c_str(), TreeToValue(child, PlainMode));
    }
    for (const auto& [name, value] : values)
        taskParams_->SetValue(name, value.get());
}

void TaskParamsIO::checkSection(const std::wstring& section) const
{
    if (taskName_.empty() || section != taskName_)
        ThrowSectionNotFound(section);
}
