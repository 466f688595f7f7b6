// The players' day: fitness for the rested, injuries healing by a day, and
// the daily injury draw of every club with players to spare.
#include "CoachingFixture.h"

#include "career/CareerSeams.h"
#include "career/DailyUpdates.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace playerconditiontest {

namespace {

class PlayerConditionTest : public CoachingWorldTest {
protected:
    void SetUp() override
    {
        CoachingWorldTest::SetUp();
        SetCareerSeamWatcher([this](const char* step) { m_seams.emplace_back(step); });
    }
    void TearDown() override
    {
        SetCareerSeamWatcher({});
        CoachingWorldTest::TearDown();
    }

    // Injury types with ids 0, 1, 2, ... keeping the given days out.
    static void AddInjuryTypes(std::initializer_list<int32_t> daysOut)
    {
        int32_t id = 0;
        for (int32_t days : daysOut) {
            CInjuryType type;
            type.mi_id = id++;
            type.mi_daysOut = days;
            g_InjuryTypes.push_back(type);
        }
    }

    // A club of `size` fit players of the given injury proneness.
    CTeam& AddSquad(int32_t clubId, int size, int32_t proneness = 0)
    {
        CTeam& club = AddClub(clubId, 1);
        for (int i = 0; i < size; ++i) {
            const int p = AddPlayer(30);
            g_Players[static_cast<size_t>(p)].mi_injuryProneness = proneness;
            g_Players[static_cast<size_t>(p)].mi_morale = 80;
            g_Players[static_cast<size_t>(p)].mf_fitness = 100.0f;
            club.mi_squad[i] = p;
        }
        return club;
    }

    static CPlayer& At(int32_t index) { return g_Players[static_cast<size_t>(index)]; }

    // The squad's players injured now.
    static std::vector<int32_t> Injured(const CTeam& club)
    {
        std::vector<int32_t> out;
        for (int32_t slot : club.mi_squad) {
            if (slot > 0 && static_cast<size_t>(slot) < g_Players.size() && At(slot).mb_injured)
                out.push_back(slot);
        }
        return out;
    }

    // Every player of the squad fit again, as if nothing had happened.
    static void HealSquad(const CTeam& club)
    {
        for (int32_t slot : club.mi_squad) {
            if (slot > 0 && static_cast<size_t>(slot) < g_Players.size())
                At(slot).mb_injured = 0;
        }
    }

    // Runs the day `days` times, each day on a fresh squad, and gives the
    // injuries of each day.
    std::vector<int> InjuriesPerDay(const CTeam& club, int days)
    {
        std::vector<int> perDay;
        for (int d = 0; d < days; ++d) {
            HealSquad(club);
            UpdatePlayerCondition();
            perDay.push_back(static_cast<int>(Injured(club).size()));
        }
        return perDay;
    }

