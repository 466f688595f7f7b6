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
#include "screens/shared/TacticsOrders.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "world/Fixture.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <utility>

namespace teamselection_impl {

// The club's eleven: its drag and its roles menu.
CElevenPanel g_teamEleven(CLUB_ELEVEN_RULES);

// The page's boxes: the list's, the eleven's and the next match's.
constexpr int LIST_BOX[4] = {207, 133, 558, 715};
constexpr int ELEVEN_BOX[4] = {560, 133, 1019, 498};
constexpr int NEXT_MATCH_BOX[4] = {560, 500, 1019, 715};

// The list's column for the order, right of the name cell.
constexpr CTacticsColumn ORDER_COLUMN = {433, 511, 462};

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
    SortByTacticsCode(g_teamSquadList, g_teamTacticsOrder);
    if (g_teamOrderChoice)
        FillTacticsOrderChoice(*g_teamOrderChoice, g_teamTacticsOrder, false);
}

void Input(CTeam& club)
{
    if (g_teamOrderChoice && g_teamOrderChoice->mi_ddState == DROPDOWN_CHOSEN
        && TakeTacticsOrderChoice(*g_teamOrderChoice, g_teamTacticsOrder)) {
        SortByTacticsCode(g_teamSquadList, g_teamTacticsOrder);
        g_teamEleven.EndDrag();
    }
    g_teamEleven.RolesMenuOnPage(g_teamRolesMenu, ElevenFields(club), true, g_teamPopupSlot);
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
    DrawTacticsHeading(g_teamTacticsOrder);

    const int first = g_teamList.First();
    const int rows = static_cast<int>(g_teamSquadList.size());
    for (int r = 0; r < TEAM_LIST_ROWS && first + r < rows; ++r) {
        const int32_t index = g_teamSquadList[static_cast<size_t>(first + r)];
        const int y = TEAM_FIRST_ROW_Y + TEAM_ROW_HEIGHT * r;
        TeamScreen_DrawRowStart(club, index, y, true);
        if (const CPlayer* p = index >= 1 ? PlayerByIndex(index) : nullptr)
            DrawTacticsColumn(ORDER_COLUMN, g_teamTacticsOrder, index, *p, y);
    }

    g_teamEleven.Draw(ElevenFields(club));
    TeamScreen_DrawNextMatch(club.mi_id, g_teamNextFixture);
}

} // namespace teamselection_impl

// The page's entry points; the work is done above, out of reach of the
// names of the files built with this one.
void TeamScreen_FillOrderChoices() { teamselection_impl::FillOrderChoices(); }
bool TeamScreen_SelectionRelease(CTeam& club)
{
    return teamselection_impl::g_teamEleven.ReleaseOnPage(ElevenFields(club), g_teamRolesMenu);
}
void TeamScreen_SelectionInput(CTeam& club) { teamselection_impl::Input(club); }
bool TeamScreen_SelectionPress(CTeam& club)
{
    return teamselection_impl::g_teamEleven.PressOnPage(g_teamSquadList, g_teamList.First(),
                                                        ElevenFields(std::as_const(club)), g_teamOrderChoice,
                                                        g_teamRolesMenu);
}
void TeamScreen_AutoSelection(CTeam& club) { teamselection_impl::AutoSelection(club); }
void TeamScreen_DrawSelection(const CTeam& club) { teamselection_impl::DrawSelection(club); }
void TeamScreen_DrawDragged() { teamselection_impl::g_teamEleven.DrawDraggedNow(); }
void TeamScreen_EndSelection() { teamselection_impl::g_teamEleven.EndOnPage(g_teamRolesMenu); }
