// The delivery: the planned ball, its quality, no balls and wides with their
// counts and commentary, the ball's timing and path, the keeper's take and
// whether the ball may be left.
#include "BallFixture.h"

#include "engine/MatchKind.h"

#include "world/Ground.h"
#include "world/WorldTables.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace deliverytest {

namespace {

// Builds one planned ball from the three values that the deliveries in these tests read back: the
// length code, the movement code and the effort.
CBowlingPlanBall PlanBall(int length, int movement, int effort)
{
    CBowlingPlanBall b;
    b.mi_length = length;
    b.mi_movement = movement;
    b.mi_effort = effort;
    return b;
}

// Draws the generator makes from one state to another (at most `limit`).
int CountDraws(uint32_t from, uint32_t to, int limit = 200)
{
    // The count is made by replaying the generator, so its present state is put aside here and
    // restored at the end. The caller's random sequence goes on as if nothing had been counted.
    const uint32_t saved = GameRandState();
    GameRandSetState(from);
    int n = 0;
    // If `to` is not reached, the loop stops at `limit` and returns it, so a result equal to
    // `limit` does not prove that the state was found. Equal states give 0.
    while (GameRandState() != to && n < limit) {
        GameRand();
        ++n;
    }
    GameRandSetState(saved);
    return n;
}

// The exact chance that rand() % 1001 falls below chance x 1000 when
// rand() is uniform over 0..32767.
double ExactDrawChance(float chance)
{
    // The 32768 possible values do not divide evenly by 1001: 32 full rounds use 32032, so
    // residues 0 to 735 come up 33 times and the rest 32 times. A chance of 0.03 admits residues 0
    // to 29, which is 990 hits or 0.03021, slightly more than the nominal chance.
    long hits = 0;
    for (int r = 0; r <= GAME_RAND_MAX; ++r)
        if (static_cast<float>(r % 1001) < chance * 1000.0f)
            ++hits;
    return static_cast<double>(hits) / (GAME_RAND_MAX + 1);
}

} // namespace

// Fixture for one delivery at a time. A test usually starts a match, gives a bowler a plan with
// UsePlan, sets the counters it cares about, winds the generator with SeekExtras to the call it
// wants and then runs DeliverBall. That order matters: UsePlan chooses the bowler, and a draw made
// between SeekExtras and DeliverBall would change the call. Results are read from the match's ball
// work, the innings, the ball in play and, when the match is watched, the replay events.
class DeliveryTest : public BallTest {
protected:
    // Gives the bowler in `slot` a plan of these balls against the striker's
    // position, starting at its first ball; the plan joins the pace or the
    // spin list by the bowler's type.
    void UsePlan(int slot, const std::vector<CBowlingPlanBall>& balls)
    {
        // The bowler is chosen first; the plan below is then stored for the pair of this bowler
        // and the present striker, so a later change of striker would leave it unused.
        Bowl(slot);
        CBowlingPlan plan;
        plan.mv_balls = balls;
        // A plan index only has meaning within its own list: types 0 to 4 look in the pace list, 5
        // and above in the spin list. The type is read from the player's record, so a test that
        // changes it must do so before calling this.
        std::vector<CBowlingPlan>& list =
            g_Players[11 + slot].mi_bowlingType < 5 ? g_PaceBowlingPlans : g_SpinBowlingPlans;
        list.push_back(plan);
        CMatchPlayer& bowler = m->m_away.m_players[slot];
        // The plan was just appended, so its index is the last one in the list. Plans already
        // there keep their indexes.
        bowler.mi_bowlingPlans[m->mi_striker] = static_cast<int>(list.size()) - 1;
        bowler.mi_nextPlanBall[m->mi_striker] = 0;
    }

    // The away players follow the eleven home players in the global list, so away slot 1 is record
    // 12. The tests also rely on slots 0 to 6 holding bowlers whose type equals the slot number.
    CPlayer& BowlerRecord(int slot) { return g_Players[11 + slot]; }
    // The innings figures are indexed by the fielding side's own slot, without the offset of 11
    // that the player records need.
    CBowlingLine& BowlerLine(int slot) { return Innings().m_bowling[slot]; }

    // Moves the generator on until DecideExtras, with the cached skill and
    // effort the next delivery will use, calls exactly the extras asked for;
    // the generator is left just before that draw. Other state is kept.
    bool SeekExtras(float skill, int effort, bool noBall, bool wide)
    {
        // DecideExtras also weighs the match type, the bowler's earlier extras and the extras
        // already in the over, so a test has to set those before it seeks. Changing them
        // afterwards can turn the found draw into another call.
        CBallWork& b = m->m_ball;
        // Each pass tries the state one draw further on. If no state fits within 20000 passes the
        // result is false and the generator stays moved on, which is why callers assert the
        // result.
        for (int i = 0; i < 20000; ++i) {
            const uint32_t state = GameRandState();
            // These must equal what the delivery itself will use: the effort of the planned ball,
            // and the bowler's skill after a possible refresh of the cached values. Otherwise
            // DeliverBall compares the same draws with other chances.
            b.mf_bowlerSkill = skill;
            b.mi_effort = effort;
            b.mb_noBall = b.mb_wide = 0;
            m->DecideExtras();
            const bool hit = (b.mb_noBall != 0) == noBall && (b.mb_wide != 0) == wide;
            // The trial's call is wiped and the generator wound back before the result is acted
            // on, so the coming delivery makes the same draws afresh and starts without a call.
            b.mb_noBall = b.mb_wide = 0;
            GameRandSetState(state);
            if (hit)
                return true;
            // Only one draw is skipped, not the whole trial, so the states tried overlap and none
            // is passed over.
            GameRand();
        }
        return false;
    }

    void Watch()
    {
        // The flag belongs to the current match, so this has to follow NewMatch in a test that
        // starts one. Old events are dropped so that the searches below see only what comes next.
        m->mb_watched = 1;
        g_liveBallReplay.mv_events.clear();
    }

    std::vector<std::string> Texts() const
    {
        // The texts keep the order in which they were recorded, and repeated lines are kept, so
        // the size tells how many lines were shown.
        std::vector<std::string> texts;
        for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
            if (e.mi_code == VIEW_TEXT)
                texts.emplace_back(e.GetText());
        return texts;
    }

    const CMatchViewEvent* FindText(const std::string& text) const
    {
        // The whole text must match, and the first match is returned. The pointer leads into the
        // replay's own list, so it should be read before the list is cleared or added to.
        for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
            if (e.mi_code == VIEW_TEXT && text == e.GetText())
                return &e;
        return nullptr;
    }

    const CMatchViewEvent* FindCode(int code) const
    {
        // Returns the first event with the code, whatever its other values; used for events that
        // carry no text, such as the sounds of the calls.
        for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
            if (e.mi_code == code)
                return &e;
        return nullptr;
    }

    // The run-up lines (shown from the ball's first tick, in white) of forty
    // deliveries.
    std::set<std::string> RunUpLines()
    {
        std::set<std::string> lines;
        // The wording is drawn at random, so one delivery shows only one of the variants. If three
        // are equally likely, the chance that forty deliveries miss one of them is below one in a
        // million.
        for (int i = 0; i < 40; ++i) {
            g_liveBallReplay.mv_events.clear();
            m->DeliverBall();
            // A start and end of 0 pick out the run-up line. The calls for extras begin at the
            // release or later and last 20 ticks, so an unplanned no ball or wide does not get
            // into the set.
            for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
                if (e.mi_code == VIEW_TEXT && e.mi_start == 0 && e.mi_end == 0) {
                    EXPECT_EQ(e.mi_colour, 0xFFFFFFFFu);
                    lines.insert(e.GetText());
                }
        }
        return lines;
    }
};

// ------------------------------------------------------------------ quality

