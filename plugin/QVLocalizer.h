// The localizer that the console is given. The plug-in localises its own texts, so it answers with nothing.
#pragma once

#include "localization/Localizer.h"
#include "platform/sdk/Plugin.h"

class QVLocalizer final : public QZPlugin::IQZLocalizer {
public:
    /// Tries the localisation module, so that a fault of it is traced when the console starts.
    QVLocalizer()
    {
        Localizer localizer(BuildLanguageContext());
        localizer.Localize(L"welcome", L"welcomeTo");
        localizer.Localize(L"welcome", L"welcomeTo"); // now from the open scope
    }

    void LocalizeEvent(const void*, const void*, const void*, void*) override {}
    void LocalizeTask(const void*, const void*, const void*, void*) override {}
    std::wstring GetText(const void*, const void*) override { return {}; }
    void LocalizeParams(const void*, void*) override {}
};
