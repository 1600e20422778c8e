#include "platform/console/JsonValues.h"

#include "platform/sdk/Texts.h"
#include "platform/sdk/WstrArrayHolder.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <span>

using namespace QZPAR;

namespace console {
namespace {

constexpr const char* TypeKey = "$type";
constexpr const char* ValueKey = "$value";
constexpr const wchar_t* ValueName = L"$value";
constexpr std::string_view HexDigits = "0123456789ABCDEF";

/// Of containers, the file's own included. Values are walked recursively, in the plug-in and when they are written.
constexpr std::size_t DeepestNesting = 100;

/// Where a value lies in its file. It is spelled out only for an error.
using Place = std::function<std::string()>;

/// A value of JSON that is not a container: a number keeps its digits until its type says how to read them.
struct Scalar {
    enum Kind { Null, Flag, Number, Text } kind;
    /// The digits of a number, the bytes of a text.
    std::string text = {};
    bool flag = false;
};

const std::string& BytesOf(const Scalar& scalar, const Place& place)
{
    if (scalar.kind != Scalar::Text || scalar.text.find('\0') != std::string::npos)
        FailAt(place(), "a text without null characters is expected");
    return scalar.text;
}

std::wstring TextOf(const std::string& bytes, const Place& place)
{
    return QZSTD::DecodeUtf8(BytesOf({Scalar::Text, bytes}, place)).value();
}

template <class T>
T IntegerOf(const Scalar& scalar, const Place& place)
{
    T number{};
    const char* const end = scalar.text.data() + scalar.text.size();
    if (scalar.kind != Scalar::Number ||
        std::from_chars(scalar.text.data(), end, number) != std::from_chars_result{end, std::errc()})
        FailAt(place(), "a whole number of " + std::to_string(8 * sizeof(T)) + " bits is expected");
    return number;
}

/// Whether a number out of range lies below the smallest one rather than above the largest: whether its first
/// significant digit, placed by its point and its exponent, stands for a negative power of ten. It has one, since zero
/// is in range.
bool IsTiny(std::string_view digits)
{
    const std::size_t exponentAt = std::min(digits.find_first_of("eE"), digits.size());
    long long power = 0;
    if (std::string_view exponent = digits.substr(std::min(exponentAt + 1, digits.size())); !exponent.empty()) {
        if (exponent.front() == '+')
            exponent.remove_prefix(1);
        int written = 0;
        if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), written).ec != std::errc())
            return exponent.front() == '-';
        power = written;
    }
    const std::string_view mantissa = digits.substr(0, exponentAt);
    const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    const auto first = static_cast<long long>(mantissa.find_first_of("123456789"));
    return power + point - first - (first < point ? 1 : 0) < 0;
}

/// The nearest `T`. A number past the largest is refused; one below the smallest is a zero of its sign.
template <class T>
T RealOf(const Scalar& scalar, const Place& place)
{
    T number{};
    const char* const end = scalar.text.data() + scalar.text.size();
    if (scalar.kind == Scalar::Number) {
        const auto [stop, error] = std::from_chars(scalar.text.data(), end, number);
        if (stop == end && error == std::errc())
            return number;
        if (stop == end && error == std::errc::result_out_of_range && IsTiny(scalar.text))
            return scalar.text.front() == '-' ? -T() : T();
    }
    FailAt(place(), "a number that fits its type is expected");
}

InterfaceRef<Value> BinaryOf(const Scalar& scalar, const Place& place)
{
    const std::string& hex = BytesOf(scalar, place);
    if (hex.size() % 2 != 0 || hex.find_first_not_of(HexDigits) != hex.npos)
        FailAt(place(), "pairs of upper-case hexadecimal digits are expected");
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(HexDigits.find(hex[i]) * 16 + HexDigits.find(hex[i + 1]));
    InterfaceRef<BinaryValue> value;
    CreateValue({bytes.data(), bytes.size()}, value.put());
    return value;
}

InterfaceRef<Value> PlainValue(const Scalar& scalar, const Place& place, ValuesFactory& factory)
{
    switch (scalar.kind) {
    case Scalar::Text:
        return MakeValue<StringValue>(factory, TextOf(scalar.text, place).c_str());
    case Scalar::Flag:
        return MakeValue<BoolValue>(factory, scalar.flag);
    case Scalar::Number:
        return MakeValue<IntValue>(factory, IntegerOf<std::int32_t>(scalar, place));
    default:
        FailAt(place(), "null is not a value");
    }
}

