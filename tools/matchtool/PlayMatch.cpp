// matchtool play: one whole match, headless, the way the day advance plays a
// match nobody watches; prints its scorecard, result and match log and, on
// request, writes its HTML report.
// With --watched the match is recorded for the 2D view as the user's own
// match is (the computer still captains both sides) and the replays' memory
// is printed: held at the end, at the peak, and what keeping every
// recording would hold.
// matchtool batch: many whole matches between sides drawn from the world,
// each checked, with the figures as JSON or as plain text.
//
// A match is played as the day advance plays it: time slices until it is
// finished; at every close of play the day's tallies are taken, the calendar
// moves to the next day, the forecast of the ground's climate moves on a day
// and play resumes; once it is finished the calendar moves on a day and the
// post-match updates run (form, the clubs' charge, the final totals).
//
// A batch draws its sides with the game's generator seeded once, so a seed
// always gives the same matches; the calendar runs on from one match to the
// next. A match's wall time is its play and its post-match updates (the
// set-up is left out); --no-timing writes every wall time as 0, so that two
// runs can be compared byte for byte.
//
// The engine bounds every match itself: one that will not end is abandoned
// after MATCH_STEP_LIMIT steps (no result, a line in its log), so the loop
// below always ends. A match that plays past MAX_DAYS days, or finishes with
// figures that cannot be, fails the command (exit 1) with the seed and the
// match's number.
#include "MatchTool.h"
#include "ToolWorld.h"

#include "career/NationalSquads.h"
#include "engine/ReplayAgreement.h"
#include "engine/ReplayStore.h"
#include "engine/ScreenHooks.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int MAX_DAYS = 10;
constexpr int RESULT_KINDS = 6;

// ------------------------------------------------------------ playing

// The day advance's end of a day for the match: the calendar's next day and
// the forecast of the ground's climate one day on.
void EndOfDay(const CMatch& match)
{
    g_pCalendar->m_date.NextDay();
    const CGround* ground = FindGround(match.mi_groundId);
    if (CClimate* climate = ground ? FindClimate(ground->mi_climateId) : nullptr)
        climate->UpdateWeatherForecast();
}

// Plays the match (g_LiveMatches entry 0, set up and started) to its end
// and books it as the day advance does. False, with the reason, when it
// plays past MAX_DAYS days.
bool PlayToTheEnd(CMatch& match, std::string& failure, const std::function<void()>& afterSlice = {})
{
    g_simulatedMatch = 0;
    match.mb_synchronised = 0; // it keeps its own pace, not the watched match's
    int days = 1;
    while (match.mi_status != MATCHSTATUS_FINISHED) {
        match.UpdateTimeSlice();
        if (afterSlice)
            afterSlice();
        if (match.mi_status != MATCHSTATUS_CLOSE_OF_PLAY)
            continue;
        match.UpdateDayTallies();
        EndOfDay(match);
        if (++days > MAX_DAYS) {
            failure = "still playing on day " + std::to_string(days);
            return false;
        }
        match.mi_status = MATCHSTATUS_PLAY;
        match.mi_decision = DECISION_NONE;
    }
    EndOfDay(match);
    match.UpdatePlayerForm();
    match.ApplyDayStartAdjustment();
    match.ComputeFinalTotals();
    return true;
}

int LineRuns(const CInnings& innings)
{
    int runs = 0;
    for (const CBattingLine& line : innings.m_batting)
        runs += line.GetRuns();
    return runs;
}

int ExtrasTotal(const CInnings& innings)
{
    return innings.mi_extras[EXTRAS_LEG_BYES] + innings.mi_extras[EXTRAS_NO_BALLS] +
           innings.mi_extras[EXTRAS_WIDES] + innings.mi_extras[EXTRAS_BYES];
}

// What cannot be true of a finished match; "" when all is well.
std::string CheckFinishedMatch(const CMatch& match)
{
    if (match.mi_status != MATCHSTATUS_FINISHED)
        return "status " + std::to_string(match.mi_status) + " at the end";
    if (match.mi_resultKind < RESULT_WON_WICKETS || match.mi_resultKind > RESULT_NO_RESULT)
        return "result kind " + std::to_string(match.mi_resultKind);
    const bool decided = match.mi_resultKind == RESULT_WON_WICKETS || match.mi_resultKind == RESULT_WON_RUNS ||
                         match.mi_resultKind == RESULT_WON_INNINGS;
    const bool sidesRight = (match.mi_winnerId == match.mi_homeId && match.mi_loserId == match.mi_awayId) ||
                            (match.mi_winnerId == match.mi_awayId && match.mi_loserId == match.mi_homeId);
    if (decided != sidesRight)
        return "result kind " + std::to_string(match.mi_resultKind) + " with winner " +
               std::to_string(match.mi_winnerId) + " and loser " + std::to_string(match.mi_loserId);
    const int days = match.mi_dayIndex + 1;
    if (days < 1 || days > (match.IsMultiDay() ? match.mi_length : 1))
        return "played on " + std::to_string(days) + " days";
    if (!match.m_innings[0].mb_started)
        return "the first innings never started";
    for (int slot : match.PlayedInningsSlots()) {
        const CInnings& innings = match.m_innings[slot];
        const std::string where = "innings slot " + std::to_string(slot) + ": ";
        const int wickets = innings.CountWickets();
        if (wickets < 0 || wickets > 10)
            return where + std::to_string(wickets) + " wickets";
        for (int e : innings.mi_extras)
            if (e < 0)
                return where + "negative extras";
        if (innings.GetTotal() != LineRuns(innings) + ExtrasTotal(innings))
            return where + "the total is not the batsmen's runs and the extras";
        if (innings.mi_balls < 0 || (match.IsLimitedOvers() && innings.mi_balls > match.mi_length * 6))
            return where + std::to_string(innings.mi_balls) + " balls";
        // A catch or a run out names a player of the fielding side.
        const CMatchSide& fielding = match.SideById(innings.mi_fieldingSide);
        for (const CBattingLine& line : innings.m_batting) {
            if (line.mi_howOut != DISMISSAL_CAUGHT && line.mi_howOut != DISMISSAL_RUN_OUT)
                continue;
            if (!SideHasPlayer(fielding, line.mi_fielder))
                return where + PlayerName(line.mi_player) + " is " + GetDismissalName(line.mi_howOut) + " by " +
                       std::to_string(line.mi_fielder) + ", who is not of the fielding side";
        }
        int bowled = 0;
        for (const CBowlingLine& line : innings.m_bowling)
            bowled += line.mi_balls;
        if (bowled != innings.mi_balls)
            return where + "the bowlers bowled " + std::to_string(bowled) + " balls of " +
                   std::to_string(innings.mi_balls);
    }
    return "";
}

