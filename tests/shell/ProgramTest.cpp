// The game's executable as a whole: the command line, start-up failures and
// their exit codes, a real window under a virtual X server, and the program
// entry run in the test itself up to its first screen.
#include "career/ShellHooks.h"
#include "shell/Game.h"
#include "shell/Program.h"
#include "shell/Screens.h"
#include "shell/frontend/Settings.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"

#include "tests/shell/ChildProcessKit.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace programtest {

namespace {

TEST(CommandLine, FirstWordMustBeExactlyWindow)
{
    struct Case {
        const char* argument;
        int windowed;
    } cases[] = {
        {"window", 1},  {"window fullscreen", 1}, {"  window", 1}, {"Window", 0}, {"windows", 0},
        {"window2", 0}, {"", 0},                  {"full", 0},     {nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckCommandLine(c.argument), c.windowed) << (c.argument ? c.argument : "(null)");
    std::string longWord(400, 'w');
    EXPECT_EQ(CheckCommandLine(longWord.c_str()), 0);
}

TEST(CommandLine, WindowNeedsADesktopOfAtLeastTheSurface)
{
    EXPECT_TRUE(DesktopFitsWindow(1024, 768, 1024, 768));
    EXPECT_TRUE(DesktopFitsWindow(1920, 1080, 1024, 768));
    EXPECT_FALSE(DesktopFitsWindow(1024, 767, 1024, 768));
    EXPECT_FALSE(DesktopFitsWindow(1023, 768, 1024, 768));
}

// A child process running the game, with its stderr collected.
class CChild {
public:
    CChild(const std::vector<std::string>& args, const std::vector<std::string>& env)
    {
        std::string home = testing::TempDir() + "kb_program_home_XXXXXX";
        if (!mkdtemp(home.data()))
            return;
        m_home = home;
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // The game runs from its own folder, where its pictures and sounds are.
        std::string folder = args[0].substr(0, args[0].rfind('/') + 1);
        if (!folder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        std::vector<char*> argv = childprocess::ExecArray(args);
        std::vector<std::string> envStrings = childprocess::MergedEnvironment(env);
        // The game keeps its folders and settings under the home folder: a
        // home of this child's own, not the user's nor another test's (tests
        // and suites may run at once), removed with the child.
        std::erase_if(envStrings, [](const std::string& e) {
            return e.rfind("HOME=", 0) == 0 || e.rfind("XDG_DOCUMENTS_DIR=", 0) == 0;
        });
        envStrings.push_back("HOME=" + m_home);
        std::vector<char*> envp = childprocess::ExecArray(envStrings);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        m_err = fds[0];
        fcntl(m_err, F_SETFL, O_NONBLOCK);
    }
    ~CChild()
    {
        if (m_pid > 0 && !m_done) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_err >= 0)
            close(m_err);
        if (!m_home.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_home, ignored);
        }
    }
    bool Started() const { return m_pid > 0; }
    bool Running()
    {
        Drain();
        if (m_done)
            return false;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_done = true;
            m_status = status;
        }
        return !m_done;
    }
    void Signal(int sig) { kill(m_pid, sig); }
    // Waits until the process catches `sig` (SDL installs its handlers while
    // it starts up); false when it ended or the time ran out first.
    bool WaitCatches(int sig, double seconds)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (Running() && std::chrono::steady_clock::now() < end) {
            if (Catches(sig))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // The exit code, or -1 when it did not end within the time.
    int WaitExit(double seconds)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (Running() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Drain();
        if (!m_done || !WIFEXITED(m_status))
            return -1;
        return WEXITSTATUS(m_status);
    }
    const std::string& Stderr() const { return m_stderr; }

private:
    // The caught-signals mask of /proc/<pid>/status.
    bool Catches(int sig) const
    {
        std::string path = "/proc/" + std::to_string(m_pid) + "/status";
        FILE* f = std::fopen(path.c_str(), "r");
        if (!f)
            return false;
        char line[256];
        unsigned long long mask = 0;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "SigCgt: %llx", &mask) == 1)
                break;
        std::fclose(f);
        return (mask >> (sig - 1)) & 1;
    }

    void Drain()
    {
        char buf[512];
        ssize_t n;
        while (m_err >= 0 && (n = read(m_err, buf, sizeof buf)) > 0)
            m_stderr.append(buf, static_cast<size_t>(n));
    }
    pid_t m_pid = -1;
    int m_err = -1;
    std::string m_home;
    bool m_done = false;
    int m_status = 0;
    std::string m_stderr;
};

