// Setting a match up: ids, format, ground, pitch and weather (Init), the two
// elevens (LoadSide, AutoSelectSide, LoadTeam), the clock and playing hours
// (Start), the toss and the first innings, and the match's title.
#include "engine/Conditions.h"
#include "engine/Match.h"
#include "engine/MatchSetup.h"

#include "engine/Selection.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Ground.h"
#include "world/PlanRules.h"
#include "world/SmallRoutines.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <utility>

namespace {

constexpr int TEST_DAYS = 5;
constexpr int ODI_OVERS = 50;
constexpr int T20_OVERS = 20;
constexpr int FOLLOW_ON_MARGIN = 150;
constexpr int TEST_FOLLOW_ON_MARGIN = 200;
// A last day more than a year after the first is no real fixture; the
// loop that finds it stops there whatever length a competition record
// claims.
constexpr int MAX_EXTRA_DAYS = 365;

// The competition record as the plain lookup finds it (the first of the
// table on a miss); nullptr only when the table is empty.
const CCompetition* CompetitionOrFirst(int competitionId)
{
    // An empty table has no first entry to fall back on, so this test must come before the
    // indexing.
    if (g_Competitions.empty())
        return nullptr;
    return &g_Competitions[static_cast<size_t>(FindCompetitionIndex(competitionId))];
}

int CompetitionMatchType(int competitionId)
{
    const CCompetition* c = CompetitionOrFirst(competitionId);
    return c ? c->mi_matchType : 0;
}

float ClampPitch(double value)
{
    return std::clamp(static_cast<float>(value), 0.0f, 9.9f);
}

// The slot of the eleven that holds the player, or `otherwise`.
int FindSlot(const int32_t* eleven, int player, int otherwise)
{
    // The lowest slot wins if a player stands in the eleven twice.
    for (int i = 0; i < SIDE_PLAYERS; ++i) {
        if (eleven[i] == player)
            return i;
    }
    return otherwise;
}

// The two opening bowlers of a side; -1, a slot outside the eleven or the
// same slot twice gives slots 9 and 10.
std::pair<int, int> OpeningBowlers(int first, int second)
{
    if (!IsSideIndex(first) || !IsSideIndex(second) || first == second)
        return {9, 10};
    return {first, second};
}

// The side record's eleven and roles, wherever the record lives.
struct CSideRecord {
    // These point into the team's or country's own record, so writing through them changes that
    // record. All are null when the side was not found, and testing eleven is enough because
    // RecordOf fills all five together.
    int32_t* eleven = nullptr;
    int32_t* keeper = nullptr;
    int32_t* captain = nullptr;
    int32_t* opener1 = nullptr;
    int32_t* opener2 = nullptr;
};

// A template because teams and countries are separate types that share these member names.
template <class Side>
CSideRecord RecordOf(Side* side)
{
    if (!side)
        return {};
    return {side->mi_eleven, &side->mi_wicketKeeper, &side->mi_captain, &side->mi_openingBowler1,
            &side->mi_openingBowler2};
}

// A national of 0 searches the teams; any other value searches the countries.
CSideRecord FindSideRecord(int sideId, int national)
{
    return national == 0 ? RecordOf(FindTeam(sideId)) : RecordOf(FindCountry(sideId));
}

// The stage carries the match's number within the series: -70 + 71 gives the first Test and -64 +
// 71 the seventh, and -60 to -54 number the ODIs in the same way. Any other stage gives a title
// without a match number.
int SeriesOrdinalTitle(char* out, size_t size, int stage, const char* tourist, const char* host)
{
    if (stage >= -70 && stage <= -64)
        return std::snprintf(out, size, "%s in %s Test Series, %s Test", tourist, host, OrdinalText(stage + 71));
    if (stage >= -60 && stage <= -54)
        return std::snprintf(out, size, "%s in %s ODI Series, %s ODI", tourist, host, OrdinalText(stage + 61));
    return std::snprintf(out, size, "%s in %s", tourist, host);
}

// Created on first use and empty until SetSeriesNationsLookup fills it, so a caller must test it
// before calling it.
SeriesNationsLookup& SeriesLookup()
{
    static SeriesNationsLookup lookup;
    return lookup;
}

TournamentTitleLookup& TournamentLookup()
{
    static TournamentTitleLookup lookup;
    return lookup;
}

const char* CountryName(int countryId)
{
    const CCountry* country = FindCountry(countryId);
    return country ? country->ms_name : "-";
}

} // namespace

