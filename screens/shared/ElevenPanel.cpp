/*
 * Turns mouse input into edits of a side's eleven and its four roles, and draws the result. The
 * methods named OnPage read the mouse from the system object and hold back behind open windows;
 * the ones beneath them take plain coordinates and do the geometry. A press fills m_drag, the
 * release reads it and writes through the field pointers straight into the club's or country's
 * record, and the next Draw shows the change. Roles are stored as player indices, so swapping two
 * slots needs no role update, while replacing a player does. In the roles menu, the slot is fixed
 * while the menu is closed and used once a row is chosen.
 */
#include "screens/shared/ElevenPanel.h"

#include "career/ScreenIds.h"
#include "screens/shared/PlayerTable.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <string>

// The press zone starts 19 pixels above the first row, so y 161 to 179 yields row -1. Its bottom
// edge falls in row (619 - 180) / 20 = 21, which makes 22 whole rows below that band.
const CElevenRules CLUB_ELEVEN_RULES = {
    .mi_listLeft = 279,
    .mi_listTop = 161,
    .mi_listRight = 429,
    .mi_listBottom = 619,
    .mi_firstRowY = 180,
    .mi_slotNumberX = 588,
    .mb_awayCannotPlay = true,
};

// Here the zone starts inside row 0, so row -1 cannot come up. The last row a press can reach is
// (559 - 180) / 20 = 18.
const CElevenRules NATIONAL_ELEVEN_RULES = {
    .mi_listLeft = 209,
    .mi_listTop = 181,
    .mi_listRight = 429,
    .mi_listBottom = 559,
    .mi_firstRowY = 180,
    .mi_slotNumberX = 590,
    .mb_awayCannotPlay = false,
};

