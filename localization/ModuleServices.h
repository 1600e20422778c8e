// The services that a Localizer hands to the localisation module. They live as long as the Localizer does.
#pragma once

#include "localization/ModuleInterfaces.h"
#include "localization/vesk/AllocStd.h"

template <class Interface>
class ModuleService : public Interface {
public:
    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }

    vesk::result_t QueryInterface(vesk::iid_t id, void** object) override
    {
        if (id != Interface::iid)
            return vesk::eNotSupported;
        *object = static_cast<Interface*>(this);
        return vesk::sOK;
    }
};

/// Drops whatever the module traces.
class Tracer final : public ModuleService<vesk::ITracer> {
public:
    vesk::result_t PrepareMessage(int, char**, std::size_t) override { return vesk::sOK; }
    vesk::result_t TraceMessage(const char*, std::size_t) override { return vesk::sOK; }
};

class ServiceLocatorImpl final : public ModuleService<vesk::IServiceLocator> {
public:
    vesk::result_t GetService(vesk::iid_t service, vesk::iid_t, void** object) override
    {
        if (service == vesk::IAllocator::iid)
            return allocator_.QueryInterface(service, object);
        if (service == vesk::ITracer::iid)
            return tracer_.QueryInterface(service, object);
        *object = nullptr;
        return vesk::eNotImplemented;
    }

private:
    Tracer tracer_;
    vesk::AutoObject<vesk::AllocStd> allocator_;
};

/// The plug-in's texts have no parameters, so no name is resolved.
class ParamResolver final : public ModuleService<localization_manager::IParamResolver> {
public:
    vesk::result_t Resolve(const vesk::wstring_t&, vesk::wstring_t&) override { return vesk::eNotFound; }
};
