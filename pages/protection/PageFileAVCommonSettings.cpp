#include "pages/protection/PageFileAVCommonSettings.h"

#include "resources/dialogs/FileProtection.h"

PageFileAVCommonSettings::PageFileAVCommonSettings(const FileAVCommonData& data)
    : SheetPage(IDD_FILE_AV_COMMON, L"av", L"$common$", L"file_av_common"), data_(data),
      postponeSize_(IDC_POSTPONE_SIZE, IDC_POSTPONE_SPIN), unpackSize_(IDC_UNPACK_SIZE, IDC_UNPACK_SPIN)
{
    OnClicked({IDC_SCAN_ARCHIVES, IDC_POSTPONE, IDC_UNPACK_LIMIT}, [this] { updateCompoundControls(); });
}

void PageFileAVCommonSettings::DoDataExchange(const CDataExchange& dx)
{
    DDX_ScanFilter(dx, data_.scanFilter);
    DDX_Check(dx, IDC_USE_TALVO, data_.useTalvo);
    DDX_Check(dx, IDC_ONLY_NEW, data_.onlyNewAndChanged);
    DDX_Check(dx, IDC_SCAN_ARCHIVES, data_.scanArchives);
    DDX_Check(dx, IDC_SCAN_INSTALLERS, data_.scanSfxArchives);
    DDX_Check(dx, IDC_SCAN_OLE, data_.scanOle);
    DDX_Check(dx, IDC_POSTPONE, data_.useCompoundPostponeSize);
    postponeSize_.exchange(dx, data_.compoundPostponeSize);
    DDX_Check(dx, IDC_UNPACK_LIMIT, data_.useSizeLimit);
    unpackSize_.exchange(dx, data_.sizeLimit);
}

void PageFileAVCommonSettings::OnInitDialog()
{
    anchor({
        {AnchorTopWide, {IDC_FILE_TYPES_GROUP, IDC_ALL_FILES, IDC_BY_CONTENT, IDC_BY_EXTENSION}},
        {AnchorTopWide, {IDC_OPTIMIZATION_GROUP, IDC_USE_TALVO, IDC_ONLY_NEW}},
        {AnchorTopWide, {IDC_COMPOUND_GROUP, IDC_SCAN_ARCHIVES, IDC_SCAN_INSTALLERS, IDC_SCAN_OLE}},
        {AnchorTopWide, {IDC_POSTPONE, IDC_UNPACK_LIMIT}},
        {AnchorTopRight, {IDC_POSTPONE_SIZE, IDC_POSTPONE_SPIN, IDC_POSTPONE_UNIT}},
        {AnchorTopRight, {IDC_UNPACK_SIZE, IDC_UNPACK_SPIN, IDC_UNPACK_UNIT}},
    });
    updateCompoundControls();
}

bool PageFileAVCommonSettings::OnKillActive()
{
    return require(postponeSize_.isReadable(), L"$invalid_value_suspendinglimit$") &&
           require(unpackSize_.isReadable(), L"$invalid_value_donotunpackinglimit$");
}

void PageFileAVCommonSettings::updateCompoundControls() const
{
    const bool archives = IsChecked(IDC_SCAN_ARCHIVES);
    EnableControls({IDC_POSTPONE, IDC_UNPACK_LIMIT}, archives);
    postponeSize_.enable(archives && IsChecked(IDC_POSTPONE));
    unpackSize_.enable(archives && IsChecked(IDC_UNPACK_LIMIT));
}
