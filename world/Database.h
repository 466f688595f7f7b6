#pragma once
// The database readers: they fill the world's tables from the table files of
// the database set (file layouts in DbFiles.h).
//
// Every file is opened as "db/<set>/<file>" relative to the working folder.
// The readers never fail: a missing file leaves its table empty and the game
// goes on. Everything in a file is untrusted, so a reader never reads past
// its file, never allocates for more records than the file can hold, and
// never writes through the index-0 fallback of an empty table. Right after a
// record is decoded, and before the reader computes with it, every number
// the game works with is checked against its range: a value outside is
// clamped into it, or the record dropped where no clamp makes sense (a
// competition of a match type no format knows). Whatever a reader
// truncates, clamps, skips or drops (and any missing file) it describes in
// one line of DatabaseProblems(), which the data checker prints.
//
// The order of the readers matters: later readers write into tables read
// earlier (staff into teams and countries; the teams reader computes the
// players' wage demands; the nested competition readers need their owners;
// field settings need the fielding positions). CWorldLoader (WorldLoad.h)
// runs them in that order.
#include <string>
#include <vector>

// The database set's three-letter code ("aus"), set once at program start.
extern char g_databaseSet[4];

// "db/<set>/<file>".
std::string DatabaseFilePath(const std::string& file);

// One line per problem found by the readers since LoadWorld began (or since
// the caller last cleared the list).
std::vector<std::string>& DatabaseProblems();

// Sizes of the two plan lists, set by LoadBowlingPlans.
extern int g_PaceBowlingPlanCount;
extern int g_SpinBowlingPlanCount;

// Players (appends to g_Players; the table is empty at start-up). The second
// record of the file always gets captaincy 20; skills below 6 are drawn
// afresh; morale is drawn.
void LoadPlayersDatabase();
// Teams: only a file of exactly 6 records is read; then every player's wage
// demand is worked out for his teams and the squads are rebuilt.
void LoadTeamsDatabase();
void LoadCountriesDatabase();
// Staff: a coach naming a team or country becomes its coach.
void LoadStaffDatabase();
void LoadGroundsDatabase();
void LoadClimatesDatabase();
void LoadSeasonsDatabase();
// Competitions: only a file of exactly 1 record is read.
void LoadCompetitionsDatabase();
void LoadGroupTournaments();
void LoadGroupTournamentData();
void LoadRoundsDatabase();
// A group tournament's round lists from the round entries of its
// competition (see TournamentRoundList); entries that name no list of the
// tournament are reported and left out. Run after the rounds are read.
void FillGroupTournamentRounds();
void LoadConditionsDatabase();
void LoadCompetitionHistory();
void LoadCompetitionEvents();
void LoadInjuriesDatabase();
// The international calendar. The whole file is read into a fresh table
// that becomes g_Tours only when every record has been read: a file that
// ends early, or whose action counts cannot fit, loads no tour at all. A
// tour whose kind, season, day or action is no value the game knows is
// dropped; what must start empty (its state, created flag and series ids)
// is set so. Whether the calendar fits the world (nations, seasons, clashes)
// is the data checker's business.
void LoadToursDatabase();
// The opening standings of a ranking table (500 from the Test rankings
// file, 501 from the one-day file): its rows become the listed nations, in
// file order (their places numbered so), with their ranking matches and
// points. Without a file, or with no row the world can take, the table
// keeps the rows it has.
struct CCompetition;
void LoadRankingTable(CCompetition& table);
void LoadFieldingPositions();
void LoadFieldSettings();
void LoadBowlingPlans();
