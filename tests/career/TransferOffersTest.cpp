// Contract offers: what the player asks, what the club offers, how much he
// likes it, who may sign whom, the candidate orders, and the club sums that
// read the offers.
#include "CoachingFixture.h"
#include "SquadFixture.h"

#include "career/CareerProblems.h"
#include "career/Transfers.h"
#include "world/GameRand.h"
#include "world/TransferOffer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace transferofferstest {

// The parity of a season id decides which clubs can sign: the rules tested below let October clubs
// such as this nation's sign in odd seasons like 365, and April clubs in even ones like 364.
constexpr int HOME_NATION = 3;     // an October country, not one of the five major nations
constexpr int APRIL_NATION = 2;    // its clubs play in the April seasons
constexpr int MAJOR_NATION = 4;    // its players are reluctant to go abroad
constexpr int HOME_CLUB = 3001;    // of HOME_NATION
constexpr int OTHER_CLUB = 3002;   // of HOME_NATION
constexpr int APRIL_CLUB = 2001;   // of APRIL_NATION
constexpr int MISSING_CLUB = 9999; // no record

// A player of the nation with an overall rating of `rating` (a multiple of
// 5 up to 80): the four batting skills and the four bowling skills share
// it, the keeping skills are 0.
CPlayer RatedPlayer(int rating, int nation = HOME_NATION)
{
    // A rating of 50 gives batting skills of 75 and bowling skills of 50. The halves are cut by
    // integer division, so 25 gives 37 and not 37.5.
    CPlayer p;
    p.mi_nationality = nation;
    p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = rating * 3 / 2;
    p.mi_bowlingSkill = p.mi_consistency = p.mi_variation = p.mi_movement = rating;
    p.mi_birthDay = 1;
    p.mi_birthMonth = 1;
    p.mi_birthYear = 1982; // 25 on the fixture's date
    // 30 matches is the lowest count that escapes the halved demand, so the default player asks
    // his full wage: 50 x 400 + 12000 = 32000 before the cut.
    p.m_stats[STATS_FIRST_CLASS].mi_matches = 30;
    p.mi_favouritePosition = 4;
    return p;
}

// The random cut and the seasons the next ComputeDemand will draw, without
// moving the generator.
struct Draws {
    // The cut is one of 1000, 1500 or 2000 dollars, and the seasons run from 1 to 3.
    int cut;
    int seasons;
};
Draws NextDraws()
{
    // The saved state is put back at the end, so the ComputeDemand that follows sees the same
    // numbers. Nothing else may draw from the generator between this call and that one.
    const uint32_t state = GameRandState();
    static const int cuts[] = {1000, 1500, 2000};
    // Members in a braced list are evaluated from left to right, so the cut takes the first number
    // and the seasons the second. ComputeDemand has to draw in that same order for the
    // expectations to hold.
    Draws d{cuts[GameRand() % 3], GameRand() % 3 + 1};
    GameRandSetState(state);
    return d;
}

// World shared by the tests of offers, rules and orders: four nations with the same overseas
// limits and three clubs with empty squads. A test adds its players, builds an offer with
// OfferFor, and may move the season with SetDate, which has to happen before the call under test
// because ages and signing seasons are read from the calendar.
class TransferOffersTest : public SquadWorldTest {
protected:
    void SetUp() override
    {
        // The base world is set up first, since the calls below add nations and clubs to it.
        SquadWorldTest::SetUp();
        ClearCareerProblems();
        // A fixed seed makes the random cuts and seasons the same on each run of a test.
        GameSrand(23);
        SetDate(365); // an October season
        // Space is reserved before anything is added, so records already in the tables do not move
        // while a test adds more. The references and pointers the tests hold to clubs and
        // countries depend on this, up to the reserved counts.
        g_Teams.reserve(16);
        g_Countries.reserve(16);
        g_Players.reserve(64);
        for (int nation : {HOME_NATION, APRIL_NATION, MAJOR_NATION, TEST_NATION}) {
            CCountry& c = AddNation(nation);
            // Two overseas places and three overseas seasons are the starting limits. Tests that
            // need other limits, or -1 for none, change the country's record themselves.
            c.mi_maxOverseas = 2;
            c.mi_maxOverseasSeasons = 3;
        }
        AddClubOf(HOME_CLUB, HOME_NATION);
        AddClubOf(OTHER_CLUB, HOME_NATION);
        AddClubOf(APRIL_CLUB, APRIL_NATION);
    }
    void TearDown() override
    {
        // The problem list is global, so it is emptied here as well as in SetUp, and entries a
        // test provoked on purpose do not reach the next one.
        ClearCareerProblems();
        SquadWorldTest::TearDown();
    }

    // 1 April 2007 (or 1 October for an odd season), with the season id.
    void SetDate(int seasonId)
    {
        m_calendar.m_date.mi_day = 1;
        // Even ids are April seasons and odd ids October ones. The year stays 2007 whatever the
        // id, so 366 is dated 1 April 2007, earlier than the October date of 365; only the parity
        // and the player's age on that day matter to these tests.
        m_calendar.m_date.mi_month = seasonId % 2 == 0 ? 4 : 10;
        m_calendar.m_date.mi_year = 2007;
        m_calendar.m_date.mi_seasonId = seasonId;
    }

    CTeam& AddClubOf(int id, int nation)
    {
        // The club starts with an empty squad. Tests that need players or overseas counts fill
        // them in by hand.
        CTeam& club = AddClub({}, id);
        club.mi_countryId = nation;
        // The rating scales an offer's score, which is the acceptance weight times this value.
        club.mf_teamRating = 40.0f;
        return club;
    }

    CTransferOffer OfferFor(int player, int club)
    {
        // Only the player and the club are filled in. The wages stay at their default of -1, which
        // the tests below also read as no offer.
        CTransferOffer offer;
        offer.mi_player = player;
        offer.mi_clubId = club;
        return offer;
    }
};

// --------------------------------------------------------------- the terms

