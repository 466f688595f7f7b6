// Golden tests for the order of the random draws of the world: the players,
// teams and staff readers' fixes, the youth intake and the regeneration of a
// retiring player. Each test seeds the generator, feeds in a few hand-made
// records and checks every field that comes out against a table worked out
// by hand from the rules (each drawn value is noted next to what it gives).
// Moving, adding or dropping one draw anywhere changes these tables.
#include "DatabaseFixture.h"
#include "tests/common/RecordDiff.h"

#include "world/Calendar.h"
#include "world/PlayerMovement.h"
#include "world/Record.h"
#include "world/TeamOps.h"
#include "world/YouthPlayers.h"

#include <algorithm>
#include <cstring>

namespace goldendrawsworldtest {

namespace {

// ------------------------------------------------------------------ helpers

// The fields of a players file record that the reader keeps as read, with
// values that tell the records apart.
CPlayer FileRecord(int32_t id, const char* first, const char* surname)
{
    CPlayer p;
    p.mi_id = id;
    rec::SetText(p.ms_firstName, first);
    rec::SetText(p.ms_initials, std::string(1, first[0]).c_str());
    rec::SetText(p.ms_surname, surname);
    p.mi_birthDay = 3 + id;
    p.mi_birthMonth = 7;
    p.mi_birthYear = 1980 + id;
    p.mi_nationality = 10;
    p.mi_secondNationality = 4;
    p.mi_aprilTeam = 1101 + id;
    p.mi_octoberTeam = 1104;
    p.m_aprilContract.m_joined.mi_day = 1;
    p.m_aprilContract.m_joined.mi_month = 4;
    p.m_aprilContract.m_joined.mi_year = 2005;
    p.m_aprilContract.m_joined.mi_seasonId = 360;
    p.m_aprilContract.m_joined.mi_dayNumber = 0;
    p.m_aprilContract.mi_type = CONTRACT_HOME_QUALIFIED;
    p.m_aprilContract.mi_wage = 20000 + id;
    p.m_aprilContract.mi_years = 2;
    p.m_octoberContract.mi_type = CONTRACT_OVERSEAS;
    p.m_octoberContract.mi_wage = 30000 + id;
    p.m_octoberContract.mi_years = 1;
    p.mi_battingPotential = 60 + id;
    p.mi_dbValue480 = 480;
    p.mi_bowlingPotential = 40 + id;
    p.mi_fieldingPotential = 50 + id;
    p.mi_captaincy = 7 + id;
    p.mi_dbValues496[0] = 496;
    p.mi_dbValues496[1] = 500;
    p.mi_injuryProneness = 12;
    p.mi_potential = 77;
    p.mi_battingHand = id % 2;
    p.mi_secondFavouritePosition = 8;
    p.mi_dbValue552 = 552;
    p.mi_bowlingArm = 1;
    p.mi_consistency = 2; // below 6, but not one of the redrawn skills
    p.mi_variation = 31;
    p.mi_movement = 32;
    p.mi_fieldingPosition = 2;
    p.mi_throwingAccuracy = 1;
    p.mi_speed = 61;
    p.mi_nearCatching = 62;
    p.mi_farCatching = 63;
    p.mi_keeperStatus = 2;
    p.mi_keepingCatching = 3;
    p.mi_keepingMovement = 44;
    p.mi_dbValues620[0] = 620;
    p.mi_dbValues620[2] = 628;
    p.mb_retiredTests = 1;
    p.mb_overseasRegistration = 1;
    CPlayerStats& fc = p.m_stats[STATS_FIRST_CLASS];
    fc.mi_teamId = 1101;
    fc.mi_matches = 40 + id;
    fc.mi_runs = 2000;
    fc.mi_highScore = 150;
    fc.mb_highScoreNotOut = 1;
    fc.mi_wickets = 9;
    fc.mi_seasonId = 361;
    p.m_stats[STATS_ODI].mi_matches = 5;
    rec::SetText(p.ms_dbSurname, "X");
    return p;
}

class GoldenDrawsWorldTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        m_calendar.m_date.mi_day = 15;
        m_calendar.m_date.mi_month = 6;
        m_calendar.m_date.mi_year = 2007;
        m_calendar.m_date.mi_seasonId = 364;
        m_calendar.m_date.mi_dayNumber = 75;
        m_oldCalendar = g_pCalendar;
        g_pCalendar = &m_calendar;
        g_PlayerMovements.clear();
    }
    void TearDown() override
    {
        g_pCalendar = m_oldCalendar;
        g_PlayerMovements.clear();
        DatabaseTest::TearDown();
    }

    static void AddCountry(int32_t id, const char* name)
    {
        CCountry c;
        c.mi_id = id;
        rec::SetText(c.ms_name, name);
        g_Countries.push_back(c);
    }

    CCalendar m_calendar;
    CCalendar* m_oldCalendar = nullptr;
};

// ------------------------------------------------------------------ players

// The eight skills the players reader redraws when below 6, in its order:
// bowling skill, scoring speed, back foot, front foot, off side, on side,
// against pace, against spin.
int32_t* RedrawnSkill(CPlayer& p, int i)
{
    int32_t* skills[8] = {&p.mi_bowlingSkill, &p.mi_scoringSpeed, &p.mi_backFoot,    &p.mi_frontFoot,
                          &p.mi_offSide,      &p.mi_onSide,       &p.mi_againstPace, &p.mi_againstSpin};
    return skills[i];
}

