// The sheet in which pages show their detailed settings: resizable, localised, and without an Apply button.
#pragma once

#include "controls/DialogControlAnchor.h"
#include "localization/LocalizationHelper.h"
#include "platform/ui/CPropertySheet.h"

class ResizablePropertySheet : public CPropertySheet, public LocalizationHelper {
public:
    /// The caption is already localised.
    ResizablePropertySheet(const std::wstring& caption, HWND owner);

private:
    void OnInitDialog() override;
    void OnSize();
    void OnGetMinMaxInfo(MINMAXINFO& limits) const;
    void OnPaint();
    void arrangeButtons();
    void makeResizable();
    void placePages() const;
    RECT frameAround(RECT client) const;

    DialogControlAnchor anchor_;
    RECT initialPage_{};
    RECT initialClient_{};
    RECT grip_{};
};
