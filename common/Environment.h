// Where the plug-in lies and which language it speaks.
#pragma once

#include <string>

/// The folder of the plug-in's library, ending with a backslash; empty when Windows cannot tell.
std::wstring GetPluginDirectory();

/// The language code that the product's registry key names; "en" when it names none.
std::wstring GetUiLanguage();
