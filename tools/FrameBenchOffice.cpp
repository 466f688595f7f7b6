// "frame_bench office [frames]": the career's office pages on a new career
// of the generated world (the user at club 1101, the cup from the season's
// third day), brought there by the day advance. The morning of the club's
// first cup match with twelve of today's fixtures listed, and its evening
// with six score boxes: the day advance's Refresh calls and the pages'
// frames. That morning also the club page: its Enter (the squad's averages
// worked out, the list sorted, the next fixture found), the squad page in a
// bowling view and the selection page (today's match below the eleven)
// while a squad player is dragged over the eleven. Then the days run on
// (the coach away, his club captained by the computer) to the season's last
// cup match: the club page's fixtures page (its frames, the season choices'
// fill and a season chosen), and the home page's Enter (its panels and the
// leaders over the season's cup matches) and frames are timed; then a
// coach's staff page with twelve jobs on its achievements, and the job
// market: its two lists rebuilt over the world and its pages' frames. Last
// the holiday screen: a holiday of 30 days ticked as the
// main loop ticks it (one step of the day advance and its frame per tick),
// and the whole April holiday from the end of March through the change of
// season to the next October season, after which the club page's transfers
// page (its frames, a season chosen, the choices' fill over the seasons
// run). Prints CPU times.
#include "tools/FrameBenchMatchDay.h"

#include "career/StatRows.h"
#include "engine/Match.h"
#include "screens/office/AutoSimScreen.h"
#include "screens/office/HomePanels.h"
#include "screens/office/JobMarketScreen.h"
#include "screens/office/StaffScreen.h"
#include "screens/office/TeamPage.h"
#include "screens/office/TodaysFixturesScreen.h"
#include "screens/office/TodaysScoreboardScreen.h"
#include "screens/shared/PlayerOrders.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "tests/office/OfficeCareer.h"
#include "tests/office/StaffWorld.h"
#include "world/Calendar.h"
#include "world/Fixture.h"
#include "world/PlayerMovement.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace officecareer;

constexpr size_t FIXTURE_ROWS = 12;
constexpr size_t SCORE_BOXES = 6;
constexpr int MATCH_SLICE_LIMIT = 20000;
// Calls timed of the club page's list rebuilds.
constexpr int REBUILDS = 20;

// A match of the day played to its close of play or its end.
void PlayDay(CMatch& m)
{
    for (int s = 0; s < MATCH_SLICE_LIMIT && m.mi_status != MATCHSTATUS_FINISHED &&
                    m.mi_status != MATCHSTATUS_CLOSE_OF_PLAY;
         ++s)
        m.UpdateTimeSlice();
}

// The other clubs of the user club's country. The world has few clubs, all
// of them busy on a cup day: the extra boxes replay their pairings.
std::vector<int32_t> OtherClubs(int32_t userClub)
{
    const CTeam* user = FindTeam(userClub);
    std::vector<int32_t> clubs;
    for (const CTeam& t : g_Teams)
        if (user && t.mi_countryId == user->mi_countryId && t.mi_id != userClub)
            clubs.push_back(t.mi_id);
    return clubs;
}

// Every question answered as the assistant would: a holiday runs on.
void AnswerQuestions()
{
    for (CUserCoach& user : g_UserCoaches)
        for (CNewsItem& item : user.mv_inbox)
            if (item.AwaitsReply())
                item.mb_handled = 1;
}

// One tick of the holiday as the loop runs it; a holiday a question ended
// (on the home page) is taken up again as "Goto Next Match" would.
struct CHolidayTick {
    double mf_ms = 0.0;
    bool mb_stepped = false; // the day advance moved
    CDate m_date;            // the date the tick's frame showed
};

CHolidayTick HolidayTick(CGame& game)
{
    AnswerQuestions();
    if (game.mi_currentScreen != AUTOSIM_SCREEN)
        AutoSimScreen_Start(AUTOSIM_HOLIDAY);
    CHolidayTick t;
    t.m_date = g_pCalendar->m_date;
    const int32_t step = g_pCalendar->mi_dayStep;
    const double start = ThreadCpuMs();
    game.Tick();
    t.mf_ms = ThreadCpuMs() - start;
    const CDate& now = g_pCalendar->m_date;
    t.mb_stepped = now.mi_day != t.m_date.mi_day || g_pCalendar->mi_dayStep != step;
    return t;
}

template <class F>
double TimeCall(F&& f)
{
    const double start = ThreadCpuMs();
    f();
    return ThreadCpuMs() - start;
}

