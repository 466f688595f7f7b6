// Times one busy frame of the shell: 200 texts, 50 sprites and 20 blended
// rectangles drawn on the canvas and presented, on SDL's dummy drivers.
// Prints the median CPU time of a frame (and the slowest, and the first with
// an empty text cache).
//
// "frame_bench frontend [frames]" times the loading screen's ticks and the
// menu's and new-career screen's frames (FrameBenchFrontEnd.cpp).
//
// "frame_bench office [frames]" times the career's office pages: the home
// page, today's fixtures and today's scoreboard (FrameBenchOffice.cpp).
//
// "frame_bench squad [frames]" times the player page: its Enter and each
// page's frame (FrameBenchSquad.cpp).
//
// "frame_bench network [frames]" times the network game's set-up page: its
// frame and its Update with the server holding eight clients
// (FrameBenchNetwork.cpp).
//
// "frame_bench match [frames]" times the match screen instead, on a match
// day of the generated world (the user's club at home, two other cup
// matches) after 300 balls of the user's match: a frame with an event popup
// open, and the step and frame of a replay at its busiest time (its most
// commentary lines, every marker on the field); then the info area's
// busiest views: the overview with Recent Balls, an innings scorecard with
// the runs-per-over chart after fifty overs, and Other Scores with five
// live matches; the player panel's batsman innings page with 300 shot
// points and their spider lines and its bowler Tactics page, the plan
// editor open and the field editor while a fielder is dragged.
#include "engine/Match.h"
#include "engine/ReplayStore.h"
#include "engine/ScreenHooks.h"
#include "screens/GameScreens.h"
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchDayScreens.h"
#include "screens/matchday/MatchFlow.h"
#include "screens/matchday/MatchScreen.h"
#include "tools/FrameBenchMatchDay.h"
#include "world/Calendar.h"
#include "world/Database.h"
#include "world/GameRand.h"
#include "world/Team.h"
#include "world/WorldLoad.h"
#include "world/WorldTables.h"
#include "shell/Game.h"
#include "shell/frontend/Resources.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A w x h picture with a magenta border, saved as a BMP.
std::string MakePicture(const std::filesystem::path& dir, int w, int h, uint32_t colour)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 255));
    SDL_Rect inner{w / 8, h / 8, w - w / 4, h - h / 4};
    SDL_FillRect(s, &inner, SDL_MapRGB(s->format, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    std::string path = (dir / ("pic" + std::to_string(w) + "x" + std::to_string(h) + ".bmp")).string();
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

} // namespace

void MouseEvent(CGame& game, uint32_t type, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    InjectEvent(e);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        g_pSystem->HandleEvent(event);
    game.Tick();
}

double ThreadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

void PrintTimes(const char* what, std::vector<double> times, const char* unit)
{
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.3f ms, slowest %.3f ms (%zu %s)\n", what, times[times.size() / 2], times.back(),
                times.size(), unit);
}

// One live match of the day as the day advance makes it.
std::unique_ptr<CMatch> DayMatch(int id, int competition, int home, int away, const CDate& day)
{
    auto m = std::make_unique<CMatch>();
    const CTeam* team = FindTeam(home);
    m->Init(id, competition, team ? team->mi_homeGroundId : 0, home, away, day.mi_day, day.mi_month, day.mi_year,
            365);
    m->mi_sideKinds = SIDEKINDS_CLUBS;
    m->LoadSide(home, 0);
    m->LoadSide(away, 0);
    m->Start();
    m->DoToss();
    if (m->mi_tossChoice < TOSS_BAT) {
        m->mi_tossChoice = TOSS_BAT;
        m->DoToss();
    }
    return m;
}

// The user answers everything at once: popups, the Select window (the
// first bowler the engine accepts), the follow-on.
void AnswerEverything(CMatch& m)
{
    while (!g_popupEvents.empty())
        EventPopup_OnOk();
    if (g_selectWindow && g_selectWindow->mb_visible) {
        if (g_selectMode == SELECTMODE_BOWLER)
            for (int slot = 0; slot < 11 && !m.ChooseNextBowler(slot); ++slot) {
            }
        g_selectWindow->Hide();
    }
    if (g_followOnWindow && g_followOnWindow->mb_visible) {
        m.AnswerFollowOn(true);
        g_followOnWindow->Hide();
    }
    if (g_highlightsWindow && g_highlightsWindow->mb_visible)
        MatchScreen_CloseReplay();
}

