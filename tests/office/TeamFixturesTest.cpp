// The club page's fixtures and transfers pages on the club page's world,
// with a season of the user's club built here: matches played, running and
// to come, at home and away, and the movement log's lines of the players
// who joined and left. The season choices, the list's lines with their
// colours, where a line's click leads, the scrolling of the three lists,
// and a match that left its list before the click.
#include "engine/Match.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/office/TeamPage.h"
#include "screens/shared/FixtureRows.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/DrawLog.h"
#include "world/Fixture.h"
#include "world/PlayerMovement.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include "tests/common/DrawLogQueries.h"
#include "tests/office/ClubPageKit.h"
#include "tests/office/TodaysTestWorld.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace teamfixturestest {

using clubpage::OTHER_CLUB;
using clubpage::Usable;
using clubpage::USER_CLUB;

constexpr int32_t CUP = 10;
constexpr int32_t SEASON = 365; // October 2007 to March 2008, "2007/08"
constexpr int32_t ENGLAND = 2;
constexpr uint32_t PLAYED_GREY = 0xFFC8C8C8u;

CDate Day(int day, int month, int year, int32_t season = SEASON)
{
    CDate d;
    d.mi_day = day;
    d.mi_month = month;
    d.mi_year = year;
    d.mi_seasonId = season;
    return d;
}

class ClubListsTest : public clubpage::CClubPageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CClubPageTest::SetUp());
        ClearLists();
        m_calendar.m_date.mi_seasonId = SEASON;
        // The pages open a match's scorecard by its id.
        RegisterScorecardScreen();
        ShellSeams().openMatchScorecard = [](int32_t id) { ScorecardScreen_OpenMatch(id); };
    }
    void TearDown() override
    {
        ResetShellSeams();
        CClubPageTest::TearDown();
        ClearLists();
    }

    static void ClearLists()
    {
        g_FinishedMatches.clear();
        g_LiveMatches.clear();
        g_Fixtures.clear();
        g_PlayerMovements.clear();
        g_scorecardMatch = nullptr;
    }

    // A four-day cup match, finished (won by the home side by 45 runs) or
    // in play.
    static CMatch& AddMatch(bool live, int32_t id, int32_t competition, int32_t home, int32_t away, const CDate& start)
    {
        std::unique_ptr<CMatch> m = todaysworld::Match(competition, home, away, 1);
        m->mi_matchId = id;
        m->m_startDate = start;
        m->mi_seasonId = start.mi_seasonId;
        m->mi_status = live ? MATCHSTATUS_PLAY : MATCHSTATUS_FINISHED;
        if (!live) {
            m->mi_winnerId = home;
            m->mi_loserId = away;
            m->mi_resultKind = RESULT_WON_RUNS;
            m->mi_margin = 45;
        }
        auto& list = live ? g_LiveMatches : g_FinishedMatches;
        list.push_back(std::move(m));
        return *list.back();
    }

    static CFixture& AddFixture(int32_t competition, int32_t home, int32_t away, const CDate& date,
                                int32_t status = FIXTURE_SCHEDULED)
    {
        CFixture f = todaysworld::Fixture(competition, home, away, 1);
        f.m_date = date;
        f.mi_status = status;
        f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
        g_Fixtures.push_back(f);
        return g_Fixtures.back();
    }

    // `count` cup fixtures of the club, a day apart, home and away by turns:
    // in the current season from today on, in an earlier one played.
    void AddFixtures(int count, int32_t season)
    {
        const bool current = season == m_calendar.m_date.mi_seasonId;
        CDate d = current ? m_calendar.m_date : Day(1, season % 2 ? 10 : 4, 2007 + (season - SEASON + 1) / 2, season);
        d.mi_seasonId = season;
        for (int i = 0; i < count; ++i, d.NextDay())
            AddFixture(CUP, i % 2 ? OTHER_CLUB : USER_CLUB, i % 2 ? USER_CLUB : OTHER_CLUB, d,
                       current ? FIXTURE_SCHEDULED : FIXTURE_PLAYED);
    }

    static void AddMove(int32_t from, int32_t to, int32_t player, const CDate& date)
    {
        CPlayerMovement line;
        line.m_date = date;
        line.mi_from = from;
        line.mi_to = to;
        line.mi_player = player;
        g_PlayerMovements.push_back(line);
    }

    static std::vector<std::string> Rows(const CDropDown* choice)
    {
        std::vector<std::string> rows;
        for (const CListRow& row : choice->mv_rows)
            rows.push_back(std::to_string(row.mi_id) + " " + row.ms_text);
        return rows;
    }
};

