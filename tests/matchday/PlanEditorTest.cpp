// The bowling-plan editor on the fixture's match with the user's side
// fielding, driven by clicks through the real screen: how it opens (the
// tactics plan names and the panel's Edit buttons, the bowler's list by his
// bowling type, nothing for an index outside the list or a bowler who no
// longer fields), the ball operations and the Change cycles, what "Done"
// saves and where, the default ball of a plan without balls, "Create New
// Bowling Plan", the restriction flag; then the editor's drawing and the two
// shared drawings of a plan and a field, and a screenshot.
#include "tests/matchday/FieldingUserKit.h"
#include "tests/common/DrawLogQueries.h"
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"
#include "tests/matchday/NextDelivery.h"

#include "career/CareerProblems.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/PlanEditor.h"
#include "screens/matchday/PlayerPanel.h"
#include "shell/gui/Widget.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace planeditortest {

namespace {

constexpr uint32_t GREEN = 0xFF00FF00u;
constexpr uint32_t RED = 0xFFC80000u;

// The editor window's corner on the screen.
constexpr int WX = 180;
constexpr int WY = 43;

CBowlingPlanBall Ball(int field, int side, int length, int movement, int effort, int further = 0)
{
    CBowlingPlanBall b;
    b.mi_fieldSetting = field;
    b.mi_side = side;
    b.mi_length = length;
    b.mi_movement = movement;
    b.mi_further = further;
    b.mi_effort = effort;
    return b;
}

CBowlingPlan Plan(int id, const char* name, bool pace, bool spin, std::vector<CBowlingPlanBall> balls)
{
    CBowlingPlan p;
    p.mi_id = id;
    rec::SetText(p.ms_name, name);
    rec::SetText(p.ms_description, "From the database");
    p.mi_sideBall = 0;
    p.mv_balls = std::move(balls);
    p.mb_pace = pace ? 1 : 0;
    p.mb_spin = spin ? 1 : 0;
    float total = 0.0f;
    for (const CBowlingPlanBall& b : p.mv_balls)
        total += static_cast<float>(b.mi_effort);
    p.mf_totalEffort = total;
    return p;
}

std::string Name(const CBowlingPlan& p) { return rec::FieldText(p.ms_name); }
std::string Description(const CBowlingPlan& p) { return rec::FieldText(p.ms_description); }

std::vector<int> Efforts(const CBowlingPlan& p)
{
    std::vector<int> efforts;
    for (const CBowlingPlanBall& b : p.mv_balls)
        efforts.push_back(b.mi_effort);
    return efforts;
}

bool SameBall(const CBowlingPlanBall& a, const CBowlingPlanBall& b)
{
    return a.mi_fieldSetting == b.mi_fieldSetting && a.mi_side == b.mi_side && a.mi_length == b.mi_length &&
           a.mi_movement == b.mi_movement && a.mi_further == b.mi_further && a.mi_effort == b.mi_effort;
}

} // namespace

class PlanEditorTest : public FieldingUserTest {
protected:
    // The bowlers in use are slots 9 (pace) and 10 (finger spin) of the
    // fielding side, the batsmen at the crease positions 0 and 1.
    static constexpr int PACE_SLOT = 9;
    static constexpr int SPIN_SLOT = 10;
    static constexpr int FIRST = 0;
    static constexpr int SECOND = 1;

    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(EnterAsFieldingSide());
        ASSERT_NE(g_highlightsWindow, nullptr);
        g_highlightsWindow->mb_visible = 0;
        Watched().mi_striker = FIRST;
        ASSERT_NO_FATAL_FAILURE(UseBowlers(PACE_SLOT, SPIN_SLOT));
        ASSERT_TRUE(g_tacticsNameSpots[0]->mb_visible);
        ASSERT_GE(g_FieldSettings.size(), 3u);
        ClearCareerProblems();
    }
    void TearDown() override
    {
        g_widgetDrawLog = nullptr;
        ClearCareerProblems();
        MatchDayScreenTest::TearDown();
    }

    CMatchSide& FieldingSide() { return Watched().FieldingSide(); }

    // Small plan lists the tests know by heart, in place of the world's:
    // pace 0 "Pace Line" (three balls, efforts 1, 2, 3), 1 "Pace Six", 2 "Pace
    // One", 3 a plan without balls; spin 0 "Spin Flight", 1 "Both Marks", 2 a
    // plan without balls, 3 "Unmarked". The pace bowler bowls pace 0 at the
    // first batsman and pace 1 at the second, the spinner spin 0 and spin 1.
    void KnownPlans()
    {
        const int f = 1; // a field of the world
        g_PaceBowlingPlans = {
            Plan(0, "Pace Line", true, false,
                 {Ball(f, 0, 8001, 9001, 1, 77), Ball(f, 1, 8002, 9002, 2), Ball(f, 0, 8003, 9003, 3)}),
            Plan(1, "Pace Six", true, false,
                 {Ball(0, 0, 8001, 9001, 1), Ball(1, 0, 8002, 9002, 2), Ball(2, 1, 8003, 9003, 3),
                  Ball(0, 1, 8004, 9004, 4), Ball(1, 0, 8001, 9005, 5), Ball(2, 0, 8002, 9006, 6)}),
            Plan(2, "Pace One", true, false, {Ball(f, 0, 8004, 9006, 7)}),
            Plan(3, "Pace Empty", true, false, {}),
        };
        g_SpinBowlingPlans = {
            Plan(0, "Spin Flight", false, true, {Ball(f, 0, 8001, 9007, 4), Ball(f, 1, 8001, 9008, 5)}),
            Plan(1, "Both Marks", true, true, {Ball(f, 0, 8001, 9009, 4)}),
            Plan(2, "Spin Empty", false, true, {}),
            Plan(3, "Unmarked", false, false, {Ball(f, 0, 8001, 9010, 4)}),
        };
        Bowler(PACE_SLOT).SetPlanAgainst(FIRST, 0);
        Bowler(PACE_SLOT).SetPlanAgainst(SECOND, 1);
        Bowler(SPIN_SLOT).SetPlanAgainst(FIRST, 0);
        Bowler(SPIN_SLOT).SetPlanAgainst(SECOND, 1);
    }

    // The tactics plan names: 0, 1 the pace bowler against the first and
    // the second batsman; 2, 3 the spinner.
    void OpenSpot(int spot)
    {
        ClickWidget(g_tacticsNameSpots[spot]);
    }
    // The plan the bowler of a spot bowls against its batsman opens.
    void OpenOn(int slot, int batsman, int plan)
    {
        Bowler(slot).SetPlanAgainst(batsman, plan);
        OpenSpot((slot == PACE_SLOT ? 0 : 2) + batsman);
        ASSERT_TRUE(EditorOpen());
    }
    void Press(const CWidget* w, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            ClickWidget(w, g_planEditorWindow);
    }
    void Done() { Press(g_planDoneButton); }
    void Rename(const char* name) { g_planNameBox->SetCaption(name); }

    bool EditorOpen() const { return g_planEditorWindow && g_planEditorWindow->mb_visible; }
    bool Enabled(const CWidget* w) const { return w->mb_visible && !w->mb_disabled; }
    int ShownSpots() const
    {
        int shown = 0;
        for (const CHotSpot* s : g_planBallSpots)
            shown += s->mb_visible && !s->mb_disabled ? 1 : 0;
        return shown;
    }

    std::vector<CWidgetDrawCall> m_log;
};

