#pragma once
// A career of the generated world in which two tours are played by the
// career's own code (the tours careertool's --scenario runs make): England
// in Australia for two Tests, and a triangular tournament of India, New
// Zealand and Pakistan. They replace the world's calendar of tours, so
// they stand alone in the tour table: the Test tour is tour 1 (index 0),
// the triangular tour 2. The club competition is played beside them from
// the third day. Used by the competition screens' tests and by
// `frame_bench competitions`; it needs no test framework.
#include "career/ScenarioTours.h"
#include "tests/office/OfficeCareer.h"
#include "world/International.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstring>

namespace tourcareer {

inline int32_t NationNamed(const char* name)
{
    for (const CCountry& c : g_Countries)
        if (std::strcmp(c.ms_name, name) == 0)
            return c.mi_id;
    return 0;
}

// The two tours in place of the world's (for CCareerGame's beforeFirstDay).
inline void AddRoadTours()
{
    g_Tours.clear();
    g_Tours.push_back(
        MakeScenarioTour(SCENARIO_TOUR_TESTS, NationNamed("Australia"), NationNamed("England"), 0));
    g_Tours.push_back(MakeScenarioTour(SCENARIO_TRIANGULAR, NationNamed("India"), NationNamed("New Zealand"),
                                       NationNamed("Pakistan")));
}

inline bool ToursFinished()
{
    return !g_Tours.empty() && std::all_of(g_Tours.begin(), g_Tours.end(), [](const CTour& t) {
        return t.mi_state == TOURSTATE_FINISHED;
    });
}

// The days run on as a holiday until both tours are finished; the calls of
// the day advance made (MAX_TOUR_CALLS at most).
constexpr int MAX_TOUR_CALLS = 5000;
inline int PlayToursOut(CCalendar& calendar)
{
    int calls = 0;
    for (; calls < MAX_TOUR_CALLS && !ToursFinished(); ++calls) {
        calendar.mb_holiday = 1;
        officecareer::ContinueDay(calendar);
    }
    calendar.mb_holiday = 0;
    return calls;
}

// The series (Test tour) and the triangular tournament the tours made.
inline int32_t TestSeriesId() { return g_Tours.size() > 0 ? g_Tours[0].mi_seriesId : 0; }
inline int32_t TriangularId() { return g_Tours.size() > 1 ? g_Tours[1].mi_secondId : 0; }

} // namespace tourcareer
