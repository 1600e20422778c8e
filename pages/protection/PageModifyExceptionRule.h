// Edits one exclusion rule. Only a complete rule can be confirmed.
#pragma once

#include "controls/ModalDialog.h"
#include "pages/protection/PageExceptionDescription.h"
#include "platform/ui/CCheckListBox.h"

class PageModifyExceptionRule final : public ModalDialog {
public:
    PageModifyExceptionRule(const ExclusionRule& rule, HWND owner);

    const ExclusionRule& getRule() const { return rule_; }

private:
    void DoDataExchange(const CDataExchange& dx) override;
    void OnInitDialog() override;
    void OnInitDialogDone() override;
    void OnPartsChanged();
    void updateOkButton() const { enableOk(pane_.getRule().isComplete()); }

    ExclusionRule rule_;
    CCheckListBox parts_;
    PageExceptionDescription pane_;
};
