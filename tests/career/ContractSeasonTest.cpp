// The contract season: the dated notices to the coaches, the computer
// clubs' and the assistant's renewal offers, the day-16 end of expired
// contracts with the lapse of open offers, and the user's release of a
// player from the player page.
#include "SquadFixture.h"

#include "career/News.h"
#include "career/NewsTemplates.h"
#include "career/Transfers.h"
#include "world/Date.h"
#include "world/PlayerMovement.h"
#include "world/TransferOffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace contractseasontest {

namespace {

// A nation's id decides which season's fields its players use: AddContracted fills the April
// contract and club for this nation and the October pair for any other.
constexpr int APRIL_NATION = 2;
constexpr int OCTOBER_SEASON = 363; // starts 1 October 2006
constexpr int APRIL_SEASON = 364;   // starts 1 April 2007

// A player whose overall rating is exactly tenths / 10: the ten rated skills
// are emptied and filled again, up to 100 each, in their order.
CPlayer WithRating(CPlayer p, int tenths)
{
    // Overall rating is taken as the mean of these ten skills, so their sum equals tenths. With
    // 360 the first three become 100, the fourth 60 and the rest 0, which gives a rating of 36.
    // Above 1000 the surplus would be dropped, so callers must stay at or below that.
    int32_t* skills[] = {&p.mi_frontFoot,    &p.mi_backFoot,    &p.mi_offSide,
                         &p.mi_onSide,       &p.mi_bowlingSkill, &p.mi_consistency,
                         &p.mi_variation,    &p.mi_movement,     &p.mi_keepingCatching,
                         &p.mi_keepingMovement};
    for (int32_t* skill : skills) {
        *skill = std::min(tenths, 100);
        tenths -= *skill;
    }
    return p;
}

// The birthday is 1 January, so it has already passed when either season starts and the age is
// simply the difference in years: for October 2006, 1976 gives 30 and 1983 gives 23.
CPlayer BornIn(CPlayer p, int year)
{
    p.mi_birthDay = 1;
    p.mi_birthMonth = 1;
    p.mi_birthYear = year;
    return p;
}

// Keeps the order of the bindings and any duplicates, so comparing the result with an exact list
// also catches an id bound twice.
std::vector<int32_t> BindingIds(const CNewsEvent& event, int32_t kind)
{
    std::vector<int32_t> ids;
    for (const CNewsBinding& b : event.mv_bindings) {
        if (b.mi_kind == kind)
            ids.push_back(b.mi_id);
    }
    return ids;
}

// Counts delivered items only. Dated notices wait in mv_pendingNews and are checked there, so a
// zero from here does not mean that nothing was posted.
int CountInbox(const CUserCoach& coach, int32_t newsType)
{
    return static_cast<int>(std::count_if(coach.mv_inbox.begin(), coach.mv_inbox.end(),
                                          [&](const CNewsItem& item) { return item.mi_newsType == newsType; }));
}

class ContractSeasonTest : public SquadWorldTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, and the calendar is then placed in the October
        // season. Tests that need April or day 16 move it again with SetSeason.
        SquadWorldTest::SetUp();
        SetSeason(OCTOBER_SEASON);
    }

    // An empty world again (placeholder player only), for a table's next row.
    void ResetWorld()
    {
        // Table-driven tests compare the whole of Offered() in each row, so offers left from the
        // row before would break them. The calendar is not set here; a test that needs another
        // date calls SetSeason itself.
        ClearWorldTables();
        // Index 0 must be occupied, because a 0 in a squad stands for an empty slot and the ids
        // returned by Add are used as indexes into g_Players.
        g_Players.push_back(PlainPlayer(11));
        g_Players[0].mi_nationality = 999;
    }

    // The calendar on the first day of a season's contract time.
    void SetSeason(int seasonId, int dayNumber = 1)
    {
        CDate& d = m_calendar.m_date;
        // This assignment replaces the whole date, so the season id and day number have to be
        // written after it.
        d = DayNumberToDate(dayNumber, seasonId);
        d.mi_seasonId = seasonId;
        d.mi_dayNumber = dayNumber;
    }

    // A club of a nation, rich enough for any renewal.
    CTeam& AddClubOf(int id, int nation, const std::vector<int>& players = {})
    {
        // The reference points into the club table and adding another club can move that table.
        // Use it at once, or look the club up again with FindTeam.
        CTeam& club = AddClub(players, id);
        club.mi_countryId = nation;
        // Keeps money from deciding whether an offer is made. The test about a club that cannot
        // pay sets the balance to zero afterwards.
        club.mf_balance = 4000000.0f;
        return club;
    }

    // A user coach with a staff id and a club (0 none); a human-managed
    // club gets him as its coach.
    CUserCoach& AddCoach(int staffId, int clubId)
    {
        CUserCoach coach;
        coach.m_coach.mi_id = staffId;
        coach.m_coach.mi_teamId = clubId;
        coach.m_coach.mb_humanControlled = 1;
        // The club must have been added before its coach. If no record is found, the coach still
        // gets the club id but no club becomes human-managed, which is how the tests build a coach
        // without a club or with an unknown one.
        if (CTeam* club = FindTeam(clubId)) {
            club->mb_humanManaged = 1;
            club->mi_coachId = staffId;
        }
        g_UserCoaches.push_back(coach);
        return g_UserCoaches.back();
    }

    // A player of the nation under contract with the club for its season.
    int AddContracted(CPlayer p, int clubId, int years, int nation = TEST_NATION)
    {
        // Only the player's side of the contract is written. The caller must also pass the
        // returned id to AddClubOf, or the club's squad will not contain him; the club itself may
        // be created later. A contract with 0 years is one that runs out this season.
        p.mi_nationality = nation;
        CContract& contract = nation == APRIL_NATION ? p.m_aprilContract : p.m_octoberContract;
        (nation == APRIL_NATION ? p.mi_aprilTeam : p.mi_octoberTeam) = clubId;
        contract.mi_type = CONTRACT_HOME_QUALIFIED;
        contract.mi_wage = 20000;
        contract.mi_years = years;
        return Add(p);
    }

    // Returns the players in the order in which the offers were appended, so the tests check the
    // order and any double offers as well as who was chosen.
    std::vector<int> Offered() const
    {
        std::vector<int> players;
        for (const CTransferOffer& offer : g_TransferOffers)
            players.push_back(offer.mi_player);
        return players;
    }
};

