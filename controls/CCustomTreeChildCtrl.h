// The tree inside a column tree. It paints without flicker, and tells its parent about presses on its rows.
#pragma once

#include "platform/ui/CWnd.h"

class CCustomTreeChildCtrl : public CWnd {
public:
    CCustomTreeChildCtrl();

    HTREEITEM ItemAt(POINT point, UINT* where = nullptr) const;
    /// In the tree's client coordinates: the item's label, or its whole row. Empty for an item that is not shown.
    RECT ItemRect(HTREEITEM item, bool labelOnly) const;
    std::wstring ItemText(HTREEITEM item) const;
    /// The item in that relation to another; `relation` is a TVGN_ code.
    HTREEITEM NextItem(HTREEITEM item, UINT relation) const;

    /// On an item's icon or button, or in its row from the label on.
    bool IsPointOnItem(POINT point) const;
    bool HasVerticalScrollBar() const { return GetStyle() & WS_VSCROLL; }

private:
    /// False for a press beside the items, which only takes the focus.
    bool selectAt(LPARAM point);
    void OnPaint();
};
