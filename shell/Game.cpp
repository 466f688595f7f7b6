#include "shell/Game.h"

#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/FrontEndScreens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/QuickLinks.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/SaveName.h"
#include "shell/frontend/Settings.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/Window.h"
#include "shell/platform/Clock.h"
#include "shell/platform/System.h"
#include "career/DayAdvance.h"
#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "career/Series.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "engine/ReplayList.h"
#include "engine/ReplayStore.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/ScreenState.h"
#include "world/SeriesState.h"
#include "world/UserCoach.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

CGame* g_pGame = nullptr;
int32_t g_graphicsLoadCount = 0;
int32_t g_pendingQuestion = 0;
int32_t g_shownNewsItemId = -1;
std::string g_newsPanelText;
// Placed where the home page shows the body of its selected item, so a
// text laid out before the home page adopts the panel is already in place.
CTextPanel g_newsTextPanel;
namespace {
struct CNewsPanelPlacement {
    CNewsPanelPlacement() { g_newsTextPanel.SetRect(216, 480, 790, 220); }
} g_newsPanelPlacement;
} // namespace

namespace {

bool LeavesEmptyBackStack(int32_t id)
{
    return id == SCORECARD_SCREEN || id == TOSS_SCREEN || id == CONTRACT_SCREEN || id == AUTOSIM_SCREEN;
}

bool NeverOnForwardStack(int32_t id)
{
    return id == CONTRACT_SCREEN || id == TOSS_SCREEN || id == SCORECARD_SCREEN;
}

} // namespace

CGame::CGame() = default;

CGame::~CGame()
{
    g_pendingQuestion = 0;
    ReleaseFonts();
}

// ------------------------------------------------------------ screen table

void CGame::RegisterScreens()
{
    mv_screens.clear();
    RegisterFrontEndScreens();
    RunScreenRegistrars();
    ReportMissingScreens();
}

int CGame::ReportMissingScreens() const
{
    const std::vector<int32_t> missing = ScreensMissing(mv_screens);
    for (const int32_t id : missing) {
        std::fprintf(stderr, "Screen %d (%s) has no screen: no library registered one\n", id, ScreenName(id));
#ifndef NDEBUG
        std::abort();
#endif
    }
    return static_cast<int>(missing.size());
}

void CGame::AttachRootPanels()
{
    for (CScreenDesc& entry : mv_screens)
        if (entry.m_rootPanel) {
            entry.m_rootPanel->m_framePanel = &m_shellFramePanel;
            entry.m_rootPanel->m_skin = &m_skin;
        }
}

void CGame::SetScreen(const CScreenDesc& desc)
{
    for (CScreenDesc& entry : mv_screens) {
        if (entry.mi_id == desc.mi_id) {
            entry = desc;
            AttachRootPanels();
            return;
        }
    }
    mv_screens.push_back(desc);
    AttachRootPanels();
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
    // The contract offer is a step taken from a page and back to it: the
    // page it returns to is the newest entry of the back stack, taken off
    // again, so that Back there leads where it led before the offer.
    if (mi_currentScreen == CONTRACT_SCREEN && !mv_backStack.empty() && mv_backStack.back() == id)
        mv_backStack.pop_back();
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
        mi_previousScreen = mi_currentScreen;
        mi_currentScreen = id;
    }
    mb_keepInHistory = 1;
    g_pSystem->m_enter();
    UpdateHistoryButtons();
    RequestRedraw();
}

