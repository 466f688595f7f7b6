// The national page's selection work: the squad menu of the Squad and Pool
// pages, the automatic squad and its clearing, the squad's status lines,
// and the Tactics page with its list, the eleven on the shared panel, the
// roles menu and the assistant's pick.
#include "screens/squad/CountryScreen.h"

#include "career/NationalSquads.h"
#include "engine/Selection.h"
#include "screens/shared/ElevenPanel.h"
#include "screens/shared/NextMatchPanel.h"
#include "screens/shared/PlayerViews.h"
#include "screens/shared/ScreenKit.h"
#include "screens/shared/TacticsOrders.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Fixture.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <algorithm>
#include <string>
#include <utility>

// The selection work's own parts, in a namespace of their own: the squad
// screens are compiled together in batches.
namespace countrysquad {

using screenkit::HeadingFont;
using screenkit::Printed;
using screenkit::SmallFont;
using screenkit::TextFont;

// The side's eleven: its drag and its roles menu.
CElevenPanel g_countryEleven(NATIONAL_ELEVEN_RULES);
// The right button was down in the last tick (a right press opens the
// squad menu once).
bool g_rightHeld = false;

// The squad menu's rows by id.
enum SquadMenuRow : int32_t {
    SQUADMENU_ADD = 0,
    SQUADMENU_REMOVE = 1,
    SQUADMENU_CANCEL = 2,
};

// Where the menu opens: over the rows of the table, 18 at the most.
constexpr int MENU_LEFT = 230;
constexpr int MENU_SQUAD_RIGHT = 930;
constexpr int MENU_POOL_RIGHT = 970;
constexpr int MENU_TOP = 180;
constexpr int MENU_BOTTOM = 580;

// The status lines below the table.
constexpr uint32_t NOT_ALLOWED_RED = 0xFFFF0000u;
constexpr const char* SERIES_POOL_TEXT = "You are free to choose from all players. To include a player from the pool "
                                         "in your team you need to transfer them into the squad first";

// The Tactics list: its column right of the names, the icons beside them.
constexpr CTacticsColumn ORDER_COLUMN = {433, 511, 465};
constexpr int ICON_INJURED = 104;
constexpr int NAME_CELL_RIGHT = 432;
constexpr uint32_t NAME_GREY = 0xFFCDCDCDu;

bool SeriesMode() { return g_pCalendar && g_pCalendar->mi_mode == GAMEMODE_SERIES; }

// What the page tells of a squad type: its label, the size it asks for,
// and whether the size is printed small.
struct CSquadTypeText {
    const char* ms_label;
    int mi_target;
    bool mb_small;
};
CSquadTypeText TypeText(int32_t squadType)
{
    switch (squadType) {
    case SQUAD_HOME_TEST: return {"Home Test", HOME_TEST_SQUAD_SIZE, false};
    case SQUAD_TOURING_TEST: return {"Tour Test", TOURING_TEST_SQUAD_SIZE, true};
    case SQUAD_ONE_DAY: return {"One day", ONE_DAY_SQUAD_SIZE, false};
    default: return {"One day", GROUP_ONE_DAY_SQUAD_SIZE, false};
    }
}

int NamedByteOf(int32_t squadType)
{
    switch (squadType) {
    case SQUAD_HOME_TEST: return NAMED_HOME_TEST;
    case SQUAD_TOURING_TEST: return NAMED_TOURING_TEST;
    default: return NAMED_ONE_DAY;
    }
}

// The menu's choice for the player on the row it was opened for.
void ActOnMenuChoice(CCountry& side, CPopupMenu& menu)
{
    const int32_t choice = menu.GetChosenId();
    menu.Close();
    const size_t entry = static_cast<size_t>(g_countryList.First()) + static_cast<size_t>(std::max(g_countryMenuRow, 0));
    if (choice == SQUADMENU_CANCEL || choice == NO_CHOICE || g_countryMenuRow < 0
        || entry >= g_countryShownList.size())
        return;
    const int32_t player = g_countryShownList[entry];
    // A refusal (a named list, an ineligible or injured player ...) shows
    // nothing: the table simply stays as it is.
    if (choice == SQUADMENU_ADD)
        side.AddToSelectionList(player);
    else if (choice == SQUADMENU_REMOVE)
        side.RemoveFromSelectionList(player);
    CountryScreen_RebuildSquadList();
    if (CountryPage_Page() == COUNTRYPAGE_SQUAD)
        CountryPage_ShowPage();
}

// The menu opened at the mouse for a row: "Add to squad" greyed for a
// player already listed, "Remove from squad" for one who is not.
void OpenMenu(CPopupMenu& menu, int32_t player, int x, int y)
{
    const bool listed = std::find(g_countrySquadList.begin(), g_countrySquadList.end(), player)
                        != g_countrySquadList.end();
    for (int row = 0; row < menu.RowCount(); ++row) {
        CListRow& r = menu.mv_rows[static_cast<size_t>(row)];
        r.mb_greyed = 0;
        if (r.mi_id == SQUADMENU_ADD)
            r.mb_greyed = listed ? 1 : 0;
        else if (r.mi_id == SQUADMENU_REMOVE)
            r.mb_greyed = listed ? 0 : 1;
    }
    menu.Open(x, y);
}

uint32_t TacticsNameColour(const CPlayer& p, bool inEleven)
{
    const bool stillPlays = !p.mb_retiredTests && !p.mb_retiredOdis;
    return inEleven || (p.mb_injured && stillPlays) ? NAME_GREY : WHITE;
}


// The assistant's venue: the next fixture's ground; 0 without one.
int32_t NextFixtureGround()
{
    if (g_countryNextFixture < 0 || static_cast<size_t>(g_countryNextFixture) >= g_Fixtures.size())
        return 0;
    return screenkit::FixtureGroundId(g_Fixtures[static_cast<size_t>(g_countryNextFixture)]);
}

} // namespace countrysquad

