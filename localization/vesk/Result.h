// Result codes of the component framework: negative is a failure.
#pragma once

#include <cstdint>

namespace vesk {

using result_t = std::int32_t;

inline constexpr result_t sOK = 0;
inline constexpr result_t eNoInterface = 0x80000001;
inline constexpr result_t eOutOfMemory = 0x80000041;
inline constexpr result_t eNotSupported = 0x80000042;
inline constexpr result_t eNotImplemented = 0x80000043;
inline constexpr result_t eInvalidArgument = 0x80000046;
inline constexpr result_t eUnspecified = 0x8000004B;
inline constexpr result_t eNotFound = 0x8000004C;
inline constexpr result_t eMediaError = 0x80000059;
inline constexpr result_t eInvalidState = 0x8000006A;
inline constexpr result_t eFileNotFound = 0x80010102;
inline constexpr result_t ePathNotFound = 0x80010103;

constexpr bool Failed(result_t result)
{
    return result < 0;
}

constexpr bool IsPlatformResult(result_t result)
{
    return (result >> 16 & 0x7FFF) == 1;
}

const wchar_t* ResultCodeName(result_t result);
const wchar_t* PlatformResultCodeName(result_t result);
result_t ResultFromWin32Error(unsigned long error);

} // namespace vesk
