// "frame_bench squad [frames]": the player page on a career of the
// generated world whose club (1101) has played two cup matches to their end
// (the days run on with the club captained by the computer), for a player
// who batted and bowled in them and has past seasons in the history files
// (written by the world's own writer). Prints the CPU time of the page's
// Enter (the averages, the form list, the history read, the picture) with
// one past season and with twelve, its three builds alone, and each page's
// frame. Then the player search over the whole world: its frame in a
// bowling view with twenty rows, and its rebuild (every player's averages,
// the search and the sort). Last the national page of the served coach,
// given Australia's job with a Test squad of twelve: its Enter (the pool
// searched, every pool player's averages, the sorts), the pool in a
// statistics view and the Tactics page while a player is dragged over the
// eleven. Between the two the contracts: the player's contract page with
// four offers made to him, his comparison with a club mate, and the
// contract offer screen of a new contract for him.
#include "tools/FrameBenchMatchDay.h"

#include "career/NationalSquads.h"
#include "career/UserOffers.h"
#include "screens/shared/ShellButtons.h"
#include "screens/squad/ContractScreen.h"
#include "screens/squad/CountryScreen.h"
#include "screens/squad/PlayerScreen.h"
#include "screens/squad/PlayerSearchScreen.h"
#include "world/Player.h"
#include "shell/Screens.h"
#include "tests/squad/PlayerPageWorld.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/platform/DrawLog.h"
#include "world/WorldTables.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int ENTER_RUNS = 50;

template <class F>
std::vector<double> TimeRuns(int runs, F&& call)
{
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const double start = ThreadCpuMs();
        call();
        times.push_back(ThreadCpuMs() - start);
    }
    return times;
}

// The CPU time of a screen's Enter, from the home page; the switch to the
// home page before each entry is not timed.
std::vector<double> TimeEnters(CGame& game, int32_t screen)
{
    std::vector<double> times;
    for (int r = 0; r < ENTER_RUNS; ++r) {
        game.SwitchScreen(MAIN_SCREEN);
        const double start = ThreadCpuMs();
        game.SwitchScreen(screen);
        times.push_back(ThreadCpuMs() - start);
    }
    return times;
}

void EnterBench(CGame& game, int32_t player, const char* what)
{
    g_targetPlayerId = player;
    const std::vector<double> own = TimeEnters(game, PLAYER_SCREEN);
    std::printf("%s: %zu form entries, %zu history lines\n", what, g_playerFormEntries.size(),
                g_playerHistoryLines.size());
    PrintTimes((std::string(what) + ": Enter").c_str(), own, "runs");
    CPlayer* p = PlayerByIndex(player);
    PrintTimes((std::string(what) + ": averages").c_str(), TimeRuns(ENTER_RUNS, [&] { p->RecomputeAverages(); }), "runs");
    PrintTimes((std::string(what) + ": form list").c_str(), TimeRuns(ENTER_RUNS, [&] { PlayerScreen_BuildForm(player); }), "runs");
    PrintTimes((std::string(what) + ": history read").c_str(), TimeRuns(ENTER_RUNS, [&] { PlayerScreen_BuildHistory(player); }), "runs");
}

// The search in career first-class bowling, by wickets, and its rebuild.
void SearchBench(CGame& game, int frames)
{
    constexpr int32_t FIRST_CLASS_BOWLING = 8106;
    constexpr int32_t WICKETS = 5;
    game.SwitchScreen(PLAYER_SEARCH_SCREEN);
    g_searchView = FIRST_CLASS_BOWLING;
    PlayerSearchScreen_FillSortChoices(g_searchView);
    PlayerSearchScreen_SortResults(WICKETS);
    std::printf("player search: %zu of %zu players found, %d rows shown\n", g_searchResults.size(),
                g_Players.size(), static_cast<int>(std::min<size_t>(g_searchResults.size(), SEARCH_ROWS)));
    PrintTimes("player search, first-class bowling view: frame", TimeFrames(game, frames));
    const std::vector<double> rebuilds = TimeRuns(ENTER_RUNS, [] {
        for (CPlayer& p : g_Players)
            p.RecomputeAverages();
        PlayerSearchScreen_RunSearch();
        PlayerSearchScreen_SortResults(WICKETS);
    });
    PrintTimes("player search rebuild (averages, search, sort)", rebuilds, "runs");
}

// A drop-down's row with that id chosen as the page would take it.
void Choose(CDropDown* choice, int32_t id)
{
    if (!choice)
        return;
    choice->mi_selected = choice->FindRowIndexById(id);
    choice->mi_ddState = DROPDOWN_CHOSEN;
}

