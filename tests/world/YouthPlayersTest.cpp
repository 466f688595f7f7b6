// Youth players for clubs and national sides, the regeneration of a
// retiring player and the new random names of every player.
#include "DatabaseFixture.h"

#include "world/Calendar.h"
#include "world/PlayerMovement.h"
#include "world/Record.h"
#include "world/YouthPlayers.h"

#include <set>

namespace youthplayerstest {

namespace {

constexpr int32_t TEST_NATION = 1;     // a Test nation: potentials x 0.6
constexpr int32_t ASSOCIATE = 14;      // x 0.35
constexpr int32_t APRIL_NATION = 2;    // its clubs play the April seasons
constexpr int32_t CLUB = 1101;         // of TEST_NATION
constexpr int32_t APRIL_CLUB = 1201;   // of APRIL_NATION

// These sets must match the Avalon lists that SetUp writes. The England names are in neither set,
// so a name drawn from the wrong lists is noticed.
const std::set<std::string> FIRST_NAMES = {"Alan", "Bruce", "Colin"};
const std::set<std::string> SURNAMES = {"Archer", "Baxter", "Carver"};

// Adds name lists, three countries, two clubs and eight players to the base fixture and puts a
// calendar set to 2007 in place of the global one. The static helpers state the rules that new and
// regenerated players share, so that both kinds of test check them alike.
class YouthPlayersTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        m_calendar.m_date.mi_year = 2007;
        m_oldCalendar = g_pCalendar;
        g_pCalendar = &m_calendar;
        g_PlayerMovements.clear();

        std::filesystem::create_directories("db/aus/names");
        WriteText("names/Avalon_fnames.csv", "3\nAlan\nBruce\nColin\n");
        // The first line gives the number of names that follow. This list ends its lines with a
        // carriage return and line feed, the one above with a line feed only. Surnames are
        // compared whole, so a carriage return left on the end would fail the name check.
        WriteText("names/Avalon_snames.csv", "3\r\nArcher\r\nBaxter\r\nCarver\r\n");
        // A nationality without lists of its own gets these names. With one name in each list the
        // result does not depend on the random draw.
        WriteText("names/England_fnames.csv", "1\nEdward\n");
        WriteText("names/England_snames.csv", "1\nEnglish\n");
        AddCountry(TEST_NATION, "Avalon");
        // No lists are written for Lyonesse, so players of this nation cannot be checked against
        // the Avalon names.
        AddCountry(APRIL_NATION, "Lyonesse");
        AddCountry(ASSOCIATE, "Avalon"); // shares the lists

        // Index 0 is the empty placeholder that squad slots cannot hold.
        g_Players.resize(8);
        // Each id equals its index. New players are expected to carry on that way, so the first
        // one appended to these eight gets id 8.
        for (size_t i = 0; i < g_Players.size(); ++i)
            g_Players[i].mi_id = static_cast<int32_t>(i);
        AddClub(CLUB, TEST_NATION);
        AddClub(APRIL_CLUB, APRIL_NATION);
    }
    void TearDown() override
    {
        // The global must stop pointing at m_calendar before the fixture is destroyed, or it would
        // be left dangling.
        g_pCalendar = m_oldCalendar;
        g_PlayerMovements.clear();
        DatabaseTest::TearDown();
    }

    static void WriteText(const std::string& file, const std::string& text)
    {
        // Binary mode keeps the line endings exactly as given on every platform, which the two
        // kinds of list above depend on.
        std::ofstream out("db/aus/" + file, std::ios::binary);
        out << text;
    }
    static void AddCountry(int32_t id, const char* name)
    {
        CCountry c;
        c.mi_id = id;
        rec::SetText(c.ms_name, name);
        g_Countries.push_back(c);
    }
    static void AddClub(int32_t id, int32_t country)
    {
        CTeam t;
        t.mi_id = id;
        t.mi_countryId = country;
        t.mf_balance = 400000.0f;
        g_Teams.push_back(t);
    }

    // Every name comes from the Avalon lists and the initials from the
    // first name.
    static void ExpectAvalonName(const CPlayer& p)
    {
        EXPECT_TRUE(FIRST_NAMES.count(p.ms_firstName)) << p.ms_firstName;
        EXPECT_TRUE(SURNAMES.count(p.ms_surname)) << p.ms_surname;
        // The initials are the bare first letter without a full stop, so Alan gives "A".
        EXPECT_EQ(std::string(p.ms_initials), std::string(1, p.ms_firstName[0]));
    }

