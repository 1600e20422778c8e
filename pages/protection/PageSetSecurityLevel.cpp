#include "pages/protection/PageSetSecurityLevel.h"

#include "platform/ui/Controls.h"
#include "resources/dialogs/Scanning.h"

namespace {

enum SliderPosition : int { Top, Middle, Bottom };

struct LevelView {
    SecurityLevel level;
    SliderPosition position;
    const wchar_t* nameKey;
    const wchar_t* firstLineKey;
    const wchar_t* secondLineKey;
};

/// The first three are in the slider's order.
constexpr LevelView Levels[] = {
    {SecurityLevel::High, Top, L"$high$", L"$high_descript_1$", L"$high_descript_2$"},
    {SecurityLevel::Medium, Middle, L"$medium$", L"$medium_descript_1$", L"$medium_descript_2$"},
    {SecurityLevel::Low, Bottom, L"$low$", L"$low_descript_1$", L"$low_descript_2$"},
    {SecurityLevel::Custom, Middle, L"custom", L"$custom_descript_1$", L"$custom_descript_2$"},
};

/// Null for a stored value that is no level.
const LevelView* FindLevel(SecurityLevel level)
{
    const auto* found = std::ranges::find(Levels, level, &LevelView::level);
    return found == std::end(Levels) ? nullptr : found;
}

} // namespace

PageSetSecurityLevel::PageSetSecurityLevel() : Localized(CommonScope, IDD_SECURITY_LEVEL)
{
    AfterMessage(WM_VSCROLL, [this] { OnSliderMoved(); });
    OnClicked({IDC_LEVEL_DEFAULT}, [this] { chooseLevel(SecurityLevel::Medium); });
    OnClicked({IDC_SETTINGS}, [this] { Parent().Send(WM_LEVEL_SETTINGS); });
}

void PageSetSecurityLevel::OnInitDialog()
{
    anchor({
        {AnchorTopWide, {IDC_LEVEL_GROUP, IDC_LEVEL_NAME, IDC_LEVEL_LINE_1, IDC_LEVEL_LINE_2}},
        {AnchorTopLeft, {IDC_LEVEL_SLIDER}},
        {AnchorTopRight, {IDC_SETTINGS, IDC_LEVEL_DEFAULT, IDC_LEVEL_LOCK}},
    });
    lock_.SubclassWindow(Control(IDC_LEVEL_LOCK).GetSafeHwnd());
    Control<CSliderCtrl>(IDC_LEVEL_SLIDER).SetRange(Top, Bottom);
    nameFont_ = Control(IDC_LEVEL_NAME).ChangeFont(FW_BOLD);
    updateLevelTexts();
}

void PageSetSecurityLevel::setLevel(SecurityLevel level)
{
    level_ = level;
    const LevelView* view = FindLevel(level);
    Control<CSliderCtrl>(IDC_LEVEL_SLIDER).SetPos(view ? view->position : Top);
    EnableControls({IDC_LEVEL_DEFAULT}, enabled_ && level != SecurityLevel::Medium);
    updateLevelTexts();
}

void PageSetSecurityLevel::detectLevel(ParamsManager& manager, const ParamsPtr& settings, const std::wstring& component)
{
    setLevel(MatchLevel(manager, component, settings));
}

void PageSetSecurityLevel::enableControls(bool enable)
{
    enabled_ = enable;
    EnableControls(
        {IDC_LEVEL_GROUP, IDC_LEVEL_SLIDER, IDC_LEVEL_NAME, IDC_LEVEL_LINE_1, IDC_LEVEL_LINE_2, IDC_SETTINGS}, enable);
    EnableControls({IDC_LEVEL_DEFAULT}, enable && level_ != SecurityLevel::Medium);
    Invalidate();
}

void PageSetSecurityLevel::OnSliderMoved()
{
    const int position = Control<CSliderCtrl>(IDC_LEVEL_SLIDER).GetPos();
    chooseLevel(position >= Top && position <= Bottom ? Levels[position].level : level_);
}

void PageSetSecurityLevel::chooseLevel(SecurityLevel level)
{
    setLevel(level);
    Parent().Send(WM_LEVEL_CHANGED, 0, level);
}

PageSetSecurityLevel::LevelTexts PageSetSecurityLevel::getLevelTexts(SecurityLevel level)
{
    const LevelView* view = FindLevel(level);
    return view ? LevelTexts{localize(view->nameKey), localize(view->firstLineKey), localize(view->secondLineKey)}
                : LevelTexts();
}

void PageSetSecurityLevel::updateLevelTexts()
{
    const LevelTexts texts = getLevelTexts(level_);
    Control(IDC_LEVEL_NAME).SetText(texts.name);
    Control(IDC_LEVEL_LINE_1).SetText(texts.firstLine);
    Control(IDC_LEVEL_LINE_2).SetText(texts.secondLine);
}
