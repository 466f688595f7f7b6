// The contract offer screen: the terms it starts from, the wage and length
// controls against the allowance and the overseas rules, the replacement
// choice, "Cancel", "Offer Contract" with its inbox item, and the shell's
// buttons while it shows.
#include "tests/squad/ContractsKit.h"

#include "career/News.h"
#include "career/UserOffers.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/DropDown.h"
#include "world/GameRand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contractscreentest {

using contractskit::CContractsTest;
using contractskit::OTHER_CLUB;
using contractskit::Usable;
using contractskit::USER_CLUB;
using contractskit::USER_NATION;

// The twelve shell buttons.
std::vector<CButton*> ShellButtons()
{
    const CShellControls& c = g_shellControls;
    return {c.m_exit.get(),    c.m_continue.get(), c.m_options.get(),      c.m_news.get(),
            c.m_squad.get(),   c.m_records.get(),  c.m_cup.get(),          c.m_playerSearch.get(),
            c.m_jobs.get(),    c.m_gotoNextMatch.get(), c.m_back.get(),    c.m_forward.get()};
}

// The inbox items of a coach about offers he made.
size_t OfferItems(const CUserCoach& coach)
{
    return static_cast<size_t>(std::count_if(coach.mv_inbox.begin(), coach.mv_inbox.end(), [](const CNewsItem& i) {
        return i.mi_newsType == NEWS_TRANSFER_OFFER_RECEIVED;
    }));
}

class CContractScreenTest : public CContractsTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CContractsTest::SetUp());
        Club().mf_balance = 4.0e6f;
        // A player of another nation, free to sign.
        Player(m_free).mi_nationality = 2;
        Player(m_free).mi_secondNationality = 0;
        Player(m_free).mb_overseasRegistration = 0;
    }

    // The allowance the club's balance leaves, and the balance that leaves
    // `allowance`.
    float BalanceFor(int32_t allowance)
    {
        const int64_t left = Club().GetWageBudgetLeft();
        return 2.0f * static_cast<float>(allowance + Club().GetHalfBalance() - left);
    }

    void Click(CWidget* w, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            ClickWidget(w);
    }

    // The screen opened on the player with the row, the demand drawn from
    // a seeded generator.
    void OpenOn(int32_t player, int32_t row, uint32_t seed = 5)
    {
        GameSrand(seed);
        ASSERT_NO_FATAL_FAILURE(OfferFromMenu(player, row));
    }
};

// A new offer starts from the agent's demand, replaces nobody, and the
// shell's twelve buttons are off while it shows; after leaving they are
// back, and Back is on exactly when there is a page to go back to.
TEST_F(CContractScreenTest, ANewOfferStartsFromTheDemand)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn(m_own, PLAYERACTION_RENEW));
    const CTransferOffer& o = g_contractOffer;
    EXPECT_EQ(o.mi_player, m_own);
    EXPECT_EQ(o.mi_clubId, USER_CLUB);
    EXPECT_EQ(o.mb_renewal, 1);
    EXPECT_GE(o.mi_askedWage, MINIMUM_WAGE);
    EXPECT_EQ(o.mi_offeredWage, o.mi_askedWage);
    EXPECT_EQ(o.mi_offeredSeasons, o.mi_askedSeasons);
    EXPECT_EQ(o.mi_playerType, OFFERTYPE_HOME_QUALIFIED);
    EXPECT_EQ(g_contractReplacement->RowCount(), 1);
    EXPECT_STREQ(g_contractReplacement->ms_caption, "Don't replace overseas player");
    EXPECT_EQ(g_contractReplacement->mb_disabled, 1);
    EXPECT_TRUE(Usable(g_contractOfferButton));
    for (CButton* b : ShellButtons())
        EXPECT_EQ(b->mb_disabled, 1) << b->ms_caption;
    EXPECT_EQ(g_pGame->mb_keepInHistory, 0);

    const auto log = drawlog::Record(ContractScreen_Draw);
    EXPECT_EQ(squadtest::TextAt(log, 790, 190), std::to_string(o.mi_offeredWage));
    EXPECT_EQ(squadtest::TextAt(log, 790, 230), std::to_string(o.mi_offeredSeasons));
    const std::string surname = Player(m_own).ms_surname;
    const std::string lasts = o.mi_askedSeasons == 1 ? " season." : " seasons.";
    EXPECT_EQ(drawlog::BoxTextAt(log, 215, 330), surname + "'s agent says his client would like a contract worth " +
                                                     std::to_string(o.mi_askedWage) + " that lasts " +
                                                     std::to_string(o.mi_askedSeasons) + lasts);
    EXPECT_EQ(drawlog::BoxTextAt(log, 215, 450), "The board of directors will allow you " +
                                                     std::to_string(g_contractAllowance) +
                                                     " on wages for this player.");
    Screenshot("contract_offer");

    ClickWidget(g_contractCancel);
    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, m_own);
    for (CButton* b : ShellButtons()) {
        if (b != g_shellControls.m_back.get() && b != g_shellControls.m_forward.get()) {
            EXPECT_EQ(b->mb_disabled, 0) << b->ms_caption;
        }
    }
    EXPECT_EQ(g_shellControls.m_back->mb_disabled, Game().mv_backStack.empty() ? 1 : 0);
}

