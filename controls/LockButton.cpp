#include "controls/LockButton.h"

#include "platform/ui/Resources.h"
#include "resources/Ids.h"

#include <map>

namespace {

/// At 96 dots per inch.
constexpr int ImageSize = 10;
constexpr int ImageCount = 4;
constexpr int ClosedImage = 0;
constexpr int OpenImage = 1;
constexpr COLORREF Transparent = RGB(255, 0, 0);

/// One list of each size serves every padlock. It is kept until the library unloads: loaded again for each page, it
/// took a noticeable share of the time that a page needs to open.
HIMAGELIST SharedImages(int size)
{
    static std::map<int, ImageListHandle> lists;
    ImageListHandle& images = lists[size];
    if (!images) {
        images.reset(ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, ImageCount, ImageCount));
        AddResourceBitmap(images.get(), IDB_LOCKS, Transparent);
    }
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
    // The template sizes the button by the dialog's font; the padlock follows the dialog's DPI.
    const int size = Scale(ImageSize);
    ImageList_Draw(SharedImages(size), locked_ ? ClosedImage : OpenImage, item.hDC, (Width(frame) - size) / 2,
                   (Height(frame) - size) / 2, ILD_TRANSPARENT);
}
