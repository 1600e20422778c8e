// The SDK's values as JSON. A container is an object and an array an array; text, bool and 32-bit int are themselves;
// every other kind is {"$type": N, "$value": V}.
//
// A `place` is the path of a value in its file, for errors. They never quote a value, which may be a secret.
#pragma once

#include "platform/sdk/Values.h"

#include <nlohmann/json.hpp>

namespace console {

using Json = nlohmann::json;

Json ParseJson(const std::string& text);

/// Indented, with a line break at its end.
std::string FormatJson(const Json& json);

InterfaceRef<QZPAR::Params> ParamsFromJson(const Json& json, const std::string& place = {});
Json ParamsToJson(const QZPAR::Params& params);

std::wstring TextFromJson(const Json& json, const std::string& place);
const Json& RequireObject(const Json& json, const std::string& place);

[[noreturn]] void FailAt(const std::string& place, const std::string& problem);

} // namespace console
