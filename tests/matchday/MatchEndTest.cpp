// The end of the user's day on the match screen, clicked as the user does:
// Continue after an innings break and at the close of play (the other
// matches finished for the day, the day handed back to the calendar), a
// second user match still to play today, the series mode, Autoplay with its
// window, its progress box and the milestones it passes unseen, Main Screen
// by game mode, and the bound on the loops that finish a day.
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"

#include "career/CareerProblems.h"
#include "career/ShellHooks.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchEnd.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/platform/System.h"
#include "world/SeriesState.h"
#include "world/WorldTables.h"

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

namespace matchendtest {

namespace {

// What each frame drawn inside the tick showed of the progress box.
struct CFrameSeen {
    uint8_t mb_busy;
    uint8_t mb_overlay;
    float mf_percent;
    std::string ms_text;
};
std::vector<CFrameSeen> g_framesSeen;

// The picture of the progress box halfway through Autoplay: the frame as
// CGame::Render finishes it (shell frame, dimming, box), saved once.
bool g_captureProgress = false;

void RecordingDraw()
{
    g_framesSeen.push_back({g_pGame->mb_busy, g_progressOverlayOn, g_progressPercent, g_progressText});
    MatchScreen_Draw();
    if (g_captureProgress && g_progressOverlayOn && g_progressPercent > 50.0f && g_progressPercent < 99.0f) {
        g_captureProgress = false;
        g_pGame->m_shellFramePanel.Draw();
        if (g_pGame->mb_busy)
            DimWholeSurface();
        DrawProgressBox();
        EXPECT_TRUE(matchday_shots::SavePng(g_pSystem->Canvas(), matchday_shots::ShotPath("autoplay_progress")));
    }
}

} // namespace

class MatchEndTest : public MatchDayScreenTest {
protected:
    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        CareerMatchDay(DAYSTEP_MATCH_SCREEN);
        ClearCareerProblems();
        g_framesSeen.clear();
        g_scoreboardDate = CDate{};
    }

    void TearDown() override
    {
        g_scorecardMatch = nullptr;
        if (m_ownSeries) {
            g_FinishedMatches.clear();
            std::swap(m_savedFinished, g_FinishedMatches);
            g_seriesSchedule = m_savedSchedule;
            g_seriesMatchIndex = m_savedIndex;
            g_seriesMatchCount = 0;
            g_seriesHomeWins = g_seriesAwayWins = g_seriesDraws = g_seriesTies = 0;
            g_seriesStatusText[0] = '\0';
        }
        g_progressOverlayOn = 0;
        g_progressText[0] = '\0';
        g_progressPercent = 0.0f;
        g_framesSeen.clear();
        g_scorecardMatch = nullptr;
        ClearCareerProblems();
        MatchDayScreenTest::TearDown();
    }


    // The watched match stands at a stop: Continue is up, as the step puts
    // it when the match stops for a break or for the day.
    void StopWatched(int32_t status)
    {
        Watched().mi_status = status;
        MatchScreen_StopPlay();
        SetVisible(g_mainScreenButton, false);
        DisableNormal(g_mainScreenButton);
        SetVisible(g_continueButton, true);
        Enable(g_continueButton);
        DisableNormal(g_mainButton);
    }

    // Frames drawn inside a tick go through RecordingDraw from now on.
    void RecordFrames() { System().m_draw = RecordingDraw; }

    // The user presses Autoplay and answers Yes.
    void Autoplay()
    {
        ClickWidget(g_autoplayButton);
        ASSERT_TRUE(g_autoplayWindow->mb_visible);
        ClickWidget(g_autoplayYesButton, g_autoplayWindow);
    }

    // Every live match but the watched one.
    std::vector<CMatch*> Others()
    {
        std::vector<CMatch*> others;
        for (size_t i = 1; i < g_LiveMatches.size(); ++i)
            others.push_back(g_LiveMatches[i].get());
        return others;
    }

    static bool StoppedForDay(const CMatch& m)
    {
        return m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m.mi_status == MATCHSTATUS_FINISHED;
    }

