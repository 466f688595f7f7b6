#include "screens/shared/PlayerOrders.h"

#include "screens/shared/ScreenKit.h"
#include "world/Player.h"
#include "world/SeriesState.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

// The orders' own parts, in a namespace of their own: the shared screen
// code is compiled together in batches.
namespace playerorders {

// ------------------------------------------------------------ the columns

// The lists a row of the column table serves.
enum ListBits : uint8_t {
    CLUB = 1 << PLAYERLIST_CLUB,
    SQUAD = 1 << PLAYERLIST_NATIONAL_SQUAD,
    POOL = 1 << PLAYERLIST_NATIONAL_POOL,
    SEARCH = 1 << PLAYERLIST_SEARCH,
    NATIONAL = SQUAD | POOL,
    ALL_LISTS = CLUB | NATIONAL | SEARCH,
};

uint8_t BitOf(PlayerListKind list)
{
    return list >= PLAYERLIST_CLUB && list <= PLAYERLIST_SEARCH ? static_cast<uint8_t>(1u << list) : 0;
}

// The kinds of view. The same kind has different view ids on the club and
// national pages and in the search.
enum ViewKind : int32_t {
    VIEW_UNKNOWN = 0,
    VIEW_BASIC,
    VIEW_CONTRACT,
    VIEW_AVAILABILITY,
    VIEW_BATTING_SKILLS,
    VIEW_BOWLING_SKILLS,
    VIEW_BATTING_STATS, // of the block the view id names
    VIEW_BOWLING_STATS,
    VIEW_ANY,           // in the column table: every view, even one the list does not know
    VIEW_KNOWN,         // in the column table: every view the list knows
};

// The view ids other than the statistics views, by list.
struct CViewRow {
    uint8_t mb_lists;
    int32_t mi_view;
    ViewKind me_kind;
};
constexpr CViewRow VIEWS[] = {
    {CLUB | NATIONAL, LISTVIEW_BASIC, VIEW_BASIC},
    {CLUB, LISTVIEW_CONTRACT, VIEW_CONTRACT},
    {CLUB | NATIONAL, LISTVIEW_AVAILABILITY, VIEW_AVAILABILITY},
    {CLUB | NATIONAL, LISTVIEW_BATTING_SKILLS, VIEW_BATTING_SKILLS},
    {CLUB | NATIONAL, LISTVIEW_BOWLING_SKILLS, VIEW_BOWLING_SKILLS},
    {SEARCH, SEARCHVIEW_BASIC, VIEW_BASIC},
    {SEARCH, SEARCHVIEW_CONTRACT, VIEW_CONTRACT},
    {SEARCH, SEARCHVIEW_BATTING_SKILLS, VIEW_BATTING_SKILLS},
    {SEARCH, SEARCHVIEW_BOWLING_SKILLS, VIEW_BOWLING_SKILLS},
};

// When a column row applies, beyond its lists and view.
enum RowCondition : uint8_t {
    ALWAYS,
    MULTI_DAY_BLOCK, // statistics of blocks 0, 2, 4, 6
    ONE_DAY_BLOCK,   // statistics of blocks 1, 3, 5, 7
    APRIL_CONTRACTS, // the club's contracts are the April season's
    OCTOBER_CONTRACTS,
};

// One column of a view: the first row that matches a (list, view, column)
// gives its order and caption. The statistics rows read the view's block.
struct CColumnRow {
    uint8_t mb_lists;
    ViewKind me_view;
    int32_t mi_column;
    RowCondition me_when;
    PlayerOrder me_order;
    const char* ms_caption;
};

// clang-format off
constexpr CColumnRow COLUMNS[] = {
    // Name: the club page sorts by it in every view.
    {CLUB, VIEW_ANY, NAME_COLUMN, ALWAYS, ORDER_NAME, "Name"},
    {NATIONAL | SEARCH, VIEW_KNOWN, NAME_COLUMN, ALWAYS, ORDER_NAME, "Name"},

    // Basic data.
    {CLUB, VIEW_BASIC, 2, ALWAYS, ORDER_BATTING_FORM, "Batting Form"},
    {CLUB, VIEW_BASIC, 3, ALWAYS, ORDER_BATTING_RATING, "Batting Rating"},
    {CLUB, VIEW_BASIC, 4, ALWAYS, ORDER_BATTING_POSITION, "Batting Position"},
    {CLUB, VIEW_BASIC, 5, ALWAYS, ORDER_BATTING_HAND, "Batting Hand"},
    {CLUB, VIEW_BASIC, 6, ALWAYS, ORDER_BOWLING_FORM, "Bowling Form"},
    {CLUB, VIEW_BASIC, 7, ALWAYS, ORDER_BOWLING_CLASS, "Bowling Classification"},
    {CLUB, VIEW_BASIC, 8, ALWAYS, ORDER_BOWLING_RATING, "Bowling Rating"},
    {NATIONAL, VIEW_BASIC, 2, ALWAYS, ORDER_BATTING_FORM, "Bat Form"},
    {NATIONAL, VIEW_BASIC, 3, ALWAYS, ORDER_BATTING_RATING, "Bat Rating"},
    {NATIONAL, VIEW_BASIC, 4, ALWAYS, ORDER_BATTING_POSITION, "Bat Position"},
    {NATIONAL, VIEW_BASIC, 5, ALWAYS, ORDER_BATTING_HAND, "Bat Hand"},
    {NATIONAL, VIEW_BASIC, 6, ALWAYS, ORDER_BOWLING_FORM, "Bowl Form"},
    {NATIONAL, VIEW_BASIC, 7, ALWAYS, ORDER_BOWLING_CLASS, "Bowl Class"},
    {NATIONAL, VIEW_BASIC, 8, ALWAYS, ORDER_BOWLING_RATING, "Bowl Rating"},
    {SEARCH, VIEW_BASIC, 2, ALWAYS, ORDER_APRIL_TEAM, "NH Team"},
    {SEARCH, VIEW_BASIC, 3, ALWAYS, ORDER_OCTOBER_TEAM, "SH Team"},
    {SEARCH, VIEW_BASIC, 4, ALWAYS, ORDER_NATION, "Nation"},
    {SEARCH, VIEW_BASIC, 5, ALWAYS, ORDER_AGE, "DOB"},
    {SEARCH, VIEW_BASIC, 6, ALWAYS, ORDER_BATTING_POSITION, "Bat Pos"},
    {SEARCH, VIEW_BASIC, 7, ALWAYS, ORDER_BOWLING_CLASS, "Bowl Classification"},

    // Contracts: the club's of the season its country plays in; the search
    // shows both.
    {CLUB, VIEW_CONTRACT, 2, APRIL_CONTRACTS, ORDER_CONTRACT_END_APRIL, "Contract End Date"},
    {CLUB, VIEW_CONTRACT, 2, OCTOBER_CONTRACTS, ORDER_CONTRACT_END_OCTOBER, "Contract End Date"},
    {CLUB, VIEW_CONTRACT, 3, APRIL_CONTRACTS, ORDER_SALARY_APRIL, "Salary"},
    {CLUB, VIEW_CONTRACT, 3, OCTOBER_CONTRACTS, ORDER_SALARY_OCTOBER, "Salary"},
    {SEARCH, VIEW_CONTRACT, 2, ALWAYS, ORDER_CONTRACT_END_APRIL, "NH End Date"},
    {SEARCH, VIEW_CONTRACT, 3, ALWAYS, ORDER_CONTRACT_END_OCTOBER, "SH End Date"},
    {SEARCH, VIEW_CONTRACT, 4, ALWAYS, ORDER_SALARY_APRIL, "NH Salary"},
    {SEARCH, VIEW_CONTRACT, 5, ALWAYS, ORDER_SALARY_OCTOBER, "SH Salary"},

    // Availability.
    {CLUB | NATIONAL, VIEW_AVAILABILITY, 2, ALWAYS, ORDER_INTERNATIONAL_DUTY, "International Duty"},
    {CLUB | NATIONAL, VIEW_AVAILABILITY, 3, ALWAYS, ORDER_CONDITION, "Condition"},
    {CLUB | NATIONAL, VIEW_AVAILABILITY, 4, ALWAYS, ORDER_MORALE, "Morale"},

    // Batting skills.
    {ALL_LISTS, VIEW_BATTING_SKILLS, 2, ALWAYS, ORDER_FRONT_FOOT, "Front Foot"},
    {ALL_LISTS, VIEW_BATTING_SKILLS, 3, ALWAYS, ORDER_BACK_FOOT, "Back Foot"},
    {ALL_LISTS, VIEW_BATTING_SKILLS, 4, ALWAYS, ORDER_OFF_SIDE, "Off Side"},
    {ALL_LISTS, VIEW_BATTING_SKILLS, 5, ALWAYS, ORDER_ON_SIDE, "On Side"},
    {ALL_LISTS, VIEW_BATTING_SKILLS, 6, ALWAYS, ORDER_AGAINST_PACE, "vs Pace"},
    {ALL_LISTS, VIEW_BATTING_SKILLS, 7, ALWAYS, ORDER_AGAINST_SPIN, "vs Spin"},
    {ALL_LISTS, VIEW_BATTING_SKILLS, 8, ALWAYS, ORDER_SCORING_SPEED, "Scoring Speed"},
    {CLUB, VIEW_BATTING_SKILLS, 12, ALWAYS, ORDER_BATTING_RATING, "Batting Rating"},
    {NATIONAL | SEARCH, VIEW_BATTING_SKILLS, 12, ALWAYS, ORDER_BATTING_RATING, "Rating"},

    // Bowling skills.
    {ALL_LISTS, VIEW_BOWLING_SKILLS, 2, ALWAYS, ORDER_BOWLING_RATING, "Rating"},
    {CLUB, VIEW_BOWLING_SKILLS, 3, ALWAYS, ORDER_BOWLING_CLASS, "Bowling Classification"},
    {NATIONAL | SEARCH, VIEW_BOWLING_SKILLS, 3, ALWAYS, ORDER_BOWLING_CLASS, "Class"},
    {ALL_LISTS, VIEW_BOWLING_SKILLS, 4, ALWAYS, ORDER_BOWLING_SKILL, "Skill"},
    {ALL_LISTS, VIEW_BOWLING_SKILLS, 5, ALWAYS, ORDER_CONSISTENCY, "Consistency"},
    {ALL_LISTS, VIEW_BOWLING_SKILLS, 6, ALWAYS, ORDER_VARIATION, "Variation"},
    {ALL_LISTS, VIEW_BOWLING_SKILLS, 7, ALWAYS, ORDER_MOVEMENT, "Movement"},

    // Batting statistics of one block.
    {ALL_LISTS, VIEW_BATTING_STATS, 2, ALWAYS, ORDER_MATCHES, "Matches"},
    {ALL_LISTS, VIEW_BATTING_STATS, 3, ALWAYS, ORDER_INNINGS, "Innings"},
    {ALL_LISTS, VIEW_BATTING_STATS, 4, ALWAYS, ORDER_NOT_OUTS, "Not Outs"},
    {ALL_LISTS, VIEW_BATTING_STATS, 5, ALWAYS, ORDER_RUNS, "Runs"},
    {ALL_LISTS, VIEW_BATTING_STATS, 6, ALWAYS, ORDER_BATTING_AVERAGE, "Average"},
    {ALL_LISTS, VIEW_BATTING_STATS, 7, ALWAYS, ORDER_HIGH_SCORE, "Highest Score"},
    {ALL_LISTS, VIEW_BATTING_STATS, 8, ALWAYS, ORDER_HUNDREDS, "100's"},
    {ALL_LISTS, VIEW_BATTING_STATS, 9, ALWAYS, ORDER_FIFTIES, "50's"},
    {ALL_LISTS, VIEW_BATTING_STATS, 10, ALWAYS, ORDER_CATCHES, "Catches"},
    {ALL_LISTS, VIEW_BATTING_STATS, 11, ALWAYS, ORDER_STUMPINGS, "Stumpings"},

    // Bowling statistics of one block. The haul counters are five-wicket
    // innings and ten-wicket matches in the multi-day blocks, four- and
    // five-wicket innings in the one-day blocks; the national Squad page
    // names both kinds at once.
    {ALL_LISTS, VIEW_BOWLING_STATS, 2, ALWAYS, ORDER_MATCHES, "Matches"},
    {ALL_LISTS, VIEW_BOWLING_STATS, 3, ALWAYS, ORDER_BALLS_BOWLED, "Balls"},
    {ALL_LISTS, VIEW_BOWLING_STATS, 4, ALWAYS, ORDER_RUNS_CONCEDED, "Runs Conceeded"},
    {ALL_LISTS, VIEW_BOWLING_STATS, 5, ALWAYS, ORDER_WICKETS, "Wickets"},
    {ALL_LISTS, VIEW_BOWLING_STATS, 6, ALWAYS, ORDER_BOWLING_AVERAGE, "Average"},
    {ALL_LISTS, VIEW_BOWLING_STATS, 7, ALWAYS, ORDER_BEST_INNINGS, "Best Bowling (Innings)"},
    {ALL_LISTS, VIEW_BOWLING_STATS, 8, ALWAYS, ORDER_BEST_MATCH, "Best Bowling (Match)"},
    {SQUAD, VIEW_BOWLING_STATS, 9, ALWAYS, ORDER_HAULS_FIRST, "4 wicket innings/5wi"},
    {SQUAD, VIEW_BOWLING_STATS, 10, ALWAYS, ORDER_HAULS_SECOND, "5wm/10wm"},
    {CLUB | POOL | SEARCH, VIEW_BOWLING_STATS, 9, MULTI_DAY_BLOCK, ORDER_HAULS_FIRST, "5wi"},
    {CLUB | POOL | SEARCH, VIEW_BOWLING_STATS, 9, ONE_DAY_BLOCK, ORDER_HAULS_FIRST, "4wm"},
    {CLUB | POOL | SEARCH, VIEW_BOWLING_STATS, 10, MULTI_DAY_BLOCK, ORDER_HAULS_SECOND, "10wm"},
    {CLUB | POOL | SEARCH, VIEW_BOWLING_STATS, 10, ONE_DAY_BLOCK, ORDER_HAULS_SECOND, "5wm"},
    {CLUB, VIEW_BOWLING_STATS, 11, ALWAYS, ORDER_STRIKE_RATE, "Strike Rate"},
    {CLUB, VIEW_BOWLING_STATS, 12, ALWAYS, ORDER_ECONOMY, "Economy"},
};
// clang-format on

// The kind of a view of the list, and the block of a statistics view.
ViewKind KindOf(PlayerListKind list, int32_t view, int32_t& block)
{
    block = 0;
    bool bowling = false;
    if (StatsView(list, view, block, bowling))
        return bowling ? VIEW_BOWLING_STATS : VIEW_BATTING_STATS;
    for (const CViewRow& row : VIEWS)
        if ((row.mb_lists & BitOf(list)) && row.mi_view == view)
            return row.me_kind;
    return VIEW_UNKNOWN;
}

bool ViewMatches(ViewKind rowView, ViewKind view)
{
    if (rowView == VIEW_ANY)
        return true;
    if (rowView == VIEW_KNOWN)
        return view != VIEW_UNKNOWN;
    return rowView == view;
}

bool ConditionHolds(RowCondition when, int32_t block, bool aprilContracts)
{
    switch (when) {
    case ALWAYS: return true;
    case MULTI_DAY_BLOCK: return block % 2 == 0;
    case ONE_DAY_BLOCK: return block % 2 == 1;
    case APRIL_CONTRACTS: return aprilContracts;
    case OCTOBER_CONTRACTS: return !aprilContracts;
    }
    return false;
}

// ------------------------------------------------------------ the tactics

struct CTacticsRow {
    int32_t mi_code;
    CPlayerOrder m_order;
};
constexpr CTacticsRow TACTICS[] = {
    {201, {ORDER_NAME, 0}},
    {202, {ORDER_BATTING_SKILLS_AND_FORM, 0}},
    {203, {ORDER_BOWLING_SKILL_AND_FORM, 0}},
    {204, {ORDER_STRIKE_RATE, STATS_FIRST_CLASS}},
    {205, {ORDER_BATTING_FORM, 0}},
    {206, {ORDER_BOWLING_FORM, 0}},
    {207, {ORDER_FITNESS, 0}},
    // The series orders find their block from the series schedule.
    {230, {ORDER_SERIES_BATTING_AVERAGE, 0}},
    {231, {ORDER_SERIES_BOWLING_AVERAGE, 0}},
    {232, {ORDER_SERIES_RUNS, 0}},
    {233, {ORDER_SERIES_WICKETS, 0}},
};

// ------------------------------------------------------------- the orders

bool IsStatisticsOrder(PlayerOrder order) { return order >= ORDER_MATCHES && order <= ORDER_BEST_MATCH; }
bool IsSeriesOrder(PlayerOrder order)
{
    return order >= ORDER_SERIES_BATTING_AVERAGE && order <= ORDER_SERIES_WICKETS;
}
bool ValidBlock(int32_t block) { return block >= 0 && block < STATS_BLOCK_COUNT; }

// Whole-number keys, widened so that no sum of a damaged record overflows.
bool HigherFirst(int64_t a, int64_t b) { return a > b; }
bool LowerFirst(int64_t a, int64_t b) { return a < b; }

// Real keys: a NaN (a damaged saved game) sorts last, as the lowest value
// of a higher-first order and the highest of a lower-first one, so that
// every order stays a strict weak ordering.
bool HigherFirstReal(double a, double b)
{
    const double low = -std::numeric_limits<double>::infinity();
    return (std::isnan(a) ? low : a) > (std::isnan(b) ? low : b);
}
bool LowerFirstReal(double a, double b)
{
    const double high = std::numeric_limits<double>::infinity();
    return (std::isnan(a) ? high : a) < (std::isnan(b) ? high : b);
}

// A stored average, a NaN read as the "no value" marker of its order.
double Stored(double value, double noValue) { return std::isnan(value) ? noValue : value; }

// Surnames as unsigned bytes up to the first difference; a surname that
// begins a longer one comes first (std::string compares its characters as
// unsigned values).
bool NameBefore(const CPlayer& a, const CPlayer& b)
{
    return screenkit::FieldText(a.ms_surname) < screenkit::FieldText(b.ms_surname);
}

// Bowling type with the non-bowlers (type 0) after the wrist spinners.
int64_t BowlingClass(const CPlayer& p) { return p.mi_bowlingType == 0 ? 10 : p.mi_bowlingType; }

// Seasons his contract still runs; without one, 0 when he has a team for
// that season, else 10.
int64_t ContractEnd(const CContract& contract, int32_t team)
{
    if (contract.mi_years != 0)
        return contract.mi_years;
    return team > 0 ? 0 : 10;
}

int64_t BattingRating(const CPlayer& p)
{
    return int64_t{p.mi_frontFoot} + p.mi_backFoot + p.mi_offSide + p.mi_onSide;
}

int64_t BowlingRating(const CPlayer& p)
{
    return int64_t{p.mi_bowlingSkill} + p.mi_consistency + p.mi_variation + p.mi_movement;
}

// The six batting skills and six times the batting form: the mean of the
// skills plus the form, scaled by six.
double BattingSkillsAndForm(const CPlayer& p)
{
    const int64_t skills = BattingRating(p) + p.mi_againstPace + p.mi_againstSpin;
    return static_cast<double>(skills) + 6.0 * static_cast<double>(p.mf_battingForm);
}

double BowlingSkillAndForm(const CPlayer& p)
{
    return static_cast<double>(p.mi_bowlingSkill) + static_cast<double>(p.mf_bowlingForm);
}

// Best figures: more wickets first, then fewer runs.
bool BestBefore(int32_t wicketsA, int32_t runsA, int32_t wicketsB, int32_t runsB)
{
    if (wicketsA != wicketsB)
        return wicketsA > wicketsB;
    return runsA < runsB;
}

// The statistics orders of one block.
bool StatsBefore(PlayerOrder order, const CPlayerStats& a, const CPlayerStats& b)
{
    switch (order) {
    case ORDER_MATCHES: return HigherFirst(a.mi_matches, b.mi_matches);
    case ORDER_INNINGS: return HigherFirst(a.mi_innings, b.mi_innings);
    case ORDER_NOT_OUTS: return HigherFirst(a.mi_notOuts, b.mi_notOuts);
    case ORDER_RUNS: return HigherFirst(a.mi_runs, b.mi_runs);
    case ORDER_HIGH_SCORE: return HigherFirst(a.mi_highScore, b.mi_highScore);
    case ORDER_HUNDREDS: return HigherFirst(a.mi_hundreds, b.mi_hundreds);
    case ORDER_FIFTIES: return HigherFirst(a.mi_fifties, b.mi_fifties);
    case ORDER_CATCHES: return HigherFirst(a.mi_catches, b.mi_catches);
    case ORDER_STUMPINGS: return HigherFirst(a.mi_stumpings, b.mi_stumpings);
    case ORDER_BALLS_BOWLED: return HigherFirst(a.mi_ballsBowled, b.mi_ballsBowled);
    case ORDER_RUNS_CONCEDED: return HigherFirst(a.mi_runsConceded, b.mi_runsConceded);
    case ORDER_WICKETS: return HigherFirst(a.mi_wickets, b.mi_wickets);
    case ORDER_HAULS_FIRST: return HigherFirst(a.mi_haulsFirst, b.mi_haulsFirst);
    case ORDER_HAULS_SECOND: return HigherFirst(a.mi_haulsSecond, b.mi_haulsSecond);
    case ORDER_BATTING_AVERAGE:
        return Stored(a.mf_battingAverage, NO_BATTING_AVERAGE) > Stored(b.mf_battingAverage, NO_BATTING_AVERAGE);
    case ORDER_BOWLING_AVERAGE:
        return Stored(a.mf_bowlingAverage, NO_BOWLING_AVERAGE) < Stored(b.mf_bowlingAverage, NO_BOWLING_AVERAGE);
    case ORDER_STRIKE_RATE:
        return Stored(a.mf_ballsPerWicket, NO_BOWLING_AVERAGE) < Stored(b.mf_ballsPerWicket, NO_BOWLING_AVERAGE);
    case ORDER_ECONOMY: return Stored(a.md_economy, NO_ECONOMY) < Stored(b.md_economy, NO_ECONOMY);
    case ORDER_BEST_INNINGS:
        return BestBefore(a.mi_bestInningsWickets, a.mi_bestInningsRuns, b.mi_bestInningsWickets,
                          b.mi_bestInningsRuns);
    case ORDER_BEST_MATCH:
        return BestBefore(a.mi_bestMatchWickets, a.mi_bestMatchRuns, b.mi_bestMatchWickets, b.mi_bestMatchRuns);
    default: return false;
    }
}

// The series orders: the averages worked out and stored in both records
// before they are compared.
bool SeriesBefore(PlayerOrder order, CPlayerStats& a, CPlayerStats& b)
{
    switch (order) {
    case ORDER_SERIES_BATTING_AVERAGE:
        a.mf_battingAverage = a.BattingAverage();
        b.mf_battingAverage = b.BattingAverage();
        return a.mf_battingAverage > b.mf_battingAverage;
    case ORDER_SERIES_BOWLING_AVERAGE:
        a.mf_bowlingAverage = a.BowlingAverage();
        b.mf_bowlingAverage = b.BowlingAverage();
        return a.mf_bowlingAverage < b.mf_bowlingAverage;
    case ORDER_SERIES_RUNS: return HigherFirst(a.mi_runs, b.mi_runs);
    case ORDER_SERIES_WICKETS: return HigherFirst(a.mi_wickets, b.mi_wickets);
    default: return false;
    }
}

// Whether the order sorts anything now.
bool Sortable(const CPlayerOrder& order)
{
    if (order.me_order <= ORDER_NONE || order.me_order > ORDER_SERIES_WICKETS)
        return false;
    if (IsStatisticsOrder(order.me_order) && !ValidBlock(order.mi_block))
        return false;
    if (IsSeriesOrder(order.me_order) && SeriesStatsBlock() < 0)
        return false;
    return true;
}

} // namespace playerorders