// ------------------------------------------------------------ opening

// Each of the four plan names opens the plan its bowler bowls to its
// batsman, from the bowler's list by bowling type (5 and 6 the spin list,
// whatever marks the plan carries), modal, with play stopped and the
// scoreboard's controls hidden; "Add" and the spots follow the balls.
TEST_F(PlanEditorTest, TacticsNamesOpenTheBowlersPlanFromHisList)
{
    KnownPlans();
    struct Case {
        int spot;
        int wristType; // the spinner's type for this row
        const char* name;
        int balls;
    };
    const Case cases[] = {
        {0, 5, "Pace Line", 3}, {1, 5, "Pace Six", 6}, {2, 5, "Spin Flight", 2}, {3, 6, "Both Marks", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerByIndex(Bowler(SPIN_SLOT).mi_player)->mi_bowlingType = c.wristType;
        g_playState = PLAY_RUNNING;
        OpenSpot(c.spot);
        ASSERT_TRUE(EditorOpen());
        EXPECT_TRUE(g_planEditorWindow->mb_onTop);
        EXPECT_EQ(g_playState, PLAY_WAITING);
        EXPECT_EQ(Name(g_editPlan), c.name);
        EXPECT_EQ(std::string(g_planNameBox->ms_caption), c.name);
        EXPECT_EQ(g_editPlanOpenName, c.name);
        EXPECT_EQ(static_cast<int>(g_editPlan.mv_balls.size()), c.balls);
        EXPECT_TRUE(SameBall(g_editBall, g_editPlan.mv_balls[0]));
        EXPECT_EQ(g_editBallIndex, 0);
        EXPECT_EQ(ShownSpots(), c.balls);
        EXPECT_EQ(Enabled(g_planAddButton), c.balls < 6);
        EXPECT_EQ(Enabled(g_planRemoveButton), c.balls > 1);
        EXPECT_EQ(g_planEditBatsman, c.spot % 2);
        EXPECT_EQ(g_planEditFromPanel, 0);
        EXPECT_EQ(g_playerPanelLine, c.spot < 2 ? PACE_SLOT : SPIN_SLOT);
        EXPECT_EQ(g_playerPanelInnings, Watched().CurrentInningsSlot());
        EXPECT_EQ(g_planChanged, 0);
        EXPECT_FALSE(g_viewScoreboardButton->mb_visible);
        Press(g_planCancelButton);
        EXPECT_FALSE(EditorOpen());
        EXPECT_TRUE(g_viewScoreboardButton->mb_visible);
    }
}

// A plan index outside the bowler's list (an empty list's -1, a damaged
// save) opens nothing and notes the skip once.
TEST_F(PlanEditorTest, PlanIndexOutsideTheListOpensNothing)
{
    KnownPlans();
    for (int index : {-1, 4, 1000}) {
        SCOPED_TRACE(index);
        ClearCareerProblems();
        Bowler(PACE_SLOT).SetPlanAgainst(FIRST, index);
        OpenSpot(0);
        EXPECT_FALSE(EditorOpen());
        EXPECT_TRUE(g_viewScoreboardButton->mb_visible);
        EXPECT_EQ(CareerProblems().size(), 1u);
    }
    g_SpinBowlingPlans.clear();
    Bowler(SPIN_SLOT).SetPlanAgainst(FIRST, 0);
    OpenSpot(2);
    EXPECT_FALSE(EditorOpen());
}

// The panel's Edit buttons open the plans of its bowler against the first
// and the second batsman; Cancel and Done go back to the panel's bowler
// pages. A bowler of an earlier innings whose side bats now has no plans to
// edit (the record in his slot is another player's).
TEST_F(PlanEditorTest, PanelEditButtonsAndTheirWayBack)
{
    KnownPlans();
    ClickWidget(g_tacticsPlayerSpots[0]);
    ASSERT_TRUE(g_playerPanel->mb_visible);
    ASSERT_EQ(g_playerPanelKind, PANEL_BOWLER1);
    ASSERT_TRUE(g_playerPanelEditButtons[1]->mb_visible);

    ClickWidget(g_playerPanelEditButtons[1], g_playerPanel);
    ASSERT_TRUE(EditorOpen());
    EXPECT_FALSE(g_playerPanel->mb_visible);
    EXPECT_EQ(g_planEditFromPanel, 1);
    EXPECT_EQ(g_planEditBatsman, 1);
    EXPECT_EQ(Name(g_editPlan), "Pace Six");
    Press(g_planCancelButton);
    EXPECT_FALSE(EditorOpen());
    EXPECT_TRUE(g_playerPanel->mb_visible);
    EXPECT_EQ(g_playerPanelTab, PANELTAB_TACTICS);

    ClickWidget(g_playerPanelEditButtons[0], g_playerPanel);
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(Name(g_editPlan), "Pace Line");
    Done();
    EXPECT_TRUE(g_playerPanel->mb_visible);

    CMatch& m = Watched();
    m.m_innings[1].mi_fieldingSide = m.m_innings[0].mi_battingSide;
    g_playerPanelInnings = 1;
    ClickWidget(g_playerPanelEditButtons[0], g_playerPanel);
    EXPECT_FALSE(EditorOpen());
    EXPECT_TRUE(g_playerPanel->mb_visible);
}

// ------------------------------------------------------------ ball operations

// Up and Down move the stored balls while the ball being edited follows
// them, and stop at the ends; its edits land where it ends up.
TEST_F(PlanEditorTest, UpAndDownMoveTheEditedBall)
{
    KnownPlans();
    OpenOn(PACE_SLOT, FIRST, 0);
    Press(g_planBallSpots[2]);
    EXPECT_EQ(g_editBallIndex, 2);
    EXPECT_EQ(g_editBall.mi_effort, 3);
    Press(g_planNextButton); // the edited ball's effort 4, not yet stored
    Press(g_planUpButton);
    EXPECT_EQ(g_editBallIndex, 1);
    EXPECT_EQ(Efforts(g_editPlan), (std::vector<int>{1, 3, 2}));
    Press(g_planUpButton, 2); // the second press finds it at the top
    EXPECT_EQ(g_editBallIndex, 0);
    EXPECT_EQ(Efforts(g_editPlan), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(g_editBall.mi_effort, 4);
    Press(g_planDownButton, 3);
    EXPECT_EQ(g_editBallIndex, 2);
    EXPECT_EQ(Efforts(g_editPlan), (std::vector<int>{1, 2, 3}));
    // Picking another ball stores the edits first.
    Press(g_planBallSpots[0]);
    EXPECT_EQ(Efforts(g_editPlan), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(g_editBall.mi_further, 77);
}

// Add appends a copy of the edited ball and goes to it, off at six balls;
// Remove takes the edited ball away and goes back to the first, and turns
// Add on again.
TEST_F(PlanEditorTest, AddStopsAtSixAndRemoveFreesItAgain)
{
    KnownPlans();
    OpenOn(PACE_SLOT, FIRST, 0);
    Press(g_planBallSpots[1]);
    Press(g_planChangeButtons[1]); // ball 2's length 8002 -> 8003
    for (int balls = 4; balls <= 6; ++balls) {
        SCOPED_TRACE(balls);
        Press(g_planAddButton);
        ASSERT_EQ(static_cast<int>(g_editPlan.mv_balls.size()), balls);
        EXPECT_EQ(g_editBallIndex, balls - 1);
        EXPECT_EQ(ShownSpots(), balls);
        EXPECT_EQ(Enabled(g_planAddButton), balls < 6);
        EXPECT_TRUE(SameBall(g_editPlan.mv_balls[static_cast<size_t>(balls - 1)], g_editBall));
    }
    EXPECT_EQ(g_editPlan.mv_balls[1].mi_length, 8003); // stored when the first copy was added
    Press(g_planAddButton); // disabled: nothing
    EXPECT_EQ(g_editPlan.mv_balls.size(), 6u);

    Press(g_planBallSpots[4]);
    Press(g_planRemoveButton);
    EXPECT_EQ(g_editPlan.mv_balls.size(), 5u);
    EXPECT_EQ(g_editBallIndex, 0);
    EXPECT_TRUE(SameBall(g_editBall, g_editPlan.mv_balls[0]));
    EXPECT_EQ(ShownSpots(), 5);
    EXPECT_FALSE(g_planBallSpots[5]->mb_visible);
    EXPECT_TRUE(Enabled(g_planAddButton));
    EXPECT_EQ(g_planChanged, 1);
}

// A plan keeps its last ball: Remove then does nothing (the plan is not
// changed by it) and Remove, Up and Down are off; Add stays on.
TEST_F(PlanEditorTest, RemoveOnTheLastBallDoesNothing)
{
    KnownPlans();
    OpenOn(PACE_SLOT, FIRST, 2);
    for (const CWidget* w : {g_planRemoveButton, g_planUpButton, g_planDownButton})
        EXPECT_FALSE(Enabled(w));
    EXPECT_TRUE(Enabled(g_planAddButton));
    g_planRemoveButton->mb_disabled = 0; // even a click that gets through
    Press(g_planRemoveButton);
    EXPECT_EQ(g_editPlan.mv_balls.size(), 1u);
    EXPECT_EQ(g_planChanged, 0);
    for (const CWidget* w : {g_planRemoveButton, g_planUpButton, g_planDownButton})
        EXPECT_FALSE(Enabled(w));
    // The buttons follow the plan opened, not the last one edited.
    Press(g_planCancelButton);
    OpenOn(PACE_SLOT, FIRST, 0);
    for (const CWidget* w : {g_planRemoveButton, g_planUpButton, g_planDownButton})
        EXPECT_TRUE(Enabled(w));
}

// The four Change cycles and the effort's bounds. The movement cycle follows
// the plan's marks: a pace plan's six, a spin plan's five, all eleven for a
// plan with neither; the pace mark wins when both are set.
TEST_F(PlanEditorTest, ChangeCyclesAndEffortBounds)
{
    KnownPlans();
    struct MovementCase {
        const char* name;
        bool pace, spin;
        int start;
        std::vector<int> steps;
    };
    const MovementCase cases[] = {
        {"pace", true, false, 9001, {9002, 9003, 9004, 9005, 9006, 9001}},
        {"spin", false, true, 9007, {9008, 9009, 9010, 9011, 9007}},
        {"unmarked", false, false, 9010, {9011, 9001, 9002}},
        {"both marks", true, true, 9005, {9006, 9001}},
        {"pace plan, spin code", true, false, 9008, {9001}},
        {"spin plan, pace code", false, true, 9003, {9007}},
    };
    for (const MovementCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBowlingPlan& stored = g_PaceBowlingPlans[0];
        stored.mb_pace = c.pace ? 1 : 0;
        stored.mb_spin = c.spin ? 1 : 0;
        stored.mv_balls[0].mi_movement = c.start;
        OpenOn(PACE_SLOT, FIRST, 0);
        for (int expected : c.steps) {
            Press(g_planChangeButtons[2]);
            EXPECT_EQ(g_editBall.mi_movement, expected);
        }
        EXPECT_EQ(g_planChanged, 1);
        Press(g_planCancelButton);
    }

    OpenOn(PACE_SLOT, FIRST, 0);
    Press(g_planChangeButtons[0]);
    EXPECT_EQ(g_editBall.mi_side, 1);
    Press(g_planChangeButtons[0]);
    EXPECT_EQ(g_editBall.mi_side, 0);
    for (int expected : {8002, 8003, 8004, 8001}) {
        Press(g_planChangeButtons[1]);
        EXPECT_EQ(g_editBall.mi_length, expected);
    }
    const int fields = static_cast<int>(g_FieldSettings.size());
    g_editBall.mi_fieldSetting = fields - 2;
    Press(g_planChangeButtons[3]);
    EXPECT_EQ(g_editBall.mi_fieldSetting, fields - 1);
    Press(g_planChangeButtons[3]);
    EXPECT_EQ(g_editBall.mi_fieldSetting, 0);
    g_editBall.mi_fieldSetting = fields + 5; // a damaged field starts again
    Press(g_planChangeButtons[3]);
    EXPECT_EQ(g_editBall.mi_fieldSetting, 0);

    g_editBall.mi_effort = 9;
    Press(g_planNextButton, 2);
    EXPECT_EQ(g_editBall.mi_effort, 10);
    g_editBall.mi_effort = 1;
    Press(g_planPrevButton, 2);
    EXPECT_EQ(g_editBall.mi_effort, 0);
}

// ------------------------------------------------------------ saving

// Done without a change (picking balls is none) saves nothing; Cancel
// throws the edits away.
TEST_F(PlanEditorTest, DoneUnchangedAndCancelSaveNothing)
{
    KnownPlans();
    const std::vector<CBowlingPlan> pace = g_PaceBowlingPlans;
    OpenOn(PACE_SLOT, FIRST, 0);
    Press(g_planBallSpots[2]);
    Press(g_planBallSpots[0]);
    Done();
    EXPECT_FALSE(EditorOpen());
    EXPECT_TRUE(g_viewScoreboardButton->mb_visible);
    ASSERT_EQ(g_PaceBowlingPlans.size(), pace.size());
    EXPECT_EQ(Efforts(g_PaceBowlingPlans[0]), Efforts(pace[0]));
    EXPECT_EQ(Bowler(PACE_SLOT).GetPlanAgainst(FIRST), 0);

    OpenOn(PACE_SLOT, FIRST, 0);
    Press(g_planNextButton);
    Rename("Thrown Away");
    Press(g_planCancelButton);
    EXPECT_EQ(g_planChanged, 0);
    ASSERT_EQ(g_PaceBowlingPlans.size(), pace.size());
    EXPECT_EQ(Name(g_PaceBowlingPlans[0]), "Pace Line");
}

// A renamed database plan is listed as a new plan, named as typed and
// "User created", and the bowler bowls it to that batsman only; renamed
// again it is overwritten where it stands. The database plan is untouched.
TEST_F(PlanEditorTest, RenamedPlanIsAppendedThenOverwrittenInPlace)
{
    KnownPlans();
    OpenOn(PACE_SLOT, SECOND, 1);
    Rename("Short Stuff");
    Done();
    ASSERT_EQ(g_PaceBowlingPlans.size(), 5u);
    const CBowlingPlan& made = g_PaceBowlingPlans[4];
    EXPECT_EQ(Name(made), "Short Stuff");
    EXPECT_EQ(Description(made), "User created");
    EXPECT_EQ(made.mb_edited, 1);
    EXPECT_EQ(made.mi_id, 4);
    EXPECT_EQ(Efforts(made), Efforts(g_PaceBowlingPlans[1]));
    EXPECT_FLOAT_EQ(made.mf_totalEffort, 21.0f);
    EXPECT_EQ(Bowler(PACE_SLOT).GetPlanAgainst(SECOND), 4);
    EXPECT_EQ(Bowler(PACE_SLOT).GetPlanAgainst(FIRST), 0);
    EXPECT_EQ(Name(g_PaceBowlingPlans[1]), "Pace Six");
    EXPECT_EQ(g_PaceBowlingPlans[1].mb_edited, 0);
    EXPECT_EQ(g_SpinBowlingPlans.size(), 4u);

    OpenSpot(1);
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(Name(g_editPlan), "Short Stuff");
    Rename("Shorter Stuff");
    Press(g_planRemoveButton);
    Done();
    ASSERT_EQ(g_PaceBowlingPlans.size(), 5u);
    EXPECT_EQ(Name(g_PaceBowlingPlans[4]), "Shorter Stuff");
    EXPECT_EQ(g_PaceBowlingPlans[4].mv_balls.size(), 5u);
    EXPECT_EQ(g_PaceBowlingPlans[4].mb_edited, 1);
    EXPECT_EQ(Bowler(PACE_SLOT).GetPlanAgainst(SECOND), 4);

    // A changed ball under the same name is a change too; names are cut to
    // the record's 28 characters.
    OpenSpot(0);
    Press(g_planChangeButtons[0]);
    Rename("A name far longer than the record holds");
    Done();
    ASSERT_EQ(g_PaceBowlingPlans.size(), 6u);
    EXPECT_EQ(Name(g_PaceBowlingPlans[5]), std::string("A name far longer than the record holds").substr(0, 28));
    EXPECT_EQ(g_PaceBowlingPlans[5].mv_balls[0].mi_side, 1);
    EXPECT_EQ(Bowler(PACE_SLOT).GetPlanAgainst(FIRST), 5);
}

// A plan carrying both marks, edited for a spinner, is saved into the spin
// list he bowls from, so his index names it there.
TEST_F(PlanEditorTest, BothMarksPlanOfASpinnerStaysInTheSpinList)
{
    KnownPlans();
    OpenOn(SPIN_SLOT, SECOND, 1);
    ASSERT_EQ(Name(g_editPlan), "Both Marks");
    Press(g_planNextButton);
    Done();
    EXPECT_EQ(g_PaceBowlingPlans.size(), 4u);
    ASSERT_EQ(g_SpinBowlingPlans.size(), 5u);
    EXPECT_EQ(Bowler(SPIN_SLOT).GetPlanAgainst(SECOND), 4);
    const CBowlingPlan* plan = Bowler(SPIN_SLOT).FindPlanAgainst(SECOND);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(Name(*plan), "Both Marks");
    EXPECT_EQ(plan->mv_balls[0].mi_effort, 5);
    EXPECT_EQ(plan->mi_id, 4);
}

// A plan without balls is edited from the default ball (field 0, over the
// wicket, good length, straight or the straight one by the list, effort 5):
// every write lands in a ball that exists, and Done saves that one ball.
TEST_F(PlanEditorTest, PlanWithoutBallsEditsTheDefaultBall)
{
    KnownPlans();
    struct Case {
        int slot, plan, movement;
        std::vector<CBowlingPlan>* list;
    };
    const Case cases[] = {{PACE_SLOT, 3, 9001, &g_PaceBowlingPlans}, {SPIN_SLOT, 2, 9009, &g_SpinBowlingPlans}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movement);
        OpenOn(c.slot, FIRST, c.plan);
        ASSERT_EQ(g_editPlan.mv_balls.size(), 1u);
        EXPECT_TRUE(SameBall(g_editBall, Ball(0, 0, 8001, c.movement, 5)));
        EXPECT_EQ(ShownSpots(), 1);
        Press(g_planBallSpots[0]);
        Done(); // nothing changed: nothing saved
        EXPECT_EQ(c.list->size(), 4u);
        EXPECT_TRUE((*c.list)[static_cast<size_t>(c.plan)].mv_balls.empty());

        OpenSpot(c.slot == PACE_SLOT ? 0 : 2);
        Press(g_planChangeButtons[1]);
        Done();
        ASSERT_EQ(c.list->size(), 5u);
        ASSERT_EQ(c.list->back().mv_balls.size(), 1u);
        EXPECT_TRUE(SameBall(c.list->back().mv_balls[0], Ball(0, 0, 8002, c.movement, 5)));
        EXPECT_FLOAT_EQ(c.list->back().mf_totalEffort, 5.0f);
    }
}

// "Create New Bowling Plan" lists a plan of one default ball at once, in the
// bowler's list whatever the marks; Done then saves over it in place, and
// Cancel leaves it listed. Without marks the ball's movement follows the list.
TEST_F(PlanEditorTest, CreateNewListsOnePlanAtOnce)
{
    KnownPlans();
    OpenOn(SPIN_SLOT, FIRST, 3); // "Unmarked"
    Press(g_planBallSpots[0]);
    Press(g_planNewButton);
    ASSERT_EQ(g_SpinBowlingPlans.size(), 5u);
    const CBowlingPlan& made = g_SpinBowlingPlans[4];
    EXPECT_EQ(Name(made), "New Plan");
    EXPECT_EQ(Description(made), "User created");
    EXPECT_EQ(made.mb_edited, 1);
    EXPECT_EQ(made.mi_id, 4);
    ASSERT_EQ(made.mv_balls.size(), 1u);
    EXPECT_TRUE(SameBall(made.mv_balls[0], Ball(0, 0, 8001, 9009, 5)));
    EXPECT_EQ(std::string(g_planNameBox->ms_caption), "New Plan");
    EXPECT_EQ(g_editPlanOpenName, "New Plan");
    EXPECT_EQ(g_editBallIndex, 0);
    EXPECT_EQ(ShownSpots(), 1);
    EXPECT_TRUE(Enabled(g_planAddButton));
    EXPECT_FALSE(Enabled(g_planRemoveButton));

    Press(g_planAddButton);
    Press(g_planNextButton);
    Rename("Spin Web");
    Done();
    ASSERT_EQ(g_SpinBowlingPlans.size(), 5u);
    EXPECT_EQ(Name(g_SpinBowlingPlans[4]), "Spin Web");
    EXPECT_EQ(Efforts(g_SpinBowlingPlans[4]), (std::vector<int>{5, 6}));
    EXPECT_EQ(g_PaceBowlingPlans.size(), 4u);

    // The pace mark gives a straight ball; Cancel keeps the listed plan.
    OpenOn(PACE_SLOT, FIRST, 0);
    Press(g_planNewButton);
    Press(g_planCancelButton);
    ASSERT_EQ(g_PaceBowlingPlans.size(), 5u);
    EXPECT_EQ(g_PaceBowlingPlans[4].mv_balls[0].mi_movement, 9001);
    EXPECT_EQ(Bowler(PACE_SLOT).GetPlanAgainst(FIRST), 0);
}

// The saved plan may be bowled under fielding restrictions when one of its
// balls' fields keeps at least seven of the nine fielders on marked
// positions: six are not enough.
TEST_F(PlanEditorTest, RestrictionFlagNeedsSevenMarkedFielders)
{
    KnownPlans();
    const int32_t firstNew = static_cast<int32_t>(g_FieldingPositions.size());
    for (int i = 0; i < 10; ++i) {
        CFieldingPosition p;
        rec::SetText(p.ms_name, "Test spot");
        p.mi_x = 100 + 20 * i;
        p.mi_y = 100;
        p.mb_planFlag = i < 7 ? 1 : 0; // seven marked, then three not
        g_FieldingPositions.push_back(p);
    }
    struct Case {
        int marked;
        uint8_t flag;
    };
    for (const Case c : {Case{6, 0}, Case{7, 1}}) {
        SCOPED_TRACE(c.marked);
        CFieldSetting field;
        field.mi_id = static_cast<int32_t>(g_FieldSettings.size());
        rec::SetText(field.ms_name, "Ring test");
        for (int k = 0; k < 9; ++k)
            field.mi_positions[k] = firstNew + (k < c.marked ? k : 7 + (k - c.marked));
        g_FieldSettings.push_back(field);
        g_PaceBowlingPlans[2].mv_balls[0].mi_fieldSetting = field.mi_id;
        g_PaceBowlingPlans[2].mb_restriction = c.flag ? 0 : 1; // the opposite of what it earns
        const size_t before = g_PaceBowlingPlans.size();
        OpenOn(PACE_SLOT, FIRST, 2);
        Press(g_planNextButton);
        Done();
        ASSERT_EQ(g_PaceBowlingPlans.size(), before + 1);
        EXPECT_EQ(g_PaceBowlingPlans.back().mb_restriction, c.flag);
    }
}

// The Field Editor button leaves the plan editor for the field editor;
// coming back shows it modal again, "Add" off at six balls.
TEST_F(PlanEditorTest, FieldEditorButtonAndTheWayBack)
{
    KnownPlans();
    for (int plan : {0, 1}) {
        SCOPED_TRACE(plan);
        OpenOn(PACE_SLOT, FIRST, plan);
        Press(g_planNextButton);
        Press(g_planFieldEditorButton);
        EXPECT_FALSE(EditorOpen());
        if (g_fieldEditorWindow) // the field editor's own way back is its "Done"
            g_fieldEditorWindow->Hide();
        EXPECT_EQ(g_planChanged, 1);
        g_planAddButton->mb_disabled = plan == 0 ? 1 : 0; // whatever it was
        PlanEditor_Reshow();
        EXPECT_TRUE(EditorOpen());
        EXPECT_TRUE(g_planEditorWindow->mb_onTop);
        EXPECT_EQ(Enabled(g_planAddButton), plan == 0);
        Press(g_planCancelButton);
    }
}

// A database plan edited through the tactics name of the bowler of the
// over against the striker is listed anew, and the very next ball is
// bowled from it.
TEST_F(PlanEditorTest, NextBallComesFromTheSavedPlan)
{
    KnownPlans();
    CMatch& m = Watched();
    m.mi_currentBowler = PACE_SLOT;
    m.mi_striker = FIRST;
    OpenOn(PACE_SLOT, FIRST, 2); // "Pace One": a bouncer, a slower ball
    Press(g_planChangeButtons[1]); // bouncer -> good length
    Press(g_planChangeButtons[2]); // slower ball -> straight
    Done();
    ASSERT_EQ(g_PaceBowlingPlans.size(), 5u);
    ASSERT_EQ(Bowler(PACE_SLOT).GetPlanAgainst(FIRST), 4);

    const std::optional<COverSummary> ball =
        NextDelivery(m, [&](const std::function<bool()>& done) { RunSlices(m, done, 50); });
    ASSERT_TRUE(ball.has_value());
    EXPECT_EQ(ball->Bowler(), Bowler(PACE_SLOT).mi_player);
    EXPECT_EQ(ball->LengthCode(), 8001);
    EXPECT_EQ(ball->MovementCode(), 9001);
}

// ------------------------------------------------------------ drawing

class PlanEditorDrawTest : public PlanEditorTest {
protected:
    void SetUp() override
    {
        PlanEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        g_widgetDrawLog = &m_log;
    }

    std::vector<const CWidgetDrawCall*> Calls(int kind) const
    {
        std::vector<const CWidgetDrawCall*> calls;
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == kind)
                calls.push_back(&c);
        return calls;
    }
    const CWidgetDrawCall* TextAt(int x, int y) const { return drawlog::TextAt(m_log, x, y); }
    std::string TextStringAt(int x, int y) const { return drawlog::TextStringAt(m_log, x, y); }
    const CWidgetDrawCall* FillAt(int x, int y) const
    {
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == DRAW_FILL && c.mi_x == x && c.mi_y == y)
                return &c;
        return nullptr;
    }
    const CWidgetDrawCall* SpriteAt(int x, int y) const
    {
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == DRAW_SPRITE && c.mi_x == x && c.mi_y == y)
                return &c;
        return nullptr;
    }
    // Green squares among the ten of an effort bar from (x, y).
    int GreenSquares(int x, int y) const
    {
        int green = 0;
        for (int k = 0; k < 10; ++k) {
            const CWidgetDrawCall* f = FillAt(x + 10 * k, y);
            EXPECT_NE(f, nullptr) << k;
            if (!f)
                continue;
            EXPECT_EQ(f->mi_x2, x + 10 * k + 8);
            EXPECT_EQ(f->mi_y2, y + 8);
            EXPECT_TRUE(f->mi_colour == GREEN || f->mi_colour == RED);
            green += f->mi_colour == GREEN ? 1 : 0;
        }
        return green;
    }
};

