#include "pages/protection/PageScanVirusAdditionalSettings.h"

#include "resources/dialogs/ScanTask.h"

PageScanVirusAdditionalSettings::PageScanVirusAdditionalSettings(const ScanVirusAdditionalData& data)
    : SheetPage(IDD_SCAN_ADDITIONAL, L"vs", L"$additional$", L"virus_scaning_additional_settings"), data_(data),
      analyzer_(data.analyzer)
{
}

void PageScanVirusAdditionalSettings::DoDataExchange(const CDataExchange& dx)
{
    DDX_Check(dx, IDC_USE_TALVO, data_.useTalvo);
    DDX_Check(dx, IDC_REGISTER_THREATS, data_.registerThreats);
    if (dx.saving)
        data_.analyzer = analyzer_.read();
}

void PageScanVirusAdditionalSettings::OnInitDialog()
{
    anchor({{AnchorTopWide, {IDC_SCAN_EXTRAS_GROUP, IDC_USE_TALVO, IDC_REGISTER_THREATS, IDC_ANALYZER_PLACE}}});
    embed(analyzer_, IDC_ANALYZER_PLACE);
}
