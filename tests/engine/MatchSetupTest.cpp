// Setting a match up: format by competition, pitch and weather, the elevens
// and their roles, the start of play, the toss and the first innings, the
// match title; and one club match and one Test on the generated world.
#include "tests/common/GeneratedWorld.h"
#include "SetupWorld.h"

#include "career/NationalSquads.h"
#include "engine/Conditions.h"
#include "engine/MatchSetup.h"
#include "world/Database.h"
#include "world/WorldLoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>

namespace matchsetuptest {

namespace {

// Drives match set-up step by step and checks the state each step leaves: Init fixes format, pitch
// and dates, LoadSide or LoadTeam fills the elevens, and Start opens play or waits for the user's
// toss. The helper here creates a match and runs Init with a fixed id, date and season, so a test
// varies just the competition, the sides and the ground. The tests share the global world tables,
// the calendar mode and the game's random generator. Where a result depends on a draw, a test
// seeds the generator, repeats the draws in the engine's order, then seeds again and runs the real
// call.
std::unique_ptr<CMatch> NewMatch(int competitionId, int homeId, int awayId, int groundId = 1)
{
    auto match = std::make_unique<CMatch>();
    match->Init(7, competitionId, groundId, homeId, awayId, 5, 10, 2007, 365);
    return match;
}

// Reduces the log to its codes in logging order, so one comparison catches a wrong entry, an extra
// one and a wrong order. The values of an entry have to be checked separately.
std::vector<int32_t> LoggedCodes(const CMatch& m)
{
    std::vector<int32_t> codes;
    for (const CMatchEvent& e : m.mv_log)
        codes.push_back(e.mi_code);
    return codes;
}

} // namespace

// ------------------------------------------------------------ the format

TEST_F(SetupWorldTest, FormatAndPlayingHoursByCompetition)
{
    struct Case {
        int competitionId;
        int matchType;
        int length;
        int hoursFrom;       // competition whose conditions the match copies
        int oversPerBowler;
    };
    // The overs per bowler are a fifth of a limited-overs innings, 50 / 5 = 10 and 20 / 5 = 4, and
    // 0 in the matches counted in days. Competition 509 shows why length and conditions are
    // checked apart: it copies its conditions from 501 but must not keep that record's 10 overs a
    // bowler.
    const Case cases[] = {
        {10, 3, 4, 10, 0},
        {20, 4, 50, 20, 10},
        {500, 1, 5, 500, 0},
        {501, 2, 50, 501, 10},
        {502, 3, 3, 500, 0},
        {503, 4, 50, 501, 10},
        {504, 3, 4, 500, 0},
        {509, 8, 20, 501, 4}, // 4 overs a bowler whatever 501 says
        {551, 1, 5, 500, 0},
        {552, 2, 50, 501, 10},
        {601, 1, 5, 500, 0},
        {602, 2, 50, 501, 10},
        {506, 3, 4, 10, 0},   // not a competition record: the first of the table
        {99, 3, 4, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competitionId);
        // Ids below 500 are played here between clubs and the rest between nations. The side kind
        // and the LoadSide calls below split at the same id, so that each side id is looked up in
        // the table it belongs to.
        const int home = c.competitionId < 500 ? CLUB_A : NATION_A;
        const int away = c.competitionId < 500 ? CLUB_B : NATION_B;
        auto m = NewMatch(c.competitionId, home, away);
        m->mi_sideKinds = c.competitionId < 500 ? SIDEKINDS_CLUBS : SIDEKINDS_NATIONS;
        m->LoadSide(home, c.competitionId < 500 ? 0 : 2);
        m->LoadSide(away, c.competitionId < 500 ? 0 : 2);
        m->Start();
        EXPECT_EQ(m->mi_matchType, c.matchType);
        EXPECT_EQ(m->mi_length, c.length);
        EXPECT_EQ(m->m_conditions.mi_competitionId, c.hoursFrom);
        EXPECT_EQ(m->m_conditions.mi_oversPerBowler, c.oversPerBowler);
        // The margin is 200 for match type 1 and 150 for the other types in the table,
        // limited-overs matches included.
        EXPECT_EQ(m->mi_followOnMargin, c.matchType == 1 ? 200 : 150);
    }
}

TEST_F(SetupWorldTest, SeriesModeOverridesTheFormat)
{
    m_calendar.mi_mode = GAMEMODE_SERIES;
    struct Case {
        int competitionId;
        int matchType;
        int length;
    };
    // The Test is 601, an odd (Test) series id, so that its creation picks
    // the Test elevens; 600 is a one-day series id and no series match.
    for (const Case& c : {Case{601, 1, 5}, Case{505, 2, 50}, Case{509, 8, 20}, Case{600, 8, 20}, Case{10, 8, 20}}) {
        // The format depends on the competition id, the calendar mode and the competition table,
        // so no match is needed. Competition 10 shows the override: type 3 over 4 days in the test
        // above, but type 8 with 20 overs in series mode.
        const CMatchFormat f = GetMatchFormat(c.competitionId);
        EXPECT_EQ(f.mi_matchType, c.matchType) << c.competitionId;
        EXPECT_EQ(f.mi_length, c.length) << c.competitionId;
    }
    // Without any competition records the ranking formats keep their lengths.
    m_calendar.mi_mode = GAMEMODE_CAREER;
    // With the table empty, 601 still gets its 5 days because that length does not come from a
    // record. Competition 10 has no record left to read its length from and ends with 0.
    g_Competitions.clear();
    EXPECT_EQ(GetMatchFormat(601).mi_length, 5);
    EXPECT_EQ(GetMatchFormat(10).mi_length, 0);
}

// ------------------------------------------------------------------ Init

TEST_F(SetupWorldTest, InitReadsGroundAndWeather)
{
    // The counter is global and other matches may have raised it already, so the test relies on
    // the difference and not on an absolute value.
    const int before = g_matchesCreated;
    CMatch m;
    // An old entry is put in first; on a fresh match the empty-log check below would pass even if
    // Init did not clear the log.
    m.mv_log.push_back(CMatchEvent());
    m.Init(31, 10, 1, CLUB_A, CLUB_B, 30, 12, 2007, 365);

    EXPECT_EQ(g_matchesCreated, before + 1);
    EXPECT_TRUE(m.mv_log.empty());
    EXPECT_EQ(m.mi_matchId, 31);
    EXPECT_EQ(m.mi_groundId, 1);
    EXPECT_EQ(m.mi_seasonId, 365);
    EXPECT_EQ(m.mf_ballCondition, 100.0f);
    EXPECT_EQ(m.mi_sessionState, SESSION_PLAY);
    EXPECT_EQ(m.mi_decision, DECISION_NONE);
    EXPECT_EQ(m.mb_synchronised, 1);

    // The empty forecast was filled first (before the 15th: last month's
    // mean, 60) and today's weather is its first day.
    ASSERT_EQ(g_Climates[0].mv_forecast.size(), 7u);
    EXPECT_EQ(m.m_pitch.mf_weather, 60.0f);
    EXPECT_EQ(m.m_pitch.mf_weather, g_Climates[0].mv_forecast[0]);
    EXPECT_EQ(m.m_pitch.mf_weatherSpread, 10.0f);
    // The limits are those of a base of 5.0 with a draw from -2.0 to +1.9 in steps of 0.1: 5.0 -
    // 2.0 = 3.0 and 5.0 + 1.9 = 6.9.
    EXPECT_GE(m.m_pitch.mf_bounce, 3.0f);
    EXPECT_LE(m.m_pitch.mf_bounce, 6.9f);
    EXPECT_GE(m.m_pitch.mf_changeRate, 0.005f);
    EXPECT_LE(m.m_pitch.mf_changeRate, 0.0171f);
    EXPECT_EQ(m.m_pitch.mf_unused[0], 8.0f);
    EXPECT_EQ(m.m_pitch.mf_unused[1], -1.0f);
    EXPECT_EQ(m.m_pitch.mf_unused[2], 5.0f);

    // A four-day match from 30 December ends on 2 January.
    EXPECT_EQ(m.m_startDate.mi_day, 30);
    EXPECT_EQ(m.m_clock.mi_month, 12);
    // The first day counts as a day of play, so a length of 4 adds three days: 30 and 31 December,
    // then 1 and 2 January. The check covers the month and the year because both roll over.
    EXPECT_EQ(m.m_lastDay.mi_day, 2);
    EXPECT_EQ(m.m_lastDay.mi_month, 1);
    EXPECT_EQ(m.m_lastDay.mi_year, 2008);
}

TEST_F(SetupWorldTest, InitPitchIsClampedToItsRange)
{
    g_Climates[0].mv_forecast.assign(7, 50.0f); // no forecast draws
    g_Grounds[0].mf_bounce = 12.0f; // at least 10 after the draw
    g_Grounds[0].mf_turn = 0.5f;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // The seed is used twice: first to read off the turn's draw, then for Init itself. This
        // holds only while Init draws the bounce first and the turn second, with nothing drawn
        // before them; a new draw in front of these would break the prediction.
        GameSrand(seed);
        GameRand(); // the bounce's draw
        const int turnDraw = GameRand() % 40;
        GameSrand(seed);
        CMatch m;
        m.Init(1, 20, 1, CLUB_A, CLUB_B, 1, 1, 2008, 365);
        // Even the lowest draw leaves 12.0 - 2.0 = 10.0, so for each seed the upper limit of 9.9
        // decides and the result does not depend on the draw.
        EXPECT_EQ(m.m_pitch.mf_bounce, 9.9f);
        // A draw of 5 gives 0.5 + 0.5 - 2.0 = -1.0, which is held at 0; a draw of 39 gives 0.5 +
        // 3.9 - 2.0 = 2.4. Draws below 15 end at the lower limit.
        const float turn = std::max(0.0f, static_cast<float>(0.5 + turnDraw * 0.1 - 2.0));
        EXPECT_FLOAT_EQ(m.m_pitch.mf_turn, turn);
        // A one-day match ends on its first day.
        EXPECT_EQ(m.m_lastDay, m.m_startDate);
    }
}

