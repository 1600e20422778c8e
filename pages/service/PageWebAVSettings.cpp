#include "pages/service/PageWebAVSettings.h"

#include "pages/service/PageWebAVCommonSettings.h"
#include "pages/service/PageWebAVTrustedURLs.h"
#include "resources/dialogs/WebProtection.h"
#include "settings/DecodeMode.h"
#include "settings/StorageLayout.h"

namespace {

constexpr const wchar_t* MonitorSection = L"wm";
constexpr const wchar_t* ScannerSection = L"httpscan";

constexpr int AskAction = 5;
constexpr int BlockAction = 2;

} // namespace

PageWebAVSettings::PageWebAVSettings(ParamsManagerPtr manager)
    : SecurityLevelPage(IDD_WEB_AV, L"wav", manager, ScannerSection), enableLock_({IDC_WEB_ENABLE}),
      actionLock_({IDC_ACTION_GROUP, IDC_ASK, IDC_BLOCK})
{
    OnClicked({IDC_WEB_ENABLE}, [this] { updateControls(); });
    OnClicked({IDC_ASK, IDC_BLOCK}, [this] { reportModified(); });
}

void PageWebAVSettings::OnInitDialog()
{
    anchor({
        {AnchorTopLeft, {IDC_WEB_LOCK}},
        {AnchorTopWide, {IDC_WEB_ENABLE, IDC_ACTION_GROUP, IDC_ASK, IDC_HTTPS_GROUP, IDC_HTTPS}},
        {AnchorTopRight, {IDC_ACTION_LOCK, IDC_HTTPS_LOCK}},
    });
    embedLevelControl();
    wire(IDC_WEB_LOCK, enableLock_);
    wire(IDC_ACTION_LOCK, actionLock_);
    wire(IDC_HTTPS_LOCK, httpsLock_);
    wire({IDC_WEB_ENABLE, IDC_HTTPS});
}

void PageWebAVSettings::loadDataToUI(ParamsManager& manager)
{
    const ParamsPtr monitor = manager.loadParams(MonitorSection);
    if (isTask()) {
        scanner_ = monitor->getChild(L"profiles.httpscan");
    } else {
        trusted_ = manager.loadParams(TrustedUrlsSection)->getChild(L"settings");
        scanner_ = manager.loadParams(ScannerSection);
        loadHttps(manager.loadParams(TcpInterceptorSection));
    }
    loading(monitor).check(IDC_WEB_ENABLE, L"enabled", enableLock_);

    const ParamsPtr settings = scanner_->getChild(L"settings");
    const bool ask = settings->getValue<int>(L"ScanAction") == AskAction;
    SetChecked(IDC_ASK, ask);
    SetChecked(IDC_BLOCK, !ask);
    loading(settings).lock(actionLock_, {L"ScanAction"});
    data_.load(settings, trusted_);
    level_.lock().SetLocked(AreWebAVSettingsMandatory(settings, trusted_));
    loadLevel(scanner_);

    updateLockButtons({&enableLock_, &actionLock_});
    updateControls();
    hideInTask({IDC_HTTPS_GROUP, IDC_HTTPS, IDC_HTTPS_LOCK});
}

void PageWebAVSettings::saveDataFromUI(ParamsManager& manager)
{
    saving(manager.loadParams(MonitorSection)).check(IDC_WEB_ENABLE, L"enabled", enableLock_);

    const ParamsPtr settings = scanner_->getChild(L"settings");
    settings->setValue(L"ScanAction", IsChecked(IDC_ASK) ? AskAction : BlockAction);
    saving(settings).lock(actionLock_, {L"ScanAction"});
    data_.save(settings, trusted_);
    SetWebAVSettingsMandatory(level_.lock().IsLocked(), settings, trusted_);
    saveLevel(scanner_);

    if (isTask())
        return manager.saveParams(MonitorSection);
    saveHttps(manager.loadParams(TcpInterceptorSection));
    manager.saveParams(TcpInterceptorSection);
    manager.saveParams(MonitorSection);
    manager.saveParams(TrustedUrlsSection);
    manager.saveParams(ScannerSection);
}

void PageWebAVSettings::loadHttps(const ParamsPtr& interceptor)
{
    const ParamsPtr ssl = interceptor->getChild(SslControlSettingsPath);
    SetChecked(IDC_HTTPS, ssl->getValue<int>(L"decodeMode") == DecodeAlways);
    httpsLock_.SetLocked(ssl->isOwnMandatory());
}

void PageWebAVSettings::saveHttps(const ParamsPtr& interceptor) const
{
    const ParamsPtr ssl = interceptor->getChild(SslControlSettingsPath);
    ssl->setValue(L"decodeMode", IsChecked(IDC_HTTPS) ? DecodeAlways : DecodeNever);
    ssl->setMandatory(L"decodeMode", httpsLock_.IsLocked());
    interceptor->setMandatory(SslControlSettingsPath, httpsLock_.IsLocked());
}

void PageWebAVSettings::updateControls()
{
    const bool on = IsChecked(IDC_WEB_ENABLE);
    level_.enableControls(on);
    EnableControls({IDC_ACTION_GROUP, IDC_ASK, IDC_BLOCK}, on);
}

void PageWebAVSettings::OnLevelSettings()
{
    PageWebAVCommonSettings common(data_.http);
    PageWebAVTrustedURLs urls(data_.trustedUrls);
    std::vector<SheetPage*> pages = {&common};
    if (!isTask())
        pages.push_back(&urls);
    if (!runSheet(L"$web_av_settings$", pages))
        return;
    takeCustomized(data_.http, common.getData());
    takeEdited(data_.trustedUrls, urls.getTrustedUrls());
}

void PageWebAVSettings::applyLevelPreset(const ParamsPtr& preset)
{
    // A preset may hold settings that no control shows.
    scanner_->getChild(L"settings")->assignValues(preset);
    data_.http.load(preset);
}
