#pragma once
// The ranked statistics tables of the competition centre, the tournament
// summaries and the series pages, computed on demand from the finished
// matches' scorecards: highest scores, best bowling, boundaries, most runs
// off an over, team totals, and the batting and bowling averages with the
// most runs and wickets. Nothing here is stored; every call starts afresh.
#include "career/MatchList.h"

#include <cstdint>
#include <string>
#include <vector>

struct CTableRow;

enum StatsCategory : int32_t {
    STATS_HIGHEST_SCORE = 1001,         // a row per batting line
    STATS_BEST_BOWLING = 1002,          // a row per bowling line
    STATS_MOST_FOURS = 1003,            // batting lines with a four
    STATS_MOST_SIXES = 1004,            // batting lines with a six
    STATS_MOST_BOUNDARIES = 1005,       // batting lines with a four or a six
    STATS_MOST_RUNS_OFF_OVER = 1006,    // overs of 7 runs or more
    STATS_HIGHEST_TEAM_TOTALS = 1007,   // innings of at least a run
    STATS_LOWEST_TEAM_TOTALS = 1008,    // all-out innings of at least a run
    STATS_BATTING_AVERAGES = 1009,      // a row per player
    STATS_BOWLING_AVERAGES = 1010,      // a row per player who bowled a ball
    STATS_MOST_RUNS = 1011,             // a row per player
    STATS_MOST_WICKETS = 1012,          // a row per player who bowled a ball
};

// One row of a player table. What a field holds depends on the category:
//
//   field          per innings (1001-1005)   over (1006)        batting (1009, 1011)  bowling (1010, 1012)
//   playerId       the line's player         fielding side      player                player
//   matchId        the match                 the match          -1                    -1
//   teamId         batting side (fielding    batting side       side of his last      as batting
//                  side for 1002)                               appearance
//   value          runs, runs conceded,      runs of the over   runs                  batsmen lbw
//                  fours, sixes or both
//   second         not out 1/0 (1001),       over number        0                     wickets
//                  wickets (1002), fours
//                  (1005), else -1
//   innings        0                         innings 0-3        innings batted        innings in the field
//   extra          0                         summary's index    0                     stumped or run out
//
// The aggregate fields below count only for 1009-1012; notOuts holds the
// batsmen bowled and highScore the batsmen caught in a bowling row.
struct CStatRow {
    int32_t mi_playerId = -1;
    int32_t mi_matchId = -1;
    int32_t mi_teamId = 0;
    int32_t mi_value = -1;
    int32_t mi_second = -1;
    int32_t mi_innings = 0;
    int32_t mi_extra = 0;
    int32_t mi_matches = 0;
    int32_t mi_notOuts = 0;
    int32_t mi_highScore = 0;
    uint8_t mb_highScoreNotOut = 0;
    int32_t mi_fifties = 0;         // 50 to 99
    int32_t mi_hundreds = 0;        // 100 or more
    int32_t mi_balls = 0;           // faced, or bowled
    int32_t mi_maidens = 0;
    int32_t mi_runsConceded = 0;
    int32_t mi_bestWickets = 0;     // best innings: most wickets, then fewest runs
    int32_t mi_bestRuns = 0;
    // One-day matches (types 2, 4, 6): innings of exactly 4 wickets, and of
    // 5 or more. Every other type: 5 to 9 wickets, and 10.
    int32_t mi_lowerHauls = 0;
    int32_t mi_higherHauls = 0;

    // Runs per dismissal; 0 without runs or without a dismissal.
    float BattingAverage() const;
    // Runs conceded per wicket; 0 without wickets or without runs conceded.
    float BowlingAverage() const;

    // The column texts (ListTexts.cpp); "-" for a value that is missing.
    std::string PlayerNameText() const;     // "A.B. Surname"
    std::string TeamNameText() const;
    std::string RunsText() const;           // "77*" not out, "245"
    std::string FiguresText() const;        // "5/42"; empty without figures
    std::string BattingAverageText() const; // "29.00"; "-" without a dismissal
    std::string BowlingAverageText() const; // "21.50"; "-" without a wicket
    std::string VenueText() const;
    std::string MatchText() const;          // "Home v Away"
    std::string DateText() const;
};

// One innings total of a team table.
struct CTeamTotalRow {
    int32_t mi_matchId = -1;
    int32_t mi_teamId = -1;         // the batting side
    int32_t mi_runs = 0;            // the innings total
    int32_t mi_wickets = 0;         // batsmen dismissed
    int32_t mi_balls = 0;
    int32_t mi_innings = 0;         // 0-3
};

// Empties rows and fills them for a player category (1001-1006, 1009-1012)
// from the finished matches of the accepted competitions. The per-innings
// and over categories keep the best maxRows rows in order; the per-player
// categories list every player, in order, whatever maxRows says. The team
// list picks whose lines make rows: the per-innings rows of any match of
// an accepted competition, the per-player rows of the players who appeared
// for an accepted side (their figures then count every match of the
// accepted competitions). An unknown category gives no rows.
void BuildStatRows(CIdListPair lists, std::vector<CStatRow>& rows, int category, int maxRows);

// Empties rows and keeps the best maxRows innings totals of the accepted
// competitions for category 1007 or 1008 (the team list is not used).
void BuildTeamTotalRows(CIdListPair lists, std::vector<CTeamTotalRow>& rows, int category, int maxRows);

// The batting-average order: runs before none, a dismissal before none,
// then the higher average first. A strict weak ordering.
bool CompareByRatioDesc(const CStatRow& a, const CStatRow& b);
// The bowling-average order: wickets before none, balls before none, no
// runs conceded before some, then the lower average first. Rows without
// runs conceded, and rows of equal averages, rank equal.
bool CompareByTwoCounters(const CStatRow& a, const CStatRow& b);

// A team's one-day ranking points per one-day ranking match, in whole
// points; 0 before its first such match.
int SafeRatio(const CTableRow& row);
