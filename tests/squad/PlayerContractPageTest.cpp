// The player page's contract page: both season contracts, the offers made
// to him by season half, the contract in its last season at the start of
// its hemisphere's season, a move agreed, and the rules with the note on
// the coach's last refused approach.
#include "tests/squad/ContractsKit.h"

#include "tests/common/TextOverlap.h"

#include "career/UserOffers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contractpagetest {

using contractskit::CContractsTest;
using contractskit::OTHER_CLUB;
using contractskit::USER_CLUB;
using drawlog::BoxTextAt;
using squadtest::TextAt;

constexpr uint32_t LIGHT_GREY = 0xFFDCDCDCu;
const std::string RUNNING_OUT = "Contract is due to run out soon, player will either sign a new deal, sign a deal "
                                "with another club, or become a free agent";

class CContractPageTest : public CContractsTest {
protected:
    // The page on the player, its drawing recorded.
    std::vector<CWidgetDrawCall> ContractPage(int32_t player)
    {
        AnswerBoxes();
        Enter(player);
        ClickWidget(g_playerTabs[PLAYERTAB_CONTRACT]);
        EXPECT_EQ(g_playerPage, PLAYERPAGE_CONTRACT);
        EXPECT_STREQ(g_playerTitleBar->ms_caption, "Contracts");
        return DrawPage();
    }
    void AddOffer(int32_t player, int32_t club, int32_t state)
    {
        CTransferOffer o = NewOfferRecord(player, false);
        o.mi_clubId = club;
        o.mi_state = state;
        g_TransferOffers.push_back(o);
    }
    static std::string Name(int32_t club) { return FindTeam(club)->ms_name; }
};

// A free agent has "No team" in both panels; the offers not refused are
// listed by the season half: one club a line from y 260 in April, joined
// by ", " in the October panel in October.
TEST_F(CContractPageTest, AFreeAgentsOffersBySeasonHalf)
{
    AddOffer(m_free, USER_CLUB, OFFER_NEW);
    AddOffer(m_free, 1103, OFFER_REFUSED);
    AddOffer(m_other, 1104, OFFER_NEW);
    AddOffer(m_free, OTHER_CLUB, OFFER_AGREED);
    auto log = ContractPage(m_free);
    EXPECT_EQ(g_playerOfferIndices, (std::vector<int32_t>{0, 3}));
    const CWidgetDrawCall* april = drawlog::TextAt(log, 373, 200);
    ASSERT_NE(april, nullptr);
    EXPECT_EQ(april->ms_text, "No team");
    EXPECT_EQ(april->mi_colour, LIGHT_GREY);
    EXPECT_EQ(TextAt(log, 781, 200), "No team");
    // Under the contract's lines, with their label.
    EXPECT_EQ(TextAt(log, 228, 300), "Offers");
    EXPECT_EQ(TextAt(log, 373, 300), Name(USER_CLUB));
    EXPECT_EQ(TextAt(log, 373, 320), Name(OTHER_CLUB));
    EXPECT_EQ(TextAt(log, 373, 340), "<none>");
    EXPECT_EQ(BoxTextAt(log, 781, 300), "<none>");
    EXPECT_EQ(TextAt(log, 223, 550), "Transfer system explanation");
    // The approaches run from the notice that they may begin (the season's
    // day 6) until the window closes (day 16), as the contract season runs
    // them.
    EXPECT_EQ(TextAt(log, 223, 590),
              "- Southern hemisphere clubs can approach players with contracts ending from 7th Oct - 17th Oct.");
    EXPECT_EQ(TextAt(log, 223, 610),
              "- Northern hemisphere clubs can approach players with contracts ending from 7th Apr - 17th Apr.");
    EXPECT_EQ(TextAt(log, 223, 650), "<none>");

    m_calendar.m_date.mi_seasonId = 365;
    log = ContractPage(m_free);
    EXPECT_EQ(TextAt(log, 373, 300), "<none>");
    EXPECT_EQ(TextAt(log, 631, 300), "Offers");
    EXPECT_EQ(BoxTextAt(log, 781, 300), Name(USER_CLUB) + ", " + Name(OTHER_CLUB));
}

