// nettool siege: figures of the server under hostile peers, all on
// 127.0.0.1 in this one process and loop: a real client's login time while
// silent sockets are held and renewed, how many passwords one address gets
// looked at per minute, and what 1000 connections at once leave behind.
#include "NetTool.h"

#include "net/CommClient.h"
#include "net/CommServer.h"
#include "net/Pump.h"
#include "net/Socket.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <sys/resource.h>

namespace nettoolsiege {

// Shared by the server's settings and the real client, so SilentRound's logins can succeed;
// GuessRound sends "guess-0", "guess-1" and so on, which differ from it.
constexpr const char* PASSWORD = "siege-Secret-78";

// The resident memory of this process in KB (0 when the system does not say).
long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

int DescriptorLimit()
{
    rlimit limit{};
    // The soft limit is the one that counts here. When it is unlimited or cannot be read, 1048576
    // stands in, so that ConnectionRound still has a number to calculate with.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 1 << 20;
    return static_cast<int>(limit.rlim_cur);
}

// A peer that connects and never sends; false when its connection ended.
struct SilentPeer {
    // There is no destructor: whoever owns a peer must call Close, or the descriptor stays open
    // and spoils the counts of ConnectionRound.
    int fd = -1;
    bool Open(uint16_t port)
    {
        Close();
        int error = 0;
        // The socket is made non-blocking before it connects, because the server that has to
        // accept it runs in this same loop and would get no turn during a blocking connect.
        fd = netsock::CreateTcp(&error);
        in_addr loopback{};
        netsock::ParseDotted("127.0.0.1", loopback);
        if (fd >= 0 && (netsock::SetNonBlocking(fd) != 0 || netsock::StartConnect(fd, loopback, port) != 0))
            Close();
        return fd >= 0;
    }
    // Reads without waiting and drops what it gets. ENOTCONN means the connect is still under way
    // and EAGAIN that nothing has arrived, so both count as alive; an end of stream or another
    // error does not.
    bool Alive()
    {
        uint8_t scratch[256];
        const netsock::IoResult io = netsock::Receive(fd, scratch, sizeof scratch);
        return fd >= 0 && !io.closed && (io.error == 0 || io.error == ENOTCONN || io.error == EAGAIN);
    }
    void Close()
    {
        netsock::Close(fd);
        // The reset to -1 marks the peer as closed for Alive and GuessRound, and lets Open start
        // by closing whatever the peer held before.
        fd = -1;
    }
};

// A server with a password on a free port of 127.0.0.1, ticked on the wall's clock.
struct Siege {
    cCommServer server;
    cPump pump;
    TickClock clock;
    int64_t lines = 0;

    // A zero from server.Start is not yet taken as success: the host is resolved and the pump run
    // once, and only then does Running decide. The log callback holds this object's address, so a
    // Siege must stay where it is while its server lives.
    bool Start()
    {
        cServerSettings settings;
        settings.port = 0;
        settings.password = PASSWORD;
        if (server.Start(settings, [this](const std::string&) { ++lines; }) != 0)
            return false;
        server.ResolveHost(nullptr, 0);
        pump.Run(server);
        return server.Running();
    }
    // One turn of the loop: the pumps of both sides run first, then the polls. A serverMs of 0 or
    // more replaces the measured time for the server alone; a client is still polled with the
    // wall's time.
    void Tick(cCommClient* client = nullptr, int serverMs = -1)
    {
        const int ms = clock.ElapsedMs();
        pump.Run(server);
        if (client != nullptr)
            pump.Run(*client);
        server.Poll(serverMs >= 0 ? serverMs : ms);
        if (client != nullptr)
            client->Poll(ms);
    }
};

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // With an even count this is the upper of the two middle values: 1, 2, 3, 4 gives index 2 and
    // so 3.
    return v[v.size() / 2];
}

// Real logins while `silentCount` silent sockets are held and renewed.
bool SilentRound(int silentCount, int logins)
{
    Siege siege;
    if (!siege.Start())
        return false;
    const uint16_t port = siege.server.Port();
    std::vector<SilentPeer> silent(static_cast<size_t>(silentCount));
    for (SilentPeer& s : silent)
        s.Open(port);
    int renewed = 0;
    const auto renew = [&] {
        for (SilentPeer& s : silent)
            if (!s.Alive()) {
                s.Open(port);
                ++renewed;
            }
    };
    // Fifty turns before the first login bring the silent sockets to the server, so that the first
    // login is timed against a crowd as the later ones are.
    for (int i = 0; i < 50; ++i) {
        renew();
        siege.Tick();
    }
    std::vector<double> times;
    int failed = 0;
    for (int n = 0; n < logins; ++n) {
        cCommClient client;
        client.Start([](const std::string&) {});
        client.SetUser("Real", PASSWORD);
        client.ResolveHost("127.0.0.1", port);
        const int64_t start = NowMicros();
        // The wait ends with the login, with the client falling back to idle, or after 2000000
        // microseconds (two seconds). The last two count as failed and add no time to the median.
        while (!client.LoggedIn() && client.State() != COMM_IDLE && NowMicros() - start < 2000000) {
            renew();
            siege.Tick(&client);
        }
        if (client.LoggedIn())
            times.push_back(static_cast<double>(NowMicros() - start) / 1000.0);
        else
            ++failed;
        client.Disconnect();
        client.Disconnect();
        // Gives the server a turn after the disconnect, before the next client starts.
        siege.Tick();
    }
    std::printf("siege: %d silent sockets held and renewed (%d renewed): %zu of %d real logins, median %.2f ms, "
                "slowest %.2f ms; at most %d waiting on the server\n",
                silentCount, renewed, times.size(), logins, Median(times),
                times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()), cCommServer::PENDING_LIMIT);
    for (SilentPeer& s : silent)
        s.Close();
    // Only the logins decide the result; the times are printed but not judged.
    return failed == 0;
}

