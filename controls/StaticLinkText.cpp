#include "controls/StaticLinkText.h"

StaticLinkText::StaticLinkText()
{
    OnMessage(WM_SETCURSOR, OnSetCursor);
    OnReflected(WM_CTLCOLORSTATIC, CtlColor);
}

void StaticLinkText::SetBold(bool bold)
{
    font_ = ChangeFont(bold ? FW_BOLD : FW_NORMAL, true);
}

void StaticLinkText::PreSubclassWindow()
{
    AddStyle(SS_NOTIFY);
    SetBold(false);
}

LRESULT StaticLinkText::OnSetCursor(WPARAM, LPARAM)
{
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
}

LRESULT StaticLinkText::CtlColor(WPARAM dc, LPARAM)
{
    constexpr COLORREF blue = RGB(0, 0, 255);
    SetTextColor(reinterpret_cast<HDC>(dc), blue);
    return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}
