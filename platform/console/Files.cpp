#include "platform/console/Files.h"

#include "platform/ui/Handle.h"

#include <fstream>

namespace console {
namespace {

bool WriteToDisk(const std::filesystem::path& file, const std::string& content)
{
    const HANDLE created = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (created == INVALID_HANDLE_VALUE)
        return false;
    const Handle<HANDLE, CloseHandle> owner(created);
    DWORD written = 0;
    return WriteFile(created, content.data(), content.size(), &written, nullptr) && written == content.size() &&
           FlushFileBuffers(created);
}

} // namespace

std::string ReadWholeFile(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::string content(error ? 0 : size, '\0');
    if (error || !std::ifstream(file, std::ios::binary).read(content.data(), content.size()))
        throw ConsoleError(file.wstring() + L": cannot be read");
    return content;
}

void ReplaceWholeFile(const std::filesystem::path& file, const std::string& content)
{
    // Windows refuses to move a file over a read-only one, but Wine does it, and the file would lose its protection.
    if (const DWORD attributes = GetFileAttributesW(file.c_str());
        attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_READONLY)
        throw ConsoleError(file.wstring() + L": cannot be written, since it is read-only");
    const std::filesystem::path draft = file.wstring() + L'.' + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    if (WriteToDisk(draft, content) &&
        MoveFileExW(draft.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return;
    DeleteFileW(draft.c_str());
    throw ConsoleError(file.wstring() + L": cannot be written");
}

} // namespace console
