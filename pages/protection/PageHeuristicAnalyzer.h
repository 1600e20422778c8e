// The embedded control that switches the heuristic analyzer and chooses its level.
#pragma once

#include "controls/Localized.h"
#include "controls/Resizable.h"
#include "pages/protection/AnalyzerSettings.h"

class PageHeuristicAnalyzer final : public Localized<ResizableDialog> {
public:
    explicit PageHeuristicAnalyzer(const AnalyzerSettings& settings);

    /// What the controls show now.
    AnalyzerSettings read();

private:
    void DoDataExchange(const CDataExchange& dx) override;
    void OnInitDialog() override;
    void updateControls() const;
    void updateLevelTexts();

    bool analyzerEnabled;
    int analyzerLevel;
    FontHandle nameFont_;
};
