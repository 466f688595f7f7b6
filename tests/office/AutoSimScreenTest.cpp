// The holiday screen: what it draws (the news, the percentage and its bar,
// held inside the box), the shell's buttons taken away on entry and given
// back on every way out, the space bar's pause and Continue's return, the
// served coach's question alone holding the day, and the retirement page
// with its Q. Then the holiday on the generated career:
// it stops on the first tick of a day the club plays, waits while a box is
// up, runs to the club's next match day from "Goto Next Match", and from
// the end of March through the change of season and the April season to
// the first numbered day of the next October season; a holiday that would
// never end is stopped after its bound of days.
#include "screens/office/AutoSimScreen.h"

#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/News.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "screens/office/HomePage.h"
#include "screens/shared/ShellButtons.h"
#include "shell/Game.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/Headless.h"
#include "world/Calendar.h"
#include "world/Fixture.h"
#include "world/News.h"
#include "world/ScreenState.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include "tests/common/ScreenshotPng.h"
#include "tests/common/DrawLogQueries.h"
#include "tests/office/OfficeCareerKit.h"
#include "tests/office/OfficePageKit.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace autosimscreentest {

constexpr uint32_t WHITE = 0xFFFFFFFFu;
constexpr uint32_t YELLOW = 0xFFFFFF00u;
// The season events' kind that changes the season.
constexpr int32_t NEW_SEASON_EVENT = 5;

std::string ScreenshotPath(const char* name)
{
    std::filesystem::create_directories(KB_SCREENSHOT_DIR);
    return std::string(KB_SCREENSHOT_DIR) + "/" + name + ".png";
}

// The twelve shell buttons: the ten that lead somewhere, then Back and
// Forward.
std::vector<CButton*> ShellButtons()
{
    const CShellControls& c = g_shellControls;
    return {c.m_exit.get(),    c.m_continue.get(), c.m_options.get(),      c.m_news.get(), c.m_squad.get(),
            c.m_records.get(), c.m_cup.get(),      c.m_playerSearch.get(), c.m_jobs.get(), c.m_gotoNextMatch.get(),
            c.m_back.get(),    c.m_forward.get()};
}

// How many of the twelve are disabled; the first ten's count of enabled.
int DisabledCount()
{
    int n = 0;
    for (CButton* b : ShellButtons())
        n += b && b->mb_disabled ? 1 : 0;
    return n;
}

// The ten navigation buttons take clicks (the team button only with a
// side), Back and Forward do not.
void ExpectButtonsRestored(bool withTeam)
{
    const std::vector<CButton*> all = ShellButtons();
    for (size_t i = 0; i < all.size(); ++i) {
        ASSERT_NE(all[i], nullptr) << i;
        const bool team = all[i] == g_shellControls.m_squad.get();
        const bool wanted = i < 10 && (!team || withTeam);
        EXPECT_EQ(all[i]->mb_disabled, wanted ? 0 : 1) << "button " << i << " \"" << all[i]->ms_caption << "\"";
    }
}

// A click in the middle of a shell button.
void ClickButton(CHeadlessGame& headless, const CButton* b)
{
    ASSERT_NE(b, nullptr);
    frametest::Click(headless, b->mi_x + b->mi_width / 2, b->mi_y + b->mi_height / 2);
}

CNewsItem Item(int32_t id, int32_t day, const std::string& headline)
{
    CNewsItem item;
    item.mi_id = id;
    item.mi_day = day;
    item.mi_month = 10;
    item.mi_year = 2007;
    item.ms_headline = headline;
    item.mb_read = 1;
    return item;
}

// ------------------------------------------------------------ the page

class AutoSimPageTest : public officetest::COfficePageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(COfficePageTest::SetUp());
        g_retirementEnding = 0;
        g_autoSimPercent = 0.0f;
    }
    void TearDown() override
    {
        g_retirementEnding = 0;
        g_autoSimPercent = 0.0f;
        COfficePageTest::TearDown();
    }
    // The screen entered from the home page without a day step (its
    // Update is not run).
    void EnterScreen()
    {
        Game().SwitchScreen(MAIN_SCREEN);
        Game().SwitchScreen(AUTOSIM_SCREEN);
    }
};

