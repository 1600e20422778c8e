#include "pages/protection/PageExcludedComponents.h"

#include "resources/dialogs/Protection.h"
#include "settings/ParamsHelpers.h"

PageExcludedComponents::PageExcludedComponents(const std::vector<std::wstring>& chosen, HWND owner)
    : ModalDialog(IDD_COMPONENTS, L"prot", L"protection_excluded_components", owner,
                  {IDC_COMPONENTS_OK, IDC_COMPONENTS_CANCEL}),
      offered_(GetComponentNames()), chosen_(chosen)
{
    // A component that the plug-in does not know gets a row too, or OK would drop it.
    for (const std::wstring& name : chosen) {
        if (std::ranges::count(offered_, name) == 0)
            offered_.push_back(name);
    }
    OnCommand(IDC_COMPONENT_LIST, CLBN_CHKCHANGE, [this] { enableOk(!tickedNames().empty()); });
}

void PageExcludedComponents::DoDataExchange(const CDataExchange& dx)
{
    DDX_Control(dx, IDC_COMPONENT_LIST, list_);
    if (dx.saving)
        chosen_ = tickedNames();
}

void PageExcludedComponents::OnInitDialog()
{
    for (const std::wstring& name : offered_)
        list_.AddString(name, chosen_.empty() || std::ranges::count(chosen_, name) != 0);
}

std::vector<std::wstring> PageExcludedComponents::tickedNames() const
{
    std::vector<std::wstring> names;
    for (std::size_t row = 0; row < offered_.size(); ++row) {
        if (list_.GetCheck(row))
            names.push_back(offered_[row]);
    }
    return names;
}
