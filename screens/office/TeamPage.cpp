#include "screens/office/TeamPage.h"

#include "career/DayAdvance.h"
#include "career/ScreenIds.h"
#include "career/ShellHooks.h"
#include "engine/Selection.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/Button.h"
#include "shell/gui/Panel.h"
#include "shell/gui/TitleBar.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Fixture.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <cstring>
#include <string>

int32_t g_teamView = 5001;
int32_t g_teamTacticsOrder = 201;
int32_t g_teamSavedScroll = -1;
std::vector<int32_t> g_teamSquadList;
CScrolledList g_teamList(TEAM_LIST_ROWS + 1, TEAM_LIST_ROWS);
int32_t g_teamNextFixture = -1;
int32_t g_teamWageBill = 0;
int32_t g_teamBudgetMargin = 0;
int32_t g_teamPopupSlot = -1;

CPanel g_teamPagePanel;
CTitleBar* g_teamTitleBar = nullptr;
CPopupMenu* g_teamRolesMenu = nullptr;
CDropDown* g_teamOrderChoice = nullptr;
CHotSpot* g_teamRows[TEAM_ROW_SPOTS] = {};
CHotSpot* g_teamProfileSpot = nullptr;
CHotSpot* g_teamCoachSpot = nullptr;
CDropDown* g_teamViewChoice = nullptr;
CDropDown* g_teamSortChoice = nullptr;
CButton* g_teamTabs[TEAMTAB_COUNT] = {};
CButton* g_teamAutoSelectButton = nullptr;
CButton* g_teamApplyButton = nullptr;
CScrollBar* g_teamScrollBar = nullptr;

