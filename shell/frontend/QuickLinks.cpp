#include "shell/frontend/QuickLinks.h"

#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/PopupMenu.h"
#include "shell/platform/Canvas.h"
#include "world/International.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <vector>

// The helpers have a namespace of their own: the library is compiled in
// batches, where every file's unnamed namespace is one.
namespace quicklinks {
namespace {

constexpr int32_t FIRST_NATION_ROW = -101;
constexpr int32_t LAST_NATION_ROW = -110;

bool SwitchTo(int32_t screen)
{
    g_pGame->SwitchScreen(screen);
    return true;
}

bool OpenCompetition(int32_t competitionId)
{
    if (!FindCompetition(competitionId))
        return false;
    g_targetCompetitionId = competitionId;
    return SwitchTo(COMPETITION_SCREEN);
}

// The series or triangular tournament a tour made when it was created: its
// competition id, or 0 when it made none (not yet created, a group
// tournament's tour, a record that is gone).
int32_t TourCompetition(const CTour& tour)
{
    if (!tour.mb_created)
        return 0;
    if (tour.mi_kind == TOURKIND_TESTS || tour.mi_kind == TOURKIND_ODIS)
        return FindInternationalSeries(tour.mi_seriesId) ? tour.mi_seriesId : 0;
    if (tour.mi_kind == TOURKIND_TRIANGULAR)
        return FindTriangularTournament(tour.mi_secondId) ? tour.mi_secondId : 0;
    return 0;
}

bool OpenTourSummary(int32_t tourIndex)
{
    if (tourIndex < 0 || static_cast<size_t>(tourIndex) >= g_Tours.size())
        return false;
    const int32_t competition = TourCompetition(g_Tours[static_cast<size_t>(tourIndex)]);
    if (competition == 0)
        return false;
    g_targetTournamentId = competition;
    return SwitchTo(COMPETITION_SUMMARY_SCREEN);
}

bool OpenGroupTournament(int32_t tournamentId)
{
    if (!FindGroupTournament(tournamentId))
        return false;
    g_targetCompetitionId = tournamentId;
    return SwitchTo(COMPETITION_SCREEN);
}

// Where a row's menu opens: the fixed places, or the place of the menu the
// row was chosen in.
struct CMenuPlace {
    int mi_x = QUICK_MENU_X;
    int mi_y = QUICK_MENU_Y;
    int mi_width = NATIONS_MENU_WIDTH;
};

// A menu opened beside the place of the menu it came from: on its right,
// or on its left when the page has no room on the right.
void OpenBeside(CPopupMenu* menu, const CMenuPlace& place)
{
    if (!menu)
        return;
    int x = place.mi_x + place.mi_width + QUICK_MENU_GAP;
    if (x + menu->mi_width + 4 > CANVAS_WIDTH && place.mi_x - QUICK_MENU_GAP - menu->mi_width >= 0)
        x = place.mi_x - QUICK_MENU_GAP - menu->mi_width;
    OpenQuickLinkMenu(menu, x, place.mi_y);
}

bool OpenMenuRow(int32_t rowId, const CMenuPlace& place)
{
    CShellControls& c = g_shellControls;
    if (rowId == QUICK_LINK_NATIONS)
        OpenQuickLinkMenu(c.m_nationsMenu.get(), place.mi_x, place.mi_y);
    else if (rowId == QUICK_LINK_RECORDS)
        OpenBeside(c.m_recordBooksMenu.get(), place);
    else if (rowId < RECORD_BOOK_ROW_BASE && rowId >= RECORD_BOOK_ROW_BASE - 4)
        OpenBeside(c.RecordMenu(RECORD_BOOK_ROW_BASE - rowId), place);
    else if (const int32_t country = NationRowCountry(rowId))
        OpenBeside(c.DomesticMenu(country), place);
    return false;
}

bool Follow(int32_t rowId, const CMenuPlace& place)
{
    if (!g_pGame)
        return false;
    if (rowId >= 1 && rowId < QUICK_LINK_FIRST_TOUR)
        return OpenCompetition(rowId);
    if (rowId >= QUICK_LINK_FIRST_TOUR && rowId <= QUICK_LINK_LAST_TOUR)
        return OpenTourSummary(rowId - QUICK_LINK_FIRST_TOUR);
    if (rowId >= QUICK_LINK_FIRST_GROUP_TOURNAMENT && rowId <= QUICK_LINK_LAST_GROUP_TOURNAMENT)
        return OpenGroupTournament(rowId - QUICK_LINK_FIRST_GROUP_TOURNAMENT);
    return OpenMenuRow(rowId, place);
}

} // namespace
} // namespace quicklinks

int32_t NationRowCountry(int32_t rowId)
{
    if (rowId > quicklinks::FIRST_NATION_ROW || rowId < quicklinks::LAST_NATION_ROW)
        return 0;
    const int32_t place = quicklinks::FIRST_NATION_ROW - rowId + 1; // 1 to 10
    if (place == 1)
        return 1;
    if (place == 2)
        return 10;
    return place - 1;
}

int32_t NationRowId(int32_t countryId)
{
    if (countryId == 1)
        return quicklinks::FIRST_NATION_ROW;
    if (countryId == 10)
        return quicklinks::FIRST_NATION_ROW - 1;
    if (countryId >= 2 && countryId <= 9)
        return quicklinks::FIRST_NATION_ROW - countryId;
    return 0;
}

bool FollowQuickLink(int32_t rowId) { return quicklinks::Follow(rowId, quicklinks::CMenuPlace{}); }

bool FollowChosenQuickLink()
{
    std::vector<CPopupMenu*> menus = g_shellControls.QuickLinkMenus();
    if (g_shellControls.m_recordBooksMenu)
        menus.push_back(g_shellControls.m_recordBooksMenu.get());
    for (CPopupMenu* menu : menus) {
        if (menu->mi_menuState != MENU_CHOSEN)
            continue;
        const int32_t rowId = menu->GetChosenId();
        menu->Close();
        menu->mi_state = WIDGET_NORMAL;
        // Closed, the menu is back at the place it was opened at.
        return quicklinks::Follow(rowId, quicklinks::CMenuPlace{menu->mi_x, menu->mi_y, menu->mi_width});
    }
    return false;
}

void OpenQuickLinkMenu(CPopupMenu* menu, int x, int y)
{
    if (!menu)
        return;
    menu->Open(std::clamp(x, 0, std::max(0, CANVAS_WIDTH - menu->mi_width - 4)), y);
    // A menu closed by its own choice never saw the button come up: its
    // latch would swallow the first press of this opening. A press still
    // held from a row of another menu needs no latch, since the panels pass
    // no input on until it is released.
    menu->mb_clickLatch = 0;
}
