// Takes one address, with an optional mask. A text that is no address keeps the dialog open.
#pragma once

#include "controls/ModalDialog.h"
#include "pages/service/IDSExclusion.h"

class PageIDSExclusionEdit final : public ModalDialog {
public:
    PageIDSExclusionEdit(const IDSExclusion& entry, HWND owner);

    const IDSExclusion& getExclusion() const { return entry_; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    IDSExclusion entry_;
};