// --------------------------------------------------------------- helpers

float DrawDayPitchValue(float groundValue)
{
    // The draw shifts the ground's value by -2.0 to +1.9 in steps of 0.1. A ground value of 5.0
    // with a remainder of 25 gives 5.5; 9.0 with 39 would give 10.9 and is held to 9.9.
    return ClampPitch(groundValue + (GameRand() % 40) * 0.1 - 2.0);
}

// The tests run from the special to the general: series mode overrides every id, then the fixed
// ids, then the competition records up to 550, and last the odd or even rule. The length counts
// days for multi-day types and overs for the others.
CMatchFormat GetMatchFormat(int competitionId)
{
    if (InSeriesMode()) {
        if (competitionId == COMPID_SERIES_TEST)
            return {MATCHTYPE_TEST, TEST_DAYS};
        if (competitionId == COMPID_SERIES_ODI)
            return {MATCHTYPE_ODI, ODI_OVERS};
        return {MATCHTYPE_20_OVERS, T20_OVERS};
    }
    switch (competitionId) {
    case COMPID_TOUR_3DAY:
        return {MATCHTYPE_MULTI_DAY, 3};
    case COMPID_TOUR_ONEDAY:
        return {MATCHTYPE_ONE_DAY, ODI_OVERS};
    case COMPID_TOUR_4DAY:
        return {MATCHTYPE_MULTI_DAY, 4};
    case COMPID_INT_T20:
        return {MATCHTYPE_20_OVERS, T20_OVERS};
    case COMPID_TEST_RANKING:
        return {CompetitionMatchType(COMPID_TEST_RANKING), TEST_DAYS};
    case COMPID_ODI_RANKING:
        return {CompetitionMatchType(COMPID_ODI_RANKING), ODI_OVERS};
    default:
        break;
    }
    if (competitionId <= 550) { // domestic competitions and 505..508, 510..550
        const CCompetition* c = CompetitionOrFirst(competitionId);
        return c ? CMatchFormat{c->mi_matchType, c->mi_matchLength} : CMatchFormat{};
    }
    // Above 550 the id's parity tells the format: 551 is a five-day match with the Test ranking's
    // type, 552 a fifty-over match with the ODI ranking's.
    if (competitionId % 2 != 0)
        return {CompetitionMatchType(COMPID_TEST_RANKING), TEST_DAYS};
    return {CompetitionMatchType(COMPID_ODI_RANKING), ODI_OVERS};
}

// The weather category gives a base pair of weights and the bounce then adds to one side. Category
// 3 with a bounce of 8 gives bat 50 + 48 = 98 against bowl 25; with a bounce of 3 it gives bat 50
// against bowl 25 + 45 = 70.
CTossWeights GetTossWeights(int weatherCategory, float bounce)
{
    static const float WEIGHTS[7][2] = {{0, 100}, {5, 95}, {10, 45}, {50, 25}, {60, 20}, {80, 10}, {100, 0}};
    CTossWeights w;
    // A category outside the table leaves the weights as CTossWeights starts them, and the bounce
    // can still add to them.
    if (weatherCategory >= 0 && weatherCategory <= 6) {
        w.mf_bat = WEIGHTS[weatherCategory][0];
        w.mf_bowl = WEIGHTS[weatherCategory][1];
    }
    // Bounce from 4 to 7 adds nothing. Above 7 the whole bounce counts, so the bat weight jumps by
    // just over 42 at once, while the bowl weight below 4 grows from nothing.
    if (bounce > 7.0f)
        w.mf_bat += bounce * 6.0f;
    if (bounce < 4.0f)
        w.mf_bowl += (4.0f - bounce) * 45.0f;
    return w;
}