// Per record: the captaincy of the second record, the real surname, the
// batting position from the file's skills, then the morale draw, the bowling
// type, the redraws of the low skills in their fixed order and the medium
// pacer rule on the redrawn skills.
TEST_F(GoldenDrawsWorldTest, PlayersReader)
{
    m_calendar.mb_realSurnames = 1;

    struct Record {
        const char* first;
        const char* surname;
        const char* dbSurname;
        int32_t favourite, bowlingType;
        // bowling skill, scoring speed, back foot, front foot, off side, on side, against pace, against spin
        int32_t skills[8];
    };
    const Record in[4] = {
        {"Ann", "Abel", "X", 10, 9, {2, 0, 6, 20, 5, 2, 70, 1}},
        {"Bob", "Bell", "Realname", 9, 0, {22, 40, 41, 3, 42, 43, 44, 45}},
        {"Cy", "Cole", "", 11, 3, {6, 6, 51, 50, 52, 53, 54, 55}},
        {"Dai", "Dunn", "", 2, 0, {0, 5, 2, 1, 3, 4, 0, 5}}, // every listed skill low: all eight redrawn
    };
    std::vector<CPlayer> file;
    for (int i = 0; i < 4; ++i) {
        CPlayer p = FileRecord(i, in[i].first, in[i].surname);
        rec::SetText(p.ms_dbSurname, in[i].dbSurname);
        p.mi_favouritePosition = in[i].favourite;
        p.mi_bowlingType = in[i].bowlingType;
        for (int k = 0; k < 8; ++k)
            *RedrawnSkill(p, k) = in[i].skills[k];
        file.push_back(p);
    }
    WriteDb(dbfile::PLAYERS, dbfile::EncodePlayers(file));
    GameSrand(2026);
    LoadPlayersDatabase();
    const uint32_t afterLoad = GameRandState();
    ASSERT_EQ(g_Players.size(), 4u);

    // Generator from seed 2026: 6654 26038 5409 28694 199 4728 | 22735 32634 | 6804 |
    // 26467 1107 19035 27880 1473 24162 15597 12855 268.
    struct Out {
        int32_t captaincy;
        const char* surname;
        int32_t favourite, morale, bowlingType;
        int32_t skills[8];
    };
    const Out out[4] = {
        // Position: 10 and 20 > 2 - 15, but 20 - 15 <= 2 fails (the file's skills, before the
        // redraw); morale 60 + 6654 % 40; 9 is not a type; redrawn 5 + 26038 % 10, 5 + 5409 % 10,
        // back and front foot kept, 5 + 28694 % 10, 5 + 199 % 10, against pace kept, 5 + 4728 % 10;
        // still type 0: 13 is not above 25, 13 - 15 is not above 20.
        {7, "Abel", 4, 74, 0, {13, 14, 6, 20, 9, 14, 70, 13}},
        // The file's second record; the real surname; position 9 stays (3 is not above 22 - 15);
        // morale 60 + 22735 % 40; front foot 5 + 32634 % 10; type 0 stays: 22 - 15 = 7 is not above
        // the redrawn 9 (the file's 3 would make him a medium pacer).
        {20, "Realname", 9, 75, 0, {22, 40, 41, 9, 42, 43, 44, 45}},
        // Position: 50 - 15 <= 6 fails; morale 60 + 6804 % 40; skills of 6 are kept.
        {9, "Cole", 4, 64, 3, {6, 6, 51, 50, 52, 53, 54, 55}},
        // Morale 60 + 26467 % 40, then 5 + 1107, 19035, 27880, 1473, 24162, 15597, 12855, 268 % 10.
        {10, "Dunn", 2, 87, 0, {12, 10, 5, 8, 7, 12, 10, 13}},
    };
    for (int i = 0; i < 4; ++i) {
        CPlayer e = file[static_cast<size_t>(i)];
        e.mf_fitness = 100.0f;
        for (CPlayerStats& st : e.m_stats) { // the averages are not in the file
            st.mf_battingAverage = st.mf_bowlingAverage = st.mf_ballsPerWicket = st.mf_runsPerBall = 0.0f;
            st.md_economy = 0.0;
        }
        e.mi_captaincy = out[i].captaincy;
        rec::SetText(e.ms_surname, out[i].surname);
        e.mi_favouritePosition = out[i].favourite;
        e.mi_morale = out[i].morale;
        e.mi_bowlingType = out[i].bowlingType;
        for (int k = 0; k < 8; ++k)
            *RedrawnSkill(e, k) = out[i].skills[k];
        ExpectSameRecord(e, g_Players[static_cast<size_t>(i)], "player " + std::to_string(i));
    }

    // Eighteen draws in all.
    GameSrand(2026);
    for (int i = 0; i < 18; ++i)
        GameRand();
    EXPECT_EQ(afterLoad, GameRandState());
}

// ------------------------------------------------------------------- teams