    static void ExpectYouthBirth(const CPlayer& p)
    {
        EXPECT_GE(p.mi_birthDay, 1);
        EXPECT_LE(p.mi_birthDay, 30);
        EXPECT_GE(p.mi_birthMonth, 1);
        EXPECT_LE(p.mi_birthMonth, 12);
        // With the calendar at 2007 the birth year lies between 1984 and 1986.
        EXPECT_GE(p.mi_birthYear, 2007 - 23);
        EXPECT_LE(p.mi_birthYear, 2007 - 21);
    }

    // A skill grown from `potential`: the potential less 0..2 when that is
    // at least 5, else a redraw from 5..12.
    static void ExpectDerived(int32_t skill, int32_t potential, const char* what)
    {
        // A potential of 40 allows 38 to 40. A potential of 7 allows only 5 to 7, as even its
        // lowest result is still 5. A potential of 6 could give 4, which is redrawn, so anything
        // from 5 to 12 passes.
        const bool fromPotential = skill >= potential - 2 && skill <= potential && skill >= 5;
        const bool redrawn = potential - 2 < 5 && skill >= 5 && skill <= 12;
        EXPECT_TRUE(fromPotential || redrawn) << what << " " << skill << " from " << potential;
    }

    // The six batting skills from the batting potential, the bowling skills
    // from the bowling potential and the fielding skills from the fielding
    // potential.
    static void ExpectGrownSkills(const CPlayer& p)
    {
        for (int32_t skill :
             {p.mi_frontFoot, p.mi_backFoot, p.mi_offSide, p.mi_onSide, p.mi_againstPace, p.mi_againstSpin})
            ExpectDerived(skill, p.mi_battingPotential, "batting skill");
        for (int32_t skill : {p.mi_consistency, p.mi_movement, p.mi_variation, p.mi_bowlingSkill})
            ExpectDerived(skill, p.mi_bowlingPotential, "bowling skill");
        for (int32_t skill : {p.mi_farCatching, p.mi_nearCatching, p.mi_speed, p.mi_throwingAccuracy})
            ExpectDerived(skill, p.mi_fieldingPotential, "fielding skill");
    }

    CCalendar m_calendar;
    CCalendar* m_oldCalendar = nullptr;
};

// Player i of g_Players as a reference, after the table has grown.
const CPlayer& At(size_t i)
{
    // The call to at() throws on an index outside the table instead of reading past its end. The
    // reference holds only until g_Players grows again, so take a new one after generating more
    // players.
    return g_Players.at(i);
}

