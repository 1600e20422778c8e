// The heuristic analyzer of file protection and of the scan task.
#pragma once

#include "settings/Params.h"

#include <array>

/// In the order of the slider, from the top.
enum AnalyzerLevel : int { MaximumAnalysis, HighAnalysis, OptimalAnalysis, AnalyzerLevelCount };

/// How a component stores the maximum level as its "EmulValue". The other two are the same for all.
struct AnalyzerScale {
    int lowestMaximum;
    int maximum;
};

struct AnalyzerSettings {
    bool operator==(const AnalyzerSettings&) const = default;

    void load(const ParamsPtr& settings, AnalyzerScale scale)
    {
        emulEnable = settings->getValue<bool>(L"EmulEnable");
        const int value = settings->getValue<int>(L"EmulValue");
        emulLevelIndex = value >= scale.lowestMaximum ? MaximumAnalysis
                         : value >= High              ? HighAnalysis
                                                      : OptimalAnalysis;
    }

    void save(const ParamsPtr& settings, AnalyzerScale scale, bool withLevel) const
    {
        settings->setValue(L"EmulEnable", emulEnable);
        if (withLevel)
            settings->setValue(L"EmulValue", std::array{scale.maximum, High, Optimal}.at(emulLevelIndex));
    }

    bool emulEnable = false;
    int emulLevelIndex = OptimalAnalysis;

private:
    static constexpr int High = 3;
    static constexpr int Optimal = 1;
};
