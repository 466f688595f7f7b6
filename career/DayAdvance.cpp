// The day advance: the one driver of a career. Each call carries the day on
// from the step the calendar stands at until a screen must be shown to the
// user (today's fixtures, the user's team page, the toss or the match, the
// scoreboard, the home page); the caller calls again on the next request.
//
// A holiday (the user away, the days simulated) never waits for the user:
// screens are not switched to, a user side's eleven is completed by the
// computer when it is not, and his matches are captained by the computer.
#include "career/DayAdvance.h"

#include "career/CareerProblems.h"
#include "career/NationalSquads.h"
#include "career/SeasonChange.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "engine/MatchSetup.h"
#include "engine/Selection.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The time slices one match may take in a day. A day of play takes a few
// dozen; a match still short of its close of play after this many would
// never get there (a fault of its data), so it is left live and the day
// goes on.
constexpr int DAY_SLICE_LIMIT = 2000;

// Set by a call of the day advance that stopped for the item holding the
// day; cleared at the start of every call.
bool g_heldForReply = false;

constexpr const char* TEAM_INCOMPLETE_TEXT =
    "Team incomplete. Please select 11 fit players, then assign a captain, wicket keeper and two opening bowlers";

// ------------------------------------------------------------ the sides

bool IsTourCompetition(int32_t competitionId)
{
    return competitionId >= COMPID_TOUR_3DAY && competitionId <= COMPID_TOUR_4DAY;
}

// Which tables the two sides of a fixture come from: clubs below 500, a
// home club against a touring nation for the tour matches, nations
// otherwise.
bool HomeIsNation(int32_t competitionId)
{
    return competitionId >= COMPID_TEST_RANKING && !IsTourCompetition(competitionId);
}

bool AwayIsNation(int32_t competitionId)
{
    return competitionId >= COMPID_TEST_RANKING;
}

// Whether a fixture of the competition may hold a user's side, who then
// picks its eleven: the clubs' competitions, the tour matches and the
// internationals (505 to 550, 600 and above), not the rankings' own ids
// (500, 501) nor 551 to 599. Its sides come from the tables HomeIsNation and
// AwayIsNation name.
bool MayHoldUserSide(int32_t competitionId)
{
    constexpr int32_t FIRST_INTERNATIONAL = 505, LAST_BEFORE_THE_GAP = 550, FIRST_AFTER_THE_GAP = 600;
    return competitionId < COMPID_TEST_RANKING || IsTourCompetition(competitionId)
           || (competitionId >= FIRST_INTERNATIONAL && competitionId <= LAST_BEFORE_THE_GAP)
           || competitionId >= FIRST_AFTER_THE_GAP;
}

void SetPlaysToday(int32_t sideId, bool national)
{
    if (national) {
        if (CCountry* nation = FindCountry(sideId))
            nation->mb_playsToday = 1;
    } else if (CTeam* club = FindTeam(sideId)) {
        club->mb_playsToday = 1;
    }
}

bool IsSameDay(const CDate& a, const CDate& b)
{
    return a.mi_day == b.mi_day && a.mi_month == b.mi_month && a.mi_year == b.mi_year;
}

bool IsCreatedMarker(int32_t status)
{
    return status == FIXTURE_MATCH_CREATED || status == 3;
}

// A screen switch the steps ask for; the holiday screen stays up instead
// while a holiday runs.
void SwitchUnlessHoliday(const CCalendar& calendar, int32_t screenId)
{
    if (!calendar.mb_holiday)
        ShellSwitchScreen(screenId);
}

// --------------------------------------------------- the selection check

bool IsFitClubPlayer(int32_t index)
{
    const CPlayer* p = index != -1 ? PlayerByIndex(index) : nullptr;
    return p && !p->mb_injured && !p->mb_onNationalDuty && !p->mb_rested;
}

// He can play for the club today: fit and available, and in its squad.
bool CanPlayForClub(const CTeam& club, int32_t index)
{
    return IsFitClubPlayer(index) &&
           std::find(std::begin(club.mi_squad), std::end(club.mi_squad), index) != std::end(club.mi_squad);
}

// The user's eleven for a club: eleven available players, the four roles
// named, two different opening bowlers.
bool IsClubSelectionComplete(const CTeam& club)
{
    for (int32_t index : club.mi_eleven) {
        if (!IsFitClubPlayer(index))
            return false;
    }
    return club.mi_captain > 0 && club.mi_wicketKeeper > 0 && club.mi_openingBowler1 > 0 &&
           club.mi_openingBowler2 > 0 && club.mi_openingBowler1 != club.mi_openingBowler2;
}

// A national player can play today when he is not injured (the national
// side's check asks no more).
bool CanPlayForNation(int32_t index)
{
    const CPlayer* p = index > 0 ? PlayerByIndex(index) : nullptr;
    return p && !p->mb_injured;
}

// The assistant's holder of a role: the player at the position the pick
// gives it; -1 none.
int32_t PickHolder(const TeamSelection& pick, int value)
{
    const int32_t position = pick[static_cast<size_t>(value)];
    return position >= 0 && position < CTeam::ELEVEN ? pick[static_cast<size_t>(position)] : -1;
}

template <class Side>
bool InEleven(const Side& side, int32_t index)
{
    const auto end = std::end(side.mi_eleven);
    return index > 0 && std::find(std::begin(side.mi_eleven), end, index) != end;
}

