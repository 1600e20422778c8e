// The settings storage of one product: a policy, a profile, a template or local settings. It hands out copies and takes
// copies, so nothing changes in it without a write.
#pragma once

#include "platform/console/JsonValues.h"
#include "platform/sdk/ConsoleInterfaces.h"

#include <map>

namespace console {

class MemoryStorage : public QZSTD::QZBaseImpl<SettingsStorage> {
public:
    explicit MemoryStorage(const std::wstring& product) : product_(product) {}

    /// The JSON form is an object of versions, each an object of sections.
    void load(const QZPAR::Params& versions);
    void load(const Json& versions);
    /// The versions as one container of that form, which shares the stored sections.
    InterfaceRef<QZPAR::Params> contents() const;

    std::vector<std::wstring> versions() const;

    void Read(const wchar_t* product, const wchar_t* version, const wchar_t* section, QZPAR::Params** content) override;
    void Write(const wchar_t* product, const wchar_t* version, const wchar_t* section, QZPAR::Params* content) override;
    void Create(const wchar_t* product, const wchar_t* version, const wchar_t* section) override;
    void GetVersions(const wchar_t* product, const wchar_t* version, QZSTD::QVWSTRARR& versions) override;

private:
    using Sections = std::map<std::wstring, InterfaceRef<QZPAR::Params>>;

    void checkProduct(const wchar_t* product) const;
    Sections& sectionsOf(const wchar_t* product, const wchar_t* version);

    std::wstring product_;
    bool productExists_ = false;
    std::map<std::wstring, Sections> versions_;
};

} // namespace console
