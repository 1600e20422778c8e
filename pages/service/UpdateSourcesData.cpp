#include "pages/service/UpdateSourcesData.h"

#include "settings/Error.h"
#include "settings/ParamsHelpers.h"

namespace {

constexpr int BuiltInCount = 2;

std::vector<ParamsPtr> SourceElements(const ParamsPtr& array)
{
    std::vector<ParamsPtr> elements = ElementsOf(array);
    if (std::ssize(elements) < BuiltInCount)
        throw Error(L"\"updateSources\" lacks the two built-in update sources");
    return elements;
}

void SaveBuiltIn(Params& element, bool enabled)
{
    element.setValue(L"isEnabled", enabled);
    element.setValue(L"useProxy", true);
}

} // namespace

UpdateSourcesData UpdateSourcesData::load(const ParamsPtr& array)
{
    const std::vector<ParamsPtr> elements = SourceElements(array);
    UpdateSourcesData data;
    data.adminServer = elements[0]->getValue<bool>(L"isEnabled");
    data.officialServers = elements[1]->getValue<bool>(L"isEnabled");
    for (const ParamsPtr& element : std::span(elements).subspan(BuiltInCount))
        data.sources.push_back({element->getValue<std::wstring>(L"url"), element->getValue<bool>(L"isEnabled")});
    return data;
}

void UpdateSourcesData::save(const ParamsPtr& array) const
{
    for (int added = array->arrayLength() - BuiltInCount; added > 0; --added)
        array->eraseArrayItem();
    const std::vector<ParamsPtr> elements = SourceElements(array);
    SaveBuiltIn(*elements[0], adminServer);
    SaveBuiltIn(*elements[1], officialServers);
    for (const UpdateSource& source : sources)
        FillUpdateSource(*array->appendItem(ValueType::PARAMS_T), source.url, source.isEnabled);
}
