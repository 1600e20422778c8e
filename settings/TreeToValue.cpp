// The writing half of the conversion.
#include "settings/ParamsConversion.h"

#include "localization/LocalizationHelper.h"
#include "settings/Error.h"

#include <charconv>

using namespace QZPAR;

namespace {

std::string NarrowBytes(const std::wstring& text)
{
    return {text.begin(), text.end()};
}

/// What an error names: the value's name, or nothing for a tree's root. The value itself may be a secret.
std::wstring Subject(const std::wstring& name, const std::wstring& kind = L"value")
{
    return name.empty() ? L"A " + kind : L"The " + kind + L" \"" + name + L'"';
}

/// Streams read neither infinities nor the smallest numbers back, so they would not survive a save.
template <class T>
T ReadReal(const Tree& node, const std::wstring& name)
{
    const std::string text = NarrowBytes(node.data());
    const char* const end = text.data() + text.size();
    T number{};
    if (std::from_chars(text.data(), end, number) != std::from_chars_result{end, std::errc()})
        throw Error(Subject(name) + L" is not a real number");
    return number;
}

class TreeWriter {
public:
    explicit TreeWriter(const std::wstring& scope) : scope_(scope) {}

    InterfaceRef<Value> TreeNodeToValue(const Tree& node, const std::wstring& name, bool policyMode)
    {
        InterfaceRef<Value> value = makeValue(node, name, policyMode);
        return policyMode ? WrapMandatory(node, *value) : value;
    }

private:
    InterfaceRef<Value> makeValue(const Tree& node, const std::wstring& name, bool policyMode)
    {
        const auto type = FindType(node);
        if (!type)
            throw Error(Subject(name) + L" has no type");
        switch (*type) {
        case Value::STRING_T:
            return make<StringValue>(localized(node.data()).c_str());
        case Value::BOOL_T:
            return make<BoolValue>(ReadNode<bool>(node, name));
        case Value::INT_T:
            return make<IntValue>(static_cast<std::int32_t>(ReadNode<std::int64_t>(node, name)));
        case Value::LONG_T:
            return make<LongValue>(ReadNode<std::int64_t>(node, name));
        case Value::DATE_TIME_T:
            return make<DateTimeValue>(ReadNode<int>(node, name));
        case Value::DATE_T:
            return make<DateValue>(NarrowBytes(node.data()).c_str());
        case Value::BINARY_T:
            return makeBinary(node.data(), name);
        case Value::FLOAT_T:
            return make<FloatValue>(ReadReal<float>(node, name));
        case Value::DOUBLE_T:
            return make<DoubleValue>(ReadReal<double>(node, name));
        case Value::PARAMS_T: {
            const auto container = MakeParams();
            AddChildValues(node, *container, policyMode);
            return make<ParamsValue>(container.get());
        }
        case Value::ARRAY_T:
            return AddArrayItems(node, name);
        default:
            throw Error(Subject(name) + L" has an unknown type");
        }
    }

    template <class Kind, class T>
    InterfaceRef<Value> make(T content)
    {
        return MakeValue<Kind>(*factory_, content);
    }

    std::wstring localized(const std::wstring& text)
    {
        return scope_.empty() || !IsLocalizationKey(text) ? text
                                                          : localizer_.Localize(scope_, StripLocalizationKey(text));
    }

    InterfaceRef<Value> makeBinary(const std::wstring& hex, const std::wstring& name)
    {
        if (hex.size() % 2 != 0)
            throw Error(Subject(name, L"binary value") + L" has an odd length");
        // Every character must be a digit: a number reader would take "1G" for 1, or " 1" and "+1" as well.
        const auto digit = [&](wchar_t c) {
            if (c >= L'0' && c <= L'9')
                return c - L'0';
            if (c >= L'a' && c <= L'f')
                return c - L'a' + 10;
            if (c >= L'A' && c <= L'F')
                return c - L'A' + 10;
            throw Error(Subject(name, L"binary value") + L" is not hexadecimal");
        };
        std::vector<unsigned char> bytes;
        for (std::size_t i = 0; i < hex.size(); i += 2)
            bytes.push_back(static_cast<unsigned char>(digit(hex[i]) * 16 + digit(hex[i + 1])));
        InterfaceRef<BinaryValue> value;
        if (bytes.empty())
            factory_->Create(value.put());
        else
            CreateValue({bytes.data(), bytes.size()}, value.put());
        return value;
    }

    void AddChildValues(const Tree& node, QZPAR::Params& container, bool policyMode)
    {
        for (const auto& [key, child] : node)
            AddChildValue(key, child, container, policyMode);
    }

    /// The markup beside the settings is no value.
    void AddChildValue(const std::wstring& key, const Tree& child, QZPAR::Params& container, bool policyMode)
    {
        if (IsValueKey(key))
            container.AddValue(key.c_str(), TreeNodeToValue(child, key, policyMode).get());
    }

    InterfaceRef<Value> AddArrayItems(const Tree& node, const std::wstring& name)
    {
        // An array with gaps could not be read back.
        const auto count = std::count_if(node.begin(), node.end(), [](auto& child) { return IsValueKey(child.first); });
        if (const auto length = node.get_optional<int>(LengthAttribute); !length || count != *length)
            throw Error(L"The length of " + (name.empty() ? L"an array" : L"the array \"" + name + L'"') +
                        L" is not the number of its elements");
        auto array = MakeArray(*factory_, count);
        std::size_t index = 0;
        for (const auto& [key, child] : node) {
            if (IsValueKey(key))
                array->SetAt(index++, TreeNodeToValue(child, name, PlainMode).get());
        }
        return array;
    }

    InterfaceRef<Value> WrapMandatory(const Tree& node, Value& value)
    {
        return make<ParamsValue>(MakeEntry(node.get(MandatoryAttribute, false), value, *factory_).get());
    }

    const std::wstring& scope_;
    InterfaceRef<ValuesFactory> factory_ = MakeFactory();
    Localizer localizer_{BuildLanguageContext()};
};

} // namespace

InterfaceRef<Value> TreeToValue(const Tree& node, bool policyMode, const std::wstring& scope)
{
    return TreeWriter(scope).TreeNodeToValue(node, {}, policyMode);
}
