// The home page's news part: the reply buttons follow the selected item,
// a click answers it through the item's own reply, the headline list shows
// what waits for the coach, and a damaged selection or an empty inbox does
// nothing. The last test plays a new career until the contract reminder
// holds the day, answers it on the page and sees the days move on.
#include "career/CareerProblems.h"
#include "career/News.h"
#include "screens/office/HomePage.h"
#include "screens/office/OfficeScreens.h"
#include "shell/Game.h"
#include "shell/Program.h"
#include "career/ShellHooks.h"
#include "shell/gui/Button.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/Headless.h"
#include "world/Calendar.h"
#include "world/ScreenState.h"
#include "world/UserCoach.h"

#include "tests/common/FrontEndRunKit.h"
#include "tests/office/OfficePageKit.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace homepagetest {

namespace {

namespace fs = std::filesystem;

constexpr uint32_t ORANGE = 0xFFC08300u;

CNewsItem MakeItem(int32_t id, int32_t type, bool needsReply, bool positive, bool negative, int32_t day,
                   const char* headline)
{
    CNewsItem item;
    item.mi_id = id;
    item.mi_newsType = type;
    item.mb_needsReply = needsReply ? 1 : 0;
    item.mb_acceptOffered = positive ? 1 : 0;
    item.mb_declineOffered = negative ? 1 : 0;
    item.mi_day = day;
    item.mi_month = 10;
    item.mi_year = 2007;
    item.ms_headline = headline;
    item.ms_body = std::string("Body of ") + headline;
    return item;
}

using officetest::Shown;
bool Hidden(const CButton* b) { return b && b->mb_visible == 0 && b->mb_disabled == 1; }

CNewsItem ContractReminder(int32_t id)
{
    return MakeItem(id, NEWS_TRANSFER_CONTRACTS_ENDING, true, true, true, 3,
                    "Reminder about New South Wales Sentinels player contracts");
}

class HomePageTest : public officetest::COfficePageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(COfficePageTest::SetUp());
        g_shownNewsItem = 0;
        g_shownNewsItemId = -1;
        g_newsPanelText.clear();
    }
    void TearDown() override
    {
        COfficePageTest::TearDown();
        g_shownNewsItem = 0;
        g_shownNewsItemId = -1;
        g_newsPanelText.clear();
    }

    std::vector<CNewsItem>& Inbox() { return g_UserCoaches.front().mv_inbox; }
    void Enter() { Game().SwitchScreen(MAIN_SCREEN); }
    void ClickButton(const CButton* b)
    {
        ASSERT_NE(b, nullptr);
        frametest::Click(*m_headless, b->mi_x + b->mi_width / 2, b->mi_y + b->mi_height / 2);
    }
};

TEST_F(HomePageTest, TheContractReminderOffersBothRepliesAndEitherAnswersItOnce)
{
    struct Case {
        bool positive;
        const char* what;
    };
    for (const Case& c : {Case{true, "Ask assistant to handle"}, Case{false, "Handle contracts yourself"}}) {
        SCOPED_TRACE(c.what);
        Inbox() = {MakeItem(1, 7001, false, false, false, 2, "Welcome"), ContractReminder(2)};
        g_shownNewsItem = 1;
        g_shownNewsItemId = -1;
        Enter();
        ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        EXPECT_TRUE(Shown(g_homePositiveButton));
        EXPECT_TRUE(Shown(g_homeNegativeButton));
        EXPECT_STREQ(g_homePositiveButton->ms_caption, "Ask assistant to handle");
        EXPECT_STREQ(g_homeNegativeButton->ms_caption, "Handle contracts yourself");
        EXPECT_STREQ(g_homePositiveButton->ms_hint, "Respond positively to this piece of news");
        EXPECT_STREQ(g_homeNegativeButton->ms_hint, "Respond negatively to this piece of news");
        EXPECT_EQ(g_shownNewsItemId, 2);
        EXPECT_EQ(g_newsPanelText, Inbox()[1].ms_body);

        ASSERT_NO_FATAL_FAILURE(ClickButton(c.positive ? g_homePositiveButton : g_homeNegativeButton));
        EXPECT_EQ(Inbox()[1].mb_handled, 1);
        EXPECT_FALSE(Inbox()[1].AwaitsReply());
        EXPECT_EQ(Inbox()[0].mb_handled, 0) << "the reply reached another item";
        EXPECT_TRUE(Hidden(g_homePositiveButton));
        EXPECT_TRUE(Hidden(g_homeNegativeButton));
        EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        // A second click where the button was answers nothing more.
        frametest::Click(*m_headless, 320, 620);
        EXPECT_TRUE(Hidden(g_homePositiveButton));
        EXPECT_TRUE(CareerProblems().empty());
    }
}