// The favourite batting position of the player at an index; 0 outside the
// table.
int FavouritePosition(int32_t index)
{
    const CPlayer* p = index > 0 ? PlayerByIndex(index) : nullptr;
    return p ? p->mi_favouritePosition : 0;
}

double CaptaincyValue(int index)
{
    const CPlayer* p = index > 0 ? PlayerByIndex(index) : nullptr;
    return p ? static_cast<double>(p->mi_captaincy) : 0.0;
}

// The players of an eleven who still play keep the order the user gave them
// over the places that hold a player; each stand-in goes in before the first
// of them whose favourite position comes after his own (an opener near the
// top, a tail-ender at the tail). Empty places stay where they are.
void PlaceStandIns(int32_t (&eleven)[CTeam::ELEVEN], const std::vector<int32_t>& standIns)
{
    std::vector<int> places;
    std::vector<int32_t> order;
    for (int slot = 0; slot < CTeam::ELEVEN; ++slot) {
        if (eleven[slot] <= 0)
            continue;
        places.push_back(slot);
        if (std::find(standIns.begin(), standIns.end(), eleven[slot]) == standIns.end())
            order.push_back(eleven[slot]);
    }
    for (const int32_t standIn : standIns) {
        const int position = FavouritePosition(standIn);
        const auto at = std::find_if(order.begin(), order.end(),
                                     [position](int32_t index) { return FavouritePosition(index) > position; });
        order.insert(at, standIn);
    }
    for (size_t k = 0; k < places.size() && k < order.size(); ++k)
        eleven[places[k]] = order[k];
}

// The player of the eleven who rates highest by `value`, leaving out
// `besides`; -1 for an eleven without one.
template <class Side>
int32_t BestOfEleven(const Side& side, double (*value)(int), std::initializer_list<int32_t> besides)
{
    std::vector<int32_t> players;
    for (const int32_t index : side.mi_eleven)
        if (index > 0 && std::find(besides.begin(), besides.end(), index) == besides.end())
            players.push_back(index);
    return players.empty() ? -1 : SortedPlayers(players, value).front();
}

// The user's eleven of a club or a nation kept with stand-ins (see
// StandInForUnavailable): `canPlay` says who can play today, `makePick`
// gives the assistant's eleven, asked for only when someone must stand in.
// With `fillEmptied` a place left empty (its player taken out of the squad,
// whoever he was) is stood in for too, by the same rule as a place whose
// player cannot play.
template <class Side, class CanPlay, class MakePick>
void StandInFor(Side& side, CanPlay canPlay, MakePick makePick, bool fillEmptied = false)
{
    std::vector<int> outSlots;
    for (int slot = 0; slot < Side::ELEVEN; ++slot) {
        const int32_t player = side.mi_eleven[slot];
        if (player > 0 ? !canPlay(player) : fillEmptied)
            outSlots.push_back(slot);
    }
    int32_t* const roles[] = {&side.mi_captain, &side.mi_wicketKeeper, &side.mi_openingBowler1,
                              &side.mi_openingBowler2};
    const bool strayRole = std::any_of(std::begin(roles), std::end(roles),
                                       [&side](const int32_t* role) { return *role > 0 && !InEleven(side, *role); });
    if (outSlots.empty() && !strayRole)
        return;
    const TeamSelection pick = makePick();
    const bool picked = !IsFailedSelection(pick);
    std::vector<int32_t> standIns;
    bool vacated[std::size(roles)] = {};
    for (const int slot : outSlots) {
        const int32_t gone = side.mi_eleven[slot];
        side.mi_eleven[slot] = -1;
        std::vector<int32_t> wanted;
        if (picked) {
            if (gone > 0 && gone == side.mi_wicketKeeper)
                wanted.push_back(PickHolder(pick, SELECTION_KEEPER));
            if (gone > 0 && (gone == side.mi_openingBowler1 || gone == side.mi_openingBowler2)) {
                wanted.push_back(PickHolder(pick, SELECTION_OPENING_BOWLER1));
                wanted.push_back(PickHolder(pick, SELECTION_OPENING_BOWLER2));
            }
            const auto eleven = pick.begin() + SELECTION_ELEVEN;
            wanted.insert(wanted.end(), eleven, eleven + Side::ELEVEN);
        }
        const auto in = std::find_if(wanted.begin(), wanted.end(),
                                     [&side](int32_t index) { return index > 0 && !InEleven(side, index); });
        const int32_t standIn = in != wanted.end() ? *in : -1;
        side.mi_eleven[slot] = standIn;
        if (standIn > 0)
            standIns.push_back(standIn);
        for (size_t r = 0; r < std::size(roles); ++r)
            if (gone > 0 && *roles[r] == gone) {
                *roles[r] = -1;
                vacated[r] = true;
            }
    }
    PlaceStandIns(side.mi_eleven, standIns);

    // A role its holder leaves goes to the player of the eleven who can fill
    // it best: the gloves to the best keeper, an opening bowler's role to
    // the best pace bowler besides the keeper and the other opener, the
    // captaincy to the best captain. Without a stand-in (no eleven of the
    // assistant) the role is left for the user to give.
    if (picked) {
        for (size_t r = 0; r < std::size(roles); ++r) {
            if (!vacated[r])
                continue;
            int32_t& role = *roles[r];
            if (roles[r] == &side.mi_captain)
                role = BestOfEleven(side, CaptaincyValue, {});
            else if (roles[r] == &side.mi_wicketKeeper)
                role = BestOfEleven(side, ElevenKeeperValue, {});
            else
                role = BestOfEleven(side, ElevenPaceValue,
                                    {side.mi_wicketKeeper, side.mi_openingBowler1, side.mi_openingBowler2});
        }
    }

    // A role held by a player outside the eleven goes to the assistant's
    // holder of it when he is in the eleven; otherwise it is left for the
    // user to give (a holiday's pick gives it).
    const int roleValues[] = {SELECTION_CAPTAIN, SELECTION_KEEPER, SELECTION_OPENING_BOWLER1,
                              SELECTION_OPENING_BOWLER2};
    for (size_t r = 0; r < std::size(roles); ++r) {
        int32_t& role = *roles[r];
        if (role <= 0 || InEleven(side, role))
            continue;
        const bool opener = roleValues[r] == SELECTION_OPENING_BOWLER1 || roleValues[r] == SELECTION_OPENING_BOWLER2;
        const int32_t otherOpener =
            roles[r] == &side.mi_openingBowler1 ? side.mi_openingBowler2 : side.mi_openingBowler1;
        std::vector<int32_t> wanted;
        if (picked) {
            if (opener) {
                wanted.push_back(PickHolder(pick, SELECTION_OPENING_BOWLER1));
                wanted.push_back(PickHolder(pick, SELECTION_OPENING_BOWLER2));
            } else {
                wanted.push_back(PickHolder(pick, roleValues[r]));
            }
        }
        const auto in = std::find_if(wanted.begin(), wanted.end(), [&](int32_t index) {
            return InEleven(side, index) && (!opener || index != otherOpener);
        });
        role = in != wanted.end() ? *in : -1;
    }
}

} // namespace

