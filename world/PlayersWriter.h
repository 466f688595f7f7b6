#pragma once
// Writes g_Players back into the database set's players file, in exactly
// the layout the players reader reads, so that later games start from the
// edited names.
#include <string>

// Writes every player of g_Players to "db/<set>/db240782.dbj". Each record's
// database surname becomes its current surname, so the file holds the
// current surname in both fields. The new file is written beside the old
// one and renamed over it, so a failed save leaves the old file exactly as
// it was; then the records keep their old database surnames too. False on
// failure, with a line for the user in `error` when it is given.
bool SavePlayersDatabase(std::string* error = nullptr);
