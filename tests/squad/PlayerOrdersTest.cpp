// The player lists' fixed orders: which order and caption each column of
// each list's views gives, how every order puts a few players made by hand
// (names by unsigned bytes, bowling classes, contract ends, best figures,
// the "no value" averages last, fitness both ways, the club's contracts by
// its season, the series orders by the series schedule), the columns a
// view lacks, indices that name no player, and every order a strict weak
// ordering even over a damaged record.
#include "screens/shared/PlayerOrders.h"

#include "world/Player.h"
#include "world/SeriesState.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace playerorderstest {

// NaN compares false with every number, itself included. A comparison by plain < would therefore
// call it equal to all of them, which the average rows and the damaged record further down are
// there to catch.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Four players, A to D by first name; a value per player.
template <class T>
using Four = std::array<T, 4>;

// The list every sort starts from: C, A, D, B. A sort that compares
// nothing leaves it so, and no case below expects that order.
const std::vector<int32_t> START = {2, 0, 3, 1};

// The players' letters in list order; '?' for an index that names no one.
std::string Letters(const std::vector<int32_t>& list)
{
    std::string letters;
    for (int32_t index : list) {
        // PlayerByIndex gives null for an index outside the player table, so the pointer is tested
        // before the name is read.
        const CPlayer* p = PlayerByIndex(index);
        letters += p ? p->ms_firstName[0] : '?';
    }
    return letters;
}

// Whether letters follow the expected pattern, in which a bracketed group
// stands for its letters in any order: "DB[AC]".
bool Matches(const std::string& letters, const std::string& pattern)
{
    // Counts the letters matched so far, while i walks the pattern; the two drift apart as soon as
    // a bracketed group has been passed.
    size_t at = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '[') {
            // The length is tested first, so a list shorter than its pattern fails here instead of
            // reading past the end.
            if (at >= letters.size() || letters[at] != pattern[i])
                return false;
            ++at;
            continue;
        }
        // Every '[' in a pattern needs its ']'. Without one, find returns npos and the range built
        // from it is invalid.
        const size_t close = pattern.find(']', i);
        std::multiset<char> group(pattern.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                  pattern.begin() + static_cast<std::ptrdiff_t>(close));
        // Checked before the iterators are formed, since the group may ask for more letters than
        // remain.
        if (at + group.size() > letters.size())
            return false;
        const std::multiset<char> got(letters.begin() + static_cast<std::ptrdiff_t>(at),
                                      letters.begin() + static_cast<std::ptrdiff_t>(at + group.size()));
        if (got != group)
            return false;
        at += group.size();
        // Leaves i on the closing bracket; the loop's own ++i then steps past it.
        i = close;
    }
    // Letters left over after the pattern has ended are a mismatch too, so "DBCA" does not match
    // "DBC".
    return at == letters.size();
}

// Writes a surname as the record holds it: zero padded when short, and without a terminator when
// it fills the field. A longer name is cut off at the field's size.
void SetSurname(CPlayer& p, const char* surname)
{
    // Plain has already put "Marsh" in the field. Without the clearing, copying the three letters
    // of "Bel" over it would leave "Belsh".
    std::memset(p.ms_surname, 0, sizeof p.ms_surname);
    std::memcpy(p.ms_surname, surname, std::min(std::strlen(surname), sizeof p.ms_surname));
}

// Setters for the four players, by field.
using Players = std::vector<CPlayer>;
using Keys = std::function<void(Players&)>;

// Builds a setter that gives A to D their values of one member. The vector it is later run on must
// hold at least four players.
template <class T>
Keys Each(T CPlayer::*field, Four<T> values)
{
    // Captures by copy, because the setter is stored in a table row and runs long after the call's
    // arguments are gone.
    return [=](Players& players) {
        for (size_t i = 0; i < 4; ++i)
            players[i].*field = values[i];
    };
}

// A statistic of one block, and the same statistic in every other block in
// the opposite order, so that reading the wrong block shows.
template <class T>
Keys Stat(int block, T CPlayerStats::*field, Four<T> values)
{
    // With {3, 9, 5, 1} the named block sorts B C A D from the highest down. The other blocks hold
    // 1, 5, 9, 3 and would sort C B D A, so an order that reads the wrong block fails its row.
    return [=](Players& players) {
        for (size_t i = 0; i < 4; ++i)
            for (int k = 0; k < STATS_BLOCK_COUNT; ++k)
                players[i].m_stats[k].*field = k == block ? values[i] : values[3 - i];
    };
}

// Best figures (wickets, runs) of one block, innings or match; reversed in
// the other blocks.
Keys Best(int block, bool match, Four<std::array<int32_t, 2>> figures)
{
    // The match flag picks which pair of fields is written. The other pair stays alike for all
    // four players, so an order that read innings for match, or the reverse, would find only ties.
    return [=](Players& players) {
        for (size_t i = 0; i < 4; ++i)
            for (int k = 0; k < STATS_BLOCK_COUNT; ++k) {
                // Wickets and runs move together as one pair, so the reversed blocks still hold
                // believable figures, merely owned by other players.
                const std::array<int32_t, 2>& f = k == block ? figures[i] : figures[3 - i];
                CPlayerStats& s = players[i].m_stats[k];
                (match ? s.mi_bestMatchWickets : s.mi_bestInningsWickets) = f[0];
                (match ? s.mi_bestMatchRuns : s.mi_bestInningsRuns) = f[1];
            }
    };
}

// The closure copies the four pointers, not the text behind them, so the names must outlive it.
// The callers pass string literals, which do.
Keys Surnames(Four<const char*> names)
{
    return [=](Players& players) {
        for (size_t i = 0; i < 4; ++i)
            SetSurname(players[i], names[i]);
    };
}

// Each contract block's team and seasons to run, in two different orders.
//   April:   A 2 seasons, B no team, C none left but a team, D 1 season -> C D A B
//   October: A none left but a team, B 1 season, C no team, D 2 seasons -> A B D C
void Contracts(Players& players)
{
    // Team 0 stands for no team. B and C both have 0 years in April, so the years alone cannot
    // part them: C, with a team, goes first and B, without one, goes last.
    const Four<int32_t> aprilTeam = {2001, 0, 2001, 2001};
    const Four<int32_t> aprilYears = {2, 0, 0, 1};
    // The same trap with other players: A and C both have 0 years in October, but only C lacks a
    // team.
    const Four<int32_t> octoberTeam = {3001, 3001, 0, 3001};
    const Four<int32_t> octoberYears = {0, 1, 0, 2};
    for (size_t i = 0; i < 4; ++i) {
        players[i].mi_aprilTeam = aprilTeam[i];
        players[i].m_aprilContract.mi_years = aprilYears[i];
        players[i].mi_octoberTeam = octoberTeam[i];
        players[i].m_octoberContract.mi_years = octoberYears[i];
    }
}

// Wages: April B D A C, October A C D B.
void Wages(Players& players)
{
    // Wages sort from the highest down. April's 900, 700, 500, 100 belong to B, D, A, C and
    // October's to A, C, D, B, so taking the wrong contract shows at once.
    const Four<int32_t> april = {500, 900, 100, 700};
    const Four<int32_t> october = {900, 100, 700, 500};
    for (size_t i = 0; i < 4; ++i) {
        players[i].m_aprilContract.mi_wage = april[i];
        players[i].m_octoberContract.mi_wage = october[i];
    }
}

// The four main batting skills of A to D: 200, 240, 160 and 220; C has the
// best skills against pace and spin, which the rating leaves out.
void BattingRatings(Players& players)
{
    // One number goes into all four skills, so a player's sum is four times it: 50 gives A 200,
    // and 60 gives B 240.
    const Four<int32_t> each = {50, 60, 40, 55};
    for (size_t i = 0; i < 4; ++i) {
        CPlayer& p = players[i];
        p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = each[i];
    }
    // Counting these two as well would take C from 160 to 358 and put him first instead of last.
    players[2].mi_againstPace = players[2].mi_againstSpin = 99;
}

