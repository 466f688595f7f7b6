#pragma once
// A whole database set packed into one byte string, the fuzzer's input: a
// sequence of entries, each one byte naming the file (its number modulo the
// number of files below), a little-endian 32-bit length and that many bytes
// of the file (cut short at the end of the input). A later entry for the
// same file replaces an earlier one; a file with no entry is missing.
#include "world/DbFiles.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fuzzset {

// The table files in start-up order, then the four record files.
inline constexpr std::array<const char*, 25> FILES = {
    dbfile::PLAYERS,           dbfile::TEAMS,         dbfile::COUNTRIES,    dbfile::STAFF,
    dbfile::GROUNDS,           dbfile::CLIMATES,      dbfile::SEASONS,      dbfile::COMPETITIONS,
    dbfile::GROUP_TOURNAMENTS, dbfile::GROUP_TOURNAMENT_VALUES,             dbfile::ROUNDS,
    dbfile::CONDITIONS,        dbfile::HISTORY,       dbfile::EVENTS,       dbfile::INJURIES,
    dbfile::TOURS,             dbfile::TEST_RANKINGS, dbfile::ODI_RANKINGS, dbfile::FIELDING_POSITIONS,
    dbfile::FIELD_SETTINGS,    dbfile::BOWLING_PLANS, "fcrecs.csv",   "testrecs.csv",
    "larecs.csv",              "odirecs.csv",
};

using Set = std::array<std::optional<std::vector<uint8_t>>, FILES.size()>;

inline Set Unpack(std::span<const uint8_t> in)
{
    Set set;
    size_t pos = 0;
    while (pos + 5 <= in.size()) {
        const size_t file = in[pos] % FILES.size();
        const uint32_t length = static_cast<uint32_t>(in[pos + 1]) | (static_cast<uint32_t>(in[pos + 2]) << 8) |
                                (static_cast<uint32_t>(in[pos + 3]) << 16) | (static_cast<uint32_t>(in[pos + 4]) << 24);
        pos += 5;
        const size_t n = std::min<size_t>(length, in.size() - pos);
        set[file].emplace(in.begin() + static_cast<std::ptrdiff_t>(pos),
                          in.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    }
    return set;
}

inline void AppendEntry(std::vector<uint8_t>& out, size_t file, std::span<const uint8_t> bytes)
{
    out.push_back(static_cast<uint8_t>(file));
    const uint32_t length = static_cast<uint32_t>(bytes.size());
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(length >> shift));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

} // namespace fuzzset
