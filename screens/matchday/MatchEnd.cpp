// The end of the user's day on the match screen. While the user watches his
// match, every other match of the day keeps pace a slice at a time; when his
// match stops for the day (or he lets his assistant play the rest of it with
// Autoplay) the other matches are played to their own close in one go, the
// day goes back to the calendar and the scorecard is shown. Main Screen
// leaves the match for the user's team page.
//
// The long loops run inside one tick. The screen dims (Continue) or shows
// the progress box (Autoplay) through frames drawn here; window events are
// only collected meanwhile and handled by the main loop afterwards.
#include "screens/matchday/MatchEnd.h"

#include "career/CareerProblems.h"
#include "career/ScreenIds.h"
#include "career/Series.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/matchday/WidgetClicks.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/Settings.h"
#include "world/Calendar.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <SDL.h>

#include <cstdio>

namespace {

// A batsman's milestones are announced at every fifty up to 500.
constexpr int MILESTONE_STEP = 50;
constexpr int LAST_BATSMAN_MILESTONE = 500;
// Autoplay brings a partnership's announced milestone up to 350 at most.
constexpr int LAST_PARTNERSHIP_MILESTONE_AFTER_AUTOPLAY = 350;

bool StoppedForDay(const CMatch& m)
{
    return m.mi_status == MATCHSTATUS_FINISHED || m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY;
}

int CurrentGameMode() { return g_pCalendar ? g_pCalendar->mi_mode : GAMEMODE_CAREER; }

// One frame drawn inside the tick. The window's events are collected so the
// system sees the program alive; the main loop handles them after the tick.
void DrawFrameNow()
{
    if (!g_pGame)
        return;
    g_pGame->Render();
    SDL_PumpEvents();
}

void SetBusy(uint8_t busy)
{
    if (g_pGame)
        g_pGame->mb_busy = busy;
}

void ClearPopups()
{
    g_popupEvents.clear();
    g_shownPopupEvent = -1;
}

// A live match without a user side is played to the end of its day: no
// longer kept in step with the watched match, and from a break or a wait
// back into play. Its next slice opens a new day.
void FinishForTheDay(size_t index)
{
    CMatch* m = g_LiveMatches[index].get();
    if (!m)
        return;
    m->mb_synchronised = 0;
    if (!StoppedForDay(*m))
        m->mi_status = MATCHSTATUS_PLAY;
    g_simulatedMatch = static_cast<int>(index);
    PlayMatchToStop(*m);
    m->mb_synchronised = 1;
    m->mb_dayStarted = 0;
}

// Another human side still has a match in play today.
bool AnotherUserMatchInPlay()
{
    for (const auto& m : g_LiveMatches)
        if (m && !StoppedForDay(*m) && m->HasHumanSide())
            return true;
    return false;
}

// The match's user flags again from its sides' coaches: clubs by the clubs,
// nations by the nations, a touring nation by the home club and the nation.
void RestoreUserFlags(CMatch& m)
{
    m.mb_homeHuman = 0;
    m.mb_awayHuman = 0;
    switch (m.mi_sideKinds) {
    case SIDEKINDS_CLUBS:
        m.mb_homeHuman = IsSideHumanManaged(m.mi_homeId, false) ? 1 : 0;
        m.mb_awayHuman = IsSideHumanManaged(m.mi_awayId, false) ? 1 : 0;
        break;
    case SIDEKINDS_NATIONS:
        m.mb_homeHuman = IsSideHumanManaged(m.mi_homeId, true) ? 1 : 0;
        m.mb_awayHuman = IsSideHumanManaged(m.mi_awayId, true) ? 1 : 0;
        break;
    case SIDEKINDS_TOUR:
        m.mb_homeHuman = IsSideHumanManaged(m.mi_homeId, false) ? 1 : 0;
        m.mb_awayHuman = IsSideHumanManaged(m.mi_awayId, true) ? 1 : 0;
        break;
    default:
        break;
    }
}

// What happened while nobody watched is not announced afterwards: every
// batsman's next milestone is the next fifty above his runs, and the
// current partnership's the highest fifty it reached (350 at most).
void MarkMilestonesAnnounced(CMatch& m)
{
    const int current = m.CurrentInningsSlot();
    for (int k = 0; k <= current && k < INNINGS_SLOTS; ++k) {
        for (CBattingLine& line : m.m_innings[k].m_batting) {
            const int runs = line.GetRuns();
            if (runs < LAST_BATSMAN_MILESTONE)
                line.mi_nextMilestone = (runs / MILESTONE_STEP + 1) * MILESTONE_STEP;
        }
    }
    CInnings& innings = m.CurrentInnings();
    const int wickets = innings.CountWickets();
    if (wickets < 0 || wickets >= SIDE_PLAYERS)
        return;
    CPartnership& p = innings.m_partnerships[wickets];
    for (int k = 1; k * MILESTONE_STEP <= LAST_PARTNERSHIP_MILESTONE_AFTER_AUTOPLAY && k <= PARTNERSHIP_MILESTONES;
         ++k)
        if (p.mb_milestones[k - 1] && p.mi_screenValue1 == MILESTONE_STEP * (k - 1))
            p.mi_screenValue1 = MILESTONE_STEP * k;
}

void ProgressFrame(float percent)
{
    g_progressPercent = percent;
    g_progressOverlayOn = 1;
    DrawFrameNow();
    g_progressOverlayOn = 0;
}

// The innings break is over: play goes on with the next innings.
void ResumeAfterInningsBreak(CMatch& m)
{
    m.mi_status = MATCHSTATUS_PLAY;
    DisableNormal(g_continueButton);
    SetVisible(g_continueButton, false);
    Enable(g_mainButton);
    Enable(g_mainScreenButton);
    SetVisible(g_mainScreenButton, true);
    SetVisible(g_autoplayButton, true);
    g_scoreboardInnings = m.CurrentInningsSlot();
    SetVisible(g_newBallButton, false);
    MatchScreen_RefreshControls(true);
}

// The series mode books its match itself; the close of play moves the
// series' calendar on a day before the scorecard.
bool EndSeriesDay(CMatch& m)
{
    if (m.mi_status == MATCHSTATUS_FINISHED) {
        FinishSeriesMatch();
        if (g_pGame)
            g_pGame->SwitchScreen(INTERNATIONAL_SERIES_SCREEN);
        return true;
    }
    if (g_pCalendar) {
        g_pCalendar->m_date.NextDay();
        g_pCalendar->mi_dayStep = DAYSTEP_SCORECARD;
    }
    ScorecardScreen_OpenMatch(m.mi_matchId);
    m.mi_status = MATCHSTATUS_PLAY;
    m.mi_decision = DECISION_NONE;
    return true;
}

// A career or custom-league day: unless another user's match is still in
// play, the other matches are played to their close, the day goes back to
// the calendar and the watched match's scorecard opens.
bool EndDay(CMatch& m)
{
    SetBusy(1);
    DrawFrameNow();

    if (AnotherUserMatchInPlay()) {
        ClearPopups();
        if (g_pCalendar)
            g_pCalendar->mi_dayStep = DAYSTEP_USER_SIDES;
        SetBusy(0);
        if (g_pGame)
            g_pGame->SwitchScreen(TODAYS_FIXTURES_SCREEN);
        return true;
    }

    for (size_t i = 0; i < g_LiveMatches.size(); ++i)
        if (g_LiveMatches[i] && !g_LiveMatches[i]->HasHumanSide())
            FinishForTheDay(i);

    DisableNormal(g_continueButton);
    SetVisible(g_continueButton, false);
    Enable(g_mainScreenButton);
    SetVisible(g_mainScreenButton, true);
    SetBusy(0);
    ClearPopups();
    g_simulatedMatch = g_watchedMatch;
    if (g_pCalendar) {
        // The calendar's clock stood at the toss or the start of play all
        // day; from here it reads when the user's play ended.
        g_pCalendar->m_date.mi_hours = m.m_clock.mi_hours;
        g_pCalendar->m_date.mi_minutes = m.m_clock.mi_minutes;
        TodaysScoreboardScreen_SetDate(g_pCalendar->m_date);
        g_pCalendar->mi_dayStep = DAYSTEP_SCORECARD;
    }
    ScorecardScreen_OpenMatch(m.mi_matchId);
    return true;
}

} // namespace