// The editor's fixed texts, lines and labels, the ball rows (the edited row
// from the working ball, yellow, marked "<<"), the edited ball's words,
// field and effort squares (effort squares green, not effort + 1).
TEST_F(PlanEditorDrawTest, EditorPage)
{
    KnownPlans();
    OpenOn(PACE_SLOT, FIRST, 0);
    Press(g_planBallSpots[1]); // ball 2: round the wicket, short, in swing, effort 2
    Press(g_planChangeButtons[0]); // now over the wicket, in the working copy only
    ASSERT_EQ(g_planEditorWindow->mi_x, WX);
    ASSERT_EQ(g_planEditorWindow->mi_y, WY);
    m_log.clear();
    BowlingPlanEditor_Draw();

    CFont* small = &Game().m_smallFont;
    struct Text {
        int x, y, align;
        uint32_t colour;
        std::string text;
    };
    const Text texts[] = {
        {408, 5, ALIGN_CENTRE, WHITE, "Bowl Plan Editor"},
        {20, 50, ALIGN_LEFT, YELLOW, "Bowl Plan Name"},
        {20, 160, ALIGN_LEFT, YELLOW, "Bowling Plan has 3 balls"},
        {20, 510, ALIGN_LEFT, YELLOW, "Ball order functions"},
        {522, 580, ALIGN_CENTRE, YELLOW, "Hint - The skill of a bowler will effect his ability to follow the plan"},
        {522, 50, ALIGN_CENTRE, WHITE, "Editing Ball: 2 of 3"},
        {522, 150, ALIGN_CENTRE, YELLOW, "Bowl Side"},
        {522, 200, ALIGN_CENTRE, YELLOW, "Ball Length"},
        {522, 250, ALIGN_CENTRE, YELLOW, "Ball Movement"},
        {522, 320, ALIGN_CENTRE, YELLOW, "Field"},
        {522, 450, ALIGN_CENTRE, YELLOW, "Bowler Effort"},
        {522, 170, ALIGN_CENTRE, WHITE, "Over the wicket"},
        {522, 220, ALIGN_CENTRE, WHITE, "Short outside off"},
        {522, 270, ALIGN_CENTRE, WHITE, "In swing"},
        {22, 205, ALIGN_LEFT, WHITE, "1"},
        {22, 245, ALIGN_LEFT, YELLOW, "2"},
        {22, 285, ALIGN_LEFT, WHITE, "3"},
        {190, 245, ALIGN_LEFT, YELLOW, "<<"},
        {72, 205, ALIGN_CENTRE, WHITE, "Over"},
        {72, 245, ALIGN_CENTRE, WHITE, "Over"},
        {72, 285, ALIGN_CENTRE, WHITE, "Over"},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        const CWidgetDrawCall* c = TextAt(WX + t.x, WY + t.y);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->ms_text, t.text);
        EXPECT_EQ(c->mi_align, t.align);
        EXPECT_EQ(c->mi_colour, t.colour);
        EXPECT_EQ(c->m_font, t.x == 522 && t.y == 580 ? small : &Game().m_titleFont);
    }
    EXPECT_EQ(TextAt(WX + 190, WY + 205), nullptr);
    const CFieldSetting& field = g_FieldSettings[1];
    EXPECT_EQ(TextStringAt(WX + 522, WY + 350),
              rec::FieldText(field.ms_name) + " (2/" + std::to_string(g_FieldSettings.size()) + ")");

    const auto lines = Calls(DRAW_LINE);
    ASSERT_EQ(lines.size(), 3u);
    const int ends[3][4] = {{235, 39, 235, 630}, {235, 89, 810, 89}, {5, 630, 810, 630}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]->mi_x, WX + ends[i][0]);
        EXPECT_EQ(lines[i]->mi_y, WY + ends[i][1]);
        EXPECT_EQ(lines[i]->mi_x2, WX + ends[i][2]);
        EXPECT_EQ(lines[i]->mi_y2, WY + ends[i][3]);
        EXPECT_EQ(lines[i]->mi_colour, WHITE);
    }

    // Row pictures: the ball icon, the length and movement tiles.
    for (int i = 0; i < 3; ++i) {
        const int v = WY + 200 + 40 * i;
        const CWidgetDrawCall* icon = SpriteAt(WX + 35, v + 5);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->mi_code, 34);
        ASSERT_NE(SpriteAt(WX + 100, v), nullptr);
        EXPECT_EQ(SpriteAt(WX + 100, v)->mi_code, 68 + i);
        ASSERT_NE(SpriteAt(WX + 150, v), nullptr);
        EXPECT_EQ(SpriteAt(WX + 150, v)->mi_code, 72 + i);
    }
    ASSERT_NE(SpriteAt(WX + 350, WY + 220), nullptr);
    EXPECT_EQ(SpriteAt(WX + 350, WY + 220)->mi_code, 69);
    ASSERT_NE(SpriteAt(WX + 350, WY + 270), nullptr);
    EXPECT_EQ(SpriteAt(WX + 350, WY + 270)->mi_code, 73);
    EXPECT_NE(SpriteAt(WX + 310, WY + 320), nullptr); // the field's small pitch

    EXPECT_EQ(GreenSquares(WX + 470, WY + 480), 2);
    for (int effort : {0, 10}) {
        g_editBall.mi_effort = effort;
        m_log.clear();
        BowlingPlanEditor_Draw();
        EXPECT_EQ(GreenSquares(WX + 470, WY + 480), effort);
    }

    // Codes outside the tables show no tile and no word; a field outside
    // the table no dots and no name.
    g_editBall = Ball(static_cast<int>(g_FieldSettings.size()), 2, 5, 5, 3);
    m_log.clear();
    BowlingPlanEditor_Draw();
    EXPECT_EQ(SpriteAt(WX + 350, WY + 220), nullptr);
    EXPECT_EQ(SpriteAt(WX + 350, WY + 270), nullptr);
    EXPECT_EQ(SpriteAt(WX + 100, WY + 240), nullptr);
    EXPECT_EQ(TextAt(WX + 522, WY + 170), nullptr);
    EXPECT_EQ(TextAt(WX + 522, WY + 220), nullptr);
    EXPECT_EQ(TextAt(WX + 522, WY + 350), nullptr);
    EXPECT_EQ(TextAt(WX + 72, WY + 245), nullptr);
    for (const CWidgetDrawCall* f : Calls(DRAW_FILL))
        EXPECT_EQ(f->mi_y, WY + 480); // the effort squares alone
}

