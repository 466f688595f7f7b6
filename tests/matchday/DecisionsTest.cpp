// The captain's decisions on the match screen, driven as the user drives
// them (mouse presses and releases and keys through the headless game, one
// tick at a time) on the fixture's real match: the next batsman after the
// engine's own change of batsmen, the next bowler, declaring, the
// follow-on, the new ball and the powerplay; and the screenshots of the
// Select window and the declare question.
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"
#include "world/Player.h"

#include "screens/matchday/EventPopup.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchFlow.h"
#include "screens/matchday/SelectWindow.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace decisionstest {

namespace {

bool Shown(const CWidget* w) { return w && w->mb_visible; }

// The engine's end of an over after its sixth legal ball (and only then).
void EndOverAsTheEngineDoes(CMatch& m)
{
    m.mi_status = MATCHSTATUS_PLAY;
    m.mi_sessionState = SESSION_PLAY;
    m.mb_extraDelivery = 0;
    m.mb_legalBallThisPass = 1;
    m.CheckInningsEnd(true);
}

} // namespace

class DecisionsTest : public MatchDayScreenTest {
protected:
    // The user captains the side batting (or fielding) in the current
    // innings; the other side is the computer's.
    void UserBats(bool bats = true)
    {
        CMatch& m = Watched();
        const int user = bats ? m.CurrentInnings().mi_battingSide : m.CurrentInnings().mi_fieldingSide;
        m.mb_homeHuman = user == m.mi_homeId ? 1 : 0;
        m.mb_awayHuman = user == m.mi_awayId ? 1 : 0;
    }

    void Enter(bool userBats)
    {
        UserBats(userBats);
        EnterMatchScreen();
        ASSERT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
        ASSERT_NE(g_selectWindow, nullptr);
        g_bowlMode = BOWLMODE_EACH_BALL;
        g_playState = PLAY_WAITING;
        while (!g_popupEvents.empty())
            EventPopup_OnOk();
        g_selectWindow->Hide();
    }

    void ClickRow(int row) { ClickWidget(g_selectRowSpots[row], g_selectWindow); }

    // The current innings with batting positions 0 and 1 at the crease
    // (A and B), nobody out, everyone else yet to bat, `balls` legal balls
    // bowled.
    void FreshCrease(int balls, bool strikerIsA)
    {
        CMatch& m = Watched();
        CInnings& in = m.CurrentInnings();
        for (int i = 0; i < SIDE_PLAYERS; ++i) {
            in.mi_battingOrder[i] = i;
            in.m_batting[i].mi_howOut = i < 2 ? DISMISSAL_NOT_OUT : DISMISSAL_DID_NOT_BAT;
            in.m_partnerships[i] = CPartnership{};
        }
        in.mi_balls = balls;
        m.mi_batsmanA = 0;
        m.mi_batsmanB = 1;
        m.mi_striker = strikerIsA ? 0 : 1;
        m.mi_status = MATCHSTATUS_PLAY;
    }

    // The real match played by the computer's captains up to `balls`
    // legal balls of the first innings (or its first stop).
    void PlayComputerBalls(int balls)
    {
        CMatch& m = Watched();
        m.mb_homeHuman = m.mb_awayHuman = 0;
        for (int slices = 0; m.CurrentInnings().mi_balls < balls && m.mi_status != MATCHSTATUS_FINISHED &&
                             m.mi_status != MATCHSTATUS_CLOSE_OF_PLAY && slices < 5000;
             ++slices)
            m.UpdateTimeSlice();
        m.mi_decision = DECISION_NONE;
    }

    void Shoot(const char* name)
    {
        Game().Render();
        const std::string path = matchday_shots::ShotPath(name);
        ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), path));
        std::printf("screenshot: %s\n", path.c_str());
    }
};

// ------------------------------------------------------------ next batsman