// The national page of the served coach's nation.
void CountryBench(CGame& game, int frames)
{
    constexpr int32_t NATION = 1;
    constexpr int32_t CAREER_TEST_BATTING_ROW = 7; // the view choice's "Career Batting Tests"
    constexpr int32_t RUNS_COLUMN = 5;
    CCountry* nation = FindCountry(NATION);
    if (!nation || g_UserCoaches.empty()) {
        std::printf("national page: no nation %d\n", NATION);
        return;
    }
    staffworld::GiveNationalJob(g_UserCoaches.front().m_coach.mi_id, NATION);
    nation->mi_squadType = SQUAD_HOME_TEST;
    nation->mb_squadNamed[NAMED_HOME_TEST] = 0;
    nation->AutoSelectHomeTestSquad(1);
    nation->mb_squadNamed[NAMED_HOME_TEST] = 0;

    g_countryPageId = NATION;
    g_countryPageCode = COUNTRYPAGE_POOL;
    const std::vector<double> enters = TimeEnters(game, COUNTRY_SCREEN);
    std::printf("national page: %zu players in the pool of %zu, %zu in the squad\n", g_countryPool.size(),
                g_Players.size(), g_countrySquadList.size());
    PrintTimes("national page: Enter (pool search, averages, sorts)", enters, "runs");

    g_countryPageCode = COUNTRYPAGE_POOL;
    CountryPage_ShowPage();
    Choose(g_countryViewChoice, CAREER_TEST_BATTING_ROW);
    game.Tick();
    Choose(g_countryColumnChoice, RUNS_COLUMN);
    game.Tick();
    std::printf("national page, pool: view %d (%s), sorted by %s, %zu rows\n", g_countryColumnView,
                g_countryViewChoice ? g_countryViewChoice->ms_caption : "-",
                g_countryColumnChoice ? g_countryColumnChoice->ms_caption : "-", g_countryShownList.size());
    PrintTimes("national page, pool in career Test batting: frame", TimeFrames(game, frames));

    g_countryPageCode = COUNTRYPAGE_TACTICS;
    CountryPage_ShowPage();
    // A player of the list carried over the eleven.
    MouseEvent(game, SDL_MOUSEMOTION, 300, 188);
    MouseEvent(game, SDL_MOUSEBUTTONDOWN, 300, 188);
    MouseEvent(game, SDL_MOUSEMOTION, 650, 340);
    std::vector<CWidgetDrawCall> carried;
    g_widgetDrawLog = &carried;
    CountryScreen_DrawDragged();
    g_widgetDrawLog = nullptr;
    std::printf("national page, Tactics: a player carried: %s\n", carried.empty() ? "no" : "yes");
    PrintTimes("national page, Tactics while dragging: frame", TimeFrames(game, frames));
    MouseEvent(game, SDL_MOUSEBUTTONUP, 650, 340);
}

// The contract page with offers of four clubs, the comparison with the
// first club mate, and the contract offer screen.
void ContractsBench(CGame& game, int32_t player, int frames)
{
    constexpr int32_t CLUB = 1101;
    for (int32_t club = 1102; club <= 1105; ++club) {
        CTransferOffer offer = NewOfferRecord(player, false);
        offer.mi_clubId = club;
        offer.mi_state = OFFER_NEW;
        g_TransferOffers.push_back(offer);
    }
    g_targetPlayerId = player;
    game.SwitchScreen(PLAYER_SCREEN);
    g_playerPage = PLAYERPAGE_CONTRACT;
    std::printf("contract page: %zu offers listed\n", g_playerOfferIndices.size());
    PrintTimes("contract page: frame", TimeFrames(game, frames));

    if (const CTeam* club = FindTeam(CLUB)) {
        for (int32_t mate : club->mi_squad) {
            if (mate >= 1 && mate != player) {
                g_comparisonPlayerId = mate;
                break;
            }
        }
    }
    g_playerPage = PLAYERPAGE_COMPARISON;
    std::printf("comparison: player %d beside player %d\n", player, g_comparisonPlayerId);
    PrintTimes("comparison: frame", TimeFrames(game, frames));

    if (!ContractScreen_Open(player, CLUB, NewOfferRecord(player, true))) {
        std::printf("contract offer screen: club %d missing\n", CLUB);
        return;
    }
    std::printf("contract offer screen: asked %d for %d seasons, allowance %d\n", g_contractOffer.mi_askedWage,
                g_contractOffer.mi_askedSeasons, g_contractAllowance);
    PrintTimes("contract offer screen: frame", TimeFrames(game, frames));
    screenkit::RestoreShellButtons();
    game.SwitchScreen(MAIN_SCREEN);
    g_TransferOffers.clear();
    g_comparisonPlayerId = 0;
}

} // namespace

int SquadBench(int frames)
{
    playerworld::CPlayerPageWorld world;
    if (!world.Ok()) {
        std::fprintf(stderr, "frame_bench squad: the shell could not start\n");
        return 1;
    }
    std::string why;
    const int32_t player = world.PlayForPerformer(2, why);
    if (player < 1) {
        std::fprintf(stderr, "frame_bench squad: %s\n", why.c_str());
        return 1;
    }
    if (!world.WriteHistory(player, 1)) {
        std::fprintf(stderr, "frame_bench squad: the history could not be written\n");
        return 1;
    }
    CGame& game = world.Game();
    std::printf("player %d, %zu finished matches\n", player, g_FinishedMatches.size());
    EnterBench(game, player, "one past season");
    if (!world.WriteHistory(player, 12)) {
        std::fprintf(stderr, "frame_bench squad: the history could not be written\n");
        return 1;
    }
    EnterBench(game, player, "twelve past seasons");

    const struct {
        int32_t page;
        const char* name;
    } pages[] = {{PLAYERPAGE_DETAILS, "details"},
                 {PLAYERPAGE_FORM, "form"},
                 {PLAYERPAGE_CAREER_STATS, "career statistics"},
                 {PLAYERPAGE_SEASON_STATS, "season statistics"},
                 {PLAYERPAGE_HISTORY, "history"}};
    for (const auto& page : pages) {
        g_playerPage = page.page;
        if (page.page == PLAYERPAGE_HISTORY)
            PlayerScreen_FilterHistory();
        PrintTimes((std::string(page.name) + ": frame").c_str(), TimeFrames(game, frames));
    }
    ContractsBench(game, player, frames);
    SearchBench(game, frames);
    CountryBench(game, frames);
    return 0;
}
