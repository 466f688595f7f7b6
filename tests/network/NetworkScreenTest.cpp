// The network game's set-up page in a headless game: Enter and Leave, Host
// with nettool clients logging in and out, the starts Host refuses, Connect
// against nettool serve with the log it writes, Connect pressed twice, the
// time each Update hands on, and netcheck.py run against the page's own
// server while the game goes on drawing.
#include "tests/network/NetworkTestKit.h"

#include "tests/common/DrawLogQueries.h"
#include "tests/common/ScreenshotPng.h"
#include "tests/shell/FrameTestKit.h"

#include "career/ScreenIds.h"
#include "screens/network/NetworkScreen.h"
#include "screens/network/NetworkScreens.h"
#include "shell/Game.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/Settings.h"
#include "shell/gui/Button.h"
#include "shell/gui/TextBox.h"
#include "shell/platform/Headless.h"
#include "world/Calendar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace networkscreentest {

namespace {

using namespace networktest;

const char* const PASSWORD = "Kb-net-pass-61";

class NetworkScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedCwd = fs::current_path();
        m_savedGameFolder = GameFolder();
        // Pictures from the game's folder; the log ("test.txt") in a folder
        // of the test's own.
        SetGameFolder(std::string(KB_GAME_DIR_PATH) + "/");
        m_dir = fs::temp_directory_path() / ("kb_network_screen_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        fs::current_path(m_dir);
        g_netSettings = CNetSettings();
        g_pCalendar = &m_calendar;
        m_headless = std::make_unique<CHeadlessGame>();
        ASSERT_TRUE(m_headless->Ok());
        RegisterNetworkScreens();
        frametest::UsePlainMenuPage(Game());
        Game().SwitchScreen(MENU_SCREEN);
    }

    void TearDown() override
    {
        if (m_headless && Game().mi_currentScreen == NETWORK_SCREEN)
            Game().SwitchScreen(MENU_SCREEN);
        CloseNetworkGame();
        m_headless.reset();
        g_pCalendar = nullptr;
        g_netSettings = CNetSettings();
        SetGameFolder(m_savedGameFolder);
        fs::current_path(m_savedCwd);
        fs::remove_all(m_dir);
    }

    CGame& Game() { return m_headless->Game(); }
    void Tick()
    {
        frametest::Tick(*m_headless);
        Game().Render();
    }
    template <class Done>
    bool Until(Done done, double seconds = 10)
    {
        return TickUntil([this] { Tick(); }, done, seconds);
    }
    void Click(const CWidget* w)
    {
        ASSERT_NE(w, nullptr);
        frametest::ClickWidget(*m_headless, *w);
    }
    std::string Title() { return drawlog::TextStringAt(drawlog::Record(NetworkScreen_Draw), 512, 15); }
    std::string Log() const { return ReadText(m_dir / NET_LOG_FILE); }
    bool LogHas(const std::string& part) const { return Log().find(part) != std::string::npos; }
    // Hosts on a free port from the page; true when the server listens.
    bool HostOnFreePort()
    {
        g_netSettings.mi_port = FreePort();
        Game().SwitchScreen(NETWORK_SCREEN);
        Click(g_networkHost);
        return g_commServer.Running();
    }
    // Updates the page until `done` holds, a bounded number of times.
    template <class F>
    static bool UpdateUntil(F done)
    {
        for (int i = 0; i < 200 && !done(); ++i)
            NetworkScreen_Update();
        return done();
    }
    // The lines between the log's "Log file begun" and "Log file ended" blocks.
    std::string LogBody() const
    {
        const std::string log = Log();
        const std::string dashes = "------------------------------\n";
        const size_t bodyStart = log.find(dashes, log.find("Log file begun")) + dashes.size();
        const size_t bodyEnd = log.rfind(dashes, log.find("Log file ended"));
        EXPECT_LT(bodyStart, bodyEnd) << log.substr(0, 400);
        return bodyStart < bodyEnd ? log.substr(bodyStart, bodyEnd - bodyStart) : std::string();
    }
    void Screenshot(const char* name)
    {
        Game().Render();
        fs::create_directories(KB_SCREENSHOT_DIR);
        EXPECT_TRUE(kb_png::SavePng(m_headless->System().Canvas(), std::string(KB_SCREENSHOT_DIR) + "/" + name + ".png"));
    }
    static bool Usable(const CButton* b) { return b && b->mb_visible == 1 && b->mb_disabled == 0; }
    static int ShellButtonsShown()
    {
        int shown = 0;
        for (int i = 0; i < CShellControls::BUTTON_COUNT; ++i)
            shown += g_shellControls.Buttons(i) && g_shellControls.Buttons(i)->mb_visible ? 1 : 0;
        return shown;
    }

