#include "pages/protection/PageStoppingTaskSchedule.h"

#include "platform/ui/Controls.h"
#include "resources/dialogs/FileProtection.h"

namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

void DDX_TimeOfDay(const CDataExchange& dx, int id, int& seconds)
{
    const auto picker = dx.dialog.Control<CDateTimeCtrl>(id);
    if (dx.saving) {
        const SYSTEMTIME time = picker.GetTime();
        seconds = time.wHour * Hour + time.wMinute * Minute;
        return;
    }
    const int shown = std::clamp(seconds, 0, Day - 1);
    SYSTEMTIME time{};
    time.wYear = 2000;
    time.wMonth = time.wDay = 1;
    time.wHour = shown / Hour;
    time.wMinute = shown % Hour / Minute;
    picker.SetFormat(L"HH:mm");
    picker.SetTime(time);
}

} // namespace

PageStoppingTaskSchedule::PageStoppingTaskSchedule(int stopAt, int continueAt, HWND owner)
    : ModalDialog(IDD_SCHEDULE, L"av", L"file_av_stopping_task_schedule", owner, {IDC_OK, IDC_CANCEL}), stopAt_(stopAt),
      continueAt_(continueAt)
{
}

void PageStoppingTaskSchedule::DoDataExchange(const CDataExchange& dx)
{
    DDX_TimeOfDay(dx, IDC_STOP_AT, stopAt_);
    DDX_TimeOfDay(dx, IDC_CONTINUE_AT, continueAt_);
}
