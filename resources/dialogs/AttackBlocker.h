// The page of the network attack blocker, its exclusions and their editor.
#pragma once

#include "resources/Ids.h"

#define IDD_IDS 2078
#define IDC_IDS_LOCK 2353
#define IDC_IDS_ENABLE 2346
#define IDC_BAN_GROUP 2347
#define IDC_BAN 2348
#define IDC_BAN_MINUTES 2349
#define IDC_BAN_MINUTES_SPIN 2350
#define IDC_BAN_MINUTES_UNIT 2351
#define IDC_EXCLUSIONS 2352
#define IDC_BAN_LOCK 2358

#define IDD_IDS_EXCLUSIONS 3210
#define IDC_ADDRESS_NOTE 2354
#define IDC_ADDRESS_LIST 2355

#define IDD_ADDRESS_EDITOR 3211
#define IDC_ADDRESS 2356
#define IDC_ADDRESS_EXAMPLE 3214
