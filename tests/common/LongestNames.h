#pragma once
// The longest names of the world's data, for the tests that draw pages
// with them: the longest surname and first name any player can bear (the
// players of the world and the nations' name files that new players are
// named from), the longest initials of a player and the longest club name.
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace longestnames {

struct CLongestNames {
    std::string ms_surname;
    std::string ms_firstName;
    std::string ms_initials;
    std::string ms_club;
};

template <size_t N>
std::string Field(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// `name` kept when it is longer and still fits a field of `room` bytes.
inline void KeepLonger(std::string& longest, const std::string& name, size_t room)
{
    if (name.size() > longest.size() && name.size() < room)
        longest = name;
}

// The names of every name file of the game folder's world whose file name
// ends so (a count line, then a name a line).
inline void LongestInNameFiles(const std::string& gameFolder, const char* ending, std::string& longest, size_t room)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(gameFolder) / "db" / "aus" / "names";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const size_t n = std::strlen(ending);
        if (name.size() < n || name.compare(name.size() - n, std::string::npos, ending) != 0)
            continue;
        std::ifstream in(entry.path());
        std::string line;
        std::getline(in, line); // the count
        while (std::getline(in, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
                line.pop_back();
            KeepLonger(longest, line, room);
        }
    }
}

// The longest names of the loaded world and of the game folder's name
// files.
inline CLongestNames LongestNames(const std::string& gameFolder)
{
    CLongestNames n;
    for (const CPlayer& p : g_Players) {
        KeepLonger(n.ms_surname, Field(p.ms_surname), sizeof p.ms_surname);
        KeepLonger(n.ms_firstName, Field(p.ms_firstName), sizeof p.ms_firstName);
        KeepLonger(n.ms_initials, Field(p.ms_initials), sizeof p.ms_initials);
    }
    LongestInNameFiles(gameFolder, "_snames.csv", n.ms_surname, sizeof(CPlayer::ms_surname));
    LongestInNameFiles(gameFolder, "_fnames.csv", n.ms_firstName, sizeof(CPlayer::ms_firstName));
    for (const CTeam& t : g_Teams)
        KeepLonger(n.ms_club, Field(t.ms_name), sizeof t.ms_name);
    return n;
}

} // namespace longestnames
