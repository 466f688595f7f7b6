#pragma once
// The game's own executable in a real window under a virtual X server, played
// with the mouse alone as a new user plays it: the X server, the game's
// process, xdotool's pointer and the xwd captures the runs see the screen by.
// Shared by the window runs (the first days in the shell's tests, the two
// seasons in the whole-program runs).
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
#include <sys/stat.h>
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

namespace windowrun {

namespace fs = std::filesystem;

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
// The OK of the message box, below the box's title band.
constexpr CRect MESSAGE_BOX_OK{442, 429, 110, 20};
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

// The band along the canvas's top where the game shows how far it has come:
// the date and time of day at its left (on the match screen the time of
// play), the screen's title, and the busy box with its bar while the day's
// matches are simulated. A wait's limit runs while the band stands still.
constexpr CRect PROGRESS_BAND{0, 0, 1024, 103};

// The limits of the waits: the longest the progress band may stand still
// before the wait gives up. Continue into a match day works out the world's
// matches of the day in one go before the page is drawn again; on a machine
// running the suite and a second one beside the run that took over 30 s.
constexpr double STEP_SECONDS = 60;
// A sanitizer build on a machine busy with other builds loads its world
// slowly; the wait ends as soon as the menu is there.
constexpr double MENU_SECONDS = 120;
// The longest one day of a holiday may take: each is drawn before it is
// worked out (the sanitizer build is slow at it).
constexpr double HOLIDAY_SECONDS = 120;

// An RGB picture, rows top to bottom.
struct CPicture {
    int mi_width = 0, mi_height = 0;
    std::vector<uint8_t> mv_rgb;
    bool Empty() const { return mv_rgb.empty(); }
};

// A binary PPM (P6) as netpbm writes it; 16-bit samples are scaled to 8.
inline CPicture ParsePpm(const std::string& data)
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

// The screen as Xvfb keeps it in its -fbdir file: an XWD image (the header's
// numbers most significant byte first, then its name and colour map), its
// pixels 32 bits each in the header's byte order with the header's colour
// masks. Anything else gives an empty picture.
inline CPicture ParseXwdScreen(const std::string& data)
{
    CPicture pic;
    constexpr size_t FIELDS = 25;
    if (data.size() < FIELDS * 4)
        return pic;
    uint32_t h[FIELDS];
    for (size_t i = 0; i < FIELDS; ++i) {
        const auto* b = reinterpret_cast<const unsigned char*>(data.data()) + i * 4;
        h[i] = uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
    }
    const uint32_t headerSize = h[0], format = h[2], width = h[4], height = h[5], byteOrder = h[7],
                   bitsPerPixel = h[11], bytesPerLine = h[12], masks[3] = {h[14], h[15], h[16]}, colours = h[19];
    constexpr uint32_t Z_PIXMAP = 2, COLOUR_BYTES = 12;
    if (format != Z_PIXMAP || bitsPerPixel != 32 || byteOrder > 1 || width == 0 || height == 0 || width > 16384 ||
        height > 16384 || bytesPerLine < width * 4 || headerSize > data.size() || colours > 65536)
        return pic;
    int shifts[3];
    for (int c = 0; c < 3; ++c) {
        if (masks[c] == 0 || (masks[c] >> __builtin_ctz(masks[c])) != 0xff)
            return pic;
        shifts[c] = __builtin_ctz(masks[c]);
    }
    const size_t start = size_t{headerSize} + size_t{colours} * COLOUR_BYTES;
    if (data.size() < start || (data.size() - start) / bytesPerLine < height)
        return pic;
    pic.mi_width = static_cast<int>(width);
    pic.mi_height = static_cast<int>(height);
    pic.mv_rgb.resize(size_t{width} * height * 3);
    uint8_t* out = pic.mv_rgb.data();
    for (uint32_t y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(data.data()) + start + size_t{y} * bytesPerLine;
        for (uint32_t x = 0; x < width; ++x, row += 4) {
            const uint32_t v = byteOrder == 0
                                   ? uint32_t{row[0]} | uint32_t{row[1]} << 8 | uint32_t{row[2]} << 16 |
                                         uint32_t{row[3]} << 24
                                   : uint32_t{row[0]} << 24 | uint32_t{row[1]} << 16 | uint32_t{row[2]} << 8 | row[3];
            for (int c = 0; c < 3; ++c)
                *out++ = static_cast<uint8_t>(v >> shifts[c]);
        }
    }
    return pic;
}

// What share of a rectangle's pixels pass a test of their colour.
inline double Share(const CPicture& pic, int left, int top, const CRect& r,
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
inline bool ButtonBlue(int r, int, int b) { return b > r + 60 && b > 120; }
inline bool Dark(int r, int g, int b) { return r < 40 && g < 40 && b < 40; }
inline bool Yellow(int r, int g, int b) { return r > 180 && g > 180 && b < 90; }

// Output of a shell command and its exit status.
struct CCommandResult {
    std::string ms_out;
    int mi_status = -1;
};

inline CCommandResult RunCommand(const std::string& command)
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

inline bool OnPath(const char* tool)
{
    return RunCommand(std::string("command -v ") + tool + " >/dev/null 2>&1").mi_status == 0;
}

using childprocess::CProcess;

// "<day><month>" of today's date (UTC), as the save name's tag begins.
inline std::string TodayTag()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return std::to_string(utc.tm_mday) + std::to_string(utc.tm_mon + 1);
}

class CWindowRunKit : public ::testing::Test {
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
        // -fbdir: the server keeps its screen in a file there, which the
        // captures read (Capture).
        m_xserver = std::make_unique<CProcess>(
            std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "3", "-noreset", "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp", "-fbdir", m_work.string()},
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

