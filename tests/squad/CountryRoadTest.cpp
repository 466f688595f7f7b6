// The road of a national coach, on a new career of the generated world
// started as careertool's `new` starts it without a club, with England's
// Test tour of Australia made before its first day (as careertool's
// tour-tests scenario makes it) and England's job given to the user's coach
// (as its --user-nation gives it). Driven through the screens with the
// mouse: the squad request comes to the inbox, the national page's "Auto
// select squad" names a squad, "Submit Current Squad" submits it on the
// home page; on England's first match day the day advance opens the Tactics
// page, refuses the day while the eleven is empty, "Auto Selection" picks
// it, and the match is made. The same road for a host and for a touring
// nation through every kind of squad request, with a player's page opened
// on the way to each reply.
#include "tests/squad/CountryPageKit.h"
#include "tests/common/ScreenshotPng.h"

#include "career/DayAdvance.h"
#include "career/News.h"
#include "career/ScenarioTours.h"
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

#include <cstdio>
#include <filesystem>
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

// A national coach's career, driven through the screens: the user's coach
// is given the job of `nation` before the first day, when `addTours` makes
// the career's tours (the world's own are taken away).
class CNationalRoad : public ::testing::Test {
protected:
    void Start(const char* nation, const std::function<void()>& addTours)
    {
        m_career.reset();
        m_career = std::make_unique<officecareer::CCareerGame>(7, 0, [this, nation, addTours] {
            g_Tours.clear();
            addTours();
            m_nation = NationByName(nation);
            staffworld::GiveNationalJob(g_UserCoaches.front().m_coach.mi_id, m_nation);
            g_pCalendar->mi_userTeamId = m_nation;
        });
        ASSERT_TRUE(m_career->Ok());
        ASSERT_GT(m_nation, 0) << nation;
        RegisterSquadScreens();
    }
    void TearDown() override { m_career.reset(); }

    // The frame as a picture in the screenshots folder.
    void Screenshot(const char* name)
    {
        Game().Render();
        std::filesystem::create_directories(KB_SCREENSHOT_DIR);
        EXPECT_TRUE(kb_png::SavePng(Headless().System().Canvas(), std::string(KB_SCREENSHOT_DIR) + "/" + name + ".png"))
            << name;
    }

    CGame& Game() { return m_career->Game(); }
    CHeadlessGame& Headless() { return m_career->Headless(); }
    CUserCoach& User() { return g_UserCoaches.front(); }
    CCountry& Nation() { return *FindCountry(m_nation); }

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

    std::unique_ptr<officecareer::CCareerGame> m_career;
    int32_t m_nation = 0;
};

// England's coach, with England's Test tour of Australia from the season's
// tenth day as the career's only tour.
class CountryRoadTest : public CNationalRoad {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start("England", [] { CTourBuilder::AddTestTour(10); })); }

    CCountry& England() { return Nation(); }
    bool EnglandPlaysToday() const
    {
        for (const CFixture& f : g_TodaysFixtures)
            if (f.mi_homeId == m_nation || f.mi_awayId == m_nation)
                return true;
        return false;
    }
    const CMatch* EnglandsMatch() const
    {
        for (const auto& m : g_LiveMatches)
            if (m && (m->mi_homeId == m_nation || m->mi_awayId == m_nation))
                return m.get();
        return nullptr;
    }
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
    ASSERT_EQ(g_countryPageId, m_nation);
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
    EXPECT_EQ(g_countryPageId, m_nation);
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

