// The road of a national coach, on a new career of the generated world
// started as careertool's `new` starts it without a club, with England's
// Test tour of Australia made before its first day (as careertool's
// tour-tests scenario makes it) and England's job given to the user's coach
// (as its --user-nation gives it). Driven through the screens with the
// mouse: the squad request comes to the inbox, the national page's "Auto
// select squad" names a squad, "Submit Current Squad" submits it on the
// home page; on England's first match day the day advance opens the Tactics
// page, refuses the day while the eleven is empty, "Auto Selection" picks
// it, and the match is made.
#include "tests/squad/CountryPageKit.h"

#include "career/News.h"
#include "engine/Match.h"
#include "world/Competition.h"
#include "screens/office/HomePage.h"
#include "screens/squad/SquadScreens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/TitleBar.h"
#include "tests/career/NewCareerFixture.h"
#include "tests/office/OfficeCareer.h"
#include "tests/office/StaffWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace countryroadtest {

// Presses of Continue a stage of the road may take.
constexpr int MAX_CONTINUES = 300;

// The tour builder the saved-game tests use, reached from here.
struct CTourBuilder : NewCareerTest {
    using NewCareerTest::AddTestTour;
};

int32_t NationByName(const char* name)
{
    for (const CCountry& c : g_Countries)
        if (std::string(c.ms_name) == name)
            return c.mi_id;
    return 0;
}

class CountryRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_career = std::make_unique<officecareer::CCareerGame>(7, 0, [this] {
            // The tour is the career's only one, from the season's tenth day.
            g_Tours.clear();
            CTourBuilder::AddTestTour(10);
            m_england = NationByName("England");
            staffworld::GiveNationalJob(g_UserCoaches.front().m_coach.mi_id, m_england);
            g_pCalendar->mi_userTeamId = m_england;
        });
        ASSERT_TRUE(m_career->Ok());
        ASSERT_GT(m_england, 0);
        RegisterSquadScreens();
    }
    void TearDown() override { m_career.reset(); }

    CGame& Game() { return m_career->Game(); }
    CHeadlessGame& Headless() { return m_career->Headless(); }
    CUserCoach& User() { return g_UserCoaches.front(); }
    CCountry& England() { return *FindCountry(m_england); }

    void Click(const CWidget* w)
    {
        ASSERT_NE(w, nullptr);
        frametest::ClickWidget(Headless(), *w);
    }
    // The box on show (if any) answered with its OK.
    void AnswerBox()
    {
        frametest::Tick(Headless());
        if (MessageBoxVisible())
            frametest::ClickInWindow(Headless(), *g_messageBox.m_window, *g_messageBox.m_ok);
    }
    // The squad request awaiting the coach's reply, or null.
    CNewsItem* SquadRequest()
    {
        for (CNewsItem& item : User().mv_inbox)
            if (item.mi_newsType >= NEWS_INTERNATIONAL_SQUAD_HOME_TEST
                && item.mi_newsType <= NEWS_INTERNATIONAL_SQUAD_TOURNAMENT && item.AwaitsReply())
                return &item;
        return nullptr;
    }
    // Continue pressed until `done`; every box answered, and any other item
    // that asks for a reply left to the assistant. False when it never came.
    bool ContinueUntil(const std::function<bool()>& done)
    {
        for (int press = 0; press < MAX_CONTINUES; ++press) {
            AnswerBox();
            if (done())
                return true;
            for (CNewsItem& item : User().mv_inbox)
                if (item.AwaitsReply() && &item != SquadRequest())
                    item.mb_handled = 1;
            frametest::ClickWidget(Headless(), *g_shellControls.m_continue);
        }
        return done();
    }
    bool EnglandPlaysToday() const
    {
        for (const CFixture& f : g_TodaysFixtures)
            if (f.mi_homeId == m_england || f.mi_awayId == m_england)
                return true;
        return false;
    }
    const CMatch* EnglandsMatch() const
    {
        for (const auto& m : g_LiveMatches)
            if (m && (m->mi_homeId == m_england || m->mi_awayId == m_england))
                return m.get();
        return nullptr;
    }

    std::unique_ptr<officecareer::CCareerGame> m_career;
    int32_t m_england = 0;
};

