// The stroke and its consequences: where the ball goes, how it is played
// out (bowled, leg before, edged, missed) and the struck ball the fielding
// takes over. The response's inputs are set by hand so each case controls
// shot, class, skill, risks and the mistimed flag.
#include "BallFixture.h"

#include "engine/ViewScene.h"
#include "world/SmallRoutines.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace strokestest {

namespace {

// Tick at which the ball reaches the batsman in each of these cases. Expected event times are
// written as offsets from it, so a text expected at ARRIVAL + 2 is looked for at tick 102.
constexpr int ARRIVAL = 100;


// Drives ResolveStroke one ball at a time. The order is fixed: Ready hands over the input and
// writes the ball's fields, GameSrand fixes the draws, then ResolveStroke runs. A case that needs
// its own bowler type, line point, no ball or scoring speed must write it after Ready, because
// Ready would overwrite some of these, and before ResolveStroke, which reads them. Play runs the
// three steps with no gap between them.
class StrokesTest : public BallTest {
protected:
    // The base fixture is set up first and its field and ball count are then replaced, so the
    // order of these calls matters. Tests that need a deep fielder or an early ball override these
    // values again.
    void SetUp() override
    {
        BallTest::SetUp();
        Field({0, 1, 2, 3, 5, 7, 8, 9, 10}); // nobody deep: nothing keeps a stroke down
        Innings().mi_balls = 30;             // well past the first ball
    }

    // The scoring speed stays the input's 0: too slow a scorer for a
    // massive hit.
    void Ready(const CStrokeInput& in)
    {
        // The hand-over comes before the direct writes, so the values below stand whatever it put
        // in those fields. The striker is player 0, which is why LeftHanded changes that player.
        HandOverStroke(in);
        CBallWork& b = m->m_ball;
        b.mi_arrivalTick = ARRIVAL;
        b.mf_bounceX = 391.0f;
        b.mf_bounceY = 200.0f;
        b.mi_striker = 0;
        b.mi_bowler = 11;
        b.mi_bowlerType = 0;
    }

    // Seeding comes after Ready, so that the first draw ResolveStroke makes is the first one of
    // the seed, whatever the preparation did. Two calls with the same seed and settings can
    // therefore be compared value by value.
    void Play(const CStrokeInput& in, uint32_t seed)
    {
        Ready(in);
        GameSrand(seed);
        m->ResolveStroke();
    }

    // The hand is stored in the global player table and stays there after the ball, so the tests
    // that compare the two hands set it explicitly before each Play.
    void LeftHanded(bool left) { g_Players[0].mi_battingHand = left ? 1 : 0; }
    CBallWork& Ball() { return m->m_ball; }

    // The whole text, both ticks and the colour must match exactly. A search for "OUT! Bowled" is
    // not satisfied by a longer line, nor by the right line shown at another time.
    static bool HasText(const std::string& text, int start, int end, uint32_t colour)
    {
        for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
            if (e.mi_code == VIEW_TEXT && text == e.ms_text && e.mi_start == start && e.mi_end == end &&
                e.mi_colour == colour)
                return true;
        return false;
    }

    // Returns a count and not a yes or no, so that expecting 1 also fails when the same event is
    // posted twice at that tick.
    static int EventAt(int code, int tick)
    {
        int n = 0;
        for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
            if (e.mi_code == code && e.mi_start == tick)
                ++n;
        return n;
    }

