/*
 * Takes the address of __ImageBase, which the linker puts at the start of the module, as the
 * module's handle, and uses it to get the module's path, bitmaps and icons.
 */
#include "platform/ui/Resources.h"

#include "platform/ui/Drawing.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

HINSTANCE GetResourceModule()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring GetModulePath()
{
    // A path that does not fit fills the buffer, and the returned length is then the buffer's
    // size, so the buffer doubles from 260 to 520 and on. A failure returns 0, which ends the loop
    // with an empty string.
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
        const DWORD length = GetModuleFileNameW(GetResourceModule(), path.data(), path.size());
        if (length < path.size())
            return path.substr(0, length);
    }
}

void AddResourceBitmap(HIMAGELIST images, int bitmapId, COLORREF transparent)
{
    const BitmapHandle bitmap(LoadBitmapW(GetResourceModule(), MAKEINTRESOURCEW(bitmapId)));
    BITMAP shape{};
    if (!bitmap || !GetObjectW(bitmap.get(), sizeof shape, &shape) || shape.bmHeight == 0)
        return;
    int imageWidth = 0, imageHeight = 0;
    ImageList_GetIconSize(images, &imageWidth, &imageHeight);
    // Only another height needs scaling, and the width follows in proportion: a bitmap of 64 by 16
    // for a list 24 high becomes 96 by 24, still four square images.
    if (imageHeight == shape.bmHeight) {
        ImageList_AddMasked(images, bitmap.get(), transparent);
        return;
    }

    // Pixels are repeated, never blended, so that the transparent colour stays exactly itself.
    const int width = MulDiv(shape.bmWidth, imageHeight, shape.bmHeight);
    const HDC screen = GetDC(nullptr);
    // Made for the screen because a new memory context is monochrome, and a bitmap compatible with
    // that would lose the colours.
    const BitmapHandle scaled(CreateCompatibleBitmap(screen, width, imageHeight));
    ReleaseDC(nullptr, screen);
    {
        // The block ends before the bitmap is added to the list, since it must not be selected
        // into a context then. Destruction runs backwards: the old bitmaps are selected again,
        // then the contexts are deleted.
        const Handle<HDC, DeleteDC> from(CreateCompatibleDC(nullptr)), to(CreateCompatibleDC(nullptr));
        const Selection original(from.get(), bitmap.get()), copy(to.get(), scaled.get());
        SetStretchBltMode(to.get(), COLORONCOLOR);
        StretchBlt(to.get(), 0, 0, width, imageHeight, from.get(), 0, 0, shape.bmWidth, shape.bmHeight, SRCCOPY);
    }
    ImageList_AddMasked(images, scaled.get(), transparent);
}

IconHandle LoadResourceIcon(int iconId, int size)
{
    return IconHandle(
        static_cast<HICON>(LoadImageW(GetResourceModule(), MAKEINTRESOURCEW(iconId), IMAGE_ICON, size, size, 0)));
}
