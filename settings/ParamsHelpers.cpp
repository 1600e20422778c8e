/*
 * Builds operations on groups of keys and on arrays from the methods of Params, and supplies
 * localised component names and the fields of an added update source.
 */
#include "settings/ParamsHelpers.h"

#include "localization/LocalizationHelper.h"
#include "settings/ParamsChildIterator.h"

void SetMandatoryForKeys(const ParamsPtr& node, KeyList keys, bool mandatory)
{
    for (const wchar_t* key : keys)
        node->setMandatory(key, mandatory);
}

bool AreAllMandatory(const ParamsPtr& node, KeyList keys)
{
    // An empty key list gives true, and a key that does not exist throws.
    return std::ranges::all_of(keys, [&](const wchar_t* key) { return node->isMandatory(key); });
}

ParamsPtr ResetArray(const ParamsPtr& node, const std::wstring& path)
{
    // A node already at the path keeps its type, so one that is no array makes clearArray throw.
    ParamsPtr array = node->getChild(path, true, ValueType::ARRAY_T);
    array->clearArray();
    return array;
}

std::vector<ParamsPtr> ElementsOf(const ParamsPtr& array)
{
    std::vector<ParamsPtr> elements;
    // arrayLength also checks the type, so a node that is no array throws before the walk, which
    // makes no check of its own.
    elements.reserve(array->arrayLength());
    for (ParamsChildIterator element(array); element.current; element.next())
        elements.push_back(element.current);
    return elements;
}

std::vector<std::wstring> GetComponentNames()
{
    LocalizationHelper helper;
    return {helper.LocalizeWithFallback(CommonScope, L"$virus_scaning$"),
            helper.LocalizeWithFallback(CommonScope, L"$file_antivirus$")};
}

void FillUpdateSource(Params& element, const std::wstring& url, bool isEnabled)
{
    constexpr int recordVersion = 1;
    constexpr int addedSourceType = 3;
    element.setValue(L"Version", recordVersion);
    element.setValue(L"type", addedSourceType);
    element.setValue(L"diffsRelativePath", std::wstring());
    element.setValue(L"url", url);
    element.setValue(L"isEnabled", isEnabled);
    element.setValue(L"useProxy", true);
}
