#pragma once
// What the tests that start the game (or a helper program) as a child
// process need to hand to posix_spawn: the environment and the NUL-ended
// argument and environment arrays.
#include <string>
#include <vector>

#include <unistd.h> // environ

namespace childprocess {

// The test's own environment with the given "NAME=value" entries put in
// place of those of the same name; an entry "NAME=" removes NAME.
inline std::vector<std::string> MergedEnvironment(const std::vector<std::string>& env)
{
    std::vector<std::string> merged;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        for (const std::string& mine : env)
            replaced |= entry.substr(0, entry.find('=') + 1) == mine.substr(0, mine.find('=') + 1);
        if (!replaced)
            merged.push_back(entry);
    }
    for (const std::string& mine : env)
        if (mine.back() != '=')
            merged.push_back(mine);
    return merged;
}

// Pointers to the strings, ended by a null pointer, as exec takes them. The
// strings must outlive the array.
inline std::vector<char*> ExecArray(const std::vector<std::string>& strings)
{
    std::vector<char*> array;
    for (const std::string& s : strings)
        array.push_back(const_cast<char*>(s.c_str()));
    array.push_back(nullptr);
    return array;
}

} // namespace childprocess
