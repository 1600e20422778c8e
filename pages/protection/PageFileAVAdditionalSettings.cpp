#include "pages/protection/PageFileAVAdditionalSettings.h"

#include "pages/protection/PageStoppingTaskSchedule.h"
#include "resources/dialogs/FileProtection.h"

PageFileAVAdditionalSettings::PageFileAVAdditionalSettings(const FileAVAdditionalData& data)
    : SheetPage(IDD_FILE_AV_ADDITIONAL, L"av", L"$additional$", L"file_av_additional"), data_(data),
      analyzer_(data.analyzer)
{
    OnClicked({IDC_USE_SCHEDULE}, [this] { updateControls(); });
    OnClicked({IDC_SCHEDULE}, [this] { OnSchedule(); });
}

void PageFileAVAdditionalSettings::DoDataExchange(const CDataExchange& dx)
{
    DDX_Choice(dx,
               {{IDC_MODE_SMART, SmartMode},
                {IDC_MODE_ACCESS, OnAccessAndChange},
                {IDC_MODE_OPEN, OnOpen},
                {IDC_MODE_EXECUTE, OnExecute}},
               data_.workingMode);
    DDX_Check(dx, IDC_USE_SCHEDULE, data_.enablePeriod);
    if (dx.saving)
        data_.analyzer = analyzer_.read();
}

void PageFileAVAdditionalSettings::OnInitDialog()
{
    anchor({
        {AnchorTopWide, {IDC_MODE_GROUP, IDC_MODE_SMART, IDC_MODE_ACCESS, IDC_MODE_OPEN, IDC_MODE_EXECUTE}},
        {AnchorTopWide, {IDC_PAUSE_GROUP, IDC_USE_SCHEDULE, IDC_ANALYZER_PLACE}},
        {AnchorTopRight, {IDC_SCHEDULE}},
    });
    embed(analyzer_, IDC_ANALYZER_PLACE);
    updateControls();
}

void PageFileAVAdditionalSettings::updateControls() const
{
    EnableControls({IDC_SCHEDULE}, IsChecked(IDC_USE_SCHEDULE));
}

void PageFileAVAdditionalSettings::OnSchedule()
{
    PageStoppingTaskSchedule dialog(data_.from, data_.to, window_);
    if (dialog.DoModal() == IDOK) {
        data_.from = dialog.stopAt();
        data_.to = dialog.continueAt();
    }
}