// One address sends wrong passwords as fast as it is answered, on the
// server's clock run in 20 ms steps (as fast as the machine goes).
void GuessRound(int minutes)
{
    Siege siege;
    if (!siege.Start())
        return;
    const uint16_t port = siege.server.Port();
    SilentPeer guesser;
    int64_t sent = 0;
    std::vector<int64_t> perMinute;
    cLoginRequest request;
    SetNetText(request.d_name, "Guess");
    for (int minute = 0; minute < minutes; ++minute) {
        const int64_t before = siege.server.PasswordsTried();
        // A minute is 60 * 1000 / 20 = 3000 steps of the server's clock, however long they take on
        // the wall.
        for (int step = 0; step < 60 * 1000 / 20; ++step) {
            // A new guess goes out only when the connection of the last one has ended, so each
            // guess has its own connection and the server's closing it serves as the answer.
            if (guesser.fd < 0 || !guesser.Alive()) {
                guesser.Open(port);
                SetNetText(request.d_password, ("guess-" + std::to_string(sent)).c_str());
                const LoginRequestBytes bytes = WriteLoginRequest(request);
                // The connect completes at once on the loopback.
                for (int tries = 0; tries < 100; ++tries) {
                    const iovec part{const_cast<uint8_t*>(bytes.data()), bytes.size()};
                    // ENOTCONN and EAGAIN are worth another try, as the connect may still be
                    // finishing; another error ends the tries at once.
                    const netsock::IoResult io = netsock::SendVector(guesser.fd, &part, 1);
                    if (io.bytes == bytes.size() || (io.error != 0 && io.error != ENOTCONN && io.error != EAGAIN))
                        break;
                }
                ++sent;
            }
            siege.Tick(nullptr, 20);
        }
        // PasswordsTried is a running total, so the minute's own figure is the difference from its
        // start.
        perMinute.push_back(siege.server.PasswordsTried() - before);
    }
    guesser.Close();
    std::printf("siege: wrong passwords from one address, %lld sent and answered in %d minutes of the server's "
                "clock; looked at per minute:",
                static_cast<long long>(sent), minutes);
    for (int64_t n : perMinute)
        std::printf(" %lld", static_cast<long long>(n));
    std::printf("\n");
}

// Connections at once, held, then closed: descriptors and memory.
bool ConnectionRound(int wanted)
{
    // Descriptors are counted for the whole process and 64 are kept back: a limit of 1024 with 10
    // open leaves room for 950.
    const int room = DescriptorLimit() - netsock::OpenDescriptorCount() - 64;
    const int count = std::min(wanted, room);
    if (count < wanted)
        std::printf("siege: only %d descriptors free (ulimit -n %d): %d connections instead of %d\n", room,
                    DescriptorLimit(), count, wanted);
    Siege siege;
    if (!siege.Start())
        return false;
    // Counted after the server has started, so that its own descriptors are in both the before and
    // the after figure.
    const int descriptorsBefore = netsock::OpenDescriptorCount();
    const long rssBefore = ResidentKb();
    // The room can be negative when few descriptors are left; without the floor of 0 the cast
    // would ask for an enormous vector.
    std::vector<SilentPeer> peers(static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < peers.size(); ++i) {
        peers[i].Open(siege.server.Port());
        // The server gets a turn after every hundredth connect (i = 99, 199, ...), so that it can
        // accept while the connections are still being opened.
        if (i % 100 == 99)
            siege.Tick();
    }
    for (int i = 0; i < 200; ++i)
        siege.Tick();
    const int descriptorsHeld = netsock::OpenDescriptorCount();
    const long rssHeld = ResidentKb();
    const int serverHeld = siege.server.ConnectionCount() + siege.server.ClosingCount();
    const int pendingHeld = siege.server.PendingCount(), closingHeld = siege.server.ClosingCount();
    for (SilentPeer& p : peers)
        p.Close();
    // The server needs turns to notice the closed peers and drop its own ends before the
    // descriptors are counted again.
    for (int i = 0; i < 200; ++i)
        siege.Tick();
    const int descriptorsAfter = netsock::OpenDescriptorCount();
    std::printf("siege: %d connections at once: the server holds %d of them (%d waiting to log in, %d closing); "
                "descriptors %d before, %d with them open (%d of them the peers' own), %d after; RSS %ld KB before, "
                "%ld KB with them, %ld KB after; %lld log lines\n",
                count, serverHeld, pendingHeld, closingHeld, descriptorsBefore,
                descriptorsHeld, count, descriptorsAfter, rssBefore, rssHeld, ResidentKb(),
                static_cast<long long>(siege.lines));
    // Passes only when the descriptor count is back exactly where it was; the memory figures are
    // for reading only.
    return descriptorsAfter == descriptorsBefore;
}

} // namespace nettoolsiege

// Returns 0 when the judged rounds pass, 1 when one fails and 2 for bad options. The guessing
// round only prints its figures.
int SiegeCommand(const std::vector<std::string>& args)
{
    using namespace nettoolsiege;
    NetToolOptions options;
    if (!options.Parse(args, {"--logins", "--connections", "--guess-minutes"}))
        return 2;
    int logins = 0, connections = 0, minutes = 0;
    if (!options.Int("--logins", 20, 1, 10000, logins) || !options.Int("--connections", 1000, 1, 100000, connections) ||
        !options.Int("--guess-minutes", 5, 1, 60, minutes))
        return 2;
    bool ok = true;
    for (int silent : {8, 50})
        ok = SilentRound(silent, logins) && ok;
    GuessRound(minutes);
    ok = ConnectionRound(connections) && ok;
    return ok ? 0 : 1;
}
