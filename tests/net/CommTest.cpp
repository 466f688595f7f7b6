// The socket layer under the endpoints: framing of split and joined
// messages, sending a long queue as far as the socket takes it, the
// out-queue's bound, and the pump's events.
#include "NetTestKit.h"

#include "net/Comm.h"
#include "net/Pump.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace commtest {

using namespace nettestkit;

// An endpoint over connections the test hands it (one end of a socket
// pair each): it records every event and lets the test act inside one.
class TestEndpoint : public cComm {
public:
    struct Event {
        int fd, event, error;
    };

    cConnection& Adopt(int fd)
    {
        connections.push_back(std::make_unique<cConnection>(fd));
        return *connections.back();
    }
    void CloseConnection(cConnection& c) { CloseSocket(c.socket); }

    int OnGetHost(int, int) override { return 0; }
    int OnSocketEvent(int fd, int event, int error) override
    {
        events.push_back({fd, event, error});
        if (onEvent)
            onEvent(fd, event);
        for (auto& c : connections)
            if (c->socket == fd && event == COMM_EVENT_WRITE)
                SendQueued(*c);
        return 1;
    }
    void ListSockets(std::vector<PollSocket>& out) const override
    {
        for (const auto& c : connections)
            if (c->socket >= 0)
                out.push_back(PollSocket{c->socket, static_cast<short>(POLLIN | (c->outBytes > 0 ? POLLOUT : 0)),
                                         PollSocket::Stream});
    }

    std::vector<std::unique_ptr<cConnection>> connections;
    std::vector<Event> events;
    std::function<void(int, int)> onEvent;
};

// A connected pair of local stream sockets, both non-blocking.
struct SocketPair {
    int a = -1, b = -1;
    SocketPair()
    {
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) == 0) {
            a = fds[0];
            b = fds[1];
        }
    }
    ~SocketPair()
    {
        if (b >= 0)
            ::close(b);
    }
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;
};

std::vector<uint8_t> MixedStream(std::vector<std::vector<uint8_t>>& messages)
{
    messages = {LoginBytes("Ravi", "pw"), KeepAliveBytesFor(7, 3), NoticeBytes("Mo", NOTICE_ENTERED, 9),
                ReplyBytes(LOGIN_OK, 7), KeepAliveBytesFor(7, 4)};
    std::vector<uint8_t> stream;
    for (const auto& m : messages)
        Append(stream, m);
    return stream;
}

std::vector<std::vector<uint8_t>> QueuedMessages(const cConnection& c)
{
    std::vector<std::vector<uint8_t>> out;
    for (const cPacket& p : c.inQueue)
        out.emplace_back(p.Data(), p.Data() + p.done);
    return out;
}

// The same messages come out whatever the pieces the bytes arrive in:
// the type word is gathered first, even when it is split.
TEST(NetFraming, PiecesOfAnySizeGiveTheSameMessages)
{
    std::vector<std::vector<uint8_t>> messages;
    const std::vector<uint8_t> stream = MixedStream(messages);
    struct Split {
        const char* name;
        std::vector<size_t> cuts; // piece sizes; the rest of the stream follows
    };
    std::vector<size_t> oneByOne(stream.size(), 1);
    const Split splits[] = {
        {"whole", {}},
        {"byte by byte", oneByOne},
        {"type split 1+3", {1}},
        {"type split 2+2", {2}},
        {"type split 3+1", {3}},
        {"a message and half the next", {72 + 8}},
        {"odd pieces", {5, 70, 1, 30, 2}},
        {"type split inside a later message", {72 + 16 + 1, 1, 1}},
    };
    for (const Split& split : splits) {
        SCOPED_TRACE(split.name);
        TestEndpoint endpoint;
        cConnection c;
        size_t at = 0;
        for (size_t cut : split.cuts) {
            ASSERT_EQ(endpoint.TakeBytes(c, stream.data() + at, cut).status, ReceiveStatus::Open);
            at += cut;
        }
        ASSERT_EQ(endpoint.TakeBytes(c, stream.data() + at, stream.size() - at).status, ReceiveStatus::Open);
        EXPECT_EQ(QueuedMessages(c), messages);
        EXPECT_FALSE(c.partialReceive);
        for (const cPacket& p : c.inQueue)
            EXPECT_TRUE(p.Complete());
    }
}

