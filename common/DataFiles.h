// Reads the files that lie beside the library, which are UTF-8. A file that is missing, not UTF-8 or malformed is the
// reader's error, which names the file.
#pragma once

#include "common/Tree.h"

Tree ReadXmlDataFile(const std::wstring& name);

/// One top-level element of an XML file. The whole file is checked, but only that part is made into a tree, which is
/// what takes the time. A missing part is the tree's bad-path error.
Tree ReadXmlDataPart(const std::wstring& name, const std::wstring& part);

Tree ReadJsonDataFile(const std::wstring& name);