TEST_F(DeliveryTest, QualityFollowsSkillMoraleEnergyPitchAgeAndWeather)
{
    // Every case starts from settings that leave q alone: morale 50, energy
    // above 80, and for pace bounce 4.5, ball age 15 with movement 100; for
    // spin (skill below 70) bounce 4.25, turn 1.5 and an old ball; no
    // weather category. The cached values are not refreshed mid-over.
    struct Case {
        const char* what;
        int type;
        float skill;
        float morale;
        float energy;
        float bounce;
        float turn;
        int age;
        float movement;
        int category;
        // This goes into the planned ball. It matters for wrist spin, where turn counts for a leg
        // break but not for a straight ball.
        int movementCode;
        float expected;
    };
    // A skill of 60 has a factor of 1, so the later rows show each other factor on its own: morale
    // 100 gives 60 x 1.2 = 72, energy 0 gives 60 x 0.55 = 33, and a new ball gives a pace bowler
    // 60 x 1.3 = 78 but a spinner 60 x 0.65 = 39. Only the skill step is clamped to 1 to 100:
    // skill 5 gives 1, which full morale then raises to 1.2.
    const Case cases[] = {
        {"skill 80 starts at 80 x 1.16", 1, 80, 50, 100, 4.5f, 5, 15, 100, 0, 9001, 92.8f},
        {"skill 75", 1, 75, 50, 100, 4.5f, 5, 15, 100, 0, 9001, 80.625f},
        {"skill 100 held to 100", 1, 100, 50, 100, 4.5f, 5, 15, 100, 0, 9001, 100.0f},
        {"skill above 100 clamped first", 1, 150, 50, 100, 4.5f, 5, 15, 100, 0, 9001, 100.0f},
        {"skill 60", 1, 60, 50, 100, 4.5f, 5, 15, 100, 0, 9001, 60.0f},
        {"skill 50", 1, 50, 50, 100, 4.5f, 5, 15, 100, 0, 9001, 40.0f},
        {"skill 45", 1, 45, 50, 100, 4.5f, 5, 15, 100, 0, 9001, 33.75f},
        {"skill 40", 1, 40, 50, 100, 4.5f, 5, 15, 100, 0, 9001, 24.0f},
        {"skill 35", 1, 35, 50, 100, 4.5f, 5, 15, 100, 0, 9001, 19.25f},
        {"skill 30 gives 30 x 0.3", 1, 30, 50, 100, 4.5f, 5, 15, 100, 0, 9001, 9.0f},
        {"skill 5 clamped to 1", 1, 5, 50, 100, 4.5f, 5, 15, 100, 0, 9001, 1.0f},
        {"negative skill clamped to 1", 1, -20, 50, 100, 4.5f, 5, 15, 100, 0, 9001, 1.0f},
        {"clamp to 1 comes before morale", 1, 5, 100, 100, 4.5f, 5, 15, 100, 0, 9001, 1.2f},
        {"morale 100", 1, 60, 100, 100, 4.5f, 5, 15, 100, 0, 9001, 72.0f},
        {"morale 0", 1, 60, 0, 100, 4.5f, 5, 15, 100, 0, 9001, 48.0f},
        {"energy 81 leaves q", 1, 60, 50, 81, 4.5f, 5, 15, 100, 0, 9001, 60.0f},
        {"energy 80 x 0.95", 1, 60, 50, 80, 4.5f, 5, 15, 100, 0, 9001, 57.0f},
        {"energy 0 x 0.55", 1, 60, 50, 0, 4.5f, 5, 15, 100, 0, 9001, 33.0f},
        {"pace bounce 2", 1, 60, 50, 100, 2.0f, 5, 15, 100, 0, 9001, 64.8f},
        {"pace bounce 6", 1, 60, 50, 100, 6.0f, 5, 15, 100, 0, 9001, 46.285713f},
        {"pace bounce 8", 1, 60, 50, 100, 8.0f, 5, 15, 100, 0, 9001, 42.0f},
        {"pace new ball", 1, 60, 50, 100, 4.5f, 5, 5, 100, 0, 9001, 78.0f},
        {"pace ball 30 overs old", 1, 60, 50, 100, 4.5f, 5, 30, 100, 0, 9001, 54.0f},
        {"pace ball 60 overs old", 1, 60, 50, 100, 4.5f, 5, 60, 100, 0, 9001, 40.2f},
        {"pace weather 1", 2, 60, 50, 100, 4.5f, 5, 15, 100, 1, 9001, 67.8f},
        {"pace weather 5", 2, 60, 50, 100, 4.5f, 5, 15, 100, 5, 9001, 58.2f},
        {"spin settings leave q", 5, 60, 50, 100, 4.25f, 1.5f, 30, 100, 0, 9008, 60.0f},
        {"spin bounce 2 once", 5, 60, 50, 100, 2.0f, 1.5f, 30, 100, 0, 9008, 64.2f},
        {"spin bounce 1 x 1.11", 5, 60, 50, 100, 1.0f, 1.5f, 30, 100, 0, 9008, 66.6f},
        {"finger spin turn 6", 5, 60, 50, 100, 4.25f, 6.0f, 30, 100, 0, 9008, 34.285713f},
        {"wrist spin straight ignores turn", 6, 60, 50, 100, 4.25f, 6.0f, 30, 100, 0, 9001, 60.0f},
        {"wrist spin leg break turn 6", 6, 60, 50, 100, 4.25f, 6.0f, 30, 100, 0, 9007, 34.285713f},
        {"spin new ball", 6, 60, 50, 100, 4.25f, 1.5f, 5, 100, 0, 9007, 39.0f},
        {"spin ball 15 overs old", 5, 60, 50, 100, 4.25f, 1.5f, 15, 100, 0, 9008, 39.0f},
        {"spin weather 2", 5, 60, 50, 100, 4.25f, 1.5f, 30, 100, 2, 9008, 45.0f},
        {"weather 6 for everyone", 6, 60, 50, 100, 4.25f, 1.5f, 30, 100, 6, 9007, 57.0f},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows share the same expectation below.
        SCOPED_TRACE(c.what);
        NewMatch();
        SetUpMatch();
        UsePlan(c.type, {PlanBall(LENGTH_GOOD, c.movementCode, 5)});
        Innings().mi_balls = 7; // mid-over: the cached values below stay
        CBallWork& b = m->m_ball;
        // The cached type must not be 0 here, because 0 counts as nothing cached and would make
        // the delivery overwrite the values set below even in the middle of an over.
        b.mi_bowlerType = c.type;
        b.mf_bowlerSkill = c.skill;
        b.mf_bowlerMorale = c.morale;
        b.mf_bowlerEnergy = c.energy;
        b.mf_bowlerMovement = c.movement;
        m->m_pitch.mf_bounce = c.bounce;
        m->m_pitch.mf_turn = c.turn;
        // The category can be set directly because mid-over the delivery does not work it out
        // again from the weather value.
        m->m_pitch.mi_weatherCategory = c.category;
        m->mi_ballAge = c.age;
        m->DeliverBall();
        // The tolerance grows with the expected value, so a quality of 1 is checked as strictly as
        // one of 100: 92.8 may be off by less than 0.001.
        EXPECT_NEAR(b.mf_deliveryQuality, c.expected, c.expected * 1e-5f);
    }
}