void StandInForUnavailable(CTeam& club, int32_t groundId)
{
    StandInFor(club, [&club](int32_t index) { return CanPlayForClub(club, index); },
               [&club, groundId] { return PickTeamSelection(club.mi_id, 0, 0, groundId); });
}

void StandInForUnavailable(CCountry& nation, int32_t groundId)
{
    const int oneDay = IsOneDaySquadType(nation.mi_squadType) ? 1 : 0;
    StandInFor(nation, CanPlayForNation,
               [&nation, oneDay, groundId] { return PickTeamSelection(nation.mi_id, 1, oneDay, groundId); });
}

void StandInForLeftOut(CCountry& nation, const std::vector<int32_t>& squad)
{
    // An eleven with nobody in it is the pick's to make.
    if (std::none_of(std::begin(nation.mi_eleven), std::end(nation.mi_eleven), [](int32_t i) { return i > 0; }))
        return;
    // A player taken out of the squad list left his place empty (0) and
    // his roles naming him: he goes back to the first emptied place, so
    // that his stand-in takes his roles with it.
    for (const int32_t holder : {nation.mi_captain, nation.mi_wicketKeeper, nation.mi_openingBowler1,
                                 nation.mi_openingBowler2}) {
        if (holder <= 0 || InEleven(nation, holder) || IsInList(squad, holder))
            continue;
        const auto place = std::find(std::begin(nation.mi_eleven), std::end(nation.mi_eleven), 0);
        if (place != std::end(nation.mi_eleven))
            *place = holder;
    }
    // The places emptied by players who held no role are stood in for with
    // the rest: each stand-in bats where he can, as on a match day.
    const int oneDay = IsOneDaySquadType(nation.mi_squadType) ? 1 : 0;
    StandInFor(
        nation, [&squad](int32_t index) { return CanPlayForNation(index) && IsInList(squad, index); },
        [&nation, oneDay] { return PickTeamSelection(nation.mi_id, 1, oneDay, 0); }, true);
}

void StandInForGone(CTeam& club, int32_t groundId)
{
    StandInFor(club,
               [&club](int32_t index) {
                   return std::find(std::begin(club.mi_squad), std::end(club.mi_squad), index) !=
                          std::end(club.mi_squad);
               },
               [&club, groundId] { return PickTeamSelection(club.mi_id, 0, 0, groundId); });
}

bool IsNationalSelectionComplete(const CCountry& nation)
{
    for (int32_t index : nation.mi_eleven) {
        const CPlayer* p = index > 0 ? PlayerByIndex(index) : nullptr;
        if (!p || p->mb_injured)
            return false;
    }
    // Player 0 is the empty record: a role he holds is a role nobody holds.
    return nation.mi_captain > 0 && nation.mi_wicketKeeper > 0 && nation.mi_openingBowler1 > 0 &&
           nation.mi_openingBowler2 > 0 && nation.mi_openingBowler1 != nation.mi_openingBowler2;
}

