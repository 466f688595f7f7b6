// International tours: the records and fixtures made on the first day of
// the season, the dated steps, the choice of a host club for a tour match,
// the squad requests to human national coaches and the end of a tour.
#include "CompetitionFixture.h"

#include "career/CareerSeams.h"
#include "career/InternationalResults.h"
#include "career/Internationals.h"
#include "career/NationalSquads.h"
#include "career/ResultCodes.h"
#include "engine/Match.h"
#include "world/International.h"

#include <climits>
#include <string>
#include <vector>

namespace tourstest {

namespace {

constexpr int32_t SEASON = 364;
constexpr int32_t HOST = 1;
constexpr int32_t TOURING = 2;
constexpr int32_t THIRD = 3;
// Grounds of other countries, for the clubs' home grounds, so that the
// host's own grounds are only those a test adds.
constexpr int32_t CLUB_GROUND_COUNTRY = 99;

class ToursTest : public CompetitionWorldTest {
protected:
    void SetUp() override
    {
        CompetitionWorldTest::SetUp();
        GoToDay(0);
        SetCareerSeamWatcher([this](const char* step) { m_seams.emplace_back(step); });
    }
    void TearDown() override
    {
        SetCareerSeamWatcher({});
        CompetitionWorldTest::TearDown();
    }

    void GoToDay(int32_t day)
    {
        const CDate date = DayNumberToDate(day, SEASON);
        m_calendar.m_date.mi_day = date.mi_day;
        m_calendar.m_date.mi_month = date.mi_month;
        m_calendar.m_date.mi_year = date.mi_year;
        m_calendar.m_date.mi_seasonId = SEASON;
        m_calendar.m_date.mi_dayNumber = day;
    }

    // The three nations and the ranking tables, the host with three
    // grounds in the order 30, 10, 20.
    void AddNations()
    {
        AddNation(HOST);
        AddNation(TOURING);
        AddNation(THIRD);
        AddGround(30, HOST, 1);
        AddGround(10, HOST, 2);
        AddGround(20, HOST, 3);
        AddGround(500, CLUB_GROUND_COUNTRY);
        for (int32_t id : {COMPID_TEST_RANKING, COMPID_ODI_RANKING}) {
            CCompetition& table = AddCompetition(id, {HOST, TOURING, THIRD}, 0);
            LayOutTable(table);
        }
    }

    CTeam& AddHostClub(int32_t id)
    {
        CTeam& club = AddClub(id);
        club.mi_countryId = HOST;
        club.mi_homeGroundId = 500;
        return club;
    }

    CTour& AddTour(int32_t id, int32_t kind, int32_t startDay, std::vector<CTourAction> actions)
    {
        CTour tour;
        tour.mi_id = id;
        tour.mi_seasonId = SEASON;
        tour.mi_yearValue = 2007;
        tour.mi_startDay = startDay;
        tour.mi_host = HOST;
        tour.mi_touring = TOURING;
        tour.mi_third = kind == TOURKIND_TRIANGULAR ? THIRD : 0;
        tour.mi_kind = kind;
        tour.mi_meetings = 1;
        tour.mi_finals = 1;
        tour.mv_actions = std::move(actions);
        g_Tours.push_back(tour);
        return g_Tours.back();
    }

    // A domestic fixture of a club on a day of a season.
    static void AddClubFixture(int32_t clubId, int32_t competitionId, int32_t day, int32_t season = SEASON)
    {
        CFixture f;
        f.mi_homeId = clubId;
        f.mi_awayId = 1999; // a club of no tour's host
        f.mi_competitionId = competitionId;
        f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
        f.m_date = DayNumberToDate(day, season);
        g_Fixtures.push_back(f);
    }

    // A user coach in charge of the nation, its side human-managed.
    CUserCoach& AddNationalCoach(int32_t staffId, int32_t nationId)
    {
        AddHumanCoach(staffId);
        CUserCoach& user = g_UserCoaches.back();
        user.m_coach.mi_countryId = nationId;
        if (CCountry* nation = FindCountry(nationId)) {
            nation->mb_humanManaged = 1;
            nation->mi_coachId = staffId;
        }
        return user;
    }

    // An empty world for the next case of a table.
    void Reset()
    {
        ResetWorld();
        g_UserCoaches.clear();
        m_seams.clear();
    }

    // The grounds of a one-day series of n matches three days apart, made
    // on the first day of the season, in fixture order.
    std::vector<int32_t> OneDaySeriesGrounds(int n)
    {
        std::vector<CTourAction> actions;
        for (int i = 0; i < n; ++i)
            actions.push_back({TOURACTION_ONE_DAY_INTERNATIONAL, 3 * i, 0});
        AddTour(1, TOURKIND_ODIS, 10, actions);
        RunDay(0);
        std::vector<int32_t> grounds;
        for (const CFixture& f : g_Fixtures)
            grounds.push_back(f.mi_groundId);
        return grounds;
    }

