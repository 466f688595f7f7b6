// "frame_bench competitions [frames]": the competition centre. A career of
// the generated world plays its club competition's whole season (the days
// run on as a holiday); then the CPU time of the screen's Enter on that
// competition (its lists built from the season's matches) and the frames
// of its Standings and of its Fixtures page with a screenful of rows. Then
// the tests' competition world in the same game: a league's Standings, a
// Fixtures page of exactly 25 rows, the Test ranking table and a group
// table.
//
// The career also plays two tours (TourCareer.h): the competition centre's
// Player Stats page with 20 rows and its History page on the club
// competition, the CPU time of the statistics rebuild over the season's
// matches, the competition summary's three views on the tours' Test series
// and triangular tournament, and the summary's Enter on a series of 15
// matches of the tests' world.
//
// Last, in the world as the game loads it: a records page with 20 rows, and
// the custom league of the six clubs played to its end, its screen with
// the table and 15 results.
#include "tools/FrameBenchMatchDay.h"

#include "career/CustomLeague.h"
#include "screens/competitions/RecordsScreen.h"
#include "shell/frontend/ShellSeams.h"
#include "tests/common/GeneratedWorld.h"
#include "world/RecordBooks.h"

#include "screens/competitions/CompetitionScreen.h"
#include "screens/competitions/CompetitionScreens.h"
#include "screens/competitions/CompetitionSummaryScreen.h"
#include "screens/competitions/StatTable.h"
#include "tests/competitions/TourCareer.h"
#include "shell/Screens.h"
#include "tests/competitions/CompetitionWorld.h"
#include "tests/office/OfficeCareer.h"
#include "engine/Match.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace officecareer;

