// Chooses the components that an exclusion rule applies to, by their ids. With none chosen so far, all start ticked.
#pragma once

#include "controls/ModalDialog.h"
#include "platform/ui/CCheckListBox.h"

class PageExcludedComponents final : public ModalDialog {
public:
    PageExcludedComponents(const std::vector<std::wstring>& chosen, HWND owner);

    const std::vector<std::wstring>& getSelection() const { return chosen_; }

private:
    void DoDataExchange(const CDataExchange& dx) override;
    void OnInitDialog() override;
    std::vector<std::wstring> tickedIds() const;

    std::vector<std::wstring> offered_;
    std::vector<std::wstring> chosen_;
    CCheckListBox list_;
};