TEST_F(AutoSimPageTest, PercentageAndBarFollowTheDayHeldInsideTheBox)
{
    struct Case {
        int32_t day;
        const char* text;
        int bar; // the yellow bar's length, 0 for none
    };
    const Case cases[] = {
        {90, " 50 percent complete...", 395}, // 49.72 rounds to 50 in the text; the bar is cut
        {1, "  1 percent complete...", 4},
        {181, "100 percent complete...", 796},
        {0, "  0 percent complete...", 0},
        {-1, "  0 percent complete...", 0},     // the new season's day before its first
        {250, "100 percent complete...", 796},  // a day number past the season's last
        {363, "100 percent complete...", 796},
    };
    EnterScreen();
    for (const Case& c : cases) {
        g_autoSimPercent = HolidayPercent(c.day);
        const std::vector<CWidgetDrawCall> log = frametest::RecordFrame(Game());
        const CWidgetDrawCall* text = drawlog::TextAt(log, 611, 640);
        ASSERT_NE(text, nullptr) << "day " << c.day;
        EXPECT_EQ(text->ms_text, c.text) << "day " << c.day;
        EXPECT_EQ(text->mi_align, ALIGN_CENTRE);
        const std::vector<CWidgetDrawCall> fills = drawlog::FillsAt(log, 213, 685);
        ASSERT_FALSE(fills.empty()) << "day " << c.day;
        EXPECT_EQ(fills[0].mi_x2, 1009);
        EXPECT_EQ(fills[0].mi_colour, 0xFF787878u);
        if (c.bar == 0) {
            EXPECT_EQ(fills.size(), 1u) << "day " << c.day;
        } else {
            ASSERT_EQ(fills.size(), 2u) << "day " << c.day;
            EXPECT_EQ(fills[1].mi_x2 - 213, c.bar) << "day " << c.day;
            EXPECT_EQ(fills[1].mi_y2, 690);
            EXPECT_EQ(fills[1].mi_colour, YELLOW);
        }
    }
}

TEST_F(AutoSimPageTest, RecentNewsListsTheLastSixteenItemsOldestFirst)
{
    struct Case {
        int items;
        int firstShown; // the id drawn on the first line
    };
    for (const Case c : {Case{3, 1}, Case{16, 1}, Case{20, 5}}) {
        std::vector<CNewsItem>& inbox = g_UserCoaches.front().mv_inbox;
        inbox.clear();
        for (int i = 1; i <= c.items; ++i)
            inbox.push_back(Item(i, i, "Headline " + std::to_string(i)));
        EnterScreen();
        const std::vector<CWidgetDrawCall> log = frametest::RecordFrame(Game());
        const int shown = std::min(c.items, AUTOSIM_NEWS_LINES);
        EXPECT_EQ(drawlog::TextStringAt(log, 220, 200), "Recent News");
        for (int k = 0; k < shown; ++k) {
            const int id = c.firstShown + k;
            const int y = 230 + 20 * k;
            const CWidgetDrawCall* date = drawlog::TextAt(log, 220, y);
            ASSERT_NE(date, nullptr) << c.items << " items, line " << k;
            EXPECT_EQ(date->ms_text, FormatShortDate(id, 10, 2007)) << c.items << " items, line " << k;
            EXPECT_EQ(date->mi_colour, YELLOW);
            const CWidgetDrawCall* headline = drawlog::TextAt(log, 350, y);
            ASSERT_NE(headline, nullptr);
            EXPECT_EQ(headline->ms_text, "Headline " + std::to_string(id)) << c.items << " items, line " << k;
            EXPECT_EQ(headline->mi_colour, WHITE);
        }
        // Nothing below the last line.
        EXPECT_EQ(drawlog::TextAt(log, 220, 230 + 20 * shown), nullptr) << c.items << " items";
    }
}

