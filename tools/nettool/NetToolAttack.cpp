// nettool attack: figures of the server under peers that attack it from
// other threads at the same time as the real client logs in, all on the
// loopback (127.x.y.z source addresses), against a server on a free port of
// 127.0.0.1 that runs in a thread of its own on the wall's clock.
#include "NetTool.h"

#include "net/CommClient.h"
#include "net/CommServer.h"
#include "net/Messages.h"
#include "net/Pump.h"
#include "net/Socket.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nettoolattack {

// Runs one of several login scenarios against a game server started in the same process on a free
// loopback port, and prints what came of it. AttackCommand reads the options and picks the
// scenario; most scenarios start a ServerThread, put load on it from further threads, and log in
// either with raw sockets (Dial, SendLogin, ReadReply) or with the game's own client (RealPlayer).
// Scenario threads don't touch the server object: its own thread drives it and publishes counters
// as atomics. The load threads are joined before the server is stopped, because they use its port
// and counters until they end.
constexpr const char* PASSWORD = "attack-Secret-41";

// Takes the soft descriptor limit less those already open and a reserve of 32: a limit of 1024
// with 10 open leaves 982. The result can be negative, which callers handle by comparing with
// "less than" and skipping the run. An unlimited or unreadable limit counts as 1048576.
int DescriptorRoom()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 1 << 20;
    return static_cast<int>(limit.rlim_cur) - netsock::OpenDescriptorCount() - 32;
}

// The loopback address number `n` (0: 127.0.0.1, then 127.1.0.1 and on).
in_addr Loopback(int n)
{
    in_addr a{};
    if (n == 0)
        a.s_addr = htonl(INADDR_LOOPBACK);
    else
        a.s_addr = htonl((127u << 24) | (1u << 16) | (static_cast<uint32_t>(n / 250) << 8) |
                         static_cast<uint32_t>(n % 250 + 1));
    return a;
}

