#include "platform/ui/CListCtrl.h"

#include <algorithm>
#include <utility>

namespace {

constexpr UINT UncheckedState = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT CheckedState = INDEXTOSTATEIMAGEMASK(2);

} // namespace

void CListCtrl::AppendColumn(const std::wstring& title) const
{
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.fmt = LVCFMT_LEFT;
    column.pszText = const_cast<wchar_t*>(title.c_str());
    Send(LVM_INSERTCOLUMNW, GetColumnCount(), &column);
}

void CListCtrl::FitColumns()
{
    const int width = Width(ClientRect());
    if (GetStyle() & LVS_NOCOLUMNHEADER) {
        Send(LVM_SETCOLUMNWIDTH, 0, LVSCW_AUTOSIZE);
        if (Send(LVM_GETCOLUMNWIDTH) < width)
            Send(LVM_SETCOLUMNWIDTH, 0, width);
        return;
    }
    const int count = std::max(GetColumnCount(), 1);
    if (std::exchange(fittedWidth_, width) == width)
        return;
    for (int column = 0; column < count; ++column)
        Send(LVM_SETCOLUMNWIDTH, column, width / count);
}

void CListCtrl::SetRows(std::size_t count, const std::function<ListRow(std::size_t)>& describe)
{
    const bool hasCheckBoxes = Send(LVM_GETEXTENDEDLISTVIEWSTYLE) & LVS_EX_CHECKBOXES;
    Send(WM_SETREDRAW, FALSE);
    Send(LVM_DELETEALLITEMS);
    Send(LVM_SETITEMCOUNT, count);
    for (std::size_t position = 0; position < count; ++position) {
        ListRow row = describe(position);
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        item.iItem = position;
        item.pszText = row.texts.front().data();
        item.iImage = row.image;
        item.lParam = position;
        Send(LVM_INSERTITEMW, 0, &item);
        for (item.iSubItem = 1; item.iSubItem < std::ssize(row.texts); ++item.iSubItem) {
            item.pszText = row.texts[item.iSubItem].data();
            Send(LVM_SETITEMTEXTW, position, &item);
        }
        if (hasCheckBoxes) {
            item.stateMask = LVIS_STATEIMAGEMASK;
            item.state = row.checked ? CheckedState : UncheckedState;
            Send(LVM_SETITEMSTATE, position, &item);
        }
    }
    Send(WM_SETREDRAW, TRUE);
    Invalidate();
}

std::wstring CListCtrl::GetItemText(int row, int column) const
{
    for (std::wstring text(MAX_PATH, L'\0');; text.resize(text.size() * 2)) {
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text.data();
        item.cchTextMax = text.size();
        if (const int length = Send(LVM_GETITEMTEXTW, row, &item); length + 1 < item.cchTextMax)
            return text.substr(0, length);
    }
}

std::size_t CListCtrl::GetItemData(int row) const
{
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    Send(LVM_GETITEMW, 0, &item);
    return item.lParam;
}

std::vector<std::size_t> CListCtrl::GetSelectedData() const
{
    std::vector<std::size_t> selected;
    for (int left = GetSelectedCount(), row = -1; left > 0; --left) {
        row = Send(LVM_GETNEXTITEM, row, LVNI_SELECTED);
        selected.push_back(GetItemData(row));
    }
    return selected;
}

void CListCtrl::SelectData(std::size_t data) const
{
    LVFINDINFOW wanted{};
    wanted.flags = LVFI_PARAM;
    wanted.lParam = data;
    const int row = Send(LVM_FINDITEMW, -1, &wanted);
    if (row < 0)
        return;
    LVITEMW item{};
    item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    Send(LVM_SETITEMSTATE, row, &item);
    Send(LVM_SETSELECTIONMARK, 0, row);
    Send(LVM_ENSUREVISIBLE, row, FALSE);
    SendMessageW(GetAncestor(window_, GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(window_), TRUE);
}

std::optional<bool> CListCtrl::ChangedCheck(const NMLISTVIEW& change)
{
    const bool was = (change.uOldState & LVIS_STATEIMAGEMASK) == CheckedState;
    const bool is = (change.uNewState & LVIS_STATEIMAGEMASK) == CheckedState;
    return was == is || !(change.uNewState & LVIS_STATEIMAGEMASK) ? std::nullopt : std::optional(is);
}

int CListCtrl::GetColumnCount() const
{
    return (GetStyle() & LVS_TYPEMASK) == LVS_REPORT ? Header().Send(HDM_GETITEMCOUNT) : 0;
}
