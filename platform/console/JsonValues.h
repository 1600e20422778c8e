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
/// value nearest to them; the JSON library's lexer converts it to a double first, though, and refuses one that would
/// be infinite there. A text that would lose a part of itself at the next save is refused: a name given twice in an
/// object, or a null character.
InterfaceRef<QZPAR::Params> ParamsFromText(const std::string& text);
InterfaceRef<QZPAR::Params> ParamsFromJson(const Json& json);

/// Takes a text a piece at a time, so that a large one need not be held whole.
class TextSink {
public:
    virtual void write(std::string_view text) = 0;

protected:
    ~TextSink() = default;
};

/// Indented, with a line break at its end, and the names of an object in the order of their bytes.
void WriteJson(const QZPAR::Params& params, TextSink& sink);
std::string ParamsToText(const QZPAR::Params& params);

/// The container that `params` holds under `name`, which lies at `place`.
QZPAR::Params& ContainerAt(const QZPAR::Params& params, const wchar_t* name, const std::string& place);

[[noreturn]] void FailAt(const std::string& place, const std::string& problem);

} // namespace console