namespace {

// The pitch the fixture's match will be played on, drawn once: were the
// match to draw its own at its creation, the report read in the morning and
// the toss would tell two pitches. The saved game keeps it with the day.
void DrawDayPitch(const CFixture& entry)
{
    if (FindDayPitch(entry.mi_fixtureNumber))
        return;
    const CGround& ground = GroundOrFirst(FixtureVenue(entry));
    CDayPitch pitch;
    pitch.mi_fixtureNumber = entry.mi_fixtureNumber;
    pitch.mf_bounce = DrawDayPitchValue(ground.mf_bounce);
    pitch.mf_turn = DrawDayPitchValue(ground.mf_turn);
    g_dayPitches.push_back(pitch);
}

// A user side playing today made ready for the pages he reads before the
// match: its pitch, and stand-ins for the players who cannot play today.
void ReadyUserSide(const CFixture& entry, int32_t sideId, bool national)
{
    DrawDayPitch(entry);
    if (!national) {
        if (CTeam* club = FindTeam(sideId))
            StandInForUnavailable(*club, FixtureVenue(entry));
    } else if (CCountry* nation = FindCountry(sideId)) {
        StandInForUnavailable(*nation, FixtureVenue(entry));
    }
}

// Side ids below 1000 are nations.
bool IsNationalId(int32_t sideId)
{
    return sideId < FIRST_TEAM_ID;
}

bool IsSelectionComplete(int32_t sideId)
{
    if (IsNationalId(sideId)) {
        const CCountry* nation = FindCountry(sideId);
        return nation && IsNationalSelectionComplete(*nation);
    }
    const CTeam* club = FindTeam(sideId);
    return club && IsClubSelectionComplete(*club);
}

// Stores the computer's pick in the side's record: the eleven in batting
// order, and each role from the player at the position the pick gives it.
// A failed pick leaves the eleven empty and the roles as they were; the
// match set-up then lets the computer try again.
template <class Side>
void StorePick(Side& side, const TeamSelection& pick)
{
    for (int i = 0; i < Side::ELEVEN; ++i)
        side.mi_eleven[i] = pick[static_cast<size_t>(i)];
    auto role = [&pick](int slot, int32_t& target) {
        const int32_t position = pick[static_cast<size_t>(slot)];
        if (position >= 0 && position < Side::ELEVEN)
            target = pick[static_cast<size_t>(position)];
    };
    role(SELECTION_KEEPER, side.mi_wicketKeeper);
    role(SELECTION_CAPTAIN, side.mi_captain);
    role(SELECTION_OPENING_BOWLER1, side.mi_openingBowler1);
    role(SELECTION_OPENING_BOWLER2, side.mi_openingBowler2);
}

// The computer completes the eleven of a user side that is away on holiday.
void PickForSide(int32_t sideId)
{
    const bool national = IsNationalId(sideId);
    const TeamSelection pick = PickTeamSelection(sideId, national ? 1 : 0, 1, 0);
    if (national) {
        if (CCountry* nation = FindCountry(sideId))
            StorePick(*nation, pick);
    } else if (CTeam* club = FindTeam(sideId)) {
        StorePick(*club, pick);
    }
}

// A club's players who cannot play are stood in for first, so that the
// user's eleven stays when the rest of it can play.
void CheckAndPick(int32_t sideId, int32_t groundId)
{
    if (!IsNationalId(sideId)) {
        if (CTeam* club = FindTeam(sideId))
            StandInForUnavailable(*club, groundId);
    } else if (CCountry* nation = FindCountry(sideId)) {
        StandInForUnavailable(*nation, groundId);
    }
    if (!IsSelectionComplete(sideId))
        PickForSide(sideId);
}

// -------------------------------------------------- creating the matches

// Creates the match of an entry of today's fixtures and marks both the
// entry and its fixture as created.
void CreateTodaysMatch(CCalendar& calendar, CFixture& entry)
{
    calendar.CreateMatch(entry.mi_fixtureNumber);
    entry.mi_status = FIXTURE_MATCH_CREATED;
    if (CFixture* fixture = FindFixture(entry.mi_fixtureNumber))
        fixture->mi_status = FIXTURE_MATCH_CREATED;
}

void CreateRemainingMatches(CCalendar& calendar)
{
    // CreateMatch never touches g_TodaysFixtures, so the reference holds.
    for (CFixture& entry : g_TodaysFixtures) {
        if (!IsCreatedMarker(entry.mi_status))
            CreateTodaysMatch(calendar, entry);
    }
}

// ------------------------------------------- the computer as the captain

bool IsBowlerDecision(int32_t decision)
{
    return decision == DECISION_CHOOSE_BOWLER || decision == DECISION_CHOOSE_BOWLER_2 ||
           decision == DECISION_TIRED_BOWLER || decision == DECISION_TIRED_BOWLER_2;
}

// A match of a user side played while the user is away: from now on the
// computer captains both sides and nothing waits for the user, even when
// the holiday ends before the match does. Questions left open for the user
// are answered as the computer answers its own.
void HandToComputerCaptains(CMatch& match)
{
    if (!match.HasHumanSide())
        return;
    match.mb_homeHuman = 0;
    match.mb_awayHuman = 0;
    match.mb_watched = 0;
    match.mb_notWatched = 1;
    match.mb_decisionFrequency = 1;
    match.mb_planBreaksRestrictions = 0;

    if (match.mi_tossChoice == TOSS_NONE && match.mi_status == MATCHSTATUS_PLAY) {
        // The toss has not been made: the computer makes it, as for any
        // match without a user side.
        match.ComputerTossAndSetUp();
        match.LogEvent(MATCHEVENT_INNINGS, match.IsMultiDay() ? 0 : -1, match.mi_battingSide);
    }
    if (match.mb_offerNewBall)
        match.AnswerNewBall(true);
    if (match.mb_askFollowOn)
        match.AnswerFollowOn(true);
    const bool bowlerWanted = IsBowlerDecision(match.mi_decision);
    if (match.mi_decision != DECISION_NONE)
        match.mi_decision = DECISION_NONE;
    if (bowlerWanted)
        match.ChooseBowlerForOver();
}

// ----------------------------------------------------------------- steps

// Every call first: the day-changed byte, and the scoreboard of an earlier
// day taken out of the Back and Forward histories.
void CleanUpHistories(const CCalendar& calendar)
{
    const CDate& today = calendar.m_date;
    ShellSetDayChanged(today.mi_day != g_scoreboardDate.mi_day ? 1 : 0);
    if (today.mi_day > g_scoreboardDate.mi_day + 1 || today.mi_month > g_scoreboardDate.mi_month ||
        today.mi_year > g_scoreboardDate.mi_year)
        ShellDropFromHistories(TODAYS_SCOREBOARD_SCREEN);
}

void StepStart(CCalendar& calendar)
{
    calendar.mi_userCoachIndex = 0;
    // A question awaiting the user's reply holds the day: the shell shows it.
    calendar.mi_awaitingReplyItem = ItemHoldingTheDay(calendar);
    if (calendar.mi_awaitingReplyItem >= 0) {
        g_heldForReply = true;
        return;
    }

    if (CUserCoach* served = ServedCoach(calendar))
        served->mb_dayStarted = 1;
    calendar.ProcessDay();

    for (const auto& match : g_LiveMatches) {
        if (match->mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
            match->mi_status = MATCHSTATUS_PLAY;
            match->mi_decision = DECISION_NONE;
            // The user comes back for the next day of his side's match, as
            // for its first day below.
            if (match->HasHumanSide())
                calendar.mb_holiday = 0;
        }
    }

    const CDate& today = calendar.m_date;
    // Made ready at the close of yesterday; again for what the day's
    // processing changed (a pitch once drawn stays: a saved game keeps it).
    ReadyTodaysUserSides(today);
    for (CFixture& fixture : g_Fixtures) {
        if (!IsSameDay(fixture.m_date, today))
            continue;
        g_TodaysFixtures.push_back(fixture);
        fixture.mi_status = FIXTURE_MATCH_CREATED;
        const bool homeNational = HomeIsNation(fixture.mi_competitionId);
        const bool awayNational = AwayIsNation(fixture.mi_competitionId);
        SetPlaysToday(fixture.mi_homeId, homeNational);
        SetPlaysToday(fixture.mi_awayId, awayNational);
        if (IsSideHumanManaged(fixture.mi_homeId, homeNational) ||
            IsSideHumanManaged(fixture.mi_awayId, awayNational)) {
            fixture.mi_status = FIXTURE_HUMAN_TODAY;
            calendar.mb_holiday = 0; // the user comes back for his side's match
        }
    }
    calendar.mi_dayStep = (!g_LiveMatches.empty() || !g_TodaysFixtures.empty()) ? DAYSTEP_MORNING : DAYSTEP_END;
}

// A side of one of today's fixtures whose match is not made yet is managed
// by a user coach, whichever: the sides StepUserSides would collect.
bool HumanSideInTodaysFixtures()
{
    for (const CFixture& entry : g_TodaysFixtures) {
        if (IsCreatedMarker(entry.mi_status))
            continue;
        const int32_t c = entry.mi_competitionId;
        if (MayHoldUserSide(c) && (IsSideHumanManaged(entry.mi_homeId, HomeIsNation(c))
                        || IsSideHumanManaged(entry.mi_awayId, AwayIsNation(c))))
            return true;
    }
    return false;
}

// True when the call returns.
bool StepMorning(CCalendar& calendar)
{
    calendar.m_date = AtMorning(calendar.m_date);
    if (calendar.mb_holiday) {
        calendar.mi_dayStep = DAYSTEP_SIMULATE;
        return false;
    }
    const int32_t rows = TodaysFixturesScreen_Refresh();
    // A question that ended a holiday this morning stays on the home page
    // that shows it: the day's fixtures come with the next Continue, once it
    // is answered.
    if (rows > 0 && ShellCurrentScreen() == MAIN_SCREEN && ItemHoldingTheDay(calendar) >= 0) {
        g_heldForReply = true;
        return true;
    }
    if (rows > 0 && ShellCurrentScreen() != TODAYS_FIXTURES_SCREEN) {
        ShellSetSkipHistory(0);
        ShellSwitchScreen(TODAYS_FIXTURES_SCREEN);
        return true;
    }
    bool userPlays = rows > 0 && UserTeamPlaysToday();
    for (const auto& match : g_LiveMatches)
        userPlays = userPlays || match->HasHumanSide();
    // Every user coach's sides, not only the served coach's: a match of the
    // second coach's side made in the simulation step would wait for him all
    // day and never reach its close of play.
    userPlays = userPlays || HumanSideInTodaysFixtures();
    calendar.mi_dayStep = userPlays ? DAYSTEP_USER_SIDES : DAYSTEP_SIMULATE;
    ShellSetSkipHistory(1);
    return false;
}

void ShowProgress(float percent)
{
    g_progressPercent = percent;
    g_progressOverlayOn = 1;
    ShellRender();
    g_progressOverlayOn = 0;
}

// Every match of the day played to its close of play or its end.
void StepSimulate(CCalendar& calendar)
{
    if (calendar.mb_holiday) {
        // The user's sides get a complete eleven before their matches are
        // made.
        for (const CFixture& entry : g_TodaysFixtures) {
            if (IsCreatedMarker(entry.mi_status))
                continue;
            const bool homeNational = HomeIsNation(entry.mi_competitionId);
            const bool awayNational = AwayIsNation(entry.mi_competitionId);
            if (IsSideHumanManaged(entry.mi_homeId, homeNational))
                CheckAndPick(entry.mi_homeId, FixtureVenue(entry));
            if (IsSideHumanManaged(entry.mi_awayId, awayNational))
                CheckAndPick(entry.mi_awayId, FixtureVenue(entry));
        }
    }
    CreateRemainingMatches(calendar);
    if (calendar.mb_holiday) {
        for (const auto& match : g_LiveMatches)
            HandToComputerCaptains(*match);
    }

    std::snprintf(g_progressText, sizeof g_progressText, "%s", "Simulation in progress...");
    ShowProgress(0.0f);

    const size_t count = g_LiveMatches.size();
    for (size_t i = 0; i < count; ++i) {
        CMatch& match = *g_LiveMatches[i];
        match.mb_synchronised = 0; // it keeps its own pace
        int slices = 0;
        while (match.mi_status != MATCHSTATUS_FINISHED && match.mi_status != MATCHSTATUS_CLOSE_OF_PLAY &&
               slices < DAY_SLICE_LIMIT) {
            g_simulatedMatch = static_cast<int>(i);
            match.UpdateTimeSlice();
            ++slices;
        }
        if (match.mi_status != MATCHSTATUS_FINISHED && match.mi_status != MATCHSTATUS_CLOSE_OF_PLAY)
            AddCareerProblem("Match %d did not reach its close of play after %d time slices: status %d, decision %d; "
                             "it stays live",
                             match.mi_matchId, slices, match.mi_status, match.mi_decision);
        std::snprintf(g_progressText, sizeof g_progressText, "%s vs %s: %s", match.GetSideShortName(match.mi_homeId),
                      match.GetAwayShortName(), match.GetSituationText());
        ShowProgress(100.0f / static_cast<float>(count) * static_cast<float>(i));
    }
    ShowProgress(100.0f);
    calendar.mi_dayStep = DAYSTEP_EVENING;
}

// The user's side appended to today's list when it is human-managed, made
// ready for its page (see ReadyUserSide).
void AddIfHuman(const CFixture& entry, int32_t sideId, bool national)
{
    if (!IsSideHumanManaged(sideId, national))
        return;
    g_userSidesToday.push_back(sideId);
    // Again, for a change made on his pages since the morning.
    ReadyUserSide(entry, sideId, national);
}

void OpenTeamPage(int32_t clubId, const CCalendar& calendar)
{
    g_teamPageId = clubId;
    g_teamPageCode = TEAM_PAGE_SELECTION;
    SwitchUnlessHoliday(calendar, TEAM_SCREEN);
    TeamScreen_ShowPage();
}

void OpenCountryPage(int32_t nationId, const CCalendar& calendar)
{
    g_countryPageId = nationId;
    g_countryPageCode = COUNTRY_PAGE_SELECTION;
    SwitchUnlessHoliday(calendar, COUNTRY_SCREEN);
    CountryScreen_ShowPage();
}

void OpenSelectionPage(int32_t sideId, const CCalendar& calendar)
{
    if (IsNationalId(sideId))
        OpenCountryPage(sideId, calendar);
    else
        OpenTeamPage(sideId, calendar);
}

bool StepUserSides(CCalendar& calendar)
{
    for (CFixture& entry : g_TodaysFixtures) {
        const int32_t status = entry.mi_status;
        if (IsCreatedMarker(status) || status == FIXTURE_HUMAN_TODAY)
            continue;
        entry.mi_status = FIXTURE_HUMAN_TODAY;
        const int32_t c = entry.mi_competitionId;
        if (MayHoldUserSide(c)) {
            AddIfHuman(entry, entry.mi_homeId, HomeIsNation(c));
            AddIfHuman(entry, entry.mi_awayId, AwayIsNation(c));
        }
    }

    if (!g_userSidesToday.empty()) {
        const int32_t side = g_userSidesToday.front();
        calendar.mi_dayStep = DAYSTEP_CHECK_SELECTION;
        calendar.mi_userCoachIndex = 0;
        calendar.mi_userTeamId = side;
        OpenSelectionPage(side, calendar);
        return true;
    }
    CreateRemainingMatches(calendar);
    calendar.mi_dayStep = DAYSTEP_USER_MATCH;
    return false;
}

// The selection of the first user side of today is checked on its own
// page; in a holiday the computer completes it.
bool StepCheckSelection(CCalendar& calendar)
{
    if (!g_userSidesToday.empty()) {
        const int32_t side = g_userSidesToday.front();
        const bool national = IsNationalId(side);
        if (!calendar.mb_holiday) {
            const int32_t screen = ShellCurrentScreen();
            const bool onPage = national ? (screen == COUNTRY_SCREEN && g_countryPageId == side)
                                         : (screen == TEAM_SCREEN && g_teamPageId == side);
            if (!onPage) {
                OpenSelectionPage(side, calendar);
                return true;
            }
        }
        if (!IsSelectionComplete(side)) {
            if (calendar.mb_holiday) {
                PickForSide(side);
            } else {
                // The user is asked to complete it on the page he is on.
                ShellQueueMessageBox(TEAM_INCOMPLETE_TEXT, MESSAGEBOX_OK);
                OpenSelectionPage(side, calendar);
                return true;
            }
        }
    }
    // Complete (or nothing left to check).
    g_userSidesToday.clear();
    g_userSidesToday.shrink_to_fit();
    CreateRemainingMatches(calendar);
    calendar.mi_dayStep = DAYSTEP_USER_MATCH;
    return false;
}

bool IsUnderWay(const CMatch& match)
{
    const CInnings& first = match.m_innings[0];
    return first.mb_started && (first.mi_balls >= 6 || first.mi_state == INNINGS_DECLARED);
}

bool StepUserMatch(CCalendar& calendar)
{
    for (size_t k = 0; k < g_LiveMatches.size(); ++k) {
        CMatch& match = *g_LiveMatches[k];
        if (match.mi_status == MATCHSTATUS_FINISHED || match.mi_status == MATCHSTATUS_CLOSE_OF_PLAY ||
            !match.HasHumanSide())
            continue;
        g_simulatedMatch = static_cast<int>(k);
        g_watchedMatch = static_cast<int>(k);
        calendar.mi_dayStep = DAYSTEP_MATCH_SCREEN;
        const CDate& start = match.m_conditions.m_startOfPlay;
        if (IsUnderWay(match)) {
            match.mb_dayStarted = 0;
            match.UpdateTimeSlice();
            calendar.m_date.mi_minutes = match.m_conditions.m_startOfPlay.mi_minutes;
            calendar.m_date.mi_hours = match.m_conditions.m_startOfPlay.mi_hours;
            SwitchUnlessHoliday(calendar, MATCH_SCREEN);
        } else {
            // A quarter of an hour before the start of play: the toss.
            if (start.mi_minutes >= 15) {
                calendar.m_date.mi_minutes = start.mi_minutes - 15;
                calendar.m_date.mi_hours = start.mi_hours;
            } else {
                calendar.m_date.mi_minutes = start.mi_minutes + 45;
                calendar.m_date.mi_hours = start.mi_hours > 0 ? start.mi_hours - 1 : 23;
            }
            SwitchUnlessHoliday(calendar, TOSS_SCREEN);
        }
        return true;
    }
    // No match of a user side is left to play today (its fixture made no
    // match): the day's other matches are simulated instead of waiting for
    // one that will not come.
    calendar.mi_dayStep = DAYSTEP_SIMULATE;
    StepSimulate(calendar);
    return false;
}

bool StepScorecard(CCalendar& calendar)
{
    if (ShellCurrentScreen() != SCORECARD_SCREEN && g_scorecardMatch && !calendar.mb_holiday) {
        ShellSwitchScreen(SCORECARD_SCREEN);
        return true;
    }
    // The evening, as on a day without the user's match: every page the
    // scoreboard leads to reads the evening's time, not the time the user's
    // match ended.
    calendar.m_date = AtEvening(calendar.m_date);
    calendar.mi_dayStep = DAYSTEP_SCOREBOARD;
    TodaysScoreboardScreen_SetDate(calendar.m_date);
    // A holiday begun on the scorecard goes on to the end of the day: the
    // holiday screen stays up, as it does over the day's other pages.
    if (calendar.mb_holiday)
        return false;
    ShellSwitchScreen(TODAYS_SCOREBOARD_SCREEN);
    return true;
}

bool StepEvening(CCalendar& calendar)
{
    calendar.m_date = AtEvening(calendar.m_date);
    calendar.mi_dayStep = DAYSTEP_SCOREBOARD;
    if (calendar.mb_holiday)
        return false;
    if (TodaysScoreboardScreen_Refresh() != 0) {
        TodaysScoreboardScreen_SetDate(calendar.m_date);
        ShellSwitchScreen(TODAYS_SCOREBOARD_SCREEN);
        return true;
    }
    calendar.mi_dayStep = DAYSTEP_END;
    ShellSwitchScreen(MAIN_SCREEN);
    return true;
}

bool StepScoreboard(CCalendar& calendar)
{
    if (calendar.mb_holiday)
        calendar.mi_dayStep = DAYSTEP_END;
    if (ShellCurrentScreen() == TODAYS_SCOREBOARD_SCREEN) {
        calendar.mi_dayStep = DAYSTEP_END;
        return false;
    }
    if (calendar.mb_holiday)
        return true;
    if (TodaysScoreboardScreen_Refresh() != 0) {
        TodaysScoreboardScreen_SetDate(calendar.m_date);
        ShellSwitchScreen(TODAYS_SCOREBOARD_SCREEN);
        return true;
    }
    calendar.mi_dayStep = DAYSTEP_END;
    return true;
}

} // namespace

