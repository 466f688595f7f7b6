// The table of the saved game's field rules.
#include "career/SaveRuleTable.h"

#include "career/News.h"
#include "career/SeasonChange.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/News.h"
#include "world/Player.h"
#include "world/SeriesState.h"

#include <algorithm>

namespace save {

// ------------------------------------------------------------ the context

namespace {

// Decides whether the numbers in a career's records are acceptable, and says why when one is not.
// RuleContext gathers the ids a CareerState holds into sorted lists; ValueFits tests one integer
// against one FieldRule and asks the context when the rule speaks of players or ids. The rules
// hang on a tree of RuleNodes, reached by field names joined with dots, which BuildTree fills
// through RuleBuilder and its Scopes and RuleTree hands out. The tree holds no career data, so one
// tree serves different careers, while a context describes the records as they stood when it was
// built.
template <class T, class F>
void Collect(std::vector<int32_t>& out, const std::vector<T>& records, F id)
{
    out.reserve(records.size());
    for (const T& r : records)
        out.push_back(id(r));
}

} // namespace

// Takes a snapshot: ids added to the records after construction are not found by Holds. The order
// of the steps matters, because SIDE is assembled from NATION and CLUB, and COMPETITION from
// GROUP_TOURNAMENT and SERIES, so the source lists have to be complete before they are copied. No
// list is filled for MATCH, which Holds answers from a counter.
RuleContext::RuleContext(const CareerState& s) : state(s), players(static_cast<int64_t>(s.players.size()))
{
    auto& ids = m_ids;
    Collect(ids[static_cast<int>(IdTable::NATION)], s.countries, [](const CCountry& c) { return c.mi_id; });
    Collect(ids[static_cast<int>(IdTable::CLUB)], s.teams, [](const CTeam& t) { return t.mi_id; });
    // A side is a nation or a club, so this list is the nations followed by the clubs. The rules
    // keep the two apart by number: a nation's id is at most FIRST_TEAM_ID - 1 and a club's is at
    // least FIRST_TEAM_ID, so an id in the joint list still tells which of the two it names.
    ids[static_cast<int>(IdTable::SIDE)] = ids[static_cast<int>(IdTable::NATION)];
    ids[static_cast<int>(IdTable::SIDE)].insert(ids[static_cast<int>(IdTable::SIDE)].end(),
                                                 ids[static_cast<int>(IdTable::CLUB)].begin(),
                                                 ids[static_cast<int>(IdTable::CLUB)].end());
    Collect(ids[static_cast<int>(IdTable::GROUND)], s.grounds, [](const CGround& g) { return g.mi_id; });
    Collect(ids[static_cast<int>(IdTable::STAFF)], s.staff, [](const CStaff& c) { return c.mi_id; });
    // A user's coach is kept outside the staff list but is named by the same kind of id. Without
    // these entries a club coached by a user would fail the STAFF rule on its coachId.
    for (const CUserCoach& c : s.userCoaches)
        ids[static_cast<int>(IdTable::STAFF)].push_back(c.m_coach.mi_id);
    Collect(ids[static_cast<int>(IdTable::CLIMATE)], s.climates, [](const CClimate& c) { return c.mi_id; });
    Collect(ids[static_cast<int>(IdTable::INJURY_TYPE)], s.injuryTypes, [](const CInjuryType& t) { return t.mi_id; });
    Collect(ids[static_cast<int>(IdTable::FIXTURE)], s.fixtures, [](const CFixture& f) { return f.mi_fixtureNumber; });
    Collect(ids[static_cast<int>(IdTable::SEASON)], s.seasons, [](const CSeason& x) { return x.mi_id; });
    Collect(ids[static_cast<int>(IdTable::TOUR)], s.tours, [](const CTour& t) { return t.mi_id; });
    Collect(ids[static_cast<int>(IdTable::SERIES)], s.internationalSeries,
            [](const CInternationalSeries& x) { return x.mi_id; });
    // Triangular tournaments share the SERIES list with the two-sided series, so a field that
    // names either kind, such as a tour's seriesId, needs one lookup.
    for (const CTriangularTournament& t : s.triangularTournaments)
        ids[static_cast<int>(IdTable::SERIES)].push_back(t.mi_id);
    Collect(ids[static_cast<int>(IdTable::GROUP_TOURNAMENT)], s.groupTournaments,
            [](const CGroupTournament& g) { return g.mi_id; });
    auto& competitions = ids[static_cast<int>(IdTable::COMPETITION)];
    Collect(competitions, s.competitions, [](const CCompetition& c) { return c.mi_id; });
    // These ids are accepted as competitions whether or not the competitions table has an entry
    // for them. If one is in the table too it stands in the list twice, which does no harm to a
    // binary search.
    for (int32_t fixed : {COMPID_TEST_RANKING, COMPID_ODI_RANKING, COMPID_TOUR_3DAY, COMPID_TOUR_ONEDAY,
                          COMPID_TOUR_4DAY, COMPID_INT_T20})
        competitions.push_back(fixed);
    // The series mode's matches name its own competition ids, held by no
    // table of the world.
    if (s.seriesFile)
        for (int32_t own : {COMPID_SERIES_TEST, COMPID_SERIES_ODI, COMPID_SERIES_T20})
            competitions.push_back(own);
    // Fixtures and matches name a tournament or a series in the same competitionId field as a
    // league, so those ids count as competitions too. The two source lists must already be full
    // here, triangular tournaments included.
    for (IdTable t : {IdTable::GROUP_TOURNAMENT, IdTable::SERIES}) {
        const auto& more = ids[static_cast<int>(t)];
        competitions.insert(competitions.end(), more.begin(), more.end());
    }
    // Field settings and fielding positions are referred to by their place in the list, not by an
    // id of their own. With 40 settings the accepted ids are 0 to 39; an empty list accepts none.
    for (size_t i = 0; i < s.fieldSettings.size(); ++i)
        ids[static_cast<int>(IdTable::FIELD_SETTING)].push_back(static_cast<int32_t>(i));
    for (size_t i = 0; i < s.fieldingPositions.size(); ++i)
        ids[static_cast<int>(IdTable::FIELDING_POSITION)].push_back(static_cast<int32_t>(i));
    // Sorting comes last because Holds uses a binary search, and the lists above are joined by
    // appending. An id pushed after this loop could be missed, or could hide others.
    for (auto& list : m_ids)
        std::sort(list.begin(), list.end());
}

// Tells whether an id names an existing record of the given table. Special values such as 0 or -1
// for none are not known here; a rule lists them as extra codes, which ValueFits tries first.
bool RuleContext::Holds(IdTable table, int64_t id) const
{
    // Match ids are judged by the counter that hands them out: with nextMatchId at 5, ids 1 to 4
    // pass and 5 fails. The lower limit of 1 on the counter changes no answer, since an id has to
    // be above 0 anyway: a counter of 0 or less accepts nothing.
    if (table == IdTable::MATCH)
        return id > 0 && id < std::max<int64_t>(state.counters.nextMatchId, 1);
    const auto& list = m_ids[static_cast<int>(table)];
    // The range test must come before the cast. Without it 4294967297 would be cut to 1 and pass
    // as the record with id 1.
    return id >= INT32_MIN && id <= INT32_MAX && std::binary_search(list.begin(), list.end(), static_cast<int32_t>(id));
}

// Supplies the noun for the message of a failed id rule, as in "no ground with id 7". These words
// are for people and take no part in the lookup.
const char* RuleContext::Name(IdTable table) const
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a table is added. A value outside the enumeration falls through to the general
    // word below.
    switch (table) {
    case IdTable::NATION: return "nation";
    case IdTable::CLUB: return "club";
    case IdTable::SIDE: return "side";
    case IdTable::GROUND: return "ground";
    case IdTable::COMPETITION: return "competition";
    case IdTable::STAFF: return "coach";
    case IdTable::CLIMATE: return "climate";
    case IdTable::INJURY_TYPE: return "injury type";
    case IdTable::FIXTURE: return "fixture";
    case IdTable::MATCH: return "match";
    case IdTable::SEASON: return "season";
    case IdTable::TOUR: return "tour";
    case IdTable::SERIES: return "series";
    case IdTable::GROUP_TOURNAMENT: return "group tournament";
    case IdTable::FIELD_SETTING: return "field setting";
    case IdTable::FIELDING_POSITION: return "fielding position";
    }
    return "record";
}

// Returns true when the value is acceptable and leaves reason alone in that case; the built-in
// kinds write it just before they return false. The kind decides which members of the rule count:
// low and high for a range, codes for a list, table for an id, custom for a check of its own.
// Nothing here knows the field's name, so the reason speaks of the value and the rule's label.
bool ValueFits(const RuleContext& context, const FieldRule& r, int64_t value, std::string& reason)
{
    // The codes serve two purposes. For CODES they are the complete list of accepted values, while
    // for PLAYER and ID they are exceptions added to the normal test, such as -1 for no player.
    // RANGE does not look at them.
    const auto extra = [&r, value] { return std::find(r.codes.begin(), r.codes.end(), value) != r.codes.end(); };
    switch (r.kind) {
    case RuleKind::NONE:
    case RuleKind::ANY:
        return true;
    case RuleKind::RANGE:
        // Both ends are included. A flag is the range 0..1, so 2 is turned down with the text
        // "flag 2 outside 0..1".
        if (value >= r.low && value <= r.high)
            return true;
        reason = std::string(r.what) + " " + std::to_string(value) + " outside " + std::to_string(r.low) + ".." +
                 std::to_string(r.high);
        return false;
    case RuleKind::CODES:
        if (extra())
            return true;
        reason = std::string(r.what) + " " + std::to_string(value) + " is not one the game knows";
        return false;
    case RuleKind::PLAYER:
        // Players are named by their index in the players list. With 500 players 0 to 499 pass and
        // 500 fails; -1 passes where the rule lists it among its codes.
        if ((value >= 0 && value < context.players) || extra())
            return true;
        reason = "player index " + std::to_string(value) + " outside the " + std::to_string(context.players) +
                 " players";
        return false;
    case RuleKind::ID:
        // The exceptions are tried before the table, so a 0 that stands for none passes even
        // though no record has that id.
        if (extra() || context.Holds(r.table, value))
            return true;
        reason = std::string("no ") + context.Name(r.table) + " with id " + std::to_string(value);
        return false;
    // The argument is an integer, so the limits of a real rule, realLow and realHigh, are not
    // applied here. A caller with a floating-point field gets no verdict on it from this function.
    case RuleKind::REAL:
        return true;
    case RuleKind::CUSTOM:
        // A custom rule with no function accepts the value. A function that turns a value down has
        // to fill in the reason itself, since nothing is added afterwards.
        return !r.custom || r.custom(context, value, reason);
    }
    // Reached when the kind is none of the enumerators above, and then the value passes. A new
    // kind therefore checks nothing until it has a case of its own.
    return true;
}

// ------------------------------------------------------------ the table

