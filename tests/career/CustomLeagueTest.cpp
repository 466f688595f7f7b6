// The custom league: its record in the competitions table, its fixtures,
// one whole match per Continue booked into its own table, the end of its
// fixtures, and a second league in the same run.
#include "tests/common/CupCareer.h"
#include "tests/common/GeneratedWorld.h"

#include "career/CareerProblems.h"
#include "career/CareerStartup.h"
#include "career/CustomLeague.h"
#include "career/Series.h"
#include "career/ShellHooks.h"
#include "engine/EngineStartup.h"
#include "engine/Match.h"
#include "engine/MatchLog.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/GameRand.h"
#include "world/WorldLoad.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace customleaguetest {

const std::vector<int32_t> FOUR = {1101, 1102, 1103, 1104};

class CustomLeagueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The world as the game loads it, without a career.
        InstallEngineStartup();
        InstallCareerStartup();
        LoadGeneratedWorld();
        SetStartupSeam(StartupSeam::CAREER_INIT, nullptr);
        SetStartupSeam(StartupSeam::BALL_TEXT_TABLES, nullptr);
        m_savedCalendar = g_pCalendar;
        m_calendar.mi_mode = GAMEMODE_CUSTOM_LEAGUE;
        g_pCalendar = &m_calendar;
        ClearDayState();
        ResetShellHooks();
        GameSrand(11);
        g_customLeagueId = 0;
        g_customLeagueNext = 0;
    }

    void TearDown() override
    {
        ClearDayState();
        ClearWorldTables();
        g_Fixtures.clear();
        g_customLeagueId = 0;
        g_customLeagueNext = 0;
        g_customLeagueRows.clear();
        g_pCalendar = m_savedCalendar;
    }

    static const CCompetition& League()
    {
        const CCompetition* league = CustomLeague();
        EXPECT_NE(league, nullptr);
        static const CCompetition none;
        return league ? *league : none;
    }

    static size_t RecordsWithId(int32_t id)
    {
        return static_cast<size_t>(
            std::count_if(g_Competitions.begin(), g_Competitions.end(), [id](const CCompetition& c) { return c.mi_id == id; }));
    }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
};

TEST_F(CustomLeagueTest, FourClubsMakeALeagueRecordOfItsOwnWithSixFixtures)
{
    // A fixture of the world's own cup: the league's start clears it away.
    g_Fixtures.push_back(CFixture());
    g_Fixtures.back().mi_competitionId = 10;
    StartCustomLeague(FOUR);

    const CCompetition& league = League();
    EXPECT_EQ(league.mi_id, CUSTOM_LEAGUE_PREFERRED_ID);
    EXPECT_EQ(RecordsWithId(league.mi_id), 1u);
    EXPECT_STREQ(league.ms_name, "Custom League");
    EXPECT_STREQ(league.ms_shortName, "CL");
    EXPECT_EQ(league.mi_format, 1);
    EXPECT_EQ(league.mi_matchLength, 20);
    EXPECT_EQ(league.mi_matchType, 2);
    EXPECT_EQ(league.mi_roundRobinType, 0) << "one round robin";
    EXPECT_EQ(league.mi_state, 2);
    EXPECT_EQ(league.mi_winPoints, 3);
    EXPECT_EQ(league.mi_drawPoints, 1);
    EXPECT_EQ(league.mi_tiePoints, 0);
    EXPECT_EQ(league.mi_lossPoints, 0);
    // Two round dates per club: round j on day j + 1, round j + 3 on day j + 4.
    const std::vector<std::pair<int32_t, int32_t>> rounds = {{0, 1}, {3, 4}, {1, 2}, {4, 5},
                                                             {2, 3}, {5, 6}, {3, 4}, {6, 7}};
    ASSERT_EQ(league.mv_rounds.size(), rounds.size());
    for (size_t i = 0; i < rounds.size(); ++i) {
        EXPECT_EQ(league.mv_rounds[i].mi_value, rounds[i].first) << i;
        EXPECT_EQ(league.mv_rounds[i].mi_dayNumber, rounds[i].second) << i;
        EXPECT_EQ(league.mv_rounds[i].mi_competitionId, league.mi_id) << i;
    }
    ASSERT_EQ(g_Fixtures.size(), 6u);
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const CFixture& f : g_Fixtures) {
        EXPECT_EQ(f.mi_competitionId, league.mi_id);
        pairs.emplace_back(std::min(f.mi_homeId, f.mi_awayId), std::max(f.mi_homeId, f.mi_awayId));
    }
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(std::adjacent_find(pairs.begin(), pairs.end()), pairs.end()) << "every pair meets once";
    EXPECT_EQ(league.mv_table.size(), 4u);
    EXPECT_EQ(g_customLeagueNext, 0);
    EXPECT_EQ(g_customLeagueRows.size(), 6u) << "the six fixtures to come";
    // The rounds' dates do not follow the rounds (round 1 on day 4, round 2
    // on day 2): the fixtures stand in date order, the order they are played
    // and listed in.
    for (size_t i = 1; i < g_Fixtures.size(); ++i)
        EXPECT_LE(g_Fixtures[i - 1].m_date.mi_dayNumber, g_Fixtures[i].m_date.mi_dayNumber) << i;
    for (size_t i = 0; i < g_customLeagueRows.size() && i < g_Fixtures.size(); ++i) {
        EXPECT_EQ(g_customLeagueRows[i].mi_firstTeamId, g_Fixtures[i].mi_homeId) << i;
        EXPECT_EQ(g_customLeagueRows[i].mi_secondTeamId, g_Fixtures[i].mi_awayId) << i;
    }
}