// A wicket with the engine's own change of batsmen (the incoming batsman
// takes the dismissed man's place and the strike, and the ends change at
// an over's end), then the user's choice from the Select window. The
// engine's man is at the crease and no choice (his row is grey, a click on
// it does nothing); the chosen batsman comes in next: he takes the first
// place from the top of those yet to bat, whose man takes his. The crease,
// the ends and the strike stay as the engine left them. (The choice used to
// send the chosen man in at once, in the engine's man's place: a No. 11
// clicked went in at No. 3.) After a run-out of the non-striker the
// incoming batsman faces the next ball, as the engine plays it for every
// side.
TEST_F(DecisionsTest, TheEnginesNewBatsmanStaysInAndTheChosenOneComesInNext)
{
    Enter(true);
    CMatch& m = Watched();
    CInnings& in = m.CurrentInnings();
    struct Row {
        bool overEnds;    // the wicket fell to the over's sixth legal ball
        bool runOut;      // the non-striker was run out
        bool strikerIsA;  // who faced the wicket ball
        bool newAtA;      // the new batsman's place
        bool newFaces;    // he has the strike afterwards
    };
    const Row rows[] = {
        {false, false, true, true, true},   {false, false, false, false, true},
        {false, true, true, false, true},   {false, true, false, true, true},
        {true, false, true, true, false},   {true, false, false, false, false},
        {true, true, true, false, false},   {true, true, false, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.overEnds ? "last ball" : "mid-over") + (r.runOut ? ", non-striker run out" : "") +
                     (r.strikerIsA ? ", A faced" : ", B faced"));
        FreshCrease(r.overEnds ? 6 : 3, r.strikerIsA);
        const int chosenPlayer = in.LineAtPosition(7).mi_player;
        const int enginesPlayer = in.LineAtPosition(2).mi_player;
        const int fourthPlayer = in.LineAtPosition(3).mi_player;
        m.ApplyWicket(r.runOut ? BALL_RUN_OUT_NON_STRIKER : BALL_BOWLED);
        if (r.overEnds)
            EndOverAsTheEngineDoes(m);
        const int a = m.mi_batsmanA;
        const int b = m.mi_batsmanB;
        const int striker = m.mi_striker;
        const int survivor = r.newAtA ? 1 : 0;
        ASSERT_EQ(r.newAtA ? a : b, 2);
        ASSERT_EQ(r.newAtA ? b : a, survivor);
        ASSERT_EQ(striker, r.newFaces ? 2 : survivor);

        MatchScreen_OpenSelectBatsman();
        EXPECT_TRUE(g_selectRowSpots[2]->mb_disabled) << "the engine's man is in, no choice";
        ClickRow(2);
        EXPECT_TRUE(Shown(g_selectWindow));
        ClickRow(7);
        EXPECT_FALSE(Shown(g_selectWindow));
        EXPECT_EQ(m.mi_batsmanA, a);
        EXPECT_EQ(m.mi_batsmanB, b);
        EXPECT_EQ(m.mi_striker, striker);
        EXPECT_EQ(in.LineAtPosition(2).mi_player, enginesPlayer);
        EXPECT_EQ(in.LineAtPosition(2).mi_howOut, DISMISSAL_NOT_OUT);
        EXPECT_EQ(in.LineAtPosition(3).mi_player, chosenPlayer);
        EXPECT_EQ(in.LineAtPosition(3).mi_howOut, DISMISSAL_DID_NOT_BAT);
        EXPECT_EQ(in.LineAtPosition(7).mi_player, fourthPlayer);
        EXPECT_EQ(in.LineAtPosition(7).mi_howOut, DISMISSAL_DID_NOT_BAT);
        EXPECT_EQ(in.LineAtPosition(survivor).mi_howOut, DISMISSAL_NOT_OUT);
        const CPartnership& p = in.m_partnerships[1];
        EXPECT_EQ(p.mi_state, PARTNERSHIP_IN_PROGRESS);
        EXPECT_EQ(p.mi_batsman1, in.LineAtPosition(m.mi_batsmanA).mi_player);
        EXPECT_EQ(p.mi_batsman2, in.LineAtPosition(m.mi_batsmanB).mi_player);

        // At the next wicket the engine sends in the chosen one.
        m.ApplyWicket(BALL_BOWLED);
        EXPECT_TRUE(m.mi_batsmanA == 3 || m.mi_batsmanB == 3);
        EXPECT_EQ(in.LineAtPosition(3).mi_player, chosenPlayer);
        EXPECT_EQ(in.LineAtPosition(3).mi_howOut, DISMISSAL_NOT_OUT);
    }
}

// Choosing the sixth batsman while the fourth and fifth have not batted
// (one wicket down, the third batsman sent in by the engine) moves him to
// batting position four and the fourth-listed to six; the captain's and the
// keeper's marks follow the two who moved. Choosing the fourth, the next
// already, keeps the order; a batsman who has batted or bats is no choice.
TEST_F(DecisionsTest, BattingOrderExchangeWithCaptainAndKeeper)
{
    Enter(true);
    CMatch& m = Watched();
    CInnings& in = m.CurrentInnings();
    const int slot = m.CurrentInningsSlot();
    CMatchSide& side = m.CurrentInnings().mi_battingSide == m.mi_homeId ? m.m_home : m.m_away;
    struct Row {
        int captain, keeper;
        int captainAfter, keeperAfter;
    };
    const Row rows[] = {{5, 3, 3, 5}, {3, 3, 5, 5}, {5, 5, 3, 3}, {0, 9, 0, 9}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.captain) + " " + std::to_string(r.keeper));
        FreshCrease(14, true);
        m.ApplyWicket(BALL_BOWLED); // position 0 out, position 2 in at A
        ASSERT_EQ(in.CountWickets(), 1);
        ASSERT_EQ(m.mi_batsmanA, 2);
        side.SetCaptainPosition(slot, r.captain);
        side.SetKeeperPosition(slot, r.keeper);
        int32_t order[SIDE_PLAYERS];
        std::copy(std::begin(in.mi_battingOrder), std::end(in.mi_battingOrder), order);

        MatchScreen_OpenSelectBatsman();
        for (const int taken : {0, 1, 2}) {
            ClickRow(taken); // out or in: no choice
            EXPECT_TRUE(Shown(g_selectWindow)) << taken;
        }
        ClickRow(5);
        EXPECT_FALSE(Shown(g_selectWindow));
        EXPECT_EQ(in.mi_battingOrder[3], order[5]);
        EXPECT_EQ(in.mi_battingOrder[5], order[3]);
        for (int i : {0, 1, 2, 4, 6, 7, 8, 9, 10})
            EXPECT_EQ(in.mi_battingOrder[i], order[i]) << i;
        EXPECT_EQ(side.GetCaptainPosition(slot), r.captainAfter);
        EXPECT_EQ(side.GetKeeperPosition(slot), r.keeperAfter);
        EXPECT_EQ(in.LineAtPosition(2).mi_howOut, DISMISSAL_NOT_OUT);
        EXPECT_EQ(in.LineAtPosition(3).mi_howOut, DISMISSAL_DID_NOT_BAT);
        EXPECT_EQ(in.LineAtPosition(5).mi_howOut, DISMISSAL_DID_NOT_BAT);
    }

    FreshCrease(20, false);
    m.ApplyWicket(BALL_LBW);
    int32_t order[SIDE_PLAYERS];
    std::copy(std::begin(in.mi_battingOrder), std::end(in.mi_battingOrder), order);
    MatchScreen_OpenSelectBatsman();
    ClickRow(3);
    EXPECT_FALSE(Shown(g_selectWindow));
    EXPECT_TRUE(std::equal(std::begin(order), std::end(order), std::begin(in.mi_battingOrder)));
    EXPECT_EQ(in.LineAtPosition(2).mi_howOut, DISMISSAL_NOT_OUT);
    EXPECT_EQ(m.mi_batsmanB, 2);
}