std::vector<int32_t>& CountryPage_SelectionList(CCountry& side, int32_t squadType)
{
    return IsOneDaySquadType(squadType) ? side.mv_oneDaySelection : side.mv_testSelection;
}

bool CountryPage_ListLocked(const CCountry& side, int32_t squadType)
{
    return side.mb_squadNamed[countrysquad::NamedByteOf(squadType)] != 0;
}

void CountryScreen_RebuildSquadList()
{
    CCountry* side = CountryPage_Side();
    g_countrySquadList = side ? CountryPage_SelectionList(*side, g_countrySquadType) : std::vector<int32_t>();
    if (CountryPage_Page() == COUNTRYPAGE_SQUAD)
        CountryScreen_SortPlayers(COUNTRYPAGE_SQUAD, g_countryColumnView, CountryPage_Column());
}

void CountryScreen_SquadMenuInput(CCountry& side)
{
    using namespace countrysquad;
    CPopupMenu* menu = g_countrySquadMenu;
    const CElevenMouse mouse = CElevenPanel::MouseNow();
    const bool rightPress = mouse.mb_right && !g_rightHeld;
    g_rightHeld = mouse.mb_right;
    if (!menu)
        return;
    if (menu->mi_menuState == MENU_CHOSEN) {
        ActOnMenuChoice(side, *menu);
        return;
    }
    const int32_t page = CountryPage_Page();
    if (menu->mi_menuState != MENU_CLOSED || (page == COUNTRYPAGE_SQUAD && MessageBoxVisible()))
        return;
    const int right = page == COUNTRYPAGE_POOL ? MENU_POOL_RIGHT : MENU_SQUAD_RIGHT;
    if (mouse.mi_x <= MENU_LEFT || mouse.mi_x >= right || mouse.mi_y <= MENU_TOP || mouse.mi_y >= MENU_BOTTOM)
        return;
    const int row = (mouse.mi_y - MENU_TOP) / COUNTRY_ROW_HEIGHT;
    if (row < 0 || row >= COUNTRY_LIST_ROWS)
        return;
    const size_t entry = static_cast<size_t>(g_countryList.First()) + static_cast<size_t>(row);
    if (entry >= g_countryShownList.size())
        return;
    // Only the coach of a human-managed side changes an unnamed list.
    if (!rightPress || menu->RowCount() == 0 || side.mb_humanManaged != 1
        || CountryPage_ListLocked(side, g_countrySquadType))
        return;
    g_countryMenuRow = row;
    OpenMenu(*menu, g_countryShownList[entry], mouse.mi_x, mouse.mi_y);
}

void CountryScreen_AutoSelectSquad(CCountry& side)
{
    using namespace countrysquad;
    const int named = NamedByteOf(g_countrySquadType);
    if (!side.mb_squadNamed[named]) {
        // The assistant's squad is a draft: nobody is called up yet, and
        // the list stays open to changes until the coach submits it.
        switch (g_countrySquadType) {
        case SQUAD_HOME_TEST: side.AutoSelectHomeTestSquad(1); break;
        case SQUAD_TOURING_TEST: side.AutoSelectTouringTestSquad(1); break;
        default: side.AutoSelectOneDaySquad(1); break;
        }
        side.mb_squadNamed[named] = 0;
    }
    CountryScreen_RebuildSquadList();
    CountryPage_ShowPage();
}

void CountryScreen_ClearSquad(CCountry& side)
{
    side.ClearSelectionList();
    CountryScreen_RebuildSquadList();
    CountryPage_ShowPage();
}

