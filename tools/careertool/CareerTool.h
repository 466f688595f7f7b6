#pragma once
// careertool's commands and the small helpers they share.
#include "ToolArgs.h"
#include "world/Date.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>


// Reads "--name value" pairs into ints; false (with a message) for an
// unknown name, a missing or bad value.
struct CIntOption {
    const char* name;
    int* value;
    bool required;
};
bool ParseIntOptions(const std::vector<std::string>& args, const std::vector<CIntOption>& options);

// The commands; each gives the tool's exit code.
// A club or nation by name and id ("none (id)" for an id of neither).
std::string SideText(int32_t id);

int RunClubs(const std::vector<std::string>& args);
int RunMarket(const std::vector<std::string>& args);
int RunNewsBench(const std::vector<std::string>& args);
int RunCompetition(const std::vector<std::string>& args);
// new and run: a new career as the new-career screen starts it, and a run
// of its days (CareerRun.cpp). savesFolder is the --saves folder ("" for a
// fresh temporary one).
int RunNewCareer(const std::vector<std::string>& args, const std::string& savesFolder);
int RunCareer(const std::vector<std::string>& args, const std::string& savesFolder);

// The checks on the world after each day of a career run (CareerChecks.cpp):
// no player in two squads of one season; squads of 11 to 40 players, each
// naming the club in one of his two season fields; overseas players within
// the country's limit plus the substitutes it allows; no fixture of a
// finished day still scheduled or waiting for a user side; match ids
// unique, above 0 and rising; no club in two live matches. Adds a line per
// fault; gives their number.
class CCareerChecker {
public:
    int32_t Check(std::vector<std::string>& problems);

private:
    int32_t mi_highestMatchId = 0;
    std::set<int32_t> mv_knownMatchIds;
};

// The dumps of a career run (CareerDumps.cpp): every competition's table,
// every fixture with its status and result, the movement log, every club's
// squad with its contracts.
void DumpTables();
void DumpFixtures();
void DumpTransfers();
void DumpSquads();

// Prints every user coach's inbox: per item the date, coach, id, type and
// flags, the headline and the body with its tags expanded.
void DumpNews();

// The checks on the news after a day: no pending event dated before
// tomorrow, item ids unique and given out in rising order, no tag left in a
// headline or an expanded body, no inbox over its limit unless every item
// in it awaits a reply. Adds a line per fault; gives their number.
class CNewsChecker {
public:
    int32_t Check(const CDate& tomorrow, std::vector<std::string>& problems);

private:
    int32_t mi_lastCounter = 0;
    std::set<int32_t> mv_seen;
};
