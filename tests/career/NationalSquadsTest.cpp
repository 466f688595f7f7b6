// National selection lists, squads, central contracts and their news.
#include "career/NationalSquads.h"
#include "engine/Selection.h"

#include "SquadFixture.h"

#include <functional>
#include <tuple>

namespace nationalsquadstest {

// A nation's candidates by role, each group best first.
struct CPool {
    // The numbers are indices into g_Players, as Add returns them, so First(group, n) gives the n
    // players a selection should take.
    std::vector<int> keepers, openers, middle, pace, spin;
};

class NationalSquads : public SquadWorldTest {
protected:
    // Adds 20 players: 2 keepers, 4 openers, 6 middle-order batsmen, 5 pace and 3 spin bowlers.
    // Each group is added in falling order of skill, so an automatic selection can be checked
    // against a plain prefix of the group, and a wrong order or quota shows up in the comparison.
    CPool AddPool()
    {
        CPool pool;
        for (int keeping : {70, 50})
            pool.keepers.push_back(Add(Keeper(6, keeping)));
        for (int skill : {80, 75, 70, 65})
            pool.openers.push_back(Add(Batsman(1, skill)));
        for (int skill : {85, 80, 75, 70, 65, 60})
            pool.middle.push_back(Add(Batsman(4, skill)));
        for (int skill : {80, 75, 70, 65, 60})
            pool.pace.push_back(Add(Bowler(1, skill)));
        for (int skill : {70, 65, 60})
            pool.spin.push_back(Add(Bowler(5, skill)));
        return pool;
    }

    // Eleven-plus eligible players in a selection list.
    std::vector<int32_t> AddPlayers(int count)
    {
        // The ids are returned but put on no list; the tests do that themselves or let the
        // automatic selection find the players. They are bowlers throughout, with skill rising by
        // one from 40.
        std::vector<int32_t> ids;
        for (int i = 0; i < count; ++i)
            ids.push_back(Add(Bowler(1 + i % 6, 40 + i, 1 + i % 11)));
        return ids;
    }

    // A user coach of a club.
    void AddUserCoach(int clubId)
    {
        // Call order sets the coach's index in g_UserCoaches, which the news tests rely on when
        // they look at one coach's news.
        g_UserCoaches.emplace_back();
        g_UserCoaches.back().m_coach.mi_teamId = clubId;
    }