// Frames of the whole screen, timed.
std::vector<double> TimeFrames(CGame& game, int frames)
{
    std::vector<double> times;
    for (int f = 0; f < frames; ++f) {
        double start = ThreadCpuMs();
        game.Render();
        times.push_back(ThreadCpuMs() - start);
    }
    return times;
}

namespace {

// The info area's busiest views on the match after its 300 balls: the
// overview with Recent Balls; an innings scorecard with the runs-per-over
// chart fully grown (fifty overs of bars); Other Scores with five live
// matches (two more of the day, played alongside).
void InfoAreaFrames(CGame& game, CMatch& m, CCalendar& calendar, int frames)
{
    g_scoreboardInnings = m.CurrentInningsSlot();
    g_topView = TOPVIEW_OVERVIEW;
    MatchScreen_DisableRowSpots();
    g_infoView = SCOREVIEW_RECENT_BALLS;
    if (g_infoScrollBar) {
        g_infoScrollBar->mb_visible = 1;
        g_infoScrollBar->mi_value = 0;
    }
    PrintTimes("overview with Recent Balls", TimeFrames(game, frames));

    g_topView = TOPVIEW_SCORECARD;
    MatchScreen_EnableRowSpots();
    g_infoView = SCOREVIEW_MANHATTEN;
    g_chartStep = MAX_CHART_STEP;
    if (g_infoScrollBar)
        g_infoScrollBar->mb_visible = 0;
    std::printf("chart: %zu overs in innings %d\n", m.CurrentInnings().mv_overTallies.size(),
                m.CurrentInningsSlot() + 1);
    PrintTimes("scorecard with the Manhatten chart", TimeFrames(game, frames));

    g_LiveMatches.push_back(DayMatch(4, 10, 1103, 1104, calendar.m_date));
    g_LiveMatches.push_back(DayMatch(5, 10, 1105, 1106, calendar.m_date));
    for (size_t i = 3; i < g_LiveMatches.size(); ++i) {
        g_simulatedMatch = static_cast<int>(i);
        for (int s = 0; s < 200 && g_LiveMatches[i]->mi_status != MATCHSTATUS_FINISHED; ++s)
            g_LiveMatches[i]->UpdateTimeSlice();
    }
    g_simulatedMatch = g_watchedMatch;
    g_topView = TOPVIEW_OVERVIEW;
    MatchScreen_DisableRowSpots();
    g_infoView = SCOREVIEW_OTHER_SCORES;
    if (g_infoScrollBar) {
        g_infoScrollBar->mb_visible = 1;
        g_infoScrollBar->mb_disabled = 0;
        g_infoScrollBar->SetMax(static_cast<int>(g_LiveMatches.size()) - 2);
        g_infoScrollBar->mi_value = 1;
    }
    PrintTimes("overview with Other Scores, five live matches", TimeFrames(game, frames));
    g_LiveMatches.resize(3);
    g_infoView = SCOREVIEW_RECENT_OVERS;
}

void ReplayFrames(CGame& game, CMatch& m, int frames);

int MatchBench(CHeadlessGame& headless, int frames)
{
    CGame& game = headless.Game();
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(KB_GAME_DIR_PATH);
    std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
    ClearWorldTables();
    LoadWorld();
    std::filesystem::current_path(saved);
    CCalendar calendar;
    calendar.m_date.mi_day = 10;
    calendar.m_date.mi_month = 10;
    calendar.m_date.mi_year = 2007;
    g_pCalendar = &calendar;
    GameSrand(2026);
    CTeam* user = FindTeam(1101);
    if (!user || !FindTeam(1106)) {
        std::fprintf(stderr, "frame_bench: the generated world lacks clubs 1101..1106\n");
        return 1;
    }
    user->mb_humanManaged = 1;
    g_LiveMatches.push_back(DayMatch(1, 10, 1101, 1102, calendar.m_date));
    g_LiveMatches.push_back(DayMatch(2, 10, 1103, 1104, calendar.m_date));
    g_LiveMatches.push_back(DayMatch(3, 10, 1105, 1106, calendar.m_date));
    g_watchedMatch = 0;
    RegisterMatchDayScreens();
    game.SwitchScreen(MATCH_SCREEN);
    CMatch& m = *g_LiveMatches[0];

    // 300 balls on Manic with every highlight off, answering as we go.
    std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
    g_bowlMode = BOWLMODE_AUTO_MANIC;
    for (int tick = 0; tick < 20000 && m.mi_ballsInMatch < 300 && m.mi_status != MATCHSTATUS_FINISHED; ++tick) {
        AnswerEverything(m);
        if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
            calendar.m_date.NextDay();
            m.mi_status = MATCHSTATUS_PLAY;
            m.mi_decision = DECISION_NONE;
        }
        if (g_playState != PLAY_RUNNING)
            MatchScreen_TogglePlay();
        game.Tick();
    }
    AnswerEverything(m);
    MatchScreen_StopPlay();
    std::printf("frame_bench match: %d balls, %zu replays held, innings %d\n", m.mi_ballsInMatch,
                m.mv_replays.size(), m.CurrentInningsSlot() + 1);

