#pragma once
// The career's day: which user sides play today, and the set-up of a new
// career's world before its first day. The day advance itself is
// CCalendar::AdvanceDay (world/Calendar.h).
#include "engine/Selection.h"

#include <cstdint>
#include <vector>

struct CCalendar;
class CMatch;
struct CCountry;
struct CDate;
struct CFixture;
struct CTeam;
struct CUserCoach;

// Whether the club or the national side of the served user coach is a side
// of a fixture dated today or of a live match (the competition id decides
// which of his two sides is compared).
bool UserTeamPlaysToday();

// The user coach being served: the calendar's entry of g_UserCoaches;
// nullptr when its index names none (a damaged save's).
CUserCoach* ServedCoach(const CCalendar& calendar);

// The item that holds the day: the first item, in inbox order, of the
// served coach's inbox that awaits his reply, by its position there; -1
// when none does (or no coach is served). Only the coach being served is
// asked: the day starts with the first coach served, and the others answer
// theirs in their turn. The day advance does not start a day, nor leave a
// morning a holiday ended on the home page, while it exists; it ends a
// holiday; the shell's Continue shows it on the home page and names it in
// its box, and the home page selects it. Without an argument, of the
// calendar g_pCalendar (-1 without one).
int32_t ItemHoldingTheDay(const CCalendar& calendar);
int32_t ItemHoldingTheDay();

// Whether the last call of the day advance stopped for the item that holds
// the day (and so changed nothing): the shell's Continue then says why.
bool DayAdvanceHeldForReply();

// Turns the world just read from the databases into the first day of a
// career: calendar, elevens, contracts, forms, statistics labels, club and
// coach values, ground defaults (career/NewCareer.cpp).
void SetupNewCareerWorld();

// Whether a match made from the fixture must produce a winner (a knockout
// competition or round, the twenty-over internationals), as the match's
// creation sets it (career/MatchCreation.cpp).
uint8_t FixtureNeedsWinner(const CFixture& fixture);

// A fixture's venue: its own ground, or the home club's (the first club's
// when the home side is not a club); the match made from it is played
// there (career/MatchCreation.cpp).
int32_t FixtureVenue(const CFixture& fixture);

// The eleven of a user's club on its match day, the day advance's before it
// shows the club's selection (and a holiday's before the match is made):
// each player of it who cannot play today (injured, away with a national
// squad, rested by his nation, or gone from the squad) is taken out, as
// the computer never picks such a player for its own sides, and the
// assistant's choice for the ground stands in for him: for a keeper the
// assistant's keeper, for an opening bowler one of the assistant's opening
// bowlers, else the first of the assistant's eleven not yet in it. The
// players who still play keep the user's order; a stand-in goes in where
// his favourite batting position puts him among them. A role the player
// leaves goes to the one of the eleven who fills it best (the gloves to the
// best keeper, an opening bowler's role to the best pace bowler besides the
// keeper and the other opener, the captaincy to the best captain); the other
// roles stay. Without an eleven of the assistant (too few players who can
// play) the place and his roles are left empty.
// Empty places are left as they are. A role held by a player outside the
// eleven goes to the assistant's holder of it when he is in the eleven, and
// is left empty otherwise (for the user to give).
void StandInForUnavailable(CTeam& club, int32_t groundId);
// The same for a national side coached by the user, on the day of its match:
// an injured player stands out, and the assistant picks from the nation's
// active selection list.
void StandInForUnavailable(CCountry& nation, int32_t groundId);

// The user sides playing on `today` made ready for the pages read before
// their matches: the pitch each match will be played on is drawn once (the
// Next Match panel reports it, the match is made on it, the saved game keeps
// it), and the players who cannot play are stood in for. The close of a day
// does it for the next one, so that the morning's first look at the
// selection page already shows both; the day's start does it again for a
// change made since (a pitch already drawn stays).
void ReadyTodaysUserSides(const CDate& today);

// The pitch of each of today's fixtures with a user side whose match is not
// made yet, drawn where none is held: for a game loaded from a file that
// keeps no pitch (one saved by an earlier version), so that the pages read
// after the load report the pitch the match is then made on.
void DrawMissingDayPitches(const CDate& today);

// The eleven a user's national side keeps when its squad is named: each
// player of it who is not in the named squad or is injured is stood in for
// as on a match day, from the assistant's pick out of that squad; a place
// emptied when its player was taken out of the squad list gets a stand-in
// too, with the roles that player held, by the same rule: he bats where he
// can, the others keeping their order. The rest of the eleven, its roles and
// the order of those who stay are kept (career/NationalSquads.cpp).
void StandInForLeftOut(CCountry& nation, const std::vector<int32_t>& squad);

// The same for the players of the eleven who are gone from the club's squad
// only (released, their contracts ended, sold): a user's club keeps the rest
// of its eleven, its batting order and its roles when a player leaves it,
// instead of the whole eleven being picked again (career/ContractSeason.cpp).
void StandInForGone(CTeam& club, int32_t groundId);

// True for every step the day advance knows (the DAYSTEP_ values); any other
// value is a damaged calendar. The day advance starts a day again from an
// unknown step, and a saved game holding one is refused.
bool IsKnownDayStep(int32_t step);

// Whether a national side may take the field with the eleven and roles its
// record holds: eleven players above index 0, none injured; captain, keeper
// and both opening bowlers above 0 (player 0 is the empty record), the two
// opening bowlers different. The day advance asks it of a human national
// side before its match, and the series mode of its human side.
bool IsNationalSelectionComplete(const CCountry& nation);

// Stores a pick of the computer (PickTeamSelection) in a club's record: the
// eleven in batting order, and each role from the player at the position the
// pick names. A role whose position lies outside the eleven keeps the player
// it had. The day advance stores its holiday picks this way, and the club
// page's "Auto Selection" does the same.
void StoreTeamSelection(CTeam& club, const TeamSelection& pick);

// Both sides of a booked match no longer play today: their plays-today marks
// cleared, clubs or nations by the match's side kinds (a side that is not
// there, or side kinds the game does not make, give a career problem line).
// The end of the day books every finished match so, and the series mode its
// own (career/EndOfDay.cpp).
void ClearMatchSidesPlayingToday(const CMatch& match);

// A finished match's result booked by the record that owns its competition:
// a domestic competition's table (a competition the world lacks gives a
// problem line), a group tournament, a Test series or a triangular
// tournament. The ranking tables, tour matches, the twenty-over
// internationals and 550 to 599 keep no table. The end of the day books
// every finished match so, and the custom league its own.
void RecordMatchResult(const CMatch& m);
