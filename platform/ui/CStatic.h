// A static control of a template that the program gives a behaviour of its own.
#pragma once

#include "platform/ui/CWnd.h"

class CStatic : public CWnd {
public:
    CStatic()
    {
        // Left alone, a static control is transparent to the mouse, and with it would be everything inside.
        OnMessage(WM_NCHITTEST, [](WPARAM, LPARAM) { return HTCLIENT; });
    }
};
