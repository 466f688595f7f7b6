// The home page's panels and frame: the next fixture and its opponent, the
// squad's availability, the job news of a coach without a job, the turning
// panel with its rows that open a club or a player, the clock in the
// corner, and the shell buttons the page names. A small hand-made world
// shows each rule; the generated career shows the page as the user meets
// it, with screenshots.
#include "career/ShellHooks.h"
#include "career/StatRows.h"
#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "screens/office/HomePage.h"
#include "screens/office/HomePanels.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/HotSpot.h"
#include "shell/platform/DrawLog.h"
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/ScreenState.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include "tests/common/ScreenshotPng.h"
#include "tests/common/DrawLogQueries.h"
#include "tests/common/FittedText.h"
#include "tests/office/OfficeCareerKit.h"
#include "tests/office/OfficePageKit.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace homepanelstest {

using drawlog::Dimmed;

using drawlog::TextAt;
using drawlog::TextStringAt;

constexpr uint32_t DARK_YELLOW = 0xFFCDCD00u;
constexpr int32_t GULLS = 1101;
constexpr int32_t ROVERS = 1102;
constexpr int32_t MARINERS = 1103;
constexpr int32_t NORLAND = 3;
constexpr int32_t SUDMARK = 5;
constexpr int32_t COACH_ID = 77;
// The players of the hand-made world: indices 1 to 11 (0 stands for an
// empty squad slot).
constexpr int PLAYERS = 12;

bool SpriteAt(const std::vector<CWidgetDrawCall>& log, int x, int y)
{
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == DRAW_SPRITE && c.mi_x == x && c.mi_y == y)
            return true;
    return false;
}

int CountText(const std::vector<CWidgetDrawCall>& log, const std::string& text)
{
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const CWidgetDrawCall& c) {
        return c.mi_kind == DRAW_TEXT && c.ms_text == text;
    }));
}

void ClickSpot(CHeadlessGame& headless, const CWidget* w)
{
    ASSERT_NE(w, nullptr);
    frametest::Click(headless, w->mi_x + w->mi_width / 2, w->mi_y + w->mi_height / 2);
}

// Three clubs and two nations, eleven players, and the served coach (Ann
// Lee, staff id 77) without a job until a test gives him one. The
// calendar stands on 10 April 2006.
class CHomePanelsTest : public officetest::COfficePageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(COfficePageTest::SetUp());
        AddClub(GULLS, "Harbour Gulls", "GUL");
        AddClub(ROVERS, "Ridge Rovers", "RID");
        AddClub(MARINERS, "Bay Mariners", "BAY");
        AddNation(NORLAND, "Norland");
        AddNation(SUDMARK, "Sudmark");
        g_Players.resize(PLAYERS);
        for (int i = 0; i < PLAYERS; ++i) {
            g_Players[static_cast<size_t>(i)].mi_id = i;
            std::snprintf(g_Players[static_cast<size_t>(i)].ms_surname, 20, "Player%d", i);
        }
        CStaff& coach = Coach();
        coach.mi_id = COACH_ID;
        std::snprintf(coach.ms_firstName, sizeof coach.ms_firstName, "Ann");
        std::snprintf(coach.ms_surname, sizeof coach.ms_surname, "Lee");
        m_calendar.m_date.mi_day = 10;
        m_calendar.m_date.mi_dayNumber = 9;
        g_shownNewsItem = 0;
        g_shownNewsItemId = -1;
        g_jumpToUnread = 1;
        g_homePanelTicks = 0;
        g_homePanelMode = HOMEPANEL_LEAGUE_TABLE;
        g_teamPageCode = g_countryPageCode = 0;
    }
    void TearDown() override
    {
        COfficePageTest::TearDown();
        ClearWorldTables();
        g_LiveMatches.clear();
        g_watchedMatch = 0;
        g_homePanelTicks = 0;
        g_homePanelMode = HOMEPANEL_LEAGUE_TABLE;
        g_teamPageId = g_countryPageId = 0;
        g_teamPageCode = g_countryPageCode = 0;
        g_targetPlayerId = g_targetStaffId = 0;
    }

    static void AddClub(int32_t id, const char* name, const char* shortName)
    {
        CTeam club;
        club.mi_id = id;
        std::snprintf(club.ms_name, sizeof club.ms_name, "%s", name);
        std::snprintf(club.ms_shortName, sizeof club.ms_shortName, "%s", shortName);
        club.mi_coachId = 500 + id; // every club starts with a coach
        g_Teams.push_back(club);
    }
    static void AddNation(int32_t id, const char* name)
    {
        CCountry nation;
        nation.mi_id = id;
        std::snprintf(nation.ms_name, sizeof nation.ms_name, "%s", name);
        g_Countries.push_back(nation);
    }
    static CStaff& Coach() { return g_UserCoaches.front().m_coach; }

    // The coach's jobs (0 none); his club is coached by him and human-managed.
    void Employ(int32_t club, int32_t nation)
    {
        Coach().mi_teamId = club;
        Coach().mi_countryId = nation;
        if (CTeam* team = FindTeam(club)) {
            team->mi_coachId = COACH_ID;
            team->mb_humanManaged = 1;
        }
        m_calendar.mi_userTeamId = club > 0 ? club : nation;
    }

    // A fixture `days` days from today (within April).
    CFixture& AddFixture(int32_t home, int32_t away, int days)
    {
        CFixture f;
        f.mi_homeId = home;
        f.mi_awayId = away;
        f.mi_competitionId = 10;
        f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
        f.m_date = m_calendar.m_date;
        f.m_date.mi_day += days;
        f.m_date.mi_dayNumber += days;
        g_Fixtures.push_back(f);
        return g_Fixtures.back();
    }

    void Enter() { Game().SwitchScreen(MAIN_SCREEN); }
    std::vector<CWidgetDrawCall> Frame() { return frametest::RecordFrame(Game()); }
};

