// The update page, its sources and their editor.
#pragma once

#include "resources/Ids.h"

#define IDD_UPDATE 2001
#define IDC_UPDATE_GROUP 2168
#define IDC_UPDATE_MODULES 2123
#define IDC_COPY_UPDATES 2278
#define IDC_COPY_FOLDER 2146
#define IDC_UPDATE_LOCK 2105

#define IDD_UPDATE_SOURCES 2034
#define IDC_SOURCE_LIST 2273

#define IDD_SOURCE_EDITOR 2061
#define IDC_SOURCE_URL 2146
