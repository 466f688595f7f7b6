// The player page's Actions menu: its rows for the coach's jobs and the
// player, the release, the approach and its messages, the national lists,
// the offer handed to the contract offer screen and the comparison rows.
#include "tests/squad/ContractsKit.h"

#include "career/News.h"
#include "career/UserOffers.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace playeractionstest {

using contractskit::CContractsTest;
using contractskit::CMenuRow;
using contractskit::LastMessage;
using contractskit::MenuRows;
using contractskit::OTHER_CLUB;
using contractskit::USER_CLUB;
using contractskit::USER_NATION;

const CMenuRow RELEASE{"Release from contract", false};
const CMenuRow RENEW{"Offer new contract", false};
const CMenuRow APPROACH{"Approach to sign", false};
const CMenuRow ADD{"Add to squad", false};
const CMenuRow REMOVE_GREY{"Remove from squad", true};
const CMenuRow ADD_CC{"Add to central contracts", false};
const CMenuRow REMOVE_CC_GREY{"Remove from central contracts", true};
const CMenuRow SET_COMPARISON{"Set as comparison player", false};

// The rows for every mix of the coach's jobs, the player's clubs, a move
// arranged, eligibility, a named list, frozen contracts and the comparison
// player. A club coach who also coaches the player's nation gets both
// kinds of rows.
TEST_F(CContractsTest, TheMenuFollowsTheCoachsJobsAndThePlayer)
{
    struct Case {
        const char* name;
        std::function<int32_t()> setUp; // the player shown
        std::vector<CMenuRow> rows;
    };
    CStaff& coach = g_UserCoaches.front().m_coach;
    const Case cases[] = {
        {"own player, club and nation", [&] { return m_own; },
         {RELEASE, RENEW, ADD, REMOVE_GREY, ADD_CC, REMOVE_CC_GREY, SET_COMPARISON}},
        {"listed and contracted",
         [&] {
             Nation().mv_testSelection.push_back(m_own);
             Nation().mv_nationalSquad.push_back(m_own);
             return m_own;
         },
         {RELEASE, RENEW, {"Add to squad", true}, {"Remove from squad", false}, {"Add to central contracts", true},
          {"Remove from central contracts", false}, SET_COMPARISON}},
        {"move arranged",
         [&] {
             Player(m_own).mb_signedForOtherClub = 1;
             return m_own;
         },
         {ADD, REMOVE_GREY, ADD_CC, REMOVE_CC_GREY, SET_COMPARISON}},
        {"another club's player", [&] { return m_other; },
         {APPROACH, ADD, REMOVE_GREY, ADD_CC, REMOVE_CC_GREY, SET_COMPARISON}},
        {"a free agent of another nation",
         [&] {
             Player(m_free).mi_nationality = 2;
             Player(m_free).mi_secondNationality = 0;
             return m_free;
         },
         {APPROACH, SET_COMPARISON}},
        {"the home Test list named",
         [&] {
             Nation().mb_squadNamed[NAMED_HOME_TEST] = 1;
             return m_own;
         },
         {RELEASE, RENEW, ADD_CC, REMOVE_CC_GREY, SET_COMPARISON}},
        {"the requested one-day squad's list named",
         [&] {
             Nation().mi_secondSquadType = SQUAD_ONE_DAY;
             Nation().mb_squadNamed[NAMED_ONE_DAY] = 1;
             return m_own;
         },
         {RELEASE, RENEW, ADD_CC, REMOVE_CC_GREY, SET_COMPARISON}},
        {"a group tournament's list is never taken as named",
         [&] {
             Nation().mi_secondSquadType = SQUAD_GROUP_ONE_DAY_506;
             Nation().mb_squadNamed[NAMED_ONE_DAY] = 1;
             return m_own;
         },
         {RELEASE, RENEW, ADD, REMOVE_GREY, ADD_CC, REMOVE_CC_GREY, SET_COMPARISON}},
        {"central contracts frozen",
         [&] {
             Nation().mb_centralContractsNamed = 1;
             return m_own;
         },
         {RELEASE, RENEW, ADD, REMOVE_GREY, SET_COMPARISON}},
        {"no club",
         [&] {
             coach.mi_teamId = 0;
             return m_own;
         },
         {ADD, REMOVE_GREY, ADD_CC, REMOVE_CC_GREY, SET_COMPARISON}},
        {"a club the world lacks",
         [&] {
             coach.mi_teamId = 4242;
             return m_other;
         },
         {ADD, REMOVE_GREY, ADD_CC, REMOVE_CC_GREY, SET_COMPARISON}},
        {"no nation",
         [&] {
             coach.mi_countryId = 0;
             return m_other;
         },
         {APPROACH, SET_COMPARISON}},
        {"already the comparison player",
         [&] {
             g_comparisonPlayerId = m_other;
             return m_other;
         },
         {APPROACH, ADD, REMOVE_GREY, ADD_CC, REMOVE_CC_GREY}},
        {"another comparison player",
         [&] {
             g_comparisonPlayerId = m_own;
             return m_other;
         },
         {APPROACH, ADD, REMOVE_GREY, ADD_CC, REMOVE_CC_GREY, SET_COMPARISON,
          {"Compare with " + std::string(Player(m_own).ms_surname), false}}},
        {"a comparison player who names nobody",
         [&] {
             g_comparisonPlayerId = static_cast<int32_t>(g_Players.size()) + 5;
             return m_other;
         },
         {APPROACH, ADD, REMOVE_GREY, ADD_CC, REMOVE_CC_GREY, SET_COMPARISON}},
    };
    const CCountry saved = Nation();
    const CStaff savedCoach = coach;
    const std::vector<CPlayer> savedPlayers = {Player(m_own), Player(m_other), Player(m_free)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Nation() = saved;
        coach = savedCoach;
        Player(m_own) = savedPlayers[0];
        Player(m_other) = savedPlayers[1];
        Player(m_free) = savedPlayers[2];
        g_comparisonPlayerId = 0;
        const int32_t shown = c.setUp();
        const int32_t requested = Nation().mi_secondSquadType;
        Enter(shown);
        ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
        EXPECT_EQ(MenuRows(), c.rows);
        EXPECT_EQ(g_playerTabs[PLAYERTAB_ACTIONS]->mb_disabled, 0);
        // Viewing an eligible player puts his side on its requested squad.
        if (coach.mi_countryId == USER_NATION && Player(shown).IsEligibleFor(USER_NATION)) {
            EXPECT_EQ(Nation().mi_squadType, requested);
        }
    }
}