// A plan's diagram: the first ball lowered to balls - 4 when it would show
// fewer than four of a plan that has them, at most four balls 200 pixels
// apart, each "Ball n of N" with its field, icons and effort + 1 green
// squares (at most ten).
TEST_F(PlanEditorDrawTest, PlanDiagram)
{
    const int x = 208, y = 226;
    std::vector<CBowlingPlanBall> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back(Ball(0, 0, 8001 + i % 4, 9001 + i, i % 11));
    struct Case {
        int balls, first;
        int shownFirst, shown;
    };
    const Case cases[] = {
        {6, 5, 2, 4}, {6, 1, 1, 4}, {5, 0, 0, 4}, {4, 3, 0, 4}, {10, 6, 6, 4}, {10, 9, 6, 4},
        {3, 2, 2, 1}, {3, 0, 0, 3}, {0, 0, 0, 0}, {6, -3, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balls << " balls from " << c.first);
        CBowlingPlan plan = Plan(0, "Diagram", true, false,
                                 std::vector<CBowlingPlanBall>(ten.begin(), ten.begin() + c.balls));
        m_log.clear();
        DrawBowlingPlan(plan, x, y, c.first);
        EXPECT_EQ(TextStringAt(x + 505, y - 27), "Diagram");
        ASSERT_NE(TextAt(x + 350, y), nullptr);
        EXPECT_EQ(TextAt(x + 350, y)->mi_align, ALIGN_CENTRE);
        EXPECT_EQ(TextAt(x + 350, y)->ms_text, "From the database");
        int headers = 0;
        for (const CWidgetDrawCall* t : Calls(DRAW_TEXT))
            headers += t->ms_text.rfind("Ball ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(headers, c.shown);
        for (int j = 0; j < c.shown; ++j) {
            const int left = x + 5 + 200 * j;
            const int b = c.shownFirst + j;
            const CWidgetDrawCall* t = TextAt(left, y + 30);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->ms_text, "Ball " + std::to_string(b + 1) + " of " + std::to_string(c.balls));
            EXPECT_EQ(t->mi_colour, YELLOW);
            EXPECT_NE(SpriteAt(left, y + 50), nullptr); // the field's pitch
            ASSERT_NE(SpriteAt(left + 130, y + 65), nullptr);
            EXPECT_EQ(SpriteAt(left + 130, y + 65)->mi_code, 68 + b % 4);
            ASSERT_NE(SpriteAt(left + 130, y + 105), nullptr);
            const int movementTiles[10] = {72, 73, 74, 75, 76, 77, 134, 133, 135, 136};
            EXPECT_EQ(SpriteAt(left + 130, y + 105)->mi_code, movementTiles[b]);
            EXPECT_EQ(GreenSquares(left + 20, y + 165), std::min(b % 11 + 1, 10));
        }
    }
}