// The four bowling skills: sums 200, 100, 300, 250.
void BowlingRatings(Players& players)
{
    // Four times 62 is only 248, so D's movement is raised by 2 below to reach 250. From the
    // highest down the sums give C D A B.
    const Four<int32_t> each = {50, 25, 75, 62};
    for (size_t i = 0; i < 4; ++i) {
        CPlayer& p = players[i];
        p.mi_bowlingSkill = p.mi_consistency = p.mi_variation = p.mi_movement = each[i];
    }
    players[3].mi_movement = 64; // D: 250
}

// The orders read players and the series schedule from globals, so this fixture resets both around
// each test. Plain, a setup and Place are meant to run in that order: the first two fill a local
// vector, and Place publishes it.
class PlayerOrdersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearWorldTables();
        m_savedSchedule = g_seriesSchedule;
        // With an empty schedule there is no series block, so the series orders sort nothing until
        // a test adds a match of its own.
        g_seriesSchedule.clear();
    }
    void TearDown() override
    {
        // Puts back the schedule that SetUp set aside, so that a test's matches do not reach the
        // tests after it.
        g_seriesSchedule = m_savedSchedule;
        ClearWorldTables();
    }

    // Players A to D, every key alike, then the setup's keys.
    static Players Plain()
    {
        // Returns a new vector on each call, so the changes made for one case cannot leak into the
        // next.
        Players players(4);
        for (size_t i = 0; i < 4; ++i) {
            CPlayer& p = players[i];
            // The id equals the player's place in the vector, which is also the index the sorted
            // lists carry.
            p.mi_id = static_cast<int32_t>(i);
            p.ms_firstName[0] = static_cast<char>('A' + i);
            // Name and birth date are shared by all four, so neither can decide an order by
            // accident. A case gets its order from the keys its own setup writes.
            SetSurname(p, "Marsh");
            p.mi_birthDay = 1;
            p.mi_birthMonth = 6;
            p.mi_birthYear = 1980;
        }
        return players;
    }

    // Copies the whole vector into the global table. Changes made to the local players afterwards
    // do not reach the sort, so the setup has to be finished first.
    static void Place(const Players& players) { g_Players = players; }

    std::vector<CSeriesMatch> m_savedSchedule;
};

// ------------------------------------------------------------- the columns

// A column of a list's view, the caption it shows and the order it puts
// the players in, sorting C A D B.
struct ColumnCase {
    // Shown with a failure through SCOPED_TRACE, to tell which row of the table went wrong.
    const char* what;
    PlayerListKind list;
    int32_t view;
    int32_t column;
    // Decides which contract the club's contract view reads. The search names its season in the
    // column itself, so its rows pass the opposite flag to show that it makes no difference there.
    bool aprilContracts;
    const char* caption;
    // Runs on the players from Plain before they are placed in the table.
    Keys setup;
    // Written in the notation of Matches, so players whose keys tie can be bracketed.
    const char* expected;
};

