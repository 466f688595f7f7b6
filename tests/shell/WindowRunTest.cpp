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
#include "tests/shell/ChildProcessKit.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace windowruntest {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Places on the game's 1024 x 768 canvas, from the screens' own layouts.
struct CRect {
    int x, y, w, h;
    bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    int CentreX() const { return x + w / 2; }
    int CentreY() const { return y + h / 2; }
};

// Main menu.
constexpr CRect MENU_NEW_GAME{387, 289, 250, 23};
constexpr CRect MENU_EXIT{387, 389, 250, 23};
// New-career page: the first-name box, the first club row and Continue.
constexpr CRect SETUP_FIRST_NAME_BOX{513, 155, 220, 30};
constexpr CRect SETUP_FIRST_ROW{312, 320, 400, 49};
constexpr CRect SETUP_FIRST_ROW_NAME{372, 321, 340, 48};
constexpr CRect SETUP_CONTINUE{895, 735, 110, 20};
// The shell's frame round the career's pages.
constexpr CRect SHELL_NEWS{10, 90, 165, 20};
constexpr CRect SHELL_EXIT{10, 685, 165, 20};
constexpr CRect SHELL_CONTINUE{895, 737, 110, 20};
constexpr CRect SHELL_GOTO_NEXT_MATCH{430, 737, 165, 20};
// The home page's first reply button, and today's fixtures' "Starting Today".
constexpr CRect HOME_POSITIVE{220, 610, 200, 20};
constexpr CRect TODAYS_STARTING{685, 118, 150, 20};
// Exit pages: one wide "Continue..." on the first two, the save and no-save
// buttons side by side on the last.
constexpr CRect EXIT_CONTINUE{370, 650, 649, 23};
constexpr CRect EXIT_SAVE{370, 650, 300, 23};
// The gap between the last page's two buttons, above the wide button's caption.
constexpr CRect EXIT_BUTTON_GAP{675, 651, 40, 8};

// A button's hint box covers its top eleven rows once the pointer has rested
// on it; the rows below show only the button itself.
constexpr int HINT_ROWS = 12;

constexpr double STEP_SECONDS = 30;
// A sanitizer build on a machine busy with other builds loads its world
// slowly; the wait ends as soon as the menu is there.
constexpr double MENU_SECONDS = 120;
// A holiday of some ten days, each drawn as it runs (the sanitizer build is
// slow at it).
constexpr double HOLIDAY_SECONDS = 120;

// An RGB picture, rows top to bottom.
struct CPicture {
    int mi_width = 0, mi_height = 0;
    std::vector<uint8_t> mv_rgb;
    bool Empty() const { return mv_rgb.empty(); }
};

// A binary PPM (P6) as netpbm writes it; 16-bit samples are scaled to 8.
CPicture ParsePpm(const std::string& data)
{
    CPicture pic;
    size_t pos = 0;
    auto skipSpace = [&] {
        while (pos < data.size()) {
            if (data[pos] == '#') {
                while (pos < data.size() && data[pos] != '\n')
                    ++pos;
            } else if (std::isspace(static_cast<unsigned char>(data[pos]))) {
                ++pos;
            } else {
                break;
            }
        }
    };
    auto number = [&]() -> long {
        skipSpace();
        long n = 0;
        bool any = false;
        while (pos < data.size() && std::isdigit(static_cast<unsigned char>(data[pos])) && n < 1000000) {
            n = n * 10 + (data[pos++] - '0');
            any = true;
        }
        return any ? n : -1;
    };
    if (data.size() < 2 || data[0] != 'P' || data[1] != '6')
        return pic;
    pos = 2;
    const long w = number(), h = number(), maxval = number();
    if (w <= 0 || h <= 0 || maxval <= 0 || maxval > 65535 || pos >= data.size())
        return pic;
    ++pos; // the one whitespace before the samples
    const size_t bytesPerSample = maxval > 255 ? 2 : 1;
    const size_t samples = static_cast<size_t>(w) * static_cast<size_t>(h) * 3;
    if (data.size() - pos < samples * bytesPerSample)
        return pic;
    pic.mi_width = static_cast<int>(w);
    pic.mi_height = static_cast<int>(h);
    pic.mv_rgb.resize(samples);
    for (size_t i = 0; i < samples; ++i) {
        unsigned v = static_cast<unsigned char>(data[pos + i * bytesPerSample]);
        if (bytesPerSample == 2)
            v = v << 8 | static_cast<unsigned char>(data[pos + i * 2 + 1]);
        pic.mv_rgb[i] = static_cast<uint8_t>((v * 255u + static_cast<unsigned>(maxval) / 2) / static_cast<unsigned>(maxval));
    }
    return pic;
}

