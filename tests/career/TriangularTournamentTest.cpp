// Triangular one-day tournaments: the league schedule, the finals, the
// booking of results into the table, the coaches and the job security, and
// the status text.
#include "CompetitionFixture.h"
#include "ResultChecks.h"

#include "career/InternationalResults.h"
#include "engine/Match.h"
#include "world/International.h"

#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace triangulartournamenttest {

namespace {

// The host has neither the first nor the lowest id, so a schedule that
// ignores the host or sorts by id shows.
constexpr int32_t HOST = 5;
constexpr int32_t TOURISTS = 8;
constexpr int32_t THIRD = 3;
constexpr int32_t TOURNAMENT = 612;
constexpr int32_t SEASON = 364; // the fixture calendar's season

bool AnyProblemContains(const std::string& text)
{
    for (const std::string& line : CareerProblems()) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

struct Pairing {
    int32_t home;
    int32_t away;
    friend bool operator==(const Pairing&, const Pairing&) = default;
};

std::vector<Pairing> Pairings(const std::vector<CFixture>& fixtures)
{
    std::vector<Pairing> out;
    for (const CFixture& f : fixtures)
        out.push_back({f.mi_homeId, f.mi_awayId});
    return out;
}

CDate SeasonDay(int dayNumber)
{
    CDate day = DayNumberToDate(dayNumber, SEASON);
    day.mi_seasonId = SEASON;
    return day;
}

} // namespace

class TriangularTournamentTest : public CompetitionWorldTest {
protected:
    void SetUp() override
    {
        CompetitionWorldTest::SetUp();
        g_TriangularTournaments.reserve(8);
    }

    CCountry& Nation(int32_t id, const char* name, int32_t coachId = 0)
    {
        CCountry& nation = AddNation(id, coachId);
        std::snprintf(nation.ms_name, sizeof nation.ms_name, "%s", name);
        return nation;
    }

    // The three nations without coaches, the host's two grounds, and a
    // tournament as the tour makes it: host, tourists, third; one row each;
    // a round date every three days from day 50.
    CTriangularTournament& Tournament(int meetings, int finals, int roundDates)
    {
        Nation(HOST, "Hostland");
        Nation(TOURISTS, "Tourland");
        Nation(THIRD, "Thirdland");
        AddGround(40, HOST, 2);
        AddGround(41, HOST, 1);
        AddGround(90, TOURISTS, 0); // never used: every match is at the host's
        CTriangularTournament t;
        t.Reset();
        t.mi_id = TOURNAMENT;
        t.mi_host = HOST;
        t.mi_meetings = meetings;
        t.mi_finals = finals;
        for (int32_t team : {HOST, TOURISTS, THIRD}) {
            t.mv_teams.push_back(team);
            t.mv_table.emplace_back(team, TOURNAMENT);
        }
        for (int i = 0; i < roundDates; ++i) {
            CCompetitionRound round;
            round.mi_value = i + 1;
            round.mi_competitionId = TOURNAMENT;
            round.mi_dayNumber = 50 + 3 * i;
            t.mv_roundDates.push_back(round);
        }
        g_TriangularTournaments.push_back(t);
        return g_TriangularTournaments.back();
    }

    static const CTableRow& Row(const CTriangularTournament& t, int32_t team)
    {
        for (const CTableRow& row : t.mv_table) {
            if (row.mi_teamId == team)
                return row;
        }
        ADD_FAILURE() << "no row for " << team;
        return t.mv_table.front();
    }

    // A player with this skill sum, by index in g_Players.
    static int32_t PlayerOfSkill(int skill)
    {
        CPlayer p;
        p.mi_frontFoot = skill;
        g_Players.push_back(p);
        return static_cast<int32_t>(g_Players.size()) - 1;
    }

