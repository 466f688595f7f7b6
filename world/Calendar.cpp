/*
 * Holds the career's shared day state and answers questions about it. The date and mode queries
 * work with or without a calendar object.
 */
#include "world/Calendar.h"

CCalendar* g_pCalendar = nullptr;
std::vector<CFixture> g_TodaysFixtures;
std::vector<int32_t> g_userSidesToday;
std::vector<CDayPitch> g_dayPitches;

const CDayPitch* FindDayPitch(int32_t fixtureNumber)
{
    // The result points into the list, so it is good only until the list changes.
    for (const CDayPitch& p : g_dayPitches)
        if (p.mi_fixtureNumber == fixtureNumber)
            return &p;
    return nullptr;
}
int32_t g_nextMatchId = 1;

CCalendar::CCalendar()
{
    m_date = CDate{};
    m_date.mi_hours = 7;
    m_date.mi_day = 1;
    m_date.mi_month = 4;
    m_date.mi_year = 2006;
    m_date.mi_seasonId = NEW_CALENDAR_SEASON;
    m_date.mi_dayNumber = 0;
    mi_dayStep = DAYSTEP_START;
    mi_awaitingReplyItem = -1;
    mb_frozenAges = 0;
    mb_frozenAges2 = 0;
    mb_realSurnames = 0;
}

const CDate& CurrentDate()
{
    // Static, because the caller receives a reference that must outlive this call.
    static const CCalendar fallback;
    return g_pCalendar ? g_pCalendar->m_date : fallback.m_date;
}

bool InSeriesMode()
{
    return g_pCalendar && g_pCalendar->mi_mode == GAMEMODE_SERIES;
}
