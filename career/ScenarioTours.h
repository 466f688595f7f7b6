#pragma once
// Tours made in memory, for the tools and tests that want an international
// tour played by the career's own code from the first days of a career:
// careertool's --scenario runs and the screens' tests use the same ones.
// Each is dated in the calendar's current season; adding it to g_Tours
// before the career's first day lets the day advance create its series,
// tournament and fixtures on day 0 and play them through the match engine.
#include "world/International.h"

#include <cstdint>
#include <vector>

enum ScenarioTourKind : int32_t {
    // Squads, a three-day match against a state side on day 5, two Tests
    // from day 10, the host stood down, the end on day 27.
    SCENARIO_TOUR_TESTS = 0,
    // The same with a one-day match and three one-day internationals.
    SCENARIO_TOUR_ODIS,
    // The host, the tourists and the third side: each pair meets twice
    // (six league rounds), then two finals between the top two.
    SCENARIO_TRIANGULAR,
    // Squads and a Test from day 150, then a second Test, the host stood
    // down and the end on days past the April season's last (182), which
    // never come: a tour left unfinished.
    SCENARIO_TOUR_LATE,
};

// A tour with the next free id in g_Tours, scheduled in the calendar's
// year and season from `startDay`, of the kind and with the steps given.
// Needs the calendar.
CTour NewScenarioTour(int32_t kind, int32_t host, int32_t touring, int32_t startDay,
                      std::vector<CTourAction> actions);

// One of the tours above between the nations given (`third` only for the
// triangular tournament). Needs the calendar.
CTour MakeScenarioTour(ScenarioTourKind kind, int32_t host, int32_t touring, int32_t third);
