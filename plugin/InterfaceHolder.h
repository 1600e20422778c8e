// The base of the objects that the console gives its interface provider.
#pragma once

#include "common/Trace.h"
#include "platform/sdk/ConsoleInterfaces.h"

#include <stdexcept>

namespace plugin {

template <class Interface>
class InterfaceHolder : public QZSTD::QZBaseImpl<Interface> {
public:
    bool QueryInterface(const char*, void**) override { return false; }
    void SetInterfaces(PluginInterfaces* provider) override { provider_ = provider; }

protected:
    bool hasProvider() const { return provider_ != nullptr; }

    PluginInterfaces& provider() const
    {
        if (!provider_)
            throw std::runtime_error("Plugin interfaces is not initialized");
        return *provider_;
    }

    /// An interface that the console lacks is an SDK error.
    template <class T>
    InterfaceRef<T> GetInterface(const wchar_t* name) const
    {
        constexpr int sourceLine = 31;
        InterfaceRef<T> object;
        if (provider().GetInterface(name, object) && object)
            return object;
        Trace(TraceError, L"Interface isn't available : %ls", name);
        QZERR_throwError(QZERR::StandardModule, QZERR::Unavailable, "InterfaceHolder", sourceLine);
    }

private:
    PluginInterfaces* provider_ = nullptr;
};

} // namespace plugin