// ------------------------------------------------------------ fixtures

// Seasons from 364 up to the current one, latest first: every one of them
// for the transfers, only those with a match of the club for the fixtures.
// The list opens on the current season, named on the choice, even when
// the choice's first row is another; a season chosen loads its matches.
TEST_F(ClubListsTest, TheSeasonChoicesAndTheSeasonTheListOpensOn)
{
    m_calendar.m_date = Day(11, 10, 2008, 367);
    AddFixtures(3, SEASON);
    AddMatch(false, 7, CUP, USER_CLUB, OTHER_CLUB, Day(2, 10, 2006, 363)); // before any career
    AddFixture(CUP, 1103, 1104, Day(5, 10, 2008, 367));                      // other clubs'
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_FIXTURES));

    EXPECT_EQ(Rows(g_teamFixturesSeason), (std::vector<std::string>{"365 2007/08"}));
    EXPECT_EQ(Rows(g_teamTransfersSeason),
              (std::vector<std::string>{"367 2008/09", "366 2008", "365 2007/08", "364 2007"}));
    EXPECT_EQ(g_teamFixtureSeason, 367);
    EXPECT_TRUE(g_teamFixtureRows.empty());
    EXPECT_STREQ(g_teamFixturesSeason->ms_caption, "2008/09");
    EXPECT_STREQ(g_teamFixturesSeason->ms_hint, "Select season");
    EXPECT_EQ(g_teamFixturesSeason->mi_x, 800);
    EXPECT_EQ(g_teamFixturesSeason->mi_y, 123);
    EXPECT_FALSE(Usable(g_teamRows[0]));
    EXPECT_FALSE(Usable(g_teamTransfersSeason));

    ASSERT_NO_FATAL_FAILURE(ChooseRow(g_teamFixturesSeason, 0));
    EXPECT_EQ(g_teamFixtureSeason, SEASON);
    EXPECT_EQ(g_teamFixtureRows.size(), 3u);
    EXPECT_STREQ(g_teamFixturesSeason->ms_caption, "2007/08");
    EXPECT_TRUE(Usable(g_teamRows[2]));
    EXPECT_FALSE(Usable(g_teamRows[3]));

    // A club without a match in any season: its choice shows, empty.
    ASSERT_NO_FATAL_FAILURE(Open(1105, TEAMPAGE_FIXTURES));
    EXPECT_EQ(g_teamFixturesSeason->RowCount(), 0);
    EXPECT_TRUE(Usable(g_teamFixturesSeason));
    EXPECT_STREQ(g_teamFixturesSeason->ms_caption, "2008/09");

    // A current season the season table lacks is named "-", and offered
    // by neither choice.
    std::erase_if(g_Seasons, [](const CSeason& s) { return s.mi_id == 367; });
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_FIXTURES));
    EXPECT_STREQ(g_teamFixturesSeason->ms_caption, "-");
    EXPECT_EQ(g_teamFixtureSeason, 367);
    EXPECT_EQ(Rows(g_teamTransfersSeason), (std::vector<std::string>{"366 2008", "365 2007/08", "364 2007"}));
}

