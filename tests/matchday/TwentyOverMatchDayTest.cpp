// A twenty-over international as a national coach meets it: the toss made,
// the match screen entered and the day handed to the assistant with
// Autoplay, then Continue to the scorecard. The match is played through to
// its result in one day, both innings within their twenty overs; pictures
// of its scorecard's summary and of the first innings' card. And the same
// match on the match screen at its innings break: twenty minutes after the
// first innings' last ball, not a lunch; a picture of the screen there.
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"

#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/ScorecardScreen.h"
#include "world/Competition.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace twentyovermatchdaytest {

class TwentyOverMatchDayTest : public MatchDayScreenTest {
protected:
    void TearDown() override
    {
        if (m_headless && g_pGame && g_pGame->mi_currentScreen == SCORECARD_SCREEN)
            Game().SwitchScreen(MAIN_SCREEN);
        g_scorecardMatch = nullptr;
        MatchDayScreenTest::TearDown();
    }
};

TEST_F(TwentyOverMatchDayTest, AutoplayToTheScorecard)
{
    CareerMatchDay(DAYSTEP_USER_MATCH);
    CMatch& m = MakeInternational(COMPID_INT_T20);
    ASSERT_EQ(m.mi_matchType, MATCHTYPE_20_OVERS);
    ASSERT_TRUE(m.mb_homeHuman);
    EXPECT_EQ(m.mb_decisionFrequency, 0); // the user's match: decided at every ball

    EnterMatchScreen();
    ASSERT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
    ClickWidget(g_autoplayButton);
    ClickWidget(g_autoplayYesButton, g_autoplayWindow);
    ASSERT_EQ(m.mi_status, MATCHSTATUS_FINISHED);
    EXPECT_TRUE(m.mb_homeHuman); // given back to the coach
    ClickWidget(g_continueButton);
    ASSERT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    EXPECT_EQ(g_scorecardMatch, &m);

    const CInnings& first = m.m_innings[0];
    const CInnings& second = m.m_innings[1];
    std::printf("figure: %s %d/%d (%d balls) v %s %d/%d (%d balls): %s\n", m.GetSideName(first.mi_battingSide),
                first.GetTotal(), first.CountWickets(), first.mi_balls, m.GetSideName(second.mi_battingSide),
                second.GetTotal(), second.CountWickets(), second.mi_balls, m.GetSituationText());
    EXPECT_EQ(m.mi_dayIndex, 0);
    for (const CInnings* innings : {&first, &second}) {
        EXPECT_GT(innings->mi_balls, 0);
        EXPECT_LE(innings->mi_balls, 120);
    }
    // A first innings all out or through its twenty overs. (How the format
    // scores is asked of many matches, not of this one.)
    EXPECT_TRUE(first.CountWickets() == 10 || first.mi_balls == 120);

    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("t20i_autoplay_scorecard")));
    // The first innings' card: its tab is the first after the summary.
    ClickWidget(g_scorecardTabs[1]);
    Game().Render();
    ASSERT_TRUE(
        matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("t20i_autoplay_first_innings")));
}

// The first innings ball by ball as the match screen plays it (the user
// waited for after each ball, and naming a bowler when his side is in the
// field), to the innings break: the second innings is to start twenty
// minutes after the first innings' last ball.
TEST_F(TwentyOverMatchDayTest, TheInningsBreakTakesTwentyMinutes)
{
    CareerMatchDay(DAYSTEP_USER_MATCH);
    CMatch& m = MakeInternational(COMPID_INT_T20);
    ASSERT_TRUE(m.mb_homeHuman);
    EnterMatchScreen();
    ASSERT_EQ(Game().mi_currentScreen, MATCH_SCREEN);

    g_simulatedMatch = 0;
    const auto minutes = [&] { return m.m_clock.mi_hours * 60.0 + m.m_clock.mi_minutes + m.m_clock.mi_seconds / 60.0; };
    double beforeLastBall = minutes();
    for (int ball = 0; ball < 400 && m.mi_status != MATCHSTATUS_INNINGS_BREAK; ++ball) {
        ASSERT_NE(m.mi_status, MATCHSTATUS_FINISHED);
        beforeLastBall = minutes();
        if (m.mi_decision == DECISION_WAIT_USER) {
            m.mi_decision = DECISION_NONE; // the user lets the next ball come
        } else if (m.mi_decision != DECISION_NONE) {
            // His side in the field: he names the first bowler who may bowl.
            bool chosen = false;
            for (int slot = 0; slot < SIDE_PLAYERS && !chosen; ++slot)
                chosen = m.ChooseNextBowler(slot);
            ASSERT_TRUE(chosen) << "decision " << m.mi_decision;
        }
        m.UpdateTimeSlice();
    }
    ASSERT_EQ(m.mi_status, MATCHSTATUS_INNINGS_BREAK) << "decision " << m.mi_decision << ", slot "
                                                      << m.CurrentInningsSlot() << ", balls "
                                                      << m.CurrentInnings().mi_balls;
    ASSERT_EQ(m.CurrentInningsSlot(), 1);
    const CInnings& first = m.m_innings[0];
    const double resumes = minutes();
    std::printf("figure: %s %d/%d in %d balls; the last ball bowled from %02d:%02d, the second innings at %02d:%02d\n",
                m.GetSideName(first.mi_battingSide), first.GetTotal(), first.CountWickets(), first.mi_balls,
                static_cast<int>(beforeLastBall) / 60, static_cast<int>(beforeLastBall) % 60,
                m.m_clock.mi_hours, m.m_clock.mi_minutes);
    // The last ball itself takes under a minute.
    EXPECT_GE(resumes - beforeLastBall, 20.0);
    EXPECT_LT(resumes - beforeLastBall, 21.0);
    EXPECT_LT(m.m_clock.mi_hours * 60 + m.m_clock.mi_minutes,
              m.m_conditions.m_endOfLunch.mi_hours * 60 + m.m_conditions.m_endOfLunch.mi_minutes)
        << "not the one-day match's lunch";

    Game().Tick(); // the screen takes in the break
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("t20i_innings_break")));
}

} // namespace twentyovermatchdaytest
