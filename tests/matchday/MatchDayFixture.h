#pragma once
// A match day for the match screen's tests: the generated world (build/game/
// db/aus) with the user in charge of club 1101, and the day's live matches
// made as the day advance makes them (Init, LoadSide, Start, the toss): the
// user's club at home to 1102 in the four-day cup (the watched match, index
// 0) and two other cup matches without a user side, 1103 v 1104 and 1105 v
// 1106. The calendar stands on the match day. Every match is ready for its
// first time slice (day not yet opened).
//
// MatchDayWorldTest holds the world and the matches only; MatchDayScreenTest
// adds a headless game (dummy video and sound, the generated game folder)
// with the match-day screens registered. Both give back the world tables,
// the calendar, the live matches, the screen hooks and the screen's saved
// choices as they found them.
#include "tests/common/GeneratedWorld.h"
#include "tests/shell/FrameTestKit.h"

#include "career/NationalSquads.h"
#include "engine/Match.h"
#include "engine/ScreenHooks.h"
#include "engine/ViewScene.h"
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/MatchDayScreens.h"
#include "screens/matchday/MatchScreen.h"
#include "shell/Game.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/Settings.h"
#include "shell/platform/Headless.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Ground.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace matchday_fixture {

constexpr int CUP = 10;          // the four-day club competition of the generated set
constexpr int USER_CLUB = 1101;
constexpr int USER_OPPONENT = 1102;
constexpr int OTHER_PAIRS[2][2] = {{1103, 1104}, {1105, 1106}};
// A national coach's match: his nation at home to another.
constexpr int USER_NATION = 1;
constexpr int NATION_OPPONENT = 2;

// One live match as the day advance makes it: set up, sides loaded, started
// and tossed (a user who wins the toss bats).
inline std::unique_ptr<CMatch> MakeDayMatch(int matchId, int competitionId, int homeId, int awayId,
                                            const CDate& day)
{
    auto m = std::make_unique<CMatch>();
    const CTeam* home = FindTeam(homeId);
    m->Init(matchId, competitionId, home ? home->mi_homeGroundId : 0, homeId, awayId, day.mi_day, day.mi_month,
            day.mi_year, 365);
    m->mi_sideKinds = SIDEKINDS_CLUBS;
    m->LoadSide(homeId, 0);
    m->LoadSide(awayId, 0);
    m->Start();
    m->DoToss();
    if (m->mi_tossChoice < TOSS_BAT) { // a user side won the toss: it bats
        m->mi_tossChoice = TOSS_BAT;
        m->DoToss();
    }
    return m;
}

} // namespace matchday_fixture

class MatchDayWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace matchday_fixture;
        LoadGeneratedWorld();
        m_savedCalendar = g_pCalendar;
        m_calendar.m_date.mi_day = 10;
        m_calendar.m_date.mi_month = 10;
        m_calendar.m_date.mi_year = 2007;
        g_pCalendar = &m_calendar;
        m_savedBudget = g_ballTimeBudget;
        g_ballTimeBudget = 0;
        m_savedWatched = g_watchedMatch;
        m_savedSimulated = g_simulatedMatch;
        std::swap(m_savedLive, g_LiveMatches);
        SaveScreenChoices();
        ResetScreenHooks();
        GameSrand(2026);

        CTeam* user = FindTeam(USER_CLUB);
        ASSERT_NE(user, nullptr);
        user->mb_humanManaged = 1;
        g_LiveMatches.push_back(MakeDayMatch(1, CUP, USER_CLUB, USER_OPPONENT, m_calendar.m_date));
        for (const auto& pair : OTHER_PAIRS) {
            ASSERT_NE(FindTeam(pair[0]), nullptr);
            ASSERT_NE(FindTeam(pair[1]), nullptr);
            g_LiveMatches.push_back(MakeDayMatch(2 + static_cast<int>(g_LiveMatches.size()) - 1, CUP, pair[0],
                                                 pair[1], m_calendar.m_date));
        }
        g_watchedMatch = 0;
        g_simulatedMatch = 0;
    }

    void TearDown() override
    {
        g_LiveMatches.clear();
        std::swap(m_savedLive, g_LiveMatches);
        g_watchedMatch = m_savedWatched;
        g_simulatedMatch = m_savedSimulated;
        g_ballTimeBudget = m_savedBudget;
        g_pCalendar = m_savedCalendar;
        ResetScreenHooks();
        RestoreScreenChoices();
        ClearWorldTables();
    }

    CMatch& Watched() { return *g_LiveMatches[0]; }

    // The national coach's match of the day in place of the club match: an
    // international of `competition` at home to NATION_OPPONENT, set up and
    // tossed as the day advance and the toss screen leave it (the user bats
    // when he wins the toss).
    CMatch& MakeInternational(int competition)
    {
        using namespace matchday_fixture;
        AutoSelectAllCountrySquads();
        FindCountry(USER_NATION)->mb_humanManaged = 1;
        m_calendar.mi_userTeamId = USER_NATION;
        const CDate& day = m_calendar.m_date;
        const std::vector<int32_t> grounds = PickGroundsForCountry(USER_NATION, {}, 1);
        auto m = std::make_unique<CMatch>();
        m->Init(1, competition, grounds.empty() ? 0 : grounds.front(), USER_NATION, NATION_OPPONENT, day.mi_day,
                day.mi_month, day.mi_year, 365);
        m->mi_sideKinds = SIDEKINDS_NATIONS;
        m->LoadSide(USER_NATION, 1);
        m->LoadSide(NATION_OPPONENT, 1);
        m->Start();
        m->DoToss();
        if (m->mi_tossChoice < TOSS_BAT) {
            m->mi_tossChoice = TOSS_BAT;
            m->DoToss();
        }
        g_LiveMatches[0] = std::move(m);
        return Watched();
    }

    // The calendar of a career on the user's match day, at a step of the
    // day's advance.
    void CareerMatchDay(int32_t dayStep)
    {
        m_calendar.mi_mode = GAMEMODE_CAREER;
        m_calendar.mi_userTeamId = matchday_fixture::USER_CLUB;
        m_calendar.mi_dayStep = dayStep;
    }

    // The screen's state that lives for the run goes back to its program
    // start values between tests.
    void SaveScreenChoices()
    {
        std::memcpy(m_options, g_highlightOptions, sizeof m_options);
        m_bowlMode = g_bowlMode;
        m_replaySpeed = g_replaySpeed;
        m_infoView = g_infoView;
    }
    void RestoreScreenChoices()
    {
        std::memcpy(g_highlightOptions, m_options, sizeof m_options);
        g_bowlMode = m_bowlMode;
        g_replaySpeed = m_replaySpeed;
        g_infoView = m_infoView;
        g_playState = PLAY_WAITING;
        g_pauseAtOverEnd = 0;
        g_stepReady = 1;
        g_topView = TOPVIEW_OVERVIEW;
        g_scoreboardInnings = 0;
        g_chartStep = 0;
        g_userRole = USERROLE_BATTING;
        g_selectMode = SELECTMODE_BOWLER;
        g_replayPaused = 0;
        g_popupEvents.clear();
        g_shownPopupEvent = -1;
        g_selectBowlerAfterPopups = g_selectBatsmanAfterPopups = 0;
        g_matchOverShown = g_halfTimeShown = 0;
        g_firstFlowSkipped = 0;
        g_enterStepDone = 0;
        g_autoPlayTicks = 0;
    }

    // Runs the match's time slices until done() holds, the match finishes
    // or the bound is spent; a close of play books the day's tallies, moves
    // the calendar on and resumes play the next day.
    void RunSlices(CMatch& m, const std::function<bool()>& done, int bound)
    {
        for (int slices = 0; !done() && slices < bound; ++slices) {
            m.UpdateTimeSlice();
            if (m.mi_status == MATCHSTATUS_FINISHED)
                break;
            if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
                m.UpdateDayTallies();
                m_calendar.m_date.NextDay();
                m.mi_status = MATCHSTATUS_PLAY;
                m.mi_decision = DECISION_NONE;
            }
        }
    }

    // The watched match played by the computer captains, no question put,
    // until done() holds or the match ends; the sides' controllers are given
    // back. Recorded: its deliveries kept for the views, a ball a slice.
    void PlayComputerUntil(const std::function<bool()>& done, bool recorded = true)
    {
        CMatch& m = Watched();
        const uint8_t home = m.mb_homeHuman;
        const uint8_t away = m.mb_awayHuman;
        m.mb_homeHuman = m.mb_awayHuman = 0;
        m.mb_decisionFrequency = 1;
        if (recorded) {
            m.mb_watched = 1;
            m.mb_synchronised = 1; // a second of game time a slice: one ball
            g_ballTimeBudget = 1;
        }
        g_simulatedMatch = 0;
        RunSlices(m, done, 40000);
        m.mb_homeHuman = home;
        m.mb_awayHuman = away;
        m.mi_decision = DECISION_NONE;
    }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
    int m_savedBudget = 0;
    int m_savedWatched = 0;
    int m_savedSimulated = 0;
    std::vector<std::unique_ptr<CMatch>> m_savedLive;
    uint8_t m_options[HIGHLIGHT_OPTION_COUNT] = {};
    int32_t m_bowlMode = 0;
    int32_t m_replaySpeed = 0;
    int32_t m_infoView = 0;
};

