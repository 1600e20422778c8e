// The settings of an installation package: an INI text that the console keeps as one binary value.
#pragma once

#include "common/Tree.h"
#include "platform/sdk/ConsoleInterfaces.h"

using IniTree = boost::property_tree::ptree;

/// No value counts as an empty text. No package, or a text that is not INI, is an error.
IniTree ReadPackageIni(PluginInterfaces* provider);
void WritePackageIni(PluginInterfaces* provider, const IniTree& ini);
