// Posting news to the user coaches and delivering it into their inboxes.
#include "career/News.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace newsdeliverytest {

namespace {

class NewsDelivery : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearWorldTables();
        g_UserCoaches.clear();
        g_lastNewsItemId = 0;
        m_calendar = CCalendar();
        m_savedCalendar = g_pCalendar;
        g_pCalendar = &m_calendar;
    }
    void TearDown() override
    {
        SetNewsDeliveryWatcher({});
        g_pCalendar = m_savedCalendar;
        g_UserCoaches.clear();
        ClearWorldTables();
        g_lastNewsItemId = 0;
    }

    static CDate Date(int day, int month, int year)
    {
        CDate date;
        date.mi_day = day;
        date.mi_month = month;
        date.mi_year = year;
        return date;
    }

    // An event of a type with no reply, numbered in its first value field
    // so that tests can follow it into the inbox.
    static CNewsEvent Event(int32_t type, int number, const CDate& date)
    {
        CNewsEvent event = MakeNewsEvent(type, date);
        event.mi_number1 = number;
        return event;
    }

    static void AddClub(int id, int country)
    {
        CTeam team;
        team.mi_id = id;
        team.mi_countryId = country;
        g_Teams.push_back(team);
    }

    CUserCoach& AddCoach(int clubId = 0)
    {
        g_UserCoaches.emplace_back();
        g_UserCoaches.back().m_coach.mi_teamId = clubId;
        return g_UserCoaches.back();
    }

    static std::vector<int> Numbers(const std::vector<CNewsItem>& inbox)
    {
        std::vector<int> numbers;
        for (const CNewsItem& item : inbox)
            numbers.push_back(item.mi_number1);
        return numbers;
    }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
};

TEST_F(NewsDelivery, EventsDueByTheDateArriveInQueueOrderWithTheirOwnDates)
{
    CUserCoach& coach = AddCoach();
    const CDate yesterday = Date(9, 5, 2007), today = Date(10, 5, 2007), tomorrow = Date(11, 5, 2007);
    coach.mv_pendingNews = {Event(NEWS_COMPETITION_WON, 1, today), Event(NEWS_COMPETITION_WON, 2, tomorrow),
                            Event(NEWS_COMPETITION_WON, 3, yesterday), Event(NEWS_COMPETITION_WON, 4, today)};
    g_lastNewsItemId = 41;

    coach.DeliverNews(10, 5, 2007);
    ASSERT_EQ(Numbers(coach.mv_inbox), (std::vector<int>{1, 3, 4}));
    // Consecutive ids in queue order; each item keeps its event's date.
    EXPECT_EQ(coach.mv_inbox[0].mi_id, 42);
    EXPECT_EQ(coach.mv_inbox[1].mi_id, 43);
    EXPECT_EQ(coach.mv_inbox[2].mi_id, 44);
    EXPECT_EQ(coach.mv_inbox[1].mi_day, 9);
    EXPECT_EQ(coach.mv_inbox[2].mi_day, 10);
    // Tomorrow's event waits for its day.
    ASSERT_EQ(coach.mv_pendingNews.size(), 1u);
    EXPECT_EQ(coach.mv_pendingNews[0].mi_number1, 2);

    // A date in another month and year compares as a date, not day by day.
    coach.mv_pendingNews.push_back(Event(NEWS_COMPETITION_WON, 5, Date(28, 12, 2006)));
    coach.mv_pendingNews.push_back(Event(NEWS_COMPETITION_WON, 6, Date(1, 1, 2008)));
    coach.DeliverNews(11, 5, 2007);
    EXPECT_EQ(Numbers(coach.mv_inbox), (std::vector<int>{1, 3, 4, 2, 5}));
    ASSERT_EQ(coach.mv_pendingNews.size(), 1u);
    EXPECT_EQ(coach.mv_pendingNews[0].mi_number1, 6);
}

