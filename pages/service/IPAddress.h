// Reads and writes the texts of IP addresses.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

/// The eight groups, in written order.
using IPv6Groups = std::array<std::uint16_t, 8>;

struct IPv6Address {
    IPv6Groups groups{};
    /// What followed "%".
    std::string zone;
};

/// One number, or four joined by dots; each decimal, octal or hexadecimal as in C.
std::optional<std::uint32_t> ParseIPv4(std::string_view text);

/// With "::", an IPv4 tail and a zone of up to 15 characters.
std::optional<IPv6Address> ParseIPv6(std::string_view text);

std::string FormatIPv4(std::uint32_t address);
std::string FormatIPv6(const IPv6Groups& groups);
/// The zone is cut to 15 characters.
std::string FormatIPv6WithZone(const IPv6Address& address);

/// All of the text as a number of that base, if it is no larger than `limit`.
std::optional<std::uint32_t> ParseDigits(std::string_view text, unsigned base, std::uint32_t limit);