// The next fixture names the opponent from whichever of the coach's sides
// plays, with "(Home)" or "(Away)"; a club shows its badge, a nation none.
TEST_F(CHomePanelsTest, TheNextFixtureNamesTheOpponentOfWhicheverSideOfTheCoachPlays)
{
    struct Case {
        const char* what;
        int32_t club, nation, home, away;
        int days;
        const char* opponent; // null: no next fixture
        bool badge;
    };
    const Case cases[] = {
        {"his club at home", GULLS, 0, GULLS, ROVERS, 2, "Ridge Rovers (Home)", true},
        {"his club away", GULLS, 0, ROVERS, GULLS, 2, "Ridge Rovers (Away)", true},
        {"today counts", GULLS, 0, MARINERS, GULLS, 0, "Bay Mariners (Away)", true},
        {"his nation at home", GULLS, NORLAND, NORLAND, SUDMARK, 2, "Sudmark (Home)", false},
        {"his nation away", GULLS, NORLAND, SUDMARK, NORLAND, 2, "Sudmark (Away)", false},
        {"a nation coach only", 0, NORLAND, SUDMARK, NORLAND, 3, "Sudmark (Away)", false},
        {"an opponent no table has", GULLS, 0, GULLS, 1999, 2, "- (Home)", false},
        {"yesterday's fixture", GULLS, 0, GULLS, ROVERS, -1, nullptr, false},
        {"other sides' fixture", GULLS, 0, ROVERS, MARINERS, 2, nullptr, false},
        {"no sides yet", GULLS, 0, GULLS, 0, 2, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_Fixtures.clear();
        Employ(c.club, c.nation);
        AddFixture(c.home, c.away, c.days);
        Enter();
        const std::vector<CWidgetDrawCall> frame = Frame();
        EXPECT_EQ(TextStringAt(frame, 220, 120), "Next Fixture");
        if (!c.opponent) {
            ASSERT_NE(TextAt(frame, 220, 140), nullptr);
            EXPECT_EQ(TextAt(frame, 220, 140)->ms_text, "No fixtures scheduled");
            EXPECT_EQ(TextAt(frame, 220, 140)->mi_colour, DARK_YELLOW);
            EXPECT_EQ(TextAt(frame, 360, 140), nullptr);
            EXPECT_EQ(g_homeOppositionLink->mb_visible, 0);
            EXPECT_EQ(g_homeOppositionLink->mb_disabled, 1);
            continue;
        }
        EXPECT_EQ(TextStringAt(frame, 220, 140), FormatNewsDate(g_Fixtures[0].m_date.mi_day, 4, 2006));
        EXPECT_EQ(TextStringAt(frame, 360, 140), c.opponent);
        EXPECT_EQ(SpriteAt(frame, 330, 140), c.badge);
        EXPECT_EQ(g_homeOppositionLink->mb_visible, 1);
    }
}

// Day numbers start again with every season: the next fixture is the
// earliest by date, and of two on the same day the first in the table.
TEST_F(CHomePanelsTest, TheNextFixtureIsTheEarliestByDateAcrossASeasonChange)
{
    Employ(GULLS, 0);
    CFixture& nextSeason = AddFixture(GULLS, ROVERS, 0);
    nextSeason.m_date.mi_day = 2;
    nextSeason.m_date.mi_year = 2007;
    nextSeason.m_date.mi_dayNumber = 1;
    CFixture& october = AddFixture(MARINERS, GULLS, 0);
    october.m_date.mi_day = 20;
    october.m_date.mi_month = 10;
    october.m_date.mi_dayNumber = 202;
    // A copy: the next fixture may move the table's records.
    const CDate octoberDate = october.m_date;
    CFixture& sameDay = AddFixture(GULLS, ROVERS, 0);
    sameDay.m_date = octoberDate;
    Enter();
    const std::vector<CWidgetDrawCall> frame = Frame();
    EXPECT_EQ(TextStringAt(frame, 220, 140), "20 Oct 2006");
    EXPECT_EQ(TextStringAt(frame, 360, 140), "Bay Mariners (Away)");
}

// A match begun yesterday (of several days) or today is the next fixture
// while it goes on (live, at its close of play or playing), ahead of the
// following one; once it is finished, this evening before its result is
// booked as much as after, the following one is.
TEST_F(CHomePanelsTest, TheNextFixtureIsTheMatchUnderWayUntilItIsFinished)
{
    struct Case {
        const char* what;
        int begun;      // days from today
        int32_t status; // 0: no live match
        bool booked;    // in the finished matches
        const char* opponent;
    };
    const Case cases[] = {
        {"at its close of play", -1, MATCHSTATUS_CLOSE_OF_PLAY, false, "Ridge Rovers (Home)"},
        {"playing", -1, MATCHSTATUS_PLAY, false, "Ridge Rovers (Home)"},
        {"finished", -1, MATCHSTATUS_FINISHED, false, "Bay Mariners (Away)"},
        {"no longer live", -1, 0, false, "Bay Mariners (Away)"},
        {"today's, playing", 0, MATCHSTATUS_PLAY, false, "Ridge Rovers (Home)"},
        {"today's, finished this evening", 0, MATCHSTATUS_FINISHED, false, "Bay Mariners (Away)"},
        {"today's, booked", 0, 0, true, "Bay Mariners (Away)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_Fixtures.clear();
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        Employ(GULLS, 0);
        AddFixture(GULLS, ROVERS, c.begun).mi_matchId = 77;
        AddFixture(MARINERS, GULLS, 3);
        auto match = std::make_unique<CMatch>();
        match->mi_matchId = 77;
        match->mi_status = c.booked ? MATCHSTATUS_FINISHED : c.status;
        if (c.booked)
            g_FinishedMatches.push_back(std::move(match));
        else if (c.status != 0)
            g_LiveMatches.push_back(std::move(match));
        Enter();
        const std::vector<CWidgetDrawCall> frame = Frame();
        EXPECT_EQ(TextStringAt(frame, 360, 140), c.opponent);
        if (c.begun == 0 && c.status == MATCHSTATUS_FINISHED)
            Screenshot("home_next_fixture_after_todays_match");
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
    }
}

// The opponent's page is a plain visit: a club's page or a nation's, never
// the selection page the day advance left named; nothing more is handled
// in that tick.
TEST_F(CHomePanelsTest, TheOppositionLinkOpensTheOpponentsPlainPage)
{
    struct Case {
        int32_t club, nation, home, away;
        int32_t screen;
        int32_t page;
    };
    const Case cases[] = {{GULLS, 0, ROVERS, GULLS, TEAM_SCREEN, ROVERS},
                          {GULLS, NORLAND, NORLAND, SUDMARK, COUNTRY_SCREEN, SUDMARK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        g_Fixtures.clear();
        Employ(c.club, c.nation);
        AddFixture(c.home, c.away, 1);
        g_teamPageCode = TEAM_PAGE_SELECTION;
        g_countryPageCode = COUNTRY_PAGE_SELECTION;
        Enter();
        ASSERT_NO_FATAL_FAILURE(ClickSpot(*m_headless, g_homeOppositionLink));
        EXPECT_EQ(Game().mi_currentScreen, c.screen);
        if (c.screen == TEAM_SCREEN) {
            EXPECT_EQ(g_teamPageId, c.page);
            EXPECT_NE(g_teamPageCode, TEAM_PAGE_SELECTION);
        } else {
            EXPECT_EQ(g_countryPageId, c.page);
            EXPECT_NE(g_countryPageCode, COUNTRY_PAGE_SELECTION);
        }
    }
    // Without a next fixture a click there stays on the page.
    g_Fixtures.clear();
    Enter();
    frametest::Click(*m_headless, 400, 149);
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
}

TEST_F(CHomePanelsTest, TheCoachsNameOpensHisProfile)
{
    Employ(GULLS, 0);
    // His record among the world's coaches, which his profile shows.
    g_Staff.push_back(Coach());
    Enter();
    const std::vector<CWidgetDrawCall> frame = Frame();
    ASSERT_NE(TextAt(frame, 512, 50), nullptr);
    EXPECT_EQ(TextAt(frame, 512, 50)->ms_text, "Ann Lee");
    EXPECT_EQ(TextAt(frame, 512, 50)->mi_align, ALIGN_CENTRE);
    EXPECT_STREQ(g_homeProfileLink->ms_hint, "Visit profile page");
    ASSERT_NO_FATAL_FAILURE(ClickSpot(*m_headless, g_homeProfileLink));
    EXPECT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
    EXPECT_EQ(g_targetStaffId, COACH_ID);
}

// A coach without a job: the title says so, the right-hand panel lists at
// most four of the first five vacant clubs (no club of 3000 up, none with a
// coach), and the squad panel does not apply.
TEST_F(CHomePanelsTest, ACoachWithoutAJobSeesTheVacantClubs)
{
    struct Case {
        const char* what;
        int vacantClubs;
        size_t kept;
        int rows;
    };
    const Case cases[] = {{"none vacant", 0, 0, 0}, {"three vacant", 3, 3, 3}, {"six vacant", 6, 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_Teams.resize(3);
        for (CTeam& club : g_Teams)
            club.mi_coachId = 600;
        AddClub(3001, "Not A Club", "NAC");
        g_Teams.back().mi_coachId = 0;
        for (int i = 0; i < c.vacantClubs; ++i) {
            char name[40];
            std::snprintf(name, sizeof name, "Vacant Club %d", i + 1);
            AddClub(1200 + i, name, "VAC");
            g_Teams.back().mi_coachId = 0;
        }
        Enter();
        EXPECT_EQ(g_homeJobNews.size(), c.kept);
        EXPECT_EQ(g_jobMarketList.size(), static_cast<size_t>(c.vacantClubs));
        const std::vector<CWidgetDrawCall> frame = Frame();
        EXPECT_EQ(TextStringAt(frame, 512, 15), "Unemployed");
        EXPECT_EQ(TextStringAt(frame, 670, 120), "Job News");
        EXPECT_EQ(CountText(frame, "Vacant"), c.rows);
        for (int i = 0; i < c.rows; ++i) {
            EXPECT_EQ(TextStringAt(frame, 670, 150 + 25 * i), "Vacant Club " + std::to_string(i + 1));
            EXPECT_EQ(TextStringAt(frame, 940, 150 + 25 * i), "Vacant");
        }
        EXPECT_EQ(TextStringAt(frame, 670, 150), c.rows == 0 ? "No jobs" : "Vacant Club 1");
        ASSERT_NE(TextAt(frame, 220, 240), nullptr);
        EXPECT_EQ(TextAt(frame, 220, 240)->ms_text, "Not applicable");
        EXPECT_EQ(TextAt(frame, 220, 240)->mi_colour, DARK_YELLOW);
        EXPECT_EQ(TextStringAt(frame, 220, 140), "No fixtures scheduled");
        EXPECT_EQ(CountText(frame, "League Table"), 0);
        // No badge in the corner, and the panel's rows take no click.
        EXPECT_FALSE(SpriteAt(frame, 924, 10));
        for (const CHotSpot* row : g_homePanelRows)
            EXPECT_EQ(row->mb_disabled, 1);
    }
}

// The squad panel counts the injured players of the coach's side (his
// club's 40 slots, or his nation's squad of the kind it picks now) and his
// club's players away on international duty.
TEST_F(CHomePanelsTest, SquadAvailabilityCountsInjuriesAndInternationalDuty)
{
    struct Case {
        const char* what;
        int32_t club, nation;
        int injured, onDuty;
        const char* first;  // at y 240
        const char* second; // at y 260; null for none
    };
    const Case cases[] = {
        {"all fit", GULLS, 0, 0, 0, "All squad members are currently available to play", nullptr},
        {"one injured", GULLS, 0, 1, 0, "1 player is currently injured", nullptr},
        {"one on duty", GULLS, 0, 0, 1, "1 player is currently on international duty", nullptr},
        {"three on duty", GULLS, 0, 0, 3, "3 players are currently on international duty", nullptr},
        {"two injured, one on duty", GULLS, 0, 2, 1, "2 players are currently injured",
         "1 player is currently on international duty"},
        {"a nation's test squad", 0, NORLAND, 2, 1, "2 players are currently injured", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (CPlayer& p : g_Players)
            p.mb_injured = p.mb_onNationalDuty = 0;
        CTeam& club = *FindTeam(GULLS);
        std::fill(std::begin(club.mi_squad), std::end(club.mi_squad), 0);
        CCountry& nation = *FindCountry(NORLAND);
        nation.mi_squadType = 0;
        nation.mv_testSelection.clear();
        // The one-day squad is not the one the nation picks now.
        nation.mv_oneDaySelection = {11};
        // Squad slots 3 to 10 hold players 1 to 8 (slot 0 stays empty); the
        // nation's Test squad players 3 to 10.
        for (int i = 1; i <= 8; ++i) {
            club.mi_squad[i + 2] = i;
            nation.mv_testSelection.push_back(i + 2);
        }
        for (int i = 0; i < c.injured; ++i)
            g_Players[static_cast<size_t>(c.club ? 1 + i : 4 + i)].mb_injured = 1;
        for (int i = 0; i < c.onDuty; ++i)
            g_Players[static_cast<size_t>(c.club ? 6 + i : 4 + c.injured + i)].mb_onNationalDuty = 1;
        // Player 11 is in no club slot and in no Test squad: his injury
        // counts nowhere.
        g_Players[11].mb_injured = 1;
        Employ(c.club, c.nation);
        Enter();
        const std::vector<CWidgetDrawCall> frame = Frame();
        EXPECT_EQ(TextStringAt(frame, 220, 220), "Squad Availability news");
        EXPECT_EQ(TextStringAt(frame, 220, 240), c.first);
        EXPECT_EQ(TextStringAt(frame, 220, 260), c.second ? c.second : "<none>");
        ASSERT_NE(TextAt(frame, 220, 240), nullptr);
        EXPECT_EQ(TextAt(frame, 220, 240)->mi_colour, c.injured + c.onDuty == 0 ? DARK_YELLOW : WHITE);
    }
}

// The title names the coach's club before his nation; the shell's team
// button names his nation before his club (whole, else by its short name,
// else cut), and "No team" (off) without a job; the "News" button names
// the coach.
TEST_F(CHomePanelsTest, TheTitleAndTheShellButtonsNameTheCoachsSides)
{
    ASSERT_TRUE(g_shellControls.m_news && g_shellControls.m_squad);
    struct Case {
        int32_t club, nation;
        const char* title;
        const char* teamButton;
        bool teamButtonOn;
    };
    const Case cases[] = {{GULLS, 0, "Harbour Gulls", "Harbour Gulls", true},
                          {GULLS, NORLAND, "Harbour Gulls", "Norland", true},
                          {0, NORLAND, "Norland", "Norland", true},
                          {0, 0, "Unemployed", "No team", false},
                          {GULLS, 0, "Western Australia Stingrays", "GUL", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The club named as the case has it (the last too long for the button).
        if (CTeam* club = FindTeam(GULLS))
            std::snprintf(club->ms_name, sizeof club->ms_name, "%s", c.club ? c.title : "Harbour Gulls");
        Employ(c.club, c.nation);
        g_shellControls.m_jobs->Disable();
        Enter();
        const std::vector<CWidgetDrawCall> frame = Frame();
        ASSERT_NE(TextAt(frame, 512, 15), nullptr);
        EXPECT_EQ(TextAt(frame, 512, 15)->ms_text, c.title);
        EXPECT_EQ(TextAt(frame, 512, 15)->m_font, &Game().m_headlineFont);
        EXPECT_EQ(SpriteAt(frame, 924, 10), c.club != 0);
        EXPECT_STREQ(g_shellControls.m_news->ms_caption, "Ann's News");
        EXPECT_STREQ(g_shellControls.m_squad->ms_caption, c.teamButton);
        EXPECT_EQ(g_shellControls.m_squad->mb_disabled, c.teamButtonOn ? 0 : 1);
        EXPECT_EQ(g_shellControls.m_jobs->mb_disabled, 0);
        EXPECT_EQ(Game().mb_showDate, 1);
        Employ(0, 0);
        if (CTeam* club = FindTeam(GULLS))
            club->mi_coachId = 600;
    }
}

// The clock in the corner: "22:45" while the day advance shows the day's
// close, the watched match's clock while the match is on, the calendar's
// time otherwise; the series mode shows the time alone.
TEST_F(CHomePanelsTest, TheCornerClockFollowsTheDaysStep)
{
    auto match = std::make_unique<CMatch>();
    match->m_clock.mi_hours = 14;
    match->m_clock.mi_minutes = 5;
    g_LiveMatches.push_back(std::move(match));
    struct Case {
        int32_t mode, step, watched;
        const char* date;
        const char* clock;
    };
    const Case cases[] = {{GAMEMODE_CAREER, 0, 0, "10 Apr 2006", "07:00"},
                          {GAMEMODE_CAREER, DAYSTEP_SCOREBOARD, 0, "10 Apr 2006", "22:45"},
                          {GAMEMODE_CAREER, DAYSTEP_MATCH_SCREEN, 0, "10 Apr 2006", "14:05"},
                          {GAMEMODE_CAREER, DAYSTEP_MATCH_SCREEN, 3, "10 Apr 2006", "07:00"},
                          {GAMEMODE_SERIES, DAYSTEP_SCOREBOARD, 0, "<none>", "07:00"}};
    Employ(GULLS, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        m_calendar.mi_mode = c.mode;
        m_calendar.mi_dayStep = c.step;
        g_watchedMatch = c.watched;
        Enter();
        const std::vector<CWidgetDrawCall> frame = Frame();
        EXPECT_EQ(TextStringAt(frame, 10, 10), c.date);
        EXPECT_EQ(TextStringAt(frame, 10, 30), c.clock);
    }
    m_calendar.mi_mode = 0;
}

// The pages opened from the match screen while the user's match is on tell
// the match's time (11:52), as the home page does, not the day's start
// (10:15) that the calendar keeps until the evening; without a watched match
// they tell the calendar's. Picture: the club page at 11:52.
TEST_F(CHomePanelsTest, PagesOpenedDuringTheUsersMatchTellItsClock)
{
    auto match = std::make_unique<CMatch>();
    match->m_clock.mi_hours = 11;
    match->m_clock.mi_minutes = 52;
    g_LiveMatches.push_back(std::move(match));
    Employ(GULLS, 0);
    Enter();
    m_calendar.mi_dayStep = DAYSTEP_MATCH_SCREEN;
    m_calendar.m_date.mi_hours = 10;
    m_calendar.m_date.mi_minutes = 15;
    g_teamPageId = GULLS;
    for (const int32_t watched : {0, 3}) {
        g_watchedMatch = watched;
        // The standard frame of the pages, and two pages drawing their own.
        std::vector<CWidgetDrawCall> log;
        g_widgetDrawLog = &log;
        DrawPageFrame();
        g_widgetDrawLog = nullptr;
        EXPECT_EQ(TextStringAt(log, 10, 30), watched == 0 ? "11:52" : "10:15");
        for (const int screen : {TEAM_SCREEN, TODAYS_SCOREBOARD_SCREEN}) {
            SCOPED_TRACE(std::to_string(screen) + (watched == 0 ? " during the match" : " without one"));
            Game().SwitchScreen(screen);
            ASSERT_EQ(Game().mi_currentScreen, screen);
            const std::vector<CWidgetDrawCall> frame = Frame();
            EXPECT_EQ(TextStringAt(frame, 10, 30), watched == 0 ? "11:52" : "10:15");
            if (screen == TEAM_SCREEN && watched == 0) {
                std::filesystem::create_directories(KB_SCREENSHOT_DIR);
                EXPECT_TRUE(kb_png::SavePng(m_headless->System().Canvas(),
                                            std::string(KB_SCREENSHOT_DIR) + "/page_from_match_clock.png"));
            }
        }
    }
    Enter();
}

// The home page's own frame dims the six panel boxes twice over, not the
// plain content area; the standard frame dims that area and shows the date
// only while the show-date flag is set.
TEST_F(CHomePanelsTest, TheHomeFrameAndTheStandardPageFrame)
{
    Employ(GULLS, 0);
    Enter();
    const std::vector<CWidgetDrawCall> frame = Frame();
    EXPECT_TRUE(Dimmed(frame, 201, 103, 659, 207));
    EXPECT_TRUE(Dimmed(frame, 664, 105, 1017, 290));
    EXPECT_TRUE(Dimmed(frame, 205, 650, 1017, 693));
    EXPECT_EQ(drawlog::Calls(frame, DRAW_DIM).size(), 12u);
    EXPECT_FALSE(Dimmed(frame, 207, 150, 1019, 715));

    for (const uint8_t showDate : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(showDate));
        Game().mb_showDate = showDate;
        std::vector<CWidgetDrawCall> log;
        g_widgetDrawLog = &log;
        DrawPageFrame();
        g_widgetDrawLog = nullptr;
        EXPECT_TRUE(Dimmed(log, 207, 150, 1019, 715));
        const std::vector<CWidgetDrawCall> pictures = drawlog::Calls(log, DRAW_SPRITE);
        ASSERT_EQ(pictures.size(), 4u);
        const int places[4][2] = {{0, 0}, {0, 81}, {207, 81}, {0, 723}};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(pictures[i].mi_x, places[i][0]);
            EXPECT_EQ(pictures[i].mi_y, places[i][1]);
        }
        EXPECT_EQ(TextStringAt(log, 10, 10), showDate ? "10 Apr 2006" : "<none>");
        EXPECT_EQ(TextStringAt(log, 10, 30), showDate ? "07:00" : "<none>");
    }
}

// The featured cup's table: position, badge, name (yellow for a club a
// human coaches), played and points; a row opens its club's page, a row
// the table does not have opens nothing.
TEST_F(CHomePanelsTest, TheLeagueTableListsTheCupAndItsRowsOpenTheClubs)
{
    Employ(GULLS, 0);
    CCompetition cup;
    cup.mi_id = COMPID_FEATURED_CUP;
    CTableRow first(ROVERS, 10);
    first.mi_wins = 2;
    first.mi_draws = 1;
    first.mi_ties = 1;
    first.mi_losses = 1;
    first.mi_points = 30;
    cup.mv_table = {first, CTableRow(GULLS, 10), CTableRow(MARINERS, 10)};
    g_Competitions.push_back(cup);
    Enter();
    const std::vector<CWidgetDrawCall> frame = Frame();
    EXPECT_EQ(TextStringAt(frame, 670, 120), "League Table");
    EXPECT_EQ(TextStringAt(frame, 950, 120), "Pld");
    EXPECT_EQ(TextStringAt(frame, 990, 120), "Pts");
    EXPECT_EQ(TextStringAt(frame, 670, 140), "1");
    EXPECT_EQ(TextStringAt(frame, 750, 140), "Ridge Rovers");
    EXPECT_EQ(TextStringAt(frame, 950, 140), "5");
    EXPECT_EQ(TextStringAt(frame, 990, 140), "30");
    EXPECT_TRUE(SpriteAt(frame, 700, 140));
    ASSERT_NE(TextAt(frame, 750, 160), nullptr);
    EXPECT_EQ(TextAt(frame, 750, 160)->mi_colour, YELLOW) << "the coach's own club";
    EXPECT_EQ(TextAt(frame, 750, 140)->mi_colour, WHITE);
    EXPECT_EQ(TextStringAt(frame, 750, 200), "<none>");

    // A row past the table's end takes no click.
    ASSERT_NO_FATAL_FAILURE(ClickSpot(*m_headless, g_homePanelRows[4]));
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    ASSERT_NO_FATAL_FAILURE(ClickSpot(*m_headless, g_homePanelRows[2]));
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    EXPECT_EQ(g_teamPageId, MARINERS);
}

// Before any match of the cup has finished both leader lists are empty:
// their notes stand at different places.
TEST_F(CHomePanelsTest, EmptyLeaderListsSayNoDataAvailable)
{
    Employ(GULLS, 0);
    Enter();
    EXPECT_TRUE(g_leadingRunScorers.empty());
    struct Case {
        int64_t ticks;
        const char* heading;
        const char* value;
        int x;
    };
    for (const Case& c : {Case{HOME_PANEL_TICKS - 1, "Leading Run Scorers", "Runs", 715},
                          Case{2 * HOME_PANEL_TICKS - 1, "Leading Wicket Takers", "Wickets", 750}}) {
        SCOPED_TRACE(c.heading);
        g_homePanelTicks = c.ticks;
        frametest::Tick(*m_headless);
        const std::vector<CWidgetDrawCall> frame = Frame();
        EXPECT_EQ(TextStringAt(frame, 670, 120), c.heading);
        ASSERT_NE(TextAt(frame, 990, 120), nullptr);
        EXPECT_EQ(TextAt(frame, 990, 120)->ms_text, c.value);
        EXPECT_EQ(TextAt(frame, 990, 120)->mi_align, ALIGN_RIGHT);
        EXPECT_EQ(TextStringAt(frame, c.x, 140), "No data available");
        EXPECT_EQ(CountText(frame, "No data available"), 1);
        for (const CHotSpot* row : g_homePanelRows)
            EXPECT_EQ(row->mb_disabled, 1);
    }
}

// The panel turns every 256 ticks, league table, run scorers, wicket
// takers and round again; the count is never reset, so a new visit goes
// on where the last one stopped.
TEST_F(CHomePanelsTest, ThePanelTurnsEvery256Ticks)
{
    Employ(GULLS, 0);
    Enter();
    const HomePanelMode order[] = {HOMEPANEL_LEAGUE_TABLE, HOMEPANEL_RUN_SCORERS, HOMEPANEL_WICKET_TAKERS};
    int changes = 0;
    HomePanelMode last = g_homePanelMode;
    for (int tick = 1; tick <= 3 * HOME_PANEL_TICKS + 10; ++tick) {
        if (tick == 300) {
            Game().SwitchScreen(MENU_SCREEN);
            Enter();
        }
        frametest::Tick(*m_headless);
        ASSERT_EQ(g_homePanelMode, order[(tick / HOME_PANEL_TICKS) % 3]) << "tick " << tick;
        changes += g_homePanelMode != last ? 1 : 0;
        last = g_homePanelMode;
    }
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(g_homePanelTicks, 3 * HOME_PANEL_TICKS + 10);
}

// A leader's row opens his player page.
TEST_F(CHomePanelsTest, ALeadersRowOpensThePlayer)
{
    Employ(GULLS, 0);
    Enter();
    CStatRow row;
    row.mi_playerId = 7;
    row.mi_teamId = GULLS;
    row.mi_value = 88;
    g_leadingRunScorers = {row};
    g_homePanelTicks = HOME_PANEL_TICKS - 1;
    frametest::Tick(*m_headless);
    ASSERT_EQ(g_homePanelMode, HOMEPANEL_RUN_SCORERS);
    EXPECT_EQ(g_homePanelRows[0]->mb_disabled, 0);
    EXPECT_EQ(g_homePanelRows[1]->mb_disabled, 1);
    ASSERT_NO_FATAL_FAILURE(ClickSpot(*m_headless, g_homePanelRows[0]));
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, 7);
}

// ----------------------------------------------------- the generated career

using officecareer::CAREER_CLUB;

class HomePageCareerPanelsTest : public officecareer::COfficeCareerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(COfficeCareerTest::SetUp());
        // The coach gets a name, his record in the staff table too.
        CStaff& coach = g_UserCoaches.front().m_coach;
        std::snprintf(coach.ms_firstName, sizeof coach.ms_firstName, "Ann");
        std::snprintf(coach.ms_surname, sizeof coach.ms_surname, "Lee");
        if (CStaff* record = FindStaff(coach.mi_id))
            *record = coach;
        g_jumpToUnread = 1;
        g_homePanelTicks = 0;
        g_homePanelMode = HOMEPANEL_LEAGUE_TABLE;
    }
    void TearDown() override
    {
        COfficeCareerTest::TearDown();
        g_homePanelTicks = 0;
        g_homePanelMode = HOMEPANEL_LEAGUE_TABLE;
    }

    // The turning panel brought to a mode by the ticks.
    void TurnTo(HomePanelMode mode)
    {
        g_homePanelTicks = static_cast<int64_t>(mode - 1) * HOME_PANEL_TICKS;
        frametest::Tick(Headless());
        ASSERT_EQ(g_homePanelMode, mode);
    }

    void Screenshot(const char* name)
    {
        Game().Render();
        std::filesystem::create_directories(KB_SCREENSHOT_DIR);
        const std::string path = std::string(KB_SCREENSHOT_DIR) + "/" + name + ".png";
        ASSERT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), path)) << path;
        std::printf("screenshot: %s\n", path.c_str());
    }

    // The days go on, the user's club left to the computer, until `count`
    // matches of the cup have finished.
    void PlayCupMatches(size_t count)
    {
        CTeam* club = FindTeam(CAREER_CLUB);
        ASSERT_NE(club, nullptr);
        club->mb_humanManaged = 0;
        auto finished = [] {
            return std::count_if(g_FinishedMatches.begin(), g_FinishedMatches.end(), [](const auto& m) {
                return m && m->mi_competitionId == COMPID_FEATURED_CUP;
            });
        };
        for (int call = 0; call < officecareer::MAX_DAY_CALLS && static_cast<size_t>(finished()) < count; ++call)
            officecareer::ContinueDay(Calendar());
        club->mb_humanManaged = 1;
        ASSERT_GE(static_cast<size_t>(finished()), count);
    }
};

