// The bowling-plan editor of the match screen, and the drawings of a plan's
// balls and of a field that the player panel shares with it.
//
// The editor works on copies: g_editPlan is the plan as it will be saved,
// g_editBall the ball being edited, written back into the plan whenever the
// user moves to another ball, adds one or presses "Done". Nothing reaches
// the world's plan lists before "Done", except a plan made by "Create New
// Bowling Plan", which is listed at once.
//
// The editor remembers where its plan came from: the bowler's list (the spin
// list for a spinner, whatever marks the plan carries), the plan's place in
// it, the bowler and the batsman. "Done" saves into that same list, so the
// bowler's plan index keeps naming the plan he was given.
#include "screens/matchday/PlanEditor.h"

#include "career/CareerProblems.h"
#include "engine/Match.h"
#include "screens/matchday/FieldEditor.h"
#include "screens/matchday/InfoViews.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/MatchText.h"
#include "screens/matchday/PlayerPanel.h"
#include "screens/matchday/SituationPanel.h"
#include "screens/matchday/WidgetClicks.h"
#include "shell/gui/Widget.h"
#include "shell/platform/System.h"
#include "world/PlanRules.h"
#include "world/Record.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <algorithm>
#include <cstring>
#include <utility>

CBowlingPlan g_editPlan;
CBowlingPlanBall g_editBall;
int32_t g_editBallIndex = 0;
std::string g_editPlanOpenName;
uint8_t g_planChanged = 0;
uint8_t g_planEditFromPanel = 0;
int32_t g_planEditBatsman = 0;