namespace {

constexpr int ENTER_RUNS = 50;

// The page shown and its frames timed.
void PageFrames(CGame& game, int32_t page, const char* what, int frames)
{
    g_competitionPage = page;
    CompetitionScreen_ShowPage();
    PrintTimes(what, TimeFrames(game, frames));
}

// The competition entered on its Standings.
void EnterCompetition(CGame& game, int32_t id)
{
    game.SwitchScreen(MAIN_SCREEN);
    g_targetCompetitionId = id;
    game.SwitchScreen(COMPETITION_SCREEN);
}

// The summary on an id, in a view.
void SummaryFrames(CGame& game, int32_t id, int32_t view, const char* what, int frames)
{
    game.SwitchScreen(MAIN_SCREEN);
    g_summaryView = view;
    g_targetTournamentId = id;
    game.SwitchScreen(COMPETITION_SUMMARY_SCREEN);
    PrintTimes(what, TimeFrames(game, frames));
}

// The statistics pages on the club competition's season and the summary on
// the tours' series and tournament.
void StatisticsFrames(CGame& game, int frames)
{
    EnterCompetition(game, CUP);
    g_competitionPage = COMPPAGE_PLAYER_STATS;
    g_playerStatView = PLAYERSTAT_HIGHEST_SCORE;
    g_playerStatTeam = -1;
    CompetitionScreen_BuildStatRows();
    std::printf("competition %d: %zu rows of its highest scores\n", CUP, g_competitionStatRows.size());
    PageFrames(game, COMPPAGE_PLAYER_STATS, "competition centre, Player Stats (20 rows): frame", frames);
    PageFrames(game, COMPPAGE_HISTORY, "competition centre, History: frame", frames);

    // The rebuild over the season's matches: the batting averages, which
    // read every scorecard.
    g_competitionPage = COMPPAGE_PLAYER_STATS;
    g_playerStatView = PLAYERSTAT_BATTING_AVERAGES;
    std::vector<double> rebuilds;
    for (int r = 0; r < ENTER_RUNS; ++r) {
        const double start = ThreadCpuMs();
        CompetitionScreen_BuildStatRows();
        rebuilds.push_back(ThreadCpuMs() - start);
    }
    std::printf("competition %d: %zu players in its batting averages\n", CUP, g_competitionStatRows.size());
    PrintTimes("competition centre: statistics rebuild (batting averages of the season)", rebuilds, "runs");
    g_playerStatView = PLAYERSTAT_HIGHEST_SCORE;

    g_summaryStatChoice = PLAYERSTAT_MOST_RUNS;
    SummaryFrames(game, tourcareer::TriangularId(), SUMMARYVIEW_OVERVIEW, "summary, a triangular's Overview: frame",
                  frames);
    SummaryFrames(game, tourcareer::TestSeriesId(), SUMMARYVIEW_OVERVIEW, "summary, a series' Overview: frame",
                  frames);
    SummaryFrames(game, tourcareer::TriangularId(), SUMMARYVIEW_SCHEDULE, "summary, Schedule (8 matches): frame",
                  frames);
    SummaryFrames(game, tourcareer::TestSeriesId(), SUMMARYVIEW_PLAYER_STATS,
                  "summary, Player Stats (most runs): frame", frames);
    std::printf("summary of series %d: %zu rows of its most runs\n", tourcareer::TestSeriesId(),
                g_summaryStatRows.size());
    game.SwitchScreen(MAIN_SCREEN);
}

// The summary's Enter on a series of 15 matches.
void SummaryEnter(CGame& game)
{
    for (int k = 0; k < 10; ++k)
        seriesworld::AddFinishedMatch(900 + k, seriesworld::TEST_FINISHED, seriesworld::BRAKMOOR,
                                      seriesworld::CALDERON, 5 + 2 * k);
    for (int k = 0; k < 5; ++k)
        seriesworld::AddFixture(seriesworld::TEST_FINISHED, seriesworld::BRAKMOOR, seriesworld::CALDERON,
                                seriesworld::TODAY + 5 + 2 * k);
    g_targetTournamentId = seriesworld::TEST_FINISHED;
    g_summaryView = SUMMARYVIEW_SCHEDULE;
    std::vector<double> enters;
    for (int r = 0; r < ENTER_RUNS; ++r) {
        game.SwitchScreen(MAIN_SCREEN);
        const double start = ThreadCpuMs();
        game.SwitchScreen(COMPETITION_SUMMARY_SCREEN);
        enters.push_back(ThreadCpuMs() - start);
    }
    std::printf("summary of series %d: %zu match rows\n", seriesworld::TEST_FINISHED, g_summaryMatchRows.size());
    PrintTimes("summary: Enter (15 matches)", enters, "runs");
    game.SwitchScreen(MAIN_SCREEN);
}

// The tests' competition world in place of the career's.
void WorldFrames(CGame& game, CCalendar& calendar, int frames)
{
    game.SwitchScreen(MAIN_SCREEN);
    ClearWorldTables();
    seriesworld::ClearMatches();
    compworld::AddWorld(calendar, COMPETITION_ROWS);
    EnterCompetition(game, standingsworld::LEAGUE);
    PageFrames(game, COMPPAGE_STANDINGS, "test world, a league's standings: frame", frames);
    EnterCompetition(game, seriesworld::LEAGUE);
    std::printf("test world: a league of %zu match rows\n", g_competitionMatchRows.size());
    PageFrames(game, COMPPAGE_FIXTURES, "test world, fixtures (25 rows): frame", frames);
    EnterCompetition(game, COMPID_TEST_RANKINGS);
    PageFrames(game, COMPPAGE_STANDINGS, "test world, the Test ranking table: frame", frames);
    EnterCompetition(game, standingsworld::TOURNAMENT);
    g_groupStageView = GROUPVIEW_GROUP;
    g_selectedGroup = 0;
    PageFrames(game, COMPPAGE_STANDINGS, "test world, a group table: frame", frames);
    SummaryEnter(game);
    game.SwitchScreen(MAIN_SCREEN);
    seriesworld::ClearMatches();
}

// A records page of 20 rows (the first-class book's highest scores, each
// row holding its own texts), then the custom league of the world's six
// clubs played whole, its screen showing the table and the 15 results.
void RecordsAndLeagueFrames(CGame& game, int frames)
{
    game.SwitchScreen(MAIN_SCREEN);
    LoadGeneratedWorld();
    CRecordBook& book = g_RecordBooks[RECORDBOOK_FIRST_CLASS - 1];
    for (int k = 0; k < CRecordBook::LONG_ROWS; ++k) {
        CRecordPlayerRow& row = book.m_highestScores[k];
        row.mi_value = 400 - 7 * k;
        row.mi_value2 = k % 3 == 0 ? 1 : 0;
        std::snprintf(row.m_player.ms_name, sizeof row.m_player.ms_name, "A B Batsman%d", k);
        std::snprintf(row.m_match.ms_title, sizeof row.m_match.ms_title, "%s", "Home Side Twelve vs Away Side Nine");
        std::snprintf(row.m_match.ms_ground, sizeof row.m_match.ms_ground, "%s", "Somewhere Else");
        std::snprintf(row.m_match.ms_season, sizeof row.m_match.ms_season, "%s", "2005/06");
    }
    OpenRecordsScreen(RECORDBOOK_FIRST_CLASS, RECORDS_HIGHEST_SCORE);
    PrintTimes("records, highest scores (20 rows): frame", TimeFrames(game, frames));
    game.SwitchScreen(MAIN_SCREEN);

    std::vector<int32_t> clubs;
    for (const CTeam& club : g_Teams)
        clubs.push_back(club.mi_id);
    StartCustomLeague(clubs);
    std::vector<double> continues;
    for (;;) {
        const double start = ThreadCpuMs();
        if (!PlayNextCustomLeagueMatch())
            break;
        continues.push_back(ThreadCpuMs() - start);
    }
    std::printf("custom league: %zu clubs, %zu fixtures, %zu results\n", clubs.size(), g_Fixtures.size(),
                g_customLeagueRows.size());
    PrintTimes("custom league: Continue (one 20-over match)", continues, "matches");
    game.SwitchScreen(CUSTOM_LEAGUE_SCREEN);
    PrintTimes("custom league, table and 15 results: frame", TimeFrames(game, frames));
    game.SwitchScreen(MAIN_SCREEN);
}

} // namespace

