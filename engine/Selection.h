#pragma once
// How the computer ranks players and picks a playing eleven.
//
// Every order is a "comes before" test on two player indices (indices into
// g_Players), used with std::stable_sort so that players who compare equal
// keep the order of the list being sorted (squad slot or selection list
// order). In every order each player gets his factors from his own values.
// An index outside g_Players rates as a player with every value 0.
#include "world/WorldTables.h" // PlayerByIndex

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct CPlayer;

// ------------------------------------------------------------ the values

// The pace and spin value of the player at an index (CPlayer::GetPaceValue
// and CPlayer::GetSpinValue, widened); 0 outside the table.
double GetPaceValue(int playerIndex);
double GetSpinValue(int playerIndex);

// Whether the index occurs in the list.
bool IsInList(const std::vector<int32_t>& list, int playerIndex);

// The values the orders sort by, highest first (the batting-position order
// sorts by the favourite position, lowest first).
double ElevenKeeperValue(int playerIndex);
double ElevenOpenerValue(int playerIndex);
double ElevenMiddleOrderValue(int playerIndex);
double ElevenPaceValue(int playerIndex);
double ElevenSpinValue(int playerIndex);
double SquadKeeperValue(int playerIndex);
double SquadOpenerValue(int playerIndex);
double SquadMiddleOrderValue(int playerIndex);
double SquadPaceValue(int playerIndex);
double SquadSpinValue(int playerIndex);

// ------------------------------------------------------------ the orders
// Each gives true when player a comes before player b.

// Orders for the choice of an eleven.
bool CompareElevenKeepers(int a, int b);
bool CompareElevenOpeners(int a, int b);
bool CompareElevenMiddleOrder(int a, int b);
bool CompareElevenPace(int a, int b);
bool CompareElevenSpin(int a, int b);
bool CompareCaptaincy(int a, int b);       // captaincy, highest first
bool CompareBattingPosition(int a, int b); // favourite batting position, lowest first

// Orders for the automatic national squads (centrally contracted players
// count more).
bool CompareSquadKeepers(int a, int b);
bool CompareSquadOpeners(int a, int b);
bool CompareSquadMiddleOrder(int a, int b);
bool CompareSquadPace(int a, int b);
bool CompareSquadSpin(int a, int b);

// --------------------------------------------------- sorting and walking

// The players of `list` ordered by a value, the highest first; players with
// equal values keep their order in `list` (a value that is not a number
// ranks lowest). Each value is worked out once.
std::vector<int32_t> SortedPlayers(const std::vector<int32_t>& list, double (*value)(int));

// Walks `ranked` from the top and appends every player not yet in `chosen`
// until `chosen` holds `size` players or `ranked` ends.
void AddRankedUntil(std::vector<int32_t>& chosen, const std::vector<int32_t>& ranked, size_t size);

// --------------------------------------------------- the automatic eleven

// The fifteen values of a selection: the eleven player indices in batting
// order, then the batting positions (0..10) of the captain, the wicket
// keeper and the first and second opening bowler. All fifteen are -1 when
// the side has fewer than eleven available players.
using TeamSelection = std::array<int32_t, 15>;

enum TeamSelectionSlot : int {
    SELECTION_ELEVEN = 0,          // positions 0..10: the eleven in batting order
    SELECTION_CAPTAIN = 11,
    SELECTION_KEEPER = 12,
    SELECTION_OPENING_BOWLER1 = 13,
    SELECTION_OPENING_BOWLER2 = 14,
    SELECTION_VALUES = 15,
};

// Whether a selection failed (all values -1).
bool IsFailedSelection(const TeamSelection& selection);

// The computer's choice of an eleven for a club (national 0; side id a
// g_Teams id) or a national side (national 1; a g_Countries id).
//  - A club picks from its squad slots, leaving out empty slots and players
//    who are injured, on national duty or rested by their nation. A nation
//    picks from its one-day selection list when oneDay is non-zero, from its
//    Test list otherwise, leaving out injured players only.
//  - With a ground id above 0 whose pitch turns (turn value below 3.0) the
//    eleven holds two spinners, otherwise one.
//  - Side effect: every chosen player's selection position becomes his
//    batting position 0..10; for a club every squad player gets 999 first.
//    A failed selection changes nothing.
// An unknown side id has no pool and fails.
TeamSelection PickTeamSelection(int sideId, uint8_t national, int oneDay, int groundId);
