#include "pages/protection/PageExcludedComponents.h"

#include "pages/protection/ComponentNames.h"
#include "resources/dialogs/Protection.h"

PageExcludedComponents::PageExcludedComponents(const std::vector<std::wstring>& chosen, HWND owner)
    : ModalDialog(IDD_COMPONENTS, L"prot", L"protection_excluded_components", owner,
                  {IDC_COMPONENTS_OK, IDC_COMPONENTS_CANCEL}),
      offered_(ComponentNames::knownIds()), chosen_(chosen)
{
    // A component that the plug-in does not know gets a row too, or OK would drop it.
    for (const std::wstring& id : chosen) {
        if (std::ranges::count(offered_, id) == 0)
            offered_.push_back(id);
    }
    OnCommand(IDC_COMPONENT_LIST, CLBN_CHKCHANGE, [this] { enableOk(!tickedIds().empty()); });
}

void PageExcludedComponents::DoDataExchange(const CDataExchange& dx)
{
    DDX_Control(dx, IDC_COMPONENT_LIST, list_);
    if (dx.saving)
        chosen_ = tickedIds();
}

void PageExcludedComponents::OnInitDialog()
{
    const ComponentNames names;
    for (const std::wstring& id : offered_)
        list_.AddString(names.of(id), chosen_.empty() || std::ranges::count(chosen_, id) != 0);
}

std::vector<std::wstring> PageExcludedComponents::tickedIds() const
{
    std::vector<std::wstring> ids;
    for (std::size_t row = 0; row < offered_.size(); ++row) {
        if (list_.GetCheck(row))
            ids.push_back(offered_[row]);
    }
    return ids;
}
