#pragma once
// The world's program-wide tables and their find-by-id lookups.
//
// Every kind of world record lives in one growable table for the whole run;
// records refer to each other by id (a player by his index), never by
// pointer. The database readers and the saved-game reader fill the tables;
// an index stays valid only while its table is not reordered or shrunk.
//
// A lookup walks its table from the start and gives the index of the first
// record whose key equals the id. A miss gives index 0 (FindStaffIndex alone
// gives -1), and 0 is also what an empty table gives, so a plain lookup is
// only for callers that already know from the id that the record exists.
// Any code that writes through a looked-up record, or that cannot rule out a
// miss, uses the checked form (FindTeam, FindCountry, ...), which gives
// nullptr on a miss.
//
// A new table with a key adds its lookup in one line on FindIndexById and
// its checked form in one line on FindById.
#include "world/Competition.h"
#include "world/FieldSettings.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/InjuryType.h"
#include "world/Team.h"

#include <cstdint>
#include <functional>
#include <vector>

struct CPlayer;

// ------------------------------------------------------------------- tables

extern std::vector<CPlayer> g_Players;              // a player's id is his index
extern std::vector<CTeam> g_Teams;
extern std::vector<CCountry> g_Countries;
extern std::vector<CStaff> g_Staff;
extern std::vector<CCompetition> g_Competitions;
extern std::vector<CGroupTournament> g_GroupTournaments;
extern std::vector<CGround> g_Grounds;
extern std::vector<CClimate> g_Climates;
extern std::vector<CSeason> g_Seasons;
extern std::vector<CInjuryType> g_InjuryTypes;
extern std::vector<CFieldingPosition> g_FieldingPositions; // by index
extern std::vector<CFieldSetting> g_FieldSettings;
extern std::vector<CBowlingPlan> g_PaceBowlingPlans;       // by index
extern std::vector<CBowlingPlan> g_SpinBowlingPlans;       // by index
extern std::vector<CCompetitionEvent> g_CompetitionEvents;
extern std::vector<CCompetitionHistoryEntry> g_CompetitionHistory;
extern std::vector<CFixture> g_Fixtures;               // keyed by fixture number

// Empties every table above, and the record books (each keeps its kind),
// the new-records notes, the user coaches and the movement log.
void ClearWorldTables();

// ------------------------------------------------------ the generic lookup

// Index of the first element of `table` whose key (a member pointer or any
// callable on the element) equals `id`; `miss` when there is none.
template <class Table, class Key>
int FindIndexById(const Table& table, int32_t id, Key key, int miss)
{
    for (size_t i = 0; i < table.size(); ++i) {
        if (std::invoke(key, table[i]) == id)
            return static_cast<int>(i);
    }
    return miss;
}

// The first element of `table` whose key equals `id`; nullptr when there is none.
template <class Table, class Key>
auto FindById(Table& table, int32_t id, Key key) -> decltype(table.data())
{
    int index = FindIndexById(table, id, key, -1);
    return index < 0 ? nullptr : table.data() + index;
}

// ------------------------------------------------------------------ lookups
// Each gives the index of the first record with the id; 0 on a miss (also
// on an empty table), except FindStaffIndex, which gives -1.

int FindTeamIndex(int32_t id);
int FindCountryIndex(int32_t id);
int FindStaffIndex(int32_t id);
int FindCompetitionIndex(int32_t id);
int FindGroupTournamentIndex(int32_t id);
int FindGroundIndex(int32_t id);
int FindClimateIndex(int32_t id);
int FindSeasonIndex(int32_t id);
int FindInjuryTypeIndex(int32_t id);
int FindFieldSettingIndex(int32_t id);
int FindFixtureIndex(int32_t fixtureNumber);

// The id of the team at `index` in g_Teams; 0 when the index is out of range.
int32_t GetTeamIdByIndex(int index);

// Checked forms: the first record with the id, nullptr on a miss. Use these
// to write through a lookup.
CTeam* FindTeam(int32_t id);
CCountry* FindCountry(int32_t id);
CStaff* FindStaff(int32_t id);
CCompetition* FindCompetition(int32_t id);
CGroupTournament* FindGroupTournament(int32_t id);
CGround* FindGround(int32_t id);
CClimate* FindClimate(int32_t id);
CSeason* FindSeason(int32_t id);
CInjuryType* FindInjuryType(int32_t id);
CFieldSetting* FindFieldSetting(int32_t id);
CFixture* FindFixture(int32_t fixtureNumber);

// Whether the club (national false) or the nation with the id is managed
// by a human coach; false for an id of neither.
bool IsSideHumanManaged(int32_t sideId, bool national);

// Forgiving forms for the match engine: the record with the id, the first
// of the table on a miss; a blank ground (no climate, no name) or nullptr
// when the table is empty.
const CGround& GroundOrFirst(int32_t id);
CClimate* ClimateOrFirst(int32_t id);

// The player at an index of g_Players; nullptr outside the table.
CPlayer* PlayerByIndex(int playerIndex);
// The same, or a blank record (every skill 0, no name) outside the table.
const CPlayer& PlayerOrBlank(int playerIndex);
// His surname; "" outside the table.
const char* PlayerSurname(int playerIndex);
