// The page of an installation package.
#pragma once

#include "resources/Ids.h"

#define IDD_INSTALLER 2082
#define IDC_INSTALL_SCAN 2169
#define IDC_INSTALL_CONNECTOR 2361
#define IDC_INSTALL_FILE_AV 2170
#define IDC_INSTALL_WEB_AV 2359
#define IDC_INSTALL_IDS 2360
#define IDC_INSTALL_GUI 2362
// Other dialogs use 2123 too, such as IDC_UPDATE_MODULES: a control id has to be unique only
// within its dialog.
#define IDC_INSTALL_QFX 2123
#define IDC_INSTALL_AGREEMENT 2105