// ------------------------------------------------------------ the scorecard

std::string Overs(int balls)
{
    return std::to_string(balls / 6) + (balls % 6 ? "." + std::to_string(balls % 6) : "");
}

int FieldingPlayer(const CMatch& match, const CInnings& innings, int slot)
{
    return match.SideById(innings.mi_fieldingSide).m_players[ClampIndex(slot, SIDE_PLAYERS)].mi_player;
}

std::string HowOut(const CMatch& match, const CInnings& innings, const CBattingLine& line)
{
    const std::string bowler = PlayerSurname(FieldingPlayer(match, innings, line.mi_bowlerSlot));
    const std::string fielder = PlayerSurname(line.mi_fielder);
    switch (line.mi_howOut) {
    case DISMISSAL_NOT_OUT:
        return "not out";
    case DISMISSAL_BOWLED:
        return "b " + bowler;
    case DISMISSAL_CAUGHT:
        if (line.mi_fielder == FieldingPlayer(match, innings, line.mi_bowlerSlot))
            return "c & b " + bowler;
        return "c " + fielder + " b " + bowler;
    case DISMISSAL_LBW:
        return "lbw b " + bowler;
    case DISMISSAL_STUMPED:
        return "st " + fielder + " b " + bowler;
    case DISMISSAL_RUN_OUT:
        return "run out (" + fielder + ")";
    case DISMISSAL_HIT_WICKET:
        return "hit wicket b " + bowler;
    default:
        return GetDismissalName(line.mi_howOut);
    }
}

void PrintInnings(CMatch& match, int slot, int number)
{
    const CInnings& innings = match.m_innings[slot];
    std::printf("\nInnings %d: %s%*s   R    B  4s  6s\n", number, match.GetSideName(innings.mi_battingSide),
                std::max(0, 48 - static_cast<int>(std::strlen(match.GetSideName(innings.mi_battingSide)))), "");
    std::string didNotBat;
    for (int position = 0; position < SIDE_PLAYERS; ++position) {
        const CBattingLine& line = innings.LineAtPosition(position);
        if (line.mi_howOut == DISMISSAL_DID_NOT_BAT) {
            didNotBat += (didNotBat.empty() ? "" : ", ") + PlayerName(line.mi_player);
            continue;
        }
        std::printf("  %-26s %-34s %4d %4d %3d %3d\n", PlayerName(line.mi_player).c_str(),
                    HowOut(match, innings, line).c_str(), line.GetRuns(), line.GetBalls(), line.mi_fours,
                    line.mi_sixes);
    }
    std::printf("  %-61s %4d\n",
                ("Extras (b " + std::to_string(innings.mi_extras[EXTRAS_BYES]) + ", lb " +
                 std::to_string(innings.mi_extras[EXTRAS_LEG_BYES]) + ", w " +
                 std::to_string(innings.mi_extras[EXTRAS_WIDES]) + ", nb " +
                 std::to_string(innings.mi_extras[EXTRAS_NO_BALLS]) + ")")
                    .c_str(),
                ExtrasTotal(innings));
    const int wickets = innings.CountWickets();
    const std::string state = innings.mi_state == INNINGS_DECLARED ? " declared" : "";
    std::printf("  %-61s %4d\n",
                ("Total (" +
                 (wickets >= 10 ? std::string("all out")
                                : std::to_string(wickets) + (wickets == 1 ? " wkt" : " wkts") + state) +
                 ", " + Overs(innings.mi_balls) + " overs)")
                    .c_str(),
                innings.GetTotal());
    if (!didNotBat.empty())
        std::printf("  Did not bat: %s\n", didNotBat.c_str());

    std::string falls;
    for (const CPartnership& p : innings.m_partnerships) {
        if (p.mi_state != PARTNERSHIP_ENDED)
            continue;
        falls += (falls.empty() ? "" : ", ") + std::to_string(p.mi_wicketNumber) + "-" +
                 std::to_string(p.mi_totalAtFall) + " (" + PlayerSurname(p.mi_dismissed) + ", " +
                 Overs(p.mi_oversAtFall * 6 + p.mi_ballsAtFall) + ")";
    }
    std::printf("  Fall of wickets: %s\n", falls.empty() ? "none" : falls.c_str());

    std::printf("  Bowling                       O    M    R    W   wd   nb\n");
    bool listed[SIDE_PLAYERS] = {};
    auto printLine = [&](int bowlerSlot) {
        const CBowlingLine& line = innings.m_bowling[bowlerSlot];
        listed[bowlerSlot] = true;
        std::printf("  %-26s %5s %4d %4d %4d %4d %4d\n",
                    PlayerName(FieldingPlayer(match, innings, bowlerSlot)).c_str(), Overs(line.mi_balls).c_str(),
                    line.mi_maidens, line.mi_runs, line.mi_wickets, line.mi_wides, line.mi_noBalls);
    };
    for (int32_t bowlerSlot : innings.mi_bowlingOrder)
        if (bowlerSlot >= 0 && bowlerSlot < SIDE_PLAYERS && !listed[bowlerSlot])
            printLine(bowlerSlot);
    for (int bowlerSlot = 0; bowlerSlot < SIDE_PLAYERS; ++bowlerSlot) // any the order missed
        if (!listed[bowlerSlot] && innings.m_bowling[bowlerSlot].mi_balls > 0)
            printLine(bowlerSlot);
}

void PrintScorecard(CMatch& match)
{
    std::printf("%s v %s: %s\n", match.GetSideName(match.mi_homeId), match.GetSideName(match.mi_awayId),
                match.GetTitle());
    std::printf("Competition %d, match type %d, %d %s\n", match.mi_competitionId, match.mi_matchType,
                match.mi_length, match.IsMultiDay() ? "days" : "overs");
    if (match.mi_tossWinner > 0)
        std::printf("Toss: %s won and chose to %s\n", match.GetSideName(match.mi_tossWinner),
                    match.mi_tossChoice == TOSS_BAT ? "bat" : "bowl");
    int number = 0;
    for (int slot : match.PlayedInningsSlots())
        PrintInnings(match, slot, ++number);
    std::printf("\nResult: %s\n", match.GetSituationText());
    std::printf("Days: %d\n", match.mi_dayIndex + 1);
    if (match.mb_manOfMatchSet)
        std::printf("Man of the match: %s\n", PlayerName(match.mi_manOfMatch).c_str());
    std::printf("\nMatch log:\n");
    for (const CMatchEvent& event : match.mv_log)
        std::printf("  %s\n", event.GetText());
}

// ------------------------------------------------------------ the figures