InterfaceRef<Value> TypedValue(const Scalar& type, const Scalar& content, const Place& place, ValuesFactory& factory)
{
    switch (IntegerOf<int>(type, [&] { return place() + '/' + TypeKey; })) {
    case Value::LONG_T:
        return MakeValue<LongValue>(factory, IntegerOf<std::int64_t>(content, place));
    case Value::DATE_TIME_T:
        return MakeValue<DateTimeValue>(factory, IntegerOf<std::int32_t>(content, place));
    case Value::DATE_T:
        return MakeValue<DateValue>(factory, BytesOf(content, place).c_str());
    case Value::BINARY_T:
        return BinaryOf(content, place);
    case Value::FLOAT_T:
        return MakeValue<FloatValue>(factory, RealOf<float>(content, place));
    case Value::DOUBLE_T:
        return MakeValue<DoubleValue>(factory, RealOf<double>(content, place));
    default:
        FailAt(place(), R"("$type" must be 4 to 9)");
    }
}

/// Makes the values as the parser meets the parts of the text, so that no document of the whole file is held beside
/// them, and nothing is walked recursively before its depth is known.
class ValuesReader {
public:
    InterfaceRef<Params> container;

    bool null() { return scalar({Scalar::Null}); }
    bool boolean(bool flag) { return scalar({Scalar::Flag, {}, flag}); }
    // The parser takes only a number with a minus for a signed integer, so a signed zero was written "-0".
    bool number_integer(std::int64_t number)
    {
        return scalar({Scalar::Number, number ? std::to_string(number) : "-0"});
    }
    bool number_unsigned(std::uint64_t number) { return scalar({Scalar::Number, std::to_string(number)}); }
    bool number_float(double, const std::string& digits) { return scalar({Scalar::Number, digits}); }
    bool string(std::string& bytes) { return scalar({Scalar::Text, std::move(bytes)}); }
    bool binary(Json::binary_t&) { return false; } // not in a JSON text

    bool start_object(std::size_t) { return open(MakeParams(), {}); }
    bool start_array(std::size_t) { return open({}, MakeArray(*factory_, 0)); }

    bool key(std::string& name)
    {
        Frame& frame = frames_.back();
        frame.key = std::move(name);
        frame.name = TextOf(frame.key, here());
        if (frame.container->DoesExist(frame.name.c_str()) || (frame.key == TypeKey && frame.type) ||
            (frame.key == ValueKey && frame.content))
            FailAt(place(), "the name is given twice in its object, and only the last would be kept");
        return true;
    }

    bool end_object()
    {
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        if (frame.content && !frame.type) {
            const Place inContent = [this] { return place() + '/' + ValueKey; };
            frame.container->AddValue(ValueName, PlainValue(*frame.content, inContent, *factory_).get());
        }
        if (frames_.empty()) {
            if (frame.type)
                FailAt({}, "an object is expected");
            container = std::move(frame.container);
        } else if (frame.type) {
            if (frame.container->DoesExist(ValueName))
                FailAt(place() + '/' + ValueKey, "a number or a text is expected");
            if (!frame.content || WstrArrayHolder(*frame.container).size() != 0)
                FailAt(place(),
                       R"(a value with "$type" holds only it and "$value", so no setting can be named "$type")");
            add(TypedValue(*frame.type, *frame.content, here(), *factory_));
        } else {
            add(MakeValue<ParamsValue>(*factory_, frame.container.get()));
        }
        return true;
    }

    bool end_array()
    {
        InterfaceRef<Value> array = std::move(frames_.back().array);
        frames_.pop_back();
        add(std::move(array));
        return true;
    }

    [[noreturn]] bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error)
    {
        constexpr int numberOutOfRange = 406;
        if (error.id == numberOutOfRange)
            FailAt(place(), "a number that fits its type is expected");
        // Without the library's tag in front, and without its quotation of the input.
        std::string message = error.what();
        message.erase(0, message.find("] ") + 2);
        throw std::runtime_error(message.substr(0, message.find("; last read")));
    }

