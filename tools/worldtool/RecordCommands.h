#pragma once
// worldtool's record-book and player-history commands.
#include <string>
#include <vector>

// records <book 1..4> [table]: prints a record book (all its tables, or the
// one with that records-screen code), skipping empty rows.
int RunRecords(const std::vector<std::string>& args, double loadMs);

// history <playerIndex> [--folder DIR]: prints a player's history lines
// from the player-history files in DIR (default: the game folder).
int RunHistory(const std::vector<std::string>& args, double loadMs);