// Draws a number below the sum of the weights and bats when it does not exceed the bat weight.
// With 60 against 20 the draw runs from 0 to 79, and 0 to 60 mean bat: 61 chances in 80.
bool TossChoosesBat(const CTossWeights& weights)
{
    // At least 1, because the remainder below would divide by zero if both weights were 0.
    const int total = std::max(1, static_cast<int>(weights.mf_bat + weights.mf_bowl));
    return weights.mf_bat >= static_cast<float>(GameRand() % total);
}

// Replaces any earlier lookup. With an empty one, GetTitle names the match's own away and home
// sides.
void SetSeriesNationsLookup(SeriesNationsLookup lookup)
{
    SeriesLookup() = std::move(lookup);
}

void SetTournamentTitleLookup(TournamentTitleLookup lookup)
{
    TournamentLookup() = std::move(lookup);
}

// ------------------------------------------------------------------- Init

void CMatch::Init(int matchId, int competitionId, int groundId, int homeId, int awayId, int day, int month, int year,
                  int seasonId)
{
    mv_log.clear();
    mi_matchId = matchId;
    mi_homeId = homeId;
    mi_awayId = awayId;
    ++g_matchesCreated;

    // The format comes first because the playable length, the last day and the follow-on margin
    // below all depend on the match type.
    const CMatchFormat format = GetMatchFormat(competitionId);
    mi_matchType = format.mi_matchType;
    // A damaged competition record may give any length: the match plays one
    // its format can play.
    mi_length = PlayableMatchLength(format.mi_matchType, format.mi_length);

    mi_groundId = groundId;
    mf_ballCondition = 100.0f;
    mi_ballAge = 0;

    const CGround& ground = GroundOrFirst(groundId);
    CClimate* climate = ClimateOrFirst(ground.mi_climateId);
    // A forecast already in place is kept; one is made only when the list is empty.
    if (climate && climate->mv_forecast.empty())
        climate->UpdateWeatherForecast();
    // The list is tested again, since there may be no climate and front() on an empty list is
    // undefined.
    m_pitch.mf_weather = climate && !climate->mv_forecast.empty() ? climate->mv_forecast.front() : 0.0f;
    // Bounce, turn, change rate and the end toggle each take a GameRand draw in this order; moving
    // one changes what the same random sequence gives the others.
    m_pitch.mf_bounce = DrawDayPitchValue(ground.mf_bounce);
    m_pitch.mf_turn = DrawDayPitchValue(ground.mf_turn);
    // Gives 0.005 to 0.017 in steps of 0.001.
    m_pitch.mf_changeRate = static_cast<float>((GameRand() % 13) * 0.001 + 0.005);
    m_pitch.mf_weatherSpread = climate ? climate->mf_weatherSpread : 0.0f;
    m_pitch.mf_unused[0] = 8.0f;
    m_pitch.mf_unused[1] = -1.0f;
    m_pitch.mf_unused[2] = 5.0f;

    mi_sessionState = SESSION_PLAY;

    // All three dates begin on the first day. The last day is moved on below, and Start sets the
    // clock's time of day.
    for (CDate* date : {&m_startDate, &m_lastDay, &m_clock}) {
        date->mi_day = day;
        date->mi_month = month;
        date->mi_year = year;
    }
    if (IsMultiDayType(mi_matchType)) {
        // The first day is already counted, so a five-day match moves on four days. A length of 0
        // or less runs no step.
        const int extraDays = std::min(mi_length - 1, MAX_EXTRA_DAYS);
        for (int i = 0; i < extraDays; ++i)
            m_lastDay.NextDay();
    }

    mi_seasonId = seasonId;
    mi_followOnMargin = mi_matchType == MATCHTYPE_TEST ? TEST_FOLLOW_ON_MARGIN : FOLLOW_ON_MARGIN;
    mi_competitionId = competitionId;

    mb_synchronised = 1;
    mb_homeHuman = 0;
    mb_awayHuman = 0;
    mb_intervalLatch = 0;
    mb_askFollowOn = mb_offerNewBall = mb_newBallTaken = mb_planBreaksRestrictions = 0;
    mb_wicketNotice = mb_declaredNotice = mb_followOnAgainstUser = 0;
    mi_noticeCode = NOTICE_NONE;
    mb_lunchNotice = mb_teaNotice = mb_closeNotice = mb_resumedNotice = 0;
    mi_decision = DECISION_NONE;
    // Remainders 50 to 99 give 1, an even chance.
    mb_endToggle = (GameRand() % 100 >= 50) ? 1 : 0;
}