namespace {

constexpr uint32_t EFFORT_ON = 0xFF00FF00u;
constexpr uint32_t EFFORT_OFF = 0xFFC80000u;

// The editor holds at most six balls (one spot each); a plan read from the
// data may hold more, and the list on the left shows up to ten of them.
constexpr int MAX_EDITOR_BALLS = 6;
constexpr int MAX_LISTED_BALLS = 10;
constexpr int DIAGRAM_BALLS = 4;
constexpr int MIN_EFFORT = 0;
constexpr int MAX_EFFORT = 10;
constexpr int EFFORT_SQUARES = 10;

constexpr int LENGTH_FIRST = 8001; // good length
constexpr int LENGTH_LAST = 8004;  // bouncer
constexpr int PACE_FIRST = 9001;   // straight
constexpr int PACE_LAST = 9006;    // slower ball
constexpr int SPIN_FIRST = 9007;   // leg break
constexpr int SPIN_STRAIGHT = 9009;
constexpr int SPIN_LAST = 9011;    // speciality

// The small pitch picture is the field editor's picture at 25/121 of its
// size; its left 15 pixels are cut away.
constexpr float FIELD_DIAGRAM_SCALE = 0.20661156f;
constexpr float FIELD_DIAGRAM_LEFT_CUT = 15.0f;

const char* const LENGTH_NAMES[] = {"Good length", "Short outside off", "Yorker", "Bouncer"};
const char* const MOVEMENT_NAMES[] = {
    "Straight", "In swing", "Out swing", "Off cutter", "Leg cutter", "Slower", // pace, 9001..9006
    "Leg break", "Off break", "Straight one", "Wrongun", "Speciality",         // spin, 9007..9011
};

const char* LengthName(int code)
{
    return code >= LENGTH_FIRST && code <= LENGTH_LAST ? LENGTH_NAMES[code - LENGTH_FIRST] : nullptr;
}
const char* MovementName(int code)
{
    return code >= PACE_FIRST && code <= SPIN_LAST ? MOVEMENT_NAMES[code - PACE_FIRST] : nullptr;
}

bool IsSlot(int value) { return value >= 0 && value < SIDE_PLAYERS; }
bool IsInnings(int value) { return value >= 0 && value < INNINGS_SLOTS; }

// Where the plan being edited came from.
struct CEditOrigin {
    bool mb_spinList = false;    // the bowler's list is the spin list
    int32_t mi_position = -1;    // the plan's place in that list
    int32_t mi_fieldingSide = 0; // the side (id) the bowler fields for
    int32_t mi_bowlerSlot = 0;   // his slot in that side
    int32_t mi_battingPosition = 0; // the batsman's batting-order position
};
CEditOrigin g_origin;

std::vector<CBowlingPlan>& OriginList() { return g_origin.mb_spinList ? g_SpinBowlingPlans : g_PaceBowlingPlans; }

int BallCount() { return static_cast<int>(g_editPlan.mv_balls.size()); }

// The ball a plan gets when it has none: field 0, over the wicket, good
// length, straight (the spin list's straight one), mid effort.
CBowlingPlanBall DefaultBall(bool spin)
{
    CBowlingPlanBall ball;
    ball.mi_fieldSetting = 0;
    ball.mi_side = 0;
    ball.mi_length = LENGTH_FIRST;
    ball.mi_movement = spin ? SPIN_STRAIGHT : PACE_FIRST;
    ball.mi_further = 0;
    ball.mi_effort = 5;
    return ball;
}

// g_editBall back into the plan at g_editBallIndex, when that ball exists.
void WriteBackEditBall()
{
    if (g_editBallIndex >= 0 && g_editBallIndex < BallCount())
        g_editPlan.mv_balls[static_cast<size_t>(g_editBallIndex)] = g_editBall;
}

// One spot over each of the first six balls; the others hidden and off.
void ShowBallSpots()
{
    const int shown = std::min(BallCount(), MAX_EDITOR_BALLS);
    for (int k = 0; k < MAX_EDITOR_BALLS; ++k) {
        CHotSpot* spot = g_planBallSpots[k];
        if (!spot)
            continue;
        if (k < shown) {
            SetVisible(spot, true);
            Enable(spot);
        } else {
            SetVisible(spot, false);
            DisableNormal(spot);
        }
    }
}

// "Add" while there is room for another ball; "Remove", "Up" and "Down"
// while there is more than one ball.
void SyncBallButtons()
{
    const int count = BallCount();
    if (count < MAX_EDITOR_BALLS)
        Enable(g_planAddButton);
    else
        DisableNormal(g_planAddButton);
    for (CButton* b : {g_planRemoveButton, g_planUpButton, g_planDownButton}) {
        if (count > 1)
            Enable(b);
        else
            DisableNormal(b);
    }
}

// The name box's text (its caption).
std::string NameBoxText()
{
    return g_planNameBox ? rec::FieldText(g_planNameBox->ms_caption) : std::string();
}

void SetNameEverywhere(const char* name)
{
    rec::SetText(g_editPlan.ms_name, name);
    const std::string stored = rec::FieldText(g_editPlan.ms_name);
    if (g_planNameBox) {
        g_planNameBox->SetCaption(stored.c_str());
        g_planNameBox->KillFocus();
    }
    g_editPlanOpenName = stored;
}

// The total effort and the restriction flag follow the balls: the plan may
// be bowled under fielding restrictions when one of its balls' fields keeps
// seven of the nine fielders inside the ring.
void FinishPlanFigures(CBowlingPlan& plan)
{
    float total = 0.0f;
    for (const CBowlingPlanBall& ball : plan.mv_balls)
        total += static_cast<float>(ball.mi_effort);
    plan.mf_totalEffort = total;
    plan.mb_restriction = PlanFieldsFitRestrictions(plan, g_FieldSettings, g_FieldingPositions) ? 1 : 0;
}

// The bowler the editor was opened for, if the match still has him in the
// side that fields now.
CMatchPlayer* OriginBowler()
{
    CMatch* m = WatchedMatch();
    if (!m || !IsSlot(g_origin.mi_bowlerSlot) || m->CurrentInnings().mi_fieldingSide != g_origin.mi_fieldingSide)
        return nullptr;
    return &m->FieldingSide().m_players[g_origin.mi_bowlerSlot];
}

// The plan a bowler of the side fielding now bowls against a batting
// position, when the editor may open on it; null (with a line in the
// problems list) when his index names no plan of his list.
const CBowlingPlan* EditablePlan(CMatch& m, int bowlerSlot, int battingPosition)
{
    const CBowlingPlan* plan = m.FieldingSide().m_players[bowlerSlot].FindPlanAgainst(battingPosition);
    if (!plan)
        AddCareerProblem("Match %d: the plan of the bowler in slot %d against batting position %d lies outside "
                         "his plan list; the plan editor did not open",
                         m.mi_matchId, bowlerSlot, battingPosition);
    return plan;
}

// Fills the editor from the plan and shows it. The caller has checked that
// the plan exists and has done its own part of the opening.
void BeginEditing(CMatch& m, int bowlerSlot, int battingPosition, int batsman, const CBowlingPlan& plan)
{
    MatchScreen_StopPlay();
    const CMatchPlayer& bowler = m.FieldingSide().m_players[bowlerSlot];
    g_planEditBatsman = batsman;
    g_planChanged = 0;
    g_origin.mb_spinList = &bowler.PlanList() == &g_SpinBowlingPlans;
    g_origin.mi_position = bowler.GetPlanAgainst(battingPosition);
    g_origin.mi_fieldingSide = m.CurrentInnings().mi_fieldingSide;
    g_origin.mi_bowlerSlot = bowlerSlot;
    g_origin.mi_battingPosition = battingPosition;

    g_editPlan = plan;
    // A plan without balls (only the data can make one) is edited from the
    // default ball, so that every ball the editor writes exists.
    if (g_editPlan.mv_balls.empty())
        g_editPlan.mv_balls.push_back(DefaultBall(g_origin.mb_spinList));
    const std::string name = rec::FieldText(g_editPlan.ms_name);
    SetNameEverywhere(name.c_str());

    ShowBallSpots();
    SyncBallButtons();
    g_editBallIndex = 0;
    g_editBall = g_editPlan.mv_balls.front();
    if (g_planEditorWindow)
        g_planEditorWindow->Show(true);
}

// The editor closes: back to the player panel's bowler pages, or to the
// scoreboard's controls.
void CloseEditor()
{
    if (g_planEditorWindow)
        g_planEditorWindow->Hide();
    if (g_planEditFromPanel)
        PlayerPanel_Open(PLAYERPANEL_BOWLER);
    else
        MatchScreen_ShowScoreboardControls();
}

// ------------------------------------------------------------ the clicks

void PickBall(int r)
{
    if (r >= BallCount())
        return;
    WriteBackEditBall();
    g_editBallIndex = r;
    g_editBall = g_editPlan.mv_balls[static_cast<size_t>(r)];
}

// Up and Down move the stored balls; g_editBall goes on editing the same
// ball at its new place.
void MoveBall(int step)
{
    const int from = g_editBallIndex;
    const int to = from + step;
    if (from < 0 || from >= BallCount() || to < 0 || to >= BallCount())
        return;
    std::swap(g_editPlan.mv_balls[static_cast<size_t>(from)], g_editPlan.mv_balls[static_cast<size_t>(to)]);
    g_editBallIndex = to;
    g_planChanged = 1;
}

void AddBall()
{
    if (BallCount() >= MAX_EDITOR_BALLS)
        return;
    WriteBackEditBall();
    g_editPlan.mv_balls.push_back(g_editBall);
    g_editBallIndex = BallCount() - 1;
    ShowBallSpots();
    SyncBallButtons();
    g_planChanged = 1;
}

// A plan keeps at least one ball: with one left, Remove does nothing (the
// ball's edits stay) and only its buttons go off.
void RemoveBall()
{
    if (BallCount() > 1 && g_editBallIndex >= 0 && g_editBallIndex < BallCount()) {
        g_editPlan.mv_balls.erase(g_editPlan.mv_balls.begin() + g_editBallIndex);
        g_editBallIndex = 0;
        g_editBall = g_editPlan.mv_balls.front();
        ShowBallSpots();
        g_planChanged = 1;
    }
    SyncBallButtons();
}

void ChangeSide()
{
    g_editBall.mi_side = g_editBall.mi_side == 0 ? 1 : 0;
    g_planChanged = 1;
}

void ChangeLength()
{
    const int code = g_editBall.mi_length;
    g_editBall.mi_length = code >= LENGTH_FIRST && code < LENGTH_LAST ? code + 1 : LENGTH_FIRST;
    g_planChanged = 1;
}

// The movements a plan offers follow its marks: a pace plan's six, a spin
// plan's five, and all eleven for a plan marked for neither. A code outside
// the cycle starts it again.
void ChangeMovement()
{
    int first = PACE_FIRST;
    int last = SPIN_LAST;
    if (g_editPlan.mb_pace) {
        last = PACE_LAST;
    } else if (g_editPlan.mb_spin) {
        first = SPIN_FIRST;
    }
    const int code = g_editBall.mi_movement;
    g_editBall.mi_movement = code >= first && code < last ? code + 1 : first;
    g_planChanged = 1;
}

void ChangeField()
{
    const int count = static_cast<int>(g_FieldSettings.size());
    const int field = g_editBall.mi_fieldSetting;
    g_editBall.mi_fieldSetting = field >= 0 && field < count - 1 ? field + 1 : 0;
    g_planChanged = 1;
}

void StepEffort(int step)
{
    g_editBall.mi_effort = std::clamp(g_editBall.mi_effort + step, MIN_EFFORT, MAX_EFFORT);
    g_planChanged = 1;
}

void OpenFieldEditor()
{
    if (g_planEditorWindow)
        g_planEditorWindow->Hide();
    FieldEditor_Open();
}

// A fresh plan of one default ball, listed at once at the end of the
// bowler's list; it becomes the plan that "Done" saves in place.
void CreateNewPlan()
{
    g_planChanged = 1;
    SetNameEverywhere("New Plan");
    rec::SetText(g_editPlan.ms_description, "User created");
    g_editPlan.mb_edited = 1;
    g_editPlan.mv_balls.clear();
    // The movement follows the marks where the plan has one, else its list.
    const bool spin = g_editPlan.mb_pace ? false : g_editPlan.mb_spin ? true : g_origin.mb_spinList;
    g_editBall = DefaultBall(spin);
    g_editPlan.mv_balls.push_back(g_editBall);
    std::vector<CBowlingPlan>& list = OriginList();
    g_editPlan.mi_id = static_cast<int32_t>(list.size());
    FinishPlanFigures(g_editPlan);
    list.push_back(g_editPlan);
    g_origin.mi_position = g_editPlan.mi_id;
    g_editBallIndex = 0;
    ShowBallSpots();
    SyncBallButtons();
}

// Saves a changed plan into the list it came from: over a plan the user
// made (its id still its place), or as a new plan at the end that the
// bowler then bowls against the batsman.
void SavePlan(const std::string& typedName)
{
    std::vector<CBowlingPlan>& list = OriginList();
    const int count = static_cast<int>(list.size());
    const int position = g_origin.mi_position;
    const bool userPlanInPlace = position >= 0 && position < count &&
                                 list[static_cast<size_t>(position)].mb_edited != 0 &&
                                 list[static_cast<size_t>(position)].mi_id == position &&
                                 g_editPlan.mi_id == position;
    if (userPlanInPlace) {
        g_editPlan.mb_edited = 1;
        list[static_cast<size_t>(position)] = g_editPlan;
        return;
    }
    rec::SetText(g_editPlan.ms_name, typedName.c_str());
    rec::SetText(g_editPlan.ms_description, "User created");
    g_editPlan.mb_edited = 1;
    g_editPlan.mi_id = count;
    list.push_back(g_editPlan);
    g_origin.mi_position = count;
    if (CMatchPlayer* bowler = OriginBowler())
        bowler->SetPlanAgainst(g_origin.mi_battingPosition, count);
    else
        AddCareerProblem("The bowler of the edited plan no longer fields; the new plan \"%s\" was listed but not "
                         "given to him",
                         typedName.c_str());
}

void Done()
{
    if (g_planEditorWindow)
        g_planEditorWindow->Hide();
    WriteBackEditBall();
    const std::string typed = NameBoxText();
    if (typed != g_editPlanOpenName)
        g_planChanged = 1;
    rec::SetText(g_editPlan.ms_name, typed.c_str());
    FinishPlanFigures(g_editPlan);
    if (g_planChanged) {
        SavePlan(typed);
        // The tactics panel marks a plan its field makes illegal now.
        MatchScreen_CheckPlanRestrictions();
    }
    CloseEditor();
}

void Cancel()
{
    g_planChanged = 0;
    CloseEditor();
}

// ------------------------------------------------------------ drawing

void Line(int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (g_pSystem)
        g_pSystem->DrawLine(x1, y1, x2, y2, colour);
}

// The length of a fixed-width name field up to its first zero.
template <size_t N>
int FieldLength(const char (&field)[N])
{
    return static_cast<int>(strnlen(field, N));
}

// Ten 8 x 8 squares from (x, y), ten pixels apart: the first `lit` green,
// the rest red.
void EffortSquares(int x, int y, int lit)
{
    for (int k = 0; k < EFFORT_SQUARES; ++k)
        FillWidgetRect(x + 10 * k, y, x + 10 * k + 8, y + 8, k < lit ? EFFORT_ON : EFFORT_OFF);
}

// The field setting with an id: its own row when the id is its place (as
// the world keeps it), else the first with that id; null when none has it.
const CFieldSetting* FieldById(int32_t id)
{
    if (id >= 0 && static_cast<size_t>(id) < g_FieldSettings.size() &&
        g_FieldSettings[static_cast<size_t>(id)].mi_id == id)
        return &g_FieldSettings[static_cast<size_t>(id)];
    return FindFieldSetting(id);
}

const char* SideWords(int side) { return side == 0 ? "Over the wicket" : side == 1 ? "Round the wicket" : nullptr; }
const char* SideShort(int side) { return side == 0 ? "Over" : side == 1 ? "Rnd" : nullptr; }

// One row of the ball list, its top at v.
void DrawBallRow(int wx, int wy, int i, const CBowlingPlanBall& ball, bool edited)
{
    const int v = wy + 200 + 40 * i;
    CFont* font = TitleFont();
    DrawTile(TILE_ICON_BALL, wx + 35, v + 5);
    DrawMatchText(wx + 22, v + 5, ALIGN_LEFT, edited ? YELLOW : WHITE, font, "%d", i + 1);
    if (const char* side = SideShort(ball.mi_side))
        DrawMatchText(wx + 72, v + 5, ALIGN_CENTRE, WHITE, font, "%s", side);
    DrawTile(LengthTile(ball.mi_length), wx + 100, v);
    DrawTile(MovementTile(ball.mi_movement), wx + 150, v);
    // The marker of the edited row goes over the movement tile, which
    // reaches past x 190.
    if (edited)
        DrawMatchText(wx + 190, v + 5, ALIGN_LEFT, YELLOW, font, "<<");
}

// The ball being edited, on the right.
void DrawEditedBall(int wx, int wy)
{
    const CBowlingPlanBall& ball = g_editBall;
    CFont* font = TitleFont();
    if (const char* side = SideWords(ball.mi_side))
        DrawMatchText(wx + 522, wy + 170, ALIGN_CENTRE, WHITE, font, "%s", side);
    DrawTile(LengthTile(ball.mi_length), wx + 350, wy + 220);
    if (const char* length = LengthName(ball.mi_length))
        DrawMatchText(wx + 522, wy + 220, ALIGN_CENTRE, WHITE, font, "%s", length);
    DrawTile(MovementTile(ball.mi_movement), wx + 350, wy + 270);
    if (const char* movement = MovementName(ball.mi_movement))
        DrawMatchText(wx + 522, wy + 270, ALIGN_CENTRE, WHITE, font, "%s", movement);
    DrawFieldSetting(ball.mi_fieldSetting, wx + 310, wy + 320);
    const int fields = static_cast<int>(g_FieldSettings.size());
    if (ball.mi_fieldSetting >= 0 && ball.mi_fieldSetting < fields) {
        const CFieldSetting& field = g_FieldSettings[static_cast<size_t>(ball.mi_fieldSetting)];
        DrawMatchText(wx + 522, wy + 350, ALIGN_CENTRE, WHITE, font, "%.*s (%d/%d)", FieldLength(field.ms_name),
                      field.ms_name, ball.mi_fieldSetting + 1, fields);
    }
    EffortSquares(wx + 470, wy + 480, std::clamp(ball.mi_effort, 0, EFFORT_SQUARES));
}

} // namespace

