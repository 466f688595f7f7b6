// The network game played as a user would, headless, from the program's
// start with the word "network", in a home folder of its own whose settings
// name a free port: Host by a click, two nettool clients log in and out,
// Back to the menu and the program's end through the exit pages; then a
// second start whose settings name a nettool server and its password:
// Connect, the login and a visitor coming and going in "test.txt".
#include "screens/network/NetworkScreen.h"
#include "screens/network/NetworkScreens.h"
#include "shell/frontend/LoadingScreen.h"
#include "shell/gui/Button.h"
#include "tests/common/DrawLogQueries.h"
#include "tests/network/NetworkTestKit.h"

#include "tests/run/RunAsUserKit.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace networkruntest {

namespace {

using namespace runasuser;
using networktest::CProcess;
using networktest::InOrder;
using networktest::ReadText;
using networktest::SocketCount;

const char* const PASSWORD = "Run-pass-61";

class NetworkRun : public CRunAsUserKit {
protected:
    NetworkRun() { ms_docsPrefix = "kb_network_run_"; }

    // The settings file a user would have: the game's lines as the defaults
    // are, then the network lines naming this port and password.
    void WriteSettingsFile(uint16_t port, const char* password)
    {
        const fs::path options = m_home / "Documents" / "TALV" / "Options";
        fs::create_directories(options);
        std::ofstream(options / "talv.ini", std::ios::binary)
            << "std\n0\n1\n1\n0\n1\n0\n1\n0\n1\n2056\n0\n3\n127.0.0.1\n127.0.0.1\n" << port << "\nPlayer\n"
            << password << "\n";
    }

    // The program started with the word "network": the world loads and the
    // network page opens; the log then goes to the run's own folder.
    void StartWithNetworkWord()
    {
        fs::current_path(KB_GAME_DIR_PATH);
        ASSERT_NO_FATAL_FAILURE(Start());
        const int ticks = LoadToStartWord("network");
        ASSERT_TRUE(Step("\"network\" opens the network page after " + std::to_string(ticks) + " ticks",
                         Game().mi_currentScreen == NETWORK_SCREEN));
        fs::current_path(m_docs);
        Tick(); // the first tick with the buttons up lets the page take clicks
    }

    template <class Done>
    bool Until(Done done, double seconds = 10)
    {
        return networktest::TickUntil([this] { Tick(); }, done, seconds);
    }

    std::string Title() { return drawlog::TextStringAt(drawlog::Record(NetworkScreen_Draw), 512, 15); }
    std::string Log() const { return ReadText(m_docs / NET_LOG_FILE); }

