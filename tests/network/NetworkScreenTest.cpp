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

#include <chrono>
#include <memory>
#include <random>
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

// Players who log in and go from a hundred addresses, for fifteen minutes
// of the loop's clock (the page's server hands it on): the log never ends.
// Each minute writes no more than the server's shares and the few
// approvals and closes of each address it writes past them (the page leaves
// none of them out), and a player who logs in after the flood is written.
TEST_F(NetworkScreenTest, AFloodNeverEndsTheSessionsLog)
{
    CManualClock clock(0);
    SetLoopClock(&clock);
    struct CRealClockAfter {
        ~CRealClockAfter() { SetLoopClock(nullptr); }
    } restore;
    constexpr int ADDRESSES = 100;
    ASSERT_TRUE(HostOnFreePort());
    const auto update = [&] {
        clock.mi_counter += 5;
        NetworkScreen_Update();
    };
    const auto updateUntil = [&](const auto& done) {
        for (int i = 0; i < 400 && !done(); ++i)
            update();
        return done();
    };
    std::vector<int> perMinute;
    int visits = 0;
    for (int minute = 0; minute < 15; ++minute) {
        const int64_t minuteStart = g_commServer.Clock();
        const int before = CountOf(Log(), "\n");
        // More visits than the shares of a minute hold.
        for (int v = 0; v < 150; ++v, ++visits) {
            const std::string from = "127.0.1." + std::to_string(1 + visits % ADDRESSES);
            nettestkit::RawPeer visitor;
            ASSERT_TRUE(visitor.Connect(g_commServer.Port(), 0, from.c_str()));
            ASSERT_TRUE(visitor.Send(nettestkit::LoginBytes(("Visitor" + std::to_string(visits)).c_str(), "")));
            ASSERT_TRUE(updateUntil([] { return g_commServer.LoggedInCount() == 1; }));
            visitor.Close();
            ASSERT_TRUE(updateUntil([] { return g_commServer.ConnectionCount() == 0; }));
        }
        clock.mi_counter += static_cast<uint64_t>(60000 - (g_commServer.Clock() - minuteStart));
        update();
        perMinute.push_back(CountOf(Log(), "\n") - before);
    }
    nettestkit::RawPeer player;
    ASSERT_TRUE(player.Connect(g_commServer.Port(), 0, "127.0.2.1"));
    ASSERT_TRUE(player.Send(nettestkit::LoginBytes("Later", "")));
    EXPECT_TRUE(updateUntil([] { return g_commServer.LoggedInCount() == 1; })) << "the server still serves";
    Game().SwitchScreen(MENU_SCREEN);

    const std::string body = LogBody();
    EXPECT_NE(body.find("Login approved: Later ("), std::string::npos) << body.substr(body.size() - 600);
    EXPECT_EQ(CountOf(body, "Listening on"), 1) << "the log begins as always";
    EXPECT_EQ(CountOf(body, " were not written in a minute"), 0) << "the page left none of the server's lines out";
    std::string figures;
    for (int n : perMinute) {
        figures += " " + std::to_string(n);
        EXPECT_LE(n, cCommServer::SERVER_LOG_LINES + cCommServer::SERVER_PLAYER_LOG_LINES +
                         ADDRESSES * cCommServer::ADDRESS_KEY_LOG_LINES + 10);
    }
    std::printf("figure: %d visits from %d addresses in 15 minutes; log lines a minute:%s\n", visits, ADDRESSES,
                figures.c_str());
    EXPECT_GT(CountOf(body, "\n"), 15 * cCommServer::SERVER_LOG_LINES) << "the flood reached the shares";
    EXPECT_FALSE(MessageBoxVisible() || !g_messageQueue.empty()) << g_messageBoxText;
}

