// The reading half of the conversion.
#include "settings/ParamsConversion.h"

#include "common/TextConversion.h"
#include "platform/sdk/WstrArrayHolder.h"
#include "settings/Error.h"

#include <charconv>
#include <span>

using namespace QZPAR;

namespace {

enum class Mode { Policy, Plain, InsideArray };

constexpr std::size_t EntryNameCount = 2;
constexpr std::size_t LockedEntryNameCount = 7;
constexpr const wchar_t* LockName = L"QZPRSS_ValLck";

/// `section` is the name given for the whole tree, which errors name.
void ValueToTree(const Value& value, const std::wstring& name, Mode mode, Tree& node, const std::wstring& section);

template <class Kind>
void PutScalar(const Value& value, Tree& node)
{
    const Kind& scalar = static_cast<const Kind&>(value);
    if constexpr (std::is_same_v<Kind, StringValue>) {
        node.data() = TextOf(scalar);
    } else if constexpr (std::is_floating_point_v<decltype(scalar.GetValue())>) {
        // The shortest text that reads back as the same number. A stream would drop the sign of a NaN.
        char digits[64];
        node.data() = WidenBytes({digits, std::to_chars(digits, std::end(digits), scalar.GetValue()).ptr});
    } else {
        node.put_value(scalar.GetValue());
    }
}

std::wstring ToHex(const BinaryValue& value)
{
    constexpr const wchar_t* digits = L"0123456789ABCDEF";
    std::wstring text;
    for (const unsigned char byte : std::span(static_cast<const unsigned char*>(value.GetValue()), value.GetSize()))
        text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

/// An empty child under the key, in place of any that was there. Trees are filled where they lie: copies are dear.
Tree& PutNode(Tree& parent, const std::wstring& key, const std::wstring& section)
{
    // The name would be taken for the markup beside the settings, and left out when they are stored.
    if (!IsValueKey(key))
        throw Error(L"The setting \"" + key + L"\" in \"" + section +
                    L"\" cannot be read: the plug-in keeps that name for itself");
    Tree* node = FindChild(parent, key);
    if (!node)
        node = &AppendNode(parent, key);
    node->clear();
    return *node;
}

template <class Kind>
void CopyAttribute(const QZPAR::Params& entry, const wchar_t* name, const std::wstring& attribute, Tree& node)
{
    PutScalar<Kind>(*GetValue<Kind>(entry, name), EnsureNode(node, AttributesKey + L'.' + attribute));
}

template <class Kind>
void CopyLockAttribute(const QZPAR::Params& entry, const wchar_t* name, Tree& node)
{
    CopyAttribute<Kind>(entry, name, name, node);
}

bool IsEntry(const WstrArrayHolder& names)
{
    return (names.size() == EntryNameCount || names.size() == LockedEntryNameCount) &&
           std::wstring_view(names[0]) == EntryMandatoryName && std::wstring_view(names[1]) == EntryValueName;
}

void EntryToTree(const QZPAR::Params& entry, const WstrArrayHolder& names, const std::wstring& name, Tree& node,
                 const std::wstring& section)
{
    CopyAttribute<BoolValue>(entry, EntryMandatoryName, L"mandatory", node);
    const auto value = GetValue(entry, EntryValueName);
    node.put<int>(TypeAttribute, value->GetType());
    if (names.size() == LockedEntryNameCount && std::wstring_view(names[EntryNameCount]) == LockName) {
        CopyLockAttribute<BoolValue>(entry, LockName, node);
        CopyLockAttribute<StringValue>(entry, L"QZPRSS_ValLckGroup", node);
        CopyLockAttribute<IntValue>(entry, L"QZPRSS_ValLckGrpId", node);
        CopyLockAttribute<IntValue>(entry, L"QZPRSS_ValLckPolId", node);
        CopyLockAttribute<StringValue>(entry, L"QZPRSS_ValLckPolicy", node);
    }
    ValueToTree(*value, name, Mode::Policy, node, section);
}

void ContainerToTree(const QZPAR::Params& container, const std::wstring& name, Mode mode, Tree& node,
                     const std::wstring& section)
{
    const WstrArrayHolder names(container);
    if (mode != Mode::InsideArray && IsEntry(names))
        return EntryToTree(container, names, name, PutNode(node, name, section), section);
    for (const wchar_t* childName : names)
        ValueToTree(*GetValue(container, childName), childName, mode,
                    mode == Mode::Policy ? node : PutNode(node, childName, section), section);
}

void ArrayToTree(const ArrayValue& array, Tree& node, const std::wstring& section)
{
    const std::size_t size = array.GetSize();
    node.put<int>(LengthAttribute, size);
    for (std::size_t i = 0; i < size; ++i) {
        InterfaceRef<Value> element;
        array.GetAt(i, element.put());
        if (!element)
            throw std::runtime_error("An array lacks one of its elements");
        Tree& child = PutNode(node, UIntToWString(i), section);
        child.put<int>(TypeAttribute, element->GetType());
        ValueToTree(*element, {}, Mode::InsideArray, child, section);
    }
}

void ValueToTree(const Value& value, const std::wstring& name, Mode mode, Tree& node, const std::wstring& section)
{
    switch (value.GetType()) {
    case Value::STRING_T:
        PutScalar<StringValue>(value, node);
        break;
    case Value::BOOL_T:
        PutScalar<BoolValue>(value, node);
        break;
    case Value::INT_T:
        PutScalar<IntValue>(value, node);
        break;
    case Value::LONG_T:
        PutScalar<LongValue>(value, node);
        break;
    case Value::DATE_TIME_T:
        PutScalar<DateTimeValue>(value, node);
        break;
    case Value::DATE_T:
        node.data() = WidenBytes(static_cast<const DateValue&>(value).GetValue());
        break;
    case Value::BINARY_T:
        node.data() = ToHex(static_cast<const BinaryValue&>(value));
        break;
    case Value::FLOAT_T:
        PutScalar<FloatValue>(value, node);
        break;
    case Value::DOUBLE_T:
        PutScalar<DoubleValue>(value, node);
        break;
    case Value::PARAMS_T:
        ContainerToTree(ContainerOf(value), name, mode, node, section);
        break;
    case Value::ARRAY_T:
        ArrayToTree(static_cast<const ArrayValue&>(value), node, section);
        break;
    }
    if (mode != Mode::Policy)
        node.put<int>(TypeAttribute, value.GetType());
}

} // namespace

std::shared_ptr<Tree> ParamsToTree(const Value* value, const std::wstring& name, bool policyMode)
{
    auto tree = std::make_shared<Tree>();
    if (value)
        ValueToTree(*value, name, policyMode ? Mode::Policy : Mode::Plain, *tree, name);
    return tree;
}
