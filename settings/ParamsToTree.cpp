// The reading half of the conversion.
#include "settings/ParamsConversion.h"

#include "common/TextConversion.h"
#include "platform/sdk/WstrArrayHolder.h"
#include "settings/Error.h"
#include "settings/StorageLayout.h"

#include <charconv>
#include <span>

using namespace QZPAR;

namespace {

/// A policy's settings are entries. Plain values may hold entries, as local settings do, and a task's are read as they
/// are. Nothing inside an array is an entry.
enum class Mode { Policy, Plain, Task, InsideArray };

constexpr const wchar_t* LockName = L"QZPRSS_ValLck";

/// The names of an entry, as the console lists them, and the kinds of their values: a padlock, the value of any kind,
/// and the locks that a policy's entries may add.
constexpr std::pair<const wchar_t*, Value::Types> EntryNames[] = {
    {EntryMandatoryName, Value::BOOL_T},
    {EntryValueName, {}},
    {LockName, Value::BOOL_T},
    {L"QZPRSS_ValLckGroup", Value::STRING_T},
    {L"QZPRSS_ValLckGrpId", Value::INT_T},
    {L"QZPRSS_ValLckPolId", Value::INT_T},
    {L"QZPRSS_ValLckPolicy", Value::STRING_T},
};
constexpr std::size_t EntryNameCount = 2;
constexpr std::size_t LockedEntryNameCount = std::size(EntryNames);

constexpr const wchar_t* EntryShape =
    L"an entry of \"QZPRSS_Mnd\" and \"QZPRSS_Val\", with or without the five lock values";

[[noreturn]] void Refuse(const std::wstring& key, const std::wstring& section, const std::wstring& problem)
{
    throw Error(L"The setting \"" + key + L"\" in \"" + section + L"\" cannot be read: " + problem);
}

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
        Refuse(key, section, L"the plug-in keeps that name for itself");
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

/// A lock value becomes the attribute of its own name.
template <class Kind>
void CopyLockAttribute(const QZPAR::Params& entry, const wchar_t* name, Tree& node)
{
    CopyAttribute<Kind>(entry, name, name, node);
}

bool HasEntryNames(const WstrArrayHolder& names)
{
    const std::size_t count = names.size();
    return (count == EntryNameCount || count == LockedEntryNameCount) &&
           std::equal(
               names.begin(), names.end(), std::begin(EntryNames),
               [](const wchar_t* name, const auto& expected) { return std::wstring_view(name) == expected.first; });
}

/// What is wrong with an entry whose names are right: empty when nothing is.
std::wstring WrongPartOf(const QZPAR::Params& entry)
{
    for (const auto& [name, kind] : EntryNames) {
        if (InterfaceRef<Value> part; kind && entry.GetValueNoThrow(name, part.put()) && part->GetType() != kind)
            return std::wstring(L"Value of the wrong type: ") + name;
    }
    return {};
}

/// Anything else would be folded into the setting that holds it, and lost or mixed with another at the next save.
void CheckEntry(const Value& value, const std::wstring& key, const std::wstring& section)
{
    if (value.GetType() != Value::PARAMS_T || !IsEntry(ContainerOf(value)))
        Refuse(key, section, std::wstring(L"a policy's setting is ") + EntryShape);
    if (const std::wstring wrong = WrongPartOf(ContainerOf(value)); !wrong.empty())
        Refuse(key, section, wrong);
}

void EntryToTree(const QZPAR::Params& entry, const std::wstring& name, Tree& node, const std::wstring& section)
{
    CopyAttribute<BoolValue>(entry, EntryMandatoryName, L"mandatory", node);
    const auto value = GetValue(entry, EntryValueName);
    node.put<int>(TypeAttribute, value->GetType());
    if (entry.DoesExist(LockName)) {
        CopyLockAttribute<BoolValue>(entry, LockName, node);
        CopyLockAttribute<StringValue>(entry, L"QZPRSS_ValLckGroup", node);
        CopyLockAttribute<IntValue>(entry, L"QZPRSS_ValLckGrpId", node);
        CopyLockAttribute<IntValue>(entry, L"QZPRSS_ValLckPolId", node);
        CopyLockAttribute<StringValue>(entry, L"QZPRSS_ValLckPolicy", node);
    }
    ValueToTree(*value, name, Mode::Policy, node, section);
}

/// In a policy, a container holds entries, each of which becomes a child node.
void ContainerToTree(const QZPAR::Params& container, const std::wstring& name, Mode mode, Tree& node,
                     const std::wstring& section)
{
    if (mode == Mode::Plain && IsEntry(container))
        return EntryToTree(container, name, PutNode(node, name, section), section);
    for (const wchar_t* childName : WstrArrayHolder(container)) {
        const auto child = GetValue(container, childName);
        if (mode == Mode::Policy) {
            CheckEntry(*child, childName, section);
            EntryToTree(ContainerOf(*child), childName, PutNode(node, childName, section), section);
        } else {
            ValueToTree(*child, childName, mode, PutNode(node, childName, section), section);
        }
    }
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

[[noreturn]] void RefuseSection(const std::wstring& section, const std::wstring& problem)
{
    throw Error(L"The section \"" + section + L"\" cannot be read: " + problem);
}

/// A section's own entry is read as a setting's: a name beside it would not be written back. Errors name the section
/// as the console stores it.
std::shared_ptr<Tree> EntryToNewTree(const QZPAR::Params& entry, const std::wstring& name)
{
    const std::wstring stored = ToStorageSectionName(name);
    if (!IsEntry(entry))
        RefuseSection(stored, std::wstring(L"a section is ") + EntryShape);
    if (const std::wstring wrong = WrongPartOf(entry); !wrong.empty())
        RefuseSection(stored, wrong);
    auto tree = std::make_shared<Tree>();
    EntryToTree(entry, name, PutNode(*tree, name, stored), stored);
    return tree;
}

} // namespace

bool IsEntry(const QZPAR::Params& container)
{
    return HasEntryNames(WstrArrayHolder(container));
}

const QZPAR::Params& SectionSettings(const QZPAR::Params& section, const std::wstring& name)
{
    InterfaceRef<Value> value;
    if (!section.GetValueNoThrow(EntryValueName, value.put()))
        RefuseSection(name, std::wstring(L"Object not found: ") + EntryValueName);
    if (value->GetType() != Value::PARAMS_T)
        RefuseSection(name, L"a container is expected");
    // Such a section is wrapped twice: its two names are no settings, and its settings lie a level further down.
    if (IsEntry(ContainerOf(*value)))
        RefuseSection(name, L"its value is itself an entry, where its settings are expected");
    return ContainerOf(*value);
}

std::shared_ptr<Tree> SectionToTree(const QZPAR::Params& section, const std::wstring& name)
{
    SectionSettings(section, ToStorageSectionName(name));
    return EntryToNewTree(section, name);
}

std::shared_ptr<Tree> ParamsToTree(const Value* value, const std::wstring& name, bool policyMode)
{
    if (!value)
        return std::make_shared<Tree>();
    if (!policyMode) {
        auto tree = std::make_shared<Tree>();
        ValueToTree(*value, name, Mode::Plain, *tree, name);
        return tree;
    }
    if (value->GetType() != Value::PARAMS_T)
        RefuseSection(ToStorageSectionName(name), L"a container is expected");
    return EntryToNewTree(ContainerOf(*value), name);
}

std::shared_ptr<Tree> TaskValueToTree(const Value& value, const std::wstring& name)
{
    auto tree = std::make_shared<Tree>();
    ValueToTree(value, name, Mode::Task, *tree, name);
    return tree;
}
