// Bilateral series: the booking of each match (tallies, ranking-table
// counters, coaches and job security), the one-day and Test ranking points,
// the yearly rebuild of the ranking tables, the match titles and the status
// texts; and the end of the day handing international results to their
// series and tournaments.
#include "CompetitionFixture.h"

#include "career/InternationalResults.h"
#include "career/Internationals.h"
#include "engine/Match.h"
#include "engine/MatchSetup.h"
#include "world/International.h"
#include "world/Record.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace internationalseriestest {

namespace {

class InternationalSeriesTest : public CompetitionWorldTest {
protected:
    void SetUp() override
    {
        CompetitionWorldTest::SetUp();
        g_scorecardMatch = nullptr;
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
    }
    void TearDown() override
    {
        g_scorecardMatch = nullptr;
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        SetSeriesNationsLookup({});
        SetTournamentTitleLookup({});
        SetSeriesResultLookup(nullptr);
        CompetitionWorldTest::TearDown();
    }

    CCountry& AddNamedNation(int32_t id, const char* name, const char* shortName, int32_t coachId = 0)
    {
        CCountry& nation = AddNation(id, coachId);
        std::snprintf(nation.ms_name, sizeof nation.ms_name, "%s", name);
        std::snprintf(nation.ms_shortName, sizeof nation.ms_shortName, "%s", shortName);
        return nation;
    }

    // A running ranking table (500 or 501) with one row per nation, in
    // that order.
    CCompetition& AddRankingTable(int32_t id, std::initializer_list<int32_t> nations)
    {
        CCompetition& table = AddCompetition(id, nations, 0);
        LayOutTable(table);
        return table;
    }

    // Nations 1 and 2 rated r1 and r2 in the one-day table, and a one-day
    // series of theirs; the world as new first.
    CInternationalSeries& RatedOneDaySeries(int32_t r1, int32_t r2, CCompetition*& table)
    {
        ResetWorld();
        AddNation(1);
        AddNation(2);
        table = &AddRankingTable(COMPID_ODI_RANKING, {1, 2});
        Rate(*table, 1, r1);
        Rate(*table, 2, r2);
        return AddSeries(600, 1, 2);
    }

    // A row rated `rating`: that many points from one ranking match.
    static void Rate(CCompetition& table, int32_t nation, int32_t rating)
    {
        CTableRow* row = table.FindRow(nation);
        ASSERT_NE(row, nullptr);
        if (table.mi_id == COMPID_TEST_RANKING) {
            row->mi_testRankingPoints = rating;
            row->mi_testRankingMatches = 1;
        } else {
            row->mi_odiRankingPoints = rating;
            row->mi_odiRankingMatches = 1;
        }
    }

    static CInternationalSeries& AddSeries(int32_t id, int32_t host, int32_t tourists, int32_t year = 2007)
    {
        CInternationalSeries series;
        series.mi_id = id;
        series.mi_side1 = host;
        series.mi_side2 = tourists;
        series.mi_startDay = 1;
        series.mi_startMonth = 5;
        series.mi_startYear = year;
        g_InternationalSeries.push_back(series);
        return g_InternationalSeries.back();
    }

    // A finished international's result.
    struct CResult {
        int32_t competitionId, home, away, winner, kind;
    };
    static std::unique_ptr<CMatch> Finished(const CResult& r)
    {
        auto m = std::make_unique<CMatch>();
        m->mi_matchId = 77;
        m->mi_competitionId = r.competitionId;
        m->mi_homeId = r.home;
        m->mi_awayId = r.away;
        m->mi_winnerId = r.winner;
        m->mi_resultKind = r.kind;
        m->mi_sideKinds = SIDEKINDS_NATIONS;
        m->mi_status = MATCHSTATUS_FINISHED;
        return m;
    }