// ------------------------------------------------------------ opening

void PlanEditor_OpenFromPanel(int32_t batsman)
{
    CMatch* m = WatchedMatch();
    // Only the user's own bowlers have plans he may edit.
    if (!m || (batsman != 0 && batsman != 1) || g_userRole != USERROLE_FIELDING || !UserFields(*m))
        return;
    if (g_playerPanelKind < PANEL_BOWLER1 || g_playerPanelKind > PANEL_OTHER_BOWLER || !IsSlot(g_playerPanelLine) ||
        !IsInnings(g_playerPanelInnings))
        return;
    // A bowler of an earlier innings who bats now has no plans here: the
    // record in his slot of the side fielding now is another player's.
    if (m->m_innings[g_playerPanelInnings].mi_fieldingSide != m->CurrentInnings().mi_fieldingSide)
        return;
    const int slot = g_playerPanelLine;
    const int position = batsman == 0 ? m->mi_batsmanA : m->mi_batsmanB;
    const CBowlingPlan* plan = EditablePlan(*m, slot, position);
    if (!plan)
        return;
    if (g_playerPanel)
        g_playerPanel->Hide();
    g_planEditFromPanel = 1;
    BeginEditing(*m, slot, position, batsman, *plan);
}

void PlanEditor_OpenFromTactics(int32_t spot)
{
    CMatch* m = WatchedMatch();
    if (!m || spot < 0 || spot > 3 || g_userRole != USERROLE_FIELDING || !UserFields(*m))
        return;
    const int slot = spot < 2 ? m->mi_bowler1 : m->mi_bowler2;
    const int batsman = spot % 2;
    const int position = batsman == 0 ? m->mi_batsmanA : m->mi_batsmanB;
    if (!IsSlot(slot)) {
        AddCareerProblem("Match %d: a bowler in use lies outside the eleven; the plan editor did not open",
                         m->mi_matchId);
        return;
    }
    const CBowlingPlan* plan = EditablePlan(*m, slot, position);
    if (!plan)
        return;
    MatchScreen_HideScoreboardControls();
    g_playerPanelInnings = m->CurrentInningsSlot();
    g_playerPanelLine = slot;
    g_planEditFromPanel = 0;
    BeginEditing(*m, slot, position, batsman, *plan);
}