// A TCP socket from the loopback address `from` to the port; blocking when
// `wait`, else the connect is left pending. -1 when it could not be made.
int Dial(uint16_t port, int from, bool wait)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (wait ? 0 : SOCK_NONBLOCK), 0);
    if (fd < 0)
        return -1;
    // The login is one small message, so it should leave at once rather than be held back to be
    // joined with later data.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr = Loopback(from);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if ((from != 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) ||
        (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Goes on after a partial send from the first byte not yet taken. Interrupted or full-buffer sends
// are repeated without a pause, and the limit of 1000 tries keeps a peer that stops reading from
// holding the thread for good. True means that the system took every byte, not that the server has
// read them.
bool SendAll(int fd, const uint8_t* data, size_t size)
{
    size_t at = 0;
    for (int tries = 0; at < size && tries < 1000; ++tries) {
        const ssize_t n = ::send(fd, data + at, size - at, MSG_NOSIGNAL);
        if (n > 0)
            at += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
    }
    return at == size;
}

// Only sends; the caller fetches the answer with ReadReply on the same socket.
bool SendLogin(int fd, const std::string& name, const char* password)
{
    cLoginRequest request;
    SetNetText(request.d_name, name.c_str());
    SetNetText(request.d_password, password);
    const LoginRequestBytes bytes = WriteLoginRequest(request);
    return SendAll(fd, bytes.data(), bytes.size());
}

// The login reply read within `timeoutMs`: its result, or -1 when the
// connection ended or the time ran out first.
int ReadReply(int fd, int timeoutMs)
{
    // The buffer must be at least LOGIN_REPLY_SIZE long, as the reply is gathered here piece by
    // piece.
    uint8_t buffer[64];
    size_t have = 0;
    const int64_t end = NowMicros() + static_cast<int64_t>(timeoutMs) * 1000;
    while (have < LOGIN_REPLY_SIZE) {
        // Whole milliseconds, rounded down, so less than one millisecond left already counts as
        // run out.
        const int64_t left = (end - NowMicros()) / 1000;
        if (left <= 0)
            return -1;
        pollfd p{fd, POLLIN, 0};
        // Waits in slices of at most 200 ms. A timeout or an interrupted poll only leads back to
        // the deadline check above, so neither ends the wait early.
        if (::poll(&p, 1, static_cast<int>(std::min<int64_t>(left, 200))) <= 0)
            continue;
        // Asks for no more than the bytes still needed, which leaves whatever the server sends
        // after the reply in the socket.
        const ssize_t n = ::recv(fd, buffer + have, LOGIN_REPLY_SIZE - have, 0);
        if (n <= 0)
            return -1;
        have += static_cast<size_t>(n);
    }
    cLoginReply reply;
    // A complete reply that cannot be read also gives -1, so callers cannot tell it from a timeout
    // or a closed connection by the result alone.
    if (!ReadLoginReply(buffer, have, reply))
        return -1;
    return reply.d_success;
}

// The server, in a thread of its own on the wall's clock; its log lines
// are counted (and kept when asked).
class ServerThread {
public:
    // Brings the server up on the calling thread and hands it to its own thread only once it is
    // running, so the two never use it at the same time. Port 0 lets the system choose a free
    // port; it is stored before the thread starts and not changed afterwards, so Port() needs no
    // lock. On false no thread exists, and Stop does nothing.
    bool Start(const std::string& password)
    {
        cServerSettings settings;
        settings.port = 0;
        settings.password = password;
        if (m_server.Start(settings, [this](const std::string& text) { Heard(text); }) != 0)
            return false;
        m_server.ResolveHost(nullptr, 0);
        m_pump.Run(m_server);
        if (!m_server.Running())
            return false;
        m_port = m_server.Port();
        m_thread = std::thread([this] { Loop(); });
        return true;
    }
    // Stops the server (its stop lines counted) and the thread.
    void Stop()
    {
        // Makes a second call harmless, such as the destructor's after an explicit Stop, and
        // covers a server that never started.
        if (!m_thread.joinable())
            return;
        // The loop sees the flag after its current pass and disconnects the server itself, so once
        // join returns, the line count and the text are final.
        m_stop = true;
        m_thread.join();
    }
    ~ServerThread() { Stop(); }

    uint16_t Port() const { return m_port; }
    // The line count grows as each text is logged. The three figures after it are copies that the
    // loop makes once per pass, so they can lag behind the server by one pass.
    int64_t Lines() const { return m_lines.load(); }
    int64_t Tried() const { return m_tried.load(); }
    int LoggedIn() const { return m_loggedIn.load(); }
    int64_t KeepAlives() const { return m_keepAlives.load(); }
    std::string Text()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_text;
    }
    // Set it before Start: the log callback reads it without a lock, from the server's thread once
    // that runs.
    bool keepText = false;

private:
    void Heard(const std::string& text)
    {
        // Counts line ends, but at least one for each text, so "a\nb\n" adds 2 and a text without
        // a line end adds 1.
        m_lines += std::max<int64_t>(1, std::count(text.begin(), text.end(), '\n'));
        if (keepText) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_text += text;
        }
    }
    void Loop()
    {
        TickClock clock;
        while (!m_stop) {
            // With nothing due the wait is at most 5 ms, which also bounds how long a stop request
            // goes unnoticed. An earlier deadline shortens it: one due in 2 ms gives a wait of 2,
            // and a negative value means that no deadline applies.
            int64_t waitMs = 5;
            if (const int64_t due = m_server.NextDeadline(); due >= 0)
                waitMs = std::min<int64_t>(waitMs, due);
            m_pump.Wait(m_server, static_cast<int>(waitMs));
            m_server.Poll(clock.ElapsedMs());
            m_pump.Run(m_server);
            m_server.ProcessMessages();
            // Publishes the figures after the messages of this pass are handled, so other threads
            // can read them without touching the server.
            m_tried = m_server.PasswordsTried();
            m_loggedIn = m_server.LoggedInCount();
            m_keepAlives = m_server.KeepAlivesReceived();
        }
        // Runs on the thread that drove the server, after the last pass, and its log lines still
        // reach Heard before Stop returns.
        m_server.Disconnect();
    }

    cCommServer m_server;
    cPump m_pump;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int64_t> m_lines{0};
    std::atomic<int64_t> m_tried{0};
    std::atomic<int> m_loggedIn{0};
    std::atomic<int64_t> m_keepAlives{0};
    std::mutex m_mutex;
    std::string m_text;
    uint16_t m_port = 0;
};

// Threads that each hold sockets and reopen every one the moment it ends,
// silent, until stopped.
class SilentRenewers {
public:
    // Deals the socket numbers out in turn: with 8 sockets and 4 threads, thread 1 gets 1 and 5.
    // Each thread takes its own copy of the list, because the local one ends with the loop step.
    void Start(uint16_t port, int sockets, int threads, int addresses)
    {
        for (int t = 0; t < threads; ++t) {
            std::vector<int> mine;
            for (int i = t; i < sockets; i += threads)
                mine.push_back(i);
            m_threads.emplace_back([this, port, mine, addresses] { Run(port, mine, addresses); });
        }
    }
    void Stop()
    {
        // The flag is not cleared again, so an object serves for one Start and one Stop.
        m_stop = true;
        for (std::thread& t : m_threads)
            t.join();
        m_threads.clear();
    }
    ~SilentRenewers()
    {
        // Destroying a thread that is still joinable would end the whole program, so a scenario
        // that leaves early has to stop them here.
        if (!m_threads.empty())
            Stop();
    }
    int64_t Renewed() const { return m_renewed.load(); }

private:
    void Run(uint16_t port, const std::vector<int>& which, int addresses)
    {
        // Entry k of this list always belongs to socket number which[k], which is how a reopened
        // socket keeps its source address. With more than one address, number i dials from address
        // i % addresses; with one, all come from 127.0.0.1.
        std::vector<pollfd> fds;
        for (int i : which)
            fds.push_back(pollfd{Dial(port, addresses > 1 ? i % addresses : 0, false), POLLIN, 0});
        const int64_t end = NowMicros() + 600 * 1000000LL; // bounded whatever happens
        while (!m_stop && NowMicros() < end) {
            // Clears the flags of the round before, so that a failed poll cannot make old events
            // look new.
            for (pollfd& p : fds)
                p.revents = 0;
            ::poll(fds.data(), fds.size(), 1);
            for (size_t k = 0; k < fds.size(); ++k) {
                pollfd& p = fds[k];
                // A slot whose dial failed holds -1. Poll skips negative descriptors, so such a
                // slot is retried here in every round.
                bool ended = p.fd < 0;
                if (!ended && (p.revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
                    uint8_t scratch[256];
                    // Reads only to learn whether the connection is over; the bytes are dropped.
                    // Zero is an orderly close and most errors mean a broken or refused
                    // connection, while EAGAIN and EINTR leave the socket in use.
                    const ssize_t n = ::recv(p.fd, scratch, sizeof scratch, MSG_DONTWAIT);
                    ended = n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR);
                }
                if (ended) {
                    if (p.fd >= 0)
                        ::close(p.fd);
                    const int i = which[k];
                    p.fd = Dial(port, addresses > 1 ? i % addresses : 0, false);
                    // Counts attempts to reopen, including ones whose dial fails; the first round
                    // of connects is not in the figure.
                    ++m_renewed;
                }
            }
        }
        for (pollfd& p : fds)
            if (p.fd >= 0)
                ::close(p.fd);
    }

