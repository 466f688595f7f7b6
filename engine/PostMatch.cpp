// After the match: points, man of the match, statistics and form; the
// clubs' charge for overseas players; the daily tallies.
//
// The day advance books a finished match with UpdatePlayerForm and then
// ApplyDayStartAdjustment; UpdateDayTallies runs at every close of play of a
// match that goes on. Nothing here draws a random number.
#include "engine/Match.h"

#include "world/Calendar.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr int NO_BLOCK = -1;
constexpr int SEASON_BLOCK_OFFSET = STATS_SEASON_FIRST_CLASS - STATS_FIRST_CLASS;

// The money kind of the home boards' charge for ineligible players.
constexpr int MONEY_HOME_BOARD_PENALTY = 24;

// The career statistics blocks a match counts in: its own format's block
// and the one it also counts in (a Test is first-class, an ODI List A).
struct CStatsBlocks {
    int mi_format = NO_BLOCK;
    int mi_additional = NO_BLOCK;
};

CStatsBlocks BlocksForMatch(int matchType)
{
    const bool career = g_pCalendar && g_pCalendar->mi_mode == GAMEMODE_CAREER;
    switch (matchType) {
    case MATCHTYPE_MULTI_DAY: return {STATS_FIRST_CLASS, NO_BLOCK};
    case MATCHTYPE_TEST: return {STATS_TEST, STATS_FIRST_CLASS};
    case MATCHTYPE_ONE_DAY: return {STATS_LIST_A, NO_BLOCK};
    case MATCHTYPE_ODI: return {STATS_ODI, STATS_LIST_A};
    case MATCHTYPE_20_OVERS:
        if (!career)
            return {STATS_ODI, STATS_LIST_A};
        return {};
    default: return {};
    }
}

// Calls f(block) for the career and season block of the format and of the
// additional block.
template <class F>
void ForEachBlock(const CStatsBlocks& blocks, F f)
{
    for (int career : {blocks.mi_format, blocks.mi_additional}) {
        if (career == NO_BLOCK)
            continue;
        f(career);
        f(career + SEASON_BLOCK_OFFSET);
    }
}

// Five-wicket innings in first-class and Test blocks, four in one-day ones.
int HaulThreshold(int block)
{
    const int kind = block % SEASON_BLOCK_OFFSET;
    return kind == STATS_FIRST_CLASS || kind == STATS_TEST ? 5 : 4;
}

// Slots 0 and 1 always count; the second innings only in Tests and other
// first-class matches; an innings never started never counts.
bool SlotCounts(const CMatch& m, int slot)
{
    if (!m.m_innings[slot].mb_started)
        return false;
    return slot < 2 || m.mi_matchType == MATCHTYPE_TEST || m.mi_matchType == MATCHTYPE_MULTI_DAY;
}

void MoveTowardZero(float& value, float step)
{
    if (value > 0.0f)
        value = std::max(0.0f, value - step);
    else if (value < 0.0f)
        value = std::min(0.0f, value + step);
}

void LimitForm(float& form)
{
    form = std::clamp(form, -20.0f, 20.0f);
}

// ---------------------------------------------------------- match points

// A batsman's points: his runs weighted by his share of the total, more when
// not out, 75 more for a winning side.
int BattingPoints(const CBattingLine& line, int total, bool won)
{
    const int runs = line.GetRuns();
    // An innings that started and made nothing has no shares to take.
    const int64_t share = total != 0 ? int64_t{runs} * 100 / total : 0;
    double factor = 2.5;
    if (share < 5)
        factor = 0.5;
    else if (share < 9)
        factor = 0.7;
    else if (share < 12)
        factor = 0.9;
    else if (share < 20)
        factor = 1.1;
    else if (share < 30)
        factor = 1.4;
    else if (share < 45)
        factor = 1.8;
    else if (share < 55)
        factor = 2.1;
    float points = static_cast<float>(runs);
    points = static_cast<float>(points * factor);
    if (line.mi_howOut == DISMISSAL_NOT_OUT)
        points = static_cast<float>(points * 1.25);
    if (won)
        points += 75.0f;
    return TruncToInt(points);
}

