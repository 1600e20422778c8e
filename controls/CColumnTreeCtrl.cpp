#include "controls/CColumnTreeCtrl.h"

#include "platform/ui/Resources.h"
#include "resources/Ids.h"

#include <algorithm>

namespace {

// Column widths at 96 dots per inch. The event column takes what the others leave, and never less than this.
constexpr int EventColumnWidth = 380;
constexpr int CheckColumnWidth = 100;
constexpr int MinimumColumnWidth = 60;
constexpr int SpacerOverhang = 5;
constexpr int LineScroll = 15;
constexpr int IconSize = 16;
constexpr int ClassicBoxSize = 16;
constexpr int ThemedBoxMargin = 5;
constexpr int LabelMargin = 2;

int VerticalBarWidth()
{
    return GetSystemMetrics(SM_CXVSCROLL);
}

int HorizontalBarHeight()
{
    return GetSystemMetrics(SM_CYHSCROLL);
}

void InsertHeaderItem(const WindowView& header, std::wstring text, int width)
{
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.pszText = text.data();
    item.cxy = width;
    item.fmt = HDF_LEFT | HDF_STRING;
    header.Send(HDM_INSERTITEMW, 0, &item);
}

} // namespace

CColumnTreeCtrl::CColumnTreeCtrl()
{
    AfterMessage(WM_SIZE, [this] { layOut(); });
    OnMessage(WM_ERASEBKGND, [](WPARAM, LPARAM) { return FALSE; });
    OnMessage(WM_PAINT, [this](WPARAM, LPARAM) {
        OnPaint();
        return 0;
    });
    OnMessage(WM_HSCROLL, [this](WPARAM wParam, LPARAM) {
        OnHScroll(LOWORD(wParam), HIWORD(wParam));
        return 0;
    });
    OnMessage(WM_NOTIFY, [this](WPARAM, LPARAM lParam) { return OnChildNotify(*reinterpret_cast<NMHDR*>(lParam)); });
    OnMessage(WM_LBUTTONDOWN, [this](WPARAM, LPARAM point) {
        OnLButtonDown(ToPoint(point));
        return Default();
    });
    OnMessage(WM_ENABLE, [this](WPARAM enable, LPARAM) {
        EnableControls({HeaderId, SpacerId, TreeId, ScrollBarId}, enable);
        return 0;
    });
    OnMessage(WM_SETTINGCHANGE, [this](WPARAM wParam, LPARAM lParam) {
        for (const int id : {HeaderId, SpacerId, TreeId, ScrollBarId})
            Control(id).Send(WM_SETTINGCHANGE, wParam, lParam);
        for (const int id : {HeaderId, SpacerId})
            Control(id).Send(WM_SETFONT, GetStockObject(DEFAULT_GUI_FONT), TRUE);
        measureHeader();
        layOut();
        return 0;
    });
}

HTREEITEM CColumnTreeCtrl::InsertItem(const std::wstring& text, IconKey icon, bool firstCheck, bool secondCheck,
                                      HTREEITEM parent)
{
    const HTREEITEM item = tree_.InsertItem(text, icon, parent);
    checks_[item] = {firstCheck, secondCheck};
    return item;
}

void CColumnTreeCtrl::ShowFromTop()
{
    tree_.SelectSetFirstVisible(tree_.GetNextItem(nullptr, TVGN_ROOT));
    layOut();
}

std::pair<bool, bool> CColumnTreeCtrl::GetItemChecks(HTREEITEM item) const
{
    const auto found = checks_.find(item);
    return found == checks_.end() ? std::pair(false, false)
                                  : std::pair(found->second[SecondCheck], found->second[FirstCheck]);
}

void CColumnTreeCtrl::Initialize()
{
    tree_.CreateChild(WC_TREEVIEWW,
                      WS_VISIBLE | WS_TABSTOP | TVS_NOHSCROLL | TVS_NOTOOLTIPS | TVS_FULLROWSELECT |
                          TVS_DISABLEDRAGDROP,
                      window_, TreeId);
    header_.CreateChild(WC_HEADERW, WS_VISIBLE | HDS_BUTTONS | HDS_FULLDRAG, window_, HeaderId);
    spacer_.CreateChild(WC_HEADERW, 0, window_, SpacerId);
    scrollBar_.CreateChild(WC_SCROLLBARW, SBS_HORZ, window_, ScrollBarId);
    for (const int id : {TreeId, HeaderId, SpacerId})
        Control(id).Send(WM_SETFONT, GetFont(), FALSE);
    measureHeader();
    createImages();
    // Room for a whole check box between its margins.
    tree_.Send(TVM_SETITEMHEIGHT, std::max<int>(tree_.Send(TVM_GETITEMHEIGHT), IconSize) + 2 * ThemedBoxMargin - 2);

    InsertColumn(L"$sound$", Scale(CheckColumnWidth));
    InsertColumn(L"$balloon$", Scale(CheckColumnWidth));
    InsertColumn(L"$event$", Scale(EventColumnWidth));
    InsertHeaderItem(spacer_, {}, VerticalBarWidth() + SpacerOverhang);
    updateWidths();
}

