// The server against hostile peers: each case runs beside a good client
// that logged in first, on a server with a password, all driven from one
// loop on the test's clock. After every case the good client is still in
// and served, a fresh client logs in, and no descriptor is left behind.
// Each case prints its outcome ("hostile: <case>: <outcome>").
#include "NetTestKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <sys/socket.h>

namespace hostiletest {

using namespace nettestkit;

constexpr const char* PASSWORD = "kestrel-42";

// Resets a connection instead of closing it (RST, not FIN).
void Reset(RawPeer& peer)
{
    const linger hard{1, 0};
    ::setsockopt(peer.Fd(), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    peer.Close();
}

// The server, a good client logged in, and a loop that pumps them with
// the hostile peers of a case.
class Arena {
public:
    bool Open()
    {
        if (!StartServer(server, log, driver, PASSWORD))
            return false;
        StartClient(good, goodLog, driver, server.Port(), "Good", PASSWORD);
        return driver.Until([&] { return good.LoggedIn(); });
    }

    // Runs `ms` of the test's clock in steps of `stepMs`, calling `each`
    // (the hostile peers' turn) before every step; bounded by 20 s of real time.
    void Run(int ms, int stepMs, const std::function<void()>& each = {})
    {
        const auto start = std::chrono::steady_clock::now();
        for (int t = 0; t < ms; t += stepMs) {
            if (each)
                each();
            driver.Step(stepMs);
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
                ADD_FAILURE() << "the case ran out of real time";
                return;
            }
        }
    }

    // A fresh client logs in; the milliseconds of the test's clock it took,
    // -1 when not within `limitMs`.
    int FreshLogin(const char* name, int limitMs, int stepMs, const std::function<void()>& each = {})
    {
        cCommClient fresh;
        LogCapture freshLog;
        StartClient(fresh, freshLog, driver, server.Port(), name, PASSWORD);
        int took = -1;
        const auto start = std::chrono::steady_clock::now();
        for (int t = 0; t <= limitMs; t += stepMs) {
            if (fresh.LoggedIn()) {
                took = t;
                break;
            }
            if (fresh.State() == COMM_IDLE || std::chrono::steady_clock::now() - start > std::chrono::seconds(60))
                break;
            if (each)
                each();
            driver.Step(stepMs);
        }
        fresh.Disconnect();
        fresh.Disconnect();
        driver.Remove(fresh);
        return took;
    }

    // The good client is still logged in and its keep-alives are taken.
    void ExpectGoodServed()
    {
        const int64_t before = server.KeepAlivesReceived();
        Run(500, 10);
        EXPECT_TRUE(good.LoggedIn()) << goodLog.All();
        EXPECT_EQ(good.State(), COMM_CONNECTED);
        EXPECT_GE(server.KeepAlivesReceived() - before, 5) << "the good client's keep-alives are taken";
        EXPECT_FALSE(goodLog.Has("FD_CLOSE")) << goodLog.All();
    }

    cCommServer server;
    LogCapture log;
    Driver driver;
    cCommClient good;
    LogCapture goodLog;
};

// Silent sockets held and renewed whenever the server closes one: a real
// client still logs in, every time, within a second of the test's clock.
std::string SilentSockets(Arena& arena, int count)
{
    std::vector<RawPeer> silent(static_cast<size_t>(count));
    for (RawPeer& peer : silent)
        EXPECT_TRUE(peer.Connect(arena.server.Port()));
    int renewed = 0;
    const auto renew = [&] {
        for (RawPeer& peer : silent) {
            peer.Read();
            if (peer.eof) {
                peer = RawPeer();
                EXPECT_TRUE(peer.Connect(arena.server.Port()));
                ++renewed;
            }
        }
    };
    arena.Run(200, 5, renew);
    int loggedIn = 0, slowest = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int took = arena.FreshLogin("Real", 1000, 5, renew);
        if (took >= 0) {
            ++loggedIn;
            slowest = std::max(slowest, took);
        }
        EXPECT_LE(arena.server.PendingCount(), cCommServer::PENDING_LIMIT);
        EXPECT_LE(arena.server.ClosingCount(), cCommServer::REFUSED_LIMIT);
    }
    EXPECT_EQ(loggedIn, 20);
    EXPECT_GT(renewed, 0) << "the silent sockets were renewed";
    return std::to_string(loggedIn) + "/20 real logins, the slowest in " + std::to_string(slowest) +
           " ms of the server's clock; " + std::to_string(renewed) + " silent sockets renewed, at most " +
           std::to_string(cCommServer::PENDING_LIMIT) + " waiting";
}

// Wrong passwords from one address as fast as it can send them for two
// minutes of the server's clock: only a few are looked at.
std::string PasswordGuesses(Arena& arena)
{
    RawPeer guesser;
    int sent = 0;
    const auto guess = [&] {
        guesser.Read();
        if (guesser.Fd() >= 0 && !guesser.eof)
            return;
        guesser = RawPeer();
        EXPECT_TRUE(guesser.Connect(arena.server.Port()));
        EXPECT_TRUE(guesser.Send(LoginBytes("Guess", ("guess-" + std::to_string(sent)).c_str())));
        ++sent;
    };
    const int64_t before = arena.server.PasswordsTried();
    arena.Run(60 * 1000, 20, guess);
    const int64_t firstMinute = arena.server.PasswordsTried() - before;
    arena.Run(60 * 1000, 20, guess);
    const int64_t secondMinute = arena.server.PasswordsTried() - before - firstMinute;
    EXPECT_LE(firstMinute, 7);
    EXPECT_LE(secondMinute, 2);
    // A guess sent during the delay waits for its end: every one sent is
    // compared, none answered unread.
    EXPECT_LE(sent, firstMinute + secondMinute + 1);
    // Once the guesser stops and the delay has passed, the right password
    // from the same address gets in.
    guesser.Close();
    arena.Run(cCommServer::PASSWORD_DELAY_MOST_MS, 100);
    const int took = arena.FreshLogin("Owner", 1000, 5);
    EXPECT_GE(took, 0);
    return std::to_string(sent) + " guesses sent in 2 minutes; passwords looked at: " + std::to_string(firstMinute) +
           " in the first minute, " + std::to_string(secondMinute) +
           " in the second; the right one got in 30 s after the last guess";
}

// A whole login and four bytes of an unknown type in one send: the login is
// answered, then the connection closes (no reset).
std::string LoginThenGarbage(Arena& arena)
{
    RawPeer peer;
    EXPECT_TRUE(peer.Connect(arena.server.Port()));
    std::vector<uint8_t> bytes = LoginBytes("Quick", PASSWORD);
    Append(bytes, std::vector<uint8_t>{99, 0, 0, 0});
    EXPECT_TRUE(peer.Send(bytes));
    arena.Run(200, 5, [&] { peer.Read(); });
    const auto replies = peer.Replies();
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_TRUE(!replies.empty() && replies[0].d_success == LOGIN_OK);
    EXPECT_TRUE(peer.eof);
    EXPECT_FALSE(peer.reset);
    EXPECT_TRUE(arena.log.Has("Login approved: Quick")) << arena.log.All();
    return "answered " + std::to_string(replies.empty() ? -1 : replies[0].d_success) + " (OK), then end of stream";
}

// A player logs in again: refused, still in.
std::string SecondLogin(Arena& arena)
{
    RawPeer peer;
    EXPECT_TRUE(peer.Connect(arena.server.Port()));
    EXPECT_TRUE(peer.Send(LoginBytes("Twice", PASSWORD)));
    arena.Run(50, 5);
    EXPECT_TRUE(peer.Send(LoginBytes("Other", PASSWORD)));
    arena.Run(200, 5, [&] { peer.Read(); });
    const auto replies = peer.Replies();
    EXPECT_EQ(replies.size(), 2u);
    EXPECT_TRUE(replies.size() == 2 && replies[1].d_success == LOGIN_NAME_IN_USE);
    EXPECT_FALSE(peer.eof);
    EXPECT_EQ(arena.server.LoggedInCount(), 2);
    return "refused with 4 (name in use); still logged in, " + std::to_string(arena.server.LoggedInCount()) +
           " players";
}

// Keep-alives by the thousand from a connection that never logs in.
std::string KeepAliveFlood(Arena& arena)
{
    RawPeer peer;
    EXPECT_TRUE(peer.Connect(arena.server.Port()));
    const int64_t before = arena.server.KeepAlivesReceived();
    std::vector<uint8_t> burst;
    for (int i = 0; i < 4096; ++i)
        Append(burst, KeepAliveBytesFor(0, i));
    for (int round = 0; round < 5; ++round) {
        EXPECT_TRUE(peer.Send(burst));
        arena.Run(20, 5);
    }
    arena.Run(cCommServer::LOGIN_TIME_LIMIT_MS, 50, [&] { peer.Read(); });
    EXPECT_TRUE(peer.eof) << "closed at the login limit";
    EXPECT_GE(arena.server.KeepAlivesReceived() - before, 5 * 4096);
    return std::to_string(5 * 4096) + " keep-alives taken silently (64-bit count), closed at the 10 s login limit";
}