    // The finished list and the series state of the test's own, given back
    // when it ends.
    void UseOwnSeries()
    {
        m_ownSeries = true;
        std::swap(m_savedFinished, g_FinishedMatches);
        m_savedSchedule = g_seriesSchedule;
        m_savedIndex = g_seriesMatchIndex;
    }

    bool m_ownSeries = false;
    std::vector<std::unique_ptr<CMatch>> m_savedFinished;
    std::vector<CSeriesMatch> m_savedSchedule;
    int32_t m_savedIndex = -1;
};

// ------------------------------------------------------------- Continue

// After an innings break Continue puts the match back into play with the
// controls for the next innings; the screen stays.
TEST_F(MatchEndTest, ContinueAfterInningsBreak)
{
    EnterMatchScreen();
    CMatch& m = Watched();
    m.mi_currentInnings = 1;
    StopWatched(MATCHSTATUS_INNINGS_BREAK);
    g_scoreboardInnings = 0;
    g_newBallButton->mb_visible = 1;
    SetVisible(g_autoplayButton, false);

    ClickWidget(g_continueButton);

    EXPECT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
    EXPECT_EQ(m.mi_status, MATCHSTATUS_PLAY);
    EXPECT_FALSE(g_continueButton->mb_visible);
    EXPECT_TRUE(g_continueButton->mb_disabled);
    EXPECT_FALSE(g_mainButton->mb_disabled);
    EXPECT_TRUE(g_mainScreenButton->mb_visible);
    EXPECT_FALSE(g_mainScreenButton->mb_disabled);
    EXPECT_TRUE(g_autoplayButton->mb_visible);
    EXPECT_FALSE(g_newBallButton->mb_visible);
    EXPECT_EQ(g_scoreboardInnings, 1);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_MATCH_SCREEN);
}

// The close of play in a career: the screen dims, every other match is
// played to its own close, the day goes back to the calendar at its
// scorecard step with today's date for the scoreboard. The watched match
// itself is not played on.
TEST_F(MatchEndTest, ContinueAtCloseOfPlayFinishesTheOtherMatches)
{
    EnterMatchScreen();
    RecordFrames();
    CMatch& m = Watched();
    const int watchedBalls = m.mi_ballsInMatch;
    StopWatched(MATCHSTATUS_CLOSE_OF_PLAY);
    // A popup still queued is dropped with the day.
    MatchScreen_QueueEvent(POPUP_CLOSE_OF_PLAY, 0, 0, 0);
    g_simulatedMatch = 2;

    EXPECT_TRUE(MatchScreen_Continue());

    for (CMatch* other : Others()) {
        EXPECT_TRUE(StoppedForDay(*other)) << other->mi_status;
        EXPECT_GT(other->mi_ballsInMatch, 100);
        EXPECT_EQ(other->mb_synchronised, 1);
        EXPECT_EQ(other->mb_dayStarted, 0);
    }
    EXPECT_EQ(m.mi_ballsInMatch, watchedBalls);
    EXPECT_EQ(m.mi_status, MATCHSTATUS_CLOSE_OF_PLAY);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCORECARD);
    EXPECT_EQ(g_scoreboardDate.mi_day, m_calendar.m_date.mi_day);
    EXPECT_EQ(g_scoreboardDate.mi_month, m_calendar.m_date.mi_month);
    EXPECT_EQ(g_scoreboardDate.mi_year, m_calendar.m_date.mi_year);
    EXPECT_TRUE(g_popupEvents.empty());
    EXPECT_EQ(g_shownPopupEvent, -1);
    EXPECT_EQ(g_simulatedMatch, g_watchedMatch);
    EXPECT_EQ(Game().mb_busy, 0);
    // One dimmed frame before the long work, no progress box.
    ASSERT_EQ(g_framesSeen.size(), 1u);
    EXPECT_EQ(g_framesSeen[0].mb_busy, 1);
    EXPECT_EQ(g_framesSeen[0].mb_overlay, 0);
    EXPECT_TRUE(CareerProblems().empty());
}