// Player page, Actions, "Offer new contract", "Cancel": the player page
// keeps the history it had, so "<" leads to the page before it and lights
// up under the pointer; ">" comes back to the player.
TEST_F(CContractScreenTest, BackAfterCancellingAnOfferLeadsToThePageBefore)
{
    Game().SwitchScreen(MAIN_SCREEN);
    const std::vector<int32_t> before = Game().mv_backStack;
    ASSERT_NO_FATAL_FAILURE(OpenOn(m_own, PLAYERACTION_RENEW));
    ClickWidget(g_contractCancel);
    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    std::vector<int32_t> expected = before;
    expected.push_back(MAIN_SCREEN);
    EXPECT_EQ(Game().mv_backStack, expected);

    CButton& back = *g_shellControls.m_back;
    ASSERT_EQ(back.mb_disabled, 0);
    const int x = back.mi_x + back.mi_width / 2;
    const int y = back.mi_y + back.mi_height / 2;
    frametest::MouseTick(*m_headless, x, y, false);
    EXPECT_EQ(back.mi_state, WIDGET_HOVER) << "the arrow lights up";
    ClickWidget(&back);
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(Game().mv_backStack, before);
    ClickWidget(g_shellControls.m_forward.get());
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, m_own);
}

// The wage moves by 500 and not below 0; "Offer Contract" follows the
// allowance: an asked wage above it can be offered at once and so can a
// lower wage still above it, "+" past it disables the offer and "-" back to
// it enables it. With no money left the offer starts disabled and a wage of
// 0 enables it.
TEST_F(CContractScreenTest, TheWageAgainstTheAllowance)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn(m_own, PLAYERACTION_RENEW));
    const int32_t asked = g_contractOffer.mi_askedWage;
    ClickWidget(g_contractCancel);
    Club().mf_balance = BalanceFor(asked - 1200);
    ASSERT_NO_FATAL_FAILURE(OpenOn(m_own, PLAYERACTION_RENEW));
    ASSERT_EQ(g_contractOffer.mi_askedWage, asked);
    ASSERT_GE(g_contractAllowance, 1);
    ASSERT_LT(g_contractAllowance, asked - 500);
    EXPECT_TRUE(Usable(g_contractOfferButton)) << "the demand may be offered as it stands";
    Click(g_contractWageMinus);
    EXPECT_EQ(g_contractOffer.mi_offeredWage, asked - 500);
    EXPECT_TRUE(Usable(g_contractOfferButton)) << "less than the demand, though above the allowance";
    Click(g_contractWagePlus, 2);
    EXPECT_EQ(g_contractOffer.mi_offeredWage, asked + 500);
    EXPECT_EQ(g_contractOfferButton->mb_disabled, 1);
    Click(g_contractWageMinus, 3);
    EXPECT_EQ(g_contractOffer.mi_offeredWage, asked - 1000);
    EXPECT_EQ(g_contractOfferButton->mb_disabled, 1) << "still above the allowance";
    Click(g_contractWageMinus);
    EXPECT_LE(g_contractOffer.mi_offeredWage, g_contractAllowance);
    EXPECT_TRUE(Usable(g_contractOfferButton));

    g_contractOffer.mi_offeredWage = 700;
    Click(g_contractWageMinus, 3);
    EXPECT_EQ(g_contractOffer.mi_offeredWage, 0);
    ClickWidget(g_contractCancel);

    Club().mf_balance = -4.0e6f;
    // The board says why: what it has and what is promised out of it, as
    // the Finances page shows them, from the budget of the season the
    // contract would start in: the club's (Australian) season running in
    // October, the next one in April.
    const struct {
        int32_t season;
        const char* budget;
    } seasons[] = {{365, "this season's"}, {364, "next season's"}};
    for (const auto& c : seasons) {
        SCOPED_TRACE(c.season);
        m_calendar.m_date.mi_seasonId = c.season;
        ASSERT_NO_FATAL_FAILURE(OpenOn(m_own, PLAYERACTION_RENEW));
        EXPECT_EQ(g_contractAllowance, 0);
        EXPECT_EQ(g_contractOfferButton->mb_disabled, 1);
        const CWageBudget w = Club().GetWageBudget();
        std::string why = std::string("The board of directors regret to inform you that you have no money left in ") +
                          c.budget + " budget: half the club's balance is -2000000 and " +
                          std::to_string(w.mi_promised) + " is promised in wages";
        if (w.mi_placesShort > 0)
            why += ", with " + std::to_string(w.mi_keptForPlaces) + " kept for " + std::to_string(w.mi_placesShort) +
                   (w.mi_placesShort == 1 ? " place to fill" : " places to fill");
        EXPECT_EQ(drawlog::BoxTextAt(drawlog::Record(ContractScreen_Draw), 215, 450),
                  why + ". You have no option but to break off negotiations.");
        if (c.season == 365) {
            Screenshot("contract_offer_no_money_this_season");
            ClickWidget(g_contractCancel);
        }
    }
    g_contractOffer.mi_offeredWage = 500;
    Click(g_contractWageMinus);
    EXPECT_TRUE(Usable(g_contractOfferButton));
}

