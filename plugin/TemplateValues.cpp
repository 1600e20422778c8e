/*
 * Reads a template's values so that a missing name or a wrong kind ends as an Error. GetNamedValue
 * looks a name up directly in the given parameters, while GetPolicyEntry searches deeply. The two
 * functions built on GetPolicyEntry then read the padlock flag or the value from the entry it
 * found.
 */
#include "plugin/TemplateValues.h"

#include "settings/SdkErrors.h"

const QZPAR::Params& ParamsCast(const QZPAR::Value& value)
{
    return ContainerOf(ValueCast<QZPAR::ParamsValue>(value));
}

std::vector<ValueRef> GetElements(const QZPAR::Value& array)
{
    const auto& source = ValueCast<QZPAR::ArrayValue>(array);
    std::vector<ValueRef> elements(source.GetSize());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        source.GetAt(i, elements[i].put());
        // One missing element fails the whole array: if the second of three is empty, the message
        // names index 1 and no elements are returned.
        if (!elements[i])
            throw Error(L"Can't find " + UIntToWString(i));
    }
    return elements;
}

ValueRef GetNamedValue(const QZPAR::Params& params, const std::wstring& name)
{
    constexpr ReportPlace place{"ParamsHelpers", 79};
    try {
        return QZPAR::GetValue(params, name.c_str());
    } catch (QZERR::Error* caught) {
        // The SDK throws a pointer, which a handler for std::exception would not catch, so it is
        // exchanged here for an Error that names the value.
        HoldSdkError(caught, place);
        throw Error(L"Can't find " + name);
    }
}

bool GetNamedBool(const QZPAR::Params& params, const std::wstring& name)
{
    return ValueCast<QZPAR::BoolValue>(*GetNamedValue(params, name)).GetValue();
}

ValueRef GetPolicyEntry(const QZPAR::Value& value, const wchar_t* name)
{
    ValueRef entry = FindValueDeep(ParamsCast(value), name);
    // Checked here so that callers can dereference the result without a test of their own.
    if (!entry)
        throw Error(L"Can't find " + std::wstring(name));
    return entry;
}

bool GetPolicyEntryMandatory(const QZPAR::Value& value, const wchar_t* name)
{
    return GetNamedBool(ParamsCast(*GetPolicyEntry(value, name)), EntryMandatoryName);
}

ValueRef GetPolicyEntryValue(const QZPAR::Value& value, const wchar_t* name)
{
    return GetNamedValue(ParamsCast(*GetPolicyEntry(value, name)), EntryValueName);
}
