// The list of protected or scanned objects, and the dialog that names one.
#pragma once

#include "resources/Ids.h"

#define IDB_HARD_DISK 2052
#define IDB_REMOVABLE_DRIVE 2053
#define IDB_NETWORK_DRIVE 2055
#define IDB_FOLDER 2056
#define IDB_QUARANTINE 2060

#define IDD_SCOPE 2042
#define IDC_SCOPE_GROUP 2222
#define IDC_SCOPE_LIST 2221

#define IDD_OBJECT_NAME 3201
#define IDC_OBJECT_PROMPT 3211
#define IDC_OBJECT_PATH 3212
#define IDC_SUBFOLDERS 3213
#define IDC_IS_FOLDER 2363