// The squad request holds the day. The coach reads older news, the list
// scrolled down past the request, all of it read; Continue then brings the
// request back, selected and in view with its reply button, and says in a
// box why the day does not go on.
TEST_F(CountryRoadTest, ContinueOnADayTheRequestHoldsShowsItAndSaysWhy)
{
    ASSERT_TRUE(ContinueUntil([this] { return SquadRequest() != nullptr; })) << "no squad request";
    ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    const int32_t requestId = SquadRequest()->mi_id;
    const CDate heldOn = g_pCalendar->m_date;
    // A season's news before it, older than everything else.
    std::vector<CNewsItem> older;
    for (int i = 0; i < 12; ++i) {
        CNewsItem item;
        item.mi_id = 9000 + i;
        item.mi_day = 1 + i;
        item.mi_month = heldOn.mi_month;
        item.mi_year = heldOn.mi_year;
        item.ms_headline = "Older news " + std::to_string(i);
        item.ms_body = "Older news " + std::to_string(i) + ".";
        older.push_back(item);
    }
    User().mv_inbox.insert(User().mv_inbox.begin(), older.begin(), older.end());
    Click(g_shellControls.m_news.get());
    ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    Screenshot("before_home_request_pending");

    // Every item read, the list scrolled to its oldest items and the
    // oldest one selected.
    Click(g_homeMarkAllReadButton);
    ASSERT_NE(g_homeHeadlineBar, nullptr);
    g_homeHeadlineBar->mi_value = g_homeHeadlineBar->mi_maximum;
    frametest::Tick(Headless());
    frametest::Click(Headless(), 500, 405 + 5);
    frametest::Tick(Headless());
    Screenshot("before_home_request_scrolled_away");
    EXPECT_NE(g_shownNewsItemId, requestId);

    frametest::ClickWidget(Headless(), *g_shellControls.m_continue);
    frametest::Tick(Headless());
    Screenshot("after_home_request_held");
    EXPECT_EQ(g_pCalendar->m_date.mi_day, heldOn.mi_day) << "the day went on";
    ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    const CNewsItem* request = SquadRequest();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(g_shownNewsItemId, requestId);
    EXPECT_EQ(&User().mv_inbox[static_cast<size_t>(g_shownNewsItem)], request);
    const int top = static_cast<int>(User().mv_inbox.size()) - 1 - g_homeHeadlineBar->mi_value;
    EXPECT_LE(g_shownNewsItem, top);
    EXPECT_GT(g_shownNewsItem, top - 5) << "the request is not in view";
    EXPECT_TRUE(officetest::Shown(g_homePositiveButton));
    ASSERT_TRUE(MessageBoxVisible());
    // The box names the item by its headline, without the space a headline
    // may end with.
    std::string headline = request->ms_headline;
    while (!headline.empty() && headline.back() == ' ')
        headline.pop_back();
    EXPECT_STREQ(g_messageBoxText,
                 ("\"" + headline + "\" is waiting for your reply: answer it on this page before the day can go on.")
                     .c_str());
    Screenshot("after_home_request_box");
    AnswerBox();
    EXPECT_FALSE(MessageBoxVisible());

    // Two items wait: the older one, further up the inbox, holds the day
    // first, and the page selects the very item whose text it shows, with
    // that item's reply button.
    CNewsItem* contracts = nullptr;
    for (CNewsItem& item : User().mv_inbox)
        if (item.mi_newsType == NEWS_INTERNATIONAL_CENTRAL_CONTRACTS)
            contracts = &item;
    ASSERT_NE(contracts, nullptr) << "no central contracts request this season";
    contracts->mb_handled = 0;
    ASSERT_TRUE(contracts->AwaitsReply());
    frametest::ClickWidget(Headless(), *g_shellControls.m_continue);
    frametest::Tick(Headless());
    EXPECT_EQ(g_pCalendar->m_date.mi_day, heldOn.mi_day) << "the day went on";
    EXPECT_EQ(g_shownNewsItemId, contracts->mi_id);
    EXPECT_EQ(&User().mv_inbox[static_cast<size_t>(g_shownNewsItem)], contracts);
    EXPECT_EQ(g_newsPanelText, contracts->ms_body);
    EXPECT_TRUE(officetest::Shown(g_homePositiveButton));
    EXPECT_STREQ(g_homePositiveButton->ms_caption, "Submit Contract List");
    AnswerBox();
    Screenshot("after_home_two_items_held");
}

