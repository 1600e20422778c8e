// Trace lines under the product's name.
#pragma once

#include "common/Product.h"
#include "platform/sdk/Texts.h"

#include <type_traits>

enum TraceLevel : int { TraceError = 1, TraceWarning = 3, TraceProgress = 4, TraceDetail = 5 };

template <class T>
requires std::is_scalar_v<T> T TraceArgument(T value)
{
    return value;
}

inline const wchar_t* TraceArgument(const std::wstring& text)
{
    return text.c_str();
}

/// `format` is that of wprintf; a std::wstring may stand for %ls.
template <class... Arguments>
void Trace(TraceLevel level, const wchar_t* format, const Arguments&... arguments)
{
    QZSTD::Trace(level, ProductId, format, TraceArgument(arguments)...);
}

using QZSTD::ErrorText;