// Two separate things are refreshed, the bowler's cached values and the pitch's weather category.
// They usually go together, but an empty cache refreshes only the bowler.
TEST_F(DeliveryTest, CachedValuesRefreshAtTheFirstBallOfAnOverOrEveryBall)
{
    enum User { NONE, FIELDING, BATTING }; // whose side is the user's
    struct Case {
        const char* what;
        int frequency;
        User user;
        // Six legal balls make an over, so 12 stands before the first ball of the third over and 7
        // lies within the second.
        int legalBalls;
        int extrasThisOver;
        int cachedType;
        bool refreshed;
        bool weatherRead;
    };
    // Frequency 0 refreshes at each ball only while the user's side is fielding; otherwise it acts
    // like frequency 1, at the first ball of an over. The first ball means a whole number of overs
    // and no extra yet: 12 legal balls with one extra is a re-bowled ball and keeps the cached
    // values.
    const Case cases[] = {
        {"every ball: the user's bowler", 0, FIELDING, 7, 1, 2, true, true},
        {"every ball: the computer's bowler to the user's batsmen, mid-over", 0, BATTING, 7, 1, 2, false, false},
        {"every ball: the computer's bowler to the user's batsmen, first ball", 0, BATTING, 12, 0, 2, true, true},
        {"every ball with no user side left (Autoplay): mid-over", 0, NONE, 7, 0, 2, false, false},
        {"every ball with no user side left: first ball of an over", 0, NONE, 12, 0, 2, true, true},
        {"first ball of an over", 1, NONE, 12, 0, 2, true, true},
        {"mid-over", 1, NONE, 7, 0, 2, false, false},
        {"re-bowled first ball", 1, NONE, 12, 1, 2, false, false},
        {"no type cached yet", 1, NONE, 7, 0, 0, true, false},
        {"other frequency never", 2, NONE, 12, 0, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewMatch();
        SetUpMatch();
        Bowl(3);
        m->mb_decisionFrequency = static_cast<uint8_t>(c.frequency);
        const bool awayFields = Innings().mi_fieldingSide == m->mi_awayId;
        // The comparison turns the user's role into a side. With the away side fielding, FIELDING
        // gives true == true, so the away side is the user's; BATTING gives false == true for away
        // and true for home. The NONE check is needed because false == false would otherwise make
        // one side the user's.
        m->mb_awayHuman = (c.user == FIELDING) == awayFields && c.user != NONE;
        m->mb_homeHuman = (c.user == BATTING) == awayFields && c.user != NONE;
        // Confirms that the flags give the intended roles, as a mistake in the mapping above would
        // make the rows test something else.
        ASSERT_EQ(m->SideIsHuman(Innings().mi_fieldingSide), c.user == FIELDING);
        ASSERT_EQ(m->SideIsHuman(Innings().mi_battingSide), c.user == BATTING);
        Innings().mi_balls = c.legalBalls;
        m->mi_extrasThisOver = c.extrasThisOver;
        // The category starts at -7 so that an untouched value can be told from one read from the
        // ground for weather 90.
        m->m_pitch.mi_weatherCategory = -7;
        m->m_pitch.mf_weather = 90.0f;
        CBallWork& b = m->m_ball;
        b.mi_bowlerType = c.cachedType;
        // The cached values run from 11 to 16 and the records below from 81 to 86, apart from the
        // form. Each field has its own number, so a value copied into the wrong field shows up
        // too.
        b.mf_bowlerSkill = 11.0f;
        b.mf_bowlerMovement = 12.0f;
        b.mf_bowlerEnergy = 13.0f;
        b.mf_bowlerMorale = 14.0f;
        b.mi_bowlerConsistency = 15;
        b.mi_bowlerForm = 16;
        CPlayer& p = BowlerRecord(3);
        p.mi_bowlingSkill = 81;
        p.mi_movement = 82;
        p.mi_consistency = 83;
        // The form is cached as a whole number with the fraction dropped: 4.7 is expected as 4,
        // not 5.
        p.mf_bowlingForm = 4.7f;
        m->m_away.m_players[3].mf_energy = 85.0f;
        m->m_away.m_players[3].mf_morale = 86.0f;

        m->DeliverBall();

        if (c.refreshed) {
            EXPECT_EQ(b.mi_bowlerType, 3);
            EXPECT_FLOAT_EQ(b.mf_bowlerSkill, 81.0f);
            EXPECT_FLOAT_EQ(b.mf_bowlerMovement, 82.0f);
            EXPECT_EQ(b.mi_bowlerConsistency, 83);
            EXPECT_EQ(b.mi_bowlerForm, 4);
            EXPECT_FLOAT_EQ(b.mf_bowlerEnergy, 85.0f);
            EXPECT_FLOAT_EQ(b.mf_bowlerMorale, 86.0f);
        } else {
            EXPECT_EQ(b.mi_bowlerType, c.cachedType);
            EXPECT_FLOAT_EQ(b.mf_bowlerSkill, 11.0f);
            EXPECT_FLOAT_EQ(b.mf_bowlerMovement, 12.0f);
            EXPECT_EQ(b.mi_bowlerConsistency, 15);
            EXPECT_EQ(b.mi_bowlerForm, 16);
            EXPECT_FLOAT_EQ(b.mf_bowlerEnergy, 13.0f);
            EXPECT_FLOAT_EQ(b.mf_bowlerMorale, 14.0f);
        }
        // The expected category is asked from the same ground with the same weather value, so the
        // test does not depend on where that ground draws its limits.
        const int category = g_Grounds[static_cast<size_t>(FindGroundIndex(m->mi_groundId))].GetWeatherCategory(90.0f);
        EXPECT_EQ(m->m_pitch.mi_weatherCategory, c.weatherRead ? category : -7);
    }
}

// ------------------------------------------------------------- the plan

TEST_F(DeliveryTest, PlanBallsAreBowledInTurnAndWrapToTheFirst)
{
    // The three balls differ in length, movement and effort, so a wrong index shows in each of the
    // checks below.
    UsePlan(1, {PlanBall(LENGTH_GOOD, MOVE_IN_SWING, 3), PlanBall(LENGTH_SHORT_OUTSIDE_OFF, MOVE_OUT_SWING, 7),
                PlanBall(LENGTH_BOUNCER, MOVE_SLOWER, 9)});
    // A reference to the bowler's own counter, so each pass sees the value the delivery has just
    // left.
    const int32_t& next = m->m_away.m_players[1].mi_nextPlanBall[m->mi_striker];
    const int lengths[] = {LENGTH_GOOD, LENGTH_SHORT_OUTSIDE_OFF, LENGTH_BOUNCER, LENGTH_GOOD};
    const int movements[] = {MOVE_IN_SWING, MOVE_OUT_SWING, MOVE_SLOWER, MOVE_IN_SWING};
    const int efforts[] = {3, 7, 9, 3};
    // The counter already points at the following ball after a delivery: bowling ball 2 of three
    // leaves 0. Extras are not controlled here, so the plan has to move on after a no ball or a
    // wide as well.
    const int nexts[] = {1, 2, 0, 1};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        m->DeliverBall();
        EXPECT_EQ(m->m_ball.mi_lengthCode, lengths[i]);
        EXPECT_EQ(m->m_ball.mi_movementCode, movements[i]);
        EXPECT_EQ(m->m_ball.mi_effort, efforts[i]);
        EXPECT_EQ(next, nexts[i]);
    }
}

TEST_F(DeliveryTest, NextBallPastAShorterPlanWrapsBeforeItIsRead)
{
    UsePlan(1, {PlanBall(LENGTH_GOOD, MOVE_IN_SWING, 3), PlanBall(LENGTH_YORKER, MOVE_OUT_SWING, 7),
                PlanBall(LENGTH_BOUNCER, MOVE_SLOWER, 9)});
    int32_t& next = m->m_away.m_players[1].mi_nextPlanBall[m->mi_striker];
    next = 7; // left by a longer plan: 7 wraps to ball 1
    m->DeliverBall();
    // With three balls, 7 % 3 = 1 selects the yorker, and the counter then moves to 2.
    EXPECT_EQ(m->m_ball.mi_lengthCode, LENGTH_YORKER);
    EXPECT_EQ(next, 2);
    // A negative counter goes to the first ball and is not wrapped by remainder; counting back
    // from the end would have picked the last ball, the bouncer.
    next = -4;
    m->DeliverBall();
    EXPECT_EQ(m->m_ball.mi_lengthCode, LENGTH_GOOD);
    EXPECT_EQ(next, 1);
}

