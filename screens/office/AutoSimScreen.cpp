#include "screens/office/AutoSimScreen.h"

#include "screens/office/HomePage.h"

#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/ShellHooks.h"
#include "screens/shared/ScreenKit.h"
#include "screens/shared/ShellButtons.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Input.h"
#include "shell/platform/System.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Fixture.h"
#include "world/News.h"
#include "world/ScreenState.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <vector>

CPanel g_autoSimPanel;
float g_autoSimPercent = 0.0f;
uint8_t g_retirementEnding = 0;
int32_t g_holidayDays = 0;

namespace autosim_impl {

using screenkit::HeadingFont;
using screenkit::ServedCoach;
using screenkit::TextFont;
using screenkit::TitleFont;

constexpr uint32_t WHITE = 0xFFFFFFFFu;
constexpr uint32_t YELLOW = 0xFFFFFF00u;
constexpr uint32_t BAR_GREY = 0xFF787878u;

// One day's share of a season: 1/181.
constexpr float DAY_SHARE = 0.005524862f;
// The bar's pixels per percent: 796 pixels at 100.
constexpr float BAR_PIXELS_PER_PERCENT = 7.96f;

constexpr int TITLE_X = 512;
constexpr int TITLE_Y = 15;
constexpr int NEWS_X = 220;
constexpr int NEWS_HEADING_Y = 200;
constexpr int NEWS_TOP = 230;
constexpr int NEWS_STEP = 20;
constexpr int HEADLINE_X = 350;
constexpr int HEADLINE_WIDTH = 655; // up to the dimmed box's right edge
constexpr int NOTE_X = 611;
constexpr int SPACE_NOTE_Y = 610;
constexpr int PERCENT_Y = 640;
constexpr int BAR_LEFT = 213;
constexpr int BAR_RIGHT = 1009;
constexpr int BAR_TOP = 685;
constexpr int BAR_BOTTOM = 690;

constexpr const char* RETIREMENT_TEXT =
    "You have reached the age of retirement and decide that you wish to become an armchair cricket fan. "
    "After a farewell dinner attended by many cricket stars from around the world you gracefully end your "
    "career";
constexpr const char* THANKS_TEXT = "Thankyou for playing Tervalle 2007, it has been a pleasure bringing the "
                                    "game to you and we hope you've enjoyed it.";
constexpr const char* QUIT_TEXT = "Please press Q to Quit and return to the desktop";

bool KeyDown(int key) { return g_pSystem && g_pSystem->m_input.IsKeyDown(key); }

// The holiday is over: the buttons back, the byte cleared, the home page.
void StopHoliday()
{
    screenkit::RestoreShellButtons();
    if (g_pCalendar)
        g_pCalendar->mb_holiday = 0;
    g_holidayDays = 0;
    if (g_pGame)
        g_pGame->SwitchScreen(MAIN_SCREEN);
}

// The holiday waits on the home page while an item holds the day.
bool DayHeldForReply() { return ItemHoldingTheDay() >= 0; }

// The home page with the item that holds the day (the served coach's)
// selected, so its reply buttons are there to answer it; the page as it is
// when none does.
void ShowQuestionOnHomePage()
{
    if (const int32_t held = ItemHoldingTheDay(); held >= 0)
        g_shownNewsItem = held;
    // Entered afresh: the page opens on the selected item while it waits.
    g_pGame->SwitchScreen(MAIN_SCREEN);
}

void DrawBackground()
{
    CGame& game = *g_pGame;
    DrawWidgetSprite(&game.m_background, 0, 0);
    DrawPageFrame();
    DimWidgetRect(209, 112, 1017, 713);
}

void DrawRetirementPage()
{
    DrawWidgetText(TITLE_X, TITLE_Y, ALIGN_CENTRE, WHITE, TitleFont(), "Kestrelbay Cup Manager");
    // The first box starts below the navigation bar (its lower edge runs
    // at y 123).
    DrawWidgetTextInRect(213, 130, 1009, 200, ALIGN_CENTRE, WHITE, TextFont(), RETIREMENT_TEXT);
    DrawWidgetTextInRect(213, 210, 1009, 290, ALIGN_CENTRE, WHITE, TextFont(), THANKS_TEXT);
    DrawWidgetTextInRect(213, 400, 1009, 460, ALIGN_CENTRE, YELLOW, TextFont(), QUIT_TEXT);
}

void DrawHoliday()
{
    DrawWidgetText(TITLE_X, TITLE_Y, ALIGN_CENTRE, WHITE, TitleFont(), "Auto simulating");
    DrawWidgetText(NEWS_X, NEWS_HEADING_Y, ALIGN_LEFT, YELLOW, HeadingFont(), "Recent News");
    if (const CUserCoach* coach = ServedCoach()) {
        const std::vector<CNewsItem>& inbox = coach->mv_inbox;
        const size_t first = inbox.size() > AUTOSIM_NEWS_LINES ? inbox.size() - AUTOSIM_NEWS_LINES : 0;
        for (size_t i = first; i < inbox.size(); ++i) {
            const CNewsItem& item = inbox[i];
            const int y = NEWS_TOP + NEWS_STEP * static_cast<int>(i - first);
            DrawWidgetText(NEWS_X, y, ALIGN_LEFT, YELLOW, HeadingFont(),
                           FormatShortDate(item.mi_day, item.mi_month, item.mi_year).c_str());
            DrawWidgetTextFitted(HEADLINE_X, y, ALIGN_LEFT, WHITE, TextFont(), HEADLINE_WIDTH,
                                 item.ms_headline.c_str());
        }
    }
    char percent[40];
    std::snprintf(percent, sizeof percent, "%3.0f percent complete...", static_cast<double>(g_autoSimPercent));
    DrawWidgetText(NOTE_X, PERCENT_Y, ALIGN_CENTRE, WHITE, TextFont(), percent);
    FillWidgetRect(BAR_LEFT, BAR_TOP, BAR_RIGHT, BAR_BOTTOM, BAR_GREY);
    if (const int length = HolidayBarLength(g_autoSimPercent); length > 0)
        FillWidgetRect(BAR_LEFT, BAR_TOP, BAR_LEFT + length, BAR_BOTTOM, YELLOW);
    DrawWidgetText(NOTE_X, SPACE_NOTE_Y, ALIGN_CENTRE, WHITE, TextFont(), "Hold space to go to main menu...");
}

} // namespace autosim_impl

