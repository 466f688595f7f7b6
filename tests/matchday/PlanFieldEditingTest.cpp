// A plan and its field edited together on the fixture's match, the user's
// side fielding, with the world's own plans and fields, every step a click
// or a drag through the screen's input: a tactics plan name opens the plan
// editor, the first ball's length is changed, "Field Editor" opens its
// field, a fielder is dragged to a free position, "Done" in the field
// editor, "Done" in the plan editor. The database plan and field stay as
// they were; one new plan and one new field are listed, the bowler bowls
// the new plan at that batsman, and the very next ball he bowls to him is
// the edited ball, with its new length and its new field.
#include "tests/matchday/FieldingUserKit.h"
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/NextDelivery.h"

#include "screens/matchday/FieldEditor.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/PlanEditor.h"
#include "world/Player.h"
#include "world/PlanRules.h"
#include "world/Record.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <vector>

namespace planfieldeditingtest {

// The tactics plan name clicked: its bowler (slot of the fielding side, with
// the bowling type that picks his plan list) and its batsman (0 the first at
// the crease, 1 the second).
struct CEditCase {
    const char* name;
    int spot;
    int bowlerSlot;
    int bowlingType;
    int batsman;
};

std::ostream& operator<<(std::ostream& os, const CEditCase& c) { return os << c.name; }

constexpr int PACE_SLOT = 9;
constexpr int SPIN_SLOT = 10;

const CEditCase EDIT_CASES[] = {
    {"PaceBowlerFirstBatsman", 0, PACE_SLOT, 2, 0},
    {"SpinnerSecondBatsman", 3, SPIN_SLOT, 5, 1},
};

// The field editor's ground picture in its window: field coordinates are
// pixels of that picture; a press picks a fielder less than 8 pixels away.
constexpr int PICK_REACH = 8;

constexpr int LENGTH_FIRST = 8001;
constexpr int LENGTH_LAST = 8004;

bool SameBall(const CBowlingPlanBall& a, const CBowlingPlanBall& b)
{
    return a.mi_fieldSetting == b.mi_fieldSetting && a.mi_side == b.mi_side && a.mi_length == b.mi_length &&
           a.mi_movement == b.mi_movement && a.mi_further == b.mi_further && a.mi_effort == b.mi_effort;
}

std::vector<int> Positions(const CFieldSetting& f) { return {std::begin(f.mi_positions), std::end(f.mi_positions)}; }

bool Near(const CFieldingPosition& a, const CFieldingPosition& b)
{
    return std::abs(a.mi_x - b.mi_x) < PICK_REACH && std::abs(a.mi_y - b.mi_y) < PICK_REACH;
}

// A fielder of the field a press on his own point picks up (no fielder
// before him in the field's order stands within reach of it), and a free
// position to take him to: not behind square on the leg side, so the field
// stays legal, and on a point of its own, so a drop there lands on it.
struct CDragPlan {
    int fielder = -1;
    int target = -1;
};
CDragPlan PlanDrag(const CFieldSetting& field, int fieldWidth, int fieldHeight)
{
    const auto& all = g_FieldingPositions;
    const auto inside = [&](const CFieldingPosition& p) {
        return p.mi_x > 0 && p.mi_y > 0 && p.mi_x < fieldWidth && p.mi_y < fieldHeight;
    };
    const auto valid = [&](int id) { return id >= 0 && static_cast<size_t>(id) < all.size(); };
    CDragPlan plan;
    for (int k = 0; k < CFieldSetting::FIELDERS && plan.fielder < 0; ++k) {
        const int id = field.mi_positions[k];
        if (!valid(id) || !inside(all[static_cast<size_t>(id)]))
            continue;
        bool shadowed = false;
        for (int j = 0; j < k; ++j)
            shadowed = shadowed || (valid(field.mi_positions[j]) &&
                                    Near(all[static_cast<size_t>(field.mi_positions[j])], all[static_cast<size_t>(id)]));
        if (!shadowed)
            plan.fielder = k;
    }
    for (size_t t = 0; t < all.size() && plan.target < 0; ++t) {
        const CFieldingPosition& p = all[t];
        const bool held = std::find(std::begin(field.mi_positions), std::end(field.mi_positions),
                                    static_cast<int>(t)) != std::end(field.mi_positions);
        const bool shared = std::any_of(all.begin(), all.end(), [&](const CFieldingPosition& q) {
            return &q != &p && q.mi_x == p.mi_x && q.mi_y == p.mi_y;
        });
        if (!held && !shared && !p.mb_legBehindSquare && inside(p))
            plan.target = static_cast<int>(t);
    }
    return plan;
}

class PlanFieldEditingTest : public FieldingUserTest, public ::testing::WithParamInterface<CEditCase> {
protected:
    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(EnterAsFieldingSide());
        g_highlightsWindow->Hide();
        g_eventPopup->Hide();
        g_popupEvents.clear();
        ASSERT_NO_FATAL_FAILURE(UseBowlers(PACE_SLOT, SPIN_SLOT));
    }

