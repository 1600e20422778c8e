#include "platform/console/Files.h"

#include "platform/ui/Handle.h"

#include <fstream>

namespace console {
namespace {

/// A new file beside the one that it will replace. It is removed unless it is kept.
class Draft final : public TextSink {
public:
    explicit Draft(const std::filesystem::path& file)
        : file_(file), path_(file.wstring() + L'.' + std::to_wstring(GetCurrentProcessId()) + L".tmp"),
          handle_(CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr))
    {
        if (handle_.get() == INVALID_HANDLE_VALUE) {
            handle_.release();
            fail();
        }
    }

    ~Draft()
    {
        if (!kept_) {
            handle_.reset();
            DeleteFileW(path_.c_str());
        }
    }

    /// A failure is told by `keep`, so that the writer's own failures can be told apart.
    void write(std::string_view text) override
    {
        DWORD written = 0;
        failed_ =
            failed_ || !WriteFile(handle_.get(), text.data(), text.size(), &written, nullptr) || written != text.size();
    }

    void keep()
    {
        if (failed_ || !FlushFileBuffers(handle_.get()))
            fail();
        handle_.reset();
        if (!MoveFileExW(path_.c_str(), file_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            fail();
        kept_ = true;
    }

private:
    [[noreturn]] void fail() const { throw ConsoleError(file_.wstring() + L": cannot be written"); }

    std::filesystem::path file_;
    std::filesystem::path path_;
    Handle<HANDLE, CloseHandle> handle_;
    bool failed_ = false;
    bool kept_ = false;
};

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

void ReplaceWholeFile(const std::filesystem::path& file, const ContentWriter& write)
{
    // Windows refuses to move a file over a read-only one, but Wine does it, and the file would lose its protection.
    if (const DWORD attributes = GetFileAttributesW(file.c_str());
        attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_READONLY)
        throw ConsoleError(file.wstring() + L": cannot be written, since it is read-only");
    Draft draft(file);
    WithContext(file, [&] { write(draft); });
    draft.keep();
}

void ReplaceWholeFile(const std::filesystem::path& file, std::string_view content)
{
    ReplaceWholeFile(file, [content](TextSink& sink) { sink.write(content); });
}

} // namespace console