// A contract's panel: team, type, wage, the day he joined and its end; in
// its last season it is yellow with the note during the first 30 days of a
// season of its own hemisphere only.
TEST_F(CContractPageTest, TheContractsAndTheirLastSeason)
{
    CPlayer& p = Player(m_own);
    p.mi_aprilTeam = OTHER_CLUB;
    p.m_aprilContract = CContract{};
    p.m_aprilContract.mi_type = 2;
    p.m_aprilContract.mi_wage = 18500;
    p.m_aprilContract.mi_years = 0;
    p.m_octoberContract.mi_type = 1;
    p.m_octoberContract.mi_wage = 21000;
    p.m_octoberContract.mi_years = 2;
    p.m_octoberContract.m_joined.mi_day = 3;
    p.m_octoberContract.m_joined.mi_month = 10;
    p.m_octoberContract.m_joined.mi_year = 2005;
    struct Case {
        int32_t season, day;
        bool aprilNote, octoberNote;
    };
    for (const Case c : {Case{364, 10, true, false}, Case{364, 29, true, false}, Case{364, 30, false, false},
                         Case{365, 10, false, false}}) {
        SCOPED_TRACE(std::to_string(c.season) + " day " + std::to_string(c.day));
        m_calendar.m_date.mi_seasonId = c.season;
        m_calendar.m_date.mi_dayNumber = c.day;
        const auto log = ContractPage(m_own);
        EXPECT_EQ(TextAt(log, 373, 200), Name(OTHER_CLUB));
        EXPECT_EQ(TextAt(log, 373, 220), "Overseas");
        EXPECT_EQ(TextAt(log, 373, 240), "18500");
        EXPECT_EQ(TextAt(log, 373, 260), "-");
        EXPECT_EQ(TextAt(log, 373, 280), "Apr 18 2007");
        EXPECT_EQ(drawlog::TextAt(log, 373, 280)->mi_colour, c.aprilNote ? YELLOW : WHITE);
        EXPECT_EQ(BoxTextAt(log, 223, 340), c.aprilNote ? RUNNING_OUT : "<none>");
        EXPECT_EQ(TextAt(log, 781, 200), Name(USER_CLUB));
        EXPECT_EQ(TextAt(log, 781, 220), "Home Qualified");
        EXPECT_EQ(TextAt(log, 781, 260), "3.10.2005");
        EXPECT_EQ(TextAt(log, 781, 280), "Oct 18 2009");
        EXPECT_EQ(BoxTextAt(log, 631, 340), "<none>");
    }
    // The October contract in its last season, early in an October season.
    p.m_octoberContract.mi_years = 0;
    m_calendar.m_date.mi_seasonId = 365;
    m_calendar.m_date.mi_dayNumber = 5;
    const auto log = ContractPage(m_own);
    EXPECT_EQ(drawlog::TextAt(log, 781, 280)->mi_colour, YELLOW);
    EXPECT_EQ(BoxTextAt(log, 631, 340), RUNNING_OUT);
    // The two seasons' headings read alike.
    EXPECT_EQ(TextAt(log, 407, 160), "Northern Hemisphere Contract");
    EXPECT_EQ(TextAt(log, 815, 160), "Southern Hemisphere Contract");
    Screenshot("player_contract");
}

// A move agreed: to a club of the April season's country the line says when
// he joins; to any other club, or with no accepted offer at all, a dash. The
// club is taken afresh for every player shown.
TEST_F(CContractPageTest, AnArrangedMove)
{
    Club(OTHER_CLUB).mi_countryId = 2;
    AddOffer(m_own, OTHER_CLUB, OFFER_ACCEPTED);
    Player(m_own).mb_signedForOtherClub = 1;
    auto log = ContractPage(m_own);
    EXPECT_EQ(g_arrangedMoveClubId, OTHER_CLUB);
    EXPECT_EQ(BoxTextAt(log, 373, 440), "Signed contract with " + Name(OTHER_CLUB) + ". Set to join them on May 1st");
    EXPECT_EQ(TextAt(log, 373, 300), Name(OTHER_CLUB)) << "the accepted offer, listed where the dash would stand";

    // To a club of another country: the dash, on the line under the
    // contract, unless the offers listed there stand on it.
    Club(OTHER_CLUB).mi_countryId = 1;
    log = ContractPage(m_own);
    EXPECT_EQ(BoxTextAt(log, 373, 440), "<none>");
    EXPECT_EQ(TextAt(log, 373, 300), Name(OTHER_CLUB));
    m_calendar.m_date.mi_seasonId = 365;
    log = ContractPage(m_own);
    EXPECT_EQ(TextAt(log, 373, 300), "-");
    m_calendar.m_date.mi_seasonId = 364;

    // Another player, signed elsewhere without an accepted offer in the list:
    // the earlier player's club is not his.
    Club(OTHER_CLUB).mi_countryId = 2;
    Player(m_other).mb_signedForOtherClub = 1;
    log = ContractPage(m_other);
    EXPECT_EQ(g_arrangedMoveClubId, -1);
    EXPECT_EQ(BoxTextAt(log, 373, 440), "<none>");
    EXPECT_EQ(TextAt(log, 373, 300), "-");
}

