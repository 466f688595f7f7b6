// The national page's fixtures on the national page's world, with a season
// of the user's nation built here: the venue of each kind of match, where a
// line leads (by the match's id for a match, by the competition for a
// fixture, to the host club for a tour match, nowhere for a twenty-over
// international without its match), the line acted on once the list has
// scrolled, the season choice, and a season without matches.
#include "tests/squad/CountryPageKit.h"

#include "engine/Match.h"
#include "screens/matchday/ScorecardScreen.h"
#include "shell/frontend/ShellSeams.h"
#include "tests/office/TodaysTestWorld.h"
#include "world/Competition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace countryfixturestest {

using namespace countrypage;

constexpr int32_t HOST_CLUB = 1101;
constexpr int32_t OTHER_CLUB = 1102;

class CountryFixturesTest : public CCountryPageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CCountryPageTest::SetUp());
        g_Fixtures.clear();
        g_FinishedMatches.clear();
        g_LiveMatches.clear();
        // The page opens a match's scorecard by its id.
        RegisterScorecardScreen();
        ShellSeams().openMatchScorecard = [](int32_t id) { ScorecardScreen_OpenMatch(id); };
    }
    void TearDown() override
    {
        ResetShellSeams();
        g_FinishedMatches.clear();
        g_LiveMatches.clear();
        g_scorecardMatch = nullptr;
        CCountryPageTest::TearDown();
    }

    // A finished match of the current season, with its id.
    CMatch& AddFinished(int32_t id, int32_t competition, int32_t home, int32_t away)
    {
        std::unique_ptr<CMatch> m = todaysworld::Match(competition, home, away, NationGround(USER_NATION));
        m->mi_matchId = id;
        m->m_startDate = m_calendar.m_date;
        m->mi_seasonId = m_calendar.m_date.mi_seasonId;
        m->mi_status = MATCHSTATUS_FINISHED;
        g_FinishedMatches.push_back(std::move(m));
        return *g_FinishedMatches.back();
    }
};

// The venue: "Neutral" for the group tournaments (505 to 508, 510 to 549),
// else "Home" or "Away" by the side named first; the twenty-over
// international is no group tournament.
TEST_F(CountryFixturesTest, TheVenueOfEachKindOfMatch)
{
    struct Case {
        int32_t competition;
        bool first; // the user's nation is the fixture's first side
        const char* venue;
    };
    const Case cases[] = {
        {505, true, "Neutral"}, {508, false, "Neutral"},        {509, true, "Home"},
        {509, false, "Away"},   {510, true, "Neutral"},         {549, false, "Neutral"},
        {601, true, "Home"},    {602, false, "Away"},           {COMPID_TOUR_3DAY, false, "Away"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.competition) + (c.first ? " first" : " second"));
        g_Fixtures.clear();
        const bool tour = c.competition == COMPID_TOUR_3DAY;
        const int32_t other = tour ? HOST_CLUB : OTHER_NATION;
        AddFixture(c.competition, c.first ? USER_NATION : other, c.first ? other : USER_NATION, 3);
        ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_FIXTURES));
        ASSERT_EQ(g_countryFixtureRows.size(), 1u);
        const auto log = DrawPage();
        EXPECT_EQ(drawlog::TextStringAt(log, 600, 170), c.venue);
        EXPECT_EQ(drawlog::TextStringAt(log, 390, 170), tour ? FindTeam(HOST_CLUB)->ms_name
                                                              : FindCountry(OTHER_NATION)->ms_name);
        EXPECT_EQ(drawlog::TextAt(log, 230, 170)->mi_colour, WHITE) << "no match yet";
        Leave();
    }
}

// Where a line leads: a finished match opens its scorecard by its id (a
// match gone since opens nothing); a fixture its competition, its series
// or, for a tour match, the host club's page; the twenty-over international
// and the ranking tables' ids lead nowhere while they have no match.
TEST_F(CountryFixturesTest, WhereALineLeads)
{
    const struct Case {
        const char* what;
        int32_t competition;
        int32_t matchId; // 0: a fixture without its match
        bool matchKept;
        int32_t screen;
        const int32_t* target;
        int32_t expected;
    } cases[] = {
        {"a finished Test", 601, 40, true, SCORECARD_SCREEN, nullptr, 0},
        {"a match gone since", 601, 41, false, COUNTRY_SCREEN, nullptr, 0},
        {"a twenty-over international played", COMPID_INT_T20, 42, true, SCORECARD_SCREEN, nullptr, 0},
        {"a twenty-over international to come", COMPID_INT_T20, 0, false, COUNTRY_SCREEN, nullptr, 0},
        {"a group tournament", 506, 0, false, COMPETITION_SCREEN, &g_targetCompetitionId, 506},
        {"a series", 601, 0, false, COMPETITION_SUMMARY_SCREEN, &g_targetTournamentId, 601},
        {"a tour match", COMPID_TOUR_4DAY, 0, false, TEAM_SCREEN, &g_teamPageId, HOST_CLUB},
        {"the Test table", COMPID_TEST_RANKING, 0, false, COUNTRY_SCREEN, nullptr, 0},
        {"550", 550, 0, false, COUNTRY_SCREEN, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_Fixtures.clear();
        g_FinishedMatches.clear();
        const int32_t away = c.competition == COMPID_TOUR_4DAY ? USER_NATION : OTHER_NATION;
        const int32_t home = c.competition == COMPID_TOUR_4DAY ? HOST_CLUB : USER_NATION;
        const CMatch* match = c.matchId ? &AddFinished(c.matchId, c.competition, home, away) : nullptr;
        if (!match)
            AddFixture(c.competition, home, away, 3);
        ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_FIXTURES));
        ASSERT_EQ(g_countryFixtureRows.size(), 1u);
        if (match) {
            EXPECT_EQ(drawlog::TextAt(DrawPage(), 230, 170)->mi_colour, 0xFFC8C8C8u) << "a line with a match";
        }
        if (match && !c.matchKept)
            g_FinishedMatches.clear();
        g_targetCompetitionId = g_targetTournamentId = g_teamPageId = -1;
        ClickWidget(g_countryRows[0]);
        EXPECT_EQ(Game().mi_currentScreen, c.screen);
        if (c.target) {
            EXPECT_EQ(*c.target, c.expected);
        }
        if (c.screen == SCORECARD_SCREEN) {
            EXPECT_EQ(g_scorecardMatch, match);
        }
        Game().SwitchScreen(MAIN_SCREEN);
    }
}

