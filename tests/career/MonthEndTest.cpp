// The money of the 28th: the monthly handout of every club and the wages of
// its players, paid from the contract block of the club's season, in full
// or a quarter by the month.
#include "CoachingFixture.h"

#include "career/DailyUpdates.h"

namespace monthendtest {

namespace {

constexpr float ONE_TWELFTH = 0.083333336f;
constexpr float HANDOUT = 20000.0f;
constexpr int32_t APRIL_WAGE = 12000;
constexpr int32_t OCTOBER_WAGE = 36000;

class MonthEndTest : public CoachingWorldTest {
protected:
    // A player whose two contract blocks pay the two test wages.
    int AddPaidPlayer(int32_t aprilWage = APRIL_WAGE, int32_t octoberWage = OCTOBER_WAGE)
    {
        const int p = AddPlayer(30);
        g_Players[static_cast<size_t>(p)].m_aprilContract.mi_wage = aprilWage;
        g_Players[static_cast<size_t>(p)].m_octoberContract.mi_wage = octoberWage;
        return p;
    }

    // A club of the country holding the players; its coach post is filled so
    // that the morning's coach market leaves it alone.
    CTeam& AddPaidClub(int32_t id, int32_t countryId, std::initializer_list<int32_t> squad)
    {
        CTeam& club = AddClub(id, 1);
        club.mi_countryId = countryId;
        int slot = 0;
        for (int32_t player : squad)
            club.mi_squad[slot++] = player;
        return club;
    }