namespace elevenpanel_impl {

using screenkit::DrawLoadedPicture;
using screenkit::FieldText;
using screenkit::HeadingFont;
using screenkit::SmallFont;
using screenkit::TextFont;

// ListRowAt divides by this and PressList multiplies by it to find the row's top again, so it must
// equal the spacing at which the page draws its list.
constexpr int ROW_STEP = 20;

// The panel: an edge, a lighter fill, and a band 25 pixels high per slot.
constexpr int PANEL_LEFT = 580;
constexpr int PANEL_TOP = 200;
constexpr int PANEL_RIGHT = 930;
// The last band starts at 202 + 10 * 25 = 452 and ends at 476, just inside this edge. Changing
// BAND_STEP or ELEVEN_SLOTS means moving this too.
constexpr int PANEL_BOTTOM = 477;
constexpr uint32_t PANEL_EDGE = 0xFF003200u;
constexpr uint32_t PANEL_FILL = 0xFF006400u;
constexpr int BAND_LEFT = 582;
constexpr int BAND_RIGHT = 928;
constexpr int BAND_TOP = 202;
constexpr int BAND_STEP = 25;
constexpr int BAND_HEIGHT = 24;
constexpr int BAND_TEXT_TOP = 205;

// Presses and drops on the bands; the roles menu's own zone.
constexpr int DROP_LEFT = 583;
constexpr int DROP_RIGHT = 927;
constexpr int DROP_TOP = 203;
// Reaches below the last band: from y = 477 on, DropSlotAt gives 11, which is not a slot, so a
// drop there changes nothing.
constexpr int DROP_BOTTOM = 500;
constexpr int ROLES_LEFT = 581;
constexpr int ROLES_RIGHT = 929;
constexpr int ROLES_TOP = 201;
// (474 - 200) / 25 = 10 is still the last slot; one pixel lower would give 11.
constexpr int ROLES_BOTTOM = 474;
constexpr int ROLES_ORIGIN = 200;

// A band's columns.
constexpr int ROLE_ICON_X = 615;
constexpr int NAME_X = 635;
constexpr int NAME_WIDTH = 145; // up to the captain's mark
constexpr int CAPTAIN_X = 785;
constexpr int KEEPER_X = 810;
constexpr int OPENER_X = 845;
constexpr int STATUS_ICON_X = 900;
constexpr int STYLE_X = 890;
constexpr int BALL_X = 908;
constexpr uint32_t STYLE_COLOUR = 0xFFA0A000u;

// The band of a slot nobody can play in, and the bands by batting order.
constexpr uint32_t BAND_CANNOT_PLAY = 0xFFA00000u;
constexpr uint32_t HINT_COLOUR = 0xFFDCDCDCu;

// The carried box: from the eleven as wide as a band, from the list as
// wide as a name cell. It is dark and solid, so that the band or the row
// it passes over does not show through its name.
constexpr uint32_t CARRIED_BOX = 0xFF232323u;
// The box starts at 581, so it ends at 928 like the band, and its name at 581 + 54 = 635 matches
// NAME_X. The name therefore does not jump when a player is picked up.
constexpr int ELEVEN_BOX_WIDTH = 347;
constexpr int ELEVEN_BOX_HEIGHT = 24;
constexpr int ELEVEN_BOX_NAME_X = 54;
// 277 + 152 = 429, the right edge of the list zone in both sets of rules.
constexpr int LIST_BOX_LEFT = 277;
constexpr int LIST_BOX_WIDTH = 152;
constexpr int LIST_BOX_HEIGHT = 19;
constexpr int LIST_BOX_NAME_X = 3;

// Pictures of the game's list.
constexpr int ICON_BALL = 34;
constexpr int ICON_ALL_ROUNDER = 58;
constexpr int ICON_ALL_ROUNDER_OPENER = 138;
constexpr int ICON_BALL_OPENER = 140;
constexpr int ICON_AWAY = 102;    // "icon_int.bmp"
constexpr int ICON_INJURED = 104; // "icon_inj.bmp"

// The order must follow ElevenRoleRow: the menu is filled by position, and both the greying and
// GiveRole go by row number.
constexpr const char* ROLE_ROWS[ROLEROW_COUNT] = {"Captain", "Wicket Keeper", "Opening Bowler 1",
                                                  "Opening Bowler 2"};
constexpr int ROLES_MENU_WIDTH = 150;

bool IsSlot(int slot) { return slot >= 0 && slot < ELEVEN_SLOTS; }

// Values below 1 give null without a table lookup. Callers treat null as nobody and must test it
// before reading a field.
const CPlayer* Player(int32_t index) { return index >= 1 ? PlayerByIndex(index) : nullptr; }

// Two selection values that name the same player, every value below 1
// standing for nobody.
bool SamePlayer(int32_t a, int32_t b) { return a == b || (a < 1 && b < 1); }

// Five greens, darker the later a man bats; order 5, for instance, gives 0xFF005A00. Draw passes
// the player's favourite position and not the slot he stands in, so a band out of step with its
// neighbours marks someone batting away from his usual place.
uint32_t BandByBattingOrder(int32_t order)
{
    if (order <= 2)
        return 0xFF008200u;
    if (order <= 4)
        return 0xFF006E00u;
    if (order <= 7)
        return 0xFF005A00u;
    if (order <= 9)
        return 0xFF004600u;
    return 0xFF003200u;
}

// Bowlers and all-rounders show their bowling style beside the ball.
bool Bowls(int icon)
{
    return icon == ICON_BALL || icon == ICON_ALL_ROUNDER || icon == ICON_BALL_OPENER
           || icon == ICON_ALL_ROUNDER_OPENER;
}

// Works for clubs and countries alike because both records use the same member names. A const side
// needs a const Int, which makes the result read-only. The pointers lead into the record itself
// and are valid only as long as it stays where it is.
template <class Side, class Int>
CElevenFieldsOf<Int> FieldsOf(Side& side)
{
    return {side.mi_eleven, &side.mi_captain, &side.mi_wicketKeeper, &side.mi_openingBowler1,
            &side.mi_openingBowler2};
}

} // namespace elevenpanel_impl

