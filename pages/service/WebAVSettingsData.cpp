#include "pages/service/WebAVSettingsData.h"

#include "settings/EnumTable.h"
#include "settings/FieldExchange.h"
#include "settings/ParamsHelpers.h"

namespace {

constexpr const wchar_t* HttpKey = L"HTTPSettings";
constexpr const wchar_t* LevelKey = L"AntiPhishingSettings.HeuristicLevel";
constexpr const wchar_t* Levels = L"EmulatorLevels_Web_Fishing";
constexpr const wchar_t* UseUrlsKey = L"enableUserTrustedUrls";
constexpr const wchar_t* UrlsKey = L"userTrustedUrls";
constexpr const wchar_t* TrustedKeys[] = {UseUrlsKey, UrlsKey};

void ExchangeHttp(const auto& field, auto& data)
{
    field(L"UseWMUF", data.UseWMUF);
    field(L"UseAntiphishing", data.UseAntiphishing);
    field(L"AntiPhishingSettings.UseHeuristic", data.UseHeuristic);
}

void ExchangeUrl(const auto& field, auto& url)
{
    field(L"value", url.value);
    field(L"enabled", url.enabled);
}

} // namespace

void HttpSettingsData::load(const ParamsPtr& settings)
{
    const ParamsPtr http = settings->getChild(HttpKey);
    ExchangeHttp(FieldLoader{http}, *this);
    HeuristicLevel = EnumTable::instance().getIndex(Levels, http->getValue<int>(LevelKey));
}

void HttpSettingsData::save(const ParamsPtr& settings) const
{
    const ParamsPtr http = settings->getChild(HttpKey);
    ExchangeHttp(FieldSaver{http}, *this);
    http->setValue(LevelKey, EnumTable::instance().getValue(Levels, HeuristicLevel));
}

void TrustedUrlsData::load(const ParamsPtr& trusted)
{
    enableUserTrustedUrls = trusted->getValue<bool>(UseUrlsKey);
    for (const ParamsPtr& element : ElementsOf(trusted->getChild(UrlsKey, true, ValueType::ARRAY_T)))
        ExchangeUrl(FieldLoader{element}, urls.emplace_back());
}

void TrustedUrlsData::save(const ParamsPtr& trusted) const
{
    trusted->setValue(UseUrlsKey, enableUserTrustedUrls);
    const ParamsPtr array = ResetArray(trusted, UrlsKey);
    for (const TrustedUrl& url : urls)
        ExchangeUrl(FieldSaver{array->appendItem(ValueType::PARAMS_T)}, url);
}

void WebAVSettingsData::load(const ParamsPtr& settings, const ParamsPtr& trusted)
{
    http.load(settings);
    if (trusted)
        trustedUrls.load(trusted);
}

void WebAVSettingsData::save(const ParamsPtr& settings, const ParamsPtr& trusted) const
{
    http.save(settings);
    if (trusted)
        trustedUrls.save(trusted);
}

bool AreWebAVSettingsMandatory(const ParamsPtr& settings, const ParamsPtr& trusted)
{
    return settings->isMandatory(HttpKey) && (!trusted || AreAllMandatory(trusted, TrustedKeys));
}

void SetWebAVSettingsMandatory(bool mandatory, const ParamsPtr& settings, const ParamsPtr& trusted)
{
    settings->setMandatory(HttpKey, mandatory);
    if (trusted)
        SetMandatoryForKeys(trusted, TrustedKeys, mandatory);
}
