// The national page's Central Contracts page: the players a side has
// contracted directly, each rested from domestic cricket or available for
// it. The coach of the side sets the status or cancels a contract from the
// right-click menu; players are added from the Actions menu of their own
// page, and once the list is submitted through the inbox no contract can
// be cancelled.
#include "screens/squad/CountryScreen.h"

#include "screens/shared/ElevenPanel.h"
#include "screens/shared/PlayerTable.h"
#include "screens/shared/PlayerViews.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/Widget.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <string>
#include <vector>

int32_t g_countryContractRow = -1;

// The page's own parts, in a namespace of their own: the squad screens are
// compiled together in batches.
namespace countrycontracts {

using screenkit::FieldText;
using screenkit::Printed;

enum ContractMenuRow : int32_t {
    CONTRACTMENU_REST = 0,
    CONTRACTMENU_ALLOW = 1,
    CONTRACTMENU_CANCEL = 2,
    CONTRACTMENU_CANCEL_CONTRACT = 3,
};

constexpr uint32_t NOTE_GREY = 0xFFDCDCDCu;

// Where the menu opens: over the 18 rows.
constexpr int MENU_LEFT = 230;
constexpr int MENU_RIGHT = 970;
constexpr int MENU_TOP = 180;
constexpr int MENU_BOTTOM = 580;

// The cells of a row: selection number, role icon, name, status.
constexpr int CELLS[4][2] = {{229, 252}, {254, 276}, {278, 646}, {648, 968}};
constexpr int NAME_X = 285;
constexpr int STATUS_X = 655;

// The right button was down in the last tick (a right press opens the menu
// once).
bool g_rightHeld = false;

bool OwnContracts(const CCountry& side) { return CountryPage_OwnSide(side) && side.mb_centralContracts; }

// The list entry shown on row r of the page, or -1 past the list's end.
int32_t EntryOnRow(const CCountry& side, int row)
{
    if (row < 0 || row >= COUNTRY_LIST_ROWS)
        return -1;
    const size_t at = static_cast<size_t>(g_countryList.First()) + static_cast<size_t>(row);
    return at < side.mv_nationalSquad.size() ? side.mv_nationalSquad[at] : -1;
}

void ActOnChoice(CCountry& side, CPopupMenu& menu)
{
    const int32_t choice = menu.GetChosenId();
    menu.Close();
    const int32_t player = EntryOnRow(side, g_countryContractRow);
    CPlayer* p = player >= 1 ? PlayerByIndex(player) : nullptr;
    if (!p)
        return;
    switch (choice) {
    case CONTRACTMENU_REST: p->mb_rested = 1; break;
    case CONTRACTMENU_ALLOW: p->mb_rested = 0; break;
    case CONTRACTMENU_CANCEL_CONTRACT:
        side.RemoveFromSquad(player);
        // One row fewer: the bar and the row spots follow the list.
        CountryPage_LayoutContracts(side);
        break;
    default: break;
    }
}

} // namespace countrycontracts

void CountryScreen_FillContractMenu(const CCountry& side)
{
    using namespace countrycontracts;
    if (!g_countryContractMenu || !OwnContracts(side))
        return;
    g_countryContractMenu->AddRow("Set to rest", CONTRACTMENU_REST);
    g_countryContractMenu->AddRow("Allow to play domestically", CONTRACTMENU_ALLOW);
    if (!side.mb_centralContractsNamed)
        g_countryContractMenu->AddRow("Cancel central contract", CONTRACTMENU_CANCEL_CONTRACT);
    g_countryContractMenu->AddRow("Cancel", CONTRACTMENU_CANCEL);
}

