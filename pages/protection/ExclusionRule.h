// A rule of the trusted zone: an object, a classification or both, and the components that leave them alone.
#pragma once

#include "pages/protection/ScanObject.h"

struct RuleClassification {
    bool operator==(const RuleClassification&) const = default;

    std::wstring verdict_mask;
    std::wstring verdict_path;
    bool useVerdictPath = false;
    bool useClassification = false;
};

struct ExclusionRule {
    /// `triggers` is not compared.
    bool operator==(const ExclusionRule& other) const;

    /// It has a part, every part is filled in, and it applies to some component.
    bool isComplete() const;

    /// `Enabled` says whether the rule has an object at all.
    ScanObject object{.path = {}, .ObjectType = ThreatsObject};
    RuleClassification classification;
    bool anyComponent = true;
    /// Their stored ids, also those that the plug-in does not know.
    std::vector<std::wstring> components;
    std::wstring description;
    /// No control shows it; it is written back as it was read.
    int triggers = 5;
    bool enabled = true;
};

using ExclusionRules = std::vector<ExclusionRule>;

ExclusionRules LoadExclusionRules(const ParamsPtr& array);
/// Appends to the array.
void SaveExclusionRules(const ParamsPtr& array, const ExclusionRules& rules);
