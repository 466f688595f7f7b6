// What the readers make of the records they read: the players' fixes and
// draws, the count rules, coaches, pitch values, rounds and history,
// fielding names, attack sums and the order of the bowling plans.
#include "DatabaseFixture.h"

#include "world/Calendar.h"
#include "world/TeamOps.h"

#include <cmath>
#include <limits>

namespace databasetest {

namespace {

// A player with every skill set to `skill`, no teams and no bowling.
CPlayer PlainPlayer(int id, int32_t skill)
{
    CPlayer p;
    p.mi_id = id;
    // Pointers to the members let one loop set the skills that the loader's rules look at.
    for (int32_t* s : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offSide, &p.mi_onSide, &p.mi_againstPace,
                       &p.mi_againstSpin, &p.mi_scoringSpeed, &p.mi_bowlingSkill, &p.mi_consistency,
                       &p.mi_variation, &p.mi_movement})
        *s = skill;
    // Position 3 is not one that the batting-position rule moves, so a test that does not set a
    // position gets 3 back.
    p.mi_favouritePosition = 3;
    return p;
}

// Writes the players through the encoder and loads them the way the game does. It does not clear
// g_Players first, and the reader appends, so a second call in one test adds to the first.
void LoadPlayers(const std::vector<CPlayer>& players)
{
    std::filesystem::create_directories("db/aus");
    std::ofstream out("db/aus/db240782.dbj", std::ios::binary);
    std::vector<uint8_t> bytes = dbfile::EncodePlayers(players);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed by hand because the stream is still in scope during the load; without this, bytes
    // could still be in its buffer when the reader opens the file.
    out.close();
    LoadPlayersDatabase();
}

// Some fields in the file are overruled when a player is loaded: fitness, morale and injury start
// afresh, whatever was stored.
TEST_F(DatabaseTest, PlayersGetTheirStartingState)
{
    std::vector<CPlayer> players = {PlainPlayer(0, 50), PlainPlayer(1, 50), PlainPlayer(2, 50)};
    for (CPlayer& p : players) {
        // These stored values differ from what the loader should leave, so a reader that merely
        // copied the record would fail the checks below.
        p.mi_captaincy = 7;
        p.mb_injured = 1;
        p.mi_morale = 3;
    }
    LoadPlayers(players);
    ASSERT_EQ(g_Players.size(), 3u);
    EXPECT_EQ(g_Players[0].mi_captaincy, 7);
    EXPECT_EQ(g_Players[1].mi_captaincy, 20); // the file's second record, always
    EXPECT_EQ(g_Players[2].mi_captaincy, 7);
    for (const CPlayer& p : g_Players) {
        EXPECT_FLOAT_EQ(p.mf_fitness, 100.0f);
        // Morale is drawn, so the test checks the range 60..99; the stored 3 lies outside it and
        // cannot pass by chance.
        EXPECT_GE(p.mi_morale, 60);
        EXPECT_LE(p.mi_morale, 99);
        EXPECT_EQ(p.mb_injured, 0);
    }

    // The reader appends: an empty file adds nothing and keeps what is there.
    LoadPlayers({});
    EXPECT_EQ(g_Players.size(), 3u);
}

// A skill of 0 is replaced by a random one from 5 to 14, but only for the batting and bowling
// skills in the loader's list.
TEST_F(DatabaseTest, LowSkillsAreDrawnAndOthersStay)
{
    LoadPlayers({PlainPlayer(0, 0)});
    ASSERT_EQ(g_Players.size(), 1u);
    const CPlayer& p = g_Players[0];
    // The eight skills that are drawn again. Those checked after this loop keep their 0.
    for (int32_t skill : {p.mi_bowlingSkill, p.mi_scoringSpeed, p.mi_backFoot, p.mi_frontFoot, p.mi_offSide,
                          p.mi_onSide, p.mi_againstPace, p.mi_againstSpin}) {
        EXPECT_GE(skill, 5);
        EXPECT_LE(skill, 14);
    }
    // Not in the list of redrawn skills.
    EXPECT_EQ(p.mi_consistency, 0);
    EXPECT_EQ(p.mi_variation, 0);
    EXPECT_EQ(p.mi_movement, 0);
    EXPECT_EQ(p.mi_throwingAccuracy, 0);
    EXPECT_EQ(p.mi_keepingCatching, 0);

    // A skill of 6 is kept.
    ClearWorldTables();
    // The tables were cleared first because the reader appends; otherwise g_Players[0] would still
    // be the player with the drawn skills.
    LoadPlayers({PlainPlayer(0, 6)});
    EXPECT_EQ(g_Players[0].mi_frontFoot, 6);
    EXPECT_EQ(g_Players[0].mi_bowlingSkill, 6);
}

TEST_F(DatabaseTest, BowlingTypeAndBattingPositionRules)
{
    // A bowler of type 0 becomes type 4 when his bowling skill is above 25 or more than 15 above
    // his front-foot skill. A player at position 9 or 10 moves to 4 when his front foot beats his
    // bowling by more than 15, to 6 when it is merely above bowling minus 15, and otherwise stays.
    struct Case {
        int32_t type, bowlingSkill, frontFoot, favourite;
        int32_t expectType, expectFavourite;
    } cases[] = {
        {0, 26, 50, 3, 4, 3},  // a skilled type-0 bowler is a medium pacer
        {0, 25, 9, 3, 4, 3},   // 25 - 15 > 9
        {0, 25, 10, 3, 0, 3},  // 25 - 15 = 10: stays
        {0, 20, 40, 3, 0, 3},
        {7, 50, 50, 3, 4, 3},  // out of range becomes 0, then the rule applies
        {-1, 10, 50, 3, 0, 3}, // out of range becomes 0 and stays
        {3, 50, 10, 3, 3, 3},  // a real bowler keeps his type
        {2, 40, 50, 9, 2, 6},  // tail-ender batting well: 50 - 15 <= 40
        {2, 40, 70, 10, 2, 4}, // much better batsman: 70 - 15 > 40
        {2, 40, 20, 9, 2, 9},  // 20 is not above 40 - 15
    };
    std::vector<CPlayer> players;
    for (const Case& c : cases) {
        // The other skills are 30, and the lowest skill in the cases is 9, so the redraw of low
        // skills does not disturb the numbers the rules compare.
        CPlayer p = PlainPlayer(static_cast<int>(players.size()), 30);
        p.mi_bowlingType = c.type;
        p.mi_bowlingSkill = c.bowlingSkill;
        p.mi_frontFoot = c.frontFoot;
        p.mi_favouritePosition = c.favourite;
        players.push_back(p);
    }
    LoadPlayers(players);
    // The loops below pair players and cases by index, which works only if no player was dropped.
    ASSERT_EQ(g_Players.size(), players.size());
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(g_Players[i].mi_bowlingType, cases[i].expectType) << "case " << i;
        EXPECT_EQ(g_Players[i].mi_favouritePosition, cases[i].expectFavourite) << "case " << i;
    }
}