TEST_F(AutoSimPageTest, ShellButtonsAreTakenOnEntryAndGivenBackOnLeaving)
{
    // A side to name on the team button.
    g_UserCoaches.front().m_coach.mi_teamId = 0;
    EnterScreen();
    Game().mv_backStack = {MAIN_SCREEN, TEAM_SCREEN};
    Game().mv_forwardStack = {TEAM_SCREEN};
    Game().SwitchScreen(AUTOSIM_SCREEN); // entered again: the histories go
    EXPECT_TRUE(Game().mv_backStack.empty());
    EXPECT_TRUE(Game().mv_forwardStack.empty());
    EXPECT_EQ(DisabledCount(), 12);
    EXPECT_EQ(Game().mb_showDate, 1);

    // Leaving for any page gives them back; without a side the team button
    // reads "No team" and stays off.
    Game().SwitchScreen(MENU_SCREEN);
    ExpectButtonsRestored(false);
    EXPECT_STREQ(g_shellControls.m_squad->ms_caption, "No team");
}

TEST_F(AutoSimPageTest, SpacePausesToTheHomePageAndContinueComesBack)
{
    m_calendar.mb_holiday = 1;
    EnterScreen();
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, true);
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(m_calendar.mb_holiday, 1) << "the pause keeps the holiday";
    // The home page's own buttons are as the page leaves them; Back and
    // Forward have nothing to go to.
    EXPECT_EQ(g_shellControls.m_continue->mb_disabled, 0);
    EXPECT_EQ(g_shellControls.m_gotoNextMatch->mb_disabled, 0);
    EXPECT_EQ(g_shellControls.m_back->mb_disabled, 1);
    EXPECT_EQ(g_shellControls.m_forward->mb_disabled, 1);
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, false);
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);

    // Continue on holiday shows the holiday again, and the days move on
    // from the same tick.
    const CDate before = m_calendar.m_date;
    ClickButton(*m_headless, g_shellControls.m_continue.get());
    EXPECT_EQ(Game().mi_currentScreen, AUTOSIM_SCREEN);
    EXPECT_EQ(m_calendar.m_date.mi_day, before.mi_day + 1);
    EXPECT_EQ(DisabledCount(), 12);
}

