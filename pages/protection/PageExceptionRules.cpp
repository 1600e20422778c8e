#include "pages/protection/PageExceptionRules.h"

#include "pages/protection/PageModifyExceptionRule.h"
#include "resources/dialogs/Protection.h"

PageExceptionRules::PageExceptionRules(const ExclusionRules& rules)
    : ListEditor(rules,
                 {.listId = IDC_RULE_LIST,
                  .duplicateMessageKey = L"$this_item_allready_exist$",
                  .tick = &ExclusionRule::enabled},
                 IDD_RULES, L"prot", L"$exception_rules$", L"protection_exception_rules")
{
    AfterMessage(WM_RULE_CHANGED, [this] { OnRuleChanged(); });
}

void PageExceptionRules::OnInitDialog()
{
    anchor({{AnchorBottomWide, {IDC_PANE_LABEL, IDC_PANE_PLACE}}});
    initList({L"$object_header$", L"$classification_header$", L"$comment_header$"});
    embed(pane_, IDC_PANE_PLACE);
    fillList();
}

ListRow PageExceptionRules::describe(const ExclusionRule& rule)
{
    const std::wstring anything = L"*";
    return {{rule.object.Enabled ? rule.object.path : anything,
             rule.classification.useClassification ? rule.classification.verdict_mask : anything, rule.description}};
}

std::optional<ExclusionRule> PageExceptionRules::edit(const ExclusionRule* original)
{
    ExclusionRule fresh;
    fresh.object.Enabled = true;
    PageModifyExceptionRule dialog(original ? *original : fresh, window_);
    return runEditor(dialog, &PageModifyExceptionRule::getRule, original);
}

void PageExceptionRules::updateButtons()
{
    ListEditor::updateButtons();
    if (const auto selected = getSelectedItem())
        pane_.showRule(items_[*selected]);
    else
        pane_.hideAll();
}

void PageExceptionRules::OnRuleChanged()
{
    if (const auto selected = getSelectedItem()) {
        items_[*selected] = pane_.getRule();
        fillList(selected);
    }
}