    static void FillEleven(CCountry& nation, int firstTen, int eleventh)
    {
        for (int i = 0; i < 10; ++i)
            nation.mi_eleven[i] = PlayerOfSkill(firstTen);
        nation.mi_eleven[10] = PlayerOfSkill(eleventh);
    }
};

TEST_F(TriangularTournamentTest, ResetEmptiesTheListsCountersAndDate)
{
    CTriangularTournament t;
    t.mi_id = 640;
    t.mv_teams = {1, 2, 3};
    t.mv_finalists = {1, 2};
    t.mv_roundDates.resize(4);
    t.mv_table.emplace_back(1, 640);
    t.m_created.mi_day = 3;
    t.mi_finalist1Wins = 2;
    t.mi_finalist2Wins = 1;
    t.mi_spare = 9;
    t.Reset();
    EXPECT_TRUE(t.mv_teams.empty());
    EXPECT_TRUE(t.mv_finalists.empty());
    EXPECT_TRUE(t.mv_roundDates.empty());
    EXPECT_TRUE(t.mv_table.empty());
    EXPECT_EQ(t.m_created, CDate());
    EXPECT_EQ(t.mi_finalist1Wins, 0);
    EXPECT_EQ(t.mi_finalist2Wins, 0);
    EXPECT_EQ(t.mi_spare, 0);
    EXPECT_EQ(t.GetStatusText(), "-");
}

// Every pair meets once per meeting, always at the host's grounds, the host
// at home; with two meetings the three matches come round again in the
// same order.
TEST_F(TriangularTournamentTest, LeagueScheduleRotatesThePairsWithTheHostAtHome)
{
    const std::vector<Pairing> once = {{TOURISTS, THIRD}, {HOST, THIRD}, {HOST, TOURISTS}};
    for (int meetings : {1, 2}) {
        SCOPED_TRACE(meetings);
        ResetWorld();
        CTriangularTournament& t = Tournament(meetings, 2, 3 * meetings + 2);
        t.BuildLeagueSchedule();

        std::vector<Pairing> expected = once;
        if (meetings == 2)
            expected.insert(expected.end(), once.begin(), once.end());
        ASSERT_EQ(Pairings(g_Fixtures), expected);
        // Ground 41 comes first by its order value; round r at ground r.
        const int32_t grounds[] = {41, 40, 41, 40, 41, 40};
        for (size_t r = 0; r < g_Fixtures.size(); ++r) {
            const CFixture& f = g_Fixtures[r];
            EXPECT_EQ(f.mi_competitionId, TOURNAMENT);
            EXPECT_EQ(f.mi_stage, FIXTURE_LEAGUE);
            EXPECT_EQ(f.mi_fixtureNumber, static_cast<int32_t>(r) + 1);
            EXPECT_EQ(f.mi_status, FIXTURE_SCHEDULED);
            EXPECT_EQ(f.mi_groundId, grounds[r]);
            EXPECT_EQ(f.m_date, SeasonDay(50 + 3 * static_cast<int>(r)));
            EXPECT_EQ(f.mi_matchId, 0);
        }
        EXPECT_TRUE(CareerProblems().empty());
    }
}

// The finals are made from the sorted league table and take the round
// dates after the league's: with two meetings, round dates 6 and 7.
TEST_F(TriangularTournamentTest, FinalsTakeTheTopTwoAndTheRoundDatesAfterTheLeague)
{
    CTriangularTournament& t = Tournament(2, 2, 8);
    t.BuildLeagueSchedule();
    ASSERT_EQ(g_Fixtures.size(), 6u);
    t.mv_table[0].mi_points = 7; // host third
    t.mv_table[1].mi_points = 12;
    t.mv_table[2].mi_points = 10;
    t.mi_finalist1Wins = 1; // left over; the finals start at 0-0
    t.MakeFinals();

    EXPECT_EQ(t.mv_finalists, (std::vector<int32_t>{TOURISTS, THIRD}));
    EXPECT_EQ(t.mi_finalist1Wins, 0);
    ASSERT_EQ(g_Fixtures.size(), 8u);
    for (int i = 0; i < 2; ++i) {
        const CFixture& f = g_Fixtures[6 + static_cast<size_t>(i)];
        EXPECT_EQ(f.mi_homeId, TOURISTS);
        EXPECT_EQ(f.mi_awayId, THIRD);
        EXPECT_EQ(f.mi_competitionId, TOURNAMENT);
        EXPECT_EQ(f.mi_fixtureNumber, 7 + i);
        EXPECT_EQ(f.mi_groundId, i == 0 ? 41 : 40);
        EXPECT_EQ(f.m_date, SeasonDay(50 + 3 * (6 + i)));
    }
    EXPECT_EQ(t.GetStatusText(), "Tourland are level with Thirdland (0-0)");
    EXPECT_TRUE(CareerProblems().empty());

    // Made once only: a second call keeps the finals won and schedules
    // nothing more.
    t.RecordResult(TOURISTS, THIRD, THIRD, 1, 0, 0, 0, 0, 0, 0);
    t.MakeFinals();
    EXPECT_EQ(t.mv_finalists, (std::vector<int32_t>{TOURISTS, THIRD}));
    EXPECT_EQ(t.mi_finalist2Wins, 1);
    EXPECT_EQ(g_Fixtures.size(), 8u);
    EXPECT_TRUE(AnyProblemContains("the finals are already made"));
}

// Each pair's series counts the pair's own matches, the scheduled and the
// played alike: the league's meetings, and the finals for the finalists.
TEST_F(TriangularTournamentTest, EachPairSeriesCountsItsOwnMatches)
{
    CTriangularTournament& t = Tournament(2, 3, 9);
    CCompetition& ranking = AddCompetition(COMPID_ODI_RANKING, {HOST, TOURISTS, THIRD}, 0);
    LayOutTable(ranking);
    // As the tour makes them: host v tourists, tourists v third, host v
    // third, all with the tournament's id.
    for (auto [side1, side2] : {std::pair{HOST, TOURISTS}, std::pair{TOURISTS, THIRD}, std::pair{HOST, THIRD}}) {
        CInternationalSeries series;
        series.mi_id = TOURNAMENT;
        series.mi_triangularId = TOURNAMENT;
        series.mi_side1 = side1;
        series.mi_side2 = side2;
        g_InternationalSeries.push_back(series);
    }
    auto book = [](size_t from) {
        for (size_t i = from; i < g_Fixtures.size(); ++i) {
            CMatch match;
            match.mi_matchId = static_cast<int32_t>(i) + 1;
            match.mi_competitionId = g_Fixtures[i].mi_competitionId;
            match.mi_homeId = g_Fixtures[i].mi_homeId;
            match.mi_awayId = g_Fixtures[i].mi_awayId;
            match.mi_winnerId = match.mi_homeId;
            match.mi_resultKind = RESULT_WON_RUNS;
            match.mi_sideKinds = SIDEKINDS_NATIONS;
            match.mi_status = MATCHSTATUS_FINISHED;
            EXPECT_EQ(RecordTriangularResult(match).mi_series, 1);
        }
    };
    t.BuildLeagueSchedule();
    book(0);
    t.MakeFinals(); // host first on points (four home wins), tourists second
    ASSERT_EQ(t.mv_finalists, (std::vector<int32_t>{HOST, TOURISTS}));
    book(6);

    struct Case {
        int32_t side1, side2;
        int32_t matches; // scheduled and played
    } cases[] = {
        {HOST, TOURISTS, 2 + 3},
        {TOURISTS, THIRD, 2},
        {HOST, THIRD, 2},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CInternationalSeries& series = g_InternationalSeries[i];
        SCOPED_TRACE(std::to_string(series.mi_side1) + " v " + std::to_string(series.mi_side2));
        ASSERT_EQ(series.mi_side1, cases[i].side1);
        EXPECT_EQ(series.mi_matchesScheduled, cases[i].matches);
        EXPECT_EQ(series.mi_matchesPlayed, cases[i].matches);
    }
}

// A tour that supplies too few round dates: the league stops at the last
// one and a final without a round date is not made, each with a line.
TEST_F(TriangularTournamentTest, TooFewRoundDatesStopTheScheduleAtTheLastOne)
{
    CTriangularTournament& t = Tournament(2, 3, 4);
    t.BuildLeagueSchedule();
    EXPECT_EQ(Pairings(g_Fixtures),
              (std::vector<Pairing>{{TOURISTS, THIRD}, {HOST, THIRD}, {HOST, TOURISTS}, {TOURISTS, THIRD}}));
    EXPECT_TRUE(AnyProblemContains("4 round dates for 6 league rounds"));

    ClearCareerProblems();
    t.MakeFinals();
    EXPECT_EQ(g_Fixtures.size(), 4u);
    EXPECT_EQ(t.mv_finalists.size(), 2u);
    EXPECT_TRUE(AnyProblemContains("final 1 has no round date"));

    // One date short: the first final is made, the second is not.
    ResetWorld();
    CTriangularTournament& u = Tournament(1, 2, 4);
    u.BuildLeagueSchedule();
    u.MakeFinals();
    EXPECT_EQ(g_Fixtures.size(), 4u);
    EXPECT_EQ(g_Fixtures.back().m_date, SeasonDay(50 + 3 * 3));
    EXPECT_TRUE(AnyProblemContains("final 2 has no round date"));

    // Counts read from a damaged saved game ask for no more than the
    // dates give.
    ResetWorld();
    CTriangularTournament& v = Tournament(1000000000, 2000000000, 5);
    v.BuildLeagueSchedule();
    EXPECT_EQ(g_Fixtures.size(), 5u);
    v.mi_meetings = 1;
    v.MakeFinals();
    EXPECT_EQ(g_Fixtures.size(), 7u);
}

// One league result at a time: (home, away) = (host, tourists), each with
// 200 runs off 300 balls for the host and 180 off 290 for the tourists.
TEST_F(TriangularTournamentTest, LeagueResultsScorePointsCountersAndRuns)
{
    struct Case {
        const char* what;
        int32_t kind;
        int32_t winner;
        int32_t homeBonus, awayBonus;
        RowTally tally;
        int32_t homeBonusCount, awayBonusCount;
    };
    const Case cases[] = {
        {"win with a bonus point", 1, HOST, 1, 0, {6, 0, 1, 0, 0, 1, 0, 0}, 1, 0},
        {"win without", 2, HOST, 0, 0, {5, 1, 1, 0, 0, 1, 0, 0}, 0, 0},
        {"away win with a bonus point", 5, TOURISTS, 0, 1, {0, 6, 0, 1, 1, 0, 0, 0}, 0, 1},
        {"loser's own bonus when the winner has none", 1, TOURISTS, 1, 0, {2, 5, 0, 1, 1, 0, 0, 0}, 1, 0},
        {"tie", 3, 0, 1, 0, {4, 3, 0, 0, 0, 0, 1, 0}, 1, 0},
        {"draw", 4, -1, 0, 1, {3, 4, 0, 0, 0, 0, 0, 1}, 0, 1},
        {"no result", 6, 0, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        CTriangularTournament& t = Tournament(1, 2, 5);
        t.RecordResult(HOST, TOURISTS, c.winner, c.kind, c.homeBonus, c.awayBonus, 200, 300, 180, 290);
        const CTableRow& home = Row(t, HOST);
        const CTableRow& away = Row(t, TOURISTS);
        ExpectRowTally(home, away, c.tally);
        EXPECT_EQ(home.mi_battingBonus, c.homeBonusCount);
        EXPECT_EQ(away.mi_battingBonus, c.awayBonusCount);
        // A no-result match does not count in the sides' runs either.
        const int32_t runs = home.mi_winningRun + home.mi_losingRun + home.mi_winlessRun + home.mi_unbeatenRun +
                             away.mi_winningRun + away.mi_losingRun + away.mi_winlessRun + away.mi_unbeatenRun;
        EXPECT_EQ(runs, c.kind == 6 ? 0 : 4);
        // The runs and balls count for every kind.
        EXPECT_EQ(home.mi_runsFor, 200);
        EXPECT_EQ(home.mi_ballsFaced, 300);
        EXPECT_EQ(home.mi_runsAgainst, 180);
        EXPECT_EQ(home.mi_ballsBowled, 290);
        EXPECT_EQ(away.mi_runsFor, 180);
        EXPECT_EQ(away.mi_ballsFaced, 290);
        EXPECT_EQ(away.mi_runsAgainst, 200);
        EXPECT_EQ(away.mi_ballsBowled, 300);
        // The third side and the finals are untouched.
        EXPECT_EQ(Row(t, THIRD).mi_runsFor, 0);
        EXPECT_EQ(t.mi_finals, 2);
        EXPECT_TRUE(CareerProblems().empty());
    }
}

// The table the pages show counts a league match from the moment it ends,
// before the evening books it, once only, and touches neither the record
// nor the nations; another competition's match and one still in play do
// not count.
TEST_F(TriangularTournamentTest, ShownTableCountsTheMatchThatEndedToday)
{
    CTriangularTournament& t = Tournament(1, 2, 5);
    const float security = FindCountry(TOURISTS)->mf_jobSecurity;
    auto live = [](int32_t competition, int32_t winner, int status) {
        auto m = std::make_unique<CMatch>();
        m->mi_competitionId = competition;
        m->mi_homeId = HOST;
        m->mi_awayId = TOURISTS;
        m->mi_winnerId = winner;
        m->mi_resultKind = 1;
        m->mi_status = status;
        m->mi_finalTotals[0] = 250;
        m->mi_finalTotals[1] = 300;
        m->mi_finalTotals[2] = 200;
        m->mi_finalTotals[3] = 300;
        g_LiveMatches.push_back(std::move(m));
        return g_LiveMatches.back().get();
    };
    CMatch* today = live(TOURNAMENT, TOURISTS, MATCHSTATUS_PLAY);
    live(TOURNAMENT + 2, HOST, MATCHSTATUS_FINISHED);
    EXPECT_EQ(Row(TriangularWithTodaysResults(t), TOURISTS).SumResultCounts(), 0);

    today->mi_status = MATCHSTATUS_FINISHED;
    const CTriangularTournament shown = TriangularWithTodaysResults(t);
    EXPECT_EQ(shown.mv_table[0].mi_teamId, TOURISTS) << "sorted: the winner heads the table";
    EXPECT_EQ(Row(shown, TOURISTS).mi_wins, 1);
    EXPECT_EQ(Row(shown, TOURISTS).mi_points, 5);
    EXPECT_EQ(Row(shown, HOST).mi_losses, 1);
    EXPECT_EQ(Row(shown, HOST).mi_runsFor, 250);
    EXPECT_EQ(Row(t, TOURISTS).SumResultCounts(), 0) << "the record waits for the evening";
    EXPECT_EQ(FindCountry(TOURISTS)->mf_jobSecurity, security);

    // While the evening books it, it is counted from the record alone.
    t.RecordResult(HOST, TOURISTS, TOURISTS, 1, 0, 0, 250, 300, 200, 300);
    SetTodaysResultsBooked(true);
    EXPECT_EQ(Row(TriangularWithTodaysResults(t), TOURISTS).mi_wins, 1);
    SetTodaysResultsBooked(false);
    g_LiveMatches.clear();
}

// A side without a row is left out, never booked into the first row; a
// winner who did not play books nothing at all.
TEST_F(TriangularTournamentTest, ResultsNeverFallBackToTheFirstRow)
{
    CTriangularTournament& t = Tournament(1, 2, 5);
    t.mv_table.erase(t.mv_table.begin() + 2); // no row for the third side
    t.RecordResult(THIRD, TOURISTS, THIRD, 1, 1, 0, 250, 300, 240, 300);
    const CTableRow& first = t.mv_table[0];
    EXPECT_EQ(first.mi_teamId, HOST);
    EXPECT_EQ(first.mi_wins + first.mi_losses + first.mi_points + first.mi_runsFor, 0);
    EXPECT_EQ(Row(t, TOURISTS).mi_losses, 1);
    EXPECT_EQ(Row(t, TOURISTS).mi_runsFor, 240);
    EXPECT_TRUE(AnyProblemContains("nation 3 has no table row"));

    ClearCareerProblems();
    t.RecordResult(HOST, TOURISTS, THIRD, 2, 0, 0, 250, 300, 240, 300);
    EXPECT_EQ(Row(t, HOST).mi_runsFor, 0);
    EXPECT_EQ(Row(t, TOURISTS).mi_losses, 1);
    EXPECT_TRUE(AnyProblemContains("the result is not recorded"));

    // In the finals a winner who is no finalist counts for neither.
    ClearCareerProblems();
    t.mv_finalists = {HOST, TOURISTS};
    t.mi_finals = 2;
    t.RecordResult(THIRD, HOST, THIRD, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(t.mi_finalist1Wins + t.mi_finalist2Wins, 0);
    EXPECT_EQ(t.mi_finals, 2);
    EXPECT_TRUE(AnyProblemContains("final winner 3 is not a finalist"));
}

// Points, then wins, then the lower id; the net run rate plays no part and
// the order of the rows before does not matter.
TEST_F(TriangularTournamentTest, TableOrdersByPointsThenWinsThenLowerId)
{
    CTriangularTournament t;
    auto row = [](int32_t team, int32_t points, int32_t wins, int32_t runsFor) {
        CTableRow r(team, TOURNAMENT);
        r.mi_points = points;
        r.mi_wins = wins;
        r.mi_runsFor = runsFor;
        r.mi_ballsFaced = 300;
        r.mf_netRunRate = static_cast<float>(runsFor) / 50.0f;
        return r;
    };
    const std::vector<CTableRow> rows = {row(9, 10, 2, 400), row(4, 10, 2, 100), row(2, 10, 1, 500),
                                         row(7, 11, 0, 0), row(1, 3, 0, 900)};
    const std::vector<int32_t> expected = {7, 4, 9, 2, 1};
    for (int turn = 0; turn < 5; ++turn) {
        t.mv_table = rows;
        std::rotate(t.mv_table.begin(), t.mv_table.begin() + turn, t.mv_table.end());
        t.SortTable();
        std::vector<int32_t> order;
        for (const CTableRow& r : t.mv_table)
            order.push_back(r.mi_teamId);
        EXPECT_EQ(order, expected) << "rotation " << turn;
        EXPECT_EQ(t.FindRowIndex(9), 2);
        EXPECT_EQ(t.FindRowIndex(55), 0);
    }
}

// Three finals, the first without a result: two are left, and finalist 2
// wins both. The third final is still played and counted.
TEST_F(TriangularTournamentTest, FinalsWithoutAResultShortenTheFinals)
{
    CTriangularTournament& t = Tournament(1, 3, 6);
    t.mv_table[2].mi_points = 9; // third side first
    t.mv_table[0].mi_points = 5;
    t.MakeFinals();
    ASSERT_EQ(t.mv_finalists, (std::vector<int32_t>{THIRD, HOST}));
    const std::vector<CTableRow> tableBefore = t.mv_table;

    t.RecordResult(THIRD, HOST, 0, 6, 0, 0, 100, 120, 0, 0);
    EXPECT_EQ(t.mi_finals, 2);
    EXPECT_EQ(t.GetStatusText(), "Thirdland are level with Hostland (0-0)");
    t.RecordResult(THIRD, HOST, HOST, 1, 0, 1, 220, 300, 221, 280);
    EXPECT_EQ(t.GetStatusText(), "Hostland are leading Thirdland (1-0)");
    t.RecordResult(THIRD, HOST, HOST, 2, 0, 0, 250, 300, 200, 300);
    EXPECT_EQ(t.mi_finalist2Wins, 2);
    EXPECT_EQ(t.GetStatusText(), "Hostland won the tournament");
    t.RecordResult(THIRD, HOST, THIRD, 2, 0, 0, 250, 300, 200, 300);
    EXPECT_EQ(t.mi_finalist1Wins, 1);
    EXPECT_EQ(t.GetStatusText(), "Hostland won the tournament");

    // The finals leave the table alone.
    for (size_t i = 0; i < tableBefore.size(); ++i) {
        EXPECT_EQ(t.mv_table[i].mi_points, tableBefore[i].mi_points);
        EXPECT_EQ(t.mv_table[i].mi_runsFor, tableBefore[i].mi_runsFor);
        EXPECT_EQ(t.mv_table[i].mi_wins, tableBefore[i].mi_wins);
    }
}

TEST_F(TriangularTournamentTest, StatusTextOfTheFinals)
{
    Nation(HOST, "Hostland");
    Nation(THIRD, "Thirdland");
    struct Case {
        int32_t finals, w1, w2;
        const char* text;
    };
    const Case cases[] = {
        {3, 1, 0, "Hostland are leading Thirdland (1-0)"},
        {3, 0, 1, "Thirdland are leading Hostland (1-0)"},
        {3, 1, 1, "Hostland are level with Thirdland (1-1)"},
        {3, 2, 1, "Hostland won the tournament"},
        {2, 0, 2, "Thirdland won the tournament"},
        {2, 1, 1, "Hostland and Thirdland shared the tournament"},
        {0, 0, 0, "Hostland and Thirdland shared the tournament"},
    };
    CTriangularTournament t;
    t.mv_finalists = {HOST, THIRD};
    for (const Case& c : cases) {
        t.mi_finals = c.finals;
        t.mi_finalist1Wins = c.w1;
        t.mi_finalist2Wins = c.w2;
        EXPECT_EQ(t.GetStatusText(), c.text) << c.finals << " " << c.w1 << "-" << c.w2;
    }
}

// Each nation's job security moves twice per decided, tied or drawn match,
// in the league and in the finals: once against the other side's first ten,
// once against its full eleven. No result moves nothing.
TEST_F(TriangularTournamentTest, JobSecurityMovesTwicePerMatch)
{
    // Computer sides, ratings level: win x1.0375, loss x0.9775, tie and
    // draw x1.03125, each twice.
    struct Case {
        const char* what;
        bool final;
        int32_t kind;
        int32_t winner;
        double homeFactor, awayFactor;
    };
    const Case cases[] = {
        {"league win", false, 1, HOST, 1.0375 * 1.0375, 0.9775 * 0.9775},
        {"final win", true, 2, TOURISTS, 0.9775 * 0.9775, 1.0375 * 1.0375},
        {"league tie", false, 3, 0, 1.03125 * 1.03125, 1.03125 * 1.03125},
        {"league draw", false, 4, -1, 1.03125 * 1.03125, 1.03125 * 1.03125},
        {"final tie", true, 3, 0, 1.03125, 1.03125},
        {"no result", false, 6, 0, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        CTriangularTournament& t = Tournament(1, 2, 5);
        if (c.final)
            t.mv_finalists = {HOST, TOURISTS};
        FindCountry(HOST)->mf_jobSecurity = 90.0f;
        FindCountry(TOURISTS)->mf_jobSecurity = 90.0f;
        t.RecordResult(HOST, TOURISTS, c.winner, c.kind, 0, 0, 0, 0, 0, 0);
        EXPECT_NEAR(FindCountry(HOST)->mf_jobSecurity, 90.0 * c.homeFactor, 1e-3);
        EXPECT_NEAR(FindCountry(TOURISTS)->mf_jobSecurity, 90.0 * c.awayFactor, 1e-3);
        EXPECT_FLOAT_EQ(FindCountry(THIRD)->mf_jobSecurity, 0.0f);
    }
}

// The host's first ten rate 60, the tourists' first ten 50 and their
// eleventh 200 (eleven-slot rating 63.6): the host beats a weaker side by
// its first ten and a stronger side by its full eleven.
TEST_F(TriangularTournamentTest, SecurityUsesTheFirstTenThenTheFullEleven)
{
    CTriangularTournament& t = Tournament(1, 2, 5);
    CCountry& host = *FindCountry(HOST);
    CCountry& tourists = *FindCountry(TOURISTS);
    FillEleven(host, 60, 60);
    FillEleven(tourists, 50, 200);
    host.mf_jobSecurity = 90.0f;
    t.RecordResult(HOST, TOURISTS, HOST, 1, 0, 0, 0, 0, 0, 0);
    // Stronger side's win, then a weaker side's win.
    EXPECT_NEAR(host.mf_jobSecurity, 90.0 * 1.0375 * 1.05, 1e-3);
}

// Coaches keep a record of every decided, tied or drawn match, league or
// final, but only a nation with a coach has one to keep.
TEST_F(TriangularTournamentTest, CoachRecordsOnlyForNationsWithACoach)
{
    struct Case {
        const char* what;
        bool final;
        int32_t kind;
        int32_t winner;
        int counter;      // the host coach's counter that grows
        int otherCounter; // the tourists' coach's
    };
    const Case cases[] = {
        {"league win", false, 5, HOST, STAFFCOUNT_WINS, STAFFCOUNT_LOSSES},
        {"final loss", true, 1, TOURISTS, STAFFCOUNT_LOSSES, STAFFCOUNT_WINS},
        {"tie", false, 3, 0, STAFFCOUNT_TIES, STAFFCOUNT_TIES},
        {"draw", true, 4, -1, STAFFCOUNT_DRAWS, STAFFCOUNT_DRAWS},
        {"no result", false, 6, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        AddCoach(71);
        AddCoach(72);
        Nation(HOST, "Hostland", 71);
        Nation(TOURISTS, "Tourland", 72);
        Nation(THIRD, "Thirdland");
        CTriangularTournament t;
        t.mi_id = TOURNAMENT;
        t.mv_table = {CTableRow(HOST, TOURNAMENT), CTableRow(TOURISTS, TOURNAMENT), CTableRow(THIRD, TOURNAMENT)};
        if (c.final)
            t.mv_finalists = {HOST, TOURISTS};
        t.RecordResult(HOST, TOURISTS, c.winner, c.kind, 0, 0, 0, 0, 0, 0);
        const CStaff& hostCoach = *FindStaff(71);
        const CStaff& touristsCoach = *FindStaff(72);
        ExpectCoachRecords(hostCoach, touristsCoach, c.counter, c.otherCounter);

        // The third side has no coach (0): its matches write no record and
        // leave no problem line.
        t.mv_finalists.clear();
        t.RecordResult(THIRD, HOST, THIRD, 1, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(FindStaff(71)->mi_careerCounters[STAFFCOUNT_MATCHES], c.counter < 0 ? 1 : 2);
        EXPECT_TRUE(CareerProblems().empty());
    }

    // A coach id that names no coach leaves a line, and the other side's
    // coach still gets his record.
    ResetWorld();
    AddCoach(71);
    Nation(HOST, "Hostland", 71);
    Nation(TOURISTS, "Tourland", 99);
    CTriangularTournament t;
    t.mv_table = {CTableRow(HOST, TOURNAMENT), CTableRow(TOURISTS, TOURNAMENT)};
    t.RecordResult(HOST, TOURISTS, TOURISTS, 2, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(FindStaff(71)->mi_careerCounters[STAFFCOUNT_LOSSES], 1);
    EXPECT_TRUE(AnyProblemContains("coach 99 of nation 8 is not in the world"));
}

} // namespace triangulartournamenttest