namespace {

CPlayer WagePlayer(int32_t april, int32_t october, int32_t day, int32_t month, int32_t year,
                   std::initializer_list<int32_t> skills, int32_t firstClassMatches)
{
    CPlayer p;
    p.mi_aprilTeam = april;
    p.mi_octoberTeam = october;
    p.mi_birthDay = day;
    p.mi_birthMonth = month;
    p.mi_birthYear = year;
    int32_t* fields[] = {&p.mi_frontFoot,   &p.mi_backFoot,   &p.mi_offSide,  &p.mi_onSide,
                         &p.mi_bowlingSkill, &p.mi_consistency, &p.mi_variation, &p.mi_movement,
                         &p.mi_keepingCatching, &p.mi_keepingMovement};
    size_t i = 0;
    for (int32_t s : skills)
        *fields[i++] = s;
    p.m_stats[STATS_FIRST_CLASS].mi_matches = firstClassMatches;
    p.m_aprilContract.mi_type = p.m_octoberContract.mi_type = CONTRACT_HOME_QUALIFIED;
    p.m_aprilContract.m_joined.mi_year = 2004;
    p.m_octoberContract.m_joined.mi_year = 2005;
    return p;
}

} // namespace

// The six clubs' random balances in file order, then per player his April
// club's wage demand before his October club's, two draws each (the cut,
// then the years); a player without a club has that contract cleared.
TEST_F(GoldenDrawsWorldTest, TeamsReaderBalancesAndWages)
{
    // On 15 June 2007.
    std::vector<CPlayer>& players = g_Players;
    // Q0: no club; the April block is cleared twice (id 0 is his April club's id).
    players.push_back(WagePlayer(0, 0, 1, 1, 1980, {30, 30, 30, 30, 30, 30, 30, 30, 0, 0}, 50));
    players[0].m_aprilContract = {};
    players[0].m_aprilContract.mi_type = CONTRACT_CENTRAL;
    players[0].m_aprilContract.mi_wage = 500;
    players[0].m_aprilContract.mi_years = 3;
    players[0].m_octoberContract.mi_type = CONTRACT_OVERSEAS;
    players[0].m_octoberContract.mi_wage = 700;
    players[0].m_octoberContract.mi_years = 2;
    // Q1: two clubs, 32, a Test batsman averaging 1000 / 18, bowling average exactly 30.
    players.push_back(WagePlayer(1101, 1102, 1, 1, 1975, {50, 50, 50, 50, 40, 40, 40, 40, 0, 0}, 40));
    {
        CPlayerStats& t = players[1].m_stats[STATS_TEST];
        t.mi_matches = 20;
        t.mi_innings = 20;
        t.mi_notOuts = 2;
        t.mi_runs = 1000;
        t.mi_wickets = 20;
        t.mi_runsConceded = 600;
        players[1].m_octoberContract.mi_type = CONTRACT_OVERSEAS;
    }
    // Q2: 20 years old, no first-class match.
    players.push_back(WagePlayer(1103, 0, 10, 10, 1986, {20, 21, 22, 23, 10, 11, 12, 13, 0, 0}, 0));
    // Q3: 23 today, retired from Tests, 301 Test wickets at 20.
    players.push_back(WagePlayer(0, 1104, 15, 6, 1984, {45, 45, 45, 45, 80, 75, 70, 65, 0, 0}, 100));
    {
        CPlayerStats& t = players[3].m_stats[STATS_TEST];
        t.mi_matches = 16;
        t.mi_wickets = 301;
        t.mi_runsConceded = 6020;
        players[3].mb_retiredTests = 1;
    }
    // Q4: 23 tomorrow; the same club for both seasons: two demands, both on the April block.
    players.push_back(WagePlayer(1105, 1105, 16, 6, 1984, {35, 35, 35, 35, 35, 35, 35, 35, 60, 60}, 10));
    // Q5: a club of an unknown wealth level and a negative October id.
    players.push_back(WagePlayer(1106, -3, 1, 1, 1970, {60, 60, 60, 60, 60, 60, 60, 60, 60, 60}, 200));
    players[5].m_octoberContract.mi_type = CONTRACT_SUBSTITUTE_OVERSEAS;
    players[5].m_octoberContract.mi_wage = 900;
    players[5].m_octoberContract.mi_years = 4;
    const std::vector<CPlayer> before = players;

    std::vector<CTeam> teams(6);
    const int32_t wealth[6] = {0, 12, 20, 5, 16, 25};
    for (int i = 0; i < 6; ++i) {
        teams[i].mi_id = 1101 + i;
        teams[i].mi_countryId = 10;
        teams[i].mi_coachId = i == 0 ? -4 : 70 + i;
        teams[i].mi_wealthLevel = wealth[i];
    }
    WriteDb(dbfile::TEAMS, dbfile::EncodeTeams(teams));
    GameSrand(7);
    LoadTeamsDatabase();
    ASSERT_EQ(g_Teams.size(), 6u);

    // Generator from seed 7: balances 61 17422 15215 7040 15521 6516, then
    // (cut, years) pairs (30152, 11794) (27727, 20344) (4818, 28409)
    // (25042, 17801) (12042, 6215) (63, 24189) (15812, 15512).
    const float balances[6] = {
        300061.0f,  // 300000 + 61
        607422.0f,  // 600000 (wealth 12) + 17422 % 10000
        2005215.0f, // 2000000 + 15215 % 10000
        432040.0f,  // 425000 + 7040
        705521.0f,  // 700000 (wealth 16) + 15521 % 10000
        206516.0f,  // 200000 (no such level) + 6516
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const CTeam& t = g_Teams[i];
        EXPECT_EQ(t.mi_id, 1101 + i);
        EXPECT_EQ(t.mf_balance, balances[i]);
        EXPECT_EQ(t.mi_coachId, i == 0 ? 0 : 70 + i);
        EXPECT_EQ(t.mf_jobSecurity, 100.0f);
        EXPECT_EQ(t.mb_humanManaged, 0);
        EXPECT_EQ(t.mb_playsToday, 0);
        EXPECT_EQ(t.mi_captain, -1);
        EXPECT_EQ(t.mi_wicketKeeper, -1);
        for (int32_t slot : t.mi_eleven)
            EXPECT_EQ(slot, -1);
    }

    // Squads in player order.
    const std::vector<std::vector<int32_t>> squads = {{1}, {1}, {2}, {3}, {4}, {5}};
    for (int i = 0; i < 6; ++i) {
        std::vector<int32_t> squad;
        for (int32_t slot : g_Teams[i].mi_squad)
            if (slot != 0)
                squad.push_back(slot);
        EXPECT_EQ(squad, squads[i]) << "club " << 1101 + i;
    }

    struct Block {
        int32_t type, wage, years;
    };
    struct Row {
        Block april, october;
    };
    const Row rows[] = {
        // Q0: ClearContract(0) twice on the April block; the central contract's type stays.
        {{CONTRACT_CENTRAL, 0, 0}, {CONTRACT_OVERSEAS, 700, 2}},
        // Q1 April (1101): rating 36 -> 14400 + 300061 x 0.0125 = 18150.76, x 1.4 (Test
        // average 55.6) = 25411.07, - 2000 (30152 % 3 = 2) = 23411; years 11794 % 4 = 2.
        // Q1 October (1102): 14400 + 7592.775 = 21992.775, x 1.4 = 30789.88, - 1500
        // (27727 % 3 = 1) = 29289; overseas: 1 year (20344 % 4 = 0 unused).
        {{CONTRACT_HOME_QUALIFIED, 23411, 2}, {CONTRACT_OVERSEAS, 29289, 1}},
        // Q2 April (1103): under 23: rating 13.2 x 0.005 x 2500 = 165, + 25065.19 = 25230.19,
        // x 0.5 = 12615.09, - 1000 (4818 % 3 = 0) = 11615; years 28409 % 4 = 1. October cleared.
        {{CONTRACT_HOME_QUALIFIED, 11615, 1}, {CONTRACT_FREE_AGENT, 0, 0}},
        // Q3: April cleared. October (1104): 23 today: rating 47 -> 18800 + 5400.5 = 24200.5,
        // x 1.4 (average 20) x 1.3 (301 wickets) x 0.75 (retired) = 33033.69, - 1500
        // (25042 % 3 = 1) = 31533; years 17801 % 4 = 1.
        {{CONTRACT_FREE_AGENT, 0, 0}, {CONTRACT_HOME_QUALIFIED, 31533, 1}},
        // Q4 (1105 twice): 22: rating 40 x 12.5 = 500, + 8819.01 = 9319.01, under the floor:
        // 12000 - 1000 (12042 % 3 = 0), years 6215 % 4 = 3; then again 12000 - 1000 (63 % 3 = 0),
        // years 24189 % 4 = 1. The October block is not touched.
        {{CONTRACT_HOME_QUALIFIED, 11000, 1}, {CONTRACT_HOME_QUALIFIED, 0, 0}},
        // Q5 April (1106): 37: rating 60 -> 24000 + 2581.45 = 26581.45, - 2000 (15812 % 3 = 2)
        // = 24581; years 15512 % 4 = 0. October -3: cleared.
        {{CONTRACT_HOME_QUALIFIED, 24581, 0}, {CONTRACT_FREE_AGENT, 0, 0}},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(::testing::Message() << "player Q" << i);
        const CPlayer& p = g_Players[i];
        EXPECT_EQ(p.m_aprilContract.mi_type, rows[i].april.type);
        EXPECT_EQ(p.m_aprilContract.mi_wage, rows[i].april.wage);
        EXPECT_EQ(p.m_aprilContract.mi_years, rows[i].april.years);
        EXPECT_EQ(p.m_octoberContract.mi_type, rows[i].october.type);
        EXPECT_EQ(p.m_octoberContract.mi_wage, rows[i].october.wage);
        EXPECT_EQ(p.m_octoberContract.mi_years, rows[i].october.years);

        // Nothing else of the player changes but the averages the demand recomputes.
        CPlayer expected = before[i];
        expected.m_aprilContract = p.m_aprilContract;
        expected.m_octoberContract = p.m_octoberContract;
        EXPECT_EQ(expected.m_aprilContract.m_joined.mi_year, before[i].m_aprilContract.m_joined.mi_year);
        EXPECT_EQ(expected.m_octoberContract.m_joined.mi_year, before[i].m_octoberContract.m_joined.mi_year);
        for (int block : {STATS_FIRST_CLASS, STATS_TEST}) {
            expected.m_stats[block].mf_battingAverage = p.m_stats[block].mf_battingAverage;
            expected.m_stats[block].mf_bowlingAverage = p.m_stats[block].mf_bowlingAverage;
        }
        ExpectSameRecord(expected, p, "Q" + std::to_string(i));
    }
}

