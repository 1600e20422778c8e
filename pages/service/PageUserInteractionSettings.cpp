#include "pages/service/PageUserInteractionSettings.h"

#include "pages/service/PageUserInteractionNotifications.h"
#include "platform/ui/Controls.h"
#include "resources/dialogs/UserInteraction.h"
#include "settings/StorageLayout.h"

namespace {

constexpr const wchar_t* IconKey = L"AppearenceDockTrayNone";
constexpr const wchar_t* LanguageKey = L"ConnLocalization";
constexpr const wchar_t* NotificationsKey = L"NSettings";

struct DisplayLanguage {
    std::wstring_view code;
    const wchar_t* nameKey;
};

/// A stored code that is not among them shows, and is saved, as the first.
constexpr DisplayLanguage Languages[] = {
    {L"en", L"$en$"}, {L"de", L"$de$"}, {L"es", L"$es$"},       {L"fr", L"$fr$"},
    {L"it", L"$it$"}, {L"ja", L"$ja$"}, {L"pt-PT", L"$pt_PT$"}, {L"ru", L"$ru$"},
};

} // namespace

PageUserInteractionSettings::PageUserInteractionSettings(ParamsManagerPtr manager)
    : SettingsPage(IDD_USER_INTERACTION, L"userint", manager)
{
    OnClicked({IDC_NOTIFY}, [this] { updateControls(); });
    OnClicked({IDC_NOTIFY_DETAILS}, [this] { OnNotifications(); });
    OnCommand(IDC_LANGUAGE, CBN_SELCHANGE, [this] { reportModified(); });
}

void PageUserInteractionSettings::OnInitDialog()
{
    anchor({
        {AnchorTopWide, {IDC_NOTIFY_GROUP, IDC_ICON_GROUP, IDC_EXIT_GROUP, IDC_LANGUAGE_GROUP, IDC_RESTRICT_GROUP}},
        {AnchorTopWide, {IDC_NOTIFY, IDC_SHOW_ICON, IDC_ALLOW_EXIT}},
        {AnchorTopLeft, {IDC_LANGUAGE_LABEL, IDC_LANGUAGE, IDC_RESTRICT_UPDATES}},
        {AnchorTopRight, {IDC_NOTIFY_LOCK, IDC_ICON_LOCK, IDC_EXIT_LOCK, IDC_LANGUAGE_LOCK, IDC_RESTRICT_LOCK}},
        {AnchorTopRight, {IDC_NOTIFY_DETAILS}},
    });
    wire(IDC_NOTIFY_LOCK, notifyLock_);
    wire(IDC_ICON_LOCK, iconLock_);
    wire(IDC_EXIT_LOCK, exitLock_);
    wire(IDC_LANGUAGE_LOCK, languageLock_);
    wire(IDC_RESTRICT_LOCK, restrictLock_);
    wire({IDC_NOTIFY, IDC_SHOW_ICON, IDC_ALLOW_EXIT, IDC_RESTRICT_UPDATES});

    std::vector<std::wstring> names;
    for (const DisplayLanguage& language : Languages)
        names.push_back(localize(language.nameKey));
    Control<CComboBox>(IDC_LANGUAGE).SetItems(names);
}

void PageUserInteractionSettings::exchange(const SettingsExchange& settings)
{
    settings.check(IDC_NOTIFY, L"EnableNotifications");
    settings.lock(notifyLock_, {L"EnableNotifications", NotificationsKey});
    settings.check(IDC_ALLOW_EXIT, L"AllowExit", exitLock_);
    settings.check(IDC_RESTRICT_UPDATES, L"EnableUpdateInteraction", restrictLock_);
    settings.lock(iconLock_, {IconKey});
    settings.lock(languageLock_, {LanguageKey});
}

void PageUserInteractionSettings::loadDataToUI(ParamsManager& manager)
{
    const ParamsPtr settings = manager.loadParams(ProductSection)->getChild(L"settings");
    exchange(loading(settings));
    SetChecked(IDC_SHOW_ICON, settings->getValue<int>(IconKey) != 0);
    const auto* language =
        std::ranges::find(Languages, settings->getValue<std::wstring>(LanguageKey), &DisplayLanguage::code);
    Control<CComboBox>(IDC_LANGUAGE).SetCurSel(language == std::end(Languages) ? 0 : language - Languages);
    notifications_ = loadNotificationNode(settings->getChild(NotificationsKey), *this);
    updateControls();
}

void PageUserInteractionSettings::saveDataFromUI(ParamsManager& manager)
{
    const ParamsPtr settings = manager.loadParams(ProductSection)->getChild(L"settings");
    exchange(saving(settings));
    settings->setValue(IconKey, IsChecked(IDC_SHOW_ICON) ? 1 : 0);
    const DisplayLanguage& language = Languages[std::max(Control<CComboBox>(IDC_LANGUAGE).GetCurSel(), 0)];
    settings->setValue(LanguageKey, std::wstring(language.code));
    saveNotificationNode(notifications_, settings->getChild(NotificationsKey));
    manager.saveParams(ProductSection);
}

void PageUserInteractionSettings::updateControls() const
{
    EnableControls({IDC_NOTIFY_DETAILS}, IsChecked(IDC_NOTIFY));
}

void PageUserInteractionSettings::OnNotifications()
{
    PageUserInteractionNotifications dialog(window_, notifications_);
    if (dialog.DoModal() == IDOK)
        takeEdited(notifications_, dialog.getTree());
}
