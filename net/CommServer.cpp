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
    // Closed after what it was sent has gone out (its input read and
    // dropped meanwhile), its reason already logged.
    bool answerFirst = false;
    // Closed unread for want of a place to wait: held a while, hearing
    // nothing, before it is closed, so that a peer that comes back the
    // moment it is closed comes back once a second, not as fast as it can.
    bool holdUnread = false;
    uint32_t address = 0; // the peer's, network order
    int logLines = 0;       // lines it caused that were written
    int64_t logDropped = 0; // lines it caused past its share
    int64_t waitingSince = -1; // its login waits (for a delay or the bound) since then
    int64_t waitTurn = 0;      // the order in which the waiting logins came
    int64_t lastHeard = 0;     // the clock when bytes last came from it
    bool heard = false;        // bytes came since the last Poll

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

cCommServer::cCommServer() : m_queueLength(&netsock::AcceptQueueLength) {}

void cCommServer::SetQueueLengthQuery(QueueLengthQuery query)
{
    m_queueLength = query != nullptr ? query : &netsock::AcceptQueueLength;
}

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
    m_passwordsTried = 0;
    m_clock = 0;
    m_peers.clear();
    m_peerIndex.clear();
    m_waitTurns = 0;
    m_nextContestAt = 0;
    m_acceptError = 0;
    m_acceptResumeAt = 0;
    m_guessCredit = static_cast<int64_t>(GUESS_BURST) * GUESS_INTERVAL_MS;
    m_acceptCredit = static_cast<int64_t>(ACCEPT_BURST) * ACCEPT_INTERVAL_MS;
    m_logWindowStart = 0;
    m_peerLog = LogShare{};
    m_playerLog = LogShare{};
    m_keyLogLines = 0;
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
    case COMM_EVENT_READ:
        ReadFrom(*held);
        break;
    case COMM_EVENT_WRITE: {
        const int sendError = SendQueued(*held);
        if (sendError != 0)
            held->MarkClosed("send failed (error " + Number(sendError) + ")");
        break;
    }
    case COMM_EVENT_CLOSE:
        // Whole messages that arrived before the loss are still handled.
        ProcessConnection(*held);
        held->MarkClosed(error != 0 ? "connection lost (error " + Number(error) + ")" : "connection lost");
        break;
    default:
        break;
    }
    Settle();
    return 1;
}

void cCommServer::ReadFrom(Held& held)
{
    const ReceiveResult r = ReceiveMessage(held);
    if (r.bytes > 0)
        held.heard = true;
    if (r.status == ReceiveStatus::Open)
        return;
    // Every whole message that came before the end, the failure or the bad
    // bytes is handled first, in order.
    ProcessConnection(held);
    if (r.status == ReceiveStatus::PeerClosed) {
        // A refusal just answered still goes out the refused way.
        if (held.fate != Held::Refuse)
            held.MarkClosed("closed by the client");
    } else if (r.status == ReceiveStatus::Failed) {
        held.MarkClosed("receive failed (error " + Number(r.error) + ")");
    } else if (r.status == ReceiveStatus::BadType) {
        held.MarkClosed("a message of type " + std::to_string(r.badType) + " cannot be read");
        // The answers to what came before go out before it closes.
        held.answerFirst = true;
    }
}

bool cCommServer::AcceptOne(HeldPtr& out)
{
    out.reset();
    for (;;) {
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
            return false;
        }
        m_acceptError = 0;
        // What the system holds for a peer stays small, so that one that
        // reads nothing soon shows in its out-queue.
        netsock::LimitSendBuffer(fd, SYSTEM_SEND_BUFFER);
        auto held = std::make_unique<Held>(fd);
        held->connectTime = m_clock;
        held->lastHeard = m_clock;
        held->address = peer.sin_addr.s_addr;
        LogFrom(*held, "Accepted " + Who(*held) + " from " + netsock::DottedText(peer.sin_addr) + " port " +
                           Number(ntohs(peer.sin_port)) + "\n");
        if (LoggedInCount() >= m_maxPlayers) {
            // Every place is a player's: answered at once and closed, never
            // counted among the held.
            LogFrom(*held, "Refused " + Who(*held) + ": the server is full\n");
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
            return true;
        }
        out = std::move(held);
        return true;
    }
}