// Declining a job offer rewrites its body: the page lays the new body out.
// On a holiday the same reply leaves the page for the holiday screen, and
// the page then touches nothing more.
TEST_F(HomePageTest, ANegativeReplyDeclinesAndShowsTheRewrittenBody)
{
    for (const bool holiday : {false, true}) {
        SCOPED_TRACE(holiday ? "on a holiday" : "at home");
        CNewsItem offer = MakeItem(30, NEWS_COACH_JOB_OFFER, true, true, true, 4, "Job offer");
        offer.mv_bindings = {{LINK_CLUB, 1102}, {LINK_STAFF, 7}};
        Inbox() = {offer};
        m_calendar.mb_holiday = 0;
        g_shownNewsItemId = -1;
        Enter();
        EXPECT_EQ(g_newsPanelText, "Body of Job offer");
        EXPECT_STREQ(g_homePositiveButton->ms_caption, "Accept job");
        EXPECT_STREQ(g_homeNegativeButton->ms_caption, "Decline Job Offer");
        m_calendar.mb_holiday = holiday ? 1 : 0;
        ASSERT_NO_FATAL_FAILURE(ClickButton(g_homeNegativeButton));
        EXPECT_EQ(Inbox()[0].mb_handled, 1);
        EXPECT_EQ(Inbox()[0].ms_body, "The job offer was declined.");
        if (holiday) {
            EXPECT_EQ(Game().mi_currentScreen, AUTOSIM_SCREEN);
            EXPECT_EQ(g_homePositiveButton, nullptr);
            EXPECT_EQ(g_newsPanelText, "Body of Job offer");
        } else {
            EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
            EXPECT_EQ(g_newsPanelText, "The job offer was declined.");
            EXPECT_TRUE(Hidden(g_homePositiveButton));
            EXPECT_TRUE(Hidden(g_homeNegativeButton));
        }
        // Club 1102 is not in this empty world: the refusal is noted as a
        // problem, nothing worse.
        ClearCareerProblems();
    }
    m_calendar.mb_holiday = 0;
}

TEST_F(HomePageTest, ASquadRequestOffersOnlyThePositiveReply)
{
    Inbox() = {MakeItem(5, NEWS_INTERNATIONAL_SQUAD_HOME_TEST, true, true, false, 4, "Squad wanted")};
    Enter();
    EXPECT_TRUE(Shown(g_homePositiveButton));
    EXPECT_STREQ(g_homePositiveButton->ms_caption, "Submit Current Squad");
    EXPECT_TRUE(Hidden(g_homeNegativeButton));
}

TEST_F(HomePageTest, AnAnsweredItemOrOneThatAsksNothingShowsNoReplyButton)
{
    CNewsItem answered = ContractReminder(7);
    answered.mb_handled = 1;
    for (const CNewsItem& item : {answered, MakeItem(8, 7001, false, false, false, 2, "Plain news")}) {
        SCOPED_TRACE(item.ms_headline);
        Inbox() = {item};
        g_shownNewsItem = 0;
        Enter();
        EXPECT_TRUE(Hidden(g_homePositiveButton));
        EXPECT_TRUE(Hidden(g_homeNegativeButton));
        EXPECT_EQ(g_newsPanelText, item.ms_body);
    }
}

