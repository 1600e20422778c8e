#include "platform/console/JsonValues.h"

#include "platform/sdk/Texts.h"
#include "platform/sdk/WstrArrayHolder.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <span>

using namespace QZPAR;

namespace console {
namespace {

constexpr const char* TypeKey = "$type";
constexpr const char* ValueKey = "$value";
constexpr std::string_view HexDigits = "0123456789ABCDEF";

/// Values are walked recursively, here and in the plug-in.
constexpr int DeepestNesting = 100;

const std::string& BytesFromJson(const Json& json, const std::string& place)
{
    if (!json.is_string() || json.get_ref<const std::string&>().find('\0') != std::string::npos)
        FailAt(place, "a text without null characters is expected");
    return json.get_ref<const std::string&>();
}

template <class T>
T IntegerFromJson(const Json& json, const std::string& place)
{
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<T>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    if (!fits)
        FailAt(place, "a whole number of " + std::to_string(8 * sizeof(T)) + " bits is expected");
    return json.get<T>();
}

template <class T>
T RealFromJson(const Json& json, const std::string& place)
{
    // Checked before it is narrowed: a float from a double out of its range would be undefined.
    const double number = json.is_number() ? json.get<double>() : std::numeric_limits<double>::quiet_NaN();
    if (!(std::abs(number) <= std::numeric_limits<T>::max()))
        FailAt(place, "a number that fits its type is expected");
    return static_cast<T>(number);
}

InterfaceRef<Value> BinaryFromJson(const Json& json, const std::string& place)
{
    const std::string& hex = BytesFromJson(json, place);
    if (hex.size() % 2 != 0 || hex.find_first_not_of(HexDigits) != hex.npos)
        FailAt(place, "pairs of upper-case hexadecimal digits are expected");
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(HexDigits.find(hex[i]) * 16 + HexDigits.find(hex[i + 1]));
    InterfaceRef<BinaryValue> value;
    CreateValue({bytes.data(), bytes.size()}, value.put());
    return value;
}

InterfaceRef<Value> TypedFromJson(const Json& json, const std::string& place, ValuesFactory& factory)
{
    if (json.size() != 2 || !json.contains(ValueKey))
        FailAt(place, R"(exactly "$type" and "$value" are expected)");
    const Json& content = json[ValueKey];
    switch (IntegerFromJson<int>(json[TypeKey], place + '/' + TypeKey)) {
    case Value::LONG_T:
        return MakeValue<LongValue>(factory, IntegerFromJson<std::int64_t>(content, place));
    case Value::DATE_TIME_T:
        return MakeValue<DateTimeValue>(factory, IntegerFromJson<std::int32_t>(content, place));
    case Value::DATE_T:
        return MakeValue<DateValue>(factory, BytesFromJson(content, place).c_str());
    case Value::BINARY_T:
        return BinaryFromJson(content, place);
    case Value::FLOAT_T:
        return MakeValue<FloatValue>(factory, RealFromJson<float>(content, place));
    case Value::DOUBLE_T:
        return MakeValue<DoubleValue>(factory, RealFromJson<double>(content, place));
    default:
        FailAt(place, R"("$type" must be 4 to 9)");
    }
}

InterfaceRef<Value> ValueFromJson(const Json& json, const std::string& place, ValuesFactory& factory, int depth)
{
    if (depth > DeepestNesting)
        FailAt(place, "values are nested too deeply");
    if (json.is_string())
        return MakeValue<StringValue>(factory, TextFromJson(json, place).c_str());
    if (json.is_boolean())
        return MakeValue<BoolValue>(factory, json.get<bool>());
    if (json.is_number())
        return MakeValue<IntValue>(factory, IntegerFromJson<std::int32_t>(json, place));
    if (json.is_array()) {
        auto array = MakeArray(factory, json.size());
        for (std::size_t i = 0; i < json.size(); ++i)
            array->SetAt(i, ValueFromJson(json[i], place + '/' + std::to_string(i), factory, depth + 1).get());
        return array;
    }
    if (!json.is_object())
        FailAt(place, "null is not a value");
    if (json.contains(TypeKey))
        return TypedFromJson(json, place, factory);
    const auto params = MakeParams();
    for (const auto& [name, child] : json.items())
        params->AddValue(TextFromJson(name, place).c_str(),
                         ValueFromJson(child, place + '/' + name, factory, depth + 1).get());
    return MakeValue<ParamsValue>(factory, params.get());
}

std::string TextToJson(const wchar_t* text)
{
    if (auto bytes = QZSTD::EncodeUtf8(text))
        return std::move(*bytes);
    throw std::runtime_error("A text holds half of a surrogate pair, and cannot be stored");
}

std::string BinaryToJson(const BinaryValue& value)
{
    std::string hex;
    for (const unsigned char byte : std::span(static_cast<const unsigned char*>(value.GetValue()), value.GetSize()))
        hex += {HexDigits[byte / 16], HexDigits[byte % 16]};
    return hex;
}

/// The double with the float's shortest digits, so that 0.1 is written as it was read.
double Widen(float number)
{
    char digits[32];
    double wide = 0;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, wide);
    return wide;
}

template <class Kind>
auto ContentOf(const Value& value)
{
    return static_cast<const Kind&>(value).GetValue();
}

Json ValueToJson(const Value* value)
{
    if (!value)
        throw std::runtime_error("An array lacks one of its elements");
    const auto typed = [&](const Json& content) { return Json{{TypeKey, value->GetType()}, {ValueKey, content}}; };
    switch (value->GetType()) {
    case Value::STRING_T:
        return TextToJson(TextOf(static_cast<const StringValue&>(*value)));
    case Value::BOOL_T:
        return ContentOf<BoolValue>(*value);
    case Value::INT_T:
        return ContentOf<IntValue>(*value);
    case Value::LONG_T:
        return typed(ContentOf<LongValue>(*value));
    case Value::DATE_TIME_T:
        return typed(ContentOf<DateTimeValue>(*value));
    case Value::DATE_T:
        return typed(ContentOf<DateValue>(*value));
    case Value::BINARY_T:
        return typed(BinaryToJson(static_cast<const BinaryValue&>(*value)));
    case Value::FLOAT_T:
        return typed(Widen(ContentOf<FloatValue>(*value)));
    case Value::DOUBLE_T:
        return typed(ContentOf<DoubleValue>(*value));
    case Value::PARAMS_T:
        return ContentOf<ParamsValue>(*value) ? ParamsToJson(*ContentOf<ParamsValue>(*value)) : Json::object();
    case Value::ARRAY_T:
        break;
    }
    const auto& array = static_cast<const ArrayValue&>(*value);
    Json elements = Json::array();
    for (std::size_t i = 0; i < array.GetSize(); ++i)
        elements.push_back(ValueToJson(array.PeekAt(i)));
    return elements;
}

} // namespace

