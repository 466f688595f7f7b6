// Retirement decisions, retirements at the change of season and the
// players' development, on small hand-built worlds.
#include "SquadFixture.h"

#include "career/PlayerDevelopment.h"
#include "career/Transfers.h"
#include "world/GameRand.h"
#include "world/PlayerMovement.h"
#include "world/TransferOffer.h"

#include <array>
#include <cstring>
#include <string>

namespace playerdevelopmenttest {

namespace {

// The fixture's calendar stands on 1 April 2006; a birthday on 1 January
// gives the age in whole years.
void SetAge(CPlayer& p, int age)
{
    // Since 1 January has already passed on the fixture's date, the subtraction gives the exact
    // age: age 24 gives birth year 1982, and no row is a year out.
    p.mi_birthDay = 1;
    p.mi_birthMonth = 1;
    p.mi_birthYear = 2006 - age;
}

void SetBatting(CPlayer& p, const std::array<int, 6>& skills)
{
    // The array order is back foot, front foot, off side, on side, pace, spin. Batting() reads the
    // skills back in the same order, so a change here must be made there too, or the development
    // table would compare one skill with another.
    p.mi_backFoot = skills[0];
    p.mi_frontFoot = skills[1];
    p.mi_offSide = skills[2];
    p.mi_onSide = skills[3];
    p.mi_againstPace = skills[4];
    p.mi_againstSpin = skills[5];
}

std::array<int, 6> Batting(const CPlayer& p)
{
    return {p.mi_backFoot, p.mi_frontFoot, p.mi_offSide, p.mi_onSide, p.mi_againstPace, p.mi_againstSpin};
}

void SetBowling(CPlayer& p, const std::array<int, 4>& skills)
{
    // Same rule as for batting: Bowling() must list skill, movement, variation and consistency in
    // this order for the expected arrays to match.
    p.mi_bowlingSkill = skills[0];
    p.mi_movement = skills[1];
    p.mi_variation = skills[2];
    p.mi_consistency = skills[3];
}

std::array<int, 4> Bowling(const CPlayer& p)
{
    return {p.mi_bowlingSkill, p.mi_movement, p.mi_variation, p.mi_consistency};
}

// Season matches: regular (27 or more) or not, with or without an
// international among them.
void SetSeason(CPlayer& p, bool regular, bool international)
{
    // The 27 matches are a sum over both kinds. A regular international has 20 + 7 = 27, which
    // just reaches the limit; an international who is not regular has 5 + 7 = 12, and a domestic
    // one has 5.
    p.m_stats[STATS_SEASON_FIRST_CLASS].mi_matches = regular ? 20 : 5;
    p.m_stats[STATS_SEASON_ODI].mi_matches = international ? 7 : 0;
    // Without the seven ODIs, 20 first-class matches would fall short of 27, so a regular domestic
    // player gets all 27 here.
    if (!international && regular)
        p.m_stats[STATS_SEASON_FIRST_CLASS].mi_matches = 27;
}

} // namespace

// Adds to the squad world a recognisable placeholder at index 0 and an empty movement log. The
// tests build their players as local values, store them with Add and from then on reach them by
// the index it returns, because changes to the local value no longer touch the stored record.
class PlayerDevelopmentTest : public SquadWorldTest {
protected:
    void SetUp() override
    {
        SquadWorldTest::SetUp();
        // The placeholder has no birth date: by age he would be the first to
        // retire.
        g_Players[0].mi_birthYear = 0;
        // The surname is a marker: the season-end test reads it back to show that this record was
        // not replaced by a newly generated player.
        std::strcpy(g_Players[0].ms_surname, "Placeholder");
        // The log is global, so it is emptied before and after each test; the season-end test
        // counts its lines exactly.
        g_PlayerMovements.clear();
    }
    void TearDown() override
    {
        g_PlayerMovements.clear();
        SquadWorldTest::TearDown();
    }