TEST_F(DeliveryTest, MissingPlanOrBallsLeaveTheResetCodes)
{
    struct Case {
        const char* what;
        // The other values are used as the index itself. -1 and 999 fall outside the list, and 0
        // is tried with the list emptied.
        int plan;           // -2: an empty plan of our own
        bool emptyList;
    };
    const Case cases[] = {
        {"negative plan index", -1, false},
        {"plan index past the list", 999, false},
        {"plan without balls", -2, false},
        {"empty plan list", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewMatch();
        SetUpMatch();
        // Even the rows with a bad index start from a plan without balls, so only the index or the
        // list is changed afterwards.
        UsePlan(1, {});
        CMatchPlayer& bowler = m->m_away.m_players[1];
        if (c.plan != -2)
            bowler.mi_bowlingPlans[m->mi_striker] = c.plan;
        // The bowler in slot 1 is a pace bowler, so the pace list is the one his index refers to.
        if (c.emptyList)
            g_PaceBowlingPlans.clear();
        // No ball is taken from a plan in these rows, so the counter must still be 5 afterwards,
        // neither wrapped nor moved on.
        bowler.mi_nextPlanBall[m->mi_striker] = 5;
        // The codes are set to something other than the defaults first. A good length and a
        // straight ball afterwards then prove that the delivery reset them.
        m->m_ball.mi_lengthCode = LENGTH_BOUNCER;
        m->m_ball.mi_movementCode = MOVE_SPECIALITY;
        m->DeliverBall();
        EXPECT_EQ(m->m_ball.mi_lengthCode, LENGTH_GOOD);
        EXPECT_EQ(m->m_ball.mi_movementCode, MOVE_STRAIGHT);
        EXPECT_EQ(bowler.mi_nextPlanBall[m->mi_striker], 5);
        // The delivery still goes through to a usable quality when there is no ball to read from a
        // plan.
        EXPECT_GE(m->m_ball.mf_deliveryQuality, 1.0f);
    }
}

// ------------------------------------------------------------------ extras

TEST_F(DeliveryTest, NoBallAndWideChancesByTypeSkillEffortAndEarlierExtras)
{
    struct Case {
        int matchType;
        int type;
        float skill;
        int effort;
        // These are the bowler's figures for the innings. They raise the chance of another call of
        // the same kind, while the separate count for the over can stop calls altogether.
        int earlierNoBalls;
        int earlierWides;
        float noBall;
        float wide;
    };
    // The expected values are written as products so that each factor can be seen. The last factor
    // in a row with two earlier extras of that kind is 1.27, and with three it is 1.45; a single
    // earlier one adds nothing. For type 3 with effort 1 and three earlier no balls, 0.012 x 0.4 x
    // 1.45 gives 0.00696.
    const Case cases[] = {
        {MATCHTYPE_ONE_DAY, 1, 95, 7, 0, 0, 0.018f * 1.1f, 0.016f},
        {MATCHTYPE_ONE_DAY, 1, 50, 5, 1, 1, 0.023f, 0.016f * 1.25f},
        {MATCHTYPE_ONE_DAY, 2, 85, 8, 2, 0, 0.0172f * 1.3f * 1.27f, 0.016f * 0.8f},
        {MATCHTYPE_ONE_DAY, 3, 95, 1, 3, 2, 0.012f * 0.4f * 1.45f, 0.016f * 0.5f * 0.8f * 0.85f * 1.27f},
        {MATCHTYPE_ONE_DAY, 4, 75, 9, 5, 3, 0.0165f * 1.65f * 1.65f, 0.016f * 1.4f * 1.45f},
        {MATCHTYPE_ONE_DAY, 5, 95, 2, 0, 4, (0.003f - 0.002f) * 0.8f, 0.002f * 0.75f * 0.8f * 0.85f * 1.6f},
        {MATCHTYPE_ONE_DAY, 6, 40, 0, 0, 9, 0.018f, 0.002f * 0.3f * 1.2f * 1.6f},
        {MATCHTYPE_ONE_DAY, 6, 85, 8, 0, 0, (0.003f - 0.001f) * 1.2f, 0.002f * 0.8f},
        {MATCHTYPE_ONE_DAY, 0, 60, 9, 0, 0, 0.03f, 0.035f * 1.4f},
        {MATCHTYPE_ONE_DAY, 0, 40, 10, 2, 0, 0.03f * 1.27f, 0.035f * 2.5f * 1.2f},
        // A twenty-over match's kind calls wides more tightly.
        {MATCHTYPE_20_OVERS, 7, 60, 9, 0, 0, 0.0106f, 0.002f * 1.4f * TWENTY_OVER_PLAY.mf_wideFactor},
        {MATCHTYPE_TEST, 1, 50, 6, 0, 0, 0.023f, 0.0023f * 1.35f},
        {MATCHTYPE_TEST, 1, 95, 10, 0, 0, 0.018f, 0.0023f * 2.3f},
        {MATCHTYPE_TEST, 2, 95, 10, 0, 0, 0.014f, 0.0023f * 2.3f * 0.85f * 0.88f},
        {MATCHTYPE_TEST, 2, 55, 5, 0, 0, 0.02f, 0.0023f},
        {MATCHTYPE_MULTI_DAY, 5, 50, 5, 0, 3, 0.013f, 0.0004f * 1.45f},
        {MATCHTYPE_MULTI_DAY, 0, 50, 10, 0, 0, 0.03f, 0.008f * 2.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "match type " << c.matchType << ", bowling type " << c.type
                                          << ", skill " << c.skill << ", effort " << c.effort);
        // The match is not restarted between rows, so each row writes the match type, the bowling
        // type, the earlier extras, the skill and the effort anew.
        m->mi_matchType = c.matchType;
        // Types up to 6 use the slot of the same number. A higher type has no such slot and is
        // written into the record of slot 7.
        const int slot = c.type <= 6 ? c.type : 7;
        BowlerRecord(slot).mi_bowlingType = c.type;
        Bowl(slot);
        BowlerLine(slot).mi_noBalls = c.earlierNoBalls;
        BowlerLine(slot).mi_wides = c.earlierWides;
        m->m_ball.mf_bowlerSkill = c.skill;
        m->m_ball.mi_effort = c.effort;
        m->DecideExtras();
        // The chances are read back rather than the calls, so it does not matter which way the
        // draw falls in this test.
        EXPECT_NEAR(m->m_ball.mf_noBallChance, c.noBall, c.noBall * 1e-5f);
        EXPECT_NEAR(m->m_ball.mf_wideChance, c.wide, c.wide * 1e-5f);
    }
}

TEST_F(DeliveryTest, FourExtrasInAnOverStopFurtherCalls)
{
    Bowl(0);
    // This finds one state that gives a no ball with no extras in the over. Replaying it below
    // leaves the number of extras held as the only difference between the passes.
    ASSERT_TRUE(SeekExtras(60.0f, 5, true, false));
    const uint32_t state = GameRandState();
    for (int held : {3, 4, 6}) {
        SCOPED_TRACE(held);
        GameRandSetState(state);
        m->mi_extrasThisOver = held;
        m->m_ball.mb_noBall = m->m_ball.mb_wide = 0;
        m->DecideExtras();
        // The limit counts extras already bowled: with 3 a fourth is still allowed, with 4 or more
        // the same draw gives a legal ball.
        EXPECT_EQ(m->m_ball.mb_noBall, held < 4 ? 1 : 0);
        EXPECT_EQ(m->m_ball.mb_wide, 0);
    }

    // A whole over of a wayward bowler: once four extras are in it, every
    // later delivery of the over is a legal ball.
    NewMatch();
    SetUpMatch();
    UsePlan(0, {PlanBall(LENGTH_GOOD, MOVE_STRAIGHT, 10)});
    BowlerRecord(0).mi_bowlingSkill = 40;
    int extras = 0;
    // DeliverBall does not close the over, so the count of extras runs on through all 300
    // deliveries. At skill 40 and effort 10 about 13 in 100 deliveries would be extras, some 40 in
    // all, so without the limit the total would go far past four.
    for (int i = 0; i < 300; ++i) {
        m->DeliverBall();
        const bool extra = m->m_ball.mb_noBall || m->m_ball.mb_wide;
        if (extra) {
            ++extras;
            EXPECT_LE(extras, 4) << "delivery " << i;
        }
        // The count for the over must rise with each extra and stay unchanged by a legal ball.
        EXPECT_EQ(m->mi_extrasThisOver, extras);
    }
    EXPECT_EQ(extras, 4);
    // The four extras do not count as balls of the innings: 300 - 4 = 296.
    EXPECT_EQ(Innings().mi_balls, 296);
}

TEST_F(DeliveryTest, NoBallAndWideTogetherAreANoBallOnly)
{
    Bowl(0);
    m->m_ball.mf_bowlerSkill = 40.0f;
    m->m_ball.mi_effort = 10;
    m->DecideExtras();
    // The first call to DecideExtras is made only to obtain the chances for this bowler; the flags
    // it leaves are cleared before the real check.
    const float p = m->m_ball.mf_noBallChance;
    const float w = m->m_ball.mf_wideChance;
    // Find a pair of draws that calls both.
    bool found = false;
    uint32_t state = 0;
    // Both calls come up together with a chance of about 0.03 x 0.105, roughly once in 300 states,
    // so the bound leaves ample room.
    for (int i = 0; i < 100000 && !found; ++i) {
        state = GameRandState();
        // The no ball is drawn first and the wide second, and both draws are made whatever the
        // first gives. This copy must keep the same order and comparison as DecideExtras, or the
        // state found would not give both calls.
        const bool noBall = static_cast<float>(GameRand() % 1001) < p * 1000.0f;
        const bool wide = static_cast<float>(GameRand() % 1001) < w * 1000.0f;
        found = noBall && wide;
        // Winds back and moves on by one draw, so the next pass starts from the following state.
        // After a hit the generator has moved too, hence the return to `state` below.
        GameRandSetState(state);
        GameRand();
    }
    ASSERT_TRUE(found);
    GameRandSetState(state);
    m->m_ball.mb_noBall = m->m_ball.mb_wide = 0;
    m->DecideExtras();
    EXPECT_EQ(m->m_ball.mb_noBall, 1);
    EXPECT_EQ(m->m_ball.mb_wide, 0);
}

// The frequencies of many calls match the chances the formulas give: 100 000
// deliveries per bowling type in a one-day match, a wayward bowler (skill
// 40, effort 10) with no earlier extras. A wide is only counted when the
// same delivery is not also a no ball.
TEST_F(DeliveryTest, NoBallAndWideFrequenciesMatchTheirChances)
{
    // The number of trials keeps the scatter within the 10% allowed below.
    constexpr int DELIVERIES = 100000;
    const float noBall[7] = {0.03f, 0.023f, 0.02f, 0.016f, 0.017f, 0.018f, 0.018f};
    const float wide[7] = {0.105f, 0.05f, 0.048f, 0.048f, 0.048f, 0.006f, 0.006f};
    // A fixed seed makes the run repeatable, so the frequencies come out the same each time.
    GameSrand(20261214);
    for (int type = 0; type <= 6; ++type) {
        SCOPED_TRACE(::testing::Message() << "bowling type " << type);
        Bowl(type);
        CBallWork& b = m->m_ball;
        b.mf_bowlerSkill = 40.0f;
        b.mi_effort = 10;
        int noBalls = 0;
        int wides = 0;
        for (int i = 0; i < DELIVERIES; ++i) {
            b.mb_noBall = b.mb_wide = 0;
            // The chances rise with the bowler's earlier extras, and four extras in the over stop
            // the calls. Both are cleared before each trial so that all trials have the same
            // chance.
            BowlerLine(type).mi_noBalls = 0;
            BowlerLine(type).mi_wides = 0;
            m->mi_extrasThisOver = 0;
            m->DecideExtras();
            noBalls += b.mb_noBall;
            wides += b.mb_wide;
        }
        EXPECT_NEAR(b.mf_noBallChance, noBall[type], noBall[type] * 1e-5f);
        EXPECT_NEAR(b.mf_wideChance, wide[type], wide[type] * 1e-5f);
        // The draw compares whole residues with the single-precision chance
        // x 1000, so the chance as computed decides a residue at the edge
        // (0.002 x 2.5 x 1.2 lands just above 0.006 and lets residue 6 in).
        const double pn = ExactDrawChance(b.mf_noBallChance);
        // A wide only counts when the no ball draw has failed, so its chance is multiplied by the
        // share of deliveries that are not no balls.
        const double pw = ExactDrawChance(b.mf_wideChance) * (1.0 - pn);
        const double fn = static_cast<double>(noBalls) / DELIVERIES;
        const double fw = static_cast<double>(wides) / DELIVERIES;
        // The tolerance is a tenth of the expected share. The rarest call, the wide of a spinner,
        // is expected about 690 times, so it may be off by about 69.
        EXPECT_NEAR(fn, pn, 0.1 * pn);
        EXPECT_NEAR(fw, pw, 0.1 * pw);
    }
}

// ------------------------------------------------------------------- counts

TEST_F(DeliveryTest, LegalBallsAndExtrasAreCountedApart)
{
    struct Case {
        const char* what;
        bool noBall;
        bool wide;
    };
    const Case cases[] = {{"legal ball", false, false}, {"no ball", true, false}, {"wide", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewMatch();
        SetUpMatch();
        UsePlan(2, {PlanBall(LENGTH_GOOD, MOVE_STRAIGHT, 10)});
        m->mb_decisionFrequency = 0;
        // Twenty legal balls are three overs and two balls, so this delivery falls in the middle
        // of an over.
        Innings().mi_balls = 20;
        BowlerLine(2).mi_balls = 8;
        BowlerLine(2).mi_spellBalls = 5;
        Innings().m_currentOver.mi_runs = 3;
        // One extra is already in the over: enough to show that the count is raised by one and not
        // set, and still below the four that would stop a call.
        m->mi_extrasThisOver = 1;
        // The flag starts at the opposite of the expected result, so the test fails if the
        // delivery leaves it alone.
        m->mb_extraDelivery = c.noBall || c.wide ? 0 : 1;
        // The effort given here is the one in the plan above. The seek follows the counters
        // because the extras held in the over take part in the decision.
        ASSERT_TRUE(SeekExtras(60.0f, 10, c.noBall, c.wide));
        m->DeliverBall();
        ASSERT_EQ(m->m_ball.mb_noBall, c.noBall ? 1 : 0);
        ASSERT_EQ(m->m_ball.mb_wide, c.wide ? 1 : 0);
        const bool extra = c.noBall || c.wide;
        // A legal ball raises the innings, the bowler's total and his spell by one each; an extra
        // leaves all three as they were.
        EXPECT_EQ(Innings().mi_balls, extra ? 20 : 21);
        EXPECT_EQ(BowlerLine(2).mi_balls, extra ? 8 : 9);
        EXPECT_EQ(BowlerLine(2).mi_spellBalls, extra ? 5 : 6);
        EXPECT_EQ(m->mi_extrasThisOver, extra ? 2 : 1);
        EXPECT_EQ(m->mb_extraDelivery, extra ? 1 : 0);
        // An extra adds its one run to the current over at once, 3 to 4, while the innings total
        // and the bowler's extras still stand at 0 below.
        EXPECT_EQ(Innings().m_currentOver.mi_runs, extra ? 4 : 3);
        // The extra itself is booked to the innings and the bowler after the ball.
        EXPECT_EQ(BowlerLine(2).mi_noBalls + BowlerLine(2).mi_wides, 0);
        EXPECT_EQ(Innings().GetTotal(), 0);
    }
}

// --------------------------------------------------------------- geometry

TEST_F(DeliveryTest, TicksAndRunUpByBowlingType)
{
    struct Case {
        int type;
        int release;
        float runUpX;
        float runUpY;
        int bounce;
        int arrival;
    };
    // Pace bowlers release at tick 100 and spinners at 50, so flight times are differences: a type
    // 1 ball pitches 40 ticks after the release and arrives after 51, a type 5 ball after 58 and
    // 76.
    const Case cases[] = {
        {0, 100, 388, 334, 140, 151}, {1, 100, 388, 330, 140, 151}, {2, 100, 388, 329, 143, 158},
        {3, 100, 388, 327, 150, 165}, {4, 100, 388, 325, 153, 170}, {5, 50, 382, 322, 108, 126},
        {6, 50, 395, 322, 108, 126},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        NewMatch();
        SetUpMatch();
        UsePlan(c.type, {PlanBall(LENGTH_GOOD, MOVE_OUT_SWING, 5)});
        // A legal ball is needed because a wide gets its own pitching point and line instead of
        // the ones checked here.
        ASSERT_TRUE(SeekExtras(60.0f, 5, false, false));
        m->DeliverBall();
        const CBallWork& b = m->m_ball;
        EXPECT_EQ(b.mi_runUpTick, 0);
        EXPECT_EQ(b.mi_releaseTick, c.release);
        EXPECT_EQ(b.mi_bounceTick, c.bounce);
        EXPECT_EQ(b.mi_arrivalTick, c.arrival);
        EXPECT_FLOAT_EQ(b.mf_releaseX, 388.0f);
        // The y coordinate falls along the ball's way: release at 307, a good length pitching
        // between 259 and 265.9, and the line point at 255.
        EXPECT_FLOAT_EQ(b.mf_releaseY, 307.0f);
        EXPECT_FLOAT_EQ(b.mf_followStartX, c.runUpX); // the run-up start
        EXPECT_FLOAT_EQ(b.mf_followStartY, c.runUpY);
        EXPECT_FLOAT_EQ(b.mf_followEndX, 381.0f);
        EXPECT_FLOAT_EQ(b.mf_followEndY, 290.0f);
        // The ball and the bowler start the run-up from the same point, so both markers must show
        // it.
        for (int slot : {SLOT_BALL, SLOT_BOWLER}) {
            EXPECT_FLOAT_EQ(g_viewScene.m_markers[slot].mf_x, c.runUpX);
            EXPECT_FLOAT_EQ(g_viewScene.m_markers[slot].mf_y, c.runUpY);
            EXPECT_FLOAT_EQ(g_viewScene.m_markers[slot].mf_z, -1.0f);
        }
        // A good length pitches in front of the batsman.
        EXPECT_GE(b.mf_bounceX, 389.0f);
        // The pitching point has a random part, so only its range is checked; the small addition
        // allows for single-precision rounding of the upper end.
        EXPECT_LE(b.mf_bounceX, 392.9f + 1e-4f);
        EXPECT_GE(b.mf_bounceY, 259.0f);
        EXPECT_LE(b.mf_bounceY, 265.9f + 1e-4f);
        EXPECT_FLOAT_EQ(g_ballInPlay.mf_lineX, 388.0f);
        EXPECT_FLOAT_EQ(g_ballInPlay.mf_lineY, 255.0f);
    }
}

TEST_F(DeliveryTest, LengthDecidesWhereAndWhenTheBallPitches)
{
    for (int type = 0; type <= 6; ++type) {
        SCOPED_TRACE(type);
        // A new match for each length keeps the plan, the extras and the cached values of one case
        // out of the next.
        for (int length : {LENGTH_YORKER, LENGTH_BOUNCER, LENGTH_SHORT_OUTSIDE_OFF}) {
            NewMatch();
            SetUpMatch();
            UsePlan(type, {PlanBall(length, MOVE_STRAIGHT, 5)});
            ASSERT_TRUE(SeekExtras(60.0f, 5, false, false));
            m->DeliverBall();
            const CBallWork& b = m->m_ball;
            if (length == LENGTH_YORKER) {
                // It reaches the batsman at the tick it pitches.
                EXPECT_EQ(b.mi_arrivalTick, b.mi_bounceTick);
                EXPECT_GE(b.mf_bounceY, 254.0f);
                EXPECT_LE(b.mf_bounceY, 255.9f + 1e-4f);
            } else if (length == LENGTH_BOUNCER) {
                // The bouncer pitches after three tenths of the flight, rounded down: a flight of
                // 51 ticks gives 15.3 and so 15, one of 76 gives 22.8 and so 22.
                const int flight = b.mi_arrivalTick - b.mi_releaseTick;
                EXPECT_EQ(b.mi_bounceTick, b.mi_releaseTick + static_cast<int>(0.3f * static_cast<float>(flight)));
                EXPECT_GT(b.mf_bounceY, 274.0f);
                EXPECT_LE(b.mf_bounceY, 284.0f);
                EXPECT_GE(b.mf_bounceX, 390.0f);
            } else {
                // This length pitches further from the batsman than a good length, which ends at
                // 265.9, and nearer to him than the bouncer, which starts above 274.
                EXPECT_GE(b.mf_bounceY, 264.0f);
                EXPECT_LE(b.mf_bounceY, 272.9f + 1e-4f);
            }
        }
    }
    // A fast bowler's bouncer pitches 15 ticks after the release (0.3 x 51).
    NewMatch();
    SetUpMatch();
    UsePlan(1, {PlanBall(LENGTH_BOUNCER, MOVE_STRAIGHT, 5)});
    m->DeliverBall();
    EXPECT_EQ(m->m_ball.mi_bounceTick, 115);
}

TEST_F(DeliveryTest, LineByMovementAndFromTheOtherSide)
{
    struct Case {
        int movement;
        float line;
        float otherSideLine;
    };
    // For the moving balls the two lines mirror each other about x = 393 and add up to 786: an off
    // break goes to 395 from one side and 391 from the other. The straight kinds are the
    // exception, with 388 and 390. An unknown movement code gets the same lines as the slower
    // ball.
    const Case cases[] = {
        {MOVE_STRAIGHT, 388, 390},   {MOVE_STRAIGHT_ONE, 388, 390}, {MOVE_WRONGUN, 388, 390},
        {MOVE_IN_SWING, 393, 393},   {MOVE_LEG_CUTTER, 393, 393},   {MOVE_OUT_SWING, 388, 398},
        {MOVE_OFF_CUTTER, 388, 398}, {MOVE_SLOWER, 391, 395},       {MOVE_LEG_BREAK, 392, 394},
        {MOVE_OFF_BREAK, 395, 391},  {MOVE_SPECIALITY, 395, 391},   {12345, 391, 395},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movement);
        for (int otherSide = 0; otherSide <= 1; ++otherSide) {
            NewMatch();
            SetUpMatch();
            UsePlan(1, {PlanBall(LENGTH_GOOD, c.movement, 5)});
            m->mb_deliverySide = static_cast<uint8_t>(otherSide);
            // The line of a wide is chosen differently, so the table holds only for a ball that is
            // not called.
            ASSERT_TRUE(SeekExtras(60.0f, 5, false, false));
            m->DeliverBall();
            ASSERT_FALSE(m->m_ball.mb_wide);
            EXPECT_FLOAT_EQ(g_ballInPlay.mf_lineX, otherSide ? c.otherSideLine : c.line);
            EXPECT_FLOAT_EQ(m->m_ball.mf_releaseX, otherSide ? 396.0f : 388.0f);
            EXPECT_FLOAT_EQ(m->m_ball.mf_followStartX, otherSide ? 398.0f : 388.0f);
            EXPECT_FLOAT_EQ(m->m_ball.mf_followEndX, otherSide ? 405.0f : 381.0f);
        }
    }
}

TEST_F(DeliveryTest, AWidePassesOutsideTheLineToTheKeeper)
{
    struct Case {
        int movement;
        int bounceLow;
        int lineLow;
    };
    // The movement decides on which side the wide passes. The first two pitch at 398 to 400 and go
    // on to higher x, the others pitch at 385 to 387 and go on to lower x.
    const Case cases[] = {{MOVE_IN_SWING, 398, 403}, {MOVE_WRONGUN, 398, 403}, {MOVE_STRAIGHT, 385, 378},
                          {MOVE_OUT_SWING, 385, 378}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movement);
        NewMatch();
        SetUpMatch();
        UsePlan(1, {PlanBall(LENGTH_GOOD, c.movement, 10)});
        m->mb_decisionFrequency = 0;
        g_viewScene.m_markers[SLOT_KEEPER].mf_y = 100.0f; // far back: the ray is cut at twice the bounce
        ASSERT_TRUE(SeekExtras(60.0f, 10, false, true));
        m->DeliverBall();
        ASSERT_EQ(m->m_ball.mb_wide, 1);
        const float bounceX = m->m_ball.mf_bounceX;
        const float lineX = g_ballInPlay.mf_lineX;
        EXPECT_GE(bounceX, c.bounceLow);
        EXPECT_LE(bounceX, c.bounceLow + 2);
        EXPECT_GE(lineX, c.lineLow);
        EXPECT_LE(lineX, c.lineLow + 3);
        EXPECT_EQ(g_ballInPlay.mb_throughToKeeper, 1);
        // The path from the pitching point through the line point is carried on in the same
        // direction. Pitching at 398 with the line at 403 gives 403 + 5 x 2 = 413; 385 and 378
        // give 378 - 7 x 2 = 364. The fraction is dropped.
        EXPECT_EQ(g_ballInPlay.mi_keeperTakeX, static_cast<int>(lineX - (bounceX - lineX) * 2.0f));
    }

    // With the keeper level with the line point the ray is cut at half the
    // bounce's distance.
    NewMatch();
    SetUpMatch();
    UsePlan(1, {PlanBall(LENGTH_GOOD, MOVE_IN_SWING, 10)});
    // The line point has y = 255, so here the keeper is no distance behind it and the lower limit
    // of the ray applies: 398 and 403 give 403 + 5 x 0.5 = 405.5, taken as 405.
    g_viewScene.m_markers[SLOT_KEEPER].mf_y = 255.0f;
    ASSERT_TRUE(SeekExtras(60.0f, 10, false, true));
    m->DeliverBall();
    ASSERT_EQ(m->m_ball.mb_wide, 1);
    const float lineX = g_ballInPlay.mf_lineX;
    EXPECT_EQ(g_ballInPlay.mi_keeperTakeX, static_cast<int>(lineX - (m->m_ball.mf_bounceX - lineX) * 0.5f));
}

