/*
 * Prints random names for one country, one full name a line. RunNames checks its arguments, seeds
 * the game generator once and then draws a first name and a surname in turn. The names go to
 * stdout and the status line to stderr, so a redirected list holds names alone.
 */
#include "NamesCommands.h"

#include "world/GameRand.h"
#include "world/Names.h"
#include "world/WorldTables.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace {

constexpr long MAX_NAMES = 100000;

// The whole text as a decimal integer in lo..hi.
bool ParseInt(const std::string& text, long lo, long hi, long& value)
{
    // from_chars skips no leading space or plus sign, and ptr must reach the end, so "12x" and an
    // empty text both fail.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= lo && value <= hi;
}

int NamesUsage()
{
    std::fprintf(stderr, "worldtool: names <countryId> <N> [--seed S]  (N from 1 to %ld)\n", MAX_NAMES);
    return 2;
}

} // namespace

int RunNames(const std::vector<std::string>& args, double)
{
    long country = 0, count = 0, seed = 0;
    if ((args.size() != 2 && args.size() != 4) || !ParseInt(args[0], 0, INT32_MAX, country) ||
        !ParseInt(args[1], 1, MAX_NAMES, count))
        return NamesUsage();
    if (args.size() == 4) {
        if (args[2] != "--seed" || !ParseInt(args[3], 0, UINT32_MAX, seed))
            return NamesUsage();
    } else {
        // The mask keeps the low 31 bits of the clock, so the seed printed below is never negative
        // and --seed accepts it for a later run.
        seed = static_cast<long>(std::time(nullptr) & 0x7fffffff);
    }
    GameSrand(static_cast<uint32_t>(seed));
    if (const CCountry* c = FindCountry(static_cast<int32_t>(country)))
        std::fprintf(stderr, "%ld names for %s (country %ld), seed %ld\n", count, c->ms_name, country, seed);
    else
        std::fprintf(stderr, "country %ld is not loaded: drawing from the fall-back lists, seed %ld\n", country, seed);
    for (long i = 0; i < count; ++i) {
        // Two buffers: the first name is printed before the surname's call.
        std::printf("%s ", GetRandomFirstName(static_cast<int32_t>(country)));
        std::printf("%s\n", GetRandomSurname(static_cast<int32_t>(country)));
    }
    return 0;
}