// A bowler's points: 50 a wicket less his runs per wicket, never below 0;
// 75 more for a winning side.
int BowlingPoints(const CBowlingLine& line, bool won)
{
    int64_t points = 0;
    if (line.mi_wickets > 0)
        points = std::max<int64_t>(0, int64_t{line.mi_wickets} * 50 - line.mi_runs / line.mi_wickets);
    if (won)
        points += 75;
    return static_cast<int>(std::min<int64_t>(points, INT32_MAX));
}

void AwardMatchPoints(CMatch& m)
{
    for (CInnings& inn : m.m_innings) {
        if (!inn.mb_started)
            continue;
        const int total = inn.GetTotal();
        // Without a winner the winner id is 0 or -1, never a side's id.
        const bool battingWon = m.mi_winnerId > 0 && m.mi_winnerId == inn.mi_battingSide;
        const bool fieldingWon = m.mi_winnerId > 0 && m.mi_winnerId == inn.mi_fieldingSide;
        for (CBattingLine& line : inn.m_batting)
            line.mi_matchPoints = BattingPoints(line, total, battingWon);
        for (CBowlingLine& line : inn.m_bowling)
            line.mi_matchPoints = BowlingPoints(line, fieldingWon);
    }
}

// The line with the most points; on equal points the earlier one, slot by
// slot and, within a slot, batting line j before bowling line j.
void ChooseManOfTheMatch(CMatch& m)
{
    int best = -1;
    for (const CInnings& inn : m.m_innings) {
        for (int j = 0; j < SIDE_PLAYERS; ++j) {
            if (inn.m_batting[j].mi_matchPoints > best) {
                best = inn.m_batting[j].mi_matchPoints;
                m.mi_manOfMatch = inn.m_batting[j].mi_player;
            }
            if (inn.m_bowling[j].mi_matchPoints > best) {
                best = inn.m_bowling[j].mi_matchPoints;
                m.mi_manOfMatch = inn.m_bowling[j].mi_player;
            }
        }
    }
    m.mb_manOfMatchSet = 1;
}

// ------------------------------------------------------------ statistics

template <class F>
void ForEachMatchPlayer(CMatch& m, F f)
{
    for (CMatchSide* side : {&m.m_home, &m.m_away}) {
        for (CMatchPlayer& mp : side->m_players) {
            if (CPlayer* player = PlayerByIndex(mp.mi_player))
                f(mp, *player);
        }
    }
}

void AddBatting(CPlayerStats& stats, const CBattingLine& line)
{
    const int runs = line.GetRuns();
    if (line.mi_howOut != DISMISSAL_DID_NOT_BAT)
        AddToTally(stats.mi_innings, 1);
    if (line.mi_howOut == DISMISSAL_NOT_OUT)
        AddToTally(stats.mi_notOuts, 1);
    AddToTally(stats.mi_runs, runs);
    AddToTally(stats.mi_ballsFaced, line.GetBalls());
    if (runs >= 100)
        AddToTally(stats.mi_hundreds, 1);
    else if (runs >= 50)
        AddToTally(stats.mi_fifties, 1);
    if (runs > stats.mi_highScore) {
        stats.mi_highScore = runs;
        stats.mb_highScoreNotOut = line.mi_howOut == DISMISSAL_NOT_OUT ? 1 : 0;
    }
}