TEST_F(SetupWorldTest, InitSurvivesAnEmptyWorldAndAnAbsurdLength)
{
    g_Competitions[0].mi_matchLength = 2000000000;
    CMatch m;
    m.Init(1, 10, 1, CLUB_A, CLUB_B, 1, 4, 2007, 364);
    // Held to the longest match of its format, not two billion days.
    EXPECT_EQ(m.mi_length, MAX_MATCH_DAYS);
    EXPECT_EQ(m.m_lastDay.mi_year, 2007);
    EXPECT_EQ(m.m_lastDay.mi_month, 4);
    // The last day is the first plus the length less one. The plain sum matches the calendar only
    // while the longest match fits into April, so a maximum above 30 days would need another
    // expectation here.
    EXPECT_EQ(m.m_lastDay.mi_day, 1 + MAX_MATCH_DAYS - 1);

    // From here on there is no competition, ground, team or player to find. The whole sequence
    // must still run through to the state of play, with match type 0, weather 0 and no overs in
    // the day.
    ClearWorldTables();
    CMatch empty;
    empty.Init(1, 10, 99, CLUB_A, CLUB_B, 1, 4, 2007, 364);
    EXPECT_EQ(empty.mi_matchType, 0);
    EXPECT_EQ(empty.m_pitch.mf_weather, 0.0f);
    empty.mi_sideKinds = SIDEKINDS_CLUBS;
    empty.LoadSide(CLUB_A, 0);
    empty.LoadSide(CLUB_B, 0);
    empty.Start();
    EXPECT_EQ(empty.mi_status, MATCHSTATUS_PLAY);
    EXPECT_EQ(empty.m_conditions.mi_oversPerDay, 0);
}

// -------------------------------------------------------------- the sides

