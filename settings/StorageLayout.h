// How the sections of a policy or profile lie in the console's storage.
#pragma once

#include "platform/sdk/ConsoleInterfaces.h"
#include "settings/SdkErrors.h"

#include <string>
#include <vector>

/// The storage section that holds the sections of all components.
inline const std::wstring TasksPolicySection = L"QZPRSS_TASKS_POLICY";
inline const std::wstring ProductSection = L"Product";
inline const std::wstring ProtectionSection = L"Protection";

/// The sections that are storage sections of their own.
inline const std::vector<std::wstring> PolicySectionNames = {ProductSection, ProtectionSection};

// These three have dots in storage. Inside the plug-in a dot would separate two levels of a path.
inline const std::wstring ObjectScannerSection = L"antimalware_ObjectScannerImpl";
inline const std::wstring TrustedUrlsSection = L"traffic_processing_traffic_monitor_TrustedUrls";
inline const std::wstring TcpInterceptorSection = L"traffic_processing_traffic_monitor_TcpInterceptor";

std::wstring ToStorageSectionName(const std::wstring& name);
std::wstring FromStorageSectionName(const std::wstring& name);

/// Creates the product, the version and the section, unless they exist. They are reported at three lines from `place`.
void CreateStorageLevels(SettingsStorage& storage, const std::wstring& section, ReportPlace place);

/// Creates a section, or empties the one that exists.
void CreateStorageSection(SettingsStorage& storage, const std::wstring& section);

/// A read that gives nothing is an error.
InterfaceRef<QZPAR::Params> ReadStorageSection(SettingsStorage& storage, const std::wstring& section);

/// Adds a flag that is true and mandatory to a section.
void AddListFlag(QZPAR::Params& section, const wchar_t* flag);
