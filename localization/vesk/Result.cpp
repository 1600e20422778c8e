#include "localization/vesk/Result.h"

#include <utility>
#include <windows.h>

namespace vesk {
namespace {

constexpr std::pair<std::uint32_t, const wchar_t*> GeneralNames[] = {
    {0x00000000, L"No error"},
    {0x00000001, L"False"},
    {0x80000001, L"Interface not supported"},
    {0x80000040, L"Unexpected"},
    {0x80000041, L"Out of memory"},
    {0x80000042, L"Not supported"},
    {0x80000043, L"Not implemented"},
    {0x80000044, L"Buffer too small"},
    {0x80000045, L"Access denied"},
    {0x80000046, L"Invalid argument"},
    {0x8000004A, L"Not matched"},
    {0x8000004B, L"Unspecified error"},
    {0x8000004C, L"Not found"},
    {0x8000004D, L"Found"},
    {0x8000004F, L"Locked"},
    {0x80000050, L"Not locked"},
    {0x80000051, L"Operation cancelled"},
    {0x80000057, L"Method not found"},
    {0x80000058, L"Stack is empty"},
    {0x80000059, L"Media error"},
    {0x8000005A, L"Invalid signature"},
    {0x8000005B, L"Invalid version"},
    {0x8000005C, L"Invalid size"},
    {0x8000005D, L"Invalid type"},
    {0x8000005E, L"Invalid index"},
    {0x80000062, L"Out of space"},
    {0x80000063, L"Not ready"},
    {0x80000064, L"Less than"},
    {0x80000065, L"More than"},
    {0x80000066, L"Prohibited"},
    {0x80000067, L"Already done"},
    {0x80000068, L"Need reboot"},
    {0x80000069, L"Bases corrupted"},
    {0x8000006A, L"Invalid state"},
    {0x8000006B, L"Not initialized"},
    {0x8000006C, L"Insufficient resources"},
    {0x80000180, L"Property not found"},
    {0x80000221, L"Operation timeout"},
};

constexpr std::pair<std::uint32_t, const wchar_t*> PlatformNames[] = {
    {0x80010100, L"Unspecified platform error"},
    {0x80010101, L"Invalid handle"},
    {0x80010102, L"File not found"},
    {0x80010103, L"Path not found"},
    {0x80010104, L"Sharing violation"},
    {0x80010105, L"Already exists"},
    {0x80010106, L"Wait abandoned"},
    {0x80010107, L"Symbol not found"},
    {0x80010108, L"Sxs is incorrect"},
    {0x80010109, L"Invalid path name"},
};

constexpr std::pair<std::uint32_t, std::uint32_t> Win32Results[] = {
    {ERROR_SUCCESS, 0},
    {ERROR_INVALID_FUNCTION, 0x80000042},
    {ERROR_NOT_SUPPORTED, 0x80000042},
    {ERROR_FILE_NOT_FOUND, 0x80010102},
    {ERROR_PATH_NOT_FOUND, 0x80010103},
    {ERROR_ACCESS_DENIED, 0x80000045},
    {ERROR_INVALID_HANDLE, 0x80010101},
    {ERROR_NOT_ENOUGH_MEMORY, 0x80000041},
    {ERROR_BAD_LENGTH, 0x8000005C},
    {ERROR_GEN_FAILURE, 0x8000004B},
    {ERROR_SHARING_VIOLATION, 0x80010104},
    {ERROR_LOCK_VIOLATION, 0x80010104},
    {ERROR_FILE_EXISTS, 0x80010105},
    {ERROR_ALREADY_EXISTS, 0x80010105},
    {ERROR_INVALID_PARAMETER, 0x80000046},
    {ERROR_BAD_ARGUMENTS, 0x80000046},
    {ERROR_DISK_FULL, 0x80000062},
    {ERROR_INSUFFICIENT_BUFFER, 0x80000044},
    {ERROR_MORE_DATA, 0x80000044},
    {ERROR_INVALID_NAME, 0x80010109},
    {ERROR_PROC_NOT_FOUND, 0x80010107},
    {ERROR_NOT_FOUND, 0x8000004C},
    {ERROR_CANT_OPEN_ANONYMOUS, 0x80010110},
    {ERROR_INVALID_INDEX, 0x8000005E},
    {ERROR_NO_SYSTEM_RESOURCES, 0x8000006C},
    {ERROR_TIMEOUT, 0x80000221},
    {ERROR_SXS_CANT_GEN_ACTCTX, 0x80010108},
};

template <class T, std::size_t Count>
T Lookup(const std::pair<std::uint32_t, T> (&table)[Count], std::uint32_t key, T otherwise)
{
    for (const auto& row : table) {
        if (row.first == key)
            return row.second;
    }
    return otherwise;
}

} // namespace

const wchar_t* ResultCodeName(result_t result)
{
    return Lookup(GeneralNames, result, L"Unknown result code");
}

const wchar_t* PlatformResultCodeName(result_t result)
{
    return Lookup(PlatformNames, result, L"Unknown platform result code");
}

result_t ResultFromWin32Error(unsigned long error)
{
    constexpr std::uint32_t unspecifiedPlatformError = 0x80010100;
    return Lookup(Win32Results, error, unspecifiedPlatformError);
}

} // namespace vesk