Json ParseJson(const std::string& text)
{
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // Without the library's tag in front, and without its quotation of the input.
        std::string message = error.what();
        message.erase(0, message.find("] ") + 2);
        throw std::runtime_error(message.substr(0, message.find("; last read")));
    }
}

std::string FormatJson(const Json& json)
{
    return json.dump(2) + '\n';
}

InterfaceRef<Params> ParamsFromJson(const Json& json, const std::string& place)
{
    const auto value = ValueFromJson(RequireObject(json, place), place, *MakeFactory(), 0);
    return InterfaceRef<Params>::share(ContentOf<ParamsValue>(*value));
}

Json ParamsToJson(const Params& params)
{
    Json json = Json::object();
    for (const wchar_t* name : WstrArrayHolder(params))
        json[TextToJson(name)] = ValueToJson(GetValue(params, name).get());
    return json;
}

std::wstring TextFromJson(const Json& json, const std::string& place)
{
    return QZSTD::DecodeUtf8(BytesFromJson(json, place)).value();
}

const Json& RequireObject(const Json& json, const std::string& place)
{
    if (!json.is_object() || json.contains(TypeKey))
        FailAt(place, "an object is expected");
    return json;
}

void FailAt(const std::string& place, const std::string& problem)
{
    throw std::runtime_error("at " + (place.empty() ? "the top" : place) + ": " + problem);
}

} // namespace console
