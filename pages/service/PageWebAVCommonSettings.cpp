#include "pages/service/PageWebAVCommonSettings.h"

#include "resources/dialogs/WebProtection.h"

PageWebAVCommonSettings::PageWebAVCommonSettings(const HttpSettingsData& data)
    : SheetPage(IDD_WEB_COMMON, L"wav", L"$common_settings$", L"web_av_common"), data_(data)
{
    OnClicked({IDC_USE_ANTIPHISHING, IDC_PHISHING_HEURISTIC}, [this] { updateControls(); });
}

void PageWebAVCommonSettings::DoDataExchange(const CDataExchange& dx)
{
    constexpr int levelCount = 3;
    DDX_Check(dx, IDC_USE_WMUF, data_.UseWMUF);
    DDX_Check(dx, IDC_USE_ANTIPHISHING, data_.UseAntiphishing);
    DDX_Check(dx, IDC_PHISHING_HEURISTIC, data_.UseHeuristic);
    DDX_Slider(dx, IDC_PHISHING_LEVEL, data_.HeuristicLevel, levelCount);
}

void PageWebAVCommonSettings::OnInitDialog()
{
    anchor({
        {AnchorTopWide, {IDC_METHODS_GROUP, IDC_USE_WMUF}},
        {AnchorTopWide, {IDC_PHISHING_GROUP, IDC_USE_ANTIPHISHING, IDC_PHISHING_HEURISTIC, IDC_PHISHING_MID}},
        {AnchorTopLeft, {IDC_PHISHING_MIN}},
        {AnchorTopRight, {IDC_PHISHING_LEVEL, IDC_PHISHING_MAX}},
    });
    updateControls();
}

void PageWebAVCommonSettings::updateControls() const
{
    const bool antiphishing = IsChecked(IDC_USE_ANTIPHISHING);
    const bool heuristic = IsChecked(IDC_PHISHING_HEURISTIC);
    EnableControls({IDC_PHISHING_HEURISTIC}, antiphishing);
    EnableControls({IDC_PHISHING_LEVEL}, antiphishing && heuristic);
    EnableControls({IDC_PHISHING_MIN, IDC_PHISHING_MID, IDC_PHISHING_MAX}, heuristic);
}
