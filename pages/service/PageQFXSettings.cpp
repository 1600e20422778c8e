#include "pages/service/PageQFXSettings.h"

#include "resources/dialogs/CloudService.h"
#include "settings/StorageLayout.h"

namespace {

constexpr const wchar_t* UseKey = L"settings.UseQFX";
constexpr const wchar_t* ProxyKey = L"settings.UseQfxProxy";

enum QfxProxy : int { NoProxy = 0, ProxyOnly = 1, ProxyThenDirect = 2 };

} // namespace

PageQFXSettings::PageQFXSettings(ParamsManagerPtr manager) : SettingsPage(IDD_QFX, L"qfx", manager)
{
    OnClicked({IDC_QFX_AGREEMENT}, [this] { use_.showAgreement(PageQFXAgreement::ViewOnly); });
    OnClicked({IDC_QFX_PROXY}, [this] { updateControls(); });
}

void PageQFXSettings::OnInitDialog()
{
    anchor({
        {AnchorTopWide, {IDC_QFX_GROUP, IDC_QFX_DESCRIPTION, IDC_QFX_USE}},
        {AnchorTopWide, {IDC_QFX_PROXY_GROUP, IDC_QFX_PROXY, IDC_QFX_PROXY_FALLBACK}},
        {AnchorTopRight, {IDC_QFX_LOCK, IDC_QFX_AGREEMENT, IDC_QFX_PROXY_LOCK}},
    });
    wire(IDC_QFX_USE, use_);
    wire(IDC_QFX_LOCK, useLock_);
    wire(IDC_QFX_PROXY_LOCK, proxyLock_);
    wire({IDC_QFX_PROXY, IDC_QFX_PROXY_FALLBACK});
}

void PageQFXSettings::loadDataToUI(ParamsManager& manager)
{
    const SettingsExchange product = loading(manager.loadParams(ProductSection));
    product.check(IDC_QFX_USE, UseKey, useLock_);
    const int proxy = product.node()->getValue<int>(ProxyKey);
    SetChecked(IDC_QFX_PROXY, proxy != NoProxy);
    SetChecked(IDC_QFX_PROXY_FALLBACK, proxy == ProxyThenDirect);
    product.lock(proxyLock_, {ProxyKey});
    updateControls();
}

void PageQFXSettings::saveDataFromUI(ParamsManager& manager)
{
    const SettingsExchange product = saving(manager.loadParams(ProductSection));
    for (const wchar_t* key : {UseKey, L"settings.QFX_AllowForFiles", L"settings.QFX_AllowForURLs"})
        product.check(IDC_QFX_USE, key, useLock_);
    const QfxProxy whenUsed = IsChecked(IDC_QFX_PROXY_FALLBACK) ? ProxyThenDirect : ProxyOnly;
    product.node()->setValue<int>(ProxyKey, IsChecked(IDC_QFX_PROXY) ? whenUsed : NoProxy);
    product.lock(proxyLock_, {ProxyKey});
    manager.saveParams(ProductSection);
}

void PageQFXSettings::updateControls() const
{
    EnableControls({IDC_QFX_PROXY_FALLBACK}, IsChecked(IDC_QFX_PROXY));
}
