// How the server answers login requests: the order of its decisions, the
// full house, and that every refusal is answered and then closed.
#include "NetTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <poll.h>
#include <string>

namespace logindecisiontest {

using namespace nettestkit;

// A server on a free port with raw peers that talk to it byte by byte.
class ServerDecisions : public ::testing::Test {
protected:
    bool Start(const std::string& password = "")
    {
        return StartServer(server, log, driver, password);
    }

    // A raw peer that has connected and been accepted.
    std::unique_ptr<RawPeer> Connect()
    {
        auto peer = std::make_unique<RawPeer>();
        const int before = server.ConnectionCount() + server.ClosingCount();
        EXPECT_TRUE(peer->Connect(server.Port()));
        driver.Until([&] { return server.ConnectionCount() + server.ClosingCount() > before; });
        return peer;
    }

    // Sends a request and waits for the reply.
    cLoginReply Login(RawPeer& peer, const std::vector<uint8_t>& request)
    {
        const size_t before = peer.Replies().size();
        EXPECT_TRUE(peer.Send(request));
        driver.Until([&] {
            peer.Read();
            return peer.Replies().size() > before;
        });
        const auto replies = peer.Replies();
        return replies.size() > before ? replies[before] : cLoginReply{-1, 0, 0, 0};
    }

    // The peer reads its end of the stream within the bound.
    bool SeesEnd(RawPeer& peer)
    {
        return driver.Until([&] {
            peer.Read();
            return peer.eof;
        });
    }