// Which item holds the day is asked of the served coach alone, wherever it
// is asked: the day advance, the shell's Continue, a holiday's day and the
// pages that select the question. Another user coach's question waits for
// his turn: it neither shows on the served coach's page nor stops his
// holiday; and the served coach's own question is selected at its place in
// his own inbox, whichever coach he is.
TEST_F(AutoSimPageTest, OnlyTheServedCoachsQuestionHoldsTheDay)
{
    auto question = [](int32_t id, bool asks, const std::string& headline) {
        CNewsItem item = Item(id, 1, headline);
        item.mb_needsReply = asks ? 1 : 0;
        item.ms_body = headline + ", the body";
        return item;
    };
    struct Case {
        const char* what;
        int32_t served;
        bool firstAsks;  // the first coach's second item awaits his reply
        bool secondAsks; // the second coach's third item awaits his
        int32_t held;    // the served coach's item that holds the day
    };
    const Case cases[] = {
        {"the first coach served, his question", 0, true, false, 1},
        {"the first coach served, both ask", 0, true, true, 1},
        {"the first coach served, the second asks", 0, false, true, -1},
        {"the second coach served, the first asks", 1, true, false, -1},
        {"the second coach served, both ask", 1, true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_UserCoaches.assign(2, CUserCoach{});
        g_UserCoaches[0].mv_inbox = {Item(10, 1, "First's news"), question(11, c.firstAsks, "First's question")};
        g_UserCoaches[1].mv_inbox = {Item(20, 1, "Second's news"), Item(21, 2, "Second's other news"),
                                     question(22, c.secondAsks, "Second's question")};
        m_calendar.mi_userCoachIndex = c.served;
        m_calendar.mb_holiday = 0;
        const std::string heldBody =
            c.held >= 0 ? g_UserCoaches[static_cast<size_t>(c.served)].mv_inbox[static_cast<size_t>(c.held)].ms_body
                        : std::string();
        EXPECT_EQ(ItemHoldingTheDay(), c.held);
        EXPECT_EQ(ItemHoldingTheDay(m_calendar), c.held);

        // The home page entered selects it.
        g_shownNewsItem = 0;
        Game().SwitchScreen(MAIN_SCREEN);
        EXPECT_EQ(g_shownNewsItem, std::max(c.held, 0));

        // Continue on a holiday shows it on the home page, else the holiday.
        Game().SwitchScreen(TEAM_SCREEN);
        g_shownNewsItem = 0;
        g_shownNewsItemId = -1;
        g_newsPanelText.clear();
        AutoSimScreen_Start(AUTOSIM_HOLIDAY);
        Game().SwitchScreen(TEAM_SCREEN);
        const CDate before = m_calendar.m_date;
        ClickButton(*m_headless, g_shellControls.m_continue.get());
        EXPECT_EQ(Game().mi_currentScreen, c.held >= 0 ? MAIN_SCREEN : AUTOSIM_SCREEN);
        EXPECT_EQ(g_shownNewsItem, std::max(c.held, 0));
        EXPECT_EQ(g_newsPanelText, heldBody);
        if (c.held >= 0) {
            // The holiday's own tick stops on the home page with it
            // selected, before any day is played.
            g_shownNewsItem = 0;
            AutoSimScreen_Start(AUTOSIM_HOLIDAY);
            frametest::Tick(*m_headless);
            EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
            EXPECT_EQ(g_shownNewsItem, c.held);
            EXPECT_EQ(m_calendar.m_date, before);
            continue;
        }
        if (c.served != 0)
            continue;
        // A day of the holiday reads the other coach's question without
        // ending the holiday.
        for (int tick = 0; tick < 3 && m_calendar.m_date == before; ++tick)
            frametest::Tick(*m_headless);
        EXPECT_NE(m_calendar.m_date, before) << "no day of the holiday was played";
        EXPECT_EQ(m_calendar.mb_holiday, 1);
        EXPECT_EQ(Game().mi_currentScreen, AUTOSIM_SCREEN);
        EXPECT_TRUE(g_UserCoaches[1].mv_inbox.back().AwaitsReply());
    }
}

TEST_F(AutoSimPageTest, TheUserPlaysTodayWhileAMatchOfHisSideIsUnderWay)
{
    // A match begun on an earlier day has no fixture today: the holiday
    // would hand the rest of its day to the computer.
    constexpr int32_t CLUB = 1101;
    m_calendar.mi_userTeamId = CLUB;
    g_TodaysFixtures.clear();
    struct Case {
        const char* name;
        int32_t home, away, status;
        bool plays;
    };
    const Case cases[] = {
        {"his side at home, in play", CLUB, 1102, MATCHSTATUS_PLAY, true},
        {"his side away, at the innings break", 1102, CLUB, MATCHSTATUS_INNINGS_BREAK, true},
        {"his side's match at its close of play", CLUB, 1102, MATCHSTATUS_CLOSE_OF_PLAY, false},
        {"his side's match over", 1102, CLUB, MATCHSTATUS_FINISHED, false},
        {"two other sides in play", 1103, 1104, MATCHSTATUS_PLAY, false},
    };
    for (const Case& c : cases) {
        g_LiveMatches.clear();
        auto match = std::make_unique<CMatch>();
        match->mi_homeId = c.home;
        match->mi_awayId = c.away;
        match->mi_status = c.status;
        g_LiveMatches.push_back(std::move(match));
        EXPECT_EQ(HolidayUserPlaysToday(), c.plays) << c.name;
    }
    g_LiveMatches.clear();
}

TEST_F(AutoSimPageTest, TheDaysFixtureCountsOnlyUntilItsMatchIsMade)
{
    // The day's fixtures stay listed until the day's end: on the evening of
    // the first day of the club's match (its close of play), or of a
    // national side's one-day match (over), the holiday must move on.
    constexpr int32_t CLUB = 1101;
    m_calendar.mi_userTeamId = CLUB;
    struct Case {
        const char* name;
        int32_t fixtureStatus;
        int32_t matchStatus; // 0: no match made
        bool plays;
    };
    const Case cases[] = {
        {"the morning, the fixture not made yet", FIXTURE_SCHEDULED, 0, true},
        {"the selection check, the fixture marked the user's", FIXTURE_HUMAN_TODAY, 0, true},
        {"made, in play", FIXTURE_MATCH_CREATED, MATCHSTATUS_PLAY, true},
        {"made, at its first close of play", FIXTURE_MATCH_CREATED, MATCHSTATUS_CLOSE_OF_PLAY, false},
        {"made, a one-day match over", FIXTURE_MATCH_CREATED, MATCHSTATUS_FINISHED, false},
        {"marked 3, over", 3, MATCHSTATUS_FINISHED, false},
    };
    for (const Case& c : cases) {
        g_TodaysFixtures.clear();
        g_LiveMatches.clear();
        CFixture fixture{};
        fixture.mi_homeId = 1102;
        fixture.mi_awayId = CLUB;
        fixture.mi_status = c.fixtureStatus;
        g_TodaysFixtures.push_back(fixture);
        if (c.matchStatus != 0) {
            auto match = std::make_unique<CMatch>();
            match->mi_homeId = 1102;
            match->mi_awayId = CLUB;
            match->mi_status = c.matchStatus;
            g_LiveMatches.push_back(std::move(match));
        }
        EXPECT_EQ(HolidayUserPlaysToday(), c.plays) << c.name;
    }
    g_TodaysFixtures.clear();
    g_LiveMatches.clear();
}

TEST_F(AutoSimPageTest, RetirementPageShowsItsTextsAndQEndsTheLoop)
{
    g_UserCoaches.front().mv_inbox.push_back(Item(1, 2, "Not on the retirement page"));
    Game().mb_running = 1;
    AutoSimScreen_Start(AUTOSIM_CAREER_OVER);
    ASSERT_EQ(Game().mi_currentScreen, AUTOSIM_SCREEN);
    EXPECT_EQ(g_retirementEnding, 1);
    EXPECT_EQ(m_calendar.mb_holiday, 1);

    const std::vector<CWidgetDrawCall> log = frametest::RecordFrame(Game());
    const CWidgetDrawCall* title = drawlog::TextAt(log, 512, 15);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->ms_text, "Kestrelbay Cup Manager");
    struct Rect {
        int x1, y1, x2, y2;
        uint32_t colour;
        const char* start; // the text begins so
    };
    const Rect rects[] = {
        {213, 130, 1009, 200, WHITE, "You have reached the age of retirement"}, // below the navigation bar
        {213, 210, 1009, 290, WHITE, "Thankyou for playing Tervalle 2007, it has been a pleasure"},
        {213, 400, 1009, 460, YELLOW, "Please press Q to Quit and return to the desktop"},
    };
    const std::vector<CWidgetDrawCall> texts = drawlog::Calls(log, DRAW_TEXT_RECT);
    ASSERT_EQ(texts.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Rect& r = rects[i];
        const CWidgetDrawCall& t = texts[i];
        EXPECT_EQ(t.mi_x, r.x1) << i;
        EXPECT_EQ(t.mi_y, r.y1) << i;
        EXPECT_EQ(t.mi_x2, r.x2) << i;
        EXPECT_EQ(t.mi_y2, r.y2) << i;
        EXPECT_EQ(t.mi_colour, r.colour) << i;
        EXPECT_EQ(t.mi_align, ALIGN_CENTRE) << i;
        EXPECT_EQ(t.ms_text.rfind(r.start, 0), 0u) << t.ms_text;
    }
    EXPECT_EQ(drawlog::TextAt(log, 220, 200), nullptr) << "no news on the retirement page";
    Game().Render();
    EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), ScreenshotPath("retirement_page")));

    // Ticks change nothing (no day moves, no space pause); Q ends the loop.
    const CDate before = m_calendar.m_date;
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, true);
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, false);
    EXPECT_EQ(Game().mi_currentScreen, AUTOSIM_SCREEN);
    EXPECT_EQ(m_calendar.m_date.mi_day, before.mi_day);
    EXPECT_EQ(Game().mb_running, 1);
    frametest::KeyTick(*m_headless, SDL_SCANCODE_Q, true);
    EXPECT_EQ(Game().mb_running, 0);
}