// The field's nine dots: 2 x 2 white squares about each position's point
// at 25/121 scale, 15 pixels to the left; a position the world does not
// have draws no dot; an id no field has draws the pitch alone.
TEST_F(PlanEditorDrawTest, FieldDots)
{
    const int32_t first = static_cast<int32_t>(g_FieldingPositions.size());
    const int points[3][2] = {{200, 300}, {0, 0}, {450, 120}};
    for (const auto& p : points) {
        CFieldingPosition pos;
        pos.mi_x = p[0];
        pos.mi_y = p[1];
        g_FieldingPositions.push_back(pos);
    }
    CFieldSetting field;
    field.mi_id = static_cast<int32_t>(g_FieldSettings.size());
    for (int k = 0; k < 9; ++k)
        field.mi_positions[k] = k < 3 ? first + k : k == 3 ? -1 : first + 100; // the rest stand nowhere
    g_FieldSettings.push_back(field);

    const int x = 100, y = 50;
    m_log.clear();
    DrawFieldSetting(field.mi_id, x, y);
    const auto sprites = Calls(DRAW_SPRITE);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->mi_x, x);
    EXPECT_EQ(sprites[0]->mi_y, y);
    // 200 x 25/121 = 41.32 less 15 = 26.32, 300 x 25/121 = 61.98; 0 less 15
    // is -15; 450 x 25/121 = 92.98 less 15 = 77.98, 120 x 25/121 = 24.79;
    // each one less and one more, truncated.
    const int dots[3][4] = {{125, 110, 127, 112}, {84, 49, 86, 51}, {176, 73, 178, 75}};
    const auto fills = Calls(DRAW_FILL);
    ASSERT_EQ(fills.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fills[i]->mi_x, dots[i][0]);
        EXPECT_EQ(fills[i]->mi_y, dots[i][1]);
        EXPECT_EQ(fills[i]->mi_x2, dots[i][2]);
        EXPECT_EQ(fills[i]->mi_y2, dots[i][3]);
        EXPECT_EQ(fills[i]->mi_colour, WHITE);
    }

    m_log.clear();
    DrawFieldSetting(field.mi_id + 1, x, y);
    EXPECT_EQ(Calls(DRAW_SPRITE).size(), 1u);
    EXPECT_TRUE(Calls(DRAW_FILL).empty());
}

// ------------------------------------------------------------ screenshot

// The editor on the pace bowler's real plan against the first batsman, its
// second ball picked, as the user sees it over the match screen.
TEST_F(PlanEditorTest, Screenshot)
{
    CMatchPlayer& bowler = Bowler(PACE_SLOT);
    const std::vector<CBowlingPlan>& list = bowler.PlanList();
    ASSERT_FALSE(list.empty());
    int plan = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].mv_balls.size() >= 4) {
            plan = static_cast<int>(i);
            break;
        }
    OpenOn(PACE_SLOT, FIRST, plan);
    if (g_editPlan.mv_balls.size() > 1)
        Press(g_planBallSpots[1]);
    Press(g_planNextButton);
    Game().Render();
    const std::string path = matchday_shots::ShotPath("plan_editor");
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), path));
}

} // namespace planeditortest