// ------------------------------------------------------------- the sides

void CMatch::LoadSide(int sideId, int national)
{
    // Compares against the ids that Init stores, so Init must run first. An id that is both home
    // and away loads as home here, as does one that is neither.
    const int sideNumber = sideId == mi_awayId && sideId != mi_homeId ? 2 : 1;
    const CSideRecord record = FindSideRecord(sideId, national);
    // A single -1 in the eleven is enough to have the whole side selected afresh.
    bool complete = record.eleven != nullptr;
    for (int i = 0; complete && i < SIDE_PLAYERS; ++i)
        complete = record.eleven[i] != -1;
    if (!complete) {
        bool oneDay = false;
        // Only a national side can ask for a one-day selection, and only when its squad type is 1;
        // clubs pass false.
        if (national == 1) {
            const CCountry* country = FindCountry(sideId);
            oneDay = country && country->mi_squadType == 1;
        }
        AutoSelectSide(sideId, national, oneDay);
        // AutoSelectSide has already called LoadTeam, so going on would load the side a second
        // time.
        return;
    }

    // The record names its roles by player index; the match wants slots.
    const int32_t* eleven = record.eleven;
    // A captain or keeper who is not in the eleven falls back to slot 0, the opening bowlers to 9
    // and 10.
    const int captain = FindSlot(eleven, *record.captain, 0);
    const int keeper = FindSlot(eleven, *record.keeper, 0);
    int opener1 = FindSlot(eleven, *record.opener1, 9);
    const int opener2 = FindSlot(eleven, *record.opener2, 10);
    // Both roles can land on one slot, as when opener1 is not found and takes 9 while opener2
    // really bats there; opener1 then moves to 10. If both are in slot 4, opener1 moves to 9.
    if (opener1 == opener2)
        opener1 = opener2 == 9 ? 10 : 9;
    LoadTeam(sideNumber, record.eleven, captain, keeper, opener1, opener2);
}

// Picks an eleven with its roles, stores it in the side's record where there is one, and loads it
// into the match. The selection lists the players first and then the roles as slots, not as player
// indices.
void CMatch::AutoSelectSide(int sideId, int national, bool oneDay)
{
    const TeamSelection selection = PickTeamSelection(sideId, static_cast<uint8_t>(national), oneDay ? 1 : 0,
                                                      mi_groundId);
    // A copy of its own, because LoadTeam overwrites empty places in the array it is given.
    int32_t eleven[SIDE_PLAYERS];
    std::copy(selection.begin(), selection.begin() + SIDE_PLAYERS, eleven);
    const int captain = selection[SELECTION_CAPTAIN];
    const int keeper = selection[SELECTION_KEEPER];
    const int opener1 = selection[SELECTION_OPENING_BOWLER1];
    const int opener2 = selection[SELECTION_OPENING_BOWLER2];

    // The side's record keeps its roles as player indices, as LoadSide reads them.
    const CSideRecord record = FindSideRecord(sideId, national);
    if (record.eleven) {
        // Turns a role's slot into a player index. A slot outside the eleven becomes -1, which
        // LoadSide cannot find in a full eleven and so replaces with its fallback slot.
        auto playerAt = [&](int slot) { return IsSideIndex(slot) ? eleven[slot] : -1; };
        // Once stored, a full eleven is what LoadSide finds next time, so it loads these players
        // without selecting again. The copy is made before LoadTeam runs, so empty places are
        // stored as -1.
        std::copy(eleven, eleven + SIDE_PLAYERS, record.eleven);
        *record.captain = playerAt(captain);
        *record.keeper = playerAt(keeper);
        *record.opener1 = playerAt(opener1);
        *record.opener2 = playerAt(opener2);
    }
    LoadTeam(sideId == mi_awayId ? 2 : 1, eleven, captain, keeper, opener1, opener2);
}

