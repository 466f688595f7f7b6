// What keeps the server safe from its peers: the login time limit, names
// that are not what they seem, a password that never reaches the log, an
// address that may not be served without one, and a peer that never reads.
#include "NetTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace limitstest {

using namespace nettestkit;

// The most descriptors the test that runs them out opens to take the free
// numbers below the limit it sets.
constexpr int MAX_FILLERS = 4096;

class ServerLimits : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartServer(server, log, driver, "kestrel-42")); }

    cCommServer server;
    LogCapture log;
    Driver driver;
};

// Ten seconds on the server's clock after its accept, a connection that has
// not logged in is closed; one that has logged in stays.
TEST_F(ServerLimits, ASilentConnectionIsClosedAtTenSeconds)
{
    RawPeer silent, player;
    ASSERT_TRUE(silent.Connect(server.Port()));
    ASSERT_TRUE(player.Connect(server.Port()));
    ASSERT_TRUE(driver.Until([&] { return server.ConnectionCount() == 2; }));
    // Both were accepted in the last round, before its tick of 1 ms.
    const int64_t accepted = server.Clock() - 1;
    ASSERT_TRUE(player.Send(LoginBytes("Ann", "kestrel-42")));
    ASSERT_TRUE(driver.Until([&] { return server.LoggedInCount() == 1; }));
    // The player sends keep-alives as the game's client does (at least one
    // per step here), so only the silent one is at its limit.
    int64_t lastKeepAlive = server.Clock();
    const auto step = [&](int ms) {
        if (server.Clock() - lastKeepAlive >= cCommClient::KEEPALIVE_INTERVAL_MS || ms > cCommClient::KEEPALIVE_INTERVAL_MS) {
            ASSERT_TRUE(player.Send(KeepAliveBytesFor(0, 0)));
            lastKeepAlive = server.Clock();
        }
        driver.Step(ms);
    };
    // Up to one millisecond short of the limit, in long ticks.
    for (int ticks = 0; ticks < 100 && server.Clock() + 500 < accepted + cCommServer::LOGIN_TIME_LIMIT_MS - 1; ++ticks)
        step(500);
    for (int ticks = 0; ticks < 1000 && server.Clock() < accepted + cCommServer::LOGIN_TIME_LIMIT_MS - 1; ++ticks)
        step(1);
    ASSERT_EQ(server.Clock(), accepted + cCommServer::LOGIN_TIME_LIMIT_MS - 1);
    silent.Read();
    EXPECT_FALSE(silent.eof) << "closed before its time, at " << server.Clock() - accepted;
    EXPECT_EQ(server.ConnectionCount(), 2);
    driver.Step(1);
    EXPECT_TRUE(driver.Until([&] {
        silent.Read();
        return silent.eof;
    }, 5));
    EXPECT_EQ(server.ConnectionCount(), 1);
    EXPECT_TRUE(log.Has(": no login within 10 s\n")) << log.All();
    player.Read();
    EXPECT_FALSE(player.eof);
    EXPECT_TRUE(player.Notices().empty()) << "the silent one was never a player";
}

