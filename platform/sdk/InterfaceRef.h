// Owns one reference to a counted object.
#pragma once

#include <concepts>
#include <utility>

template <class T>
class InterfaceRef {
public:
    InterfaceRef() = default;

    /// Adopts the reference that the caller holds.
    explicit InterfaceRef(T* object) : object_(object) {}

    InterfaceRef(const InterfaceRef& other) : InterfaceRef(share(other.object_)) {}
    InterfaceRef(InterfaceRef&& other) noexcept : object_(other.detach()) {}

    template <std::derived_from<T> Derived>
    InterfaceRef(InterfaceRef<Derived>&& other) noexcept : object_(other.detach())
    {
    }

    ~InterfaceRef() { reset(); }

    InterfaceRef& operator=(InterfaceRef other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes a reference of its own.
    static InterfaceRef share(T* object)
    {
        if (object)
            object->AddRef();
        return InterfaceRef(object);
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    /// For a call that returns an object through an out pointer.
    T** put()
    {
        reset();
        return &object_;
    }

    T* detach() { return std::exchange(object_, nullptr); }

    void reset()
    {
        if (T* object = detach())
            object->Release();
    }

private:
    T* object_ = nullptr;
};
