#pragma once
// The ranges and references of every field a saved game holds.
//
// Each field the reader fills has a rule, found by its place among the
// records ("teams.squad", "liveMatches.innings.slot.batting.runs"): a range,
// a set of codes, an id that must name a record of the file, a player index,
// a date, a finite number within bounds, or (for a value nothing reads, or
// one every reader bounds) no limit, with the reason. The rules are the
// ranges the game itself writes in a long career, with room to spare: a
// real save must never be refused, and a damaged one must never hand the
// game a value that overflows its sums or leaves a table.
#include "career/SaveFile.h"

#include <map>
#include <string>
#include <vector>

namespace save {

// One step of a field's path in a message: a record or list by name, an
// element by its index (name null for an element alone, index -1 for none).
struct PathStep {
    const char* name;
    int64_t index;
};

// "teams[3].squad[12]": the steps, then the field (if any) and its index.
std::string PathText(const std::vector<PathStep>& steps, const char* field, int64_t index);

// How a message names where a field sits: "block 9 teams", or
// "extension section COMP" for a section of the extension (number 0).
std::string BlockText(int number, const char* name);

// Which blocks the field rules walk: every one (a load), or only the two
// match blocks and their sections (for a test that checks the world after
// every ball of a match, whose other blocks do not change between balls).
enum class FieldRuleScope { EVERY_BLOCK, MATCH_BLOCKS };

// Walks the whole career (blocks and extension, in file order) and checks
// every field against its rule. False with `error` naming the block, the
// field's path and the reason for the first field that fails.
bool CheckFieldRules(const CareerState& state, std::string& error,
                     FieldRuleScope scope = FieldRuleScope::EVERY_BLOCK);

// Every field that fails its rule, in file order, each as CheckFieldRules
// would report it.
std::vector<std::string> ListFieldFaults(const CareerState& state);

// The least and most value a career holds under each rule with bounds
// (a number's rounded to the whole number),
// by the rule's place ("fixtures.stage"; a list's count as
// "teams.squad#count"), beside the rule's own bounds: how much room the
// rules leave over what the game writes.
struct RuleFigure {
    int64_t low = 0;
    int64_t high = 0;
    int64_t least = 0;
    int64_t most = 0;
    int64_t values = 0;
};
using RuleFigures = std::map<std::string, RuleFigure>;

// Folds every bounded value of the career into `figures` (values met
// before are kept: call it for several careers to gather their spread).
// False with `error` as CheckFieldRules gives it when a field fails its
// rule; the figures gather all the same.
bool GatherRuleFigures(const CareerState& state, RuleFigures& figures, std::string& error);

// The places of the fields that have no rule (the paths without indices),
// once each; empty when every field of the career has one.
std::vector<std::string> FieldsWithoutRules(const CareerState& state);

// Where one field sits in the file the career would be saved as: its byte
// offset from the start of the file and its width. `path` is the path the
// reader's messages give, after the block or section: "teams[3].squad[12]",
// "liveMatches[0].clock.day". False when no such field is held.
struct FieldPlace {
    size_t offset = 0;
    size_t width = 0;
    bool real = false;   // a float or double
};
bool FindFieldPlace(const CareerState& state, const std::string& path, FieldPlace& place);

// Every field's place and current value, in file order (for tools that spoil
// fields one by one); `filter` selects by path without indices.
struct FieldSite {
    std::string where;       // "block 9 teams" or "extension section COMP", as messages begin
    std::string path;        // with indices: "teams[3].squad[12]"
    std::string rulePath;    // without: "teams.squad"
    size_t offset = 0;
    size_t width = 0;
    bool real = false;
    bool count = false;      // a list's count
};
std::vector<FieldSite> ListFieldSites(const CareerState& state, bool (*filter)(const std::string& rulePath));

// The fields the damage tools (careertool --damage, save_fuzz's seeds and
// the tests' table of damaged saves) set to INT_MIN, -1 and INT_MAX, by
// their paths without indices: those the game sums or steps through (points,
// runs, balls, days, clocks), dates, codes and ids, and values only the
// screens read. The first place of each in a file is spoiled.
const std::vector<std::string>& ExtremeValueFields();

} // namespace save
