// How a page tells the console that the user has changed something.
#pragma once

#include "platform/sdk/Plugin.h"

inline const UINT PageModifiedMessage = RegisterWindowMessageW(QZPlugin::PageModifiedMessageName);

inline void SendPageModified(HWND owner)
{
    if (owner)
        SendMessageW(owner, PageModifiedMessage, 0, 0);
}