TEST_F(PlayerOrdersTest, ColumnsSortTheirListByTheirOrder)
{
    constexpr PlayerListKind CLUB = PLAYERLIST_CLUB;
    constexpr PlayerListKind SQUAD = PLAYERLIST_NATIONAL_SQUAD;
    constexpr PlayerListKind POOL = PLAYERLIST_NATIONAL_POOL;
    constexpr PlayerListKind SEARCH = PLAYERLIST_SEARCH;
    // Statistics views of block k.
    auto bat = [](PlayerListKind list, int k) {
        // Batting and bowling views alternate, two to a block: block 4 of a club list has its
        // batting view at LISTVIEW_STATS_FIRST + 8. Both constants are turned into int32_t so that
        // the two arms of the choice have one type.
        return (list == SEARCH ? int32_t{SEARCHVIEW_STATS_FIRST} : int32_t{LISTVIEW_STATS_FIRST}) + 2 * k;
    };
    // The bowling view of a block directly follows its batting view.
    auto bowl = [&](PlayerListKind list, int k) { return bat(list, k) + 1; };

    // Upper case before lower case, a prefix before the longer name.
    const Keys cases = Surnames({"bell", "Bellamy", "Bel", "Bell"});                       // C D B A
    // A byte above 127 after every letter (a signed comparison puts it first).
    const Keys highByte = Surnames({"\xC9vans", "Zola", "zeal", "Ab"});                     // D B C A
    // Each row needs keys whose right order differs both from the starting C A D B and from what a
    // likely mix-up would give. In the first bowling class row A to D hold 0, 6, 1 and 4: class 0
    // is the non-bowler and goes last, the others rise, so C D B A. In the batting average row
    // with NaN, D's 45 and B's 20 lead, while A's NaN and C's -1 both count as no average, and so
    // may follow in either order.
    const ColumnCase rows[] = {
        // Names.
        {"name by bytes", CLUB, LISTVIEW_BASIC, 1, true, "Name", cases, "CDBA"},
        {"name, a high byte last", SEARCH, SEARCHVIEW_BASIC, 1, true, "Name", highByte, "DBCA"},
        {"name in a view the club page does not know", CLUB, 5099, 1, true, "Name", cases, "CDBA"},
        {"name in a statistics view", POOL, bowl(POOL, 4), 1, true, "Name", highByte, "DBCA"},

        // Bowling class: fast ... wrist spin, non-bowlers last.
        {"bowling class", CLUB, LISTVIEW_BASIC, 7, true, "Bowling Classification",
         Each(&CPlayer::mi_bowlingType, {0, 6, 1, 4}), "CDBA"},
        {"bowling class, bowling view", SQUAD, LISTVIEW_BOWLING_SKILLS, 3, true, "Class",
         Each(&CPlayer::mi_bowlingType, {6, 0, 2, 5}), "CDAB"},
        {"bowling class, search", SEARCH, SEARCHVIEW_BASIC, 7, true, "Bowl Classification",
         Each(&CPlayer::mi_bowlingType, {3, 0, 6, 1}), "DACB"},
        {"bowling class, club's bowling view", CLUB, LISTVIEW_BOWLING_SKILLS, 3, true, "Bowling Classification",
         Each(&CPlayer::mi_bowlingType, {3, 0, 6, 1}), "DACB"},

        // Contracts: 0 with a team, 1, 2, then no team; the club's by its
        // season.
        {"club contract end, April club", CLUB, LISTVIEW_CONTRACT, 2, true, "Contract End Date", Contracts, "CDAB"},
        {"club contract end, October club", CLUB, LISTVIEW_CONTRACT, 2, false, "Contract End Date", Contracts,
         "ABDC"},
        {"club salary, April club", CLUB, LISTVIEW_CONTRACT, 3, true, "Salary", Wages, "BDAC"},
        {"club salary, October club", CLUB, LISTVIEW_CONTRACT, 3, false, "Salary", Wages, "ACDB"},
        {"search April end", SEARCH, SEARCHVIEW_CONTRACT, 2, false, "NH End Date", Contracts, "CDAB"},
        {"search October end", SEARCH, SEARCHVIEW_CONTRACT, 3, true, "SH End Date", Contracts, "ABDC"},
        {"search April salary", SEARCH, SEARCHVIEW_CONTRACT, 4, false, "NH Salary", Wages, "BDAC"},
        {"search October salary", SEARCH, SEARCHVIEW_CONTRACT, 5, true, "SH Salary", Wages, "ACDB"},

        // The search's basic view.
        {"April team id", SEARCH, SEARCHVIEW_BASIC, 2, true, "NH Team",
         Each(&CPlayer::mi_aprilTeam, {2003, 0, 1101, 2001}), "BCDA"},
        {"October team id", SEARCH, SEARCHVIEW_BASIC, 3, true, "SH Team",
         Each(&CPlayer::mi_octoberTeam, {1102, 3005, 0, 1101}), "CDAB"},
        {"nation id", SEARCH, SEARCHVIEW_BASIC, 4, true, "Nation", Each(&CPlayer::mi_nationality, {5, 2, 9, 1}),
         "DBAC"},
        {"age, youngest first", SEARCH, SEARCHVIEW_BASIC, 5, true, "DOB",
         Each(&CPlayer::mi_birthYear, {1980, 1990, 1985, 1975}), "BCAD"},
        {"batting position, search", SEARCH, SEARCHVIEW_BASIC, 6, true, "Bat Pos",
         Each(&CPlayer::mi_favouritePosition, {7, 1, 11, 3}), "BDAC"},

        // The basic views of the club and national pages.
        {"batting form", CLUB, LISTVIEW_BASIC, 2, true, "Batting Form",
         Each(&CPlayer::mf_battingForm, {-3.5f, 12.0f, 0.0f, 19.5f}), "DBCA"},
        {"batting rating: four skills", SQUAD, LISTVIEW_BASIC, 3, true, "Bat Rating", BattingRatings, "BDAC"},
        {"batting position", POOL, LISTVIEW_BASIC, 4, true, "Bat Position",
         Each(&CPlayer::mi_favouritePosition, {7, 1, 11, 3}), "BDAC"},
        {"batting hand, right first", CLUB, LISTVIEW_BASIC, 5, true, "Batting Hand",
         Each(&CPlayer::mi_battingHand, {1, 0, 1, 0}), "[BD][AC]"},
        {"bowling form", SQUAD, LISTVIEW_BASIC, 6, true, "Bowl Form",
         Each(&CPlayer::mf_bowlingForm, {10.0f, -20.0f, 5.0f, 0.0f}), "ACDB"},
        {"bowling rating", CLUB, LISTVIEW_BASIC, 8, true, "Bowling Rating", BowlingRatings, "CDAB"},
        {"bowling rating, national", POOL, LISTVIEW_BASIC, 8, true, "Bowl Rating", BowlingRatings, "CDAB"},

        // Availability: Condition puts the fittest first.
        {"international duty first", SQUAD, LISTVIEW_AVAILABILITY, 2, true, "International Duty",
         Each(&CPlayer::mb_onNationalDuty, {uint8_t{0}, uint8_t{1}, uint8_t{0}, uint8_t{1}}), "[BD][AC]"},
        {"condition, fittest first", CLUB, LISTVIEW_AVAILABILITY, 3, true, "Condition",
         Each(&CPlayer::mf_fitness, {40.0f, 95.5f, 70.0f, 88.0f}), "BDCA"},
        {"morale", POOL, LISTVIEW_AVAILABILITY, 4, true, "Morale", Each(&CPlayer::mi_morale, {50, 20, 90, 70}),
         "CDAB"},

        // Skills: each column its own skill.
        {"front foot", CLUB, LISTVIEW_BATTING_SKILLS, 2, true, "Front Foot",
         Each(&CPlayer::mi_frontFoot, {30, 90, 60, 10}), "BCAD"},
        {"back foot", SQUAD, LISTVIEW_BATTING_SKILLS, 3, true, "Back Foot",
         Each(&CPlayer::mi_backFoot, {30, 90, 60, 10}), "BCAD"},
        {"off side", SEARCH, SEARCHVIEW_BATTING_SKILLS, 4, true, "Off Side",
         Each(&CPlayer::mi_offSide, {30, 90, 60, 10}), "BCAD"},
        {"on side", CLUB, LISTVIEW_BATTING_SKILLS, 5, true, "On Side", Each(&CPlayer::mi_onSide, {30, 90, 60, 10}),
         "BCAD"},
        {"against pace", SEARCH, SEARCHVIEW_BATTING_SKILLS, 6, true, "vs Pace",
         Each(&CPlayer::mi_againstPace, {30, 90, 60, 10}), "BCAD"},
        {"against spin", POOL, LISTVIEW_BATTING_SKILLS, 7, true, "vs Spin",
         Each(&CPlayer::mi_againstSpin, {30, 90, 60, 10}), "BCAD"},
        {"scoring speed", CLUB, LISTVIEW_BATTING_SKILLS, 8, true, "Scoring Speed",
         Each(&CPlayer::mi_scoringSpeed, {30, 90, 60, 10}), "BCAD"},
        {"batting rating, club's skills view", CLUB, LISTVIEW_BATTING_SKILLS, 12, true, "Batting Rating",
         BattingRatings, "BDAC"},
        {"batting rating, national skills view", SQUAD, LISTVIEW_BATTING_SKILLS, 12, true, "Rating", BattingRatings,
         "BDAC"},
        {"batting rating, search skills view", SEARCH, SEARCHVIEW_BATTING_SKILLS, 12, true, "Rating",
         BattingRatings, "BDAC"},
        {"bowling rating, skills view", SEARCH, SEARCHVIEW_BOWLING_SKILLS, 2, true, "Rating", BowlingRatings,
         "CDAB"},
        {"bowling skill", CLUB, LISTVIEW_BOWLING_SKILLS, 4, true, "Skill",
         Each(&CPlayer::mi_bowlingSkill, {30, 90, 60, 10}), "BCAD"},
        {"consistency", POOL, LISTVIEW_BOWLING_SKILLS, 5, true, "Consistency",
         Each(&CPlayer::mi_consistency, {30, 90, 60, 10}), "BCAD"},
        {"variation", SEARCH, SEARCHVIEW_BOWLING_SKILLS, 6, true, "Variation",
         Each(&CPlayer::mi_variation, {30, 90, 60, 10}), "BCAD"},
        {"movement", SQUAD, LISTVIEW_BOWLING_SKILLS, 7, true, "Movement",
         Each(&CPlayer::mi_movement, {30, 90, 60, 10}), "BCAD"},

        // Batting statistics of the view's block.
        {"matches, batting view", CLUB, bat(CLUB, 0), 2, true, "Matches",
         Stat(0, &CPlayerStats::mi_matches, {3, 9, 5, 1}), "BCAD"},
        {"innings", SQUAD, bat(SQUAD, 1), 3, true, "Innings", Stat(1, &CPlayerStats::mi_innings, {3, 9, 5, 1}),
         "BCAD"},
        {"not outs", POOL, bat(POOL, 2), 4, true, "Not Outs", Stat(2, &CPlayerStats::mi_notOuts, {3, 9, 5, 1}),
         "BCAD"},
        {"runs", SEARCH, bat(SEARCH, 3), 5, true, "Runs", Stat(3, &CPlayerStats::mi_runs, {3, 9, 5, 1}), "BCAD"},
        {"highest score", CLUB, bat(CLUB, 4), 7, true, "Highest Score",
         Stat(4, &CPlayerStats::mi_highScore, {3, 9, 5, 1}), "BCAD"},
        {"hundreds", SQUAD, bat(SQUAD, 5), 8, true, "100's", Stat(5, &CPlayerStats::mi_hundreds, {3, 9, 5, 1}),
         "BCAD"},
        {"fifties", POOL, bat(POOL, 6), 9, true, "50's", Stat(6, &CPlayerStats::mi_fifties, {3, 9, 5, 1}), "BCAD"},
        {"catches", SEARCH, bat(SEARCH, 7), 10, true, "Catches", Stat(7, &CPlayerStats::mi_catches, {3, 9, 5, 1}),
         "BCAD"},
        {"stumpings", CLUB, bat(CLUB, 2), 11, true, "Stumpings", Stat(2, &CPlayerStats::mi_stumpings, {3, 9, 5, 1}),
         "BCAD"},
        {"batting average, none last", CLUB, bat(CLUB, 0), 6, true, "Average",
         Stat(0, &CPlayerStats::mf_battingAverage, {-1.0f, 35.5f, 0.0f, 60.0f}), "DBCA"},
        {"batting average, NaN as none", SEARCH, bat(SEARCH, 5), 6, true, "Average",
         Stat(5, &CPlayerStats::mf_battingAverage, {NaN, 20.0f, -1.0f, 45.0f}), "DB[AC]"},

        // Bowling statistics of the view's block.
        {"matches, bowling view", SEARCH, bowl(SEARCH, 6), 2, true, "Matches",
         Stat(6, &CPlayerStats::mi_matches, {3, 9, 5, 1}), "BCAD"},
        {"balls", CLUB, bowl(CLUB, 1), 3, true, "Balls", Stat(1, &CPlayerStats::mi_ballsBowled, {3, 9, 5, 1}),
         "BCAD"},
        {"runs conceded", SQUAD, bowl(SQUAD, 3), 4, true, "Runs Conceeded",
         Stat(3, &CPlayerStats::mi_runsConceded, {3, 9, 5, 1}), "BCAD"},
        {"wickets", POOL, bowl(POOL, 7), 5, true, "Wickets", Stat(7, &CPlayerStats::mi_wickets, {3, 9, 5, 1}),
         "BCAD"},
        {"bowling average, none last", CLUB, bowl(CLUB, 1), 6, true, "Average",
         Stat(1, &CPlayerStats::mf_bowlingAverage, {18.0f, NO_BOWLING_AVERAGE, 22.5f, 30.0f}), "ACDB"},
        {"bowling average, NaN as none", SQUAD, bowl(SQUAD, 0), 6, true, "Average",
         Stat(0, &CPlayerStats::mf_bowlingAverage, {NaN, NO_BOWLING_AVERAGE, 15.0f, 40.0f}), "CD[AB]"},
        {"best innings 6-80, 5-32, 5-40", CLUB, bowl(CLUB, 0), 7, true, "Best Bowling (Innings)",
         Best(0, false, {{{5, 40}, {5, 32}, {6, 80}, {4, 10}}}), "CBAD"},
        {"best match", POOL, bowl(POOL, 3), 8, true, "Best Bowling (Match)",
         Best(3, true, {{{5, 40}, {5, 32}, {6, 80}, {4, 10}}}), "CBAD"},
        {"first haul", SQUAD, bowl(SQUAD, 2), 9, true, "4 wicket innings/5wi",
         Stat(2, &CPlayerStats::mi_haulsFirst, {3, 9, 5, 1}), "BCAD"},
        {"second haul", SQUAD, bowl(SQUAD, 1), 10, true, "5wm/10wm",
         Stat(1, &CPlayerStats::mi_haulsSecond, {3, 9, 5, 1}), "BCAD"},
        {"strike rate, none last", CLUB, bowl(CLUB, 0), 11, true, "Strike Rate",
         Stat(0, &CPlayerStats::mf_ballsPerWicket, {NO_BOWLING_AVERAGE, 45.0f, 60.5f, 30.0f}), "DBCA"},
        {"economy, none last", CLUB, bowl(CLUB, 7), 12, true, "Economy",
         Stat(7, &CPlayerStats::md_economy, {2.75, NO_ECONOMY, 4.1, 3.5}), "ADCB"},
        {"economy, NaN as none", CLUB, bowl(CLUB, 4), 12, true, "Economy",
         Stat(4, &CPlayerStats::md_economy, {std::nan(""), 5.0, NO_ECONOMY, 1.5}), "DB[AC]"},
    };
    for (const ColumnCase& c : rows) {
        SCOPED_TRACE(c.what);
        // Every row starts from fresh players; keys left by an earlier row could otherwise decide
        // this one.
        Players players = Plain();
        // Has to come before Place, which copies the players as they are at that moment.
        c.setup(players);
        Place(players);
        CColumnOrder column;
        // An assertion, not an expectation: without a found column there is no order to sort by.
        // Its failure ends the whole test, so the later rows are not run.
        ASSERT_TRUE(FindColumnOrder(c.list, c.view, c.column, c.aprilContracts, column));
        ASSERT_NE(column.ms_caption, nullptr);
        EXPECT_STREQ(column.ms_caption, c.caption);
        // The sort rearranges the list it is given, so each row works on its own copy of START.
        std::vector<int32_t> list = START;
        SortPlayerList(list, column.m_order);
        // As a predicate check, this prints both the letters and the pattern when they do not
        // match.
        EXPECT_PRED2(Matches, Letters(list), c.expected);
    }
}