// Nothing to do: no row, and the Actions tab cannot be used.
TEST_F(CContractsTest, WithoutARowTheActionsTabIsDisabled)
{
    g_UserCoaches.front().m_coach.mi_teamId = 0;
    g_UserCoaches.front().m_coach.mi_countryId = 0;
    g_comparisonPlayerId = m_own;
    Enter(m_own);
    EXPECT_TRUE(MenuRows().empty());
    EXPECT_EQ(g_playerTabs[PLAYERTAB_ACTIONS]->mb_disabled, 1);
}

// "Yes" releases him when the chairman lets it: a squad of 20 and a player
// of no great worth (41: the menu becomes the one approach row, news 5001
// reaches the inbox); a squad of 15 (43) and a star (42) are refused with
// the chairman's message and the menu stays.
TEST_F(CContractsTest, ReleaseAsTheChairmanAllows)
{
    struct Case {
        const char* name;
        size_t squad;
        int skill; // every batting and bowling skill of the player
        const char* message;
        bool released;
    };
    const Case cases[] = {
        {"a squad of 20", 20, 1, "Player has been released from contract", true},
        {"a squad of 15", 15, 1,
         "The chairman has intervened, he says you must have at least 16 players contracted at any one time", false},
        {"a star", 20, 100,
         "The chairman has intervened, he says this player is too valuable to release, you should hold onto him",
         false},
    };
    const std::vector<int32_t> squad = contractskit::SquadOf(USER_CLUB);
    const CPlayer saved = Player(m_own);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(m_own) = saved;
        std::fill(std::begin(Club().mi_squad), std::end(Club().mi_squad), 0);
        std::copy(squad.begin(), squad.end(), std::begin(Club().mi_squad));
        contractskit::CutSquad(USER_CLUB, c.squad, m_own);
        ASSERT_EQ(contractskit::SquadOf(USER_CLUB).size(), c.squad);
        CPlayer& p = Player(m_own);
        for (int32_t* skill : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offSide, &p.mi_onSide, &p.mi_bowlingSkill})
            *skill = c.skill;
        g_UserCoaches.front().mv_inbox.clear();
        g_messageQueue.clear();
        Enter(m_own);
        const std::vector<CMenuRow> before = MenuRows();
        ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_RELEASE));
        EXPECT_EQ(g_playerConfirmWindow->mb_onTop, 1);
        ASSERT_NO_FATAL_FAILURE(Confirm(true));
        EXPECT_FALSE(g_playerConfirmWindow->mb_visible);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(g_messageQueue.back().mi_kind, MESSAGE_OK);
        if (c.released) {
            EXPECT_EQ(MenuRows(), std::vector<CMenuRow>{APPROACH});
            EXPECT_EQ(Player(m_own).mi_octoberTeam, 0);
            const auto& inbox = g_UserCoaches.front().mv_inbox;
            EXPECT_TRUE(std::any_of(inbox.begin(), inbox.end(),
                                    [](const CNewsItem& i) { return i.mi_newsType == NEWS_PLAYER_RELEASED; }));
        } else {
            EXPECT_EQ(MenuRows(), before);
            EXPECT_EQ(Player(m_own).mi_octoberTeam, USER_CLUB);
        }
    }
}

