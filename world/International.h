#pragma once
// International cricket between national sides: the bilateral series (Test
// and one-day), the triangular one-day tournaments and the tours that make
// them. The records live here; what they do during a career is in career/
// (InternationalSeries.cpp, TriangularTournament.cpp, Tours.cpp). Group
// tournaments keep their record in Competition.h.
//
// The series is saved as a whole record image; the triangular tournament
// and the tour are saved field by field, their scalar fields as described
// here, followed by their lists.
#include "world/Competition.h"
#include "world/Date.h"

#include <cstdint>
#include <string>
#include <vector>

enum SeriesState : int32_t {
    SERIESSTATE_RUNNING = 500,
    SERIESSTATE_FINISHED = 501,
    SERIESSTATE_EXPIRED = 502, // too old for the ranking tables
};

// A run of Tests (odd ids from 601) or one-day internationals (even ids
// from 600) between a host and a touring nation. The pair series of a
// triangular tournament carry its id in mi_triangularId.
struct CInternationalSeries {
    int32_t mi_id = 0;
    int32_t mi_tourValue = 0;         // the creating tour's year value
    int32_t mi_state = SERIESSTATE_RUNNING;
    int32_t mi_side1 = 0;             // the host
    int32_t mi_side2 = 0;             // the tourists
    int32_t mi_matchesScheduled = 0;
    int32_t mi_matchesPlayed = 0;
    int32_t mi_side1Wins = 0;
    int32_t mi_side2Wins = 0;
    int32_t mi_draws = 0;
    int32_t mi_ties = 0;
    int32_t mi_side1RankingMatches = 0;
    int32_t mi_side1RankingPoints = 0;
    int32_t mi_side2RankingMatches = 0;
    int32_t mi_side2RankingPoints = 0;
    int32_t mi_triangularId = 0;      // 0 for a plain series
    int32_t mi_lastSeasonId = 0;      // the season of its last fixture
    int32_t mi_spare1[3] = {};
    int32_t mi_startDay = 0;          // the day the series was created
    int32_t mi_startMonth = 0;
    int32_t mi_startYear = 0;         // its age for the ranking tables
    int32_t mi_firstDay = 0;          // the date of its first fixture
    int32_t mi_firstMonth = 0;
    int32_t mi_firstYear = 0;
    int32_t mi_lastDay = 0;           // the last day of its last fixture
    int32_t mi_lastMonth = 0;
    int32_t mi_lastYear = 0;
    int32_t mi_endDay = 0;            // set when the series is finished
    int32_t mi_endMonth = 0;
    int32_t mi_endYear = 0;
    int32_t mi_seasonId = 0;          // the season of its first fixture
    int32_t mi_spare2 = 0;

    // Career operations (career/InternationalSeries.cpp).
    // One finished match: the tallies, the ranking table's counters (500 for
    // a Test series, 501 for a one-day series), the coaches' records and the
    // sides' job security; one-day series also earn their ranking points.
    void RecordResult(int32_t winnerId, int32_t resultKind);
    void ApplyOdiRankingPoints(int32_t winnerId, int32_t resultKind);
    // At the end of a Test series: the series' ranking points and matches.
    void ApplyTestRankingPoints();
    // Zeroes the counters and the dates (everything after the two sides).
    void ClearTail();
    // "3rd Test Match", "Triangular Tournament (AUS, ENG, IND)", ...; ""
    // beyond the list of titles.
    std::string GetMatchTitle() const;
    // "England lead the series 2-1", "Series is level at 1-1", ... The
    // series' own counters hold the booked results; a match that ended today
    // counts as well from the moment it ended, while it waits in the live
    // list for the evening's booking (UnbookedSeriesResults). Once the end
    // of the day has booked today's results, and until it has moved them to
    // the finished list, the counters alone count (SetTodaysResultsBooked).
    std::string GetStatusText() const;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("id", r.mi_id);
        v.Field("tourValue", r.mi_tourValue);
        v.Field("state", r.mi_state);
        v.Field("side1", r.mi_side1);
        v.Field("side2", r.mi_side2);
        v.Field("matchesScheduled", r.mi_matchesScheduled);
        v.Field("matchesPlayed", r.mi_matchesPlayed);
        v.Field("side1Wins", r.mi_side1Wins);
        v.Field("side2Wins", r.mi_side2Wins);
        v.Field("draws", r.mi_draws);
        v.Field("ties", r.mi_ties);
        v.Field("side1RankingMatches", r.mi_side1RankingMatches);
        v.Field("side1RankingPoints", r.mi_side1RankingPoints);
        v.Field("side2RankingMatches", r.mi_side2RankingMatches);
        v.Field("side2RankingPoints", r.mi_side2RankingPoints);
        v.Field("triangularId", r.mi_triangularId);
        v.Field("lastSeasonId", r.mi_lastSeasonId);
        v.Array("spare1", r.mi_spare1);
        v.Field("startDay", r.mi_startDay);
        v.Field("startMonth", r.mi_startMonth);
        v.Field("startYear", r.mi_startYear);
        v.Field("firstDay", r.mi_firstDay);
        v.Field("firstMonth", r.mi_firstMonth);
        v.Field("firstYear", r.mi_firstYear);
        v.Field("lastDay", r.mi_lastDay);
        v.Field("lastMonth", r.mi_lastMonth);
        v.Field("lastYear", r.mi_lastYear);
        v.Field("endDay", r.mi_endDay);
        v.Field("endMonth", r.mi_endMonth);
        v.Field("endYear", r.mi_endYear);
        v.Field("seasonId", r.mi_seasonId);
        v.Field("spare2", r.mi_spare2);
    }
};