    std::vector<std::string> m_seams;
};

int Total(const std::vector<int>& counts)
{
    int total = 0;
    for (int c : counts)
        total += c;
    return total;
}

// ------------------------------------------------------------- fitness

// Players neither injured nor picked in their club's eleven gain 15 a day,
// spinners 18, up to 100; this happens even in a world without injury types.
TEST_F(PlayerConditionTest, RestedPlayersRegainFitness)
{
    struct Case {
        int32_t bowlingType;
        uint8_t injured, selected;
        float before, after;
    };
    const Case cases[] = {
        {0, 0, 0, 50.0f, 65.0f}, {1, 0, 0, 50.0f, 65.0f}, {4, 0, 0, 84.5f, 99.5f},
        {4, 0, 0, 90.0f, 100.0f}, {5, 0, 0, 50.0f, 68.0f}, {6, 0, 0, 83.0f, 100.0f},
        {6, 0, 0, 100.0f, 100.0f}, {2, 1, 0, 40.0f, 40.0f}, {5, 0, 1, 40.0f, 40.0f},
    };
    for (bool withInjuryTypes : {false, true}) {
        SCOPED_TRACE(withInjuryTypes ? "with injury types" : "without injury types");
        g_Players.resize(1);
        g_InjuryTypes.clear();
        if (withInjuryTypes)
            AddInjuryTypes({10});
        for (const Case& c : cases) {
            CPlayer& p = At(AddPlayer(30));
            p.mi_bowlingType = c.bowlingType;
            p.mb_injured = c.injured;
            p.mi_injuryDays = 50;
            p.mb_reservedFlag652 = c.selected;
            p.mf_fitness = c.before;
        }
        UpdatePlayerCondition();
        for (size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(g_Players[i + 1].mf_fitness, cases[i].after) << "case " << i;
    }
}

// ------------------------------------------------------------- healing

// Injury days go down by one a day; a player recovers when they drop below
// 0, with his recovery news. Without injury types nobody heals.
TEST_F(PlayerConditionTest, InjuriesHealByADayAndRecoveryIsNews)
{
    const int a = AddPlayer(30), b = AddPlayer(30), c = AddPlayer(30);
    At(a).mb_injured = 1;
    At(a).mi_injuryDays = 2;
    At(b).mb_injured = 1;
    At(b).mi_injuryDays = 0;
    At(c).mi_injuryDays = 0; // not injured: left alone

    UpdatePlayerCondition();
    EXPECT_EQ(At(a).mi_injuryDays, 2);
    EXPECT_TRUE(m_seams.empty());

    AddInjuryTypes({10});
    UpdatePlayerCondition();
    EXPECT_EQ(At(a).mi_injuryDays, 1);
    EXPECT_EQ(At(a).mb_injured, 1);
    EXPECT_EQ(At(b).mi_injuryDays, -1);
    EXPECT_EQ(At(b).mb_injured, 0);
    EXPECT_EQ(At(c).mi_injuryDays, 0);
    EXPECT_EQ(m_seams, std::vector<std::string>{"PostRecoveryNews " + std::to_string(b)});

    UpdatePlayerCondition();
    UpdatePlayerCondition();
    EXPECT_EQ(At(a).mb_injured, 0);
    EXPECT_EQ(m_seams.back(), "PostRecoveryNews " + std::to_string(a));
    EXPECT_EQ(m_seams.size(), 2u);
}

// ------------------------------------------------------------ injuries

// A proneness up to 12 gives a 1 in 105 chance a day, above 12 none.
TEST_F(PlayerConditionTest, InjuryChanceByProneness)
{
    AddInjuryTypes({3});
    constexpr int DAYS = 2000, SQUAD = 40;
    struct Case {
        int32_t proneness;
        bool immune;
    };
    for (const Case& c : {Case{0, false}, Case{12, false}, Case{-20, false}, Case{13, true}, Case{40, true}}) {
        SCOPED_TRACE(c.proneness);
        g_Teams.clear();
        g_Players.resize(1);
        GameSrand(2024);
        const CTeam& club = AddSquad(1101, SQUAD, c.proneness);
        const int total = Total(InjuriesPerDay(club, DAYS));
        if (c.immune) {
            EXPECT_EQ(total, 0);
        } else {
            const double expected = DAYS * SQUAD / 105.0; // about 762
            EXPECT_GT(total, expected * 0.85);
            EXPECT_LT(total, expected * 1.15);
        }
    }
}

// Injuries only strike while more than 12 players are available: 13
// available lose at most one a day (14 may lose two); a club with four
// injured, or playing today, loses none. Players away with their nation or
// rested count as unavailable.
TEST_F(PlayerConditionTest, AClubKeepsTwelveAvailablePlayers)
{
    AddInjuryTypes({500}); // nobody heals during the test
    struct Case {
        const char* name;
        int squad;
        int alreadyInjured;
        int away;
        bool playsToday;
        int maxPerDay; // -1: some day sees more than one
    };
    const Case cases[] = {
        {"13 available", 13, 0, 0, false, 1},
        {"14 available", 14, 0, 0, false, -1},
        {"12 available", 12, 0, 0, false, 0},
        {"16 with 4 away", 16, 0, 4, false, 0},
        {"17 with 4 away", 17, 0, 4, false, 1},
        {"4 injured", 40, 4, 0, false, 0},
        {"3 injured", 40, 3, 0, false, -1},
        {"plays today", 40, 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_Teams.clear();
        g_Players.resize(1);
        GameSrand(99);
        CTeam& club = AddSquad(1101, c.squad, 0);
        club.mb_playsToday = c.playsToday ? 1 : 0;
        for (int i = 0; i < c.away; ++i) {
            // Half away with their nation, half rested by it.
            CPlayer& away = At(club.mi_squad[i]);
            (i % 2 == 0 ? away.mb_onNationalDuty : away.mb_rested) = 1;
        }
        std::vector<int> perDay;
        for (int d = 0; d < 800; ++d) {
            HealSquad(club);
            for (int i = 0; i < c.alreadyInjured; ++i) {
                At(club.mi_squad[c.squad - 1 - i]).mb_injured = 1;
                At(club.mi_squad[c.squad - 1 - i]).mi_injuryDays = 30;
            }
            UpdatePlayerCondition();
            perDay.push_back(static_cast<int>(Injured(club).size()) - c.alreadyInjured);
        }
        const int most = *std::max_element(perDay.begin(), perDay.end());
        if (c.maxPerDay < 0)
            EXPECT_GT(most, 1);
        else
            EXPECT_EQ(most, c.maxPerDay);
    }
}

// A player away on national duty can be struck by the draw: it costs the
// club an available player for the day, but he is not injured.
TEST_F(PlayerConditionTest, PlayersOnNationalDutyAreNeverInjured)
{
    AddInjuryTypes({5});
    GameSrand(5);
    CTeam& club = AddSquad(1101, 40, 0);
    for (int i = 0; i < 20; ++i)
        At(club.mi_squad[i]).mb_onNationalDuty = 1;
    int injured = 0;
    for (int d = 0; d < 1500; ++d) {
        HealSquad(club);
        UpdatePlayerCondition();
        for (int32_t p : Injured(club)) {
            EXPECT_EQ(At(p).mb_onNationalDuty, 0);
            ++injured;
        }
    }
    EXPECT_GT(injured, 0);
}

// Every injury type id from 0 to the last is drawn, the days come from the
// type, the news names the player and morale drops 5 a day of the injury,
// never below 1.
TEST_F(PlayerConditionTest, AnInjuryTakesItsTypesDaysAndCostsMorale)
{
    const std::vector<int32_t> daysOut = {2, 7, 20, 0};
    AddInjuryTypes({2, 7, 20, 0});
    GameSrand(31);
    CTeam& club = AddSquad(1101, 40, 0);
    std::set<int32_t> drawn;
    int injuries = 0;
    for (int d = 0; d < 1500; ++d) {
        for (int32_t slot : club.mi_squad) {
            At(slot).mb_injured = 0;
            At(slot).mi_morale = 80;
            At(slot).mi_injuryTypeId = -7;
        }
        m_seams.clear();
        UpdatePlayerCondition();
        std::vector<std::string> news;
        for (int32_t p : Injured(club)) {
            const CPlayer& player = At(p);
            ASSERT_GE(player.mi_injuryTypeId, 0);
            ASSERT_LT(player.mi_injuryTypeId, 4);
            const int32_t days = daysOut[static_cast<size_t>(player.mi_injuryTypeId)];
            EXPECT_EQ(player.mi_injuryDays, days);
            EXPECT_EQ(player.mi_morale, std::max(1, 80 - 5 * days));
            drawn.insert(player.mi_injuryTypeId);
            news.push_back("PostInjuryNews " + std::to_string(p));
            ++injuries;
        }
        EXPECT_EQ(m_seams, news);
    }
    EXPECT_EQ(drawn, (std::set<int32_t>{0, 1, 2, 3}));
    EXPECT_GT(injuries, 100);
}

// Only squad slots holding a player of the table count: twelve real players
// with slots of numbers outside the table are not a squad with players to
// spare, and the bad slots are never read.
TEST_F(PlayerConditionTest, OnlyRealSquadPlayersCount)
{
    AddInjuryTypes({5});
    GameSrand(8);
    CTeam& club = AddSquad(1101, 12, 0);
    const int32_t bad[] = {-1, -500, 100000, static_cast<int32_t>(g_Players.size()), 0};
    for (int i = 0; i < 20; ++i)
        club.mi_squad[12 + i] = bad[i % std::size(bad)];
    EXPECT_EQ(Total(InjuriesPerDay(club, 1000)), 0);

    // One more real player gives the club one to spare.
    const int extra = AddPlayer(30);
    club.mi_squad[39] = extra;
    EXPECT_GT(Total(InjuriesPerDay(club, 1000)), 0);
}

} // namespace

} // namespace playerconditiontest