// Goto Next Match stops on the squad request. Every Continue there says in
// a box which item holds the day, and the home page, entered afresh as after
// a load (the oldest item selected, the request read), opens on the
// request, in view, with its reply button.
TEST_F(CountryRoadTest, AfterGotoNextMatchEveryContinueSaysWhyAndTheHomePageOpensOnTheRequest)
{
    // Goto Next Match again after each other question, answered by the
    // assistant, until the holiday stops on the squad request.
    for (int holiday = 0; holiday < 10 && !SquadRequest(); ++holiday) {
        for (CNewsItem& item : User().mv_inbox)
            if (item.AwaitsReply())
                item.mb_handled = 1;
        Click(g_shellControls.m_gotoNextMatch.get());
        for (int tick = 0; tick < 2000 && Game().mi_currentScreen == AUTOSIM_SCREEN; ++tick)
            frametest::Tick(Headless());
        frametest::Tick(Headless());
    }
    const CNewsItem* request = SquadRequest();
    ASSERT_NE(request, nullptr) << "the holiday did not stop on the squad request";
    ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    ASSERT_EQ(g_pCalendar->mb_holiday, 0);
    const CDate heldOn = g_pCalendar->m_date;
    const int32_t heldStep = g_pCalendar->mi_dayStep;
    EXPECT_EQ(ItemHoldingTheDay(), static_cast<int32_t>(request - User().mv_inbox.data()));
    std::string headline = request->ms_headline;
    while (!headline.empty() && headline.back() == ' ')
        headline.pop_back();
    const std::string why =
        "\"" + headline + "\" is waiting for your reply: answer it on this page before the day can go on.";

    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        frametest::ClickWidget(Headless(), *g_shellControls.m_continue);
        frametest::Tick(Headless());
        EXPECT_EQ(g_pCalendar->m_date.mi_day, heldOn.mi_day) << "the day went on";
        EXPECT_EQ(g_pCalendar->mi_dayStep, heldStep);
        ASSERT_TRUE(MessageBoxVisible()) << "Continue did nothing and said nothing";
        EXPECT_EQ(g_messageBoxText, why);
        if (press == 0)
            Screenshot("after_morning_request_box");
        AnswerBox();
        EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        EXPECT_EQ(g_shownNewsItemId, request->mi_id);
    }

    // As a load leaves the page: the oldest item selected, everything read.
    for (CNewsItem& item : User().mv_inbox)
        item.mb_read = 1;
    g_shownNewsItem = 0;
    g_pCalendar->mi_awaitingReplyItem = -1;
    Game().SwitchScreen(TODAYS_FIXTURES_SCREEN);
    Game().SwitchScreen(MAIN_SCREEN);
    frametest::Tick(Headless());
    EXPECT_EQ(&User().mv_inbox[static_cast<size_t>(g_shownNewsItem)], request);
    EXPECT_EQ(g_shownNewsItemId, request->mi_id);
    ASSERT_NE(g_homeHeadlineBar, nullptr);
    const int top = static_cast<int>(User().mv_inbox.size()) - 1 - g_homeHeadlineBar->mi_value;
    EXPECT_LE(g_shownNewsItem, top);
    EXPECT_GT(g_shownNewsItem, top - 5) << "the request is not in view";
    EXPECT_TRUE(officetest::Shown(g_homePositiveButton));
    Screenshot("after_morning_request_home_entered");
}

namespace squadrequests {

// What a squad request asks for: the squad type, as the national page
// labels it, and the size.
struct CAsked {
    int32_t mi_newsType;
    int32_t mi_squadType;
    const char* ms_label;
    int mi_size;
};
constexpr CAsked ASKED[] = {
    {NEWS_INTERNATIONAL_SQUAD_HOME_TEST, SQUAD_HOME_TEST, "Home Test", HOME_TEST_SQUAD_SIZE},
    {NEWS_INTERNATIONAL_SQUAD_HOME_ODI, SQUAD_ONE_DAY, "One day", ONE_DAY_SQUAD_SIZE},
    {NEWS_INTERNATIONAL_SQUAD_TOUR_TEST, SQUAD_TOURING_TEST, "Tour Test", TOURING_TEST_SQUAD_SIZE},
    {NEWS_INTERNATIONAL_SQUAD_TOUR_ODI, SQUAD_ONE_DAY, "One day", ONE_DAY_SQUAD_SIZE},
    {NEWS_INTERNATIONAL_SQUAD_TOURNAMENT, SQUAD_GROUP_ONE_DAY, "One day", GROUP_ONE_DAY_SQUAD_SIZE},
};

const CAsked* AskedBy(int32_t newsType)
{
    for (const CAsked& a : ASKED)
        if (a.mi_newsType == newsType)
            return &a;
    return nullptr;
}

// The season's international cricket for these careers, Australia hosting
// England: a Test series (the squads asked for, stood down and the tour
// ended, days 5 to 12), then a one-day series asked for the same way (days
// 15 to 22), then the world's group tournament from day 30, whose members
// are asked for their squads the day before.
void AddTours()
{
    const int32_t australia = NationByName("Australia");
    const int32_t england = NationByName("England");
    const std::vector<CTourAction> asked = {{TOURACTION_TOURING_SQUAD, 0, 0},
                                            {TOURACTION_HOST_SQUAD, 3, 0},
                                            {TOURACTION_STAND_DOWN, 6, 0},
                                            {TOURACTION_END, 7, 0}};
    g_Tours.push_back(NewScenarioTour(TOURKIND_TESTS, australia, england, 5, asked));
    g_Tours.push_back(NewScenarioTour(TOURKIND_ODIS, australia, england, 15, asked));
    constexpr int32_t WORLD_CUP = 505; // the world's group tournament
    ASSERT_NE(FindGroupTournament(WORLD_CUP), nullptr);
    g_Tours.push_back(NewScenarioTour(WORLD_CUP, australia, 0, 30, {{TOURACTION_END, 60, 0}}));
}

} // namespace squadrequests