void cCommServer::AcceptWaiting()
{
    // Free places are taken in the order the connections came, at most a
    // pool's worth per event and the listener's credit; the rest wait in
    // the system's queue.
    for (int n = 0; n < PENDING_LIMIT; ++n) {
        if ((LoggedInCount() < m_maxPlayers && PoolCount() >= PENDING_LIMIT) || m_acceptCredit < ACCEPT_INTERVAL_MS)
            break;
        HeldPtr held;
        if (!AcceptOne(held))
            return;
        m_acceptCredit -= ACCEPT_INTERVAL_MS;
        if (held)
            m_connections.insert(m_connections.begin(), std::move(held));
    }
    if (ContestDue())
        HoldContest();
}

bool cCommServer::Unshielded(const Held& h) const
{
    return InPool(h) && h.fate == Held::Keep && m_clock - h.connectTime >= PENDING_SHIELD_MS;
}

bool cCommServer::InPool(const Held& h)
{
    return !h.loggedIn && h.waitingSince < 0;
}

int cCommServer::PoolCount() const
{
    return static_cast<int>(
        std::count_if(m_connections.begin(), m_connections.end(), [](const HeldPtr& h) { return InPool(*h); }));
}

int cCommServer::WaitingApart(uint32_t address) const
{
    return static_cast<int>(std::count_if(m_connections.begin(), m_connections.end(), [&](const HeldPtr& h) {
        return (address == 0 || h->address == address) && h->fate == Held::Keep && h->waitingSince >= 0;
    }));
}

int64_t cCommServer::AcceptBatch()
{
    return static_cast<int64_t>(std::min(PENDING_LIMIT, ACCEPT_BURST)) * ACCEPT_INTERVAL_MS;
}

int cCommServer::ContestTake(int queued)
{
    return queued >= 0 ? std::min(queued, CONTEST_ACCEPT_LIMIT) : CONTEST_UNKNOWN_QUEUE_TAKE;
}

bool cCommServer::ContestDue() const
{
    if (LoggedInCount() >= m_maxPlayers || PoolCount() < PENDING_LIMIT || m_clock < m_nextContestAt)
        return false;
    return std::any_of(m_connections.begin(), m_connections.end(), [&](const HeldPtr& h) { return Unshielded(*h); });
}

void cCommServer::HoldContest()
{
    // What those still to log in have sent is read and handled first: a
    // login that has arrived is never thrown out unread.
    for (size_t i = m_connections.size(); i-- > 0;) {
        Held& h = *m_connections[i];
        if (InPool(h) && h.fate == Held::Keep) {
            ReadFrom(h);
            ProcessConnection(h);
        }
    }
    Settle();
    std::vector<Held*> givingWay; // oldest first
    for (auto it = m_connections.rbegin(); it != m_connections.rend(); ++it)
        if (Unshielded(**it))
            givingWay.push_back(it->get());
    const size_t free = static_cast<size_t>(std::max(0, PENDING_LIMIT - PoolCount()));
    const size_t places = free + givingWay.size();
    if (places == 0)
        return;
    // Everyone waiting in the system's queue is taken. One whose whole
    // login request has come is handled at once, in the order they came
    // (its password compared, or its login waits apart within the bounds
    // on waiting logins): it is never closed for want of a place, and
    // pushes one past its shield out. The rest are ranked for the places
    // left, the latest first (one that connected just now may still speak;
    // the others have had their time). A byte or a header costs nothing to
    // send and wins nothing.
    std::vector<HeldPtr> best;
    size_t spoke = 0;
    const auto closeUnplaced = [&] {
        while (!best.empty() && best.size() + spoke > places) {
            HeldPtr out = std::move(best.back());
            best.pop_back();
            LogFrom(*out, "Closed " + Who(*out) + ": no place among those still to log in\n", Line::Closing);
            CloseSocket(out->socket);
        }
    };
    // Only those that wait now: one closed during the contest and back at
    // once is not taken again in it (nor can it pass for a newer one).
    const int take = ContestTake(m_queueLength(m_socket));
    for (int n = 0; n < take; ++n) {
        HeldPtr held;
        if (!AcceptOne(held))
            break;
        m_nextContestAt = m_clock + PENDING_SHIELD_MS;
        if (!held)
            continue;
        const ReceiveResult r = ReceiveMessage(*held);
        held->heard = r.bytes > 0;
        if (r.status != ReceiveStatus::Open) {
            LogFrom(*held, "Closed " + Who(*held) + ": it ended before it had a place\n", Line::Closing);
            CloseSocket(held->socket);
            continue;
        }
        const cPacket* first = held->FirstComplete();
        if (first != nullptr && first->Type() == MSG_LOGIN_REQUEST) {
            m_connections.insert(m_connections.begin(), std::move(held));
            ProcessConnection(*m_connections.front());
            ++spoke;
        } else {
            best.insert(best.begin(), std::move(held));
        }
        closeUnplaced();
    }
    // The oldest past their shield give way to those kept.
    const size_t kept = best.size() + std::min(spoke, places);
    const size_t leaving = kept > free ? kept - free : 0;
    for (size_t i = 0; i < leaving && i < givingWay.size(); ++i)
        givingWay[i]->MarkClosed("a newer connection took its place among those still to log in");
    Settle();
    // The best ranked is handled first (the oldest end of the list).
    for (HeldPtr& held : best)
        m_connections.insert(m_connections.begin(), std::move(held));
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
    if (!held->answerFirst && !held->holdUnread)
        LogFrom(*held, std::string("Closed ") + Who(*held) + " (refused)\n", Line::Closing);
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

void cCommServer::SendNotice(Held& to, Held& about, const char* name, int id, int status)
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
    // The line is the newcomer's or the leaver's: they caused it.
    LogFrom(about, "Notice to " + Who(to) + ": " + shown + "(" + Number(id) + ")" + what + "\n",
            status == NOTICE_LEFT ? Line::Closing : Line::Ordinary);
}

