#pragma once
// The 29 screens of the game: their ids, kinds and names, and the entry
// each one has in the game object's screen table.
#include "career/ScreenIds.h"
#include "shell/platform/System.h"

#include <cstdint>
#include <vector>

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

// Libraries of screens put them into the table through a registrar: the
// program entry adds one per library before the game starts, and the game
// object's RegisterScreens runs every registrar. The shell itself knows no
// screen library. An id of SCREEN_INFO that no registrar filled is a fault
// of the program's make-up: RegisterScreens stops a debug build there,
// naming the id, and logs it in a release build (switching to such an id
// then leaves the current screen as it is).
using ScreenRegistrar = void (*)();
void AddScreenRegistrar(ScreenRegistrar registrar);
void RunScreenRegistrars();

// The ids of SCREEN_INFO that have no entry in the table, in id order.
std::vector<int32_t> ScreensMissing(const std::vector<CScreenDesc>& table);

// Shared target ids: what the next screen is to show.
extern int32_t g_targetCompetitionId;
extern int32_t g_targetPlayerId;
extern int32_t g_targetStaffId;
// A bilateral series or triangular tournament: its competition id (600 up).
extern int32_t g_targetTournamentId;
