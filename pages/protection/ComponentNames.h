// The components that an exclusion rule can be limited to: their stored ids, and the names that the user sees.
#pragma once

#include "settings/ParamsHelpers.h"

class ComponentNames {
public:
    /// In the order of GetComponentNames.
    static std::vector<std::wstring> knownIds() { return {L"ods", L"oas"}; }

    /// An id that the plug-in does not know is shown as it is.
    std::wstring of(const std::wstring& id) const
    {
        const auto found = std::ranges::find(ids_, id);
        return found == ids_.end() ? id : names_[found - ids_.begin()];
    }

private:
    std::vector<std::wstring> ids_ = knownIds();
    std::vector<std::wstring> names_ = GetComponentNames();
};
