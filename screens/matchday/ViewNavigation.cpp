// The match screen's input for its views and tactics (see ViewNavigation.h).
//
// Everything here reads the watched match afresh and checks each slot,
// batting position and index it takes from it before use: the match may
// come from a damaged saved game, and a value outside its table opens
// nothing and changes nothing.
#include "screens/matchday/ViewNavigation.h"

#include "career/CareerProblems.h"
#include "career/ScreenIds.h"
#include "engine/Match.h"
#include "engine/ReplayStore.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/PlanEditor.h"
#include "screens/matchday/PlayerPanel.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/matchday/WidgetClicks.h"
#include "shell/Game.h"
#include "shell/frontend/Settings.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The info area's regions, each taken strictly inside its bounds.
constexpr int CELL_SIZE = 40;
constexpr int OVERS_LEFT = 450, OVERS_RIGHT = 890;
constexpr int AREA_LEFT = 203, AREA_RIGHT = 980;
constexpr int AREA_TOP = 510, AREA_BOTTOM = 700;
// Recent Overs counts columns 0 to 8: the view also fills column 9 for the
// ninth delivery of a long over, but that column is not clickable.
constexpr int CLICKABLE_COLUMNS = 9;
constexpr int CELL_ROWS = 4;
// Other Scores: the lower of its two matches below this line.
constexpr int OTHER_SCORES_SPLIT = 600;
// More live matches than this and Other Scores scrolls, two at a time.
constexpr int OTHER_SCORES_SHOWN = 2;

// Aggression steps by ten within 0 to 100.
constexpr float AGGRESSION_STEP = 10.0f;
constexpr float AGGRESSION_MIN = 0.0f;
constexpr float AGGRESSION_MAX = 100.0f;

bool IsSlot(int value) { return value >= 0 && value < SIDE_PLAYERS; }
bool IsInnings(int value) { return value >= 0 && value < INNINGS_SLOTS; }

// Another window of the screen holds the mouse: a dialog, an editor, the
// Select window, the event popup or the 2D replay.
bool OtherWindowOpen()
{
    for (const CWindow* w : {g_selectWindow, g_followOnWindow, g_declareWindow, g_autoplayWindow,
                             g_fieldEditorWindow, g_planEditorWindow, g_eventPopup, g_highlightsOptionsWindow,
                             g_highlightsWindow})
        if (Visible(w))
            return true;
    return false;
}

// The current innings' batting side: the home side when it bats, else the
// away side; the fielding side is the other one.
CMatchSide& BattingSideOf(CMatch& m)
{
    return m.CurrentInnings().mi_battingSide == m.mi_homeId ? m.m_home : m.m_away;
}
CMatchSide& FieldingSideOf(CMatch& m)
{
    return m.CurrentInnings().mi_battingSide == m.mi_homeId ? m.m_away : m.m_home;
}

// The batting line at a batting position of an innings; -1 when the
// position or the entry is outside the eleven.
int LineAtPosition(const CInnings& in, int position)
{
    if (!IsSlot(position))
        return -1;
    const int line = in.mi_battingOrder[position];
    return IsSlot(line) ? line : -1;
}

// A step skipped because the match names a player outside the eleven.
void NoteDamagedMatch(const CMatch& m, const char* what)
{
    AddCareerProblem("Match %d: %s lies outside the eleven; the match screen skipped it", m.mi_matchId, what);
}

// The deliveries a batsman faced in an innings, for his panel; none for a
// line without a player (a negative index would ask for every batsman).
void CollectBatsmanShots(const CMatch& m, int innings, int line)
{
    g_shotPoints.clear();
    const int player = m.m_innings[innings].m_batting[line].mi_player;
    if (player >= 0)
        g_shotPoints = m.CollectShotPoints(innings, -1, player, -1);
}

// The first live match Other Scores shows, as its drawing takes it.
int OtherScoresFirst()
{
    const int live = static_cast<int>(g_LiveMatches.size());
    return live > OTHER_SCORES_SHOWN && g_infoScrollBar ? g_infoScrollBar->mi_value : 0;
}

// The scorecard of a live match (any source but 1 reads the live list).
void OpenLiveScorecard(int index)
{
    ScorecardScreen_Open(0, index);
}