// ------------------------------------------------- the generated career

class AutoSimCareerTest : public officecareer::COfficeCareerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(COfficeCareerTest::SetUp());
        g_retirementEnding = 0;
    }
    void TearDown() override
    {
        g_retirementEnding = 0;
        COfficeCareerTest::TearDown();
    }

    void Tick() { frametest::Tick(Headless()); }

    // Every item awaiting a reply answered, as the assistant would; the
    // headlines, for the log.
    static std::string AnswerQuestions()
    {
        std::string answered;
        for (CUserCoach& user : g_UserCoaches)
            for (CNewsItem& item : user.mv_inbox)
                if (item.AwaitsReply()) {
                    item.mb_handled = 1;
                    answered += " \"" + item.ms_headline + "\"";
                }
        return answered;
    }

    // Ticks while the holiday screen is current, at most `limit`; the
    // number run.
    int TickHoliday(int limit)
    {
        int ticks = 0;
        while (Game().mi_currentScreen == AUTOSIM_SCREEN && ticks < limit) {
            AnswerQuestions();
            Tick();
            ++ticks;
        }
        return ticks;
    }

    // The day advance alone (every question answered as the assistant
    // would, the club's matches played by the computer) to the morning of
    // the day.
    bool BringTo(int day, int month, int year)
    {
        CTeam* club = FindTeam(officecareer::CAREER_CLUB);
        if (!club)
            return false;
        const CDate& d = Calendar().m_date;
        club->mb_humanManaged = 0;
        for (int call = 0; call < 2000; ++call) {
                if (d.mi_day == day && d.mi_month == month && d.mi_year == year
                && Calendar().mi_dayStep == DAYSTEP_START)
                break;
            officecareer::ContinueDay(Calendar());
        }
        club->mb_humanManaged = 1;
        return d.mi_day == day && d.mi_month == month && d.mi_year == year;
    }
};

