#include "pages/protection/PageExceptionDescription.h"

#include "pages/protection/PageClassification.h"
#include "pages/protection/PageExcludedComponents.h"
#include "pages/protection/PageObjectName.h"
#include "platform/ui/Drawing.h"
#include "resources/dialogs/Protection.h"

namespace {

constexpr const wchar_t* HelpTopic = L"protection_exception_description";
constexpr int RowGap = 2;
constexpr int LinesPerRange = 10;
constexpr int PagesPerRange = 20;

void SetTop(const WindowView& control, int top)
{
    RECT bounds = control.Bounds();
    OffsetRect(&bounds, 0, top - bounds.top);
    control.Move(bounds);
}

} // namespace

PageExceptionDescription::PageExceptionDescription() : Localized(L"prot", IDD_RULE_PANE)
{
    setHelpTopic(HelpTopic);
    OnClicked({IDC_OBJECT_LINK}, [this] { OnObjectLink(); });
    OnClicked({IDC_VERDICT_LINK}, [this] { OnClassificationLink(); });
    OnClicked({IDC_COMPONENTS_LINK}, [this] { OnComponentsLink(); });
    OnClicked({IDC_ANY_COMPONENT_LINK}, [this] {
        rule_.anyComponent = !rule_.anyComponent;
        OnRuleEdited();
    });
    OnMessage(WM_VSCROLL, [this](WPARAM wParam, LPARAM) {
        OnVScroll(LOWORD(wParam), HIWORD(wParam));
        return 0;
    });
    for (const UINT message : {WM_CTLCOLORDLG, WM_CTLCOLORSTATIC})
        OnMessage(message, [this](WPARAM dc, LPARAM) { return OnCtlColor(reinterpret_cast<HDC>(dc)); });
}

void PageExceptionDescription::showRule(const ExclusionRule& rule)
{
    rule_ = rule;
    hidden_ = false;
    refresh();
}

void PageExceptionDescription::hideAll()
{
    if (std::exchange(hidden_, true))
        return;
    ShowControls({IDC_PANE_HEADING, IDC_OBJECT_LABEL, IDC_OBJECT_LINK, IDC_VERDICT_LABEL, IDC_VERDICT_LINK,
                  IDC_COMPONENT_LABEL, IDC_ANY_COMPONENT_LINK, IDC_COMPONENTS_LINK},
                 false);
    ShowScrollBar(window_, SB_VERT, FALSE);
}

void PageExceptionDescription::DoDataExchange(const CDataExchange& dx)
{
    DDX_Control(dx, IDC_OBJECT_LINK, objectLink_);
    DDX_Control(dx, IDC_VERDICT_LINK, verdictLink_);
    DDX_Control(dx, IDC_ANY_COMPONENT_LINK, anyComponentLink_);
    DDX_Control(dx, IDC_COMPONENTS_LINK, componentsLink_);
}

void PageExceptionDescription::OnInitDialog()
{
    hideAll(); // the scroll bar too: the template's widths leave no room for it
    anchor({
        {AnchorLeftRight,
         {IDC_PANE_HEADING, IDC_OBJECT_LINK, IDC_VERDICT_LINK, IDC_ANY_COMPONENT_LINK, IDC_COMPONENTS_LINK}},
        {AnchorLeft, {IDC_OBJECT_LABEL, IDC_VERDICT_LABEL, IDC_COMPONENT_LABEL}},
    });
    const RECT firstRow = Control(IDC_OBJECT_LABEL).Bounds();
    headingTop_ = Control(IDC_PANE_HEADING).Bounds().top;
    rowTop_ = firstRow.top;
    rowHeight_ = Height(firstRow);
}

void PageExceptionDescription::OnSize()
{
    Localized::OnSize();
    refresh();
}

void PageExceptionDescription::OnVScroll(int request, int thumb)
{
    const int line = scrollMaximum_ / LinesPerRange;
    const int page = scrollMaximum_ / PagesPerRange;
    const std::map<int, int> changes = {
        {SB_LINEUP, -line},
        {SB_LINEDOWN, line},
        {SB_PAGEUP, -page},
        {SB_PAGEDOWN, page},
        {SB_THUMBPOSITION, thumb - scrollPosition_},
    };
    if (const auto change = changes.find(request); change != changes.end() && !hidden_) {
        scrollPosition_ += change->second;
        layoutControls();
    }
}

