// The morning's processing: the season's events by selector, day and done
// byte, and the daily steps that exist so far.
#include "CompetitionFixture.h"

#include "career/CareerSeams.h"
#include "world/ScreenState.h"
#include "world/TeamOps.h"
#include "world/TransferOffer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace dailyprocessingtest {

namespace {

constexpr int32_t EVENT_START = 0, EVENT_END = 1, EVENT_QUARTERS = 2, EVENT_SEMIS = 3, EVENT_FINAL = 4;

class DailyProcessingTest : public CompetitionWorldTest {
protected:
    void SetUp() override
    {
        CompetitionWorldTest::SetUp();
        for (int32_t id : {1001, 1002, 1003, 1004})
            AddClubWithGround(id);
        GameSrand(17);
        SetCareerSeamWatcher([this](const char* step) { m_seams.emplace_back(step); });
        ShellHooks().switchScreen = [this](int32_t screen) { m_switches.push_back(screen); };
    }
    void TearDown() override
    {
        SetCareerSeamWatcher({});
        g_transferSquadChanges = 0;
        CompetitionWorldTest::TearDown();
    }

    // Every club and nation has a coach, so that the morning's coach market
    // has no post to fill and draws nothing.
    static void FillEveryPost()
    {
        for (CTeam& club : g_Teams)
            club.mi_coachId = 1;
        for (CCountry& nation : g_Countries)
            nation.mi_coachId = 1;
    }

    // A nation with the given central-contracts byte, first database value
    // (1 for a Test nation) and management.
    CCountry& AddContractNation(int32_t id, uint8_t contracts, int32_t testNation, bool human)
    {
        CCountry& nation = AddNation(id, 1);
        nation.mb_centralContracts = contracts;
        nation.mi_dbValues[0] = testNation;
        nation.mb_humanManaged = human ? 1 : 0;
        return nation;
    }

    // A user coach of the national side (0: none) and club (0: none).
    CUserCoach& AddUser(int32_t staffId, int32_t nationId, int32_t clubId = 0)
    {
        AddHumanCoach(staffId);
        CUserCoach& user = g_UserCoaches.back();
        user.m_coach.mi_countryId = nationId;
        user.m_coach.mi_teamId = clubId;
        return user;
    }

    static std::vector<std::string> SeamsStartingWith(const std::vector<std::string>& seams, const std::string& head)
    {
        std::vector<std::string> out;
        for (const std::string& s : seams) {
            if (s.rfind(head, 0) == 0)
                out.push_back(s);
        }
        return out;
    }

