// A new career's world: the first morning, the clubs' elevens, the players'
// contracts, forms and statistics labels, club values, coaches' jobs and
// the grounds' default pitches.
#include "tests/common/GeneratedWorld.h"
#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/NationalSquads.h"
#include "engine/Selection.h"
#include "world/GameRand.h"

#include "SquadFixture.h"

#include <vector>

namespace newcareertest {

namespace {

// A second country beside TEST_NATION, so that a case can hold a foreign player, a club abroad or
// a national job in a country other than the user's own test nation.
constexpr int OTHER_NATION = 8;
constexpr int OTHER_CLUB = 1800; // a club of OTHER_NATION

// Each test builds its clubs and players by hand, runs SetupNewCareerWorld once or more and reads
// the world's tables afterwards. Clubs are looked up again with FindTeam and players by their
// index in g_Players.
class NewCareerTest : public SquadWorldTest {
protected:
    void SetUp() override
    {
        SquadWorldTest::SetUp();
        ClearCareerProblems();
        // Reserving ahead keeps references into g_Teams and g_Players good while a test goes on
        // adding. That holds up to 16 teams and 256 players in all; a test that needs more must
        // raise these numbers, or a held CTeam& may dangle.
        g_Teams.reserve(16);
        g_Players.reserve(256);
        AddNation(TEST_NATION);
        AddNation(OTHER_NATION);
    }
    void TearDown() override
    {
        // The problems list and the day's tables are globals, so what one test leaves in them
        // would show up in the next. They are emptied before the base fixture takes down its own
        // state.
        ClearCareerProblems();
        g_TodaysFixtures.clear();
        g_userSidesToday.clear();
        SquadWorldTest::TearDown();
    }

    // A club of the balanced fourteen plus `extra` more middling batsmen,
    // with a database eleven and roles of its own.
    CTeam& ClubOf(int extra, int id = TEST_CLUB)
    {
        // Squad size is fourteen plus `extra`: ClubOf(1) gives 15 players and ClubOf(2) gives 16,
        // the two sides of the limit above which the computer picks the eleven.
        std::vector<int> players = AddBalancedPlayers();
        for (int i = 0; i < extra; ++i)
            players.push_back(Add(Batsman(6, 30)));
        CTeam& club = AddClub(players, id);
        for (int i = 0; i < CTeam::ELEVEN; ++i)
            club.mi_eleven[i] = players[static_cast<size_t>(i)];
        // Roles are stored as player indices, the same kind of value as the entries of mi_eleven,
        // not as places within the eleven.
        club.mi_captain = players[1];
        club.mi_wicketKeeper = players[0];
        club.mi_openingBowler1 = players[10];
        club.mi_openingBowler2 = players[11];
        return club;
    }

