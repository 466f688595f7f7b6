#pragma once
// The fixed orders of the game's player lists: the club page's squad, the
// national page's squad, pool and eleven, and the player search's result.
// Every list is a vector of player indices into g_Players, sorted in place.
// A list shows one of several column views; each view offers its columns as
// the rows of a sort drop-down, and choosing a row sorts the list once by
// that column's fixed order (there is no ascending/descending toggle). The
// club's team selection and the national eleven have no column choice:
// there a tactics code names the order.
//
// Keys are read from the player records when the sort runs. The averages
// are the stored ones, as the screens last refreshed them; only the four
// series orders work their average out afresh and store it in the record.
#include <cstdint>
#include <vector>

struct CPlayer;

// Every order a list can be put in. Higher first or lower first as noted;
// players with equal keys end in no defined order, except under the two
// best-bowling orders, which break a tie of wickets by runs. A real key
// that a damaged saved game left NaN counts as its order's "no value"
// marker (the averages) or sorts last (forms, condition).
enum PlayerOrder : int32_t {
    ORDER_NONE = 0,
    ORDER_NAME,               // surname as unsigned bytes, a prefix first; lower first
    ORDER_APRIL_TEAM,         // April-season club id; lower first
    ORDER_OCTOBER_TEAM,       // October-season club id; lower first
    ORDER_NATION,             // nationality id; lower first
    ORDER_AGE,                // youngest first
    ORDER_BATTING_POSITION,   // lower first
    ORDER_BATTING_HAND,       // right-handed first
    ORDER_BOWLING_CLASS,      // fast ... wrist spin, non-bowlers last
    ORDER_BATTING_RATING,     // the four main batting skills; higher first
    ORDER_BOWLING_RATING,     // the four bowling skills; higher first
    // One skill each, higher first.
    ORDER_FRONT_FOOT,
    ORDER_BACK_FOOT,
    ORDER_OFF_SIDE,
    ORDER_ON_SIDE,
    ORDER_AGAINST_PACE,
    ORDER_AGAINST_SPIN,
    ORDER_SCORING_SPEED,
    ORDER_BOWLING_SKILL,
    ORDER_CONSISTENCY,
    ORDER_VARIATION,
    ORDER_MOVEMENT,
    ORDER_BATTING_FORM,           // higher first
    ORDER_BOWLING_FORM,           // higher first
    ORDER_BATTING_SKILLS_AND_FORM, // six batting skills + 6 x batting form; higher first
    ORDER_BOWLING_SKILL_AND_FORM,  // bowling skill + bowling form; higher first
    ORDER_FITNESS,            // condition, least fit first
    ORDER_CONDITION,          // condition, fittest first
    ORDER_MORALE,             // higher first
    ORDER_INTERNATIONAL_DUTY, // away on national duty first
    // Seasons still to run on that season's contract; a player without a
    // contract counts 0 with a team for that season, else 10. Lower first.
    ORDER_CONTRACT_END_APRIL,
    ORDER_CONTRACT_END_OCTOBER,
    ORDER_SALARY_APRIL,       // that season's wage; higher first
    ORDER_SALARY_OCTOBER,
    // The statistics orders read the block named beside the order.
    ORDER_MATCHES,            // counters: higher first
    ORDER_INNINGS,
    ORDER_NOT_OUTS,
    ORDER_RUNS,
    ORDER_HIGH_SCORE,
    ORDER_HUNDREDS,
    ORDER_FIFTIES,
    ORDER_CATCHES,
    ORDER_STUMPINGS,
    ORDER_BALLS_BOWLED,
    ORDER_RUNS_CONCEDED,
    ORDER_WICKETS,
    ORDER_HAULS_FIRST,        // the block's first haul counter
    ORDER_HAULS_SECOND,
    ORDER_BATTING_AVERAGE,    // higher first; no completed innings (-1) last
    ORDER_BOWLING_AVERAGE,    // lower first; no wicket (9999.16) last
    ORDER_STRIKE_RATE,        // balls per wicket; lower first; no wicket (9999.16) last
    ORDER_ECONOMY,            // lower first; no ball bowled last
    ORDER_BEST_INNINGS,       // more wickets first, then fewer runs
    ORDER_BEST_MATCH,
    // The current series' block: this season's Test block when the series
    // starts with a Test, its one-day international block when it starts
    // with a one-day or twenty-over match; nothing is sorted without one.
    ORDER_SERIES_BATTING_AVERAGE, // worked out, stored; higher first
    ORDER_SERIES_BOWLING_AVERAGE, // worked out, stored; lower first
    ORDER_SERIES_RUNS,            // higher first
    ORDER_SERIES_WICKETS,         // higher first
};