void cCommServer::ProcessMessages()
{
    // Logins whose turn has come first, then the oldest connection first
    // (the logins still waiting are left for their turn).
    ReleaseWaitingLogins();
    for (size_t i = m_connections.size(); i-- > 0;)
        if (m_connections[i]->waitingSince < 0)
            ProcessConnection(*m_connections[i]);
    Settle();
}

void cCommServer::ProcessConnection(Held& held)
{
    while (held.fate == Held::Keep) {
        const cPacket* first = held.FirstComplete();
        if (first == nullptr)
            break;
        const cPacket packet = *first;
        if (packet.Type() == MSG_LOGIN_REQUEST && LoginMustWait(held, packet)) {
            // Left at the head of its queue; looked at again at each Poll.
            if (held.waitingSince < 0)
                StartWaiting(held);
            break;
        }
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
            LogFrom(held, text);
            held.MarkClosed("invalid message");
            break;
        }
        }
    }
}

int cCommServer::Decide(Held& held, const cLoginRequest& request)
{
    const bool hasPassword = m_password[0] != '\0';
    PeerRecord* peer = hasPassword ? &Peer(held.address) : nullptr;
    // The places are the players': one already in does not take a second.
    if (LoggedInCount() - (held.loggedIn ? 1 : 0) >= m_maxPlayers)
        return LOGIN_SERVER_FULL;
    if (request.d_version1 != NET_VERSION_1 || request.d_version2 != NET_VERSION_2)
        return LOGIN_VERSION_MISMATCH;
    if (peer != nullptr) {
        ++m_passwordsTried;
        peer->pushedOut = 0; // it has had its turn
        if (!SameNetSecret(request.d_password, m_password)) {
            m_guessCredit -= GUESS_INTERVAL_MS;
            if (QuietSinceRefusals(*peer, m_clock))
                peer->refusals = 0; // a quiet minute since the last delay ended
            peer->refusals = std::min(peer->refusals + 1, 16);
            const int64_t delay = std::min<int64_t>(static_cast<int64_t>(PASSWORD_DELAY_MS) << (peer->refusals - 1),
                                                    PASSWORD_DELAY_MOST_MS);
            // Refusals compared together add their delays: the address gains
            // no compared passwords by sending them at once.
            peer->notBefore = std::max(peer->notBefore, m_clock) + delay;
            peer->lastRefusal = m_clock;
            return LOGIN_WRONG_PASSWORD;
        }
    }
    // A logged-in connection keeps the name it logged in with.
    if (request.d_name[0] == '\0' || held.loggedIn ||
        std::any_of(m_connections.begin(), m_connections.end(), [&](const HeldPtr& other) {
            return other.get() != &held && other->loggedIn && SameNetText(other->name, request.d_name);
        }))
        return LOGIN_NAME_IN_USE;
    return LOGIN_OK;
}

