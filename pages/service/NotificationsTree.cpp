#include "pages/service/NotificationsTree.h"

#include "settings/ParamsHelpers.h"

namespace {

enum Severity : int { Root, Critical, Failure, Important, Informational };

/// Event 0 of a severity is the level's own node.
constexpr std::int64_t NotificationEventCode(int severity, int event)
{
    return severity * std::int64_t{0x10000} + event;
}

constexpr std::pair<std::int64_t, const wchar_t*> EventNames[] = {
    {NotificationEventCode(Root, 0), L"$NtfLevelRoot$"},
    {NotificationEventCode(Critical, 0), L"$NtfLevelCritical$"},
    {NotificationEventCode(Critical, 1), L"$NtfInfected$"},
    {NotificationEventCode(Critical, 2), L"$NtfSuspicious$"},
    {NotificationEventCode(Critical, 3), L"$NtfDisinfectionImpossible$"},
    {NotificationEventCode(Critical, 9), L"$NtfAVBasesObsolete$"},
    {NotificationEventCode(Critical, 10), L"$NtfAttack$"},
    {NotificationEventCode(Critical, 21), L"$NtfParCtlCritical$"},
    {NotificationEventCode(Critical, 33), L"$NtfEulaNotAccepted$"},
    {NotificationEventCode(Critical, 34), L"$NtfThreatNeedReboot$"},
    {NotificationEventCode(Failure, 0), L"$NtfLevelError$"},
    {NotificationEventCode(Failure, 7), L"$NtfTaskCanNotExecute$"},
    {NotificationEventCode(Failure, 8), L"$NtfUpdateError$"},
    {NotificationEventCode(Failure, 9), L"$NtfDatabaseCorrupted$"},
    {NotificationEventCode(Important, 0), L"$NtfLevelImportant$"},
    {NotificationEventCode(Important, 1), L"$NtfRiskwareDetected$"},
    {NotificationEventCode(Important, 7), L"$NtfOtherImportantEvents$"},
    {NotificationEventCode(Important, 9), L"$NtfAVBasesOutOfDate$"},
    {NotificationEventCode(Important, 15), L"$NtfSelfDefense$"},
    {NotificationEventCode(Important, 16), L"$NtfBan$"},
    {NotificationEventCode(Important, 18), L"$NtfThreatsUntreated$"},
    {NotificationEventCode(Important, 19), L"$NtfMyComputerNotScaned$"},
    {NotificationEventCode(Important, 20), L"$NtfUpdateNeedReboot$"},
    {NotificationEventCode(Important, 21), L"$NtfParCtlImportant$"},
    {NotificationEventCode(Important, 28), L"$NtfProductNotAutoRun$"},
    {NotificationEventCode(Informational, 0), L"$NtfLevelNotImportant$"},
    {NotificationEventCode(Informational, 1), L"$NtfInfectedDisinfected$"},
    {NotificationEventCode(Informational, 4), L"$NtfInfectedDeleted$"},
    {NotificationEventCode(Informational, 5), L"$NtfQuarantined$"},
    {NotificationEventCode(Informational, 7), L"$NtfRTPTaskOnOff$"},
    {NotificationEventCode(Informational, 8), L"$NtfUpdateComplete$"},
    {NotificationEventCode(Informational, 11), L"$NtfPasswordProtected$"},
    {NotificationEventCode(Informational, 13), L"$NtfPopupBlocked$"},
    {NotificationEventCode(Informational, 14), L"$NtfProtocoller$"},
    {NotificationEventCode(Informational, 29), L"$NtfUpdateNotAuto$"},
    {NotificationEventCode(Informational, 32), L"$NtfNewsUnread$"},
};

CColumnTreeCtrl::IconKey IconOf(int severity)
{
    if (severity >= Root && severity <= Failure)
        return CColumnTreeCtrl::CriticalIcon;
    return severity == Important ? CColumnTreeCtrl::WarningIcon : CColumnTreeCtrl::InformationIcon;
}

/// A "Childs" of another kind has no elements, and is left as it is.
std::vector<ParamsPtr> ChildElements(const Params& stored)
{
    const ParamsPtr children = stored.getChild(L"Childs");
    return children->has(LengthAttribute) ? ElementsOf(children) : std::vector<ParamsPtr>();
}

} // namespace

NotificationsTree loadNotificationNode(const ParamsPtr& stored, LocalizationHelper& texts)
{
    NotificationsTree node;
    const int event = stored->getValue<int>(L"EventID");
    const int severity = stored->getValue<int>(L"Severity");
    for (const auto& [code, key] : EventNames) {
        if (code == NotificationEventCode(severity, event))
            node.name = texts.LocalizeWithFallback(L"userint", key);
    }
    node.icon = IconOf(severity);
    node.CheckTray = stored->getValue<bool>(L"CheckTray");
    node.CheckSound = stored->getValue<bool>(L"CheckSound");

    const std::vector<ParamsPtr> elements = ChildElements(*stored);
    for (std::size_t position = 0; position < elements.size(); ++position) {
        IgnoringTreeErrors([&] {
            node.children.push_back(loadNotificationNode(elements[position], texts));
            node.children.back().storedPosition = position;
        });
    }
    return node;
}

void saveNotificationNode(const NotificationsTree& node, const ParamsPtr& stored)
{
    stored->setValue(L"CheckTray", node.CheckTray);
    stored->setValue(L"CheckSound", node.CheckSound);
    const std::vector<ParamsPtr> elements = ChildElements(*stored);
    for (const NotificationsTree& child : node.children)
        saveNotificationNode(child, elements.at(child.storedPosition));
}