    std::vector<std::thread> m_threads;
    std::atomic<bool> m_stop{false};
    std::atomic<int64_t> m_renewed{0};
};

// Takes a copy because it sorts. For an even number of values it returns the upper of the two in
// the middle: 1, 2, 3, 4 gives 3. An empty list gives 0.
double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A real login beside sockets renewed in other threads: for each delay
// between the connect and the login, how many of `tries` got in.
bool PoolTable(int tries)
{
    const int delays[] = {0, 2, 5, 20, 100, 500};
    std::printf("attack pool: a real login sent D ms after its connect, beside silent sockets renewed the moment "
                "they end (4 threads, all from 127.0.0.1)\n");
    std::printf("%-10s", "sockets");
    for (int d : delays)
        std::printf(" %9d ms", d);
    std::printf("   time to get in (median / slowest)\n");
    bool all = true;
    for (int sockets : {8, 50}) {
        // A skipped row leaves the result as it is, so too few descriptors do not make the command
        // fail.
        if (DescriptorRoom() < sockets + 16) {
            std::printf("%-10d skipped: too few descriptors free\n", sockets);
            continue;
        }
        ServerThread server;
        if (!server.Start(PASSWORD))
            return false;
        // Declared after the server so that it is destroyed before it, which ends the renewing
        // threads while the server still exists.
        SilentRenewers attack;
        attack.Start(server.Port(), sockets, 4, 1);
        SleepMillis(300); // the attack is under way before the first login
        std::printf("%-10d", sockets);
        std::vector<double> times;
        for (int delay : delays) {
            int in = 0;
            for (int n = 0; n < tries; ++n) {
                // Taken before the connect, so the measured time includes the delay itself: a
                // login in the 500 ms column cannot take less than 500 ms.
                const int64_t start = NowMicros();
                const int fd = Dial(server.Port(), 0, true);
                // A failed connect is a try that did not get in; the column then falls short of
                // `tries`.
                if (fd < 0)
                    continue;
                SleepMillis(delay);
                if (SendLogin(fd, "Real" + std::to_string(n), PASSWORD) && ReadReply(fd, 20000) == LOGIN_OK) {
                    ++in;
                    times.push_back(static_cast<double>(NowMicros() - start) / 1000.0);
                }
                ::close(fd);
            }
            // One missed login in any column turns the result false, and AttackCommand then
            // returns 1.
            all = all && in == tries;
            std::printf(" %6d/%-5d", in, tries);
        }
        // The times of all six delays are pooled. With 10 tries each, all successful and quickly
        // answered, the median is entry 30 of 60 in sorted order, which falls among the 20 ms
        // logins.
        std::printf("   %.1f / %.1f ms (%lld renewed)\n", Median(times),
                    times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()),
                    static_cast<long long>(attack.Renewed()));
        attack.Stop();
        server.Stop();
    }
    return all;
}