void ClickAt(CGame& game, int x, int y)
{
    MouseEvent(game, SDL_MOUSEMOTION, x, y);
    MouseEvent(game, SDL_MOUSEBUTTONDOWN, x, y);
    MouseEvent(game, SDL_MOUSEBUTTONUP, x, y);
}

// The club page of the user's club: its Enter, the squad page in the
// first-class career bowling view sorted by wickets, and the selection page
// with the first listed player dragged over the eleven's panel.
void ClubPageBench(CGame& game, int frames)
{
    g_teamPageId = CAREER_CLUB;
    g_teamPageCode = TEAMPAGE_SQUAD;
    const double enter = TimeCall([&] { game.SwitchScreen(TEAM_SCREEN); });
    std::printf("club page: Enter %.3f ms (%zu players' averages worked out, the list sorted, next fixture %d)\n",
                enter, g_teamSquadList.size(), g_teamNextFixture);
    const int32_t bowling = LISTVIEW_STATS_FIRST + 1; // first-class career bowling
    constexpr int32_t BY_WICKETS = 5;
    g_teamView = bowling;
    TeamScreen_FillSortChoices(bowling);
    TeamScreen_SortPlayers(bowling, BY_WICKETS);
    PrintTimes("club page: squad, first-class career bowling view: frame", TimeFrames(game, frames));

    const CButton* tab = g_teamTabs[TEAMTAB_SELECTION];
    if (!tab || tab->mb_disabled) {
        std::printf("club page: the Team Selection tab is not the coach's\n");
        return;
    }
    ClickAt(game, tab->mi_x + tab->mi_width / 2, tab->mi_y + tab->mi_height / 2);
    const int nameX = 300;
    const int nameY = TEAM_FIRST_ROW_Y + 5;
    MouseEvent(game, SDL_MOUSEMOTION, nameX, nameY);
    MouseEvent(game, SDL_MOUSEBUTTONDOWN, nameX, nameY);
    MouseEvent(game, SDL_MOUSEMOTION, 700, 330);
    std::printf("club page: page %d, the list's first player held over the eleven\n", g_teamPageCode);
    PrintTimes("club page: selection while dragging: frame", TimeFrames(game, frames));
    // Let go in the list, away from the press: nothing changes.
    MouseEvent(game, SDL_MOUSEMOTION, nameX, 600);
    MouseEvent(game, SDL_MOUSEBUTTONUP, nameX, 600);
}

// The staff page and the job market over the career's world: a computer
// coach given twelve jobs and three trophies, his achievements' frames;
// the job market's two lists rebuilt over every club and coach of the
// world, and the coaches' page's frames.
void StaffPageBench(CGame& game, int frames)
{
    const CTeam* club = FindTeam(staffworld::VETERAN_CLUB);
    CStaff* coach = club ? FindStaff(club->mi_coachId) : nullptr;
    if (!coach) {
        std::printf("staff page: club %d has no coach\n", staffworld::VETERAN_CLUB);
        return;
    }
    staffworld::GiveLongCareer(*coach, staffworld::VETERAN_JOBS, staffworld::VETERAN_TROPHIES);
    g_targetStaffId = coach->mi_id;
    game.SwitchScreen(STAFF_SCREEN);
    const CButton* tab = g_staffAchievementsTab;
    if (!tab) {
        std::printf("staff page: coach %d's page did not open\n", coach->mi_id);
        return;
    }
    ClickAt(game, tab->mi_x + tab->mi_width / 2, tab->mi_y + tab->mi_height / 2);
    std::printf("staff page: achievements of %zu jobs and %zu trophies, the job list scrolls to %d\n",
                coach->mv_jobHistory.size(), coach->mv_trophies.size(), g_staffJobList.Maximum());
    PrintTimes("staff page: achievements: frame", TimeFrames(game, frames));
}

