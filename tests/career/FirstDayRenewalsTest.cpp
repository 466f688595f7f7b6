// A new career at each of the six clubs, started as the game starts one:
// the world loaded with the career's start-up steps (youth, salary
// budgets, national squads), New Game, the user's coach appointed and the
// first call of the day advance. On that first day the club is within its
// salary budget, and its coach can renew every player whose contract runs
// out at what he asks: the board's allowance (the wage budget left) covers
// each ask in turn, with every earlier renewal agreed and counted against
// the budget.
#include "tests/common/GeneratedCareer.h"

#include "career/CareerStartup.h"
#include "career/ShellHooks.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/TransferOffer.h"
#include "world/WorldLoad.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace firstdayrenewalstest {

namespace {

class FirstDayRenewalsTest : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override { m_savedCalendar = g_pCalendar; }

    void TearDown() override
    {
        ClearDayState();
        ResetShellHooks();
        ClearWorldTables();
        g_pCalendar = m_savedCalendar;
    }

    // A new career at the club, its generator seeded as the new-career
    // screen's would be.
    void StartCareer(int32_t clubId, uint32_t seed) { StartGeneratedCupCareer(m_calendar, clubId, seed); }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
};

TEST_P(FirstDayRenewalsTest, TheClubCanRenewEveryContractRunningOutAtItsAsk)
{
    const int32_t clubId = GetParam();
    int runningOut = 0;
    for (const uint32_t seed : {7u, 11u, 23u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        StartCareer(clubId, seed);
        ASSERT_EQ(m_calendar.m_date.mi_seasonId, 364);
        const CTeam& club = *FindTeam(clubId);
        EXPECT_LE(club.GetWageBill(), club.mi_seasonStartBudget);
        for (int32_t index : club.mi_squad) {
            CPlayer* p = index > 0 ? PlayerByIndex(index) : nullptr;
            if (!p || p->ContractFor(clubId).mi_years > 0 || p->mb_retiringAtSeasonEnd)
                continue;
            ++runningOut;
            // "Offer new contract" on his page, priced as the contract
            // screen prices a fresh offer.
            CTransferOffer offer;
            offer.mb_renewal = 1;
            offer.mi_player = index;
            offer.mi_clubId = clubId;
            offer.ComputeDemand();
            ASSERT_GE(offer.mi_askedWage, 0);
            EXPECT_LE(offer.mi_askedWage, club.GetWageBudgetLeft()) << "player " << index;
            // He agrees: the offer counts against the budget from now on.
            offer.mi_offeredWage = offer.mi_askedWage;
            offer.mi_offeredSeasons = offer.mi_askedSeasons;
            offer.mi_state = OFFER_AGREED;
            g_TransferOffers.push_back(offer);
        }
    }
    // The seeds give the club contracts to renew at all.
    EXPECT_GT(runningOut, 0);
}

INSTANTIATE_TEST_SUITE_P(SixClubs, FirstDayRenewalsTest, ::testing::Values(1101, 1102, 1103, 1104, 1105, 1106));

} // namespace

} // namespace firstdayrenewalstest
