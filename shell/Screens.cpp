#include "shell/Screens.h"

#include "shell/Game.h"

#include <vector>

int32_t g_targetCompetitionId = 0;
int32_t g_targetPlayerId = 0;
int32_t g_targetStaffId = 0;
int32_t g_targetTournamentId = 0;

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

const char* ScreenName(int32_t id)
{
    for (const CScreenInfo& info : SCREEN_INFO)
        if (info.mi_id == id)
            return info.ms_name;
    return nullptr;
}

namespace {

void PlaceholderDraw()
{
    if (!g_pSystem || !g_pGame)
        return;
    const char* name = ScreenName(g_pGame->mi_currentScreen);
    g_pSystem->Canvas().Clear(0xFF1E3C5A);
    g_pSystem->DrawTextf(512, 330, ALIGN_CENTRE, 0xFFFFFFFF, &g_pGame->m_headlineFont, "%s", name ? name : "?");
    g_pSystem->DrawTextf(512, 380, ALIGN_CENTRE, 0xFFFFFF00, &g_pGame->m_titleFont, "not built yet");
}

// These screens are never returned to with Back.
void PlaceholderEnterOutOfHistory()
{
    if (g_pGame)
        g_pGame->mb_keepInHistory = 0;
}

} // namespace

namespace {
std::vector<ScreenRegistrar>& Registrars()
{
    static std::vector<ScreenRegistrar> registrars;
    return registrars;
}
} // namespace

void AddScreenRegistrar(ScreenRegistrar registrar)
{
    if (!registrar)
        return;
    for (ScreenRegistrar known : Registrars())
        if (known == registrar)
            return;
    Registrars().push_back(registrar);
}

void RunScreenRegistrars()
{
    for (ScreenRegistrar registrar : Registrars())
        registrar();
}

CScreenDesc PlaceholderScreen(const CScreenInfo& info)
{
    CScreenDesc desc;
    desc.mi_id = info.mi_id;
    desc.mi_kind = info.mi_kind;
    desc.m_draw = PlaceholderDraw;
    switch (info.mi_id) {
    case LOADING_SCREEN:
    case MATCH_SCREEN:
    case SETUP_GAME_SCREEN:
    case SCORECARD_SCREEN:
    case TOSS_SCREEN:
    case CONTRACT_SCREEN:
    case EXIT_SCREEN:
        desc.m_enter = PlaceholderEnterOutOfHistory;
        break;
    default:
        break;
    }
    return desc;
}
