// The console's way into the plug-in. There is one, and it lives until the library is unloaded.
#pragma once

#include "common/Product.h"
#include "plugin/QVLocalizer.h"

class QVAccessor final : public QZPlugin::IQZAccessor {
public:
    InterfaceRef<QZPlugin::IQZConfigurator> CreateConfigurator(int type, int arg, const wchar_t* taskId) override;
    QZPlugin::IQZLocalizer* GetLocalizer() override { return &localizer_; }
    /// Adds the array "Events", or traces why it cannot.
    void GetEvents(QZPAR::Params* out) override;
    const wchar_t* GetProductId() override { return ProductId; }
    const wchar_t* GetProductVersion() override { return ProductVersion; }

private:
    QVLocalizer localizer_;
};