void CGame::UpdateHistoryButtons()
{
    struct {
        CButton* m_button;
        bool mb_empty;
    } buttons[] = {{g_shellControls.m_back.get(), mv_backStack.empty()},
                   {g_shellControls.m_forward.get(), mv_forwardStack.empty()}};
    for (auto& entry : buttons) {
        if (!entry.m_button)
            continue;
        if (entry.mb_empty)
            entry.m_button->Disable();
        else
            entry.m_button->mb_disabled = 0;
    }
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
    mi_countsPerSecond = mb_counterAvailable ? frequency : 1000;
    if (mb_counterAvailable) {
        mi_tickInterval = frequency / 100;
        mi_frameInterval = frequency / 60;
        g_pSystem->mi_nextTickTime = mi_nextFrameTime = clock.Counter();
    } else {
        mi_tickInterval = 10;
        mi_frameInterval = 16;
        g_pSystem->mi_nextTickTime = mi_nextFrameTime = clock.Milliseconds();
    }
    mi_idleFrameTime = mi_nextFrameTime;
    mi_inputSettledTime = 0;
    mb_inputArrived = 0;
    RequestRedraw();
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
        // Whatever came in may show: the pointer's hover, a press, the
        // window uncovered.
        mb_inputArrived = 1;
        RequestRedraw();
        return event.type != SDL_QUIT && mb_running;
    }

    CLoopClock& clock = LoopClock();
    uint64_t now = mb_counterAvailable ? clock.Counter() : clock.Milliseconds();
    g_pSystem->mi_currentTime = now;
    if (mb_inputArrived) {
        mb_inputArrived = 0;
        mi_inputSettledTime = now + MsToCounts(INPUT_SETTLE_MS);
    }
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
    } else if (!mb_inactive && now > mi_nextFrameTime && FrameWanted(now)) {
        mi_nextFrameTime += mi_frameInterval;
        // A request made while drawing (an animation's next step) is for
        // the next frame.
        mb_redrawWanted = 0;
        const uint64_t drawn = mi_frames;
        Render();
        if (mi_frames == drawn)
            RequestRedraw(); // the display was not ready: the frame is still owed
        mi_idleFrameTime = now + MsToCounts(1000 / IDLE_FRAMES_PER_SECOND);
        if (mi_nextFrameTime < now)
            mi_nextFrameTime = now + mi_frameInterval;
    } else {
        // Nothing due: the core is given back until the next tick (or the
        // frame that is wanted) is due, rather than spinning.
        SleepUntilDue(now);
    }
    return mb_running != 0;
}

bool CGame::FrameWanted(uint64_t now) const
{
    return mb_redrawWanted || now < mi_inputSettledTime || now >= mi_idleFrameTime
           || g_pSystem->m_input.AnyHeld();
}

uint64_t CGame::MsToCounts(uint64_t ms) const
{
    return mi_countsPerSecond / 1000 * ms + mi_countsPerSecond % 1000 * ms / 1000;
}

void CGame::SleepUntilDue(uint64_t now)
{
    uint64_t due = g_pSystem->mi_nextTickTime;
    if (!mb_inactive) {
        // A frame comes at its frame time when it is wanted by then; one
        // nobody asked for at the idle time.
        const uint64_t frame =
            FrameWanted(now) ? mi_nextFrameTime : std::max(mi_nextFrameTime, mi_idleFrameTime);
        due = std::min(due, frame);
    }
    const uint64_t wait = due > now ? due - now : 0;
    // Whole milliseconds, one more so that the due time has passed (a tick
    // runs only strictly after it), and never longer than a tick.
    const uint64_t perMs = std::max<uint64_t>(1, MsToCounts(1));
    const uint64_t tickMs = std::max<uint64_t>(1, mi_tickInterval / perMs);
    LoopClock().Sleep(static_cast<uint32_t>(std::min(wait / perMs + 1, tickMs)));
}

void CGame::EndLoop()
{
    // The player-history files of the career live only as long as the run.
    if (g_savesFolder[0]) {
        for (const char* name : {"playerhistories_data.hist", "playerhistories_index.hist"}) {
            std::string path = std::string(g_savesFolder) + "/" + name;
            std::remove(path.c_str());
        }
    }
    g_pSystem->m_leave();
}

void CGame::Tick()
{
    const CFrameWitness before = Witness();
    g_pSystem->mf_gameClock += 0.01f;
    ++mi_ticks;
    Update();
    ShowNextMessageBox();
    g_pSystem->m_update();
    if (!(Witness() == before))
        RequestRedraw();
}

CGame::CFrameWitness CGame::Witness() const
{
    CFrameWitness w;
    w.mi_screen = mi_currentScreen;
    w.mi_kind = mi_currentKind;
    w.m_frameModal = m_shellFramePanel.ModalWidget();
    w.m_screenModal = g_pSystem->m_rootPanel ? g_pSystem->m_rootPanel->ModalWidget() : nullptr;
    w.mb_messageBox = MessageBoxVisible() ? 1 : 0;
    w.mb_busy = mb_busy;
    w.mb_progress = g_progressOverlayOn;
    if (g_pCalendar) {
        const CDate& d = g_pCalendar->m_date;
        const int32_t fields[] = {d.mi_day, d.mi_month, d.mi_year, d.mi_hours, d.mi_minutes};
        std::copy(std::begin(fields), std::end(fields), w.mi_dateFields);
    }
    return w;
}