// What share of a rectangle's pixels pass a test of their colour.
double Share(const CPicture& pic, int left, int top, const CRect& r,
             const std::function<bool(int, int, int)>& test)
{
    int hits = 0, all = 0;
    for (int y = top + r.y; y < top + r.y + r.h; ++y)
        for (int x = left + r.x; x < left + r.x + r.w; ++x) {
            if (x < 0 || y < 0 || x >= pic.mi_width || y >= pic.mi_height)
                continue;
            const uint8_t* p = &pic.mv_rgb[(static_cast<size_t>(y) * pic.mi_width + x) * 3];
            ++all;
            hits += test(p[0], p[1], p[2]) ? 1 : 0;
        }
    return all ? static_cast<double>(hits) / all : 0.0;
}

// The blue of the game's buttons; dark fill; the yellow of a chosen name.
bool ButtonBlue(int r, int, int b) { return b > r + 60 && b > 120; }
bool Dark(int r, int g, int b) { return r < 40 && g < 40 && b < 40; }
bool Yellow(int r, int g, int b) { return r > 180 && g > 180 && b < 90; }

// Output of a shell command and its exit status.
struct CCommandResult {
    std::string ms_out;
    int mi_status = -1;
};

CCommandResult RunCommand(const std::string& command)
{
    CCommandResult result;
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        return result;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        result.ms_out.append(buf, n);
    const int status = pclose(p);
    result.mi_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool OnPath(const char* tool)
{
    return RunCommand(std::string("command -v ") + tool + " >/dev/null 2>&1").mi_status == 0;
}

using childprocess::CProcess;

// "<day><month>" of today's date (UTC), as the save name's tag begins.
std::string TodayTag()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return std::to_string(utc.tm_mday) + std::to_string(utc.tm_mon + 1);
}

