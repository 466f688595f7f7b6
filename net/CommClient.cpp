/*
 * Takes the client from a host lookup to a logged-in session and then keeps that session alive.
 * The answer of the lookup starts the connect, the connect event sends the login request, and an
 * approving reply turns on the keep-alives that Poll sends. Incoming bytes are framed into the
 * queue of m_own, which ProcessMessages empties in order. m_own borrows the descriptor in
 * m_socket: its own socket field stays negative until the connection stands, and the event and
 * polling code tells the two phases apart by that. The link ends either through Disconnect, which
 * can leave the socket open to meet the peer's end, or through CloseLink, which drops everything
 * at once.
 */
#include "net/CommClient.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>

namespace {

// The format must take exactly one int; a result longer than 127 characters is cut.
std::string Format(const char* format, int a)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a);
    return text;
}

std::string PlayerLine(const char* before, const char* name, int id, const char* after)
{
    return std::string(before) + PrintableText(name) + " (" + std::to_string(id) + ")" + after;
}

// Wraps like the 32-bit counter it is.
int32_t AddWrapping(int32_t a, int32_t b)
{
    // The sum is made unsigned because signed overflow is undefined: 2147483647 + 1 comes out as
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

} // namespace

cCommClient::cCommClient() = default;

cCommClient::~cCommClient()
{
    // The base closes the socket the own connection shares.
    m_own.socket = -1;
}

// The old socket is closed before Reset, which closes nothing itself and would lose the
// descriptor. The user name, the password and the clock outlive a restart.
int cCommClient::Start(NetLogSink log)
{
    ForgetConnection();
    CloseSocket(m_socket);
    m_players.clear();
    m_playerCount = 0;
    m_maxPlayers = 8;
    Reset();
    m_log = std::move(log);
    Startup(false);
    m_connectTime = m_clock;
    return 0;
}

// Read only when a login request is built, so a change during a session waits for the next
// connection.
void cCommClient::SetUser(const char* name, const char* password)
{
    SetNetText(m_userName, name);
    SetNetText(m_password, password);
}

// Returns 0 on failure too; the log tells what went wrong.
int cCommClient::OnGetHost(int lookupHandle, int error)
{
    if (OnHostResolved(lookupHandle, error) != 0) {
        Log("Difficulties encountered resolving host address.\n");
        return 0;
    }
    if (Connect() != 0) {
        Log("Connection attempt failed!\n");
        CloseLink();
    }
    return 0;
}

int cCommClient::OnSocketEvent(int socketFd, int event, int error)
{
    switch (event) {
    case COMM_EVENT_READ: {
        if (socketFd != m_own.socket)
            break;
        // After an Open result the messages stay queued until ProcessMessages next runs, which
        // Poll sees to.
        const ReceiveResult r = ReceiveMessage(m_own);
        if (State() != COMM_CONNECTED) {
            // Disconnected: what still arrives is read only to meet the end.
            m_own.ClearIn();
            if (r.status == ReceiveStatus::Open)
                break;
        } else if (r.status != ReceiveStatus::Open) {
            // Whole messages that came before the end or the bad bytes are
            // handled first, in order.
            ProcessMessages();
        }
        // Handling the messages may already have shut the sending side. The status was taken
        // before that, so the end of the connection is still acted on here.
        if (r.status == ReceiveStatus::PeerClosed)
            OnSocketEvent(socketFd, COMM_EVENT_CLOSE, 0);
        else if (r.status == ReceiveStatus::Failed)
            OnSocketEvent(socketFd, COMM_EVENT_CLOSE, r.error);
        else if (r.status == ReceiveStatus::BadType) {
            Log("Message of type " + std::to_string(r.badType) + " cannot be read: connection closed.\n");
            CloseLink();
        }
        break;
    }
    case COMM_EVENT_WRITE:
        if (socketFd == m_own.socket) {
            const int sendError = SendQueued(m_own);
            if (sendError != 0)
                OnSocketEvent(socketFd, COMM_EVENT_CLOSE, sendError);
        }
        break;
    case COMM_EVENT_CONNECT:
        Log("FD_CONNECT\n");
        if (error != 0) {
            Log(Format("Error (%d).\n", error));
            CloseLink();
        } else if (socketFd == m_socket && m_own.socket < 0) {
            m_connectTime = m_clock;
            m_own.socket = m_socket;
            // Comes before the login is sent: a failed send ends in CloseLink, whose idle state
            // must be the last one set.
            SetConnected();
            Log("Sending login request\n");
            SendLoginRequest();
        }
        break;
    case COMM_EVENT_CLOSE:
        // An event for a socket that has since been closed or replaced must not end the present
        // link.
        if (socketFd != m_socket)
            break;
        Log("FD_CLOSE\nIf you see this it is because you have been disconnected by the server.\n");
        if (error != 0)
            Log(Format("Error (%d).\n", error));
        // The peer has gone: nothing more can arrive, so the socket goes too.
        CloseLink();
        break;
    default:
        break;
    }
    return 1;
}

