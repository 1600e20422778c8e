// Typed access to the values of a template policy. Whatever is missing or of the wrong kind is an Error.
#pragma once

#include "settings/Error.h"
#include "settings/ParamsConversion.h"

#include <vector>

using ValueRef = InterfaceRef<QZPAR::Value>;

template <class Kind>
const Kind& ValueCast(const QZPAR::Value& value)
{
    if (value.GetType() != Kind::type)
        throw Error(L"Invalid cast");
    return static_cast<const Kind&>(value);
}

const QZPAR::Params& ParamsCast(const QZPAR::Value& value);

/// The elements of an array value.
std::vector<ValueRef> GetElements(const QZPAR::Value& array);

ValueRef GetNamedValue(const QZPAR::Params& params, const std::wstring& name);
bool GetNamedBool(const QZPAR::Params& params, const std::wstring& name);

// These find the entry of that name anywhere inside the value.
ValueRef GetPolicyEntry(const QZPAR::Value& value, const wchar_t* name);
bool GetPolicyEntryMandatory(const QZPAR::Value& value, const wchar_t* name);
ValueRef GetPolicyEntryValue(const QZPAR::Value& value, const wchar_t* name);
