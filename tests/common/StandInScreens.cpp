/*
 * Registers, during static initialisation, a function that gives each table id still without a
 * screen a placeholder page. One draw function serves them all by reading the game's current
 * screen id when it draws. Ids that must stay out of the history also get an enter hook that
 * clears the game's flag.
 */
#include "tests/common/StandInScreens.h"

#include "shell/Game.h"
#include "shell/platform/System.h"

namespace standinscreens {

namespace {

void StandInDraw()
{
    if (!g_pSystem || !g_pGame)
        return;
    const char* name = ScreenName(g_pGame->mi_currentScreen);
    g_pSystem->Canvas().Clear(0xFF1E3C5A);
    g_pSystem->DrawTextf(512, 330, ALIGN_CENTRE, 0xFFFFFFFF, &g_pGame->m_headlineFont, "%s", name ? name : "?");
}

void StandInEnterOutOfHistory()
{
    if (g_pGame)
        g_pGame->mb_keepInHistory = 0;
}

bool KeepsOutOfHistory(int32_t id)
{
    switch (id) {
    case LOADING_SCREEN:
    case MATCH_SCREEN:
    case SETUP_GAME_SCREEN:
    case SCORECARD_SCREEN:
    case TOSS_SCREEN:
    case CONTRACT_SCREEN:
    case EXIT_SCREEN:
        return true;
    default:
        return false;
    }
}

// Runs with the other registrars; the libraries' screens replace the
// stand-ins whatever the order.
void FillMissingScreens()
{
    if (!g_pGame)
        return;
    // An id that already has a screen is left alone, so running after a library's registrar
    // overwrites nothing.
    for (const CScreenInfo& info : SCREEN_INFO)
        if (!g_pGame->FindScreen(info.mi_id))
            g_pGame->SetScreen(StandInScreen(info.mi_id));
}

// The comma expression registers as a side effect; the bool only provides an initialiser to run
// it.
const bool g_registered = (AddScreenRegistrar(FillMissingScreens), true);

} // namespace

CScreenDesc StandInScreen(int32_t id)
{
    CScreenDesc desc;
    desc.mi_id = id;
    // An id not in the table keeps the descriptor's default kind.
    for (const CScreenInfo& info : SCREEN_INFO)
        if (info.mi_id == id)
            desc.mi_kind = info.mi_kind;
    desc.m_draw = StandInDraw;
    if (KeepsOutOfHistory(id))
        desc.m_enter = StandInEnterOutOfHistory;
    return desc;
}

} // namespace standinscreens