// A type that has no fixed size stops the framing where it begins; what
// came before it stays whole.
TEST(NetFraming, ATypeWithoutASizeStopsTheStream)
{
    for (uint32_t type : {0u, 4u, 6u, 99u, 0x01000000u}) {
        SCOPED_TRACE(type);
        TestEndpoint endpoint;
        cConnection c;
        std::vector<uint8_t> stream = LoginBytes("Ravi", "pw");
        const uint8_t typeBytes[4] = {static_cast<uint8_t>(type), static_cast<uint8_t>(type >> 8),
                                      static_cast<uint8_t>(type >> 16), static_cast<uint8_t>(type >> 24)};
        stream.insert(stream.end(), typeBytes, typeBytes + 4);
        Append(stream, std::vector<uint8_t>(40, 0)); // whatever the sender thought followed
        ASSERT_EQ(endpoint.TakeBytes(c, stream.data(), 74).status, ReceiveStatus::Open);
        const ReceiveResult r = endpoint.TakeBytes(c, stream.data() + 74, stream.size() - 74);
        EXPECT_EQ(r.status, ReceiveStatus::BadType);
        EXPECT_EQ(r.badType, type);
        ASSERT_EQ(c.inQueue.size(), 1u);
        EXPECT_TRUE(c.inQueue.front().Complete());
    }
}

