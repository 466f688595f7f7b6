#pragma once
// nettool: the network game's server and client without the game around
// them, and a bench of the login exchange. Shared pieces of its commands.
#include <cstdint>
#include <string>
#include <vector>

// Options of the form "--name value"; false (with a message) for anything else.
struct NetToolOptions {
    std::vector<std::pair<std::string, std::string>> values;
    bool Parse(const std::vector<std::string>& args, const std::vector<std::string>& known);
    bool Has(const std::string& name) const;
    std::string Text(const std::string& name, const std::string& fallback) const;
    // A whole number within [low, high]; false (with a message) otherwise.
    bool Int(const std::string& name, int fallback, int low, int high, int& out) const;
};

// The password held in a file: its first line without the line end. False
// (with a message that never shows the file's content) when the file cannot
// be read or does not hold one usable password of at most 32 characters.
bool ReadPasswordFile(const std::string& path, std::string& password);

// Milliseconds of a steady clock, whole, with the fractions carried over
// from call to call so that no time is lost.
class TickClock {
public:
    TickClock();
    int ElapsedMs();

private:
    int64_t m_lastMicros = 0;
    int64_t m_carryMicros = 0;
};

int64_t NowMicros();
// Stops at SIGINT or SIGTERM.
void CatchStopSignals();
bool StopRequested();
void SleepMillis(int ms);

int ServeCommand(const std::vector<std::string>& args);
int ConnectCommand(const std::vector<std::string>& args);
int BenchCommand(const std::vector<std::string>& args);
int SiegeCommand(const std::vector<std::string>& args);
int AttackCommand(const std::vector<std::string>& args);
