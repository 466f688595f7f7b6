#include "world/Names.h"

#include "world/Database.h"
#include "world/GameRand.h"
#include "world/SmallRoutines.h"
#include "world/TextInput.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr const char* FALLBACK_COUNTRY = "England";

// "names/<stem><suffix>" in the database set; "" for a stem that could
// leave the names folder (an empty name or one with a path separator).
std::string NameFilePath(const char* stem, const char* suffix)
{
    if (!stem || !*stem || std::strchr(stem, '/') || std::strchr(stem, '\\'))
        return std::string();
    return DatabaseFilePath(std::string("names/") + stem + suffix);
}

// True when a drawn line holds no name: nothing but spaces, tabs and
// carriage returns.
bool IsBlank(const std::string& line)
{
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// Draws one name from a name file into `name`. False when the file cannot
// be opened, its count is not positive, or the drawn line is not there or
// is blank.
bool DrawName(const std::string& path, std::string& name)
{
    if (path.empty() || !g_textInput.Open(path))
        return false;
    bool found = false;
    const int32_t count = ReadCsvIntLine();
    if (count > 0) {
        const int32_t skip = GameRand() % count;
        bool ok = true;
        for (int32_t i = 0; i < skip && ok; ++i)
            ok = g_textInput.SkipLine();
        found = ok && g_textInput.ReadLine(name) && !IsBlank(name);
    }
    g_textInput.Close();
    return found;
}

// The name drawn from the country's file, else from England's; `none` when
// both fail.
std::string DrawCountryName(int32_t countryId, const char* suffix, const char* none)
{
    const CCountry* country = FindCountry(countryId);
    std::string name;
    if (country) {
        // The name may fill its whole field without a NUL.
        std::string stem(country->ms_name, strnlen(country->ms_name, sizeof country->ms_name));
        if (DrawName(NameFilePath(stem.c_str(), suffix), name))
            return name;
    }
    if (DrawName(NameFilePath(FALLBACK_COUNTRY, suffix), name))
        return name;
    return none;
}

void CopyToBuffer(char (&buffer)[TEXT_INPUT_MAX + 1], const std::string& text)
{
    const size_t n = std::min(text.size(), TEXT_INPUT_MAX);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

} // namespace

const char* GetRandomFirstName(int32_t countryId)
{
    static char s_firstName[TEXT_INPUT_MAX + 1];
    CopyToBuffer(s_firstName, DrawCountryName(countryId, "_fnames.csv", NO_FIRST_NAME));
    return s_firstName;
}

const char* GetRandomSurname(int32_t countryId)
{
    static char s_surname[TEXT_INPUT_MAX + 1];
    CopyToBuffer(s_surname, DrawCountryName(countryId, "_snames.csv", ""));
    if (std::strlen(s_surname) < 3) {
        DebugLog("Returning a blank surname..... fixing with Smith");
        CopyToBuffer(s_surname, FALLBACK_SURNAME);
    }
    return s_surname;
}