// A server that answers the login and then floods the client with notices
// (a player entering and leaving, again and again): the page writes at
// most its lines a minute and a count of the rest; once a file has had its
// lines it goes to the old file's name and the session goes on in a fresh
// one, so two files at most are kept, and the last notice is written.
TEST_F(NetworkScreenTest, AServerFloodingTheClientFillsTheLogAMinuteAtATime)
{
    CManualClock clock(0);
    SetLoopClock(&clock);
    struct CRealClockAfter {
        ~CRealClockAfter() { SetLoopClock(nullptr); }
    } restore;
    RawListener server;
    ASSERT_TRUE(server.Ok());
    g_netSettings.mi_port = server.port;
    Game().SwitchScreen(NETWORK_SCREEN);
    Click(g_networkConnect);
    nettestkit::RawPeer link;
    const auto update = [&] {
        clock.mi_counter += 1;
        NetworkScreen_Update();
        link.Read(); // the keep-alives
        link.received.clear();
    };
    for (int i = 0; i < 200 && !server.Accept(link); ++i)
        update();
    ASSERT_GE(link.Fd(), 0);
    for (int i = 0; i < 200 && link.received.size() < LOGIN_REQUEST_SIZE; ++i) {
        clock.mi_counter += 1;
        NetworkScreen_Update();
        link.Read();
    }
    ASSERT_TRUE(link.Send(nettestkit::ReplyBytes(LOGIN_OK, 7)));
    for (int i = 0; i < 200 && !g_commClient.LoggedIn(); ++i)
        update();
    ASSERT_TRUE(g_commClient.LoggedIn());
    // Each minute: 2,500 notices (a line each), sent a hundred at a time.
    std::vector<uint8_t> hundred;
    for (int i = 0; i < 50; ++i) {
        nettestkit::Append(hundred, nettestkit::NoticeBytes("Flood", NOTICE_ENTERED, 100));
        nettestkit::Append(hundred, nettestkit::NoticeBytes("", NOTICE_LEFT, 100));
    }
    constexpr int MINUTES = 12;
    for (int minute = 0; minute < MINUTES; ++minute) {
        for (int chunk = 0; chunk < 25; ++chunk) {
            ASSERT_TRUE(link.Send(hundred));
            for (int i = 0; i < 3; ++i)
                update();
        }
        clock.mi_counter += NET_LOG_MINUTE_MS;
    }
    ASSERT_TRUE(link.Send(nettestkit::NoticeBytes("Last", NOTICE_ENTERED, 101)));
    for (int i = 0; i < 5; ++i)
        update();
    EXPECT_TRUE(g_commClient.LoggedIn());
    Game().SwitchScreen(MENU_SCREEN);

    const std::string now = Log();
    const std::string old = ReadText(m_dir / NET_LOG_OLD_FILE);
    ASSERT_FALSE(old.empty()) << "the first file went to the old file's name";
    EXPECT_NE(now.find("Earlier lines of this session are in test.old.txt."), std::string::npos) << now.substr(0, 400);
    EXPECT_NE(now.find("Player Last (101) had entered."), std::string::npos) << now.substr(now.size() - 400);
    EXPECT_NE(old.find("Login Approved"), std::string::npos);
    for (const std::string* file : {&now, &old})
        EXPECT_LE(CountOf(*file, "\n"), NET_LOG_FILE_LINES + 10);
    // A minute's lines and the count of the rest: 500 left out of each.
    EXPECT_GE(CountOf(now + old, "more lines of the network game were not written in a minute"), MINUTES - 2);
    EXPECT_NE((now + old).find("\n500 more lines of the network game were not written in a minute (at most 2000 a "
                               "minute).\n"),
              std::string::npos);
    EXPECT_GE(CountOf(now + old, "had entered."), (MINUTES - 1) * NET_LOG_LINES_A_MINUTE / 2 - 10);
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
    // Enough rounds of eight to fill a minute's lines if each wrote all its lines.
    const int rounds = NET_LOG_LINES_A_MINUTE / 16 + 10;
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
    EXPECT_EQ(CountOf(body, " were not written in a minute"), 0);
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
// peer does raises a box. (netcheck keeps the wall's time, so the game's
// pace beside a busy network is checked on the test's clock below.)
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
    const bool ended = TickUntil(
        [&] {
            Tick();
            ++frames;
        },
        [&] { return !check->Running(); }, 120);
    const std::string output = check->Stderr();
    ASSERT_TRUE(ended) << output;
    EXPECT_EQ(check->WaitExit(0), 0) << output;
    EXPECT_NE(output.find(" passed, 0 failed"), std::string::npos) << output;
    std::printf("netcheck: %s", output.substr(output.rfind('\n', output.size() - 2) + 1).c_str());
    std::printf("figure: %d ticks and frames while netcheck ran\n", frames);
    EXPECT_FALSE(MessageBoxVisible() || !g_messageQueue.empty()) << g_messageBoxText;
    EXPECT_EQ(g_netScreenState, NETSTATE_SERVING);
}

