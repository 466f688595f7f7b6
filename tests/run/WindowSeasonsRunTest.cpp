// A new career played in the game's own window with the mouse alone
// through two seasons: Continue through its first days, a contract offered
// to a player found with the search screen, then every match day of the
// club by "Goto Next Match": the day's selection, the toss and the match on
// the match screen (the first one watched an over a press until a replay
// has been shown, then a while at AUTO: Fast; the others played out with
// Autoplay), until no match is left: the holiday then runs through the
// change of season and the April season to the next October season's home
// page; the home page left idle for a while; the second season the same
// way for a few match days, until its Fixtures page shows a fixture of the
// club still to come, "Exit and save your current game", the game started
// again, Load Game, "Goto Next Match" and one more match day.
// The run sees only the screen (xwd captures) and the documents folder.
// Its waits end on what the screen shows; one fails once the game has
// shown no progress for its limit (the date, time of day, title and busy
// box along the canvas's top all still), however long the machine makes it.
// Each step also has a ceiling on its whole time, many times the longest
// it has taken: a game caught in a loop that still moves its clock fails
// there, named, rather than at CTest's limit.
//
// Each step prints the game's CPU time, the wall time it took and the
// longest its waits saw no progress; the run stops at the first step that
// does not reach its screen, naming it (the screen it met kept in
// build/screenshots/x11_timeout.png). It prints each season's and the
// holiday's wall and CPU time, the save file's size, the game's peak memory
// and its CPU use while idle on the home page.
#include "tests/run/HomeReplyReading.h"
#include "tests/shell/WindowRunKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace windowseasonsruntest {

namespace {

using namespace windowrun;
using namespace homereplyreading;

// Places on the game's 1024 x 768 canvas, from the screens' own layouts (a
// window's buttons sit below its 25-pixel title).
constexpr CRect MENU_LOAD_GAME{387, 339, 250, 23};
constexpr CRect LOAD_WINDOW_LOAD{287, 440, 150, 23};
constexpr CRect HOME_NEXT_UNREAD{220, 655, 250, 20};
// Today's fixtures' "In Progress" right of "Starting Today": the day's
// scoreboard has its filter where "Starting Today" stands, and nothing here.
constexpr CRect TODAYS_IN_PROGRESS{850, 118, 140, 20};
constexpr CRect TEAM_AUTO_SELECTION{782, 173, 150, 20};
constexpr CRect BOX_OK{442, 429, 110, 20};
constexpr CRect TOSS_COIN{250, 640, 220, 20};
constexpr CRect TOSS_BOWL{372, 640, 100, 20};
constexpr CRect TOSS_CONTINUE{895, 735, 110, 20};
constexpr CRect MATCH_AUTOPLAY{10, 737, 118, 20};
constexpr CRect AUTOPLAY_YES{402, 405, 100, 20};
constexpr CRect POPUP_OK{310, 600, 80, 20};
// The event popup's body right of its OK.
constexpr CRect POPUP_AREA{400, 520, 430, 110};
// The holiday screen's bar (grey, yellow from its left end as far as the
// season has come: some 4 pixels a day); a shorter bar than before by more
// than the slack means a new season.
constexpr int HOLIDAY_BAR_LEFT = 213, HOLIDAY_BAR_RIGHT = 1009, HOLIDAY_BAR_Y = 687, HOLIDAY_BAR_SLACK = 8;
// The match screen's main button (Start Sim, Continue, Pause, Bowl Over),
// its bowl-mode slider (MANUAL: Each Ball .. AUTO: Manic) with the mode's
// name above it (yellow for the manual modes, green for the others) and
// the slider's arrows.
constexpr CRect MATCH_MAIN{10, 670, 170, 20};
constexpr CRect BOWL_MODE_SLIDER{10, 640, 170, 20};
constexpr CRect BOWL_MODE_NAME{10, 618, 170, 20};
constexpr int SLOWER_X = 18, FASTER_X = 172, SLIDER_Y = 650;
// From MANUAL: Each Over to AUTO: Fast.
constexpr int STEPS_EACH_OVER_TO_FAST = 6;
// The middle of the field, green while a replay is shown.
constexpr CRect REPLAY_FIELD{560, 330, 80, 60};
// The Select Bowler window's grey body left of the event popup's place,
// below its rows; its rows.
constexpr CRect SELECT_WINDOW_BODY{240, 522, 50, 20};
constexpr int SELECT_ROW_X = 400, SELECT_FIRST_ROW_Y = 255, SELECT_ROW_STEP = 25, SELECT_ROWS = 11;
// A row's fitness bar: green as far as the man is fit.
constexpr int SELECT_FITNESS_X = 886, SELECT_FITNESS_W = 40;
// The whole canvas, still once play waits.
constexpr CRect CANVAS{0, 0, 1024, 768};
// The watched match: at least this many overs bowled an over a press, and
// until a replay has been shown (within the most overs); then this long at
// AUTO: Fast.
constexpr int WATCH_OVERS = 3;
constexpr int WATCH_MOST_OVERS = 40;
constexpr double FAST_SECONDS = 15;
// The longest the match screen may take to come to rest after the last
// popup answered or bowler chosen: a replay to its end, play paused.
constexpr double REST_SECONDS = 90;
// The longest the game may take to show that it took a click on the match
// screen (a popup's OK, the slider, the main button); a click that shows
// nothing by then was swallowed by something arriving meanwhile and is
// made again.
constexpr double REPLY_SECONDS = 10;
// Between two looks at the screen while a click's answer is awaited.
constexpr std::chrono::milliseconds LOOK_AGAIN{30};
// The most times one click is made before the run gives up on it.
constexpr int CLICK_TRIES = 5;
// The shell's Player Search; the search screen's Edit and Find, the filter
// window's "Only available players" box and Apply, the list's first row.
constexpr CRect SHELL_PLAYER_SEARCH{10, 195, 165, 20};
constexpr CRect SEARCH_EDIT{490, 153, 70, 20};
constexpr CRect SEARCH_FIND{940, 153, 70, 20};
constexpr CRect FILTER_ONLY_AVAILABLE{641, 329, 20, 20};
constexpr CRect FILTER_APPLY{461, 479, 100, 20};
constexpr CRect SEARCH_FIRST_ROW{236, 238, 744, 18};
// The player page's Actions tab and its menu's rows: "Approach to sign"
// first for another club's player, "Release from contract" then "Offer new
// contract" for one of the club's own (told apart by the first row's
// length: "Approach to sign" ends some 110 pixels right of the text's
// start, "Release from contract" some 145).
constexpr CRect PLAYER_ACTIONS{826, 81, 100, 33};
constexpr CRect ACTIONS_FIRST_ROW{756, 117, 236, 16};
constexpr int ACTIONS_TEXT_X = 759, ACTIONS_ROW_STEP = 20, RELEASE_ROW_LENGTH = 128;
// The contract offer screen: the wage's "-", the wage, "Offer Contract".
constexpr CRect CONTRACT_WAGE_MINUS{700, 190, 50, 20};
constexpr CRect CONTRACT_WAGE{790, 188, 85, 24};
constexpr CRect CONTRACT_OFFER{710, 400, 210, 20};
constexpr CRect CONTRACT_CANCEL{710, 500, 210, 20};
// Wage steps the run may take down to what the board allows.
constexpr int MAX_WAGE_STEPS = 400;
// The shell's button of the club's pages (captioned with its name); the
// club page's Fixtures tab. The Fixtures page lists the club's matches of
// the season from the white rule under its headings down, a line each:
// a match played or running in grey, one to come yellow at home and white
// away (its date cell tells them apart).
constexpr CRect SHELL_CLUB{10, 125, 165, 20};
constexpr CRect TEAM_FIXTURES_TAB{340, 81, 120, 33};
constexpr CRect FIXTURES_RULE{210, 168, 770, 2};
constexpr CRect FIXTURES_LIST{210, 170, 770, 500};
constexpr int FIXTURE_DATE_X = 232, FIXTURE_DATE_W = 150, FIXTURE_FIRST_Y = 170, FIXTURE_LINE_STEP = 20;
constexpr int FIXTURE_TEXT_H = 16, FIXTURE_LINES = 25;
// Where the pointer rests between clicks: the page's title, no button.
constexpr int REST_X = 600, REST_Y = 20;

// The most screens one match day may pass through before the next home page.
constexpr int MAX_DAY_SCREENS = 60;
// The longest an Autoplay to the close of play may show no progress: its
// time of play moves as it is drawn, but the day's other matches are then
// played to their close unseen (slow under the sanitizers).
constexpr double AUTOPLAY_SECONDS = 300;
// The longest one day of a holiday may show no progress: each day is drawn
// before it is worked out, and the change of season's day does the most
// work (slow under the sanitizers on a busy machine).
constexpr double SEASON_HOLIDAY_SECONDS = 300;
// Ceilings on a whole step's time, over and above the waits' limits (which
// start again on every sign of progress): many times the longest each kind
// of step has taken, and well past the longest a wait within it may stand
// still, so that only a game that never gets there meets one, on a slow
// machine under load too. Measured on an 8-core machine, the steps that
// play no day took at most 20 s (the contract offer through the search
// screen), a world load with its screen still may take MENU_SECONDS.
constexpr double STEP_CEILING_SECONDS = 600;
// The steps that play days: a match day played (the watched first one 92 s,
// the others at most 23 s) and "Goto Next Match" (at most 8 s to a match
// day, 15 s through the change of season), where a wait may stand still
// for AUTOPLAY_SECONDS or SEASON_HOLIDAY_SECONDS.
constexpr double PLAY_CEILING_SECONDS = 1500;
// How long the home page must stay as it was after Continue for the
// holiday taken up again to count as ended at once: the game answers the
// click within a frame, the button's release already drawn.
constexpr double QUIET_HOME_SECONDS = 10;
// The most stops (questions) one "Goto Next Match" may meet on its way.
constexpr int MAX_HOLIDAY_STOPS = 12;
// The most match days a season may hold (each day of a match is one).
constexpr int MAX_SEASON_DAYS = 80;

// What "Goto Next Match" led to.
enum class ENext { MATCH_DAY, NEW_SEASON };
// Where a season's play stops: once no match is left (on the next season's
// home page), once a few match days are played with a fixture of the club
// still to come, or after one match day.
enum class EUntil { NO_MATCH_LEFT, BEFORE_SAVE, ONE_MATCH_DAY };
// The second season's match days before the save (every day of a match is
// one: the first season has played them all).
constexpr int SECOND_SEASON_DAYS_BEFORE_SAVE = 3;

// A season's timings.
struct CSeasonFigures {
    double md_wall = 0, md_cpu = 0;
    int mi_days = 0;
};

class WindowSeasonsRun : public CWindowRunKit {
protected:
    void SetUp() override
    {
        CWindowRunKit::SetUp();
        m_wallStart = Clock::now();
    }