bool CountryScreen_ContractsInput(CCountry& side)
{
    using namespace countrycontracts;
    CPopupMenu* menu = g_countryContractMenu;
    const CElevenMouse mouse = CElevenPanel::MouseNow();
    const bool rightPress = mouse.mb_right && !g_rightHeld;
    g_rightHeld = mouse.mb_right;
    if (!menu)
        return false;
    if (menu->mi_menuState == MENU_CHOSEN) {
        ActOnChoice(side, *menu);
        return false;
    }
    if (menu->mi_menuState != MENU_CLOSED)
        return false;
    for (int i = 0; i < COUNTRY_ROW_SPOTS; ++i) {
        if (!screenkit::Clicked(g_countryRows[i]))
            continue;
        const int32_t player = EntryOnRow(side, i);
        if (player < 1)
            continue;
        g_targetPlayerId = player;
        g_pGame->SwitchScreen(PLAYER_SCREEN);
        return true;
    }
    if (side.mb_humanManaged != 1 || menu->RowCount() == 0 || !rightPress)
        return false;
    if (mouse.mi_x <= MENU_LEFT || mouse.mi_x >= MENU_RIGHT || mouse.mi_y <= MENU_TOP || mouse.mi_y >= MENU_BOTTOM)
        return false;
    const int row = (mouse.mi_y - MENU_TOP) / COUNTRY_ROW_HEIGHT;
    if (EntryOnRow(side, row) < 1)
        return false;
    g_countryContractRow = row;
    menu->Open(mouse.mi_x, mouse.mi_y);
    return false;
}

void CountryScreen_DrawContracts(const CCountry& side)
{
    using namespace countrycontracts;
    const std::string body = FieldText(side.ms_name);
    DrawWidgetText(230, 630, ALIGN_LEFT, NOTE_GREY, screenkit::SmallFont(),
                   "NH central contracts are renewed every year in April/SH central contracts are renewed every year "
                   "in October");
    DrawWidgetText(230, 650, ALIGN_LEFT, NOTE_GREY, screenkit::SmallFont(),
                   Printed("%s have allocated funds for %s to be centrally contracted (%d currently "
                           "contracted)",
                           body.c_str(), CountText(side.mi_squadSizeLimit, "player", "players").c_str(),
                           static_cast<int>(side.mv_nationalSquad.size()))
                       .c_str());
    if (CountryPage_OwnSide(side)) {
        // The permitted note is longer than the page is wide: it wraps, and
        // the last line moves down below it.
        DrawWidgetTextInRect(230, 668, 1010, 700, ALIGN_LEFT, NOTE_GREY, screenkit::SmallFont(),
                             side.mb_centralContractsNamed
                                 ? "Changes to central contracts are not currently permitted"
                                 : "Changes are currently permitted to central contracts. You can add/remove a "
                                   "player from the actions menu in their profile.");
        DrawWidgetText(230, 700, ALIGN_LEFT, NOTE_GREY, screenkit::SmallFont(),
                       "Right click on player to set new status");
    }
    DrawWidgetText(NAME_X, 157, ALIGN_LEFT, YELLOW, screenkit::HeadingFont(), "Name");
    DrawWidgetText(STATUS_X, 157, ALIGN_LEFT, YELLOW, screenkit::HeadingFont(), "Status");
    FillWidgetRect(210, 176, 980, 178, WHITE);
    FillWidgetRect(210, 556, 980, 558, WHITE);
    for (int row = 0; row < COUNTRY_LIST_ROWS; ++row) {
        const int32_t player = EntryOnRow(side, row);
        const CPlayer* p = player >= 1 ? PlayerByIndex(player) : nullptr;
        if (!p)
            continue;
        const int y = COUNTRY_FIRST_ROW_Y + COUNTRY_ROW_HEIGHT * row;
        for (const auto& cell : CELLS)
            DimWidgetRect(cell[0], y - 2, cell[1], y + 17);
        if (const int slot = ElevenSlotOf(ElevenFields(side), player); slot >= 0)
            screenkit::DrawLoadedPicture(playerviews::ICON_SELECTION_FIRST + slot, 232, y);
        playertable::DrawRoleIcon(player, 258, y);
        DrawWidgetText(NAME_X, y, ALIGN_LEFT, WHITE, screenkit::TextFont(),
                       screenkit::FitName(screenkit::TextFont(), screenkit::FullPlayerNames(player), CELLS[2][1] - NAME_X)
                           .c_str());
        DrawWidgetText(STATUS_X, y, ALIGN_LEFT, WHITE, screenkit::TextFont(),
                       p->mb_rested ? "Being rested" : "Available for domestic selection");
    }
}