namespace {

using screenkit::Clicked;
using screenkit::HeadingFont;
using screenkit::ServedCoach;
using screenkit::TextFont;

constexpr uint32_t PANEL_EDGE = 0xFF003200u;
constexpr uint32_t PANEL_FILL = 0xFF006400u;
// A slot without a player who can play.
constexpr uint32_t SLOT_UNAVAILABLE = 0xFFA00000u;

// The eleven's panel: slot k is a band 25 pixels below slot k - 1.
constexpr int SLOT_TOP = 202;
constexpr int SLOT_STEP = 25;
constexpr int SLOT_TEXT_TOP = 205;

std::string Text(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// A player who may play for his club: in the table, not injured, not away
// with his national side and not rested by it.
bool IsAvailable(int32_t index)
{
    const CPlayer* p = index >= 1 ? PlayerByIndex(index) : nullptr;
    return p && !p->mb_injured && !p->mb_onNationalDuty && !p->mb_rested;
}

// The band's colour: red for a slot nobody can fill, else darker green the
// lower the player's batting order.
uint32_t SlotColour(int32_t index)
{
    const CPlayer* p = index >= 1 ? PlayerByIndex(index) : nullptr;
    if (!p || !IsAvailable(index))
        return SLOT_UNAVAILABLE;
    const int32_t order = p->mi_favouritePosition;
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

void DrawEleven(const CTeam& club)
{
    DrawWidgetText(580, 173, ALIGN_LEFT, YELLOW, HeadingFont(), "Team Selection");
    FillWidgetRect(580, 200, 930, 477, PANEL_EDGE);
    FillWidgetRect(581, 201, 929, 476, PANEL_FILL);
    for (int k = 0; k < CTeam::ELEVEN; ++k) {
        const int32_t index = club.mi_eleven[k];
        const int top = SLOT_TOP + SLOT_STEP * k;
        FillWidgetRect(582, top, 928, top + 24, SlotColour(index));
        const CPlayer* p = index >= 1 ? PlayerByIndex(index) : nullptr;
        if (!p)
            continue;
        const int y = SLOT_TEXT_TOP + SLOT_STEP * k;
        char number[8];
        std::snprintf(number, sizeof number, "%d", k + 1);
        DrawWidgetText(588, y, ALIGN_LEFT, WHITE, TextFont(), number);
        // Roles belong to players, so each is marked wherever he bats.
        if (club.mi_captain == index)
            DrawWidgetText(785, y, ALIGN_LEFT, WHITE, TextFont(), "C");
        if (club.mi_wicketKeeper == index)
            DrawWidgetText(810, y, ALIGN_LEFT, WHITE, TextFont(), "WK");
        else if (club.mi_openingBowler1 == index)
            DrawWidgetText(845, y, ALIGN_LEFT, WHITE, TextFont(), "OB1");
        else if (club.mi_openingBowler2 == index)
            DrawWidgetText(845, y, ALIGN_LEFT, WHITE, TextFont(), "OB2");
        const std::string name =
            Text(p->ms_initials, sizeof p->ms_initials) + " " + Text(p->ms_surname, sizeof p->ms_surname);
        DrawWidgetText(635, y, ALIGN_LEFT, IsAvailable(index) ? WHITE : GREY, TextFont(), name.c_str());
    }
}

} // namespace

CTeam* TeamPage_Club() { return FindTeam(g_teamPageId); }

bool TeamPage_CoachedByUser(const CTeam& club)
{
    const CUserCoach* coach = ServedCoach();
    return coach && club.mi_coachId > 0 && coach->m_coach.mi_id == club.mi_coachId;
}

int32_t TeamPage_NextFixtureGround(int32_t clubId)
{
    const CFixture* next = screenkit::NextFixture(clubId, 0);
    if (!next)
        return 0;
    // A fixture that names no ground is played at the home club's.
    if (next->mi_groundId >= 1)
        return next->mi_groundId;
    const CTeam* home = FindTeam(next->mi_homeId);
    return home ? home->mi_homeGroundId : 0;
}

void TeamScreen_ShowPage()
{
    const CTeam* club = TeamPage_Club();
    const bool selectionPage = g_teamPageCode == TEAM_PAGE_SELECTION;
    if (g_teamTitleBar)
        g_teamTitleBar->SetCaption(selectionPage ? "Tactics" : "Squad");
    if (g_teamAutoSelectButton) {
        const bool offered = selectionPage && club && TeamPage_CoachedByUser(*club);
        g_teamAutoSelectButton->mb_visible = offered ? 1 : 0;
        if (offered)
            g_teamAutoSelectButton->mb_disabled = 0;
        else
            g_teamAutoSelectButton->Disable();
    }
}

void TeamScreen_Enter()
{
    // Entered again without leaving: the first set goes.
    TeamScreen_Leave();
    if (g_pGame)
        g_pGame->mb_showDate = 1;
    g_teamTitleBar = new CTitleBar();
    g_teamTitleBar->SetRect(205, 125, 816, 25);
    g_teamAutoSelectButton =
        NewButton(782, 173, 150, 20, "Auto Selection", "Ask your assistant to select the team");
    g_teamPagePanel.AddWidget(g_teamTitleBar);
    g_teamPagePanel.AddWidget(g_teamAutoSelectButton);
    TeamScreen_ShowPage();
}

void TeamScreen_Draw()
{
    if (!g_pSystem || !g_pGame)
        return;
    const CTeam* club = TeamPage_Club();
    DrawFrontEndBackdrop(club ? Text(club->ms_name, sizeof club->ms_name).c_str() : "");
    if (g_pGame->mb_showDate && g_pCalendar) {
        DrawWidgetText(10, 10, ALIGN_LEFT, WHITE, TextFont(), FormatDate(g_pCalendar->m_date));
        DrawWidgetText(10, 30, ALIGN_LEFT, WHITE, TextFont(), FormatClockTime(g_pCalendar->m_date));
    }
    if (club && g_pCalendar && g_pCalendar->mi_userTeamId == club->mi_id) {
        if (const CUserCoach* coach = ServedCoach()) {
            const CStaff& c = coach->m_coach;
            const std::string name = Text(c.ms_firstName, sizeof c.ms_firstName) + " "
                                     + Text(c.ms_surname, sizeof c.ms_surname);
            DrawWidgetText(512, 50, ALIGN_CENTRE, WHITE, TextFont(), name.c_str());
        }
    }
    if (club)
        DrawEleven(*club);
    g_teamPagePanel.Draw();
}

void TeamScreen_HandleInput()
{
    if (!g_pGame || g_pGame->mi_currentScreen != TEAM_SCREEN)
        return;
    // The club and the page may be named again while the page shows (the
    // day advance does so when it asks for a complete eleven): the layout
    // follows them every tick.
    TeamScreen_ShowPage();
    if (Clicked(g_teamAutoSelectButton) && g_teamAutoSelectButton->mb_visible && !g_teamAutoSelectButton->mb_disabled)
        if (CTeam* club = TeamPage_Club())
            TeamScreen_AutoSelection(*club);
}

void TeamScreen_Leave()
{
    g_teamPagePanel.RemoveAll();
    delete g_teamAutoSelectButton;
    g_teamAutoSelectButton = nullptr;
    delete g_teamTitleBar;
    g_teamTitleBar = nullptr;
}
