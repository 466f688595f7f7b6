#pragma once
// The 29 screens of the game: their ids, kinds and names, and the entry
// each one has in the game object's screen table.
#include "shell/platform/System.h"

#include <cstdint>

enum ScreenId : int32_t {
    LOADING_SCREEN = 100,
    MATCH_SCREEN = 101,
    TEAM_SCREEN = 102,
    MENU_SCREEN = 103,
    SETUP_GAME_SCREEN = 104,
    MAIN_SCREEN = 105,
    PLAYER_SCREEN = 106,
    PLAYER_SEARCH_SCREEN = 108,
    TOP_RATED_SCREEN = 109,
    COMPETITION_SCREEN = 110,
    TODAYS_FIXTURES_SCREEN = 113,
    TODAYS_SCOREBOARD_SCREEN = 114,
    SCORECARD_SCREEN = 115,
    STAFF_SCREEN = 116,
    TOSS_SCREEN = 117,
    CUSTOM_LEAGUE_SETUP_SCREEN = 118,
    INTERNATIONAL_SERIES_SCREEN = 119,
    CUSTOM_GAME_SCREEN = 120,
    CUSTOM_LEAGUE_SCREEN = 121,
    JOB_MARKET_SCREEN = 122,
    COUNTRY_SCREEN = 123,
    CONTRACT_SCREEN = 126,
    COMPETITION_SUMMARY_SCREEN = 127,
    AUTOSIM_SCREEN = 128,
    VIDEO_SCREEN = 130,
    RECORDS_SCREEN = 131,
    NETWORK_SCREEN = 140,
    EXIT_SCREEN = 199,
    DATA_EDITOR_SCREEN = 201,
};

// Kinds of screen: drawn over the whole surface, or inside the shell frame
// (header, sidebar, navigation bar, footer and the navigation controls).
enum ScreenKind : int32_t {
    SCREEN_FULL = 1,
    SCREEN_FRAMED = 2,
};

constexpr int SCREEN_COUNT = 29;

// One entry of the screen table: the screen's callbacks and its root panel.
struct CScreenDesc {
    int32_t mi_id = 0;
    int32_t mi_kind = SCREEN_FULL;
    ScreenCallback m_draw = DebugLog;
    ScreenCallback m_handleInput = DebugLog;
    ScreenCallback m_update = DebugLog;
    ScreenCallback m_enter = DebugLog;
    ScreenCallback m_leave = DebugLog;
    ScreenCallback m_deviceLost = DebugLog;
    ScreenCallback m_deviceReset = DebugLog;
    CPanel* m_rootPanel = nullptr;
};

struct CScreenInfo {
    int32_t mi_id;
    int32_t mi_kind;
    const char* ms_name;
};

// Every screen in id order.
extern const CScreenInfo SCREEN_INFO[SCREEN_COUNT];

// The screen's name ("MENU_SCREEN"), or null for an id that is no screen.
const char* ScreenName(int32_t id);

// The table entry of a screen that is not built yet: it shows its name and
// "not built yet" and does nothing else. Screens that must never be returned
// to with Back still keep out of the history.
CScreenDesc PlaceholderScreen(const CScreenInfo& info);

// Libraries of built screens put them into the table through a registrar:
// the program entry adds one before the game starts, and the game object's
// RegisterScreens runs every registrar after making the placeholders. The
// shell itself knows no screen library.
using ScreenRegistrar = void (*)();
void AddScreenRegistrar(ScreenRegistrar registrar);
void RunScreenRegistrars();

// Shared target ids: what the next screen is to show.
extern int32_t g_targetCompetitionId;
extern int32_t g_targetTeamId;
extern int32_t g_targetNationId;
extern int32_t g_targetPlayerId;