void PlanEditor_ForgetMatch()
{
    if (g_planEditorWindow)
        g_planEditorWindow->Hide();
    g_origin = CEditOrigin{};
    g_editPlan = CBowlingPlan{};
    g_editBall = CBowlingPlanBall{};
    g_editBallIndex = 0;
    g_editPlanOpenName.clear();
    g_planChanged = 0;
    g_planEditFromPanel = 0;
    g_planEditBatsman = 0;
}

void PlanEditor_Reshow()
{
    if (!g_planEditorWindow)
        return;
    g_planEditorWindow->Show(true);
    if (BallCount() >= MAX_EDITOR_BALLS)
        DisableNormal(g_planAddButton);
    else
        Enable(g_planAddButton);
}

// ------------------------------------------------------------ input

bool PlanEditor_HandleInput()
{
    if (!Visible(g_planEditorWindow))
        return false;
    for (int r = 0; r < MAX_EDITOR_BALLS; ++r)
        if (TakeClick(g_planBallSpots[r]))
            PickBall(r);
    if (TakeClick(g_planUpButton))
        MoveBall(-1);
    if (TakeClick(g_planDownButton))
        MoveBall(+1);
    if (TakeClick(g_planAddButton))
        AddBall();
    if (TakeClick(g_planRemoveButton))
        RemoveBall();
    if (TakeClick(g_planChangeButtons[0]))
        ChangeSide();
    if (TakeClick(g_planChangeButtons[1]))
        ChangeLength();
    if (TakeClick(g_planChangeButtons[2]))
        ChangeMovement();
    if (TakeClick(g_planChangeButtons[3]))
        ChangeField();
    if (TakeClick(g_planNextButton))
        StepEffort(+1);
    if (TakeClick(g_planPrevButton))
        StepEffort(-1);
    if (TakeClick(g_planFieldEditorButton)) {
        OpenFieldEditor();
        return true;
    }
    if (TakeClick(g_planNewButton))
        CreateNewPlan();
    if (TakeClick(g_planCancelButton)) {
        Cancel();
        return true;
    }
    if (TakeClick(g_planDoneButton))
        Done();
    return true;
}