void CColumnTreeCtrl::InsertColumn(const std::wstring& key, int width)
{
    InsertHeaderItem(header_, LocalizeWithFallback(L"userint", key), width);
}

void CColumnTreeCtrl::createImages()
{
    const auto icons = {IDI_CRITICAL, IDI_WARNING_EVENT, IDI_INFORMATION_EVENT}; // in the order of IconKey
    images_.reset(ImageList_Create(IconSize, IconSize, ILC_COLOR32 | ILC_MASK, icons.size(), 1));
    for (const int icon : icons)
        ImageList_AddIcon(images_.get(), LoadResourceIcon(icon, IconSize).get());
    tree_.Send(TVM_SETIMAGELIST, TVSIL_NORMAL, images_.get());
}

void CColumnTreeCtrl::measureHeader()
{
    RECT client = ClientRect();
    WINDOWPOS place{};
    HDLAYOUT layout{&client, &place};
    header_.Send(HDM_LAYOUT, 0, &layout);
    headerHeight_ = place.cy;
}

void CColumnTreeCtrl::fitEventColumn(int room)
{
    if (std::exchange(fittedRoom_, room) == room)
        return; // a width that the user has chosen stays until the room changes
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    item.cxy = std::max(Scale(EventColumnWidth), room - (columnEnds_.back() - columnEnds_.front()));
    if (item.cxy == columnEnds_.front())
        return;
    fitting_ = true;
    header_.Send(HDM_SETITEMW, 0, &item);
    fitting_ = false;
    readWidths();
}

void CColumnTreeCtrl::updateWidths()
{
    readWidths();
    layOut();
}

void CColumnTreeCtrl::readWidths()
{
    columnEnds_.resize(header_.Send(HDM_GETITEMCOUNT));
    int total = 0;
    for (std::size_t column = 0; column < columnEnds_.size(); ++column) {
        HDITEMW item{};
        item.mask = HDI_WIDTH;
        header_.Send(HDM_GETITEMW, column, &item);
        columnEnds_[column] = total += item.cxy;
    }
}

int CColumnTreeCtrl::scrollRange() const
{
    return columnEnds_.back() + (tree_.HasVerticalScrollBar() ? VerticalBarWidth() : 0);
}