void CountryScreen_DrawSquadStatus(const CCountry& side)
{
    using namespace countrysquad;
    if (!CountryPage_OwnSide(side))
        return;
    DimWidgetRect(212, 578, 968, 700);
    FillWidgetRect(210, 556, 980, 558, WHITE);
    if (SeriesMode()) {
        DrawWidgetTextInRect(225, 580, 960, 640, ALIGN_LEFT, WHITE, TextFont(), SERIES_POOL_TEXT);
        return;
    }
    DrawWidgetText(230, 580, ALIGN_LEFT, YELLOW, HeadingFont(), "Squad Changes:");
    DrawWidgetText(230, 600, ALIGN_LEFT, YELLOW, HeadingFont(), "Squad Type:");
    DrawWidgetText(630, 580, ALIGN_LEFT, YELLOW, HeadingFont(), "Required Squad Size:");
    const bool locked = CountryPage_ListLocked(side, g_countrySquadType);
    DrawWidgetText(380, 580, ALIGN_LEFT, locked ? NOT_ALLOWED_RED : WHITE, TextFont(),
                   locked ? "Not allowed" : "Allowed");
    const CSquadTypeText type = TypeText(g_countrySquadType);
    DrawWidgetText(380, 600, ALIGN_LEFT, WHITE, TextFont(), type.ms_label);
    const int length = static_cast<int>(g_countrySquadList.size());
    DrawWidgetText(800, 580, ALIGN_LEFT, WHITE, type.mb_small ? SmallFont() : TextFont(),
                   Printed("%d (%d selected)", type.mi_target, length).c_str());
    if (length < type.mi_target)
        DrawWidgetText(700, 600, ALIGN_CENTRE, WHITE, TextFont(),
                       (CountText(type.mi_target - length, "player", "players") + " more to select").c_str());
    else if (length > type.mi_target)
        DrawWidgetText(700, 600, ALIGN_CENTRE, WHITE, TextFont(),
                       (CountText(length - type.mi_target, "player", "players") + " too many").c_str());
}

void CountryScreen_FillTacticsChoice()
{
    if (g_countryTacticsChoice)
        FillTacticsOrderChoice(*g_countryTacticsChoice, g_countryTacticsView, countrysquad::SeriesMode());
}

bool CountryScreen_TacticsRelease(CCountry& side)
{
    return countrysquad::g_countryEleven.ReleaseOnPage(ElevenFields(side), g_countryRolesMenu);
}

void CountryScreen_TacticsInput(CCountry& side)
{
    using namespace countrysquad;
    if (g_countryTacticsChoice && g_countryTacticsChoice->mi_ddState == DROPDOWN_CHOSEN
        && TakeTacticsOrderChoice(*g_countryTacticsChoice, g_countryTacticsView)) {
        CountryScreen_SortPlayers(COUNTRYPAGE_TACTICS, g_countryColumnView, CountryPage_Column());
        g_countryEleven.EndDrag();
    }
    g_countryEleven.RolesMenuOnPage(g_countryRolesMenu, ElevenFields(side), side.mb_humanManaged == 1,
                                    g_countryRolesSlot);
}

bool CountryScreen_TacticsPress(CCountry& side)
{
    return countrysquad::g_countryEleven.PressOnPage(g_countryShownList, g_countryList.First(),
                                                     ElevenFields(std::as_const(side)), g_countryTacticsChoice,
                                                     g_countryRolesMenu);
}

void CountryScreen_AutoSelection(CCountry& side)
{
    using namespace countrysquad;
    const bool oneDay = IsOneDaySquadType(side.mi_squadType);
    g_countryEleven.StorePick(ElevenFields(side), PickTeamSelection(side.mi_id, 1, oneDay ? 1 : 0, NextFixtureGround()));
}

void CountryScreen_DrawTactics(const CCountry& side)
{
    using namespace countrysquad;
    FillWidgetRect(210, 176, 511, 178, WHITE);
    DrawTacticsHeading(g_countryTacticsView);
    CountryPage_ForShownRows([&side](int32_t player, const CPlayer& p, int y) {
        playerviews::CRowStart row;
        row.mi_player = player;
        row.mi_elevenSlot = ElevenSlotOf(ElevenFields(side), player);
        row.mi_nameColour = TacticsNameColour(p, row.mi_elevenSlot >= 0);
        row.mi_statusIcon = p.mb_injured ? ICON_INJURED : -1;
        row.mi_nameCellRight = NAME_CELL_RIGHT;
        playerviews::DrawRowStart(row, y);
        DrawTacticsColumn(ORDER_COLUMN, g_countryTacticsView, player, p, y);
    });
    g_countryEleven.Draw(ElevenFields(side));
    TeamScreen_DrawNextMatch(side.mi_id, g_countryNextFixture);
}

void CountryScreen_DrawDragged() { countrysquad::g_countryEleven.DrawDraggedNow(); }

void CountryScreen_EndTactics() { countrysquad::g_countryEleven.EndOnPage(g_countryRolesMenu); }
