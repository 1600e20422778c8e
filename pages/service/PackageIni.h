// The settings of an installation package: an INI text that the console keeps as one binary value.
#pragma once

#include "common/Tree.h"
#include "platform/sdk/ConsoleInterfaces.h"

#include <set>

using IniTree = boost::property_tree::ptree;

/// The children of the tree are the keys before the first section, then the sections in their order, those without
/// keys too.
struct PackageIni {
    IniTree tree;
    /// The children that are keys before the first section; every other child is a section.
    std::set<std::string> leadingKeys;
    /// Editors on Windows start a UTF-8 text with one. The reader skips it, and the writer puts it back.
    bool byteOrderMark = false;
};

/// No value counts as an empty text. No package, or a text that is not INI, is an error.
PackageIni ReadPackageIni(PluginInterfaces* provider);

/// Refuses, as a text that is not INI, a tree that no text holds, such as a key before the first section that has keys
/// of its own.
void CheckPackageIniWritable(const PackageIni& ini);
/// Checks the tree first.
void WritePackageIni(PluginInterfaces* provider, const PackageIni& ini);
