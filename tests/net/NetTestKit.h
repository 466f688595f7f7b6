#pragma once
// What the network tests share: log capture, raw TCP peers that send and
// read exact bytes on 127.0.0.1, and a driver that pumps endpoints in
// bounded rounds on the test's own clock.
#include "net/CommClient.h"
#include "net/CommServer.h"
#include "net/Messages.h"
#include "net/Pump.h"
#include "net/Socket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace nettestkit {

// Every text an endpoint logged, in order.
struct LogCapture {
    std::vector<std::string> texts;
    std::string all;
    NetLogSink Sink()
    {
        return [this](const std::string& text) {
            texts.push_back(text);
            all += text;
        };
    }
    const std::string& All() const { return all; }
    void Clear()
    {
        texts.clear();
        all.clear();
    }
    bool Has(const std::string& part) const { return all.find(part) != std::string::npos; }
    int Count(const std::string& part) const
    {
        int n = 0;
        for (size_t at = all.find(part); at != std::string::npos; at = all.find(part, at + part.size()))
            ++n;
        return n;
    }
};

// Open descriptors of this process.
inline int OpenDescriptors() { return netsock::OpenDescriptorCount(); }

// The most descriptors this process may open (ulimit -n).
inline int DescriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 1 << 20;
    return static_cast<int>(limit.rlim_cur);
}

inline std::vector<uint8_t> Bytes(const uint8_t* data, size_t size)
{
    return std::vector<uint8_t>(data, data + size);
}

template <size_t N>
std::vector<uint8_t> Bytes(const std::array<uint8_t, N>& a)
{
    return std::vector<uint8_t>(a.begin(), a.end());
}

inline std::vector<uint8_t> LoginBytes(const char* name, const char* password, uint16_t v1 = 0, uint16_t v2 = 1)
{
    cLoginRequest r;
    r.d_version1 = v1;
    r.d_version2 = v2;
    SetNetText(r.d_name, name);
    SetNetText(r.d_password, password);
    return Bytes(WriteLoginRequest(r));
}

inline std::vector<uint8_t> ReplyBytes(int result, int id, int maxPlayers = 8, int packet = 0)
{
    cLoginReply r;
    r.d_success = result;
    r.d_maxPlayers = maxPlayers;
    r.d_packetNumber = packet;
    r.d_playerId = id;
    return Bytes(WriteLoginReply(r));
}

inline std::vector<uint8_t> NoticeBytes(const char* name, int status, int id)
{
    cConnectNotice n;
    SetNetText(n.d_name, name);
    n.d_status = status;
    n.d_alreadyPlaying = status == NOTICE_ALREADY_PLAYING ? 1 : 0;
    n.d_playerId = id;
    return Bytes(WriteConnectNotice(n));
}

inline std::vector<uint8_t> KeepAliveBytesFor(int id, int packet)
{
    cKeepAlive k;
    k.d_playerId = id;
    k.d_packetNumber = packet;
    return Bytes(WriteKeepAlive(k));
}

