// The rating orders and the computer's choice of an eleven.
#include "tests/common/GeneratedWorld.h"
#include "career/NationalSquads.h"
#include "engine/Selection.h"
#include "world/Database.h"
#include "world/WorldLoad.h"

#include "SquadFixture.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>

namespace selectiontest {

namespace {

using SelectionOrders = SquadWorldTest;

// The first eleven entries are indices into g_Players in batting order. The role slots hold
// positions 0 to 10 instead, so they are left out here and a position is never compared with a
// player index.
std::vector<int32_t> Eleven(const TeamSelection& selection)
{
    return std::vector<int32_t>(selection.begin(), selection.begin() + 11);
}

// Eleven different players of g_Players, the four role positions inside the
// eleven and the two opening bowlers two different players.
void ExpectWellFormed(const TeamSelection& selection)
{
    std::set<int32_t> distinct;
    for (int i = 0; i < 11; ++i) {
        EXPECT_GE(selection[i], 0);
        EXPECT_LT(selection[i], static_cast<int32_t>(g_Players.size()));
        distinct.insert(selection[i]);
    }
    // The set drops repeats, so a player picked twice shows up as a size below 11.
    EXPECT_EQ(distinct.size(), 11u);
    // The loop counts on the role constants being consecutive, from the captain to the second
    // opening bowler. A role numbered outside that range would go unchecked.
    for (int slot = SELECTION_CAPTAIN; slot <= SELECTION_OPENING_BOWLER2; ++slot) {
        EXPECT_GE(selection[slot], 0);
        EXPECT_LE(selection[slot], 10);
    }
    EXPECT_NE(selection[SELECTION_OPENING_BOWLER1], selection[SELECTION_OPENING_BOWLER2]);
}

// Two lookups: the role slot gives a batting position, and that position gives the player's index.
// With 6 in the captain's slot the result is selection[6]. The slot must hold 0 to 10; a failed
// selection has -1 there.
int PlayerAtPosition(const TeamSelection& selection, int roleSlot) { return selection[selection[roleSlot]]; }

} // namespace

// ------------------------------------------------------------ order values

TEST_F(SelectionOrders, KeeperValueByStatusAndSkills)
{
    struct Case {
        int catching, movement, status, batting; // batting: each of the first four skills
        double expected;
    };
    // The float constant is widened rather than written as 1.0 / 30. Over a batting sum of 160 the
    // two differ by about 3e-7, far more than the 1e-9 tolerance below.
    const double third = static_cast<double>(0.033333335f);
    // The first row traced: catching 30 and movement 20 make 50, status 1 multiplies it by 1.5 to
    // 75, and four batting skills of 40 add 160 / 30, about 5.33, for roughly 80.33. In the fifth
    // row the keeping sum -5 + 2 is below 1, so it is raised to 1 before the factor.
    const Case cases[] = {
        {30, 20, 1, 40, 50 * 1.5 + 160 * third},
        {30, 20, 2, 40, 50 * 1.1 + 160 * third},
        {30, 20, 0, 40, -50 + 160 * third}, // a non-keeper: better keeping counts against him
        {30, 20, 3, 40, 50 + 160 * third},
        {0, 0, 0, 40, -1 + 160 * third},    // no keeping skill counts as 1
        {-5, 2, 1, 40, 1.5 + 160 * third},
        {30, 20, 1, 0, 75 + third},         // no batting counts as 1
    };
    for (const Case& c : cases) {
        CPlayer p = PlainPlayer(5);
        p.mi_keepingCatching = c.catching;
        p.mi_keepingMovement = c.movement;
        p.mi_keeperStatus = c.status;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = c.batting;
        int index = Add(p);
        EXPECT_NEAR(ElevenKeeperValue(index), c.expected, 1e-9) << c.catching << "/" << c.status;
        // A central contract is worth a factor of 1.5 in the keepers' order, where the batting and
        // bowling orders double. It multiplies the whole value, so a contracted non-keeper with a
        // negative value falls further down.
        double central = c.expected * 1.5;
        g_Players[index].mb_centralContract = 1;
        EXPECT_NEAR(SquadKeeperValue(index), central, 1e-9);
    }
}

TEST_F(SelectionOrders, BattingValuesByFavouritePosition)
{
    // Batting rating 60, batting form 10: the eleven's orders add the whole
    // form (middle order) or half of it (openers); the squad's orders half.
    struct Case {
        int position;
        double opener, middle, squadOpener, squadMiddle;
    };
    // Position 3 traced: the opener value is (60 + 5) * 0.5 = 32.5 and the middle-order value (60
    // + 10) * 1.25 = 87.5. Positions 2 and 3, 6 and 7, and 7 and 8 are listed because a factor
    // changes between them in at least one of the orders.
    const Case cases[] = {
        {1, 65 * 2.5, 70 * 0.75, 65 * 1.35, 65 * 0.75},
        {2, 65 * 2.5, 70 * 0.75, 65 * 1.35, 65 * 0.75},
        {3, 65 * 0.5, 70 * 1.25, 65 * 0.65, 65 * 1.25},
        {6, 65 * 0.5, 70 * 1.25, 65 * 0.65, 65 * 1.25},
        {7, 65 * 0.5, 70 * 1.0, 65 * 0.65, 65 * 0.65}, // 7: no factor in the eleven, a tail-ender in the squad
        {8, 65 * 0.5, 70 * 0.65, 65 * 0.65, 65 * 0.65},
    };
    for (const Case& c : cases) {
        CPlayer p = Batsman(c.position, 60);
        p.mf_battingForm = 10;
        int index = Add(p);
        EXPECT_DOUBLE_EQ(ElevenOpenerValue(index), c.opener) << c.position;
        EXPECT_DOUBLE_EQ(ElevenMiddleOrderValue(index), c.middle) << c.position;
        EXPECT_DOUBLE_EQ(SquadOpenerValue(index), c.squadOpener) << c.position;
        EXPECT_DOUBLE_EQ(SquadMiddleOrderValue(index), c.squadMiddle) << c.position;
        // The contract is set only after the plain squad values are checked, since the same record
        // serves both comparisons.
        g_Players[index].mb_centralContract = 1;
        EXPECT_DOUBLE_EQ(SquadOpenerValue(index), 2 * c.squadOpener) << c.position;
        EXPECT_DOUBLE_EQ(SquadMiddleOrderValue(index), 2 * c.squadMiddle) << c.position;
    }

    // Rating plus form is capped at 100 before the factor.
    CPlayer star = Batsman(1, 98);
    // Openers: 98 + 10 = 108, cut to 100, times 2.5 is 250, where 270 would come out uncut. Middle
    // order: 98 + 20 = 118, cut to 100, times 0.75 is 75.
    star.mf_battingForm = 20;
    int index = Add(star);
    EXPECT_DOUBLE_EQ(ElevenOpenerValue(index), 250.0);
    EXPECT_DOUBLE_EQ(ElevenMiddleOrderValue(index), 75.0);
}

TEST_F(SelectionOrders, BowlingValuesAddForm)
{
    struct Case {
        int type;
        double pace, spin; // for bowling skill 50
    };
    // The base values depend on the type as well as the skill: at skill 50, type 1 gives 325 for
    // pace and 25 for spin, type 5 gives 150 and 450, and type 9 the same 250 for both.
    const Case cases[] = {
        {0, 50.0, 25.0}, {1, 325.0, 25.0}, {3, 312.5, 25.0}, {4, 287.5, 25.0},
        {5, 150.0, 450.0}, {6, 150.0, 450.0}, {9, 250.0, 250.0},
    };
    for (const Case& c : cases) {
        CPlayer p = Bowler(c.type, 50);
        // The eleven's orders add the whole form of 4, the squad's orders half of it, 2.
        p.mf_bowlingForm = 4;
        int index = Add(p);
        EXPECT_NEAR(GetPaceValue(index), c.pace, 1e-3) << c.type;
        EXPECT_NEAR(GetSpinValue(index), c.spin, 1e-3) << c.type;
        EXPECT_NEAR(ElevenPaceValue(index), c.pace + 4, 1e-3) << c.type;
        EXPECT_NEAR(ElevenSpinValue(index), c.spin + 4, 1e-3) << c.type;
        EXPECT_NEAR(SquadPaceValue(index), c.pace + 2, 1e-3) << c.type;
        // Squad pace is checked without a contract and squad spin with one, so this line has to
        // stay between them. For type 5 the spin value becomes 2 * (450 + 2) = 904.
        g_Players[index].mb_centralContract = 1;
        EXPECT_NEAR(SquadSpinValue(index), 2 * (c.spin + 2), 1e-3) << c.type;
    }
    // The indices just outside both ends of the table, -1 and size(), give 0.
    EXPECT_EQ(GetPaceValue(-1), 0.0);
    EXPECT_EQ(GetSpinValue(static_cast<int>(g_Players.size())), 0.0);
}

TEST_F(SelectionOrders, EqualPlayersKeepListOrderAndBrokenFormRanksLast)
{
    const int a = Add(Bowler(1, 60));
    const int b = Add(Bowler(1, 70));
    const int c = Add(Bowler(1, 60));
    const int d = Add(Bowler(1, 60));
    const int broken = Add(Bowler(1, 90));
    // NaN compares false with every number, so a plain comparison of values would break the strict
    // weak ordering std::stable_sort requires. This bowler has the highest skill, 90, so only his
    // broken form can put him last.
    g_Players[broken].mf_bowlingForm = std::numeric_limits<float>::quiet_NaN();

    // The three bowlers of skill 60 stand in the order d, a, c, which differs from the order they
    // were added. The expected result therefore shows that ties follow the list and not the player
    // index.
    const std::vector<int32_t> list = {d, broken, a, b, c};
    const std::vector<int32_t> expected = {b, d, a, c, broken};
    EXPECT_EQ(SortedPlayers(list, ElevenPaceValue), expected);
    std::vector<int32_t> sorted = list;
    // The comparator must give the same order as SortedPlayers, broken form included.
    std::stable_sort(sorted.begin(), sorted.end(), CompareElevenPace);
    EXPECT_EQ(sorted, expected);

    // Captaincy highest first, batting position lowest first, ties in list order.
    g_Players[a].mi_captaincy = 9;
    g_Players[c].mi_captaincy = 9;
    g_Players[a].mi_favouritePosition = 3;
    g_Players[d].mi_favouritePosition = 3;
    sorted = {d, c, b, a};
    std::stable_sort(sorted.begin(), sorted.end(), CompareCaptaincy);
    EXPECT_EQ(sorted, (std::vector<int32_t>{c, a, d, b}));
    // This sort starts from the captaincy result c, a, d, b. Players a and d share position 3 and
    // keep that order, and so do c and b behind them.
    std::stable_sort(sorted.begin(), sorted.end(), CompareBattingPosition);
    EXPECT_EQ(sorted, (std::vector<int32_t>{a, d, c, b}));
}

// ------------------------------------------------------ the club's eleven

TEST_F(SelectionOrders, ClubElevenTakesEachRoleInTurn)
{
    const std::vector<int> ids = AddBalancedPlayers();
    // ids: 0 keeper, 1-3 openers, 4-7 middle order, 8-9 spinners, 10-13 pace.
    g_Players[ids[5]].mi_captaincy = 15;
    // A middle-order all-rounder who bowls fast-medium.
    g_Players[ids[4]].mi_bowlingType = 2;
    g_Players[ids[4]].mi_bowlingSkill = 60;
    // 42 is neither a batting position nor 999, so the checks at the end can tell a value written
    // by the selection from one left alone.
    for (int id : ids)
        g_Players[id].mi_selectionPosition = 42;
    AddClub(ids);

    // The arguments are the side's id, 0 for a club or 1 for a nation, the format (0 for Tests)
    // and the ground's id, where 0 means no ground.
    const TeamSelection selection = PickTeamSelection(TEST_CLUB, 0, 0, 0);
    ExpectWellFormed(selection);
    // Batting order by favourite position; equal positions in the order they
    // were chosen (openers, then middle order, ...).
    const std::vector<int32_t> order = {ids[1], ids[2], ids[4], ids[5], ids[6], ids[7],
                                        ids[0], ids[8], ids[10], ids[11], ids[12]};
    // The eleven is two openers, four middle-order batsmen, the keeper, one spinner and three pace
    // bowlers: 2 + 4 + 1 + 1 + 3 = 11. The third opener, the second spinner and the fourth pace
    // bowler miss out.
    EXPECT_EQ(Eleven(selection), order);
    EXPECT_EQ(PlayerAtPosition(selection, SELECTION_KEEPER), ids[0]);
    EXPECT_EQ(PlayerAtPosition(selection, SELECTION_CAPTAIN), ids[5]);
    EXPECT_EQ(PlayerAtPosition(selection, SELECTION_OPENING_BOWLER1), ids[10]);
    EXPECT_EQ(PlayerAtPosition(selection, SELECTION_OPENING_BOWLER2), ids[11]);

    // The five are the all-rounder ids[4], the spinner ids[8] and the pace bowlers ids[10] to
    // ids[12].
    int bowlers = 0;
    for (int32_t player : Eleven(selection))
        bowlers += g_Players[player].mi_bowlingType != 0;
    EXPECT_GE(bowlers, 5);

    // A chosen player's record gets his batting position counted from 0; squad members left out
    // get 999.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(g_Players[order[i]].mi_selectionPosition, i);
    for (int left : {ids[3], ids[9], ids[13]})
        EXPECT_EQ(g_Players[left].mi_selectionPosition, 999);
}

TEST_F(SelectionOrders, KeepersFavouritePositionDecidesTheOpeners)
{
    struct Case {
        int keeperPosition;
        int openers; // specialist openers in the eleven
    };
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{7, 2}}) {
        SCOPED_TRACE(c.keeperPosition);
        // Each case needs an empty world. Otherwise its players and another club with the id
        // TEST_CLUB would be added to the tables the case before had filled.
        TearDown();
        SetUp();
        std::vector<int> ids = {Add(Keeper(c.keeperPosition, 60))};
        std::vector<int> openers;
        for (int skill : {70, 65, 50})
            openers.push_back(Add(Batsman(1, skill)));
        ids.insert(ids.end(), openers.begin(), openers.end());
        // Five are needed because a keeper who opens takes one opener's place: 1 keeper, 1 opener,
        // 5 middle order and 4 bowlers make 11. With a keeper lower down it is 1 + 2 + 4 + 4.
        for (int skill : {72, 68, 60, 55, 52})
            ids.push_back(Add(Batsman(4, skill)));
        ids.push_back(Add(Bowler(5, 70)));
        for (int skill : {80, 75, 70, 50})
            ids.push_back(Add(Bowler(1, skill)));
        AddClub(ids);

        const TeamSelection selection = PickTeamSelection(TEST_CLUB, 0, 0, 0);
        ExpectWellFormed(selection);
        const std::vector<int32_t> eleven = Eleven(selection);
        int count = 0;
        for (int opener : openers)
            count += Contains(eleven, opener);
        EXPECT_EQ(count, c.openers);
        EXPECT_EQ(PlayerAtPosition(selection, SELECTION_KEEPER), ids[0]);
    }
}

