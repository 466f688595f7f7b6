// A player's injury and recovery in the news: the user coaches of his two
// clubs, the club of this month's season named, and the day's fitness step
// that posts them.
#include "CoachingFixture.h"

#include "career/CareerSeams.h"
#include "career/DailyUpdates.h"

#include <string>
#include <vector>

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

} // namespace
