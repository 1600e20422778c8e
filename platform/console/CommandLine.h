// What the console was asked to do.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace console {

enum class Command { Policy, Profile, Task, Package, Device, Events, Compatible };

struct CommandLine {
    int traceLevel = 1;
    Command command = Command::Policy;
    /// A task's id, or a version.
    std::wstring subject;
    /// Empty when none was named.
    std::filesystem::path file;
    std::filesystem::path templateFile;
    bool apply = false;

    bool needsPerson() const { return !apply && command != Command::Events && command != Command::Compatible; }
};

extern const char* const Usage;

/// Nothing for bad usage. The arguments do not include the program's name.
std::optional<CommandLine> ParseCommandLine(std::span<const wchar_t* const> arguments);

} // namespace console