    // A frame with a popup: the fall of the last wicket, or the close of play.
    const CInnings& in = m.CurrentInnings();
    if (in.CountWickets() > 0)
        MatchScreen_QueueEvent(POPUP_FALL_OF_WICKET, m.CurrentInningsSlot(), m.mi_dismissedPosition, 0);
    else
        MatchScreen_QueueEvent(POPUP_CLOSE_OF_PLAY, 0, 0, 0);
    std::vector<double> popup;
    for (int f = 0; f < frames; ++f) {
        double start = ThreadCpuMs();
        game.Render();
        popup.push_back(ThreadCpuMs() - start);
    }
    AnswerEverything(m);
    PrintTimes("frame with a popup", popup);
    InfoAreaFrames(game, m, calendar, frames);
    ScorecardBench(game, m, frames);
    ReplayFrames(game, m, frames);
    MatchPanelsBench(game, m, frames);
    TossBench(game, calendar, frames);
    EndOfDayBench(game, calendar);
    game.SwitchScreen(MAIN_SCREEN);
    g_LiveMatches.clear();
    g_pCalendar = nullptr;
    return 0;
}

// The step and frame of a replay at its busiest time.
void ReplayFrames(CGame& game, CMatch& m, int frames)
{

    // The busiest replay held: the most commentary lines, then the most
    // samples; shown at the time its last commentary line is up.
    int best = -1;
    size_t bestLines = 0, bestSamples = 0;
    for (size_t i = 0; i < m.mv_replays.size(); ++i) {
        const CBallReplay& r = m.mv_replays[i];
        size_t lines = 0;
        for (const CMatchViewEvent& e : r.mv_events)
            lines += e.mi_code == 201 ? 1 : 0;
        if (r.mi_endTime > 0 && (lines > bestLines || (lines == bestLines && r.mv_samples.size() > bestSamples))) {
            best = static_cast<int>(i);
            bestLines = lines;
            bestSamples = r.mv_samples.size();
        }
    }
    if (best < 0) {
        std::printf("replay's busiest step: no replay with samples held\n");
        return;
    }
    CBallReplay& replay = m.mv_replays[static_cast<size_t>(best)];
    replay.mb_playedToEnd = 1;
    StartBallReplay(&replay);
    if (!g_highlightsWindow || !g_highlightsWindow->mb_visible) {
        std::printf("replay's busiest step: the replay was not shown\n");
        return;
    }
    int busiest = 0;
    for (const CMatchViewEvent& e : replay.mv_events)
        if (e.mi_code == 201)
            busiest = std::max(busiest, e.mi_start);
    busiest = std::min(busiest, replay.mi_endTime - 1);
    // Stepped up to the busy time, then held there (paused) so that every
    // frame is that step: the replay's steps of a tick and the frame.
    while (replay.mi_currentTime < busiest && g_highlightsWindow->mb_visible)
        AdvanceBallReplay();
    g_replayPaused = 1;
    std::vector<double> step;
    for (int f = 0; f < frames && g_highlightsWindow->mb_visible; ++f) {
        double start = ThreadCpuMs();
        game.Tick();
        game.Render();
        step.push_back(ThreadCpuMs() - start);
    }
    std::printf("replay %d of %zu: %zu commentary lines, %zu samples, end time %d, held at %d\n", best + 1,
                m.mv_replays.size(), bestLines, bestSamples, replay.mi_endTime, replay.mi_currentTime);
    if (!step.empty())
        PrintTimes("replay's busiest step (its steps of a tick and the frame)", step);
    g_replayPaused = 0;
    if (g_highlightsWindow && g_highlightsWindow->mb_visible)
        MatchScreen_CloseReplay();
}

} // namespace

