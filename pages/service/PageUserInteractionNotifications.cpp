#include "pages/service/PageUserInteractionNotifications.h"

#include "resources/dialogs/UserInteraction.h"

PageUserInteractionNotifications::PageUserInteractionNotifications(HWND owner, const NotificationsTree& tree)
    : ModalDialog(IDD_NOTIFICATIONS, L"userint", L"user_interaction_notifications", owner, {IDC_OK, IDC_CANCEL}),
      tree_(tree)
{
}

void PageUserInteractionNotifications::DoDataExchange(const CDataExchange& dx)
{
    DDX_Control(dx, IDC_EVENT_TREE, control_);
    if (dx.saving)
        readTree();
}

void PageUserInteractionNotifications::OnInitDialog()
{
    anchor({{AnchorAll, {IDC_EVENT_TREE}}, {AnchorBottomRight, {IDC_OK, IDC_CANCEL}}});
    fillTree(nullptr, tree_);
    control_.ShowFromTop();
}

void PageUserInteractionNotifications::fillTree(HTREEITEM parent, NotificationsTree& node)
{
    const HTREEITEM item = control_.InsertItem(node.name, node.icon, node.CheckTray, node.CheckSound, parent);
    nodes_[item] = &node;
    for (NotificationsTree& child : node.children)
        fillTree(item, child);
    control_.Expand(item);
}

void PageUserInteractionNotifications::readTree()
{
    for (const auto& [item, node] : nodes_)
        std::tie(node->CheckSound, node->CheckTray) = control_.GetItemChecks(item);
}
