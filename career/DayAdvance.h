#pragma once
// The career's day: which user sides play today, and the set-up of a new
// career's world before its first day. The day advance itself is
// CCalendar::AdvanceDay (world/Calendar.h).

// Whether the club or the national side of the served user coach is a side
// of a fixture dated today or of a live match (the competition id decides
// which of his two sides is compared).
bool UserTeamPlaysToday();

// Turns the world just read from the databases into the first day of a
// career: calendar, elevens, contracts, forms, statistics labels, club and
// coach values, ground defaults (career/NewCareer.cpp).
void SetupNewCareerWorld();