int main(int argc, char** argv)
{
    const bool match = argc > 1 && std::string(argv[1]) == "match";
    const bool frontEnd = argc > 1 && std::string(argv[1]) == "frontend";
    const bool office = argc > 1 && std::string(argv[1]) == "office";
    const bool squad = argc > 1 && std::string(argv[1]) == "squad";
    const bool competitions = argc > 1 && std::string(argv[1]) == "competitions";
    const bool series = argc > 1 && std::string(argv[1]) == "series";
    const bool network = argc > 1 && std::string(argv[1]) == "network";
    // Every screen of the game in the table, as in the program.
    AddGameScreenRegistrars();
    if (match || frontEnd || office || squad || competitions || series || network) {
        --argc;
        ++argv;
    }
    int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    if (office)
        return OfficeBench(frames);
    if (squad)
        return SquadBench(frames);
    if (competitions)
        return CompetitionsBench(frames);
    if (series)
        return SeriesBench(frames);
    if (network)
        return NetworkBench(frames);
    // The shell's pictures and sounds come from the generated game folder.
    SetGameFolder(KB_GAME_DIR_PATH);
    CHeadlessGame headless;
    if (!headless.Ok()) {
        std::fprintf(stderr, "frame_bench: the shell could not start: %s\n", SDL_GetError());
        return 1;
    }
    if (match)
        return MatchBench(headless, frames);
    if (frontEnd)
        return FrontEndBench(headless, frames);
    CSystem& sys = headless.System();
    CGame& game = headless.Game();

    auto dir = std::filesystem::temp_directory_path() / ("kb_frame_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::vector<CSprite> sprites(5);
    const int sizes[5][2] = {{32, 32}, {64, 64}, {128, 96}, {16, 16}, {180, 180}};
    for (int i = 0; i < 5; ++i)
        sprites[i].LoadFromFile(MakePicture(dir, sizes[i][0], sizes[i][1], 0xFF3060A0 + i * 0x101010));
    std::filesystem::remove_all(dir);

    CFont* fonts[] = {&game.m_titleFont, &game.m_smallFont, &game.m_hintFont, &game.m_heavyFont,
                      &game.m_italicFont, &game.m_largeFont};
    std::vector<double> times;
    for (int f = 0; f < frames; ++f) {
        double start = ThreadCpuMs();
        sys.Canvas().Clear(0xFF000000);
        sys.FillRect(0, 0, 1023, 767, 0xFF1E3C5A);
        for (int i = 0; i < 50; ++i) {
            const CSprite& s = sprites[i % 5];
            if (i % 10 == 9)
                s.DrawScaled((i * 97) % 900, (i * 53) % 700, s.mi_width * 2, s.mi_height / 2 + 1);
            else
                s.Draw((i * 97) % 900, (i * 53) % 700);
        }
        for (int i = 0; i < 20; ++i) {
            int x = (i * 131) % 800, y = (i * 71) % 600;
            if (i % 2)
                sys.DimRect(x, y, x + 200, y + 120);
            else
                sys.FillRectBlended(x, y, x + 200, y + 120, 0xFF406080);
        }
        for (int i = 0; i < 200; ++i) {
            int x = 20 + (i % 4) * 250, y = 10 + (i / 4) * 15;
            // A list screen: names and figures; a few figures change every frame.
            if (i % 20 == 0)
                sys.DrawTextf(x + 240, y, ALIGN_RIGHT, 0xFFFFFF00, fonts[i % 6], "%d", f * 7 + i);
            else if (i % 3 == 0)
                sys.DrawTextf(x, y, ALIGN_LEFT, 0xFFFFFFFF, fonts[i % 6], "Player number %d  %d runs", i, i * 13);
            else if (i % 3 == 1)
                sys.DrawTextf(x + 120, y, ALIGN_CENTRE, 0xFFE0E0E0, fonts[i % 6], "Ave %.2f", i * 1.37);
            else
                sys.DrawTextInRect(x, y, x + 230, y + 14, ALIGN_LEFT, 0xFFFFFFFF, fonts[i % 6], "Batsman %d, c Keeper b Bowler", i);
        }
        sys.Present();
        times.push_back(ThreadCpuMs() - start);
    }
    double first = times.front();
    std::vector<double> sorted(times.begin() + 1, times.end());
    std::sort(sorted.begin(), sorted.end());
    std::printf("frame_bench: %d frames of 200 texts, 50 sprites, 20 blended rectangles, presented\n", frames);
    std::printf("median CPU time per frame: %.3f ms (slowest %.3f ms; first, empty text cache: %.3f ms)\n",
                sorted[sorted.size() / 2], sorted.back(), first);
    return 0;
}
