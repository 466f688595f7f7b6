#pragma once
// National squads: the selection lists a national side picks its eleven
// from, the computer's automatic squads, the national squad of centrally
// contracted players and the news these post. The CCountry operations are
// declared with the record in world/Team.h and defined in NationalSquads.cpp.
#include <cstdint>

// The sizes of the squads the computer names and the squad request asks for.
constexpr int HOME_TEST_SQUAD_SIZE = 12;
constexpr int TOURING_TEST_SQUAD_SIZE = 16;
constexpr int ONE_DAY_SQUAD_SIZE = 16;
constexpr int GROUP_ONE_DAY_SQUAD_SIZE = 15; // squad types 3, 4 and 5

// Squad types a side can have in force.
enum SquadType : int32_t {
    SQUAD_HOME_TEST = 0,
    SQUAD_ONE_DAY = 1,
    SQUAD_TOURING_TEST = 2,
    SQUAD_GROUP_ONE_DAY = 3,
    // Tournaments 506 and 507 mark their sides' one-day squads with types
    // of their own; those squads follow the rules of type 3.
    SQUAD_GROUP_ONE_DAY_506 = 4,
    SQUAD_GROUP_ONE_DAY_507 = 5,
};

// The squad type whose rules a squad of this type follows: 3 for the group
// tournaments' types 4 and 5, the type itself otherwise. Every squad
// operation (which list and named byte, how many players, a one-day or a
// Test eleven) asks this first.
int32_t SquadRulesType(int32_t squadType);
// True for the squad types that name a one-day squad (1, 3 and the group
// tournaments' 4 and 5); the Test types 0 and 2 name a Test squad.
bool IsOneDaySquadType(int32_t squadType);

// How many players a named squad of this type holds: 12 home Test, 16
// touring Test, 16 one-day, 15 a group tournament's one-day squad; 0 for a
// type that names no squad.
int NamedSquadSize(int32_t squadType);

// Indices of CCountry::mb_squadNamed.
enum SquadNamedByte : int {
    NAMED_HOME_TEST = 0,
    NAMED_TOURING_TEST = 1,
    NAMED_ONE_DAY = 2,
};

// The mean CPlayer::GetSkillSum over the first `slots` slots of an eleven,
// counting only slots that hold a player (an index above 0 inside
// g_Players); 0 when none does. A club's eleven has the same layout.
float AverageElevenRating(const int32_t (&eleven)[11], int slots);

// Names both squads of every national side marked for automatic squads and
// of the first 16 sides whatever their mark, without calling anyone up,
// stands them down and picks each side's eleven. Run once the world is loaded.
void AutoSelectAllCountrySquads();

// News about a player and a national side, dated tomorrow, for every user
// coach whose club is the player's April- or October-season team. Nothing
// is posted when no user coach coaches either club.
void PostCallUpNews(int player, int sideId);
void PostCentralContractNews(int player, int sideId);
void PostReturnNews(int player, int sideId);