bool cCommServer::LoginMustWait(Held& held, const cPacket& packet)
{
    if (m_password[0] == '\0')
        return false;
    cLoginRequest request;
    if (!ReadLoginRequest(packet.Data(), packet.Size(), request))
        return false;
    // Refusals decided before the password is looked at never wait.
    if (LoggedInCount() - (held.loggedIn ? 1 : 0) >= m_maxPlayers || request.d_version1 != NET_VERSION_1 ||
        request.d_version2 != NET_VERSION_2)
        return false;
    const PeerRecord& peer = Peer(held.address);
    // Released with its address's others when their delay ended: compared
    // now, whatever the refusals among them started meanwhile.
    if (held.waitingSince >= 0 && peer.releasedAt == m_clock && held.waitTurn <= peer.releasedTurn)
        return false;
    if (m_guessCredit < GUESS_INTERVAL_MS)
        return true;
    if (m_clock < peer.notBefore)
        return true;
    // The delay is over but the address's logins that waited are still to
    // be released together (at the next Poll): this one joins them.
    const Held* first = FirstWaiting(held.address);
    return first != nullptr && first != &held;
}

void cCommServer::ReleaseWaitingLogins()
{
    // Nothing is compared while the server's bound holds every login back.
    if (m_password[0] == '\0' || m_guessCredit < GUESS_INTERVAL_MS)
        return;
    // The waiting logins in their turn for the server's bound: those from
    // addresses without refusals first, then an address's turn is its
    // first waiting login's.
    std::vector<std::pair<WaitRank, Held*>> waiting;
    for (const HeldPtr& h : m_connections)
        if (h->fate == Held::Keep && h->waitingSince >= 0)
            waiting.emplace_back(RankOf(*h, h->waitTurn), h.get());
    std::sort(waiting.begin(), waiting.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint32_t> done;
    for (const auto& [rank, first] : waiting) {
        if (first->fate != Held::Keep || first->waitingSince < 0)
            continue; // compared with its address's others, or put out meanwhile
        const uint32_t address = first->address;
        if (rank.refused == 0) {
            // No delay to end: each is compared in its turn (one of its
            // address's older logins first, if one waits).
            if (m_guessCredit < GUESS_INTERVAL_MS)
                return; // the server's bound: the rest wait for its credit, in turn
            Held* older = FirstWaiting(address);
            ProcessConnection(older != nullptr ? *older : *first);
            continue;
        }
        if (std::find(done.begin(), done.end(), address) != done.end())
            continue;
        done.push_back(address);
        if (m_guessCredit < GUESS_INTERVAL_MS)
            return;
        PeerRecord& peer = Peer(address);
        if (m_clock < peer.notBefore)
            continue;
        // The delay is over: every login of the address that waited is
        // compared now, in the order they came. Each refusal among them adds
        // its own delay, so the address gets no more passwords compared than
        // if they had been taken one a delay, and none of them (the owner's
        // right one among a guesser's) waits past the delay it came in.
        peer.releasedAt = m_clock;
        peer.releasedTurn = m_waitTurns;
        std::vector<Held*> ofAddress;
        for (const auto& w : waiting)
            if (w.second->address == address)
                ofAddress.push_back(w.second);
        std::sort(ofAddress.begin(), ofAddress.end(), [](const Held* a, const Held* b) { return a->waitTurn < b->waitTurn; });
        for (Held* h : ofAddress)
            if (h->fate == Held::Keep && h->waitingSince >= 0)
                ProcessConnection(*h);
    }
}

cCommServer::Held* cCommServer::FirstWaiting(uint32_t address) const
{
    Held* first = nullptr;
    for (const HeldPtr& h : m_connections)
        if (h->address == address && h->fate == Held::Keep && h->waitingSince >= 0 &&
            (first == nullptr || h->waitTurn < first->waitTurn))
            first = h.get();
    return first;
}

bool cCommServer::HasRefusals(uint32_t address) const
{
    const PeerRecord* p = FindPeer(address);
    return p != nullptr && p->refusals > 0 && !QuietSinceRefusals(*p, m_clock);
}

cCommServer::WaitRank cCommServer::RankOf(const Held& held, int64_t turn) const
{
    WaitRank rank;
    rank.refused = HasRefusals(held.address) ? 1 : 0;
    if (rank.refused == 0) {
        const PeerRecord* p = FindPeer(held.address);
        if (p != nullptr && m_clock - p->lastPushedOut < PASSWORD_FORGET_MS)
            rank.pushedOut = p->pushedOut;
        rank.order = -turn;
    } else {
        rank.order = turn;
    }
    return rank;
}

void cCommServer::PushedOut(uint32_t address)
{
    PeerRecord& peer = Peer(address);
    if (m_clock - peer.lastPushedOut >= PASSWORD_FORGET_MS)
        peer.pushedOut = 0;
    peer.pushedOut = std::min(peer.pushedOut + 1, 1 << 20);
    peer.lastPushedOut = m_clock;
}

void cCommServer::StartWaiting(Held& held)
{
    in_addr address{};
    address.s_addr = held.address;
    const std::string dotted = netsock::DottedText(address);
    const bool forDelay = m_clock < Peer(held.address).notBefore;
    const int fromAddress = WaitingApart(held.address);
    if (fromAddress >= ADDRESS_WAITING_LIMIT) {
        PushedOut(held.address);
        held.holdUnread = true;
        held.MarkClosed(Number(fromAddress) + " logins from " + dotted + " already wait for its password delay");
        return;
    }
    const int64_t turn = m_waitTurns + 1;
    if (WaitingApart(0) >= WAITING_LIMIT) {
        // The one that would be compared last gives way, if this one would
        // be compared before it; else this one is closed unread.
        Held* last = nullptr;
        WaitRank lastRank;
        for (const HeldPtr& h : m_connections)
            if (h->fate == Held::Keep && h->waitingSince >= 0) {
                const WaitRank rank = RankOf(*h, h->waitTurn);
                if (last == nullptr || lastRank < rank) {
                    last = h.get();
                    lastRank = rank;
                }
            }
        if (last == nullptr || !(RankOf(held, turn) < lastRank)) {
            PushedOut(held.address);
            held.holdUnread = true;
            held.MarkClosed(Number(WAITING_LIMIT) + " logins already wait for their turn to be compared");
            return;
        }
        PushedOut(last->address);
        last->holdUnread = true;
        last->MarkClosed("its waiting place went to a login whose turn to be compared comes first");
    }
    held.waitingSince = m_clock;
    held.waitTurn = ++m_waitTurns;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(LoginWaitEnds(held) - m_clock) / 1000.0);
    std::string text = "Login of " + Who(held) + " waits " + seconds + " s for " +
                       (forDelay ? "the password delay of " + dotted : "the server's bound on compared passwords");
    if (fromAddress > 0)
        text += " (" + Number(fromAddress) + " more of its logins wait)";
    LogFrom(held, text + "\n");
}