LRESULT PageExceptionDescription::OnCtlColor(HDC dc)
{
    Default(); // a link sets its own text colour
    SetBkColor(dc, RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}

void PageExceptionDescription::OnObjectLink()
{
    PageObjectName dialog(LocalizeWithFallback(CommonScope, L"$exclude_from_protection_scope$"), HelpTopic,
                          rule_.object, window_);
    if (dialog.DoModal() == IDOK) {
        rule_.object = dialog.getScanObject();
        OnRuleEdited();
    }
}

void PageExceptionDescription::OnClassificationLink()
{
    PageClassification dialog(rule_.classification, window_);
    if (dialog.DoModal() == IDOK) {
        rule_.classification = dialog.getClassification();
        OnRuleEdited();
    }
}

void PageExceptionDescription::OnComponentsLink()
{
    PageExcludedComponents dialog(rule_.components, window_);
    if (dialog.DoModal() == IDOK) {
        rule_.components = dialog.getSelection();
        OnRuleEdited();
    }
}

void PageExceptionDescription::OnRuleEdited()
{
    refresh();
    Parent().Send(WM_RULE_CHANGED);
}

void PageExceptionDescription::refresh()
{
    if (hidden_)
        return;
    updateObjectLink();
    updateClassificationLink();
    updateComponentsLink();
    layoutControls();
}

void PageExceptionDescription::updateObjectLink()
{
    setLink(objectLink_, rule_.object.path);
}

void PageExceptionDescription::updateClassificationLink()
{
    const RuleClassification& verdict = rule_.classification;
    setLink(verdictLink_,
            verdict.verdict_mask.empty() ? std::wstring() : verdict.verdict_mask + L' ' + verdict.verdict_path);
}

void PageExceptionDescription::updateComponentsLink()
{
    setLink(anyComponentLink_, localize(rule_.anyComponent ? L"$any$" : L"$setted$"));
    std::wstring names;
    for (const std::wstring& id : rule_.components)
        names += (names.empty() ? L"" : L"\n") + componentNames_.of(id);
    setLink(componentsLink_, names);
}

void PageExceptionDescription::setLink(StaticLinkText& link, const std::wstring& text)
{
    link.SetBold(text.empty());
    fitLinkToText(link, text.empty() ? localize(L"$select$") : text);
}

void PageExceptionDescription::fitLinkToText(const StaticLinkText& link, const std::wstring& text) const
{
    // A path has no blanks to break at, so lines are broken between any two characters.
    RECT bounds = link.Bounds();
    const CClientDC dc(link.GetSafeHwnd());
    const Selection font(dc, link.GetFont());
    std::wstring wrapped;
    int lineWidth = 0;
    for (const wchar_t character : text) {
        SIZE size{};
        GetTextExtentPoint32W(dc, &character, 1, &size);
        if (character != L'\n' && !IS_LOW_SURROGATE(character) && lineWidth > 0 &&
            lineWidth + size.cx > Width(bounds)) {
            wrapped += L'\n';
            lineWidth = 0;
        }
        wrapped += character;
        lineWidth = character == L'\n' ? 0 : lineWidth + size.cx;
    }
    link.SetText(wrapped);
    bounds.bottom = bounds.top + (1 + std::ranges::count(wrapped, L'\n')) * rowHeight_;
    link.Move(bounds);
}

int PageExceptionDescription::placeRows() const
{
    const std::pair<ControlIds, bool> rows[] = {
        {{IDC_OBJECT_LABEL, IDC_OBJECT_LINK}, rule_.object.Enabled},
        {{IDC_VERDICT_LABEL, IDC_VERDICT_LINK}, rule_.classification.useClassification},
        {{IDC_COMPONENT_LABEL, IDC_ANY_COMPONENT_LINK}, true},
        {{IDC_COMPONENTS_LINK}, !rule_.anyComponent},
    };
    SetTop(Control(IDC_PANE_HEADING), headingTop_ - scrollPosition_);
    Control(IDC_PANE_HEADING).Show(true);
    int height = 0;
    for (const auto& [ids, shown] : rows) {
        ShowControls(ids, shown);
        if (!shown)
            continue;
        for (const int id : ids)
            SetTop(Control(id), rowTop_ + height - scrollPosition_);
        height += Height(Control(ids.back()).Bounds()) + RowGap;
    }
    return height - RowGap;
}

void PageExceptionDescription::layoutControls()
{
    const int overflow = rowTop_ + placeRows() - Height(Bounds());
    scrollMaximum_ = overflow > 0 ? rowTop_ + overflow : 0;
    if (const int position = std::clamp(scrollPosition_, 0, scrollMaximum_); position != scrollPosition_) {
        scrollPosition_ = position;
        placeRows();
    }
    Invalidate();
    // Last: when the bar comes or goes, the pane's width changes and it is laid out again.
    const SCROLLINFO bar{sizeof bar,
                         SIF_RANGE | SIF_PAGE | SIF_POS,
                         0,
                         scrollMaximum_,
                         UINT(scrollMaximum_ / PagesPerRange),
                         scrollPosition_,
                         0};
    SetScrollInfo(window_, SB_VERT, &bar, TRUE);
    ShowScrollBar(window_, SB_VERT, scrollMaximum_ > 0);
}
