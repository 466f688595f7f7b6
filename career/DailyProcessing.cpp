// The morning's world processing, run once at the start of every day before
// any match of the day is created: the season's scheduled events first,
// then the daily updates of the world.
#include "career/CareerProblems.h"
#include "career/News.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

namespace {

enum SeasonEventType : int32_t {
    SEASONEVENT_START = 0,
    SEASONEVENT_END = 1,
    SEASONEVENT_QUARTER_FINALS = 2,
    SEASONEVENT_SEMI_FINALS = 3,
    SEASONEVENT_FINAL = 4,
    SEASONEVENT_NEW_SEASON = 5,
    SEASONEVENT_CONTRACTS_USER = 6,
    SEASONEVENT_CONTRACTS_COMPUTER = 7,
};

// Whether an event row's season selector picks this season: every April
// season (even ids), every October season (odd ids), or one season.
bool SelectorMatches(int32_t selector, int32_t seasonId)
{
    const bool even = (seasonId & 1) == 0;
    if (selector == EVENT_APRIL_SEASONS)
        return even;
    if (selector == EVENT_OCTOBER_SEASONS)
        return !even;
    return selector == seasonId;
}

const char* EventName(int32_t type)
{
    switch (type) {
    case SEASONEVENT_START: return "start";
    case SEASONEVENT_END: return "season end";
    case SEASONEVENT_QUARTER_FINALS: return "quarter-finals";
    case SEASONEVENT_SEMI_FINALS: return "semi-finals";
    case SEASONEVENT_FINAL: return "final";
    default: return "event";
    }
}

// A competition's step of types 0 to 4. A row whose competition is missing
// is marked done as well, so that it is reported once, not every time the
// day comes round again.
void RunCompetitionEvent(CCompetitionEvent& row, const CDate& today)
{
    row.mb_done = 1;
    CCompetition* competition = FindCompetition(row.mi_competitionId);
    if (!competition) {
        AddCareerProblem("Season %d day %d: no competition %d for its %s, skipped", today.mi_seasonId,
                         today.mi_dayNumber, row.mi_competitionId, EventName(row.mi_eventType));
        return;
    }
    switch (row.mi_eventType) {
    case SEASONEVENT_START: competition->Start(); break;
    case SEASONEVENT_END: competition->EndSeason(); break;
    case SEASONEVENT_QUARTER_FINALS: competition->MakeQuarterFinals(); break;
    case SEASONEVENT_SEMI_FINALS: competition->MakeSemiFinals(); break;
    case SEASONEVENT_FINAL: competition->MakeFinal(); break;
    default: break;
    }
}

} // namespace

void CCalendar::ProcessSeasonEvents()
{
    // By index: a competition's step may add to the world's tables, never
    // to this one, but the row is looked up afresh each time all the same.
    for (size_t i = 0; i < g_CompetitionEvents.size(); ++i) {
        CCompetitionEvent& row = g_CompetitionEvents[i];
        if (row.mi_dayNumber != m_date.mi_dayNumber || row.mb_done != 0 ||
            !SelectorMatches(row.mi_seasonSelector, m_date.mi_seasonId))
            continue;
        switch (row.mi_eventType) {
        case SEASONEVENT_START:
        case SEASONEVENT_END:
        case SEASONEVENT_QUARTER_FINALS:
        case SEASONEVENT_SEMI_FINALS:
        case SEASONEVENT_FINAL:
            RunCompetitionEvent(g_CompetitionEvents[i], m_date);
            break;
        case SEASONEVENT_NEW_SEASON:
            ChangeSeason();
            break;
        default:
            // The central contracts are not run yet; any other type does
            // nothing.
            break;
        }
    }
}

void CCalendar::ProcessDay()
{
    // The season's events of today.
    ProcessSeasonEvents();

    // The coach market: vacant posts filled, offers to the user coaches.
    RunCoachMarket();

    // The weather follows the month.
    mi_monthIndex = m_date.mi_month - 1;
    for (CClimate& climate : g_Climates)
        climate.UpdateWeatherForecast();

    // News posted for tomorrow is in the inbox when the next day begins.
    const CDate tomorrow = TomorrowsDate();
    for (CUserCoach& coach : g_UserCoaches)
        coach.DeliverNews(tomorrow.mi_day, tomorrow.mi_month, tomorrow.mi_year);

    // The first user coach is served; his side is his national side when he
    // has one, else his club.
    mi_userCoachIndex = 0;
    if (!g_UserCoaches.empty()) {
        const CStaff& coach = g_UserCoaches.front().m_coach;
        mi_userTeamId = coach.mi_countryId > 0 ? coach.mi_countryId : coach.mi_teamId;
    }

    // Every coach's tenure counts the day.
    for (CStaff& coach : g_Staff)
        coach.CountTenureDay();
}
