// The web threat protection page, its sheet and the editor of trusted URLs.
#pragma once

#include "resources/dialogs/Scanning.h"

#define IDD_WEB_AV 2038
#define IDC_WEB_LOCK 2331
#define IDC_WEB_ENABLE 2330
#define IDC_BLOCK 2186
#define IDC_HTTPS_GROUP 2194
#define IDC_HTTPS 3219
// Has the same number as the shared IDC_ADD, so the two must not be used for different controls of
// one dialog.
#define IDC_HTTPS_LOCK 3050

#define IDD_WEB_COMMON 3207
#define IDC_METHODS_GROUP 2332
#define IDC_USE_WMUF 2124
#define IDC_PHISHING_GROUP 2337
#define IDC_USE_ANTIPHISHING 2125
#define IDC_PHISHING_HEURISTIC 2338
#define IDC_PHISHING_LEVEL 2204
#define IDC_PHISHING_MIN 2339
#define IDC_PHISHING_MID 2340
#define IDC_PHISHING_MAX 2341

#define IDD_TRUSTED_URLS 3208
#define IDC_USE_TRUSTED_URLS 2123
#define IDC_URL_LIST 2344

#define IDD_URL_EDITOR 3209
// Equal to IDC_ADDRESS_EXAMPLE, which belongs to another dialog's editor, so the two do not meet.
#define IDC_URL_PROMPT 3214
#define IDC_URL 2345
