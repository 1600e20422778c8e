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

bool CCustomTreeChildCtrl::IsPointOnItem(POINT point) const
{
    UINT where = 0;
    const HTREEITEM item = HitTest(point, &where);
    if (!item)
        return false;
    RECT row = GetItemRect(item, true);
    row.right = ClientRect().right;
    return (where & (TVHT_ONITEMICON | TVHT_ONITEMSTATEICON | TVHT_ONITEMBUTTON)) || PtInRect(&row, point);
}

bool CCustomTreeChildCtrl::selectAt(LPARAM point)
{
    SetFocus(window_);
    if (!IsPointOnItem(ToPoint(point)))
        return false;
    SelectItem(HitTest(ToPoint(point)));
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
