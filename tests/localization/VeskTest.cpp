#include "common/Environment.h"
#include "localization/ModuleServices.h"
#include "localization/vesk/Conversions.h"
#include "localization/vesk/Exceptions.h"
#include "localization/vesk/Module.h"

#include <gmock/gmock.h>

using namespace vesk;

namespace {

struct CountingAllocator final : AllocStd {
    std::uint32_t AddRef() override { return ++references; }
    std::uint32_t Release() override { return --references; }
    void* Allocate(std::size_t size) override { return exhausted ? nullptr : (++blocks, AllocStd::Allocate(size)); }

    void Free(void* block) override
    {
        --blocks;
        AllocStd::Free(block);
    }

    int references = 0;
    int blocks = 0;
    bool exhausted = false;
};

TEST(VeskString, GrowsThroughItsAllocatorAndKeepsItsTextWhenItCannot)
{
    CountingAllocator allocator;
    {
        wstring_t text(L"1234567", &allocator);
        EXPECT_EQ(allocator.blocks, 0);
        text.append(L"8", 1);
        EXPECT_EQ(text.capacity(), 14u);
        text.reserve_extra(92);
        EXPECT_EQ(std::pair(text.capacity(), allocator.blocks), std::pair(100u, 1));

        EXPECT_THROW(text.reserve_extra(0x7FFFFFFF), std::length_error);
        allocator.exhausted = true;
        EXPECT_THROW(text.reserve_extra(200), std::bad_alloc);
        EXPECT_TRUE(text.view() == L"12345678");
    }
    EXPECT_EQ(std::pair(allocator.references, allocator.blocks), std::pair(0, 0));
}

TEST(VeskString, AssignmentTakesTheSourcesAllocator)
{
    CountingAllocator allocator;
    for (const std::wstring source : {L"short", L"a text beyond the inline buffer"}) {
        wstring_t target(L"something on the process heap");
        target = wstring_t(source, &allocator);
        EXPECT_EQ(target.allocator(), &allocator);
        EXPECT_EQ(VeskToStdWString(target), source);
        target = wstring_t(source + source, &allocator);
        EXPECT_EQ(target.data(), source + source);
    }
    EXPECT_EQ(std::pair(allocator.references, allocator.blocks), std::pair(0, 0));
    EXPECT_EQ(VeskToStdWString(NarrowToVeskWString({"a\0b", 3})), std::wstring(L"a\0b", 3));
}

TEST(VeskException, DescribesItsCode)
{
    const std::tuple<const wchar_t*, unsigned, const wchar_t*> cases[] = {
        {L"", 0x8000004C, L"0x8000004c (Not found)"},
        {L"Oh", 0x80000002, L"Oh: 0x80000002 (Unknown result code)"},
        {L"", 0x80010110, L"0x80010110 (Unknown platform result code)"},
    };
    for (const auto& [message, code, description] : cases)
        EXPECT_EQ(VeskToStdWString(InvalidResultException("", 0, wstring_t(message), code).Clone()->Description()),
                  description);
}

TEST(VeskModule, ReportsWhyItCannotBeLoadedAndIsNeverSearchedFor)
{
    const std::pair<std::wstring, unsigned> cases[] = {
        {GetPluginDirectory() + L"absent", 0x80010102},
        {GetPluginDirectory() + L"qzcsstd", 0x80010107},
        {L"localization_manager", 0x80010103},
    };
    ServiceLocatorImpl services;
    for (const auto& [name, code] : cases) {
        ModuleHandle module;
        void* object = nullptr;
        EXPECT_EQ(
            LoadModuleAndCreateInstanceDirect(module, name, &services, localization_manager::ManagerClassId, &object),
            result_t(code));
    }
}

} // namespace
