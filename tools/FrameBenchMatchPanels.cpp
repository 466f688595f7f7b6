// "frame_bench match": the player panel and the two editors on the match
// after its 300 balls. The batsman's innings page with 300 shot points and
// their spider lines (every delivery of the innings is given to the batsman
// at the crease for the figure, and given back afterwards); the bowler's
// Tactics page with his longest plan against both batsmen; the plan editor
// open on that plan; the field editor while a fielder is dragged, the
// pointer held over the ground. Each page is opened as the screen opens it,
// with the user's side batting or fielding as the page needs.
#include "tools/FrameBenchMatchDay.h"

#include "screens/matchday/FieldEditor.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/PlanEditor.h"
#include "screens/matchday/PlayerPanel.h"
#include "screens/matchday/ViewNavigation.h"
#include "shell/gui/Window.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/FieldSettings.h"
#include "world/WorldTables.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr size_t SHOT_POINTS = 300;

// Where the field editor's ground picture stands in its window.
constexpr int FIELD_LEFT = 30;
constexpr int FIELD_TOP = 60;

// The user's club on the batting or the fielding side of the current
// innings, the screen's controls following.
void UserSide(CMatch& m, bool batting)
{
    const CInnings& in = m.CurrentInnings();
    const int side = batting ? in.mi_battingSide : in.mi_fieldingSide;
    m.mb_homeHuman = side == m.mi_homeId ? 1 : 0;
    m.mb_awayHuman = side == m.mi_awayId ? 1 : 0;
    MatchScreen_RefreshControls(true);
}

// The batsman's innings page: the first batsman at the crease is made the
// striker of the innings' first 300 deliveries, both in the log the spider
// reads and in the replays the pitch map is collected from.
void BatsmanInningsFrames(CGame& game, CMatch& m, int frames)
{
    UserSide(m, true);
    CInnings& in = m.CurrentInnings();
    const int slot = m.CurrentInningsSlot();
    const CBattingLine& line = in.LineAtPosition(m.mi_batsmanA);
    const int player = line.mi_player;

    const std::vector<COverSummary> savedLog = in.mv_overSummaries;
    std::vector<int32_t> savedStrikers;
    for (const CBallReplay& r : m.mv_replays)
        savedStrikers.push_back(r.mi_striker);
    size_t lines = 0;
    for (COverSummary& e : in.mv_overSummaries)
        if (e.IsBall() && lines < SHOT_POINTS) {
            e.Striker() = player;
            ++lines;
        }
    size_t points = 0;
    for (CBallReplay& r : m.mv_replays)
        if (r.mi_innings == slot && points < SHOT_POINTS) {
            r.mi_striker = player;
            ++points;
        }

    MatchScreen_OpenTacticsPlayer(0);
    if (!g_playerPanel || !g_playerPanel->mb_visible || g_playerPanelTab != PANELTAB_INNINGS) {
        std::printf("player panel: the batsman's innings page did not open\n");
    } else {
        std::printf("player panel: batsman %d, %zu shot points, %zu spider lines\n", player, g_shotPoints.size(),
                    lines);
        PrintTimes("player panel, batsman's innings page (shot points and spider lines)", TimeFrames(game, frames));
    }
    if (g_playerPanel)
        g_playerPanel->Hide();
    MatchScreen_ShowScoreboardControls();
    g_shotPoints.clear();

    in.mv_overSummaries = savedLog;
    for (size_t i = 0; i < m.mv_replays.size() && i < savedStrikers.size(); ++i)
        m.mv_replays[i].mi_striker = savedStrikers[i];
}

// The plan of the bowler's list with the most balls; -1 for an empty list.
int LongestPlan(const CMatchPlayer& bowler)
{
    const std::vector<CBowlingPlan>& plans = bowler.PlanList();
    if (plans.empty())
        return -1;
    const auto longest = std::max_element(plans.begin(), plans.end(), [](const CBowlingPlan& a, const CBowlingPlan& b) {
        return a.mv_balls.size() < b.mv_balls.size();
    });
    return static_cast<int>(longest - plans.begin());
}

