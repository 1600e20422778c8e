// A tree view, with the questions that its messages ask in one piece.
#pragma once

#include "platform/ui/CWnd.h"

class CTreeCtrl : public CWnd {
public:
    /// As the last child of `parent`, which is null for a root.
    HTREEITEM InsertItem(const std::wstring& text, int image, HTREEITEM parent) const;
    void Expand(HTREEITEM item) const { Send(TVM_EXPAND, TVE_EXPAND, item); }
    void SelectItem(HTREEITEM item) const { Send(TVM_SELECTITEM, TVGN_CARET, item); }
    /// Scrolls the item to the top.
    void SelectSetFirstVisible(HTREEITEM item) const { Send(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, item); }

    HTREEITEM HitTest(POINT point, UINT* where = nullptr) const;
    /// In the tree's client coordinates: the item's label, or its whole row. Empty for an item that is not shown.
    RECT GetItemRect(HTREEITEM item, bool labelOnly) const;
    std::wstring GetItemText(HTREEITEM item) const;
    /// The item in that relation to another; `relation` is a TVGN_ code.
    HTREEITEM GetNextItem(HTREEITEM item, UINT relation) const;
};
