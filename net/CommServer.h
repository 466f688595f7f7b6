#pragma once
// The network game's server: listens on its configured address, holds up
// to eight connections, answers each login request, tells the players who
// is already playing, who has entered and who has left, and closes
// connections that never log in, send what cannot be read or read nothing,
// and players who fall silent.
#include "net/Comm.h"

#include <memory>
#include <string>
#include <unordered_map>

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
    // Milliseconds of the server's clock until its next time limit falls
    // due (a login limit, a player's silence limit, a login waiting for its
    // delay, the next contest for a place, a refused connection's end, the
    // listener's rest or credit, a log summary); -1 when nothing
    // waits on the clock. A caller with nothing else to do may wait in
    // poll() that long.
    int64_t NextDeadline() const;

    bool Running() const { return m_running; }
    // Connections held: the players and those still to log in (answered
    // refusals on their way out are not counted).
    int ConnectionCount() const { return static_cast<int>(m_connections.size()); }
    int LoggedInCount() const;
    // Connections accepted that have not logged in yet.
    int PendingCount() const { return ConnectionCount() - LoggedInCount(); }
    // Refused connections still being closed (and those closed unread, held
    // a while first).
    int ClosingCount() const { return static_cast<int>(m_refused.size()); }
    int64_t KeepAlivesReceived() const { return m_keepAlives; }
    // Login requests whose password was compared.
    int64_t PasswordsTried() const { return m_passwordsTried; }
    // Addresses the server keeps a record of (password delays, log shares).
    int PeerRecordCount() const { return static_cast<int>(m_peers.size()); }
    int MaxPlayers() const { return m_maxPlayers; }
    int64_t Clock() const { return m_clock; }

    static constexpr int MAX_PLAYERS = 8;
    // Connections that have not logged in (logins waiting for their
    // address's delay apart) wait apart from the players, this many at
    // most. When they are all there, newcomers wait in the system's queue
    // until one of them has been held PENDING_SHIELD_MS (the game's
    // client logs in at once; a slow one within half a second): then the
    // queue is read whole, and the places of those past their shield go
    // first to newcomers whose whole login has come, then to the latest of
    // the others (a stray byte or a header counts as silence); the rest are
    // closed. At most one such contest is held per shield time, so sockets
    // renewed the moment they are closed cannot push out a connection that
    // has yet to send its login.
    static constexpr int PENDING_LIMIT = 8;
    static constexpr int PENDING_SHIELD_MS = 750;
    // The most connections one contest takes from the system's queue: those
    // the system reports waiting there, at most CONTEST_ACCEPT_LIMIT; when
    // it cannot tell (`queued` -1), CONTEST_UNKNOWN_QUEUE_TAKE, so that
    // sockets renewed during the contest are not taken again and again.
    // Those left wait for the next contest, in the order they came. A
    // newcomer whose whole login has come needs no place: its password is
    // compared at once, or its login waits apart (below).
    static constexpr int CONTEST_ACCEPT_LIMIT = 4096;
    static constexpr int CONTEST_UNKNOWN_QUEUE_TAKE = 64;
    static int ContestTake(int queued);
    // How the server asks how many connections wait in its listener's
    // queue (-1: the system does not say). The system's by default; a test
    // puts in one that does not say, as some systems do not.
    using QueueLengthQuery = int (*)(int listenFd);
    void SetQueueLengthQuery(QueueLengthQuery query);
    // Outside contests the listener takes a connection every
    // ACCEPT_INTERVAL_MS, ACCEPT_BURST at once, and is looked at only when
    // it may take a pool's worth (AcceptBatch): peers closed unread and
    // back at once (logins past the bounds below) cost the server a
    // bounded share of a core and wait in the system's queue, in the order
    // they came, where a newcomer waits ACCEPT_INTERVAL_MS for each of them.
    static constexpr int ACCEPT_INTERVAL_MS = 2;
    static constexpr int ACCEPT_BURST = 64;
    static int64_t AcceptBatch();
    // A login that has been read and cannot be compared yet (its address's
    // password delay has not ended, or the server's bound on compared
    // passwords below holds it) waits apart, holding no place among those
    // still to log in, so waiting logins never keep another login from
    // being read. An address may have this many logins waiting at once
    // (each waits at most the delay it came in: 30 s for each wrong
    // password compared at its start), the server this many in all. When
    // the server's are all taken, a newcomer takes the place of the one
    // that would be compared last (see WaitRank), if it would be compared
    // before it; the one left out is closed unread, its password never
    // compared.
    static constexpr int ADDRESS_WAITING_LIMIT = 16;
    static constexpr int WAITING_LIMIT = 64;
    // A connection that has not logged in this long after its accept is closed.
    static constexpr int LOGIN_TIME_LIMIT_MS = 10 * 1000;
    // A player from whom nothing has come this long is closed and his place
    // freed: the game's client sends a keep-alive every 50 ms while logged
    // in, so this is a hundred of them missed; a player who only holds a
    // place cannot keep the others out for ever.
    static constexpr int PLAYER_SILENCE_LIMIT_MS = 5 * 1000;
    // After a refused password an address's logins wait this long, doubled
    // with each further refusal up to the most; a quiet minute after the
    // delay's end forgets them (a success does not: beside a guesser at the
    // same address it would hand him the short delays back). A login that
    // comes during the delay waits, its password unread; when the delay ends
    // every login of the address that waited is compared at once, in the
    // order they came, and the next delay is the sum of the delays their
    // refusals earn one by one. So an address gets no more wrong passwords
    // compared over time than one a delay, however many connections it
    // keeps waiting, and no login waits past the end of the delay it came
    // in: the owner beside a guesser at his own address waits at most that
    // delay (30 s for each wrong password compared at its start; at most
    // one a connection waits, so never beyond 30 s times the logins an
    // address may keep waiting).
    static constexpr int PASSWORD_DELAY_MS = 1000;
    static constexpr int PASSWORD_DELAY_MOST_MS = 30 * 1000;
    static constexpr int PASSWORD_FORGET_MS = 60 * 1000;
    // Server-wide, whatever the addresses: a refused password spends
    // GUESS_INTERVAL_MS of a credit that grows with the clock up to
    // GUESS_BURST refusals; a password is compared only while the credit
    // holds one refusal, so after a run of refusals at most 4 a second are
    // compared. When the credit is short, the logins that wait for it are
    // compared in turn (WaitRank): first those from addresses with no
    // refused password on record, the newest first, so that a guesser's
    // many addresses, once refused, cannot keep a login from an address
    // that has not guessed waiting, nor can a wave of first guesses from
    // new addresses that came before it; then the addresses with refusals,
    // in the order their logins came. An address's logins released
    // together at their delay's end are all compared once the credit holds
    // one refusal, and may leave it owing (they wait for nobody else): the
    // rate over time stays 4 a second. A right password spends nothing.
    static constexpr int GUESS_INTERVAL_MS = 250;
    static constexpr int GUESS_BURST = 20;
    // How long a refused connection's input is read and dropped so that the
    // answer is not lost to a reset.
    static constexpr int REFUSAL_LINGER_MS = 1000;
    // The system's send buffer of each connection (the system doubles it).
    static constexpr int SYSTEM_SEND_BUFFER = 16 * 1024;
    // The most refused connections kept open at once (past it the oldest goes).
    static constexpr int REFUSED_LIMIT = 16;
    // Logins closed unread for want of a place to wait are held, hearing
    // nothing, for REFUSAL_LINGER_MS before they are closed, this many at
    // most (past it the oldest goes at once): a peer that connects again
    // the moment it is closed costs the server an accept a second, not as
    // many as the listener takes.
    static constexpr int HELD_UNREAD_LIMIT = WAITING_LIMIT;
    // How long the listener rests after an accept failed for want of
    // descriptors or memory.
    static constexpr int ACCEPT_REST_MS = 250;
    // The log lines one connection may cause (its closing line apart); the
    // rest are counted and the count logged when it closes.
    static constexpr int CONNECTION_LOG_LINES = 16;
    // The log lines that connections not logged in from one address may
    // cause in a minute; the rest are counted and the count logged.
    static constexpr int ADDRESS_LOG_LINES = 40;
    static constexpr int ADDRESS_LOG_WINDOW_MS = 60 * 1000;
    // The lines that the players from one address may cause in that minute
    // (logins, notices, closes): eight players coming and going write about
    // a hundred and fifty; the rest are counted with the others.
    static constexpr int PLAYER_ADDRESS_LOG_LINES = 200;
    // The lines that connections not logged in cause in a minute,
    // server-wide, whatever their addresses (their summaries included); the
    // rest are counted and the count logged at the minute's end and when the
    // server stops.
    static constexpr int SERVER_LOG_LINES = 120;
    // The same for the lines that players cause, apart: players from many
    // addresses coming and going cannot fill the log either, nor push the
    // lines of those still to log in out of it.
    static constexpr int SERVER_PLAYER_LOG_LINES = 400;
    // What a host reads the log for, a player's approval and his close with
    // its reason, is written past every share above for the first
    // ADDRESS_KEY_LOG_LINES such lines of each address in its minute (the
    // server's at most SERVER_KEY_LOG_LINES, with every address on record):
    // players flooding from other addresses cannot push the approval or the
    // close of a player who stays or goes quietly out of the log. Those
    // lines count within the shares, so the other lines yield to them.
    static constexpr int ADDRESS_KEY_LOG_LINES = 4;
    static constexpr int SERVER_LOG_WINDOW_MS = 60 * 1000;
    // The most addresses kept on record. Past it one goes: first one that
    // holds nothing of refused passwords (only its log share), then one
    // whose refusals are remembered but whose delay is over, each time the
    // one heard from longest ago; one under a delay only when all are, the
    // one whose delay ends first. A crowd of addresses cannot wipe out a
    // guesser's delay.
    static constexpr int PEER_RECORD_LIMIT = 256;
    static constexpr int SERVER_KEY_LOG_LINES = ADDRESS_KEY_LOG_LINES * PEER_RECORD_LIMIT;

    // What the server remembers of one peer address.
    struct PeerRecord {
        uint32_t address = 0; // network order
        int refusals = 0;      // passwords refused in a row
        int64_t notBefore = 0; // logins before this wait, unread
        int64_t lastRefusal = 0;
        int64_t releasedAt = -1; // the clock when its waiting logins were last released
        int64_t releasedTurn = 0; // logins that began to wait up to this turn went then
        int64_t logWindowStart = 0;
        int logLines = 0;       // by connections not logged in, this minute
        int playerLogLines = 0; // by players, this minute
        int keyLogLines = 0;    // approvals and players' closes written past the shares, this minute
        int64_t logDropped = 0;
        int pushedOut = 0;          // its logins closed unread for want of a place to wait
        int64_t lastPushedOut = 0;
    };

    // Where a login that waits stands in the turn for the server's bound
    // on compared passwords: the lower compared (and kept waiting) first.
    struct WaitRank {
        int refused = 0;   // 1 when its address has refused passwords on record
        int pushedOut = 0; // its address's logins closed unread lately
        int64_t order = 0; // the newest first without refusals, the oldest first with
        auto operator<=>(const WaitRank&) const = default;
    };

    // Which of a full table of records goes at `clock` (its index).
    static size_t PeerRecordToDrop(const std::vector<PeerRecord>& records, int64_t clock);