// With the calendar's switch on, the second surname stored in the record takes the place of the
// first, unless it is too short to be a name.
TEST_F(DatabaseTest, RealSurnamesReplaceTheSurname)
{
    CCalendar calendar;
    calendar.mb_realSurnames = 1;
    CCalendar* saved = g_pCalendar;
    // The loader reads the switch through the global pointer, so a local calendar is put in its
    // place for the length of the load.
    g_pCalendar = &calendar;
    std::vector<CPlayer> players = {PlainPlayer(0, 50), PlainPlayer(1, 50)};
    rec::SetText(players[0].ms_surname, "Invented");
    rec::SetText(players[0].ms_dbSurname, "Realname");
    rec::SetText(players[1].ms_surname, "Invented");
    // A single letter does not count as a surname, so this player keeps "Invented".
    rec::SetText(players[1].ms_dbSurname, "X");
    LoadPlayers(players);
    // Put back before the local calendar goes out of scope, as the global pointer would otherwise
    // be left pointing at a dead object.
    g_pCalendar = saved;
    EXPECT_STREQ(g_Players[0].ms_surname, "Realname");
    EXPECT_STREQ(g_Players[1].ms_surname, "Invented");
}

// ------------------------------------------------------------------- teams

std::vector<CTeam> SixTeams()
{
    std::vector<CTeam> teams(6);
    for (int i = 0; i < 6; ++i) {
        teams[i].mi_id = 1101 + i;
        teams[i].mi_countryId = 2;
        // The first team gets a coach id that is not positive, to show that it is turned into 0;
        // the others get 61 to 65.
        teams[i].mi_coachId = i == 0 ? -4 : 60 + i;
        teams[i].mi_wealthLevel = i;
    }
    return teams;
}

