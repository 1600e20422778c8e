// The one way to the sections of a policy, profile or task. All pages of a configurator share one manager, and so
// one copy of each section: a save writes the section with every change made to it so far.
#pragma once

#include "settings/ParamsIO.h"

#include <set>

class ParamsManager {
public:
    /// Clears defaultParamsUsed. The task id is for traces.
    ParamsManager(ParamsIOKind kind, const std::wstring& taskId);
    ~ParamsManager();

    void setInterfaces(PluginInterfaces* provider) { provider_ = provider; }
    PluginInterfaces* interfaces() const { return provider_; }
    ParamsIOKind kind() const { return kind_; }

    /// The first load or save reads the container, or fills it with the defaults. Failures are traced and thrown.
    ParamsPtr loadParams(const std::wstring& section);
    void saveParams(const std::wstring& section);

    /// The presets of a component's security levels, valid until the next call.
    ParamsPtr getExtraDefaults(const std::wstring& section);

    /// Whether defaults are asked for anywhere in the process. It does not say
    /// for whom, and defaults overwrite what is stored, so a manager also needs a request that was meant for it.
    static bool defaultParamsUsed;

    void requestDefaults();
    /// For the task that this provider stands for.
    static void requestTaskDefaults(const PluginInterfaces* provider);
    void withdrawDefaults();

    /// Whether this manager has started, or would start now, from the defaults.
    bool startsFromDefaults() const;

    /// Fills the console's storage with the defaults at once.
    void fillWithDefaults();

private:
    ParamsIO& ensureParamsIO();

    PluginInterfaces* provider_ = nullptr;
    ParamsIOKind kind_;
    std::wstring taskId_;
    std::unique_ptr<ParamsIO> io_;
    bool defaultsRequested_ = false;
    /// The providers of the tasks that were announced as new while this manager lived.
    std::set<const PluginInterfaces*> newTasks_;
    bool startedFromDefaults_ = false;
};

using ParamsManagerPtr = std::shared_ptr<ParamsManager>;