    cCommServer server;
    LogCapture log;
    Driver driver;
};

TEST_F(ServerDecisions, EachRequestGetsTheFirstRuleThatRefusesIt)
{
    const std::string full32(32, 'n');
    struct Case {
        const char* what;
        const char* serverPassword;
        std::vector<uint8_t> request;
        int expected;
    };
    const Case cases[] = {
        {"version words 0 and 2, the password wrong as well", "secret", LoginBytes("Ann", "wrong", 0, 2),
         LOGIN_VERSION_MISMATCH},
        {"version words 1 and 1", "", LoginBytes("Ann", "", 1, 1), LOGIN_VERSION_MISMATCH},
        {"a wrong password", "secret", LoginBytes("Ann", "secreT"), LOGIN_WRONG_PASSWORD},
        {"no password given to a server with one", "secret", LoginBytes("Ann", ""), LOGIN_WRONG_PASSWORD},
        {"an empty name, the password wrong as well", "secret", LoginBytes("", "wrong"), LOGIN_WRONG_PASSWORD},
        {"an empty name", "secret", LoginBytes("", "secret"), LOGIN_NAME_IN_USE},
        {"the right password", "secret", LoginBytes("Ann", "secret"), LOGIN_OK},
        {"any password when the server has none", "", LoginBytes("Ann", "whatever"), LOGIN_OK},
        {"a name that fills its 32 bytes", "", LoginBytes(full32.c_str(), ""), LOGIN_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.Disconnect();
        ASSERT_TRUE(Start(c.serverPassword));
        auto peer = Connect();
        const cLoginReply reply = Login(*peer, c.request);
        EXPECT_EQ(reply.d_success, c.expected);
        EXPECT_EQ(reply.d_maxPlayers, 8);
        EXPECT_EQ(reply.d_packetNumber, 0);
        if (c.expected == LOGIN_OK) {
            EXPECT_GT(reply.d_playerId, 2) << "the connection's socket number on the server";
            EXPECT_TRUE(log.Has("(" + std::to_string(reply.d_playerId) + ")\n")) << log.All();
            EXPECT_EQ(server.LoggedInCount(), 1);
            driver.Settle();
            peer->Read();
            EXPECT_FALSE(peer->eof) << "a player stays connected";
        } else {
            EXPECT_TRUE(SeesEnd(*peer)) << "a refusal is answered, then the connection closed";
            EXPECT_FALSE(peer->reset) << "the answer must not be lost to a reset";
            EXPECT_EQ(peer->Messages().size(), 1u);
            EXPECT_EQ(server.ConnectionCount(), 0);
        }
    }
}

// Names are told apart by their first 32 characters only.
TEST_F(ServerDecisions, ANameTakenInItsFirst32CharactersIsInUse)
{
    ASSERT_TRUE(Start());
    const std::string base(32, 'k');
    auto first = Connect();
    ASSERT_EQ(Login(*first, LoginBytes((base + "-one").c_str(), "")).d_success, LOGIN_OK);
    auto second = Connect();
    EXPECT_EQ(Login(*second, LoginBytes((base + "-two").c_str(), "")).d_success, LOGIN_NAME_IN_USE);
    EXPECT_TRUE(SeesEnd(*second));
    auto third = Connect();
    EXPECT_EQ(Login(*third, LoginBytes(base.substr(0, 31).c_str(), "")).d_success, LOGIN_OK);
}

// A player who logs in again (under another name or his own) is refused
// with the reply and stays in: nobody hears he left, and he is still served.
TEST_F(ServerDecisions, ASecondLoginIsRefusedAndThePlayerStaysIn)
{
    ASSERT_TRUE(Start());
    auto watcher = Connect();
    ASSERT_EQ(Login(*watcher, LoginBytes("Watcher", "")).d_success, LOGIN_OK);
    auto peer = Connect();
    const cLoginReply first = Login(*peer, LoginBytes("Twice", ""));
    ASSERT_EQ(first.d_success, LOGIN_OK);
    for (const char* second : {"Renamed", "Twice"}) {
        SCOPED_TRACE(second);
        EXPECT_EQ(Login(*peer, LoginBytes(second, "")).d_success, LOGIN_NAME_IN_USE);
        driver.Settle(10);
        peer->Read();
        EXPECT_FALSE(peer->eof) << "the player stays connected";
        EXPECT_EQ(server.LoggedInCount(), 2);
    }
    watcher->Read();
    for (const cConnectNotice& n : watcher->Notices())
        EXPECT_NE(n.d_status, NOTICE_LEFT) << "nobody left";
    // Still a player: a newcomer hears of him under his first name.
    auto newcomer = Connect();
    ASSERT_EQ(Login(*newcomer, LoginBytes("Late", "")).d_success, LOGIN_OK);
    ASSERT_TRUE(driver.Until([&] {
        newcomer->Read();
        return newcomer->Notices().size() == 2;
    }));
    bool heardOfTwice = false;
    for (const cConnectNotice& n : newcomer->Notices())
        heardOfTwice = heardOfTwice || (std::string(n.d_name) == "Twice" && n.d_playerId == first.d_playerId);
    EXPECT_TRUE(heardOfTwice);
}

// With eight players in, a ninth connection is answered "full" at once,
// closed and never counted; when one of the players goes, a newcomer gets in.
TEST_F(ServerDecisions, ANinthConnectionIsAnsweredFullAndClosed)
{
    ASSERT_TRUE(Start());
    std::vector<std::unique_ptr<RawPeer>> held;
    for (int i = 0; i < 8; ++i) {
        held.push_back(Connect());
        ASSERT_EQ(Login(*held.back(), LoginBytes(("P" + std::to_string(i)).c_str(), "")).d_success, LOGIN_OK);
    }
    ASSERT_EQ(server.ConnectionCount(), 8);
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        RawPeer ninth;
        ASSERT_TRUE(ninth.Connect(server.Port()));
        // It never sends a thing: the answer comes anyway.
        EXPECT_TRUE(SeesEnd(ninth));
        EXPECT_FALSE(ninth.reset);
        const auto replies = ninth.Replies();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].d_success, LOGIN_SERVER_FULL);
        EXPECT_EQ(replies[0].d_maxPlayers, 8);
        EXPECT_EQ(server.ConnectionCount(), 8);
    }
    held[1]->Close();
    ASSERT_TRUE(driver.Until([&] { return server.ConnectionCount() == 7; }));
    auto newcomer = Connect();
    EXPECT_EQ(Login(*newcomer, LoginBytes("Late", "")).d_success, LOGIN_OK);
}

// Connections that have not logged in take none of the eight places: they
// wait in a pool of their own, and when it is full the oldest gives way
// once it has been held its shield's time.
// Whatever they do, a real client still logs in, while those places last.
TEST_F(ServerDecisions, SilentConnectionsTakeNoPlaceAndTheOldestGivesWay)
{
    ASSERT_TRUE(Start("secret"));
    std::vector<std::unique_ptr<RawPeer>> silent;
    for (int i = 0; i < cCommServer::PENDING_LIMIT; ++i)
        silent.push_back(Connect());
    ASSERT_EQ(server.PendingCount(), cCommServer::PENDING_LIMIT);
    // A ninth silent one waits in the system's queue while the oldest is
    // shielded, then takes its place.
    silent.push_back(std::make_unique<RawPeer>());
    ASSERT_TRUE(silent.back()->Connect(server.Port()));
    driver.Settle();
    silent.front()->Read();
    EXPECT_FALSE(silent.front()->eof) << "shielded";
    driver.Step(cCommServer::PENDING_SHIELD_MS);
    EXPECT_TRUE(SeesEnd(*silent.front()));
    EXPECT_TRUE(silent.front()->Messages().empty()) << "given way, not refused";
    EXPECT_EQ(server.PendingCount(), cCommServer::PENDING_LIMIT);
    for (size_t i = 1; i < silent.size(); ++i) {
        silent[i]->Read();
        EXPECT_FALSE(silent[i]->eof) << i;
    }
    // Players get in past the silent ones, up to all eight places.
    std::vector<std::unique_ptr<RawPeer>> players;
    for (int i = 0; i < cCommServer::MAX_PLAYERS; ++i) {
        players.push_back(Connect());
        EXPECT_EQ(Login(*players.back(), LoginBytes(("P" + std::to_string(i)).c_str(), "secret")).d_success,
                  LOGIN_OK)
            << i;
    }
    EXPECT_EQ(server.LoggedInCount(), cCommServer::MAX_PLAYERS);
    EXPECT_LE(server.PendingCount(), cCommServer::PENDING_LIMIT);
}