// ------------------------------------------------------------ the notices

TEST_F(ContractSeasonTest, NoticesGoOnlyToCoachesInSeasonDatedTomorrow)
{
    // The coaches are added in the order April, October, none, and the index arithmetic below
    // depends on that order.
    AddClubOf(3100, APRIL_NATION);
    AddClubOf(3200, TEST_NATION);
    AddCoach(51, 3100); // April season
    AddCoach(52, 3200); // October season
    AddCoach(53, 0);    // no club
    struct Notice {
        void (*post)();
        int32_t aprilType;
        int32_t octoberType;
    };
    // Three of the notices use one type in both seasons; only the opening and the closing of the
    // window have a separate type for each.
    const Notice notices[] = {
        {PostTransferRulesNotice, 7021, 7021},
        {PostContractReminder, 7015, 7015},
        {PostApproachReminder, 7016, 7016},
        {PostTransferWindowOpen, 7011, 7013},
        {PostTransferWindowClosed, 7012, 7014},
    };
    for (int seasonId : {APRIL_SEASON, OCTOBER_SEASON}) {
        SetSeason(seasonId);
        // Serves as the index of the coach in season and as the offset of his staff id: 0 is coach
        // 51 in April, 1 is coach 52 in October.
        const size_t inSeason = seasonId == APRIL_SEASON ? 0 : 1;
        for (const Notice& notice : notices) {
            SCOPED_TRACE(testing::Message() << "season " << seasonId << ", type " << notice.aprilType);
            // Each notice needs empty lists to start from, since exactly one pending event is
            // expected after it.
            ClearPosts();
            notice.post();
            for (size_t c = 0; c < g_UserCoaches.size(); ++c)
                EXPECT_EQ(g_UserCoaches[c].mv_pendingNews.size(), c == inSeason ? 1u : 0u) << "coach " << c;
            const auto& pending = g_UserCoaches[inSeason].mv_pendingNews;
            ASSERT_EQ(pending.size(), 1u);
            const CNewsEvent& event = pending[0];
            const int32_t type = seasonId == APRIL_SEASON ? notice.aprilType : notice.octoberType;
            EXPECT_EQ(event.mi_newsType, type);
            EXPECT_EQ(event.mi_bodyType, type);
            EXPECT_EQ(event.mi_spare[0], -300);
            EXPECT_EQ(event.mi_spare[1], -300);
            // Derived from the fixture's calendar, which SetSeason has put on day 1. Only day,
            // month and year are compared, not the season id or day number.
            const CDate tomorrow = TomorrowsDate();
            EXPECT_EQ(event.mi_day, tomorrow.mi_day);
            EXPECT_EQ(event.mi_month, tomorrow.mi_month);
            EXPECT_EQ(event.mi_year, tomorrow.mi_year);
            // The rules notice names just the coach who receives it: in October the expected
            // binding is 51 + 1 = 52, and the April coach must be absent.
            if (type == 7021) {
                EXPECT_EQ(BindingIds(event, LINK_STAFF), std::vector<int32_t>{51 + static_cast<int>(inSeason)});
            }
        }
    }
}

