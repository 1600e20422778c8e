// Fills new policies and tasks.
#pragma once

#include "platform/sdk/Plugin.h"
#include "plugin/DefaultsProviderBase.h"

class QVDefaultsProvider final : public DefaultsProviderBase<QZPlugin::IDefaultsProvider> {
public:
    void FillPolicyDefaults(int) override
    {
        if (!copyTemplate())
            writeDefaults(ParamsIOKind::GroupPolicy);
    }

    /// Writes nothing: the task's configurator, which must exist already, takes the defaults when its page loads.
    void FillTaskDefaults(const wchar_t*, void*) override
    {
        if (hasProvider())
            ParamsManager::requestTaskDefaults(&provider());
    }
};
