// Makes the ParamsIO for a kind of settings container.
#pragma once

#include "settings/ParamsIO.h"

struct ParamsIOFactory {
    /// Reads nothing yet. A null provider is an error.
    static std::unique_ptr<ParamsIO> Make(PluginInterfaces* provider, ParamsIOKind kind);
};

/// Makes it and initialises it, from the defaults or from the console.
std::unique_ptr<ParamsIO> CreateParamsIO(PluginInterfaces* provider, ParamsIOKind kind, bool useDefaults);
