#pragma once
// The match-report checker (tests/engine/html_report_check.py, on Python's
// own html.parser) run on a written page.
#include <sys/wait.h>

#include <cstdio>
#include <string>

// The checker on a page with its options: its exit status (-1 when it could
// not run or did not exit) and, added to output, what it printed.
inline int RunReportCheck(const std::string& page, const std::string& options, std::string& output)
{
    const std::string script = std::string(KB_TESTS_SOURCE_DIR) + "/engine/html_report_check.py";
    const std::string command = "python3 '" + script + "' '" + page + "' " + options + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