TEST_F(YouthPlayersTest, ClubYouthJoinTheClubForItsSeasonWithALogLineAWageAndASlot)
{
    struct Case {
        int32_t club;
        bool aprilSeason;
    } cases[] = {{CLUB, false}, {APRIL_CLUB, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.club);
        CTeam* team = FindTeam(c.club);
        // Slots 0..2 taken; 3 (0) and 4 (-1) are free, 5 taken, then free.
        std::fill(std::begin(team->mi_squad), std::end(team->mi_squad), 0);
        team->mi_squad[0] = 1, team->mi_squad[1] = 2, team->mi_squad[2] = 3;
        team->mi_squad[4] = -1;
        team->mi_squad[5] = 4;
        g_PlayerMovements.clear();
        // The size before the call is also the id of the first new player: 8 for the first club
        // and 11 for the second, which runs after three players have been added.
        const size_t first = g_Players.size();

        ASSERT_EQ(GenerateYouthPlayers(c.club, 3), 3);
        ASSERT_EQ(g_Players.size(), first + 3);
        // For the first club this reads 1, 2, 3, 8, 9, 4, 10, 0. The new players fill the free
        // slots in order, whether these held 0 or -1, and step over the taken slot 5. Slot 7 stays
        // 0 because there is no fourth player.
        const int32_t expectedSlots[] = {1, 2, 3, static_cast<int32_t>(first), static_cast<int32_t>(first + 1), 4,
                                         static_cast<int32_t>(first + 2), 0};
        for (int s = 0; s < 8; ++s)
            EXPECT_EQ(team->mi_squad[s], expectedSlots[s]) << "slot " << s;

        ASSERT_EQ(g_PlayerMovements.size(), 3u);
        // Log lines are expected in the order of the players, so line k belongs to the player at
        // first + k.
        for (size_t k = 0; k < 3; ++k) {
            const CPlayer& p = At(first + k);
            EXPECT_EQ(p.mi_id, static_cast<int32_t>(first + k));
            EXPECT_EQ(p.mi_nationality, FindTeam(c.club)->mi_countryId);
            EXPECT_EQ(p.mi_aprilTeam, c.aprilSeason ? c.club : 0);
            EXPECT_EQ(p.mi_octoberTeam, c.aprilSeason ? 0 : c.club);
            // The wage and years belong in the contract of the season the club plays in, the same
            // season whose team field is set above.
            const CContract& contract = c.aprilSeason ? p.m_aprilContract : p.m_octoberContract;
            EXPECT_GE(contract.mi_wage, 10000);
            EXPECT_LE(contract.mi_wage, 11000);
            EXPECT_GE(contract.mi_years, 0);
            EXPECT_LE(contract.mi_years, 3);
            const CPlayerMovement& line = g_PlayerMovements[k];
            EXPECT_EQ(line.mi_from, MOVEMENT_YOUTH);
            EXPECT_EQ(line.mi_to, c.club);
            EXPECT_EQ(line.mi_player, p.mi_id);
            EXPECT_EQ(line.m_date, m_calendar.m_date);
        }
    }
    // The table now holds 8 + 3 + 3 = 14 players. Index 10 is the last of the three made for CLUB,
    // just before the three made for APRIL_CLUB.
    ExpectAvalonName(At(g_Players.size() - 4)); // a CLUB player (Avalon)
}

TEST_F(YouthPlayersTest, NationalSideYouthHaveNoClubLogLineWageOrSlot)
{
    // A copy taken beforehand, because a reference to the club would change along with it and the
    // comparison at the end would prove nothing.
    const std::vector<CTeam> teamsBefore = {*FindTeam(CLUB)};
    const size_t first = g_Players.size();
    // The same function accepts a country's id in place of a club's, and the id alone decides
    // which kind of youth is made.
    ASSERT_EQ(GenerateYouthPlayers(TEST_NATION, 4), 4);
    ASSERT_EQ(g_Players.size(), first + 4);
    EXPECT_TRUE(g_PlayerMovements.empty());
    for (size_t i = first; i < g_Players.size(); ++i) {
        const CPlayer& p = At(i);
        EXPECT_EQ(p.mi_id, static_cast<int32_t>(i));
        EXPECT_EQ(p.mi_nationality, TEST_NATION);
        EXPECT_EQ(p.mi_aprilTeam, 0);
        EXPECT_EQ(p.mi_octoberTeam, 0);
        EXPECT_EQ(p.m_aprilContract, CContract{});
        EXPECT_EQ(p.m_octoberContract, CContract{});
        EXPECT_EQ(p.mb_generated, 1);
        EXPECT_EQ(p.mf_fitness, 100.0f);
        EXPECT_EQ(p.mi_battingHand, 0);
        EXPECT_EQ(p.mi_bowlingArm, 0);
        ExpectAvalonName(p);
        ExpectYouthBirth(p);
    }
    EXPECT_TRUE(std::equal(std::begin(teamsBefore[0].mi_squad), std::end(teamsBefore[0].mi_squad),
                           std::begin(FindTeam(CLUB)->mi_squad)));
}

TEST_F(YouthPlayersTest, AFullSquadStillGetsThePlayersAppendedWithoutASlot)
{
    CTeam* team = FindTeam(CLUB);
    // Each slot gets a value above 0, since both 0 and -1 count as free.
    for (int s = 0; s < CTeam::SQUAD_SLOTS; ++s)
        team->mi_squad[s] = s + 1;
    const CTeam before = *team;
    const size_t first = g_Players.size();
    // The return value counts the players made and not the slots filled, so it is 2 even though
    // the squad has no room.
    EXPECT_EQ(GenerateYouthPlayers(CLUB, 2), 2);
    EXPECT_EQ(g_Players.size(), first + 2);
    EXPECT_TRUE(std::equal(std::begin(before.mi_squad), std::end(before.mi_squad), std::begin(team->mi_squad)));
    // A player without a slot is still tied to the club through the team field.
    EXPECT_EQ(At(first + 1).mi_octoberTeam, CLUB);
}