private:
    /// An object being read, or an array.
    struct Frame {
        InterfaceRef<Params> container;
        InterfaceRef<ArrayValue> array;
        /// Of the value being read in an object, in UTF-8 and as stored.
        std::string key = {};
        std::wstring name = {};
        /// Kept aside until the object ends, since only then is it known whether they are a typed value.
        std::optional<Scalar> type = {}, content = {};
    };

    bool open(InterfaceRef<Params> object, InterfaceRef<ArrayValue> array)
    {
        if (frames_.empty() && array)
            FailAt({}, "an object is expected");
        if (frames_.size() == DeepestNesting)
            FailAt(place(), "values are nested too deeply");
        if (isTypeOfValue())
            FailAt(place(), R"("$type" holds the type of a value, so no setting can be named "$type")");
        frames_.push_back({std::move(object), std::move(array)});
        return true;
    }

    bool scalar(Scalar value)
    {
        if (frames_.empty())
            FailAt({}, "an object is expected");
        Frame& frame = frames_.back();
        if (isTypeOfValue())
            frame.type = std::move(value);
        else if (!frame.array && frame.key == ValueKey)
            frame.content = std::move(value);
        else
            add(PlainValue(value, here(), *factory_));
        return true;
    }

    bool isTypeOfValue() const { return !frames_.empty() && !frames_.back().array && frames_.back().key == TypeKey; }

    void add(InterfaceRef<Value> value)
    {
        Frame& frame = frames_.back();
        if (!frame.array)
            return frame.container->AddValue(frame.name.c_str(), value.get());
        const std::size_t size = frame.array->GetSize();
        frame.array->SetSize(size + 1);
        frame.array->SetAt(size, value.get());
    }

    /// Of the value being read.
    Place here() const
    {
        return [this] { return place(); };
    }

    std::string place() const
    {
        std::string path;
        for (const Frame& frame : frames_)
            path += '/' + (frame.array ? std::to_string(frame.array->GetSize()) : frame.key);
        return path;
    }

    InterfaceRef<ValuesFactory> factory_ = MakeFactory();
    std::vector<Frame> frames_;
};

