// The home page's inbox: the reply buttons follow the selected item, a
// click answers it through the item's own reply, the headline list shows
// what waits for the coach, the way through the items ("Next Unread", the
// space bar, "<", ">", "Mark all read", a headline click, the wheel) and
// what each entry opens on; a damaged selection or an empty inbox does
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
#include "shell/gui/HotSpot.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/Headless.h"
#include "world/Calendar.h"
#include "world/ScreenState.h"
#include "world/UserCoach.h"

#include "tests/common/FrontEndRunKit.h"
#include "tests/common/DrawLogQueries.h"
#include "tests/common/TextOverlap.h"
#include "tests/common/HintCheck.h"
#include "tests/office/OfficePageKit.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace homepagetest {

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

// A headline row's texts, wherever along the row the marks stand: the
// marker ">>>", the unread "*", and the headline (the text right of the
// date column that is neither).
const CWidgetDrawCall* RowMark(const std::vector<CWidgetDrawCall>& frame, int y, const char* mark)
{
    for (const CWidgetDrawCall& call : frame)
        if (call.mi_kind == DRAW_TEXT && call.mi_y == y && call.mi_x > 220 && call.mi_x < 900 && call.ms_text == mark)
            return &call;
    return nullptr;
}
const CWidgetDrawCall* RowHeadline(const std::vector<CWidgetDrawCall>& frame, int y)
{
    for (const CWidgetDrawCall& call : frame)
        if (call.mi_kind == DRAW_TEXT && call.mi_y == y && call.mi_x > 300 && call.mi_x < 900 &&
            call.ms_text != ">>>" && call.ms_text != "*")
            return &call;
    return nullptr;
}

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
        g_jumpToUnread = 1;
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
// the page then touches nothing more; its next visit shows the new body.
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
            // Back on the home page the answered offer reads its answer,
            // with nothing left to answer.
            Enter();
            EXPECT_EQ(g_shownNewsItem, 0);
            EXPECT_EQ(g_newsPanelText, "The job offer was declined.");
            EXPECT_TRUE(Hidden(g_homePositiveButton));
            EXPECT_TRUE(Hidden(g_homeNegativeButton));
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

// The reply buttons belong to the served coach's selected item: while the
// page shows the text of another item (here another user coach's question)
// they are hidden, so a click can never answer an item the user is not
// reading.
TEST_F(HomePageTest, AnotherCoachsItemOnShowLeavesNoReplyButtons)
{
    Inbox() = {ContractReminder(2)};
    g_UserCoaches.emplace_back();
    g_UserCoaches.back().mv_inbox = {MakeItem(9, NEWS_INTERNATIONAL_SQUAD_HOME_TEST, true, true, false, 4, "Squad wanted")};
    Enter();
    EXPECT_TRUE(Shown(g_homePositiveButton));
    // Another item's text laid out on the page.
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
        // Read items: no unread item for the entry to jump to; and none
        // waits for a reply, so none holds the day (the page would open on
        // that one).
        for (size_t i = 0; i < c.items; ++i) {
            Inbox().push_back(ContractReminder(static_cast<int32_t>(10 + i)));
            Inbox().back().mb_read = 1;
            Inbox().back().mb_needsReply = 0;
        }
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
        // Nor do the steps through the items.
        ClickButton(g_homeNextButton);
        ClickButton(g_homePreviousButton);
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
        const CWidgetDrawCall* headline = RowHeadline(frame, 325 + 20 * row);
        ASSERT_NE(headline, nullptr);
        EXPECT_EQ(headline->ms_text, headlines[row]);
        EXPECT_EQ(headline->mi_colour, row == 0 ? ORANGE : WHITE);
        EXPECT_EQ(RowMark(frame, 325 + 20 * row, ">>>") != nullptr, row == 0) << "the current item's marker";
        EXPECT_EQ(RowMark(frame, 325 + 20 * row, "*") != nullptr, row != 1) << "the unread mark";
    }
    EXPECT_EQ(RowHeadline(frame, 425), nullptr) << "a sixth row";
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

// ------------------------------------------------------------- the inbox

// n plain items dated 1, 2 ... October, "Item 0" the oldest; those whose
// index is listed are read.
std::vector<CNewsItem> PlainItems(int n, std::initializer_list<int> read = {})
{
    std::vector<CNewsItem> items;
    for (int i = 0; i < n; ++i) {
        const std::string headline = "Item " + std::to_string(i);
        items.push_back(MakeItem(100 + i, 7001, false, false, false, 1 + i, headline.c_str()));
    }
    for (int i : read)
        items[static_cast<size_t>(i)].mb_read = 1;
    return items;
}