namespace {

// Bounds the game never comes near in a career of sixty seasons, chosen so
// that no sum or product the game makes of such values leaves the int range.
constexpr int64_t CAREER_TALLY = STATS_TALLY_LIMIT; // runs, balls, matches of a career or season
constexpr int64_t MATCH_TALLY = 1'000'000;    // runs, balls, seconds of one match or innings
// Also the usual limit for the length of modest lists, such as a competition's rounds or a coach's
// jobs, so raising it loosens those counts as well.
constexpr int64_t SMALL_TALLY = 10'000;       // balls of a spell, wickets of a season, ...
// A 32-bit int reaches 2,147,483,647, so a counter at this limit can still be raised more than two
// billion times before it overflows.
constexpr int64_t ID_LIMIT = 100'000'000;     // an id or counter that only grows
constexpr double FIELD_REAL = 1e6;            // a float of the ball or the match: pixels, ticks, degrees
constexpr double MONEY = MONTH_MONEY_LIMIT;   // a month's takings of a kind
// Stays inside a 32-bit int with room to spare: twice this limit is 2,000,000,000, still below
// 2,147,483,647.
constexpr int64_t SALARY_BUDGET = 1'000'000'000; // a club's salary budget
// A club's balance: the game holds it within its limit, so a balance the load
// takes stays one the save takes; and the salary budget set from it (half
// the balance) keeps the room of a whole balance again.
constexpr double BALANCE = CLUB_BALANCE_LIMIT;
constexpr double COACH_RATING_HIGH = COACH_RATING_LIMIT; // a coach's reputation and rating: far above a career of wins
constexpr int64_t SEASON_LOW = 50;            // season ids: 50 is 1850
constexpr int64_t SEASON_HIGH = 1000;
// These two bound the season of the calendar's current date, which is narrower than
// SEASON_LOW..SEASON_HIGH: other dates may lie in seasons before the career began.
constexpr int64_t CAREER_SEASON_LOW = NEW_CALENDAR_SEASON;
constexpr int64_t CAREER_SEASON_HIGH = LAST_NAMED_SEASON; // the change into it ends the career
// The year limits for a date that is really set. Fields that may be left unset take 0 as their
// lower limit instead and rely on a check of the whole date, where there is one.
constexpr int64_t YEAR_LOW = 1850;
constexpr int64_t YEAR_HIGH = 2300;
// Any date DayNumberToDate makes, the days no season reaches included.
constexpr int64_t DAY_NUMBER_HIGH = DAY_NUMBER_TO_DATE_HIGH;

// The common start of the rule makers below. Members that the chosen kind does not use keep their
// defaults, and the helpers for ranges, ids and reals fill in theirs afterwards.
FieldRule Rule(RuleKind kind, const char* what, std::vector<int64_t> codes = {})
{
    FieldRule r;
    r.kind = kind;
    r.what = what;
    r.codes = std::move(codes);
    return r;
}

// Both limits are accepted values. Equal limits demand one exact number, as for the twelve months
// of a climate or the four record books.
FieldRule Range(int64_t low, int64_t high, const char* what = "value")
{
    FieldRule r = Rule(RuleKind::RANGE, what);
    r.low = low;
    r.high = high;
    return r;
}

// Some flags are wide fields in the records, so the rule insists on 0 or 1 instead of taking any
// non-zero value as true.
FieldRule Flag() { return Range(0, 1, "flag"); }

// A fixture's or match's stage: a code of the competition's round (-90 a
// final, -70 and on the numbered Tests), or for a tour match against a club
// the id of the tour's series, which grows with the seasons.
FieldRule StageRule() { return Range(-1000, ID_LIMIT, "stage"); }
// A count that cannot be negative. The caller picks the upper limit to suit the span it covers: a
// career, a match or something smaller.
FieldRule Tally(int64_t high, const char* what = "count") { return Range(0, high, what); }

// The list has to be complete, since a value missing from it is refused. A place where 0 means not
// set yet must name 0 among the codes.
FieldRule Codes(std::vector<int64_t> codes, const char* what) { return Rule(RuleKind::CODES, what, std::move(codes)); }

// Without arguments the field has to name an existing player, so -1 fails. Fields that may be
// empty pass {-1}.
FieldRule Player(std::vector<int64_t> extra = {}) { return Rule(RuleKind::PLAYER, "player index", std::move(extra)); }

// The extra codes state what the field may hold instead of a record's id: {0} or {0, -1} in the
// rules below. Left empty, the field must name a record that exists.
FieldRule Id(IdTable table, std::vector<int64_t> extra = {})
{
    FieldRule r = Rule(RuleKind::ID, "id", std::move(extra));
    r.table = table;
    return r;
}

// Stores its limits in realLow and realHigh, apart from the integer limits of Range, so that
// fractions are not lost.
FieldRule Real(double low, double high, const char* what = "value")
{
    FieldRule r = Rule(RuleKind::REAL, what);
    r.realLow = low;
    r.realHigh = high;
    return r;
}

// One wide symmetrical limit for the working floats of a ball, a player in a match or a pitch. It
// keeps out huge values, not implausible ones.
FieldRule FieldReal() { return Real(-FIELD_REAL, FIELD_REAL); }

// A value nothing reads (a spare, a value kept as the database gave it), or
// one that every reader bounds before it uses it. `why` says which.
FieldRule Any(const char* why) { return Rule(RuleKind::ANY, why); }

// The field has a rule that accepts all values, which records that it was considered and needs no
// limit. If code starts to read such a field, this has to be replaced by a real limit.
FieldRule Unread() { return Any("nothing reads it"); }

// For tests that a range, a list or an id cannot express alone. The function returns true for a
// good value and must set the reason before it returns false, as ValueFits passes both on
// unchanged.
FieldRule Custom(std::function<bool(const RuleContext&, int64_t, std::string&)> check)
{
    FieldRule r = Rule(RuleKind::CUSTOM, "value");
    r.custom = std::move(check);
    return r;
}

// A code of a run (first..last), or 0 where the ball has none yet.
FieldRule CodeRun(int64_t first, int64_t last, const char* what)
{
    // The limits and the label are captured by value because the rule outlives this call. For the
    // label that copies just the pointer, which is enough for the string literals the callers
    // pass. With 9001..9011, 0 and 9001 pass while 9000 and 9012 fail.
    return Custom([first, last, what](const RuleContext&, int64_t v, std::string& reason) {
        if (v == 0 || (v >= first && v <= last))
            return true;
        reason = std::string(what) + " " + std::to_string(v) + " outside " + std::to_string(first) + ".." +
                 std::to_string(last);
        return false;
    });
}

// ---- dates

enum class DateKind {
    TODAY,       // the calendar's date: a day, and its season and day number agree with it
    DAY,         // a day of the calendar (the season and day number in range or 0)
    DAY_OR_NONE, // the same, or never set (all fields 0)
    TIME,        // a time of day; the rest of the record is not read
    PARTS,       // only some fields are set (a year and a season, say): each in its range
};

// Returns true when the date suits the kind. Otherwise field and reason describe the first part
// that failed, because the tests are chained and stop there. The kinds branch off from the loosest
// to the strictest: PARTS and TIME accept zeros, DAY needs a real day, and TODAY must also agree
// with the calendar's own reckoning.
bool DateFits(const CDate& d, DateKind kind, std::string& field, std::string& reason)
{
    // True means the value is bad, so a chain of these calls joined by || stops at the first bad
    // field and keeps its message. Reordering a chain changes which field is reported.
    auto outside = [&](const char* name, int64_t value, int64_t low, int64_t high) {
        if (value >= low && value <= high)
            return false;
        field = name;
        reason = std::string(name) + " " + std::to_string(value) + " outside " + std::to_string(low) + ".." +
                 std::to_string(high);
        return true;
    };
    // The time of day is tested for each kind, before a date with no day is let through. An unset
    // date may therefore carry a time, but not an impossible one such as 25 hours.
    if (outside("hours", d.mi_hours, 0, 23) || outside("minutes", d.mi_minutes, 0, 59) ||
        outside("seconds", d.mi_seconds, 0, 59))
        return false;
    // All five fields have to be 0 for the date to count as never set. One with just its season
    // filled in goes on to the full test and fails there on month 0.
    if (kind == DateKind::DAY_OR_NONE && d.mi_day == 0 && d.mi_month == 0 && d.mi_year == 0 &&
        d.mi_seasonId == 0 && d.mi_dayNumber == 0)
        return true;
    // Each field is tested alone, and 0 stands for one that is not set. Nothing compares the
    // parts, so a year with no day or month passes.
    if (kind == DateKind::PARTS) {
        return !(outside("day", d.mi_day, 0, 31) || outside("month", d.mi_month, 0, 12) ||
                 outside("year", d.mi_year, 0, YEAR_HIGH) || outside("seasonId", d.mi_seasonId, 0, SEASON_HIGH) ||
                 outside("dayNumber", d.mi_dayNumber, -1, DAY_NUMBER_HIGH));
    }
    // Differs from PARTS in the day number, which may not be -1 here.
    if (kind == DateKind::TIME) {
        // Only the time of day is read; the rest stays within a date's ranges.
        return !(outside("day", d.mi_day, 0, 31) || outside("month", d.mi_month, 0, 12) ||
                 outside("year", d.mi_year, 0, YEAR_HIGH) || outside("seasonId", d.mi_seasonId, 0, SEASON_HIGH) ||
                 outside("dayNumber", d.mi_dayNumber, 0, DAY_NUMBER_HIGH));
    }
    // A day number of -1: a date the day before the season's first.
    if (outside("month", d.mi_month, 1, 12) || outside("day", d.mi_day, 1, DaysInMonth(d.mi_month)) ||
        outside("year", d.mi_year, YEAR_LOW, YEAR_HIGH) || outside("dayNumber", d.mi_dayNumber, -1, DAY_NUMBER_HIGH))
        return false;
    // An ordinary day ends here. Season 0 means that the date was made without one; any other must
    // lie in 50..1000. The day number has passed its range test but is not compared with the day
    // and month.
    if (kind != DateKind::TODAY) {
        if (d.mi_seasonId != 0 && outside("seasonId", d.mi_seasonId, SEASON_LOW, SEASON_HIGH))
            return false;
        return true;
    }
    // Today's date may not leave its season at 0, because the comparison below needs the season to
    // turn the day number back into a date.
    if (outside("seasonId", d.mi_seasonId, CAREER_SEASON_LOW, CAREER_SEASON_HIGH))
        return false;
    // The change into the season after the last ends the career at once:
    // the day number stays the last season's, and so does the day.
    const int32_t daysSeason = d.mi_seasonId == CAREER_SEASON_HIGH ? LAST_CAREER_SEASON : d.mi_seasonId;
    // Day number and season are turned into a date and compared with the stored one, so the two
    // ways of holding today cannot drift apart. The range tests above come first, so this call
    // gets a day number and season within known limits.
    const CDate expected = DayNumberToDate(d.mi_dayNumber, daysSeason);
    if (expected.mi_day != d.mi_day || expected.mi_month != d.mi_month || expected.mi_year != d.mi_year) {
        // The mismatch is reported under dayNumber although the day, month or year could equally
        // be the wrong one; the message gives both dates so that they can be compared.
        field = "dayNumber";
        reason = "day " + std::to_string(d.mi_dayNumber) + " of season " + std::to_string(daysSeason) + " is " +
                 std::to_string(expected.mi_day) + "." + std::to_string(expected.mi_month) + "." +
                 std::to_string(expected.mi_year) + ", not " + std::to_string(d.mi_day) + "." +
                 std::to_string(d.mi_month) + "." + std::to_string(d.mi_year);
        return false;
    }
    return true;
}

// A day, month and year held as three ints of a record. A birthday is only
// compared with today's day and month, and the game gives new players a day
// of 1 to 30 in any month: it needs a month and a day of 1 to 31, no more.
bool DayFits(int64_t day, int64_t month, int64_t year, std::string& field, std::string& reason,
             const char* const names[3], bool noneAllowed, bool birthday = false)
{
    // The three have to be 0 together. A date with a month and a year but day 0 is not unset and
    // fails the day test below.
    if (noneAllowed && day == 0 && month == 0 && year == 0)
        return true;
    // The index n picks the field name for the message: 0 is the day, 1 the month and 2 the year.
    // The caller's names array has to be in that order.
    auto outside = [&](int n, int64_t value, int64_t low, int64_t high) {
        if (value >= low && value <= high)
            return false;
        field = names[n];
        reason = std::string(names[n]) + " " + std::to_string(value) + " outside " + std::to_string(low) + ".." +
                 std::to_string(high);
        return true;
    };
    // The month is tested first because DaysInMonth is asked about it next, and because the cast
    // to int needs a small number.
    if (outside(1, month, 1, 12))
        return false;
    // A birthday may be the 30th of month 2, which an ordinary date is refused if DaysInMonth
    // gives fewer days for that month.
    const int days = birthday ? 31 : DaysInMonth(static_cast<int>(month));
    // The day is tested before the year, so when both are wrong the message names the day.
    return !outside(0, day, 1, days) && !outside(2, year, YEAR_LOW, YEAR_HIGH);
}

// In the order DayFits indexes its names: day, month, year. Coaches and players share it because
// their birthday fields have the same names.
const char* const BIRTH_FIELDS[3] = {"birthDay", "birthMonth", "birthYear"};

// Used for the coach inside a user coach and for the entries of the staff list. An all-zero
// birthday passes; otherwise the month, the day up to 31 and the year have to be right together,
// which the separate field ranges cannot ensure because they allow 0 in each.
bool CoachBornOnADay(const CStaff& c, std::string& field, std::string& reason)
{
    return DayFits(c.mi_birthDay, c.mi_birthMonth, c.mi_birthYear, field, reason, BIRTH_FIELDS, true, true);
}

// Grows the rule tree from dotted paths. The functions below receive a Scope, which remembers a
// prefix, so a group of rules can be written once and attached at several places in the tree. The
// builder owns the root until BuildTree moves it out.
class RuleBuilder {
public:
    RuleNode root;

    // Finds the node for a path and creates the missing ones on the way. "jobHistory.teamId" goes
    // from the root to jobHistory and on to its child teamId, while an empty path gives the root.
    // The same path gives the same node each time, so a rule, a count and a check can be set on it
    // by separate calls, and a second call of the same kind replaces the first.
    RuleNode& At(std::string_view path)
    {
        RuleNode* node = &root;
        while (!path.empty()) {
            // For "a.b" the dot is at 1, so the name is "a" and the rest is "b". With no dot left,
            // find gives npos and substr takes the whole remainder as the last name.
            const size_t dot = path.find('.');
            const std::string_view name = path.substr(0, dot);
            auto it = node->children.find(name);
            if (it == node->children.end())
                it = node->children.emplace(std::string(name), RuleNode{}).first;
            node = &it->second;
            // The last name has no dot after it, so the path is emptied by hand to end the loop.
            // Adding 1 to npos would wrap to 0 and start the same name again without end.
            path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        }
        return *node;
    }

