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

std::wstring WidenBytes(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    return {bytes, bytes + text.size()};
}

std::wstring UIntToWString(unsigned value)
{
    return WidenBytes(std::to_string(value));
}

std::optional<int> ReadInt(const std::wstring& text)
{
    int value = 0;
    return boost::conversion::try_lexical_convert(text, value) ? std::optional(value) : std::nullopt;
}
