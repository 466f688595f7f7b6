// The transfer market: the players' daily decisions over their offers, the
// moves carried out, and the computer clubs' searches for the players their
// squads lack. Small worlds of one nation (TEST_NATION, an October-season
// country) in an October season, with the offers written out in full so that
// each test shows what the player weighs.
#include "SquadFixture.h"

#include "career/CareerProblems.h"
#include "career/Transfers.h"
#include "world/GameRand.h"
#include "world/PlayerMovement.h"
#include "world/TransferOffer.h"

#include <string>

namespace transfermarkettest {

namespace {

constexpr int OCTOBER_SEASON = 365;
constexpr int FOREIGN_NATION = 9;
constexpr int RICH = 2000000; // half of it leaves a wide wage budget

class TransferMarketTest : public SquadWorldTest {
protected:
    void SetUp() override
    {
        SquadWorldTest::SetUp();
        Reset();
    }

    // A fresh world: the placeholder player, the two nations and a date in
    // an October season; used again by each case of a table.
    void Reset()
    {
        ClearWorldTables();
        g_UserCoaches.clear();
        ClearCareerProblems();
        m_calendar = CCalendar();
        m_calendar.m_date = DayNumberToDate(10, OCTOBER_SEASON);
        m_calendar.m_date.mi_seasonId = OCTOBER_SEASON;
        m_calendar.m_date.mi_dayNumber = 10;
        g_Players.push_back(PlainPlayer(11)); // index 0, never in a squad slot
        g_Players[0].mi_nationality = 999;
        AddNation();
        AddNation(FOREIGN_NATION);
        g_transferSquadChanges = 0;
    }

    // A computer club with a team rating and money; players go in its squad
    // and under an October contract with it (two years left).
    int Club(int id, float rating, const std::vector<int>& players = {}, int balance = RICH)
    {
        CTeam& team = AddClub(players, id);
        team.mf_teamRating = rating;
        team.mf_balance = static_cast<float>(balance);
        for (int p : players) {
            g_Players[p].mi_octoberTeam = id;
            g_Players[p].m_octoberContract.mi_type = CONTRACT_HOME_QUALIFIED;
            g_Players[p].m_octoberContract.mi_years = 2;
            g_Players[p].m_octoberContract.mi_wage = 20000;
        }
        return id;
    }

    // The club the user coaches.
    void MakeUsersClub(int clubId)
    {
        FindTeam(clubId)->mb_humanManaged = 1;
        CUserCoach coach;
        coach.m_coach.mi_teamId = clubId;
        g_UserCoaches.push_back(coach);
    }

    // An offer at the asked terms (weight 100), its score from the club's
    // rating, as the player would work them out.
    static CTransferOffer Offer(int player, int clubId, int countdown, int kind = 1)
    {
        CTransferOffer offer;
        offer.mi_player = player;
        offer.mi_clubId = clubId;
        offer.mi_state = OFFER_NEW;
        offer.mi_searchKind = kind;
        offer.mi_playerType = OFFERTYPE_HOME_QUALIFIED;
        offer.mi_askedWage = offer.mi_offeredWage = 20000;
        offer.mi_askedSeasons = offer.mi_offeredSeasons = 2;
        offer.mf_weight = 100.0f;
        offer.mf_score = 100.0f * FindTeam(clubId)->mf_teamRating;
        offer.mi_countdown = countdown;
        return offer;
    }

    // An accepted offer, ready to be carried out.
    static CTransferOffer Accepted(int player, int clubId, int type = OFFERTYPE_HOME_QUALIFIED)
    {
        CTransferOffer offer = Offer(player, clubId, 0);
        offer.mi_state = OFFER_ACCEPTED;
        offer.mi_playerType = type;
        offer.mi_offeredWage = 31000;
        offer.mi_offeredSeasons = 3;
        g_Players[static_cast<size_t>(player)].mb_signedForOtherClub = 1;
        return offer;
    }

    static int CountOffers(int clubId, int kind)
    {
        int n = 0;
        for (const CTransferOffer& offer : g_TransferOffers)
            n += offer.mi_clubId == clubId && offer.mi_searchKind == kind ? 1 : 0;
        return n;
    }

