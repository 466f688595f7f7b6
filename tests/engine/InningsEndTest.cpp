// The end of an innings and of the match: results and their tie-breaks, the
// follow-on, the user's and the computer's declarations, the next innings,
// bonus points, the run and ball totals and the situation text.
#include "MatchFixture.h"

#include "world/GameRand.h"

#include <string>
#include <utility>
#include <vector>

namespace inningsendtest {

namespace {

// Fixture shared by the tests below. A test lays out a match by hand with Format, Score and
// Current, in that order, since Format discards the old match, and then calls the match's own
// end-of-innings methods and reads its fields. No ball is bowled, so flags such as
// mb_legalBallThisPass have to be set by the test when a case depends on them.
class InningsEndTest : public MatchInPlayTest {
protected:
    void SetUp() override
    {
        MatchInPlayTest::SetUp();
        // m_competitions is empty at this point, so the swap gives the test an empty global list
        // and parks the program's list in the member. A test that needs a competition adds it with
        // AddCompetition.
        std::swap(m_competitions, g_Competitions);
        Format(MATCHTYPE_ONE_DAY, 50);
    }

    void TearDown() override
    {
        // The second swap puts the parked list back before the base class tears down. The
        // competitions a test added end up in the member and are destroyed with the fixture.
        std::swap(m_competitions, g_Competitions);
        MatchInPlayTest::TearDown();
    }

    // A fresh match of the type: home bats in slots 0 and 2, away in 1 and
    // 3; slot 0 is current with no ball bowled.
    void Format(int type, int length)
    {
        NewMatch();
        m->mi_matchType = type;
        m->mi_length = length;
        // The margins are set here so that the follow-on cases can sit exactly on the boundary:
        // 200 for a Test and 150 for every other type.
        m->mi_followOnMargin = type == MATCHTYPE_TEST ? 200 : 150;
        m->mi_sessionState = SESSION_PLAY;
        for (int slot = 0; slot < INNINGS_SLOTS; ++slot)
            SetOutInnings(slot);
        // Slots 9 and 10 are a valid pair of different bowlers for both sides, so starting a next
        // innings has opening bowlers unless a test replaces them.
        m->m_away.mi_openingBowler1 = 9;
        m->m_away.mi_openingBowler2 = 10;
        m->m_home.mi_openingBowler1 = 9;
        m->m_home.mi_openingBowler2 = 10;
    }

    // The slot's total (as byes), wickets (batting lines from the tail out)
    // and legal balls; the slot has started.
    void Score(int slot, int runs, int wickets, int balls)
    {
        // Only the byes, the batsmen's ones, the dismissals, the ball count and the started flag
        // are written. The total comes out as runs only if the other scoring fields are still as
        // the fresh match left them.
        CInnings& inn = m->m_innings[slot];
        inn.mi_extras[EXTRAS_BYES] = runs;
        for (int j = 0; j < SIDE_PLAYERS; ++j) {
            CBattingLine& line = inn.m_batting[j];
            line.mi_ones = 0;
            line.mi_howOut = j >= SIDE_PLAYERS - wickets ? DISMISSAL_BOWLED
                             : j <= 1                   ? DISMISSAL_NOT_OUT
                                                        : DISMISSAL_DID_NOT_BAT;
        }
        inn.mi_balls = balls;
        inn.mb_started = 1;
    }

    // Moves runs of the slot's total from the byes to the batsman at a
    // batting position.
    void BatsmanOn(int slot, int position, int runs)
    {
        // The total stays the same because the byes lose what the batsman gains: 245 with 95 on
        // the batsman leaves 150 byes. Call it after Score, which clears the ones and rewrites the
        // byes.
        CInnings& inn = m->m_innings[slot];
        inn.mi_extras[EXTRAS_BYES] -= runs;
        inn.LineAtPosition(position).mi_ones = runs;
    }

    void Current(int slot)
    {
        // The match keeps its own copy of the batting and fielding side, so all three fields must
        // change together or the match and its current innings would disagree.
        m->mi_currentInnings = slot;
        m->mi_battingSide = m->m_innings[slot].mi_battingSide;
        m->mi_fieldingSide = m->m_innings[slot].mi_fieldingSide;
    }

    void AddCompetition(int id, int matchType)
    {
        // Only the id and the match type are filled in. The bonus-point and declaration tests look
        // a competition up through the match's mi_competitionId, so the id here must equal the one
        // given to the match.
        CCompetition c;
        c.mi_id = id;
        c.mi_matchType = matchType;
        g_Competitions.push_back(c);
    }

    // The provisional test, then the real one: the first must leave the
    // match as it was apart from its provisional fields.
    void CheckBothWays()
    {
        // The values are saved before the provisional call and compared before the real one,
        // because the real call may finish the match or move on to another innings. Neither return
        // value is checked, so the caller must assert on the fields afterwards.
        const int status = m->mi_status;
        const int winner = m->mi_winnerId;
        const int follow = m->mi_followOnState;
        const int state = m->CurrentInnings().mi_state;
        m->CheckInningsEnd(false);
        EXPECT_EQ(m->mi_status, status);
        EXPECT_EQ(m->mi_winnerId, winner);
        EXPECT_EQ(m->mi_followOnState, follow);
        EXPECT_EQ(m->CurrentInnings().mi_state, state);
        m->CheckInningsEnd(true);
    }

