// A list box with a check box on each row, which a click or the space bar toggles. Its template needs the styles
// LBS_OWNERDRAWFIXED and LBS_HASSTRINGS.
#pragma once

#include "platform/ui/CWnd.h"

/// The command code that the parent gets when the user has toggled a row.
inline constexpr UINT CLBN_CHKCHANGE = 40;

class CCheckListBox : public CWnd {
public:
    CCheckListBox();

    void AddString(const std::wstring& text, bool checked) const;
    bool GetCheck(int row) const { return Send(LB_GETITEMDATA, row) == TRUE; }

private:
    void PreSubclassWindow() override;
    void DrawItem(const DRAWITEMSTRUCT& item) const;
    void OnLButtonDown(POINT point);
    void toggle(int row) const;
};