// After the eighth wicket the last man is the only row to click, and
// clicking him keeps the order. After the ninth the engine has sent him in
// and nobody is left to choose: the wicket's popup opens no Select window,
// and one opened all the same closes on the next tick instead of waiting
// for a row that cannot be clicked; likewise with all ten down.
TEST_F(DecisionsTest, TheLastManLeftIsTheOnlyChoiceAndNoneLeftOpensNoWindow)
{
    Enter(true);
    CMatch& m = Watched();
    CInnings& in = m.CurrentInnings();
    FreshCrease(40, true);
    for (int w = 0; w < 8; ++w)
        m.ApplyWicket(BALL_BOWLED);
    ASSERT_EQ(in.CountWickets(), 8);
    MatchScreen_OpenSelectBatsman();
    for (int i = 0; i < SIDE_PLAYERS; ++i)
        EXPECT_EQ(g_selectRowSpots[i]->mb_disabled != 0, i != 10) << i;
    const int last = in.LineAtPosition(10).mi_player;
    ClickRow(10);
    EXPECT_FALSE(Shown(g_selectWindow));
    EXPECT_EQ(in.LineAtPosition(10).mi_player, last);
    EXPECT_EQ(in.LineAtPosition(10).mi_howOut, DISMISSAL_DID_NOT_BAT);

    for (const int wickets : {9, 10}) {
        SCOPED_TRACE(std::to_string(wickets) + " down");
        m.ApplyWicket(BALL_BOWLED);
        ASSERT_EQ(in.CountWickets(), wickets);
        MatchScreen_QueueEvent(POPUP_FALL_OF_WICKET, m.CurrentInningsSlot(), m.mi_dismissedPosition, 0);
        g_selectBatsmanAfterPopups = 1;
        EventPopup_OnOk();
        EXPECT_FALSE(Shown(g_eventPopup));
        EXPECT_FALSE(Shown(g_selectWindow));
        MatchScreen_OpenSelectBatsman();
        Game().Tick();
        EXPECT_FALSE(Shown(g_selectWindow));
    }
}

