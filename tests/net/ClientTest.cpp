// The client on its own: its answers to each login reply, its keep-alives
// on the caller's clock, and how it meets failures to connect.
#include "NetTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace clienttest {

using namespace nettestkit;

// A client talking to a raw server that the test speaks for.
class ClientAgainstRawServer : public ::testing::Test {
protected:
    void SetUp() override { Connect(); }

    // (Re)starts the client and takes its connection and login request.
    void Connect()
    {
        StartClient(client, log, driver, listener.port, "Me", "pw");
        ASSERT_TRUE(driver.Until([&] { return listener.Accept(server); }));
        ASSERT_TRUE(driver.Until([&] {
            server.Read();
            return server.received.size() >= LOGIN_REQUEST_SIZE;
        }));
    }

    // Runs the client for `ms` of its clock in steps of `step`.
    void Run(int ms, int step)
    {
        for (int t = 0; t < ms; t += step)
            driver.Step(step);
        server.Read();
    }

    std::vector<cKeepAlive> KeepAlives() const
    {
        std::vector<cKeepAlive> out;
        for (const auto& m : server.Messages()) {
            cKeepAlive k;
            if (ReadKeepAlive(m.data(), m.size(), k))
                out.push_back(k);
        }
        return out;
    }

    RawListener listener;
    RawPeer server;
    cCommClient client;
    LogCapture log;
    Driver driver;
};

TEST_F(ClientAgainstRawServer, TheLoginRequestCarriesNameAndPassword)
{
    const auto messages = server.Messages();
    ASSERT_EQ(messages.size(), 1u);
    cLoginRequest request;
    ASSERT_TRUE(ReadLoginRequest(messages[0].data(), messages[0].size(), request));
    EXPECT_EQ(request.d_version1, 0);
    EXPECT_EQ(request.d_version2, 1);
    EXPECT_STREQ(request.d_name, "Me");
    EXPECT_STREQ(request.d_password, "pw");
    EXPECT_EQ(log.All(), "FD_CONNECT\nSending login request\n");
}

TEST_F(ClientAgainstRawServer, EachRefusalIsLoggedThenTheClientDisconnects)
{
    struct Case {
        int result;
        const char* line;
    };
    const Case cases[] = {
        {LOGIN_SERVER_FULL, "Login Denied - Server is full.\n"},
        {LOGIN_VERSION_MISMATCH, "Login Denied - Client and server versions do not match.\n"},
        {LOGIN_WRONG_PASSWORD, "Login Denied - Wrong password.\n"},
        {LOGIN_NAME_IN_USE, "Login Denied - Name already being used.\n"},
        {7, "Login Denied - Reason unknown.\n"},
        {-1, "Login Denied - Reason unknown.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        if (&c != &cases[0])
            Connect();
        log.Clear();
        ASSERT_TRUE(server.Send(ReplyBytes(c.result, 40)));
        ASSERT_TRUE(driver.Until([&] { return !log.texts.empty(); }));
        ASSERT_GE(log.texts.size(), 2u) << log.All();
        EXPECT_EQ(log.texts[0], c.line);
        EXPECT_EQ(log.texts[1], "Disconnect: pReply->d_success != LOGIN_OK\n");
        EXPECT_FALSE(client.LoggedIn());
        // The client has shut its side; once the server closes, it lets go.
        EXPECT_TRUE(driver.Until([&] {
            server.Read();
            return server.eof;
        }));
        server.Close();
        EXPECT_TRUE(driver.Until([&] { return client.State() == COMM_IDLE; }));
        EXPECT_EQ(client.Socket(), -1);
        Run(200, 10);
        EXPECT_TRUE(KeepAlives().empty());
    }
}

// Keep-alives start with the approval and come one per 50 ms of the
// caller's clock, however that time is cut into ticks; a tick longer than
// 50 ms sends one, not a burst.
TEST_F(ClientAgainstRawServer, KeepAlivesComeOnlyAfterApprovalOnePer50Ms)
{
    Run(1000, 10);
    EXPECT_EQ(server.received.size(), LOGIN_REQUEST_SIZE) << "nothing but the request before the approval";

    ASSERT_TRUE(server.Send(ReplyBytes(LOGIN_OK, 40, 8, 6)));
    ASSERT_TRUE(driver.Until([&] { return client.LoggedIn(); }));
    EXPECT_TRUE(log.Has("Login Approved\nPlayer id = 40\nLast packet sent = 6\n")) << log.All();
    const struct {
        int step;
        int expected;
    } cases[] = {{10, 20}, {1, 20}, {25, 20}, {50, 20}, {8, 20}, {40, 20}, {200, 5}};
    int sent = static_cast<int>(KeepAlives().size());
    int64_t clockAtStart = client.TimeSinceLogin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Whole ticks up to 1000 ms of reported time since the case began.
        for (int ticks = 0; ticks < 1000 && client.TimeSinceLogin() - clockAtStart + c.step <= 1000; ++ticks)
            driver.Step(c.step);
        clockAtStart = client.TimeSinceLogin();
        server.Read();
        const auto all = KeepAlives();
        const int now = static_cast<int>(all.size());
        EXPECT_EQ(now - sent, c.expected) << log.All() << server.received.size() << " " << client.TimeSinceLogin();
        sent = now;
    }
    // Numbered on from the server's packet number: 2 + (6 + 1), then up by one.
    const auto all = KeepAlives();
    ASSERT_FALSE(all.empty());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].d_one, 1);
        EXPECT_EQ(all[i].d_playerId, 40);
        EXPECT_EQ(all[i].d_packetNumber, 9 + static_cast<int>(i));
    }
    EXPECT_TRUE(client.LoggedIn());
}

