/*
 * Builds a ready-made tour for one of a fixed set of scenarios. MakeScenarioTour picks the start
 * day and the list of actions, and NewScenarioTour adds the id, the sides and the calendar's year
 * and season. The tour is returned by value and not added to g_Tours, which is left to the caller.
 * g_pCalendar must be set before either function is called.
 */
#include "career/ScenarioTours.h"

#include "world/Calendar.h"
#include "world/WorldTables.h"

#include <utility>

CTour NewScenarioTour(int32_t kind, int32_t host, int32_t touring, int32_t startDay,
                      std::vector<CTourAction> actions)
{
    CTour tour;
    // With 12 tours in g_Tours the new id is 13. Two tours made before the first is stored would
    // share an id.
    tour.mi_id = static_cast<int32_t>(g_Tours.size()) + 1;
    tour.mi_state = TOURSTATE_SCHEDULED;
    tour.mi_yearValue = g_pCalendar->m_date.mi_year;
    tour.mi_seasonId = g_pCalendar->m_date.mi_seasonId;
    tour.mi_startDay = startDay;
    tour.mi_host = host;
    tour.mi_touring = touring;
    tour.mi_kind = kind;
    tour.mv_actions = std::move(actions);
    return tour;
}

CTour MakeScenarioTour(ScenarioTourKind kind, int32_t host, int32_t touring, int32_t third)
{
    // The second value of each action counts from the tour's start, so the late tour also opens at
    // 0 although it starts on day 150.
    switch (kind) {
    case SCENARIO_TOUR_ODIS:
        return NewScenarioTour(TOURKIND_ODIS, host, touring, 10,
                               {{TOURACTION_TOURING_SQUAD, 0, 0},
                                {TOURACTION_HOST_SQUAD, 3, 0},
                                {TOURACTION_ONE_DAY_MATCH, 5, 0},
                                {TOURACTION_ONE_DAY_INTERNATIONAL, 8, 0},
                                {TOURACTION_ONE_DAY_INTERNATIONAL, 10, 0},
                                {TOURACTION_ONE_DAY_INTERNATIONAL, 12, 0},
                                {TOURACTION_STAND_DOWN, 14, 0},
                                {TOURACTION_END, 15, 0}});
    case SCENARIO_TRIANGULAR: {
        std::vector<CTourAction> actions = {{TOURACTION_TOURING_SQUAD, 0, 0}, {TOURACTION_HOST_SQUAD, 2, 0}};
        // Six league rounds, then the two finals' dates.
        for (int32_t offset : {4, 6, 8, 10, 12, 14, 17, 19})
            actions.push_back({TOURACTION_ONE_DAY_INTERNATIONAL, offset, 0});
        // The list is not in ascending order here: 16 follows 17 and 19, though it falls between
        // the last league round at 14 and the first final at 17.
        actions.push_back({TOURACTION_TRIANGULAR_FINALS, 16, 0});
        actions.push_back({TOURACTION_STAND_DOWN, 21, 0});
        actions.push_back({TOURACTION_END, 22, 0});
        CTour tour = NewScenarioTour(TOURKIND_TRIANGULAR, host, touring, 10, actions);
        // Only this case uses the third side; the others ignore the argument.
        tour.mi_third = third;
        // Three sides make three pairs, and two meetings each give the six league rounds at 4 to
        // 14. The two finals take 17 and 19, so a change to either number needs matching offsets
        // above.
        tour.mi_meetings = 2;
        tour.mi_finals = 2;
        return tour;
    }
    case SCENARIO_TOUR_LATE:
        return NewScenarioTour(TOURKIND_TESTS, host, touring, 150,
                               {{TOURACTION_TOURING_SQUAD, 0, 0},
                                {TOURACTION_HOST_SQUAD, 3, 0},
                                {TOURACTION_TEST, 10, 0},
                                {TOURACTION_TEST, 40, 0},
                                {TOURACTION_STAND_DOWN, 46, 0},
                                {TOURACTION_END, 47, 0}});
    case SCENARIO_TOUR_TESTS:
    // A kind outside the listed values also gets the Test tour.
    default:
        return NewScenarioTour(TOURKIND_TESTS, host, touring, 10,
                               {{TOURACTION_TOURING_SQUAD, 0, 0},
                                {TOURACTION_HOST_SQUAD, 3, 0},
                                {TOURACTION_THREE_DAY_MATCH, 5, 0},
                                {TOURACTION_TEST, 10, 0},
                                {TOURACTION_TEST, 20, 0},
                                {TOURACTION_STAND_DOWN, 26, 0},
                                {TOURACTION_END, 27, 0}});
    }
}
