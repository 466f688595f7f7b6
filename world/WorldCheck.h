#pragma once
// The world validator: checks the loaded world tables (and the text files of
// the database set) against the rules our own world content keeps, so that
// a career started on it can run from the first season to the last. Each
// broken rule gives one line naming the rule, for example
//     bowling plans: 7 spin plans, need at least 8
// The `worldcheck` tool runs it on the generated set; `worldtool` shares the
// table counts and the player roles.
#include <string>
#include <vector>

struct CPlayer;

// ------------------------------------------------------------ player roles

// A player's main role, decided from his skills and keeper status:
// - keeper: wicket-keeper status 1 (an occasional keeper is not one);
// - all-rounder: a front-line bowler (below) who also bats, that is his
//   batting skill (the mean of his six batting skills) is at least
//   ROLE_BATTING_SKILL and his favourite position is 8 or higher up;
// - pace or spin: any other front-line bowler, by his bowling type (1..4
//   pace, 5 and 6 spin); a front-line bowler has bowling skill of at least
//   ROLE_BOWLING_SKILL;
// - opener: everyone else whose favourite batting position is 1 or 2;
// - middle order: everyone else.
enum PlayerRole : int {
    ROLE_KEEPER = 0,
    ROLE_OPENER,
    ROLE_MIDDLE_ORDER,
    ROLE_ALL_ROUNDER,
    ROLE_PACE,
    ROLE_SPIN,
    ROLE_COUNT,
};

constexpr int ROLE_BOWLING_SKILL = 40;
constexpr int ROLE_BATTING_SKILL = 45;

PlayerRole GetPlayerRole(const CPlayer& player);
const char* GetPlayerRoleName(PlayerRole role); // "keepers", "openers", ...

// A front-line bowler of the pace (types 1..4) or spin (5, 6) kind, an
// all-rounder included.
bool IsPaceBowler(const CPlayer& player);
bool IsSpinBowler(const CPlayer& player);

// Players by role over a list of player indices (indices outside g_Players
// are skipped).
struct CRoleCounts {
    int mi_total = 0;
    int mi_roles[ROLE_COUNT] = {};
    int mi_paceBowlers = 0; // pace bowlers and pace-bowling all-rounders
    int mi_spinBowlers = 0; // spin bowlers and spin-bowling all-rounders
};
CRoleCounts CountRoles(const std::vector<int>& playerIndices);

// The player indices (record 0, the placeholder, never) whose April- or
// October-season team is the club.
std::vector<int> GetClubPlayers(int clubId);

// The player indices eligible for a national side (`CPlayer::IsEligibleFor`).
std::vector<int> GetEligiblePlayers(int countryId);

// ---------------------------------------------------------- table counts

struct CTableCount {
    const char* ms_name; // "players", "teams", ...
    int mi_count;
};

// Every world table with its number of records, in start-up order.
std::vector<CTableCount> GetWorldTableCounts();

// ------------------------------------------------------------ the checks

// Every content rule on the loaded g_ tables; one line per broken rule.
// Among them the career statistics: in every career block the best innings
// within the runs, hundreds and fifties agreeing with the best innings, best
// bowling within the totals, a one-day block's best match equal to its best
// innings, haul counts agreeing with the best figures both ways, the Test
// block part of the first-class one and the ODI block part of the List A
// one, and no high score piled up on one value.
std::vector<std::string> CheckWorldTables();

// The text files of the database set in `setFolder` (the folder holding the
// ".dbj" files): the name files, the four record files ("fcrecs.csv",
// "testrecs.csv", "larecs.csv", "odirecs.csv"), "bbbc_ball.csv" and
// "bbbc_shot.csv". Country names come from g_Countries. Each record book's
// holders are checked against g_Players: a current player (found by his
// initials and surname) was 17 by the start of his record's season and his
// career block of the book's kind holds the record, and every best of that
// block good enough for the book is in it. No innings total may be able to
// enter both the highest and the lowest totals of a book.
std::vector<std::string> CheckWorldFiles(const std::string& setFolder);

// The whole check after a load: the problems the readers recorded
// (`DatabaseProblems`), the table rules and the files of the database set.
std::vector<std::string> CheckWorldContent();
