// The command of a device's context menu that shows its recovery keys. They are neither stored nor traced.
#pragma once

#include "platform/sdk/Plugin.h"
#include "plugin/InterfaceHolder.h"

class QVContextMenuExtender final : public plugin::InterfaceHolder<QZPlugin::IContextMenuExtender> {
public:
    void OnMenuCommand(HWND owner, const wchar_t* command) override;

private:
    void ShowRecoveryKeys(HWND owner) const;
};