// The notices name the days on which the contract season's steps run (each
// notice is dated the morning its step runs): the approaches, the window's
// opening and its close, when the contracts that run out end.
TEST(ContractSeasonDays, TheNoticesNameTheDaysTheCalendarRunsThemOn)
{
    // Gives an empty string unless the type has exactly one body text. Every search below then
    // fails, so a missing or a doubled template shows up as a test failure.
    const auto body = [](int32_t type) {
        const std::vector<const CNewsTemplate*>& texts = NewsTemplatesFor(TEXT_BODY, type);
        return texts.size() == 1 ? std::string(texts.front()->text) : std::string();
    };
    // Right only for 4 to 20, as the 1st, 2nd, 3rd and 21st end differently. The assertions on the
    // approach and closing days keep the dates inside that range.
    const auto th = [](int day) { return std::to_string(day) + "th"; };
    for (const auto& [seasonId, type, month] : {std::tuple{APRIL_SEASON, 7011, "April"},
                                                std::tuple{OCTOBER_SEASON, 7013, "October"}}) {
        SCOPED_TRACE(month);
        // Day numbers count from the season's start and are not days of the month, so each one is
        // converted before it is compared with the wording.
        const int rules = DayNumberToDate(1, seasonId).mi_day;
        const int approach = DayNumberToDate(APPROACH_NOTICE_DAY, seasonId).mi_day;
        const int open = DayNumberToDate(TRANSFER_WINDOW_OPEN_DAY, seasonId).mi_day;
        const int close = DayNumberToDate(TRANSFER_WINDOW_CLOSE_DAY, seasonId).mi_day;
        // The days of one month, each of them written "<n>th".
        ASSERT_EQ(DayNumberToDate(TRANSFER_WINDOW_CLOSE_DAY, seasonId).mi_month,
                  DayNumberToDate(0, seasonId).mi_month);
        ASSERT_GE(approach, 4);
        ASSERT_LE(close, 20);
        // The closing day is written with its suffix and the month's name here, while the rules
        // text gives the same day as a bare number. Moving TRANSFER_WINDOW_CLOSE_DAY therefore
        // means changing both texts.
        EXPECT_NE(body(type).find("is now open until " + th(close) + " " + month + "."), std::string::npos)
            << body(type);
        const std::string rulesText = body(7021);
        EXPECT_NE(rulesText.find("between days " + std::to_string(open) + " and " + std::to_string(close) +
                                 " of the first month"),
                  std::string::npos)
            << rulesText;
        EXPECT_NE(rulesText.find("due to run out on day " + std::to_string(close) + "."), std::string::npos);
        // The approach day itself is outside the stated period: if it fell on the 8th, the text
        // would have to say 7 days.
        EXPECT_NE(rulesText.find("within the first " + std::to_string(approach - 1) + " days"), std::string::npos);
        // The reminder counts from the month day of day 1 to the approach day, so it depends on
        // both dates.
        EXPECT_NE(body(7015).find("just " + std::to_string(approach - rules) + " days until"), std::string::npos);
    }
}

TEST_F(ContractSeasonTest, ContractReminderBindsEveryCoachInSeasonAndEveryClubInOrder)
{
    // The club ids are deliberately out of numeric order, so a list sorted by id would not match
    // the expected bindings.
    AddClubOf(3200, TEST_NATION);
    AddClubOf(3100, APRIL_NATION);
    AddClubOf(3300, TEST_NATION);
    AddCoach(61, 3200);
    AddCoach(62, 3100); // out of season: his club is bound, he is not
    AddCoach(63, 0);    // no club: nothing of his
    AddCoach(64, 3300);
    PostContractReminder();
    ASSERT_EQ(g_UserCoaches[0].mv_pendingNews.size(), 1u);
    const CNewsEvent& event = g_UserCoaches[0].mv_pendingNews[0];
    // The list runs coach by coach: a staff link if he is in season, then his club. Coach 62
    // therefore contributes only club 3100, and coach 63 leaves no entry at all.
    const std::vector<CNewsBinding> expected = {
        {LINK_STAFF, 61}, {LINK_CLUB, 3200}, {LINK_CLUB, 3100}, {LINK_STAFF, 64}, {LINK_CLUB, 3300}};
    EXPECT_EQ(event.mv_bindings, expected);
    // Both coaches in season get an identical event, so each also sees the other's name and club.
    EXPECT_EQ(g_UserCoaches[3].mv_pendingNews, g_UserCoaches[0].mv_pendingNews);
    EXPECT_TRUE(g_UserCoaches[1].mv_pendingNews.empty());
    EXPECT_TRUE(g_UserCoaches[2].mv_pendingNews.empty());
}

TEST_F(ContractSeasonTest, NoCoachInSeasonMeansNoNotice)
{
    AddClubOf(3100, APRIL_NATION);
    AddCoach(71, 3100);
    AddCoach(72, 0);
    AddCoach(73, 4999); // a club with no record is never in season
    PostTransferRulesNotice();
    PostContractReminder();
    PostApproachReminder();
    PostTransferWindowOpen();
    PostTransferWindowClosed();
    for (const CUserCoach& coach : g_UserCoaches)
        EXPECT_TRUE(coach.mv_pendingNews.empty());
}

// -------------------------------------------------------- the renewals
// The offers need the club's budget and the player's demand: they wait
// for the offer code's Prepare (a renewal is appended only when the club
// offers at least the least wage).

