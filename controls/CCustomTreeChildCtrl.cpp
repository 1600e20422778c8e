#include "controls/CCustomTreeChildCtrl.h"

#include "platform/ui/Drawing.h"

CCustomTreeChildCtrl::CCustomTreeChildCtrl()
{
    OnMessage(WM_LBUTTONDOWN, [this](WPARAM keys, LPARAM point) -> LRESULT {
        if (!selectAt(point))
            return 0;
        Parent().Send(WM_LBUTTONDOWN, keys, point);
        return Default();
    });
    OnMessage(WM_LBUTTONDBLCLK, [this](WPARAM, LPARAM point) { return selectAt(point) ? Default() : 0; });
    OnMessage(WM_MOUSEMOVE, [this](WPARAM, LPARAM point) { return IsPointOnItem(ToPoint(point)) ? Default() : 0; });
    OnMessage(WM_KEYDOWN, [this](WPARAM, LPARAM) {
        Invalidate();
        return Default();
    });
    OnMessage(WM_PAINT, [this](WPARAM, LPARAM) {
        OnPaint();
        return 0;
    });
    OnMessage(WM_ERASEBKGND, [](WPARAM, LPARAM) { return TRUE; });
    OnMessage(WM_TIMER, [](WPARAM, LPARAM) { return 0; });
}

HTREEITEM CCustomTreeChildCtrl::ItemAt(POINT point, UINT* where) const
{
    TVHITTESTINFO hit{point, 0, nullptr};
    Send(TVM_HITTEST, 0, &hit);
    if (where)
        *where = hit.flags;
    return hit.hItem;
}

RECT CCustomTreeChildCtrl::ItemRect(HTREEITEM item, bool labelOnly) const
{
    // The message takes the item in the first bytes of the rectangle.
    union {
        HTREEITEM item;
        RECT rect;
    } buffer{item};
    return Send(TVM_GETITEMRECT, labelOnly, &buffer) ? buffer.rect : RECT{};
}

std::wstring CCustomTreeChildCtrl::ItemText(HTREEITEM item) const
{
    wchar_t text[MAX_PATH] = {};
    TVITEMW wanted{};
    wanted.mask = TVIF_TEXT;
    wanted.hItem = item;
    wanted.pszText = text;
    wanted.cchTextMax = std::size(text);
    Send(TVM_GETITEMW, 0, &wanted);
    return text;
}

HTREEITEM CCustomTreeChildCtrl::NextItem(HTREEITEM item, UINT relation) const
{
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
}

bool CCustomTreeChildCtrl::IsPointOnItem(POINT point) const
{
    UINT where = 0;
    const HTREEITEM item = ItemAt(point, &where);
    if (!item)
        return false;
    RECT row = ItemRect(item, true);
    row.right = ClientRect().right;
    return (where & (TVHT_ONITEMICON | TVHT_ONITEMSTATEICON | TVHT_ONITEMBUTTON)) || PtInRect(&row, point);
}

bool CCustomTreeChildCtrl::selectAt(LPARAM point)
{
    SetFocus(window_);
    if (!IsPointOnItem(ToPoint(point)))
        return false;
    Send(TVM_SELECTITEM, TVGN_CARET, ItemAt(ToPoint(point)));
    return true;
}

void CCustomTreeChildCtrl::OnPaint()
{
    const CPaintDC screen(window_);
    const RECT client = ClientRect();
    const Handle<HDC, DeleteDC> buffer(CreateCompatibleDC(screen));
    const BitmapHandle bitmap(CreateCompatibleBitmap(screen, client.right, client.bottom));
    const Selection selected(buffer.get(), bitmap.get());
    FillRect(buffer.get(), &client, GetSysColorBrush(IsEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
    Send(WM_PRINTCLIENT, buffer.get(), PRF_CLIENT);
    BitBlt(screen, 0, 0, client.right, client.bottom, buffer.get(), 0, 0, SRCCOPY);
}