TEST_F(DeliveryTest, KeeperDelayByTypeAndWhereTheKeeperStands)
{
    // The delays are in ticks, indexed by bowling type. Added to the arrival tick they give the
    // tick of the keeper's take.
    const int up[7] = {14, 15, 15, 16, 18, 19, 20};
    const int back[7] = {62, 48, 50, 52, 56, 71, 72};
    // Settings 0 and 1 are written to directly below, so the list must hold at least these two.
    ASSERT_GE(g_FieldSettings.size(), 2u);
    g_FieldSettings[0].mb_keeperUp = 1;
    g_FieldSettings[1].mb_keeperUp = 0;
    for (int type = 0; type <= 6; ++type) {
        SCOPED_TRACE(type);
        Bowl(type);
        m->mi_fieldSetting = 0;
        EXPECT_EQ(m->GetKeeperDelay(), up[type]);
        m->mi_fieldSetting = 1;
        EXPECT_EQ(m->GetKeeperDelay(), back[type]);
        // The size is the first index past the end. This and -1 must not be used to read the list,
        // and both count as standing back.
        m->mi_fieldSetting = static_cast<int>(g_FieldSettings.size()); // no such setting: standing back
        EXPECT_EQ(m->GetKeeperDelay(), back[type]);
        m->mi_fieldSetting = -1;
        EXPECT_EQ(m->GetKeeperDelay(), back[type]);
    }
    // A type outside the tables has no delay, even with a setting that has the keeper up. The type
    // is changed before Bowl so that it is in place when he takes the ball.
    BowlerRecord(8).mi_bowlingType = 9;
    Bowl(8);
    m->mi_fieldSetting = 0;
    EXPECT_EQ(m->GetKeeperDelay(), 0);
}

