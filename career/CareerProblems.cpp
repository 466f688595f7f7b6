// The career's list of skipped steps.
#include "career/CareerProblems.h"

#include "world/SmallRoutines.h"

#include <cstdarg>
#include <cstdio>

namespace {
// The list is a static inside the function, so it exists before the first caller can add to it,
// whatever order the program's globals start in.
std::vector<std::string>& Problems()
{
    static std::vector<std::string> problems;
    return problems;
}
} // namespace

const std::vector<std::string>& CareerProblems() { return Problems(); }

void AddCareerProblem(const char* format, ...)
{
    // A line longer than 511 characters is cut to fit.
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Problems().emplace_back(line);
    DebugLog("%s", line);
}

void ClearCareerProblems() { Problems().clear(); }