// The real match with the user's side batting, played ball by ball through
// the screen until three wickets have fallen: every popup dismissed with
// Return, each Select window answered with the last batsman offered. The
// choice never moves the ends or the strike the engine left, the batsman
// the engine sent in and the one who stayed in stay in, and the chosen one
// is next in the order.
TEST_F(DecisionsTest, WicketsInRealPlayKeepTheEnginesManAndLineUpTheChosenOne)
{
    Enter(true);
    CMatch& m = Watched();
    g_bowlMode = BOWLMODE_AUTO_MANIC;
    int chosen = 0;
    for (int ticks = 0; chosen < 3 && ticks < 40000; ++ticks) {
        if (Shown(g_eventPopup)) {
            Key(SDL_SCANCODE_RETURN, true);
            Key(SDL_SCANCODE_RETURN, false);
            if (!Shown(g_eventPopup)) {
                EXPECT_EQ(m.mi_decision, DECISION_NONE);
            }
            continue;
        }
        if (Shown(g_highlightsWindow)) {
            Key(SDL_SCANCODE_SPACE, true);
            Key(SDL_SCANCODE_SPACE, false);
            continue;
        }
        if (Shown(g_followOnWindow) || m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY ||
            m.mi_status == MATCHSTATUS_FINISHED || m.mi_status == MATCHSTATUS_INNINGS_BREAK)
            break;
        if (Shown(g_selectWindow)) {
            ASSERT_EQ(g_selectMode, SELECTMODE_BATSMAN);
            const CInnings& in = m.CurrentInnings();
            const int incoming = in.CountWickets() + 1;
            const int next = NextBatsmanPosition(m);
            ASSERT_EQ(next, incoming + 1);
            const int a = m.mi_batsmanA;
            const int b = m.mi_batsmanB;
            const int striker = m.mi_striker;
            ASSERT_TRUE(a == incoming || b == incoming);
            const int survivor = a == incoming ? b : a;
            const int survivorPlayer = in.LineAtPosition(survivor).mi_player;
            const int incomingPlayer = in.LineAtPosition(incoming).mi_player;
            EXPECT_TRUE(g_selectRowSpots[incoming]->mb_disabled);
            int row = -1;
            for (int i = 0; i < SIDE_PLAYERS; ++i)
                if (!g_selectRowSpots[i]->mb_disabled)
                    row = i;
            ASSERT_GT(row, incoming);
            const int player = in.LineAtPosition(row).mi_player;
            if (chosen == 2)
                Shoot("select_batsman");
            ClickRow(row);
            ASSERT_FALSE(Shown(g_selectWindow));
            EXPECT_EQ(m.mi_batsmanA, a);
            EXPECT_EQ(m.mi_batsmanB, b);
            EXPECT_EQ(m.mi_striker, striker);
            EXPECT_EQ(in.LineAtPosition(incoming).mi_player, incomingPlayer);
            EXPECT_EQ(in.LineAtPosition(incoming).mi_howOut, DISMISSAL_NOT_OUT);
            EXPECT_EQ(in.LineAtPosition(next).mi_player, player);
            EXPECT_EQ(in.LineAtPosition(next).mi_howOut, DISMISSAL_DID_NOT_BAT);
            EXPECT_EQ(in.LineAtPosition(survivor).mi_player, survivorPlayer);
            EXPECT_EQ(in.LineAtPosition(survivor).mi_howOut, DISMISSAL_NOT_OUT);
            ++chosen;
            continue;
        }
        if (g_playState == PLAY_WAITING) {
            Key(SDL_SCANCODE_N, true);
            Key(SDL_SCANCODE_N, false);
        } else {
            Game().Tick();
        }
    }
    EXPECT_EQ(chosen, 3) << "balls " << m.mi_ballsInMatch << " status " << m.mi_status;
}

// ------------------------------------------------------------ next bowler

// The Bowler button stops play and opens the Select window for a bowler.
// The bowler of the last over and one who has bowled his quota are
// refused and the window stays open; the keeper's row cannot be clicked;
// a fresh bowler is taken and the window closes.
TEST_F(DecisionsTest, ARefusedBowlerKeepsTheWindowOpen)
{
    Watched().mi_matchType = MATCHTYPE_ONE_DAY;
    Enter(false);
    CMatch& m = Watched();
    CInnings& in = m.CurrentInnings();
    m.m_conditions.mi_oversPerBowler = 10;
    in.mi_balls = 66;
    m.mi_extrasThisOver = 0;
    m.mi_bowler1 = 0;
    m.mi_bowler2 = 1;
    m.mi_currentBowler = 1; // bowler 1 bowled the last over
    in.m_bowling[3].mi_balls = 60;
    const int keeper = 10;
    m.FieldingSide().SetKeeperPosition(m.CurrentInningsSlot(), keeper);
    m.mi_status = MATCHSTATUS_PLAY;
    MatchScreen_RefreshControls(false);
    ASSERT_TRUE(Shown(g_bowlerButton));
    ASSERT_FALSE(g_bowlerButton->mb_disabled);
    g_playState = PLAY_RUNNING;

    ClickWidget(g_bowlerButton);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    ASSERT_TRUE(Shown(g_selectWindow));
    EXPECT_TRUE(g_selectWindow->mb_onTop);
    EXPECT_STREQ(g_selectWindow->ms_caption, "Select New Bowler");
    EXPECT_EQ(g_selectMode, SELECTMODE_BOWLER);

    for (int refused : {0, 3, keeper}) {
        SCOPED_TRACE(refused);
        ClickRow(refused);
        EXPECT_TRUE(Shown(g_selectWindow));
        EXPECT_EQ(m.mi_bowler1, 0);
        EXPECT_EQ(m.mi_bowler2, 1);
        EXPECT_EQ(m.mi_currentBowler, 1);
        EXPECT_EQ(g_selectRowSpots[refused]->mi_state, WIDGET_NORMAL);
    }
    ClickRow(5);
    EXPECT_FALSE(Shown(g_selectWindow));
    EXPECT_EQ(m.mi_currentBowler, 5);
    EXPECT_TRUE(m.mi_bowler1 == 5 || m.mi_bowler2 == 5);
    EXPECT_EQ(g_selectRowSpots[5]->mi_state, WIDGET_NORMAL);
}

