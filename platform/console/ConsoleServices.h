// The named objects that the console offers the plug-in for one document.
#pragma once

#include "platform/sdk/ConsoleInterfaces.h"

#include <map>
#include <string>

namespace console {

class ConsoleServices final : public PluginInterfaces {
public:
    /// A null object is a name that is known, with nothing behind it.
    void offer(const std::wstring& name, QZSTD::QZBase* object)
    {
        objects_[name] = InterfaceRef<QZSTD::QZBase>::share(object);
    }

    bool GetInterface(const wchar_t* name, QZSTD::QZBase** object) override
    {
        const auto found = objects_.find(name);
        *object = found == objects_.end() ? nullptr : InterfaceRef(found->second).detach();
        return found != objects_.end();
    }

private:
    std::map<std::wstring, InterfaceRef<QZSTD::QZBase>> objects_;
};

} // namespace console
