/*
 * Reads and changes settings in a property tree through handles that point at its nodes without
 * owning them. A node is reached by a dotted path or, in getNamedChild, isEqual and assignValues,
 * by its stored key. Type, mandatory flag and array length are attributes kept among a node's
 * children, so the loops over settings here filter with IsValueKey. getChild and getNamedChild are
 * const although they can create nodes, because the handle stays the same while the tree changes.
 */
#include "settings/Params.h"

#include "common/TextConversion.h"
#include "common/Trace.h"
#include "settings/Error.h"

#include <vector>

namespace {

constexpr const wchar_t* SetMandatoryFailed = L"Error while setting mandatory into params: %ls";

// A C++ type without a specialisation below is marked as a string, so a new value type needs one
// here, a case in VisitScalarType and instantiations at the end.
template <class T>
constexpr ValueType TypeOf = ValueType::STRING_T;
template <>
constexpr ValueType TypeOf<bool> = ValueType::BOOL_T;
template <>
constexpr ValueType TypeOf<int> = ValueType::INT_T;
template <>
constexpr ValueType TypeOf<std::int64_t> = ValueType::LONG_T;

/// Calls `visit` with an empty value of a scalar type that a Params can read; does nothing for any other type.
template <class Visit>
void VisitScalarType(int type, Visit visit)
{
    // The value passed only carries its type: both callers ignore it and use the template
    // parameter.
    switch (type) {
    case ValueType::STRING_T:
        return visit(std::wstring());
    case ValueType::BOOL_T:
        return visit(bool());
    case ValueType::INT_T:
        return visit(int());
    case ValueType::LONG_T:
        return visit(std::int64_t());
    }
}

template <class Work>
auto TracingTreeErrors(const wchar_t* format, Work work)
{
    // Only property tree errors are traced, and they go on unchanged, so the caller still has to
    // handle them.
    try {
        return work();
    } catch (const boost::property_tree::ptree_error& error) {
        Trace(TraceError, format, ErrorText(error));
        throw;
    }
}

/// The nodes from `root` down to the one at the path, each looked up among the children of the one before, and
/// created when it is missing: a page may set a padlock before the value that it guards. The empty path names `root`.
std::vector<Tree*> NodesAlong(Tree& root, std::wstring_view path)
{
    std::vector<Tree*> nodes{&root};
    for (const std::wstring& key : PathKeys(path)) {
        Tree* child = FindChild(*nodes.back(), key);
        nodes.push_back(child ? child : &AppendNode(*nodes.back(), key));
    }
    return nodes;
}

/// What is created below a value that is no container would never be stored.
void CheckCanHold(const Tree& root, const std::wstring& path)
{
    // For "a.b" the parent is "a", and for "b" it is the empty path, which is the root itself. A
    // missing parent passes, a parent without a type counts as a container, and an array is
    // refused.
    const std::size_t dot = path.rfind(L'.');
    const auto parent = root.get_child_optional(path.substr(0, dot == path.npos ? 0 : dot));
    if (parent && FindType(*parent).value_or(ValueType::PARAMS_T) != ValueType::PARAMS_T)
        throw boost::property_tree::ptree_bad_path("A value that is no container cannot hold a setting",
                                                   Tree::path_type(path));
}

bool AreValuesMandatory(const Tree& node)
{
    // Only direct children are read: a container inside answers for its contents with its own
    // flag. A node without settings gives true.
    for (const auto& [key, child] : node) {
        if (!IsValueKey(key))
            continue;
        const auto flag = child.get_child_optional(MandatoryAttribute);
        if (!flag)
            throw boost::property_tree::ptree_bad_path("A setting has no mandatory flag", Tree::path_type(key));
        if (!ReadNode<bool>(*flag, key))
            return false;
    }
    return true;
}

} // namespace

void CheckIsArray(const Tree& node)
{
    if (node.get<int>(TypeAttribute) == ValueType::ARRAY_T)
        return;
    Trace(TraceError, L"Key is not an array");
    throw std::logic_error("Key is not an array");
}

Tree& Params::ensureType(const std::wstring& path, int type)
{
    Tree& node = path.empty() ? *node_ : EnsureNode(*node_, path);
    // A type that is already there stays, so an int set into a LONG_T value leaves it LONG_T.
    if (!FindType(node))
        node.put(TypeAttribute, type);
    return node;
}

