// The end of the user's day, timed: the tick in which Continue is pressed at
// the close of play (the other matches, kept in step all day, play out their
// last slices; the day goes back to the calendar), and the tick in which
// Autoplay's Yes plays the whole day of the user's four-day match and of two
// other four-day matches unseen. Each figure is the CPU time of that tick,
// frames drawn inside it included.
#include "tools/FrameBenchMatchDay.h"

#include "screens/matchday/EventPopup.h"
#include "screens/matchday/MatchScreen.h"
#include "shell/Screens.h"
#include "shell/frontend/Settings.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/GameRand.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr int CUP = 10; // the four-day club competition of the generated set

// The pointer at the widget's middle, the left button going down or up, then
// one tick; the tick's CPU time.
double MouseTick(CGame& game, const CWidget& w, const CWindow* window, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = w.mi_x + w.mi_width / 2 + (window ? window->mi_x : 0);
    e.button.y = w.mi_y + w.mi_height / 2 + (window ? window->mi_y + window->mi_titleHeight : 0);
    InjectEvent(e);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        g_pSystem->HandleEvent(event);
    const double start = ThreadCpuMs();
    game.Tick();
    return ThreadCpuMs() - start;
}

// A click: the press, then the release whose tick acts on it (timed).
double Click(CGame& game, const CWidget* w, const CWindow* window = nullptr)
{
    if (!w)
        return 0.0;
    MouseTick(game, *w, window, true);
    return MouseTick(game, *w, window, false);
}

// The user's club at home and two other four-day cup matches, as the day
// advance makes them; the match screen entered on them.
void NewDay(CGame& game, const CCalendar& calendar)
{
    game.SwitchScreen(MAIN_SCREEN);
    g_LiveMatches.clear();
    g_LiveMatches.push_back(DayMatch(101, CUP, 1101, 1102, calendar.m_date));
    g_LiveMatches.push_back(DayMatch(102, CUP, 1103, 1104, calendar.m_date));
    g_LiveMatches.push_back(DayMatch(103, CUP, 1105, 1106, calendar.m_date));
    g_watchedMatch = 0;
    g_simulatedMatch = 0;
    g_popupEvents.clear();
    g_shownPopupEvent = -1;
    game.SwitchScreen(MATCH_SCREEN);
}

// The user's side is the one batting, so the day runs without a bowler to
// choose at every over's end.
void UserBats(CMatch& m)
{
    m.mb_homeHuman = m.CurrentInnings().mi_battingSide == m.mi_homeId ? 1 : 0;
    m.mb_awayHuman = m.CurrentInnings().mi_battingSide == m.mi_awayId ? 1 : 0;
}

bool StoppedForDay(const CMatch& m)
{
    return m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m.mi_status == MATCHSTATUS_FINISHED;
}

} // namespace

void EndOfDayBench(CGame& game, CCalendar& calendar)
{
    std::vector<std::unique_ptr<CMatch>> saved;
    std::swap(saved, g_LiveMatches);
    const int savedWatched = g_watchedMatch;
    const CDate savedDate = calendar.m_date;
    const int32_t savedMode = calendar.mi_mode;
    const int32_t savedBowlMode = g_bowlMode;
    calendar.mi_mode = GAMEMODE_CAREER;
    std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
    GameSrand(2027);

    // A day watched on Manic to its close, every question answered.
    NewDay(game, calendar);
    CMatch* m = g_LiveMatches[0].get();
    g_bowlMode = BOWLMODE_AUTO_MANIC;
    int ticks = 0;
    for (; ticks < 20000 && !StoppedForDay(*m); ++ticks) {
        AnswerEverything(*m);
        UserBats(*m);
        if (m->mi_status == MATCHSTATUS_INNINGS_BREAK) {
            Click(game, g_continueButton);
            continue;
        }
        if (g_playState != PLAY_RUNNING && !StoppedForDay(*m))
            MatchScreen_TogglePlay();
        game.Tick();
    }
    AnswerEverything(*m);
    int otherSlicesLeft = 0;
    for (size_t i = 1; i < g_LiveMatches.size(); ++i)
        otherSlicesLeft += StoppedForDay(*g_LiveMatches[i]) ? 0 : 1;
    const double continueMs = Click(game, g_continueButton);
    std::printf("end of the day: Continue at the close of play: %.3f ms CPU (watched match %d balls, %d of 2 other "
                "matches still playing before it)\n",
                continueMs, m->mi_ballsInMatch, otherSlicesLeft);

    // The same kind of day handed to the assistant from its first ball.
    NewDay(game, calendar);
    m = g_LiveMatches[0].get();
    Click(game, g_autoplayButton);
    const double autoplayMs = Click(game, g_autoplayYesButton, g_autoplayWindow);
    int otherBalls = 0;
    for (size_t i = 1; i < g_LiveMatches.size(); ++i)
        otherBalls += g_LiveMatches[i]->mi_ballsInMatch;
    std::printf("end of the day: Autoplay with two other four-day matches live: %.3f ms CPU (watched match %d "
                "balls, the others %d)\n",
                autoplayMs, m->mi_ballsInMatch, otherBalls);

    game.SwitchScreen(MAIN_SCREEN);
    g_LiveMatches.clear();
    std::swap(saved, g_LiveMatches);
    g_watchedMatch = savedWatched;
    g_simulatedMatch = savedWatched;
    calendar.m_date = savedDate;
    calendar.mi_mode = savedMode;
    calendar.mi_dayStep = 0;
    g_bowlMode = savedBowlMode;
    g_popupEvents.clear();
    g_shownPopupEvent = -1;
}