TEST_F(YouthPlayersTest, NothingIsMadeForNoPlayersOrAnUnknownClub)
{
    const size_t before = g_Players.size();
    EXPECT_EQ(GenerateYouthPlayers(CLUB, 0), 0);
    EXPECT_EQ(GenerateYouthPlayers(CLUB, -3), 0);
    // The id 4444 matches neither a club nor a country set up here. The request must be refused
    // before anything is appended or logged, as the two checks below show.
    EXPECT_EQ(GenerateYouthPlayers(4444, 5), 0);
    EXPECT_EQ(g_Players.size(), before);
    EXPECT_TRUE(g_PlayerMovements.empty());
}

// Many youngsters of a Test nation and of an associate: each falls in one of
// the three roles with that role's potentials scaled by the nation's
// factor, and every skill grows from the potential it belongs to.
TEST_F(YouthPlayersTest, RolesPotentialsAndSkillsFollowTheNation)
{
    struct Range {
        int lo, hi;
    };
    struct RoleRanges {
        Range batting, bowling, fielding, position, keeping;
    };
    // Potentials before the factor: batsman, keeper, bowler.
    const RoleRanges raw[3] = {
        {{55, 89}, {10, 19}, {50, 89}, {1, 5}, {1, 10}},
        {{20, 89}, {10, 19}, {55, 84}, {1, 5}, {50, 69}},
        {{8, 37}, {40, 89}, {50, 89}, {8, 10}, {1, 10}},
    };
    for (int32_t nation : {TEST_NATION, ASSOCIATE}) {
        SCOPED_TRACE(nation);
        // The factor depends on the country id: 1 is within the first ten and gets 0.6, while 14
        // gets 0.35.
        const double factor = nation <= 10 ? 0.6 : 0.35;
        // Taken again for each nation, so that the second pass does not judge the first nation's
        // 300 players by the wrong factor.
        const size_t first = g_Players.size();
        ASSERT_EQ(GenerateYouthPlayers(nation, 300), 300);
        int roleCounts[3] = {};
        for (size_t i = first; i < g_Players.size(); ++i) {
            const CPlayer& p = At(i);
            // The role is not stored, so it is worked out from the record. Keeper status is tested
            // first, whatever the bowling type; of the others, a bowling type of 0 means a batsman
            // and anything else a bowler.
            const int role = p.mi_keeperStatus == 1 ? 1 : p.mi_bowlingType == 0 ? 0 : 2;
            ++roleCounts[role];
            const RoleRanges& r = raw[role];
            // The product is cut down to a whole number, so a raw 89 becomes 53 at 0.6 and 31 at
            // 0.35. The limits have to be scaled and cut in this way to match potentials that are
            // whole numbers themselves.
            auto scaled = [&](int v) { return static_cast<int>(v * factor); };
            EXPECT_GE(p.mi_battingPotential, scaled(r.batting.lo));
            EXPECT_LE(p.mi_battingPotential, scaled(r.batting.hi));
            EXPECT_GE(p.mi_bowlingPotential, scaled(r.bowling.lo));
            EXPECT_LE(p.mi_bowlingPotential, scaled(r.bowling.hi));
            EXPECT_GE(p.mi_fieldingPotential, r.fielding.lo); // not scaled
            EXPECT_LE(p.mi_fieldingPotential, r.fielding.hi);
            EXPECT_GE(p.mi_favouritePosition, r.position.lo);
            EXPECT_LE(p.mi_favouritePosition, r.position.hi);
            // Both keeping skills are checked as they stand, without the nation's factor, and only
            // the keeper's row expects 50 or more.
            for (int32_t keeping : {p.mi_keepingCatching, p.mi_keepingMovement}) {
                EXPECT_GE(keeping, r.keeping.lo);
                EXPECT_LE(keeping, r.keeping.hi);
            }
            if (role == 2) {
                EXPECT_GE(p.mi_bowlingType, 1);
                EXPECT_LE(p.mi_bowlingType, 6);
            }
            ExpectGrownSkills(p);
            ExpectDerived(p.mi_scoringSpeed, p.mi_battingPotential, "scoring speed");
        }
        // Without this a role that never came up would leave its ranges unchecked and the test
        // would still pass. With 300 players, more than ten of each are expected.
        for (int role = 0; role < 3; ++role)
            EXPECT_GT(roleCounts[role], 10) << "role " << role;
    }
}

