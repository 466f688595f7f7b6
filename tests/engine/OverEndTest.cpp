// The end of an over and the captain's choice of bowler: tiredness and
// recovery, the over's bookkeeping, the computer captain's change test and
// choice, the user's choice, the new ball, the forced powerplays, the pitch
// and the watched match's over summary.
#include "BallFixture.h"

#include "world/GameRand.h"

#include <algorithm>

namespace overendtest {

namespace {

constexpr int KEEPER = 10; // away slot 10 keeps wicket (BallTest)

// Shared set-up for the tests below. The home side bats and the away side fields, and the two use
// different player ids: home slot k is player k, while away slot k is player 11 + k. That is why
// bowler ids are checked as 11 for slot 0 and 12 for slot 1, while mi_currentBowler, mi_bowler1
// and mi_bowler2 hold slots.
class OverEndTest : public BallTest {
protected:
    void SetUp() override
    {
        BallTest::SetUp();
        SetConditions();
    }

    void SetConditions()
    {
        // Ten overs per bowler is the quota the limited-overs tests reach with 60 balls. The ball
        // age of 30 is well away from 0 and 1, which force a change of bowler, and from 80, when a
        // new ball falls due.
        m->m_conditions.mi_oversPerBowler = 10;
        m->m_conditions.mi_newBallOvers = 80;
        m->m_conditions.mi_oversPerDay = 90;
        m->mi_ballAge = 30;
    }

    // A fresh match in place of the last one, for each case of a table.
    void Fresh()
    {
        // The order matters: the new match is built first, then the conditions are put back, since
        // they belong to the match just replaced. Any type, bowler or energy a case needs has to
        // be set after this call, and references into the match taken again.
        NewMatch();
        SetUpMatch();
        SetConditions();
    }

    // Call it after Fresh(), which leaves a match where the bowlers' quota applies. As a Test
    // there is no quota, and a new ball can fall due.
    void MakeTest()
    {
        m->mi_matchType = MATCHTYPE_TEST;
        m->mi_length = 5;
        m->mi_oversLeftToday = 90;
    }

    void MakeOdi() { m->mi_matchType = MATCHTYPE_ODI; }

    // Sets completed overs only: 20 overs become 120 balls, with no part of an over begun.
    void SetOvers(int overs) { Innings().mi_balls = overs * 6; }

    CBowlingLine& Line(int slot) { return Innings().m_bowling[slot]; }
    CMatchPlayer& Fielder(int slot) { return m->m_away.m_players[slot]; }
    CMatchPlayer& Batter(int slot) { return m->m_home.m_players[slot]; }

    static void SetBatting(int player, int skill)
    {
        // The index is a player id, not a slot. The two agree only for the home side, so
        // SetBatting(4, ...) reaches Batter(4). With all six skills equal, however they are
        // combined into an average, the result is the same number.
        CPlayer& p = g_Players[static_cast<size_t>(player)];
        p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = p.mi_againstPace = p.mi_againstSpin = skill;
    }

    // Slot 0 bowled the over just ended from one end, slot 1 is due at the
    // other: the state after the change of ends, as the captain sees it.
    void DueAtOtherEnd()
    {
        m->mi_bowler1 = 0;
        m->mi_bowler2 = 1;
        m->mi_currentBowler = 1;
    }