namespace {

// Calls f(fixture, side id, national) for each user-managed side of the
// fixtures dated `today`.
template <class F>
void ForTodaysUserSides(const CDate& today, F f)
{
    for (const CFixture& fixture : g_Fixtures) {
        const int32_t c = fixture.mi_competitionId;
        if (!IsSameDay(fixture.m_date, today) || !MayHoldUserSide(c))
            continue;
        for (const auto& [sideId, national] :
             {std::pair{fixture.mi_homeId, HomeIsNation(c)}, std::pair{fixture.mi_awayId, AwayIsNation(c)}})
            if (IsSideHumanManaged(sideId, national))
                f(fixture, sideId, national);
    }
}

} // namespace

void ReadyTodaysUserSides(const CDate& today)
{
    ForTodaysUserSides(today, ReadyUserSide);
}

void DrawMissingDayPitches(const CDate& today)
{
    ForTodaysUserSides(today, [](const CFixture& fixture, int32_t, bool) {
        if (fixture.mi_matchId == 0)
            DrawDayPitch(fixture);
    });
}


void StoreTeamSelection(CTeam& club, const TeamSelection& pick)
{
    StorePick(club, pick);
}

bool IsKnownDayStep(int32_t step)
{
    switch (step) {
    case DAYSTEP_START:
    case DAYSTEP_MORNING:
    case DAYSTEP_SIMULATE:
    case DAYSTEP_USER_SIDES:
    case DAYSTEP_CHECK_SELECTION:
    case DAYSTEP_USER_MATCH:
    case DAYSTEP_MATCH_SCREEN:
    case DAYSTEP_SCORECARD:
    case DAYSTEP_EVENING:
    case DAYSTEP_SCOREBOARD:
    case DAYSTEP_END:
        return true;
    default:
        return false;
    }
}