bool CGame::CFrameWitness::operator==(const CFrameWitness& o) const
{
    return mi_screen == o.mi_screen && mi_kind == o.mi_kind && m_frameModal == o.m_frameModal
           && m_screenModal == o.m_screenModal && mb_messageBox == o.mb_messageBox && mb_busy == o.mb_busy
           && mb_progress == o.mb_progress && std::equal(std::begin(mi_dateFields), std::end(mi_dateFields),
                                                          std::begin(o.mi_dateFields));
}

void RequestRedraw()
{
    if (g_pGame)
        g_pGame->RequestRedraw();
}

void CGame::Update()
{
    CSystem& sys = *g_pSystem;
    sys.PollKeyboard();
    sys.PollMouse();
    const CInput& input = sys.m_input;
    int x = sys.MouseX();
    int y = sys.MouseY();
    if (sys.m_rootPanel)
        sys.m_rootPanel->OnMouse(x, y, input.LeftButton(), input.RightButton());
    // Full-screen screens have no shell frame, but an open shell window (the
    // message box above all) still takes its input there: otherwise a
    // question asked on such a screen could never be answered.
    if (mi_currentKind == SCREEN_FRAMED || m_shellFramePanel.ModalWidget())
        m_shellFramePanel.OnMouse(x, y, input.LeftButton(), input.RightButton());
    sys.m_handleInput();

    if (g_pendingQuestion == QUESTION_EXIT) {
        if (g_messageResult == ANSWER_YES) {
            mb_running = 0;
            SwitchScreen(MENU_SCREEN);
            return;
        }
        if (g_messageResult == ANSWER_NO)
            g_pendingQuestion = 0;
    }
    if (MessageBoxVisible()) {
        // No shell control acts while a box is shown.
        HandleMessageBoxButtons();
    } else {
        HandleRecordingPlayerKeys();
        // One press of Alt+Enter toggles once, however long it is held.
        bool altEnter = input.IsKeyDown(DIK_LMENU) && input.IsKeyDown(DIK_RETURN);
        if (altEnter && mb_altEnterLatch) {
            mb_altEnterLatch = 0;
            sys.ToggleFullScreen();
        } else if (!altEnter) {
            mb_altEnterLatch = 1;
        }
        if (HandleShellControls())
            return;
    }
    FinishStep();
}

void CGame::HandleRecordingPlayerKeys()
{
    if (!g_recordingPlayerOn)
        return;
    const CInput& input = g_pSystem->m_input;
    if (input.IsKeyDown(DIK_SPACE)) {
        // Jump to the last moment of the ball being played.
        if (CBallReplay* replay = g_currentReplay.Get())
            replay->mi_currentTime = replay->mi_endTime > INT32_MIN ? replay->mi_endTime - 1 : replay->mi_endTime;
    }
    if (input.IsKeyDown(DIK_RETURN)) {
        g_recordingPlayerOn = 0;
        g_recordingIndex = 0;
    }
}

void CGame::FinishStep()
{
    mb_busy = 0;
    if (mi_currentScreen != MAIN_SCREEN || !g_pCalendar)
        return;
    // The served coach and the selected index may come from a saved game:
    // both are checked before use.
    const CUserCoach* coach = ServedCoach(*g_pCalendar);
    if (!coach)
        return;
    const std::vector<CNewsItem>& inbox = coach->mv_inbox;
    if (g_shownNewsItem < 0 || static_cast<size_t>(g_shownNewsItem) >= inbox.size())
        return;
    const CNewsItem& item = inbox[static_cast<size_t>(g_shownNewsItem)];
    if (item.mi_id != g_shownNewsItemId)
        ShowNewsItemText(item.mi_id, item.ms_body);
}

void ShowNewsItemText(int32_t itemId, const std::string& text)
{
    g_shownNewsItemId = itemId;
    g_newsPanelText = text;
    g_newsTextPanel.SetText(text.c_str());
}