// A player from whom nothing comes for 5 s of the server's clock (a hundred
// of the game's keep-alives) is closed, the others told he left, and his
// place is free for a newcomer; one heard from within the time stays.
TEST_F(ServerLimits, APlayerHeardFromNothingForFiveSecondsIsClosed)
{
    struct Player {
        int periodMs; // between his keep-alives; 0: none after his login
        bool stays;
    };
    const Player table[cCommServer::MAX_PLAYERS] = {{0, false},   {50, true}, {1000, true}, {4900, true},
                                                    {50, true},   {50, true}, {50, true},   {0, false}};
    std::vector<std::unique_ptr<RawPeer>> players;
    std::vector<int64_t> loginAt; // the server's clock when his login was heard
    for (int i = 0; i < cCommServer::MAX_PLAYERS; ++i) {
        players.push_back(std::make_unique<RawPeer>());
        ASSERT_TRUE(players.back()->Connect(server.Port()));
        ASSERT_TRUE(players.back()->Send(LoginBytes(("P" + std::to_string(i)).c_str(), "kestrel-42")));
        ASSERT_TRUE(driver.Until([&] { return server.LoggedInCount() == i + 1; }));
        loginAt.push_back(server.Clock());
    }
    const int64_t start = server.Clock();
    std::vector<int64_t> closedAt(players.size(), -1);
    while (server.Clock() - start < 2 * cCommServer::PLAYER_SILENCE_LIMIT_MS) {
        const int64_t t = server.Clock() - start;
        for (size_t i = 0; i < players.size(); ++i) {
            RawPeer& p = *players[i];
            p.Read();
            if (p.eof && closedAt[i] < 0)
                closedAt[i] = server.Clock() - loginAt[i];
            if (!p.eof && table[i].periodMs > 0 && t % table[i].periodMs == 0) {
                ASSERT_TRUE(p.Send(KeepAliveBytesFor(0, static_cast<int>(t))));
            }
        }
        driver.Step(10);
    }
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(i);
        if (table[i].stays) {
            EXPECT_LT(closedAt[i], 0) << "closed " << closedAt[i] << " ms after his login";
            // Told of each one closed, by his id.
            int left = 0;
            for (const cConnectNotice& n : players[i]->Notices())
                left += n.d_status == NOTICE_LEFT ? 1 : 0;
            EXPECT_EQ(left, 2);
        } else {
            EXPECT_GE(closedAt[i], cCommServer::PLAYER_SILENCE_LIMIT_MS);
            EXPECT_LE(closedAt[i], cCommServer::PLAYER_SILENCE_LIMIT_MS + 20);
        }
    }
    EXPECT_EQ(log.Count(": nothing heard for 5 s\n"), 2) << log.All();
    EXPECT_EQ(server.LoggedInCount(), cCommServer::MAX_PLAYERS - 2);
    RawPeer newcomer;
    ASSERT_TRUE(newcomer.Connect(server.Port()));
    ASSERT_TRUE(newcomer.Send(LoginBytes("Late", "kestrel-42")));
    ASSERT_TRUE(driver.Until([&] {
        newcomer.Read();
        return !newcomer.Replies().empty();
    }));
    EXPECT_EQ(newcomer.Replies()[0].d_success, LOGIN_OK) << "a freed place is his";
}

// A full house of silent connections goes in the one tick that reaches
// their limit, making room for players.
TEST_F(ServerLimits, ManySilentConnectionsGoTogether)
{
    std::vector<RawPeer> silent(cCommServer::MAX_PLAYERS);
    for (RawPeer& peer : silent)
        ASSERT_TRUE(peer.Connect(server.Port()));
    ASSERT_TRUE(driver.Until([&] { return server.ConnectionCount() == cCommServer::MAX_PLAYERS; }));
    driver.Step(cCommServer::LOGIN_TIME_LIMIT_MS);
    EXPECT_EQ(server.ConnectionCount(), 0);
    EXPECT_EQ(log.Count(": no login within 10 s\n"), cCommServer::MAX_PLAYERS);
    cCommClient player;
    LogCapture playerLog;
    StartClient(player, playerLog, driver, server.Port(), "Ann", "kestrel-42");
    EXPECT_TRUE(driver.Until([&] { return player.LoggedIn(); }));
}