enum DismissalColumn { D_BOWLED, D_CAUGHT, D_LBW, D_RUN_OUT, D_STUMPED, D_HIT_WICKET, D_OTHER, DISMISSAL_COLUMNS };
constexpr const char* DISMISSAL_KEYS[DISMISSAL_COLUMNS] = {"bowled",  "caught",     "lbw",  "run_out",
                                                           "stumped", "hit_wicket", "other"};

int DismissalColumnOf(int howOut)
{
    switch (howOut) {
    case DISMISSAL_BOWLED:
        return D_BOWLED;
    case DISMISSAL_CAUGHT:
        return D_CAUGHT;
    case DISMISSAL_LBW:
        return D_LBW;
    case DISMISSAL_RUN_OUT:
        return D_RUN_OUT;
    case DISMISSAL_STUMPED:
        return D_STUMPED;
    case DISMISSAL_HIT_WICKET:
        return D_HIT_WICKET;
    default:
        return D_OTHER;
    }
}

struct BatchTotals {
    long long runs = 0;
    long long wickets = 0;
    long long balls = 0;
    double wallMs = 0.0;
    int matches = 0;
    int resultKinds[RESULT_KINDS + 1] = {}; // by kind 1..6
    long long dismissals[DISMISSAL_COLUMNS] = {};
};

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// Wickets that came in bunches: runs of a bowler's wickets on consecutive
// legal balls of an innings (a bowler never bowls two overs running, so such
// a run lies within one over; a hat-trick across two of his overs is not
// seen here), overs of three or more wickets, and big hauls.
struct ClusterTotals {
    int innings = 0;
    int matchesWithRun = 0; // matches with a run of three or more
    int runsOfThree = 0;    // runs of three or more wickets on consecutive balls
    int runsAllBowled = 0;  // of them, every wicket bowled
    int runsOfFour = 0;     // runs of four or more
    int oversOfThree = 0;   // overs with three or more bowlers' wickets
    int hauls[SIDE_PLAYERS + 1] = {}; // bowling figures by wickets
    long long bowlersWickets = 0;
    long long bowled = 0;
    long long lateBowled = 0; // bowled in the last fifth of the overs
    long long lateWickets = 0;
};

void AddClusters(const CMatch& match, ClusterTotals& totals)
{
    bool runInMatch = false;
    for (int slot : match.PlayedInningsSlots()) {
        const CInnings& innings = match.m_innings[slot];
        ++totals.innings;
        struct Fall {
            int ball;   // legal balls of the innings at the fall
            int bowler; // fielding slot
            bool bowled;
        };
        std::vector<Fall> falls;
        for (const CPartnership& p : innings.m_partnerships) {
            if (p.mi_state != PARTNERSHIP_ENDED)
                continue;
            for (const CBattingLine& line : innings.m_batting) {
                if (line.mi_player != p.mi_dismissed || !line.IsOut())
                    continue;
                const int how = line.mi_howOut;
                if (how == DISMISSAL_BOWLED || how == DISMISSAL_CAUGHT || how == DISMISSAL_LBW ||
                    how == DISMISSAL_STUMPED || how == DISMISSAL_HIT_WICKET)
                    falls.push_back({p.mi_oversAtFall * 6 + p.mi_ballsAtFall, line.mi_bowlerSlot,
                                     how == DISMISSAL_BOWLED});
                break;
            }
        }
        std::stable_sort(falls.begin(), falls.end(), [](const Fall& a, const Fall& b) { return a.ball < b.ball; });
        const int late = match.IsLimitedOvers() ? match.mi_length * 6 * 4 / 5 : -1;
        for (const Fall& f : falls) {
            ++totals.bowlersWickets;
            totals.bowled += f.bowled ? 1 : 0;
            if (late >= 0 && f.ball >= late) {
                ++totals.lateWickets;
                totals.lateBowled += f.bowled ? 1 : 0;
            }
        }
        for (size_t i = 0; i < falls.size();) {
            size_t j = i + 1;
            bool allBowled = falls[i].bowled;
            while (j < falls.size() && falls[j].bowler == falls[i].bowler && falls[j].ball == falls[j - 1].ball + 1) {
                allBowled = allBowled && falls[j].bowled;
                ++j;
            }
            const size_t length = j - i;
            if (length >= 3) {
                ++totals.runsOfThree;
                totals.runsAllBowled += allBowled ? 1 : 0;
                totals.runsOfFour += length >= 4 ? 1 : 0;
                runInMatch = true;
            }
            i = j;
        }
        std::map<int, int> perOver;
        for (const Fall& f : falls)
            ++perOver[(f.ball > 0 ? f.ball - 1 : 0) / 6];
        for (const auto& over : perOver)
            totals.oversOfThree += over.second >= 3 ? 1 : 0;
        for (const CBowlingLine& line : innings.m_bowling)
            if (line.mi_balls > 0)
                ++totals.hauls[ClampIndex(line.mi_wickets, SIDE_PLAYERS + 1)];
    }
    totals.matchesWithRun += runInMatch ? 1 : 0;
}

void PrintClusters(const ClusterTotals& t, int matches)
{
    std::printf("clusters: %d innings of %d matches\n", t.innings, matches);
    std::printf("  runs of 3+ bowler's wickets on consecutive balls: %d (all bowled %d), of 4+: %d\n", t.runsOfThree,
                t.runsAllBowled, t.runsOfFour);
    std::printf("  matches with such a run: %d\n", t.matchesWithRun);
    std::printf("  overs with 3+ bowler's wickets: %d\n", t.oversOfThree);
    int sixOrMore = 0;
    int sevenOrMore = 0;
    for (int w = 6; w <= SIDE_PLAYERS; ++w)
        sixOrMore += t.hauls[w];
    for (int w = 7; w <= SIDE_PLAYERS; ++w)
        sevenOrMore += t.hauls[w];
    std::printf("  bowling figures of 5 wickets: %d, 6+: %d, 7+: %d\n", t.hauls[5], sixOrMore, sevenOrMore);
    std::printf("  bowled: %lld of %lld bowler's wickets (%.2f%%); in the last fifth of the overs %lld of %lld "
                "(%.2f%%)\n",
                t.bowled, t.bowlersWickets, t.bowlersWickets ? 100.0 * t.bowled / t.bowlersWickets : 0.0,
                t.lateBowled, t.lateWickets, t.lateWickets ? 100.0 * t.lateBowled / t.lateWickets : 0.0);
}