    // One step of the run, timed: the game's CPU time, the wall time it
    // took and the longest its waits saw the screen without progress are
    // printed; false (with the step named) when it failed. The step fails
    // once it has taken `ceiling` seconds, whatever progress it shows.
    bool Step(const std::string& what, const std::function<void()>& body, double ceiling = STEP_CEILING_SECONDS)
    {
        ++mi_step;
        ms_stepName = what;
        const CProcess* game = m_game.get();
        double cpu = std::max(0.0, GameCpuMs());
        const auto wall = Clock::now();
        md_longestStill = 0;
        SetCeiling("step " + std::to_string(mi_step) + ": " + what, ceiling);
        body();
        ClearCeiling();
        // A step that starts the game counts its CPU time from nothing.
        if (m_game.get() != game)
            cpu = 0;
        const double seconds = std::chrono::duration<double>(Clock::now() - wall).count();
        if (HasFailure()) {
            std::printf("step %d: %s: NOT REACHED after %.1f s; the run stops here\n", mi_step, ms_stepName.c_str(),
                        seconds);
            std::fflush(stdout);
            return false;
        }
        md_stepCpu = GameCpuMs() - cpu;
        md_stepWall = seconds;
        std::printf("step %d: %s: %.0f ms CPU, %.1f s (at most %.1f s without progress)\n", mi_step,
                    ms_stepName.c_str(), md_stepCpu, seconds, md_longestStill);
        std::fflush(stdout);
        return true;
    }

    bool Blue(const CPicture& p, const CRect& r, double share = 0.5) const
    {
        return Share(p, mi_left, mi_top, r, ButtonBlue) > share;
    }

    // The lower rows of a button, below where its hint would show.
    CRect Lower(const CRect& r) const { return {r.x, r.y + HINT_ROWS, r.w, r.h - HINT_ROWS}; }

    bool Framed(const CPicture& p) const { return Blue(p, SHELL_NEWS) && Blue(p, SHELL_EXIT); }
    bool TodaysFixtures(const CPicture& p) const
    {
        return Framed(p) && Blue(p, TODAYS_STARTING) && Blue(p, TODAYS_IN_PROGRESS);
    }
    bool Home(const CPicture& p) const { return Framed(p) && Blue(p, HOME_NEXT_UNREAD); }
    // The club's match on its next day, on a morning when no fixture
    // starts: its toss or its match screen straight away.
    bool MatchGoesOn(const CPicture& p) const
    {
        return !Framed(p) && (Blue(p, TOSS_COIN) || Blue(p, MATCH_AUTOPLAY));
    }
    bool ShellContinue(const CPicture& p) const
    {
        return !m_continueLook.empty() && Pixels(p, Lower(SHELL_CONTINUE)) == m_continueLook;
    }

    // A click, then the pointer back where it rests, so that the next
    // screen's buttons show unlit.
    void Press(const CRect& button, const std::string& what)
    {
        ASSERT_NO_FATAL_FAILURE(ClickButton(button, what));
        ASSERT_NO_FATAL_FAILURE(MoveTo(REST_X, REST_Y));
    }

    // The home page settled with the pointer at rest: the shell's Continue
    // as it looks unlit is learnt there (the same button closes the other
    // pages of a day; the match screen's "Main Screen" in its place must
    // not be taken for it).
    void LearnContinue()
    {
        ASSERT_NO_FATAL_FAILURE(MoveTo(REST_X, REST_Y));
        m_continueLook = Settled(Lower(SHELL_CONTINUE), "the shell's Continue at rest");
        ASSERT_FALSE(m_continueLook.empty());
    }

    // A button's caption in white: the button can be used (a disabled one
    // has a grey caption).
    bool Usable(const CPicture& p, const CRect& r) const
    {
        return Share(p, mi_left, mi_top, r, [](int red, int g, int b) { return red > 240 && g > 240 && b > 240; })
               > 0.01;
    }

    // A click held long enough for the game's next tick to see the button
    // down, at a place that shows no lit look of its own (a row, a box);
    // the pointer then back at rest, before any hint shows.
    void SlowClick(int x, int y)
    {
        ASSERT_NO_FATAL_FAILURE(MoveTo(x, y));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_NO_FATAL_FAILURE(Xdo("mousedown 1"));
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        ASSERT_NO_FATAL_FAILURE(Xdo("mouseup 1"));
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        ASSERT_NO_FATAL_FAILURE(MoveTo(REST_X, REST_Y));
    }