// The morning after the club's first cup match day: the club's page
// title, its badge, the next cup match and the day's news.
TEST_F(HomePageCareerPanelsTest, TheCareersHomePageOnAnOrdinaryDay)
{
    // The club's first match day played, and the next morning.
    ASSERT_NO_FATAL_FAILURE(ToEvening());
    const int32_t matchDay = Calendar().m_date.mi_day;
    for (int call = 0; call < officecareer::MAX_DAY_CALLS && Calendar().m_date.mi_day == matchDay; ++call)
        officecareer::ContinueDay(Calendar());
    // The user has looked at the screen the day stopped on.
    (void)frametest::RecordFrame(Game());
    Game().SwitchScreen(MAIN_SCREEN);
    const CUserCoach& coach = g_UserCoaches.front();
    ASSERT_FALSE(coach.mv_inbox.empty());
    const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
    EXPECT_EQ(TextStringAt(frame, 512, 15), FindTeam(CAREER_CLUB)->ms_name);
    EXPECT_TRUE(SpriteAt(frame, 924, 10));
    const CFixture* next = HomeNextFixture();
    ASSERT_NE(next, nullptr) << "the cup's first match is ahead";
    EXPECT_TRUE(next->mi_homeId == CAREER_CLUB || next->mi_awayId == CAREER_CLUB);
    const std::string opponent = TextStringAt(frame, 360, 140);
    const bool home = next->mi_homeId == CAREER_CLUB;
    EXPECT_EQ(opponent, std::string(FindTeam(home ? next->mi_awayId : next->mi_homeId)->ms_name)
                            + (home ? " (Home)" : " (Away)"));
    EXPECT_EQ(TextStringAt(frame, 220, 140), FormatDate(next->m_date));
    // Every fixture of the club still to come is no earlier.
    for (const CFixture& f : g_Fixtures) {
        if ((f.mi_homeId == CAREER_CLUB || f.mi_awayId == CAREER_CLUB) && f.m_date.mi_dayNumber < 9999
            && screenkit::CompareDays(f.m_date, Calendar().m_date) >= 0) {
            EXPECT_LE(screenkit::CompareDays(next->m_date, f.m_date), 0);
        }
    }
    bool headline = false;
    for (const CWidgetDrawCall& call : frame)
        headline = headline || (call.mi_kind == DRAW_TEXT && call.mi_y == 325 && call.mi_x >= 350 && call.mi_x < 400 &&
                                call.ms_text != ">>>" && call.ms_text != "*");
    EXPECT_TRUE(headline) << "the newest headline";
    EXPECT_EQ(TextStringAt(frame, 670, 120), "League Table");
    // The table's names with the game's own clubs: each whole where it fits
    // before the played counts, else the club's short name; none cut.
    const CCompetition* cup = FindCompetition(COMPID_FEATURED_CUP);
    ASSERT_NE(cup, nullptr);
    ASSERT_FALSE(cup->mv_table.empty());
    for (size_t i = 0; i < cup->mv_table.size() && i < 6; ++i) {
        const CTeam* club = FindTeam(cup->mv_table[i].mi_teamId);
        ASSERT_NE(club, nullptr);
        const CWidgetDrawCall* name = TextAt(frame, 750, 140 + 20 * static_cast<int>(i));
        const CWidgetDrawCall* played = TextAt(frame, 950, 140 + 20 * static_cast<int>(i));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(played, nullptr);
        const int room = fitted_text::Extent(*played).left - 6 - 750;
        if (Game().m_titleFont.LineWidth(club->ms_name) <= room)
            EXPECT_EQ(name->ms_text, club->ms_name);
        else
            EXPECT_EQ(name->ms_text, rec::FieldText(club->ms_shortName)) << club->ms_name;
        EXPECT_LT(fitted_text::Extent(*name).right, fitted_text::Extent(*played).left) << name->ms_text;
    }
    ASSERT_NO_FATAL_FAILURE(Screenshot("home_page"));
}

