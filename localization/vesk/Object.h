// The object model of the component framework: identified, counted interfaces.
#pragma once

#include "localization/vesk/Result.h"

#include <cstddef>
#include <utility>

namespace vesk {

using iid_t = std::uint32_t;

class IObject {
public:
    static constexpr iid_t iid = 0;

    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;
    virtual result_t QueryInterface(iid_t id, void** object) = 0;

protected:
    ~IObject() = default;
};

class IAllocator : public IObject {
public:
    static constexpr iid_t iid = 0x9CCA5603;

    virtual void* Allocate(std::size_t size) = 0;
    virtual void* Reallocate(void* block, std::size_t size) = 0;
    virtual void Free(void* block) = 0;

protected:
    ~IAllocator() = default;
};

class ITracer : public IObject {
public:
    static constexpr iid_t iid = 0x6EF3329B;

    /// Gives a buffer for a line of that level, or leaves it null when the line is not wanted.
    virtual result_t PrepareMessage(int level, char** buffer, std::size_t size) = 0;
    virtual result_t TraceMessage(const char* buffer, std::size_t size) = 0;

protected:
    ~ITracer() = default;
};

class IServiceLocator : public IObject {
public:
    static constexpr iid_t iid = 0x84B5BC07;

    virtual result_t GetService(iid_t service, iid_t instance, void** object) = 0;

protected:
    ~IServiceLocator() = default;
};

class IObjectFactory : public IObject {
public:
    static constexpr iid_t iid = 0x70B22AA2;

    virtual result_t CreateInstance(IServiceLocator* services, iid_t classId, void** object) = 0;

protected:
    ~IObjectFactory() = default;
};

/// The one export of a module, "veskGetObjectFactory".
using GetObjectFactoryEntry = result_t (*)(IServiceLocator* services, iid_t factoryId, IObjectFactory** factory);

/// Owns one reference to a framework object.
template <class T>
class ObjectHolder {
public:
    ObjectHolder() = default;

    /// Adds a reference.
    explicit ObjectHolder(T* object) : object_(object)
    {
        if (object_)
            object_->AddRef();
    }

    ObjectHolder(const ObjectHolder& other) : ObjectHolder(other.object_) {}
    ObjectHolder(ObjectHolder&& other) noexcept { std::swap(object_, other.object_); }

    ObjectHolder& operator=(ObjectHolder other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    ~ObjectHolder()
    {
        if (object_)
            object_->Release();
    }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    /// For a call that returns an object, with its reference, through an out pointer.
    T** Ref()
    {
        *this = ObjectHolder();
        return &object_;
    }

private:
    T* object_ = nullptr;
};

} // namespace vesk
