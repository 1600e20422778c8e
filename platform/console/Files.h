// Reads and replaces whole files. Errors name the file.
#pragma once

#include "platform/console/ConsoleError.h"
#include "platform/console/JsonValues.h"

#include <filesystem>

namespace console {

std::string ReadWholeFile(const std::filesystem::path& file);

/// Afterwards the file holds either all of `content`, or what it held before.
void ReplaceWholeFile(const std::filesystem::path& file, const std::string& content);

/// What `interpret` makes of the container that a JSON file holds.
template <class Interpret>
auto ReadJsonFile(const std::filesystem::path& file, Interpret interpret)
{
    return WithContext(file, [&] { return interpret(*ParamsFromText(ReadWholeFile(file))); });
}

} // namespace console