// ------------------------------------------------------------------- staff

// A reputation or second rating of 0 or less is drawn, the reputation first.
TEST_F(GoldenDrawsWorldTest, StaffReader)
{
    for (int i = 0; i < 2; ++i) {
        CTeam t;
        t.mi_id = 1101 + i;
        g_Teams.push_back(t);
    }
    AddCountry(10, "Tenland");

    struct In {
        int32_t id, team, country;
        float reputation, second;
    };
    const In in[] = {
        {1, 1101, 0, 0.0f, 50.0f},   // reputation drawn
        {2, 1101, 10, 40.0f, -3.0f}, // second rating drawn; the last to name club 1101 coaches it
        {3, 0, 0, 0.0f, 0.0f},       // both drawn, reputation first
        {4, 1102, 0, 12.5f, 99.0f},  // nothing drawn
    };
    std::vector<CStaff> file;
    for (const In& s : in) {
        CStaff st;
        st.mi_id = s.id;
        rec::SetText(st.ms_firstName, "First");
        rec::SetText(st.ms_surname, "Last");
        st.mi_birthDay = s.id;
        st.mi_birthMonth = 2;
        st.mi_birthYear = 1960 + s.id;
        st.mi_nationality = 10;
        st.mi_otherNationality = s.id == 3 ? 4 : 0;
        st.mi_clubJob = s.team > 0 ? 1 : 0;
        st.mi_teamId = s.team;
        st.mi_nationalJob = s.country > 0 ? 1 : 0;
        st.mi_countryId = s.country;
        st.mf_reputation = s.reputation;
        st.mf_secondRating = s.second;
        file.push_back(st);
    }
    WriteDb(dbfile::STAFF, dbfile::EncodeStaff(file));
    GameSrand(31);
    LoadStaffDatabase();
    ASSERT_EQ(g_Staff.size(), 4u);

    // Generator from seed 31: 139 13240 17971 27503.
    const float reputation[] = {39.0f, 40.0f, 71.0f, 12.5f}; // 139 % 100; 17971 % 100
    const float second[] = {50.0f, 40.0f, 3.0f, 99.0f};      // 13240 % 100; 27503 % 100
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const CStaff& s = g_Staff[i];
        EXPECT_EQ(s.mi_id, in[i].id);
        EXPECT_STREQ(s.ms_firstName, "First");
        EXPECT_STREQ(s.ms_surname, "Last");
        EXPECT_EQ(s.mi_birthDay, in[i].id);
        EXPECT_EQ(s.mi_birthMonth, 2);
        EXPECT_EQ(s.mi_birthYear, 1960 + in[i].id);
        EXPECT_EQ(s.mi_nationality, 10);
        EXPECT_EQ(s.mi_otherNationality, i == 2 ? 4 : 0);
        EXPECT_EQ(s.mi_clubJob, in[i].team > 0 ? 1 : 0);
        EXPECT_EQ(s.mi_teamId, in[i].team);
        EXPECT_EQ(s.mi_nationalJob, in[i].country > 0 ? 1 : 0);
        EXPECT_EQ(s.mi_countryId, in[i].country);
        EXPECT_EQ(s.mf_reputation, reputation[i]);
        EXPECT_EQ(s.mf_secondRating, second[i]);
        EXPECT_EQ(s.mi_coachValue, 0);
        for (int32_t c : s.mi_careerCounters)
            EXPECT_EQ(c, 0);
        EXPECT_TRUE(s.mv_jobHistory.empty());
        EXPECT_TRUE(s.mv_trophies.empty());
        EXPECT_EQ(s.mb_humanControlled, 0);
    }
    EXPECT_EQ(g_Teams[0].mi_coachId, 2);
    EXPECT_EQ(g_Teams[0].mf_jobSecurity, 100.0f);
    EXPECT_EQ(g_Teams[1].mi_coachId, 4);
    EXPECT_EQ(g_Countries[0].mi_coachId, 2);
    EXPECT_EQ(g_Countries[0].mf_jobSecurity, 100.0f);
}

