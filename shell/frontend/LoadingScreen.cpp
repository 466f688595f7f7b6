#include "shell/frontend/LoadingScreen.h"

#include "career/ScreenIds.h"
#include "shell/Game.h"
#include "shell/frontend/ResourceList.h"
#include "shell/frontend/Resources.h"
#include "shell/platform/Sprite.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/WorldLoad.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

int32_t g_loadingStage = 0;
int32_t g_loadingProgress = 0;
CSprite* g_loadingLogo = nullptr;
int32_t g_loadingTargetScreen = MENU_SCREEN;

namespace {

// The world loader keeps its own step; the screen's stage counts on past it
// through the idle ticks.
std::unique_ptr<CWorldLoader> g_worldLoader = std::make_unique<CWorldLoader>();

void FreeLogo()
{
    if (!g_loadingLogo)
        return;
    g_loadingLogo->Release();
    delete g_loadingLogo;
    g_loadingLogo = nullptr;
}

void LoadLogo()
{
    FreeLogo();
    g_loadingLogo = new CSprite();
    // A logo that does not load leaves an empty sprite: nothing is drawn
    // where it would be, and the bar shows all the same.
    g_loadingLogo->LoadFromFile(GameFilePath(res::LOGO_PICTURE));
}

// Segment i of the bar (0 to 99): the logo's gold, brightening from left to
// right, so that the fill stands out on the dark track of the logo.
uint32_t SegmentColour(int i)
{
    constexpr int FROM[3] = {0xC8, 0x8C, 0x14};
    constexpr int TO[3] = {0xFF, 0xD8, 0x50};
    const int k = std::clamp(i, 0, 99);
    uint32_t colour = 0xFF000000u;
    for (int c = 0; c < 3; ++c)
        colour |= static_cast<uint32_t>(FROM[c] + (TO[c] - FROM[c]) * k / 99) << (16 - 8 * c);
    return colour;
}

} // namespace

void LoadingScreen_Enter()
{
    // Never a screen to come back to.
    if (g_pGame)
        g_pGame->mb_keepInHistory = 0;
    LoadLogo();
}

void LoadingScreen_Draw()
{
    if (!g_pSystem)
        return;
    if (g_loadingLogo)
        g_pSystem->DrawSprite(g_loadingLogo, 0, 0);
    for (int i = 0; i < g_loadingProgress; ++i) {
        const int x = LOADING_BAR_X + LOADING_SEGMENT_WIDTH * i;
        g_pSystem->FillRect(x, LOADING_BAR_TOP, x + LOADING_SEGMENT_WIDTH, LOADING_BAR_BOTTOM, SegmentColour(i));
    }
}

void LoadingScreen_HandleInput()
{
    // Clicks and keys neither skip nor speed up the loading.
}

void LoadingScreen_Update()
{
    // The bar grows every tick.
    RequestRedraw();
    if (g_loadingStage >= LOADING_MENU_STAGE) {
        // The custom league runs in the mode the custom game menu would
        // have set.
        if (g_loadingTargetScreen == CUSTOM_LEAGUE_SETUP_SCREEN && g_pCalendar)
            g_pCalendar->mi_mode = GAMEMODE_CUSTOM_LEAGUE;
        if (g_pGame)
            g_pGame->SwitchScreen(g_loadingTargetScreen);
        return;
    }
    if (g_loadingStage <= LOADING_LAST_LOAD_STAGE) {
        // The tables in their dependency order (world/WorldLoad.h); the bar
        // shows the share done after each group.
        const CLoadProgress progress = g_worldLoader->Step();
        g_loadingProgress = progress.percent;
    }
    // Stages 18 to 29 only keep the full bar on screen a moment.
    ++g_loadingStage;
}

void LoadingScreen_Leave()
{
    FreeLogo();
}

void LoadingScreen_DeviceLost()
{
    // The picture lives with the display device: it goes before a reset.
    FreeLogo();
}

void LoadingScreen_DeviceReset()
{
    LoadLogo();
}

void RegisterLoadingScreen()
{
    if (!g_pGame)
        return;
    CScreenDesc loading;
    loading.mi_id = LOADING_SCREEN;
    loading.mi_kind = SCREEN_FULL;
    loading.m_draw = LoadingScreen_Draw;
    loading.m_handleInput = LoadingScreen_HandleInput;
    loading.m_update = LoadingScreen_Update;
    loading.m_enter = LoadingScreen_Enter;
    loading.m_leave = LoadingScreen_Leave;
    loading.m_deviceLost = LoadingScreen_DeviceLost;
    loading.m_deviceReset = LoadingScreen_DeviceReset;
    g_pGame->SetScreen(loading);
}

void RestartLoadingScreen()
{
    g_loadingStage = 0;
    g_loadingProgress = 0;
    g_worldLoader = std::make_unique<CWorldLoader>();
    g_loadingTargetScreen = MENU_SCREEN;
}

int32_t StartScreenFromWords(int argc, char** argv)
{
    struct CStartWord {
        const char* word;
        int32_t screen;
    };
    static constexpr CStartWord WORDS[] = {
        {"custom", CUSTOM_GAME_SCREEN},
        {"league", CUSTOM_LEAGUE_SETUP_SCREEN},
        {"player", VIDEO_SCREEN},
        {"editor", DATA_EDITOR_SCREEN},
        {"network", NETWORK_SCREEN},
    };
    int next = 1;
    char word[255] = {};
    // The words are read as the window word is: the first one of each
    // argument.
    const auto readWord = [&](int i) {
        word[0] = '\0';
        return i < argc && argv && argv[i] && std::sscanf(argv[i], "%254s", word) == 1;
    };
    if (argc > 1 && argv && argv[1] && CheckCommandLine(argv[1]) == 1)
        ++next;
    if (!readWord(next))
        return MENU_SCREEN;
    for (const CStartWord& w : WORDS)
        if (std::strcmp(word, w.word) == 0)
            return w.screen;
    return MENU_SCREEN;
}