// The views of the info-view list by row id.
struct CInfoViewRow {
    int32_t mi_id;
    int32_t mi_view;
    const char* ms_caption;
    bool mb_scrollBar;
};
constexpr CInfoViewRow INFO_VIEW_ROWS[] = {
    {INFOROW_RECENT_OVERS, SCOREVIEW_RECENT_OVERS, "Recent Overs", true},
    {INFOROW_RECENT_BALLS, SCOREVIEW_RECENT_BALLS, "Recent Balls", true},
    {INFOROW_PITCH_ANALYSIS, SCOREVIEW_PITCH_ANALYSIS, "Pitch Analysis", false},
    {INFOROW_PARTNERSHIP, SCOREVIEW_PARTNERSHIP, "Partnership", false},
    {INFOROW_MANHATTEN, SCOREVIEW_MANHATTEN, "Manhatten", false},
    {INFOROW_OTHER_SCORES, SCOREVIEW_OTHER_SCORES, "Other Scores", true},
};

// The plan arrows of the player panel: the panel's bowler against the first
// (batsman 0) or second batsman at the crease, in the current innings. The
// panel may show a bowler of a past innings; only a bowler of the side
// fielding now has a plan to change.
void StepPanelPlan(int batsman, bool up)
{
    CMatch* m = WatchedMatch();
    if (!m || g_playerPanelKind < PANEL_BOWLER1 || g_playerPanelKind > PANEL_OTHER_BOWLER ||
        !IsSlot(g_playerPanelLine) || !IsInnings(g_playerPanelInnings))
        return;
    if (m->m_innings[g_playerPanelInnings].mi_fieldingSide != m->CurrentInnings().mi_fieldingSide)
        return;
    // The computer's bowlers bowl their own plans.
    if (!UserFields(*m))
        return;
    CMatchPlayer& bowler = FieldingSideOf(*m).m_players[g_playerPanelLine];
    const int position = batsman == 0 ? m->mi_batsmanA : m->mi_batsmanB;
    if (up)
        bowler.NextPlanAgainst(position);
    else
        bowler.PreviousPlanAgainst(position);
    // The side panel's may-be-used flags follow the plan.
    MatchScreen_CheckPlanRestrictions();
}

} // namespace

// ---------------------------------------------------------- hit tests

int RecentOversCellAt(int x, int y)
{
    if (x <= OVERS_LEFT || x >= OVERS_RIGHT || y <= AREA_TOP || y >= AREA_BOTTOM)
        return -1;
    const int column = (x - OVERS_LEFT) / CELL_SIZE;
    const int row = (y - AREA_TOP) / CELL_SIZE;
    if (column >= CLICKABLE_COLUMNS || row >= CELL_ROWS)
        return -1;
    return row + CELL_ROWS * column;
}

int RecentBallsRowAt(int x, int y)
{
    if (x <= AREA_LEFT || x >= AREA_RIGHT || y <= AREA_TOP || y >= AREA_BOTTOM)
        return -1;
    const int row = (y - AREA_TOP) / CELL_SIZE;
    return row < CELL_ROWS ? row : -1;
}

// ---------------------------------------------------------- the info area

const char* InfoViewCaption(int32_t view)
{
    for (const CInfoViewRow& row : INFO_VIEW_ROWS)
        if (row.mi_view == view)
            return row.ms_caption;
    return INFO_VIEW_ROWS[0].ms_caption;
}

void MatchScreen_HandleInfoViewList()
{
    if (!g_infoViewList || g_infoViewList->mi_ddState != DROPDOWN_CHOSEN)
        return;
    const int32_t id = g_infoViewList->GetSelectedId();
    for (const CInfoViewRow& row : INFO_VIEW_ROWS) {
        if (row.mi_id != id)
            continue;
        g_infoView = row.mi_view;
        g_infoViewList->SetCaption(row.ms_caption);
        SetVisible(g_infoScrollBar, row.mb_scrollBar);
        if (row.mi_view == SCOREVIEW_MANHATTEN)
            g_chartStep = 0; // the chart grows again from nothing
        if (row.mi_view == SCOREVIEW_OTHER_SCORES && g_infoScrollBar) {
            // Two matches a page: the bar scrolls only with three or more.
            const int live = static_cast<int>(g_LiveMatches.size());
            if (live <= OTHER_SCORES_SHOWN) {
                DisableNormal(g_infoScrollBar);
            } else {
                Enable(g_infoScrollBar);
                g_infoScrollBar->SetMax(live - OTHER_SCORES_SHOWN);
            }
            g_infoScrollBar->SetValue(0);
        }
        break;
    }
    g_infoViewList->Close();
}

