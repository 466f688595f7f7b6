/*
 * Holds the fixed list of screens and the registrar functions that fill the game's screen table.
 * Registrars are collected first and called later in the order they were added; ScreensMissing can
 * then compare the finished table with SCREEN_INFO. The target ids are plain shared globals that
 * start at 0 and are not read here.
 */
#include "shell/Screens.h"

#include <vector>

int32_t g_targetCompetitionId = 0;
int32_t g_targetPlayerId = 0;
int32_t g_targetStaffId = 0;
int32_t g_targetTournamentId = 0;

// An extra row fails to compile, but a missing one would leave a zeroed row with a null name, so
// SCREEN_COUNT must change together with this list.
const CScreenInfo SCREEN_INFO[SCREEN_COUNT] = {
    {LOADING_SCREEN, SCREEN_FULL, "LOADING_SCREEN"},
    {MATCH_SCREEN, SCREEN_FRAMED, "MATCH_SCREEN"},
    {TEAM_SCREEN, SCREEN_FRAMED, "TEAM_SCREEN"},
    {MENU_SCREEN, SCREEN_FRAMED, "MENU_SCREEN"},
    {SETUP_GAME_SCREEN, SCREEN_FRAMED, "SETUP_GAME_SCREEN"},
    {MAIN_SCREEN, SCREEN_FRAMED, "MAIN_SCREEN"},
    {PLAYER_SCREEN, SCREEN_FRAMED, "PLAYER_SCREEN"},
    {PLAYER_SEARCH_SCREEN, SCREEN_FRAMED, "PLAYER_SEARCH_SCREEN"},
    {TOP_RATED_SCREEN, SCREEN_FRAMED, "TOP_RATED_SCREEN"},
    {COMPETITION_SCREEN, SCREEN_FRAMED, "COMPETITION_SCREEN"},
    {TODAYS_FIXTURES_SCREEN, SCREEN_FRAMED, "TODAYS_FIXTURES_SCREEN"},
    {TODAYS_SCOREBOARD_SCREEN, SCREEN_FRAMED, "TODAYS_SCOREBOARD_SCREEN"},
    {SCORECARD_SCREEN, SCREEN_FRAMED, "SCORECARD_SCREEN"},
    {STAFF_SCREEN, SCREEN_FRAMED, "STAFF_SCREEN"},
    {TOSS_SCREEN, SCREEN_FRAMED, "TOSS_SCREEN"},
    {CUSTOM_LEAGUE_SETUP_SCREEN, SCREEN_FULL, "CUSTOM_LEAGUE_SETUP_SCREEN"},
    {INTERNATIONAL_SERIES_SCREEN, SCREEN_FULL, "INTERNATIONAL_SERIES_SCREEN"},
    {CUSTOM_GAME_SCREEN, SCREEN_FULL, "CUSTOM_GAME_SCREEN"},
    {CUSTOM_LEAGUE_SCREEN, SCREEN_FULL, "CUSTOM_LEAGUE_SCREEN"},
    {JOB_MARKET_SCREEN, SCREEN_FRAMED, "JOB_MARKET_SCREEN"},
    {COUNTRY_SCREEN, SCREEN_FRAMED, "COUNTRY_SCREEN"},
    {CONTRACT_SCREEN, SCREEN_FRAMED, "CONTRACT_SCREEN"},
    {COMPETITION_SUMMARY_SCREEN, SCREEN_FRAMED, "COMPETITION_SUMMARY_SCREEN"},
    {AUTOSIM_SCREEN, SCREEN_FRAMED, "AUTOSIM_SCREEN"},
    {VIDEO_SCREEN, SCREEN_FULL, "VIDEO_SCREEN"},
    {RECORDS_SCREEN, SCREEN_FRAMED, "RECORDS_SCREEN"},
    {NETWORK_SCREEN, SCREEN_FRAMED, "NETWORK_SCREEN"},
    {EXIT_SCREEN, SCREEN_FULL, "EXIT_SCREEN"},
    {DATA_EDITOR_SCREEN, SCREEN_FRAMED, "DATA_EDITOR_SCREEN"},
};

// Searches by id instead of indexing, so an id need not match its row and an unknown one is
// harmless.
const char* ScreenName(int32_t id)
{
    for (const CScreenInfo& info : SCREEN_INFO)
        if (info.mi_id == id)
            return info.ms_name;
    return nullptr;
}

namespace {
std::vector<ScreenRegistrar>& Registrars()
{
    // Built on the first call, so a registrar can be added even during static initialisation of
    // another source file.
    static std::vector<ScreenRegistrar> registrars;
    return registrars;
}
} // namespace

void AddScreenRegistrar(ScreenRegistrar registrar)
{
    if (!registrar)
        return;
    // Adding A, B, A leaves A, B: a repeated registrar keeps its first place and runs once per
    // pass.
    for (ScreenRegistrar known : Registrars())
        if (known == registrar)
            return;
    Registrars().push_back(registrar);
}

// The list is kept, so a second call runs the registrars again. A registrar must not add a new one
// while running, since push_back could invalidate this loop's iterators.
void RunScreenRegistrars()
{
    for (ScreenRegistrar registrar : Registrars())
        registrar();
}

// Only ids are compared: an entry whose callbacks are still DebugLog counts as present. An empty
// table gives back all 29 ids.
std::vector<int32_t> ScreensMissing(const std::vector<CScreenDesc>& table)
{
    std::vector<int32_t> missing;
    for (const CScreenInfo& info : SCREEN_INFO) {
        bool found = false;
        for (const CScreenDesc& entry : table)
            found = found || entry.mi_id == info.mi_id;
        if (!found)
            missing.push_back(info.mi_id);
    }
    return missing;
}