void JobMarketBench(CGame& game, int frames)
{
    constexpr int REBUILDS = 200;
    // Every club's job shaken for the bench, the worst case of both the
    // sort and the page (a full page and its bar); put back at the end.
    std::vector<float> kept;
    for (CTeam& club : g_Teams) {
        kept.push_back(club.mf_jobSecurity);
        club.mf_jobSecurity = static_cast<float>(kept.size() % 85);
    }
    std::vector<double> jobs;
    std::vector<double> coaches;
    for (int i = 0; i < REBUILDS; ++i) {
        jobs.push_back(TimeCall(BuildJobMarketList));
        coaches.push_back(TimeCall(BuildCoachRankingList));
    }
    std::printf("job market: rebuilds over %zu clubs and %zu coaches\n", g_Teams.size(), g_Staff.size());
    PrintTimes("job market: jobs list rebuild", jobs, "rebuilds");
    PrintTimes("job market: coaches' ranking rebuild", coaches, "rebuilds");
    g_jobMarketPage = JOBPAGE_JOBS;
    game.SwitchScreen(JOB_MARKET_SCREEN);
    std::printf("job market: %zu jobs listed\n", g_jobMarketList.size());
    PrintTimes("job market: jobs page: frame", TimeFrames(game, frames));
    if (const CButton* tab = g_jobMarketCoachesTab) {
        ClickAt(game, tab->mi_x + tab->mi_width / 2, tab->mi_y + tab->mi_height / 2);
        std::printf("job market: %zu coaches ranked\n", g_jobMarketList.size());
        PrintTimes("job market: coaches page: frame", TimeFrames(game, frames));
    }
    for (size_t i = 0; i < kept.size() && i < g_Teams.size(); ++i)
        g_Teams[i].mf_jobSecurity = kept[i];
}

// A coach who saw the club page earlier today finds it as he left it: the
// benches ask for their own page.
void ForgetKeptClubPages()
{
    for (CUserCoach& coach : g_UserCoaches)
        coach.mb_teamPageSaved = 0;
}

// The club page on its fixtures page after the season's cup: its frames
// with a full page of lines (the club's matches of the season repeated to
// 30 rows, the bar shown), then the season choices' fill that Enter makes
// (the club's matches collected for every season offered) and the rebuild
// that follows a season chosen.
void ClubFixturesBench(CGame& game, int frames)
{
    constexpr size_t ROWS = 30;
    const int32_t keptPage = g_teamPageCode;
    g_teamPageId = CAREER_CLUB;
    g_teamPageCode = TEAMPAGE_FIXTURES;
    ForgetKeptClubPages();
    game.SwitchScreen(TEAM_SCREEN);
    // The coach's page kept from an earlier visit today would take over.
    if (!g_teamFixturesSeason || !g_teamTransfersSeason || g_teamPageCode != TEAMPAGE_FIXTURES) {
        std::printf("club page: the fixtures page did not open (page %d)\n", g_teamPageCode);
        return;
    }
    const int32_t season = g_teamFixtureSeason;
    const size_t own = g_teamFixtureRows.size();
    for (size_t i = 0; own > 0 && g_teamFixtureRows.size() < ROWS; ++i)
        g_teamFixtureRows.push_back(g_teamFixtureRows[i % own]);
    TeamPage_ShowPage();
    std::printf("club page: fixtures of season %d: %zu rows, %zu of them the club's own; %zu finished matches\n",
                season, g_teamFixtureRows.size(), own, g_FinishedMatches.size());
    PrintTimes("club page: fixtures: frame", TimeFrames(game, frames));
    std::vector<double> fills;
    std::vector<double> rebuilds;
    for (int k = 0; k < REBUILDS; ++k) {
        fills.push_back(TimeCall([] { TeamScreen_FillSeasonChoices(); }));
        rebuilds.push_back(TimeCall([season] {
            TeamScreen_LoadFixtures(season);
            TeamPage_ShowPage();
        }));
    }
    std::printf("club page: seasons to choose: %d for the fixtures, %d for the transfers\n",
                g_teamFixturesSeason->RowCount(), g_teamTransfersSeason->RowCount());
    PrintTimes("club page: the season choices' fill", fills, "calls");
    PrintTimes("club page: a fixtures season chosen, the list rebuilt", rebuilds, "calls");
    g_teamPageCode = keptPage;
}

