// The wickets the 2D view replays are the wickets the scorecard books. The
// user's one-day international and the first day of his four-day cup match
// are watched on the match screen with the highlights set to wickets only,
// at two play speeds, the user's side batting (his next batsman sent in,
// every popup answered, Continue at the innings break): every replay the
// view shows is of a ball the scorecard books as a wicket, of its kind and
// with its fielder, and every wicket that falls is replayed. Pictures of a
// replayed catch and of another wicket of each run.
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"

#include "engine/ReplayAgreement.h"
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/matchday/SelectWindow.h"
#include "world/Competition.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace highlightedwicketstest {

namespace {

// The most ticks one run is given (ten minutes of play on the screen).
constexpr int TICK_LIMIT = 60000;

const char* ModeName(int32_t mode)
{
    return mode == BOWLMODE_AUTO_SWIFT ? "swift" : mode == BOWLMODE_AUTO_FAST ? "fast" : "?";
}

bool StoppedForDay(const CMatch& m)
{
    return m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m.mi_status == MATCHSTATUS_FINISHED;
}

// The view tick of the replay's first out line ("OUT! ...", "Caught by ...",
// "Run out!"); -1 without one.
int OutLineTick(const CBallReplay& r)
{
    for (const CMatchViewEvent& e : r.mv_events)
        if (e.mi_code == VIEW_TEXT && e.mi_colour == COLOUR_TEXT_OUT)
            return e.mi_start;
    return -1;
}

bool HasLineStarting(const CBallReplay& r, const char* start)
{
    for (const CMatchViewEvent& e : r.mv_events)
        if (e.mi_code == VIEW_TEXT && std::strncmp(e.ms_text, start, std::strlen(start)) == 0)
            return true;
    return false;
}

} // namespace