    // Back, the menu's Exit and the exit pages to "Exit without saving":
    // the loop ends and the program closes the network game.
    void BackAndEnd()
    {
        ASSERT_NO_FATAL_FAILURE(Click(g_networkBack, "Back"));
        ASSERT_TRUE(Step("Back leads to the menu", Game().mi_currentScreen == MENU_SCREEN));
        Tick();
        ASSERT_NO_FATAL_FAILURE(Click(g_menuWidgets.m_exit, "Exit"));
        for (int page = 1; page < EXIT_PAGE_LAST; ++page)
            ASSERT_NO_FATAL_FAILURE(Click(g_exitContinueButton, "Continue..."));
        ASSERT_NO_FATAL_FAILURE(Click(g_exitNoSaveButton, "Exit without saving"));
        Step("the loop ends", Game().mb_running == 0);
        EndRun();
        CloseNetworkGame();
    }
};

TEST_F(NetworkRun, HostThenConnectFromTheStartWordNetwork)
{
    const int socketsBefore = SocketCount();

    // ---- The first start hosts.
    const uint16_t port = networktest::FreePort();
    ASSERT_NE(port, 0);
    WriteSettingsFile(port, "");
    ASSERT_NO_FATAL_FAILURE(StartWithNetworkWord());
    ASSERT_TRUE(Step("the settings name port " + std::to_string(port), g_netSettings.mi_port == port));
    ASSERT_NO_FATAL_FAILURE(Click(g_networkHost, "Host a network game"));
    ASSERT_TRUE(Step("Host: \"" + Title() + "\"", Title() == "Server running.... 0 clients 127.0.0.1 ip"));

    const auto ann = networktest::StartNetToolClient(port, "ann", 30, m_docs / "ann.txt");
    const auto bob = networktest::StartNetToolClient(port, "bob", 30, m_docs / "bob.txt");
    ASSERT_TRUE(ann->Started() && bob->Started());
    // Each client has read its own approval before it is stopped.
    bool ok = Until([&] {
        return g_commServer.LoggedInCount() == 2 &&
               ReadText(m_docs / "ann.txt").find("Login Approved") != std::string::npos &&
               ReadText(m_docs / "bob.txt").find("Login Approved") != std::string::npos;
    });
    ASSERT_TRUE(Step("two clients log in", ok, ok ? "" : Log()));
    Step("the title counts them", Title() == "Server running.... 2 clients 127.0.0.1 ip", Title());
    ann->Signal(SIGTERM);
    bob->Signal(SIGTERM);
    ok = Until([&] { return !ann->Running() && !bob->Running() && g_commServer.ConnectionCount() == 0; });
    ASSERT_TRUE(Step("both log out", ok, ok ? "" : Log()));
    ok = ann->WaitExit(0) == 0 && bob->WaitExit(0) == 0;
    Step("both had logged in", ok, ok ? "" : ann->Stderr() + bob->Stderr());
    Step("the title: 0 clients", Title() == "Server running.... 0 clients 127.0.0.1 ip", Title());
    ASSERT_NO_FATAL_FAILURE(BackAndEnd());
    Step("the server stopped", !g_commServer.Running());
    Step("no socket outlives the run", SocketCount() == socketsBefore);
    const std::string hostLog = Log();
    ok = InOrder(hostLog, {"Log file begun", "Login approved: ", "Login approved: ", "Server stopped",
                           "Log file ended"}) &&
         hostLog.find("Login approved: ann (") != std::string::npos &&
         hostLog.find("Login approved: bob (") != std::string::npos;
    Step("the server's log", ok, ok ? "" : hostLog);

    // ---- A second start connects to a nettool server.
    networktest::WritePrivateLine(m_docs / "password.txt", PASSWORD);
    std::unique_ptr<CProcess> server;
    const uint16_t serverPort = networktest::StartNetToolServer(server, m_docs / "server.txt", m_docs / "password.txt");
    ASSERT_NE(serverPort, 0) << server->Stderr();
    ResetProcessState();
    WriteSettingsFile(serverPort, PASSWORD);
    ASSERT_NO_FATAL_FAILURE(StartWithNetworkWord());
    ASSERT_NO_FATAL_FAILURE(Click(g_networkConnect, "Connect to a network game"));
    ok = Until([&] { return Log().find("Player id = ") != std::string::npos; });
    ASSERT_TRUE(Step("Connect logs in", ok, ok ? "" : Log()));
    const auto visitor =
        networktest::StartNetToolClient(serverPort, "bob", 1, m_docs / "visitor.txt", m_docs / "password.txt");
    ASSERT_TRUE(visitor->Started());
    ok = Until([&] { return Log().find(") has left.") != std::string::npos && !visitor->Running(); });
    ASSERT_TRUE(Step("bob comes and goes", ok, ok ? "" : Log()));
    std::string missing;
    ok = InOrder(Log(), {"Log file begun", "FD_CONNECT", "Sending login request", "Login Approved", "Player id = ",
                         "Player bob (", ") had entered.", "Player bob (", ") has left."},
                 &missing);
    Step("the client's log in order", ok, ok ? "" : "\"" + missing + "\" missing in\n" + Log());
    Step("the title", Title().rfind("Connecting to remote PC... ", 0) == 0, Title());
    Step("no password in the log", Log().find(PASSWORD) == std::string::npos);
    ASSERT_NO_FATAL_FAILURE(BackAndEnd());
    Step("no socket outlives the second run", SocketCount() == socketsBefore);
}

} // namespace

} // namespace networkruntest
