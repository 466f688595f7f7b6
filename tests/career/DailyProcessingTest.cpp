// The morning's processing: the season's events by selector, day and done
// byte, and the daily steps that exist so far.
#include "CompetitionFixture.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t EVENT_START = 0, EVENT_END = 1, EVENT_QUARTERS = 2, EVENT_SEMIS = 3, EVENT_FINAL = 4;

class DailyProcessingTest : public CompetitionWorldTest {
protected:
    void SetUp() override
    {
        CompetitionWorldTest::SetUp();
        for (int32_t id : {1001, 1002, 1003, 1004})
            AddClubWithGround(id);
    }

    // A league of the four clubs that has not started.
    CCompetition& League(int32_t id) { return AddCompetition(id, {1001, 1002, 1003, 1004}); }

    static void AddEvent(int32_t selector, int32_t type, int32_t day, int32_t competition)
    {
        CCompetitionEvent row;
        row.mi_seasonSelector = selector;
        row.mi_eventType = type;
        row.mi_dayNumber = day;
        row.mi_competitionId = competition;
        g_CompetitionEvents.push_back(row);
    }

    void GoTo(int32_t season, int32_t day)
    {
        m_calendar.m_date.mi_seasonId = season;
        m_calendar.m_date.mi_dayNumber = day;
    }

    static std::vector<int> DoneBytes()
    {
        std::vector<int> done;
        for (const CCompetitionEvent& row : g_CompetitionEvents)
            done.push_back(row.mb_done);
        return done;
    }
};