CElevenFields ElevenFields(CTeam& club)
{
    return elevenpanel_impl::FieldsOf<CTeam, int32_t>(club);
}
CElevenReadout ElevenFields(const CTeam& club)
{
    return elevenpanel_impl::FieldsOf<const CTeam, const int32_t>(club);
}
CElevenFields ElevenFields(CCountry& nation)
{
    return elevenpanel_impl::FieldsOf<CCountry, int32_t>(nation);
}
CElevenReadout ElevenFields(const CCountry& nation)
{
    return elevenpanel_impl::FieldsOf<const CCountry, const int32_t>(nation);
}

int ElevenSlotOf(const CElevenReadout& side, int32_t player)
{
    // Without this test a value of -1 would match the first empty slot that holds -1.
    if (player < 1 || !side.mp_eleven)
        return -1;
    for (int k = 0; k < ELEVEN_SLOTS; ++k)
        if (side.mp_eleven[k] == player)
            return k;
    return -1;
}

// ------------------------------------------------------------- hit zones

bool CElevenPanel::InListZone(int x, int y) const
{
    using namespace elevenpanel_impl;
    return x >= m_rules.mi_listLeft && x <= m_rules.mi_listRight && y >= m_rules.mi_listTop
           && y <= m_rules.mi_listBottom;
}

int CElevenPanel::ListRowAt(int y) const
{
    using namespace elevenpanel_impl;
    // With a first row at 180, y = 219 gives 39 / 20 = row 1, and y = 165 gives -(34 / 20) = row
    // -1. Plain integer division would turn -15 / 20 into 0 and take the wrong entry.
    const int d = y - m_rules.mi_firstRowY;
    // Rounded down, so the band above row 0 is row -1.
    return d >= 0 ? d / ROW_STEP : -((-d + ROW_STEP - 1) / ROW_STEP);
}

bool CElevenPanel::InDropZone(int x, int y)
{
    using namespace elevenpanel_impl;
    return x >= DROP_LEFT && x <= DROP_RIGHT && y >= DROP_TOP && y <= DROP_BOTTOM;
}

int CElevenPanel::DropSlotAt(int y)
{
    using namespace elevenpanel_impl;
    // The test is needed because division rounds toward zero: y = 201 would otherwise land on slot
    // 0. There is no upper limit here, so callers check the result with IsSlot.
    return y < BAND_TOP ? -1 : (y - BAND_TOP) / BAND_STEP;
}

bool CElevenPanel::InRolesZone(int x, int y)
{
    using namespace elevenpanel_impl;
    return x >= ROLES_LEFT && x <= ROLES_RIGHT && y >= ROLES_TOP && y <= ROLES_BOTTOM;
}

int CElevenPanel::RolesSlotAt(int y)
{
    using namespace elevenpanel_impl;
    if (y < ROLES_ORIGIN)
        return -1;
    const int slot = (y - ROLES_ORIGIN) / BAND_STEP;
    return IsSlot(slot) ? slot : -1;
}

bool CElevenPanel::CannotPlay(int32_t player) const
{
    using namespace elevenpanel_impl;
    const CPlayer* p = Player(player);
    if (!p)
        return true;
    // An injury counts on both pages; national duty and rest count only where the rules say so.
    return p->mb_injured || (m_rules.mb_awayCannotPlay && (p->mb_onNationalDuty || p->mb_rested));
}

// ------------------------------------------------------------------ drag

