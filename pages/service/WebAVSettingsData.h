// What the sheet of web threat protection edits. A task has no trusted URLs: its `trusted` node is null.
#pragma once

#include "settings/Params.h"

#include <vector>

struct HttpSettingsData {
    bool operator==(const HttpSettingsData&) const = default;

    void load(const ParamsPtr& settings);
    void save(const ParamsPtr& settings) const;

    bool UseWMUF = true;
    bool UseAntiphishing = true;
    bool UseHeuristic = false;
    /// A position in the enumeration of levels, not the stored value.
    int HeuristicLevel = 2;
};

struct TrustedUrl {
    bool operator==(const TrustedUrl&) const = default;

    std::wstring value;
    bool enabled = true;
};

struct TrustedUrlsData {
    bool operator==(const TrustedUrlsData&) const = default;

    void load(const ParamsPtr& trusted);
    void save(const ParamsPtr& trusted) const;

    bool enableUserTrustedUrls = false;
    std::vector<TrustedUrl> urls;
};

struct WebAVSettingsData {
    void load(const ParamsPtr& settings, const ParamsPtr& trusted);
    void save(const ParamsPtr& settings, const ParamsPtr& trusted) const;

    HttpSettingsData http;
    TrustedUrlsData trustedUrls;
};

bool AreWebAVSettingsMandatory(const ParamsPtr& settings, const ParamsPtr& trusted);
void SetWebAVSettingsMandatory(bool mandatory, const ParamsPtr& settings, const ParamsPtr& trusted);