    // The whole screen as it stands: read from the file Xvfb keeps it in,
    // which costs a copy, where xwd's capture of the root window through
    // netpbm costs a request, three processes and some 0.1 s of a core (a
    // run's waits capture all the time). The server may be drawing while the
    // file is read: two reads in a row that agree make a capture, no frame
    // half drawn. Should the file not be there or not be read, xwd's capture
    // of the root window, which holds the game's pixels as shown (one of the
    // game's own window would go through its colour map).
    CPicture Capture()
    {
        ++mi_captures;
        const fs::path file = m_work / "Xvfb_screen0";
        std::string last = ReadWhole(file);
        for (int read = 0; read < 10 && !last.empty(); ++read) {
            std::string now = ReadWhole(file);
            if (now == last) {
                CPicture pic = ParseXwdScreen(now);
                if (!pic.Empty())
                    return pic;
                break;
            }
            last = std::move(now);
        }
        return XwdCapture();
    }
    static std::string ReadWhole(const fs::path& file)
    {
        std::string data;
        const int fd = open(file.c_str(), O_RDONLY);
        if (fd < 0)
            return data;
        struct stat st {};
        if (fstat(fd, &st) == 0 && st.st_size > 0) {
            data.resize(static_cast<size_t>(st.st_size));
            size_t got = 0;
            while (got < data.size()) {
                const ssize_t n = read(fd, data.data() + got, data.size() - got);
                if (n <= 0)
                    break;
                got += static_cast<size_t>(n);
            }
            data.resize(got);
        }
        close(fd);
        return data;
    }
    CPicture XwdCapture() const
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

    // A ceiling over a whole step of a run (several waits, clicks and
    // captures), `seconds` from now. The waits' limits start again on every
    // sign of progress, so a game caught in a loop while its clock or busy
    // bar still moves would keep a run waiting until CTest's own limit
    // ended it with no word of where; past the ceiling every wait fails at
    // once, naming the step and what it waited for. A run that sets none
    // has none.
    void SetCeiling(const std::string& step, double seconds)
    {
        ms_ceilingStep = step;
        md_ceilingSeconds = seconds;
        m_ceilingEnd =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        mb_ceilingReported = false;
    }
    void ClearCeiling() { m_ceilingEnd = Clock::time_point::max(); }

    // Whether the step's ceiling has passed; the first time, the failure is
    // added (naming the step and `what` it waited for) and the screen kept.
    bool PastCeiling(const std::string& what)
    {
        if (Clock::now() < m_ceilingEnd)
            return false;
        if (!mb_ceilingReported) {
            mb_ceilingReported = true;
            Keep("x11_timeout.png");
            ADD_FAILURE() << "step \"" << ms_ceilingStep << "\" passed its ceiling of " << md_ceilingSeconds
                          << " s waiting for " << what
                          << " (the screen kept showing progress, so no wait ran out; screen kept in "
                             "x11_timeout.png)\n"
                          << (m_game ? m_game->Stderr() : std::string());
        }
        return true;
    }