// Types that cannot be framed, and a megabyte of junk after a login's type.
std::string UnframableTypes(Arena& arena)
{
    std::string outcome;
    const std::vector<std::vector<uint8_t>> streams = {
        {4, 0, 0, 0, 1, 2, 3, 4},
        {99, 0, 0, 0},
        {0, 0, 0, 0},
        {0xFF, 0xFF, 0xFF, 0xFF},
        ReplyBytes(LOGIN_OK, 1), // a reply, which only a client takes
    };
    for (const auto& stream : streams) {
        RawPeer peer;
        EXPECT_TRUE(peer.Connect(arena.server.Port()));
        EXPECT_TRUE(peer.Send(stream));
        arena.Run(100, 5, [&] { peer.Read(); });
        EXPECT_TRUE(peer.eof) << "type " << ReadNetType(stream.data());
        EXPECT_FALSE(peer.reset);
    }
    // A megabyte of random bytes: whatever it frames as, it is closed with
    // at most the in-queue's bound held.
    std::mt19937 random(78);
    std::vector<uint8_t> junk(1 << 20);
    for (uint8_t& b : junk)
        b = static_cast<uint8_t>(random());
    junk[0] = 1;
    junk[1] = junk[2] = junk[3] = 0;
    RawPeer flood;
    EXPECT_TRUE(flood.Connect(arena.server.Port()));
    flood.Send(junk); // the server may close before it takes it all
    arena.Run(300, 5, [&] { flood.Read(); });
    EXPECT_TRUE(flood.eof);
    outcome = "types 4, 99, 0, 0xFFFFFFFF and 2 each closed with a log line; 1 MB of junk closed at its first bad type";
    return outcome;
}

// Half a login, then nothing: closed at the login limit, never answered.
std::string PartialThenSilence(Arena& arena)
{
    RawPeer peer;
    EXPECT_TRUE(peer.Connect(arena.server.Port()));
    const std::vector<uint8_t> login = LoginBytes("Half", PASSWORD);
    EXPECT_TRUE(peer.Send(login.data(), 40));
    arena.Run(cCommServer::LOGIN_TIME_LIMIT_MS - 200, 50, [&] { peer.Read(); });
    EXPECT_FALSE(peer.eof) << "not before the limit";
    arena.Run(400, 50, [&] { peer.Read(); });
    EXPECT_TRUE(peer.eof);
    EXPECT_TRUE(peer.received.empty());
    return "40 of 72 bytes, then silence: no answer, closed at the 10 s login limit";
}

// A login one byte per 100 ms: 7.2 s, inside the login limit.
std::string OneBytePer100Ms(Arena& arena)
{
    RawPeer peer;
    EXPECT_TRUE(peer.Connect(arena.server.Port()));
    const std::vector<uint8_t> login = LoginBytes("Slow", PASSWORD);
    for (size_t i = 0; i < login.size(); ++i) {
        EXPECT_TRUE(peer.Send(&login[i], 1));
        arena.Run(100, 10);
    }
    arena.Run(100, 10, [&] { peer.Read(); });
    const auto replies = peer.Replies();
    EXPECT_TRUE(replies.size() == 1 && replies[0].d_success == LOGIN_OK);
    return "72 bytes over 7.2 s: framed whole and logged in";
}

// A thousand connections at once (fewer when the descriptor limit is low).
std::string ThousandConnections(Arena& arena)
{
    const int room = DescriptorLimit() - OpenDescriptors() - 64;
    const int count = std::min(1000, room);
    if (count < 100)
        return "skipped: only " + std::to_string(room) + " descriptors free (ulimit -n)";
    std::vector<RawPeer> peers(static_cast<size_t>(count));
    int connected = 0;
    for (int i = 0; i < count; ++i) {
        connected += peers[static_cast<size_t>(i)].Connect(arena.server.Port()) ? 1 : 0;
        if (i % 100 == 99)
            arena.Run(5, 1); // the backlog is drained as they come
    }
    arena.Run(500, 5);
    EXPECT_EQ(connected, count);
    EXPECT_LE(arena.server.PendingCount(), cCommServer::PENDING_LIMIT);
    EXPECT_LE(arena.server.ClosingCount(), cCommServer::REFUSED_LIMIT);
    const int took = arena.FreshLogin("Amid", 1000, 5);
    EXPECT_GE(took, 0) << "a real client logs in amid them";
    std::string outcome = std::to_string(count) + (count < 1000 ? " (scaled to the descriptor limit)" : "") +
                          " connections: at most " + std::to_string(arena.server.PendingCount()) +
                          " held waiting; a real client logged in in " + std::to_string(took) + " ms";
    return outcome;
}

// Connect, maybe send part of a login, and reset, two hundred times.
std::string ConnectAndReset(Arena& arena)
{
    const std::vector<uint8_t> login = LoginBytes("Reset", PASSWORD);
    for (int i = 0; i < 200; ++i) {
        RawPeer peer;
        EXPECT_TRUE(peer.Connect(arena.server.Port()));
        if (i % 2 == 1)
            peer.Send(login.data(), static_cast<size_t>(i % 72));
        if (i % 3 == 0)
            arena.Run(1, 1); // sometimes the server has taken it first
        Reset(peer);
    }
    arena.Run(300, 5);
    EXPECT_EQ(arena.server.PendingCount(), 0);
    return "200 resets: every connection closed, none held";
}

// A player that never reads, with more and more to be sent to him: closed
// once 64 KB wait; his log lines stay within his share.
std::string NeverReads(Arena& arena)
{
    RawPeer deaf;
    EXPECT_TRUE(deaf.Connect(arena.server.Port(), 2048));
    EXPECT_TRUE(deaf.Send(LoginBytes("Deaf", PASSWORD)));
    arena.Run(50, 5);
    EXPECT_EQ(arena.server.LoggedInCount(), 2);
    // Each login again is answered (20 bytes) and never read.
    std::vector<uint8_t> burst;
    for (int i = 0; i < 200; ++i)
        Append(burst, LoginBytes("Deaf", PASSWORD));
    bool closed = false;
    for (int round = 0; round < 400 && !closed; ++round) {
        deaf.Send(burst);
        arena.Run(10, 5);
        closed = arena.log.Has("the client reads nothing");
    }
    EXPECT_TRUE(closed);
    EXPECT_TRUE(arena.log.Has(" more lines from connection ")) << "his lines past his share are counted";
    EXPECT_EQ(arena.server.LoggedInCount(), 1);
    return "closed when more than 64 KB waited for him; his further log lines summed up in one line";
}

struct HostileCase {
    const char* name;
    std::function<std::string(Arena&)> run;
};

// Each case on a fresh server beside a good client: its outcome, the good
// client served throughout, a fresh login after it, no descriptor kept.
TEST(NetHostile, EveryCaseLeavesTheGoodClientServed)
{
    const HostileCase cases[] = {
        {"8 silent sockets held and renewed", [](Arena& a) { return SilentSockets(a, 8); }},
        {"50 silent sockets held and renewed", [](Arena& a) { return SilentSockets(a, 50); }},
        {"password guesses from one address", PasswordGuesses},
        {"a whole login and 4 bytes of type 99 in one send", LoginThenGarbage},
        {"a player logs in again", SecondLogin},
        {"20480 keep-alives before any login", KeepAliveFlood},
        {"oversize and unknown types", UnframableTypes},
        {"a partial message, then silence", PartialThenSilence},
        {"one byte per 100 ms", OneBytePer100Ms},
        {"1000 connections at once", ThousandConnections},
        {"connect and reset 200 times", ConnectAndReset},
        {"a client that never reads", NeverReads},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int descriptorsBefore = OpenDescriptors();
        {
            Arena arena;
            ASSERT_TRUE(arena.Open()) << arena.log.All();
            const std::string outcome = c.run(arena);
            arena.ExpectGoodServed();
            EXPECT_GE(arena.FreshLogin("Fresh", 1000, 5), 0) << "a fresh client logs in after the case";
            std::printf("hostile: %s: %s\n", c.name, outcome.c_str());
            arena.server.Disconnect();
        }
        EXPECT_EQ(OpenDescriptors(), descriptorsBefore) << "no descriptor left behind";
    }
}

