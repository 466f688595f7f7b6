#include "shell/Game.h"

#include "shell/platform/Clock.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/GameRand.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

CGame* g_pGame = nullptr;
int32_t g_graphicsLoadCount = 0;

namespace {

bool LeavesEmptyBackStack(int32_t id)
{
    return id == SCORECARD_SCREEN || id == TOSS_SCREEN || id == CONTRACT_SCREEN || id == AUTOSIM_SCREEN;
}

bool NeverOnForwardStack(int32_t id)
{
    return id == CONTRACT_SCREEN || id == TOSS_SCREEN || id == SCORECARD_SCREEN;
}

struct CFontChoice {
    CFont CGame::*m_font;
    int mi_height;
    bool mb_heavy;
    bool mb_italic;
};

// The shell's named fonts. Heights are pixel heights of a line.
const CFontChoice GAME_FONTS[] = {
    {&CGame::m_titleFont, 15, false, false},   {&CGame::m_secondTextFont, 15, false, false},
    {&CGame::m_heavyFont, 15, true, false},    {&CGame::m_headlineFont, 34, false, false},
    {&CGame::m_smallFont, 14, false, false},   {&CGame::m_hintFont, 15, false, false},
    {&CGame::m_italicFont, 15, false, true},   {&CGame::m_largeFont, 28, false, false},
    {&CGame::m_captionFont, 15, false, false}, {&CGame::m_largeNavFont, 17, false, true},
};
constexpr int SYSTEM_FONT_HEIGHT = 15;

} // namespace

CGame::CGame() = default;

CGame::~CGame()
{
    ReleaseFonts();
}

// ------------------------------------------------------------ screen table

void CGame::RegisterScreens()
{
    mv_screens.clear();
    for (const CScreenInfo& info : SCREEN_INFO)
        mv_screens.push_back(PlaceholderScreen(info));
    // Each screen's root panel points at the shell frame panel and the skin
    // once panels exist.
}

void CGame::SetScreen(const CScreenDesc& desc)
{
    for (CScreenDesc& entry : mv_screens) {
        if (entry.mi_id == desc.mi_id) {
            entry = desc;
            return;
        }
    }
    mv_screens.push_back(desc);
}

const CScreenDesc* CGame::FindScreen(int32_t id) const
{
    for (const CScreenDesc& entry : mv_screens)
        if (entry.mi_id == id)
            return &entry;
    return nullptr;
}

void CGame::SwitchScreen(int32_t id)
{
    if (mi_currentScreen == CONTRACT_SCREEN)
        mv_backStack.clear();
    if (mb_keepInHistory && id != mi_currentScreen) {
        if (LeavesEmptyBackStack(mi_currentScreen))
            mv_backStack.clear();
        else if (!mb_skipHistoryOnce)
            mv_backStack.push_back(mi_currentScreen);
        if (mv_backStack.size() > HISTORY_LIMIT)
            mv_backStack.erase(mv_backStack.begin());
    }
    mb_skipHistoryOnce = 0;

    g_pSystem->m_leave();
    // An id that is not in the table keeps the current screen installed.
    if (const CScreenDesc* desc = FindScreen(id)) {
        g_pSystem->m_draw = desc->m_draw;
        g_pSystem->m_handleInput = desc->m_handleInput;
        g_pSystem->m_update = desc->m_update;
        g_pSystem->m_enter = desc->m_enter;
        g_pSystem->m_leave = desc->m_leave;
        g_pSystem->m_deviceLost = desc->m_deviceLost;
        g_pSystem->m_deviceReset = desc->m_deviceReset;
        g_pSystem->m_rootPanel = desc->m_rootPanel;
        mi_currentKind = desc->mi_kind;
        mi_currentScreen = id;
    }
    mb_keepInHistory = 1;
    g_pSystem->m_enter();
    // The Back and Forward buttons of the shell frame are enabled exactly
    // when their stacks hold ids; they follow the stacks once they exist.
}

void CGame::NavigateHistory(int32_t direction)
{
    if (direction == HISTORY_BACK) {
        if (mv_backStack.empty())
            return;
        if (mv_forwardStack.size() > HISTORY_LIMIT)
            mv_forwardStack.erase(mv_forwardStack.begin());
        int32_t target = mv_backStack.back();
        mv_backStack.pop_back();
        if (!NeverOnForwardStack(mi_currentScreen)
            && (mv_forwardStack.empty() || mv_forwardStack.back() != mi_currentScreen))
            mv_forwardStack.push_back(mi_currentScreen == TODAYS_FIXTURES_SCREEN ? int32_t(MAIN_SCREEN)
                                                                                 : mi_currentScreen);
        mb_keepInHistory = 0;
        SwitchScreen(target);
    } else if (direction == HISTORY_FORWARD) {
        if (mv_forwardStack.empty())
            return;
        int32_t target = mv_forwardStack.back();
        mv_forwardStack.pop_back();
        if (!NeverOnForwardStack(mi_currentScreen)
            && (mv_backStack.empty() || mv_backStack.back() != mi_currentScreen))
            mv_backStack.push_back(mi_currentScreen);
        mb_keepInHistory = 0;
        SwitchScreen(target);
    }
}