// A type the client does not take (a request, a keep-alive) is dropped;
// one that cannot be framed closes the link.
TEST_F(ClientAgainstRawServer, StrayTypesAreDroppedUnframableOnesClose)
{
    std::vector<uint8_t> bytes = LoginBytes("x", "y");
    Append(bytes, KeepAliveBytesFor(1, 1));
    Append(bytes, ReplyBytes(LOGIN_OK, 40));
    ASSERT_TRUE(server.Send(bytes));
    ASSERT_TRUE(driver.Until([&] { return client.LoggedIn(); }));
    ASSERT_TRUE(server.Send(std::vector<uint8_t>{4, 0, 0, 0, 1, 0, 0, 0}));
    ASSERT_TRUE(driver.Until([&] { return client.State() == COMM_IDLE; }));
    EXPECT_TRUE(log.Has("Message of type 4 cannot be read: connection closed.\n")) << log.All();
    EXPECT_EQ(client.Socket(), -1);
}

// The server going away: the client logs it and lets its socket go.
TEST_F(ClientAgainstRawServer, TheServerClosingEndsTheSession)
{
    ASSERT_TRUE(server.Send(ReplyBytes(LOGIN_OK, 40)));
    ASSERT_TRUE(driver.Until([&] { return client.LoggedIn(); }));
    server.Close();
    ASSERT_TRUE(driver.Until([&] { return client.State() == COMM_IDLE; }));
    EXPECT_TRUE(log.Has("FD_CLOSE\nIf you see this it is because you have been disconnected by the server.\n"));
    EXPECT_FALSE(client.LoggedIn());
    EXPECT_EQ(client.Socket(), -1);
}

// The server's last messages fill a whole read, then it closes: they are
// taken before the close is.
TEST_F(ClientAgainstRawServer, MessagesBeforeTheCloseInOneReadAreTaken)
{
    std::vector<uint8_t> bytes = ReplyBytes(LOGIN_OK, 40);
    Append(bytes, NoticeBytes("Cy", NOTICE_ENTERED, 41));
    while (bytes.size() < 4096)
        Append(bytes, KeepAliveBytesFor(40, 1));
    ASSERT_EQ(bytes.size(), 4096u); // one read's worth exactly
    ASSERT_TRUE(server.Send(bytes));
    server.Close();
    ASSERT_TRUE(driver.Until([&] { return client.State() == COMM_IDLE; }));
    const std::string all = log.All();
    const size_t approved = all.find("Login Approved\nPlayer id = 40\n");
    const size_t entered = all.find("Player Cy (41) had entered.\n");
    const size_t closed = all.find("FD_CLOSE\n");
    ASSERT_NE(approved, std::string::npos) << all;
    ASSERT_NE(entered, std::string::npos) << all;
    ASSERT_NE(closed, std::string::npos) << all;
    EXPECT_LT(approved, entered);
    EXPECT_LT(entered, closed);
    EXPECT_EQ(client.Socket(), -1);
}

TEST(NetClient, AHostNameIsNotLookedUp)
{
    RawListener listener; // a port of the system's choosing, never reached
    ASSERT_NE(listener.port, 0);
    const int before = OpenDescriptors();
    cCommClient client;
    LogCapture log;
    Driver driver;
    StartClient(client, log, driver, listener.port, "Me");
    client.ResolveHost("elsewhere", listener.port); // ignored: a lookup is pending
    EXPECT_STREQ(client.HostName(), "127.0.0.1");
    client.Start(log.Sink());
    client.ResolveHost("localhost", listener.port);
    driver.Settle();
    EXPECT_EQ(log.All(), "Difficulties encountered resolving host address.\n");
    EXPECT_EQ(client.State(), COMM_IDLE);
    EXPECT_EQ(client.Socket(), -1);
    EXPECT_EQ(OpenDescriptors(), before);
}