TEST_F(SelectionOrders, TurningGroundGivesASecondSpinner)
{
    const std::vector<int> ids = AddBalancedPlayers();
    AddClub(ids);
    for (auto [id, turn] : {std::pair{1, 2.5f}, {2, 3.0f}, {3, 7.0f}}) {
        CGround ground;
        ground.mi_id = id;
        // A low value favours spin, whatever the name suggests: 2.5 brings in the second spinner,
        // while 3.0 and 7.0 do not, so 3.0 itself is already outside the range.
        ground.mf_turn = turn;
        g_Grounds.push_back(ground);
    }
    struct Case {
        int groundId;
        bool secondSpinner;
    };
    // Ground 9 is not in the table: no ground.
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, false}, Case{0, false}, Case{9, false}}) {
        const TeamSelection selection = PickTeamSelection(TEST_CLUB, 0, 0, c.groundId);
        ExpectWellFormed(selection);
        const std::vector<int32_t> eleven = Eleven(selection);
        EXPECT_TRUE(Contains(eleven, ids[8])) << c.groundId;
        EXPECT_EQ(Contains(eleven, ids[9]), c.secondSpinner) << c.groundId;
        // The second spinner takes the third pace bowler's place, so the number of bowlers stays
        // the same.
        EXPECT_EQ(Contains(eleven, ids[12]), !c.secondSpinner) << c.groundId;
    }
}