void cCommClient::ListSockets(std::vector<PollSocket>& out) const
{
    if (m_socket < 0)
        return;
    PollSocket s;
    s.fd = m_socket;
    if (m_own.socket < 0) {
        if (!ConnectPending())
            return;
        // A socket whose connect is under way becomes writable once the attempt has succeeded or
        // failed.
        s.events = POLLOUT;
        s.kind = PollSocket::Connecting;
    } else {
        // With 65536 bytes of input queued and 10 to send, only POLLOUT is asked for; reading
        // resumes when handled messages bring the input below the limit.
        s.events = static_cast<short>((m_own.inBytes < COMM_IN_QUEUE_LIMIT ? POLLIN : 0) |
                                      (m_own.outBytes > 0 ? POLLOUT : 0));
        s.kind = PollSocket::Stream;
    }
    out.push_back(s);
}

void cCommClient::SendLoginRequest()
{
    cLoginRequest request;
    SetNetText(request.d_name, m_userName);
    SetNetText(request.d_password, m_password);
    SetNetText(m_own.name, m_userName);
    const LoginRequestBytes bytes = WriteLoginRequest(request);
    const int error = QueueMessage(m_own, bytes.data(), bytes.size());
    if (error != 0) {
        Log(Format("Error (%d).\n", error));
        CloseLink();
    }
}

void cCommClient::ProcessMessages()
{
    // The queue holds at most what one read budget brought in; a handler
    // may empty it (by closing), so each message is copied out first.
    // Once the client has disconnected nothing queued is handled.
    while (State() == COMM_CONNECTED) {
        const cPacket* first = m_own.FirstComplete();
        if (first == nullptr)
            break;
        const cPacket packet = *first;
        m_own.PopIn();
        switch (packet.Type()) {
        case MSG_LOGIN_REPLY:
            OnLoginReply(packet);
            break;
        case MSG_CONNECT_NOTICE:
            OnConnectNotice(packet);
            break;
        default:
            break; // nothing else is meant for a client
        }
    }
}

void cCommClient::OnLoginReply(const cPacket& packet)
{
    cLoginReply reply;
    if (!ReadLoginReply(packet.Data(), packet.Size(), reply))
        return;
    switch (reply.d_success) {
    case LOGIN_OK: {
        char text[160];
        std::snprintf(text, sizeof text, "Login Approved\nPlayer id = %d\nLast packet sent = %d\n", reply.d_playerId,
                      reply.d_packetNumber);
        Log(text);
        // Keeps the bound usable whatever the server sends: 200 becomes 64, and 0 or a negative
        // number becomes 1.
        m_maxPlayers = std::clamp(reply.d_maxPlayers, 1, PLAYER_LIMIT);
        m_own.id = reply.d_playerId;
        m_players.clear();
        // The count includes this client, so it stays one above the size of m_players during a
        // session.
        m_playerCount = 1;
        m_keepAliveTime = 0;
        m_totalTime = 0;
        m_serverPacket = reply.d_packetNumber;
        m_lastPacket = reply.d_packetNumber;
        // A reply with packet number 41 makes this 42, and the first keep-alive then carries 44,
        // since COUNTER_BASE is added on sending.
        m_nextPacket = AddWrapping(reply.d_packetNumber, 1);
        m_loggedIn = true;
        return;
    }
    case LOGIN_SERVER_FULL:
        Log("Login Denied - Server is full.\n");
        break;
    case LOGIN_VERSION_MISMATCH:
        Log("Login Denied - Client and server versions do not match.\n");
        break;
    case LOGIN_WRONG_PASSWORD:
        Log("Login Denied - Wrong password.\n");
        break;
    case LOGIN_NAME_IN_USE:
        Log("Login Denied - Name already being used.\n");
        break;
    default:
        Log("Login Denied - Reason unknown.\n");
        break;
    }
    Log("Disconnect: pReply->d_success != LOGIN_OK\n");
    // Leaves the connected state, which also ends the loop in ProcessMessages that called this.
    Disconnect();
}

