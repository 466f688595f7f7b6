// The tactics the match screen changes on a match player: stepping his plan
// against a batsman through his list (the spin list from bowling type 5 up,
// else the pace list), locking his aggression, the one checked plan lookup,
// slots outside the eleven, and bowling plans copied by value.
#include "engine/Match.h"
#include "world/FieldSettings.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>

namespace matchplayertacticstest {

// Players 0..3 bowl medium pace (type 4), finger spin (5), wrist spin (6)
// and nothing (0).
constexpr int MEDIUM = 0;
constexpr int FINGER = 1;
constexpr int WRIST = 2;
constexpr int NON_BOWLER = 3;
constexpr int PACE_PLANS = 3;
constexpr int SPIN_PLANS = 2;

CBowlingPlan NamedPlan(const char* name)
{
    CBowlingPlan plan;
    std::strncpy(plan.ms_name, name, sizeof plan.ms_name - 1);
    return plan;
}

class MatchPlayerTacticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearWorldTables();
        for (int type : {4, 5, 6, 0}) {
            CPlayer p;
            p.mi_bowlingType = type;
            g_Players.push_back(p);
        }
        for (int k = 0; k < PACE_PLANS; ++k)
            g_PaceBowlingPlans.push_back(NamedPlan(("Pace " + std::to_string(k)).c_str()));
        for (int k = 0; k < SPIN_PLANS; ++k)
            g_SpinBowlingPlans.push_back(NamedPlan(("Spin " + std::to_string(k)).c_str()));
    }
    void TearDown() override { ClearWorldTables(); }

    static CMatchPlayer Bowler(int player, int plan)
    {
        CMatchPlayer mp;
        mp.mi_player = player;
        for (int& p : mp.mi_bowlingPlans)
            p = plan;
        return mp;
    }
};

// Previous never goes below 0; next never past the last plan of his list,
// which for an empty list is -1 (and previous then makes it 0); indices
// from a damaged save step without overflowing. Only the slot asked for
// moves.
TEST_F(MatchPlayerTacticsTest, PlanSteppingAtTheEndsOfTheList)
{
    struct Row {
        int player;
        int start;
        bool next;
        int expected;
    };
    const Row rows[] = {
        {MEDIUM, 0, true, 1},
        {MEDIUM, 1, true, 2},
        {MEDIUM, 2, true, 2}, // the last pace plan stays
        {MEDIUM, 2, false, 1},
        {MEDIUM, 0, false, 0}, // plan 0 stays
        {MEDIUM, -1, true, 0},
        {MEDIUM, -1, false, 0},
        {MEDIUM, 7, true, 2},  // past the end: back to the last
        {MEDIUM, 7, false, 6}, // one down, still outside (the lookup finds nothing)
        {MEDIUM, INT_MAX, true, 2},
        {MEDIUM, INT_MIN, false, 0},
        {MEDIUM, INT_MIN, true, INT_MIN + 1},
        {FINGER, 1, true, 1}, // the last spin plan stays
        {WRIST, 0, true, 1},
        {NON_BOWLER, 2, true, 2}, // a non-bowler has the pace list
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.player) + (r.next ? " next from " : " previous from ") +
                     std::to_string(r.start));
        CMatchPlayer mp = Bowler(r.player, r.start);
        if (r.next)
            mp.NextPlanAgainst(4);
        else
            mp.PreviousPlanAgainst(4);
        EXPECT_EQ(mp.GetPlanAgainst(4), r.expected);
        for (int slot = 0; slot < SIDE_PLAYERS; ++slot) {
            if (slot != 4) {
                EXPECT_EQ(mp.mi_bowlingPlans[slot], r.start) << slot;
            }
        }
    }

    // An empty spin list: next makes -1, which names no plan and counts as
    // "0 of 0"; previous makes 0, which still names none.
    g_SpinBowlingPlans.clear();
    CMatchPlayer spinner = Bowler(FINGER, 0);
    spinner.NextPlanAgainst(0);
    EXPECT_EQ(spinner.GetPlanAgainst(0), -1);
    EXPECT_EQ(spinner.FindPlanAgainst(0), nullptr);
    spinner.NextPlanAgainst(0);
    EXPECT_EQ(spinner.GetPlanAgainst(0), -1);
    spinner.PreviousPlanAgainst(0);
    EXPECT_EQ(spinner.GetPlanAgainst(0), 0);
    EXPECT_EQ(spinner.FindPlanAgainst(0), nullptr);
}