bool CElevenPanel::PressList(const std::vector<int32_t>& list, int first, int x, int y)
{
    using namespace elevenpanel_impl;
    if (m_drag.mb_active || !InListZone(x, y))
        return false;
    const int row = ListRowAt(y);
    // The row is relative to the scroll position: with first = 5, row -1 takes entry 4, while with
    // first = 0 it gives -1 and is refused.
    const long position = static_cast<long>(first) + row;
    if (position < 0 || position >= static_cast<long>(list.size()))
        return false;
    const int32_t player = list[static_cast<size_t>(position)];
    if (!Player(player))
        return false;
    // Starting from a fresh record clears mb_fromEleven. Left over from an earlier drag, it would
    // give this one the wrong box and stop a click from opening the player's page.
    m_drag = CElevenDrag{};
    m_drag.mb_active = true;
    m_drag.mi_player = player;
    // The box starts over the row's name cell.
    m_drag.mi_grabX = x - LIST_BOX_LEFT;
    // The offset inside the row's cell, whose top is one pixel above the row's line. With a first
    // row at 180, a press at y = 205 is on row 1 and gives 205 - 179 - 20 = 6.
    m_drag.mi_grabY = y - (m_rules.mi_firstRowY - 1) - ROW_STEP * row;
    m_drag.mi_pressX = x;
    m_drag.mi_pressY = y;
    return true;
}

bool CElevenPanel::PressEleven(const CElevenReadout& side, int x, int y)
{
    using namespace elevenpanel_impl;
    if (m_drag.mb_active || !side.mp_eleven || !InDropZone(x, y))
        return false;
    const int slot = DropSlotAt(y);
    // The drop zone extends below the last band, so slot 11 can arrive here and must not index the
    // eleven.
    if (!IsSlot(slot))
        return false;
    const int32_t player = side.mp_eleven[slot];
    // An empty slot, or the empty record 0, carries nobody.
    if (!Player(player))
        return false;
    m_drag = CElevenDrag{};
    m_drag.mb_active = true;
    m_drag.mb_fromEleven = true;
    m_drag.mi_player = player;
    // The box starts over the band.
    m_drag.mi_grabX = x - (BAND_LEFT - 1);
    // A press at y = 260 is on slot 2 and gives 260 - 50 - 202 = 8, the distance below that band's
    // top.
    m_drag.mi_grabY = y - BAND_STEP * slot - BAND_TOP;
    return true;
}

ElevenRelease CElevenPanel::Release(const CElevenFields& side, int x, int y, bool rolesMenuOpen)
{
    using namespace elevenpanel_impl;
    if (!m_drag.mb_active)
        return RELEASE_NONE;
    // The drag ends whatever follows; Drag() still names whom it carried.
    m_drag.mb_active = false;
    const int32_t player = m_drag.mi_player;
    // The position must match to the pixel; after any movement the release is judged as a drop.
    // With the roles menu open, a motionless release falls through and ends as cancelled, since
    // the list lies outside the drop zone.
    if (!rolesMenuOpen && !m_drag.mb_fromEleven && x == m_drag.mi_pressX && y == m_drag.mi_pressY)
        return RELEASE_OPEN_PLAYER;
    if (!InDropZone(x, y))
        return RELEASE_CANCELLED;
    const int target = DropSlotAt(y);
    // Reported as dropped although nothing is written: ReleaseOnPage lets the tick go on after
    // this, but not after a cancelled drag.
    if (!IsSlot(target) || !side.mp_eleven)
        return RELEASE_DROPPED;
    int32_t* eleven = side.mp_eleven;
    // The target slot is skipped so that a man dropped on his own slot does not count as a swap.
    // If 40 stands in slot 2 and is dropped on 55 in slot 7, slot 2 gets 55 and slot 7 gets 40.
    for (int s = 0; s < ELEVEN_SLOTS; ++s)
        if (s != target && eleven[s] == player) {
            // Already in the side: the two swap places, roles and all.
            eleven[s] = eleven[target];
            eleven[target] = player;
            return RELEASE_DROPPED;
        }
    // Must be read before the slot is overwritten, since the roles are matched against the
    // outgoing player. If 55 is captain and 40 comes in from the list over him, the captain
    // becomes 40.
    const int32_t occupant = eleven[target];
    for (int32_t* role : {side.mp_captain, side.mp_keeper, side.mp_opener1, side.mp_opener2})
        if (role && SamePlayer(*role, occupant))
            *role = player;
    eleven[target] = player;
    return RELEASE_DROPPED;
}

