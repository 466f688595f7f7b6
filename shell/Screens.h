#pragma once
// The 29 screens of the game: their ids, kinds and names, and the entry
// each one has in the game object's screen table.
#include "career/ScreenIds.h"
#include "shell/platform/System.h"

#include <cstdint>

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
extern int32_t g_targetPlayerId;
extern int32_t g_targetStaffId;
// A bilateral series or triangular tournament: its competition id (600 up).
extern int32_t g_targetTournamentId;