// The list goes by the player's bowling type: medium (4) bowls from the pace
// list, finger spin (5) and wrist spin (6) from the spin list; a player
// index outside the table bowls from the pace list.
TEST_F(MatchPlayerTacticsTest, TheListFollowsTheBowlingType)
{
    struct Row {
        int player;
        const std::vector<CBowlingPlan>* list;
    };
    const Row rows[] = {{MEDIUM, &g_PaceBowlingPlans},
                        {FINGER, &g_SpinBowlingPlans},
                        {WRIST, &g_SpinBowlingPlans},
                        {NON_BOWLER, &g_PaceBowlingPlans},
                        {99, &g_PaceBowlingPlans},
                        {-1, &g_PaceBowlingPlans}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.player);
        CMatchPlayer mp = Bowler(r.player, 1);
        EXPECT_EQ(&mp.PlanList(), r.list);
        // The spinner flag byte does not choose the list.
        mp.mb_spinner = r.list == &g_PaceBowlingPlans ? 1 : 0;
        EXPECT_EQ(&mp.PlanList(), r.list);
        EXPECT_EQ(mp.FindPlanAgainst(3), &(*r.list)[1]);
    }
}

// The one checked lookup: a plan index inside his list gives that plan;
// -1, the list's size and beyond give nothing, as does a slot outside the
// eleven.
TEST_F(MatchPlayerTacticsTest, FindPlanAgainstChecksSlotAndIndex)
{
    CMatchPlayer mp = Bowler(MEDIUM, 0);
    mp.SetPlanAgainst(0, 2);
    mp.SetPlanAgainst(1, -1);
    mp.SetPlanAgainst(2, PACE_PLANS);
    mp.SetPlanAgainst(10, 1);
    mp.mi_bowlingPlans[3] = INT_MIN;
    EXPECT_EQ(mp.FindPlanAgainst(0), &g_PaceBowlingPlans[2]);
    EXPECT_STREQ(mp.FindPlanAgainst(0)->ms_name, "Pace 2");
    EXPECT_EQ(mp.FindPlanAgainst(1), nullptr);
    EXPECT_EQ(mp.FindPlanAgainst(2), nullptr);
    EXPECT_EQ(mp.FindPlanAgainst(3), nullptr);
    EXPECT_EQ(mp.FindPlanAgainst(10), &g_PaceBowlingPlans[1]);
    EXPECT_EQ(mp.FindPlanAgainst(-1), nullptr);
    EXPECT_EQ(mp.FindPlanAgainst(11), nullptr);
    EXPECT_EQ(mp.GetPlanAgainst(1), -1);
    EXPECT_EQ(mp.GetPlanAgainst(2), PACE_PLANS);
}

// Locking copies his aggression against one bowler to all eleven.
TEST_F(MatchPlayerTacticsTest, LockAggressionCopiesOneValueToAllEleven)
{
    CMatchPlayer mp;
    for (int k = 0; k < SIDE_PLAYERS; ++k)
        mp.mf_aggression[k] = 10.0f * static_cast<float>(k) + 0.5f;
    mp.LockAggression(3);
    for (int k = 0; k < SIDE_PLAYERS; ++k)
        EXPECT_FLOAT_EQ(mp.mf_aggression[k], 30.5f) << k;
    mp.mf_aggression[10] = 100.0f;
    mp.LockAggression(10);
    for (int k = 0; k < SIDE_PLAYERS; ++k)
        EXPECT_FLOAT_EQ(mp.mf_aggression[k], 100.0f) << k;
}

