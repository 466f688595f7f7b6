// The custom league's set-up: the clubs of the world on the left, the
// chosen ones on the right.
#include "screens/competitions/CustomGameScreens.h"

#include "career/CustomLeague.h"
#include "career/ScreenIds.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "shell/gui/ListBox.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>

// Lets the player build a list of clubs out of g_Teams and start a league from it. Enter fills the
// left list, Add and Remove edit the right one, and Play passes the ids on the right to
// StartCustomLeague. Each row is owned by a vector here while its list box holds a bare pointer to
// it, so the two must change together.
CPanel g_leagueSetupPanel;
CButton* g_leagueSetupBack = nullptr;
CButton* g_leagueSetupPlay = nullptr;
CButton* g_leagueSetupAdd = nullptr;
CButton* g_leagueSetupRemove = nullptr;
CListBox* g_leagueSetupClubs = nullptr;
CListBox* g_leagueSetupChosen = nullptr;

namespace leaguesetup {

// The rows the two lists show; the lists keep pointers to them.
std::vector<std::unique_ptr<CListRow>> g_clubRows;
std::vector<std::unique_ptr<CListRow>> g_chosenRows;

// Each row is its own heap object, so its address in the list box stays good when the owning
// vector grows and moves its elements.
CListRow* AddRow(std::vector<std::unique_ptr<CListRow>>& rows, CListBox& list, const char* text, int32_t id)
{
    rows.push_back(std::make_unique<CListRow>());
    CListRow* row = rows.back().get();
    row->SetText(text);
    row->mi_id = id;
    list.mv_rows.push_back(row);
    return row;
}

CListBox* NewList(int x, int y)
{
    auto* list = new CListBox();
    list->SetRect(x, y, 250, 300);
    return list;
}

// The rows are destroyed last, once the list box that points to them is gone.
void DeleteList(CListBox*& list, std::vector<std::unique_ptr<CListRow>>& rows)
{
    if (list)
        list->FreeRows();
    screenkit::DeleteWidget(list);
    rows.clear();
}

} // namespace leaguesetup

void CustomLeagueSetupScreen_Enter()
{
    using namespace leaguesetup;
    g_leagueSetupBack = NewButton(10, 730, 160, 30, "Back");
    g_leagueSetupPlay = NewButton(900, 730, 110, 30, "Play");
    g_leagueSetupAdd = NewButton(400, 310, 110, 30, "Add");
    // Between the two lists, clear of the chosen one at x 700.
    g_leagueSetupRemove = NewButton(560, 310, 110, 30, "Remove");
    g_leagueSetupClubs = NewList(30, 230);
    // One row per club, none skipped, in the order of g_Teams: row 5 of this list is g_Teams[5].
    // Add relies on this, as it passes the selected row's index straight to AddTeam, so sorting or
    // filtering the rows would add the wrong club.
    for (const CTeam& club : g_Teams)
        AddRow(g_clubRows, *g_leagueSetupClubs, screenkit::FieldText(club.ms_name).c_str(), club.mi_id);
    g_leagueSetupClubs->UpdateScrollRange();
    // Starts empty at every Enter, since Leave destroys the chosen rows; a selection does not
    // survive leaving the screen.
    g_leagueSetupChosen = NewList(700, 230);
    g_leagueSetupChosen->UpdateScrollRange();
    for (CWidget* w : std::initializer_list<CWidget*>{g_leagueSetupBack, g_leagueSetupPlay, g_leagueSetupAdd,
                                                      g_leagueSetupRemove, g_leagueSetupClubs, g_leagueSetupChosen})
        g_leagueSetupPanel.AddWidget(w);
    if (g_pGame)
        g_pGame->mb_showDate = 0;
}

void CustomLeagueSetupScreen_Leave()
{
    using namespace leaguesetup;
    g_leagueSetupPanel.RemoveAll();
    g_leagueSetupPanel.mv_widgets.shrink_to_fit();
    screenkit::DeleteWidget(g_leagueSetupBack);
    screenkit::DeleteWidget(g_leagueSetupPlay);
    screenkit::DeleteWidget(g_leagueSetupAdd);
    screenkit::DeleteWidget(g_leagueSetupRemove);
    DeleteList(g_leagueSetupClubs, g_clubRows);
    DeleteList(g_leagueSetupChosen, g_chosenRows);
}