    // A SlowClick at (x, y) and a wait until `done` holds; the last capture
    // (empty on a failure). A click the game missed (the button held too
    // briefly for a busy game's tick, or taken by something arriving
    // meanwhile) leaves the canvas as it was: once it has stood so for
    // REPLY_SECONDS the click is made again, CLICK_TRIES times in all. Once
    // anything on the canvas has changed the game has the click, and the
    // wait goes on as WaitUntil's without another.
    CPicture ClickUntil(int x, int y, const std::function<bool(const CPicture&)>& done, const std::string& what)
    {
        for (int attempt = 0; attempt < CLICK_TRIES; ++attempt) {
            const std::vector<uint8_t> before = Pixels(Capture(), CANVAS);
            SlowClick(x, y);
            if (HasFatalFailure())
                return {};
            bool changed = false;
            const auto again = Clock::now() + std::chrono::duration<double>(REPLY_SECONDS);
            const CPicture p = WaitUntil(
                [&](const CPicture& q) {
                    if (done(q))
                        return true;
                    changed = changed || Pixels(q, CANVAS) != before;
                    return !changed && Clock::now() >= again;
                },
                STEP_SECONDS, what);
            if (p.Empty() || done(p))
                return p;
            std::printf("  %s: the click showed nothing in %.0f s, made again\n", what.c_str(), REPLY_SECONDS);
        }
        ADD_FAILURE() << what << ": the game took none of " << CLICK_TRIES << " clicks";
        return {};
    }

    static bool White(int r, int g, int b) { return r > 200 && g > 200 && b > 200; }
    static bool Green(int r, int g, int b) { return g > r + 40 && g > b + 40 && g > 100; }
    static bool Grey(int r, int g, int b)
    {
        return r > 90 && r < 200 && std::abs(r - g) < 14 && std::abs(g - b) < 14;
    }

    // What covers the match screen's play.
    enum class ECover { NONE, REPLAY, POPUP, SELECT };
    ECover Cover(const CPicture& p) const
    {
        if (Share(p, mi_left, mi_top, REPLAY_FIELD, Green) > 0.5)
            return ECover::REPLAY;
        if (Blue(p, POPUP_OK))
            return ECover::POPUP;
        if (Share(p, mi_left, mi_top, SELECT_WINDOW_BODY, Grey) > 0.8)
            return ECover::SELECT;
        return ECover::NONE;
    }

    // One thing that covers play dealt with: a replay counted (it runs to
    // its end by itself), a popup's OK, a bowler chosen in the Select
    // Bowler window (the rows tried from the first down, the window closing
    // once one can bowl: first the men whose fitness bar is all green, as a
    // tired man would be asked to change again at once, then any). Clicks may be swallowed when something else
    // arrives meanwhile: the caller looks again and goes on.
    void DealWith(ECover cover)
    {
        if (cover != ECover::REPLAY)
            mb_inReplay = false;
        if (cover == ECover::REPLAY) {
            if (!mb_inReplay && ++mi_replays == 1)
                Keep("x11_match_replay.png");
            mb_inReplay = true;
        } else if (cover == ECover::POPUP) {
            const std::vector<uint8_t> before = Pixels(Capture(), POPUP_AREA);
            ASSERT_NO_FATAL_FAILURE(SlowClick(POPUP_OK.CentreX(), POPUP_OK.CentreY()));
            const auto end = Clock::now() + std::chrono::duration<double>(REPLY_SECONDS);
            while (Clock::now() < end && Pixels(Capture(), POPUP_AREA) == before)
                std::this_thread::sleep_for(LOOK_AGAIN);
        } else if (cover == ECover::SELECT) {
            if (++mi_selects == 1)
                Keep("x11_match_select_bowler.png");
            const CPicture window = Capture();
            for (const bool freshOnly : {true, false})
                for (int row = 0; row < SELECT_ROWS; ++row) {
                    const int y = SELECT_FIRST_ROW_Y + SELECT_ROW_STEP * row;
                    const CRect fitness{SELECT_FITNESS_X, y - 5, SELECT_FITNESS_W, 10};
                    if (freshOnly && Share(window, mi_left, mi_top, fitness, Green) < 0.8)
                        continue;
                    ASSERT_NO_FATAL_FAILURE(SlowClick(SELECT_ROW_X, y));
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    if (Cover(Capture()) != ECover::SELECT)
                        return;
                }
        }
    }

    // The match screen brought to rest: whatever covers play dealt with,
    // until two captures in a row show the same screen. With `waiting`
    // (the main button's look while play waits, at an AUTO pace) play that
    // runs on, as it may once a bowler is chosen, is paused first. Each
    // popup answered and bowler chosen is progress: the limit starts again.
    // The still screen.
    CPicture Rest(const std::string& what, const std::vector<uint8_t>* waiting = nullptr)
    {
        const auto limit = std::chrono::duration<double>(REST_SECONDS);
        auto end = Clock::now() + limit;
        std::vector<uint8_t> last;
        while (Clock::now() < end && !HasFailure()) {
            if (PastCeiling("the match screen at rest: " + what))
                return {};
            const CPicture p = Capture();
            if (p.Empty())
                continue;
            const ECover cover = Cover(p);
            if (cover != ECover::NONE) {
                DealWith(cover);
                if (cover != ECover::REPLAY)
                    end = Clock::now() + limit;
                last.clear();
                continue;
            }
            mb_inReplay = false;
            if (waiting && Pixels(p, Lower(MATCH_MAIN)) != *waiting) {
                SlowClick(MATCH_MAIN.CentreX(), MATCH_MAIN.CentreY());
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                last.clear();
                continue;
            }
            std::vector<uint8_t> now = Pixels(p, CANVAS);
            if (now == last)
                return p;
            last = std::move(now);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!HasFailure()) {
            Keep("x11_timeout.png");
            ADD_FAILURE() << "the match screen never came to rest: " << what << " (screen kept in x11_timeout.png)";
        }
        return {};
    }