TEST_F(SelectionOrders, ClubWithoutElevenAvailableFailsAndChangesNothing)
{
    std::vector<int> ids = AddBalancedPlayers();
    ids.resize(13);
    for (int id : ids)
        g_Players[id].mi_selectionPosition = 42;
    // The thirteen players go into the odd slots 1 to 25, leaving the even slots between them
    // empty.
    CTeam& club = AddClub({});
    // Squad slots with gaps: empty slots are skipped.
    for (size_t i = 0; i < ids.size(); ++i)
        club.mi_squad[2 * i + 1] = ids[i];
    // Injury, national duty and rest each rule out one player for a club, which leaves 13 - 3 =
    // 10, one short of a side.
    g_Players[ids[1]].mb_injured = 1;
    g_Players[ids[2]].mb_onNationalDuty = 1;
    g_Players[ids[3]].mb_rested = 1;

    TeamSelection selection = PickTeamSelection(TEST_CLUB, 0, 0, 0);
    EXPECT_TRUE(IsFailedSelection(selection));
    for (int32_t value : selection)
        EXPECT_EQ(value, -1);
    for (int id : ids)
        EXPECT_EQ(g_Players[id].mi_selectionPosition, 42);

    // Exactly eleven are now available, so all of them must play, although only one specialist
    // opener is among them.
    g_Players[ids[3]].mb_rested = 0; // the eleventh
    selection = PickTeamSelection(TEST_CLUB, 0, 0, 0);
    ExpectWellFormed(selection);
    EXPECT_FALSE(Contains(Eleven(selection), ids[1]));
    EXPECT_FALSE(Contains(Eleven(selection), ids[2]));
    // A successful selection also marks the unavailable squad members with 999, whereas the failed
    // one above left their 42 in place.
    EXPECT_EQ(g_Players[ids[1]].mi_selectionPosition, 999);

    // A side that is not in its table has nobody to pick.
    EXPECT_TRUE(IsFailedSelection(PickTeamSelection(TEST_CLUB + 1, 0, 0, 0)));
    // The second argument decides which table is searched, so a club's id finds no side among the
    // nations.
    EXPECT_TRUE(IsFailedSelection(PickTeamSelection(TEST_CLUB, 1, 0, 0)));
}