void AutoSimScreen_Open(int32_t code)
{
    if (code == AUTOSIM_CAREER_OVER)
        g_retirementEnding = 1;
    else
        g_holidayDays = 0;
    if (g_pGame)
        g_pGame->SwitchScreen(AUTOSIM_SCREEN);
}

float HolidayPercent(int32_t dayNumber)
{
    using namespace autosim_impl;
    const float percent = static_cast<float>(dayNumber) * DAY_SHARE * 100.0f;
    // A day number past the season's 181st (or before its first) would run
    // the bar out of its box.
    return percent > 100.0f ? 100.0f : percent < 0.0f ? 0.0f : percent;
}

int HolidayBarLength(float percent)
{
    using namespace autosim_impl;
    const float p = percent > 100.0f ? 100.0f : percent > 0.0f ? percent : 0.0f;
    return static_cast<int>(p * BAR_PIXELS_PER_PERCENT);
}

bool HolidayUserPlaysToday()
{
    if (!g_pCalendar)
        return false;
    const int32_t team = g_pCalendar->mi_userTeamId;
    // A fixture counts until its match is made (the copy's status 1, or 3:
    // the day advance's created marks); from then on its match decides,
    // below. Otherwise the fixture of the day, kept until the day's end,
    // would stop a holiday begun on the evening of the match's first day
    // (its close of play, or a one-day match over) at once, the day never
    // moving on.
    for (const CFixture& f : g_TodaysFixtures)
        if (f.mi_homeId > 0 && f.mi_awayId > 0 && (f.mi_homeId == team || f.mi_awayId == team)
            && f.mi_status != FIXTURE_MATCH_CREATED && f.mi_status != 3)
            return true;
    // The user left his match's screen part way through a later day of it:
    // the holiday would hand it to the computer.
    for (const auto& match : g_LiveMatches)
        if (match && (match->mi_homeId == team || match->mi_awayId == team) &&
            match->mi_status != MATCHSTATUS_FINISHED && match->mi_status != MATCHSTATUS_CLOSE_OF_PLAY)
            return true;
    return false;
}