// The watched match's scorecard follows Continue at the close of play.
// Waits for the scorecard screen, which opens it.
TEST_F(MatchEndTest, ContinueAtCloseOfPlayShowsTheScorecard)
{
    EnterMatchScreen();
    StopWatched(MATCHSTATUS_CLOSE_OF_PLAY);
    ClickWidget(g_continueButton);
    EXPECT_EQ(g_scorecardMatch, &Watched());
    EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
}

// Another user's side still plays today: the calendar takes it up next
// (step 3, today's fixtures) and nothing else moves.
TEST_F(MatchEndTest, ContinueWithASecondUserMatchToday)
{
    EnterMatchScreen();
    CMatch& second = *g_LiveMatches[1];
    second.mb_awayHuman = 1;
    std::vector<int> before;
    for (CMatch* other : Others())
        before.push_back(other->mi_ballsInMatch);
    StopWatched(MATCHSTATUS_CLOSE_OF_PLAY);
    MatchScreen_QueueEvent(POPUP_CLOSE_OF_PLAY, 0, 0, 0);

    EXPECT_TRUE(MatchScreen_Continue());

    EXPECT_EQ(Game().mi_currentScreen, TODAYS_FIXTURES_SCREEN);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_USER_SIDES);
    EXPECT_TRUE(g_popupEvents.empty());
    EXPECT_EQ(g_shownPopupEvent, -1);
    EXPECT_EQ(Game().mb_busy, 0);
    std::vector<int> after;
    for (CMatch* other : Others()) {
        after.push_back(other->mi_ballsInMatch);
        EXPECT_FALSE(StoppedForDay(*other));
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(g_scoreboardDate.mi_year, 0);
    EXPECT_EQ(g_scorecardMatch, nullptr);
}

// The series mode books its own days: at the close of play the calendar
// moves to the next day and the match waits for the next day's play; a
// finished match is booked into the series and the series screen opens.
TEST_F(MatchEndTest, ContinueInTheSeriesMode)
{
    m_calendar.mi_mode = GAMEMODE_SERIES;
    EnterMatchScreen();
    CMatch& m = Watched();
    const CDate today = m_calendar.m_date;
    StopWatched(MATCHSTATUS_CLOSE_OF_PLAY);
    m.mi_decision = DECISION_WAIT_USER;
    const int otherBalls = g_LiveMatches[1]->mi_ballsInMatch;

    ClickWidget(g_continueButton);

    CDate tomorrow = today;
    tomorrow.NextDay();
    EXPECT_EQ(m_calendar.m_date.mi_day, tomorrow.mi_day);
    EXPECT_EQ(m_calendar.m_date.mi_month, tomorrow.mi_month);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCORECARD);
    EXPECT_EQ(m.mi_status, MATCHSTATUS_PLAY);
    EXPECT_EQ(m.mi_decision, DECISION_NONE);
    EXPECT_EQ(g_LiveMatches[1]->mi_ballsInMatch, otherBalls);
    // The scorecard of the day, shown with the date already moved on.
    EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    EXPECT_EQ(g_scorecardMatch, &m);

    // The match finishes: booked as the series' first match.
    UseOwnSeries();
    g_seriesSchedule.assign(1, CSeriesMatch{});
    g_seriesMatchIndex = 0;
    g_seriesMatchCount = 1;
    g_seriesHomeWins = g_seriesAwayWins = g_seriesDraws = g_seriesTies = 0;
    Game().SwitchScreen(MAIN_SCREEN);
    EnterMatchScreen();
    StopWatched(MATCHSTATUS_FINISHED);
    m.mi_winnerId = m.mi_homeId;
    CMatch* booked = &m;

    ClickWidget(g_continueButton);

    EXPECT_EQ(Game().mi_currentScreen, INTERNATIONAL_SERIES_SCREEN);
    EXPECT_EQ(g_seriesSchedule[0].mi_state, SERIESMATCHSTATE_FINISHED);
    EXPECT_EQ(g_seriesHomeWins, 1);
    ASSERT_EQ(g_FinishedMatches.size(), 1u);
    EXPECT_EQ(g_FinishedMatches[0].get(), booked);
    EXPECT_EQ(g_infoView, INFO_VIEW_UNSET);
}

