// The console's page interface, in terms of a window to create, a load and a save. Their failures leave the console's
// call, also those raised inside a window procedure.
#pragma once

#include "platform/sdk/Plugin.h"
#include "settings/ParamsManager.h"

namespace plugin {

class ConfiguratorPage : public QZSTD::QZBaseImpl<QZPlugin::IQZConfiguratorPage> {
public:
    explicit ConfiguratorPage(ParamsManagerPtr manager) : manager_(std::move(manager)) {}

    /// Creates the window and, if that succeeds, loads the page.
    void open(HWND parent);

    void SetContext(void*) override {}
    int GetFlags() override { return 0; }
    /// Refuses a page that has not loaded or has lost its window: it would write blanks over the settings.
    void Save() final;
    BOOL Validate() final { return !isOpen() || validate(); }
    void OnCancelled() override {}
    BOOL OnSetActive() override { return TRUE; }
    void OnReset() override {}
    BOOL OnKillActive() override { return TRUE; }
    void OnClosed() override {}

protected:
    virtual bool createWindow(HWND parent) = 0;
    virtual void loadDataToUI(ParamsManager& manager) = 0;
    virtual void saveDataFromUI(ParamsManager& manager) = 0;
    /// The console's window that the page was created under.
    virtual HWND getParentWindow() const { return parent_; }

    /// A page that answers false has told the user why.
    virtual bool validate() { return true; }

    ParamsManager& getParamsManager() const { return *manager_; }

private:
    bool isOpen() { return loaded_ && GetWindowHandle(); }

    ParamsManagerPtr manager_;
    HWND parent_ = nullptr;
    bool loaded_ = false;
};

} // namespace plugin
