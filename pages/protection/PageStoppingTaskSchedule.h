// Takes the times of day at which file protection stops and continues, in seconds, to the minute.
#pragma once

#include "controls/ModalDialog.h"

class PageStoppingTaskSchedule final : public ModalDialog {
public:
    PageStoppingTaskSchedule(int stopAt, int continueAt, HWND owner);

    int stopAt() const { return stopAt_; }
    int continueAt() const { return continueAt_; }

private:
    void DoDataExchange(const CDataExchange& dx) override;

    int stopAt_;
    int continueAt_;
};