// --------------------------------------------------------------- Autoplay

// The Autoplay button stops play and asks; No leaves everything as it was.
TEST_F(MatchEndTest, AutoplayWindowNo)
{
    EnterMatchScreen();
    g_playState = PLAY_RUNNING;
    const int balls = Watched().mi_ballsInMatch;
    ClickWidget(g_autoplayButton);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    ASSERT_TRUE(g_autoplayWindow->mb_visible);
    EXPECT_EQ(g_matchScreenPanel.ModalWidget(), g_autoplayWindow);

    ClickWidget(g_autoplayNoButton, g_autoplayWindow);
    EXPECT_FALSE(g_autoplayWindow->mb_visible);
    EXPECT_EQ(Watched().mi_ballsInMatch, balls);
    EXPECT_FALSE(g_continueButton->mb_visible);
}

// Yes: the assistant plays the user's match to the close of play unseen and
// every other match to its own close, with the progress box counting the
// matches; the user's flags come back and the screen waits for Continue.
TEST_F(MatchEndTest, AutoplayPlaysTheDayWithProgress)
{
    EnterMatchScreen();
    RecordFrames();
    g_captureProgress = true;
    CMatch& m = Watched();
    m.mb_awayHuman = 0;
    m.mb_lunchNotice = 1;

    Autoplay();

    EXPECT_TRUE(StoppedForDay(m)) << m.mi_status;
    EXPECT_GT(m.mi_ballsInMatch, 300);
    EXPECT_EQ(m.mb_homeHuman, 1); // the user's club
    EXPECT_EQ(m.mb_awayHuman, 0);
    EXPECT_EQ(m.mb_synchronised, 1);
    EXPECT_EQ(m.mb_dayStarted, 0);
    EXPECT_EQ(m.mb_lunchNotice, 0);
    EXPECT_EQ(m.mb_closeNotice, 0);
    for (CMatch* other : Others())
        EXPECT_TRUE(StoppedForDay(*other)) << other->mi_status;
    EXPECT_TRUE(g_popupEvents.empty());
    EXPECT_EQ(g_shownPopupEvent, -1);
    EXPECT_EQ(g_simulatedMatch, g_watchedMatch);
    EXPECT_EQ(g_scoreboardInnings, m.CurrentInningsSlot());

    // The controls wait for Continue.
    EXPECT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
    EXPECT_FALSE(g_autoplayWindow->mb_visible);
    EXPECT_TRUE(g_continueButton->mb_visible);
    EXPECT_FALSE(g_continueButton->mb_disabled);
    EXPECT_FALSE(g_mainScreenButton->mb_visible);
    for (CWidget* w : {static_cast<CWidget*>(g_mainButton), static_cast<CWidget*>(g_bowlerButton),
                       static_cast<CWidget*>(g_declareButton), static_cast<CWidget*>(g_mainScreenButton),
                       static_cast<CWidget*>(g_autoplayButton), static_cast<CWidget*>(g_powerPlayButton)})
        EXPECT_TRUE(w->mb_disabled);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(g_inningsButtons[k]->mb_disabled == 0, k <= m.CurrentInningsSlot()) << k;
    // "View Scoreboard" turns between the overview and the scorecard.
    EXPECT_FALSE(g_viewScoreboardButton->mb_disabled);
    EXPECT_EQ(Game().mb_busy, 0);
    EXPECT_EQ(g_progressOverlayOn, 0);

    // The dimmed frame, the box at 0, after each other match its share of
    // the three live matches with its score, and the box at 100.
    EXPECT_FALSE(g_captureProgress) << "no picture of the progress box";
    ASSERT_EQ(g_framesSeen.size(), 5u);
    EXPECT_EQ(g_framesSeen[0].mb_overlay, 0);
    EXPECT_EQ(g_framesSeen[0].mb_busy, 1);
    const float percents[4] = {0.0f, 100.0f / 3.0f, 200.0f / 3.0f, 100.0f};
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(g_framesSeen[i].mb_overlay, 1);
        EXPECT_NEAR(g_framesSeen[i].mf_percent, percents[i - 1], 0.01f);
    }
    EXPECT_EQ(g_framesSeen[1].ms_text, "Simulation in progress...");
    const CMatch& first = *g_LiveMatches[1];
    const std::string firstHome = first.GetSideShortName(first.mi_homeId);
    const std::string firstAway = first.GetAwayShortName();
    EXPECT_EQ(g_framesSeen[2].ms_text, firstHome + " vs " + firstAway + ": " + first.GetSituationText());

    // Continue then ends the day as after watched play.
    ClickWidget(g_continueButton);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCORECARD);
}

