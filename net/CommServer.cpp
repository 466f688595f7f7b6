#include "net/CommServer.h"

#include "net/Socket.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>

// A connection as the server holds it, with what is to become of it.
struct cCommServer::Held : cConnection {
    using cConnection::cConnection;
    enum Fate { Keep, Close, Refuse };
    Fate fate = Keep;
    std::string closeReason;
    int64_t lingerUntil = 0; // refused: read and dropped until then
    bool sendingShut = false;
    bool refused = false; // answered and on its way out (in the refused list)

    void MarkClosed(const std::string& reason)
    {
        if (fate == Close)
            return;
        fate = Close;
        closeReason = reason;
    }
};

namespace {

const char* ResultWord(int result)
{
    switch (result) {
    case LOGIN_SERVER_FULL:
        return "server full";
    case LOGIN_VERSION_MISMATCH:
        return "version mismatch";
    case LOGIN_WRONG_PASSWORD:
        return "wrong password";
    case LOGIN_NAME_IN_USE:
        return "name in use";
    default:
        return "refused";
    }
}

std::string Number(int64_t n)
{
    return std::to_string(n);
}

} // namespace

cCommServer::cCommServer() = default;

cCommServer::~cCommServer() = default;

int cCommServer::Start(const cServerSettings& settings, NetLogSink log)
{
    Disconnect();
    Reset();
    m_log = std::move(log);
    Startup(true);
    m_running = false;
    m_packetCounter = 0;
    m_keepAlives = 0;
    m_clock = 0;
    m_acceptError = 0;
    m_acceptResumeAt = 0;
    SetNetText(m_password, "");
    // Until the settings pass, nothing may be served: neither the machine's
    // name Startup left nor any address handed to ResolveHost.
    m_servedAddress.clear();
    std::memset(m_hostName, 0, sizeof m_hostName);

    in_addr address{};
    const std::string shownAddress = PrintableText(settings.bindAddress.c_str());
    if (settings.bindAddress.size() >= sizeof m_hostName ||
        !netsock::ParseDotted(settings.bindAddress.c_str(), address)) {
        Log("Cannot serve on \"" + shownAddress + "\": the address must be dotted IPv4, such as 127.0.0.1.\n");
        return 2;
    }
    if (settings.password.size() > NET_TEXT_BYTES || settings.password.find('\0') != std::string::npos) {
        Log("Cannot serve with that password: it must be at most 32 characters, none of them zero.\n");
        return 3;
    }
    if (!netsock::IsLoopback(address) && settings.password.empty()) {
        Log("Refusing to serve on " + shownAddress +
            " without a password: only a loopback address may be served without one.\n");
        return 4;
    }
    if (settings.port < 0 || settings.port > 65535) {
        Log("Cannot serve on port " + Number(settings.port) + ": ports run from 1 to 65535 (0 for any free one).\n");
        return 5;
    }
    SetNetText(m_password, settings.password.c_str());
    // The server answers on its configured address, never on a looked-up name.
    std::memset(m_hostName, 0, sizeof m_hostName);
    std::memcpy(m_hostName, settings.bindAddress.data(), settings.bindAddress.size());
    m_servedAddress = settings.bindAddress;
    m_port = static_cast<uint16_t>(settings.port);
    return 0;
}

int cCommServer::OnGetHost(int lookupHandle, int error)
{
    // Only the address Start accepted is bound.
    const bool accepted = !m_servedAddress.empty() && m_servedAddress == HostName();
    const int code = OnHostResolved(lookupHandle, accepted ? error : EINVAL);
    if (code != 0) {
        char text[64];
        std::snprintf(text, sizeof text, "OnGetHost() error %d.\n", code);
        Log(text);
        m_running = false;
        return code;
    }
    m_running = true;
    m_packetCounter = 0;
    Log(std::string("Listening on ") + DottedAddress() + " port " + Number(Port()) + "\n");
    return 0;
}

int cCommServer::LoggedInCount() const
{
    return static_cast<int>(
        std::count_if(m_connections.begin(), m_connections.end(), [](const HeldPtr& h) { return h->loggedIn; }));
}

std::string cCommServer::Who(const cConnection& c) const
{
    return "connection " + Number(c.id);
}

cCommServer::Held* cCommServer::Find(int fd)
{
    for (HeldPtr& h : m_connections)
        if (h->socket == fd)
            return h.get();
    for (HeldPtr& h : m_refused)
        if (h->socket == fd)
            return h.get();
    return nullptr;
}

