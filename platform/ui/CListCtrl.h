// A list view whose rows each carry a number.
#pragma once

#include "platform/ui/CWnd.h"

struct ListRow {
    /// One for each column.
    std::vector<std::wstring> texts;
    int image = I_IMAGENONE;
    bool checked = false;
};

class CListCtrl : public CWnd {
public:
    void AddExtendedStyle(DWORD style) const { Send(LVM_SETEXTENDEDLISTVIEWSTYLE, style, style); }
    /// The list destroys them.
    void SetSmallImages(ImageListHandle images) const { Send(LVM_SETIMAGELIST, LVSIL_SMALL, images.release()); }

    void AppendColumn(const std::wstring& title) const;
    /// A list without a header has one column, as wide as the list or as its longest row, to which the list then
    /// scrolls. Any other list shares its width equally among its columns, if that has changed since the last call.
    void FitColumns();

    /// Replaces all rows. A row's number is its position among them now, and stays with it when the list is sorted.
    virtual void SetRows(std::size_t count, const std::function<ListRow(std::size_t)>& describe);

    int GetItemCount() const { return Send(LVM_GETITEMCOUNT); }
    std::wstring GetItemText(int row, int column) const;
    std::size_t GetItemData(int row) const;

    bool IsSelected(int row) const { return Send(LVM_GETITEMSTATE, row, LVIS_SELECTED); }
    int GetSelectedCount() const { return Send(LVM_GETSELECTEDCOUNT); }
    /// The numbers of the selected rows, from the top.
    std::vector<std::size_t> GetSelectedData() const;
    /// Selects and shows the row with this number, and takes the focus.
    void SelectData(std::size_t data) const;

    /// The new state of the row's check box, if that is what has changed.
    static std::optional<bool> ChangedCheck(const NMLISTVIEW& change);

protected:
    WindowView Header() const { return WindowView(reinterpret_cast<HWND>(Send(LVM_GETHEADER))); }
    int GetColumnCount() const;

private:
    int fittedWidth_ = 0;
};