class SquadRequestRoadTest : public CNationalRoad {
protected:
    // The squad's status on the national page's Squad Details: its type and
    // "size (n selected)", as the coach reads them.
    std::string SquadStatus()
    {
        const auto log = drawlog::Record(CountryScreen_Draw);
        return drawlog::TextStringAt(log, 380, 600) + ", " + drawlog::TextStringAt(log, 800, 580);
    }
};

// The squad a request asks for is the squad the coach names, whatever pages
// he opens on the way: the assistant's squad on the national page's Squad
// Details, the Available Players Pool, a player's page (which puts the
// side's requested squad type in force) and Back, then "Submit Current
// Squad" on the home page. The host is asked for its home Test squad and,
// after that series, its one-day squad; the tourists for their Test and
// one-day squads; both for a group tournament's. Each reply confirms the
// squad asked for, which is then the squad in force.
TEST_F(SquadRequestRoadTest, EveryRequestIsAnsweredWithTheSquadItAskedFor)
{
    using namespace squadrequests;
    struct Case {
        const char* nation;
        std::vector<int32_t> requests; // in the order they come
    };
    const Case cases[] = {
        {"Australia",
         {NEWS_INTERNATIONAL_SQUAD_HOME_TEST, NEWS_INTERNATIONAL_SQUAD_HOME_ODI, NEWS_INTERNATIONAL_SQUAD_TOURNAMENT}},
        {"England",
         {NEWS_INTERNATIONAL_SQUAD_TOUR_TEST, NEWS_INTERNATIONAL_SQUAD_TOUR_ODI, NEWS_INTERNATIONAL_SQUAD_TOURNAMENT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nation);
        ASSERT_NO_FATAL_FAILURE(Start(c.nation, AddTours));
        for (const int32_t newsType : c.requests) {
            SCOPED_TRACE(newsType);
            ASSERT_TRUE(ContinueUntil([this] { return SquadRequest() != nullptr; })) << "no squad request";
            const CNewsItem* request = SquadRequest();
            ASSERT_EQ(request->mi_newsType, newsType);
            const int32_t requestId = request->mi_id;
            const CAsked& asked = *AskedBy(newsType);
            const std::string status =
                std::string(asked.ms_label) + ", " + std::to_string(asked.mi_size) + " (" +
                std::to_string(asked.mi_size) + " selected)";

            // The assistant's squad on Squad Details.
            Click(g_shellControls.m_squad.get());
            ASSERT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
            ASSERT_EQ(g_countryPageId, m_nation);
            Click(g_countryTabs[COUNTRYTAB_SQUAD]);
            ASSERT_TRUE(countrypage::Usable(g_countryAutoSquadButton));
            Click(g_countryAutoSquadButton);
            EXPECT_EQ(SquadStatus(), status);

            // A player's page from the pool, and Back.
            Click(g_countryTabs[COUNTRYTAB_POOL]);
            Click(g_countryRows[0]);
            ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
            Click(g_shellControls.m_back.get());
            ASSERT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
            Click(g_countryTabs[COUNTRYTAB_SQUAD]);
            EXPECT_EQ(SquadStatus(), status) << "after a player's page";
            if (newsType == NEWS_INTERNATIONAL_SQUAD_HOME_ODI)
                Screenshot("after_squad_request_player_page_back");

            // The reply names that squad, and it is the squad in force.
            Click(g_shellControls.m_news.get());
            ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
            ASSERT_TRUE(officetest::Shown(g_homePositiveButton));
            Click(g_homePositiveButton);
            EXPECT_EQ(SquadRequest(), nullptr) << "the request is still open";
            for (const CNewsItem& item : User().mv_inbox)
                if (item.mi_id == requestId) {
                    EXPECT_EQ(item.ms_replyText, "The squad has been confirmed.");
                }
            const CCountry& side = Nation();
            EXPECT_EQ(SquadRulesType(side.mi_squadType), asked.mi_squadType);
            const bool oneDay = IsOneDaySquadType(asked.mi_squadType);
            EXPECT_EQ((oneDay ? side.mv_oneDaySelection : side.mv_testSelection).size(), size_t(asked.mi_size));
            const int named = oneDay ? NAMED_ONE_DAY
                              : asked.mi_squadType == SQUAD_HOME_TEST ? NAMED_HOME_TEST
                                                                      : NAMED_TOURING_TEST;
            EXPECT_EQ(side.mb_squadNamed[named], 1);
        }
    }
}

} // namespace countryroadtest