int cCommServer::OnSocketEvent(int socketFd, int event, int error)
{
    if (socketFd == m_socket && m_socket >= 0) {
        if (event == COMM_EVENT_ACCEPT) {
            if (error != 0)
                Log("Socket acceptance failure! (error " + Number(error) + ")\n");
            AcceptWaiting();
        } else if (event == COMM_EVENT_CONNECT) {
            SetConnected();
        }
        return 1;
    }
    Held* held = Find(socketFd);
    if (held == nullptr)
        return 1;
    if (held->refused) {
        if (event == COMM_EVENT_READ) {
            ReadRefused(*held);
        } else if (event == COMM_EVENT_WRITE) {
            if (SendQueued(*held) != 0)
                held->lingerUntil = m_clock; // nothing more can go out
            else
                ShutWhenAnswered(*held);
        } else if (event == COMM_EVENT_CLOSE) {
            held->lingerUntil = m_clock;
        }
        CloseExpiredRefused();
        return 1;
    }
    switch (event) {
    case COMM_EVENT_READ: {
        const ReceiveResult r = ReceiveMessage(*held);
        if (r.status == ReceiveStatus::PeerClosed)
            held->MarkClosed("closed by the client");
        else if (r.status == ReceiveStatus::Failed)
            held->MarkClosed("receive failed (error " + Number(r.error) + ")");
        else if (r.status == ReceiveStatus::BadType)
            held->MarkClosed("a message of type " + std::to_string(r.badType) + " cannot be read");
        break;
    }
    case COMM_EVENT_WRITE: {
        const int sendError = SendQueued(*held);
        if (sendError != 0)
            held->MarkClosed("send failed (error " + Number(sendError) + ")");
        break;
    }
    case COMM_EVENT_CLOSE:
        held->MarkClosed(error != 0 ? "connection lost (error " + Number(error) + ")" : "connection lost");
        break;
    default:
        break;
    }
    Settle();
    return 1;
}

void cCommServer::AcceptWaiting()
{
    // A bounded number per event; more wait for the next pump.
    for (int n = 0; n < 32; ++n) {
        int error = 0;
        sockaddr_in peer{};
        const int fd = netsock::Accept(m_socket, &error, &peer);
        if (fd < 0) {
            if (error == ECONNABORTED || error == EINTR)
                continue;
            if (error != EAGAIN && error != EWOULDBLOCK) {
                // Out of descriptors or memory, say: the peer stays queued
                // and the listener rests a while, the failure logged once
                // until an accept succeeds again.
                if (error != m_acceptError)
                    Log("Socket acceptance failure! (error " + Number(error) + ")\n");
                m_acceptError = error;
                m_acceptResumeAt = m_clock + ACCEPT_REST_MS;
            }
            return;
        }
        m_acceptError = 0;
        // What the system holds for a peer stays small, so that one that
        // reads nothing soon shows in its out-queue.
        netsock::LimitSendBuffer(fd, SYSTEM_SEND_BUFFER);
        auto held = std::make_unique<Held>(fd);
        held->connectTime = m_clock;
        Log("Accepted " + Who(*held) + " from " + netsock::DottedText(peer.sin_addr) + " port " +
            Number(ntohs(peer.sin_port)) + "\n");
        if (ConnectionCount() >= m_maxPlayers) {
            // Answered at once and closed; never counted among the held.
            Log("Refused " + Who(*held) + ": the server is full\n");
            cLoginReply reply;
            reply.d_success = LOGIN_SERVER_FULL;
            reply.d_maxPlayers = m_maxPlayers;
            reply.d_packetNumber = m_packetCounter;
            reply.d_playerId = held->id;
            const LoginReplyBytes bytes = WriteLoginReply(reply);
            held->lingerUntil = m_clock + REFUSAL_LINGER_MS;
            if (QueueMessage(*held, bytes.data(), bytes.size()) != 0)
                held->lingerUntil = m_clock;
            KeepRefused(std::move(held));
            continue;
        }
        m_connections.insert(m_connections.begin(), std::move(held));
    }
}

void cCommServer::ReadRefused(Held& held)
{
    uint8_t scratch[4096];
    for (int n = 0; n < 16; ++n) {
        const netsock::IoResult io = netsock::Receive(held.socket, scratch, sizeof scratch);
        if (io.error != 0 || io.closed) {
            held.lingerUntil = m_clock; // done: close it now
            return;
        }
        if (io.bytes < sizeof scratch)
            return;
    }
}

