// Add, change and delete over a list of items, for a dialog or sheet page that has a list view and those three buttons.
// Rows find their items by number, so the list may be sorted. A tick goes into its item at once.
#pragma once

#include "controls/DialogControlAnchor.h"
#include "platform/ui/CListCtrl.h"
#include "resources/Ids.h"

#include <algorithm>

template <class Item>
struct ListOptions {
    int listId;
    const wchar_t* duplicateMessageKey;
    /// What a row's check box shows; null for a list without check boxes.
    bool Item::*tick = nullptr;
    /// Otherwise the selection stays where it was.
    bool selectsAddedItem = false;
};

template <class Window, class Item, class List = CListCtrl>
class ListEditor : public Window {
protected:
    template <class... Arguments>
    ListEditor(std::vector<Item> items, ListOptions<Item> options, Arguments... arguments)
        : Window(arguments...), items_(std::move(items)), options_(options)
    {
        this->OnClicked({IDC_ADD}, [this] { OnAdd(); });
        this->OnClicked({IDC_CHANGE}, [this] { OnChange(); });
        this->OnClicked({IDC_DELETE}, [this] { OnDelete(); });
        this->OnNotify(options.listId, LVN_ITEMCHANGED,
                       [this](NMHDR& header) { OnItemChanged(reinterpret_cast<NMLISTVIEW&>(header)); });
    }

    virtual ListRow describe(const Item& item) = 0;

    /// Lets the user edit a copy of `original`, or a new item when that is null. Calls runEditor.
    virtual std::optional<Item> edit(const Item* original) = 0;

    /// A fixed item can only be ticked. A list that has any must not be a sortable one.
    virtual bool isFixed(const Item&) const { return false; }

    /// Runs the dialog again and again, with what was typed, while its result duplicates another item.
    template <class Dialog, class Result>
    std::optional<Item> runEditor(Dialog& dialog, Result result, const Item* original)
    {
        while (dialog.DoModal() == IDOK) {
            Item item = std::invoke(result, dialog);
            if ((original && item == *original) || std::ranges::count(items_, item) == 0)
                return item;
            this->showMessage(options_.duplicateMessageKey);
        }
        return std::nullopt;
    }

    /// For OnInitDialog. The list gets a column for each key, or one without a title.
    void initList(const std::vector<std::wstring>& columnKeys = {})
    {
        this->anchor({{AnchorAll, {options_.listId}}, {AnchorTopRight, {IDC_ADD, IDC_CHANGE, IDC_DELETE}}});
        list_.SubclassWindow(this->Control(options_.listId).GetSafeHwnd());
        list_.AddExtendedStyle(LVS_EX_FULLROWSELECT | (options_.tick ? LVS_EX_CHECKBOXES : 0));
        for (const std::wstring& key : columnKeys)
            list_.AppendColumn(this->localize(key));
        if (columnKeys.empty())
            list_.AppendColumn({});
    }

    void fillList(std::optional<std::size_t> selected = {})
    {
        filling_ = true;
        fixedRows_.clear();
        list_.SetRows(items_.size(), [this](std::size_t position) {
            ListRow row = describe(items_[position]);
            row.checked = options_.tick && items_[position].*options_.tick;
            if (isFixed(items_[position]))
                fixedRows_.push_back(position);
            return row;
        });
        filling_ = false;
        list_.FitColumns();
        if (selected)
            list_.SelectData(*selected);
        updateButtons();
    }

    virtual void updateButtons()
    {
        // Called for every row of a range that is being selected, so it must not walk the selection.
        const int count = list_.IsEnabled() ? list_.GetSelectedCount() : 0;
        const bool editable = std::ranges::none_of(fixedRows_, [this](int row) { return list_.IsSelected(row); });
        this->EnableControls({IDC_CHANGE}, editable && count == 1);
        this->EnableControls({IDC_DELETE}, editable && count >= 1);
    }

    /// Where the selected rows' items stand in the list of items, whatever order the rows are shown in.
    std::vector<std::size_t> getSelectedItems() const { return list_.GetSelectedData(); }

    /// Nothing unless exactly one row is selected.
    std::optional<std::size_t> getSelectedItem() const
    {
        return list_.GetSelectedCount() == 1 ? std::optional(getSelectedItems().front()) : std::nullopt;
    }

    void OnSize() override
    {
        Window::OnSize();
        list_.FitColumns();
    }

    std::vector<Item> items_;
    List list_;

private:
    void OnAdd()
    {
        std::optional<Item> item = edit(nullptr);
        if (!item)
            return;
        items_.push_back(std::move(*item));
        if (options_.selectsAddedItem)
            return fillList(items_.size() - 1);
        const std::vector<std::size_t> selected = getSelectedItems();
        fillList(selected.empty() ? std::nullopt : std::optional(selected.back()));
    }

    void OnChange()
    {
        const std::optional<std::size_t> position = getSelectedItem();
        if (!position || isFixed(items_[*position]))
            return;
        if (std::optional<Item> item = edit(&items_[*position])) {
            items_[*position] = std::move(*item);
            fillList(position);
        }
    }

    void OnDelete()
    {
        std::vector<bool> selected(items_.size());
        for (const std::size_t position : getSelectedItems())
            selected[position] = true;
        std::vector<Item> kept;
        for (std::size_t position = 0; position < items_.size(); ++position) {
            if (!selected[position] || isFixed(items_[position]))
                kept.push_back(std::move(items_[position]));
        }
        items_ = std::move(kept);
        fillList();
    }

    void OnItemChanged(const NMLISTVIEW& change)
    {
        if (filling_)
            return;
        if (const auto checked = CListCtrl::ChangedCheck(change); checked && options_.tick && change.iItem >= 0)
            items_.at(list_.GetItemData(change.iItem)).*options_.tick = *checked;
        updateButtons();
    }

    ListOptions<Item> options_;
    bool filling_ = false;
    std::vector<int> fixedRows_;
};