// The haul columns' captions: both kinds at once on the national Squad
// page, else by the block's kind.
TEST_F(PlayerOrdersTest, HaulCaptionsFollowTheListAndTheBlock)
{
    // A list and a bowling view, with the captions expected for its columns 9 and 10.
    struct Case {
        PlayerListKind list;
        int32_t view;
        const char* first;
        const char* second;
    };
    // The Squad rows take blocks 0, 1 and 7 and show the same pair of captions throughout. In the
    // other rows the captions follow the block: views 5014 and 8118 are blocks 4 and 6 and give
    // "5wi" and "10wm", while 5016 is block 5 and gives "4wm" and "5wm".
    const Case cases[] = {
        {PLAYERLIST_NATIONAL_SQUAD, 5006, "4 wicket innings/5wi", "5wm/10wm"},
        {PLAYERLIST_NATIONAL_SQUAD, 5008, "4 wicket innings/5wi", "5wm/10wm"},
        {PLAYERLIST_NATIONAL_SQUAD, 5020, "4 wicket innings/5wi", "5wm/10wm"},
        {PLAYERLIST_NATIONAL_POOL, 5006, "5wi", "10wm"},
        {PLAYERLIST_NATIONAL_POOL, 5008, "4wm", "5wm"},
        {PLAYERLIST_CLUB, 5014, "5wi", "10wm"},
        {PLAYERLIST_CLUB, 5016, "4wm", "5wm"},
        {PLAYERLIST_SEARCH, 8106, "5wi", "10wm"},
        {PLAYERLIST_SEARCH, 8108, "4wm", "5wm"},
        {PLAYERLIST_SEARCH, 8118, "5wi", "10wm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list << " view " << c.view);
        CColumnOrder first;
        CColumnOrder second;
        // Column 9 is the first haul and column 10 the second. Both must resolve before their
        // captions and blocks can be compared.
        ASSERT_TRUE(FindColumnOrder(c.list, c.view, 9, true, first));
        ASSERT_TRUE(FindColumnOrder(c.list, c.view, 10, true, second));
        EXPECT_STREQ(first.ms_caption, c.first);
        EXPECT_STREQ(second.ms_caption, c.second);
        // The two columns stand side by side in one view, so they must read the same block.
        EXPECT_EQ(first.m_order.mi_block, second.m_order.mi_block);
    }
}

// Every column each list's views offer resolves with a caption and, in a
// statistics view, the view's block; no other column does. The club page
// takes column 1 in any view.
TEST_F(PlayerOrdersTest, EachViewOffersExactlyItsColumns)
{
    using Columns = std::set<int32_t>;
    const Columns basic = {1, 2, 3, 4, 5, 6, 7, 8};
    // The gap is deliberate: the rating sits at 12 and nothing at 9 to 11, so a plain range check
    // on the column would not do.
    const Columns battingSkills = {1, 2, 3, 4, 5, 6, 7, 8, 12};
    const Columns bowlingSkills = {1, 2, 3, 4, 5, 6, 7};
    const Columns battingStats = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Columns 11 and 12, strike rate and economy, exist in the club's bowling views only; the
    // national pages and the search stop at 10.
    const Columns bowlingStatsClub = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const Columns bowlingStats = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // What the club page still gives in a view it has no other columns for.
    const Columns nameOnly = {1};
    const Columns none = {};
    struct Case {
        PlayerListKind list;
        int32_t view;
        Columns columns;
    };
    // View ids stand here as plain numbers, so the table also pins the values behind the named
    // view constants. Beside each list's own views come ids just outside them, such as 5004 and
    // 5021, and ids that belong to another list: 8101 gives the club its name column alone, and
    // 5001 gives the search nothing.
    std::vector<Case> cases = {
        {PLAYERLIST_CLUB, 5001, basic},
        {PLAYERLIST_CLUB, 5022, {1, 2, 3}},
        {PLAYERLIST_CLUB, 5023, {1, 2, 3, 4}},
        {PLAYERLIST_CLUB, 5024, battingSkills},
        {PLAYERLIST_CLUB, 5025, bowlingSkills},
        {PLAYERLIST_CLUB, 5002, nameOnly},
        {PLAYERLIST_CLUB, 5004, nameOnly},
        {PLAYERLIST_CLUB, 5021, nameOnly},
        {PLAYERLIST_CLUB, 5041, nameOnly},
        {PLAYERLIST_CLUB, 8101, nameOnly},
        {PLAYERLIST_CLUB, -1, nameOnly},
        {PLAYERLIST_SEARCH, 8101, {1, 2, 3, 4, 5, 6, 7}},
        {PLAYERLIST_SEARCH, 8102, {1, 2, 3, 4, 5}},
        {PLAYERLIST_SEARCH, 8103, battingSkills},
        {PLAYERLIST_SEARCH, 8104, bowlingSkills},
        {PLAYERLIST_SEARCH, 8100, none},
        {PLAYERLIST_SEARCH, 8121, none},
        {PLAYERLIST_SEARCH, 5001, none},
        {PLAYERLIST_SEARCH, 5005, none},
    };
    // Squad and Pool offer the same columns view by view; they differ in the haul captions, which
    // have their own test.
    for (PlayerListKind national : {PLAYERLIST_NATIONAL_SQUAD, PLAYERLIST_NATIONAL_POOL}) {
        cases.push_back({national, 5001, basic});
        cases.push_back({national, 5022, none}); // no contract view
        cases.push_back({national, 5023, {1, 2, 3, 4}});
        cases.push_back({national, 5024, battingSkills});
        cases.push_back({national, 5025, bowlingSkills});
        cases.push_back({national, 5021, none});
        cases.push_back({national, 8105, none});
    }
    // Walks every block's pair of views. For k = 3 these are 5011 and 5012 on the club and
    // national pages, and 8111 and 8112 in the search.
    for (int k = 0; k < STATS_BLOCK_COUNT; ++k) {
        cases.push_back({PLAYERLIST_CLUB, 5005 + 2 * k, battingStats});
        cases.push_back({PLAYERLIST_CLUB, 5006 + 2 * k, bowlingStatsClub});
        cases.push_back({PLAYERLIST_NATIONAL_SQUAD, 5005 + 2 * k, battingStats});
        cases.push_back({PLAYERLIST_NATIONAL_SQUAD, 5006 + 2 * k, bowlingStats});
        cases.push_back({PLAYERLIST_NATIONAL_POOL, 5005 + 2 * k, battingStats});
        cases.push_back({PLAYERLIST_NATIONAL_POOL, 5006 + 2 * k, bowlingStats});
        cases.push_back({PLAYERLIST_SEARCH, 8105 + 2 * k, battingStats});
        cases.push_back({PLAYERLIST_SEARCH, 8106 + 2 * k, bowlingStats});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list << " view " << c.view);
        // Starts at a value no block has, so a statistics view whose block was not filled in fails
        // the comparison below.
        int32_t block = -1;
        bool bowling = false;
        const bool statistics = StatsView(c.list, c.view, block, bowling);
        // The season may change which contract a column reads, but not which columns exist, so the
        // same set is expected for both.
        for (bool april : {true, false}) {
            Columns found;
            // Runs from below the first column to beyond the highest one, 12, so that extra
            // columns on either side are noticed.
            for (int32_t column = -1; column <= 16; ++column) {
                // Made anew for every column, so an order or caption from the previous one cannot
                // pass for this one's.
                CColumnOrder out;
                if (!FindColumnOrder(c.list, c.view, column, april, out))
                    continue;
                found.insert(column);
                EXPECT_NE(out.m_order.me_order, ORDER_NONE) << "column " << column;
                // Guards the strlen that follows, which must not be given a null pointer.
                ASSERT_NE(out.ms_caption, nullptr) << "column " << column;
                EXPECT_GT(std::strlen(out.ms_caption), 0u) << "column " << column;
                // The name does not depend on a block, so column 1 is left out of the block check
                // even in a statistics view.
                if (statistics && column != NAME_COLUMN) {
                    EXPECT_EQ(out.m_order.mi_block, block) << "column " << column;
                }
            }
            // Comparing whole sets reports a missing column as well as one too many.
            EXPECT_EQ(found, c.columns);
        }
    }
}

