// The job market on the generated world: the club jobs below a security
// of 85, the vacant first; the message when there are none; the list of
// exactly 25 (no scrolling) and of 26 (one row); the coaches' ranking by
// reputation, which the page reopens on; the rows that open their clubs
// and the coach's name that opens his own page.
#include "screens/office/JobMarketScreen.h"

#include "screens/office/HomePanels.h"
#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TitleBar.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include "tests/office/StaffPageKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace jobmarkettest {

using staffpage::Frame;

constexpr const char* NO_JOBS_TEXT = "No jobs are currently vacant or insecure.";
constexpr int ROW_TOP = 185;
constexpr int ROW_STEP = 20;
constexpr int32_t FIRST_EXTRA_CLUB = 2001;

bool Usable(const CWidget* w) { return w && w->mb_visible == 1 && w->mb_disabled == 0; }

class JobMarketScreenTest : public staffpage::CStaffPageTest {
protected:
    // Every club's job secure.
    static void SecureAll()
    {
        for (CTeam& club : g_Teams)
            club.mf_jobSecurity = 100.0f;
    }
    // Clubs added, "Club 1" to "Club n", each with the job security given.
    static void AddClubs(int count, float security)
    {
        for (int i = 0; i < count; ++i) {
            CTeam club;
            club.mi_id = FIRST_EXTRA_CLUB + static_cast<int32_t>(g_Teams.size());
            std::snprintf(club.ms_name, sizeof club.ms_name, "Club %d", i + 1);
            club.mi_countryId = 1;
            club.mi_coachId = 1;
            club.mf_jobSecurity = security;
            g_Teams.push_back(club);
        }
    }
    // The texts of a column down the rows, as drawn.
    static std::vector<std::string> Column(const Frame& f, int x)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < JOB_MARKET_ROWS; ++i) {
            const std::string text = TextAt(f, x, ROW_TOP + ROW_STEP * i);
            if (text == "<none>")
                break;
            texts.push_back(text);
        }
        return texts;
    }
    void LeaveAndReturn()
    {
        Game().SwitchScreen(MAIN_SCREEN);
        OpenJobMarket();
    }
    static int UsableRows()
    {
        int n = 0;
        for (const CHotSpot* row : g_jobMarketRows)
            n += Usable(row) ? 1 : 0;
        return n;
    }
};

// Below 85 a club's job is listed, at 85 it is not; the vacant jobs head
// the list, and jobs of equal security keep the clubs' order. Clubs from
// id 3000 on take no part.
TEST_F(JobMarketScreenTest, JobsBelowASecurityOf85AreListedTheVacantFirst)
{
    SecureAll();
    struct Entry {
        int32_t id;
        float security;
    };
    const Entry entries[] = {{1101, 84.9f}, {1102, 85.0f}, {1103, 0.0f}, {1104, 77.0f}, {1105, 0.0f}, {1106, 84.9f}};
    for (const Entry& e : entries)
        FindTeam(e.id)->mf_jobSecurity = e.security;
    CTeam far;
    far.mi_id = 3000;
    std::snprintf(far.ms_name, sizeof far.ms_name, "Far Away");
    g_Teams.push_back(far);
    ASSERT_NO_FATAL_FAILURE(OpenJobMarket());
    EXPECT_EQ(g_jobMarketList, (std::vector<int32_t>{1103, 1105, 1104, 1101, 1106}));

    const Frame f = Record();
    EXPECT_EQ(TextAt(f, 512, 15), "Job Market");
    EXPECT_STREQ(g_jobMarketTitleBar->ms_caption, "Job Market");
    EXPECT_EQ(TextAt(f, 230, 160), "Team");
    EXPECT_EQ(TextAt(f, 500, 160), "Country");
    EXPECT_EQ(TextAt(f, 750, 160), "Status");
    EXPECT_EQ(TextAt(f, 512, 50), "Ann Lee");
    EXPECT_EQ(Column(f, 750), (std::vector<std::string>{"Vacant", "Vacant", "Very insecure", "Insecure", "Insecure"}));
    EXPECT_EQ(Column(f, 230)[0], FindTeam(1103)->ms_name);
    EXPECT_EQ(Column(f, 500)[0], FindCountry(1)->ms_name);
    EXPECT_TRUE(drawlog::Dimmed(f, 228, 183, 968, 202));
    EXPECT_EQ(UsableRows(), 5);
    EXPECT_EQ(g_jobMarketBar->mb_visible, 0);
    ASSERT_NO_FATAL_FAILURE(Screenshot("job_market"));
}

