// The plug-in's own exception.
#pragma once

#include "common/TextConversion.h"

#include <stdexcept>

class Error : public std::runtime_error {
public:
    explicit Error(const std::wstring& text) : std::runtime_error(WideToUtf8(text)), message(text) {}

    std::wstring message;
};
