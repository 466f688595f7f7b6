#pragma once
// careertool's commands and the small helpers they share.
#include <string>
#include <vector>

// A whole decimal int, or false.
bool ParseInt(const std::string& text, int& out);

// Reads "--name value" pairs into ints; false (with a message) for an
// unknown name, a missing or bad value.
struct CIntOption {
    const char* name;
    int* value;
    bool required;
};
bool ParseIntOptions(const std::vector<std::string>& args, const std::vector<CIntOption>& options);

// The commands; each gives the tool's exit code.
int RunClubs(const std::vector<std::string>& args);
int RunMarket(const std::vector<std::string>& args);
int RunNewsBench(const std::vector<std::string>& args);