TEST_F(SetupWorldTest, LoadSideFindsTheRolesOfACompleteEleven)
{
    CTeam& team = g_Teams[0];
    for (int i = 0; i < 11; ++i)
        team.mi_eleven[i] = Member(0, i);
    // The team record names its roles by player index, while the match side names them by slot 0
    // to 10. Member(0, i) is placed in slot i above, so a row can be read directly: Member(0, 9)
    // as a bowler has to come out as slot 9.
    struct Case {
        int captain, keeper, opener1, opener2; // player indices in the record
        int captainSlot, keeperSlot, opener1Slot, opener2Slot;
    };
    const Case cases[] = {
        {Member(0, 3), Member(0, 0), Member(0, 9), Member(0, 10), 3, 0, 9, 10},
        {Member(0, 5), Member(0, 1), Member(0, 7), Member(0, 8), 5, 1, 7, 8},
        // Not in the eleven: 0, 0, 9 and 10.
        {Member(0, 13), -1, 0, Member(0, 14), 0, 0, 9, 10},
        // The same opener twice: the first moves to 9, or to 10 beside a 9.
        {Member(0, 3), Member(0, 0), Member(0, 4), Member(0, 4), 3, 0, 9, 4},
        {Member(0, 3), Member(0, 0), Member(0, 9), Member(0, 9), 3, 0, 10, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener1Slot * 100 + c.opener2Slot);
        team.mi_captain = c.captain;
        team.mi_wicketKeeper = c.keeper;
        team.mi_openingBowler1 = c.opener1;
        team.mi_openingBowler2 = c.opener2;
        auto m = NewMatch(10, CLUB_A, CLUB_B);
        m->LoadSide(CLUB_A, 0);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(m->m_home.m_players[i].mi_player, Member(0, i));
        // Captain and keeper are each held in four entries that are filled alike. One entry is
        // sampled here; LoadTeamPreparesEveryPlayer checks all four.
        EXPECT_EQ(m->m_home.mi_captainPosition[3], c.captainSlot);
        EXPECT_EQ(m->m_home.mi_keeperPosition[2], c.keeperSlot);
        EXPECT_EQ(m->m_home.mi_openingBowler1, c.opener1Slot);
        EXPECT_EQ(m->m_home.mi_openingBowler2, c.opener2Slot);
    }
}

TEST_F(SetupWorldTest, AnIncompleteElevenIsSelectedStoredAndReadBackAlike)
{
    struct Case {
        int sideId;
        int national;
    };
    for (const Case& c : {Case{CLUB_B, 0}, Case{NATION_B, 1}}) {
        SCOPED_TRACE(c.sideId);
        auto m = NewMatch(c.national ? 501 : 10, c.national ? NATION_A : CLUB_A, c.sideId);
        m->LoadSide(c.sideId, c.national);
        const CMatchSide& chosen = m->m_away;

        // The record now holds the eleven and its roles as player indices.
        const int32_t* eleven = c.national ? g_Countries[1].mi_eleven : g_Teams[1].mi_eleven;
        const int32_t captain = c.national ? g_Countries[1].mi_captain : g_Teams[1].mi_captain;
        const int32_t keeper = c.national ? g_Countries[1].mi_wicketKeeper : g_Teams[1].mi_wicketKeeper;
        // The set catches a player chosen twice: a repeated index would leave fewer than 11
        // members.
        std::set<int> distinct;
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(chosen.m_players[i].mi_player, eleven[i]);
            EXPECT_GE(eleven[i], Member(1, 0));
            distinct.insert(eleven[i]);
        }
        EXPECT_EQ(distinct.size(), 11u);
        // The match keeps a slot and the record a player index. Looking the slot up in the stored
        // eleven must lead back to the same man, or the two would disagree about who leads the
        // side.
        EXPECT_EQ(eleven[chosen.mi_captainPosition[0]], captain);
        EXPECT_EQ(eleven[chosen.mi_keeperPosition[0]], keeper);
        EXPECT_EQ(g_Players[static_cast<size_t>(keeper)].mi_keeperStatus, 1);
        EXPECT_NE(chosen.mi_openingBowler1, chosen.mi_openingBowler2);

        // Loading the stored eleven again finds the same slots.
        auto again = NewMatch(10, CLUB_A, c.sideId);
        again->LoadSide(c.sideId, c.national);
        EXPECT_EQ(again->m_away.mi_captainPosition[0], chosen.mi_captainPosition[0]);
        EXPECT_EQ(again->m_away.mi_keeperPosition[0], chosen.mi_keeperPosition[0]);
        EXPECT_EQ(again->m_away.mi_openingBowler1, chosen.mi_openingBowler1);
        EXPECT_EQ(again->m_away.mi_openingBowler2, chosen.mi_openingBowler2);
    }
}

TEST_F(SetupWorldTest, ASquadTooSmallForAnElevenLoadsPlayerZero)
{
    // Five members stay in the squad, too few for eleven. The selection must then give up as a
    // whole and not load a partly filled side.
    for (int k = 5; k < SQUAD_SIZE; ++k)
        g_Teams[1].mi_squad[k] = 0;
    auto m = NewMatch(10, CLUB_A, CLUB_B);
    m->LoadSide(CLUB_B, 0);
    for (const CMatchPlayer& p : m->m_away.m_players)
        EXPECT_EQ(p.mi_player, 0);
    // These are the same fallbacks as for roles that are not found in an eleven: slot 0 for
    // captain and keeper, slots 9 and 10 for the opening bowlers.
    EXPECT_EQ(m->m_away.mi_captainPosition[0], 0);
    EXPECT_EQ(m->m_away.mi_keeperPosition[0], 0);
    EXPECT_EQ(m->m_away.mi_openingBowler1, 9);
    EXPECT_EQ(m->m_away.mi_openingBowler2, 10);
    // The failed selection leaves the record without an eleven.
    EXPECT_EQ(g_Teams[1].mi_eleven[0], -1);
    EXPECT_EQ(g_Teams[1].mi_captain, -1);
}