// "No" closes the window and changes nothing; a player who has left the
// club meanwhile is not released and nothing is said.
TEST_F(CContractsTest, NoAndAPlayerWhoMovedReleaseNobody)
{
    Enter(m_own);
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_RELEASE));
    ASSERT_NO_FATAL_FAILURE(Confirm(false));
    EXPECT_FALSE(g_playerConfirmWindow->mb_visible);
    EXPECT_EQ(Player(m_own).mi_octoberTeam, USER_CLUB);
    EXPECT_TRUE(g_messageQueue.empty());

    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_RELEASE));
    Player(m_own).mi_octoberTeam = OTHER_CLUB;
    ASSERT_NO_FATAL_FAILURE(Confirm(true));
    EXPECT_EQ(Player(m_own).mi_octoberTeam, OTHER_CLUB);
    EXPECT_TRUE(g_messageQueue.empty());
    EXPECT_EQ(MenuRows().front(), RELEASE);
}

// Each reason of the transfer check to its message; the contract's seasons
// and the day of the season choose the words of reasons 6 and 7.
TEST_F(CContractsTest, ApproachReasonsToTheirMessages)
{
    CPlayer& p = Player(m_other);
    std::strcpy(p.ms_firstName, "Tom");
    std::strcpy(p.ms_surname, "Hart");
    p.mi_aprilTeam = OTHER_CLUB;
    p.mi_octoberTeam = OTHER_CLUB;
    const std::string club = FindTeam(OTHER_CLUB)->ms_name;
    struct Case {
        int32_t reason;
        int32_t season, day, seasonsLeft;
        std::string message;
    };
    const Case cases[] = {
        {1, 364, 10, 0,
         "Tom Hart's agent says his client is retiring at the end of the year. Therefore he isn't interested in a "
         "move"},
        {2, 364, 10, 0,
         "The chairman has stopped your approach for Tom Hart. He says you already have the maximum of 2 foreign "
         "players."},
        {3, 364, 10, 0, "Tom Hart's agent says his client has already got a transfer to another club arranged"},
        {4, 364, 10, 0,
         "You cannot sign a player from another team outside of the transfer window. The transfer window is open "
         "between April 8th and April 17th."},
        {4, 365, 10, 0,
         "You cannot sign a player from another team outside of the transfer window. The transfer window is open "
         "between October 8th and October 17th."},
        {5, 364, 10, 0, "Foreign transfers not"},
        {6, 364, 30, 1, "Tom Hart still has more than a year of his contract with " + club + " to run"},
        {6, 364, 31, 1, "Tom Hart still has a few months of his contract with " + club + " to run"},
        {7, 365, 30, 1, "Tom Hart still has more than a year of his contract with " + club + " to run"},
        {7, 365, 31, 1, "Tom Hart still has a few months of his contract with " + club + " to run"},
        {7, 365, 10, 3, "Tom Hart still has more than 2 years of his contract with " + club + " to run"},
        {8, 364, 10, 0, "Your assistant says that you need to wait until next October to pursue this transfer"},
        {8, 365, 10, 0, "Your assistant says that you need to wait until next April to pursue this transfer"},
        {10, 364, 10, 0,
         "You have already used the maximum number of permitted replacement overseas players this season."},
        {11, 364, 10, 0, "This player has already appeared for another team this season and is cuptied."},
        {12, 364, 10, 0, "None of your overseas players are eligible to be replaced."},
        {TRANSFER_BLOCK_NO_RECORD, 364, 10, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_calendar.m_date.mi_seasonId = c.season;
        m_calendar.m_date.mi_dayNumber = c.day;
        p.m_aprilContract.mi_years = c.seasonsLeft;
        p.m_octoberContract.mi_years = c.seasonsLeft;
        EXPECT_EQ(PlayerScreen_ApproachMessage(c.reason, p, USER_CLUB), c.message);
    }
}

// An approach out of the window is refused with the assistant's words and
// remembered; an approach that passes the check opens the offer screen.
TEST_F(CContractsTest, AnApproachIsCheckedFirst)
{
    Enter(m_other);
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_APPROACH));
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_lastTransferBlockReason, 8);
    EXPECT_EQ(LastMessage(), "Your assistant says that you need to wait until next October to pursue this transfer");
    EXPECT_EQ(g_playerActionMenu->mi_menuState, MENU_CLOSED);

    // In the club's own season a free agent may be signed.
    m_calendar.m_date.mi_seasonId = 365;
    Enter(m_free);
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_APPROACH));
    EXPECT_EQ(g_lastTransferBlockReason, 0);
    EXPECT_EQ(Game().mi_currentScreen, CONTRACT_SCREEN);
    EXPECT_EQ(g_contractOffer.mb_renewal, 0);
    EXPECT_EQ(g_contractClub, USER_CLUB);
}