// Batting, fielding and bowling of one counting innings into every block
// the match counts in.
void BookInningsStatistics(CMatch& m, int slot, const CStatsBlocks& blocks)
{
    const CInnings& inn = m.m_innings[slot];
    const bool secondInnings = slot >= 2;
    const CInnings& firstBowling = m.m_innings[slot - 2 >= 0 ? slot - 2 : slot];
    for (int j = 0; j < SIDE_PLAYERS; ++j) {
        const CBattingLine& batting = inn.m_batting[j];
        if (CPlayer* batsman = PlayerByIndex(batting.mi_player))
            ForEachBlock(blocks, [&](int b) { AddBatting(batsman->m_stats[b], batting); });

        const CBowlingLine& bowling = inn.m_bowling[j];
        CPlayer* bowler = PlayerByIndex(bowling.mi_player);
        if (!bowler)
            continue;
        int catches = 0;
        int stumpings = 0;
        for (const CBattingLine& out : inn.m_batting) {
            if (out.mi_fielder != bowling.mi_player)
                continue;
            catches += out.mi_howOut == DISMISSAL_CAUGHT;
            stumpings += out.mi_howOut == DISMISSAL_STUMPED;
        }
        const CBowlingLine& first = firstBowling.m_bowling[j];
        ForEachBlock(blocks, [&](int b) {
            CPlayerStats& stats = bowler->m_stats[b];
            if (bowling.mi_balls > 0) {
                stats.AddBowling(bowling.mi_balls, bowling.mi_maidens, bowling.mi_runs, bowling.mi_wickets, catches,
                                 stumpings, HaulThreshold(b), secondInnings ? first.mi_wickets : 0,
                                 secondInnings ? first.mi_runs : 0, secondInnings);
                return;
            }
            AddToTally(stats.mi_catches, catches);
            AddToTally(stats.mi_stumpings, stumpings);
            // Best figures of "0 for some runs" (or nonsense) never stand.
            if ((stats.mi_bestInningsWickets == 0 && stats.mi_bestInningsRuns != 0) ||
                stats.mi_bestInningsWickets < 0) {
                stats.mi_bestInningsWickets = 0;
                stats.mi_bestInningsRuns = 0;
            }
        });
    }
}

// ------------------------------------------------------------------ form

// The change of batting form for r runs off at least one ball, by the
// batsman's back-foot skill for the low scores; scores of 16 to 30 first
// move the form 1 towards 0.
void UpdateBattingForm(CPlayer& player, int runs)
{
    float change = 0.0f;
    if (runs > 99) {
        change = std::clamp(static_cast<float>(runs - 100) * 0.1f + 10.0f, -15.0f, 15.0f);
    } else if (runs >= 31) {
        change = std::clamp(static_cast<float>(runs - 30) * 0.071428575f + 3.0f, -15.0f, 15.0f);
    } else if (runs >= 16) {
        MoveTowardZero(player.mf_battingForm, 1.0f);
    } else {
        static const float UNDER_4[5] = {-2.5f, -3.0f, -4.0f, -5.0f, -6.0f};
        static const float FROM_4[5] = {-0.2f, -0.5f, -1.5f, -2.0f, -3.0f};
        const int skill = player.mi_backFoot;
        const int band = skill <= 49 ? 0 : skill <= 59 ? 1 : skill <= 69 ? 2 : skill <= 79 ? 3 : 4;
        change = runs < 4 ? UNDER_4[band] : FROM_4[band];
    }
    player.mf_battingForm += change;
    LimitForm(player.mf_battingForm);
}

void UpdateBowlingForm(CPlayer& player, int wickets, int runs)
{
    float change = 0.0f;
    if (wickets > 5)
        change = static_cast<float>(wickets) + 1.5f;
    else if (wickets >= 3)
        change = static_cast<float>(wickets) * 0.5f + 2.0f;
    else if (wickets == 2)
        change = 2.5f;
    else if (wickets == 1)
        change = 1.0f;
    else if (runs > 75)
        change = -4.0f;
    else if (runs > 35)
        change = -2.0f;
    player.mf_bowlingForm += change;
    LimitForm(player.mf_bowlingForm);
}

void UpdateInningsForm(const CInnings& inn)
{
    for (const CBattingLine& line : inn.m_batting) {
        CPlayer* player = PlayerByIndex(line.mi_player);
        if (!player)
            continue;
        if (line.GetBalls() <= 0)
            MoveTowardZero(player->mf_battingForm, 0.8f);
        else
            UpdateBattingForm(*player, line.GetRuns());
    }
    for (const CBowlingLine& line : inn.m_bowling) {
        CPlayer* player = PlayerByIndex(line.mi_player);
        if (player && line.mi_balls > 0)
            UpdateBowlingForm(*player, line.mi_wickets, line.mi_runs);
    }
}

} // namespace

