// A twenty-over international as a national coach meets it: the toss made,
// the match screen entered and the day handed to the assistant with
// Autoplay, then Continue to the scorecard. The match is played through to
// its result in one day, both innings within their twenty overs, and it
// scores as the format does; pictures of its scorecard's summary and of the
// first innings' card.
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
    // A first innings all out or through its twenty overs, at a twenty-over
    // rate rather than an ODI's.
    EXPECT_TRUE(first.CountWickets() == 10 || first.mi_balls == 120);
    EXPECT_GT(6.0 * first.GetTotal() / first.mi_balls, 6.0);

    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("t20i_autoplay_scorecard")));
    // The first innings' card: its tab is the first after the summary.
    ClickWidget(g_scorecardTabs[1]);
    Game().Render();
    ASSERT_TRUE(
        matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("t20i_autoplay_first_innings")));
}

} // namespace twentyovermatchdaytest