// ------------------------------------------------------------ leave alone

TEST_F(DeliveryTest, LeavableByMovementThenLength)
{
    struct Case {
        int movement;
        int length;
        double share;   // of deliveries that may be left
    };
    // The movement is tried first, and only a ball it does not clear goes on to the length. An off
    // break has 0.2 from its movement, and the other 0.8 pass with the yorker's 0.85, so 0.2 +
    // 0.68 = 0.88. A straight or in-swinging ball of good length gains nothing from either.
    const Case cases[] = {
        {MOVE_OUT_SWING, LENGTH_GOOD, 1.0},          {MOVE_OFF_CUTTER, LENGTH_YORKER, 1.0},
        {MOVE_STRAIGHT, LENGTH_BOUNCER, 1.0},        {MOVE_STRAIGHT, LENGTH_GOOD, 0.0},
        {MOVE_IN_SWING, LENGTH_GOOD, 0.0},           {MOVE_SLOWER, LENGTH_GOOD, 0.2},
        {MOVE_LEG_BREAK, LENGTH_BOUNCER, 1.0},       {MOVE_STRAIGHT, LENGTH_SHORT_OUTSIDE_OFF, 0.3},
        {MOVE_STRAIGHT, LENGTH_YORKER, 0.85},        {MOVE_OFF_BREAK, LENGTH_YORKER, 0.2 + 0.8 * 0.85},
    };
    // With 2000 deliveries the share scatters by about 0.01 at most, so the tolerance of 0.04 is
    // more than three times that.
    constexpr int DELIVERIES = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.movement << " " << c.length);
        NewMatch();
        SetUpMatch();
        // The plan has a single ball, so its counter wraps to 0 each time and each delivery has
        // the same length and movement.
        UsePlan(5, {PlanBall(c.length, c.movement, 5)});
        int leavable = 0;
        for (int i = 0; i < DELIVERIES; ++i) {
            m->DeliverBall();
            leavable += m->m_ball.mb_leavable;
        }
        EXPECT_NEAR(static_cast<double>(leavable) / DELIVERIES, c.share, 0.04);
    }
}

