// Something that a component covers: a folder or file given by its path, or a predefined area.
#pragma once

#include "settings/Params.h"

#include <vector>

/// The stored types that the code tells apart. There are more.
enum ScanObjectType : int {
    DriveObject = 1,
    FolderObject = 2,
    FileObject = 3,
    MemoryObject = 4,
    RemovableDrivesObject = 8,
    HardDrivesObject = 9,
    NetworkDrivesObject = 10,
    ThreatsObject = 20,
    QuarantineObject = 255,
};

struct ScanObject {
    bool operator==(const ScanObject&) const = default;

    /// Only these can be changed and deleted.
    bool isFolderOrFile() const { return ObjectType == FolderObject || ObjectType == FileObject; }

    std::wstring path;
    bool Recursive = true;
    bool System = false;
    int ObjectType = FolderObject;
    bool Enabled = false;
};

using ScanObjects = std::vector<ScanObject>;

inline constexpr const wchar_t* ScanObjectsKey = L"ScanObjects";

/// A missing array gives no objects, and an incomplete element is passed over. Both are traced.
ScanObjects LoadScanObjects(const ParamsPtr& settings);
/// Leaves the array mandatory.
void SaveScanObjects(const ParamsPtr& settings, const ScanObjects& objects);

/// The localisation key of a predefined area; null for any other type.
const wchar_t* ObjectTypeName(int type);
