// Views of the common controls that need nothing but messages.
#pragma once

#include "platform/ui/WindowView.h"

// Typed views that turn each call into a message sent to the control behind the handle. Nothing is
// cached here: the items, range, position and date live in the control, so copies of a view agree
// with each other. Send waits until the control has handled the message, so a getter sees what the
// setter before it did.
struct CComboBox : WindowView {
    using WindowView::WindowView;

    void SetItems(const std::vector<std::wstring>& texts) const
    {
        // Without this a second call would append the items again. It also drops the selection, so
        // SetCurSel has to come after SetItems.
        Send(CB_RESETCONTENT);
        for (const std::wstring& text : texts)
            Send(CB_ADDSTRING, 0, text.c_str());
    }

    int GetCurSel() const { return Send(CB_GETCURSEL); }
    // An index of -1 clears the selection, and GetCurSel returns -1 when nothing is selected.
    void SetCurSel(int index) const { Send(CB_SETCURSEL, index); }
};

struct CSliderCtrl : WindowView {
    using WindowView::WindowView;

    /// With a tick at every position.
    void SetRange(int lowest, int highest) const
    {
        // Both limits travel in one LPARAM, 16 bits each, so larger values would be cut off.
        Send(TBM_SETRANGE, FALSE, MAKELPARAM(lowest, highest));
        Send(TBM_SETTICFREQ, 1);
        Send(TBM_SETPAGESIZE, 0, 1);
    }

    int GetPos() const { return Send(TBM_GETPOS); }
    void SetPos(int position) const { Send(TBM_SETPOS, TRUE, position); }
};

struct CSpinButtonCtrl : WindowView {
    using WindowView::WindowView;

    void SetRange(int lowest, int highest) const { Send(UDM_SETRANGE32, lowest, highest); }
    /// The last good position, when the buddy's text is none.
    int GetPos() const { return Send(UDM_GETPOS32); }
    void SetPos(int position) const { Send(UDM_SETPOS32, 0, position); }
};

struct CDateTimeCtrl : WindowView {
    using WindowView::WindowView;

    void SetFormat(const wchar_t* format) const { Send(DTM_SETFORMATW, 0, format); }
    void SetTime(const SYSTEMTIME& time) const { Send(DTM_SETSYSTEMTIME, GDT_VALID, &time); }

    SYSTEMTIME GetTime() const
    {
        SYSTEMTIME time{};
        Send(DTM_GETSYSTEMTIME, 0, &time);
        return time;
    }
};