// ---------------------------------------------------------- watched match

TEST_F(DeliveryTest, CommentaryOnlyInTheWatchedMatchAndNoDrawsForIt)
{
    // A good length, straight, legal ball: the extras and the pitching point
    // take two draws each, watched or not; the watched match's run-up line
    // draws from the view's own generator.
    for (int watched = 0; watched <= 1; ++watched) {
        SCOPED_TRACE(watched);
        NewMatch();
        SetUpMatch();
        UsePlan(1, {PlanBall(LENGTH_GOOD, MOVE_STRAIGHT, 5)});
        if (watched)
            Watch();
        // Samples and previous marker positions are reset in both passes, so the watched and the
        // unwatched delivery start from the same view state.
        g_liveBallReplay.mv_samples.clear();
        for (CViewMarker& marker : g_viewScene.m_markers)
            marker.mf_prevX = marker.mf_prevY = marker.mf_prevZ = -1.0f;
        // The same seed in both passes: if watching used the match's generator, the number of
        // draws would differ between them.
        GameSrand(777);
        const uint32_t before = GameRandState();
        m->DeliverBall();
        // An extra would bring its own random steps and commentary, and the counts of four draws
        // and one text would no longer hold.
        ASSERT_FALSE(m->m_ball.mb_noBall || m->m_ball.mb_wide);
        EXPECT_EQ(CountDraws(before, GameRandState()), 4);
        EXPECT_EQ(Texts().size(), watched ? 1u : 0u);

        // The ball and the bowler are sampled at the start of the run-up.
        int atRunUp = 0;
        // The positions are whole numbers that a float holds exactly, so they can be compared
        // without a tolerance. One sample is expected for each of the two slots.
        for (const CReplaySample& sample : g_liveBallReplay.mv_samples)
            if ((sample.mi_slot == SLOT_BALL || sample.mi_slot == SLOT_BOWLER) && sample.mf_x == 388.0f &&
                sample.mf_y == 330.0f && sample.mf_z == -1.0f)
                ++atRunUp;
        EXPECT_EQ(atRunUp, watched ? 2 : 0);
        if (!watched) {
            EXPECT_TRUE(g_liveBallReplay.mv_samples.empty());
        }
    }
}

