#pragma once
// Steps the career skipped because the world did not hold what they needed
// (an unknown coach, club or nation, a squad that could not be filled): one
// line each, kept for the tools and the tests, as the database loader keeps
// its problems.
#include <string>
#include <vector>

const std::vector<std::string>& CareerProblems();

// Adds a line (printf-style) and writes it to the debug log too.
void AddCareerProblem(const char* format, ...) __attribute__((format(printf, 1, 2)));

void ClearCareerProblems();
