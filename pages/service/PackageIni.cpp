#include "pages/service/PackageIni.h"

#include "settings/Error.h"

#include <boost/property_tree/ini_parser.hpp>

#include <optional>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace {

using namespace std::string_view_literals;

constexpr const wchar_t* IniName = L"tvqmac.pxq";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Lives on its maker's stack: the console copies the bytes during the call.
class StringMemoryChunkAdapter final : public QZSTD::MemoryChunk {
public:
    explicit StringMemoryChunkAdapter(std::string text) : text_(std::move(text)) {}

    unsigned long AddRef() override { return 1; }
    unsigned long Release() override { return 1; }
    const void* GetDataPtr() const override { return text_.data(); }
    std::size_t GetDataSize() const override { return text_.size(); }

private:
    std::string text_;
};

InterfaceRef<PackageSettings> GetPackage(PluginInterfaces* provider)
{
    InterfaceRef<PackageSettings> package;
    if (!provider || !provider->GetInterface(TVX_INTERFACE_PACKAGE_SETTINGS, package) || !package)
        throw Error(L"Can not load TVX_INTERFACE_PACKAGE_SETTINGS interface");
    return package;
}

[[noreturn]] void RefuseText(const std::string& why)
{
    throw std::runtime_error("The package's settings are not an INI text: " + why);
}

[[noreturn]] void RefuseLine(std::size_t number, const std::string& why)
{
    RefuseText("line " + std::to_string(number) + ": " + why);
}

/// The reader ends a line at LF only. A CR alone ends one too, as in the texts of old editors; a CR before LF is a
/// blank that the reader trims.
std::string EndLinesWithLf(std::string_view text)
{
    std::string lines(text);
    for (std::size_t at = lines.find('\r'); at != lines.npos; at = lines.find('\r', at + 1)) {
        if (at + 1 == lines.size() || lines[at + 1] != '\n')
            lines[at] = '\n';
    }
    return lines;
}

std::string Trimmed(const std::string& text)
{
    constexpr const char* blanks = " \t\n\v\f\r";
    const std::size_t start = text.find_first_not_of(blanks);
    return start == text.npos ? "" : text.substr(start, text.find_last_not_of(blanks) + 1 - start);
}

/// Editors on Windows save INI texts in UTF-8, UTF-16 or UTF-32, each starting with its own mark. FF and FE are never
/// bytes of UTF-8, nor does an INI text start with NUL, so a UTF-8 text without a mark is never taken for another.
/// UTF-32 LE starts with the mark of UTF-16 LE, so it is looked for first.
constexpr std::pair<std::string_view, std::string_view> Marks[] = {
    {ByteOrderMark, "UTF-8"},    {"\xFF\xFE\0\0"sv, "UTF-32 LE"}, {"\0\0\xFE\xFF"sv, "UTF-32 BE"},
    {"\xFF\xFE"sv, "UTF-16 LE"}, {"\xFE\xFF"sv, "UTF-16 BE"},
};

std::optional<std::string_view> MarkedEncoding(std::string_view text)
{
    for (const auto& [mark, encoding] : Marks) {
        if (text.starts_with(mark))
            return encoding;
    }
    return std::nullopt;
}

PackageIni ParseIni(std::string_view text)
{
    if (const auto encoding = MarkedEncoding(text); encoding && *encoding != "UTF-8") {
        throw std::runtime_error("The package's settings are in " + std::string(*encoding) +
                                 ", and the page reads only UTF-8");
    }
    PackageIni ini;
    ini.byteOrderMark = text.starts_with(ByteOrderMark);
    if (ini.byteOrderMark)
        text.remove_prefix(ByteOrderMark.size());

    const std::string lines = EndLinesWithLf(text);
    IniTree read;
    try {
        std::istringstream stream(lines);
        read_ini(stream, read);
    } catch (const boost::property_tree::ini_parser_error& error) {
        RefuseLine(error.line(), error.message());
    }

    // The reader drops the sections without keys, and ignores what follows the "]" of a section's line. The text is
    // otherwise valid, so every line that starts with a bracket names a section, and a name that comes twice came first
    // without keys.
    std::vector<std::string> sections;
    std::unordered_set<std::string> named;
    std::istringstream stream(lines);
    std::size_t number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        line = Trimmed(line);
        if (!line.starts_with('['))
            continue;
        const std::size_t end = line.find(']');
        // A comment starts as it does at the start of a line.
        if (const std::string rest = Trimmed(line.substr(end + 1)); !rest.empty() && rest[0] != ';' && rest[0] != '#')
            RefuseLine(number, "text after ']' that is not a comment");
        std::string name = Trimmed(line.substr(1, end - 1));
        if (named.insert(name).second)
            sections.push_back(std::move(name));
    }

    for (const auto& [key, value] : read) {
        if (!named.contains(key)) {
            ini.leadingKeys.insert(key);
            ini.tree.push_back({key, value});
        }
    }
    for (const std::string& name : sections) {
        const auto found = read.find(name);
        ini.tree.push_back({name, found == read.not_found() ? IniTree() : found->second});
    }
    return ini;
}

std::string FormatIni(const PackageIni& ini)
{
    std::ostringstream text;
    for (const auto& [key, value] : ini.tree) {
        if (ini.leadingKeys.contains(key))
            text << key << '=' << value.data() << '\n';
    }
    for (const auto& [name, keys] : ini.tree) {
        if (ini.leadingKeys.contains(name))
            continue;
        text << '[' << name << "]\n";
        for (const auto& [key, value] : keys)
            text << key << '=' << value.data() << '\n';
    }
    std::string lines = text.str();
    if (ini.byteOrderMark)
        return std::string(ByteOrderMark) + lines;
    // The first key's name may start with the bytes of a mark, when a blank line or a comment came before it. Written
    // first, they would be taken for a mark at the next read: a blank line keeps them in the name.
    if (MarkedEncoding(lines))
        return '\n' + lines;
    return lines;
}

} // namespace

PackageIni ReadPackageIni(PluginInterfaces* provider)
{
    const auto package = GetPackage(provider);
    InterfaceRef<QZSTD::MemoryChunk> chunk;
    package->Read(IniName, chunk.put());
    if (!chunk || chunk->GetDataSize() == 0)
        return {};
    return ParseIni(std::string_view(static_cast<const char*>(chunk->GetDataPtr()), chunk->GetDataSize()));
}

void CheckPackageIniWritable(const PackageIni& ini)
{
    for (const auto& [key, value] : ini.tree) {
        if (ini.leadingKeys.contains(key) && !value.empty())
            RefuseText("the key \"" + key + "\" before the first section cannot be a section too");
    }
}

void WritePackageIni(PluginInterfaces* provider, const PackageIni& ini)
{
    CheckPackageIniWritable(ini);
    StringMemoryChunkAdapter chunk(FormatIni(ini));
    GetPackage(provider)->Write(IniName, &chunk);
}
