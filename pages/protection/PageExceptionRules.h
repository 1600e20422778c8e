// The rules of the trusted zone, with a pane that shows and edits the one that is selected.
#pragma once

#include "controls/ListEditor.h"
#include "controls/SheetPage.h"
#include "pages/protection/PageExceptionDescription.h"
#include "platform/ui/CMFCListCtrl.h"

using ExceptionList = CMFCListCtrl;

class PageExceptionRules final : public ListEditor<SheetPage, ExclusionRule, ExceptionList> {
public:
    explicit PageExceptionRules(const ExclusionRules& rules);

    const ExclusionRules& getRules() const { return items_; }

private:
    void OnInitDialog() override;
    ListRow describe(const ExclusionRule& rule) override;
    std::optional<ExclusionRule> edit(const ExclusionRule* original) override;
    void updateButtons() override;
    void OnRuleChanged();

    PageExceptionDescription pane_;
};