TEST_F(HomePageCareerPanelsTest, ACoachWithoutAJobInTheCareer)
{
    CUserCoach& user = g_UserCoaches.front();
    if (CTeam* club = FindTeam(user.m_coach.mi_teamId))
        club->mi_coachId = 0;
    user.m_coach.mi_teamId = 0;
    user.m_coach.mi_countryId = 0;
    Calendar().mi_userTeamId = 0;
    Game().SwitchScreen(MAIN_SCREEN);
    const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
    EXPECT_EQ(TextStringAt(frame, 512, 15), "Unemployed");
    EXPECT_EQ(TextStringAt(frame, 670, 120), "Job News");
    ASSERT_FALSE(g_jobMarketList.empty()) << "the coach's own club is vacant now";
    const int rows = std::min<int>(static_cast<int>(g_jobMarketList.size()), HOME_JOB_NEWS_SHOWN);
    EXPECT_EQ(CountText(frame, "Vacant"), rows);
    for (int i = 0; i < rows; ++i)
        EXPECT_EQ(TextStringAt(frame, 670, 150 + 25 * i), FindTeam(g_jobMarketList[static_cast<size_t>(i)])->ms_name);
    EXPECT_EQ(TextStringAt(frame, 220, 240), "Not applicable");
    EXPECT_STREQ(g_shellControls.m_squad->ms_caption, "No team");
    ASSERT_NO_FATAL_FAILURE(Screenshot("home_jobless"));
}

