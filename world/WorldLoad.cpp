#include "world/WorldLoad.h"

#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Database.h"
#include "world/International.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/RecordBooks.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>

namespace {

std::function<void()> g_startupSeams[2];

void RunSeam(StartupSeam which)
{
    const std::function<void()>& fn = g_startupSeams[static_cast<int>(which)];
    if (fn)
        fn();
}

// The Test-playing nations, which the ranking tables rate.
constexpr int32_t FIRST_TEST_NATION = 1;
constexpr int32_t LAST_TEST_NATION = 10;

struct CClock {
    int32_t hours, minutes;
};

// A day's conditions with its six times (start, lunch, end of lunch, tea,
// end of tea, close of play) and every rule value 0.
CPlayingConditions MatchDay(int32_t competitionId, const CClock (&times)[6])
{
    CPlayingConditions day;
    day.mi_competitionId = competitionId;
    CDate* slots[6] = {&day.m_startOfPlay, &day.m_lunch, &day.m_endOfLunch,
                       &day.m_tea,         &day.m_endOfTea, &day.m_closeOfPlay};
    for (int i = 0; i < 6; ++i) {
        slots[i]->mi_hours = times[i].hours;
        slots[i]->mi_minutes = times[i].minutes;
    }
    return day;
}

CCompetition MakeRankingCompetition(int32_t id, const char* name, const char* shortName, int32_t matchType,
                                    int32_t matchLength)
{
    CCompetition c;
    c.mi_id = id;
    rec::SetText(c.ms_name, name);
    rec::SetText(c.ms_shortName, shortName);
    // In force from the first day: the yearly rebuild orders only a table
    // whose competition has started.
    c.mi_state = 2;
    c.mi_leadCompetition = id;
    c.mi_format = 1;
    c.mi_matchType = matchType;
    c.mi_matchLength = matchLength;
    for (int32_t nation = FIRST_TEST_NATION; nation <= LAST_TEST_NATION; ++nation) {
        c.mi_teamIds[c.mi_numTeams++] = nation;
        c.mv_table.emplace_back(nation, id);
    }
    return c;
}

// Appends a ranking competition unless the database already has one with
// its id. Its opening standings come from the ranking file first.
void AddRankingCompetition(CCompetition competition)
{
    LoadRankingTable(competition);
    if (FindCompetition(competition.mi_id)) {
        char line[160];
        std::snprintf(line, sizeof line, "competition %d is in the database already; it is not built again",
                      competition.mi_id);
        DatabaseProblems().emplace_back(line);
        return;
    }
    g_Competitions.push_back(std::move(competition));
}

// Every group tournament has a competition record beside it, with its
// points, match format, team list and history; the first one (505) also
// gives the points whenever a tournament's own do not count. The
// competitions file holds the domestic cup alone, so they are built here,
// before the rounds, conditions and history that belong to them are read.
void AddGroupTournamentCompetitions()
{
    if (g_GroupTournaments.empty())
        return;
    std::vector<int32_t> ids = {FIRST_GROUP_TOURNAMENT_ID};
    for (const CGroupTournament& tournament : g_GroupTournaments) {
        if (IsGroupTournamentId(tournament.mi_id) &&
            std::find(ids.begin(), ids.end(), tournament.mi_id) == ids.end())
            ids.push_back(tournament.mi_id);
    }
    for (int32_t id : ids) {
        if (!FindCompetition(id))
            g_Competitions.push_back(MakeGroupTournamentCompetition(id));
    }
}

struct CStepText {
    const char* text;
    int percent;
};

// What each step shows afterwards; the last step leaves the text unchanged.
constexpr CStepText STEP_TEXTS[CWorldLoader::STEP_COUNT - 1] = {
    {"Loading... teams database", 10},
    {"Loading... countries database", 15},
    {"Loading... grounds database", 20},
    {"Loading... seasons database", 25},
    {"Loading... staff database", 30},
    {"Loading... competitions database", 34},
    {"Loading... rounds database", 40},
    {"Loading... conditions database", 45},
    {"Loading... competitions history database", 50},
    {"Loading... competition events database", 55},
    {"Loading... injuries database", 60},
    {"Loading... tours database", 70},
    {"Loading... test rankings database", 75},
    {"Loading... one day rankings database", 80},
    {"Loading... fields database", 100},
    {"Loading... AI modules", 100},
    {"Loading... initialising game data", 100},
};

void RunStep(int step)
{
    switch (step) {
    case 0:
        if (g_pCalendar)
            g_pCalendar->mb_realSurnames = 0;
        // The players reader appends; the sequence starts from an empty table.
        g_Players.clear();
        LoadPlayersDatabase();
        break;
    case 1:
        LoadTeamsDatabase();
        break;
    case 2:
        LoadCountriesDatabase();
        break;
    case 3:
        LoadGroundsDatabase();
        LoadClimatesDatabase();
        break;
    case 4:
        LoadSeasonsDatabase();
        break;
    case 5:
        LoadStaffDatabase();
        break;
    case 6:
        LoadCompetitionsDatabase();
        LoadGroupTournaments();
        LoadGroupTournamentData();
        AddGroupTournamentCompetitions();
        break;
    case 7:
        LoadRoundsDatabase();
        FillGroupTournamentRounds();
        break;
    case 8:
        LoadConditionsDatabase();
        break;
    case 9:
        LoadCompetitionHistory();
        break;
    case 10:
        LoadCompetitionEvents();
        break;
    case 11:
        LoadInjuriesDatabase();
        LoadToursDatabase();
        break;
    case 12:
        AddRankingCompetition(MakeTestRankingCompetition());
        break;
    case 13:
        AddRankingCompetition(MakeOdiRankingCompetition());
        break;
    case 14:
        LoadRecordBooks();
        break;
    case 15:
        LoadFieldingPositions();
        LoadFieldSettings();
        LoadBowlingPlans();
        break;
    case 16:
        break;
    case 17:
        RunSeam(StartupSeam::CAREER_INIT);
        RunSeam(StartupSeam::BALL_TEXT_TABLES);
        break;
    default:
        break;
    }
}

} // namespace

