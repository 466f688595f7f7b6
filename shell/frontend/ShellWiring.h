#pragma once
// Connects the career to the shell: every hook the career calls the screens
// through is pointed at the game object, the message boxes and the shell
// controls. The program entry calls it once before the main loop; tests that
// want the real screen switches call it after making their game object (and
// ResetShellHooks afterwards, so later tests get the stand-in back).
//
// Every hook looks at g_pGame when it is called, not when it is installed:
// with no game object the hooks that need one do nothing (a current screen
// of 0, no rows refreshed beyond the plain counts).
#include <cstdint>
#include <functional>

void InstallShellHooks();

// The home page's rebuild of its competition links; empty until the home
// page registers it. The career's "rebuild home links" call lands here.
extern std::function<void()> g_rebuildHomeLinks;
// The row counts of today's fixtures and today's scoreboard, which the day
// advance asks for; empty until those pages register them (the plain counts
// of the day's fixtures and live matches stand in).
extern std::function<int32_t()> g_todaysFixturesRefresh;
extern std::function<int32_t()> g_todaysScoreboardRefresh;
// The holiday screen's start, which the career's AutoSimScreen_Start calls
// once it has set the holiday byte (the code as it got it); empty until the
// office screens register it (a plain switch to the holiday screen stands
// in).
extern std::function<void(int32_t code)> g_startAutoSim;
// The club page's layout for the page the day advance names (the career's
// TeamScreen_ShowPage lands here); empty until the office screens register
// it (nothing to lay out then: the page reads the page variables when it is
// entered).
extern std::function<void()> g_showTeamPage;
// The national page's layout for the page the day advance names (the
// career's CountryScreen_ShowPage lands here); empty until the squad screens
// register it (the page reads the page variables when it is entered).
extern std::function<void()> g_showCountryPage;
