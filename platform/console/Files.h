// Reads and replaces whole files. Errors name the file.
#pragma once

#include "platform/console/ConsoleError.h"
#include "platform/console/JsonValues.h"

#include <filesystem>

namespace console {

std::string ReadWholeFile(const std::filesystem::path& file);

/// Afterwards the file holds either all of `content`, or what it held before.
void ReplaceWholeFile(const std::filesystem::path& file, const std::string& content);

/// What `interpret` makes of a JSON file.
template <class Interpret>
auto ReadJsonFile(const std::filesystem::path& file, Interpret interpret)
{
    const std::string text = ReadWholeFile(file);
    return WithContext(file, [&] { return interpret(ParseJson(text)); });
}

} // namespace console
