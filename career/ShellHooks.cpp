// The career's hooks into the screens, and the stand-in that answers while
// no screen has filled a hook.
#include "career/ShellHooks.h"

#include "engine/Match.h"
#include "world/Calendar.h"

#include <algorithm>

uint8_t g_progressOverlayOn = 0;
float g_progressPercent = 0.0f;
char g_progressText[PROGRESS_TEXT_SIZE] = "";

int32_t g_teamPageId = 0;
int32_t g_teamPageCode = 0;
int32_t g_countryPageId = 0;
int32_t g_countryPageCode = 0;
CDate g_scoreboardDate;

int32_t g_holidaySeasonId = 0;
int32_t g_autoSimCode = 0;

namespace {

constexpr size_t STAND_IN_HISTORY_LIMIT = 5;

// Screens whose leaving empties the Back history: they must never be
// returned to.
bool ClearsHistoryOnLeave(int32_t screenId)
{
    return screenId == SCORECARD_SCREEN || screenId == TOSS_SCREEN || screenId == CONTRACT_SCREEN ||
           screenId == AUTOSIM_SCREEN;
}

void StandInSwitch(int32_t screenId)
{
    CShellStandIn& s = ShellStandIn();
    // Switching to the screen already shown changes nothing, so a pending skip-history mark stays
    // set for the next real switch.
    if (screenId == s.mi_currentScreen)
        return;
    if (ClearsHistoryOnLeave(s.mi_currentScreen)) {
        s.mv_back.clear();
    } else if (!s.mb_skipHistory && s.mi_currentScreen != 0) {
        // Screen 0 means none has been shown yet and is not recorded. Past five entries the oldest
        // goes: leaving screen 6 with 1 to 5 stored keeps 2 to 6.
        s.mv_back.push_back(s.mi_currentScreen);
        if (s.mv_back.size() > STAND_IN_HISTORY_LIMIT)
            s.mv_back.erase(s.mv_back.begin());
    }
    if (s.mi_currentScreen == CONTRACT_SCREEN)
        s.mv_back.clear();
    // The mark covers one switch only.
    s.mb_skipHistory = 0;
    s.mi_currentScreen = screenId;
}

} // namespace

CShellHooks& ShellHooks()
{
    // A local static is built at the first call, so the hooks exist even for code that runs before
    // main.
    static CShellHooks hooks;
    return hooks;
}

CShellStandIn& ShellStandIn()
{
    static CShellStandIn standIn;
    return standIn;
}

void ResetShellHooks()
{
    // Both objects are overwritten in place, so references to them stay valid. The page, progress
    // and holiday globals keep their values.
    ShellHooks() = CShellHooks();
    ShellStandIn() = CShellStandIn();
}

void ShowSquadControlNoTeam()
{
    if (ShellHooks().squadControlNoTeam)
        ShellHooks().squadControlNoTeam();
}

void RebuildHomeLinks()
{
    if (ShellHooks().rebuildHomeLinks)
        ShellHooks().rebuildHomeLinks();
}

void ShellSwitchScreen(int32_t screenId)
{
    if (ShellHooks().switchScreen)
        ShellHooks().switchScreen(screenId);
    else
        StandInSwitch(screenId);
}

int32_t ShellCurrentScreen()
{
    return ShellHooks().currentScreen ? ShellHooks().currentScreen() : ShellStandIn().mi_currentScreen;
}

void ShellRender()
{
    if (ShellHooks().render)
        ShellHooks().render();
    else
        ++ShellStandIn().mi_frames;
}

void ShellQueueMessageBox(const char* text, int32_t kind)
{
    if (ShellHooks().queueMessageBox)
        ShellHooks().queueMessageBox(text ? text : "", kind);
    else
        ShellStandIn().mv_messages.emplace_back(text ? text : "");
}

void ShellDebugLog(const char* line)
{
    if (ShellHooks().debugLog)
        ShellHooks().debugLog(line ? line : "");
    else
        ShellStandIn().mv_debugLines.emplace_back(line ? line : "");
}

void ShellSetSkipHistory(uint8_t value)
{
    if (ShellHooks().setSkipHistory)
        ShellHooks().setSkipHistory(value);
    else
        ShellStandIn().mb_skipHistory = value;
}

void ShellSetDayChanged(uint8_t value)
{
    if (ShellHooks().setDayChanged)
        ShellHooks().setDayChanged(value);
    else
        ShellStandIn().mb_dayChanged = value;
}

void ShellDropFromHistories(int32_t screenId)
{
    if (ShellHooks().dropFromHistories) {
        ShellHooks().dropFromHistories(screenId);
        return;
    }
    CShellStandIn& s = ShellStandIn();
    // Removes every occurrence of the screen, not just the latest.
    std::erase(s.mv_back, screenId);
    std::erase(s.mv_forward, screenId);
}

int32_t TodaysFixturesScreen_Refresh()
{
    if (ShellHooks().refreshTodaysFixtures)
        return ShellHooks().refreshTodaysFixtures();
    // Without a screen the answer is the number of today's fixtures.
    return static_cast<int32_t>(g_TodaysFixtures.size());
}

int32_t TodaysScoreboardScreen_Refresh()
{
    if (ShellHooks().refreshTodaysScoreboard)
        return ShellHooks().refreshTodaysScoreboard();
    return static_cast<int32_t>(g_LiveMatches.size());
}

void TodaysScoreboardScreen_SetDate(const CDate& date)
{
    // Copies only day, month and year; any other field of the stored date keeps its old value.
    g_scoreboardDate.mi_day = date.mi_day;
    g_scoreboardDate.mi_month = date.mi_month;
    g_scoreboardDate.mi_year = date.mi_year;
}

void TeamScreen_ShowPage()
{
    if (ShellHooks().showTeamPage)
        ShellHooks().showTeamPage();
}

void CountryScreen_ShowPage()
{
    if (ShellHooks().showCountryPage)
        ShellHooks().showCountryPage();
}

void AutoSimScreen_Start(int32_t code)
{
    g_autoSimCode = code;
    if (g_pCalendar) {
        g_pCalendar->mb_holiday = 1;
        g_holidaySeasonId = g_pCalendar->m_date.mi_seasonId;
    }
    if (ShellHooks().startAutoSim)
        ShellHooks().startAutoSim(code);
    else
        StandInSwitch(AUTOSIM_SCREEN);
}