// A client that sends its login a while after its connect, beside silent
// sockets renewed the moment the server closes one: it gets a place and
// keeps it until its login has come, whatever the delay within the shield,
// and is answered within a shield's time of its login.
TEST(NetHostile, ALateLoginKeepsItsPlaceBesideRenewedSilentSockets)
{
    struct Case {
        int sockets;
        int delayMs; // between the connect and the login, on the server's clock
    };
    const Case cases[] = {{8, 0}, {8, 20}, {8, 500}, {8, 700}, {50, 0}, {50, 20}, {50, 500}, {50, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sockets) + " sockets, login after " + std::to_string(c.delayMs) + " ms");
        Arena arena;
        ASSERT_TRUE(arena.Open()) << arena.log.All();
        std::vector<RawPeer> silent(static_cast<size_t>(c.sockets));
        for (RawPeer& peer : silent)
            ASSERT_TRUE(peer.Connect(arena.server.Port()));
        int renewed = 0;
        const auto renew = [&] {
            for (RawPeer& peer : silent) {
                peer.Read();
                if (peer.eof) {
                    peer = RawPeer();
                    EXPECT_TRUE(peer.Connect(arena.server.Port()));
                    ++renewed;
                }
            }
        };
        arena.Run(2 * cCommServer::PENDING_SHIELD_MS, 5, renew); // past a contest or two
        for (int attempt = 0; attempt < 3; ++attempt) {
            RawPeer real;
            ASSERT_TRUE(real.Connect(arena.server.Port()));
            arena.Run(c.delayMs, 5, renew);
            ASSERT_TRUE(real.Send(LoginBytes("Late", PASSWORD)));
            const int64_t sent = arena.server.Clock();
            while (real.Replies().empty() && !real.eof &&
                   arena.server.Clock() - sent <= cCommServer::PENDING_SHIELD_MS + 20) {
                arena.Run(5, 5, renew);
                real.Read();
            }
            ASSERT_EQ(real.Replies().size(), 1u) << "attempt " << attempt;
            EXPECT_EQ(real.Replies()[0].d_success, LOGIN_OK);
            EXPECT_LE(arena.server.PendingCount(), cCommServer::PENDING_LIMIT);
        }
        if (c.sockets > cCommServer::PENDING_LIMIT) {
            EXPECT_GT(renewed, 0) << "the silent sockets were pushed out and renewed";
        }
        arena.server.Disconnect();
    }
}

// Sockets renewed the moment the server closes one that send a few bytes
// at once (a byte, a keep-alive's type, a login's header, all of a login
// but its last byte): bytes that are no whole login win no place over a
// client that connected after them and has yet to send its login; it gets
// a place and its login is answered within a shield's time.
TEST(NetHostile, BytesThatAreNoLoginWinNoPlaceOverALateLogin)
{
    const std::vector<uint8_t> login = LoginBytes("Renewed", "not-it");
    const auto start = [&](size_t n) { return std::vector<uint8_t>(login.begin(), login.begin() + static_cast<std::ptrdiff_t>(n)); };
    const std::vector<uint8_t> keepAliveType = {MSG_KEEPALIVE, 0, 0, 0};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes; // what each renewed socket sends at once
        int delayMs;                // between the real client's connect and its login
    };
    const Case cases[] = {
        {"a byte", start(1), 20},
        {"a keep-alive's type", keepAliveType, 20},
        {"a keep-alive's type", keepAliveType, 500},
        {"the header", start(8), 20},
        {"the header", start(8), 500},
        {"all but one byte", start(71), 20},
        {"all but one byte", start(71), 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", login after " + std::to_string(c.delayMs) + " ms");
        Arena arena;
        ASSERT_TRUE(arena.Open()) << arena.log.All();
        std::vector<RawPeer> renewed(50);
        int renewals = 0;
        const auto open = [&](RawPeer& peer) {
            peer = RawPeer();
            EXPECT_TRUE(peer.Connect(arena.server.Port()));
            EXPECT_TRUE(peer.Send(c.bytes));
        };
        for (RawPeer& peer : renewed)
            open(peer);
        const auto renew = [&] {
            for (RawPeer& peer : renewed) {
                peer.Read();
                if (peer.eof) {
                    open(peer);
                    ++renewals;
                }
            }
        };
        arena.Run(2 * cCommServer::PENDING_SHIELD_MS, 5, renew); // past a contest or two
        for (int attempt = 0; attempt < 3; ++attempt) {
            RawPeer real;
            ASSERT_TRUE(real.Connect(arena.server.Port()));
            arena.Run(c.delayMs, 5, renew);
            ASSERT_TRUE(real.Send(LoginBytes("Late", PASSWORD)));
            const int64_t sent = arena.server.Clock();
            while (real.Replies().empty() && !real.eof &&
                   arena.server.Clock() - sent <= cCommServer::PENDING_SHIELD_MS + 20) {
                arena.Run(5, 5, renew);
                real.Read();
            }
            ASSERT_EQ(real.Replies().size(), 1u) << "attempt " << attempt;
            EXPECT_EQ(real.Replies()[0].d_success, LOGIN_OK);
        }
        EXPECT_GT(renewals, 0) << "the renewed sockets were pushed out";
        EXPECT_EQ(arena.server.PasswordsTried(), 4) << "the good client's and the three logins only";
        arena.server.Disconnect();
    }
}

// The delay after refused passwords, on the test's clock: it doubles from
// 1 s to 30 s; an early login waits for the delay's end and is compared
// then (the right one gets in); a quiet minute forgets the refusals, a
// success does not.
TEST(NetHostile, RefusedPasswordsSlowTheirAddressDown)
{
    cCommServer server;
    LogCapture log;
    Driver driver;
    ASSERT_TRUE(StartServer(server, log, driver, PASSWORD));
    struct Step {
        int64_t at; // the server's clock, ms after the first guess
        const char* password;
        int expected;
        int64_t answeredAt; // when the delay lets it be compared
    };
    const Step steps[] = {
        {0, "wrong", LOGIN_WRONG_PASSWORD, 0},          // 1 s from here
        {500, PASSWORD, LOGIN_OK, 1000},                // early: waits, then gets in
        {1000, "wrong", LOGIN_WRONG_PASSWORD, 1000},    // 2 s (the success forgot nothing)
        {2900, "wrong", LOGIN_WRONG_PASSWORD, 3000},    // early: waits; 4 s
        {7000, "wrong", LOGIN_WRONG_PASSWORD, 7000},    // 8 s
        {15000, "wrong", LOGIN_WRONG_PASSWORD, 15000},  // 16 s
        {31000, "wrong", LOGIN_WRONG_PASSWORD, 31000},  // 30 s, the most
        {60000, PASSWORD, LOGIN_OK, 61000},             // waits for the most
        {61000, "wrong", LOGIN_WRONG_PASSWORD, 61000},  // 30 s again
        {152000, "wrong", LOGIN_WRONG_PASSWORD, 152000}, // a quiet minute: 1 s
        {152500, PASSWORD, LOGIN_OK, 153000},
    };
    const int64_t start = server.Clock();
    std::vector<std::unique_ptr<RawPeer>> players;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        while (server.Clock() < start + s.at)
            driver.Step(static_cast<int>(std::min<int64_t>(start + s.at - server.Clock(), 1000)));
        auto peer = std::make_unique<RawPeer>();
        ASSERT_TRUE(peer->Connect(server.Port()));
        const int64_t tried = server.PasswordsTried();
        const int64_t due = std::max(server.Clock(), start + s.answeredAt);
        ASSERT_TRUE(peer->Send(LoginBytes(("P" + std::to_string(s.at)).c_str(), s.password)));
        // Answered within a few milliseconds of the server's clock after
        // the delay's end; never before it.
        ASSERT_TRUE(driver.Until([&] {
            peer->Read();
            return !peer->Replies().empty();
        }, 2000, 5));
        EXPECT_GE(server.Clock() - start, s.answeredAt);
        EXPECT_LE(server.Clock() - due, 20);
        EXPECT_EQ(peer->Replies()[0].d_success, s.expected);
        EXPECT_EQ(server.PasswordsTried() - tried, 1) << "every login answered was compared";
        if (s.expected == LOGIN_OK)
            players.push_back(std::move(peer));
    }
    EXPECT_FALSE(log.Has("too soon")) << log.All();
}

