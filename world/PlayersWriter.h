#pragma once
// Writes g_Players back into the database set's players file, in exactly
// the layout the players reader reads, so that later games start from the
// edited names.
#include <cstdint>
#include <span>
#include <string>

// Writes every player of g_Players to "db/<set>/db240782.dbj". Each record's
// database surname becomes its current surname, so the file holds the
// current surname in both fields. The new file is written beside the old
// one and renamed over it, so a failed save leaves the old file exactly as
// it was; then the records keep their old database surnames too. False on
// failure, with a line for the user in `error` when it is given.
bool SavePlayersDatabase(std::string* error = nullptr);

// Writes the names of the given players (index into g_Players) into the
// players file as it stands on disk: each one's first name, initials and
// surname, the surname also as his database surname. Every other byte of
// the file stays as it was, so the world a new game reads is the one the
// file held, whatever the running game has made of its players since. The
// file is read whole first; one that cannot be read as a players file, or
// that does not hold one of the players, is left alone and the save fails.
// The new file is written beside the old one and renamed over it. On
// success the players' database surnames follow their surnames. False on
// failure, with a line for the user in `error` when it is given.
bool SavePlayerNames(std::span<const int32_t> players, std::string* error = nullptr);
