// What a plug-in offers the console.
#pragma once

#include "platform/sdk/ConsoleInterfaces.h"

#include <string>
#include <windows.h>

namespace QZPlugin {

enum ConfiguratorType : int {
    PolicyConfigurator = 0,
    LocalSettingsConfigurator = 1,
    TaskConfigurator = 2,
    PackageConfigurator = 3,
    ProfileConfigurator = 13,
};

/// The kinds of settings that compatibility and defaults are asked for.
enum SettingsKind : int { PolicySettings = 0, ProfileSettings = 4 };

/// A page sends this registered message to its parent when the user changes something.
inline constexpr const wchar_t* PageModifiedMessageName = L"RWM_QZQVCON_PPN_PAGE_MODIFIED";

class IQZConfiguratorPage : public QZSTD::QZBase {
public:
    virtual ~IQZConfiguratorPage() = default;
    virtual void SetContext(void* context) = 0;
    virtual HWND GetWindowHandle() = 0;
    virtual int GetFlags() = 0;
    virtual void Save() = 0;
    /// A page that answers FALSE has told the user why.
    virtual BOOL Validate() = 0;
    virtual void OnCancelled() = 0;
    virtual BOOL OnSetActive() = 0;
    virtual void OnReset() = 0;
    virtual BOOL OnKillActive() = 0;
    virtual void OnClosed() = 0;
};

class IQZConfigurator : public QZSTD::QZBase {
public:
    virtual ~IQZConfigurator() = default;
    virtual std::size_t GetPagesCount() = 0;
    virtual InterfaceRef<IQZConfiguratorPage> CreatePage(HWND parent, std::size_t index) = 0;
    virtual void GetPageHelpInfo(std::size_t index, const wchar_t** helpFile, int* helpId) = 0;
    virtual const wchar_t* GetPageTitle(std::size_t index) = 0;
    virtual const wchar_t* GetPageSubtitle(std::size_t index) = 0;
    virtual HICON GetPageIcon(std::size_t index) = 0;
    virtual void SetInterfaces(PluginInterfaces* interfaces) = 0;
    virtual void OnDefaultsUsed() = 0;
};

class IQZLocalizer {
public:
    virtual void LocalizeEvent(const void*, const void*, const void*, void*) = 0;
    virtual void LocalizeTask(const void*, const void*, const void*, void*) = 0;
    virtual std::wstring GetText(const void*, const void*) = 0;
    virtual void LocalizeParams(const void*, void*) = 0;
    virtual ~IQZLocalizer() = default;
};

class IQZAccessor {
public:
    /// Empty when the configurator cannot be made.
    virtual InterfaceRef<IQZConfigurator> CreateConfigurator(int type, int arg, const wchar_t* taskId) = 0;
    virtual IQZLocalizer* GetLocalizer() = 0;
    virtual void Reserved2(void*) {}
    virtual void GetEvents(QZPAR::Params* events) = 0;
    virtual const wchar_t* GetProductId() = 0;
    virtual const wchar_t* GetProductVersion() = 0;
    virtual ~IQZAccessor() = default;
};

class ICompatibilityInfo : public QZSTD::QZBaseQI {
public:
    static constexpr const char* name = "QZPlugin::ICompatibilityInfo";

    virtual bool IsCompatible(int kind, const wchar_t* productId, const wchar_t* version, void* reserved) = 0;

protected:
    ~ICompatibilityInfo() = default;
};

class IDefaultsProvider : public QZSTD::QZBaseQI {
public:
    static constexpr const char* name = "QZPlugin::IDefaultsProvider";

    virtual void SetInterfaces(PluginInterfaces* interfaces) = 0;
    virtual void FillPolicyDefaults(int kind) = 0;
    virtual void FillTaskDefaults(const wchar_t* taskId, void* reserved) = 0;
    virtual void Reserved6(void*) {}

protected:
    ~IDefaultsProvider() = default;
};

class IDefaultsProvider2 : public IDefaultsProvider {
public:
    static constexpr const char* name = "QZPlugin::IDefaultsProvider2";

    virtual void Reserved7(void*) {}

protected:
    ~IDefaultsProvider2() = default;
};

class IContextMenuExtender : public QZSTD::QZBaseQI {
public:
    static constexpr const char* name = "QZPlugin::IContextMenuExtender";

    virtual void SetInterfaces(PluginInterfaces* interfaces) = 0;
    virtual void OnMenuCommand(HWND owner, const wchar_t* command) = 0;

protected:
    ~IContextMenuExtender() = default;
};

} // namespace QZPlugin
