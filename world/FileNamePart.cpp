/*
 * Builds file name pieces from untrusted text and from a time.
 */
#include "world/FileNamePart.h"

std::string FileNamePart(const char* text, size_t size)
{
    std::string out;
    if (!text)
        return out;
    // The size test comes first, so an unterminated field is not read past its end.
    for (size_t i = 0; i < size && text[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F)
            continue;
        // Testing `out` rather than `i` also catches dots after dropped characters: "/..a" gives
        // "a".
        if (c == '.' && out.empty())
            continue;
        out += static_cast<char>(c);
    }
    return out;
}

std::string FileTimeStamp(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32] = "";
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M", &local);
    return stamp;
}
