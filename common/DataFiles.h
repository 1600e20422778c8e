// Reads the files that lie beside the library. A byte of such a file is one character.
#pragma once

#include "common/Tree.h"

/// A file that is missing or malformed is the reader's error, which names the file.
Tree ReadXmlDataFile(const std::wstring& name);
Tree ReadJsonDataFile(const std::wstring& name);