// The day's processing hands tomorrow's news over in the morning: those
// items read the morning's date, never one the career has not reached,
// while news held back past its day keeps its own.
TEST_F(NewsDelivery, NewsHandedOverAheadOfItsDayIsDatedTheDayItArrives)
{
    CUserCoach& coach = AddCoach();
    coach.mv_pendingNews = {Event(NEWS_PLAYER_INJURED, 1, Date(1, 1, 2008)),
                            Event(NEWS_PLAYER_INJURED, 2, Date(30, 12, 2007)),
                            Event(NEWS_PLAYER_INJURED, 3, Date(31, 12, 2007)),
                            Event(NEWS_PLAYER_INJURED, 4, Date(2, 1, 2008))};

    coach.DeliverNews(1, 1, 2008, 31, 12, 2007);
    ASSERT_EQ(Numbers(coach.mv_inbox), (std::vector<int>{1, 2, 3}));
    const std::vector<CDate> dates = {Date(31, 12, 2007), Date(30, 12, 2007), Date(31, 12, 2007)};
    for (size_t i = 0; i < dates.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(coach.mv_inbox[i].mi_day, dates[i].mi_day);
        EXPECT_EQ(coach.mv_inbox[i].mi_month, dates[i].mi_month);
        EXPECT_EQ(coach.mv_inbox[i].mi_year, dates[i].mi_year);
    }
    ASSERT_EQ(coach.mv_pendingNews.size(), 1u);
    EXPECT_EQ(coach.mv_pendingNews[0].mi_number1, 4);
}