TEST_F(YouthPlayersTest, RegenerationMakesAYoungPlayerOfTheSameKind)
{
    // A worn-out record: kind of player by favourite position and keeper
    // status; a low fielding potential is drawn afresh.
    struct Case {
        const char* kind;
        int32_t favouritePosition, keeperStatus, fieldingPotential;
        int battingLo, battingHi, bowlingLo, bowlingHi, positionLo, positionHi, keepingLo, keepingHi;
    } cases[] = {
        {"top order", 3, 0, 60, 45, 64, 5, 44, 1, 5, 1, 10},
        {"keeper batting low", 7, 1, 15, 25, 69, 5, 14, 1, 5, 50, 74},
        {"keeper batting high", 2, 1, 60, 25, 69, 5, 14, 1, 5, 50, 74},
        {"tail ender", 10, 0, 20, 5, 19, 45, 64, 8, 10, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The new values are drawn at random, so each kind is regenerated thirty times to exercise
        // more of its ranges.
        for (int round = 0; round < 30; ++round) {
            CPlayer& p = g_Players.at(5);
            // The record is rebuilt in full each round, because regeneration changes the fields
            // that decide the kind. The low-batting keeper starts at position 7 but ends between 1
            // and 5, and the next round has to start from 7 again.
            p = CPlayer{};
            p.mi_id = 5;
            rec::SetText(p.ms_firstName, "Old");
            p.mi_nationality = TEST_NATION;
            p.mi_secondNationality = 7;
            p.mi_aprilTeam = CLUB;
            p.mi_octoberTeam = CLUB;
            p.m_octoberContract.mi_wage = 50000;
            p.mi_bowlingType = 3;
            p.mi_bowlingArm = 1;
            p.mi_favouritePosition = c.favouritePosition;
            p.mi_keeperStatus = c.keeperStatus;
            p.mi_fieldingPotential = c.fieldingPotential;
            p.mb_retired = p.mb_retiringAtSeasonEnd = p.mb_retiredOdis = p.mb_retiredTests = p.mb_injured = 1;
            p.mf_fitness = 40.0f;
            for (CPlayerStats& s : p.m_stats) {
                s.mi_teamId = CLUB;
                s.mi_matches = 120;
                s.mi_runs = 4000;
                s.mb_highScoreNotOut = 1;
                s.mi_wickets = 50;
                s.mi_haulsSecond = 3;
                s.mf_battingAverage = 33.5f;
                s.mi_seasonId = 380;
            }
            // Regeneration works in place on the record that p refers to, so the old contract has
            // to be kept in a copy.
            const CPlayer old = p;

            RegeneratePlayer(5);
            const CPlayer& n = At(5);
            ExpectAvalonName(n);
            ExpectYouthBirth(n);
            EXPECT_EQ(n.mb_generated, 1);
            EXPECT_EQ(n.mb_retired + n.mb_retiringAtSeasonEnd + n.mb_retiredOdis + n.mb_retiredTests + n.mb_injured,
                      0);
            EXPECT_EQ(n.mf_fitness, 100.0f);
            EXPECT_EQ(n.mi_aprilTeam, 0);
            EXPECT_EQ(n.mi_octoberTeam, 0);
            // What stays.
            EXPECT_EQ(n.mi_id, 5);
            EXPECT_EQ(n.mi_secondNationality, 7);
            EXPECT_EQ(n.mi_bowlingType, 3);
            EXPECT_EQ(n.mi_bowlingArm, 1);
            // The two team fields are cleared but the October contract stays, so a wage in a
            // contract does not mean that the player has a club.
            EXPECT_EQ(n.m_octoberContract, old.m_octoberContract);
            for (const CPlayerStats& s : n.m_stats) {
                // Only the counts are cleared. The team, the season and the average keep their old
                // values, so 33.5 remains beside 0 matches and is not worked out again.
                EXPECT_EQ(s.mi_matches + s.mi_runs + s.mi_wickets + s.mi_haulsSecond + s.mb_highScoreNotOut, 0);
                EXPECT_EQ(s.mi_teamId, CLUB);
                EXPECT_EQ(s.mi_seasonId, 380);
                EXPECT_EQ(s.mf_battingAverage, 33.5f);
            }
            // The new kind.
            EXPECT_GE(n.mi_battingPotential, c.battingLo);
            EXPECT_LE(n.mi_battingPotential, c.battingHi);
            EXPECT_GE(n.mi_bowlingPotential, c.bowlingLo);
            EXPECT_LE(n.mi_bowlingPotential, c.bowlingHi);
            // A top-order player who is not a keeper may have up to 44 in bowling potential, but
            // only while his batting potential is below 55. From 55 upwards the limit is 29, so
            // the two cannot both be high.
            if (c.favouritePosition <= 6 && c.keeperStatus == 0 && n.mi_battingPotential >= 55) {
                EXPECT_LE(n.mi_bowlingPotential, 29);
            }
            EXPECT_GE(n.mi_favouritePosition, c.positionLo);
            EXPECT_LE(n.mi_favouritePosition, c.positionHi);
            EXPECT_EQ(n.mi_keeperStatus, c.keeperStatus);
            for (int32_t keeping : {n.mi_keepingCatching, n.mi_keepingMovement}) {
                EXPECT_GE(keeping, c.keepingLo);
                EXPECT_LE(keeping, c.keepingHi);
            }
            // Potentials above 20 survive unchanged: 60 stays 60, while 15 and 20 are replaced by
            // a draw from 45 to 89.
            if (c.fieldingPotential > 20) {
                EXPECT_EQ(n.mi_fieldingPotential, c.fieldingPotential);
            } else {
                EXPECT_GE(n.mi_fieldingPotential, 45);
                EXPECT_LE(n.mi_fieldingPotential, 89);
            }
            // Here the scoring speed has a range of its own for all four kinds, whereas for newly
            // made youth it is grown from the batting potential.
            EXPECT_GE(n.mi_scoringSpeed, 40);
            EXPECT_LE(n.mi_scoringSpeed, 69);
            ExpectGrownSkills(n);
        }
    }
}

TEST_F(YouthPlayersTest, RegeneratingAnIndexOutsideTheTableChangesNothing)
{
    const std::vector<CPlayer> before = g_Players;
    // The state of the random generator is compared as well. An index outside the table must be
    // turned away before a number is drawn, or every later draw in the game would shift.
    const uint32_t state = GameRandState();
    RegeneratePlayer(-1);
    // The size is the first index past the end. With eight players the valid ones are 0 to 7, so
    // -1 and 8 test both edges.
    RegeneratePlayer(static_cast<int>(g_Players.size()));
    EXPECT_EQ(g_Players, before);
    EXPECT_EQ(GameRandState(), state);
}

TEST_F(YouthPlayersTest, RandomisedNamesComeFromEachPlayersNationality)
{
    for (size_t i = 0; i < g_Players.size(); ++i) {
        // Odd indices get a nation with lists and even ones a nation without, so one call covers
        // both sources of names. Index 0, the placeholder, is renamed like the others.
        g_Players[i].mi_nationality = i % 2 ? TEST_NATION : 9; // 9 has no files
        // "Zzz" appears in none of the lists, so a player who was passed over fails in either
        // branch below.
        rec::SetText(g_Players[i].ms_firstName, "Zzz");
        rec::SetText(g_Players[i].ms_initials, "Z.Z.");
        rec::SetText(g_Players[i].ms_surname, "Zzz");
    }
    RandomiseAllNames();
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CPlayer& p = At(i);
        if (p.mi_nationality == TEST_NATION) {
            ExpectAvalonName(p);
        } else {
            EXPECT_STREQ(p.ms_firstName, "Edward");
            EXPECT_STREQ(p.ms_surname, "English");
            EXPECT_STREQ(p.ms_initials, "E");
        }
    }
}

} // namespace

} // namespace youthplayerstest
