// The SDK's values as JSON. A container is an object and an array an array; text, bool and 32-bit int are themselves;
// every other kind is {"$type": N, "$value": V}.
//
// A `place` is the path of a value in its file, for errors. They never quote a value, which may be a secret.
#pragma once

#include "platform/sdk/Values.h"

#include <nlohmann/json.hpp>

namespace console {

using Json = nlohmann::json;

/// The container that a JSON text is. A number is read from its own digits once its type is known, so that it is the
/// value nearest to them. A text that would lose a part of itself at the next save is refused: a name given twice in
/// an object, or a null character.
InterfaceRef<QZPAR::Params> ParamsFromText(const std::string& text);
InterfaceRef<QZPAR::Params> ParamsFromJson(const Json& json);

Json ParamsToJson(const QZPAR::Params& params);

/// Indented, with a line break at its end.
std::string FormatJson(const Json& json);

/// The container that `params` holds under `name`, which lies at `place`.
QZPAR::Params& ContainerAt(const QZPAR::Params& params, const wchar_t* name, const std::string& place);

[[noreturn]] void FailAt(const std::string& place, const std::string& problem);

} // namespace console
