// Takes the classification of an exclusion rule: a verdict mask, and optional parameters.
#pragma once

#include "controls/ModalDialog.h"
#include "pages/protection/ExclusionRule.h"

class PageClassification final : public ModalDialog {
public:
    PageClassification(const RuleClassification& classification, HWND owner);

    const RuleClassification& getClassification() const { return classification_; }

private:
    void DoDataExchange(const CDataExchange& dx) override;
    void OnInitDialog() override { updateControls(); }
    void updateControls() const;

    RuleClassification classification_;
};