// A one-day tournament of three nations: a league in which every pair meets
// a set number of times, then finals between the top two.
struct CTriangularTournament {
    int32_t mi_id = 0;                // even, from 600, in the series' id space
    int32_t mi_tourId = 0;
    int32_t mi_tourValue = 0;
    std::vector<int32_t> mv_teams;    // host, tourists, third side
    int32_t mi_host = 0;
    int32_t mi_winPoints = 5;
    int32_t mi_tiePoints = 3;
    int32_t mi_lossPoints = 1;
    int32_t mi_drawPoints = 3;
    int32_t mi_meetings = 0;          // league meetings of each pair
    int32_t mi_finals = 0;            // one less for every final without a winner
    CDate m_created;                  // day, month and year only
    int32_t mi_finalist1Wins = 0;
    int32_t mi_finalist2Wins = 0;
    std::vector<int32_t> mv_finalists; // empty during the league
    int32_t mi_spare = 0;
    std::vector<CCompetitionRound> mv_roundDates; // day numbers in the season
    std::vector<CTableRow> mv_table;

    // Career operations (career/TriangularTournament.cpp).
    void Reset();
    void BuildLeagueSchedule();
    void MakeFinals();
    void RecordResult(int32_t homeId, int32_t awayId, int32_t winnerId, int32_t resultKind, int32_t homeBonus,
                      int32_t awayBonus, int32_t homeRuns, int32_t homeBalls, int32_t awayRuns, int32_t awayBalls);
    // The league table's part of RecordResult: the two rows' counters,
    // points and runs, nothing else.
    void BookLeagueTable(int32_t homeId, int32_t awayId, int32_t winnerId, int32_t resultKind, int32_t homeBonus,
                         int32_t awayBonus, int32_t homeRuns, int32_t homeBalls, int32_t awayRuns, int32_t awayBalls);
    void SortTable();
    // The team's row; 0 when it has none (a caller that must not book into
    // another side's row checks the row's team).
    int FindRowIndex(int32_t teamId) const;
    std::string GetStatusText() const;

    // The scalar fields in saved order; the four lists follow them in the
    // saved game (teams, finalists, round dates, table).
    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("id", r.mi_id);
        v.Field("tourId", r.mi_tourId);
        v.Field("tourValue", r.mi_tourValue);
        v.Field("host", r.mi_host);
        v.Field("winPoints", r.mi_winPoints);
        v.Field("tiePoints", r.mi_tiePoints);
        v.Field("lossPoints", r.mi_lossPoints);
        v.Field("drawPoints", r.mi_drawPoints);
        v.Field("meetings", r.mi_meetings);
        v.Field("finals", r.mi_finals);
        v.Record("created", r.m_created);
        v.Field("finalist1Wins", r.mi_finalist1Wins);
        v.Field("finalist2Wins", r.mi_finalist2Wins);
        v.Field("spare", r.mi_spare);
    }
};

enum TourState : int32_t {
    TOURSTATE_SCHEDULED = 1001,
    TOURSTATE_UNDER_WAY = 1002,
    TOURSTATE_FINISHED = 1004,
};