TEST_F(ContractSeasonTest, ComputerRenewalThresholdsByRoleAgeAndSquadAverage)
{
    struct Case {
        const char* what;
        int position;
        int keeperStatus;
        int bowlingSkill; // within the rating; above 30 makes a bowler
        int birthYear;    // the season starts in October 2006
        int ratingTenths;
        int squadAverage;
        bool renewed;
    };
    // Most rows lie one point to either side of the threshold. In the same role, players of 22 to
    // 24 face one ten points lower than those of 30: 25 against 35 for a bowler, 30 against 40 for
    // an all-rounder. The last row shows that even a rating of 5 does not stop a player without a
    // role.
    const Case cases[] = {
        {"batsman 30, rated 36, average 25: threshold 35", 4, 0, 10, 1976, 360, 25, true},
        {"batsman 30, rated 34, average 25", 4, 0, 10, 1976, 340, 25, false},
        {"keeper 23, rated 24, average 40: threshold 25", 7, 1, 10, 1983, 240, 40, false},
        {"keeper 23, rated 26, average 40", 7, 1, 10, 1983, 260, 40, true},
        {"occasional keeper 30, rated 36, average 40: threshold 35", 7, 2, 10, 1976, 360, 40, true},
        {"all-rounder 30, rated 39, average 40: threshold 40", 4, 0, 50, 1976, 390, 40, false},
        {"all-rounder 24, rated 31, average 40: threshold 30", 4, 0, 50, 1982, 310, 40, true},
        {"bowler 22, rated 26, average 40: threshold 25", 9, 0, 50, 1984, 260, 40, true},
        {"bowler 30, rated 34, average 40: threshold 35", 9, 0, 50, 1976, 340, 40, false},
        {"no role, rated 5, average 40", 8, 0, 10, 1976, 50, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        // The rating less the bowling skill spread over the other rated
        // skills (keeping skills left at 0).
        CPlayer p = WithRating(PlainPlayer(c.position), 0);
        p.mi_keeperStatus = c.keeperStatus;
        p.mi_bowlingSkill = c.bowlingSkill;
        // For the first row this leaves 360 - 10 = 350, spread as 100, 100, 100, 50 and then
        // zeros. With the bowling skill of 10 the sum is 360 again, a rating of 36.
        int rest = c.ratingTenths - c.bowlingSkill;
        for (int32_t* skill : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offSide, &p.mi_onSide, &p.mi_consistency,
                               &p.mi_variation, &p.mi_movement}) {
            *skill = std::min(rest, 100);
            rest -= *skill;
        }
        p = BornIn(p, c.birthYear);
        const int player = AddContracted(p, 3500, 0);
        // A second player under contract brings the squad's mean to the case's average.
        const int filler = AddContracted(WithRating(PlainPlayer(9), 20 * c.squadAverage - c.ratingTenths), 3500, 2);
        CTeam& club = AddClubOf(3500, TEST_NATION, {player, filler});
        // Checks the set-up before the rule: a row tests its threshold only if the squad average
        // and the rating are really those in its label.
        ASSERT_NEAR(club.GetAverageOverallRating(), static_cast<float>(c.squadAverage), 1e-3f);
        ASSERT_NEAR(g_Players[player].GetOverallRating(), c.ratingTenths / 10.0f, 1e-3f);
        OfferComputerRenewals(2);
        EXPECT_EQ(Offered(), c.renewed ? std::vector<int>{player} : std::vector<int>{});
    }
}

TEST_F(ContractSeasonTest, RenewalOfferTermsAndWhoIsPassedOver)
{
    const int keeper = AddContracted(BornIn(Keeper(7, 60), 1976), 3500, 0);
    const int underContract = AddContracted(BornIn(PlainPlayer(8), 1976), 3500, 1);
    CPlayer retiringPlayer = BornIn(PlainPlayer(8), 1970);
    retiringPlayer.mb_retiringAtSeasonEnd = 1;
    const int retiring = AddContracted(retiringPlayer, 3500, 0);
    const int noRole = AddContracted(BornIn(PlainPlayer(8), 1976), 3500, 0);
    // The 0 in the middle is an empty slot. The search must pass over it and go on, since noRole
    // comes later in the squad and still gets his offer.
    AddClubOf(3500, TEST_NATION, {keeper, 0, underContract, retiring, noRole});
    // Passed over: a human-managed club, and an April-season club for kind 2.
    const int human = AddContracted(BornIn(PlainPlayer(8), 1976), 3600, 0);
    // The flag alone makes the club human-managed; no coach is needed. Its player stays out of all
    // three results below, including the one for every computer club.
    AddClubOf(3600, TEST_NATION, {human}).mb_humanManaged = 1;
    const int april = AddContracted(BornIn(PlainPlayer(8), 1976), 3700, 0, APRIL_NATION);
    AddClubOf(3700, APRIL_NATION, {april});

    OfferComputerRenewals(2);
    ASSERT_EQ(Offered(), (std::vector<int>{keeper, noRole}));
    // The first offer belongs to the keeper, as offers follow squad order. A renewal replaces
    // nobody, hence the -1 beside the cleared mb_replaces.
    const CTransferOffer& offer = g_TransferOffers[0];
    EXPECT_EQ(offer.mb_renewal, 1);
    EXPECT_EQ(offer.mb_userOffer, 0);
    EXPECT_EQ(offer.mb_replaces, 0);
    EXPECT_EQ(offer.mi_replacedPlayer, -1);
    EXPECT_EQ(offer.mi_clubId, 3500);
    EXPECT_EQ(offer.mi_state, OFFER_NEW);
    EXPECT_EQ(offer.mi_countdown, 2);
    EXPECT_EQ(offer.mi_searchKind, RenewalSearchKind(keeper));
    // The exact wage is left open here; only the floor of 10000 is held.
    EXPECT_GE(offer.mi_offeredWage, 10000);

    // Each call appends to the table, so it is emptied before the next kind is tried. Kind 1
    // covers the April clubs, kind 2 the October clubs and kind 0 both.
    g_TransferOffers.clear();
    OfferComputerRenewals(1);
    EXPECT_EQ(Offered(), std::vector<int>{april});
    g_TransferOffers.clear();
    OfferComputerRenewals(0); // every computer club
    EXPECT_EQ(Offered(), (std::vector<int>{keeper, noRole, april}));
}