    std::unique_ptr<CHeadlessGame> m_headless;
    CCalendar m_calendar;
    fs::path m_savedCwd;
    std::string m_savedGameFolder;
    fs::path m_dir;
};

// Enter, Host, two clients in and one out, Leave: the port is free again and
// the process holds exactly the descriptors it held before Enter.
TEST_F(NetworkScreenTest, TheServerCountsItsClientsAndLeaveClosesEverything)
{
    const uint16_t port = FreePort();
    ASSERT_NE(port, 0);
    g_netSettings.mi_port = port;
    Game().Render();
    const std::map<int, std::string> before = OpenDescriptors();

    Game().mb_showDate = 1;
    Game().SwitchScreen(NETWORK_SCREEN);
    EXPECT_EQ(ShellButtonsShown(), 0) << "Enter hides the shell's controls";
    EXPECT_EQ(Game().mb_showDate, 0);
    EXPECT_EQ(Title(), "Setup Network Game");
    ASSERT_NE(g_networkAddressBox, nullptr);
    EXPECT_STREQ(g_networkAddressBox->ms_caption, "127.0.0.1");
    Screenshot("network_setup");

    Click(g_networkHost);
    EXPECT_EQ(Title(), "Server running.... 0 clients 127.0.0.1 ip");
    EXPECT_EQ(g_networkHost->mb_disabled, 1);
    EXPECT_EQ(g_networkConnect->mb_disabled, 1);
    EXPECT_EQ(g_commServer.Port(), port) << "the settings' port";

    const auto ann = StartNetToolClient(port, "ann", 30, m_dir / "ann.txt");
    const auto bob = StartNetToolClient(port, "bob", 30, m_dir / "bob.txt");
    ASSERT_TRUE(ann->Started() && bob->Started());
    ASSERT_TRUE(Until([&] { return g_commServer.LoggedInCount() == 2; })) << Log();
    EXPECT_EQ(Title(), "Server running.... 2 clients 127.0.0.1 ip");
    Screenshot("network_server_running");

    // Each has read his approval before he is stopped (or the server goes).
    ASSERT_TRUE(Until([&] {
        return ReadText(m_dir / "ann.txt").find("Login Approved") != std::string::npos &&
               ReadText(m_dir / "bob.txt").find("Login Approved") != std::string::npos;
    })) << ReadText(m_dir / "ann.txt") << ReadText(m_dir / "bob.txt");
    ann->Signal(SIGTERM);
    ASSERT_TRUE(Until([&] { return !ann->Running() && g_commServer.ConnectionCount() == 1; })) << Log();
    EXPECT_EQ(ann->WaitExit(0), 0) << "ann had logged in: " << ann->Stderr();
    EXPECT_EQ(Title(), "Server running.... 1 client 127.0.0.1 ip");
    EXPECT_FALSE(MessageBoxVisible() || !g_messageQueue.empty()) << "a peer's doings raise no box";

    Game().SwitchScreen(MENU_SCREEN);
    EXPECT_EQ(ShellButtonsShown(), CShellControls::BUTTON_COUNT) << "Leave shows the shell's controls";
    EXPECT_FALSE(g_commServer.Running());
    EXPECT_EQ(g_commServer.ConnectionCount(), 0);
    EXPECT_EQ(OpenDescriptors(), before) << "what the process held before Enter";
    RawListener again(port);
    EXPECT_TRUE(again.Ok()) << "the port is free again";
    again.Close();
    EXPECT_EQ(bob->WaitExit(10), 0) << "bob sees the server go: " << bob->Stderr();

    const std::string log = Log();
    EXPECT_TRUE(InOrder(log, {"Log file begun", "Login approved: ", "Login approved: ", "Closed connection",
                              "Server stopped", "Log file ended"}))
        << log;
    EXPECT_EQ(CountOf(log, "Login approved: ann ("), 1) << log;
    EXPECT_EQ(CountOf(log, "Login approved: bob ("), 1) << log;
}

