#pragma once
// worldtool's name commands.
#include <string>
#include <vector>

// names <countryId> <N> [--seed S]: draws N first names and surnames for a
// country from the database set's name files, one "first surname" a line.
int RunNames(const std::vector<std::string>& args, double loadMs);