// After the cup's first round: the table has played matches, the leaders
// are ranked (the club's own players in yellow), the wicket takers show
// their wickets, and the rows open the club and the player.
TEST_F(HomePageCareerPanelsTest, TheLeadersAfterTheCupsFirstMatches)
{
    ASSERT_NO_FATAL_FAILURE(PlayCupMatches(2));
    Game().SwitchScreen(MAIN_SCREEN);
    ASSERT_FALSE(g_leadingRunScorers.empty());
    ASSERT_FALSE(g_leadingWicketTakers.empty());
    EXPECT_LE(g_leadingRunScorers.size(), static_cast<size_t>(HOME_PANEL_ROWS));

    // The table: somebody has played.
    std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
    int played = 0;
    for (int i = 0; i < HOME_PANEL_ROWS; ++i)
        if (const CWidgetDrawCall* c = TextAt(frame, 950, 140 + 20 * i))
            played += std::stoi(c->ms_text);
    EXPECT_GE(played, 4) << "two finished matches, two sides each";

    for (HomePanelMode mode : {HOMEPANEL_WICKET_TAKERS, HOMEPANEL_RUN_SCORERS}) {
        SCOPED_TRACE(mode);
        ASSERT_NO_FATAL_FAILURE(TurnTo(mode));
        const std::vector<CStatRow>& rows =
            mode == HOMEPANEL_RUN_SCORERS ? g_leadingRunScorers : g_leadingWicketTakers;
        frame = frametest::RecordFrame(Game());
        int previous = INT32_MAX;
        for (size_t i = 0; i < rows.size(); ++i) {
            const int y = 140 + 20 * static_cast<int>(i);
            const CWidgetDrawCall* value = TextAt(frame, 990, y);
            ASSERT_NE(value, nullptr) << "row " << i;
            const int shown = std::stoi(value->ms_text);
            EXPECT_EQ(shown, mode == HOMEPANEL_RUN_SCORERS ? rows[i].mi_value : rows[i].mi_second);
            EXPECT_LE(shown, previous) << "row " << i;
            previous = shown;
            const CWidgetDrawCall* name = TextAt(frame, 750, y);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->mi_colour, rows[i].mi_teamId == CAREER_CLUB ? YELLOW : WHITE);
            EXPECT_TRUE(SpriteAt(frame, 730, y + 2)) << "the role icon";
        }
        EXPECT_GT(std::stoi(TextStringAt(frame, 990, 140)), 0) << "the leader has done something";
    }
    ASSERT_NO_FATAL_FAILURE(Screenshot("home_leaders"));

    const CPlayer* leader = PlayerByIndex(g_leadingRunScorers[0].mi_playerId);
    ASSERT_NE(leader, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickSpot(Headless(), g_homePanelRows[0]));
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, leader->mi_id);

    Game().SwitchScreen(MAIN_SCREEN);
    ASSERT_NO_FATAL_FAILURE(TurnTo(HOMEPANEL_LEAGUE_TABLE));
    const CCompetition* cup = FindCompetition(COMPID_FEATURED_CUP);
    ASSERT_NE(cup, nullptr);
    ASSERT_GE(cup->mv_table.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(ClickSpot(Headless(), g_homePanelRows[1]));
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    EXPECT_EQ(g_teamPageId, cup->mv_table[1].mi_teamId);
}

} // namespace homepanelstest