// The owner logs in again and again from 127.0.0.1 while a guesser there
// sends wrong passwords as fast as he is answered, on `guessers`
// connections at once; each minute, how many of the owner's logins got in,
// how many passwords were compared and how many guesses were answered as
// wrong.
void OwnerRun(int seconds, int pauseMs, int guessers)
{
    ServerThread server;
    if (!server.Start(PASSWORD))
        return;
    // A login waits at most the delay it came in: 30 s for each guess
    // compared at its start (with room to spare).
    const int patienceMs = (guessers + 2) * cCommServer::PASSWORD_DELAY_MOST_MS;
    const int64_t start = NowMicros();
    // Rounds up, so 61 seconds give two minutes. `seconds` must be above 0, or the "minutes - 1"
    // below would wrap around; AttackCommand puts in 120 for a zero.
    const int minutes = (seconds + 59) / 60;
    // Turns a clock time into an index for the per-minute lists. A time past the last minute is
    // counted in the last one, so the index stays within the list.
    const auto minuteOf = [&](int64_t at) {
        return std::min<size_t>(static_cast<size_t>(std::max<int64_t>(0, at - start) / 60000000),
                                static_cast<size_t>(minutes) - 1);
    };
    std::atomic<bool> stop{false};
    std::atomic<int64_t> guesses{0};
    std::mutex refusedMutex;
    std::vector<double> refusedAt; // seconds into the run
    std::atomic<int64_t> guessNumber{0};
    const auto guess = [&] {
        while (!stop) {
            // The number is shared by all guessing threads, so no two guesses send the same
            // password.
            const int64_t n = guessNumber++;
            const int fd = Dial(server.Port(), 0, true);
            if (fd < 0) {
                SleepMillis(1);
                continue;
            }
            SendLogin(fd, "Guess", ("guess-" + std::to_string(n)).c_str());
            // Answered, or the run ends: the next guess goes at once.
            for (int i = 0; i < patienceMs / 500 && !stop; ++i) {
                // Waits in slices of half a second so that the end of the run is noticed soon,
                // even while the server holds its answer back.
                const int result = ReadReply(fd, 500);
                if (result == LOGIN_WRONG_PASSWORD) {
                    // The time is taken while the lock is held, so the list stays in time order
                    // across the threads.
                    std::lock_guard<std::mutex> lock(refusedMutex);
                    refusedAt.push_back(static_cast<double>(NowMicros() - start) / 1e6);
                }
                if (result != -1)
                    break;
                // A result of -1 can mean a timeout or a closed connection. Peeking tells them
                // apart without taking any bytes: 0 means the server closed, so waiting on is
                // pointless.
                uint8_t probe;
                if (::recv(fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
                    break;
            }
            ++guesses;
            ::close(fd);
        }
    };
    std::vector<std::thread> guessing;
    for (int g = 0; g < guessers; ++g)
        guessing.emplace_back(guess);
    std::vector<int> in(static_cast<size_t>(minutes), 0);
    // Entry m + 1 holds the total of passwords compared when minute m was over, and entry 0 stays
    // 0, so each minute's share is the difference of two neighbours. Elsewhere 0 stands for "not
    // recorded yet".
    std::vector<int64_t> triedAt(static_cast<size_t>(minutes) + 1, 0);
    std::vector<double> waits;
    int logins = 0, ok = 0;
    // Checked only between logins, so one sent just before the end may still use its full patience
    // and lengthen the run.
    while (NowMicros() - start < static_cast<int64_t>(seconds) * 1000000) {
        const int64_t sent = NowMicros();
        const int fd = Dial(server.Port(), 0, true);
        int result = -1;
        if (fd >= 0 && SendLogin(fd, "Owner", PASSWORD))
            result = ReadReply(fd, patienceMs);
        if (fd >= 0)
            ::close(fd);
        const int64_t now = NowMicros();
        ++logins;
        if (result == LOGIN_OK) {
            ++ok;
            // Credited to the minute in which the login was sent, even when the approval came in a
            // later one.
            ++in[minuteOf(sent)];
            waits.push_back(static_cast<double>(now - sent) / 1000.0);
        }
        SleepMillis(pauseMs);
        // Minute ends are noted only here, after a login and its pause. If one login spans several
        // of them, each gets the same total, and the comparisons all show up in the first of those
        // minutes.
        const size_t done = static_cast<size_t>((NowMicros() - start) / 60000000);
        for (size_t m = 0; m < done && m < triedAt.size() - 1; ++m)
            if (triedAt[m + 1] == 0)
                triedAt[m + 1] = server.Tried();
    }
    // Joining the guessers first makes their counters and the list of times final, so the report
    // below reads them without the lock.
    stop = true;
    for (std::thread& t : guessing)
        t.join();
    const int64_t totalTried = server.Tried();
    server.Stop();
    std::printf("attack owner: %d s beside a greedy guesser at 127.0.0.1 on %d connection%s (%lld guesses sent): the "
                "owner got in %d of %d logins (each waits up to %d s), wait median %.0f ms, slowest %.0f ms\n",
                seconds, guessers, guessers == 1 ? "" : "s", static_cast<long long>(guesses.load()), ok, logins,
                patienceMs / 1000, Median(waits),
                waits.empty() ? 0.0 : *std::max_element(waits.begin(), waits.end()));
    std::printf("attack owner: per minute: owner logins sent that got in / passwords compared / guesses answered "
                "wrong in that minute:");
    for (size_t m = 0; m < in.size(); ++m) {
        // A minute whose end was not recorded takes the final total. With 4 compared by the end of
        // the first minute and 9 in all, the two minutes show 4 and 5.
        const int64_t upto = (m + 1 < triedAt.size() && triedAt[m + 1] != 0) ? triedAt[m + 1] : totalTried;
        // The start of a minute belongs to it and its end does not, so an answer at exactly 60.0 s
        // counts for the second minute. Answers after the last minute appear only in the list of
        // times below.
        const auto wrong = std::count_if(refusedAt.begin(), refusedAt.end(), [&](double at) {
            return at >= 60.0 * static_cast<double>(m) && at < 60.0 * static_cast<double>(m + 1);
        });
        std::printf("  %d / %lld / %lld", in[m], static_cast<long long>(upto - triedAt[m]),
                    static_cast<long long>(wrong));
    }
    std::printf("\nattack owner: guesses answered wrong at (s):");
    for (double at : refusedAt)
        std::printf(" %.1f", at);
    std::printf("\n");
}

// Wrong passwords from `addresses` loopback addresses, each sent once, from
// 8 threads: how many were compared in the time, and the log's lines.
void SpreadRun(int addresses, int seconds)
{
    // Each of the 8 threads has one connection open at a time, so the room needed does not grow
    // with the number of addresses.
    if (DescriptorRoom() < 64) {
        std::printf("attack spread: skipped: too few descriptors free\n");
        return;
    }
    ServerThread server;
    if (!server.Start(PASSWORD))
        return;
    std::atomic<int> next{0}, answered{0};
    const int64_t start = NowMicros();
    const int64_t end = start + static_cast<int64_t>(seconds) * 1000000;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            // The shared counter gives each number to one thread only, so no address is used
            // twice. The end of the run is checked before each guess.
            for (int i = next++; i < addresses && NowMicros() < end; i = next++) {
                const int fd = Dial(server.Port(), i + 1, true);
                if (fd < 0)
                    continue;
                if (SendLogin(fd, "G" + std::to_string(i), ("guess-" + std::to_string(i)).c_str())) {
                    // Waits no longer than the run has left, but at least 1 ms, so the threads all
                    // finish close to the end.
                    const int left = static_cast<int>(std::max<int64_t>(1, (end - NowMicros()) / 1000));
                    if (ReadReply(fd, left) == LOGIN_WRONG_PASSWORD)
                        ++answered;
                }
                ::close(fd);
            }
        });
    for (std::thread& t : threads)
        t.join();
    const double took = static_cast<double>(NowMicros() - start) / 1e6;
    const int64_t tried = server.Tried();
    server.Stop();
    // The rate divides by at least one second so that a very short run is not blown up: 8 compared
    // in 0.5 s prints 480 a minute, not 960.
    std::printf("attack spread: one wrong password from each of %d addresses (8 threads, at most %d s): %lld compared "
                "and %d answered in %.1f s, %.0f compared a minute; %lld log lines\n",
                addresses, seconds, static_cast<long long>(tried), answered.load(), took,
                took > 0 ? static_cast<double>(tried) * 60.0 / std::max(took, 1.0) : 0.0,
                static_cast<long long>(server.Lines()));
}

