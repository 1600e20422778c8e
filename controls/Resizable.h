// Makes a dialog's controls, and the dialogs embedded in it, follow its size.
#pragma once

#include "controls/DialogControlAnchor.h"
#include "platform/ui/CDialog.h"

#include <stdexcept>

template <class Dialog>
class Resizable : public Dialog {
public:
    template <class... Arguments>
    explicit Resizable(Arguments... arguments) : Dialog(arguments...)
    {
        this->AfterMessage(WM_SIZE, [this] { OnSize(); });
    }

protected:
    /// Comes before `embed`, whose controls may have the same ids.
    void anchor(const std::vector<AnchorRow>& table) { anchor_.AddControls(this->GetSafeHwnd(), table); }

    /// Creates `child` in the place of a control, also in the tab order.
    void embed(CDialog& child, int placeholderId)
    {
        if (!child.Create(this->GetSafeHwnd()))
            throw std::runtime_error("A part of the dialog could not be created");
        const WindowView placeholder = this->Control(placeholderId);
        const RECT place = placeholder.Bounds();
        SetWindowPos(child.GetSafeHwnd(), placeholder.GetSafeHwnd(), place.left, place.top, Width(place), Height(place),
                     SWP_SHOWWINDOW | SWP_NOACTIVATE);
        embedded_[placeholderId] = &child;
    }

    virtual void OnSize()
    {
        anchor_.OnSize(this->GetSafeHwnd());
        for (const auto& [placeholderId, child] : embedded_)
            child->Move(this->Control(placeholderId).Bounds());
    }

private:
    DialogControlAnchor anchor_;
    std::map<int, CDialog*> embedded_;
};

using ResizableDialog = Resizable<CDialog>;
