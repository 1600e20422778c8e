// Something that the console edits: its file, the storage that the plug-in sees, and what the file is made from.
#pragma once

#include "platform/console/ConsoleServices.h"
#include "platform/console/Files.h"
#include "platform/console/PluginLibrary.h"

namespace console {

struct Document {
    std::filesystem::path file;
    /// For the window's title.
    std::wstring kindName;
    QZPlugin::ConfiguratorType type = QZPlugin::PolicyConfigurator;
    std::wstring taskId;
    /// The configurator is to take the plug-in's defaults.
    bool needsDefaults = false;
    ConsoleServices services;
    /// The file's content, as it is now.
    ContentWriter write;
};

// A file that does not exist starts from the defaults. None of these writes it.

/// `type` tells a policy from a profile. A new one starts from `templateFile`, if that is given and compatible.
Document OpenPolicy(const PluginLibrary& plugin, QZPlugin::ConfiguratorType type, const std::filesystem::path& file,
                    const std::filesystem::path& templateFile);
Document OpenTask(const std::wstring& taskId, const std::filesystem::path& file);
Document OpenPackage(const std::filesystem::path& file);

} // namespace console