void MatchScreen_ScrollInfoView(int wheel, bool upKey, bool downKey)
{
    CScrollBar* bar = g_infoScrollBar;
    if (!bar || !bar->mb_visible || bar->mb_disabled)
        return;
    // Towards the user shows older entries (a higher value).
    if (wheel < 0)
        bar->SetValue(bar->mi_value + 1);
    else if (wheel > 0)
        bar->SetValue(bar->mi_value - 1);
    if (downKey)
        bar->SetValue(bar->mi_value + 1);
    if (upKey)
        bar->SetValue(bar->mi_value - 1);
}

bool MatchScreen_ReplayDelivery(int32_t replayIndex)
{
    CMatch* m = WatchedMatch();
    if (!m || replayIndex < 0 || replayIndex >= static_cast<int32_t>(m->mv_replays.size()))
        return false;
    CBallReplay& replay = m->mv_replays[static_cast<size_t>(replayIndex)];
    // An older delivery whose recording was let go cannot be played.
    if (!replay.IsRecorded())
        return false;
    MatchScreen_StopPlay();
    replay.mb_playedToEnd = 1; // asked for: the highlight filter lets it through
    StartBallReplay(CReplayRef::InMatch(*m, replayIndex));
    return true;
}

bool MatchScreen_ClickInfoArea(int x, int y)
{
    if (g_infoViewList && g_infoViewList->mi_ddState != DROPDOWN_CLOSED)
        return false;
    switch (MatchSettings().mi_infoView) {
    case SCOREVIEW_RECENT_OVERS:
        if (const int cell = RecentOversCellAt(x, y); cell >= 0)
            MatchScreen_ReplayDelivery(g_ballCellReplays[cell]);
        return false;
    case SCOREVIEW_RECENT_BALLS:
        if (const int row = RecentBallsRowAt(x, y); row >= 0)
            MatchScreen_ReplayDelivery(g_ballCellReplays[row]);
        return false;
    case SCOREVIEW_OTHER_SCORES: {
        if (x <= AREA_LEFT || x >= AREA_RIGHT || y <= AREA_TOP || y >= AREA_BOTTOM)
            return false;
        // A lone live match is not listed (the view says no other games are
        // played), so there is nothing to click.
        const int live = static_cast<int>(g_LiveMatches.size());
        const int index = OtherScoresFirst() + (y > OTHER_SCORES_SPLIT ? 1 : 0);
        if (live < 2 || index < 0 || index >= live)
            return false;
        OpenLiveScorecard(index);
        return true;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------- the scoreboard

void MatchScreen_HandleScoreboardButtons()
{
    for (int k = 0; k < 4; ++k) {
        if (!TakeClick(g_inningsButtons[k]))
            continue;
        g_scoreboardInnings = k;
        g_topView = TOPVIEW_SCORECARD;
        MatchScreen_FollowTopView();
    }
    // View Scoreboard turns between the two views: from an innings' card to
    // the overview, and from the overview to the card of the innings in
    // play.
    if (TakeClick(g_viewScoreboardButton)) {
        const CMatch* m = WatchedMatch();
        g_scoreboardInnings = m ? m->CurrentInningsSlot() : 0;
        g_topView = g_topView == TOPVIEW_OVERVIEW ? TOPVIEW_SCORECARD : TOPVIEW_OVERVIEW;
        MatchScreen_FollowTopView();
    }
}

// ---------------------------------------------------------- the player panel

void MatchScreen_OpenScorecardRowPlayer(int row)
{
    CMatch* m = WatchedMatch();
    const int innings = g_scoreboardInnings;
    if (!m || !IsSlot(row) || !IsInnings(innings))
        return;
    const CInnings& in = m->m_innings[innings];
    // The card of an innings not yet begun shows no batsmen.
    if (!in.mb_started)
        return;
    const int line = LineAtPosition(in, row);
    if (line < 0) {
        NoteDamagedMatch(*m, "a batting-order entry of the scorecard");
        return;
    }
    const bool atCrease = innings == m->CurrentInningsSlot() && g_userRole == USERROLE_BATTING;
    g_playerPanelLine = line;
    g_playerPanelKind = atCrease && row == m->mi_batsmanA   ? PANEL_BATSMAN1
                        : atCrease && row == m->mi_batsmanB ? PANEL_BATSMAN2
                                                            : PANEL_OTHER_BATSMAN;
    g_playerPanelInnings = innings;
    g_playerPanelSubview = 1;
    PlayerPanel_Open(PLAYERPANEL_BATSMAN);
    CollectBatsmanShots(*m, innings, line);
    MatchScreen_HideScoreboardControls();
}

void MatchScreen_OpenBowlingRowPlayer(int row)
{
    CMatch* m = WatchedMatch();
    const int innings = g_scoreboardInnings;
    if (!m || row < 0 || row >= BOWLING_ROW_COUNT || !IsInnings(innings))
        return;
    // The drawing wrote the row's slot; a row it left empty names none.
    const int slot = g_bowlingRowSlots[row];
    if (!IsSlot(slot))
        return;
    const bool current = innings == m->CurrentInningsSlot();
    g_playerPanelLine = slot;
    g_playerPanelKind = current && slot == m->mi_bowler1   ? PANEL_BOWLER1
                        : current && slot == m->mi_bowler2 ? PANEL_BOWLER2
                                                           : PANEL_OTHER_BOWLER;
    g_playerPanelInnings = innings;
    PlayerPanel_Open(PLAYERPANEL_BOWLER);
    MatchScreen_HideScoreboardControls();
}

void MatchScreen_OpenTacticsPlayer(int spot)
{
    CMatch* m = WatchedMatch();
    if (!m || (spot != 0 && spot != 1))
        return;
    const int innings = m->CurrentInningsSlot();
    if (g_userRole == USERROLE_BATTING) {
        const int line = LineAtPosition(m->m_innings[innings], spot == 0 ? m->mi_batsmanA : m->mi_batsmanB);
        if (line < 0) {
            NoteDamagedMatch(*m, "a batsman at the crease");
            return;
        }
        g_playerPanelLine = line;
        g_playerPanelKind = spot == 0 ? PANEL_BATSMAN1 : PANEL_BATSMAN2;
        g_playerPanelInnings = innings;
        CollectBatsmanShots(*m, innings, line);
        PlayerPanel_Open(PLAYERPANEL_BATSMAN);
    } else if (g_userRole == USERROLE_FIELDING) {
        const int slot = spot == 0 ? m->mi_bowler1 : m->mi_bowler2;
        if (!IsSlot(slot)) {
            NoteDamagedMatch(*m, "a bowler in use");
            return;
        }
        g_playerPanelLine = slot;
        g_playerPanelKind = spot == 0 ? PANEL_BOWLER1 : PANEL_BOWLER2;
        g_playerPanelInnings = innings;
        PlayerPanel_Open(PLAYERPANEL_BOWLER);
    } else {
        return; // no side of the user's: the panel names nobody
    }
    MatchScreen_HideScoreboardControls();
}

void MatchScreen_HandlePlayerPanelRoutes()
{
    for (int i = 0; i < SIDE_PLAYERS; ++i)
        if (TakeClick(g_scorecardRowSpots[i])) {
            MatchScreen_OpenScorecardRowPlayer(i);
            return;
        }
    for (int i = 0; i < BOWLING_ROW_COUNT; ++i)
        if (TakeClick(g_bowlingRowSpots[i])) {
            MatchScreen_OpenBowlingRowPlayer(i);
            return;
        }
    for (int k = 0; k < 2; ++k)
        if (TakeClick(g_tacticsPlayerSpots[k])) {
            MatchScreen_OpenTacticsPlayer(k);
            return;
        }
    // The four plan names of the fielding side's tactics open the editor.
    for (int k = 0; k < 4; ++k)
        if (TakeClick(g_tacticsNameSpots[k])) {
            PlanEditor_OpenFromTactics(k);
            return;
        }
}

bool MatchScreen_HandlePlayerPanel()
{
    if (!Visible(g_playerPanel))
        return false;
    for (int k = 0; k < 4; ++k)
        if (TakeClick(g_playerPanelTabs[k])) {
            g_playerPanelTab = k + 1;
            PlayerPanel_LayoutStatsTab(k + 1);
        }
    // "<" and ">" against the first batsman, then against the second.
    for (int i = 0; i < 4; ++i)
        if (TakeClick(g_playerPanelArrowButtons[i]))
            StepPanelPlan(i / 2, i % 2 == 1);
    for (int k = 0; k < 2; ++k)
        if (TakeClick(g_playerPanelEditButtons[k])) {
            PlanEditor_OpenFromPanel(k);
            return true;
        }
    if (TakeClick(g_playerPanelCloseButton)) {
        g_playerPanel->Hide();
        MatchScreen_ShowTacticsControls();
        MatchScreen_ShowScoreboardControls();
        return true;
    }
    if (g_statsChoiceList && g_statsChoiceList->mi_ddState == DROPDOWN_CHOSEN) {
        const int32_t row = g_statsChoiceList->mi_selected;
        if (g_statsChoiceList->IsChoosable(row)) {
            g_statsChoiceList->SetCaption(g_statsChoiceList->mv_rows[static_cast<size_t>(row)].ms_text);
            g_statsChoice = g_statsChoiceList->IdOf(row);
        }
        g_statsChoiceList->Close();
    }
    return true;
}

// ---------------------------------------------------------- the tactics panel

void MatchScreen_StepTactics(int row, bool up)
{
    CMatch* m = WatchedMatch();
    if (!m || row < 0 || row > 3)
        return;
    const int bowlers[2] = {m->mi_bowler1, m->mi_bowler2};
    const int positions[2] = {m->mi_batsmanA, m->mi_batsmanB};
    if (g_userRole == USERROLE_BATTING) {
        // Rows 1, 2: the first batsman against bowler 1, 2; rows 3, 4: the
        // second batsman. Each batsman has his own lock box.
        const int batsman = row / 2;
        const int bowlerSlot = bowlers[row % 2];
        const int line = LineAtPosition(m->CurrentInnings(), positions[batsman]);
        if (line < 0 || !IsSlot(bowlerSlot)) {
            NoteDamagedMatch(*m, line < 0 ? "a batsman at the crease" : "a bowler in use");
            return;
        }
        // Arrows left over the computer's batsmen move nothing.
        if (!UserBats(*m))
            return;
        CMatchPlayer& player = BattingSideOf(*m).m_players[line];
        float& aggression = player.mf_aggression[bowlerSlot];
        aggression = up ? std::min(aggression + AGGRESSION_STEP, AGGRESSION_MAX)
                        : std::max(aggression - AGGRESSION_STEP, AGGRESSION_MIN);
        if (g_lockAggressionBoxes[batsman] && g_lockAggressionBoxes[batsman]->mb_checked)
            player.LockAggression(bowlerSlot);
    } else if (g_userRole == USERROLE_FIELDING) {
        // Rows 1, 2: bowler 1 against the first, second batsman; rows 3, 4:
        // bowler 2.
        const int bowlerSlot = bowlers[row / 2];
        if (!IsSlot(bowlerSlot)) {
            NoteDamagedMatch(*m, "a bowler in use");
            return;
        }
        // Arrows left over the computer's bowlers move nothing.
        if (!UserFields(*m))
            return;
        CMatchPlayer& bowler = FieldingSideOf(*m).m_players[bowlerSlot];
        if (up)
            bowler.NextPlanAgainst(positions[row % 2]);
        else
            bowler.PreviousPlanAgainst(positions[row % 2]);
        MatchScreen_CheckPlanRestrictions();
    }
}

void MatchScreen_HandleTacticsArrows()
{
    // Each row has its ">" first, then its "<".
    for (int row = 0; row < 4; ++row) {
        if (TakeClick(g_tacticsArrowButtons[2 * row]))
            MatchScreen_StepTactics(row, true);
        if (TakeClick(g_tacticsArrowButtons[2 * row + 1]))
            MatchScreen_StepTactics(row, false);
    }
}

// ---------------------------------------------------------- the whole step

bool MatchScreen_HandleViewInput(const CViewInput& input)
{
    if (MatchScreen_HandlePlayerPanel())
        return false;
    if (OtherWindowOpen())
        return false;
    MatchScreen_HandleInfoViewList();
    MatchScreen_ScrollInfoView(input.mi_wheel, input.mb_upKey, input.mb_downKey);
    if (input.mb_leftButton && MatchScreen_ClickInfoArea(input.mi_x, input.mi_y))
        return true;
    MatchScreen_HandleScoreboardButtons();
    MatchScreen_HandlePlayerPanelRoutes();
    MatchScreen_HandleTacticsArrows();
    return false;
}
