#include "pages/protection/ScanVirusSettingsData.h"

#include "settings/FieldExchange.h"

namespace {

constexpr AnalyzerScale Scale{.lowestMaximum = 5, .maximum = 5};

constexpr const wchar_t* PlainMailKey = L"ScanPlainMail";
constexpr const wchar_t* AllArchivesKey = L"ForUnchangedObjects.ScanArchived";
constexpr const wchar_t* AllOleKey = L"ForUnchangedObjects.ScanOLE";

void ExchangeCommon(const auto& field, auto& common)
{
    field(L"ScanFilter", common.scanFilter);
    field.inverted(L"ScanUnchangedObjects", common.onlyNewAndChanged);
    field(L"ScanArchived", common.scanArchives);
    field.repeated(L"ScanOfficeArchives", common.scanArchives);
    field.repeated(L"ScanOrdinaryArchives", common.scanArchives);
    field(L"ScanOLE", common.scanOle);
    field(L"UseTimeLimit", common.useTimeLimit);
    field(L"TimeLimit", common.timeLimit);
    field(L"UseSizeLimit", common.useSizeLimit);
    field(L"SizeLimit", common.sizeLimit);
    field(L"ScanMailBases", common.scanMail);
    field.repeated(PlainMailKey, common.scanMail);
    field(L"AskPassword", common.askPassword);
}

void ExchangeAdditional(const auto& field, auto& additional)
{
    field(L"UseTalvo", additional.useTalvo);
    field(L"RegisterThreats", additional.registerThreats);
}

} // namespace

ScanVirusSettingsData ScanVirusSettingsData::load(const ParamsPtr& settings)
{
    ScanVirusSettingsData data;
    ExchangeCommon(FieldLoader{settings}, data.common);
    data.common.scanMail = data.common.scanMail && settings->getValue<bool>(PlainMailKey);
    data.common.archivesScope = settings->getValue<bool>(AllArchivesKey) ? AllFiles : OnlyNewFiles;
    data.common.oleScope = settings->getValue<bool>(AllOleKey) ? AllFiles : OnlyNewFiles;
    ExchangeAdditional(FieldLoader{settings}, data.additional);
    data.additional.analyzer.load(settings, Scale);
    return data;
}

void ScanVirusSettingsData::save(const ParamsPtr& settings) const
{
    ExchangeCommon(FieldSaver{settings}, common);
    settings->setValue(AllArchivesKey, common.archivesScope == AllFiles);
    settings->setValue(AllOleKey, common.oleScope == AllFiles);
    ExchangeAdditional(FieldSaver{settings}, additional);
    additional.analyzer.save(settings, Scale, true);
}