// The club page on its transfers page after a contract time: the season
// with the club's most moves chosen, its frames with both lists full (the
// club's moves and then the log's others, twelve each way, both bars
// shown), the rebuild of both lists that follows a season chosen, and the
// season choices' fill over the seasons run.
void ClubTransfersBench(CGame& game, int frames)
{
    constexpr size_t LINES = 12;
    g_teamPageId = CAREER_CLUB;
    g_teamPageCode = TEAMPAGE_TRANSFERS;
    ForgetKeptClubPages();
    game.SwitchScreen(TEAM_SCREEN);
    if (!g_teamTransfersSeason || g_teamPageCode != TEAMPAGE_TRANSFERS) {
        std::printf("club page: the transfers page did not open (page %d)\n", g_teamPageCode);
        return;
    }
    CDropDown& choice = *g_teamTransfersSeason;
    size_t most = 0;
    for (int32_t row = 0; row < choice.RowCount(); ++row) {
        std::vector<int32_t> in;
        std::vector<int32_t> out;
        ListTeamMovements(CAREER_CLUB, choice.IdOf(row), MOVEMENTS_IN, in);
        ListTeamMovements(CAREER_CLUB, choice.IdOf(row), MOVEMENTS_OUT, out);
        if (in.size() + out.size() > most) {
            most = in.size() + out.size();
            choice.mi_selected = row;
        }
    }
    std::vector<double> rebuilds;
    for (int k = 0; k < REBUILDS; ++k)
        rebuilds.push_back(TimeCall([] { TeamPage_ShowPage(); }));
    const size_t ownIn = g_teamMovesIn.size();
    const size_t ownOut = g_teamMovesOut.size();
    for (int32_t line = 0; static_cast<size_t>(line) < g_PlayerMovements.size(); ++line) {
        if (g_teamMovesIn.size() < LINES)
            g_teamMovesIn.push_back(line);
        if (g_teamMovesOut.size() < LINES)
            g_teamMovesOut.push_back(line);
    }
    g_teamMovesInList.SetRows(static_cast<int>(g_teamMovesIn.size()));
    g_teamMovesOutList.SetRows(static_cast<int>(g_teamMovesOut.size()));
    std::printf("club page: transfers of season %d: %zu in and %zu out, of them the club's own %zu and %zu; %zu "
                "lines in the movement log\n",
                choice.GetSelectedId(), g_teamMovesIn.size(), g_teamMovesOut.size(), ownIn, ownOut,
                g_PlayerMovements.size());
    PrintTimes("club page: transfers: frame", TimeFrames(game, frames));
    PrintTimes("club page: a transfers season chosen, both lists rebuilt", rebuilds, "calls");
    std::vector<double> fills;
    for (int k = 0; k < REBUILDS; ++k)
        fills.push_back(TimeCall([] { TeamScreen_FillSeasonChoices(); }));
    std::printf("club page: seasons to choose: %d for the fixtures, %d for the transfers\n",
                g_teamFixturesSeason->RowCount(), choice.RowCount());
    PrintTimes("club page: the season choices' fill", fills, "calls");
    game.SwitchScreen(MAIN_SCREEN);
}

} // namespace

