// matchtool [--game DIR] setup --home ID --away ID [--comp ID] [--ground ID] [--seed N]
// matchtool [--game DIR] balls --count N --seed S [--watched]
// matchtool [--game DIR] bench --count N --seed S
// matchtool [--game DIR] play --home H --away A --competition C --seed S [--html FILE] [--watched]
// matchtool [--game DIR] batch --competition C --matches N --seed S [--json] [--no-timing]
//                               [--every-ball] [--clusters] [--shape] [--phases] [--watched] [--home H --away A]
// matchtool [--game DIR] tosses --matches N --seed S
//
// The balls and bench commands are in BallRun.cpp, play and batch in
// PlayMatch.cpp, tosses in TossShare.cpp.
//
// Loads the world from the game folder's database set (default: the current
// folder), sets a match up between two of its sides the way the day's
// fixtures are set up (Init, LoadSide for both sides, Start with the toss)
// and prints it: the sides, both elevens with their roles, the playing
// hours, the weather with its forecast, and the pitch and ball.
//
// Clubs (ids from 1000) play the domestic competition that lists the home
// club unless --comp names another; nations play a Test (500) unless --comp
// names another (501 for a one-day international). The venue is the home
// club's ground, or the first ground of the home nation. --seed seeds the
// game's generator (default 1).
#include "MatchTool.h"

#include "career/NationalSquads.h"
#include "engine/Conditions.h"
#include "engine/EngineStartup.h"
#include "engine/Match.h"
#include "engine/MatchSetup.h"
#include "world/Calendar.h"
#include "world/Database.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/WorldLoad.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

bool IsClub(int sideId)
{
    return sideId >= FIRST_TEAM_ID;
}

bool SideExists(int sideId)
{
    return IsClub(sideId) ? FindTeam(sideId) != nullptr : FindCountry(sideId) != nullptr;
}

bool SideHasPlayer(const CMatchSide& side, int player)
{
    for (const CMatchPlayer& mp : side.m_players)
        if (mp.mi_player == player)
            return true;
    return false;
}

int DomesticCompetitionOf(int clubId)
{
    for (const CCompetition& c : g_Competitions) {
        if (c.mi_id >= COMPID_TEST_RANKING)
            continue;
        const int teams = std::min(c.mi_numTeams, CCompetition::MAX_TEAMS);
        for (int i = 0; i < teams; ++i) {
            if (c.mi_teamIds[i] == clubId)
                return c.mi_id;
        }
    }
    return 0;
}

int SideKindsFor(int competitionId)
{
    if (competitionId < COMPID_TEST_RANKING)
        return SIDEKINDS_CLUBS;
    if (competitionId >= COMPID_TOUR_3DAY && competitionId <= COMPID_TOUR_4DAY)
        return SIDEKINDS_TOUR;
    return SIDEKINDS_NATIONS;
}

int HomeGroundOf(int homeId)
{
    if (IsClub(homeId)) {
        const CTeam* team = FindTeam(homeId);
        return team ? team->mi_homeGroundId : 0;
    }
    const std::vector<int32_t> grounds = PickGroundsForCountry(homeId, {}, 1);
    return grounds.empty() ? 0 : grounds.front();
}

std::string PlayerName(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= g_Players.size())
        return "?";
    const CPlayer& p = g_Players[static_cast<size_t>(index)];
    return std::string(p.ms_firstName, strnlen(p.ms_firstName, sizeof p.ms_firstName)) + " " +
           std::string(p.ms_surname, strnlen(p.ms_surname, sizeof p.ms_surname));
}

void SetUpMatchBetween(CMatch& match, int competition, int ground, int home, int away)
{
    const CDate& today = g_pCalendar->m_date;
    match.Init(1, competition, ground, home, away, today.mi_day, today.mi_month, today.mi_year, today.mi_seasonId);
    match.mi_sideKinds = SideKindsFor(competition);
    match.LoadSide(home, IsClub(home) ? 0 : 1);
    match.LoadSide(away, IsClub(away) ? 0 : 1);
    match.Start();
    if (match.HasHumanSide())
        match.DoToss();
}

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: matchtool [--game DIR] setup --home ID --away ID [--comp ID] [--ground ID] "
                         "[--seed N]\n"
                         "       matchtool [--game DIR] balls --count N --seed S [--watched]\n"
                         "       matchtool [--game DIR] bench --count N --seed S\n"
                         "       matchtool [--game DIR] play --home H --away A --competition C --seed S "
                         "[--html FILE] [--watched]\n"
                         "       matchtool [--game DIR] batch --competition C --matches N --seed S [--json] "
                         "[--no-timing] [--every-ball] [--clusters] [--shape] [--phases] [--watched] [--home H --away A]\n"
                         "       matchtool [--game DIR] tosses --matches N --seed S\n");
    return 2;
}

void PrintEleven(const CMatch& match, const CMatchSide& side, int sideId)
{
    std::printf("%s eleven (%s):\n", sideId == match.mi_homeId ? "Home" : "Away", match.GetSideName(sideId));
    for (int slot = 0; slot < SIDE_PLAYERS; ++slot) {
        const int index = side.m_players[slot].mi_player;
        std::string roles;
        if (slot == side.mi_captainPosition[0])
            roles += " captain";
        if (slot == side.mi_keeperPosition[0])
            roles += " wicket-keeper";
        if (slot == side.mi_openingBowler1 || slot == side.mi_openingBowler2)
            roles += " opening bowler";
        const CPlayer* p = static_cast<size_t>(index) < g_Players.size() ? &g_Players[static_cast<size_t>(index)]
                                                                        : nullptr;
        std::printf("  %2d  %-28s %-4s %-6s%s\n", slot + 1, PlayerName(index).c_str(),
                    p ? p->GetBattingHandAbbrev() : "", p ? p->GetBowlingStyleAbbrev() : "", roles.c_str());
    }
}

