#pragma once
// Club money and squads over the whole world: salary budgets and youth
// intakes for a new world, and the topping up of thin club squads from the
// players without a club. The CTeam operations (wage bill, budget left,
// ratings, role counts, compaction) are declared with the record in
// world/Team.h and defined in ClubSquads.cpp.
#include <cstdint>

// Squad sizes the career keeps the clubs at.
constexpr int YOUTH_SQUAD_SIZE = 16;  // a new world's clubs get youth players up to this
constexpr int TOPPED_UP_SQUAD = 22;   // TopUpClubSquads fills club squads up to this

// Once for a newly loaded world: every club with a salary budget
// (HasSalaryBudget) gets half its balance, truncated, as its season-start
// budget.
void SetTeamSalaryBudgets();

// At the change into a new season: every club with a salary budget whose
// domestic season it is gets its season-start budget, half its balance
// then, truncated. The record follows the club's means from season to
// season; the board's allowance for offers (half the balance, less the
// wages already promised) follows them day by day.
void SetSeasonSalaryBudgets(int32_t seasonId);

// Once for a newly loaded world: every club with an id below 3000 holding
// fewer than 16 players gets youth players up to 16.
void FillTeamSquadsWithYouth();

// Every club with an id below 3000 holding fewer than 22 players asks
// AssignPlayersToTeam for the missing number. The new players join through
// their season team ids; RebuildTeamSquads puts them into the squad slots.
void TopUpClubSquads();

// Finds up to `count` players for the club and makes it their team for the
// club's season (April for a club of country 2, October otherwise), each
// with a fresh wage demand. Four passes over the players in index order:
// unattached players of the club's country, then its players free in that
// season (both noted in the movement log as chairman's purchases), then
// unattached players of any country, then anyone free in that season.
// Retired players and the placeholder at index 0 are never taken; in the
// last two passes a player who cannot represent the club's country is passed
// over once the club holds its country's limit of overseas players. Running
// out of players is a problem line; an unknown club id is one too, and
// nothing is assigned. Returns the number of players assigned.
int AssignPlayersToTeam(int32_t clubId, int count);
