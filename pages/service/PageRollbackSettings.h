// The rollback task has nothing to edit. Its section is read, and written back as it was.
#pragma once

#include "controls/SettingsPage.h"
#include "resources/dialogs/Rollback.h"

class PageRollbackSettings final : public SettingsPage {
public:
    explicit PageRollbackSettings(ParamsManagerPtr manager) : SettingsPage(IDD_ROLLBACK, CommonScope, manager) {}

private:
    static constexpr const wchar_t* Section = L"rollback";

    bool loadAndCreate(HWND parent)
    {
        getParamsManager().loadParams(Section);
        return Create(parent);
    }

    bool createWindow(HWND parent) override { return loadAndCreate(parent); }
    void OnInitDialog() override { anchor({{AnchorCenter, {IDC_STATIC}}}); }
    void loadDataToUI(ParamsManager&) override {}
    void saveDataFromUI(ParamsManager& manager) override { manager.saveParams(Section); }
};