// Tour kinds besides a group tournament's id (505 and above).
enum TourKind : int32_t {
    TOURKIND_TESTS = 0,
    TOURKIND_ODIS = 1,
    TOURKIND_TRIANGULAR = 2,
};

enum TourActionType : int32_t {
    TOURACTION_TOURING_SQUAD = 1,
    TOURACTION_HOST_SQUAD = 2,
    TOURACTION_STAND_DOWN = 3,
    TOURACTION_TEST = 4,
    TOURACTION_THREE_DAY_MATCH = 5,
    TOURACTION_END = 6,
    TOURACTION_ONE_DAY_INTERNATIONAL = 7,
    TOURACTION_TRIANGULAR_FINALS = 8,
    TOURACTION_SUPER_EIGHT = 9,
    TOURACTION_SEMI_FINALS = 10,
    TOURACTION_FOUR_DAY_MATCH = 11,
    TOURACTION_ONE_DAY_MATCH = 12,
    TOURACTION_TWENTY_OVER = 14,
    TOURACTION_SEMI_FINALS_FROM_GROUPS = 91,
};

// Group tournaments a tour may hold: competition ids 505 to 549, except
// the twenty-over internationals' 509.
constexpr int32_t FIRST_GROUP_TOURNAMENT_ID = 505;
constexpr int32_t LAST_GROUP_TOURNAMENT_ID = 549;
bool IsGroupTournamentId(int32_t id);
// A series kind (0..2) or a group tournament's id.
bool IsKnownTourKind(int32_t kind);
// One of the TourActionType codes.
bool IsKnownTourAction(int32_t type);

// A dated step of a tour, counted from its start day.
struct CTourAction {
    int32_t mi_type = 0;
    int32_t mi_dayOffset = 0;
    int32_t mi_spare = 0;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("type", r.mi_type);
        v.Field("dayOffset", r.mi_dayOffset);
        v.Field("spare", r.mi_spare);
    }
};

// A touring nation's visit to a host: a series, a triangular tournament or
// a group tournament, with its dated actions.
struct CTour {
    int32_t mi_id = 0;
    int32_t mi_state = TOURSTATE_SCHEDULED;
    int32_t mi_spare = 0;
    int32_t mi_yearValue = 0;         // copied into its series and tournaments
    int32_t mi_seasonId = 0;
    int32_t mi_startDay = 0;          // day number the action offsets count from
    uint8_t mb_created = 0;           // its records and fixtures exist
    int32_t mi_host = 0;
    int32_t mi_touring = 0;
    int32_t mi_third = 0;             // triangular tournaments only
    int32_t mi_kind = 0;              // a TourKind, or a group tournament's id
    int32_t mi_seriesId = 0;
    int32_t mi_secondId = 0;          // one-day series id, or the triangular's id
    int32_t mi_meetings = 0;          // handed to a new triangular tournament
    int32_t mi_finals = 0;
    std::vector<CTourAction> mv_actions;

    // Career operations (career/Tours.cpp).
    void ProcessDay();
    void Create();
    void BuildSchedule();
    void Finish();
    void PostSeriesNews();

    // The fields before the action list, in saved order (the created flag
    // as one byte); the actions follow as a list in the saved game.
    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("id", r.mi_id);
        v.Field("state", r.mi_state);
        v.Field("spare", r.mi_spare);
        v.Field("yearValue", r.mi_yearValue);
        v.Field("seasonId", r.mi_seasonId);
        v.Field("startDay", r.mi_startDay);
        v.Field("created", r.mb_created);
        v.Field("host", r.mi_host);
        v.Field("touring", r.mi_touring);
        v.Field("third", r.mi_third);
        v.Field("kind", r.mi_kind);
        v.Field("seriesId", r.mi_seriesId);
        v.Field("secondId", r.mi_secondId);
        v.Field("meetings", r.mi_meetings);
        v.Field("finals", r.mi_finals);
    }
};

extern std::vector<CInternationalSeries> g_InternationalSeries;
extern std::vector<CTriangularTournament> g_TriangularTournaments;
extern std::vector<CTour> g_Tours;

// Checked lookups: the first record with the id, nullptr when none.
CInternationalSeries* FindInternationalSeries(int32_t id);
CTriangularTournament* FindTriangularTournament(int32_t id);
CTour* FindTour(int32_t id);