// One team too few and one too many are both refused as a whole. The refusal must come before the
// step that reworks the players' contracts.
TEST_F(DatabaseTest, TeamsFileMustHoldSixTeams)
{
    for (size_t count : {5u, 7u}) {
        ClearWorldTables();
        DatabaseProblems().clear();
        CPlayer p = PlainPlayer(0, 50);
        p.mi_aprilTeam = 1101;
        p.m_aprilContract.mi_wage = 1234;
        p.m_aprilContract.mi_type = 1;
        p.m_octoberContract.mi_wage = 777;
        // The player under test is at index 1, behind a plain player at index 0.
        LoadPlayers({PlainPlayer(0, 50), p});
        std::vector<CTeam> teams = SixTeams();
        teams.resize(count);
        if (count == 7)
            teams[6].mi_id = 1107;
        WriteDb(dbfile::TEAMS, dbfile::EncodeTeams(teams));
        LoadTeamsDatabase();
        EXPECT_TRUE(g_Teams.empty()) << count;
        // Unchanged wages show that the reader stopped before working out new demands or clearing
        // contracts.
        EXPECT_EQ(g_Players[1].m_aprilContract.mi_wage, 1234) << count;
        EXPECT_EQ(g_Players[1].m_octoberContract.mi_wage, 777) << count;
        EXPECT_NE(Problem("exactly 6"), "") << AllProblems();
    }
}

// Follows a complete teams load: balances are drawn, selections emptied, squads filled from the
// players' clubs and contracts settled. The players are loaded first because the teams' reader
// builds the squads from them.
TEST_F(DatabaseTest, TeamsAreReadyAfterLoading)
{
    // The player at index 0 has no club on purpose: an empty squad slot also holds 0, so he could
    // not be told apart from nobody.
    CPlayer none = PlainPlayer(0, 50);
    CPlayer april = PlainPlayer(1, 50);
    april.mi_aprilTeam = 1102;
    april.mi_birthYear = 1980;
    CPlayer both = PlainPlayer(2, 50);
    // Two different clubs for the two seasons: he belongs to the squads of both.
    both.mi_aprilTeam = 1103;
    both.mi_octoberTeam = 1104;
    CPlayer same = PlainPlayer(3, 50);
    same.mi_aprilTeam = 1103;
    same.mi_octoberTeam = 1103;
    CPlayer unknown = PlainPlayer(4, 50);
    unknown.mi_aprilTeam = 4321;
    // Has contract terms but no club in either season, so the terms have to disappear.
    CPlayer freeAgent = PlainPlayer(5, 50);
    freeAgent.m_aprilContract.mi_wage = 900;
    freeAgent.m_aprilContract.mi_years = 2;
    freeAgent.m_aprilContract.mi_type = CONTRACT_HOME_QUALIFIED;
    LoadPlayers({none, april, both, same, unknown, freeAgent});

    WriteDb(dbfile::TEAMS, dbfile::EncodeTeams(SixTeams()));
    // The same seed is set again after the load, so the checks can repeat the loader's random
    // draws.
    GameSrand(99);
    LoadTeamsDatabase();
    ASSERT_EQ(g_Teams.size(), 6u);
    GameSrand(99);
    for (int i = 0; i < 6; ++i) {
        const CTeam& t = g_Teams[i];
        // This matches only while the loader draws once per team, in table order, before any other
        // draw. An extra draw ahead of these would shift the expected balances. The random part
        // adds 0 to 9999.
        EXPECT_FLOAT_EQ(t.mf_balance, StartingBalanceForWealth(i) + static_cast<float>(GameRand() % 10000));
        EXPECT_FLOAT_EQ(t.mf_jobSecurity, 100.0f);
        // In the captain, wicket-keeper and eleven fields -1 means nobody, because 0 is a valid
        // player index. The squad slots below use 0 for empty instead.
        EXPECT_EQ(t.mi_captain, -1);
        EXPECT_EQ(t.mi_wicketKeeper, -1);
        EXPECT_EQ(t.mi_eleven[10], -1);
    }
    EXPECT_EQ(g_Teams[0].mi_coachId, 0); // not positive in the file
    EXPECT_EQ(g_Teams[1].mi_coachId, 61);

    // Squads in player index order; one slot for a player whose two seasons
    // name the same club; an unknown club is nobody's squad.
    EXPECT_EQ(g_Teams[1].mi_squad[0], 1);
    EXPECT_EQ(g_Teams[2].mi_squad[0], 2);
    EXPECT_EQ(g_Teams[2].mi_squad[1], 3);
    EXPECT_EQ(g_Teams[2].mi_squad[2], 0);
    EXPECT_EQ(g_Teams[3].mi_squad[0], 2);
    EXPECT_EQ(g_Teams[0].mi_squad[0], 0);

    // Wage demands for a club; a player without a club has his contract cleared.
    EXPECT_GT(g_Players[1].m_aprilContract.mi_wage, 0);
    EXPECT_EQ(g_Players[5].m_aprilContract.mi_wage, 0);
    EXPECT_EQ(g_Players[5].m_aprilContract.mi_years, 0);
    EXPECT_EQ(g_Players[5].m_aprilContract.mi_type, CONTRACT_FREE_AGENT);
}

