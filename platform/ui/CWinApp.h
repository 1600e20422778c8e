// The application object of a module that shows windows.
#pragma once

#include "platform/ui/Handle.h"

class CWinApp {
public:
    virtual ~CWinApp() = default;

    virtual BOOL InitInstance()
    {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
        return InitCommonControlsEx(&classes);
    }
};
