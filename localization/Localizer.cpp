#include "localization/Localizer.h"

#include "common/Environment.h"
#include "common/Trace.h"
#include "localization/Languages.h"
#include "localization/vesk/Conversions.h"
#include "localization/vesk/Exceptions.h"
#include "localization/vesk/Module.h"

using namespace localization_manager;
using vesk::StdToVeskWString;
using vesk::VeskToStdWString;

LanguageContext BuildLanguageContext()
{
    const auto* language = std::ranges::find(Languages, GetUiLanguage(), &Language::code);
    if (language == std::end(Languages))
        return {EnglishId, {}, {}};
    return {language->id, vesk::string_t(language->region), {}};
}

Localizer::Localizer(LanguageContext language) : language_(language)
{
    const int id = language_.languageId;
    Trace(TraceProgress, L"Process of creating Localizer for the language with code '%d' has been started", id);
    const std::wstring folder = GetPluginDirectory();
    try {
        *manager_.Ref() = static_cast<ILocalizationManager*>(
            vesk::CreateModuleInstance(module_, folder + L"localization_manager", &services_, ManagerClassId));
    } catch (const vesk::InvalidResultException& error) {
        Trace(TraceError, L"%ls", VeskToStdWString(error.Description()));
        module_.reset();
        return;
    }

    const std::wstring root = folder + L"loc";
    switch (manager_->Init(StdToVeskWString(root), vesk::EmptyVeskWString())) {
    case vesk::eUnspecified:
        Trace(
            TraceError,
            L"Error while creating Localizer for the language with code '%d': path with uri = '%ls' does not contain localization files",
            id, root);
        break;
    case vesk::eInvalidState:
        Trace(TraceError,
              L"Error while creating Localizer for the language with code '%d': uri of root localization path empty",
              id);
        break;
    default:
        Trace(TraceProgress, L"Localizer for the language with code '%d' has been created successfully", id);
    }
}

std::wstring Localizer::Localize(const std::wstring& scope, const std::wstring& key)
{
    const int id = language_.languageId;
    Trace(TraceProgress, L"Localizing key = '%ls' in scope = '%ls' for language with code '%d' has been started", key,
          scope, id);
    std::wstring result;
    try {
        vesk::wstring_t text;
        openScope(scope).GetText(StdToVeskWString(key), text);
        result = VeskToStdWString(text);
    } catch (const std::exception& error) {
        Trace(TraceError, L"Error while localizing key = '%ls' in scope = '%ls' for language with code '%d' : %ls", key,
              scope, id, ErrorText(error));
    }

    if (result.empty()) {
        Trace(
            TraceWarning,
            L"Localizing key = '%ls' in scope = '%ls' for language with code '%d' has been finished but result is empty",
            key, scope, id);
    } else {
        Trace(TraceProgress,
              L"Localizing key = '%ls' in scope = '%ls' for language with code '%d' has been finished successfully",
              key, scope, id);
    }
    return result;
}

vesk::ObjectHolder<IFileStream> Localizer::LocalizeFile(const std::wstring& scope, const std::wstring& fileName)
{
    const int id = language_.languageId;
    Trace(TraceProgress, L"Localizing file = '%ls' in scope = '%ls' for language with code '%d' has been started",
          fileName, scope, id);
    vesk::ObjectHolder<IFileStream> stream;
    try {
        if (vesk::Failed(openScope(scope).GetStream(StdToVeskWString(fileName), stream.Ref()))) {
            Trace(TraceProgress, L"Failed to get stream");
            throw std::runtime_error("Failed to get stream");
        }
    } catch (const std::exception& error) {
        Trace(TraceError, L"Error while localizing file = '%ls' in scope = '%ls' for language with code '%d' : %ls",
              fileName, scope, id, ErrorText(error));
    }
    return stream;
}

IScope& Localizer::openScope(const std::wstring& name)
{
    auto cached = scopes_.find(name);
    if (cached == scopes_.end()) {
        Trace(TraceProgress, L"Scope = '%ls' has not be found", name);
        vesk::ObjectHolder<IScope> scope;
        if (manager_)
            manager_->OpenScope(StdToVeskWString(name), &language_, &resolver_, scope.Ref());
        cached = scopes_.emplace(name, std::move(scope)).first;
        Trace(TraceProgress, L"Scope = '%ls' has been inserted", name);
    } else {
        Trace(TraceProgress, L"Scope = '%ls' has been found", name);
    }
    if (!cached->second)
        throw std::runtime_error("Localizer does not exist");
    return *cached->second.Get();
}
