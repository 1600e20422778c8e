#include "pages/protection/ExclusionRule.h"

#include "settings/ParamsHelpers.h"

namespace {

using Names = std::vector<std::wstring>;

constexpr const wchar_t* ComponentsKey = L"task_list";

/// In the order of GetComponentNames.
const Names ComponentIds = {L"ods", L"oas"};

/// The counterpart in `to` of a text of `from`; any other text stays as it is.
std::wstring Translate(const std::wstring& text, const Names& from, const Names& to)
{
    const auto found = std::ranges::find(from, text);
    return found == from.end() ? text : to[found - from.begin()];
}

ExclusionRule LoadRule(const Params& element, const Names& componentNames)
{
    ExclusionRule rule;
    rule.description = element.getValue<std::wstring>(L"description");
    rule.enabled = element.getValue<bool>(L"enabled");
    rule.triggers = element.getValueOr(L"triggers", rule.triggers);

    rule.object.Enabled = element.has(L"object");
    if (rule.object.Enabled) {
        rule.object.path = element.getValue<std::wstring>(L"object.mask");
        rule.object.Recursive = element.getValue<bool>(L"object.recurse");
    }

    RuleClassification& classification = rule.classification;
    classification.verdict_mask = element.getValueOr(L"verdict_mask", std::wstring());
    classification.verdict_path = element.getValueOr(L"verdict_path", std::wstring());
    classification.useClassification = !classification.verdict_mask.empty();
    classification.useVerdictPath = !classification.verdict_path.empty();

    if (element.has(ComponentsKey)) {
        for (const ParamsPtr& id : ElementsOf(element.getChild(ComponentsKey)))
            rule.components.push_back(Translate(id->value<std::wstring>(), ComponentIds, componentNames));
    }
    rule.anyComponent = rule.components.empty();
    return rule;
}

void SaveRule(const ParamsPtr& element, const ExclusionRule& rule, const Names& componentNames)
{
    element->setValue(L"description", rule.description);
    element->setValue(L"enabled", rule.enabled);
    if (rule.object.Enabled) {
        const ParamsPtr object = element->getChild(L"object", true);
        object->setValue(L"mask", rule.object.path);
        object->setValue(L"recurse", rule.object.Recursive);
    }
    if (rule.classification.useClassification) {
        element->setValue(L"verdict_mask", rule.classification.verdict_mask);
        if (rule.classification.useVerdictPath)
            element->setValue(L"verdict_path", rule.classification.verdict_path);
    }
    element->setValue(L"triggers", rule.triggers);
    if (!rule.anyComponent) {
        const ParamsPtr ids = ResetArray(element, ComponentsKey);
        for (const std::wstring& name : rule.components)
            ids->appendString(Translate(name, componentNames, ComponentIds));
    }
}

} // namespace

bool ExclusionRule::operator==(const ExclusionRule& other) const
{
    return object == other.object && classification == other.classification && anyComponent == other.anyComponent &&
           components == other.components && description == other.description && enabled == other.enabled;
}

bool ExclusionRule::isComplete() const
{
    return (object.Enabled || classification.useClassification) && (!object.Enabled || !object.path.empty()) &&
           (!classification.useClassification || !classification.verdict_mask.empty()) &&
           (anyComponent || !components.empty());
}

ExclusionRules LoadExclusionRules(const ParamsPtr& array)
{
    ExclusionRules rules;
    const std::vector<ParamsPtr> elements = ElementsOf(array);
    const Names componentNames = elements.empty() ? Names() : GetComponentNames();
    for (const ParamsPtr& element : elements)
        rules.push_back(LoadRule(*element, componentNames));
    return rules;
}

void SaveExclusionRules(const ParamsPtr& array, const ExclusionRules& rules)
{
    const Names componentNames = GetComponentNames();
    for (const ExclusionRule& rule : rules)
        SaveRule(array->appendItem(ValueType::PARAMS_T), rule, componentNames);
}