// The club's open offer to the player (new or being repriced) is what the
// offer screen edits; an accepted or refused one is not reopened.
TEST_F(CContractsTest, AnOpenOfferIsHandedOverInsteadOfANewOne)
{
    struct Case {
        int32_t state;
        bool handedOver;
    };
    for (const Case c : {Case{OFFER_NEW, true}, Case{OFFER_REPRICE, true}, Case{OFFER_AGREED, false},
                         Case{OFFER_REFUSED, false}, Case{OFFER_ACCEPTED, false}}) {
        SCOPED_TRACE(c.state);
        g_TransferOffers.clear();
        CTransferOffer other = NewOfferRecord(m_own, true);
        other.mi_clubId = OTHER_CLUB;
        other.mi_state = OFFER_NEW;
        other.mi_offeredWage = 11111;
        CTransferOffer stored = other;
        stored.mi_clubId = USER_CLUB;
        stored.mi_state = c.state;
        stored.mi_offeredWage = 22222;
        stored.mi_askedWage = 21000;
        stored.mi_offeredSeasons = 2;
        g_TransferOffers = {other, stored};
        ASSERT_NO_FATAL_FAILURE(OfferFromMenu(m_own, PLAYERACTION_RENEW));
        EXPECT_EQ(g_contractOffer.mi_offeredWage == 22222, c.handedOver);
        EXPECT_EQ(g_contractOffer.mi_clubId, USER_CLUB);
        EXPECT_EQ(g_contractOffer.mb_renewal, 1);
        ASSERT_TRUE(contractskit::Usable(g_contractCancel));
        ClickWidget(g_contractCancel);
        ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    }
}

