// A static text that looks like a link and reports clicks to its dialog.
#pragma once

#include "platform/ui/CStatic.h"

class StaticLinkText : public CStatic {
public:
    StaticLinkText();

    void SetBold(bool bold);

private:
    void PreSubclassWindow() override;
    static LRESULT OnSetCursor(WPARAM, LPARAM);
    static LRESULT CtlColor(WPARAM dc, LPARAM);

    FontHandle font_;
};
