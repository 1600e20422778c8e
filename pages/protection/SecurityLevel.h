// The security levels of a component, and their presets in the defaults file.
#pragma once

#include "settings/ParamsManager.h"

/// As stored under "level". A stored value may be none of these.
enum class SecurityLevel : int { Medium = 0, Custom = 1, Low = 2, High = 3 };

/// The settings of a level, valid until the manager is next asked for presets.
ParamsPtr LoadLevelPreset(ParamsManager& manager, const std::wstring& component, SecurityLevel level);

/// The level whose preset equals the component's "settings" node; Custom when none does.
SecurityLevel MatchLevel(ParamsManager& manager, const std::wstring& component, const ParamsPtr& settings);