const std::string GAME = KB_GAME_EXE;

TEST(Program, BrokenVideoDriverExitsWithOneAndSaysWhy)
{
    CChild game({GAME, "window"}, {"SDL_VIDEODRIVER=no_such_driver", "DISPLAY="});
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(game.WaitExit(20), 1);
    EXPECT_NE(game.Stderr().find("Failed to start game: Error: Unable to create window."), std::string::npos)
        << game.Stderr();
}

TEST(Program, QuitSignalsEndTheGameWithZero)
{
    for (int sig : {SIGTERM, SIGINT}) {
        CChild game({GAME, "window"}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        ASSERT_TRUE(game.Started());
        // SDL turns the signals into quit events once it has started up.
        ASSERT_TRUE(game.WaitCatches(sig, 30)) << game.Stderr();
        game.Signal(sig);
        EXPECT_EQ(game.WaitExit(20), 0) << "signal " << sig << "\n" << game.Stderr();
    }
}

// Output of a shell command.
std::string Capture(const std::string& command)
{
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        return out;
    std::array<char, 512> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        out.append(buf.data(), n);
    pclose(p);
    return out;
}

TEST(Program, OpensItsWindowUnderAVirtualXServer)
{
    if (access("/usr/bin/Xvfb", X_OK) != 0)
        GTEST_SKIP() << "Xvfb is not installed";
    // A display number of our own, free of other runs.
    int display = 0;
    for (int n = 70 + getpid() % 200; n < 400; ++n) {
        std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        if (access(lock.c_str(), F_OK) != 0 && access(socket.c_str(), F_OK) != 0) {
            display = n;
            break;
        }
    }
    ASSERT_NE(display, 0);
    std::string name = ":" + std::to_string(display);
    // -noreset: by default the server resets when its last client leaves,
    // and the probe below is that client; the game's connection would then
    // race the reset and be refused.
    CChild xserver({"/usr/bin/Xvfb", name, "-noreset", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {});
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    for (int i = 0; i < 100 && access(socket.c_str(), F_OK) != 0 && xserver.Running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (access(socket.c_str(), F_OK) != 0)
        GTEST_SKIP() << "Xvfb could not start: " << xserver.Stderr();
    // The socket appears before the server takes connections: on a busy
    // machine the game's first connection could otherwise be refused.
    // A machine busy with a sanitizer run can take many seconds; a server
    // that never answers is the machine's fault, as one that never starts.
    if (access("/usr/bin/xdpyinfo", X_OK) == 0) {
        const std::string probe = "DISPLAY=" + name + " /usr/bin/xdpyinfo >/dev/null 2>&1";
        bool answers = false;
        for (int i = 0; i < 600 && xserver.Running(); ++i) {
            if (std::system(probe.c_str()) == 0) {
                answers = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!answers)
            GTEST_SKIP() << "Xvfb never took a connection: " << xserver.Stderr();
    }

    // Under the sanitizers, leaks inside the X11 and D-Bus libraries are not
    // the game's.
    CChild game({GAME, "window"}, {"DISPLAY=" + name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                   std::string("LSAN_OPTIONS=fast_unwind_on_malloc=0:suppressions=")
                                       + KB_LSAN_SUPPRESSIONS});
    ASSERT_TRUE(game.Started());
    std::string info;
    // Generous: a sanitizer build on a busy machine can take many seconds to
    // map its window; the loop ends as soon as the window is there and
    // mapped (it is made at its size a moment before it is shown).
    const auto shown = [&] {
        return info.find("Width: 1024") != std::string::npos && info.find("IsViewable") != std::string::npos;
    };
    for (int i = 0; i < 400 && !shown(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(game.Running()) << game.Stderr();
        if (access("/usr/bin/xwininfo", X_OK) != 0)
            break;
        info = Capture("DISPLAY=" + name + " xwininfo -name 'Kestrelbay Cup Manager' 2>&1");
    }
    if (access("/usr/bin/xwininfo", X_OK) == 0) {
        EXPECT_NE(info.find("Width: 1024"), std::string::npos) << info;
        EXPECT_NE(info.find("Height: 768"), std::string::npos) << info;
        EXPECT_NE(info.find("IsViewable"), std::string::npos) << info;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(game.Running()) << game.Stderr();
    game.Signal(SIGTERM);
    // The sanitizer build's leak check at exit walks the X11 libraries' heap
    // with slow unwinding: on a machine busy with other builds that alone
    // has taken over 20 seconds.
    EXPECT_EQ(game.WaitExit(90), 0) << (game.Running() ? "still running\n" : "") << game.Stderr();
    xserver.Signal(SIGTERM);
    xserver.WaitExit(10);
}

// What the program entry has set up by the time its loop shows the first
// screen, seen from that screen's callbacks.
struct CFirstScreenProbe {
    bool mb_armed = false;
    int mi_loadingEnters = 0;
    int32_t mi_careerSeesScreen = 0;
    bool mb_everyHookFilled = false;
    bool mb_calendarMade = false;
    int mi_menuEnters = 0;
};
CFirstScreenProbe g_probe;

void ProbeLoadingEnter()
{
    ++g_probe.mi_loadingEnters;
    const CShellHooks& h = ShellHooks();
    g_probe.mb_everyHookFilled = h.squadControlNoTeam && h.rebuildHomeLinks && h.switchScreen && h.currentScreen
                                 && h.render && h.queueMessageBox && h.setSkipHistory && h.setDayChanged
                                 && h.dropFromHistories && h.refreshTodaysFixtures && h.refreshTodaysScoreboard
                                 && h.showTeamPage && h.showCountryPage && h.startAutoSim && h.debugLog;
    g_probe.mi_careerSeesScreen = ShellCurrentScreen();
    g_probe.mb_calendarMade = g_pCalendar != nullptr;
}

// The first tick moves on through the career's switch, which must land in
// the game object: the menu's Enter ends the run.
void ProbeLoadingUpdate() { ShellSwitchScreen(MENU_SCREEN); }

void ProbeMenuEnter()
{
    ++g_probe.mi_menuEnters;
    g_pGame->mb_running = 0;
}

void RegisterProbe()
{
    if (!g_probe.mb_armed)
        return; // every other game object of the test program keeps its screens
    CScreenDesc loading = *g_pGame->FindScreen(LOADING_SCREEN);
    loading.m_enter = ProbeLoadingEnter;
    loading.m_update = ProbeLoadingUpdate;
    g_pGame->SetScreen(loading);
    CScreenDesc menu = *g_pGame->FindScreen(MENU_SCREEN);
    menu.m_enter = ProbeMenuEnter;
    g_pGame->SetScreen(menu);
}

TEST(Program, StartsOnTheLoadingScreenWithTheCareerWiredToTheShell)
{
    // The program's folders and settings file go to a home of the test's own.
    const std::string home = testing::TempDir() + "kb_program_inproc_" + std::to_string(getpid());
    std::filesystem::create_directories(home);
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    // The program sets the folders from that home; the other tests get theirs back.
    std::string folders[3] = {g_savesFolder, g_outputFolder, g_optionsFolder};
    ASSERT_EQ(g_pGame, nullptr);
    ResetShellHooks();

    AddScreenRegistrar(RegisterProbe);
    g_probe = CFirstScreenProbe();
    g_probe.mb_armed = true;
    char program[] = "kestrelbay";
    char window[] = "window";
    char* argv[] = {program, window, nullptr};
    int code = RunProgram(2, argv);
    g_probe.mb_armed = false;
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");

    EXPECT_EQ(code, 0);
    EXPECT_EQ(g_probe.mi_loadingEnters, 1);
    EXPECT_TRUE(g_probe.mb_everyHookFilled);
    EXPECT_TRUE(g_probe.mb_calendarMade);
    EXPECT_EQ(g_probe.mi_careerSeesScreen, LOADING_SCREEN);
    EXPECT_EQ(g_probe.mi_menuEnters, 1);
    // The settings file was written on the way out, into the test's home.
    EXPECT_TRUE(std::filesystem::exists(std::string(g_optionsFolder) + "/talv.ini")) << g_optionsFolder;
    // Once the game object is gone the career talks to its stand-in again.
    EXPECT_EQ(g_pGame, nullptr);
    EXPECT_EQ(g_pCalendar, nullptr);
    EXPECT_FALSE(ShellHooks().switchScreen);
    ShellSwitchScreen(TEAM_SCREEN);
    EXPECT_EQ(ShellCurrentScreen(), TEAM_SCREEN);
    ResetShellHooks();
    std::filesystem::remove_all(home);
    std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", folders[0].c_str());
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", folders[1].c_str());
    std::snprintf(g_optionsFolder, sizeof g_optionsFolder, "%s", folders[2].c_str());
}

} // namespace

} // namespace programtest