// Logins from one address that came during its delay, on the test's
// clock: when the delay ends every one that waited is compared at once, in
// the order they came (the owner's right password among a guesser's gets
// in then), and the next delay is the sum of the delays their refusals earn
// one by one; a login that comes later waits for all of it. A quiet minute
// counts from the end of the delay, however long it was.
TEST(NetHostile, LoginsThatWaitedTogetherAreComparedTogether)
{
    struct Login {
        int64_t sentAt; // the server's clock, ms after the case began
        const char* password;
        int expected;
        int64_t answeredAt;
    };
    struct Case {
        const char* name;
        std::vector<Login> logins;
    };
    const char* wrong = "wrong";
    const Case cases[] = {
        {"a crowd in one delay",
         {
             {0, wrong, LOGIN_WRONG_PASSWORD, 0},      // 1 s
             {100, wrong, LOGIN_WRONG_PASSWORD, 1000}, // these five together: 2 + 4 + 8 + 16 s
             {200, wrong, LOGIN_WRONG_PASSWORD, 1000},
             {300, PASSWORD, LOGIN_OK, 1000},          // the owner: in at the end of his delay
             {400, wrong, LOGIN_WRONG_PASSWORD, 1000},
             {500, wrong, LOGIN_WRONG_PASSWORD, 1000},
             {7000, wrong, LOGIN_WRONG_PASSWORD, 31000}, // waits for the whole sum
         }},
        {"the owner beside one guess at a time",
         {
             {0, wrong, LOGIN_WRONG_PASSWORD, 0},         // 1 s
             {200, PASSWORD, LOGIN_OK, 1000},             // the success adds nothing
             {300, wrong, LOGIN_WRONG_PASSWORD, 1000},    // 2 s
             {1500, wrong, LOGIN_WRONG_PASSWORD, 3000},   // 4 s
             {2500, PASSWORD, LOGIN_OK, 3000},
             {3500, PASSWORD, LOGIN_OK, 7000},
             {7000, wrong, LOGIN_WRONG_PASSWORD, 7000},   // 8 s
             {8000, PASSWORD, LOGIN_OK, 15000},
         }},
        {"a delay longer than a minute, then a quiet minute",
         {
             {0, wrong, LOGIN_WRONG_PASSWORD, 0}, // 1 s
             {100, wrong, LOGIN_WRONG_PASSWORD, 1000}, // five together: 2 + 4 + 8 + 16 + 30 s
             {200, wrong, LOGIN_WRONG_PASSWORD, 1000},
             {300, wrong, LOGIN_WRONG_PASSWORD, 1000},
             {400, wrong, LOGIN_WRONG_PASSWORD, 1000},
             {500, wrong, LOGIN_WRONG_PASSWORD, 1000},
             {61000, wrong, LOGIN_WRONG_PASSWORD, 61000},  // 30 s: the delay just ended, nothing forgotten
             {100000, PASSWORD, LOGIN_OK, 100000},
             {160000, wrong, LOGIN_WRONG_PASSWORD, 160000}, // a quiet minute since 91 s: 1 s again
             {160500, PASSWORD, LOGIN_OK, 161000},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cCommServer server;
        LogCapture log;
        Driver driver;
        ASSERT_TRUE(StartServer(server, log, driver, PASSWORD));
        const int64_t start = server.Clock();
        const int64_t end = c.logins.back().answeredAt + 1000;
        std::vector<std::unique_ptr<RawPeer>> peers;
        std::vector<int64_t> answeredAt(c.logins.size(), -1);
        size_t next = 0;
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (server.Clock() - start <= end && std::chrono::steady_clock::now() < bound) {
            while (next < c.logins.size() && server.Clock() - start >= c.logins[next].sentAt) {
                peers.push_back(std::make_unique<RawPeer>());
                ASSERT_TRUE(peers.back()->Connect(server.Port()));
                ASSERT_TRUE(peers.back()->Send(LoginBytes(("L" + std::to_string(next)).c_str(), c.logins[next].password)));
                ++next;
            }
            driver.Step(5);
            for (size_t i = 0; i < peers.size(); ++i) {
                peers[i]->Read();
                if (answeredAt[i] < 0 && !peers[i]->Replies().empty())
                    answeredAt[i] = server.Clock() - start;
            }
        }
        ASSERT_EQ(peers.size(), c.logins.size());
        for (size_t i = 0; i < c.logins.size(); ++i) {
            SCOPED_TRACE(c.logins[i].sentAt);
            ASSERT_FALSE(peers[i]->Replies().empty()) << "answered";
            EXPECT_EQ(peers[i]->Replies()[0].d_success, c.logins[i].expected);
            EXPECT_GE(answeredAt[i], c.logins[i].answeredAt);
            EXPECT_LE(answeredAt[i], c.logins[i].answeredAt + 20);
        }
        EXPECT_EQ(server.PasswordsTried(), static_cast<int64_t>(c.logins.size())) << "each compared once";
    }
}

// The owner beside a greedy guesser at his own address, two minutes of the
// test's clock: the guesser keeps `guessers` connections each sending a
// new wrong password the moment the last was answered, the owner logs in
// every few seconds. Every one of the owner's logins gets in, answered no
// later than the first guess answered after it was sent (it never waits
// past the delay it came in); and the wrong passwords compared never run ahead of what one a delay
// would allow by more than the guesses that could wait together.
TEST(NetHostile, TheOwnerGetsInWithinTheDelayBesideAGuesser)
{
    // Whole seconds: one a delay, the delays 1, 2, 4, ... 30 s; wrong
    // passwords compared by each time on the one-a-delay road.
    const auto oneADelay = [](int64_t ms) {
        int64_t at = 0, delay = cCommServer::PASSWORD_DELAY_MS;
        int n = 0;
        while (at <= ms) {
            ++n;
            at += delay;
            delay = std::min<int64_t>(delay * 2, cCommServer::PASSWORD_DELAY_MOST_MS);
        }
        return n;
    };
    struct Case {
        int guessers;
        int ownerEveryMs;
        int minutes;
        int ownerIn;                // the owner's logins that get in in that time
        std::vector<int> perMinute; // the most wrong passwords compared in each minute
        int delays = 1;             // the owner's login is answered within this many delays
    };
    const Case cases[] = {
        {1, 7000, 2, 5, {6, 2}}, // one guess waits at a time: 0, 1, 3, 7, 15, 31, 61, 91 s
        {1, 1300, 2, 5, {6, 2}},
        {3, 7000, 2, 3, {7, 3}}, // three at once: at 0 s one, at 1, 15 and 91 s three
        {7, 5000, 6, 3, {8, 0, 7, 0, 0, 7}}, // all the pool's places but the owner's: at 0 s one, at 1, 121, 331 s seven
        // As many as the places of those yet to log in: the waiting logins
        // hold none of them, so the owner's login waits only the delay it
        // came in.
        {8, 5000, 11, 2, {9, 0, 8, 0, 0, 0, 8, 0, 0, 0, 8}}, // at 0 s one, at 1 s eight, then 151, 391, 631 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guessers);
        SCOPED_TRACE(c.ownerEveryMs);
        cCommServer server;
        LogCapture log;
        Driver driver;
        ASSERT_TRUE(StartServer(server, log, driver, PASSWORD));
        const int64_t start = server.Clock();
        const int64_t runMs = c.minutes * 60 * 1000;
        std::vector<std::unique_ptr<RawPeer>> guesses(static_cast<size_t>(c.guessers));
        int guessNumber = 0;
        std::vector<int64_t> wrongAt;
        struct Owner {
            std::unique_ptr<RawPeer> peer;
            int64_t sentAt = 0;
        };
        Owner owner;
        int64_t nextOwnerAt = 500;
        int ownerSent = 0, ownerIn = 0;
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        bool inTime = true;
        while (server.Clock() - start < runMs) {
            if (std::chrono::steady_clock::now() > bound) {
                inTime = false;
                break;
            }
            const int64_t now = server.Clock() - start;
            for (auto& g : guesses) {
                if (g) {
                    g->Read();
                    if (g->Replies().empty() && !g->eof)
                        continue;
                    if (!g->Replies().empty()) {
                        EXPECT_EQ(g->Replies()[0].d_success, LOGIN_WRONG_PASSWORD);
                        wrongAt.push_back(now);
                    }
                }
                g = std::make_unique<RawPeer>();
                ASSERT_TRUE(g->Connect(server.Port()));
                ASSERT_TRUE(g->Send(LoginBytes("Guess", ("guess-" + std::to_string(guessNumber++)).c_str())));
            }
            if (owner.peer) {
                owner.peer->Read();
                if (!owner.peer->Replies().empty() || owner.peer->eof) {
                    ASSERT_FALSE(owner.peer->Replies().empty()) << "the owner's login sent at " << owner.sentAt;
                    EXPECT_EQ(owner.peer->Replies()[0].d_success, LOGIN_OK) << "sent at " << owner.sentAt;
                    ownerIn += owner.peer->Replies()[0].d_success == LOGIN_OK ? 1 : 0;
                    // Answered with the guesses that waited with it: no
                    // delay ended between its coming and its answer (with
                    // the pool full, the one it waited for a place).
                    std::vector<int64_t> ended;
                    for (int64_t at : wrongAt)
                        if (at > owner.sentAt + 10 && at < now && (ended.empty() || ended.back() != at))
                            ended.push_back(at);
                    EXPECT_LE(static_cast<int>(ended.size()), c.delays - 1)
                        << "sent at " << owner.sentAt << ", answered at " << now;
                    EXPECT_LE(now - owner.sentAt, static_cast<int64_t>(c.delays) * c.guessers *
                                                          cCommServer::PASSWORD_DELAY_MOST_MS + 20);
                    owner.peer.reset();
                    nextOwnerAt = now + c.ownerEveryMs;
                }
            } else if (now >= nextOwnerAt) {
                owner.peer = std::make_unique<RawPeer>();
                ASSERT_TRUE(owner.peer->Connect(server.Port()));
                ASSERT_TRUE(owner.peer->Send(LoginBytes("Owner", PASSWORD)));
                owner.sentAt = now;
                ++ownerSent;
            }
            driver.Step(5);
        }
        ASSERT_TRUE(inTime) << "the case ran out of real time";
        EXPECT_GE(ownerIn, ownerSent - 1) << "every login in (the last may still wait)";
        EXPECT_GE(ownerIn, c.ownerIn);
        std::vector<int> minute(static_cast<size_t>(c.minutes), 0);
        for (int64_t at : wrongAt)
            ++minute[static_cast<size_t>(at / 60000)];
        std::printf("hostile: owner beside %d guessing connection(s): in %d of %d; wrong passwords compared a minute:",
                    c.guessers, ownerIn, ownerSent);
        for (size_t m = 0; m < minute.size(); ++m) {
            std::printf(" %d", minute[m]);
            EXPECT_LE(minute[m], c.perMinute[m]) << "minute " << m + 1;
        }
        std::printf("\n");
        for (size_t i = 0; i < wrongAt.size(); ++i)
            EXPECT_LE(static_cast<int>(i + 1), oneADelay(wrongAt[i]) + c.guessers - 1) << "at " << wrongAt[i];
        // Compared: the answered wrong ones, the owner's, and those answered
        // in the step the run ended.
        EXPECT_LE(server.PasswordsTried(), static_cast<int64_t>(wrongAt.size()) + ownerSent + c.guessers);
    }
}

// Which address record goes when the table is full: one that holds only a
// log share first, then one whose refusals are remembered but whose delay
// is over, each the one heard from longest ago; one under a delay only when
// all are, the one whose delay ends first. Many addresses seen once cannot
// wipe out a guesser's delay.
// The owner mistypes his password `times` from 127.0.0.1, each answered
// before the next; `each` runs before every step.
void Mistype(Driver& driver, uint16_t port, int times, const std::function<void()>& each = {})
{
    for (int i = 0; i < times; ++i) {
        RawPeer mistyped;
        ASSERT_TRUE(mistyped.Connect(port));
        ASSERT_TRUE(mistyped.Send(LoginBytes("Owner", "kestrel-24")));
        ASSERT_TRUE(driver.Until([&] {
            if (each)
                each();
            mistyped.Read();
            return !mistyped.Replies().empty();
        }, 10000, 5));
        EXPECT_EQ(mistyped.Replies()[0].d_success, LOGIN_WRONG_PASSWORD);
    }
}

// The logged-in player plays on for 10 s of the test's clock: still logged
// in, the only player, his keep-alives heard.
void ExpectPlaysOn(Driver& driver, cCommServer& server, cCommClient& player, const std::function<void()>& each = {})
{
    const int64_t from = server.Clock();
    const int64_t heard = server.KeepAlivesReceived();
    driver.Until([&] {
        if (each)
            each();
        return server.Clock() - from >= 10 * 1000;
    }, 2100, 5);
    EXPECT_GE(server.Clock() - from, 10 * 1000);
    EXPECT_TRUE(player.LoggedIn());
    EXPECT_EQ(player.State(), COMM_CONNECTED);
    EXPECT_EQ(server.LoggedInCount(), 1);
    EXPECT_GE(server.KeepAlivesReceived() - heard, 150) << "his keep-alives are heard";
}

// The owner logs in with the game's client from 127.0.0.1, `each` (the
// attack's turn) running before every step, and plays on 10 s; then he
// leaves. The milliseconds of the test's clock his approval took, -1 when
// none came within `limitMs`.
int64_t OwnerLogsInAndPlaysOn(Driver& driver, cCommServer& server, int limitMs, const std::function<void()>& each)
{
    cCommClient owner;
    LogCapture ownerLog;
    StartClient(owner, ownerLog, driver, server.Port(), "Owner", PASSWORD);
    const int64_t sent = server.Clock();
    const bool in = driver.Until([&] {
        each();
        return owner.LoggedIn();
    }, limitMs / 5, 5);
    EXPECT_TRUE(in) << ownerLog.All();
    const int64_t took = in ? server.Clock() - sent : -1;
    if (in)
        ExpectPlaysOn(driver, server, owner, each);
    owner.Disconnect();
    owner.Disconnect();
    driver.Remove(owner);
    return took;
}

// A player whose login waited for his address's delay (his own mistyped
// passwords) is approved at its end and plays on: 10 s of the test's
// clock later he is logged in, his keep-alives are heard, and he hears of a
// player who comes after him. The silence that closes a player counts from
// his approval, not from when his login came.
TEST(NetHostile, APlayerApprovedAfterHisDelayPlaysOn)
{
    struct Case {
        int wrong;     // passwords mistyped before
        int64_t delay; // the delay his login waits
    };
    const Case cases[] = {{3, 4000}, {4, 8000}, {5, 16000}, {6, 30000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrong);
        cCommServer server;
        LogCapture log;
        Driver driver;
        ASSERT_TRUE(StartServer(server, log, driver, PASSWORD));
        ASSERT_NO_FATAL_FAILURE(Mistype(driver, server.Port(), c.wrong));
        cCommClient owner;
        LogCapture ownerLog;
        StartClient(owner, ownerLog, driver, server.Port(), "Owner", PASSWORD);
        const int64_t sent = server.Clock();
        ASSERT_TRUE(driver.Until([&] { return owner.LoggedIn(); }, 10000, 5)) << log.All();
        EXPECT_GE(server.Clock() - sent, c.delay - 1000) << "he waited his delay";
        EXPECT_LE(server.Clock() - sent, c.delay + 20);
        EXPECT_TRUE(log.Has("Login of connection ")) << "who waits is logged";
        ExpectPlaysOn(driver, server, owner);
        EXPECT_FALSE(log.Has("nothing heard")) << log.All();
        // And he hears the server: a player who comes now is announced.
        RawPeer mate;
        ASSERT_TRUE(mate.Connect(server.Port(), 0, "127.0.2.1"));
        ASSERT_TRUE(mate.Send(LoginBytes("Mate", PASSWORD)));
        EXPECT_TRUE(driver.Until([&] { return owner.PlayerCount() == 2; }, 400, 5));
        EXPECT_TRUE(owner.LoggedIn());
    }
}

// A guesser at another address keeps 9, then 17, connections each sending
// a wrong password again the moment it is answered or closed. His waiting
// logins hold no place among those still to log in, and at most 16 of them
// wait: the owner (the game's client, from 127.0.0.1) is answered at once,
// or at the end of the delay his own mistyped passwords earned, and plays
// on 10 s later; the guesser's wrong passwords compared stay at one a delay.
TEST(NetHostile, AGuesserElsewhereKeepsNobodyWaiting)
{
    struct Case {
        int connections;
        int ownWrong;      // the owner's own mistyped passwords first
        int64_t ownDelay;  // the delay they earn him
    };
    const Case cases[] = {{9, 0, 0}, {17, 0, 0}, {17, 2, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connections);
        SCOPED_TRACE(c.ownWrong);
        cCommServer server;
        LogCapture log;
        Driver driver;
        ASSERT_TRUE(StartServer(server, log, driver, PASSWORD));
        std::vector<std::unique_ptr<RawPeer>> guesses(static_cast<size_t>(c.connections));
        int guessNumber = 0, wrongAnswers = 0;
        const auto guess = [&] {
            for (auto& g : guesses) {
                if (g) {
                    g->Read();
                    if (g->Replies().empty() && !g->eof)
                        continue;
                    wrongAnswers += g->Replies().empty() ? 0 : 1;
                }
                g = std::make_unique<RawPeer>();
                ASSERT_TRUE(g->Connect(server.Port(), 0, "127.0.3.1"));
                ASSERT_TRUE(g->Send(LoginBytes("Guess", ("guess-" + std::to_string(guessNumber++)).c_str())));
            }
        };
        // Two minutes of guessing: the long delays.
        for (int t = 0; t < 120 * 1000; t += 5) {
            guess();
            driver.Step(5);
        }
        // One at once, then every login that waited compared together at
        // the first delay's end; the sum of their delays lasts past the
        // two minutes.
        EXPECT_GE(wrongAnswers, 2);
        EXPECT_LE(wrongAnswers, 1 + std::min(c.connections, cCommServer::ADDRESS_WAITING_LIMIT));
        EXPECT_LE(server.PendingCount(), c.connections);
        EXPECT_TRUE(log.Has(" s for the password delay of 127.0.3.1")) << "who waits is logged";
        if (c.connections > cCommServer::ADDRESS_WAITING_LIMIT) {
            EXPECT_TRUE(log.Has("16 logins from 127.0.3.1 already wait for its password delay")) << log.All();
        }
        ASSERT_NO_FATAL_FAILURE(Mistype(driver, server.Port(), c.ownWrong, guess));
        const int64_t took = OwnerLogsInAndPlaysOn(driver, server, 10000, guess);
        ASSERT_GE(took, 0);
        EXPECT_LE(took, c.ownDelay + 20) << "answered within his own delay";
    }
}

// A guesser spread over many addresses, one or two connections each, each
// sending a wrong password and connecting again the moment it is answered
// or closed, from the moment the server starts. The owner logs in with the
// game's client from an address that has not guessed (127.0.0.1), again
// and again, the first time among the guesser's first guesses: every time
// he is approved within 5 s of the test's clock and plays on 10 s later,
// while the wrong passwords compared stay within the server's bound.
TEST(NetHostile, ASpreadGuesserKeepsNoOwnerOut)
{
    struct Case {
        int addresses;
        int connections; // each
    };
    // Within the server's bound on waiting logins, and past it (then some
    // of the guesser's are closed unread, to come back at once).
    const Case cases[] = {{64, 1}, {100, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.addresses) + " addresses x " + std::to_string(c.connections));
        const int guessing = c.addresses * c.connections;
        // Both ends of every connection are this process's.
        if (DescriptorLimit() - OpenDescriptors() < 2 * guessing + 100)
            GTEST_SKIP() << "too few descriptors free (ulimit -n " << DescriptorLimit() << ")";
        cCommServer server;
        LogCapture log;
        Driver driver;
        ASSERT_TRUE(StartServer(server, log, driver, PASSWORD));
        std::vector<std::unique_ptr<RawPeer>> guesses(static_cast<size_t>(guessing));
        int guessNumber = 0, wrongAnswers = 0;
        const auto guess = [&] {
            for (size_t i = 0; i < guesses.size(); ++i) {
                auto& g = guesses[i];
                if (g) {
                    g->Read();
                    if (g->Replies().empty() && !g->eof)
                        continue;
                    wrongAnswers += g->Replies().empty() ? 0 : 1;
                }
                const size_t n = i / static_cast<size_t>(c.connections);
                const std::string from = "127.1." + std::to_string(n / 250) + "." + std::to_string(n % 250 + 1);
                g = std::make_unique<RawPeer>();
                ASSERT_TRUE(g->Connect(server.Port(), 0, from.c_str()));
                ASSERT_TRUE(g->Send(LoginBytes("Guess", ("guess-" + std::to_string(guessNumber++)).c_str())));
            }
        };
        const int64_t start = server.Clock();
        std::string waits;
        for (int attempt = 0; attempt < 4; ++attempt) {
            SCOPED_TRACE(attempt);
            const int64_t took = OwnerLogsInAndPlaysOn(driver, server, 5000, guess);
            ASSERT_GE(took, 0);
            waits += " " + std::to_string(took);
        }
        std::printf("hostile: the owner beside a guesser at %d addresses x %d: approved after%s ms; %d wrong "
                    "passwords answered in %lld s\n",
                    c.addresses, c.connections, waits.c_str(), wrongAnswers,
                    static_cast<long long>((server.Clock() - start) / 1000));
        EXPECT_GT(wrongAnswers, c.addresses) << "the guesser was answered";
        // The owner's four, and the guesser's within the bound: a credit of
        // GUESS_BURST, then one each GUESS_INTERVAL_MS.
        EXPECT_LE(server.PasswordsTried() - 4,
                  cCommServer::GUESS_BURST + (server.Clock() - start) / cCommServer::GUESS_INTERVAL_MS + c.connections);
    }
}

// A contest takes from the system's queue those the system says wait
// there, and a bounded few when it cannot tell: with the places of those
// still to log in held by silent connections and 150 more silent ones
// queued, then a login, one contest takes all of them when the system says
// how many wait, and only CONTEST_UNKNOWN_QUEUE_TAKE, the first to come,
// when it does not; the rest wait for the next contests in the order they
// came, and the login among them is answered at the third.
TEST(NetHostile, AContestTakesABoundedCount)
{
    struct Case {
        const char* name;
        cCommServer::QueueLengthQuery query; // null: the system's
        size_t firstTaken;                   // of the silent ones queued, by the first contest
        int loginAtContest;
    };
    const Case cases[] = {
        {"the system says", nullptr, 150, 1},
        {"the system does not say", [](int) { return -1; }, cCommServer::CONTEST_UNKNOWN_QUEUE_TAKE, 3},
    };
    constexpr size_t QUEUED = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (DescriptorLimit() - OpenDescriptors() < 2 * static_cast<int>(QUEUED) + 100)
            GTEST_SKIP() << "too few descriptors free (ulimit -n " << DescriptorLimit() << ")";
        cCommServer server;
        LogCapture log;
        Driver driver;
        ASSERT_TRUE(StartServer(server, log, driver, PASSWORD));
        server.SetQueueLengthQuery(c.query);
        std::vector<RawPeer> held(cCommServer::PENDING_LIMIT);
        for (RawPeer& peer : held)
            ASSERT_TRUE(peer.Connect(server.Port()));
        ASSERT_TRUE(driver.Until([&] { return server.PendingCount() == cCommServer::PENDING_LIMIT; }));
        std::vector<RawPeer> queued(QUEUED);
        for (RawPeer& peer : queued)
            ASSERT_TRUE(peer.Connect(server.Port()));
        RawPeer login;
        ASSERT_TRUE(login.Connect(server.Port()));
        ASSERT_TRUE(login.Send(LoginBytes("Late", PASSWORD)));
        driver.Settle();
        ASSERT_EQ(server.PendingCount(), cCommServer::PENDING_LIMIT) << "the rest wait in the system's queue";
        // Contests a shield's time apart: what each took shows in the
        // connections closed without a place (those kept hold one).
        const auto taken = [&] {
            size_t n = 0;
            for (RawPeer& peer : queued) {
                peer.Read();
                n += peer.eof ? 1 : 0;
            }
            return n + static_cast<size_t>(cCommServer::PENDING_LIMIT);
        };
        int answeredAt = 0;
        for (int contest = 1; contest <= 3 && answeredAt == 0; ++contest) {
            driver.Step(cCommServer::PENDING_SHIELD_MS);
            driver.Settle(2);
            login.Read();
            if (!login.Replies().empty())
                answeredAt = contest;
            if (contest == 1) {
                EXPECT_EQ(std::min(taken(), QUEUED), c.firstTaken);
                // The first to come were taken first.
                for (size_t i = 0; i + cCommServer::PENDING_LIMIT < c.firstTaken; ++i)
                    EXPECT_TRUE(queued[i].eof) << i;
            }
        }
        EXPECT_EQ(answeredAt, c.loginAtContest);
        ASSERT_FALSE(login.Replies().empty());
        EXPECT_EQ(login.Replies()[0].d_success, LOGIN_OK);
    }
}

