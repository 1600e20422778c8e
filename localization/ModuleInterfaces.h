// The contract between the plug-in and the localisation module.
#pragma once

#include "localization/vesk/String.h"

struct LanguageContext {
    std::int32_t languageId = 0;
    vesk::string_t region;
    vesk::string_t variant;
};

namespace localization_manager {

inline constexpr vesk::iid_t ManagerClassId = 0x9E168F3F;

class IParamResolver : public vesk::IObject {
public:
    static constexpr vesk::iid_t iid = 0x571E794D;

    virtual vesk::result_t Resolve(const vesk::wstring_t& name, vesk::wstring_t& value) = 0;

protected:
    ~IParamResolver() = default;
};

class IFileStream : public vesk::IObject {
public:
    virtual vesk::result_t Read(void* buffer, std::uint32_t size, std::uint32_t& bytesRead) = 0;

protected:
    ~IFileStream() = default;
};

class IScope : public vesk::IObject {
public:
    /// Leaves `text` empty for a key that the scope does not hold.
    virtual vesk::result_t GetText(const vesk::wstring_t& key, vesk::wstring_t& text) = 0;
    virtual vesk::result_t GetStream(const vesk::wstring_t& fileName, IFileStream** stream) = 0;

protected:
    ~IScope() = default;
};

class ILocalizationManager : public vesk::IObject {
public:
    /// eInvalidState for an empty root, eUnspecified for one that holds no localisation files.
    virtual vesk::result_t Init(const vesk::wstring_t& root, const vesk::wstring_t& reserved) = 0;
    virtual vesk::result_t OpenScope(const vesk::wstring_t& name, const LanguageContext* language,
                                     IParamResolver* resolver, IScope** scope) = 0;

protected:
    ~ILocalizationManager() = default;
};

} // namespace localization_manager