void CustomLeagueSetupScreen_AddTeam(int32_t teamIndex)
{
    using namespace leaguesetup;
    CListBox* chosen = g_leagueSetupChosen;
    if (!chosen || teamIndex < 0 || static_cast<size_t>(teamIndex) >= g_Teams.size())
        return;
    const CTeam& club = g_Teams[static_cast<size_t>(teamIndex)];
    // The index finds the club, but duplicates are found by club id, because a chosen row's
    // position says nothing about its place in g_Teams.
    const bool listed = std::any_of(chosen->mv_rows.begin(), chosen->mv_rows.end(),
                                    [&club](const CListRow* row) { return row && row->mi_id == club.mi_id; });
    if (listed || chosen->mv_rows.size() >= static_cast<size_t>(CUSTOM_LEAGUE_MAX_CLUBS))
        return;
    AddRow(g_chosenRows, *chosen, screenkit::FieldText(club.ms_name).c_str(), club.mi_id);
    // The new row is the last one: with four rows after the append, index 3 is selected.
    chosen->SetSelected(static_cast<int32_t>(chosen->mv_rows.size()) - 1);
    chosen->UpdateScrollRange();
}

// Takes the row out of the list box, then frees it, then moves the selection. Removing index 2 of
// three rows selects min(2, 1) = 1; removing the only row gives min(0, -1) = -1, which the range
// check here treats as no selection.
void CustomLeagueSetupScreen_RemoveTeam()
{
    using namespace leaguesetup;
    CListBox* chosen = g_leagueSetupChosen;
    if (!chosen)
        return;
    const int32_t selected = chosen->GetSelected();
    if (selected < 0 || static_cast<size_t>(selected) >= chosen->mv_rows.size())
        return;
    // Kept before the erase, as the pointer is the only link from the list's entry to its owner in
    // g_chosenRows.
    const CListRow* row = chosen->mv_rows[static_cast<size_t>(selected)];
    chosen->mv_rows.erase(chosen->mv_rows.begin() + selected);
    // Matched by address. This destroys the row, so it comes after the list box has dropped its
    // pointer, and row must not be read afterwards.
    std::erase_if(g_chosenRows, [row](const std::unique_ptr<CListRow>& r) { return r.get() == row; });
    // The row below moves up into the selection; the last row's place goes
    // to the one above it.
    chosen->mi_selected = std::min(selected, static_cast<int32_t>(chosen->mv_rows.size()) - 1);
    chosen->UpdateScrollRange();
}

// Ids go in the order of the list, top to bottom. With no list or no rows, an empty vector is
// still passed on.
void CustomLeagueSetupScreen_StartLeague()
{
    std::vector<int32_t> clubs;
    if (g_leagueSetupChosen)
        for (const CListRow* row : g_leagueSetupChosen->mv_rows)
            if (row)
                clubs.push_back(row->mi_id);
    StartCustomLeague(clubs);
}

void CustomLeagueSetupScreen_HandleInput()
{
    if (!g_pGame)
        return;
    if (screenkit::Clicked(g_leagueSetupBack)) {
        g_pGame->SwitchScreen(CUSTOM_GAME_SCREEN);
    } else if (screenkit::Clicked(g_leagueSetupPlay)) {
        // The league is started before the switch because the league screen's Enter rebuilds its
        // match rows.
        CustomLeagueSetupScreen_StartLeague();
        g_pGame->SwitchScreen(CUSTOM_LEAGUE_SCREEN);
    } else {
        // An index outside g_Teams needs no test here, as AddTeam ignores it.
        if (screenkit::Clicked(g_leagueSetupAdd) && g_leagueSetupClubs)
            CustomLeagueSetupScreen_AddTeam(g_leagueSetupClubs->GetSelected());
        if (screenkit::Clicked(g_leagueSetupRemove))
            CustomLeagueSetupScreen_RemoveTeam();
    }
}

void CustomLeagueSetupScreen_Draw() { DrawCustomGameBackdrop("Setup Custom League", g_leagueSetupPanel); }
