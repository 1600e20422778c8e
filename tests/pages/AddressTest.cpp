#include "pages/service/IDSExclusion.h"
#include "pages/service/IPAddress.h"

#include <climits>
#include <cwchar>
#include <functional>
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
        {L"1:0:0:2:0:0:0:3", "1:0:0:2::3"},
        {L"FE80::0001%eth0", "fe80::1%eth0"},
        {L"::%123456789012345", "::%123456789012345"},
        {L"::1%a/b/64", "::1%a/b/64"},
        {L"::ffff:a00:1", "::ffff:10.0.0.1"},
        {L"1::ffff:a00:1", "1::ffff:a00:1"},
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

/// The fields that a typed text sets, the text aside.
auto Fields(const IDSExclusion& entry)
{
    return std::tuple(entry.Hi, entry.Lo, entry.Zone, entry.ZoneStr, entry.V4, entry.Version, entry.Mask);
}

/// Addresses of either family, or pieces of their grammar joined at random, and then perhaps damaged a little.
std::wstring RandomText(std::mt19937& random)
{
    const auto pick = [&](std::size_t count) { return random() % count; };
    const auto digits = [&](const wchar_t* alphabet, std::size_t most) {
        std::wstring text(1 + pick(most), L'0');
        for (wchar_t& digit : text)
            digit = alphabet[pick(std::wcslen(alphabet))];
        return text;
    };
    const auto group = [&] { return digits(L"0123456789abcdefABCDEF", 4); };
    const std::function<std::wstring()> numbers[] = {
        [&] { return std::to_wstring(pick(300)); },
        [&] { return L"0x" + digits(L"0123456789abcdefABCDEF", 3); },
        [&] { return L"0" + digits(L"01234567", 3); },
        [&] { return std::to_wstring(random()); },
    };
    const auto number = [&] { return numbers[pick(std::size(numbers))](); };
    const std::function<std::wstring()> pieces[] = {
        group,
        number,
        [&] { return std::wstring(L":"); },
        [&] { return std::wstring(L"::"); },
        [&] { return std::wstring(L"."); },
        [&] { return L"%" + digits(L"eth0%/:. é", 17); },
        [&] { return L"/" + std::to_wstring(pick(140)); },
        [&] {
            const wchar_t* const odd = L" +-gxX/%\t\x7f\xa0\xff\x100\xd800\xfffe日";
            return std::wstring(1, odd[pick(std::wcslen(odd))]);
        },
    };

    std::wstring text;
    switch (pick(3)) {
    case 0:
        for (std::size_t count = pick(14); count > 0; --count)
            text += pieces[pick(std::size(pieces))]();
        break;
    case 1:
        text = number();
        for (std::size_t count = pick(2) * 3; count > 0; --count)
            text += L"." + number();
        break;
    default:
        const bool tail = pick(3) == 0;
        const std::size_t count = pick(tail ? 7 : 9);
        const std::size_t gap = pick(count + 2); // past the end: none
        for (std::size_t i = 0; i <= count; ++i) {
            text += i == gap ? L"::" : i == 0 || text.ends_with(L':') ? L"" : L":";
            if (i < count)
                text += group();
        }
        if (tail)
            text += (text.empty() || text.ends_with(L':') ? L"" : L":") + std::to_wstring(pick(256)) + L"." +
                    std::to_wstring(pick(256)) + L"." + std::to_wstring(pick(256)) + L"." + std::to_wstring(pick(256));
        if (pick(3) == 0)
            text += pieces[5]();
    }
    if (pick(2) == 0)
        text += pieces[6]();
    for (std::size_t damage = pick(4) == 0 ? 1 + pick(3) : 0; damage > 0 && !text.empty(); --damage) {
        const std::size_t at = pick(text.size());
        pick(2) == 0 ? text.erase(at, 1) : text.insert(at, 1, L":.%/0fg"[pick(7)]);
    }
    return text;
}

TEST(Address, TakesAnyTextAndStoresWhatItAccepts)
{
    std::mt19937 random(2);
    int accepted = 0;
    for (int round = 0; round < 10000; ++round) {
        const std::wstring typed = RandomText(random);
        SCOPED_TRACE(testing::PrintToString(typed));
        IDSExclusion entry;
        entry.Hi = entry.Lo = -1;
        entry.V4 = INT_MIN;
        const IDSExclusion before = entry;
        if (!entry.parseAddressMask(typed)) {
            ASSERT_EQ(Fields(entry), Fields(before));
            continue;
        }
        ++accepted;
        ASSERT_EQ(NarrowToWide(entry.text), typed);
        ASSERT_LE(entry.Mask, entry.Version == 4 ? 32 : 128);

        // What is shown after a reload is typed again, and stands for the same address. A zone that holds a slash,
        // with no mask after it, is the exception: its slash is then taken for that of a mask.
        Tree tree;
        const auto element = std::make_shared<Params>(tree);
        entry.save(element);
        const IDSExclusion loaded = IDSExclusion::load(element);
        if (entry.Mask == 0 && entry.ZoneStr.find(L'/') != std::wstring::npos)
            continue;
        IDSExclusion again = before;
        ASSERT_TRUE(again.parseAddressMask(NarrowToWide(loaded.text))) << loaded.text;
        ASSERT_EQ(Fields(again), Fields(entry)) << loaded.text;
    }
    EXPECT_GT(accepted, 1000);

    for (const std::wstring& text :
         {std::wstring(100000, L'1'), L"::" + std::wstring(100000, L'f'), std::wstring(100000, L'%'),
          std::wstring(100000, L'/'), L"1.2.3.4/" + std::wstring(100000, L'0') + L"8"}) {
        IDSExclusion entry;
        EXPECT_EQ(entry.parseAddressMask(text), text.ends_with(L"08")) << text.substr(0, 10);
    }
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
