// A player's injury and recovery in the news: the user coaches of his two
// clubs, the club of this month's season named, and the day's fitness step
// that posts them; an injury item keeps the injury it was made with.
#include "CoachingFixture.h"

#include "SaveTestHelpers.h"

#include "career/CareerSeams.h"
#include "career/DailyUpdates.h"
#include "career/PlayerDevelopment.h"
#include "career/SaveFile.h"

#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace injurynewstest {

namespace {

constexpr int32_t APRIL_CLUB = 1001;
constexpr int32_t OCTOBER_CLUB = 1002;
constexpr int32_t OTHER_CLUB = 1003;

class InjuryNewsTest : public CoachingWorldTest {
protected:
    void SetUp() override
    {
        CoachingWorldTest::SetUp();
        for (int32_t id : {APRIL_CLUB, OCTOBER_CLUB, OTHER_CLUB})
            AddClub(id);
        m_player = AddPlayer(30);
        Player().mi_aprilTeam = APRIL_CLUB;
        Player().mi_octoberTeam = OCTOBER_CLUB;
    }

    CPlayer& Player() { return g_Players[static_cast<size_t>(m_player)]; }

    // A user coach of the club (0: none).
    void AddUserOf(int32_t clubId)
    {
        AddHumanCoach(static_cast<int32_t>(900 + g_UserCoaches.size()));
        g_UserCoaches.back().m_coach.mi_teamId = clubId;
    }

    int32_t m_player = 0;
};

TEST_F(InjuryNewsTest, ReachesTheCoachesOfBothClubsAndNamesThisMonthsClub)
{
    struct Case {
        const char* name;
        int month;
        int32_t aprilClub, octoberClub;
        std::vector<int32_t> coachClubs;   // one user coach per entry
        std::vector<size_t> pendingCounts; // events waiting for each coach
        int32_t namedClub;
    };
    const Case cases[] = {
        {"July names the April club", 7, APRIL_CLUB, OCTOBER_CLUB, {OTHER_CLUB, OCTOBER_CLUB, APRIL_CLUB},
         {0, 1, 1}, APRIL_CLUB},
        {"December names the October club", 12, APRIL_CLUB, OCTOBER_CLUB, {APRIL_CLUB, OCTOBER_CLUB}, {1, 1},
         OCTOBER_CLUB},
        {"July without an April club names the October club", 7, 0, OCTOBER_CLUB, {OCTOBER_CLUB, 0}, {1, 0},
         OCTOBER_CLUB},
        {"a coach of both clubs reads it twice", 5, APRIL_CLUB, APRIL_CLUB, {APRIL_CLUB}, {2}, APRIL_CLUB},
        {"no coach of his clubs, no news", 7, APRIL_CLUB, OCTOBER_CLUB, {OTHER_CLUB, 0}, {0, 0}, 0},
        {"no clubs, no news even for coaches without one", 7, 0, 0, {0}, {0}, 0},
    };
    for (const int32_t newsType : {NEWS_PLAYER_INJURED, NEWS_PLAYER_RECOVERY}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " / news type " + std::to_string(newsType));
            g_UserCoaches.clear();
            for (int32_t club : c.coachClubs)
                AddUserOf(club);
            Player().mi_aprilTeam = c.aprilClub;
            Player().mi_octoberTeam = c.octoberClub;
            Player().mi_injuryDays = 12;
            Player().mi_injuryTypeId = 3;
            m_calendar.m_date.mi_month = c.month;
            m_calendar.m_date.mi_day = 31;
            m_calendar.m_date.mi_year = 2008;

            if (newsType == NEWS_PLAYER_INJURED)
                CPlayer::PostInjuryNews(m_player);
            else
                CPlayer::PostRecoveryNews(m_player);

            for (size_t i = 0; i < g_UserCoaches.size(); ++i) {
                const CUserCoach& coach = g_UserCoaches[i];
                EXPECT_TRUE(coach.mv_inbox.empty());
                ASSERT_EQ(coach.mv_pendingNews.size(), c.pendingCounts[i]) << "coach " << i;
                for (const CNewsEvent& e : coach.mv_pendingNews) {
                    CNewsEvent expected = MakeNewsEvent(newsType, TomorrowsDate());
                    expected.mv_bindings = {{LINK_PLAYER, m_player}, {LINK_CLUB, c.namedClub}};
                    // An injury carries its days out and its type.
                    if (newsType == NEWS_PLAYER_INJURED) {
                        expected.mb_out = 1;
                        expected.mi_number1 = 12;
                        expected.mi_number2 = 3;
                    }
                    EXPECT_EQ(e, expected);
                }
            }
        }
    }
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(InjuryNewsTest, TheDaysFitnessStepPostsARecoveryAndTracesIt)
{
    std::vector<std::string> steps;
    SetCareerSeamWatcher([&steps](const char* step) { steps.emplace_back(step); });
    AddUserOf(APRIL_CLUB);
    CInjuryType type;
    type.mi_id = 0;
    type.mi_daysOut = 3;
    g_InjuryTypes.push_back(type);
    // His last day out: the injury ends this morning. (His club has no squad
    // to lose anyone else.)
    Player().mb_injured = 1;
    Player().mi_injuryDays = 0;

    UpdatePlayerCondition();
    SetCareerSeamWatcher({});

    EXPECT_EQ(steps, std::vector<std::string>{"PostRecoveryNews " + std::to_string(m_player)});
    ASSERT_EQ(g_UserCoaches[0].mv_pendingNews.size(), 1u);
    EXPECT_EQ(g_UserCoaches[0].mv_pendingNews[0].mi_newsType, NEWS_PLAYER_RECOVERY);
    // Delivered the next morning: dated tomorrow.
    EXPECT_EQ(g_UserCoaches[0].mv_pendingNews[0].mi_day, 11);
    EXPECT_EQ(g_UserCoaches[0].mv_pendingNews[0].mi_month, 5);
}

