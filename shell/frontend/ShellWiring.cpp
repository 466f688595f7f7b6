#include "shell/frontend/ShellWiring.h"

#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "world/Calendar.h"
#include "world/SmallRoutines.h"

#include <algorithm>

// The career's OK box and the shell's are the same kind.
static_assert(MESSAGEBOX_OK == MESSAGE_OK);

std::function<void()> g_rebuildHomeLinks;
std::function<int32_t()> g_todaysFixturesRefresh;
std::function<int32_t()> g_todaysScoreboardRefresh;
std::function<void(int32_t code)> g_startAutoSim;
std::function<void()> g_showTeamPage;
std::function<void()> g_showCountryPage;

namespace {

void SquadControlNoTeam()
{
    CButton* squad = g_shellControls.m_squad.get();
    if (!squad)
        return; // the shell frame's controls are not built
    squad->SetCaption("No team");
    squad->Disable();
}

void DropFromHistories(int32_t screenId)
{
    if (!g_pGame)
        return;
    std::erase(g_pGame->mv_backStack, screenId);
    std::erase(g_pGame->mv_forwardStack, screenId);
    // A history left empty disables its control.
    g_pGame->UpdateHistoryButtons();
}

} // namespace

void InstallShellHooks()
{
    CShellHooks& hooks = ShellHooks();
    hooks.squadControlNoTeam = SquadControlNoTeam;
    hooks.rebuildHomeLinks = [] {
        if (g_rebuildHomeLinks)
            g_rebuildHomeLinks();
    };
    hooks.switchScreen = [](int32_t screenId) {
        if (g_pGame)
            g_pGame->SwitchScreen(screenId);
    };
    hooks.currentScreen = []() -> int32_t { return g_pGame ? g_pGame->mi_currentScreen : 0; };
    // The progress box of a long step: Render draws it while the career's
    // overlay flag is up.
    hooks.render = [] {
        if (g_pGame)
            g_pGame->Render();
    };
    // The queue needs no game object; its box shows once one ticks.
    hooks.queueMessageBox = [](const char* text, int32_t kind) { QueueMessageBox(text ? text : "", kind); };
    hooks.setSkipHistory = [](uint8_t value) {
        if (g_pGame)
            g_pGame->mb_skipHistoryOnce = value;
    };
    hooks.setDayChanged = [](uint8_t value) {
        if (g_pGame)
            g_pGame->mb_dayChanged = value;
    };
    hooks.dropFromHistories = DropFromHistories;
    // The pages' own counts once they are registered; until then the lists
    // they would show: one row per fixture of the day, one per live match.
    hooks.refreshTodaysFixtures = []() -> int32_t {
        return g_todaysFixturesRefresh ? g_todaysFixturesRefresh() : static_cast<int32_t>(g_TodaysFixtures.size());
    };
    hooks.refreshTodaysScoreboard = []() -> int32_t {
        return g_todaysScoreboardRefresh ? g_todaysScoreboardRefresh() : static_cast<int32_t>(g_LiveMatches.size());
    };
    // The team and country pages read the side and page the day advance
    // names in the page variables when they are entered; each page, once
    // registered, lays itself out again for a page named while it shows.
    hooks.showTeamPage = [] {
        if (g_showTeamPage)
            g_showTeamPage();
    };
    hooks.showCountryPage = [] {
        if (g_showCountryPage)
            g_showCountryPage();
    };
    // The holiday byte and code are set already; the holiday screen opens.
    hooks.startAutoSim = [](int32_t code) {
        if (g_startAutoSim)
            g_startAutoSim(code);
        else if (g_pGame)
            g_pGame->SwitchScreen(AUTOSIM_SCREEN);
    };
    hooks.debugLog = [](const char* line) { DebugLog("%s", line ? line : ""); };
}
