// A new career played in the game's own window with the mouse alone, past
// its first days: the club's match days by "Goto Next Match", each match
// day's selection, toss and match on the match screen played out with
// Autoplay, the home page left idle for a while, "Exit and save your
// current game", the game started again, Load Game and one more match day.
// The run sees only the screen (xwd captures) and the documents folder.
//
// Each step prints the game's CPU time and the wall time it took; the run
// stops at the first step that does not reach its screen, naming it (the
// screen it met kept in build/screenshots/x11_timeout.png). At the end it
// prints the save file's size, the game's peak memory and its CPU use while
// idle on the home page.
#include "tests/shell/WindowRunKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace windowseasonsruntest {

namespace {

using namespace windowrun;

// Places on the game's 1024 x 768 canvas, from the screens' own layouts (a
// window's buttons sit below its 25-pixel title).
constexpr CRect MENU_LOAD_GAME{387, 339, 250, 23};
constexpr CRect LOAD_WINDOW_LOAD{287, 424, 150, 23};
constexpr CRect HOME_NEXT_UNREAD{220, 655, 250, 20};
constexpr CRect TEAM_AUTO_SELECTION{782, 173, 150, 20};
constexpr CRect BOX_OK{442, 429, 110, 20};
constexpr CRect TOSS_COIN{250, 640, 220, 20};
constexpr CRect TOSS_BOWL{372, 640, 100, 20};
constexpr CRect TOSS_CONTINUE{895, 735, 110, 20};
constexpr CRect MATCH_AUTOPLAY{10, 737, 118, 20};
constexpr CRect AUTOPLAY_YES{402, 405, 100, 20};
constexpr CRect POPUP_OK{310, 600, 80, 20};
// Where the pointer rests between clicks: the page's title, no button.
constexpr int REST_X = 600, REST_Y = 20;

// The most screens one match day may pass through before the next home page.
constexpr int MAX_DAY_SCREENS = 60;
// An Autoplay to the close of play, drawn as it runs (slow under the
// sanitizers).
constexpr double AUTOPLAY_SECONDS = 300;

class WindowSeasonsRun : public CWindowRunKit {
protected:
    void SetUp() override
    {
        CWindowRunKit::SetUp();
        m_wallStart = Clock::now();
    }

    // One step of the run, timed: the game's CPU time and the wall time it
    // took are printed; false (with the step named) when it failed.
    bool Step(const std::string& what, const std::function<void()>& body)
    {
        ++mi_step;
        const CProcess* game = m_game.get();
        double cpu = std::max(0.0, GameCpuMs());
        const auto wall = Clock::now();
        body();
        // A step that starts the game counts its CPU time from nothing.
        if (m_game.get() != game)
            cpu = 0;
        const double seconds = std::chrono::duration<double>(Clock::now() - wall).count();
        if (HasFailure()) {
            std::printf("step %d: %s: NOT REACHED after %.1f s; the run stops here\n", mi_step, what.c_str(),
                        seconds);
            std::fflush(stdout);
            return false;
        }
        std::printf("step %d: %s: %.0f ms CPU, %.1f s\n", mi_step, what.c_str(), GameCpuMs() - cpu, seconds);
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
    bool Home(const CPicture& p) const { return Framed(p) && Blue(p, HOME_NEXT_UNREAD); }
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

    // The item awaiting a reply on the home page answered with its first
    // reply; nothing when none waits.
    void AnswerWhatWaits()
    {
        const CPicture p = WaitUntil([&](const CPicture& q) { return Home(q); }, STEP_SECONDS, "the home page");
        ASSERT_FALSE(HasFailure());
        if (!Blue(p, HOME_POSITIVE))
            return;
        ASSERT_NO_FATAL_FAILURE(Press(HOME_POSITIVE, "the home page's first reply"));
        WaitUntil([&](const CPicture& q) { return Home(q) && !Blue(q, HOME_POSITIVE, 0.1); }, STEP_SECONDS,
                  "the reply buttons gone");
    }

    // From the home page, "Goto Next Match": the holiday runs the days to
    // the club's next match day, whose fixtures open. A question on the way
    // stops the holiday on the home page: it is answered and the holiday
    // taken again.
    void GotoNextMatch()
    {
        for (int again = 0; again < 5; ++again) {
            ASSERT_NO_FATAL_FAILURE(AnswerWhatWaits());
            ASSERT_NO_FATAL_FAILURE(Press(SHELL_GOTO_NEXT_MATCH, "Goto Next Match"));
            const CPicture p = WaitUntil(
                [&](const CPicture& q) {
                    return (Framed(q) && Blue(q, TODAYS_STARTING)) || (Home(q) && Blue(q, HOME_POSITIVE));
                },
                HOLIDAY_SECONDS, "the club's next match day (or a question on the way)");
            ASSERT_FALSE(HasFailure());
            if (Blue(p, TODAYS_STARTING))
                return;
        }
        FAIL() << "the holiday kept stopping for questions";
    }

    // A match day from its fixtures to the next home page: Continue through
    // the day's pages, the eleven completed with "Auto Selection" when the
    // day refuses it, the toss (bowl when the club wins it), the match on
    // Autoplay to its close of play, any popup's OK, and Continue on.
    void PlayMatchDay(const std::string& day)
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
                ASSERT_NO_FATAL_FAILURE(Press(POPUP_OK, "the popup's OK"));
            } else if (!autoplayed && Blue(p, MATCH_AUTOPLAY) && !Framed(p)) {
                if (mi_matches == 0)
                    Keep("x11_match.png");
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

    const double seasonCpu = GameCpuMs();
    const double seasonWall = SinceStart();
    constexpr int MATCH_DAYS = 2;
    for (int match = 1; match <= MATCH_DAYS; ++match) {
        const std::string day = "match day " + std::to_string(match);
        ASSERT_TRUE(Step("Goto Next Match: " + day + "'s fixtures", [&] { GotoNextMatch(); }));
        ASSERT_TRUE(Step(day + " played to the next home page", [&] { PlayMatchDay(day); }));
    }
    std::printf("figure: season 1 (%d match days): %.1f s wall, %.0f ms CPU\n", MATCH_DAYS, SinceStart() - seasonWall,
                GameCpuMs() - seasonCpu);

    // Idle on the home page.
    double idle = 0;
    ASSERT_TRUE(Step("idle on the home page", [&] {
        ASSERT_NO_FATAL_FAILURE(MoveTo(REST_X, REST_Y));
        idle = IdleCpuShare(10);
    }));
    std::printf("figure: CPU while idle on the home page: %.1f %% of a core (target under 5 %%)\n", 100 * idle);
    const long peak = PeakMemoryKb();
    std::printf("figure: peak memory: %.1f MB (target under 300 MB)\n", peak / 1024.0);
    Keep("x11_seasons_idle_home.png");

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
        WaitUntil([&](const CPicture& p) { return Home(p); }, STEP_SECONDS, "the loaded career's home page");
    }));
    Keep("x11_seasons_loaded.png");
    ASSERT_TRUE(Step("Goto Next Match after the load", [&] { GotoNextMatch(); }));
    ASSERT_TRUE(Step("the match day after the load played to the next home page",
                     [&] { PlayMatchDay("the match day after the load"); }));
    Keep("x11_seasons_end.png");
    std::printf("figure: the whole run: %.1f s wall\n", SinceStart());
}

} // namespace

} // namespace windowseasonsruntest