// Fills one side's match players and roles. Side number 1 is home and any other value away. The
// caller's array is changed: each -1 in it becomes 0.
void CMatch::LoadTeam(int sideNumber, int32_t eleven[SIDE_PLAYERS], int captainSlot, int keeperSlot,
                      int opener1Slot, int opener2Slot)
{
    CMatchSide& side = sideNumber == 1 ? m_home : m_away;
    for (int i = 0; i < SIDE_PLAYERS; ++i) {
        if (eleven[i] == -1)
            eleven[i] = 0;
        int index = eleven[i];
        // Unlike the -1 above, an index with no player is replaced only in the local copy; the
        // caller's array keeps it.
        if (!PlayerByIndex(index))
            index = 0;

        // Index 0 may be missing too (an empty table): a blank player then.
        CPlayer blank;
        CPlayer* found = PlayerByIndex(index);
        // A reference, so the averages are recomputed on the player in the world table itself and
        // not on a copy.
        CPlayer& player = found ? *found : blank;
        player.RecomputeAverages();

        CMatchPlayer& mp = side.m_players[i];
        mp.mi_player = index;
        mp.mb_spinner = (player.mi_bowlingType == BOWLING_TYPE_FINGER_SPIN ||
                         player.mi_bowlingType == BOWLING_TYPE_WRIST_SPIN)
                            ? 1
                            : 0;
        mp.mf_energy = 100.0f;
        mp.mf_morale = 100.0f;
        // A form of 5 gives 1.0 and a form of -15 or lower gives 0; there is no upper limit here.
        const float confidence = std::max(0.0f, static_cast<float>((player.mf_battingForm + 15.0) * 0.05));
        const int plan = SetupPlanForBowlingType(player.mi_bowlingType);
        // These arrays hold one entry for each slot of the opposing eleven.
        for (int j = 0; j < SIDE_PLAYERS; ++j) {
            mp.mf_aggression[j] = 40.0f;
            mp.mf_confidence[j] = confidence;
            mp.mi_opponentCounters[j] = 40;
            // A negative result means no plan to set, and the entry keeps the value it had.
            if (plan >= 0)
                mp.mi_bowlingPlans[j] = plan;
            mp.mi_nextPlanBall[j] = 0;
        }
    }
    // A role slot outside the eleven (a failed selection) falls back to the
    // slots LoadSide uses for a role it cannot find.
    const int captain = IsSideIndex(captainSlot) ? captainSlot : 0;
    const int keeper = IsSideIndex(keeperSlot) ? keeperSlot : 0;
    // Each innings slot has its own captain and keeper entry; all start with the same two players.
    for (int slot = 0; slot < INNINGS_SLOTS; ++slot) {
        side.mi_captainPosition[slot] = captain;
        side.mi_keeperPosition[slot] = keeper;
    }
    // Each slot is checked by itself here; two equal slots are caught later by OpeningBowlers.
    side.mi_openingBowler1 = IsSideIndex(opener1Slot) ? opener1Slot : 9;
    side.mi_openingBowler2 = IsSideIndex(opener2Slot) ? opener2Slot : 10;
}

// ------------------------------------------------------------------ Start

