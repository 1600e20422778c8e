// Opens compiled help.
#pragma once

#include <string>
#include <windows.h>

/// The viewer itself tells the user about a file or topic that it cannot open.
void ShowHtmlHelp(HWND owner, const std::wstring& file, int contextId);
