#pragma once
// The first screen of every run: the logo and a growing bar while the world
// loads, one group of tables per tick, then the main menu.
#include <cstdint>

class CSprite;

// The stage the next Update runs: 0 to 17 load, 18 to 29 wait, 30 switches
// to the main menu. Starts at 0 and only grows: the screen runs once a run.
constexpr int32_t LOADING_LAST_LOAD_STAGE = 17;
constexpr int32_t LOADING_MENU_STAGE = 30;
extern int32_t g_loadingStage;
// Segments of the bar drawn, 0 to 100.
extern int32_t g_loadingProgress;
// The screen opened once the world is read: the main menu unless a start
// word named another (StartScreenFromWords). For CUSTOM_LEAGUE_SETUP_SCREEN
// the calendar's game mode becomes the custom league's first.
extern int32_t g_loadingTargetScreen;
// The logo picture, owned by the screen while it shows; null otherwise.
extern CSprite* g_loadingLogo;

// The bar: segment i is 4 pixels wide from x = 350 + 4i, y 590 to 600, in a
// blue that brightens from left to right.
constexpr int LOADING_BAR_X = 350;
constexpr int LOADING_BAR_TOP = 590;
constexpr int LOADING_BAR_BOTTOM = 600;
constexpr int LOADING_SEGMENT_WIDTH = 4;

void LoadingScreen_Enter();
void LoadingScreen_Draw();
void LoadingScreen_HandleInput();
void LoadingScreen_Update();
void LoadingScreen_Leave();
void LoadingScreen_DeviceLost();
void LoadingScreen_DeviceReset();

// Puts the screen's callbacks into the game object's screen table.
void RegisterLoadingScreen();

// The screen a program's start words name: after the optional "window", the
// word "custom" names CUSTOM_GAME_SCREEN, "league"
// CUSTOM_LEAGUE_SETUP_SCREEN, "player" VIDEO_SCREEN, "editor" the
// player-name editor (DATA_EDITOR_SCREEN) and "network" the network game's
// set-up (NETWORK_SCREEN); nothing else opens the last two. No
// word, or any other one, names MENU_SCREEN. Each argument counts by its
// first word, as "window" does.
int32_t StartScreenFromWords(int argc, char** argv);

// Back to the state of a fresh program start (stage 0, empty bar, a new
// world loader, the main menu to follow). The game never calls it: a run loads once. Tests that load
// more than once in one process do.
void RestartLoadingScreen();
