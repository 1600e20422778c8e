// Conversions between the framework's strings and the standard ones. Any failure is a BadCast.
#pragma once

#include "localization/vesk/String.h"

#include <string>
#include <typeinfo>

namespace vesk {

struct BadCast : std::bad_cast {
    const char* what() const noexcept override { return "bad cast"; }
};

wstring_t StdToVeskWString(const std::wstring& text);
/// Null counts as empty.
wstring_t StdToVeskWString(const wchar_t* text);
wstring_t EmptyVeskWString();
std::wstring VeskToStdWString(const wstring_t& text);

/// Through the multibyte encoding of the C runtime's locale.
wstring_t NarrowToVeskWString(std::string_view text);

/// On a failure `count` is the number of characters before the bad one.
result_t CountMultibyteChars(const char* first, const char* last, std::size_t& count);

} // namespace vesk