// Nobody listening: the attempt fails, logged, and nothing is left open.
TEST(NetClient, AFailedConnectionLeavesNothingOpen)
{
    uint16_t port = 0;
    {
        RawListener closed; // a port that was free a moment ago
        port = closed.port;
    }
    const int before = OpenDescriptors();
    cCommClient client;
    LogCapture log;
    Driver driver;
    StartClient(client, log, driver, port, "Me");
    ASSERT_TRUE(driver.Until([&] { return !log.texts.empty() && client.State() == COMM_IDLE; }));
    const std::string all = log.All();
    EXPECT_TRUE(all == "FD_CONNECT\nError (111).\n" || all == "Connection attempt failed!\n") << all;
    EXPECT_EQ(client.Socket(), -1);
    EXPECT_EQ(OpenDescriptors(), before);
}

// The game's server takes keep-alives without a word: twenty in a second
// of the client's clock, no answer, the player still in.
TEST(NetClient, TheServerTakesKeepAlivesSilently)
{
    cCommServer server;
    LogCapture serverLog, log;
    Driver driver;
    ASSERT_TRUE(StartServer(server, serverLog, driver));
    cCommClient client;
    StartClient(client, log, driver, server.Port(), "Me");
    ASSERT_TRUE(driver.Until([&] { return client.LoggedIn(); }));
    const std::string clientBefore = log.All();
    const std::string serverBefore = serverLog.All();
    const int64_t start = client.TimeSinceLogin();
    for (int ticks = 0; ticks < 200 && client.TimeSinceLogin() - start < 1000; ++ticks)
        driver.Step(10);
    driver.Settle(3, 0);
    EXPECT_EQ(server.KeepAlivesReceived(), 20);
    EXPECT_EQ(log.All(), clientBefore) << "nothing came back";
    EXPECT_EQ(serverLog.All(), serverBefore) << "nothing was logged";
    EXPECT_TRUE(client.LoggedIn());
    EXPECT_EQ(server.LoggedInCount(), 1);
}

// Starting again while connected closes the old link first.
TEST(NetClient, StartingAgainReleasesTheOldLink)
{
    cCommServer server;
    LogCapture serverLog, log;
    Driver driver;
    ASSERT_TRUE(StartServer(server, serverLog, driver));
    const int before = OpenDescriptors();
    cCommClient client;
    for (int round = 0; round < 3; ++round) {
        StartClient(client, log, driver, server.Port(), "Me");
        ASSERT_TRUE(driver.Until([&] { return client.LoggedIn(); })) << round << log.All();
    }
    EXPECT_EQ(server.LoggedInCount(), 1) << "the earlier links were closed";
    client.Start(log.Sink());
    ASSERT_TRUE(driver.Until([&] { return server.ConnectionCount() == 0; }));
    EXPECT_EQ(OpenDescriptors(), before);
}

} // namespace clienttest

namespace clienttest {

// Once the client has disconnected (here over a notice past the reply's
// maximum) the notices queued behind it are not handled: its list stays
// empty and its log says nothing more of them.
TEST_F(ClientAgainstRawServer, NothingQueuedIsHandledAfterItsOwnDisconnect)
{
    std::vector<uint8_t> burst = ReplyBytes(LOGIN_OK, 40, 3);
    for (int i = 0; i < 40; ++i)
        Append(burst, NoticeBytes(("P" + std::to_string(i)).c_str(), NOTICE_ENTERED, 100 + i));
    ASSERT_TRUE(server.Send(burst));
    Run(50, 1);
    EXPECT_EQ(log.Count("Not enough ram to create new player.\n"), 1) << log.All();
    EXPECT_EQ(log.Count(" had entered.\n"), 2) << "only the two the reply's maximum allowed";
    EXPECT_EQ(log.All().find(" had entered.\n", log.All().find("Not enough ram")), std::string::npos) << log.All();
    EXPECT_TRUE(client.Players().empty());
    EXPECT_EQ(client.PlayerCount(), 0);
    EXPECT_NE(client.State(), COMM_CONNECTED);
}

// Bytes that cannot be read close the link, but the whole messages that
// came before them in the same read are handled first, in order.
TEST_F(ClientAgainstRawServer, WholeMessagesBeforeBadBytesAreHandled)
{
    std::vector<uint8_t> burst = ReplyBytes(LOGIN_OK, 40);
    Append(burst, NoticeBytes("Ann", NOTICE_ALREADY_PLAYING, 41));
    Append(burst, std::vector<uint8_t>{99, 0, 0, 0});
    ASSERT_TRUE(server.Send(burst));
    Run(20, 1);
    const std::string& all = log.All();
    const size_t approved = all.find("Login Approved");
    const size_t ann = all.find("Player Ann (41) is already playing.");
    const size_t closed = all.find("Message of type 99 cannot be read");
    ASSERT_NE(approved, std::string::npos) << all;
    ASSERT_NE(ann, std::string::npos) << all;
    ASSERT_NE(closed, std::string::npos) << all;
    EXPECT_LT(approved, ann);
    EXPECT_LT(ann, closed);
    EXPECT_EQ(client.State(), COMM_IDLE);
}

} // namespace clienttest