// The same match day with a headless game whose screen table holds the
// match-day screens. The match screen is not entered: tests enter it with
// EnterMatchScreen() after arranging the match.
class MatchDayScreenTest : public MatchDayWorldTest {
protected:
    void SetUp() override
    {
        MatchDayWorldTest::SetUp();
        if (HasFatalFailure())
            return;
        UseHeadlessDrivers();
        SetGameFolder(KB_GAME_DIR_PATH);
        m_headless = std::make_unique<CHeadlessGame>();
        ASSERT_TRUE(m_headless->Ok());
        RegisterMatchDayScreens();
    }

    void TearDown() override
    {
        if (m_headless && g_pGame && g_pGame->mi_currentScreen == MATCH_SCREEN)
            MatchScreen_Leave();
        m_headless.reset();
        MatchDayWorldTest::TearDown();
    }

    // Enters the match screen as the game does.
    void EnterMatchScreen() { m_headless->Game().SwitchScreen(MATCH_SCREEN); }

    CGame& Game() { return m_headless->Game(); }
    CSystem& System() { return m_headless->System(); }

    // One key going down or up, then one tick of the game.
    void Key(SDL_Scancode code, bool down) { frametest::KeyTick(*m_headless, code, down); }
    // Down and up: one press.
    void Press(SDL_Scancode code)
    {
        Key(code, true);
        Key(code, false);
    }

    // The pointer at (x, y), the left button going down or up, one tick.
    void Mouse(int x, int y, bool down) { frametest::MouseTick(*m_headless, x, y, down); }
    // A press and a release at one point: a click.
    void Click(int x, int y)
    {
        Mouse(x, y, true);
        Mouse(x, y, false);
    }
    // A click in the middle of a widget of the root panel, or of a child of
    // a window (placed relative to the window's body, below its title).
    void ClickWidget(const CWidget* w, const CWindow* window = nullptr)
    {
        ASSERT_NE(w, nullptr);
        const int x = w->mi_x + w->mi_width / 2 + (window ? window->mi_x : 0);
        const int y = w->mi_y + w->mi_height / 2 + (window ? window->mi_y + window->mi_titleHeight : 0);
        Click(x, y);
    }

    std::unique_ptr<CHeadlessGame> m_headless;
};