// Twenty lines show; from 21 rows the bar scrolls the list, and a click on
// a line acts on the row drawn there.
TEST_F(CountryFixturesTest, AfterScrollingALineActsOnTheRowDrawnOnIt)
{
    // Tour matches against clubs of their own: each line leads to its club.
    std::vector<int32_t> clubs;
    for (const CTeam& t : g_Teams)
        clubs.push_back(t.mi_id);
    ASSERT_GE(clubs.size(), 6u);
    for (int i = 0; i < 24; ++i)
        AddFixture(COMPID_TOUR_3DAY, clubs[static_cast<size_t>(i) % clubs.size()], USER_NATION, i + 1);
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_FIXTURES));
    ASSERT_EQ(g_countryFixtureRows.size(), 24u);
    EXPECT_TRUE(Usable(g_countryScrollBar));
    EXPECT_EQ(g_countryScrollBar->mi_maximum, 4);
    Wheel(-1);
    Wheel(-1);
    Wheel(-1);
    ASSERT_EQ(g_countryList.First(), 3);
    const int line = 5;
    const CMatchListRow row = g_countryFixtureRows[3 + line];
    EXPECT_EQ(drawlog::TextStringAt(DrawPage(), 230, 170 + 20 * line), row.DateRangeText());
    g_teamPageId = -1;
    ClickWidget(g_countryRows[line]);
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    EXPECT_EQ(g_teamPageId, row.mi_firstTeamId);
}

// The season choice holds the seasons from the first of a career to the
// current one; a season without the side's matches says so, without a bar.
TEST_F(CountryFixturesTest, ASeasonWithoutMatchesSaysSo)
{
    AddFixture(601, USER_NATION, OTHER_NATION, 3);
    m_calendar.m_date.mi_seasonId = 365;
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_FIXTURES));
    std::vector<int32_t> seasons;
    for (const CListRow& r : g_countrySeasonChoice->mv_rows)
        seasons.push_back(r.mi_id);
    EXPECT_EQ(seasons, (std::vector<int32_t>{364, 365}));
    EXPECT_STREQ(g_countrySeasonChoice->ms_caption, FindSeason(365)->ms_name);
    EXPECT_TRUE(g_countryFixtureRows.empty()) << "the fixture is of season 364";
    auto log = DrawPage();
    EXPECT_EQ(drawlog::TextStringAt(log, 230, 170), "No fixtures are available for this season.");
    EXPECT_EQ(g_countryScrollBar->mb_visible, 0);
    for (CHotSpot* spot : g_countryRows)
        EXPECT_EQ(spot->mb_visible, 0);

    ASSERT_NO_FATAL_FAILURE(ChooseId(g_countrySeasonChoice, 364));
    EXPECT_STREQ(g_countrySeasonChoice->ms_caption, FindSeason(364)->ms_name);
    ASSERT_EQ(g_countryFixtureRows.size(), 1u);
    log = DrawPage();
    EXPECT_EQ(drawlog::TextStringAt(log, 390, 170), FindCountry(OTHER_NATION)->ms_name);
    EXPECT_EQ(drawlog::TextStringAt(log, 230, 150), "Date");
    EXPECT_EQ(drawlog::TextStringAt(log, 740, 150), "Result");
    EXPECT_TRUE(Usable(g_countryRows[0]));
}

// The fixtures page with a season of matches played and to come.
TEST_F(CountryFixturesTest, TheFixturesPage)
{
    AddFinished(50, 601, USER_NATION, OTHER_NATION).mi_winnerId = USER_NATION;
    AddFixture(601, OTHER_NATION, USER_NATION, 9);
    AddFixture(COMPID_TOUR_3DAY, HOST_CLUB, USER_NATION, 12);
    AddFixture(506, USER_NATION, 3, 20);
    AddFixture(COMPID_INT_T20, USER_NATION, OTHER_NATION, 25);
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_FIXTURES));
    EXPECT_EQ(g_countryFixtureRows.size(), 5u);
    Screenshot("national_fixtures");
}

} // namespace countryfixturestest
