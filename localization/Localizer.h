// The client of the localisation module for one language. Without the module it works on, and every text is empty.
#pragma once

#include "localization/ModuleServices.h"
#include "platform/ui/Handle.h"

#include <map>
#include <string>

/// The context of the current UI language; English for a code that the module does not know.
LanguageContext BuildLanguageContext();

class Localizer {
public:
    explicit Localizer(LanguageContext language);
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    /// Empty when the scope has no such text.
    std::wstring Localize(const std::wstring& scope, const std::wstring& key);

    /// Empty when the scope has no such file. The stream must not outlive the Localizer.
    vesk::ObjectHolder<localization_manager::IFileStream> LocalizeFile(const std::wstring& scope,
                                                                       const std::wstring& fileName);

private:
    localization_manager::IScope& openScope(const std::wstring& name);

    // In this order the module's objects are released before the module is, and its services go last.
    ServiceLocatorImpl services_;
    ModuleHandle module_;
    vesk::ObjectHolder<localization_manager::ILocalizationManager> manager_;
    ParamResolver resolver_;
    std::map<std::wstring, vesk::ObjectHolder<localization_manager::IScope>> scopes_;
    LanguageContext language_;
};
