#pragma once
// What the matchtool commands share: argument parsing and setting a match
// up between two sides of the loaded world the way the day's fixtures are.
#include "ToolArgs.h"
#include "engine/Match.h"

#include <string>
#include <vector>

bool IsClub(int sideId);
bool SideExists(int sideId);
// The domestic competition whose teams include the club; 0 when none does.
int DomesticCompetitionOf(int clubId);
// The side kinds a fixture of the competition has.
int SideKindsFor(int competitionId);
// The home club's ground, or the first ground of the home nation; 0 when
// there is none.
int HomeGroundOf(int homeId);
// "First Surname" of a player index; "?" outside the players table.
std::string PlayerName(int index);
// Whether the player index plays for the match side.
bool SideHasPlayer(const CMatchSide& side, int player);
// Init, LoadSide for both sides, Start (with the computer's toss and the
// first innings' set-up) and, with a human side, DoToss. Needs g_pCalendar.
void SetUpMatchBetween(CMatch& match, int competition, int ground, int home, int away);

// The balls and bench commands (BallRun.cpp); args follow the command word.
int RunBalls(const std::vector<std::string>& args);
int RunBench(const std::vector<std::string>& args);
// The play and batch commands (PlayMatch.cpp): whole matches.
int RunPlay(const std::vector<std::string>& args);
int RunBatch(const std::vector<std::string>& args);
// The tosses command (TossShare.cpp): the computer's bat-first share over the
// tours' Tests and one-day internationals.
int RunTosses(const std::vector<std::string>& args);