// The time slice stops the due bowler as exhausted: the popup names him and
// the Select window follows. Choosing him again is refused (the window
// stays, the question is not asked again); a fresh bowler closes it and the
// next ball is bowled without another question.
TEST_F(DecisionsTest, TheExhaustedBowlerNamedInThePopupIsRefused)
{
    Enter(false);
    CMatch& m = Watched();
    CInnings& in = m.CurrentInnings();
    in.mi_balls = 66;
    m.mi_extrasThisOver = 0;
    m.mi_bowler1 = 0;
    m.mi_bowler2 = 1;
    m.mi_currentBowler = 1; // due for the next over
    CMatchSide& fielding = m.FieldingSide();
    for (CMatchPlayer& p : fielding.m_players)
        p.mf_energy = 100.0f;
    fielding.m_players[1].mf_energy = BOWLER_EXHAUSTED_ENERGY - 10.0f;
    const int keeper = 10;
    fielding.SetKeeperPosition(m.CurrentInningsSlot(), keeper);
    m.mi_status = MATCHSTATUS_PLAY;
    m.mi_decision = DECISION_NONE;
    MatchScreen_RefreshControls(false);
    g_firstFlowSkipped = 1; // past the screen's first step of the run
    m.mb_dayStarted = 1;    // the day open: no night's rest restores him

    MatchScreen_TogglePlay(); // one ball asked for: the slice stops first
    EXPECT_EQ(m.mi_ballsInMatch, 0) << "no ball before the question";
    ASSERT_TRUE(Shown(g_eventPopup));
    ClickWidget(g_eventPopupOkButton, g_eventPopup);
    ASSERT_TRUE(Shown(g_selectWindow));
    EXPECT_STREQ(g_selectWindow->ms_caption, "Select New Bowler");

    ClickRow(1);
    EXPECT_TRUE(Shown(g_selectWindow)) << "the exhausted bowler is refused";
    EXPECT_EQ(m.mi_currentBowler, 1);
    ClickRow(5);
    EXPECT_FALSE(Shown(g_selectWindow));
    EXPECT_EQ(m.mi_currentBowler, 5);

    // The next ball: no question about the bowler again.
    const int balls = m.mi_ballsInMatch;
    for (int tick = 0; tick < 20 && m.mi_ballsInMatch == balls; ++tick) {
        while (!g_popupEvents.empty())
            EventPopup_OnOk();
        if (g_playState == PLAY_WAITING)
            MatchScreen_TogglePlay();
        Game().Tick();
    }
    EXPECT_GT(m.mi_ballsInMatch, balls);
    EXPECT_NE(m.mi_decision, DECISION_TIRED_BOWLER);
    EXPECT_NE(m.mi_decision, DECISION_TIRED_BOWLER_2);
}

// Cancel on the bowler's choice. Opened by the Bowler button with a bowler
// who may go on: the bowlers stay as they were. Opened after the due
// bowler is stopped (exhausted): the assistant brings on the best bowler by
// skill whom the engine accepts, never the exhausted man, and the next ball
// is bowled without another question. The batsman's choice shows no Cancel.
TEST_F(DecisionsTest, CancelKeepsTheBowlersOrLetsTheAssistantChooseOne)
{
    Enter(false);
    CMatch& m = Watched();
    CInnings& in = m.CurrentInnings();
    in.mi_balls = 66;
    m.mi_extrasThisOver = 0;
    m.mi_bowler1 = 0;
    m.mi_bowler2 = 1;
    m.mi_currentBowler = 1;
    CMatchSide& fielding = m.FieldingSide();
    for (CMatchPlayer& p : fielding.m_players)
        p.mf_energy = 100.0f;
    const int keeper = 10;
    fielding.SetKeeperPosition(m.CurrentInningsSlot(), keeper);
    m.mi_status = MATCHSTATUS_PLAY;
    m.mi_decision = DECISION_NONE;
    MatchScreen_RefreshControls(false);

    ClickWidget(g_bowlerButton);
    ASSERT_TRUE(Shown(g_selectWindow));
    ASSERT_TRUE(Shown(g_selectCancelButton));
    EXPECT_FALSE(Shown(g_selectDeclareButton));
    Shoot("select_bowler_cancel");
    ClickWidget(g_selectCancelButton, g_selectWindow);
    EXPECT_FALSE(Shown(g_selectWindow));
    EXPECT_EQ(m.mi_currentBowler, 1);
    EXPECT_EQ(m.mi_bowler1, 0);
    EXPECT_EQ(m.mi_bowler2, 1);

    // The due bowler exhausted: the question comes, Cancel lets the
    // assistant choose.
    fielding.m_players[1].mf_energy = BOWLER_EXHAUSTED_ENERGY - 10.0f;
    g_firstFlowSkipped = 1;
    m.mb_dayStarted = 1;
    MatchScreen_TogglePlay();
    ASSERT_TRUE(Shown(g_eventPopup));
    ClickWidget(g_eventPopupOkButton, g_eventPopup);
    ASSERT_TRUE(Shown(g_selectWindow));
    ClickWidget(g_selectCancelButton, g_selectWindow);
    EXPECT_FALSE(Shown(g_selectWindow));
    const int chosen = m.mi_currentBowler;
    EXPECT_NE(chosen, 1) << "not the exhausted man";
    EXPECT_NE(chosen, 0) << "not the other end's";
    EXPECT_NE(chosen, keeper);
    EXPECT_EQ(m.CanBowlerContinue(), 0) << "the over has a bowler";
    int best = -1;
    for (int s = 0; s < SIDE_PLAYERS; ++s)
        if (s != 0 && s != 1 && s != keeper &&
            (best < 0 || PlayerOrBlank(fielding.m_players[s].mi_player).mi_bowlingSkill >
                             PlayerOrBlank(fielding.m_players[best].mi_player).mi_bowlingSkill))
            best = s;
    EXPECT_EQ(chosen, best) << "the best bowler by skill";
    const int balls = m.mi_ballsInMatch;
    for (int tick = 0; tick < 20 && m.mi_ballsInMatch == balls; ++tick) {
        while (!g_popupEvents.empty())
            EventPopup_OnOk();
        if (g_playState == PLAY_WAITING)
            MatchScreen_TogglePlay();
        Game().Tick();
    }
    EXPECT_GT(m.mi_ballsInMatch, balls);

    MatchScreen_OpenSelectBatsman();
    EXPECT_FALSE(Shown(g_selectCancelButton)) << "no way out of the batsman's choice";
    g_selectWindow->Hide();
}