// Whether this machine lets a socket bind an address it does not have.
bool BindsAddressesItLacks()
{
    return ReadText("/proc/sys/net/ipv4/ip_nonlocal_bind").rfind("1", 0) == 0;
}

// A start Host refuses: an OK box with the reason, the same line in the
// log (the reason written once), the page idle with both buttons usable
// and no socket left open. A start refused for its settings never makes a
// socket: no bind is tried, so the log holds no line of one.
// The footer picture reaches the surface's bottom edge (no strip of bare
// surface under it), and Back stands on the footer below its top rule.
TEST_F(NetworkScreenTest, TheFooterReachesTheBottomAndHoldsBack)
{
    Game().SwitchScreen(NETWORK_SCREEN);
    ASSERT_EQ(Game().mi_currentScreen, NETWORK_SCREEN);
    const std::vector<CWidgetDrawCall> log = drawlog::Record([] { NetworkScreen_Draw(); });
    const int footerHeight = Game().m_footer.mi_height;
    ASSERT_GT(footerHeight, 0);
    int footerY = -1;
    for (const CWidgetDrawCall& c : drawlog::Calls(log, DRAW_SPRITE))
        if (c.mi_x == 0 && c.mi_y > 384)
            footerY = c.mi_y;
    EXPECT_EQ(footerY + footerHeight, CANVAS_HEIGHT);
    ASSERT_NE(g_networkBack, nullptr);
    EXPECT_GT(g_networkBack->mi_y, footerY + 2);
    EXPECT_LE(g_networkBack->mi_y + g_networkBack->mi_height, CANVAS_HEIGHT);
    Game().SwitchScreen(MENU_SCREEN);
}

TEST_F(NetworkScreenTest, AStartTheServerRefusesIsShownAndLeavesThePageIdle)
{
    RawListener held;
    ASSERT_TRUE(held.Ok());
    struct Case {
        const char* bindAddress;
        const char* password;
        bool heldPort;
        const char* reason;
        bool bindTried;
    };
    const Case cases[] = {
        {"0.0.0.0", "", false, "without a password", false},
        {"127.0.0.1", "", true, "Address already in use", true},
        // TEST-NET-1: an address this machine does not have, so the bind is
        // meant to fail and nothing listens on it.
        {"192.0.2.1", PASSWORD, false, "Cannot assign requested address", true},
    };
    Game().SwitchScreen(NETWORK_SCREEN);
    for (const Case& c : cases) {
        if (std::string(c.bindAddress) == "192.0.2.1" && BindsAddressesItLacks()) {
            std::printf("note: ip_nonlocal_bind is 1 here, so binding %s would succeed: that row is skipped\n",
                        c.bindAddress);
            continue;
        }
        std::snprintf(g_netSettings.ms_bindAddress, sizeof g_netSettings.ms_bindAddress, "%s", c.bindAddress);
        std::snprintf(g_netSettings.ms_password, sizeof g_netSettings.ms_password, "%s", c.password);
        g_netSettings.mi_port = c.heldPort ? held.port : FreePort();
        const int sockets = SocketCount();
        Click(g_networkHost);
        const std::string what = std::string(c.bindAddress) + (c.heldPort ? " on a held port" : "");
        EXPECT_TRUE(MessageBoxVisible()) << what;
        EXPECT_EQ(g_messageBoxKind, MESSAGE_OK) << what;
        const std::string box = g_messageBoxText;
        EXPECT_EQ(box.rfind("Cannot host a network game: ", 0), 0u) << box;
        EXPECT_NE(box.find(c.reason), std::string::npos) << what << ": " << box;
        EXPECT_TRUE(LogHas(box)) << what << ": " << Log();
        EXPECT_EQ(CountOf(Log(), c.reason), 1) << what << ": the reason once\n" << Log();
        const bool bindLine = LogHas("OnGetHost()") || LogHas("Listening on");
        EXPECT_EQ(bindLine, c.bindTried) << what << ":\n" << Log();
        EXPECT_EQ(Title(), "Setup Network Game") << what;
        EXPECT_TRUE(Usable(g_networkHost) && Usable(g_networkConnect)) << what;
        EXPECT_EQ(g_commServer.Socket(), -1) << what;
        EXPECT_EQ(SocketCount(), sockets) << what << ": no socket stays open";
        if (c.password[0] != '\0') {
            EXPECT_FALSE(LogHas(c.password)) << "the password is never logged";
        }
        CloseMessageBox(ANSWER_OK);
        Tick();
    }
}