TEST_F(PlayerOrdersTest, StatisticsViewsNameTheirBlockAndKind)
{
    struct Case {
        PlayerListKind list;
        int32_t view;
        bool statistics;
        int32_t block;
        bool bowling;
    };
    // Block and kind follow from the distance to the first statistics view. 5020 is 15 past 5005:
    // half of it is 7, the block, and the remainder 1 means bowling. 8114 is 9 past 8105, hence
    // block 4, bowling. The false rows take ids next to the range, ids from the other list's
    // range, and a list kind that does not exist.
    const Case cases[] = {
        {PLAYERLIST_CLUB, 5005, true, 0, false},
        {PLAYERLIST_CLUB, 5006, true, 0, true},
        {PLAYERLIST_NATIONAL_SQUAD, 5011, true, 3, false},
        {PLAYERLIST_NATIONAL_POOL, 5019, true, 7, false},
        {PLAYERLIST_CLUB, 5020, true, 7, true},
        {PLAYERLIST_SEARCH, 8105, true, 0, false},
        {PLAYERLIST_SEARCH, 8114, true, 4, true},
        {PLAYERLIST_SEARCH, 8120, true, 7, true},
        {PLAYERLIST_CLUB, 5004, false, 0, false},
        {PLAYERLIST_CLUB, 5021, false, 0, false},
        {PLAYERLIST_CLUB, 8105, false, 0, false},
        {PLAYERLIST_SEARCH, 5005, false, 0, false},
        {PLAYERLIST_SEARCH, 8121, false, 0, false},
        {static_cast<PlayerListKind>(9), 5005, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list << " view " << c.view);
        // Neither a block nor the -1 used elsewhere, so a value that was not written cannot pass
        // for a real answer.
        int32_t block = -5;
        bool bowling = false;
        EXPECT_EQ(StatsView(c.list, c.view, block, bowling), c.statistics);
        // For other views only the return value is checked. The block and kind in those rows are
        // mere fillers.
        if (c.statistics) {
            EXPECT_EQ(block, c.block);
            EXPECT_EQ(bowling, c.bowling);
        }
    }
}

