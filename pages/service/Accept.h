// The check box that switches the cloud service on. It gets ticked only when the user accepts the agreement, so its
// template must not make it an automatic one.
#pragma once

#include "controls/ModifyingButton.h"
#include "pages/service/PageQFXAgreement.h"

namespace plugin::wqt::qfx {

class Accept final : public ModifyingButton {
public:
    Accept();

    int showAgreement(PageQFXAgreement::Mode mode) const { return PageQFXAgreement(mode, window_).DoModal(); }

private:
    void OnLButtonDown();
};

} // namespace plugin::wqt::qfx