    int PostsOfType(int32_t type) const
    {
        int count = 0;
        for (const CNewsEvent& event : Posts())
            count += event.mi_newsType == type;
        return count;
    }
};

std::vector<int32_t> Concat(std::initializer_list<std::vector<int>> parts)
{
    // The automatic selection appends one role after another, so an expected list is written as
    // its stages in order and compared element by element.
    std::vector<int32_t> all;
    for (const std::vector<int>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<int> First(const std::vector<int>& list, size_t count)
{
    // The count is capped at the group's size, so asking for more than there are gives the whole
    // group and does not run past its end.
    return std::vector<int>(list.begin(), list.begin() + static_cast<long>(std::min(count, list.size())));
}

// ---------------------------------------------------------- selection lists

TEST_F(NationalSquads, AddToSelectionListRules)
{
    // A row starts from a fit, eligible player and a nation with no squad named, and setup changes
    // at most one condition, so a refusal can be put down to that rule or to the squad type.
    struct Case {
        const char* what;
        int squadType;
        std::function<void(CPlayer&, CCountry&)> setup;
        bool added;
        bool toOneDay; // which list takes him
    };
    // The limits to keep: an injury of 15 days is accepted and one of 16 refused; a retirement
    // bars its own format and not the other; a named byte closes its own squad, so a named touring
    // squad leaves the home Test squad open although both use the Test list. Types 4 and 5 go to
    // the one-day list and 6 has no list.
    const Case cases[] = {
        {"fit, home Test", SQUAD_HOME_TEST, [](CPlayer&, CCountry&) {}, true, false},
        {"fit, touring Test", SQUAD_TOURING_TEST, [](CPlayer&, CCountry&) {}, true, false},
        {"fit, one-day", SQUAD_ONE_DAY, [](CPlayer&, CCountry&) {}, true, true},
        {"fit, group one-day", SQUAD_GROUP_ONE_DAY, [](CPlayer&, CCountry&) {}, true, true},
        {"injured 15 days", SQUAD_HOME_TEST, [](CPlayer& p, CCountry&) { p.mb_injured = 1, p.mi_injuryDays = 15; }, true, false},
        {"injured 16 days", SQUAD_HOME_TEST, [](CPlayer& p, CCountry&) { p.mb_injured = 1, p.mi_injuryDays = 16; }, false, false},
        {"another nation's", SQUAD_HOME_TEST, [](CPlayer& p, CCountry&) { p.mi_nationality = 3; }, false, false},
        {"registered overseas", SQUAD_HOME_TEST, [](CPlayer& p, CCountry&) { p.mb_overseasRegistration = 1; }, false, false},
        {"retired from Tests", SQUAD_TOURING_TEST, [](CPlayer& p, CCountry&) { p.mb_retiredTests = 1; }, false, false},
        {"retired from Tests, one-day", SQUAD_ONE_DAY, [](CPlayer& p, CCountry&) { p.mb_retiredTests = 1; }, true, true},
        {"retired from ODIs", SQUAD_GROUP_ONE_DAY, [](CPlayer& p, CCountry&) { p.mb_retiredOdis = 1; }, false, true},
        {"home Test named", SQUAD_HOME_TEST, [](CPlayer&, CCountry& c) { c.mb_squadNamed[NAMED_HOME_TEST] = 1; }, false, false},
        {"touring named, home Test", SQUAD_HOME_TEST, [](CPlayer&, CCountry& c) { c.mb_squadNamed[NAMED_TOURING_TEST] = 1; }, true, false},
        {"touring Test named", SQUAD_TOURING_TEST, [](CPlayer&, CCountry& c) { c.mb_squadNamed[NAMED_TOURING_TEST] = 1; }, false, false},
        {"one-day named", SQUAD_GROUP_ONE_DAY, [](CPlayer&, CCountry& c) { c.mb_squadNamed[NAMED_ONE_DAY] = 1; }, false, true},
        {"squad type 4, a group one-day squad", 4, [](CPlayer&, CCountry&) {}, true, true},
        {"squad type 5, a group one-day squad", 5, [](CPlayer&, CCountry&) {}, true, true},
        {"squad type 6, no squad", 6, [](CPlayer&, CCountry&) {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        CCountry& nation = AddNation();
        nation.mi_squadType = c.squadType;
        const int player = Add(PlainPlayer(3));
        c.setup(g_Players[player], nation);
        EXPECT_EQ(nation.AddToSelectionList(player), c.added);
        const std::vector<int32_t>& list = c.toOneDay ? nation.mv_oneDaySelection : nation.mv_testSelection;
        EXPECT_EQ(list.size(), c.added ? 1u : 0u);
        // The sum over both lists catches a player put on the wrong list or on two lists at once.
        EXPECT_EQ(nation.mv_testSelection.size() + nation.mv_oneDaySelection.size(), c.added ? 1u : 0u);
        EXPECT_EQ(nation.IsInSelectionList(player), c.added);
        // The active list refuses him a second time.
        EXPECT_FALSE(nation.AddToSelectionList(player));
    }

    CCountry& nation = AddNation();
    EXPECT_FALSE(nation.AddToSelectionList(-1));
    EXPECT_FALSE(nation.AddToSelectionList(static_cast<int>(g_Players.size())));
}

TEST_F(NationalSquads, RemoveAndClearRespectTheNamedList)
{
    const std::vector<int32_t> ids = AddPlayers(4);
    CCountry& nation = AddNation();
    nation.mi_squadType = SQUAD_HOME_TEST;
    // Player ids[0] stands twice in the list and twice in the eleven, which separates the two
    // clean-ups: removing him erases the first list entry and leaves {ids[1], ids[0], ids[2]}, but
    // empties both of his slots in the eleven.
    nation.mv_testSelection = {ids[0], ids[1], ids[0], ids[2]};
    nation.mv_oneDaySelection = {ids[3]};
    nation.mi_eleven[0] = ids[0];
    nation.mi_eleven[4] = ids[0];
    nation.mi_eleven[5] = ids[1];
    nation.mi_captain = ids[0];
    g_Players[ids[0]].mb_onNationalDuty = 1;

    nation.mb_squadNamed[NAMED_HOME_TEST] = 1;
    EXPECT_FALSE(nation.RemoveFromSelectionList(ids[0]));
    EXPECT_FALSE(nation.ClearSelectionList());
    EXPECT_EQ(nation.mv_testSelection.size(), 4u);

    nation.mb_squadNamed[NAMED_HOME_TEST] = 0;
    EXPECT_TRUE(nation.RemoveFromSelectionList(ids[0]));
    EXPECT_EQ(nation.mv_testSelection, (std::vector<int32_t>{ids[1], ids[0], ids[2]}));
    EXPECT_EQ(g_Players[ids[0]].mb_onNationalDuty, 0);
    // A removed player's slots become 0, while clearing the whole list sets the slots to -1. Both
    // count as empty in the ratings, so code that reads the eleven has to accept either value.
    EXPECT_EQ(nation.mi_eleven[0], 0);
    EXPECT_EQ(nation.mi_eleven[4], 0);
    EXPECT_EQ(nation.mi_eleven[5], ids[1]);
    EXPECT_EQ(nation.mi_captain, ids[0]); // roles are left to the caller
    EXPECT_FALSE(nation.RemoveFromSelectionList(ids[3])); // not in the Test list

    // Types other than the Test ones work on the one-day list; a type that
    // names no squad clears nothing (4 and 5 are group one-day squads).
    nation.mi_squadType = 4;
    EXPECT_TRUE(nation.RemoveFromSelectionList(ids[3]));
    nation.mi_squadType = 6;
    EXPECT_FALSE(nation.ClearSelectionList());

    // The touring type works on the same Test list but looks at its own named byte. Clearing takes
    // the listed players off duty and resets the eleven and also the captain, whom a single
    // removal leaves in place.
    nation.mi_squadType = SQUAD_TOURING_TEST;
    g_Players[ids[2]].mb_onNationalDuty = 1;
    EXPECT_TRUE(nation.ClearSelectionList());
    EXPECT_TRUE(nation.mv_testSelection.empty());
    EXPECT_EQ(g_Players[ids[2]].mb_onNationalDuty, 0);
    for (int32_t slot : nation.mi_eleven)
        EXPECT_EQ(slot, -1);
    EXPECT_EQ(nation.mi_captain, -1);

    nation.mi_squadType = SQUAD_GROUP_ONE_DAY;
    nation.mb_squadNamed[NAMED_ONE_DAY] = 1;
    EXPECT_FALSE(nation.ClearSelectionList());
    nation.mb_squadNamed[NAMED_ONE_DAY] = 0;
    // The one-day list is already empty here, since ids[3] was its sole entry and has been
    // removed. True therefore means that clearing was permitted, not that a player was dropped.
    EXPECT_TRUE(nation.ClearSelectionList());
}

TEST_F(NationalSquads, SquadFitnessCountsEveryFitPlayerWhereverHeStands)
{
    struct Case {
        const char* what;
        int squadType;
        // A value of -1 marks a retirement from Tests and -2 one from ODIs.
        std::vector<int> days;  // per listed player: 0 fit, n injured for n days, -1 retired
        bool fit;
    };
    // `fit` fit players with the given players before and after them.
    auto with = [](int fit, std::initializer_list<int> front, std::initializer_list<int> back) {
        std::vector<int> days(front);
        days.insert(days.end(), static_cast<size_t>(fit), 0);
        days.insert(days.end(), back);
        return days;
    };
    // Eleven fit players are needed, counted over the whole list whatever the order. Ten fit and
    // one injured for 5 days fail, although AddToSelectionList would still accept that injury. A
    // retirement counts just in its own format: ten fit plus one retired from Tests makes eleven
    // for a one-day squad, and ten plus one retired from ODIs does not.
    const Case cases[] = {
        {"eleven fit", SQUAD_HOME_TEST, with(11, {}, {}), true},
        {"ten fit", SQUAD_HOME_TEST, with(10, {}, {}), false},
        {"a short injury does not count", SQUAD_HOME_TEST, with(10, {}, {5}), false},
        {"injured 30 days at the end", SQUAD_HOME_TEST, with(11, {}, {30}), true},
        {"injured 30 days at the start", SQUAD_HOME_TEST, with(11, {30}, {}), true},
        {"retired at the end", SQUAD_TOURING_TEST, with(11, {}, {-1}), true},
        {"a retired player does not count", SQUAD_TOURING_TEST, with(10, {-1}, {}), false},
        {"retired from Tests, one-day list", SQUAD_ONE_DAY, with(10, {}, {-1}), true},
        {"retired from ODIs, one-day list", SQUAD_ONE_DAY, with(10, {}, {-2}), false},
        {"group type 4 reads the one-day list", 4, with(10, {-1}, {}), true},
        {"group type 5 checks one-day retirements", 5, with(10, {}, {-2}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        CCountry& nation = AddNation();
        nation.mi_squadType = c.squadType;
        std::vector<int32_t> list;
        for (int days : c.days) {
            CPlayer p = PlainPlayer(3);
            p.mb_injured = days > 0;
            p.mi_injuryDays = days > 0 ? days : 0;
            p.mb_retiredTests = days == -1;
            p.mb_retiredOdis = days == -2;
            list.push_back(Add(p));
        }
        (c.squadType == SQUAD_HOME_TEST || c.squadType == SQUAD_TOURING_TEST ? nation.mv_testSelection
                                                                             : nation.mv_oneDaySelection) = list;
        EXPECT_EQ(nation.IsSquadFit(), c.fit);
    }
}

TEST_F(NationalSquads, PickElevenStoresPlayersOrClearsEverything)
{
    const CPool pool = AddPool();
    CCountry& nation = AddNation();
    nation.mi_squadType = SQUAD_ONE_DAY;
    nation.mv_oneDaySelection = Concat({pool.keepers, pool.openers, pool.middle, pool.pace, pool.spin});
    // The whole pool of 20 is on the one-day list, so keeping 70 beats 50, and the pace bowlers of
    // skill 80 and 75 open the bowling. The captain is not pinned to one player; he just has to
    // stand in the eleven.
    nation.PickEleven();
    EXPECT_EQ(nation.mi_wicketKeeper, pool.keepers[0]);
    EXPECT_EQ(nation.mi_openingBowler1, pool.pace[0]);
    EXPECT_EQ(nation.mi_openingBowler2, pool.pace[1]);
    for (int32_t role : {nation.mi_captain, nation.mi_wicketKeeper, nation.mi_openingBowler1, nation.mi_openingBowler2})
        EXPECT_TRUE(std::find(std::begin(nation.mi_eleven), std::end(nation.mi_eleven), role) !=
                    std::end(nation.mi_eleven));

    // From the Test list (type 2): only ten there.
    nation.mi_squadType = SQUAD_TOURING_TEST;
    // Six batsmen and four bowlers make ten, one short of an eleven. The previous one-day pick
    // must not stay in place, so the slots and the four roles go to -1.
    nation.mv_testSelection = First(pool.middle, 6);
    nation.mv_testSelection.insert(nation.mv_testSelection.end(), pool.pace.begin(), pool.pace.begin() + 4);
    nation.PickEleven();
    for (int32_t slot : nation.mi_eleven)
        EXPECT_EQ(slot, -1);
    for (int32_t role : {nation.mi_captain, nation.mi_wicketKeeper, nation.mi_openingBowler1, nation.mi_openingBowler2})
        EXPECT_EQ(role, -1);
}

TEST_F(NationalSquads, AverageRatingsReadOnlyFilledSlots)
{
    CCountry& nation = AddNation();
    // With no slot filled there is nothing to divide by, and the rating has to come back as 0.
    EXPECT_EQ(nation.GetAverageRating(), 0.0f);
    EXPECT_EQ(nation.GetElevenRating(), 0.0f);

    // Skill sums 100, 200 and 300 (four batting skills and bowling skill).
    auto withSum = [this](int each) {
        CPlayer p = PlainPlayer(3);
        p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = p.mi_bowlingSkill = each;
        return Add(p);
    };
    const int a = withSum(20), b = withSum(40), c = withSum(60);
    // Slots 0, 3 and 10 hold real players; the values 0, -1 and an index past the table count as
    // empty and do not enter the divisor. The average rating covers the first ten slots, (100 +
    // 200) / 2 = 150, while the eleven rating takes in the last slot too, (100 + 200 + 300) / 3 =
    // 200.
    int32_t eleven[11] = {a, 0, -1, b, -1, 0, -1, -1, static_cast<int32_t>(g_Players.size()), -1, c};
    std::copy(std::begin(eleven), std::end(eleven), nation.mi_eleven);
    EXPECT_FLOAT_EQ(nation.GetAverageRating(), 150.0f);
    EXPECT_FLOAT_EQ(nation.GetElevenRating(), 200.0f);
    EXPECT_FLOAT_EQ(AverageElevenRating(eleven, 10), 150.0f);
}

// ------------------------------------------------------------ national squad

TEST_F(NationalSquads, CentralContractSquadAndItsContractBlocks)
{
    // Side 2 uses the April contract block and side 5 the October one. Running the same steps for
    // both checks the untouched block from each direction; both blocks start as overseas
    // contracts, so a write to the wrong one is seen.
    for (int sideId : {2, 5}) {
        SCOPED_TRACE(sideId);
        TearDown();
        SetUp();
        CCountry& nation = AddNation(sideId);
        nation.mi_squadSizeLimit = 2;
        AddUserCoach(1500);
        auto player = [this, sideId](int aprilTeam, int octoberTeam) {
            CPlayer p = PlainPlayer(3);
            p.mi_nationality = sideId;
            p.mi_aprilTeam = aprilTeam;
            p.mi_octoberTeam = octoberTeam;
            p.m_aprilContract.mi_type = p.m_octoberContract.mi_type = CONTRACT_OVERSEAS;
            return Add(p);
        };
        const int withClub = player(1500, 1500);
        const int noClub = player(0, 0);
        const int retired = player(1501, 1501);
        g_Players[retired].mb_retiredTests = g_Players[retired].mb_retiredOdis = 1;
        const int oneFormat = player(1501, 1501);
        g_Players[oneFormat].mb_retiredTests = 1;

        // The refusals have separate causes: retirement from both formats, a player already in the
        // squad, then the limit of 2 reached.
        EXPECT_FALSE(nation.AddToSquad(retired));
        EXPECT_TRUE(nation.AddToSquad(withClub));
        EXPECT_FALSE(nation.AddToSquad(withClub));
        EXPECT_TRUE(nation.AddToSquad(noClub));
        EXPECT_FALSE(nation.AddToSquad(oneFormat)); // the squad is full
        g_Players[oneFormat].mi_nationality = sideId + 1;
        // With the limit raised to 3 there is room, so the refusal that follows comes from the
        // nationality alone. Once that is put back he is accepted, which shows that retirement
        // from one format is no bar.
        nation.mi_squadSizeLimit = 3;
        EXPECT_FALSE(nation.AddToSquad(oneFormat)); // not eligible
        g_Players[oneFormat].mi_nationality = sideId;
        EXPECT_TRUE(nation.AddToSquad(oneFormat));

        // Confirming marks the squad members as centrally contracted and rested and rewrites the
        // type in the side's own block.
        nation.ConfirmCentralContracts();
        const bool april = sideId == 2;
        for (int p : {withClub, noClub, oneFormat}) {
            const CPlayer& pl = g_Players[p];
            EXPECT_EQ(pl.mb_centralContract, 1);
            EXPECT_EQ(pl.mb_rested, 1);
            EXPECT_EQ((april ? pl.m_aprilContract : pl.m_octoberContract).mi_type, CONTRACT_CENTRAL);
            EXPECT_EQ((april ? pl.m_octoberContract : pl.m_aprilContract).mi_type, CONTRACT_OVERSEAS);
        }
        // Only the player at the user's club makes news.
        ASSERT_EQ(Posts().size(), 1u);
        EXPECT_EQ(Posts()[0].mi_newsType, NEWS_PLAYER_CENTRAL_CONTRACT);

        // Leaving the squad does not bring back the earlier overseas type. The new type depends on
        // whether the player has a club: home qualified at club 1500, free agent with none. Both
        // flags are cleared as well.
        EXPECT_TRUE(nation.RemoveFromSquad(withClub));
        EXPECT_TRUE(nation.RemoveFromSquad(noClub));
        EXPECT_FALSE(nation.RemoveFromSquad(noClub));
        EXPECT_EQ(nation.mv_nationalSquad, (std::vector<int32_t>{oneFormat}));
        for (auto [p, type] : {std::pair{withClub, CONTRACT_HOME_QUALIFIED}, {noClub, CONTRACT_FREE_AGENT}}) {
            const CPlayer& pl = g_Players[p];
            EXPECT_EQ(pl.mb_centralContract, 0);
            EXPECT_EQ(pl.mb_rested, 0);
            EXPECT_EQ((april ? pl.m_aprilContract : pl.m_octoberContract).mi_type, type);
            EXPECT_EQ((april ? pl.m_octoberContract : pl.m_aprilContract).mi_type, CONTRACT_OVERSEAS);
        }
    }
}

TEST_F(NationalSquads, RestFlagsByRoleFormFitnessAndSeason)
{
    struct Case {
        int position;
        float battingForm, bowlingForm, fitness;
        bool rested; // in the side's own season
    };
    // The role chooses the form that counts: bowling form for position 7, batting form for 6 and
    // 1. A form of 0 is still good enough for a rest. A bowler at -1 plays at fitness 100 but
    // rests at 64; a batsman at -0.5 plays even at fitness 30.
    const Case cases[] = {
        {7, 0, 0, 100, true},   // a bowler in form
        {7, 0, -1, 100, false}, // a bowler out of form plays
        {7, 0, -1, 64, true},   // ... unless tired
        {7, 0, 3, 64, true},
        {6, 0, 5, 30, true},    // a batsman: no fitness test
        {6, -0.5f, 5, 30, false},
        {1, -3, 0, 100, false},
    };
    struct Season {
        int sideId, seasonId;
        bool restsStand;
    };
    // Rests stand for side 2 in season 364 and for side 5 in season 365. In the other season the
    // same players must come out unrested, whatever their form and fitness.
    for (const Season& season : {Season{2, 364, true}, Season{2, 365, false}, Season{5, 365, true},
                                 Season{5, 364, false}}) {
        SCOPED_TRACE(season.sideId * 1000 + season.seasonId);
        CCountry& nation = AddNation(season.sideId);
        m_calendar.m_date.mi_seasonId = season.seasonId;
        std::vector<int> ids;
        for (const Case& c : cases) {
            CPlayer p = PlainPlayer(c.position);
            p.mf_battingForm = c.battingForm;
            p.mf_bowlingForm = c.bowlingForm;
            p.mf_fitness = c.fitness;
            ids.push_back(Add(p));
            nation.mv_nationalSquad.push_back(ids.back());
        }
        nation.UpdateRestFlags();
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(g_Players[ids[i]].mb_rested, cases[i].rested && season.restsStand) << i;
        g_Countries.clear();
    }
}

// ------------------------------------------------- confirming, standing down

TEST_F(NationalSquads, ConfirmAndStandDownWithNews)
{
    const CPool pool = AddPool();
    CCountry& nation = AddNation();
    nation.mi_squadType = SQUAD_HOME_TEST;
    nation.mv_testSelection = Concat({First(pool.keepers, 1), pool.openers, First(pool.middle, 3), pool.pace});
    // Two user coaches: the first coaches the April club of the first two
    // listed players, the second the October club of the first.
    g_Players[nation.mv_testSelection[0]].mi_aprilTeam = 1300;
    g_Players[nation.mv_testSelection[0]].mi_octoberTeam = 1400;
    g_Players[nation.mv_testSelection[1]].mi_aprilTeam = 1300;
    AddUserCoach(1300);
    AddUserCoach(0);
    AddUserCoach(1400);

    // Confirming puts the listed players on duty, picks the eleven and its roles, and posts a
    // call-up to the user coaches of a player's April and October clubs. The first player yields
    // an event at club 1300 and the same one at 1400, the second one more at 1300. The coach with
    // club 0 gets none.
    nation.ConfirmTestSquad();
    for (int32_t p : nation.mv_testSelection)
        EXPECT_EQ(g_Players[p].mb_onNationalDuty, 1);
    EXPECT_EQ(nation.mi_wicketKeeper, pool.keepers[0]);
    ASSERT_EQ(Posts().size(), 2u);
    const CNewsEvent& first = Posts()[0];
    EXPECT_EQ(first.mi_newsType, NEWS_PLAYER_CALLED_UP);
    EXPECT_EQ(first.mi_bodyType, NEWS_PLAYER_CALLED_UP);
    EXPECT_EQ(first.mi_spare[0], -300);
    EXPECT_EQ(first.mi_spare[1], -300);
    // Dated tomorrow: the calendar stands on 1 April 2006.
    EXPECT_EQ(first.mi_day, 2);
    EXPECT_EQ(first.mi_month, 4);
    EXPECT_EQ(first.mi_year, 2006);
    EXPECT_EQ(first.mv_bindings,
              (std::vector<CNewsBinding>{{LINK_PLAYER, nation.mv_testSelection[0]}, {LINK_NATION, TEST_NATION}}));
    // The first went to both coaches of his clubs, the second to the first.
    EXPECT_TRUE(g_UserCoaches[1].mv_pendingNews.empty());
    ASSERT_EQ(g_UserCoaches[2].mv_pendingNews.size(), 1u);
    EXPECT_EQ(g_UserCoaches[2].mv_pendingNews[0], first);

    // Standing down: news only for players still on duty; the list stays.
    ClearPosts();
    // Both Test bytes are set to show that standing down clears the one for the current squad
    // type, here the home Test, and leaves the other.
    nation.mb_squadNamed[NAMED_HOME_TEST] = 1;
    nation.mb_squadNamed[NAMED_TOURING_TEST] = 1;
    g_Players[nation.mv_testSelection[0]].mb_onNationalDuty = 0;
    nation.StandDownTestSquad();
    EXPECT_EQ(nation.mb_squadNamed[NAMED_HOME_TEST], 0);
    EXPECT_EQ(nation.mb_squadNamed[NAMED_TOURING_TEST], 1);
    EXPECT_EQ(nation.mv_testSelection.size(), 13u);
    for (int32_t p : nation.mv_testSelection)
        EXPECT_EQ(g_Players[p].mb_onNationalDuty, 0);
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Posts()[0].mi_newsType, NEWS_PLAYER_BACK_FROM_DUTY);
    EXPECT_EQ(Posts()[0].mv_bindings[0].mi_id, nation.mv_testSelection[1]);
    EXPECT_EQ(nation.mi_wicketKeeper, -1);
    EXPECT_EQ(nation.mi_eleven[0], -1);

    // The one-day squad the same way, clearing its own named byte.
    nation.mv_oneDaySelection = nation.mv_testSelection;
    nation.mb_squadNamed[NAMED_ONE_DAY] = 1;
    // The squad type is still the home Test one; standing down the one-day squad clears the
    // one-day byte all the same.
    nation.ConfirmOneDaySquad();
    EXPECT_EQ(g_Players[nation.mv_oneDaySelection[5]].mb_onNationalDuty, 1);
    EXPECT_NE(nation.mi_eleven[0], -1);
    nation.StandDownOneDaySquad();
    EXPECT_EQ(nation.mb_squadNamed[NAMED_ONE_DAY], 0);
    EXPECT_EQ(g_Players[nation.mv_oneDaySelection[5]].mb_onNationalDuty, 0);
    EXPECT_EQ(nation.mi_eleven[0], -1);
    // One event comes from the Test squad, where the first player was already off duty. The
    // one-day call-up put both club 1300 players on duty again, so its end adds two.
    EXPECT_EQ(PostsOfType(NEWS_PLAYER_BACK_FROM_DUTY), 1 + 2);
}

// -------------------------------------------------------- automatic squads

TEST_F(NationalSquads, AutomaticSquadsFillTheirQuotasInStageOrder)
{
    const CPool pool = AddPool();
    // Not in any pool: injured, retired from both formats, another nation's.
    g_Players[Add(Batsman(1, 99))].mb_injured = 1;
    // He and the two players added around him have skill 99, so each would head the openers if the
    // pool let him in.
    const int retired = Add(Batsman(1, 99));
    g_Players[retired].mb_retiredTests = g_Players[retired].mb_retiredOdis = 1;
    g_Players[Add(Batsman(1, 99))].mi_nationality = 3;

    CCountry& nation = AddNation();
    nation.mi_squadType = SQUAD_HOME_TEST;
    // An argument of 0 calls the squad up at once. The home quotas are 1 keeper, 2 openers, 4
    // middle, 4 pace and 1 spin, 12 in total, and each stage takes the best of its group.
    nation.AutoSelectHomeTestSquad(0);
    EXPECT_EQ(nation.mv_testSelection, Concat({First(pool.keepers, 1), First(pool.openers, 2),
                                               First(pool.middle, 4), First(pool.pace, 4), First(pool.spin, 1)}));
    EXPECT_EQ(nation.mb_squadNamed[NAMED_HOME_TEST], 1);
    for (int32_t p : nation.mv_testSelection)
        EXPECT_EQ(g_Players[p].mb_onNationalDuty, 1);
    EXPECT_EQ(PostsOfType(NEWS_PLAYER_CALLED_UP), 0); // no user coach coaches their clubs
    EXPECT_EQ(nation.mi_wicketKeeper, pool.keepers[0]);
    for (int32_t slot : nation.mi_eleven)
        EXPECT_TRUE(Contains(nation.mv_testSelection, slot));

    // A centrally contracted player counts double: the fourth opener moves up.
    g_Players[pool.openers[3]].mb_centralContract = 1;
    nation.mi_squadType = SQUAD_TOURING_TEST;
    // An argument of 1 leaves the squad as a draft with its named byte at 0. The touring quotas
    // are 2, 2, 5, 5 and 2, or 16. The fourth opener's 65 counts as 130 and goes ahead of the 80;
    // without the contract he would miss the two places.
    nation.AutoSelectTouringTestSquad(1);
    EXPECT_EQ(nation.mv_testSelection,
              Concat({pool.keepers, {pool.openers[3], pool.openers[0]}, First(pool.middle, 5), pool.pace,
                      First(pool.spin, 2)}));
    EXPECT_EQ(nation.mb_squadNamed[NAMED_TOURING_TEST], 0);
    g_Players[pool.openers[3]].mb_centralContract = 0;

    // The two one-day types differ by one pace bowler: 1 + 4 + 4 + 5 + 2 = 16 for the ordinary
    // squad, and 15 for the group squad with four.
    for (auto [type, pace, size] : {std::tuple{SQUAD_ONE_DAY, 5u, 16u}, {SQUAD_GROUP_ONE_DAY, 4u, 15u}}) {
        nation.mi_squadType = type;
        nation.AutoSelectOneDaySquad(1);
        EXPECT_EQ(nation.mv_oneDaySelection, Concat({First(pool.keepers, 1), pool.openers, First(pool.middle, 4),
                                                     First(pool.pace, pace), First(pool.spin, 2)}));
        EXPECT_EQ(nation.mv_oneDaySelection.size(), size);
        EXPECT_EQ(nation.mb_squadNamed[NAMED_ONE_DAY], 1); // stays named whatever the flag
    }
}

TEST_F(NationalSquads, AutomaticSquadFromASmallPool)
{
    // Eleven candidates are enough and all of them are listed; ten leave the
    // list empty, its byte named and the eleven untouched.
    const std::vector<int32_t> ids = AddPlayers(11);
    CCountry& nation = AddNation();
    nation.mi_squadType = SQUAD_HOME_TEST;
    // The eleven players are bowlers, so the role quotas cannot be met as they stand; the small
    // pool is listed whole and an eleven is still picked from it.
    nation.AutoSelectHomeTestSquad(1);
    EXPECT_EQ(nation.mv_testSelection.size(), 11u);
    for (int32_t id : ids)
        EXPECT_TRUE(Contains(nation.mv_testSelection, id));
    EXPECT_NE(nation.mi_eleven[0], -1);

    // His retirement leaves ten Test candidates. The old list is emptied all the same, and the
    // byte ends at 1 even though the argument asks for a draft.
    g_Players[ids[4]].mb_retiredTests = 1;
    nation.mi_eleven[0] = 77;
    nation.mb_squadNamed[NAMED_TOURING_TEST] = 0;
    nation.AutoSelectTouringTestSquad(1);
    EXPECT_TRUE(nation.mv_testSelection.empty());
    EXPECT_EQ(nation.mb_squadNamed[NAMED_TOURING_TEST], 1);
    EXPECT_EQ(nation.mi_eleven[0], 77);
}

// The home and touring Test squads share one list. A nation still holding
// its home squad when its touring squad is picked (by the computer, called
// up at once, or as the user's draft) lets the old squad go: a player left
// out is in no list the tour's end would stand down, so he must not stay
// on national duty for a year.
TEST_F(NationalSquads, ASquadPickedAnewLetsTheOldListGo)
{
    for (const uint8_t callUp : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(callUp == 0 ? "the computer's squad" : "the user's draft");
        ClearWorldTables();
        const std::vector<int32_t> ids = AddPlayers(12);
        CCountry& nation = AddNation();
        nation.mi_squadType = SQUAD_HOME_TEST;
        nation.AutoSelectHomeTestSquad(0);
        ASSERT_EQ(nation.mv_testSelection.size(), 12u);
        for (int32_t id : ids)
            ASSERT_EQ(g_Players[id].mb_onNationalDuty, 1);

        // One of them is hurt before the touring squad is picked.
        g_Players[ids[3]].mb_injured = 1;
        nation.mi_squadType = SQUAD_TOURING_TEST;
        nation.mb_squadNamed[NAMED_TOURING_TEST] = 0;
        // Eleven of the twelve are left in the pool, the fewest that still make a squad. The old
        // list's players come off duty before the new squad is called up: the computer's choice
        // goes straight back on duty, and the draft stays off it.
        nation.AutoSelectTouringTestSquad(callUp);
        ASSERT_EQ(nation.mv_testSelection.size(), 11u);
        EXPECT_FALSE(Contains(nation.mv_testSelection, ids[3]));
        EXPECT_EQ(g_Players[ids[3]].mb_onNationalDuty, 0);
        for (int32_t id : nation.mv_testSelection)
            EXPECT_EQ(g_Players[id].mb_onNationalDuty, callUp == 0 ? 1 : 0) << id;

        // The tour over, nobody of the nation is left on duty.
        nation.StandDownTestSquad();
        // The injured player is on no list now, so his 0 rests on the release made at the new
        // pick.
        for (int32_t id : ids)
            EXPECT_EQ(g_Players[id].mb_onNationalDuty, 0) << id;
    }
}

TEST_F(NationalSquads, AllCountrySquadsAtStartUp)
{
    // Seventeen sides: the first sixteen always, later ones only when marked.
    for (int id = 1; id <= 18; ++id)
        AddNation(100 + id);
    // Index 16 gets a full pool below as well but no mark, so its empty list comes from the
    // missing mark and not from a lack of players.
    g_Countries[17].mi_autoSquad = 1;
    std::vector<CPool> pools;
    for (int index : {0, 16, 17}) {
        const CPool pool = AddPool();
        for (const std::vector<int>* group : {&pool.keepers, &pool.openers, &pool.middle, &pool.pace, &pool.spin})
            for (int p : *group)
                g_Players[p].mi_nationality = g_Countries[index].mi_id;
        pools.push_back(pool);
    }
    AddUserCoach(0);

    AutoSelectAllCountrySquads();
    for (int index : {0, 17}) {
        const CCountry& nation = g_Countries[index];
        SCOPED_TRACE(index);
        EXPECT_EQ(nation.mb_centralContractsNamed, 1);
        // Sixteen is the size of the touring quotas; the home quotas would give 12. The named
        // bytes are 0 and nobody is on duty, so the start-up lists are drafts that can still be
        // changed.
        EXPECT_EQ(nation.mv_testSelection.size(), 16u);
        EXPECT_EQ(nation.mv_oneDaySelection.size(), 16u);
        for (uint8_t named : nation.mb_squadNamed)
            EXPECT_EQ(named, 0);
        for (int32_t slot : nation.mi_eleven)
            EXPECT_TRUE(Contains(nation.mv_testSelection, slot));
    }
    for (const CPlayer& p : g_Players)
        EXPECT_EQ(p.mb_onNationalDuty, 0);
    EXPECT_TRUE(Posts().empty());
    // Index 16 is past the first sixteen and not marked.
    EXPECT_EQ(g_Countries[16].mb_centralContractsNamed, 0);
    EXPECT_TRUE(g_Countries[16].mv_testSelection.empty());
    EXPECT_EQ(g_Countries[16].mi_eleven[0], -1);
    // Sides without players name nothing and keep no eleven.
    EXPECT_EQ(g_Countries[3].mb_centralContractsNamed, 1);
    EXPECT_TRUE(g_Countries[3].mv_testSelection.empty());
    EXPECT_EQ(g_Countries[3].mi_eleven[0], -1);
}

} // namespace nationalsquadstest