// The field editor opened from the plan editor; a fielder picked up with a
// press on him and carried, the button held, to a point of the ground
// between him and the middle of the picture.
bool StartDrag(CGame& game)
{
    if (g_planFieldEditorButton)
        g_planFieldEditorButton->mi_state = WIDGET_CLICKED;
    game.Tick();
    if (!g_fieldEditorWindow || !g_fieldEditorWindow->mb_visible)
        return false;
    const int left = g_fieldEditorWindow->mi_x + FIELD_LEFT;
    const int top = g_fieldEditorWindow->mi_y + FIELD_TOP;
    for (int32_t id : g_editField.mi_positions) {
        if (id < 0 || static_cast<size_t>(id) >= g_FieldingPositions.size())
            continue;
        const CFieldingPosition& p = g_FieldingPositions[static_cast<size_t>(id)];
        MouseEvent(game, SDL_MOUSEBUTTONDOWN, left + p.mi_x, top + p.mi_y);
        if (g_fieldDragging) {
            MouseEvent(game, SDL_MOUSEMOTION, left + (p.mi_x + 385) / 2, top + (p.mi_y + 244) / 2);
            return g_fieldDragging;
        }
        MouseEvent(game, SDL_MOUSEBUTTONUP, left + p.mi_x, top + p.mi_y);
    }
    return false;
}

// The bowler's Tactics page, then the plan editor and the field editor on
// his plan against the first batsman.
void BowlerAndEditorFrames(CGame& game, CMatch& m, int frames)
{
    UserSide(m, false);
    if (g_userRole != USERROLE_FIELDING) {
        std::printf("player panel: the user's side could not be made to field\n");
        return;
    }
    CMatchPlayer& bowler = m.FieldingSide().m_players[ClampIndex(m.mi_bowler1, SIDE_PLAYERS)];
    const int plan = LongestPlan(bowler);
    const int savedPlans[2] = {bowler.GetPlanAgainst(m.mi_batsmanA), bowler.GetPlanAgainst(m.mi_batsmanB)};
    bowler.SetPlanAgainst(m.mi_batsmanA, plan);
    bowler.SetPlanAgainst(m.mi_batsmanB, plan);
    const size_t balls = plan >= 0 ? bowler.PlanList()[static_cast<size_t>(plan)].mv_balls.size() : 0;

    MatchScreen_OpenTacticsPlayer(0);
    if (!g_playerPanel || !g_playerPanel->mb_visible || g_playerPanelTab != PANELTAB_TACTICS) {
        std::printf("player panel: the bowler's Tactics page did not open\n");
    } else {
        std::printf("player panel: bowler in slot %d, plans of %zu balls against both batsmen\n", m.mi_bowler1,
                    balls);
        PrintTimes("player panel, bowler's Tactics page", TimeFrames(game, frames));
    }
    if (g_playerPanel)
        g_playerPanel->Hide();
    MatchScreen_ShowScoreboardControls();

    // The editors work on copies; the lists are given back as they were
    // all the same, in case a drag's drop reaches the field list.
    const std::vector<CFieldSetting> savedFields = g_FieldSettings;
    PlanEditor_OpenFromTactics(0);
    if (!g_planEditorWindow || !g_planEditorWindow->mb_visible) {
        std::printf("plan editor: did not open\n");
    } else {
        PrintTimes("plan editor open", TimeFrames(game, frames));
        if (StartDrag(game))
            PrintTimes("field editor while dragging", TimeFrames(game, frames));
        else
            std::printf("field editor: no fielder could be picked up\n");
    }
    g_fieldDragging = false;
    if (g_fieldEditorWindow)
        g_fieldEditorWindow->Hide();
    if (g_planEditorWindow)
        g_planEditorWindow->Hide();
    g_planChanged = 0;
    g_FieldSettings = savedFields;
    MatchScreen_ShowScoreboardControls();
    bowler.SetPlanAgainst(m.mi_batsmanA, savedPlans[0]);
    bowler.SetPlanAgainst(m.mi_batsmanB, savedPlans[1]);
}

} // namespace

void MatchPanelsBench(CGame& game, CMatch& m, int frames)
{
    const uint8_t home = m.mb_homeHuman;
    const uint8_t away = m.mb_awayHuman;
    BatsmanInningsFrames(game, m, frames);
    BowlerAndEditorFrames(game, m, frames);
    m.mb_homeHuman = home;
    m.mb_awayHuman = away;
    MatchScreen_RefreshControls(true);
}