// ------------------------------------------------------------ roles menu

void CElevenPanel::FillRolesMenu(CPopupMenu& menu)
{
    using namespace elevenpanel_impl;
    // Clearing first lets the menu be filled again without doubling its rows.
    menu.ClearRows();
    for (int row = 0; row < ROLEROW_COUNT; ++row)
        menu.AddRow(ROLE_ROWS[row], row + 1);
    menu.AddRow("Cancel", ROLEROW_CANCEL + 1);
    menu.SetRect(1, 1, ROLES_MENU_WIDTH, ROW_HEIGHT);
    menu.Close();
}

void CElevenPanel::GiveRole(const CElevenFields& side, int slot, int row)
{
    using namespace elevenpanel_impl;
    if (!side.mp_eleven || !IsSlot(slot))
        return;
    const int32_t player = side.mp_eleven[slot];
    // Keeps one man from holding both opening places. With 40 as first and 55 as second opener,
    // giving 55 the first place stores 55 there, finds him in the second too, and puts 40 in it.
    auto opener = [player](int32_t* mine, int32_t* other) {
        if (!mine || !other)
            return;
        // Saved before the overwrite, because the other place may need it.
        const int32_t previous = *mine;
        *mine = player;
        if (*other == player)
            *other = previous;
    };
    switch (row) {
    case ROLEROW_CAPTAIN:
        if (side.mp_captain)
            *side.mp_captain = player;
        break;
    case ROLEROW_KEEPER:
        if (side.mp_keeper)
            *side.mp_keeper = player;
        break;
    case ROLEROW_OPENER1:
        opener(side.mp_opener1, side.mp_opener2);
        break;
    case ROLEROW_OPENER2:
        opener(side.mp_opener2, side.mp_opener1);
        break;
    case ROLEROW_CANCEL:
    default:
        break;
    }
}

void CElevenPanel::RolesMenuTick(CPopupMenu& menu, const CElevenFields& side, const CElevenMouse& mouse,
                                 bool mayOpen, int32_t& slot)
{
    using namespace elevenpanel_impl;
    // Only the change from up to down counts, so a held button does not reopen the menu. The state
    // is stored before any return so that each tick compares with the one before.
    const bool rightPress = mouse.mb_right && !mb_rightHeld;
    mb_rightHeld = mouse.mb_right;
    // The slot is still the one the menu was opened on, because it is not updated unless the menu
    // is closed. Returning here keeps the same tick from opening the menu again.
    if (menu.mi_menuState == MENU_CHOSEN) {
        GiveRole(side, slot, menu.mi_chosen);
        menu.Close();
        return;
    }
    if (menu.mi_menuState != MENU_CLOSED || !InRolesZone(mouse.mi_x, mouse.mi_y))
        return;
    // The slot follows the mouse even when mayOpen is false.
    if (const int under = RolesSlotAt(mouse.mi_y); IsSlot(under))
        slot = under;
    if (!rightPress || !mayOpen || !IsSlot(slot) || !side.mp_eleven)
        return;
    // A keeper does not open the bowling, and an opening bowler does not
    // keep wicket; an empty slot may be given any role.
    const int32_t player = side.mp_eleven[slot];
    // An empty slot and an unfilled role can both hold -1; without this they would compare equal
    // and grey rows for nobody.
    const bool someone = player >= 1;
    const bool keeper = someone && side.mp_keeper && *side.mp_keeper == player;
    const bool opener = someone && ((side.mp_opener1 && *side.mp_opener1 == player)
                                    || (side.mp_opener2 && *side.mp_opener2 == player));
    // Each row is set afresh on every opening, which removes marks left from the last player.
    // Captain and Cancel are never greyed.
    for (int row = 0; row < menu.RowCount(); ++row) {
        bool greyed = false;
        if (row == ROLEROW_KEEPER)
            greyed = opener;
        else if (row == ROLEROW_OPENER1 || row == ROLEROW_OPENER2)
            greyed = keeper;
        menu.mv_rows[static_cast<size_t>(row)].mb_greyed = greyed ? 1 : 0;
    }
    menu.Open(mouse.mi_x, mouse.mi_y);
}