// Players who log in and go for ever fill the log only to its limit: its
// last line says it is full, and the server goes on serving.
TEST_F(NetworkScreenTest, PlayersComingAndGoingFillTheLogOnlyToItsLimit)
{
    ASSERT_TRUE(HostOnFreePort());
    // Each visit writes at least its approval and its close; a minute of
    // the server's clock passes every ten visits, so that no share of lines
    // an address may cause in a minute holds any back.
    const int rounds = NET_LOG_LINE_LIMIT / 2 + 10;
    for (int round = 0; round < rounds; ++round) {
        if (round % 10 == 9)
            g_commServer.Poll(cCommServer::ADDRESS_LOG_WINDOW_MS);
        nettestkit::RawPeer visitor;
        ASSERT_TRUE(visitor.Connect(g_commServer.Port()));
        ASSERT_TRUE(visitor.Send(nettestkit::LoginBytes("Visitor", "")));
        ASSERT_TRUE(UpdateUntil([] { return g_commServer.LoggedInCount() == 1; }));
        visitor.Close();
        ASSERT_TRUE(UpdateUntil([] { return g_commServer.ConnectionCount() == 0; }));
    }
    nettestkit::RawPeer player;
    ASSERT_TRUE(player.Connect(g_commServer.Port()));
    ASSERT_TRUE(player.Send(nettestkit::LoginBytes("Ann", "")));
    EXPECT_TRUE(UpdateUntil([] { return g_commServer.LoggedInCount() == 1; })) << "the server still serves";
    Game().SwitchScreen(MENU_SCREEN);

    const std::string body = LogBody();
    EXPECT_EQ(CountOf(body, "\n"), NET_LOG_LINE_LIMIT);
    EXPECT_EQ(CountOf(body, NET_LOG_LIMIT_LINE), 1);
    EXPECT_TRUE(body.ends_with(NET_LOG_LIMIT_LINE)) << body.substr(body.size() - 300);
    EXPECT_EQ(CountOf(body, "Listening on"), 1) << "the log begins as always";
    EXPECT_FALSE(MessageBoxVisible() || !g_messageQueue.empty()) << g_messageBoxText;
}

// The page's own server: fifty silent sockets held and renewed do not keep
// a player out, and a player who logs in again stays in.
TEST_F(NetworkScreenTest, SilentSocketsDoNotKeepAPlayerOut)
{
    ASSERT_TRUE(HostOnFreePort());
    std::vector<nettestkit::RawPeer> silent(50);
    for (nettestkit::RawPeer& peer : silent)
        ASSERT_TRUE(peer.Connect(g_commServer.Port()));
    const auto renewAndUpdate = [&] {
        for (nettestkit::RawPeer& peer : silent) {
            peer.Read();
            if (peer.eof) {
                peer = nettestkit::RawPeer();
                EXPECT_TRUE(peer.Connect(g_commServer.Port()));
            }
        }
        NetworkScreen_Update();
    };
    for (int i = 0; i < 20; ++i)
        renewAndUpdate();
    std::vector<nettestkit::RawPeer> players(3);
    for (size_t n = 0; n < players.size(); ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(players[n].Connect(g_commServer.Port()));
        ASSERT_TRUE(players[n].Send(nettestkit::LoginBytes(("P" + std::to_string(n)).c_str(), "")));
        // Each update is a millisecond of the server's clock here; with the
        // silent ones holding every place, a player waits up to a shield's
        // time for his.
        for (int i = 0; i < cCommServer::PENDING_SHIELD_MS + 200 && players[n].Replies().empty(); ++i) {
            renewAndUpdate();
            players[n].Read();
        }
        ASSERT_EQ(players[n].Replies().size(), 1u);
        EXPECT_EQ(players[n].Replies()[0].d_success, LOGIN_OK);
        EXPECT_LE(g_commServer.PendingCount(), cCommServer::PENDING_LIMIT);
    }
    ASSERT_TRUE(players[0].Send(nettestkit::LoginBytes("Again", "")));
    for (int i = 0; i < 200 && players[0].Replies().size() < 2; ++i) {
        renewAndUpdate();
        players[0].Read();
    }
    ASSERT_EQ(players[0].Replies().size(), 2u);
    EXPECT_EQ(players[0].Replies()[1].d_success, LOGIN_NAME_IN_USE);
    EXPECT_FALSE(players[0].eof);
    EXPECT_EQ(g_commServer.LoggedInCount(), 3);
    Game().SwitchScreen(MENU_SCREEN);
}