int64_t cCommServer::LoginWaitEnds(const Held& held) const
{
    int64_t at = m_clock;
    if (m_guessCredit < GUESS_INTERVAL_MS)
        at += GUESS_INTERVAL_MS - m_guessCredit;
    if (const PeerRecord* p = FindPeer(held.address))
        at = std::max(at, p->notBefore);
    return at;
}

void cCommServer::OnLoginRequest(Held& held, const cPacket& packet)
{
    cLoginRequest request;
    if (!ReadLoginRequest(packet.Data(), packet.Size(), request))
        return;
    held.waitingSince = -1;
    const int result = Decide(held, request);

    cLoginReply reply;
    reply.d_success = result;
    reply.d_maxPlayers = m_maxPlayers;
    reply.d_packetNumber = m_packetCounter;
    reply.d_playerId = held.id;
    const LoginReplyBytes bytes = WriteLoginReply(reply);
    Send(held, bytes.data(), bytes.size());

    const std::string who = PrintableText(request.d_name) + " (" + Number(held.id) + ")";
    if (result != LOGIN_OK) {
        LogFrom(held, std::string("Login refused (") + ResultWord(result) + "): " + who + "\n");
        // A player stays in: only his second login is refused.
        if (held.fate == Held::Keep && !held.loggedIn)
            held.fate = Held::Refuse;
        return;
    }
    held.loginPacketNumber = m_packetCounter;
    SetNetText(held.name, request.d_name);
    held.loggedIn = true;
    // His silence counts from his approval: while his login waited for its
    // address's delay he had nothing to send.
    held.lastHeard = m_clock;
    LogFrom(held, "Login approved: " + who + "\n", Line::Key);
    for (HeldPtr& other : m_connections) {
        if (other.get() == &held || !other->loggedIn || other->fate != Held::Keep)
            continue;
        SendNotice(held, held, other->name, other->id, NOTICE_ALREADY_PLAYING);
        SendNotice(*other, held, held.name, held.id, NOTICE_ENTERED);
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
        if (held->fate == Held::Close)
            LogFrom(*held, "Closed " + Who(*held) + ": " + held->closeReason + "\n",
                    wasLoggedIn ? Line::Key : Line::Closing);
        if (wasLoggedIn)
            for (HeldPtr& other : m_connections)
                if (other->loggedIn && other->fate == Held::Keep)
                    SendNotice(*other, *held, "", goneId, NOTICE_LEFT);
        if (held->logDropped > 0)
            LogFrom(*held, Number(held->logDropped) + " more lines from " + Who(*held) + " not logged\n", Line::Closing);
        held->loggedIn = false;
        if (held->fate == Held::Refuse || held->answerFirst || held->holdUnread) {
            // Its answers go out, then it is closed; what it sends meanwhile is dropped.
            held->ClearIn();
            held->lingerUntil = m_clock + REFUSAL_LINGER_MS;
            KeepRefused(std::move(held));
        } else {
            CloseSocket(held->socket);
        }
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
    const bool unread = held->holdUnread;
    if (unread)
        held->sendingShut = true; // it hears nothing until it is closed
    else
        ShutWhenAnswered(*held);
    m_refused.push_back(std::move(held));
    // Each kind within its own bound, the oldest going first.
    const auto sameKind = [&](const HeldPtr& h) { return h->holdUnread == unread; };
    if (std::count_if(m_refused.begin(), m_refused.end(), sameKind) > (unread ? HELD_UNREAD_LIMIT : REFUSED_LIMIT))
        CloseRefused(static_cast<size_t>(std::find_if(m_refused.begin(), m_refused.end(), sameKind) - m_refused.begin()));
}

void cCommServer::CloseExpiredRefused()
{
    for (size_t i = m_refused.size(); i-- > 0;)
        if (m_refused[i]->lingerUntil <= m_clock)
            CloseRefused(i);
}

const cCommServer::PeerRecord* cCommServer::FindPeer(uint32_t address) const
{
    const auto it = m_peerIndex.find(address);
    return it == m_peerIndex.end() ? nullptr : &m_peers[it->second];
}

void cCommServer::IndexPeers()
{
    m_peerIndex.clear();
    for (size_t i = 0; i < m_peers.size(); ++i)
        m_peerIndex[m_peers[i].address] = i;
}

cCommServer::PeerRecord& cCommServer::Peer(uint32_t address)
{
    if (const auto it = m_peerIndex.find(address); it != m_peerIndex.end())
        return m_peers[it->second];
    if (static_cast<int>(m_peers.size()) >= PEER_RECORD_LIMIT)
        ForgetQuietPeers();
    if (static_cast<int>(m_peers.size()) >= PEER_RECORD_LIMIT) {
        const auto drop = m_peers.begin() + static_cast<std::ptrdiff_t>(PeerRecordToDrop(m_peers, m_clock));
        ReportAddressDropped(*drop);
        m_peers.erase(drop);
        IndexPeers();
    }
    PeerRecord record;
    record.address = address;
    record.logWindowStart = m_clock;
    record.lastRefusal = m_clock - PASSWORD_FORGET_MS;
    m_peers.push_back(record);
    m_peerIndex[address] = m_peers.size() - 1;
    return m_peers.back();
}

bool cCommServer::QuietSinceRefusals(const PeerRecord& p, int64_t clock)
{
    return clock - std::max(p.lastRefusal, p.notBefore) >= PASSWORD_FORGET_MS;
}

size_t cCommServer::PeerRecordToDrop(const std::vector<PeerRecord>& records, int64_t clock)
{
    // Lowest (kind, time) goes; on a tie the first in the table.
    const auto kind = [&](const PeerRecord& p) {
        if (clock < p.notBefore)
            return 2; // under a delay
        return p.refusals > 0 && !QuietSinceRefusals(p, clock) ? 1 : 0;
    };
    const auto time = [&](const PeerRecord& p) {
        return kind(p) == 2 ? p.notBefore : std::max(p.lastRefusal, p.logWindowStart);
    };
    size_t drop = 0;
    for (size_t i = 1; i < records.size(); ++i) {
        const int ki = kind(records[i]), kd = kind(records[drop]);
        if (ki < kd || (ki == kd && time(records[i]) < time(records[drop])))
            drop = i;
    }
    return drop;
}

void cCommServer::ForgetQuietPeers()
{
    for (PeerRecord& p : m_peers)
        if (p.logDropped > 0)
            RenewAddressWindow(p);
    if (std::erase_if(m_peers, [&](const PeerRecord& p) {
            return QuietSinceRefusals(p, m_clock) && m_clock - p.logWindowStart >= ADDRESS_LOG_WINDOW_MS &&
                   p.logDropped == 0;
        }) > 0)
        IndexPeers();
}

bool cCommServer::TakeServerLines(int lines, bool players)
{
    ReportServerDropped(false);
    LogShare& share = players ? m_playerLog : m_peerLog;
    if (share.lines + lines > (players ? SERVER_PLAYER_LOG_LINES : SERVER_LOG_LINES)) {
        share.dropped += lines;
        return false;
    }
    share.lines += lines;
    return true;
}

void cCommServer::ReportServerDropped(bool now)
{
    if (!now && m_clock - m_logWindowStart < SERVER_LOG_WINDOW_MS)
        return;
    // The counts are the server's own lines: they are always written.
    if (m_peerLog.dropped > 0)
        Log(Number(m_peerLog.dropped) + " more lines from peers not logged (past the server's share of " +
            Number(SERVER_LOG_LINES) + " a minute)\n");
    if (m_playerLog.dropped > 0)
        Log(Number(m_playerLog.dropped) + " more lines from players not logged (past the server's share of " +
            Number(SERVER_PLAYER_LOG_LINES) + " a minute)\n");
    m_peerLog = LogShare{};
    m_playerLog = LogShare{};
    m_keyLogLines = 0;
    m_logWindowStart = m_clock;
}

void cCommServer::RenewAddressWindow(PeerRecord& peer)
{
    if (m_clock - peer.logWindowStart < ADDRESS_LOG_WINDOW_MS)
        return;
    ReportAddressDropped(peer);
    peer.logWindowStart = m_clock;
    peer.logLines = 0;
    peer.playerLogLines = 0;
    peer.keyLogLines = 0;
}

bool cCommServer::TakeKeyLines(PeerRecord& peer, int lines)
{
    ReportServerDropped(false);
    RenewAddressWindow(peer);
    if (peer.keyLogLines + lines > ADDRESS_KEY_LOG_LINES || m_keyLogLines + lines > SERVER_KEY_LOG_LINES)
        return false;
    peer.keyLogLines += lines;
    m_keyLogLines += lines;
    // Within the shares too: the other lines of the minute yield to them.
    peer.playerLogLines += lines;
    m_playerLog.lines += lines;
    return true;
}

bool cCommServer::TakeAddressLines(PeerRecord& peer, int lines, bool players)
{
    RenewAddressWindow(peer);
    int& taken = players ? peer.playerLogLines : peer.logLines;
    if (taken + lines > (players ? PLAYER_ADDRESS_LOG_LINES : ADDRESS_LOG_LINES)) {
        peer.logDropped += lines;
        return false;
    }
    taken += lines;
    return true;
}

void cCommServer::ReportAddressDropped(PeerRecord& peer)
{
    if (peer.logDropped == 0)
        return;
    in_addr address{};
    address.s_addr = peer.address;
    // Within the server's share, or folded into its count.
    ReportServerDropped(false);
    if (m_peerLog.lines < SERVER_LOG_LINES) {
        ++m_peerLog.lines;
        Log(Number(peer.logDropped) + " more lines from " + netsock::DottedText(address) + " not logged\n");
    } else {
        m_peerLog.dropped += peer.logDropped;
    }
    peer.logDropped = 0;
}

void cCommServer::LogFrom(Held& held, const std::string& text, Line line)
{
    const int lines = std::max(1, static_cast<int>(std::count(text.begin(), text.end(), '\n')));
    if (line == Line::Ordinary && held.logLines + lines > CONNECTION_LOG_LINES) {
        held.logDropped += lines;
        return;
    }
    PeerRecord& peer = Peer(held.address);
    // A player's approval and his close are written whatever the others
    // have spent, within his address's few such lines a minute.
    const bool key = line == Line::Key && TakeKeyLines(peer, lines);
    // Connections from one address share its lines, those that have not
    // logged in a few, its players more (why each was closed included): a
    // flood of either cannot fill the log with their logins, notices and
    // closes. And all of them share the server's lines, the players apart
    // from the others: many addresses cannot either.
    if (!key && (!TakeAddressLines(peer, lines, held.loggedIn) || !TakeServerLines(lines, held.loggedIn)))
        return;
    held.logLines += lines;
    Log(text);
}

void cCommServer::Poll(int elapsedMs)
{
    if (!m_running)
        return;
    const int step = std::clamp(elapsedMs, 0, 60 * 1000);
    m_clock += step;
    m_guessCredit = std::min<int64_t>(m_guessCredit + step, static_cast<int64_t>(GUESS_BURST) * GUESS_INTERVAL_MS);
    m_acceptCredit = std::min<int64_t>(m_acceptCredit + step, static_cast<int64_t>(ACCEPT_BURST) * ACCEPT_INTERVAL_MS);
    // What arrived before this step was heard at its end: a server that
    // stood still a while does not hold it against its players.
    for (HeldPtr& held : m_connections)
        if (held->heard) {
            held->lastHeard = m_clock;
            held->heard = false;
        }
    ProcessMessages();
    for (HeldPtr& held : m_connections) {
        // A login that waits for its delay has been sent: it is not late.
        if (!held->loggedIn && held->waitingSince < 0 && m_clock - held->connectTime >= LOGIN_TIME_LIMIT_MS)
            held->MarkClosed("no login within 10 s");
        if (held->loggedIn && m_clock - held->lastHeard >= PLAYER_SILENCE_LIMIT_MS)
            held->MarkClosed("nothing heard for 5 s");
    }
    Settle();
    CloseExpiredRefused();
    ForgetQuietPeers();
    ReportServerDropped(false);
}

int64_t cCommServer::NextDeadline() const
{
    int64_t soonest = -1;
    const auto consider = [&](int64_t at) {
        const int64_t wait = std::max<int64_t>(0, at - m_clock);
        if (soonest < 0 || wait < soonest)
            soonest = wait;
    };
    for (const HeldPtr& h : m_connections) {
        if (h->fate != Held::Keep)
            consider(m_clock); // work waits already
        else if (h->waitingSince >= 0)
            consider(LoginWaitEnds(*h));
        else if (h->FirstComplete() != nullptr)
            consider(m_clock);
        else if (!h->loggedIn)
            consider(h->connectTime + LOGIN_TIME_LIMIT_MS);
        else
            consider(h->lastHeard + PLAYER_SILENCE_LIMIT_MS);
    }
    if (m_peerLog.dropped > 0 || m_playerLog.dropped > 0)
        consider(m_logWindowStart + SERVER_LOG_WINDOW_MS);
    for (const HeldPtr& h : m_refused)
        consider(h->lingerUntil);
    if (m_acceptResumeAt > m_clock)
        consider(m_acceptResumeAt);
    const bool placeFree = LoggedInCount() >= m_maxPlayers || PoolCount() < PENDING_LIMIT;
    // The listener's credit, for a pool's worth at once.
    if (placeFree && m_acceptCredit < AcceptBatch())
        consider(m_clock + AcceptBatch() - m_acceptCredit);
    if (!placeFree) {
        // The next contest for a place: when the first shield ends.
        // (once one is due, the listener wakes the server for a newcomer)
        for (const HeldPtr& h : m_connections)
            if (InPool(*h) && h->fate == Held::Keep) {
                const int64_t at = std::max(m_nextContestAt, h->connectTime + PENDING_SHIELD_MS);
                if (at > m_clock)
                    consider(at);
            }
    }
    for (const PeerRecord& p : m_peers)
        if (p.logDropped > 0)
            consider(p.logWindowStart + ADDRESS_LOG_WINDOW_MS);
    return soonest;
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
    // While every place of those still to log in is taken and shielded, the
    // newcomers wait in the system's queue, in the order they came.
    // Outside a contest it waits until its credit holds a pool's worth:
    // newcomers are taken a few at a time, not one a wake.
    const bool placeFree = LoggedInCount() >= m_maxPlayers || PoolCount() < PENDING_LIMIT;
    if (m_socket >= 0 && m_running && m_clock >= m_acceptResumeAt &&
        ((placeFree && m_acceptCredit >= AcceptBatch()) || ContestDue()))
        out.push_back(PollSocket{m_socket, POLLIN, PollSocket::Listening});
}

int cCommServer::Disconnect()
{
    if (m_running) {
        // The counts of lines not logged are written before the records go.
        for (HeldPtr& h : m_connections)
            if (h->logDropped > 0)
                LogFrom(*h, Number(h->logDropped) + " more lines from " + Who(*h) + " not logged\n", Line::Closing);
        for (PeerRecord& p : m_peers)
            ReportAddressDropped(p);
        ReportServerDropped(true);
    }
    for (HeldPtr& h : m_connections)
        CloseSocket(h->socket);
    for (HeldPtr& h : m_refused)
        CloseSocket(h->socket);
    m_connections.clear();
    m_refused.clear();
    m_peers.clear();
    m_peerIndex.clear();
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
