#include "pages/service/IDSExclusion.h"
#include "pages/service/IPAddress.h"

#include <gmock/gmock.h>
#include <random>

namespace {

/// How the text shows once it has been stored and read again.
std::string Reloaded(const std::wstring& typed)
{
    IDSExclusion entry;
    if (!entry.parseAddressMask(typed))
        return "rejected";
    Tree tree;
    const auto element = std::make_shared<Params>(tree);
    entry.save(element);
    return IDSExclusion::load(element).text;
}

TEST(Address, AcceptsItsGrammar)
{
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"200.0.0.0/8", "200.0.0.0/8"},
        {L"10.0.0.0/", "10.0.0.0"},
        {L"1.2.3.4/00000000000032", "1.2.3.4/32"},
        {L"0x0a.0XFF.010.0", "10.255.8.0"},
        {L"012", "0.0.0.10"},
        {L"4294967295", "255.255.255.255"},
        {L"::", "::"},
        {L"::1/128", "::1/128"},
        {L"1::", "1::"},
        {L"1:2:3:4:5:6:7::", "1:2:3:4:5:6:7:0"},
        {L"1:0:2:0:0:0:0:3", "1:0:2::3"},
        {L"1:0:0:2:0:0:3:4", "1::2:0:0:3:4"},
        {L"FE80::0001%eth0", "fe80::1%eth0"},
        {L"::%123456789012345", "::%123456789012345"},
        {L"::1%a/b/64", "::1%a/b/64"},
        {L"::ffff:a00:1", "::ffff:10.0.0.1"},
        {L"::010.0.0.1%x", "::10.0.0.1%x"},
        {L"2001:db8::5efe:10.0.0.1", "2001:db8::5efe:10.0.0.1"},
        {L"1:2:3:4:5:6:1.2.3.4", "1:2:3:4:5:6:102:304"},
        {L"1:2:3:4:5::1.2.3.4", "1:2:3:4:5:0:102:304"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(Reloaded(typed), shown);
}

TEST(Address, RejectsAllElse)
{
    for (const std::wstring text : {L"1.2.3",
                                    L"1.2.3.4.5",
                                    L"1.2.3.4.",
                                    L"1..3.4",
                                    L"256.1.1.1",
                                    L"08",
                                    L"0x",
                                    L"0x-1",
                                    L"+1",
                                    L" 1.2.3.4",
                                    L"4294967296",
                                    L"1.2.3.4/33",
                                    L"1.2.3.4/8x",
                                    L"1.2.3.4/-1",
                                    L"/8",
                                    L"::/129",
                                    L"::/4294967297",
                                    L":1::2",
                                    L"1:2",
                                    L"1::2::3",
                                    L":::",
                                    L"1::2:",
                                    L"1:2:3:4:5:6:7:8::",
                                    L"::1:2:3:4:5:6:7:8",
                                    L"1:2:3:4:5:6::1.2.3.4",
                                    L"12345::",
                                    L"::0x1",
                                    L"1.2.3.4::",
                                    L"::1.2.3.4:5",
                                    L"::0001.2.3.4",
                                    L"::a.2.3.4",
                                    L"::1%",
                                    L"%x",
                                    L"1.2.3.4%x",
                                    L"::%1234567890123456",
                                    L"::1%日"})
        EXPECT_EQ(Reloaded(text), "rejected") << text;
    EXPECT_EQ(Reloaded(std::wstring(100000, L':')), "rejected");
}

TEST(Address, ParsesBackWhateverItFormats)
{
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        const std::uint32_t v4 = random();
        ASSERT_EQ(ParseIPv4(FormatIPv4(v4)), v4);
        IPv6Groups groups;
        for (std::uint16_t& group : groups)
            group = std::array<std::uint32_t, 6>{0, 0, 0, 0xffff, 0x5efe, std::uint32_t(random())}[random() % 6];
        ASSERT_EQ(ParseIPv6(FormatIPv6(groups)).value().groups, groups) << FormatIPv6(groups);
    }
}

} // namespace