TEST_F(CountryRoadTest, ANationalCoachNamesHisSquadAndPicksHisEleven)
{
    // The touring squad is asked for on the tour's first day.
    ASSERT_TRUE(ContinueUntil([this] { return SquadRequest() != nullptr; })) << "no squad request";
    ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(England().mi_squadType, SQUAD_TOURING_TEST);
    ASSERT_TRUE(officetest::Shown(g_homePositiveButton));
    EXPECT_STREQ(g_homePositiveButton->ms_caption, "Submit Current Squad");

    // The team button leads to his national page, where the assistant names
    // a squad the coach may still change.
    Click(g_shellControls.m_squad.get());
    ASSERT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
    ASSERT_EQ(g_countryPageId, m_england);
    ASSERT_TRUE(countrypage::Usable(g_countryAutoSquadButton));
    Click(g_countryAutoSquadButton);
    EXPECT_EQ(England().mv_testSelection.size(), size_t(TOURING_TEST_SQUAD_SIZE));
    EXPECT_EQ(England().mb_squadNamed[NAMED_TOURING_TEST], 0);
    EXPECT_EQ(g_countryShownList.size(), size_t(TOURING_TEST_SQUAD_SIZE));

    // Back on the home page the squad is submitted.
    Click(g_shellControls.m_news.get());
    ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    const CNewsItem* request = SquadRequest();
    ASSERT_NE(request, nullptr);
    const int32_t requestId = request->mi_id;
    ASSERT_TRUE(officetest::Shown(g_homePositiveButton));
    Click(g_homePositiveButton);
    EXPECT_EQ(SquadRequest(), nullptr);
    for (const CNewsItem& item : User().mv_inbox) {
        if (item.mi_id == requestId) {
            EXPECT_EQ(item.ms_body, "The squad has been confirmed.");
        }
    }
    EXPECT_EQ(England().mb_squadNamed[NAMED_TOURING_TEST], 1);

    // England's first match day: the day advance opens the Tactics page.
    ASSERT_TRUE(ContinueUntil([this] { return EnglandPlaysToday() && Game().mi_currentScreen == COUNTRY_SCREEN; }))
        << "England never played";
    EXPECT_EQ(g_countryPageId, m_england);
    EXPECT_EQ(CountryPage_Page(), COUNTRYPAGE_TACTICS);
    EXPECT_STREQ(g_countryTitleBar->ms_caption, "Tactics");
    ASSERT_TRUE(countrypage::Usable(g_countryAutoSelectButton));

    // With the eleven empty the day does not go on.
    England().ClearEleven();
    frametest::ClickWidget(Headless(), *g_shellControls.m_continue);
    frametest::Tick(Headless());
    ASSERT_TRUE(MessageBoxVisible());
    EXPECT_STREQ(g_messageBoxText,
                 "Team incomplete. Please select 11 fit players, then assign a captain, wicket keeper and two "
                 "opening bowlers");
    AnswerBox();
    EXPECT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
    EXPECT_EQ(CountryPage_Page(), COUNTRYPAGE_TACTICS);
    EXPECT_EQ(EnglandsMatch(), nullptr);

    // The assistant picks the eleven from the squad, and the match is made.
    Click(g_countryAutoSelectButton);
    for (int32_t slot : England().mi_eleven)
        EXPECT_TRUE(IsInList(England().mv_testSelection, slot)) << slot;
    EXPECT_GE(England().mi_captain, 1);
    EXPECT_GE(England().mi_wicketKeeper, 1);
    EXPECT_NE(England().mi_openingBowler1, England().mi_openingBowler2);
    frametest::ClickWidget(Headless(), *g_shellControls.m_continue);
    AnswerBox();
    const CMatch* match = EnglandsMatch();
    ASSERT_NE(match, nullptr) << "the match was not made";
    EXPECT_EQ(match->mi_competitionId, COMPID_TOUR_3DAY) << "the three-day match against a state side";
    const int32_t screen = Game().mi_currentScreen;
    EXPECT_TRUE(screen == TOSS_SCREEN || screen == MATCH_SCREEN) << screen;
}

} // namespace countryroadtest