// The log's lines under floods.
void LogFloods(int logins, int silentAddresses, int silentSeconds)
{
    {
        // Logins from one address, each client leaving at once.
        ServerThread server;
        server.keepText = std::getenv("NETTOOL_ATTACK_LOG") != nullptr;
        if (!server.Start(""))
            return;
        std::atomic<int> next{0}, in{0};
        const int64_t start = NowMicros();
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&] {
                for (int i = next++; i < logins; i = next++) {
                    const int fd = Dial(server.Port(), 0, true);
                    if (fd < 0)
                        continue;
                    if (SendLogin(fd, "F" + std::to_string(i), "") && ReadReply(fd, 5000) == LOGIN_OK)
                        ++in;
                    ::close(fd);
                }
            });
        for (std::thread& t : threads)
            t.join();
        const double took = static_cast<double>(NowMicros() - start) / 1e6;
        // Gives the server time to notice the last clients leaving, so that their log lines are
        // counted as well.
        SleepMillis(200);
        server.Stop();
        std::printf("attack log: %d logins from 127.0.0.1 in %.2f s (%d in): %lld log lines\n", logins, took,
                    in.load(), static_cast<long long>(server.Lines()));
        if (server.keepText)
            std::fputs(server.Text().c_str(), stderr);
    }
    if (DescriptorRoom() < silentAddresses + 16) {
        std::printf("attack log: silent sockets skipped: too few descriptors free\n");
        return;
    }
    {
        ServerThread server;
        if (!server.Start(PASSWORD))
            return;
        SilentRenewers attack;
        // As many sockets as addresses, so each socket has an address of its own and keeps it when
        // it is reopened.
        attack.Start(server.Port(), silentAddresses, 4, silentAddresses);
        SleepMillis(silentSeconds * 1000);
        attack.Stop();
        SleepMillis(200);
        server.Stop();
        std::printf("attack log: silent sockets renewed from %d addresses for %d s (%lld renewed): %lld log lines\n",
                    silentAddresses, silentSeconds, static_cast<long long>(attack.Renewed()),
                    static_cast<long long>(server.Lines()));
    }
}