    void SetDay(int day, int month)
    {
        m_calendar.m_date.mi_day = day;
        m_calendar.m_date.mi_month = month;
    }
};

// A club pays its players' contracts of its own season: a twelfth of the
// yearly wage in each month of that season (April to September for the
// club of country 2, October to March for any other club) and a quarter of
// it in the other six months; the other block is another club's to pay. A
// twelfth is the single precision 0.083333336.
TEST_F(MonthEndTest, WagesComeFromTheClubsOwnSeasonBlock)
{
    for (int month = 1; month <= 12; ++month) {
        for (int32_t country : {2, 1, 5}) {
            SCOPED_TRACE(testing::Message() << "month " << month << ", country " << country);
            ClearWorldTables();
            g_Players.push_back(CPlayer());
            const int a = AddPaidPlayer();
            const int b = AddPaidPlayer();
            CTeam& club = AddPaidClub(1101, country, {a, b});
            club.mf_balance = 50000.0f;
            SetDay(28, month);

            PayMonthEnd();

            const bool aprilToSeptember = month >= 4 && month <= 9;
            const bool aprilCountry = country == 2;
            const float yearly = static_cast<float>(aprilCountry ? APRIL_WAGE : OCTOBER_WAGE);
            const float twelfth = yearly * ONE_TWELFTH;
            const float wage = aprilToSeptember == aprilCountry ? twelfth : twelfth * 0.25f;
            // Float sums in the order of payment.
            const float wages = -wage + -wage;
            EXPECT_EQ(club.mf_wages[month - 1], wages);
            EXPECT_EQ(club.mf_handouts[month - 1], HANDOUT);
            EXPECT_EQ(club.mf_balance, 50000.0f + HANDOUT - wage - wage);
            for (int other = 1; other <= 12; ++other) {
                if (other != month) {
                    EXPECT_EQ(club.mf_wages[other - 1], 0.0f) << other;
                    EXPECT_EQ(club.mf_handouts[other - 1], 0.0f) << other;
                }
            }
        }
    }
}

// Over a year of month-ends a club pays five eighths of its wage bill (six
// months whole and six at a quarter), whichever season it plays in, and
// however the players' contracts for the other season are paid: the wages
// paid follow the bill the finance page shows beside them.
TEST_F(MonthEndTest, AYearsWagesAreFiveEighthsOfTheWageBill)
{
    struct Case {
        int32_t country;
        int32_t aprilWage, octoberWage;
    };
    const Case cases[] = {{1, 0, 48000}, {1, 96000, 48000}, {2, 48000, 0}, {2, 48000, 120000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "country " << c.country << ", wages " << c.aprilWage << " and "
                                        << c.octoberWage);
        ClearWorldTables();
        g_Players.push_back(CPlayer());
        const int a = AddPaidPlayer(c.aprilWage, c.octoberWage);
        const int b = AddPaidPlayer(c.aprilWage, c.octoberWage);
        CTeam& club = AddPaidClub(1101, c.country, {a, b});
        ASSERT_EQ(club.GetWageBill(), 2 * 48000);
        for (int month = 1; month <= 12; ++month) {
            SetDay(28, month);
            PayMonthEnd();
        }
        EXPECT_NEAR(-club.GetYearMoney(CTeam::MONEY_WAGES), 0.625 * 2 * 48000, 0.1);
    }
}

// The twelfth is taken in single precision: a wage costs exactly
// wage x 0.083333336f a month, which is not the wage divided by 12.
TEST_F(MonthEndTest, TheMonthlyShareIsTakenInSinglePrecision)
{
    const int p = AddPaidPlayer(7, 0);
    const int q = AddPaidPlayer(123457, 0);
    CTeam& one = AddPaidClub(1101, 2, {p});
    CTeam& two = AddPaidClub(1102, 2, {q});
    SetDay(28, 6);
    PayMonthEnd();
    EXPECT_EQ(one.mf_wages[5], -(7.0f * ONE_TWELFTH));
    EXPECT_EQ(two.mf_wages[5], -(123457.0f * ONE_TWELFTH));
    EXPECT_EQ(one.mf_wages[5], -0.583333373f);
    EXPECT_NE(one.mf_wages[5], -static_cast<float>(7 / 12.0));
    EXPECT_NE(two.mf_wages[5], -static_cast<float>(123457 / 12.0));
}

// Only the clubs below id 3000 are paid, and only squad slots holding a
// player of the table cost wages: an empty slot, a negative number and one
// past the end of the players table are passed over.
TEST_F(MonthEndTest, OnlyClubsBelow3000AndRealSquadPlayersArePaid)
{
    const int p = AddPaidPlayer();
    CTeam& club = AddPaidClub(1101, 1, {p, 0, -4, static_cast<int32_t>(g_Players.size()), 999999});
    CTeam& high = AddPaidClub(3000, 1, {p});
    high.mf_balance = 777.0f;
    SetDay(28, 5);
    PayMonthEnd();
    EXPECT_EQ(club.mf_wages[4], -(static_cast<float>(OCTOBER_WAGE) * ONE_TWELFTH * 0.25f));
    EXPECT_EQ(club.mf_handouts[4], HANDOUT);
    EXPECT_EQ(high.mf_balance, 777.0f);
    EXPECT_EQ(high.mf_handouts[4], 0.0f);
    EXPECT_EQ(high.mf_wages[4], 0.0f);
}

// The morning pays the month on the 28th and on no other day.
TEST_F(MonthEndTest, TheMorningPaysOnThe28thOnly)
{
    const int p = AddPaidPlayer();
    CTeam& club = AddPaidClub(1101, 1, {p});
    // A club of country 1 plays from October to March.
    const float summer = static_cast<float>(OCTOBER_WAGE) * ONE_TWELFTH * 0.25f;
    const float winter = static_cast<float>(OCTOBER_WAGE) * ONE_TWELFTH;
    struct Case {
        int day, month;
        float handout, wage;
    };
    const Case cases[] = {
        {27, 6, 0.0f, 0.0f}, {28, 6, HANDOUT, summer}, {29, 6, 0.0f, 0.0f},
        {28, 2, HANDOUT, winter}, {1, 7, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month);
        club.ResetFinances();
        SetDay(c.day, c.month);
        m_calendar.ProcessDay();
        EXPECT_EQ(club.mf_handouts[c.month - 1], c.handout);
        EXPECT_EQ(club.mf_wages[c.month - 1], -c.wage);
    }
    EXPECT_TRUE(CareerProblems().empty());
}

} // namespace

} // namespace monthendtest