void cCommServer::CloseRefused(size_t index)
{
    if (index >= m_refused.size())
        return;
    HeldPtr held = std::move(m_refused[index]);
    m_refused.erase(m_refused.begin() + static_cast<std::ptrdiff_t>(index));
    Log(std::string("Closed ") + Who(*held) + " (refused)\n");
    CloseSocket(held->socket);
}

void cCommServer::Send(Held& held, const uint8_t* data, size_t size)
{
    if (held.fate == Held::Close)
        return;
    const int error = QueueMessage(held, data, size);
    if (error == ENOBUFS)
        held.MarkClosed("more than 64 KB wait to be sent: the client reads nothing");
    else if (error != 0)
        held.MarkClosed("send failed (error " + Number(error) + ")");
}

void cCommServer::SendNotice(Held& to, const char* name, int id, int status)
{
    cConnectNotice notice;
    SetNetText(notice.d_name, name);
    notice.d_status = status;
    notice.d_alreadyPlaying = status == NOTICE_ALREADY_PLAYING ? 1 : 0;
    notice.d_playerId = id;
    const ConnectNoticeBytes bytes = WriteConnectNotice(notice);
    Send(to, bytes.data(), bytes.size());
    const char* what = status == NOTICE_ENTERED ? " entered" : status == NOTICE_LEFT ? " left" : " is already playing";
    const std::string shown = name[0] == '\0' ? std::string() : PrintableText(name) + " ";
    Log("Notice to " + Who(to) + ": " + shown + "(" + Number(id) + ")" + what + "\n");
}

void cCommServer::ProcessMessages()
{
    for (size_t i = 0; i < m_connections.size(); ++i) {
        Held& held = *m_connections[i];
        while (held.fate == Held::Keep) {
            const cPacket* first = held.FirstComplete();
            if (first == nullptr)
                break;
            const cPacket packet = *first;
            held.PopIn();
            switch (packet.Type()) {
            case MSG_LOGIN_REQUEST:
                OnLoginRequest(held, packet);
                break;
            case MSG_KEEPALIVE:
                ++m_keepAlives; // taken in any state, never answered
                break;
            default: {
                char text[128];
                std::snprintf(text, sizeof text, "INVALID MESSAGE\ntype (?) = %d\nclient id = %d\nsize = %d\n",
                              static_cast<int>(packet.Type()), held.id, static_cast<int>(packet.Size()));
                Log(text);
                held.MarkClosed("invalid message");
                break;
            }
            }
        }
    }
    Settle();
}

void cCommServer::OnLoginRequest(Held& held, const cPacket& packet)
{
    cLoginRequest request;
    if (!ReadLoginRequest(packet.Data(), packet.Size(), request))
        return;
    int result = LOGIN_OK;
    if (ConnectionCount() > m_maxPlayers) {
        result = LOGIN_SERVER_FULL;
    } else if (request.d_version1 != NET_VERSION_1 || request.d_version2 != NET_VERSION_2) {
        result = LOGIN_VERSION_MISMATCH;
    } else if (m_password[0] != '\0' && !SameNetText(request.d_password, m_password)) {
        result = LOGIN_WRONG_PASSWORD;
    } else if (request.d_name[0] == '\0' || held.loggedIn ||
               std::any_of(m_connections.begin(), m_connections.end(), [&](const HeldPtr& other) {
                   return other.get() != &held && other->loggedIn && SameNetText(other->name, request.d_name);
               })) {
        // A logged-in connection keeps the name it logged in with.
        result = LOGIN_NAME_IN_USE;
    }

    cLoginReply reply;
    reply.d_success = result;
    reply.d_maxPlayers = m_maxPlayers;
    reply.d_packetNumber = m_packetCounter;
    reply.d_playerId = held.id;
    const LoginReplyBytes bytes = WriteLoginReply(reply);
    Send(held, bytes.data(), bytes.size());

    const std::string who = PrintableText(request.d_name) + " (" + Number(held.id) + ")";
    if (result != LOGIN_OK) {
        Log(std::string("Login refused (") + ResultWord(result) + "): " + who + "\n");
        if (held.fate == Held::Keep)
            held.fate = Held::Refuse;
        return;
    }
    held.loginPacketNumber = m_packetCounter;
    SetNetText(held.name, request.d_name);
    held.loggedIn = true;
    Log("Login approved: " + who + "\n");
    for (HeldPtr& other : m_connections) {
        if (other.get() == &held || !other->loggedIn || other->fate != Held::Keep)
            continue;
        SendNotice(held, other->name, other->id, NOTICE_ALREADY_PLAYING);
        SendNotice(*other, held.name, held.id, NOTICE_ENTERED);
    }
}

