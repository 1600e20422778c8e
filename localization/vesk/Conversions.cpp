#include "localization/vesk/Conversions.h"

#include <cstdlib>

namespace vesk {
namespace {

template <class Convert>
auto Converting(Convert convert)
{
    try {
        return convert();
    } catch (const std::bad_alloc&) {
        throw BadCast();
    }
}

/// The number of bytes of the character at `first`, or -1 when they are no character.
int ReadCharacter(const char* first, const char* last, wchar_t& character)
{
    character = L'\0';
    return *first == '\0' ? 1 : std::mbtowc(&character, first, last - first);
}

} // namespace

wstring_t StdToVeskWString(const std::wstring& text)
{
    return Converting([&] { return wstring_t(text); });
}

wstring_t StdToVeskWString(const wchar_t* text)
{
    return Converting([&] { return wstring_t(text ? text : L""); });
}

wstring_t EmptyVeskWString()
{
    return StdToVeskWString(L"");
}

std::wstring VeskToStdWString(const wstring_t& text)
{
    return Converting([&] { return std::wstring(text.view()); });
}

wstring_t NarrowToVeskWString(std::string_view text)
{
    const char* next = text.data();
    const char* const last = next + text.size();
    std::size_t count = 0;
    if (Failed(CountMultibyteChars(next, last, count)))
        throw BadCast();
    return Converting([&] {
        wstring_t wide;
        wide.resize_extra_at(0, count);
        for (std::size_t i = 0; i < count; ++i)
            next += ReadCharacter(next, last, wide.data()[i]);
        return wide;
    });
}

result_t CountMultibyteChars(const char* first, const char* last, std::size_t& count)
{
    for (count = 0; first != last; ++count) {
        wchar_t character = L'\0';
        const int length = ReadCharacter(first, last, character);
        if (length <= 0 || length > last - first)
            return eInvalidArgument;
        first += length;
    }
    return sOK;
}

} // namespace vesk