// ------------------------------------------------------ assistant's pick

void CElevenPanel::StorePick(const CElevenFields& side, const TeamSelection& pick) const
{
    using namespace elevenpanel_impl;
    if (!side.mp_eleven)
        return;
    for (int s = 0; s < ELEVEN_SLOTS; ++s)
        side.mp_eleven[s] = pick[static_cast<size_t>(SELECTION_ELEVEN + s)];
    auto role = [&](int value, int32_t* target) {
        if (!target)
            return;
        // The pick names a role by batting position, not by player. A captain value of 3 stands
        // for the player at SELECTION_ELEVEN + 3.
        const int32_t position = pick[static_cast<size_t>(value)];
        // A position the pick leaves outside the eleven names nobody.
        *target = IsSlot(position) ? pick[static_cast<size_t>(SELECTION_ELEVEN + position)] : -1;
    };
    role(SELECTION_CAPTAIN, side.mp_captain);
    role(SELECTION_KEEPER, side.mp_keeper);
    role(SELECTION_OPENING_BOWLER1, side.mp_opener1);
    role(SELECTION_OPENING_BOWLER2, side.mp_opener2);
}

// ------------------------------------------------------- a page's tick

namespace {

// A window open in the shell's frame (the game options, a message box, an
// opened menu) takes the presses: the page beneath reads none of them.
bool ShellWindowOpen() { return g_pGame && g_pGame->m_shellFramePanel.ModalWidget(); }

} // namespace

CElevenMouse CElevenPanel::MouseNow()
{
    CElevenMouse m;
    // Without a system object the mouse is at (0, 0) with no button down, so nothing is pressed.
    if (!g_pSystem)
        return m;
    m.mi_x = g_pSystem->MouseX();
    m.mi_y = g_pSystem->MouseY();
    m.mb_left = g_pSystem->m_input.LeftButton() != 0;
    m.mb_right = g_pSystem->m_input.RightButton() != 0;
    return m;
}

bool CElevenPanel::ReleaseOnPage(const CElevenFields& side, const CPopupMenu* rolesMenu)
{
    if (!m_drag.mb_active)
        return false;
    // Tested before the button, so the drag ends at once even if the button is still held.
    if (ShellWindowOpen()) {
        // A window opened over the page while a player was carried: he
        // goes back where he came from.
        EndDrag();
        return true;
    }
    const CElevenMouse mouse = MouseNow();
    if (mouse.mb_left)
        return false;
    const bool menuOpen = rolesMenu && rolesMenu->mi_menuState == MENU_OPEN;
    switch (Release(side, mouse.mi_x, mouse.mi_y, menuOpen)) {
    case RELEASE_OPEN_PLAYER:
        // The page goes with its widgets: nothing more this tick.
        g_targetPlayerId = m_drag.mi_player;
        // The player's index is stored before the switch so that it is in place when the screen
        // changes. It is still readable because Release clears only the active mark.
        if (g_pGame)
            g_pGame->SwitchScreen(PLAYER_SCREEN);
        return true;
    case RELEASE_CANCELLED:
        return true;
    // After a drop the caller goes on with the tick.
    default:
        return false;
    }
}