// ------------------------------------------------------- youth and renewal

namespace {

struct CGrown {
    const char* first;
    const char* surname;
    int32_t bowlingType, day, month, year;
    int32_t batting, bowling, fielding, favourite, keeper, keepingCatching, keepingMovement;
    // front foot, back foot, off side, on side, scoring speed, against pace, against spin,
    // consistency, movement, variation, bowling skill, far and near catching, speed, throwing
    int32_t skills[15];
};

// Writes a grown player's values into `p`.
void Apply(CPlayer& p, const CGrown& g)
{
    rec::SetText(p.ms_firstName, g.first);
    rec::SetText(p.ms_initials, std::string(1, g.first[0]).c_str());
    rec::SetText(p.ms_surname, g.surname);
    p.mi_bowlingType = g.bowlingType;
    p.mi_birthDay = g.day;
    p.mi_birthMonth = g.month;
    p.mi_birthYear = g.year;
    p.mi_battingPotential = g.batting;
    p.mi_bowlingPotential = g.bowling;
    p.mi_fieldingPotential = g.fielding;
    p.mi_favouritePosition = g.favourite;
    p.mi_keeperStatus = g.keeper;
    p.mi_keepingCatching = g.keepingCatching;
    p.mi_keepingMovement = g.keepingMovement;
    int32_t* skills[15] = {&p.mi_frontFoot,   &p.mi_backFoot,    &p.mi_offSide,   &p.mi_onSide,
                           &p.mi_scoringSpeed, &p.mi_againstPace, &p.mi_againstSpin, &p.mi_consistency,
                           &p.mi_movement,    &p.mi_variation,   &p.mi_bowlingSkill, &p.mi_farCatching,
                           &p.mi_nearCatching, &p.mi_speed,       &p.mi_throwingAccuracy};
    for (int i = 0; i < 15; ++i)
        *skills[i] = g.skills[i];
}

void WriteNameFiles()
{
    std::filesystem::create_directories("db/aus/names");
    auto write = [](const char* file, const char* text) {
        std::ofstream out(std::string("db/aus/names/") + file, std::ios::binary);
        out << text;
    };
    write("Tenland_fnames.csv", "4\nAled\nBryn\nCai\nDafydd\n");
    write("Tenland_snames.csv", "5\nMorgan\nPowell\nRees\nThomas\nVaughan\n");
    write("England_fnames.csv", "3\nEdward\nGeorge\nHenry\n");
    write("England_snames.csv", "2\nAshby\nBrook\n");
}

// Every statistics field set, so that what is cleared and what is kept shows.
void FillStats(CPlayerStats& s, int32_t base)
{
    s.mi_teamId = 1101;
    s.mi_furtherId = base + 1;
    int32_t* counters[] = {&s.mi_matches,       &s.mi_innings,         &s.mi_notOuts,           &s.mi_runs,
                           &s.mi_highScore,     &s.mi_ballsFaced,      &s.mi_hundreds,          &s.mi_fifties,
                           &s.mi_catches,       &s.mi_stumpings,       &s.mi_furtherCounters[0], &s.mi_furtherCounters[1],
                           &s.mi_ballsBowled,   &s.mi_maidens,         &s.mi_runsConceded,      &s.mi_wickets,
                           &s.mi_bestInningsWickets, &s.mi_bestInningsRuns, &s.mi_bestMatchWickets,
                           &s.mi_bestMatchRuns, &s.mi_haulsFirst,      &s.mi_haulsSecond};
    int32_t v = base + 2;
    for (int32_t* c : counters)
        *c = v++;
    s.mb_highScoreNotOut = 1;
    s.mf_battingAverage = 41.5f;
    s.mf_bowlingAverage = 27.25f;
    s.mf_ballsPerWicket = 55.5f;
    s.mf_runsPerBall = 0.75f;
    s.mi_reserved116 = base + 116;
    s.md_economy = 3.125;
    s.mi_seasonId = 362;
    s.mi_furtherValue = base + 132;
}

} // namespace

