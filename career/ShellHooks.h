#pragma once
// What the career asks of the screens. The career never includes the shell:
// the shell fills these hooks when it starts, and tests set them to observe
// the calls. An empty hook falls back to a small stand-in kept here (current
// screen, Back and Forward histories, page ids, row counts), so the day
// advance runs without any shell at all (careertool, tests).
#include "career/ScreenIds.h"
#include "world/Date.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// ------------------------------------------- values the screens read

// The progress box of long work inside a tick: the day advance sets these
// and asks for a frame; the shell draws the box while the flag is 1.
constexpr size_t PROGRESS_TEXT_SIZE = 255;
extern uint8_t g_progressOverlayOn;
extern float g_progressPercent; // 0 to 100
extern char g_progressText[PROGRESS_TEXT_SIZE];

// The club and page the team screen shows (5041 tactics and selection), and
// the nation and page of the country screen (5504 team selection); the day
// advance sets them before it opens the page.
constexpr int32_t TEAM_PAGE_SELECTION = 5041;
constexpr int32_t COUNTRY_PAGE_SELECTION = 5504;
extern int32_t g_teamPageId;
extern int32_t g_teamPageCode;
extern int32_t g_countryPageId;
extern int32_t g_countryPageCode;

// The date whose results the today's scoreboard shows (day, month and year
// only).
extern CDate g_scoreboardDate;

// The message-box kind with one OK button.
constexpr int32_t MESSAGEBOX_OK = 201;

// AutoSimScreen_Start codes: a holiday until the season changes, and the
// ending of the career.
constexpr int32_t AUTOSIM_HOLIDAY = -5;
constexpr int32_t AUTOSIM_CAREER_OVER = 24782;

// --------------------------------------------------------- the hooks

struct CShellHooks {
    // The squad control shows "No team" and is disabled (the user's coach
    // has lost his side).
    std::function<void()> squadControlNoTeam;
    // The home page rebuilds its competition links (the user's side changed).
    std::function<void()> rebuildHomeLinks;

    // CGame::SwitchScreen and the current screen's id.
    std::function<void(int32_t screenId)> switchScreen;
    std::function<int32_t()> currentScreen;
    // One frame drawn at once (the progress box of a long step).
    std::function<void()> render;
    // An in-game message box, shown on a later tick.
    std::function<void(const char* text, int32_t kind)> queueMessageBox;
    // The game object's skip-history byte (the next switch does not record
    // the screen being left) and its day-changed byte.
    std::function<void(uint8_t value)> setSkipHistory;
    std::function<void(uint8_t value)> setDayChanged;
    // Removes every entry of a screen id from the Back and Forward
    // histories; a history left empty has its control disabled.
    std::function<void(int32_t screenId)> dropFromHistories;
    // Rebuild the today's fixtures and today's scoreboard lists; the number
    // of rows shown.
    std::function<int32_t()> refreshTodaysFixtures;
    std::function<int32_t()> refreshTodaysScoreboard;
    // Lay out the team screen (g_teamPageId, g_teamPageCode) and the country
    // screen (g_countryPageId, g_countryPageCode).
    std::function<void()> showTeamPage;
    std::function<void()> showCountryPage;
    // The holiday screen opens (after the career has set the holiday byte);
    // the code as AutoSimScreen_Start got it.
    std::function<void(int32_t code)> startAutoSim;
    // One line of the program's debug trace.
    std::function<void(const char* line)> debugLog;
};

// The program's one set of hooks.
CShellHooks& ShellHooks();
// Empties every hook and resets the stand-in.
void ResetShellHooks();

// The stand-in used while a hook is empty.
struct CShellStandIn {
    int32_t mi_currentScreen = 0;
    std::vector<int32_t> mv_back;    // oldest first, at most 5
    std::vector<int32_t> mv_forward; // oldest first
    uint8_t mb_skipHistory = 0;
    uint8_t mb_dayChanged = 0;
    std::vector<std::string> mv_messages; // queued message boxes, in order
    int32_t mi_frames = 0;                // frames asked for
    std::vector<std::string> mv_debugLines; // trace lines, in order
};
CShellStandIn& ShellStandIn();

// ------------------------------------------------- the career's calls
// Each goes to its hook, or to the stand-in while the hook is empty.

void ShowSquadControlNoTeam();
void RebuildHomeLinks();

void ShellSwitchScreen(int32_t screenId);
int32_t ShellCurrentScreen();
void ShellRender();
void ShellQueueMessageBox(const char* text, int32_t kind);
void ShellSetSkipHistory(uint8_t value);
void ShellSetDayChanged(uint8_t value);
void ShellDropFromHistories(int32_t screenId);
void ShellDebugLog(const char* line);
// Stand-in: one row per entry of g_TodaysFixtures (of g_LiveMatches).
int32_t TodaysFixturesScreen_Refresh();
int32_t TodaysScoreboardScreen_Refresh();
// Copies the date's day, month and year into g_scoreboardDate.
void TodaysScoreboardScreen_SetDate(const CDate& date);
void TeamScreen_ShowPage();
void CountryScreen_ShowPage();

// Starts the holiday screen: sets the calendar's holiday byte, remembers
// the season id for a holiday (AUTOSIM_HOLIDAY runs until the season id
// differs from it), then the hook, or the stand-in's switch to
// AUTOSIM_SCREEN.
void AutoSimScreen_Start(int32_t code);
// The season id current when the last holiday began, and the last code.
extern int32_t g_holidaySeasonId;
extern int32_t g_autoSimCode;
