// An address or network that the attack blocker never bans.
#pragma once

#include "settings/Params.h"

#include <vector>

struct IDSExclusion {
    /// Entries are the same when their texts are.
    bool operator==(const IDSExclusion& other) const { return text == other.text; }

    static IDSExclusion load(const ParamsPtr& element);
    void save(const ParamsPtr& element) const;

    /// Takes an address with an optional "/mask". A text that is rejected changes nothing; one that is accepted leaves
    /// the fields of the other address family as they were.
    bool parseAddressMask(const std::wstring& typed);

    /// Never stored: as it was typed, or as the stored numbers are written.
    std::string text;
    std::int64_t Hi = 0;
    std::int64_t Lo = 0;
    int Zone = 0;
    std::wstring ZoneStr;
    int V4 = 0;
    int Version = 0;
    /// The length of the prefix; 0 for none.
    int Mask = 0;

private:
    bool parseAddress(std::string_view address, int mask);
    std::string format() const;
};

// Through the multibyte encoding of the C runtime's locale. A character without another form is a vesk::BadCast.
std::wstring NarrowToWide(const std::string& text);
std::string WideToNarrow(const std::wstring& text);