    // Rules under a common prefix: F("a", r) sets "prefix.a".
    struct Scope {
        // Held by reference, so a Scope may not outlive its builder. The prefix beside it is a
        // copy of its own, so a nested Scope stays good after the one it came from is gone.
        RuleBuilder& b;
        std::string prefix;
        // Joins without stray dots. Prefix "teams" and name "id" give "teams.id"; an empty name
        // gives the prefix itself, which is how a check is put on a record as a whole; an empty
        // prefix gives the bare name.
        std::string Path(std::string_view name) const
        {
            if (name.empty())
                return prefix;
            return prefix.empty() ? std::string(name) : prefix + "." + std::string(name);
        }
        // Sets the rule for the field's value. On a list the element's fields get theirs through
        // paths below the list's name, while Count sets the limit for its length.
        void F(std::string_view name, FieldRule rule) const { b.At(Path(name)).rule = std::move(rule); }
        // Kept in a member of its own, so a list's length and the rules of its elements can be
        // given in either order and do not overwrite each other.
        void Count(std::string_view name, FieldRule rule) const { b.At(Path(name)).count = std::move(rule); }
        // Puts DateFits on the whole date instead of giving each part a rule, since whether a day
        // is good depends on the month, and sometimes on the season. coversFields marks that this
        // check takes care of the parts as well.
        void Date(std::string_view name, DateKind kind) const
        {
            RuleNode& n = b.At(Path(name));
            // The check receives its record as a bare pointer and casts it to CDate, so the node
            // also keeps the type the pointer has to point to. A type_info object lasts until the
            // program ends, so its address can be stored.
            n.checkType = &typeid(CDate);
            n.coversFields = true;
            n.check = [kind](const RuleContext&, const void* record, std::string& field, std::string& reason) {
                return DateFits(*static_cast<const CDate*>(record), kind, field, reason);
            };
        }
        // Attaches a test that needs several fields of a record at once. R is the type the path
        // leads to, and it has to be given by hand because it cannot be deduced from the function.
        // Unlike Date it does not set coversFields, and the callers give the fields rules of their
        // own too.
        template <class R, class F>
        void Check(std::string_view name, F check) const
        {
            RuleNode& n = b.At(Path(name));
            n.checkType = &typeid(R);
            // The function is captured by value, because the stored check is used long after this
            // call and the builder are gone. The cast is valid just for a record of type R, which
            // checkType records.
            n.check = [check](const RuleContext& c, const void* record, std::string& field, std::string& reason) {
                return check(c, *static_cast<const R*>(record), field, reason);
            };
        }
        // Narrows the prefix: In("bowling") on "innings.slot" gives "innings.slot.bowling". No
        // node is made until a rule is set under it.
        Scope In(std::string_view name) const { return Scope{b, Path(name)}; }
    };