TEST(TeamOps, StartingBalanceByWealth)
{
    // The amounts do not rise steadily with the level: 9 gives 625000 but 12 gives 600000. Levels
    // outside 0..20, here -1 and 21, give 200000, which is less than level 0 gets.
    struct Case {
        int32_t level;
        float balance;
    } cases[] = {{0, 300000.0f},  {8, 500000.0f},   {9, 625000.0f},   {12, 600000.0f}, {16, 700000.0f},
                 {17, 750000.0f}, {18, 1000000.0f}, {20, 2000000.0f}, {-1, 200000.0f}, {21, 200000.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(StartingBalanceForWealth(c.level), c.balance) << c.level;
}

// Resetting empties the coach market and sets the balance, wages and penalties to zero, but the
// season's starting budget has to survive it.
TEST(TeamOps, ResetFinancesKeepsTheSalaryBudget)
{
    CTeam team;
    // Each field gets a value other than its reset state, so a field the reset forgot would show
    // up.
    team.mv_coachMarket.push_back({COACHLIST_APPLIED, 4});
    team.mf_balance = 12.0f;
    team.mf_wages[3] = 5.0f;
    team.mf_penalties[11] = 2.0f;
    team.mi_seasonStartBudget = 777;
    team.ResetFinances();
    EXPECT_TRUE(team.mv_coachMarket.empty());
    EXPECT_FLOAT_EQ(team.mf_balance, 0.0f);
    EXPECT_FLOAT_EQ(team.mf_wages[3], 0.0f);
    EXPECT_FLOAT_EQ(team.mf_penalties[11], 0.0f);
    EXPECT_EQ(team.mi_seasonStartBudget, 777);
}

// --------------------------------------------------------- countries, staff

TEST_F(DatabaseTest, CountriesStartFromTheConstructor)
{
    CCountry c;
    c.mi_id = 3;
    c.mi_dbValue3 = 55;
    std::vector<CCountry> countries = {c};
    WriteDb(dbfile::COUNTRIES, dbfile::EncodeCountries(countries));
    LoadCountriesDatabase();
    ASSERT_EQ(g_Countries.size(), 1u);
    const CCountry& loaded = g_Countries[0];
    EXPECT_EQ(loaded.mi_loadMarker, 2);
    EXPECT_EQ(loaded.mi_dbValue3, 55);
    EXPECT_EQ(loaded.mi_coachId, -1);
    EXPECT_EQ(loaded.mi_captain, -1);
    EXPECT_EQ(loaded.mi_eleven[0], -1);
    EXPECT_EQ(loaded.mi_squadType, 2);
    EXPECT_EQ(loaded.mi_secondSquadType, 2);
}

// Builds a staff record with a fixed second rating, so that the tests vary just the links and the
// reputation.
CStaff Coach(int32_t id, int32_t teamId, int32_t countryId, float reputation)
{
    CStaff s;
    s.mi_id = id;
    s.mi_teamId = teamId;
    s.mi_countryId = countryId;
    s.mf_reputation = reputation;
    s.mf_secondRating = 50.0f;
    return s;
}

TEST_F(DatabaseTest, StaffBecomeCoachesOfTheirSides)
{
    // The sides are put straight into the tables, since the staff reader looks up teams and
    // countries that are already loaded.
    g_Teams.resize(3);
    g_Teams[0].mi_id = 1100;
    g_Teams[1].mi_id = 1101;
    g_Teams[1].mi_coachId = 9; // named by the teams file
    g_Teams[2].mi_id = 1102;
    g_Countries.resize(2);
    g_Countries[0].mi_id = 1;
    g_Countries[1].mi_id = 2;
    // The arguments are id, team, country and reputation, and 0 means no team or country. Coaches
    // 5 and 6 share a team, 6 also has a country, 7 has neither, and 8 names a team that does not
    // exist.
    std::vector<CStaff> staff = {Coach(5, 1101, 0, 40.0f), Coach(6, 1101, 2, 0.0f), Coach(7, 0, 0, -3.0f),
                                 Coach(8, 9999, 0, 10.0f)};
    WriteDb(dbfile::STAFF, dbfile::EncodeStaff(staff));
    LoadStaffDatabase();

    ASSERT_EQ(g_Staff.size(), 4u);
    EXPECT_EQ(g_Teams[1].mi_coachId, 6); // the last staff record naming the team wins
    EXPECT_FLOAT_EQ(g_Teams[1].mf_jobSecurity, 100.0f);
    EXPECT_EQ(g_Countries[1].mi_coachId, 6);
    EXPECT_FLOAT_EQ(g_Countries[1].mf_jobSecurity, 100.0f);
    // Nobody names country 1 or team 1102, so both keep their defaults, which differ: -1 for a
    // country and 0 for a team.
    EXPECT_EQ(g_Countries[0].mi_coachId, -1);
    EXPECT_EQ(g_Teams[2].mi_coachId, 0);
    // An unknown team goes to the first team, as the lookup has it.
    EXPECT_EQ(g_Teams[0].mi_coachId, 8);
    EXPECT_NE(Problem("unknown team 9999"), "") << AllProblems();

    EXPECT_FLOAT_EQ(g_Staff[0].mf_reputation, 40.0f);
    // Coaches 6 and 7 came with reputations 0 and -3. A reputation that is not positive is
    // replaced by a whole number from 0 to 99, hence the comparison with its floor; coach 5 keeps
    // his 40.
    for (int i : {1, 2}) {
        float r = g_Staff[i].mf_reputation;
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 99.0f);
        EXPECT_EQ(r, std::floor(r));
    }
}

// ---------------------------------------------------------------- grounds

TEST_F(DatabaseTest, GroundPitchValuesAndExtraTextFlag)
{
    // Comparisons with NaN are false, so a range check written as "too low or too high" would let
    // it through. It has to end up as 6 like other bad values.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A bounce is kept when it is above 0 and at most 10, so 0.5 and 10 stay while 0, 11 and -2
    // become 6. The flag is set when neither text is exactly "-"; "--" counts as a real text.
    struct Case {
        float bounce, expected;
        const char *text1, *text2;
        uint8_t flag;
    } cases[] = {
        {0.0f, 6.0f, "-", "Members", 0}, {11.0f, 6.0f, "Pavilion", "-", 0},  {10.0f, 10.0f, "A", "B", 1},
        {0.5f, 0.5f, "-", "-", 0},       {-2.0f, 6.0f, "Pavilion", "Hill", 1}, {nan, 6.0f, "--", "x", 1},
    };
    std::vector<CGround> grounds;
    for (const Case& c : cases) {
        CGround g;
        g.mi_id = static_cast<int32_t>(grounds.size());
        g.mf_bounce = c.bounce;
        // A turn inside the range has to come through unchanged, even next to a bounce that was
        // replaced.
        g.mf_turn = 5.0f;
        rec::SetText(g.ms_extraText1, c.text1);
        rec::SetText(g.ms_extraText2, c.text2);
        grounds.push_back(g);
    }
    WriteDb(dbfile::GROUNDS, dbfile::EncodeGrounds(grounds));
    LoadGroundsDatabase();
    ASSERT_EQ(g_Grounds.size(), grounds.size());
    for (size_t i = 0; i < grounds.size(); ++i) {
        EXPECT_FLOAT_EQ(g_Grounds[i].mf_bounce, cases[i].expected) << i;
        EXPECT_FLOAT_EQ(g_Grounds[i].mf_turn, 5.0f) << i;
        EXPECT_EQ(g_Grounds[i].mb_hasExtraTexts, cases[i].flag) << i;
    }
    EXPECT_NE(Problem("ground 1 \"\": bounce 11 outside 0..10, set to 6"), "") << AllProblems();
}

// ------------------------------------------------------------ competitions

TEST_F(DatabaseTest, CompetitionsFileMustHoldOneCompetition)
{
    CCompetition c;
    c.mi_id = 1;
    std::vector<CCompetition> two = {c, c};
    WriteDb(dbfile::COMPETITIONS, dbfile::EncodeCompetitions(two));
    LoadCompetitionsDatabase();
    EXPECT_TRUE(g_Competitions.empty());
    EXPECT_NE(Problem("exactly 1 record"), "") << AllProblems();
}

TEST_F(DatabaseTest, TeamIdsBeyondThirtyTwoAreReadAndDropped)
{
    CCompetition c;
    c.mi_id = 3;
    c.mi_matchType = 3;
    c.mi_matchLength = 4;
    c.mi_numTeams = 32;
    // Fills the 32 places a competition has for team ids, so the 32nd id, 1031, can be checked
    // after loading.
    for (int i = 0; i < 32; ++i)
        c.mi_teamIds[i] = 1000 + i;
    std::vector<CCompetition> one = {c};
    std::vector<uint8_t> file = dbfile::EncodeCompetitions(one);
    // 40 teams in the file: eight more ids after the 32.
    SetI32(file, 4 + 76, 40);
    // The ids are the last part of the record, so further ones can simply be appended to the file.
    // The reader must consume these eight without storing them, or they would be taken for
    // whatever comes next.
    for (int i = 32; i < 40; ++i)
        PutI32(file, 1000 + i);
    WriteDb(dbfile::COMPETITIONS, file);
    LoadCompetitionsDatabase();
    ASSERT_EQ(g_Competitions.size(), 1u);
    EXPECT_EQ(g_Competitions[0].mi_numTeams, 32);
    EXPECT_EQ(g_Competitions[0].mi_teamIds[31], 1031);
    EXPECT_NE(Problem("40 teams, only the first 32 kept"), "") << AllProblems();
    EXPECT_EQ(Problem("bytes after"), ""); // every id was read: the file stays in step
}

TEST_F(DatabaseTest, RoundDaysAndUnknownOwners)
{
    g_Competitions.resize(2);
    g_Competitions[0].mi_id = 1;
    g_Competitions[1].mi_id = 2;
    // The numbers are value, competition id and day. A day above 182 is counted from a second
    // start: 200 becomes 200 - 182 = 18 and 183 becomes 1, while 182 itself stays.
    std::vector<CCompetitionRound> rounds = {{1, 2, 200}, {2, 2, 182}, {3, 2, 183}, {4, 77, 5}};
    WriteDb(dbfile::ROUNDS, dbfile::EncodeRounds(rounds));
    LoadRoundsDatabase();
    const std::vector<CCompetitionRound>& r = g_Competitions[1].mv_rounds;
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].mi_dayNumber, 18);
    EXPECT_EQ(r[1].mi_dayNumber, 182);
    EXPECT_EQ(r[2].mi_dayNumber, 1);
    // Competition 77 does not exist: its round goes to the first competition.
    ASSERT_EQ(g_Competitions[0].mv_rounds.size(), 1u);
    EXPECT_EQ(g_Competitions[0].mv_rounds[0].mi_value, 4);
    EXPECT_NE(Problem("round 3 names unknown competition 77; attached to the first competition (id 1)"), "")
        << AllProblems();
}

