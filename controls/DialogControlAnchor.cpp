#include "controls/DialogControlAnchor.h"

#include "platform/ui/FailureScope.h"

#include <algorithm>

namespace {

struct ChildAnchorContext {
    DialogControlAnchor& anchor;
    const std::vector<AnchorRow>& table;
};

BOOL CALLBACK AddAnchoredChildProc(HWND window, LPARAM parameter)
{
    const auto& context = *reinterpret_cast<ChildAnchorContext*>(parameter);
    const int id = GetDlgCtrlID(window);
    for (const AnchorRow& row : context.table) {
        if (std::ranges::count(row.ids, id) != 0)
            FailureScope::Catch([&] { context.anchor.AddControl(window, row.flags); });
    }
    return TRUE;
}

/// A control's extent along one axis.
struct Span {
    LONG start;
    LONG end;
};

struct Axis {
    AnchorFlags startEdge;
    AnchorFlags endEdge;
    AnchorFlags center;
    LONG extent;
    LONG growth;

    Span place(unsigned flags, Span registered, Span current) const
    {
        const LONG length = current.end - current.start;
        if ((flags & startEdge) && (flags & endEdge))
            return {registered.start, registered.end + growth};
        LONG start = current.start;
        if (flags & startEdge)
            start = registered.start;
        else if (flags & endEdge)
            start = registered.end + growth - length;
        else if (flags & center)
            start = (extent - length) / 2;
        return {start, start + length};
    }
};

} // namespace

void DialogControlAnchor::AddControl(HWND control, unsigned flags)
{
    if (flags == 0)
        return;
    const WindowView view(control);
    if (reference_.cx == 0 || reference_.cy == 0) {
        const RECT client = view.Parent().ClientRect();
        reference_ = {client.right, client.bottom};
    }
    controls_.push_back({flags, view, view.Bounds()});
}

void DialogControlAnchor::AddControls(HWND dialog, const std::vector<AnchorRow>& table)
{
    ChildAnchorContext context{*this, table};
    FailureScope::Run([&] { EnumChildWindows(dialog, AddAnchoredChildProc, reinterpret_cast<LPARAM>(&context)); });
}

void DialogControlAnchor::OnSize(HWND dialog) const
{
    if (reference_.cx == 0 || reference_.cy == 0 || IsIconic(dialog))
        return;
    const RECT client = WindowView(dialog).ClientRect();
    const Axis across{AnchorLeft, AnchorRight, AnchorCenterX, client.right, client.right - reference_.cx};
    const Axis down{AnchorTop, AnchorBottom, AnchorCenterY, client.bottom, client.bottom - reference_.cy};
    for (const auto& [flags, control, registered] : controls_) {
        if (!IsWindow(control.GetSafeHwnd()))
            continue;
        const RECT current = control.Bounds();
        InvalidateRect(dialog, &current, TRUE);
        const Span x = across.place(flags, {registered.left, registered.right}, {current.left, current.right});
        const Span y = down.place(flags, {registered.top, registered.bottom}, {current.top, current.bottom});
        control.Move({x.start, y.start, x.end, y.end});
    }
}
