#include "platform/ui/CCheckListBox.h"

#include "platform/ui/Drawing.h"

namespace {

constexpr int Padding = 2;

} // namespace

CCheckListBox::CCheckListBox()
{
    OnReflected(WM_DRAWITEM, [this](WPARAM, LPARAM lParam) {
        DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    });
    for (const UINT press : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
        OnMessage(press, [this](WPARAM, LPARAM lParam) {
            OnLButtonDown(ToPoint(lParam));
            return Default();
        });
    }
    OnMessage(WM_KEYDOWN, [this](WPARAM key, LPARAM) {
        if (key == VK_SPACE)
            toggle(Send(LB_GETCARETINDEX));
        return Default();
    });
}

void CCheckListBox::AddString(const std::wstring& text, bool checked) const
{
    Send(LB_SETITEMDATA, Send(LB_ADDSTRING, 0, text.c_str()), checked);
}

void CCheckListBox::PreSubclassWindow()
{
    const CClientDC dc(window_);
    const Selection font(dc, GetFont());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    Send(LB_SETITEMHEIGHT, 0, metrics.tmHeight + 2 * Padding);
}

void CCheckListBox::DrawItem(const DRAWITEMSTRUCT& item) const
{
    const int row = item.itemID;
    if (row < 0)
        return;
    // The check box has a square at the start of the row.
    RECT box = item.rcItem;
    RECT label = item.rcItem;
    label.left = box.right = box.left + Height(box);
    FillRect(item.hDC, &box, GetSysColorBrush(COLOR_WINDOW));
    InflateRect(&box, -Padding, -Padding);
    DrawCheckBox(item.hDC, ThemeHandle(OpenThemeData(nullptr, L"Button")), box, GetCheck(row), true);

    const bool selected = item.itemState & ODS_SELECTED;
    FillRect(item.hDC, &label, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(item.hDC, &label);
    std::wstring text(Send(LB_GETTEXTLEN, row), L'\0');
    Send(LB_GETTEXT, row, text.data());
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SetBkMode(item.hDC, TRANSPARENT);
    label.left += Padding;
    DrawTextW(item.hDC, text.c_str(), -1, &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CCheckListBox::OnLButtonDown(POINT point)
{
    const int rowHeight = Send(LB_GETITEMHEIGHT);
    if (point.x < rowHeight)
        toggle(Send(LB_GETTOPINDEX) + point.y / rowHeight);
}

void CCheckListBox::toggle(int row) const
{
    if (row < 0 || row >= Send(LB_GETCOUNT))
        return;
    Send(LB_SETITEMDATA, row, !GetCheck(row));
    Invalidate();
    Parent().Send(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), CLBN_CHKCHANGE), window_);
}