// ------------------------------------------------------------ declaring

// Declare asks first; No changes nothing. Refused by the engine, Yes
// closes the question and nothing else changes: play stays stopped, no
// popup. Accepted, the next innings has begun, the controls that would go
// on are disabled, Continue takes Main Screen's place and the declared
// innings' popup is queued; Autoplay keeps its state.
TEST_F(DecisionsTest, DeclareRefusedChangesNothingAcceptedWaitsForContinue)
{
    Enter(true);
    CMatch& m = Watched();
    ASSERT_TRUE(m.IsMultiDay());
    ASSERT_NE(g_declareButton, nullptr);
    MatchScreen_RefreshControls(false);
    ASSERT_TRUE(Shown(g_declareButton));
    ASSERT_FALSE(g_declareButton->mb_disabled);
    CInnings& first = m.m_innings[0];

    // No.
    g_playState = PLAY_RUNNING;
    ClickWidget(g_declareButton);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    ASSERT_TRUE(Shown(g_declareWindow));
    EXPECT_TRUE(g_declareWindow->mb_onTop);
    ClickWidget(g_declareNoButton, g_declareWindow);
    EXPECT_FALSE(Shown(g_declareWindow));
    EXPECT_EQ(m.CurrentInningsSlot(), 0);
    EXPECT_NE(first.mi_state, INNINGS_DECLARED);

    // Refused: the last innings of a match without the follow-on.
    m.mi_currentInnings = 3;
    m.m_innings[3].mi_battingSide = first.mi_battingSide;
    m.m_innings[3].mi_fieldingSide = first.mi_fieldingSide;
    m.mi_followOnState = 0;
    // The controls laid out for that innings (they follow a new innings),
    // then Declare forced on to reach the engine's refusal.
    MatchScreen_RefreshControls(false);
    g_declareButton->mb_disabled = 0;
    g_mainScreenButton->mb_visible = 1;
    g_mainScreenButton->mb_disabled = 0;
    g_continueButton->mb_visible = 0;
    const uint8_t autoplayDisabled = g_autoplayButton->mb_disabled;
    ClickWidget(g_declareButton);
    ClickWidget(g_declareYesButton, g_declareWindow);
    EXPECT_FALSE(Shown(g_declareWindow));
    EXPECT_EQ(m.CurrentInningsSlot(), 3);
    EXPECT_NE(m.m_innings[3].mi_state, INNINGS_DECLARED);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_TRUE(g_popupEvents.empty());
    EXPECT_FALSE(g_declareButton->mb_disabled);
    EXPECT_FALSE(g_mainButton->mb_disabled);
    EXPECT_TRUE(Shown(g_mainScreenButton));
    EXPECT_FALSE(Shown(g_continueButton));

    // Accepted in the first innings.
    m.mi_currentInnings = 0;
    ClickWidget(g_declareButton);
    ClickWidget(g_declareYesButton, g_declareWindow);
    EXPECT_FALSE(Shown(g_declareWindow));
    EXPECT_EQ(first.mi_state, INNINGS_DECLARED);
    EXPECT_EQ(m.CurrentInningsSlot(), 1);
    for (CWidget* w : {static_cast<CWidget*>(g_mainButton), static_cast<CWidget*>(g_declareButton),
                       static_cast<CWidget*>(g_bowlerButton), static_cast<CWidget*>(g_mainScreenButton)}) {
        EXPECT_TRUE(w->mb_disabled);
        EXPECT_EQ(w->mi_state, WIDGET_NORMAL);
    }
    EXPECT_FALSE(Shown(g_mainScreenButton));
    EXPECT_TRUE(Shown(g_continueButton));
    EXPECT_FALSE(g_continueButton->mb_disabled);
    EXPECT_EQ(g_autoplayButton->mb_disabled, autoplayDisabled);
    ASSERT_EQ(g_popupEvents.size(), 1u);
    EXPECT_EQ(g_popupEvents[0].mi_code, POPUP_DECLARED);
    EXPECT_TRUE(Shown(g_eventPopup));
}

