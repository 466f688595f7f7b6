#pragma once
// The one game object of the program (g_pGame): which screen is current, the
// switches of the main loop, the Back/Forward history, the table of all
// screens, and the shell's pictures and fonts.
#include "shell/Screens.h"
#include "shell/gui/Panel.h"
#include "shell/gui/Skin.h"
#include "shell/gui/TextPanel.h"
#include "shell/platform/Font.h"
#include "shell/platform/Sound.h"
#include "shell/platform/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Directions of CGame::NavigateHistory.
enum HistoryDirection : int32_t {
    HISTORY_FORWARD = 10,
    HISTORY_BACK = 11,
};

// The back stack keeps at most this many ids after a switch.
constexpr size_t HISTORY_LIMIT = 5;

// g_pendingQuestion while the exit question waits for its answer.
constexpr int32_t QUESTION_EXIT = 7001;
extern int32_t g_pendingQuestion;

// The home page's news text. After Continue the shell brings up the first
// news item that waits for the user's reply, and while the home page is
// current it keeps the text in step with the selected item (g_shownNewsItem,
// world/ScreenState.h). The home page adopts the panel and lays it out
// itself too (Enter, a headline click); the shell writes a text only when
// the item's id differs from g_shownNewsItemId, so each item is laid out
// once. g_newsPanelText holds the last text the shell laid out.
extern int32_t g_shownNewsItemId;
extern std::string g_newsPanelText;
extern CTextPanel g_newsTextPanel;
// Lays a news item's text out in the panel and remembers its id.
void ShowNewsItemText(int32_t itemId, const std::string& text);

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
    // id, or adds it.
    void SetScreen(const CScreenDesc& desc);
    const CScreenDesc* FindScreen(int32_t id) const;
    // The screen table made anew: the front end's screens, then every
    // registrar's (Screens.h); then ReportMissingScreens.
    void RegisterScreens();
    // Each id of SCREEN_INFO without an entry is named on stderr; a debug
    // build stops there. The count of such ids.
    int ReportMissingScreens() const;
    // Points every root panel of the table at the shell frame panel and the
    // skin.
    void AttachRootPanels();

    // The shell's resources: pictures, fonts, skin, the shell frame's
    // controls, the message box and the sounds. False when a picture of the
    // loaded-picture list or a sound could not be loaded (after a message
    // box naming it).
    bool CreateResources();
    // The display-dependent half, again after every display reset.
    bool LoadGraphics();
    void ReleaseGraphics();
    void RefreshRecordMenuIcons();
    void FreeAll();
    // Appends one picture to the loaded-picture list; false (and a message
    // box naming the file) when it cannot be loaded.
    bool LoadShellSprite(const char* path);
    // Appends one sound to the sound list; false (and a message box) when
    // it cannot be loaded.
    bool LoadSound(const char* path);
    // The four frame images of a skin folder; missing ones stay empty.
    // True when all four loaded.
    bool LoadFrameImages(const char* skinName);
    // The skin selector's choice: loads that skin folder, falling back to
    // the standard skin (with a message) when its pictures are incomplete.
    void ChangeSkin(const char* name);
    // Loads the named skin folder into m_skin; when a picture of it is
    // missing, the standard skin instead. The named skin's failure code, 0
    // when it loaded whole.
    int32_t LoadSkinOrStandard(const char* name);

    // The main loop: runs until the running flag is cleared or a quit event
    // arrives. BeginLoop, Turn and EndLoop are its three parts, for tests.
    void Run();
    bool BeginLoop(); // false when a quit event is already waiting
    bool Turn();      // one turn; false once the loop is to end
    void EndLoop();

    // One tick: the game clock, the shell step and the screen's Update.
    void Tick();
    // Asks for a frame at the next frame time. The loop draws only when
    // something may have changed: an event arrived (and for a while after
    // it, while the pointer's hover, hints and pressed looks settle), a key
    // or button is held, the tick changed the screen, the date, the message
    // box or the busy state, or a screen or widget that moves by itself
    // asked for a frame; otherwise at the idle rate.
    void RequestRedraw() { mb_redrawWanted = 1; }
    // Whether the loop would draw at a frame time that has come (for tests).
    bool FrameWanted(uint64_t now) const;
    // One tick's shell step and one frame.
    void Update();
    void Render();
    // Saves the career and asks whether to leave the game; false when the
    // save failed (the writer's message is then shown instead of the
    // question).
    bool SaveAndAskExit();
    // The Back and Forward buttons are usable exactly when their stacks
    // hold ids.
    void UpdateHistoryButtons();

    // Fields.
    int32_t mi_currentScreen = 0;
    int32_t mi_previousScreen = 0; // the screen shown before the last switch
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
    CSkin m_skin;
    CPanel m_shellFramePanel;
    int32_t mi_currentKind = 0;
    std::vector<std::unique_ptr<CSprite>> mv_loadedSprites;
    std::vector<CScreenDesc> mv_screens;
    std::vector<std::unique_ptr<CSound>> mv_sounds;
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
    CFont m_smallItalicFont;
    CFont m_tinyFont;
    uint8_t mb_showDate = 0;
    // Set by the day advance at every call: 1 when the calendar's day differs
    // from the today's scoreboard's date.
    uint8_t mb_dayChanged = 0;

    // Counters the loop keeps, read by tests and the benchmark.
    uint64_t mi_ticks = 0;
    uint64_t mi_frames = 0;

    // Frames a second when nothing asks for one: what may still change
    // unasked shows this late at most.
    static constexpr uint64_t IDLE_FRAMES_PER_SECOND = 4;
    // After an event the loop draws at the full rate this long: a hint
    // appears 0.6 s after the pointer came to rest on its widget.
    static constexpr uint64_t INPUT_SETTLE_MS = 1000;

