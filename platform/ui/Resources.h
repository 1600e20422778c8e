// The library or program that this code is linked into, and its resources. Everything here asks for that module by
// its address, so there is no module state to switch when the console calls into the plug-in.
#pragma once

#include "platform/ui/Handle.h"

#include <string>

HINSTANCE GetResourceModule();

/// The whole path of the module, however long; empty when Windows cannot tell.
std::wstring GetModulePath();

/// Adds the images of a bitmap, in which `transparent` does not show, stretched to the height of the list's images.
/// A missing bitmap adds nothing.
void AddResourceBitmap(HIMAGELIST images, int bitmapId, COLORREF transparent);

IconHandle LoadResourceIcon(int iconId, int size);