    // The empty prefix makes the top-level names direct children of the root.
    Scope Top() { return Scope{*this, ""}; }
};

using Scope = RuleBuilder::Scope;

// ---- records found in several places

void PlayerStatsRules(const Scope& s)
{
    // Shared by the players' own statistics and the history lines. The side may be 0, but
    // furtherId has to name an existing player.
    s.F("teamId", Id(IdTable::SIDE, {0}));
    s.F("furtherId", Player());
    for (const char* n : {"matches", "innings", "notOuts", "runs", "highScore", "ballsFaced", "hundreds", "fifties",
                          "catches", "stumpings", "ballsBowled", "maidens", "runsConceded", "wickets",
                          "bestInningsWickets", "bestInningsRuns", "bestMatchWickets", "bestMatchRuns", "haulsFirst",
                          "haulsSecond"})
        s.F(n, Tally(CAREER_TALLY));
    s.F("highScoreNotOut", Flag());
    s.F("furtherCounters", Unread());
    // The averages may go down to -1, so a negative value is not in itself an error here, unlike
    // in the tallies above, which start at 0.
    for (const char* n : {"battingAverage", "bowlingAverage", "ballsPerWicket", "runsPerBall", "economy"})
        s.F(n, Real(-1, 1e7, "average"));
    s.F("reserved116", Unread());
    s.F("seasonId", Range(0, SEASON_HIGH, "season"));
    s.F("furtherValue", Range(0, 4, "class"));
}

// One set of rules for the tables of competitions, triangular tournaments, tournament groups and
// the overall table. A row has to name an existing side and an existing competition: 0 is not
// allowed for either. The competition may be a series or a tournament, as the COMPETITION list
// includes those ids.
void TableRowRules(const Scope& s)
{
    s.F("teamId", Id(IdTable::SIDE));
    s.F("competitionId", Id(IdTable::COMPETITION));
    s.F("position", Range(0, 64, "place"));
    s.F("previousPosition", Range(0, 64, "place"));
    for (const char* n : {"wins", "draws", "ties", "losses", "winningRun", "losingRun", "winlessRun", "unbeatenRun",
                          "testRankingMatches", "odiRankingMatches"})
        s.F(n, Tally(SMALL_TALLY));
    // Points may be negative, so the range reaches equally far below 0. Wins, losses and runs are
    // counts and cannot.
    for (const char* n : {"points", "battingBonus", "bowlingBonus"})
        s.F(n, Range(-CAREER_TALLY, CAREER_TALLY, "points"));
    s.F("netRunRate", Real(-1000, 1000, "net run rate"));
    s.F("testRankingPoints", Range(-CAREER_TALLY, CAREER_TALLY, "ranking points"));
    s.F("odiRankingPoints", Range(-CAREER_TALLY, CAREER_TALLY, "ranking points"));
    for (const char* n : {"runsFor", "ballsFaced", "runsAgainst", "ballsBowled"})
        s.F(n, Tally(CAREER_TALLY));
}

// dayOffsets chooses how the day is measured. Group tournaments pass true, so a round may lie
// before the start day and -3 is accepted. Competitions and triangular tournaments pass false,
// where the day is a day number of the season and -1 is the lowest.
void RoundRules(const Scope& s, bool dayOffsets)
{
    s.F("value", Range(-1, SMALL_TALLY, "round"));
    s.F("competitionId", Id(IdTable::COMPETITION, {0}));
    // A tournament's rounds count from its start day.
    s.F("dayNumber", dayOffsets ? Range(-DAY_NUMBER_HIGH, DAY_NUMBER_HIGH, "day") : Range(-1, DAY_NUMBER_HIGH, "day"));
}

// Shared by a competition's list of conditions and the conditions a match carries. The competition
// may be 0.
void PlayingConditionsRules(const Scope& s)
{
    s.F("competitionId", Id(IdTable::COMPETITION, {0}));
    s.F("dbValue", Unread());
    // These are times of day held in full date records. TIME lets the date part stay 0, which DAY
    // would refuse.
    for (const char* n : {"startOfPlay", "lunch", "endOfLunch", "tea", "endOfTea", "closeOfPlay"})
        s.Date(n, DateKind::TIME);
    s.F("oversPerBowler", Range(0, 100, "overs"));
    s.F("oversPerDay", Range(0, 200, "overs"));
    s.F("rule1", Range(0, 100, "overs"));
    // 1440 is 24 times 60, the minutes of a whole day.
    s.F("rule2", Range(0, 1440, "minutes"));
    s.F("newBallOvers", Range(0, 1000, "overs"));
}

// An entry of a coach's job history. The side may be a nation or a club, as a coach can hold
// either job, and both dates may be unset, as the end has to be for a job that still runs.
void StaffJobRules(const Scope& s)
{
    s.F("teamId", Id(IdTable::SIDE, {0}));
    s.Date("start", DateKind::DAY_OR_NONE);
    s.Date("end", DateKind::DAY_OR_NONE);
    s.F("counters", Tally(CAREER_TALLY));
}

// The side, the competition and the date may each be unset, so an entry that was never filled in
// passes.
void StaffTrophyRules(const Scope& s)
{
    s.F("teamId", Id(IdTable::SIDE, {0}));
    s.F("competitionId", Id(IdTable::COMPETITION, {0}));
    s.F("won", Flag());
    s.Date("date", DateKind::DAY_OR_NONE);
}

// A coach's own fields, in a user coach (block 8) and in the staff (block 12).
void StaffRules(const Scope& s)
{
    s.F("id", Range(0, ID_LIMIT, "coach id"));
    s.F("clubJob", Flag());
    s.F("nationalJob", Flag());
    s.F("birthDay", Range(0, 31, "day"));
    s.F("birthMonth", Range(0, 12, "month"));
    s.F("birthYear", Range(0, YEAR_HIGH, "year"));
    // The count limits the length of the list, and the next line gives rules to the fields of an
    // entry. Both use the path jobHistory without getting in each other's way.
    s.Count("jobHistory", Range(0, SMALL_TALLY, "jobs"));
    StaffJobRules(s.In("jobHistory"));
    s.Count("trophies", Range(0, SMALL_TALLY, "trophies"));
    StaffTrophyRules(s.In("trophies"));
    // The present club has to be a club and the present country a nation, so these are narrower
    // than the SIDE rule of the job history. 0 stands for no job.
    s.F("teamId", Id(IdTable::CLUB, {0}));
    s.F("countryId", Id(IdTable::NATION, {0}));
    s.F("nationality", Id(IdTable::NATION, {0}));
    s.F("otherNationality", Id(IdTable::NATION, {0}));
    // Each win multiplies them by 1.01 and 1.005, each loss by 0.99 and
    // 0.995: a coach who wins more than he loses climbs past 1000 within a
    // long career (a hundred wins more than losses double the reputation).
    s.F("reputation", Real(-1000, COACH_RATING_HIGH, "reputation"));
    s.F("secondRating", Real(-1000, COACH_RATING_HIGH, "rating"));
    s.F("coachValue", Unread());
    s.F("careerCounters", Range(0, COACH_COUNTER_LIMIT, "counter"));
    s.F("humanControlled", Flag());
}

// A link from a news text to a record. The kind is held to known codes, while the id is left open,
// since what it would have to name depends on the kind.
void NewsBindingRules(const Scope& s)
{
    s.F("kind", Codes({LINK_NONE, LINK_PLAYER, LINK_CLUB, LINK_NATION, LINK_STAFF, LINK_COMPETITION, LINK_MATCH,
                       LINK_SCREEN, LINK_RECORDS},
                      "link kind"));
    s.F("id", Any("a link is followed through a checked find"));
}

// The value fields of a pending event and of an inbox item: numbers shown
// in the texts, and ids the texts find with checked lookups.
void NewsValueRules(const Scope& s)
{
    // Which record these name, if they name one at all, depends on the news type, so one rule per
    // field could not tell a good id from a plain number.
    for (const char* n : {"value1", "value2", "number1", "number2", "subject1", "subject2", "team1", "team2",
                          "subject3", "matchId", "recordsLink", "value11", "recordPosition", "recordClass"})
        s.F(n, Any("shown as a number, or found through a checked lookup"));
    s.F("out", Flag());
    // News has to carry a date, so 0 is refused here, although many other date fields accept it.
    s.F("day", Range(1, 31, "day"));
    s.F("month", Range(1, 12, "month"));
    s.F("year", Range(YEAR_LOW, YEAR_HIGH, "year"));
    // The list of types is asked for when a value is tested, not when the tree is built, so
    // building the tree does not depend on the news tables.
    s.F("newsType", Custom([](const RuleContext&, int64_t v, std::string& reason) {
        const auto& types = AllNewsTypes();
        if (std::find(types.begin(), types.end(), v) != types.end())
            return true;
        reason = "news type " + std::to_string(v) + " is not one the game knows";
        return false;
    }));
}

// Used for the two player lists whose settings a user coach keeps, the search list and the
// national list. -1 is accepted for the choices beside the list's own numbers.
void PlayerListSettingsRules(const Scope& s)
{
    s.F("view", Range(-1, 1000, "view"));
    s.F("secondChoice", Range(-1, 1000, "choice"));
    s.F("nationalityChoice", Range(-1, 1000, "choice"));
    // A choice of the list's own, or (in the player search, whose every
    // Find writes it) the coach's club, whose possible signings "Only
    // available players" asks about.
    s.F("furtherChoice", Custom([](const RuleContext& c, int64_t v, std::string& reason) {
        // Two meanings share the field. A number from -1 to 1000 passes as a choice without a
        // lookup; anything else has to be the id of an existing club. This is why the rule needs
        // the context and a plain range would not do.
        if ((v >= -1 && v <= 1000) || c.Holds(IdTable::CLUB, v))
            return true;
        reason = "choice " + std::to_string(v) + " outside -1..1000 and no club with that id";
        return false;
    }));
    for (const char* n : {"filterFlags", "filterFlag1", "filterFlag2", "filterFlag19"})
        s.F(n, Flag());
    s.Count("searchTextLength", Range(0, 1000, "text length"));
}

// Attached five times: to the four named books and to the rows under "books". Most rows are a
// figure with the player or side it belongs to and the match it came from; -1 in one of those
// places means that there is none.
void RecordBookRules(const Scope& s)
{
    s.F("kind", Range(1, 4, "record book"));
    // These three take the scope of the part that holds the reference, so for the first partner
    // the full path ends in "partnerships.first.playerIndex".
    auto playerRef = [](const Scope& r) { r.F("playerIndex", Player({-1})); };
    auto teamRef = [](const Scope& r) { r.F("teamId", Id(IdTable::SIDE, {-1})); };
    // A range and not a lookup: a record can be older than the matches still kept, so no match
    // with this id has to exist.
    auto matchRef = [](const Scope& r) { r.F("matchId", Range(-1, ID_LIMIT, "match id")); };
    {
        const Scope p = s.In("partnerships");
        playerRef(p.In("first"));
        playerRef(p.In("second"));
        p.F("runs", Tally(MATCH_TALLY, "runs"));
        p.F("ended", Flag());
        matchRef(p.In("match"));
    }
    // The player tables hold figures that cannot be negative, such as scores, balls or wickets.
    for (const char* table : {"highestScores", "fastestFifties", "fastestHundreds", "bestBowling", "bestBowlingMatch"}) {
        const Scope t = s.In(table);
        playerRef(t.In("player"));
        matchRef(t.In("match"));
        t.F("value", Tally(MATCH_TALLY, "figure"));
        t.F("value2", Tally(MATCH_TALLY, "figure"));
    }
    // The team tables share one row layout. Their figures may be negative and a declared flag is
    // added, which the player tables do not have.
    for (const char* table : {"highestTotals", "inningsMargins", "runsMargins", "smallestRunsMargins",
                              "highestAggregates", "lowestAggregates", "closestDraws", "highestFourthInnings",
                              "lowestTotals"}) {
        const Scope t = s.In(table);
        matchRef(t.In("match"));
        teamRef(t.In("team"));
        t.F("value", Range(-MATCH_TALLY, MATCH_TALLY, "figure"));
        t.F("value2", Range(-MATCH_TALLY, MATCH_TALLY, "figure"));
        t.F("declared", Flag());
    }
}

// ---- the matches

void InningsRules(const Scope& s)
{
    // The rules for an innings entry, whether or not it has been played. The sides may be 0 for
    // one that has not begun, but a side that is given has to exist.
    s.F("fieldingSide", Id(IdTable::SIDE, {0}));
    s.F("battingSide", Id(IdTable::SIDE, {0}));
    const Scope slot = s.In("slot");
    // The batting order has to name a line from 0 to SIDE_PLAYERS - 1 even for a player who has
    // not batted. The bowling order may be -1.
    slot.F("battingOrder", Range(0, SIDE_PLAYERS - 1, "batting line"));
    slot.F("bowlingOrder", Range(-1, SIDE_PLAYERS - 1, "slot"));
    {
        const Scope b = slot.In("bowling");
        // Bowler and batsman always need an existing player index, so an unused line has to hold a
        // valid index such as 0 and not -1.
        b.F("player", Player());
        for (const char* n : {"balls", "maidens", "wickets", "runs", "noBalls", "wides", "bowled", "lbw", "caught",
                              "stumpedRunOut", "spellBalls", "spellWickets", "spellRuns", "overRuns", "spellMaidens",
                              "wicketsToday", "matchPoints"})
            b.F(n, Tally(MATCH_TALLY));
        b.F("spare", Unread());
        b.F("dailySpare", Unread());
    }
    {
        const Scope b = slot.In("batting");
        b.F("player", Player());
        // A range is enough if the ways to be out are numbered without gaps from DISMISSAL_NOT_OUT
        // to DISMISSAL_RETIRED_OUT; a new one has to fall between these two or move the end.
        b.F("howOut", Range(DISMISSAL_NOT_OUT, DISMISSAL_RETIRED_OUT, "how out"));
        b.F("bowlerSlot", Range(0, SIDE_PLAYERS - 1, "slot"));
        // -1 is allowed here because many dismissals have no fielder.
        b.F("fielder", Player({-1}));
        for (const char* n : {"seconds", "dots", "ones", "twos", "threes", "fours", "fives", "sixes", "sectorRuns",
                              "runsToday", "matchPoints"})
            b.F(n, Tally(MATCH_TALLY));
        b.F("ballValue1", Range(-MATCH_TALLY, MATCH_TALLY));
        b.F("ballValue2", Range(-MATCH_TALLY, MATCH_TALLY));
        b.F("nextMilestone", Tally(MATCH_TALLY, "milestone"));
        b.F("dailySpare", Unread());
    }
    {
        // Each slot also carries a partnership. Its three player fields take no -1, so they need a
        // valid index before the partnership has begun too.
        const Scope p = slot.In("partnership");
        p.F("state", Range(PARTNERSHIP_NOT_BEGUN, PARTNERSHIP_ENDED, "state"));
        p.F("batsman1", Player());
        p.F("batsman2", Player());
        p.F("dismissed", Player());
        for (const char* n : {"runs1", "runs2", "balls1", "balls2", "seconds", "extras", "totalAtFall", "oversAtFall"})
            p.F(n, Tally(MATCH_TALLY));
        // Ten wickets end an innings of eleven, so 10 is the highest, and 0 is left for none.
        p.F("wicketNumber", Range(0, 10, "wicket"));
        p.F("ballsAtFall", Range(0, 100, "ball"));
        p.F("screenValue1", Range(-MATCH_TALLY, MATCH_TALLY));
        p.F("screenValue2", Range(-MATCH_TALLY, MATCH_TALLY));
        p.F("milestones", Flag());
        p.F("spare", Unread());
    }
    s.Count("overTallies", Range(0, SMALL_TALLY, "overs"));
    // The overs already bowled and the over in progress have the same entry, so the loop gives
    // both the same rules.
    for (const char* list : {"overTallies", "currentOver"}) {
        const Scope o = s.In(list);
        o.F("runs", Tally(MATCH_TALLY, "runs"));
        o.F("wickets", Tally(100, "wickets"));
        o.F("bowler", Player());
    }
    s.F("extras", Tally(MATCH_TALLY, "extras"));
    s.F("balls", Tally(MATCH_TALLY, "balls"));
    s.F("started", Flag());
    s.F("state", Codes({INNINGS_IN_PLAY, INNINGS_DECLARED, INNINGS_ALL_OUT}, "innings state"));
    // -1 means that there is no top scorer or best bowler yet; otherwise the number is a line of
    // the innings' own tables and not a player index.
    s.F("topScorer", Range(-1, SIDE_PLAYERS - 1, "batting line"));
    s.F("bestBowler", Range(-1, SIDE_PLAYERS - 1, "bowling line"));
    s.F("powerplayTaken", Flag());
    s.F("powerplayStartOver", Tally(SMALL_TALLY, "over"));
    s.F("powerplayStartBall", Range(0, 100, "ball"));
    s.F("powerplayStartCount", Tally(MATCH_TALLY, "balls"));
    // The number of powerplays used may equal POWERPLAYS, since it is a count and not an index.
    s.F("powerplaysTaken", Range(0, POWERPLAYS, "powerplays"));
    s.Count("overSummaries", Range(0, MATCH_TALLY, "summaries"));
    // The dotted name reaches the numbers inside a summary directly, without a Scope made for one
    // rule.
    s.F("overSummaries.fields", Range(-MATCH_TALLY, MATCH_TALLY, "summary field"));
}

// The ball's codes, which the block's entry holds under the work area's
// names too.
void BallCodeRules(const Scope& s)
{
    // 0 is listed because a ball has no length until it is chosen. The balls of a bowling plan use
    // the same codes without the 0, as a plan's ball has to be complete.
    s.F("lengthCode", Codes({0, 8001, 8002, 8003, 8004}, "length code"));
    s.F("movementCode", CodeRun(9001, 9011, "movement code"));
    s.F("spare50", Unread());
    s.F("contactDraw", Range(0, 100000, "draw"));
    s.F("shot", CodeRun(20100, 20112, "shot code"));
}

// The values of the ball in progress: the whole work area (extension) and
// the ones the block holds under names of their own.
void BallRules(const Scope& s)
{
    // Skills, positions and strengths of the ball being worked out are floats here, so they get
    // the wide real limit and not the ranges of a player's stored skills.
    for (const char* n : {"bowlerSkill", "bowlerEnergy", "bowlerMorale", "bowlerMovement", "shotSkill",
                          "strikerEnergy", "confidence", "wideChance", "risks", "bounceX", "bounceY", "runSpeed",
                          "noBallChance", "deliveryQuality", "shotDirection", "distanceTravelled", "shotStrength",
                          "spare59", "shotHeight", "ballSpeed", "ballX", "ballY", "positionA", "positionB",
                          "releaseX", "releaseY", "followStartX", "followStartY", "followEndX", "followEndY"})
        s.F(n, FieldReal());
    s.F("bowlerForm", Range(-1000, 1000, "form"));
    // The same 0..6 as a player's bowlingType; if a type is added both ranges have to grow.
    s.F("bowlerType", Range(0, 6, "bowling type"));
    s.F("bowlerConsistency", Range(0, 1000, "skill"));
    // The same 0..10 as the effort of a ball in a bowling plan.
    s.F("effort", Range(0, 10, "effort"));
    s.F("spare8", Unread());
    s.F("aggression", Range(0, 1000, "aggression"));
    s.F("scoringSpeed", Range(0, 1000, "skill"));
    s.F("contactClass", Codes({0, 19000, 19001, 19002, 19003, 19004}, "contact class"));
    s.F("outcome", Codes({BALL_RUNS, BALL_NO_BALL, BALL_WIDE, BALL_BOWLED, BALL_LBW, BALL_CAUGHT,
                          BALL_RUN_OUT_STRIKER, BALL_RUN_OUT_NON_STRIKER},
                         "ball outcome"));
    // Despite names such as endA and directionA these are held as 0 or 1.
    for (const char* n : {"lofted", "noBall", "wide", "spare39", "spare44", "touchedGround", "field61",
                          "chaserAssigned", "field70", "leavable", "runningA", "runningB", "stop", "directionA",
                          "directionB", "endA", "ballStopped", "edged", "done"})
        s.F(n, Flag());
    s.F("wicketLinesPending", Range(0, 100, "entries"));
    // Ticks count forward from 0, and -1 marks one that is not set.
    for (const char* n : {"runUpTick", "releaseTick", "bounceTick", "arrivalTick", "viewTickNow", "runStartTickA",
                          "runStartTickB", "followThroughTicks", "lastRunTick", "contactTickValue",
                          "ticksSinceContact", "viewTick"})
        s.F(n, Range(-1, MATCH_TALLY, "view tick"));
    for (const char* n : {"contactX", "contactY"})
        s.F(n, Range(-100000, 100000, "point"));
    // The codes are shared with the match entry, which has them directly under the match, while
    // here they lie under "ball".
    BallCodeRules(s);
    s.F("runs", Range(0, 100, "runs"));
    // Striker and bowler are indexes into the whole list of players, unlike the match's own
    // striker and currentBowler, which are places within a side.
    s.F("striker", Player());
    s.F("bowler", Player());
    s.F("overNumber", Tally(SMALL_TALLY, "over"));
    s.F("ballOfOver", Range(0, 100, "ball of the over"));
    s.F("spare67", Unread());
    s.F("phase", Range(0, 100, "phase"));
    s.F("runsA", Range(0, 100, "runs"));
    s.F("runsB", Range(0, 100, "runs"));
}

// Rules for one side of a match, attached once for the home side and once for the away side.
void MatchSideRules(const Scope& s)
{
    const Scope p = s.In("players");
    p.F("player", Player());
    p.F("spinner", Flag());
    p.F("spare", Unread());
    for (const char* n : {"energy", "morale", "matchTally", "tallyBeforeToday", "todayTally", "aggression",
                          "confidence"})
        p.F(n, FieldReal());
    p.F("opponentCounters", Range(-MATCH_TALLY, MATCH_TALLY, "counter"));
    // -1 is accepted for no plan and for no next ball. The plan's number is held to a range and
    // not looked up in the list of plans.
    p.F("bowlingPlans", Range(-1, 10000, "plan"));
    p.F("nextPlanBall", Range(-1, 10000, "plan ball"));
    // Captain, keeper and opening bowlers are places in the side from 0 to SIDE_PLAYERS - 1. There
    // is no value for none, so a match cannot leave them open, although a club or country may with
    // -1.
    s.F("captainPosition", Range(0, SIDE_PLAYERS - 1, "batting position"));
    s.F("keeperPosition", Range(0, SIDE_PLAYERS - 1, "batting position"));
    s.F("openingBowler1", Range(0, SIDE_PLAYERS - 1, "slot"));
    s.F("openingBowler2", Range(0, SIDE_PLAYERS - 1, "slot"));
}

// Applied alike to live and finished matches. The match block and its extension store different
// fields of the same match, and the rules of both lie under one prefix, so a field is found by
// name whichever of the two holds it.
void MatchRules(const Scope& s)
{
    // The block's entry.
    for (const char* n : {"watched", "intervalLatch", "endToggle", "extraDelivery", "homeHuman", "awayHuman",
                          "synchronised", "manOfMatchSet", "notWatched", "followOnOrder"})
        s.F(n, Flag());
    for (const char* n : {"shotDirection", "distanceTravelled", "shotStrength", "spare59", "shotHeight", "ballSpeed",
                          "noBallChance", "deliveryQuality"})
        s.F(n, FieldReal());
    s.F("field61", Flag());
    s.F("ballRuns", Range(0, 100, "runs"));
    // As in the ball's work area, these are player indexes. The block keeps them under names of
    // its own, so they need rules of their own.
    s.F("ballStriker", Player());
    s.F("ballBowler", Player());
    s.F("overNumber", Tally(SMALL_TALLY, "over"));
    s.F("ballOfOver", Range(0, 100, "ball of the over"));
    s.F("extrasThisOver", Range(0, 1000, "extras"));
    s.F("sessionState", Codes({0, SESSION_PLAY, SESSION_BAD_LIGHT, SESSION_RAIN, SESSION_BAD_LIGHT_RESUMING,
                               SESSION_RAIN_RESUMING},
                              "session state"));
    s.Date("inspectionTime", DateKind::DAY_OR_NONE);
    s.F("dismissedPosition", Range(0, SIDE_PLAYERS - 1, "batting position"));
    s.F("contactX", Range(-100000, 100000, "point"));
    s.F("contactY", Range(-100000, 100000, "point"));
    // A match has to have an id of at least 1. A fixture's matchId may go down to -1, as it may
    // have no match yet.
    s.F("matchId", Range(1, ID_LIMIT, "match id"));
    s.F("matchType", Range(MATCHTYPE_TEST, MATCHTYPE_20_OVERS, "match type"));
    // Both sides have to exist. The batting, fielding and toss fields further down accept 0,
    // because they are not settled until the toss.
    s.F("homeId", Id(IdTable::SIDE));
    s.F("awayId", Id(IdTable::SIDE));
    s.F("sideKinds", Range(SIDEKINDS_CLUBS, SIDEKINDS_TOUR, "side kinds"));
    s.F("endChanged", Range(0, 2, "end"));
    s.F("competitionId", Id(IdTable::COMPETITION));
    s.F("groundId", Id(IdTable::GROUND));
    s.F("tossWinner", Id(IdTable::SIDE, {0}));
    s.F("tossChoice", Range(TOSS_NONE, TOSS_BOWL, "toss choice"));
    s.F("battingSide", Id(IdTable::SIDE, {0}));
    s.F("fieldingSide", Id(IdTable::SIDE, {0}));
    {
        // The weather category is a small code; the other values are floats that the match
        // changes, so they take the wide limit and not the 0..10 of a day's drawn pitch.
        const Scope p = s.In("pitch");
        p.F("weatherCategory", Range(0, 6, "weather category"));
        for (const char* n : {"weather", "weatherSpread", "rain", "bounce", "turn", "changeRate", "unused"})
            p.F(n, FieldReal());
        p.F("spare", Unread());
    }
    PlayingConditionsRules(s.In("conditions"));
    s.F("ballCondition", FieldReal());
    s.F("ballAge", Tally(SMALL_TALLY, "overs"));
    // Start, last day and clock have to be real days. The time of inspection above may be unset,
    // because a match need not have one.
    s.Date("startDate", DateKind::DAY);
    s.Date("lastDay", DateKind::DAY);
    s.F("dayIndex", Range(0, 100, "day"));
    s.F("intervalState", Range(0, 2, "interval state"));
    // May fall below 0 when more is bowled or lost than the day had left.
    s.F("oversLeftToday", Range(-SMALL_TALLY, SMALL_TALLY, "overs"));
    s.Date("clock", DateKind::DAY);
    s.F("secondsUsed", Range(-MATCH_TALLY, MATCH_TALLY, "seconds"));
    s.F("waitCredit", Range(-MATCH_TALLY, MATCH_TALLY, "seconds"));
    s.F("lastBallSeconds", Range(0, MATCH_TALLY, "seconds"));
    s.F("seasonId", Range(0, SEASON_HIGH, "season"));
    s.F("spare14", Unread());
    s.F("length", Range(0, 1000, "length"));
    s.F("status", Codes({MATCHSTATUS_NONE, MATCHSTATUS_PLAY, MATCHSTATUS_WAIT, MATCHSTATUS_INNINGS_BREAK,
                         MATCHSTATUS_FINISHED, MATCHSTATUS_LUNCH, MATCHSTATUS_TEA, MATCHSTATUS_CLOSE_OF_PLAY},
                        "match status"));
    // 0 is accepted beside DECISION_NONE, so a record whose field was never written passes as
    // well.
    s.F("decision", Codes({0, DECISION_NONE, DECISION_WAIT_USER, DECISION_CHOOSE_BOWLER, DECISION_CHOOSE_BOWLER_2,
                           DECISION_TIRED_BOWLER, DECISION_TIRED_BOWLER_2},
                          "decision"));
    MatchSideRules(s.In("home"));
    MatchSideRules(s.In("away"));
    // The next numbers are used as indexes into tables of fixed size, so the highest allowed is
    // one less than the size. With eleven players the places are 0 to 10.
    s.F("currentInnings", Range(0, INNINGS_SLOTS - 1, "innings slot"));
    s.F("sessionIndex", Range(0, SESSION_ENTRIES - 1, "session index"));
    s.F("currentBowler", Range(0, SIDE_PLAYERS - 1, "slot"));
    s.F("striker", Range(0, SIDE_PLAYERS - 1, "batting position"));
    s.F("batsmanA", Range(0, SIDE_PLAYERS - 1, "batting position"));
    s.F("batsmanB", Range(0, SIDE_PLAYERS - 1, "batting position"));
    s.F("bowler1", Range(0, SIDE_PLAYERS - 1, "slot"));
    s.F("bowler2", Range(0, SIDE_PLAYERS - 1, "slot"));
    s.F("spare44", Flag());
    s.F("touchedGround", Flag());
    s.F("fieldSetting", Id(IdTable::FIELD_SETTING));
    s.F("spare69", Unread());
    InningsRules(s.In("innings"));
    {
        const Scope x = s.In("sessions");
        x.F("day", Range(0, 100, "day"));
        x.F("session", Range(0, 100, "session"));
        for (const char* n : {"runs", "wickets", "seconds", "balls"})
            x.F(n, Tally(MATCH_TALLY));
    }
    s.F("battingBonus", Tally(SMALL_TALLY, "bonus points"));
    s.F("bowlingBonus", Tally(SMALL_TALLY, "bonus points"));
    s.F("finalTotals", Tally(MATCH_TALLY, "total"));
    // 0 and -1 are both accepted where there is no winner or loser, as in a draw. The fixture's
    // winnerId accepts the same two.
    for (const char* n : {"winnerId", "loserId", "provisionalWinner", "provisionalLoser"})
        s.F(n, Id(IdTable::SIDE, {0, -1}));
    s.F("resultKind", Range(RESULT_NONE, RESULT_NO_RESULT, "result kind"));
    s.F("provisionalKind", Range(RESULT_NONE, RESULT_NO_RESULT, "result kind"));
    s.F("margin", Range(-MATCH_TALLY, MATCH_TALLY, "margin"));
    s.F("provisionalMargin", Range(-MATCH_TALLY, MATCH_TALLY, "margin"));
    s.F("manOfMatch", Player());
    BallCodeRules(s);
    s.F("viewTick", Range(-1, MATCH_TALLY, "view tick"));
    s.F("leavable", Flag());
    s.F("followOnMargin", Tally(MATCH_TALLY, "runs"));
    s.F("followOnState", Codes({0, FOLLOW_ON_ENFORCED}, "follow-on state"));
    s.F("rememberedFielders", Player());
    // Limits the number of log lines; the two rules below speak of the fields of one line.
    s.Count("log", Range(0, MATCH_TALLY, "log entries"));
    s.F("log.code", Range(3001, 3007, "event code"));
    s.F("log.values", Any("shown as numbers; names found through checked lookups"));

    // The extension's entry.
    s.F("stage", StageRule());
    // Flags of the match's extension. The names have to match the fields exactly, because they are
    // plain text and a misspelt one would compile and create a node that belongs to no field.
    for (const char* n : {"askFollowOn", "offerNewBall", "newBallTaken", "planBreaksRestrictions", "wicketNotice",
                          "declaredNotice", "followOnAgainstUser", "lunchNotice", "teaNotice", "closeNotice",
                          "resumedNotice", "continuousPlay", "mustHaveWinner", "overStart", "workingByte",
                          "lateWicket", "intervalExtended", "decisionFrequency", "deliverySide", "legalBallThisPass",
                          "dayStarted"})
        s.F(n, Flag());
    s.F("spare26", Unread());
    s.F("spare35", Unread());
    s.F("spare51", Unread());
    // The codes list what may be waiting to be shown, with NOTICE_NONE for nothing.
    s.F("noticeCode", Codes({NOTICE_NONE, NOTICE_RAIN_OFF, NOTICE_RAIN_RESUMED, NOTICE_LIGHT_RESUMED}, "notice"));
    s.F("delayMinutes", Tally(SMALL_TALLY, "minutes"));
    s.F("bowlingPreference", Range(0, SIDE_PLAYERS - 1, "slot"));
    s.F("minutesLost", Tally(MATCH_TALLY, "minutes"));
    s.F("oversLost", Tally(SMALL_TALLY, "overs"));
    s.F("ballsInMatch", Tally(MATCH_TALLY, "balls"));
    s.F("provisionalStatus", Codes({0, MATCHSTATUS_PLAY, MATCHSTATUS_WAIT, MATCHSTATUS_INNINGS_BREAK,
                                    MATCHSTATUS_FINISHED, MATCHSTATUS_LUNCH, MATCHSTATUS_TEA,
                                    MATCHSTATUS_CLOSE_OF_PLAY},
                                   "match status"));
    s.F("playSteps", Tally(MATCH_TALLY, "steps"));
    // The whole work area of the ball goes under "ball", which keeps names such as striker and
    // runs apart from the match's own fields.
    BallRules(s.In("ball"));
}

// ---- the whole table

RuleNode BuildTree()
{
    // The builder lives just as long as this function. The Scopes made below refer to it, and none
    // of them is kept after the return.
    RuleBuilder b;
    const Scope top = b.Top();

    // Block 2: the series header.
    for (const char* n : {"homeWins", "awayWins", "draws", "ties", "matchCount"})
        top.F(n, Range(0, 5, "matches"));
    // A series has at most five matches, so the index of the current one further down runs from 0
    // to 4, with -1 for none.
    top.Count("schedule", Range(0, 5, "matches"));
    {
        const Scope e = top.In("schedule");
        e.F("kind", Codes({SERIESMATCH_TEST, SERIESMATCH_ODI, SERIESMATCH_T20}, "match kind"));
        e.F("spare", Unread());
        e.F("venue", Id(IdTable::GROUND));
        e.F("state", Range(SERIESMATCHSTATE_NOTPLAYED, SERIESMATCHSTATE_FINISHED, "state"));
        e.F("result", Range(SERIESRESULT_NONE, SERIESRESULT_TIE, "result"));
        // A series is played between countries, so these accept nations and not clubs.
        e.F("homeTeam", Id(IdTable::NATION));
        e.F("awayTeam", Id(IdTable::NATION));
        e.F("homeHuman", Flag());
        e.F("awayHuman", Flag());
    }
    top.F("matchIndex", Range(-1, 4, "schedule index"));

    // Block 3: the calendar.
    {
        const Scope c = top.In("calendar");
        c.F("mode", Codes({GAMEMODE_CAREER, GAMEMODE_SERIES, GAMEMODE_CUSTOM_LEAGUE}, "game mode"));
        for (const char* n : {"reserved4", "reserved12", "reserved52"})
            c.F(n, Unread());
        c.F("reviewCounter", Range(0, 14, "day"));
        // The one date that is checked as TODAY: the rest of the game reckons from it, so its day
        // number, season and calendar day have to agree.
        c.Date("date", DateKind::TODAY);
        c.F("tagDay", Range(0, 31, "day"));
        c.F("tagMonth", Range(0, 12, "month"));
        c.F("tagNumber", Range(0, 1'000'000, "tag"));
        c.F("realSurnames", Flag());
        c.F("upgraded", Flag());
        c.F("userTeamId", Id(IdTable::SIDE, {0}));
        c.F("userCoachIndex", Any("set to 0 when a career is loaded"));
        // Counts months from 0, unlike the month of a date, which starts at 1.
        c.F("monthIndex", Range(0, 11, "month index"));
        // The position in the inbox of an item that waits for a reply, or -1 when nothing waits.
        c.F("awaitingReplyItem", Range(-1, CUserCoach::MAX_INBOX * 4, "inbox position"));
        c.F("dayStep", Range(DAYSTEP_START, DAYSTEP_END, "day step"));
        for (const char* n : {"holiday", "autosave", "spareOption", "matchSounds", "frozenAges", "frozenAges2"})
            c.F(n, Flag());
    }

    // Blocks 5 and 6.
    top.F("watchedMatch", Any("every reader bounds it by the live matches"));
    top.F("simulatedMatch", Any("every reader bounds it by the live matches"));
    top.F("pacePlanCount", Range(0, SMALL_TALLY, "count"));
    top.F("spinPlanCount", Range(0, SMALL_TALLY, "count"));

    // Blocks 7 and 23.
    top.Count("userSidesToday", Range(0, SMALL_TALLY, "sides"));
    // The entries of a list of plain numbers are reached by the name "value", here and for the
    // squads and tournament teams below.
    top.F("userSidesToday.value", Id(IdTable::SIDE));

    // Block 8: the user coaches.
    {
        const Scope u = top.In("userCoaches");
        // A user coach's own coaching record has no prefix of its own, so the staff rules are set
        // directly on the user coach's path.
        StaffRules(u);
        // The empty name puts the check on the user coach as a whole, and the function then picks
        // the coach inside it. The separate ranges for day, month and year remain in force beside
        // it.
        u.Check<CUserCoach>("", [](const RuleContext&, const CUserCoach& c, std::string& field, std::string& reason) {
            return CoachBornOnADay(c.m_coach, field, reason);
        });
        u.F("dayStarted", Flag());
        u.F("teamPageSaved", Flag());
        u.F("teamPageState", Range(-1, 100000, "page value"));
        u.F("searchPageSaved", Flag());
        u.F("searchPageState", Range(-1, 100000, "page value"));
        u.F("nationalPageSaved", Flag());
        u.F("nationalPageState", Range(-1, 100000, "page value"));
        PlayerListSettingsRules(u.In("searchListSettings"));
        PlayerListSettingsRules(u.In("nationalListSettings"));
        u.F("options", Flag());
        u.Count("pendingNews", Range(0, MATCH_TALLY, "events"));
        const Scope e = u.In("pendingNews");
        NewsValueRules(e);
        // As for newsType, but with -300 as one more accepted value, so the two fields cannot
        // share one rule.
        e.F("bodyType", Custom([](const RuleContext&, int64_t v, std::string& reason) {
            const auto& types = AllNewsTypes();
            if (v == -300 || std::find(types.begin(), types.end(), v) != types.end())
                return true;
            reason = "body type " + std::to_string(v) + " is not one the game knows";
            return false;
        }));
        e.F("spare", Unread());
        e.Count("bindings", Range(0, 1000, "bindings"));
        NewsBindingRules(e.In("bindings"));
        u.Count("inbox", Range(0, 1000, "items"));
        const Scope i = u.In("inbox");
        NewsValueRules(i);
        i.F("id", Range(0, ID_LIMIT, "item id"));
        for (const char* n : {"needsReply", "read", "handled", "acceptOffered", "declineOffered"})
            i.F(n, Flag());
        // An inbox item keeps up to five links here and further ones in moreBindings, whose
        // entries have the same fields and so get the same rules.
        i.Count("bindings", Range(0, 5, "bindings"));
        NewsBindingRules(i.In("bindings"));
        // For texts the count is the length in characters; no rule is set for what they contain.
        for (const char* n : {"headline", "replyText", "body"})
            i.Count(n, Range(0, 1'000'000, "text length"));
        i.Count("moreBindings", Range(0, 1000, "bindings"));
        NewsBindingRules(i.In("moreBindings"));
    }

    // Block 9: the clubs.
    {
        const Scope t = top.In("teams");
        // Keeps clubs above the nations, which end at FIRST_TEAM_ID - 1. Overlapping ids would
        // make a SIDE field ambiguous.
        t.F("id", Range(FIRST_TEAM_ID, ID_LIMIT, "club id"));
        t.F("countryId", Id(IdTable::NATION));
        t.F("homeGroundId", Id(IdTable::GROUND));
        // 0 and -1 both mean no coach. Other ids may belong to the staff or to a user's coach,
        // since the STAFF list holds both.
        t.F("coachId", Id(IdTable::STAFF, {0, -1}));
        t.F("wealthLevel", Range(0, 20, "wealth level"));
        t.F("squad", Player());
        t.F("spare", Unread());
        // A place in the eleven may be empty with -1, while the squad entry above takes a valid
        // player index and nothing else.
        t.F("eleven", Player({-1}));
        for (const char* n : {"wicketKeeper", "captain", "openingBowler1", "openingBowler2"})
            t.F(n, Player({-1}));
        t.F("playsToday", Flag());
        t.F("spare2", Unread());
        t.F("jobSecurity", Real(-1e6, 1e6, "job security"));
        t.F("humanManaged", Flag());
        // The balance may be negative, as may the monthly sums below, so the limits are
        // symmetrical.
        t.F("balance", Real(-BALANCE, BALANCE, "money"));
        t.F("salaryBudget", Range(-SALARY_BUDGET, SALARY_BUDGET, "money"));
        for (const char* n : {"handouts", "prizeMoney", "gateReceipts", "wages", "penalties"})
            t.F(n, Real(-MONEY, MONEY, "money"));
        // Cannot be more than the squad has slots, and may equal that number because it is a
        // count.
        t.F("overseasCount", Range(0, CTeam::SQUAD_SLOTS, "players"));
        t.F("substituteOverseasCount", Range(0, CTeam::SQUAD_SLOTS, "players"));
        t.F("teamRating", Real(-1e6, 1e6, "rating"));
        t.Count("coachMarket", Range(0, MATCH_TALLY, "entries"));
        t.F("coachMarket.kind", Range(COACHLIST_APPLIED, COACHLIST_FORMER, "kind"));
        t.F("coachMarket.staffId", Id(IdTable::STAFF));
    }

    // Block 10: the players.
    {
        const Scope p = top.In("players");
        p.F("id", Range(0, ID_LIMIT, "player id"));
        // The single fields accept 0 for a player whose birthday is unknown; the check at the end
        // of this block makes sure that the three are then 0 together.
        p.F("birthDay", Range(0, 31, "day"));
        p.F("birthMonth", Range(0, 12, "month"));
        p.F("birthYear", Range(0, YEAR_HIGH, "year"));
        p.F("nationality", Id(IdTable::NATION, {0}));
        p.F("secondNationality", Id(IdTable::NATION, {0}));
        p.F("aprilTeam", Id(IdTable::CLUB, {0}));
        p.F("octoberTeam", Id(IdTable::CLUB, {0}));
        // A player has two contracts with the same fields, so one loop writes the rules under both
        // prefixes, giving paths such as "aprilContract.wage".
        for (const char* contract : {"aprilContract", "octoberContract"}) {
            const Scope c = p.In(contract);
            c.Date("joined", DateKind::DAY_OR_NONE);
            c.F("type", Range(CONTRACT_FREE_AGENT, CONTRACT_CENTRAL, "contract type"));
            c.F("wage", Range(0, 1'000'000'000, "wage"));
            c.F("years", Range(0, 100, "years"));
        }
        for (const char* n : {"battingPotential", "bowlingPotential", "fieldingPotential", "captaincy", "potential",
                              "frontFoot", "backFoot", "offSide", "onSide", "againstPace", "againstSpin",
                              "scoringSpeed", "bowlingSkill", "consistency", "variation", "movement",
                              "throwingAccuracy", "speed", "nearCatching", "farCatching", "keepingCatching",
                              "keepingMovement", "injuryProneness"})
            p.F(n, Range(-100, 1000, "skill"));
        for (const char* n : {"dbValue480", "dbValues496", "dbValue552", "dbValues620"})
            p.F(n, Any("kept as the database gave it"));
        p.F("battingHand", Flag());
        p.F("favouritePosition", Range(0, 11, "position"));
        p.F("secondFavouritePosition", Range(0, 11, "position"));
        p.F("bowlingArm", Range(0, 1, "arm"));
        p.F("bowlingType", Range(0, 6, "bowling type"));
        p.F("fieldingPosition", Range(0, 2, "fielding position"));
        p.F("keeperStatus", Range(0, 2, "keeper status"));
        p.F("battingForm", Real(-1000, 1000, "form"));
        p.F("bowlingForm", Real(-1000, 1000, "form"));
        p.F("morale", Range(-1000, 1000, "morale"));
        p.F("fitness", Real(-1000, 1000, "fitness"));
        p.F("injured", Flag());
        p.F("injuryTypeId", Id(IdTable::INJURY_TYPE, {0}));
        p.F("injuryDays", Range(-1, SMALL_TALLY, "days"));
        for (const char* n : {"reservedFlag652", "reservedFlag653"})
            p.F(n, Unread());
        for (const char* n : {"centralContract", "rested", "retiredTests", "retiredOdis", "retiringAtSeasonEnd",
                              "retired", "overseasRegistration", "signedForOtherClub", "onNationalDuty", "generated"})
            p.F(n, Flag());
        p.Date("lastQualifyingMatch", DateKind::DAY_OR_NONE);
        // A range cannot express a gap, so this is a check of its own: 0 to SIDE_PLAYERS pass, 999
        // passes, and 12 fails.
        p.F("selectionPosition", Custom([](const RuleContext&, int64_t v, std::string& reason) {
            if ((v >= 0 && v <= SIDE_PLAYERS) || v == 999)
                return true;
            reason = "selection position " + std::to_string(v) + " is neither 0..11 nor 999";
            return false;
        }));
        p.F("reserved708", Unread());
        PlayerStatsRules(p.In("stats"));
        // Tests the birthday as a whole. The ranges above would let 5.0.1980 through, which fails
        // here because month 0 is accepted just when day and year are 0 too.
        p.Check<CPlayer>("", [](const RuleContext&, const CPlayer& x, std::string& field, std::string& reason) {
            return DayFits(x.mi_birthDay, x.mi_birthMonth, x.mi_birthYear, field, reason, BIRTH_FIELDS, true, true);
        });
    }

    // Blocks 11 and 22: the fixtures.
    for (const char* list : {"fixtures", "todaysFixtures"}) {
        const Scope f = top.In(list);
        f.F("homeId", Id(IdTable::SIDE));
        f.F("awayId", Id(IdTable::SIDE));
        f.F("competitionId", Id(IdTable::COMPETITION));
        f.F("stage", StageRule());
        f.F("fixtureNumber", Range(1, ID_LIMIT, "fixture number"));
        f.F("status", Codes({FIXTURE_SCHEDULED, FIXTURE_MATCH_CREATED, FIXTURE_PLAYED, FIXTURE_HUMAN_TODAY},
                            "fixture status"));
        // Below 1: the home club's ground.
        f.F("groundId", Custom([](const RuleContext& c, int64_t v, std::string& reason) {
            // Any number from -ID_LIMIT to 0 passes without a lookup; from 1 on it has to be an
            // existing ground. A plain id rule with extra codes would accept just the numbers it
            // lists.
            if ((v < 1 && v >= -ID_LIMIT) || c.Holds(IdTable::GROUND, v))
                return true;
            // There are two ways to fail, so the message depends on the sign: one below 1 can have
            // failed just by being under the lower limit, and one from 1 on by naming no ground.
            reason = v < 1 ? "ground " + std::to_string(v) + " below " + std::to_string(-ID_LIMIT)
                           : "no ground with id " + std::to_string(v);
            return false;
        }));
        f.Date("date", DateKind::DAY);
        f.F("matchId", Range(-1, ID_LIMIT, "match id"));
        f.F("resultKind", Range(RESULT_NONE, RESULT_NO_RESULT, "result kind"));
        f.F("margin", Range(-MATCH_TALLY, MATCH_TALLY, "margin"));
        f.F("winnerId", Id(IdTable::SIDE, {0, -1}));
    }

    // Block 12: the staff.
    StaffRules(top.In("staff"));
    // Adds the birthday check to the node on which StaffRules has set its field rules; the length
    // limit for the same list follows near the end of the tree's lists.
    top.Check<CStaff>("staff", [](const RuleContext&, const CStaff& c, std::string& field, std::string& reason) {
        return CoachBornOnADay(c, field, reason);
    });

    // Block 13: the grounds.
    {
        const Scope g = top.In("grounds");
        g.F("id", Range(0, ID_LIMIT, "ground id"));
        g.F("countryId", Id(IdTable::NATION, {0}));
        // A ground has to have a climate, while its country may be 0.
        g.F("climateId", Id(IdTable::CLIMATE));
        g.F("dbValues", Any("kept as the database gave it"));
        g.F("dbValue", Any("kept as the database gave it"));
        g.F("hasExtraTexts", Flag());
        g.F("order", Range(-ID_LIMIT, ID_LIMIT, "order"));
        for (const char* n : {"bounce", "turn", "changeRate", "savedBounce", "savedTurn", "savedChangeRate"})
            g.F(n, Real(-1000, 1000, "pitch value"));
        for (const char* n : {"bounceSet", "turnSet", "changeRateSet"})
            g.F(n, Flag());
    }

    // Block 14: the player movements.
    {
        const Scope m = top.In("playerMovements");
        m.Date("date", DateKind::DAY);
        // A player can come from or go to somewhere that is not a club, so the MOVEMENT codes are
        // accepted beside existing clubs.
        m.F("from", Id(IdTable::CLUB, {MOVEMENT_NONE, MOVEMENT_RETIRED, MOVEMENT_YOUTH, MOVEMENT_CHAIRMAN}));
        m.F("to", Id(IdTable::CLUB, {MOVEMENT_NONE, MOVEMENT_RETIRED, MOVEMENT_YOUTH, MOVEMENT_CHAIRMAN}));
        m.F("player", Player({-1}));
    }

    // Blocks 15 and 16.
    top.F("seasons.id", Range(SEASON_LOW, SEASON_HIGH, "season"));
    top.F("injuryTypes.id", Range(0, ID_LIMIT, "injury type id"));
    top.F("injuryTypes.runtime", Unread());
    top.F("injuryTypes.daysOut", Range(0, SMALL_TALLY, "days"));

    // Block 17: the competition events.
    {
        const Scope e = top.In("competitionEvents");
        // Holds either a season's id or one of two codes that stand for all seasons of a kind. The
        // codes lie below SEASON_LOW, so they cannot be mistaken for a season.
        e.F("seasonSelector", Custom([](const RuleContext&, int64_t v, std::string& reason) {
            if (v == EVENT_APRIL_SEASONS || v == EVENT_OCTOBER_SEASONS || (v >= SEASON_LOW && v <= SEASON_HIGH))
                return true;
            reason = "season selector " + std::to_string(v) + " is neither -1, -2 nor a season id";
            return false;
        }));
        e.F("eventType", Range(0, 7, "event type"));
        e.F("dayNumber", Range(0, DAY_NUMBER_HIGH, "day"));
        e.F("competitionId", Id(IdTable::COMPETITION, {0}));
        e.F("done", Flag());
    }

    // Block 18: the transfer offers.
    {
        const Scope o = top.In("transferOffers");
        o.F("renewal", Flag());
        o.F("player", Player());
        o.F("userOffer", Flag());
        o.F("replaces", Flag());
        // -1 is accepted when the offer replaces nobody. The player the offer is for, just above,
        // always has to exist.
        o.F("replacedPlayer", Player({-1}));
        o.F("clubId", Id(IdTable::CLUB));
        o.F("state", Range(OFFER_NEW, OFFER_ACCEPTED, "offer state"));
        o.F("searchKind", Range(-1000, 1000, "search kind"));
        o.F("score", Real(-1e9, 1e9, "score"));
        o.F("weight", Real(-1e9, 1e9, "weight"));
        o.F("playerType", Range(0, OFFERTYPE_SUBSTITUTE_OVERSEAS, "player type"));
        o.F("askedWage", Range(-1, 1'000'000'000, "wage"));
        o.F("askedSeasons", Range(-1, 100, "seasons"));
        o.F("offeredWage", Range(-1, 1'000'000'000, "wage"));
        o.F("offeredSeasons", Range(-1, 100, "seasons"));
        o.F("countdown", Range(-1000, 1000, "days"));
    }

    // Block 19: the countries, and their extension.
    {
        const Scope c = top.In("countries");
        // The four names are texts, not numbers, and get a rule that accepts everything so that
        // they count as considered.
        c.F("name", Unread());
        c.F("shortName", Unread());
        c.F("secondName", Unread());
        c.F("secondShortName", Unread());
        c.F("autoSquad", Flag());
        // The counterpart of the clubs' lower limit: nations fill 1 to FIRST_TEAM_ID - 1, which
        // also leaves 0 free to mean none.
        c.F("id", Range(1, FIRST_TEAM_ID - 1, "nation id"));
        c.F("regionId", Range(-ID_LIMIT, ID_LIMIT, "region"));
        c.F("dbValues", Any("kept as the database gave it"));
        c.F("coachId", Id(IdTable::STAFF, {0, -1}));
        c.F("jobSecurity", Real(-1e6, 1e6, "job security"));
        c.F("humanManaged", Flag());
        c.F("playsToday", Flag());
        c.F("squadNamed", Flag());
        c.F("centralContracts", Flag());
        c.F("squadSizeLimit", Range(0, 1000, "players"));
        c.F("regionRule", Flag());
        c.F("overseasRule", Flag());
        // -1 is allowed here, but not for the substitute players below, whose lowest value is 0.
        c.F("maxOverseas", Range(-1, CTeam::SQUAD_SLOTS, "players"));
        c.F("maxOverseasSeasons", Range(0, 100, "seasons"));
        c.F("substituteOverseasRule", Flag());
        c.F("dbByte2", Any("kept as the database gave it"));
        c.F("maxSubstituteOverseas", Range(0, CTeam::SQUAD_SLOTS, "players"));
        c.F("oneClubRule", Flag());
        c.F("dbValue3", Any("kept as the database gave it"));
        c.F("signingLikelihood", Range(0, 20, "likelihood"));
        c.F("spare", Unread());
        c.F("currentTour", Id(IdTable::TOUR, {0}));
        c.F("squadType", Range(0, 5, "squad type"));
        c.F("secondSquadType", Range(0, 5, "squad type"));
        c.F("eleven", Player({-1}));
        for (const char* n : {"wicketKeeper", "captain", "openingBowler1", "openingBowler2"})
            c.F(n, Player({-1}));
        // The first three lists come from the country's block and the two squadLists from its
        // extension. Their entries are player indexes and none may be -1; a list with nobody in it
        // is simply empty.
        for (const char* list : {"nationalSquad", "testSelection", "oneDaySelection", "squadList1", "squadList2"}) {
            c.Count(list, Range(0, SMALL_TALLY, "players"));
            c.In(list).F("value", Player());
        }
        c.Count("applicants", Range(0, MATCH_TALLY, "entries"));
        c.F("applicants.kind", Range(COACHLIST_APPLIED, COACHLIST_FORMER, "kind"));
        c.F("applicants.staffId", Id(IdTable::STAFF));
        c.F("centralContractsNamed", Flag());
    }

    // Block 20: the competitions, and their extension.
    {
        const Scope c = top.In("competitions");
        // Ids start at 1, since 0 means no competition in fields such as leadCompetition.
        c.F("id", Range(1, ID_LIMIT, "competition id"));
        c.F("dbByte", Any("kept as the database gave it"));
        c.F("leadCompetition", Id(IdTable::COMPETITION, {0}));
        c.F("state", Range(0, 2, "state"));
        c.F("dbValue", Any("kept as the database gave it"));
        c.F("format", Range(0, 2, "format"));
        c.F("matchLength", Range(0, 1000, "length"));
        c.F("matchType", Range(0, MATCHTYPE_20_OVERS, "match type"));
        c.F("roundRobinType", Range(0, 1, "round robin type"));
        // The same limits that CompetitionSave applies while it reads, because loops over the
        // teams run up to this number. MAX_TEAMS itself is accepted as a count.
        c.F("numTeams", Range(0, CCompetition::MAX_TEAMS, "teams"));
        c.F("stage", Range(-1, 5, "stage"));
        c.F("promotionPlaces", Range(0, CCompetition::MAX_TEAMS, "places"));
        c.F("relegationPlaces", Range(0, CCompetition::MAX_TEAMS, "places"));
        c.F("runSeason", Custom([](const RuleContext&, int64_t v, std::string& reason) {
            if (v == -1 || (v >= 0 && v <= SEASON_HIGH))
                return true;
            reason = "season " + std::to_string(v) + " outside -1..1000";
            return false;
        }));
        for (const char* n : {"winPoints", "tiePoints", "drawPoints", "lossPoints"})
            c.F(n, Range(-1000, 1000, "points"));
        // The team ids are one array in the record but are stored under two names, the first 20 as
        // teamIds and the rest as laterTeamIds, so both names need the same rule.
        c.F("teamIds", Id(IdTable::SIDE, {0, -1}));
        c.F("laterTeamIds", Id(IdTable::SIDE, {0, -1}));
        c.F("knockout", Id(IdTable::SIDE, {0, -1}));
        c.Count("table", Range(0, 1000, "rows"));
        TableRowRules(c.In("table"));
        c.Count("conditions", Range(0, 1000, "entries"));
        PlayingConditionsRules(c.In("conditions"));
        c.Count("rounds", Range(0, SMALL_TALLY, "rounds"));
        // False, because a competition's rounds lie on day numbers of the season and not at
        // offsets from a start day.
        RoundRules(c.In("rounds"), false);
        c.Count("history", Range(0, SMALL_TALLY, "entries"));
        const Scope h = c.In("history");
        h.F("seasonId", Range(0, SEASON_HIGH, "season"));
        h.F("competitionId", Id(IdTable::COMPETITION, {0}));
        // Ranges and not lookups, so an old entry may name a winner that no longer exists as a
        // side.
        h.F("winner", Range(-ID_LIMIT, ID_LIMIT, "winner"));
        h.F("runnerUp", Range(-ID_LIMIT, ID_LIMIT, "runner-up"));
        c.F("champion", Flag());
    }

    // Limits the length of the top-level lists in one place. The rules for their entries are set
    // elsewhere in this function, and Count leaves them untouched. A list added to the career
    // needs its name here to get this limit.
    for (const char* list : {"userCoaches", "teams", "players", "fixtures", "staff", "grounds", "playerMovements",
                             "seasons", "injuryTypes", "competitionEvents", "transferOffers", "countries",
                             "competitions", "todaysFixtures", "fieldSettings", "fieldingPositions",
                             "internationalSeries", "triangularTournaments", "climates", "plans", "tours",
                             "groupTournaments"})
        top.Count(list, Range(0, MATCH_TALLY, "entries"));

    // Blocks 21 and 24: nothing fills them.
    top.Count("reservedA", Range(0, MATCH_TALLY, "entries"));
    top.Count("reservedB", Range(0, MATCH_TALLY, "entries"));

    // Block 25: the field settings.
    {
        const Scope f = top.In("fieldSettings");
        f.F("id", Range(0, ID_LIMIT, "row"));
        // Positions are places in the list of fielding positions, so each has to be from 0 to one
        // less than its length; with no positions loaded, none passes.
        f.F("positions", Id(IdTable::FIELDING_POSITION));
        f.F("keeperUp", Flag());
        f.F("spare", Unread());
        f.F("attackSum", Range(-ID_LIMIT, ID_LIMIT, "attack"));
    }

    // Block 26: the fielding positions.
    {
        const Scope f = top.In("fieldingPositions");
        f.F("x", Range(-100000, 100000, "point"));
        f.F("y", Range(-100000, 100000, "point"));
        f.F("planFlag", Flag());
        f.F("legBehindSquare", Flag());
        f.F("attack", Range(-1000, 1000, "attack"));
        f.F("loaded", Flag());
    }

    // Block 27: the international series.
    {
        const Scope x = top.In("internationalSeries");
        // Series and triangular tournaments start at 600 and group tournaments use 505 to 549, so
        // the two groups cannot collide when their ids are joined in the COMPETITION list.
        x.F("id", Range(600, ID_LIMIT, "series id"));
        x.F("tourValue", Range(0, YEAR_HIGH, "year"));
        x.F("state", Range(SERIESSTATE_RUNNING, SERIESSTATE_EXPIRED, "series state"));
        x.F("side1", Id(IdTable::NATION));
        x.F("side2", Id(IdTable::NATION));
        for (const char* n : {"matchesScheduled", "matchesPlayed", "side1Wins", "side2Wins", "draws", "ties",
                              "side1RankingMatches", "side2RankingMatches"})
            x.F(n, Tally(SMALL_TALLY, "matches"));
        x.F("side1RankingPoints", Range(-CAREER_TALLY, CAREER_TALLY, "ranking points"));
        x.F("side2RankingPoints", Range(-CAREER_TALLY, CAREER_TALLY, "ranking points"));
        // The SERIES list holds both kinds, so this lookup makes sure that the id exists, not that
        // it is a triangular tournament.
        x.F("triangularId", Id(IdTable::SERIES, {0}));
        x.F("lastSeasonId", Range(0, SEASON_HIGH, "season"));
        x.F("spare1", Unread());
        x.F("spare2", Unread());
        x.F("seasonId", Range(0, SEASON_HIGH, "season"));
        // These loose ranges let 0 through for dates not set. The check below then tests the four
        // dates as whole days.
        for (const char* n : {"startDay", "firstDay", "lastDay", "endDay"})
            x.F(n, Range(0, 31, "day"));
        for (const char* n : {"startMonth", "firstMonth", "lastMonth", "endMonth"})
            x.F(n, Range(0, 12, "month"));
        for (const char* n : {"startYear", "firstYear", "lastYear", "endYear"})
            x.F(n, Range(0, YEAR_HIGH, "year"));
        x.Check<CInternationalSeries>("", [](const RuleContext&, const CInternationalSeries& r, std::string& field,
                                             std::string& reason) {
            // The names are static because they never change and the function has nothing to
            // capture. Each array is in the order day, month, year, which DayFits relies on.
            static const char* const start[3] = {"startDay", "startMonth", "startYear"};
            static const char* const first[3] = {"firstDay", "firstMonth", "firstYear"};
            static const char* const last[3] = {"lastDay", "lastMonth", "lastYear"};
            static const char* const end[3] = {"endDay", "endMonth", "endYear"};
            // The dates are joined by &&, so the first bad one ends the test and its message
            // stays. Each may be all 0; their order relative to each other is not compared.
            return DayFits(r.mi_startDay, r.mi_startMonth, r.mi_startYear, field, reason, start, true) &&
                   DayFits(r.mi_firstDay, r.mi_firstMonth, r.mi_firstYear, field, reason, first, true) &&
                   DayFits(r.mi_lastDay, r.mi_lastMonth, r.mi_lastYear, field, reason, last, true) &&
                   DayFits(r.mi_endDay, r.mi_endMonth, r.mi_endYear, field, reason, end, true);
        });
    }

    // Block 28: the triangular tournaments.
    {
        const Scope t = top.In("triangularTournaments");
        t.F("id", Range(600, ID_LIMIT, "tournament id"));
        t.F("tourId", Id(IdTable::TOUR, {0}));
        t.F("tourValue", Range(0, YEAR_HIGH, "year"));
        t.F("host", Id(IdTable::NATION, {0}));
        for (const char* n : {"winPoints", "tiePoints", "lossPoints", "drawPoints"})
            t.F(n, Range(-1000, 1000, "points"));
        t.F("meetings", Range(0, 100, "meetings"));
        t.F("finals", Range(0, 100, "finals"));
        t.Date("created", DateKind::DAY_OR_NONE);
        t.F("finalist1Wins", Tally(100, "wins"));
        t.F("finalist2Wins", Tally(100, "wins"));
        t.F("spare", Unread());
        // Three teams take part, so the table below has at most three rows and the finalists are
        // at most two.
        t.Count("teams", Range(0, 3, "teams"));
        t.F("teams.value", Id(IdTable::NATION));
        t.Count("finalists", Range(0, 2, "finalists"));
        // A finalist may be 0 while it is undecided; a team of the tournament, two lines up, has
        // to be an existing nation.
        t.F("finalists.value", Id(IdTable::NATION, {0}));
        t.Count("roundDates", Range(0, SMALL_TALLY, "rounds"));
        RoundRules(t.In("roundDates"), false);
        t.Count("table", Range(0, 3, "rows"));
        TableRowRules(t.In("table"));
    }

    // Block 29: the climates, and their extension.
    {
        const Scope c = top.In("climates");
        c.F("id", Range(-ID_LIMIT, ID_LIMIT, "climate id"));
        // Equal limits: a climate must have exactly twelve months. The count is kept under
        // monthCount, while the months' own values lie under "months".
        c.Count("monthCount", Range(12, 12, "months"));
        c.F("months.rainCategory", Range(0, 100, "rain category"));
        c.F("months.meanWeather", Real(-1000, 1000, "weather"));
        c.Count("forecast", Range(0, 1000, "days"));
        c.F("forecast.value", Real(-1000, 1000, "weather"));
        c.F("weatherSpread", Real(-1000, 1000, "weather"));
        c.F("weatherThresholds", Range(-1000, 1000, "weather"));
        c.F("weatherValue", Real(-1000, 1000, "weather"));
    }

    // Blocks 30 and 31: the bowling plans.
    {
        const Scope p = top.In("plans");
        p.F("id", Range(0, ID_LIMIT, "plan id"));
        p.F("sideBall", Range(0, SMALL_TALLY, "ball"));
        for (const char* n : {"edited", "restriction", "pace", "spin"})
            p.F(n, Flag());
        p.F("totalEffort", Real(-1e6, 1e6, "effort"));
        p.Count("balls", Range(0, SMALL_TALLY, "balls"));
        const Scope ball = p.In("balls");
        // A planned ball has to name an existing row of the field settings; there is no value for
        // none.
        ball.F("fieldSetting", Id(IdTable::FIELD_SETTING));
        ball.F("side", Range(0, 1, "side"));
        // The same codes as for the ball being bowled, but 0 is not accepted, because a plan's
        // ball has its length and movement chosen already.
        ball.F("length", Range(8001, 8004, "length code"));
        ball.F("movement", Range(9001, 9011, "movement code"));
        ball.F("further", Any("copied with the ball, never read"));
        ball.F("effort", Range(0, 10, "effort"));
    }

    // Block 32: the tours.
    {
        const Scope t = top.In("tours");
        t.F("id", Range(1, ID_LIMIT, "tour id"));
        // A list of codes and not a range, so a number that lies between two states is refused.
        t.F("state", Codes({TOURSTATE_SCHEDULED, TOURSTATE_UNDER_WAY, TOURSTATE_FINISHED}, "tour state"));
        t.F("spare", Unread());
        t.F("yearValue", Range(0, YEAR_HIGH, "year"));
        t.F("seasonId", Range(0, SEASON_HIGH, "season"));
        t.F("startDay", Range(0, DAY_NUMBER_HIGH, "day"));
        t.F("created", Flag());
        t.F("host", Id(IdTable::NATION));
        t.F("touring", Id(IdTable::NATION, {0}));
        t.F("third", Id(IdTable::NATION, {0}));
        // The range test protects the cast: IsKnownTourKind takes a 32-bit number, and a larger
        // one would be cut down and might pass as a known kind.
        t.F("kind", Custom([](const RuleContext&, int64_t v, std::string& reason) {
            if (v >= INT32_MIN && v <= INT32_MAX && IsKnownTourKind(static_cast<int32_t>(v)))
                return true;
            reason = "tour kind " + std::to_string(v) + " is neither 0..2 nor a group tournament's id";
            return false;
        }));
        // Both fields accept the id of a series or of a triangular tournament, and 0 for none.
        t.F("seriesId", Id(IdTable::SERIES, {0}));
        t.F("secondId", Id(IdTable::SERIES, {0}));
        t.F("meetings", Range(0, 100, "meetings"));
        t.F("finals", Range(0, 100, "finals"));
        t.Count("actions", Range(0, SMALL_TALLY, "actions"));
        t.F("actions.type", Custom([](const RuleContext&, int64_t v, std::string& reason) {
            if (v >= INT32_MIN && v <= INT32_MAX && IsKnownTourAction(static_cast<int32_t>(v)))
                return true;
            reason = "action " + std::to_string(v) + " is no tour step";
            return false;
        }));
        // Counted from the tour's start and may be negative, for a step that falls before it.
        t.F("actions.dayOffset", Range(-DAY_NUMBER_HIGH, DAY_NUMBER_HIGH, "day offset"));
        t.F("actions.spare", Unread());
    }

    // Blocks 33 and 34, and their extension.
    for (const char* list : {"liveMatches", "finishedMatches"}) {
        top.Count(list, Range(0, MATCH_TALLY, "matches"));
        MatchRules(top.In(list));
    }
    top.F("fielder", Player({-1})); // the ball in play's fielder

    // Block 35: the group tournaments.
    {
        const Scope g = top.In("groupTournaments");
        // The upper end stays below 600, where the ids of the series begin.
        g.F("id", Range(505, 549, "group tournament id"));
        g.F("setUp", Flag());
        g.F("keptValue", Any("kept as the database gave it"));
        g.F("host", Id(IdTable::NATION, {0}));
        g.F("startDay", Range(0, DAY_NUMBER_HIGH, "day"));
        g.F("stage", Range(0, 4, "stage"));
        g.F("numGroups", Range(0, 100, "groups"));
        g.F("year", Range(0, YEAR_HIGH, "year"));
        g.Count("memberSources", Range(0, 1000, "members"));
        g.F("memberSources.group", Range(0, 100, "group"));
        g.F("memberSources.sourceId", Range(-ID_LIMIT, ID_LIMIT, "source"));
        g.F("memberSources.sourcePosition", Range(-ID_LIMIT, ID_LIMIT, "position"));
        g.Count("groups", Range(0, 100, "groups"));
        {
            const Scope group = g.In("groups");
            // A group may leave a ground open with 0. Anything else has to be an existing ground.
            for (const char* n : {"firstGroundId", "ground1Id", "ground2Id"})
                group.F(n, Id(IdTable::GROUND, {0}));
            group.F("further", Any("kept as the database gave it"));
            group.Count("table", Range(0, 1000, "rows"));
            TableRowRules(group.In("table"));
            group.Count("rounds", Range(0, SMALL_TALLY, "rounds"));
            // True, because these rounds are counted from the tournament's start day; the later
            // stages below pass the same.
            RoundRules(group.In("rounds"), true);
        }
        g.Count("overallTable", Range(0, 1000, "rows"));
        TableRowRules(g.In("overallTable"));
        for (const char* rounds : {"secondStageRounds", "semiFinalRounds", "finalRounds"}) {
            g.Count(rounds, Range(0, SMALL_TALLY, "rounds"));
            RoundRules(g.In(rounds), true);
        }
        // 0 and -1 are accepted for places not decided yet. These are nations and not sides, as no
        // club can take one.
        for (const char* n : {"semiFinalists", "finalists", "champion", "runnerUp", "furtherPlaces"})
            g.F(n, Id(IdTable::NATION, {0, -1}));
        g.Date("date", DateKind::PARTS); // its year and season
    }

    // Block 36: the screen values.
    top.F("shownNewsItem", Any("every reader bounds it by the inbox"));
    top.F("infoView", Any("every reader bounds it"));
    top.F("highlightOptions", Flag());
    top.F("bowlMode", Any("every reader bounds it"));
    top.F("replaySpeed", Any("every reader bounds it"));
    for (const char* n : {"autosave", "spareOption", "matchSounds"})
        top.F(n, Flag());

    // Block 37: the record books, and the rows the extension keeps.
    for (const char* book : {"testBook", "firstClassBook", "odiBook", "listABook", "books"})
        RecordBookRules(top.In(book));
    // There has to be exactly one row set for each of the four kinds of book.
    top.Count("books", Range(4, 4, "books"));

    // Block 38: the history lines.
    top.F("historyCount", Range(-1, MATCH_TALLY, "count"));
    // A history line has the same fields as a player's statistics and is held to the same limits.
    PlayerStatsRules(top.In("histories"));

    // The extension's counters: loading raises one that is low to what the
    // records hold (and to 0); one that only grows must have room to grow.
    top.F("nextMatchId", Range(INT32_MIN, ID_LIMIT, "match id"));
    top.F("transferSquadChanges", Range(INT32_MIN, ID_LIMIT, "count"));
    top.F("lastNewsItemId", Range(INT32_MIN, ID_LIMIT, "item id"));

    // The day's pitches of the user sides' fixtures: drawn within a pitch's
    // 0..10.
    top.Count("dayPitches", Range(0, SMALL_TALLY, "pitches"));
    {
        const Scope p = top.In("dayPitches");
        // Has to match a fixture in the full list. The context takes its fixture numbers from
        // there and not from today's fixtures.
        p.F("fixtureNumber", Id(IdTable::FIXTURE));
        for (const char* n : {"bounce", "turn"})
            p.F(n, Real(0, 10, "pitch value"));
    }

    // The root is a member of the builder, not a local variable, so a plain return would copy the
    // whole tree. The builder is not used after this.
    return std::move(b.root);
}

} // namespace

// The tree is built on the first call and kept until the program ends, so references to it and its
// nodes stay good. The language makes sure that a static local is built once even when threads
// call this together. Values that belong to a career are not in it; they come from the RuleContext
// given with each test.
const RuleNode& RuleTree()
{
    static const RuleNode tree = BuildTree();
    return tree;
}

} // namespace save
