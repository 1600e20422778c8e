// The binary values of an installation package. It copies the bytes that it is given.
#pragma once

#include "platform/sdk/ConsoleInterfaces.h"

#include <map>
#include <string>

namespace console {

class PackageStorage : public QZSTD::QZBaseImpl<PackageSettings> {
public:
    /// The value that a package's file holds.
    static constexpr const wchar_t* IniName = L"tvqmac.pxq";

    void Read(const wchar_t* name, QZSTD::MemoryChunk** value) override
    {
        const auto found = values.find(name);
        *value = found == values.end() ? nullptr : new Chunk(found->second);
    }

    void Write(const wchar_t* name, QZSTD::MemoryChunk* value) override
    {
        const auto* bytes = static_cast<const char*>(value->GetDataPtr());
        values[name].assign(bytes, bytes + value->GetDataSize());
    }

    std::map<std::wstring, std::string> values;

private:
    class Chunk final : public QZSTD::QZBaseImpl<QZSTD::MemoryChunk> {
    public:
        explicit Chunk(const std::string& bytes) : bytes_(bytes) {}

        const void* GetDataPtr() const override { return bytes_.data(); }
        std::size_t GetDataSize() const override { return bytes_.size(); }

    private:
        std::string bytes_;
    };
};

} // namespace console