// The length runs 1 to 5 seasons; an overseas player's stops at his club's
// country's maximum (Australia's 2), and a new offer's demand is cut to it.
TEST_F(CContractScreenTest, TheLengthStaysWithinItsLimits)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn(m_own, PLAYERACTION_RENEW));
    Click(g_contractLengthMinus, 4);
    EXPECT_EQ(g_contractOffer.mi_offeredSeasons, 1);
    Click(g_contractLengthPlus, 6);
    EXPECT_EQ(g_contractOffer.mi_offeredSeasons, 5);
    ClickWidget(g_contractCancel);

    ASSERT_EQ(FindCountry(USER_NATION)->mi_maxOverseasSeasons, 2);
    m_calendar.m_date.mi_seasonId = 365; // the club's own season
    ASSERT_NO_FATAL_FAILURE(OpenOn(m_free, PLAYERACTION_APPROACH));
    EXPECT_EQ(g_contractOffer.mi_playerType, OFFERTYPE_OVERSEAS);
    EXPECT_LE(g_contractOffer.mi_offeredSeasons, 2);
    Click(g_contractLengthPlus, 3);
    EXPECT_EQ(g_contractOffer.mi_offeredSeasons, 2);
}

// For a player who would count as overseas, the club's overseas players
// who cannot play this season may be replaced: the choice shows what the
// offer holds (nobody for a new offer, the stored player for an offer
// handed over), a player makes the offer a substitute's (type 3) and "Don't
// replace overseas player" an overseas player's again (type 2).
TEST_F(CContractScreenTest, AReplacementChosenAndUndone)
{
    m_calendar.m_date.mi_seasonId = 365; // the club's own season
    std::vector<int32_t> away;
    for (int32_t i : contractskit::SquadOf(USER_CLUB)) {
        if (i == m_own || away.size() == 2)
            continue;
        Player(i).mi_nationality = 3;
        Player(i).mi_secondNationality = 0;
        Player(i).mb_injured = 1;
        away.push_back(i);
    }
    ASSERT_EQ(away.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(OpenOn(m_free, PLAYERACTION_APPROACH));
    CDropDown* choice = g_contractReplacement;
    ASSERT_EQ(choice->RowCount(), 3);
    EXPECT_EQ(choice->mb_disabled, 0);
    EXPECT_EQ(choice->mi_selected, 0);
    EXPECT_STREQ(choice->ms_caption, "Don't replace overseas player");
    EXPECT_EQ(g_contractOffer.mb_replaces, 0);
    EXPECT_EQ(g_contractOffer.mi_replacedPlayer, -1);
    Screenshot("contract_offer_replacement");

    ASSERT_TRUE(frametest::ChooseRow(*m_headless, *choice, 2));
    EXPECT_EQ(g_contractOffer.mi_playerType, OFFERTYPE_SUBSTITUTE_OVERSEAS);
    EXPECT_EQ(g_contractOffer.mb_replaces, 1);
    EXPECT_EQ(g_contractOffer.mi_replacedPlayer, away[1]);
    EXPECT_EQ(std::string(choice->ms_caption), playertable::FullName(Player(away[1])));
    // The offer made holds him: opened again, the choice shows him.
    ClickWidget(g_contractOfferButton);
    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_APPROACH));
    ASSERT_EQ(Game().mi_currentScreen, CONTRACT_SCREEN);
    choice = g_contractReplacement;
    EXPECT_EQ(choice->GetSelectedId(), away[1]);
    EXPECT_EQ(std::string(choice->ms_caption), playertable::FullName(Player(away[1])));

    ASSERT_TRUE(frametest::ChooseRow(*m_headless, *choice, 0));
    EXPECT_EQ(g_contractOffer.mi_playerType, OFFERTYPE_OVERSEAS);
    EXPECT_EQ(g_contractOffer.mb_replaces, 0);
    EXPECT_EQ(g_contractOffer.mi_replacedPlayer, -1);
    EXPECT_STREQ(choice->ms_caption, "Don't replace overseas player");
    // A stored offer whose replaced player names nobody is opened as one
    // that replaces nobody: the choice and the offer agree.
    ClickWidget(g_contractCancel);
    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    const int open = FindOpenOffer(m_free, USER_CLUB);
    ASSERT_GE(open, 0);
    g_TransferOffers[static_cast<size_t>(open)].mi_replacedPlayer = static_cast<int32_t>(g_Players.size()) + 7;
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_APPROACH));
    ASSERT_EQ(Game().mi_currentScreen, CONTRACT_SCREEN);
    EXPECT_STREQ(g_contractReplacement->ms_caption, "Don't replace overseas player");
    EXPECT_EQ(g_contractOffer.mb_replaces, 0);
    EXPECT_EQ(g_contractOffer.mi_replacedPlayer, -1);
    EXPECT_EQ(g_contractOffer.mi_playerType, OFFERTYPE_OVERSEAS);
}

