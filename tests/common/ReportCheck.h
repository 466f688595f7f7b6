#pragma once
// The HTML checkers (Python scripts on Python's own html.parser, beside the
// tests that use them) run on a written page: the match report's
// (tests/engine/html_report_check.py) and the series summary's
// (tests/career/series_summary_check.py).
#include <sys/wait.h>

#include <cstdio>
#include <string>

// A checker script (its path below the tests' source folder) on a page with
// its options: its exit status (-1 when it could not run or did not exit)
// and, added to output, what it printed.
inline int RunHtmlCheck(const char* script, const std::string& page, const std::string& options,
                        std::string& output)
{
    const std::string path = std::string(KB_TESTS_SOURCE_DIR) + "/" + script;
    const std::string command = "python3 '" + path + "' '" + page + "' " + options + " 2>&1";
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

// The match-report checker.
inline int RunReportCheck(const std::string& page, const std::string& options, std::string& output)
{
    return RunHtmlCheck("engine/html_report_check.py", page, options, output);
}
