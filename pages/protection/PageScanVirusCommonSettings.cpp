#include "pages/protection/PageScanVirusCommonSettings.h"

#include "resources/dialogs/ScanTask.h"

PageScanVirusCommonSettings::PageScanVirusCommonSettings(const ScanVirusCommonData& data)
    : SheetPage(IDD_SCAN_COMMON, L"vs", L"$general$", L"virus_scaning_common_settings"), data_(data),
      seconds_(IDC_SECONDS, IDC_SECONDS_SPIN), megabytes_(IDC_MEGABYTES, IDC_MEGABYTES_SPIN)
{
    OnClicked({IDC_TIME_LIMIT, IDC_SIZE_LIMIT}, [this] { updateControls(); });
}

void PageScanVirusCommonSettings::DoDataExchange(const CDataExchange& dx)
{
    const std::vector<std::wstring> scopes = {localize(L"$only_new$"), localize(L"$all$")};
    DDX_ScanFilter(dx, data_.scanFilter);
    DDX_Check(dx, IDC_ONLY_NEW, data_.onlyNewAndChanged);
    DDX_Check(dx, IDC_TIME_LIMIT, data_.useTimeLimit);
    seconds_.exchange(dx, data_.timeLimit);
    DDX_Check(dx, IDC_SIZE_LIMIT, data_.useSizeLimit);
    megabytes_.exchange(dx, data_.sizeLimit);
    DDX_Check(dx, IDC_SCAN_ARCHIVES, data_.scanArchives);
    DDX_CBIndex(dx, IDC_WHICH_ARCHIVES, data_.archivesScope, scopes);
    DDX_Check(dx, IDC_SCAN_OLE, data_.scanOle);
    DDX_CBIndex(dx, IDC_WHICH_OLE, data_.oleScope, scopes);
    DDX_Check(dx, IDC_SCAN_MAIL, data_.scanMail);
    DDX_Check(dx, IDC_ASK_PASSWORD, data_.askPassword);
}

void PageScanVirusCommonSettings::OnInitDialog()
{
    anchor({
        {AnchorTopWide, {IDC_FILE_TYPES_GROUP, IDC_ALL_FILES, IDC_BY_CONTENT, IDC_BY_EXTENSION}},
        {AnchorTopWide, {IDC_OPTIMIZATION_GROUP, IDC_ONLY_NEW, IDC_TIME_LIMIT, IDC_SIZE_LIMIT}},
        {AnchorTopRight, {IDC_SECONDS, IDC_SECONDS_SPIN, IDC_SECONDS_UNIT}},
        {AnchorTopRight, {IDC_MEGABYTES, IDC_MEGABYTES_SPIN, IDC_MEGABYTES_UNIT}},
        {AnchorTopWide, {IDC_COMPOUND_GROUP, IDC_SCAN_ARCHIVES, IDC_SCAN_OLE, IDC_SCAN_MAIL, IDC_ASK_PASSWORD}},
        {AnchorTopRight, {IDC_WHICH_ARCHIVES, IDC_WHICH_OLE}},
    });
    updateControls();
}

bool PageScanVirusCommonSettings::OnKillActive()
{
    return require(seconds_.isReadable(), L"$invalid_value_scantimelimit$") &&
           require(megabytes_.isReadable(), L"$invalid_value_scansizelimit$");
}

void PageScanVirusCommonSettings::updateControls() const
{
    seconds_.enable(IsChecked(IDC_TIME_LIMIT));
    megabytes_.enable(IsChecked(IDC_SIZE_LIMIT));
}
