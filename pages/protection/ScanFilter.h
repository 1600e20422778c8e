// Which files a component scans: the stored "ScanFilter", and the radio buttons that show it.
#pragma once

#include "platform/ui/DataExchange.h"
#include "resources/dialogs/Scanning.h"

enum ScanFilter : int { ScanByContent = 0, ScanAllFiles = 1, ScanByExtension = 2 };

inline void DDX_ScanFilter(const CDataExchange& dx, int& filter)
{
    DDX_Choice(dx,
               {{IDC_ALL_FILES, ScanAllFiles}, {IDC_BY_CONTENT, ScanByContent}, {IDC_BY_EXTENSION, ScanByExtension}},
               filter);
}