void SetStartupSeam(StartupSeam which, std::function<void()> fn)
{
    g_startupSeams[static_cast<int>(which)] = std::move(fn);
}

CCompetition MakeTestRankingCompetition()
{
    CCompetition c = MakeRankingCompetition(COMPID_TEST_RANKING, "Test Rankings", "Tests", 1, 5);
    // Five days of the usual Test hours: 90 overs a day, lunch and tea inside
    // the day, two overs lost at a change of innings, a new ball after 80.
    CPlayingConditions day = MatchDay(COMPID_TEST_RANKING, {{11, 0}, {13, 0}, {13, 40}, {15, 40}, {16, 0}, {18, 0}});
    day.mi_oversPerDay = 90;
    day.mi_rule1 = 2;   // overs deducted at a change of innings
    day.mi_rule2 = 360; // minutes of play in the day
    day.mi_newBallOvers = 80;
    c.mv_conditions.assign(5, day);
    return c;
}

CCompetition MakeOdiRankingCompetition()
{
    CCompetition c = MakeRankingCompetition(COMPID_ODI_RANKING, "ODI Rankings", "ODIs", 2, 50);
    // One day of 50 overs a side, ten overs a bowler, the break between the
    // innings as lunch.
    CPlayingConditions day = MatchDay(COMPID_ODI_RANKING, {{10, 0}, {13, 30}, {14, 15}, {16, 0}, {16, 15}, {18, 0}});
    day.mi_oversPerBowler = 10;
    day.mi_oversPerDay = 100;
    day.mi_rule2 = 420;
    c.mv_conditions.push_back(day);
    return c;
}

CCompetition MakeGroupTournamentCompetition(int32_t id)
{
    CCompetition c;
    c.mi_id = id;
    if (id == FIRST_GROUP_TOURNAMENT_ID) {
        rec::SetText(c.ms_name, "World Cup");
        rec::SetText(c.ms_shortName, "WCup");
    } else {
        char name[40];
        std::snprintf(name, sizeof name, "International Tournament %d", id);
        rec::SetText(c.ms_name, name);
        std::snprintf(name, sizeof name, "IT%d", id);
        rec::SetText(c.ms_shortName, name);
    }
    c.mi_state = 1;
    c.mi_leadCompetition = id;
    c.mb_champion = 1;
    // Every match must have a winner: the knockout games need one, and a
    // group table has no use for a tie break of no results.
    c.mb_dbByte = 1;
    c.mi_format = 1;
    c.mi_matchType = 2; // one-day internationals
    c.mi_matchLength = 50;
    c.mi_winPoints = 2;
    c.mi_tiePoints = 1;
    c.mi_drawPoints = 1;
    c.mi_lossPoints = 0;
    CCompetition odi = MakeOdiRankingCompetition();
    for (CPlayingConditions day : odi.mv_conditions) {
        day.mi_competitionId = id;
        c.mv_conditions.push_back(day);
    }
    return c;
}

namespace {

CStartupTables& StartupTablesKept()
{
    static CStartupTables tables;
    return tables;
}

} // namespace

const CStartupTables& StartupTables() { return StartupTablesKept(); }

CLoadProgress CWorldLoader::Step()
{
    if (mi_step >= STEP_COUNT) {
        m_last.done = true;
        return m_last;
    }
    int step = mi_step++;
    RunStep(step);
    if (step < STEP_COUNT - 1) {
        m_last.text = STEP_TEXTS[step].text;
        m_last.percent = STEP_TEXTS[step].percent;
    }
    m_last.done = mi_step >= STEP_COUNT;
    if (m_last.done) {
        CStartupTables& kept = StartupTablesKept();
        kept.climates = g_Climates;
        kept.competitions = g_Competitions;
        kept.countries = g_Countries;
    }
    return m_last;
}

bool LoadWorld()
{
    DatabaseProblems().clear();
    CWorldLoader loader;
    while (!loader.Step().done) {
    }
    return true;
}
