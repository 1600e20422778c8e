// Binds the fields of a data record to keys. A record lists its fields once, in a function that takes either of these.
#pragma once

#include "settings/Params.h"

struct FieldLoader {
    template <class T>
    void operator()(const wchar_t* key, T& field) const
    {
        field = node->getValue<T>(key);
    }

    /// For a key that says the opposite of its field.
    void inverted(const wchar_t* key, bool& field) const { field = !node->getValue<bool>(key); }

    /// For a key that only repeats another.
    void repeated(const wchar_t*, bool) const {}

    ParamsPtr node;
};

struct FieldSaver {
    template <class T>
    void operator()(const wchar_t* key, const T& field) const
    {
        node->setValue(key, field);
    }

    void inverted(const wchar_t* key, bool field) const { node->setValue(key, !field); }
    void repeated(const wchar_t* key, bool field) const { node->setValue(key, field); }

    ParamsPtr node;
};
