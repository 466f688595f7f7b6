#pragma once
// The international-series mode: a schedule of up to five matches between
// two national sides, played one after another, and the running tally of
// its results. The live and finished match lists hold only the series'
// matches, in schedule order, while the mode runs.
#include "world/Fixture.h"

#include <cstdint>
#include <vector>

enum SeriesMatchKind : int32_t {
    SERIESMATCH_TEST = 802,
    SERIESMATCH_ODI = 803,
    SERIESMATCH_T20 = 807,
};

enum SeriesMatchState : int32_t {
    SERIESMATCHSTATE_NOTPLAYED = 0,
    SERIESMATCHSTATE_STARTED = 1,   // its match is the one live match
    SERIESMATCHSTATE_FINISHED = 2,  // its match is in the finished list
};

enum SeriesResult : int32_t {
    SERIESRESULT_NONE = 0,
    SERIESRESULT_HOMEWIN = 1,
    SERIESRESULT_AWAYWIN = 2,
    SERIESRESULT_DRAW = 3,
    SERIESRESULT_TIE = 4,
};

// One match of the schedule.
struct CSeriesMatch {
    int32_t mi_kind = SERIESMATCH_TEST;
    int32_t mi_spare = 5;       // nothing reads it; the series file keeps it
    int32_t mi_venue = 0;       // ground id
    int32_t mi_state = SERIESMATCHSTATE_NOTPLAYED;
    int32_t mi_result = SERIESRESULT_NONE;
    int32_t mi_homeTeam = 0;    // national team ids
    int32_t mi_awayTeam = 0;
    uint8_t mb_homeHuman = 0;   // a human coaches that side in this match
    uint8_t mb_awayHuman = 0;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("kind", r.mi_kind);
        v.Field("spare", r.mi_spare);
        v.Field("venue", r.mi_venue);
        v.Field("state", r.mi_state);
        v.Field("result", r.mi_result);
        v.Field("homeTeam", r.mi_homeTeam);
        v.Field("awayTeam", r.mi_awayTeam);
        v.Field("homeHuman", r.mb_homeHuman);
        v.Field("awayHuman", r.mb_awayHuman);
    }
};

constexpr int SERIES_TEXT_SIZE = 255;

extern std::vector<CSeriesMatch> g_seriesSchedule; // at most five, in playing order
extern int32_t g_seriesMatchCount;
extern int32_t g_seriesMatchIndex;                 // entry being played or last started; -1 none
extern int32_t g_seriesHomeTeam;                   // chosen countries as index (id - 1); -1 none
extern int32_t g_seriesAwayTeam;
extern uint8_t g_seriesHomeHuman;
extern uint8_t g_seriesAwayHuman;
extern int32_t g_seriesNewMatchKind;
extern int32_t g_seriesTestCount;
extern int32_t g_seriesOdiCount;
extern int32_t g_seriesT20Count;
extern std::vector<int32_t> g_seriesVenues;
extern char g_seriesTitle[SERIES_TEXT_SIZE];       // "%s vs %s"
extern char g_seriesStatusText[SERIES_TEXT_SIZE];  // the status sentence
extern int32_t g_seriesHomeWins;
extern int32_t g_seriesAwayWins;
extern int32_t g_seriesDraws;
extern int32_t g_seriesTies;
extern uint8_t g_seriesStarted;
extern CFixture g_seriesFixture;