// A name of 32 bytes without a zero and a name full of format directives
// are logged as the text they are and passed on within their field.
TEST_F(ServerLimits, NamesAreTextNeverFormats)
{
    const std::string full(32, 'Z');
    auto first = std::make_unique<RawPeer>();
    ASSERT_TRUE(first->Connect(server.Port()));
    std::vector<uint8_t> request = LoginBytes("", "kestrel-42");
    std::fill(request.begin() + 8, request.begin() + 40, 'Z'); // no zero in the field
    ASSERT_TRUE(first->Send(request));
    ASSERT_TRUE(driver.Until([&] { return server.LoggedInCount() == 1; }));

    cCommClient client;
    LogCapture clientLog;
    StartClient(client, clientLog, driver, server.Port(), "%s%n%x\x01", "kestrel-42");
    ASSERT_TRUE(driver.Until([&] { return client.LoggedIn() && client.PlayerCount() == 2; }));
    driver.Until([&] {
        first->Read();
        return !first->Notices().empty();
    });

    EXPECT_TRUE(log.Has("Login approved: " + full + " (")) << log.All();
    EXPECT_TRUE(log.Has("Login approved: %s%n%x? (")) << log.All();
    EXPECT_TRUE(clientLog.Has("Player " + full + " (")) << clientLog.All();
    ASSERT_EQ(client.Players().size(), 1u);
    EXPECT_EQ(std::string(client.Players().front().name), full);

    const auto notices = first->Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(std::string(notices[0].d_name), "%s%n%x\x01");
    // On the wire the 32-byte name goes out as its 32 bytes, the status
    // right behind them.
    RawPeer watcher;
    ASSERT_TRUE(watcher.Connect(server.Port()));
    ASSERT_TRUE(watcher.Send(LoginBytes("Watcher", "kestrel-42")));
    ASSERT_TRUE(driver.Until([&] {
        watcher.Read();
        return watcher.Notices().size() == 2;
    }));
    bool seen = false;
    for (const auto& m : watcher.Messages()) {
        if (m.size() == CONNECT_NOTICE_SIZE && m[4] == 'Z') {
            seen = true;
            EXPECT_EQ(std::string(m.begin() + 4, m.begin() + 36), full);
            EXPECT_EQ(m[36], NOTICE_ALREADY_PLAYING);
        }
    }
    EXPECT_TRUE(seen);
}

// Whatever happens (a login, a wrong password, a wrong version, a stray
// type, a player leaving), the password is not written to the server's log.
TEST_F(ServerLimits, ThePasswordNeverReachesTheLog)
{
    cCommClient good, bad;
    LogCapture goodLog, badLog;
    StartClient(good, goodLog, driver, server.Port(), "Ann", "kestrel-42");
    ASSERT_TRUE(driver.Until([&] { return good.LoggedIn(); }));
    // Ann first: after a wrong password her address would have to wait.
    StartClient(bad, badLog, driver, server.Port(), "Bad", "kestrel-4");
    ASSERT_TRUE(driver.Until([&] { return badLog.Has("Wrong password"); }));
    driver.Step(cCommServer::PASSWORD_DELAY_MS); // the address may try again
    RawPeer raw, stray;
    ASSERT_TRUE(raw.Connect(server.Port()));
    ASSERT_TRUE(raw.Send(LoginBytes("Bo", "kestrel-42", 0, 9)));
    ASSERT_TRUE(stray.Connect(server.Port()));
    ASSERT_TRUE(stray.Send(std::vector<uint8_t>{99, 0, 0, 0}));
    driver.Settle(20);
    good.Disconnect();
    driver.Settle(20);
    server.Disconnect();
    ASSERT_TRUE(log.Has("Login approved: Ann"));
    ASSERT_TRUE(log.Has("Login refused (wrong password): Bad"));
    ASSERT_TRUE(log.Has("Login refused (version mismatch): Bo"));
    EXPECT_EQ(log.All().find("kestrel-4"), std::string::npos) << log.All();
}

struct AddressCase {
    const char* address;
    const char* password;
    int expected;
    const char* reason;
};

