// What the console stores for a policy or a task, addressed alike in both: "oas/settings/ScanAction".
#pragma once

#include "platform/console/JsonValues.h"

namespace rig {

using console::Json;

/// As the console's files hold it.
inline Json ToJson(const QZPAR::Params& params)
{
    return Json::parse(console::ParamsToText(params));
}

class Stored {
public:
    /// A policy's object of sections, or a task's container.
    Stored(Json content = Json::object(), std::string task = {}) : json(std::move(content)), taskId(std::move(task)) {}

    bool operator==(const Stored&) const = default;
    bool isTask() const { return !taskId.empty(); }

    /// A container comes with its entries unwrapped. Null for what is missing.
    Json get(const std::string& path) const;
    bool locked(const std::string& path) const;

    /// Creates what is missing, unlocked. Null removes the key.
    Stored& set(const std::string& path, const Json& value);
    Stored& lock(const std::string& path, bool locked = true);

    /// The path of every key; of an array, only the first element is entered.
    std::vector<std::string> paths() const;

    Json json;
    std::string taskId;

private:
    struct Place {
        Json::json_pointer pointer;
        bool isEntry;
    };

    Place find(const std::string& path) const;
};

/// An entry's value, with every entry inside it unwrapped; and the reverse, with nothing locked.
Json Unwrap(const Json& entry);
Json Wrap(const Json& value);

/// The differences, as a JSON patch that is empty when there are none.
std::string Difference(const Stored& from, const Stored& to);

} // namespace rig