bool StatsView(PlayerListKind list, int32_t view, int32_t& block, bool& bowling)
{
    int32_t first = 0;
    int32_t last = 0;
    switch (list) {
    case PLAYERLIST_CLUB:
    case PLAYERLIST_NATIONAL_SQUAD:
    case PLAYERLIST_NATIONAL_POOL:
        first = LISTVIEW_STATS_FIRST;
        last = LISTVIEW_STATS_LAST;
        break;
    case PLAYERLIST_SEARCH:
        first = SEARCHVIEW_STATS_FIRST;
        last = SEARCHVIEW_STATS_LAST;
        break;
    default: return false;
    }
    if (view < first || view > last)
        return false;
    block = (view - first) / 2;
    bowling = (view - first) % 2 == 1;
    return true;
}

bool FindColumnOrder(PlayerListKind list, int32_t view, int32_t column, bool aprilContracts, CColumnOrder& out)
{
    using namespace playerorders;
    int32_t block = 0;
    const ViewKind kind = KindOf(list, view, block);
    const bool statistics = kind == VIEW_BATTING_STATS || kind == VIEW_BOWLING_STATS;
    for (const CColumnRow& row : COLUMNS) {
        if (!(row.mb_lists & BitOf(list)) || row.mi_column != column || !ViewMatches(row.me_view, kind))
            continue;
        if (!ConditionHolds(row.me_when, block, aprilContracts))
            continue;
        out.m_order.me_order = row.me_order;
        out.m_order.mi_block = statistics && IsStatisticsOrder(row.me_order) ? block : 0;
        out.ms_caption = row.ms_caption;
        return true;
    }
    return false;
}