// An order and, for the statistics orders, the block it reads (StatsBlock
// of world/Player.h). The series orders ignore the block: they read the
// current series' block (SeriesStatsBlock).
struct CPlayerOrder {
    PlayerOrder me_order = ORDER_NONE;
    int32_t mi_block = 0;
};

// The lists that offer column choices.
enum PlayerListKind : int32_t {
    PLAYERLIST_CLUB = 0,        // the club page's squad
    PLAYERLIST_NATIONAL_SQUAD,  // the national page's Squad page
    PLAYERLIST_NATIONAL_POOL,   // the national page's Pool page
    PLAYERLIST_SEARCH,          // the player search's result
};

// The views of the club and national pages.
enum PlayerListView : int32_t {
    LISTVIEW_BASIC = 5001,
    LISTVIEW_STATS_FIRST = 5005, // batting view of block k: 5005 + 2k; bowling 5006 + 2k
    LISTVIEW_STATS_LAST = 5020,
    LISTVIEW_CONTRACT = 5022,    // club page only
    LISTVIEW_AVAILABILITY = 5023,
    LISTVIEW_BATTING_SKILLS = 5024,
    LISTVIEW_BOWLING_SKILLS = 5025,
};

// The player search's views.
enum SearchView : int32_t {
    SEARCHVIEW_BASIC = 8101,
    SEARCHVIEW_CONTRACT = 8102,
    SEARCHVIEW_BATTING_SKILLS = 8103,
    SEARCHVIEW_BOWLING_SKILLS = 8104,
    SEARCHVIEW_STATS_FIRST = 8105, // batting view of block k: 8105 + 2k; bowling 8106 + 2k
    SEARCHVIEW_STATS_LAST = 8120,
};

// The column that sorts by name in every view.
constexpr int32_t NAME_COLUMN = 1;

// A statistics view's block and kind: true for a view of the list's
// statistics range, with the block ((view - first) / 2) and whether it is
// the bowling view (an odd distance from the first).
bool StatsView(PlayerListKind list, int32_t view, int32_t& block, bool& bowling);

// One column of a view: its order and the caption the sort choice shows.
struct CColumnOrder {
    CPlayerOrder m_order;
    const char* ms_caption = nullptr;
};

// The order and caption of a column of the list's view; false when the
// view does not list that column. The club page's contract view reads the
// April contract when aprilContracts is set (a club of the April season's
// country), else the October one; the other lists ignore the flag. On the
// club page column 1 is "Name" in every view, listed or not.
bool FindColumnOrder(PlayerListKind list, int32_t view, int32_t column, bool aprilContracts,
                     CColumnOrder& out);

// The tactics codes of the club's team selection (201 to 207) and the
// national eleven (those and the series orders 230 to 233); false for any
// other code.
bool FindTacticsOrder(int32_t code, CPlayerOrder& out);

// True when a sorts before b under the order: a strict weak ordering. The
// series averages are worked out and stored in both records first.
bool PlayerBefore(const CPlayerOrder& order, CPlayer& a, CPlayer& b);

// The statistics block the series orders read, or -1 without one.
int32_t SeriesStatsBlock();

// Sorts the list in place. Indices that name no player go last. ORDER_NONE,
// and the series orders without a series block, leave the list as it is.
void SortPlayerList(std::vector<int32_t>& list, const CPlayerOrder& order);