namespace {

// Why Continue did not start the day: an item waits for the coach's reply.
std::string HeldDayText(const std::string& headline)
{
    const size_t first = headline.find_first_not_of(' ');
    const size_t last = headline.find_last_not_of(' ');
    const std::string name = first == std::string::npos ? std::string() : headline.substr(first, last - first + 1);
    if (name.empty())
        return "A news item is waiting for your reply: answer it on this page before the day can go on.";
    return "\"" + name + "\" is waiting for your reply: answer it on this page before the day can go on.";
}

} // namespace

bool CGame::HandleShellControls()
{
    CShellControls& c = g_shellControls;
    if (!c.m_continue)
        return false; // the controls are not built
    auto clicked = [](const std::unique_ptr<CButton>& button) { return button->mi_state == WIDGET_CLICKED; };
    if (clicked(c.m_news)) {
        SwitchScreen(MAIN_SCREEN);
        return true;
    }
    if (clicked(c.m_squad)) {
        // Without a job (team 0) there is no squad to show.
        int32_t team = g_pCalendar ? g_pCalendar->mi_userTeamId : 0;
        if (team > 1000) {
            // The club page shows the club its page id names.
            g_teamPageId = team;
            SwitchScreen(TEAM_SCREEN);
        } else if (team != 0) {
            g_countryPageId = team;
            SwitchScreen(COUNTRY_SCREEN);
        }
        return true;
    }
    if (clicked(c.m_records)) {
        c.m_recordMenu->Open(c.m_records->mi_x, c.m_records->mi_y + 30);
        c.m_records->mi_state = WIDGET_NORMAL;
    }
    // A record menu's row opens its book at that table (the Records button
    // leads to the List-A menu, the international quick links to all four).
    for (int32_t recordClass = 1; recordClass <= 4; ++recordClass) {
        CPopupMenu* menu = c.RecordMenu(recordClass);
        if (!menu || menu->mi_menuState != MENU_CHOSEN)
            continue;
        const int32_t category = menu->GetChosenId();
        menu->Close();
        menu->mi_state = WIDGET_NORMAL;
        OpenRecordsScreen(recordClass, category);
        return true;
    }
    if (FollowChosenQuickLink())
        return true;
    if (clicked(c.m_cup)) {
        g_targetCompetitionId = 10;
        SwitchScreen(COMPETITION_SCREEN);
        return true;
    }
    if (clicked(c.m_playerSearch)) {
        SwitchScreen(PLAYER_SEARCH_SCREEN);
        return true;
    }
    if (clicked(c.m_gotoNextMatch)) {
        // A holiday until the user's side plays or the season changes.
        AutoSimScreen_Start(AUTOSIM_HOLIDAY);
        return true;
    }
    if (clicked(c.m_jobs)) {
        SwitchScreen(JOB_MARKET_SCREEN);
        return true;
    }
    if (clicked(c.m_back))
        NavigateHistory(HISTORY_BACK);
    if (clicked(c.m_forward))
        NavigateHistory(HISTORY_FORWARD);
    if (clicked(c.m_exit)) {
        c.m_exit->mi_state = WIDGET_NORMAL;
        SwitchScreen(EXIT_SCREEN);
        return true;
    }
    HandleOptionsWindow();
    if (clicked(c.m_continue)) {
        c.m_continue->mi_state = WIDGET_NORMAL;
        return HandleContinue();
    }
    return false;
}

bool CGame::HandleContinue()
{
    CCalendar* calendar = g_pCalendar;
    if (calendar && calendar->mi_mode == GAMEMODE_SERIES) {
        ContinueSeries();
        return true;
    }
    mv_backStack.clear();
    mv_forwardStack.clear();
    UpdateHistoryButtons();
    if (!calendar)
        return false;

    // On a holiday time passes on the holiday screen: Continue only shows
    // where the user is wanted.
    const bool holiday = calendar->mb_holiday != 0;
    if (!holiday) {
        calendar->AdvanceDay();
        if (calendar->mi_dayStep == DAYSTEP_SIMULATE)
            calendar->AdvanceDay();
    }
    // The served coach's item that holds the day, selected on his home page.
    const int32_t held = ItemHoldingTheDay(*calendar);
    if (held < 0) {
        if (holiday)
            SwitchScreen(AUTOSIM_SCREEN);
        return false;
    }
    g_shownNewsItem = held;
    // The item is copied out before the switch: the screen's Enter may
    // change the inbox.
    const CNewsItem& item = ServedCoach(*calendar)->mv_inbox[static_cast<size_t>(held)];
    const int32_t id = item.mi_id;
    const std::string text = item.ms_body;
    // The day advance stopped for it, at the start of a day or on a morning
    // a holiday ended: the coach is told why, not left pressing a Continue
    // that does nothing. The home page below shows him the item.
    if (!holiday && DayAdvanceHeldForReply())
        QueueMessageBox(HeldDayText(item.ms_headline).c_str(), MESSAGE_OK);
    SwitchScreen(MAIN_SCREEN);
    // Outside a holiday the step ends here; on a holiday it goes on to its
    // end, where the item shown below is kept.
    if (id != g_shownNewsItemId)
        ShowNewsItemText(id, text);
    return !holiday;
}