int CompetitionsBench(int frames)
{
    CCareerGame career(7, CAREER_CLUB, tourcareer::AddRoadTours);
    if (!career.Ok()) {
        std::fprintf(stderr, "frame_bench competitions: the shell could not start\n");
        return 1;
    }
    RegisterCompetitionScreens();
    CGame& game = career.Game();
    std::string why;
    if (!ToMatchMorning(career.Calendar(), why)) {
        std::fprintf(stderr, "frame_bench competitions: %s\n", why.c_str());
        return 1;
    }
    int calls = PlayRestOfCupSeason(career.Calendar());
    // The last round's matches run on past the last day they start on.
    const auto cupLive = [] {
        return std::any_of(g_LiveMatches.begin(), g_LiveMatches.end(),
                           [](const auto& m) { return m && m->mi_competitionId == CUP; });
    };
    for (int extra = 0; extra < 40 && cupLive(); ++extra, ++calls) {
        career.Calendar().mb_holiday = 1;
        ContinueDay(career.Calendar());
    }
    career.Calendar().mb_holiday = 0;
    size_t finished = 0;
    for (const auto& m : g_FinishedMatches)
        finished += m && m->mi_competitionId == CUP ? 1 : 0;
    std::printf("the season of competition %d: %d calls of the day advance, %zu of its matches finished\n", CUP,
                calls, finished);

    // Enter: the lists built from the season's matches.
    g_targetCompetitionId = CUP;
    std::vector<double> enters;
    for (int r = 0; r < ENTER_RUNS; ++r) {
        game.SwitchScreen(MAIN_SCREEN);
        const double start = ThreadCpuMs();
        game.SwitchScreen(COMPETITION_SCREEN);
        enters.push_back(ThreadCpuMs() - start);
    }
    std::printf("competition %d: %zu match rows listed\n", CUP, g_competitionMatchRows.size());
    PrintTimes("competition centre: Enter (with its lists)", enters, "runs");
    PageFrames(game, COMPPAGE_STANDINGS, "competition centre, the league's standings: frame", frames);
    PageFrames(game, COMPPAGE_FIXTURES, "competition centre, fixtures (25 rows): frame", frames);
    if (!tourcareer::ToursFinished()) {
        std::fprintf(stderr, "frame_bench competitions: the tours did not finish with the season\n");
        return 1;
    }
    StatisticsFrames(game, frames);
    WorldFrames(game, career.Calendar(), frames);
    RecordsAndLeagueFrames(game, frames);
    return 0;
}
