#pragma once
// A count with its noun, singular for one and plural otherwise: "1 ball",
// "0 balls", "6 balls". Every text that counts something says it this way.
#include <string>

// The noun alone, as the count asks for it.
inline const char* CountNoun(long long count, const char* one, const char* many)
{
    return count == 1 ? one : many;
}

// "<count> <noun>".
inline std::string CountText(long long count, const char* one, const char* many)
{
    return std::to_string(count) + " " + CountNoun(count, one, many);
}
