#include "common/Environment.h"

#include "common/Product.h"
#include "platform/ui/Handle.h"
#include "platform/ui/Resources.h"

std::wstring GetPluginDirectory()
{
    const std::wstring path = GetModulePath();
    const std::wstring folder = path.substr(0, path.rfind(L'\\') + 1);

    // Windows opens a path of MAX_PATH or more characters only with this prefix.
    const std::wstring prefix = LR"(\\?\)";
    constexpr std::size_t longestNameInside = 60;
    if (folder.size() + longestNameInside < MAX_PATH || folder.starts_with(prefix))
        return folder;
    return prefix + (folder.starts_with(LR"(\\)") ? L"UNC" + folder.substr(1) : folder);
}

std::wstring GetUiLanguage()
{
    constexpr const wchar_t* fallback = L"en";
    const std::wstring path =
        std::wstring(LR"(SOFTWARE\Velmora\Components\34\Products\)") + ProductId + L'\\' + ProductVersion;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return fallback;
    const Handle<HKEY, RegCloseKey> key(opened);

    wchar_t code[16] = {};
    DWORD size = sizeof code;
    if (RegQueryValueExW(key.get(), L"Localization", nullptr, nullptr, reinterpret_cast<BYTE*>(code), &size) !=
        ERROR_SUCCESS)
        return fallback;
    return {code, wcsnlen(code, std::size(code))};
}