// The user's four-day cup match played by the assistant earns its bonus
// points as the computer's matches of the day do: a first innings of three
// wickets down or more gives the fielding side bowling points, one of 200
// runs or more the batting side batting points (in its first 130 overs).
TEST_F(MatchEndTest, AutoplayedCupDayEarnsBonusPointsAsTheOtherMatchesDo)
{
    EnterMatchScreen();
    CMatch& watched = Watched();
    ASSERT_EQ(watched.mi_competitionId, matchday_fixture::CUP);
    Autoplay();
    ASSERT_TRUE(StoppedForDay(watched)) << watched.mi_status;
    const CInnings& userFirst = watched.m_innings[0];
    ASSERT_GE(userFirst.CountWickets(), 3) << "the day's first innings is too short to tell";
    for (const auto& live : g_LiveMatches) {
        const CMatch& m = *live;
        SCOPED_TRACE(m.mi_matchId);
        const CInnings& first = m.m_innings[0];
        const int batting = first.mi_battingSide == m.mi_homeId ? 0 : 1;
        if (first.mi_balls > 130 * 6)
            continue;
        EXPECT_EQ(m.mi_bowlingBonus[1 - batting] > 0, first.CountWickets() >= 3) << first.CountWickets();
        EXPECT_EQ(m.mi_battingBonus[batting] > 0, first.GetTotal() >= 200) << first.GetTotal();
    }
}

// With the user's match the only one live there is nothing to count: no
// progress box.
TEST_F(MatchEndTest, AutoplayAloneDrawsNoProgressBox)
{
    g_LiveMatches.resize(1);
    EnterMatchScreen();
    RecordFrames();
    std::snprintf(g_progressText, PROGRESS_TEXT_SIZE, "%s", "untouched");
    Autoplay();
    EXPECT_TRUE(StoppedForDay(Watched()));
    ASSERT_EQ(g_framesSeen.size(), 1u);
    EXPECT_EQ(g_framesSeen[0].mb_overlay, 0);
    EXPECT_STREQ(g_progressText, "untouched");

    // Not even when the match comes back without a user side: it is still
    // the only match.
    Watched().mi_sideKinds = 7;
    g_framesSeen.clear();
    MatchScreen_DoAutoplay();
    EXPECT_EQ(Watched().mb_homeHuman, 0);
    ASSERT_EQ(g_framesSeen.size(), 1u);
    EXPECT_EQ(g_framesSeen[0].mb_overlay, 0);
    EXPECT_STREQ(g_progressText, "untouched");
}