TEST_F(DeliveryTest, RunUpLines)
{
    // The ground is a global record and is taken by reference, so the names set here serve all the
    // rows although each row starts a new match.
    CGround& ground = g_Grounds[static_cast<size_t>(FindGroundIndex(m->mi_groundId))];
    rec::SetText(ground.ms_extraText1, "Pavilion End");
    rec::SetText(ground.ms_extraText2, "Sea End");
    struct Case {
        bool extraTexts;
        // Decides which end is named: 0 gives the second text, 1 the first. It keeps its value
        // through the forty deliveries because they do not end the over.
        int endToggle;
        const char* third;
    };
    const Case cases[] = {
        {true, 0, "Away1 runs in from the Sea End"},
        {true, 1, "Away1 runs in from the Pavilion End"},
        {false, 0, "Away1 runs in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.third);
        NewMatch();
        SetUpMatch();
        UsePlan(1, {PlanBall(LENGTH_GOOD, MOVE_STRAIGHT, 5)});
        Watch();
        ground.mb_hasExtraTexts = c.extraTexts ? 1 : 0;
        m->mb_endToggle = static_cast<uint8_t>(c.endToggle);
        const std::set<std::string> expected = {"Away1 runs in to bowl to Home0", "Away1 on his way in", c.third};
        // The sets must be equal, so all three wordings have to turn up and no other line may be
        // shown at the start of the run-up.
        EXPECT_EQ(RunUpLines(), expected);
    }
}

// The bowler's run-up line tells him and the striker from the others of
// their surname in the match; a name of his own stays plain.
TEST_F(DeliveryTest, RunUpLinesTellPlayersOfOneSurnameApart)
{
    struct Case {
        const char* strikerInitials;
        const char* strikerSurname;
        const char* toStriker;
        const char* onHisWay;
    };
    const Case cases[] = {
        {"JD", "Redfern", "CK Redfern runs in to bowl to JD Redfern", "CK Redfern on his way in"},
        {"PQ", "Thakur", "CK Redfern runs in to bowl to Thakur", "CK Redfern on his way in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toStriker);
        NewMatch();
        SetUpMatch();
        // Indexes are those of the global list: 0 is the striker, 5 another home player and 12 the
        // bowler in away slot 1. The Redfern at index 5 is there so that the bowler needs his
        // initials even when the striker has another surname.
        NamePlayer(0, c.strikerInitials, c.strikerSurname);
        NamePlayer(5, "AB", "Redfern");
        NamePlayer(12, "CK", "Redfern");
        UsePlan(1, {PlanBall(LENGTH_GOOD, MOVE_STRAIGHT, 5)});
        Watch();
        const std::set<std::string> lines = RunUpLines();
        // Only these two lines are looked for, as the third wording depends on the ground and is
        // covered by the test before this one.
        EXPECT_EQ(lines.count(c.toStriker), 1u);
        EXPECT_EQ(lines.count(c.onHisWay), 1u);
    }
}

TEST_F(DeliveryTest, ExtraCallsCountsAndKeeperTake)
{
    struct Case {
        bool wide;
        int earlier;        // the bowler's no balls or wides before this one
        const char* count;  // nullptr: no second line
    };
    // The ordinal is the earlier count plus one. The second line appears from the 3rd to the 14th
    // extra of a kind: 2 earlier gives "3rd", 13 gives "14th", and with 14 earlier nothing more is
    // said. The closing words change at the 4th and again at the 5th.
    const Case cases[] = {
        {false, 0, nullptr},
        {false, 1, nullptr},
        {false, 2, "That's his 3rd of the innings, captain won't be happy"},
        {false, 3, "That's his 4th of the innings, he's got a problem there"},
        {false, 4, "That's his 5th so far this innings, not good at all"},
        {false, 13, "That's his 14th so far this innings, not good at all"},
        {false, 14, nullptr},
        {true, 1, nullptr},
        {true, 2, "That's his 3rd wide of the innings, captain won't be happy"},
        {true, 3, "That's his 4th wide of the innings, he's got a problem there"},
        {true, 9, "That's his 10th wide so far this innings, not good at all"},
        {true, 14, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.wide ? "wide " : "no ball ") << c.earlier);
        NewMatch();
        SetUpMatch();
        UsePlan(1, {PlanBall(LENGTH_GOOD, MOVE_STRAIGHT, 10)});
        m->mb_decisionFrequency = 0;
        m->mi_fieldSetting = 0;
        (c.wide ? BowlerLine(1).mi_wides : BowlerLine(1).mi_noBalls) = c.earlier;
        Watch();
        // The seek has to follow the earlier extras set above, because they raise the chance that
        // decides the call.
        ASSERT_TRUE(SeekExtras(60.0f, 10, !c.wide, c.wide));
        m->DeliverBall();
        const CBallWork& b = m->m_ball;
        ASSERT_EQ(b.mb_noBall, c.wide ? 0 : 1);
        ASSERT_EQ(b.mb_wide, c.wide ? 1 : 0);

        // The call: a no ball as the bowler lets go, a wide as it passes.
        const CMatchViewEvent* call = FindText(c.wide ? "WIDE!" : "NO BALL!");
        // A hard assertion, since the pointer is used in the lines that follow.
        ASSERT_NE(call, nullptr);
        const int i = call->mi_start;
        // The start of the call has a random part. A no ball is called 0 to 4 ticks after the
        // release, a wide 5 to 12 ticks after the ball arrives.
        const int from = c.wide ? b.mi_arrivalTick + 5 : b.mi_releaseTick;
        EXPECT_GE(i, from);
        EXPECT_LE(i, from + (c.wide ? 7 : 4));
        EXPECT_EQ(call->mi_end, i + 20);
        EXPECT_EQ(call->mi_colour, 0xFFFFFF00u);
        // The sound has its own code for each kind of call and must start at the same tick as the
        // text.
        const CMatchViewEvent* sound = FindCode(c.wide ? 105 : 103);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->mi_start, i);
        // The call, maybe the count, and the run-up line.
        EXPECT_EQ(Texts().size(), c.count ? 3u : 2u);
        if (c.count) {
            const CMatchViewEvent* count = FindText(c.count);
            ASSERT_NE(count, nullptr);
            // The count follows 10 ticks after the call and stays as long, 20 ticks, so the two
            // overlap for half of their time.
            EXPECT_EQ(count->mi_start, i + 10);
            EXPECT_EQ(count->mi_end, i + 30);
            EXPECT_EQ(count->mi_colour, 0xFFFFFFFFu);
        }

        // The keeper takes it; a no ball just off the straight line, and it
        // also times the end of the ball.
        const int take = b.mi_arrivalTick + m->GetKeeperDelay();
        EXPECT_EQ(g_ballInPlay.mb_throughToKeeper, 1);
        EXPECT_EQ(g_ballInPlay.mi_keeperTakeTick, take);
        if (c.wide) {
            // A wide leaves the view tick unset at this stage, so -1 is expected.
            EXPECT_EQ(b.mi_viewTick, -1);
        } else {
            // The straight line is at 388, and for a straight no ball the keeper's take is moved
            // by -1 or 0 from it.
            EXPECT_GE(g_ballInPlay.mi_keeperTakeX, 387);
            EXPECT_LE(g_ballInPlay.mi_keeperTakeX, 388);
            // The ball ends 115 ticks after the take. For an arrival at tick 151 with the keeper
            // back for a type 1 bowler, the take is at 151 + 48 = 199 and the end at 314.
            EXPECT_EQ(b.mi_viewTick, take + 115);
        }
    }
}

TEST_F(DeliveryTest, NoBallTakeSideByMovement)
{
    struct Case {
        int movement;
        int low;
        int high;
    };
    const Case cases[] = {
        {MOVE_STRAIGHT, -1, 0},   {MOVE_SLOWER, -1, 0},      {MOVE_STRAIGHT_ONE, -1, 0}, {MOVE_WRONGUN, -1, 0},
        {MOVE_IN_SWING, 1, 3},    {MOVE_OUT_SWING, -2, -1},  {MOVE_OFF_CUTTER, -3, -1},  {MOVE_LEG_BREAK, -3, -1},
        {MOVE_LEG_CUTTER, 1, 2},  {MOVE_OFF_BREAK, 0, 2},    {MOVE_SPECIALITY, -2, 1},   {12345, 0, 0},
    };
    Bowl(1);
    // The line is set by hand because no ball is delivered here; SetNoBallKeeperTake places the
    // take relative to it, and the offsets below are measured from the same 391.
    g_ballInPlay.mf_lineX = 391.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movement);
        m->m_ball.mi_movementCode = c.movement;
        std::set<int> offsets;
        // An offset range holds at most four values, so 200 draws are plenty to see each of them.
        for (int i = 0; i < 200; ++i) {
            m->SetNoBallKeeperTake();
            offsets.insert(g_ballInPlay.mi_keeperTakeX - 391);
        }
        std::set<int> expected;
        for (int o = c.low; o <= c.high; ++o)
            expected.insert(o);
        // Equality checks both ends of the range and that no value inside it is left out.
        EXPECT_EQ(offsets, expected);
    }
    // A movement without a side takes nothing from the generator.
    const uint32_t before = GameRandState();
    // The movement code is still 12345 from the last row, the one whose offset is always 0.
    m->SetNoBallKeeperTake();
    EXPECT_EQ(GameRandState(), before);
}

} // namespace deliverytest
