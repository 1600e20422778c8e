#include "pages/protection/FileAVSettingsData.h"

#include "settings/FieldExchange.h"
#include "settings/ParamsHelpers.h"

namespace {

constexpr AnalyzerScale Scale{.lowestMaximum = 8, .maximum = 10};

constexpr const wchar_t* FileAVCommonKeys[] = {
    L"ScanFilter",      L"UseTalvo",  L"ScanUnchangedObjects",    L"ScanArchived",
    L"ScanSFXArchived", L"ScanOLE",   L"UseCompoundPostponeSize", L"CompoundPostponeSize",
    L"UseSizeLimit",    L"SizeLimit", L"ScanOfficeArchives",      L"ScanOrdinaryArchives",
};

constexpr const wchar_t* OtherKeys[] = {ScanObjectsKey, L"WorkingMode", L"EmulEnable", L"EmulValue"};

void ExchangeCommon(const auto& field, auto& data)
{
    field(L"ScanFilter", data.scanFilter);
    field(L"UseTalvo", data.useTalvo);
    field.inverted(L"ScanUnchangedObjects", data.onlyNewAndChanged);
    field(L"ScanArchived", data.scanArchives);
    field.repeated(L"ScanOfficeArchives", data.scanArchives);
    field.repeated(L"ScanOrdinaryArchives", data.scanArchives);
    field(L"ScanSFXArchived", data.scanSfxArchives);
    field(L"ScanOLE", data.scanOle);
    field(L"UseCompoundPostponeSize", data.useCompoundPostponeSize);
    field(L"CompoundPostponeSize", data.compoundPostponeSize);
    field(L"UseSizeLimit", data.useSizeLimit);
    field(L"SizeLimit", data.sizeLimit);
}

void ExchangeAdditional(const auto& field, const auto& scheduleField, auto& data)
{
    field(L"WorkingMode", data.workingMode);
    scheduleField(L"EnablePeriod", data.enablePeriod);
    scheduleField(L"From", data.from);
    scheduleField(L"To", data.to);
}

} // namespace

FileAVSettingsData FileAVSettingsData::load(const ParamsPtr& settings, const ParamsPtr& smode)
{
    return {loadCommon(settings), LoadScanObjects(settings), loadAdditional(settings, smode)};
}

void FileAVSettingsData::save(const ParamsPtr& settings, const ParamsPtr& smode) const
{
    saveCommon(settings);
    SaveScanObjects(settings, scanObjects);
    saveAdditional(settings, smode);
}

FileAVCommonData FileAVSettingsData::loadCommon(const ParamsPtr& settings)
{
    FileAVCommonData data;
    ExchangeCommon(FieldLoader{settings}, data);
    return data;
}

void FileAVSettingsData::saveCommon(const ParamsPtr& settings) const
{
    ExchangeCommon(FieldSaver{settings}, common);
}

FileAVAdditionalData FileAVSettingsData::loadAdditional(const ParamsPtr& settings, const ParamsPtr& smode)
{
    FileAVAdditionalData data;
    ExchangeAdditional(FieldLoader{settings}, FieldLoader{smode}, data);
    data.analyzer.load(settings, Scale);
    return data;
}

void FileAVSettingsData::saveAdditional(const ParamsPtr& settings, const ParamsPtr& smode) const
{
    ExchangeAdditional(FieldSaver{settings}, FieldSaver{smode}, additional);
    additional.analyzer.save(settings, Scale, additional.analyzer.emulEnable);
}

bool AreFileAVSettingsMandatory(const ParamsPtr& settings)
{
    return AreAllMandatory(settings, FileAVCommonKeys) && AreAllMandatory(settings, OtherKeys);
}

void SetFileAVSettingsMandatory(const ParamsPtr& settings, bool mandatory)
{
    SetMandatoryForKeys(settings, FileAVCommonKeys, mandatory);
    SetMandatoryForKeys(settings, OtherKeys, mandatory);
}
