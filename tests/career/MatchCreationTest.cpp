// Turning fixtures into matches on the generated world: what the
// competition id decides (side kind, the need for a winner, whose eleven
// and which kind of eleven), the venue, the match ids, and the fixtures
// that make no match.
#include "DayAdvanceFixture.h"

#include "world/Competition.h"

#include <algorithm>
#include <string>

namespace matchcreationtest {

namespace {

constexpr int32_t NATION = 1;
constexpr int32_t OTHER_NATION = 2;

CMatch& LastLiveMatch()
{
    EXPECT_FALSE(g_LiveMatches.empty());
    return *g_LiveMatches.back();
}

std::vector<int32_t> ElevenOf(const CMatchSide& side)
{
    std::vector<int32_t> eleven;
    for (const CMatchPlayer& p : side.m_players)
        eleven.push_back(p.mi_player);
    return eleven;
}

bool AllIn(const std::vector<int32_t>& players, const std::vector<int32_t>& list)
{
    return std::all_of(players.begin(), players.end(), [&list](int32_t p) {
        return std::find(list.begin(), list.end(), p) != list.end();
    });
}

std::vector<int32_t> SquadOf(int32_t clubId)
{
    std::vector<int32_t> squad;
    for (int32_t index : FindTeam(clubId)->mi_squad) {
        if (index > 0)
            squad.push_back(index);
    }
    return squad;
}

} // namespace

class MatchCreationTest : public DayWorldTest {
protected:
    void SetUp() override
    {
        DayWorldTest::SetUp();
        // Two nations with different Test and one-day lists, so that the
        // list a computer pick reads shows in the match.
        for (int32_t id : {NATION, OTHER_NATION}) {
            CCountry& nation = *FindCountry(id);
            nation.mv_testSelection = SquadOf(id == NATION ? 1103 : 1105);
            nation.mv_oneDaySelection = SquadOf(id == NATION ? 1104 : 1106);
        }
        // A group tournament whose knockout byte is set.
        CCompetition group;
        group.mi_id = 505;
        group.mb_dbByte = 1;
        group.mi_matchType = MATCHTYPE_ODI;
        group.mi_matchLength = 50;
        g_Competitions.push_back(group);
    }

