#pragma once
// The network game's client: connects to a server, logs in with a name and
// a password, keeps the list of the other players from the server's
// notices and, once logged in, sends a keep-alive every 50 ms of the time
// its caller reports.
#include "net/Comm.h"

#include <array>
#include <deque>

// Another player as the server announced him.
struct cNetPlayer {
    int id = 0;
    NetText name = {};
};

class cCommClient : public cComm {
public:
    cCommClient();
    ~cCommClient() override;

    // Restarts the client (closing whatever it had open); log texts go to `log`. 0.
    int Start(NetLogSink log);
    // The name and password of the next login (each cut to 32 characters).
    void SetUser(const char* name, const char* password);

    int OnGetHost(int lookupHandle, int error) override;
    int OnSocketEvent(int socketFd, int event, int error) override;
    void ListSockets(std::vector<PollSocket>& out) const override;

    // Handles the messages that have fully arrived, in order.
    void ProcessMessages();
    // Once per tick with the milliseconds since the previous call.
    void Poll(int elapsedMs);
    // Queues and sends one keep-alive; 0, else 1 (not logged in, or the
    // connection failed and was dropped).
    int SendKeepAlive();
    // Shuts the sending side when connected, else closes; forgets the other players.
    int Disconnect();

    bool LoggedIn() const { return m_loggedIn; }
    int PlayerId() const { return m_own.id; }
    int PlayerCount() const { return m_playerCount; }
    int MaxPlayers() const { return m_maxPlayers; }
    int NextPacket() const { return m_nextPacket; }
    const std::deque<cNetPlayer>& Players() const { return m_players; }
    const char* UserName() const { return m_userName; }
    // The sum of the milliseconds handed to Poll.
    int64_t Clock() const { return m_clock; }
    // Milliseconds since the login (the total the keep-alives count from).
    int64_t TimeSinceLogin() const { return m_totalTime; }
    const std::array<int, 100>& TimingHistory() const { return m_timingHistory; }

    // A reply's maximum above this is taken as this many (the list of other
    // players never grows past it).
    static constexpr int PLAYER_LIMIT = 64;
    static constexpr int KEEPALIVE_INTERVAL_MS = 50;
    static constexpr int COUNTER_BASE = 2;

private:
    void OnLoginReply(const cPacket& packet);
    void OnConnectNotice(const cPacket& packet);
    // The peer is gone or the link broke: close everything.
    void CloseLink();
    void SendLoginRequest();
    void ForgetConnection();

    int64_t m_clock = 0; // the sum of the elapsed times given to Poll
    int64_t m_connectTime = 0;
    int m_serverPacket = 0;
    int m_lastPacket = 0;
    int m_nextPacket = COUNTER_BASE;
    int m_maxPlayers = 8;
    int m_playerCount = 0;
    int64_t m_keepAliveTime = 0;
    int64_t m_totalTime = 0;
    std::array<int, 100> m_timingHistory{};
    bool m_loggedIn = false;
    cConnection m_own;
    std::deque<cNetPlayer> m_players;
    NetText m_userName = {};
    NetText m_password = {};
};