    // Counts at any tick, which suits checks that something was not posted at all, or that just
    // one of several alternative codes was.
    static int CountCode(int code)
    {
        int n = 0;
        for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
            n += e.mi_code == code ? 1 : 0;
        return n;
    }
};

// The upper bound is excluded to match draws of the form from + GameRand() % n. A height of 15 +
// GameRand() % 20 runs from 15 to 34 and is checked as In(h, 15, 35).
bool In(float v, int from, int toExclusive) { return v >= static_cast<float>(from) && v < static_cast<float>(toExclusive); }

TEST_F(StrokesTest, LoftedStraightDriveIsKeptDownOneTimeInThreeWithLongOnOrLongOffOut)
{
    CStrokeInput in;
    in.lofted = true;
    in.skill = 100.0f;
    const int runs = 3000;
    // Fielder 17 alone must hold the drive down as often as 16 and 17 together. If each man were
    // tested separately, two of them would leave 2/3 * 2/3 = 0.44 of the drives in the air, far
    // outside the tolerance around 0.67.
    for (auto field : {std::vector<int>{16, 17}, std::vector<int>{17}, std::vector<int>{}}) {
        std::vector<int> ids = field;
        // Nine entries are needed to replace the whole field from SetUp. The empty slots are
        // filled with position 9, which SetUp's field already has and which does not keep a drive
        // down.
        while (ids.size() < 9)
            ids.push_back(9);
        CFieldSetting& f = g_FieldSettings[0];
        std::copy(ids.begin(), ids.end(), f.mi_positions);
        int lofted = 0;
        for (int seed = 1; seed <= runs; ++seed) {
            Play(in, static_cast<uint32_t>(seed));
            if (Ball().mf_shotDirection == 359.0f)
                continue; // played and missed
            if (Ball().mb_lofted) {
                ++lofted;
                EXPECT_TRUE(In(Ball().mf_shotHeight, 15, 35)) << Ball().mf_shotHeight;
            } else {
                EXPECT_EQ(Ball().mf_shotHeight, 0.0f);
            }
        }
        // Misses stay in the divisor although the loop skips them, so they lower the share a
        // little. That is why the empty field asks for more than 0.95 and not for exactly 1.
        const double share = lofted / static_cast<double>(runs);
        if (field.empty())
            EXPECT_GT(share, 0.95) << "nobody out there: every lofted drive stays up";
        else
            EXPECT_NEAR(share, 2.0 / 3.0, 0.04) << field.size();
    }
}

// Plays each seed once for each hand. The same seed gives the same draws, so any difference
// between the two directions comes from the hand alone.
TEST_F(StrokesTest, LeftHanderMirrorsTheStrokeButNotTheEdge)
{
    CStrokeInput drive;
    drive.shot = SHOT_COVER_DRIVE;
    bool saw250 = false;
    for (int seed = 1; seed <= 400; ++seed) {
        LeftHanded(false);
        Play(drive, static_cast<uint32_t>(seed));
        const float right = Ball().mf_shotDirection;
        LeftHanded(true);
        Play(drive, static_cast<uint32_t>(seed));
        if (right == 359.0f) // a miss is not mirrored either
            continue;
        EXPECT_TRUE(In(right, 225, 280)) << right;
        // Directions are whole degrees, which a float holds exactly, so the mirrored value can be
        // compared with equality: 250 becomes 360 - 250 = 110.
        EXPECT_EQ(Ball().mf_shotDirection, 360.0f - right);
        if (right == 250.0f) {
            saw250 = true;
            EXPECT_EQ(Ball().mf_shotDirection, 110.0f);
        }
    }
    // Makes sure the worked pair 250 and 110 really came up among the 400 seeds. Without this the
    // inner check could pass by never being reached.
    EXPECT_TRUE(saw250);

    CStrokeInput edge = drive;
    edge.r5 = 100.0f; // every ball finds the edge
    for (int seed = 1; seed <= 300; ++seed) {
        LeftHanded(true);
        Play(edge, static_cast<uint32_t>(seed));
        ASSERT_TRUE(Ball().mb_edged);
        const float left = Ball().mf_shotDirection;
        // The two hands have separate ranges for an edge. Mirroring the left-hander's 16 to 49
        // would give 311 to 344, but the right-hander's second range is 308 to 341.
        EXPECT_TRUE(In(left, 0, 10) || In(left, 16, 50)) << left;
        LeftHanded(false);
        Play(edge, static_cast<uint32_t>(seed));
        const float right = Ball().mf_shotDirection;
        // This range takes in 359, the direction that elsewhere marks a miss. For an edge the
        // direction alone therefore does not tell the two apart.
        EXPECT_TRUE(In(right, 350, 360) || In(right, 308, 342)) << right;
        EXPECT_EQ(Ball().mf_shotHeight, 4.0f);
        EXPECT_EQ(Ball().mf_ballSpeed, 0.63f); // a fast bowler's edge
        EXPECT_EQ(g_ballInPlay.mi_cue, 121);
        EXPECT_TRUE(g_ballInPlay.mb_struck);
    }
}

TEST_F(StrokesTest, EdgeSpeedAndDistanceFollowTheBowlersType)
{
    // One bowler type with the exact ball speed its edges get and the half-open range of their
    // strength. With 95 and 115, a strength of 114 passes and 115 fails.
    struct Case {
        int type;
        float speed;
        int from, to;
    };
    for (const Case& c : {Case{2, 0.63f, 95, 115}, Case{3, 0.53f, 70, 90}, Case{5, 0.53f, 70, 90},
                          Case{6, 0.33f, 25, 41}}) {
        CStrokeInput in;
        in.r5 = 100.0f;
        for (int seed = 1; seed <= 100; ++seed) {
            Ready(in);
            // Ready resets the type to 0, so it has to be written here, between Ready and the
            // stroke. Play would leave no room for it.
            Ball().mi_bowlerType = c.type;
            GameSrand(static_cast<uint32_t>(seed));
            m->ResolveStroke();
            EXPECT_EQ(Ball().mf_ballSpeed, c.speed) << c.type;
            EXPECT_TRUE(In(Ball().mf_shotStrength, c.from, c.to)) << c.type << " " << Ball().mf_shotStrength;
        }
    }
}

TEST_F(StrokesTest, NoBallThatHitsTheStumpsIsBookedAsANoBall)
{
    Watch();
    CStrokeInput in;
    in.shot = SHOT_LEAVE;
    in.r1 = 2.0f; // every draw bowls him
    Ready(in);
    // The flag is set after Ready and before the stroke is resolved. The ball still hits the
    // stumps and mb_bowled is set, but the outcome is booked as a no ball and no wicket is
    // recorded.
    Ball().mb_noBall = 1;
    GameSrand(7);
    m->ResolveStroke();
    EXPECT_EQ(Ball().mi_outcome, BALL_NO_BALL);
    EXPECT_TRUE(g_ballInPlay.mb_bowled);
    // The stumps go, but the view does not call him out: he stays in.
    EXPECT_EQ(EventAt(VIEW_THROW_STRIKER_END, ARRIVAL + 1), 1);
    EXPECT_TRUE(HasText("NOT OUT!", ARRIVAL + 2, ARRIVAL + 20, 0xFF0A5E0A));
    // rfind with position 0 matches only at the start of the string. "NOT OUT!" contains "OUT!"
    // but does not begin with it, so it passes, while "OUT! Bowled" would fail.
    for (const std::string& t : Texts())
        EXPECT_EQ(t.rfind("OUT!", 0), std::string::npos) << t;
    EXPECT_EQ(Ball().mi_viewTick, ARRIVAL + 170);
    EXPECT_FALSE(g_liveBallReplay.mb_wicket) << "no wicket falls off a no ball";
    EXPECT_EQ(Ball().mf_shotStrength, 0.0f);
    EXPECT_FALSE(g_ballInPlay.mb_struck);

    // Off a no ball the pad decides nothing.
    in.r1 = 0.0f;
    // With r1 back at 0 the stumps are out of play, and r2 at 1 would make every legal ball hit
    // the pad. The bounce at 390 is a point from which a batsman can be given out, so it is the no
    // ball alone that prevents the decision.
    in.r2 = 1.0f;
    for (int seed = 1; seed <= 50; ++seed) {
        Ready(in);
        Ball().mb_noBall = 1;
        Ball().mf_bounceX = 390.0f;
        GameSrand(static_cast<uint32_t>(seed));
        m->ResolveStroke();
        EXPECT_EQ(Ball().mi_outcome, BALL_NO_BALL);
        EXPECT_FALSE(g_ballInPlay.mb_lbwOut);
        EXPECT_FALSE(g_ballInPlay.mb_lbwNotOut);
        EXPECT_TRUE(Texts().empty()) << "no appeal, and a left no ball has no line";
    }
}

// Sets up every other fate at once: r1 would bowl him on each draw, and skill 0 with CONTACT_4
// gives the most misses. A wide has to be settled ahead of all of them, for a leave and for a
// drive, watched or not.
TEST_F(StrokesTest, WideIsNeverBowledPaddedOrMissedAndIsNotStruck)
{
    for (bool watched : {false, true}) {
        m->mb_watched = watched ? 1 : 0;
        for (int shot : {SHOT_LEAVE, SHOT_COVER_DRIVE}) {
            CStrokeInput in;
            in.shot = shot;
            in.contactClass = CONTACT_4;
            in.skill = 0.0f; // the most misses there are
            in.r1 = 2.0f;
            for (int seed = 1; seed <= 200; ++seed) {
                Ready(in);
                Ball().mb_wide = 1;
                GameSrand(static_cast<uint32_t>(seed));
                m->ResolveStroke();
                EXPECT_EQ(Ball().mi_outcome, BALL_WIDE);
                EXPECT_FALSE(g_ballInPlay.mb_bowled);
                EXPECT_FALSE(g_ballInPlay.mb_lbwOut || g_ballInPlay.mb_lbwNotOut);
                EXPECT_FALSE(g_ballInPlay.mb_throughToKeeper) << "no play and miss off a wide";
                EXPECT_FALSE(g_ballInPlay.mb_struck);
                EXPECT_EQ(Ball().mf_shotStrength, 0.0f);
                EXPECT_EQ(g_ballInPlay.mb_ballDecided, 1) << "settled, watched or not";
                EXPECT_EQ(CountCode(VIEW_THROW_STRIKER_END), 0);
                EXPECT_EQ(CountCode(121) + CountCode(122), 0) << "a wide posts no stroke sound";
            }
        }
    }
}

// Checks how often the batsman misses against a threshold out of 4000, and then what a miss leaves
// behind: no strength, no cue, and a take by the keeper timed from the arrival.
TEST_F(StrokesTest, PlayAndMissGoesThroughToTheKeeper)
{
    CStrokeInput in;
    in.shot = SHOT_CUT;
    in.contactClass = CONTACT_4;
    in.skill = 0.0f; // T = 490 of 4000
    const int runs = 4000;
    int misses = 0;
    for (int seed = 1; seed <= runs; ++seed) {
        Ready(in);
        // The fraction is there to show the conversion: the keeper's take is an integer position,
        // and 391.7 must be cut to 391, not rounded to 392.
        g_ballInPlay.mf_lineX = 391.7f;
        GameSrand(static_cast<uint32_t>(seed));
        m->ResolveStroke();
        if (!g_ballInPlay.mb_throughToKeeper)
            continue;
        ++misses;
        EXPECT_EQ(Ball().mf_shotDirection, 359.0f);
        EXPECT_EQ(Ball().mf_shotStrength, 0.0f);
        EXPECT_EQ(g_ballInPlay.mi_cue, 0);
        EXPECT_FALSE(g_ballInPlay.mb_struck);
        // The times are chained: the take comes a keeper's delay after the arrival, and the view
        // ends 115 ticks after the take. With a delay of 30 the take would be at 130 and the view
        // would end at 245.
        EXPECT_EQ(g_ballInPlay.mi_keeperTakeTick, ARRIVAL + m->GetKeeperDelay());
        EXPECT_EQ(g_ballInPlay.mi_keeperTakeX, 391);
        EXPECT_EQ(Ball().mi_viewTick, g_ballInPlay.mi_keeperTakeTick + 115);
        EXPECT_FALSE(g_ballInPlay.mb_ballDecided) << "a miss is fielded by the keeper's take";
    }
    // 490 of 4000 is 0.1225, so roughly 490 of the 4000 seeds should miss. The tolerance of 0.02
    // accepts about 410 to 570.
    EXPECT_NEAR(misses / static_cast<double>(runs), 490.0 / 4000.0, 0.02);

    // Twenty-over cricket: the threshold falls to 294.
    m->mi_matchType = MATCHTYPE_20_OVERS;
    m->mi_length = 20;
    Innings().mi_balls = 60;
    misses = 0;
    for (int seed = 1; seed <= runs; ++seed) {
        Play(in, static_cast<uint32_t>(seed));
        misses += g_ballInPlay.mb_throughToKeeper;
    }
    // 294 of 4000 is 0.0735. The tolerance of 0.015 ends at 0.0885, well below the earlier 0.1225,
    // so the one-day threshold could not pass here by accident.
    EXPECT_NEAR(misses / static_cast<double>(runs), 294.0 / 4000.0, 0.015);

    // The watched match shows the miss at the arrival, with no stroke sound.
    m->mi_matchType = MATCHTYPE_ONE_DAY;
    Watch();
    // The first miss is examined and ends the test. FAIL is reached only when none of the 200
    // seeds gives one.
    for (int seed = 1; seed <= 200; ++seed) {
        Play(in, static_cast<uint32_t>(seed));
        if (!g_ballInPlay.mb_throughToKeeper)
            continue;
        EXPECT_TRUE(HasText("Home0 plays and misses", ARRIVAL, ARRIVAL, 0xFFFFFFFF));
        EXPECT_STREQ(g_ballInPlay.ms_commentary, "Home0 plays and misses");
        EXPECT_EQ(CountCode(122), 0);
        return;
    }
    FAIL() << "no miss in 200 balls";
}

// A leave is settled by ResolveStroke itself, even unwatched, while a stroke that is hit or missed
// stays undecided for the fielding. Playing each seed unwatched and then watched shows that the
// display does not disturb the draws behind strength and direction.
TEST_F(StrokesTest, UnwatchedLeaveIsSettledAndEveryStrokeIsStruckAsWhenWatched)
{
    CStrokeInput leave;
    leave.shot = SHOT_LEAVE;
    leave.contactClass = CONTACT_0;
    for (int seed = 1; seed <= 100; ++seed) {
        Play(leave, static_cast<uint32_t>(seed));
        EXPECT_TRUE(g_ballInPlay.mb_ballDecided);
        EXPECT_FALSE(g_ballInPlay.mb_struck);
        EXPECT_EQ(Ball().mf_shotStrength, 0.0f);
    }

    for (int shot : {SHOT_FORWARD_DEFENCE, SHOT_BACK_DEFENCE, SHOT_PULL}) {
        CStrokeInput in;
        in.shot = shot;
        in.contactClass = CONTACT_0;
        for (int seed = 1; seed <= 100; ++seed) {
            // Watch() further down leaves the match watched, so it has to be switched off again
            // for every seed. Otherwise only the first seed would compare the two modes.
            m->mb_watched = 0;
            Play(in, static_cast<uint32_t>(seed));
            const bool missed = g_ballInPlay.mb_throughToKeeper;
            const bool struck = g_ballInPlay.mb_struck;
            // These are copies, because the second Play overwrites the same ball object that
            // Ball() refers to.
            const float strength = Ball().mf_shotStrength;
            const float direction = Ball().mf_shotDirection;
            EXPECT_FALSE(g_ballInPlay.mb_ballDecided);
            EXPECT_EQ(struck, !missed);
            Watch();
            Play(in, static_cast<uint32_t>(seed));
            EXPECT_EQ(g_ballInPlay.mb_struck, struck);
            EXPECT_EQ(Ball().mf_shotStrength, strength);
            EXPECT_EQ(Ball().mf_shotDirection, direction);
            EXPECT_FALSE(g_ballInPlay.mb_ballDecided);
            // The pull is left out because its cue is 124 and not the 121 of the two defensive
            // strokes. A miss is left out because it has no stroke cue.
            if (!missed && shot != SHOT_PULL) {
                EXPECT_EQ(EventAt(121, ARRIVAL + 1), 1);
            }
        }
    }
}

TEST_F(StrokesTest, BallSpeedBandsMeetAtEightyAndAHundredAndFifty)
{
    // A lofted forward push by a skill-100 batsman runs 38 + rand() % 45:
    // exactly 80 for one draw in 45.
    const float middle[5] = {0.45f, 0.4f, 0.45f, 0.45f, 0.6f};
    const float low[5] = {0.18f, 0.2f, 0.2f, 0.3f, 0.4f};
    for (int cls = CONTACT_0; cls <= CONTACT_4; ++cls) {
        CStrokeInput in;
        in.shot = SHOT_FORWARD_DEFENCE;
        in.contactClass = cls;
        in.skill = 100.0f;
        in.lofted = true;
        bool sawEighty = false;
        for (int seed = 1; seed <= 1000; ++seed) {
            Play(in, static_cast<uint32_t>(seed));
            if (g_ballInPlay.mb_throughToKeeper)
                continue;
            const float s = Ball().mf_shotStrength;
            // A strength of exactly 80 belongs to the middle band, since only values below it take
            // the low speed. For CONTACT_0 a strength of 79 gives 0.18 and 80 gives 0.45. The
            // strokes here reach 82 at most, so the top band cannot interfere.
            EXPECT_EQ(Ball().mf_ballSpeed, s < 80.0f ? low[cls - CONTACT_0] : middle[cls - CONTACT_0]) << s;
            sawEighty = sawEighty || s == 80.0f;
        }
        // Without a stroke of exactly 80 the test would not show on which side of the boundary
        // that value falls.
        EXPECT_TRUE(sawEighty);
    }
    // A hard hit of 150 and more: the top speed.
    CStrokeInput drive;
    drive.contactClass = CONTACT_4;
    drive.skill = 100.0f;
    for (int seed = 1; seed <= 100; ++seed) {
        Play(drive, static_cast<uint32_t>(seed));
        if (!g_ballInPlay.mb_throughToKeeper && Ball().mf_shotStrength >= 150.0f) {
            EXPECT_EQ(Ball().mf_ballSpeed, 0.69f);
        }
    }
}

// Plays each seed twice, first from a distant line point to learn the full strength, then from the
// normal one. The test works out for itself where the full stroke would have ended and expects 15
// less when that point lies just inside the rope.
TEST_F(StrokesTest, DriveEndingJustInsideTheRopeIsPulledUp)
{
    // The same ball from a line point far off the field never ends in the
    // band, so it gives the stroke's strength before the pull-up.
    CStrokeInput in;
    in.contactClass = CONTACT_4;
    in.skill = 100.0f;
    int pulledUp = 0;
    for (int seed = 1; seed <= 1000; ++seed) {
        Ready(in);
        g_ballInPlay.mf_lineX = g_ballInPlay.mf_lineY = -5000.0f;
        GameSrand(static_cast<uint32_t>(seed));
        m->ResolveStroke();
        const float full = Ball().mf_shotStrength;
        Play(in, static_cast<uint32_t>(seed));
        float x = 0.0f;
        float y = 0.0f;
        // The direction is read from the second run. It equals the first run's because the seed is
        // the same and only the line point differs.
        PolarToScreen(391.0f, 255.0f, Ball().mf_shotDirection, full, x, y);
        const float d2 = DistanceSquared(x, y, 394.0f, 280.0f);
        // The limits are squares: 245 * 245 = 60025 and 266 * 266 = 70756, so the band lies
        // strictly between 245 and 266 from the centre. A miss needs no skip, since with strength
        // 0 the end point stays near the middle and both runs give 0.
        const bool inBand = d2 > 60025.0f && d2 < 70756.0f;
        EXPECT_EQ(Ball().mf_shotStrength, inBand ? full - 15.0f : full) << seed;
        // Counts only balls ending between about 253 and 257 from the centre, inside the band and
        // away from its limits. The final check then proves that the pull-up was really exercised.
        if (inBand && d2 > 64000.0f && d2 < 66100.0f) // about 255 from the centre
            ++pulledUp;
    }
    EXPECT_GT(pulledUp, 0);
}

TEST_F(StrokesTest, HardHitOffTheFirstLegalBallStaysOnTheGround)
{
    CStrokeInput in;
    in.lofted = true;
    in.skill = 100.0f; // every lofted drive runs beyond 100
    // Counts of 0 and 1 both keep a hard lofted drive on the ground, and 2 is the first that lets
    // it rise. SetUp's 30 would hide this rule, so the count is replaced here.
    for (int balls : {0, 1, 2}) {
        Innings().mi_balls = balls;
        for (int seed = 1; seed <= 100; ++seed) {
            Play(in, static_cast<uint32_t>(seed));
            if (g_ballInPlay.mb_throughToKeeper)
                continue;
            // The rule concerns strengths above 100, so this confirms the premise before the
            // height is judged. A weaker stroke would make the height check meaningless.
            ASSERT_GT(Ball().mf_shotStrength, 100.0f);
            if (balls < 2)
                EXPECT_EQ(Ball().mf_shotHeight, 0.0f);
            else
                EXPECT_GT(Ball().mf_shotHeight, 0.0f);
        }
    }
}

TEST_F(StrokesTest, MassiveHitNeedsTwoHundredAndFiftyFiveAndIsCertainAtTheTop)
{
    // Twenty overs, class 19004, scoring speed 95: m = 126, every draw hits.
    m->mi_matchType = MATCHTYPE_20_OVERS;
    m->mi_length = 20;
    Innings().mi_balls = 60;
    CStrokeInput in;
    in.shot = SHOT_STRAIGHT_DRIVE;
    in.contactClass = CONTACT_4;
    in.skill = 20.0f; // hit hard enough for 255 only now and then
    in.lofted = true;
    int massive = 0;
    int below = 0;
    for (int seed = 1; seed <= 600; ++seed) {
        Ready(in);
        g_ballInPlay.mf_lineX = g_ballInPlay.mf_lineY = -5000.0f; // no pull-up short of the rope
        Ball().mi_scoringSpeed = 95;
        GameSrand(static_cast<uint32_t>(seed));
        m->ResolveStroke();
        if (g_ballInPlay.mb_throughToKeeper)
            continue;
        const float s = Ball().mf_shotStrength;
        const float carry = g_ballInPlay.mf_carry;
        // The ratio tells the two kinds apart. A massive hit carries strength / 1.25, which is 0.8
        // of its strength, while a plain lofted stroke carries at most 0.75 of it. A carry of 260
        // gives a massive hit a strength of 325.
        if (s == carry * 1.25f) {
            ++massive;
            EXPECT_GE(carry, 255.0f) << "massive from below 255";
        } else {
            ++below;
            EXPECT_LT(s, 255.0f) << "a hit of 255 or more that was not massive";
            EXPECT_LE(carry, s * 0.75f) << "a plain lofted stroke comes down short of where it stops";
        }
    }
    // Skill 20 is chosen so that strengths fall on both sides of 255. Both counts must be well
    // filled, or one half of the rule would go unchecked.
    EXPECT_GT(massive, 50);
    EXPECT_GT(below, 50);

    // A slow scorer's value is below 0: never massive however hard he hits.
    for (int seed = 1; seed <= 300; ++seed) {
        Ready(in);
        g_ballInPlay.mf_lineX = g_ballInPlay.mf_lineY = -5000.0f;
        Ball().mi_scoringSpeed = 0;
        GameSrand(static_cast<uint32_t>(seed));
        m->ResolveStroke();
        if (!g_ballInPlay.mb_throughToKeeper && Ball().mf_shotHeight > 0.0f) {
            // A massive hit's carry would be 0.8 of its strength and would break this limit, so
            // the check rules one out without needing the exact ratio.
            EXPECT_LE(g_ballInPlay.mf_carry, Ball().mf_shotStrength * 0.75f);
        }
    }
}

// A massive hit along the ground: in a one-day match its carry is its
// strength, as if it were in the air, and the field plans for a ball coming
// down there; a twenty-over match's kind lets it run on as any ground stroke
// (no carry), which its fielders and batsmen judge as such.
TEST_F(StrokesTest, MassiveHitAlongTheGroundCarriesOnlyOutsideTwentyOverMatches)
{
    // A match type and whether a massive hit along the ground is given a carry in it. Everything
    // else about the ball is kept the same between the two.
    struct Case {
        int matchType;
        bool carries;
    };
    for (const Case& c : {Case{MATCHTYPE_ONE_DAY, true}, Case{MATCHTYPE_20_OVERS, false}}) {
        m->mi_matchType = c.matchType;
        m->mi_length = c.matchType == MATCHTYPE_20_OVERS ? 20 : 50;
        Innings().mi_balls = 60;
        CStrokeInput in;
        in.shot = SHOT_STRAIGHT_DRIVE;
        in.contactClass = CONTACT_1; // no twenty-over hitting
        in.skill = 100.0f;
        int hard = 0;    // along the ground at 255 or more: the massive hit is drawn
        int carried = 0; // and given a carry
        for (int seed = 1; seed <= 600; ++seed) {
            Ready(in);
            g_ballInPlay.mf_lineX = g_ballInPlay.mf_lineY = -5000.0f;
            Ball().mi_scoringSpeed = 95;
            GameSrand(static_cast<uint32_t>(seed));
            m->ResolveStroke();
            if (g_ballInPlay.mb_throughToKeeper)
                continue;
            ASSERT_EQ(Ball().mf_shotHeight, 0.0f);
            // The strength is read after any massive hit was applied. That hit only raises it, so
            // a stroke that started at 255 or more is still counted.
            hard += Ball().mf_shotStrength >= 255.0f ? 1 : 0;
            // A negative carry means that none was set, so the ball runs on as an ordinary ground
            // stroke.
            if (g_ballInPlay.mf_carry < 0.0f)
                continue;
            ++carried;
            EXPECT_EQ(g_ballInPlay.mf_carry * 1.25f, Ball().mf_shotStrength);
        }
        // Shows that there were enough hard hits in both match types. The zero carries expected in
        // a twenty-over match then come from the match type and not from a lack of candidates.
        EXPECT_GT(hard, 100) << c.matchType;
        if (c.carries) {
            EXPECT_GE(carried, 5) << c.matchType;
        } else {
            EXPECT_EQ(carried, 0) << c.matchType;
        }
    }
}

TEST_F(StrokesTest, BowledShowsTheStumpsAndTakesTheWicket)
{
    // The bowler and whether the match is watched. The unwatched case repeats the first bowler, so
    // it differs from it in the display alone.
    struct Case {
        int bowler;
        bool watched;
    };
    for (const Case& c : {Case{11, true}, Case{15, true}, Case{11, false}}) {
        m->mb_watched = c.watched ? 1 : 0;
        CStrokeInput in;
        in.shot = SHOT_PULL;
        in.r1 = 2.0f;
        for (int seed = 1; seed <= 40; ++seed) {
            Ready(in);
            // Only the bowler's index changes between the first two cases, and mi_bowlerType stays
            // at the 0 set by Ready. The cue that is certain for bowler 15 therefore follows from
            // the index and not from that field.
            Ball().mi_bowler = c.bowler;
            GameSrand(static_cast<uint32_t>(seed));
            m->ResolveStroke();
            EXPECT_EQ(Ball().mi_outcome, BALL_BOWLED);
            EXPECT_EQ(Ball().mi_viewTick, ARRIVAL + 170);
            EXPECT_TRUE(g_liveBallReplay.mb_wicket);
            EXPECT_EQ(Ball().mf_shotStrength, 0.0f);
            EXPECT_FALSE(g_ballInPlay.mb_struck);
            EXPECT_FALSE(Ball().mb_edged);
            EXPECT_EQ(g_ballInPlay.mb_ballDecided, 1) << "settled, watched or not";
            if (!c.watched) {
                // Unwatched, the wicket and the outcome are recorded all the same, but nothing at
                // all is posted to the view.
                EXPECT_TRUE(g_liveBallReplay.mv_events.empty());
                continue;
            }
            EXPECT_EQ(EventAt(VIEW_THROW_STRIKER_END, ARRIVAL + 1), 1);
            EXPECT_EQ(EventAt(VIEW_FLAG_MOMENT, ARRIVAL + 25), 1);
            EXPECT_TRUE(HasText("OUT! Bowled", ARRIVAL + 2, ARRIVAL + 20, 0xFFFEFE00));
            const std::vector<std::string> t = Texts();
            // This must be an ASSERT, because t[1] is read straight after it and a shorter list
            // would be read past its end.
            ASSERT_EQ(t.size(), 2u) << "no stroke line for a bowled ball";
            EXPECT_TRUE(t[1] == "He completely missed the ball there" || t[1] == "He played all around it" ||
                        t[1] == "The stumps are all over the place");
            const int loud = EventAt(149, ARRIVAL);
            const int soft = EventAt(148, ARRIVAL);
            // Either cue may come for bowler 11, but never both and never neither.
            EXPECT_EQ(loud + soft, 1);
            if (c.bowler == 15) { // a type-4 bowler always gets the loud one
                EXPECT_EQ(loud, 1);
            }
            EXPECT_EQ(CountCode(124), 0) << "no stroke sound for a bowled ball";
        }
    }
}

TEST_F(StrokesTest, PadHitIsGivenOnlyFromAPitchingPointOnTheStumps)
{
    CStrokeInput in;
    in.shot = SHOT_FORWARD_DEFENCE;
    in.r2 = 1.0f; // every draw hits the pad
    const int runs = 2000;
    int outs = 0;
    for (int seed = 1; seed <= runs; ++seed) {
        Ready(in);
        // 385 is the boundary and still counts as being on the stumps: about one pad hit in five
        // is given from here, some 400 of 2000. From 384.9, further down, none is.
        Ball().mf_bounceX = 385.0f;
        GameSrand(static_cast<uint32_t>(seed));
        m->ResolveStroke();
        ASSERT_TRUE(g_ballInPlay.mb_lbwOut || g_ballInPlay.mb_lbwNotOut);
        if (g_ballInPlay.mb_lbwOut) {
            ++outs;
            EXPECT_EQ(Ball().mi_outcome, BALL_LBW);
            EXPECT_EQ(Ball().mf_shotStrength, 0.0f);
            EXPECT_FALSE(g_ballInPlay.mb_struck);
            EXPECT_TRUE(g_ballInPlay.mb_ballDecided);
        } else {
            // Not out leaves the ball live: the outcome stays 0, the ball is undecided and it
            // rolls away with at most 30 of strength, so the fielding still has to finish it.
            EXPECT_EQ(Ball().mi_outcome, 0);
            EXPECT_LE(Ball().mf_shotStrength, 30.0f);
            EXPECT_FALSE(g_ballInPlay.mb_ballDecided);
        }
    }
    EXPECT_NEAR(outs / static_cast<double>(runs), 0.2, 0.03);

    for (int seed = 1; seed <= 200; ++seed) {
        Ready(in);
        Ball().mf_bounceX = 384.9f; // pitched outside leg
        GameSrand(static_cast<uint32_t>(seed));
        m->ResolveStroke();
        EXPECT_TRUE(g_ballInPlay.mb_lbwNotOut);
    }
}

TEST_F(StrokesTest, WatchedPadHitAppealsAndTheUmpireAnswers)
{
    Watch();
    CStrokeInput in;
    in.shot = SHOT_BACK_DEFENCE;
    in.r2 = 1.0f;
    bool sawOut = false;
    bool sawNotOut = false;
    for (int seed = 1; seed <= 200 && !(sawOut && sawNotOut); ++seed) {
        Ready(in);
        Ball().mf_bounceX = 390.0f;
        // The bouncer length matters for the not-out branch, which expects a line saying that the
        // ball was going over.
        Ball().mi_lengthCode = LENGTH_BOUNCER;
        // A value the view would not normally hold, used as a marker. If it is still -1
        // afterwards, ResolveStroke did not set the end of the ball, which is what a not-out
        // decision must leave.
        Ball().mi_viewTick = -1;
        GameSrand(static_cast<uint32_t>(seed));
        m->ResolveStroke();
        if (g_ballInPlay.mb_throughToKeeper)
            continue; // missed after the pad: the keeper's take times the ball
        EXPECT_TRUE(HasText("The ball thumps into the batsmans pads!", ARRIVAL + 2, ARRIVAL + 2, 0xFFFAFA00));
        const std::vector<std::string> t = Texts();
        ASSERT_GE(t.size(), 3u);
        EXPECT_EQ(CountCode(144) + CountCode(145) + CountCode(146) + CountCode(147), 1);
        // The umpire answers one, two or three seconds after the appeal.
        int d = 0;
        // Finds the umpire's delay from the text he gave. Out with a delay of 200 has its text at
        // 100 + 200 + 10 = 310, and the view then ends at 100 + 200 + 140 = 440. Not out with the
        // same delay is shown from 305 to 310.
        for (int wait : {100, 200, 300})
            if (HasText("OUT! It's been given!", ARRIVAL + wait + 10, ARRIVAL + wait + 10, 0xFFFEFE00) ||
                HasText("NOT OUT!", ARRIVAL + wait + 5, ARRIVAL + wait + 10, 0xFF0A5E0A))
                d = wait;
        ASSERT_NE(d, 0);
        // Given out, the ball ends after the decision; not out, it is still
        // live and ends as it would unwatched.
        EXPECT_EQ(Ball().mi_viewTick, g_ballInPlay.mb_lbwOut ? ARRIVAL + d + 140 : -1);
        for (const std::string& s : t)
            EXPECT_EQ(s.find("Home0"), std::string::npos) << "no stroke line after a pad hit";
        if (g_ballInPlay.mb_lbwOut) {
            sawOut = true;
            EXPECT_TRUE(HasText("OUT! It's been given!", ARRIVAL + d + 10, ARRIVAL + d + 10, 0xFFFEFE00));
            EXPECT_EQ(EventAt(101, ARRIVAL + d), 1);
            EXPECT_EQ(EventAt(VIEW_FLAG_MOMENT, ARRIVAL + d + 10), 1);
            EXPECT_TRUE(g_liveBallReplay.mb_wicket);
            EXPECT_EQ(CountCode(121), 0);
        } else {
            sawNotOut = true;
            EXPECT_TRUE(HasText("NOT OUT!", ARRIVAL + d + 5, ARRIVAL + d + 10, 0xFF0A5E0A));
            ASSERT_EQ(t.size(), 4u) << "a bouncer going over gets its reason";
            EXPECT_TRUE(t[3] == "The ball was definitely going over the stumps" ||
                        t[3] == "The ball was bouncing too high" || t[3] == "Going over for certain");
            EXPECT_TRUE(g_liveBallReplay.mb_chance);
            EXPECT_FALSE(g_liveBallReplay.mb_wicket);
            EXPECT_EQ(EventAt(121, ARRIVAL + 1), 1) << "the pushed stroke's sound";
        }
    }
    EXPECT_TRUE(sawOut);
    EXPECT_TRUE(sawNotOut);
}

TEST_F(StrokesTest, LineSelectorPicksOneOfFourLines)
{
    Watch();
    // A selector and the line it must produce. Each line is tested at both ends of its range, so
    // the limits are pinned: 81 to 99, 51 to 80, 21 to 50 and 0 to 20.
    struct Case {
        int selector;
        const char* line;
    };
    for (const Case& c : {Case{99, "Home0 drives the ball down the ground"}, Case{81, "Home0 drives the ball down the ground"},
                          Case{80, "Straight drive by Home0"}, Case{51, "Straight drive by Home0"},
                          Case{50, "Driven down the ground by Home0"}, Case{21, "Driven down the ground by Home0"},
                          Case{20, "Home0 hits the ball straight back down the wicket"},
                          Case{0, "Home0 hits the ball straight back down the wicket"}}) {
        CStrokeInput in;
        in.selector = c.selector;
        in.contactClass = CONTACT_0;
        for (int seed = 1; seed <= 20; ++seed) {
            // Only the first seed that is not a miss is checked. A miss writes its own commentary,
            // which would hide the line chosen by the selector.
            Play(in, static_cast<uint32_t>(seed));
            if (g_ballInPlay.mb_throughToKeeper)
                continue;
            EXPECT_STREQ(g_ballInPlay.ms_commentary, c.line) << c.selector;
            EXPECT_TRUE(HasText(c.line, ARRIVAL, ARRIVAL, 0xFFFFFFFF));
            EXPECT_EQ(EventAt(122, ARRIVAL + 1), 1);
            break;
        }
    }
}

TEST_F(StrokesTest, WatchedLeaveIsShownAndTakenByTheKeeper)
{
    Watch();
    CStrokeInput in;
    in.shot = SHOT_LEAVE;
    in.contactClass = CONTACT_0;
    Play(in, 3);
    ASSERT_FALSE(g_ballInPlay.mb_throughToKeeper && Ball().mf_shotDirection == 359.0f);
    // The leave stays on screen for 15 ticks, unlike the stroke lines, which start and end at the
    // arrival.
    EXPECT_TRUE(HasText("Home0 leaves it", ARRIVAL, ARRIVAL + 15, 0xFFFFFFFF));
    EXPECT_EQ(Texts().size(), 1u);
    EXPECT_TRUE(g_ballInPlay.mb_ballDecided) << "settled, shown all the same";
    EXPECT_FALSE(g_ballInPlay.mb_struck);
}

TEST_F(StrokesTest, MistimedStraightDriveIsChippedBackOneTimeInTwenty)
{
    Watch();
    CStrokeInput in;
    in.mistimed = true;
    in.selector = 60;
    in.contactClass = CONTACT_0;
    int chipped = 0;
    int plain = 0;
    for (int seed = 1; seed <= 2000; ++seed) {
        Play(in, static_cast<uint32_t>(seed));
        if (g_ballInPlay.mb_throughToKeeper)
            continue;
        const std::string line = g_ballInPlay.ms_commentary;
        const float dir = Ball().mf_shotDirection;
        const float strength = Ball().mf_shotStrength;
        // The two kinds are told apart by their line because the numbers overlap: a direction of
        // 180 with a strength of 55 fits both sets of ranges.
        if (line == "Home0 completely miss times that!") {
            ++chipped;
            EXPECT_TRUE(In(dir, 175, 188)) << dir;
            EXPECT_TRUE(In(strength, 40, 60)) << strength;
        } else {
            ++plain;
            EXPECT_EQ(line, "Home0 swings the bat, not a good shot");
            EXPECT_TRUE(In(dir, 165, 195)) << dir;
            EXPECT_TRUE(In(strength, 50, 170)) << strength;
        }
    }
    // The share is taken over balls that were hit, since misses enter neither count.
    EXPECT_NEAR(chipped / static_cast<double>(chipped + plain), 0.05, 0.015);
}

// The draws in the order the stroke makes them: direction, the loft test,
// strength, height, then the mistimed values.
TEST_F(StrokesTest, StrokeDrawsComeInTheirOrder)
{
    // The expected values are worked out from the same seed before the stroke is played, and the
    // generator is then seeded again. One draw more, less or in another place inside ResolveStroke
    // would shift the values that follow it.
    for (int seed = 1; seed <= 200; ++seed) {
        // A lofted pull with nobody at deep midwicket or long on.
        GameSrand(static_cast<uint32_t>(seed));
        const float dir = static_cast<float>(92 + GameRand() % 48);
        // The loft test uses a second draw only when the first is below the skill of 80. The
        // result is not needed here, but the draw must be made or strength and height would come
        // from the wrong numbers.
        if (GameRand() % 100 < 80)
            GameRand();
        // The base is 105 + 15 = 120 and the draw adds 0 to 219. With 18 added further down, a
        // draw of 100 ends at 238. The sum is built in this order in floats because the result is
        // compared for exact equality.
        float strength = (140.0f - 35.0f) + 0.5f * 30.0f + static_cast<float>(GameRand() % 220);
        const float height = static_cast<float>(8 + GameRand() % 35);
        strength = strength + 0.1f * 80.0f + 10.0f;

        CStrokeInput pull;
        pull.shot = SHOT_PULL;
        pull.skill = 80.0f;
        pull.lofted = true;
        Ready(pull);
        g_ballInPlay.mf_lineX = g_ballInPlay.mf_lineY = -5000.0f;
        GameSrand(static_cast<uint32_t>(seed));
        m->ResolveStroke();
        if (g_ballInPlay.mb_throughToKeeper)
            continue;
        EXPECT_EQ(Ball().mf_shotDirection, dir);
        EXPECT_EQ(Ball().mf_shotStrength, strength);
        EXPECT_EQ(Ball().mf_shotHeight, height);
        EXPECT_EQ(g_ballInPlay.mi_cue, 124);
    }

    // A mistimed cover drive with extra cover out and deep cover empty.
    Field({18, 1, 2, 3, 5, 7, 8, 9, 10});
    for (int seed = 1; seed <= 200; ++seed) {
        GameSrand(static_cast<uint32_t>(seed));
        const float aimed = static_cast<float>(240 + GameRand() % 20);
        // The value is thrown away because mistiming replaces the strength, but the draw still has
        // to be used up to reach the height.
        GameRand(); // the stroke's strength
        const float height = static_cast<float>(GameRand() % 50);
        // Mistiming draws strength before direction, the reverse of the normal stroke. Swapping
        // these two lines would give both values the wrong draw.
        const float strength = static_cast<float>(50 + GameRand() % 120);
        const float dir = static_cast<float>(225 + GameRand() % 55);

        CStrokeInput cover;
        cover.shot = SHOT_COVER_DRIVE;
        cover.contactClass = CONTACT_1;
        cover.skill = 70.0f;
        cover.mistimed = true;
        GameSrand(static_cast<uint32_t>(seed));
        Play(cover, static_cast<uint32_t>(seed));
        if (g_ballInPlay.mb_throughToKeeper)
            continue;
        EXPECT_EQ(Ball().mf_shotDirection, dir);
        EXPECT_EQ(Ball().mf_shotStrength, strength);
        EXPECT_EQ(Ball().mf_shotHeight, height);

        // Replaying the seed without the flag must bring back the first direction, which shows
        // that mistiming replaces the aimed value after it has been drawn and does not change how
        // it is drawn.
        cover.mistimed = false;
        Play(cover, static_cast<uint32_t>(seed));
        if (!g_ballInPlay.mb_throughToKeeper) {
            EXPECT_EQ(Ball().mf_shotDirection, aimed);
        }
    }
}

TEST_F(StrokesTest, HookAndSweepFollowTheLegSideField)
{
    CStrokeInput hook;
    hook.shot = SHOT_HOOK;
    hook.skill = 100.0f;
    // A field, the loft as the stroke was picked, and the share that should end up lofted. The
    // pairs with the same field and different loft show whether the field or the choice decides.
    struct Case {
        std::vector<int> field;
        bool lofted; // as the stroke was picked
        double loftedShare;
    };
    // The deep leg-side men invite the hook in the air; a fine leg keeps a
    // lofted one down one time in three at skill 100.
    for (const Case& c : {Case{{28, 1, 2, 3, 5, 7, 8, 9, 10}, false, 1.0},
                          Case{{4, 28, 2, 3, 5, 7, 8, 9, 10}, true, 2.0 / 3.0},
                          Case{{4, 28, 2, 3, 5, 7, 8, 9, 10}, false, 0.0},
                          Case{{0, 1, 2, 3, 5, 7, 8, 9, 10}, true, 1.0},
                          Case{{0, 1, 2, 3, 5, 7, 8, 9, 10}, false, 0.0}}) {
        std::copy(c.field.begin(), c.field.end(), g_FieldSettings[0].mi_positions);
        hook.lofted = c.lofted;
        int lofted = 0;
        const int runs = 1500;
        for (int seed = 1; seed <= runs; ++seed) {
            Play(hook, static_cast<uint32_t>(seed));
            EXPECT_TRUE(In(Ball().mf_shotDirection, 30, 80) || Ball().mf_shotDirection == 359.0f);
            // The loft is counted even on a miss, because it is settled for those balls too, so
            // the share is over all runs. The height is checked only for balls that were hit.
            if (Ball().mb_lofted) {
                ++lofted;
                if (!g_ballInPlay.mb_throughToKeeper) {
                    EXPECT_TRUE(In(Ball().mf_shotHeight, 35, 125)) << Ball().mf_shotHeight;
                }
            } else if (!g_ballInPlay.mb_throughToKeeper) {
                EXPECT_TRUE(In(Ball().mf_shotHeight, 20, 50)) << "a hook is in the air anyway";
            }
        }
        EXPECT_NEAR(lofted / static_cast<double>(runs), c.loftedShare, 0.04);
    }

    CStrokeInput sweep;
    sweep.shot = SHOT_SWEEP;
    sweep.skill = 100.0f;
    for (bool fineLeg : {true, false}) {
        // Only the first slot changes, between 13 and 0, while 15 stays in both fields. The switch
        // from square to fine, and the loft, therefore depend on position 13 alone.
        Field({fineLeg ? 13 : 0, 15, 2, 3, 5, 7, 8, 9, 10});
        int lofted = 0;
        for (int seed = 1; seed <= 600; ++seed) {
            Play(sweep, static_cast<uint32_t>(seed));
            if (g_ballInPlay.mb_throughToKeeper)
                continue;
            lofted += Ball().mb_lofted;
            if (fineLeg)
                EXPECT_TRUE(In(Ball().mf_shotDirection, 90, 110)) << "swept square";
            else
                EXPECT_TRUE(In(Ball().mf_shotDirection, 20, 85)) << "swept fine";
        }
        if (fineLeg)
            EXPECT_NEAR(lofted / 600.0, 1.0 / 3.0, 0.06);
        else
            EXPECT_EQ(lofted, 0);
    }
}

// Strokes of classes 19002 to 19004 are hit harder in every over, the last
// fifth hardest, and those along the ground carry further still (the
// kind's stroke power); a lofted one takes the hitting factor alone;
// 19000 and 19001 are left as they are. The factors of the hitting are the
// twenty-over rules'; what the stroke power adds is only asked to be more.
TEST_F(StrokesTest, TwentyOverHittingThroughTheInningsAndHardestInTheLastFifth)
{
    // The same ball in a one-day match gives the strength before the factor.
    m->mi_length = 20;
    // The factors expected for one stage of the innings and one class. Twenty overs are 120 balls,
    // so the last fifth starts at 96 and a count of 100 lies inside it.
    struct Case {
        int balls; // 10: first quarter, 60: middle overs, 100: last fifth
        int contactClass;
        float hardFactor, softFactor;
        bool lofted;
    };
    for (const Case& c : {Case{10, CONTACT_2, 1.05f, 1.13f, false}, Case{10, CONTACT_4, 1.2f, 1.2f, false},
                          Case{100, CONTACT_3, 1.23f, 1.13f, false}, Case{100, CONTACT_4, 1.3f, 1.26f, false},
                          Case{60, CONTACT_4, 1.2f, 1.2f, false}, Case{60, CONTACT_2, 1.05f, 1.13f, false},
                          Case{10, CONTACT_4, 1.2f, 1.2f, true}, Case{100, CONTACT_3, 1.23f, 1.13f, true},
                          Case{10, CONTACT_1, 1.0f, 1.0f, false}}) {
        SCOPED_TRACE(::testing::Message() << "balls " << c.balls << ", class " << c.contactClass
                                          << (c.lofted ? ", lofted" : ""));
        CStrokeInput in;
        in.contactClass = c.contactClass;
        in.skill = 50.0f;
        in.lofted = c.lofted;
        Innings().mi_balls = c.balls;
        int hard = 0;
        int compared = 0;
        for (int seed = 1; seed <= 300; ++seed) {
            m->mi_matchType = MATCHTYPE_ONE_DAY;
            Ready(in);
            Ball().mi_scoringSpeed = 0;
            g_ballInPlay.mf_lineX = g_ballInPlay.mf_lineY = -5000.0f;
            GameSrand(static_cast<uint32_t>(seed));
            m->ResolveStroke();
            const float plain = Ball().mf_shotStrength;
            const bool plainMissed = g_ballInPlay.mb_throughToKeeper;
            m->mi_matchType = MATCHTYPE_20_OVERS;
            Ready(in);
            Ball().mi_scoringSpeed = 0;
            g_ballInPlay.mf_lineX = g_ballInPlay.mf_lineY = -5000.0f;
            GameSrand(static_cast<uint32_t>(seed));
            m->ResolveStroke();
            // (A lofted stroke draws its height after its strength: the two
            // strokes differ in height only.)
            if (plainMissed || g_ballInPlay.mb_throughToKeeper)
                continue;
            const bool early = c.balls != 100;
            float factor = 1.0f;
            // The limits rise by 10 in the last fifth. For CONTACT_4 a plain strength of 145 is
            // hard at 60 balls and becomes 145 * 1.2 = 174, but at 100 balls it is still in the
            // softer band and becomes 145 * 1.26 = 182.7.
            if (plain > (early ? 140.0f : 150.0f)) {
                factor = c.hardFactor;
                ++hard;
            } else if (plain > (early ? 70.0f : 80.0f)) {
                factor = c.softFactor;
            }
            const float strength = Ball().mf_shotStrength;
            ++compared;
            if (c.lofted || c.contactClass == CONTACT_1) {
                // Strength is capped at 400, so a lofted 350 with a factor of 1.2 gives 400 and
                // not 420. Lofted strokes and CONTACT_1 get nothing beyond the factor, which is
                // why equality can be asked for.
                EXPECT_EQ(strength, std::min(400.0f, plain * factor)) << plain;
            } else if (plain * factor < 400.0f) {
                EXPECT_GT(strength, plain * factor) << "the stroke power carries it further: " << plain;
            }
        }
        EXPECT_GT(hard, 0);
        EXPECT_GT(compared, 100);
    }
}

} // namespace

} // namespace strokestest
