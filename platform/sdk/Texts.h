// Conversions between UTF-8 and UTF-16, and the text of a caught failure, for the console and plug-ins alike.
#pragma once

#include "platform/sdk/Errors.h"
#include "platform/sdk/InterfaceRef.h"

#include <exception>
#include <optional>
#include <string>
#include <windows.h>

namespace QZSTD {

/// With the flag MB_ERR_INVALID_CHARS bad input gives nothing; without it, replacement characters.
inline std::optional<std::wstring> DecodeUtf8(std::string_view text, DWORD flags = MB_ERR_INVALID_CHARS)
{
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, flags, text.data(), text.size(), wide.data(), wide.size()));
    return wide.empty() && !text.empty() ? std::nullopt : std::optional(std::move(wide));
}

/// With the flag WC_ERR_INVALID_CHARS a lone surrogate gives nothing; without it, a replacement character.
inline std::optional<std::string> EncodeUtf8(std::wstring_view text, DWORD flags = WC_ERR_INVALID_CHARS)
{
    constexpr std::size_t mostBytesPerUnit = 3;
    std::string bytes(text.size() * mostBytesPerUnit, '\0');
    bytes.resize(
        WideCharToMultiByte(CP_UTF8, flags, text.data(), text.size(), bytes.data(), bytes.size(), nullptr, nullptr));
    return bytes.empty() && !text.empty() ? std::nullopt : std::optional(std::move(bytes));
}

/// A null character would end a text where it becomes a C string, as the text of an exception does, and all that
/// follows it would be lost: it is spelled "\x00", as the lines of standard error spell it.
template <class Char>
std::basic_string<Char> SpellNulls(std::basic_string<Char> text)
{
    constexpr Char spelled[] = {'\\', 'x', '0', '0'};
    for (std::size_t at = text.find(Char()); at != text.npos; at = text.find(Char(), at + std::size(spelled)))
        text.replace(at, 1, spelled, std::size(spelled));
    return text;
}

/// An error's text for a report. Bytes that are not UTF-8 are replaced, so the report cannot fail over them.
inline std::wstring ErrorText(const std::exception& error)
{
    return DecodeUtf8(error.what(), 0).value_or(std::wstring());
}

/// The text of a failure that ends here. An SDK error's reference is released.
inline std::wstring ConsumeFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (QZERR::Error* caught) {
        if (const InterfaceRef<QZERR::Error> error(caught); error)
            return error->GetMsg();
    } catch (const std::exception& error) {
        return ErrorText(error);
    } catch (...) {
    }
    return L"Unknown error";
}

} // namespace QZSTD