// Each competition's own history is put in ascending season order, whatever the order in the file.
TEST_F(DatabaseTest, HistoryIsSortedBySeason)
{
    g_Competitions.resize(1);
    g_Competitions[0].mi_id = 4;
    // The numbers start with season and competition, followed by the winner. The seasons are out
    // of order, so an unsorted copy would fail.
    std::vector<CCompetitionHistoryEntry> history = {{366, 4, 1001, 1002}, {362, 4, 1003, 1004}, {364, 4, 1005, -1}};
    WriteDb(dbfile::HISTORY, dbfile::EncodeHistory(history));
    LoadCompetitionHistory();
    const std::vector<CCompetitionHistoryEntry>& h = g_Competitions[0].mv_history;
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].mi_seasonId, 362);
    EXPECT_EQ(h[1].mi_seasonId, 364);
    EXPECT_EQ(h[2].mi_seasonId, 366);
    // The winner moves along with its season: whole entries are sorted, not just the season
    // numbers.
    EXPECT_EQ(h[0].mi_winner, 1003);
    // The world list keeps the file's order.
    ASSERT_EQ(g_CompetitionHistory.size(), 3u);
    EXPECT_EQ(g_CompetitionHistory[0].mi_seasonId, 366);
}

// A record that names an unknown owner normally goes to the first entry of the owner table. With
// an empty table there is no first entry, so the link is dropped and reported.
TEST_F(DatabaseTest, NestedRecordsWithoutAnOwnerTableAreSkipped)
{
    // No competition and no group tournament loaded.
    std::vector<CPlayingConditions> conditions(1);
    std::vector<CCompetitionRound> rounds = {{1, 1, 10}};
    std::vector<CCompetitionHistoryEntry> history = {{364, 1, 1001, -1}};
    std::vector<dbfile::CGroupTournamentValue> values = {{505, 1, 3}};
    std::vector<CStaff> staff = {Coach(5, 1101, 2, 50.0f)};
    WriteDb(dbfile::CONDITIONS, dbfile::EncodeConditions(conditions));
    WriteDb(dbfile::ROUNDS, dbfile::EncodeRounds(rounds));
    WriteDb(dbfile::HISTORY, dbfile::EncodeHistory(history));
    WriteDb(dbfile::GROUP_TOURNAMENT_VALUES, dbfile::EncodeGroupTournamentValues(values));
    WriteDb(dbfile::STAFF, dbfile::EncodeStaff(staff));
    // None of the owner tables was loaded, so each of these readers has to check for an empty
    // table before it falls back to the first entry.
    LoadConditionsDatabase();
    LoadRoundsDatabase();
    LoadCompetitionHistory();
    LoadGroupTournamentData();
    LoadStaffDatabase();

    EXPECT_TRUE(g_Competitions.empty());
    EXPECT_TRUE(g_GroupTournaments.empty());
    EXPECT_EQ(g_CompetitionHistory.size(), 1u); // the world list has no owner
    ASSERT_EQ(g_Staff.size(), 1u);              // the coach is kept, linked to nothing
    // The numbers in the reports are record positions from 0, followed by the id of the owner that
    // was asked for.
    for (const char* text : {"condition 0 names competition 0, but no competition is loaded",
                             "round 0 names competition 1, but no competition",
                             "history entry 0 names competition 1", "no group tournament is loaded",
                             "staff record 0 names team 1101, but no team is loaded",
                             "staff record 0 names country 2, but no country is loaded"})
        EXPECT_NE(Problem(text), "") << text << "\n" << AllProblems();
}