TEST_F(AutoSimCareerTest, GotoNextMatchRunsToTheClubsMatchDayAndItsFixtures)
{
    Game().SwitchScreen(MAIN_SCREEN);
    // The coach last looked at his oldest item.
    g_shownNewsItem = 0;
    ASSERT_EQ(g_shellControls.m_gotoNextMatch->mb_disabled, 0);
    ClickButton(Headless(), g_shellControls.m_gotoNextMatch.get());
    ASSERT_EQ(Game().mi_currentScreen, AUTOSIM_SCREEN);
    EXPECT_EQ(Calendar().mb_holiday, 1);
    EXPECT_EQ(DisabledCount(), 12);

    const int ticks = TickHoliday(400);
    // The day's road goes on as usual: its fixtures, the club among them.
    EXPECT_EQ(Game().mi_currentScreen, TODAYS_FIXTURES_SCREEN) << ticks << " ticks";
    EXPECT_TRUE(officecareer::ClubPlaysToday(officecareer::CAREER_CLUB)) << FormatDate(Calendar().m_date);
    EXPECT_EQ(Calendar().mb_holiday, 0);
    ExpectButtonsRestored(true);
    EXPECT_TRUE(CareerProblems().empty());

    // The holiday read the news as it came: the home page opens on the
    // newest item, at the top of the list, not on the one it showed before.
    Game().SwitchScreen(MAIN_SCREEN);
    const std::vector<CNewsItem>& inbox = g_UserCoaches.front().mv_inbox;
    ASSERT_GT(inbox.size(), 5u);
    EXPECT_EQ(g_shownNewsItem, static_cast<int32_t>(inbox.size()) - 1);
    const std::vector<CWidgetDrawCall> log = frametest::RecordFrame(Game());
    // The marker on the top row, after the widest date.
    const CWidgetDrawCall* marker = nullptr;
    for (const CWidgetDrawCall& call : log)
        if (call.mi_kind == DRAW_TEXT && call.mi_y == 325 && call.mi_x >= 310 && call.mi_x < 400 && call.ms_text == ">>>")
            marker = &call;
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(g_shownNewsItemId, inbox.back().mi_id);
    EXPECT_EQ(g_homeNextButton->mb_disabled, 1) << "no later item";
    Game().Render();
    EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), ScreenshotPath("home_after_holiday")));
}

TEST_F(AutoSimCareerTest, HolidayOnAMatchDayStopsOnItsFirstTick)
{
    ASSERT_NO_FATAL_FAILURE(ToMorning());
    const CDate before = Calendar().m_date;
    const int32_t step = Calendar().mi_dayStep;
    AutoSimScreen_Start(AUTOSIM_HOLIDAY);
    ASSERT_EQ(Game().mi_currentScreen, AUTOSIM_SCREEN);
    Tick();
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(Calendar().mb_holiday, 0);
    EXPECT_EQ(Calendar().m_date.mi_day, before.mi_day);
    EXPECT_EQ(Calendar().mi_dayStep, step) << "no step was run";
    ExpectButtonsRestored(true);
}

