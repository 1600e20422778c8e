// Stored elements of the lists, and values of every kind.
#pragma once

#include "tests/support/Stored.h"

namespace rig {

// Levels are separated by a slash in these paths because stored names contain dots:
// "antimalware.ObjectScannerImpl" is a single key.
inline const std::string Scanner = "antimalware.ObjectScannerImpl/settings";
inline const std::string Rules = Scanner + "/exclusionSettings/fileRules";
inline const std::string Trusted = "traffic_processing.traffic_monitor.TrustedUrls/settings";
inline const std::string Urls = Trusted + "/userTrustedUrls";
inline const std::string Ssl = "traffic_processing.traffic_monitor.TcpInterceptor/settings/sslControlSettings";
inline const std::string Addresses = "ids/settings/ExcludeIPs";
inline const std::string Sources = "Updater/settings/updateSources";
inline const std::string Proxy = "Product/settings/ProxySettings";
inline const std::string Notifications = "Product/settings/NSettings";

// Spells out the type of a value whose kind JSON cannot express. A bare 5 would be read as an int,
// while Typed(4, 5) keeps its type through a comparison.
inline Json Typed(int type, const Json& value)
{
    return {{"$type", type}, {"$value", value}};
}

// The samples sit at the edges of what a conversion can keep: the lowest 64-bit integer, the
// smallest subnormal double, a sum that is not exactly 0.3, empty bytes and an empty container.
// The array also holds a container shaped like a policy entry, which must remain plain data.
inline Json EveryKind()
{
    return {
        {"text", "Grüße $ok$"},
        {"flag", true},
        {"int", -7},
        {"long", Typed(4, INT64_MIN)},
        {"time", Typed(5, 1700000000)},
        {"date", Typed(6, "2026-12-26 é")},
        {"binary", Typed(7, "000AFF")},
        {"no bytes", Typed(7, "")},
        {"float", Typed(8, 0.1)},
        {"double", Typed(9, 0.1 + 0.2)},
        {"tiny", Typed(9, 5e-324)},
        {"empty", Json::object()},
        {"array", {1, Json::array({Typed(8, 1.5)}), {{"QZPRSS_Mnd", true}, {"QZPRSS_Val", 1}}}},
    };
}

inline Json Rule(const std::string& mask, const std::string& description = "")
{
    return {{"description", description},
            {"enabled", true},
            {"triggers", 5},
            {"object", {{"mask", mask}, {"recurse", true}}}};
}

inline Json Url(const std::string& value, bool enabled = true)
{
    return {{"value", value}, {"enabled", enabled}};
}

// The V6 part is present but zero, so that the element has its full set of fields even for a
// version 4 address.
inline Json Address(int v4, int mask = 0)
{
    const Json v6 = {{"Hi", Typed(4, 0)}, {"Lo", Typed(4, 0)}, {"Zone", 0}, {"ZoneStr", ""}};
    return {{"Version", 4}, {"V4", v4}, {"Mask", mask}, {"V6", v6}};
}

inline Json Folder(const std::string& path, int type = 2)
{
    return {{"Enabled", true}, {"Recursive", true}, {"System", false}, {"ObjectType", type}, {"ScanObjects", path}};
}

} // namespace rig
