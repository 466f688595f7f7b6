#pragma once
// What the network page's tests and the network run share: free ports and
// ports held on 127.0.0.1, the descriptors the process holds, helper
// programs (nettool, netcheck.py) run as child processes that are always
// reaped, and waits that tick the game until something holds or the time
// is up.
#include "tests/net/NetTestKit.h"
#include "tests/shell/ChildProcessKit.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace networktest {

namespace fs = std::filesystem;

inline double Seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

inline void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Calls `tick` (one tick of the game, 10 ms apart as the game's loop runs
// them) until `done` holds; false when `seconds` went by first.
template <class Tick, class Done>
bool TickUntil(Tick tick, Done done, double seconds)
{
    const double end = Seconds() + seconds;
    while (!done()) {
        if (Seconds() > end)
            return false;
        tick();
        SleepMs(10);
    }
    return true;
}

// A listening TCP socket on 127.0.0.1 held by the test (port 0: any free one).
using nettestkit::RawListener;

// A port nothing listens on now: one the system hands out, let go again.
inline uint16_t FreePort()
{
    const RawListener held;
    return held.port;
}

// The descriptors this process holds and what each names ("socket:[...]",
// a file's path).
inline std::map<int, std::string> OpenDescriptors()
{
    std::map<int, std::string> fds;
    std::vector<int> numbers;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        const std::string name = entry.path().filename().string();
        numbers.push_back(std::atoi(name.c_str()));
    }
    for (int fd : numbers) {
        std::error_code ec;
        const fs::path target = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
        if (!ec) // the listing's own descriptor is gone by now
            fds[fd] = target.string();
    }
    return fds;
}

inline int SocketCount()
{
    int n = 0;
    for (const auto& [fd, target] : OpenDescriptors())
        n += target.rfind("socket:", 0) == 0 ? 1 : 0;
    return n;
}

inline std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline int CountOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// Whether the parts stand in `text` in this order; the first that does not
// goes to *missing.
inline bool InOrder(const std::string& text, const std::vector<std::string>& parts, std::string* missing = nullptr)
{
    size_t at = 0;
    for (const std::string& part : parts) {
        const size_t found = text.find(part, at);
        if (found == std::string::npos) {
            if (missing)
                *missing = part;
            return false;
        }
        at = found + part.size();
    }
    return true;
}

// A one-line file readable by its owner only (a password for nettool).
inline void WritePrivateLine(const fs::path& path, const std::string& line)
{
    std::ofstream(path, std::ios::binary) << line << "\n";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

using childprocess::CProcess;

// A helper program run as a child process from the test's working folder,
// both its streams in `output`; killed and reaped when it goes.
inline std::unique_ptr<CProcess> StartTool(const std::vector<std::string>& args, const fs::path& output)
{
    return std::make_unique<CProcess>(args, std::vector<std::string>{}, "", output.string(), -1, true);
}

// "nettool connect" logging in as `name` for `seconds` (or until stopped).
inline std::unique_ptr<CProcess> StartNetToolClient(uint16_t port, const std::string& name, int seconds,
                                                    const fs::path& output, const fs::path& passwordFile = {})
{
    std::vector<std::string> args = {KB_NETTOOL_PATH, "connect", "--port", std::to_string(port), "--name", name,
                                     "--seconds", std::to_string(seconds)};
    if (!passwordFile.empty()) {
        args.push_back("--password-file");
        args.push_back(passwordFile.string());
    }
    return StartTool(args, output);
}

// "nettool serve" on a free port of 127.0.0.1, with a password file or
// none, into `server`; the port it printed, 0 when it did not start within
// five seconds.
inline uint16_t StartNetToolServer(std::unique_ptr<CProcess>& server, const fs::path& output,
                                   const fs::path& passwordFile = {})
{
    std::vector<std::string> args = {KB_NETTOOL_PATH, "serve", "--port", "0", "--seconds", "120"};
    if (!passwordFile.empty()) {
        args.push_back("--password-file");
        args.push_back(passwordFile.string());
    }
    server = StartTool(args, output);
    const std::string prefix = "Listening on 127.0.0.1 port ";
    const double end = Seconds() + 5;
    while (Seconds() < end && server->Running()) {
        const std::string text = server->Stderr();
        const size_t at = text.find(prefix);
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            return static_cast<uint16_t>(std::atoi(text.c_str() + at + prefix.size()));
        SleepMs(5);
    }
    return 0;
}

} // namespace networktest
