// nettool bench: a server on 127.0.0.1 holding its full house of clients,
// timed over a run of logins and refusals.
#include "NetTool.h"

#include "net/CommClient.h"
#include "net/CommServer.h"
#include "net/Pump.h"
#include "net/Socket.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace nettoolbench {

// One client with the times its log reports the request sent and the answer read.
struct BenchClient {
    // The log callback that Start installs keeps a pointer to this object, so a BenchClient must
    // stay at one address for as long as its client may log.
    cCommClient client;
    std::string name;
    int64_t sentAt = 0;
    int64_t answeredAt = 0;
    bool refused = false;

    // Times are taken when log lines pass by, so they depend on the exact wording: the sent line
    // must match whole, newline included, while the two answers match by their beginning. A change
    // to those texts in the client would leave the times at zero.
    void Start(uint16_t port)
    {
        // A held client is started again for each later login, so what the last one left must go.
        // Zero also means "not seen yet", which BenchCommand counts as a failure.
        sentAt = answeredAt = 0;
        refused = false;
        client.Start([this](const std::string& text) {
            if (text == "Sending login request\n")
                sentAt = NowMicros();
            else if (text.rfind("Login Approved", 0) == 0)
                answeredAt = NowMicros();
            else if (text.rfind("Login Denied", 0) == 0) {
                answeredAt = NowMicros();
                refused = true;
            }
        });
        client.SetUser(name.c_str(), "");
        client.ResolveHost("127.0.0.1", port);
    }
};

// Everything runs on one thread, and nothing moves unless Tick is called. Members are destroyed in
// reverse order, so the clients go before the pump and the server.
struct Bench {
    cCommServer server;
    cPump pump;
    // Held by pointer so that growth of the vector doesn't move a client whose callback points at
    // it.
    std::vector<std::unique_ptr<BenchClient>> held;
    std::unique_ptr<BenchClient> extra;
    TickClock clock;

    // One tick of every endpoint, with the wall's milliseconds.
    void Tick()
    {
        // Read once per tick, because a second reading would return only the time since the first
        // and the endpoints' clocks would drift apart.
        const int ms = clock.ElapsedMs();
        pump.Run(server);
        for (auto& c : held)
            pump.Run(c->client);
        if (extra)
            pump.Run(extra->client);
        server.Poll(ms);
        for (auto& c : held)
            c->client.Poll(ms);
        if (extra)
            extra->client.Poll(ms);
    }

    // Ticks until `done` or two seconds have gone by.
    template <class F>
    bool Until(F done)
    {
        // The condition is tested before the first tick, so one that already holds costs nothing.
        // There is no sleep between ticks, since one would show up in the measured round trips.
        const int64_t end = NowMicros() + 2000000;
        while (!done()) {
            if (NowMicros() > end)
                return false;
            Tick();
        }
        return true;
    }
};

// Takes a copy, so sorting leaves the caller's samples in order. With an even count it gives the
// upper of the middle two: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Percentile(std::vector<double> v, double share)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // For 25 samples and a share of 0.9 the index is 22.5 cut to 22, the 23rd smallest. The min
    // keeps a share of 1 inside the vector.
    return v[std::min(v.size() - 1, static_cast<size_t>(share * static_cast<double>(v.size())))];
}

void PrintTimes(const char* what, const std::vector<double>& ms)
{
    std::printf("%s: median %.3f ms, 90th percentile %.3f ms, slowest %.3f ms (%zu)\n", what, Median(ms),
                Percentile(ms, 0.9), ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()), ms.size());
}

} // namespace nettoolbench