// A club the chairman keeps at 22 players renews, besides those it wants,
// the best of the others until 22 stay, rather than letting them go on day
// 16 to buy them or their like back; a club outside the top-up does not.
TEST_F(ContractSeasonTest, AClubAtItsSquadMinimumRenewsTheBestOfTheRestUpToIt)
{
    struct Case {
        const char* what;
        int clubId;
        int underContract;
        bool weakGetsOne, weakerGetsOne;
    };
    // The chairman's minimum is 22. With 18 staying and 2 wanted the club has 20 and renews two
    // more; with 19 it has 21 and renews one; with 20 it already has 22 and renews no one else.
    const Case cases[] = {
        {"18 staying and 2 wanted: 20, two short", 1500, 18, true, true},
        {"19 staying and 2 wanted: 21, one short, the better of the two", 1500, 19, true, false},
        {"20 staying and 2 wanted: 22", 1500, 20, false, false},
        {"a club the chairman does not top up", 3500, 18, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        std::vector<int> squad;
        for (int i = 0; i < c.underContract; ++i)
            squad.push_back(AddContracted(BornIn(PlainPlayer(8), 1976), c.clubId, 2));
        // Out of contract: two the club wants (no role), two batsmen of 30
        // rated far below the threshold of 40, the weaker first in the
        // squad, and one who retires at the season's end.
        const int wanted = AddContracted(BornIn(PlainPlayer(8), 1976), c.clubId, 0);
        // Rated 15, against 20 for the next man. As he stands first in the squad but is expected
        // last, the order of the offers shows that the extra places go by rating and not by squad
        // position.
        const int weaker = AddContracted(BornIn(WithRating(PlainPlayer(4), 150), 1976), c.clubId, 0);
        const int weak = AddContracted(BornIn(WithRating(PlainPlayer(4), 200), 1976), c.clubId, 0);
        // Rated 30, he is better than both batsmen and would be picked first if retiring players
        // were eligible. He must not count towards the 22 either: 18 + 2 + 1 would make 21 and
        // leave just one extra offer.
        CPlayer retiringPlayer = BornIn(WithRating(PlainPlayer(4), 300), 1970);
        retiringPlayer.mb_retiringAtSeasonEnd = 1;
        const int retiring = AddContracted(retiringPlayer, c.clubId, 0);
        // Placed after the others on purpose. His offer is still expected before theirs, so the
        // wanted players are all dealt with before the extra places are filled.
        const int wantedToo = AddContracted(BornIn(PlainPlayer(8), 1976), c.clubId, 0);
        for (int player : {wanted, weaker, weak, retiring, wantedToo})
            squad.push_back(player);
        AddClubOf(c.clubId, TEST_NATION, squad);

        OfferComputerRenewals(2);
        std::vector<int> expected{wanted, wantedToo};
        if (c.weakGetsOne)
            expected.push_back(weak);
        if (c.weakerGetsOne)
            expected.push_back(weaker);
        EXPECT_EQ(Offered(), expected);
    }
}

TEST_F(ContractSeasonTest, NoRenewalWhenTheClubCannotPayTheLeastWage)
{
    const int player = AddContracted(BornIn(PlainPlayer(8), 1976), 3500, 0);
    // He is the kind of player without a role who is renewed above, so the empty balance is what
    // makes the difference.
    AddClubOf(3500, TEST_NATION, {player}).mf_balance = 0.0f;
    OfferComputerRenewals(2);
    EXPECT_TRUE(g_TransferOffers.empty());
}

// Waits for the offer code's GetTransferBlockReason as well as Prepare.
TEST_F(ContractSeasonTest, AssistantRenewsOnlyThePlayersWhoseContractsEnd)
{
    const int ending = AddContracted(BornIn(PlainPlayer(4), 1976), 3500, 0);
    const int staying = AddContracted(BornIn(PlainPlayer(4), 1976), 3500, 2);
    const int endingToo = AddContracted(BornIn(Keeper(7, 20), 1983), 3500, 0);
    // The player who stays comes first and an empty slot sits before the last man, so the
    // assistant has to check each slot and not stop at a gap.
    AddClubOf(3500, TEST_NATION, {staying, ending, 0, endingToo});
    // Makes the club human-managed, the kind that OfferComputerRenewals passes over.
    AddCoach(81, 3500);
    AssistantOfferRenewals(3500);
    EXPECT_EQ(Offered(), (std::vector<int>{ending, endingToo}));
    for (const CTransferOffer& offer : g_TransferOffers) {
        EXPECT_EQ(offer.mb_renewal, 1);
        // An offer made by the assistant is not marked as the user's own, although it is for the
        // user's club.
        EXPECT_EQ(offer.mb_userOffer, 0);
        EXPECT_EQ(offer.mi_countdown, 2);
    }

    g_TransferOffers.clear();
    // An unknown club id must be accepted quietly and add no offers.
    AssistantOfferRenewals(4999); // no such club
    EXPECT_TRUE(g_TransferOffers.empty());
}

// ----------------------------------------------- day 16: contracts end
// Clubs of id 3000 and above are left alone by the top-up, so the squads
// show only what the release did.

TEST_F(ContractSeasonTest, ExpiredContractsOfTheSeasonEnd)
{
    for (int seasonId : {OCTOBER_SEASON, APRIL_SEASON}) {
        SCOPED_TRACE(seasonId);
        ResetWorld();
        // ResetWorld leaves the calendar alone, so the season and day 16 are set for each round.
        SetSeason(seasonId, 16);
        const int nation = seasonId == APRIL_SEASON ? APRIL_NATION : TEST_NATION;
        const int other = seasonId == APRIL_SEASON ? TEST_NATION : APRIL_NATION;
        const int leaves = AddContracted(PlainPlayer(4), 3500, 0, nation);
        const int stays = AddContracted(PlainPlayer(4), 3500, 1, nation);
        CPlayer retiredPlayer = PlainPlayer(4);
        retiredPlayer.mb_retired = 1;
        // His contract has run out too, but a retired player is left as he is: club and wage are
        // expected unchanged below.
        const int retired = AddContracted(retiredPlayer, 3500, 0, nation);
        // The central type is set after AddContracted, which would otherwise overwrite it with the
        // home-qualified one. On release he loses his club but keeps this type, unlike the
        // ordinary player, who becomes a free agent.
        CPlayer centralPlayer = PlainPlayer(4);
        const int central = AddContracted(centralPlayer, 3500, 0, nation);
        (nation == APRIL_NATION ? g_Players[central].m_aprilContract : g_Players[central].m_octoberContract)
            .mi_type = CONTRACT_CENTRAL;
        const int otherSeason = AddContracted(PlainPlayer(4), 3600, 0, other);
        AddClubOf(3500, nation, {stays, leaves, retired, central});
        AddClubOf(3600, other, {otherSeason});
        AddClubOf(3800, TEST_NATION);
        AddClubOf(3900, TEST_NATION);
        // Both coaches have October clubs, so in the April round they are out of season and must
        // still hear of the losses.
        AddCoach(91, 3800);
        AddCoach(92, 3900);
        // Set directly rather than through AddCoach, so that no user coach belongs to this club
        // and the news can be seen to reach the coaches of others.
        FindTeam(3500)->mb_humanManaged = 1;

        ReleaseExpiredContracts();

        auto seasonClub = [&](int p) {
            return nation == APRIL_NATION ? g_Players[p].mi_aprilTeam : g_Players[p].mi_octoberTeam;
        };
        auto seasonContract = [&](int p) {
            return nation == APRIL_NATION ? g_Players[p].m_aprilContract : g_Players[p].m_octoberContract;
        };
        EXPECT_EQ(seasonClub(leaves), 0);
        EXPECT_EQ(seasonContract(leaves).mi_type, CONTRACT_FREE_AGENT);
        EXPECT_EQ(seasonContract(leaves).mi_wage, 0);
        EXPECT_EQ(seasonContract(leaves).mi_years, 0);
        EXPECT_EQ(seasonClub(central), 0);
        EXPECT_EQ(seasonContract(central).mi_type, CONTRACT_CENTRAL);
        EXPECT_EQ(seasonClub(stays), 3500);
        EXPECT_EQ(seasonContract(stays).mi_years, 1);
        EXPECT_EQ(seasonClub(retired), 3500);
        EXPECT_EQ(seasonContract(retired).mi_wage, 20000);
        const CPlayer& o = g_Players[static_cast<size_t>(otherSeason)];
        EXPECT_EQ(other == APRIL_NATION ? o.mi_aprilTeam : o.mi_octoberTeam, 3600);

        const CTeam& club = *FindTeam(3500);
        EXPECT_FALSE(Contains({std::begin(club.mi_squad), std::end(club.mi_squad)}, leaves));
        EXPECT_TRUE(Contains({std::begin(club.mi_squad), std::end(club.mi_squad)}, stays));

        // The movements follow squad order, in which leaves stands before central. The other three
        // players must leave no record.
        ASSERT_EQ(g_PlayerMovements.size(), 2u);
        EXPECT_EQ(g_PlayerMovements[0].mi_player, leaves);
        EXPECT_EQ(g_PlayerMovements[0].mi_from, 3500);
        EXPECT_EQ(g_PlayerMovements[0].mi_to, 0);
        EXPECT_EQ(g_PlayerMovements[1].mi_player, central);

        // The human club's losses reach every user coach at once.
        for (const CUserCoach& coach : g_UserCoaches)
            EXPECT_EQ(CountInbox(coach, NEWS_TRANSFER_CONTRACT_EXPIRED), 2);
    }
}

TEST_F(ContractSeasonTest, OffersStillOpenWhenTheWindowClosesLapse)
{
    SetSeason(OCTOBER_SEASON, 16);
    // All three have two years left, so none can leave through an expired contract and any change
    // comes from the offers.
    const int wanted = AddContracted(PlainPlayer(4), 3600, 2);
    const int refusedOne = AddContracted(PlainPlayer(4), 3600, 2);
    const int agreed = AddContracted(PlainPlayer(4), 3600, 2);
    AddClubOf(3500, TEST_NATION);
    AddClubOf(3600, TEST_NATION, {wanted, refusedOne, agreed});
    AddClubOf(3700, TEST_NATION);
    AddCoach(95, 3500);
    AddCoach(96, 3700);
    // The player with the refused offer is not marked. The other two are, and the lapse must clear
    // the mark whether the offer was still new or already agreed.
    g_Players[static_cast<size_t>(wanted)].mb_signedForOtherClub = 1;
    g_Players[static_cast<size_t>(agreed)].mb_signedForOtherClub = 1;
    auto offer = [](int player, int club, uint8_t user, int32_t state) {
        CTransferOffer o;
        o.mi_player = player;
        o.mi_clubId = club;
        o.mb_userOffer = user;
        o.mi_state = state;
        o.mi_offeredWage = o.mi_askedWage = 30000;
        o.mi_offeredSeasons = o.mi_askedSeasons = 2;
        o.mi_countdown = 1;
        g_TransferOffers.push_back(o);
    };
    // Each offer ends differently in the news: the open user offer is reported, the refused one
    // goes silently, and the agreed one is silent because it is not a user offer.
    offer(wanted, 3500, 1, OFFER_NEW);
    offer(refusedOne, 3500, 1, OFFER_REFUSED);
    offer(agreed, 3700, 0, OFFER_AGREED); // not a user offer, though a user coaches the club

    ReleaseExpiredContracts();

    EXPECT_TRUE(g_TransferOffers.empty());
    for (int p : {wanted, refusedOne, agreed})
        EXPECT_EQ(g_Players[static_cast<size_t>(p)].mb_signedForOtherClub, 0) << p;
    const CUserCoach& user = g_UserCoaches[0];
    // Being an ASSERT, it ends the test before the search result is dereferenced if no such item
    // was delivered.
    ASSERT_EQ(CountInbox(user, NEWS_TRANSFER_CANCELLED_WINDOW_CLOSED), 1);
    const auto item = std::find_if(user.mv_inbox.begin(), user.mv_inbox.end(), [](const CNewsItem& i) {
        return i.mi_newsType == NEWS_TRANSFER_CANCELLED_WINDOW_CLOSED;
    });
    // The club named is the bidder, 3500, not 3600, where the player is under contract.
    const std::vector<CNewsBinding> expected = {{LINK_PLAYER, wanted}, {LINK_CLUB, 3500}};
    EXPECT_EQ(item->mv_bindings, expected);
    EXPECT_EQ(CountInbox(g_UserCoaches[1], NEWS_TRANSFER_CANCELLED_WINDOW_CLOSED), 0);
}

// ------------------------------------------------ the user's release

struct ReleaseCase {
    const char* what;
    int which;      // 1 the April-season club, 2 the October-season club
    int squadSize;  // with the player
    bool star;      // skill sum about 1.5 times the squad's average
    // The result of ReleaseFromContract: 41 means released, 42 that the club will not part with a
    // star, 43 that the squad is too small.
    int expected;
    int32_t morale; // from 77
    int32_t news;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReleaseCase. Failures then show the row's label instead of raw bytes.
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.what; }

class ReleaseTest : public ContractSeasonTest, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTest, ChairmanDecidesByTheSquadAndThePlayersWorth)
{
    const ReleaseCase& c = GetParam();
    const int nation = c.which == 1 ? APRIL_NATION : TEST_NATION;
    std::vector<int> squad;
    for (int i = 1; i < c.squadSize; ++i)
        squad.push_back(AddContracted(PlainPlayer(1 + i % 10), 3500, 2, nation));
    CPlayer p = c.star ? Batsman(4, 62) : PlainPlayer(4);
    p.mi_morale = 77;
    const int player = AddContracted(p, 3500, 2, nation);
    // Put in the fourth slot so that his release leaves a hole in the middle, which the squad has
    // to close.
    squad.insert(squad.begin() + 3, player);
    AddClubOf(3500, nation, squad);
    AddClubOf(3600, nation);
    AddCoach(41, 3500);
    AddCoach(42, 3600); // another club's coach hears nothing
    if (c.star) {
        // Looked up after the last club is added: adding one moves the table.
        const CTeam& club = *FindTeam(3500);
        const float share = g_Players[static_cast<size_t>(player)].GetSkillSum() / club.GetAverageSkillSum();
        // The star rows mean something only if his worth really is near 1.5 times the average. The
        // average includes him, so it shifts with the squad size.
        ASSERT_GT(share, 1.45f);
        ASSERT_LT(share, 1.55f);
    }
    // The reference stays valid because no player is added after this point.
    CPlayer& released = g_Players[static_cast<size_t>(player)];

