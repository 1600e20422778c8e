#include "pages/service/PageReportSettings.h"

#include "platform/ui/Controls.h"
#include "resources/dialogs/Reports.h"
#include "settings/StorageLayout.h"

namespace {

constexpr const wchar_t* FullReport = L"settings.FullReport";
constexpr const wchar_t* KeepRecentReports = L"settings.KeepRecentReports";
constexpr const wchar_t* ReportSpan = L"settings.ReportSpan";
constexpr const wchar_t* ReportSpanPeriod = L"settings.ReportSpanPeriod";
constexpr const wchar_t* StorageSpan = L"settings.QBSpan";
constexpr const wchar_t* StorageSpanPeriod = L"settings.QBSpanPeriod";

// The range of the arrows only: a typed period is stored as it is.
constexpr int FewestDays = 1;
constexpr int MostDays = 365;

} // namespace

PageReportSettings::PageReportSettings(ParamsManagerPtr manager) : SettingsPage(IDD_REPORT, L"report", manager)
{
    OnClicked({IDC_REPORT_SPAN, IDC_STORAGE_SPAN}, [this] { updateControls(); });
    OnCommand(IDC_REPORT_DAYS, EN_CHANGE, [this] { reportIfChanged(IDC_REPORT_DAYS, ReportSpanPeriod); });
    OnCommand(IDC_STORAGE_DAYS, EN_CHANGE, [this] { reportIfChanged(IDC_STORAGE_DAYS, StorageSpanPeriod); });
}

void PageReportSettings::OnInitDialog()
{
    anchor({
        {AnchorTopWide, {IDC_REPORT_GROUP, IDC_FULL_REPORT, IDC_RECENT_REPORTS, IDC_REPORT_SPAN}},
        {AnchorTopRight, {IDC_REPORT_LOCK, IDC_REPORT_DAYS, IDC_REPORT_DAYS_SPIN, IDC_REPORT_DAYS_UNIT}},
        {AnchorTopWide, {IDC_STORAGE_GROUP, IDC_STORAGE_SPAN}},
        {AnchorTopRight, {IDC_STORAGE_LOCK, IDC_STORAGE_DAYS, IDC_STORAGE_DAYS_SPIN, IDC_STORAGE_DAYS_UNIT}},
    });
    wire(IDC_REPORT_LOCK, reportLock_);
    wire(IDC_STORAGE_LOCK, storageLock_);
    wire({IDC_FULL_REPORT, IDC_RECENT_REPORTS, IDC_REPORT_SPAN, IDC_STORAGE_SPAN});
    for (const int id : {IDC_REPORT_DAYS_SPIN, IDC_STORAGE_DAYS_SPIN})
        Control<CSpinButtonCtrl>(id).SetRange(FewestDays, MostDays);
}

void PageReportSettings::exchange(const SettingsExchange& product)
{
    product.check(IDC_FULL_REPORT, FullReport);
    product.check(IDC_RECENT_REPORTS, KeepRecentReports);
    product.check(IDC_REPORT_SPAN, ReportSpan);
    product.number(IDC_REPORT_DAYS, ReportSpanPeriod);
    product.lock(reportLock_, {FullReport, KeepRecentReports, ReportSpan, ReportSpanPeriod});

    product.check(IDC_STORAGE_SPAN, StorageSpan);
    product.number(IDC_STORAGE_DAYS, StorageSpanPeriod);
    product.lock(storageLock_, {StorageSpan, StorageSpanPeriod});
}

void PageReportSettings::loadDataToUI(ParamsManager& manager)
{
    exchange(loading(manager.loadParams(ProductSection)));
    updateControls();
}

void PageReportSettings::saveDataFromUI(ParamsManager& manager)
{
    exchange(saving(manager.loadParams(ProductSection)));
    manager.saveParams(ProductSection);
}

void PageReportSettings::updateControls() const
{
    EnableControls({IDC_REPORT_DAYS, IDC_REPORT_DAYS_SPIN}, IsChecked(IDC_REPORT_SPAN));
    EnableControls({IDC_STORAGE_DAYS, IDC_STORAGE_DAYS_SPIN}, IsChecked(IDC_STORAGE_SPAN));
}

void PageReportSettings::reportIfChanged(int editId, const wchar_t* key) const
{
    if (getParamsManager().loadParams(ProductSection)->getValue<std::wstring>(key) != Control(editId).GetText())
        reportModified();
}