void CMatch::Start()
{
    // Every ball is played on the 2D field: its geometry must be in place
    // whichever driver starts the match.
    g_viewScene.InitOnce();
    mi_currentInnings = 0;
    mi_batsmanA = 0;
    mi_batsmanB = 1;
    mi_striker = 0;
    // The first two batsmen are marked here because SetUpFirstInnings leaves these two lines of
    // slot 0 alone.
    m_innings[0].m_batting[0].mi_howOut = DISMISSAL_NOT_OUT;
    m_innings[0].m_batting[1].mi_howOut = DISMISSAL_NOT_OUT;

    // The second argument says whether the id is a nation's. On a tour the home side is looked up
    // as a club and the away side as a nation, and the default case takes ids below FIRST_TEAM_ID
    // as nations.
    switch (mi_sideKinds) {
    case SIDEKINDS_CLUBS:
        mb_homeHuman = IsSideHumanManaged(mi_homeId, false);
        mb_awayHuman = IsSideHumanManaged(mi_awayId, false);
        break;
    case SIDEKINDS_NATIONS:
        mb_homeHuman = IsSideHumanManaged(mi_homeId, true);
        mb_awayHuman = IsSideHumanManaged(mi_awayId, true);
        break;
    case SIDEKINDS_TOUR:
        mb_homeHuman = IsSideHumanManaged(mi_homeId, false);
        mb_awayHuman = IsSideHumanManaged(mi_awayId, true);
        break;
    default: // not a kind the creator sets: each side by its id
        mb_homeHuman = IsSideHumanManaged(mi_homeId, mi_homeId < FIRST_TEAM_ID);
        mb_awayHuman = IsSideHumanManaged(mi_awayId, mi_awayId < FIRST_TEAM_ID);
        break;
    }

    // Placeholders that SetUpFirstInnings replaces with the opening bowlers. They must be set
    // before the computer toss below, or they would overwrite its choice.
    mi_bowler1 = 0;
    mi_bowler2 = 1;
    mi_currentBowler = 0;

    const bool human = HasHumanSide();
    if (human) {
        mb_watched = 1;
        mb_notWatched = 0;
    } else {
        mb_watched = 0;
        mb_notWatched = 1;
        // With a human side no toss is made here, so the batting side is still open; DoToss
        // settles it and sets up the innings.
        ComputerTossAndSetUp();
    }

    std::fill(std::begin(mi_battingBonus), std::end(mi_battingBonus), 0);
    std::fill(std::begin(mi_bowlingBonus), std::end(mi_bowlingBonus), 0);
    mi_fieldSetting = 0;
    m_innings[0].mb_started = 1;
    mb_followOnOrder = 0;

    // The overs and the clock below are read from these conditions, so they must be fetched first.
    m_conditions = GetDayConditions(mi_competitionId, mi_matchType, 0);

    mi_oversLeftToday = m_conditions.mi_oversPerDay;
    m_clock.mi_minutes = m_conditions.m_startOfPlay.mi_minutes;
    m_clock.mi_hours = m_conditions.m_startOfPlay.mi_hours;
    m_clock.mi_seconds = 0;
    mi_dayIndex = 0;
    mi_intervalState = 0;
    mi_sessionIndex = 0;
    // Three sessions make a day, while the session number runs on through the match: entry 4 is
    // day 2, session 5. The last entry keeps its defaults and gets no day or number.
    for (int k = 0; k < SESSION_ENTRIES; ++k) {
        m_sessions[k] = CSessionStats();
        if (k < SESSION_ENTRIES - 1) {
            m_sessions[k].mi_day = k / 3 + 1;
            m_sessions[k].mi_session = k + 1;
        }
    }

    if (IsMultiDay()) {
        LogEvent(MATCHEVENT_DAY, 1);
        // The innings entry names the batting side, which Start knows only after a computer toss.
        if (!human)
            LogEvent(MATCHEVENT_INNINGS, 0, mi_battingSide);
    } else if (!human) {
        LogEvent(MATCHEVENT_INNINGS, -1, mi_battingSide);
    }
    mi_status = MATCHSTATUS_PLAY;
    if (mi_matchType == MATCHTYPE_ODI) {
        m_innings[0].StartPowerplay();
        m_innings[1].StartPowerplay();
    }
    mb_decisionFrequency = human ? 0 : 1;
}

// ------------------------------------------------------------------- toss

void CMatch::ComputerToss()
{
    // Batting is the choice that stands if there is no climate to read.
    mi_tossChoice = TOSS_BAT;
    mi_tossWinner = GameRand() % 10 < 5 ? mi_awayId : mi_homeId;

    // The captain reads the climate's outlook beyond its forecast (the value
    // the daily weather step keeps after the list) and weighs it with the
    // pitch as a computer captain does on the toss screen. Bowling whenever
    // the outlook reaches the third threshold had the computer bowl first in
    // nine matches of ten: in-season weather is nearly always above it.
    const CGround& ground = GroundOrFirst(mi_groundId);
    const CClimate* climate = ClimateOrFirst(ground.mi_climateId);
    if (!climate)
        return;
    const int category = ground.GetWeatherCategory(climate->mf_weatherValue);
    // Uses the climate's outlook value, where DoToss uses the weather that Init stored with the
    // pitch, so the two can weigh the same match differently.
    if (!TossChoosesBat(GetTossWeights(category, m_pitch.mf_bounce)))
        mi_tossChoice = TOSS_BOWL;
}

