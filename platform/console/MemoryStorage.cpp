/*
 * Keeps one product's settings in memory as versions, each a map from section names to containers.
 * Loading replaces all versions, and contents() builds the same nesting again. Read, Write and the
 * creation of a section first go through sectionsOf, which checks the product and then finds the
 * version. So a product has to exist before its versions, and a version before its sections,
 * whether they come from a load or from Create.
 */
#include "platform/console/MemoryStorage.h"

#include "platform/console/ConsoleError.h"
#include "platform/sdk/WstrArrayHolder.h"

#include <source_location>

namespace console {
namespace {

// The default argument is evaluated where Fail is called, so the reported line is that of the
// check that failed.
[[noreturn]] void Fail(int code, const wchar_t* name, std::source_location at = std::source_location::current())
{
    QZERR_throwError(QZERR::StandardModule, code, "MemoryStorage", at.line(), nullptr, name);
}

// Gives a reference into the map itself, through which Write replaces a stored section.
template <class Map>
typename Map::mapped_type& Existing(Map& map, const wchar_t* name)
{
    const auto found = map.find(name);
    if (found == map.end())
        Fail(QZERR::NotFound, name);
    return found->second;
}

} // namespace

void MemoryStorage::load(const QZPAR::Params& versions)
{
    versions_.clear();
    for (const wchar_t* version : WstrArrayHolder(versions)) {
        const std::string place = '/' + Printable(version);
        const QZPAR::Params& sections = ContainerAt(versions, version, place);
        // Adds the version even when it has no sections, so an empty version is still listed.
        Sections& loaded = versions_[version];
        for (const wchar_t* name : WstrArrayHolder(sections))
            loaded[name] =
                InterfaceRef<QZPAR::Params>::share(&ContainerAt(sections, name, place + '/' + Printable(name)));
    }
    // An object without versions leaves the product uncreated, and Create can then make it.
    productExists_ = !versions_.empty();
}

void MemoryStorage::load(const Json& versions)
{
    load(*ParamsFromJson(versions));
}

InterfaceRef<QZPAR::Params> MemoryStorage::contents() const
{
    const auto factory = QZPAR::MakeFactory();
    const auto versions = QZPAR::MakeParams();
    for (const auto& [version, sections] : versions_) {
        const auto stored = QZPAR::MakeParams();
        for (const auto& [name, content] : sections)
            stored->AddValue(name.c_str(), QZPAR::MakeValue<QZPAR::ParamsValue>(*factory, content.get()).get());
        versions->AddValue(version.c_str(), QZPAR::MakeValue<QZPAR::ParamsValue>(*factory, stored.get()).get());
    }
    return versions;
}

std::vector<std::wstring> MemoryStorage::versions() const
{
    std::vector<std::wstring> names;
    for (const auto& version : versions_)
        names.push_back(version.first);
    return names;
}

void MemoryStorage::Read(const wchar_t* product, const wchar_t* version, const wchar_t* section,
                         QZPAR::Params** content)
{
    Existing(sectionsOf(product, version), section)->Clone(content);
}

void MemoryStorage::Write(const wchar_t* product, const wchar_t* version, const wchar_t* section,
                          QZPAR::Params* content)
{
    // The section is looked up before the content is checked, so an unknown section gives NotFound
    // even with null content.
    auto& stored = Existing(sectionsOf(product, version), section);
    if (!content)
        Fail(QZERR::BadArgument, section);
    // The clone is finished before the stored reference changes. If cloning throws, the old
    // section stays.
    InterfaceRef<QZPAR::Params> copy;
    content->Clone(copy.put());
    stored = copy;
}

void MemoryStorage::Create(const wchar_t* product, const wchar_t* version, const wchar_t* section)
{
    // The innermost name that is not empty decides what is created: a section, else a version,
    // else the product.
    if (*section) {
        if (!sectionsOf(product, version).emplace(section, QZPAR::MakeParams()).second)
            Fail(QZERR::AlreadyExists, section);
    } else if (*version) {
        checkProduct(product);
        if (!versions_.try_emplace(version).second)
            Fail(QZERR::AlreadyExists, version);
    } else if (product != product_) {
        // Sets the flag and tests its old value in one step, so a second creation fails.
        Fail(QZERR::BadArgument, product);
    } else if (std::exchange(productExists_, true)) {
        Fail(QZERR::AlreadyExists, product);
    }
}

void MemoryStorage::GetVersions(const wchar_t* product, const wchar_t*, QZSTD::QVWSTRARR& versions)
{
    std::vector<const wchar_t*> names;
    for (const auto& version : versions_)
        names.push_back(version.first.c_str());
    // The pointers lead into the keys of the map, which stay put while the texts are copied.
    // Another product gets an empty array, not an error.
    QZSTD_AllocArrayWSTR(names.data(), product == product_ ? names.size() : 0, versions);
}

void MemoryStorage::checkProduct(const wchar_t* product) const
{
    if (product != product_ || !productExists_)
        Fail(QZERR::NotFound, product);
}

MemoryStorage::Sections& MemoryStorage::sectionsOf(const wchar_t* product, const wchar_t* version)
{
    checkProduct(product);
    return Existing(versions_, version);
}

} // namespace console