// Selector -1 runs in April seasons only, -2 in October seasons only, a
// season id in that season only; the day must match as well.
TEST_F(DailyProcessingTest, SeasonSelectorsAndDayPickTheRowsThatRun)
{
    for (int32_t id = 11; id <= 15; ++id)
        League(id);
    AddEvent(EVENT_APRIL_SEASONS, EVENT_START, 3, 11);
    AddEvent(EVENT_OCTOBER_SEASONS, EVENT_START, 3, 12);
    AddEvent(365, EVENT_START, 3, 13);
    AddEvent(364, EVENT_START, 3, 14);
    AddEvent(364, EVENT_START, 4, 15); // another day

    struct Case {
        int32_t season;
        std::vector<int> done;
    };
    const Case cases[] = {
        {364, {1, 0, 0, 1, 0}},
        {365, {0, 1, 1, 0, 0}},
        {366, {1, 0, 0, 0, 0}},
        {367, {0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        for (CCompetitionEvent& row : g_CompetitionEvents)
            row.mb_done = 0;
        for (CCompetition& competition : g_Competitions)
            competition.mi_state = 1;
        GoTo(c.season, 3);
        m_calendar.ProcessSeasonEvents();
        EXPECT_EQ(DoneBytes(), c.done);
        for (size_t i = 0; i < c.done.size(); ++i)
            EXPECT_EQ(g_Competitions[i].mi_state, c.done[i] ? 2 : 1) << g_Competitions[i].mi_id;
    }
    EXPECT_TRUE(CareerProblems().empty());
}

// The done byte keeps a row to once a season even when the day's
// processing is reached twice on the same day number.
TEST_F(DailyProcessingTest, ARowRunsOnceWhenTheDayIsProcessedTwice)
{
    League(11);
    AddEvent(EVENT_APRIL_SEASONS, EVENT_START, 3, 11);
    GoTo(364, 3);
    m_calendar.ProcessSeasonEvents();
    const size_t fixtures = g_Fixtures.size();
    EXPECT_GT(fixtures, 0u);
    m_calendar.ProcessDay();
    EXPECT_EQ(g_Fixtures.size(), fixtures);
    EXPECT_EQ(DoneBytes(), std::vector<int>{1});
}

// Each type of 0 to 4 runs its step of the competition and is marked done;
// the central-contract rounds and unknown types have no done mark.
TEST_F(DailyProcessingTest, EachTypeRunsItsCompetitionStep)
{
    CCompetition& league = League(10);
    LayOutTable(league);
    league.mv_table[0].mi_points = 6;
    league.mv_table[1].mi_points = 14;
    league.mv_table[2].mi_points = 2;
    league.mv_table[3].mi_points = 12;
    for (int32_t type : {EVENT_QUARTERS, EVENT_SEMIS, EVENT_FINAL, EVENT_END, 6, 7, 9})
        AddEvent(364, type, 40, 10);
    GoTo(364, 40);
    m_calendar.ProcessSeasonEvents();
    EXPECT_EQ(DoneBytes(), (std::vector<int>{1, 1, 1, 1, 0, 0, 0}));
    // The final: first against second.
    const std::vector<CFixture> finals = FixturesOf(10);
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_EQ(finals[0].mi_stage, FIXTURE_FINAL);
    EXPECT_EQ(finals[0].mi_homeId, 1002);
    EXPECT_EQ(finals[0].mi_awayId, 1004);
    // The season's end wrote the competition's history.
    EXPECT_FALSE(FindCompetition(10)->mv_history.empty());
    EXPECT_TRUE(CareerProblems().empty());
}

// A row naming a missing competition is skipped with one problem line,
// never run on another competition, and not reported again that season.
TEST_F(DailyProcessingTest, AMissingCompetitionIsSkippedWithOneProblemLine)
{
    CCompetition& first = League(11);
    AddEvent(EVENT_APRIL_SEASONS, EVENT_START, 3, 77);
    GoTo(364, 3);
    m_calendar.ProcessSeasonEvents();
    m_calendar.ProcessSeasonEvents();
    EXPECT_EQ(first.mi_state, 1);
    EXPECT_TRUE(g_Fixtures.empty());
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_NE(CareerProblems()[0].find("competition 77"), std::string::npos);
    EXPECT_EQ(DoneBytes(), std::vector<int>{1});
}

// ------------------------------------------------------------ the day

TEST_F(DailyProcessingTest, TheDaysStepsMonthWeatherNewsServedSideAndTenure)
{
    CClimate climate;
    climate.mi_id = 1;
    climate.mv_months.resize(12, CClimateMonth{1, 50.0f});
    g_Climates.push_back(climate);

    // Every post filled, so that the coach market has nothing to do.
    g_Teams.clear();
    CStaff& coach = AddCoach(40);
    AddClub(1101, 40);
    AddCoach(42);
    AddNation(5, 42);
    AddCoach(41); // without a job: no tenure
    CUserCoach& user = AddObserver(900);
    user.m_coach.mi_teamId = 1101;
    user.m_coach.mi_countryId = 0;
    m_calendar.m_date.mi_month = 6;
    const CDate tomorrow = TomorrowsDate();
    CDate later = tomorrow;
    later.NextDay();
    user.mv_pendingNews.push_back(MakeNewsEvent(NEWS_PLAYER_RECOVERY, tomorrow));
    user.mv_pendingNews.push_back(MakeNewsEvent(NEWS_PLAYER_INJURED, later));

    m_calendar.mi_monthIndex = 0;
    m_calendar.mi_userCoachIndex = 3; // as a damaged saved calendar might hold
    m_calendar.mi_userTeamId = 0;
    m_calendar.ProcessDay();

    EXPECT_EQ(m_calendar.mi_monthIndex, 5);
    EXPECT_EQ(g_Climates[0].mv_forecast.size(), 7u);
    ASSERT_EQ(g_UserCoaches[0].mv_inbox.size(), 1u);
    EXPECT_EQ(g_UserCoaches[0].mv_inbox[0].mi_newsType, NEWS_PLAYER_RECOVERY);
    EXPECT_EQ(g_UserCoaches[0].mv_pendingNews.size(), 1u);
    EXPECT_EQ(m_calendar.mi_userCoachIndex, 0);
    EXPECT_EQ(m_calendar.mi_userTeamId, 1101);
    EXPECT_EQ(coach.mi_careerCounters[STAFFCOUNT_CURRENT_TENURE], 1);
    EXPECT_EQ(FindStaff(41)->mi_careerCounters[STAFFCOUNT_CURRENT_TENURE], 0);

    // A coach with a national side is served as its coach.
    g_UserCoaches[0].m_coach.mi_countryId = 5;
    m_calendar.ProcessDay();
    EXPECT_EQ(m_calendar.mi_userTeamId, 5);
    EXPECT_EQ(coach.mi_careerCounters[STAFFCOUNT_CURRENT_TENURE], 2);
}

} // namespace
