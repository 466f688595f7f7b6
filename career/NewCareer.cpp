// The world of a new career: the world just read from the databases becomes
// the first morning of the career, 1 April 2007.
#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/NationalSquads.h"
#include "engine/Selection.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/WorldTables.h"

namespace {

// A club needs more than this many squad players for the computer to pick
// its eleven; a smaller squad keeps the eleven the database gave it.
constexpr int PICKED_SQUAD_MINIMUM = 15;

int CountSquadPlayers(const CTeam& club)
{
    int count = 0;
    for (int32_t slot : club.mi_squad) {
        if (slot > 0)
            ++count;
    }
    return count;
}

// The computer's eleven for a club, stored as the club's selection. Each
// role is taken only from a batting position inside the eleven; a failed
// pick (all -1) empties the eleven and leaves the roles as they were.
void StorePickedEleven(CTeam& club)
{
    const TeamSelection selection = PickTeamSelection(club.mi_id, 0, 0, 0);
    for (int i = 0; i < CTeam::ELEVEN; ++i)
        club.mi_eleven[i] = selection[static_cast<size_t>(SELECTION_ELEVEN + i)];
    auto take = [&](int position, int32_t& role) {
        if (position >= 0 && position < CTeam::ELEVEN)
            role = club.mi_eleven[position];
    };
    take(selection[SELECTION_KEEPER], club.mi_wicketKeeper);
    take(selection[SELECTION_CAPTAIN], club.mi_captain);
    take(selection[SELECTION_OPENING_BOWLER1], club.mi_openingBowler1);
    take(selection[SELECTION_OPENING_BOWLER2], club.mi_openingBowler2);
}

// One season's contract block: nothing without a club for that season;
// otherwise the player is home qualified or an overseas player for the
// club's country (a central contract stays), with his wage demand as wage.
void SetUpContract(CPlayer& player, int playerIndex, int32_t teamId, CContract& contract, const char* season)
{
    if (teamId <= 0) {
        contract.mi_wage = 0;
        contract.mi_years = 0;
        if (contract.mi_type != CONTRACT_CENTRAL)
            contract.mi_type = CONTRACT_FREE_AGENT;
        return;
    }
    const CTeam* club = FindTeam(teamId);
    if (!club) {
        AddCareerProblem("Player %d: his %s club %d does not exist, contract left as read", playerIndex, season,
                         teamId);
        return;
    }
    if (!player.CanRepresent(club->mi_countryId))
        contract.mi_type = CONTRACT_OVERSEAS;
    else if (contract.mi_type != CONTRACT_CENTRAL)
        contract.mi_type = CONTRACT_HOME_QUALIFIED;
    player.CalcWageDemand(teamId);
}

void SetUpPlayer(CPlayer& player, int playerIndex, const CDate& today)
{
    player.m_lastQualifyingMatch = today;
    SetUpContract(player, playerIndex, player.mi_aprilTeam, player.m_aprilContract, "April");
    SetUpContract(player, playerIndex, player.mi_octoberTeam, player.m_octoberContract, "October");
    player.mf_battingForm = static_cast<float>(GameRand() % 20 - 10);
    player.mf_bowlingForm = static_cast<float>(GameRand() % 20 - 10);

    // The season's statistics blocks are labelled with the player, the
    // season and their class of cricket (the match type codes).
    static constexpr int SEASON_BLOCKS[4] = {STATS_SEASON_FIRST_CLASS, STATS_SEASON_LIST_A, STATS_SEASON_TEST,
                                             STATS_SEASON_ODI};
    static constexpr int32_t CLASS_VALUES[4] = {3, 4, 1, 2};
    for (int b = 0; b < 4; ++b) {
        CPlayerStats& stats = player.m_stats[SEASON_BLOCKS[b]];
        stats.mi_furtherId = playerIndex;
        stats.mi_seasonId = today.mi_seasonId;
        stats.mi_furtherValue = CLASS_VALUES[b];
    }
    // The first season is an April one: the domestic blocks belong to his
    // April club.
    player.m_stats[STATS_SEASON_FIRST_CLASS].mi_teamId = player.mi_aprilTeam;
    player.m_stats[STATS_SEASON_LIST_A].mi_teamId = player.mi_aprilTeam;
}

void SetUpClubValues(CTeam& club)
{
    club.mi_substituteOverseasCount = 0;
    club.mi_overseasCount = static_cast<int32_t>(club.GetOverseasPlayers().size());
    club.mf_teamRating = AverageElevenRating(club.mi_eleven, 10);
}

// Starts the coach's job with this side today. The main menu prepares the
// world again each time the user goes back to it and picks New Game once
// more: a job already started today and still open is not started twice.
void StartJobToday(CStaff& coach, int32_t teamId, const CDate& today)
{
    for (const CStaffJob& job : coach.mv_jobHistory) {
        if (job.mi_teamId == teamId && job.m_start == today && job.m_end == CDate())
            return;
    }
    CStaffJob job;
    job.mi_teamId = teamId;
    job.m_start = today;
    coach.mv_jobHistory.push_back(job);
}

} // namespace

void SetupNewCareerWorld()
{
    if (!g_pCalendar) {
        AddCareerProblem("A new career needs a calendar: the world was not set up");
        return;
    }
    CCalendar& calendar = *g_pCalendar;

    // The day advance's own state starts afresh: match ids from 1, nothing
    // dated today, no user side waiting for its selection.
    g_nextMatchId = 1;
    std::vector<CFixture>().swap(g_TodaysFixtures);
    std::vector<int32_t>().swap(g_userSidesToday);

    // 1. The first morning: 08:00 on 1 April 2007, season 364. The day
    // number keeps its value.
    CDate& date = calendar.m_date;
    date.mi_seconds = 0;
    date.mi_minutes = 0;
    date.mi_hours = 8;
    date.mi_day = 1;
    date.mi_month = 4;
    date.mi_year = 2007;
    date.mi_seasonId = FIRST_CAREER_SEASON;
    calendar.mi_monthIndex = 3;
    calendar.mb_frozenAges = 0;
    calendar.mb_frozenAges2 = 0;

    // 2. Every club with a real squad gets the computer's eleven.
    for (CTeam& club : g_Teams) {
        if (CountSquadPlayers(club) > PICKED_SQUAD_MINIMUM)
            StorePickedEleven(club);
    }

    // 3. The first week's weather.
    for (CClimate& climate : g_Climates)
        climate.UpdateWeatherForecast();

    // 4. Nobody is being rested yet.
    for (CPlayer& player : g_Players)
        player.mb_rested = 0;

    // 5. Contracts, forms and the season's statistics labels.
    for (size_t i = 0; i < g_Players.size(); ++i)
        SetUpPlayer(g_Players[i], static_cast<int>(i), date);

    // 6. The clubs' overseas counts and ratings.
    for (CTeam& club : g_Teams)
        SetUpClubValues(club);

    // 7. Every coach in post starts his job today.
    for (CStaff& coach : g_Staff) {
        if (coach.mi_teamId > 0)
            StartJobToday(coach, coach.mi_teamId, date);
        if (coach.mi_countryId > 0)
            StartJobToday(coach, coach.mi_countryId, date);
    }

    // 8. The grounds' pitches as prepared now are their defaults.
    for (CGround& ground : g_Grounds) {
        ground.mf_savedBounce = ground.mf_bounce;
        ground.mf_savedTurn = ground.mf_turn;
        ground.mf_savedChangeRate = ground.mf_changeRate;
    }
}