namespace {

// What the scorecard shows of the match so far: each innings' total,
// wickets and balls, every batsman's runs and dismissal, every bowler's
// figures.
std::string ScorecardSoFar(const CMatch& m)
{
    std::string out;
    for (int slot = 0; slot <= m.CurrentInningsSlot() && slot < 4; ++slot) {
        const CInnings& innings = m.m_innings[slot];
        out += "innings " + std::to_string(slot) + ": " + std::to_string(innings.GetTotal()) + "/" +
               std::to_string(innings.CountWickets()) + " in " + std::to_string(innings.mi_balls) + " balls\n";
        for (const CBattingLine& b : innings.m_batting)
            out += "  " + std::to_string(b.mi_player) + " " + std::to_string(b.GetRuns()) + " out " +
                   std::to_string(b.mi_howOut) + " c " + std::to_string(b.mi_fielder) + "\n";
        for (const CBowlingLine& l : innings.m_bowling)
            if (l.mi_balls > 0)
                out += "  bowler " + std::to_string(l.mi_player) + ": " + std::to_string(l.mi_balls) + "-" +
                       std::to_string(l.mi_runs) + "-" + std::to_string(l.mi_wickets) + "\n";
    }
    return out;
}

} // namespace

// Autoplay hands the user's match to the computer: with no user side left it
// plays the day as the world plays a match nobody watches (decided and its
// bowlers read at the first ball of each over), whatever the match's own
// every-ball frequency.
TEST_F(MatchEndTest, AutoplayPlaysTheDayAsTheWorldWould)
{
    EnterMatchScreen();
    CMatch& m = Watched();
    ASSERT_EQ(m.mb_decisionFrequency, 0) << "the user's match is decided at every ball";
    const uint32_t start = GameRandState();
    Autoplay();
    ASSERT_TRUE(StoppedForDay(m)) << m.mi_status;
    const std::string autoplayed = ScorecardSoFar(m);

    // The same match from the same morning, handed to the computer as any
    // match of the world is made.
    TearDown();
    SetUp();
    CMatch& world = Watched();
    world.mb_homeHuman = world.mb_awayHuman = 0;
    world.mb_watched = 0;
    world.mb_notWatched = 1;
    world.mb_decisionFrequency = 1;
    world.mb_synchronised = 0;
    GameRandSetState(start);
    g_simulatedMatch = 0;
    for (int slices = 0; !StoppedForDay(world) && slices < 100000; ++slices)
        world.UpdateTimeSlice();
    ASSERT_TRUE(StoppedForDay(world)) << world.mi_status;
    EXPECT_GT(world.mi_ballsInMatch, 300);
    EXPECT_EQ(autoplayed, ScorecardSoFar(world));
}

// What passed unseen is not announced afterwards: every batsman's next
// milestone is the next fifty above his runs (none past 500), the current
// partnership's the highest fifty it reached, up to 350.
TEST_F(MatchEndTest, AutoplayMarksMilestonesAnnounced)
{
    EnterMatchScreen();
    CMatch& m = Watched();
    m.mi_status = MATCHSTATUS_CLOSE_OF_PLAY; // the day is already over: only the bookkeeping
    m.mi_currentInnings = 1;
    struct Batsman {
        int runs;
        int before;
        int after;
    };
    const Batsman batsmen[] = {{0, 0, 50},     {49, 50, 50},   {50, 50, 100},  {137, 100, 150},
                               {100, 100, 150}, {499, 450, 500}, {500, 500, 500}, {612, 550, 550}};
    for (int k = 0; k < 2; ++k) {
        for (size_t i = 0; i < std::size(batsmen); ++i) {
            CBattingLine& line = m.m_innings[k].m_batting[i];
            line = CBattingLine{};
            line.mi_ones = batsmen[i].runs;
            line.mi_nextMilestone = batsmen[i].before;
        }
    }
    // A later innings is left alone.
    m.m_innings[2].m_batting[0].mi_ones = 137;
    m.m_innings[2].m_batting[0].mi_nextMilestone = 100;

    struct Partnership {
        int reached; // fifties reached
        int before;
        int after;
    };
    const Partnership partnerships[] = {{0, 0, 0}, {1, 0, 50}, {4, 0, 200}, {8, 0, 350}, {4, 100, 200}, {8, 350, 350}};
    for (const Partnership& p : partnerships) {
        SCOPED_TRACE(p.reached * 50);
        CInnings& innings = m.CurrentInnings();
        const int wickets = innings.CountWickets();
        ASSERT_LT(wickets, SIDE_PLAYERS);
        CPartnership& current = innings.m_partnerships[wickets];
        std::fill(std::begin(current.mb_milestones), std::end(current.mb_milestones), uint8_t{0});
        for (int k = 0; k < p.reached; ++k)
            current.mb_milestones[k] = 1;
        current.mi_screenValue1 = p.before;
        MatchScreen_QueueEvent(POPUP_LUNCH, 0, 0, 0);

        MatchScreen_DoAutoplay();

        EXPECT_TRUE(g_popupEvents.empty());
        EXPECT_EQ(g_shownPopupEvent, -1);
        EXPECT_EQ(current.mi_screenValue1, p.after);
    }
    for (int k = 0; k < 2; ++k)
        for (size_t i = 0; i < std::size(batsmen); ++i)
            EXPECT_EQ(m.m_innings[k].m_batting[i].mi_nextMilestone, batsmen[i].after) << k << " " << i;
    EXPECT_EQ(m.m_innings[2].m_batting[0].mi_nextMilestone, 100);
}

