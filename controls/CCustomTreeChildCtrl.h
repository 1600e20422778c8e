// The tree inside a column tree. It paints without flicker, and tells its parent about presses on its rows.
#pragma once

#include "platform/ui/CTreeCtrl.h"

class CCustomTreeChildCtrl : public CTreeCtrl {
public:
    CCustomTreeChildCtrl();

    /// On an item's icon or button, or in its row from the label on.
    bool IsPointOnItem(POINT point) const;
    bool HasVerticalScrollBar() const { return GetStyle() & WS_VSCROLL; }

private:
    /// False for a press beside the items, which only takes the focus.
    bool selectAt(LPARAM point);
    void OnPaint();
};
