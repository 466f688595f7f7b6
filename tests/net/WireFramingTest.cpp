// Framing over real sockets between the game's own server and client: the
// same messages whatever pieces they travel in, and a stream that cannot be
// framed closes its connection while the others are served on.
#include "NetTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace wireframingtest {

using namespace nettestkit;

// Sends byte streams over loopback sockets to the server and the client and checks that the
// outcome does not depend on where the stream was cut. Splits makes the cutting plans and
// SendInPieces plays one, stepping the driver between pieces. The first two tests build fresh
// endpoints and logs for each plan, so no login or half-read message carries over. The last test
// keeps one server and one logged-in player through all its cases, to show that they outlive each
// rejected connection.
struct Split {
    const char* name;
    std::vector<size_t> pieces; // piece sizes; the rest of the stream follows
};

// The pieces of a plan must not add up to more than `total`, since SendInPieces does not check.
// The plan with `firstMessage + 8` therefore needs at least 8 bytes after the first message: for
// the server's stream it cuts at 80 of 104.
std::vector<Split> Splits(size_t total, size_t firstMessage)
{
    return {
        {"whole", {}},
        {"byte by byte", std::vector<size_t>(total, 1)},
        {"type split 1+3", {1}},
        {"type split 2+2", {2}},
        {"type split 3+1", {3}},
        {"a message and half of the next", {firstMessage + 8}},
        {"every message alone", {firstMessage}},
    };
}

// Sends a stream in pieces, letting the receiver pump between them.
void SendInPieces(RawPeer& peer, const std::vector<uint8_t>& stream, const Split& split, Driver& driver)
{
    size_t at = 0;
    for (size_t piece : split.pieces) {
        // A failed assertion here leaves only this function; the calling test goes on to its own
        // waits.
        ASSERT_TRUE(peer.Send(stream.data() + at, piece));
        at += piece;
        // Without this step the pieces could gather in the socket buffer and be read in one go,
        // leaving the split untested.
        driver.Step();
    }
    // Nothing is left after the byte-by-byte plan, and Send reports success for zero bytes.
    ASSERT_TRUE(peer.Send(stream.data() + at, stream.size() - at));
}

TEST(NetWireFraming, TheServerReadsTheSameMessagesFromAnyPieces)
{
    std::vector<uint8_t> stream = LoginBytes("Ann", "");
    // The stream is built before the server has given out an id, so the keep-alives carry player
    // id 0; they are counted all the same.
    Append(stream, KeepAliveBytesFor(0, 1));
    Append(stream, KeepAliveBytesFor(0, 2));
    for (const Split& split : Splits(stream.size(), LOGIN_REQUEST_SIZE)) {
        SCOPED_TRACE(split.name);
        cCommServer server;
        LogCapture log;
        Driver driver;
        ASSERT_TRUE(StartServer(server, log, driver));
        RawPeer peer;
        ASSERT_TRUE(peer.Connect(server.Port()));
        SendInPieces(peer, stream, split, driver);
        // The second keep-alive is the last message of the stream, so counting it means the whole
        // stream has been read.
        ASSERT_TRUE(driver.Until([&] { return server.KeepAlivesReceived() == 2; })) << log.All() << server.KeepAlivesReceived();
        driver.Settle();
        peer.Read();
        const auto replies = peer.Replies();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].d_success, LOGIN_OK);
        EXPECT_EQ(peer.received.size(), LOGIN_REPLY_SIZE) << "keep-alives are never answered";
        EXPECT_EQ(server.LoggedInCount(), 1);
        EXPECT_EQ(log.Count("Login approved: Ann ("), 1) << log.All();
        EXPECT_FALSE(log.Has("Closed")) << log.All();
    }
}

