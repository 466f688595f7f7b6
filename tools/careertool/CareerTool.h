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
int RunClubs(const std::vector<std::string>& args);
int RunMarket(const std::vector<std::string>& args);
int RunNewsBench(const std::vector<std::string>& args);
int RunCompetition(const std::vector<std::string>& args);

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
