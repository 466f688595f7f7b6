// The player detail panel of the match screen: opening it for a batsman or a
// bowler. The window, its tabs, scroll bars and buttons are made with the
// screen's other widgets; opening lays them out for the kind of player.
#include "screens/matchday/PlayerPanel.h"

#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchScreen.h"

int32_t g_playerPanelInnings = 0;
int32_t g_playerPanelLine = 0;
std::vector<CShotPoint> g_shotPoints;

namespace {

// The four tab buttons, numbered 1 to 4 as g_playerPanelTab numbers them.
CButton* Tab(int number)
{
    return number >= 1 && number <= 4 ? g_playerPanelTabs[number - 1] : nullptr;
}

void PlaceTab(int number, int x, int width)
{
    if (CButton* tab = Tab(number)) {
        tab->SetRect(x, 20, width, 33);
        tab->mb_visible = 1;
    }
}

void CaptionTab(int number, const char* caption)
{
    if (CButton* tab = Tab(number))
        tab->SetCaption(caption);
}

// A bowler's panel: his plans and the figures of his spells. The Tactics tab
// is offered only while the user's side fields (the Bowler button shows
// then); otherwise only his statistics and skills, across the full width.
void LayOutForBowler()
{
    SetVisible(g_statsChoiceList, false);
    if (CScrollBar* bar = g_playerPanelScrollBars[0]) {
        bar->SetRect(7, 351, 760, 30);
        bar->mb_horizontal = 1;
        bar->mi_value = 0;
        bar->mb_visible = 1;
    }
    SetVisible(g_playerPanelScrollBars[1], true);
    for (CButton* b : g_playerPanelArrowButtons)
        SetVisible(b, true);
    for (CButton* b : g_playerPanelEditButtons)
        SetVisible(b, true);

    if (g_bowlerButton && g_bowlerButton->mb_visible) {
        PlaceTab(1, 8, 400);
        SetVisible(Tab(2), false);
        SetVisible(Tab(3), false);
        g_playerPanelTab = 1;
        PlaceTab(4, 409, 400);
    } else {
        SetVisible(Tab(1), false);
        SetVisible(Tab(2), false);
        SetVisible(Tab(3), false);
        g_playerPanelTab = 4;
        PlaceTab(4, 8, 800);
    }
    CaptionTab(2, "Performance Statistics");
    CaptionTab(3, "Over by Over Analysis");
    CaptionTab(4, "Statistics and Skills");
    PlayerPanel_LayoutStatsTab(g_playerPanelTab);
}

// A batsman's panel: his innings and his statistics and skills.
void LayOutForBatsman()
{
    SetVisible(g_statsChoiceList, true);
    for (CScrollBar* bar : g_playerPanelScrollBars)
        SetVisible(bar, false);
    for (CButton* b : g_playerPanelArrowButtons)
        SetVisible(b, false);
    for (CButton* b : g_playerPanelEditButtons)
        SetVisible(b, false);
    SetVisible(Tab(1), false);
    SetVisible(Tab(3), false);
    PlaceTab(2, 8, 400);
    PlaceTab(4, 409, 400);
    g_playerPanelTab = 2;
    CaptionTab(1, "Tactics");
    CaptionTab(2, "Innings Statistics");
    CaptionTab(3, "This Innings: Ball by Ball");
    CaptionTab(4, "Statistics and Skills");
    g_playerPanelSubview = 1;
    PlayerPanel_LayoutStatsTab(2);
}

} // namespace

void PlayerPanel_Open(int32_t kind)
{
    // Looking at a player is a pause in the match.
    MatchScreen_StopPlay();
    if (!g_playerPanel)
        return;
    g_playerPanel->Show(true);
    if (kind == PLAYERPANEL_BOWLER)
        LayOutForBowler();
    else
        LayOutForBatsman();
}

void PlayerPanel_Draw() {}
