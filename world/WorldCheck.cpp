/*
 * Checks that the loaded world tables and the text files beside them agree with each other, and
 * describes each broken rule as a line of text. CheckWorldContent joins three lists: the
 * database's own problems, the CONTENT_RULES run over the tables, and the checks of the name,
 * record and ball text files. A check writes through a CReport, which puts its area in front and
 * appends to a shared vector, so an empty result means that no rule was broken. The world tables
 * are read and not changed. Record holders are checked after the file's layout has passed, because
 * those checks index straight into its lines.
 */
#include "world/WorldCheck.h"

#include "world/Database.h"
#include "world/Date.h"
#include "world/FileIO.h"
#include "world/International.h"
#include "world/PlanRules.h"
#include "world/RecordBooks.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <strings.h>
#include <unistd.h>

// ================================================================ player roles

namespace {

// Needs both a bowling type of 1 to 6 and the skill threshold. Type 0 or a damaged type keeps a
// player out whatever his skill, so he counts neither as pace nor as spin.
bool IsFrontLineBowler(const CPlayer& p)
{
    return p.mi_bowlingType >= 1 && p.mi_bowlingType <= 6 && p.mi_bowlingSkill >= ROLE_BOWLING_SKILL;
}

// Types 5 and 6 are spin; among front-line bowlers, whose type is 1 to 6, that leaves 1 to 4 as
// pace.
bool IsSpinType(int bowlingType) { return bowlingType == 5 || bowlingType == 6; }

} // namespace

// Gives a player exactly one role by testing in a fixed order: keeper, bowler, opener, then the
// rest. The roles of a squad therefore add up to its size. The order matters: a keeper who bowls
// well is a keeper here, and a front-line bowler who likes to open is never an opener.
PlayerRole GetPlayerRole(const CPlayer& p)
{
    // Status 1 alone makes a keeper. Status 2, which the player check also accepts, falls through
    // to the other roles.
    if (p.mi_keeperStatus == 1)
        return ROLE_KEEPER;
    if (IsFrontLineBowler(p)) {
        // Batting skill is not enough for an all-rounder: with a favourite position of 9 or lower
        // in the order the player stays a pace or spin bowler.
        if (p.GetBattingSkill() >= static_cast<float>(ROLE_BATTING_SKILL) && p.mi_favouritePosition <= 8)
            return ROLE_ALL_ROUNDER;
        return IsSpinType(p.mi_bowlingType) ? ROLE_SPIN : ROLE_PACE;
    }
    if (p.mi_favouritePosition == 1 || p.mi_favouritePosition == 2)
        return ROLE_OPENER;
    return ROLE_MIDDLE_ORDER;
}

const char* GetPlayerRoleName(PlayerRole role)
{
    static const char* const NAMES[ROLE_COUNT] = {"keepers", "openers", "middle order", "all-rounders", "pace", "spin"};
    // The names stand in the order of the PlayerRole values, so a new role needs its name at the
    // matching place. A value outside the enum prints as "?" and reads nothing past the array.
    return role >= 0 && role < ROLE_COUNT ? NAMES[role] : "?";
}

// These two ignore keeping and batting, unlike GetPlayerRole. A type 5 all-rounder is both an
// all-rounder and a spin bowler, which lets him meet two needs of a squad.
bool IsPaceBowler(const CPlayer& p) { return IsFrontLineBowler(p) && !IsSpinType(p.mi_bowlingType); }
bool IsSpinBowler(const CPlayer& p) { return IsFrontLineBowler(p) && IsSpinType(p.mi_bowlingType); }

// An index without a player is passed over and left out of the total, and an index listed twice
// counts twice. The pace and spin counts lie across the roles instead of adding to them: a list
// holding one all-rounder of bowling type 3 gives total 1, all-rounders 1, pace 1, spin 0.
CRoleCounts CountRoles(const std::vector<int>& playerIndices)
{
    CRoleCounts counts;
    for (int index : playerIndices) {
        const CPlayer* p = PlayerByIndex(index);
        if (!p)
            continue;
        ++counts.mi_total;
        ++counts.mi_roles[GetPlayerRole(*p)];
        counts.mi_paceBowlers += IsPaceBowler(*p) ? 1 : 0;
        counts.mi_spinBowlers += IsSpinBowler(*p) ? 1 : 0;
    }
    return counts;
}

// Looks through the player table instead of the club's squad slots, so the answer doesn't depend
// on the slots having been rebuilt and isn't cut off when they are full. One test covers both
// seasons, so a player with the club in both is listed once. The loop starts at 1 because record 0
// stands for the empty slot.
std::vector<int> GetClubPlayers(int clubId)
{
    std::vector<int> out;
    for (size_t i = 1; i < g_Players.size(); ++i) {
        if (g_Players[i].mi_aprilTeam == clubId || g_Players[i].mi_octoberTeam == clubId)
            out.push_back(static_cast<int>(i));
    }
    return out;
}

// Gives indices in table order, without record 0. Callers that care about retirement from one form
// of the game must look at the flags themselves, as CheckNationSquads does.
std::vector<int> GetEligiblePlayers(int countryId)
{
    std::vector<int> out;
    for (size_t i = 1; i < g_Players.size(); ++i) {
        if (g_Players[i].IsEligibleFor(countryId))
            out.push_back(static_cast<int>(i));
    }
    return out;
}

// ================================================================ table counts

std::vector<CTableCount> GetWorldTableCounts()
{
    // Plain table sizes, so the player figure includes record 0. The lambda is generic because the
    // tables hold different record types.
    auto n = [](const auto& table) { return static_cast<int>(table.size()); };
    return {
        {"players", n(g_Players)},
        {"teams", n(g_Teams)},
        {"countries", n(g_Countries)},
        {"grounds", n(g_Grounds)},
        {"climates", n(g_Climates)},
        {"seasons", n(g_Seasons)},
        {"staff", n(g_Staff)},
        {"competitions", n(g_Competitions)},
        {"group tournaments", n(g_GroupTournaments)},
        {"tours", n(g_Tours)},
        {"competition history", n(g_CompetitionHistory)},
        {"competition events", n(g_CompetitionEvents)},
        {"injury types", n(g_InjuryTypes)},
        {"fielding positions", n(g_FieldingPositions)},
        {"field settings", n(g_FieldSettings)},
        {"pace bowling plans", n(g_PaceBowlingPlans)},
        {"spin bowling plans", n(g_SpinBowlingPlans)},
    };
}

// ================================================================== the rules

namespace {

// The numbers the content keeps. The world is built around the one
// featured domestic cup and its six clubs.
constexpr int MIN_PLAYERS = 600;
// The limits apply to the size of the table, so record 0 counts as one of the players here.
constexpr int MAX_PLAYERS = 900;
// Country 1 is Australia in TEST_NATION_NAMES. The club, squad, free-agent and overseas-limit
// checks all rest on this id.
constexpr int CLUBS_COUNTRY = 1;
// The badge names and the number of league rounds are sized from this count.
constexpr int CLUB_COUNT = 6;
constexpr int FIRST_CLUB_ID = 1101;
// Badge picture names of clubs 1101..1106, in id order.
constexpr const char* CLUB_SHORT_NAMES[CLUB_COUNT] = {"nsw", "qld", "sa", "tas", "vic", "wa"};
// A squad here means the players naming the club in either season, as GetClubPlayers collects
// them.
constexpr int MIN_SQUAD = 22;
constexpr int MAX_SQUAD = 26;
constexpr int MIN_FREE_AGENTS = 10;
constexpr int TEST_NATIONS = 10;
// The biggest national squads the game names: touring Test and one-day, 16.
constexpr int NATIONAL_SQUAD = 16;
// The bands used by CheckSkillSpread on a player's PrimaryRating. 85 is already world class, 95 is
// still allowed and 96 is not.
constexpr int WORLD_CLASS_RATING = 85;
constexpr int TOP_RATING = 95;
constexpr int MIN_WORLD_CLASS = 2;
constexpr int MAX_WORLD_CLASS = 30;
constexpr int FIRST_CLASS_LOW = 45;
constexpr int FIRST_CLASS_HIGH = 75;
constexpr int MIN_UNEMPLOYED_COACHES = 20;
constexpr int CUP_ID = 10;
constexpr const char* CUP_NAME = "Kestrelbay Cup";
constexpr int CUP_MATCH_TYPE = 3;
constexpr int CUP_MATCH_DAYS = 4;
// Six clubs each meet five others twice, so 2 * 6 - 2 = 10 rounds, at entries 0 to 9. That is why
// the final stands at entry 10; the two constants must move together.
constexpr int CUP_LEAGUE_ROUNDS = 2 * CLUB_COUNT - 2;  // a double round robin of six
constexpr int CUP_FINAL_ROUND = 10;                    // the final's round entry for competition 10
constexpr int MIN_HISTORY_SEASONS = 2;
constexpr int MIN_OPENING_RATING = 1;
constexpr int MAX_OPENING_RATING = 300;
// A group tournament's groups are of four, and its second stage (with four
// groups) pairs the top two of each in 24 matches.
constexpr int GROUP_SIZE = 4;
// Two nations from each of four groups make eight, and eight nations form 28 pairs. 24 is that
// number less the four pairs who come from the same group.
constexpr int SECOND_STAGE_MATCHES = 24;
constexpr int MIN_INJURY_TYPES = 10;
constexpr int MAX_INJURY_TYPES = 20;
// Ids 0 to 36. The deep position list goes up to 36, so a shorter table would leave some of those
// ids without a record.
constexpr int MIN_POSITIONS = 37;
// The boundary is tested as a circle about this point. Its centre x of 394 differs from the mirror
// line at 391, so the two numbers can't stand in for each other.
constexpr int BOUNDARY_X = 394;
constexpr int BOUNDARY_Y = 280;
constexpr int BOUNDARY_RADIUS = 262;
// The striker stands at y 257 and the field mirrors about x 391 for a
// left-hander; a right-hander's leg side is screen-right.
constexpr int STRIKER_Y = 257;
constexpr int MIRROR_X = 391;
// The band around the square line and the mirror line in which the leg-side flag may go either
// way. A position must have x above 411 and y below 237 before a missing flag is reported.
constexpr int LEG_SIDE_MARGIN = 20;
constexpr int MIN_NAMED_FIELDS = 12;
constexpr int MAX_NAMED_FIELDS = 20;
constexpr int MIN_PACE_PLANS = 6;
constexpr int MIN_SPIN_PLANS = 8;
constexpr int MAX_PLAN_BALLS = 6; // the plan editor shows and keeps at most six
constexpr int MIN_BIG_NATION_NAMES = 100;

// Country ids and names that the screens fix.
struct CNationName {
    int mi_id;
    const char* ms_name;
};
constexpr CNationName TEST_NATION_NAMES[TEST_NATIONS] = {
    {1, "Australia"},    {2, "England"},   {3, "India"},     {4, "New Zealand"}, {5, "Pakistan"},
    {6, "South Africa"}, {7, "Sri Lanka"}, {8, "West Indies"}, {9, "Zimbabwe"},  {10, "Bangladesh"},
};
// Associate ids that have flags.
constexpr int ASSOCIATE_IDS[] = {11, 12, 14, 15, 16, 18};

// Fielding position ids the engine treats as deep (its count of fielders in
// the deep: it never counts 13, 21 or 30).
constexpr int DEEP_POSITION_IDS[] = {12, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24,
                                     25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36};

// Collects the broken rules of one area; every line starts with the area.
class CReport {
public:
    // Keeps the reference and the pointer without copying, so the vector and the area text must
    // outlive the report. Several reports may share one vector, one after another.
    CReport(std::vector<std::string>& out, const char* area) : m_out(out), ms_area(area) {}