    static const CTransferOffer* OfferFrom(int clubId, int player)
    {
        for (const CTransferOffer& offer : g_TransferOffers) {
            if (offer.mi_clubId == clubId && offer.mi_player == player)
                return &offer;
        }
        return nullptr;
    }

    static std::vector<int32_t> InboxTypes()
    {
        std::vector<int32_t> types;
        for (const CNewsItem& item : g_UserCoaches.at(0).mv_inbox)
            types.push_back(item.mi_newsType);
        return types;
    }

    static bool InSquad(int clubId, int player) { return Contains(SquadOf(clubId), player); }
    static std::vector<int32_t> SquadOf(int clubId)
    {
        const CTeam* team = FindTeam(clubId);
        return std::vector<int32_t>(std::begin(team->mi_squad), std::end(team->mi_squad));
    }
};

// ------------------------------------------------------------ decisions

TEST_F(TransferMarketTest, TheHigherScoreWinsAndTheOtherOfferIsTurnedDown)
{
    const int player = Add(Batsman(1, 60));
    const int lower = Club(1701, 50.0f);
    const int higher = Club(1702, 60.0f);
    // The lower club's offer runs out first; the player still picks the
    // better club, whose offer then waits for its own countdown.
    g_TransferOffers = {Offer(player, lower, 1), Offer(player, higher, 3)};

    ProcessTransferOffers();

    ASSERT_EQ(g_TransferOffers.size(), 2u);
    EXPECT_EQ(OfferFrom(lower, player)->mi_state, OFFER_REFUSED);
    EXPECT_EQ(OfferFrom(higher, player)->mi_state, OFFER_AGREED);
    EXPECT_EQ(OfferFrom(higher, player)->mi_countdown, 1); // set to 2, then counted down
    EXPECT_EQ(g_Players[player].mb_signedForOtherClub, 1);

    // The next day the turned-down offer leaves the list and the agreed one
    // is signed.
    ProcessTransferOffers();
    ASSERT_EQ(g_TransferOffers.size(), 1u);
    EXPECT_EQ(g_TransferOffers[0].mi_clubId, higher);
    EXPECT_EQ(g_TransferOffers[0].mi_state, OFFER_ACCEPTED);
}

TEST_F(TransferMarketTest, TheLoserLooksForOneOtherPlayerOfTheSameKind)
{
    // Needs the offer terms, weights and signing rules in place.
    const int player = Add(Batsman(1, 60));
    const int other = Add(Batsman(2, 55));
    Add(Batsman(2, 45)); // a second search would find him
    const int lower = Club(1701, 50.0f);
    const int higher = Club(1702, 60.0f);
    g_TransferOffers = {Offer(player, lower, 3, 2), Offer(player, higher, 1, 2)};

    ProcessTransferOffers();

    EXPECT_EQ(OfferFrom(higher, player)->mi_state, OFFER_ACCEPTED);
    EXPECT_EQ(OfferFrom(lower, player), nullptr); // dropped once the player signed
    // One search, not one for the refusal and another for the signing.
    ASSERT_EQ(CountOffers(lower, 2), 1);
    const CTransferOffer* search = OfferFrom(lower, other);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->mi_state, OFFER_NEW);
    EXPECT_GE(search->mi_offeredWage, 10000);
    // Appended during the pass and examined in it.
    EXPECT_EQ(search->mi_countdown, 1);
}

TEST_F(TransferMarketTest, TheWeightDecidesAndTheUsersClubHearsOfARefusalAndWhyAtOnce)
{
    struct Case {
        const char* name;
        int offeredBelowAsked;
        int offeredSeasons; // asked: 1
        float weight;       // what the player makes of it
        bool agreed;
        bool rival;        // a better club's offer he agrees to
        const char* why;   // the refusal's reason, after its first sentence
    };
    const Case cases[] = {
        {"6000 below the asked wage", 6000, 1, 50.0f, true, false, nullptr},
        {"and three seasons for one", 6000, 3, 37.5f, false, false, "He asked for 20000 a year and was offered 14000."},
        {"a better club's offer", 0, 1, 100.0f, false, true, "He has agreed terms with Rival Club instead."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const int player = Add(Batsman(1, 60));
        const int club = Club(1701, 50.0f);
        MakeUsersClub(club);
        CTransferOffer offer = Offer(player, club, 1);
        offer.mb_userOffer = 1;
        offer.mi_askedSeasons = 1;
        offer.mi_offeredSeasons = c.offeredSeasons;
        offer.mi_offeredWage = offer.mi_askedWage - c.offeredBelowAsked;
        offer.mf_weight = c.weight;
        offer.mf_score = c.weight * 50.0f;
        g_TransferOffers = {offer};
        if (c.rival) {
            const int rival = Club(1702, 90.0f);
            std::snprintf(FindTeam(rival)->ms_name, sizeof FindTeam(rival)->ms_name, "Rival Club");
            CTransferOffer better = Offer(player, rival, 5);
            better.mf_weight = 100.0f;
            better.mf_score = 100.0f * 90.0f;
            g_TransferOffers.push_back(better);
        }

        ProcessTransferOffers();

        ASSERT_EQ(g_TransferOffers.size(), c.rival ? 2u : 1u);
        EXPECT_EQ(g_TransferOffers[0].mi_state, c.agreed ? OFFER_ACCEPTED : OFFER_REFUSED);
        EXPECT_EQ(g_Players[player].mb_signedForOtherClub, c.agreed || c.rival ? 1 : 0);
        // Delivered the same day, naming the player and the club, and why
        // he said no.
        ASSERT_EQ(InboxTypes(), std::vector<int32_t>{c.agreed ? NEWS_TRANSFER_AGREED : NEWS_TRANSFER_REJECTED});
        const CNewsItem& item = g_UserCoaches[0].mv_inbox[0];
        EXPECT_EQ(item.mi_day, m_calendar.m_date.mi_day);
        EXPECT_EQ(std::vector<CNewsBinding>(item.mv_bindings.begin(), item.mv_bindings.begin() + 2),
                  (std::vector<CNewsBinding>{{LINK_PLAYER, player}, {LINK_CLUB, club}}));
        if (c.why) {
            const std::string body = ExpandNewsText(item, item.ms_body);
            EXPECT_NE(body.find("has rejected the contract offer from"), std::string::npos) << body;
            EXPECT_NE(body.find(c.why), std::string::npos) << body;
        }
    }
}

TEST_F(TransferMarketTest, AnOfferAlreadyTurnedDownStaysOutOfTheRunning)
{
    // His move to the better club failed yesterday; today the other club's
    // offer runs out and he takes it instead of reviving the dead one.
    const int player = Add(Batsman(1, 60));
    const int taker = Club(1701, 50.0f);
    const int failed = Club(1702, 90.0f);
    CTransferOffer dead = Offer(player, failed, 0);
    dead.mi_state = OFFER_REFUSED;
    g_TransferOffers = {Offer(player, taker, 1), dead};

    ProcessTransferOffers();

    ASSERT_EQ(g_TransferOffers.size(), 1u);
    EXPECT_EQ(g_TransferOffers[0].mi_clubId, taker);
    EXPECT_EQ(g_TransferOffers[0].mi_state, OFFER_ACCEPTED);
}

TEST_F(TransferMarketTest, AnOfferDroppedDuringThePassDoesNotHideTheNextOne)
{
    // The second player is under contract elsewhere, so the searches of the
    // turned-down club find nobody and the list holds only these offers.
    const int player = Add(Batsman(1, 60));
    const int second = Add(Batsman(2, 60));
    const int lower = Club(1701, 50.0f);
    const int higher = Club(1702, 60.0f);
    Club(1703, 40.0f, {second});
    // Signing the first player drops the lower club's offer at index 0 while
    // the pass stands at index 1; the offer behind it must still be seen.
    g_TransferOffers = {Offer(player, lower, 5), Offer(player, higher, 1), Offer(second, lower, 1)};

    ProcessTransferOffers();

    ASSERT_EQ(g_TransferOffers.size(), 2u);
    EXPECT_EQ(OfferFrom(higher, player)->mi_state, OFFER_ACCEPTED);
    EXPECT_EQ(OfferFrom(lower, second)->mi_state, OFFER_ACCEPTED);
}

TEST_F(TransferMarketTest, AnAcceptedRenewalIsNewsWithItsSeasonsAndWage)
{
    const int player = Add(Batsman(1, 60));
    const int club = Club(1701, 50.0f, {player});
    MakeUsersClub(club);
    const CDate joined = DayNumberToDate(3, 363);
    g_Players[player].m_octoberContract.m_joined = joined;
    CTransferOffer renewal = Offer(player, club, 1);
    renewal.mb_renewal = 1;
    renewal.mb_userOffer = 1;
    renewal.mi_askedSeasons = renewal.mi_offeredSeasons = 3;
    renewal.mi_askedWage = renewal.mi_offeredWage = 27000;
    g_TransferOffers = {renewal};

    ProcessTransferOffers();

    ASSERT_EQ(InboxTypes(), std::vector<int32_t>{NEWS_TRANSFER_RENEWAL_AGREED});
    const CNewsItem& item = g_UserCoaches[0].mv_inbox[0];
    EXPECT_EQ(item.mi_number1, 3);
    EXPECT_EQ(item.mb_out, 1);
    EXPECT_EQ(item.mi_number2, 27000);

    CompleteTransfers();

    EXPECT_TRUE(g_TransferOffers.empty());
    EXPECT_EQ(g_transferSquadChanges, 1);
    const CPlayer& p = g_Players[player];
    EXPECT_EQ(p.mi_octoberTeam, club);
    EXPECT_EQ(p.m_octoberContract.mi_years, 3);
    EXPECT_EQ(p.m_octoberContract.mi_wage, 27000);
    EXPECT_EQ(p.m_octoberContract.m_joined, joined); // a renewal keeps the date he joined
    EXPECT_EQ(p.mb_signedForOtherClub, 0);
    const std::vector<int32_t> squad = SquadOf(club);
    EXPECT_EQ(std::count(squad.begin(), squad.end(), player), 1);
    EXPECT_TRUE(g_PlayerMovements.empty());
    // One item for one renewal: the new deal with its terms, no second one
    // when it is carried out.
    EXPECT_EQ(InboxTypes(), std::vector<int32_t>{NEWS_TRANSFER_RENEWAL_AGREED});

    // A user's offer to his own player made as a transfer (no renewal
    // offer) is told as agreed terms, and renewed when carried out.
    g_UserCoaches[0].mv_inbox.clear();
    CTransferOffer terms = renewal;
    terms.mb_renewal = 0;
    g_TransferOffers = {terms};
    ProcessTransferOffers();
    CompleteTransfers();
    EXPECT_EQ(InboxTypes(), (std::vector<int32_t>{NEWS_TRANSFER_AGREED, NEWS_TRANSFER_RENEWED}));
}

TEST_F(TransferMarketTest, ARepriceTheClubCannotPayWithdrawsTheOffer)
{
    struct Case {
        const char* name;
        int balance;
        int offeredWage; // what the earlier terms left
        int32_t state;
    };
    const Case cases[] = {
        {"rich club", RICH, 20000, OFFER_REPRICE},
        {"no money", 0, -1, OFFER_REFUSED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const int player = Add(Batsman(1, 60));
        const int club = Club(1701, 50.0f, {}, c.balance);
        CTransferOffer offer = Offer(player, club, 1);
        offer.mi_state = OFFER_REPRICE;
        offer.mi_offeredWage = c.offeredWage;
        g_TransferOffers = {offer};

        ProcessTransferOffers();

        ASSERT_EQ(g_TransferOffers.size(), 1u);
        EXPECT_EQ(g_TransferOffers[0].mi_state, c.state);
        EXPECT_EQ(g_TransferOffers[0].mi_countdown, 2);
    }
}

TEST_F(TransferMarketTest, OffersNamingNoPlayerOrClubAreDropped)
{
    const int player = Add(Batsman(1, 60));
    const int club = Club(1701, 50.0f);
    CTransferOffer placeholder = Offer(player, club, 1);
    placeholder.mi_player = 0;
    CTransferOffer outside = Offer(player, club, 1);
    outside.mi_player = 999;
    CTransferOffer noClub = Offer(player, club, 1);
    noClub.mi_clubId = 4444;
    g_TransferOffers = {placeholder, outside, noClub, Offer(player, club, 1)};

    ProcessTransferOffers();

    ASSERT_EQ(g_TransferOffers.size(), 1u);
    EXPECT_EQ(g_TransferOffers[0].mi_state, OFFER_ACCEPTED);
    EXPECT_EQ(CareerProblems().size(), 3u);
    EXPECT_EQ(g_Players[0].mb_signedForOtherClub, 0);
}

// ------------------------------------------------------------ the moves

TEST_F(TransferMarketTest, ATransferMovesThePlayerAndLogsIt)
{
    const int stays = Add(Batsman(3, 50));
    const int player = Add(Batsman(1, 60));
    const int from = Club(1701, 50.0f, {player, stays});
    const int to = Club(1702, 60.0f);
    MakeUsersClub(to);
    CTransferOffer offer = Accepted(player, to);
    offer.mb_userOffer = 1;
    g_TransferOffers = {offer};

    CompleteTransfers();

    EXPECT_TRUE(g_TransferOffers.empty());
    EXPECT_EQ(g_transferSquadChanges, 1);
    EXPECT_EQ(SquadOf(from)[0], stays); // compacted
    EXPECT_FALSE(InSquad(from, player));
    EXPECT_EQ(SquadOf(to)[0], player);
    const CPlayer& p = g_Players[player];
    EXPECT_EQ(p.mi_octoberTeam, to);
    EXPECT_EQ(p.m_octoberContract.mi_type, CONTRACT_HOME_QUALIFIED);
    EXPECT_EQ(p.m_octoberContract.mi_wage, 31000);
    EXPECT_EQ(p.m_octoberContract.mi_years, 3);
    EXPECT_EQ(p.m_octoberContract.m_joined, m_calendar.m_date);
    EXPECT_EQ(p.m_stats[STATS_SEASON_FIRST_CLASS].mi_teamId, to);
    EXPECT_EQ(p.m_stats[STATS_SEASON_LIST_A].mi_teamId, to);
    EXPECT_EQ(p.mb_signedForOtherClub, 0);
    ASSERT_EQ(g_PlayerMovements.size(), 1u);
    EXPECT_EQ(g_PlayerMovements[0].mi_from, from);
    EXPECT_EQ(g_PlayerMovements[0].mi_to, to);
    EXPECT_EQ(g_PlayerMovements[0].mi_player, player);
    EXPECT_EQ(InboxTypes(), std::vector<int32_t>{NEWS_TRANSFER_JOINED});
}

TEST_F(TransferMarketTest, AMoveThatCannotBeMadeLeavesThePlayerWhereHeWas)
{
    struct Case {
        const char* name;
        int type;
        bool fullSquad;
        int overseasCount;
        int substituteCount;
        int32_t news;
    };
    // The nation allows two overseas players and one substitute.
    const Case cases[] = {
        {"squad of forty", OFFERTYPE_HOME_QUALIFIED, true, 0, 0, NEWS_TRANSFER_CANCELLED_SQUAD_FULL},
        {"overseas places taken", OFFERTYPE_OVERSEAS, false, 2, 0, NEWS_TRANSFER_CANCELLED_OVERSEAS},
        {"substitute place taken", OFFERTYPE_SUBSTITUTE_OVERSEAS, false, 2, 1, NEWS_TRANSFER_CANCELLED_SUBSTITUTE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        CCountry& nation = *FindCountry(TEST_NATION);
        nation.mi_maxOverseas = 2;
        nation.mi_maxSubstituteOverseas = 1;
        const int player = Add(Batsman(1, 60));
        const int from = Club(1701, 50.0f, {player});
        std::vector<int> full;
        for (int i = 0; c.fullSquad && i < CTeam::SQUAD_SLOTS; ++i)
            full.push_back(Add(Batsman(4, 40)));
        const int to = Club(1702, 60.0f, full);
        FindTeam(to)->mi_overseasCount = c.overseasCount;
        FindTeam(to)->mi_substituteOverseasCount = c.substituteCount;
        MakeUsersClub(to);
        const std::vector<int32_t> squadBefore = SquadOf(to);
        CTransferOffer offer = Accepted(player, to, c.type);
        offer.mb_userOffer = 1;
        g_TransferOffers = {offer};

        CompleteTransfers();

        ASSERT_EQ(g_TransferOffers.size(), 1u);
        EXPECT_EQ(g_TransferOffers[0].mi_state, OFFER_REFUSED);
        EXPECT_EQ(g_transferSquadChanges, 0);
        // Still his old club's, in its squad and free to sign elsewhere.
        const CPlayer& p = g_Players[player];
        EXPECT_EQ(p.mi_octoberTeam, from);
        EXPECT_EQ(p.m_octoberContract.mi_wage, 20000);
        EXPECT_TRUE(InSquad(from, player));
        EXPECT_EQ(p.mb_signedForOtherClub, 0);
        EXPECT_EQ(SquadOf(to), squadBefore);
        EXPECT_TRUE(g_PlayerMovements.empty());
        // The user hears of it tomorrow.
        EXPECT_TRUE(g_UserCoaches[0].mv_inbox.empty());
        ASSERT_EQ(Posts().size(), 1u);
        EXPECT_EQ(Posts()[0].mi_newsType, c.news);
        const CDate tomorrow = TomorrowsDate();
        EXPECT_EQ(Posts()[0].mi_day, tomorrow.mi_day);
        EXPECT_EQ(Posts()[0].mi_month, tomorrow.mi_month);
        EXPECT_EQ(Posts()[0].mv_bindings, (std::vector<CNewsBinding>{{LINK_PLAYER, player}, {LINK_CLUB, to}}));
    }
}

// A country that sets no overseas limits (-1) turns no overseas or
// substitute signing away, however many the club has.
TEST_F(TransferMarketTest, NoOverseasLimitTakesEverySigning)
{
    for (int type : {OFFERTYPE_OVERSEAS, OFFERTYPE_SUBSTITUTE_OVERSEAS}) {
        SCOPED_TRACE(type);
        Reset();
        CCountry& nation = *FindCountry(TEST_NATION);
        nation.mi_maxOverseas = -1;
        nation.mi_maxSubstituteOverseas = -1;
        const int player = Add(Batsman(1, 60));
        Club(1701, 50.0f, {player});
        const int to = Club(1702, 60.0f, {});
        FindTeam(to)->mi_overseasCount = 7;
        FindTeam(to)->mi_substituteOverseasCount = 3;
        g_TransferOffers = {Accepted(player, to, type)};

        CompleteTransfers();

        EXPECT_TRUE(g_TransferOffers.empty());
        EXPECT_EQ(g_transferSquadChanges, 1);
        EXPECT_TRUE(InSquad(to, player));
        EXPECT_EQ(FindTeam(to)->mi_overseasCount, 8);
    }
}

TEST_F(TransferMarketTest, ASubstituteSigningReleasesThePlayerHeReplaces)
{
    CCountry& nation = *FindCountry(TEST_NATION);
    nation.mi_maxOverseas = 1;
    nation.mi_maxSubstituteOverseas = 1;
    CPlayer abroad = Batsman(1, 70);
    abroad.mi_nationality = FOREIGN_NATION;
    const int replaced = Add(abroad);
    const int home = Add(Batsman(3, 50));
    const int substitute = Add(abroad);
    const int club = Club(1701, 50.0f, {replaced, home});
    FindTeam(club)->mi_overseasCount = 1;
    MakeUsersClub(club);
    CTransferOffer offer = Accepted(substitute, club, OFFERTYPE_SUBSTITUTE_OVERSEAS);
    offer.mb_userOffer = 1;
    offer.mb_replaces = 1;
    offer.mi_replacedPlayer = replaced;
    g_Players[substitute].mb_rested = 1;
    g_TransferOffers = {offer};

    CompleteTransfers();

    EXPECT_TRUE(g_TransferOffers.empty());
    const CPlayer& gone = g_Players[replaced];
    EXPECT_EQ(gone.mi_octoberTeam, 0);
    EXPECT_EQ(gone.m_octoberContract.mi_type, CONTRACT_FREE_AGENT);
    EXPECT_EQ(gone.m_octoberContract.mi_wage, 0);
    EXPECT_EQ(gone.m_octoberContract.mi_years, 0);
    EXPECT_EQ(SquadOf(club)[0], home);
    EXPECT_EQ(SquadOf(club)[1], substitute);
    EXPECT_FALSE(InSquad(club, replaced));
    // The overseas count drops with the released player and rises with his
    // substitute; the substitute count rises.
    EXPECT_EQ(FindTeam(club)->mi_overseasCount, 1);
    EXPECT_EQ(FindTeam(club)->mi_substituteOverseasCount, 1);
    EXPECT_EQ(g_Players[substitute].mb_rested, 0);
    EXPECT_EQ(g_Players[substitute].m_octoberContract.mi_type, CONTRACT_SUBSTITUTE_OVERSEAS);
    ASSERT_EQ(g_PlayerMovements.size(), 2u);
    EXPECT_EQ(g_PlayerMovements[0].mi_player, substitute);
    EXPECT_EQ(g_PlayerMovements[0].mi_from, 0);
    EXPECT_EQ(g_PlayerMovements[0].mi_to, club);
    EXPECT_EQ(g_PlayerMovements[1].mi_player, replaced);
    EXPECT_EQ(g_PlayerMovements[1].mi_from, club);
    EXPECT_EQ(g_PlayerMovements[1].mi_to, MOVEMENT_NONE);
    ASSERT_EQ(InboxTypes(), std::vector<int32_t>{NEWS_TRANSFER_REPLACED});
    EXPECT_EQ(g_UserCoaches[0].mv_inbox[0].mv_bindings,
              (std::vector<CNewsBinding>{{LINK_PLAYER, substitute}, {LINK_CLUB, club}, {LINK_PLAYER, replaced}}));
}

TEST_F(TransferMarketTest, AReplacementNamingAnotherClubsPlayerReleasesNobody)
{
    const int other = Add(Batsman(1, 70));
    Club(1703, 40.0f, {other});
    const int substitute = Add(Batsman(1, 70));
    const int club = Club(1701, 50.0f);
    CTransferOffer offer = Accepted(substitute, club);
    offer.mb_replaces = 1;
    offer.mi_replacedPlayer = other;
    g_TransferOffers = {offer};

    CompleteTransfers();

    EXPECT_TRUE(InSquad(club, substitute));
    EXPECT_EQ(g_Players[other].mi_octoberTeam, 1703);
    EXPECT_EQ(g_Players[other].m_octoberContract.mi_years, 2);
    EXPECT_TRUE(InSquad(1703, other));
    EXPECT_EQ(CareerProblems().size(), 1u);
}

// ------------------------------------------------------------ the searches

TEST_F(TransferMarketTest, ARefusedRenewalSearchesForThePlayersRole)
{
    struct Case {
        const char* name;
        CPlayer player;
        int32_t kind;
    };
    CPlayer openingKeeper = Keeper(1, 60);
    openingKeeper.mi_bowlingType = 1;
    const Case cases[] = {
        {"keeper, whatever else he does", openingKeeper, 3},
        {"fast bowler", Bowler(1, 60), 5},
        {"medium pace", Bowler(2, 60), 5},
        {"finger spinner", Bowler(5, 60, 2), 4},
        {"wrist spinner", Bowler(6, 60), 4},
        {"opener", Batsman(2, 60), 1},
        {"medium pace all-rounder at 3", Bowler(3, 60, 3), 2},
        {"middle order", Batsman(3, 60), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RenewalSearchKind(Add(c.player)), c.kind);
    }
    EXPECT_EQ(RenewalSearchKind(0), 2);
    EXPECT_EQ(RenewalSearchKind(-1), 2);
    EXPECT_EQ(RenewalSearchKind(static_cast<int32_t>(g_Players.size())), 2);
}

TEST_F(TransferMarketTest, AClubSeeksKeepersAndCountsThemInItsLaterNeeds)
{
    // Needs the offer terms, signing rules, orderings and the role counts'
    // offers in place. Free agents: four keepers who open the batting and one
    // strong opener. The club's squad has everything but keepers and openers.
    struct Case {
        const char* name;
        bool hasKeeper;
        int keepersSought;
        int openersSought;
    };
    const Case cases[] = {
        {"no keeper", false, 3, 1},
        {"one keeper", true, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        std::vector<int> squad;
        for (int i = 0; i < 6; ++i)
            squad.push_back(Add(Batsman(4, 50)));
        for (int i = 0; i < 6; ++i)
            squad.push_back(Add(Bowler(1, 60)));
        for (int i = 0; i < 4; ++i)
            squad.push_back(Add(Bowler(5, 60)));
        if (c.hasKeeper)
            squad.push_back(Add(Keeper(7, 60)));
        const int club = Club(1701, 50.0f, squad);
        for (int skill : {70, 65, 60, 55})
            Add(Keeper(1, skill));
        const int opener = Add(Batsman(1, 90));

        RunComputerTransferRound(2);

        EXPECT_EQ(CountOffers(club, 3), c.keepersSought);
        EXPECT_EQ(CountOffers(club, 1), c.openersSought);
        EXPECT_NE(OfferFrom(club, opener), nullptr);
        for (const CTransferOffer& offer : g_TransferOffers) {
            EXPECT_EQ(std::count_if(g_TransferOffers.begin(), g_TransferOffers.end(),
                                    [&](const CTransferOffer& o) { return o.mi_player == offer.mi_player; }),
                      1); // never two bids for one player
            EXPECT_EQ(offer.mi_countdown, 2);
            EXPECT_GE(offer.mi_offeredWage, 10000);
        }
    }
}

TEST_F(TransferMarketTest, TheCountrysLikelihoodDecidesWhetherAClubLooksAbroad)
{
    // Needs the offer terms and signing rules in place. The only player the
    // club could sign is from abroad.
    uint32_t drawsZero = 0;
    uint32_t drawsOther = 0;
    for (uint32_t seed = 1; (drawsZero == 0 || drawsOther == 0) && seed < 1000; ++seed) {
        GameSrand(seed);
        (GameRand() % 20 == 0 ? drawsZero : drawsOther) = seed;
    }
    ASSERT_NE(drawsZero, 0u);
    ASSERT_NE(drawsOther, 0u);
    struct Case {
        const char* name;
        int likelihood;
        uint32_t seed;
        bool looks;
    };
    const Case cases[] = {
        {"likelihood 0, draw 0", 0, drawsZero, true},
        {"likelihood 0, another draw", 0, drawsOther, false},
        {"likelihood 20", 20, drawsOther, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        CCountry& nation = *FindCountry(TEST_NATION);
        nation.mi_maxOverseas = 1;
        nation.mi_signingLikelihood = c.likelihood;
        std::vector<int> squad;
        for (int i = 0; i < 16; ++i)
            squad.push_back(Add(Batsman(i % 6 + 1, 50)));
        const int club = Club(1701, 50.0f, squad);
        CPlayer abroad = Bowler(1, 70);
        abroad.mi_nationality = FOREIGN_NATION;
        const int overseas = Add(abroad);
        GameSrand(c.seed);

        RunComputerTransferRound(2);

        EXPECT_EQ(OfferFrom(club, overseas) != nullptr, c.looks);
    }
}

TEST_F(TransferMarketTest, AClubThatCannotPayTheLeastWageMakesNoOffer)
{
    // Needs the offer terms in place: the budget left is what decides.
    Add(Batsman(1, 60));
    const int poor = Club(1701, 50.0f, {}, 30000);
    const int rich = Club(1702, 50.0f);

    FindTransferTargets(poor, 1, 1, -1);
    EXPECT_TRUE(g_TransferOffers.empty());
    FindTransferTargets(rich, 1, 1, -1);
    EXPECT_EQ(g_TransferOffers.size(), 1u);
}

TEST_F(TransferMarketTest, TheRoundSkipsClubsOutOfSeasonManagedOrBroke)
{
    struct Case {
        const char* name;
        int kind;
        int country;
        int id;
        bool human;
        int balance;
    };
    const Case cases[] = {
        {"October club in the April round", 1, TEST_NATION, 1701, false, RICH},
        {"representative side", 2, TEST_NATION, 3001, false, RICH},
        {"the user's club", 2, TEST_NATION, 1701, true, RICH},
        {"no budget left", 2, TEST_NATION, 1701, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        AddNation(2);
        Add(Keeper(1, 60));
        const int club = Club(c.id, 50.0f, {}, c.balance);
        FindTeam(club)->mi_countryId = c.country;
        if (c.human)
            MakeUsersClub(club);

        RunComputerTransferRound(c.kind);

        EXPECT_TRUE(g_TransferOffers.empty());
    }
}

} // namespace

} // namespace transfermarkettest