    // Captures until `done` holds, the game ends, the game shows no
    // progress for `seconds` or the step's ceiling passes: the limit starts
    // again whenever the progress band changes (a new day or time of day,
    // another screen, the busy box's bar), so a busy machine slows the wait
    // down without failing it. The last capture. A failure keeps what the
    // screen showed.
    CPicture WaitUntil(const std::function<bool(const CPicture&)>& done, double seconds, const std::string& what,
                       bool gameMayEnd = false)
    {
        const auto limit = std::chrono::duration<double>(seconds);
        const auto start = Clock::now();
        auto still = start;
        std::vector<uint8_t> band;
        CPicture pic;
        for (;;) {
            pic = Capture();
            const auto now = Clock::now();
            if (!pic.Empty()) {
                std::vector<uint8_t> seen = Pixels(pic, PROGRESS_BAND);
                if (seen != band) {
                    band = std::move(seen);
                    still = now;
                }
            }
            md_longestStill = std::max(md_longestStill, std::chrono::duration<double>(now - still).count());
            if (!pic.Empty() && done(pic))
                return pic;
            if (!gameMayEnd && !m_game->Running()) {
                ADD_FAILURE() << "the game ended waiting for " << what << "\n" << m_game->Stderr();
                return {};
            }
            if (PastCeiling(what))
                return {};
            if (now - still >= limit) {
                Keep("x11_timeout.png");
                ADD_FAILURE() << "timed out waiting for " << what << ": no progress on the screen for " << seconds
                              << " s (" << std::chrono::duration<double>(now - start).count()
                              << " s in all; screen kept in x11_timeout.png)\n"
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

    // Xvfb, and the tools the run drives and sees the screen with. `skip`
    // names why the run cannot take place on this machine (no Xvfb, or an
    // X server that never answers); a missing tool is a fault of the set-up.
    void PrepareX(std::string& skip)
    {
        if (access("/usr/bin/Xvfb", X_OK) != 0) {
            skip = "Xvfb is not installed";
            return;
        }
        // The test command installs these.
        for (const char* tool : {"xdotool", "xwd", "xwdtopnm", "pnmtopng", "xdpyinfo"})
            ASSERT_TRUE(OnPath(tool)) << tool << " is missing (xdotool, x11-apps, netpbm, x11-utils)";
        std::string why;
        if (!StartXServer(why))
            skip = why;
    }

    // A home of the run's own whose desktop names its documents folder
    // "Papers": the saves and the settings must land there.
    fs::path MakeHome()
    {
        const fs::path home = m_work / "home";
        fs::create_directories(home / ".config");
        std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
        return home;
    }

    // The game started in a window from its own folder, as ./scripts/play
    // starts it, with `home` as its home; its window settled on the screen.
    //
    // Under the sanitizers the game keeps every check but the leak check at
    // exit: a windowed run leaves two small blocks of a system library that
    // SDL has unloaded by then, so they carry no name to suppress them by.
    // The window test names them by unwinding every allocation the slow
    // way, which here would make the world load take minutes. The game's
    // own leaks on these roads are checked in-process by the front-end flow
    // test and the whole-program runs.
    void StartGame(const fs::path& home, const char* logName = "game.log")
    {
        const char* asanOptions = std::getenv("ASAN_OPTIONS");
        const std::string exe = KB_GAME_EXE;
        m_game = std::make_unique<CProcess>(
            std::vector<std::string>{exe, "window"},
            std::vector<std::string>{"DISPLAY=" + ms_display, "HOME=" + home.string(), "XDG_CONFIG_HOME=",
                                     "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                     std::string("ASAN_OPTIONS=") + (asanOptions ? asanOptions : "")
                                         + (asanOptions && *asanOptions ? ":" : "") + "detect_leaks=0"},
            fs::path(exe).parent_path().string(), (m_work / logName).string());
        ASSERT_TRUE(m_game->Started());
        ASSERT_NO_FATAL_FAILURE(WaitForWindow());
    }

    // The game's CPU time so far (user and system), in milliseconds, its
    // whole CPU time once it has ended; -1 when its process cannot be read.
    double GameCpuMs() const
    {
        if (!m_game)
            return -1;
        if (m_game->EndedCpuMs() >= 0)
            return m_game->EndedCpuMs();
        std::ifstream in("/proc/" + std::to_string(m_game->Pid()) + "/stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The fields after the command's name in brackets, which may hold spaces.
        const size_t close = stat.rfind(')');
        if (close == std::string::npos)
            return -1;
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        unsigned long long utime = 0, stime = 0;
        for (int k = 3; k <= 15 && fields >> field; ++k) {
            if (k == 14)
                utime = std::strtoull(field.c_str(), nullptr, 10);
            if (k == 15)
                stime = std::strtoull(field.c_str(), nullptr, 10);
        }
        return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    // The game's peak resident memory so far (VmHWM), in kB; -1 when unread.
    long PeakMemoryKb() const
    {
        if (!m_game)
            return -1;
        std::ifstream in("/proc/" + std::to_string(m_game->Pid()) + "/status");
        for (std::string line; std::getline(in, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                return std::strtol(line.c_str() + 6, nullptr, 10);
        return -1;
    }

    std::unique_ptr<CProcess> m_xserver;
    std::unique_ptr<CProcess> m_game;
    std::string ms_display;
    fs::path m_work;
    fs::path m_shots;
    int mi_left = 0, mi_top = 0;
    int mi_mouseX = -1, mi_mouseY = -1;
    // Captures taken so far.
    int mi_captures = 0;
    // The longest a wait has seen the progress band stand still, in seconds
    // (the runs read and reset it).
    double md_longestStill = 0;
    // The ceiling of the step under way (SetCeiling).
    Clock::time_point m_ceilingEnd = Clock::time_point::max();
    std::string ms_ceilingStep;
    double md_ceilingSeconds = 0;
    bool mb_ceilingReported = false;
};

} // namespace windowrun
