// Owners of Windows handles.
#pragma once

#include <memory>
#include <windows.h>

#include <commctrl.h>

// Turns Windows handles into std::unique_ptr owners, with the closing function as part of the
// type, so an owner stores no more than the handle. The closer runs only for a handle that is not
// null, which lets a failed load simply be held and tested.
template <auto Close>
struct HandleCloser {
    void operator()(auto handle) const { Close(handle); }
};

template <class Raw, auto Close>
using Handle = std::unique_ptr<std::remove_pointer_t<Raw>, HandleCloser<Close>>;

using ModuleHandle = Handle<HMODULE, FreeLibrary>;
using FontHandle = Handle<HFONT, DeleteObject>;
using BitmapHandle = Handle<HBITMAP, DeleteObject>;
using IconHandle = Handle<HICON, DestroyIcon>;
using ImageListHandle = Handle<HIMAGELIST, ImageList_Destroy>;

/// Null when the library has no such export.
template <class Function>
Function FindExport(const ModuleHandle& library, const char* name)
{
    // The step through void (*)() avoids compiler warnings about casting between unrelated
    // function types.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library.get(), name)));
}