// Each line: its date, the opponents by name (a nation for a touring side),
// home or away, the competition and the result as the club sees it; grey
// for a match played or running, a fixture to come yellow at home and white
// away. The cells are darkened under the texts.
TEST_F(ClubListsTest, TheLinesAndTheirColours)
{
    AddMatch(false, 801, CUP, USER_CLUB, OTHER_CLUB, Day(2, 10, 2007));
    AddFixture(CUP, 1104, USER_CLUB, Day(6, 10, 2007), FIXTURE_PLAYED).mi_winnerId = 1104;
    g_Fixtures.back().mi_resultKind = RESULT_WON_WICKETS;
    g_Fixtures.back().mi_margin = 3;
    AddMatch(true, 802, CUP, 1103, USER_CLUB, Day(9, 10, 2007));
    AddFixture(CUP, USER_CLUB, 1104, Day(20, 10, 2007));
    AddFixture(CUP, 1105, USER_CLUB, Day(27, 10, 2007));
    AddFixture(COMPID_TOUR_3DAY, USER_CLUB, ENGLAND, Day(3, 11, 2007));
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_FIXTURES));
    ASSERT_EQ(g_teamFixtureRows.size(), 6u);
    EXPECT_FALSE(Usable(g_teamScrollBar));

    const struct {
        const char* opposition;
        const char* venue;
        const char* result;
        uint32_t colour;
    } lines[] = {
        {"England", "Home", "-", YELLOW},
        {FindTeam(1105)->ms_name, "Away", "-", WHITE},
        {FindTeam(1104)->ms_name, "Home", "-", YELLOW},
        {FindTeam(1103)->ms_name, "Away", "In progress", PLAYED_GREY},
        {FindTeam(1104)->ms_name, "Away", "Lost by 3 wickets", PLAYED_GREY},
        {FindTeam(OTHER_CLUB)->ms_name, "Home", "Won by 45 runs", PLAYED_GREY},
    };
    const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
    const struct {
        int x;
        const char* heading;
    } columns[] = {{235, "Date"}, {395, "Opposition"}, {605, "Venue"}, {685, "Comp"}, {745, "Result"}};
    for (const auto& c : columns) {
        const CWidgetDrawCall* heading = drawlog::TextAt(frame, c.x, 150);
        ASSERT_NE(heading, nullptr) << c.heading;
        EXPECT_EQ(heading->ms_text, c.heading);
        EXPECT_EQ(heading->mi_colour, YELLOW);
    }
    EXPECT_NE(drawlog::CallAt(frame, DRAW_FILL, 210, 168), nullptr) << "the rule under the headings";
    for (size_t j = 0; j < std::size(lines); ++j) {
        SCOPED_TRACE(j);
        const int y = 170 + 20 * static_cast<int>(j);
        const CMatchListRow& row = g_teamFixtureRows[j];
        const std::string texts[] = {row.DateRangeText(), lines[j].opposition, lines[j].venue, row.CompetitionText(),
                                     lines[j].result};
        for (size_t c = 0; c < std::size(columns); ++c) {
            const CWidgetDrawCall* text = drawlog::TextAt(frame, columns[c].x, y);
            ASSERT_NE(text, nullptr) << columns[c].heading;
            EXPECT_EQ(text->ms_text, texts[c]) << columns[c].heading;
            EXPECT_EQ(text->mi_colour, lines[j].colour) << columns[c].heading;
        }
        for (const auto& [left, right] : {std::pair{228, 386}, {388, 596}, {598, 676}, {678, 736}, {738, 980}})
            EXPECT_TRUE(drawlog::Dimmed(frame, left, y - 2, right, y + 17)) << left;
    }
    EXPECT_EQ(drawlog::TextStringAt(frame, 685, 170), "Tour");
    EXPECT_EQ(drawlog::TextAt(frame, 235, 170 + 20 * 6), nullptr) << "no line past the rows";

    // A competition or an opponent the tables lack reads "-", not the
    // first record's name.
    ClearLists();
    AddFixture(498, USER_CLUB, 1199, Day(20, 10, 2007));
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_FIXTURES));
    const std::vector<CWidgetDrawCall> unknown = frametest::RecordFrame(Game());
    EXPECT_EQ(drawlog::TextStringAt(unknown, 395, 170), "-");
    EXPECT_EQ(drawlog::TextStringAt(unknown, 685, 170), "-");
}