private:
    // Lets the world's badge, flag and sound routines draw and play through
    // the loaded pictures and sounds.
    void PlugInMediaHooks();
    bool CreateFonts();
    void ReleaseFonts();
    // The start-up box for a font face that cannot be opened, naming its file
    // and package; once a run for each face.
    void ReportMissingFontFace(const CFontFace& face);
    // The shell frame's navigation controls; true when one of them ended
    // the step.
    bool HandleShellControls();
    void HandleOptionsWindow();
    // Continue: the day advance and the news item awaiting a reply, or the
    // series mode's next step; true when it ended the step.
    bool HandleContinue();
    void ContinueSeries();
    // The recorded-match player's Space and Return.
    void HandleRecordingPlayerKeys();
    // The last part of every step: the home page's selected item shown.
    void FinishStep();

    uint8_t mb_altEnterLatch = 0;
    // The start-up skin fell back to the standard one: the message to show
    // once the message box exists.
    std::string ms_skinProblem;
    uint8_t mb_boldFaceReported = 0;
    uint8_t mb_obliqueFaceReported = 0;

    // What a tick may change on the screen without anyone asking for a
    // frame; compared before and after every tick.
    struct CFrameWitness {
        int32_t mi_screen = 0;
        int32_t mi_kind = 0;
        const void* m_frameModal = nullptr;
        const void* m_screenModal = nullptr;
        uint8_t mb_messageBox = 0;
        uint8_t mb_busy = 0;
        uint8_t mb_progress = 0;
        int32_t mi_dateFields[5] = {};
        bool operator==(const CFrameWitness& other) const;
    };
    CFrameWitness Witness() const;
    // Sleeps until the next tick (or a wanted frame) is due, at least 1 ms.
    void SleepUntilDue(uint64_t now);
    uint64_t MsToCounts(uint64_t ms) const;

    uint8_t mb_redrawWanted = 1;
    uint8_t mb_inputArrived = 0;
    uint64_t mi_inputSettledTime = 0; // the full rate lasts until then
    uint64_t mi_idleFrameTime = 0;    // the next frame nobody asked for

    // The loop's timing.
    uint64_t mi_nextFrameTime = 0;
    uint64_t mi_tickInterval = 0;
    uint64_t mi_frameInterval = 0;
    uint8_t mb_counterAvailable = 0;
    uint64_t mi_countsPerSecond = 1000;
};

extern CGame* g_pGame;

// Asks the game object, when there is one, for a frame at the next frame
// time: for screens and widgets that change by themselves (an animation, a
// progress bar, a replay).
void RequestRedraw();

// True while a career with at least one user coach exists: only then is
// there a game to save.
bool CareerInProgress();

// Pictures and fonts loaded and not yet released; a release only happens
// while it is above 0, so releasing twice is harmless.
extern int32_t g_graphicsLoadCount;