    int32_t Create(int32_t competitionId, int32_t homeId, int32_t awayId, int32_t stage = 0, int32_t ground = 0)
    {
        CFixture& f = AddFixtureToday(competitionId, homeId, awayId, stage);
        f.mi_groundId = ground;
        const int32_t number = f.mi_fixtureNumber;
        m_calendar.CreateMatch(number);
        return number;
    }
};

TEST_F(MatchCreationTest, CompetitionIdDecidesSideKindAndWhetherAWinnerIsNeeded)
{
    struct Case {
        int32_t competition, home, away, stage;
        uint8_t knockoutByte; // of competition 10
        int32_t sideKinds;
        uint8_t mustWin;
    };
    const Case cases[] = {
        {CUP, HOME_CLUB, AWAY_CLUB, 0, 0, SIDEKINDS_CLUBS, 0},
        {CUP, HOME_CLUB, AWAY_CLUB, 0, 1, SIDEKINDS_CLUBS, 1},
        {CUP, HOME_CLUB, AWAY_CLUB, FIXTURE_QUARTER_FINAL, 0, SIDEKINDS_CLUBS, 1},
        {CUP, HOME_CLUB, AWAY_CLUB, FIXTURE_SEMI_FINAL, 0, SIDEKINDS_CLUBS, 1},
        {CUP, HOME_CLUB, AWAY_CLUB, FIXTURE_FINAL, 0, SIDEKINDS_CLUBS, 1},
        {CUP, HOME_CLUB, AWAY_CLUB, -70, 0, SIDEKINDS_CLUBS, 0},
        {502, HOME_CLUB, NATION, 0, 0, SIDEKINDS_TOUR, 0},
        {503, HOME_CLUB, NATION, 0, 0, SIDEKINDS_TOUR, 0},
        {504, HOME_CLUB, NATION, FIXTURE_FINAL, 0, SIDEKINDS_TOUR, 0},
        {505, NATION, OTHER_NATION, 0, 0, SIDEKINDS_NATIONS, 1},
        {506, NATION, OTHER_NATION, 0, 0, SIDEKINDS_NATIONS, 0}, // no such record: no knockout byte
        {509, NATION, OTHER_NATION, 0, 0, SIDEKINDS_NATIONS, 1},
        {600, NATION, OTHER_NATION, 0, 0, SIDEKINDS_NATIONS, 0},
        {601, NATION, OTHER_NATION, FIXTURE_FINAL, 0, SIDEKINDS_NATIONS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.competition) + " stage " + std::to_string(c.stage));
        FindCompetition(CUP)->mb_dbByte = c.knockoutByte;
        const size_t before = g_LiveMatches.size();
        const int32_t number = Create(c.competition, c.home, c.away, c.stage);
        ASSERT_EQ(g_LiveMatches.size(), before + 1);
        const CMatch& m = LastLiveMatch();
        EXPECT_EQ(m.mi_sideKinds, c.sideKinds);
        EXPECT_EQ(m.mb_mustHaveWinner, c.mustWin);
        EXPECT_EQ(m.mi_stage, c.stage);
        EXPECT_EQ(m.mi_competitionId, c.competition);
        EXPECT_EQ(m.mi_homeId, c.home);
        EXPECT_EQ(m.mi_awayId, c.away);
        EXPECT_EQ(m.mi_seasonId, 365);
        EXPECT_EQ(m.m_startDate.mi_day, 10);
        EXPECT_EQ(m.mi_status, MATCHSTATUS_PLAY);
        EXPECT_EQ(FindFixture(number)->mi_matchId, m.mi_matchId);
        EXPECT_EQ(m.mi_matchId, static_cast<int32_t>(before) + 1);
    }
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(MatchCreationTest, ComputerSidesArePickedAndUserSidesLoaded)
{
    // The user runs nation 1: its eleven is his own, an order the computer
    // would never choose.
    AddUser(0, NATION);
    CCountry& user = *FindCountry(NATION);
    const std::vector<int32_t> test = user.mv_testSelection;
    for (int i = 0; i < 11; ++i)
        user.mi_eleven[i] = test[static_cast<size_t>(10 - i)];
    user.mi_captain = user.mi_eleven[0];
    user.mi_wicketKeeper = user.mi_eleven[1];
    user.mi_openingBowler1 = user.mi_eleven[2];
    user.mi_openingBowler2 = user.mi_eleven[3];
    const std::vector<int32_t> usersEleven(user.mi_eleven, user.mi_eleven + 11);

    // A computer nation reads its one-day list for one-day matches (group
    // tournaments, twenty-over internationals, even series ids) and its
    // Test list for a Test series (odd ids) and for a tour match.
    struct Case {
        int32_t competition;
        bool oneDay;
    };
    const CCountry& computer = *FindCountry(OTHER_NATION);
    for (const Case& c : {Case{505, true}, Case{509, true}, Case{600, true}, Case{602, true}, Case{601, false},
                          Case{603, false}}) {
        SCOPED_TRACE(c.competition);
        Create(c.competition, OTHER_NATION, NATION);
        const CMatch& m = LastLiveMatch();
        EXPECT_TRUE(AllIn(ElevenOf(m.m_home), c.oneDay ? computer.mv_oneDaySelection : computer.mv_testSelection));
        EXPECT_EQ(ElevenOf(m.m_away), usersEleven);
        EXPECT_EQ(m.mb_awayHuman, 1);
        EXPECT_EQ(m.mb_homeHuman, 0);
    }

    // A tour match against the user's nation: his selection, and the home
    // club chosen by the club rules from its squad.
    Create(503, AWAY_CLUB, NATION);
    const CMatch& tour = LastLiveMatch();
    EXPECT_EQ(ElevenOf(tour.m_away), usersEleven);
    EXPECT_TRUE(AllIn(ElevenOf(tour.m_home), SquadOf(AWAY_CLUB)));
    EXPECT_EQ(std::vector<int32_t>(FindTeam(AWAY_CLUB)->mi_eleven, FindTeam(AWAY_CLUB)->mi_eleven + 11),
              ElevenOf(tour.m_home)); // the pick is stored in the club's record

    // And against a computer nation the Test list is read.
    Create(502, AWAY_CLUB, OTHER_NATION);
    EXPECT_TRUE(AllIn(ElevenOf(LastLiveMatch().m_away), computer.mv_testSelection));
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(MatchCreationTest, VenueIsTheFixturesGroundOrTheHomeClubs)
{
    const int32_t firstClubsGround = g_Teams.front().mi_homeGroundId;
    ASSERT_NE(FindTeam(AWAY_CLUB)->mi_homeGroundId, firstClubsGround);

    Create(CUP, AWAY_CLUB, HOME_CLUB);
    EXPECT_EQ(LastLiveMatch().mi_groundId, FindTeam(AWAY_CLUB)->mi_homeGroundId);
    Create(CUP, AWAY_CLUB, HOME_CLUB, 0, 3);
    EXPECT_EQ(LastLiveMatch().mi_groundId, 3);
    // A nation at home has no club ground: the first club's stands in.
    Create(601, NATION, OTHER_NATION);
    EXPECT_EQ(LastLiveMatch().mi_groundId, firstClubsGround);
    Create(601, NATION, OTHER_NATION, 0, 2);
    EXPECT_EQ(LastLiveMatch().mi_groundId, 2);
}

TEST_F(MatchCreationTest, MatchIdsAreNeverReused)
{
    Create(CUP, HOME_CLUB, AWAY_CLUB);
    Create(CUP, OTHER_CLUB, 1104);
    EXPECT_EQ(g_LiveMatches[0]->mi_matchId, 1);
    EXPECT_EQ(g_LiveMatches[1]->mi_matchId, 2);

    // Both booked, then dropped at the change of season.
    for (auto& match : g_LiveMatches)
        g_FinishedMatches.push_back(std::move(match));
    g_LiveMatches.clear();
    g_FinishedMatches.clear();
    const int32_t number = Create(CUP, 1105, 1106);
    EXPECT_EQ(LastLiveMatch().mi_matchId, 3);
    EXPECT_EQ(FindFixture(number)->mi_matchId, 3);
    EXPECT_EQ(g_nextMatchId, 4);

    // A counter lost from an older saved game starts above every id held.
    auto old = std::make_unique<CMatch>();
    old->mi_matchId = 41;
    g_FinishedMatches.push_back(std::move(old));
    g_nextMatchId = 0;
    Create(CUP, HOME_CLUB, AWAY_CLUB);
    EXPECT_EQ(LastLiveMatch().mi_matchId, 42);
    EXPECT_EQ(g_nextMatchId, 43);
}

TEST_F(MatchCreationTest, FixturesThatCanMakeNoMatchAreMarkedAndReported)
{
    struct Case {
        int32_t competition, home, away;
    };
    const Case cases[] = {
        {500, NATION, OTHER_NATION}, {501, NATION, OTHER_NATION}, {508, NATION, OTHER_NATION},
        {510, NATION, OTHER_NATION}, {550, HOME_CLUB, NATION},    {599, NATION, OTHER_NATION},
        {CUP, HOME_CLUB, 1999},      {601, NATION, 777},          {502, NATION, OTHER_NATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competition);
        ClearCareerProblems();
        const int32_t number = Create(c.competition, c.home, c.away);
        const CFixture& f = *FindFixture(number);
        EXPECT_EQ(f.mi_status, FIXTURE_MATCH_CREATED);
        EXPECT_EQ(f.mi_matchId, 0);
        EXPECT_TRUE(g_LiveMatches.empty());
        ASSERT_EQ(CareerProblems().size(), 1u);
        EXPECT_NE(CareerProblems()[0].find("Fixture " + std::to_string(number)), std::string::npos);
    }
    EXPECT_EQ(g_nextMatchId, 1); // no id was used up

    ClearCareerProblems();
    m_calendar.CreateMatch(4242);
    EXPECT_TRUE(g_LiveMatches.empty());
    EXPECT_EQ(CareerProblems().size(), 1u);
}

} // namespace matchcreationtest