// The user flags come back from the sides' coaches by the kind of match:
// clubs from the clubs, nations from the nations, a touring nation from the
// home club and the nation; another kind gives none.
TEST_F(MatchEndTest, AutoplayRestoresUserFlagsBySideKinds)
{
    ASSERT_GE(g_Countries.size(), 2u);
    CCountry& nation1 = g_Countries[0];
    CCountry& nation2 = g_Countries[1];
    CTeam* club1 = FindTeam(matchday_fixture::USER_CLUB);
    CTeam* club2 = FindTeam(matchday_fixture::USER_OPPONENT);
    ASSERT_TRUE(club1 && club2);
    struct Row {
        int32_t kinds, home, away;
        uint8_t club1Human, club2Human, nation1Human, nation2Human;
        uint8_t homeFlag, awayFlag;
    };
    const Row rows[] = {
        {SIDEKINDS_CLUBS, club1->mi_id, club2->mi_id, 1, 0, 1, 1, 1, 0},
        {SIDEKINDS_CLUBS, club1->mi_id, club2->mi_id, 0, 1, 1, 1, 0, 1},
        {SIDEKINDS_NATIONS, nation1.mi_id, nation2.mi_id, 1, 1, 0, 1, 0, 1},
        {SIDEKINDS_TOUR, club1->mi_id, nation2.mi_id, 1, 0, 0, 1, 1, 1},
        {SIDEKINDS_TOUR, club1->mi_id, nation2.mi_id, 0, 1, 1, 0, 0, 0},
        {7, club1->mi_id, club2->mi_id, 1, 1, 1, 1, 0, 0},
    };
    EnterMatchScreen();
    CMatch& m = Watched();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kinds);
        m.mi_status = MATCHSTATUS_CLOSE_OF_PLAY; // nothing more to play
        m.mi_sideKinds = r.kinds;
        m.mi_homeId = r.home;
        m.mi_awayId = r.away;
        m.mb_homeHuman = m.mb_awayHuman = 1;
        club1->mb_humanManaged = r.club1Human;
        club2->mb_humanManaged = r.club2Human;
        nation1.mb_humanManaged = r.nation1Human;
        nation2.mb_humanManaged = r.nation2Human;
        MatchScreen_DoAutoplay();
        EXPECT_EQ(m.mb_homeHuman, r.homeFlag);
        EXPECT_EQ(m.mb_awayHuman, r.awayFlag);
        EXPECT_EQ(m.mb_synchronised, 1);
    }
}

// --------------------------------------------------------- the bound