// Players that log in and then send nothing; a newcomer after `seconds`.
void IdleRun(int seconds)
{
    ServerThread server;
    if (!server.Start(PASSWORD))
        return;
    // Holds the sockets open for the whole wait; nothing is sent or read on them after the login
    // reply.
    std::vector<int> players;
    for (int i = 0; i < cCommServer::MAX_PLAYERS; ++i) {
        const int fd = Dial(server.Port(), 0, true);
        if (fd >= 0 && SendLogin(fd, "Idle" + std::to_string(i), PASSWORD) && ReadReply(fd, 5000) == LOGIN_OK)
            players.push_back(fd);
        else if (fd >= 0)
            ::close(fd);
    }
    SleepMillis(seconds * 1000);
    int in = 0;
    for (int n = 0; n < 5; ++n) {
        const int fd = Dial(server.Port(), 0, true);
        if (fd >= 0 && SendLogin(fd, "Late" + std::to_string(n), PASSWORD) && ReadReply(fd, 5000) == LOGIN_OK)
            ++in;
        if (fd >= 0)
            ::close(fd);
    }
    for (int fd : players)
        ::close(fd);
    server.Stop();
    std::printf("attack idle: %zu players logged in and then silent; %d s later a newcomer got in %d of 5\n",
                players.size(), seconds, in);
}

// The game's own client as a player from 127.0.0.1: what became of one login.
struct PlayerRun {
    bool approved = false;
    double waitMs = 0;         // from its connect to the approval
    bool stillIn = false;      // logged in and heard by the server `stay` after the approval
    // Stays at -1 unless the connection was seen to end after the approval.
    double droppedAfterMs = -1; // closed this long after its approval
    std::string lastLine;      // the client's last log text
};

// Logs in with the game's client and, once approved, plays on for `stayMs`
// (the client sends its keep-alives); gives up after `patienceMs` unanswered.
PlayerRun RealPlayer(ServerThread& server, const std::string& name, int patienceMs, int stayMs,
                     const std::atomic<bool>* stop = nullptr)
{
    PlayerRun run;
    cCommClient client;
    // The callback writes into `run`, and only the latest text is kept.
    client.Start([&](const std::string& text) { run.lastLine = text; });
    client.SetUser(name.c_str(), PASSWORD);
    client.ResolveHost("127.0.0.1", server.Port());
    cPump pump;
    TickClock clock;
    const int64_t start = NowMicros();
    int64_t approvedAt = -1;
    int64_t keepAlivesThen = 0;
    for (;;) {
        pump.Wait(client, 5);
        pump.Run(client);
        client.Poll(clock.ElapsedMs());
        const int64_t now = NowMicros();
        if (approvedAt < 0 && client.LoggedIn()) {
            approvedAt = now;
            run.approved = true;
            run.waitMs = static_cast<double>(now - start) / 1000.0;
            // The count at the approval is the baseline: only keep-alives the server hears after
            // it can prove that the connection still works.
            keepAlivesThen = server.KeepAlives();
        }
        // The client has gone idle, so the connection is over. Before an approval this leaves the
        // result at its defaults, which Fate reports as not answered.
        if (client.State() == COMM_IDLE) {
            if (approvedAt >= 0)
                run.droppedAfterMs = static_cast<double>(now - approvedAt) / 1000.0;
            break;
        }
        // Patience and the stop flag matter only until the approval; after it the player stays for
        // `stayMs` unless the connection ends first.
        if (approvedAt < 0 && (now - start > static_cast<int64_t>(patienceMs) * 1000 || (stop && *stop)))
            break;
        if (approvedAt >= 0 && now - approvedAt >= static_cast<int64_t>(stayMs) * 1000) {
            // The client's own view is not enough, so the server must also count a player and have
            // heard a keep-alive since the approval. Both server figures are totals over all its
            // players.
            run.stillIn = client.LoggedIn() && server.LoggedIn() >= 1 && server.KeepAlives() > keepAlivesThen;
            break;
        }
    }
    client.Disconnect();
    return run;
}

// `stayMs` must be the value that was given to RealPlayer, as the text states it as the time
// stayed.
std::string Fate(const PlayerRun& run, int stayMs)
{
    char text[200];
    if (!run.approved)
        std::snprintf(text, sizeof text, "not answered in time");
    else if (run.stillIn)
        std::snprintf(text, sizeof text, "still logged in %d s after, keep-alives heard", stayMs / 1000);
    else
        std::snprintf(text, sizeof text, "closed %.3f s after approval", run.droppedAfterMs / 1000.0);
    return text;
}

