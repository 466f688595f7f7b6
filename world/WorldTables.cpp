/*
 * Holds the single instance of each world table and turns an id or an index into a record. The id
 * lookups all run through the header's two templates, so each is a linear walk that stops at the
 * first match. GroundOrFirst, ClimateOrFirst and PlayerOrBlank sit on top and replace a miss with
 * a fallback record, while players are reached by position alone. ClearWorldTables resets the
 * tables together with the state that depends on them, which ends the life of every record pointer
 * handed out earlier.
 */
#include "world/WorldTables.h"

#include "world/Calendar.h"
#include "world/Database.h"
#include "world/International.h"
#include "world/Player.h"
#include "world/PlayerMovement.h"
#include "world/RecordBooks.h"
#include "world/TransferOffer.h"
#include "world/UserCoach.h"

// The header only forward-declares CPlayer; defining the vector needs the complete type, hence the
// include of Player.h.
std::vector<CPlayer> g_Players;
std::vector<CTeam> g_Teams;
std::vector<CCountry> g_Countries;
std::vector<CStaff> g_Staff;
std::vector<CCompetition> g_Competitions;
std::vector<CGroupTournament> g_GroupTournaments;
std::vector<CGround> g_Grounds;
std::vector<CClimate> g_Climates;
std::vector<CSeason> g_Seasons;
std::vector<CInjuryType> g_InjuryTypes;
std::vector<CFieldingPosition> g_FieldingPositions;
std::vector<CFieldSetting> g_FieldSettings;
std::vector<CBowlingPlan> g_PaceBowlingPlans;
std::vector<CBowlingPlan> g_SpinBowlingPlans;
std::vector<CCompetitionEvent> g_CompetitionEvents;
std::vector<CCompetitionHistoryEntry> g_CompetitionHistory;
std::vector<CFixture> g_Fixtures;

// The last argument is the miss value. With team ids 1001 and 1002, asking for 1005 gives 0, the
// same answer as asking for 1001.
int FindTeamIndex(int32_t id) { return FindIndexById(g_Teams, id, &CTeam::mi_id, 0); }
int FindCountryIndex(int32_t id) { return FindIndexById(g_Countries, id, &CCountry::mi_id, 0); }
// The -1 keeps a miss apart from the first record, but callers must test it before indexing.
int FindStaffIndex(int32_t id) { return FindIndexById(g_Staff, id, &CStaff::mi_id, -1); }
int FindCompetitionIndex(int32_t id) { return FindIndexById(g_Competitions, id, &CCompetition::mi_id, 0); }
int FindGroupTournamentIndex(int32_t id) { return FindIndexById(g_GroupTournaments, id, &CGroupTournament::mi_id, 0); }
int FindGroundIndex(int32_t id) { return FindIndexById(g_Grounds, id, &CGround::mi_id, 0); }
int FindClimateIndex(int32_t id) { return FindIndexById(g_Climates, id, &CClimate::mi_id, 0); }
int FindSeasonIndex(int32_t id) { return FindIndexById(g_Seasons, id, &CSeason::mi_id, 0); }
int FindInjuryTypeIndex(int32_t id) { return FindIndexById(g_InjuryTypes, id, &CInjuryType::mi_id, 0); }
int FindFieldSettingIndex(int32_t id) { return FindIndexById(g_FieldSettings, id, &CFieldSetting::mi_id, 0); }
int FindFixtureIndex(int32_t fixtureNumber) { return FindIndexById(g_Fixtures, fixtureNumber, &CFixture::mi_fixtureNumber, 0); }

int32_t GetTeamIdByIndex(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= g_Teams.size())
        return 0;
    // Not a check on FindTeamIndex: an unknown id becomes index 0 there, and here that gives the
    // first team's id.
    return g_Teams[static_cast<size_t>(index)].mi_id;
}