// Where a line leads: a match (live or finished) to its scorecard, a
// fixture by its competition to the competition centre, the series or
// tournament summary or the touring nation's page; the ranking tables and
// the ids between the group tournaments and the series lead nowhere.
TEST_F(ClubListsTest, WhereALineLeads)
{
    enum Kind { FINISHED, LIVE, FIXTURE, PLAYED };
    const struct Case {
        const char* what;
        Kind kind;
        int32_t competition;
        int32_t screen;
        const int32_t* target;
        int32_t expected;
    } cases[] = {
        {"a finished match", FINISHED, CUP, SCORECARD_SCREEN, nullptr, 0},
        {"a live match", LIVE, CUP, SCORECARD_SCREEN, nullptr, 0},
        {"a cup fixture", FIXTURE, CUP, COMPETITION_SCREEN, &g_targetCompetitionId, CUP},
        {"a fixture played, kept without its match", PLAYED, 499, COMPETITION_SCREEN, &g_targetCompetitionId, 499},
        {"the first group tournament", FIXTURE, 505, COMPETITION_SCREEN, &g_targetCompetitionId, 505},
        {"the twenty-over international", FIXTURE, COMPID_INT_T20, COMPETITION_SCREEN, &g_targetCompetitionId, 509},
        {"the last group tournament", FIXTURE, 549, COMPETITION_SCREEN, &g_targetCompetitionId, 549},
        {"a series", FIXTURE, 600, COMPETITION_SUMMARY_SCREEN, &g_targetTournamentId, 600},
        {"a triangular tournament", FIXTURE, 873, COMPETITION_SUMMARY_SCREEN, &g_targetTournamentId, 873},
        {"a three-day tour match", FIXTURE, COMPID_TOUR_3DAY, COUNTRY_SCREEN, &g_countryPageId, ENGLAND},
        {"a one-day tour match", FIXTURE, COMPID_TOUR_ONEDAY, COUNTRY_SCREEN, &g_countryPageId, ENGLAND},
        {"a four-day tour match", FIXTURE, COMPID_TOUR_4DAY, COUNTRY_SCREEN, &g_countryPageId, ENGLAND},
        {"the Test table", FIXTURE, COMPID_TEST_RANKING, TEAM_SCREEN, nullptr, 0},
        {"the one-day table", FIXTURE, COMPID_ODI_RANKING, TEAM_SCREEN, nullptr, 0},
        {"550", FIXTURE, 550, TEAM_SCREEN, nullptr, 0},
        {"599", FIXTURE, 599, TEAM_SCREEN, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLists();
        const CMatch* match = nullptr;
        const int32_t away = c.kind == FIXTURE && c.screen == COUNTRY_SCREEN ? ENGLAND : OTHER_CLUB;
        if (c.kind == FINISHED || c.kind == LIVE)
            match = &AddMatch(c.kind == LIVE, 40 + c.kind, c.competition, USER_CLUB, away, Day(9, 10, 2007));
        else
            AddFixture(c.competition, USER_CLUB, away, Day(20, 10, 2007), c.kind == PLAYED ? FIXTURE_PLAYED : 0);
        ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_FIXTURES));
        ASSERT_EQ(g_teamFixtureRows.size(), 1u);
        g_targetCompetitionId = g_targetTournamentId = g_countryPageId = -1;
        ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamRows[0]));
        EXPECT_EQ(Game().mi_currentScreen, c.screen);
        if (c.target) {
            EXPECT_EQ(*c.target, c.expected);
        }
        if (match) {
            EXPECT_EQ(g_scorecardMatch, match);
        }
        if (c.screen == TEAM_SCREEN) {
            EXPECT_EQ(g_targetCompetitionId, -1);
        }
        Game().SwitchScreen(MAIN_SCREEN);
    }
}

// The national side's page follows the same lines by its own rules: a tour
// match leads to the host club, and the twenty-over international leads
// nowhere.
TEST_F(ClubListsTest, ANationalListsTourMatchAndTwentyOverInternational)
{
    CMatchListRow tour;
    tour.mi_competitionId = COMPID_TOUR_ONEDAY;
    tour.mi_firstTeamId = OTHER_CLUB;
    tour.mi_secondTeamId = ENGLAND;
    g_teamPageId = -1;
    EXPECT_TRUE(FollowFixtureRow(tour, FIXTURETOUR_HOST_CLUB, false));
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    EXPECT_EQ(g_teamPageId, OTHER_CLUB);
    Game().SwitchScreen(MAIN_SCREEN);

    CMatchListRow twenty = tour;
    twenty.mi_competitionId = COMPID_INT_T20;
    g_targetCompetitionId = -1;
    EXPECT_FALSE(FollowFixtureRow(twenty, FIXTURETOUR_HOST_CLUB, false));
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(g_targetCompetitionId, -1);
}

