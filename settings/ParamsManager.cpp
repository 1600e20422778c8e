#include "settings/ParamsManager.h"

#include "settings/ParamsIOFactory.h"
#include "settings/SdkErrors.h"

bool ParamsManager::defaultParamsUsed = false;

namespace {

constexpr ReportPlace LoadPlace{"ParamsManager", 156};
constexpr ReportPlace SavePlace{"ParamsManager", 180};

std::set<ParamsManager*> liveManagers;

template <class Work>
auto ReportingFailures(ReportPlace place, const wchar_t* format, const std::wstring& section,
                       const std::wstring& taskId, Work work)
{
    try {
        return work();
    } catch (QZERR::Error* caught) {
        const auto error = HoldSdkError(caught, place);
        QZERR::SayFailure(TraceWarning, error.get(), ProductId, place.file, place.line + 1);
        RethrowSdkError(error);
    } catch (const std::exception& error) {
        Trace(TraceError, format, section, taskId, ErrorText(error));
        throw;
    }
}

} // namespace

ParamsManager::ParamsManager(ParamsIOKind kind, const std::wstring& taskId) : kind_(kind), taskId_(taskId)
{
    defaultParamsUsed = false;
    liveManagers.insert(this);
}

ParamsManager::~ParamsManager()
{
    liveManagers.erase(this);
}

ParamsPtr ParamsManager::loadParams(const std::wstring& section)
{
    return ReportingFailures(
        LoadPlace, L"Error while loading parameters from section '%ls' in ParamsManager for taskId = '%ls': %ls",
        section, taskId_, [&] { return ensureParamsIO().loadParams(section); });
}

void ParamsManager::saveParams(const std::wstring& section)
{
    ReportingFailures(SavePlace,
                      L"Error while saving parameters to section '%ls' in ParamsManager for taskId = '%ls': %ls",
                      section, taskId_, [&] { ensureParamsIO().saveParams(section); });
}

ParamsPtr ParamsManager::getExtraDefaults(const std::wstring& section)
{
    return ensureParamsIO().getExtraDefaults(section);
}

void ParamsManager::requestDefaults()
{
    defaultParamsUsed = true;
    defaultsRequested_ = true;
}

void ParamsManager::requestTaskDefaults(const PluginInterfaces* provider)
{
    defaultParamsUsed = true;
    for (ParamsManager* manager : liveManagers)
        manager->newTasks_.insert(provider);
}

void ParamsManager::withdrawDefaults()
{
    defaultParamsUsed = false;
    defaultsRequested_ = false;
}

bool ParamsManager::startsFromDefaults() const
{
    if (io_)
        return startedFromDefaults_;
    const bool isNewTask = kind_ == ParamsIOKind::Task && newTasks_.contains(provider_);
    return defaultParamsUsed && (defaultsRequested_ || isNewTask);
}

void ParamsManager::fillWithDefaults()
{
    requestDefaults();
    ensureParamsIO();
}

ParamsIO& ParamsManager::ensureParamsIO()
{
    if (!io_) {
        startedFromDefaults_ = startsFromDefaults();
        io_ = CreateParamsIO(provider_, kind_, startedFromDefaults_);
    }
    return *io_;
}
