#include "pages/service/PageIDSExclusions.h"

#include "pages/service/PageIDSExclusionEdit.h"
#include "resources/dialogs/AttackBlocker.h"

PageIDSExclusions::PageIDSExclusions(const std::vector<IDSExclusion>& exclusions, HWND owner)
    : ListEditor(exclusions, {.listId = IDC_ADDRESS_LIST, .duplicateMessageKey = L"$this_item_already_exist$"},
                 IDD_IDS_EXCLUSIONS, L"ids", L"ids_exclusions", owner)
{
}

void PageIDSExclusions::OnInitDialog()
{
    anchor({{AnchorTopWide, {IDC_ADDRESS_NOTE}}, {AnchorBottomRight, {IDOK, IDCANCEL}}});
    initList({L"$ipmask_header$"});
    fillList();
}

std::optional<IDSExclusion> PageIDSExclusions::edit(const IDSExclusion* original)
{
    PageIDSExclusionEdit dialog(original ? *original : IDSExclusion(), window_);
    return runEditor(dialog, &PageIDSExclusionEdit::getExclusion, original);
}
