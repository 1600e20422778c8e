// The texts and files of one scope in one language.
//
// A scope is the UTF-8 file loc/<language>/<scope>, with a "key = text" on each line. "\n" in a text breaks the line
// and "\\" is a backslash. A line that begins with "#", has no "=" or is not UTF-8 is passed over. The scope's files
// lie beside it.
#pragma once

#include "localization/ModuleInterfaces.h"
#include "platform/localization_manager/ModuleObject.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace localization_manager {

class Scope final : public ModuleObject<IScope> {
public:
    /// Each text and file comes from the first of `folders` that has it.
    static vesk::result_t Open(const std::vector<std::filesystem::path>& folders, std::wstring_view name,
                               IScope** scope);

    vesk::result_t GetText(const vesk::wstring_t& key, vesk::wstring_t& text) override;
    vesk::result_t GetStream(const vesk::wstring_t& fileName, IFileStream** stream) override;

private:
    void addLine(std::string_view line);

    std::vector<std::filesystem::path> folders_;
    std::unordered_map<std::wstring, std::wstring> texts_;
};

} // namespace localization_manager
