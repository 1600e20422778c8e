// The base of the module's objects, and the guard that keeps exceptions from crossing its boundary.
#pragma once

#include "localization/vesk/Object.h"

#include <new>

namespace localization_manager {

/// Starts with one reference. The plug-in calls from one thread only.
template <class Interface>
class ModuleObject : public Interface {
public:
    virtual ~ModuleObject() = default;

    std::uint32_t AddRef() override { return ++references_; }

    std::uint32_t Release() override
    {
        if (references_ > 1)
            return --references_;
        delete this;
        return 0;
    }

    vesk::result_t QueryInterface(vesk::iid_t id, void** object) override
    {
        const bool known = id == vesk::IObject::iid || id == Interface::iid;
        *object = known ? static_cast<Interface*>(this) : nullptr;
        references_ += known;
        return known ? vesk::sOK : vesk::eNoInterface;
    }

private:
    std::uint32_t references_ = 1;
};

template <class Work>
vesk::result_t Guarded(Work work) noexcept
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return vesk::eOutOfMemory;
    } catch (...) {
        return vesk::eUnspecified;
    }
}

} // namespace localization_manager