// ------------------------------------------------------------ drawing

void BowlingPlanEditor_Draw()
{
    if (!g_planEditorWindow)
        return;
    const int wx = g_planEditorWindow->mi_x;
    const int wy = g_planEditorWindow->mi_y;
    CFont* font = TitleFont();
    const int count = BallCount();

    DrawMatchText(wx + 408, wy + 5, ALIGN_CENTRE, WHITE, font, "Bowl Plan Editor");
    Line(wx + 235, wy + 39, wx + 235, wy + 630, WHITE);
    Line(wx + 235, wy + 89, wx + 810, wy + 89, WHITE);
    Line(wx + 5, wy + 630, wx + 810, wy + 630, WHITE);

    DrawMatchText(wx + 20, wy + 50, ALIGN_LEFT, YELLOW, font, "Bowl Plan Name");
    DrawMatchText(wx + 20, wy + 160, ALIGN_LEFT, YELLOW, font, "Bowling Plan has %s", CountText(count, "ball", "balls").c_str());
    DrawMatchText(wx + 20, wy + 510, ALIGN_LEFT, YELLOW, font, "Ball order functions");
    DrawMatchText(wx + 522, wy + 580, ALIGN_CENTRE, YELLOW, SmallFont(),
                  "Hint - The skill of a bowler will effect his ability to follow the plan");

    DrawMatchText(wx + 522, wy + 50, ALIGN_CENTRE, WHITE, font, "Editing Ball: %d of %d", g_editBallIndex + 1, count);
    DrawMatchText(wx + 522, wy + 150, ALIGN_CENTRE, YELLOW, font, "Bowl Side");
    DrawMatchText(wx + 522, wy + 200, ALIGN_CENTRE, YELLOW, font, "Ball Length");
    DrawMatchText(wx + 522, wy + 250, ALIGN_CENTRE, YELLOW, font, "Ball Movement");
    DrawMatchText(wx + 522, wy + 320, ALIGN_CENTRE, YELLOW, font, "Field");
    DrawMatchText(wx + 522, wy + 450, ALIGN_CENTRE, YELLOW, font, "Bowler Effort");

    const int rows = std::min(count, MAX_LISTED_BALLS);
    for (int i = 0; i < rows; ++i) {
        const bool edited = i == g_editBallIndex;
        DrawBallRow(wx, wy, i, edited ? g_editBall : g_editPlan.mv_balls[static_cast<size_t>(i)], edited);
    }
    DrawEditedBall(wx, wy);
}