TEST_F(TransferOffersTest, DemandByAgeRecordAndMatches)
{
    // The date decides the two birthday rows: born on 1 April 1984 he turns 23 today and is rated
    // as an adult, born a day later he is still 22 and gets the lower young player's rate.
    SetDate(364); // 1 April 2007
    struct Case {
        const char* name;
        int rating;
        int birthYear, birthMonth, birthDay;
        int firstClassMatches;
        int testMatches, testInnings, testRuns; // no not-outs
        int testWickets, testRunsConceded;
        bool retiredFromTests;
        // Kept apart from the expected wage because the cut is random. It already includes the
        // floor of 12000, which is applied before the cut.
        int beforeCut; // the demand before the random cut
    };
    // Worked rows: rating 20 gives 20 x 400 + 12000 = 20000, halved to 10000 and raised to 12000.
    // 1020 runs in 20 innings average 51, so 32000 x 1.4 = 44800. 480 runs for 20 wickets average
    // 24, also x 1.4. With both, the factors multiply: 32000 x 1.4 x 1.4 = 62720. The averages
    // need at least 16 Tests, and the bowling one more than 15 wickets.
    const Case cases[] = {
        {"23 or older: rating x 400 + 12000", 50, 1982, 1, 1, 30, 0, 0, 0, 0, 0, false, 32000},
        {"fewer than 30 first-class matches: half", 50, 1982, 1, 1, 29, 0, 0, 0, 0, 0, false, 16000},
        {"half below the floor: 12000", 20, 1982, 1, 1, 10, 0, 0, 0, 0, 0, false, 12000},
        {"23 today", 50, 1984, 4, 1, 30, 0, 0, 0, 0, 0, false, 32000},
        {"23 tomorrow: rating x 12.5 + 12000", 40, 1984, 4, 2, 30, 0, 0, 0, 0, 0, false, 12500},
        {"young and few matches: the floor", 40, 1988, 6, 1, 3, 0, 0, 0, 0, 0, false, 12000},
        {"Test average above 50: x 1.4", 50, 1982, 1, 1, 30, 16, 20, 1020, 0, 0, false, 44800},
        {"Test average above 40: x 1.2", 50, 1982, 1, 1, 30, 16, 20, 900, 0, 0, false, 38400},
        {"Test average of 40: nothing", 50, 1982, 1, 1, 30, 16, 20, 800, 0, 0, false, 32000},
        {"15 Tests: the average is not read", 50, 1982, 1, 1, 30, 15, 20, 1200, 0, 0, false, 32000},
        {"Test bowling below 25: x 1.4", 50, 1982, 1, 1, 30, 16, 20, 0, 20, 480, false, 44800},
        {"Test bowling below 30: x 1.2", 50, 1982, 1, 1, 30, 16, 20, 0, 20, 580, false, 38400},
        {"15 Test wickets: the bowling is not read", 50, 1982, 1, 1, 30, 16, 20, 0, 15, 150, false, 32000},
        // 58240 in exact arithmetic; single precision gives 58239.996,
        // truncated after the cut.
        {"more than 300 Test wickets: x 1.3 too", 50, 1982, 1, 1, 30, 80, 90, 0, 301, 6020, false, 58239},
        {"batting and bowling both", 50, 1982, 1, 1, 30, 16, 20, 1020, 20, 480, false, 62720},
        {"retired from Tests: x 0.75", 50, 1982, 1, 1, 30, 0, 0, 0, 0, 0, true, 24000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer p = RatedPlayer(c.rating);
        p.mi_birthYear = c.birthYear;
        p.mi_birthMonth = c.birthMonth;
        p.mi_birthDay = c.birthDay;
        p.m_stats[STATS_FIRST_CLASS].mi_matches = c.firstClassMatches;
        CPlayerStats& test = p.m_stats[STATS_TEST];
        test.mi_matches = c.testMatches;
        test.mi_innings = c.testInnings;
        test.mi_runs = c.testRuns;
        test.mi_wickets = c.testWickets;
        test.mi_runsConceded = c.testRunsConceded;
        p.mb_retiredTests = c.retiredFromTests ? 1 : 0;
        const int player = Add(p);

        CTransferOffer offer = OfferFor(player, HOME_CLUB);
        // The draws are peeked at right before ComputeDemand, because the generator moves on with
        // each demand and the next row gets other numbers.
        const Draws draws = NextDraws();
        offer.ComputeDemand();
        // The cut comes off last, after the factors and the floor. A demand of 12000 can therefore
        // end as low as 10000.
        EXPECT_EQ(offer.mi_askedWage, c.beforeCut - draws.cut);
        EXPECT_EQ(offer.mi_askedSeasons, draws.seasons);
        EXPECT_EQ(offer.mi_playerType, OFFERTYPE_HOME_QUALIFIED);
        // The averages read are left in his statistics blocks.
        EXPECT_EQ(g_Players[player].m_stats[STATS_TEST].mf_battingAverage, test.BattingAverage());
        // He has first-class matches but no first-class wickets, so the stored value is the
        // constant for no average and not the result of a division by zero.
        EXPECT_EQ(g_Players[player].m_stats[STATS_FIRST_CLASS].mf_bowlingAverage, NO_BOWLING_AVERAGE);
    }
}

// A rating of 10 for a 17-year-old gives 10 x 12.5 + 12000 = 12125, just above the floor. The
// three cuts leave 11125, 10625 and 10125, so even the largest one stays above the minimum wage.
TEST_F(TransferOffersTest, EveryCutTakenFromTheFloorLeavesAtLeastTheMinimumWage)
{
    const int player = Add(RatedPlayer(10));
    g_Players[player].mi_birthYear = 1990; // young: 12125 before the cut
    bool seen[3] = {};
    // Many seeds are tried so that the three cuts all turn up; the last check fails if one of them
    // was never drawn.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        GameSrand(seed);
        CTransferOffer offer = OfferFor(player, HOME_CLUB);
        offer.ComputeDemand();
        const int cut = 12125 - offer.mi_askedWage;
        // This has to stop the test on an unexpected cut, because the next line turns the cut into
        // an array index.
        ASSERT_TRUE(cut == 1000 || cut == 1500 || cut == 2000) << offer.mi_askedWage;
        // 1000, 1500 and 2000 map to indexes 0, 1 and 2.
        seen[(cut - 1000) / 500] = true;
        EXPECT_GE(offer.mi_askedWage, MINIMUM_WAGE);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(TransferOffersTest, ContractTypeAndOverseasTerms)
{
    struct Case {
        const char* name;
        int nationality;
        int octoberTeam;         // his club of the October season
        // Set directly on the club and not counted from its squad. With a limit of 2, a count of 1
        // leaves a place and a count of 2 leaves none.
        int overseasAtClub;      // HOME_CLUB's overseas count (its country allows 2)
        int centralListings;     // times he is in his nation's central squad
        int type;
        int wageFactor;
        bool oneSeason;
    };
    const Case cases[] = {
        {"may represent the club's country", HOME_NATION, 0, 2, 0, OFFERTYPE_HOME_QUALIFIED, 1, false},
        {"central contract counts only for overseas terms", HOME_NATION, 0, 0, 1, OFFERTYPE_HOME_QUALIFIED, 1, false},
        {"overseas, a place free", TEST_NATION, 0, 1, 0, OFFERTYPE_OVERSEAS, 1, true},
        {"overseas, places full", TEST_NATION, 0, 2, 0, OFFERTYPE_SUBSTITUTE_OVERSEAS, 1, true},
        {"overseas, places full, already the club's", TEST_NATION, HOME_CLUB, 2, 0, OFFERTYPE_OVERSEAS, 1, true},
        {"overseas and centrally contracted: double", TEST_NATION, 0, 0, 1, OFFERTYPE_OVERSEAS, 2, true},
        {"listed twice: doubled twice", TEST_NATION, 0, 2, 2, OFFERTYPE_SUBSTITUTE_OVERSEAS, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer p = RatedPlayer(50, c.nationality);
        // When the places are full, a player whose October team is this club already holds one of
        // them, so he is still offered overseas terms and not a substitute's.
        p.mi_octoberTeam = c.octoberTeam;
        const int player = Add(p);
        FindTeam(HOME_CLUB)->mi_overseasCount = c.overseasAtClub;
        for (CCountry& nation : g_Countries)
            nation.mv_nationalSquad.clear();
        // The same player is listed repeatedly on purpose: the wage doubles once per listing, not
        // once per player.
        for (int i = 0; i < c.centralListings; ++i)
            FindCountry(c.nationality)->mv_nationalSquad.push_back(player);

        CTransferOffer offer = OfferFor(player, HOME_CLUB);
        const Draws draws = NextDraws();
        offer.ComputeDemand();
        EXPECT_EQ(offer.mi_playerType, c.type);
        // The doubling comes after the cut. With a cut of 1000, one central listing gives 31000 x
        // 2 = 62000, and two give 124000.
        EXPECT_EQ(offer.mi_askedWage, (32000 - draws.cut) * c.wageFactor);
        // Overseas and substitute terms ask for one season whatever was drawn. Only a
        // home-qualified player keeps the drawn number.
        EXPECT_EQ(offer.mi_askedSeasons, c.oneSeason ? 1 : draws.seasons);
    }
}

// --------------------------------------------------------------- the offer

TEST_F(TransferOffersTest, PrepareOffersTheAskedWageOrTheBudgetLeftAndNeverBelowTheMinimum)
{
    struct Case {
        const char* name;
        int shortBy;     // asked wage less the budget left; unused with a fixed budget
        bool fixed;      // the budget left is `budget` whatever he asks
        float budget;
        int earlier;     // the offered wage before Prepare
        // The values 0 and 1 are codes only in rows without a fixed budget; in a fixed row this is
        // the wage itself, such as 10000.
        int offered;     // -1: no offer; 0: the asked wage less shortBy; 1: the earlier wage
    };
    // The rows walk through the choices in Prepare. A budget that covers the demand offers the
    // asked wage. Less than 5000 short, an earlier offer is kept, and without one nothing is
    // offered. From 5000 short, the budget left is offered. A budget below 10000 offers nothing
    // and also withdraws an earlier offer of 20000.
    const Case cases[] = {
        {"budget to spare: the asked wage", -5000, false, 0, 20000, 0},
        {"exactly the asked wage", 0, false, 0, 20000, 0},
        {"1 short: the earlier offer stands", 1, false, 0, 20000, 1},
        {"3000 short: the earlier offer stands", 3000, false, 0, 20000, 1},
        {"4999 short: the earlier offer stands", 4999, false, 0, 20000, 1},
        {"3000 short of a new offer: no offer", 3000, false, 0, -1, -1},
        {"5000 short: the budget left", 5000, false, 0, 20000, 0},
        {"6000 short: the budget left", 6000, false, 0, -1, 0},
        {"a budget of exactly the minimum", 0, true, 10000.0f, -1, 10000},
        {"a budget of 9999.5, whole dollars 9999: no offer", 0, true, 9999.5f, 20000, -1},
        {"a budget of 8000: no offer", 0, true, 8000.0f, 20000, -1},
        {"no budget: no offer", 0, true, 0.0f, 20000, -1},
        {"in debt: no offer", 0, true, -250000.0f, 20000, -1},
    };
    const int player = Add(RatedPlayer(50));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTransferOffer offer = OfferFor(player, HOME_CLUB);
        offer.mi_offeredWage = c.earlier;
        offer.mi_offeredSeasons = 2;
        // The budget has to be set relative to the asked wage, which contains a random cut. A copy
        // works the demand out first, and the generator is then wound back so that Prepare draws
        // the same cut.
        CTransferOffer probe = offer;
        const uint32_t state = GameRandState();
        probe.ComputeDemand();
        GameRandSetState(state);
        // An empty squad: the budget left is half the balance, in whole
        // dollars, less 21 x 15000.
        const float budget = c.fixed ? c.budget : static_cast<float>(probe.mi_askedWage - c.shortBy);
        // The budget formula turned round. To leave 26000, the balance must be (26000 + 315000) x
        // 2 = 682000, because half of it less 21 x 15000 is 26000 again.
        FindTeam(HOME_CLUB)->mf_balance = (budget + 21 * 15000.0f) * 2.0f;
        // This checks the arithmetic above before the offer is judged. The fraction is dropped, so
        // 9999.5 counts as 9999 and falls below the minimum.
        ASSERT_EQ(FindTeam(HOME_CLUB)->GetWageBudgetLeft(), static_cast<int64_t>(std::trunc(budget)));

        offer.Prepare();
        EXPECT_EQ(offer.mi_askedWage, probe.mi_askedWage);
        if (c.offered < 0) {
            EXPECT_EQ(offer.mi_offeredWage, -1);
            // Wage and seasons are withdrawn together, so the 2 seasons set above must not
            // survive.
            EXPECT_EQ(offer.mi_offeredSeasons, -1);
        } else {
            const int expected = c.fixed ? c.offered
                                 : c.offered == 1 ? c.earlier
                                                  : probe.mi_askedWage - std::max(c.shortBy, 0);
            EXPECT_EQ(offer.mi_offeredWage, expected);
            // The seasons offered follow the new demand even where the earlier wage stands. Only
            // the wage is kept from the earlier offer.
            EXPECT_EQ(offer.mi_offeredSeasons, probe.mi_askedSeasons);
        }
    }
}

TEST_F(TransferOffersTest, PrepareKeepsOverseasContractsWithinTheCountrysLimit)
{
    // Half of this balance less 315000 leaves 685000, far more than he can ask, so the wage
    // offered equals the wage asked and only the seasons are in question.
    FindTeam(HOME_CLUB)->mf_balance = 2000000.0f;
    const int player = Add(RatedPlayer(50, TEST_NATION));
    // A limit of 1 or 3 leaves the single season an overseas player asks for. The unset limit of
    // -1 must not be taken as a maximum, or it would end up as the number of seasons.
    for (int limit : {1, 3, -1}) {
        SCOPED_TRACE(limit);
        FindCountry(HOME_NATION)->mi_maxOverseasSeasons = limit;
        CTransferOffer offer = OfferFor(player, HOME_CLUB);
        offer.Prepare();
        EXPECT_EQ(offer.mi_playerType, OFFERTYPE_OVERSEAS);
        EXPECT_EQ(offer.mi_offeredSeasons, 1);
        EXPECT_EQ(offer.mi_offeredWage, offer.mi_askedWage);
    }
}

TEST_F(TransferOffersTest, OffersWithoutAPlayerOrAClubAreNotWorkedOut)
{
    const int player = Add(RatedPlayer(50));
    struct Case {
        const char* name;
        int player;
        int club;
    };
    const Case cases[] = {
        {"no such club", player, MISSING_CLUB},
        {"the placeholder", 0, HOME_CLUB},
        {"beyond the player table", 500, HOME_CLUB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so that the count at the end belongs to this row alone.
        ClearCareerProblems();
        CTransferOffer offer = OfferFor(c.player, c.club);
        offer.Prepare();
        EXPECT_EQ(offer.mi_askedWage, -1);
        EXPECT_EQ(offer.mi_offeredWage, -1);
        offer.ComputeAcceptanceWeight();
        EXPECT_EQ(offer.mf_weight, 0.0f);
        EXPECT_EQ(offer.mf_score, 0.0f);
        // Prepare and ComputeAcceptanceWeight leave two entries between them: an offer that cannot
        // be worked out is reported, not silently passed over.
        EXPECT_EQ(CareerProblems().size(), 2u);
    }
}

// --------------------------------------------------------------- the weight

TEST_F(TransferOffersTest, AcceptanceWeightByWageSeasonsAndCountry)
{
    struct Case {
        const char* name;
        int difference; // offered wage less the 30000 asked
        int askedSeasons, offeredSeasons;
        int type;
        int nationality;
        int club;
        float weight;
    };
    const int H = OFFERTYPE_HOME_QUALIFIED;
    // The wage difference sets the base: 100 within 2500 either way, then 125, 150 and 175 above
    // 2500, 5000 and 10000, and 75, 50 and 25 below the same steps. The limits themselves belong
    // to the band nearer 100. A gap of 2 or 3 seasons takes a quarter off and a gap of 4 takes
    // half. The country factor of 0.2 turns 150 into 30.
    const Case cases[] = {
        {"6000 above", 6000, 2, 2, H, HOME_NATION, HOME_CLUB, 150.0f},
        {"12000 above", 12000, 2, 2, H, HOME_NATION, HOME_CLUB, 175.0f},
        {"2000 above", 2000, 2, 2, H, HOME_NATION, HOME_CLUB, 100.0f},
        {"3000 below", -3000, 2, 2, H, HOME_NATION, HOME_CLUB, 75.0f},
        {"10001 below", -10001, 2, 2, H, HOME_NATION, HOME_CLUB, 25.0f},
        {"10000 below", -10000, 2, 2, H, HOME_NATION, HOME_CLUB, 50.0f},
        {"5001 below", -5001, 2, 2, H, HOME_NATION, HOME_CLUB, 50.0f},
        {"5000 below", -5000, 2, 2, H, HOME_NATION, HOME_CLUB, 75.0f},
        {"2501 below", -2501, 2, 2, H, HOME_NATION, HOME_CLUB, 75.0f},
        {"2500 below", -2500, 2, 2, H, HOME_NATION, HOME_CLUB, 100.0f},
        {"2500 above", 2500, 2, 2, H, HOME_NATION, HOME_CLUB, 100.0f},
        {"2501 above", 2501, 2, 2, H, HOME_NATION, HOME_CLUB, 125.0f},
        {"5000 above", 5000, 2, 2, H, HOME_NATION, HOME_CLUB, 125.0f},
        {"5001 above", 5001, 2, 2, H, HOME_NATION, HOME_CLUB, 150.0f},
        {"10000 above", 10000, 2, 2, H, HOME_NATION, HOME_CLUB, 150.0f},
        {"10001 above", 10001, 2, 2, H, HOME_NATION, HOME_CLUB, 175.0f},
        {"5 seasons for 1: half", 0, 1, 5, H, HOME_NATION, HOME_CLUB, 50.0f},
        {"3 seasons for 1: three quarters", 0, 1, 3, H, HOME_NATION, HOME_CLUB, 75.0f},
        {"2 seasons for 1: whole", 0, 1, 2, H, HOME_NATION, HOME_CLUB, 100.0f},
        {"1 season for 3: three quarters", 0, 3, 1, H, HOME_NATION, HOME_CLUB, 75.0f},
        {"1 season for 5: half", 0, 5, 1, H, HOME_NATION, HOME_CLUB, 50.0f},
        {"overseas seasons not weighed", 0, 1, 5, OFFERTYPE_OVERSEAS, TEST_NATION, HOME_CLUB, 100.0f},
        {"substitute seasons not weighed", 0, 1, 5, OFFERTYPE_SUBSTITUTE_OVERSEAS, TEST_NATION, HOME_CLUB, 100.0f},
        {"country 4 player, country 3 club", 0, 1, 1, OFFERTYPE_OVERSEAS, MAJOR_NATION, HOME_CLUB, 20.0f},
        {"country 4 player, country 2 club", 0, 1, 1, OFFERTYPE_OVERSEAS, MAJOR_NATION, APRIL_CLUB, 100.0f},
        {"country 2 player, country 3 club", 6000, 1, 1, OFFERTYPE_OVERSEAS, APRIL_NATION, HOME_CLUB, 30.0f},
        {"country 3 player abroad", 0, 1, 1, OFFERTYPE_OVERSEAS, HOME_NATION, APRIL_CLUB, 100.0f},
        {"every factor", -3000, 1, 5, H, MAJOR_NATION, HOME_CLUB, 75.0f * 0.5f * 0.2f},
        {"no offer", -30001, 2, -1, H, HOME_NATION, HOME_CLUB, 25.0f * 0.75f},
    };
    // The two clubs get different ratings, so a score worked out with the wrong club's rating
    // would show.
    FindTeam(HOME_CLUB)->mf_teamRating = 42.5f;
    FindTeam(APRIL_CLUB)->mf_teamRating = 30.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int player = Add(RatedPlayer(50, c.nationality));
        CTransferOffer offer = OfferFor(player, c.club);
        // The terms are written in directly and not computed, which keeps the random cut out and
        // lets a row sit exactly on a limit.
        offer.mi_playerType = c.type;
        offer.mi_askedWage = 30000;
        // In the last row this gives 30000 - 30001 = -1, the mark for no offer. The weight is
        // still computed from it as an ordinary difference, and the -1 seasons count as a gap of 3
        // from the 2 asked.
        offer.mi_offeredWage = 30000 + c.difference;
        offer.mi_askedSeasons = c.askedSeasons;
        offer.mi_offeredSeasons = c.offeredSeasons;
        offer.ComputeAcceptanceWeight();
        EXPECT_FLOAT_EQ(offer.mf_weight, c.weight);
        // For example, a weight of 150 at a club rated 42.5 scores 6375.
        EXPECT_FLOAT_EQ(offer.mf_score, c.weight * FindTeam(c.club)->mf_teamRating);
    }
}

// ------------------------------------------------------------ who may sign

TEST_F(TransferOffersTest, BlockReasonsInTheOrderTheRulesApply)
{
    // HOME_CLUB's country allows 2 overseas players and 1 substitute; the
    // club has 2 overseas players of its own (TEST_NATION), both fit.
    CCountry& home = *FindCountry(HOME_NATION);
    home.mb_substituteOverseasRule = 1;
    home.mi_maxSubstituteOverseas = 1;
    CTeam& club = *FindTeam(HOME_CLUB);
    for (int slot = 0; slot < 2; ++slot) {
        CPlayer own = RatedPlayer(50, TEST_NATION);
        own.mi_octoberTeam = HOME_CLUB;
        // Two years on the October contract mean these players would be refused under the contract
        // rule, so the row that signs one of them has to clear the years first.
        own.m_octoberContract.mi_years = 2;
        club.mi_squad[slot] = Add(own);
    }
    // The count is set by hand to match the two squad places filled above. The check for a free
    // place needs the count, while the check for an unavailable overseas player needs the squad
    // itself.
    club.mi_overseasCount = 2;
    const int ownOverseas = club.mi_squad[0];

    enum Setup {
        PLAIN,             // a home player out of contract
        FOREIGN,           // an overseas player out of contract
        RETIRING,
        RETIRED,
        SIGNED_ELSEWHERE,
        TWO_YEARS_OCTOBER, // two years left at his October club
        ONE_YEAR_APRIL,    // one year left at his April club
        OWN_OVERSEAS,      // out of contract, the club's own overseas player (October team)
        PLAYED_FOR_CLUB,   // overseas contract, played first-class cricket this season
        PLAYED_LIST_A,     // the same with a List A match only
        SEASON_TEAM_ONLY,  // overseas contract, a team this season but no match
    };
    struct Case {
        const char* name;
        Setup setup;
        int club;
        int season;
        bool fullCheck;
        int code;
        // A plain function pointer accepts only lambdas without captures, which is why the rows
        // look the club and country up again instead of using the references above.
        void (*world)(); // a change to the world before the check, or nullptr
    };
    // The number in a row's name is the rule's place in the order, not the code returned: rule 2
    // answers 3, for instance. Several rows break two rules to pin that order. A retiring player
    // out of season gets 1 and not 8, a contracted player out of season gets 8 and not 7, and a
    // contracted overseas player without the full check gets 7 and not 5.
    const Case cases[] = {
        {"1: retiring, any club", RETIRING, HOME_CLUB, 365, true, 1, nullptr},
        {"1: retiring, an April club out of its season", RETIRING, APRIL_CLUB, 365, false, 1, nullptr},
        {"1: retired", RETIRED, OTHER_CLUB, 365, true, 1, nullptr},
        {"2: signed for another club", SIGNED_ELSEWHERE, HOME_CLUB, 365, true, 3, nullptr},
        {"3: an October club in an April season", PLAIN, HOME_CLUB, 364, true, 8, nullptr},
        {"3: an April club in an October season", PLAIN, APRIL_CLUB, 365, true, 8, nullptr},
        {"3: under contract, out of season", TWO_YEARS_OCTOBER, HOME_CLUB, 366, true, 8, nullptr},
        {"4: two years left at his October club", TWO_YEARS_OCTOBER, HOME_CLUB, 365, true, 7, nullptr},
        {"4: the same without the full check", TWO_YEARS_OCTOBER, OTHER_CLUB, 365, false, 7, nullptr},
        {"4: a year left at his April club", ONE_YEAR_APRIL, APRIL_CLUB, 366, true, 6, nullptr},
        {"4: the April year left, October club", ONE_YEAR_APRIL, OTHER_CLUB, 365, true, 0, nullptr},
        {"5: no full check, may represent", PLAIN, HOME_CLUB, 365, false, 0, nullptr},
        {"5: no full check, overseas", FOREIGN, HOME_CLUB, 365, false, 5, nullptr},
        {"6: may represent, places full", PLAIN, HOME_CLUB, 365, true, 0, [] {
             FindCountry(HOME_NATION)->mb_substituteOverseasRule = 0;
         }},
        {"6: his own overseas club, places full, no substitutes", OWN_OVERSEAS, HOME_CLUB, 365, true, 0, [] {
             FindCountry(HOME_NATION)->mb_substituteOverseasRule = 0;
         }},
        {"7: one club a season, first-class match played", PLAYED_FOR_CLUB, OTHER_CLUB, 365, true, 11, [] {
             FindCountry(HOME_NATION)->mb_oneClubRule = 1;
         }},
        {"7: one club a season, List A match played", PLAYED_LIST_A, OTHER_CLUB, 365, true, 11, [] {
             FindCountry(HOME_NATION)->mb_oneClubRule = 1;
         }},
        {"7: one club a season, no match yet", SEASON_TEAM_ONLY, OTHER_CLUB, 365, true, 0, [] {
             FindCountry(HOME_NATION)->mb_oneClubRule = 1;
         }},
        {"7: rule off", PLAYED_FOR_CLUB, OTHER_CLUB, 365, true, 0, nullptr},
        {"8: a place free", FOREIGN, OTHER_CLUB, 365, true, 0, nullptr},
        {"9: places full, no substitutes", FOREIGN, HOME_CLUB, 365, true, 2, [] {
             FindCountry(HOME_NATION)->mb_substituteOverseasRule = 0;
         }},
        {"9: another club's overseas player, places full", OWN_OVERSEAS, OTHER_CLUB, 365, true, 2, [] {
             FindCountry(HOME_NATION)->mb_substituteOverseasRule = 0;
             FindTeam(OTHER_CLUB)->mi_overseasCount = 2;
         }},
        {"10: substitute places full", FOREIGN, HOME_CLUB, 365, true, 10, [] {
             FindTeam(HOME_CLUB)->mi_substituteOverseasCount = 1;
         }},
        {"11: every overseas player available", FOREIGN, HOME_CLUB, 365, true, 12, nullptr},
        {"12: an overseas player injured", FOREIGN, HOME_CLUB, 365, true, 0, [] {
             g_Players[static_cast<size_t>(FindTeam(HOME_CLUB)->mi_squad[1])].mb_injured = 1;
         }},
        {"12: an overseas player on national duty", FOREIGN, HOME_CLUB, 365, true, 0, [] {
             g_Players[static_cast<size_t>(FindTeam(HOME_CLUB)->mi_squad[0])].mb_onNationalDuty = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The season is set for the row because it decides both which clubs may sign and which of
        // the two contracts is looked at.
        SetDate(c.season);
        // The world as described above, changed for the row.
        home.mb_substituteOverseasRule = 1;
        home.mb_oneClubRule = 0;
        club.mi_substituteOverseasCount = 0;
        FindTeam(OTHER_CLUB)->mi_overseasCount = 0;
        for (int slot = 0; slot < 2; ++slot) {
            CPlayer& own = g_Players[static_cast<size_t>(club.mi_squad[slot])];
            // Without this reset, the injury set in one row would still be there in the national
            // duty row, which would then pass for the wrong reason.
            own.mb_injured = 0;
            own.mb_onNationalDuty = 0;
        }
        // The row's change comes after the reset, which would otherwise undo it.
        if (c.world)
            c.world();

        int player = 0;
        if (c.setup == OWN_OVERSEAS) {
            player = ownOverseas;
            // With his two years still standing, the contract rule would answer 7 before the
            // overseas rules were reached.
            g_Players[static_cast<size_t>(player)].m_octoberContract.mi_years = 0;
        } else {
            // Only the four plain home setups may represent HOME_CLUB's country. The others are
            // overseas players there, so once past the contract rule they go on to the overseas
            // rules.
            CPlayer p = RatedPlayer(50, c.setup == PLAIN || c.setup == RETIRING || c.setup == RETIRED ||
                                                c.setup == SIGNED_ELSEWHERE
                                            ? HOME_NATION
                                            : TEST_NATION);
            CPlayerStats& season = p.m_stats[STATS_SEASON_FIRST_CLASS];
            switch (c.setup) {
            case RETIRING: p.mb_retiringAtSeasonEnd = 1; break;
            case RETIRED: p.mb_retired = 1; break;
            case SIGNED_ELSEWHERE: p.mb_signedForOtherClub = 1; break;
            case TWO_YEARS_OCTOBER:
                // The contract is with OTHER_CLUB, and the rows ask about both HOME_CLUB and
                // OTHER_CLUB. Both answers are 7, so the rule holds back his own club as well as
                // others.
                p.mi_octoberTeam = OTHER_CLUB;
                p.m_octoberContract.mi_years = 2;
                break;
            case ONE_YEAR_APRIL:
                p.mi_aprilTeam = APRIL_CLUB;
                p.m_aprilContract.mi_years = 1;
                break;
            case PLAYED_FOR_CLUB:
            case PLAYED_LIST_A:
            case SEASON_TEAM_ONLY:
                p.mi_octoberTeam = HOME_CLUB + 10; // a club he left
                // Only the contract's type is set here, not its years, so that the contract rule
                // lets him by and the one-club rule is what decides.
                p.m_octoberContract.mi_type = CONTRACT_SUBSTITUTE_OVERSEAS;
                season.mi_teamId = p.mi_octoberTeam;
                // One match of either kind is enough to tie him to the club he left. With neither,
                // having a team this season does not block him.
                season.mi_matches = c.setup == PLAYED_FOR_CLUB ? 1 : 0;
                p.m_stats[STATS_SEASON_LIST_A].mi_matches = c.setup == PLAYED_LIST_A ? 2 : 0;
                break;
            default: break;
            }
            player = Add(p);
        }
        EXPECT_EQ(GetTransferBlockReason(player, c.club, c.fullCheck), c.code);
        // Gives the club's own player his two years back after the row that cleared them, so the
        // next row starts from the same squad.
        g_Players[static_cast<size_t>(ownOverseas)].m_octoberContract.mi_years = 2;
    }
}

TEST_F(TransferOffersTest, BlockReasonRefusesWhatIsNotInTheWorld)
{
    const int player = Add(RatedPlayer(50));
    // He shares nation 55 with the club added below, so he may represent its country even though
    // that country has no record.
    const int stranger = Add(RatedPlayer(50, 55));
    AddClubOf(3003, 55); // a club whose country has no record
    struct Case {
        const char* name;
        int player;
        int club;
    };
    const Case cases[] = {
        {"no such club (never the first club's rules)", player, MISSING_CLUB},
        {"the placeholder", 0, HOME_CLUB},
        {"a negative index", -4, HOME_CLUB},
        {"beyond the player table", 1000, HOME_CLUB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool full : {false, true})
            EXPECT_EQ(GetTransferBlockReason(c.player, c.club, full), TRANSFER_BLOCK_NO_RECORD);
    }
    // The same player may sign for a club that is there.
    EXPECT_EQ(GetTransferBlockReason(player, HOME_CLUB, true), 0);
    // A club whose country has no record: the rules that need no country
    // still apply; an overseas signing, which needs the country's rules, is
    // refused.
    EXPECT_EQ(GetTransferBlockReason(stranger, 3003, true), 0);
    // The same signing gives two answers. Without the full check an overseas player is refused
    // with 5 before any country rule is needed; with it, the lookup of the country fails and the
    // missing record is reported.
    EXPECT_EQ(GetTransferBlockReason(player, 3003, false), 5);
    EXPECT_EQ(GetTransferBlockReason(player, 3003, true), TRANSFER_BLOCK_NO_RECORD);
    // The contract rule needs only the player and the season, so it still answers 7 at a club
    // without a country record.
    g_Players[static_cast<size_t>(stranger)].m_octoberContract.mi_years = 1;
    EXPECT_EQ(GetTransferBlockReason(stranger, 3003, true), 7);
}

TEST_F(TransferOffersTest, UnsetOverseasLimitsLimitNothing)
{
    // The database's -1 for "no limit": a full overseas count still leaves
    // room, and the substitute count never fills.
    CCountry& home = *FindCountry(HOME_NATION);
    CTeam& club = *FindTeam(HOME_CLUB);
    // Both counts are far above any limit used here. Compared directly with -1 they would look
    // full, so these checks hold only if -1 is treated as no limit.
    club.mi_overseasCount = 12;
    club.mi_substituteOverseasCount = 7;
    const int foreign = Add(RatedPlayer(50, TEST_NATION));

    home.mi_maxOverseas = -1;
    EXPECT_EQ(GetTransferBlockReason(foreign, HOME_CLUB, true), 0);
    CTransferOffer offer = OfferFor(foreign, HOME_CLUB);
    offer.ComputeDemand();
    // The offer has to agree with the block rule: with no limit there is a free place, so he gets
    // overseas terms and not a substitute's.
    EXPECT_EQ(offer.mi_playerType, OFFERTYPE_OVERSEAS);

    home.mi_maxOverseas = 2;
    home.mb_substituteOverseasRule = 1;
    home.mi_maxSubstituteOverseas = -1;
    // The 12 overseas players now exceed the limit of 2, so he would need a substitute place. That
    // count never fills, and the check moves on to the next rule: the squad is empty, so no
    // overseas player is unavailable, which gives 12.
    EXPECT_EQ(GetTransferBlockReason(foreign, HOME_CLUB, true), 12); // not 10
}

// ------------------------------------------------------------ the orders

TEST_F(TransferOffersTest, CandidateOrdersRankByTheirValuesHighestFirst)
{
    // In the top order the form is added before the position factor: (48 + 10) x 1.25 = 72.5,
    // enough to pass the 70 at position 3. In the middle order the best raw skills come last,
    // since 60 x 0.75 = 45 loses to 40 x 1.25 = 50.
    auto batsman = [&](int position, int skill, float form = 0.0f) {
        CPlayer p = Batsman(position, skill);
        p.mf_battingForm = form;
        return Add(p);
    };
    // The first keeper reaches 1.5 x 60 + 5.33 = 95.33, and the occasional one 1.1 x 80 + 5.33 =
    // 93.33, so the status outweighs better hands. The fielder has the highest keeping and batting
    // of the four and still comes last.
    auto keeper = [&](int status, int keeping, int batting) {
        CPlayer p = Batsman(6, batting);
        p.mi_keeperStatus = status;
        p.mi_keepingCatching = p.mi_keepingMovement = keeping;
        return Add(p);
    };
    // For pace, 70 x 5 x 1.15 = 402.5 beats 60 x 5 x 1.3 = 390, so a slower type can win on skill.
    // For spin, the fast bowler's 90 shrinks to 90 x 5 x 0.1 = 45, behind 50 x 5 x 1.8 = 450.
    auto bowler = [&](int type, int skill, float form = 0.0f) {
        CPlayer p = Bowler(type, skill);
        p.mf_bowlingForm = form;
        return Add(p);
    };
    using Compare = bool (*)(int32_t, int32_t);
    struct Case {
        const char* name;
        Compare compare;
        std::vector<int> expected; // highest value first
    };
    // Batting skill 60 and form 0 at position 1: 75; 70 at 3: 70; 80 at 5:
    // 60; 48 at 2 with form 10: 72.5.
    const int opener = batsman(1, 60), three = batsman(3, 70), five = batsman(5, 80), formed = batsman(2, 48, 10);
    // Middle order: 3..6 x 1.25, below 3 x 0.75, above 7 x 0.75, 7 as is:
    // 50, 48, 45 and 42.
    const int mid4 = batsman(4, 40), mid7 = batsman(7, 48), top1 = batsman(1, 60), mid8 = batsman(8, 56);
    // Keepers: 1.5 x 60 + 40 x 4 / 30 for a keeper; an occasional one 1.1;
    // a fielder with any keeping skill ranks below both; no keeping skill
    // counts as 1.
    const int keeper1 = keeper(1, 30, 40), keeper2 = keeper(2, 40, 40), fielder = keeper(0, 50, 90),
              noSkill = keeper(1, 0, 40);
    // Spin: skill x 5 x 1.8 for types 5 and 6, x 0.1 for the others.
    const int offSpin = bowler(5, 50), wrist = bowler(6, 40, 5.0f), fast = bowler(1, 90);
    // Pace: skill x 5 x 1.3 (type 1), 1.25 (2, 3), 1.15 (4), 0.6 (5, 6).
    const int fast60 = bowler(1, 60), medium70 = bowler(4, 70), spin90 = bowler(6, 90, -20.0f);
    const Case cases[] = {
        {"top order", CompareTopOrderBatsmen, {opener, formed, three, five}},
        {"middle order", CompareMiddleOrderBatsmen, {mid4, mid7, top1, mid8}},
        {"wicket keepers", CompareWicketKeepers, {keeper1, keeper2, noSkill, fielder}},
        {"spin bowlers", CompareSpinBowlers, {offSpin, wrist, fast}},
        {"pace bowlers", ComparePaceBowlers, {medium70, fast60, spin90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list starts in the reverse of the expected order. A stable sort leaves equal players
        // where they are, so a comparison that never ranked anyone would fail here.
        std::vector<int32_t> order(c.expected.rbegin(), c.expected.rend());
        std::stable_sort(order.begin(), order.end(), c.compare);
        EXPECT_EQ(order, std::vector<int32_t>(c.expected.begin(), c.expected.end()));
        // A player must not rank before himself; the standard sorts need this and may misbehave
        // without it.
        for (int p : c.expected)
            EXPECT_FALSE(c.compare(p, p));
    }
}

TEST_F(TransferOffersTest, CandidateOrdersStayStrictWithDamagedRecords)
{
    // A NaN form or a missing record must not break the sort: the damaged
    // player goes last, and equal values are not ordered.
    CPlayer damaged = Batsman(1, 60);
    // Comparisons with NaN are false both ways, which would make him equal to everyone while the
    // others still differ, and a sort cannot work with that. His skill of 60 against 10 shows that
    // he is put last because of the damage and not on merit.
    damaged.mf_battingForm = std::numeric_limits<float>::quiet_NaN();
    damaged.mf_bowlingForm = std::numeric_limits<float>::quiet_NaN();
    const int bad = Add(damaged);
    const int good = Add(Batsman(1, 10));
    const int twin = Add(Batsman(1, 10));
    for (auto compare : {CompareTopOrderBatsmen, CompareMiddleOrderBatsmen, CompareWicketKeepers,
                         CompareSpinBowlers, ComparePaceBowlers}) {
        EXPECT_TRUE(compare(good, bad));
        EXPECT_FALSE(compare(bad, good));
        EXPECT_FALSE(compare(bad, bad));
        EXPECT_FALSE(compare(good, twin));
        // Neither twin may come before the other, so equal players are left in the order they had.
        EXPECT_FALSE(compare(twin, good));
        // An index outside the table ranks as a blank record, not a crash.
        EXPECT_FALSE(compare(5000, 5000));
        EXPECT_TRUE(compare(good, 5000));
        // Checked in both directions, so that a missing record is ranked below a real player
        // consistently.
        EXPECT_FALSE(compare(5000, good));
    }
}

// ------------------------------------------------------- the clubs' sums

TEST_F(TransferOffersTest, AgreedOffersCommitWagesAndOpenOffersCountInTheRoles)
{
    CTeam& club = *FindTeam(HOME_CLUB);
    club.mf_balance = 1000000.0f;
    const int keeper = Add(Keeper(5, 50));
    const int opener = Add(Batsman(1, 60));
    const int spinner = Add(Bowler(6, 60));
    const int fast = Add(Bowler(1, 60));
    const int foreign = Add(Bowler(2, 60)); // TEST_NATION: overseas at HOME_CLUB
    // These four become home players. The fifth keeps TEST_NATION, so one overseas player is among
    // the offers counted for HOME_CLUB.
    for (int p : {keeper, opener, spinner, fast})
        g_Players[static_cast<size_t>(p)].mi_nationality = HOME_NATION;

    auto offer = [&](int player, int state, int wage, int clubId = HOME_CLUB) {
        CTransferOffer o = OfferFor(player, clubId);
        o.mi_state = state;
        o.mi_offeredWage = wage;
        g_TransferOffers.push_back(o);
    };
    // Half of the balance of 1000000, less 15000 for each of 21 places still to fill: 185000.
    const int64_t empty = 500000 - 21 * 15000;
    EXPECT_EQ(club.GetWageBudgetLeft(), empty);

    offer(keeper, OFFER_AGREED, 20000);
    offer(opener, OFFER_NEW, 30000);
    offer(spinner, OFFER_REFUSED, 40000);
    offer(fast, OFFER_AGREED, 25000, OTHER_CLUB);
    offer(foreign, OFFER_REPRICE, 15000);
    // Every offer of this club out or agreed is promised: its wage, and one
    // place fewer to keep money for; not the refused one nor the other
    // club's.
    EXPECT_EQ(club.GetWageBudgetLeft(), 500000 - 65000 - 18 * 15000);

    // Every offer of the club not refused counts its player: the keeper,
    // the opener and the overseas fast-medium bowler; not the refused
    // spinner or the other club's fast bowler.
    int32_t counters[CTeam::ROLE_COUNTERS];
    // The squad itself is empty, so what is counted here comes from the offers alone.
    club.CountSquadRoles(counters);
    const int32_t expected[CTeam::ROLE_COUNTERS] = {1, 2, 1, 1, 1, 0, 0, 0, 1};
    for (int i = 0; i < CTeam::ROLE_COUNTERS; ++i)
        EXPECT_EQ(counters[i], expected[i]) << "counter " << i + 1;
    FindTeam(OTHER_CLUB)->CountSquadRoles(counters);
    EXPECT_EQ(counters[4], 1);
}

// A separate class because the test below needs the coaching world, and tests in one GoogleTest
// suite must share the same fixture class. The nations and clubs of TransferOffersTest do not
// exist here.
class TransferOffersCoachingTest : public CoachingWorldTest {};

TEST_F(TransferOffersCoachingTest, AHumanCoachsAppointmentMakesHisClubsOffersActiveAndHisReleaseInactive)
{
    AddHumanCoach(7);
    AddCoach(8);
    CTeam& club = AddClub(1001);
    AddClub(1002);
    // The other club's offer sits between the two of club 1001, so a change that ran on through
    // the list, or stopped at the first match, would show.
    for (int clubId : {1001, 1002, 1001}) {
        CTransferOffer offer;
        offer.mi_clubId = clubId;
        g_TransferOffers.push_back(offer);
    }
    // Reads the flags in list order, so each expected vector lines up with clubs 1001, 1002 and
    // 1001.
    auto active = [] {
        std::vector<int> bytes;
        for (const CTransferOffer& o : g_TransferOffers)
            bytes.push_back(o.mb_userOffer);
        return bytes;
    };

    club.AppointCoach(8); // a computer coach leaves them alone
    EXPECT_EQ(active(), (std::vector<int>{0, 0, 0}));
    // The human coach takes over from the computer coach without a release in between, and the
    // offers already in the list are switched on, not only later ones.
    club.AppointCoach(7);
    EXPECT_EQ(active(), (std::vector<int>{1, 0, 1}));
    FindTeam(1002)->ReleaseCoach(); // another club's release
    EXPECT_EQ(active(), (std::vector<int>{1, 0, 1}));
    // Releasing the human coach switches his club's offers off but leaves them in the list: there
    // are still three flags to read.
    club.ReleaseCoach();
    EXPECT_EQ(active(), (std::vector<int>{0, 0, 0}));
}

} // namespace transferofferstest
