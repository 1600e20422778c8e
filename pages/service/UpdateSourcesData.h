// Where updates come from: the two built-in sources, which can only be switched, and those that the administrator
// added.
#pragma once

#include "settings/Params.h"

#include <vector>

struct UpdateSource {
    bool operator==(const UpdateSource&) const = default;

    std::wstring url;
    bool isEnabled = true;
};

struct UpdateSourcesData {
    bool operator==(const UpdateSourcesData&) const = default;

    /// An array without the two built-in elements is an error.
    static UpdateSourcesData load(const ParamsPtr& array);
    /// The built-in elements keep their other keys; the added ones are written anew.
    void save(const ParamsPtr& array) const;

    bool adminServer = true;
    bool officialServers = true;
    std::vector<UpdateSource> sources;
};
