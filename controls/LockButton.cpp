#include "controls/LockButton.h"

#include "platform/ui/Resources.h"
#include "resources/Ids.h"

namespace {

constexpr int ImageSize = 10;
constexpr int ImageCount = 4;
constexpr int ClosedImage = 0;
constexpr int OpenImage = 1;
constexpr COLORREF Transparent = RGB(255, 0, 0);

/// One list serves every padlock. It is kept until the library unloads: loaded again for each page, it took a
/// noticeable share of the time that a page needs to open.
HIMAGELIST SharedImages()
{
    static const ImageListHandle images = [] {
        ImageListHandle list(ImageList_Create(ImageSize, ImageSize, ILC_COLOR24 | ILC_MASK, ImageCount, ImageCount));
        AddResourceBitmap(list.get(), IDB_LOCKS, Transparent);
        return list;
    }();
    return images.get();
}

} // namespace

LockButton::LockButton(ControlIds dependents) : dependents_(std::move(dependents))
{
    OnMessage(WM_SETCURSOR, [](WPARAM, LPARAM) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    });
    OnMessage(WM_LBUTTONDOWN, [this](WPARAM, LPARAM) {
        SetLocked(!locked_);
        const LRESULT result = Default();
        reportModified();
        return result;
    });
    OnReflected(WM_DRAWITEM, [this](WPARAM, LPARAM lParam) {
        DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    });
}

void LockButton::SetLocked(bool locked)
{
    if (std::exchange(locked_, locked) != locked)
        Invalidate();
}

void LockButton::EnableWithDependents(bool enable) const
{
    Enable(enable);
    Parent().EnableControls(dependents_, enable);
}

void LockButton::PreSubclassWindow()
{
    SetButtonStyle(BS_OWNERDRAW);
}

void LockButton::DrawItem(const DRAWITEMSTRUCT& item) const
{
    RECT frame = item.rcItem;
    const bool pushed = locked_ || (item.itemState & ODS_SELECTED);
    DrawFrameControl(item.hDC, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    ImageList_Draw(SharedImages(), locked_ ? ClosedImage : OpenImage, item.hDC, (Width(frame) - ImageSize) / 2,
                   (Height(frame) - ImageSize) / 2, ILD_TRANSPARENT);
}