    bool InBowlingOrder(int slot)
    {
        // The whole array is searched, not just a filled part. Places not yet used hold -1, so
        // they cannot match a real slot.
        const int32_t* order = Innings().mi_bowlingOrder;
        return std::find(order, order + SIDE_PLAYERS, slot) != order + SIDE_PLAYERS;
    }
};

// ------------------------------------------------------------- energies

TEST_F(OverEndTest, BowlerTiresByTypeAndRestersRecoverUpToFresh)
{
    // Both tables are indexed by bowling type. An over costs the table's loss less a constant
    // 0.038, so type 0 falls from 80 to 80 - 4.0 + 0.038 = 76.038.
    const float loss[7] = {4.0f, 5.0f, 4.8f, 4.6f, 3.0f, 3.5f, 3.5f};
    const float recovery[7] = {1.8f, 2.5f, 2.32f, 2.12f, 2.1f, 2.0f, 2.1f};
    for (int type = 0; type <= 6; ++type) {
        SCOPED_TRACE(type);
        CMatchPlayer& p = Fielder(type); // away slot k bowls type k
        p.mf_energy = 80.0f;
        p.TireBowler();
        EXPECT_NEAR(p.mf_energy, 80.0f - loss[type] + 0.038f, 1e-4);
        // Even the smallest loss, 3.0 for type 4, would take 16 down to 13.038, so every type must
        // stop at the floor of 15.
        p.mf_energy = 16.0f;
        p.TireBowler();
        EXPECT_FLOAT_EQ(p.mf_energy, 15.0f);
        p.mf_energy = 50.0f;
        p.Recover(1);
        EXPECT_NEAR(p.mf_energy, 50.0f + recovery[type], 1e-4);
        // The smallest recovery, 1.8, would already give 100.8, so every type meets the cap of
        // 100.
        p.mf_energy = 99.0f;
        p.Recover(1);
        EXPECT_FLOAT_EQ(p.mf_energy, 100.0f);
    }
    // Player 11 is away slot 0. The expected 46.038 is 50 - 4.0 + 0.038, the same loss as type 0,
    // so an unknown type must not index past the table.
    g_Players[11].mi_bowlingType = 9; // no such type: read as none
    Fielder(0).mf_energy = 50.0f;
    Fielder(0).TireBowler();
    EXPECT_NEAR(Fielder(0).mf_energy, 46.038f, 1e-4);

    // The argument of Recover selects the kind of rest. Kind 2 gives this batsman 15, again capped
    // at 100 (90 would become 105), and kind 3 leaves his energy alone.
    CMatchPlayer& batsman = Batter(4);
    batsman.mf_energy = 60.0f;
    batsman.Recover(2);
    EXPECT_FLOAT_EQ(batsman.mf_energy, 75.0f);
    batsman.mf_energy = 90.0f;
    batsman.Recover(2);
    EXPECT_FLOAT_EQ(batsman.mf_energy, 100.0f);
    batsman.mf_energy = 60.0f;
    batsman.Recover(3);
    EXPECT_FLOAT_EQ(batsman.mf_energy, 60.0f);
}

// The loss is (100 - skill) times a rate, plus a base that grows with the weather category. Skill
// 80 in category 1 loses 20 * 0.00909 + 1.0, about 1.18, and ends near 88.82.
TEST_F(OverEndTest, BatsmanTiresBySkillAndWeather)
{
    struct Case {
        int skill;
        int category;
        float before;
        float after;
    };
    // The pairs 70/69 and 50/49 stand on either side of the skill limits. From 50 up the rate is
    // 0.00909, below it 0.02, and the bases change as well. A category outside the table skips the
    // formula: the loss is 1.0 at skills 80 and 60 but 1.2 at 40.
    const Case cases[] = {
        {80, 1, 90.0f, 90.0f - (20 * 0.009090909f + 1.0f)},
        {80, 3, 90.0f, 90.0f - (20 * 0.009090909f + 1.07f)},
        {70, 6, 90.0f, 90.0f - (30 * 0.009090909f + 1.28f)},
        {69, 2, 90.0f, 90.0f - (31 * 0.009090909f + 1.05f)},
        {50, 6, 90.0f, 90.0f - (50 * 0.009090909f + 1.5f)},
        {49, 1, 90.0f, 90.0f - (51 * 0.02f + 1.2f)},
        {40, 5, 90.0f, 90.0f - (60 * 0.02f + 1.55f)},
        {80, 0, 90.0f, 89.0f},  // a category outside 1..6: flat loss
        {60, 7, 90.0f, 89.0f},
        {40, 0, 90.0f, 88.8f},
        {40, 6, 16.0f, 15.0f},  // never below 15
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " " << c.category);
        SetBatting(4, c.skill);
        Batter(4).mf_energy = c.before;
        Batter(4).TireBatsman(c.category);
        EXPECT_NEAR(Batter(4).mf_energy, c.after, 1e-4);
    }
}

// ------------------------------------------------------------- the over

TEST_F(OverEndTest, OverEndBooksTheOverAndChangesEnds)
{
    // One completed over is too early for the captain's tiredness test, and the ball is not new.
    // The change of ends can therefore be checked without a change of bowler mixed in.
    SetOvers(1);
    m->mi_bowler1 = 0;
    m->mi_bowler2 = 1;
    m->mi_currentBowler = 0;
    Line(0).mi_balls = 6;
    Line(0).mi_runs = 5;
    // The five runs keep this over from counting as a maiden. mi_overRuns is separate from the
    // bowler's total and must return to 0 for his next over.
    Line(0).mi_overRuns = 5;
    Innings().m_currentOver.mi_runs = 5;
    Innings().m_currentOver.mi_wickets = 1;
    m->mi_extrasThisOver = 2;
    // Any value but 0 would do here; it lets the check below show that EndOver clears the field.
    m->mi_spare69 = 7;
    m->mb_endToggle = 0;
    m->mi_oversLeftToday = 10;
    Fielder(0).mf_energy = 100.0f; // type 0
    Fielder(1).mf_energy = 50.0f;  // the other end: rests but does not recover
    Fielder(5).mf_energy = 50.0f;  // type 5 fielder
    Batter(5).mf_energy = 40.0f;   // waiting to bat
    // Taken before the call so that a random draw anywhere in EndOver would show as a changed
    // state.
    const uint32_t rand = GameRandState();

    m->EndOver();

    // The batsmen change ends with the over, so the other one now faces.
    EXPECT_EQ(m->mi_striker, 1);
    ASSERT_EQ(Innings().mv_overTallies.size(), 1u);
    EXPECT_EQ(Innings().mv_overTallies[0].mi_runs, 5);
    EXPECT_EQ(Innings().mv_overTallies[0].mi_wickets, 1);
    // The tally stores a player id, 11 for slot 0, whereas the bowling order checked further down
    // stores the slot itself.
    EXPECT_EQ(Innings().mv_overTallies[0].mi_bowler, 11);
    EXPECT_EQ(Innings().m_currentOver.mi_runs, 0);
    EXPECT_EQ(Innings().m_currentOver.mi_wickets, 0);
    EXPECT_EQ(Innings().m_currentOver.mi_bowler, 12); // slot 1 bowls next
    EXPECT_EQ(Line(0).mi_maidens, 0);
    EXPECT_EQ(Line(0).mi_overRuns, 0);
    EXPECT_EQ(m->mb_endToggle, 1);
    EXPECT_EQ(m->mi_extrasThisOver, 0);
    EXPECT_EQ(m->mi_spare69, 0);
    EXPECT_EQ(Innings().mi_bowlingOrder[0], 0);
    EXPECT_EQ(Innings().mi_bowlingOrder[1], -1);
    EXPECT_EQ(m->mi_currentBowler, 1);
    // Slot 0 bowled as type 0: 100 - 4.0 + 0.038. The bowler at the other end stays at 50, and
    // only fielders outside the pair recover, here by 2.0 for type 5.
    EXPECT_NEAR(Fielder(0).mf_energy, 96.038f, 1e-4);
    EXPECT_FLOAT_EQ(Fielder(1).mf_energy, 50.0f);
    EXPECT_FLOAT_EQ(Fielder(5).mf_energy, 52.0f);
    EXPECT_FLOAT_EQ(Batter(5).mf_energy, 50.0f);
    EXPECT_LT(Batter(0).mf_energy, 100.0f);
    EXPECT_LT(Batter(1).mf_energy, 100.0f);
    EXPECT_NEAR(m->mf_ballCondition, 100.0f - 1.386f, 1e-4);
    EXPECT_EQ(m->mi_ballAge, 31);
    EXPECT_EQ(m->mi_oversLeftToday, 9);
    EXPECT_EQ(m->mi_decision, DECISION_NONE);
    EXPECT_EQ(GameRandState(), rand); // nothing to decide after one over
    EXPECT_TRUE(Innings().mv_overSummaries.empty());

    // The next over: the overs left stop at 0, a human side makes the
    // match wait for the user.
    m->mb_homeHuman = 1;
    // Starting from 0 checks that the count of overs left does not go negative.
    m->mi_oversLeftToday = 0;
    SetOvers(2);
    m->EndOver();
    EXPECT_EQ(m->mi_oversLeftToday, 0);
    EXPECT_EQ(m->mi_decision, DECISION_WAIT_USER);
    // The ends have changed back, so slot 0 is due again. Slot 1 takes the second place in the
    // bowling order because he has now bowled.
    EXPECT_EQ(m->mi_currentBowler, 0);
    EXPECT_EQ(Innings().mi_bowlingOrder[1], 1);
    EXPECT_EQ(m->mb_endToggle, 0);
}

// The bowler's own mi_overRuns decides a maiden, not the runs of the over in m_currentOver, which
// this test leaves alone.
TEST_F(OverEndTest, MaidenOnlyWithoutAnyRunConceded)
{
    struct Case {
        int overRuns; // the bowler's runs of the over, wides and no balls included
        int maidens;
    };
    const Case cases[] = {{0, 1}, {1, 0}, {4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overRuns);
        Fresh();
        SetOvers(1);
        Line(0).mi_overRuns = c.overRuns;
        // The two counters start from different values, 2 and 1, so a maiden must add one to each
        // and cannot copy one into the other.
        Line(0).mi_maidens = 2;
        Line(0).mi_spellMaidens = 1;
        m->EndOver();
        EXPECT_EQ(Line(0).mi_maidens, 2 + c.maidens);
        EXPECT_EQ(Line(0).mi_spellMaidens, 1 + c.maidens);
        EXPECT_EQ(Line(0).mi_overRuns, 0);
    }
}

// Calls AddOverSummary directly, without EndOver, so the figures set here are the ones recorded,
// before any change of ends or clearing of the over.
TEST_F(OverEndTest, WatchedMatchKeepsTheOverSummary)
{
    Watch();
    // Four completed overs give 3 in the record, because the over just ended is counted from 0.
    SetOvers(4);
    m->mi_currentBowler = 0;
    CBowlingLine& b = Line(0);
    b.mi_balls = 12;
    b.mi_maidens = 1;
    b.mi_runs = 9;
    b.mi_wickets = 2;
    // Runs and balls faced are worked out from these counts. Batsman 0 has 2*4 + 1*6 + 3 = 17 from
    // 2 + 1 + 3 + 4 = 10 balls, batsman 1 has 4 + 2*2 = 8 from 4 balls, and the two wides bring
    // the total to 27.
    LineAt(0).mi_fours = 2;
    LineAt(0).mi_sixes = 1;
    LineAt(0).mi_ones = 3;
    LineAt(0).mi_dots = 4;
    LineAt(1).mi_fours = 1;
    LineAt(1).mi_twos = 2;
    LineAt(1).mi_dots = 1;
    Innings().mi_extras[EXTRAS_WIDES] = 2;
    Innings().m_currentOver.mi_runs = 7;
    LineAt(2).mi_howOut = DISMISSAL_BOWLED;

    m->AddOverSummary();

    ASSERT_EQ(Innings().mv_overSummaries.size(), 1u);
    const int32_t expected[OVER_SUMMARY_FIELDS] = {
        SUMMARY_OVER, 3, 17 + 8 + 2, 11, 0, 1, 7, 2, 17, 10, 1, 4, 8, HOME_ID, AWAY_ID, 2, 1, 1, 9, 1, 0, 2};
    // Field() counts from 1 and the array from 0, hence f - 1.
    for (int f = 1; f <= OVER_SUMMARY_FIELDS; ++f)
        EXPECT_EQ(Innings().mv_overSummaries[0].Field(f), expected[f - 1]) << "field " << f;

    // An unwatched match adds nothing, so the list keeps its single entry.
    m->mb_watched = 0;
    m->AddOverSummary();
    EXPECT_EQ(Innings().mv_overSummaries.size(), 1u);
}

// ---------------------------------------------------------- the captain

TEST_F(OverEndTest, ComputerCaptainChangeTest)
{
    struct Case {
        const char* name;
        float energy;
        int overs;          // completed overs of the innings
        int ballAge;
        int spellBalls;
        int spellRuns;
        bool alwaysChanged; // otherwise never changed, and no draw is made
    };
    // Each rule is tried on both sides of its limit. Low energy counts only from three completed
    // overs. A spell of 12 balls for 48 runs is 24 an over and ends, 18 for 18 is 6 an over and
    // goes on, and five balls for 40 are too few to judge. Ball ages 0 and 1 force a change even
    // at full energy; age 2 does not.
    const Case cases[] = {
        {"tired bowler from the fourth over", 29.0f, 3, 30, 0, 0, true},
        {"tired bowler, still the third over", 29.0f, 2, 30, 0, 0, false},
        {"fresh enough, short spell", 85.0f, 10, 30, 5, 40, false},
        {"fresh enough, economical", 85.0f, 10, 30, 18, 18, false},
        {"fresh enough, expensive spell", 85.0f, 10, 30, 12, 48, true},
        {"new ball", 100.0f, 10, 0, 0, 0, true},
        {"second over of the new ball", 100.0f, 10, 1, 0, 0, true},
        {"third over of the new ball", 100.0f, 10, 2, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forty seeds separate a fixed rule from one that depends on a draw, which would be very
        // unlikely to fall the same way each time.
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            Fresh();
            MakeTest();
            DueAtOtherEnd();
            SetOvers(c.overs);
            m->mi_ballAge = c.ballAge;
            Fielder(1).mf_energy = c.energy;
            Line(1).mi_spellBalls = c.spellBalls;
            Line(1).mi_spellRuns = c.spellRuns;
            // The innings figures match the spell, as they would for a bowler in his first spell.
            Line(1).mi_balls = c.spellBalls;
            Line(1).mi_runs = c.spellRuns;
            GameSrand(seed);
            const uint32_t rand = GameRandState();
            m->ChooseBowlerForOver();
            if (c.alwaysChanged) {
                EXPECT_NE(m->mi_currentBowler, 1) << "seed " << seed;
                // Slot 1 was due as the second bowler, so his replacement must take over
                // mi_bowler2, and mi_endChanged names that end.
                EXPECT_EQ(m->mi_bowler2, m->mi_currentBowler);
                EXPECT_EQ(m->mi_endChanged, 2);
            } else {
                EXPECT_EQ(m->mi_currentBowler, 1) << "seed " << seed;
                // An unchanged generator state shows that no draw was made, not merely that a draw
                // happened to keep him.
                EXPECT_EQ(GameRandState(), rand);
            }
        }
    }
}

TEST_F(OverEndTest, EnergyBandsDrawOnlyWhereTheBowlerFallsShort)
{
    // At 70 only the last band falls short: exactly one draw decides.
    int changed = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Fresh();
        MakeTest();
        DueAtOtherEnd();
        SetOvers(10);
        Fielder(1).mf_energy = 70.0f;
        GameSrand(seed);
        // The same draw is made in advance to predict the result: remainders 8 to 11 keep the
        // bowler and 0 to 7 replace him, so he comes off about two times in three.
        const bool kept = GameRand() % 12 > 7;
        // Seeded again to record the state after exactly one draw, then once more so that the
        // captain starts from the same point. The equality below also shows that picking the
        // replacement draws nothing.
        GameSrand(seed);
        GameRand();
        const uint32_t afterOneDraw = GameRandState();
        GameSrand(seed);
        m->ChooseBowlerForOver();
        EXPECT_EQ(GameRandState(), afterOneDraw) << "seed " << seed;
        EXPECT_EQ(m->mi_currentBowler == 1, kept) << "seed " << seed;
        changed += kept ? 0 : 1;
    }
    // Both outcomes have to occur among the seeds, or the prediction would have been tested on one
    // side only.
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, 60);
}