// One wrong password from the address `from`, answered (its result) or not
// within `patienceMs` (-1).
int WrongLogin(uint16_t port, int from, const std::string& password, int patienceMs,
               const std::atomic<bool>* stop = nullptr)
{
    const int fd = Dial(port, from, true);
    if (fd < 0)
        return -1;
    int result = -1;
    // The patience is spent in slices of 250 ms, so 60000 allows 240 reads, and a set stop flag
    // ends the wait within about one slice.
    if (SendLogin(fd, "Guess", password.c_str()))
        for (int i = 0; i < patienceMs / 250 && !(stop && *stop); ++i) {
            result = ReadReply(fd, 250);
            uint8_t probe;
            if (result != -1 || ::recv(fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
                break;
        }
    ::close(fd);
    return result;
}

// The owner mistypes his password `wrong` times, then logs in with the
// game's client: how long he waits and whether he is still in 10 s later.
void DelaysTable()
{
    std::printf("attack delays: N wrong passwords from 127.0.0.1, then the game's client logs in there\n");
    std::printf("%-16s %-12s %s\n", "wrong passwords", "wait (s)", "afterwards");
    for (int wrong : {3, 4, 5}) {
        // A new server for each row, so wrong passwords from the row before do not count towards
        // this one.
        ServerThread server;
        if (!server.Start(PASSWORD))
            return;
        // One after another: each wrong password is answered, closed or given up after 60 s before
        // the next is sent.
        for (int i = 0; i < wrong; ++i)
            WrongLogin(server.Port(), 0, "mistyped-" + std::to_string(i), 60000);
        const PlayerRun run = RealPlayer(server, "Owner", 60000, 10000);
        std::printf("%-16d %-12.1f %s\n", wrong, run.waitMs / 1000.0, Fate(run, 10000).c_str());
        server.Stop();
    }
}

// A guesser at 127.1.0.2 on `connections` at once, each sending a wrong
// password again the moment it is answered or closed; the owner logs in
// from 127.0.0.1 with the game's client `tries` times, each staying 10 s.
void CrowdRun(int connections, int tries, int seconds)
{
    if (DescriptorRoom() < connections + 16) {
        std::printf("attack crowd: skipped: too few descriptors free\n");
        return;
    }
    ServerThread server;
    // Kept in every run, not just on request, because the text is searched for "wait" below.
    server.keepText = true;
    if (!server.Start(PASSWORD))
        return;
    std::atomic<bool> stop{false};
    std::atomic<int64_t> sent{0}, answered{0};
    std::vector<std::thread> guessing;
    // The thread number is copied because the loop changes it while the thread runs; everything
    // else is shared by reference and outlives the threads, which are joined below.
    for (int g = 0; g < connections; ++g)
        guessing.emplace_back([&, g] {
            for (int n = 0; !stop; ++n) {
                ++sent;
                // The ten minutes of patience are cut short by the stop flag, so joining these
                // threads does not take that long.
                if (WrongLogin(server.Port(), 1, "guess-" + std::to_string(g) + "-" + std::to_string(n), 600000,
                               &stop) == LOGIN_WRONG_PASSWORD)
                    ++answered;
                else
                    SleepMillis(1);
            }
        });
    SleepMillis(2000); // the guesser's logins are waiting
    const int64_t start = NowMicros();
    const int64_t end = start + static_cast<int64_t>(seconds) * 1000000;
    std::vector<double> waits;
    int in = 0, stayed = 0, logins = 0;
    std::printf("attack crowd: a guesser at 127.1.0.2 on %d connections; the owner's logins from 127.0.0.1 (game "
                "client):\n",
                connections);
    for (int t = 0; t < tries && NowMicros() < end; ++t) {
        ++logins;
        // The login may wait for all the time that is left. The 10 s stay comes on top, so the
        // last login can carry the run past its end.
        const int left = static_cast<int>((end - NowMicros()) / 1000);
        const PlayerRun run = RealPlayer(server, "Owner", left, 10000);
        std::printf("  login %d: %s%.1f s, %s\n", t + 1, run.approved ? "approved after " : "unanswered after ",
                    run.approved ? run.waitMs / 1000.0 : left / 1000.0, Fate(run, 10000).c_str());
        if (run.approved) {
            ++in;
            waits.push_back(run.waitMs / 1000.0);
        }
        stayed += run.stillIn ? 1 : 0;
        SleepMillis(500);
    }
    // Measured from after the 2 s head start, so the report adds 2.0 to match the span over which
    // passwords were compared.
    const double took = static_cast<double>(NowMicros() - start) / 1e6;
    stop = true;
    for (std::thread& t : guessing)
        t.join();
    const int64_t tried = server.Tried();
    server.Stop();
    // Read after Stop, when the server's thread has ended and its last lines are in the text.
    const std::string text = server.Text();
    int waitLines = 0;
    // Counts every place where the letters occur, so a line that holds them twice counts as two.
    for (size_t at = text.find("wait"); at != std::string::npos; at = text.find("wait", at + 1))
        ++waitLines;
    std::printf("attack crowd: owner in %d of %d (still in 10 s later: %d), wait median %.1f s, slowest %.1f s; "
                "guesser: %lld logins sent, %lld answered wrong, %lld passwords compared in %.0f s; %lld log lines "
                "(%d naming a wait)\n",
                in, logins, stayed, Median(waits), waits.empty() ? 0.0 : *std::max_element(waits.begin(), waits.end()),
                static_cast<long long>(sent.load()), static_cast<long long>(answered.load()),
                static_cast<long long>(tried), took + 2.0, static_cast<long long>(server.Lines()), waitLines);
    if (std::getenv("NETTOOL_ATTACK_LOG") != nullptr)
        std::fputs(text.c_str(), stderr);
}

// Players flooding the log for `seconds`, beside a player of the game's
// client logged in from 127.0.0.1 throughout: logged-in players from
// 127.1.0.2 that send bytes of no message type at once, then from 100
// addresses players that log in and leave.
void PlayerLogFloods(int seconds)
{
    for (int kind = 0; kind < 2; ++kind) {
        ServerThread server;
        server.keepText = std::getenv("NETTOOL_ATTACK_LOG") != nullptr;
        if (!server.Start(PASSWORD))
            return;
        std::atomic<bool> stop{false};
        std::atomic<int64_t> in{0};
        PlayerRun real;
        // Stays one second longer than the flood lasts, so that it is still logged in when the
        // flood ends. `real` belongs to this thread until the join below.
        std::thread player([&] { real = RealPlayer(server, "Real", 10000, seconds * 1000 + 1000); });
        // Lets the game's client log in before the flood begins.
        SleepMillis(500);
        std::atomic<int> next{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&] {
                while (!stop) {
                    const int n = next++;
                    const int from = kind == 0 ? 1 : 2 + n % 100;
                    const int fd = Dial(server.Port(), from, true);
                    if (fd < 0) {
                        SleepMillis(1);
                        continue;
                    }
                    if (SendLogin(fd, "F" + std::to_string(n), PASSWORD) && ReadReply(fd, 2000) == LOGIN_OK) {
                        ++in;
                        if (kind == 0) {
                            const uint8_t garbage[4] = {99, 0, 0, 0};
                            SendAll(fd, garbage, sizeof garbage);
                            uint8_t scratch[512];
                            pollfd p{fd, POLLIN, 0};
                            // Reads and drops what arrives until the server closes the connection,
                            // in at most 20 rounds of 50 ms, so a connection that is left open
                            // costs about one second.
                            for (int i = 0; i < 20 && ::poll(&p, 1, 50) >= 0; ++i)
                                if ((p.revents & POLLIN) != 0 && ::recv(fd, scratch, sizeof scratch, 0) <= 0)
                                    break;
                        }
                    }
                    ::close(fd);
                }
            });
        SleepMillis(seconds * 1000);
        stop = true;
        for (std::thread& t : threads)
            t.join();
        player.join();
        // Read before Stop, so the lines of the server's shutdown are left out here, unlike in the
        // other log figures.
        const int64_t lines = server.Lines();
        server.Stop();
        std::printf("attack playerlog: %s for %d s (%lld logged in): %lld log lines; the game's client beside: "
                    "approved after %.1f s, %s\n",
                    kind == 0 ? "players from 127.1.0.2 sending a message of no type after login"
                              : "players from 100 addresses logging in and leaving",
                    seconds, static_cast<long long>(in.load()), static_cast<long long>(lines), real.waitMs / 1000.0,
                    Fate(real, seconds * 1000 + 1000).c_str());
        if (server.keepText)
            std::fputs(server.Text().c_str(), stderr);
    }
}

} // namespace nettoolattack

