// The framework's allocator over the process heap, and the object form that lives inside its holder.
#pragma once

#include "localization/vesk/Object.h"

#include <windows.h>

namespace vesk {

/// For an object that needs no services to be built.
struct NoServiceStrategy {};

template <class Interface, class ServiceStrategy>
class ObjectRootEx : public Interface {
public:
    result_t QueryInterface(iid_t id, void** object) override
    {
        *object = nullptr;
        if (id != IObject::iid && id != Interface::iid)
            return eNoInterface;
        *object = static_cast<Interface*>(this);
        this->AddRef();
        return sOK;
    }
};

/// An object that dies with its holder, so references to it are not counted.
template <class Implementation>
class AutoObject final : public Implementation {
public:
    std::uint32_t AddRef() override { return 0; }
    std::uint32_t Release() override { return 0; }
};

class AllocStd : public ObjectRootEx<IAllocator, NoServiceStrategy> {
public:
    void* Allocate(std::size_t size) override { return HeapAlloc(GetProcessHeap(), 0, size); }

    void* Reallocate(void* block, std::size_t size) override
    {
        if (!block)
            return Allocate(size);
        if (size != 0)
            return HeapReAlloc(GetProcessHeap(), 0, block, size);
        Free(block);
        return nullptr;
    }

    void Free(void* block) override { HeapFree(GetProcessHeap(), 0, block); }
};

} // namespace vesk
