// "frame_bench network [frames]": the network game's set-up page. Host on
// 127.0.0.1 with eight of the game's own clients logged in (they run in
// this process and are pumped between the timed calls), then the page's
// frame (target under 4 ms) and its Update, which pumps the server holding
// the eight (target under 0.2 ms). Last the descriptors the process holds
// before Enter, while the eight are held and after Leave (with the clients
// gone): the first and last must match. The log goes to a folder of the
// bench's own.
#include "net/CommClient.h"
#include "net/Pump.h"
#include "net/Socket.h"
#include "screens/network/NetworkScreen.h"
#include "screens/network/NetworkScreens.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/Settings.h"
#include "shell/platform/Headless.h"
#include "tools/FrameBenchMatchDay.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace framebenchnetwork {

constexpr int CLIENTS = 8;
constexpr int UPDATES = 3000;

struct Clients {
    std::vector<std::unique_ptr<cCommClient>> all;
    cPump pump;

    void Start(uint16_t port)
    {
        for (int i = 0; i < CLIENTS; ++i) {
            all.push_back(std::make_unique<cCommClient>());
            cCommClient& c = *all.back();
            c.Start({});
            const std::string name = "Bench " + std::to_string(i + 1);
            c.SetUser(name.c_str(), "");
            c.ResolveHost("127.0.0.1", port);
        }
    }
    // One tick of every client, 10 ms of their time.
    void Tick()
    {
        for (auto& c : all) {
            pump.Run(*c);
            c->Poll(10);
        }
    }
};

} // namespace framebenchnetwork

int NetworkBench(int frames)
{
    using namespace framebenchnetwork;
    SetGameFolder(KB_GAME_DIR_PATH);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kb_frame_bench_network_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // However the bench ends, the working folder is given back and the
    // bench's own folder goes.
    struct CFolderBack {
        std::filesystem::path saved, dir;
        ~CFolderBack()
        {
            std::error_code ec;
            std::filesystem::current_path(saved, ec);
            std::filesystem::remove_all(dir, ec);
        }
    } folderBack{std::filesystem::current_path(), dir};
    std::filesystem::current_path(dir);
    int result = 0;
    {
        CHeadlessGame headless;
        if (!headless.Ok()) {
            std::fprintf(stderr, "frame_bench network: the shell could not start\n");
            return 1;
        }
        CGame& game = headless.Game();
        RegisterNetworkScreens();
        // Any free port: the bench never meets another program's server.
        g_netSettings = CNetSettings();
        g_netSettings.mi_port = 0;
        game.Render();
        const int before = netsock::OpenDescriptorCount();

        game.SwitchScreen(NETWORK_SCREEN);
        NetworkScreen_Host();
        Clients clients;
        if (g_netScreenState != NETSTATE_SERVING) {
            std::fprintf(stderr, "frame_bench network: the server did not start\n");
            result = 1;
        } else {
            clients.Start(g_commServer.Port());
            for (int i = 0; i < 2000 && g_commServer.LoggedInCount() < CLIENTS; ++i) {
                NetworkScreen_Update();
                clients.Tick();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::printf("network page: %d clients logged in, title \"%s\"\n", g_commServer.LoggedInCount(),
                        NetworkScreen_Title());
            if (g_commServer.LoggedInCount() < CLIENTS)
                result = 1;
            const int held = netsock::OpenDescriptorCount();
            PrintTimes("network page frame with 8 clients held (target under 4 ms)", TimeFrames(game, frames));
            std::vector<double> updates;
            for (int i = 0; i < UPDATES; ++i) {
                clients.Tick();
                const double start = ThreadCpuMs();
                NetworkScreen_Update();
                updates.push_back(ThreadCpuMs() - start);
            }
            PrintTimes("network page Update, the server holding 8 clients (target under 0.2 ms)", updates, "updates");
            std::printf("server: %lld keep-alives taken, %d clients still held\n",
                        static_cast<long long>(g_commServer.KeepAlivesReceived()),
                        g_commServer.LoggedInCount());
            game.SwitchScreen(MENU_SCREEN);
            clients.all.clear();
            const int after = netsock::OpenDescriptorCount();
            std::printf("descriptors: before Enter %d, while held %d, after Leave %d (%s)\n", before, held, after,
                        before == after ? "the same" : "NOT the same");
            if (before != after)
                result = 1;
        }
    }
    return result;
}
