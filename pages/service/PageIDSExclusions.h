// The list of addresses that the attack blocker never bans.
#pragma once

#include "controls/ListEditor.h"
#include "controls/ModalDialog.h"
#include "pages/service/IDSExclusion.h"
#include "platform/ui/CMFCListCtrl.h"

using IDSExclusionsList = CMFCListCtrl;

class PageIDSExclusions final : public ListEditor<ModalDialog, IDSExclusion, IDSExclusionsList> {
public:
    PageIDSExclusions(const std::vector<IDSExclusion>& exclusions, HWND owner);

    const std::vector<IDSExclusion>& getExclusions() const { return items_; }

private:
    void OnInitDialog() override;
    ListRow describe(const IDSExclusion& entry) override { return {{NarrowToWide(entry.text)}}; }
    std::optional<IDSExclusion> edit(const IDSExclusion* original) override;
};