void DrawBowlingPlan(const CBowlingPlan& plan, int32_t x, int32_t y, int32_t firstBall)
{
    CFont* font = TitleFont();
    DrawMatchText(x + 505, y - 27, ALIGN_LEFT, WHITE, font, "%.*s", FieldLength(plan.ms_name), plan.ms_name);
    DrawMatchText(x + 350, y, ALIGN_CENTRE, WHITE, font, "%.*s", FieldLength(plan.ms_description),
                  plan.ms_description);

    const int balls = static_cast<int>(plan.mv_balls.size());
    int first = firstBall;
    if (balls >= DIAGRAM_BALLS && first > balls - DIAGRAM_BALLS)
        first = balls - DIAGRAM_BALLS;
    first = std::max(first, 0);
    for (int j = 0; j < DIAGRAM_BALLS && first + j < balls; ++j) {
        const int b = first + j;
        const CBowlingPlanBall& ball = plan.mv_balls[static_cast<size_t>(b)];
        const int left = x + 5 + 200 * j;
        DrawMatchText(left, y + 30, ALIGN_LEFT, YELLOW, font, "Ball %d of %d", b + 1, balls);
        DrawFieldSetting(ball.mi_fieldSetting, left, y + 50);
        // Effort 0 still lights one square; 9 and above light all ten.
        EffortSquares(left + 20, y + 165, std::clamp(ball.mi_effort + 1, 0, EFFORT_SQUARES));
        DrawTile(LengthTile(ball.mi_length), left + 130, y + 65);
        DrawTile(MovementTile(ball.mi_movement), left + 130, y + 105);
    }
}

void DrawFieldSetting(int32_t fieldId, int32_t x, int32_t y)
{
    if (g_pSystem)
        g_pSystem->DrawSprite(g_picPitchSmall, x, y);
    const CFieldSetting* field = FieldById(fieldId);
    if (!field)
        return;
    const size_t positions = g_FieldingPositions.size();
    for (int32_t id : field->mi_positions) {
        if (id < 0 || static_cast<size_t>(id) >= positions)
            continue; // a position the world does not have stands nowhere
        const CFieldingPosition& p = g_FieldingPositions[static_cast<size_t>(id)];
        const float px = static_cast<float>(p.mi_x) * FIELD_DIAGRAM_SCALE - FIELD_DIAGRAM_LEFT_CUT;
        const float py = static_cast<float>(p.mi_y) * FIELD_DIAGRAM_SCALE;
        const float fx = static_cast<float>(x) + px;
        const float fy = static_cast<float>(y) + py;
        FillWidgetRect(static_cast<int>(fx - 1.0f), static_cast<int>(fy - 1.0f), static_cast<int>(fx + 1.0f),
                       static_cast<int>(fy + 1.0f), WHITE);
    }
}
