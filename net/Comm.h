#pragma once
// The common part of the network game's two endpoints (the client and the
// server): one IPv4 TCP socket, its address and the endpoint's state, the
// framing of messages read from a connection and the sending of its queued
// messages.
//
// Nothing here waits or runs on another thread. The main loop pumps each
// endpoint once per tick (cPump): the answer of a host lookup and the
// socket events come back as calls of OnGetHost and OnSocketEvent.
#include "net/Connection.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <netinet/in.h>

enum CommState {
    COMM_IDLE = 0,
    COMM_CONNECTING = 1, // lookup pending, or set up and not yet connected (a listening server stays here)
    COMM_CONNECTED = 2,
    COMM_CLOSING = 3, // the sending side is shut
};

// The socket events the pump hands to an endpoint.
enum CommEvent {
    COMM_EVENT_READ = 1,
    COMM_EVENT_WRITE = 2,
    COMM_EVENT_OOB = 4,
    COMM_EVENT_ACCEPT = 8,
    COMM_EVENT_CONNECT = 16,
    COMM_EVENT_CLOSE = 32,
};

constexpr uint16_t COMM_DEFAULT_PORT = 7000;
// A connection whose unsent bytes grow past this is closed: its peer is not reading.
constexpr size_t COMM_OUT_QUEUE_LIMIT = 64 * 1024;
// A connection is not read while this much of its input waits to be handled.
constexpr size_t COMM_IN_QUEUE_LIMIT = 64 * 1024;
// The most one read event takes from one socket.
constexpr size_t COMM_READ_BUDGET = 64 * 1024;

// Receives each log text (one or more lines, each ending in '\n').
using NetLogSink = std::function<void(const std::string&)>;

// What ReceiveMessage found.
enum class ReceiveStatus {
    Open,       // nothing more to read now
    PeerClosed, // the peer shut its sending side
    Failed,     // a socket error (error)
    BadType,    // a message type that cannot be framed arrived (badType)
};

struct ReceiveResult {
    ReceiveStatus status = ReceiveStatus::Open;
    int error = 0;
    uint32_t badType = 0;
    size_t bytes = 0; // bytes taken from the socket
};

// One socket an endpoint wants polled.
struct PollSocket {
    enum Kind : uint8_t { Listening, Connecting, Stream };
    int fd = -1;
    short events = 0; // POLLIN / POLLOUT
    Kind kind = Stream;
};

class cComm {
public:
    cComm();
    // Closes the socket.
    virtual ~cComm();
    cComm(const cComm&) = delete;
    cComm& operator=(const cComm&) = delete;

    // The whole size of a message of this type, 0 when it cannot be framed.
    virtual size_t MessageSize(uint32_t type) const;

    // Back to the first state (idle, port 7000, no address) without closing anything.
    int Reset();
    // Prepares the endpoint as a server or a client: port 7000, the machine's
    // own name as the host name. 0.
    int Startup(bool server);
    // Starts the lookup of a host (none: the stored host name) and takes a
    // non-zero port. Only from the idle state. A dotted IPv4 address is
    // answered at the next pump; anything else is answered there with an error.
    void ResolveHost(const char* host, int port);
    // The common answer of a lookup: 1 not the pending lookup, 2 the lookup
    // failed, 3 no socket could be made, 4 it could not be made non-blocking,
    // 5 a server's bind or listen failed; 0 when the socket is ready.
    int OnHostResolved(int lookupHandle, int error);
    // Starts connecting to the resolved address; 0 or errno. Its outcome is
    // the next connect event.
    int Connect();
    void SetConnected();
    // Connected: shut the sending side (closing). Connecting or closing:
    // close the socket (idle). Idle: nothing. 0 or the shutdown's errno.
    int Disconnect();

    // Reads what has arrived on a connection and frames it into messages
    // at the end of its in-queue.
    ReceiveResult ReceiveMessage(cConnection& connection);
    // Sends queued messages of a connection as far as its socket takes
    // them; 0 or errno.
    int SendQueued(cConnection& connection);
    // Frames bytes that arrived on a connection (ReceiveMessage's second
    // half): Open, or BadType when a type that cannot be framed came in.
    ReceiveResult TakeBytes(cConnection& connection, const uint8_t* data, size_t size);
    // Puts a whole message at the end of a connection's out-queue and sends
    // what the socket takes: 0, ENOBUFS when the out-queue has grown past its
    // limit, or the send's errno.
    int QueueMessage(cConnection& connection, const uint8_t* data, size_t size);

    // --- what the pump uses
    virtual int OnGetHost(int lookupHandle, int error) = 0;
    virtual int OnSocketEvent(int socketFd, int event, int error) = 0;
    // The sockets to poll and what to poll them for.
    virtual void ListSockets(std::vector<PollSocket>& out) const = 0;
    bool LookupPending() const { return m_lookupPending; }
    // The errno of the socket call that failed in the last OnHostResolved
    // (3: the socket, 4: non-blocking, 5: bind or listen); 0 after a success.
    int SetupError() const { return m_setupError; }
    int LookupHandle() const { return m_lookupHandle; }
    int LookupError() const { return m_lookupError; }
    // Between these two, the sockets closed are remembered, so that the pump
    // skips what poll() said about them.
    void BeginPump();
    void EndPump();
    bool ClosedDuringPump(int fd) const;

    // --- state
    CommState State() const { return m_state; }
    int Socket() const { return m_socket; }
    // The port: configured, or the one the system gave a listening socket.
    uint16_t Port() const { return m_port; }
    const char* HostName() const { return m_hostName; }
    const char* DottedAddress() const { return m_dottedAddress; }
    const char* SessionName() const { return m_sessionName; }
    bool IsServer() const { return m_server; }
    int Version() const { return m_version; }

protected:
    // Every socket the endpoint closes goes through here (see BeginPump).
    void CloseSocket(int& fd);
    void Log(const std::string& text) const;
    bool ConnectPending() const { return m_connectPending; }

    NetLogSink m_log;
    int m_version = 2;
    int m_socket = -1;
    in_addr m_address{};
    int m_lookupHandle = 0;
    bool m_lookupPending = false;
    int m_lookupError = 0;
    int m_setupError = 0;
    char m_sessionName[64] = {};
    char m_hostName[64] = {};
    char m_dottedAddress[64] = {};
    CommState m_state = COMM_IDLE;
    uint16_t m_port = COMM_DEFAULT_PORT;
    bool m_server = false;
    bool m_connectPending = false;

private:
    int m_nextLookupHandle = 1;
    bool m_inPump = false;
    std::vector<int> m_closedDuringPump;
};