// The Select window's Declare after a wicket declares at once: refused,
// the window stays for a batsman; accepted, it closes with Autoplay
// disabled besides what the confirmation's Yes does.
TEST_F(DecisionsTest, DeclareFromTheSelectWindow)
{
    Enter(true);
    CMatch& m = Watched();
    FreshCrease(30, true);
    m.ApplyWicket(BALL_CAUGHT);

    // Refused: the side following on is still behind.
    m.mi_currentInnings = 3;
    m.mi_followOnState = FOLLOW_ON_ENFORCED;
    m.m_innings[3].mi_battingSide = m.m_innings[0].mi_battingSide;
    m.m_innings[3].mi_fieldingSide = m.m_innings[0].mi_fieldingSide;
    m.m_innings[3].m_batting[0].mi_howOut = DISMISSAL_CAUGHT;
    m.m_innings[0].mi_extras[0] = 300;
    MatchScreen_OpenSelectBatsman();
    g_selectDeclareButton->mb_visible = 1;
    ClickWidget(g_selectDeclareButton, g_selectWindow);
    EXPECT_TRUE(Shown(g_selectWindow));
    EXPECT_TRUE(g_popupEvents.empty());
    EXPECT_EQ(m.CurrentInningsSlot(), 3);

    m.mi_currentInnings = 0;
    m.mi_followOnState = 0;
    MatchScreen_OpenSelectBatsman();
    ASSERT_TRUE(Shown(g_selectDeclareButton));
    g_autoplayButton->mb_disabled = 0;
    ClickWidget(g_selectDeclareButton, g_selectWindow);
    EXPECT_FALSE(Shown(g_selectWindow));
    EXPECT_EQ(m.m_innings[0].mi_state, INNINGS_DECLARED);
    EXPECT_EQ(m.CurrentInningsSlot(), 1);
    EXPECT_TRUE(g_autoplayButton->mb_disabled);
    EXPECT_TRUE(Shown(g_continueButton));
    EXPECT_FALSE(Shown(g_mainScreenButton));
    ASSERT_EQ(g_popupEvents.size(), 1u);
    EXPECT_EQ(g_popupEvents[0].mi_code, POPUP_DECLARED);
}

// ------------------------------------------------------------ follow-on

// The engine asks the user's side (well ahead after the other side's
// first innings) whether to enforce the follow-on; the flow opens the
// question. Yes: the side that followed on bats again at once; No: the
// user's side bats. Either answer closes the window, no longer on top.
class FollowOnTest : public DecisionsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FollowOnTest, AnswerStartsTheNextInnings)
{
    const bool enforce = GetParam();
    Enter(false);
    CMatch& m = Watched();
    const int user = m.CurrentInnings().mi_fieldingSide;
    const int other = m.CurrentInnings().mi_battingSide;
    // The user's side batted first and made 400; the other side is all out
    // for 100.
    for (int k = 0; k < INNINGS_SLOTS; ++k) {
        m.m_innings[k].mi_battingSide = k % 2 == 0 ? user : other;
        m.m_innings[k].mi_fieldingSide = k % 2 == 0 ? other : user;
    }
    m.m_innings[0].mb_started = 1;
    m.m_innings[0].mi_extras[0] = 400;
    CInnings& second = m.m_innings[1];
    second.mb_started = 1;
    second.mi_extras[0] = 100;
    for (int i = 0; i < SIDE_PLAYERS; ++i)
        second.m_batting[i].mi_howOut = i < 10 ? DISMISSAL_BOWLED : DISMISSAL_NOT_OUT;
    m.mi_currentInnings = 1;
    m.mi_followOnState = 0;
    m.mi_followOnMargin = 200;
    m.mi_status = MATCHSTATUS_PLAY;
    m.mi_decision = DECISION_NONE;
    m.mb_legalBallThisPass = 0;
    m.CheckInningsEnd(true);
    ASSERT_EQ(m.mi_status, MATCHSTATUS_INNINGS_BREAK);
    ASSERT_EQ(m.mb_askFollowOn, 1);
    g_firstFlowSkipped = 1;
    MatchScreen_UpdateMatchFlow();
    ASSERT_TRUE(Shown(g_followOnWindow));

    ClickWidget(enforce ? g_followOnYesButton : g_followOnNoButton, g_followOnWindow);
    EXPECT_FALSE(Shown(g_followOnWindow));
    EXPECT_FALSE(g_followOnWindow->mb_onTop);
    EXPECT_EQ(m.mi_followOnState == FOLLOW_ON_ENFORCED, enforce);
    EXPECT_EQ(m.CurrentInnings().mi_battingSide, enforce ? other : user);
    EXPECT_GE(m.CurrentInningsSlot(), 2);
    EXPECT_EQ(m.mb_askFollowOn, 0);
    EXPECT_EQ(m.mi_decision, DECISION_NONE);
}

