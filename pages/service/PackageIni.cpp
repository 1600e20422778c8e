#include "pages/service/PackageIni.h"

#include "settings/Error.h"

#include <boost/property_tree/ini_parser.hpp>

namespace {

constexpr const wchar_t* IniName = L"tvqmac.pxq";

/// Lives on its maker's stack: the console copies the bytes during the call.
class StringMemoryChunkAdapter final : public QZSTD::MemoryChunk {
public:
    explicit StringMemoryChunkAdapter(std::string text) : text_(std::move(text)) {}

    unsigned long AddRef() override { return 1; }
    unsigned long Release() override { return 1; }
    const void* GetDataPtr() const override { return text_.data(); }
    std::size_t GetDataSize() const override { return text_.size(); }

private:
    std::string text_;
};

InterfaceRef<PackageSettings> GetPackage(PluginInterfaces* provider)
{
    InterfaceRef<PackageSettings> package;
    if (!provider || !provider->GetInterface(TVX_INTERFACE_PACKAGE_SETTINGS, package) || !package)
        throw Error(L"Can not load TVX_INTERFACE_PACKAGE_SETTINGS interface");
    return package;
}

} // namespace

IniTree ReadPackageIni(PluginInterfaces* provider)
{
    const auto package = GetPackage(provider);
    InterfaceRef<QZSTD::MemoryChunk> chunk;
    package->Read(IniName, chunk.put());
    IniTree ini;
    if (!chunk || chunk->GetDataSize() == 0)
        return ini;
    try {
        std::istringstream text(std::string(static_cast<const char*>(chunk->GetDataPtr()), chunk->GetDataSize()));
        read_ini(text, ini);
        return ini;
    } catch (const boost::property_tree::ini_parser_error& error) {
        throw std::runtime_error("The package's settings are not an INI text: line " + std::to_string(error.line()) +
                                 ": " + error.message());
    }
}

void WritePackageIni(PluginInterfaces* provider, const IniTree& ini)
{
    std::ostringstream text;
    write_ini(text, ini);
    StringMemoryChunkAdapter chunk(text.str());
    GetPackage(provider)->Write(IniName, &chunk);
}