// The title counts the players logged in, never the connections still
// waiting to log in, and says "client" for one.
TEST_F(NetworkScreenTest, TheTitleCountsOnlyThePlayersLoggedIn)
{
    ASSERT_TRUE(HostOnFreePort());
    std::vector<nettestkit::RawPeer> silent(3);
    for (nettestkit::RawPeer& peer : silent)
        ASSERT_TRUE(peer.Connect(g_commServer.Port()));
    ASSERT_TRUE(UpdateUntil([] { return g_commServer.PendingCount() == 3; }));
    EXPECT_EQ(Title(), "Server running.... 0 clients 127.0.0.1 ip");
    nettestkit::RawPeer player;
    ASSERT_TRUE(player.Connect(g_commServer.Port()));
    ASSERT_TRUE(player.Send(nettestkit::LoginBytes("Ann", "")));
    for (int i = 0; i < 200 && player.Replies().empty(); ++i) {
        NetworkScreen_Update();
        player.Read();
    }
    ASSERT_EQ(player.Replies().size(), 1u);
    ASSERT_EQ(g_commServer.LoggedInCount(), 1);
    EXPECT_GE(g_commServer.PendingCount(), 1);
    EXPECT_EQ(Title(), "Server running.... 1 client 127.0.0.1 ip");
    Screenshot("network_title_one_client");
    Game().SwitchScreen(MENU_SCREEN);
}

// A flood of connections that never log in writes only its address's
// share of lines, then a count of the rest: the log is far from full, and
// a player's login after the flood is still written.
TEST_F(NetworkScreenTest, AFloodOfConnectionsCannotFillTheLog)
{
    ASSERT_TRUE(HostOnFreePort());
    // Enough rounds of eight to fill the file if each wrote all its lines.
    const int rounds = NET_LOG_LINE_LIMIT / 16 + 10;
    for (int round = 0; round < rounds; ++round) {
        std::vector<nettestkit::RawPeer> peers(cCommServer::PENDING_LIMIT);
        for (nettestkit::RawPeer& peer : peers)
            ASSERT_TRUE(peer.Connect(g_commServer.Port()));
        ASSERT_TRUE(UpdateUntil([] { return g_commServer.PendingCount() == cCommServer::PENDING_LIMIT; }));
        for (nettestkit::RawPeer& peer : peers)
            peer.Close();
        ASSERT_TRUE(UpdateUntil([] { return g_commServer.ConnectionCount() == 0; }));
    }
    nettestkit::RawPeer player;
    ASSERT_TRUE(player.Connect(g_commServer.Port()));
    ASSERT_TRUE(player.Send(nettestkit::LoginBytes("Ann", "")));
    ASSERT_TRUE(UpdateUntil([] { return g_commServer.LoggedInCount() == 1; }));
    // A minute on, the count of the lines not written is.
    g_commServer.Poll(cCommServer::ADDRESS_LOG_WINDOW_MS);
    Game().SwitchScreen(MENU_SCREEN);

    const std::string body = LogBody();
    EXPECT_LE(CountOf(body, "\n"), cCommServer::ADDRESS_LOG_LINES + 8) << body;
    EXPECT_EQ(CountOf(body, NET_LOG_LIMIT_LINE), 0);
    EXPECT_TRUE(body.find("Login approved: Ann") != std::string::npos) << body;
    EXPECT_TRUE(body.find(" more lines from 127.0.0.1 not logged\n") != std::string::npos) << body;
}