int AttackCommand(const std::vector<std::string>& args)
{
    using namespace nettoolattack;
    NetToolOptions options;
    if (!options.Parse(args, {"--what", "--tries", "--seconds", "--pause", "--addresses", "--logins", "--guessers"}))
        return 2;
    const std::string what = options.Text("--what", "pool");
    int tries = 0, seconds = 0, pause = 0, addresses = 0, logins = 0, guessers = 0;
    // A --seconds of 0, given or by default, selects the scenario's own length further down. The
    // limits matter to the scenarios: at least one guesser and one try, and no more addresses than
    // Loopback can number.
    if (!options.Int("--tries", 10, 1, 1000, tries) || !options.Int("--seconds", 0, 0, 3600, seconds) ||
        !options.Int("--pause", 1000, 0, 60000, pause) || !options.Int("--addresses", 1000, 1, 60000, addresses) ||
        !options.Int("--logins", 400, 1, 100000, logins) || !options.Int("--guessers", 1, 1, 64, guessers))
        return 2;
    ::signal(SIGPIPE, SIG_IGN);
    // Only this scenario's outcome decides the exit code. The others return 0 once they have been
    // run, even when they skip for lack of descriptors, and 2 is kept for bad arguments.
    if (what == "pool")
        return PoolTable(tries) ? 0 : 1;
    // --guessers serves two scenarios: the number of guessing connections here and in the crowd
    // run, where --tries is the number of owner logins.
    if (what == "owner")
        OwnerRun(seconds > 0 ? seconds : 120, pause, guessers);
    else if (what == "spread")
        SpreadRun(addresses, seconds > 0 ? seconds : 60);
    else if (what == "log")
        LogFloods(logins, 100, seconds > 0 ? seconds : 20);
    else if (what == "idle")
        IdleRun(seconds > 0 ? seconds : 20);
    else if (what == "delays")
        DelaysTable();
    else if (what == "crowd")
        CrowdRun(guessers, tries, seconds > 0 ? seconds : 600);
    else if (what == "playerlog")
        PlayerLogFloods(seconds > 0 ? seconds : 60);
    else {
        std::fprintf(stderr, "nettool attack: --what takes pool, owner, spread, log, idle, delays, crowd or playerlog\n");
        return 2;
    }
    return 0;
}