// The game's own loop on the test's clock, the page hosting, while peers
// keep the server busy: half a login left hanging, a login sent a byte a
// tick, a junk sender renewed every tick, a player who reads nothing and
// sends logins by the hundred, and a player logging in whole. For 12 s of
// the loop's clock the game ticks a hundred times a second and draws, the
// server is handed every millisecond, and its work keeps pace with the
// ticks: each login is answered within two ticks of its last byte, the
// half login is closed at its 10 s limit, the deaf player once 64 KB wait.
TEST_F(NetworkScreenTest, TheGameTicksOnWhileTheNetworkWorks)
{
    CManualClock clock;
    SetLoopClock(&clock);
    struct CRealClockAfter {
        ~CRealClockAfter() { SetLoopClock(nullptr); }
    } restore;
    ASSERT_TRUE(Game().BeginLoop());
    g_netSettings.mi_port = FreePort();
    Game().SwitchScreen(NETWORK_SCREEN);
    NetworkScreen_Host();
    ASSERT_TRUE(g_commServer.Running());
    const uint16_t port = g_commServer.Port();
    const auto nowMs = [&] { return static_cast<int64_t>(clock.mi_counter * 1000 / clock.mi_frequency); };
    const int64_t start = nowMs();
    const int64_t serverStart = g_commServer.Clock();
    const uint64_t ticksBefore = Game().mi_ticks, framesBefore = Game().mi_frames;

    const std::vector<uint8_t> login = nettestkit::LoginBytes("Bytewise", "");
    nettestkit::RawPeer half, bytewise, whole, deaf, junk;
    ASSERT_TRUE(half.Connect(port));
    ASSERT_TRUE(half.Send(login.data(), 40));
    ASSERT_TRUE(deaf.Connect(port, 2048));
    ASSERT_TRUE(deaf.Send(nettestkit::LoginBytes("Deaf", "")));
    std::vector<uint8_t> logins;
    for (int i = 0; i < 200; ++i)
        nettestkit::Append(logins, nettestkit::LoginBytes("Deaf", ""));
    std::mt19937 random(108);
    std::vector<uint8_t> garbage(4096);
    size_t bytesSent = 0;
    int64_t lastByteAt = -1, bytewiseAt = -1, wholeSentAt = -1, wholeAt = -1, halfClosedAt = -1;
    int64_t lastTick = -1;
    const auto each = [&] {
        const int64_t t = nowMs() - start;
        const bool newTick = static_cast<int64_t>(Game().mi_ticks) != lastTick;
        lastTick = static_cast<int64_t>(Game().mi_ticks);
        if (newTick) {
            if (t >= 1000 && bytesSent < login.size()) {
                if (bytesSent == 0) {
                    ASSERT_TRUE(bytewise.Connect(port));
                }
                ASSERT_TRUE(bytewise.Send(&login[bytesSent], 1));
                if (++bytesSent == login.size())
                    lastByteAt = t;
            }
            if (t >= 3000 && wholeSentAt < 0) {
                ASSERT_TRUE(whole.Connect(port));
                ASSERT_TRUE(whole.Send(nettestkit::LoginBytes("Whole", "")));
                wholeSentAt = t;
            }
            junk = nettestkit::RawPeer();
            ASSERT_TRUE(junk.Connect(port));
            for (uint8_t& b : garbage)
                b = static_cast<uint8_t>(random());
            junk.Send(garbage); // a type that cannot be framed closes it at once
            if (!deaf.Replies().empty() && lastTick % 10 == 0)
                deaf.Send(logins);
            // The players send their keep-alives, as the game's client does.
            for (nettestkit::RawPeer* player : {&bytewise, &whole})
                if (!player->Replies().empty())
                    player->Send(nettestkit::KeepAliveBytesFor(player->Replies()[0].d_playerId, 0));
        }
        if (deaf.Replies().empty())
            deaf.Read();
        bytewise.Read();
        whole.Read();
        half.Read();
        if (bytewiseAt < 0 && !bytewise.Replies().empty())
            bytewiseAt = t;
        if (wholeAt < 0 && !whole.Replies().empty())
            wholeAt = t;
        if (halfClosedAt < 0 && half.eof)
            halfClosedAt = t;
    };
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const int64_t end = start + 12000;
    while (nowMs() < end && std::chrono::steady_clock::now() < bound) {
        const uint64_t before = Game().mi_ticks + Game().mi_frames + clock.mi_sleeps;
        Game().Turn();
        each();
        if (Game().mi_ticks + Game().mi_frames + clock.mi_sleeps == before)
            clock.mi_counter += 1;
    }
    ASSERT_GE(nowMs(), end) << "hung: the loop's clock stood still";
    const int64_t ran = nowMs() - start;
    const auto ticks = static_cast<int64_t>(Game().mi_ticks - ticksBefore);
    const auto frames = static_cast<int64_t>(Game().mi_frames - framesBefore);
    std::printf("figure: %lld ticks and %lld frames in %lld ms of the loop's clock; logins answered %lld and %lld ms "
                "after their last byte; half a login closed after %lld ms\n",
                static_cast<long long>(ticks), static_cast<long long>(frames), static_cast<long long>(ran),
                static_cast<long long>(bytewiseAt - lastByteAt), static_cast<long long>(wholeAt - wholeSentAt),
                static_cast<long long>(halfClosedAt));
    EXPECT_GE(ticks, ran / 10 - 2) << "a tick each 10 ms of the loop's clock";
    EXPECT_GE(frames, ran / 1000 * static_cast<int64_t>(CGame::IDLE_FRAMES_PER_SECOND) - 2);
    EXPECT_NEAR(static_cast<double>(g_commServer.Clock() - serverStart), static_cast<double>(ran), 20.0)
        << "the server is handed the loop's every millisecond";
    ASSERT_GE(lastByteAt, 0);
    ASSERT_GE(bytewiseAt, 0) << "the login sent a byte a tick is answered";
    EXPECT_LE(bytewiseAt - lastByteAt, 20);
    ASSERT_GE(wholeAt, 0);
    EXPECT_LE(wholeAt - wholeSentAt, 20);
    EXPECT_EQ(bytewise.Replies()[0].d_success, LOGIN_OK);
    EXPECT_EQ(whole.Replies()[0].d_success, LOGIN_OK);
    EXPECT_GE(halfClosedAt, cCommServer::LOGIN_TIME_LIMIT_MS);
    EXPECT_LE(halfClosedAt, cCommServer::LOGIN_TIME_LIMIT_MS + 20);
    EXPECT_TRUE(half.received.empty());
    EXPECT_TRUE(LogHas("the client reads nothing")) << "the deaf player was closed";
    EXPECT_EQ(g_commServer.LoggedInCount(), 2);
    Game().SwitchScreen(MENU_SCREEN);
}

} // namespace

} // namespace networkscreentest
