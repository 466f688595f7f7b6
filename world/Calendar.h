#pragma once
// The career's one calendar record: current date, game mode, the user's side,
// the career options and the position of the day advance. Saved raw (104
// bytes) in every saved career, so its layout is part of the file format.
// The day advance itself belongs to the career code.
#include "world/Date.h"
#include "world/Fixture.h"

#include <cstdint>
#include <vector>

enum GameMode : int32_t {
    GAMEMODE_CAREER = 1,
    GAMEMODE_SERIES = 2,
    GAMEMODE_CUSTOM_LEAGUE = 3,
};

enum DayStep : int32_t {
    DAYSTEP_START = 0,
    DAYSTEP_MORNING = 1,
    DAYSTEP_SIMULATE = 2,
    DAYSTEP_USER_SIDES = 3,
    DAYSTEP_CHECK_SELECTION = 4,
    DAYSTEP_USER_MATCH = 5,
    DAYSTEP_MATCH_SCREEN = 7,
    DAYSTEP_SCORECARD = 8,
    DAYSTEP_EVENING = 9,
    DAYSTEP_SCOREBOARD = 10,
    DAYSTEP_END = 15,
};

struct CCalendar {
    int32_t mi_mode = 0;
    int32_t mi_reserved4 = 0;
    int32_t mi_reviewCounter = 0;
    int32_t mi_reserved12 = 0;
    CDate m_date;
    int32_t mi_reserved52 = 0;
    int32_t mi_tagDay = 0;
    int32_t mi_tagMonth = 0;
    int32_t mi_tagNumber = 0;
    uint8_t mb_realSurnames = 0;
    int32_t mi_userTeamId = 0;
    // 1 once a load has brought a career saved by an earlier version onto
    // this version's rules (career/OlderCareers.h): the upgrade is made once
    // in a career's life, and the saves after it say so. The int at this
    // place was written as 0 by the earlier versions.
    int32_t mi_upgraded = 0;
    int32_t mi_userCoachIndex = 0;
    int32_t mi_monthIndex = 0;
    int32_t mi_awaitingReplyItem = 0;
    int32_t mi_dayStep = 0;
    uint8_t mb_holiday = 0;
    uint8_t mb_autosave = 0;
    uint8_t mb_spareOption = 0;
    uint8_t mb_matchSounds = 0;
    uint8_t mb_frozenAges = 0;
    uint8_t mb_frozenAges2 = 0;

    // A new calendar stands at 07:00 on 1 April 2006 (season 362), at the
    // start of a day, with nothing awaiting a reply.
    CCalendar();

    // The daily coach market: vacant club and national posts filled, job
    // offers to the user coaches (career/Coaching.cpp).
    void RunCoachMarket();

    // The day advance (career/DayAdvance.cpp): one call carries the day on
    // until a screen must be shown to the user; the caller calls again on
    // the next request.
    void AdvanceDay();
    // Turns the fixture with this fixture number into a live match
    // (career/MatchCreation.cpp).
    void CreateMatch(int fixtureNumber);
    // The morning's world processing, run once at the start of every day
    // (career/DailyProcessing.cpp), and the season's scheduled events it
    // runs first.
    void ProcessDay();
    void ProcessSeasonEvents();
    // The change of season, the largest step of the career: the season id
    // moves on, the old season's results are folded into the fixtures and
    // the world is made ready for the new season (career/SeasonChange.cpp).
    void ChangeSeason();
    // The end of the day: date forward, finished matches booked, record
    // news, the autosave (career/EndOfDay.cpp).
    void BookEndOfDay();

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("mode", r.mi_mode);
        v.Field("reserved4", r.mi_reserved4);
        v.Field("reviewCounter", r.mi_reviewCounter);
        v.Field("reserved12", r.mi_reserved12);
        v.Record("date", r.m_date);
        v.Field("reserved52", r.mi_reserved52);
        v.Field("tagDay", r.mi_tagDay);
        v.Field("tagMonth", r.mi_tagMonth);
        v.Field("tagNumber", r.mi_tagNumber);
        v.Field("realSurnames", r.mb_realSurnames);
        v.Pad(3);
        v.Field("userTeamId", r.mi_userTeamId);
        v.Field("upgraded", r.mi_upgraded);
        v.Field("userCoachIndex", r.mi_userCoachIndex);
        v.Field("monthIndex", r.mi_monthIndex);
        v.Field("awaitingReplyItem", r.mi_awaitingReplyItem);
        v.Field("dayStep", r.mi_dayStep);
        v.Field("holiday", r.mb_holiday);
        v.Field("autosave", r.mb_autosave);
        v.Field("spareOption", r.mb_spareOption);
        v.Field("matchSounds", r.mb_matchSounds);
        v.Field("frozenAges", r.mb_frozenAges);
        v.Field("frozenAges2", r.mb_frozenAges2);
        v.Pad(2);
    }
};

// The one calendar, owned by the program entry (or a test).
extern CCalendar* g_pCalendar;

// The day advance's own lists, saved with the career:
//  - copies of the fixtures dated today, built at the start of the day and
//    emptied at its end; a copy's status is the day advance's marker
//    (1 match created, 4 a user side plays and waits for its selection);
//  - the user-managed sides that play today, collected before their
//    selection is checked.
extern std::vector<CFixture> g_TodaysFixtures;
extern std::vector<int32_t> g_userSidesToday;

// The pitch of a fixture of today's with a user side, drawn before his
// selection page shows its report: the match made from the fixture plays
// on it, so the report on the page and the toss's are one. Emptied and drawn
// again at the close of every day for the next; the saved game keeps the
// list, so a load changes no pitch a page has reported.
struct CDayPitch {
    int32_t mi_fixtureNumber = 0;
    float mf_bounce = 0.0f;
    float mf_turn = 0.0f;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("fixtureNumber", r.mi_fixtureNumber);
        v.Field("bounce", r.mf_bounce);
        v.Field("turn", r.mf_turn);
    }
};
extern std::vector<CDayPitch> g_dayPitches;
// The day's pitch of the fixture, or null when none was drawn.
const CDayPitch* FindDayPitch(int32_t fixtureNumber);

// The id the next match created takes: 1 in a new career, never reused;
// 0 means "no match".
extern int32_t g_nextMatchId;

// The calendar's current date; a default calendar's date when there is no
// calendar object yet.
const CDate& CurrentDate();

// The calendar's game mode is the international-series mode (false without
// a calendar object).
bool InSeriesMode();
