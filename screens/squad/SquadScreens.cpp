#include "screens/squad/SquadScreens.h"

#include "career/ScreenIds.h"
#include "screens/squad/ContractScreen.h"
#include "screens/squad/CountryScreen.h"
#include "screens/squad/PlayerScreen.h"
#include "screens/squad/PlayerSearchScreen.h"
#include "shell/Game.h"
#include "shell/frontend/ShellWiring.h"

void RegisterSquadScreens()
{
    if (!g_pGame)
        return;
    CScreenDesc player;
    player.mi_id = PLAYER_SCREEN;
    player.mi_kind = SCREEN_FRAMED;
    player.m_enter = PlayerScreen_Enter;
    player.m_draw = PlayerScreen_Draw;
    player.m_handleInput = PlayerScreen_HandleInput;
    player.m_leave = PlayerScreen_Leave;
    player.m_rootPanel = &g_playerPagePanel;
    g_pGame->SetScreen(player);

    CScreenDesc search;
    search.mi_id = PLAYER_SEARCH_SCREEN;
    search.mi_kind = SCREEN_FRAMED;
    search.m_enter = PlayerSearchScreen_Enter;
    search.m_draw = PlayerSearchScreen_Draw;
    search.m_handleInput = PlayerSearchScreen_HandleInput;
    search.m_leave = PlayerSearchScreen_Leave;
    search.m_rootPanel = &g_searchPanel;
    g_pGame->SetScreen(search);

    CScreenDesc country;
    country.mi_id = COUNTRY_SCREEN;
    country.mi_kind = SCREEN_FRAMED;
    country.m_enter = CountryScreen_Enter;
    country.m_draw = CountryScreen_Draw;
    country.m_handleInput = CountryScreen_HandleInput;
    country.m_leave = CountryScreen_Leave;
    country.m_rootPanel = &g_countryPanel;
    g_pGame->SetScreen(country);
    CScreenDesc contract;
    contract.mi_id = CONTRACT_SCREEN;
    contract.mi_kind = SCREEN_FRAMED;
    contract.m_enter = ContractScreen_Enter;
    contract.m_draw = ContractScreen_Draw;
    contract.m_handleInput = ContractScreen_HandleInput;
    contract.m_leave = ContractScreen_Leave;
    contract.m_rootPanel = &g_contractPanel;
    g_pGame->SetScreen(contract);
    // The day advance lays the page out again when it names the Tactics
    // page while the page shows.
    g_showCountryPage = CountryPage_ShowPage;
}