// An id may enter only while unknown and leave only while known; a notice that breaks this is
// logged and changes nothing.
void cCommClient::OnConnectNotice(const cPacket& packet)
{
    cConnectNotice notice;
    if (!ReadConnectNotice(packet.Data(), packet.Size(), notice))
        return;
    auto known = std::find_if(m_players.begin(), m_players.end(),
                              [&](const cNetPlayer& p) { return p.id == notice.d_playerId; });
    if (known != m_players.end()) {
        if (notice.d_status != NOTICE_LEFT) {
            Log("ConnectNotice error.\n");
            return;
        }
        // Logged before the erase, which invalidates the iterator.
        Log(PlayerLine("Player ", known->name, known->id, " has left.\n"));
        m_players.erase(known);
        --m_playerCount;
        return;
    }
    if (notice.d_status == NOTICE_LEFT) {
        Log("ConnectNotice error.\n");
        return;
    }
    // This client holds one place, so a maximum of 8 admits seven others and the eighth ends the
    // session.
    if (m_playerCount >= m_maxPlayers) {
        // More players than the server said it holds: the list stays bounded.
        Log("Not enough ram to create new player.\n");
        Disconnect();
        return;
    }
    cNetPlayer player;
    player.id = notice.d_playerId;
    SetNetText(player.name, notice.d_name);
    m_players.push_front(player);
    ++m_playerCount;
    if (notice.d_status == NOTICE_ALREADY_PLAYING)
        Log(PlayerLine("Player ", player.name, player.id, " is already playing.\n"));
    else
        Log(PlayerLine("Player ", player.name, player.id, " had entered.\n"));
}

void cCommClient::Poll(int elapsedMs)
{
    const int elapsed = std::clamp(elapsedMs, 0, 60 * 1000);
    m_clock += elapsed;
    // Runs before the login check below, since a message handled here can start or end the
    // session.
    ProcessMessages();
    std::copy(m_timingHistory.begin() + 1, m_timingHistory.end(), m_timingHistory.begin());
    // Holds the total before this step is added, capped at 500.
    m_timingHistory.back() = static_cast<int>(std::min<int64_t>(m_totalTime, 500));
    if (!m_loggedIn || State() != COMM_CONNECTED)
        return;
    // One keep-alive per 50 ms of reported time, at most one per call: a
    // long tick is not made up for with a burst.
    m_keepAliveTime += elapsed;
    m_totalTime += elapsed;
    if (m_keepAliveTime >= KEEPALIVE_INTERVAL_MS) {
        SendKeepAlive();
        m_nextPacket = AddWrapping(m_nextPacket, 1);
        // With 30 ms saved and a step of 130, the sum is 160: one keep-alive goes out, 10 ms carry
        // over and the two other whole intervals are dropped.
        m_keepAliveTime = (m_keepAliveTime - KEEPALIVE_INTERVAL_MS) % KEEPALIVE_INTERVAL_MS;
    }
}

int cCommClient::SendKeepAlive()
{
    if (!m_loggedIn || State() != COMM_CONNECTED)
        return 1;
    cKeepAlive keepAlive;
    keepAlive.d_playerId = m_own.id;
    keepAlive.d_packetNumber = AddWrapping(COUNTER_BASE, m_nextPacket);
    const KeepAliveBytes bytes = WriteKeepAlive(keepAlive);
    const int error = QueueMessage(m_own, bytes.data(), bytes.size());
    if (error == ENOBUFS) {
        Log("The server reads nothing: connection closed.\n");
        CloseLink();
        return 1;
    }
    if (error != 0) {
        // Takes the same path as a loss seen by the pump, so it is logged and closed alike.
        OnSocketEvent(m_own.socket, COMM_EVENT_CLOSE, error);
        return 1;
    }
    return 0;
}

// Hides the base's method, which is not virtual: a call through a cComm reference would skip the
// cleanup here.
int cCommClient::Disconnect()
{
    const int result = cComm::Disconnect();
    // What has arrived and not been handled is dropped with the session.
    m_own.ClearIn();
    // If the base closed the socket, m_own must let go of the number, which the system may hand
    // out again. If only the sending side was shut, m_own keeps it so that read events still find
    // the peer's end.
    if (m_socket < 0)
        ForgetConnection();
    m_loggedIn = false;
    m_players.clear();
    m_playerCount = 0;
    return result;
}

void cCommClient::ForgetConnection()
{
    m_own.socket = -1;
    m_own.ClearQueues();
    m_loggedIn = false;
}

// Unlike Disconnect, this discards unsent output and leaves no closing phase.
void cCommClient::CloseLink()
{
    ForgetConnection();
    CloseSocket(m_socket);
    m_state = COMM_IDLE;
    m_lookupPending = false;
    m_connectPending = false;
    m_players.clear();
    m_playerCount = 0;
}