    std::vector<std::string> m_seams;
    std::vector<int32_t> m_switches;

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
    // Read this morning, so dated this morning rather than tomorrow.
    EXPECT_EQ(g_UserCoaches[0].mv_inbox[0].mi_day, m_calendar.m_date.mi_day);
    EXPECT_EQ(g_UserCoaches[0].mv_inbox[0].mi_month, m_calendar.m_date.mi_month);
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

// ------------------------------------------------ central contracts

// Type 6 asks the human-run Test nations whose domestic season begins (the
// nation with id 2 in April seasons, the others in October seasons) to name
// their central contracts: a 6008 question bound to the nation, dated
// today, to exactly its user coaches, delivered at once with everything
// else due today. A nation without a user coach asks nobody (not everyone).
TEST_F(DailyProcessingTest, ContractsOfHumanNationsAreAskedForInTheirSeason)
{
    AddContractNation(2, 1, 1, true);
    AddContractNation(3, 1, 1, true);
    AddContractNation(4, 1, 1, false); // computer-run
    AddContractNation(5, 1, 0, true);  // not a Test nation
    AddContractNation(6, 0, 1, true);  // gives no central contracts
    AddContractNation(7, 1, 1, true);  // no user coach coaches it
    AddUser(901, 3);
    AddUser(902, 2);
    AddUser(903, 3);
    AddUser(904, 0, 1001);
    AddEvent(EVENT_APRIL_SEASONS, 6, 40, 0);
    AddEvent(EVENT_OCTOBER_SEASONS, 6, 40, 0);

    struct Case {
        int32_t season;
        std::vector<int32_t> askedNation; // per user coach, 0 none
        std::vector<int> named;           // nations 2..7
    };
    const Case cases[] = {
        {365, {3, 0, 3, 0}, {1, 0, 1, 1, 1, 0}},
        {364, {0, 2, 0, 0}, {0, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        for (CCountry& nation : g_Countries)
            nation.mb_centralContractsNamed = 1;
        for (CUserCoach& user : g_UserCoaches) {
            user.mv_inbox.clear();
            user.mv_pendingNews.clear();
        }
        // Something due today for the coach without a national side.
        g_UserCoaches[3].mv_pendingNews.push_back(MakeNewsEvent(NEWS_PLAYER_INJURED, m_calendar.m_date));
        GoTo(c.season, 40);

        m_calendar.ProcessSeasonEvents();

        for (size_t u = 0; u < g_UserCoaches.size(); ++u) {
            SCOPED_TRACE(u);
            const CUserCoach& user = g_UserCoaches[u];
            EXPECT_TRUE(user.mv_pendingNews.empty());
            if (u == 3) {
                ASSERT_EQ(user.mv_inbox.size(), 1u);
                EXPECT_EQ(user.mv_inbox[0].mi_newsType, NEWS_PLAYER_INJURED);
            } else if (c.askedNation[u] == 0) {
                EXPECT_TRUE(user.mv_inbox.empty());
            } else {
                ASSERT_EQ(user.mv_inbox.size(), 1u);
                const CNewsItem& item = user.mv_inbox[0];
                EXPECT_EQ(item.mi_newsType, NEWS_INTERNATIONAL_CENTRAL_CONTRACTS);
                EXPECT_EQ(item.mv_bindings, Bindings({{LINK_NATION, c.askedNation[u]}}));
                EXPECT_EQ(item.mi_day, 10);
                EXPECT_EQ(item.mi_month, 5);
                EXPECT_EQ(item.mi_year, 2007);
                EXPECT_TRUE(item.AwaitsReply());
            }
        }
        std::vector<int> named;
        for (const CCountry& nation : g_Countries)
            named.push_back(nation.mb_centralContractsNamed);
        EXPECT_EQ(named, c.named);
    }
    EXPECT_EQ(DoneBytes(), (std::vector<int>{0, 0}));
}

// The contract rounds have no done mark: the same day processed twice asks
// twice.
TEST_F(DailyProcessingTest, ContractRoundsRunByTheDayAlone)
{
    AddContractNation(3, 1, 1, true);
    AddUser(901, 3);
    AddEvent(365, 6, 40, 0);
    GoTo(365, 40);
    m_calendar.ProcessSeasonEvents();
    m_calendar.ProcessSeasonEvents();
    EXPECT_EQ(g_UserCoaches[0].mv_inbox.size(), 2u);
    GoTo(365, 41);
    m_calendar.ProcessSeasonEvents();
    EXPECT_EQ(g_UserCoaches[0].mv_inbox.size(), 2u);
    EXPECT_EQ(DoneBytes(), std::vector<int>{0});
}

// Type 7: the computer-run Test nations whose domestic season begins have
// their contracts named; those whose domestic season is not the current one
// let their contracted players play domestic cricket again. Human-run
// nations and nations without contracts are left alone.
TEST_F(DailyProcessingTest, ComputerNationsNameTheirContractsAndFreeTheRested)
{
    auto rested = [this](CCountry& nation, int count) {
        for (int i = 0; i < count; ++i) {
            const int p = AddPlayer(30);
            g_Players[static_cast<size_t>(p)].mb_rested = 1;
            nation.mv_nationalSquad.push_back(p);
        }
    };
    rested(AddContractNation(2, 1, 1, false), 2);
    rested(AddContractNation(3, 1, 1, false), 2);
    rested(AddContractNation(4, 1, 1, true), 1);
    rested(AddContractNation(5, 1, 0, false), 1);
    CCountry& damaged = AddContractNation(8, 1, 1, false);
    damaged.mv_nationalSquad = {-3, 999999};
    rested(damaged, 1);
    AddEvent(EVENT_APRIL_SEASONS, 7, 2, 0);
    AddEvent(EVENT_OCTOBER_SEASONS, 7, 2, 0);

    struct Case {
        int32_t season;
        std::vector<int> named; // nations 2, 3, 4, 5, 8
        std::vector<int> rested; // players 1.. in squad order
    };
    const Case cases[] = {
        {365, {0, 1, 0, 0, 1}, {0, 0, 1, 1, 1, 1, 1}},
        {364, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        for (CCountry& nation : g_Countries)
            nation.mb_centralContractsNamed = 0;
        for (size_t p = 1; p < g_Players.size(); ++p)
            g_Players[p].mb_rested = 1;
        GoTo(c.season, 2);
        m_calendar.ProcessSeasonEvents();
        std::vector<int> named, restedNow;
        for (const CCountry& nation : g_Countries)
            named.push_back(nation.mb_centralContractsNamed);
        for (size_t p = 1; p < g_Players.size(); ++p)
            restedNow.push_back(g_Players[p].mb_rested);
        EXPECT_EQ(named, c.named);
        EXPECT_EQ(restedNow, c.rested);
    }
}

// ------------------------------------------------------ the rest review

// Every fifteenth morning the computer-run Test nations that give central
// contracts review their rests; human-run nations never do here.
TEST_F(DailyProcessingTest, RestsAreReviewedEveryFifteenDaysForComputerNations)
{
    struct Nation {
        int32_t id;
        uint8_t contracts;
        int32_t testNation;
        bool human;
        bool reviewed;
    };
    const Nation nations[] = {
        {3, 1, 1, false, true}, {4, 1, 1, true, false}, {5, 0, 1, false, false}, {6, 1, 0, false, false},
    };
    std::vector<int> players;
    for (const Nation& n : nations) {
        CCountry& nation = AddContractNation(n.id, n.contracts, n.testNation, n.human);
        players.push_back(AddPlayer(30));
        nation.mv_nationalSquad.push_back(players.back());
    }
    FillEveryPost();
    GoTo(365, 39); // an October season: rests stand for these nations
    m_calendar.mi_reviewCounter = 0;

    std::vector<std::vector<int>> reviewDays(std::size(nations));
    for (int day = 1; day <= 31; ++day) {
        for (int p : players)
            g_Players[static_cast<size_t>(p)].mb_rested = 0;
        m_calendar.ProcessDay();
        for (size_t n = 0; n < std::size(nations); ++n) {
            if (g_Players[static_cast<size_t>(players[n])].mb_rested)
                reviewDays[n].push_back(day);
        }
    }
    for (size_t n = 0; n < std::size(nations); ++n) {
        const std::vector<int> expected = nations[n].reviewed ? std::vector<int>{15, 30} : std::vector<int>{};
        EXPECT_EQ(reviewDays[n], expected) << nations[n].id;
    }
    EXPECT_EQ(m_calendar.mi_reviewCounter, 1);
}

// ------------------------------------------- tours, rankings, transfers

// The transfer and contract calendar runs by the day of the season, in its
// order, after the day's tours; the renewals and the computer's transfer
// round are for the clubs whose season begins (2 October, 1 April).
TEST_F(DailyProcessingTest, TheTransferCalendarByDayNumber)
{
    FillEveryPost();
    const std::vector<std::string> everyDay = {"ProcessTransferOffers", "CompleteTransfers"};
    struct Case {
        int32_t season, day;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {365, 1, {"DecideRetirements", "PostTransferRulesNotice", "PostContractReminder", "OfferComputerRenewals 2"}},
        {364, 1, {"DecideRetirements", "PostTransferRulesNotice", "PostContractReminder", "OfferComputerRenewals 1"}},
        {365, 6, {"PostApproachReminder"}},
        {364, 7, {"PostTransferWindowOpen"}},
        {365, 8, {"RunComputerTransferRound 2"}},
        {364, 8, {"RunComputerTransferRound 1"}},
        // The release of day 16 carries out the accepted transfers before the offers lapse.
        {365, 16, {"PostTransferWindowClosed", "ReleaseExpiredContracts", "CompleteTransfers"}},
        {365, 0, {}},
        {364, 2, {}},
        {364, 15, {}},
        {365, 17, {}},
        {364, 200, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << " day " << c.day);
        GoTo(c.season, c.day);
        m_seams.clear();
        m_calendar.ProcessDay();
        std::vector<std::string> expected = {"RunToursForDay " + std::to_string(c.season)};
        expected.insert(expected.end(), c.steps.begin(), c.steps.end());
        expected.insert(expected.end(), everyDay.begin(), everyDay.end());
        EXPECT_EQ(m_seams, expected);
    }
}

// While the transfer window is open (day below 16) the squads are rebuilt
// from the players' clubs when transfers changed them, and the count starts
// again; from day 16 on the count is left as it is.
TEST_F(DailyProcessingTest, TheSquadsFollowTheTransfersWhileTheWindowIsOpen)
{
    FillEveryPost();
    struct Case {
        int32_t day, changes;
        bool rebuilt;
        int32_t changesAfter;
    };
    const Case cases[] = {
        {15, 2, true, 0}, {0, 1, true, 0}, {10, 0, false, 0}, {16, 2, false, 2}, {40, 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        g_Players.resize(1);
        const int stale = AddPlayer(30); // left the club
        const int signing = AddPlayer(30);
        g_Players[static_cast<size_t>(signing)].mi_octoberTeam = 1002;
        g_Players[static_cast<size_t>(signing)].m_octoberContract.mi_years = 1; // not ending on day 16
        CTeam& club = *FindTeam(1002);
        std::fill(std::begin(club.mi_squad), std::end(club.mi_squad), 0);
        club.mi_squad[0] = stale;
        g_transferSquadChanges = c.changes;
        GoTo(365, c.day);
        m_calendar.ProcessDay();
        if (c.day == 16) {
            // Day 16's release of the expired contracts makes the squads up
            // itself (topped up and rebuilt), whatever the count says.
            EXPECT_NE(std::find(std::begin(club.mi_squad), std::end(club.mi_squad), signing), std::end(club.mi_squad));
        } else {
            EXPECT_EQ(club.mi_squad[0], c.rebuilt ? signing : stale);
        }
        EXPECT_EQ(g_transferSquadChanges, c.changesAfter);
    }
}

// From 2011 on, New Year's Day works out the Test table (competition 500)
// and then the one-day table (501); a missing competition is skipped with a
// problem line and never replaced by another.
TEST_F(DailyProcessingTest, TheRankingTablesOnNewYearsDay)
{
    FillEveryPost();
    struct Case {
        int day, month, year;
        bool test, oneDay;
        std::vector<std::string> tables;
        std::vector<std::string> missing;
    };
    const std::vector<std::string> both = {"RecomputeRankingTables 0", "RecomputeRankingTables 1"};
    const Case cases[] = {
        {1, 1, 2011, true, true, both, {}},
        {1, 1, 2036, true, true, both, {}},
        {1, 1, 2010, true, true, {}, {}},
        {2, 1, 2011, true, true, {}, {}},
        {1, 2, 2011, true, true, {}, {}},
        {1, 1, 2012, true, false, {"RecomputeRankingTables 0"}, {"501"}},
        {1, 1, 2012, false, true, {"RecomputeRankingTables 1"}, {"500"}},
        {1, 1, 2013, false, false, {}, {"500", "501"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
        g_Competitions.clear();
        ClearCareerProblems();
        AddCompetition(11, {1001, 1002}); // comes first: never used for a missing table
        if (c.test)
            AddCompetition(500, {});
        if (c.oneDay)
            AddCompetition(501, {});
        m_calendar.m_date.mi_day = c.day;
        m_calendar.m_date.mi_month = c.month;
        m_calendar.m_date.mi_year = c.year;
        m_seams.clear();
        m_calendar.ProcessDay();
        EXPECT_EQ(SeamsStartingWith(m_seams, "RecomputeRankingTables"), c.tables);
        // The tours come first.
        EXPECT_EQ(m_seams.front().rfind("RunToursForDay", 0), 0u);
        ASSERT_EQ(CareerProblems().size(), c.missing.size());
        for (size_t i = 0; i < c.missing.size(); ++i)
            EXPECT_NE(CareerProblems()[i].find("competition " + c.missing[i]), std::string::npos) << CareerProblems()[i];
    }
}

// ---------------------------------------------- holiday and the day's marks

// While a holiday runs the news is read as it comes: every coach's item is
// marked seen, and the served coach's first question awaiting an answer
// (also one delivered this morning) ends the holiday and brings up the home
// page, once; another coach's question waits for his turn. The served
// coach's home page selects what he read: the first question waiting for
// him, else the newest item read (not the item selected before the
// holiday, here the oldest).
TEST_F(DailyProcessingTest, AQuestionInTheInboxEndsAHoliday)
{
    FillEveryPost();
    auto item = [](uint8_t needsReply, uint8_t handled) {
        CNewsItem i;
        i.mb_needsReply = needsReply;
        i.mb_handled = handled;
        return i;
    };
    struct Case {
        const char* name;
        uint8_t holiday;
        std::vector<std::vector<CNewsItem>> inboxes;
        int questionTomorrowFor; // the coach a question is delivered to this morning, -1 none
        uint8_t holidayAfter;
        size_t switches;
        bool read;
        int32_t selected;
    };
    const Case cases[] = {
        {"two questions waiting", 1, {{item(0, 0), item(1, 0)}, {item(1, 0), item(0, 0)}}, -1, 0, 1, true, 1},
        {"questions answered", 1, {{item(1, 1)}, {item(0, 0)}}, -1, 1, 0, true, 0},
        {"a question delivered this morning", 1, {{item(0, 0)}, {}}, 0, 0, 1, true, 1},
        {"another coach's question delivered this morning", 1, {{item(0, 0)}, {}}, 1, 1, 0, true, 0},
        {"another coach's question waiting", 1, {{item(0, 0)}, {item(1, 0)}}, -1, 1, 0, true, 0},
        {"news read as it comes", 1, {{item(0, 0), item(0, 0), item(1, 1)}, {}}, -1, 1, 0, true, 2},
        {"no holiday", 0, {{item(1, 0)}, {item(0, 0)}}, -1, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_shownNewsItem = 0;
        g_UserCoaches.clear();
        for (int32_t id : {901, 902}) {
            CUserCoach& user = AddUser(id, 0);
            user.mv_inbox = c.inboxes[g_UserCoaches.size() - 1];
        }
        if (c.questionTomorrowFor >= 0)
            g_UserCoaches[static_cast<size_t>(c.questionTomorrowFor)].mv_pendingNews.push_back(
                MakeNewsEvent(NEWS_COACH_JOB_OFFER, TomorrowsDate()));
        m_calendar.mb_holiday = c.holiday;
        m_switches.clear();
        m_calendar.ProcessDay();
        EXPECT_EQ(m_calendar.mb_holiday, c.holidayAfter);
        EXPECT_EQ(m_switches, std::vector<int32_t>(c.switches, MAIN_SCREEN));
        for (const CUserCoach& user : g_UserCoaches) {
            for (const CNewsItem& i : user.mv_inbox)
                EXPECT_EQ(i.mb_read, c.read ? 1 : 0);
        }
        EXPECT_EQ(g_shownNewsItem, c.selected);
    }
    g_shownNewsItem = 0;
}

// A new day clears the four visited-today marks of every user coach (the
// day-started byte and the three pages' saved bytes); the pages' states and
// the options stay.
TEST_F(DailyProcessingTest, TheDaysMarksOfEveryUserCoachAreCleared)
{
    FillEveryPost();
    for (int32_t id : {901, 902}) {
        CUserCoach& user = AddUser(id, 0);
        user.mb_dayStarted = 1;
        user.mb_teamPageSaved = 1;
        user.mb_searchPageSaved = 1;
        user.mb_nationalPageSaved = 1;
        user.mi_teamPageState[0] = 7;
        user.mb_options[1] = 1;
    }
    m_calendar.ProcessDay();
    for (const CUserCoach& user : g_UserCoaches) {
        EXPECT_EQ(user.mb_dayStarted, 0);
        EXPECT_EQ(user.mb_teamPageSaved, 0);
        EXPECT_EQ(user.mb_searchPageSaved, 0);
        EXPECT_EQ(user.mb_nationalPageSaved, 0);
        EXPECT_EQ(user.mi_teamPageState[0], 7);
        EXPECT_EQ(user.mb_options[1], 1);
    }
}

} // namespace

} // namespace dailyprocessingtest