class HomeInboxTest : public HomePageTest {
protected:
    // The headline row (0 to 4) marked as the current item; -1 for none.
    int MarkedRow()
    {
        const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
        for (int row = 0; row < HOME_HEADLINE_ROWS; ++row)
            if (RowMark(frame, 325 + 20 * row, ">>>"))
                return row;
        return -1;
    }
    // The headlines listed, top row first.
    std::vector<std::string> Listed()
    {
        const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
        std::vector<std::string> rows;
        for (int row = 0; row < HOME_HEADLINE_ROWS; ++row)
            if (const CWidgetDrawCall* c = RowHeadline(frame, 325 + 20 * row))
                rows.push_back(c->ms_text);
        return rows;
    }
    std::vector<int> Unread()
    {
        std::vector<int> unread;
        for (size_t i = 0; i < Inbox().size(); ++i)
            if (!Inbox()[i].mb_read)
                unread.push_back(static_cast<int>(i));
        return unread;
    }
    static bool On(const CWidget* w) { return w && w->mb_disabled == 0; }
};

// The list shows at most five headlines; the bar appears from six items,
// with the range 0 to items - 5. The entry opens the newest item, so ">"
// is off, and "<" is on from two items.
TEST_F(HomeInboxTest, TheListAndItsControlsFollowTheInboxSize)
{
    struct Case {
        int items;
        bool bar;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{5, false}, Case{6, true}, Case{9, true}}) {
        SCOPED_TRACE(c.items);
        Inbox() = PlainItems(c.items);
        Enter();
        const int rows = std::min(c.items, HOME_HEADLINE_ROWS);
        EXPECT_EQ(static_cast<int>(Listed().size()), rows);
        for (int row = 0; row < HOME_HEADLINE_ROWS; ++row)
            EXPECT_EQ(On(g_homeHeadlineRows[row]) && g_homeHeadlineRows[row]->mb_visible, row < rows) << row;
        ASSERT_NE(g_homeHeadlineBar, nullptr);
        EXPECT_EQ(g_homeHeadlineBar->mb_visible == 1 && On(g_homeHeadlineBar), c.bar);
        if (c.bar) {
            EXPECT_EQ(g_homeHeadlineBar->mi_minimum, 0);
            EXPECT_EQ(g_homeHeadlineBar->mi_maximum, c.items - 5);
        }
        EXPECT_EQ(g_homeHeadlineBar->mi_value, 0);
        EXPECT_EQ(On(g_homePreviousButton), c.items >= 2);
        EXPECT_FALSE(On(g_homeNextButton));
        EXPECT_EQ(On(g_homeNextUnreadButton), c.items >= 2);
        EXPECT_EQ(On(g_homeMarkAllReadButton), c.items >= 2);
        EXPECT_EQ(g_shownNewsItem, c.items - 1 < 0 ? 0 : c.items - 1);
        EXPECT_EQ(g_newsPanelText, c.items ? "Body of Item " + std::to_string(c.items - 1) : " ");
        if (c.items) {
            EXPECT_EQ(Listed().front(), "Item " + std::to_string(c.items - 1)) << "newest first";
        }
        EXPECT_STREQ(g_homeNextUnreadButton->ms_hint, "View next unread");
        EXPECT_STREQ(g_homeMarkAllReadButton->ms_hint, "Mark all as read");
        EXPECT_STREQ(g_homePreviousButton->ms_hint, "View previous news");
        EXPECT_STREQ(g_homeNextButton->ms_hint, "View next news");
    }
}

