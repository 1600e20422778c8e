// Reads and replaces whole files. Errors name the file.
#pragma once

#include "platform/console/ConsoleError.h"
#include "platform/console/JsonValues.h"

#include <filesystem>
#include <functional>

namespace console {

std::string ReadWholeFile(const std::filesystem::path& file);

/// Writes a file's whole content, a piece at a time.
using ContentWriter = std::function<void(TextSink&)>;

/// Afterwards the file holds either all that `write` gave, or what it held before: a failure of `write` too leaves it
/// as it was.
void ReplaceWholeFile(const std::filesystem::path& file, const ContentWriter& write);
void ReplaceWholeFile(const std::filesystem::path& file, std::string_view content);

/// What `interpret` makes of the container that a JSON file holds.
template <class Interpret>
auto ReadJsonFile(const std::filesystem::path& file, Interpret interpret)
{
    return WithContext(file, [&] { return interpret(*ParamsFromText(ReadWholeFile(file))); });
}

} // namespace console
