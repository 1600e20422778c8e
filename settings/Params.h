// A handle on one node of a settings tree. The tree belongs to the ParamsIO that handed the handle out.
//
// Paths are dotted and start at the node. A missing path, or a text that does not read as the wanted type, is one of
// the property tree's errors. The value types are std::wstring, bool, int and std::int64_t.
#pragma once

#include "settings/TreeNodes.h"

#include <memory>

class Params;
using ParamsPtr = std::shared_ptr<Params>;

class Params {
public:
    /// With `mandatoryRequired`, it is an error for this node to have no mandatory flag.
    explicit Params(Tree& node, bool mandatoryRequired = false) : node_(&node), mandatoryRequired_(mandatoryRequired) {}
    virtual ~Params() = default;

    /// Creates what is missing. A value that has a type keeps it.
    template <class T>
    void setValue(const std::wstring& path, const T& value);
    void setValue(const std::wstring& path, const wchar_t* text) { setValue(path, std::wstring(text)); }

    template <class T>
    void setOwnValue(const T& value)
    {
        setValue({}, value);
    }

    template <class T>
    T getValue(const std::wstring& path) const;

    template <class T>
    T getValueOr(const std::wstring& path, const T& fallback) const;

    template <class T>
    T value() const
    {
        return getValue<T>({});
    }

    bool isMandatory(const std::wstring& path) const;
    bool isOwnMandatory() const;

    /// Unlocking unlocks the value's ancestors below this node too; locking locks each one whose values are all locked.
    /// What is missing on the way is created, and the value is expected to follow; the empty path is this node.
    void setMandatory(const std::wstring& path, bool mandatory);
    void setOwnMandatory(bool mandatory);

    bool has(const std::wstring& path) const;
    ParamsPtr getChild(const std::wstring& path, bool create = false, int type = ValueType::PARAMS_T) const;
    /// The child whose stored name is `name`: a key, never a path, so it may hold a dot or be empty. Null when there is
    /// none and none is to be created.
    ParamsPtr getNamedChild(const std::wstring& name, bool create = false, int type = ValueType::PARAMS_T) const;

    ParamsPtr appendItem(int type);
    void appendString(const std::wstring& text);
    void appendInt(int value);
    /// Leaves the array mandatory.
    void clearArray();
    /// Removes the third element, if there is one. The others keep their keys.
    void eraseArrayItem();
    int arrayLength() const;

    /// Whether the scalars that both nodes declare with the same type are equal, also inside containers.
    bool isEqual(const ParamsPtr& other) const;
    /// Copies those scalars of `other` that this node declares, also inside containers.
    void assignValues(const ParamsPtr& other);

private:
    friend class ParamsChildIterator;

    Tree& ensureType(const std::wstring& path, int type);
    Tree& appendElement(int type);

    Tree* node_;
    bool mandatoryRequired_;
};

/// A node of another type is a std::logic_error.
void CheckIsArray(const Tree& node);