// The injury tags of an item, as the home page expands them.
std::string InjuryWords(const CNewsItem& item)
{
    return ExpandNewsText(item, "<injurylength> with <injurydesc>");
}

// The user coaches through block 8 of a saved game alone and back.
std::vector<CUserCoach> SavedAndLoaded(std::vector<CUserCoach> coaches)
{
    const std::vector<uint8_t> bytes = EncodeWith(save::UserCoachesBlock<save::Encoder>, coaches);
    std::vector<CUserCoach> loaded;
    EXPECT_EQ(ReadBlock(8, "user coaches", save::UserCoachesBlock<save::Decoder>, bytes, loaded), "");
    return loaded;
}

TEST_F(InjuryNewsTest, TheItemKeepsTheInjuryItWasMadeWith)
{
    AddUserOf(APRIL_CLUB);
    for (const auto& [id, name, days] : {std::tuple{0, "hamstring strain", 9}, std::tuple{1, "broken finger", 40},
                                         std::tuple{2, "sprained ankle", 3}}) {
        CInjuryType type;
        type.mi_id = id;
        std::snprintf(type.ms_name, sizeof type.ms_name, "%s", name);
        type.mi_daysOut = days;
        g_InjuryTypes.push_back(type);
    }
    // A squad with players to spare: the day's fitness step injures one.
    CTeam& club = *FindTeam(APRIL_CLUB);
    for (int slot = 0; slot < 16; ++slot) {
        club.mi_squad[slot] = AddPlayer(30);
        g_Players.back().mi_aprilTeam = APRIL_CLUB;
    }
    CUserCoach& user = g_UserCoaches[0];
    int32_t hurt = 0;
    for (uint32_t seed = 1; hurt == 0 && seed < 1000; ++seed) {
        user.mv_pendingNews.clear();
        for (int32_t slot : club.mi_squad)
            if (slot > 0)
                g_Players[static_cast<size_t>(slot)].mb_injured = 0;
        GameSrand(seed);
        UpdatePlayerCondition();
        if (user.mv_pendingNews.size() == 1)
            hurt = user.mv_pendingNews[0].mv_bindings[0].mi_id;
    }
    ASSERT_GT(hurt, 0);
    CPlayer& player = g_Players[static_cast<size_t>(hurt)];
    const std::string words = std::string(InjuryDurationText(player.mi_injuryDays)) + " with " +
                              g_InjuryTypes[static_cast<size_t>(player.mi_injuryTypeId)].ms_name;
    const int days = player.mi_injuryDays;

    // Saved while it waits for the morning, it is delivered all the same.
    std::vector<CUserCoach> loaded = SavedAndLoaded(g_UserCoaches);
    ASSERT_EQ(loaded.size(), 1u);
    m_calendar.m_date.NextDay();
    const CDate& today = m_calendar.m_date;
    user.DeliverNews(today.mi_day, today.mi_month, today.mi_year);
    loaded[0].DeliverNews(today.mi_day, today.mi_month, today.mi_year);
    ASSERT_EQ(user.mv_inbox.size(), 1u);
    ASSERT_EQ(loaded[0].mv_inbox.size(), 1u);
    EXPECT_EQ(InjuryWords(loaded[0].mv_inbox[0]), words);

    // While his club plays every day nobody else is hurt.
    club.mb_playsToday = 1;
    struct Stage {
        const char* name;
        std::function<void()> step;
    };
    const Stage stages[] = {
        {"as delivered", [] {}},
        {"fit again",
         [&] {
             for (int day = 0; day <= days; ++day)
                 UpdatePlayerCondition();
             ASSERT_EQ(player.mb_injured, 0);
             ASSERT_EQ(player.mi_injuryDays, -1);
         }},
        {"hurt anew, worse", [&] {
             player.mb_injured = 1;
             player.mi_injuryDays = 300;
             player.mi_injuryTypeId = (player.mi_injuryTypeId + 1) % 3;
         }},
        {"the inbox saved and loaded", [&] { g_UserCoaches = SavedAndLoaded(g_UserCoaches); }},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        stage.step();
        ASSERT_EQ(g_UserCoaches[0].mv_inbox.size(), 1u);
        EXPECT_EQ(InjuryWords(g_UserCoaches[0].mv_inbox[0]), words);
    }
}

