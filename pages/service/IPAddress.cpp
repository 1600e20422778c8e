#include "pages/service/IPAddress.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <vector>

namespace {

constexpr std::size_t IPv4Parts = 4;
constexpr std::size_t LongestGroup = 4;
constexpr std::size_t LongestTailPart = 3;
constexpr std::size_t LongestZone = 15;
constexpr std::size_t GroupsBeforeTail = 6;

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

std::optional<std::uint32_t> ParseNumber(std::string_view text, std::uint32_t limit)
{
    if (text.starts_with("0x") || text.starts_with("0X"))
        return ParseDigits(text.substr(2), 16, limit);
    return ParseDigits(text, text.starts_with('0') ? 8 : 10, limit);
}

std::optional<std::uint32_t> ParseTailPart(std::string_view text, std::uint32_t limit)
{
    return text.size() <= LongestTailPart ? ParseDigits(text, 10, limit) : std::nullopt;
}

std::optional<std::uint32_t> ParseDotted(std::string_view text, decltype(ParseNumber) parsePart)
{
    const auto parts = Split(text, '.');
    if (parts.size() != IPv4Parts)
        return std::nullopt;
    std::uint32_t address = 0;
    for (const std::string_view part : parts) {
        const auto byte = parsePart(part, UINT8_MAX);
        if (!byte)
            return std::nullopt;
        address = address << 8 | *byte;
    }
    return address;
}

/// The groups on one side of "::". Only the end of the whole address may be an IPv4 tail.
std::optional<std::vector<std::uint16_t>> ParseGroups(std::string_view text, bool endsAddress)
{
    std::vector<std::uint16_t> groups;
    if (text.empty())
        return groups;
    const auto parts = Split(text, ':');
    for (const std::string_view& part : parts) {
        const auto group = part.size() <= LongestGroup ? ParseDigits(part, 16, UINT16_MAX) : std::nullopt;
        if (group) {
            groups.push_back(*group);
            continue;
        }
        const auto tail = endsAddress && &part == &parts.back() ? ParseDotted(part, ParseTailPart) : std::nullopt;
        if (!tail)
            return std::nullopt;
        groups.push_back(*tail >> 16);
        groups.push_back(*tail);
    }
    return groups;
}

bool EndsInIPv4(const IPv6Groups& groups)
{
    constexpr std::uint16_t tunnelled = 0x5efe;
    constexpr std::uint16_t mapped = 0xffff;
    const auto leadingZeros = std::ranges::find_if(groups, [](auto group) { return group != 0; }) - groups.begin();
    return (groups[4] == 0 && groups[5] == tunnelled) || (leadingZeros == 5 && groups[5] == mapped) ||
           leadingZeros == GroupsBeforeTail;
}

std::string JoinGroups(std::span<const std::uint16_t> groups)
{
    std::string text;
    for (const std::uint16_t group : groups) {
        char digits[LongestGroup];
        text += text.empty() ? "" : ":";
        text.append(digits, std::to_chars(digits, std::end(digits), group, 16).ptr);
    }
    return text;
}

/// The first of the longest runs of two or more zero groups becomes "::".
std::string CompressGroups(std::span<const std::uint16_t> groups)
{
    for (std::size_t length = groups.size(); length >= 2; --length) {
        if (const auto run = std::search_n(groups.begin(), groups.end(), length, 0); run != groups.end())
            return JoinGroups({groups.begin(), run}) + "::" + JoinGroups({run + length, groups.end()});
    }
    return JoinGroups(groups);
}

} // namespace

std::optional<std::uint32_t> ParseDigits(std::string_view text, unsigned base, std::uint32_t limit)
{
    const char* const end = text.data() + text.size();
    std::uint32_t number = 0;
    const bool read = std::from_chars(text.data(), end, number, base) == std::from_chars_result{end, std::errc()};
    return read && number <= limit ? std::optional(number) : std::nullopt;
}

std::optional<std::uint32_t> ParseIPv4(std::string_view text)
{
    return text.find('.') == text.npos ? ParseNumber(text, UINT32_MAX) : ParseDotted(text, ParseNumber);
}

std::optional<IPv6Address> ParseIPv6(std::string_view text)
{
    IPv6Address address;
    if (const std::size_t percent = text.find('%'); percent != text.npos) {
        address.zone = text.substr(percent + 1);
        text = text.substr(0, percent);
        if (address.zone.empty() || address.zone.size() > LongestZone)
            return std::nullopt;
    }

    const std::size_t gap = text.find("::");
    const bool hasGap = gap != text.npos;
    const auto before = ParseGroups(text.substr(0, gap), !hasGap);
    const auto after = ParseGroups(hasGap ? text.substr(gap + 2) : "", true);
    if (!before || !after)
        return std::nullopt;
    const std::size_t count = before->size() + after->size();
    if (hasGap ? count >= address.groups.size() : count != address.groups.size())
        return std::nullopt;
    std::ranges::copy(*before, address.groups.begin());
    std::ranges::copy_backward(*after, address.groups.end());
    return address;
}

std::string FormatIPv4(std::uint32_t address)
{
    std::string text = std::to_string(address >> 24);
    for (const int shift : {16, 8, 0})
        text += '.' + std::to_string(address >> shift & UINT8_MAX);
    return text;
}

std::string FormatIPv6(const IPv6Groups& groups)
{
    if (!EndsInIPv4(groups))
        return CompressGroups(groups);
    const std::string head = CompressGroups(std::span(groups).first(GroupsBeforeTail));
    return head + (head.ends_with(':') ? "" : ":") + FormatIPv4(std::uint32_t{groups[6]} << 16 | groups[7]);
}

std::string FormatIPv6WithZone(const IPv6Address& address)
{
    const std::string text = FormatIPv6(address.groups);
    return address.zone.empty() ? text : text + '%' + address.zone.substr(0, LongestZone);
}
