// The page of the cloud reputation service, and its agreement.
#pragma once

#include "resources/Ids.h"

#define IDD_QFX 2076
#define IDC_QFX_GROUP 2319
#define IDC_QFX_DESCRIPTION 2328
#define IDC_QFX_USE 2321
#define IDC_QFX_AGREEMENT 2322
#define IDC_QFX_GLOBAL 2320
#define IDC_QFX_PRIVATE 2332
#define IDC_QFX_LOCK 2325
#define IDC_QFX_PROXY_GROUP 2323
#define IDC_QFX_PROXY 2324
#define IDC_QFX_PROXY_FALLBACK 2311
#define IDC_QFX_PROXY_LOCK 2326

#define IDD_QFX_AGREEMENT 2077
#define IDC_AGREEMENT_TEXT 2329
#define IDC_DECLINE 3220
