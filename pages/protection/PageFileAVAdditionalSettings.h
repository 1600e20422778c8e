// The working mode, the stopping schedule and the heuristic analyzer of file threat protection.
#pragma once

#include "controls/SheetPage.h"
#include "pages/protection/FileAVSettingsData.h"
#include "pages/protection/PageHeuristicAnalyzer.h"

class PageFileAVAdditionalSettings final : public SheetPage {
public:
    explicit PageFileAVAdditionalSettings(const FileAVAdditionalData& data);

    const FileAVAdditionalData& getData() const { return data_; }

private:
    void DoDataExchange(const CDataExchange& dx) override;
    void OnInitDialog() override;
    void updateControls() const;
    void OnSchedule();

    FileAVAdditionalData data_;
    PageHeuristicAnalyzer analyzer_;
};