// Connect against nettool serve: the client's log in test.txt for a login
// approved (then a player entering and leaving), a wrong password and no
// server at all; the title stays on "Connecting to remote PC...".
TEST_F(NetworkScreenTest, ConnectWritesTheLoginExchangeToTheLog)
{
    WritePrivateLine(m_dir / "password.txt", PASSWORD);
    std::unique_ptr<CProcess> server;
    const uint16_t port = StartNetToolServer(server, m_dir / "server.txt", m_dir / "password.txt");
    ASSERT_NE(port, 0) << server->Stderr();
    struct Case {
        const char* what;
        bool serverThere;
        const char* password;
        bool visitor; // bob comes and goes while the client is logged in
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"approved", true, PASSWORD, true,
         {"Log file begun", "FD_CONNECT", "Sending login request", "Login Approved", "Player id = ",
          "Player bob (", ") had entered.", "Player bob (", ") has left."}},
        {"wrong password", true, "Not-the-password", false,
         {"Log file begun", "FD_CONNECT", "Sending login request", "Login Denied - Wrong password.",
          "Disconnect: pReply->d_success != LOGIN_OK"}},
        {"no server", false, PASSWORD, false, {"Log file begun", "FD_CONNECT", "Error (111)."}},
    };
    for (const Case& c : cases) {
        std::snprintf(g_netSettings.ms_password, sizeof g_netSettings.ms_password, "%s", c.password);
        g_netSettings.mi_port = c.serverThere ? port : FreePort();
        Game().SwitchScreen(NETWORK_SCREEN);
        Click(g_networkConnect);
        EXPECT_EQ(Title().rfind("Connecting to remote PC... ", 0), 0u) << c.what;
        EXPECT_NE(Title().find(" 127.0.0.1"), std::string::npos) << c.what;
        const std::string& last = c.visitor ? c.lines[4] : c.lines.back();
        ASSERT_TRUE(Until([&] { return LogHas(last); })) << c.what << ":\n" << Log();
        EXPECT_TRUE(Usable(g_networkHost) && Usable(g_networkConnect)) << c.what;
        if (c.visitor) {
            Screenshot("network_connecting");
            const auto bob = StartNetToolClient(port, "bob", 1, m_dir / "bob.txt", m_dir / "password.txt");
            EXPECT_TRUE(Until([&] { return LogHas(") has left."); })) << Log();
            EXPECT_TRUE(Until([&] { return !bob->Running(); })) << bob->Stderr();
        }
        std::string missing;
        EXPECT_TRUE(InOrder(Log(), c.lines, &missing)) << c.what << ": \"" << missing << "\" missing in\n" << Log();
        EXPECT_EQ(Title().rfind("Connecting to remote PC... ", 0), 0u) << c.what << ": " << Title();
        EXPECT_FALSE(LogHas(PASSWORD)) << c.what << ": the password is never logged";
        EXPECT_FALSE(MessageBoxVisible() || !g_messageQueue.empty()) << c.what << ": " << g_messageBoxText;
        Game().SwitchScreen(MENU_SCREEN);
        EXPECT_TRUE(LogHas("Log file ended")) << c.what;
    }
    EXPECT_EQ(server->Stderr().find(PASSWORD), std::string::npos);
}

// Connect pressed again while logged in: the old socket is closed (the
// server sees it go, so the same name logs in again), one socket stays
// open and the log begins afresh. What is typed in the address box
// changes nothing.
TEST_F(NetworkScreenTest, ConnectAgainClosesTheOldSocketAndBeginsTheLogAgain)
{
    std::unique_ptr<CProcess> server;
    const uint16_t port = StartNetToolServer(server, m_dir / "server.txt");
    ASSERT_NE(port, 0) << server->Stderr();
    g_netSettings.mi_port = port;
    const int sockets = SocketCount();
    Game().SwitchScreen(NETWORK_SCREEN);
    g_networkAddressBox->SetCaption("10.20.30.40");
    Click(g_networkConnect);
    ASSERT_TRUE(Until([&] { return LogHas("Player id = "); })) << Log();
    EXPECT_EQ(SocketCount(), sockets + 1);

    Click(g_networkConnect);
    ASSERT_TRUE(Until([&] { return LogHas("Player id = "); })) << Log();
    const std::string log = Log();
    EXPECT_EQ(CountOf(log, "Log file begun"), 1) << log;
    EXPECT_EQ(CountOf(log, "Login Approved"), 1) << log;
    EXPECT_EQ(SocketCount(), sockets + 1) << "the first connection's socket is closed";
    ASSERT_TRUE(TickUntil([] {}, [&] { return CountOf(server->Stderr(), "Login approved: Player") == 2; }, 5))
        << server->Stderr();
    EXPECT_TRUE(InOrder(server->Stderr(), {"Login approved: Player", "Closed connection", "Login approved: Player"}))
        << server->Stderr();
    EXPECT_EQ(g_commClient.PlayerCount(), 1);
    Game().SwitchScreen(MENU_SCREEN);
    EXPECT_EQ(SocketCount(), sockets);
}