    static bool HasProblem(const std::string& text)
    {
        for (const std::string& line : CareerProblems()) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    void RunDay(int32_t day)
    {
        GoToDay(day);
        RunToursForDay(SEASON);
    }

    std::vector<std::string> m_seams;
};

// A tour that starts on day 40 makes its series and its fixtures on the
// first day of the season, is under way from day 40 and runs its first
// squad request on day 40 plus the action's offset, not before.
TEST_F(ToursTest, ARecordsOnDayZeroAndStepsFromTheStartDay)
{
    AddNations();
    CUserCoach& touringCoach = AddNationalCoach(50, TOURING);
    AddTour(1, TOURKIND_TESTS, 40, {{TOURACTION_TOURING_SQUAD, 3, 0}, {TOURACTION_TEST, 10, 0}});

    RunDay(0);
    EXPECT_EQ(m_seams.front(), "RunToursForDay 364");
    const CTour& tour = g_Tours[0];
    EXPECT_EQ(tour.mb_created, 1);
    EXPECT_EQ(tour.mi_state, TOURSTATE_SCHEDULED);
    ASSERT_EQ(g_InternationalSeries.size(), 1u);
    const CInternationalSeries& series = g_InternationalSeries[0];
    EXPECT_EQ(series.mi_id, 601);
    EXPECT_EQ(tour.mi_seriesId, 601);
    EXPECT_EQ(series.mi_side1, HOST);
    EXPECT_EQ(series.mi_side2, TOURING);
    EXPECT_EQ(series.mi_tourValue, 2007);
    EXPECT_EQ(series.mi_state, SERIESSTATE_RUNNING);
    EXPECT_EQ(series.mi_startDay, 1);
    EXPECT_EQ(series.mi_startMonth, 4);
    EXPECT_EQ(series.mi_startYear, 2007);
    ASSERT_EQ(g_Fixtures.size(), 1u);
    EXPECT_EQ(g_Fixtures[0].m_date, DayNumberToDate(50, SEASON));
    // The squad types of a Test tour are set when it is made.
    EXPECT_EQ(FindCountry(HOST)->mi_squadType, SQUAD_HOME_TEST);
    EXPECT_EQ(FindCountry(TOURING)->mi_squadType, SQUAD_TOURING_TEST);

    for (int32_t day = 1; day < 43; ++day) {
        RunDay(day);
        EXPECT_EQ(g_Tours[0].mi_state, day < 40 ? TOURSTATE_SCHEDULED : TOURSTATE_UNDER_WAY) << day;
        EXPECT_TRUE(touringCoach.mv_pendingNews.empty()) << day;
    }
    RunDay(43);
    ASSERT_EQ(touringCoach.mv_pendingNews.size(), 1u);
    EXPECT_EQ(touringCoach.mv_pendingNews[0].mi_newsType, NEWS_INTERNATIONAL_SQUAD_TOUR_TEST);
    // The request is dated the day it is made, never a day ahead.
    EXPECT_TRUE(IsToday(touringCoach.mv_pendingNews[0]));
    // The records are made once only.
    EXPECT_EQ(g_InternationalSeries.size(), 1u);
    EXPECT_EQ(g_Fixtures.size(), 1u);
}

// Series ids count every series so far: a Test series, a one-day series and
// a Test series get 601, 602 and 605; a triangular tournament then takes
// the next even id and its three pairs' series share it.
TEST_F(ToursTest, SeriesIdsFollowTheNumberOfSeries)
{
    AddNations();
    AddTour(1, TOURKIND_TESTS, 10, {});
    AddTour(2, TOURKIND_ODIS, 10, {});
    AddTour(3, TOURKIND_TESTS, 10, {});
    AddTour(4, TOURKIND_TRIANGULAR, 10, {});
    RunDay(0);

    ASSERT_EQ(g_InternationalSeries.size(), 6u);
    EXPECT_EQ(g_InternationalSeries[0].mi_id, 601);
    EXPECT_EQ(g_InternationalSeries[1].mi_id, 602);
    EXPECT_EQ(g_InternationalSeries[2].mi_id, 605);
    EXPECT_EQ(g_Tours[0].mi_seriesId, 601);
    EXPECT_EQ(g_Tours[1].mi_seriesId, 602);
    EXPECT_EQ(g_Tours[1].mi_secondId, 602);
    EXPECT_EQ(g_Tours[2].mi_seriesId, 605);

    ASSERT_EQ(g_TriangularTournaments.size(), 1u);
    const CTriangularTournament& t = g_TriangularTournaments[0];
    EXPECT_EQ(t.mi_id, 606);
    EXPECT_EQ(t.mi_tourId, 4);
    EXPECT_EQ(t.mv_teams, (std::vector<int32_t>{HOST, TOURING, THIRD}));
    EXPECT_EQ(t.mi_host, HOST);
    ASSERT_EQ(t.mv_table.size(), 3u);
    EXPECT_EQ(t.mv_table[2].mi_teamId, THIRD);
    EXPECT_EQ(t.mv_table[2].mi_competitionId, 606);
    EXPECT_EQ(t.mi_winPoints, 5);
    EXPECT_EQ(t.mi_lossPoints, 1);
    EXPECT_EQ(g_Tours[3].mi_secondId, 606);
    EXPECT_EQ(g_Tours[3].mi_seriesId, 606);
    const int32_t pairs[3][2] = {{HOST, TOURING}, {TOURING, THIRD}, {HOST, THIRD}};
    for (int i = 0; i < 3; ++i) {
        const CInternationalSeries& s = g_InternationalSeries[static_cast<size_t>(3 + i)];
        EXPECT_EQ(s.mi_id, 606);
        EXPECT_EQ(s.mi_triangularId, 606);
        EXPECT_EQ(s.mi_side1, pairs[i][0]);
        EXPECT_EQ(s.mi_side2, pairs[i][1]);
        EXPECT_EQ(s.mi_state, SERIESSTATE_RUNNING);
    }
    for (int32_t nation : {HOST, TOURING, THIRD})
        EXPECT_EQ(FindCountry(nation)->mi_squadType, SQUAD_ONE_DAY);
}

// The schedule: numbered Tests and one-day internationals at the host's
// grounds in order, the series' first and last dates, a tour match at a
// free host club's ground with the series id as its stage, a twenty-over
// international at the host's first ground, and a triangular tournament's
// round dates in place of fixtures.
TEST_F(ToursTest, TheScheduleTurnsActionsIntoFixtures)
{
    AddNations();
    AddHostClub(1101);
    AddTour(1, TOURKIND_TESTS, 10,
            {{TOURACTION_THREE_DAY_MATCH, 2, 0},
             {TOURACTION_TEST, 10, 0},
             {TOURACTION_TEST, 20, 0},
             {TOURACTION_TWENTY_OVER, 30, 0},
             {TOURACTION_FOUR_DAY_MATCH, 40, 0},
             {TOURACTION_ONE_DAY_MATCH, 50, 0}});
    AddTour(2, TOURKIND_ODIS, 100, {{TOURACTION_ONE_DAY_INTERNATIONAL, 0, 0}, {TOURACTION_ONE_DAY_INTERNATIONAL, 2, 0}});
    AddTour(3, TOURKIND_TRIANGULAR, 150,
            {{TOURACTION_ONE_DAY_INTERNATIONAL, 1, 0}, {TOURACTION_ONE_DAY_INTERNATIONAL, 3, 0}});
    RunDay(0);

    struct Expected {
        int32_t home, away, competition, stage, ground, day;
    };
    const Expected expected[] = {
        {1101, TOURING, COMPID_TOUR_3DAY, 601, 500, 12},
        {HOST, TOURING, 601, -70, 30, 20},
        {HOST, TOURING, 601, -69, 10, 30},
        {HOST, TOURING, COMPID_INT_T20, 0, 30, 40},
        {1101, TOURING, COMPID_TOUR_4DAY, 601, 500, 50},
        {1101, TOURING, COMPID_TOUR_ONEDAY, 601, 500, 60},
        {HOST, TOURING, 602, -60, 30, 100},
        {HOST, TOURING, 602, -59, 10, 102},
    };
    // The triangular's league follows from its two round dates: the
    // tourists at home to the third side, then the host at home to it (the
    // third round has no date).
    ASSERT_EQ(g_Fixtures.size(), std::size(expected) + 2);
    const Expected league[] = {{TOURING, THIRD, 604, 0, 0, 151}, {HOST, THIRD, 604, 0, 0, 153}};
    for (size_t i = 0; i < std::size(league); ++i) {
        const CFixture& f = g_Fixtures[std::size(expected) + i];
        EXPECT_EQ(f.mi_homeId, league[i].home);
        EXPECT_EQ(f.mi_awayId, league[i].away);
        EXPECT_EQ(f.mi_competitionId, league[i].competition);
        EXPECT_EQ(f.m_date, DayNumberToDate(league[i].day, SEASON));
    }
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const CFixture& f = g_Fixtures[i];
        EXPECT_EQ(f.mi_homeId, expected[i].home);
        EXPECT_EQ(f.mi_awayId, expected[i].away);
        EXPECT_EQ(f.mi_competitionId, expected[i].competition);
        EXPECT_EQ(f.mi_stage, expected[i].stage);
        EXPECT_EQ(f.mi_groundId, expected[i].ground);
        EXPECT_EQ(f.m_date, DayNumberToDate(expected[i].day, SEASON));
        EXPECT_EQ(f.mi_fixtureNumber, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(f.mi_status, FIXTURE_SCHEDULED);
        EXPECT_EQ(f.mi_matchId, 0);
    }

    const CInternationalSeries& tests = *FindInternationalSeries(601);
    EXPECT_EQ(tests.mi_matchesScheduled, 2);
    EXPECT_EQ(tests.mi_seasonId, SEASON);
    EXPECT_EQ(tests.mi_lastSeasonId, SEASON);
    const CDate first = DayNumberToDate(20, SEASON);
    const CDate lastTestFifthDay = DayNumberToDate(35, SEASON);
    EXPECT_EQ(tests.mi_firstDay, first.mi_day);
    EXPECT_EQ(tests.mi_firstMonth, first.mi_month);
    EXPECT_EQ(tests.mi_lastDay, lastTestFifthDay.mi_day);
    EXPECT_EQ(tests.mi_lastMonth, lastTestFifthDay.mi_month);
    const CInternationalSeries& odis = *FindInternationalSeries(602);
    const CDate lastOdi = DayNumberToDate(102, SEASON);
    EXPECT_EQ(odis.mi_matchesScheduled, 2);
    EXPECT_EQ(odis.mi_lastDay, lastOdi.mi_day);
    EXPECT_EQ(odis.mi_lastMonth, lastOdi.mi_month);

    const CTriangularTournament& t = g_TriangularTournaments.at(0);
    ASSERT_EQ(t.mv_roundDates.size(), 2u);
    EXPECT_EQ(t.mv_roundDates[0].mi_value, 1);
    EXPECT_EQ(t.mv_roundDates[0].mi_competitionId, t.mi_id);
    EXPECT_EQ(t.mv_roundDates[0].mi_dayNumber, 151);
    EXPECT_EQ(t.mv_roundDates[1].mi_value, 2);
    EXPECT_EQ(t.mv_roundDates[1].mi_dayNumber, 153);
    // Its third league round has no date.
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_NE(CareerProblems()[0].find("round dates"), std::string::npos);
}

// A long series at a host with few grounds goes round its grounds again
// (the least used first) rather than leaving the host's country.
TEST_F(ToursTest, ASeriesLongerThanTheHostsGroundsStaysAtHome)
{
    AddNations();
    EXPECT_EQ(OneDaySeriesGrounds(5), (std::vector<int32_t>{30, 10, 20, 30, 10}));
}

// The same when the host owns ground 1, which is also what the ground pick
// gives once every ground is taken: the series still goes round its grounds.
TEST_F(ToursTest, AHostOwningGroundOneStillGoesRoundItsGrounds)
{
    AddNation(HOST);
    AddNation(TOURING);
    AddGround(1, HOST, 1);
    AddGround(2, HOST, 2);
    for (int32_t id : {COMPID_TEST_RANKING, COMPID_ODI_RANKING})
        AddCompetition(id, {HOST, TOURING}, 0);
    EXPECT_EQ(OneDaySeriesGrounds(4), (std::vector<int32_t>{1, 2, 1, 2}));
}

// The host club for a tour match on day d: a club is refused for a fixture
// on the same day, while its multi-day match runs, and, for the three- and
// four-day tour matches, for anything it plays in the four days after d.
// Fixtures of another season never clash.
TEST_F(ToursTest, AHostClubIsRefusedWhileItPlays)
{
    AddNation(HOST);
    const int32_t d = 50;
    struct Case {
        const char* what;
        int32_t competition; // 10 multi-day, 11 one-day
        int32_t fixtureDay;
        int32_t action;
        int32_t season;
        bool free;
    };
    const Case cases[] = {
        {"one-day fixture the same day", 11, d, TOURACTION_ONE_DAY_MATCH, SEASON, false},
        {"one-day fixture the day before", 11, d - 1, TOURACTION_ONE_DAY_MATCH, SEASON, true},
        {"multi-day fixture three days before", 10, d - 3, TOURACTION_ONE_DAY_MATCH, SEASON, false},
        {"multi-day fixture five days before", 10, d - 5, TOURACTION_ONE_DAY_MATCH, SEASON, false},
        {"multi-day fixture six days before", 10, d - 6, TOURACTION_ONE_DAY_MATCH, SEASON, true},
        {"one-day fixture two days after a one-day match", 11, d + 2, TOURACTION_ONE_DAY_MATCH, SEASON, true},
        {"one-day fixture two days after a three-day match", 11, d + 2, TOURACTION_THREE_DAY_MATCH, SEASON, false},
        {"one-day fixture four days after a three-day match", 11, d + 4, TOURACTION_THREE_DAY_MATCH, SEASON, false},
        {"one-day fixture five days after a three-day match", 11, d + 5, TOURACTION_THREE_DAY_MATCH, SEASON, true},
        {"one-day fixture two days after a four-day match", 11, d + 2, TOURACTION_FOUR_DAY_MATCH, SEASON, false},
        {"multi-day fixture four days after a four-day match", 10, d + 4, TOURACTION_FOUR_DAY_MATCH, SEASON, false},
        {"one-day fixture five days after a four-day match", 11, d + 5, TOURACTION_FOUR_DAY_MATCH, SEASON, true},
        {"the same day number a season earlier", 11, d, TOURACTION_ONE_DAY_MATCH, SEASON - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_Teams.clear();
        g_Fixtures.clear();
        g_Competitions.clear();
        AddCompetition(10, {}, 0).mi_matchType = 3;
        AddCompetition(11, {}, 0).mi_matchType = 4;
        AddHostClub(1101);
        AddClubFixture(1101, c.competition, c.fixtureDay, c.season);
        EXPECT_EQ(PickTourMatchHost(HOST, c.action, d), c.free ? 1101 : -1);
    }
}

// Only the host's clubs below 3000 are candidates; of the free ones the
// draw picks one, and with none free the tour match is not scheduled.
TEST_F(ToursTest, TheHostClubIsDrawnFromTheFreeClubs)
{
    AddNations();
    AddCompetition(11, {}, 0).mi_matchType = 4;
    AddHostClub(1101);
    AddHostClub(1102);
    AddHostClub(3001);
    AddClub(1201).mi_countryId = 5; // another country's club
    AddClubFixture(1101, 11, 30);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        GameSrand(seed);
        EXPECT_EQ(PickTourMatchHost(HOST, TOURACTION_ONE_DAY_MATCH, 30), 1102);
    }
    AddClubFixture(1102, 11, 30);
    EXPECT_EQ(PickTourMatchHost(HOST, TOURACTION_ONE_DAY_MATCH, 30), -1);

    const size_t before = g_Fixtures.size();
    AddTour(1, TOURKIND_ODIS, 20, {{TOURACTION_ONE_DAY_MATCH, 10, 0}});
    RunDay(0);
    EXPECT_EQ(g_Fixtures.size(), before);
    EXPECT_TRUE(CareerProblems().empty());
}

// The squad steps: a computer-run side is given its squad type and picks at
// once (here from no players, so its list stays empty and named); a human
// one is asked. A triangular tournament asks the touring and the third
// side; the host is stood down at the end of the series.
TEST_F(ToursTest, SquadStepsByKindAndSelector)
{
    AddNations();
    CUserCoach& hostCoach = AddNationalCoach(50, HOST);
    AddTour(1, TOURKIND_TESTS, 5,
            {{TOURACTION_TOURING_SQUAD, 0, 0}, {TOURACTION_HOST_SQUAD, 1, 0}, {TOURACTION_STAND_DOWN, 2, 0}});
    RunDay(0);
    RunDay(5);
    const CCountry& touring = *FindCountry(TOURING);
    EXPECT_EQ(touring.mi_squadType, SQUAD_TOURING_TEST);
    EXPECT_EQ(touring.mi_secondSquadType, SQUAD_TOURING_TEST);
    EXPECT_EQ(touring.mb_squadNamed[NAMED_TOURING_TEST], 1);
    RunDay(6);
    ASSERT_EQ(hostCoach.mv_pendingNews.size(), 1u);
    EXPECT_EQ(hostCoach.mv_pendingNews[0].mi_newsType, NEWS_INTERNATIONAL_SQUAD_HOME_TEST);
    EXPECT_EQ(hostCoach.mv_pendingNews[0].mv_bindings, Bindings({{LINK_NATION, HOST}, {LINK_NATION, TOURING}}));
    CCountry& host = *FindCountry(HOST);
    host.mb_squadNamed[NAMED_HOME_TEST] = 1;
    host.mi_secondSquadType = 1;
    RunDay(7);
    EXPECT_EQ(host.mb_squadNamed[NAMED_HOME_TEST], 0);
    EXPECT_EQ(host.mi_squadType, SQUAD_HOME_TEST);
    EXPECT_EQ(host.mi_secondSquadType, SQUAD_HOME_TEST);

    g_Tours.clear();
    hostCoach.mv_pendingNews.clear();
    CUserCoach& thirdCoach = AddNationalCoach(51, THIRD);
    AddTour(2, TOURKIND_TRIANGULAR, 5, {{TOURACTION_TOURING_SQUAD, 0, 0}, {TOURACTION_HOST_SQUAD, 1, 0}});
    RunDay(0);
    RunDay(5);
    EXPECT_EQ(FindCountry(TOURING)->mi_squadType, SQUAD_ONE_DAY);
    EXPECT_EQ(FindCountry(TOURING)->mb_squadNamed[NAMED_ONE_DAY], 1);
    ASSERT_EQ(thirdCoach.mv_pendingNews.size(), 1u);
    EXPECT_EQ(thirdCoach.mv_pendingNews[0].mi_newsType, NEWS_INTERNATIONAL_SQUAD_TOUR_ODI);
    EXPECT_EQ(thirdCoach.mv_pendingNews[0].mv_bindings, Bindings({{LINK_NATION, THIRD}, {LINK_NATION, HOST}}));
    EXPECT_EQ(thirdCoach.mv_pendingNews[0].mi_number1, 0) << "no twenty-over internationals on this tour";
    RunDay(6);
    ASSERT_EQ(hostCoach.mv_pendingNews.size(), 1u);
    EXPECT_EQ(hostCoach.mv_pendingNews[0].mi_newsType, NEWS_INTERNATIONAL_SQUAD_HOME_ODI);

    // A one-day tour with twenty-over internationals: the host's request
    // counts them, so that its texts say the squad plays them too.
    g_Tours.clear();
    hostCoach.mv_pendingNews.clear();
    AddTour(3, TOURKIND_ODIS, 5,
            {{TOURACTION_HOST_SQUAD, 0, 0}, {TOURACTION_TWENTY_OVER, 3, 0}, {TOURACTION_TWENTY_OVER, 4, 0},
             {TOURACTION_ONE_DAY_INTERNATIONAL, 6, 0}, {TOURACTION_TWENTY_OVER, 8, 0}});
    RunDay(0);
    RunDay(5);
    ASSERT_EQ(hostCoach.mv_pendingNews.size(), 1u);
    EXPECT_EQ(hostCoach.mv_pendingNews[0].mi_newsType, NEWS_INTERNATIONAL_SQUAD_HOME_ODI);
    EXPECT_EQ(hostCoach.mv_pendingNews[0].mi_number1, 3);
}

// The squad request: its news type by request and format, the group
// tournament's binding between the two nations, the opponent in the second
// side's field, dated tomorrow, and only for the user coaches of the
// nation; nobody else is asked, and a nation without one asks nobody.
TEST_F(ToursTest, ASquadRequestReachesTheNationsCoachesOnly)
{
    AddNations();
    AddNationalCoach(50, TOURING);
    AddObserver(60);
    AddNationalCoach(51, TOURING);
    struct Case {
        int32_t request, format, type;
    };
    const Case cases[] = {
        {1, 1, NEWS_INTERNATIONAL_SQUAD_TOUR_TEST},
        {1, 2, NEWS_INTERNATIONAL_SQUAD_TOUR_ODI},
        {3, 1, NEWS_INTERNATIONAL_SQUAD_HOME_TEST},
        {3, 2, NEWS_INTERNATIONAL_SQUAD_HOME_ODI},
        {506, 2, NEWS_INTERNATIONAL_SQUAD_TOURNAMENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request * 10 + c.format);
        for (CUserCoach& user : g_UserCoaches)
            user.mv_pendingNews.clear();
        RequestNationalSquad(TOURING, c.request, HOST, c.format);
        EXPECT_TRUE(g_UserCoaches[1].mv_pendingNews.empty());
        for (size_t coach : {0u, 2u}) {
            ASSERT_EQ(g_UserCoaches[coach].mv_pendingNews.size(), 1u);
            const CNewsEvent& event = g_UserCoaches[coach].mv_pendingNews[0];
            EXPECT_EQ(event.mi_newsType, c.type);
            EXPECT_EQ(event.mi_bodyType, c.type);
            EXPECT_EQ(event.mi_team2, HOST);
            EXPECT_TRUE(IsToday(event));
            if (c.request == 506)
                EXPECT_EQ(event.mv_bindings,
                          Bindings({{LINK_NATION, TOURING}, {LINK_COMPETITION, 506}, {LINK_NATION, HOST}}));
            else
                EXPECT_EQ(event.mv_bindings, Bindings({{LINK_NATION, TOURING}, {LINK_NATION, HOST}}));
        }
    }
    for (CUserCoach& user : g_UserCoaches)
        user.mv_pendingNews.clear();
    RequestNationalSquad(THIRD, 1, HOST, 1);
    for (const CUserCoach& user : g_UserCoaches)
        EXPECT_TRUE(user.mv_pendingNews.empty());
    EXPECT_TRUE(CareerProblems().empty());
    RequestNationalSquad(TOURING, 2, HOST, 1);
    RequestNationalSquad(TOURING, 1, HOST, 3);
    for (const CUserCoach& user : g_UserCoaches)
        EXPECT_TRUE(user.mv_pendingNews.empty());
    EXPECT_EQ(CareerProblems().size(), 2u);
}

// The end of a Test series: its ranking points into table 500, the series
// finished on today's date, the sides' squads stood down, and the winner
// named in the news of the next day. The winner's coach gains 0.1 (up to
// 100), the loser's loses 0.025 but not below 75, and a security already
// under 75 is never raised; a drawn series moves neither, and a vacant post
// stays at 0.
TEST_F(ToursTest, TheEndOfATestSeries)
{
    struct Case {
        const char* what;
        int32_t hostWins, touringWins;
        float hostSecurity, touringSecurity;
        int32_t hostCoach, touringCoach;
        float hostAfter, touringAfter;
    };
    const Case cases[] = {
        {"drawn series", 1, 1, 90.0f, 80.0f, 5, 6, 90.0f, 80.0f},
        {"tourists lose at 75.02", 2, 1, 90.0f, 75.02f, 5, 6, 90.1f, 75.0f},
        {"tourists lose at 74", 1, 0, 99.95f, 74.0f, 5, 6, 100.0f, 74.0f},
        {"tourists win", 0, 2, 80.0f, 99.0f, 5, 6, 79.975f, 99.1f},
        {"vacant winner", 0, 1, 80.0f, 0.0f, 5, 0, 79.975f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        AddNations();
        CUserCoach& observer = AddObserver(60);
        CCountry& host = *FindCountry(HOST);
        CCountry& touring = *FindCountry(TOURING);
        host.mf_jobSecurity = c.hostSecurity;
        host.mi_coachId = c.hostCoach;
        touring.mf_jobSecurity = c.touringSecurity;
        touring.mi_coachId = c.touringCoach;
        AddTour(1, TOURKIND_TESTS, 5, {{TOURACTION_END, 30, 0}, {TOURACTION_STAND_DOWN, 30, 0}});
        RunDay(0);
        CInternationalSeries& series = g_InternationalSeries.at(0);
        // One match was never played: the series' news comes with the
        // tour's end (a series played out has it the morning after its
        // last match).
        series.mi_matchesPlayed = c.hostWins + c.touringWins;
        series.mi_matchesScheduled = series.mi_matchesPlayed + 1;
        series.mi_side1Wins = c.hostWins;
        series.mi_side2Wins = c.touringWins;
        series.mi_side1RankingMatches = 3;
        series.mi_side1RankingPoints = 400;
        series.mi_side2RankingMatches = 3;
        series.mi_side2RankingPoints = 200;
        CCompetition& table = *FindCompetition(COMPID_TEST_RANKING);
        table.FindRow(HOST)->mi_testRankingPoints = 1000;
        table.FindRow(HOST)->mi_testRankingMatches = 10;
        host.mi_squadType = SQUAD_ONE_DAY;
        host.mb_squadNamed[NAMED_HOME_TEST] = 1;
        touring.mb_squadNamed[NAMED_TOURING_TEST] = 1;
        RunDay(35);

        const CTour& tour = g_Tours[0];
        EXPECT_EQ(tour.mi_state, TOURSTATE_FINISHED);
        EXPECT_TRUE(tour.mv_actions.empty());
        EXPECT_EQ(series.mi_state, SERIESSTATE_FINISHED);
        EXPECT_EQ(series.mi_endDay, m_calendar.m_date.mi_day);
        EXPECT_EQ(series.mi_endMonth, m_calendar.m_date.mi_month);
        EXPECT_EQ(series.mi_endYear, m_calendar.m_date.mi_year);
        // Whatever the series' points came to, the rows gained them.
        EXPECT_EQ(table.FindRow(HOST)->mi_testRankingPoints, 1000 + series.mi_side1RankingPoints);
        EXPECT_EQ(table.FindRow(HOST)->mi_testRankingMatches, 10 + series.mi_side1RankingMatches);
        EXPECT_EQ(table.FindRow(TOURING)->mi_testRankingPoints, series.mi_side2RankingPoints);
        EXPECT_EQ(table.FindRow(TOURING)->mi_testRankingMatches, series.mi_side2RankingMatches);
        EXPECT_FLOAT_EQ(host.mf_jobSecurity, c.hostAfter);
        EXPECT_FLOAT_EQ(touring.mf_jobSecurity, c.touringAfter);
        if (c.touringAfter == 75.0f) {
            EXPECT_EQ(touring.mf_jobSecurity, 75.0f);
        }
        EXPECT_EQ(host.mi_squadType, SQUAD_HOME_TEST);
        EXPECT_EQ(touring.mi_squadType, SQUAD_TOURING_TEST);
        EXPECT_EQ(host.mb_squadNamed[NAMED_HOME_TEST], 0);
        EXPECT_EQ(touring.mb_squadNamed[NAMED_TOURING_TEST], 0);

        ASSERT_EQ(observer.mv_pendingNews.size(), 1u);
        const CNewsEvent& news = observer.mv_pendingNews[0];
        EXPECT_TRUE(IsTomorrow(news));
        if (c.hostWins == c.touringWins) {
            EXPECT_EQ(news.mi_newsType, NEWS_INTERNATIONAL_SERIES_DRAWN);
            EXPECT_EQ(news.mv_bindings,
                      Bindings({{LINK_NATION, HOST}, {LINK_NATION, TOURING}, {LINK_COMPETITION, 601}}));
        } else {
            const bool hostWon = c.hostWins > c.touringWins;
            EXPECT_EQ(news.mi_newsType, NEWS_INTERNATIONAL_SERIES_WON);
            EXPECT_EQ(news.mv_bindings, Bindings({{LINK_NATION, hostWon ? HOST : TOURING},
                                                  {LINK_NATION, hostWon ? TOURING : HOST},
                                                  {LINK_COMPETITION, 601}}));
        }
        EXPECT_TRUE(CareerProblems().empty());
        // A finished tour is not run again.
        RunDay(36);
        EXPECT_EQ(observer.mv_pendingNews.size(), 1u);
    }
}

// A series played out has its result news the morning after its last
// match: the evening books it after the date has turned, and the item is in
// the inbox at once, dated that morning, not days later at the tour's end;
// a triangular tournament's pair series has none, and the tour's end adds
// none.
TEST_F(ToursTest, TheLastMatchOfASeriesBringsItsNewsTheNextMorning)
{
    AddNations();
    CUserCoach& observer = AddObserver(60);
    AddTour(1, TOURKIND_ODIS, 5, {{TOURACTION_END, 12, 0}});
    AddTour(2, TOURKIND_TRIANGULAR, 5, {{TOURACTION_END, 12, 0}});
    RunDay(0);
    ASSERT_EQ(g_InternationalSeries.size(), 4u);
    CInternationalSeries& series = g_InternationalSeries[0];
    series.mi_matchesScheduled = 2;
    CInternationalSeries& pair = g_InternationalSeries[1];
    ASSERT_GT(pair.mi_triangularId, 0);
    pair.mi_matchesScheduled = 1;
    auto book = [](const CInternationalSeries& s, int32_t winner) {
        CMatch m;
        m.mi_competitionId = s.mi_triangularId > 0 ? s.mi_triangularId : s.mi_id;
        m.mi_homeId = s.mi_side1;
        m.mi_awayId = s.mi_side2;
        m.mi_winnerId = winner;
        m.mi_resultKind = KIND_WON_BY_RUNS;
        if (m.mi_competitionId % 2 != 0)
            RecordSeriesResult(m);
        else
            RecordTriangularResult(m);
    };
    book(series, TOURING);
    EXPECT_TRUE(observer.mv_pendingNews.empty()) << "one match of two";
    book(pair, pair.mi_side1);
    EXPECT_TRUE(observer.mv_pendingNews.empty()) << "a triangular pair's series";
    book(series, TOURING);
    EXPECT_TRUE(observer.mv_pendingNews.empty()) << "left for a later delivery";
    ASSERT_EQ(observer.mv_inbox.size(), 1u);
    const CNewsItem& news = observer.mv_inbox[0];
    EXPECT_EQ(news.mi_day, m_calendar.m_date.mi_day);
    EXPECT_EQ(news.mi_month, m_calendar.m_date.mi_month);
    EXPECT_EQ(news.mi_year, m_calendar.m_date.mi_year);
    EXPECT_EQ(news.mi_newsType, NEWS_INTERNATIONAL_SERIES_WON);
    EXPECT_EQ(news.mv_bindings,
              Bindings({{LINK_NATION, TOURING}, {LINK_NATION, HOST}, {LINK_COMPETITION, series.mi_id}}));

    RunDay(17);
    EXPECT_EQ(g_Tours[0].mi_state, TOURSTATE_FINISHED);
    EXPECT_TRUE(observer.mv_pendingNews.empty()) << "the tour's end posted the news again";
    EXPECT_EQ(observer.mv_inbox.size(), 1u);
}

// The end of a one-day series and of a triangular tournament: every series
// of the tour finished, every side's one-day squad stood down; the one-day
// series ends in its result news as a Test series does, the triangular
// tournament (which has news of its own) in none.
TEST_F(ToursTest, TheEndOfOneDayTours)
{
    AddNations();
    CUserCoach& observer = AddObserver(60);
    AddTour(1, TOURKIND_ODIS, 5, {{TOURACTION_END, 10, 0}});
    AddTour(2, TOURKIND_TRIANGULAR, 5, {{TOURACTION_END, 10, 0}});
    RunDay(0);
    for (int32_t nation : {HOST, TOURING, THIRD}) {
        FindCountry(nation)->mi_squadType = SQUAD_TOURING_TEST;
        FindCountry(nation)->mb_squadNamed[NAMED_ONE_DAY] = 1;
    }
    RunDay(15);
    ASSERT_EQ(g_InternationalSeries.size(), 4u);
    for (const CInternationalSeries& series : g_InternationalSeries) {
        EXPECT_EQ(series.mi_state, SERIESSTATE_FINISHED) << series.mi_id;
        EXPECT_EQ(series.mi_endDay, m_calendar.m_date.mi_day);
    }
    for (int32_t nation : {HOST, TOURING, THIRD}) {
        EXPECT_EQ(FindCountry(nation)->mi_squadType, SQUAD_ONE_DAY);
        EXPECT_EQ(FindCountry(nation)->mb_squadNamed[NAMED_ONE_DAY], 0);
    }
    for (const CTour& tour : g_Tours)
        EXPECT_EQ(tour.mi_state, TOURSTATE_FINISHED);
    ASSERT_EQ(observer.mv_pendingNews.size(), 1u);
    const CNewsEvent& news = observer.mv_pendingNews[0];
    EXPECT_TRUE(IsTomorrow(news));
    EXPECT_EQ(news.mi_newsType, NEWS_INTERNATIONAL_SERIES_DRAWN); // no match played: 0-0
    EXPECT_EQ(news.mv_bindings, Bindings({{LINK_NATION, HOST}, {LINK_NATION, TOURING},
                                          {LINK_COMPETITION, g_Tours[0].mi_seriesId}}));
    // The triangular tour has no match dates, so its league has no rounds.
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_NE(CareerProblems()[0].find("0 round dates"), std::string::npos);
}

// A missing Test ranking table, or a nation without a row in it, books
// nothing into another row: a problem line each, the rest of the end runs.
TEST_F(ToursTest, MissingRankingRowsAreNotBooked)
{
    AddNations();
    CCompetition& table = *FindCompetition(COMPID_TEST_RANKING);
    table.mv_table.erase(table.mv_table.begin()); // the host's row
    AddTour(1, TOURKIND_TESTS, 5, {{TOURACTION_END, 1, 0}});
    RunDay(0);
    g_InternationalSeries[0].mi_side1RankingPoints = 300;
    g_InternationalSeries[0].mi_side2RankingPoints = 200;
    g_InternationalSeries[0].mi_side2RankingMatches = 1;
    RunDay(6);
    EXPECT_TRUE(HasProblem("series 601: nation 1 has no row in table 500"));
    EXPECT_EQ(table.FindRow(TOURING)->mi_testRankingPoints, g_InternationalSeries[0].mi_side2RankingPoints);
    EXPECT_EQ(table.FindRow(THIRD)->mi_testRankingPoints, 0);
    EXPECT_EQ(g_InternationalSeries[0].mi_state, SERIESSTATE_FINISHED);

    ClearCareerProblems();
    g_Competitions.clear();
    g_Tours.clear();
    g_InternationalSeries.clear();
    AddTour(2, TOURKIND_TESTS, 5, {{TOURACTION_END, 1, 0}});
    RunDay(0);
    RunDay(6);
    EXPECT_TRUE(HasProblem("series 601: no Test ranking table 500"));
    EXPECT_EQ(g_Tours[0].mi_state, TOURSTATE_FINISHED);
}

// A tour whose start day and action offsets lie at the ends of the int
// range (a damaged save) runs none of its actions on any day of the season
// (its days, summed wide, are none of them); a Test series' points at the
// largest int stick there in the table.
TEST_F(ToursTest, DaysAndPointsAtTheIntRangesEnds)
{
    AddNations();
    AddTour(1, TOURKIND_TESTS, INT32_MAX, {{TOURACTION_TEST, INT32_MAX, 0}, {TOURACTION_END, INT32_MIN, 0}});
    AddTour(2, TOURKIND_TESTS, INT32_MIN, {{TOURACTION_TEST, INT32_MIN, 0}, {TOURACTION_END, -1, 0}});
    for (int32_t day : {0, 1, 5, 363})
        RunDay(day);
    for (const CTour& tour : g_Tours) {
        EXPECT_NE(tour.mi_state, TOURSTATE_FINISHED);
        EXPECT_EQ(tour.mv_actions.size(), 2u);
    }

    Reset();
    AddNations();
    AddTour(1, TOURKIND_TESTS, 5, {{TOURACTION_END, 1, 0}});
    RunDay(0);
    CInternationalSeries& series = g_InternationalSeries.at(0);
    series.mi_side1RankingPoints = INT32_MAX;
    series.mi_side1RankingMatches = INT32_MAX;
    CCompetition& table = *FindCompetition(COMPID_TEST_RANKING);
    table.FindRow(HOST)->mi_testRankingPoints = INT32_MAX;
    table.FindRow(HOST)->mi_testRankingMatches = INT32_MAX;
    RunDay(6);
    EXPECT_EQ(table.FindRow(HOST)->mi_testRankingPoints, INT32_MAX);
    EXPECT_EQ(table.FindRow(HOST)->mi_testRankingMatches, INT32_MAX);
}

// Tours that cannot be made: a group tournament outside 505 to 507, one
// without its record or without its own and 505's competitions, a series
// with a nation that does not exist. Nothing is made, a problem line says
// why, and the tour's steps do not run.
TEST_F(ToursTest, ToursThatCannotBeMadeRunNothing)
{
    struct Case {
        const char* what;
        int32_t kind;
        bool tournament, ownCompetition, competition505;
        int32_t touring;
    };
    const Case cases[] = {
        {"group tournament 508", 508, true, true, true, TOURING},
        {"no tournament record", 506, false, true, true, TOURING},
        {"no competition of its own", 506, true, false, true, TOURING},
        {"no competition 505", 506, true, true, false, TOURING},
        {"an unknown touring nation", TOURKIND_TESTS, false, false, false, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        AddNations();
        CUserCoach& hostCoach = AddNationalCoach(50, HOST);
        if (c.tournament) {
            CGroupTournament tournament;
            tournament.mi_id = c.kind;
            g_GroupTournaments.push_back(tournament);
        }
        if (c.ownCompetition)
            AddCompetition(c.kind, {}, 0);
        if (c.competition505)
            AddCompetition(505, {}, 0);
        CTour& tour = AddTour(1, c.kind, 2, {{TOURACTION_HOST_SQUAD, 0, 0}, {TOURACTION_TEST, 3, 0}});
        tour.mi_touring = c.touring;
        m_seams.clear();
        for (int32_t day = 0; day <= 3; ++day)
            RunDay(day);
        EXPECT_EQ(g_Tours[0].mb_created, 0);
        EXPECT_EQ(g_Tours[0].mi_state, TOURSTATE_SCHEDULED);
        EXPECT_TRUE(g_InternationalSeries.empty());
        EXPECT_TRUE(g_Fixtures.empty());
        EXPECT_TRUE(hostCoach.mv_pendingNews.empty());
        EXPECT_EQ(CareerProblems().size(), 1u);
        for (const std::string& seam : m_seams)
            EXPECT_EQ(seam, "RunToursForDay 364");
    }
}

// A group tournament's sides are given their squad types once, on the day
// before it starts (the first day of the season when it starts on day 1 or
// at once), whatever day its actions fall on. The tournament asks its
// members for their squads itself: a touring-squad action of the tour asks
// nobody.
TEST_F(ToursTest, AGroupTournamentNamesItsSquadsTheDayBeforeItStarts)
{
    for (int32_t startDay : {0, 1, 2, 10}) {
        SCOPED_TRACE(startDay);
        Reset();
        AddNations();
        CUserCoach& touringCoach = AddNationalCoach(50, TOURING);
        AddCompetition(505, {}, 0);
        AddCompetition(506, {}, 0);
        CGroupTournament tournament;
        tournament.mi_id = 506;
        g_GroupTournaments.push_back(tournament);
        AddTour(1, 506, startDay, {{TOURACTION_TOURING_SQUAD, 1, 0}});
        std::vector<int32_t> days;
        for (int32_t day = 0; day <= 12; ++day) {
            m_seams.clear();
            RunDay(day);
            for (const std::string& seam : m_seams) {
                if (seam == "AssignSquadTypes 506")
                    days.push_back(day);
            }
        }
        EXPECT_EQ(days, std::vector<int32_t>{std::max(startDay - 1, 0)});
        const CGroupTournament& made = g_GroupTournaments[0];
        EXPECT_EQ(made.mi_host, HOST);
        EXPECT_EQ(made.mi_startDay, startDay);
        EXPECT_EQ(g_Tours[0].mb_created, 1);
        EXPECT_FALSE(HasProblem("tour 1"));
        for (const CNewsEvent& event : touringCoach.mv_pendingNews)
            EXPECT_NE(event.mi_newsType, NEWS_INTERNATIONAL_SQUAD_TOUR_ODI);
    }
}

// A group tournament that never reaches its final (its semi-finals have no
// dates) still sends its members' squads home when its tour ends.
TEST_F(ToursTest, ATournamentWithoutAFinalIsReleasedAtTheTourEnd)
{
    AddNations();
    AddCompetition(505, {}, 0);
    AddCompetition(506, {}, 0);
    CGroupTournament tournament;
    tournament.mi_id = 506;
    tournament.mi_numGroups = 1;
    tournament.mv_groups.resize(1);
    tournament.mv_memberSources = {{1, 10000 + HOST, 0}, {1, 10000 + TOURING, 0}};
    g_GroupTournaments.push_back(tournament);
    AddTour(1, 506, 2, {{TOURACTION_SEMI_FINALS_FROM_GROUPS, 1, 0}, {TOURACTION_END, 3, 0}});
    for (int32_t day = 0; day <= 5; ++day)
        RunDay(day);
    EXPECT_EQ(g_GroupTournaments[0].mi_champion, 0);
    EXPECT_EQ(g_Tours[0].mi_state, TOURSTATE_FINISHED);
    for (int32_t nation : {HOST, TOURING}) {
        EXPECT_EQ(FindCountry(nation)->mi_squadType, SQUAD_ONE_DAY);
        EXPECT_EQ(FindCountry(nation)->mb_squadNamed[NAMED_ONE_DAY], 0);
    }
    EXPECT_TRUE(HasProblem("ends without a champion"));
}

// Only the tours of the given season that are scheduled or under way take
// their step.
TEST_F(ToursTest, OnlyThisSeasonsOpenToursRun)
{
    AddNations();
    AddTour(1, TOURKIND_TESTS, 5, {});
    AddTour(2, TOURKIND_TESTS, 5, {}).mi_seasonId = SEASON + 1;
    AddTour(3, TOURKIND_TESTS, 5, {}).mi_state = TOURSTATE_FINISHED;
    RunDay(0);
    EXPECT_EQ(g_Tours[0].mb_created, 1);
    EXPECT_EQ(g_Tours[1].mb_created, 0);
    EXPECT_EQ(g_Tours[2].mb_created, 0);
    EXPECT_EQ(g_InternationalSeries.size(), 1u);
}

} // namespace

} // namespace tourstest