// Descriptors run out while a peer waits to be accepted: the failure is
// logged once, not on every pump, and the peer is taken once descriptors
// are free again.
TEST_F(ServerLimits, RunningOutOfDescriptorsIsLoggedOnceAndRecoveredFrom)
{
    RawPeer waiting;
    ASSERT_TRUE(waiting.Connect(server.Port()));

    // Something must be free to run out of, and to be freed again for the
    // peer: a limit the fixture's own sockets already fill shows nothing.
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe < 0)
        GTEST_SKIP() << "no descriptor free under ulimit -n " << DescriptorLimit()
                     << ": nothing to run out of and free again";
    ::close(probe);

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        highest = std::max(highest, std::atoi(entry.path().filename().c_str()));
    // The limit comes down to one above the highest number open, so that
    // few fillers take what is left. A descriptor handed down by the parent
    // may lie above the limit in force (one numbered 251 under ulimit -n
    // 128), which may not be raised past the hard one, or far above a high
    // one: then they run out at the limit in force, or where the fillers
    // reach, and the descriptors above stay in use.
    const int ceiling = std::min({highest + 1, DescriptorLimit(), MAX_FILLERS});
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(ceiling);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    // Every free number below the limit taken.
    std::vector<int> fillers;
    int fillError = 0;
    for (int i = 0; i <= MAX_FILLERS; ++i) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            fillError = errno;
            break;
        }
        fillers.push_back(fd);
    }
    for (int i = 0; i < 100; ++i)
        driver.Step(10);
    const int failures = log.Count("Socket acceptance failure! (error " + std::to_string(EMFILE) + ")\n");
    const int held = server.ConnectionCount();
    for (int fd : fillers)
        ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &old), 0);

    ASSERT_EQ(fillError, EMFILE) << fillers.size() << " fillers under a limit of " << ceiling
                                 << " left a number free";
    EXPECT_EQ(failures, 1) << log.All();
    EXPECT_EQ(held, 0);
    EXPECT_TRUE(driver.Until([&] { return server.ConnectionCount() == 1; }, 400, 10)) << log.All();
}


// Settings that cannot be served are refused with a reason before any
// socket exists.
TEST(NetServerSettings, UnsafeOrUnusableSettingsAreRefusedBeforeAnySocket)
{
    const AddressCase cases[] = {
        {"0.0.0.0", "", 4, "Refusing to serve on 0.0.0.0 without a password"},
        {"192.168.1.20", "", 4, "Refusing to serve on 192.168.1.20 without a password"},
        {"localhost", "pw", 2, "the address must be dotted IPv4"},
        {"127.0.0.1", "123456789012345678901234567890123", 3, "at most 32 characters"},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.address);
        const int before = OpenDescriptors();
        cCommServer server;
        LogCapture log;
        cServerSettings settings;
        settings.bindAddress = c.address;
        settings.password = c.password;
        settings.port = 0;
        EXPECT_EQ(server.Start(settings, log.Sink()), c.expected);
        EXPECT_TRUE(log.Has(c.reason)) << log.All();
        EXPECT_EQ(server.Socket(), -1);
        EXPECT_EQ(OpenDescriptors(), before);
        EXPECT_FALSE(server.Running());
        // Asked to serve anyway, it serves nothing.
        server.ResolveHost(nullptr, 0);
        cPump pump;
        pump.Run(server);
        EXPECT_FALSE(server.Running());
        EXPECT_EQ(server.Socket(), -1);
        EXPECT_EQ(OpenDescriptors(), before);
    }
}

// A server started for the loopback is not turned to another address by
// the lookup it is asked for.
TEST(NetServerSettings, OnlyTheAcceptedAddressIsServed)
{
    const int before = OpenDescriptors();
    cCommServer server;
    LogCapture log;
    cServerSettings settings;
    settings.port = 0;
    ASSERT_EQ(server.Start(settings, log.Sink()), 0);
    server.ResolveHost("0.0.0.0", 0);
    cPump pump;
    pump.Run(server);
    EXPECT_FALSE(server.Running());
    EXPECT_EQ(server.Socket(), -1);
    EXPECT_EQ(OpenDescriptors(), before);
    // The configured address still serves.
    server.Disconnect();
    ASSERT_EQ(server.Start(settings, log.Sink()), 0);
    server.ResolveHost(nullptr, 0);
    pump.Run(server);
    EXPECT_TRUE(server.Running());
    server.Disconnect();
    EXPECT_EQ(OpenDescriptors(), before);
}

