#pragma once
// The career's day: which user sides play today, and the set-up of a new
// career's world before its first day. The day advance itself is
// CCalendar::AdvanceDay (world/Calendar.h).
#include <cstdint>

// Whether the club or the national side of the served user coach is a side
// of a fixture dated today or of a live match (the competition id decides
// which of his two sides is compared).
bool UserTeamPlaysToday();

// Turns the world just read from the databases into the first day of a
// career: calendar, elevens, contracts, forms, statistics labels, club and
// coach values, ground defaults (career/NewCareer.cpp).
void SetupNewCareerWorld();

// True for every step the day advance knows (the DAYSTEP_ values); any other
// value is a damaged calendar. The day advance starts a day again from an
// unknown step, and a saved game holding one is refused.
bool IsKnownDayStep(int32_t step);