// The national rows act on the coach's side and grey themselves by what
// changed; a refusal (a player injured for weeks) leaves the flags.
TEST_F(CContractsTest, TheNationalRowsChangeTheSidesLists)
{
    g_comparisonPlayerId = m_other;
    Enter(m_own);
    ASSERT_NO_FATAL_FAILURE(OpenActions());
    Screenshot("player_actions_menu");
    g_comparisonPlayerId = 0;
    Enter(m_own);
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_ADD_TO_SQUAD));
    EXPECT_TRUE(Nation().IsInSelectionList(m_own));
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_ADD_CONTRACT));
    EXPECT_TRUE(contractskit::Usable(g_playerTabs[PLAYERTAB_ACTIONS]));
    EXPECT_EQ(Nation().mv_nationalSquad, std::vector<int32_t>{m_own});
    EXPECT_EQ(MenuRows(), (std::vector<CMenuRow>{RELEASE, RENEW, {"Add to squad", true}, {"Remove from squad", false},
                                                 {"Add to central contracts", true},
                                                 {"Remove from central contracts", false}, SET_COMPARISON}));
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_REMOVE_FROM_SQUAD));
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_REMOVE_CONTRACT));
    EXPECT_FALSE(Nation().IsInSelectionList(m_own));
    EXPECT_TRUE(Nation().mv_nationalSquad.empty());
    EXPECT_EQ(MenuRows(), (std::vector<CMenuRow>{RELEASE, RENEW, ADD, REMOVE_GREY, ADD_CC, REMOVE_CC_GREY,
                                                 SET_COMPARISON}));

    Player(m_own).mb_injured = 1;
    Player(m_own).mi_injuryDays = 40;
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_ADD_TO_SQUAD));
    EXPECT_FALSE(Nation().IsInSelectionList(m_own));
    EXPECT_EQ(MenuRows()[2], ADD);
}

// "Set as comparison player" greys itself, and on the same visit turns the
// compare row into the greyed "Compare with self"; on another player's page
// "Compare with" opens the comparison and greys "Set as comparison player".
TEST_F(CContractsTest, TheMenusComparisonRows)
{
    g_comparisonPlayerId = m_other;
    Enter(m_own);
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_SET_COMPARISON));
    EXPECT_EQ(g_comparisonPlayerId, m_own);
    const std::vector<CMenuRow> rows = MenuRows();
    EXPECT_EQ(rows[rows.size() - 2], (CMenuRow{"Set as comparison player", true}));
    EXPECT_EQ(rows.back(), (CMenuRow{"Compare with self", true}));

    Enter(m_own);
    EXPECT_EQ(MenuRows().back(), REMOVE_CC_GREY) << "neither comparison row on his own page";

    Enter(m_other);
    EXPECT_EQ(MenuRows().back(), (CMenuRow{"Compare with " + std::string(Player(m_own).ms_surname), false}));
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_COMPARE));
    EXPECT_EQ(g_playerPage, PLAYERPAGE_COMPARISON);
    EXPECT_STREQ(g_playerTitleBar->ms_caption, "Player Comparison");
    EXPECT_FALSE(g_playerAprilClubLink->mb_visible);
    EXPECT_FALSE(g_playerHistoryChoice->mb_visible);
    EXPECT_EQ(MenuRows()[MenuRows().size() - 2], (CMenuRow{"Set as comparison player", true}));
}

} // namespace playeractionstest
