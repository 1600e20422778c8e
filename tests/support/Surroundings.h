// What lies around the code under test: its traces, its files and its registry key.
#pragma once

#include "platform/console/PluginLibrary.h"

#include <functional>
#include <optional>
#include <vector>

namespace rig {

std::wstring Wide(const std::string& text);
std::string Narrow(const std::wstring& text);

void RecordTraces();
void ClearTraces();
/// The lines of one level, or of all.
std::vector<std::string> Traces(int level = 0);

/// The text of what `work` throws; empty when it does not.
std::string FailureOf(const std::function<void()>& work);

/// The plug-in beside this program. It stays loaded until the process ends.
const console::PluginLibrary& Plugin();

/// Gives a file other content, or none at all, for a while. A relative name is one beside this program.
class ChangedFile {
public:
    ChangedFile(const std::filesystem::path& name, const std::optional<std::string>& content);
    ChangedFile(const ChangedFile&) = delete;
    ~ChangedFile();

private:
    void put(const std::optional<std::string>& content) const;

    std::filesystem::path file_;
    std::optional<std::string> original_;
};

/// A copy of the plug-in's files, which loads with statics of its own.
class PluginCopy {
public:
    explicit PluginCopy(const std::filesystem::path& name = L"copy");
    PluginCopy(const PluginCopy&) = delete;
    ~PluginCopy();

    const std::filesystem::path folder;
};

/// Names the UI language in the registry, as this process sees it, for a while.
class UiLanguage {
public:
    explicit UiLanguage(const std::wstring& code);
    ~UiLanguage();

private:
    std::wstring path_;
};

} // namespace rig