    // Returns a copy, so an eleven taken before the setup can still be compared after the setup
    // has rewritten the club's array.
    static std::vector<int32_t> Eleven(const CTeam& club)
    {
        return std::vector<int32_t>(club.mi_eleven, club.mi_eleven + CTeam::ELEVEN);
    }
};

TEST_F(NewCareerTest, TheCareerBeginsAtEightOnTheFirstOfApril2007)
{
    // Leftovers of an earlier career: odd minutes, frozen ages, a used match id, two fixtures and
    // a user side. The setup has to clear every one of them.
    m_calendar.m_date.mi_dayNumber = 0;
    m_calendar.m_date.mi_minutes = 33;
    m_calendar.mb_frozenAges = 1;
    g_nextMatchId = 57;
    g_TodaysFixtures.resize(2);
    g_userSidesToday = {1001};
    SetupNewCareerWorld();
    const CDate& d = m_calendar.m_date;
    EXPECT_EQ(d.mi_seconds, 0);
    EXPECT_EQ(d.mi_minutes, 0);
    EXPECT_EQ(d.mi_hours, 8);
    EXPECT_EQ(d.mi_day, 1);
    EXPECT_EQ(d.mi_month, 4);
    EXPECT_EQ(d.mi_year, 2007);
    EXPECT_EQ(d.mi_seasonId, 364);
    EXPECT_EQ(d.mi_dayNumber, 0);
    // The month index counts from zero while mi_month counts from one, so April is 3 here and 4
    // above.
    EXPECT_EQ(m_calendar.mi_monthIndex, 3);
    EXPECT_EQ(m_calendar.mb_frozenAges, 0);
    EXPECT_EQ(g_nextMatchId, 1);
    EXPECT_TRUE(g_TodaysFixtures.empty());
    EXPECT_TRUE(g_userSidesToday.empty());
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(NewCareerTest, OnlyClubsOfMoreThanFifteenGetTheComputersEleven)
{
    // Fifteen players is the largest squad that keeps its database eleven; the club of sixteen
    // below is the smallest that gets a new one.
    CTeam& fifteen = ClubOf(1, 1701);
    const std::vector<int32_t> databaseEleven = Eleven(fifteen);
    CTeam& sixteen = ClubOf(2, 1702);
    const std::vector<int32_t> sixteenBefore = Eleven(sixteen);
    // The pick is made before the players' forms are drawn.
    const TeamSelection selection = PickTeamSelection(1702, 0, 0, 0);
    SetupNewCareerWorld();

    EXPECT_EQ(Eleven(*FindTeam(1701)), databaseEleven);
    const CTeam& picked = *FindTeam(1702);
    // The first eleven entries of a selection are player indices in order, which is how they land
    // in mi_eleven.
    EXPECT_EQ(Eleven(picked), std::vector<int32_t>(selection.begin(), selection.begin() + 11));
    // Without this the test would also pass if the computer's pick happened to equal the database
    // eleven and nothing had been written.
    EXPECT_NE(Eleven(picked), sixteenBefore);
    // A role entry of the selection holds a place among the chosen, not a player, hence the double
    // lookup: if the captain entry is 4, the captain is the player in selection[4].
    EXPECT_EQ(picked.mi_captain, selection[selection[SELECTION_CAPTAIN]]);
    EXPECT_EQ(picked.mi_wicketKeeper, selection[selection[SELECTION_KEEPER]]);
    EXPECT_EQ(picked.mi_openingBowler1, selection[selection[SELECTION_OPENING_BOWLER1]]);
    EXPECT_EQ(picked.mi_openingBowler2, selection[selection[SELECTION_OPENING_BOWLER2]]);
    EXPECT_NE(picked.mi_openingBowler1, picked.mi_openingBowler2);
    // The club's rating is that of the first ten of its eleven.
    EXPECT_EQ(picked.mf_teamRating, AverageElevenRating(picked.mi_eleven, 10));
    EXPECT_GT(picked.mf_teamRating, 0.0f);
}

TEST_F(NewCareerTest, AClubWithTooFewFitPlayersLosesItsElevenButKeepsItsRoles)
{
    // Seventeen players with ten injured leave seven fit, too few for an eleven. The squad is over
    // fifteen, so the computer does try to pick.
    CTeam& club = ClubOf(3);
    for (int i = 0; i < 10; ++i)
        g_Players[static_cast<size_t>(club.mi_squad[i])].mb_injured = 1;
    // Copied out first, because the setup changes the club in place and the reference would then
    // show only the new values.
    const int32_t captain = club.mi_captain;
    const int32_t keeper = club.mi_wicketKeeper;
    const int32_t opener1 = club.mi_openingBowler1;
    const int32_t opener2 = club.mi_openingBowler2;
    SetupNewCareerWorld();
    const CTeam& after = *FindTeam(TEST_CLUB);
    // A failed pick empties all eleven places to -1 and the rating to zero, yet leaves the four
    // roles as they were. Code that reads the roles can't take them as proof that an eleven
    // exists.
    EXPECT_EQ(Eleven(after), std::vector<int32_t>(11, -1));
    EXPECT_EQ(after.mi_captain, captain);
    EXPECT_EQ(after.mi_wicketKeeper, keeper);
    EXPECT_EQ(after.mi_openingBowler1, opener1);
    EXPECT_EQ(after.mi_openingBowler2, opener2);
    EXPECT_EQ(after.mf_teamRating, 0.0f);
}

TEST_F(NewCareerTest, ContractsByClubAndNationality)
{
    // Both clubs must exist before the setup runs: a player whose club id can't be found is
    // reported as a career problem, and this test expects none.
    CTeam& home = ClubOf(0, TEST_CLUB);
    CTeam& away = AddClub({}, OTHER_CLUB);
    away.mi_countryId = OTHER_NATION;
    (void)home;

    // One player per case. A team of 0 means no club in that block of the year, and the types
    // before the setup are chosen so that a stale one shows.
    struct Case {
        const char* name;
        int32_t aprilTeam, octoberTeam;
        int32_t aprilType, octoberType;       // before
        int32_t expectApril, expectOctober;   // after
    };
    const Case cases[] = {
        {"home club in April, none in October", TEST_CLUB, 0, 0, 3, CONTRACT_HOME_QUALIFIED, CONTRACT_FREE_AGENT},
        {"overseas in October", TEST_CLUB, OTHER_CLUB, 0, 0, CONTRACT_HOME_QUALIFIED, CONTRACT_OVERSEAS},
        {"central contract kept in both blocks", TEST_CLUB, 0, CONTRACT_CENTRAL, CONTRACT_CENTRAL,
         CONTRACT_CENTRAL, CONTRACT_CENTRAL},
        {"no club at all", 0, 0, 2, 1, CONTRACT_FREE_AGENT, CONTRACT_FREE_AGENT},
    };
    std::vector<int> players;
    for (const Case& c : cases) {
        CPlayer p = PlainPlayer(4);
        p.mi_aprilTeam = c.aprilTeam;
        p.mi_octoberTeam = c.octoberTeam;
        // The starting wages of 5000 and 7000 lie below the 10000 checked later, so a wage the
        // setup failed to set would fail the test.
        p.m_aprilContract = {{}, c.aprilType, 5000, 3};
        p.m_octoberContract = {{}, c.octoberType, 7000, 2};
        players.push_back(Add(p));
    }
    SetupNewCareerWorld();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const CPlayer& p = g_Players[static_cast<size_t>(players[i])];
        EXPECT_EQ(p.m_aprilContract.mi_type, c.expectApril);
        EXPECT_EQ(p.m_octoberContract.mi_type, c.expectOctober);
        for (const auto& [team, block] : {std::pair{c.aprilTeam, p.m_aprilContract},
                                           std::pair{c.octoberTeam, p.m_octoberContract}}) {
            // Wage and years follow the club, not the contract type. The central contract case has
            // no October club: its type stays central there, but its wage and years must still
            // drop to 0.
            if (team > 0) {
                EXPECT_GE(block.mi_wage, 12000 - 2000); // the wage demand's floor less its cut
            } else {
                EXPECT_EQ(block.mi_wage, 0);
                EXPECT_EQ(block.mi_years, 0);
            }
        }
        if (c.expectOctober == CONTRACT_OVERSEAS) {
            // The block started with two years, so this shows that an overseas contract is cut to
            // a single season.
            EXPECT_EQ(p.m_octoberContract.mi_years, 1);
        }
    }
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(NewCareerTest, PlayersGetTheDateFormsAndTheSeasonsStatisticsLabels)
{
    std::vector<int> players;
    for (int i = 0; i < 40; ++i) {
        CPlayer p = PlainPlayer(4);
        p.mi_aprilTeam = i % 2 ? TEST_CLUB : 0;
        p.mb_rested = 1;
        // Outside the range of -10 to 9 that the setup draws from, so a batting form left alone
        // would be caught.
        p.mf_battingForm = 20.0f;
        players.push_back(Add(p));
    }
    GameSrand(5);
    SetupNewCareerWorld();
    bool formsVary = false;
    for (int index : players) {
        const CPlayer& p = g_Players[static_cast<size_t>(index)];
        EXPECT_EQ(p.mb_rested, 0);
        EXPECT_EQ(p.m_lastQualifyingMatch, m_calendar.m_date);
        for (float form : {p.mf_battingForm, p.mf_bowlingForm}) {
            EXPECT_GE(form, -10.0f);
            EXPECT_LE(form, 9.0f);
            // Forms are drawn as whole numbers, though kept as floats; the cast there and back
            // must change nothing.
            EXPECT_EQ(form, static_cast<float>(static_cast<int>(form)));
        }
        // Each player is compared with the first, so one differing form among the forty is enough
        // to show that they don't all share a single draw.
        formsVary |= p.mf_battingForm != g_Players[static_cast<size_t>(players[0])].mf_battingForm;
        // The two arrays run in step: the first-class block is labelled 3, List A 4, Test 1 and
        // ODI 2. The first two are club cricket and carry the April club; the international ones
        // carry 0.
        const int blocks[4] = {STATS_SEASON_FIRST_CLASS, STATS_SEASON_LIST_A, STATS_SEASON_TEST, STATS_SEASON_ODI};
        const int classes[4] = {3, 4, 1, 2};
        for (int b = 0; b < 4; ++b) {
            const CPlayerStats& s = p.m_stats[blocks[b]];
            EXPECT_EQ(s.mi_furtherId, index);
            EXPECT_EQ(s.mi_seasonId, 364);
            EXPECT_EQ(s.mi_furtherValue, classes[b]);
            EXPECT_EQ(s.mi_teamId, b < 2 ? p.mi_aprilTeam : 0);
        }
    }
    EXPECT_TRUE(formsVary);
}

TEST_F(NewCareerTest, ClubValuesCoachesJobsAndGroundDefaults)
{
    CTeam& club = ClubOf(0);
    CPlayer foreigner = Batsman(3, 50);
    foreigner.mi_nationality = OTHER_NATION;
    // Slot 20 lies beyond the fourteen filled by ClubOf, so the count of overseas players has to
    // look past the empty slots between.
    club.mi_squad[20] = Add(foreigner);
    club.mi_substituteOverseasCount = 2;

    CStaff clubCoach;
    clubCoach.mi_id = 5;
    clubCoach.mi_clubJob = 1;
    clubCoach.mi_teamId = TEST_CLUB;
    CStaff bothJobs = clubCoach;
    bothJobs.mi_id = 6;
    bothJobs.mi_nationalJob = 1;
    bothJobs.mi_countryId = OTHER_NATION;
    // One blank entry already in the history. The setup must add after it, the club job first and
    // the national job second, which makes three.
    bothJobs.mv_jobHistory.resize(1);
    CStaff idle;
    idle.mi_id = 7;
    g_Staff = {clubCoach, bothJobs, idle};

    CGround ground;
    ground.mi_id = 3;
    ground.mf_bounce = 6.5f;
    ground.mf_turn = 2.0f;
    ground.mf_changeRate = 4.25f;
    g_Grounds.push_back(ground);

    SetupNewCareerWorld();
    const CTeam& after = *FindTeam(TEST_CLUB);
    EXPECT_EQ(after.mi_overseasCount, 1);
    EXPECT_EQ(after.mi_substituteOverseasCount, 0);

    ASSERT_EQ(g_Staff[0].mv_jobHistory.size(), 1u);
    EXPECT_EQ(g_Staff[0].mv_jobHistory[0].mi_teamId, TEST_CLUB);
    EXPECT_EQ(g_Staff[0].mv_jobHistory[0].m_start, m_calendar.m_date);
    ASSERT_EQ(g_Staff[1].mv_jobHistory.size(), 3u);
    EXPECT_EQ(g_Staff[1].mv_jobHistory[1].mi_teamId, TEST_CLUB);
    // For a national job the history's mi_teamId holds the country's id, not a team's.
    EXPECT_EQ(g_Staff[1].mv_jobHistory[2].mi_teamId, OTHER_NATION);
    EXPECT_TRUE(g_Staff[2].mv_jobHistory.empty());
    // New Game picked again from the menu prepares the world once more: the
    // jobs begun today are not begun twice.
    SetupNewCareerWorld();
    EXPECT_EQ(g_Staff[0].mv_jobHistory.size(), 1u);
    EXPECT_EQ(g_Staff[1].mv_jobHistory.size(), 3u);

    EXPECT_EQ(g_Grounds[0].mf_savedBounce, 6.5f);
    EXPECT_EQ(g_Grounds[0].mf_savedTurn, 2.0f);
    EXPECT_EQ(g_Grounds[0].mf_savedChangeRate, 4.25f);
}

TEST_F(NewCareerTest, APlayersMissingClubIsReportedAndHisContractLeftAlone)
{
    CPlayer p = PlainPlayer(4);
    p.mi_aprilTeam = 1999;
    // A wage of 4321 is less than any the setup gives a player with a known club, so finding it
    // unchanged shows that the block was skipped.
    p.m_aprilContract = {{}, CONTRACT_HOME_LOAN, 4321, 2};
    const int index = Add(p);
    SetupNewCareerWorld();
    EXPECT_EQ(g_Players[static_cast<size_t>(index)].m_aprilContract.mi_type, CONTRACT_HOME_LOAN);
    EXPECT_EQ(g_Players[static_cast<size_t>(index)].m_aprilContract.mi_wage, 4321);
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_NE(CareerProblems()[0].find("1999"), std::string::npos);
}

// The generated world: every club of a real squad starts with a full
// eleven and its four roles inside it, and nothing is reported.
TEST(NewCareerWorldTest, TheGeneratedWorldStartsWithFullElevens)
{
    CCalendar calendar;
    CCalendar* saved = g_pCalendar;
    // This test has no fixture, so it lends the global pointer a local calendar and must put the
    // old one back before that calendar goes out of scope.
    g_pCalendar = &calendar;
    ClearCareerProblems();
    LoadGeneratedWorld();
    GameSrand(7);
    SetupNewCareerWorld();
    int picked = 0;
    for (const CTeam& club : g_Teams) {
        int squad = 0;
        // Only slots above zero count as players, so the squad may have gaps anywhere.
        for (int32_t slot : club.mi_squad)
            squad += slot > 0 ? 1 : 0;
        if (squad <= 15)
            continue;
        ++picked;
        SCOPED_TRACE(club.mi_id);
        std::vector<int32_t> eleven(club.mi_eleven, club.mi_eleven + 11);
        for (int32_t player : eleven)
            EXPECT_GT(player, 0);
        for (int32_t role : {club.mi_captain, club.mi_wicketKeeper, club.mi_openingBowler1, club.mi_openingBowler2})
            EXPECT_TRUE(Contains(eleven, role));
        EXPECT_GT(club.mf_teamRating, 0.0f);
    }
    // Guards against a world without large squads, where the loop would check nothing and still
    // pass.
    EXPECT_GT(picked, 0);
    // Every coach in post has the job in his history, begun today.
    int inPost = 0;
    for (const CStaff& coach : g_Staff) {
        // Zero, one or two jobs, as a coach may hold a club and a country at once. His history may
        // be longer, since earlier jobs can precede those begun today.
        const size_t jobs = (coach.mi_teamId > 0 ? 1u : 0u) + (coach.mi_countryId > 0 ? 1u : 0u);
        EXPECT_EQ(coach.mi_clubJob != 0, coach.mi_teamId > 0) << coach.mi_id;
        EXPECT_EQ(coach.mi_nationalJob != 0, coach.mi_countryId > 0) << coach.mi_id;
        ASSERT_GE(coach.mv_jobHistory.size(), jobs);
        if (jobs > 0) {
            ++inPost;
            EXPECT_EQ(coach.mv_jobHistory.back().m_start, calendar.m_date);
        }
    }
    EXPECT_GT(inPost, 0);
    // Each reported problem becomes a failure with its own text, which tells more than a bare
    // count.
    for (const std::string& line : CareerProblems())
        ADD_FAILURE() << line;
    ClearWorldTables();
    g_pCalendar = saved;
}

} // namespace

} // namespace newcareertest
