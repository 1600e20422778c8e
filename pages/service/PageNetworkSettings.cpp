#include "pages/service/PageNetworkSettings.h"

#include "resources/dialogs/Proxy.h"
#include "settings/StorageLayout.h"

namespace {

const std::wstring ProxyPath = L"settings.ProxySettings";

constexpr int LowestPort = 1;
constexpr int HighestPort = 65535;

constexpr std::pair<int, const wchar_t*> TextEdits[] = {
    {IDC_PROXY_HOST, L"ProxyHost"}, {IDC_PROXY_LOGIN, L"ProxyLogin"}, {IDC_PROXY_PASSWORD, L"ProxyPassword"}};

/// The record and each of its keys.
std::vector<std::wstring> LockedKeys()
{
    std::vector<std::wstring> keys = {ProxyPath};
    for (const wchar_t* key : {L"UseProxy", L"UseIEProxySettings", L"ProxyHost", L"ProxyPort",
                               L"BypassProxyServerForLocalAddresses", L"ProxyAuth", L"ProxyLogin", L"ProxyPassword"})
        keys.push_back(ProxyPath + L'.' + key);
    return keys;
}

} // namespace

PageNetworkSettings::PageNetworkSettings(ParamsManagerPtr manager) : SettingsPage(IDD_NETWORK, L"network", manager)
{
    OnClicked({IDC_PROXY_NONE, IDC_PROXY_SYSTEM, IDC_PROXY_CUSTOM}, [this] {
        updateControls();
        reportModified();
    });
    OnClicked({IDC_PROXY_AUTH}, [this] { updateControls(); });
    for (const auto& edit : TextEdits)
        OnCommand(edit.first, EN_CHANGE, [this, edit] { reportIfChanged(edit.second, Control(edit.first).GetText()); });
    OnCommand(IDC_PROXY_PORT, EN_CHANGE,
              [this] { reportIfChanged(L"ProxyPort", LeadingInt(Control(IDC_PROXY_PORT).GetText())); });
}

void PageNetworkSettings::OnInitDialog()
{
    anchor({
        {AnchorTopWide, {IDC_PROXY_GROUP, IDC_PROXY_NONE, IDC_PROXY_SYSTEM, IDC_PROXY_CUSTOM, IDC_PROXY_HOST_LABEL}},
        {AnchorTopWide, {IDC_PROXY_BYPASS, IDC_PROXY_AUTH, IDC_PROXY_LOGIN, IDC_PROXY_PASSWORD}},
        {AnchorTopLeft, {IDC_PROXY_PORT_LABEL, IDC_PROXY_LOGIN_LABEL, IDC_PROXY_PASSWORD_LABEL}},
        {AnchorTopRight, {IDC_PROXY_LOCK}},
    });
    wire(IDC_PROXY_LOCK, lock_);
    wire({IDC_PROXY_BYPASS, IDC_PROXY_AUTH});
}

void PageNetworkSettings::exchange(const SettingsExchange& product)
{
    product.lock(lock_, LockedKeys());
    const SettingsExchange proxy = product.at(ProxyPath);
    for (const auto& [id, key] : TextEdits)
        proxy.text(id, key);
    proxy.number(IDC_PROXY_PORT, L"ProxyPort");
    proxy.check(IDC_PROXY_BYPASS, L"BypassProxyServerForLocalAddresses");
    proxy.check(IDC_PROXY_AUTH, L"ProxyAuth");
}

void PageNetworkSettings::loadDataToUI(ParamsManager& manager)
{
    const ParamsPtr product = manager.loadParams(ProductSection);
    exchange(loading(product));
    const bool useProxy = product->getValue<bool>(ProxyPath + L".UseProxy");
    const bool useSystem = product->getValue<bool>(ProxyPath + L".UseIEProxySettings");
    SetChecked(IDC_PROXY_NONE, !useProxy);
    SetChecked(IDC_PROXY_SYSTEM, useProxy && useSystem);
    SetChecked(IDC_PROXY_CUSTOM, useProxy && !useSystem);
    updateControls();
}

void PageNetworkSettings::saveDataFromUI(ParamsManager& manager)
{
    const ParamsPtr product = manager.loadParams(ProductSection);
    exchange(saving(product));
    product->setValue(ProxyPath + L".UseProxy", !IsChecked(IDC_PROXY_NONE));
    product->setValue(ProxyPath + L".UseIEProxySettings", IsChecked(IDC_PROXY_SYSTEM));
    manager.saveParams(ProductSection);
}

bool PageNetworkSettings::validate()
{
    const int port = LeadingInt(Control(IDC_PROXY_PORT).GetText());
    if (port >= LowestPort && port <= HighestPort)
        return true;
    showMessage(L"$proxy_port_invalid$", MB_ICONERROR);
    return false;
}

void PageNetworkSettings::updateControls() const
{
    const bool custom = IsChecked(IDC_PROXY_CUSTOM);
    EnableControls({IDC_PROXY_HOST, IDC_PROXY_PORT, IDC_PROXY_BYPASS, IDC_PROXY_AUTH}, custom);
    EnableControls({IDC_PROXY_LOGIN, IDC_PROXY_PASSWORD}, custom && IsChecked(IDC_PROXY_AUTH));
}

template <class T>
void PageNetworkSettings::reportIfChanged(const wchar_t* key, const T& shown) const
{
    if (getParamsManager().loadParams(ProductSection)->getValue<T>(ProxyPath + L'.' + key) != shown)
        reportModified();
}