// "Cancel" after changes stores nothing.
TEST_F(CContractScreenTest, CancelLeavesTheOffersAsTheyWere)
{
    CTransferOffer earlier = NewOfferRecord(m_other, false);
    earlier.mi_clubId = OTHER_CLUB;
    earlier.mi_state = OFFER_AGREED;
    earlier.mi_offeredWage = 15000;
    g_TransferOffers = {earlier};
    ASSERT_NO_FATAL_FAILURE(OpenOn(m_own, PLAYERACTION_RENEW));
    Click(g_contractWagePlus, 2);
    Click(g_contractLengthMinus);
    ClickWidget(g_contractCancel);
    ASSERT_EQ(g_TransferOffers.size(), 1u);
    EXPECT_EQ(g_TransferOffers[0].mi_player, m_other);
    EXPECT_EQ(g_TransferOffers[0].mi_offeredWage, 15000);
    EXPECT_EQ(g_TransferOffers[0].mi_state, OFFER_AGREED);
    EXPECT_EQ(OfferItems(g_UserCoaches.front()), 0u);
}

// "Offer Contract" stores the offer as new, for the user's inbox, to be
// answered in two days, and the inbox says the player has it. Offering
// again replaces the open offer and says so again; an accepted move is
// never written over: the new offer goes after it.
TEST_F(CContractScreenTest, OfferingStoresTheOfferAndTellsTheCoach)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn(m_own, PLAYERACTION_RENEW));
    Click(g_contractWagePlus, 2);
    const int32_t wage = g_contractOffer.mi_offeredWage;
    ClickWidget(g_contractOfferButton);
    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, m_own);
    ASSERT_EQ(g_TransferOffers.size(), 1u);
    const CTransferOffer& stored = g_TransferOffers[0];
    EXPECT_EQ(stored.mi_state, OFFER_NEW);
    EXPECT_EQ(stored.mb_userOffer, 1);
    EXPECT_EQ(stored.mi_countdown, 2);
    EXPECT_EQ(stored.mi_offeredWage, wage);
    EXPECT_EQ(stored.mi_clubId, USER_CLUB);
    const CUserCoach& coach = g_UserCoaches.front();
    ASSERT_EQ(OfferItems(coach), 1u);
    const std::string surname = Player(m_own).ms_surname;
    EXPECT_NE(coach.mv_inbox.back().ms_headline.find("receives contract offer"), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_RENEW));
    EXPECT_EQ(g_contractOffer.mi_offeredWage, wage) << "the open offer is handed over";
    Click(g_contractWageMinus);
    ClickWidget(g_contractOfferButton);
    ASSERT_EQ(g_TransferOffers.size(), 1u);
    EXPECT_EQ(g_TransferOffers[0].mi_offeredWage, wage - 500);
    EXPECT_EQ(OfferItems(coach), 2u);

    g_TransferOffers[0].mi_state = OFFER_ACCEPTED;
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_RENEW));
    ClickWidget(g_contractOfferButton);
    ASSERT_EQ(g_TransferOffers.size(), 2u);
    EXPECT_EQ(g_TransferOffers[0].mi_state, OFFER_ACCEPTED);
    EXPECT_EQ(g_TransferOffers[0].mi_offeredWage, wage - 500);
    EXPECT_EQ(g_TransferOffers[1].mi_state, OFFER_NEW);
}