// ---------------------------------------------------- a national eleven

TEST_F(SelectionOrders, NationPicksFromTheListOfTheFormat)
{
    const std::vector<int> test = AddBalancedPlayers();
    const std::vector<int> oneDay = AddBalancedPlayers();
    CCountry& nation = AddNation();
    // Each list holds exactly eleven players and the two share none, so finding all eleven in the
    // side proves which list was read.
    nation.mv_testSelection.assign(test.begin(), test.begin() + 11);
    nation.mv_oneDaySelection.assign(oneDay.begin(), oneDay.begin() + 11);
    // Duty and rest do not keep a player out of his national side.
    g_Players[test[0]].mb_onNationalDuty = 1;
    g_Players[test[1]].mb_rested = 1;

    TeamSelection selection = PickTeamSelection(TEST_NATION, 1, 0, 0);
    ExpectWellFormed(selection);
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(Contains(Eleven(selection), test[i]));
    // Format 7 reads the one-day list, as format 1 does further down; format 0 reads the Test
    // list.
    selection = PickTeamSelection(TEST_NATION, 1, 7, 0);
    ExpectWellFormed(selection);
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(Contains(Eleven(selection), oneDay[i]));

    // An injured player is left out; a player listed twice counts once.
    g_Players[test[4]].mb_injured = 1;
    EXPECT_TRUE(IsFailedSelection(PickTeamSelection(TEST_NATION, 1, 0, 0)));
    nation.mv_oneDaySelection.push_back(oneDay[3]);
    // The list still has eleven entries, but oneDay[3] is in it twice and oneDay[0] is gone, so
    // only ten different players remain.
    nation.mv_oneDaySelection.erase(nation.mv_oneDaySelection.begin());
    EXPECT_TRUE(IsFailedSelection(PickTeamSelection(TEST_NATION, 1, 1, 0)));
    // Indices outside the player table are no players.
    nation.mv_oneDaySelection.push_back(-4);
    nation.mv_oneDaySelection.push_back(static_cast<int32_t>(g_Players.size()));
    EXPECT_TRUE(IsFailedSelection(PickTeamSelection(TEST_NATION, 1, 1, 0)));
}

