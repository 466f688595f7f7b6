#pragma once
// What the tests that start the game (or a helper program) as a child
// process need: the environment and the NUL-ended argument and environment
// arrays posix_spawn takes, and a child process with its output in a file.
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h> // environ

namespace childprocess {

// The test's own environment with the given "NAME=value" entries put in
// place of those of the same name; an entry "NAME=" removes NAME.
inline std::vector<std::string> MergedEnvironment(const std::vector<std::string>& env)
{
    std::vector<std::string> merged;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        for (const std::string& mine : env)
            replaced |= entry.substr(0, entry.find('=') + 1) == mine.substr(0, mine.find('=') + 1);
        if (!replaced)
            merged.push_back(entry);
    }
    for (const std::string& mine : env)
        if (mine.back() != '=')
            merged.push_back(mine);
    return merged;
}

// Pointers to the strings, ended by a null pointer, as exec takes them. The
// strings must outlive the array.
inline std::vector<char*> ExecArray(const std::vector<std::string>& strings)
{
    std::vector<char*> array;
    for (const std::string& s : strings)
        array.push_back(const_cast<char*>(s.c_str()));
    array.push_back(nullptr);
    return array;
}

// A child process with its stderr (and its stdout too when `bothStreams`)
// in a file, its stdin and any stdout left out empty; killed and reaped if
// still running at the end. `extraFd`, when given, becomes the child's
// descriptor 3. The program is looked up on PATH unless it is a path.
class CProcess {
public:
    CProcess(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& folder,
             const std::string& errFile, int extraFd = -1, bool bothStreams = false)
        : ms_errFile(errFile)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (bothStreams)
            posix_spawn_file_actions_adddup2(&actions, 2, 1);
        else
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        if (extraFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, extraFd, 3);
        if (!folder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        std::vector<char*> argv = ExecArray(args);
        // The test's environment with the given names replaced; "NAME="
        // removes NAME.
        const std::vector<std::string> envStrings = MergedEnvironment(env);
        std::vector<char*> envp = ExecArray(envStrings);
        if (posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~CProcess()
    {
        if (m_pid > 0 && !m_done) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    bool Running()
    {
        if (m_pid <= 0 || m_done)
            return false;
        int status = 0;
        rusage usage{};
        if (wait4(m_pid, &status, WNOHANG, &usage) == m_pid) {
            m_done = true;
            m_status = status;
            m_cpuMs = 1000.0 * (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                      + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
        }
        return !m_done;
    }
    void Signal(int sig)
    {
        if (Running())
            kill(m_pid, sig);
    }
    // The exit code, or -1 when it did not end within the time or was
    // killed by a signal.
    int WaitExit(double seconds)
    {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Running() && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!m_done || !WIFEXITED(m_status))
            return -1;
        return WEXITSTATUS(m_status);
    }
    // The CPU time (user and system) of an ended process, in milliseconds;
    // -1 while it runs.
    double EndedCpuMs() const { return m_done ? m_cpuMs : -1; }
    std::string Stderr() const
    {
        std::ifstream in(ms_errFile);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::string ms_errFile;
    pid_t m_pid = -1;
    bool m_done = false;
    int m_status = 0;
    double m_cpuMs = -1;
};

} // namespace childprocess