TEST_F(CustomLeagueTest, TheLeagueTakesTheLowestFreeDomesticIdWhenThreeIsHeld)
{
    struct Case {
        std::vector<int32_t> held;
        int32_t expected;
    };
    const Case cases[] = {{{}, 3}, {{3}, 1}, {{1, 2, 3}, 4}};
    for (const Case& t : cases) {
        LoadGeneratedWorld();
        g_customLeagueId = 0;
        for (int32_t id : t.held) {
            g_Competitions.emplace_back();
            g_Competitions.back().mi_id = id;
        }
        StartCustomLeague(FOUR);
        EXPECT_EQ(g_customLeagueId, t.expected);
        EXPECT_EQ(RecordsWithId(t.expected), 1u + (std::count(t.held.begin(), t.held.end(), t.expected) ? 1u : 0u));
        EXPECT_EQ(g_Fixtures.size(), 6u);
    }
}

TEST_F(CustomLeagueTest, EachContinuePlaysOneWholeTwentyOverMatchIntoTheLeaguesTable)
{
    const CCompetition cupBefore = *FindCompetition(10);
    StartCustomLeague(FOUR);
    for (int played = 1; played <= 6; ++played) {
        ASSERT_TRUE(PlayNextCustomLeagueMatch()) << played;
        EXPECT_EQ(g_customLeagueNext, played);
        EXPECT_TRUE(g_LiveMatches.empty());
        ASSERT_EQ(g_FinishedMatches.size(), static_cast<size_t>(played));
        const CMatch& m = *g_FinishedMatches.back();
        EXPECT_EQ(m.mi_status, MATCHSTATUS_FINISHED);
        EXPECT_EQ(m.mi_competitionId, g_customLeagueId);
        EXPECT_EQ(m.mi_matchType, 2) << "the league's class, not the cup's four days";
        EXPECT_EQ(m.mi_length, 20);
        EXPECT_EQ(m.mb_homeHuman + m.mb_awayHuman, 0);

        const CCompetition& league = League();
        int matches = 0;
        for (const CTableRow& row : league.mv_table) {
            matches += row.SumResultCounts();
            // Three a win, one a draw, none for a tie or a loss, and the
            // bonus points the match awarded.
            EXPECT_EQ(row.mi_points,
                      3 * row.mi_wins + row.mi_draws + row.mi_battingBonus + row.mi_bowlingBonus)
                << row.mi_teamId;
        }
        EXPECT_EQ(matches, 2 * played) << "both sides of every match booked";
        // Ordered by points, then net run rate.
        for (size_t i = 1; i < league.mv_table.size(); ++i)
            EXPECT_GE(league.mv_table[i - 1].mi_points, league.mv_table[i].mi_points) << played << " row " << i;
        EXPECT_EQ(g_customLeagueRows.size(), 6u);
        EXPECT_EQ(std::count_if(g_customLeagueRows.begin(), g_customLeagueRows.end(),
                                [](const CMatchListRow& r) { return r.mi_kind == MATCHROW_FINISHED; }),
                  played);
    }
    const CCompetition& cup = *FindCompetition(10);
    EXPECT_EQ(cup.mv_table.size(), cupBefore.mv_table.size());
    for (size_t i = 0; i < cup.mv_table.size(); ++i)
        EXPECT_EQ(cup.mv_table[i].mi_points, cupBefore.mv_table[i].mi_points) << "the cup's table stays as it was";
    EXPECT_TRUE(CareerProblems().empty()) << CareerProblems().front();

    // After the last fixture Continue changes nothing.
    const std::vector<CTableRow> table = League().mv_table;
    EXPECT_FALSE(PlayNextCustomLeagueMatch());
    EXPECT_EQ(g_customLeagueNext, 6);
    EXPECT_EQ(g_FinishedMatches.size(), 6u);
    ASSERT_EQ(League().mv_table.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(League().mv_table[i].mi_points, table[i].mi_points);
}

// A twenty-over match ends on its day; the whole-match play the league's
// Continue uses goes on past every close of play of a longer match at once,
// the calendar left where it stands.
TEST_F(CustomLeagueTest, AWholeMatchIsPlayedOnPastEachCloseOfPlay)
{
    g_Fixtures.assign(1, CFixture());
    CFixture& f = g_Fixtures.front();
    f.mi_fixtureNumber = 1;
    f.mi_homeId = 1101;
    f.mi_awayId = 1102;
    f.mi_competitionId = 10; // four days
    f.m_date = m_calendar.m_date;
    m_calendar.CreateMatch(1);
    ASSERT_EQ(g_LiveMatches.size(), 1u);
    const CDate today = m_calendar.m_date;
    CMatch& m = *g_LiveMatches.front();
    ASSERT_TRUE(PlayMatchToEnd(m, false));
    EXPECT_EQ(m.mi_status, MATCHSTATUS_FINISHED);
    const auto days = std::count_if(m.mv_log.begin(), m.mv_log.end(),
                                    [](const CMatchEvent& e) { return e.mi_code == MATCHEVENT_DAY; });
    EXPECT_GE(days, 1) << "the match went on past a close of play";
    EXPECT_EQ(m_calendar.m_date.mi_day, today.mi_day);
    EXPECT_EQ(m_calendar.m_date.mi_month, today.mi_month);
}

TEST_F(CustomLeagueTest, FewerThanTwoClubsMakeNoFixtureAndContinueChangesNothing)
{
    for (const std::vector<int32_t>& clubs : {std::vector<int32_t>{}, std::vector<int32_t>{1101}}) {
        // The world's own fixture and match must not be played instead.
        g_Fixtures.assign(1, CFixture());
        g_Fixtures.front().mi_fixtureNumber = 1;
        g_Fixtures.front().mi_homeId = 1101;
        g_Fixtures.front().mi_awayId = 1102;
        g_Fixtures.front().mi_competitionId = 10;
        StartCustomLeague(clubs);
        EXPECT_TRUE(g_Fixtures.empty()) << clubs.size();
        EXPECT_FALSE(PlayNextCustomLeagueMatch()) << clubs.size();
        EXPECT_TRUE(g_FinishedMatches.empty());
        EXPECT_TRUE(g_LiveMatches.empty());
        EXPECT_EQ(League().mv_table.size(), clubs.size());
    }
}

// A fixture that makes no match is passed over with a problem line: the
// next Continue plays the next fixture instead of failing on it again.
TEST_F(CustomLeagueTest, AFixtureThatMakesNoMatchIsPassedOver)
{
    StartCustomLeague(FOUR);
    ASSERT_EQ(g_Fixtures.size(), 6u);
    g_Fixtures[0].mi_homeId = 999999; // a side the world does not hold: no match
    EXPECT_FALSE(PlayNextCustomLeagueMatch());
    EXPECT_EQ(g_customLeagueNext, 1);
    EXPECT_TRUE(g_LiveMatches.empty());
    EXPECT_FALSE(CareerProblems().empty());
    ASSERT_TRUE(PlayNextCustomLeagueMatch());
    EXPECT_EQ(g_customLeagueNext, 2);
    ASSERT_EQ(g_FinishedMatches.size(), 1u);
    EXPECT_EQ(g_FinishedMatches.front()->mi_homeId, g_Fixtures[1].mi_homeId) << "the second fixture";
    EXPECT_EQ(g_FinishedMatches.front()->mi_awayId, g_Fixtures[1].mi_awayId);
}

TEST_F(CustomLeagueTest, ASecondLeagueInOneRunStartsClean)
{
    StartCustomLeague(FOUR);
    ASSERT_TRUE(PlayNextCustomLeagueMatch());
    ASSERT_TRUE(PlayNextCustomLeagueMatch());
    const int32_t firstId = g_customLeagueId;

    StartCustomLeague({1105, 1106, 1101});
    EXPECT_EQ(g_customLeagueId, firstId);
    EXPECT_EQ(RecordsWithId(firstId), 1u) << "the first league's record went";
    EXPECT_EQ(g_customLeagueNext, 0);
    EXPECT_TRUE(g_FinishedMatches.empty());
    EXPECT_EQ(g_Fixtures.size(), 3u);
    for (const CTableRow& row : League().mv_table)
        EXPECT_EQ(row.SumResultCounts() + row.mi_points, 0) << row.mi_teamId;
    ASSERT_TRUE(PlayNextCustomLeagueMatch());
    const CMatch& m = *g_FinishedMatches.front();
    EXPECT_EQ(m.mi_homeId, g_Fixtures.front().mi_homeId) << "the new league's first fixture, none skipped";
    EXPECT_EQ(m.mi_awayId, g_Fixtures.front().mi_awayId);
}

TEST_F(CustomLeagueTest, AtMostThirtyTwoClubsAreTaken)
{
    // Clubs made in memory: the world has six.
    const CTeam model = g_Teams.front();
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < 33; ++i) {
        CTeam club = model;
        club.mi_id = 5000 + i;
        g_Teams.push_back(club);
        ids.push_back(club.mi_id);
    }
    StartCustomLeague(ids);
    EXPECT_EQ(League().mi_numTeams, 32);
    EXPECT_EQ(g_Fixtures.size(), 32u * 31u / 2u);
    EXPECT_EQ(League().mv_rounds.size(), 64u);
}

} // namespace customleaguetest