void cCommServer::Settle()
{
    // Each round takes one marked connection out; the notices of a round can
    // mark others (an overflowing out-queue), never more than are held now.
    const size_t rounds = m_connections.size();
    for (size_t round = 0; round < rounds; ++round) {
        auto it = std::find_if(m_connections.begin(), m_connections.end(),
                               [](const HeldPtr& h) { return h->fate != Held::Keep; });
        if (it == m_connections.end())
            return;
        HeldPtr held = std::move(*it);
        m_connections.erase(it);
        const bool wasLoggedIn = held->loggedIn;
        const int goneId = held->id;
        held->loggedIn = false;
        if (held->fate == Held::Refuse) {
            // Its answer goes out, then it is closed; what it sends meanwhile is dropped.
            held->ClearIn();
            held->lingerUntil = m_clock + REFUSAL_LINGER_MS;
            KeepRefused(std::move(held));
        } else {
            Log("Closed " + Who(*held) + ": " + held->closeReason + "\n");
            CloseSocket(held->socket);
        }
        if (!wasLoggedIn)
            continue;
        for (HeldPtr& other : m_connections)
            if (other->loggedIn && other->fate == Held::Keep)
                SendNotice(*other, "", goneId, NOTICE_LEFT);
    }
}

void cCommServer::ShutWhenAnswered(Held& held)
{
    if (held.outQueue.empty() && !held.sendingShut && held.socket >= 0) {
        netsock::ShutdownSend(held.socket);
        held.sendingShut = true;
    }
}

void cCommServer::KeepRefused(HeldPtr held)
{
    held->fate = Held::Refuse;
    held->refused = true;
    ShutWhenAnswered(*held);
    m_refused.push_back(std::move(held));
    if (static_cast<int>(m_refused.size()) > REFUSED_LIMIT)
        CloseRefused(0);
}

void cCommServer::CloseExpiredRefused()
{
    for (size_t i = m_refused.size(); i-- > 0;)
        if (m_refused[i]->lingerUntil <= m_clock)
            CloseRefused(i);
}

void cCommServer::Poll(int elapsedMs)
{
    if (!m_running)
        return;
    m_clock += std::clamp(elapsedMs, 0, 60 * 1000);
    ProcessMessages();
    for (HeldPtr& held : m_connections)
        if (!held->loggedIn && m_clock - held->connectTime >= LOGIN_TIME_LIMIT_MS)
            held->MarkClosed("no login within 10 s");
    Settle();
    CloseExpiredRefused();
}

void cCommServer::ListSockets(std::vector<PollSocket>& out) const
{
    // The listener comes last: the closes a round brings are settled before
    // its accepts count the places, so a place freed in that round is free.
    for (const HeldPtr& h : m_connections)
        out.push_back(PollSocket{h->socket,
                                 static_cast<short>((h->inBytes < COMM_IN_QUEUE_LIMIT ? POLLIN : 0) |
                                                    (h->outBytes > 0 ? POLLOUT : 0)),
                                 PollSocket::Stream});
    for (const HeldPtr& h : m_refused)
        out.push_back(
            PollSocket{h->socket, static_cast<short>(POLLIN | (h->outBytes > 0 ? POLLOUT : 0)), PollSocket::Stream});
    if (m_socket >= 0 && m_running && m_clock >= m_acceptResumeAt)
        out.push_back(PollSocket{m_socket, POLLIN, PollSocket::Listening});
}

int cCommServer::Disconnect()
{
    for (HeldPtr& h : m_connections)
        CloseSocket(h->socket);
    for (HeldPtr& h : m_refused)
        CloseSocket(h->socket);
    m_connections.clear();
    m_refused.clear();
    if (m_running)
        Log("Server stopped\n");
    m_running = false;
    // A listening socket is never connected: closing it is the whole stop.
    CloseSocket(m_socket);
    m_state = COMM_IDLE;
    m_lookupPending = false;
    m_connectPending = false;
    return 0;
}