    // An eleven of players with the given skill parts (skill sum five
    // times each).
    void PickEleven(CCountry& nation, std::initializer_list<int> skillParts)
    {
        int slot = 0;
        for (int part : skillParts)
            nation.mi_eleven[slot++] = AddPlayer(part);
    }
};

// ------------------------------------------------------ one-day ranking points

// The points each side earns from one match by
// the two ratings and the result, in the series and in table 501; a tie
// earns points and counts as a match in both, as a win does; a draw or an
// abandoned match earns nothing.
TEST_F(InternationalSeriesTest, OneDayRankingPointsByRatingsAndResult)
{
    enum Result { SIDE1, SIDE2, TIE, DRAW, NONE };
    struct Case {
        int32_t r1, r2;
        Result result;
        int32_t p1, p2;
    };
    const Case cases[] = {
        {100, 120, SIDE1, 170, 50},  {100, 120, SIDE2, 70, 150},  {100, 120, TIE, 120, 100},
        {150, 100, SIDE1, 160, 90},  {150, 100, SIDE2, 60, 190},  {150, 100, TIE, 110, 140},
        {100, 150, SIDE1, 190, 60},  {100, 150, SIDE2, 90, 160},  {100, 150, TIE, 140, 110},
        {100, 139, SIDE1, 189, 50},  {100, 140, SIDE1, 190, 50},  {100, 120, DRAW, 0, 0},
        {100, 120, NONE, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r1 << " v " << c.r2 << ", result " << c.result);
        CCompetition* rated = nullptr;
        CInternationalSeries& series = RatedOneDaySeries(c.r1, c.r2, rated);
        CCompetition& table = *rated;
        const int32_t winner = c.result == SIDE1 ? 1 : c.result == SIDE2 ? 2 : c.result == TIE ? 0 : -1;
        const int32_t kind = c.result == TIE    ? RESULT_TIED
                             : c.result == DRAW ? RESULT_DRAWN
                             : c.result == NONE ? RESULT_NO_RESULT
                                                : RESULT_WON_RUNS;
        series.RecordResult(winner, kind);

        const bool earns = c.result != DRAW && c.result != NONE;
        const int32_t seriesMatches = earns ? 1 : 0;
        EXPECT_EQ(series.mi_side1RankingPoints, c.p1);
        EXPECT_EQ(series.mi_side2RankingPoints, c.p2);
        EXPECT_EQ(series.mi_side1RankingMatches, seriesMatches);
        EXPECT_EQ(series.mi_side2RankingMatches, seriesMatches);
        EXPECT_EQ(series.mi_matchesPlayed, 1);
        const CTableRow& row1 = *table.FindRow(1);
        const CTableRow& row2 = *table.FindRow(2);
        EXPECT_EQ(row1.mi_odiRankingPoints, c.r1 + c.p1);
        EXPECT_EQ(row2.mi_odiRankingPoints, c.r2 + c.p2);
        EXPECT_EQ(row1.mi_odiRankingMatches, earns ? 2 : 1);
        EXPECT_EQ(row2.mi_odiRankingMatches, earns ? 2 : 1);
        EXPECT_TRUE(CareerProblems().empty());
    }
}

// Called on its own (as a triangular tournament's series would be), the
// points use the ratings the table holds at that moment.
TEST_F(InternationalSeriesTest, OneDayPointsFollowTheRatingsAsTheyMove)
{
    AddNation(1);
    AddNation(2);
    CCompetition& table = AddRankingTable(COMPID_ODI_RANKING, {1, 2});
    Rate(table, 1, 100);
    Rate(table, 2, 120);
    CInternationalSeries& series = AddSeries(600, 1, 2);
    series.ApplyOdiRankingPoints(1, RESULT_WON_RUNS);  // 170 and 50: now 135 and 85
    series.ApplyOdiRankingPoints(1, RESULT_WON_RUNS);  // 50 apart: the stronger wins, 145 and 75
    EXPECT_EQ(series.mi_side1RankingPoints, 170 + 145);
    EXPECT_EQ(series.mi_side2RankingPoints, 50 + 75);
    EXPECT_EQ(series.mi_side1RankingMatches, 2);
    EXPECT_EQ(table.FindRow(1)->mi_odiRankingPoints, 100 + 170 + 145);
    EXPECT_EQ(table.FindRow(2)->mi_odiRankingMatches, 3);

    // Only a decided match has a winner: a drawn or abandoned match that
    // names a side earns nothing, nor does a winner who did not play.
    series.ApplyOdiRankingPoints(1, RESULT_DRAWN);
    series.ApplyOdiRankingPoints(2, RESULT_NO_RESULT);
    series.ApplyOdiRankingPoints(5, RESULT_WON_RUNS);
    EXPECT_EQ(series.mi_side1RankingPoints, 170 + 145);
    EXPECT_EQ(series.mi_side1RankingMatches, 2);
    EXPECT_EQ(table.FindRow(2)->mi_odiRankingMatches, 3);
}

// ------------------------------------------------------ Test series points

TEST_F(InternationalSeriesTest, TestSeriesPointsAtTheEnd)
{
    struct Case {
        const char* name;
        int32_t r1, r2;
        int32_t scheduled, wins1, wins2, draws, ties;
        int32_t p1, p2, matches;
    };
    const Case cases[] = {
        // S1 = 1 + 0.5 + 1 (the series) = 2.5, S2 = 0.5, M = 3:
        // 160 x 2.5 + 60 x 0.5 and 150 x 0.5 + 50 x 2.5.
        {"two Tests won 1-0 with a draw", 100, 110, 2, 1, 0, 1, 0, 430, 200, 3},
        // No series bonus for a single Test, and M = 1.
        {"one Test won", 100, 110, 1, 1, 0, 0, 0, 160, 50, 1},
        {"one Test drawn", 100, 110, 1, 0, 0, 1, 0, 110, 100, 1},
        // Level: half a point more each; a tie counts as a draw.
        {"two Tests level 1-1", 100, 110, 2, 1, 1, 0, 0, 330, 300, 3},
        {"two Tests, a tie and a draw", 100, 110, 2, 0, 0, 1, 1, 330, 300, 3},
        // 100 apart, the weaker side 1 wins 2-1 of three: Sx = 1, Sy = 3;
        // Px = 210 x 1 + 110 x 3, Py = 190 x 3 + 90 x 1.
        {"weaker host wins 2-1", 100, 200, 3, 2, 1, 0, 0, 660, 540, 4},
        {"stronger host wins 2-1", 200, 100, 3, 2, 1, 0, 0, 740, 460, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        CCompetition& table = AddRankingTable(COMPID_TEST_RANKING, {1, 2});
        Rate(table, 1, c.r1);
        Rate(table, 2, c.r2);
        CInternationalSeries& series = AddSeries(601, 1, 2);
        series.mi_matchesScheduled = c.scheduled;
        series.mi_side1Wins = c.wins1;
        series.mi_side2Wins = c.wins2;
        series.mi_draws = c.draws;
        series.mi_ties = c.ties;
        series.ApplyTestRankingPoints();
        EXPECT_EQ(series.mi_side1RankingPoints, c.p1);
        EXPECT_EQ(series.mi_side2RankingPoints, c.p2);
        EXPECT_EQ(series.mi_side1RankingMatches, c.matches);
        EXPECT_EQ(series.mi_side2RankingMatches, c.matches);
        // The table takes them only when the tour adds them.
        EXPECT_EQ(table.FindRow(1)->mi_testRankingPoints, c.r1);
        EXPECT_TRUE(CareerProblems().empty());
    }
}

// --------------------------------------------------- booking one match

// Each result in the series' tallies and the ranking table's counters and
// runs: the one-day table for an even id, the Test table for an odd one,
// and never the other.
TEST_F(InternationalSeriesTest, ResultsGoToTheTalliesAndTheTableOfTheirKind)
{
    AddNation(1);
    AddNation(2);
    CCompetition& tests = AddRankingTable(COMPID_TEST_RANKING, {1, 2});
    CCompetition& oneDay = AddRankingTable(COMPID_ODI_RANKING, {1, 2});
    CInternationalSeries& series = AddSeries(601, 1, 2);
    series.RecordResult(2, RESULT_WON_INNINGS);
    series.RecordResult(2, RESULT_WON_WICKETS);
    series.RecordResult(-1, RESULT_DRAWN);
    series.RecordResult(-1, RESULT_TIED);
    series.RecordResult(1, RESULT_WON_RUNS);
    series.RecordResult(0, RESULT_NO_RESULT);
    EXPECT_EQ(series.mi_matchesPlayed, 6);
    EXPECT_EQ(series.mi_side1Wins, 1);
    EXPECT_EQ(series.mi_side2Wins, 2);
    EXPECT_EQ(series.mi_draws, 1);
    EXPECT_EQ(series.mi_ties, 1);
    const CTableRow& host = *tests.FindRow(1);
    const CTableRow& tourists = *tests.FindRow(2);
    EXPECT_EQ(host.mi_wins, 1);
    EXPECT_EQ(host.mi_losses, 2);
    EXPECT_EQ(host.mi_draws, 1); // the abandoned match is no draw here
    EXPECT_EQ(host.mi_ties, 1);
    EXPECT_EQ(tourists.mi_wins, 2);
    EXPECT_EQ(tourists.mi_losses, 1);
    EXPECT_EQ(host.mi_winningRun, 1);
    EXPECT_EQ(tourists.mi_losingRun, 1);
    EXPECT_EQ(tourists.mi_unbeatenRun, 0);
    // No points in the table, and the ranking points are the end's work.
    EXPECT_EQ(host.mi_points + tourists.mi_points, 0);
    EXPECT_EQ(series.mi_side1RankingPoints + series.mi_side2RankingPoints, 0);
    EXPECT_EQ(oneDay.FindRow(1)->mi_wins + oneDay.FindRow(1)->mi_losses, 0);
}

// Both coaches' records, and each nation's job security moved twice: first
// against the other side's top ten, then against all eleven. Each side's
// top ten and whole eleven lie on either side of the other's own rating.
TEST_F(InternationalSeriesTest, CoachesAndJobSecurityMoveTwicePerMatch)
{
    AddCoach(71);
    AddCoach(72);
    CCountry& host = AddNation(1, 71);
    CCountry& tourists = AddNation(2, 72);
    AddRankingTable(COMPID_TEST_RANKING, {1, 2});
    PickEleven(host, {48, 48, 48, 48, 48, 48, 48, 48, 48, 48, 200});     // 240, then 309.1
    PickEleven(tourists, {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 0});   // 250, then 227.3
    host.mf_jobSecurity = 90.0f;
    tourists.mf_jobSecurity = 90.0f;
    CInternationalSeries& series = AddSeries(601, 1, 2);
    series.RecordResult(2, RESULT_WON_RUNS);

    // The hosts (240) lose first as the weaker side, then as the stronger.
    float expectedHost = 90.0f;
    expectedHost *= 1.0f - 0.0175f;
    expectedHost *= 1.0f - 0.0225f;
    EXPECT_FLOAT_EQ(host.mf_jobSecurity, expectedHost);
    // The tourists (250) win first as the stronger side, then as the weaker.
    float expectedTourists = 90.0f;
    expectedTourists *= 1.0f + 0.0375f;
    expectedTourists *= 1.0f + 0.05f;
    EXPECT_FLOAT_EQ(tourists.mf_jobSecurity, expectedTourists);
    EXPECT_EQ(FindStaff(72)->mi_careerCounters[STAFFCOUNT_WINS], 1);
    EXPECT_EQ(FindStaff(71)->mi_careerCounters[STAFFCOUNT_LOSSES], 1);

    // A draw: both coaches record a draw; a tie: a tie; no result: nothing.
    series.RecordResult(-1, RESULT_DRAWN);
    series.RecordResult(-1, RESULT_TIED);
    const float before = host.mf_jobSecurity;
    series.RecordResult(0, RESULT_NO_RESULT);
    EXPECT_EQ(host.mf_jobSecurity, before);
    for (int32_t coach : {71, 72}) {
        const CStaff& staff = *FindStaff(coach);
        EXPECT_EQ(staff.mi_careerCounters[STAFFCOUNT_MATCHES], 3) << coach;
        EXPECT_EQ(staff.mi_careerCounters[STAFFCOUNT_DRAWS], 1) << coach;
        EXPECT_EQ(staff.mi_careerCounters[STAFFCOUNT_TIES], 1) << coach;
    }
    EXPECT_TRUE(CareerProblems().empty());
}

// A missing ranking table, an unknown result kind or a winner who did not
// play books nothing at all; a nation without a row in the table is left out
// of it, and its line never lands in another nation's row.
TEST_F(InternationalSeriesTest, MissingTablesAndRowsAreNeverReplacedByOthers)
{
    struct Case {
        const char* name;
        bool table;
        int32_t winner, kind;
    };
    const Case refused[] = {
        {"no table 501", false, 1, RESULT_WON_RUNS},
        {"unknown kind", true, 1, 9},
        {"winner 5 did not play", true, 5, RESULT_WON_RUNS},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        AddNation(1);
        AddNation(2);
        AddCompetition(11, {1001, 1002}); // never a stand-in for a ranking table
        if (c.table)
            AddRankingTable(COMPID_ODI_RANKING, {1, 2});
        CInternationalSeries& series = AddSeries(600, 1, 2);
        const CInternationalSeries before = series;
        series.RecordResult(c.winner, c.kind);
        EXPECT_EQ(series.mi_matchesPlayed, before.mi_matchesPlayed);
        EXPECT_EQ(series.mi_side1Wins + series.mi_side1RankingMatches, 0);
        if (c.table) {
            EXPECT_EQ(FindCompetition(COMPID_ODI_RANKING)->FindRow(1)->mi_wins, 0);
        }
        ASSERT_EQ(CareerProblems().size(), 1u);
    }

    // Nation 2 has no row; nation 7's row comes first in the table.
    ResetWorld();
    AddNation(1);
    AddNation(2);
    CCompetition& table = AddRankingTable(COMPID_ODI_RANKING, {7, 1});
    Rate(table, 7, 300);
    Rate(table, 1, 100);
    CInternationalSeries& series = AddSeries(600, 1, 2);
    series.RecordResult(2, RESULT_WON_WICKETS);
    const CTableRow& other = *table.FindRow(7);
    EXPECT_EQ(other.mi_wins + other.mi_losses, 0);
    EXPECT_EQ(other.mi_odiRankingPoints, 300);
    EXPECT_EQ(other.mi_odiRankingMatches, 1);
    // The booked side plays an unrated side (rating 0): 100 apart, the
    // stronger loses 90.
    const CTableRow& host = *table.FindRow(1);
    EXPECT_EQ(host.mi_losses, 1);
    EXPECT_EQ(host.mi_odiRankingPoints, 100 + 10);
    EXPECT_EQ(series.mi_side2Wins, 1);
    EXPECT_EQ(series.mi_side2RankingPoints, 90);
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_NE(CareerProblems()[0].find("nation 2 has no row in table 501"), std::string::npos);

    // A Test series ending without table 500 earns nothing.
    ClearCareerProblems();
    CInternationalSeries& tests = AddSeries(601, 1, 2);
    tests.mi_matchesScheduled = 1;
    tests.mi_side1Wins = 1;
    tests.ApplyTestRankingPoints();
    EXPECT_EQ(tests.mi_side1RankingPoints, 0);
    EXPECT_EQ(tests.mi_side1RankingMatches, 0);
    EXPECT_EQ(CareerProblems().size(), 1u);
}

// Two nations outside the ranking table (the associates' own series): the
// series keeps its tallies, the table and its rows stay as they were, and
// nothing is a problem.
TEST_F(InternationalSeriesTest, ASeriesOfTwoUnrankedNationsBooksOutsideTheTable)
{
    AddNation(11);
    AddNation(14);
    CCompetition& table = AddRankingTable(COMPID_ODI_RANKING, {1, 2});
    Rate(table, 1, 120);
    CInternationalSeries& series = AddSeries(600, 11, 14);
    for (int32_t winner : {11, 14, 14}) {
        series.RecordResult(winner, RESULT_WON_RUNS);
        series.ApplyOdiRankingPoints(winner, RESULT_WON_RUNS);
    }
    EXPECT_EQ(series.mi_matchesPlayed, 3);
    EXPECT_EQ(series.mi_side1Wins, 1);
    EXPECT_EQ(series.mi_side2Wins, 2);
    const CTableRow& row = *table.FindRow(1);
    EXPECT_EQ(row.mi_odiRankingPoints, 120);
    EXPECT_EQ(row.mi_odiRankingMatches, 1);
    EXPECT_EQ(row.mi_wins + row.mi_losses + table.FindRow(2)->mi_wins + table.FindRow(2)->mi_losses, 0);
    EXPECT_TRUE(CareerProblems().empty());
}

// ------------------------------------------------------ the yearly rebuild

// On 1 January 2011 the finished series of the last three years count with
// weights by age; older ones expire for good; running series and series of
// the other kind do not count; the rows' old figures are replaced.
TEST_F(InternationalSeriesTest, TheYearlyRebuildWeighsSeriesByAge)
{
    struct Case {
        int32_t kind;
        int32_t year;
        int32_t points, matches;
        int32_t state;
    };
    const Case cases[] = {
        {1, 2011, 1000, 10, SERIESSTATE_FINISHED}, {1, 2010, 1000, 10, SERIESSTATE_FINISHED},
        {1, 2009, 660, 7, SERIESSTATE_FINISHED},   {1, 2008, 330, 3, SERIESSTATE_FINISHED},
        {1, 2007, 0, 0, SERIESSTATE_EXPIRED},      {0, 2009, 1000, 10, SERIESSTATE_FINISHED},
        {0, 2008, 500, 5, SERIESSTATE_FINISHED},   {0, 2007, 0, 0, SERIESSTATE_EXPIRED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", series of " << c.year);
        ResetWorld();
        m_calendar.m_date.mi_day = 1;
        m_calendar.m_date.mi_month = 1;
        m_calendar.m_date.mi_year = 2011;
        const int32_t tableId = c.kind == 0 ? COMPID_TEST_RANKING : COMPID_ODI_RANKING;
        CCompetition& table = AddRankingTable(tableId, {1, 2});
        Rate(table, 1, 9999);
        const int32_t id = c.kind == 0 ? 601 : 600;
        CInternationalSeries& series = AddSeries(id, 1, 2, c.year);
        series.mi_state = SERIESSTATE_FINISHED;
        series.mi_side1RankingPoints = 1000;
        series.mi_side1RankingMatches = 10;
        series.mi_side2RankingPoints = 400;
        series.mi_side2RankingMatches = 10;
        // Neither of these counts: still running, and the other kind.
        AddSeries(id + 2, 1, 2, 2010).mi_side1RankingPoints = 5000;
        CInternationalSeries& other = AddSeries(id + 1, 1, 2, 2010);
        other.mi_state = SERIESSTATE_FINISHED;
        other.mi_side1RankingPoints = other.mi_side1RankingMatches = 7000;

        RecomputeRankingTables(table, c.kind);
        const CTableRow& row = *table.FindRow(1);
        EXPECT_EQ(c.kind == 0 ? row.mi_testRankingPoints : row.mi_odiRankingPoints, c.points);
        EXPECT_EQ(c.kind == 0 ? row.mi_testRankingMatches : row.mi_odiRankingMatches, c.matches);
        EXPECT_EQ(g_InternationalSeries[0].mi_state, c.state);
        EXPECT_EQ(g_InternationalSeries[2].mi_state, SERIESSTATE_FINISHED); // the other kind untouched
        EXPECT_TRUE(CareerProblems().empty());
    }
}

// The weighted sums are rounded, not cut toward zero: a nation whose series
// rated it 100 still rates about 100 after the rebuild, whatever the ages
// and lengths of its series. Cut, 1.98 matches became 1 and the rating
// nearly doubled, or 0.99 became 0 and the nation fell out of the table.
TEST_F(InternationalSeriesTest, TheRebuildKeepsTheRatingTheSeriesEarned)
{
    struct Series {
        int32_t year, matches;
    };
    struct Case {
        const char* what;
        int32_t kind;
        std::vector<Series> series;
        int32_t matches;
    };
    const Case cases[] = {
        {"six one-day matches three years old", 1, {{2008, 6}}, 2},
        {"three one-day matches two years old", 1, {{2009, 3}}, 2},
        {"three one-day matches three years old", 1, {{2008, 3}}, 1},
        {"one-day series of every age", 1, {{2008, 5}, {2009, 4}, {2010, 3}, {2011, 1}}, 8},
        {"three Tests three years old", 0, {{2008, 3}}, 2},
        {"Tests of every age", 0, {{2008, 5}, {2009, 4}, {2010, 3}}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        m_calendar.m_date.mi_year = 2011;
        const int32_t tableId = c.kind == 0 ? COMPID_TEST_RANKING : COMPID_ODI_RANKING;
        CCompetition& table = AddRankingTable(tableId, {1, 2});
        int32_t id = c.kind == 0 ? 601 : 600;
        for (const Series& one : c.series) {
            CInternationalSeries& series = AddSeries(id, 1, 2, one.year);
            id += 2;
            series.mi_state = SERIESSTATE_FINISHED;
            series.mi_side1RankingMatches = series.mi_side2RankingMatches = one.matches;
            series.mi_side1RankingPoints = series.mi_side2RankingPoints = 100 * one.matches;
        }
        RecomputeRankingTables(table, c.kind);
        const CTableRow& row = *table.FindRow(1);
        const int32_t points = c.kind == 0 ? row.mi_testRankingPoints : row.mi_odiRankingPoints;
        const int32_t matches = c.kind == 0 ? row.mi_testRankingMatches : row.mi_odiRankingMatches;
        EXPECT_EQ(matches, c.matches);
        ASSERT_GT(matches, 0);
        EXPECT_NEAR(points / matches, 100, 25);
    }
}

// Each nation sums its own side of every series it played, and the table is
// put in rating order again with its places numbered.
TEST_F(InternationalSeriesTest, TheRebuildSumsEachNationsSideAndReordersTheTable)
{
    m_calendar.m_date.mi_year = 2012;
    CCompetition& table = AddRankingTable(COMPID_ODI_RANKING, {1, 2, 3});
    auto finished = [](int32_t id, int32_t host, int32_t tourists, int32_t year, int32_t p1, int32_t p2) {
        CInternationalSeries& s = AddSeries(id, host, tourists, year);
        s.mi_state = SERIESSTATE_FINISHED;
        s.mi_side1RankingPoints = p1;
        s.mi_side2RankingPoints = p2;
        s.mi_side1RankingMatches = s.mi_side2RankingMatches = 2;
    };
    finished(600, 1, 2, 2011, 100, 300); // 1: 100/2, 2: 300/2
    finished(602, 3, 1, 2012, 500, 60);  // 3: 500/2, 1: 60/2
    finished(604, 2, 3, 2010, 100, 100); // weight 0.66: 2 and 3 get 66 from 1.32 matches
    RecomputeRankingTables(table, 1);
    struct Expected {
        int32_t nation, points, matches;
    };
    // Ratings: 3 566/3 = 188, 2 366/3 = 122, 1 160/4 = 40.
    const Expected expected[] = {{3, 566, 3}, {2, 366, 3}, {1, 160, 4}};
    ASSERT_EQ(table.mv_table.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.mv_table[i].mi_teamId, expected[i].nation);
        EXPECT_EQ(table.mv_table[i].mi_odiRankingPoints, expected[i].points);
        EXPECT_EQ(table.mv_table[i].mi_odiRankingMatches, expected[i].matches);
        EXPECT_EQ(table.mv_table[i].mi_position, static_cast<int32_t>(i + 1));
    }
}

// Sums beyond the range of an int (only a damaged record can hold such
// points) stop at its ends.
TEST_F(InternationalSeriesTest, TheRebuildStopsHugeSumsAtTheLargestInt)
{
    m_calendar.m_date.mi_year = 2011;
    CCompetition& table = AddRankingTable(COMPID_TEST_RANKING, {1, 2});
    for (int32_t id : {601, 603}) {
        CInternationalSeries& s = AddSeries(id, 1, 2, 2011);
        s.mi_state = SERIESSTATE_FINISHED;
        s.mi_side1RankingPoints = 2000000000;
        s.mi_side2RankingPoints = -2000000000;
        s.mi_side1RankingMatches = s.mi_side2RankingMatches = 1;
    }
    RecomputeRankingTables(table, 0);
    EXPECT_EQ(table.FindRow(1)->mi_testRankingPoints, INT32_MAX);
    EXPECT_EQ(table.FindRow(2)->mi_testRankingPoints, INT32_MIN);
    EXPECT_EQ(table.FindRow(1)->mi_testRankingMatches, 2);
}

// Ratings and points a damaged save brings in at the ends of the int range:
// the one-day points (a rating 50 or 90 up or down) and the rows' and the
// series' sums stick at the range's ends; a Test series with its draws,
// ties and matches at the largest int counts one match more no further.
TEST_F(InternationalSeriesTest, PointsAtTheIntRangesEndsStickThere)
{
    struct Case {
        const char* what;
        int32_t r1, r2, seriesPoints;
        int32_t winner; // 1, 2, or 0 for a tie
        int32_t row1, row2, series1;
    };
    const Case cases[] = {
        {"two top ratings, the host wins", INT32_MAX, INT32_MAX, INT32_MAX, 1, INT32_MAX, INT32_MAX, INT32_MAX},
        {"two bottom ratings, the host loses", INT32_MIN, INT32_MIN, INT32_MIN, 2, INT32_MIN, INT32_MIN, INT32_MIN},
        {"ratings far apart, the weaker wins", INT32_MIN, INT32_MAX, 0, 1, INT32_MIN, INT32_MAX, INT32_MIN + 90},
        {"ratings far apart, a tie", INT32_MAX, INT32_MIN, 0, 0, INT32_MAX, INT32_MIN, INT32_MAX - 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCompetition* rated = nullptr;
        CInternationalSeries& series = RatedOneDaySeries(c.r1, c.r2, rated);
        CCompetition& table = *rated;
        series.mi_side1RankingPoints = series.mi_side2RankingPoints = c.seriesPoints;
        series.mi_side1RankingMatches = series.mi_side2RankingMatches = INT32_MAX;
        series.RecordResult(c.winner, c.winner == 0 ? RESULT_TIED : RESULT_WON_RUNS);
        EXPECT_EQ(table.FindRow(1)->mi_odiRankingPoints, c.row1);
        EXPECT_EQ(table.FindRow(2)->mi_odiRankingPoints, c.row2);
        EXPECT_EQ(series.mi_side1RankingPoints, c.series1);
        EXPECT_EQ(series.mi_side1RankingMatches, INT32_MAX);
    }

    ResetWorld();
    AddNation(1);
    AddNation(2);
    CCompetition& table = AddRankingTable(COMPID_TEST_RANKING, {1, 2});
    Rate(table, 1, INT32_MAX);
    Rate(table, 2, INT32_MIN);
    CInternationalSeries& series = AddSeries(601, 1, 2);
    series.mi_matchesScheduled = INT32_MAX;
    series.mi_side1Wins = INT32_MAX;
    series.mi_draws = INT32_MAX;
    series.mi_ties = INT32_MAX;
    series.ApplyTestRankingPoints();
    EXPECT_EQ(series.mi_side1RankingMatches, INT32_MAX);
    EXPECT_EQ(series.mi_side1RankingPoints, INT32_MAX);
}

// ------------------------------------------------------------------- texts

TEST_F(InternationalSeriesTest, MatchTitlesByMatchesPlayed)
{
    AddNamedNation(1, "Australia", "AUS");
    AddNamedNation(2, "England", "ENG");
    AddNamedNation(3, "India", "IND");
    struct Case {
        int32_t id, played;
        const char* title;
    };
    const Case cases[] = {
        {601, 0, "1st Test Match"}, {601, 4, "5th Test Match"}, {601, 5, "6th Test Match"},
        {601, 6, ""},               {601, -1, ""},             {600, 0, "1st One Day International"},
        {600, 7, "8th One Day International"},                  {600, 8, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " after " << c.played);
        CInternationalSeries series;
        series.mi_id = c.id;
        series.mi_matchesPlayed = c.played;
        EXPECT_EQ(series.GetMatchTitle(), c.title);
    }

    // A pair series of a triangular tournament names the three sides in the
    // tournament's order; without its tournament it numbers its matches.
    CTriangularTournament tournament;
    tournament.mi_id = 604;
    tournament.mv_teams = {1, 2, 3};
    tournament.mi_host = 1;
    g_TriangularTournaments.push_back(tournament);
    CInternationalSeries pair;
    pair.mi_id = 604;
    pair.mi_side1 = 2;
    pair.mi_side2 = 3;
    pair.mi_triangularId = 604;
    pair.mi_matchesPlayed = 9;
    EXPECT_EQ(pair.GetMatchTitle(), "Triangular Tournament (AUS, ENG, IND)");
    pair.mi_triangularId = 606;
    pair.mi_matchesPlayed = 1;
    EXPECT_EQ(pair.GetMatchTitle(), "2nd One Day International");
}

TEST_F(InternationalSeriesTest, StatusTexts)
{
    AddNamedNation(1, "Australia", "AUS");
    AddNamedNation(2, "England", "ENG");
    struct Case {
        int32_t state, wins1, wins2;
        const char* text;
    };
    const Case cases[] = {
        {SERIESSTATE_FINISHED, 1, 3, "England won the series 3-1"},
        {SERIESSTATE_FINISHED, 2, 0, "Australia won the series 2-0"},
        {SERIESSTATE_FINISHED, 1, 1, "Series drawn 1-1"},
        {SERIESSTATE_RUNNING, 1, 1, "Series is level at 1-1"},
        {SERIESSTATE_RUNNING, 0, 0, "Series is level at 0-0"},
        {SERIESSTATE_RUNNING, 2, 1, "Australia lead the series 2-1"},
        {SERIESSTATE_RUNNING, 0, 1, "England lead the series 1-0"},
        {SERIESSTATE_EXPIRED, 0, 2, "England lead the series 2-0"},
    };
    for (const Case& c : cases) {
        CInternationalSeries series;
        series.mi_id = 601;
        series.mi_side1 = 1;
        series.mi_side2 = 2;
        series.mi_state = c.state;
        series.mi_side1Wins = c.wins1;
        series.mi_side2Wins = c.wins2;
        EXPECT_EQ(series.GetStatusText(), c.text);
    }
}

// A match that ended today counts in the status from the moment it ended,
// before the evening books it, and once every scheduled match is played the
// series reads as won or drawn though its tour closes it later. A match
// still in play, one already booked and another series' match do not count;
// a triangular tournament's pair series is never "won".
TEST_F(InternationalSeriesTest, StatusCountsTheMatchThatEndedToday)
{
    AddNamedNation(1, "Australia", "AUS");
    AddNamedNation(2, "England", "ENG");
    AddNamedNation(3, "India", "IND");
    CInternationalSeries& odis = AddSeries(600, 1, 2);
    odis.mi_matchesScheduled = 3;
    auto live = [](int32_t competition, int32_t home, int32_t away, int32_t winner, int status) {
        auto m = std::make_unique<CMatch>();
        m->mi_competitionId = competition;
        m->mi_homeId = home;
        m->mi_awayId = away;
        m->mi_winnerId = winner;
        m->mi_resultKind = winner > 0 ? RESULT_WON_RUNS : RESULT_NO_RESULT;
        m->mi_status = status;
        g_LiveMatches.push_back(std::move(m));
        return g_LiveMatches.back().get();
    };

    CMatch* first = live(600, 1, 2, 2, MATCHSTATUS_PLAY);
    EXPECT_EQ(odis.GetStatusText(), "Series is level at 0-0");
    first->mi_status = MATCHSTATUS_FINISHED;
    EXPECT_EQ(odis.GetStatusText(), "England lead the series 1-0");

    // The first two booked, the third ended today: the series is won.
    g_LiveMatches.clear();
    odis.mi_matchesPlayed = 2;
    odis.mi_side2Wins = 2;
    live(602, 1, 2, 1, MATCHSTATUS_FINISHED); // another series' match
    EXPECT_EQ(odis.GetStatusText(), "England lead the series 2-0");
    live(600, 1, 2, 2, MATCHSTATUS_FINISHED);
    EXPECT_EQ(odis.GetStatusText(), "England won the series 3-0");
    // While the evening books it, it is counted from the series alone.
    SetTodaysResultsBooked(true);
    EXPECT_EQ(odis.GetStatusText(), "England lead the series 2-0");
    SetTodaysResultsBooked(false);
    // An abandoned last match leaves the series decided on its wins.
    g_LiveMatches.back()->mi_winnerId = 0;
    g_LiveMatches.back()->mi_resultKind = RESULT_NO_RESULT;
    EXPECT_EQ(odis.GetStatusText(), "England won the series 2-0");

    // A triangular tournament's pair: its match counts, the series is not won.
    g_LiveMatches.clear();
    CInternationalSeries& pair = AddSeries(604, 1, 3);
    pair.mi_triangularId = 606;
    pair.mi_matchesScheduled = 1;
    live(606, 3, 1, 3, MATCHSTATUS_FINISHED);
    EXPECT_EQ(pair.GetStatusText(), "India lead the series 1-0");
    g_LiveMatches.clear();
}

// The match title's nations and the series news' score come from the
// records once the career's lookups are installed.
TEST_F(InternationalSeriesTest, LookupsForMatchTitlesAndSeriesNews)
{
    AddNamedNation(1, "Australia", "AUS");
    AddNamedNation(2, "England", "ENG");
    AddNamedNation(3, "India", "IND");
    CInternationalSeries& tests = AddSeries(601, 1, 2);
    tests.mi_side1Wins = 1;
    tests.mi_side2Wins = 3;
    CTriangularTournament tournament;
    tournament.mi_id = 602;
    tournament.mv_teams = {1, 3, 2};
    tournament.mi_host = 1;
    g_TriangularTournaments.push_back(tournament);
    InstallInternationalLookups();

    CMatch test;
    test.mi_competitionId = 601;
    test.mi_homeId = 1;
    test.mi_awayId = 2;
    test.mi_stage = -66;
    EXPECT_EQ(std::string(test.GetTitle()), "England in Australia Test Series, 5th Test");
    // A triangular tournament's matches carry the tournament's title,
    // whichever two of its sides play: no bilateral tour names a match its
    // "tourist" or its host is not in.
    for (const auto& [home, away] : {std::pair{2, 3}, std::pair{1, 3}, std::pair{2, 1}}) {
        CMatch triangular;
        triangular.mi_competitionId = 602;
        triangular.mi_homeId = home;
        triangular.mi_awayId = away;
        EXPECT_EQ(std::string(triangular.GetTitle()), "Triangular Tournament (AUS, IND, ENG)");
    }
    // No record: the match's own sides.
    CMatch unknown;
    unknown.mi_competitionId = 801;
    unknown.mi_homeId = 3;
    unknown.mi_awayId = 2;
    EXPECT_EQ(std::string(unknown.GetTitle()), "England in India");

    CNewsItem item;
    item.mi_newsType = 6001;
    item.mi_subject2 = 601;
    EXPECT_EQ(ExpandNewsText(item, "won<series_result>"), "won3-1");
    tests.mi_side1Wins = 2;
    tests.mi_side2Wins = 2;
    EXPECT_EQ(ExpandNewsText(item, "drawn<series_result>"), "drawn2-2");
    item.mi_subject2 = 699;
    EXPECT_EQ(ExpandNewsText(item, "drawn<series_result>"), "drawn");
}

// ------------------------------------------------------- the end of the day

// Each kind of international match reaches its own record: a Test its
// series, a one-day international of a triangular tournament the tournament
// and the pair's series (sides in either order), a plain one-day
// international its series, a group match its tournament. A missing record
// books nothing and leaves a line.
TEST_F(InternationalSeriesTest, FinishedMatchesReachTheirRecords)
{
    for (int32_t nation = 1; nation <= 4; ++nation)
        AddNation(nation);
    AddRankingTable(COMPID_TEST_RANKING, {1, 2, 3, 4});
    AddRankingTable(COMPID_ODI_RANKING, {1, 2, 3, 4});
    AddSeries(601, 1, 2);
    // The triangular 604 and its pair series, which share its id.
    CTriangularTournament tournament;
    tournament.mi_id = 604;
    tournament.mv_teams = {1, 2, 3};
    for (int32_t team : tournament.mv_teams)
        tournament.mv_table.emplace_back(team, 604);
    g_TriangularTournaments.push_back(tournament);
    for (auto [host, tourists] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{1, 3}})
        AddSeries(604, host, tourists).mi_triangularId = 604;
    // A plain one-day series 606 of 1 v 4.
    AddSeries(606, 1, 4);
    // Group 506 in its group stage, 1 and 2 in its one group, with its own
    // and 505's points.
    AddRankingTable(505, {});
    AddRankingTable(506, {});
    CGroupTournament group;
    group.mi_id = 506;
    group.mi_stage = 1;
    group.mi_numGroups = 1;
    group.mv_groups.resize(1);
    group.mv_groups[0].mv_table = {CTableRow(1, 506), CTableRow(2, 506)};
    g_GroupTournaments.push_back(group);

    struct Case {
        const char* name;
        CResult match;
        int32_t tournaments, series;
        size_t seriesIndex; // the series booked, when one is
        size_t problems;
    };
    const Case cases[] = {
        {"Test", {601, 1, 2, 2, RESULT_WON_RUNS}, 0, 1, 0, 0},
        {"triangular, sides reversed", {604, 3, 2, 3, RESULT_WON_RUNS}, 1, 1, 2, 0},
        {"plain one-day series", {606, 4, 1, 4, RESULT_WON_RUNS}, 0, 1, 4, 0},
        {"group tournament", {506, 1, 2, 1, RESULT_WON_RUNS}, 1, 0, 0, 0},
        {"no such series", {603, 1, 2, 1, RESULT_WON_RUNS}, 0, 0, 0, 1},
        {"no pair series", {604, 1, 4, 1, RESULT_WON_RUNS}, 1, 0, 0, 2}, // nor a row for 4
        {"no such group tournament", {507, 1, 2, 1, RESULT_WON_RUNS}, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearCareerProblems();
        std::vector<int32_t> played;
        for (const CInternationalSeries& s : g_InternationalSeries)
            played.push_back(s.mi_matchesPlayed);
        const std::unique_ptr<CMatch> match = Finished(c.match);
        const int32_t id = c.match.competitionId;
        const CInternationalBooking booked = id < 600      ? RecordGroupTournamentResult(*match)
                                             : id % 2 != 0 ? RecordSeriesResult(*match)
                                                           : RecordTriangularResult(*match);
        EXPECT_EQ(booked.mi_tournaments, c.tournaments);
        EXPECT_EQ(booked.mi_series, c.series);
        for (size_t i = 0; i < g_InternationalSeries.size(); ++i) {
            const bool bookedHere = c.series > 0 && i == c.seriesIndex;
            EXPECT_EQ(g_InternationalSeries[i].mi_matchesPlayed, played[i] + (bookedHere ? 1 : 0)) << i;
        }
        EXPECT_EQ(CareerProblems().size(), c.problems);
    }
    // The pair 2 v 3 earned its one-day points; nation 3 won as tourists.
    EXPECT_EQ(g_InternationalSeries[2].mi_side2Wins, 1);
    CCompetition* oneDay = FindCompetition(COMPID_ODI_RANKING);
    ASSERT_NE(oneDay, nullptr);
    EXPECT_EQ(oneDay->FindRow(3)->mi_odiRankingMatches, 1);
    EXPECT_EQ(oneDay->FindRow(4)->mi_wins, 1);
}

// A pair series that lost its link to the tournament is still found by the
// tournament's id as its own.
TEST_F(InternationalSeriesTest, ATriangularMatchFallsBackToTheSeriesWithItsId)
{
    AddNation(1);
    AddNation(2);
    AddRankingTable(COMPID_ODI_RANKING, {1, 2});
    CTriangularTournament tournament;
    tournament.mi_id = 604;
    tournament.mv_teams = {1, 2, 3};
    for (int32_t team : tournament.mv_teams)
        tournament.mv_table.emplace_back(team, 604);
    g_TriangularTournaments.push_back(tournament);
    g_TriangularTournaments.push_back(tournament); // every tournament with the id
    AddSeries(604, 2, 1);
    AddSeries(604, 1, 3); // another pair: not this match
    const CInternationalBooking booked = RecordTriangularResult(*Finished({604, 1, 2, 0, RESULT_TIED}));
    EXPECT_EQ(booked.mi_tournaments, 2);
    EXPECT_EQ(booked.mi_series, 1);
    EXPECT_EQ(g_InternationalSeries[0].mi_ties, 1);
    EXPECT_EQ(g_InternationalSeries[1].mi_matchesPlayed, 0);
    for (const std::string& line : CareerProblems())
        ADD_FAILURE() << line;
}

// Through the day's end: finished internationals are booked into their
// series and move to the finished list.
TEST_F(InternationalSeriesTest, TheEndOfTheDayBooksFinishedInternationals)
{
    AddNation(1);
    AddNation(2);
    AddRankingTable(COMPID_TEST_RANKING, {1, 2});
    AddRankingTable(COMPID_ODI_RANKING, {1, 2});
    AddSeries(601, 1, 2);
    AddSeries(600, 1, 2);
    const std::pair<int32_t, int32_t> matches[] = {{601, MATCHTYPE_TEST}, {600, MATCHTYPE_ODI}};
    for (const auto& [competition, type] : matches) {
        std::unique_ptr<CMatch> match = Finished({competition, 1, 2, 2, RESULT_WON_WICKETS});
        match->mi_matchId = static_cast<int32_t>(g_LiveMatches.size()) + 1;
        match->mi_matchType = type;
        match->mi_seasonId = m_calendar.m_date.mi_seasonId;
        g_LiveMatches.push_back(std::move(match));
    }
    m_calendar.mi_dayStep = DAYSTEP_END;
    m_calendar.BookEndOfDay();
    EXPECT_TRUE(g_LiveMatches.empty());
    EXPECT_EQ(g_FinishedMatches.size(), 2u);
    EXPECT_EQ(FindInternationalSeries(601)->mi_side2Wins, 1);
    EXPECT_EQ(FindInternationalSeries(600)->mi_side2Wins, 1);
    EXPECT_EQ(FindInternationalSeries(600)->mi_side2RankingMatches, 1);
    EXPECT_TRUE(CareerProblems().empty()) << CareerProblems().front();
}

// A series played out is news on the home page the morning after its last
// match: the evening books the match after the date has turned, and the
// result is in every user coach's inbox then, dated that morning, for a
// Test series and a one-day series alike. A match that is not the last
// brings no such news.
TEST_F(InternationalSeriesTest, ASeriesPlayedOutIsInTheInboxTheMorningAfterItsLastMatch)
{
    struct Case {
        const char* what;
        int32_t seriesId;
        int32_t matchType;
        int32_t scheduled; // the booked match is the second
        int32_t newsType;  // 0: none
    };
    const Case cases[] = {
        {"a two-Test series", 601, MATCHTYPE_TEST, 2, NEWS_INTERNATIONAL_SERIES_WON},
        {"a two-match one-day series", 600, MATCHTYPE_ODI, 2, NEWS_INTERNATIONAL_SERIES_DRAWN},
        {"three one-day internationals", 600, MATCHTYPE_ODI, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        g_UserCoaches.clear();
        AddNamedNation(1, "Westmark", "WES");
        AddNamedNation(2, "Ostland", "OST");
        CUserCoach& observer = AddObserver();
        AddRankingTable(COMPID_TEST_RANKING, {1, 2});
        AddRankingTable(COMPID_ODI_RANKING, {1, 2});
        CInternationalSeries& series = AddSeries(c.seriesId, 1, 2);
        series.mi_matchesScheduled = c.scheduled;
        series.mi_matchesPlayed = 1;
        // The Test series' first match went to the tourists; the one-day
        // series' to the hosts.
        (c.seriesId % 2 != 0 ? series.mi_side2Wins : series.mi_side1Wins) = 1;
        std::unique_ptr<CMatch> match = Finished({c.seriesId, 1, 2, 2, RESULT_WON_WICKETS});
        match->mi_matchType = c.matchType;
        match->mi_seasonId = m_calendar.m_date.mi_seasonId;
        g_LiveMatches.push_back(std::move(match));
        CDate morning = m_calendar.m_date;
        morning.NextDay();
        m_calendar.mi_dayStep = DAYSTEP_END;
        m_calendar.BookEndOfDay();

        EXPECT_TRUE(observer.mv_pendingNews.empty()) << "left for a later delivery";
        std::vector<const CNewsItem*> news;
        for (const CNewsItem& item : observer.mv_inbox)
            if (item.mi_newsType == NEWS_INTERNATIONAL_SERIES_WON || item.mi_newsType == NEWS_INTERNATIONAL_SERIES_DRAWN)
                news.push_back(&item);
        if (c.newsType == 0) {
            EXPECT_TRUE(news.empty());
            continue;
        }
        ASSERT_EQ(news.size(), 1u);
        EXPECT_EQ(news[0]->mi_newsType, c.newsType);
        EXPECT_EQ(news[0]->mi_day, morning.mi_day);
        EXPECT_EQ(news[0]->mi_month, morning.mi_month);
        EXPECT_EQ(news[0]->mi_year, morning.mi_year);
        EXPECT_EQ(m_calendar.m_date.mi_day, morning.mi_day) << "the home page's date";
        EXPECT_NE(news[0]->ms_headline.find(c.seriesId % 2 != 0 ? "Test series" : "one day series"), std::string::npos)
            << news[0]->ms_headline;
    }
}

// -------------------------------------------------------------- the record

TEST_F(InternationalSeriesTest, ClearTailKeepsOnlyTheSeriesAndItsSides)
{
    // Every one of the 34 ints set, through the saved image.
    std::vector<uint8_t> image;
    rec::ByteWriter writer(image);
    for (int32_t i = 1; i <= 34; ++i)
        writer.I32(i);
    CInternationalSeries series;
    ASSERT_TRUE(rec::Decode(image, series));
    ASSERT_EQ(series.mi_endYear, 32);
    series.ClearTail();
    const std::vector<uint8_t> cleared = rec::Encode(series);
    ASSERT_EQ(cleared.size(), 136u);
    EXPECT_TRUE(std::equal(cleared.begin(), cleared.begin() + 20, image.begin()));
    EXPECT_TRUE(std::all_of(cleared.begin() + 20, cleared.end(), [](uint8_t b) { return b == 0; }));
}

} // namespace

} // namespace internationalseriestest
