#pragma once
// The saved game's field rules as data: one tree of rule nodes by field
// place, and what a rule needs to know of the career it checks (which ids
// its tables hold). The table itself is SaveRuleTable.cpp; the walk that
// applies it is SaveRules.cpp.
#include "career/SaveFile.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace save {

// The tables an id may name.
enum class IdTable {
    NATION,
    CLUB,
    SIDE,             // a club or a nation
    GROUND,
    COMPETITION,      // any id of the competition space that the file holds
    STAFF,
    CLIMATE,
    INJURY_TYPE,
    FIXTURE,          // a fixture number
    MATCH,            // a match id given out so far (the counter's)
    SEASON,
    TOUR,
    SERIES,           // a bilateral series or triangular tournament id
    GROUP_TOURNAMENT,
    FIELD_SETTING,    // a row of the field settings
    FIELDING_POSITION, // an index of the fielding positions
};

// What the rules ask of the career: its ids, sorted.
class RuleContext {
public:
    explicit RuleContext(const CareerState& s);

    const CareerState& state;
    int64_t players = 0;

    bool Holds(IdTable table, int64_t id) const;
    const char* Name(IdTable table) const;

private:
    std::vector<int32_t> m_ids[16];
};

enum class RuleKind {
    NONE,    // no rule yet (a field without one is listed by the coverage check)
    ANY,     // any value: nothing reads it, or every reader bounds it
    RANGE,   // low..high
    CODES,   // one of a set
    PLAYER,  // a player index, or one of the extra values
    ID,      // an id of a table, or one of the extra values
    REAL,    // a finite number in realLow..realHigh
    CUSTOM,  // a check of its own
};

struct FieldRule {
    RuleKind kind = RuleKind::NONE;
    const char* what = "value";
    int64_t low = 0;
    int64_t high = 0;
    std::vector<int64_t> codes;   // CODES; the extra values of PLAYER and ID
    IdTable table = IdTable::NATION;
    double realLow = 0;
    double realHigh = 0;
    // CUSTOM: true when the value fits; else false with the reason.
    std::function<bool(const RuleContext&, int64_t, std::string&)> custom;
};

// Whether a whole number fits its rule; when not, the reason in the form of
// the loader's messages ("month 15 outside 1..12").
bool ValueFits(const RuleContext& context, const FieldRule& rule, int64_t value, std::string& reason);

struct RuleNode {
    FieldRule rule;    // for a field
    FieldRule count;   // for a list: its count
    // For a record or list element: a check of the whole record (its type
    // must be checkType), false with the field and the reason. With
    // coversFields its fields need no rules of their own.
    const std::type_info* checkType = nullptr;
    std::function<bool(const RuleContext&, const void*, std::string& field, std::string& reason)> check;
    bool coversFields = false;
    std::map<std::string, RuleNode, std::less<>> children;
};

// The rules of every field a saved game holds, built once.
const RuleNode& RuleTree();

} // namespace save
