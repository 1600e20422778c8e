// Keeps the controls of a dialog in place when its size changes, relative to where each was when it was added.
#pragma once

#include "platform/ui/WindowView.h"

/// The edges that a control keeps its distance to. Two opposite ones stretch it.
enum AnchorFlags : unsigned {
    AnchorLeft = 1,
    AnchorRight = 2,
    AnchorTop = 4,
    AnchorBottom = 8,
    AnchorCenterX = 16,
    AnchorCenterY = 32,

    AnchorLeftRight = AnchorLeft | AnchorRight,
    AnchorTopLeft = AnchorTop | AnchorLeft,
    AnchorTopRight = AnchorTop | AnchorRight,
    AnchorTopWide = AnchorTop | AnchorLeftRight,
    AnchorBottomRight = AnchorBottom | AnchorRight,
    AnchorBottomWide = AnchorBottom | AnchorLeftRight,
    AnchorLeftTall = AnchorLeft | AnchorTop | AnchorBottom,
    AnchorAll = AnchorLeftTall | AnchorRight,
    AnchorCenter = AnchorCenterX | AnchorCenterY,
};

struct AnchorRow {
    AnchorFlags flags;
    ControlIds ids;
};

class DialogControlAnchor {
public:
    virtual ~DialogControlAnchor() = default;

    void AddControl(HWND control, unsigned flags);

    /// Adds every descendant of the dialog that has one of the table's ids.
    void AddControls(HWND dialog, const std::vector<AnchorRow>& table);

    void OnSize(HWND dialog) const;

private:
    struct DialogControlInfo {
        unsigned flags;
        WindowView control;
        RECT bounds;
    };

    std::vector<DialogControlInfo> controls_;
    SIZE reference_{};
};