template <class T>
void Params::setValue(const std::wstring& path, const T& value)
{
    TracingTreeErrors(L"Error while setting value into params: %ls",
                      [&] { ensureType(path, TypeOf<T>).put_value(value); });
}

template <class T>
T Params::getValue(const std::wstring& path) const
{
    return TracingTreeErrors(L"Error while getting value from params: %ls",
                             [&] { return ReadNode<T>(node_->get_child(path), path); });
}

template <class T>
T Params::getValueOr(const std::wstring& path, const T& fallback) const
{
    // A missing path and a text that does not convert both give the fallback, and neither is
    // traced.
    return node_->get_optional<T>(path).value_or(fallback);
}

bool Params::isMandatory(const std::wstring& path) const
{
    // The child's handle does not require a flag, so a missing flag reads as false, while a
    // missing path throws.
    return getChild(path)->isOwnMandatory();
}

bool Params::isOwnMandatory() const
{
    const auto mandatory = node_->get_optional<bool>(MandatoryAttribute);
    if (!mandatory && mandatoryRequired_)
        throw std::runtime_error("Error while getting mandatory from params");
    return mandatory.value_or(false);
}

void Params::setMandatory(const std::wstring& path, bool mandatory)
{
    TracingTreeErrors(SetMandatoryFailed, [&] {
        const std::vector<Tree*> nodes = NodesAlong(*node_, path);
        // Set before the ancestors are judged, since AreValuesMandatory reads this flag and throws
        // when there is none.
        nodes.back()->put(MandatoryAttribute, mandatory);
        // The value's ancestors below this node, nearest first.
        for (std::size_t i = nodes.size() - 1; i-- > 1;) {
            // For "a.b.c" the nodes are root, a, b and c, at 0 to 3; the loop visits 2, then 1,
            // and leaves the root alone. b comes before a because a is judged by the flag that b
            // may just have been given. When locking, an ancestor that still has an unlocked value
            // keeps its flag as it is.
            if (!mandatory || AreValuesMandatory(*nodes[i]))
                nodes[i]->put(MandatoryAttribute, mandatory);
        }
    });
}

void Params::setOwnMandatory(bool mandatory)
{
    TracingTreeErrors(SetMandatoryFailed, [&] { node_->put(MandatoryAttribute, mandatory); });
}

bool Params::has(const std::wstring& path) const
{
    return node_->get_child_optional(path).has_value();
}

ParamsPtr Params::getChild(const std::wstring& path, bool create, int type) const
{
    // A child that exists is returned as it is, whatever type was asked for.
    if (create && !has(path)) {
        CheckCanHold(*node_, path);
        Tree& node = EnsureNode(*node_, path);
        node.put(TypeAttribute, type);
        if (type == ValueType::ARRAY_T)
            node.put(LengthAttribute, 0);
        // Locking a sibling can make AreValuesMandatory look at this node, and it throws when the
        // flag is missing.
        node.put(MandatoryAttribute, false);
    }
    return TracingTreeErrors(L"Error while getting child form params: %ls",
                             [&] { return std::make_shared<Params>(node_->get_child(path)); });
}

ParamsPtr Params::getNamedChild(const std::wstring& name, bool create, int type) const
{
    // The markup beside the settings is never one of them.
    Tree* child = IsValueKey(name) ? FindChild(*node_, name) : nullptr;
    // Both refusals come before AppendNode, so a refused name leaves the tree unchanged.
    if (!child && create) {
        if (FindType(*node_).value_or(ValueType::PARAMS_T) != ValueType::PARAMS_T)
            throw Error(L"A value that is no container cannot hold the setting \"" + name + L'"');
        // The name would be taken for the markup beside the settings, and left out when they are stored.
        if (!IsValueKey(name))
            throw Error(L"The setting \"" + name + L"\" cannot be kept: the plug-in keeps that name for itself");
        child = &AppendNode(*node_, name);
        child->put(TypeAttribute, type);
        if (type == ValueType::ARRAY_T)
            child->put(LengthAttribute, 0);
        child->put(MandatoryAttribute, false);
    }
    return child ? std::make_shared<Params>(*child) : nullptr;
}

