#include "pages/protection/PageHeuristicAnalyzer.h"

#include "platform/ui/Controls.h"
#include "resources/dialogs/Scanning.h"

#include <uxtheme.h>

namespace {

constexpr std::array<std::pair<const wchar_t*, const wchar_t*>, AnalyzerLevelCount> LevelTextKeys = {{
    {L"$maximum_protection_level$", L"$description_of_maximum_level$"},
    {L"$high_protection_level$", L"$description_of_high_level$"},
    {L"$optimal_protection_level$", L"$description_of_optimal_level$"},
}};

} // namespace

PageHeuristicAnalyzer::PageHeuristicAnalyzer(const AnalyzerSettings& settings)
    : Localized(CommonScope, IDD_ANALYZER), analyzerEnabled(settings.emulEnable), analyzerLevel(settings.emulLevelIndex)
{
    OnClicked({IDC_ANALYZER_ENABLE}, [this] { updateControls(); });
    AfterMessage(WM_VSCROLL, [this] { updateLevelTexts(); });
}

AnalyzerSettings PageHeuristicAnalyzer::read()
{
    UpdateData(true);
    return {.emulEnable = analyzerEnabled, .emulLevelIndex = analyzerLevel};
}

void PageHeuristicAnalyzer::DoDataExchange(const CDataExchange& dx)
{
    DDX_Check(dx, IDC_ANALYZER_ENABLE, analyzerEnabled);
    DDX_Slider(dx, IDC_ANALYZER_SLIDER, analyzerLevel, AnalyzerLevelCount);
}

void PageHeuristicAnalyzer::OnInitDialog()
{
    anchor({
        {AnchorAll, {IDC_ANALYZER_GROUP}},
        {AnchorTopWide, {IDC_ANALYZER_ENABLE}},
        {AnchorLeftTall, {IDC_ANALYZER_SLIDER}},
        {AnchorTopRight, {IDC_ANALYZER_NAME, IDC_ANALYZER_TEXT}},
    });
    EnableThemeDialogTexture(window_, ETDT_ENABLETAB); // it always lies on a tab
    nameFont_ = Control(IDC_ANALYZER_NAME).ChangeFont(FW_BOLD);
    updateControls();
    updateLevelTexts();
}

void PageHeuristicAnalyzer::updateControls() const
{
    EnableControls({IDC_ANALYZER_SLIDER, IDC_ANALYZER_NAME, IDC_ANALYZER_TEXT}, IsChecked(IDC_ANALYZER_ENABLE));
}

void PageHeuristicAnalyzer::updateLevelTexts()
{
    const auto& [name, description] = LevelTextKeys.at(Control<CSliderCtrl>(IDC_ANALYZER_SLIDER).GetPos());
    Control(IDC_ANALYZER_NAME).SetText(localize(name));
    Control(IDC_ANALYZER_TEXT).SetText(localize(description));
}