TEST(NetHostile, ACrowdOfAddressesCannotWipeOutADelay)
{
    using Record = cCommServer::PeerRecord;
    const int64_t now = 200000;
    const auto logOnly = [](int64_t heard) {
        Record r;
        r.lastRefusal = heard - cCommServer::PASSWORD_FORGET_MS;
        r.logWindowStart = heard;
        return r;
    };
    const auto refused = [](int refusals, int64_t at, int64_t delayEnds, int64_t logStart = 0) {
        Record r;
        r.refusals = refusals;
        r.lastRefusal = at;
        r.notBefore = delayEnds;
        r.logWindowStart = logStart;
        return r;
    };
    struct Case {
        const char* name;
        std::vector<Record> records;
        size_t dropped;
    };
    const Case cases[] = {
        {"log shares only: the one heard from longest ago",
         {logOnly(100000), logOnly(50000), logOnly(150000)}, 1},
        {"equal: the first", {logOnly(70000), logOnly(70000)}, 0},
        {"a delay heard from long ago stays, a log share goes",
         {refused(6, 10000, 250000, 10000), logOnly(199000)}, 1},
        {"refusals remembered stay over a newer log share",
         {refused(3, 190000, 195000, 190000), logOnly(199000)}, 1},
        {"refusals forgotten after a quiet minute count as a log share",
         {refused(1, 180000, 181000), refused(2, 10000, 11000)}, 1},
        {"all under a delay: the one that ends first",
         {refused(5, 190000, 260000), refused(7, 100000, 230000), refused(2, 199000, 290000)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cCommServer::PeerRecordToDrop(c.records, now), c.dropped);
    }
}

// Passwords are compared whole: equal texts in their first 32 characters
// are equal whatever follows, and any difference anywhere is found.
TEST(NetHostile, PasswordsAreComparedWhole)
{
    const std::string full(32, 'k');
    struct Case {
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {"kestrel", "kestrel", true},   {"kestrel", "kestrek", false}, {"kestrel", "Kestrel", false},
        {"kestrel", "kestrel!", false}, {"", "", true},                {"", "k", false},
        {full, full + "tail", true},    {full, std::string(31, 'k') + "j", false},
    };
    for (const Case& c : cases) {
        NetText a = {}, b = {};
        SetNetText(a, c.a.c_str());
        SetNetText(b, c.b.c_str());
        EXPECT_EQ(SameNetSecret(a, b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(SameNetSecret(b, a), c.same) << c.b << " / " << c.a;
    }
}

// A peer cannot make a counter overflow: the keep-alive count holds far
// more than 2^31 (1.7 million a second fill an int in about 21 minutes).
TEST(NetHostile, PeerDrivenCountersAreSixtyFourBit)
{
    static_assert(sizeof(cCommServer().KeepAlivesReceived()) >= 8);
    static_assert(sizeof(cCommServer().PasswordsTried()) >= 8);
    cCommServer server;
    EXPECT_EQ(server.KeepAlivesReceived(), 0);
}

// The server says when it next has something to do, so an idle loop can
// wait in poll() that long: nothing with no connection, the login limit of
// a silent one, at once while a whole message waits.
TEST(NetHostile, TheServerNamesItsNextDeadline)
{
    cCommServer server;
    LogCapture log;
    Driver driver;
    ASSERT_TRUE(StartServer(server, log, driver));
    EXPECT_EQ(server.NextDeadline(), -1) << "idle: nothing waits on the clock";
    RawPeer silent;
    ASSERT_TRUE(silent.Connect(server.Port()));
    ASSERT_TRUE(driver.Until([&] { return server.ConnectionCount() == 1; }));
    driver.Step(2500);
    const int64_t due = server.NextDeadline();
    EXPECT_GT(due, cCommServer::LOGIN_TIME_LIMIT_MS - 2600);
    EXPECT_LE(due, cCommServer::LOGIN_TIME_LIMIT_MS - 2500);
    driver.Step(static_cast<int>(due));
    EXPECT_TRUE(driver.Until([&] {
        silent.Read();
        return silent.eof;
    }));
    EXPECT_EQ(server.NextDeadline(), -1);
    // The pump waits until a socket has work: a connection ends the wait.
    RawPeer caller;
    ASSERT_TRUE(caller.Connect(server.Port()));
    cPump pump;
    EXPECT_EQ(pump.Wait(server, 5000), 1) << "the connection ended the wait";
    EXPECT_EQ(pump.Run(server), 1);
    EXPECT_EQ(server.ConnectionCount(), 1);
}

// Lines that peers cause are limited: a flood of connections from one
// address writes a bounded share and a count of the rest, and a player's
// login after it is still written; one connection's lines past its share
// are counted in one line when it closes.
TEST(NetHostile, PeersCannotFillTheLog)
{
    cCommServer server;
    LogCapture log;
    Driver driver;
    ASSERT_TRUE(StartServer(server, log, driver, PASSWORD));
    const int room = DescriptorLimit() - OpenDescriptors() - 64;
    const int waves = std::min(50, room / 20);
    if (waves < 5)
        GTEST_SKIP() << "only " << room << " descriptors free (ulimit -n " << DescriptorLimit() << "): too few for the flood";
    for (int wave = 0; wave < waves; ++wave) {
        std::vector<RawPeer> peers(20);
        for (RawPeer& peer : peers)
            ASSERT_TRUE(peer.Connect(server.Port()));
        driver.Settle(5);
        for (RawPeer& peer : peers)
            peer.Close();
        driver.Settle(5);
    }
    // The server takes the rest from the system's queue at its pace,
    // within the minute.
    driver.Settle(waves * 20 * cCommServer::ACCEPT_INTERVAL_MS);
    const int floodLines = log.Count("\n");
    EXPECT_LE(floodLines, cCommServer::ADDRESS_LOG_LINES + 4) << log.All();
    driver.Step(cCommServer::ADDRESS_LOG_WINDOW_MS);
    EXPECT_TRUE(log.Has(" more lines from 127.0.0.1 not logged\n")) << log.All();

    RawPeer player;
    ASSERT_TRUE(player.Connect(server.Port()));
    ASSERT_TRUE(player.Send(LoginBytes("Ann", PASSWORD)));
    ASSERT_TRUE(driver.Until([&] { return server.LoggedInCount() == 1; }));
    EXPECT_TRUE(log.Has("Login approved: Ann")) << "later events are still written";

    // A hundred logins again from the player: his share, then one count.
    std::vector<uint8_t> again;
    for (int i = 0; i < 100; ++i)
        Append(again, LoginBytes("Ann", PASSWORD));
    ASSERT_TRUE(player.Send(again));
    driver.Settle(20);
    EXPECT_LE(log.Count("Login refused (name in use): Ann"), cCommServer::CONNECTION_LOG_LINES);
    player.Close();
    ASSERT_TRUE(driver.Until([&] { return server.LoggedInCount() == 0; }));
    EXPECT_TRUE(log.Has(" more lines from connection ")) << log.All();
    EXPECT_LE(log.Count("\n"), floodLines + cCommServer::CONNECTION_LOG_LINES + 6);
}

// Players from one address coming and going as fast as they can: their
// logins, notices and closes share the address's lines for players; the
// rest are counted. Why the server put one of them out is written within
// that share, and counted past it.
TEST(NetHostile, PlayersComingAndGoingCannotFillTheLog)
{
    cCommServer server;
    LogCapture log;
    Driver driver;
    ASSERT_TRUE(StartServer(server, log, driver));
    std::vector<RawPeer> staying(3); // each visit writes notices to them
    for (size_t i = 0; i < staying.size(); ++i) {
        ASSERT_TRUE(staying[i].Connect(server.Port()));
        ASSERT_TRUE(staying[i].Send(LoginBytes(("Stay" + std::to_string(i)).c_str(), "")));
        ASSERT_TRUE(driver.Until([&] { return server.LoggedInCount() == static_cast<int>(i) + 1; }));
    }
    const auto keepStayingHeard = [&] {
        for (RawPeer& p : staying)
            p.Send(KeepAliveBytesFor(0, 0));
    };
    for (int visit = 0; visit < 300; ++visit) {
        RawPeer visitor;
        ASSERT_TRUE(visitor.Connect(server.Port()));
        ASSERT_TRUE(visitor.Send(LoginBytes(("V" + std::to_string(visit)).c_str(), "")));
        ASSERT_TRUE(driver.Until([&] { return server.LoggedInCount() == 4; }));
        visitor.Close();
        ASSERT_TRUE(driver.Until([&] { return server.LoggedInCount() == 3; }));
        if (visit % 50 == 0)
            keepStayingHeard();
    }
    EXPECT_LE(log.Count("\n"), cCommServer::ADDRESS_LOG_LINES + cCommServer::PLAYER_ADDRESS_LOG_LINES + 8)
        << "about nine lines a visit would be written";
    // One of the players sends what cannot be read: past the share, why he
    // went is counted with the rest; in the next minute it is written.
    ASSERT_TRUE(staying[0].Send(std::vector<uint8_t>{99, 0, 0, 0}));
    ASSERT_TRUE(driver.Until([&] { return server.LoggedInCount() == 2; }));
    EXPECT_FALSE(log.Has(": a message of type 99 cannot be read\n"));
    keepStayingHeard();
    driver.Step(cCommServer::ADDRESS_LOG_WINDOW_MS);
    EXPECT_TRUE(log.Has(" more lines from 127.0.0.1 not logged\n"));
    ASSERT_TRUE(staying[1].Send(std::vector<uint8_t>{99, 0, 0, 0}));
    ASSERT_TRUE(driver.Until([&] { return server.LoggedInCount() == 1; }));
    EXPECT_TRUE(log.Has(": a message of type 99 cannot be read\n")) << log.All().substr(log.All().size() - 500);
}

// Players who log in and at once send what cannot be read, as fast as they
// can, from one address, then from a hundred: a minute of the test's clock
// writes the address's share of lines for players (and the server's share
// for players from many addresses, beside the few approvals and closes of
// each address written past it), the shares of those not logged in, and
// the counts of the rest; a player logged in throughout plays on.
TEST(NetHostile, PlayersPutOutCannotFillTheLog)
{
    struct Case {
        int addresses;
        int mostLines; // in the minute, counts and the player's own lines included
    };
    const Case cases[] = {
        {1, cCommServer::ADDRESS_LOG_LINES + cCommServer::PLAYER_ADDRESS_LOG_LINES + 10},
        {100, cCommServer::SERVER_LOG_LINES + cCommServer::SERVER_PLAYER_LOG_LINES +
                  100 * cCommServer::ADDRESS_KEY_LOG_LINES + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addresses);
        cCommServer server;
        LogCapture log;
        Driver driver;
        ASSERT_TRUE(StartServer(server, log, driver, PASSWORD));
        cCommClient player;
        LogCapture playerLog;
        StartClient(player, playerLog, driver, server.Port(), "Stays", PASSWORD);
        ASSERT_TRUE(driver.Until([&] { return player.LoggedIn(); }));
        const int64_t start = server.Clock();
        int visits = 0;
        const uint8_t garbage[4] = {99, 0, 0, 0};
        while (server.Clock() - start < 60 * 1000 - 100 && visits < 3000) {
            const std::string from = "127.0.1." + std::to_string(1 + visits % c.addresses);
            RawPeer visitor;
            ASSERT_TRUE(visitor.Connect(server.Port(), 0, from.c_str()));
            std::vector<uint8_t> bytes = LoginBytes(("V" + std::to_string(visits)).c_str(), PASSWORD);
            Append(bytes, Bytes(garbage, sizeof garbage));
            ASSERT_TRUE(visitor.Send(bytes));
            ASSERT_TRUE(driver.Until([&] {
                visitor.Read();
                return visitor.eof;
            }, 400, 5));
            ASSERT_EQ(visitor.Replies().size(), 1u);
            EXPECT_EQ(visitor.Replies()[0].d_success, LOGIN_OK);
            ++visits;
        }
        EXPECT_GE(visits, 1000) << "the flood ran";
        EXPECT_GT(log.Count("cannot be read"), 0);
        EXPECT_LE(log.Count("\n"), c.mostLines) << log.All().substr(0, 4000);
        EXPECT_TRUE(player.LoggedIn());
        EXPECT_EQ(player.State(), COMM_CONNECTED);
        // At the minute's end the rest are counted.
        driver.Until([&] { return server.Clock() - start > 61 * 1000; }, 20000, 5);
        EXPECT_TRUE(log.Has(c.addresses == 1 ? " more lines from 127.0.1.1 not logged\n"
                                             : " more lines from players not logged (past the server's share"))
            << log.All().substr(log.All().size() - 1000);
        EXPECT_TRUE(player.LoggedIn()) << playerLog.All();
    }
}

// Players with the password flood the log from a hundred addresses for 90 s
// of the test's clock, logging in and leaving at once or sending what
// cannot be read, beside players who stay or go quietly: one logged in
// from the start, a bystander who comes at 45 s, one who leaves at 50 s
// and one who falls silent at 70 s and is closed at 75 s. Every approval
// of theirs and every close of theirs with its reason is written, though
// the server's share for players is spent within a second of each minute;
// the lines of each minute stay bounded.
TEST(NetHostile, TheLinesThatMatterAreWrittenUnderAPlayerFlood)
{
    constexpr int FLOOD_ADDRESSES = 100;
    cCommServer server;
    std::vector<std::pair<int64_t, std::string>> lines; // the server's clock, the text
    Driver driver;
    cServerSettings settings;
    settings.port = 0;
    settings.password = PASSWORD;
    ASSERT_EQ(server.Start(settings, [&](const std::string& text) { lines.emplace_back(server.Clock(), text); }), 0);
    server.ResolveHost(nullptr, 0);
    driver.Add(server);
    ASSERT_TRUE(driver.Until([&] { return server.Running(); }, 10));
    const auto logged = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.second.find(part) != std::string::npos; });
    };
    LogCapture clientLog;
    cCommClient stays, bystander;
    StartClient(stays, clientLog, driver, server.Port(), "Stays", PASSWORD);
    ASSERT_TRUE(driver.Until([&] { return stays.LoggedIn(); }));
    const int64_t start = server.Clock();

    // Raw players at addresses of their own: the one who leaves sends
    // keep-alives until he goes, the silent one only reads.
    struct Quiet {
        const char* name;
        const char* from;
        int64_t inAt, outAt; // ms after the start; outAt: leaves (-1: falls silent)
        RawPeer peer;
        int id = -1;
    };
    Quiet quiet[] = {{"Leaver", "127.0.2.3", 30000, 50000, {}}, {"Silent", "127.0.2.2", 70000, -1, {}}};
    struct Visit {
        RawPeer peer;
        bool junk = false;
    };
    std::vector<std::unique_ptr<Visit>> visits;
    int visitCount = 0;
    const uint8_t garbage[4] = {99, 0, 0, 0};
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (server.Clock() - start < 90000 && std::chrono::steady_clock::now() < bound) {
        const int64_t now = server.Clock() - start;
        // A new flooding player each step, a few at a time in flight.
        if (visits.size() < 8) {
            auto v = std::make_unique<Visit>();
            const std::string from = "127.0.1." + std::to_string(1 + visitCount % FLOOD_ADDRESSES);
            ASSERT_TRUE(v->peer.Connect(server.Port(), 0, from.c_str()));
            v->junk = visitCount % 2 == 1;
            std::vector<uint8_t> bytes = LoginBytes(("F" + std::to_string(visitCount)).c_str(), PASSWORD);
            if (v->junk)
                Append(bytes, Bytes(garbage, sizeof garbage));
            ASSERT_TRUE(v->peer.Send(bytes));
            visits.push_back(std::move(v));
            ++visitCount;
        }
        std::erase_if(visits, [](const std::unique_ptr<Visit>& v) {
            v->peer.Read();
            return v->peer.eof || (!v->junk && !v->peer.Replies().empty());
        });
        for (Quiet& q : quiet) {
            if (now >= q.inAt && q.peer.Fd() < 0 && q.id < 0) {
                ASSERT_TRUE(q.peer.Connect(server.Port(), 0, q.from));
                ASSERT_TRUE(q.peer.Send(LoginBytes(q.name, PASSWORD)));
            }
            q.peer.Read();
            if (q.id < 0 && !q.peer.Replies().empty()) {
                EXPECT_EQ(q.peer.Replies()[0].d_success, LOGIN_OK) << q.name;
                q.id = q.peer.Replies()[0].d_playerId;
            }
            if (q.id >= 0 && q.outAt >= 0 && q.peer.Fd() >= 0 && !q.peer.eof) {
                if (now < q.outAt)
                    q.peer.Send(KeepAliveBytesFor(q.id, 0));
                else if (now < q.outAt + 20)
                    q.peer.ShutdownSend(); // he goes; what is on its way to him is still read
            }
        }
        if (now >= 45000 && bystander.State() == COMM_IDLE && !bystander.LoggedIn())
            StartClient(bystander, clientLog, driver, server.Port(), "Bystander", PASSWORD);
        driver.Step(20);
    }
    ASSERT_GE(server.Clock() - start, 90000) << "the case ran out of real time";
    EXPECT_GE(visitCount, 3000) << "the flood ran";
    EXPECT_TRUE(logged(" more lines from players not logged (past the server's share")) << "the share was spent";
    EXPECT_TRUE(stays.LoggedIn() && bystander.LoggedIn()) << clientLog.All();
    ASSERT_GE(quiet[0].id, 0);
    ASSERT_GE(quiet[1].id, 0);
    for (const char* approved : {"Stays", "Bystander", "Leaver", "Silent"})
        EXPECT_TRUE(logged(std::string("Login approved: ") + approved + " (")) << approved;
    EXPECT_TRUE(logged("Closed connection " + std::to_string(quiet[0].id) + ": closed by the client\n"));
    EXPECT_TRUE(logged("Closed connection " + std::to_string(quiet[1].id) + ": nothing heard for 5 s\n"));
    // Each minute: the shares, and the few key lines of each address.
    std::vector<int> perMinute(2, 0);
    for (const auto& [at, text] : lines)
        if (at >= start && at - start < 120000)
            perMinute[static_cast<size_t>((at - start) / 60000)] +=
                static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    std::printf("hostile: players flooding from %d addresses for 90 s (%d logins): log lines a minute %d, %d\n",
                FLOOD_ADDRESSES, visitCount, perMinute[0], perMinute[1]);
    for (int n : perMinute)
        EXPECT_LE(n, cCommServer::SERVER_LOG_LINES + cCommServer::SERVER_PLAYER_LOG_LINES +
                         (FLOOD_ADDRESSES + 3) * cCommServer::ADDRESS_KEY_LOG_LINES + 10);
}

} // namespace hostiletest