    // One step of the bowl-mode slider by its arrow at `x`, on a screen at
    // rest (a popup arriving takes the click: then again).
    void StepSlider(int x)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            ASSERT_FALSE(Rest("before the slider").Empty());
            const std::vector<uint8_t> before = Pixels(Capture(), BOWL_MODE_SLIDER);
            ASSERT_NO_FATAL_FAILURE(MoveTo(x, SLIDER_Y));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ASSERT_NO_FATAL_FAILURE(Xdo("mousedown 1"));
            bool moved = false;
            const auto end = Clock::now() + std::chrono::duration<double>(REPLY_SECONDS);
            while (!moved && Clock::now() < end) {
                std::this_thread::sleep_for(LOOK_AGAIN);
                moved = Pixels(Capture(), BOWL_MODE_SLIDER) != before;
            }
            ASSERT_NO_FATAL_FAILURE(Xdo("mouseup 1"));
            ASSERT_NO_FATAL_FAILURE(MoveTo(REST_X, REST_Y));
            if (moved)
                return;
        }
        FAIL() << "the bowl-mode slider did not move";
    }

    // The main button pressed on a screen at rest; done once the screen
    // changes (play moved on, or something covers it).
    void PressMainAtRest(const std::string& what, const std::vector<uint8_t>* waiting = nullptr)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const CPicture still = Rest(what, waiting);
            ASSERT_FALSE(still.Empty());
            const std::vector<uint8_t> before = Pixels(still, CANVAS);
            ASSERT_NO_FATAL_FAILURE(SlowClick(MATCH_MAIN.CentreX(), MATCH_MAIN.CentreY()));
            bool changed = false;
            const auto end = Clock::now() + std::chrono::duration<double>(REPLY_SECONDS);
            while (!changed && Clock::now() < end) {
                std::this_thread::sleep_for(LOOK_AGAIN);
                const CPicture p = Capture();
                changed = !p.Empty() && Pixels(p, CANVAS) != before;
            }
            if (changed)
                return;
        }
        FAIL() << what << ": the main button did nothing";
    }

    // The first match watched: the bowl mode set to MANUAL: Each Over (play
    // stops at every over's end, so no click races it), overs bowled one
    // press at a time until a few have gone and a replay has been shown,
    // then the slider to AUTO: Fast and play followed at that pace for a
    // while, popups answered and bowlers chosen as they come; play then
    // brought to rest for Autoplay.
    void WatchThenFast()
    {
        Keep("x11_match.png");
        const auto start = Clock::now();
        for (int k = 0; k < 8 && Share(Capture(), mi_left, mi_top, BOWL_MODE_NAME, Yellow) < 0.01; ++k) {
            ASSERT_NO_FATAL_FAILURE(StepSlider(SLOWER_X));
        }
        ASSERT_GT(Share(Capture(), mi_left, mi_top, BOWL_MODE_NAME, Yellow), 0.01) << "no manual bowl mode";
        Keep("x11_match_each_over.png");
        int overs = 0;
        for (; overs < WATCH_OVERS || mi_replays == 0; ++overs) {
            ASSERT_LT(overs, WATCH_MOST_OVERS) << "no replay shown in " << overs << " overs";
            ASSERT_NO_FATAL_FAILURE(PressMainAtRest("an over bowled"));
        }
        std::printf("  watched %d overs at MANUAL: Each Over, %d replays shown, %.1f s\n", overs, mi_replays,
                    std::chrono::duration<double>(Clock::now() - start).count());
        for (int k = 0; k < STEPS_EACH_OVER_TO_FAST; ++k) {
            ASSERT_NO_FATAL_FAILURE(StepSlider(FASTER_X));
        }
        ASSERT_FALSE(Rest("AUTO: Fast set").Empty());
        Keep("x11_match_auto_fast.png");
        // Play at AUTO: Fast: the main button reads "Pause" while it runs;
        // whatever stops it is dealt with and play goes on.
        const std::vector<uint8_t> waiting = Pixels(Capture(), Lower(MATCH_MAIN));
        ASSERT_NO_FATAL_FAILURE(PressMainAtRest("Continue at AUTO: Fast"));
        const auto fast = Clock::now();
        int stops = 0;
        while (std::chrono::duration<double>(Clock::now() - fast).count() < FAST_SECONDS && !HasFailure()) {
            const CPicture p = Capture();
            const ECover cover = Cover(p);
            if (cover != ECover::NONE) {
                DealWith(cover);
            } else if (Pixels(p, Lower(MATCH_MAIN)) == waiting) {
                ++stops;
                PressMainAtRest("Continue at AUTO: Fast", &waiting);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_FALSE(HasFailure());
        // Paused, and the screen at rest (a click a popup took is made
        // again).
        ASSERT_FALSE(Rest("paused at AUTO: Fast", &waiting).Empty());
        ASSERT_EQ(Pixels(Capture(), Lower(MATCH_MAIN)), waiting) << "play would not pause";
        std::printf("  followed %.1f s at AUTO: Fast (%d stops), %d replays and %d bowler choices in all\n",
                    std::chrono::duration<double>(Clock::now() - fast).count(), stops, mi_replays, mi_selects);
    }

    // A contract offered to a player the club may sign, found with the
    // search screen: "Player Search", the filter's "Only available
    // players", Find, the first row's page, its Actions menu's contract
    // row, the contract offer screen (the wage taken down with "-" until
    // the board allows it), "Offer Contract", and back on his page; then
    // the home page again by the shell's news button.
    void OfferContractFromSearch()
    {
        ASSERT_NO_FATAL_FAILURE(Press(SHELL_PLAYER_SEARCH, "Player Search"));
        WaitUntil([&](const CPicture& p) { return Blue(p, SEARCH_FIND) && Blue(p, SEARCH_EDIT); }, STEP_SECONDS,
                  "the search screen");
        ASSERT_FALSE(HasFailure());
        ASSERT_NO_FATAL_FAILURE(Press(SEARCH_EDIT, "the search's Edit"));
        WaitUntil([&](const CPicture& p) { return Blue(p, FILTER_APPLY); }, STEP_SECONDS, "the filter window");
        ASSERT_FALSE(HasFailure());
        // The box ticked: its look changes.
        const std::vector<uint8_t> box = Settled(FILTER_ONLY_AVAILABLE, "the Only available players box");
        ClickUntil(FILTER_ONLY_AVAILABLE.CentreX(), FILTER_ONLY_AVAILABLE.CentreY(),
                   [&](const CPicture& p) { return Pixels(p, FILTER_ONLY_AVAILABLE) != box; },
                   "the Only available players box ticked");
        ASSERT_FALSE(HasFailure());
        ASSERT_NO_FATAL_FAILURE(Press(FILTER_APPLY, "the filter's Apply"));
        WaitUntil([&](const CPicture& p) { return !Blue(p, FILTER_APPLY, 0.2) && Blue(p, SEARCH_FIND); },
                  STEP_SECONDS, "the filter window closed");
        ASSERT_FALSE(HasFailure());
        ASSERT_NO_FATAL_FAILURE(Press(SEARCH_FIND, "Find"));
        WaitUntil([&](const CPicture& p) { return Usable(p, SEARCH_FIRST_ROW); }, STEP_SECONDS,
                  "a player in the search list");
        ASSERT_FALSE(HasFailure());
        Keep("x11_search.png");
        ClickUntil(SEARCH_FIRST_ROW.x + 40, SEARCH_FIRST_ROW.CentreY(),
                   [&](const CPicture& p) { return Usable(p, PLAYER_ACTIONS) && !Blue(p, SEARCH_FIND); },
                   "the player's page with its Actions tab");
        ASSERT_FALSE(HasFailure());
        // The menu opens under the tab.
        const std::vector<uint8_t> closed = Settled(ACTIONS_FIRST_ROW, "the page under the Actions menu");
        ASSERT_NO_FATAL_FAILURE(ClickButton(PLAYER_ACTIONS, "the Actions tab"));
        ASSERT_NO_FATAL_FAILURE(MoveTo(REST_X, REST_Y));
        WaitChange(ACTIONS_FIRST_ROW, closed, "the Actions menu");
        ASSERT_FALSE(HasFailure());
        Settled(ACTIONS_FIRST_ROW, "the Actions menu");
        ASSERT_FALSE(HasFailure());
        int length = 0;
        {
            const CPicture menu = Capture();
            for (int x = ACTIONS_TEXT_X; x < ACTIONS_FIRST_ROW.x + ACTIONS_FIRST_ROW.w; ++x)
                if (Share(menu, mi_left, mi_top, {x, ACTIONS_FIRST_ROW.y, 1, ACTIONS_FIRST_ROW.h}, White) > 0)
                    length = x - ACTIONS_TEXT_X;
        }
        const int row = length > RELEASE_ROW_LENGTH ? 1 : 0;
        std::printf("  the Actions menu's first row is %d pixels long: %s\n", length,
                    row ? "the club's own player, \"Offer new contract\"" : "\"Approach to sign\"");
        // The row is chosen once the pointer has rested on it (it shows lit).
        const CRect chosen{ACTIONS_FIRST_ROW.x, ACTIONS_FIRST_ROW.y + ACTIONS_ROW_STEP * row, ACTIONS_FIRST_ROW.w,
                           ACTIONS_FIRST_ROW.h};
        const std::vector<uint8_t> unlit = Settled(chosen, "the menu's contract row");
        ASSERT_NO_FATAL_FAILURE(MoveTo(chosen.x + 40, chosen.CentreY()));
        WaitChange(chosen, unlit, "the menu's contract row lit");
        ASSERT_FALSE(HasFailure());
        Keep("x11_player_actions.png");
        const CPicture offer = ClickUntil(
            chosen.x + 40, chosen.CentreY(),
            [&](const CPicture& p) {
                return (Blue(p, CONTRACT_OFFER) && Blue(p, CONTRACT_CANCEL) && Blue(p, CONTRACT_WAGE_MINUS))
                       || Blue(p, BOX_OK);
            },
            "the contract offer screen");
        ASSERT_FALSE(HasFailure());
        if (Blue(offer, BOX_OK))
            Keep("x11_refused.png");
        ASSERT_FALSE(Blue(offer, BOX_OK)) << "the approach was refused (screen kept in x11_refused.png)";
        Keep("x11_contract.png");
        // "-" until "Offer Contract" can be used: the wage within what the
        // board allows.
        int steps = 0;
        for (; steps < MAX_WAGE_STEPS && !Usable(Capture(), CONTRACT_OFFER); ++steps) {
            const std::vector<uint8_t> wage = Settled(CONTRACT_WAGE, "the offered wage");
            ClickUntil(CONTRACT_WAGE_MINUS.CentreX(), CONTRACT_WAGE_MINUS.CentreY(),
                       [&](const CPicture& p) { return Pixels(p, CONTRACT_WAGE) != wage; }, "the offered wage lowered");
            ASSERT_FALSE(HasFailure()) << "after " << steps << " presses of -";
        }
        ASSERT_LT(steps, MAX_WAGE_STEPS) << "Offer Contract never became usable";
        std::printf("  the wage lowered %d times until Offer Contract could be used\n", steps);
        ASSERT_NO_FATAL_FAILURE(MoveTo(REST_X, REST_Y));
        ASSERT_NO_FATAL_FAILURE(ClickButton(CONTRACT_OFFER, "Offer Contract"));
        ASSERT_NO_FATAL_FAILURE(MoveTo(REST_X, REST_Y));
        const CPicture back = WaitUntil(
            [&](const CPicture& p) {
                return (Usable(p, PLAYER_ACTIONS) && !Blue(p, CONTRACT_OFFER)) || Blue(p, BOX_OK);
            },
            STEP_SECONDS, "the player's page after the offer");
        ASSERT_FALSE(HasFailure());
        Keep("x11_contract_offered.png");
        if (Blue(back, BOX_OK)) {
            ASSERT_NO_FATAL_FAILURE(Press(BOX_OK, "the box's OK"));
        }
        ASSERT_NO_FATAL_FAILURE(Press(SHELL_NEWS, "the shell's news"));
        WaitUntil([&](const CPicture& p) { return Home(p); }, STEP_SECONDS, "the home page after the offer");
    }

    // The club's fixtures to come, as its Fixtures page shows them: from
    // the home page by the shell's club button and the page's Fixtures tab
    // (the club's page opens on the page it last showed, which may be its
    // Fixtures), and back by the shell's news button. (A new season's page
    // lists nothing until its fixtures are made.)
    void CountFixturesToCome(int& toCome)
    {
        auto fixtures = [&](const CPicture& p) { return Share(p, mi_left, mi_top, FIXTURES_RULE, White) > 0.9; };
        ASSERT_NO_FATAL_FAILURE(Press(SHELL_CLUB, "the shell's club button"));
        const CPicture club = WaitUntil(
            [&](const CPicture& p) { return Framed(p) && !Home(p) && Usable(p, TEAM_FIXTURES_TAB); }, STEP_SECONDS,
            "the club's page");
        ASSERT_FALSE(HasFailure());
        if (!fixtures(club)) {
            ASSERT_NO_FATAL_FAILURE(Press(TEAM_FIXTURES_TAB, "the Fixtures tab"));
            WaitUntil(fixtures, STEP_SECONDS, "the club's Fixtures page");
            ASSERT_FALSE(HasFailure());
        }
        Settled(FIXTURES_LIST, "the club's Fixtures page");
        ASSERT_FALSE(HasFailure());
        const CPicture page = Capture();
        // The last page read stays in the screenshots.
        Keep("x11_club_fixtures.png");
        ASSERT_TRUE(fixtures(page)) << "no fixtures list on the page";
        // Grey text is at most 200 bright; white and yellow are full.
        auto bright = [](int r, int g, int) { return r > 230 && g > 230; };
        toCome = 0;
        for (int line = 0; line < FIXTURE_LINES; ++line) {
            const CRect date{FIXTURE_DATE_X, FIXTURE_FIRST_Y + FIXTURE_LINE_STEP * line, FIXTURE_DATE_W,
                             FIXTURE_TEXT_H};
            if (Share(page, mi_left, mi_top, date, bright) > 0)
                ++toCome;
        }
        ASSERT_NO_FATAL_FAILURE(Press(SHELL_NEWS, "the shell's news"));
        WaitUntil([&](const CPicture& p) { return Home(p); }, STEP_SECONDS, "the home page after the fixtures");
    }

    // The item awaiting a reply on the home page answered with its first
    // reply, or, for a job offered elsewhere, declined with its second (the
    // run stays with its club); nothing when none waits. The buttons are
    // read as HomeReplyReading.h reads them: home_reply_reading_run reads
    // the drawn home page the same way, a job offer on it included.
    void AnswerWhatWaits()
    {
        const CPicture p = WaitUntil([&](const CPicture& q) { return Home(q); }, STEP_SECONDS, "the home page");
        ASSERT_FALSE(HasFailure());
        if (!ReplyWaits(p, mi_left, mi_top))
            return;
        // The last question answered stays in the screenshots.
        Keep("x11_question.png");
        ++mi_answers;
        if (OffersAJob(p, mi_left, mi_top)) {
            // Declined while a holiday waits for the answer, the game goes
            // back to the holiday; a holiday the question ended stays over.
            ++mi_jobsDeclined;
            ASSERT_NO_FATAL_FAILURE(Press(HOME_NEGATIVE, "the home page's second reply, declining a job"));
            WaitUntil(
                [&](const CPicture& q) { return (Home(q) && RepliesGone(q, mi_left, mi_top)) || HolidayBar(q) >= 0; },
                STEP_SECONDS, "the reply buttons gone");
            return;
        }
        ASSERT_NO_FATAL_FAILURE(Press(HOME_POSITIVE, "the home page's first reply"));
        WaitUntil([&](const CPicture& q) { return Home(q) && RepliesGone(q, mi_left, mi_top); }, STEP_SECONDS,
                  "the reply buttons gone");
    }

    // The holiday screen's bar: how far the season has come, in pixels of
    // yellow from its left end; -1 when the screen shows no such bar.
    int HolidayBar(const CPicture& p) const
    {
        int length = 0;
        const int y = mi_top + HOLIDAY_BAR_Y;
        if (y < 0 || y >= p.mi_height)
            return -1;
        for (int x = HOLIDAY_BAR_LEFT; x < HOLIDAY_BAR_RIGHT; ++x) {
            const int px = mi_left + x;
            if (px < 0 || px >= p.mi_width)
                return -1;
            const uint8_t* c = &p.mv_rgb[(static_cast<size_t>(y) * p.mi_width + px) * 3];
            if (Yellow(c[0], c[1], c[2])) {
                if (length != x - HOLIDAY_BAR_LEFT)
                    return -1;
                ++length;
            } else if (c[0] != 120 || c[1] != 120 || c[2] != 120) {
                return -1;
            }
        }
        return length;
    }

    // From the home page, "Goto Next Match": the holiday runs the days to
    // the club's next match day, whose fixtures open. Once the club has no
    // match left in the season the same holiday runs on through the change
    // of season, where the April season's own holiday takes over, to the
    // first day of the next October season, on the home page. The turn
    // shows on the holiday screen: its bar, how far the season has come,
    // starts again from its left end. The bar is followed through the
    // season's holidays (the club's last match day is far into the
    // season), so the turn into the April season is seen even when it
    // comes before the first capture of a holiday.
    //
    // A question on the way stops the holiday on the home page. It is
    // answered and the holiday taken up again with Continue, as a player
    // would: it goes on from where it stopped, with the season it began
    // in. ("Goto Next Match" would start a new holiday from that day, and
    // on the next season's first day that one runs on to the season's
    // first match.) A declined job sends the game back to the holiday by
    // itself.
    //
    // A holiday ends by itself on the next season's first day, and on the
    // club's match day: there the fixtures open, unless a question held
    // that morning, in which case the holiday taken up again ends at once
    // on the home page, and Continue opens them. Either way the holiday
    // may hand the home page back with no question, the holiday screen
    // unseen and nothing changed on the page: once the bar has been seen
    // starting again, that is the new season; before, the club's match
    // day.
    ENext GotoNextMatch()
    {
        bool turned = false, handedBack = false;
        int& bar = mi_seasonBar;
        // Whether the game has moved on since the last press: the holiday
        // screen shown or the date changed.
        bool moved = false;
        std::vector<uint8_t> band;
        auto follow = [&](const CPicture& q) {
            const int now = HolidayBar(q);
            if (now >= 0) {
                moved = true;
                if (bar >= 0 && now + HOLIDAY_BAR_SLACK < bar)
                    turned = true;
                bar = now;
            }
            if (!moved && Pixels(q, PROGRESS_BAND) != band)
                moved = true;
        };
        for (int stop = 0; stop < MAX_HOLIDAY_STOPS; ++stop) {
            const int answered = mi_answers, declined = mi_jobsDeclined;
            AnswerWhatWaits();
            if (HasFailure())
                return ENext::MATCH_DAY;
            if (stop > 0)
                std::printf("  the holiday stopped on the home page%s, its bar last at %d of %d pixels%s%s\n",
                            mi_answers > answered ? " for a question" : "", bar, HOLIDAY_BAR_RIGHT - HOLIDAY_BAR_LEFT,
                            turned ? ", seen starting again since Goto Next Match" : "",
                            handedBack ? ", handed back by the holiday itself" : "");
            else if (mi_answers > answered)
                std::printf("  a question answered before Goto Next Match\n");
            if (handedBack)
                return HandedBack(turned);
            const CPicture now = Capture();
            band = Pixels(now, PROGRESS_BAND);
            moved = false;
            bool resumed = false;
            if (!Home(now) && mi_jobsDeclined > declined) {
                // The job declined, the holiday goes on by itself.
                moved = true;
            } else if (stop > 0 && mi_jobsDeclined == declined) {
                Press(SHELL_CONTINUE, "Continue, back to the holiday");
                resumed = true;
            } else {
                Press(SHELL_GOTO_NEXT_MATCH, "Goto Next Match");
            }
            if (HasFailure())
                return ENext::MATCH_DAY;
            // The home page gives way to the holiday, unless its first day
            // already brought a question or the match day, or the holiday
            // taken up again ended at once.
            auto left = [&](const CPicture& q) {
                follow(q);
                return moved || !Home(q) || ReplyWaits(q, mi_left, mi_top) || TodaysFixtures(q);
            };
            if (resumed) {
                const bool gone = LeavesTheHomePage(left);
                if (HasFailure())
                    return ENext::MATCH_DAY;
                if (!gone) {
                    std::printf("  the holiday taken up again ended at once\n");
                    const CPicture home = Capture();
                    EXPECT_TRUE(Home(home) && RepliesGone(home, mi_left, mi_top))
                        << "the holiday taken up again left a question on the home page";
                    return HasFailure() ? ENext::MATCH_DAY : HandedBack(turned);
                }
            } else {
                WaitUntil(left, STEP_SECONDS, "the holiday after Goto Next Match");
                if (HasFailure())
                    return ENext::MATCH_DAY;
            }
            // A page of a day's end on the way, should the holiday stop on
            // one, is left with Continue. (The club's match goes on on the
            // next day of a match: the holiday stops there too, on the
            // day's fixtures or, when no fixture starts, the toss or the
            // match screen.)
            CPicture p;
            for (int page = 0; page < MAX_DAY_SCREENS; ++page) {
                p = WaitUntil(
                    [&](const CPicture& q) {
                        follow(q);
                        return TodaysFixtures(q) || MatchGoesOn(q) || Home(q) || ShellContinue(q);
                    },
                    SEASON_HOLIDAY_SECONDS,
                    "the club's next match day or the next season (or a question on the way)");
                if (HasFailure())
                    return ENext::MATCH_DAY;
                if (TodaysFixtures(p) || MatchGoesOn(p) || Home(p))
                    break;
                ++mi_dayEndPages;
                band = Pixels(p, PROGRESS_BAND);
                Press(SHELL_CONTINUE, "Continue on a day's page");
                if (HasFailure())
                    return ENext::MATCH_DAY;
                moved = false;
            }
            if (TodaysFixtures(p) || MatchGoesOn(p)) {
                EXPECT_FALSE(turned) << "the holiday through the change of season ran into a match day";
                return ENext::MATCH_DAY;
            }
            // The home page straight from the holiday, settled: its reply
            // buttons tell a question from the holiday's end.
            if (moved) {
                Settled(Lower(HOME_POSITIVE), "the home page the holiday stopped on");
                if (HasFailure())
                    return ENext::MATCH_DAY;
                const CPicture home = Capture();
                handedBack = Home(home) && RepliesGone(home, mi_left, mi_top);
            }
        }
        ADD_FAILURE() << "the holiday kept stopping for questions";
        return ENext::MATCH_DAY;
    }

    // The holiday handed the home page back with no question: the next
    // season once its bar has been seen starting again (the next season's
    // holidays follow a bar of their own); before, the club's match day,
    // whose fixtures Continue opens.
    ENext HandedBack(bool turned)
    {
        if (turned) {
            std::printf("  the holiday ended after its bar started again: a new season\n");
            mi_seasonBar = -1;
            return ENext::NEW_SEASON;
        }
        std::printf("  the holiday ended in the season it began: the club's match day, opened with Continue\n");
        Press(SHELL_CONTINUE, "Continue to the club's match day");
        if (HasFailure())
            return ENext::MATCH_DAY;
        WaitUntil([&](const CPicture& q) { return TodaysFixtures(q) || MatchGoesOn(q); }, STEP_SECONDS,
                  "the club's match day after the holiday handed the home page back");
        return ENext::MATCH_DAY;
    }

    // After Continue on the home page: whether the game leaves it (the
    // holiday shows, the date moves, a question or the match day comes)
    // within QUIET_HOME_SECONDS, or the home page stays as it was.
    bool LeavesTheHomePage(const std::function<bool(const CPicture&)>& left)
    {
        const auto start = Clock::now();
        for (;;) {
            const CPicture q = Capture();
            if (!q.Empty() && left(q))
                return true;
            if (!m_game->Running()) {
                ADD_FAILURE() << "the game ended after Continue\n" << m_game->Stderr();
                return true;
            }
            if (std::chrono::duration<double>(Clock::now() - start).count() >= QUIET_HOME_SECONDS)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    }

    // The club's match days of a season, each reached by "Goto Next Match"
    // and played to the next home page, until the season ends as `until`
    // says: when "Goto Next Match" finds no match left (what the screen
    // shows on the way: the holiday running into the next season, whose
    // home page it brings), on the home page once a few match days are
    // played and the club's Fixtures page shows a fixture still to come, or
    // after one match day. False when a step failed.
    bool PlaySeason(int season, CSeasonFigures& figures, EUntil until = EUntil::NO_MATCH_LEFT)
    {
        const std::string name = "season " + std::to_string(season) + ": ";
        const int first = figures.mi_days;
        while (figures.mi_days < MAX_SEASON_DAYS) {
            if (until == EUntil::ONE_MATCH_DAY && figures.mi_days > first)
                return true;
            if (until == EUntil::BEFORE_SAVE && figures.mi_days - first >= SECOND_SEASON_DAYS_BEFORE_SAVE) {
                int toCome = -1;
                if (!Step(name + "the club's Fixtures page", [&] { CountFixturesToCome(toCome); }))
                    return false;
                std::printf("  %d fixtures of the club to come\n", toCome);
                if (toCome >= 1)
                    return true;
            }
            const int day = figures.mi_days + 1;
            ENext next = ENext::MATCH_DAY;
            // What "Goto Next Match" leads to is known once the screen has
            // shown it.
            if (!Step(
                    name + "Goto Next Match: the club's next match day or the next season",
                    [&] {
                        next = GotoNextMatch();
                        ms_stepName = name
                                      + (next == ENext::NEW_SEASON
                                             ? "no match left: the holiday through the change of season to the "
                                               "next season's home page"
                                             : "Goto Next Match: match day " + std::to_string(day) + "'s fixtures");
                    },
                    PLAY_CEILING_SECONDS))
                return false;
            if (next == ENext::NEW_SEASON && until != EUntil::NO_MATCH_LEFT) {
                ADD_FAILURE() << name << "no match was left after " << figures.mi_days
                              << " match days: the holiday ran into the next season";
                return false;
            }
            if (next == ENext::NEW_SEASON) {
                md_holidayWall = md_stepWall;
                md_holidayCpu = md_stepCpu;
                return true;
            }
            figures.md_wall += md_stepWall;
            figures.md_cpu += md_stepCpu;
            const std::string what = "match day " + std::to_string(day);
            // The first match of the run is watched for a few overs.
            const bool watch = season == 1 && figures.mi_days == 0;
            if (!Step(name + what + (watch ? " watched, then AUTO: Fast," : "") + " played to the next home page",
                      [&] { PlayMatchDay(what, watch); }, PLAY_CEILING_SECONDS))
                return false;
            figures.md_wall += md_stepWall;
            figures.md_cpu += md_stepCpu;
            ++figures.mi_days;
        }
        ADD_FAILURE() << name << "more than " << MAX_SEASON_DAYS << " match days";
        return false;
    }

    // A match day from its fixtures to the next home page: Continue through
    // the day's pages, the eleven completed with "Auto Selection" when the
    // day refuses it, the toss (bowl when the club wins it), the match on
    // Autoplay to its close of play, any popup's OK, and Continue on.
    void PlayMatchDay(const std::string& day, bool watch = false)
    {
        bool autoplayed = false;
        for (int screens = 0; screens < MAX_DAY_SCREENS; ++screens) {
            const CPicture p = WaitUntil(
                [&](const CPicture& q) {
                    return Blue(q, BOX_OK) || Blue(q, TOSS_COIN) || Blue(q, TOSS_BOWL)
                           || (!autoplayed && Blue(q, MATCH_AUTOPLAY) && !Framed(q)) || Blue(q, POPUP_OK)
                           || Home(q) || ShellContinue(q);
                },
                autoplayed ? AUTOPLAY_SECONDS : STEP_SECONDS, day + ": the next page of the match day");
            ASSERT_FALSE(HasFailure());
            if (Home(p) && screens > 0)
                return;
            if (Blue(p, BOX_OK)) {
                ASSERT_NO_FATAL_FAILURE(Press(BOX_OK, "the box's OK"));
                const CPicture q = Capture();
                if (Blue(q, TEAM_AUTO_SELECTION)) {
                    ASSERT_NO_FATAL_FAILURE(Press(TEAM_AUTO_SELECTION, "Auto Selection"));
                }
            } else if (Blue(p, TOSS_COIN)) {
                ASSERT_NO_FATAL_FAILURE(Press(TOSS_COIN, "Do Coin Toss"));
                const CPicture q = WaitUntil(
                    [&](const CPicture& r) { return Blue(r, TOSS_BOWL) || Blue(r, TOSS_CONTINUE); }, STEP_SECONDS,
                    "the toss's outcome");
                ASSERT_FALSE(HasFailure());
                if (Blue(q, TOSS_BOWL)) {
                    ASSERT_NO_FATAL_FAILURE(Press(TOSS_BOWL, "Bowl"));
                }
                ASSERT_NO_FATAL_FAILURE(Press(TOSS_CONTINUE, "the toss's Continue"));
            } else if (Blue(p, POPUP_OK)) {
                ASSERT_NO_FATAL_FAILURE(DealWith(ECover::POPUP));
            } else if (!autoplayed && Blue(p, MATCH_AUTOPLAY) && !Framed(p)) {
                if (watch) {
                    ASSERT_NO_FATAL_FAILURE(WatchThenFast());
                    watch = false;
                }
                ASSERT_NO_FATAL_FAILURE(Press(MATCH_AUTOPLAY, "Autoplay"));
                WaitUntil([&](const CPicture& q) { return Blue(q, AUTOPLAY_YES); }, STEP_SECONDS,
                          "the Autoplay question");
                ASSERT_FALSE(HasFailure());
                ASSERT_NO_FATAL_FAILURE(Press(AUTOPLAY_YES, "Autoplay: Yes"));
                autoplayed = true;
                ++mi_matches;
            } else if (ShellContinue(p)) {
                ASSERT_NO_FATAL_FAILURE(Press(SHELL_CONTINUE, "Continue"));
            }
        }
        FAIL() << day << ": the day passed " << MAX_DAY_SCREENS << " pages without reaching the home page";
    }

    // The game's share of one core while it stands idle for `seconds`, once
    // the frames that follow the pointer's last move are over.
    double IdleCpuShare(double seconds)
    {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double cpu = GameCpuMs();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        return (GameCpuMs() - cpu) / (1000.0 * seconds);
    }

    double SinceStart() const { return std::chrono::duration<double>(Clock::now() - m_wallStart).count(); }

    std::vector<uint8_t> m_continueLook;
    std::string ms_stepName;
    int mi_replays = 0, mi_selects = 0;
    // Pages of a day's end that "Goto Next Match" stopped on; questions
    // answered on the home page, and of them the job offers declined.
    int mi_dayEndPages = 0;
    // The holiday bar last seen in the season (-1 before its first holiday).
    int mi_seasonBar = -1;
    int mi_answers = 0;
    int mi_jobsDeclined = 0;
    bool mb_inReplay = false;
    double md_stepCpu = 0, md_stepWall = 0;
    double md_holidayCpu = 0, md_holidayWall = 0;
    Clock::time_point m_wallStart;
    int mi_step = 0;
    int mi_matches = 0;
};

TEST_F(WindowSeasonsRun, NewCareerPlaysItsMatchDaysSavesAndLoadsInTheNextStart)
{
    std::string skip;
    ASSERT_NO_FATAL_FAILURE(PrepareX(skip));
    if (!skip.empty())
        GTEST_SKIP() << skip;
    const fs::path home = MakeHome();
    const fs::path saves = home / "Papers" / "TALV" / "Saves";

    ASSERT_TRUE(Step("the game's window", [&] { StartGame(home); }));
    ASSERT_TRUE(Step("the main menu", [&] {
        WaitUntil([&](const CPicture& p) { return Blue(p, MENU_NEW_GAME) && Blue(p, MENU_EXIT); }, MENU_SECONDS,
                  "the main menu");
    }));
    ASSERT_TRUE(Step("New Game: the new-career page", [&] {
        ASSERT_NO_FATAL_FAILURE(ClickButton(MENU_NEW_GAME, "New Game"));
        WaitUntil([&](const CPicture& p) { return Share(p, mi_left, mi_top, SETUP_FIRST_NAME_BOX, Dark) > 0.9; },
                  STEP_SECONDS, "the new-career page");
    }));
    ASSERT_TRUE(Step("the first club chosen", [&] {
        ASSERT_NO_FATAL_FAILURE(MoveTo(SETUP_FIRST_ROW.CentreX(), SETUP_FIRST_ROW.CentreY()));
        ASSERT_NO_FATAL_FAILURE(Xdo("mousedown 1"));
        ASSERT_NO_FATAL_FAILURE(Xdo("mouseup 1"));
        WaitUntil([&](const CPicture& p) { return Share(p, mi_left, mi_top, SETUP_FIRST_ROW_NAME, Yellow) > 0.01; },
                  STEP_SECONDS, "the first club chosen");
    }));
    ASSERT_TRUE(Step("Continue: the career's home page", [&] {
        ASSERT_NO_FATAL_FAILURE(Press(SETUP_CONTINUE, "the new-career page's Continue"));
        WaitUntil([&](const CPicture& p) { return Home(p); }, STEP_SECONDS, "the career's home page");
        ASSERT_FALSE(HasFailure());
        LearnContinue();
    }));
    // Ordinary days: Continue, the contract reminder answered on the way.
    for (int day = 1; day <= 2; ++day)
        ASSERT_TRUE(Step("Continue through an ordinary day", [&] {
            ASSERT_NO_FATAL_FAILURE(AnswerWhatWaits());
            ASSERT_NO_FATAL_FAILURE(Press(SHELL_CONTINUE, "the shell's Continue"));
            WaitUntil([&](const CPicture& p) { return Home(p); }, STEP_SECONDS, "the home page after Continue");
        }));
    Keep("x11_seasons_home.png");
    ASSERT_TRUE(Step("a contract offered to a player found with the search screen", [&] { OfferContractFromSearch(); }));

    // Season 1: every match day of the club, then the holiday.
    CSeasonFigures first;
    ASSERT_TRUE(PlaySeason(1, first));
    std::printf("figure: season 1 (%d match days): %.1f s wall, %.0f ms CPU\n", first.mi_days, first.md_wall,
                first.md_cpu);
    std::printf("figure: the holiday into the next season: %.1f s wall, %.0f ms CPU\n", md_holidayWall,
                md_holidayCpu);
    Keep("x11_seasons_next_season.png");

    // Idle on the home page.
    double idle = 0;
    ASSERT_TRUE(Step("idle on the home page", [&] {
        ASSERT_NO_FATAL_FAILURE(MoveTo(REST_X, REST_Y));
        idle = IdleCpuShare(10);
    }));
    std::printf("figure: CPU while idle on the home page: %.1f %% of a core (target under 5 %%)\n", 100 * idle);

    // Season 2 for a few match days, with a fixture of the club still to
    // come, so that the load has match days to play.
    CSeasonFigures second;
    ASSERT_TRUE(PlaySeason(2, second, EUntil::BEFORE_SAVE));
    const int beforeSave = second.mi_days;
    long peak = PeakMemoryKb();
    Keep("x11_seasons_before_save.png");

    ASSERT_TRUE(Step("Save & Exit", [&] {
        ASSERT_NO_FATAL_FAILURE(Press(SHELL_EXIT, "the shell's Exit"));
        for (const char* page : {"first", "second"}) {
            WaitUntil([&](const CPicture& p) { return Blue(p, EXIT_BUTTON_GAP) && !Framed(p); }, STEP_SECONDS,
                      std::string("the ") + page + " exit page");
            ASSERT_FALSE(HasFailure());
            ASSERT_NO_FATAL_FAILURE(ClickButton(EXIT_CONTINUE, std::string("Continue... on the ") + page + " page"));
        }
        WaitUntil([&](const CPicture& p) { return Blue(p, EXIT_SAVE) && !Blue(p, EXIT_BUTTON_GAP, 0.1); },
                  STEP_SECONDS, "the last exit page");
        ASSERT_FALSE(HasFailure());
        ASSERT_NO_FATAL_FAILURE(ClickButton(EXIT_SAVE, "Exit and save your current game", true));
        EXPECT_EQ(m_game->WaitExit(90), 0) << m_game->Stderr();
    }));
    std::vector<fs::path> files;
    if (fs::is_directory(saves))
        for (const auto& entry : fs::directory_iterator(saves))
            if (entry.path().extension() == ".scc")
                files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u) << "saves in " << saves;
    std::printf("figure: save file %s: %ju bytes\n", files[0].filename().c_str(),
                static_cast<uintmax_t>(fs::file_size(files[0])));

    ASSERT_TRUE(Step("the game started again: the main menu", [&] {
        StartGame(home, "game2.log");
        ASSERT_FALSE(HasFailure());
        WaitUntil([&](const CPicture& p) { return Blue(p, MENU_LOAD_GAME) && Blue(p, MENU_EXIT); }, MENU_SECONDS,
                  "the main menu of the second start");
    }));
    ASSERT_TRUE(Step("Load Game: the loaded career's home page", [&] {
        ASSERT_NO_FATAL_FAILURE(ClickButton(MENU_LOAD_GAME, "Load Game"));
        WaitUntil([&](const CPicture& p) { return Blue(p, LOAD_WINDOW_LOAD); }, STEP_SECONDS, "the Load Game window");
        ASSERT_FALSE(HasFailure());
        ASSERT_NO_FATAL_FAILURE(Press(LOAD_WINDOW_LOAD, "the window's Load Game"));
        // The career is read from the file in one go, the screen still
        // meanwhile: the limit of a world loaded.
        WaitUntil([&](const CPicture& p) { return Home(p); }, MENU_SECONDS, "the loaded career's home page");
    }));
    Keep("x11_seasons_loaded.png");
    // After the load: "Goto Next Match" and the match day it brings. (The
    // run ends there: the holiday on into the next April season would meet
    // job offers, which the run's first replies would accept.)
    ASSERT_TRUE(PlaySeason(2, second, EUntil::ONE_MATCH_DAY));
    EXPECT_GT(second.mi_days, beforeSave) << "no match day was left to play after the load";
    std::printf("figure: season 2 (%d match days): %.1f s wall, %.0f ms CPU (CPU of both starts)\n",
                second.mi_days, second.md_wall, second.md_cpu);
    peak = std::max(peak, PeakMemoryKb());
    std::printf("figure: peak memory: %.1f MB (target under 300 MB)\n", peak / 1024.0);
    Keep("x11_seasons_end.png");
    if (mi_dayEndPages > 0)
        std::printf("  Goto Next Match stopped %d times on a page of a day's end\n", mi_dayEndPages);
    if (mi_jobsDeclined > 0)
        std::printf("  %d job offers declined on the home page\n", mi_jobsDeclined);
    std::printf("figure: the whole run: %.1f s wall\n", SinceStart());
}
} // namespace

} // namespace windowseasonsruntest