// What the scorecards are made of, as a reader of them sees it: how the
// batsmen got out is in the totals; here the boundaries, the running and
// the extras an innings, the first innings' totals and pace, the innings
// that ended all out or declared, and the chases that failed with wickets
// in hand.
struct ShapeTotals {
    long long innings = 0;
    long long fours = 0;
    long long sixes = 0;
    long long ones = 0;
    long long twos = 0;
    long long threes = 0;
    long long dots = 0;
    long long extras[4] = {}; // by ExtrasIndex
    long long wickets = 0;
    long long runs = 0;
    long long inningsWithoutSix = 0;
    long long allOut = 0;
    long long declared = 0;
    // The first innings of each match.
    long long firsts = 0;
    long long firstRuns = 0;
    double firstRunsSquared = 0.0;
    long long firstBalls = 0;
    long long firstAllOut = 0;
    long long firstDeclared = 0;
    long long firstDeclared500 = 0;
    long long first500 = 0;
    long long first300 = 0;
    long long first180 = 0;
    long long firstUnder100 = 0;
    int firstLowest = 1 << 30;
    int firstHighest = 0;
    // Limited-overs chases: lost, and lost with five or more wickets in hand.
    long long chasesLost = 0;
    long long chasesLostFiveInHand = 0;
};

void AddShape(const CMatch& match, ShapeTotals& t)
{
    for (int slot : match.PlayedInningsSlots()) {
        const CInnings& innings = match.m_innings[slot];
        ++t.innings;
        int sixes = 0;
        for (const CBattingLine& line : innings.m_batting) {
            t.fours += line.mi_fours;
            sixes += line.mi_sixes;
            t.ones += line.mi_ones;
            t.twos += line.mi_twos;
            t.threes += line.mi_threes;
            t.dots += line.mi_dots;
        }
        t.sixes += sixes;
        t.inningsWithoutSix += sixes == 0 ? 1 : 0;
        for (int k = 0; k < 4; ++k)
            t.extras[k] += innings.mi_extras[k];
        const int wickets = innings.CountWickets();
        t.wickets += wickets;
        t.runs += innings.GetTotal();
        t.allOut += wickets >= 10 ? 1 : 0;
        const bool declared = innings.mi_state == INNINGS_DECLARED;
        t.declared += declared ? 1 : 0;
        if (slot != 0)
            continue;
        const int total = innings.GetTotal();
        ++t.firsts;
        t.firstRuns += total;
        t.firstRunsSquared += static_cast<double>(total) * total;
        t.firstBalls += innings.mi_balls;
        t.firstAllOut += wickets >= 10 ? 1 : 0;
        t.firstDeclared += declared ? 1 : 0;
        t.firstDeclared500 += declared && total >= 500 ? 1 : 0;
        t.first500 += total >= 500 ? 1 : 0;
        t.first300 += total >= 300 ? 1 : 0;
        t.first180 += total >= 180 ? 1 : 0;
        t.firstUnder100 += total < 100 ? 1 : 0;
        t.firstLowest = std::min(t.firstLowest, total);
        t.firstHighest = std::max(t.firstHighest, total);
    }
    if (match.IsLimitedOvers() && match.m_innings[1].mb_started &&
        match.mi_winnerId == match.m_innings[0].mi_battingSide && match.mi_resultKind == RESULT_WON_RUNS) {
        ++t.chasesLost;
        t.chasesLostFiveInHand += match.m_innings[1].CountWickets() <= 5 ? 1 : 0;
    }
}

void PrintShape(const ShapeTotals& t)
{
    const double n = t.innings > 0 ? static_cast<double>(t.innings) : 1.0;
    const double f = t.firsts > 0 ? static_cast<double>(t.firsts) : 1.0;
    const long long extras = t.extras[0] + t.extras[1] + t.extras[2] + t.extras[3];
    const long long boundaryRuns = 4 * t.fours + 6 * t.sixes;
    const double mean = static_cast<double>(t.firstRuns) / f;
    const double variance = std::max(0.0, t.firstRunsSquared / f - mean * mean);
    std::printf("shape: %lld innings\n", t.innings);
    std::printf("  per innings: fours %.2f, sixes %.2f (none in %.1f%%), extras %.2f (wides %.2f, no balls %.2f, "
                "byes %.2f, leg byes %.2f)\n",
                t.fours / n, t.sixes / n, 100.0 * t.inningsWithoutSix / n, extras / n, t.extras[EXTRAS_WIDES] / n,
                t.extras[EXTRAS_NO_BALLS] / n, t.extras[EXTRAS_BYES] / n, t.extras[EXTRAS_LEG_BYES] / n);
    std::printf("  per innings: runs %.1f, wickets %.2f, ones %.1f, twos %.1f, threes %.1f, dots %.1f; "
                "boundaries %.1f%% of the runs\n",
                t.runs / n, t.wickets / n, t.ones / n, t.twos / n, t.threes / n, t.dots / n,
                t.runs > 0 ? 100.0 * static_cast<double>(boundaryRuns) / static_cast<double>(t.runs) : 0.0);
    std::printf("  innings all out %.1f%%, declared %lld\n", 100.0 * t.allOut / n, t.declared);
    std::printf("  first innings: mean %.1f (sd %.1f, %d to %d) at %.3f an over; all out %.1f%%; declared %lld "
                "(%lld of 500 or more); 500+ %lld, 300+ %.1f%%, 180+ %.1f%%, under 100 %.1f%%\n",
                mean, std::sqrt(variance), t.firsts > 0 ? t.firstLowest : 0, t.firstHighest,
                t.firstBalls > 0 ? 6.0 * static_cast<double>(t.firstRuns) / static_cast<double>(t.firstBalls) : 0.0,
                100.0 * t.firstAllOut / f, t.firstDeclared, t.firstDeclared500, t.first500, 100.0 * t.first300 / f,
                100.0 * t.first180 / f, 100.0 * t.firstUnder100 / f);
    std::printf("  chases lost %lld, %lld of them with five or more wickets in hand\n", t.chasesLost,
                t.chasesLostFiveInHand);
}

// How a limited-overs innings is paced: runs and wickets an over in five
// phases of its overs (the first fifth, up to three fifths, four fifths and
// nine tenths, and the last tenth: overs 1-10, 11-30, 31-40, 41-45 and
// 46-50 of fifty), first innings and chases apart, from the over tallies
// every innings keeps (the over the innings ended in counts with the balls
// it had). The phases must account for every run and wicket of the
// innings; an innings they do not is counted and fails the batch. For the
// chases lost with five or more wickets in hand: what they still needed,
// and the wickets down, when four fifths of the overs were gone.
constexpr int PHASES = 5;

struct PhaseCell {
    long long balls = 0;
    long long runs = 0;
    long long wickets = 0;
};

struct PhaseTotals {
    PhaseCell cells[2][PHASES]; // first innings, chase
    long long innings[2] = {};
    int longest = 0;            // overs of the longest innings length seen
    long long unaccounted = 0;  // innings whose phases miss a run or a wicket
    long long lostFiveInHand = 0;
    long long lostNeeded = 0;   // runs still needed at four fifths of the overs
    long long lostWicketsDown = 0;
    long long lostBallsLeft = 0;
};