// Per youth player: the two names, the bowling type, the birth date, the
// two discarded draws, the role with its potentials, the bowling potential
// of a non-bowler, the nation factor (0.6 up to nation 10, 0.35 above), the
// derived skills (front foot, back foot and off side on their own, the rest
// in pairs sharing one value) and, for a club, the wage demand.
TEST_F(GoldenDrawsWorldTest, YouthPlayers)
{
    WriteNameFiles();
    AddCountry(10, "Tenland");
    AddCountry(11, "Elevenland"); // no name files: the fall-back lists
    g_Players.resize(8);
    for (size_t i = 0; i < g_Players.size(); ++i)
        g_Players[i].mi_id = static_cast<int32_t>(i);
    CTeam club;
    club.mi_id = 1101;
    club.mi_countryId = 10; // an October club
    club.mf_balance = 4000000.0f;
    club.mi_squad[0] = 5;
    club.mi_squad[1] = -1; // below 1: free
    club.mi_squad[2] = 6;
    g_Teams.push_back(club);

    GameSrand(2);
    ASSERT_EQ(GenerateYouthPlayers(1101, 3), 3);
    ASSERT_EQ(GenerateYouthPlayers(11, 2), 2);
    ASSERT_EQ(g_Players.size(), 13u);

    // The draws, in order, from seed 2:
    //  #8: names 45 % 4 = 1 Bryn, 29216 % 5 = 1 Powell; type 24198 % 7 (replaced below); born
    //      1 + 17795 % 30 = 6, 1 + 29484 % 12 = 1, 2007 + 19650 % 3 - 23 = 1984; 14590 and 26431
    //      thrown away; role 10705 % 100 = 5: a batsman: batting 55 + 18316 % 35 = 66, bowling
    //      10 + 5557 % 30 = 17, fielding 50 + 28189 % 40 = 79, position 1 + 12652 % 5 = 3, keeping
    //      1 + 606 % 10 = 7, type 0, keeping 1 + 32153 % 10 = 4; type 0: bowling 10 + 17829 % 10 = 19;
    //      nation 10: x 0.6 gives 39 and 11; front foot 39 - 30367 % 3 = 38 (29813 thrown away),
    //      back foot 39 - 28961 % 3 = 37, off side 38, on side and scoring speed 39 - 7167 % 3 = 39,
    //      against pace and spin 39 - 23440 % 3 = 38, consistency and movement 11 - 2424 % 3 = 11,
    //      variation and bowling skill 11, catching 79, speed and throwing 79 - 4489 % 3 = 78.
    //  #9: 27723 % 4 = 3 Dafydd, 7212 % 5 = 2 Rees; role 3749 % 100 = 49: a keeper, range
    //      21512 % 3 = 2: batting 55 + 18071 % 35 = 66 -> 39; bowling 10 + 17079 % 10, then
    //      10 + 20277 % 10 = 17 -> 10.
    //  #10: role 22095 % 100 = 95: a bowler of type 1 + 24838 % 6 = 5; bowling 40 + 16404 % 50 = 44
    //      -> 26; his bowling pairs 26 - 18267 % 3 and 26 - 10797 % 3 are still 26.
    //  #11, #12: nation 11 (x 0.35), names from the fall-back lists; #11's bowling 12 x 0.35 = 4:
    //      both bowling pairs redrawn, 5 + 6519 % 8 = 12 and 5 + 17089 % 8 = 6.
    // Skills: front foot, back foot, off side, on side, scoring speed, against pace, against spin,
    // consistency, movement, variation, bowling skill, far and near catching, speed, throwing.
    const CGrown grown[5] = {
        {"Bryn", "Powell", 0, 6, 1, 1984, 39, 11, 79, 3, 0, 7, 4,
         {38, 37, 38, 39, 39, 38, 38, 11, 11, 11, 11, 79, 79, 78, 78}},
        {"Dafydd", "Rees", 0, 22, 11, 1986, 39, 10, 74, 4, 1, 68, 54,
         {37, 39, 39, 39, 39, 38, 38, 9, 9, 9, 9, 73, 73, 72, 72}},
        {"Dafydd", "Thomas", 5, 26, 7, 1986, 11, 26, 74, 8, 0, 10, 5,
         {10, 11, 11, 9, 9, 11, 11, 26, 26, 26, 26, 72, 72, 72, 72}},
        {"George", "Brook", 0, 26, 5, 1985, 29, 4, 58, 3, 0, 6, 1,
         {29, 27, 27, 27, 27, 28, 28, 12, 12, 6, 6, 56, 56, 56, 56}},
        {"Edward", "Brook", 6, 28, 6, 1984, 8, 22, 87, 9, 0, 3, 7,
         {8, 7, 6, 7, 7, 8, 8, 22, 22, 20, 20, 86, 86, 86, 86}},
    };
    // The club's wage demands (October block, type 0 so the years are drawn):
    // #8 23 today: rating 20.7 x 400 = 8280 + 50000, x 0.5 (no first-class match) = 29140, - 1000
    //    (19599 % 3 = 0); years 18588 % 4 = 0.
    // #9 20: rating 31.2 x 12.5 = 390 + 50000, x 0.5 = 25195, - 1000 (1629 % 3 = 0); years 27097 % 4 = 1.
    // #10 20: rating 16 x 12.5 = 200 + 50000, x 0.5 = 25100, - 1500 (13057 % 3 = 1); years 15656 % 4 = 0.
    const int32_t wages[3] = {28140, 24195, 23600};
    const int32_t years[3] = {0, 1, 0};

    for (int i = 0; i < 5; ++i) {
        const int32_t index = 8 + i;
        const bool ofClub = i < 3;
        CPlayer e;
        e.mi_id = index;
        e.mb_generated = 1;
        e.mf_fitness = 100.0f;
        e.mi_nationality = ofClub ? 10 : 11;
        e.mi_octoberTeam = ofClub ? 1101 : 0;
        Apply(e, grown[i]);
        if (ofClub) {
            e.m_octoberContract.mi_wage = wages[i];
            e.m_octoberContract.mi_years = years[i];
            // The demand works out the first-class and Test averages: no innings, no wicket.
            for (int block : {STATS_FIRST_CLASS, STATS_TEST}) {
                e.m_stats[block].mf_battingAverage = -1.0f;
                e.m_stats[block].mf_bowlingAverage = 9999.16f;
            }
        }
        ExpectSameRecord(e, g_Players[static_cast<size_t>(index)], "youth player " + std::to_string(index));
    }

    // The club's free slots (below 1) in order; the national side has none.
    const int32_t squad[6] = {5, 8, 6, 9, 10, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g_Teams[0].mi_squad[i], squad[i]) << "slot " << i;

    // A movement line for each club player, dated today.
    ASSERT_EQ(g_PlayerMovements.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const CPlayerMovement& m = g_PlayerMovements[static_cast<size_t>(i)];
        EXPECT_EQ(m.mi_from, MOVEMENT_YOUTH);
        EXPECT_EQ(m.mi_to, 1101);
        EXPECT_EQ(m.mi_player, 8 + i);
        EXPECT_EQ(m.m_date.mi_day, 15);
        EXPECT_EQ(m.m_date.mi_month, 6);
        EXPECT_EQ(m.m_date.mi_year, 2007);
        EXPECT_EQ(m.m_date.mi_seasonId, 364);
    }
}