// A club job taken on the morning of a day both the old club and the new
// one play, after the day has begun for the old club: the served side is
// the new club at once, Goto Next Match stops on its first tick as on any
// day the user's side plays, and the day's road leads to the new club's
// selection and match, none of it the old club's.
TEST_F(AutoSimCareerTest, AJobTakenOnADayBothClubsPlayLeadsToTheNewClubsMatch)
{
    ASSERT_NO_FATAL_FAILURE(ToMorning());
    ASSERT_EQ(Calendar().mi_dayStep, DAYSTEP_MORNING);
    int32_t newClub = 0;
    for (const CFixture& f : g_TodaysFixtures)
        if (newClub == 0 && f.mi_homeId != officecareer::CAREER_CLUB && f.mi_awayId != officecareer::CAREER_CLUB)
            newClub = f.mi_homeId;
    ASSERT_GT(newClub, 0) << "another club plays today";
    CUserCoach& user = g_UserCoaches.front();
    CNewsItem offer;
    offer.Init();
    offer.mi_id = 9999;
    offer.mi_newsType = NEWS_COACH_JOB_OFFER;
    offer.mb_needsReply = offer.mb_acceptOffered = offer.mb_declineOffered = 1;
    offer.mv_bindings = {{LINK_CLUB, newClub}, {LINK_STAFF, user.m_coach.mi_id}};
    user.mv_inbox.push_back(offer);
    Game().SwitchScreen(MAIN_SCREEN);
    user.mv_inbox.back().Accept(0);
    Tick();
    ASSERT_EQ(user.m_coach.mi_teamId, newClub);
    EXPECT_EQ(Calendar().mi_userTeamId, newClub);

    const CDate before = Calendar().m_date;
    ClickButton(Headless(), g_shellControls.m_gotoNextMatch.get());
    TickHoliday(400);
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(Calendar().mb_holiday, 0);
    EXPECT_EQ(Calendar().m_date.mi_day, before.mi_day);
    ExpectButtonsRestored(true);

    // Continue: today's fixtures, then the new club's selection, then its
    // match.
    ClickButton(Headless(), g_shellControls.m_continue.get());
    Tick();
    EXPECT_EQ(Game().mi_currentScreen, TODAYS_FIXTURES_SCREEN);
    ClickButton(Headless(), g_shellControls.m_continue.get());
    Tick();
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    EXPECT_EQ(g_teamPageId, newClub);
    ClickButton(Headless(), g_shellControls.m_continue.get());
    Tick();
    ASSERT_FALSE(g_LiveMatches.empty());
    bool newClubsMatch = false;
    for (const auto& match : g_LiveMatches) {
        const bool ours = match->mi_homeId == newClub || match->mi_awayId == newClub;
        const bool old = match->mi_homeId == officecareer::CAREER_CLUB || match->mi_awayId == officecareer::CAREER_CLUB;
        if (ours)
            newClubsMatch = match->HasHumanSide();
        if (old) {
            EXPECT_FALSE(match->HasHumanSide()) << "the old club's match is the computer's";
        }
    }
    EXPECT_TRUE(newClubsMatch);
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(AutoSimCareerTest, HolidayWaitsWhileABoxIsUp)
{
    AutoSimScreen_Start(AUTOSIM_HOLIDAY);
    QueueMessageBox("Read me first", MESSAGE_OK);
    const CDate before = Calendar().m_date;
    const int32_t step = Calendar().mi_dayStep;
    for (int i = 0; i < 5; ++i)
        Tick();
    ASSERT_TRUE(MessageBoxVisible());
    EXPECT_EQ(Game().mi_currentScreen, AUTOSIM_SCREEN);
    EXPECT_EQ(Calendar().m_date.mi_day, before.mi_day);
    EXPECT_EQ(Calendar().mi_dayStep, step);
    // Answered, the days move again.
    CloseMessageBox(ANSWER_OK);
    for (int i = 0; i < 3 && Calendar().m_date.mi_day == before.mi_day; ++i)
        Tick();
    EXPECT_NE(Calendar().m_date.mi_day, before.mi_day);
}

TEST_F(AutoSimCareerTest, AHolidayThatNeverEndsIsStoppedAfterItsBound)
{
    // No season change ahead and no match of a user's side: the season
    // never ends, no side is the user's, and no user coach is asked
    // anything.
    for (CCompetitionEvent& e : g_CompetitionEvents)
        if (e.mi_eventType == NEW_SEASON_EVENT)
            e.mi_eventType = -1;
    for (CTeam& club : g_Teams)
        club.mb_humanManaged = 0;
    Calendar().mi_userTeamId = 0;
    g_UserCoaches.clear();
    AutoSimScreen_Start(AUTOSIM_HOLIDAY);
    const int ticks = TickHoliday(4000);
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN) << ticks << " ticks, " << FormatDate(Calendar().m_date);
    EXPECT_EQ(Calendar().mb_holiday, 0);
    EXPECT_EQ(g_holidayDays, 0);
    ASSERT_FALSE(CareerProblems().empty());
    EXPECT_NE(CareerProblems().back().find("The holiday moved 400 days"), std::string::npos)
        << CareerProblems().back();
}