INSTANTIATE_TEST_SUITE_P(YesOrNo, FollowOnTest, ::testing::Bool());

// ------------------------------------------------------------ new ball, powerplay

// Take new ball stops play, takes the ball the engine offered and goes.
TEST_F(DecisionsTest, TakeNewBall)
{
    Enter(false);
    CMatch& m = Watched();
    m.mi_status = MATCHSTATUS_PLAY;
    m.mb_offerNewBall = 1;
    m.mf_ballCondition = 35.0f;
    m.mi_ballAge = 80;
    MatchScreen_RefreshControls(false);
    ASSERT_TRUE(Shown(g_newBallButton));
    g_playState = PLAY_RUNNING;
    ClickWidget(g_newBallButton);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_EQ(m.mb_offerNewBall, 0);
    EXPECT_EQ(m.mb_newBallTaken, 1);
    EXPECT_GT(m.mf_ballCondition, 35.0f);
    EXPECT_FALSE(Shown(g_newBallButton));
    EXPECT_EQ(g_newBallButton->mi_state, WIDGET_NORMAL);
}

// Take Power Play in a one-day international: outside a powerplay it takes
// the next one and is disabled; during one it only stops play.
TEST_F(DecisionsTest, TakePowerPlayOnlyStopsPlayDuringOne)
{
    Watched().mi_matchType = MATCHTYPE_ODI;
    Enter(false);
    CMatch& m = Watched();
    CInnings& in = m.CurrentInnings();
    m.mi_status = MATCHSTATUS_PLAY;
    in.mi_balls = 120;
    for (int n = 0; n < POWERPLAYS; ++n)
        in.mb_powerplayTaken[n] = 0;
    in.mi_powerplaysTaken = 0;
    MatchScreen_RefreshControls(false);
    ASSERT_TRUE(Shown(g_powerPlayButton));
    ASSERT_FALSE(g_powerPlayButton->mb_disabled);

    g_playState = PLAY_RUNNING;
    ClickWidget(g_powerPlayButton);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_EQ(in.mb_powerplayTaken[0], 1);
    EXPECT_EQ(in.mi_powerplaysTaken, 1);
    EXPECT_TRUE(in.IsPowerplayActive());
    EXPECT_TRUE(g_powerPlayButton->mb_disabled);
    EXPECT_EQ(g_powerPlayButton->mi_state, WIDGET_NORMAL);

    // The button enabled again while the powerplay is still in force.
    in.mi_balls = 125;
    g_powerPlayButton->mb_disabled = 0;
    g_playState = PLAY_RUNNING;
    ClickWidget(g_powerPlayButton);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_EQ(in.mi_powerplaysTaken, 1);
    EXPECT_EQ(in.mb_powerplayTaken[1], 0);
    EXPECT_FALSE(g_powerPlayButton->mb_disabled);
    EXPECT_EQ(g_powerPlayButton->mi_state, WIDGET_NORMAL);
}

// ------------------------------------------------------------ popups

// OK on the last popup releases the match from waiting for the answer;
// while events remain it still waits.
TEST_F(DecisionsTest, TheLastPopupsOkReleasesTheMatch)
{
    Enter(true);
    CMatch& m = Watched();
    MatchScreen_QueueEvent(POPUP_DECLARED, 0, 0, 0);
    MatchScreen_QueueEvent(POPUP_FOLLOW_ON, 0, 0, 0);
    ASSERT_EQ(m.mi_decision, DECISION_WAIT_USER);
    Key(SDL_SCANCODE_RETURN, true);
    Key(SDL_SCANCODE_RETURN, false);
    EXPECT_TRUE(Shown(g_eventPopup));
    EXPECT_EQ(m.mi_decision, DECISION_WAIT_USER);
    ClickWidget(g_eventPopupOkButton, g_eventPopup);
    EXPECT_FALSE(Shown(g_eventPopup));
    EXPECT_EQ(m.mi_decision, DECISION_NONE);
}

// ------------------------------------------------------------ pictures

// The Select window choosing the next bowler some way into the real match,
// the user's side in the field.
TEST_F(DecisionsTest, ScreenshotSelectBowler)
{
    PlayComputerBalls(150);
    Enter(false);
    MatchScreen_OpenSelectBowler();
    Shoot("select_bowler");
    int figures = 0;
    for (const CBowlingLine& line : Watched().CurrentInnings().m_bowling)
        figures += line.mi_balls > 0;
    EXPECT_GE(figures, 2);
}

// The declare question over the screen, some way into the user's innings.
TEST_F(DecisionsTest, ScreenshotDeclareWindow)
{
    PlayComputerBalls(200);
    Enter(true);
    MatchScreen_RefreshControls(false);
    ClickWidget(g_declareButton);
    ASSERT_TRUE(Shown(g_declareWindow));
    Shoot("declare_window");
}

} // namespace decisionstest