    // The attribute lets the compiler check the arguments against the format. The format is number
    // 2 because the hidden `this` counts as the first parameter.
    __attribute__((format(printf, 2, 3))) void Fail(const char* format, ...)
    {
        char text[1024];
        va_list args;
        va_start(args, format);
        // Writes at most 1023 characters and a NUL, so a longer line is cut off and nothing runs
        // past the buffer.
        std::vsnprintf(text, sizeof(text), format, args);
        va_end(args);
        m_out.push_back(std::string(ms_area) + ": " + text);
    }

private:
    std::vector<std::string>& m_out;
    const char* ms_area;
};

// Names the offending records of a rule broken by many: the count and the
// first few.
class COffenders {
public:
    // Keeps the first three texts and goes on counting, so a rule broken by hundreds of records
    // still gives one short line.
    void Add(const std::string& what)
    {
        if (mv_first.size() < 3)
            mv_first.push_back(what);
        ++mi_count;
    }
    // Adds nothing when nobody broke the rule, so callers report every list without testing it.
    // Five offenders A to E come out as "5 rule (A, B, C, ...)"; with exactly three there are no
    // dots.
    void Report(CReport& r, const char* rule) const
    {
        if (mi_count == 0)
            return;
        std::string list;
        for (const std::string& s : mv_first)
            list += (list.empty() ? "" : ", ") + s;
        if (mi_count > static_cast<int>(mv_first.size()))
            list += ", ...";
        r.Fail("%d %s (%s)", mi_count, rule, list.c_str());
    }

private:
    std::vector<std::string> mv_first;
    int mi_count = 0;
};

std::string Num(int value) { return std::to_string(value); }

// The index must lie inside g_Players; it is not tested here.
std::string PlayerName(size_t index)
{
    const CPlayer& p = g_Players[index];
    return "player " + std::to_string(index) + " " + p.ms_firstName + " " + p.ms_surname;
}

// Both ends belong to the range. The 64-bit parameters take any int without narrowing.
bool InRange(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

// A float truncated to an int, clamped into the int range first: damaged
// skills can make a mean no int holds.
int TruncClamped(float value)
{
    // Written as a negated test so that NaN, which fails every ordering comparison, comes in here
    // too. It is then told apart by being unequal to itself and gives 0, while a value too low
    // gives the int minimum. Converting either one directly would be undefined.
    if (!(value > -2147483648.0f))
        return value != value ? 0 : INT32_MIN;
    // 2147483648 is the first float beyond the int range; the int maximum itself has no exact
    // float, so the comparison uses the next power of two.
    if (value >= 2147483648.0f)
        return INT32_MAX;
    return static_cast<int>(value);
}

// |a - b| for any two ints.
uint64_t Distance(int a, int b)
{
    // Widened before the subtraction: the int minimum less the int maximum is -4294967295, which
    // no 32-bit int holds.
    const int64_t d = static_cast<int64_t>(a) - b;
    return static_cast<uint64_t>(d < 0 ? -d : d);
}

// A leading decimal number of a text, clamped to the int range; 0 without one.
int LeadingNumber(const std::string& text)
{
    // Reading stops at the first character that isn't part of the number, so a whole CSV line
    // gives its first field: "20,6" gives 20. A number too long for long long stops at that type's
    // limit, and the clamp then brings it into int.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// The mean of two ints without overflow.
int Mean2(int a, int b) { return static_cast<int>((static_cast<int64_t>(a) + b) / 2); }

// A player's best rating in his trade: batting skill, bowling rating for a
// front-line bowler, the keeping skills' mean for a keeper.
int PrimaryRating(const CPlayer& p)
{
    // Fractions are dropped at every step. A front-line bowler with batting 40.9, bowling 80 and
    // consistency 71 has 40 and (80 + 71) / 2 = 75, so his rating is 75. Bowling skill counts just
    // for front-line bowlers and keeping skill for keepers of status 1, so a batsman's idle
    // numbers can't raise him.
    int best = TruncClamped(p.GetBattingSkill());
    if (IsFrontLineBowler(p))
        best = std::max(best, Mean2(p.mi_bowlingSkill, p.mi_consistency));
    if (p.mi_keeperStatus == 1)
        best = std::max(best, Mean2(p.mi_keepingCatching, p.mi_keepingMovement));
    return best;
}

const CCountry* CountryById(int id) { return FindById(g_Countries, id, &CCountry::mi_id); }

// ---------------------------------------------------------------- players

void CheckPlayerRecords(CReport& r)
{
    const int count = static_cast<int>(g_Players.size());
    if (count < MIN_PLAYERS || count > MAX_PLAYERS)
        r.Fail("%d records, need %d to %d", count, MIN_PLAYERS, MAX_PLAYERS);
    if (g_Players.empty())
        return;
    // PutInSquad would write index 0 for such a record, and a slot of 0 means empty.
    if (g_Players[0].mi_aprilTeam > 0 || g_Players[0].mi_octoberTeam > 0)
        r.Fail("record 0 is the empty squad slot and must have no team");

    // One list per rule, filled in a single pass and reported at the end. A badly damaged table
    // then gives one line for a rule instead of one for each player.
    COffenders badId, noName, badNation, badTeam, wrongSeason, badSkill, badCode;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CPlayer& p = g_Players[i];
        // Tested before record 0 is passed over, so that record must have id 0 as well.
        if (p.mi_id != static_cast<int>(i))
            badId.Add("record " + Num(static_cast<int>(i)) + " has id " + Num(p.mi_id));
        if (i == 0)
            continue;
        if (!p.ms_firstName[0] || !p.ms_surname[0])
            noName.Add(PlayerName(i));
        // A second nationality of 0 means none and is fine. The first one has no such way out and
        // must name a country in the table.
        if (!CountryById(p.mi_nationality) ||
            (p.mi_secondNationality != 0 && !CountryById(p.mi_secondNationality)))
            badNation.Add(PlayerName(i));
        // Season 0 is April and season 1 October. A club plays in one half of the year, so a
        // player who names the same club in both is reported for the half it doesn't play.
        for (int season = 0; season < 2; ++season) {
            const int teamId = season == 0 ? p.mi_aprilTeam : p.mi_octoberTeam;
            if (teamId <= 0)
                continue;
            const CTeam* team = FindTeam(teamId);
            // The season test compares two yes-or-no answers. A country 1 club in October gives
            // false and false, which agree; a country 2 club in October gives true and false,
            // which is reported. A club that can't be found is reported once as unknown and not
            // judged by season.
            if (!team) {
                badTeam.Add(PlayerName(i) + " team " + Num(teamId));
            } else if ((team->mi_countryId == 2) != (season == 0)) {
                // England's clubs play the April seasons, every other
                // country's the October seasons.
                wrongSeason.Add(PlayerName(i) + " team " + Num(teamId));
            }
        }
        const int skills[] = {p.mi_frontFoot,  p.mi_backFoot,     p.mi_offSide,    p.mi_onSide,
                              p.mi_againstPace, p.mi_againstSpin, p.mi_scoringSpeed, p.mi_bowlingSkill,
                              p.mi_consistency, p.mi_variation,   p.mi_movement,    p.mi_throwingAccuracy,
                              p.mi_speed,       p.mi_nearCatching, p.mi_farCatching};
        // The fifteen general skills need at least 1. The two keeping skills may be 0, since most
        // of the table never keeps wicket, but a keeper of status 1 needs at least 1 in both.
        bool skillsOk = std::all_of(std::begin(skills), std::end(skills), [](int s) { return InRange(s, 1, 100); });
        skillsOk = skillsOk && InRange(p.mi_keepingCatching, 0, 100) && InRange(p.mi_keepingMovement, 0, 100);
        if (p.mi_keeperStatus == 1)
            skillsOk = skillsOk && p.mi_keepingCatching >= 1 && p.mi_keepingMovement >= 1;
        if (!skillsOk)
            badSkill.Add(PlayerName(i));
        if (!InRange(p.mi_bowlingType, 0, 6) || !InRange(p.mi_keeperStatus, 0, 2) ||
            !InRange(p.mi_favouritePosition, 1, 11) || !InRange(p.mi_battingHand, 0, 1) ||
            !InRange(p.mi_fieldingPosition, 0, 2))
            badCode.Add(PlayerName(i));
    }
    // The order of these calls is the order of the lines in the report.
    badId.Report(r, "records whose id is not their index");
    noName.Report(r, "players without a first name or surname");
    badNation.Report(r, "players with an unknown nationality");
    badTeam.Report(r, "players with an unknown team");
    wrongSeason.Report(r, "players whose team plays in the other half of the year (England's clubs April, the others October)");
    badSkill.Report(r, "players with a skill outside 1..100 (keeping skills 0..100, at least 1 for a keeper)");
    badCode.Report(r, "players with a bowling type, keeper status, favourite position, batting hand or fielding position out of range");
}

// Judges the player table as a whole by PrimaryRating: nobody above the top, a limited number of
// world-class players, and most first-class players in the middle band. Record 0 is left out.
void CheckSkillSpread(CReport& r)
{
    int worldClass = 0;
    int firstClass = 0;
    int inBand = 0;
    COffenders tooGood;
    for (size_t i = 1; i < g_Players.size(); ++i) {
        const CPlayer& p = g_Players[i];
        const int rating = PrimaryRating(p);
        if (rating > TOP_RATING)
            tooGood.Add(PlayerName(i) + " (" + Num(rating) + ")");
        // A player above the top rating counts here as well, so one such player can bring out both
        // complaints.
        if (rating >= WORLD_CLASS_RATING)
            ++worldClass;
        // First-class players: those of a Test nation or with a club.
        if (InRange(p.mi_nationality, 1, TEST_NATIONS) || p.mi_aprilTeam > 0 || p.mi_octoberTeam > 0) {
            // Being from a Test nation is enough, even without a club; a player from another
            // nation counts once he has a club in either season.
            ++firstClass;
            inBand += InRange(rating, FIRST_CLASS_LOW, FIRST_CLASS_HIGH) ? 1 : 0;
        }
    }
    // The text gives 95 in figures, so it has to change together with TOP_RATING.
    tooGood.Report(r, "players rated above 95");
    if (worldClass < MIN_WORLD_CLASS || worldClass > MAX_WORLD_CLASS)
        r.Fail("%d world-class players (rated %d or more), need %d to %d", worldClass, WORLD_CLASS_RATING,
               MIN_WORLD_CLASS, MAX_WORLD_CLASS);
    // Needs strictly more than half. With 600 first-class players, 300 in the band fail and 301
    // pass. With no such players the rule says nothing.
    if (firstClass > 0 && inBand * 2 <= firstClass)
        r.Fail("%d of %d first-class players rated %d to %d, need most of them", inBand, firstClass, FIRST_CLASS_LOW,
               FIRST_CLASS_HIGH);
}

// ------------------------------------------------------------- statistics

// The four career blocks as a cricket follower reads them.
struct CBlockKind {
    int mi_block;
    const char* ms_name;
    // Picks the limits in the statistics rules: one innings a match or two, and which hauls are
    // counted.
    bool mb_oneDay;
};
constexpr CBlockKind CAREER_BLOCKS[] = {
    {STATS_FIRST_CLASS, "first-class", false},
    {STATS_LIST_A, "List A", true},
    {STATS_TEST, "Test", false},
    {STATS_ODI, "one-day international", true},
};

// No single high score may be held by more than one block in this many
// once more than HIGH_SCORE_SPREAD_MIN share it: a pile on one value is a cap.
constexpr int HIGH_SCORE_SPREAD = 15;
// Keeps small tables from failing by chance. Among 60 blocks a fifteenth is 4, yet up to 10 equal
// high scores are still accepted.
constexpr int HIGH_SCORE_SPREAD_MIN = 10;

// More wickets win, and with equal wickets fewer runs: 5/20 beats both 5/30 and 4/10. Equal
// figures are not better, so callers that refuse better figures accept a tie.
bool BetterFigures(int64_t wickets, int64_t runs, int64_t bestWickets, int64_t bestRuns)
{
    return wickets > bestWickets || (wickets == bestWickets && runs < bestRuns);
}

std::string Figures(int wickets, int runs) { return Num(wickets) + "/" + Num(runs); }

// Counts that do not add up: the best innings above the runs, more hundreds
// and fifties than innings or than the runs hold, more not-outs than
// innings, more innings than the matches allow.
std::string BattingTotalsProblem(const CPlayerStats& s, bool oneDay)
{
    // Comes first because the sums further down take the counts to be zero or more; a negative one
    // could hide another error.
    if (s.mi_matches < 0 || s.mi_innings < 0 || s.mi_notOuts < 0 || s.mi_runs < 0 || s.mi_highScore < 0 ||
        s.mi_hundreds < 0 || s.mi_fifties < 0 || s.mi_ballsFaced < 0)
        return "a negative count";
    if (s.mi_highScore > s.mi_runs)
        return "best " + Num(s.mi_highScore) + " of " + Num(s.mi_runs) + " runs";
    // Multiplied in 64 bits, since a damaged match count doubled might not fit an int. Ten
    // first-class matches allow 20 innings, ten one-day matches allow 10.
    if (s.mi_innings > static_cast<int64_t>(s.mi_matches) * (oneDay ? 1 : 2))
        return Num(s.mi_innings) + " innings in " + Num(s.mi_matches) + " matches";
    // Hundreds and fifties are separate counts, so their sum can't exceed the innings: an innings
    // of 120 is a hundred and not a fifty too.
    if (s.mi_notOuts > s.mi_innings || static_cast<int64_t>(s.mi_hundreds) + s.mi_fifties > s.mi_innings)
        return Num(s.mi_innings) + " innings, " + Num(s.mi_notOuts) + " not out, " + Num(s.mi_hundreds) +
               " hundreds, " + Num(s.mi_fifties) + " fifties";
    if (s.mb_highScoreNotOut && s.mi_notOuts == 0)
        return "a not-out best without a not-out innings";
    // The best innings plus the other hundreds and fifties at their least.
    const bool bestHundred = s.mi_highScore >= 100;
    const bool bestFifty = s.mi_highScore >= 50 && !bestHundred;
    // The bool takes the best innings out of its own group, because its real score is already in
    // the sum. A best of 120 with 3 hundreds and 4 fifties needs at least 120 + 2 * 100 + 4 * 50 =
    // 520 runs. A best of 70 with 2 fifties needs 70 + 50 = 120.
    const int64_t least = static_cast<int64_t>(s.mi_highScore) + 100 * (static_cast<int64_t>(s.mi_hundreds) - bestHundred) +
                          50 * (static_cast<int64_t>(s.mi_fifties) - bestFifty);
    // If the best innings doesn't match the counts, say a best of 120 with no hundreds, the least
    // sum merely comes out too low. That mismatch is left to MilestonesProblem.
    if (s.mi_innings > 0 && least > s.mi_runs)
        return Num(s.mi_hundreds) + " hundreds and " + Num(s.mi_fifties) + " fifties besides a best of " +
               Num(s.mi_highScore) + " in " + Num(s.mi_runs) + " runs";
    return "";
}

// A best of 100 or more exactly when there are hundreds; a best of 50 to 99
// means at least one fifty and no hundred; below 50 neither.
std::string MilestonesProblem(const CPlayerStats& s)
{
    const bool hundredBest = s.mi_highScore >= 100;
    const bool fiftyBest = s.mi_highScore >= 50 && !hundredBest;
    // A best of 120 says nothing about fifties, so none are needed. A best of 70 needs a fifty
    // and, because the first comparison works both ways, no hundred. A best of 45 with a fifty is
    // reported by the last part.
    if (hundredBest != (s.mi_hundreds > 0) || (fiftyBest && s.mi_fifties == 0) ||
        (s.mi_highScore < 50 && s.mi_fifties > 0))
        return "best " + Num(s.mi_highScore) + " with " + Num(s.mi_hundreds) + " hundreds and " + Num(s.mi_fifties) +
               " fifties";
    return "";
}

// Best figures within the totals: no more wickets than taken in all, no
// more runs than conceded in all, at most ten wickets in an innings (and in
// a one-day match), twenty in a first-class match, and some best figures
// once there are wickets.
std::string BowlingTotalsProblem(const CPlayerStats& s, bool oneDay)
{
    // Built before the tests because three of them return the same text.
    const std::string figures = "best innings " + Figures(s.mi_bestInningsWickets, s.mi_bestInningsRuns) +
                                ", best match " + Figures(s.mi_bestMatchWickets, s.mi_bestMatchRuns) + " of " +
                                Num(s.mi_wickets) + " wickets for " + Num(s.mi_runsConceded);
    if (s.mi_wickets < 0 || s.mi_runsConceded < 0 || s.mi_ballsBowled < 0 || s.mi_bestInningsWickets < 0 ||
        s.mi_bestInningsRuns < 0 || s.mi_bestMatchWickets < 0 || s.mi_bestMatchRuns < 0)
        return "a negative count";
    // Wickets and runs are each held against the career total. One innings or match can't contain
    // more than the whole career did.
    if (s.mi_bestInningsWickets > s.mi_wickets || s.mi_bestInningsRuns > s.mi_runsConceded ||
        s.mi_bestMatchWickets > s.mi_wickets || s.mi_bestMatchRuns > s.mi_runsConceded)
        return figures;
    // Ten wickets end an innings. Two innings allow 20 in a first-class match, while a one-day
    // match has one innings and stays at 10.
    if (s.mi_bestInningsWickets > 10 || s.mi_bestMatchWickets > (oneDay ? 10 : 20))
        return figures;
    // Any wicket at all makes some innings the best one, so a best of none beside wickets can't be
    // right.
    if (s.mi_wickets > 0 && s.mi_bestInningsWickets == 0)
        return figures;
    // A bowler takes at most one wicket with a ball.
    if (static_cast<int64_t>(s.mi_wickets) > static_cast<int64_t>(s.mi_ballsBowled))
        return Num(s.mi_wickets) + " wickets in " + Num(s.mi_ballsBowled) + " balls";
    return "";
}

// A one-day match is one innings a side: its best match is its best
// innings. A first-class match holds its best innings, so its best match
// has at least as many wickets.
std::string MatchFiguresProblem(const CPlayerStats& s, bool oneDay)
{
    // For first-class blocks just the wickets are compared. The runs may differ freely, as the
    // other innings adds its own: a best innings of 7/40 beside a best match of 7/95 is fine.
    const bool wrong = oneDay ? (s.mi_bestMatchWickets != s.mi_bestInningsWickets ||
                                 s.mi_bestMatchRuns != s.mi_bestInningsRuns)
                              : s.mi_bestMatchWickets < s.mi_bestInningsWickets;
    if (wrong)
        return "best innings " + Figures(s.mi_bestInningsWickets, s.mi_bestInningsRuns) + ", best match " +
               Figures(s.mi_bestMatchWickets, s.mi_bestMatchRuns);
    return "";
}

// The haul counts against the best figures, both ways: first-class and
// Test blocks count five-wicket innings and ten-wicket matches, one-day
// blocks innings of four wickets or more and of five or more.
std::string HaulsProblem(const CPlayerStats& s, bool oneDay)
{
    // The two haul sizes of the block: 5 in an innings and 10 in a match, or 4 and 5 in an innings
    // for one-day blocks. The second one is therefore measured against the best match in one case
    // and the best innings in the other.
    const int first = oneDay ? 4 : 5;
    const int second = oneDay ? 5 : 10;
    const int secondBest = oneDay ? s.mi_bestInningsWickets : s.mi_bestMatchWickets;
    // A count above zero and a best that reaches the size must go together. First-class best
    // innings 6/50 and best match 9/90 need some five-wicket innings and no ten-wicket match. Each
    // haul also uses up wickets, so 3 five-wicket innings need at least 15 in all. In one-day
    // blocks an innings of five is also one of four or more, so the second count can't pass the
    // first.
    const bool wrong = s.mi_haulsFirst < 0 || s.mi_haulsSecond < 0 ||
                       (s.mi_haulsFirst > 0) != (s.mi_bestInningsWickets >= first) ||
                       (s.mi_haulsSecond > 0) != (secondBest >= second) ||
                       static_cast<int64_t>(s.mi_haulsFirst) * first > s.mi_wickets ||
                       static_cast<int64_t>(s.mi_haulsSecond) * second > s.mi_wickets ||
                       (oneDay && s.mi_haulsSecond > s.mi_haulsFirst);
    if (wrong)
        return Num(s.mi_haulsFirst) + " " + Num(first) + "-wicket innings and " + Num(s.mi_haulsSecond) + " " +
               Num(second) + (oneDay ? "-wicket innings" : "-wicket matches") + " with best innings " +
               Figures(s.mi_bestInningsWickets, s.mi_bestInningsRuns) +
               (oneDay ? "" : ", best match " + Figures(s.mi_bestMatchWickets, s.mi_bestMatchRuns));
    return "";
}

// Tests are first-class matches and one-day internationals List A ones, so
// the international block is part of the domestic one.
std::string PartProblem(const CPlayerStats& part, const CPlayerStats& whole)
{
    // The haul counts can be compared directly because the two blocks of a pair are of the same
    // kind and count the same hauls. Not-outs, balls faced and runs conceded are not compared.
    const bool countsFit = part.mi_matches <= whole.mi_matches && part.mi_innings <= whole.mi_innings &&
                           part.mi_runs <= whole.mi_runs && part.mi_hundreds <= whole.mi_hundreds &&
                           part.mi_fifties <= whole.mi_fifties && part.mi_wickets <= whole.mi_wickets &&
                           part.mi_ballsBowled <= whole.mi_ballsBowled && part.mi_haulsFirst <= whole.mi_haulsFirst &&
                           part.mi_haulsSecond <= whole.mi_haulsSecond && part.mi_catches <= whole.mi_catches;
    // The part may equal the whole's best, and does when the best came in an international match.
    // BetterFigures refuses just a part that beats the whole.
    const bool bestsFit =
        part.mi_highScore <= whole.mi_highScore &&
        !BetterFigures(part.mi_bestInningsWickets, part.mi_bestInningsRuns, whole.mi_bestInningsWickets,
                       whole.mi_bestInningsRuns) &&
        !BetterFigures(part.mi_bestMatchWickets, part.mi_bestMatchRuns, whole.mi_bestMatchWickets,
                       whole.mi_bestMatchRuns);
    if (countsFit && bestsFit)
        return "";
    return Num(part.mi_matches) + " matches, " + Num(part.mi_runs) + " runs, best " + Num(part.mi_highScore) + ", " +
           Num(part.mi_wickets) + " wickets, best " + Figures(part.mi_bestInningsWickets, part.mi_bestInningsRuns) +
           " against " + Num(whole.mi_matches) + ", " + Num(whole.mi_runs) + ", " + Num(whole.mi_highScore) + ", " +
           Num(whole.mi_wickets) + ", " + Figures(whole.mi_bestInningsWickets, whole.mi_bestInningsRuns);
}

// Runs three passes over the players: every rule on each of the four career blocks, then the
// spread of high scores in that block, and last the international blocks against the domestic
// ones. The rules return an empty text for a sound block and a short description otherwise, which
// goes behind the player's name.
void CheckStatistics(CReport& r)
{
    using Rule = std::string (*)(const CPlayerStats&, bool);
    struct CBlockRule {
        Rule m_check;
        const char* ms_what;
    };
    // A rule takes the block and its one-day flag. MilestonesProblem has no use for the flag, so a
    // lambda without captures, which converts to the plain function pointer, gives it the same
    // shape.
    static const CBlockRule RULES[] = {
        {BattingTotalsProblem, "whose batting counts do not add up (best innings within the runs, hundreds and "
                               "fifties within the innings and the runs)"},
        {[](const CPlayerStats& s, bool) { return MilestonesProblem(s); },
         "whose hundreds and fifties disagree with the best innings"},
        {BowlingTotalsProblem, "whose best bowling is beyond the totals"},
        {MatchFiguresProblem, "whose best match figures disagree with the best innings (a one-day match is one "
                              "innings; a first-class match holds its best innings)"},
        {HaulsProblem, "whose haul counts disagree with the best figures"},
    };
    for (const CBlockKind& kind : CAREER_BLOCKS) {
        for (const CBlockRule& rule : RULES) {
            // A new list for each pair of block and rule, so the lines say which block went wrong.
            COffenders offenders;
            for (size_t i = 1; i < g_Players.size(); ++i) {
                const std::string problem = rule.m_check(g_Players[i].m_stats[kind.mi_block], kind.mb_oneDay);
                if (!problem.empty())
                    offenders.Add(PlayerName(i) + ": " + problem);
            }
            offenders.Report(r, (std::string(kind.ms_name) + " blocks " + rule.ms_what).c_str());
        }
        // A cap shows as a pile of equal high scores.
        std::map<int, int> highScores;
        int blocks = 0;
        for (size_t i = 1; i < g_Players.size(); ++i) {
            const CPlayerStats& s = g_Players[i].m_stats[kind.mi_block];
            // Players who never batted are left out. Their high score of 0 would otherwise form a
            // pile of its own and swell the number of blocks.
            if (s.mi_innings > 0) {
                ++highScores[s.mi_highScore];
                ++blocks;
            }
        }
        for (const auto& [score, count] : highScores) {
            // Both limits must be passed. Among 300 blocks, 20 equal scores are exactly one in 15
            // and pass, while 21 give 315 and fail. The product is 64-bit.
            if (count > HIGH_SCORE_SPREAD_MIN && static_cast<int64_t>(count) * HIGH_SCORE_SPREAD > blocks)
                r.Fail("%d of %d %s high scores are exactly %d, more than one in %d: a cap, not a career", count,
                       blocks, kind.ms_name, score, HIGH_SCORE_SPREAD);
        }
    }
    struct CPart {
        int mi_part;
        int mi_whole;
        const char* ms_what;
    };
    // The same player's two blocks are compared, the international one as part and the domestic
    // one as whole.
    for (const CPart& part : {CPart{STATS_TEST, STATS_FIRST_CLASS, "Test blocks that are not part of the first-class "
                                                                    "block (Tests are first-class matches)"},
                              CPart{STATS_ODI, STATS_LIST_A, "one-day international blocks that are not part of the "
                                                             "List A block (they are List A matches)"}}) {
        COffenders offenders;
        for (size_t i = 1; i < g_Players.size(); ++i) {
            const std::string problem =
                PartProblem(g_Players[i].m_stats[part.mi_part], g_Players[i].m_stats[part.mi_whole]);
            if (!problem.empty())
                offenders.Add(PlayerName(i) + ": " + problem);
        }
        offenders.Report(r, part.ms_what);
    }
}

// ------------------------------------------------------------------ clubs

void CheckClubs(CReport& r)
{
    if (static_cast<int>(g_Teams.size()) != CLUB_COUNT)
        r.Fail("%d clubs, need exactly %d", static_cast<int>(g_Teams.size()), CLUB_COUNT);
    for (int k = 0; k < CLUB_COUNT; ++k) {
        const int id = FIRST_CLUB_ID + k;
        // Counts instead of looking up the first match, so an id used twice is noticed as well as
        // a missing one. Together with the test for six clubs, this rules out an id outside 1101
        // to 1106.
        const auto n = std::count_if(g_Teams.begin(), g_Teams.end(), [id](const CTeam& t) { return t.mi_id == id; });
        if (n != 1)
            r.Fail("club id %d appears %d times, need once", id, static_cast<int>(n));
    }
    for (const CTeam& t : g_Teams) {
        if (t.mi_countryId != CLUBS_COUNTRY)
            r.Fail("club %d \"%s\" belongs to country %d, need %d", t.mi_id, t.ms_name, t.mi_countryId, CLUBS_COUNTRY);
        if (!t.ms_name[0])
            r.Fail("club %d has no name", t.mi_id);
        // The country is compared once the ground is known to exist; a missing ground gives one
        // line and not two.
        const CGround* ground = FindGround(t.mi_homeGroundId);
        if (!ground)
            r.Fail("club %d \"%s\": home ground %d does not exist", t.mi_id, t.ms_name, t.mi_homeGroundId);
        else if (ground->mi_countryId != t.mi_countryId)
            r.Fail("club %d \"%s\": home ground %d is in country %d", t.mi_id, t.ms_name, t.mi_homeGroundId,
                   ground->mi_countryId);
        // An id of 0 or less means no coach and is not looked up. An id that leads to no staff
        // record is reported in the same words.
        const CStaff* coach = t.mi_coachId > 0 ? FindStaff(t.mi_coachId) : nullptr;
        if (!coach)
            r.Fail("club %d \"%s\" has no coach", t.mi_id, t.ms_name);
        if (!InRange(t.mi_wealthLevel, 0, 20))
            r.Fail("club %d \"%s\": wealth level %d outside 0..20", t.mi_id, t.ms_name, t.mi_wealthLevel);
    }
    // The screens draw club 1101 + k with the badge picture named
    // CLUB_SHORT_NAMES[k], so the short name must match it (in any case).
    for (int k = 0; k < CLUB_COUNT; ++k) {
        const CTeam* t = FindTeam(FIRST_CLUB_ID + k);
        // A missing club is passed over here, since the id count above has already reported it.
        if (t && strcasecmp(t->ms_shortName, CLUB_SHORT_NAMES[k]) != 0)
            r.Fail("club %d is short-named \"%s\", but its badge picture is \"%s\"", t->mi_id, t->ms_shortName,
                   CLUB_SHORT_NAMES[k]);
    }
}

// Checks each club's size, balance of roles, share of home players and overseas players, then the
// world as a whole: at least one overseas player somewhere and enough free agents. Squads come
// from the players' team ids through GetClubPlayers.
void CheckClubSquads(CReport& r)
{
    int overseasInAll = 0;
    for (const CTeam& t : g_Teams) {
        const std::vector<int> squad = GetClubPlayers(t.mi_id);
        const CRoleCounts roles = CountRoles(squad);
        // The size counts a player once even when he is with the club in both seasons.
        const int size = roles.mi_total;
        if (size < MIN_SQUAD || size > MAX_SQUAD)
            r.Fail("club %d \"%s\": %d players, need %d to %d", t.mi_id, t.ms_name, size, MIN_SQUAD, MAX_SQUAD);
        struct Need {
            const char* ms_what;
            int mi_have;
            int mi_need;
        };
        // The last two needs use the wide bowling counts, so an all-rounder or a keeper who bowls
        // can help to meet them as well as his own role's need. The first four count each player
        // in one role alone.
        const Need needs[] = {
            {"keepers", roles.mi_roles[ROLE_KEEPER], 2},
            {"openers", roles.mi_roles[ROLE_OPENER], 2},
            {"middle-order batsmen", roles.mi_roles[ROLE_MIDDLE_ORDER], 3},
            {"all-rounders", roles.mi_roles[ROLE_ALL_ROUNDER], 1},
            {"pace bowlers", roles.mi_paceBowlers, 4},
            {"spin bowlers", roles.mi_spinBowlers, 2},
        };
        for (const Need& need : needs) {
            if (need.mi_have < need.mi_need)
                r.Fail("club %d \"%s\": %d %s, need at least %d", t.mi_id, t.ms_name, need.mi_have, need.ms_what,
                       need.mi_need);
        }
        int home = 0;
        int overseas = 0;
        for (int index : squad) {
            const CPlayer& p = g_Players[static_cast<size_t>(index)];
            // Home and overseas are two separate questions. Either nationality makes a home
            // player, while CanRepresent decides who is overseas, so the two counts need not add
            // up to the size.
            home += (p.mi_nationality == t.mi_countryId || p.mi_secondNationality == t.mi_countryId) ? 1 : 0;
            overseas += p.CanRepresent(t.mi_countryId) ? 0 : 1;
        }
        overseasInAll += overseas;
        // Needs more than half: a squad of 24 fails with 12 home players and passes with 13. An
        // empty squad is left to the size rule.
        if (size > 0 && home * 2 <= size)
            r.Fail("club %d \"%s\": only %d of %d players of its country", t.mi_id, t.ms_name, home, size);
        const CCountry* country = CountryById(t.mi_countryId);
        // A negative limit means that none was given, so nothing is compared. A limit of 0 is a
        // real one and allows no overseas player.
        if (country && country->mi_maxOverseas >= 0 && overseas > country->mi_maxOverseas)
            r.Fail("club %d \"%s\": %d overseas players, the country allows %d", t.mi_id, t.ms_name, overseas,
                   country->mi_maxOverseas);
    }
    if (!g_Teams.empty() && overseasInAll == 0)
        r.Fail("no club has an overseas player");

    int freeAgents = 0;
    for (size_t i = 1; i < g_Players.size(); ++i) {
        const CPlayer& p = g_Players[i];
        // Goes by the first nationality alone. He must have no club in either season, as a player
        // signed for just one half of the year isn't free, and must not be retired.
        if (p.mi_nationality == CLUBS_COUNTRY && p.mi_aprilTeam <= 0 && p.mi_octoberTeam <= 0 && !p.mb_retired)
            ++freeAgents;
    }
    if (freeAgents < MIN_FREE_AGENTS)
        r.Fail("%d free agents of country %d, need at least %d", freeAgents, CLUBS_COUNTRY, MIN_FREE_AGENTS);
}

// ---------------------------------------------------------------- nations

void CheckNationSquads(CReport& r)
{
    // Works from everyone eligible for a nation. A player with two nationalities may thus count
    // for more than one nation if IsEligibleFor accepts him for both.
    for (const CNationName& nation : TEST_NATION_NAMES) {
        const std::vector<int> eligible = GetEligiblePlayers(nation.mi_id);
        int forTests = 0;
        int forOneDay = 0;
        for (int index : eligible) {
            const CPlayer& p = g_Players[static_cast<size_t>(index)];
            // Retirement from Tests and from one-day internationals are separate flags, so a
            // player may count for one squad and not the other.
            forTests += p.mb_retiredTests ? 0 : 1;
            forOneDay += p.mb_retiredOdis ? 0 : 1;
        }
        if (forTests < NATIONAL_SQUAD || forOneDay < NATIONAL_SQUAD)
            r.Fail("%s: %d players eligible for Tests and %d for one-day internationals, need %d each", nation.ms_name,
                   forTests, forOneDay, NATIONAL_SQUAD);
        // The roles are counted over all eligible players, including those retired from one or
        // both forms; just the two squad sizes take retirement into account.
        const CRoleCounts roles = CountRoles(eligible);
        if (roles.mi_roles[ROLE_KEEPER] < 2 || roles.mi_roles[ROLE_OPENER] < 2 || roles.mi_paceBowlers < 4 ||
            roles.mi_spinBowlers < 2)
            r.Fail("%s: %d keepers, %d openers, %d pace and %d spin bowlers, need at least 2, 2, 4 and 2",
                   nation.ms_name, roles.mi_roles[ROLE_KEEPER], roles.mi_roles[ROLE_OPENER], roles.mi_paceBowlers,
                   roles.mi_spinBowlers);
    }
}

// -------------------------------------------------------------- countries

void CheckCountries(CReport& r)
{
    for (const CNationName& nation : TEST_NATION_NAMES) {
        const CCountry* c = CountryById(nation.mi_id);
        if (!c)
            r.Fail("no country with id %d (%s)", nation.mi_id, nation.ms_name);
        else if (std::strcmp(c->ms_name, nation.ms_name) != 0)
            r.Fail("country %d is named \"%s\", need \"%s\"", nation.mi_id, c->ms_name, nation.ms_name);
    }
    std::set<int> seen;
    for (const CCountry& c : g_Countries) {
        // Inserting fails when the id is already there, so the second and later uses of an id are
        // reported and the first is not.
        if (!seen.insert(c.mi_id).second)
            r.Fail("country id %d appears more than once", c.mi_id);
        const bool associate = std::find(std::begin(ASSOCIATE_IDS), std::end(ASSOCIATE_IDS), c.mi_id) !=
                               std::end(ASSOCIATE_IDS);
        // The text lists the associate ids in figures and has to follow ASSOCIATE_IDS when that
        // changes.
        if (!InRange(c.mi_id, 1, TEST_NATIONS) && !associate)
            r.Fail("country %d \"%s\": no flag for that id (associates use 11, 12, 14, 15, 16, 18)", c.mi_id, c.ms_name);
        if (!c.ms_name[0] || !c.ms_secondName[0])
            r.Fail("country %d has no name or no nationality name", c.mi_id);
        if (!InRange(c.mi_signingLikelihood, 0, 20))
            r.Fail("country %d \"%s\": signing likelihood %d outside 0..20", c.mi_id, c.ms_name,
                   c.mi_signingLikelihood);
        // A missing coach id and an id without a staff record are treated alike, as for the clubs.
        const CStaff* coach = c.mi_coachId > 0 ? FindStaff(c.mi_coachId) : nullptr;
        if (!coach)
            r.Fail("country %d \"%s\" has no coach", c.mi_id, c.ms_name);
    }
    // The clubs' country needs its overseas rules set: a limit of -1 means
    // no limit was given.
    if (const CCountry* c = CountryById(CLUBS_COUNTRY)) {
        // An overseas limit of 0 counts as set, while the longest contract has to be at least one
        // season.
        if (c->mi_maxOverseas < 0 || c->mi_maxOverseasSeasons < 1)
            r.Fail("country %d \"%s\": overseas limit %d and longest overseas contract %d seasons, need both set",
                   c->mi_id, c->ms_name, c->mi_maxOverseas, c->mi_maxOverseasSeasons);
    }
}

// ------------------------------------------------------------------ staff

void CheckStaff(CReport& r)
{
    int unemployed = 0;
    COffenders badId, noName, badNation, badJob;
    for (size_t i = 0; i < g_Staff.size(); ++i) {
        const CStaff& s = g_Staff[i];
        const std::string who = "coach " + Num(s.mi_id) + " " + s.ms_firstName + " " + s.ms_surname;
        // Staff ids start at 1, so record 0 must have id 1. This differs from the players, whose
        // id is the index itself.
        if (s.mi_id != static_cast<int>(i) + 1)
            badId.Add("record " + Num(static_cast<int>(i)) + " has id " + Num(s.mi_id));
        if (!s.ms_firstName[0] || !s.ms_surname[0])
            noName.Add(who);
        if (!CountryById(s.mi_nationality))
            badNation.Add(who);
        // Unemployed means neither a club nor a country; a coach with a national side alone has a
        // job.
        if (s.mi_teamId <= 0 && s.mi_countryId <= 0)
            ++unemployed;
        // The last coach naming a side takes the job, so a second one naming
        // the same side would think he holds a job he has not.
        const CTeam* team = s.mi_teamId > 0 ? FindTeam(s.mi_teamId) : nullptr;
        const CCountry* country = s.mi_countryId > 0 ? CountryById(s.mi_countryId) : nullptr;
        // The job must be confirmed from the other end. If coach 5 names club 1101 but that club
        // has coach 9, coach 5 is reported. A coach naming both a club and a country must be right
        // about both, and gets one entry even when both are wrong.
        if ((s.mi_teamId > 0 && (!team || team->mi_coachId != s.mi_id)) ||
            (s.mi_countryId > 0 && (!country || country->mi_coachId != s.mi_id)))
            badJob.Add(who);
    }
    badId.Report(r, "records whose id is not their place from 1");
    noName.Report(r, "coaches without a first name or surname");
    badNation.Report(r, "coaches with an unknown nationality");
    badJob.Report(r, "coaches naming a side that does not exist or that another coach took");
    if (unemployed < MIN_UNEMPLOYED_COACHES)
        r.Fail("%d unemployed coaches, need at least %d", unemployed, MIN_UNEMPLOYED_COACHES);
}

// ---------------------------------------------------------------- grounds

void CheckGrounds(CReport& r)
{
    if (!FindGround(1))
        r.Fail("no ground with id 1");
    std::set<int> seen;
    for (const CGround& g : g_Grounds) {
        if (!seen.insert(g.mi_id).second)
            r.Fail("ground id %d appears more than once", g.mi_id);
        if (!g.ms_name[0])
            r.Fail("ground %d has no name", g.mi_id);
        if (!FindClimate(g.mi_climateId))
            r.Fail("ground %d \"%s\": climate %d does not exist", g.mi_id, g.ms_name, g.mi_climateId);
        if (!CountryById(g.mi_countryId))
            r.Fail("ground %d \"%s\": country %d does not exist", g.mi_id, g.ms_name, g.mi_countryId);
        // The ranges are written as negated tests, so a NaN from a damaged file fails them and is
        // reported.
        if (!(g.mf_bounce >= 1.0f && g.mf_bounce <= 10.0f) || !(g.mf_turn >= 1.0f && g.mf_turn <= 10.0f))
            r.Fail("ground %d \"%s\": bounce %.1f and turn %.1f, need 1 to 10", g.mi_id, g.ms_name,
                   static_cast<double>(g.mf_bounce), static_cast<double>(g.mf_turn));
    }
    for (const CNationName& nation : TEST_NATION_NAMES) {
        // Counted by the ground's country id alone, so two records with the same ground id would
        // count as two here; the repeated id has its own line.
        const auto n = std::count_if(g_Grounds.begin(), g_Grounds.end(),
                                     [&](const CGround& g) { return g.mi_countryId == nation.mi_id; });
        if (n < 2)
            r.Fail("%s has %d grounds, need at least 2", nation.ms_name, static_cast<int>(n));
    }
}

// --------------------------------------------------------------- climates

void CheckClimates(CReport& r)
{
    std::set<int> seen;
    for (const CClimate& c : g_Climates) {
        if (!seen.insert(c.mi_id).second)
            r.Fail("climate id %d appears more than once", c.mi_id);
        if (!c.ms_name[0])
            r.Fail("climate %d has no name", c.mi_id);
        if (c.mv_months.size() != 12)
            r.Fail("climate %d \"%s\": %d months, need 12", c.mi_id, c.ms_name, static_cast<int>(c.mv_months.size()));
        // The test asks whether the later value stands before the earlier one. With "less or
        // equal" in that place, equal neighbours fail too: 10, 20, 30 passes and 10, 20, 20 is
        // reported.
        if (!std::is_sorted(std::begin(c.mi_weatherThresholds), std::end(c.mi_weatherThresholds),
                            [](int a, int b) { return a <= b; }))
            r.Fail("climate %d \"%s\": weather thresholds do not rise", c.mi_id, c.ms_name);
        for (const CClimateMonth& m : c.mv_months) {
            // One line per climate is enough, so the loop stops at the first bad month. The
            // negated range also catches a NaN.
            if (m.mi_rainCategory < 0 || !(m.mf_meanWeather >= 0.0f && m.mf_meanWeather <= 100.0f)) {
                r.Fail("climate %d \"%s\": a month with rain category %d and mean weather %.1f (need 0 or more and "
                       "0..100)",
                       c.mi_id, c.ms_name, m.mi_rainCategory, static_cast<double>(m.mf_meanWeather));
                break;
            }
        }
    }
}

// ---------------------------------------------------------------- seasons

void CheckSeasons(CReport& r)
{
    // Gathers the missing ids first, so a gap of many seasons gives one line with their number and
    // the first of them.
    std::vector<int> missing;
    for (int id = NEW_CALENDAR_SEASON; id <= LAST_NAMED_SEASON; ++id) {
        const CSeason* s = FindSeason(id);
        if (!s || !s->ms_name[0])
            missing.push_back(id);
    }
    if (!missing.empty())
        r.Fail("%d season ids of %d..%d missing or unnamed (first %d)", static_cast<int>(missing.size()),
               NEW_CALENDAR_SEASON, LAST_NAMED_SEASON, missing.front());
    // The History page names every season a competition's history holds.
    for (const CCompetition& c : g_Competitions) {
        for (const CCompetitionHistoryEntry& h : c.mv_history) {
            const CSeason* s = FindSeason(h.mi_seasonId);
            // A season that exists without a name is as bad as a missing one, since the page would
            // have nothing to print. The first such entry ends the search for that competition.
            if (!s || !s->ms_name[0]) {
                r.Fail("competition %d: history of season %d, which the season table does not name", c.mi_id,
                       h.mi_seasonId);
                break;
            }
        }
    }
}

// ------------------------------------------------------------ competition

int64_t MinuteOfDay(const CDate& d) { return static_cast<int64_t>(d.mi_hours) * 60 + d.mi_minutes; }

// Holds the cup's own record against the fixed numbers above: name, format, match length, clubs,
// points and daily times. It doesn't look at the rounds or events, which have their own functions.
void CheckCupRecord(CReport& r, const CCompetition& c)
{
    if (std::strcmp(c.ms_name, CUP_NAME) != 0)
        r.Fail("competition %d is named \"%s\", need \"%s\"", CUP_ID, c.ms_name, CUP_NAME);
    if (c.mi_format != 1 || c.mi_roundRobinType != 1 || c.mb_champion != 1)
        r.Fail("competition %d: format %d, round robin type %d, champion flag %d; need a double round robin league "
               "(1, 1) that crowns a champion (1)",
               CUP_ID, c.mi_format, c.mi_roundRobinType, c.mb_champion);
    if (c.mi_matchType != CUP_MATCH_TYPE || c.mi_matchLength != CUP_MATCH_DAYS)
        r.Fail("competition %d: match type %d of length %d, need four-day first-class matches (type %d, length %d)",
               CUP_ID, c.mi_matchType, c.mi_matchLength, CUP_MATCH_TYPE, CUP_MATCH_DAYS);
    std::set<int> clubs;
    for (const CTeam& t : g_Teams)
        clubs.insert(t.mi_id);
    std::set<int> entered;
    // The team count comes from the data, so it is brought within the array before the ids are
    // read. The count itself is judged below in its original form.
    for (int k = 0; k < std::clamp(c.mi_numTeams, 0, CCompetition::MAX_TEAMS); ++k)
        entered.insert(c.mi_teamIds[k]);
    // The set drops repeats, so the comparison finds a club entered twice: six entries with 1101
    // in two of them give five ids, which can't equal the six clubs.
    if (c.mi_numTeams != CLUB_COUNT || entered != clubs)
        r.Fail("competition %d: %d teams, need the %d clubs once each", CUP_ID, c.mi_numTeams, CLUB_COUNT);
    // A tie may be worth as much as a win or as little as a loss, and it isn't compared with a
    // draw. A draw must be worth less than a win.
    if (!(c.mi_winPoints > c.mi_drawPoints && c.mi_drawPoints >= c.mi_lossPoints &&
          c.mi_winPoints >= c.mi_tiePoints && c.mi_tiePoints >= c.mi_lossPoints))
        r.Fail("competition %d: points win %d, tie %d, draw %d, loss %d; need win > draw >= loss and win >= tie >= "
               "loss",
               CUP_ID, c.mi_winPoints, c.mi_tiePoints, c.mi_drawPoints, c.mi_lossPoints);

    if (static_cast<int>(c.mv_conditions.size()) != CUP_MATCH_DAYS)
        r.Fail("competition %d: %d playing-conditions entries, need %d (one per match day)", CUP_ID,
               static_cast<int>(c.mv_conditions.size()), CUP_MATCH_DAYS);
    for (size_t k = 0; k < c.mv_conditions.size(); ++k) {
        const CPlayingConditions& pc = c.mv_conditions[k];
        const int64_t times[] = {MinuteOfDay(pc.m_startOfPlay), MinuteOfDay(pc.m_lunch), MinuteOfDay(pc.m_endOfLunch),
                             MinuteOfDay(pc.m_tea),         MinuteOfDay(pc.m_endOfTea), MinuteOfDay(pc.m_closeOfPlay)};
        // The six times must strictly rise, in minutes since midnight, from start to close. Play
        // has to start after midnight and close before minute 1440, so a day left at zeros fails
        // in the first two parts.
        if (!std::is_sorted(std::begin(times), std::end(times), [](int64_t a, int64_t b) { return a <= b; }) ||
            times[0] <= 0 || times[5] >= 24 * 60 || pc.mi_oversPerDay <= 0 || pc.mi_newBallOvers <= 0)
            r.Fail("competition %d: playing conditions of day %d need rising times (start, lunch, tea, close), "
                   "overs per day and new-ball overs",
                   CUP_ID, static_cast<int>(k) + 1);
    }
}

// The cup's rounds: entries 0..9 the league, entry 10 the final, all of
// them inside the October season and far enough apart that no club plays
// two matches at once.
void CheckCupRounds(CReport& r, const CCompetition& c)
{
    const auto& rounds = c.mv_rounds;
    if (static_cast<int>(rounds.size()) < CUP_FINAL_ROUND + 1) {
        r.Fail("competition %d: %d round entries, need %d (league rounds 0 to %d, the final at %d)", CUP_ID,
               static_cast<int>(rounds.size()), CUP_FINAL_ROUND + 1, CUP_LEAGUE_ROUNDS - 1, CUP_FINAL_ROUND);
        // The loop below reads entries 0 to 10, so a shorter list has to stop here.
        return;
    }
    for (int k = 0; k <= CUP_FINAL_ROUND; ++k) {
        const int day = rounds[static_cast<size_t>(k)].mi_dayNumber;
        // A four-day match starting on day 100 ends on day 103, so the start plus 3 is held
        // against the last day. Widened first, because a damaged day near the int maximum would
        // overflow.
        if (day < 0 || static_cast<int64_t>(day) + CUP_MATCH_DAYS - 1 > LAST_OCTOBER_SEASON_DAY)
            r.Fail("competition %d: round entry %d on day %d; its match must end by day %d of the October season",
                   CUP_ID, k, day, LAST_OCTOBER_SEASON_DAY);
        // With the entry before on day 100, this one may start on day 104 at the earliest.
        // Comparing neighbours is enough to keep the whole list in order.
        if (k > 0 && day < static_cast<int64_t>(rounds[static_cast<size_t>(k) - 1].mi_dayNumber) + CUP_MATCH_DAYS)
            r.Fail("competition %d: round entry %d on day %d starts before the match of entry %d (day %d) is over",
                   CUP_ID, k, day, k - 1, rounds[static_cast<size_t>(k) - 1].mi_dayNumber);
    }
}

// Index of the first event row of the type for the competition and
// selector; -1 when there is none.
int FindEvent(int type, int competitionId, int selector)
{
    for (size_t i = 0; i < g_CompetitionEvents.size(); ++i) {
        const CCompetitionEvent& e = g_CompetitionEvents[i];
        // The change of season, type 5, belongs to no competition, so its competition id is
        // ignored and callers pass 0. The selector must be equal: a row for one particular season
        // id isn't found when asking for the October seasons.
        if (e.mi_eventType == type && e.mi_seasonSelector == selector &&
            (type == 5 || e.mi_competitionId == competitionId))
            return static_cast<int>(i);
    }
    return -1;
}

// Checks the order in which the cup's year has to run: start event, league, drawing up of the
// final, the final, season end, change of season. The days come from two tables, the events and
// the cup's rounds, and nothing else forces them to agree.
void CheckCupEvents(CReport& r, const CCompetition& c)
{
    // The clubs play in the October seasons.
    const int selector = EVENT_OCTOBER_SEASONS;
    // Each of these rows is -1 when there is no such event. The tests below look at that before
    // they ask for a row's day.
    const int start = FindEvent(0, CUP_ID, selector);
    const int finalRow = FindEvent(4, CUP_ID, selector);
    const int end = FindEvent(1, CUP_ID, selector);
    const int change = FindEvent(5, 0, selector);
    if (start < 0)
        r.Fail("no start event (type 0) of competition %d in the October seasons (selector -2)", CUP_ID);
    if (finalRow < 0)
        r.Fail("no final event (type 4) of competition %d in the October seasons (selector -2)", CUP_ID);
    if (end < 0)
        r.Fail("no season-end event (type 1) of competition %d in the October seasons (selector -2)", CUP_ID);
    // The rounds are needed from here on. CheckCupRounds has already reported a list that is too
    // short.
    if (static_cast<int>(c.mv_rounds.size()) <= CUP_FINAL_ROUND)
        return;
    auto dayOf = [](int row) { return g_CompetitionEvents[static_cast<size_t>(row)].mi_dayNumber; };
    const int firstRound = c.mv_rounds.front().mi_dayNumber;
    // The last day of the last league match, not its first: a round at entry 9 on day 120 ends on
    // day 123, so the final can be drawn up on day 124 at the earliest.
    const int64_t lastLeagueEnd = static_cast<int64_t>(c.mv_rounds[CUP_LEAGUE_ROUNDS - 1].mi_dayNumber) + CUP_MATCH_DAYS - 1;
    const int finalDay = c.mv_rounds[CUP_FINAL_ROUND].mi_dayNumber;
    // Starting on the very day of the first round is allowed.
    if (start >= 0 && dayOf(start) > firstRound)
        r.Fail("competition %d starts on day %d, after its first round (day %d)", CUP_ID, dayOf(start), firstRound);
    // The final may be drawn up as late as its own first day.
    if (finalRow >= 0 && (dayOf(finalRow) <= lastLeagueEnd || dayOf(finalRow) > finalDay))
        r.Fail("competition %d: the final is drawn up on day %d; need a day after the league ends (day %lld) and not "
               "after the final (day %d)",
               CUP_ID, dayOf(finalRow), static_cast<long long>(lastLeagueEnd), finalDay);
    if (end >= 0) {
        const int64_t finalEnd = static_cast<int64_t>(finalDay) + CUP_MATCH_DAYS - 1;
        // The change of season moves the day on, so an event listed after it
        // on the same day never runs.
        const bool beforeChange = change < 0 || dayOf(end) < dayOf(change) || (dayOf(end) == dayOf(change) && end < change);
        // The season end has to fall after the final's last day: a final starting on day 130 ends
        // on 133, so 134 is the earliest.
        if (dayOf(end) <= finalEnd || dayOf(end) > LAST_OCTOBER_SEASON_DAY || !beforeChange)
            r.Fail("competition %d: the season ends on day %d; need a day after the final (day %lld) that runs before "
                   "the change of season",
                   CUP_ID, dayOf(end), static_cast<long long>(finalEnd));
    }
}

void CheckCupHistory(CReport& r, const CCompetition& c)
{
    int rows = 0;
    for (const CCompetitionHistoryEntry& h : c.mv_history) {
        // Rows with a wrong season or club count as well, so the minimum below is about how many
        // rows there are and not how many are right.
        ++rows;
        if (h.mi_seasonId >= FIRST_CAREER_SEASON)
            r.Fail("competition %d: history of season %d, need seasons before %d", CUP_ID, h.mi_seasonId,
                   FIRST_CAREER_SEASON);
        // Both must be clubs of the world and two different ones, so a club can't be its own
        // runner-up.
        if (!FindTeam(h.mi_winner) || !FindTeam(h.mi_runnerUp) || h.mi_winner == h.mi_runnerUp)
            r.Fail("competition %d: history of season %d names winner %d and runner-up %d, need two clubs", CUP_ID,
                   h.mi_seasonId, h.mi_winner, h.mi_runnerUp);
    }
    if (rows < MIN_HISTORY_SEASONS)
        r.Fail("competition %d: %d history rows, need at least %d past seasons", CUP_ID, rows, MIN_HISTORY_SEASONS);
}

// A ranking table opens as a table: every nation rated from its standing
// (points / matches), best first.
void CheckOpeningStandings(CReport& r, const CCompetition& c)
{
    // One table row has separate points and matches for the two rankings; the competition's id
    // decides which pair is read.
    const bool tests = c.mi_id == COMPID_TEST_RANKING;
    int previous = INT32_MAX;
    for (const CTableRow& row : c.mv_table) {
        const int matches = tests ? row.mi_testRankingMatches : row.mi_odiRankingMatches;
        const int points = tests ? row.mi_testRankingPoints : row.mi_odiRankingPoints;
        // Guards the division below. Skipping the row leaves `previous` as it was, so the next
        // nation is compared with the last one that had a rating.
        if (matches < 1) {
            r.Fail("competition %d: nation %d opens with no ranking matches (no rating)", c.mi_id, row.mi_teamId);
            continue;
        }
        // Whole-number division drops the fraction: 1159 points from 10 matches give 115, the same
        // as 1150 points. Two such nations are equal for the order test, which allows ties.
        const int rating = points / matches;
        if (!InRange(rating, MIN_OPENING_RATING, MAX_OPENING_RATING))
            r.Fail("competition %d: nation %d opens rated %d, need %d to %d", c.mi_id, row.mi_teamId, rating,
                   MIN_OPENING_RATING, MAX_OPENING_RATING);
        if (rating > previous)
            r.Fail("competition %d: nation %d (rated %d) comes after a nation rated %d; the table opens best first",
                   c.mi_id, row.mi_teamId, rating, previous);
        previous = rating;
    }
}

// Checks the cup first, then that no other domestic competition exists, then the two ranking
// tables. The cup's four checks need its record, so a missing cup gives one line and skips them.
void CheckCompetitions(CReport& r)
{
    const CCompetition* cup = FindCompetition(CUP_ID);
    if (!cup) {
        r.Fail("no competition with id %d", CUP_ID);
    } else {
        CheckCupRecord(r, *cup);
        CheckCupRounds(r, *cup);
        CheckCupEvents(r, *cup);
        CheckCupHistory(r, *cup);
    }
    for (const CCompetition& c : g_Competitions) {
        // The first group tournament id is accepted on its id alone; the others also need a group
        // tournament record.
        const bool tournament = IsGroupTournamentId(c.mi_id) && (c.mi_id == FIRST_GROUP_TOURNAMENT_ID ||
                                                                  FindGroupTournament(c.mi_id) != nullptr);
        if (c.mi_id != CUP_ID && c.mi_id != COMPID_TEST_RANKING && c.mi_id != COMPID_ODI_RANKING && !tournament)
            r.Fail("competition %d \"%s\" is not the one domestic cup", c.mi_id, c.ms_name);
    }
    // The two ranking tables that the start-up makes in code.
    struct Ranking {
        int mi_id;
        int mi_matchType;
        int mi_length;
        int mi_conditions;
    };
    // The expected match type, length and number of playing-conditions entries: 1, 5 and 5 for the
    // Test ranking, 2, 50 and 1 for the one-day ranking.
    for (const Ranking& want : {Ranking{COMPID_TEST_RANKING, 1, 5, 5}, Ranking{COMPID_ODI_RANKING, 2, 50, 1}}) {
        const CCompetition* c = FindCompetition(want.mi_id);
        if (!c) {
            r.Fail("no competition %d (a ranking table made at start-up)", want.mi_id);
            continue;
        }
        std::set<int> nations;
        for (const CTableRow& row : c->mv_table)
            nations.insert(row.mi_teamId);
        // Ten rows with ten different nations, the smallest 1 and the largest 10, can be nothing
        // but the nations 1 to 10 once each. The sizes are tested first, so the set isn't empty
        // when its ends are read.
        const bool allNations = c->mv_table.size() == TEST_NATIONS && nations.size() == TEST_NATIONS &&
                                *nations.begin() == 1 && *nations.rbegin() == TEST_NATIONS;
        if (c->mi_matchType != want.mi_matchType || c->mi_matchLength != want.mi_length ||
            static_cast<int>(c->mv_conditions.size()) != want.mi_conditions || !allNations)
            r.Fail("competition %d: match type %d, length %d, %d conditions, %d table rows; need %d, %d, %d and one "
                   "row per nation 1 to %d",
                   want.mi_id, c->mi_matchType, c->mi_matchLength, static_cast<int>(c->mv_conditions.size()),
                   static_cast<int>(c->mv_table.size()), want.mi_matchType, want.mi_length, want.mi_conditions,
                   TEST_NATIONS);
        // Runs even when the shape was wrong, because it takes the rows one by one and needs no
        // fixed number of them.
        CheckOpeningStandings(r, *c);
    }
}

// ----------------------------------------------------------------- events

void CheckEvents(CReport& r)
{
    // Without a change of season on the last day of each season the career
    // never leaves its first season.
    const struct {
        int mi_selector;
        int mi_lastDay;
        const char* ms_kind;
    } seasons[] = {{EVENT_APRIL_SEASONS, LAST_APRIL_SEASON_DAY, "April"},
                   {EVENT_OCTOBER_SEASONS, LAST_OCTOBER_SEASON_DAY, "October"}};
    for (const auto& s : seasons) {
        // Finds the first change row for the half of the year. A second one for the same half is
        // judged by the loop below, which looks at every row.
        const int row = FindEvent(5, 0, s.mi_selector);
        if (row < 0 || g_CompetitionEvents[static_cast<size_t>(row)].mi_dayNumber != s.mi_lastDay)
            r.Fail("no change of season (type 5, selector %d) on day %d, the last day of the %s seasons",
                   s.mi_selector, s.mi_lastDay, s.ms_kind);
    }
    for (size_t i = 0; i < g_CompetitionEvents.size(); ++i) {
        const CCompetitionEvent& e = g_CompetitionEvents[i];
        const int row = static_cast<int>(i);
        // A row may also be meant for one season, by carrying its id instead of -1 or -2.
        const bool seasonId = InRange(e.mi_seasonSelector, NEW_CALENDAR_SEASON, LAST_NAMED_SEASON);
        if (e.mi_seasonSelector != EVENT_APRIL_SEASONS && e.mi_seasonSelector != EVENT_OCTOBER_SEASONS && !seasonId)
            r.Fail("event row %d: season selector %d is neither -1, -2 nor a season id", row, e.mi_seasonSelector);
        if (!InRange(e.mi_eventType, 0, 7))
            r.Fail("event row %d: unknown event type %d", row, e.mi_eventType);
        // Types 0 to 4 act on a competition and must name one that exists; types 5 to 7 aren't
        // asked for one.
        if (InRange(e.mi_eventType, 0, 4) && !FindCompetition(e.mi_competitionId))
            r.Fail("event row %d (type %d) names competition %d, which does not exist", row, e.mi_eventType,
                   e.mi_competitionId);
        if (e.mi_eventType == 5) {
            // A change row for a single season takes its half of the year from that season's id. A
            // selector that is neither kind counts as October here and has its own line above.
            const bool april = e.mi_seasonSelector == EVENT_APRIL_SEASONS ||
                               (seasonId && IsAprilSeason(e.mi_seasonSelector));
            const int lastDay = april ? LAST_APRIL_SEASON_DAY : LAST_OCTOBER_SEASON_DAY;
            // The change must be on the last day exactly, while other events may lie anywhere from
            // day 0 to the latest season day.
            if (e.mi_dayNumber != lastDay)
                r.Fail("event row %d: change of season on day %d cuts the season short (its last day is %d)", row,
                       e.mi_dayNumber, lastDay);
        } else if (!InRange(e.mi_dayNumber, 0, LATEST_SEASON_DAY)) {
            r.Fail("event row %d: day %d is outside the season", row, e.mi_dayNumber);
        }
    }
}

// ------------------------------------------------- international cricket

// The team a group tournament's member source gives with the tables as they
// stand (the ranking tables in their opening order); -1 for none.
int32_t MemberOf(const CGroupMemberSource& source)
{
    // The reason text is required by the call and not used here; the group check reports the
    // nation's id instead.
    std::string why;
    return MemberSourceTeam(source, why);
}

// The nations of a group tournament, by group.
std::vector<std::vector<int32_t>> TournamentMembers(const CGroupTournament& t)
{
    std::vector<std::vector<int32_t>> groups(t.mv_groups.size());
    for (const CGroupMemberSource& source : t.mv_memberSources) {
        // Group numbers in the data start at 1. A source naming a group that doesn't exist is
        // dropped, which shows up as a wrong number of members if its group is short of them.
        if (source.mi_group >= 1 && static_cast<size_t>(source.mi_group) <= groups.size())
            groups[static_cast<size_t>(source.mi_group - 1)].push_back(MemberOf(source));
    }
    return groups;
}

int LastDay(const std::vector<CCompetitionRound>& rounds)
{
    // An empty list gives -1, a day before the season, so it never pushes a later stage back.
    int last = -1;
    for (const CCompetitionRound& round : rounds)
        last = std::max(last, round.mi_dayNumber);
    return last;
}

int FirstDay(const std::vector<CCompetitionRound>& rounds)
{
    // An empty list gives the int maximum. The caller asks just for lists that have entries.
    int first = INT32_MAX;
    for (const CCompetitionRound& round : rounds)
        first = std::min(first, round.mi_dayNumber);
    return first;
}

// Checks that a tournament can be played from its dates: enough nations in the groups, matchdays
// in pairs, and each stage far enough behind the one before for its matches to be made. `before`
// carries the last day of the stage before into the semi-final test.
void CheckGroupTournaments(CReport& r)
{
    for (const CGroupTournament& t : g_GroupTournaments) {
        const int id = t.mi_id;
        if (!IsGroupTournamentId(id)) {
            r.Fail("group tournament %d: the id is not 505 to 549 (509 excepted)", id);
            // An id outside the range is not judged any further, since the competition beside it
            // is looked up by the same id.
            continue;
        }
        const CCompetition* c = FindCompetition(id);
        if (!c || c->mi_matchType != 2)
            r.Fail("group tournament %d: no one-day competition %d beside it", id, id);
        const int groups = static_cast<int>(t.mv_groups.size());
        if (groups != 2 && groups != 4)
            r.Fail("group tournament %d: %d groups, need 2 (semi-finals from the groups) or 4", id, groups);
        // One set for all groups, so a nation is found twice whether it stands in two groups or
        // two times in one.
        std::set<int32_t> seen;
        const std::vector<std::vector<int32_t>> members = TournamentMembers(t);
        for (size_t g = 0; g < members.size(); ++g) {
            if (members[g].size() != GROUP_SIZE)
                r.Fail("group tournament %d: group %zu has %zu members, need %d", id, g + 1, members[g].size(),
                       GROUP_SIZE);
            for (int32_t nation : members[g]) {
                // Ids below 1, such as the -1 of a source that gives no team, are refused before
                // the lookup and don't enter the set, so they aren't reported as repeats too.
                if (nation < 1 || !FindCountry(nation))
                    r.Fail("group tournament %d: group %zu names no nation (%d)", id, g + 1, nation);
                else if (!seen.insert(nation).second)
                    r.Fail("group tournament %d: nation %d is in two places", id, nation);
            }
        }
        // Every pair of a group meets on three matchdays of two matches.
        for (size_t g = 0; g < t.mv_groups.size(); ++g) {
            const std::vector<CCompetitionRound>& rounds = t.mv_groups[g].mv_rounds;
            // Four nations form six pairs. Two matches on each matchday use up all four nations,
            // so the six dates fall on three days.
            if (rounds.size() != 6)
                r.Fail("group tournament %d: group %zu has %zu dates, need 6 (three matchdays)", id, g + 1,
                       rounds.size());
            // Entries 0 and 1, 2 and 3, 4 and 5 must share a day. Testing k + 1 against the size
            // leaves a last single entry alone when the list has an odd length.
            for (size_t k = 0; k + 1 < rounds.size(); k += 2) {
                if (rounds[k].mi_dayNumber != rounds[k + 1].mi_dayNumber)
                    r.Fail("group tournament %d: group %zu plays matchday %zu on two days", id, g + 1, k / 2 + 1);
            }
        }
        // The latest last day of any group, because the next stage needs all groups finished. Kept
        // in 64 bits so that adding 1 to a damaged day can't overflow.
        int64_t groupsOver = -1;
        for (const CTournamentGroup& group : t.mv_groups)
            groupsOver = std::max<int64_t>(groupsOver, LastDay(group.mv_rounds));
        int64_t before = groupsOver;
        if (!t.mv_secondStageRounds.empty()) {
            if (groups != 4 || t.mv_secondStageRounds.size() != SECOND_STAGE_MATCHES)
                r.Fail("group tournament %d: a second stage needs 4 groups and %d dates, not %d and %zu", id,
                       SECOND_STAGE_MATCHES, groups, t.mv_secondStageRounds.size());
            // One free day has to lie between: if the groups end on day 20, the second stage may
            // start on day 22 but not on day 21.
            if (FirstDay(t.mv_secondStageRounds) <= groupsOver + 1)
                r.Fail("group tournament %d: the second stage starts before the day after the groups end", id);
            // From here the semi-finals follow the second stage; without one, `before` still holds
            // the end of the groups.
            before = LastDay(t.mv_secondStageRounds);
        }
        if (t.mv_semiFinalRounds.size() != 2 || t.mv_finalRounds.size() != 1) {
            r.Fail("group tournament %d: %zu semi-final and %zu final dates, need 2 and 1", id,
                   t.mv_semiFinalRounds.size(), t.mv_finalRounds.size());
            // The lines below read two semi-final dates and one final date, so other counts must
            // leave here.
            continue;
        }
        // The semi-finals are made the day after the stage before ends;
        // the final when the second semi-final is booked.
        const int semi1 = t.mv_semiFinalRounds[0].mi_dayNumber;
        const int semi2 = t.mv_semiFinalRounds[1].mi_dayNumber;
        const int final = t.mv_finalRounds[0].mi_dayNumber;
        // With the stage before ending on day 40, the first semi-final may be on day 42 at the
        // earliest. The two semi-finals may share a day, but the final needs a later one than the
        // second.
        if (semi1 <= before + 1 || semi2 < semi1 || final <= semi2)
            r.Fail("group tournament %d: semi-finals on days %d and %d and the final on %d, after the stage before "
                   "(day %lld): need the stage step between, semi-final 1 first and the final after both",
                   id, semi1, semi2, final, static_cast<long long>(before));
    }
}

// The day of the season's change: a tour must be over by then.
int64_t SeasonChangeDay(int seasonId)
{
    const int row = FindEvent(5, 0, IsAprilSeason(seasonId) ? EVENT_APRIL_SEASONS : EVENT_OCTOBER_SEASONS);
    // Uses the event table's own day when there is one. Otherwise the season's last day stands in,
    // so the tours can still be checked while CheckEvents reports the missing row.
    if (row >= 0)
        return g_CompetitionEvents[static_cast<size_t>(row)].mi_dayNumber;
    return LastSeasonDay(seasonId);
}

bool NationHasClubs(int32_t nation)
{
    return std::any_of(g_Teams.begin(), g_Teams.end(), [&](const CTeam& t) { return t.mi_countryId == nation; });
}

// The nations a tour takes away from everything else, and the days it
// holds them: from its first step to its end (a group tournament from the
// day before its start, when its squads are named).
struct CTourSpan {
    std::vector<int32_t> nations;
    // Both are days of the season, not offsets from the tour's start, and both belong to the span.
    int64_t first = 0;
    int64_t last = 0;
};

// Works out the span from the lowest and highest action offset instead of the first and last
// entry, so the actions may be in any order.
CTourSpan SpanOf(const CTour& tour)
{
    CTourSpan span;
    int64_t low = INT64_MAX;
    int64_t high = INT64_MIN;
    for (const CTourAction& a : tour.mv_actions) {
        low = std::min<int64_t>(low, a.mi_dayOffset);
        high = std::max<int64_t>(high, a.mi_dayOffset);
    }
    // Without actions the two limits would keep their extreme starting values and overflow below;
    // such a tour holds its start day alone.
    if (tour.mv_actions.empty())
        low = high = 0;
    if (IsGroupTournamentId(tour.mi_kind)) {
        // Reaches back one day before the start. A tournament on day 50 with offsets 0 to 30 holds
        // its nations from day 49 to day 80, while an ordinary tour with the same numbers holds
        // them from 50.
        low = std::min<int64_t>(low, -1);
        if (const CGroupTournament* t = FindGroupTournament(tour.mi_kind))
            for (const std::vector<int32_t>& group : TournamentMembers(*t))
                span.nations.insert(span.nations.end(), group.begin(), group.end());
    } else {
        span.nations = {tour.mi_host, tour.mi_touring};
        // The third nation is meaningful for a triangular tour alone, so for other kinds it stays
        // out of the comparison.
        if (tour.mi_kind == TOURKIND_TRIANGULAR)
            span.nations.push_back(tour.mi_third);
    }
    span.first = tour.mi_startDay + low;
    span.last = tour.mi_startDay + high;
    return span;
}

// The domestic competitions that run in a season: their start event's
// selector takes the season.
bool RunsInSeason(int32_t competitionId, int32_t seasonId)
{
    for (const CCompetitionEvent& e : g_CompetitionEvents) {
        if (e.mi_eventType != 0 || e.mi_competitionId != competitionId)
            continue;
        // The start event may name the season itself or its half of the year. Season-end and final
        // events are ignored, so a competition without a start event runs in no season.
        if (e.mi_seasonSelector == seasonId || (e.mi_seasonSelector == EVENT_APRIL_SEASONS && IsAprilSeason(seasonId)) ||
            (e.mi_seasonSelector == EVENT_OCTOBER_SEASONS && !IsAprilSeason(seasonId)))
            return true;
    }
    return false;
}

// A tour match takes a host club that none of its domestic rounds holds on
// or around the day. Every club of the world plays every round of the
// domestic competitions, and the tour picks its host club before the
// season's fixtures exist, so a tour match must lie between the rounds: a
// multi-day round keeps its clubs for the five days after its start, and a
// multi-day tour match needs its club for the four days after its own.
void CheckTourMatchDay(CReport& r, const CTour& tour, int32_t actionType, int64_t day)
{
    const bool multiDay = actionType != TOURACTION_ONE_DAY_MATCH;
    for (const CCompetition& c : g_Competitions) {
        // Leaves out the ids from the Test ranking upwards and the competitions with no start
        // event for the tour's season, whose rounds can't get in the way.
        if (c.mi_id >= COMPID_TEST_RANKING || !RunsInSeason(c.mi_id, tour.mi_seasonId))
            continue;
        for (const CCompetitionRound& round : c.mv_rounds) {
            const int64_t e = round.mi_dayNumber;
            // For a round on day 30 the days 30 to 35 are closed to any tour match. A multi-day
            // match may not start on days 26 to 29 either, as it would still hold its club on day
            // 30. So a one-day match fits up to day 29, a longer one up to day 25, and both again
            // from day 36.
            const bool clash = day == e || (day >= e + 1 && day <= e + 5) || (multiDay && e >= day + 1 && e <= day + 4);
            if (clash) {
                r.Fail("tour %d: its match against a host club on day %lld meets competition %d's round on day %lld",
                       tour.mi_id, static_cast<long long>(day), c.mi_id, static_cast<long long>(e));
                // The first clash is enough; the match gives one line even if it meets several
                // rounds.
                return;
            }
        }
    }
}

// Checks one tour by itself: its season, kind and nations first, then its actions in one pass that
// also counts what the closing tests need. Clashes between tours are left to CheckTours.
void CheckTourRecord(CReport& r, const CTour& tour)
{
    const int id = tour.mi_id;
    if (!FindSeason(tour.mi_seasonId))
        r.Fail("tour %d: season %d does not exist", id, tour.mi_seasonId);
    if (!IsKnownTourKind(tour.mi_kind)) {
        r.Fail("tour %d: kind %d is no series, triangular or group tournament", id, tour.mi_kind);
        // Which nations and dates are needed depends on the kind, so an unknown one ends the
        // check.
        return;
    }
    const bool tournament = IsGroupTournamentId(tour.mi_kind);
    if (tournament && !FindGroupTournament(tour.mi_kind))
        r.Fail("tour %d: no group tournament %d", id, tour.mi_kind);
    if (!FindCountry(tour.mi_host))
        r.Fail("tour %d: host nation %d does not exist", id, tour.mi_host);
    // A group tournament takes its nations from its groups, so its touring nation isn't looked at.
    if (!tournament && (!FindCountry(tour.mi_touring) || tour.mi_touring == tour.mi_host))
        r.Fail("tour %d: touring nation %d does not exist or hosts the tour", id, tour.mi_touring);
    if (tour.mi_kind == TOURKIND_TRIANGULAR &&
        (!FindCountry(tour.mi_third) || tour.mi_third == tour.mi_host || tour.mi_third == tour.mi_touring))
        r.Fail("tour %d: third nation %d does not exist or is already in the tour", id, tour.mi_third);

    // The last usable day is the one before the season changes.
    const int64_t lastDay = SeasonChangeDay(tour.mi_seasonId) - 1;
    int ends = 0;
    int endDay = -1;
    int matches = 0;
    int oneDayDates = 0;
    for (const CTourAction& a : tour.mv_actions) {
        // Widened before adding, so a damaged start day and offset can't overflow.
        const int64_t day = int64_t{tour.mi_startDay} + a.mi_dayOffset;
        if (!IsKnownTourAction(a.mi_type))
            r.Fail("tour %d: action type %d is no tour step", id, a.mi_type);
        if (a.mi_dayOffset < 0 || day < 0 || day > lastDay)
            r.Fail("tour %d: action %d on day %lld lies outside its season (days 0 to %lld)", id, a.mi_type,
                   static_cast<long long>(day), static_cast<long long>(lastDay));
        if (a.mi_type == TOURACTION_END) {
            ++ends;
            // An offset from the start, like the actions' own days. It keeps the latest end step
            // when there are several.
            endDay = std::max<int>(endDay, a.mi_dayOffset);
        }
        // Just Tests and one-day internationals count. A tour holding nothing but matches against
        // host clubs is reported below as a series without a match.
        if (a.mi_type == TOURACTION_TEST || a.mi_type == TOURACTION_ONE_DAY_INTERNATIONAL)
            ++matches;
        if (a.mi_type == TOURACTION_ONE_DAY_INTERNATIONAL)
            ++oneDayDates;
        const bool tourMatch = a.mi_type == TOURACTION_THREE_DAY_MATCH || a.mi_type == TOURACTION_FOUR_DAY_MATCH ||
                               a.mi_type == TOURACTION_ONE_DAY_MATCH;
        // A host without clubs is the whole problem for such a match, so its day isn't compared
        // with the rounds as well.
        if (tourMatch && !NationHasClubs(tour.mi_host))
            r.Fail("tour %d: a match against a host club, but nation %d has no clubs", id, tour.mi_host);
        else if (tourMatch)
            CheckTourMatchDay(r, tour, a.mi_type, day);
    }
    if (ends != 1)
        r.Fail("tour %d: %d end steps, need exactly one", id, ends);
    for (const CTourAction& a : tour.mv_actions) {
        // Without an end step endDay is still -1, so the first action on offset 0 or later is
        // reported here in addition to the wrong number of end steps.
        if (a.mi_dayOffset > endDay) {
            r.Fail("tour %d: action %d comes after the tour's end", id, a.mi_type);
            break;
        }
    }
    if (!tournament && matches == 0)
        r.Fail("tour %d: a series without a match", id);
    // Three nations form three pairs, each meeting the given number of times, and then come the
    // finals: 2 meetings and 3 finals need 3 * 2 + 3 = 9 one-day dates.
    const int64_t triangularDates = 3 * int64_t{tour.mi_meetings} + tour.mi_finals;
    if (tour.mi_kind == TOURKIND_TRIANGULAR && (tour.mi_meetings < 1 || tour.mi_finals < 1 || oneDayDates != triangularDates))
        r.Fail("tour %d: a triangular tournament with %d meetings and %d finals needs %lld one-day dates, has %d", id,
               tour.mi_meetings, tour.mi_finals, static_cast<long long>(triangularDates), oneDayDates);
}

// Checks ids and single tours first, then that every career season has a tour, and last that no
// nation is in two tours at once. The last part compares pairs of tours through the spans from
// SpanOf.
void CheckTours(CReport& r)
{
    std::set<int32_t> ids;
    std::set<int32_t> seasons;
    for (const CTour& tour : g_Tours) {
        if (!ids.insert(tour.mi_id).second)
            r.Fail("tour %d: the id is taken twice", tour.mi_id);
        seasons.insert(tour.mi_seasonId);
        CheckTourRecord(r, tour);
    }
    // A career has its tours to the last season.
    COffenders bare;
    // A season counts as covered by any tour that names it, even one that broke a rule above.
    for (int season = FIRST_CAREER_SEASON; season <= LAST_CAREER_SEASON; ++season) {
        if (!seasons.count(season))
            bare.Add("season " + Num(season));
    }
    bare.Report(r, "seasons of the career without a tour");
    // No nation in two tours on one day: the tours of each season in turn.
    std::map<int32_t, std::vector<size_t>> bySeason;
    // Entry i belongs to tour i of g_Tours, and bySeason holds the same indices, so both must be
    // filled in one loop.
    std::vector<CTourSpan> spans;
    for (size_t i = 0; i < g_Tours.size(); ++i) {
        bySeason[g_Tours[i].mi_seasonId].push_back(i);
        spans.push_back(SpanOf(g_Tours[i]));
    }
    // Day numbers start afresh with each season, so just tours of the same season can be compared.
    for (const auto& [season, tours] : bySeason) {
        for (size_t x = 0; x < tours.size(); ++x) {
            const size_t i = tours[x];
            const CTourSpan& a = spans[i];
            // Starts behind x, so each pair is looked at once and no tour is compared with itself.
            for (size_t y = x + 1; y < tours.size(); ++y) {
            const size_t j = tours[y];
            const CTourSpan& b = spans[j];
            // The last day belongs to a span. A tour ending on day 40 and one starting on day 40
            // do clash; one starting on day 41 doesn't.
            if (a.last < b.first || b.last < a.first)
                continue;
            for (int32_t nation : a.nations) {
                // Ids of 0 or less stand for a nation that couldn't be worked out, and two of
                // those are no clash.
                if (nation > 0 && std::find(b.nations.begin(), b.nations.end(), nation) != b.nations.end()) {
                    r.Fail("tours %d and %d: nation %d is in both on day %lld of season %d", g_Tours[i].mi_id,
                           g_Tours[j].mi_id, nation, static_cast<long long>(std::max(a.first, b.first)), season);
                    // Ends the search for this pair at the first shared nation, so a pair gives at
                    // most one line.
                    break;
                }
            }
            }
        }
    }
}

// ----------------------------------------------------------------- injuries

void CheckInjuries(CReport& r)
{
    const int count = static_cast<int>(g_InjuryTypes.size());
    if (count < MIN_INJURY_TYPES || count > MAX_INJURY_TYPES)
        r.Fail("%d injury types, need %d to %d", count, MIN_INJURY_TYPES, MAX_INJURY_TYPES);
    for (int i = 0; i < count; ++i) {
        const CInjuryType& t = g_InjuryTypes[static_cast<size_t>(i)];
        // The id must be the place in the table, counted from 0.
        if (t.mi_id != i)
            r.Fail("injury type %d has id %d, need ids 0 to n-1 in order", i, t.mi_id);
        // The news prints "a <name>": a lower-case noun phrase without its
        // own article.
        const std::string name = t.ms_name;
        // Searching backwards from position 0 can match at the very start alone. The blank belongs
        // to each article, so "an ankle sprain" is refused and "ankle sprain" is not.
        const bool article = name.rfind("a ", 0) == 0 || name.rfind("an ", 0) == 0 || name.rfind("the ", 0) == 0;
        // The cast is needed because islower takes an unsigned char value, and a name in another
        // encoding may hold negative chars. The empty test comes first to protect name[0].
        if (name.empty() || !std::islower(static_cast<unsigned char>(name[0])) || article)
            r.Fail("injury type %d \"%s\" does not read as \"a %s\"", t.mi_id, t.ms_name, t.ms_name);
        if (t.mi_daysOut < 1)
            r.Fail("injury type %d \"%s\": %d days out, need at least 1", t.mi_id, t.ms_name, t.mi_daysOut);
    }
}

// -------------------------------------------------------- fielding positions

void CheckPositions(CReport& r)
{
    const int count = static_cast<int>(g_FieldingPositions.size());
    if (count < MIN_POSITIONS)
        r.Fail("%d positions, need at least %d (ids 0 to %d)", count, MIN_POSITIONS, MIN_POSITIONS - 1);
    // The id is the place in the table here, and the message numbers follow from it.
    for (int id = 0; id < count; ++id) {
        const CFieldingPosition& p = g_FieldingPositions[static_cast<size_t>(id)];
        // Squared in unsigned 64 bits: a damaged file may hold any
        // coordinate, and two squares of 32-bit distances fit there.
        const uint64_t dx = Distance(p.mi_x, BOUNDARY_X);
        const uint64_t dy = Distance(p.mi_y, BOUNDARY_Y);
        if (!p.ms_name[0])
            r.Fail("position %d has no name", id);
        // Compares squares, so no root is needed. A position exactly on the line counts as
        // outside: straight down from the centre, y 541 is accepted and 542 is not.
        if (dx * dx + dy * dy >= static_cast<uint64_t>(BOUNDARY_RADIUS) * BOUNDARY_RADIUS)
            r.Fail("position %d \"%s\" at (%d, %d) is not inside the boundary", id, p.ms_name, p.mi_x, p.mi_y);
        // The field editor's leg-side rule counts the flag, so a flagged
        // position must lie behind square on the leg side and one plainly
        // there must be flagged (positions near the square line or straight
        // behind the keeper may go either way).
        const bool legBehind = p.mi_x > MIRROR_X && p.mi_y < STRIKER_Y;
        // Two strengths of the same test. At (400, 250) a position lies behind square but not
        // plainly, so either flag passes. At (420, 200) it lies plainly there and must be flagged.
        // A position at (380, 200) must not be.
        const bool plainlyLegBehind = p.mi_x > MIRROR_X + LEG_SIDE_MARGIN && p.mi_y < STRIKER_Y - LEG_SIDE_MARGIN;
        if (p.mb_legBehindSquare && !legBehind)
            r.Fail("position %d \"%s\" at (%d, %d) is flagged behind square on the leg side but is not", id, p.ms_name,
                   p.mi_x, p.mi_y);
        if (!p.mb_legBehindSquare && plainlyLegBehind)
            r.Fail("position %d \"%s\" at (%d, %d) is behind square on the leg side but not flagged", id, p.ms_name,
                   p.mi_x, p.mi_y);
        const bool deepId = std::find(std::begin(DEEP_POSITION_IDS), std::end(DEEP_POSITION_IDS), id) !=
                            std::end(DEEP_POSITION_IDS);
        // The list of deep ids and the attack value describe the same thing to two different
        // users, so they have to agree. The test goes one way: a negative value on an id outside
        // the list is accepted.
        if (deepId && p.mi_attack >= 0)
            r.Fail("position %d \"%s\" is a deep position to the engine but has attack value %d (deep is below 0)", id,
                   p.ms_name, p.mi_attack);
        // The plan flag marks a place inside the ring, which a negative attack value contradicts.
        if (p.mb_planFlag && p.mi_attack < 0)
            r.Fail("position %d \"%s\" is marked inside the ring but has a deep attack value %d", id, p.ms_name,
                   p.mi_attack);
    }
}

// ---------------------------------------------------------- field settings

void CheckFieldSettings(CReport& r)
{
    // Row 0 is the default and isn't counted among the named ones. An empty table gives -1 here
    // and is printed as 0.
    const int named = static_cast<int>(g_FieldSettings.size()) - 1;
    if (named < MIN_NAMED_FIELDS || named > MAX_NAMED_FIELDS)
        r.Fail("%d named settings after the default row 0, need %d to %d", std::max(named, 0), MIN_NAMED_FIELDS,
               MAX_NAMED_FIELDS);
    const int positions = static_cast<int>(g_FieldingPositions.size());
    int legal = 0;
    COffenders misplaced;
    for (size_t row = 0; row < g_FieldSettings.size(); ++row) {
        const CFieldSetting& f = g_FieldSettings[row];
        // Plans name a field by its row, the field pictures find it by id.
        if (f.mi_id != static_cast<int>(row))
            misplaced.Add("row " + Num(static_cast<int>(row)) + " has id " + Num(f.mi_id));
        if (!f.ms_name[0])
            r.Fail("field setting %d has no name", f.mi_id);
        // Repeats vanish in the set, so fewer entries than fielders means that two of them share a
        // place.
        std::set<int> distinct;
        for (int32_t index : f.mi_positions) {
            distinct.insert(index);
            // The positions are indices into the fielding position table, so its size is the
            // limit, whatever MIN_POSITIONS asks.
            if (index < 0 || index >= positions)
                r.Fail("field setting %d \"%s\": position index %d past the %d positions", f.mi_id, f.ms_name, index,
                       positions);
        }
        if (distinct.size() != CFieldSetting::FIELDERS)
            r.Fail("field setting %d \"%s\" puts two fielders on one position", f.mi_id, f.ms_name);
        const int legSide = CountLegBehindSquare(f, g_FieldingPositions);
        if (legSide > MAX_LEG_BEHIND_SQUARE)
            r.Fail("field setting %d \"%s\" has %d fielders behind square on the leg side, at most %d", f.mi_id,
                   f.ms_name, legSide, MAX_LEG_BEHIND_SQUARE);
        legal += FieldFitsRestrictions(f, g_FieldingPositions) ? 1 : 0;
    }
    misplaced.Report(r, "settings whose id is not their row");
    // One legal setting in the whole table is enough. An empty table is left to the count rule.
    if (!g_FieldSettings.empty() && legal == 0)
        r.Fail("no field setting is legal under fielding restrictions (%d or more fielders inside the ring)",
               RESTRICTION_FIELDERS_INSIDE);
}

// ---------------------------------------------------------- bowling plans

void CheckPlanList(CReport& r, const std::vector<CBowlingPlan>& plans, const char* kind, int minimum, bool spin)
{
    const int count = static_cast<int>(plans.size());
    if (count < minimum)
        r.Fail("%d %s plans, need at least %d", count, kind, minimum);
    const int fields = static_cast<int>(g_FieldSettings.size());
    // Movement codes are split between the trades: 9001 to 9006 for pace and 9007 to 9011 for
    // spin. The ranges don't meet, so a plan put into the wrong list is reported by its movement.
    const int firstMove = spin ? 9007 : 9001;
    const int lastMove = spin ? 9011 : 9006;
    for (int i = 0; i < count; ++i) {
        const CBowlingPlan& plan = plans[static_cast<size_t>(i)];
        // The plan editor finds a plan by its id used as its place in the list.
        if (plan.mi_id != i)
            r.Fail("%s plan %d \"%s\" has id %d; a plan's id is its place in its list", kind, i, plan.ms_name,
                   plan.mi_id);
        const int balls = static_cast<int>(plan.mv_balls.size());
        if (balls < 1 || balls > MAX_PLAN_BALLS)
            r.Fail("%s plan %d \"%s\" has %d balls, need 1 to %d", kind, i, plan.ms_name, balls, MAX_PLAN_BALLS);
        for (const CBowlingPlanBall& b : plan.mv_balls) {
            // The field is a row of the field settings and must exist there. The lengths are the
            // same four codes for both trades.
            if (b.mi_fieldSetting < 0 || b.mi_fieldSetting >= fields || !InRange(b.mi_side, 0, 1) ||
                !InRange(b.mi_length, 8001, 8004) || !InRange(b.mi_movement, firstMove, lastMove) ||
                !InRange(b.mi_effort, 0, 10)) {
                r.Fail("%s plan %d \"%s\": a ball with field %d, side %d, length %d, movement %d, effort %d (need a "
                       "field row, side 0/1, length 8001..8004, movement %d..%d, effort 0..10)",
                       kind, i, plan.ms_name, b.mi_fieldSetting, b.mi_side, b.mi_length, b.mi_movement, b.mi_effort,
                       firstMove, lastMove);
                // One bad ball is enough to name the plan.
                break;
            }
        }
        // Compares each plan with the one just before it, by exact equality: efforts of 3 and 3 in
        // a row are reported, 3 and 3.5 are not.
        if (i > 0 && plan.mf_totalEffort == plans[static_cast<size_t>(i) - 1].mf_totalEffort)
            r.Fail("%s plans %d and %d share the total effort %g; the engine picks plans by their order of effort",
                   kind, i - 1, i, static_cast<double>(plan.mf_totalEffort));
        // The mark is a promise about the fields of the plan, so it is checked against them. A
        // plan without the mark isn't asked.
        if (plan.mb_restriction && !PlanFieldsFitRestrictions(plan, g_FieldSettings, g_FieldingPositions))
            r.Fail("%s plan %d \"%s\" is marked for fielding restrictions but none of its fields is legal under them",
                   kind, i, plan.ms_name);
    }
    // Plan 0 needs the mark itself; whether the mark is true has been tested in the loop.
    if (count > 0 && !plans[0].mb_restriction)
        r.Fail("%s plan 0 \"%s\" is not legal under fielding restrictions; the engine falls back to it there", kind,
               plans[0].ms_name);
}

// A finger spinner must never end on a plan with a leg break, a wrist
// spinner never on one with an off break: after the engine's one step away
// from an unsuitable choice, with the plans the match set-up hands out
// unchecked, and with plan 0, which the restrictions fall back to for both.
void CheckSpinTypes(CReport& r)
{
    // Tries every spin plan as the first choice for both types of spinner and looks at where
    // ApplySpinTypeStep leaves him. The set-up plan and plan 0 are tested as they stand, because
    // those ways of getting a plan don't take the step.
    const auto& plans = g_SpinBowlingPlans;
    const int count = static_cast<int>(plans.size());
    struct Spinner {
        int mi_type;
        const char* ms_kind;
        const char* ms_movement;
        int mi_setupPlan;
    };
    for (const Spinner& s : {Spinner{BOWLING_TYPE_FINGER_SPIN, "finger", "a leg break", SETUP_FINGER_SPIN_PLAN},
                             Spinner{BOWLING_TYPE_WRIST_SPIN, "wrist", "an off break", SETUP_WRIST_SPIN_PLAN}}) {
        // Several choices can end on the same plan. The set, new for each type of spinner, keeps
        // that to one line and also stops the two tests below from repeating it.
        std::set<int> reported;
        // Reads the plan at the index directly, so callers must keep the index inside the list.
        auto unsuitable = [&](int index) { return !PlanSuitsBowlingType(plans[static_cast<size_t>(index)], s.mi_type); };
        for (int chosen = 0; chosen < count; ++chosen) {
            const int ends = ApplySpinTypeStep(plans, chosen, s.mi_type);
            if (unsuitable(ends) && reported.insert(ends).second)
                r.Fail("a %s spinner choosing spin plan %d ends on plan %d \"%s\", which has %s", s.ms_kind, chosen,
                       ends, plans[static_cast<size_t>(ends)].ms_name, s.ms_movement);
        }
        // A list too short to hold the set-up plan is passed over here; the number of plans is
        // checked by CheckPlanList.
        if (s.mi_setupPlan < count && unsuitable(s.mi_setupPlan) && !reported.count(s.mi_setupPlan))
            r.Fail("spin plan %d \"%s\", which the match set-up gives %s spinners, has %s", s.mi_setupPlan,
                   plans[static_cast<size_t>(s.mi_setupPlan)].ms_name, s.ms_kind, s.ms_movement);
        if (count > 0 && unsuitable(0) && !reported.count(0))
            r.Fail("spin plan 0 \"%s\", the fall-back under fielding restrictions, has %s", plans[0].ms_name,
                   s.ms_movement);
    }
}

// The lists are checked before the spin types, so a reader sees a damaged plan before its
// consequences.
void CheckBowlingPlans(CReport& r)
{
    CheckPlanList(r, g_PaceBowlingPlans, "pace", MIN_PACE_PLANS, false);
    CheckPlanList(r, g_SpinBowlingPlans, "spin", MIN_SPIN_PLANS, true);
    CheckSpinTypes(r);
}

// ------------------------------------------------------------- the table

struct CContentRule {
    const char* ms_area;
    // A plain function pointer, so a check keeps no state between runs and reads the world tables
    // directly.
    void (*m_check)(CReport&);
};

// Run from top to bottom, and the problems come out in the same order. Two rows may share an area,
// as the two player checks do. A new check has no effect until it has a row here.
const CContentRule CONTENT_RULES[] = {
    {"players", CheckPlayerRecords},
    {"players", CheckSkillSpread},
    {"statistics", CheckStatistics},
    {"teams", CheckClubs},
    {"squads", CheckClubSquads},
    {"national squads", CheckNationSquads},
    {"countries", CheckCountries},
    {"staff", CheckStaff},
    {"grounds", CheckGrounds},
    {"climates", CheckClimates},
    {"seasons", CheckSeasons},
    {"competitions", CheckCompetitions},
    {"competition events", CheckEvents},
    {"group tournaments", CheckGroupTournaments},
    {"tours", CheckTours},
    {"injury types", CheckInjuries},
    {"fielding positions", CheckPositions},
    {"field settings", CheckFieldSettings},
    {"bowling plans", CheckBowlingPlans},
};

// ----------------------------------------------------------------- files

// A text file's lines; false when it cannot be opened. `crlf` tells whether
// any line ended in CR LF.
bool ReadLines(const std::string& path, std::vector<std::string>& lines, bool& crlf)
{
    // A named pipe or a folder in a file's place is refused, not waited on.
    std::vector<uint8_t> bytes;
    if (!fileio::ReadFileBytes(path, bytes))
        return false;
    // Cleared after the read succeeded, so a caller's old lines are still there when the file
    // can't be read.
    lines.clear();
    crlf = false;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = start;
        while (end < bytes.size() && bytes[end] != '\n')
            ++end;
        std::string line(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.begin() + static_cast<std::ptrdiff_t>(end));
        // One such line in the file is enough to set the flag. The '\r' is removed all the same,
        // so the content checks work on files with either line end.
        if (!line.empty() && line.back() == '\r') {
            crlf = true;
            line.pop_back();
        }
        lines.push_back(std::move(line));
        // Steps over the '\n'. A file ending in one therefore gives no extra empty line: "a\nb\n"
        // and "a\nb" both give two. Empty lines in the middle are kept.
        start = end + 1;
    }
    return true;
}

// A name file starts with a line giving the number of names, then one name to a line. The function
// compares that number with what follows and with the least the country needs.
void CheckNameFile(CReport& r, const std::string& setFolder, const std::string& stem, const char* kind,
                   int minimum)
{
    const std::string file = "names/" + stem + "_" + kind + ".csv";
    std::vector<std::string> lines;
    bool crlf = false;
    if (!ReadLines(setFolder + "/" + file, lines, crlf)) {
        r.Fail("%s is missing", file.c_str());
        return;
    }
    if (crlf)
        r.Fail("%s has CR LF line ends, need LF", file.c_str());
    // An empty file gives 0, and so does a first line without a number; both fail the next test.
    const int count = lines.empty() ? 0 : LeadingNumber(lines[0]);
    int names = 0;
    for (size_t i = 1; i < lines.size(); ++i)
        names += lines[i].empty() ? 0 : 1;
    // More names than the count are accepted, fewer are not: a count of 100 passes with 105 names
    // and fails with 98. Empty lines aren't names.
    if (count < 1 || names < count)
        r.Fail("%s: count line says %d, %d names follow", file.c_str(), count, names);
    // Goes by the count line, not by the names found.
    if (count < minimum)
        r.Fail("%s: %d names, need at least %d", file.c_str(), count, minimum);
}

void CheckNameFiles(CReport& r, const std::string& setFolder)
{
    // England's files are needed even if the country table doesn't hold that name. The set joins
    // it with England's own record when it does, so the files are checked once.
    std::set<std::string> stems = {"England"};
    for (const CCountry& c : g_Countries)
        stems.insert(c.ms_name);
    for (const std::string& stem : stems) {
        const CCountry* c = nullptr;
        // The loop doesn't stop at a match, so the last country of that name decides. No country
        // at all leaves a null and the minimum of 1.
        for (const CCountry& country : g_Countries)
            c = stem == country.ms_name ? &country : c;
        const int minimum = c && InRange(c->mi_id, 1, TEST_NATIONS) ? MIN_BIG_NATION_NAMES : 1;
        CheckNameFile(r, setFolder, stem, "fnames", minimum);
        CheckNameFile(r, setFolder, stem, "snames", minimum);
    }
}

// A record file: a heading line, then each section's heading and its data
// lines with a fixed number of fields. True with the file's lines when its
// layout holds.
bool CheckRecordFile(CReport& r, const std::string& setFolder, const char* file, std::vector<std::string>& lines)
{
    struct Section {
        int mi_lines;
        int mi_fields;
    };
    // The order is the order in the file, and the line constants of the holder checks further down
    // depend on it. A section added or resized here moves them.
    static const Section SECTIONS[] = {
        {20, 6},                                  // highest individual scores
        {10, 7},                                  // partnerships
        {10, 5}, {10, 5}, {10, 5}, {10, 5},       // innings, runs, smallest runs margins, closest draws
        {10, 7},                                  // highest innings totals
        {10, 6},                                  // highest fourth-innings totals
        {10, 5},                                  // highest match aggregates
        {10, 5},                                  // lowest completed innings totals
        {10, 5},                                  // lowest match aggregates
        {10, 5}, {10, 5},                         // fastest fifties and hundreds
        {20, 6}, {20, 6},                         // best bowling in an innings and in a match
    };
    bool crlf = false;
    if (!ReadLines(setFolder + "/" + file, lines, crlf)) {
        r.Fail("%s is missing", file);
        return false;
    }
    // Empty lines at the end of the file are forgiven; one in the middle still counts as a line.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    size_t want = 1;
    int dataLines = 0;
    for (const Section& s : SECTIONS) {
        // The 15 sections have 180 data lines, which with their 15 headings and the title make 196
        // lines.
        want += 1 + static_cast<size_t>(s.mi_lines);
        dataLines += s.mi_lines;
    }
    if (lines.size() != want) {
        r.Fail("%s has %d lines, need %d (a heading, then each section's heading and its %d data lines in all)", file,
               static_cast<int>(lines.size()), static_cast<int>(want), dataLines);
        return false;
    }
    // Starts behind the title. The inner loop moves `at` together with k, so after a section it
    // stands on the next heading.
    size_t at = 1;
    int section = 0;
    for (const Section& s : SECTIONS) {
        ++section;
        ++at; // the section's heading
        for (int k = 0; k < s.mi_lines; ++k, ++at) {
            const std::string& line = lines[at];
            // Counts commas and adds one, without any quoting. SplitFields cuts in the same way,
            // so a line accepted here has the fields that Rows reads by number.
            const int fields = static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1;
            // The first field must start with a digit, because it is later read as the value of
            // the row.
            if (fields != s.mi_fields || line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) {
                r.Fail("%s line %d (section %d): %d fields, need %d starting with a number", file,
                       static_cast<int>(at) + 1, section, fields, s.mi_fields);
                return false;
            }
        }
    }
    return true;
}


// ------------------------------------------------------- record holders

// The record file's individual sections (0-based, after the title line):
// where each starts and how many rows it has.
constexpr int SCORES_FIRST_LINE = 2;        // line index of the first score row
constexpr int SCORE_ROWS = 20;
// Line indices start at 0: the title is 0, the scores' heading 1, the scores 2 to 21 and the next
// heading 22, so this is 23.
constexpr int PARTNERSHIPS_FIRST_LINE = SCORES_FIRST_LINE + SCORE_ROWS + 1;
// The title, the scores, then ten sections of ten rows (partnerships to
// lowest match aggregates), each after its heading.
constexpr int FASTEST_FIFTIES_FIRST_LINE = PARTNERSHIPS_FIRST_LINE - 1 + (1 + 10) * 10 + 1;
// The highest and the lowest completed innings totals: the fifth and the
// eighth ten-row section after the partnerships.
constexpr int HIGHEST_TOTALS_FIRST_LINE = PARTNERSHIPS_FIRST_LINE + (1 + 10) * 5;
// The highest totals start at index 78 and the lowest at 111, each section taking a heading and
// ten rows.
constexpr int LOWEST_TOTALS_FIRST_LINE = PARTNERSHIPS_FIRST_LINE + (1 + 10) * 8;
// The fifties start at index 133, so the hundreds follow at 144 and the best innings at 155.
constexpr int FASTEST_HUNDREDS_FIRST_LINE = FASTEST_FIFTIES_FIRST_LINE + 11;
constexpr int BEST_INNINGS_FIRST_LINE = FASTEST_HUNDREDS_FIRST_LINE + 11;
constexpr int BOWLING_ROWS = 20;
// 155 + 20 + 1 = 176. Its 20 rows end at index 195, the last of the 196 lines that CheckRecordFile
// asks for, which is a quick way to test these numbers after a change.
constexpr int BEST_MATCH_FIRST_LINE = BEST_INNINGS_FIRST_LINE + BOWLING_ROWS + 1;
// Used by OldEnough; the report line about young holders gives 17 in its text.
constexpr int HOLDER_MIN_AGE = 17;

std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        // The last field runs to the end of the line. Empty fields are kept, so "a,,b" gives
        // three, and an empty line gives one empty field.
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

// The name a record row keeps for a player: initials and surname, cut to
// the row's 20-character field.
std::string RecordName(const CPlayer& p) { return (std::string(p.ms_initials) + " " + p.ms_surname).substr(0, 19); }

// One individual row of the book: what it holds and where it is.
struct CHolderRow {
    // Kept so that a message points at the line as a text editor counts it.
    int mi_line = 0;            // 1-based line of the file
    std::string ms_name;
    std::string ms_season;
    // The leading numbers of the first two fields. In the bowling sections these are wickets and
    // runs, in the scores the first is the runs made. Where the second field is a name it gives 0
    // and isn't used.
    int mi_value = 0;
    int mi_second = 0;
};

// What the holder check needs of a book: its kind, the career block its
// holders' records belong to, and whether its best bowling in a match is a
// table of its own (a multi-day book).
struct CRecordFileForm {
    int32_t mi_kind;
    int mi_block;
    // When false, a career's best match isn't looked for in the book, but the rows of that section
    // are still checked against the players.
    bool mb_matchBowling;
};

// Ties each record book to the career block it is compared with. CheckWorldFiles goes through this
// table, so a book missing here wouldn't be checked.
const CRecordFileForm RECORD_FILE_FORMS[] = {
    {RECORDBOOK_FIRST_CLASS, STATS_FIRST_CLASS, true},
    {RECORDBOOK_TEST, STATS_TEST, true},
    {RECORDBOOK_LIST_A, STATS_LIST_A, false},
    {RECORDBOOK_ODI, STATS_ODI, false},
};

// Links the rows of one record book to the current players by the name that such a row would hold.
// It keeps a reference to the caller's lines, which must outlive it, and builds its name index
// once, so the many row lookups don't search the player table.
class CHolderCheck {
public:
    CHolderCheck(const std::vector<std::string>& lines, const char* file, int block)
        : m_lines(lines), ms_file(file), mi_block(block)
    {
        // Names aren't unique once cut to initials and surname, so each leads to a list of
        // players. Record 0 is left out.
        for (size_t i = 1; i < g_Players.size(); ++i)
            m_byName[RecordName(g_Players[i])].push_back(i);
    }