// Every job secure: the message in its band, no row to click, no bar.
TEST_F(JobMarketScreenTest, NoInsecureJobSaysSo)
{
    SecureAll();
    ASSERT_NO_FATAL_FAILURE(OpenJobMarket());
    EXPECT_TRUE(g_jobMarketList.empty());
    const Frame f = Record();
    EXPECT_EQ(TextAt(f, 230, 185), NO_JOBS_TEXT);
    EXPECT_TRUE(drawlog::Dimmed(f, 228, 183, 968, 207));
    EXPECT_EQ(UsableRows(), 0);
    EXPECT_EQ(g_jobMarketBar->mb_visible, 0);
    EXPECT_EQ(g_jobMarketBar->mb_disabled, 1);
}

// Exactly 25 jobs fill the rows and do not scroll: the bar stays hidden at
// 0 to 0 and the wheel moves nothing. With 26 the bar's range is 0 to 1:
// the wheel moves one row and no further, and the last club then stands in
// the last row.
TEST_F(JobMarketScreenTest, TwentyFiveJobsDoNotScrollTwentySixScrollOneRow)
{
    struct Case {
        int jobs;
        int maximum;
    };
    for (const Case& c : {Case{25, 0}, Case{26, 1}}) {
        SCOPED_TRACE(c.jobs);
        TearDown();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        SecureAll();
        AddClubs(c.jobs, 80.0f);
        ASSERT_NO_FATAL_FAILURE(OpenJobMarket());
        ASSERT_EQ(g_jobMarketList.size(), static_cast<size_t>(c.jobs));
        EXPECT_EQ(g_jobMarketBar->mb_visible, c.maximum > 0 ? 1 : 0);
        EXPECT_EQ(g_jobMarketBar->mb_disabled, c.maximum > 0 ? 0 : 1);
        EXPECT_EQ(g_jobMarketBar->mi_maximum, c.maximum);
        EXPECT_EQ(UsableRows(), JOB_MARKET_ROWS);
        for (int turn = 0; turn < 3; ++turn)
            Wheel(-1);
        EXPECT_EQ(g_jobMarketScroll.First(), c.maximum);
        const std::vector<std::string> names = Column(Record(), 230);
        ASSERT_EQ(names.size(), static_cast<size_t>(JOB_MARKET_ROWS));
        EXPECT_EQ(names.front(), "Club " + std::to_string(1 + c.maximum));
        EXPECT_EQ(names.back(), "Club " + std::to_string(c.jobs));
        // The last row opens the last club.
        ASSERT_NO_FATAL_FAILURE(ClickWidget(g_jobMarketRows[JOB_MARKET_ROWS - 1]));
        EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
        EXPECT_EQ(g_teamPageId, g_Teams.back().mi_id);
        EXPECT_EQ(g_teamPageCode, 0);
        EXPECT_TRUE(g_jobMarketList.empty()) << "left with the page";
    }
}