TEST(NetWireFraming, TheClientReadsTheSameMessagesFromAnyPieces)
{
    std::vector<uint8_t> stream = ReplyBytes(LOGIN_OK, 30);
    Append(stream, NoticeBytes("Ann", NOTICE_ALREADY_PLAYING, 31));
    Append(stream, NoticeBytes("Bo", NOTICE_ENTERED, 32));
    // The whole log is compared, so an extra, missing or reordered line fails too.
    const std::string expected = "FD_CONNECT\nSending login request\n"
                                 "Login Approved\nPlayer id = 30\nLast packet sent = 0\n"
                                 "Player Ann (31) is already playing.\n"
                                 "Player Bo (32) had entered.\n";
    for (const Split& split : Splits(stream.size(), LOGIN_REPLY_SIZE)) {
        SCOPED_TRACE(split.name);
        RawListener listener;
        RawPeer server;
        cCommClient client;
        LogCapture log;
        Driver driver;
        StartClient(client, log, driver, listener.port, "Me");
        ASSERT_TRUE(driver.Until([&] { return listener.Accept(server); }));
        // The kernel can complete the connection before the client has noticed it, so Accept alone
        // does not show that the client is ready.
        ASSERT_TRUE(driver.Until([&] { return client.State() == COMM_CONNECTED; }));
        SendInPieces(server, stream, split, driver);
        // The count includes the client itself, while Players() below holds just the two others.
        ASSERT_TRUE(driver.Until([&] { return client.PlayerCount() == 3; }));
        EXPECT_EQ(log.All(), expected);
        ASSERT_EQ(client.Players().size(), 2u);
        EXPECT_EQ(client.Players().front().id, 32);
    }
}

// A stream the server cannot frame (a type without a size) or a message
// meant for clients closes that connection with a log line; the player
// already in and a newcomer after it are served on.
TEST(NetWireFraming, AStreamThatCannotBeReadClosesOnlyItsConnection)
{
    struct Case {
        std::vector<uint8_t> bytes;
        // A part of the server's log text; the client id is left off the end because the test does
        // not know it.
        std::string line;
    };
    std::vector<uint8_t> type4 = {4, 0, 0, 0};
    Append(type4, std::vector<uint8_t>(16 + 24, 0)); // as if sized by some player count
    const Case cases[] = {
        {type4, ": a message of type 4 cannot be read\n"},
        {{0, 0, 0, 0}, ": a message of type 0 cannot be read\n"},
        {{99, 0, 0, 0, 1, 2, 3, 4}, ": a message of type 99 cannot be read\n"},
        {ReplyBytes(LOGIN_OK, 1), "INVALID MESSAGE\ntype (?) = 2\nclient id = "},
        {NoticeBytes("x", NOTICE_ENTERED, 1), "INVALID MESSAGE\ntype (?) = 3\nclient id = "},
    };
    cCommServer server;
    LogCapture log;
    Driver driver;
    ASSERT_TRUE(StartServer(server, log, driver));
    cCommClient player;
    LogCapture playerLog;
    StartClient(player, playerLog, driver, server.Port(), "Ann");
    ASSERT_TRUE(driver.Until([&] { return player.LoggedIn(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        RawPeer peer;
        ASSERT_TRUE(peer.Connect(server.Port()));
        ASSERT_TRUE(peer.Send(c.bytes));
        // Read sets `eof` on a connection reset as well, so the wait ends whichever way the server
        // closes.
        EXPECT_TRUE(driver.Until([&] {
            peer.Read();
            return peer.eof;
        }));
        EXPECT_TRUE(peer.received.empty());
        // The log is not cleared between cases; this works because each expected text names a
        // different type.
        EXPECT_TRUE(log.Has(c.line)) << log.All();
        EXPECT_EQ(server.ConnectionCount(), 1);

        cCommClient newcomer;
        LogCapture newcomerLog;
        StartClient(newcomer, newcomerLog, driver, server.Port(), "Newcomer");
        EXPECT_TRUE(driver.Until([&] { return newcomer.LoggedIn(); }));
        // The driver keeps plain pointers, so the newcomer must be taken out before it goes out of
        // scope, or a later step would use a destroyed client.
        driver.Remove(newcomer);
        newcomer.Start(NetLogSink()); // closes it
        ASSERT_TRUE(driver.Until([&] { return server.ConnectionCount() == 1; }));
    }
    EXPECT_TRUE(player.LoggedIn());
    // One newcomer for each of the five cases; the raw peers never logged in, so they add no
    // notices.
    EXPECT_EQ(playerLog.Count(") had entered.\n"), 5);
    EXPECT_EQ(playerLog.Count(") has left.\n"), 5);
}

} // namespace wireframingtest
