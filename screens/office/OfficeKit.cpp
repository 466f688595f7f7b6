/*
 * Finds the served coach by the calendar's index, lends out two of the game's fonts and turns a
 * button's clicked state into a single event.
 */
#include "screens/office/OfficeKit.h"

#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "world/Calendar.h"
#include "world/UserCoach.h"

namespace office {

CUserCoach* ServedCoach()
{
    if (!g_pCalendar)
        return nullptr;
    const int32_t index = g_pCalendar->mi_userCoachIndex;
    if (index < 0 || static_cast<size_t>(index) >= g_UserCoaches.size())
        return nullptr;
    // Points into g_UserCoaches itself, so it must not be kept across a change of that table's
    // size.
    return &g_UserCoaches[static_cast<size_t>(index)];
}

CFont* TextFont() { return g_pGame ? &g_pGame->m_titleFont : nullptr; }
CFont* HeadingFont() { return g_pGame ? &g_pGame->m_heavyFont : nullptr; }

bool Clicked(CButton* b)
{
    if (!b || b->mi_state != WIDGET_CLICKED)
        return false;
    b->mi_state = WIDGET_NORMAL;
    return true;
}

} // namespace office
