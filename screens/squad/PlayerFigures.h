#pragma once
// A player's figures as the player page prints them: overs, best bowling,
// the highest score and the derived averages with their "no value" marker.
// The statistics pages and the history table share these so that one block
// of counts reads the same wherever it is shown. Defined with the
// statistics pages, in PlayerStats.cpp.
#include <cstdint>
#include <string>

namespace playerfigures {

// What is printed for an average that has no value, or for best figures
// without a wicket.
constexpr const char* NO_VALUE = "-";

// Balls as overs, "%d.%d": whole overs and the balls of the unfinished one
// ("2.1" for 13 balls, "2.0" for 12). A negative count (a damaged block)
// keeps its sign in front: "-2.1".
std::string Overs(int32_t balls);

// Best bowling, "%d-%d" of wickets and runs; "-" when there is no wicket,
// whatever the runs.
std::string BestFigures(int32_t wickets, int32_t runs);

// The highest score: "%d*" when he was not out, else "%d".
std::string HighScore(int32_t runs, uint8_t notOut);

// A derived value, "%1.2f", or "-" when it equals its marker
// (NO_BATTING_AVERAGE, NO_BOWLING_AVERAGE, NO_ECONOMY of world/Player.h).
std::string Average(float value, float marker);
std::string Average(double value, double marker);

} // namespace playerfigures
