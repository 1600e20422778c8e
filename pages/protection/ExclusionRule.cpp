#include "pages/protection/ExclusionRule.h"

#include "settings/ParamsHelpers.h"

namespace {

constexpr const wchar_t* ComponentsKey = L"task_list";

ExclusionRule LoadRule(const Params& element)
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
            rule.components.push_back(id->value<std::wstring>());
    }
    rule.anyComponent = rule.components.empty();
    return rule;
}

void SaveRule(const ParamsPtr& element, const ExclusionRule& rule)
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
        for (const std::wstring& id : rule.components)
            ids->appendString(id);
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
    for (const ParamsPtr& element : ElementsOf(array))
        rules.push_back(LoadRule(*element));
    return rules;
}

void SaveExclusionRules(const ParamsPtr& array, const ExclusionRules& rules)
{
    for (const ExclusionRule& rule : rules)
        SaveRule(array->appendItem(ValueType::PARAMS_T), rule);
}