TEST_F(DatabaseTest, GroupTournamentValueSlots)
{
    g_GroupTournaments.resize(2);
    g_GroupTournaments[0].mi_id = 505;
    g_GroupTournaments[1].mi_id = 506;
    // Slot 1 is the champion, 2 the runner-up, and 3 to 5 are the further places, so slot 4 lands
    // at index 4 - 3 = 1. Slots 6 and 0 lie outside that range and their values are dropped.
    std::vector<dbfile::CGroupTournamentValue> values = {{506, 1, 3}, {506, 4, 8}, {506, 6, 9}, {506, 0, 9}};
    WriteDb(dbfile::GROUP_TOURNAMENT_VALUES, dbfile::EncodeGroupTournamentValues(values));
    LoadGroupTournamentData();
    EXPECT_EQ(g_GroupTournaments[1].mi_champion, 3);
    EXPECT_EQ(g_GroupTournaments[1].mi_furtherPlaces[1], 8);
    EXPECT_EQ(g_GroupTournaments[1].mi_runnerUp, 0);
    // The dropped values must not end up in the first tournament either.
    EXPECT_EQ(g_GroupTournaments[0].mi_champion, 0);
    EXPECT_NE(Problem("slot 6 is not 1..5"), "") << AllProblems();
}

// ------------------------------------------------------------- tactics