// ---------------------------------------------------------------- resources

bool CGame::CreateFonts()
{
    if (!g_pSystem->m_systemFont.Create(FONT_FILE_BOLD, SYSTEM_FONT_HEIGHT, false)) {
        ShowStartupBox("Error",
                       "Error: Failed to create fonts. Game will not function correctly. Please check that the "
                       "DejaVu fonts (fonts-dejavu-core) are installed.",
                       true);
        g_fontsFailed = 1;
    }
    for (const CFontChoice& choice : GAME_FONTS)
        (this->*choice.m_font).Create(choice.mb_italic ? FONT_FILE_BOLD_OBLIQUE : FONT_FILE_BOLD, choice.mi_height,
                                    choice.mb_heavy);
    return !g_fontsFailed;
}

void CGame::ReleaseFonts()
{
    for (const CFontChoice& choice : GAME_FONTS)
        (this->*choice.m_font).Release();
}

bool CGame::LoadGraphics()
{
    if (g_pSystem->CheckDevice() != DEVICE_OK) {
        LoopClock().Sleep(50);
        return false;
    }
    ++g_graphicsLoadCount;
    // The skin name comes from the settings file: it names one folder under
    // graphics/gui and nothing else.
    if (std::strlen(ms_skinName) < 2 || std::strchr(ms_skinName, '/') || std::strchr(ms_skinName, '\\')
        || std::strcmp(ms_skinName, "..") == 0)
        std::snprintf(ms_skinName, sizeof ms_skinName, "std");
    // The skin, the 2D match view's sprites and the shared picture list join
    // here when those parts of the shell exist. The shell's own pictures may
    // be missing: they are drawn as nothing then.
    m_background.LoadFromFile("graphics/pics/background.bmp");
    m_pitch.LoadFromFile("graphics/pics/pitch.bmp");
    m_fieldEditorPitch.LoadFromFile("graphics/pics/pitchSF.bmp");
    g_pSystem->m_pointerSprite.LoadFromFile("graphics/mouse/mousepointer.bmp");
    g_pSystem->m_busyPointerSprite.LoadFromFile("graphics/mouse/mousepointerld.bmp");
    const char* skin = ms_skinName;
    char path[300];
    std::snprintf(path, sizeof path, "graphics/gui/%s/Panels/sidebar.bmp", skin);
    m_sidebar.LoadFromFile(path);
    std::snprintf(path, sizeof path, "graphics/gui/%s/Panels/navbar.bmp", skin);
    m_navBar.LoadFromFile(path);
    std::snprintf(path, sizeof path, "graphics/gui/%s/Panels/footer.bmp", skin);
    m_footer.LoadFromFile(path);
    std::snprintf(path, sizeof path, "graphics/gui/%s/Panels/header.bmp", skin);
    m_header.LoadFromFile(path);
    CreateFonts();
    return true;
}

void CGame::ReleaseGraphics()
{
    if (g_graphicsLoadCount <= 0)
        return;
    --g_graphicsLoadCount;
    for (CSprite* sprite : {&m_background, &m_header, &m_sidebar, &m_navBar, &m_footer, &m_pitch,
                            &m_fieldEditorPitch, &g_pSystem->m_pointerSprite, &g_pSystem->m_busyPointerSprite})
        sprite->Release();
    mv_loadedSprites.clear();
    ReleaseFonts();
    g_pSystem->m_systemFont.Release();
}

void CGame::RefreshRecordMenuIcons()
{
    // The List-A record menu's rows take their icon again here once the menu
    // exists.
}

bool CGame::CreateResources()
{
    if (!LoadGraphics())
        return false;
    RegisterScreens();
    // The shell frame's controls, the Game Options window and the message
    // box are built here once the widget toolkit exists; so are the sounds.
    g_pSystem->mb_drawPointer = 1;
    return true;
}

void CGame::FreeAll()
{
    ReleaseGraphics();
    // Sounds, the shell controls, the match objects and the message-box
    // queue are freed here once they exist.
}

// ---------------------------------------------------------------- main loop