// A column the view does not list is not found and leaves the caller's
// choice as it was.
TEST_F(PlayerOrdersTest, ColumnsTheViewLacksChangeNothing)
{
    struct Case {
        const char* what;
        PlayerListKind list;
        int32_t view;
        int32_t column;
    };
    // Most rows ask for a column that exists in some other list or view: strike rate at 11 is the
    // club's, and the contract view is unknown to the national pages. A lookup that forgot to look
    // at the list would find them.
    const Case cases[] = {
        {"club basic past its columns", PLAYERLIST_CLUB, 5001, 9},
        {"club contract past its columns", PLAYERLIST_CLUB, 5022, 4},
        {"club in an unknown view", PLAYERLIST_CLUB, 5099, 2},
        {"national contract view", PLAYERLIST_NATIONAL_SQUAD, 5022, 2},
        {"national name in no view it knows", PLAYERLIST_NATIONAL_POOL, 5022, 1},
        {"national bowling strike rate", PLAYERLIST_NATIONAL_SQUAD, 5006, 11},
        {"national bowling economy", PLAYERLIST_NATIONAL_POOL, 5020, 12},
        {"search bowling strike rate", PLAYERLIST_SEARCH, 8106, 11},
        {"batting view column 12", PLAYERLIST_CLUB, 5005, 12},
        {"search basic column 8", PLAYERLIST_SEARCH, 8101, 8},
        {"search contract column 6", PLAYERLIST_SEARCH, 8102, 6},
        {"search name in a club view", PLAYERLIST_SEARCH, 5001, 1},
        {"column 0", PLAYERLIST_CLUB, 5001, 0},
        {"skills view column 9", PLAYERLIST_CLUB, 5024, 9},
        {"unknown list", static_cast<PlayerListKind>(7), 5001, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Kept in a variable so that its address can be compared afterwards.
        const char* shown = "Batting Form";
        CColumnOrder out;
        // A recognisable choice, block included, is set beforehand; each of its three parts must
        // come through the failed lookup unchanged.
        out.m_order = {ORDER_BATTING_FORM, 3};
        out.ms_caption = shown;
        EXPECT_FALSE(FindColumnOrder(c.list, c.view, c.column, true, out));
        EXPECT_EQ(out.m_order.me_order, ORDER_BATTING_FORM);
        EXPECT_EQ(out.m_order.mi_block, 3);
        // Compares pointers, not text: the caption must be the very one set above, not an equal
        // string written over it.
        EXPECT_EQ(out.ms_caption, shown);
    }
}

// ------------------------------------------------------------ the tactics

TEST_F(PlayerOrdersTest, TacticsCodesSortByTheirOrder)
{
    struct Case {
        const char* what;
        int32_t code;
        Keys setup;
        const char* expected;
    };
    // Six batting skills and six times the form: A 300 + 0, B 240 + 90,
    // C 360 - 120, D 270 + 24 -> B A D C (the skills alone: C A D B).
    const Keys battingSkillsAndForm = [](Players& p) {
        // Worked through, the totals are A 300, B 240 + 6 x 15 = 330, C 360 - 6 x 20 = 240 and D
        // 270 + 6 x 4 = 294. Counting the form only once would give 300, 255, 340 and 274, and
        // with them C A D B.
        const Four<int32_t> skill = {50, 40, 60, 45};
        const Four<float> form = {0.0f, 15.0f, -20.0f, 4.0f};
        for (size_t i = 0; i < 4; ++i) {
            p[i].mi_frontFoot = p[i].mi_backFoot = p[i].mi_offSide = p[i].mi_onSide = skill[i];
            p[i].mi_againstPace = p[i].mi_againstSpin = skill[i];
            p[i].mf_battingForm = form[i];
        }
    };
    // The first bowling skill and the form: A 60, B 65, C 55, D 50; D's
    // other bowling skills would put him first by rating.
    const Keys bowlingSkillAndForm = [](Players& p) {
        // Here the form counts once: 50 + 15 lifts B to 65, above A's 60, and 70 - 15 drops C to
        // 55. The skill alone would put C first.
        const Four<int32_t> skill = {60, 50, 70, 40};
        const Four<float> form = {0.0f, 15.0f, -15.0f, 10.0f};
        for (size_t i = 0; i < 4; ++i) {
            p[i].mi_bowlingSkill = skill[i];
            p[i].mf_bowlingForm = form[i];
        }
        p[3].mi_consistency = p[3].mi_variation = p[3].mi_movement = 90;
    };
    // The strike rate row also checks the block: every block but the first-class one holds the
    // values reversed and would sort A C B D. The fitness row uses the same numbers as the
    // Condition column and expects the reverse order, because here the lowest fitness leads.
    const Case cases[] = {
        {"201 name", 201, Surnames({"Dyer", "Cole", "Abel", "Bird"}), "CDBA"},
        {"202 batting skills and form", 202, battingSkillsAndForm, "BADC"},
        {"203 bowling skill and form", 203, bowlingSkillAndForm, "BACD"},
        {"204 first-class strike rate", 204,
         Stat(STATS_FIRST_CLASS, &CPlayerStats::mf_ballsPerWicket, {NO_BOWLING_AVERAGE, 45.0f, 60.5f, 30.0f}),
         "DBCA"},
        {"205 batting form", 205, Each(&CPlayer::mf_battingForm, {-3.5f, 12.0f, 0.0f, 19.5f}), "DBCA"},
        {"206 bowling form", 206, Each(&CPlayer::mf_bowlingForm, {10.0f, -20.0f, 5.0f, 0.0f}), "ACDB"},
        {"207 fitness, least fit first", 207, Each(&CPlayer::mf_fitness, {40.0f, 95.5f, 70.0f, 88.0f}), "ACDB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Players players = Plain();
        c.setup(players);
        Place(players);
        CPlayerOrder order;
        // A tactics code carries no view, so a code that needs a statistics block has to bring it
        // along in the order it returns.
        ASSERT_TRUE(FindTacticsOrder(c.code, order));
        std::vector<int32_t> list = START;
        SortPlayerList(list, order);
        EXPECT_PRED2(Matches, Letters(list), c.expected);
    }
    // 200 and 208 lie on either side of the codes 201 to 207, and 229 and 234 on either side of
    // the series codes 230 to 233. A view id and a negated code are refused as well.
    for (int32_t code : {0, 200, 208, 229, 234, 5001, -201}) {
        // Set beforehand, so that a refused code can be seen to leave the caller's order alone.
        CPlayerOrder order{ORDER_MORALE, 2};
        EXPECT_FALSE(FindTacticsOrder(code, order)) << code;
        EXPECT_EQ(order.me_order, ORDER_MORALE) << code;
    }
}

// ------------------------------------------------------------- the series

// The series orders read the current-season Test block when the schedule
// starts with a Test, the one-day block when it starts with a one-day or
// twenty-over match, and sort nothing otherwise. The averages are worked
// out afresh and kept in the records.
TEST_F(PlayerOrdersTest, SeriesOrdersReadTheSeriesBlockAndStoreTheirAverages)
{
    // Far from any average the figures below can give, so a stored value is plainly either stale
    // or freshly worked out.
    constexpr float STALE = 7777.0f;
    // Per block: runs, innings, not outs, runs conceded, wickets of A to D.
    struct Figures {
        // Each array runs over the players A to D, so one player's figures are read down the five
        // arrays at the same index.
        Four<int32_t> runs, innings, notOuts, conceded, wickets;
    };
    // Test block: batting averages 25, none, 45, 0; bowling 25, none, 12, 30.
    const Figures test = {{100, 30, 90, 0}, {5, 1, 2, 3}, {1, 1, 0, 1}, {100, 50, 60, 90}, {4, 0, 5, 3}};
    // One-day block: batting 5, 50, none, 30; bowling 20, none, 10, 5.
    const Figures oneDay = {{10, 200, 0, 60}, {2, 4, 0, 3}, {0, 0, 0, 1}, {40, 0, 30, 5}, {2, 0, 3, 1}};
    // Gives every block stale averages, but only the two series blocks get counts to work averages
    // out from.
    auto fill = [&](Players& players) {
        for (size_t i = 0; i < 4; ++i)
            for (int k = 0; k < STATS_BLOCK_COUNT; ++k) {
                CPlayerStats& s = players[i].m_stats[k];
                // Null for a block that can belong to no series; its counts then stay as Plain
                // left them.
                const Figures* f = k == STATS_SEASON_TEST ? &test : k == STATS_SEASON_ODI ? &oneDay : nullptr;
                if (f) {
                    s.mi_runs = f->runs[i];
                    s.mi_innings = f->innings[i];
                    s.mi_notOuts = f->notOuts[i];
                    s.mi_runsConceded = f->conceded[i];
                    s.mi_wickets = f->wickets[i];
                }
                // Stale averages, which would put A first.
                s.mf_battingAverage = STALE - static_cast<float>(i);
                // Bowling averages sort from the lowest up and batting ones from the highest down.
                // Adding i here and subtracting it above therefore makes both stale columns sort A
                // B C D, which is not the expected order for any series found.
                s.mf_bowlingAverage = STALE + static_cast<float>(i);
            }
    };
    // Runs over completed innings: A 100 / (5 - 1) = 25, C 90 / 2 = 45, D 0 / (3 - 1) = 0. B was
    // not out in his single innings, which leaves nothing to divide by, so he has no average. D's
    // true 0 must still rank above that.
    const Four<float> testBatting = {25.0f, NO_BATTING_AVERAGE, 45.0f, 0.0f};
    // Runs conceded over wickets: 100 / 4, 60 / 5 and 90 / 3. B conceded 50 without taking a
    // wicket and so gets the marker instead of a quotient.
    const Four<float> testBowling = {25.0f, NO_BOWLING_AVERAGE, 12.0f, 30.0f};
    // A 10 / 2 = 5, B 200 / 4 = 50, D 60 / (3 - 1) = 30; C has not batted and has no average.
    const Four<float> oneDayBatting = {5.0f, 50.0f, NO_BATTING_AVERAGE, 30.0f};
    // A 40 / 2 = 20, C 30 / 3 = 10, D 5 / 1 = 5; B has no wickets.
    const Four<float> oneDayBowling = {20.0f, NO_BOWLING_AVERAGE, 10.0f, 5.0f};

    struct Case {
        const char* what;
        // The kinds of the scheduled matches in order, of which the first alone decides the block.
        std::vector<int32_t> kinds;
        int32_t block; // -1: nothing sorted
        // The orders of the codes 230 to 233, sorting A B C D.
        const char* battingAverage;
        const char* bowlingAverage;
        const char* runs;
        const char* wickets;
    };
    // Where a block is found, the runs and wickets columns follow straight from the figures: Test
    // runs of 100, 30, 90 and 0 sort A C B D. In the last row a Test comes second, yet nothing is
    // sorted, because the schedule is not searched beyond its first match.
    const Case cases[] = {
        {"no series", {}, -1, "ABCD", "ABCD", "ABCD", "ABCD"},
        {"a Test first", {SERIESMATCH_TEST, SERIESMATCH_ODI}, STATS_SEASON_TEST, "CADB", "CADB", "ACBD", "CADB"},
        {"a one-day match first", {SERIESMATCH_ODI, SERIESMATCH_TEST}, STATS_SEASON_ODI, "BDAC", "DCAB", "BDAC",
         "CADB"},
        {"a twenty-over match first", {SERIESMATCH_T20}, STATS_SEASON_ODI, "BDAC", "DCAB", "BDAC", "CADB"},
        {"another kind first", {801, SERIESMATCH_TEST}, -1, "ABCD", "ABCD", "ABCD", "ABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_seriesSchedule.clear();
        for (int32_t kind : c.kinds) {
            CSeriesMatch m;
            m.mi_kind = kind;
            g_seriesSchedule.push_back(m);
        }
        // Checks the choice of block by itself, so a wrong block is told apart from a wrong sort.
        EXPECT_EQ(SeriesStatsBlock(), c.block);
        const char* expected[4] = {c.battingAverage, c.bowlingAverage, c.runs, c.wickets};
        for (int32_t code = 230; code <= 233; ++code) {
            SCOPED_TRACE(code);
            // Filled again for every code, because the sort writes averages into the global
            // players and the previous code's results would hide a missing update.
            Players players = Plain();
            fill(players);
            Place(players);
            CPlayerOrder order;
            // The code resolves even when no series is scheduled. It is the sort that then does
            // nothing, not the lookup that fails.
            ASSERT_TRUE(FindTacticsOrder(code, order));
            // Starts in the order A B C D instead of START, so "ABCD" in the table means that the
            // list was left untouched.
            std::vector<int32_t> list = {0, 1, 2, 3};
            SortPlayerList(list, order);
            EXPECT_EQ(Letters(list), expected[code - 230]);
            // Only the worked-out average is written, and only into the
            // series block.
            for (size_t i = 0; i < 4; ++i)
                for (int k = 0; k < STATS_BLOCK_COUNT; ++k) {
                    SCOPED_TRACE(testing::Message() << "player " << i << " block " << k);
                    const CPlayerStats& s = g_Players[i].m_stats[k];
                    // With a block of -1 this is false for every k, so without a series all the
                    // averages are expected to be stale still.
                    const bool series = k == c.block;
                    const bool isTest = k == STATS_SEASON_TEST;
                    float batting = STALE - static_cast<float>(i);
                    float bowling = STALE + static_cast<float>(i);
                    // Code 230 renews the batting average and 231 the bowling average. Codes 232
                    // and 233 sort by plain counts and must leave both as they were.
                    if (series && code == 230)
                        batting = isTest ? testBatting[i] : oneDayBatting[i];
                    if (series && code == 231)
                        bowling = isTest ? testBowling[i] : oneDayBowling[i];
                    // The comparison allows a few units in the last place, about 0.002 near 7777,
                    // so stale values, which differ by 1 from player to player, are still told
                    // apart.
                    EXPECT_FLOAT_EQ(s.mf_battingAverage, batting);
                    EXPECT_FLOAT_EQ(s.mf_bowlingAverage, bowling);
                }
        }
    }
}

// ------------------------------------------------------- the sort itself

TEST_F(PlayerOrdersTest, IndicesWithoutAPlayerGoLastAndOrdersWithoutKeysSortNothing)
{
    Players players = Plain();
    Surnames({"Dyer", "Cole", "Abel", "Bird"})(players);
    Place(players);

    // Valid indices are 0 to 3. The list mixes in -1, the index just past the end, a nearby one
    // and a huge one; all four must survive the sort and gather at the end, in whatever order.
    std::vector<int32_t> list = {7, 0, -1, 2, 4, 3, 1, 1 << 30};
    SortPlayerList(list, {ORDER_NAME, 0});
    EXPECT_PRED2(Matches, Letters(list), "CDBA[????]");

    // A player listed twice sits beside himself.
    list = {0, 3, 0, 2};
    SortPlayerList(list, {ORDER_NAME, 0});
    EXPECT_EQ(Letters(list), "CDAA");

    struct Case {
        const char* what;
        CPlayerOrder order;
    };
    // Each of these orders must be turned away before any record is read: a block of -1 or
    // STATS_BLOCK_COUNT lies outside m_stats. The last row names the Test block itself, but SetUp
    // has emptied the schedule, and the block given in the order does not stand in for it.
    const Case untouched[] = {
        {"no order", {ORDER_NONE, 0}},
        {"a block below the first", {ORDER_RUNS, -1}},
        {"a block past the last", {ORDER_WICKETS, STATS_BLOCK_COUNT}},
        {"an order the game does not have", {static_cast<PlayerOrder>(999), 0}},
        {"a negative order", {static_cast<PlayerOrder>(-3), 0}},
        {"a series order without a series", {ORDER_SERIES_RUNS, STATS_SEASON_TEST}},
    };
    for (const Case& c : untouched) {
        SCOPED_TRACE(c.what);
        // Reset every time, so a list disturbed by one order does not count against the next.
        list = START;
        SortPlayerList(list, c.order);
        EXPECT_EQ(list, START);
    }

    // Nothing to sort.
    std::vector<int32_t> empty;
    SortPlayerList(empty, {ORDER_NAME, 0});
    EXPECT_TRUE(empty.empty());
    // A lone index that names no player must stay in the list; the sort moves entries and does not
    // drop them.
    std::vector<int32_t> one = {9};
    SortPlayerList(one, {ORDER_NAME, 0});
    EXPECT_EQ(one, std::vector<int32_t>{9});
}

// A surname that fills its field has no terminating zero: the name ends
// with the field, whatever the record holds next.
TEST_F(PlayerOrdersTest, NamesEndWithTheirField)
{
    Players players = Plain();
    // Exactly as long as the field, so copying it leaves no room for a terminating zero.
    const std::string full(sizeof(CPlayer::ms_surname), 'M');
    for (CPlayer& p : players)
        std::memcpy(p.ms_surname, full.data(), full.size());
    // The two players now differ in this field alone. If the comparison read on from the surname
    // into it, "a" would put the first player ahead of the second.
    std::strcpy(players[0].ms_dbSurname, "a");
    std::strcpy(players[1].ms_dbSurname, "b");
    players[2].ms_surname[sizeof(CPlayer::ms_surname) - 1] = 0; // one letter shorter
    Place(players);
    const CPlayerOrder name{ORDER_NAME, 0};
    // Neither comes before the other, which is how an ordering says that two keys are equal.
    EXPECT_FALSE(PlayerBefore(name, g_Players[0], g_Players[1]));
    EXPECT_FALSE(PlayerBefore(name, g_Players[1], g_Players[0]));
    // The shorter name is a prefix of the longer one and goes first, and the next line makes sure
    // that the reverse does not hold as well.
    EXPECT_TRUE(PlayerBefore(name, g_Players[2], g_Players[0]));
    EXPECT_FALSE(PlayerBefore(name, g_Players[0], g_Players[2]));
}

// Every order, of every block, is a strict weak ordering over players
// whose keys vary, tie and hold the "no value" markers, NaN among them.
TEST_F(PlayerOrdersTest, EveryOrderIsAStrictWeakOrdering)
{
    constexpr float NONE_BOWLING = NO_BOWLING_AVERAGE;
    // Seven players let the cycle of three repeat: A, D and G share v = 0, B and E have 1, C and F
    // have 2. Ties between different players are needed to test whether equivalence carries over.
    Players players(7);
    for (size_t i = 0; i < players.size(); ++i) {
        CPlayer& p = players[i];
        const int32_t v = static_cast<int32_t>(i % 3); // ties in every key
        p.ms_firstName[0] = static_cast<char>('A' + i);
        // Gives "Lambert" to A and G, "Lamb" to B, D and F, and "lamb" to C and E: equal names, a
        // prefix, and a difference in case only.
        SetSurname(p, i % 2 ? "Lamb" : (i % 3 ? "lamb" : "Lambert"));
        p.mi_birthDay = 1;
        p.mi_birthMonth = 6;
        p.mi_birthYear = 1980 + v;
        // A player without a team also has 0 years to run here, for v = 0 in April and v = 2 in
        // October, so an order has to tell "no team" from "none left".
        p.mi_aprilTeam = v ? 2001 : 0;
        p.mi_octoberTeam = v == 2 ? 0 : 3001;
        p.m_aprilContract.mi_years = v;
        p.m_octoberContract.mi_years = 2 - v;
        p.m_aprilContract.mi_wage = 100 * v;
        p.m_octoberContract.mi_wage = 50 * static_cast<int32_t>(i);
        p.mi_nationality = v + 1;
        p.mi_battingHand = v % 2;
        p.mi_favouritePosition = 1 + static_cast<int32_t>(i);
        // Runs through the classes 0 to 6 once each, including the 0 that sorts last.
        p.mi_bowlingType = static_cast<int32_t>(i % 7);
        p.mi_frontFoot = p.mi_backFoot = 40 + v;
        p.mi_offSide = p.mi_onSide = 60 - static_cast<int32_t>(i);
        p.mi_againstPace = p.mi_againstSpin = p.mi_scoringSpeed = 30 + v;
        p.mi_bowlingSkill = p.mi_consistency = 50 - v;
        p.mi_variation = p.mi_movement = 20 + static_cast<int32_t>(i);
        p.mf_battingForm = static_cast<float>(v) * 2.5f;
        p.mf_bowlingForm = -static_cast<float>(v);
        p.mf_fitness = 80.0f + static_cast<float>(v);
        p.mi_morale = 50 + v;
        p.mb_onNationalDuty = static_cast<uint8_t>(v == 1);
        for (int k = 0; k < STATS_BLOCK_COUNT; ++k) {
            CPlayerStats& s = p.m_stats[k];
            // Adding k makes the values differ between blocks, while the ties between players
            // remain within each one.
            s.mi_matches = s.mi_innings = s.mi_runs = s.mi_wickets = v + k;
            s.mi_notOuts = s.mi_highScore = s.mi_hundreds = s.mi_fifties = v;
            s.mi_catches = s.mi_stumpings = s.mi_ballsBowled = s.mi_runsConceded = 2 - v;
            s.mi_haulsFirst = s.mi_haulsSecond = v;
            s.mi_bestInningsWickets = s.mi_bestMatchWickets = v;
            // Wickets tie by v but runs differ for every player, so the best figures orders have
            // to fall back on their second key.
            s.mi_bestInningsRuns = s.mi_bestMatchRuns = 30 - static_cast<int32_t>(i);
            const float avg = v == 0 ? -1.0f : 20.0f + static_cast<float>(i);
            s.mf_battingAverage = avg;
            // The "no value" markers fall on different players: v = 0 for the two averages, v = 2
            // for the strike rate and v = 1 for the economy. Each of these orders thus meets
            // marked and ordinary values together.
            s.mf_bowlingAverage = v == 0 ? NONE_BOWLING : avg;
            s.mf_ballsPerWicket = v == 2 ? NONE_BOWLING : avg;
            s.md_economy = v == 1 ? NO_ECONOMY : static_cast<double>(avg) / 4.0;
        }
    }
    // A damaged record: NaN in every real key.
    CPlayer& damaged = players[6];
    damaged.mf_battingForm = damaged.mf_bowlingForm = damaged.mf_fitness = NaN;
    for (CPlayerStats& s : damaged.m_stats) {
        s.mf_battingAverage = s.mf_bowlingAverage = s.mf_ballsPerWicket = NaN;
        s.md_economy = std::nan("");
    }
    Place(players);

    std::vector<CPlayerOrder> orders;
    // Steps through the enumerators as numbers, which relies on ORDER_NAME being the first real
    // order, ORDER_SERIES_WICKETS the last, and no gaps in between. Orders that ignore the block
    // are simply tried once for each.
    for (int o = ORDER_NAME; o <= ORDER_SERIES_WICKETS; ++o)
        for (int k = 0; k < STATS_BLOCK_COUNT; ++k)
            orders.push_back({static_cast<PlayerOrder>(o), k});

    // The series orders take their block from the schedule, so the whole set runs once with a Test
    // in front and once with a one-day match.
    for (int32_t kind : {SERIESMATCH_TEST, SERIESMATCH_ODI}) {
        g_seriesSchedule.assign(1, CSeriesMatch{});
        g_seriesSchedule[0].mi_kind = kind;
        for (const CPlayerOrder& order : orders) {
            SCOPED_TRACE(testing::Message() << "order " << order.me_order << " block " << order.mi_block
                                            << " series kind " << kind);
            // Asks the comparison directly, without a sort, so a broken rule is reported with the
            // players concerned instead of showing up as an odd list.
            auto before = [&](size_t a, size_t b) { return PlayerBefore(order, g_Players[a], g_Players[b]); };
            // Two players are equivalent when neither goes before the other; nothing says that
            // their keys are the same.
            auto equivalent = [&](size_t a, size_t b) { return !before(a, b) && !before(b, a); };
            const size_t n = g_Players.size();
            // Tries every triple, 7 x 7 x 7 = 343 for each order. The standard sorts require these
            // rules, and their behaviour is undefined when a comparison breaks one.
            for (size_t a = 0; a < n; ++a) {
                EXPECT_FALSE(before(a, a)) << a;
                for (size_t b = 0; b < n; ++b) {
                    EXPECT_FALSE(before(a, b) && before(b, a)) << a << " " << b;
                    for (size_t c = 0; c < n; ++c) {
                        EXPECT_FALSE(before(a, b) && before(b, c) && !before(a, c)) << a << " " << b << " " << c;
                        // The rule that NaN breaks under a plain <. With fitness 80, NaN and 82,
                        // the NaN would be equivalent to both of the others, yet 80 and 82 are not
                        // equivalent to each other.
                        EXPECT_FALSE(equivalent(a, b) && equivalent(b, c) && !equivalent(a, c))
                            << a << " " << b << " " << c;
                    }
                }
            }
        }
    }
}

} // namespace playerorderstest