// Two items of one day never read alike. An innings that enters the List A
// book and the ODI book is news twice on one day: with both headlines drawn
// alike (the generator seeded the same before each), the second takes the
// next text of its list, both naming the batsman, at the top of a table or
// lower down. An item of another day may repeat a headline, and a type
// with one text keeps it.
TEST_F(NewsDelivery, TwoItemsOfOneDayNeverShareAHeadline)
{
    CPlayer batsman;
    std::snprintf(batsman.ms_firstName, sizeof batsman.ms_firstName, "%s", "Ravi");
    std::snprintf(batsman.ms_surname, sizeof batsman.ms_surname, "%s", "Kumar");
    g_Players = {CPlayer(), batsman};
    const CDate yesterday = Date(9, 5, 2007), today = Date(10, 5, 2007);
    struct Case {
        const char* what;
        int32_t type;
        int32_t place;
        CDate first; // the day of the List A book's item
        bool apart;
    };
    const Case cases[] = {
        {"a record of one day in both books", NEWS_RECORD_INNINGS, 1, today, true},
        {"second place of one day in both books", NEWS_RECORD_INNINGS, 2, today, true},
        {"the List A record yesterday", NEWS_RECORD_INNINGS, 1, yesterday, false},
        {"a type with one text", NEWS_TRANSFER_OFFER_RECEIVED, 1, today, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_UserCoaches.clear();
        CUserCoach& coach = AddCoach();
        for (const int32_t book : {3, 4}) {
            const CDate day = book == 3 ? c.first : today;
            CNewsEvent event = MakeNewsEvent(c.type, day);
            event.mv_bindings = {{LINK_PLAYER, 1}};
            event.mi_number1 = 104;
            event.mi_recordPosition = c.place;
            event.mi_recordClass = book;
            coach.mv_pendingNews = {event};
            GameSrand(11);
            coach.DeliverNews(day.mi_day, day.mi_month, day.mi_year);
        }
        ASSERT_EQ(coach.mv_inbox.size(), 2u);
        const std::string& listA = coach.mv_inbox[0].ms_headline;
        const std::string& odi = coach.mv_inbox[1].ms_headline;
        EXPECT_NE(listA.find("Kumar"), std::string::npos) << listA;
        EXPECT_NE(odi.find("Kumar"), std::string::npos) << odi;
        EXPECT_EQ(listA != odi, c.apart) << listA << " / " << odi;
    }
}

TEST_F(NewsDelivery, ItemsTakeTheEventsFieldsFiveBindingsAndTheirReplyFlags)
{
    CUserCoach& coach = AddCoach();
    const CDate today = Date(2, 4, 2007);
    CNewsEvent event = MakeNewsEvent(NEWS_COMPETITION_WON, today);
    event.mi_value1 = 91;
    event.mi_value2 = 92;
    event.mi_number1 = 3;
    event.mb_out = 1;
    event.mi_number2 = 4;
    event.mi_subject1 = 5;
    event.mi_subject2 = 6;
    event.mi_team1 = 7;
    event.mi_team2 = 8;
    event.mi_matchId = 9;
    event.mi_recordsLink = 10;
    event.mi_value11 = 11;
    event.mi_recordPosition = 12;
    event.mi_recordClass = 13;
    event.mi_subject3 = 14;
    // Six bindings of a kind the texts do not bind into the value fields.
    for (int i = 1; i <= 6; ++i)
        event.mv_bindings.push_back({LINK_RECORDS, 1000 + i});
    coach.mv_pendingNews.push_back(event);
    coach.DeliverNews(2, 4, 2007);
    ASSERT_EQ(coach.mv_inbox.size(), 1u);
    const CNewsItem& item = coach.mv_inbox[0];
    EXPECT_EQ(item.mi_value2, 0);
    EXPECT_EQ(item.mi_number1, 3);
    EXPECT_EQ(item.mb_out, 1);
    EXPECT_EQ(item.mi_number2, 4);
    EXPECT_EQ(item.mi_subject1, 5);
    EXPECT_EQ(item.mi_subject2, 6);
    EXPECT_EQ(item.mi_team1, 7);
    EXPECT_EQ(item.mi_team2, 8);
    EXPECT_EQ(item.mi_matchId, 9);
    EXPECT_EQ(item.mi_recordsLink, 10);
    EXPECT_EQ(item.mi_value11, 11);
    EXPECT_EQ(item.mi_recordPosition, 12);
    EXPECT_EQ(item.mi_recordClass, 13);
    EXPECT_EQ(item.mi_subject3, 14);
    EXPECT_EQ(item.mi_newsType, NEWS_COMPETITION_WON);
    ASSERT_EQ(item.mv_bindings.size(), 5u);
    EXPECT_EQ(item.mv_bindings[4].mi_id, 1005);
    EXPECT_TRUE(item.ms_replyText.empty());

    // Reply flags by type: needs reply, accept, decline.
    struct Case {
        int32_t type;
        uint8_t needs, accept, decline;
    };
    const Case cases[] = {
        {NEWS_COACH_JOB_OFFER, 1, 1, 1},
        {NEWS_COACH_NATIONAL_JOB_OFFER, 1, 1, 1},
        {NEWS_TRANSFER_CONTRACTS_ENDING, 1, 1, 1},
        {NEWS_INTERNATIONAL_SQUAD_HOME_TEST, 1, 1, 0},
        {NEWS_INTERNATIONAL_SQUAD_HOME_ODI, 1, 1, 0},
        {NEWS_INTERNATIONAL_SQUAD_TOUR_TEST, 1, 1, 0},
        {NEWS_INTERNATIONAL_SQUAD_TOUR_ODI, 1, 1, 0},
        {NEWS_INTERNATIONAL_SQUAD_TOURNAMENT, 1, 1, 0},
        {NEWS_INTERNATIONAL_CENTRAL_CONTRACTS, 1, 1, 0},
        {NEWS_COMPETITION_WON, 0, 0, 0},
        {NEWS_COACH_APPLICATION, 0, 0, 0},
        {NEWS_TRANSFER_OFFER_RECEIVED, 0, 0, 0},
    };
    for (const Case& c : cases) {
        coach.mv_inbox.clear();
        coach.mv_pendingNews.push_back(MakeNewsEvent(c.type, today));
        coach.DeliverNews(2, 4, 2007);
        ASSERT_EQ(coach.mv_inbox.size(), 1u) << c.type;
        const CNewsItem& got = coach.mv_inbox[0];
        EXPECT_EQ(got.mb_needsReply, c.needs) << c.type;
        EXPECT_EQ(got.mb_acceptOffered, c.accept) << c.type;
        EXPECT_EQ(got.mb_declineOffered, c.decline) << c.type;
        EXPECT_EQ(got.mb_handled, 0) << c.type;
        EXPECT_EQ(got.mb_read, 0) << c.type;
    }
}

TEST_F(NewsDelivery, TheInboxKeepsAwaitingItemsLastAndDropsTheFirstOtherWhenFull)
{
    CUserCoach& coach = AddCoach();
    const CDate today = Date(2, 4, 2007);
    auto item = [](int number, uint8_t needsReply, uint8_t handled) {
        CNewsItem i;
        i.mi_number1 = number;
        i.mb_needsReply = needsReply;
        i.mb_handled = handled;
        return i;
    };

    // An awaiting item delivered earlier moves behind an answered item and
    // one that never needed a reply, which keep their order.
    coach.mv_inbox = {item(1, 1, 0), item(2, 1, 1), item(3, 0, 0)};
    coach.mv_pendingNews.push_back(Event(NEWS_COMPETITION_WON, 4, today));
    coach.DeliverNews(2, 4, 2007);
    EXPECT_EQ(Numbers(coach.mv_inbox), (std::vector<int>{2, 3, 4, 1}));

    // Full: the first item awaiting no reply gives way, wherever it stands.
    coach.mv_inbox.clear();
    for (int i = 0; i < CUserCoach::MAX_INBOX; ++i)
        coach.mv_inbox.push_back(item(100 + i, i < 3 ? 1 : 0, 0));
    coach.mv_pendingNews.push_back(Event(NEWS_COMPETITION_WON, 7, today));
    coach.DeliverNews(2, 4, 2007);
    ASSERT_EQ(coach.mv_inbox.size(), 50u);
    EXPECT_EQ(coach.mv_inbox[0].mi_number1, 104); // 103 was dropped
    EXPECT_EQ(coach.mv_inbox[46].mi_number1, 7);
    EXPECT_EQ(coach.mv_inbox[47].mi_number1, 100); // the awaiting three last
    for (int i = 47; i < 50; ++i)
        EXPECT_TRUE(coach.mv_inbox[static_cast<size_t>(i)].AwaitsReply());

    // Nothing but awaiting items: none is dropped, the inbox grows.
    coach.mv_inbox.clear();
    for (int i = 0; i < CUserCoach::MAX_INBOX; ++i)
        coach.mv_inbox.push_back(item(200 + i, 1, 0));
    coach.mv_pendingNews.push_back(Event(NEWS_COMPETITION_WON, 8, today));
    coach.DeliverNews(2, 4, 2007);
    ASSERT_EQ(coach.mv_inbox.size(), 51u);
    EXPECT_EQ(coach.mv_inbox[0].mi_number1, 8);
    EXPECT_EQ(coach.mv_inbox[1].mi_number1, 200);

    // Once they are answered, the next delivery brings the inbox back to
    // the limit, dropping the oldest first.
    for (CNewsItem& i : coach.mv_inbox)
        i.mb_handled = 1;
    coach.mv_pendingNews.push_back(Event(NEWS_COMPETITION_WON, 9, today));
    coach.DeliverNews(2, 4, 2007);
    ASSERT_EQ(coach.mv_inbox.size(), 50u);
    EXPECT_EQ(coach.mv_inbox[0].mi_number1, 201);
    EXPECT_EQ(coach.mv_inbox[49].mi_number1, 9);
}

// The delivery watcher is told of every item as it arrives, with the coach
// whose inbox takes it, even when the same delivery fills the inbox and
// drops the item again.
TEST_F(NewsDelivery, TheWatcherSeesEveryItemDeliveredEvenOneTheSameDeliveryDrops)
{
    AddCoach();
    AddCoach();
    const CDate today = Date(2, 4, 2007);
    using Seen = std::pair<const CUserCoach*, int>;
    std::vector<Seen> seen;
    SetNewsDeliveryWatcher([&seen](const CUserCoach& coach, const CNewsItem& item) {
        seen.emplace_back(&coach, item.mi_number1);
    });

    // One more than the inbox holds: the first of them gives way to the last.
    for (int number = 1; number <= CUserCoach::MAX_INBOX + 1; ++number)
        g_UserCoaches[0].mv_pendingNews.push_back(Event(NEWS_COMPETITION_WON, number, today));
    g_UserCoaches[1].mv_pendingNews.push_back(Event(NEWS_COMPETITION_WON, 100, today));
    g_UserCoaches[0].DeliverNews(2, 4, 2007);
    g_UserCoaches[1].DeliverNews(2, 4, 2007);
    ASSERT_EQ(seen.size(), 52u);
    for (int number = 1; number <= CUserCoach::MAX_INBOX + 1; ++number)
        EXPECT_EQ(seen[static_cast<size_t>(number - 1)], Seen(&g_UserCoaches[0], number));
    EXPECT_EQ(seen.back(), Seen(&g_UserCoaches[1], 100));
    ASSERT_EQ(g_UserCoaches[0].mv_inbox.size(), 50u);
    EXPECT_EQ(g_UserCoaches[0].mv_inbox.front().mi_number1, 2);

    // Once cleared, nobody is told.
    SetNewsDeliveryWatcher({});
    g_UserCoaches[1].mv_pendingNews.push_back(Event(NEWS_COMPETITION_WON, 101, today));
    g_UserCoaches[1].DeliverNews(2, 4, 2007);
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(g_UserCoaches[1].mv_inbox.size(), 2u);
}

TEST_F(NewsDelivery, TheCounterIsRestoredPastTheHighestIdHeld)
{
    AddCoach();
    AddCoach();
    CUserCoach& first = g_UserCoaches[0];
    CUserCoach& second = g_UserCoaches[1];
    first.mv_inbox.resize(1);
    first.mv_inbox[0].mi_id = 7;
    second.mv_inbox.resize(2);
    second.mv_inbox[0].mi_id = 12;
    second.mv_inbox[1].mi_id = 3;
    RestoreNewsItemCounter();
    EXPECT_EQ(g_lastNewsItemId, 12);
    second.mv_pendingNews.push_back(Event(NEWS_COMPETITION_WON, 1, Date(1, 1, 2000)));
    second.DeliverNews(1, 1, 2000);
    EXPECT_EQ(second.mv_inbox.back().mi_id, 13);

    // A counter already past every id held stays.
    g_lastNewsItemId = 40;
    RestoreNewsItemCounter();
    EXPECT_EQ(g_lastNewsItemId, 40);
}

TEST_F(NewsDelivery, ClubCoachNewsReachesCoachesOfTheSameCountryOrWithoutAClub)
{
    AddClub(1100, 1);
    AddClub(1101, 1);
    AddClub(1200, 2);
    AddCoach(0);      // no club
    AddCoach(1101);   // same country as the club in the news
    AddCoach(1200);   // another country
    AddCoach(1999);   // a club with no record
    const CDate date = Date(3, 4, 2007);

    for (int32_t type : {NEWS_COACH_APPOINTED, NEWS_COACH_SACKED}) {
        for (int32_t fieldSeven : {0, 1200, 1100}) {
            CNewsEvent event = MakeNewsEvent(type, date);
            event.mi_team1 = fieldSeven; // not what decides
            event.mv_bindings = {{LINK_STAFF, 5}, {LINK_CLUB, 1100}};
            EXPECT_TRUE(CNews::IsRecipient(event, 0)) << type << " " << fieldSeven;
            EXPECT_TRUE(CNews::IsRecipient(event, 1)) << type << " " << fieldSeven;
            EXPECT_FALSE(CNews::IsRecipient(event, 2)) << type << " " << fieldSeven;
            EXPECT_TRUE(CNews::IsRecipient(event, 3)) << type << " " << fieldSeven;
        }
    }
    // A club in the news with no record lets it through; so does an event
    // with no club at all.
    CNewsEvent unknownClub = MakeNewsEvent(NEWS_COACH_APPOINTED, date);
    unknownClub.mv_bindings = {{LINK_CLUB, 4242}};
    EXPECT_TRUE(CNews::IsRecipient(unknownClub, 2));
    EXPECT_TRUE(CNews::IsRecipient(MakeNewsEvent(NEWS_COACH_APPOINTED, date), 2));
    // Other body types reach everyone; an index outside the table no one.
    CNewsEvent other = MakeNewsEvent(NEWS_COACH_RESIGNED, date);
    other.mv_bindings = {{LINK_CLUB, 1100}};
    EXPECT_TRUE(CNews::IsRecipient(other, 2));
    EXPECT_FALSE(CNews::IsRecipient(other, 4));
    EXPECT_FALSE(CNews::IsRecipient(other, -1));

    // Posting: every coach in table order by default; a list in its own
    // order, twice for an index listed twice, skipping unknown indices.
    CNewsEvent sacked = MakeNewsEvent(NEWS_COACH_SACKED, date);
    sacked.mv_bindings = {{LINK_STAFF, 5}, {LINK_CLUB, 1100}, {LINK_CLUB, 1200}, {LINK_STAFF, 6},
                          {LINK_STAFF, 7}, {LINK_STAFF, 8}};
    CNews::PostEvent(sacked);
    EXPECT_EQ(g_UserCoaches[0].mv_pendingNews.size(), 1u);
    EXPECT_EQ(g_UserCoaches[1].mv_pendingNews.size(), 1u);
    EXPECT_EQ(g_UserCoaches[2].mv_pendingNews.size(), 0u);
    EXPECT_EQ(g_UserCoaches[3].mv_pendingNews.size(), 1u);
    EXPECT_EQ(g_UserCoaches[0].mv_pendingNews[0], sacked); // every binding kept
    CNews::PostEvent(other, {5, 1, 1, -3, 2});
    EXPECT_EQ(g_UserCoaches[0].mv_pendingNews.size(), 1u);
    EXPECT_EQ(g_UserCoaches[1].mv_pendingNews.size(), 3u);
    EXPECT_EQ(g_UserCoaches[2].mv_pendingNews.size(), 1u);
    EXPECT_EQ(g_UserCoaches[3].mv_pendingNews.size(), 1u);
}

TEST_F(NewsDelivery, ATournamentStartLeavesTheWorldAsItWas)
{
    CCountry nation;
    nation.mi_id = 4;
    nation.mi_squadType = 2;
    nation.mi_secondSquadType = 2;
    g_Countries.push_back(nation);
    CUserCoach& coach = AddCoach();
    CNewsEvent start = MakeNewsEvent(NEWS_INTERNATIONAL_TOURNAMENT_START, Date(5, 6, 2007));
    start.mv_bindings = {{LINK_COMPETITION, 505}, {LINK_NATION, 4}};
    coach.mv_pendingNews.push_back(start);
    coach.DeliverNews(5, 6, 2007);
    ASSERT_EQ(coach.mv_inbox.size(), 1u);
    EXPECT_EQ(g_Countries[0].mi_squadType, 2);
    EXPECT_EQ(g_Countries[0].mi_secondSquadType, 2);
}

} // namespace

} // namespace newsdeliverytest