    static bool Up(const CWindow* w) { return w && w->mb_visible; }
};

TEST_P(PlanFieldEditingTest, EditedPlanAndFieldAreListedOnceAndBowledNext)
{
    const CEditCase& c = GetParam();
    CMatch& m = Watched();
    CMatchPlayer& bowler = Bowler(c.bowlerSlot);
    const int position = c.batsman == 0 ? m.mi_batsmanA : m.mi_batsmanB;
    const int otherPosition = c.batsman == 0 ? m.mi_batsmanB : m.mi_batsmanA;
    const std::vector<CBowlingPlan>& list = bowler.PlanList();
    ASSERT_EQ(&list, c.bowlingType >= 5 ? &g_SpinBowlingPlans : &g_PaceBowlingPlans);

    // A plan of the database whose first ball stands in a field of the
    // database: the bowler's plan against the batsman.
    int planIndex = -1;
    for (size_t i = 0; i < list.size() && planIndex < 0; ++i) {
        const CBowlingPlan& p = list[i];
        const int field = p.mv_balls.empty() ? -1 : p.mv_balls.front().mi_fieldSetting;
        if (!p.mb_edited && field >= 0 && static_cast<size_t>(field) < g_FieldSettings.size() &&
            !g_FieldSettings[static_cast<size_t>(field)].mb_spare)
            planIndex = static_cast<int>(i);
    }
    ASSERT_GE(planIndex, 0) << "no database plan to edit";
    bowler.SetPlanAgainst(position, planIndex);
    const int otherPlan = bowler.GetPlanAgainst(otherPosition);
    const CBowlingPlan oldPlan = list[static_cast<size_t>(planIndex)];
    const int oldFieldId = oldPlan.mv_balls.front().mi_fieldSetting;
    const CFieldSetting oldField = g_FieldSettings[static_cast<size_t>(oldFieldId)];
    const size_t plans = list.size();
    const size_t fields = g_FieldSettings.size();
    const size_t paceOrSpinOther = (&list == &g_PaceBowlingPlans ? g_SpinBowlingPlans : g_PaceBowlingPlans).size();
    const int oldLength = oldPlan.mv_balls.front().mi_length;
    const int newLength = oldLength >= LENGTH_FIRST && oldLength < LENGTH_LAST ? oldLength + 1 : LENGTH_FIRST;

    // The tactics plan name, then the length's "Change" on the first ball.
    ClickWidget(g_tacticsNameSpots[c.spot]);
    ASSERT_TRUE(Up(g_planEditorWindow));
    ASSERT_EQ(g_editBallIndex, 0);
    ClickWidget(g_planChangeButtons[1], g_planEditorWindow);
    EXPECT_EQ(g_editBall.mi_length, newLength);

    // "Field Editor" opens the ball's field; a fielder is taken to a free
    // position: pressed on, carried with the button held, let go on it.
    ClickWidget(g_planFieldEditorButton, g_planEditorWindow);
    ASSERT_TRUE(Up(g_fieldEditorWindow));
    ASSERT_FALSE(Up(g_planEditorWindow));
    ASSERT_EQ(Positions(g_editField), Positions(oldField));
    const CDragPlan drag = PlanDrag(oldField, g_fieldEditorWindow->mi_width - FIELD_LEFT,
                                    g_fieldEditorWindow->mi_height - FIELD_TOP);
    ASSERT_GE(drag.fielder, 0) << "no fielder of the field can be picked up";
    ASSERT_GE(drag.target, 0) << "no free position to take him to";
    const CFieldingPosition& from =
        g_FieldingPositions[static_cast<size_t>(oldField.mi_positions[drag.fielder])];
    const CFieldingPosition& to = g_FieldingPositions[static_cast<size_t>(drag.target)];
    Mouse(SX(from.mi_x), SY(from.mi_y), true);
    ASSERT_TRUE(g_fieldDragging);
    ASSERT_EQ(g_dragFielder, drag.fielder);
    Move(SX((from.mi_x + to.mi_x) / 2), SY((from.mi_y + to.mi_y) / 2));
    EXPECT_TRUE(g_fieldDragging);
    Mouse(SX(to.mi_x), SY(to.mi_y), false);
    EXPECT_FALSE(g_fieldDragging);
    std::vector<int> expectedPositions = Positions(oldField);
    expectedPositions[static_cast<size_t>(drag.fielder)] = drag.target;
    ASSERT_EQ(Positions(g_editField), expectedPositions);
    ASSERT_LE(CountLegBehindSquare(g_editField, g_FieldingPositions), MAX_LEG_BEHIND_SQUARE);

    // "Done" in the field editor, back in the plan editor; "Done" there.
    ClickWidget(g_fieldEditorDoneButton, g_fieldEditorWindow);
    ASSERT_FALSE(Up(g_fieldEditorWindow));
    ASSERT_TRUE(Up(g_planEditorWindow));
    ClickWidget(g_planDoneButton, g_planEditorWindow);
    ASSERT_FALSE(Up(g_planEditorWindow));

    // Exactly one new field and one new plan, in the bowler's own list; the
    // database's plan and field as they were.
    ASSERT_EQ(g_FieldSettings.size(), fields + 1);
    ASSERT_EQ(list.size(), plans + 1);
    EXPECT_EQ((&list == &g_PaceBowlingPlans ? g_SpinBowlingPlans : g_PaceBowlingPlans).size(), paceOrSpinOther);
    EXPECT_EQ(Positions(g_FieldSettings[static_cast<size_t>(oldFieldId)]), Positions(oldField));
    EXPECT_EQ(g_FieldSettings[static_cast<size_t>(oldFieldId)].mb_spare, 0);
    const CBowlingPlan& kept = list[static_cast<size_t>(planIndex)];
    ASSERT_EQ(kept.mv_balls.size(), oldPlan.mv_balls.size());
    for (size_t b = 0; b < kept.mv_balls.size(); ++b)
        EXPECT_TRUE(SameBall(kept.mv_balls[b], oldPlan.mv_balls[b])) << "database ball " << b;

    const int newFieldId = static_cast<int>(fields);
    const CFieldSetting& newField = g_FieldSettings.back();
    EXPECT_EQ(newField.mi_id, newFieldId);
    EXPECT_EQ(newField.mb_spare, 1);
    EXPECT_EQ(Positions(newField), expectedPositions);

    const CBowlingPlan& saved = list.back();
    EXPECT_EQ(saved.mi_id, static_cast<int>(plans));
    EXPECT_EQ(saved.mb_edited, 1);
    EXPECT_EQ(rec::FieldText(saved.ms_description), "User created");
    EXPECT_EQ(rec::FieldText(saved.ms_name), rec::FieldText(oldPlan.ms_name));
    ASSERT_EQ(saved.mv_balls.size(), oldPlan.mv_balls.size());
    CBowlingPlanBall edited = oldPlan.mv_balls.front();
    edited.mi_length = newLength;
    edited.mi_fieldSetting = newFieldId;
    EXPECT_TRUE(SameBall(saved.mv_balls.front(), edited));
    for (size_t b = 1; b < saved.mv_balls.size(); ++b)
        EXPECT_TRUE(SameBall(saved.mv_balls[b], oldPlan.mv_balls[b])) << "ball " << b;

    // The bowler bowls the new plan at that batsman, his plan against the
    // other batsman untouched.
    EXPECT_EQ(bowler.GetPlanAgainst(position), static_cast<int>(plans));
    EXPECT_EQ(bowler.GetPlanAgainst(otherPosition), otherPlan);
    ASSERT_EQ(bowler.FindPlanAgainst(position), &saved);

    // He bowls to that batsman now; the plan's next ball is its first, the
    // edited one, which is what comes: its length and movement, and the
    // match set in its new field (the log's field column, 19).
    ASSERT_EQ(bowler.mi_nextPlanBall[position], 0);
    m.mi_currentBowler = c.bowlerSlot;
    m.mi_striker = position;
    const int batsmanPlayer = m.CurrentInnings().LineAtPosition(position).mi_player;
    const std::optional<COverSummary> ball =
        NextDelivery(m, [&](const std::function<bool()>& done) { RunSlices(m, done, 50); });
    ASSERT_TRUE(ball.has_value());
    EXPECT_EQ(ball->Bowler(), bowler.mi_player);
    EXPECT_EQ(ball->Striker(), batsmanPlayer);
    EXPECT_EQ(ball->LengthCode(), newLength);
    EXPECT_EQ(ball->MovementCode(), edited.mi_movement);
    EXPECT_EQ(ball->Field(19), newFieldId);
}

INSTANTIATE_TEST_SUITE_P(TacticsNames, PlanFieldEditingTest, ::testing::ValuesIn(EDIT_CASES),
                         [](const ::testing::TestParamInfo<CEditCase>& info) { return info.param.name; });

} // namespace planfieldeditingtest