bool UserTeamPlaysToday()
{
    if (!g_pCalendar)
        return false;
    const CUserCoach* coach = ServedCoach(*g_pCalendar);
    if (!coach)
        return false;
    const int32_t clubId = coach->m_coach.mi_teamId;
    const int32_t nationId = coach->m_coach.mi_countryId;

    // The competition id says which of the coach's two sides each side of
    // a match could be.
    auto plays = [clubId, nationId](int32_t competitionId, int32_t homeId, int32_t awayId) {
        auto is = [](int32_t sideId, int32_t ownId) { return ownId > 0 && sideId == ownId; };
        if (competitionId < COMPID_TEST_RANKING)
            return is(homeId, clubId) || is(awayId, clubId);
        if (IsTourCompetition(competitionId) || (competitionId >= 550 && competitionId <= 599))
            return is(homeId, clubId) || is(awayId, nationId);
        return is(homeId, nationId) || is(awayId, nationId);
    };
    for (const CFixture& entry : g_TodaysFixtures) {
        if (plays(entry.mi_competitionId, entry.mi_homeId, entry.mi_awayId))
            return true;
    }
    for (const auto& match : g_LiveMatches) {
        if (plays(match->mi_competitionId, match->mi_homeId, match->mi_awayId))
            return true;
    }
    return false;
}

