#include "platform/ui/Resources.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

HINSTANCE GetResourceModule()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring GetModulePath()
{
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
        const DWORD length = GetModuleFileNameW(GetResourceModule(), path.data(), path.size());
        if (length < path.size())
            return path.substr(0, length);
    }
}

void AddResourceBitmap(HIMAGELIST images, int bitmapId, COLORREF transparent)
{
    if (const BitmapHandle bitmap(LoadBitmapW(GetResourceModule(), MAKEINTRESOURCEW(bitmapId))); bitmap)
        ImageList_AddMasked(images, bitmap.get(), transparent);
}

IconHandle LoadResourceIcon(int iconId, int size)
{
    return IconHandle(
        static_cast<HICON>(LoadImageW(GetResourceModule(), MAKEINTRESOURCEW(iconId), IMAGE_ICON, size, size, 0)));
}