bool FindTacticsOrder(int32_t code, CPlayerOrder& out)
{
    using namespace playerorders;
    for (const CTacticsRow& row : TACTICS)
        if (row.mi_code == code) {
            out = row.m_order;
            return true;
        }
    return false;
}

bool PlayerBefore(const CPlayerOrder& order, CPlayer& a, CPlayer& b)
{
    using namespace playerorders;
    const PlayerOrder o = order.me_order;
    if (IsStatisticsOrder(o)) {
        if (!ValidBlock(order.mi_block))
            return false;
        const size_t k = static_cast<size_t>(order.mi_block);
        return StatsBefore(o, a.m_stats[k], b.m_stats[k]);
    }
    if (IsSeriesOrder(o)) {
        const int32_t block = SeriesStatsBlock();
        if (!ValidBlock(block))
            return false;
        const size_t k = static_cast<size_t>(block);
        return SeriesBefore(o, a.m_stats[k], b.m_stats[k]);
    }
    switch (o) {
    case ORDER_NAME: return NameBefore(a, b);
    case ORDER_APRIL_TEAM: return LowerFirst(a.mi_aprilTeam, b.mi_aprilTeam);
    case ORDER_OCTOBER_TEAM: return LowerFirst(a.mi_octoberTeam, b.mi_octoberTeam);
    case ORDER_NATION: return LowerFirst(a.mi_nationality, b.mi_nationality);
    case ORDER_AGE: return LowerFirst(a.GetAge(), b.GetAge());
    case ORDER_BATTING_POSITION: return LowerFirst(a.mi_favouritePosition, b.mi_favouritePosition);
    case ORDER_BATTING_HAND: return LowerFirst(a.mi_battingHand, b.mi_battingHand);
    case ORDER_BOWLING_CLASS: return LowerFirst(BowlingClass(a), BowlingClass(b));
    case ORDER_BATTING_RATING: return HigherFirst(BattingRating(a), BattingRating(b));
    case ORDER_BOWLING_RATING: return HigherFirst(BowlingRating(a), BowlingRating(b));
    case ORDER_FRONT_FOOT: return HigherFirst(a.mi_frontFoot, b.mi_frontFoot);
    case ORDER_BACK_FOOT: return HigherFirst(a.mi_backFoot, b.mi_backFoot);
    case ORDER_OFF_SIDE: return HigherFirst(a.mi_offSide, b.mi_offSide);
    case ORDER_ON_SIDE: return HigherFirst(a.mi_onSide, b.mi_onSide);
    case ORDER_AGAINST_PACE: return HigherFirst(a.mi_againstPace, b.mi_againstPace);
    case ORDER_AGAINST_SPIN: return HigherFirst(a.mi_againstSpin, b.mi_againstSpin);
    case ORDER_SCORING_SPEED: return HigherFirst(a.mi_scoringSpeed, b.mi_scoringSpeed);
    case ORDER_BOWLING_SKILL: return HigherFirst(a.mi_bowlingSkill, b.mi_bowlingSkill);
    case ORDER_CONSISTENCY: return HigherFirst(a.mi_consistency, b.mi_consistency);
    case ORDER_VARIATION: return HigherFirst(a.mi_variation, b.mi_variation);
    case ORDER_MOVEMENT: return HigherFirst(a.mi_movement, b.mi_movement);
    case ORDER_BATTING_FORM: return HigherFirstReal(a.mf_battingForm, b.mf_battingForm);
    case ORDER_BOWLING_FORM: return HigherFirstReal(a.mf_bowlingForm, b.mf_bowlingForm);
    case ORDER_BATTING_SKILLS_AND_FORM: return HigherFirstReal(BattingSkillsAndForm(a), BattingSkillsAndForm(b));
    case ORDER_BOWLING_SKILL_AND_FORM: return HigherFirstReal(BowlingSkillAndForm(a), BowlingSkillAndForm(b));
    case ORDER_FITNESS: return LowerFirstReal(a.mf_fitness, b.mf_fitness);
    case ORDER_CONDITION: return HigherFirstReal(a.mf_fitness, b.mf_fitness);
    case ORDER_MORALE: return HigherFirst(a.mi_morale, b.mi_morale);
    case ORDER_INTERNATIONAL_DUTY: return HigherFirst(a.mb_onNationalDuty, b.mb_onNationalDuty);
    case ORDER_CONTRACT_END_APRIL:
        return LowerFirst(ContractEnd(a.m_aprilContract, a.mi_aprilTeam),
                          ContractEnd(b.m_aprilContract, b.mi_aprilTeam));
    case ORDER_CONTRACT_END_OCTOBER:
        return LowerFirst(ContractEnd(a.m_octoberContract, a.mi_octoberTeam),
                          ContractEnd(b.m_octoberContract, b.mi_octoberTeam));
    case ORDER_SALARY_APRIL: return HigherFirst(a.m_aprilContract.mi_wage, b.m_aprilContract.mi_wage);
    case ORDER_SALARY_OCTOBER: return HigherFirst(a.m_octoberContract.mi_wage, b.m_octoberContract.mi_wage);
    default: return false;
    }
}

int32_t SeriesStatsBlock()
{
    if (g_seriesSchedule.empty())
        return -1;
    switch (g_seriesSchedule.front().mi_kind) {
    case SERIESMATCH_TEST: return STATS_SEASON_TEST;
    case SERIESMATCH_ODI:
    case SERIESMATCH_T20: return STATS_SEASON_ODI;
    default: return -1;
    }
}

void SortPlayerList(std::vector<int32_t>& list, const CPlayerOrder& order)
{
    using namespace playerorders;
    if (list.size() < 2 || !Sortable(order))
        return;
    // Keys straight from the records; an index that names no player after
    // every one that does.
    std::sort(list.begin(), list.end(), [&order](int32_t a, int32_t b) {
        CPlayer* pa = PlayerByIndex(a);
        CPlayer* pb = PlayerByIndex(b);
        if (!pa || !pb)
            return pa != nullptr && pb == nullptr;
        return PlayerBefore(order, *pa, *pb);
    });
}