// The phase of over `over` (from 0) of an innings of `length` overs.
int PhaseOf(int over, int length)
{
    // Whole-number shares: over / length against 1/5, 3/5, 4/5 and 9/10.
    const long long o = over;
    const long long l = length;
    if (10 * o < 2 * l)
        return 0;
    if (10 * o < 6 * l)
        return 1;
    if (10 * o < 8 * l)
        return 2;
    if (10 * o < 9 * l)
        return 3;
    return 4;
}

void AddPhases(const CMatch& match, PhaseTotals& t)
{
    const int length = match.mi_length;
    if (!match.IsLimitedOvers() || length <= 0)
        return;
    t.longest = std::max(t.longest, length);
    // Runs and wickets of the chase when four fifths of the overs were gone.
    const int checkOver = (4 * length) / 5;
    int chaseRunsAtCheck = 0;
    int chaseWicketsAtCheck = 0;
    bool chaseReachedCheck = false;
    for (int role = 0; role < 2; ++role) {
        const CInnings& innings = match.m_innings[role];
        if (!innings.mb_started)
            continue;
        ++t.innings[role];
        long long runs = 0;
        long long wickets = 0;
        const int completed = static_cast<int>(innings.mv_overTallies.size());
        for (int over = 0; over <= completed; ++over) {
            const COverTally& tally = over < completed ? innings.mv_overTallies[static_cast<size_t>(over)]
                                                       : innings.m_currentOver;
            const int balls = over < completed ? 6 : std::max(0, innings.mi_balls - 6 * completed);
            if (role == 1 && over == checkOver) {
                chaseRunsAtCheck = static_cast<int>(runs);
                chaseWicketsAtCheck = static_cast<int>(wickets);
                chaseReachedCheck = true;
            }
            PhaseCell& cell = t.cells[role][PhaseOf(over, length)];
            cell.balls += balls;
            cell.runs += tally.mi_runs;
            cell.wickets += tally.mi_wickets;
            runs += tally.mi_runs;
            wickets += tally.mi_wickets;
        }
        if (runs != innings.GetTotal() || wickets != innings.CountWickets())
            ++t.unaccounted;
    }
    const bool lostFiveInHand = match.m_innings[1].mb_started &&
                                match.mi_winnerId == match.m_innings[0].mi_battingSide &&
                                match.mi_resultKind == RESULT_WON_RUNS && match.m_innings[1].CountWickets() <= 5;
    if (lostFiveInHand && chaseReachedCheck) {
        ++t.lostFiveInHand;
        t.lostNeeded += match.m_innings[0].GetTotal() + 1 - chaseRunsAtCheck;
        t.lostWicketsDown += chaseWicketsAtCheck;
        t.lostBallsLeft += 6 * (length - checkOver);
    }
}

// False when an innings' phases missed a run or a wicket.
bool PrintPhases(const PhaseTotals& t)
{
    const int l = t.longest;
    if (l == 0) {
        std::printf("phases: no limited-overs innings\n");
        return true;
    }
    std::printf("phases: %lld first innings, %lld chases (overs of a %d-over innings: 1-%d, %d-%d, %d-%d, %d-%d, "
                "%d-%d)\n",
                t.innings[0], t.innings[1], l, (2 * l + 9) / 10, (2 * l + 9) / 10 + 1, (6 * l + 9) / 10,
                (6 * l + 9) / 10 + 1, (8 * l + 9) / 10, (8 * l + 9) / 10 + 1, (9 * l + 9) / 10, (9 * l + 9) / 10 + 1, l);
    static const char* const ROLES[2] = {"first innings", "chases"};
    for (int role = 0; role < 2; ++role) {
        std::printf("  %-13s runs an over", ROLES[role]);
        for (const PhaseCell& cell : t.cells[role])
            std::printf(" %.2f", cell.balls > 0 ? 6.0 * static_cast<double>(cell.runs) / static_cast<double>(cell.balls) : 0.0);
        std::printf("; wickets an over");
        for (const PhaseCell& cell : t.cells[role])
            std::printf(" %.3f",
                        cell.balls > 0 ? 6.0 * static_cast<double>(cell.wickets) / static_cast<double>(cell.balls) : 0.0);
        std::printf("\n");
    }
    const double lost = t.lostFiveInHand > 0 ? static_cast<double>(t.lostFiveInHand) : 1.0;
    std::printf("  chases lost with five or more wickets in hand that reached four fifths of their overs: %lld; "
                "they then needed %.1f runs (%.2f an over) with %.2f wickets down\n",
                t.lostFiveInHand, static_cast<double>(t.lostNeeded) / lost,
                t.lostBallsLeft > 0 ? 6.0 * static_cast<double>(t.lostNeeded) / static_cast<double>(t.lostBallsLeft) : 0.0,
                static_cast<double>(t.lostWicketsDown) / lost);
    if (t.unaccounted > 0) {
        std::fprintf(stderr, "matchtool: the overs of %lld innings do not add up to their runs and wickets\n",
                     t.unaccounted);
        return false;
    }
    return true;
}

// One match's object of the "matches" list; adds its figures to the totals.
std::string MatchJson(const CMatch& match, double wallMs, BatchTotals& totals)
{
    std::string json = "{\"competition\": " + std::to_string(match.mi_competitionId) +
                       ", \"match_type\": " + std::to_string(match.mi_matchType) +
                       ", \"result_kind\": " + std::to_string(match.mi_resultKind) +
                       ", \"days\": " + std::to_string(match.mi_dayIndex + 1) + ", \"wall_ms\": " + Number(wallMs) +
                       ", \"innings\": [";
    bool first = true;
    for (int slot : match.PlayedInningsSlots()) {
        const CInnings& innings = match.m_innings[slot];
        int dismissals[DISMISSAL_COLUMNS] = {};
        for (const CBattingLine& line : innings.m_batting)
            if (line.IsOut()) {
                ++dismissals[DismissalColumnOf(line.mi_howOut)];
                ++totals.dismissals[DismissalColumnOf(line.mi_howOut)];
            }
        json += std::string(first ? "" : ", ") + "{\"runs\": " + std::to_string(innings.GetTotal()) +
                ", \"wickets\": " + std::to_string(innings.CountWickets()) +
                ", \"balls\": " + std::to_string(innings.mi_balls) +
                ", \"extras\": {\"wides\": " + std::to_string(innings.mi_extras[EXTRAS_WIDES]) +
                ", \"no_balls\": " + std::to_string(innings.mi_extras[EXTRAS_NO_BALLS]) +
                ", \"byes\": " + std::to_string(innings.mi_extras[EXTRAS_BYES]) +
                ", \"leg_byes\": " + std::to_string(innings.mi_extras[EXTRAS_LEG_BYES]) + "}, \"dismissals\": {";
        for (int k = 0; k < DISMISSAL_COLUMNS; ++k)
            json += std::string(k ? ", " : "") + "\"" + DISMISSAL_KEYS[k] + "\": " + std::to_string(dismissals[k]);
        json += "}}";
        first = false;
        totals.runs += innings.GetTotal();
        totals.wickets += innings.CountWickets();
        totals.balls += innings.mi_balls;
    }
    json += "]}";
    totals.wallMs += wallMs;
    totals.matches += 1;
    totals.resultKinds[ClampIndex(match.mi_resultKind, RESULT_KINDS + 1)] += 1;
    return json;
}