// Needs both sides loaded, since SetUpFirstInnings copies their players into the innings.
void CMatch::ComputerTossAndSetUp()
{
    ComputerToss();
    mi_battingSide = mi_tossChoice == TOSS_BAT ? mi_tossWinner : (mi_tossWinner == mi_homeId ? mi_awayId : mi_homeId);
    SetUpFirstInnings();
}

// Returns the computer captain's view, true for batting, which may differ from a human winner's
// choice. When a human wins and has not chosen, the innings is left alone; a later call with
// mi_tossChoice set completes the toss. The view is drawn anew on each call.
bool CMatch::DoToss()
{
    // A winner already stored is kept, so a second call does not toss again.
    if (mi_tossWinner <= 0)
        mi_tossWinner = GameRand() % 10 < 5 ? mi_awayId : mi_homeId;

    const int category = GroundOrFirst(mi_groundId).GetWeatherCategory(m_pitch.mf_weather);
    const bool bat = TossChoosesBat(GetTossWeights(category, m_pitch.mf_bounce));

    if (!SideIsHuman(mi_tossWinner))
        mi_tossChoice = bat ? TOSS_BAT : TOSS_BOWL;
    if (mi_tossChoice == TOSS_NONE)
        return bat;

    const int other = mi_tossWinner == mi_homeId ? mi_awayId : mi_homeId;
    mi_battingSide = mi_tossChoice == TOSS_BAT ? mi_tossWinner : other;
    mi_currentInnings = 0;
    SetUpFirstInnings();
    return bat;
}

// Expects mi_battingSide to be set and both sides loaded. It prepares every innings slot, not just
// the first, then opens the first partnership and chooses the bowlers.
void CMatch::SetUpFirstInnings()
{
    mi_fieldingSide = mi_battingSide == mi_homeId ? mi_awayId : mi_homeId;
    const CMatchSide& batting = SideById(mi_battingSide);
    const CMatchSide& fielding = SideById(mi_fieldingSide);

    for (int slot = 0; slot < INNINGS_SLOTS; ++slot) {
        CInnings& innings = m_innings[slot];
        // Slots 0 and 2 belong to the side batting first.
        const bool first = slot % 2 == 0;
        const CMatchSide& bats = first ? batting : fielding;
        const CMatchSide& bowls = first ? fielding : batting;
        innings.mi_battingSide = first ? mi_battingSide : mi_fieldingSide;
        innings.mi_fieldingSide = first ? mi_fieldingSide : mi_battingSide;
        std::iota(std::begin(innings.mi_battingOrder), std::end(innings.mi_battingOrder), 0);
        for (int j = 0; j < SIDE_PLAYERS; ++j) {
            CBattingLine& line = innings.m_batting[j];
            // Spares the two opening batsmen of the first innings, whom Start has marked not out;
            // everyone else starts as not having batted.
            if (slot != 0 || j > 1)
                line.mi_howOut = DISMISSAL_DID_NOT_BAT;
            line.mi_ballValue1 = 50;
            line.mi_ballValue2 = 0;
            line.mi_nextMilestone = 50;
            line.mi_player = bats.m_players[j].mi_player;
            innings.m_bowling[j].mi_player = bowls.m_players[j].mi_player;
        }
    }

    CInnings& opening = m_innings[0];
    CPartnership& partnership = opening.m_partnerships[0];
    // The partnership names its batsmen by player index, while mi_bowler1 and mi_bowler2 below are
    // slots in the eleven.
    partnership.mi_batsman1 = opening.m_batting[0].mi_player;
    partnership.mi_batsman2 = opening.m_batting[1].mi_player;
    partnership.mi_state = PARTNERSHIP_IN_PROGRESS;
    std::fill(std::begin(opening.mi_bowlingOrder), std::end(opening.mi_bowlingOrder), -1);

    const auto [bowler1, bowler2] = OpeningBowlers(fielding.mi_openingBowler1, fielding.mi_openingBowler2);
    mi_bowler1 = bowler1;
    mi_bowler2 = bowler2;
    mi_currentBowler = mi_bowler1;

    RankBowlers(fielding, fielding.mi_keeperPosition[0]);
}