TEST_F(SetupWorldTest, LoadTeamPreparesEveryPlayer)
{
    // Bowling types 0..7 on players 1..8; form -20 and +5 on two of them.
    for (int type = 0; type <= 7; ++type)
        g_Players[static_cast<size_t>(1 + type)].mi_bowlingType = type;
    g_Players[1].mf_battingForm = -20.0f;
    g_Players[2].mf_battingForm = 5.0f;
    // Five innings less one not out leave four completed, and 100 / 4 = 25. The average itself is
    // not set here, so the check after loading proves that LoadTeam recomputes it.
    g_Players[3].m_stats[STATS_TEST].mi_innings = 5;
    g_Players[3].m_stats[STATS_TEST].mi_notOuts = 1;
    g_Players[3].m_stats[STATS_TEST].mi_runs = 100;

    // Eight valid players are followed by three bad indices: -1, one beyond the table and another
    // negative one. All three load as player 0, but just the -1 is checked to be written back as 0
    // in the caller's array.
    int32_t eleven[11] = {1, 2, 3, 4, 5, 6, 7, 8, -1, 5000, -7};
    CMatch m;
    m.mi_homeId = CLUB_A;
    m.mi_awayId = CLUB_B;
    // A leftover plan in the slot that gets the type 0 bowler; loading has to replace it with plan
    // 2.
    m.m_away.m_players[0].mi_bowlingPlans[0] = 99;
    // Side 2 is the away side. The roles are passed as slots here and not as player indices:
    // captain 4 and second opener 3 are valid, while keeper 12 falls back to slot 0 and first
    // opener -1 to slot 9.
    m.LoadTeam(2, eleven, 4, 12, -1, 3);

    EXPECT_EQ(eleven[8], 0);    // the caller's -1 becomes 0
    EXPECT_EQ(eleven[9], 5000); // others are left in the array...
    EXPECT_EQ(m.m_away.m_players[9].mi_player, 0);   // ...but not loaded
    EXPECT_EQ(m.m_away.m_players[10].mi_player, 0);
    EXPECT_FLOAT_EQ(g_Players[3].m_stats[STATS_TEST].mf_battingAverage, 25.0f);

    // Indexed by bowling type: types 0 to 4 start on plan 2, type 5 on plan 5 and type 6 on plan
    // 4. Each bowler gets the same plan against all eleven opponents.
    const int plans[8] = {2, 2, 2, 2, 2, 5, 4, 0}; // type 7 keeps what it had (0)
    for (int type = 0; type <= 7; ++type) {
        SCOPED_TRACE(type);
        const CMatchPlayer& p = m.m_away.m_players[type];
        EXPECT_EQ(p.mi_player, 1 + type);
        EXPECT_EQ(p.mb_spinner, type == 5 || type == 6 ? 1 : 0);
        EXPECT_EQ(p.mf_energy, 100.0f);
        EXPECT_EQ(p.mf_morale, 100.0f);
        for (int j = 0; j < 11; ++j) {
            EXPECT_EQ(p.mi_bowlingPlans[j], plans[type]);
            EXPECT_EQ(p.mf_aggression[j], 40.0f);
            EXPECT_EQ(p.mi_opponentCounters[j], 40);
            EXPECT_EQ(p.mi_nextPlanBall[j], 0);
        }
    }
    EXPECT_EQ(m.m_away.m_players[0].mf_confidence[4], 0.0f);   // (-20 + 15) x 0.05, not below 0
    EXPECT_FLOAT_EQ(m.m_away.m_players[1].mf_confidence[4], 1.0f); // (5 + 15) x 0.05
    // The same formula at a form of 0: (0 + 15) x 0.05 = 0.75.
    EXPECT_FLOAT_EQ(m.m_away.m_players[2].mf_confidence[0], 0.75f);

    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(m.m_away.mi_captainPosition[slot], 4);
        EXPECT_EQ(m.m_away.mi_keeperPosition[slot], 0); // 12 is no slot
    }
    EXPECT_EQ(m.m_away.mi_openingBowler1, 9);
    EXPECT_EQ(m.m_away.mi_openingBowler2, 3);
}

TEST(PlayerAverages, EveryBlockIsRecomputed)
{
    CPlayer p;
    for (int b = 0; b < STATS_BLOCK_COUNT; ++b) {
        p.m_stats[b].mi_innings = 4 + b;
        p.m_stats[b].mi_notOuts = 4; // block 0 has no completed innings
        p.m_stats[b].mi_runs = 60;
        p.m_stats[b].mi_ballsFaced = b == 1 ? 0 : 120;
        p.m_stats[b].mi_ballsBowled = b == 2 ? 0 : 60;
        p.m_stats[b].mi_runsConceded = 30;
        p.m_stats[b].mi_wickets = b == 3 ? 0 : 3;
    }
    p.RecomputeAverages();
    EXPECT_EQ(p.m_stats[0].mf_battingAverage, NO_BATTING_AVERAGE);
    // Block 7 has 11 innings and 4 not outs, which leaves 7 completed innings for its 60 runs.
    EXPECT_FLOAT_EQ(p.m_stats[7].mf_battingAverage, 60.0f / 7.0f);
    EXPECT_EQ(p.m_stats[1].mf_runsPerBall, -1.0f);
    EXPECT_FLOAT_EQ(p.m_stats[5].mf_runsPerBall, 0.5f);
    EXPECT_EQ(p.m_stats[2].md_economy, NO_ECONOMY);
    // Sixty balls are ten overs, so 30 runs conceded make 3.0 an over. The bowling figures below
    // use the same numbers: 30 runs / 3 wickets = 10 and 60 balls / 3 wickets = 20.
    EXPECT_DOUBLE_EQ(p.m_stats[6].md_economy, 3.0);
    EXPECT_EQ(p.m_stats[3].mf_bowlingAverage, NO_BOWLING_AVERAGE);
    EXPECT_EQ(p.m_stats[3].mf_ballsPerWicket, NO_BOWLING_AVERAGE);
    EXPECT_FLOAT_EQ(p.m_stats[4].mf_bowlingAverage, 10.0f);
    EXPECT_FLOAT_EQ(p.m_stats[4].mf_ballsPerWicket, 20.0f);
}