    EXPECT_EQ(released.ReleaseFromContract(c.which), c.expected);

    EXPECT_EQ(released.mi_morale, c.morale);
    const CTeam& after = *FindTeam(3500);
    const bool inSquad = Contains({std::begin(after.mi_squad), std::end(after.mi_squad)}, player);
    const int32_t club1 = c.which == 1 ? released.mi_aprilTeam : released.mi_octoberTeam;
    const CContract& contract = c.which == 1 ? released.m_aprilContract : released.m_octoberContract;
    if (c.expected == 41) {
        EXPECT_FALSE(inSquad);
        EXPECT_EQ(club1, 0);
        EXPECT_EQ(contract.mi_type, CONTRACT_FREE_AGENT);
        EXPECT_EQ(contract.mi_wage, 0);
        EXPECT_EQ(contract.mi_years, 0);
        // Compacted, and a new eleven without him.
        for (int s = 0; s < c.squadSize - 1; ++s)
            EXPECT_GT(after.mi_squad[s], 0) << s;
        EXPECT_FALSE(Contains({std::begin(after.mi_eleven), std::end(after.mi_eleven)}, player));
        EXPECT_GT(after.mi_eleven[0], 0);
        ASSERT_EQ(g_PlayerMovements.size(), 1u);
        EXPECT_EQ(g_PlayerMovements[0].mi_player, player);
        EXPECT_EQ(g_PlayerMovements[0].mi_from, 3500);
        EXPECT_EQ(g_PlayerMovements[0].mi_to, 0);
    } else {
        // A refusal costs morale and sends news, but the squad place, the contract and the
        // movement table must stay as they were.
        EXPECT_TRUE(inSquad);
        EXPECT_EQ(club1, 3500);
        EXPECT_EQ(contract.mi_years, 2);
        EXPECT_TRUE(g_PlayerMovements.empty());
    }
    const CUserCoach& coach = g_UserCoaches[0];
    // The answer is delivered straight to the inbox, unlike the dated notices, which wait as
    // pending news.
    ASSERT_EQ(coach.mv_inbox.size(), 1u);
    EXPECT_EQ(coach.mv_inbox[0].mi_newsType, c.news);
    const std::vector<CNewsBinding> bindings = {{LINK_CLUB, 3500}, {LINK_PLAYER, player}};
    EXPECT_EQ(coach.mv_inbox[0].mv_bindings, bindings);
    EXPECT_TRUE(g_UserCoaches[1].mv_inbox.empty());
}

