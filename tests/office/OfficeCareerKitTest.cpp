// The career the office tests stand on reaches its match day's morning and
// evening through the real screens.
#include "tests/office/OfficeCareerKit.h"

#include "engine/Match.h"

namespace officecareerkittest {

using namespace officecareer;

TEST_F(COfficeCareerTest, TheDayAdvanceBringsTheCareerToItsMatchDaysMorningAndEvening)
{
    ToMorning();
    EXPECT_EQ(Game().mi_currentScreen, TODAYS_FIXTURES_SCREEN);
    EXPECT_EQ(Calendar().m_date.mi_hours, 8);
    EXPECT_EQ(Calendar().m_date.mi_minutes, 45);
    EXPECT_TRUE(ClubPlaysToday(CAREER_CLUB));
    const int32_t day = Calendar().m_date.mi_day;

    ToEvening();
    EXPECT_EQ(Game().mi_currentScreen, TODAYS_SCOREBOARD_SCREEN);
    EXPECT_EQ(Calendar().m_date.mi_hours, 22);
    EXPECT_EQ(Calendar().m_date.mi_minutes, 45);
    EXPECT_EQ(Calendar().m_date.mi_day, day);
    bool clubMatch = false;
    for (const auto& m : g_LiveMatches)
        clubMatch = clubMatch || m->mi_homeId == CAREER_CLUB || m->mi_awayId == CAREER_CLUB;
    EXPECT_TRUE(clubMatch);
    EXPECT_TRUE(FindTeam(CAREER_CLUB)->mb_humanManaged);
}

} // namespace officecareerkittest