// ------------------------------------------------------------------ Start

TEST_F(SetupWorldTest, StartWithoutAUserSideTossesAndOpensTheFirstInnings)
{
    struct Case {
        int competitionId;
        std::vector<int32_t> log;
        int firstLogValue;   // value 1 of the innings entry
        bool powerplays;
    };
    // Matches counted in days log the day before the innings, and their innings entry carries 0.
    // Limited-overs matches log no day and carry -1. Powerplays are taken in 501 but not in 20,
    // although both are 50-over matches.
    const Case cases[] = {
        {10, {MATCHEVENT_DAY, MATCHEVENT_INNINGS}, 0, false},
        {500, {MATCHEVENT_DAY, MATCHEVENT_INNINGS}, 0, false},
        {501, {MATCHEVENT_INNINGS}, -1, true},
        {20, {MATCHEVENT_INNINGS}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competitionId);
        const bool clubs = c.competitionId < 500;
        auto m = NewMatch(c.competitionId, clubs ? CLUB_A : NATION_A, clubs ? CLUB_B : NATION_B);
        m->mi_sideKinds = clubs ? SIDEKINDS_CLUBS : SIDEKINDS_NATIONS;
        m->LoadSide(m->mi_homeId, clubs ? 0 : 1);
        m->LoadSide(m->mi_awayId, clubs ? 0 : 1);
        m->Start();

        EXPECT_EQ(m->mi_status, MATCHSTATUS_PLAY);
        EXPECT_EQ(m->mb_decisionFrequency, 1);
        EXPECT_EQ(m->mb_watched, 0);
        EXPECT_EQ(m->mb_notWatched, 1);
        EXPECT_TRUE(m->mi_tossWinner == m->mi_homeId || m->mi_tossWinner == m->mi_awayId);
        EXPECT_TRUE(m->mi_battingSide == m->mi_homeId || m->mi_battingSide == m->mi_awayId);
        EXPECT_NE(m->mi_battingSide, m->mi_fieldingSide);
        EXPECT_EQ(m->m_innings[0].mi_battingSide, m->mi_battingSide);
        EXPECT_EQ(m->m_innings[0].mb_started, 1);
        EXPECT_EQ(LoggedCodes(*m), c.log);
        EXPECT_EQ(m->mv_log.back().Value(1), c.firstLogValue);
        EXPECT_EQ(m->mv_log.back().Value(2), m->mi_battingSide);
        // The first powerplay is marked in both innings of a limited-overs match before a ball is
        // bowled. Innings slot 2 must stay unmarked, as such a match has just two innings.
        EXPECT_EQ(m->m_innings[0].IsPowerplayTaken(0), c.powerplays);
        EXPECT_EQ(m->m_innings[1].IsPowerplayTaken(0), c.powerplays);
        EXPECT_FALSE(m->m_innings[2].IsPowerplayTaken(0));

        // The clock stands at the start of play of the copied first day.
        EXPECT_EQ(m->m_clock.mi_hours, m->m_conditions.m_startOfPlay.mi_hours);
        EXPECT_EQ(m->m_clock.mi_minutes, m->m_conditions.m_startOfPlay.mi_minutes);
        EXPECT_EQ(m->mi_oversLeftToday, m->m_conditions.mi_oversPerDay);
        // The table holds three sessions a day for five days, whatever the length of the match.
        // Entry i belongs to day i / 3 + 1 and has number i + 1: entry 5 is day 2, session 6, and
        // entry 14 is day 5, session 15. From entry 15 on it is zero.
        EXPECT_EQ(m->m_sessions[0].mi_day, 1);
        EXPECT_EQ(m->m_sessions[5].mi_day, 2);
        EXPECT_EQ(m->m_sessions[5].mi_session, 6);
        EXPECT_EQ(m->m_sessions[14].mi_day, 5);
        EXPECT_EQ(m->m_sessions[14].mi_session, 15);
        EXPECT_EQ(m->m_sessions[15].mi_day, 0);
        EXPECT_EQ(m->m_sessions[15].mi_session, 0);
    }
}

TEST_F(SetupWorldTest, StartWithAUserSideWaitsForTheTossScreen)
{
    struct Case {
        int kinds;
        int homeId;
        int awayId;
        bool humanHome;
    };
    // Tour kind: the home club and the away nation decide.
    for (const Case& c : {Case{SIDEKINDS_CLUBS, CLUB_A, CLUB_B, false}, Case{SIDEKINDS_NATIONS, NATION_A, NATION_B, true},
                          Case{SIDEKINDS_TOUR, CLUB_A, NATION_B, false}}) {
        SCOPED_TRACE(c.kinds);
        // The world lives on through the loop, so the flags of the previous case must be cleared
        // in both tables, or a second side would count as human.
        for (CTeam& t : g_Teams)
            t.mb_humanManaged = 0;
        for (CCountry& n : g_Countries)
            n.mb_humanManaged = 0;
        if (c.kinds == SIDEKINDS_NATIONS)
            g_Countries[0].mb_humanManaged = 1;
        else if (c.kinds == SIDEKINDS_TOUR)
            g_Countries[1].mb_humanManaged = 1;
        else
            g_Teams[1].mb_humanManaged = 1;
        // The other table's byte must not count.
        if (c.kinds == SIDEKINDS_CLUBS)
            g_Countries[0].mb_humanManaged = 1;

        // Competitions 10 and 502 are both matches counted in days, so the day entry is expected
        // in the log for each kind of side.
        auto m = NewMatch(c.kinds == SIDEKINDS_CLUBS ? 10 : 502, c.homeId, c.awayId);
        m->mi_sideKinds = c.kinds;
        // No side is loaded before this. With a user involved, Start stops at the toss: the winner
        // stays 0 and the innings entry is still absent from the log. DoToss carries on from
        // there.
        m->Start();
        EXPECT_EQ(m->mb_homeHuman, c.humanHome ? 1 : 0);
        EXPECT_EQ(m->mb_awayHuman, c.humanHome ? 0 : 1);
        EXPECT_EQ(m->mb_watched, 1);
        EXPECT_EQ(m->mb_notWatched, 0);
        EXPECT_EQ(m->mb_decisionFrequency, 0);
        EXPECT_EQ(m->mi_status, MATCHSTATUS_PLAY);
        EXPECT_EQ(m->mi_tossWinner, 0);
        EXPECT_EQ(LoggedCodes(*m), std::vector<int32_t>{MATCHEVENT_DAY});
    }
}

