// Fills new profiles.
#pragma once

#include "platform/sdk/Plugin.h"
#include "plugin/DefaultsProviderBase.h"

// Unlike the provider for policies and tasks, this one tells profiles from policies by the kind it
// is given, and does nothing for tasks.
class QVDefaultsProvider2 final : public DefaultsProviderBase<QZPlugin::IDefaultsProvider2> {
public:
    bool QueryInterface(const char* wanted, void** object) override
    {
        constexpr int sourceLine = 36;
        if (!object)
            QZERR_throwError(QZERR::StandardModule, QZERR::BadArgument, "QVMigration", sourceLine, nullptr,
                             L"ppObject");
        *object = nullptr;
        // Only the base interface's name and this interface's own are answered. For others the
        // caller's pointer has already been set to null.
        if (const std::string_view asked = wanted ? wanted : ""; asked != "QZSTD::QZBaseQI" && asked != name)
            return false;
        *object = static_cast<IDefaultsProvider2*>(this);
        // The pointer handed out carries its own reference, which the caller has to release.
        AddRef();
        return true;
    }

    void FillPolicyDefaults(int kind) override
    {
        const bool profile = kind == QZPlugin::ProfileSettings;
        // The profile's defaults must be written before the template is copied, or they would
        // overwrite the values taken from it.
        if (profile)
            writeDefaults(ParamsIOKind::GroupProfile);
        copyTemplate(profile ? MigrationTarget::Profile : MigrationTarget::Policy);
    }

    void FillTaskDefaults(const wchar_t*, void*) override {}
};