int OfficeBench(int frames)
{
    CCareerGame career;
    if (!career.Ok()) {
        std::fprintf(stderr, "frame_bench office: the shell could not start\n");
        return 1;
    }
    CGame& game = career.Game();
    CCalendar& calendar = career.Calendar();
    std::string why;

    // ---- The morning: twelve of today's fixtures listed.
    if (!ToMatchMorning(calendar, why)) {
        std::fprintf(stderr, "frame_bench office: %s\n", why.c_str());
        return 1;
    }
    const size_t real = g_TodaysFixtures.size();
    for (size_t i = 0; g_TodaysFixtures.size() < FIXTURE_ROWS && real > 0; ++i)
        g_TodaysFixtures.push_back(g_TodaysFixtures[i % real]);
    int32_t rows = 0;
    const double fixturesRefresh = TimeCall([&] { rows = TodaysFixtures_Refresh(); });
    std::printf("today's fixtures: Refresh %.3f ms (%d rows of %zu fixtures, %zu of them the day's own)\n",
                fixturesRefresh, rows, g_TodaysFixtures.size(), real);
    game.SwitchScreen(MAIN_SCREEN);
    game.SwitchScreen(TODAYS_FIXTURES_SCREEN);
    std::printf("today's fixtures: the page lists %zu rows\n", g_todaysRows.size());
    PrintTimes("today's fixtures: frame", TimeFrames(game, frames));
    g_TodaysFixtures.resize(real);
    // The club page that morning: its next fixture is today's.
    ClubPageBench(game, frames);
    game.SwitchScreen(TODAYS_FIXTURES_SCREEN);

    // ---- The evening: six score boxes.
    if (!ToMatchEvening(calendar, why)) {
        std::fprintf(stderr, "frame_bench office: %s\n", why.c_str());
        return 1;
    }
    const std::vector<int32_t> clubs = OtherClubs(CAREER_CLUB);
    for (size_t i = 0; g_LiveMatches.size() < SCORE_BOXES && clubs.size() >= 2; ++i) {
        const int32_t home = clubs[i % clubs.size()];
        const int32_t away = clubs[(i + 1) % clubs.size()];
        g_LiveMatches.push_back(DayMatch(g_nextMatchId++, CUP, home, away, calendar.m_date));
        PlayDay(*g_LiveMatches.back());
    }
    const double boardRefresh = TimeCall([&] { rows = TodaysScoreboard_Refresh(); });
    std::printf("today's scoreboard: Refresh %.3f ms (%d boxes of %zu live matches)\n", boardRefresh, rows,
                g_LiveMatches.size());
    game.SwitchScreen(MAIN_SCREEN);
    game.SwitchScreen(TODAYS_SCOREBOARD_SCREEN);
    std::printf("today's scoreboard: the page lists %zu boxes\n", g_scoreboardRows.size());
    PrintTimes("today's scoreboard: frame", TimeFrames(game, frames));

    // ---- The rest of the cup's season, then the home page.
    int calls = 0;
    const double runMs = TimeCall([&] { calls = PlayRestOfCupSeason(calendar); });
    size_t cupMatches = 0;
    for (const auto& m : g_FinishedMatches)
        cupMatches += m && m->mi_competitionId == CUP ? 1 : 0;
    std::printf("the season's cup: %d calls of the day advance to %s, %.0f ms; %zu cup matches finished\n", calls,
                FormatDate(calendar.m_date), runMs, cupMatches);
    ClubFixturesBench(game, frames);
    game.SwitchScreen(TEAM_SCREEN);
    const double enter = TimeCall([&] { game.SwitchScreen(MAIN_SCREEN); });
    std::printf("home page: Enter %.3f ms (panels and the cup's leaders over %zu cup matches)\n", enter, cupMatches);
    PrintTimes("home page: frame", TimeFrames(game, frames));
    StaffPageBench(game, frames);
    JobMarketBench(game, frames);
    game.SwitchScreen(MAIN_SCREEN);

    // ---- A holiday of 30 days.
    const int32_t club = calendar.mi_userTeamId;
    calendar.mi_userTeamId = 0; // no match of the user's side ends it early
    std::vector<double> tickMs;
    CHolidayTick slowest;
    int steps = 0;
    AutoSimScreen_Start(AUTOSIM_HOLIDAY);
    const CDate from = calendar.m_date;
    while (g_holidayDays < 30 && tickMs.size() < 1000) {
        const CHolidayTick t = HolidayTick(game);
        tickMs.push_back(t.mf_ms);
        steps += t.mb_stepped ? 1 : 0;
        if (t.mf_ms > slowest.mf_ms)
            slowest = t;
    }
    std::printf("holiday: %d days from %s, %zu ticks, %d day steps\n", g_holidayDays, FormatDate(from),
                tickMs.size(), steps);
    PrintTimes("holiday: tick", tickMs);
    std::printf("holiday: the slowest tick drew %s (day %d of the season)\n", FormatDate(slowest.m_date),
                slowest.m_date.mi_dayNumber);
    calendar.mi_userTeamId = club;
    game.SwitchScreen(MAIN_SCREEN);
    calendar.mb_holiday = 0;

    // ---- The whole April holiday: the day advance to the end of March,
    // then the holiday through the change of season and the April season
    // to the next October season's first numbered day.
    const int32_t season = calendar.m_date.mi_seasonId | 1; // the October season
    for (calls = 0; calls < 20000 && !(calendar.m_date.mi_seasonId == season && calendar.m_date.mi_month == 3
                                         && calendar.m_date.mi_day == 31);
         ++calls) {
        calendar.mb_holiday = 1;
        ContinueDay(calendar);
    }
    calendar.mb_holiday = 0;
    game.SwitchScreen(MAIN_SCREEN);
    int aprilTicks = 0;
    AutoSimScreen_Start(AUTOSIM_HOLIDAY);
    const double aprilMs = TimeCall([&] {
        for (; aprilTicks < 5000; ++aprilTicks) {
            const CDate& d = calendar.m_date;
            if (d.mi_seasonId == season + 2 && d.mi_dayNumber > 0 && game.mi_currentScreen != AUTOSIM_SCREEN)
                break;
            HolidayTick(game);
        }
    });
    std::printf("holiday: the April holiday, 31 Mar to %s: %d ticks, %.0f ms\n", FormatDate(calendar.m_date),
                aprilTicks, aprilMs);
    ClubTransfersBench(game, frames);
    return 0;
}