// With two human coaches the item goes to the one who made the offer, and
// an offer of another club to the same player is left alone.
TEST_F(CContractScreenTest, TheOffersNewsGoesToTheCoachWhoMadeIt)
{
    g_UserCoaches.emplace_back();
    CTransferOffer theirs = NewOfferRecord(m_own, false);
    theirs.mi_clubId = OTHER_CLUB;
    theirs.mi_state = OFFER_NEW;
    g_TransferOffers = {theirs};
    CTransferOffer mine = NewOfferRecord(m_own, true);
    mine.mi_clubId = USER_CLUB;
    EXPECT_EQ(SubmitUserOffer(mine, 1), 1u);
    EXPECT_EQ(OfferItems(g_UserCoaches[0]), 0u);
    EXPECT_EQ(OfferItems(g_UserCoaches[1]), 1u);
    EXPECT_EQ(g_TransferOffers[0].mi_clubId, OTHER_CLUB);
    EXPECT_EQ(FindOpenOffer(m_own, USER_CLUB), 1);
    EXPECT_EQ(FindOpenOffer(m_own, 1103), -1);
}

// The screen opens only for a club and a player the world holds: anything
// else leaves the page as it was, the shell's buttons on.
TEST_F(CContractScreenTest, NoClubOrNoPlayerOpensNothing)
{
    Enter(m_own);
    struct Case {
        int32_t player;
        int32_t club;
    };
    const int32_t nobody = static_cast<int32_t>(g_Players.size()) + 5;
    for (const Case& c : {Case{m_own, 0}, Case{m_own, -1}, Case{m_own, 4242}, Case{0, USER_CLUB},
                          Case{-3, USER_CLUB}, Case{nobody, USER_CLUB}}) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << ", club " << c.club);
        EXPECT_FALSE(ContractScreen_Open(c.player, c.club, NewOfferRecord(m_own, true)));
        EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
        EXPECT_EQ(g_shellControls.m_continue->mb_disabled, 0);
    }
}

// How the player would count, by the offer's type: more than one text may
// apply; a home player under the treaty rule does not count as overseas.
TEST_F(CContractScreenTest, ThePlayerTypeTexts)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn(m_own, PLAYERACTION_RENEW));
    CPlayer& p = Player(m_own);
    const std::string home = "This player is home qualified and would not count as an overseas player.";
    struct Case {
        const char* name;
        int32_t type;
        bool central, overseasRegistration;
        std::string text;
    };
    const Case cases[] = {
        {"home", OFFERTYPE_HOME_QUALIFIED, false, false, home},
        {"home, centrally contracted", OFFERTYPE_HOME_QUALIFIED, true, false,
         home + " As the player is currently centrally contracted, you will not be obliged to pay his wages whilst "
                "he remains centrally contracted."},
        {"overseas", OFFERTYPE_OVERSEAS, false, false,
         "This player is not home qualified and would count as an overseas player. You are allowed 2 overseas "
         "players at any time (currently " +
             std::to_string(Club().mi_overseasCount) +
             "). Overseas players can sign on for a maximum of 2 seasons at any time."},
        {"substitute", OFFERTYPE_SUBSTITUTE_OVERSEAS, false, false,
         "This player is not home qualified and would count as a substitute overseas player. You are allowed 1 "
         "substitute overseas player at any time (currently " +
             std::to_string(Club().mi_substituteOverseasCount) +
             "). Overseas players can sign on for a maximum of 2 seasons at any time."},
        {"treaty rule", OFFERTYPE_HOME_QUALIFIED, false, true,
         "This player has not played domestic (except as an overseas player) or international cricket for at least "
         "12 months, and would therefore qualify under the treaty rule - meaning he does not count as an overseas "
         "player."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_contractOffer.mi_playerType = c.type;
        p.mb_centralContract = c.central ? 1 : 0;
        p.mb_overseasRegistration = c.overseasRegistration ? 1 : 0;
        p.mi_nationality = c.overseasRegistration ? 2 : USER_NATION;
        EXPECT_EQ(drawlog::BoxTextAt(drawlog::Record(ContractScreen_Draw), 215, 580), c.text);
    }
}

} // namespace contractscreentest
