/*
 * Loads the help viewer at run time and asks it for a topic by number; without the viewer nothing
 * happens.
 */
#include "platform/ui/HtmlHelp.h"

#include "platform/ui/Handle.h"

#include <htmlhelp.h>

void ShowHtmlHelp(HWND owner, const std::wstring& file, int contextId)
{
    const ModuleHandle viewer(LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!viewer)
        return;
    // The viewer's window outlives this call, and may outlive this module.
    HMODULE pinned = nullptr;
    // Pinned, the library stays loaded until the process ends, so the release by `viewer` on
    // return does not unload code that the help window still runs.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, L"hhctrl.ocx", &pinned);
    if (const auto htmlHelp = FindExport<decltype(&HtmlHelpW)>(viewer, "HtmlHelpW"))
        htmlHelp(owner, file.c_str(), HH_HELP_CONTEXT, contextId);
}