TEST_F(SelectionOrders, RolesHeldByPlayerZeroMoveDownTheBattingOrder)
{
    // Player 0 (the first record) stands for "nobody" in the role slots: as
    // captain he gives way to the 7th batsman, as opening bowler to the 10th
    // unless that one already opens the bowling.
    g_Players[0] = Bowler(1, 99, 11);
    // With this captaincy and a pace skill of 99, player 0 would lead the side and open the
    // bowling if his index were not 0.
    g_Players[0].mi_captaincy = 20;
    std::vector<int32_t> list = {0};
    list.push_back(Add(Keeper(5, 60)));
    for (int skill : {70, 65})
        list.push_back(Add(Batsman(1, skill)));
    for (int skill : {72, 68, 60, 55})
        list.push_back(Add(Batsman(4, skill)));
    list.push_back(Add(Bowler(5, 70, 8)));
    const int pace70 = Add(Bowler(1, 70, 9));
    const int pace80 = Add(Bowler(1, 80, 10));
    list.push_back(pace70);
    list.push_back(pace80);
    // The list has exactly eleven players, so all play and the favourite positions fix the order:
    // openers at 0 and 1, middle order at 2 to 5, keeper at 6, spinner at 7, pace70 at 8, pace80
    // at 9 and player 0 at 10.
    AddNation().mv_testSelection = list;

    const TeamSelection selection = PickTeamSelection(TEST_NATION, 1, 0, 0);
    ExpectWellFormed(selection);
    EXPECT_EQ(selection[10], 0); // player 0 bats 11th
    EXPECT_EQ(selection[SELECTION_CAPTAIN], 6);
    EXPECT_EQ(PlayerAtPosition(selection, SELECTION_CAPTAIN), list[1]); // the keeper bats 7th
    EXPECT_EQ(PlayerAtPosition(selection, SELECTION_OPENING_BOWLER2), pace80);
    // The 10th batsman, pace80, already has the other opening slot, so player 0's place goes one
    // further up the order to pace70, who bats 9th.
    EXPECT_EQ(PlayerAtPosition(selection, SELECTION_OPENING_BOWLER1), pace70);
}

