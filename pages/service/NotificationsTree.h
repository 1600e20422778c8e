// The balloon and sound switches of an event, or of a level with its events. A copy is a deep one.
#pragma once

#include "controls/CColumnTreeCtrl.h"
#include "settings/Params.h"

struct NotificationsTree {
    /// Only the switches are compared.
    bool operator==(const NotificationsTree& other) const
    {
        return CheckTray == other.CheckTray && CheckSound == other.CheckSound && children == other.children;
    }

    CColumnTreeCtrl::IconKey icon = CColumnTreeCtrl::InformationIcon;
    /// Empty for an event that the plug-in does not know.
    std::wstring name;
    bool CheckTray = false;
    bool CheckSound = false;
    /// Among the stored elements of its parent, broken ones included.
    std::size_t storedPosition = 0;
    std::vector<NotificationsTree> children;
};

/// A broken element below the node is left out, with all that it holds.
NotificationsTree loadNotificationNode(const ParamsPtr& stored, LocalizationHelper& texts);

/// Writes each node's switches into the element that it was read from, and touches nothing else.
void saveNotificationNode(const NotificationsTree& node, const ParamsPtr& stored);