Tree& Params::appendElement(int type)
{
    // The old length becomes the key: with length 2 the new element is "2" and the length becomes
    // 3. A node without a length throws before anything is changed.
    const int length = node_->get<int>(LengthAttribute);
    node_->put(LengthAttribute, length + 1);
    Tree& element = EnsureNode(*node_, UIntToWString(length));
    element.clear();
    element.put(TypeAttribute, type);
    return element;
}

ParamsPtr Params::appendItem(int type)
{
    CheckIsArray(*node_);
    return std::make_shared<Params>(appendElement(type));
}

void Params::appendString(const std::wstring& text)
{
    appendElement(ValueType::STRING_T).put_value(text);
}

void Params::appendInt(int value)
{
    appendElement(ValueType::INT_T).put_value(value);
}

void Params::clearArray()
{
    CheckIsArray(*node_);
    // This drops the attributes too, so they are written anew. They become the first child again,
    // the one that ParamsChildIterator skips.
    node_->clear();
    node_->put<int>(TypeAttribute, ValueType::ARRAY_T);
    node_->put(MandatoryAttribute, true);
    node_->put(LengthAttribute, 0);
}

void Params::eraseArrayItem()
{
    constexpr int erasedPosition = 2;
    const int length = arrayLength();
    int position = 0;
    for (auto child = node_->begin(); child != node_->end(); ++child) {
        // The position advances only on elements, so the attributes do not count and the third
        // element is at 2.
        if (IsValueKey(child->first) && position++ == erasedPosition) {
            node_->erase(child);
            node_->put(LengthAttribute, length - 1);
            return;
        }
    }
}

int Params::arrayLength() const
{
    CheckIsArray(*node_);
    return node_->get<int>(LengthAttribute);
}

bool Params::isEqual(const ParamsPtr& other) const
{
    // The keys are stored names, so they are looked up among the children. As a path, the empty name would be this
    // node itself, and a name with a dot would be two levels.
    return std::all_of(other->node_->begin(), other->node_->end(), [&](Tree::value_type& child) {
        auto& [key, theirs] = child;
        Tree* mine = IsValueKey(key) ? FindChild(*node_, key) : nullptr;
        const auto type = mine ? FindType(*mine) : std::nullopt;
        if (!type || type != FindType(theirs))
            return true;
        if (type == ValueType::PARAMS_T)
            return Params(*mine).isEqual(std::make_shared<Params>(theirs));
        // Stays true for an array, which VisitScalarType passes over: the contents of arrays are
        // not compared.
        bool equal = true;
        VisitScalarType(*type, [&]<class T>(const T&) { equal = ReadNode<T>(*mine, key) == ReadNode<T>(theirs, key); });
        return equal;
    });
}

void Params::assignValues(const ParamsPtr& other)
{
    for (auto& [key, theirs] : *other->node_) {
        if (!IsValueKey(key))
            continue;
        Tree* mine = FindChild(*node_, key);
        const auto type = mine ? FindType(*mine) : std::nullopt;
        if (!type) {
            Trace(TraceError, L"Possible the value is unused: %ls", key);
        } else if (type == ValueType::PARAMS_T) {
            Params(*mine).assignValues(std::make_shared<Params>(theirs));
        } else {
            // The text is read as the type declared here, not the one in the other node. Only the
            // value is replaced, so the type and the padlock here stay. Arrays are passed over.
            VisitScalarType(*type, [&]<class T>(const T&) { mine->put_value(ReadNode<T>(theirs, key)); });
        }
    }
}

// The templates are defined in this file, so other files can link only against the types listed
// here. getValueOr has none for std::int64_t.
template void Params::setValue(const std::wstring&, const std::wstring&);
template void Params::setValue(const std::wstring&, const bool&);
template void Params::setValue(const std::wstring&, const int&);
template void Params::setValue(const std::wstring&, const std::int64_t&);
template std::wstring Params::getValue(const std::wstring&) const;
template bool Params::getValue(const std::wstring&) const;
template int Params::getValue(const std::wstring&) const;
template std::int64_t Params::getValue(const std::wstring&) const;
template std::wstring Params::getValueOr(const std::wstring&, const std::wstring&) const;
template bool Params::getValueOr(const std::wstring&, const bool&) const;
template int Params::getValueOr(const std::wstring&, const int&) const;
