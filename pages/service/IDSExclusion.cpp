#include "pages/service/IDSExclusion.h"

#include "localization/vesk/Conversions.h"
#include "pages/service/IPAddress.h"

#include <climits>
#include <cstdlib>
#include <span>

namespace {

constexpr int IPv4 = 4;
constexpr int IPv6 = 6;
constexpr int IPv4Bits = 32;
constexpr int IPv6Bits = 128;
constexpr int GroupBits = 16;
constexpr int GroupsPerHalf = 4;

std::int64_t JoinHalf(std::span<const std::uint16_t, GroupsPerHalf> groups)
{
    std::uint64_t half = 0;
    for (const std::uint16_t group : groups)
        half = half << GroupBits | group;
    return half;
}

IPv6Groups SplitHalves(std::uint64_t high, std::uint64_t low)
{
    IPv6Groups groups{};
    for (int i = GroupsPerHalf - 1; i >= 0; --i, high >>= GroupBits, low >>= GroupBits) {
        groups[i] = high;
        groups[GroupsPerHalf + i] = low;
    }
    return groups;
}

/// Empty for a character that has no narrow form.
std::string NarrowCharacter(wchar_t character)
{
    char bytes[MB_LEN_MAX];
    return std::string(bytes, std::max(std::wctomb(bytes, character), 0));
}

std::string NarrowForDisplay(const std::wstring& text)
{
    std::string narrow;
    for (const wchar_t character : text) {
        const std::string bytes = NarrowCharacter(character);
        narrow += bytes.empty() ? "?" : bytes;
    }
    return narrow;
}

} // namespace

std::wstring NarrowToWide(const std::string& text)
{
    return vesk::VeskToStdWString(vesk::NarrowToVeskWString(text));
}

std::string WideToNarrow(const std::wstring& text)
{
    if (std::ranges::any_of(text, [](wchar_t character) { return NarrowCharacter(character).empty(); }))
        throw vesk::BadCast();
    return NarrowForDisplay(text);
}

IDSExclusion IDSExclusion::load(const ParamsPtr& element)
{
    IDSExclusion entry;
    entry.Version = element->getValue<int>(L"Version");
    entry.V4 = element->getValue<int>(L"V4");
    entry.Mask = element->getValue<int>(L"Mask");
    entry.Lo = element->getValue<std::int64_t>(L"V6.Lo");
    entry.Hi = element->getValue<std::int64_t>(L"V6.Hi");
    entry.Zone = element->getValue<int>(L"V6.Zone");
    entry.ZoneStr = element->getValue<std::wstring>(L"V6.ZoneStr");
    entry.text = entry.format() + (entry.Mask == 0 ? "" : '/' + std::to_string(entry.Mask));
    return entry;
}

void IDSExclusion::save(const ParamsPtr& element) const
{
    const ParamsPtr v6 = element->getChild(L"V6", true);
    element->setValue(L"V4", V4);
    element->setValue(L"Mask", Mask);
    element->setValue(L"Version", Version);
    v6->setValue(L"Hi", Hi);
    v6->setValue(L"Lo", Lo);
    v6->setValue(L"Zone", Zone);
    v6->setValue(L"ZoneStr", ZoneStr);
}

bool IDSExclusion::parseAddressMask(const std::wstring& typed)
{
    std::string narrow;
    try {
        narrow = WideToNarrow(typed);
    } catch (const vesk::BadCast&) {
        return false;
    }
    const std::string_view whole = narrow;
    const std::size_t slash = std::min(whole.rfind('/'), whole.size());
    const std::string_view digits = whole.substr(std::min(slash + 1, whole.size()));
    const auto mask = digits.empty() ? 0 : ParseDigits(digits, 10, IPv6Bits);
    if (!mask || !parseAddress(whole.substr(0, slash), *mask))
        return false;
    Mask = *mask;
    text = narrow;
    return true;
}

bool IDSExclusion::parseAddress(std::string_view address, int mask)
{
    if (const auto v4 = ParseIPv4(address); v4 && mask <= IPv4Bits) {
        V4 = *v4;
        Version = IPv4;
        return true;
    }
    const auto v6 = ParseIPv6(address);
    if (!v6)
        return false;
    Hi = JoinHalf(std::span(v6->groups).first<GroupsPerHalf>());
    Lo = JoinHalf(std::span(v6->groups).last<GroupsPerHalf>());
    Zone = 0;
    ZoneStr = NarrowToWide(v6->zone);
    Version = IPv6;
    return true;
}

std::string IDSExclusion::format() const
{
    if (Version == IPv4)
        return FormatIPv4(V4);
    return Version == IPv6 ? FormatIPv6WithZone({SplitHalves(Hi, Lo), NarrowForDisplay(ZoneStr)}) : "X.X.X.X";
}
