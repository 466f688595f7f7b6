// nettool serve | connect | bench: see the README.
#include "NetTool.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

namespace nettoolmain {

void Usage()
{
    std::fprintf(stderr,
                 "usage: nettool serve [--bind 127.0.0.1] [--port P] [--password-file F] [--seconds N]"
                 " [--time-scale K]\n"
                 "       nettool connect --port P --name N [--password-file F] [--seconds N]\n"
                 "       nettool bench [--clients 8] [--logins 1000]\n"
                 "       nettool siege [--logins 20] [--connections 1000] [--guess-minutes 5]\n"
                 "       nettool attack --what pool|owner|spread|log|idle|delays|crowd|playerlog [--tries 10] [--seconds N]\n"
                 "                      [--pause MS] [--guessers 1]\n"
                 "                      [--addresses 1000] [--logins 400]\n");
}

// This type with volatile is what the language lets a signal handler write; the loops read it
// through StopRequested.
volatile std::sig_atomic_t g_stop = 0;

void OnStopSignal(int)
{
    g_stop = 1;
}

} // namespace nettoolmain

// Arguments are read strictly in pairs, name then value, and the value is taken as it stands even
// if it begins with dashes. Pairs read before an error stay in values, so callers give up on
// false.
bool NetToolOptions::Parse(const std::vector<std::string>& args, const std::vector<std::string>& known)
{
    for (size_t i = 0; i < args.size(); i += 2) {
        bool isKnown = false;
        for (const std::string& k : known)
            isKnown = isKnown || args[i] == k;
        if (!isKnown) {
            std::fprintf(stderr, "nettool: unknown option \"%s\"\n", args[i].c_str());
            return false;
        }
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "nettool: %s needs a value\n", args[i].c_str());
            return false;
        }
        values.emplace_back(args[i], args[i + 1]);
    }
    return true;
}

bool NetToolOptions::Has(const std::string& name) const
{
    for (const auto& v : values)
        if (v.first == name)
            return true;
    return false;
}

// The first match wins, so a repeated option keeps its earliest value.
std::string NetToolOptions::Text(const std::string& name, const std::string& fallback) const
{
    for (const auto& v : values)
        if (v.first == name)
            return v.second;
    return fallback;
}

// A missing option yields the fallback without a range check, which lets callers use an
// out-of-range number for "not given". On a bad value out still holds the fallback and the result
// is false.
bool NetToolOptions::Int(const std::string& name, int fallback, int low, int high, int& out) const
{
    out = fallback;
    if (!Has(name))
        return true;
    const std::string text = Text(name, "");
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The end test rejects "12x", errno catches numbers too big for a long, and the empty test is
    // needed because strtol accepts an empty text as 0. The range is checked on the long, before
    // the cast could cut it.
    if (text.empty() || *end != '\0' || errno != 0 || value < low || value > high) {
        std::fprintf(stderr, "nettool: %s takes a whole number from %d to %d\n", name.c_str(), low, high);
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// The caller's password is written only on success.
bool ReadPasswordFile(const std::string& path, std::string& password)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "nettool: cannot read the password file\n");
        return false;
    }
    // A password is short: more than a line's worth is not a password file.
    std::string text;
    char buffer[256];
    file.read(buffer, sizeof buffer);
    text.assign(buffer, static_cast<size_t>(file.gcount()));
    // A full buffer may mean more was left unread, so at most 255 bytes are accepted rather than a
    // cut-off password.
    if (text.size() == sizeof buffer) {
        std::fprintf(stderr, "nettool: the password file holds more than a password\n");
        return false;
    }
    const size_t lineEnd = text.find('\n');
    if (lineEnd != std::string::npos) {
        // Trailing line ends are fine, further text is not. From "abc\r\n" the resize leaves
        // "abc\r" and the step after it drops the "\r".
        if (text.find_first_not_of("\r\n", lineEnd) != std::string::npos) {
            std::fprintf(stderr, "nettool: the password file holds more than one line\n");
            return false;
        }
        text.resize(lineEnd);
    }
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and be taken for control
        // characters. The length limit below counts bytes, not letters.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            std::fprintf(stderr, "nettool: the password file holds a control character\n");
            return false;
        }
    }
    if (text.empty() || text.size() > 32) {
        std::fprintf(stderr, "nettool: the password must be 1 to 32 characters\n");
        return false;
    }
    password = text;
    return true;
}

int64_t NowMicros()
{
    using namespace std::chrono;
    // The steady clock doesn't jump when the system time is set, so differences hold; the value
    // itself is no date.
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

TickClock::TickClock() : m_lastMicros(NowMicros()) {}

// The part below a millisecond is carried over: 2600 microseconds return 2 and keep 600, and 500
// more then return 1 and keep 100. Without this, a fast loop would see 0 forever. Time beyond
// 60000 ms in one call is dropped, not carried.
int TickClock::ElapsedMs()
{
    const int64_t now = NowMicros();
    m_carryMicros += now - m_lastMicros;
    m_lastMicros = now;
    const int64_t ms = m_carryMicros / 1000;
    m_carryMicros -= ms * 1000;
    return static_cast<int>(ms > 60000 ? 60000 : ms);
}

void CatchStopSignals()
{
    // Zeroed flags leave out SA_RESTART, so a signal breaks off a blocking wait and the loops see
    // the stop request soon.
    struct sigaction action {};
    action.sa_handler = nettoolmain::OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopRequested()
{
    return nettoolmain::g_stop != 0;
}

void SleepMillis(int ms)
{
    // Split because nanoseconds must stay below a full second: 1500 ms becomes 1 s and 500000000
    // ns. A signal cuts the sleep short and the rest isn't slept.
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
}

int main(int argc, char** argv)
{
    // Line buffering even into a pipe or file, so log lines appear as they are written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc < 2) {
        nettoolmain::Usage();
        return 2;
    }
    const std::string command = argv[1];
    // Relies on the argc check above; with a command alone the range is empty.
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "serve")
        return ServeCommand(args);
    if (command == "connect")
        return ConnectCommand(args);
    if (command == "bench")
        return BenchCommand(args);
    if (command == "siege")
        return SiegeCommand(args);
    if (command == "attack")
        return AttackCommand(args);
    nettoolmain::Usage();
    return 2;
}