// These pointers lead into the vector's own storage, so adding records to that table can leave
// them dangling; look the record up again afterwards.
CTeam* FindTeam(int32_t id) { return FindById(g_Teams, id, &CTeam::mi_id); }
CCountry* FindCountry(int32_t id) { return FindById(g_Countries, id, &CCountry::mi_id); }
CStaff* FindStaff(int32_t id) { return FindById(g_Staff, id, &CStaff::mi_id); }
CCompetition* FindCompetition(int32_t id) { return FindById(g_Competitions, id, &CCompetition::mi_id); }
CGroupTournament* FindGroupTournament(int32_t id) { return FindById(g_GroupTournaments, id, &CGroupTournament::mi_id); }
CGround* FindGround(int32_t id) { return FindById(g_Grounds, id, &CGround::mi_id); }
CClimate* FindClimate(int32_t id) { return FindById(g_Climates, id, &CClimate::mi_id); }
CSeason* FindSeason(int32_t id) { return FindById(g_Seasons, id, &CSeason::mi_id); }
CInjuryType* FindInjuryType(int32_t id) { return FindById(g_InjuryTypes, id, &CInjuryType::mi_id); }
CFieldSetting* FindFieldSetting(int32_t id) { return FindById(g_FieldSettings, id, &CFieldSetting::mi_id); }

bool IsSideHumanManaged(int32_t sideId, bool national)
{
    // The flag alone picks the table; the id's range is not examined.
    if (national) {
        const CCountry* nation = FindCountry(sideId);
        return nation && nation->mb_humanManaged;
    }
    const CTeam* club = FindTeam(sideId);
    return club && club->mb_humanManaged;
}
CFixture* FindFixture(int32_t fixtureNumber) { return FindById(g_Fixtures, fixtureNumber, &CFixture::mi_fixtureNumber); }

const CGround& GroundOrFirst(int32_t id)
{
    // Static because a reference to it is returned and must outlive the call.
    static const CGround none;
    if (g_Grounds.empty())
        return none;
    // The empty check above has to come first: FindGroundIndex gives 0 for an empty table too, and
    // there is no element 0 to refer to.
    return g_Grounds[static_cast<size_t>(FindGroundIndex(id))];
}

CClimate* ClimateOrFirst(int32_t id)
{
    if (g_Climates.empty())
        return nullptr;
    // On a miss this is the first climate's real record, so writing through it changes that
    // climate.
    return &g_Climates[static_cast<size_t>(FindClimateIndex(id))];
}

// The record books are replaced rather than emptied: kinds 1 to 4 go to slots 0 to 3.
void ClearWorldTables()
{
    g_Players.clear();
    g_Teams.clear();
    g_Countries.clear();
    g_Staff.clear();
    g_Competitions.clear();
    g_GroupTournaments.clear();
    g_Grounds.clear();
    g_Climates.clear();
    g_Seasons.clear();
    g_InjuryTypes.clear();
    g_FieldingPositions.clear();
    g_FieldSettings.clear();
    g_PaceBowlingPlans.clear();
    g_SpinBowlingPlans.clear();
    // The counts the saved game writes beside the plans go with them.
    g_PaceBowlingPlanCount = 0;
    g_SpinBowlingPlanCount = 0;
    g_CompetitionEvents.clear();
    g_CompetitionHistory.clear();
    g_Fixtures.clear();
    g_dayPitches.clear(); // drawn for fixtures, which go
    g_InternationalSeries.clear();
    g_TriangularTournaments.clear();
    g_Tours.clear();
    g_TransferOffers.clear();
    g_transferSquadChanges = 0;
    // The rest of the world's state kept outside the tables above.
    for (int kind = 1; kind <= 4; ++kind)
        g_RecordBooks[kind - 1] = CRecordBook(kind);
    g_newRecords.clear();
    g_UserCoaches.clear();
    g_PlayerMovements.clear();
}

CPlayer* PlayerByIndex(int playerIndex)
{
    if (playerIndex < 0 || static_cast<size_t>(playerIndex) >= g_Players.size())
        return nullptr;
    // Valid until g_Players grows; GenerateYouthPlayers, for one, appends to it.
    return &g_Players[static_cast<size_t>(playerIndex)];
}

const CPlayer& PlayerOrBlank(int playerIndex)
{
    static const CPlayer blank{};
    const CPlayer* p = PlayerByIndex(playerIndex);
    return p ? *p : blank;
}

const char* PlayerSurname(int playerIndex)
{
    // Gives the record's own text, not a copy, so a later renaming such as RandomiseAllNames
    // affects it.
    return PlayerOrBlank(playerIndex).ms_surname;
}
