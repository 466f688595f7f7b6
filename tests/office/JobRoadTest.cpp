// The road of a coach out of work, on a new career of the generated world
// started as careertool's `new` starts it without a club, driven through
// the screens with the mouse: the job market lists the vacant clubs, one
// club's page takes his application, Continue brings the offer to the
// inbox, where he accepts it; his staff page shows the new job; he
// resigns, and the job market lists the club again.
#include "screens/office/HomePage.h"
#include "screens/office/JobMarketScreen.h"
#include "screens/office/StaffScreen.h"
#include "screens/office/TeamPage.h"

#include "career/CareerProblems.h"
#include "career/News.h"
#include "shell/Game.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/Window.h"
#include "world/Calendar.h"
#include "world/News.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include "tests/common/DrawLogQueries.h"
#include "tests/office/OfficeCareerKit.h"
#include "tests/office/OfficePageKit.h"
#include "tests/shell/FrameTestKit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jobroadtest {

// The club whose coach is sacked before the road begins, and one whose
// coach's job is insecure.
constexpr int32_t VACANT_CLUB = 1104;
constexpr int32_t INSECURE_CLUB = 1106;
// Presses of Continue the offer may take to come.
constexpr int MAX_CONTINUES = 400;

class JobRoadTest : public officecareer::COfficeCareerTest {
protected:
    int32_t CareerClub() const override { return 0; }

    CUserCoach& User() { return g_UserCoaches.front(); }
    CStaff& Record() { return *FindStaff(User().m_coach.mi_id); }

    void Click(const CWidget* w)
    {
        ASSERT_NE(w, nullptr);
        frametest::ClickWidget(Headless(), *w);
    }
    // The box on show (if any) answered with its OK.
    void AnswerBox()
    {
        frametest::Tick(Headless());
        if (!MessageBoxVisible())
            return;
        frametest::ClickInWindow(Headless(), *g_messageBox.m_window, *g_messageBox.m_ok);
    }
    // The club job offer waiting in the coach's inbox, or null.
    const CNewsItem* Offer()
    {
        for (const CNewsItem& item : User().mv_inbox)
            if (item.mi_newsType == NEWS_COACH_JOB_OFFER && item.AwaitsReply())
                return &item;
        return nullptr;
    }
    std::vector<int32_t> JobMarket()
    {
        Click(g_shellControls.m_jobs.get());
        EXPECT_EQ(Game().mi_currentScreen, JOB_MARKET_SCREEN);
        return g_jobMarketList;
    }
};

TEST_F(JobRoadTest, AnUnemployedCoachFindsAJobAndLeavesIt)
{
    ASSERT_EQ(Record().mi_teamId, 0);
    ASSERT_EQ(Record().mi_countryId, 0);
    // A coach sacked: his club's post falls vacant; another's job is
    // insecure. The user coach's name is the best in the world, so the
    // market's first choice for the vacant post.
    FindStaff(FindTeam(VACANT_CLUB)->mi_coachId)->LeaveClubJob();
    FindTeam(INSECURE_CLUB)->mf_jobSecurity = 80.0f;
    for (CStaff* coach : {&Record(), &User().m_coach})
        coach->mf_reputation = coach->mf_secondRating = 100.0f;
    Game().SwitchScreen(MAIN_SCREEN);

    EXPECT_EQ(JobMarket(), (std::vector<int32_t>{VACANT_CLUB, INSECURE_CLUB}));
    const std::vector<CWidgetDrawCall> market = frametest::RecordFrame(Game());
    EXPECT_EQ(drawlog::TextStringAt(market, 230, 185), FindTeam(VACANT_CLUB)->ms_name);
    EXPECT_EQ(drawlog::TextStringAt(market, 750, 185), "Vacant");
    EXPECT_EQ(drawlog::TextStringAt(market, 750, 205), "Insecure");

    // The first row opens the club's page, which takes his application.
    Click(g_jobMarketRows[0]);
    ASSERT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    ASSERT_EQ(g_teamPageId, VACANT_CLUB);
    Click(g_teamApplyButton);
    CTeam& club = *FindTeam(VACANT_CLUB);
    // The sacked coach is noted as its former coach, then the application.
    ASSERT_FALSE(club.mv_coachMarket.empty());
    const CCoachListEntry applied{COACHLIST_APPLIED, User().m_coach.mi_id};
    EXPECT_EQ(club.mv_coachMarket.back(), applied);
    AnswerBox();

    // Continue until the offer comes; the shell opens the home page on it.
    int presses = 0;
    for (; presses < MAX_CONTINUES && !Offer(); ++presses) {
        AnswerBox();
        Click(g_shellControls.m_continue.get());
    }
    const CNewsItem* offer = Offer();
    ASSERT_NE(offer, nullptr) << "no offer after " << presses << " presses of Continue";
    ASSERT_GE(offer->mv_bindings.size(), 1u);
    const int32_t offered = offer->mv_bindings[0].mi_id;
    EXPECT_EQ(offered, VACANT_CLUB);
    AnswerBox();
    ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    ASSERT_TRUE(officetest::Shown(g_homePositiveButton));
    EXPECT_STREQ(g_homePositiveButton->ms_caption, "Accept job");
    Click(g_homePositiveButton);
    EXPECT_EQ(Record().mi_teamId, offered);
    EXPECT_EQ(User().m_coach.mi_teamId, offered);
    EXPECT_EQ(FindTeam(offered)->mi_coachId, User().m_coach.mi_id);
    // His club plays in the other half of the year: the holiday began; the
    // space bar pauses it on the home page.
    ASSERT_EQ(Game().mi_currentScreen, AUTOSIM_SCREEN);
    frametest::KeyTick(Headless(), SDL_SCANCODE_SPACE, true);
    frametest::KeyTick(Headless(), SDL_SCANCODE_SPACE, false);
    ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);

    // His profile shows the new job.
    Click(g_homeProfileLink);
    ASSERT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
    const std::vector<CWidgetDrawCall> profile = frametest::RecordFrame(Game());
    const std::string clubName = FindTeam(offered)->ms_name;
    EXPECT_EQ(drawlog::TextStringAt(profile, 512, 50), clubName);
    EXPECT_EQ(drawlog::TextStringAt(profile, 400, 260), "Very secure");
    EXPECT_EQ(drawlog::TextStringAt(profile, 400, 280), clubName);
    EXPECT_EQ(g_shellControls.m_squad->mb_disabled, 0) << "the team button leads to his club";

    // He resigns: the post is vacant again, and the job market lists it.
    Click(g_staffResignButton);
    ASSERT_EQ(g_staffConfirmWindow->mb_visible, 1);
    frametest::ClickInWindow(Headless(), *g_staffConfirmWindow, *g_staffYesButton);
    EXPECT_EQ(Record().mi_teamId, 0);
    EXPECT_EQ(User().m_coach.mi_teamId, 0);
    EXPECT_EQ(FindTeam(offered)->mi_coachId, 0);
    EXPECT_STREQ(g_shellControls.m_squad->ms_caption, "No team");
    EXPECT_EQ(g_shellControls.m_squad->mb_disabled, 1);
    EXPECT_EQ(drawlog::TextStringAt(frametest::RecordFrame(Game()), 512, 50), "Unemployed");
    AnswerBox();
    EXPECT_EQ(JobMarket(), (std::vector<int32_t>{VACANT_CLUB, INSECURE_CLUB}));
    EXPECT_TRUE(CareerProblems().empty());
}

} // namespace jobroadtest