void PrintMatch(CMatch& match, const CClimate* climate)
{
    const CGround* ground = FindGround(match.mi_groundId);
    std::printf("Match: %s\n", match.GetTitle());
    std::printf("Competition %d, match type %d, %d %s\n", match.mi_competitionId, match.mi_matchType,
                match.mi_length, match.IsMultiDay() ? "days" : "overs");
    std::printf("Home: %s (%d)\n", match.GetSideName(match.mi_homeId), match.mi_homeId);
    std::printf("Away: %s (%d)\n", match.GetSideName(match.mi_awayId), match.mi_awayId);
    std::printf("Ground: %s (%d), %s\n", ground ? ground->ms_name : "-", match.mi_groundId,
                climate ? climate->ms_name : "-");
    std::string from = FormatDate(match.m_startDate);
    std::printf("Dates: %s to %s\n", from.c_str(), FormatDate(match.m_lastDay));

    if (match.mi_tossWinner > 0) {
        std::printf("Toss: %s won and chose to %s\n", match.GetSideName(match.mi_tossWinner),
                    match.mi_tossChoice == TOSS_BAT ? "bat" : "bowl");
        std::printf("Batting first: %s\n", match.GetSideName(match.mi_battingSide));
    } else {
        std::printf("Toss: waits for the user\n");
    }

    const CPlayingConditions& c = match.m_conditions;
    std::printf("Conditions: play from %s, %d overs a day, %d overs a bowler, new ball after %d overs\n",
                FormatClockTime(c.m_startOfPlay), c.mi_oversPerDay, c.mi_oversPerBowler, c.mi_newBallOvers);

    const int category = ground ? ground->GetWeatherCategory(match.m_pitch.mf_weather) : 3;
    std::printf("Weather: %.1f, category %d: %s\n", static_cast<double>(match.m_pitch.mf_weather), category,
                GetWeatherText(category));
    if (climate) {
        std::printf("Forecast:");
        for (float day : climate->mv_forecast)
            std::printf(" %.1f", static_cast<double>(day));
        std::printf("\n");
    }
    std::printf("Pitch: bounce %.1f: %s\n", static_cast<double>(match.m_pitch.mf_bounce),
                GetPitchBounceText(match.m_pitch.mf_bounce));
    std::printf("Pitch: turn %.1f: %s\n", static_cast<double>(match.m_pitch.mf_turn),
                GetPitchTurnText(match.m_pitch.mf_turn));
    std::printf("Pitch: change rate %.3f\n", static_cast<double>(match.m_pitch.mf_changeRate));
    std::printf("Ball: %.0f: %s\n", static_cast<double>(match.mf_ballCondition),
                GetBallConditionText(match.mf_ballCondition));

    PrintEleven(match, match.m_home, match.mi_homeId);
    PrintEleven(match, match.m_away, match.mi_awayId);
}

int RunSetup(const std::vector<std::string>& args)
{
    std::map<std::string, int> options = {{"--home", 0}, {"--away", 0}, {"--comp", 0}, {"--ground", 0},
                                          {"--seed", 1}};
    for (size_t i = 0; i < args.size(); i += 2) {
        auto option = options.find(args[i]);
        if (option == options.end() || i + 1 >= args.size() || !ParseInt(args[i + 1], option->second))
            return Usage();
    }
    const int home = options["--home"];
    const int away = options["--away"];
    if (!SideExists(home) || !SideExists(away) || home == away) {
        std::fprintf(stderr, "matchtool: the world has no sides %d and %d to play each other\n", home, away);
        return 1;
    }
    int competition = options["--comp"];
    if (competition == 0)
        competition = IsClub(home) ? DomesticCompetitionOf(home) : COMPID_TEST_RANKING;
    const int kinds = SideKindsFor(competition);
    if (IsClub(home) != (kinds != SIDEKINDS_NATIONS) || IsClub(away) != (kinds == SIDEKINDS_CLUBS)) {
        std::fprintf(stderr, "matchtool: competition %d is not played between sides %d and %d\n", competition, home,
                     away);
        return 1;
    }
    int ground = options["--ground"];
    if (ground == 0)
        ground = HomeGroundOf(home);

    GameSrand(static_cast<uint32_t>(options["--seed"]));
    CCalendar calendar;
    g_pCalendar = &calendar;
    for (CClimate& climate : g_Climates)
        climate.UpdateWeatherForecast();
    if (!IsClub(home) || !IsClub(away))
        AutoSelectAllCountrySquads(); // as a new career names the national squads

    CMatch match;
    SetUpMatchBetween(match, competition, ground, home, away);

    const CGround* venue = FindGround(match.mi_groundId);
    PrintMatch(match, venue ? FindClimate(venue->mi_climateId) : nullptr);
    g_pCalendar = nullptr;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!EnterGameFolder(args, "matchtool"))
        return 2;
    static const char* const COMMANDS[] = {"setup", "balls", "bench", "play", "batch", "tosses"};
    if (args.empty() || std::find(std::begin(COMMANDS), std::end(COMMANDS), args[0]) == std::end(COMMANDS))
        return Usage();

    // Whole matches start the engine as the game does (the field's geometry,
    // the ball-by-ball texts); the other commands set up what they use.
    if (args[0] == "play" || args[0] == "batch")
        InstallEngineStartup();
    std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
    LoadWorld();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "balls")
        return RunBalls(rest);
    if (args[0] == "bench")
        return RunBench(rest);
    if (args[0] == "play")
        return RunPlay(rest);
    if (args[0] == "batch")
        return RunBatch(rest);
    if (args[0] == "tosses")
        return RunTosses(rest);
    return RunSetup(rest);
}