TEST_F(AutoSimCareerTest, FromTheEndOfMarchThroughTheAprilSeasonToTheNextOctober)
{
    ASSERT_TRUE(BringTo(30, 3, 2008)) << FormatDate(Calendar().m_date);
    const int32_t season = Calendar().m_date.mi_seasonId;
    Game().SwitchScreen(MAIN_SCREEN);
    AutoSimScreen_Start(AUTOSIM_HOLIDAY);

    bool shot = false;
    bool sawDayZero = false;
    int ticks = 0;
    int restarts = 0;
    while (Game().mi_currentScreen == AUTOSIM_SCREEN && ticks < 2000) {
        if (const std::string answered = AnswerQuestions(); !answered.empty())
            std::printf("answered on %s:%s\n", FormatDate(Calendar().m_date), answered.c_str());
        const CDate& d = Calendar().m_date;
        if (d.mi_seasonId == season + 2 && d.mi_dayNumber == 0)
            sawDayZero = true;
        if (!shot && d.mi_seasonId == season + 1 && d.mi_dayNumber == 90) {
            // The frame the holiday draws before the day's step: day 90 of
            // the April season.
            std::vector<CWidgetDrawCall> log;
            g_widgetDrawLog = &log;
            Tick();
            g_widgetDrawLog = nullptr;
            EXPECT_EQ(drawlog::TextStringAt(log, 611, 640), " 50 percent complete...");
            const std::vector<CWidgetDrawCall> fills = drawlog::FillsAt(log, 213, 685);
            ASSERT_GE(fills.size(), 2u);
            EXPECT_EQ(fills[1].mi_x2, 213 + 395);
            EXPECT_EQ(fills[1].mi_colour, YELLOW);
            EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), ScreenshotPath("holiday_progress")));
            shot = true;
        } else {
            Tick();
        }
        ++ticks;
        // A question ends a holiday (the day goes on as usual, its pages
        // shown): answered, the user goes away again with "Goto Next Match"
        // while the April season lasts.
        if (Game().mi_currentScreen != AUTOSIM_SCREEN && Calendar().m_date.mi_seasonId == season + 1) {
            std::printf("the holiday stopped on %s (screen %d, holiday byte %d); away again\n",
                        FormatDate(Calendar().m_date), Game().mi_currentScreen, Calendar().mb_holiday);
            ++restarts;
            AnswerQuestions();
            AutoSimScreen_Start(AUTOSIM_HOLIDAY);
        }
    }
    const CDate& d = Calendar().m_date;
    EXPECT_TRUE(shot) << "no day 90 seen";
    EXPECT_TRUE(sawDayZero) << "the new season's day 0 went by on holiday";
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN) << ticks << " ticks, " << FormatDate(d);
    EXPECT_EQ(d.mi_seasonId, season + 2);
    EXPECT_EQ(d.mi_dayNumber, 1) << FormatDate(d);
    EXPECT_EQ(d.mi_month, 10);
    EXPECT_EQ(Calendar().mb_holiday, 0);
    ExpectButtonsRestored(true);
    EXPECT_TRUE(CareerProblems().empty()) << CareerProblems().front();
    std::printf("figure: the holiday from 30 Mar 2008 to %s took %d ticks (%d restarts)\n", FormatDate(d), ticks,
                restarts);
}

} // namespace autosimscreentest