void CElevenPanel::RolesMenuOnPage(CPopupMenu* menu, const CElevenFields& side, bool mayOpen, int32_t& slot)
{
    if (menu && !MessageBoxVisible() && !ShellWindowOpen())
        RolesMenuTick(*menu, side, MouseNow(), mayOpen, slot);
}

bool CElevenPanel::PressOnPage(const std::vector<int32_t>& list, int first, const CElevenReadout& side,
                               const CDropDown* orderChoice, const CPopupMenu* rolesMenu)
{
    const CElevenMouse mouse = MouseNow();
    // A press a widget took (a menu row, a box's button) is not a press on
    // the page.
    if (!mouse.mb_left || g_mouseConsumed || MessageBoxVisible() || ShellWindowOpen() || m_drag.mb_active)
        return false;
    // A page without an order choice counts as having it closed.
    const bool choiceClosed = !orderChoice || orderChoice->mi_ddState == DROPDOWN_CLOSED;
    // The order choice's header may reach into the band above the first
    // row: a press there is the choice's.
    const bool onChoice = orderChoice && orderChoice->mb_visible && orderChoice->Contains(mouse.mi_x, mouse.mi_y);
    // A drag from the list returns false, unlike one from the eleven, so the return value does not
    // tell whether any drag began; Drag() does.
    if (choiceClosed && !onChoice && PressList(list, first, mouse.mi_x, mouse.mi_y))
        return false;
    const bool menuOpen = rolesMenu && rolesMenu->mi_menuState == MENU_OPEN;
    return !menuOpen && PressEleven(side, mouse.mi_x, mouse.mi_y);
}

void CElevenPanel::EndOnPage(CPopupMenu* rolesMenu)
{
    EndDrag();
    // This also covers a menu with a row chosen but not yet handled: the choice is dropped and
    // gives no role.
    if (rolesMenu && rolesMenu->mi_menuState != MENU_CLOSED)
        rolesMenu->Close();
}

void CElevenPanel::DrawDraggedNow() const
{
    if (g_pSystem)
        DrawDragged(g_pSystem->MouseX(), g_pSystem->MouseY());
}

// --------------------------------------------------------------- drawing

