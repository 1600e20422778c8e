#include "pages/protection/SecurityLevel.h"

ParamsPtr LoadLevelPreset(ParamsManager& manager, const std::wstring& component, SecurityLevel level)
{
    const ParamsPtr presets = manager.getExtraDefaults(component);
    const ParamsPtr preset = presets->getChild(L"def");
    if (level == SecurityLevel::Low)
        preset->assignValues(presets->getChild(L"speed"));
    else if (level == SecurityLevel::High)
        preset->assignValues(presets->getChild(L"protection"));
    return preset;
}

SecurityLevel MatchLevel(ParamsManager& manager, const std::wstring& component, const ParamsPtr& settings)
{
    for (const SecurityLevel level : {SecurityLevel::Medium, SecurityLevel::High, SecurityLevel::Low}) {
        if (LoadLevelPreset(manager, component, level)->isEqual(settings))
            return level;
    }
    return SecurityLevel::Custom;
}
