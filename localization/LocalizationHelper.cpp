#include "localization/LocalizationHelper.h"

#include "platform/ui/FailureScope.h"

namespace {

struct ChildLocalizationContext {
    const std::wstring& scope;
    LocalizationHelper& helper;
};

BOOL CALLBACK LocalizeChildWindowProc(HWND window, LPARAM parameter)
{
    const auto& context = *reinterpret_cast<ChildLocalizationContext*>(parameter);
    FailureScope::Catch([&] { context.helper.LocalizeWindowText(window, context.scope); });
    return TRUE;
}

bool HoldsTypedText(HWND window)
{
    wchar_t name[32] = {};
    GetClassNameW(window, name, std::size(name));
    constexpr std::wstring_view richEdit = L"RichEdit";
    return _wcsicmp(name, L"Edit") == 0 || _wcsicmp(name, L"ComboBox") == 0 ||
           _wcsnicmp(name, richEdit.data(), richEdit.size()) == 0;
}

} // namespace

bool IsLocalizationKey(const std::wstring& text)
{
    return text.size() >= 2 && text.front() == L'$' && text.back() == L'$';
}

std::wstring StripLocalizationKey(const std::wstring& key)
{
    return IsLocalizationKey(key) ? key.substr(1, key.size() - 2) : key;
}

std::wstring LocalizationHelper::LocalizeWithFallback(const std::wstring& scope, const std::wstring& key)
{
    const std::wstring name = StripLocalizationKey(key);
    std::wstring text = localizer_.Localize(scope, name);
    if (text.empty())
        text = localizer_.Localize(CommonScope, name);
    return text.empty() ? key : text;
}

void LocalizationHelper::LocalizeWindowText(HWND window, const std::wstring& scope)
{
    if (HoldsTypedText(window))
        return;
    wchar_t key[255] = {};
    GetWindowTextW(window, key, std::size(key));
    if (!IsLocalizationKey(key))
        return;
    if (const std::wstring text = LocalizeWithFallback(scope, StripLocalizationKey(key)); !text.empty())
        SetWindowTextW(window, text.c_str());
}

void LocalizationHelper::LocalizeChildWindows(HWND window, const std::wstring& scope)
{
    LocalizeWindowText(window, scope);
    ChildLocalizationContext context{scope, *this};
    FailureScope::Run([&] { EnumChildWindows(window, LocalizeChildWindowProc, reinterpret_cast<LPARAM>(&context)); });
}