// A match is looked for by its id when its line is clicked: one the day's
// end moved from the live matches to the finished ones opens from there,
// one that has gone opens nothing.
TEST_F(ClubListsTest, AMatchThatLeftItsListSinceTheLinesWereMade)
{
    AddMatch(false, 70, CUP, OTHER_CLUB, 1103, Day(1, 10, 2007));
    AddMatch(true, 71, CUP, 1103, 1104, Day(9, 10, 2007));
    CMatch& ours = AddMatch(true, 72, CUP, USER_CLUB, OTHER_CLUB, Day(9, 10, 2007));
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_FIXTURES));
    ASSERT_EQ(g_teamFixtureRows.size(), 1u);
    ASSERT_EQ(g_teamFixtureRows[0].mi_kind, MATCHROW_LIVE);
    // The day ends: the match is finished and booked, and the other live
    // match goes first.
    g_FinishedMatches.push_back(std::move(g_LiveMatches.back()));
    g_LiveMatches.pop_back();
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamRows[0]));
    EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    EXPECT_EQ(g_scorecardMatch, &ours);

    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_FIXTURES));
    ASSERT_EQ(g_teamFixtureRows.size(), 1u);
    g_scorecardMatch = nullptr;
    g_FinishedMatches.pop_back(); // a change of season lets it go
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamRows[0]));
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    EXPECT_EQ(g_scorecardMatch, nullptr);
}

// 25 lines show without a bar; from 26 the bar beside the list scrolls it
// (and the wheel), and a season's shorter list starts at its top, with a
// line and a row spot only where there is a row.
TEST_F(ClubListsTest, TheListScrollsFromTwentySixRows)
{
    for (const int count : {25, 26}) {
        SCOPED_TRACE(count);
        ClearLists();
        AddFixtures(count, SEASON);
        ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_FIXTURES));
        ASSERT_EQ(g_teamFixtureRows.size(), size_t(count));
        EXPECT_EQ(Usable(g_teamScrollBar), count > 25);
        for (int i = 0; i < TEAM_ROW_SPOTS; ++i) {
            ASSERT_TRUE(Usable(g_teamRows[i])) << i;
            EXPECT_EQ(g_teamRows[i]->mi_x, 228);
            EXPECT_EQ(g_teamRows[i]->mi_y, 168 + 20 * i);
            EXPECT_EQ(g_teamRows[i]->mi_width, 740);
            EXPECT_EQ(g_teamRows[i]->mi_height, 19);
        }
    }
    const CScrollBar& bar = *g_teamScrollBar;
    EXPECT_EQ(bar.mi_x, 990);
    EXPECT_EQ(bar.mi_y, 170);
    EXPECT_EQ(bar.mi_width, 30);
    EXPECT_EQ(bar.mi_height, 500);
    EXPECT_EQ(bar.mi_minimum, 0);
    EXPECT_EQ(bar.mi_maximum, 1);
    Wheel(-1);
    EXPECT_EQ(g_teamFixtureList.First(), 1);
    EXPECT_EQ(g_teamSavedScroll, -1) << "the squad's kept value is the squad's";
    std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
    EXPECT_EQ(drawlog::TextStringAt(frame, 235, 170), g_teamFixtureRows[1].DateRangeText());
    // The row under a line is the one drawn there.
    const CMatchListRow second = g_teamFixtureRows[1];
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamRows[0]));
    EXPECT_EQ(Game().mi_currentScreen, COMPETITION_SCREEN);
    EXPECT_EQ(second.mi_competitionId, g_targetCompetitionId);

    // Three matches in the season before: chosen, they show from the top.
    AddFixtures(3, 364);
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_FIXTURES));
    Wheel(-1);
    ASSERT_EQ(g_teamFixtureList.First(), 1);
    ASSERT_EQ(g_teamFixturesSeason->RowCount(), 2);
    ASSERT_NO_FATAL_FAILURE(ChooseRow(g_teamFixturesSeason, 1));
    ASSERT_EQ(g_teamFixtureSeason, 364);
    EXPECT_EQ(g_teamFixtureList.First(), 0);
    EXPECT_FALSE(Usable(g_teamScrollBar));
    frame = frametest::RecordFrame(Game());
    EXPECT_EQ(drawlog::TextStringAt(frame, 235, 170), g_teamFixtureRows[0].DateRangeText());
    EXPECT_NE(drawlog::TextAt(frame, 235, 210), nullptr);
    EXPECT_EQ(drawlog::TextAt(frame, 235, 230), nullptr);
    for (int i = 0; i < TEAM_ROW_SPOTS; ++i)
        EXPECT_EQ(Usable(g_teamRows[i]), i < 3) << i;
}

