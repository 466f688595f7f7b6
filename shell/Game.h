#pragma once
// The one game object of the program (g_pGame): which screen is current, the
// switches of the main loop, the Back/Forward history, the table of all
// screens, and the shell's pictures and fonts.
#include "shell/Screens.h"
#include "shell/platform/Font.h"
#include "shell/platform/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

// Directions of CGame::NavigateHistory.
enum HistoryDirection : int32_t {
    HISTORY_FORWARD = 10,
    HISTORY_BACK = 11,
};

// The back stack keeps at most this many ids after a switch.
constexpr size_t HISTORY_LIMIT = 5;

class CGame {
public:
    CGame();
    ~CGame();
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    // Makes the given screen current; the only way screens change.
    void SwitchScreen(int32_t id);
    // HISTORY_BACK or HISTORY_FORWARD; anything else does nothing.
    void NavigateHistory(int32_t direction);

    // Puts a screen's entry into the table in place of the one with the same
    // id (screens built later replace their placeholders this way).
    void SetScreen(const CScreenDesc& desc);
    const CScreenDesc* FindScreen(int32_t id) const;
    // The 29 screens, each with its placeholder entry.
    void RegisterScreens();

    bool CreateResources();
    bool LoadGraphics();
    void ReleaseGraphics();
    void RefreshRecordMenuIcons();
    void FreeAll();

    // The main loop: runs until the running flag is cleared or a quit event
    // arrives. BeginLoop, Turn and EndLoop are its three parts, for tests.
    void Run();
    bool BeginLoop(); // false when a quit event is already waiting
    bool Turn();      // one turn; false once the loop is to end
    void EndLoop();

    // One tick: the game clock, the shell step and the screen's Update.
    void Tick();
    // One tick's shell step and one frame.
    void Update();
    void Render();
    void SaveAndAskExit();

    // Fields.
    int32_t mi_currentScreen = 0;
    uint8_t mb_running = 0;
    uint8_t mb_inactive = 0;
    uint8_t mb_australianScores = 0;
    uint8_t mb_skipHistoryOnce = 0;
    uint8_t mb_busy = 0;
    std::vector<int32_t> mv_backStack;    // oldest first
    std::vector<int32_t> mv_forwardStack; // oldest first
    uint8_t mb_keepInHistory = 0;
    CSprite m_background;
    CSprite m_header;
    CSprite m_sidebar;
    CSprite m_navBar;
    CSprite m_footer;
    CSprite m_pitch;
    CSprite m_fieldEditorPitch;
    int32_t mi_currentKind = 0;
    std::vector<std::unique_ptr<CSprite>> mv_loadedSprites;
    std::vector<CScreenDesc> mv_screens;
    char ms_skinName[50] = {};
    CFont m_titleFont;
    CFont m_secondTextFont;
    CFont m_heavyFont;
    CFont m_headlineFont;
    CFont m_smallFont;
    CFont m_hintFont;
    CFont m_italicFont;
    CFont m_largeFont;
    CFont m_captionFont;
    CFont m_largeNavFont;
    uint8_t mb_showDate = 0;

    // Counters the loop keeps, read by tests and the benchmark.
    uint64_t mi_ticks = 0;
    uint64_t mi_frames = 0;

private:
    bool CreateFonts();
    void ReleaseFonts();

    // The loop's timing.
    uint64_t mi_nextFrameTime = 0;
    uint64_t mi_tickInterval = 0;
    uint64_t mi_frameInterval = 0;
    uint8_t mb_counterAvailable = 0;
};

extern CGame* g_pGame;

// Pictures and fonts loaded and not yet released; a release only happens
// while it is above 0, so releasing twice is harmless.
extern int32_t g_graphicsLoadCount;