void CGame::ContinueSeries()
{
    if (mi_currentScreen == PLAYER_SCREEN) {
        SwitchScreen(COUNTRY_SCREEN);
    } else if (mi_currentScreen == COUNTRY_SCREEN) {
        if (IsSeriesSquadReady())
            StartSeriesMatch(g_seriesMatchIndex);
    } else if (!g_LiveMatches.empty() && g_LiveMatches.front()
               && g_LiveMatches.front()->mi_status != MATCHSTATUS_FINISHED) {
        SwitchScreen(MATCH_SCREEN);
    } else {
        SwitchScreen(INTERNATIONAL_SERIES_SCREEN);
    }
}

void CGame::HandleOptionsWindow()
{
    CShellControls& c = g_shellControls;
    if (c.m_options->mi_state == WIDGET_CLICKED) {
        c.m_options->mi_state = WIDGET_NORMAL;
        c.m_autosaveTick->mb_checked = g_pCalendar && g_pCalendar->mb_autosave == 1;
        c.m_soundsTick->mb_checked = g_pCalendar && g_pCalendar->mb_matchSounds == 1;
        c.m_optionsWindow->mb_onTop = 1;
        c.m_optionsWindow->mb_visible = 1;
    }
    if (c.m_optionsWindow->mb_visible && c.m_skinDropDown->mi_ddState == DROPDOWN_CHOSEN) {
        int32_t row = c.m_skinDropDown->mi_selected;
        if (c.m_skinDropDown->IsChoosable(row))
            ChangeSkin(c.m_skinDropDown->mv_rows[row].ms_text);
        else
            c.m_skinDropDown->Close();
    }
    if (c.m_optionsWindow->mb_visible && c.m_optionsDone->mi_state == WIDGET_CLICKED) {
        if (g_pCalendar) {
            g_pCalendar->mb_matchSounds = c.m_soundsTick->mb_checked ? 1 : 0;
            g_pCalendar->mb_autosave = c.m_autosaveTick->mb_checked ? 1 : 0;
        }
        c.m_optionsWindow->Hide();
    }
}

static_assert(MESSAGE_BOX_TEXT_ROOM + 1 == MESSAGE_TEXT_SIZE, "the career's boxes are the shell's");

bool CareerInProgress() { return g_pCalendar && !g_UserCoaches.empty(); }

bool CGame::SaveAndAskExit()
{
    // Only a career with a user can be saved; before one exists there is
    // nothing to write.
    if (CareerInProgress()) {
        std::string error;
        if (!SaveGame(g_savesFolder, CareerSaveName(*g_pCalendar), false, error)) {
            // The user must not be told the game was saved: the writer's
            // reason instead, and the game goes on. The reason (for a file
            // the game could not load again, its block and field) comes
            // last: when a deep saves folder would push it out of the box,
            // the file is named without its folder.
            const std::string lead = "The game was not saved: ";
            QueueMessageBox((lead + SaveErrorForBox(lead, error, g_savesFolder)).c_str(), MESSAGE_OK);
            return false;
        }
    }
    g_pendingQuestion = QUESTION_EXIT;
    // Only an answer given to this question counts: an earlier "No" must not
    // cancel it before it is seen.
    g_messageResult = 0;
    // The question waits behind a box that is shown already, but is never
    // asked twice at once.
    if (!MessageQueued(EXIT_QUESTION_TEXT, MESSAGE_YES_NO))
        QueueMessageBox(EXIT_QUESTION_TEXT, MESSAGE_YES_NO);
    return true;
}
