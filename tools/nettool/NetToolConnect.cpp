// nettool connect: the game's client on its own, printing its log.
#include "NetTool.h"

#include "net/CommClient.h"
#include "net/Pump.h"

#include <cstdio>

// Exits with 0 if the login succeeded at some point, even when the session ended later, with 1 if
// it never did and 2 for bad options.
int ConnectCommand(const std::vector<std::string>& args)
{
    NetToolOptions options;
    if (!options.Parse(args, {"--port", "--name", "--password-file", "--seconds"}))
        return 2;
    int port = 0, seconds = 0;
    if (!options.Int("--port", 0, 1, 65535, port) || !options.Int("--seconds", 3, 1, 86400, seconds))
        return 2;
    // The fallback port 0 passes Int, which checks only values that were given, so a missing port
    // has to be caught here.
    if (!options.Has("--port") || !options.Has("--name")) {
        std::fprintf(stderr, "nettool: connect needs --port and --name\n");
        return 2;
    }
    std::string password;
    if (options.Has("--password-file") && !ReadPasswordFile(options.Text("--password-file", ""), password))
        return 2;

    CatchStopSignals();
    cCommClient client;
    client.Start([](const std::string& text) { std::fputs(text.c_str(), stdout); });
    client.SetUser(options.Text("--name", "").c_str(), password.c_str());
    client.ResolveHost("127.0.0.1", port);
    cPump pump;
    TickClock clock;
    bool loggedIn = false;
    const int64_t end = NowMicros() + static_cast<int64_t>(seconds) * 1000000;
    // Until the time is up or the session has ended.
    while (!StopRequested() && NowMicros() < end) {
        pump.Run(client);
        client.Poll(clock.ElapsedMs());
        // Latched before the idle check below, so a login followed by a quick disconnect still
        // counts.
        loggedIn = loggedIn || client.LoggedIn();
        if (client.State() == COMM_IDLE)
            break;
        // Keeps the loop from using a whole core while adding at most about a millisecond per
        // pass.
        SleepMillis(1);
    }
    client.Disconnect();
    return loggedIn ? 0 : 1;
}
