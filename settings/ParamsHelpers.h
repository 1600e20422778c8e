// Small operations on settings that several pages share.
#pragma once

#include "settings/Params.h"

#include <span>
#include <vector>

using KeyList = std::span<const wchar_t* const>;

// One padlock for a group of keys.
void SetMandatoryForKeys(const ParamsPtr& node, KeyList keys, bool mandatory);
bool AreAllMandatory(const ParamsPtr& node, KeyList keys);

/// The array at `path`, emptied, or created if it is missing. It is left mandatory.
ParamsPtr ResetArray(const ParamsPtr& node, const std::wstring& path);

/// The elements of an array. Any other node is an error: it must not pass for an empty list.
std::vector<ParamsPtr> ElementsOf(const ParamsPtr& array);

/// For reading what may be passed over when it is incomplete. The error has been traced where it was raised.
template <class Read>
void IgnoringTreeErrors(Read read)
{
    try {
        read();
    } catch (const boost::property_tree::ptree_error&) {
    }
}

/// The names of the components that an exclusion rule can be limited to: the scan task, then file protection.
std::vector<std::wstring> GetComponentNames();

/// Writes an update source that the administrator added.
void FillUpdateSource(Params& element, const std::wstring& url, bool isEnabled);