// The renewal of a retiring player: names, birth date, the batting or
// keeping or bowling potentials by what he was, the fielding potential when
// it was 20 or less, then the derived skills with the scoring speed drawn
// on its own.
TEST_F(GoldenDrawsWorldTest, RegeneratedPlayers)
{
    WriteNameFiles();
    AddCountry(10, "Tenland");
    AddCountry(11, "Elevenland");

    struct In {
        int32_t nation, favourite, keeper, fielding, batting, bowling, keepingCatching, keepingMovement;
    };
    const In in[3] = {
        {10, 4, 0, 60, 70, 30, 2, 3},   // a batsman
        {10, 3, 1, 20, 40, 10, 70, 71}, // a keeper batting 3: the batsman's draws, then the keeper's
        {11, 9, 0, 21, 12, 60, 4, 5},   // a bowler; fielding 21 is kept
    };
    g_Players.resize(1);
    for (int i = 0; i < 3; ++i) {
        CPlayer p = FileRecord(i + 1, "Old", "Timer");
        p.mi_nationality = in[i].nation;
        p.mi_favouritePosition = in[i].favourite;
        p.mi_keeperStatus = in[i].keeper;
        p.mi_fieldingPotential = in[i].fielding;
        p.mi_battingPotential = in[i].batting;
        p.mi_bowlingPotential = in[i].bowling;
        p.mi_keepingCatching = in[i].keepingCatching;
        p.mi_keepingMovement = in[i].keepingMovement;
        p.mi_bowlingType = 2;
        p.mi_morale = 55;
        p.mf_battingForm = 3.5f;
        p.mi_injuryDays = 9;
        p.mi_injuryTypeId = 4;
        p.mb_injured = 1;
        p.mf_fitness = 80.0f;
        p.mb_retiredOdis = 1;
        p.mb_retiringAtSeasonEnd = 1;
        p.mb_retired = 1;
        p.mb_centralContract = 1;
        for (int b = 0; b < STATS_BLOCK_COUNT; ++b)
            FillStats(p.m_stats[b], 100 * b);
        g_Players.push_back(p);
    }
    const std::vector<CPlayer> before = g_Players;

    GameSrand(5);
    for (int i = 1; i <= 3; ++i)
        RegeneratePlayer(i);

    // From seed 5:
    //  #1: 54 % 4 = 2 Cai, 28693 % 5 = 3 Thomas; born 16 (12255), 6 (24449), 1984 (27660);
    //      batting 45 + 31430 % 20 = 55, so bowling 5 + 23927 % 25 = 7; position 1 + 17649 % 5 = 5;
    //      keeping 1 + 27472 % 10 = 3, 1 + 32640 % 10 = 1; fielding 60 kept; the six batting
    //      skills, scoring speed 40 + 31193 % 30 = 63, the four bowling skills 7 - 25936 % 3 = 6
    //      and the four fielding skills 60 - 4352 % 3 = 58.
    //  #2: 19083 % 4 = 3 Dafydd, 26922 % 5 = 2 Rees; batting 45 + 4959 % 20 = 64, bowling
    //      5 + 16110 % 25, position, keeping; then the keeper: 15487 % 3 = 1: batting
    //      30 + 2583 % 30 = 33, bowling 5 + 13234 % 10 = 9, position 1 + 25386 % 5 = 2, keeping
    //      50 + 26006 % 25 = 56, 50 + 10954 % 25 = 54; fielding 45 + 14585 % 45 = 50.
    //  #3: 24166 % 3 = 1 George, 3238 % 2 = 0 Ashby (fall-back lists); batting 5 + 13389 % 15 = 14,
    //      bowling 45 + 31590 % 20 = 55, position 8 + 8393 % 3 = 10, keeping 2 and 7.
    // Skills: front foot, back foot, off side, on side, scoring speed, against pace, against spin,
    // consistency, movement, variation, bowling skill, far and near catching, speed, throwing.
    const CGrown grown[3] = {
        {"Cai", "Thomas", 2, 16, 6, 1984, 55, 7, 60, 5, 0, 3, 1,
         {54, 54, 53, 54, 63, 54, 55, 6, 6, 6, 6, 58, 58, 58, 58}},
        {"Dafydd", "Rees", 2, 12, 4, 1985, 33, 9, 50, 2, 1, 56, 54,
         {33, 32, 32, 32, 50, 31, 31, 7, 7, 7, 7, 48, 48, 48, 48}},
        {"George", "Ashby", 2, 2, 9, 1985, 14, 55, 21, 10, 0, 2, 7,
         {12, 12, 14, 12, 63, 13, 13, 55, 55, 55, 55, 19, 19, 19, 19}},
    };
    for (int i = 1; i <= 3; ++i) {
        CPlayer e = before[static_cast<size_t>(i)];
        Apply(e, grown[i - 1]);
        e.mb_generated = 1;
        e.mb_retiredTests = e.mb_retiredOdis = e.mb_retiringAtSeasonEnd = e.mb_retired = 0;
        e.mb_injured = 0;
        e.mf_fitness = 100.0f;
        e.mi_aprilTeam = e.mi_octoberTeam = 0;
        for (CPlayerStats& s : e.m_stats) {
            // The counters from the matches to the last before the averages.
            CPlayerStats cleared;
            cleared.mi_teamId = s.mi_teamId;
            cleared.mi_furtherId = s.mi_furtherId;
            cleared.mf_battingAverage = s.mf_battingAverage;
            cleared.mf_bowlingAverage = s.mf_bowlingAverage;
            cleared.mf_ballsPerWicket = s.mf_ballsPerWicket;
            cleared.mf_runsPerBall = s.mf_runsPerBall;
            cleared.mi_reserved116 = s.mi_reserved116;
            cleared.md_economy = s.md_economy;
            cleared.mi_seasonId = s.mi_seasonId;
            cleared.mi_furtherValue = s.mi_furtherValue;
            s = cleared;
        }
        ExpectSameRecord(e, g_Players[static_cast<size_t>(i)], "renewed player " + std::to_string(i));
    }
}

} // namespace

} // namespace goldendrawsworldtest