void CMatch::UpdatePlayerForm()
{
    AwardMatchPoints(*this);
    ChooseManOfTheMatch(*this);

    ForEachMatchPlayer(*this, [](CMatchPlayer& mp, CPlayer& player) {
        player.mf_fitness = mp.mf_energy;
        player.mi_morale = TruncToInt(mp.mf_morale);
    });

    const CStatsBlocks blocks = BlocksForMatch(mi_matchType);
    ForEachMatchPlayer(*this, [&](CMatchPlayer&, CPlayer& player) {
        ForEachBlock(blocks, [&](int b) { AddToTally(player.m_stats[b].mi_matches, 1); });
    });

    // The date of the last match that counts towards qualification: every
    // international; in domestic first-class and one-day matches only for
    // players eligible for the home club's country.
    const CDate& today = CurrentDate();
    if (mi_matchType == MATCHTYPE_TEST || mi_matchType == MATCHTYPE_ODI) {
        ForEachMatchPlayer(*this, [&](CMatchPlayer&, CPlayer& player) { player.m_lastQualifyingMatch = today; });
    } else if (mi_matchType == MATCHTYPE_MULTI_DAY || mi_matchType == MATCHTYPE_ONE_DAY) {
        if (const CTeam* home = FindTeam(mi_homeId)) {
            const int country = home->mi_countryId;
            ForEachMatchPlayer(*this, [&](CMatchPlayer&, CPlayer& player) {
                if (player.IsEligibleFor(country))
                    player.m_lastQualifyingMatch = today;
            });
        }
    }

    for (int slot = 0; slot < INNINGS_SLOTS; ++slot) {
        if (SlotCounts(*this, slot))
            BookInningsStatistics(*this, slot, blocks);
    }
    for (int slot = 0; slot < INNINGS_SLOTS; ++slot) {
        if (SlotCounts(*this, slot))
            UpdateInningsForm(m_innings[slot]);
    }
}

void CMatch::ApplyDayStartAdjustment()
{
    float amount = 0.0f;
    switch (mi_competitionId) {
    case 1:
    case 2: amount = 1100.0f; break;
    case 3:
    case 4:
    case 34:
    case 35:
    case 36: amount = 275.0f; break;
    default: return;
    }
    const std::pair<int, const CMatchSide*> sides[2] = {{mi_homeId, &m_home}, {mi_awayId, &m_away}};
    for (const auto& [clubId, side] : sides) {
        CTeam* club = FindTeam(clubId);
        if (!club)
            continue;
        for (const CMatchPlayer& mp : side->m_players) {
            const CPlayer* player = PlayerByIndex(mp.mi_player);
            if (player && !player->IsEligibleFor(2))
                club->AddMoney(MONEY_HOME_BOARD_PENALTY, -amount);
        }
    }
}

void CMatch::UpdateDayTallies()
{
    CMatchSide* sides[2] = {&m_home, &m_away};
    for (CMatchSide* side : sides) {
        for (CMatchPlayer& mp : side->m_players) {
            mp.mf_tallyBeforeToday = mp.mf_matchTally;
            mp.mf_matchTally = 0.0f;
            mp.mf_todayTally = 0.0f;
        }
    }
    for (const CInnings& inn : m_innings) {
        if (!inn.mb_started)
            continue;
        for (int j = 0; j < SIDE_PLAYERS; ++j) {
            const CBattingLine& batting = inn.m_batting[j];
            const CBowlingLine& bowling = inn.m_bowling[j];
            for (CMatchSide* side : sides) {
                for (CMatchPlayer& mp : side->m_players) {
                    if (mp.mi_player == batting.mi_player)
                        mp.mf_matchTally += static_cast<float>(batting.GetRuns());
                    if (mp.mi_player == bowling.mi_player)
                        mp.mf_matchTally += static_cast<float>(bowling.mi_wickets) * 25.0f;
                }
            }
        }
    }
    for (CMatchSide* side : sides) {
        for (CMatchPlayer& mp : side->m_players)
            mp.mf_todayTally = mp.mf_matchTally - mp.mf_tallyBeforeToday;
    }
}
