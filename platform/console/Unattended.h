// Applies a document with nobody there.
#pragma once

#include "platform/console/Editor.h"

namespace console {

/// Opens every page and saves. The message of a page that refuses its settings becomes the error.
void ApplyUnattended(Editor& editor);

} // namespace console