// Thousands of queued messages behind a full socket all go out, in order,
// many per write event; not one per event.
TEST(NetSending, AQueueBehindAFullSocketGoesOutWholeAndInOrder)
{
    SocketPair pair;
    ASSERT_GE(pair.a, 0);
    const int small = 4096;
    ::setsockopt(pair.a, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    ::setsockopt(pair.b, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    TestEndpoint endpoint;
    cConnection& c = endpoint.Adopt(pair.a);
    const int count = 3000; // 48000 bytes, under the out-queue's bound
    std::vector<uint8_t> expected;
    for (int i = 0; i < count; ++i) {
        const std::vector<uint8_t> k = KeepAliveBytesFor(1, i);
        Append(expected, k);
        ASSERT_EQ(endpoint.QueueMessage(c, k.data(), k.size()), 0) << i;
    }
    ASSERT_GT(c.outBytes, 0u) << "the socket should not take it all at once";
    ASSERT_LE(c.outBytes, COMM_OUT_QUEUE_LIMIT);

    cPump pump;
    std::vector<uint8_t> got;
    int writeEvents = 0;
    for (int round = 0; round < 5000 && got.size() < expected.size(); ++round) {
        uint8_t buffer[8192];
        const ssize_t n = ::recv(pair.b, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0)
            got.insert(got.end(), buffer, buffer + n);
        const size_t before = endpoint.events.size();
        pump.Run(endpoint);
        for (size_t i = before; i < endpoint.events.size(); ++i)
            writeEvents += endpoint.events[i].event == COMM_EVENT_WRITE;
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(c.outBytes, 0u);
    EXPECT_TRUE(c.outQueue.empty());
    EXPECT_LT(writeEvents, count / 10) << "each write event should send many queued messages";
}

// A peer that reads nothing cannot make the queue grow past its bound.
TEST(NetSending, TheOutQueueRefusesToGrowPastItsBound)
{
    SocketPair pair;
    ASSERT_GE(pair.a, 0);
    TestEndpoint endpoint;
    cConnection& c = endpoint.Adopt(pair.a);
    const std::vector<uint8_t> notice = NoticeBytes("Mo", NOTICE_ENTERED, 1);
    int result = 0;
    int queued = 0;
    for (; queued < 1000000 && result == 0; ++queued)
        result = endpoint.QueueMessage(c, notice.data(), notice.size());
    EXPECT_EQ(result, ENOBUFS);
    EXPECT_LE(c.outBytes, COMM_OUT_QUEUE_LIMIT + notice.size());
    EXPECT_LT(queued, 1000000);
}

// The answer of a lookup: only the pending one counts, a failed one or a
// host name leaves the endpoint idle with no socket.
TEST(NetLookup, OnlyThePendingAnswerCountsAndFailuresLeaveNoSocket)
{
    TestEndpoint endpoint;
    endpoint.Startup(false);
    endpoint.ResolveHost("127.0.0.1", 5000);
    ASSERT_TRUE(endpoint.LookupPending());
    const int handle = endpoint.LookupHandle();
    endpoint.ResolveHost("127.0.0.2", 5001); // ignored while one is pending
    EXPECT_EQ(endpoint.LookupHandle(), handle);
    EXPECT_EQ(endpoint.OnHostResolved(handle + 1, 0), 1);
    EXPECT_EQ(endpoint.State(), COMM_CONNECTING);
    EXPECT_EQ(endpoint.OnHostResolved(handle, 0), 0);
    EXPECT_GE(endpoint.Socket(), 0);
    EXPECT_STREQ(endpoint.DottedAddress(), "127.0.0.1");
    EXPECT_EQ(endpoint.Port(), 5000);
    EXPECT_EQ(endpoint.OnHostResolved(handle, 0), 1) << "answered once";
    endpoint.Disconnect();
    EXPECT_EQ(endpoint.State(), COMM_IDLE);
    EXPECT_EQ(endpoint.Socket(), -1);

    endpoint.ResolveHost("a.host.name", 0);
    EXPECT_NE(endpoint.LookupError(), 0);
    EXPECT_EQ(endpoint.OnHostResolved(endpoint.LookupHandle(), endpoint.LookupError()), 2);
    EXPECT_EQ(endpoint.State(), COMM_IDLE);
    EXPECT_EQ(endpoint.Socket(), -1);
}

// Nothing waits to be sent and nothing has arrived: a pump hands nothing.
TEST(NetPump, AnIdleLinkHandsNoEvents)
{
    SocketPair pair;
    ASSERT_GE(pair.a, 0);
    TestEndpoint endpoint;
    endpoint.Adopt(pair.a);
    cPump pump;
    EXPECT_EQ(pump.Run(endpoint), 0);
    ASSERT_EQ(::send(pair.b, "x", 1, 0), 1);
    EXPECT_EQ(pump.Run(endpoint), 1);
    ASSERT_EQ(endpoint.events.size(), 1u);
    EXPECT_EQ(endpoint.events[0].event, COMM_EVENT_READ);
}

// A socket closed while its neighbour's event is handled gets none of the
// events poll() reported for it, even when its number is at once taken by
// a new socket.
TEST(NetPump, ASocketClosedDuringThePumpGetsNoMoreEvents)
{
    SocketPair first, second;
    ASSERT_GE(first.a, 0);
    ASSERT_GE(second.a, 0);
    TestEndpoint endpoint;
    cConnection& a = endpoint.Adopt(first.a);
    cConnection& b = endpoint.Adopt(second.a);
    ASSERT_EQ(::send(first.b, "x", 1, 0), 1);
    ASSERT_EQ(::send(second.b, "y", 1, 0), 1);
    const int closedNumber = b.socket;
    int reused = -1;
    endpoint.onEvent = [&](int fd, int) {
        if (fd != a.socket || reused >= 0)
            return;
        endpoint.CloseConnection(b);
        // The lowest free number: the one just closed.
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds), 0);
        reused = fds[0];
        ::close(fds[1]);
    };
    cPump pump;
    pump.Run(endpoint);
    ASSERT_EQ(endpoint.events.size(), 1u);
    EXPECT_EQ(endpoint.events[0].fd, first.a);
    EXPECT_EQ(reused, closedNumber) << "the test meant to reuse the number";
    for (const auto& e : endpoint.events)
        EXPECT_NE(e.fd, closedNumber);
    if (reused >= 0)
        ::close(reused);
}

} // namespace commtest
