// What a security level sets for the scan task, in the two parts that the tabs of its sheet edit.
#pragma once

#include "pages/protection/AnalyzerSettings.h"
#include "pages/protection/ScanFilter.h"

/// Which compound files of a kind are scanned, in the order of the drop-down lists.
enum CompoundScope : int { OnlyNewFiles, AllFiles };

struct ScanVirusCommonData {
    bool operator==(const ScanVirusCommonData&) const = default;

    int scanFilter = ScanAllFiles;
    bool onlyNewAndChanged = false;
    bool useTimeLimit = false;
    /// In seconds.
    int timeLimit = 0;
    bool useSizeLimit = false;
    /// In megabytes.
    int sizeLimit = 0;
    bool scanArchives = false;
    int archivesScope = AllFiles;
    bool scanOle = false;
    int oleScope = AllFiles;
    bool scanMail = false;
    bool askPassword = false;
};

struct ScanVirusAdditionalData {
    bool operator==(const ScanVirusAdditionalData&) const = default;

    bool useTalvo = false;
    bool registerThreats = false;
    AnalyzerSettings analyzer;
};

struct ScanVirusSettingsData {
    bool operator==(const ScanVirusSettingsData&) const = default;

    static ScanVirusSettingsData load(const ParamsPtr& settings);
    void save(const ParamsPtr& settings) const;

    ScanVirusCommonData common;
    ScanVirusAdditionalData additional;
};