// Fills mi_bowlingPreference with the fielding side's slots, strongest bowler first.
void CMatch::RankBowlers(const CMatchSide& fielding, int keeperSlot)
{
    float strength[SIDE_PLAYERS];
    for (int j = 0; j < SIDE_PLAYERS; ++j) {
        const CPlayer& p = PlayerOrBlank(fielding.m_players[j].mi_player);
        // Skill and form are added, so 60 with a form of -4 counts 56. The keeper counts 0, behind
        // every bowler whose sum is above 0.
        strength[j] = j == keeperSlot ? 0.0f : static_cast<float>(p.mi_bowlingSkill) + p.mf_bowlingForm;
    }
    // Slots are sorted rather than strengths, so strength[] stays indexed by slot for the
    // comparison. The stable sort keeps equal bowlers in eleven order.
    std::iota(std::begin(mi_bowlingPreference), std::end(mi_bowlingPreference), 0);
    std::stable_sort(std::begin(mi_bowlingPreference), std::end(mi_bowlingPreference),
                     [&](int a, int b) { return strength[a] > strength[b]; });
}

// ------------------------------------------------------------------ title

const char* CMatch::GetTitle()
{
    // One buffer serves all matches, so the returned text lasts until the next call of GetTitle.
    static char title[160];
    // Stays as the title when the id fits none of the branches below.
    std::snprintf(title, sizeof title, "-");

    if (InSeriesMode()) {
        std::snprintf(title, sizeof title, "Custom Series");
        return title;
    }
    const int id = mi_competitionId;
    auto competitionName = [&]() -> const char* {
        const CCompetition* c = CompetitionOrFirst(id);
        return c ? c->ms_name : "-";
    };

    if (id < 500) {
        const char* name = competitionName();
        // Three stage values name the knockout rounds; any other stage shows the competition's
        // name alone.
        switch (mi_stage) {
        case -90:
            std::snprintf(title, sizeof title, "%s Final", name);
            break;
        case -87:
            std::snprintf(title, sizeof title, "%s Semi Final", name);
            break;
        case -84:
            std::snprintf(title, sizeof title, "%s Quarter Final", name);
            break;
        default:
            std::snprintf(title, sizeof title, "%s", name);
            break;
        }
    } else if (id == COMPID_TOUR_3DAY) {
        std::snprintf(title, sizeof title, "3 Day Tour Match");
    } else if (id == COMPID_TOUR_ONEDAY) {
        std::snprintf(title, sizeof title, "One Day Tour Match");
    } else if (id == COMPID_TOUR_4DAY) {
        std::snprintf(title, sizeof title, "4 Day Tour Match");
    } else if (id == COMPID_INT_T20) {
        std::snprintf(title, sizeof title, "20 Overs International");
    } else if ((id >= 505 && id <= 508) || (id >= 510 && id <= 550)) {
        std::snprintf(title, sizeof title, "%s", competitionName());
    } else if (IsSeriesCompetition(id)) {
        // An unset lookup and an empty answer both lead to the series title below.
        const std::string tournament = TournamentLookup() ? TournamentLookup()(id) : std::string();
        if (!tournament.empty()) {
            std::snprintf(title, sizeof title, "%s", tournament.c_str());
        } else {
            // The match's away and home ids serve as tourist and host when no series lookup is
            // set.
            int tourist = mi_awayId;
            int host = mi_homeId;
            if (SeriesLookup())
                SeriesLookup()(id, tourist, host);
            const std::string touristName = CountryName(tourist);
            SeriesOrdinalTitle(title, sizeof title, mi_stage, touristName.c_str(), CountryName(host));
        }
    }
    return title;
}
