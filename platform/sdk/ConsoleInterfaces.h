// What the console offers a plug-in. Failures are SDK errors. Reserved slots keep the places of operations that
// this product never calls.
#pragma once

#include "platform/sdk/Values.h"

inline constexpr const wchar_t* TVX_INTERFACE_POLICY_SETTINGS = L"POLICY_SETTINGS";
inline constexpr const wchar_t* TVX_INTERFACE_LOCAL_SETTINGS = L"LOCAL_SETTINGS";
inline constexpr const wchar_t* TVX_INTERFACE_TEMPLATE_POLICY_SETTINGS = L"TEMPL_POLICY_SETTINGS";
inline constexpr const wchar_t* TVX_INTERFACE_TASK_PARAMS = L"TASK_PARAMS";
inline constexpr const wchar_t* TVX_INTERFACE_PACKAGE_SETTINGS = L"PACKAGE_SETTINGS";
inline constexpr const wchar_t* TVX_INTERFACE_KEY_SERVICE = L"DPE_KEY_SERVICE";
inline constexpr const wchar_t* TVX_INTERFACE_DEVICE_PARAMS = L"PARAMS";

class PluginInterfaces {
public:
    /// False for a name that the console does not know. A known one may still give null: there is no such object now.
    virtual bool GetInterface(const wchar_t* name, QZSTD::QZBase** object) = 0;

    /// The same, for the type that the name stands for.
    template <class T>
    bool GetInterface(const wchar_t* name, InterfaceRef<T>& object)
    {
        QZSTD::QZBase* found = nullptr;
        const bool known = GetInterface(name, &found);
        object = InterfaceRef<T>(static_cast<T*>(found));
        return known;
    }

protected:
    ~PluginInterfaces() = default;
};

/// Sections of settings, addressed by product, version and name.
class SettingsStorage : public QZSTD::QZBase {
public:
    virtual void Reserved2() {}
    virtual void Read(const wchar_t* product, const wchar_t* version, const wchar_t* section,
                      QZPAR::Params** content) = 0;
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Write(const wchar_t* product, const wchar_t* version, const wchar_t* section,
                       QZPAR::Params* content) = 0;
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    /// Creates the deepest level that is named. One that exists is the error AlreadyExists.
    virtual void Create(const wchar_t* product, const wchar_t* version, const wchar_t* section) = 0;
    virtual void Reserved10() {}
    virtual void Reserved11() {}
    /// `version` is the empty text.
    virtual void GetVersions(const wchar_t* product, const wchar_t* version, QZSTD::QVWSTRARR& versions) = 0;

protected:
    ~SettingsStorage() = default;
};

class DeviceKeyService : public QZSTD::QZBase {
public:
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void GetKeys(const wchar_t* deviceId, QZPAR::ArrayValue** keys) = 0;

protected:
    ~DeviceKeyService() = default;
};

/// The named binary values of an installation package.
class PackageSettings : public QZSTD::QZBase {
public:
    virtual void Reserved2() {}
    /// Gives null for a name that has no value.
    virtual void Read(const wchar_t* name, QZSTD::MemoryChunk** value) = 0;
    virtual void Write(const wchar_t* name, QZSTD::MemoryChunk* value) = 0;

protected:
    ~PackageSettings() = default;
};