// A place freed in the same pump round as a newcomer's connect is his: the
// closes a round brings are settled before its accepts.
TEST_F(ServerDecisions, APlaceFreedInTheNewcomersRoundIsHis)
{
    ASSERT_TRUE(Start());
    std::vector<std::unique_ptr<RawPeer>> held;
    for (int i = 0; i < cCommServer::MAX_PLAYERS; ++i) {
        held.push_back(Connect());
        ASSERT_EQ(Login(*held.back(), LoginBytes(("P" + std::to_string(i)).c_str(), "")).d_success, LOGIN_OK);
    }
    ASSERT_EQ(server.ConnectionCount(), cCommServer::MAX_PLAYERS);
    driver.Settle(); // the notices of the logins are all sent

    held[3]->Close();
    RawPeer newcomer;
    ASSERT_TRUE(newcomer.Connect(server.Port()));
    // Both the close and the connect wait for the server's next pump.
    std::vector<PollSocket> sockets;
    server.ListSockets(sockets);
    std::vector<pollfd> fds;
    for (const PollSocket& s : sockets)
        fds.push_back(pollfd{s.fd, POLLIN, 0});
    const auto ready = [&] {
        int listening = 0, streams = 0;
        for (size_t i = 0; i < fds.size(); ++i) {
            if ((fds[i].revents & POLLIN) == 0)
                continue;
            (sockets[i].kind == PollSocket::Listening ? listening : streams) += 1;
        }
        return listening == 1 && streams == 1;
    };
    for (int tries = 0; tries < 200 && !ready(); ++tries)
        ::poll(fds.data(), fds.size(), 10);
    ASSERT_TRUE(ready());

    driver.Step(1); // one pump
    EXPECT_FALSE(log.Has("the server is full")) << log.All();
    EXPECT_EQ(server.ClosingCount(), 0);
    EXPECT_EQ(server.ConnectionCount(), cCommServer::MAX_PLAYERS);
    EXPECT_EQ(Login(newcomer, LoginBytes("Late", "")).d_success, LOGIN_OK);
}

// A peer that sends its login and shuts its sending side at once still
// reads its answer, refused or approved, then the end (never a reset).
TEST_F(ServerDecisions, APeerThatShutsItsSendingSideReadsItsAnswer)
{
    ASSERT_TRUE(Start("secret"));
    const struct {
        const char* password;
        int expected;
    } cases[] = {{"secret", LOGIN_OK}, {"nope", LOGIN_WRONG_PASSWORD}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        auto peer = Connect();
        ASSERT_TRUE(peer->Send(LoginBytes("Ann", c.password)));
        peer->ShutdownSend();
        EXPECT_TRUE(SeesEnd(*peer));
        EXPECT_FALSE(peer->reset);
        const auto replies = peer->Replies();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].d_success, c.expected);
    }
}

// A refused peer that has sent more than the server reads at once still
// reads its answer: the server reads and drops the rest of its input before
// closing, so no reset overtakes the answer.
TEST_F(ServerDecisions, ARefusalSurvivesAPeerThatKeepsSending)
{
    ASSERT_TRUE(Start("secret"));
    auto peer = Connect();
    std::vector<uint8_t> burst = LoginBytes("Ann", "nope");
    while (burst.size() < COMM_READ_BUDGET + 32 * 1024)
        Append(burst, KeepAliveBytesFor(0, 1));
    ASSERT_TRUE(peer->Send(burst));
    driver.Settle(5);
    ASSERT_TRUE(log.Has("Login refused (wrong password)")) << log.All();
    EXPECT_TRUE(SeesEnd(*peer));
    EXPECT_FALSE(peer->reset);
    const auto replies = peer->Replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].d_success, LOGIN_WRONG_PASSWORD);
}

} // namespace logindecisiontest