// A match that never gets to its close (here one stuck waiting for an answer
// nobody gives) no longer hangs the game: it is left as it stands after the
// bound with one line saying so, and the day goes on. The same holds for
// the user's own match under Autoplay.
TEST_F(MatchEndTest, DayLoopsAreBounded)
{
    EnterMatchScreen();
    CMatch& stuck = *g_LiveMatches[1];
    stuck.mi_decision = DECISION_WAIT_USER;
    // The engine's own limit on a match's slices is kept out of the way.
    stuck.mi_playSteps = -END_OF_DAY_SLICE_LIMIT;
    StopWatched(MATCHSTATUS_CLOSE_OF_PLAY);

    ClickWidget(g_continueButton);

    EXPECT_EQ(stuck.mi_status, MATCHSTATUS_PLAY);
    EXPECT_EQ(stuck.mb_synchronised, 1);
    EXPECT_TRUE(StoppedForDay(*g_LiveMatches[2]));
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCORECARD);
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_NE(CareerProblems()[0].find("Match 2 "), std::string::npos) << CareerProblems()[0];

    // Autoplay with the user's match stuck the same way (a plan that breaks
    // the fielding restrictions holds the slice).
    ClearCareerProblems();
    g_LiveMatches.resize(1);
    Game().SwitchScreen(MAIN_SCREEN);
    CMatch& m = Watched();
    m.mi_status = MATCHSTATUS_PLAY;
    m.mb_dayStarted = 1;
    m.mb_planBreaksRestrictions = 1;
    m.mi_playSteps = -END_OF_DAY_SLICE_LIMIT;
    EnterMatchScreen();
    MatchScreen_DoAutoplay();
    EXPECT_EQ(m.mi_status, MATCHSTATUS_PLAY);
    EXPECT_EQ(CareerProblems().size(), 1u);
    EXPECT_TRUE(g_continueButton->mb_visible);
}

// ------------------------------------------------------------ Main Screen

// Main Screen by game mode: a career opens the user's club on its tactics
// page or his nation on its selection page with the histories emptied; the
// custom league opens its own screen (the game goes on); the series mode
// its series screen.
TEST_F(MatchEndTest, MainScreenByGameMode)
{
    ASSERT_FALSE(g_Countries.empty());
    const int32_t nation = g_Countries[0].mi_id;
    struct Row {
        int32_t mode;
        int32_t team;
        int32_t screen;
    };
    const Row rows[] = {
        {GAMEMODE_CAREER, matchday_fixture::USER_CLUB, TEAM_SCREEN},
        {GAMEMODE_CAREER, nation, COUNTRY_SCREEN},
        {GAMEMODE_CUSTOM_LEAGUE, matchday_fixture::USER_CLUB, CUSTOM_LEAGUE_SCREEN},
        {GAMEMODE_SERIES, nation, INTERNATIONAL_SERIES_SCREEN},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.screen);
        m_calendar.mi_mode = r.mode;
        m_calendar.mi_userTeamId = r.team;
        g_teamPageId = g_countryPageId = 0;
        g_teamPageCode = g_countryPageCode = 0;
        Game().mv_backStack = {MAIN_SCREEN, TEAM_SCREEN};
        Game().mv_forwardStack = {PLAYER_SCREEN};
        EnterMatchScreen();
        g_playState = PLAY_RUNNING;
        Game().mb_running = 1;

        ClickWidget(g_mainScreenButton);

        EXPECT_EQ(Game().mi_currentScreen, r.screen);
        EXPECT_EQ(g_playState, PLAY_WAITING);
        EXPECT_EQ(Game().mb_running, 1);
        if (r.mode == GAMEMODE_CAREER) {
            EXPECT_TRUE(Game().mv_backStack.empty());
            EXPECT_TRUE(Game().mv_forwardStack.empty());
        }
        if (r.screen == TEAM_SCREEN) {
            EXPECT_EQ(g_teamPageId, r.team);
            EXPECT_EQ(g_teamPageId, r.team);
            EXPECT_EQ(g_teamPageCode, TEAM_PAGE_SELECTION);
        }
        if (r.screen == COUNTRY_SCREEN) {
            EXPECT_EQ(g_countryPageId, r.team);
            EXPECT_EQ(g_countryPageId, r.team);
            EXPECT_EQ(g_countryPageCode, COUNTRY_PAGE_SELECTION);
        }
    }
    Game().mb_running = 0;
}

} // namespace matchendtest