void CElevenPanel::Draw(const CElevenReadout& side) const
{
    using namespace elevenpanel_impl;
    DrawWidgetText(600, 150, ALIGN_LEFT, HINT_COLOUR, SmallFont(),
                   "Right click on player name to set captain, bowlers and keeper");
    DrawWidgetText(580, 173, ALIGN_LEFT, YELLOW, HeadingFont(), "Team Selection");
    FillWidgetRect(PANEL_LEFT, PANEL_TOP, PANEL_RIGHT, PANEL_BOTTOM, PANEL_EDGE);
    FillWidgetRect(PANEL_LEFT + 1, PANEL_TOP + 1, PANEL_RIGHT - 1, PANEL_BOTTOM - 1, PANEL_FILL);
    // A side without an eleven still gets the heading and the bare panel.
    if (!side.mp_eleven)
        return;
    for (int k = 0; k < ELEVEN_SLOTS; ++k) {
        const int32_t index = side.mp_eleven[k];
        const CPlayer* p = Player(index);
        const bool cannotPlay = CannotPlay(index);
        const int top = BAND_TOP + BAND_STEP * k;
        // p may be null here. CannotPlay is true for nobody, so the favourite position is read
        // only for a real player; keep that order if the test changes. An empty slot thus shows as
        // a bare red band.
        FillWidgetRect(BAND_LEFT, top, BAND_RIGHT, top + BAND_HEIGHT,
                       cannotPlay ? BAND_CANNOT_PLAY : BandByBattingOrder(p->mi_favouritePosition));
        if (!p)
            continue;
        const int y = BAND_TEXT_TOP + BAND_STEP * k;
        DrawWidgetText(m_rules.mi_slotNumberX, y, ALIGN_LEFT, WHITE, TextFont(), std::to_string(k + 1).c_str());
        const int icon = GetPlayerRoleIcon(index);
        DrawLoadedPicture(icon, ROLE_ICON_X, y);
        DrawWidgetText(NAME_X, y, ALIGN_LEFT, cannotPlay ? GREY : WHITE, TextFont(),
                       screenkit::FitName(TextFont(), screenkit::InitialledPlayerNames(index), NAME_WIDTH).c_str());
        // The marks and the bowling style in the small font: "OB1" and a
        // three-letter style fit side by side before the ball.
        if (side.mp_captain && *side.mp_captain == index)
            DrawWidgetText(CAPTAIN_X, y, ALIGN_LEFT, WHITE, SmallFont(), "C");
        // At most one of these three marks is drawn, the keeper's first; the captain's stands
        // apart and can appear beside any of them.
        if (side.mp_keeper && *side.mp_keeper == index)
            DrawWidgetText(KEEPER_X, y, ALIGN_LEFT, WHITE, SmallFont(), "WK");
        else if (side.mp_opener1 && *side.mp_opener1 == index)
            DrawWidgetText(OPENER_X, y, ALIGN_LEFT, WHITE, SmallFont(), "OB1");
        else if (side.mp_opener2 && *side.mp_opener2 == index)
            DrawWidgetText(OPENER_X, y, ALIGN_LEFT, WHITE, SmallFont(), "OB2");
        // Why he cannot play takes the place of his ball and style, which
        // the icon would cover.
        if (p->mb_injured)
            DrawLoadedPicture(ICON_INJURED, STATUS_ICON_X, y);
        else if (cannotPlay)
            DrawLoadedPicture(ICON_AWAY, STATUS_ICON_X, y);
        else if (Bowls(icon)) {
            DrawWidgetText(STYLE_X, y, ALIGN_CENTRE, STYLE_COLOUR, SmallFont(), p->GetBowlingStyleAbbrev());
            // The plain ball serves all-rounders too; their own icon is already at the left of the
            // band.
            DrawLoadedPicture(ICON_BALL, BALL_X, y);
        }
    }
}

void CElevenPanel::DrawDragged(int mouseX, int mouseY) const
{
    using namespace elevenpanel_impl;
    if (!m_drag.mb_active)
        return;
    const CPlayer* p = Player(m_drag.mi_player);
    if (!p)
        return;
    // Taking off the grab offset keeps the grabbed point under the mouse. Pressed at (600, 260) on
    // slot 2, the offset is (19, 8), so with the mouse at (400, 300) the box starts at (381, 292).
    const int x = mouseX - m_drag.mi_grabX;
    const int y = mouseY - m_drag.mi_grabY;
    if (m_drag.mb_fromEleven) {
        FillWidgetRect(x, y, x + ELEVEN_BOX_WIDTH, y + ELEVEN_BOX_HEIGHT, CARRIED_BOX);
        DrawWidgetText(x + ELEVEN_BOX_NAME_X, y + 1, ALIGN_LEFT, WHITE, TextFont(),
                       screenkit::FitName(TextFont(), screenkit::InitialledPlayerNames(m_drag.mi_player),
                                          ELEVEN_BOX_WIDTH - ELEVEN_BOX_NAME_X - 4)
                           .c_str());
    } else {
        FillWidgetRect(x, y, x + LIST_BOX_WIDTH, y + LIST_BOX_HEIGHT, CARRIED_BOX);
        // A man from the list is shown by his full name, one from the eleven by initials. The name
        // gets 152 - 3 - 2 = 147 pixels here, against 289 in the wider box.
        DrawWidgetText(x + LIST_BOX_NAME_X, y + 1, ALIGN_LEFT, WHITE, TextFont(),
                       screenkit::FitName(TextFont(), screenkit::FullPlayerNames(m_drag.mi_player),
                                          LIST_BOX_WIDTH - LIST_BOX_NAME_X - 2)
                           .c_str());
    }
}
