/*
 * Provides the counters, the trace output and the text arrays of the SDK. An array counts as one
 * live object from its allocation until it is freed.
 */
#include "platform/sdk/Base.h"

#include "platform/sdk/SdkObject.h"

#include <cstdarg>
#include <cwchar>
#include <iterator>
#include <windows.h>

long liveObjects = 0;

namespace {

QZSTD::TraceSink traceSink = nullptr;
int maxTraceLevel = 0;

} // namespace

long QZSTD_InterlockedIncrement(long* value)
{
    return InterlockedIncrement(value);
}

long QZSTD_InterlockedDecrement(long* value)
{
    return InterlockedDecrement(value);
}

long QZSTD_CountLiveObjects()
{
    return liveObjects;
}

void QZSTD::SetTraceSink(TraceSink sink, int maxLevel)
{
    traceSink = sink;
    maxTraceLevel = maxLevel;
}

void QZSTD::Trace(int level, const wchar_t* component, const wchar_t* format, ...) noexcept
{
    // With a maximum of 2, levels up to 2 pass and 3 is dropped before any formatting.
    if (!traceSink || level > maxTraceLevel)
        return;
    wchar_t line[2048] = {}; // a longer line is cut
    va_list arguments;
    va_start(arguments, format);
    // The last element is left out of the size and stays zero, so a cut line still ends.
    std::vswprintf(line, std::size(line) - 1, format, arguments);
    va_end(arguments);
    traceSink(level, component, line);
}

void QZSTD_AllocArrayWSTR(const wchar_t* const* texts, std::size_t count, QZSTD::QVWSTRARR& array)
{
    // One block holds the pointers and, behind them, the texts.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < count; ++i)
        characters += std::wcslen(texts[i]) + 1;
    // For "a" and "bcd" this is two pointers and 2 + 4 characters. A count of 0 still gives a
    // block that has to be freed.
    auto** block = static_cast<wchar_t**>(::operator new(count * sizeof(wchar_t*) + characters * sizeof(wchar_t)));
    auto* next = reinterpret_cast<wchar_t*>(block + count);
    for (std::size_t i = 0; i < count; ++i) {
        block[i] = std::wcscpy(next, texts[i]);
        next += std::wcslen(next) + 1;
    }
    // Overwrites the array without freeing what it held.
    array = {block, count};
    QZSTD_InterlockedIncrement(&liveObjects);
}

void QZSTD_FreeArrayWSTR(QZSTD::QVWSTRARR& array)
{
    if (!array.texts)
        return;
    ::operator delete(array.texts);
    // Clearing it makes a second call return early, so the count drops only once.
    array = {};
    QZSTD_InterlockedDecrement(&liveObjects);
}
