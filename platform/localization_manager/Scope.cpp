/*
 * Opens a scope by reading its file from each folder in turn into one table of texts. The first
 * text stored for a key stays, so earlier folders win and later ones fill the gaps. GetText then
 * answers from the table alone, while GetStream goes through the folders again at each call. Names
 * are checked before they are joined to a folder.
 */
#include "platform/localization_manager/Scope.h"

#include <fstream>
#include <memory>

namespace localization_manager {
namespace {

class FileStream final : public ModuleObject<IFileStream> {
public:
    explicit FileStream(std::ifstream file) : file_(std::move(file)) {}

    vesk::result_t Read(void* buffer, std::uint32_t size, std::uint32_t& bytesRead) override
    {
        // Reading past the end sets the fail and end bits but not the bad bit, so a short or empty
        // last read still returns sOK.
        bytesRead = file_.read(static_cast<char*>(buffer), size).gcount();
        return file_.bad() ? vesk::eMediaError : vesk::sOK;
    }

private:
    std::ifstream file_;
};

/// A name that cannot lead out of the language's folder.
bool IsPlainName(std::wstring_view name)
{
    // Refuses "..", "a/b" and "c:x", but also any other name with a leading dot.
    return !name.empty() && name.front() != L'.' && name.find_first_of(L"\\/:") == name.npos;
}

std::wstring_view Trim(std::wstring_view text)
{
    // Files are read in binary, so the carriage return of a line and a byte order mark at the
    // start of the file are removed here.
    constexpr const wchar_t* blanks = L" \t\r\uFEFF";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For a text of blanks alone, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::wstring Unescape(std::wstring_view text)
{
    std::wstring plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both characters of a pair are consumed, so two backslashes and an n become one backslash
        // and an n, not a line break. Any other backslash stays as it is.
        if (text[i] == L'\\' && i + 1 < text.size() && (text[i + 1] == L'n' || text[i + 1] == L'\\'))
            plain += text[++i] == L'n' ? L'\n' : L'\\';
        else
            plain += text[i];
    }
    return plain;
}

} // namespace

vesk::result_t Scope::Open(const std::vector<std::filesystem::path>& folders, std::wstring_view name, IScope** scope)
{
    if (!IsPlainName(name))
        return vesk::eInvalidArgument;
    auto opened = std::make_unique<Scope>();
    opened->folders_ = folders;
    bool found = false;
    for (const auto& folder : folders) {
        std::ifstream file(folder / name, std::ios::binary);
        // One folder with the file is enough, even if the file is empty.
        found = found || file.is_open();
        for (std::string line; std::getline(file, line);)
            opened->addLine(line);
    }
    if (!found)
        return vesk::eNotFound;
    *scope = opened.release();
    return vesk::sOK;
}

vesk::result_t Scope::GetText(const vesk::wstring_t& key, vesk::wstring_t& text)
{
    return Guarded([&] {
        const auto found = texts_.find(std::wstring(key.view()));
        if (found == texts_.end())
            return vesk::eNotFound;
        text = vesk::wstring_t(found->second);
        return vesk::sOK;
    });
}

vesk::result_t Scope::GetStream(const vesk::wstring_t& fileName, IFileStream** stream)
{
    return Guarded([&] {
        if (!IsPlainName(fileName.view()))
            return vesk::eInvalidArgument;
        for (const auto& folder : folders_) {
            if (std::ifstream file(folder / fileName.view(), std::ios::binary); file) {
                *stream = new FileStream(std::move(file));
                return vesk::sOK;
            }
        }
        return vesk::eFileNotFound;
    });
}

void Scope::addLine(std::string_view line)
{
    // UTF-8 never gives more UTF-16 units than it has bytes, so this room suffices. Invalid input
    // converts to length 0 and is dropped below for want of "=".
    std::wstring wide(line.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, line.data(), line.size(), wide.data(), wide.size()));
    const std::wstring_view entry = Trim(wide);
    const std::size_t equals = entry.find(L'=');
    // An entry with "=" is not empty, so front() is valid once the first test has passed.
    if (equals == entry.npos || entry.front() == L'#')
        return;
    // A text that is still to be translated is empty, and must not hide that of the next language.
    if (const std::wstring_view text = Trim(entry.substr(equals + 1)); !text.empty())
        texts_.try_emplace(std::wstring(Trim(entry.substr(0, equals))), Unescape(text));
}

} // namespace localization_manager
