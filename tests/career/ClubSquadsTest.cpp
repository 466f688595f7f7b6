// Club money, ratings and squads: the wage bill and the budget left, the
// role counts of the transfer market, compaction, the topping up of club
// squads and the career's start-up steps on the generated world.
#include "SquadFixture.h"

#include "career/CareerProblems.h"
#include "career/CareerStartup.h"
#include "career/ClubSquads.h"
#include "tests/common/GeneratedWorld.h"
#include "world/GameRand.h"
#include "world/PlayerMovement.h"
#include "world/TransferOffer.h"
#include "world/TeamOps.h"
#include "world/WorldLoad.h"

#include <cmath>
#include <string>

namespace clubsquadstest {

namespace {

constexpr int FOREIGN_NATION = 9;  // no rule lets its players represent TEST_NATION
constexpr int OTHER_CLUB = 1800;
constexpr int APRIL_NATION = 2;
const char* const RAN_OUT = "We've ran out of players to assign, extremely unlikely but maybe trouble ahead";

int CountLines(const std::string& text)
{
    int n = 0;
    for (const std::string& line : CareerProblems())
        n += line == text ? 1 : 0;
    return n;
}

class ClubSquadsTest : public SquadWorldTest {
protected:
    void SetUp() override
    {
        SquadWorldTest::SetUp();
        ClearCareerProblems();
        GameSrand(17);
        m_calendar.m_date.mi_year = 2007;
        m_calendar.m_date.mi_month = 4;
        m_calendar.m_date.mi_day = 1;
        m_calendar.m_date.mi_seasonId = 364;
    }
    void TearDown() override
    {
        ClearCareerProblems();
        SquadWorldTest::TearDown();
    }

    // A player under an October contract: wage per year and years left.
    int AddContracted(int wage, int years, int nationality = TEST_NATION)
    {
        CPlayer p = PlainPlayer(5);
        p.mi_nationality = nationality;
        p.mi_octoberTeam = TEST_CLUB;
        p.m_octoberContract.mi_wage = wage;
        p.m_octoberContract.mi_years = years;
        return Add(p);
    }

    // A player of a nation with the given clubs for the two seasons.
    int AddFree(int nationality, int aprilTeam = 0, int octoberTeam = 0)
    {
        CPlayer p = PlainPlayer(5);
        p.mi_nationality = nationality;
        p.mi_aprilTeam = aprilTeam;
        p.mi_octoberTeam = octoberTeam;
        return Add(p);
    }