    // The rows of a section whose player field is field `nameField`.
    std::vector<CHolderRow> Rows(int firstLine, int rows, int nameField, int seasonField) const
    {
        std::vector<CHolderRow> out;
        for (int k = 0; k < rows; ++k) {
            // Neither the line nor the field numbers are tested, so the file must have passed
            // CheckRecordFile first.
            const std::vector<std::string> f = SplitFields(m_lines[static_cast<size_t>(firstLine + k)]);
            CHolderRow row;
            row.mi_line = firstLine + k + 1;
            // Cut to the same 19 characters as RecordName, otherwise a long name in the file would
            // never match its player.
            row.ms_name = f[static_cast<size_t>(nameField)].substr(0, 19);
            row.ms_season = f[static_cast<size_t>(seasonField)];
            row.mi_value = LeadingNumber(f[0]);
            row.mi_second = LeadingNumber(f[1]);
            out.push_back(row);
        }
        return out;
    }

    // Players the row's name may be; none for an invented retired player.
    const std::vector<size_t>& Players(const std::string& name) const
    {
        // A lasting empty list, so that the returned reference stays good when the name isn't
        // known.
        static const std::vector<size_t> NONE;
        auto it = m_byName.find(name);
        return it == m_byName.end() ? NONE : it->second;
    }

