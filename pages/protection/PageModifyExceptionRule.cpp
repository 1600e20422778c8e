#include "pages/protection/PageModifyExceptionRule.h"

#include "resources/dialogs/Protection.h"

namespace {

enum PartRow : int { ObjectRow, ClassificationRow };

} // namespace

PageModifyExceptionRule::PageModifyExceptionRule(const ExclusionRule& rule, HWND owner)
    : ModalDialog(IDD_RULE_EDITOR, L"prot", L"protection_modify_exception_rule", owner, {IDC_OK, IDC_CANCEL}),
      rule_(rule)
{
    OnCommand(IDC_RULE_PARTS, CLBN_CHKCHANGE, [this] { OnPartsChanged(); });
    AfterMessage(WM_RULE_CHANGED, [this] { updateOkButton(); });
}

void PageModifyExceptionRule::DoDataExchange(const CDataExchange& dx)
{
    DDX_Control(dx, IDC_RULE_PARTS, parts_);
    if (dx.saving)
        rule_ = pane_.getRule();
    DDX_Text(dx, IDC_COMMENT, rule_.description);
}

void PageModifyExceptionRule::OnInitDialog()
{
    embed(pane_, IDC_PANE_PLACE);
    parts_.AddString(localize(L"$object$"), rule_.object.Enabled);
    parts_.AddString(localize(L"$classification$"), rule_.classification.useClassification);
}

void PageModifyExceptionRule::OnInitDialogDone()
{
    // After the keys have been replaced, so that a path between dollar signs is not taken for one.
    ModalDialog::OnInitDialogDone();
    pane_.showRule(rule_);
    updateOkButton();
}

void PageModifyExceptionRule::OnPartsChanged()
{
    ExclusionRule rule = pane_.getRule();
    rule.object.Enabled = parts_.GetCheck(ObjectRow);
    rule.classification.useClassification = parts_.GetCheck(ClassificationRow);
    pane_.showRule(rule);
    updateOkButton();
}