bool PlayMatchToStop(CMatch& m)
{
    for (int slices = 0; slices < END_OF_DAY_SLICE_LIMIT && !StoppedForDay(m); ++slices)
        m.UpdateTimeSlice();
    if (StoppedForDay(m))
        return true;
    AddCareerProblem("Match %d (%d v %d) did not reach its close of play in %d time slices; left at status %d",
                     m.mi_matchId, m.mi_homeId, m.mi_awayId, END_OF_DAY_SLICE_LIMIT, m.mi_status);
    return false;
}

bool MatchScreen_Continue()
{
    MatchScreen_StopPlay();
    CMatch* m = WatchedMatch();
    if (!m)
        return false;
    if (m->mi_status == MATCHSTATUS_FINISHED)
        g_infoView = INFO_VIEW_UNSET;
    if (m->mi_status == MATCHSTATUS_INNINGS_BREAK) {
        ResumeAfterInningsBreak(*m);
        return false;
    }
    if (!StoppedForDay(*m))
        return false;
    if (CurrentGameMode() == GAMEMODE_SERIES)
        return EndSeriesDay(*m);
    return EndDay(*m);
}

void MatchScreen_DoAutoplay()
{
    CMatch* m = WatchedMatch();
    if (!m)
        return;
    SetBusy(1);
    DrawFrameNow();

    // The computer plays both sides at its own pace. With no user side left
    // the match keeps its every-ball frequency but is decided, and its
    // bowlers read, at the first ball of each over: the day plays as the
    // world would have played it.
    m->mb_homeHuman = 0;
    m->mb_awayHuman = 0;
    m->mb_synchronised = 0;
    m->mi_decision = DECISION_NONE;
    g_simulatedMatch = g_watchedMatch;
    PlayMatchToStop(*m);
    m->mb_dayStarted = 0;
    RestoreUserFlags(*m);
    m->mb_synchronised = 1;

    const size_t live = g_LiveMatches.size();
    const bool progress = live >= 2;
    if (progress) {
        std::snprintf(g_progressText, PROGRESS_TEXT_SIZE, "%s", "Simulation in progress...");
        ProgressFrame(0.0f);
    }
    for (size_t i = 0; i < g_LiveMatches.size(); ++i) {
        CMatch* other = g_LiveMatches[i].get();
        if (!other || other->HasHumanSide())
            continue;
        FinishForTheDay(i);
        if (!progress)
            continue;
        // The names go through copies: each name call reuses its buffer.
        char home[64];
        char away[64];
        std::snprintf(home, sizeof home, "%s", other->GetSideShortName(other->mi_homeId));
        std::snprintf(away, sizeof away, "%s", other->GetAwayShortName());
        std::snprintf(g_progressText, PROGRESS_TEXT_SIZE, "%s vs %s: %s", home, away, other->GetSituationText());
        ProgressFrame(100.0f / static_cast<float>(live) * static_cast<float>(i));
    }
    if (progress)
        ProgressFrame(100.0f);

    g_simulatedMatch = g_watchedMatch;
    MarkMilestonesAnnounced(*m);
    m->mb_lunchNotice = 0;
    m->mb_teaNotice = 0;
    m->mb_closeNotice = 0;
    ClearPopups();
    g_scoreboardInnings = m->CurrentInningsSlot();

    // The controls wait for Continue. They are laid out for the match's state
    // first, so that nothing the layout enables stays usable.
    MatchScreen_RefreshControls(false);
    for (CWidget* w : {static_cast<CWidget*>(g_mainButton), static_cast<CWidget*>(g_bowlerButton),
                       static_cast<CWidget*>(g_declareButton), static_cast<CWidget*>(g_mainScreenButton),
                       static_cast<CWidget*>(g_autoplayButton), static_cast<CWidget*>(g_powerPlayButton)})
        DisableNormal(w);
    SetVisible(g_mainScreenButton, false);
    SetVisible(g_continueButton, true);
    Enable(g_continueButton);
    if (g_autoplayWindow)
        g_autoplayWindow->Hide();
    for (CHotSpot* s : g_inningsButtons)
        DisableNormal(s);
    const int current = m->CurrentInningsSlot();
    for (int k = 0; k <= current && k < 4; ++k)
        Enable(g_inningsButtons[k]);
    MatchScreen_FollowTopView();
    SetBusy(0);
}