    // True when the player was at least 17 when the season began: 1 October
    // for a season named "1991/92", 1 April for one named "2007". A season
    // without a year says nothing.
    static bool OldEnough(const CPlayer& p, const std::string& season)
    {
        // A text that doesn't start with a digit, or has fewer than four characters, gives no year
        // to judge by and counts in the holder's favour.
        if (season.size() < 4 || !std::isdigit(static_cast<unsigned char>(season[0])))
            return true;
        const int year = LeadingNumber(season);
        const int startMonth = season.find('/') != std::string::npos ? 10 : 4;
        const int64_t seventeen = static_cast<int64_t>(p.mi_birthYear) + HOLDER_MIN_AGE;
        // When the seventeenth birthday falls in another year than the season's start, the years
        // decide alone. The sum is 64-bit because a damaged birth year could overflow.
        if (seventeen != year)
            return seventeen < year;
        // Born in 1974, a player turns 17 in 1991. For "1991/92", which starts on 1 October, a
        // birthday on 1 October is just in time and one on 2 October is too late.
        return p.mi_birthMonth < startMonth || (p.mi_birthMonth == startMonth && p.mi_birthDay <= 1);
    }

    // Checks every row of a section: a holder that is a current player must
    // have been old enough and `fits` his career block of the book's kind. A name that several
    // players share is right when one of them fits.
    template <class Fits>
    void CheckRows(const std::vector<CHolderRow>& rows, Fits fits, COffenders& young, COffenders& beyond) const
    {
        for (const CHolderRow& row : rows) {
            const std::vector<size_t>& players = Players(row.ms_name);
            // Nobody of that name plays now, so the row belongs to a past player and there is no
            // career to hold it against.
            if (players.empty())
                continue;
            const bool anyOldEnough = std::any_of(players.begin(), players.end(), [&](size_t i) {
                return OldEnough(g_Players[i], row.ms_season);
            });
            // One and the same player must be old enough and have the record. Two namesakes, one
            // old enough and the other with the right figures, don't make a row correct.
            const bool anyFits = std::any_of(players.begin(), players.end(), [&](size_t i) {
                return OldEnough(g_Players[i], row.ms_season) && fits(g_Players[i].m_stats[mi_block], row);
            });
            // With several namesakes the message gives the first one's birth year, though none of
            // them was old enough.
            const CPlayer& p = g_Players[players.front()];
            // A row goes into one list at most. Age comes first, because a career too short for
            // the season can't be expected to hold the record either.
            if (!anyOldEnough)
                young.Add(ms_file + " line " + Num(row.mi_line) + " \"" + row.ms_name + "\" in " + row.ms_season + ", born " +
                          Num(p.mi_birthYear));
            else if (!anyFits)
                beyond.Add(ms_file + " line " + Num(row.mi_line) + " \"" + row.ms_name + "\" " + Num(row.mi_value) + "/" +
                           Num(row.mi_second));
        }
    }

private:
    const std::vector<std::string>& m_lines;
    std::string ms_file;
    int mi_block;
    std::map<std::string, std::vector<size_t>> m_byName;
};

// Looks for a row with the player's name and exactly his figures. The second number is left out
// for scores, where it isn't part of the figures.
bool HoldsRow(const std::vector<CHolderRow>& rows, const CPlayer& p, int value, int second, bool checkSecond)
{
    const std::string name = RecordName(p);
    return std::any_of(rows.begin(), rows.end(), [&](const CHolderRow& row) {
        return row.ms_name == name && row.mi_value == value && (!checkSecond || row.mi_second == second);
    });
}

// The holders of the individual records against the players' careers in
// the book's format, both ways: a current holder was at least 17 in the
// record's season and his career holds the record (a best at least as good,
// the hundred he made fast), and a current player whose best is good enough
// for the book is in it.
void CheckRecordHolders(CReport& r, const std::vector<std::string>& lines, const CRecordFileForm& form)
{
    // One index serves all sections of the book, and the three lists gather over all of them, so a
    // book gives at most three lines.
    const CHolderCheck check(lines, RecordBookFile(form.mi_kind), form.mi_block);
    COffenders young, beyond, missing;
    // The last two arguments are the fields of the name and the season, counted from 0. They
    // differ between sections and must follow the section layout.
    const std::vector<CHolderRow> scores = check.Rows(SCORES_FIRST_LINE, SCORE_ROWS, 2, 5);
    check.CheckRows(scores, [](const CPlayerStats& s, const CHolderRow& row) { return s.mi_highScore >= row.mi_value; },
                    young, beyond);
    // A partnership row names two players, in fields 2 and 3, so the section is gone through
    // twice. Career blocks don't hold partnerships, so having batted at all is the most that can
    // be asked.
    for (int column : {2, 3})
        check.CheckRows(check.Rows(PARTNERSHIPS_FIRST_LINE, 10, column, 6),
                        [](const CPlayerStats& s, const CHolderRow&) { return s.mi_innings > 0; }, young, beyond);
    // The block has no number of balls for its fifties, so a best of 50 or more is what shows that
    // the holder made one. The hundreds below work in the same way.
    check.CheckRows(check.Rows(FASTEST_FIFTIES_FIRST_LINE, 10, 1, 4),
                    [](const CPlayerStats& s, const CHolderRow&) { return s.mi_highScore >= 50; }, young, beyond);
    check.CheckRows(check.Rows(FASTEST_HUNDREDS_FIRST_LINE, 10, 1, 4),
                    [](const CPlayerStats& s, const CHolderRow&) { return s.mi_highScore >= 100; }, young, beyond);
    const std::vector<CHolderRow> innings = check.Rows(BEST_INNINGS_FIRST_LINE, BOWLING_ROWS, 2, 5);
    const std::vector<CHolderRow> match = check.Rows(BEST_MATCH_FIRST_LINE, BOWLING_ROWS, 2, 5);
    // The record may equal the career's best or be worse, since a player can stand in the table
    // more than once. Just a row better than his own best is wrong.
    check.CheckRows(innings,
                    [](const CPlayerStats& s, const CHolderRow& row) {
                        return !BetterFigures(row.mi_value, row.mi_second, s.mi_bestInningsWickets,
                                              s.mi_bestInningsRuns);
                    },
                    young, beyond);
    check.CheckRows(match,
                    [](const CPlayerStats& s, const CHolderRow& row) {
                        return !BetterFigures(row.mi_value, row.mi_second, s.mi_bestMatchWickets, s.mi_bestMatchRuns);
                    },
                    young, beyond);

    // The other way: careers whose best belongs in a full table.
    const CHolderRow& lastScore = scores.back();
    // The last row is the mark to beat, as the tables run from best to worst. A value of 0 there
    // means the table isn't full and no career can be said to be missing.
    const CHolderRow& lastInnings = innings.back();
    const CHolderRow& lastMatch = match.back();
    for (size_t i = 1; i < g_Players.size(); ++i) {
        const CPlayer& p = g_Players[i];
        const CPlayerStats& s = p.m_stats[form.mi_block];
        // Strictly above the last score. A player who merely equals it may have been left out on
        // the tie, so he isn't reported. Once he is above it, a row with his name and exactly his
        // best must be there.
        if (lastScore.mi_value > 0 && s.mi_innings > 0 && s.mi_highScore > lastScore.mi_value &&
            !HoldsRow(scores, p, s.mi_highScore, 0, false))
            missing.Add(PlayerName(i) + " scored " + Num(s.mi_highScore));
        // The same with figures: if the table ends at 7/30, a best of 7/29 or 8/90 must be in it
        // and 7/30 need not be.
        if (lastInnings.mi_value > 0 && s.mi_bestInningsWickets > 0 &&
            BetterFigures(s.mi_bestInningsWickets, s.mi_bestInningsRuns, lastInnings.mi_value, lastInnings.mi_second) &&
            !HoldsRow(innings, p, s.mi_bestInningsWickets, s.mi_bestInningsRuns, true))
            missing.Add(PlayerName(i) + " took " + Figures(s.mi_bestInningsWickets, s.mi_bestInningsRuns));
        // For one-day books this is passed over, since there the best match is the best innings
        // again.
        if (form.mb_matchBowling && lastMatch.mi_value > 0 && s.mi_bestMatchWickets > 0 &&
            BetterFigures(s.mi_bestMatchWickets, s.mi_bestMatchRuns, lastMatch.mi_value, lastMatch.mi_second) &&
            !HoldsRow(match, p, s.mi_bestMatchWickets, s.mi_bestMatchRuns, true))
            missing.Add(PlayerName(i) + " took " + Figures(s.mi_bestMatchWickets, s.mi_bestMatchRuns) +
                        " in a match");
    }
    const std::string book = RecordBookName(form.mi_kind);
    young.Report(r, "rows whose holder, a current player, was not yet 17 in the record's season");
    beyond.Report(r, ("rows that the holder's own " + book +
                      " career does not hold (a best below the record, no fifty or hundred for a fastest one)")
                         .c_str());
    missing.Report(r, ("current players whose " + book + " best belongs in the record book but is not in it").c_str());
}

// The totals of a book: an innings above the last of the highest totals
// must not also be below the last of the lowest, so both tables are full
// and the lowest ends below the highest.
void CheckRecordTotals(CReport& r, const std::vector<std::string>& lines, const char* file)
{
    const int highest = LeadingNumber(lines[static_cast<size_t>(HIGHEST_TOTALS_FIRST_LINE + 9)]);
    const int lowest = LeadingNumber(lines[static_cast<size_t>(LOWEST_TOTALS_FIRST_LINE + 9)]);
    // A last highest total of 300 and a last lowest of 320 would let an innings of 310 enter both
    // tables. Equal ends are accepted, as no innings is above and below the same number.
    if (highest <= 0 || lowest <= 0 || lowest > highest)
        r.Fail("%s: the highest totals end at %d and the lowest at %d, so one innings could enter both", file,
               highest, lowest);
}

} // namespace

