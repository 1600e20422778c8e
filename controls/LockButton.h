// The padlock with which an administrator makes settings mandatory. Only a press of the mouse toggles it.
#pragma once

#include "controls/ModifyingButton.h"

class LockButton : public ModifyingButton {
public:
    /// `dependents` are the controls that show the guarded settings.
    explicit LockButton(ControlIds dependents = {});

    bool IsLocked() const { return locked_; }
    /// Reports nothing.
    void SetLocked(bool locked);

    void EnableWithDependents(bool enable) const;

private:
    void PreSubclassWindow() override;
    void DrawItem(const DRAWITEMSTRUCT& item) const;

    bool locked_ = false;
    ControlIds dependents_;
};
