// What a security level sets for file threat protection, in the three parts that the tabs of its sheet edit.
#pragma once

#include "pages/protection/AnalyzerSettings.h"
#include "pages/protection/ScanFilter.h"
#include "pages/protection/ScanObject.h"

enum WorkingMode : int { OnAccessAndChange = 0, OnExecute = 2, OnOpen = 3, SmartMode = 4 };

/// The sizes are in megabytes.
struct FileAVCommonData {
    bool operator==(const FileAVCommonData&) const = default;

    int scanFilter = ScanAllFiles;
    bool useTalvo = false;
    bool onlyNewAndChanged = false;
    bool scanArchives = false;
    bool scanSfxArchives = false;
    bool scanOle = false;
    bool useCompoundPostponeSize = false;
    int compoundPostponeSize = 0;
    bool useSizeLimit = false;
    int sizeLimit = 0;
};

struct FileAVAdditionalData {
    bool operator==(const FileAVAdditionalData&) const = default;

    int workingMode = SmartMode;
    int enablePeriod = 0;
    /// The seconds of the day at which scanning stops and continues.
    int from = 0;
    int to = 0;
    AnalyzerSettings analyzer;
};

struct FileAVSettingsData {
    bool operator==(const FileAVSettingsData&) const = default;

    static FileAVSettingsData load(const ParamsPtr& settings, const ParamsPtr& smode);
    void save(const ParamsPtr& settings, const ParamsPtr& smode) const;

    FileAVCommonData common;
    ScanObjects scanObjects;
    FileAVAdditionalData additional;

private:
    static FileAVCommonData loadCommon(const ParamsPtr& settings);
    void saveCommon(const ParamsPtr& settings) const;
    static FileAVAdditionalData loadAdditional(const ParamsPtr& settings, const ParamsPtr& smode);
    void saveAdditional(const ParamsPtr& settings, const ParamsPtr& smode) const;
};

bool AreFileAVSettingsMandatory(const ParamsPtr& settings);
void SetFileAVSettingsMandatory(const ParamsPtr& settings, bool mandatory);