void CCalendar::AdvanceDay()
{
    g_heldForReply = false;
    CleanUpHistories(*this);

    if (mi_mode == GAMEMODE_CUSTOM_LEAGUE) {
        ShellSwitchScreen(MATCH_SCREEN);
        return;
    }
    // A career over plays no more days: its ending shows instead (the
    // first Continue of an ended career loaded comes here).
    if (mi_mode == GAMEMODE_CAREER && IsCareerOver(m_date.mi_seasonId)) {
        AutoSimScreen_Start(AUTOSIM_CAREER_OVER);
        return;
    }
    if (mi_dayStep == DAYSTEP_MATCH_SCREEN) {
        if (mb_holiday) {
            // The user has gone away during his match: the computer plays
            // it, and the day ends as a day without user sides does.
            for (const auto& match : g_LiveMatches)
                HandToComputerCaptains(*match);
            mi_dayStep = DAYSTEP_SIMULATE;
        } else if (ShellCurrentScreen() != MATCH_SCREEN) {
            ShellSwitchScreen(MATCH_SCREEN);
            return;
        }
    }

    if (!IsKnownDayStep(mi_dayStep)) {
        // A step no call would ever leave (a damaged saved game): the day
        // starts again, as a loaded autosave starts it.
        AddCareerProblem("The day advance stood at unknown step %d; the day starts again", mi_dayStep);
        mi_dayStep = DAYSTEP_START;
    }

    if (mi_dayStep == DAYSTEP_START)
        StepStart(*this);
    if (mi_dayStep == DAYSTEP_MORNING && StepMorning(*this))
        return;
    if (mi_dayStep == DAYSTEP_SIMULATE)
        StepSimulate(*this);
    if (mi_dayStep == DAYSTEP_USER_SIDES && StepUserSides(*this))
        return;
    if (mi_dayStep == DAYSTEP_CHECK_SELECTION && StepCheckSelection(*this))
        return;
    if (mi_dayStep == DAYSTEP_USER_MATCH && StepUserMatch(*this))
        return;
    if (mi_dayStep == DAYSTEP_SCORECARD && StepScorecard(*this))
        return;
    if (mi_dayStep == DAYSTEP_EVENING && StepEvening(*this))
        return;
    if (mi_dayStep == DAYSTEP_SCOREBOARD && StepScoreboard(*this))
        return;
    if (mi_dayStep == DAYSTEP_END)
        BookEndOfDay();
}

CUserCoach* ServedCoach(const CCalendar& calendar)
{
    const int32_t index = calendar.mi_userCoachIndex;
    if (index < 0 || static_cast<size_t>(index) >= g_UserCoaches.size())
        return nullptr;
    return &g_UserCoaches[static_cast<size_t>(index)];
}

int32_t ItemHoldingTheDay(const CCalendar& calendar)
{
    const CUserCoach* coach = ServedCoach(calendar);
    if (!coach)
        return -1;
    const std::vector<CNewsItem>& inbox = coach->mv_inbox;
    const auto item = std::find_if(inbox.begin(), inbox.end(), [](const CNewsItem& i) { return i.AwaitsReply(); });
    return item == inbox.end() ? -1 : static_cast<int32_t>(item - inbox.begin());
}

int32_t ItemHoldingTheDay() { return g_pCalendar ? ItemHoldingTheDay(*g_pCalendar) : -1; }

bool DayAdvanceHeldForReply() { return g_heldForReply; }
