// Strict conversions between UTF-8 and UTF-16, and between texts and numbers.
#pragma once

#include <optional>
#include <string>

/// Text that is not UTF-8 is a std::range_error. Reports of errors use ErrorText, which never fails.
std::wstring Utf8ToWide(const std::string& text);

/// A surrogate without its partner is a std::out_of_range.
std::string WideToUtf8(const std::wstring& text);

/// Each byte becomes one character.
std::wstring WidenBytes(std::string_view text);

std::wstring UIntToWString(unsigned value);

/// An optional sign and the digits of a 32-bit integer, and nothing else.
std::optional<int> ReadInt(const std::wstring& text);