// The squad's kept scroll value stays the squad's: the fixtures list opens
// at its top, and the squad list finds its value again after it.
TEST_F(ClubListsTest, TheSquadAndTheFixturesKeepTheirOwnScrolling)
{
    ASSERT_NO_FATAL_FAILURE(SetSquadSize(30));
    AddFixtures(40, SEASON);
    ASSERT_NO_FATAL_FAILURE(Open());
    for (int k = 0; k < 4; ++k)
        Wheel(-1);
    ASSERT_EQ(g_teamSavedScroll, 4);
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamTabs[TEAMTAB_FIXTURES]));
    EXPECT_EQ(g_teamFixtureList.First(), 0);
    EXPECT_EQ(g_teamScrollBar->mi_maximum, 15);
    Wheel(-1);
    Wheel(-1);
    EXPECT_EQ(g_teamFixtureList.First(), 2);
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamTabs[TEAMTAB_SQUAD]));
    EXPECT_EQ(g_teamList.First(), 4);
    EXPECT_EQ(g_teamScrollBar->mi_maximum, 8);
    EXPECT_EQ(g_teamSavedScroll, 4);
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamTabs[TEAMTAB_FIXTURES]));
    EXPECT_EQ(g_teamFixtureList.First(), 0);
}

// ------------------------------------------------------------ transfers

// The players who joined and who left in the season chosen: the date of
// the move, the player and where he came from or went.
TEST_F(ClubListsTest, TheTransfersOfTheSeasonChosen)
{
    const int32_t p1 = Club().mi_squad[0];
    const int32_t p2 = Club().mi_squad[1];
    const int32_t p3 = Club().mi_squad[2];
    AddMove(MOVEMENT_NONE, USER_CLUB, p1, Day(2, 10, 2007));
    AddMove(MOVEMENT_YOUTH, USER_CLUB, p2, Day(3, 10, 2007));
    AddMove(OTHER_CLUB, USER_CLUB, p3, Day(17, 10, 2007));
    AddMove(MOVEMENT_CHAIRMAN, OTHER_CLUB, p1, Day(17, 10, 2007)); // another club's
    AddMove(USER_CLUB, MOVEMENT_NONE, p1, Day(4, 10, 2007));
    AddMove(USER_CLUB, MOVEMENT_RETIRED, p2, Day(30, 3, 2008));
    AddMove(USER_CLUB, 1103, p3, Day(17, 10, 2007));
    AddMove(USER_CLUB, 1104, p1, Day(12, 4, 2007, 364)); // the season before
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_TRANSFERS));
    EXPECT_TRUE(Usable(g_teamTransfersSeason));
    EXPECT_FALSE(Usable(g_teamFixturesSeason));
    EXPECT_STREQ(g_teamTransfersSeason->ms_caption, "2007/08");
    EXPECT_EQ(g_teamMovesIn, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(g_teamMovesOut, (std::vector<int32_t>{4, 5, 6}));
    EXPECT_FALSE(Usable(g_teamMovesInBar));
    EXPECT_FALSE(Usable(g_teamMovesOutBar));

    auto name = [](int32_t p) {
        return std::string(PlayerByIndex(p)->ms_firstName) + " " + PlayerByIndex(p)->ms_surname;
    };
    const struct {
        int y;
        const char* date;
        std::string player;
        std::string place;
    } lines[] = {
        {200, "2.10.2007", name(p1), "None"},
        {220, "3.10.2007", name(p2), "Youth"},
        {240, "17.10.2007", name(p3), FindTeam(OTHER_CLUB)->ms_name},
        {440, "4.10.2007", name(p1), "Released"},
        {460, "30.3.2008", name(p2), "Retired"},
        {480, "17.10.2007", name(p3), FindTeam(1103)->ms_name},
    };
    std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
    for (const auto& [x, y, text] : {std::tuple{230, 160, "In"}, {230, 180, "Date Joined"}, {350, 180, "Player"},
                                     {600, 180, "Signed From"}, {230, 400, "Out"}, {230, 420, "Date Left"},
                                     {350, 420, "Player"}, {600, 420, "Destination"}}) {
        const CWidgetDrawCall* heading = drawlog::TextAt(frame, x, y);
        ASSERT_NE(heading, nullptr) << text;
        EXPECT_EQ(heading->ms_text, text);
        EXPECT_EQ(heading->mi_colour, YELLOW);
    }
    for (const auto& line : lines) {
        SCOPED_TRACE(line.y);
        EXPECT_EQ(drawlog::TextStringAt(frame, 230, line.y), line.date);
        EXPECT_EQ(drawlog::TextStringAt(frame, 350, line.y), line.player);
        EXPECT_EQ(drawlog::TextStringAt(frame, 600, line.y), line.place);
    }
    EXPECT_EQ(drawlog::TextAt(frame, 230, 260), nullptr);
    EXPECT_EQ(drawlog::TextAt(frame, 230, 500), nullptr);
    EXPECT_TRUE(drawlog::Dimmed(frame, 210, 180, 980, 400));
    EXPECT_TRUE(drawlog::Dimmed(frame, 210, 420, 980, 640));

    // The season before: both lists rebuilt for it.
    ASSERT_NO_FATAL_FAILURE(ChooseRow(g_teamTransfersSeason, 1));
    EXPECT_STREQ(g_teamTransfersSeason->ms_caption, "2007");
    EXPECT_TRUE(g_teamMovesIn.empty());
    EXPECT_EQ(g_teamMovesOut, (std::vector<int32_t>{7}));
    frame = frametest::RecordFrame(Game());
    EXPECT_EQ(drawlog::TextStringAt(frame, 230, 440), "12.4.2007");
    EXPECT_EQ(drawlog::TextStringAt(frame, 600, 440), FindTeam(1104)->ms_name);
    EXPECT_EQ(drawlog::TextAt(frame, 230, 200), nullptr);
}