class HighlightedWicketsTest : public MatchDayScreenTest {
protected:
    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        CareerMatchDay(DAYSTEP_MATCH_SCREEN);
        std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
        g_highlightOptions[HIGHLIGHT_WICKETS] = 1;
        g_replaySpeed = 3;
    }

    // The side batting is the user's: no bowler to choose at an over's end.
    // He has told his batsmen to go for their shots ("Aggressive" against
    // every bowler), as the computer's captains do for much of an innings.
    void UserBats()
    {
        CMatch& m = Watched();
        m.mb_homeHuman = m.mi_battingSide == m.mi_homeId;
        m.mb_awayHuman = m.mi_battingSide == m.mi_awayId;
        for (CMatchPlayer& batsman : m.BattingSide().m_players)
            std::fill(std::begin(batsman.mf_aggression), std::end(batsman.mf_aggression), 75.0f);
    }

    static bool Visible(const CWidget* w) { return w && w->mb_visible; }

    // Continue to the match's scorecard, and a picture of the card of the
    // innings `slot` (its tab follows the summary's).
    void ScorecardPicture(const char* kind, int slot)
    {
        // The last wicket's replay plays to its end, and the screen puts
        // Continue up once the popups of the stop are seen.
        for (int t = 0; t < 2000 && (Visible(g_highlightsWindow) || !Visible(g_continueButton) ||
                                     g_continueButton->mb_disabled);
             ++t)
            KeepPlaying();
        ASSERT_FALSE(Visible(g_highlightsWindow));
        ASSERT_TRUE(Visible(g_continueButton));
        // The stop's last popups are answered before Continue is pressed.
        for (int k = 0; k < 20 && Visible(g_eventPopup); ++k)
            EventPopup_OnOk();
        ClickWidget(g_continueButton);
        ASSERT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
        ClickWidget(g_scorecardTabs[1 + slot]);
        Game().Render();
        const std::string name = std::string("watched_wickets_") + kind + "_scorecard";
        EXPECT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath(name.c_str())));
        Game().SwitchScreen(MAIN_SCREEN);
        g_scorecardMatch = nullptr;
    }

    // The world, the day's matches and the screen as the fixture makes them.
    void Fresh()
    {
        TearDown();
        SetUp();
    }

    // One tick of the user watching: popups answered, the batting order
    // kept in the Select window, Continue at the innings break, play started
    // again when it stopped.
    void KeepPlaying()
    {
        CMatch& m = Watched();
        for (int k = 0; k < 20 && Visible(g_eventPopup); ++k)
            EventPopup_OnOk();
        const int next = NextBatsmanPosition(m);
        if (Visible(g_selectWindow) && next >= 0)
            ClickWidget(g_selectRowSpots[next], g_selectWindow);
        if (m.mi_status == MATCHSTATUS_INNINGS_BREAK && Visible(g_continueButton) && !g_continueButton->mb_disabled &&
            !Visible(g_highlightsWindow)) {
            ClickWidget(g_continueButton);
            UserBats();
        }
        if (g_playState == PLAY_WAITING && !Visible(g_highlightsWindow) && !StoppedForDay(m))
            MatchScreen_TogglePlay();
        m_headless->HandleEvents();
        Game().Tick();
    }

    // Watches the match on the screen at `mode` to the end of its first day.
    void Watch(const char* kind, int32_t mode)
    {
        UserBats();
        std::vector<int> shown;   // replays the view showed
        std::vector<int> wickets; // replays of balls the scorecard booked as wickets
        ScreenHooks().startBallReplay = [&](CMatch& match, CBallReplay* replay) {
            StartBallReplay(replay);
            const int index = static_cast<int>(replay - match.mv_replays.data());
            if (Visible(g_highlightsWindow) && CurrentReplay() == replay)
                shown.push_back(index);
            if (replay->mb_wicket || !ReplayDisagreement(match, index).empty())
                wickets.push_back(index);
        };
        EnterMatchScreen();
        g_bowlMode = mode;
        if (g_bowlModeSlider)
            g_bowlModeSlider->SetValue(mode - BOWLMODE_EACH_BALL);

        CMatch& m = Watched();
        bool caughtShot = false;
        bool otherShot = false;
        int ticks = 0;
        for (; !StoppedForDay(m) && ticks < TICK_LIMIT; ++ticks) {
            KeepPlaying();
            // A picture of a replayed catch and of another wicket, each
            // just after its out line comes up.
            const CBallReplay* r = CurrentReplay();
            if (!r || !Visible(g_highlightsWindow) || !r->mb_wicket)
                continue;
            const bool caught = HasLineStarting(*r, "OUT! Caught!");
            bool& taken = caught ? caughtShot : otherShot;
            const int at = OutLineTick(*r);
            if (!taken && at >= 0 && r->mi_currentTime >= at + 15) {
                taken = true;
                const std::string name = std::string("watched_wickets_") + kind + "_" + ModeName(mode) +
                                         (caught ? "_caught" : "_other");
                Game().Render();
                EXPECT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath(name.c_str())));
            }
        }
        ASSERT_TRUE(StoppedForDay(m)) << kind << " at " << ModeName(mode) << ": still playing after " << ticks
                                      << " ticks, status " << m.mi_status;
        ResetScreenHooks();

        // Every replay shown is a wicket of the scorecard, told as booked.
        int booked = 0;
        for (int slot = 0; slot <= m.CurrentInningsSlot() && slot < 4; ++slot)
            booked += m.m_innings[slot].CountWickets();
        for (int index : shown) {
            const CBallReplay& r = m.mv_replays[static_cast<size_t>(index)];
            EXPECT_TRUE(r.mb_wicket) << "replay " << index << " shown under the wickets highlight";
            EXPECT_EQ(ReplayDisagreement(m, index), "") << "replay " << index;
        }
        std::printf("figure: %s at AUTO %s: %d balls, %d wickets on the scorecard, %zu replays shown, %zu wicket "
                    "replays, %d ticks\n",
                    kind, ModeName(mode), m.mi_ballsInMatch, booked, shown.size(), wickets.size(), ticks);
        for (int slot = 0; slot <= m.CurrentInningsSlot() && slot < 4; ++slot)
            std::printf("  innings %d: %d/%d in %d balls\n", slot + 1, m.m_innings[slot].GetTotal(),
                        m.m_innings[slot].CountWickets(), m.m_innings[slot].mi_balls);
        std::fflush(stdout);
        // And every wicket that fell was shown.
        EXPECT_EQ(static_cast<int>(wickets.size()), booked);
        EXPECT_EQ(shown, wickets);
        EXPECT_GT(booked, 5) << "the day had its wickets";
        EXPECT_TRUE(caughtShot) << "no catch replayed";
    }
};

// Each speed watches the day afresh: the world as the morning left it.
TEST_F(HighlightedWicketsTest, OneDayInternationalAtTwoSpeeds)
{
    for (int32_t mode : {BOWLMODE_AUTO_SWIFT, BOWLMODE_AUTO_FAST}) {
        SCOPED_TRACE(ModeName(mode));
        Fresh();
        MakeInternational(COMPID_ODI_RANKING);
        ASSERT_EQ(Watched().mi_matchType, MATCHTYPE_ODI);
        ASSERT_NO_FATAL_FAILURE(Watch("odi", mode));
        EXPECT_EQ(Watched().mi_status, MATCHSTATUS_FINISHED);
        if (mode == BOWLMODE_AUTO_SWIFT) {
            ASSERT_NO_FATAL_FAILURE(ScorecardPicture("odi", 0));
        }
    }
}

TEST_F(HighlightedWicketsTest, FourDayMatchsFirstDayAtTwoSpeeds)
{
    for (int32_t mode : {BOWLMODE_AUTO_SWIFT, BOWLMODE_AUTO_FAST}) {
        SCOPED_TRACE(ModeName(mode));
        Fresh();
        ASSERT_EQ(Watched().mi_competitionId, matchday_fixture::CUP);
        ASSERT_NO_FATAL_FAILURE(Watch("fourday", mode));
        if (mode == BOWLMODE_AUTO_SWIFT) {
            ASSERT_NO_FATAL_FAILURE(ScorecardPicture("fourday", 0));
        }
    }
}

} // namespace highlightedwicketstest