void AutoSimScreen_Enter()
{
    if (!g_pGame)
        return;
    // Back never returns into a holiday, nor Forward out of one.
    g_pGame->mv_backStack.clear();
    g_pGame->mv_forwardStack.clear();
    screenkit::DisableShellButtons();
    g_pGame->mb_showDate = 1;
}

void AutoSimScreen_Draw()
{
    using namespace autosim_impl;
    if (!g_pSystem || !g_pGame)
        return;
    DrawBackground();
    if (g_retirementEnding)
        DrawRetirementPage();
    else
        DrawHoliday();
    g_autoSimPanel.Draw();
}

void AutoSimScreen_HandleInput()
{
    using namespace autosim_impl;
    if (!g_pGame)
        return;
    if (g_retirementEnding) {
        // The loop ends after this tick and the game shuts down as from its
        // own exit.
        if (KeyDown(DIK_Q))
            g_pGame->mb_running = 0;
        return;
    }
    if (KeyDown(DIK_SPACE)) {
        // A pause: the holiday byte stays set, so Continue comes back.
        screenkit::RestoreShellButtons();
        g_pGame->SwitchScreen(MAIN_SCREEN);
    }
}

void AutoSimScreen_Update()
{
    using namespace autosim_impl;
    if (g_retirementEnding || !g_pCalendar || !g_pGame || g_pGame->mi_currentScreen != AUTOSIM_SCREEN)
        return;
    CCalendar& calendar = *g_pCalendar;
    g_autoSimPercent = HolidayPercent(calendar.m_date.mi_dayNumber);

    // The new season's day 0 still belongs to the holiday; its first day
    // with a number ends it, and so does a match of the user's side.
    const bool seasonTurned =
        calendar.m_date.mi_seasonId != g_holidaySeasonId && calendar.m_date.mi_dayNumber > 0;
    if (seasonTurned || HolidayUserPlaysToday()) {
        StopHoliday();
        return;
    }
    // A box on show is read before the days move on.
    if (MessageBoxVisible())
        return;
    // A question that holds the day is answered on the home page; the
    // holiday byte stays set and the answer (or Continue) brings the user
    // back.
    if (DayHeldForReply()) {
        screenkit::RestoreShellButtons();
        ShowQuestionOnHomePage();
        return;
    }
    if (g_holidayDays >= HOLIDAY_DAY_LIMIT) {
        AddCareerProblem("The holiday moved %d days from season %d without the season changing or a match of "
                         "side %d; it was stopped on %02d/%02d/%d",
                         g_holidayDays, g_holidaySeasonId, calendar.mi_userTeamId, calendar.m_date.mi_day,
                         calendar.m_date.mi_month, calendar.m_date.mi_year);
        StopHoliday();
        return;
    }
    calendar.mb_holiday = 1;
    // The step may take long: the screen shows where the holiday stands
    // before it.
    if (!g_pGame->mb_inactive)
        g_pGame->Render();
    const CDate before = calendar.m_date;
    calendar.AdvanceDay();
    const CDate& now = calendar.m_date;
    if (now.mi_day != before.mi_day || now.mi_month != before.mi_month || now.mi_year != before.mi_year)
        ++g_holidayDays;
    // A question delivered in the step ended the holiday on the home page.
    if (g_pGame->mi_currentScreen == MAIN_SCREEN)
        ShowQuestionOnHomePage();
}

void AutoSimScreen_Leave()
{
    g_autoSimPanel.RemoveAll();
    screenkit::RestoreShellButtons();
}