// Ten players each way show without bars; from eleven a list's own bar
// scrolls it, the wheel does not, and the next season's lists start at
// their tops.
TEST_F(ClubListsTest, EachTransfersListScrollsByItsOwnBarFromElevenEntries)
{
    for (const int count : {10, 11}) {
        SCOPED_TRACE(count);
        g_PlayerMovements.clear();
        for (int i = 0; i < count; ++i) {
            AddMove(OTHER_CLUB, USER_CLUB, Club().mi_squad[i], Day(1 + i, 10, 2007));
            AddMove(USER_CLUB, MOVEMENT_NONE, Club().mi_squad[i], Day(1 + i, 11, 2007));
        }
        AddMove(USER_CLUB, MOVEMENT_NONE, Club().mi_squad[20], Day(1, 5, 2007, 364));
        ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_TRANSFERS));
        for (const CScrollBar* bar : {g_teamMovesInBar, g_teamMovesOutBar}) {
            EXPECT_EQ(Usable(bar), count > 10);
            EXPECT_EQ(bar->mi_maximum, count - 10);
            EXPECT_EQ(bar->mi_value, 0);
        }
    }
    EXPECT_EQ(g_teamMovesInBar->mi_x, 990);
    EXPECT_EQ(g_teamMovesInBar->mi_y, 200);
    EXPECT_EQ(g_teamMovesOutBar->mi_y, 440);
    EXPECT_EQ(g_teamMovesOutBar->mi_width, 17);
    EXPECT_EQ(g_teamMovesOutBar->mi_height, 200);
    Mouse(600, 300, false);
    Wheel(-1);
    EXPECT_EQ(g_teamMovesInList.First(), 0);
    EXPECT_EQ(g_teamMovesOutList.First(), 0);
    // The "Out" bar's lower arrow.
    frametest::Click(*m_headless, 998, 440 + 200 - 5);
    EXPECT_EQ(g_teamMovesOutList.First(), 1);
    EXPECT_EQ(g_teamMovesInList.First(), 0);
    const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
    EXPECT_EQ(drawlog::TextStringAt(frame, 230, 440), "2.11.2007");
    EXPECT_EQ(drawlog::TextStringAt(frame, 230, 620), "11.11.2007");

    ASSERT_NO_FATAL_FAILURE(ChooseRow(g_teamTransfersSeason, 1));
    EXPECT_EQ(g_teamMovesOutList.First(), 0);
    EXPECT_FALSE(Usable(g_teamMovesOutBar));
    EXPECT_EQ(g_teamMovesOut.size(), 1u);
}

} // namespace teamfixturestest