// Runs the content rules on the tables as they stand in memory, without reading a file. The result
// is empty when every rule holds.
std::vector<std::string> CheckWorldTables()
{
    std::vector<std::string> out;
    for (const CContentRule& rule : CONTENT_RULES) {
        // A new report for each rule carries that rule's area; the lines still gather in the one
        // vector.
        CReport report(out, rule.ms_area);
        rule.m_check(report);
    }
    return out;
}

// Checks the files that lie beside the tables in the given folder. The countries and players must
// already be loaded, since the names of the files and the holders of the records come from them.
std::vector<std::string> CheckWorldFiles(const std::string& setFolder)
{
    std::vector<std::string> out;
    CReport names(out, "name files");
    CheckNameFiles(names, setFolder);
    CReport records(out, "record file");
    for (const CRecordFileForm& form : RECORD_FILE_FORMS) {
        std::vector<std::string> recordLines;
        const char* file = RecordBookFile(form.mi_kind);
        // The two checks behind this read lines and fields by fixed numbers, so they run just when
        // the layout has passed.
        if (CheckRecordFile(records, setFolder, file, recordLines)) {
            CheckRecordHolders(records, recordLines, form);
            CheckRecordTotals(records, recordLines, file);
        }
    }
    CReport ballText(out, "ball text files");
    for (const char* file : {"bbbc_ball.csv", "bbbc_shot.csv"}) {
        // Opened to learn that it is there and is a regular file. Its content isn't read, and the
        // descriptor is closed again at once.
        const int fd = fileio::OpenRegularFile(setFolder + "/" + file);
        if (fd < 0)
            ballText.Fail("%s is missing", file);
        else
            close(fd);
    }
    return out;
}

// The whole check in one call. The database's own problems come first, because a table that didn't
// load properly is likely to break rules further down the list as well.
std::vector<std::string> CheckWorldContent()
{
    std::vector<std::string> out;
    for (const std::string& problem : DatabaseProblems())
        out.push_back("database: " + problem);
    std::vector<std::string> tables = CheckWorldTables();
    out.insert(out.end(), tables.begin(), tables.end());
    // The set's folder is where its record file lies.
    std::string setFolder = DatabaseFilePath("larecs.csv");
    // Cuts the file name off to leave the folder: "data/larecs.csv" gives "data". A path without a
    // slash means the current folder.
    const size_t slash = setFolder.rfind('/');
    setFolder = slash == std::string::npos ? std::string(".") : setFolder.substr(0, slash);
    std::vector<std::string> files = CheckWorldFiles(setFolder);
    out.insert(out.end(), files.begin(), files.end());
    return out;
}