double RunsPerWicket(const BatchTotals& t)
{
    return t.wickets > 0 ? static_cast<double>(t.runs) / static_cast<double>(t.wickets) : 0.0;
}

double RunsPerOver(const BatchTotals& t)
{
    return t.balls > 0 ? static_cast<double>(t.runs) * 6.0 / static_cast<double>(t.balls) : 0.0;
}

double MeanWallMs(const BatchTotals& t)
{
    return t.matches > 0 ? t.wallMs / t.matches : 0.0;
}

long long DismissalsTotal(const BatchTotals& t)
{
    long long n = 0;
    for (long long d : t.dismissals)
        n += d;
    return n;
}

// The share of one kind of dismissal among all, in per cent.
double DismissalShare(const BatchTotals& t, int column)
{
    const long long all = DismissalsTotal(t);
    return all > 0 ? 100.0 * static_cast<double>(t.dismissals[column]) / static_cast<double>(all) : 0.0;
}

std::string SummaryJson(const BatchTotals& t)
{
    std::string json = "{\"matches\": " + std::to_string(t.matches) +
                       ", \"mean_runs_per_wicket\": " + Number(RunsPerWicket(t)) +
                       ", \"runs_per_over\": " + Number(RunsPerOver(t)) + ", \"result_kinds\": {";
    for (int kind = 1; kind <= RESULT_KINDS; ++kind)
        json += std::string(kind > 1 ? ", " : "") + "\"" + std::to_string(kind) + "\": " +
                std::to_string(t.resultKinds[kind]);
    json += "}, \"draws\": " + std::to_string(t.resultKinds[RESULT_DRAWN]) +
            ", \"ties\": " + std::to_string(t.resultKinds[RESULT_TIED]) + ", \"dismissals\": {";
    for (int k = 0; k < DISMISSAL_COLUMNS; ++k)
        json += std::string(k ? ", " : "") + "\"" + DISMISSAL_KEYS[k] + "\": " + std::to_string(t.dismissals[k]);
    json += "}, \"dismissal_shares\": {";
    for (int k = 0; k < DISMISSAL_COLUMNS; ++k)
        json += std::string(k ? ", " : "") + "\"" + DISMISSAL_KEYS[k] + "\": " + Number(DismissalShare(t, k));
    return json + "}, \"mean_wall_ms\": " + Number(MeanWallMs(t)) + "}";
}

// ------------------------------------------------------------ replay memory

// What the watched match's replays hold: at the end, at the peak (after any
// time slice), and what they would hold had every recording been kept.
void PrintReplayMemory(const CMatch& match, size_t peak)
{
    int recorded = 0;
    for (const CBallReplay& replay : match.mv_replays)
        recorded += replay.IsRecorded() ? 1 : 0;
    const double mib = 1024.0 * 1024.0;
    const size_t held = ReplayBytesHeld(match);
    const size_t unbounded = ReplayBytesUnbounded(match);
    std::printf("\nReplay memory: %zu deliveries recorded, %d keep their samples and events (at most %d)\n",
                match.mv_replays.size(), recorded, REPLAYS_KEPT_RECORDED);
    std::printf("  held at the end  %10zu bytes (%.2f MiB)\n", held, held / mib);
    std::printf("  held at the peak %10zu bytes (%.2f MiB)\n", peak, peak / mib);
    std::printf("  unbounded        %10zu bytes (%.2f MiB)\n", unbounded, unbounded / mib);
}

// ------------------------------------------------------------ replays

// The watched batch's replays against the scorecards, ball for ball: each
// replay is looked at as it is stored, while it still holds its lines.
class ReplayCheck {
public:
    explicit ReplayCheck(const int& number) : m_number(number)
    {
        ScreenHooks().ballReplayStored = [this](const CMatch& match, int index) { Look(match, index); };
    }
    ~ReplayCheck() { ScreenHooks().ballReplayStored = nullptr; }
    ReplayCheck(const ReplayCheck&) = delete;
    ReplayCheck& operator=(const ReplayCheck&) = delete;

    // On stderr, so that the batch's own figures stay those of the same
    // matches unwatched, byte for byte. False when a replay disagreed.
    bool Print() const
    {
        std::fprintf(stderr, "replays against the scorecards: %lld balls, %lld with a wicket, %lld disagree\n",
                     m_balls, m_wickets, m_disagree);
        for (const auto& [what, count] : m_reasons)
            std::fprintf(stderr, "  %6lld  %s\n", count, what.c_str());
        for (const std::string& example : m_examples)
            std::fprintf(stderr, "  e.g. %s\n", example.c_str());
        return m_disagree == 0;
    }

private:
    void Look(const CMatch& match, int index)
    {
        const CBallReplay& replay = match.mv_replays[static_cast<size_t>(index)];
        ++m_balls;
        m_wickets += replay.mb_wicket ? 1 : 0;
        const std::string what = ReplayDisagreement(match, index);
        if (what.empty())
            return;
        ++m_disagree;
        ++m_reasons[what];
        if (m_examples.size() < 5)
            m_examples.push_back("match " + std::to_string(m_number) + ", innings " +
                                 std::to_string(replay.mi_innings + 1) + ", over " + std::to_string(replay.mi_over) +
                                 "." + std::to_string(replay.mi_ballOfOver) + ": " + what);
    }

    const int& m_number;
    long long m_balls = 0;
    long long m_wickets = 0;
    long long m_disagree = 0;
    std::map<std::string, long long> m_reasons;
    std::vector<std::string> m_examples;
};

// ------------------------------------------------------------ the commands

int PlayUsage()
{
    std::fprintf(stderr, "usage: matchtool [--game DIR] play --home H --away A --competition C --seed S "
                         "[--html FILE] [--watched]\n"
                         "       matchtool [--game DIR] batch --competition C --matches N --seed S [--json] "
                         "[--no-timing] [--every-ball] [--clusters] [--shape] [--phases] [--watched] [--home H --away A]\n");
    return 2;
}