// "Next Unread" and the space bar take the newest unread item, wherever
// the current one is; once none is left both buttons are off for the
// visit.
TEST_F(HomeInboxTest, NextUnreadTakesTheNewestUnreadItem)
{
    Inbox() = PlainItems(8, {0, 2, 4, 5, 7});
    Inbox()[7].mb_read = 0;
    Enter();
    EXPECT_EQ(g_shownNewsItem, 7) << "the entry's jump";
    EXPECT_EQ(Unread(), (std::vector<int>{1, 3, 6}));
    // From the oldest item "Next Unread" still takes the newest unread one.
    ClickButton(g_homePreviousButton);
    ClickButton(g_homePreviousButton);
    EXPECT_EQ(g_shownNewsItem, 5);
    ClickButton(g_homeNextUnreadButton);
    EXPECT_EQ(g_shownNewsItem, 6);
    EXPECT_EQ(g_newsPanelText, "Body of Item 6");
    EXPECT_EQ(Unread(), (std::vector<int>{1, 3}));
    ClickButton(g_homeNextUnreadButton);
    EXPECT_EQ(g_shownNewsItem, 3);
    EXPECT_TRUE(On(g_homeNextUnreadButton));
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, true);
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, false);
    EXPECT_EQ(g_shownNewsItem, 1);
    EXPECT_EQ(MarkedRow(), 3) << "the list follows the item (the last page)";
    EXPECT_TRUE(Unread().empty());
    EXPECT_FALSE(On(g_homeNextUnreadButton));
    EXPECT_FALSE(On(g_homeMarkAllReadButton));
    // A click on the off button changes nothing.
    ClickButton(g_homeNextUnreadButton);
    EXPECT_EQ(g_shownNewsItem, 1);
}

// One press of the space bar selects one item however long it is held; a
// space bar already held when the page opens selects nothing.
TEST_F(HomeInboxTest, TheSpaceBarSelectsOneItemPerPress)
{
    Inbox() = PlainItems(6);
    Enter();
    ASSERT_EQ(g_shownNewsItem, 5);
    // The page has seen the space bar up.
    frametest::Tick(*m_headless);
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, true);
    for (int tick = 1; tick < 50; ++tick)
        frametest::Tick(*m_headless);
    EXPECT_EQ(g_shownNewsItem, 4);
    EXPECT_EQ(Unread(), (std::vector<int>{0, 1, 2, 3}));
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, false);
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, true);
    EXPECT_EQ(g_shownNewsItem, 3);
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, false);

    // Pressed while another page shows and held as the home page opens.
    Game().SwitchScreen(MENU_SCREEN);
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, true);
    Enter();
    const int shown = g_shownNewsItem;
    for (int tick = 0; tick < 50; ++tick)
        frametest::Tick(*m_headless);
    EXPECT_EQ(g_shownNewsItem, shown);
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, false);
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, true);
    EXPECT_NE(g_shownNewsItem, shown) << "a new press selects";
    frametest::KeyTick(*m_headless, SDL_SCANCODE_SPACE, false);
}

// "<" and ">" step through the items and show them, but leave them unread:
// the "*" stays.
TEST_F(HomeInboxTest, SteppingThroughTheItemsLeavesThemUnread)
{
    Inbox() = PlainItems(4);
    Enter();
    ClickButton(g_homePreviousButton);
    ClickButton(g_homePreviousButton);
    EXPECT_EQ(g_shownNewsItem, 1);
    EXPECT_EQ(g_newsPanelText, "Body of Item 1");
    ClickButton(g_homeNextButton);
    EXPECT_EQ(g_shownNewsItem, 2);
    EXPECT_EQ(Unread(), (std::vector<int>{0, 1, 2}));
    const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
    const bool starred[] = {false, true, true, true}; // rows: items 3, 2, 1, 0
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(RowMark(frame, 325 + 20 * row, "*") != nullptr, starred[row]) << row;
    EXPECT_NE(RowMark(frame, 345, ">>>"), nullptr);
    // At either end the step that leads out is off.
    ClickButton(g_homePreviousButton);
    ClickButton(g_homePreviousButton);
    EXPECT_EQ(g_shownNewsItem, 0);
    EXPECT_FALSE(On(g_homePreviousButton));
    EXPECT_TRUE(On(g_homeNextButton));
}

// "Mark all read" reads every item, selects the newest and scrolls to the
// top; both read buttons stay off for the rest of the visit, even when an
// unread item arrives, and come back at the next visit.
TEST_F(HomeInboxTest, MarkAllReadTurnsBothReadButtonsOffForTheVisit)
{
    Inbox() = PlainItems(8);
    Enter();
    Wheel(-1);
    Wheel(-1);
    ClickButton(g_homePreviousButton);
    ClickButton(g_homeMarkAllReadButton);
    EXPECT_TRUE(Unread().empty());
    EXPECT_EQ(g_shownNewsItem, 7);
    EXPECT_EQ(g_newsPanelText, "Body of Item 7");
    EXPECT_EQ(g_homeHeadlineBar->mi_value, 0);
    EXPECT_FALSE(On(g_homeNextUnreadButton));
    EXPECT_FALSE(On(g_homeMarkAllReadButton));
    Inbox()[0].mb_read = 0;
    for (int tick = 0; tick < 5; ++tick)
        frametest::Tick(*m_headless);
    EXPECT_FALSE(On(g_homeNextUnreadButton));
    (void)frametest::RecordFrame(Game());
    Enter();
    EXPECT_EQ(g_shownNewsItem, 0) << "the new visit opens on the unread item";
}