// A port another socket holds: the failure is logged, the server does not
// run and keeps no socket.
TEST(NetServerSettings, APortInUseIsReportedAndNothingIsLeftOpen)
{
    RawListener holder;
    const int before = OpenDescriptors();
    cCommServer server;
    LogCapture log;
    cServerSettings settings;
    settings.port = holder.port;
    ASSERT_EQ(server.Start(settings, log.Sink()), 0);
    server.ResolveHost(nullptr, 0);
    cPump pump;
    pump.Run(server);
    EXPECT_EQ(log.All(), "OnGetHost() error 5.\n");
    EXPECT_EQ(server.SetupError(), EADDRINUSE) << "the reason, for whoever shows the failure";
    EXPECT_FALSE(server.Running());
    EXPECT_EQ(server.Socket(), -1);
    EXPECT_EQ(server.State(), COMM_IDLE);
    EXPECT_EQ(OpenDescriptors(), before);

    // A start that listens clears it.
    settings.port = 0;
    ASSERT_EQ(server.Start(settings, log.Sink()), 0);
    server.ResolveHost(nullptr, 0);
    pump.Run(server);
    EXPECT_TRUE(server.Running());
    EXPECT_EQ(server.SetupError(), 0);
    server.Disconnect();
    EXPECT_EQ(OpenDescriptors(), before);
}

// A logged-in player who stops reading while notices keep coming is closed
// once more than 64 KB wait for him; the others play on.
TEST_F(ServerLimits, APlayerWhoNeverReadsIsClosed)
{
    RawPeer deaf;
    ASSERT_TRUE(deaf.Connect(server.Port(), 2048));
    ASSERT_TRUE(deaf.Send(LoginBytes("Deaf", "kestrel-42")));
    ASSERT_TRUE(driver.Until([&] { return server.LoggedInCount() == 1; }));
    cCommClient steady;
    LogCapture steadyLog;
    StartClient(steady, steadyLog, driver, server.Port(), "Steady", "kestrel-42");
    ASSERT_TRUE(driver.Until([&] { return steady.LoggedIn(); }));

    // Players come and go; each visit sends the deaf one two notices (the
    // visits' lines soon pass the log's shares: the count of players tells).
    bool closed = false;
    const int64_t start = server.Clock();
    for (int visit = 0; visit < 5000 && !closed; ++visit) {
        RawPeer visitor;
        ASSERT_TRUE(visitor.Connect(server.Port()));
        ASSERT_TRUE(visitor.Send(LoginBytes("Visitor", "kestrel-42")));
        ASSERT_TRUE(driver.Until([&] {
            visitor.Read();
            return !visitor.Replies().empty();
        }));
        // The steady one hears him come, then go.
        const int visitorId = visitor.Replies()[0].d_playerId;
        const auto visitorKnown = [&] {
            return std::any_of(steady.Players().begin(), steady.Players().end(),
                               [&](const cNetPlayer& p) { return p.id == visitorId; });
        };
        ASSERT_TRUE(driver.Until(visitorKnown));
        visitor.Close();
        ASSERT_TRUE(driver.Until([&] { return !visitorKnown(); }));
        closed = server.LoggedInCount() == 1;
    }
    ASSERT_TRUE(closed);
    EXPECT_LT(server.Clock() - start, cCommServer::PLAYER_SILENCE_LIMIT_MS) << "not for his silence";
    EXPECT_TRUE(steady.LoggedIn());
    EXPECT_EQ(steady.PlayerCount(), 1) << "it heard that the deaf one left";
}

} // namespace limitstest
