// The road of a club coach's contract offer, on a new career of the
// generated world (the user at club 1101), driven with the mouse: the team
// button opens the club page, a squad row his player's page, "Offer new
// contract" the offer screen, where "+" twice raises the wage and "Offer
// Contract" makes the offer. Back on the player's page the inbox tells him
// the player has it; two more days bring the player's answer. Last, an
// approach to another club's player outside the club's season is refused
// with the assistant's words.
#include "tests/squad/PlayerPageWorld.h"

#include "career/News.h"
#include "screens/office/TeamPage.h"
#include "screens/squad/ContractScreen.h"
#include "screens/squad/PlayerScreen.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/PopupMenu.h"
#include "tests/shell/FrameTestKit.h"
#include "world/TransferOffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace contractroadtest {

using officecareer::CAREER_CLUB;

class ContractRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_TransferOffers.clear();
        m_world = std::make_unique<playerworld::CPlayerPageWorld>();
        ASSERT_TRUE(m_world->Ok());
        g_comparisonPlayerId = 0;
        g_lastTransferBlockReason = -1;
    }
    void TearDown() override
    {
        m_world.reset();
        g_lastTransferBlockReason = -1;
    }

    CGame& Game() { return m_world->Game(); }
    CHeadlessGame& Headless() { return m_world->Career().Headless(); }
    CUserCoach& User() { return g_UserCoaches.front(); }

    void Click(const CWidget* w)
    {
        ASSERT_NE(w, nullptr);
        frametest::ClickWidget(Headless(), *w);
    }
    // A row of the Actions menu chosen with the mouse.
    void Choose(int32_t id) { ASSERT_TRUE(playerworld::ChoosePlayerAction(Headless(), id)); }
    // Inbox items of a type about the player.
    int ItemsAbout(int32_t player, int32_t type)
    {
        int count = 0;
        for (const CNewsItem& item : User().mv_inbox)
            count += item.mi_newsType == type && item.mi_subject1 == player ? 1 : 0;
        return count;
    }

    std::unique_ptr<playerworld::CPlayerPageWorld> m_world;
};

TEST_F(ContractRoadTest, AnOfferFromTheClubPageToThePlayersAnswer)
{
    ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_squad.get()));
    ASSERT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    ASSERT_EQ(g_teamPageId, CAREER_CLUB);
    ASSERT_NO_FATAL_FAILURE(Click(g_teamRows[0]));
    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    const int32_t player = g_targetPlayerId;
    ASSERT_EQ(PlayerScreen_Player()->mi_octoberTeam, CAREER_CLUB);

    // A new career's club has its wages of the coming seasons committed
    // beyond half its balance: the board allows nothing until money comes
    // in. A gift from the board makes room for the offer.
    FindTeam(CAREER_CLUB)->mf_balance += 2.0e6f;
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_RENEW));
    ASSERT_EQ(Game().mi_currentScreen, CONTRACT_SCREEN);
    EXPECT_EQ(g_shellControls.m_continue->mb_disabled, 1);
    const int32_t asked = g_contractOffer.mi_askedWage;
    ASSERT_NO_FATAL_FAILURE(Click(g_contractWagePlus));
    ASSERT_NO_FATAL_FAILURE(Click(g_contractWagePlus));
    ASSERT_TRUE(g_contractOfferButton->mb_disabled == 0) << "allowance " << g_contractAllowance;
    ASSERT_NO_FATAL_FAILURE(Click(g_contractOfferButton));

    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, player);
    EXPECT_EQ(g_shellControls.m_continue->mb_disabled, 0);
    // The player page keeps its history: Back leads to the club page.
    ASSERT_FALSE(Game().mv_backStack.empty());
    EXPECT_EQ(Game().mv_backStack.back(), TEAM_SCREEN);
    EXPECT_EQ(g_shellControls.m_back->mb_disabled, 0);
    ASSERT_EQ(g_TransferOffers.size(), 1u) << "no computer offer yet in the first days";
    EXPECT_EQ(g_TransferOffers[0].mi_offeredWage, asked + 1000);
    EXPECT_EQ(ItemsAbout(player, NEWS_TRANSFER_OFFER_RECEIVED), 1);

    // Two days on, the player has answered.
    const int32_t day = m_world->Calendar().m_date.mi_dayNumber;
    for (int call = 0; call < 200 && m_world->Calendar().m_date.mi_dayNumber < day + 2; ++call)
        officecareer::ContinueDay(m_world->Calendar());
    const int answers =
        ItemsAbout(player, NEWS_TRANSFER_RENEWAL_AGREED) + ItemsAbout(player, NEWS_TRANSFER_REJECTED);
    EXPECT_EQ(answers, 1);
    EXPECT_NE(g_TransferOffers[0].mi_state, OFFER_NEW);

    // Another club's player, in the April season: not the club's season.
    const CTeam* other = FindTeam(1102);
    ASSERT_NE(other, nullptr);
    m_world->ShowPlayer(other->mi_squad[0]);
    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_APPROACH));
    frametest::Tick(Headless());
    ASSERT_TRUE(MessageBoxVisible());
    EXPECT_STREQ(g_messageBoxText,
                 "Your assistant says that you need to wait until next October to pursue this transfer");
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
}

} // namespace contractroadtest