void CGame::Run()
{
    if (BeginLoop())
        while (Turn()) {
        }
    EndLoop();
}

bool CGame::BeginLoop()
{
    mb_running = 1;
    mb_inactive = 0;
    mb_busy = 0;
    SwitchScreen(LOADING_SCREEN);
    g_pSystem->mf_gameClock = 0.0f;
    GameSrand(static_cast<uint32_t>(std::time(nullptr)));
    if (g_pCalendar) {
        g_pCalendar->mb_autosave = 0;
        g_pCalendar->mb_matchSounds = 1;
    }
    CLoopClock& clock = LoopClock();
    uint64_t frequency = clock.CounterFrequency();
    mb_counterAvailable = frequency != 0;
    if (mb_counterAvailable) {
        mi_tickInterval = frequency / 100;
        mi_frameInterval = frequency / 60;
        g_pSystem->mi_nextTickTime = mi_nextFrameTime = clock.Counter();
    } else {
        mi_tickInterval = 10;
        mi_frameInterval = 16;
        g_pSystem->mi_nextTickTime = mi_nextFrameTime = clock.Milliseconds();
    }
    SDL_PumpEvents();
    SDL_Event first;
    if (SDL_PeepEvents(&first, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && first.type == SDL_QUIT)
        return false;
    return true;
}

bool CGame::Turn()
{
    if (!mb_running)
        return false;
    SDL_Event event;
    if (SDL_PollEvent(&event)) {
        g_pSystem->HandleEvent(event);
        return event.type != SDL_QUIT && mb_running;
    }

    CLoopClock& clock = LoopClock();
    uint64_t now = mb_counterAvailable ? clock.Counter() : clock.Milliseconds();
    g_pSystem->mi_currentTime = now;
    uint64_t& nextTick = g_pSystem->mi_nextTickTime;
    if (now > nextTick) {
        Tick();
        nextTick += mi_tickInterval;
        // Screens that must not race ahead after a hold-up run one late tick
        // and carry on from now.
        bool noCatchUp = (g_pCalendar && g_pCalendar->mb_holiday) || mi_currentScreen == LOADING_SCREEN
                         || mi_currentScreen == MATCH_SCREEN;
        if (noCatchUp && nextTick < now)
            nextTick = now + mi_tickInterval;
    } else if (mb_inactive) {
        clock.Sleep(1);
    } else if (now > mi_nextFrameTime) {
        mi_nextFrameTime += mi_frameInterval;
        Render();
        if (mi_nextFrameTime < now)
            mi_nextFrameTime = now + mi_frameInterval;
    } else {
        // Nothing due: give the core back for a millisecond rather than spin.
        clock.Sleep(1);
    }
    return mb_running != 0;
}

void CGame::EndLoop()
{
    // The two player-history files in the saves folder are deleted here once
    // the saves folder and the history files exist.
    g_pSystem->m_leave();
}

void CGame::Tick()
{
    g_pSystem->mf_gameClock += 0.01f;
    ++mi_ticks;
    Update();
    // The in-game message box shows its next box here once it exists.
    g_pSystem->m_update();
}

void CGame::Update()
{
    g_pSystem->PollKeyboard();
    g_pSystem->PollMouse();
    // The root panel and the shell frame panel route the mouse to their
    // widgets here once the toolkit exists.
    g_pSystem->m_handleInput();
    // The exit question, the message box, the recorded-match keys, Alt+Enter
    // and the shell frame's navigation controls act here once they exist.
    mb_busy = 0;
}

void CGame::Render()
{
    if (mb_inactive || !g_pSystem->HasDevice())
        return;
    if (g_pSystem->CheckDevice() != DEVICE_OK) {
        LoopClock().Sleep(50);
        return;
    }
    ++mi_frames;
    CCanvas& canvas = g_pSystem->Canvas();
    canvas.Clear(0xFF000000u);
    g_pSystem->m_draw();
    // Framed screens get the shell frame panel drawn over them here once the
    // toolkit exists.
    // In a window the system's own cursor is used.
    if (!g_pSystem->mb_windowed && g_pSystem->mb_drawPointer) {
        const CSprite& pointer = mb_busy ? g_pSystem->m_busyPointerSprite : g_pSystem->m_pointerSprite;
        pointer.Draw(g_pSystem->MouseX(), g_pSystem->MouseY());
    }
    if (mb_busy)
        g_pSystem->DimRect(0, 0, 1023, 767);
    // The progress box of long work is drawn here once it exists.
    g_pSystem->Present();
}

void CGame::SaveAndAskExit()
{
    // Until saving and the in-game question exist there is nothing to save
    // and nobody to ask: the close button ends the game.
    mb_running = 0;
}
