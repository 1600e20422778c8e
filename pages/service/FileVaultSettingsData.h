// Whether the disk is to be encrypted, and whether the policy enforces that.
#pragma once

#include "settings/ParamsManager.h"

struct FileVaultSettingsData {
    static constexpr const wchar_t* Section = L"DiskEncryption";

    static FileVaultSettingsData load(ParamsManager& manager)
    {
        const ParamsPtr settings = manager.loadParams(Section)->getChild(L"settings");
        return {settings->getValue<bool>(L"enabled"), settings->isMandatory(L"enabled")};
    }

    void save(ParamsManager& manager) const
    {
        const ParamsPtr settings = manager.loadParams(Section)->getChild(L"settings");
        settings->setValue(L"enabled", enabled);
        settings->setMandatory(L"enabled", mandatory);
        manager.saveParams(Section);
    }

    bool enabled;
    bool mandatory;
};