TEST_F(DatabaseTest, FieldingPositionNames)
{
    std::vector<CFieldingPosition> positions(3);
    rec::SetText(positions[0].ms_name, "Bad/Pad");
    rec::SetText(positions[1].ms_name, "Bad/Padx");
    rec::SetText(positions[2].ms_name, "bad/pad");
    WriteDb(dbfile::FIELDING_POSITIONS, dbfile::EncodeFieldingPositions(positions));
    LoadFieldingPositions();
    ASSERT_EQ(g_FieldingPositions.size(), 3u);
    EXPECT_STREQ(g_FieldingPositions[0].ms_name, "Bat/Pad");
    EXPECT_STREQ(g_FieldingPositions[1].ms_name, "Bad/Padx");
    EXPECT_STREQ(g_FieldingPositions[2].ms_name, "bad/pad");
    // The mark is set by the reader for a position whose name was not changed, too.
    EXPECT_EQ(g_FieldingPositions[1].mb_loaded, 1);
}

TEST_F(DatabaseTest, FieldSettingsSumAttackAndDropBadPositions)
{
    // Attack values start at 3 and rise by one with the index, so a sum shows which positions were
    // added and position 0 also contributes.
    g_FieldingPositions.resize(37);
    for (size_t i = 0; i < g_FieldingPositions.size(); ++i)
        g_FieldingPositions[i].mi_attack = static_cast<int32_t>(i) + 3;
    std::vector<CFieldSetting> settings(4);
    rec::SetText(settings[0].ms_name, "Ring");
    for (int k = 0; k < 9; ++k)
        settings[1].mi_positions[k] = k * 4; // 0, 4, ..., 32
    rec::SetText(settings[2].ms_name, "Slip Cordon");
    // With 37 positions the valid indices are 0 to 36. One bad index among the nine is enough to
    // drop the whole setting, as is the -1 in the next one.
    settings[2].mi_positions[5] = 52;
    settings[3].mi_positions[0] = -1;
    settings[0].mb_spare = 1;
    WriteDb(dbfile::FIELD_SETTINGS, dbfile::EncodeFieldSettings(settings));
    LoadFieldSettings();

    // Two of the four settings remain. The dropped ones take no place in the table, while the
    // reports below still use their positions in the file.
    ASSERT_EQ(g_FieldSettings.size(), 2u);
    EXPECT_EQ(g_FieldSettings[0].mi_attackSum, 9 * 3); // all at position 0
    EXPECT_EQ(g_FieldSettings[0].mi_id, 0);
    // Position k * 4 has attack k * 4 + 3, so the nine add up to 27 + 4 * 36 = 171.
    EXPECT_EQ(g_FieldSettings[1].mi_attackSum, 9 * 3 + 4 * (0 + 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8));
    EXPECT_EQ(g_FieldSettings[1].mi_id, 1);
    EXPECT_EQ(Problem("field setting 2"),
              "db250601.dbj: field setting 2 \"Slip Cordon\": position index 52 out of range (37 positions), "
              "setting dropped");
    EXPECT_NE(Problem("field setting 3 \"\": position index -1 out of range"), "") << AllProblems();
}