// The bowler due is forced off, then the remaining slots are scored. Equal scores go to the later
// slot, so slot 6 wins over 5 until tiredness lowers his score.
TEST_F(OverEndTest, ChoiceScoresTypesEnergyAndTiesToTheLaterSlot)
{
    // Every bowler rates 60; with the ball 30 overs old the spinners of
    // slots 5 (finger) and 6 (wrist) score alike and best.
    struct Case {
        const char* name;
        int tiredSlot;  // energy 50 there; -1 none
        int oldBall;    // ball age, 30 or 89 (openers' bonus)
        int expected;
    };
    const Case cases[] = {
        {"equal scores: the later slot", -1, 30, 6},
        {"the later one tired", 6, 30, 5},
        {"long overdue new ball: the openers", -1, 89, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        MakeTest();
        DueAtOtherEnd();
        SetOvers(20);
        // Slot 0 bowled the previous over and cannot follow himself, so of the two openers only
        // slot 3 can be chosen in the last case.
        m->m_away.mi_openingBowler1 = 3;
        m->m_away.mi_openingBowler2 = 0;
        m->m_conditions.mi_newBallOvers = 200;
        m->mi_ballAge = c.oldBall;
        // Energy of 20 after 20 overs is enough to end the spell without a draw. The cheap figures
        // below, 10 runs from 30 balls, give no other reason for it.
        Fielder(1).mf_energy = 20.0f; // must come off
        if (c.tiredSlot >= 0)
            Fielder(c.tiredSlot).mf_energy = 50.0f;
        Line(1).mi_spellBalls = 30;
        Line(1).mi_spellRuns = 10;
        m->ChooseBowlerForOver();
        EXPECT_EQ(m->mi_currentBowler, c.expected);
        EXPECT_EQ(m->mi_bowler2, c.expected);
        EXPECT_EQ(m->mi_bowler1, 0);
        EXPECT_EQ(Line(c.expected).mi_spellBalls, 0);
        EXPECT_TRUE(InBowlingOrder(c.expected));
    }
}

TEST_F(OverEndTest, LimitedOversCaptainRespectsTheQuotaAndNeverPicksTheKeeper)
{
    // Slot 1, due, has bowled his ten overs. Of the rest, slot 4 has too
    // (-10, below the keeper's -5), slots 2..8 go for 11 an over and slot 9
    // for 9: the least expensive is chosen.
    SetOvers(20);
    DueAtOtherEnd();
    Line(1).mi_balls = 60; // his ten overs are up: must come off
    // Slots 2 to 9 start alike, with three overs of quota left and 11 runs an over; slots 4 and 9
    // are then altered. Slot 4 gets the cheapest figures of all, so only his used quota can keep
    // him from being chosen.
    for (int k = 2; k < KEEPER; ++k) {
        Line(k).mi_balls = 42;   // seven overs
        Line(k).mi_runs = 7 * 11; // above 10 an over
    }
    Line(4).mi_balls = 60;
    Line(4).mi_runs = 10;
    Line(9).mi_runs = 7 * 9;     // "only" 9 an over: the best of the rest
    m->ChooseBowlerForOver();
    EXPECT_EQ(m->mi_currentBowler, 9);

    // A bowler with his quota bowled may not be chosen by the user either.
    m->mb_awayHuman = 1;
    m->mi_currentBowler = 9;
    EXPECT_FALSE(m->ChooseNextBowler(4));
    EXPECT_EQ(m->mi_currentBowler, 9);
}

// With no ball bowled the captain takes the side's named openers instead of scoring anyone. If
// either slot lies outside 0 to 10, or both are the same, the whole pair is replaced by 9 and 10,
// even when one of them was valid.
TEST_F(OverEndTest, OpeningPairAtTheInningsStart)
{
    struct Case {
        int opener1, opener2;
        int bowler1, bowler2;
    };
    const Case cases[] = {{3, 4, 3, 4}, {-1, 4, 9, 10}, {3, 11, 9, 10}, {5, 5, 9, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opener1 << "," << c.opener2);
        Innings().mi_balls = 0;
        m->m_away.mi_openingBowler1 = c.opener1;
        m->m_away.mi_openingBowler2 = c.opener2;
        // The current bowler starts as the named opener, even when that is -1, so the call has to
        // replace an unusable value.
        m->mi_currentBowler = c.opener1;
        const uint32_t rand = GameRandState();
        m->ChooseBowlerForOver();
        EXPECT_EQ(m->mi_bowler1, c.bowler1);
        EXPECT_EQ(m->mi_bowler2, c.bowler2);
        EXPECT_EQ(m->mi_currentBowler, c.bowler1);
        EXPECT_EQ(GameRandState(), rand);
    }
}

TEST_F(OverEndTest, UserChoiceOfBowler)
{
    m->mb_awayHuman = 1;
    struct Case {
        const char* name;
        int matchType;
        int slot;
        int slotBalls;
        bool accepted;
    };
    // In a one-day match 60 balls are the full ten overs, so slot 3 is refused, while the same
    // figures are accepted in a Test.
    const Case cases[] = {
        {"bowled the previous over", MATCHTYPE_ONE_DAY, 0, 6, false},
        {"the keeper", MATCHTYPE_ONE_DAY, KEEPER, 0, false},
        {"quota bowled", MATCHTYPE_ONE_DAY, 3, 60, false},
        {"not one of the eleven", MATCHTYPE_ONE_DAY, 11, 0, false},
        {"no slot", MATCHTYPE_ONE_DAY, -1, 0, false},
        {"a fresh bowler", MATCHTYPE_ONE_DAY, 4, 12, true},
        {"no quota in a Test", MATCHTYPE_TEST, 3, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        m->mb_awayHuman = 1;
        m->mi_matchType = c.matchType;
        DueAtOtherEnd();
        SetOvers(5);
        // Slots -1 and 11 are passed to ChooseNextBowler on purpose, but must not be used to index
        // the bowling lines here.
        if (c.slot >= 0 && c.slot < SIDE_PLAYERS) {
            Line(c.slot).mi_balls = c.slotBalls;
            // Nonzero spell figures let the zeros expected below show that an accepted bowler
            // begins a new spell.
            Line(c.slot).mi_spellBalls = 12;
            Line(c.slot).mi_spellRuns = 9;
        }
        EXPECT_EQ(m->ChooseNextBowler(c.slot), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(m->mi_currentBowler, c.slot);
            EXPECT_EQ(m->mi_bowler2, c.slot);
            EXPECT_EQ(m->mi_bowler1, 0);
            EXPECT_EQ(m->mi_endChanged, 2);
            EXPECT_EQ(Line(c.slot).mi_spellBalls, 0);
            EXPECT_EQ(Line(c.slot).mi_spellRuns, 0);
            EXPECT_TRUE(InBowlingOrder(c.slot));
            EXPECT_EQ(Innings().m_currentOver.mi_bowler, 11 + c.slot);
        } else {
            // A refusal must leave the pair and the bowler due as they were, so the user can
            // simply choose again.
            EXPECT_EQ(m->mi_currentBowler, 1);
            EXPECT_EQ(m->mi_bowler1, 0);
            EXPECT_EQ(m->mi_bowler2, 1);
        }
    }

    // Keeping the bowler already due goes on with his spell.
    Fresh();
    m->mb_awayHuman = 1;
    DueAtOtherEnd();
    // Eighteen balls must survive the call: the spell is reset only when the bowler changes.
    Line(1).mi_spellBalls = 18;
    EXPECT_TRUE(m->ChooseNextBowler(1));
    EXPECT_EQ(Line(1).mi_spellBalls, 18);
    EXPECT_EQ(m->mi_currentBowler, 1);
}

// The bowler the time slice stopped as exhausted (the popup names him) is
// not taken back: the Select window would close and the same question come
// again before his first ball. With nobody fresher left he may go on.
TEST_F(OverEndTest, AnExhaustedBowlerIsRefusedWhileAFresherOneMayBowl)
{
    Fresh();
    m->mb_awayHuman = 1;
    DueAtOtherEnd();
    SetOvers(5);
    CMatchSide& fielding = m->SideById(m->mi_fieldingSide);
    fielding.m_players[1].mf_energy = BOWLER_EXHAUSTED_ENERGY - 5.0f;
    // Checks the starting position first: 2 means stopped as exhausted, and 0, expected after the
    // fresh choice, means he may go on. Without it the refusal below could have some other cause.
    ASSERT_EQ(m->CanBowlerContinue(), 2) << "the due bowler is stopped as exhausted";
    EXPECT_FALSE(m->ChooseNextBowler(1)) << "the bowler just named exhausted";
    EXPECT_EQ(m->mi_currentBowler, 1);
    // Just under the limit and not the bowler due, so the refusal rests on energy alone and not on
    // who was stopped.
    fielding.m_players[4].mf_energy = BOWLER_EXHAUSTED_ENERGY - 1.0f;
    EXPECT_FALSE(m->ChooseNextBowler(4)) << "another exhausted bowler";
    EXPECT_TRUE(m->ChooseNextBowler(5)) << "a fresh bowler";
    EXPECT_EQ(m->mi_currentBowler, 5);
    EXPECT_EQ(m->CanBowlerContinue(), 0) << "no question again";

    // Everybody who may bowl is exhausted: the choice is the user's.
    Fresh();
    m->mb_awayHuman = 1;
    DueAtOtherEnd();
    SetOvers(5);
    CMatchSide& tired = m->SideById(m->mi_fieldingSide);
    for (CMatchPlayer& p : tired.m_players)
        p.mf_energy = 10.0f;
    EXPECT_TRUE(m->ChooseNextBowler(4));
}

// ----------------------------------------------------- new ball, powerplays

TEST_F(OverEndTest, NewBallTakenByComputerAndOfferedToUser)
{
    struct Case {
        const char* name;
        int newBallOvers;
        int ageBefore;
        bool humanFields;
        bool humanBats;
        bool renewed;
        bool offered;
        bool notice;
    };
    // The ball ages by one before the test, so 79 becomes 80 and is due, while 78 becomes 79 and
    // is not. A fielding user is asked instead of being given the ball, and is asked again at 86
    // because the test is "at least". A limit of 0 turns the new ball off.
    const Case cases[] = {
        {"not yet due", 80, 78, false, false, false, false, false},
        {"computer takes it", 80, 79, false, false, true, false, false},
        {"computer takes it, user told", 80, 79, false, true, true, false, true},
        {"offered to the user", 80, 79, true, false, false, true, false},
        {"offered again each over", 80, 85, true, false, false, true, false},
        {"conditions without a new ball", 0, 79, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        MakeTest();
        m->mb_awayHuman = c.humanFields;
        m->mb_homeHuman = c.humanBats;
        SetOvers(80);
        m->mi_bowler1 = 0;
        m->mi_bowler2 = 1;
        m->mi_currentBowler = 0;
        m->mi_ballAge = c.ageBefore;
        m->m_conditions.mi_newBallOvers = c.newBallOvers;
        // A worn ball makes the renewal visible, as its condition must jump to 100.
        m->mf_ballCondition = 12.0f;
        LineAt(0).mi_fours = 5;  // 20 runs for batsman A
        LineAt(1).mi_ones = 7;   // 7 for B
        m->EndOver();
        EXPECT_EQ(m->mi_ballAge, c.renewed ? 0 : c.ageBefore + 1);
        EXPECT_EQ(m->mb_offerNewBall, c.offered ? 1 : 0);
        EXPECT_EQ(m->mb_newBallTaken, c.notice ? 1 : 0);
        if (c.renewed) {
            EXPECT_FLOAT_EQ(m->mf_ballCondition, 100.0f);
            ASSERT_EQ(m->mv_log.size(), 1u);
            const CMatchEvent& e = m->mv_log[0];
            EXPECT_EQ(e.mi_code, MATCHEVENT_NEW_BALL);
            // The event records the score when the ball was taken: 27 runs in all, 80 completed
            // overs, 20 runs for the first batsman (five fours) and 7 for the second (seven
            // singles).
            const int32_t values[MATCH_EVENT_VALUES] = {HOME_ID, 27, 0, 80, 0, 0, 20, 1, 7, 0};
            for (int v = 1; v <= MATCH_EVENT_VALUES; ++v)
                EXPECT_EQ(e.Value(v), values[v - 1]) << "value " << v;
            // The first over with the new ball is a change of bowler.
            EXPECT_NE(m->mi_currentBowler, 1);
        } else {
            EXPECT_TRUE(m->mv_log.empty());
        }
    }

    // The user's answers.
    m->mi_ballAge = 82;
    // These answers run on the match left by the last case, whose limit is 0, so AnswerNewBall
    // goes by the answer and does not test again whether a ball is due.
    m->mb_offerNewBall = 1;
    m->mb_newBallTaken = 0;
    m->mi_decision = DECISION_WAIT_USER;
    // Declining ends the wait and withdraws the offer, but the ball keeps its age, so the next
    // over's end can offer it again.
    m->AnswerNewBall(false);
    EXPECT_EQ(m->mi_decision, DECISION_NONE);
    EXPECT_EQ(m->mi_ballAge, 82);
    EXPECT_EQ(m->mb_offerNewBall, 0);
    m->mb_offerNewBall = 1;
    m->mf_ballCondition = 10.0f;
    // Accepting renews age and condition together and sets the same notice the user gets when the
    // computer takes the ball.
    m->AnswerNewBall(true);
    EXPECT_EQ(m->mi_ballAge, 0);
    EXPECT_FLOAT_EQ(m->mf_ballCondition, 100.0f);
    EXPECT_EQ(m->mb_newBallTaken, 1);
    EXPECT_EQ(m->mb_offerNewBall, 0);
}

TEST_F(OverEndTest, OneDayInternationalForcesTheLaterPowerplays)
{
    struct Case {
        const char* name;
        int matchType;
        int overs;          // completed at the over's end
        int takenBefore;    // powerplays already taken
        int takenAfter;
    };
    // In a one-day international the second powerplay is forced once 40 overs are complete and the
    // third at 45, each only if it has not been taken already. The domestic match goes through the
    // same over without either.
    const Case cases[] = {
        {"second at 40", MATCHTYPE_ODI, 40, 1, 2},
        {"not at 39", MATCHTYPE_ODI, 39, 1, 1},
        {"already taken by the batsmen", MATCHTYPE_ODI, 40, 2, 2},
        {"third at 45", MATCHTYPE_ODI, 45, 2, 3},
        {"third already taken", MATCHTYPE_ODI, 45, 3, 3},
        {"not in a domestic one-day match", MATCHTYPE_ONE_DAY, 40, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        m->mi_matchType = c.matchType;
        // The earlier powerplays are started three overs back, for example at 37 for the case at
        // 40, so their start cannot be mistaken for that of the forced one.
        SetOvers(c.overs - 3);
        for (int n = 0; n < c.takenBefore; ++n)
            Innings().StartPowerplay();
        SetOvers(c.overs);
        m->EndOver();
        EXPECT_EQ(Innings().mi_powerplaysTaken, c.takenAfter);
        if (c.takenAfter > c.takenBefore) {
            // Powerplays are indexed from 0, so the second is index 1. It must start at the over
            // just completed, with ball 0, the beginning of the next over.
            EXPECT_EQ(Innings().GetPowerplayStartOver(c.takenAfter - 1), c.overs);
            EXPECT_EQ(Innings().GetPowerplayStartBall(c.takenAfter - 1), 0);
        }
    }
}

// ------------------------------------------------------ ball and pitch

TEST_F(OverEndTest, BallAndPitchWear)
{
    MakeTest();
    m->mf_ballCondition = 50.0f;
    // Kind 2 takes 1.104 off the condition and adds one over to the age. An unknown kind must not
    // age the ball.
    m->WearBall(2);
    EXPECT_NEAR(m->mf_ballCondition, 50.0f - 1.104f, 1e-4);
    EXPECT_EQ(m->mi_ballAge, 31);
    m->WearBall(3); // no such kind
    EXPECT_EQ(m->mi_ballAge, 31);

    struct Case {
        int day;
        float changeRate;
        float bounce, turn;       // before
        float bounceAfter, turnAfter;
    };
    // Bounce and turn drop by the same amount, and the values fit the rate times 1.2 on day 1,
    // 1.25 on day 2 and 1.33 on days 3 and 4; day 0 changes nothing. On day 1 a rate of 0.5 gives
    // 0.6, so 5.0 becomes 4.4. Results stay within 0 and 10: a turn of 1.0 less 1.33 stops at 0.
    const Case cases[] = {
        {0, 1.0f, 5.0f, 5.0f, 5.0f, 5.0f},
        {1, 0.5f, 5.0f, 4.0f, 4.4f, 3.4f},
        {2, 0.4f, 5.0f, 4.0f, 4.5f, 3.5f},
        {3, 1.0f, 5.0f, 1.0f, 3.67f, 0.0f},
        {4, 1.0f, 5.0f, 4.0f, 3.67f, 2.67f},
        {2, -4.0f, 5.0f, 9.0f, 10.0f, 10.0f}, // a rising rate still stops at 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // The cases share one match, so all three values are set each time to keep the wear of one
        // case out of the next.
        m->m_pitch.mf_changeRate = c.changeRate;
        m->m_pitch.mf_bounce = c.bounce;
        m->m_pitch.mf_turn = c.turn;
        m->WearPitch(c.day);
        EXPECT_NEAR(m->m_pitch.mf_bounce, c.bounceAfter, 1e-5);
        EXPECT_NEAR(m->m_pitch.mf_turn, c.turnAfter, 1e-5);
    }
}

} // namespace

namespace {

// Whole innings bowled ball by ball with the computer captain choosing
// after every over: nobody bowls two overs running, the keeper never bowls,
// nobody passes his quota, and the Test's new ball comes at 80 overs.
TEST_F(OverEndTest, ComputerCaptainThroughWholeInnings)
{
    struct Case {
        const char* name;
        int matchType;
        int maxOvers;
    };
    // The Test's 140 overs go past the new ball at 80 but stop before a second could fall due at
    // 160, so exactly one is expected.
    const Case cases[] = {{"one-day", MATCHTYPE_ONE_DAY, 50}, {"Test", MATCHTYPE_TEST, 140}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        m->mi_matchType = c.matchType;
        if (c.matchType == MATCHTYPE_TEST) {
            MakeTest();
            // Raised after MakeTest(), which sets 90, so that the day's overs do not run out
            // during the innings.
            m->mi_oversLeftToday = 500;
        }
        // The innings starts with a new ball. Left at 30 by SetConditions(), the age would reach
        // 80 after only 50 overs.
        m->mi_ballAge = 0;
        m->m_away.mi_openingBowler1 = 1;
        m->m_away.mi_openingBowler2 = 2;
        for (int k = 0; k < SIDE_PLAYERS; ++k)
            SetBatting(k, 95); // long innings
        Innings().mi_balls = 0;
        m->ChooseBowlerForOver();
        m->mi_currentBowler = m->mi_bowler1;
        // A fixed seed for each case makes the innings repeatable, so a failure can be run again
        // ball for ball.
        GameSrand(777);
        while (Innings().GetOvers() < c.maxOvers && Innings().CountWickets() < 10) {
            m->BowlBall();
            // Both conditions are needed. An extra delivery does not advance mi_balls, so a wide
            // at the start of an over would still find a multiple of 6 and end the same over
            // twice.
            if (!m->mb_extraDelivery && Innings().mi_balls % 6 == 0)
                m->EndOver();
        }
        const std::vector<COverTally>& overs = Innings().mv_overTallies;
        ASSERT_GE(overs.size(), 20u);
        int oversBy[SIDE_PLAYERS] = {};
        for (size_t i = 0; i < overs.size(); ++i) {
            // Turns the player id back into an away slot. The range check has to stop the test,
            // because the slot indexes oversBy below.
            const int slot = overs[i].mi_bowler - 11;
            ASSERT_TRUE(slot >= 0 && slot < SIDE_PLAYERS) << "over " << i;
            EXPECT_NE(slot, KEEPER) << "over " << i;
            if (i > 0) {
                EXPECT_NE(overs[i].mi_bowler, overs[i - 1].mi_bowler) << "over " << i;
            }
            ++oversBy[slot];
        }
        int bowlersUsed = 0;
        for (int k = 0; k < SIDE_PLAYERS; ++k) {
            if (c.matchType == MATCHTYPE_ONE_DAY) {
                EXPECT_LE(oversBy[k], 10) << "slot " << k;
            }
            // Compares two separate records, the over tallies and each bowler's own balls. The
            // division drops an over left unfinished when the tenth wicket falls, which has no
            // tally either.
            EXPECT_EQ(oversBy[k], Innings().m_bowling[k].mi_balls / 6) << "slot " << k;
            bowlersUsed += oversBy[k] > 0 ? 1 : 0;
        }
        // At ten overs each, a full 50-over innings cannot be bowled by fewer than five.
        EXPECT_GE(bowlersUsed, 5);
        std::vector<int> newBallOvers;
        for (const CMatchEvent& e : m->mv_log)
            if (e.mi_code == MATCHEVENT_NEW_BALL)
                newBallOvers.push_back(e.Value(4));
        if (c.matchType == MATCHTYPE_TEST) {
            // Without more than 80 overs the new ball would never fall due, so a short innings is
            // reported here and not as a missing event.
            ASSERT_GT(overs.size(), 80u);
            EXPECT_EQ(newBallOvers, std::vector<int>{80});
        } else {
            EXPECT_TRUE(newBallOvers.empty());
        }
    }
}

} // namespace

} // namespace overendtest