// A slot outside 0..10 changes nothing at all (the whole record is
// compared), and reads -1.
TEST_F(MatchPlayerTacticsTest, SlotsOutsideTheElevenDoNothing)
{
    CMatchPlayer mp = Bowler(MEDIUM, 1);
    for (int k = 0; k < SIDE_PLAYERS; ++k)
        mp.mf_aggression[k] = static_cast<float>(k);
    // Guard records on both sides catch a write just outside the arrays.
    struct Guarded {
        int32_t before[SIDE_PLAYERS];
        CMatchPlayer mp;
        int32_t after[SIDE_PLAYERS];
    };
    auto g = std::make_unique<Guarded>();
    std::memset(g->before, 0x5A, sizeof g->before);
    std::memset(g->after, 0x5A, sizeof g->after);
    g->mp = mp;
    const Guarded saved = *g;
    for (int slot : {-1, 11, 12, SIDE_PLAYERS + 100, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(slot);
        g->mp.SetPlanAgainst(slot, 0);
        g->mp.PreviousPlanAgainst(slot);
        g->mp.NextPlanAgainst(slot);
        g->mp.LockAggression(slot);
        EXPECT_EQ(g->mp.GetPlanAgainst(slot), -1);
        EXPECT_EQ(g->mp.FindPlanAgainst(slot), nullptr);
        EXPECT_EQ(std::memcmp(g.get(), &saved, sizeof saved), 0);
    }
}

// A copied plan owns its balls: changing, adding, removing or freeing the
// original's leaves the copy as it was, both for the copy constructor and
// for assignment, and every other field comes across.
TEST(BowlingPlanCopyTest, CopiesKeepTheirBallsWhenTheOriginalChanges)
{
    auto original = std::make_unique<CBowlingPlan>(NamedPlan("Short and wide"));
    std::strncpy(original->ms_description, "User created", sizeof original->ms_description - 1);
    original->mi_id = 17;
    original->mi_sideBall = 1;
    original->mb_pace = 1;
    original->mb_spin = 0;
    original->mb_restriction = 1;
    original->mb_edited = 1;
    original->mf_totalEffort = 13.5f;
    for (int k = 0; k < 3; ++k) {
        CBowlingPlanBall ball;
        ball.mi_fieldSetting = k;
        ball.mi_side = k % 2;
        ball.mi_length = 8001 + k;
        ball.mi_movement = 9001 + k;
        ball.mi_further = 40 + k;
        ball.mi_effort = 4 + k;
        original->mv_balls.push_back(ball);
    }

    CBowlingPlan constructed(*original);
    CBowlingPlan assigned = NamedPlan("Old");
    assigned.mv_balls.resize(5);
    assigned = *original;

    for (const CBowlingPlan* copy : {&constructed, &assigned}) {
        EXPECT_EQ(copy->mi_id, 17);
        EXPECT_STREQ(copy->ms_name, "Short and wide");
        EXPECT_STREQ(copy->ms_description, "User created");
        EXPECT_EQ(copy->mi_sideBall, 1);
        EXPECT_EQ(copy->mb_pace, 1);
        EXPECT_EQ(copy->mb_spin, 0);
        EXPECT_EQ(copy->mb_restriction, 1);
        EXPECT_EQ(copy->mb_edited, 1);
        EXPECT_FLOAT_EQ(copy->mf_totalEffort, 13.5f);
        ASSERT_EQ(copy->mv_balls.size(), 3u);
        EXPECT_NE(copy->mv_balls.data(), original->mv_balls.data());
    }

    original->mv_balls[0].mi_length = 8004;
    original->mv_balls[1].mi_effort = 10;
    original->mv_balls.push_back(CBowlingPlanBall{});
    original->mv_balls.erase(original->mv_balls.begin() + 2);
    original.reset();

    for (const CBowlingPlan* copy : {&constructed, &assigned}) {
        ASSERT_EQ(copy->mv_balls.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            const CBowlingPlanBall& ball = copy->mv_balls[static_cast<size_t>(k)];
            EXPECT_EQ(ball.mi_fieldSetting, k);
            EXPECT_EQ(ball.mi_side, k % 2);
            EXPECT_EQ(ball.mi_length, 8001 + k);
            EXPECT_EQ(ball.mi_movement, 9001 + k);
            EXPECT_EQ(ball.mi_further, 40 + k);
            EXPECT_EQ(ball.mi_effort, 4 + k);
        }
    }

    // A copy taken from a plan list stays whole when the list grows and
    // moves its plans.
    ClearWorldTables();
    g_PaceBowlingPlans.push_back(constructed);
    const CBowlingPlan fromList = g_PaceBowlingPlans[0];
    for (int k = 0; k < 40; ++k)
        g_PaceBowlingPlans.push_back(NamedPlan("More"));
    g_PaceBowlingPlans[0].mv_balls.clear();
    EXPECT_EQ(fromList.mv_balls.size(), 3u);
    EXPECT_EQ(fromList.mv_balls[2].mi_movement, 9003);
    ClearWorldTables();
}

} // namespace matchplayertacticstest
