/*
 * Reads and edits the JSON of a stored policy or task through slash-separated paths. In a policy a
 * value sits in an entry, an object that holds a lock flag beside the content, while a task holds
 * plain values. The lookup turns a path into a JSON pointer and tells whether an entry stands
 * there; reading and writing build on that answer to unwrap or wrap.
 */
#include "tests/support/Stored.h"

#include <sstream>

namespace rig {
namespace {

constexpr const char* Flag = "QZPRSS_Mnd";
constexpr const char* Content = "QZPRSS_Val";
constexpr const char* Components = "QZPRSS_TASKS_POLICY";

// An object with "$type" counts as a single value, so its members are neither wrapped nor listed.
bool IsContainer(const Json& value)
{
    return value.is_object() && !value.contains("$type");
}

void ListPaths(const Json& value, const std::string& path, std::vector<std::string>& paths)
{
    if (!IsContainer(value) && !value.is_array())
        return;
    for (const auto& [key, child] : value.items()) {
        paths.push_back(path + '/' + key);
        ListPaths(child, path + '/' + key, paths);
        // One element stands for the rest: [{"a":1},{"a":2}] under p gives p/0 and p/0/a.
        if (value.is_array())
            break;
    }
}

} // namespace

Json Unwrap(const Json& entry)
{
    Json value = entry.at(Content);
    if (IsContainer(value)) {
        for (Json& child : value)
            child = Unwrap(child);
    }
    return value;
}

Json Wrap(const Json& value)
{
    Json content = value;
    if (IsContainer(content)) {
        for (Json& child : content)
            child = Wrap(child);
    }
    return {{Flag, false}, {Content, content}};
}

Stored::Place Stored::find(const std::string& path) const
{
    std::istringstream steps(path);
    std::string step;
    std::getline(steps, step, '/');
    Place place{Json::json_pointer(), !isTask()};
    // A policy's section is sought at the top level first, then among the components, where oas/x
    // becomes /QZPRSS_TASKS_POLICY/QZPRSS_Val/oas/QZPRSS_Val/x. A task's first step adds nothing
    // to the pointer unless it is httpscan.
    if (!isTask())
        place.pointer = json.contains(step) ? place.pointer / step : place.pointer / Components / Content / step;
    else if (step == "httpscan")
        place.pointer = place.pointer / "profiles" / step;

    while (std::getline(steps, step, '/')) {
        if (place.isEntry) {
            place.pointer /= Content;
            // Array elements are stored plain, so nothing below an array is an entry.
            place.isEntry = !json.contains(place.pointer) || !json.at(place.pointer).is_array();
        }
        place.pointer /= step;
    }
    return place;
}

Json Stored::get(const std::string& path) const
{
    const auto [pointer, isEntry] = find(path);
    if (!json.contains(pointer))
        return nullptr;
    return isEntry ? Unwrap(json.at(pointer)) : json.at(pointer);
}

bool Stored::locked(const std::string& path) const
{
    return json.at(find(path).pointer / Flag);
}

Stored& Stored::set(const std::string& path, const Json& value)
{
    const auto [pointer, isEntry] = find(path);
    // The patch throws when the key to remove is missing.
    if (value.is_null())
        json.patch_inplace(Json::array({{{"op", "remove"}, {"path", pointer.to_string()}}}));
    else if (isEntry && json.contains(pointer))
        json[pointer / Content] = Wrap(value)[Content];
    else
        json[pointer] = isEntry ? Wrap(value) : value;
    return *this;
}

Stored& Stored::lock(const std::string& path, bool locked)
{
    json.at(find(path).pointer / Flag) = locked;
    return *this;
}

std::vector<std::string> Stored::paths() const
{
    std::vector<std::string> found;
    if (isTask()) {
        ListPaths(json, taskId, found);
        return found;
    }
    Json sections = Unwrap(json.at(Components));
    for (const char* own : {"Product", "Protection"})
        sections[own] = Unwrap(json.at(own));
    for (const auto& [name, section] : sections.items()) {
        found.push_back(name);
        ListPaths(section, name, found);
    }
    return found;
}

std::string Difference(const Stored& from, const Stored& to)
{
    return from == to ? std::string() : Json::diff(from.json, to.json).dump();
}

} // namespace rig
