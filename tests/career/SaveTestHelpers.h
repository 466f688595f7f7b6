#pragma once
// Helpers the saved-game tests share: writing a walk's bytes, reading them
// back as a block or as a bare body, and peeking and poking the
// little-endian values at a byte offset.
#include "career/SaveCodec.h"
#include "world/Record.h"
#include "world/SeriesState.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

// The bytes `walk` writes for `table`.
template <class Walk, class Table>
std::vector<uint8_t> EncodeWith(Walk walk, Table& table)
{
    std::vector<uint8_t> bytes;
    save::Encoder enc(bytes);
    walk(enc, table);
    return bytes;
}

// "" when the reader went well and used every byte; else its message, or
// how many bytes it left over. `left`, when given, gets the bytes not read.
inline std::string ReaderVerdict(const save::Decoder& dec, size_t* left)
{
    if (left)
        *left = dec.Remaining();
    if (!dec.Ok())
        return dec.Error().empty() ? "failed without a message" : dec.Error();
    if (dec.Remaining() != 0)
        return std::to_string(dec.Remaining()) + " bytes left over";
    return "";
}

// Reads `bytes` as block `number` through `walk` into `table`.
template <class Walk, class Table>
std::string ReadBlock(int number, const char* name, Walk walk, std::span<const uint8_t> bytes, Table& table,
                      size_t* left = nullptr)
{
    save::Decoder dec(bytes);
    dec.Block(number, name, [&] { walk(dec, table); });
    return ReaderVerdict(dec, left);
}

// Reads bytes outside any block (an extension section's body, say) through
// `walk` into `table`.
template <class Walk, class Table>
std::string ReadBody(Walk walk, std::span<const uint8_t> bytes, Table& table)
{
    save::Decoder dec(bytes);
    walk(dec, table);
    return ReaderVerdict(dec, nullptr);
}

inline int32_t I32At(const std::vector<uint8_t>& bytes, size_t offset)
{
    return static_cast<int32_t>(rec::LoadU32(bytes.data() + offset));
}

inline float F32At(const std::vector<uint8_t>& bytes, size_t offset)
{
    float value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

inline void PutI32(std::vector<uint8_t>& bytes, size_t offset, int32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// The numbers a news event and a news item share, from the second value on
// to the third subject, each one further on from `seed`; the out flag set.
// What else a test wants (the first value or id, the date, the bindings,
// the texts) it sets itself.
template <class News>
void FillNewsNumbers(News& n, int seed)
{
    n.mi_value2 = seed + 2;
    n.mi_number1 = seed + 3;
    n.mb_out = 1;
    n.mi_number2 = seed + 4;
    n.mi_subject1 = seed + 5;
    n.mi_subject2 = seed + 6;
    n.mi_team1 = seed + 7;
    n.mi_team2 = seed + 8;
    n.mi_matchId = seed + 9;
    n.mi_recordsLink = seed + 10;
    n.mi_value11 = seed + 11;
    n.mi_recordPosition = seed + 12;
    n.mi_recordClass = seed + 13;
    n.mi_subject3 = seed + 14;
}

// No series under way: the schedule, texts and tallies empty, no match or
// countries chosen.
inline void ResetSeriesState()
{
    g_seriesSchedule.clear();
    std::memset(g_seriesTitle, 0, sizeof g_seriesTitle);
    std::memset(g_seriesStatusText, 0, sizeof g_seriesStatusText);
    g_seriesHomeWins = g_seriesAwayWins = g_seriesDraws = g_seriesTies = 0;
    g_seriesMatchCount = 0;
    g_seriesMatchIndex = -1;
    g_seriesHomeTeam = g_seriesAwayTeam = -1;
}

// The whole of a file's bytes; none when it cannot be read.
inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
