#pragma once
// Writes edited names back into the database set's players file, in exactly
// the layout the players reader reads, so that later games start from them.
#include <cstdint>
#include <span>
#include <string>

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