// Returns 2 for bad options, 1 when the setup fails, a round fails or descriptors are left over,
// and 0 otherwise.
int BenchCommand(const std::vector<std::string>& args)
{
    using namespace nettoolbench;
    NetToolOptions options;
    if (!options.Parse(args, {"--clients", "--logins"}))
        return 2;
    int clients = 0, loginCount = 0;
    if (!options.Int("--clients", cCommServer::MAX_PLAYERS, 1, cCommServer::MAX_PLAYERS, clients) ||
        !options.Int("--logins", 1000, 1, 1000000, loginCount))
        return 2;

    // Counted outside the inner block, whose end destroys the bench and its sockets, so the count
    // after it has to come back to this number.
    const int descriptorsBefore = netsock::OpenDescriptorCount();
    int descriptorsHeld = 0;
    int failures = 0;
    std::vector<double> logins, refusals, idlePumps, idleTicks;
    int serverLines = 0;
    {
        Bench bench;
        cServerSettings settings;
        // Port 0 lets the system pick a free port; the real number is read back once the server is
        // running.
        settings.port = 0;
        if (bench.server.Start(settings, [&](const std::string&) { ++serverLines; }) != 0)
            return 1;
        bench.server.ResolveHost(nullptr, 0);
        // Bind and listen happen when the pump delivers the resolved address, so Running means
        // nothing before this tick.
        bench.Tick();
        if (!bench.server.Running()) {
            std::printf("the server did not start\n");
            return 1;
        }
        const uint16_t port = bench.server.Port();
        // All clients are started before the next tick, so they log in side by side and share one
        // two-second limit.
        for (int i = 0; i < clients; ++i) {
            bench.held.push_back(std::make_unique<BenchClient>());
            bench.held.back()->name = "Player " + std::to_string(i + 1);
            bench.held.back()->Start(port);
        }
        if (!bench.Until([&] { return bench.server.LoggedInCount() == clients; })) {
            std::printf("the %d clients did not all log in\n", clients);
            return 1;
        }
        descriptorsHeld = netsock::OpenDescriptorCount();

        // The server's pump and poll over its idle clients, and a whole tick.
        for (int i = 0; i < 3000; ++i) {
            const int64_t t0 = NowMicros();
            bench.pump.Run(bench.server);
            // Zero milliseconds, so this extra poll doesn't push the server's clock ahead of its
            // clients'; the Tick below passes the real time.
            bench.server.Poll(0);
            const int64_t t1 = NowMicros();
            idlePumps.push_back(static_cast<double>(t1 - t0) / 1000.0);
            bench.Tick();
            idleTicks.push_back(static_cast<double>(NowMicros() - t1) / 1000.0);
        }

        // As many logins (a held client leaves and comes back) as refusals
        // (one more client while the house is full), taken in turn.
        int next = 0;
        // Even rounds log in and odd rounds are refused, so 1000 logins make 2000 rounds.
        for (int round = 0; round < 2 * loginCount; ++round) {
            if (round % 2 == 0) {
                BenchClient& c = *bench.held[static_cast<size_t>(next)];
                // Moved on before anything can fail, so a client that failed doesn't take the next
                // turn too. With 8 clients it runs 0 to 7 and then 0 again.
                next = (next + 1) % clients;
                c.client.Disconnect();
                // The server has to notice the departure first; otherwise the returning client
                // could find its own old place still taken.
                if (!bench.Until([&] { return bench.server.ConnectionCount() < clients; })) {
                    ++failures;
                    continue;
                }
                c.Start(port);
                if (!bench.Until([&] { return c.client.LoggedIn(); }) || c.sentAt == 0) {
                    ++failures;
                    continue;
                }
                logins.push_back(static_cast<double>(c.answeredAt - c.sentAt) / 1000.0);
            } else {
                bench.extra = std::make_unique<BenchClient>();
                bench.extra->name = "Visitor";
                bench.extra->Start(port);
                BenchClient& e = *bench.extra;
                // Waits for the idle state as well as the refusal, so the visitor's session is
                // over before the object is destroyed.
                if (!bench.Until([&] { return e.refused && e.client.State() == COMM_IDLE; }) || e.sentAt == 0) {
                    ++failures;
                } else {
                    refusals.push_back(static_cast<double>(e.answeredAt - e.sentAt) / 1000.0);
                }
                // Done after success and failure alike, so no visitor is still being ticked during
                // the next login. The reference e is dead from here on.
                bench.extra.reset();
            }
        }
        // After the last round each held client should be back in; this catches one that was
        // dropped unnoticed while others were timed.
        if (bench.server.LoggedInCount() != clients)
            ++failures;
        bench.held.clear();
        bench.server.Disconnect();
    }
    const int descriptorsAfter = netsock::OpenDescriptorCount();

    std::printf("bench: %d clients held, %zu logins and %zu refusals\n", clients, logins.size(), refusals.size());
    std::printf("server log lines: %d\n", serverLines);
    PrintTimes("login round trip", logins);
    PrintTimes("refusal round trip (server full)", refusals);
    PrintTimes(("server pump and poll with " + std::to_string(clients) + " idle clients").c_str(), idlePumps);
    PrintTimes("whole tick of the server and its clients", idleTicks);
    std::printf("descriptors: before %d, while held %d, after %d\n", descriptorsBefore, descriptorsHeld,
                descriptorsAfter);
    if (failures != 0)
        std::printf("failures: %d\n", failures);
    return failures == 0 && descriptorsAfter == descriptorsBefore ? 0 : 1;
}
