#include "common/TextConversion.h"

#include "platform/sdk/Texts.h"

#include <boost/lexical_cast/try_lexical_convert.hpp>
#include <stdexcept>

std::wstring Utf8ToWide(const std::string& text)
{
    if (auto wide = QZSTD::DecodeUtf8(text))
        return std::move(*wide);
    throw std::range_error("Invalid UTF-8 sequence");
}

std::string WideToUtf8(const std::wstring& text)
{
    if (auto bytes = QZSTD::EncodeUtf8(text))
        return std::move(*bytes);
    throw std::out_of_range("Invalid UTF-16 sequence");
}

std::wstring UIntToWString(unsigned value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

std::optional<int> ReadInt(const std::wstring& text)
{
    int value = 0;
    return boost::conversion::try_lexical_convert(text, value) ? std::optional(value) : std::nullopt;
}
