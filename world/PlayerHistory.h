#pragma once
// Player histories: one line per player, season and format, kept outside
// memory in two files of the saves folder.
//
//   playerhistories_data.hist   int32 count N, then N lines of 136 bytes
//                               (a CPlayerStats image), sorted by player id
//   playerhistories_index.hist  one 8-byte record per player id from 0 up to
//                               the highest id with lines: the id and the
//                               number of his first line in the data file,
//                               or -1 when he has none; the record for id p
//                               is at byte 8 x p. A file holding the single
//                               int -1 means there are no lines at all.
//
// Both files are untrusted when read back: anything but a regular file reads
// as missing, a count of 0 or below reads as no lines, every count and line
// number is checked against the file's size, and a short data file is
// rejected rather than read in part. Both files are written to a temporary
// name and renamed into place.
#include "world/Player.h"

#include <cstdint>
#include <string>
#include <vector>

// One history line: a season statistics block copied whole. The first int
// is the player's domestic team of that season, the second the player id,
// the int at offset 128 the season id and the one after it the class code
// (1 Test, 2 one-day international, 3 first-class, 4 List A).
struct CPlayerHistoryEntry : CPlayerStats {
    int32_t GetPlayerId() const { return mi_furtherId; }

    // Zeroes the counters from the matches to the batting average.
    void Clear() { ClearCounts(); }
};

constexpr const char* PLAYER_HISTORY_DATA_FILE = "playerhistories_data.hist";
constexpr const char* PLAYER_HISTORY_INDEX_FILE = "playerhistories_index.hist";
constexpr size_t PLAYER_HISTORY_LINE_SIZE = 136;

// The two files' bytes for a list of lines sorted by player id (the data
// file first). An empty list gives the count 0 and the index holding -1.
std::vector<uint8_t> BuildPlayerHistoryData(const std::vector<CPlayerHistoryEntry>& lines);
std::vector<uint8_t> BuildPlayerHistoryIndex(const std::vector<CPlayerHistoryEntry>& lines);

// Writes both files in `savesFolder` from `lines`. Lines are put in player-id
// order first (one player's lines keep their order); lines whose player id is
// not an index of g_Players are left out, since no player could read them
// and an id from a damaged save must not size the index file. False when
// either file could not be written.
bool WritePlayerHistoryFiles(const std::string& savesFolder, std::vector<CPlayerHistoryEntry> lines);

// Every line of the data file, in file order. A missing or empty file, or a
// count of 0 or below, gives no lines and true; a file too short for its
// count (or for its count field) gives false and leaves `out` empty.
bool ReadPlayerHistoryData(const std::string& savesFolder, std::vector<CPlayerHistoryEntry>& out);

// One player's lines in data-file order; empty when the files are missing,
// hold no lines, or hold none for him.
std::vector<CPlayerHistoryEntry> ReadPlayerHistory(const std::string& savesFolder, int32_t playerId);

// The season-end update: keeps the lines of every player not retiring at
// this season end, appends each of his four season blocks (first-class,
// List A, Test, ODI) that has a match, copied whole except that its second
// field is set to his index, and rewrites both files. False, with
// the files left as they were, when the data file is damaged or a file
// cannot be written.
bool UpdatePlayerHistories(const std::string& savesFolder);

// Removes both files (a missing file is no failure).
void DeletePlayerHistoryFiles(const std::string& savesFolder);