    CTeam& Club() { return *FindTeam(TEST_CLUB); }
};

// ---------------------------------------------------------------- money

// What the club may still promise: every contract for its coming season
// counts, one-season deals too, until the season turns (the year served, 0
// left); a retiring player only while it is the club's season (he is paid
// until its end); every offer out or agreed at its offered wage, none
// refused or done; 15000 is kept for each place short of 21.
TEST_F(ClubSquadsTest, WageBudgetLeftCountsEveryContractForTheSeasonAndEveryOpenOffer)
{
    struct Case {
        const char* name;
        int32_t seasonId; // 364 an April season, 365 the October club's own
        int lasting;      // two years left
        int lastYear;     // one year left: a one-season deal
        int served;       // no year left: not counted
        int retiring;     // three years left but retiring at the season's end
        std::vector<int32_t> offerStates;
        int64_t expected; // half of 1000000 less the counted wages and the places kept
    };
    const Case cases[] = {
        {"twenty counted", 364, 20, 0, 0, 0, {}, 500000 - 200000 - 15000},
        {"twenty-one counted", 364, 21, 0, 0, 0, {}, 500000 - 210000},
        {"one-season deals count", 364, 10, 11, 0, 0, {}, 500000 - 210000},
        {"a served contract does not", 364, 20, 0, 1, 0, {}, 500000 - 200000 - 15000},
        {"retiring, off season", 364, 20, 0, 0, 1, {}, 500000 - 200000 - 15000},
        {"retiring, in season", 365, 20, 0, 0, 1, {}, 500000 - 210000},
        {"twenty-two counted", 364, 22, 0, 0, 0, {}, 500000 - 220000},
        {"open and agreed offers count", 365, 18, 0, 0, 0,
         {OFFER_NEW, OFFER_REPRICE, OFFER_AGREED, OFFER_ACCEPTED, OFFER_REFUSED, OFFER_DONE},
         500000 - 180000 - 4 * 10000},
        {"none counted", 364, 0, 0, 3, 3, {OFFER_REFUSED}, 500000 - 21 * 15000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearWorldTables();
        m_calendar.m_date.mi_seasonId = c.seasonId;
        g_Players.push_back(PlainPlayer(11));
        std::vector<int> squad;
        for (const auto& [count, years] : {std::pair{c.lasting, 2}, {c.lastYear, 1}, {c.served, 0}})
            for (int i = 0; i < count; ++i)
                squad.push_back(AddContracted(10000, years));
        for (int i = 0; i < c.retiring; ++i) {
            squad.push_back(AddContracted(10000, 3));
            g_Players.back().mb_retiringAtSeasonEnd = 1;
        }
        CTeam& club = AddClub(squad);
        club.mf_balance = 1000000.0f;
        for (int32_t state : c.offerStates) {
            CTransferOffer offer;
            offer.mi_player = AddFree(TEST_NATION);
            offer.mi_clubId = TEST_CLUB;
            offer.mi_state = state;
            offer.mi_offeredWage = 10000;
            g_TransferOffers.push_back(offer);
        }
        EXPECT_EQ(club.GetWageBudgetLeft(), c.expected);
        EXPECT_EQ(club.GetWageBudget().mi_halfBalance, 500000);
    }
}

TEST_F(ClubSquadsTest, WageBillReadsTheContractOfTheClubsSeason)
{
    // Each player has an April and an October contract; the club's country
    // decides which one counts.
    CPlayer p = PlainPlayer(5);
    p.m_aprilContract.mi_wage = 30000;
    p.m_octoberContract.mi_wage = 50000;
    const int a = Add(p);
    p.m_aprilContract.mi_wage = 1000;
    p.m_octoberContract.mi_wage = 2000;
    const int b = Add(p);
    // Empty slots, the placeholder and a slot beyond the player table add
    // nothing.
    CTeam& october = AddClub({a, 0, b, 0, 9999});
    EXPECT_EQ(october.GetWageBill(), 52000);

    CTeam& april = AddClub({a, b}, OTHER_CLUB);
    april.mi_countryId = APRIL_NATION;
    EXPECT_EQ(april.GetWageBill(), 31000);

    // The budget left reads the same block.
    for (int i : {a, b})
        g_Players[i].m_aprilContract.mi_years = 3;
    april.mf_balance = 100000.0f;
    EXPECT_EQ(april.GetWageBudgetLeft(), 50000 - 31000 - 19 * 15000);
}

TEST_F(ClubSquadsTest, SalaryBudgetsAreHalfTheBalanceTruncatedBelowClub5000)
{
    struct Case {
        int32_t id;
        float balance;
        int32_t budget;
    };
    const Case cases[] = {
        {1000, 123457.0f, 61728},
        {4999, 675001.0f, 337500},
        {4998, -3.0f, -1},       // towards zero
        {5000, 800000.0f, 77},   // untouched
    };
    for (const Case& c : cases) {
        CTeam& club = AddClub({}, c.id);
        club.mf_balance = c.balance;
        club.mi_seasonStartBudget = 77;
    }
    SetTeamSalaryBudgets();
    for (const Case& c : cases)
        EXPECT_EQ(FindTeam(c.id)->mi_seasonStartBudget, c.budget) << c.id;
}

// ------------------------------------------------------- ratings and counts

TEST_F(ClubSquadsTest, AverageRatingsOverTheFilledSlots)
{
    // Overall rating: (4 batting + 4 bowling + 2 keeping skills) / 10;
    // skill sum: 4 batting skills + bowling skill.
    const int a = Add(Batsman(3, 50)); // overall (200 + 10 + 10) / 10 = 22, skill sum 210
    const int b = Add(Bowler(1, 90));  // overall (160 + 90 + 10) / 10 = 26, skill sum 250
    CTeam& club = AddClub({0, a, 0, b});
    EXPECT_FLOAT_EQ(club.GetAverageOverallRating(), 24.0f);
    EXPECT_FLOAT_EQ(club.GetAverageSkillSum(), 230.0f);

    CTeam& empty = AddClub({}, OTHER_CLUB);
    EXPECT_FLOAT_EQ(empty.GetAverageOverallRating(), 1.0f);
    EXPECT_FLOAT_EQ(empty.GetAverageSkillSum(), 0.0f);
}

TEST_F(ClubSquadsTest, RoleCountsTakeOnlyPlayersStayingUnderContract)
{
    AddNation();
    auto contracted = [&](CPlayer p) {
        p.mi_octoberTeam = TEST_CLUB;
        p.m_octoberContract.mi_years = 1;
        return Add(p);
    };
    CPlayer foreignSpinner = Bowler(6, 50, 9);
    foreignSpinner.mi_nationality = FOREIGN_NATION;
    std::vector<int> squad = {
        contracted(Batsman(1, 50)),  // opener: counters 1 and 2
        contracted(Batsman(4, 50)),  // top order: counter 2
        contracted(Keeper(6, 50)),   // keeper: counters 3 and 4
        contracted(Bowler(1, 50)),   // fast: counter 5
        contracted(Bowler(2, 50)),   // fast-medium: counter 5
        contracted(Bowler(3, 50)),   // medium-fast: none
        contracted(Bowler(5, 50)),   // finger spin: counter 6
        contracted(foreignSpinner),  // wrist spin, overseas: counters 6 and 9
    };
    // Not counted: no contract years left, retiring, signed elsewhere, and an
    // April contract that a club of an October country does not read.
    CPlayer opener = Batsman(1, 50);
    squad.push_back(Add(opener));
    opener.m_octoberContract.mi_years = 2;
    opener.mb_retiringAtSeasonEnd = 1;
    squad.push_back(Add(opener));
    opener.mb_retiringAtSeasonEnd = 0;
    opener.mb_signedForOtherClub = 1;
    squad.push_back(Add(opener));
    opener.mb_signedForOtherClub = 0;
    opener.m_octoberContract.mi_years = 0;
    opener.m_aprilContract.mi_years = 3;
    squad.push_back(Add(opener));

    CTeam& club = AddClub(squad);
    int32_t counters[CTeam::ROLE_COUNTERS];
    std::fill(std::begin(counters), std::end(counters), 99);
    club.CountSquadRoles(counters);
    const int32_t expected[CTeam::ROLE_COUNTERS] = {1, 2, 1, 1, 2, 2, 0, 0, 1};
    for (int i = 0; i < CTeam::ROLE_COUNTERS; ++i)
        EXPECT_EQ(counters[i], expected[i]) << "counter " << i + 1;
}

TEST_F(ClubSquadsTest, CompactSquadKeepsOrderAndRecountsOverseas)
{
    CCountry& nation = AddNation();
    nation.mb_overseasRule = 1;
    const int home = AddFree(TEST_NATION);
    const int foreign = AddFree(FOREIGN_NATION);
    const int registered = AddFree(FOREIGN_NATION); // overseas-registered: may represent
    g_Players[registered].mb_overseasRegistration = 1;
    const int secondPassport = AddFree(FOREIGN_NATION);
    g_Players[secondPassport].mi_secondNationality = TEST_NATION;
    const int foreign2 = AddFree(FOREIGN_NATION);

    CTeam& club = AddClub({});
    const int32_t before[] = {0, foreign, 0, home, registered, 0, 0, secondPassport, foreign2};
    std::copy(std::begin(before), std::end(before), club.mi_squad);
    club.mi_squad[CTeam::SQUAD_SLOTS - 1] = home; // the last slot moves up too
    club.mi_overseasCount = 7;

    EXPECT_EQ(club.GetOverseasPlayers(), (std::vector<int32_t>{foreign, foreign2}));
    club.CompactSquad();
    const std::vector<int32_t> after(club.mi_squad, club.mi_squad + 7);
    EXPECT_EQ(after, (std::vector<int32_t>{foreign, home, registered, secondPassport, foreign2, home, 0}));
    for (int i = 6; i < CTeam::SQUAD_SLOTS; ++i)
        EXPECT_EQ(club.mi_squad[i], 0) << i;
    EXPECT_EQ(club.mi_overseasCount, 2);
    EXPECT_EQ(club.GetOverseasPlayers(), (std::vector<int32_t>{foreign, foreign2}));
}

TEST_F(ClubSquadsTest, ClearSelectionEmptiesTheElevenAndItsFlags)
{
    const int a = Add(Batsman(1, 50));
    const int b = Add(Batsman(2, 50));
    const int bystander = Add(Batsman(3, 50));
    for (int i : {a, b, bystander})
        g_Players[i].mb_reservedFlag652 = 1;
    CTeam& club = AddClub({a, b, bystander});
    std::fill(std::begin(club.mi_eleven), std::end(club.mi_eleven), -1);
    club.mi_eleven[0] = b;
    club.mi_eleven[4] = a;
    club.mi_eleven[10] = 5000; // damaged: beyond the player table
    club.ClearSelection();
    for (int32_t slot : club.mi_eleven)
        EXPECT_EQ(slot, -1);
    EXPECT_EQ(g_Players[a].mb_reservedFlag652, 0);
    EXPECT_EQ(g_Players[b].mb_reservedFlag652, 0);
    EXPECT_EQ(g_Players[bystander].mb_reservedFlag652, 1);
}

// ---------------------------------------------------------------- squads

// The pool of the four passes, laid out against index order so that the
// pass order shows: each pass's player has a lower index than the last.
class AssignPlayersTest : public ClubSquadsTest {
protected:
    void SetUp() override
    {
        ClubSquadsTest::SetUp();
        AddNation().mi_maxOverseas = 5;
        AddNation(FOREIGN_NATION);
        // The placeholder would suit pass 1 if anything looked at it.
        g_Players[0].mi_nationality = TEST_NATION;
        m_pass4 = AddFree(FOREIGN_NATION, OTHER_CLUB, 0);
        m_pass3 = AddFree(FOREIGN_NATION);
        m_retired = AddFree(TEST_NATION);
        g_Players[m_retired].mb_retired = 1;
        m_taken = AddFree(TEST_NATION, 0, OTHER_CLUB); // plays for another club this season
        m_pass2 = AddFree(TEST_NATION, OTHER_CLUB, 0);
        m_pass1 = AddFree(TEST_NATION);
        AddClub({});
        Club().mf_balance = 400000.0f;
        AddClub({}, OTHER_CLUB);
    }

    std::vector<int32_t> OctoberTeams() const
    {
        std::vector<int32_t> teams;
        for (const CPlayer& p : g_Players)
            teams.push_back(p.mi_octoberTeam);
        return teams;
    }

    int m_pass1 = 0, m_pass2 = 0, m_pass3 = 0, m_pass4 = 0, m_retired = 0, m_taken = 0;
};

TEST_F(AssignPlayersTest, FourPassesInOrderWithChairmansPurchasesOnlyFromTheFirstTwo)
{
    struct Case {
        int wanted;
        std::vector<int> joined; // in pass order
        bool ranOut;
    };
    // Indices are fixed by SetUp; a lambda keeps the table readable.
    auto run = [&](const Case& c) {
        ClearCareerProblems();
        g_PlayerMovements.clear();
        for (int i : {m_pass1, m_pass2, m_pass3, m_pass4}) {
            g_Players[i].mi_octoberTeam = 0;
            g_Players[i].m_octoberContract = CContract();
        }
        const std::vector<int32_t> before = OctoberTeams();
        EXPECT_EQ(AssignPlayersToTeam(TEST_CLUB, c.wanted), static_cast<int>(c.joined.size()));

        std::vector<int32_t> expected = before;
        for (int i : c.joined)
            expected[i] = TEST_CLUB;
        EXPECT_EQ(OctoberTeams(), expected);
        for (int i : c.joined) // a wage demand for the club's (October) block
            EXPECT_GE(g_Players[i].m_octoberContract.mi_wage, 10000) << i;
        EXPECT_EQ(g_Players[m_pass2].mi_aprilTeam, OTHER_CLUB);

        std::vector<int32_t> logged;
        for (const CPlayerMovement& line : g_PlayerMovements) {
            EXPECT_EQ(line.mi_from, MOVEMENT_CHAIRMAN);
            EXPECT_EQ(line.mi_to, TEST_CLUB);
            EXPECT_EQ(line.m_date.mi_seasonId, 364);
            logged.push_back(line.mi_player);
        }
        std::vector<int32_t> chairman;
        for (int i : c.joined)
            if (i == m_pass1 || i == m_pass2)
                chairman.push_back(i);
        EXPECT_EQ(logged, chairman);
        EXPECT_EQ(CountLines(RAN_OUT), c.ranOut ? 1 : 0);
        EXPECT_EQ(CareerProblems().size(), c.ranOut ? 1u : 0u);
    };
    const Case cases[] = {
        {0, {}, false},
        {1, {m_pass1}, false},
        {2, {m_pass1, m_pass2}, false},
        {3, {m_pass1, m_pass2, m_pass3}, false},
        {4, {m_pass1, m_pass2, m_pass3, m_pass4}, false},
        {6, {m_pass1, m_pass2, m_pass3, m_pass4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        run(c);
    }
}

TEST_F(AssignPlayersTest, AClubOfTheAprilCountryFillsItsAprilSlots)
{
    // The same pool for a club of country 2: its own players are the
    // country's, and a player's free slot is his April one.
    CTeam& april = AddClub({}, 1900);
    april.mi_countryId = APRIL_NATION;
    const int own = AddFree(APRIL_NATION, 0, OTHER_CLUB);
    EXPECT_EQ(AssignPlayersToTeam(1900, 1), 1);
    EXPECT_EQ(g_Players[own].mi_aprilTeam, 1900);
    EXPECT_EQ(g_Players[own].mi_octoberTeam, OTHER_CLUB);
    EXPECT_GE(g_Players[own].m_aprilContract.mi_wage, 10000);
    ASSERT_EQ(g_PlayerMovements.size(), 1u);
    EXPECT_EQ(g_PlayerMovements[0].mi_player, own);
}

TEST_F(AssignPlayersTest, TheOverseasLimitStopsTheLastTwoPasses)
{
    // The club's squad already holds one overseas player.
    const int signed1 = AddFree(FOREIGN_NATION, 0, TEST_CLUB);
    Club().mi_squad[0] = signed1;
    struct Case {
        int32_t limit;
        std::vector<int> joined;
    };
    const Case cases[] = {
        {1, {m_pass1, m_pass2}},          // at the limit already
        {2, {m_pass1, m_pass2, m_pass3}}, // one more, then full
        {-1, {m_pass1, m_pass2, m_pass3, m_pass4}}, // no limit known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        ClearCareerProblems();
        for (int i : {m_pass1, m_pass2, m_pass3, m_pass4})
            g_Players[i].mi_octoberTeam = 0;
        FindCountry(TEST_NATION)->mi_maxOverseas = c.limit;
        EXPECT_EQ(AssignPlayersToTeam(TEST_CLUB, 4), static_cast<int>(c.joined.size()));
        for (int i : {m_pass1, m_pass2, m_pass3, m_pass4}) {
            const bool joined = std::find(c.joined.begin(), c.joined.end(), i) != c.joined.end();
            EXPECT_EQ(g_Players[i].mi_octoberTeam, joined ? TEST_CLUB : 0) << i;
        }
        EXPECT_EQ(CountLines(RAN_OUT), c.joined.size() < 4 ? 1 : 0);
    }
}

TEST_F(AssignPlayersTest, AnUnknownClubIsOneProblemLineAndNothingElse)
{
    const std::vector<int32_t> before = OctoberTeams();
    const uint32_t seed = 99;
    GameSrand(seed);
    const int expectedDraw = GameRand();
    GameSrand(seed);
    EXPECT_EQ(AssignPlayersToTeam(4321, 3), 0);
    EXPECT_EQ(OctoberTeams(), before);
    EXPECT_TRUE(g_PlayerMovements.empty());
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_NE(CareerProblems()[0].find("4321"), std::string::npos);
    EXPECT_EQ(GameRand(), expectedDraw); // no wage demand was drawn
}

TEST_F(ClubSquadsTest, TopUpBringsClubsBelow3000To22)
{
    AddNation().mi_maxOverseas = 5;
    std::vector<int> squad;
    for (int i = 0; i < 18; ++i)
        squad.push_back(AddFree(TEST_NATION, 0, TEST_CLUB));
    AddClub(squad);
    std::vector<int> full;
    for (int i = 0; i < 22; ++i)
        full.push_back(AddFree(TEST_NATION, 0, OTHER_CLUB));
    AddClub(full, OTHER_CLUB);
    CTeam& high = AddClub({}, 3000); // above the range: left alone
    high.mi_countryId = TEST_NATION;
    for (int i = 0; i < 10; ++i)
        AddFree(TEST_NATION);

    TopUpClubSquads();
    RebuildTeamSquads();
    auto size = [](int32_t id) {
        const CTeam& t = *FindTeam(id);
        return static_cast<int>(std::count_if(std::begin(t.mi_squad), std::end(t.mi_squad),
                                              [](int32_t s) { return s > 0; }));
    };
    EXPECT_EQ(size(TEST_CLUB), 22);
    EXPECT_EQ(size(OTHER_CLUB), 22);
    EXPECT_EQ(size(3000), 0);
    EXPECT_EQ(g_PlayerMovements.size(), 4u);
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(ClubSquadsTest, YouthFillsClubsBelow3000To16)
{
    std::vector<int> squad;
    for (int i = 0; i < 14; ++i)
        squad.push_back(AddFree(TEST_NATION, 0, TEST_CLUB));
    AddClub(squad);
    AddClub({1, 2, 3}, 3000);
    const size_t players = g_Players.size();

    FillTeamSquadsWithYouth();
    ASSERT_EQ(g_Players.size(), players + 2);
    const CTeam& club = *FindTeam(TEST_CLUB);
    EXPECT_EQ(club.mi_squad[14], static_cast<int32_t>(players));
    EXPECT_EQ(club.mi_squad[15], static_cast<int32_t>(players + 1));
    EXPECT_EQ(club.mi_squad[16], 0);
    EXPECT_EQ(FindTeam(3000)->mi_squad[3], 0);
    ASSERT_EQ(g_PlayerMovements.size(), 2u);
    EXPECT_EQ(g_PlayerMovements[0].mi_from, MOVEMENT_YOUTH);
}

// The career's start-up steps on the world the build generates, loaded as a
// new career loads it.
TEST(ClubSquadsGeneratedWorld, StartUpGivesEveryClubHalfItsBalanceAndSixteenPlayers)
{
    InstallCareerStartup();
    LoadGeneratedWorld();
    SetStartupSeam(StartupSeam::CAREER_INIT, nullptr);

    ASSERT_FALSE(g_Teams.empty());
    int budgets = 0;
    for (const CTeam& team : g_Teams) {
        if (team.mi_id >= 5000)
            continue;
        ++budgets;
        EXPECT_EQ(team.mi_seasonStartBudget, static_cast<int32_t>(std::trunc(team.mf_balance / 2.0f)))
            << team.mi_id;
        if (team.mi_id < 3000) {
            const int n = static_cast<int>(std::count_if(std::begin(team.mi_squad), std::end(team.mi_squad),
                                                         [](int32_t s) { return s > 0; }));
            EXPECT_GE(n, YOUTH_SQUAD_SIZE) << team.mi_id;
        }
    }
    EXPECT_GT(budgets, 0);
    ClearWorldTables();
}

} // namespace

} // namespace clubsquadstest