// An entry right after another, with no frame between (the shell choosing
// the item to show), keeps the selected item; after a frame an entry jumps
// to the newest unread item.
TEST_F(HomeInboxTest, AnEntryRightAfterAnotherKeepsTheShellsItem)
{
    for (const bool frameBetween : {false, true}) {
        SCOPED_TRACE(frameBetween ? "a frame between" : "no frame between");
        Inbox() = PlainItems(4);
        (void)frametest::RecordFrame(Game());
        Enter();
        ASSERT_EQ(g_shownNewsItem, 3);
        if (frameBetween)
            (void)frametest::RecordFrame(Game());
        g_shownNewsItem = 1;
        Enter();
        EXPECT_EQ(g_shownNewsItem, frameBetween ? 2 : 1);
        EXPECT_EQ(g_newsPanelText, frameBetween ? "Body of Item 2" : "Body of Item 1");
        EXPECT_EQ(Inbox()[1].mb_read, 0) << "the shell's choice is not marked read";
    }
}

// The shell's Continue on a day held by an item awaiting a reply enters
// the page once, after frames: the held item stays selected (with its
// reply buttons) rather than a newer unread item.
TEST_F(HomeInboxTest, TheItemThatHoldsTheDayStaysSelected)
{
    CNewsItem held = ContractReminder(9);
    held.mb_read = 1;
    Inbox() = {MakeItem(1, 7001, false, false, false, 4, "Newer news"), held};
    g_shownNewsItem = 1;
    (void)frametest::RecordFrame(Game());
    Enter();
    EXPECT_EQ(g_shownNewsItem, 1);
    EXPECT_EQ(g_shownNewsItemId, 9);
    EXPECT_TRUE(Shown(g_homePositiveButton));
    EXPECT_EQ(Inbox()[0].mb_read, 0);
}

// A headline click selects the item in that row, as far as the list is
// scrolled, and reads it; the wheel scrolls one row a notch, within the
// range.
TEST_F(HomeInboxTest, AHeadlineClickSelectsTheItemOfItsRow)
{
    Inbox() = PlainItems(8);
    Enter();
    Wheel(-1);
    Wheel(-1);
    EXPECT_EQ(g_homeHeadlineBar->mi_value, 2);
    EXPECT_EQ(Listed().front(), "Item 5");
    frametest::Click(*m_headless, 500, 325 + 20 * 1 + 5);
    EXPECT_EQ(g_shownNewsItem, 4);
    EXPECT_EQ(Inbox()[4].mb_read, 1);
    EXPECT_EQ(g_shownNewsItemId, 104);
    EXPECT_EQ(g_newsPanelText, "Body of Item 4");
    EXPECT_EQ(MarkedRow(), 1) << "a click does not scroll";
    for (int notch = 0; notch < 5; ++notch)
        Wheel(-1);
    EXPECT_EQ(g_homeHeadlineBar->mi_value, 3);
    Wheel(1);
    EXPECT_EQ(g_homeHeadlineBar->mi_value, 2);
}

// Wherever the list was scrolled, the item "Next Unread", "<" or ">"
// selects is in view: the list brings it to the top row, or as near as
// the range allows.
TEST_F(HomeInboxTest, TheSelectedItemIsAlwaysInView)
{
    Inbox() = PlainItems(10, {0, 1, 2, 3, 4, 5, 6, 7});
    Enter();
    ASSERT_EQ(g_shownNewsItem, 9);
    for (int notch = 0; notch < 5; ++notch)
        Wheel(-1);
    ASSERT_EQ(g_homeHeadlineBar->mi_value, 5);
    ClickButton(g_homeNextUnreadButton);
    EXPECT_EQ(g_shownNewsItem, 8);
    EXPECT_EQ(MarkedRow(), 0);
    EXPECT_EQ(g_homeHeadlineBar->mi_value, 1);
    ClickButton(g_homeNextButton);
    EXPECT_EQ(g_shownNewsItem, 9);
    EXPECT_EQ(MarkedRow(), 0);
    for (int step = 0; step < 8; ++step)
        ClickButton(g_homePreviousButton);
    EXPECT_EQ(g_shownNewsItem, 1);
    EXPECT_EQ(MarkedRow(), 3) << "the oldest items share the last page";
    EXPECT_EQ(g_homeHeadlineBar->mi_value, 5);

    // The shell chooses an item between ticks (its scan after a day step):
    // the list follows it at the next tick.
    g_shownNewsItem = 9;
    frametest::Tick(*m_headless);
    EXPECT_EQ(MarkedRow(), 0);
    EXPECT_EQ(g_homeHeadlineBar->mi_value, 0);
}