private:
    struct Held;
    using HeldPtr = std::unique_ptr<Held>;
    void AcceptWaiting();
    // One connection from the system's queue: false when none could be
    // taken; `out` empty when it was answered at once (the server is full).
    bool AcceptOne(HeldPtr& out);
    // A connection still to log in that a newcomer may push out.
    bool Unshielded(const Held& held) const;
    // One of those still to log in whose login has not been read (or whose
    // login does not wait): it holds a place among them.
    static bool InPool(const Held& held);
    int PoolCount() const;
    // Logins that wait apart, of the address (0: of every address).
    int WaitingApart(uint32_t address) const;
    // A login begins to wait (logged within the shares), or is closed
    // unread when it would pass the bounds on logins waiting apart; it may
    // take the place of one that would be compared after it.
    void StartWaiting(Held& held);
    // The address has refused passwords on record (not yet forgotten).
    bool HasRefusals(uint32_t address) const;
    WaitRank RankOf(const Held& held, int64_t turn) const;
    // A login of the address was closed unread for want of a place.
    void PushedOut(uint32_t address);
    // The places of those still to log in are all taken, one of them is
    // past its shield and the last contest is a shield's time ago.
    bool ContestDue() const;
    // Gives the places of those past their shield to the best of everyone
    // waiting in the system's queue (their input is read and handled first).
    void HoldContest();
    // True when a login request must wait before its password is compared.
    bool LoginMustWait(Held& held, const cPacket& packet);
    // Compares the waiting logins whose turn has come, while the server's
    // bound allows: those of addresses without refusals one by one, then
    // every waiting login of each address whose delay has ended, together
    // (WaitRank).
    void ReleaseWaitingLogins();
    // The login of this address that has waited longest, if one waits.
    Held* FirstWaiting(uint32_t address) const;
    // The clock at which a waiting login may be looked at again.
    int64_t LoginWaitEnds(const Held& held) const;
    void ProcessConnection(Held& held);
    // A read event: what arrived is framed; whole messages before an end or
    // bad bytes are handled, then the connection is marked to close.
    void ReadFrom(Held& held);
    void OnLoginRequest(Held& held, const cPacket& packet);
    int Decide(Held& held, const cLoginRequest& request);
    // Queues a message; a connection whose out-queue overflows or fails is
    // marked to be closed.
    void Send(Held& held, const uint8_t* data, size_t size);
    void SendNotice(Held& to, Held& about, const char* name, int id, int status);
    // Closes (or moves to the refused) every connection marked so, telling the
    // logged-in others who left.
    void Settle();
    void CloseRefused(size_t index);
    void CloseExpiredRefused();
    void KeepRefused(HeldPtr held);
    void ShutWhenAnswered(Held& held);
    void ReadRefused(Held& held);
    Held* Find(int fd);
    std::string Who(const cConnection& c) const;

    PeerRecord& Peer(uint32_t address);
    // The address's record, if it has one (nothing is made).
    const PeerRecord* FindPeer(uint32_t address) const;
    // The table's index, after records went.
    void IndexPeers();
    void ForgetQuietPeers();
    // A minute has passed since the address's last refusal and its delay.
    static bool QuietSinceRefusals(const PeerRecord& peer, int64_t clock);
    // Writes a text a connection caused, within its share, its address's and
    // the server's. Closing: a line of its going or of why the server closed
    // it (past its own share, within the others).
    // Key: a player's approval, or his close with its reason.
    enum class Line { Ordinary, Closing, Key };
    void LogFrom(Held& held, const std::string& text, Line line = Line::Ordinary);
    bool TakeAddressLines(PeerRecord& peer, int lines, bool players);
    bool TakeServerLines(int lines, bool players);
    // Key lines past the shares, within the address's and the server's.
    bool TakeKeyLines(PeerRecord& peer, int lines);
    // Starts the address's minute of log lines afresh when it is over.
    void RenewAddressWindow(PeerRecord& peer);
    void ReportAddressDropped(PeerRecord& peer);
    // The count of lines past the server's share, at its minute's end (or
    // at once when `now`).
    void ReportServerDropped(bool now);

    NetText m_password = {};
    std::string m_servedAddress; // the address the settings passed with; empty until then
    bool m_running = false;
    int m_packetCounter = 0;
    int m_maxPlayers = MAX_PLAYERS;
    // Counters a peer drives are 64-bit: they cannot overflow in any run.
    int64_t m_keepAlives = 0;
    int64_t m_passwordsTried = 0;
    int64_t m_clock = 0;
    int64_t m_waitTurns = 0;        // logins that began to wait, for their order
    int64_t m_nextContestAt = 0;    // the clock before which no contest for a place is held
    int m_acceptError = 0;          // the last accept failure logged; 0 after a success
    int64_t m_acceptResumeAt = 0;   // the clock at which the listener is polled again
    int64_t m_guessCredit = 0;      // ms of the compared-password credit
    int64_t m_acceptCredit = 0;     // ms of the listener's credit
    // The server's shares of log lines, this minute.
    struct LogShare {
        int lines = 0;
        int64_t dropped = 0;
    };
    int64_t m_logWindowStart = 0;
    LogShare m_peerLog;   // connections not logged in
    LogShare m_playerLog; // players
    int m_keyLogLines = 0; // key lines written past the shares this minute
    std::vector<HeldPtr> m_connections; // newest first
    std::vector<HeldPtr> m_refused;     // answered, being closed
    std::vector<PeerRecord> m_peers;
    std::unordered_map<uint32_t, size_t> m_peerIndex; // address: its place in m_peers
    QueueLengthQuery m_queueLength;
};