class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_work = fs::path(testing::TempDir()) / ("kb_window_run_" + std::to_string(getpid()));
        fs::remove_all(m_work);
        fs::create_directories(m_work);
        m_shots = fs::path(KB_GAME_DIR_PATH).parent_path() / "screenshots";
        fs::create_directories(m_shots);
    }
    void TearDown() override
    {
        m_game.reset();
        if (m_xserver) {
            m_xserver->Signal(SIGTERM);
            m_xserver->WaitExit(10);
            m_xserver.reset();
        }
        fs::remove_all(m_work);
    }

    // Starts Xvfb on a display number it chooses itself (no race with other
    // runs for a free number) and waits until it takes connections. False
    // when it cannot start or never answers: the machine's fault, not the
    // game's.
    bool StartXServer(std::string& why)
    {
        int fds[2];
        if (pipe(fds) != 0) {
            why = "no pipe";
            return false;
        }
        // -noreset: by default the server resets whenever its last client
        // leaves, and a connection arriving during the reset is refused;
        // the probe below is such a client, and the game comes right after.
        m_xserver = std::make_unique<CProcess>(
            std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "3", "-noreset", "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp"},
            std::vector<std::string>{}, "", (m_work / "xvfb.log").string(), fds[1]);
        close(fds[1]);
        std::string number;
        const auto end = Clock::now() + std::chrono::seconds(60);
        while (m_xserver->Started() && Clock::now() < end && number.find('\n') == std::string::npos) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 100) > 0) {
                char buf[32];
                const ssize_t n = read(fds[0], buf, sizeof buf);
                if (n <= 0)
                    break;
                number.append(buf, static_cast<size_t>(n));
            }
            if (!m_xserver->Running())
                break;
        }
        close(fds[0]);
        if (number.find('\n') == std::string::npos) {
            why = "Xvfb could not start: " + m_xserver->Stderr();
            return false;
        }
        ms_display = ":" + number.substr(0, number.find('\n'));
        // The server says its number once it listens; one answered request
        // shows it really serves.
        for (int i = 0; i < 600 && m_xserver->Running(); ++i) {
            if (RunCommand("DISPLAY=" + ms_display + " xdpyinfo >/dev/null 2>&1").mi_status == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        why = "Xvfb never took a connection: " + m_xserver->Stderr();
        return false;
    }

    std::string X(const std::string& command) const { return "DISPLAY=" + ms_display + " " + command; }

    void Xdo(const std::string& args)
    {
        const CCommandResult r = RunCommand(X("xdotool " + args + " 2>&1"));
        ASSERT_EQ(r.mi_status, 0) << "xdotool " << args << ": " << r.ms_out;
    }

    // The game's window by its title, once it is on the screen, and where.
    // The window may be mapped before it has its final size and place (the
    // program centres it after creating it), so the geometry counts only once
    // two reads in a row agree on a 1024 x 768 window.
    void WaitForWindow()
    {
        const auto end = Clock::now() + std::chrono::duration<double>(MENU_SECONDS);
        std::string last;
        std::string geometry;
        while (Clock::now() < end) {
            ASSERT_TRUE(m_game->Running()) << "the game ended before its window showed:\n" << m_game->Stderr();
            const CCommandResult r =
                RunCommand(X("xdotool search --onlyvisible --name '^Kestrelbay Cup Manager$' 2>/dev/null"));
            if (r.mi_status == 0 && !r.ms_out.empty()) {
                const std::string id = r.ms_out.substr(0, r.ms_out.find('\n'));
                const CCommandResult g = RunCommand(X("xdotool getwindowgeometry --shell " + id));
                if (g.mi_status == 0) {
                    geometry = g.ms_out;
                    int width = 0, height = 0;
                    std::istringstream lines(geometry);
                    for (std::string line; std::getline(lines, line);) {
                        std::sscanf(line.c_str(), "X=%d", &mi_left);
                        std::sscanf(line.c_str(), "Y=%d", &mi_top);
                        std::sscanf(line.c_str(), "WIDTH=%d", &width);
                        std::sscanf(line.c_str(), "HEIGHT=%d", &height);
                    }
                    if (width == 1024 && height == 768 && geometry == last)
                        return;
                    last = geometry;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        FAIL() << "no settled 1024 x 768 window named Kestrelbay Cup Manager; last geometry:\n"
               << geometry << m_game->Stderr();
    }

    // The whole screen as it stands. The root window holds the game's
    // pixels as shown (a capture of the game's own window would go through
    // its colour map).
    CPicture Capture()
    {
        return ParsePpm(RunCommand(X("xwd -root -silent 2>/dev/null | xwdtopnm 2>/dev/null")).ms_out);
    }

    void Keep(const char* name)
    {
        const fs::path file = m_shots / name;
        const CCommandResult r =
            RunCommand(X("xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >'" + file.string() + "' 2>/dev/null"));
        EXPECT_EQ(r.mi_status, 0) << name;
        EXPECT_GT(fs::exists(file) ? fs::file_size(file) : 0, 1000u) << name;
    }

    // The pixels of a rectangle of the canvas.
    std::vector<uint8_t> Pixels(const CPicture& pic, const CRect& r) const
    {
        std::vector<uint8_t> out;
        for (int y = mi_top + r.y; y < mi_top + r.y + r.h; ++y) {
            if (y < 0 || y >= pic.mi_height)
                continue;
            const int x0 = std::max(0, mi_left + r.x), x1 = std::min(pic.mi_width, mi_left + r.x + r.w);
            if (x0 < x1) {
                const auto* row = &pic.mv_rgb[(static_cast<size_t>(y) * pic.mi_width) * 3];
                out.insert(out.end(), row + x0 * 3, row + x1 * 3);
            }
        }
        return out;
    }

    // Captures until `done` holds, the game ends or the time runs out; the
    // last capture. A failure keeps what the screen showed.
    CPicture WaitUntil(const std::function<bool(const CPicture&)>& done, double seconds, const std::string& what,
                       bool gameMayEnd = false)
    {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        CPicture pic;
        for (;;) {
            pic = Capture();
            if (!pic.Empty() && done(pic))
                return pic;
            if (!gameMayEnd && !m_game->Running()) {
                ADD_FAILURE() << "the game ended waiting for " << what << "\n" << m_game->Stderr();
                return {};
            }
            if (Clock::now() >= end) {
                Keep("x11_timeout.png");
                ADD_FAILURE() << "timed out waiting for " << what << " (screen kept in x11_timeout.png)\n"
                              << m_game->Stderr();
                return {};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    }

    // A rectangle's pixels once two captures in a row agree: no frame in
    // passing is taken for the screen's settled look.
    std::vector<uint8_t> Settled(const CRect& r, const std::string& what)
    {
        std::vector<uint8_t> last;
        WaitUntil(
            [&](const CPicture& pic) {
                std::vector<uint8_t> now = Pixels(pic, r);
                const bool same = !last.empty() && now == last;
                last = std::move(now);
                return same;
            },
            STEP_SECONDS, what);
        return last;
    }

    std::vector<uint8_t> WaitChange(const CRect& r, const std::vector<uint8_t>& from, const std::string& what,
                                    bool gameMayEnd = false)
    {
        std::vector<uint8_t> now;
        WaitUntil(
            [&](const CPicture& pic) {
                now = Pixels(pic, r);
                return now != from;
            },
            STEP_SECONDS, what, gameMayEnd);
        return now;
    }

    void MoveTo(int x, int y)
    {
        Xdo("mousemove " + std::to_string(mi_left + x) + " " + std::to_string(mi_top + y));
        mi_mouseX = x;
        mi_mouseY = y;
    }

    // One of the game's buttons clicked by hand: the pointer onto it and the
    // button lit, pressed and shown pressed, let go and shown let go. The
    // game has then handled the click; nothing of the next step can fall
    // into the same tick.
    void ClickButton(const CRect& button, const std::string& what, bool endsTheGame = false)
    {
        const CRect look{button.x, button.y + HINT_ROWS, button.w, button.h - HINT_ROWS};
        std::vector<uint8_t> before = Settled(look, what + " before the pointer");
        if (!button.Contains(mi_mouseX, mi_mouseY)) {
            ASSERT_NO_FATAL_FAILURE(MoveTo(button.CentreX(), button.CentreY()));
            WaitChange(look, before, what + " lit under the pointer");
            ASSERT_FALSE(HasFailure());
            before = Settled(look, what + " lit under the pointer");
        }
        ASSERT_NO_FATAL_FAILURE(Xdo("mousedown 1"));
        const std::vector<uint8_t> pressed = WaitChange(look, before, what + " pressed");
        ASSERT_FALSE(HasFailure());
        ASSERT_NO_FATAL_FAILURE(Xdo("mouseup 1"));
        WaitChange(look, pressed, what + " let go", endsTheGame);
    }

    std::unique_ptr<CProcess> m_xserver;
    std::unique_ptr<CProcess> m_game;
    std::string ms_display;
    fs::path m_work;
    fs::path m_shots;
    int mi_left = 0, mi_top = 0;
    int mi_mouseX = -1, mi_mouseY = -1;
};

TEST_F(WindowRunTest, NewCareerPlayedWithTheMouseIsSavedOnExit)
{
    if (access("/usr/bin/Xvfb", X_OK) != 0)
        GTEST_SKIP() << "Xvfb is not installed";
    // The test command installs these; a missing one is a fault of the set-up.
    for (const char* tool : {"xdotool", "xwd", "xwdtopnm", "pnmtopng", "xdpyinfo"})
        ASSERT_TRUE(OnPath(tool)) << tool << " is missing (xdotool, x11-apps, netpbm, x11-utils)";
    std::string why;
    if (!StartXServer(why))
        GTEST_SKIP() << why;

    // A home of the test's own whose desktop names its documents folder
    // "Papers": the saves and the settings must land there.
    const fs::path home = m_work / "home";
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
    const fs::path saves = home / "Papers" / "TALV" / "Saves";
    const fs::path options = home / "Papers" / "TALV" / "Options";
    const std::string dayBefore = TodayTag();

    // The game runs from its own folder, as ./scripts/play starts it.
    //
    // Under the sanitizers the game keeps every check but the leak check at
    // exit: a windowed run leaves two small blocks of a system library that
    // SDL has unloaded by then, so they carry no name to suppress them by.
    // The window test names them by unwinding every allocation the slow
    // way, which here would make the world load take minutes. The game's
    // own leaks on this road are checked in-process by the front-end flow
    // test.
    const char* asanOptions = std::getenv("ASAN_OPTIONS");
    const std::string exe = KB_GAME_EXE;
    m_game = std::make_unique<CProcess>(
        std::vector<std::string>{exe, "window"},
        std::vector<std::string>{"DISPLAY=" + ms_display, "HOME=" + home.string(), "XDG_CONFIG_HOME=",
                                 "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                 std::string("ASAN_OPTIONS=") + (asanOptions ? asanOptions : "")
                                     + (asanOptions && *asanOptions ? ":" : "") + "detect_leaks=0"},
        fs::path(exe).parent_path().string(), (m_work / "game.log").string());
    ASSERT_TRUE(m_game->Started());
    ASSERT_NO_FATAL_FAILURE(WaitForWindow());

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
    // that waits for the user's reply, which is as it should be.
    ASSERT_NO_FATAL_FAILURE(ClickButton(SHELL_CONTINUE, "the shell's Continue"));
    ASSERT_NO_FATAL_FAILURE(ClickButton(SHELL_CONTINUE, "the shell's Continue a second time"));
    WaitUntil(framed, STEP_SECONDS, "the home page after Continue");
    ASSERT_FALSE(HasFailure());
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

} // namespace

} // namespace windowruntest