// ------------------------------------------------------------------- toss

TEST(TossWeights, ByWeatherCategoryAndBounce)
{
    struct Case {
        int category;
        float bounce;
        float bat;
        float bowl;
    };
    // High bounce adds to the bat weight and low bounce to the bowl weight. In category 6, going
    // from bounce 5.0 to 8.0 raises bat from 100 to 148; in category 3, going from 7.0 to 3.5
    // raises bowl from 25 to 47.5 and leaves bat at 50. Categories 7 and -1 have no weights of
    // their own, so -1 at bounce 9.0 gets the bounce's 54 alone.
    const Case cases[] = {
        {0, 5.0f, 0, 100},     {1, 5.0f, 5, 95},  {2, 4.0f, 10, 45},     {3, 7.0f, 50, 25},
        {4, 6.0f, 60, 20},     {5, 5.0f, 80, 10}, {6, 5.0f, 100, 0},     {6, 8.0f, 148, 0},
        {0, 2.0f, 0, 190},     {3, 3.5f, 50, 47.5f}, {7, 5.0f, 0, 0},    {-1, 9.0f, 54, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category * 100 + c.bounce);
        const CTossWeights w = GetTossWeights(c.category, c.bounce);
        EXPECT_FLOAT_EQ(w.mf_bat, c.bat);
        EXPECT_FLOAT_EQ(w.mf_bowl, c.bowl);
    }
}

TEST(TossWeights, DrawsBatOrBowlAsTheWeightsSay)
{
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        GameSrand(seed);
        EXPECT_TRUE(TossChoosesBat(GetTossWeights(6, 5.0f))); // no bowl weight: always bat
        GameSrand(seed);
        // The weights 0 and 100 add up to 100, so the draw runs from 0 to 99. Batting on a 0 shows
        // that a draw equal to the bat weight still bats.
        const bool zero = GameRand() % 100 == 0;
        GameSrand(seed);
        EXPECT_EQ(TossChoosesBat(GetTossWeights(0, 5.0f)), zero); // bats only on a 0
    }
    // Weights without a sum still draw, against 1.
    EXPECT_TRUE(TossChoosesBat(CTossWeights{}));
}

TEST_F(SetupWorldTest, ComputerTossWeighsTheOutlookBeyondTheForecast)
{
    struct Case {
        float outlook; // the value the weather step keeps after the forecast
        float bounce;
        // A value on a threshold belongs to the category above it: 52.0 is category 4 while 51.9
        // is still 3. Below 22 lies category 1, from 84 up category 6.
        int category;
    };
    // Thresholds 22, 38, 52, 68, 84. Today's weather (the forecast's first
    // day) plays no part: it is set against the outlook in every case.
    const Case cases[] = {{95.0f, 5.0f, 6}, {10.0f, 5.0f, 1}, {52.0f, 5.0f, 4}, {51.9f, 8.5f, 3}, {70.0f, 3.0f, 5}};
    // Counts over 5 cases x 40 seeds = 200 tosses. The limits at the end are wide on purpose: they
    // just make sure that both choices really occur.
    int bowled = 0;
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(c.outlook * 1000 + seed);
            g_Climates[0].mv_forecast = {c.outlook < 52.0f ? 90.0f : 10.0f, 10.0f};
            g_Climates[0].mf_weatherValue = c.outlook;
            auto m = NewMatch(10, CLUB_A, CLUB_B);
            // Set after Init, which has drawn a bounce of its own and would overwrite an earlier
            // value.
            m->m_pitch.mf_bounce = c.bounce;
            // ComputerToss spends one draw on the coin and the next on bat or bowl. The prediction
            // below uses the draws in that order, then the seed is set back for the real call.
            GameSrand(seed);
            const bool away = GameRand() % 10 < 5;
            const bool bat = TossChoosesBat(GetTossWeights(c.category, c.bounce));
            GameSrand(seed);
            m->ComputerToss();
            EXPECT_EQ(m->mi_tossChoice, bat ? TOSS_BAT : TOSS_BOWL);
            EXPECT_EQ(m->mi_tossWinner, away ? CLUB_B : CLUB_A);
            bowled += m->mi_tossChoice == TOSS_BOWL ? 1 : 0;
        }
    }
    // A tropical outlook always bats; a very cloudy one mostly bowls.
    EXPECT_GT(bowled, 20);
    EXPECT_LT(bowled, 140);
}

