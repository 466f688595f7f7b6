#pragma once
// The start-up sequence that loads the world from the database set, one step
// at a time so the loading screen can show its progress between steps.
//
//   step  reads                                           text shown afterwards                       %
//    0    (real-surnames flag cleared) players            "Loading... teams database"                 10
//    1    teams                                           "Loading... countries database"             15
//    2    countries                                       "Loading... grounds database"               20
//    3    grounds, climates                               "Loading... seasons database"               25
//    4    seasons                                         "Loading... staff database"                 30
//    5    staff                                           "Loading... competitions database"          34
//    6    competitions, group tournaments and values,    "Loading... rounds database"                40
//         each group tournament's competition built
//    7    rounds, then the group tournaments' schedules   "Loading... conditions database"            45
//    8    conditions                                      "Loading... competitions history database"  50
//    9    history                                         "Loading... competition events database"    55
//   10    competition events                              "Loading... injuries database"              60
//   11    injury types, tours                             "Loading... tours database"                 70
//   12    the Test ranking competition (500) is built,    "Loading... test rankings database"         75
//         its standings read
//   13    the ODI ranking competition (501) is built,     "Loading... one day rankings database"      80
//         its standings read
//   14    record books, each from its record file         "Loading... fields database"               100
//   15    fielding positions, field settings, plans       "Loading... AI modules"                    100
//   16    nothing                                         "Loading... initialising game data"        100
//   17    career initialisation, ball text tables (seams) unchanged                                  100
//
// Steps 12 and 13: no file holds the two ranking competitions, yet every
// Test, ODI and tour match takes its match type, length and playing
// conditions from them and the ranking tables live in them, so they are
// built here, in force (state 2) from the start: 500 "Test Rankings" (match
// type 1, 5 days, five days of Test hours) and 501 "ODI Rankings" (match
// type 2, 50 overs, one day), each with
// one empty table row for every Test-playing nation (ids 1..10). Their
// opening standings (ranked nations, ranking matches and points) then come
// from the two ranking files; without them the empty rows stay. A database
// that already has a competition with that id keeps its own (reported).
//
// Step 6: the competitions file holds the domestic cup alone, so every
// group tournament's competition record (its points, format and history,
// and 505's whose points count for every tournament) is built here; step 7
// then gives each tournament its schedule from its competition's rounds.
//
// Step 14 gives the four record books their kinds 1..4 (emptied) and fills
// each from its record file (fcrecs.csv, testrecs.csv, larecs.csv,
// odirecs.csv), so that every book starts with its history; a missing file
// is reported and leaves its book empty.
//
// Seams: the career initialisation and the ball text tables are loaded by
// parts of the game that plug in through SetStartupSeam. An unset seam does
// nothing: the step runs, adds nothing to DatabaseProblems() and loads
// nothing.
#include "world/Competition.h"
#include "world/Ground.h"
#include "world/Team.h"

#include <functional>
#include <string>
#include <vector>

struct CLoadProgress {
    std::string text;
    int percent = 0;
    bool done = false; // true once the last step has run
};

enum class StartupSeam {
    CAREER_INIT,      // step 17: further initialisation of the career
    BALL_TEXT_TABLES, // step 17, after the career: the ball-by-ball text tables
};

// Sets (or, with an empty function, clears) the work a seam runs.
void SetStartupSeam(StartupSeam which, std::function<void()> fn);

class CWorldLoader {
public:
    static constexpr int STEP_COUNT = 18;

    // Runs the next step and gives the text and percentage to show after
    // it. Once every step has run it does nothing and gives the last
    // progress again, with done set.
    CLoadProgress Step();

    // The step the next call of Step runs (STEP_COUNT when all are done).
    int NextStep() const { return mi_step; }

private:
    int mi_step = 0;
    CLoadProgress m_last;
};

// Empties DatabaseProblems() and runs every step. The readers never fail, so
// this gives true; the result is kept for callers that check it.
bool LoadWorld();

// The tables a new career starts from, as the loader's last step left them
// (the database's values, with the career's initialisation when its seam is
// set), kept when the loader finishes. A saved game that holds the blocks'
// layout alone takes from them what a new career would hold (the climates'
// weather figures, the competitions' champion flags, the countries'
// squads-named flags). Empty until the loader has finished once.
struct CStartupTables {
    std::vector<CClimate> climates;
    std::vector<CCompetition> competitions;
    std::vector<CCountry> countries;
};
const CStartupTables& StartupTables();

// The two ranking competitions as steps 12 and 13 build them (exposed for
// the tests and the data checker).
CCompetition MakeTestRankingCompetition();
CCompetition MakeOdiRankingCompetition();
// The competition record beside a group tournament (one-day internationals,
// 2 points a win and 1 a tie or no result), as step 6 builds it for every
// group tournament loaded and for 505 whenever there is one.
CCompetition MakeGroupTournamentCompetition(int32_t id);
