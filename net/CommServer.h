#pragma once
// The network game's server: listens on its configured address, holds up
// to eight connections, answers each login request, tells the players who
// is already playing, who has entered and who has left, and closes
// connections that never log in, send what cannot be read or read nothing.
#include "net/Comm.h"

#include <memory>
#include <string>

struct cServerSettings {
    std::string bindAddress = "127.0.0.1"; // dotted IPv4
    int port = COMM_DEFAULT_PORT;          // 0: any free port
    std::string password;                  // empty: none asked for
};

class cCommServer : public cComm {
public:
    cCommServer();
    ~cCommServer() override;

    // Restarts the server with these settings; log texts go to `log`. 0, or
    // non-zero (logged, no socket made) when the settings cannot be served:
    // an address that is not dotted IPv4, a password longer than 32
    // characters, an address other than the loopback with no password.
    int Start(const cServerSettings& settings, NetLogSink log);

    int OnGetHost(int lookupHandle, int error) override;
    int OnSocketEvent(int socketFd, int event, int error) override;
    void ListSockets(std::vector<PollSocket>& out) const override;

    // Handles the messages that have fully arrived on every connection.
    void ProcessMessages();
    // Once per tick with the milliseconds since the previous call: the
    // messages, then the time limits.
    void Poll(int elapsedMs);
    // Stops serving: closes every connection and the listening socket.
    int Disconnect();

    bool Running() const { return m_running; }
    // Connections held (answered refusals on their way out are not counted).
    int ConnectionCount() const { return static_cast<int>(m_connections.size()); }
    int LoggedInCount() const;
    // Refused connections still being closed.
    int ClosingCount() const { return static_cast<int>(m_refused.size()); }
    int KeepAlivesReceived() const { return m_keepAlives; }
    int MaxPlayers() const { return m_maxPlayers; }
    int64_t Clock() const { return m_clock; }

    static constexpr int MAX_PLAYERS = 8;
    // A connection that has not logged in this long after its accept is closed.
    static constexpr int LOGIN_TIME_LIMIT_MS = 10 * 1000;
    // How long a refused connection's input is read and dropped so that the
    // answer is not lost to a reset.
    static constexpr int REFUSAL_LINGER_MS = 1000;
    // The system's send buffer of each connection (the system doubles it).
    static constexpr int SYSTEM_SEND_BUFFER = 16 * 1024;
    // The most refused connections kept open at once (past it the oldest goes).
    static constexpr int REFUSED_LIMIT = 16;
    // How long the listener rests after an accept failed for want of
    // descriptors or memory.
    static constexpr int ACCEPT_REST_MS = 250;

private:
    struct Held;
    using HeldPtr = std::unique_ptr<Held>;

    void AcceptWaiting();
    void OnLoginRequest(Held& held, const cPacket& packet);
    // Queues a message; a connection whose out-queue overflows or fails is
    // marked to be closed.
    void Send(Held& held, const uint8_t* data, size_t size);
    void SendNotice(Held& to, const char* name, int id, int status);
    // Closes (or moves to the refused) every connection marked so, telling the
    // logged-in others who left.
    void Settle();
    void Drop(Held& held, const std::string& reason);
    void CloseRefused(size_t index);
    void CloseExpiredRefused();
    void KeepRefused(HeldPtr held);
    void ShutWhenAnswered(Held& held);
    void ReadRefused(Held& held);
    Held* Find(int fd);
    std::string Who(const cConnection& c) const;

    NetText m_password = {};
    std::string m_servedAddress; // the address the settings passed with; empty until then
    bool m_running = false;
    int m_packetCounter = 0;
    int m_maxPlayers = MAX_PLAYERS;
    int m_keepAlives = 0;
    int64_t m_clock = 0;
    int m_acceptError = 0;          // the last accept failure logged; 0 after a success
    int64_t m_acceptResumeAt = 0;   // the clock at which the listener is polled again
    std::vector<HeldPtr> m_connections; // newest first
    std::vector<HeldPtr> m_refused;     // answered, being closed
};