// Builds a plan with one delivery per effort value; the effort is the last of a delivery's six
// numbers. The pace and spin bytes decide which list the plan joins.
CBowlingPlan Plan(int32_t id, std::vector<int32_t> efforts, uint8_t pace, uint8_t spin)
{
    CBowlingPlan plan;
    plan.mi_id = id;
    rec::SetText(plan.ms_name, ("Plan " + std::to_string(id)).c_str());
    for (int32_t e : efforts)
        plan.mv_balls.push_back({0, 0, 8001, 9001, 0, e});
    plan.mb_pace = pace;
    plan.mb_spin = spin;
    // Not zero, so the test can see that loading sets it back to 0.
    plan.mi_sideBall = 3;
    return plan;
}

// Loading sorts the plans into a pace and a spin list, each with the highest total effort first.
TEST_F(DatabaseTest, BowlingPlansByEffort)
{
    // The total efforts are 12, 30, 5, 0, 12 and 8. Plan 2 is marked for both kinds and must
    // appear in both lists; plans 1 and 5 tie at 12 and test the order of equals.
    std::vector<CBowlingPlan> plans = {Plan(1, {6, 6}, 1, 0),      Plan(2, {10, 10, 10}, 1, 1), Plan(3, {5}, 0, 0),
                                       Plan(4, {}, 0, 1),          Plan(5, {6, 6}, 1, 0),       Plan(6, {8}, 2, 0)};
    WriteDb(dbfile::BOWLING_PLANS, dbfile::EncodeBowlingPlans(plans));
    LoadBowlingPlans();

    ASSERT_EQ(g_PaceBowlingPlans.size(), 3u);
    EXPECT_EQ(g_PaceBowlingPlans[0].mi_id, 2); // effort 30 before 12
    EXPECT_EQ(g_PaceBowlingPlans[1].mi_id, 1); // equal efforts keep the file's order
    EXPECT_EQ(g_PaceBowlingPlans[2].mi_id, 5);
    EXPECT_FLOAT_EQ(g_PaceBowlingPlans[0].mf_totalEffort, 30.0f);
    EXPECT_EQ(g_PaceBowlingPlans[0].mi_sideBall, 0);
    ASSERT_EQ(g_SpinBowlingPlans.size(), 2u);
    EXPECT_EQ(g_SpinBowlingPlans[0].mi_id, 2);
    EXPECT_EQ(g_SpinBowlingPlans[1].mi_id, 4);
    // A plan without deliveries is still loaded; its total is 0, so it comes last.
    EXPECT_FLOAT_EQ(g_SpinBowlingPlans[1].mf_totalEffort, 0.0f);
    // The separate counters have to agree with the sizes of the two lists.
    EXPECT_EQ(g_PaceBowlingPlanCount, 3);
    EXPECT_EQ(g_SpinBowlingPlanCount, 2);
    // Plan 3 is for neither list; plan 6's pace byte is 2, not 1.
    EXPECT_NE(Problem("bowling plan 2 (id 3) \"Plan 3\" is marked for neither"), "") << AllProblems();
    EXPECT_NE(Problem("(id 6)"), "") << AllProblems();
}

} // namespace

} // namespace databasetest