    // Takes and returns the player by value, so it can be nested inside Add and the caller's own
    // copy keeps its birth date.
    CPlayer Aged(CPlayer p, int age)
    {
        SetAge(p, age);
        return p;
    }

    void AddUserCoach(int32_t clubId)
    {
        // This ties a human-controlled coach to the club by id. It does not touch the club's own
        // mb_humanManaged flag, which the test sets separately.
        CUserCoach coach;
        coach.m_coach.mi_id = 90;
        coach.m_coach.mi_teamId = clubId;
        coach.m_coach.mb_humanControlled = 1;
        g_UserCoaches.push_back(coach);
    }
};

// ------------------------------------------------------------ the chance

TEST_F(PlayerDevelopmentTest, RetirementChanceByAgeTypePositionAndSkills)
{
    struct Row {
        const char* what;
        int age;
        int type;
        int position;
        int bowlingSkill; // batting skills are all 40
        // Where several adjustments meet, the expected value is written as their sum: the wrist
        // spinner of 36 who cannot bowl has 20 - 15 - 20 = -15. Negative results are expected as
        // they are, not raised to 0.
        int chance;
    };
    // Several rows differ in one input to pin down one rule. At 31 a fast bowler batting 3 has
    // chance 0, but batting 9 he has 10. At 36 the wrist spinner falls from 5 to -15 when his
    // bowling drops from 70 to 39, just under the batting mean of 40. The bowler of 32 with skill
    // 10 keeps his 2, because that deduction of 20 starts at 33.
    const Row rows[] = {
        {"29, fast bowler", 29, 1, 9, 70, 0},
        {"31, top-order batsman who bowls fast", 31, 1, 3, 70, 0},
        {"31, tail-ender, fast", 31, 1, 9, 70, 10},
        {"32, batting 8 is not below 8", 32, 2, 8, 70, 5},
        {"30, tail-ender, type 3", 30, 3, 10, 70, 3},
        {"33, top order, fast", 33, 1, 3, 70, 12},
        {"34, type 2", 34, 2, 4, 70, 8},
        {"33, bowling below batting mean", 33, 4, 4, 39, 3 - 20},
        {"36, wrist spinner", 36, 6, 9, 70, 20 - 15},
        {"36, wrist spinner who cannot bowl", 36, 6, 9, 39, 20 - 15 - 20},
        {"35, fast", 35, 1, 9, 70, 55},
        {"37, type 3", 37, 3, 9, 70, 40},
        {"40, anyone", 40, 0, 4, 70, 65},
        {"32, poor bowler: not yet above 32", 32, 4, 9, 10, 2},
        {"25, wrist spinner", 25, 6, 9, 70, -15},
    };
    for (const Row& row : rows) {
        // PlainPlayer fills in the position and the batting skills; the age, type and bowling
        // skill of the row are written over it afterwards.
        CPlayer p = PlainPlayer(row.position);
        SetAge(p, row.age);
        p.mi_bowlingType = row.type;
        p.mi_bowlingSkill = row.bowlingSkill;
        EXPECT_EQ(RetirementChance(p), row.chance) << row.what;
    }
}

// ------------------------------------------------------------ the decision

TEST_F(PlayerDevelopmentTest, DecideRetirementsMarksOldPlayersButNeverThePlaceholderOrTheRetired)
{
    // A fixed seed makes the draws below repeatable. Adding or reordering players changes which of
    // them are marked, so the test checks loose bounds rather than names.
    GameSrand(5);
    std::vector<int> old;
    for (int i = 0; i < 60; ++i)
        old.push_back(Add(Aged(Bowler(1, 70), 40))); // chance 65
    const int young = Add(Aged(Bowler(1, 70), 22));
    CPlayer gone = Aged(Bowler(1, 70), 45);
    // At 45 he would be a likely candidate by age, so his unmarked flag below shows that retired
    // players are passed over.
    gone.mb_retired = 1;
    const int retired = Add(gone);

    DecideRetirements();

    int marked = 0;
    // The flag is 0 or 1, so adding it up counts the marked players.
    for (int i : old)
        marked += g_Players[static_cast<size_t>(i)].mb_retiringAtSeasonEnd;
    // Read as a percentage, a chance of 65 would mark about 39 of the 60. The bounds ask for a
    // good number but not all of them, which shows that a draw is made for each player and not one
    // for the whole group.
    EXPECT_GT(marked, 20);
    EXPECT_LT(marked, 60);
    EXPECT_EQ(g_Players[0].mb_retiringAtSeasonEnd, 0);
    EXPECT_EQ(g_Players[static_cast<size_t>(young)].mb_retiringAtSeasonEnd, 0);
    EXPECT_EQ(g_Players[static_cast<size_t>(retired)].mb_retiringAtSeasonEnd, 0);
}

TEST_F(PlayerDevelopmentTest, DecideRetirementsDoesNothingWhileAgesStandStill)
{
    // These are the same 40-year-olds as in the test before, where many are marked. With 20 of
    // them, finding none marked points to the frozen ages and not to lucky draws.
    m_calendar.mb_frozenAges = 1;
    for (int i = 0; i < 20; ++i)
        Add(Aged(Bowler(1, 70), 40));
    DecideRetirements();
    for (const CPlayer& p : g_Players)
        EXPECT_EQ(p.mb_retiringAtSeasonEnd, 0);
}

TEST_F(PlayerDevelopmentTest, RetirementNewsForHumanClubsAndLongInternationalCareers)
{
    constexpr int32_t HUMAN_APRIL = 1701, HUMAN_OCTOBER = TEST_CLUB, COMPUTER = 1702;
    // The reference is used up before the next AddClub call, so nothing depends on it staying
    // valid while the list of clubs grows.
    CTeam& april = AddClub({}, HUMAN_APRIL);
    april.mi_countryId = 2;
    april.mb_humanManaged = 1;
    AddClub({}, HUMAN_OCTOBER).mb_humanManaged = 1;
    AddClub({}, COMPUTER);
    AddUserCoach(HUMAN_OCTOBER);

    struct Row {
        const char* what;
        int32_t aprilTeam;
        int32_t octoberTeam;
        int tests;
        int odis;
        bool news;
    };
    // A team of 0 means no club. The computer-club rows sit on either side of the career limits:
    // 70 Tests make news and 69 do not, 200 ODIs do and 199 do not. A human club counts whether it
    // is his April or his October side.
    const Row rows[] = {
        {"human club in April", HUMAN_APRIL, COMPUTER, 0, 0, true},
        {"human club in October", 0, HUMAN_OCTOBER, 0, 0, true},
        {"computer club, 70 Tests", 0, COMPUTER, 70, 0, true},
        {"computer club, 69 Tests", 0, COMPUTER, 69, 0, false},
        {"no club, 200 ODIs", 0, 0, 0, 200, true},
        {"computer club, 199 ODIs", COMPUTER, 0, 0, 199, false},
    };
    for (const Row& row : rows) {
        ClearPosts();
        // Cutting the table back to the placeholder puts each row's player at index 1, and with
        // the posts cleared as well, the single event expected below can come from nobody else.
        g_Players.resize(1);
        // Young (no chance to decide now): marked on an earlier day.
        CPlayer p = Aged(Batsman(3, 50), 25);
        p.mb_retiringAtSeasonEnd = 1;
        p.mi_aprilTeam = row.aprilTeam;
        p.mi_octoberTeam = row.octoberTeam;
        p.m_stats[STATS_TEST].mi_matches = row.tests;
        p.m_stats[STATS_ODI].mi_matches = row.odis;
        const int index = Add(p);

        DecideRetirements();

        // Rows without news stop here, since there is no first post to look at.
        if (!row.news) {
            EXPECT_TRUE(Posts().empty()) << row.what;
            continue;
        }
        // This has to be an ASSERT: the next statement reads the first post, which must exist.
        ASSERT_EQ(Posts().size(), 1u) << row.what;
        const CNewsEvent& event = Posts()[0];
        EXPECT_EQ(event.mi_newsType, NEWS_PLAYER_RETIRING) << row.what;
        const CDate tomorrow = TomorrowsDate();
        EXPECT_EQ(event.mi_day, tomorrow.mi_day);
        EXPECT_EQ(event.mi_month, tomorrow.mi_month);
        // The order of the bindings is part of the check: the player, then his April club, then
        // his October club, with a club of 0 left out. The first row expects the player, 1701 and
        // 1702; the row without a club expects the player alone.
        std::vector<CNewsBinding> expected = {{LINK_PLAYER, index}};
        for (int32_t club : {row.aprilTeam, row.octoberTeam})
            if (club > 0)
                expected.push_back({LINK_CLUB, club});
        EXPECT_EQ(event.mv_bindings, expected) << row.what;
    }
}

// ------------------------------------------------------------ development

// Growth and decline, one player each. The fixture's season 362 is even:
// the October season has just ended, so the October club is the season's.
TEST_F(PlayerDevelopmentTest, DevelopmentTable)
{
    AddClub({});
    struct Row {
        const char* what;
        int age;
        int potential;
        bool regular;
        bool international;
        int keeperStatus;
        int bowlingType;
        std::array<int, 6> batting;
        std::array<int, 4> bowling;
        std::array<int, 2> keeping;
        std::array<int, 6> battingAfter;
        std::array<int, 4> bowlingAfter;
        std::array<int, 2> keepingAfter;
    };
    // The change is cut to a whole number towards zero before it is applied: 2.75 adds 2, and -4.5
    // takes off 4, so 40 becomes 36 and not 35. Losses stop at 1, as with the skill of 3 that ends
    // at 1. Keep this rounding in mind when adding rows with fractions.
    const Row rows[] = {
        // R_bat 60, P 80: (80 - 60) / 8 x 1.1 = 2.75 to each skill at most
        // 88 and below 80.
        {"24, batsman, international", 24, 80, true, true, 0, 0, {40, 40, 60, 80, 89, 51}, {10, 10, 10, 10},
         {5, 5}, {42, 42, 62, 80, 89, 53}, {10, 10, 10, 10}, {5, 5}},
        // Not international and few matches: 2.5 x 0.75 = 1.875.
        {"24, batsman, few matches", 24, 80, false, false, 0, 0, {60, 60, 60, 60, 60, 60}, {10, 10, 10, 10},
         {5, 5}, {61, 61, 61, 61, 61, 61}, {10, 10, 10, 10}, {5, 5}},
        // R 80 (75..87), P 96: (96 - 80) / (4 x 1) x 0.75 = 3.
        {"27, good batsman, domestic", 27, 96, true, false, 0, 0, {80, 80, 80, 80, 80, 80}, {10, 10, 10, 10},
         {5, 5}, {83, 83, 83, 83, 83, 83}, {10, 10, 10, 10}, {5, 5}},
        // At his potential: nothing more.
        {"22, batsman at potential", 22, 60, true, true, 0, 0, {60, 60, 60, 60, 60, 60}, {10, 10, 10, 10},
         {5, 5}, {60, 60, 60, 60, 60, 60}, {10, 10, 10, 10}, {5, 5}},
        // All-rounder (gap 0): d = 28 - 26 = 2; both grow by (70 - 50) / 4.
        {"26, all-rounder", 26, 70, true, false, 0, 3, {50, 50, 50, 50, 50, 50}, {50, 40, 30, 50},
         {5, 5}, {55, 55, 55, 55, 55, 55}, {55, 45, 35, 55}, {5, 5}},
        // -1 - 3.5 = -4.5: four points off all six, not below 1.
        {"33, batsman, domestic, few matches", 33, 80, false, false, 0, 0, {40, 3, 1, 50, 60, 4},
         {10, 10, 10, 10}, {5, 5}, {36, 1, 1, 46, 56, 1}, {10, 10, 10, 10}, {5, 5}},
        {"29, no decline yet", 29, 80, false, false, 0, 0, {40, 40, 40, 40, 40, 40}, {10, 10, 10, 10}, {5, 5},
         {40, 40, 40, 40, 40, 40}, {10, 10, 10, 10}, {5, 5}},
        // -1 - ((36 - 34) + 2) = -5.
        {"36, batsman, domestic, regular", 36, 80, true, false, 0, 0, {40, 40, 40, 40, 40, 40},
         {10, 10, 10, 10}, {5, 5}, {35, 35, 35, 35, 35, 35}, {10, 10, 10, 10}, {5, 5}},
        // (35 - 30) + 1.5 = 6.5 off the four bowling skills.
        {"35, fast bowler, international", 35, 80, true, true, 0, 1, {20, 20, 20, 20, 20, 20}, {70, 60, 50, 3},
         {5, 5}, {20, 20, 20, 20, 20, 20}, {64, 54, 44, 1}, {5, 5}},
        // -1 - 3.5 - ((33 - 30) + 1) = -8.5.
        {"33, fast bowler, domestic, few", 33, 80, false, false, 0, 2, {20, 20, 20, 20, 20, 20},
         {70, 60, 50, 40}, {5, 5}, {20, 20, 20, 20, 20, 20}, {62, 52, 42, 32}, {5, 5}},
        // A spinner keeps the base decline only: -1.
        {"33, spinner, domestic, regular", 33, 80, true, false, 0, 5, {20, 20, 20, 20, 20, 20},
         {70, 60, 50, 40}, {5, 5}, {20, 20, 20, 20, 20, 20}, {69, 59, 49, 39}, {5, 5}},
        // Keeping 43 + 44 = 87 (75..87), P 100, d 1: 13 / 4 x 0.75 = 2.4.
        // (His batting grows too: (100 - 50) / 2 = 25.)
        {"27, keeper below 88", 27, 100, true, false, 1, 0, {50, 50, 50, 50, 50, 50}, {10, 10, 10, 10},
         {43, 44}, {75, 75, 75, 75, 75, 75}, {10, 10, 10, 10}, {45, 46}},
        {"27, keeper at 88", 27, 100, true, false, 1, 0, {50, 50, 50, 50, 50, 50}, {10, 10, 10, 10}, {44, 44},
         {75, 75, 75, 75, 75, 75}, {10, 10, 10, 10}, {44, 44}},
        // Keeping 60 (< 75) and below P: (70 - 60) / 4 = 2.5, past the
        // potential and the 88 ceiling of single skills.
        {"26, keeper, one skill high", 26, 70, true, false, 1, 0, {50, 50, 50, 50, 50, 50},
         {10, 10, 10, 10}, {1, 59}, {55, 55, 55, 55, 55, 55}, {10, 10, 10, 10}, {3, 61}},
        // No potential set: one of 1..40 is drawn for the season, below
        // his rating of 50 whatever it is, so he does not grow.
        {"22, potential to be drawn", 22, -1, true, true, 0, 0, {50, 50, 50, 50, 50, 50}, {10, 10, 10, 10},
         {5, 5}, {50, 50, 50, 50, 50, 50}, {10, 10, 10, 10}, {5, 5}},
        // Older keepers lose batting but keep their keeping.
        {"33, keeper, domestic, few", 33, 80, false, false, 1, 0, {50, 50, 50, 50, 50, 50}, {10, 10, 10, 10},
         {60, 60}, {46, 46, 46, 46, 46, 46}, {10, 10, 10, 10}, {60, 60}},
    };
    for (const Row& row : rows) {
        g_Players.resize(1);
        CPlayer p = Aged(PlainPlayer(4), row.age);
        p.mi_potential = row.potential;
        p.mi_keeperStatus = row.keeperStatus;
        p.mi_bowlingType = row.bowlingType;
        SetBatting(p, row.batting);
        SetBowling(p, row.bowling);
        p.mi_keepingCatching = row.keeping[0];
        p.mi_keepingMovement = row.keeping[1];
        SetSeason(p, row.regular, row.international);
        // Without this club the rows with no international would not count as players of the ended
        // season, and nothing would develop.
        p.mi_octoberTeam = TEST_CLUB;
        const int index = Add(p);

        // True means that the player was eligible, not that a skill moved: the batsman at his
        // potential and the 29-year-old return true with unchanged skills.
        EXPECT_TRUE(DevelopPlayer(index, 362)) << row.what;

        const CPlayer& after = g_Players[static_cast<size_t>(index)];
        EXPECT_EQ(Batting(after), row.battingAfter) << row.what;
        EXPECT_EQ(Bowling(after), row.bowlingAfter) << row.what;
        EXPECT_EQ(after.mi_keepingCatching, row.keepingAfter[0]) << row.what;
        EXPECT_EQ(after.mi_keepingMovement, row.keepingAfter[1]) << row.what;
        // For the row with -1 this shows that the drawn potential serves the calculation and is
        // not written back; the record still holds -1 afterwards.
        EXPECT_EQ(after.mi_potential, row.potential) << row.what;
    }
}

// Only players of the season that ended develop: their club for it, or an
// international in it. The placeholder never does.
TEST_F(PlayerDevelopmentTest, DevelopmentNeedsTheEndedSeasonsClubOrAnInternational)
{
    struct Row {
        const char* what;
        int32_t newSeason;
        int32_t aprilTeam;
        int32_t octoberTeam;
        bool international;
        bool developed;
    };
    // The parity of the new season selects the club that matters: 362 is even and looks at the
    // October club, 363 is odd and looks at the April club. An international replaces the missing
    // club, as the fourth row shows.
    const Row rows[] = {
        {"October club, October season ended", 362, 0, TEST_CLUB, false, true},
        {"April club only, October season ended", 362, 1701, 0, false, false},
        {"April club, April season ended", 363, 1701, 0, false, true},
        {"no club, international", 363, 0, 0, true, true},
        {"no club, domestic", 363, 0, 0, false, false},
    };
    for (const Row& row : rows) {
        g_Players.resize(1);
        CPlayer p = Aged(Batsman(3, 50), 22);
        p.mi_potential = 90;
        p.mi_aprilTeam = row.aprilTeam;
        p.mi_octoberTeam = row.octoberTeam;
        SetSeason(p, true, row.international);
        const int index = Add(p);
        EXPECT_EQ(DevelopPlayer(index, row.newSeason), row.developed) << row.what;
        // Taking his rating as 50, growth at 22 is (90 - 50) / (2 x 6) = 3.3, so a developed
        // player gains whole points and a front foot still at 50 means that nothing was done.
        EXPECT_EQ(g_Players[static_cast<size_t>(index)].mi_frontFoot != 50, row.developed) << row.what;
    }

    // Here the placeholder gets the age, potential and October club that let the first row's
    // player grow, so his index 0 is the one thing left to stop him.
    g_Players[0] = Aged(Batsman(3, 50), 22);
    g_Players[0].mi_potential = 90;
    g_Players[0].mi_octoberTeam = TEST_CLUB;
    EXPECT_FALSE(DevelopPlayer(0, 362));
    EXPECT_EQ(g_Players[0].mi_frontFoot, 50);
    // The size of the table is one past its last index. This and -1 are expected to be refused
    // with false.
    EXPECT_FALSE(DevelopPlayer(static_cast<int>(g_Players.size()), 362));
    EXPECT_FALSE(DevelopPlayer(-1, 362));
}

// ------------------------------------------------------------ the change

// Clubs of id 3000 and above are not topped up, so the squads hold exactly
// the players set up here.
TEST_F(PlayerDevelopmentTest, SeasonEndRetiresRegeneratesPicksAndDevelops)
{
    constexpr int32_t OCTOBER_CLUB = 3500, APRIL_CLUB = 3501;
    std::vector<int> squad = AddBalancedPlayers();
    for (int index : squad) {
        CPlayer& p = g_Players[static_cast<size_t>(index)];
        SetAge(p, 24);
        p.mi_potential = 95;
        p.mi_octoberTeam = OCTOBER_CLUB;
        SetSeason(p, true, false);
    }
    CPlayer veteran = Aged(Batsman(2, 70), 38);
    std::strcpy(veteran.ms_firstName, "Old");
    std::strcpy(veteran.ms_surname, "Timer");
    veteran.mb_retiringAtSeasonEnd = 1;
    veteran.mi_aprilTeam = APRIL_CLUB;
    veteran.mi_octoberTeam = OCTOBER_CLUB;
    // Type, wage and years all differ from the free agent, 0 and 0 expected afterwards, as the
    // flags set to 1 below differ from 0. Anything carried over from the old record would
    // therefore show up.
    veteran.m_aprilContract = {CDate{}, CONTRACT_OVERSEAS, 40000, 2};
    veteran.m_octoberContract = {CDate{}, CONTRACT_HOME_QUALIFIED, 50000, 1};
    veteran.mb_centralContract = 1;
    veteran.mb_rested = 1;
    veteran.mb_onNationalDuty = 1;
    veteran.mb_signedForOtherClub = 1;
    const int vet = Add(veteran);
    // He goes into the middle of the squad, at position 3, so that his removal leaves a gap to
    // close. squad[0] and squad[1] remain other players, which the selections and the development
    // check rely on.
    squad.insert(squad.begin() + 3, vet);

    AddClub(squad, OCTOBER_CLUB).mi_captain = vet;
    CTeam& april = AddClub({vet}, APRIL_CLUB);
    april.mi_countryId = 2;
    april.mi_eleven[0] = vet;
    april.mi_captain = vet;
    april.mi_wicketKeeper = vet;
    // He holds a second nationality, and that side has picked him too.
    constexpr int SECOND_NATION = 8;
    // The change is made in the table because veteran is a local value that was already stored by
    // Add.
    g_Players[static_cast<size_t>(vet)].mi_secondNationality = SECOND_NATION;
    AddNation(SECOND_NATION).mv_oneDaySelection = {vet};
    CCountry& nation = AddNation();
    nation.mv_testSelection = {squad[0], vet};
    nation.mv_oneDaySelection = {vet, squad[1]};
    nation.mv_nationalSquad = {vet};
    nation.mi_eleven[4] = vet;
    nation.mi_captain = vet;
    g_Players[0].mb_retiringAtSeasonEnd = 1; // a stray byte on the placeholder

    // The value is read before the call, which overwrites the skills in place.
    const int frontFootBefore = g_Players[static_cast<size_t>(squad[1])].mi_frontFoot;
    SeasonEndDevelopment();

    // The veteran has gone, with two lines in the log, April first, naming
    // him as he was.
    ASSERT_EQ(g_PlayerMovements.size(), 2u);
    EXPECT_EQ(g_PlayerMovements[0].mi_from, APRIL_CLUB);
    EXPECT_EQ(g_PlayerMovements[1].mi_from, OCTOBER_CLUB);
    for (const CPlayerMovement& line : g_PlayerMovements) {
        EXPECT_EQ(line.mi_to, MOVEMENT_RETIRED);
        // By now the record at his index belongs to a new player, so the log has to give the name
        // from before the regeneration.
        EXPECT_STREQ(line.GetPlayerName(), "Old Timer");
        EXPECT_STREQ(line.GetToText(), "Retired");
    }
    for (const CTeam& club : g_Teams) {
        // The index is reused for the young player, so a squad or eleven still holding it would
        // silently have signed him. The fixed arrays are copied into vectors for Contains.
        EXPECT_FALSE(Contains(std::vector<int32_t>(std::begin(club.mi_squad), std::end(club.mi_squad)), vet));
        EXPECT_FALSE(Contains(std::vector<int32_t>(std::begin(club.mi_eleven), std::end(club.mi_eleven)), vet));
    }
    EXPECT_FALSE(Contains(nation.mv_testSelection, vet));
    EXPECT_FALSE(Contains(nation.mv_oneDaySelection, vet));
    EXPECT_FALSE(Contains(nation.mv_nationalSquad, vet));
    // Selection lists shrink when he is taken out, while the fixed eleven keeps its length and
    // shows -1 in the empty place.
    EXPECT_EQ(nation.mv_testSelection, std::vector<int32_t>{squad[0]});
    EXPECT_EQ(nation.mi_eleven[4], -1);
    EXPECT_EQ(nation.mi_captain, -1);
    EXPECT_TRUE(FindCountry(SECOND_NATION)->mv_oneDaySelection.empty());

    // His record is a new young player with no club or contract.
    const CPlayer& young = g_Players[static_cast<size_t>(vet)];
    EXPECT_EQ(young.mb_retired, 0);
    EXPECT_EQ(young.mb_retiringAtSeasonEnd, 0);
    EXPECT_EQ(young.mb_generated, 1);
    EXPECT_GE(young.GetAge(), 20);
    EXPECT_LE(young.GetAge(), 23);
    EXPECT_EQ(young.mi_aprilTeam, 0);
    EXPECT_EQ(young.mi_octoberTeam, 0);
    for (const CContract* c : {&young.m_aprilContract, &young.m_octoberContract}) {
        EXPECT_EQ(c->mi_type, CONTRACT_FREE_AGENT);
        EXPECT_EQ(c->mi_wage, 0);
        EXPECT_EQ(c->mi_years, 0);
    }
    EXPECT_EQ(young.mb_centralContract, 0);
    EXPECT_EQ(young.mb_rested, 0);
    EXPECT_EQ(young.mb_onNationalDuty, 0);
    EXPECT_EQ(young.mb_signedForOtherClub, 0);

    // The placeholder is left alone.
    EXPECT_STREQ(g_Players[0].ms_surname, "Placeholder");
    EXPECT_EQ(g_Players[0].mb_retired, 0);

    // Too few players for a new eleven: the April club's eleven and roles
    // no longer name him.
    const CTeam& aprilAfter = *FindTeam(APRIL_CLUB);
    EXPECT_EQ(aprilAfter.mi_eleven[0], -1);
    EXPECT_EQ(aprilAfter.mi_captain, -1);
    EXPECT_EQ(aprilAfter.mi_wicketKeeper, -1);

    const CTeam& october = *FindTeam(OCTOBER_CLUB);
    // The club's squad is compact, its eleven picked from it, with roles.
    EXPECT_EQ(october.mi_squad[squad.size() - 1], 0);
    // The local list still counts the veteran. With n entries in it, n - 1 players remain, so slot
    // n - 2 is the last one filled and slot n - 1 must be 0.
    EXPECT_GT(october.mi_squad[squad.size() - 2], 0);
    for (int32_t slot : october.mi_eleven)
        EXPECT_GT(slot, 0);
    EXPECT_NE(october.mi_captain, vet);
    EXPECT_GT(october.mi_wicketKeeper, 0);

    // The others developed: 24, P 95, R 70 (< 75), regular, domestic:
    // (95 - 70) / 8 = 3.125.
    EXPECT_EQ(g_Players[static_cast<size_t>(squad[1])].mi_frontFoot, frontFootBefore + 3);
}

} // namespace playerdevelopmenttest
