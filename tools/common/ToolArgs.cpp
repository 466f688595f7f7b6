/*
 * Parses and applies command-line arguments, changing the caller's values only on success.
 */
#include "ToolArgs.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

bool ParseInt(const std::string& text, int& out)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test, since strtol stops at its '\0' as after a whole number; "12x"
    // stops at 'x'.
    if (text.empty() || *end != '\0' || value < -2147483647L || value > 2147483647L)
        return false;
    out = static_cast<int>(value);
    return true;
}

bool EnterGameFolder(std::vector<std::string>& args, const char* tool)
{
    if (args.size() < 2 || args[0] != "--game")
        return true;
    if (chdir(args[1].c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot enter the game folder \"%s\"\n", tool, args[1].c_str());
        return false;
    }
    args.erase(args.begin(), args.begin() + 2);
    return true;
}
