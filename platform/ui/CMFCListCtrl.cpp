#include "platform/ui/CMFCListCtrl.h"

namespace {

struct SortKeys {
    /// By the rows' numbers.
    std::vector<std::wstring> texts;
    int direction;
};

int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM context)
{
    const auto& keys = *reinterpret_cast<const SortKeys*>(context);
    return keys.direction * lstrcmpiW(keys.texts[first].c_str(), keys.texts[second].c_str());
}

} // namespace

CMFCListCtrl::CMFCListCtrl()
{
    OnReflected(WM_NOTIFY, [this](WPARAM, LPARAM lParam) {
        if (reinterpret_cast<NMHDR*>(lParam)->code == LVN_COLUMNCLICK) {
            const int column = reinterpret_cast<NMLISTVIEW*>(lParam)->iSubItem;
            ascending_ = sortedColumn_ != column || !ascending_;
            sortedColumn_ = column;
            sort();
            showSortArrow();
        }
        return std::nullopt;
    });
}

void CMFCListCtrl::SetRows(std::size_t count, const std::function<ListRow(std::size_t)>& describe)
{
    CListCtrl::SetRows(count, describe);
    if (sortedColumn_)
        sort();
}

void CMFCListCtrl::sort() const
{
    SortKeys keys{std::vector<std::wstring>(GetItemCount()), ascending_ ? 1 : -1};
    for (int row = 0; row < std::ssize(keys.texts); ++row)
        keys.texts.at(GetItemData(row)) = GetItemText(row, *sortedColumn_);
    Send(LVM_SORTITEMS, &keys, CompareRows);
}

void CMFCListCtrl::showSortArrow() const
{
    for (int column = 0; column < GetColumnCount(); ++column) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        Header().Send(HDM_GETITEMW, column, &item);
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (column == sortedColumn_)
            item.fmt |= ascending_ ? HDF_SORTUP : HDF_SORTDOWN;
        Header().Send(HDM_SETITEMW, column, &item);
    }
}