    // Returning std::string makes EXPECT_EQ against a literal compare the characters.
    std::string Situation() const { return m->GetSituationText(); }

private:
    std::vector<CCompetition> m_competitions;
};

// One chase and its expected result. In these tables kind 1 is a win for the side batting last,
// kind 2 a win for the side that bowled last, and kind 3 a tie. The margin is a number of wickets
// or runs, or a MARGIN_ code when a tie-break decided the match.
struct ResultCase {
    const char* name;
    // When set, level scores go to the tie-breaks instead of ending as a tie.
    bool mustHaveWinner;
    int slot0[3]; // runs, wickets, balls
    int slot1[3];
    int winner, loser, kind, margin;
    const char* text;
};

TEST_F(InningsEndTest, LimitedOversChaseResults)
{
    // The tie-break rows fix an order: run rate first, then wickets. A side all out in 240 balls
    // scored 200 at 5 an over against 4, and wins although it lost more wickets. With equal rates,
    // 5 wickets beat 6. With both equal, the side that batted first wins, still under the
    // fewer-wickets code. A plain tie here leaves winner and loser at 0, unlike the -1 of the
    // multi-day table.
    const ResultCase cases[] = {
        {"passed 3 down", false, {200, 6, 300}, {201, 3, 250}, AWAY_ID, HOME_ID, 1, 7,
         "Harbour Town won by 7 wickets"},
        {"passed 9 down", false, {200, 6, 300}, {203, 9, 299}, AWAY_ID, HOME_ID, 1, 1,
         "Harbour Town won by 1 wicket"},
        {"all out short", false, {200, 6, 300}, {150, 10, 200}, HOME_ID, AWAY_ID, 2, 50,
         "Kestrel Bay won by 50 runs"},
        {"overs used one short", false, {200, 6, 300}, {199, 4, 300}, HOME_ID, AWAY_ID, 2, 1,
         "Kestrel Bay won by 1 run"},
        {"tie", false, {200, 6, 300}, {200, 6, 300}, 0, 0, 3, 0, "Match tied"},
        {"tie on the last ball, equal rate and wickets", true, {200, 6, 300}, {200, 6, 300}, HOME_ID, AWAY_ID, 2,
         MARGIN_FEWER_WICKETS, "Kestrel Bay won by less wickets down"},
        {"tie, chaser fewer wickets", true, {200, 6, 300}, {200, 5, 300}, AWAY_ID, HOME_ID, 1,
         MARGIN_FEWER_WICKETS, "Harbour Town won by less wickets down"},
        {"tie, chaser all out faster", true, {200, 6, 300}, {200, 10, 240}, AWAY_ID, HOME_ID, 1, MARGIN_RUN_RATE,
         "Harbour Town won by better run rate"},
        {"tie, first side all out faster", true, {200, 10, 240}, {200, 3, 300}, HOME_ID, AWAY_ID, 2,
         MARGIN_RUN_RATE, "Kestrel Bay won by better run rate"},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh match for each case, because the case before has left its match finished.
        Format(MATCHTYPE_ONE_DAY, 50);
        m->mb_mustHaveWinner = c.mustHaveWinner;
        Score(0, c.slot0[0], c.slot0[1], c.slot0[2]);
        Score(1, c.slot1[0], c.slot1[1], c.slot1[2]);
        Current(1);

        // The provisional call must reach the same verdict as the real one but write it only to
        // the mi_provisional fields. The status still in play and the result kind still 0 show
        // that the match itself was not decided.
        EXPECT_TRUE(m->CheckInningsEnd(false));
        EXPECT_EQ(m->mi_provisionalStatus, MATCHSTATUS_FINISHED);
        EXPECT_EQ(m->mi_provisionalWinner, c.winner);
        EXPECT_EQ(m->mi_provisionalKind, c.kind);
        EXPECT_EQ(m->mi_status, MATCHSTATUS_PLAY);
        EXPECT_EQ(m->mi_resultKind, 0);

        // The real call runs on the same untouched score and now writes the status, the ids, the
        // kind and the margin, from which the situation text is built. For 201 for 3 against 200
        // the margin is 10 - 3 = 7 wickets.
        EXPECT_TRUE(m->CheckInningsEnd(true));
        EXPECT_EQ(m->mi_status, MATCHSTATUS_FINISHED);
        EXPECT_EQ(m->mi_winnerId, c.winner);
        EXPECT_EQ(m->mi_loserId, c.loser);
        EXPECT_EQ(m->mi_resultKind, c.kind);
        EXPECT_EQ(m->mi_margin, c.margin);
        EXPECT_EQ(Situation(), c.text);
    }
}

TEST_F(InningsEndTest, LimitedOversInningsGoOnUntilAllOutOrOvers)
{
    // An innings of 50 overs ends at 10 wickets or at 300 legal balls, so 9 down after 299 balls
    // goes on. The last chase stands at 199 against 200, one short of level with no wicket down,
    // and must go on too.
    struct Case {
        int slot, runs, wickets, balls;
        bool ended;
    } cases[] = {
        {0, 250, 9, 299, false}, {0, 250, 10, 200, true}, {0, 250, 4, 300, true},
        {1, 150, 9, 299, false}, {1, 199, 0, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " balls " << c.balls);
        Format(MATCHTYPE_ONE_DAY, 50);
        // A chase needs a finished first innings to be measured against, here 200 all out.
        if (c.slot == 1)
            Score(0, 200, 10, 280);
        Score(c.slot, c.runs, c.wickets, c.balls);
        Current(c.slot);
        // Given a known value first, so that a case that goes on can expect to find it still in
        // play. The cases that end are all first innings, so they expect an innings break and not
        // a finished match.
        m->mi_provisionalStatus = MATCHSTATUS_PLAY;
        EXPECT_EQ(m->CheckInningsEnd(false), c.ended);
        EXPECT_EQ(m->mi_provisionalStatus, c.ended ? MATCHSTATUS_INNINGS_BREAK : MATCHSTATUS_PLAY);
    }
}

// One multi-day position. The runs and wickets are indexed by slot and not by order of play:
// home's are 0 and 2, away's 1 and 3, and after a follow-on slot 3 is played before slot 2. slot
// is the innings being tested, and status is what the provisional test must report.
struct MultiDayCase {
    const char* name;
    bool followOn;
    bool mustHaveWinner;
    int slot;
    int runs[4];
    int wickets[4];
    int status, winner, loser, kind, margin;
    const char* text;
};

TEST_F(InningsEndTest, MultiDayResults)
{
    const int F = MATCHSTATUS_FINISHED;
    const int B = MATCHSTATUS_INNINGS_BREAK;
    // The margins come from both innings of each side. The first row is 300 + 200 against 250 +
    // 200, a win by 50 runs. An innings win compares one innings with two: 400 - (100 + 150) =
    // 150. With 301 in the third innings home has 401 against 400, so the match goes on to a last
    // innings. In the row with first innings level too, rates are equal as well, and the side
    // batting last gets the win.
    const MultiDayCase cases[] = {
        {"last innings all out short", false, false, 3, {300, 250, 200, 200}, {10, 10, 10, 10}, F, HOME_ID, AWAY_ID,
         2, 50, "Kestrel Bay won by 50 runs"},
        {"last innings all out one short", false, false, 3, {300, 250, 200, 249}, {10, 10, 10, 10}, F, HOME_ID,
         AWAY_ID, 2, 1, "Kestrel Bay won by 1 run"},
        {"target passed 4 down", false, false, 3, {300, 250, 200, 251}, {10, 10, 10, 4}, F, AWAY_ID, HOME_ID, 1, 6,
         "Harbour Town won by 6 wickets"},
        {"third innings short of the deficit", false, false, 2, {100, 400, 150, 0}, {10, 10, 10, 0}, F, AWAY_ID,
         HOME_ID, 5, 150, "Harbour Town won by an innings and 150 runs"},
        {"third innings one short", false, false, 2, {100, 400, 299, 0}, {10, 10, 10, 0}, F, AWAY_ID, HOME_ID, 5, 1,
         "Harbour Town won by an innings and 1 run"},
        {"third innings sets a target", false, false, 2, {100, 400, 301, 0}, {10, 10, 10, 0}, B, 0, 0, 0, 0, ""},
        {"follow-on innings short", true, false, 3, {500, 200, 0, 250}, {10, 10, 0, 10}, F, HOME_ID, AWAY_ID, 5, 50,
         "Kestrel Bay won by an innings and 50 runs"},
        {"follow-on innings sets a target", true, false, 3, {500, 200, 0, 350}, {10, 10, 0, 10}, B, 0, 0, 0, 0, ""},
        {"side following on bowls the other out short", true, false, 2, {400, 150, 30, 300}, {10, 10, 10, 10}, F,
         AWAY_ID, HOME_ID, 2, 20, "Harbour Town won by 20 runs"},
        {"target passed after the follow-on", true, false, 2, {400, 150, 51, 300}, {10, 10, 2, 10}, F, HOME_ID,
         AWAY_ID, 1, 8, "Kestrel Bay won by 8 wickets"},
        {"tie", false, false, 3, {300, 250, 200, 250}, {10, 10, 10, 10}, F, -1, -1, 3, 0, "Match tied"},
        {"tie after the follow-on", true, false, 2, {400, 150, 50, 300}, {10, 10, 10, 10}, F, -1, -1, 3, 0,
         "Match tied"},
        {"level, decided on first-innings total", false, true, 3, {300, 250, 200, 250}, {10, 10, 10, 10}, F,
         HOME_ID, AWAY_ID, 2, MARGIN_FIRST_INNINGS, "Kestrel Bay won by first innings total"},
        {"level, first innings lost", false, true, 3, {250, 300, 250, 200}, {10, 10, 10, 10}, F, AWAY_ID, HOME_ID,
         1, MARGIN_FIRST_INNINGS, "Harbour Town won by first innings total"},
        {"first innings level too", false, true, 3, {300, 300, 200, 200}, {10, 10, 10, 10}, F, AWAY_ID, HOME_ID, 1,
         MARGIN_FIRST_INNINGS_RUN_RATE, "Harbour Town won by first innings run rate"},
        {"first innings all out", false, false, 0, {300, 0, 0, 0}, {10, 0, 0, 0}, B, 0, 0, 0, 0, ""},
        {"nine down", false, false, 3, {300, 250, 200, 200}, {10, 10, 10, 9}, MATCHSTATUS_PLAY, 0, 0, 0, 0,
         "Harbour Town need 51 more runs to win"},
    };
    for (const MultiDayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Format(MATCHTYPE_MULTI_DAY, 4);
        m->mb_mustHaveWinner = c.mustHaveWinner;
        // The follow-on is set directly, as if it had been enforced earlier, so the order of
        // innings is 0, 1, 3, 2 for these rows.
        m->mi_followOnState = c.followOn ? FOLLOW_ON_ENFORCED : 0;
        m->mi_dayIndex = 0; // no computer declaration on the first day
        // Score marks each slot as started, so all four are filled first and the flags of the
        // innings still to come are cleared afterwards.
        for (int k = 0; k < INNINGS_SLOTS; ++k)
            Score(k, c.runs[k], c.wickets[k], 600);
        Current(c.slot);
        // The innings still to come have not started.
        const int order[2][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}};
        // later turns true only after the tested slot has been passed, so that slot keeps its
        // started flag. With the follow-on and slot 3 the walk is 0, 1, 3, 2 and only slot 2 is
        // cleared; without it, slot 2 leaves only slot 3 to clear.
        bool later = false;
        for (int k : order[c.followOn ? 1 : 0]) {
            if (later)
                m->m_innings[k].mb_started = 0;
            later = later || k == c.slot;
        }

        m->mi_provisionalStatus = MATCHSTATUS_PLAY;
        m->CheckInningsEnd(false);
        EXPECT_EQ(m->mi_provisionalStatus, c.status);
        // The winner and margin are compared only for a finished match, since the other rows carry
        // zeros as fillers.
        if (c.status == F) {
            EXPECT_EQ(m->mi_provisionalWinner, c.winner);
            EXPECT_EQ(m->mi_provisionalMargin, c.margin);
        }

        // This makes a second provisional call before the real one, so repeating the provisional
        // test must leave the match alone as well.
        CheckBothWays();
        if (c.status == F) {
            EXPECT_EQ(m->mi_status, F);
            EXPECT_EQ(m->mi_winnerId, c.winner);
            EXPECT_EQ(m->mi_loserId, c.loser);
            EXPECT_EQ(m->mi_resultKind, c.kind);
            EXPECT_EQ(m->mi_margin, c.margin);
            EXPECT_EQ(Situation(), c.text);
        } else if (c.status == B) {
            // All out; the next innings has begun.
            EXPECT_EQ(m->m_innings[c.slot].mi_state, INNINGS_ALL_OUT);
            EXPECT_NE(m->mi_currentInnings, c.slot);
            // With no user in the match the real call passes through the innings break and is back
            // in play when it returns. FollowOnByMargin shows the other case, where a user holds
            // the match at the break.
            EXPECT_EQ(m->mi_status, MATCHSTATUS_PLAY);
        } else {
            EXPECT_EQ(m->mi_status, MATCHSTATUS_PLAY);
            EXPECT_EQ(Situation(), c.text);
        }
    }
}

// The follow-on needs a deficit strictly greater than the margin: 401 - 200 = 201 enforces it
// against a margin of 200, and exactly 200 does not. A computer side that leads enforces it at
// once, while a user who leads is asked first.
TEST_F(InningsEndTest, FollowOnByMargin)
{
    struct Case {
        const char* name;
        int type, length, first, second;
        bool homeHuman, awayHuman;
        bool enforced, asked, againstUser;
        // The slot that is current afterwards: 3 when the follow-on is enforced, 2 in the normal
        // order, and still 1 while the question to the user is open.
        int next;
    } cases[] = {
        {"Test, 201 behind", MATCHTYPE_TEST, 5, 401, 200, false, false, true, false, false, 3},
        {"Test, 200 behind", MATCHTYPE_TEST, 5, 400, 200, false, false, false, false, false, 2},
        {"four days, 151 behind, user leads", MATCHTYPE_MULTI_DAY, 4, 351, 200, true, false, false, true, false, 1},
        {"four days, 150 behind, user leads", MATCHTYPE_MULTI_DAY, 4, 350, 200, true, false, false, false, false, 2},
        {"four days, 151 behind, user follows on", MATCHTYPE_MULTI_DAY, 4, 351, 200, false, true, true, false, true,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Format(c.type, c.length);
        m->mb_homeHuman = c.homeHuman;
        m->mb_awayHuman = c.awayHuman;
        Score(0, c.first, 10, 600);
        Score(1, c.second, 10, 400);
        Current(1);
        // The first half of this call matters most here: the provisional test must not enforce the
        // follow-on, because mi_followOnState is compared before the real call.
        CheckBothWays();
        EXPECT_EQ(m->mi_followOnState == FOLLOW_ON_ENFORCED, c.enforced);
        EXPECT_EQ(m->mb_askFollowOn, c.asked ? 1 : 0);
        EXPECT_EQ(m->mb_followOnAgainstUser, c.againstUser ? 1 : 0);
        EXPECT_EQ(m->mi_currentInnings, c.next);
        EXPECT_EQ(m->mb_followOnOrder, c.enforced ? 1 : 0);
        const bool human = c.homeHuman || c.awayHuman;
        // A user on either side holds the match at the innings break with a wait, even when the
        // next innings has already been set up. A match between computer sides goes straight on.
        EXPECT_EQ(m->mi_status, human ? MATCHSTATUS_INNINGS_BREAK : MATCHSTATUS_PLAY);
        EXPECT_EQ(m->mi_decision, human ? DECISION_WAIT_USER : DECISION_NONE);
    }
}

TEST_F(InningsEndTest, UserAnswersTheFollowOn)
{
    for (bool enforce : {true, false}) {
        SCOPED_TRACE(enforce ? "enforced" : "declined");
        Format(MATCHTYPE_MULTI_DAY, 4);
        m->mb_homeHuman = 1;
        m->mb_continuousPlay = 1;
        // The deficit is 400 - 200 = 200, over the margin of 150, and home leads with a user in
        // charge, so the question must come up.
        Score(0, 400, 10, 600);
        Score(1, 200, 10, 400);
        Current(1);
        m->CheckInningsEnd(true);
        ASSERT_EQ(m->mb_askFollowOn, 1);
        // The question holds the match even in continuous play; asking
        // again changes nothing.
        EXPECT_EQ(m->mi_decision, DECISION_WAIT_USER);
        m->CheckInningsEnd(true);
        EXPECT_EQ(m->mi_currentInnings, 1);

        m->AnswerFollowOn(enforce);
        EXPECT_EQ(m->mb_askFollowOn, 0);
        EXPECT_EQ(m->mi_decision, DECISION_NONE);
        // The answer itself starts the next innings: slot 3 with the away side batting again, or
        // slot 2 with home. The status stays at the innings break, unlike the pending wait, which
        // is cleared.
        EXPECT_EQ(m->mi_currentInnings, enforce ? 3 : 2);
        EXPECT_EQ(m->mi_battingSide, enforce ? AWAY_ID : HOME_ID);
        EXPECT_EQ(m->mi_status, MATCHSTATUS_INNINGS_BREAK);

        // Answered once: the next innings break starts its innings again.
        const int slot = m->mi_currentInnings;
        // The totals make sure that another innings is needed. Enforced, away reaches 200 + 300 =
        // 500 against 400, so home must bat again in slot 2. Declined, home has 400 + 100 = 500
        // against 200, so away bats in slot 3.
        Score(slot, enforce ? 300 : 100, 10, 300);
        m->mi_decision = DECISION_NONE;
        // The answer left the status at the break, so it is put back in play before the end of
        // this innings is tested.
        m->mi_status = MATCHSTATUS_PLAY;
        m->CheckInningsEnd(true);
        EXPECT_EQ(m->mi_currentInnings, enforce ? 2 : 3);
    }
    // Without a question there is nothing to answer.
    Format(MATCHTYPE_MULTI_DAY, 4);
    m->AnswerFollowOn(true);
    EXPECT_EQ(m->mi_followOnState, 0);
    EXPECT_EQ(m->mi_currentInnings, 0);
}

// A user's declaration is refused in limited overs and in the last innings. In the second innings
// it is refused when the side is further behind than the follow-on margin, and in the third
// innings to be played when the side is still behind on both innings together.
TEST_F(InningsEndTest, UserDeclares)
{
    struct Case {
        const char* name;
        int type;
        bool followOn;
        int slot;
        int runs[4];
        bool allowed;
        int next;
    } cases[] = {
        {"limited overs", MATCHTYPE_ONE_DAY, false, 0, {100, 0, 0, 0}, false, 0},
        {"first innings", MATCHTYPE_MULTI_DAY, false, 0, {100, 0, 0, 0}, true, 1},
        {"second innings 151 behind", MATCHTYPE_MULTI_DAY, false, 1, {400, 249, 0, 0}, false, 1},
        {"second innings 150 behind", MATCHTYPE_MULTI_DAY, false, 1, {400, 250, 0, 0}, true, 2},
        {"third innings behind", MATCHTYPE_MULTI_DAY, false, 2, {200, 400, 199, 0}, false, 2},
        {"third innings level", MATCHTYPE_MULTI_DAY, false, 2, {200, 400, 200, 0}, true, 3},
        {"fourth innings", MATCHTYPE_MULTI_DAY, false, 3, {200, 200, 200, 100}, false, 3},
        {"follow-on innings behind", MATCHTYPE_MULTI_DAY, true, 3, {500, 200, 0, 299}, false, 3},
        {"follow-on innings level", MATCHTYPE_MULTI_DAY, true, 3, {500, 200, 0, 300}, true, 2},
        {"last innings after the follow-on", MATCHTYPE_MULTI_DAY, true, 2, {500, 200, 10, 400}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Format(c.type, 4);
        m->mi_followOnState = c.followOn ? FOLLOW_ON_ENFORCED : 0;
        for (int k = 0; k < INNINGS_SLOTS; ++k) {
            // The innings to be declared has only 2 wickets down, so nothing but the declaration
            // can end it. The other slots are given 10.
            Score(k, c.runs[k], k == c.slot ? 2 : 10, 300);
            // This overwrites the started flag that Score set on every slot. After a follow-on
            // only slot 2 can still be waiting, since slot 3 comes before it; otherwise the slots
            // before the tested one have started.
            m->m_innings[k].mb_started = k == c.slot || (c.followOn ? k != 2 : k < c.slot);
        }
        Current(c.slot);
        EXPECT_EQ(m->Declare(), c.allowed);
        // A refused declaration must leave the innings state at 0 and the same slot current.
        EXPECT_EQ(m->m_innings[c.slot].mi_state, c.allowed ? INNINGS_DECLARED : 0);
        EXPECT_EQ(m->mi_currentInnings, c.next);
    }
}

// A computer side that would declare holds back for two reasons: the innings is just short of a
// batting bonus point, or a batsman is close to a hundred or two hundred. Each row changes one of
// these against a position that otherwise declares.
TEST_F(InningsEndTest, ComputerDeclaresUnlessJustShort)
{
    // Competition 1 is of a type for which IsJustShortOfBattingBonus can say yes, and 30 of type
    // 3, for which it says no. At 245 the next point is 5 runs away. After 720 balls there is time
    // for it within 130 overs, and after 786 balls, 131 overs, there is not.
    AddCompetition(1, 1);
    AddCompetition(30, 3);
    struct Case {
        const char* name;
        int competition;
        int balls;
        int onStrike;
        bool declares;
    } cases[] = {
        {"245 after 120 overs, competition 1", 1, 720, 30, false},
        {"245 after 120 overs, no bonus points", 30, 720, 30, true},
        {"245 after 131 overs, competition 1", 1, 786, 30, true},
        {"a batsman on 95", 30, 720, 95, false},
        {"a batsman on 195", 30, 720, 195, false},
        {"a batsman on 100", 30, 720, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Format(MATCHTYPE_MULTI_DAY, 4);
        m->mi_competitionId = c.competition;
        m->mi_dayIndex = 3;
        Score(0, 100, 10, 300);
        Score(1, 245, 3, c.balls);
        // The batsman's runs are taken out of the byes, so the total stays 245 in every row and
        // only the individual score differs. 95 and 195 hold the declaration back, while 100 and
        // 30 do not.
        BatsmanOn(1, 0, c.onStrike);
        Current(1);
        // The declaring tests can draw random numbers, so the seed is fixed to give each row the
        // same draws.
        GameSrand(7);
        m->CheckInningsEnd(true);
        EXPECT_EQ(m->m_innings[1].mi_state, c.declares ? INNINGS_DECLARED : 0);
        EXPECT_EQ(m->mi_currentInnings, c.declares ? 2 : 1);
    }
    // A human batting side is never declared for, and a declaration by the
    // computer against a user is announced.
    Format(MATCHTYPE_MULTI_DAY, 4);
    m->mi_competitionId = 30;
    m->mi_dayIndex = 3;
    Score(0, 100, 10, 300);
    Score(1, 245, 3, 720);
    Current(1);
    // Away bats in slot 1, so the first call has a user batting and must leave the innings open.
    // The second call keeps the same score and only moves the user to the fielding side, which
    // shows that the user's side alone made the difference.
    m->mb_awayHuman = 1;
    m->CheckInningsEnd(true);
    EXPECT_EQ(m->mi_currentInnings, 1);
    m->mb_awayHuman = 0;
    m->mb_homeHuman = 1;
    m->CheckInningsEnd(true);
    EXPECT_EQ(m->m_innings[1].mi_state, INNINGS_DECLARED);
    EXPECT_EQ(m->mb_declaredNotice, 1);
    EXPECT_EQ(m->mi_currentInnings, 2);
    // The next innings is already current, but the user holds the match at the break so that the
    // notice can be seen.
    EXPECT_EQ(m->mi_status, MATCHSTATUS_INNINGS_BREAK);
}

TEST_F(InningsEndTest, ThirdInningsDeclaresOnTheLeadNeededForTheOversLeft)
{
    // Slot 2 of 50 runs draws nothing; lead = T0 + T2 - T1 = T0 - 50. On
    // the last day the overs left in the match are today's.
    const std::pair<int, int> needed[] = {
        {5, 180}, {7, 180}, {30, 180}, {40, 200}, {109, 545}, {110, 500}, {111, 444}, {149, 556}, {150, 500},
    };
    for (const auto& [oversLeft, lead] : needed) {
        // extra 0 puts the lead exactly on the limit and must not declare, extra 1 puts it one run
        // above and must. The pair fixes the comparison as strictly greater.
        for (int extra : {0, 1}) {
            SCOPED_TRACE(testing::Message() << oversLeft << " overs left, lead " << lead + extra);
            Format(MATCHTYPE_TEST, 5);
            m->mi_dayIndex = 4;
            m->mi_oversLeftToday = oversLeft;
            // The first innings is chosen to give the wanted lead: for 40 overs left and extra 1
            // it is 251, and 251 + 50 - 100 = 201, one more than the 200 needed.
            Score(0, lead + extra + 50, 10, 600);
            Score(1, 100, 10, 600);
            Score(2, 50, 2, 60);
            Current(2);
            m->CheckInningsEnd(true);
            EXPECT_EQ(m->mi_currentInnings, extra ? 3 : 2);
        }
    }
    // Before the third day a lead below 500 never declares.
    Format(MATCHTYPE_TEST, 5);
    // Day index 1 is the second day. With 5 overs left a lead above 180 would declare on the last
    // day, so a lead of 499 staying undeclared shows that the day changes the rule.
    m->mi_dayIndex = 1;
    m->mi_oversLeftToday = 5;
    Score(0, 549, 10, 600); // a lead of 499
    Score(1, 100, 10, 600);
    Score(2, 50, 2, 60);
    Current(2);
    m->CheckInningsEnd(true);
    EXPECT_EQ(m->mi_currentInnings, 2);
}

// The declaring tests draw a number only where the evaluation reaches it.
TEST_F(InningsEndTest, DeclaringDrawsOnlyWhatItReaches)
{
    // interval is the match's mi_intervalState and draws the number of random numbers the call
    // should use. Neighbouring rows differ by little on purpose: 5 overs left instead of 10 saves
    // one draw, and a total of 2000 instead of 0 adds one.
    struct Case {
        const char* name;
        int day, days, interval, oversLeft, total;
        int draws;
    } cases[] = {
        {"first day", 0, 4, 2, 10, 900, 0},
        {"second day of four before tea", 1, 4, 1, 10, 0, 1},
        {"second day of four after tea", 1, 4, 2, 10, 0, 2},
        {"second day of four after tea, few overs", 1, 4, 2, 5, 0, 1},
        {"second day of three after lunch", 1, 3, 1, 10, 0, 2},
        {"second day of five after tea", 1, 5, 2, 10, 0, 3},
        {"second day of five after tea, all reached", 1, 5, 2, 10, 2000, 4},
        {"third day", 2, 5, 2, 10, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Format(c.days == 5 ? MATCHTYPE_TEST : MATCHTYPE_MULTI_DAY, c.days);
        m->mi_dayIndex = c.day;
        m->mi_intervalState = c.interval;
        m->mi_oversLeftToday = c.oversLeft;
        // 61 legal balls are ten overs and one ball, so no over ends in this call and the draws
        // belong to the declaring tests.
        Score(0, c.total, 2, 61);
        Current(0);
        GameSrand(99);
        // The first six numbers of the seed are recorded and the seed is set again. If the call
        // draws n numbers, the next one drawn afterwards is sequence[n], so one comparison counts
        // the draws. More declaring tests with further draws would need a longer sequence.
        std::vector<int> sequence;
        for (int i = 0; i < 6; ++i)
            sequence.push_back(GameRand());
        GameSrand(99);
        m->CheckInningsEnd(true);
        EXPECT_EQ(GameRand(), sequence[c.draws]);
    }
}

// An over ends only when the pass bowled a legal ball, that ball was not an extra delivery, play
// is on, and the legal balls are a multiple of six above zero. Without the demand for a ball in
// this pass, each later pass with the count still at 6 would end the over again.
TEST_F(InningsEndTest, AnOverEndsOnceOnThePassThatBowledItsLastBall)
{
    struct Case {
        const char* name;
        int balls;
        bool legalBallThisPass, extraDelivery;
        int session;
        bool ends;
    } cases[] = {
        {"sixth legal ball", 6, true, false, SESSION_PLAY, true},
        {"a pass that bowled nothing", 6, false, false, SESSION_PLAY, false},
        {"a wide after five balls", 6, true, true, SESSION_PLAY, false},
        {"fifth ball", 5, true, false, SESSION_PLAY, false},
        {"no ball yet", 0, true, false, SESSION_PLAY, false},
        {"rain", 6, true, false, SESSION_RAIN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Format(MATCHTYPE_ONE_DAY, 50);
        Score(0, 20, 0, c.balls);
        m->mb_legalBallThisPass = c.legalBallThisPass;
        m->mb_extraDelivery = c.extraDelivery;
        m->mi_sessionState = c.session;
        m->CheckInningsEnd(true);
        // An over that ends adds one entry to mv_overTallies, so its size counts the overs ended.
        EXPECT_EQ(Innings().mv_overTallies.size(), c.ends ? 1u : 0u);
    }

    // Play stopped at the over's end and resumes: the passes after the one
    // that bowled the ball leave the over ended once.
    Format(MATCHTYPE_ONE_DAY, 50);
    Score(0, 20, 0, 6);
    m->mb_legalBallThisPass = 1;
    m->CheckInningsEnd(true);
    for (int pass = 0; pass < 3; ++pass) {
        // The flag belongs to a single pass, so it is cleared by hand for each of the three passes
        // in which nothing is bowled. The ball count stays at 6 all the while.
        m->mb_legalBallThisPass = 0;
        m->CheckInningsEnd(true);
    }
    EXPECT_EQ(Innings().mv_overTallies.size(), 1u);
}

TEST_F(InningsEndTest, AUserMatchWaitsAfterEveryPassUnlessContinuous)
{
    for (bool continuous : {false, true}) {
        Format(MATCHTYPE_ONE_DAY, 50);
        m->mb_awayHuman = 1;
        m->mb_continuousPlay = continuous;
        // Nine balls are in the middle of an over and no wicket is down, so neither an innings nor
        // an over ends and the wait can only come from the pass itself.
        Score(0, 20, 0, 9);
        m->CheckInningsEnd(true);
        EXPECT_EQ(m->mi_decision, continuous ? DECISION_NONE : DECISION_WAIT_USER);
        EXPECT_EQ(m->mi_status, MATCHSTATUS_PLAY);
    }
}

// Every field that the change of innings must reset is first given a wrong, left-over value, and
// then one real call ends home's innings. Home's figures are those of the side about to bowl and
// away's those of the side about to bat.
TEST_F(InningsEndTest, NextInningsStartsFresh)
{
    Format(MATCHTYPE_ONE_DAY, 50);
    m->mb_watched = 1;
    for (int k = 0; k < SIDE_PLAYERS; ++k) {
        // Types 5, 6, 9 and 1 are spread over the slots because the starting bowling plan follows
        // from the type: they expect plans 5, 4, 7 and 2 in turn.
        g_Players[k].mi_bowlingType = k == 3 ? 5 : k == 4 ? 6 : k == 5 ? 9 : 1;
        // The skill rises with the slot, from 0 to 100, so the order of preference is known: slot
        // 10 first. Slot 9 would be next with 90, but it keeps wicket and must go to the end,
        // which leaves slot 8 second.
        g_Players[k].mi_bowlingSkill = 10 * k;
        m->m_home.m_players[k].mi_bowlingPlans[2] = 7;
        m->m_home.m_players[k].mi_nextPlanBall[2] = 3;
        m->m_away.m_players[k].mf_energy = 50.0f;
        m->m_away.m_players[k].mf_aggression[4] = 90.0f;
    }
    m->m_home.SetKeeperPosition(0, 9); // the keeper position of the innings just ended
    m->m_home.mi_openingBowler1 = 2;
    m->m_home.mi_openingBowler2 = 3;
    m->m_conditions.mi_rule1 = 10;
    // The innings ends after twelve and before this lunch end, so the clock must jump to 13:40
    // exactly. The ten-minute change of innings seen in InningsOrderAndNoFifthInnings does not
    // apply to it.
    m->m_conditions.m_endOfLunch.mi_hours = 13;
    m->m_conditions.m_endOfLunch.mi_minutes = 40;
    m->m_clock.mi_hours = 12;
    m->m_clock.mi_seconds = 20;
    m->mi_oversLeftToday = 50;
    m->mi_lastBallSeconds = 30;
    m->mi_spare69 = 4;
    m->mb_offerNewBall = m->mb_newBallTaken = m->mb_planBreaksRestrictions = 1;
    m->mi_noticeCode = NOTICE_RAIN_OFF;
    m->mf_ballCondition = 40.0f;
    // The first innings ends on its 300 balls with only 6 wickets down, so it is the overs that
    // bring on the change.
    Score(0, 230, 6, 300);
    m->m_innings[1].mb_started = 0;
    // Emptied so that the single event expected below can only come from the call under test.
    m->mv_log.clear();

    m->CheckInningsEnd(true);

    ASSERT_EQ(m->mi_currentInnings, 1);
    const CInnings& next = m->m_innings[1];
    EXPECT_EQ(Innings().mv_overSummaries.size(), 1u); // the last over's summary
    ASSERT_EQ(m->mv_log.size(), 1u);
    EXPECT_EQ(m->mv_log[0].mi_code, MATCHEVENT_INNINGS);
    // In a limited-overs match the event carries -1 where a multi-day match carries the slot
    // number, as InningsOrderAndNoFifthInnings checks.
    EXPECT_EQ(m->mv_log[0].Value(1), -1);
    EXPECT_EQ(m->mv_log[0].Value(2), AWAY_ID);
    EXPECT_EQ(m->mi_battingSide, AWAY_ID);
    EXPECT_EQ(m->mi_fieldingSide, HOME_ID);
    EXPECT_EQ(m->mi_batsmanA, 0);
    EXPECT_EQ(m->mi_batsmanB, 1);
    EXPECT_EQ(m->mi_striker, 0);
    EXPECT_EQ(m->mi_spare69, 0);
    EXPECT_EQ(next.mb_started, 1);
    EXPECT_EQ(next.m_batting[0].mi_howOut, DISMISSAL_NOT_OUT);
    EXPECT_EQ(next.m_batting[1].mi_howOut, DISMISSAL_NOT_OUT);
    for (int j = 0; j < SIDE_PLAYERS; ++j)
        EXPECT_EQ(next.mi_bowlingOrder[j], -1);
    // The new partnership names the openers by player id and not by batting position: the away
    // openers at positions 0 and 1 are players 11 and 12.
    EXPECT_EQ(next.m_partnerships[0].mi_batsman1, 11);
    EXPECT_EQ(next.m_partnerships[0].mi_batsman2, 12);
    EXPECT_EQ(next.m_partnerships[0].mi_state, PARTNERSHIP_IN_PROGRESS);
    for (int k = 0; k < SIDE_PLAYERS; ++k) {
        EXPECT_EQ(m->m_away.m_players[k].mf_energy, 100.0f);
        EXPECT_EQ(m->m_away.m_players[k].mf_aggression[4], 40.0f);
        const int plan = k == 3 ? 5 : k == 4 ? 4 : k == 5 ? 7 : 2;
        EXPECT_EQ(m->m_home.m_players[k].mi_bowlingPlans[2], plan) << "slot " << k;
        EXPECT_EQ(m->m_home.m_players[k].mi_nextPlanBall[2], 0);
    }
    EXPECT_EQ(m->mf_ballCondition, 100.0f);
    EXPECT_EQ(m->mi_bowler1, 2);
    EXPECT_EQ(m->mi_bowler2, 3);
    EXPECT_EQ(m->mi_currentBowler, 2);
    // Strongest first; the keeper (slot 9) last.
    EXPECT_EQ(m->mi_bowlingPreference[0], 10);
    EXPECT_EQ(m->mi_bowlingPreference[1], 8);
    EXPECT_EQ(m->mi_bowlingPreference[10], 9);
    EXPECT_EQ(m->mi_oversLeftToday, 40);
    // The time since the last ball grows by the ten minutes of the change: 30 + 600 seconds.
    EXPECT_EQ(m->mi_lastBallSeconds, 630);
    EXPECT_EQ(m->m_clock.mi_hours, 13);
    EXPECT_EQ(m->m_clock.mi_minutes, 40);
    EXPECT_EQ(m->m_clock.mi_seconds, 0);
    EXPECT_EQ(m->mi_status, MATCHSTATUS_PLAY);
    // The three flags were all set to 1 above, and adding them checks in one line that each has
    // been cleared.
    EXPECT_EQ(m->mb_offerNewBall + m->mb_newBallTaken + m->mb_planBreaksRestrictions, 0);
    EXPECT_EQ(m->mi_noticeCode, NOTICE_NONE);
    EXPECT_EQ(m->mi_decision, DECISION_NONE);
}

TEST_F(InningsEndTest, TheNextInningsStartsItsFirstOverClean)
{
    // The ball that ends an innings may come in an over with wides or no
    // balls already in it; the next innings' first ball is still the first
    // of an over, with all its extras to call.
    struct Case {
        // The ball counts mark how each innings ends: 300 is 50 overs and 120 is 20 overs, while
        // the others end on 10 wickets. extrasThisOver is what the last over had already
        // collected.
        const char* name;
        int type, length;
        int slot0[3]; // runs, wickets, legal balls
        int extrasThisOver;
        bool extraDelivery;
    } cases[] = {
        {"all out on the ball after a wide", MATCHTYPE_ODI, 50, {180, 10, 40}, 1, false},
        {"overs run out, two wides in the last", MATCHTYPE_ODI, 50, {250, 6, 300}, 2, false},
        {"twenty overs run out, four extras in the last", MATCHTYPE_20_OVERS, 20, {160, 5, 120}, 4, false},
        {"last man run out off a wide", MATCHTYPE_MULTI_DAY, 4, {240, 10, 500}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Format(c.type, c.length);
        Score(0, c.slot0[0], c.slot0[1], c.slot0[2]);
        m->mi_extrasThisOver = c.extrasThisOver;
        m->mb_extraDelivery = c.extraDelivery;
        // A delivery in these rows is either legal or extra. In the last row the wicket falls off
        // an extra delivery, so no legal ball is bowled in the pass and the innings must end all
        // the same.
        m->mb_legalBallThisPass = !c.extraDelivery;

        m->CheckInningsEnd(true);

        // With no user in the match the next innings begins inside the same call, so the checks
        // below read the new innings and not the one that ended.
        ASSERT_EQ(m->mi_currentInnings, 1);
        EXPECT_EQ(m->mi_status, MATCHSTATUS_PLAY);
        EXPECT_EQ(m->CurrentInnings().mi_balls, 0);
        EXPECT_EQ(m->mi_extrasThisOver, 0);
        EXPECT_EQ(m->mb_extraDelivery, 0);
    }
}

TEST_F(InningsEndTest, OpeningBowlersOfTheNextInnings)
{
    struct Case {
        // Home bowls next, and slots 0 to 10 are valid. A missing first bowler becomes 9 and an
        // invalid second becomes 10. The same man named twice gives 9 and 10. So does 10 with an
        // invalid 12, because keeping 10 and replacing the second with 10 would have one man bowl
        // both ends.
        int first, second, bowler1, bowler2;
    } cases[] = {{3, 4, 3, 4}, {-1, 4, 9, 4}, {3, 11, 3, 10}, {5, 5, 9, 10}, {10, 12, 9, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
        Format(MATCHTYPE_MULTI_DAY, 4);
        m->m_home.mi_openingBowler1 = c.first;
        m->m_home.mi_openingBowler2 = c.second;
        Score(0, 230, 10, 300);
        Current(0);
        // Called directly, so the change of innings is tested without the end-of-innings test
        // deciding whether it is due.
        m->StartNextInnings();
        EXPECT_EQ(m->mi_bowler1, c.bowler1);
        EXPECT_EQ(m->mi_bowler2, c.bowler2);
        EXPECT_EQ(m->mi_currentBowler, c.bowler1);
    }
}

TEST_F(InningsEndTest, InningsOrderAndNoFifthInnings)
{
    struct Case {
        bool followOn;
        int ended, next;
        bool order;
    } cases[] = {{false, 0, 1, false}, {false, 1, 2, false}, {false, 2, 3, false}, {true, 1, 3, true},
                 {true, 3, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "after slot " << c.ended);
        Format(MATCHTYPE_MULTI_DAY, 4);
        m->mi_followOnState = c.followOn ? FOLLOW_ON_ENFORCED : 0;
        // Five to four is chosen so that the ten minutes between innings carry into the next hour,
        // giving 16:05.
        m->m_clock.mi_hours = 15;
        m->m_clock.mi_minutes = 55;
        Current(c.ended);
        m->StartNextInnings();
        EXPECT_EQ(m->mi_currentInnings, c.next);
        EXPECT_EQ(m->mv_log.back().Value(1), c.next);
        EXPECT_EQ(m->mb_followOnOrder, c.order ? 1 : 0);
        EXPECT_EQ(m->m_clock.mi_hours, 16);
        EXPECT_EQ(m->m_clock.mi_minutes, 5);
    }
    // The last innings played has no successor: the match is drawn rather
    // than a slot reused or passed.
    for (bool followOn : {false, true}) {
        Format(MATCHTYPE_MULTI_DAY, 4);
        m->mi_followOnState = followOn ? FOLLOW_ON_ENFORCED : 0;
        for (int k = 0; k < INNINGS_SLOTS; ++k)
            m->m_innings[k].mb_started = 1;
        // The last innings played is slot 2 after a follow-on and slot 3 otherwise. Adding one to
        // the slot would reuse slot 3 in the first case and run past the array in the second.
        Current(followOn ? 2 : 3);
        m->StartNextInnings();
        EXPECT_EQ(m->mi_currentInnings, followOn ? 2 : 3);
        EXPECT_EQ(m->mi_status, MATCHSTATUS_FINISHED);
        EXPECT_EQ(m->mi_resultKind, RESULT_DRAWN);
        EXPECT_EQ(m->mi_winnerId, -1);
    }
}

// Domestic competitions of types 1 and 2 and the first-class ones (3 and 5,
// whose tables keep batting and bowling columns) earn the points; a
// domestic one-day competition, a missing one and the third innings do not.
TEST_F(InningsEndTest, BattingAndBowlingBonusInTheFirst130Overs)
{
    // The ids equal the types here so that the table can be read directly. No competition 77 is
    // added, which makes its row the one with a missing competition.
    AddCompetition(1, 1);
    AddCompetition(3, 3);
    AddCompetition(4, 4);
    AddCompetition(5, 5);
    // Batting points start at 200 runs and grow by one for each further 50, up to five at 400.
    // Bowling points are one for each three wickets, up to three at nine. So 349 for 8 gives 3 and
    // 2. The limit is inclusive: 780 balls, 130 overs, still earn points and 781 earn none for
    // either side.
    struct Case {
        int competition, slot, runs, wickets, balls;
        int batting, bowling;
    } cases[] = {
        {1, 0, 199, 2, 300, 0, 0},  {1, 0, 200, 3, 300, 1, 1}, {1, 0, 249, 5, 300, 1, 1},
        {1, 0, 250, 6, 300, 2, 2},  {1, 0, 349, 8, 300, 3, 2}, {1, 1, 399, 9, 300, 4, 3},
        {1, 1, 400, 10, 780, 5, 3}, {1, 0, 400, 9, 781, 0, 0}, {1, 2, 400, 9, 300, 0, 0},
        {3, 0, 400, 9, 300, 5, 3},  {3, 1, 320, 7, 600, 3, 2}, {3, 0, 400, 9, 781, 0, 0},
        {5, 1, 250, 2, 450, 2, 0},  {4, 0, 400, 9, 300, 0, 0}, {77, 0, 400, 9, 300, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "competition " << c.competition << " slot " << c.slot << " " << c.runs
                                        << "/" << c.wickets << " in " << c.balls << " balls");
        Format(MATCHTYPE_MULTI_DAY, 4);
        m->mi_competitionId = c.competition;
        Score(c.slot, c.runs, c.wickets, c.balls);
        Current(c.slot);
        m->AwardBonusPoints();
        const int batting = c.slot % 2 == 0 ? 0 : 1; // home bats in slots 0 and 2
        // The batting point goes to the side in and the bowling point to the other one, so the
        // second index is the opposite of the first.
        EXPECT_EQ(m->mi_battingBonus[batting], c.batting);
        EXPECT_EQ(m->mi_bowlingBonus[1 - batting], c.bowling);
    }
}

TEST_F(InningsEndTest, JustShortOfABattingBonusPoint)
{
    // Just short means from ten down to two runs below the next point: 190 and 198 count, 189 and
    // 199 do not. At 440 the five points are already reached, so nothing is left to wait for. 780
    // balls are still in time and 786 are not. A third innings and a type 3 competition answer no.
    struct Case {
        int competition, slot, total, balls;
        bool shortOfPoint;
    } cases[] = {
        {1, 0, 189, 600, false}, {1, 0, 190, 600, true},  {1, 0, 198, 600, true},  {2, 1, 199, 600, false},
        {2, 1, 245, 720, true},  {2, 1, 249, 720, false}, {1, 0, 340, 780, true},  {1, 0, 398, 600, true},
        {1, 0, 399, 600, false}, {1, 0, 440, 600, false}, {1, 0, 245, 786, false}, {1, 2, 245, 600, false},
        {3, 0, 245, 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "competition " << c.competition << " slot " << c.slot << " total "
                                        << c.total << " balls " << c.balls);
        Format(MATCHTYPE_MULTI_DAY, 4);
        m->mi_competitionId = c.competition;
        Score(c.slot, c.total, 3, c.balls);
        Current(c.slot);
        EXPECT_EQ(m->IsJustShortOfBattingBonus(), c.shortOfPoint);
    }
}

// A first-class cup under id 10 earns its points innings by innings, as the
// match goes, for both sides; the run-rate point of id 10's limited-overs
// form never replaces them when the match is won.
TEST_F(InningsEndTest, AFirstClassCupKeepsItsInningsPointsToTheEnd)
{
    AddCompetition(10, MATCHTYPE_MULTI_DAY);
    Format(MATCHTYPE_MULTI_DAY, 4);
    m->mi_competitionId = 10;
    // 320 for 7 within 130 overs gives home three batting points and away two bowling points, by
    // the same scale as the test above. Away's 120 all out then gives no batting point and three
    // bowling points to home.
    Score(0, 320, 7, 600);
    Current(0);
    m->AwardBonusPoints();
    EXPECT_EQ(m->mi_battingBonus[0], 3);
    EXPECT_EQ(m->mi_bowlingBonus[1], 2);

    Score(1, 120, 10, 300);
    Current(1);
    m->AwardBonusPoints();
    EXPECT_EQ(m->mi_battingBonus[1], 0);
    EXPECT_EQ(m->mi_bowlingBonus[0], 3);

    // Home won by an innings at half as fast again as the away side.
    Score(3, 100, 10, 300);
    Current(3);
    // The result is written by hand, so the last call sees a finished match with a winner. The
    // totals fit it: 320 against 120 + 100 is a win by an innings. The points earned earlier must
    // be neither added to nor replaced.
    m->mi_status = MATCHSTATUS_FINISHED;
    m->mi_resultKind = RESULT_WON_INNINGS;
    m->mi_winnerId = HOME_ID;
    m->mi_loserId = AWAY_ID;
    m->AwardBonusPoints();
    EXPECT_EQ(m->mi_battingBonus[0], 3);
    EXPECT_EQ(m->mi_battingBonus[1], 0);
    EXPECT_EQ(m->mi_bowlingBonus[0], 3);
    EXPECT_EQ(m->mi_bowlingBonus[1], 2);
}

TEST_F(InningsEndTest, BonusPointsOfAFinishedMatch)
{
    // These competitions are not in the global list, so the points here hang on the competition id
    // and the match type alone. kind is the result kind, and 0 stands for a match that is not
    // finished.
    struct Case {
        const char* name;
        int competition, type, kind;
        int winner;
        int runs[2], balls[2], wickets[2];
        int home, away; // batting bonus points
    } cases[] = {
        {"10: rate more than twice", 10, MATCHTYPE_ONE_DAY, 1, HOME_ID, {250, 100}, {300, 300}, {3, 10}, 2, 0},
        {"10: rate 5 against 4", 10, MATCHTYPE_ONE_DAY, 1, HOME_ID, {250, 200}, {300, 300}, {3, 10}, 0, 0},
        {"10: rate 6 against 4", 10, MATCHTYPE_ONE_DAY, 2, AWAY_ID, {200, 300}, {300, 300}, {10, 3}, 0, 1},
        {"10: the loser's rate is 0", 10, MATCHTYPE_ONE_DAY, 1, HOME_ID, {60, 5}, {60, 36}, {0, 10}, 2, 0},
        {"10: both rates 0", 10, MATCHTYPE_ONE_DAY, 1, HOME_ID, {4, 3}, {30, 36}, {0, 10}, 0, 0},
        {"15: rate more than twice", 15, MATCHTYPE_ONE_DAY, 1, HOME_ID, {250, 100}, {300, 300}, {3, 10}, 1, 0},
        {"15: no winner", 15, MATCHTYPE_ONE_DAY, 3, 0, {250, 100}, {300, 300}, {3, 10}, 0, 0},
        {"ODI: all out over fifty overs", 600, MATCHTYPE_ODI, 2, HOME_ID, {300, 200}, {300, 120}, {5, 10}, 1, 0},
        {"ODI: the loser's rate is 0", 600, MATCHTYPE_ODI, 2, HOME_ID, {300, 0}, {300, 120}, {5, 10}, 0, 0},
        // 40 all out is 0.8 an over, not 0: the winner's 6 an over earns it.
        {"ODI: the loser all out for 40", 600, MATCHTYPE_ODI, 2, HOME_ID, {300, 40}, {300, 120}, {5, 10}, 1, 0},
        {"ODI: 5 against 4", 600, MATCHTYPE_ODI, 1, HOME_ID, {251, 250}, {300, 300}, {5, 6}, 0, 0},
        // The point goes by the rates as they are, not rounded to whole runs
        // an over: 4.0 against 3.58 an over (1.12 times) earns nothing, 6.28
        // against an all-out 5.0 (1.255 times) earns it.
        {"ODI: 1.12 times the rate", 600, MATCHTYPE_ODI, 2, HOME_ID, {200, 179}, {300, 300}, {5, 6}, 0, 0},
        {"ODI: 1.255 times the rate", 600, MATCHTYPE_ODI, 2, HOME_ID, {251, 250}, {240, 200}, {5, 10}, 1, 0},
        {"ODI: exactly 1.25 times", 600, MATCHTYPE_ODI, 2, HOME_ID, {250, 200}, {300, 300}, {5, 6}, 0, 0},
        {"20: drawn, first innings lead", 20, MATCHTYPE_MULTI_DAY, 4, -1, {150, 300}, {300, 300}, {10, 4}, 0, 3},
        {"20: drawn level", 20, MATCHTYPE_MULTI_DAY, 4, -1, {300, 300}, {300, 300}, {10, 4}, 0, 0},
        {"9: first innings lead", 9, MATCHTYPE_MULTI_DAY, 0, 0, {301, 300}, {300, 300}, {10, 4}, 2, 0},
        {"9: level", 9, MATCHTYPE_MULTI_DAY, 0, 0, {300, 300}, {300, 300}, {10, 4}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Format(c.type, IsMultiDayType(c.type) ? 4 : 50);
        m->mi_competitionId = c.competition;
        Score(0, c.runs[0], c.wickets[0], c.balls[0]);
        Score(1, c.runs[1], c.wickets[1], c.balls[1]);
        Current(1);
        // The two rows for competition 9 have kind 0 and leave the match in play, so their points
        // for the first innings come without a result.
        if (c.kind) {
            m->mi_status = MATCHSTATUS_FINISHED;
            m->mi_resultKind = c.kind;
            m->mi_winnerId = c.winner;
            // The loser is the other side. Without a winner the ids are 0 or -1, and the loser
            // takes the same value.
            m->mi_loserId = c.winner == HOME_ID ? AWAY_ID : c.winner == AWAY_ID ? HOME_ID : c.winner;
        }
        m->AwardBonusPoints();
        EXPECT_EQ(m->mi_battingBonus[0], c.home);
        EXPECT_EQ(m->mi_battingBonus[1], c.away);
    }
}

// The totals are runs and balls for home in 0 and 1, then for away in 2 and 3. A side all out is
// charged its full allowance, 250 balls becoming 300, while a side that won its chase keeps the
// 200 balls it faced.
TEST_F(InningsEndTest, FinalTotalsForTheNetRunRate)
{
    Format(MATCHTYPE_ONE_DAY, 50);
    Score(0, 180, 10, 250); // all out: charged the full fifty overs
    Score(1, 181, 4, 200);
    m->ComputeFinalTotals();
    EXPECT_EQ(m->mi_finalTotals[0], 180);
    EXPECT_EQ(m->mi_finalTotals[1], 300);
    EXPECT_EQ(m->mi_finalTotals[2], 181);
    EXPECT_EQ(m->mi_finalTotals[3], 200);

    // The away side batted first: its figures still go in the away half.
    Format(MATCHTYPE_ONE_DAY, 40);
    // The sides are exchanged in all four slots, so slot 0 now belongs to away. Its 250 must land
    // in entry 2, and home's 100 all out in 150 balls is charged 40 * 6 = 240 balls in entry 1.
    for (int k = 0; k < INNINGS_SLOTS; ++k)
        std::swap(m->m_innings[k].mi_battingSide, m->m_innings[k].mi_fieldingSide);
    Score(0, 250, 3, 240);
    Score(1, 100, 10, 150);
    m->ComputeFinalTotals();
    EXPECT_EQ(m->mi_finalTotals[0], 100);
    EXPECT_EQ(m->mi_finalTotals[1], 240);
    EXPECT_EQ(m->mi_finalTotals[2], 250);
    EXPECT_EQ(m->mi_finalTotals[3], 240);
}

TEST_F(InningsEndTest, SituationInPlay)
{
    // runs is indexed by slot, and balls applies to the current slot only; the others get 300. The
    // rain value above zero adds its note to the end of the text.
    struct Case {
        const char* name;
        int type;
        bool followOn;
        int slot;
        int runs[4];
        int balls;
        float rain;
        const char* text;
    } cases[] = {
        {"nothing bowled", MATCHTYPE_MULTI_DAY, false, 0, {0, 0, 0, 0}, 0, 0.0f, "Match not started"},
        // A first innings has no lead, whatever its score: the line names
        // the side batting.
        {"0 for 0", MATCHTYPE_MULTI_DAY, false, 0, {0, 0, 0, 0}, 1, 0.0f, "Kestrel Bay batting first"},
        {"multi-day first innings", MATCHTYPE_MULTI_DAY, false, 0, {57, 0, 0, 0}, 60, 0.0f,
         "Kestrel Bay batting first"},
        {"second innings behind", MATCHTYPE_MULTI_DAY, false, 1, {300, 299, 0, 0}, 60, 0.0f,
         "Kestrel Bay lead by 1 run"},
        {"second innings ahead", MATCHTYPE_MULTI_DAY, false, 1, {300, 320, 0, 0}, 60, 0.0f,
         "Harbour Town lead by 20 runs"},
        {"second innings level", MATCHTYPE_MULTI_DAY, false, 1, {300, 300, 0, 0}, 60, 0.0f, "Scores are level"},
        {"third innings ahead", MATCHTYPE_MULTI_DAY, false, 2, {300, 350, 60, 0}, 60, 0.0f,
         "Kestrel Bay lead by 10 runs"},
        {"third innings behind", MATCHTYPE_MULTI_DAY, false, 2, {300, 350, 49, 0}, 60, 0.0f,
         "Harbour Town lead by 1 run"},
        {"last innings", MATCHTYPE_MULTI_DAY, false, 3, {300, 350, 200, 100}, 60, 0.0f,
         "Harbour Town need 51 more runs to win"},
        {"last innings level", MATCHTYPE_MULTI_DAY, false, 3, {300, 350, 200, 150}, 60, 0.0f, "Scores are level"},
        {"following on, behind", MATCHTYPE_TEST, true, 3, {500, 250, 0, 249}, 60, 0.0f,
         "Harbour Town trail by 1 run"},
        {"following on, far behind", MATCHTYPE_TEST, true, 3, {500, 250, 0, 100}, 60, 0.0f,
         "Harbour Town trail by 150 runs"},
        {"following on, level", MATCHTYPE_TEST, true, 3, {500, 250, 0, 250}, 60, 0.0f, "Scores are level"},
        {"following on, ahead", MATCHTYPE_TEST, true, 3, {500, 250, 0, 270}, 60, 0.0f,
         "Harbour Town lead by 20 runs"},
        {"last innings after the follow-on", MATCHTYPE_TEST, true, 2, {500, 250, 20, 300}, 60, 0.0f,
         "Kestrel Bay need 31 more runs to win"},
        {"rain", MATCHTYPE_TEST, false, 0, {57, 0, 0, 0}, 60, 2.0f, "Kestrel Bay batting first. Rain stopped play"},
        {"one-day first innings", MATCHTYPE_ONE_DAY, false, 0, {1, 0, 0, 0}, 6, 0.0f, "Kestrel Bay batting first"},
        {"international first innings, 0", MATCHTYPE_ODI, false, 0, {0, 0, 0, 0}, 1, 0.0f,
         "Kestrel Bay batting first"},
        {"international first innings", MATCHTYPE_ODI, false, 0, {4, 0, 0, 0}, 6, 0.0f,
         "Kestrel Bay batting first"},
        {"chase, level", MATCHTYPE_ONE_DAY, false, 1, {200, 200, 0, 0}, 299, 0.0f,
         "Harbour Town require another 1 run to win from 1 ball"},
        {"chase, level, balls left", MATCHTYPE_ONE_DAY, false, 1, {200, 200, 0, 0}, 290, 0.0f,
         "Harbour Town require another 1 run to win from 10 balls"},
        {"chase", MATCHTYPE_ONE_DAY, false, 1, {200, 150, 0, 0}, 240, 0.0f,
         "Harbour Town require another 51 runs to win from 60 balls"},
        {"chase, last ball", MATCHTYPE_ONE_DAY, false, 1, {200, 198, 0, 0}, 299, 0.0f,
         "Harbour Town require another 3 runs to win from 1 ball"},
        {"chase, 80 behind", MATCHTYPE_ONE_DAY, false, 1, {200, 120, 0, 0}, 60, 0.0f,
         "Harbour Town require another 81 runs to win from 240 balls"},
        {"chase, far behind", MATCHTYPE_ONE_DAY, false, 1, {200, 119, 0, 0}, 60, 0.0f,
         "Harbour Town require another 82 runs to win"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Format(c.type, IsMultiDayType(c.type) ? 4 : 50);
        m->mi_followOnState = c.followOn ? FOLLOW_ON_ENFORCED : 0;
        // Score marks all four slots as started, even those not yet played, so the text has to
        // follow from the current slot and the follow-on state. Their runs are 0 in the table.
        for (int k = 0; k < INNINGS_SLOTS; ++k)
            Score(k, c.runs[k], 0, k == c.slot ? c.balls : 300);
        Current(c.slot);
        m->m_pitch.mf_rain = c.rain;
        EXPECT_EQ(Situation(), c.text);
    }
}

TEST_F(InningsEndTest, SituationOfAFinishedMatch)
{
    // The result fields are set directly, so the text can be tested for pairs of kind and margin
    // that play would not easily give. A first-innings code is worded only in a multi-day match;
    // with a one-day type, or with the unknown code -7, the text falls back to the winner alone. A
    // kind with no wording gives a dash.
    struct Case {
        int type, kind, margin, winner;
        const char* text;
    } cases[] = {
        {MATCHTYPE_MULTI_DAY, 1, 1, AWAY_ID, "Harbour Town won by 1 wicket"},
        {MATCHTYPE_ONE_DAY, 1, 1, AWAY_ID, "Harbour Town won by 1 wicket"},
        {MATCHTYPE_MULTI_DAY, 2, MARGIN_FIRST_INNINGS_RUN_RATE, HOME_ID, "Kestrel Bay won by first innings run rate"},
        {MATCHTYPE_ONE_DAY, 2, MARGIN_FIRST_INNINGS, HOME_ID, "Kestrel Bay won"},
        {MATCHTYPE_MULTI_DAY, 1, -7, HOME_ID, "Kestrel Bay won"},
        {MATCHTYPE_MULTI_DAY, 4, 0, -1, "Match drawn"},
        {MATCHTYPE_MULTI_DAY, 5, 230, HOME_ID, "Kestrel Bay won by an innings and 230 runs"},
        {MATCHTYPE_ONE_DAY, 6, 0, 0, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Format(c.type, IsMultiDayType(c.type) ? 4 : 50);
        Score(0, 100, 10, 100);
        Current(1);
        m->mi_status = MATCHSTATUS_FINISHED;
        m->mi_resultKind = c.kind;
        m->mi_margin = c.margin;
        m->mi_winnerId = c.winner;
        m->m_pitch.mf_rain = 3.0f; // no rain note once the match is over
        EXPECT_EQ(Situation(), c.text);
    }
}

} // namespace

} // namespace inningsendtest