TEST_F(HomePageTest, TheItemTheDayStoppedOnIsSelectedAtEntry)
{
    Inbox() = {MakeItem(1, 7001, false, false, false, 2, "Welcome"), ContractReminder(2)};
    g_shownNewsItem = 0;
    m_calendar.mi_awaitingReplyItem = 1;
    Enter();
    EXPECT_EQ(g_shownNewsItem, 1);
    EXPECT_EQ(g_shownNewsItemId, 2);
    EXPECT_TRUE(Shown(g_homePositiveButton));
}

TEST_F(HomePageTest, AnItemTheShellAlreadyShowsIsNotLaidOutAgain)
{
    Inbox() = {ContractReminder(2)};
    g_shownNewsItemId = 2;
    g_newsPanelText = "laid out by the shell";
    Enter();
    EXPECT_EQ(g_newsPanelText, "laid out by the shell");
}

// With two user coaches the shell may put another coach's item awaiting a
// reply on the page (its own text). The reply buttons belong to the served
// coach's selected item: while the page shows another item they are hidden,
// so a click can never answer an item the user is not reading.
TEST_F(HomePageTest, AnotherCoachsItemOnShowLeavesNoReplyButtons)
{
    Inbox() = {ContractReminder(2)};
    g_UserCoaches.emplace_back();
    g_UserCoaches.back().mv_inbox = {MakeItem(9, NEWS_INTERNATIONAL_SQUAD_HOME_TEST, true, true, false, 4, "Squad wanted")};
    Enter();
    EXPECT_TRUE(Shown(g_homePositiveButton));
    // What the shell does after a day with the other coach's item.
    ShowNewsItemText(9, g_UserCoaches.back().mv_inbox[0].ms_body);
    frametest::Tick(*m_headless);
    EXPECT_TRUE(Hidden(g_homePositiveButton));
    EXPECT_TRUE(Hidden(g_homeNegativeButton));
    frametest::Click(*m_headless, 320, 620);
    EXPECT_TRUE(Inbox()[0].AwaitsReply()) << "the served coach's item was answered unseen";
    EXPECT_TRUE(g_UserCoaches.back().mv_inbox[0].AwaitsReply());
}

// An empty inbox, a selection past either end and a served-coach index that
// names nobody: no button, a blank body, and clicks where the buttons would
// be change nothing.
TEST_F(HomePageTest, NoItemSelectedMeansNothingToAnswer)
{
    struct Case {
        const char* what;
        size_t items;
        int32_t selected;
        int32_t coach;
    };
    const Case cases[] = {{"empty inbox", 0, 0, 0},
                          {"index past the end", 2, 2, 0},
                          {"negative index", 2, -3, 0},
                          {"no such coach", 2, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Inbox().clear();
        for (size_t i = 0; i < c.items; ++i)
            Inbox().push_back(ContractReminder(static_cast<int32_t>(10 + i)));
        g_shownNewsItem = c.selected;
        m_calendar.mi_userCoachIndex = c.coach;
        g_shownNewsItemId = 99;
        Enter();
        EXPECT_TRUE(Hidden(g_homePositiveButton));
        EXPECT_TRUE(Hidden(g_homeNegativeButton));
        EXPECT_EQ(g_newsPanelText, " ");
        frametest::Click(*m_headless, 320, 620);
        frametest::Click(*m_headless, 530, 620);
        for (const CNewsItem& item : Inbox())
            EXPECT_EQ(item.mb_handled, 0);
        EXPECT_EQ(g_shownNewsItem, c.selected);
        (void)frametest::RecordFrame(Game());
        EXPECT_TRUE(CareerProblems().empty());
    }
}

TEST_F(HomePageTest, TheHeadlineListPutsTheAwaitedItemFirstInOrange)
{
    // The inbox keeps items awaiting a reply at its end: the newest first
    // means the reminder heads the list. Two items share a date.
    Inbox() = {MakeItem(1, 7001, false, false, false, 1, "Oldest"),
               MakeItem(2, 7001, false, false, false, 2, "Second"),
               MakeItem(3, 7001, false, false, false, 2, "Third"),
               MakeItem(4, 7001, false, false, false, 3, "Fourth"),
               MakeItem(5, 7001, false, false, false, 3, "Fifth"),
               ContractReminder(6)};
    Inbox()[4].mb_read = 1;
    g_shownNewsItem = 5;
    Enter();
    const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
    auto find = [&](int x, int y) -> const CWidgetDrawCall* {
        for (const CWidgetDrawCall& call : frame)
            if (call.mi_kind == DRAW_TEXT && call.mi_x == x && call.mi_y == y)
                return &call;
        return nullptr;
    };
    const char* headlines[] = {"Reminder about New South Wales Sentinels player contracts", "Fifth", "Fourth",
                               "Third", "Second"};
    for (int row = 0; row < HOME_HEADLINE_ROWS; ++row) {
        SCOPED_TRACE(row);
        const CWidgetDrawCall* headline = find(350, 325 + 20 * row);
        ASSERT_NE(headline, nullptr);
        EXPECT_EQ(headline->ms_text, headlines[row]);
        EXPECT_EQ(headline->mi_colour, row == 0 ? ORANGE : WHITE);
        EXPECT_EQ(find(310, 325 + 20 * row) != nullptr, row == 0) << "the current item's marker";
        EXPECT_EQ(find(340, 325 + 20 * row) != nullptr, row != 1) << "the unread mark";
    }
    EXPECT_EQ(find(350, 425), nullptr) << "a sixth row";
    // Dates only where the day changes: 3, 3, 3, 2, 2 October.
    const bool dated[] = {true, false, false, true, false};
    for (int row = 0; row < HOME_HEADLINE_ROWS; ++row) {
        const CWidgetDrawCall* date = find(220, 325 + 20 * row);
        EXPECT_EQ(date != nullptr, dated[row]) << "row " << row;
        if (date) {
            EXPECT_EQ(date->mi_colour, YELLOW);
        }
    }
    EXPECT_EQ(find(220, 325)->ms_text, "03 Oct 2007");
    const CWidgetDrawCall* current = find(220, 450);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->ms_text, "Reminder about New South Wales Sentinels player contracts");
    ASSERT_NE(find(910, 450), nullptr);
    EXPECT_EQ(find(910, 450)->ms_text, "03 Oct 2007");
}

