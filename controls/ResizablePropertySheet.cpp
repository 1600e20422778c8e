#include "controls/ResizablePropertySheet.h"

#include "platform/ui/Drawing.h"
#include "resources/Ids.h"

namespace {

constexpr int ButtonWidth = 90;
constexpr int ButtonGap = 6;

} // namespace

ResizablePropertySheet::ResizablePropertySheet(const std::wstring& caption, HWND owner) : CPropertySheet(caption, owner)
{
    AfterMessage(WM_SIZE, [this] { OnSize(); });
    // Windows gives a page the size that the sheet opened with.
    AfterMessage(CPropertyPage::ActivatedMessage, [this] { placePages(); });
    OnMessage(WM_GETMINMAXINFO, [this](WPARAM, LPARAM lParam) {
        OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
        return Default();
    });
    OnMessage(WM_PAINT, [this](WPARAM, LPARAM) {
        OnPaint();
        return 0;
    });
    OnMessage(WM_NCHITTEST, [this](WPARAM, LPARAM lParam) {
        POINT point = ToPoint(lParam);
        ScreenToClient(window_, &point);
        return PtInRect(&grip_, point) ? HTBOTTOMRIGHT : Default();
    });
}

void ResizablePropertySheet::OnInitDialog()
{
    SetIcon(IDI_PRODUCT);
    makeResizable();
    initialClient_ = ClientRect();
    initialPage_ = ActivePage().Bounds();
    arrangeButtons();
    anchor_.AddControls(window_,
                        {{AnchorBottomRight, {IDOK, IDCANCEL, BackButtonId, IDHELP}}, {AnchorAll, {TabControlId}}});
    LocalizeChildWindows(window_, CommonScope);
}

void ResizablePropertySheet::arrangeButtons()
{
    // Cancel takes the place of Apply, the last button.
    const WindowView apply = Control(ApplyButtonId);
    RECT place = (apply.GetSafeHwnd() ? apply : Control(IDCANCEL)).Bounds();
    apply.Show(false);
    place.left = place.right - ButtonWidth;
    Control(IDCANCEL).Move(place);
    Control(IDCANCEL).SetText(L"$cancel$");
    OffsetRect(&place, -ButtonWidth - ButtonGap, 0);
    Control(IDOK).Move(place);
    Control(IDOK).SetText(L"$ok$");
}

void ResizablePropertySheet::makeResizable()
{
    // The thicker frame goes around the client area, not into it.
    const RECT client = ClientRect();
    AddStyle(WS_THICKFRAME | WS_MAXIMIZEBOX);
    GetSystemMenu(window_, TRUE); // a fixed dialog's menu has no Size command, and Windows sizes nothing without it
    const RECT frame = frameAround(client);
    SetWindowPos(window_, nullptr, 0, 0, Width(frame), Height(frame),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void ResizablePropertySheet::OnSize()
{
    InvalidateRect(window_, &grip_, TRUE);
    anchor_.OnSize(window_);
    placePages();
}

void ResizablePropertySheet::placePages() const
{
    if (IsRectEmpty(&initialPage_))
        return;
    const RECT client = ClientRect();
    RECT place = initialPage_;
    place.right += client.right - initialClient_.right;
    place.bottom += client.bottom - initialClient_.bottom;
    for (const CPropertyPage* page : pages()) {
        if (page->GetSafeHwnd())
            page->Move(place);
    }
}

void ResizablePropertySheet::OnGetMinMaxInfo(MINMAXINFO& limits) const
{
    const RECT frame = frameAround(initialClient_);
    limits.ptMinTrackSize = {Width(frame), Height(frame)};
}

void ResizablePropertySheet::OnPaint()
{
    grip_ = ClientRect();
    grip_.left = grip_.right - GetSystemMetrics(SM_CXHSCROLL);
    grip_.top = grip_.bottom - GetSystemMetrics(SM_CYVSCROLL);
    InvalidateRect(window_, &grip_, FALSE);
    const CPaintDC dc(window_);
    RECT cancel = Control(IDCANCEL).Bounds();
    ExcludeClipRect(dc, cancel.left, cancel.top, cancel.right, cancel.bottom);
    DrawFrameControl(dc, &grip_, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

RECT ResizablePropertySheet::frameAround(RECT client) const
{
    AdjustWindowRectEx(&client, GetStyle(), FALSE, GetWindowLongW(window_, GWL_EXSTYLE));
    return client;
}
