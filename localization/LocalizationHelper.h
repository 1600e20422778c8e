// Resolves the keys that code and dialog templates write between dollar signs.
#pragma once

#include "localization/Localizer.h"

/// The scope that every other one falls back to.
inline constexpr const wchar_t* CommonScope = L"common";

bool IsLocalizationKey(const std::wstring& text);

/// The key without its enclosing dollar signs, if it has them.
std::wstring StripLocalizationKey(const std::wstring& key);

class LocalizationHelper {
public:
    /// The text in `scope`, else in the common scope, else the key as it was passed.
    std::wstring LocalizeWithFallback(const std::wstring& scope, const std::wstring& key);

    /// Replaces a window's text if it is a key. What an edit control holds was typed, and is left alone.
    void LocalizeWindowText(HWND window, const std::wstring& scope);

    /// The same for a window and all its descendants.
    void LocalizeChildWindows(HWND window, const std::wstring& scope);

private:
    Localizer localizer_{BuildLanguageContext()};
};