// A visit opens with the newest items at the top of the list: the unread
// item it selects is brought into view without scrolling them away when it
// is among the newest five, and onto the bottom row when it is older.
TEST_F(HomeInboxTest, AVisitKeepsTheNewestItemsInViewAsItSelectsTheNewestUnread)
{
    struct Case {
        const char* what;
        std::initializer_list<int> read;
        int selected, scroll, row;
    };
    const Case cases[] = {
        {"the newest unread", {}, 9, 0, 0},
        {"three newer items read", {7, 8, 9}, 6, 0, 3},
        {"the fifth newest", {6, 7, 8, 9}, 5, 0, 4},
        {"an older one", {3, 4, 5, 6, 7, 8, 9}, 2, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Inbox() = PlainItems(10, c.read);
        // The list was left scrolled on the last visit.
        Enter();
        for (int notch = 0; notch < 5; ++notch)
            Wheel(-1);
        (void)frametest::RecordFrame(Game());
        for (int i = 0; i < 10; ++i)
            Inbox()[static_cast<size_t>(i)].mb_read = std::find(c.read.begin(), c.read.end(), i) != c.read.end();
        Enter();
        EXPECT_EQ(g_shownNewsItem, c.selected);
        EXPECT_EQ(g_homeHeadlineBar->mi_value, c.scroll);
        EXPECT_EQ(MarkedRow(), c.row);
    }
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

// The headline rows keep their marks apart whatever the month: the date,
// the current item's ">>>", the unread "*" and the headline never touch,
// with the widest dates of the year listed.
TEST_F(HomePageTest, TheDateTheMarkerAndTheHeadlineNeverTouch)
{
    std::vector<CNewsItem> items;
    for (int month = 1; month <= 12; ++month) {
        CNewsItem item = MakeItem(200 + month, 7001, false, false, false, month == 11 ? 7 : 28, "Squad news");
        item.mi_month = month;
        items.push_back(item);
    }
    for (int first = 0; first + HOME_HEADLINE_ROWS <= 12; first += HOME_HEADLINE_ROWS) {
        SCOPED_TRACE("from month " + std::to_string(12 - first));
        Inbox() = items;
        for (size_t k = 0; k < Inbox().size(); ++k)
            Inbox()[k].mb_read = (k % 2) ? 1 : 0;
        // The newest on the top row, the rest below it, all marked in turn.
        const int top = 11 - first;
        for (int row = 0; row < HOME_HEADLINE_ROWS; ++row) {
            g_shownNewsItem = top - row;
            Enter();
            g_shownNewsItem = top - row;
            std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
            std::vector<CWidgetDrawCall> rows;
            for (const CWidgetDrawCall& call : frame)
                if (call.mi_kind == DRAW_TEXT && call.mi_x >= 207 && call.mi_y >= 325 &&
                    call.mi_y < 325 + 20 * HOME_HEADLINE_ROWS)
                    rows.push_back(call);
            EXPECT_EQ(textoverlap::Overlaps(rows, 4), std::vector<std::string>{}) << "row " << row;
            if (first == 0 && row == 3)
                Screenshot("home_news_dates");
        }
    }
}

// Every hint of the home page and of the shell's side bar stands where it
// covers no other control and none of the page's texts.
TEST_F(HomePageTest, HintsCoverNoControlAndNoTextOfThePage)
{
    Inbox() = {MakeItem(1, 7001, false, false, false, 1, "Oldest"), MakeItem(2, 7001, false, false, false, 2, "Second")};
    Enter();
    const int shown = hintcheck::ExpectEveryHintClear(Game());
    EXPECT_GE(shown, 10) << "the side bar's buttons and the page's";
    // The side bar's Options button, its hint shown, for the eye.
    for (CWidget* w : hintcheck::HintedWidgets(Game()))
        if (std::string(w->ms_caption) == "Options") {
            w->mi_hoverStart = WidgetClockNow() - 1'000'000'000'000LL;
            Screenshot("hint_home_options");
            w->mi_hoverStart = HOVER_UNSET;
        }
}

} // namespace homepagetest