TEST_F(SetupWorldTest, DoTossForComputerAndUserWinners)
{
    auto m = NewMatch(10, CLUB_A, CLUB_B);
    m->mi_sideKinds = SIDEKINDS_CLUBS;
    g_Teams[0].mb_humanManaged = 1;
    m->LoadSide(CLUB_A, 0);
    m->LoadSide(CLUB_B, 0);
    m->Start();
    m->m_pitch.mf_weather = 95.0f; // category 6
    m->m_pitch.mf_bounce = 5.0f;   // no bowl weight: the draw is always bat

    // The user won and has not chosen yet: nothing is set up.
    m->mi_tossWinner = CLUB_A;
    m->mi_tossChoice = TOSS_NONE;
    // A true result does not mean that the innings is ready: it also comes back while the user who
    // won has yet to choose, and then the batting side is still 0.
    EXPECT_TRUE(m->DoToss());
    EXPECT_EQ(m->mi_battingSide, 0);

    // The user chose to bowl.
    m->mi_tossChoice = TOSS_BOWL;
    m->DoToss();
    EXPECT_EQ(m->mi_tossChoice, TOSS_BOWL);
    EXPECT_EQ(m->mi_battingSide, CLUB_B);
    EXPECT_EQ(m->m_innings[0].mi_battingSide, CLUB_B);

    // The computer won: its choice follows the draw.
    m->mi_tossWinner = CLUB_B;
    // The user's earlier choice to bowl is left in place on purpose. When the computer wins, its
    // own draw must replace it, so the result has to be bat.
    m->mi_tossChoice = TOSS_BOWL;
    EXPECT_TRUE(m->DoToss());
    EXPECT_EQ(m->mi_tossChoice, TOSS_BAT);
    EXPECT_EQ(m->mi_battingSide, CLUB_B);
    EXPECT_EQ(m->mi_fieldingSide, CLUB_A);

    // No winner yet: the coin picks one.
    m->mi_tossWinner = 0;
    GameSrand(3);
    const bool away = GameRand() % 10 < 5;
    GameSrand(3);
    m->DoToss();
    EXPECT_EQ(m->mi_tossWinner, away ? CLUB_B : CLUB_A);
}

TEST_F(SetupWorldTest, FirstInningsLinesOpenersAndBowlingPreference)
{
    int32_t home[11], away[11];
    for (int i = 0; i < 11; ++i) {
        home[i] = Member(0, i);
        away[i] = Member(1, i);
    }
    // Away bowling strength (skill + form): slot 8 80, 7 70, 10 65, 9 60,
    // 1..6 10 each (kept in slot order), and the keeper's slot 0 counts 0
    // whatever his skill.
    g_Players[static_cast<size_t>(Member(1, 8))].mf_bowlingForm = 10.0f;
    g_Players[static_cast<size_t>(Member(1, 0))].mi_bowlingSkill = 99;

    struct Case {
        int opener1, opener2;
        int bowler1, bowler2;
    };
    // The stored openers are used only as a pair. If both name the same slot, or one is no slot, 9
    // and 10 replace both, even where the other was valid, as 3 is in the last case.
    for (const Case& c : {Case{7, 8, 7, 8}, Case{4, 4, 9, 10}, Case{-1, 3, 9, 10}}) {
        SCOPED_TRACE(c.opener1 * 100 + c.opener2);
        CMatch m;
        m.mi_homeId = CLUB_A;
        m.mi_awayId = CLUB_B;
        m.LoadTeam(1, home, 3, 0, 9, 10);
        m.LoadTeam(2, away, 3, 0, 9, 10);
        // Written after LoadTeam, which replaces bad openers itself. Set earlier, the -1 would
        // already be 9 and the check inside SetUpFirstInnings would not be reached.
        m.m_away.mi_openingBowler1 = c.opener1;
        m.m_away.mi_openingBowler2 = c.opener2;
        m.mi_battingSide = CLUB_A;
        m.m_innings[0].m_batting[0].mi_howOut = DISMISSAL_NOT_OUT; // as Start leaves them
        m.m_innings[0].m_batting[1].mi_howOut = DISMISSAL_NOT_OUT;
        m.SetUpFirstInnings();

        EXPECT_EQ(m.mi_bowler1, c.bowler1);
        EXPECT_EQ(m.mi_bowler2, c.bowler2);
        EXPECT_EQ(m.mi_currentBowler, c.bowler1);
        EXPECT_EQ(m.mi_fieldingSide, CLUB_B);
        for (int slot = 0; slot < 4; ++slot) {
            const CInnings& inn = m.m_innings[slot];
            // The sides alternate over the four innings: the side batting first has slots 0 and 2,
            // the other 1 and 3.
            const bool homeBats = slot % 2 == 0;
            EXPECT_EQ(inn.mi_battingSide, homeBats ? CLUB_A : CLUB_B);
            EXPECT_EQ(inn.mi_fieldingSide, homeBats ? CLUB_B : CLUB_A);
            for (int j = 0; j < 11; ++j) {
                EXPECT_EQ(inn.mi_battingOrder[j], j);
                EXPECT_EQ(inn.m_batting[j].mi_player, homeBats ? home[j] : away[j]);
                EXPECT_EQ(inn.m_bowling[j].mi_player, homeBats ? away[j] : home[j]);
                EXPECT_EQ(inn.m_batting[j].mi_howOut, slot == 0 && j < 2 ? DISMISSAL_NOT_OUT : DISMISSAL_DID_NOT_BAT);
                EXPECT_EQ(inn.m_batting[j].mi_ballValue1, 50);
                EXPECT_EQ(inn.m_batting[j].mi_ballValue2, 0);
                EXPECT_EQ(inn.m_batting[j].mi_nextMilestone, 50);
            }
        }
        // A partnership holds player indices, not slots, so it is compared with the eleven passed
        // in.
        const CPartnership& first = m.m_innings[0].m_partnerships[0];
        EXPECT_EQ(first.mi_batsman1, home[0]);
        EXPECT_EQ(first.mi_batsman2, home[1]);
        EXPECT_EQ(first.mi_state, PARTNERSHIP_IN_PROGRESS);
        EXPECT_EQ(m.m_innings[0].mi_bowlingOrder[0], -1);
        EXPECT_EQ(m.m_innings[0].mi_bowlingOrder[10], -1);

        // Slots go by falling strength, and equal ones must keep their order, so a sort that is
        // not stable would shuffle 1 to 6. The keeper comes last despite his skill of 99. The list
        // is the same for all three opener cases, as it does not depend on who opens.
        const std::vector<int32_t> preference(std::begin(m.mi_bowlingPreference), std::end(m.mi_bowlingPreference));
        EXPECT_EQ(preference, (std::vector<int32_t>{8, 7, 10, 9, 1, 2, 3, 4, 5, 6, 0}));
    }
}

