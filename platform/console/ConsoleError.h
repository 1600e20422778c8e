// A failure that ends a command, worded for the user.
#pragma once

#include "platform/sdk/Texts.h"

#include <stdexcept>

namespace console {

/// For messages: what cannot be encoded is replaced.
inline std::string Printable(std::wstring_view text)
{
    return QZSTD::EncodeUtf8(text, 0).value_or("");
}

struct ConsoleError : std::runtime_error {
    explicit ConsoleError(const std::wstring& text) : std::runtime_error(Printable(QZSTD::SpellNulls(text))) {}
};

/// Runs `work`, and puts `context` before the text of its failure.
template <class Work>
auto WithContext(const std::wstring& context, Work work)
{
    try {
        return work();
    } catch (...) {
        throw ConsoleError(context + L": " + QZSTD::ConsumeFailure(std::current_exception()));
    }
}

} // namespace console