// The coaches' ranking: every coach, the best reputation first, equal
// reputations in the table's order; the user coaches in yellow; each
// coach's club, else national side, else "-". The page comes back on a
// later visit, and its rows open nothing.
TEST_F(JobMarketScreenTest, TheCoachesRankByReputationAndThePageIsKept)
{
    for (size_t i = 0; i < g_Staff.size(); ++i)
        g_Staff[i].mf_reputation = static_cast<float>(i % 7) * 10.0f;
    const CStaff& employed = Staff(m_world.mi_employedId);
    ASSERT_NO_FATAL_FAILURE(OpenJobMarket());
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_jobMarketCoachesTab));
    EXPECT_EQ(g_jobMarketPage, JOBPAGE_COACHES);
    ASSERT_EQ(g_jobMarketList.size(), g_Staff.size());
    for (size_t i = 1; i < g_jobMarketList.size(); ++i) {
        const CStaff& above = g_Staff[static_cast<size_t>(g_jobMarketList[i - 1])];
        const CStaff& below = g_Staff[static_cast<size_t>(g_jobMarketList[i])];
        ASSERT_GE(above.mf_reputation, below.mf_reputation) << i;
        if (above.mf_reputation == below.mf_reputation) {
            EXPECT_LT(g_jobMarketList[i - 1], g_jobMarketList[i]) << "equal reputations keep the table's order";
        }
    }
    LeaveAndReturn();
    EXPECT_EQ(g_jobMarketPage, JOBPAGE_COACHES);
    EXPECT_STREQ(g_jobMarketTitleBar->ms_caption, "Coach Performance");
    EXPECT_EQ(g_jobMarketBar->mb_visible, 1) << g_jobMarketList.size() << " coaches";
    EXPECT_EQ(g_jobMarketBar->mi_maximum, static_cast<int>(g_jobMarketList.size()) - JOB_MARKET_ROWS);

    // The two user coaches rank where their reputation puts them.
    for (CStaff* user : {&Staff(m_world.mi_employedId), &Staff(m_world.mi_unemployedId)})
        user->mf_reputation = 99.0f - static_cast<float>(user->mi_id == employed.mi_id ? 0 : 1);
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_jobMarketCoachesTab));
    const Frame f = Record();
    EXPECT_EQ(TextAt(f, 512, 15), "Coach Performance");
    EXPECT_EQ(TextAt(f, 230, 160), "Coach");
    EXPECT_EQ(TextAt(f, 500, 160), "Job");
    EXPECT_EQ(TextAt(f, 750, 160), "Reputation");
    const CWidgetDrawCall* first = drawlog::TextAt(f, 230, ROW_TOP);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ms_text, "Ann Lee");
    EXPECT_EQ(first->mi_colour, YELLOW);
    EXPECT_EQ(TextAt(f, 500, ROW_TOP), FindTeam(staffworld::EMPLOYED_CLUB)->ms_name);
    EXPECT_EQ(TextAt(f, 750, ROW_TOP), "World Class");
    EXPECT_EQ(TextAt(f, 230, ROW_TOP + ROW_STEP), "Ben Ito");
    EXPECT_EQ(TextAt(f, 500, ROW_TOP + ROW_STEP), "-");
    const CWidgetDrawCall* third = drawlog::TextAt(f, 230, ROW_TOP + 2 * ROW_STEP);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->mi_colour, WHITE);
    ASSERT_NO_FATAL_FAILURE(Screenshot("coach_ranking"));

    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_jobMarketRows[0]));
    EXPECT_EQ(Game().mi_currentScreen, JOB_MARKET_SCREEN) << "a coach's row opens nothing";
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_jobMarketJobsTab));
    EXPECT_EQ(g_jobMarketPage, JOBPAGE_JOBS);
    EXPECT_STREQ(g_jobMarketTitleBar->ms_caption, "Job Market");
    EXPECT_EQ(g_jobMarketScroll.First(), 0);
}

// The coach's name under the title opens his own staff page.
TEST_F(JobMarketScreenTest, TheCoachsNameOpensHisOwnPage)
{
    m_calendar.mi_userCoachIndex = 1;
    ASSERT_NO_FATAL_FAILURE(OpenJobMarket());
    EXPECT_STREQ(g_jobMarketProfileLink->ms_hint, "Visit profile page");
    EXPECT_EQ(TextAt(Record(), 512, 50), "Ben Ito");
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_jobMarketProfileLink));
    EXPECT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
    EXPECT_EQ(g_targetStaffId, m_world.mi_unemployedId);
}

} // namespace jobmarkettest