// ------------------------------------------------- the generated world

TEST(SelectionGeneratedWorld, EveryClubAndTestNationGetsAnEleven)
{
    LoadGeneratedWorld();
    // With no teams the loop over the clubs would pass without checking anything, so the test
    // stops here instead.
    ASSERT_FALSE(g_Teams.empty());
    ASSERT_GE(g_Countries.size(), 10u);

    auto checkRoles = [](const TeamSelection& selection) {
        ExpectWellFormed(selection);
        EXPECT_GE(g_Players[PlayerAtPosition(selection, SELECTION_KEEPER)].mi_keeperStatus, 1);
        // The spin and pace stages always add four; the middle order of
        // every generated side has a part-time bowler or an all-rounder, so
        // a one-day side can bowl its fifty overs.
        int bowlers = 0;
        for (int i = 0; i < 11; ++i)
            bowlers += g_Players[selection[i]].mi_bowlingType != 0;
        EXPECT_GE(bowlers, 5);
        EXPECT_NE(g_Players[PlayerAtPosition(selection, SELECTION_OPENING_BOWLER1)].mi_bowlingType, 0);
        EXPECT_NE(g_Players[PlayerAtPosition(selection, SELECTION_OPENING_BOWLER2)].mi_bowlingType, 0);
    };
    // Each club is picked for its home ground, so the rule for the second spinner takes part as
    // well.
    for (const CTeam& team : g_Teams) {
        SCOPED_TRACE(team.ms_name);
        checkRoles(PickTeamSelection(team.mi_id, 0, 0, team.mi_homeGroundId));
    }

    // This fills the national lists and has to run before the nations' selections below, which
    // pick from them.
    AutoSelectAllCountrySquads();
    for (const CCountry& nation : g_Countries) {
        if (nation.mi_id < 1 || nation.mi_id > 10)
            continue;
        SCOPED_TRACE(nation.ms_name);
        EXPECT_EQ(nation.mv_testSelection.size(), 16u);
        EXPECT_EQ(nation.mv_oneDaySelection.size(), 16u);
        checkRoles(PickTeamSelection(nation.mi_id, 1, 0, 0));
        checkRoles(PickTeamSelection(nation.mi_id, 1, 1, 0));
        // The nation's own eleven and captain are held as player indices, unlike the role slots of
        // a TeamSelection, so they can be looked up in the Test list directly.
        for (int32_t slot : nation.mi_eleven)
            EXPECT_TRUE(Contains(nation.mv_testSelection, slot));
        EXPECT_TRUE(Contains(nation.mv_testSelection, nation.mi_captain));
        EXPECT_NE(nation.mi_openingBowler1, nation.mi_openingBowler2);
    }
    // This test has no fixture to clean up after it, so it empties the tables itself; tests run
    // later in the same process would otherwise find these teams and players.
    ClearWorldTables();
}

} // namespace selectiontest