// Options "--name value" into values (ints) and texts; flags stand alone.
bool ParseOptions(const std::vector<std::string>& args, std::map<std::string, int>& values,
                  std::map<std::string, std::string>& texts, std::map<std::string, bool>& flags)
{
    for (size_t i = 0; i < args.size(); ++i) {
        if (auto flag = flags.find(args[i]); flag != flags.end()) {
            flag->second = true;
            continue;
        }
        if (i + 1 >= args.size())
            return false;
        if (auto text = texts.find(args[i]); text != texts.end()) {
            text->second = args[++i];
            continue;
        }
        auto value = values.find(args[i]);
        if (value == values.end() || !ParseInt(args[i + 1], value->second))
            return false;
        ++i;
    }
    return true;
}

// A competition of the world, or a touring match or a twenty-over
// international (they play by the Test and ODI competitions' conditions).
bool CompetitionPlayable(int competition)
{
    return FindCompetition(competition) || SideKindsFor(competition) == SIDEKINDS_TOUR ||
           competition == COMPID_INT_T20;
}

// A fresh calendar in the career mode with every climate's forecast made,
// and the national squads named when nations play.
void PrepareWorld(CCalendar& calendar, int competition)
{
    calendar.mi_mode = GAMEMODE_CAREER;
    g_pCalendar = &calendar;
    for (CClimate& climate : g_Climates)
        climate.UpdateWeatherForecast();
    if (SideKindsFor(competition) != SIDEKINDS_CLUBS)
        AutoSelectAllCountrySquads(); // as a new career names the national squads
}

// Sets the match up as g_LiveMatches entry 0 (the only live match).
CMatch& NewLiveMatch(int competition, int home, int away)
{
    g_LiveMatches.clear();
    g_LiveMatches.push_back(std::make_unique<CMatch>());
    CMatch& match = *g_LiveMatches.front();
    int ground = HomeGroundOf(home);
    if (ground == 0 && !g_Grounds.empty())
        ground = g_Grounds.front().mi_id;
    SetUpMatchBetween(match, competition, ground, home, away);
    return match;
}

// Plays and checks the match; false after printing why it failed.
bool PlayAndCheck(CMatch& match, int seed, int number, const std::function<void()>& afterSlice = {})
{
    std::string failure;
    if (PlayToTheEnd(match, failure, afterSlice))
        failure = CheckFinishedMatch(match);
    if (failure.empty())
        return true;
    std::fprintf(stderr, "matchtool: seed %d, match %d (%s v %s, competition %d): %s\n", seed, number,
                 match.GetSideShortName(match.mi_homeId), match.GetSideShortName(match.mi_awayId),
                 match.mi_competitionId, failure.c_str());
    return false;
}

// Each id once, in first-seen order.
std::vector<int> Distinct(const std::vector<int>& ids)
{
    std::vector<int> out;
    for (int id : ids)
        if (std::find(out.begin(), out.end(), id) == out.end())
            out.push_back(id);
    return out;
}

// The sides a batch draws from: the clubs of a domestic competition; the
// nations whose selection list for the format holds an eleven; for a touring
// match clubs of any domestic competition at home and such nations away.
struct BatchSides {
    std::vector<int> home;
    std::vector<int> away;
};

std::vector<int> NationsWithSquads(bool oneDay)
{
    std::vector<int> ids;
    for (const CCountry& country : g_Countries) {
        const std::vector<int32_t>& list = oneDay ? country.mv_oneDaySelection : country.mv_testSelection;
        if (list.size() >= SIDE_PLAYERS)
            ids.push_back(country.mi_id);
    }
    return ids;
}

BatchSides CollectBatchSides(int competition)
{
    BatchSides sides;
    const int kinds = SideKindsFor(competition);
    if (kinds == SIDEKINDS_CLUBS) {
        if (const CCompetition* c = FindCompetition(competition))
            for (int i = 0; i < std::min(c->mi_numTeams, CCompetition::MAX_TEAMS); ++i)
                if (FindTeam(c->mi_teamIds[i]))
                    sides.home.push_back(c->mi_teamIds[i]);
        sides.home = Distinct(sides.home);
        sides.away = sides.home;
        return sides;
    }
    const bool oneDay = competition == COMPID_ODI_RANKING || competition == COMPID_TOUR_ONEDAY;
    sides.away = Distinct(NationsWithSquads(oneDay));
    if (kinds == SIDEKINDS_NATIONS) {
        sides.home = sides.away;
        return sides;
    }
    for (const CTeam& team : g_Teams)
        if (DomesticCompetitionOf(team.mi_id) != 0)
            sides.home.push_back(team.mi_id);
    sides.home = Distinct(sides.home);
    return sides;
}

int Draw(const std::vector<int>& ids)
{
    return ids[static_cast<size_t>(GameRand() % static_cast<int>(ids.size()))];
}

} // namespace

int RunPlay(const std::vector<std::string>& args)
{
    std::map<std::string, int> values = {{"--home", 0}, {"--away", 0}, {"--competition", 0}, {"--seed", 1}};
    std::map<std::string, std::string> texts = {{"--html", ""}};
    std::map<std::string, bool> flags = {{"--watched", false}};
    if (!ParseOptions(args, values, texts, flags))
        return PlayUsage();
    const int home = values["--home"];
    const int away = values["--away"];
    const int competition = values["--competition"];
    if (!SideExists(home) || !SideExists(away) || home == away) {
        std::fprintf(stderr, "matchtool: the world has no sides %d and %d to play each other\n", home, away);
        return 1;
    }
    const int kinds = SideKindsFor(competition);
    if (!CompetitionPlayable(competition) || IsClub(home) != (kinds != SIDEKINDS_NATIONS) ||
        IsClub(away) != (kinds == SIDEKINDS_CLUBS)) {
        std::fprintf(stderr, "matchtool: competition %d is not played between sides %d and %d\n", competition, home,
                     away);
        return 1;
    }

    GameSrand(static_cast<uint32_t>(values["--seed"]));
    CCalendar calendar;
    PrepareWorld(calendar, competition);
    CMatch& match = NewLiveMatch(competition, home, away);
    // --watched: the match is recorded ball by ball for the 2D view as the
    // user's own match is (its captains stay the computer's); the replays'
    // memory is measured after every time slice.
    const bool watched = flags["--watched"];
    size_t peak = 0;
    std::function<void()> measure;
    if (watched) {
        g_viewScene.InitOnce();
        match.mb_watched = 1;
        g_watchedMatch = 0;
        measure = [&] { peak = std::max(peak, ReplayBytesHeld(match)); };
    }
    const bool good = PlayAndCheck(match, values["--seed"], 1, measure);
    PrintScorecard(match);
    if (watched)
        PrintReplayMemory(match, peak);
    int status = good ? 0 : 1;
    const std::string& html = texts["--html"];
    if (good && !html.empty() && !match.WriteHtmlReport(0, html.c_str())) {
        std::fprintf(stderr, "matchtool: the match report could not be written to \"%s\"\n", html.c_str());
        status = 1;
    }
    g_LiveMatches.clear();
    g_pCalendar = nullptr;
    return status;
}