// Each Update hands the endpoint it runs (the server after Host, the client
// after Connect) the milliseconds since the one before, 1 when the clock
// has not moved; the first counts from Host or Connect, however long the
// page was open before.
TEST_F(NetworkScreenTest, UpdateHandsOnTheMillisecondsSinceThePreviousOne)
{
    CManualClock clock(0);
    SetLoopClock(&clock);
    struct CRealClockAfter {
        ~CRealClockAfter() { SetLoopClock(nullptr); }
    } restore;
    struct Road {
        const char* what;
        void (*start)();
        int32_t state;
        int64_t (*endpointClock)();
    };
    const Road roads[] = {
        {"Host", NetworkScreen_Host, NETSTATE_SERVING, [] { return g_commServer.Clock(); }},
        // Nothing listens on the port: the client goes on being pumped all the same.
        {"Connect", NetworkScreen_Connect, NETSTATE_CONNECTING, [] { return g_commClient.Clock(); }},
    };
    const struct {
        uint64_t advance;
        int64_t handed;
    } steps[] = {{250, 250}, {0, 1}, {40, 40}, {0, 1}, {1, 1}};
    for (const Road& road : roads) {
        g_netSettings.mi_port = FreePort();
        Game().SwitchScreen(NETWORK_SCREEN);
        clock.mi_counter += 5000;
        road.start();
        ASSERT_EQ(g_netScreenState, road.state) << road.what;
        for (const auto& s : steps) {
            clock.mi_counter += s.advance;
            const int64_t before = road.endpointClock();
            NetworkScreen_Update();
            EXPECT_EQ(road.endpointClock() - before, s.handed) << road.what << ", after " << s.advance << " ms";
        }
        Game().SwitchScreen(MENU_SCREEN);
    }
}

// netcheck.py, an independent client, against the page's own server: all
// its cases pass while the game goes on ticking and drawing, and nothing a
// peer does raises a box.
TEST_F(NetworkScreenTest, NetcheckPassesAgainstTheGamesOwnServer)
{
    const std::string python = KB_PYTHON3_PATH;
    if (python.empty())
        GTEST_SKIP() << "no python3";
    g_netSettings.mi_port = FreePort();
    Game().SwitchScreen(NETWORK_SCREEN);
    Click(g_networkHost);
    ASSERT_TRUE(g_commServer.Running());
    const auto check =
        StartTool({python, KB_NETCHECK_SCRIPT, "--port", std::to_string(g_commServer.Port())}, m_dir / "netcheck.txt");
    ASSERT_TRUE(check->Started());
    int frames = 0;
    double longest = 0;
    const bool ended = TickUntil(
        [&] {
            const double start = Seconds();
            Tick();
            ++frames;
            longest = std::max(longest, Seconds() - start);
        },
        [&] { return !check->Running(); }, 120);
    const std::string output = check->Stderr();
    ASSERT_TRUE(ended) << output;
    EXPECT_EQ(check->WaitExit(0), 0) << output;
    EXPECT_NE(output.find(" passed, 0 failed"), std::string::npos) << output;
    std::printf("netcheck: %s", output.substr(output.rfind('\n', output.size() - 2) + 1).c_str());
    std::printf("figure: %d ticks and frames while netcheck ran, the longest %.1f ms\n", frames, longest * 1000);
    EXPECT_GT(frames, 1) << "the game ticked on while netcheck ran";
    EXPECT_FALSE(MessageBoxVisible() || !g_messageQueue.empty()) << g_messageBoxText;
    EXPECT_EQ(g_netScreenState, NETSTATE_SERVING);
}

} // namespace

} // namespace networkscreentest