// The lower band: a retiring player's single line; for anyone else the
// rules, and the note of an approach refused for reason 2 or 5, shown on
// the page of any player until the next approach.
TEST_F(CContractPageTest, TheRulesAndTheLastApproach)
{
    auto log = ContractPage(m_retiring);
    EXPECT_EQ(TextAt(log, 223, 570), "- This player is retiring at the end of the current season and is therefore not "
                                     "interested in any offers.");
    EXPECT_EQ(TextAt(log, 223, 550), "<none>");
    EXPECT_EQ(TextAt(log, 223, 590), "<none>");

    struct Case {
        int32_t reason;
        std::string note;
    };
    const Case cases[] = {
        {2, "- You already have the maximum number of overseas players for next season."},
        {5, "- You are not permitted to sign overseas players."},
        {8, "<none>"},
        {-1, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        g_lastTransferBlockReason = c.reason;
        log = ContractPage(m_own);
        EXPECT_EQ(TextAt(log, 223, 650), c.note);
        EXPECT_EQ(TextAt(log, 223, 630), "- Out of contract players can be signed at any time.");
    }
}

// An approach refused for the overseas places (reason 2, in the club's own
// season with its overseas places full and no substitutes allowed) is
// noted on the next player's page.
TEST_F(CContractPageTest, ARefusedApproachIsNotedOnTheNextPlayersPage)
{
    m_calendar.m_date.mi_seasonId = 365;
    CPlayer& target = Player(m_other);
    target.mi_nationality = 2;
    target.mi_secondNationality = 0;
    target.m_octoberContract.mi_years = 0;
    target.m_octoberContract.mi_type = 1;
    Club().mi_overseasCount = 2;
    FindCountry(contractskit::USER_NATION)->mb_substituteOverseasRule = 0;
    Enter(m_other);
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_APPROACH));
    EXPECT_EQ(g_lastTransferBlockReason, 2);
    EXPECT_EQ(contractskit::LastMessage(),
              "The chairman has stopped your approach for " + playertable::FullName(target) +
                  ". He says you already have the maximum of 2 foreign players.");
    const auto log = ContractPage(m_free);
    EXPECT_EQ(TextAt(log, 223, 650), "- You already have the maximum number of overseas players for next season.");
}

// Offers made to a player whose contract with his club runs out, in
// either half of the year: the clubs' names are listed under his contract
// in the panel of the season under way, clear of "Contract Ends", the note
// on its running out and each other.
TEST_F(CContractPageTest, TheOffersStandClearOfTheContractsLines)
{
    CPlayer& p = Player(m_other);
    p.mi_aprilTeam = OTHER_CLUB;
    p.m_aprilContract = p.m_octoberContract;
    p.m_aprilContract.mi_years = 0;
    p.m_octoberContract.mi_years = 0;
    p.m_aprilContract.m_joined.mi_day = p.m_octoberContract.m_joined.mi_day = 3;
    p.m_aprilContract.m_joined.mi_month = p.m_octoberContract.m_joined.mi_month = 10;
    p.m_aprilContract.m_joined.mi_year = p.m_octoberContract.m_joined.mi_year = 2005;
    AddOffer(m_other, USER_CLUB, OFFER_NEW);
    AddOffer(m_other, 1103, OFFER_AGREED);
    AddOffer(m_other, 1104, OFFER_NEW);
    struct Case {
        int32_t season;
        const char* shot;
    };
    for (const Case c : {Case{364, "contract_offers_april"}, Case{365, "contract_offers_october"}}) {
        SCOPED_TRACE(c.shot);
        m_calendar.m_date.mi_seasonId = c.season;
        m_calendar.m_date.mi_dayNumber = 10;
        const auto log = ContractPage(m_other);
        EXPECT_EQ(textoverlap::Overlaps(log), std::vector<std::string>{});
        for (int32_t club : {USER_CLUB, 1103, 1104}) {
            bool listed = false;
            for (const CWidgetDrawCall& call : log)
                listed = listed || call.ms_text.find(Name(club)) != std::string::npos;
            EXPECT_TRUE(listed) << Name(club);
        }
        Screenshot(c.shot);
    }
}

} // namespace contractpagetest