inline void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// A plain TCP socket on 127.0.0.1 driven by the test: it sends exact bytes
// and reads what has arrived without waiting.
class RawPeer {
    int m_fd = -1;

public:
    RawPeer() = default;
    explicit RawPeer(int fd) : m_fd(fd) { NoDelay(); }
    ~RawPeer() { Close(); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    RawPeer(RawPeer&& o) noexcept : m_fd(o.m_fd), received(std::move(o.received)), eof(o.eof), reset(o.reset)
    {
        o.m_fd = -1;
    }
    RawPeer& operator=(RawPeer&& o) noexcept
    {
        if (this != &o) {
            Close();
            m_fd = o.m_fd;
            received = std::move(o.received);
            eof = o.eof;
            reset = o.reset;
            o.m_fd = -1;
        }
        return *this;
    }

    // Connects to a listening port of this machine (the handshake needs no
    // accept, so this never waits on the other side). `receiveBuffer` > 0
    // shrinks the socket's receive buffer first; `from` (dotted, on the
    // loopback) is the address it connects from.
    bool Connect(uint16_t port, int receiveBuffer = 0, const char* from = nullptr)
    {
        Close();
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return false;
        if (receiveBuffer > 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        NoDelay();
        if (from != nullptr) {
            sockaddr_in local{};
            local.sin_family = AF_INET;
            if (::inet_pton(AF_INET, from, &local.sin_addr) != 1 ||
                ::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
                return false;
        }
        return ::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }

    // Each send goes out as its own piece, at once.
    void NoDelay()
    {
        const int on = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    bool Send(const std::vector<uint8_t>& bytes) { return Send(bytes.data(), bytes.size()); }
    bool Send(const uint8_t* data, size_t size)
    {
        size_t at = 0;
        for (int tries = 0; at < size && tries < 1000; ++tries) {
            const ssize_t n = ::send(m_fd, data + at, size - at, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0)
                at += static_cast<size_t>(n);
            else if (n < 0 && errno != EAGAIN && errno != EINTR)
                return false;
        }
        return at == size;
    }

    // Takes whatever has arrived.
    void Read()
    {
        uint8_t buffer[4096];
        for (int n = 0; n < 256 && m_fd >= 0 && !eof; ++n) {
            const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0) {
                received.insert(received.end(), buffer, buffer + got);
                continue;
            }
            if (got == 0)
                eof = true;
            else if (errno == ECONNRESET)
                reset = eof = true;
            return;
        }
    }

    void ShutdownSend() { ::shutdown(m_fd, SHUT_WR); }
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int Fd() const { return m_fd; }

    // The whole messages received so far, split by the size of each type
    // (a type the table does not size ends the split).
    std::vector<std::vector<uint8_t>> Messages() const
    {
        std::vector<std::vector<uint8_t>> out;
        size_t at = 0;
        while (received.size() - at >= 4) {
            const size_t size = NetMessageSize(ReadNetType(&received[at]));
            if (size == 0 || received.size() - at < size)
                break;
            out.emplace_back(received.begin() + static_cast<std::ptrdiff_t>(at),
                             received.begin() + static_cast<std::ptrdiff_t>(at + size));
            at += size;
        }
        return out;
    }

    std::vector<cLoginReply> Replies() const
    {
        std::vector<cLoginReply> out;
        for (const auto& m : Messages()) {
            cLoginReply r;
            if (ReadLoginReply(m.data(), m.size(), r))
                out.push_back(r);
        }
        return out;
    }

    std::vector<cConnectNotice> Notices() const
    {
        std::vector<cConnectNotice> out;
        for (const auto& m : Messages()) {
            cConnectNotice n;
            if (ReadConnectNotice(m.data(), m.size(), n))
                out.push_back(n);
        }
        return out;
    }

    std::vector<uint8_t> received;
    bool eof = false;
    bool reset = false;
};

// A listening socket on 127.0.0.1 (`wanted` 0: any free port) that accepts
// peers; one that could not listen holds no socket and port 0.
class RawListener {
public:
    explicit RawListener(uint16_t wanted = 0)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(wanted);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A port just let go (its connections in TIME_WAIT) can be taken again.
        const int on = 1;
        if (m_fd >= 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_fd, 8) != 0) {
            Close();
            return;
        }
        socklen_t length = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &length);
        port = ntohs(a.sin_port);
    }
    ~RawListener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;

    // The peer that has connected, if one has.
    bool Accept(RawPeer& peer)
    {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return false;
        peer = RawPeer(fd);
        return true;
    }
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    bool Ok() const { return m_fd >= 0; }

    uint16_t port = 0;

private:
    int m_fd = -1;
};

// Pumps endpoints and polls them with a step of the test's clock, in
// bounded rounds (a minute of real time guards against a hang).
class Driver {
public:
    void Add(cCommServer& s)
    {
        if (std::find(m_servers.begin(), m_servers.end(), &s) == m_servers.end())
            m_servers.push_back(&s);
    }
    void Add(cCommClient& c)
    {
        if (std::find(m_clients.begin(), m_clients.end(), &c) == m_clients.end())
            m_clients.push_back(&c);
    }
    void Remove(cCommClient& c) { std::erase(m_clients, &c); }

    void Step(int elapsedMs = 1)
    {
        for (cCommServer* s : m_servers)
            m_pump.Run(*s);
        for (cCommClient* c : m_clients)
            m_pump.Run(*c);
        for (cCommServer* s : m_servers)
            s->Poll(elapsedMs);
        for (cCommClient* c : m_clients)
            c->Poll(elapsedMs);
    }

    // Steps until `done` holds; false when the bound of steps came first.
    bool Until(const std::function<bool()>& done, int maxSteps = 400, int elapsedMs = 1)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < maxSteps; ++i) {
            if (done())
                return true;
            Step(elapsedMs);
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
                ADD_FAILURE() << "hung: " << i << " of " << maxSteps << " steps in a minute";
                break;
            }
        }
        return done();
    }

    // A few rounds for whatever is in flight to settle.
    void Settle(int rounds = 5, int elapsedMs = 1)
    {
        for (int i = 0; i < rounds; ++i)
            Step(elapsedMs);
    }

private:
    cPump m_pump;
    std::vector<cCommServer*> m_servers;
    std::vector<cCommClient*> m_clients;
};

// A started, listening server on 127.0.0.1 (any free port).
inline bool StartServer(cCommServer& server, LogCapture& log, Driver& driver, const std::string& password = "")
{
    cServerSettings settings;
    settings.port = 0;
    settings.password = password;
    if (server.Start(settings, log.Sink()) != 0)
        return false;
    server.ResolveHost(nullptr, 0);
    driver.Add(server);
    return driver.Until([&] { return server.Running(); }, 10);
}

// Starts a client towards a port of this machine.
inline void StartClient(cCommClient& client, LogCapture& log, Driver& driver, uint16_t port, const char* name,
                        const char* password = "")
{
    client.Start(log.Sink());
    client.SetUser(name, password);
    client.ResolveHost("127.0.0.1", port);
    driver.Add(client);
}

} // namespace nettestkit
