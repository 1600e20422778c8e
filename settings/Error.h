// The plug-in's own exception.
#pragma once

#include "common/TextConversion.h"
#include "platform/sdk/Texts.h"

#include <stdexcept>

class Error : public std::runtime_error {
public:
    /// The narrow text replaces what is no UTF-16, such as half of a surrogate pair from an SDK's message: an error
    /// that fails to be made would escape in place of the one that is reported. Both spell a null character out.
    explicit Error(const std::wstring& text)
        : std::runtime_error(QZSTD::EncodeUtf8(QZSTD::SpellNulls(text), 0).value_or(std::string())),
          message(QZSTD::SpellNulls(text))
    {
    }

    std::wstring message;
};