// The rows fix the limit between 15 and 16 players. At 15 the size rule sets the result to 43 even
// for a star, though the news is 5005 and not 5004. Morale falls from 77 to 61 on a release and to
// 38 on a refusal. The rows are named by index because test names may not contain the spaces and
// commas of the labels.
INSTANTIATE_TEST_SUITE_P(
    Table, ReleaseTest,
    testing::Values(ReleaseCase{"April squad of 15", 1, 15, false, 43, 38, 5004},
                    ReleaseCase{"April squad of 15, a star", 1, 15, true, 43, 38, 5005},
                    ReleaseCase{"October squad of 15, a star", 2, 15, true, 43, 38, 5005},
                    ReleaseCase{"April squad of 20", 1, 20, false, 41, 61, 5001},
                    ReleaseCase{"October squad of 16", 2, 16, false, 41, 61, 5001},
                    ReleaseCase{"April squad of 20, a star", 1, 20, true, 42, 38, 5005},
                    ReleaseCase{"October squad of 20, a star", 2, 20, true, 42, 38, 5005}),
    [](const testing::TestParamInfo<ReleaseCase>& info) { return "Row" + std::to_string(info.index); });

TEST_F(ContractSeasonTest, ReleaseWithoutAClubChangesNothing)
{
    CPlayer p = PlainPlayer(4);
    p.mi_morale = 77;
    p.mi_aprilTeam = 0;          // no April club
    p.mi_octoberTeam = 4999;     // a club with no record
    p.m_octoberContract.mi_years = 2;
    p.m_octoberContract.mi_wage = 30000;
    const int player = Add(p);
    // Copied from the table and not from p, so that anything Add changes is part of the
    // comparison.
    const CPlayer before = g_Players[static_cast<size_t>(player)];
    // 1 meets a player without an April club, 2 a club without a record, and 0 and 3 are no season
    // at all. Each must return 0 and leave the whole record equal, morale included.
    for (int which : {1, 2, 0, 3}) {
        EXPECT_EQ(g_Players[static_cast<size_t>(player)].ReleaseFromContract(which), 0) << which;
        EXPECT_EQ(g_Players[static_cast<size_t>(player)], before) << which;
    }
    EXPECT_TRUE(g_PlayerMovements.empty());
}

TEST_F(ContractSeasonTest, ComputerClubsReleaseWithoutNews)
{
    std::vector<int> squad;
    for (int i = 0; i < 20; ++i)
        squad.push_back(AddContracted(PlainPlayer(1 + i % 10), 3500, 2));
    AddClubOf(3500, TEST_NATION, squad);
    AddClubOf(3600, TEST_NATION);
    // A user coach has to exist for the silence to mean anything; his club is simply not the one
    // that releases the player.
    AddCoach(41, 3600);
    // Twenty plain players leave the club above the size limit, so the release goes through with
    // 41 and the empty lists below are not the result of a refusal.
    EXPECT_EQ(g_Players[static_cast<size_t>(squad[5])].ReleaseFromContract(2), 41);
    EXPECT_TRUE(g_UserCoaches[0].mv_inbox.empty());
    EXPECT_TRUE(g_UserCoaches[0].mv_pendingNews.empty());
}

} // namespace

} // namespace contractseasontest
