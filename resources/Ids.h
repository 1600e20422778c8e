// The resources and control ids that several dialogs share. The others are in a header beside their templates.
#pragma once

#define IDI_PRODUCT 5
#define IDB_LOCKS 2039
#define IDI_CRITICAL 2079
#define IDI_WARNING_EVENT 2080
#define IDI_INFORMATION_EVENT 2081

#define IDC_STATIC (-1)
#define IDC_ADD 3050
#define IDC_CHANGE 3090
#define IDC_DELETE 3091
#define IDC_OK 3064
#define IDC_CANCEL 3065
#define IDC_CONFIGURE 3088
#define IDC_SETTINGS 2184
