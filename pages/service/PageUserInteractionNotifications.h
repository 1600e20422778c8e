// Chooses the events that show a balloon or play a sound.
#pragma once

#include "controls/ModalDialog.h"
#include "pages/service/NotificationsTree.h"

class PageUserInteractionNotifications final : public ModalDialog {
public:
    PageUserInteractionNotifications(HWND owner, const NotificationsTree& tree);

    const NotificationsTree& getTree() const { return tree_; }

private:
    void DoDataExchange(const CDataExchange& dx) override;
    void OnInitDialog() override;
    void fillTree(HTREEITEM parent, NotificationsTree& node);
    void readTree();

    NotificationsTree tree_;
    CColumnTreeCtrl control_;
    std::map<HTREEITEM, NotificationsTree*> nodes_;
};