void CColumnTreeCtrl::layOut()
{
    if (columnEnds_.empty())
        return;
    const auto [left, top, width, height] = ClientRect();
    // The tree's new height decides whether it has a vertical bar, which in turn decides the rest.
    for (int pass = 0; pass < 2; ++pass) {
        const bool vertical = tree_.HasVerticalScrollBar();
        const int inner = width - (vertical ? VerticalBarWidth() : 0);
        fitEventColumn(inner);
        const int range = scrollRange();
        const bool horizontal = width < range && height >= headerHeight_ + HorizontalBarHeight();
        const int bottom = height - (horizontal ? HorizontalBarHeight() : 0);
        offset_ = std::clamp<int>(offset_, 0, std::max<int>(range - width, 0));

        const SCROLLINFO bar{sizeof bar, SIF_RANGE | SIF_PAGE | SIF_POS, 0, range, UINT(width), offset_, 0};
        SetScrollInfo(scrollBar_.GetSafeHwnd(), SB_CTL, &bar, TRUE);
        scrollBar_.Move(0, height - HorizontalBarHeight(), inner, HorizontalBarHeight());
        scrollBar_.Show(horizontal);
        header_.Move(-offset_, 0, inner + offset_, headerHeight_);
        spacer_.Move(inner, 0, VerticalBarWidth(), headerHeight_);
        spacer_.Show(vertical);
        tree_.Move(-offset_, headerHeight_, width + offset_, bottom - headerHeight_);
        if (tree_.HasVerticalScrollBar() == vertical)
            break;
    }
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CColumnTreeCtrl::OnHScroll(int request, int thumb)
{
    const int page = Width(ClientRect());
    const std::map<int, int> targets = {
        {SB_LINELEFT, offset_ - LineScroll},
        {SB_LINERIGHT, offset_ + LineScroll},
        {SB_PAGELEFT, offset_ - page},
        {SB_PAGERIGHT, offset_ + page},
        {SB_THUMBTRACK, thumb},
        {SB_LEFT, 0},
        {SB_RIGHT, scrollRange()},
    };
    if (const auto target = targets.find(request); target != targets.end()) {
        offset_ = target->second;
        layOut();
    }
}

void CColumnTreeCtrl::OnPaint()
{
    // Only the square between the two scroll bars is not covered by a child.
    const CPaintDC dc(window_);
    RECT corner = ClientRect();
    corner.left = corner.right - VerticalBarWidth();
    corner.top = corner.bottom - HorizontalBarHeight();
    if (tree_.HasVerticalScrollBar())
        FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
}

LRESULT CColumnTreeCtrl::OnChildNotify(NMHDR& header)
{
    if (header.idFrom == TreeId && header.code == NM_CUSTOMDRAW)
        return OnTreeCustomDraw(reinterpret_cast<NMTVCUSTOMDRAW&>(header));
    if (header.idFrom == HeaderId && header.code == HDN_ITEMCHANGINGW) {
        const HDITEMW& item = *reinterpret_cast<NMHEADERW&>(header).pitem;
        return (item.mask & HDI_WIDTH) && item.cxy < Scale(MinimumColumnWidth);
    }
    if (header.idFrom == HeaderId && header.code == HDN_ITEMCHANGEDW) {
        if (!fitting_)
            updateWidths();
        return 0;
    }
    if (header.idFrom == TreeId && header.code == TVN_ITEMEXPANDEDW)
        layOut();

    const NMHDR original = header;
    header.hwndFrom = window_;
    header.idFrom = GetDlgCtrlID(window_);
    const LRESULT result = Parent().Send(WM_NOTIFY, header.idFrom, &header);
    header = original;
    return result;
}

void CColumnTreeCtrl::OnLButtonDown(POINT point)
{
    const HTREEITEM item = tree_.HitTest(point);
    if (!checks_.contains(item))
        return;
    // The boxes are found where they would be drawn now: scrolling moves a row without drawing it again.
    const RECT row = tree_.GetItemRect(item, false);
    const bool themed = openTheme() != nullptr;
    for (const Check check : {FirstCheck, SecondCheck}) {
        const RECT box = checkBoxRect(row, check, themed);
        if (point.x <= box.left || point.x >= box.right || point.y <= box.top || point.y >= box.bottom)
            continue;
        auto& own = checks_[item];
        own[check] = !own[check];
        own[SecondCheck] = own[SecondCheck] && own[FirstCheck];
        for (HTREEITEM above = item; above && own[check]; above = tree_.GetNextItem(above, TVGN_PARENT))
            checks_[above][check] = true;
        propagateDown(item, check, own[check]);
        break;
    }
    RedrawWindow(tree_.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CColumnTreeCtrl::propagateDown(HTREEITEM item, Check check, bool value)
{
    checks_[item][check] = value;
    for (HTREEITEM child = tree_.GetNextItem(item, TVGN_CHILD); child; child = tree_.GetNextItem(child, TVGN_NEXT))
        propagateDown(child, check, value);
}

LRESULT CColumnTreeCtrl::OnTreeCustomDraw(const NMTVCUSTOMDRAW& draw) const
{
    const NMCUSTOMDRAW& common = draw.nmcd;
    if (common.dwDrawStage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    if (common.dwDrawStage == CDDS_ITEMPREPAINT)
        return CDRF_NOTIFYPOSTPAINT;
    if (common.dwDrawStage != CDDS_ITEMPOSTPAINT || IsRectEmpty(&common.rc))
        return CDRF_DODEFAULT;

    const auto item = reinterpret_cast<HTREEITEM>(common.dwItemSpec);
    RECT row = tree_.GetItemRect(item, false);
    drawLabel(draw, item);
    for (const int end : columnEnds_) {
        RECT cell{0, row.top, end - 1, row.bottom};
        DrawEdge(common.hdc, &cell, BDR_SUNKENINNER, BF_RIGHT);
    }
    DrawEdge(common.hdc, &row, BDR_SUNKENINNER, BF_BOTTOM);

    const auto [second, first] = GetItemChecks(item);
    const ThemeHandle theme = openTheme();
    DrawCheckBox(common.hdc, theme, checkBoxRect(row, FirstCheck, theme != nullptr), first, true);
    DrawCheckBox(common.hdc, theme, checkBoxRect(row, SecondCheck, theme != nullptr), second, first);
    return CDRF_DODEFAULT;
}

void CColumnTreeCtrl::drawLabel(const NMTVCUSTOMDRAW& draw, HTREEITEM item) const
{
    // The tree has drawn its label across the columns, so it is wiped and drawn again inside the first.
    const HDC dc = draw.nmcd.hdc;
    RECT label = tree_.GetItemRect(item, true);
    label.right = tree_.ClientRect().right;
    FillRect(dc, &label, GetSysColorBrush(tree_.IsEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));

    label.right = columnEnds_.back();
    if (draw.clrTextBk != GetSysColor(COLOR_WINDOW) && draw.clrTextBk != CLR_NONE) {
        SetDCBrushColor(dc, draw.clrTextBk);
        FillRect(dc, &label, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    if (draw.nmcd.uItemState & CDIS_FOCUS)
        DrawFocusRect(dc, &label);

    const std::wstring text = tree_.GetItemText(item);
    label.right = columnEnds_.front();
    InflateRect(&label, -LabelMargin, -1);
    const Selection font(dc, tree_.GetFont());
    SetTextColor(dc, draw.clrText);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.substr(0, text.find(L'\t')).c_str(), -1, &label,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

RECT CColumnTreeCtrl::checkBoxRect(const RECT& row, Check check, bool themed) const
{
    const int width = themed ? Height(row) : ClassicBoxSize;
    const int height = themed ? Height(row) - 2 * ThemedBoxMargin : ClassicBoxSize;
    const int left = (columnEnds_[check] + columnEnds_[check + 1] - width) / 2;
    const int top = (row.top + row.bottom - height) / 2;
    return {left, top, left + width, top + height};
}