void MatchScreen_GoToMainScreen()
{
    MatchScreen_StopPlay();
    if (!g_pGame)
        return;
    switch (CurrentGameMode()) {
    case GAMEMODE_CAREER: {
        g_pGame->mv_backStack.clear();
        g_pGame->mv_forwardStack.clear();
        g_pGame->UpdateHistoryButtons();
        const int32_t team = g_pCalendar ? g_pCalendar->mi_userTeamId : 0;
        if (team >= FIRST_TEAM_ID) {
            g_teamPageId = team;
            g_teamPageCode = TEAM_PAGE_SELECTION;
            g_pGame->SwitchScreen(TEAM_SCREEN);
            TeamScreen_ShowPage();
        } else {
            g_countryPageId = team;
            g_countryPageCode = COUNTRY_PAGE_SELECTION;
            g_pGame->SwitchScreen(COUNTRY_SCREEN);
            CountryScreen_ShowPage();
        }
        break;
    }
    case GAMEMODE_CUSTOM_LEAGUE:
        // The league's own screen; the game goes on (it used to end the
        // program here without a word or a save).
        g_pGame->SwitchScreen(CUSTOM_LEAGUE_SCREEN);
        break;
    default:
        g_pGame->SwitchScreen(INTERNATIONAL_SERIES_SCREEN);
        break;
    }
}

bool MatchScreen_HandleAutoplayWindow()
{
    if (!g_autoplayWindow || !g_autoplayWindow->mb_visible)
        return false;
    if (TakeClick(g_autoplayYesButton))
        MatchScreen_DoAutoplay();
    else if (TakeClick(g_autoplayNoButton))
        g_autoplayWindow->Hide();
    return true;
}

bool MatchScreen_HandleEndButtons()
{
    if (TakeClick(g_continueButton) && MatchScreen_Continue())
        return true;
    if (TakeClick(g_autoplayButton)) {
        MatchScreen_StopPlay();
        if (g_autoplayWindow)
            g_autoplayWindow->Show(true);
    }
    if (TakeClick(g_mainScreenButton)) {
        MatchScreen_GoToMainScreen();
        return true;
    }
    return false;
}