TEST_F(InjuryNewsTest, AnItemMadeWithoutItsInjuryReadsThePlayersOwn)
{
    // An item from an older save names the player but not the injury: it
    // reads his injury as it stands, never a negative count of days.
    CInjuryType type;
    std::snprintf(type.ms_name, sizeof type.ms_name, "hamstring strain");
    g_InjuryTypes.push_back(type);
    CNewsItem item;
    item.mi_newsType = NEWS_PLAYER_INJURED;
    item.mi_subject1 = m_player;
    const struct {
        int days;
        uint8_t injured;
        const char* words;
    } cases[] = {
        {20, 1, "about three weeks with hamstring strain"},
        {0, 1, "a few days with hamstring strain"},
        {-1, 0, "a few days with hamstring strain"},
    };
    for (const auto& c : cases) {
        Player().mi_injuryDays = c.days;
        Player().mb_injured = c.injured;
        EXPECT_EQ(InjuryWords(item), c.words) << c.days;
    }
}

TEST_F(InjuryNewsTest, ItemsAboutARetiredPlayerGoOnNamingHimOnceHisRecordIsANewPlayers)
{
    AddUserOf(OCTOBER_CLUB);
    CInjuryType type;
    type.mi_id = 0;
    std::snprintf(type.ms_name, sizeof type.ms_name, "%s", "torn hamstring");
    type.mi_daysOut = 20;
    g_InjuryTypes.push_back(type);
    std::snprintf(Player().ms_firstName, sizeof Player().ms_firstName, "%s", "Ross");
    std::snprintf(Player().ms_surname, sizeof Player().ms_surname, "%s", "Garnett");
    Player().mi_injuryDays = 20;
    Player().mi_injuryTypeId = 0;
    const int32_t partner = AddPlayer(30);
    std::snprintf(g_Players[static_cast<size_t>(partner)].ms_surname, sizeof Player().ms_surname, "%s", "Hale");
    m_calendar.m_date.mi_month = 9;

    // Items that name him by his index: his injury and his recovery, a
    // record partnership with him as its second batsman, a one-day win he
    // made with the bat.
    CPlayer::PostInjuryNews(m_player);
    CPlayer::PostRecoveryNews(m_player);
    CUserCoach& user = g_UserCoaches[0];
    CNewsEvent record = MakeNewsEvent(NEWS_RECORD_PARTNERSHIP, TomorrowsDate());
    record.mv_bindings = {{LINK_PLAYER, partner}, {LINK_PLAYER, m_player}};
    record.mi_number1 = 1;
    record.mi_number2 = 212;
    record.mi_recordClass = 1;
    user.mv_pendingNews.push_back(record);
    CNewsEvent report = MakeNewsEvent(NEWS_MATCH_TOP_SCORER, TomorrowsDate());
    report.mv_bindings = {{LINK_PLAYER, m_player}};
    report.mi_number1 = 88;
    report.mi_team1 = OCTOBER_CLUB;
    report.mi_team2 = APRIL_CLUB;
    user.mv_pendingNews.push_back(report);
    const CDate tomorrow = TomorrowsDate();
    user.DeliverNews(tomorrow.mi_day, tomorrow.mi_month, tomorrow.mi_year);
    ASSERT_EQ(user.mv_inbox.size(), 4u);
    std::vector<std::string> bodies;
    for (const CNewsItem& item : user.mv_inbox) {
        bodies.push_back(ExpandNewsText(item, item.ms_body));
        EXPECT_NE(item.ms_headline.find("Garnett"), std::string::npos) << item.ms_headline;
        EXPECT_NE(bodies.back().find("Garnett"), std::string::npos) << bodies.back();
    }

    // At the change of season he retires: his record becomes a new young
    // player's, with another name.
    RetirePlayer(m_player);
    ASSERT_STRNE(Player().ms_surname, "Garnett");
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_EQ(ExpandNewsText(user.mv_inbox[i], user.mv_inbox[i].ms_body), bodies[i]) << i;
    // His partner is still himself: his name is still read from his record.
    EXPECT_NE(user.mv_inbox[2].ms_body.find("<p1>"), std::string::npos) << user.mv_inbox[2].ms_body;

    // The same after a save and a load.
    const std::vector<CUserCoach> loaded = SavedAndLoaded(g_UserCoaches);
    ASSERT_EQ(loaded.size(), 1u);
    ASSERT_EQ(loaded[0].mv_inbox.size(), bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_EQ(ExpandNewsText(loaded[0].mv_inbox[i], loaded[0].mv_inbox[i].ms_body), bodies[i]) << i;
    EXPECT_TRUE(CareerProblems().empty());
}

// News about him that has not reached the inbox when he retires (posted
// for tomorrow, or for a later day) arrives as he retires, dated today, and
// names him; news about other players waits for its day.
TEST_F(InjuryNewsTest, NewsNotYetDeliveredAboutARetiringPlayerNamesHimAndNotTheNewPlayer)
{
    AddUserOf(OCTOBER_CLUB);
    std::snprintf(Player().ms_firstName, sizeof Player().ms_firstName, "%s", "Ross");
    std::snprintf(Player().ms_surname, sizeof Player().ms_surname, "%s", "Garnett");
    const int32_t other = AddPlayer(30);
    std::snprintf(g_Players[static_cast<size_t>(other)].ms_surname, sizeof Player().ms_surname, "%s", "Hale");
    CUserCoach& user = g_UserCoaches[0];
    CDate later = TomorrowsDate();
    later.NextDay();
    CNewsEvent retiring = MakeNewsEvent(NEWS_PLAYER_RETIRING, TomorrowsDate());
    retiring.mv_bindings = {{LINK_PLAYER, m_player}, {LINK_CLUB, OCTOBER_CLUB}};
    CNewsEvent report = MakeNewsEvent(NEWS_MATCH_TOP_SCORER, later);
    report.mv_bindings = {{LINK_PLAYER, m_player}};
    report.mi_number1 = 88;
    CNewsEvent hale = MakeNewsEvent(NEWS_PLAYER_RETIRING, TomorrowsDate());
    hale.mv_bindings = {{LINK_PLAYER, other}, {LINK_CLUB, OCTOBER_CLUB}};
    user.mv_pendingNews = {hale, retiring, report};

    RetirePlayer(m_player);
    ASSERT_STRNE(Player().ms_surname, "Garnett");
    ASSERT_EQ(user.mv_inbox.size(), 2u);
    for (const CNewsItem& item : user.mv_inbox) {
        EXPECT_NE(item.ms_headline.find("Garnett"), std::string::npos) << item.ms_headline;
        EXPECT_NE(ExpandNewsText(item, item.ms_body).find("Garnett"), std::string::npos) << item.ms_body;
        EXPECT_EQ(item.mi_day, m_calendar.m_date.mi_day);
        EXPECT_EQ(item.mi_month, m_calendar.m_date.mi_month);
    }
    EXPECT_EQ(user.mv_inbox[0].mi_newsType, NEWS_PLAYER_RETIRING);
    EXPECT_EQ(user.mv_inbox[1].mi_newsType, NEWS_MATCH_TOP_SCORER);
    ASSERT_EQ(user.mv_pendingNews.size(), 1u);
    EXPECT_EQ(user.mv_pendingNews[0].mv_bindings[0].mi_id, other);
    EXPECT_TRUE(CareerProblems().empty());
}

} // namespace

} // namespace injurynewstest
