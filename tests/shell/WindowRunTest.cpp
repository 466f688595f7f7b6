// The game's own executable in a real window under a virtual X server, played
// with the mouse alone as a new user would: the main menu, a new career with
// the first club, two presses of the shell's Continue, the contract reminder
// answered and "Goto Next Match" to the club's first match day, and the exit pages
// with "Exit and save your current game". The mouse comes from xdotool; the
// test sees only what is on the screen (xwd captures read through netpbm) and
// what the program leaves in its documents folder.
//
// Each click waits, at every stage, until the screen shows that the game has
// taken it (the button lit under the pointer, then pressed, then let go), so
// no two steps can fall into one tick of the game however busy the machine.
// A second test holds the kit's ceiling on a step's whole time to its word,
// with a ticking clock in the game's place.
#include "tests/shell/WindowRunKit.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace windowruntest {

namespace {

using namespace windowrun;

class WindowRunTest : public CWindowRunKit {};

TEST_F(WindowRunTest, NewCareerPlayedWithTheMouseIsSavedOnExit)
{
    std::string skip;
    ASSERT_NO_FATAL_FAILURE(PrepareX(skip));
    if (!skip.empty())
        GTEST_SKIP() << skip;

    const fs::path home = MakeHome();
    const fs::path saves = home / "Papers" / "TALV" / "Saves";
    const fs::path options = home / "Papers" / "TALV" / "Options";
    const std::string dayBefore = TodayTag();
    ASSERT_NO_FATAL_FAILURE(StartGame(home));

    // The loading screen, then the menu with its buttons.
    WaitUntil(
        [&](const CPicture& p) {
            return Share(p, mi_left, mi_top, MENU_NEW_GAME, ButtonBlue) > 0.5
                   && Share(p, mi_left, mi_top, MENU_EXIT, ButtonBlue) > 0.5;
        },
        MENU_SECONDS, "the main menu");
    ASSERT_FALSE(HasFailure());
    Keep("x11_menu.png");

    // New Game: the new-career page with its empty name boxes.
    ASSERT_NO_FATAL_FAILURE(ClickButton(MENU_NEW_GAME, "New Game"));
    WaitUntil([&](const CPicture& p) { return Share(p, mi_left, mi_top, SETUP_FIRST_NAME_BOX, Dark) > 0.9; },
              STEP_SECONDS, "the new-career page");
    ASSERT_FALSE(HasFailure());

    // The first club row: its name turns yellow.
    ASSERT_NO_FATAL_FAILURE(MoveTo(SETUP_FIRST_ROW.CentreX(), SETUP_FIRST_ROW.CentreY()));
    ASSERT_NO_FATAL_FAILURE(Xdo("mousedown 1"));
    ASSERT_NO_FATAL_FAILURE(Xdo("mouseup 1"));
    WaitUntil([&](const CPicture& p) { return Share(p, mi_left, mi_top, SETUP_FIRST_ROW_NAME, Yellow) > 0.01; },
              STEP_SECONDS, "the first club chosen");
    ASSERT_FALSE(HasFailure());
    Keep("x11_setup.png");

    // Continue: the career's first day runs and its home page opens in the
    // shell's frame.
    ASSERT_NO_FATAL_FAILURE(ClickButton(SETUP_CONTINUE, "the new-career page's Continue"));
    auto framed = [&](const CPicture& p) {
        return Share(p, mi_left, mi_top, SHELL_NEWS, ButtonBlue) > 0.5
               && Share(p, mi_left, mi_top, SHELL_EXIT, ButtonBlue) > 0.5;
    };
    WaitUntil(framed, STEP_SECONDS, "the career's home page");
    ASSERT_FALSE(HasFailure());

    // Two days' Continue; the second day holds on the contract reminder
    // that waits for the user's reply, which is as it should be, and a box
    // says so; its OK closes it.
    ASSERT_NO_FATAL_FAILURE(ClickButton(SHELL_CONTINUE, "the shell's Continue"));
    ASSERT_NO_FATAL_FAILURE(ClickButton(SHELL_CONTINUE, "the shell's Continue a second time"));
    WaitUntil(framed, STEP_SECONDS, "the home page after Continue");
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(ClickButton(MESSAGE_BOX_OK, "the OK of the box on the held day"));
    Keep("x11_home.png");

    // The reminder answered ("Ask assistant to handle"), then "Goto Next
    // Match": the holiday runs the days by itself to the club's first match
    // day, whose fixtures page opens.
    ASSERT_NO_FATAL_FAILURE(ClickButton(HOME_POSITIVE, "the reminder's first reply"));
    WaitUntil([&](const CPicture& p) { return Share(p, mi_left, mi_top, HOME_POSITIVE, ButtonBlue) < 0.1; },
              STEP_SECONDS, "the reply buttons gone");
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(ClickButton(SHELL_GOTO_NEXT_MATCH, "Goto Next Match"));
    WaitUntil([&](const CPicture& p) { return Share(p, mi_left, mi_top, TODAYS_STARTING, ButtonBlue) > 0.5; },
              HOLIDAY_SECONDS, "today's fixtures on the club's match day");
    ASSERT_FALSE(HasFailure());
    Keep("x11_todays_fixtures.png");

    // Exit: the first of the exit pages.
    ASSERT_NO_FATAL_FAILURE(ClickButton(SHELL_EXIT, "the shell's Exit"));
    auto advertPage = [&](const CPicture& p) {
        return Share(p, mi_left, mi_top, EXIT_BUTTON_GAP, ButtonBlue) > 0.5 && !framed(p);
    };
    WaitUntil(advertPage, STEP_SECONDS, "the first exit page");
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(ClickButton(EXIT_CONTINUE, "Continue... on the first exit page"));
    ASSERT_NO_FATAL_FAILURE(ClickButton(EXIT_CONTINUE, "Continue... on the second exit page"));
    // The last page: the save and no-save buttons with a gap between them.
    WaitUntil(
        [&](const CPicture& p) {
            return Share(p, mi_left, mi_top, EXIT_SAVE, ButtonBlue) > 0.5
                   && Share(p, mi_left, mi_top, EXIT_BUTTON_GAP, ButtonBlue) < 0.1;
        },
        STEP_SECONDS, "the last exit page");
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(ClickButton(EXIT_SAVE, "Exit and save your current game", true));

    // The program ends by itself, with success. The sanitizer build's leak
    // check at exit walks the X11 libraries' heap slowly: a generous wait.
    EXPECT_EQ(m_game->WaitExit(90), 0) << m_game->Stderr();
    const std::string dayAfter = TodayTag();

    // The career's save: the club's name and the tag of the day it began
    // (today, or yesterday's date when midnight passed during the run)
    // with its number, 7 to 776.
    std::vector<std::string> names;
    if (fs::is_directory(saves))
        for (const auto& entry : fs::directory_iterator(saves))
            if (entry.path().extension() == ".scc")
                names.push_back(entry.path().filename().string());
    ASSERT_EQ(names.size(), 1u) << "saves in " << saves;
    std::smatch m;
    const std::regex pattern("New South Wales Sentinels ([0-9]+)\\.scc");
    ASSERT_TRUE(std::regex_match(names[0], m, pattern)) << names[0];
    const std::string tag = m[1];
    bool tagFits = false;
    for (const std::string& day : {dayBefore, dayAfter})
        if (tag.size() > day.size() && tag.compare(0, day.size(), day) == 0) {
            const int number = std::atoi(tag.c_str() + day.size());
            tagFits |= number >= 7 && number <= 776 && tag[day.size()] != '0';
        }
    EXPECT_TRUE(tagFits) << names[0] << " (today " << dayAfter << ")";
    EXPECT_GT(fs::file_size(saves / names[0]), 0u);
    EXPECT_TRUE(fs::is_regular_file(options / "talv.ini")) << options;
}

// The captures read the screen from the file the X server keeps it in: the
// very pixels xwd captures of the root window, a window's drawing in its
// place and nothing of the pointer over it. A clock that stands still for
// an hour is the window.
TEST_F(WindowRunTest, TheScreenReadFromTheServersFileIsWhatXwdCaptures)
{
    std::string skip;
    ASSERT_NO_FATAL_FAILURE(PrepareX(skip));
    if (!skip.empty())
        GTEST_SKIP() << skip;
    ASSERT_TRUE(OnPath("xclock")) << "xclock is missing (x11-apps)";
    m_game = std::make_unique<CProcess>(
        std::vector<std::string>{"xclock", "-update", "3600", "-geometry", "300x200+100+50"},
        std::vector<std::string>{"DISPLAY=" + ms_display}, m_work.string(), (m_work / "xclock.log").string());
    ASSERT_TRUE(m_game->Started());
    // The clock's face drawn: no longer the black of the empty screen.
    const CRect face{100, 50, 300, 200};
    const CPicture drawn = WaitUntil(
        [&](const CPicture& p) { return Share(p, 0, 0, face, [](int r, int g, int b) { return r + g + b > 0; }) > 0.5; },
        STEP_SECONDS, "the clock's window");
    ASSERT_FALSE(drawn.Empty());
    ASSERT_NO_FATAL_FAILURE(Xdo("mousemove 250 150"));
    const CPicture fromFile = ParseXwdScreen(ReadWhole(m_work / "Xvfb_screen0")), fromXwd = XwdCapture();
    ASSERT_EQ(fromFile.mi_width, 1280);
    ASSERT_EQ(fromFile.mi_height, 1024);
    EXPECT_EQ(fromXwd.mi_width, fromFile.mi_width);
    EXPECT_EQ(fromXwd.mi_height, fromFile.mi_height);
    EXPECT_TRUE(fromXwd.mv_rgb == fromFile.mv_rgb);
    EXPECT_TRUE(fromFile.mv_rgb == drawn.mv_rgb) << "the pointer shows in the capture";
}

// A step's ceiling holds however the screen moves. A digital clock ticking
// across the progress band stands in for a game caught in a loop that
// still moves its clock: it keeps a wait's own limit from ever running
// out, yet the wait fails once the step's ceiling has passed, naming the
// step and what it waited for, and the step's next wait fails at once
// without a second report.
TEST_F(WindowRunTest, AStepThatShowsProgressButNeverArrivesFailsAtItsCeiling)
{
    std::string skip;
    ASSERT_NO_FATAL_FAILURE(PrepareX(skip));
    if (!skip.empty())
        GTEST_SKIP() << skip;
    ASSERT_TRUE(OnPath("xclock")) << "xclock is missing (x11-apps)";
    // The screen kept at the ceiling goes to the test's own folder, not over
    // a real run's.
    m_shots = m_work / "shots";
    fs::create_directories(m_shots);
    m_game = std::make_unique<CProcess>(
        std::vector<std::string>{"xclock", "-digital", "-update", "1", "-geometry", "1024x103+0+0"},
        std::vector<std::string>{"DISPLAY=" + ms_display}, m_work.string(), (m_work / "xclock.log").string());
    ASSERT_TRUE(m_game->Started());

    // The clock changes the band every second: a wait would run on for
    // ever within a limit of a few seconds.
    constexpr double LIMIT = 5, CEILING = 12;
    // Were the ceiling not to hold, the wait would end by itself well after
    // it, with no failure.
    const auto start = Clock::now();
    const auto backstop =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(3 * CEILING));
    const auto never = [&](const CPicture&) { return Clock::now() > backstop; };
    SetCeiling("a clock's step", CEILING);
    EXPECT_NONFATAL_FAILURE(WaitUntil(never, LIMIT, "a page that never comes"),
                            "step \"a clock's step\" passed its ceiling of 12 s waiting for a page that never comes");
    EXPECT_GE(std::chrono::duration<double>(Clock::now() - start).count(), CEILING);
    EXPECT_TRUE(fs::is_regular_file(m_shots / "x11_timeout.png"));

    // A wait that did not fail at once would look at the screen again and
    // again for its whole limit (the backstop is far off): it looks once,
    // however long that look takes on a busy machine.
    const int captures = mi_captures;
    EXPECT_TRUE(WaitUntil(never, LIMIT, "the next page").Empty());
    EXPECT_EQ(mi_captures - captures, 1);
}

} // namespace

} // namespace windowruntest
