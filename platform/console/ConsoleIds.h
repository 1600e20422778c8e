// The resources of the console.
#pragma once

#define IDI_CONSOLE 1

#define IDD_CONSOLE 10
#define IDC_PAGE_LIST 100
#define IDC_APPLY 101
#define IDC_SUBTITLE 102
#define IDC_SUBTITLE_RULE 103
#define IDC_PAGE_AREA 104
