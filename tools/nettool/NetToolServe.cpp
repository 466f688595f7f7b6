// nettool serve: the game's server on its own, printing its log.
#include "NetTool.h"

#include "net/CommServer.h"
#include "net/Pump.h"

#include <algorithm>
#include <cstdio>

namespace nettoolserve {

// A stop signal ends the wait at once; the clock is looked at this often anyway.
constexpr int64_t STOP_CHECK_MS = 1000;

} // namespace nettoolserve

using namespace nettoolserve;

int ServeCommand(const std::vector<std::string>& args)
{
    NetToolOptions options;
    if (!options.Parse(args, {"--bind", "--port", "--password-file", "--seconds", "--time-scale"}))
        return 2;
    cServerSettings settings;
    settings.bindAddress = options.Text("--bind", "127.0.0.1");
    int seconds = 0, scale = 1;
    if (!options.Int("--port", 0, 0, 65535, settings.port) || !options.Int("--seconds", 0, 0, 86400, seconds) ||
        !options.Int("--time-scale", 1, 1, 1000, scale))
        return 2;
    if (options.Has("--password-file") && !ReadPasswordFile(options.Text("--password-file", ""), settings.password))
        return 2;

    CatchStopSignals();
    cCommServer server;
    const NetLogSink print = [](const std::string& text) { std::fputs(text.c_str(), stdout); };
    if (server.Start(settings, print) != 0)
        return 1;
    server.ResolveHost(nullptr, 0);
    cPump pump;
    pump.Run(server); // the address's answer: bind and listen
    if (!server.Running())
        return 1;

    TickClock clock;
    const int64_t end = NowMicros() + static_cast<int64_t>(seconds) * 1000000;
    while (!StopRequested() && (seconds == 0 || NowMicros() < end)) {
        // Waits in poll() until a socket has work or the server's next time
        // limit is due (its clock may run K times as fast as the wall's);
        // a stop signal ends the wait at once.
        int64_t waitMs = STOP_CHECK_MS;
        if (const int64_t due = server.NextDeadline(); due >= 0)
            waitMs = std::min<int64_t>(waitMs, (due + scale - 1) / scale);
        if (seconds != 0)
            waitMs = std::min<int64_t>(waitMs, std::max<int64_t>(0, (end - NowMicros() + 999) / 1000));
        if (pump.Wait(server, static_cast<int>(waitMs)) < 0) {
            std::fputs("poll() failed\n", stdout);
            break;
        }
        // The clock first (it may run faster than the wall's, to try the
        // time limits quickly), so that what the pump brings is stamped
        // with the time it came; then what it brought is handled.
        server.Poll(clock.ElapsedMs() * scale);
        if (pump.Run(server) < 0) {
            std::fputs("poll() failed\n", stdout);
            break;
        }
        server.ProcessMessages();
    }
    server.Disconnect();
    return 0;
}