// ------------------------------------------------------------------ title

TEST_F(SetupWorldTest, TitlesByCompetitionAndStage)
{
    struct Case {
        int competitionId;
        int stage;
        const char* title;
    };
    // In the Test series the match number is the stage plus 71, so -70 is the 1st and -66 the 5th;
    // in the one-day series it is the stage plus 61, so -60 is the 1st and -54 the 7th. A stage
    // outside the series' range, such as -71 for 602, leaves the nations alone in the title.
    const Case cases[] = {
        {10, -90, "Kestrelbay Cup Final"},
        {10, -87, "Kestrelbay Cup Semi Final"},
        {10, -84, "Kestrelbay Cup Quarter Final"},
        {10, 3, "Kestrelbay Cup"},
        {20, 0, "One Day Shield"},
        {502, 0, "3 Day Tour Match"},
        {503, 0, "One Day Tour Match"},
        {504, 0, "4 Day Tour Match"},
        {509, 0, "20 Overs International"},
        {500, 0, "-"},
        {501, -90, "-"},
        {560, 0, "-"},
        {601, -70, "England in Australia Test Series, 1st Test"},
        {601, -66, "England in Australia Test Series, 5th Test"},
        {602, -60, "England in Australia ODI Series, 1st ODI"},
        {602, -54, "England in Australia ODI Series, 7th ODI"},
        {602, -71, "England in Australia"},
        {603, 0, "England in Australia"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competitionId * 1000 - c.stage);
        CMatch m;
        m.mi_competitionId = c.competitionId;
        m.mi_stage = c.stage;
        m.mi_homeId = NATION_A;
        m.mi_awayId = NATION_B;
        EXPECT_STREQ(m.GetTitle(), c.title);
    }

    // The series code names the nations once it is there.
    SetSeriesNationsLookup([](int, int& tourist, int& host) {
        tourist = NATION_A;
        host = NATION_B;
    });
    CMatch series;
    series.mi_competitionId = 605;
    series.mi_stage = -68;
    EXPECT_STREQ(series.GetTitle(), "Australia in England Test Series, 3rd Test");
    // The lookup is global, so it is emptied again here; otherwise later titles would still take
    // their nations from it.
    SetSeriesNationsLookup({});

    m_calendar.mi_mode = GAMEMODE_SERIES;
    EXPECT_STREQ(series.GetTitle(), "Custom Series");
}

// ------------------------------------------------------ generated world

TEST(GeneratedWorldSetup, AClubMatchAndATest)
{
    LoadGeneratedWorld();
    // This stops the test at once if the world did not load, since the code below uses the result
    // of FindTeam without a check.
    ASSERT_NE(FindTeam(1101), nullptr);
    // The nations need their squads before LoadSide is asked for a national eleven in the last two
    // cases.
    AutoSelectAllCountrySquads();
    GameSrand(1);

    struct Case {
        int competitionId;
        int homeId;
        int awayId;
        int national;
        int matchType;
        int length;
    };
    for (const Case& c : {Case{10, 1101, 1102, 0, 3, 4}, Case{500, 1, 2, 1, 1, 5}, Case{501, 1, 2, 1, 2, 50}}) {
        SCOPED_TRACE(c.competitionId);
        // A club plays on the home ground in its own record. For a nation one ground is asked for
        // and the first of the result is taken.
        const int ground = c.national ? PickGroundsForCountry(c.homeId, {}, 1)[0] : FindTeam(c.homeId)->mi_homeGroundId;
        CMatch m;
        m.Init(1, c.competitionId, ground, c.homeId, c.awayId, 10, 10, 2007, 365);
        m.mi_sideKinds = c.national ? SIDEKINDS_NATIONS : SIDEKINDS_CLUBS;
        m.LoadSide(c.homeId, c.national);
        m.LoadSide(c.awayId, c.national);
        m.Start();
        EXPECT_EQ(m.mi_matchType, c.matchType);
        EXPECT_EQ(m.mi_length, c.length);
        EXPECT_GT(m.m_conditions.mi_oversPerDay, 0);
        EXPECT_GE(m.m_pitch.mf_weather, 0.0f);
        EXPECT_LE(m.m_pitch.mf_weather, 100.0f);
        EXPECT_STRNE(GetWeatherText(FindGround(ground)->GetWeatherCategory(m.m_pitch.mf_weather)), " ");
        for (const CMatchSide* side : {&m.m_home, &m.m_away}) {
            std::set<int> players;
            for (const CMatchPlayer& p : side->m_players)
                players.insert(p.mi_player);
            EXPECT_EQ(players.size(), 11u);
            EXPECT_GE(g_Players[static_cast<size_t>(side->m_players[side->mi_keeperPosition[0]].mi_player)].mi_keeperStatus, 1);
            EXPECT_NE(side->mi_openingBowler1, side->mi_openingBowler2);
        }
        EXPECT_EQ(m.m_innings[0].m_batting[0].mi_player,
                  m.SideById(m.mi_battingSide).m_players[0].mi_player);
    }
    ClearWorldTables();
}

// A driver that never ran the engine's start-up still plays on a real
// field: without the geometry every fielder stands at the origin and no
// catch is ever taken.
TEST_F(SetupWorldTest, StartPutsTheFieldGeometryInPlace)
{
    // Both the flag and the sine table are reset, since an earlier test in the same run may have
    // started a match and filled them. The check would then pass without Start doing anything.
    g_viewScene.mb_initialised = 0;
    std::fill(std::begin(g_sinTable), std::end(g_sinTable), 0.0f);
    auto m = NewMatch(10, CLUB_A, CLUB_B);
    m->LoadSide(CLUB_A, 0);
    m->LoadSide(CLUB_B, 0);
    m->Start();
    EXPECT_EQ(g_viewScene.mb_initialised, 1);
    // The table is indexed in degrees, so entry 90 must hold the sine of a right angle, 1.
    EXPECT_FLOAT_EQ(g_sinTable[90], 1.0f);
}

} // namespace matchsetuptest