int RunBatch(const std::vector<std::string>& args)
{
    std::map<std::string, int> values = {
        {"--competition", 0}, {"--matches", 1}, {"--seed", 1}, {"--home", 0}, {"--away", 0}};
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> flags = {
        {"--json", false}, {"--no-timing", false}, {"--every-ball", false}, {"--clusters", false},
        {"--watched", false}, {"--shape", false}, {"--phases", false}};
    if (!ParseOptions(args, values, texts, flags) || values["--matches"] < 0)
        return PlayUsage();
    // --every-ball: the match is decided at every ball, as a match with a
    // user side is (and its Autoplay keeps): with no user side in it the
    // computer captains still act, and its bowlers are read, at the first
    // ball of each over, so it is the same match as without the flag.
    const bool everyBall = flags["--every-ball"];
    const bool clusters = flags["--clusters"];
    // --shape: what the scorecards are made of (boundaries, extras, the
    // first innings' totals, failed chases).
    const bool shape = flags["--shape"];
    ShapeTotals shapeTotals;
    // --phases: how limited-overs innings are paced, phase by phase.
    const bool phases = flags["--phases"];
    PhaseTotals phaseTotals;
    // --watched: every match recorded for the 2D view as the user's own is.
    const bool watched = flags["--watched"];
    if (watched)
        g_viewScene.InitOnce();
    ClusterTotals clusterTotals;
    const int competition = values["--competition"];
    const int seed = values["--seed"];
    const bool json = flags["--json"];
    const bool timing = !flags["--no-timing"];
    if (!CompetitionPlayable(competition)) {
        std::fprintf(stderr, "matchtool: the world has no competition %d\n", competition);
        return 1;
    }

    GameSrand(static_cast<uint32_t>(seed));
    CCalendar calendar; // runs on from match to match, a day after each
    PrepareWorld(calendar, competition);
    const BatchSides sides = CollectBatchSides(competition);
    const bool sameList = SideKindsFor(competition) != SIDEKINDS_TOUR;
    if (sides.home.empty() || sides.away.empty() || (sameList && sides.home.size() < 2)) {
        std::fprintf(stderr, "matchtool: competition %d has too few sides to play\n", competition);
        g_pCalendar = nullptr;
        return 1;
    }

    // --home and --away: every match between these two sides.
    const int fixedHome = values["--home"];
    const int fixedAway = values["--away"];
    const bool fixedPair = fixedHome != 0 || fixedAway != 0;
    if (fixedPair && (!SideExists(fixedHome) || !SideExists(fixedAway) || fixedHome == fixedAway)) {
        std::fprintf(stderr, "matchtool: the world has no sides %d and %d to play each other\n", fixedHome, fixedAway);
        g_pCalendar = nullptr;
        return 1;
    }
    BatchTotals totals;
    if (json)
        std::printf("{\"matches\": [");
    int status = 0;
    int number = 1;
    std::unique_ptr<ReplayCheck> replayCheck;
    if (watched)
        replayCheck = std::make_unique<ReplayCheck>(number);
    for (; number <= values["--matches"]; ++number) {
        int home = 0;
        int away = 0;
        if (fixedPair) {
            home = fixedHome;
            away = fixedAway;
        } else if (sameList) {
            DrawTwo(sides.home, home, away);
        } else {
            home = Draw(sides.home);
            away = Draw(sides.away);
        }
        CMatch& match = NewLiveMatch(competition, home, away);
        if (everyBall)
            match.mb_decisionFrequency = 0;
        if (watched) {
            match.mb_watched = 1;
            g_watchedMatch = 0;
        }
        const auto start = std::chrono::steady_clock::now();
        const bool good = PlayAndCheck(match, seed, number);
        const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
        if (!good) {
            status = 1;
            break;
        }
        const std::string line = MatchJson(match, timing ? wall.count() : 0.0, totals);
        if (clusters)
            AddClusters(match, clusterTotals);
        if (shape)
            AddShape(match, shapeTotals);
        if (phases)
            AddPhases(match, phaseTotals);
        if (json)
            std::printf("%s\n  %s", number > 1 ? "," : "", line.c_str());
        else
            std::printf("match %d: %s v %s, %s, days %d, %.3f ms\n", number, match.GetSideShortName(home),
                        match.GetSideShortName(away), match.GetSituationText(), match.mi_dayIndex + 1,
                        timing ? wall.count() : 0.0);
    }
    g_LiveMatches.clear();
    g_pCalendar = nullptr;
    // A replay that tells its ball otherwise than it was booked fails the
    // batch, after its figures.
    const int replayStatus = replayCheck && !replayCheck->Print() ? 1 : 0;
    if (status != 0)
        return status;
    if (json) {
        std::printf("\n],\n\"summary\": %s}\n", SummaryJson(totals).c_str());
        return replayStatus;
    }
    std::printf("sides: %zu home, %zu away\n", sides.home.size(), sides.away.size());
    std::printf("matches: %d\nmean runs per wicket: %s\nruns per over: %s\nresult kinds:", totals.matches,
                Number(RunsPerWicket(totals)).c_str(), Number(RunsPerOver(totals)).c_str());
    for (int kind = 1; kind <= RESULT_KINDS; ++kind)
        std::printf(" %d=%d", kind, totals.resultKinds[kind]);
    std::printf("\ndraws: %d\nties: %d\n", totals.resultKinds[RESULT_DRAWN], totals.resultKinds[RESULT_TIED]);
    std::printf("dismissals: %lld\n", DismissalsTotal(totals));
    for (int k = 0; k < DISMISSAL_COLUMNS; ++k)
        std::printf("  %-10s %7lld  %6.2f%%\n", DISMISSAL_KEYS[k], totals.dismissals[k], DismissalShare(totals, k));
    std::printf("mean wall ms: %s\n", Number(MeanWallMs(totals)).c_str());
    if (clusters)
        PrintClusters(clusterTotals, totals.matches);
    if (shape)
        PrintShape(shapeTotals);
    if (phases && !PrintPhases(phaseTotals))
        return 1;
    return replayStatus;
}
