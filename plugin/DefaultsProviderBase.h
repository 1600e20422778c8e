// The two ways in which a defaults provider fills a new policy or profile.
#pragma once

#include "plugin/InterfaceHolder.h"
#include "plugin/QVMigration.h"
#include "settings/Error.h"
#include "settings/ParamsManager.h"

template <class Interface>
class DefaultsProviderBase : public plugin::InterfaceHolder<Interface> {
protected:
    void writeDefaults(ParamsIOKind kind) const
    {
        ParamsManager manager(kind, {});
        manager.setInterfaces(&this->provider());
        manager.fillWithDefaults();
    }

    /// False when the console offers no template. A migration that fails is only traced, and keeps what it has copied.
    bool copyTemplate(MigrationTarget target = MigrationTarget::Policy) const
    {
        if (!GetTemplatePolicy(this->provider()))
            return false;
        try {
            MigratePolicy(this->provider(), target);
        } catch (const Error& error) {
            Trace(TraceWarning, L"%ls", error.message);
        }
        return true;
    }
};