TEST(NewsDateTest, DayMonthAndYearWithTheDayInTwoDigits)
{
    EXPECT_EQ(FormatNewsDate(3, 10, 2007), "03 Oct 2007");
    EXPECT_EQ(FormatNewsDate(25, 1, 2008), "25 Jan 2008");
    EXPECT_EQ(FormatNewsDate(1, 0, 2008), "");
    EXPECT_EQ(FormatNewsDate(1, 13, 2008), "");
}

// A new career played through the real screens: the contract reminder holds
// the day until the coach answers it on the home page, then Continue moves
// the days on.
class HomePageCareerTest : public frontendrun::CFrontEndRunKit {
protected:
    HomePageCareerTest() { ms_docsPrefix = "kb_home_"; }
};

TEST_F(HomePageCareerTest, TheDayMovesOnOnceTheHeldItemIsAnswered)
{
    AddScreenRegistrar(RegisterOfficeScreens);
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    const CNewsItem* held = nullptr;
    for (int press = 0; press < 10 && !held; ++press) {
        ASSERT_NO_FATAL_FAILURE(PressContinue());
        held = ItemAwaitingReply();
    }
    ASSERT_NE(held, nullptr) << "no item held the day";
    const CDate heldOn = g_pCalendar->m_date;
    // Held: another press stays on the same day.
    ASSERT_NO_FATAL_FAILURE(PressContinue());
    EXPECT_EQ(g_pCalendar->m_date.mi_day, heldOn.mi_day);
    ASSERT_TRUE(Shown(g_homePositiveButton)) << held->ms_headline;
    ASSERT_NO_FATAL_FAILURE(Click(g_homePositiveButton, "Positive"));
    EXPECT_EQ(ItemAwaitingReply(), nullptr);
    ASSERT_NO_FATAL_FAILURE(PressContinue());
    EXPECT_NE(g_pCalendar->m_date.mi_day, heldOn.mi_day) << "the day is still held";
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    EXPECT_TRUE(CareerProblems().empty()) << ProblemLines();
}

} // namespace

} // namespace homepagetest