/// Where the first null character of a text lies, as the parser names the place of an error.
std::string PlaceOfNull(const std::string& text, std::size_t at)
{
    const std::size_t lineStart = text.rfind('\n', at) + 1; // 0 when there is no line break before
    return "line " + std::to_string(std::count(text.begin(), text.begin() + at, '\n') + 1) + ", column " +
           std::to_string(at - lineStart + 1);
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

/// JSON has no number for the others: they would be written as null, which cannot be read back.
double Finite(double number)
{
    if (!std::isfinite(number))
        throw std::runtime_error("A real number that is not finite cannot be stored");
    return number;
}

template <class Kind>
auto ContentOf(const Value& value)
{
    return static_cast<const Kind&>(value).GetValue();
}

/// Writes values as the JSON library indents a document, without making one: a document of the whole file would stand
/// beside the values, and freeing it allocates, which ends the program where memory has run out. The library still
/// spells each scalar, so that the bytes are those that it would write.
class ValuesWriter {
public:
    explicit ValuesWriter(TextSink& sink) : sink_(sink) {}

    /// With a line break at its end.
    void document(const Params& params)
    {
        container(params);
        put("\n");
        flush();
    }

private:
    /// Pieces are gathered to this size before the sink takes them.
    static constexpr std::size_t ChunkBytes = 64 << 10;

    void container(const Params& params)
    {
        // The names in the order of their bytes, as the library orders an object's.
        const WstrArrayHolder listed(params);
        std::vector<std::pair<std::string, const wchar_t*>> names;
        for (const wchar_t* name : listed) {
            names.emplace_back(TextToJson(name), name);
            if (names.back().first == TypeKey)
                throw std::runtime_error(R"(A setting named "$type" cannot be stored: the console's files keep that )"
                                         "name for the type of a value");
        }
        std::ranges::sort(names);
        open('{', names.empty());
        for (const auto& [key, name] : names) {
            next(&key == &names.front().first);
            scalar(key);
            put(": ");
            value(GetValue(params, name).get());
        }
        close('}', names.empty());
    }

    void value(const Value* value)
    {
        if (!value)
            throw std::runtime_error("An array lacks one of its elements");
        switch (value->GetType()) {
        case Value::STRING_T:
            return scalar(TextToJson(TextOf(static_cast<const StringValue&>(*value))));
        case Value::BOOL_T:
            return scalar(ContentOf<BoolValue>(*value));
        case Value::INT_T:
            return scalar(ContentOf<IntValue>(*value));
        case Value::LONG_T:
            return typed(*value, ContentOf<LongValue>(*value));
        case Value::DATE_TIME_T:
            return typed(*value, ContentOf<DateTimeValue>(*value));
        case Value::DATE_T:
            return typed(*value, std::string(ContentOf<DateValue>(*value)));
        case Value::BINARY_T:
            return typed(*value, BinaryToJson(static_cast<const BinaryValue&>(*value)));
        case Value::FLOAT_T:
            return typed(*value, Finite(Widen(ContentOf<FloatValue>(*value))));
        case Value::DOUBLE_T:
            return typed(*value, Finite(ContentOf<DoubleValue>(*value)));
        case Value::PARAMS_T:
            if (const Params* params = ContentOf<ParamsValue>(*value))
                return container(*params);
            return put("{}");
        case Value::ARRAY_T:
            break;
        }
        const auto& array = static_cast<const ArrayValue&>(*value);
        const std::size_t size = array.GetSize();
        open('[', size == 0);
        for (std::size_t i = 0; i < size; ++i) {
            next(i == 0);
            this->value(array.PeekAt(i));
        }
        close(']', size == 0);
    }

    /// {"$type": N, "$value": V}, whose names are in order.
    template <class Content>
    void typed(const Value& value, const Content& content)
    {
        open('{', false);
        next(true);
        put(R"("$type": )");
        scalar(static_cast<int>(value.GetType()));
        next(false);
        put(R"("$value": )");
        scalar(content);
        close('}', false);
    }

    template <class Content>
    void scalar(const Content& content)
    {
        put(Json(content).dump());
    }

    void open(char bracket, bool empty)
    {
        put(std::string_view(&bracket, 1));
        if (!empty)
            indent_ += 2;
    }

    void next(bool first)
    {
        put(first ? "\n" : ",\n");
        pending_.append(indent_, ' ');
    }

    void close(char bracket, bool empty)
    {
        if (!empty) {
            indent_ -= 2;
            put("\n");
            pending_.append(indent_, ' ');
        }
        put(std::string_view(&bracket, 1));
    }

    void put(std::string_view text)
    {
        pending_ += text;
        if (pending_.size() >= ChunkBytes)
            flush();
    }

    void flush()
    {
        sink_.write(pending_);
        pending_.clear();
    }

    TextSink& sink_;
    std::string pending_;
    std::size_t indent_ = 0;
};

/// Gathers the pieces into one text.
class StringSink final : public TextSink {
public:
    void write(std::string_view text) override { this->text += text; }

    std::string text;
};

} // namespace

InterfaceRef<Params> ParamsFromText(const std::string& text)
{
    // The parser would take a null character for the end of the text, and drop what follows.
    if (const std::size_t at = text.find('\0'); at != text.npos)
        throw std::runtime_error("parse error at " + PlaceOfNull(text, at) + ": a null character is not allowed");
    ValuesReader reader;
    Json::sax_parse(text, &reader);
    return std::move(reader.container);
}

InterfaceRef<Params> ParamsFromJson(const Json& json)
{
    return ParamsFromText(json.dump());
}

void WriteJson(const Params& params, TextSink& sink)
{
    ValuesWriter(sink).document(params);
}

std::string ParamsToText(const Params& params)
{
    StringSink sink;
    WriteJson(params, sink);
    return std::move(sink.text);
}

Params& ContainerAt(const Params& params, const wchar_t* name, const std::string& place)
{
    const auto value = GetValue(params, name);
    if (value->GetType() != Value::PARAMS_T || !ContentOf<ParamsValue>(*value))
        FailAt(place, "an object is expected");
    return *ContentOf<ParamsValue>(*value);
}

void FailAt(const std::string& place, const std::string& problem)
{
    // A place holds names, and so may hold a null character.
    throw std::runtime_error(QZSTD::SpellNulls("at " + (place.empty() ? "the top" : place) + ": " + problem));
}

} // namespace console
