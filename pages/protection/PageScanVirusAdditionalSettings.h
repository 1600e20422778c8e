// Fast rescanning, statistics and the heuristic analyzer of the scan task.
#pragma once

#include "controls/SheetPage.h"
#include "pages/protection/PageHeuristicAnalyzer.h"
#include "pages/protection/ScanVirusSettingsData.h"

class PageScanVirusAdditionalSettings final : public SheetPage {
public:
    explicit PageScanVirusAdditionalSettings(const ScanVirusAdditionalData& data);

    const ScanVirusAdditionalData& getData() const { return data_; }

private:
    void DoDataExchange(const CDataExchange& dx) override;
    void OnInitDialog() override;

    ScanVirusAdditionalData data_;
    PageHeuristicAnalyzer analyzer_;
};
