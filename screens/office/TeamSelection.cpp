// The club page's team selection: the squad list on the left in the order
// the coach chooses, with the column of that order; the eleven on the
// right, filled by dragging players in, its roles set through the right
// click menu or all at once by the assistant; the next match below it.
#include "screens/office/TeamPage.h"

#include "career/ScreenIds.h"
#include "engine/Selection.h"
#include "screens/shared/ElevenPanel.h"
#include "screens/shared/NextMatchPanel.h"
#include "screens/shared/PlayerOrders.h"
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
#include "world/Fixture.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <iterator>
#include <string>
#include <utility>

namespace teamselection_impl {

using screenkit::DrawLoadedPicture;
using screenkit::HeadingFont;
using screenkit::Printed;
using screenkit::TextFont;

// The club's eleven: its drag and its roles menu.
CElevenPanel g_teamEleven(CLUB_ELEVEN_RULES);

// The list's orders: the drop-down's row, its text, the tactics code and
// the caption a choice leaves (the row's text is the caption on entry).
struct COrderRow {
    int32_t mi_rowId;
    const char* ms_text;
    int32_t mi_code;
    const char* ms_caption;
};
constexpr COrderRow ORDER_ROWS[] = {
    {1, "Name and Form", 201, "Name and Form"},
    {2, "Batting Skills Average", 202, "Batting Skill Average"},
    {3, "Bowling Skills Average", 203, "Bowling Skill Average"},
    {7, "Fitness", 207, "Fitness"},
};
constexpr int32_t ORDER_NAME_AND_FORM = 201;
constexpr int32_t ORDER_BATTING = 202;
constexpr int32_t ORDER_BOWLING = 203;
constexpr int32_t ORDER_FITNESS = 207;

const COrderRow* OrderRowById(int32_t rowId)
{
    for (const COrderRow& row : ORDER_ROWS)
        if (row.mi_rowId == rowId)
            return &row;
    return nullptr;
}

int OrderRowIndexOf(int32_t code)
{
    for (int i = 0; i < static_cast<int>(std::size(ORDER_ROWS)); ++i)
        if (ORDER_ROWS[i].mi_code == code)
            return i;
    return -1;
}

// The page's boxes: the list's, the eleven's and the next match's.
constexpr int LIST_BOX[4] = {207, 133, 558, 715};
constexpr int ELEVEN_BOX[4] = {560, 133, 1019, 498};
constexpr int NEXT_MATCH_BOX[4] = {560, 500, 1019, 715};

// The list's column for the order, right of the name cell.
constexpr int HEADING_Y = 154;
constexpr int COLUMN_LEFT = 433;
constexpr int COLUMN_RIGHT = 511;
constexpr int COLUMN_CENTRE = 470;
constexpr uint32_t FORM_GOOD = 0xFF00FF00u;
constexpr uint32_t FORM_BAD = 0xFFFF0000u;
constexpr int ICON_INJURED = 104;

// A figure coloured by the form that went into it.
uint32_t FormColour(float form)
{
    if (form > 6.0f)
        return FORM_GOOD;
    if (form < -6.0f)
        return FORM_BAD;
    return WHITE;
}

void Heading(int x, const char* text) { DrawWidgetText(x, HEADING_Y, ALIGN_CENTRE, YELLOW, HeadingFont(), text); }

void OrderHeading(int32_t code)
{
    switch (code) {
    case ORDER_NAME_AND_FORM:
        Heading(452, "Bat");
        Heading(492, "Bowl");
        break;
    case ORDER_BATTING:
        Heading(COLUMN_CENTRE, "Batting");
        break;
    case ORDER_BOWLING:
        Heading(COLUMN_CENTRE, "Bowling");
        break;
    case ORDER_FITNESS:
        Heading(COLUMN_CENTRE, "Fitness");
        break;
    default:
        break;
    }
}

void Cell(int left, int right, int y) { DimWidgetRect(left, y - 2, right, y + 17); }

void OrderColumn(int32_t code, int32_t index, const CPlayer& p, int y)
{
    switch (code) {
    case ORDER_NAME_AND_FORM:
        Cell(COLUMN_LEFT, 471, y);
        Cell(473, COLUMN_RIGHT, y);
        DrawLoadedPicture(GetBattingFormIcon(index), 444, y);
        DrawLoadedPicture(GetBowlingFormIcon(index), 484, y);
        break;
    case ORDER_BATTING:
        Cell(COLUMN_LEFT, COLUMN_RIGHT, y);
        DrawWidgetText(COLUMN_CENTRE, y, ALIGN_CENTRE, FormColour(p.mf_battingForm), TextFont(),
                       Printed("%2.1f", p.GetBattingSkillAverage() + p.mf_battingForm).c_str());
        break;
    case ORDER_BOWLING:
        Cell(COLUMN_LEFT, COLUMN_RIGHT, y);
        DrawWidgetText(450, y, ALIGN_CENTRE, FORM_GOOD, TextFont(), p.GetBowlingStyleAbbrev());
        DrawWidgetText(490, y, ALIGN_CENTRE, FormColour(p.mf_bowlingForm), TextFont(),
                       Printed("%2.1f", static_cast<float>(p.mi_bowlingSkill) + p.mf_bowlingForm).c_str());
        break;
    case ORDER_FITNESS:
        Cell(COLUMN_LEFT, COLUMN_RIGHT, y);
        if (p.mb_injured)
            DrawLoadedPicture(ICON_INJURED, 462, y);
        else
            DrawWidgetText(COLUMN_CENTRE, y, ALIGN_CENTRE, WHITE, TextFont(), Printed("%2.0f%%", p.mf_fitness).c_str());
        break;
    default:
        break;
    }
}

void SortByTacticsOrder()
{
    CPlayerOrder order;
    if (FindTacticsOrder(g_teamTacticsOrder, order))
        SortPlayerList(g_teamSquadList, order);
}

bool RolesMenuOpen() { return g_teamRolesMenu && g_teamRolesMenu->mi_menuState == MENU_OPEN; }

CElevenMouse Mouse()
{
    CElevenMouse m;
    if (!g_pSystem)
        return m;
    m.mi_x = g_pSystem->MouseX();
    m.mi_y = g_pSystem->MouseY();
    m.mb_left = g_pSystem->m_input.LeftButton() != 0;
    m.mb_right = g_pSystem->m_input.RightButton() != 0;
    return m;
}

// The assistant's venue: where the club's next fixture is played; 0
// without one.
int32_t NextFixtureGround()
{
    if (g_teamNextFixture < 0 || static_cast<size_t>(g_teamNextFixture) >= g_Fixtures.size())
        return 0;
    return screenkit::FixtureGroundId(g_Fixtures[static_cast<size_t>(g_teamNextFixture)]);
}

void FillOrderChoices()
{
    SortByTacticsOrder();
    if (!g_teamOrderChoice)
        return;
    CDropDown& choice = *g_teamOrderChoice;
    choice.ClearRows();
    for (const COrderRow& row : ORDER_ROWS)
        choice.AddRow(row.ms_text, row.mi_rowId);
    const int current = OrderRowIndexOf(g_teamTacticsOrder);
    if (current >= 0) {
        choice.mi_selected = current;
        choice.SetCaption(ORDER_ROWS[current].ms_text);
    }
}

bool Release(CTeam& club)
{
    if (!g_teamEleven.Drag().mb_active)
        return false;
    const CElevenMouse mouse = Mouse();
    if (mouse.mb_left)
        return false;
    switch (g_teamEleven.Release(ElevenFields(club), mouse.mi_x, mouse.mi_y, RolesMenuOpen())) {
    case RELEASE_OPEN_PLAYER:
        // The page goes with its widgets: nothing more this tick.
        g_targetPlayerId = g_teamEleven.Drag().mi_player;
        if (g_pGame)
            g_pGame->SwitchScreen(PLAYER_SCREEN);
        return true;
    case RELEASE_CANCELLED:
        return true;
    default:
        return false;
    }
}

void Input(CTeam& club)
{
    if (g_teamOrderChoice && g_teamOrderChoice->mi_ddState == DROPDOWN_CHOSEN) {
        CDropDown& choice = *g_teamOrderChoice;
        if (const COrderRow* row = OrderRowById(choice.GetSelectedId())) {
            g_teamTacticsOrder = row->mi_code;
            SortByTacticsOrder();
            choice.SetCaption(row->ms_caption);
            g_teamEleven.EndDrag();
        }
        choice.Close();
    }
    if (g_teamRolesMenu && !MessageBoxVisible())
        g_teamEleven.RolesMenuTick(*g_teamRolesMenu, ElevenFields(club), Mouse(), true, g_teamPopupSlot);
}

bool Press(CTeam& club)
{
    const CElevenMouse mouse = Mouse();
    // A press a widget took (a menu row, a box's button) is not a press on
    // the page.
    if (!mouse.mb_left || g_mouseConsumed || MessageBoxVisible() || g_teamEleven.Drag().mb_active)
        return false;
    const bool choiceClosed = !g_teamOrderChoice || g_teamOrderChoice->mi_ddState == DROPDOWN_CLOSED;
    // The order choice's header reaches into the band above the first row:
    // a press there is the choice's.
    const bool onChoice = g_teamOrderChoice && g_teamOrderChoice->mb_visible
                          && g_teamOrderChoice->Contains(mouse.mi_x, mouse.mi_y);
    if (choiceClosed && !onChoice
        && g_teamEleven.PressList(g_teamSquadList, g_teamList.First(), mouse.mi_x, mouse.mi_y))
        return false;
    if (!RolesMenuOpen() && g_teamEleven.PressEleven(ElevenFields(std::as_const(club)), mouse.mi_x, mouse.mi_y))
        return true;
    return false;
}

void AutoSelection(CTeam& club)
{
    g_teamEleven.StorePick(ElevenFields(club), PickTeamSelection(club.mi_id, 0, 0, NextFixtureGround()));
}

void DrawSelection(const CTeam& club)
{
    for (const int* box : {LIST_BOX, ELEVEN_BOX, NEXT_MATCH_BOX})
        DimWidgetRect(box[0], box[1], box[2], box[3]);
    FillWidgetRect(210, 176, 511, 178, WHITE);
    OrderHeading(g_teamTacticsOrder);

    const int first = g_teamList.First();
    const int rows = static_cast<int>(g_teamSquadList.size());
    for (int r = 0; r < TEAM_LIST_ROWS && first + r < rows; ++r) {
        const int32_t index = g_teamSquadList[static_cast<size_t>(first + r)];
        const int y = TEAM_FIRST_ROW_Y + TEAM_ROW_HEIGHT * r;
        TeamScreen_DrawRowStart(club, index, y, true);
        if (const CPlayer* p = index >= 1 ? PlayerByIndex(index) : nullptr)
            OrderColumn(g_teamTacticsOrder, index, *p, y);
    }

    g_teamEleven.Draw(ElevenFields(club));
    TeamScreen_DrawNextMatch(club.mi_id, g_teamNextFixture);
}

void DrawDragged()
{
    if (g_pSystem)
        g_teamEleven.DrawDragged(g_pSystem->MouseX(), g_pSystem->MouseY());
}

void EndSelection()
{
    g_teamEleven.EndDrag();
    if (g_teamRolesMenu && g_teamRolesMenu->mi_menuState != MENU_CLOSED)
        g_teamRolesMenu->Close();
}

} // namespace teamselection_impl

// The page's entry points; the work is done above, out of reach of the
// names of the files built with this one.
void TeamScreen_FillOrderChoices() { teamselection_impl::FillOrderChoices(); }
bool TeamScreen_SelectionRelease(CTeam& club) { return teamselection_impl::Release(club); }
void TeamScreen_SelectionInput(CTeam& club) { teamselection_impl::Input(club); }
bool TeamScreen_SelectionPress(CTeam& club) { return teamselection_impl::Press(club); }
void TeamScreen_AutoSelection(CTeam& club) { teamselection_impl::AutoSelection(club); }
void TeamScreen_DrawSelection(const CTeam& club) { teamselection_impl::DrawSelection(club); }
void TeamScreen_DrawDragged() { teamselection_impl::DrawDragged(); }
void TeamScreen_EndSelection() { teamselection_impl::EndSelection(); }
