// The SDK's containers and values. An object that comes through an out pointer carries a reference for the
// caller; one that is returned does not.
#pragma once

#include "platform/sdk/Errors.h"
#include "platform/sdk/InterfaceRef.h"

#include <cstdint>

namespace QZPAR {

class Params;

class Value : public QZSTD::QZBase {
public:
    enum Types : int {
        STRING_T = 1,
        BOOL_T,
        INT_T,
        LONG_T,
        DATE_TIME_T,
        DATE_T,
        BINARY_T,
        FLOAT_T,
        DOUBLE_T,
        PARAMS_T,
        ARRAY_T,
    };

    virtual Types GetType() const = 0;
    /// A deep copy.
    virtual void Clone(Value** copy) const = 0;
    virtual void Reserved4() {}

protected:
    ~Value() = default;
};

template <Value::Types Type, class T>
class ScalarValue : public Value {
public:
    static constexpr Types type = Type;

    virtual void SetValue(T value) = 0;
    virtual T GetValue() const = 0;

protected:
    ~ScalarValue() = default;
};

using BoolValue = ScalarValue<Value::BOOL_T, bool>;
using IntValue = ScalarValue<Value::INT_T, std::int32_t>;
using LongValue = ScalarValue<Value::LONG_T, std::int64_t>;
using DateTimeValue = ScalarValue<Value::DATE_TIME_T, std::int32_t>;
using DateValue = ScalarValue<Value::DATE_T, const char*>;
using FloatValue = ScalarValue<Value::FLOAT_T, float>;
using DoubleValue = ScalarValue<Value::DOUBLE_T, double>;
/// Holds no container until it is given one.
using ParamsValue = ScalarValue<Value::PARAMS_T, Params*>;

class StringValue : public Value {
public:
    static constexpr Types type = STRING_T;

    virtual void SetValue(const wchar_t* text) = 0;
    virtual void Reserved6() {}
    /// Null until a text is set.
    virtual const wchar_t* GetValue() const = 0;

protected:
    ~StringValue() = default;
};

class BinaryValue : public Value {
public:
    static constexpr Types type = BINARY_T;

    virtual void SetValue(const void* data, std::size_t size) = 0;
    virtual void Reserved6() {}
    virtual const void* GetValue() const = 0;
    virtual std::size_t GetSize() const = 0;

protected:
    ~BinaryValue() = default;
};

/// An element is null until it is set. A bad index is an error.
class ArrayValue : public Value {
public:
    static constexpr Types type = ARRAY_T;

    virtual void SetSize(std::size_t size) = 0;
    virtual std::size_t GetSize() const = 0;
    virtual void SetAt(std::size_t index, Value* value) = 0;
    virtual Value* PeekAt(std::size_t index) const = 0;
    virtual void GetAt(std::size_t index, Value** value) const = 0;

protected:
    ~ArrayValue() = default;
};

/// Named values, listed in the ordinal order of their names. No value is null.
class Params : public QZSTD::QZBase {
public:
    virtual void Reserved2() {}
    /// A deep copy.
    virtual void Clone(Params** copy) const = 0;
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    /// A name that is there already is an error.
    virtual void AddValue(const wchar_t* name, Value* value) = 0;
    virtual void SetValue(const wchar_t* name, Value* value) = 0;
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    /// A missing name is an error.
    virtual void GetValue(const wchar_t* name, Value** value) const = 0;
    virtual bool GetValueNoThrow(const wchar_t* name, Value** value) const = 0;
    virtual void GetNames(QZSTD::QVWSTRARR& names) const = 0;
    virtual void Reserved13() {}
    virtual bool DoesExist(const wchar_t* name) const = 0;

protected:
    ~Params() = default;
};

class ValuesFactory : public QZSTD::QZBase {
public:
    virtual void Create(StringValue** value) = 0;
    virtual void Create(BoolValue** value) = 0;
    virtual void Create(IntValue** value) = 0;
    virtual void Create(LongValue** value) = 0;
    virtual void Create(DateTimeValue** value) = 0;
    virtual void Create(DateValue** value) = 0;
    virtual void Create(BinaryValue** value) = 0;
    virtual void Create(FloatValue** value) = 0;
    virtual void Create(DoubleValue** value) = 0;
    virtual void Create(ParamsValue** value) = 0;
    virtual void Create(ArrayValue** value) = 0;

protected:
    ~ValuesFactory() = default;
};

struct binary_wrapper_t {
    const void* data;
    std::size_t size;
};

QZCSSTD_API void CreateValue(const binary_wrapper_t& bytes, BinaryValue** value);

} // namespace QZPAR

QZCSSTD_API void QZPAR_CreateValuesFactory(QZPAR::ValuesFactory** factory);
QZCSSTD_API void QZPAR_CreateParams(QZPAR::Params** params);

namespace QZPAR {

inline InterfaceRef<ValuesFactory> MakeFactory()
{
    InterfaceRef<ValuesFactory> factory;
    QZPAR_CreateValuesFactory(factory.put());
    return factory;
}

inline InterfaceRef<Params> MakeParams()
{
    InterfaceRef<Params> params;
    QZPAR_CreateParams(params.put());
    return params;
}

/// A new value of the given kind that holds `content`.
template <class Kind, class T>
InterfaceRef<Kind> MakeValue(ValuesFactory& factory, T content)
{
    InterfaceRef<Kind> value;
    factory.Create(value.put());
    value->SetValue(content);
    return value;
}

inline InterfaceRef<ArrayValue> MakeArray(ValuesFactory& factory, std::size_t size)
{
    InterfaceRef<ArrayValue> array;
    factory.Create(array.put());
    array->SetSize(size);
    return array;
}

/// The named value. One that is missing, or is not of the kind asked for, is an error.
template <class Kind = Value>
InterfaceRef<Kind> GetValue(const Params& params, const wchar_t* name)
{
    InterfaceRef<Value> value;
    params.GetValue(name, value.put());
    if constexpr (!std::same_as<Kind, Value>) {
        if (value->GetType() != Kind::type)
            QZERR_throwError(QZERR::StandardModule, QZERR::WrongType, "Values", __LINE__, nullptr, name);
    }
    return InterfaceRef<Kind>(static_cast<Kind*>(value.detach()));
}

/// The text of a value; empty when it has none.
inline const wchar_t* TextOf(const StringValue& value)
{
    return value.GetValue() ? value.GetValue() : L"";
}

} // namespace QZPAR
