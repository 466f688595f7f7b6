#pragma once
// What the network page's tests and the network run share: free ports and
// ports held on 127.0.0.1, the descriptors the process holds, helper
// programs (nettool, netcheck.py) run as child processes that are always
// reaped, and waits that tick the game until something holds or the time
// is up.
#include "tests/shell/ChildProcessKit.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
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
class CHeldPort {
public:
    explicit CHeldPort(uint16_t port = 0)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int on = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(m_fd, 4) != 0) {
            Close();
            return;
        }
        socklen_t length = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &length);
        m_port = ntohs(a.sin_port);
    }
    ~CHeldPort() { Close(); }
    CHeldPort(const CHeldPort&) = delete;
    CHeldPort& operator=(const CHeldPort&) = delete;

    bool Ok() const { return m_fd >= 0; }
    uint16_t Port() const { return m_port; }
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    uint16_t m_port = 0;
};

// A port nothing listens on now: one the system hands out, let go again.
inline uint16_t FreePort()
{
    CHeldPort held;
    return held.Port();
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

// A helper program run as a child process with its output (both streams)
// in a file. Stopped (SIGTERM, then SIGKILL) and reaped when it goes.
class CChildTool {
public:
    CChildTool() = default;
    ~CChildTool() { Stop(); }
    CChildTool(const CChildTool&) = delete;
    CChildTool& operator=(const CChildTool&) = delete;

    // args[0] is the program's path.
    bool Start(const std::vector<std::string>& args, const fs::path& output)
    {
        Stop();
        m_output = output;
        m_done = false;
        m_status = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const std::vector<char*> argv = childprocess::ExecArray(args);
        const std::vector<std::string> env = childprocess::MergedEnvironment({});
        const std::vector<char*> envp = childprocess::ExecArray(env);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return m_pid > 0;
    }
    // Reaps the child once it has ended.
    bool Running()
    {
        if (m_pid <= 0 || m_done)
            return false;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_done = true;
            m_status = status;
        }
        return !m_done;
    }
    void Signal(int sig)
    {
        if (Running())
            kill(m_pid, sig);
    }
    void Stop()
    {
        if (m_pid <= 0 || m_done)
            return;
        kill(m_pid, SIGTERM);
        const double end = Seconds() + 5;
        while (Running() && Seconds() < end)
            SleepMs(5);
        if (Running()) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &m_status, 0);
            m_done = true;
        }
    }
    bool Ended() { return !Running(); }
    bool ExitedWith(int code) const { return m_done && WIFEXITED(m_status) && WEXITSTATUS(m_status) == code; }
    std::string Output() const { return ReadText(m_output); }

private:
    pid_t m_pid = -1;
    bool m_done = false;
    int m_status = 0;
    fs::path m_output;
};

// "nettool connect" logging in as `name` for `seconds` (or until stopped).
inline bool StartNetToolClient(CChildTool& child, uint16_t port, const std::string& name, int seconds,
                               const fs::path& output, const fs::path& passwordFile = {})
{
    std::vector<std::string> args = {KB_NETTOOL_PATH, "connect", "--port", std::to_string(port), "--name", name,
                                     "--seconds", std::to_string(seconds)};
    if (!passwordFile.empty()) {
        args.push_back("--password-file");
        args.push_back(passwordFile.string());
    }
    return child.Start(args, output);
}

// "nettool serve" on a free port of 127.0.0.1, with a password file or
// none; the port it printed, 0 when it did not start within five seconds.
inline uint16_t StartNetToolServer(CChildTool& child, const fs::path& output, const fs::path& passwordFile = {})
{
    std::vector<std::string> args = {KB_NETTOOL_PATH, "serve", "--port", "0", "--seconds", "120"};
    if (!passwordFile.empty()) {
        args.push_back("--password-file");
        args.push_back(passwordFile.string());
    }
    if (!child.Start(args, output))
        return 0;
    const std::string prefix = "Listening on 127.0.0.1 port ";
    const double end = Seconds() + 5;
    while (Seconds() < end && child.Running()) {
        const std::string text = child.Output();
        const size_t at = text.find(prefix);
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            return static_cast<uint16_t>(std::atoi(text.c_str() + at + prefix.size()));
        SleepMs(5);
    }
    return 0;
}

} // namespace networktest
