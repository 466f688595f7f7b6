// The start-up sequence: one step per call with its text and percentage,
// the record books, the seams of the parts loaded elsewhere, and the two
// ranking competitions.
#include "DatabaseFixture.h"

#include "world/Calendar.h"
#include "world/RecordBooks.h"
#include "world/WorldLoad.h"

namespace worldloadtest {

namespace {

// Fixture for the start-up tests. The seams are global and outlive a test, and a callback set by a
// test may capture that test's locals by reference. Those locals are gone when the test body
// returns, so TearDown sets both seams to null before handing over to the base class. A seam that
// a new test sets belongs in this list too.
class WorldLoadTest : public DatabaseTest {
protected:
    void TearDown() override
    {
        for (StartupSeam seam : {StartupSeam::CAREER_INIT, StartupSeam::BALL_TEXT_TABLES})
            SetStartupSeam(seam, nullptr);
        DatabaseTest::TearDown();
    }
};

TEST_F(WorldLoadTest, StepsShowTheirTextsAndPercentages)
{
    // The row index is the step number, so inserting a step shifts the literal 13 and 14 used in
    // the loop below. The percentage reaches 100 at step 14 while three steps are still to run, so
    // only the done flag marks the end.
    struct Expected {
        const char* text;
        int percent;
    } table[] = {
        {"Loading... teams database", 10},
        {"Loading... countries database", 15},
        {"Loading... grounds database", 20},
        {"Loading... seasons database", 25},
        {"Loading... staff database", 30},
        {"Loading... competitions database", 34},
        {"Loading... rounds database", 40},
        {"Loading... conditions database", 45},
        {"Loading... competitions history database", 50},
        {"Loading... competition events database", 55},
        {"Loading... injuries database", 60},
        {"Loading... tours database", 70},
        {"Loading... test rankings database", 75},
        {"Loading... one day rankings database", 80},
        {"Loading... fields database", 100},
        {"Loading... AI modules", 100},
        {"Loading... initialising game data", 100},
        {"Loading... initialising game data", 100}, // the last step leaves the text
    };
    std::vector<std::string> order;
    // A stale book from an earlier load is emptied by step 14.
    g_RecordBooks[0] = CRecordBook(7);
    // Kind 7 and a score of 300 both differ from a fresh book of kind 1, so the comparison after
    // step 14 fails if either survives.
    g_RecordBooks[0].m_highestScores[0].mi_value = 300;
    // Both callbacks append to the same vector, which records how often each seam runs as well as
    // which comes first.
    SetStartupSeam(StartupSeam::CAREER_INIT, [&] { order.push_back("career"); });
    SetStartupSeam(StartupSeam::BALL_TEXT_TABLES, [&] { order.push_back("ball texts"); });

    CWorldLoader loader;
    for (size_t i = 0; i < std::size(table); ++i) {
        // NextStep is read before Step, so it names the step about to run: 0 on the first pass and
        // 17 on the last.
        EXPECT_EQ(loader.NextStep(), static_cast<int>(i));
        CLoadProgress p = loader.Step();
        EXPECT_EQ(p.text, table[i].text) << "step " << i;
        EXPECT_EQ(p.percent, table[i].percent) << "step " << i;
        EXPECT_EQ(p.done, i + 1 == std::size(table)) << "step " << i;
        // Step 13 must still leave the stale book alone, which pins the reset to step 14 exactly
        // and not to some earlier step.
        if (i == 13) {
            EXPECT_EQ(g_RecordBooks[0].mi_kind, 7);
        }
        if (i == 14) {
            // Kinds count from 1 and the array from 0, so kind 4 is held in g_RecordBooks[3].
            for (int32_t kind = 1; kind <= 4; ++kind)
                EXPECT_EQ(g_RecordBooks[kind - 1], CRecordBook(kind)) << kind; // no record files here
            for (const char* file : {"fcrecs.csv", "testrecs.csv", "larecs.csv", "odirecs.csv"})
                EXPECT_NE(Problem(std::string(file) + ": missing"), "") << file << AllProblems();
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"career", "ball texts"}));
    // Once done, further calls do nothing.
    CLoadProgress again = loader.Step();
    EXPECT_TRUE(again.done);
    EXPECT_EQ(again.text, "Loading... initialising game data");
    // The size is still 2, so the extra call ran neither seam again.
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(WorldLoadTest, LoadWorldReadsTheSetInOrder)
{
    CCalendar calendar;
    // Set to 1 so that the clearing done during the load can be seen afterwards.
    calendar.mb_realSurnames = 1;
    CCalendar* saved = g_pCalendar;
    g_pCalendar = &calendar;

    // A stale player and a stale problem from an earlier load go.
    g_Players.resize(2);
    DatabaseProblems().push_back("old");

    std::vector<CPlayer> players(2);
    // Player index 1 joins team id 1002, which is index 1 among the teams numbered from 1001. That
    // is why g_Teams[1] is later expected to hold 1 as its first squad entry.
    players[1].mi_aprilTeam = 1002;
    rec::SetText(players[1].ms_surname, "Made-up");
    rec::SetText(players[1].ms_dbSurname, "Real");
    std::vector<CTeam> teams(6);
    for (int i = 0; i < 6; ++i)
        teams[i].mi_id = 1001 + i;
    CStaff coach;
    coach.mi_id = 40;
    // Team id 1003 is index 2, so coach 40 is looked for on g_Teams[2].
    coach.mi_teamId = 1003;
    coach.mf_reputation = 10.0f;
    coach.mf_secondRating = 10.0f;
    std::vector<CStaff> staff = {coach};
    CCompetition shield;
    shield.mi_id = 1;
    shield.mi_matchType = 3; // four-day matches
    shield.mi_matchLength = 4;
    std::vector<CCompetition> competitions = {shield};
    std::vector<CCompetitionRound> rounds = {{1, 1, 190}};
    std::vector<CFieldingPosition> positions(2);
    positions[1].mi_attack = 4;
    CFieldSetting setting;
    // Refers to fielding position 1, whose attack value is 4; the other position keeps its
    // defaults, and the loaded setting must sum to 4.
    setting.mi_positions[0] = 1;
    std::vector<CFieldSetting> settings = {setting};
    WriteDb(dbfile::PLAYERS, dbfile::EncodePlayers(players));
    WriteDb(dbfile::TEAMS, dbfile::EncodeTeams(teams));
    WriteDb(dbfile::STAFF, dbfile::EncodeStaff(staff));
    WriteDb(dbfile::COMPETITIONS, dbfile::EncodeCompetitions(competitions));
    WriteDb(dbfile::ROUNDS, dbfile::EncodeRounds(rounds));
    WriteDb(dbfile::FIELDING_POSITIONS, dbfile::EncodeFieldingPositions(positions));
    WriteDb(dbfile::FIELD_SETTINGS, dbfile::EncodeFieldSettings(settings));

    EXPECT_TRUE(LoadWorld());
    // Restored before the first ASSERT, because a failing ASSERT returns at once and would leave
    // the global pointing at a destroyed local calendar.
    g_pCalendar = saved;

    EXPECT_EQ(calendar.mb_realSurnames, 0); // cleared before the players are read
    ASSERT_EQ(g_Players.size(), 2u);
    // The player carries two different surnames, so this shows that the made-up one stays in place
    // when the flag is cleared.
    EXPECT_STREQ(g_Players[1].ms_surname, "Made-up");
    ASSERT_EQ(g_Teams.size(), 6u);
    EXPECT_EQ(g_Teams[1].mi_squad[0], 1);
    EXPECT_EQ(g_Teams[2].mi_coachId, 40);
    // One competition comes from the file, and the ranking competitions 500 and 501 follow it in
    // that order.
    ASSERT_EQ(g_Competitions.size(), 3u);
    EXPECT_EQ(g_Competitions[0].mi_id, 1);
    // The round was written as {1, 1, 190}, yet its day number after the load is 8, so the load
    // has to work this value out.
    EXPECT_EQ(g_Competitions[0].mv_rounds.at(0).mi_dayNumber, 8);
    EXPECT_EQ(g_Competitions[1].mi_id, 500);
    EXPECT_EQ(g_Competitions[2].mi_id, 501);
    ASSERT_EQ(g_FieldSettings.size(), 1u);
    EXPECT_EQ(g_FieldSettings[0].mi_attackSum, 4);

    // The files not written are reported missing, and nothing else.
    EXPECT_EQ(Problem("old"), "");
    for (const char* file : {dbfile::COUNTRIES, dbfile::GROUNDS, dbfile::CLIMATES, dbfile::SEASONS,
                             dbfile::GROUP_TOURNAMENTS, dbfile::GROUP_TOURNAMENT_VALUES, dbfile::CONDITIONS,
                             dbfile::HISTORY, dbfile::EVENTS, dbfile::INJURIES, dbfile::TOURS, dbfile::TEST_RANKINGS,
                             dbfile::ODI_RANKINGS, dbfile::BOWLING_PLANS, "fcrecs.csv", "testrecs.csv", "larecs.csv",
                             "odirecs.csv"})
        EXPECT_NE(Problem(std::string(file) + ": missing"), "") << file;
    // Fourteen database files and four record files make 18. The exact count catches a problem
    // reported for any of the seven files that were written, which the loop above would miss.
    EXPECT_EQ(DatabaseProblems().size(), 18u) << AllProblems();
}

TEST_F(WorldLoadTest, RankingCompetitionsAreBuilt)
{
    CCompetition test = MakeTestRankingCompetition();
    EXPECT_EQ(test.mi_id, 500);
    EXPECT_STREQ(test.ms_name, "Test Rankings");
    EXPECT_EQ(test.mi_matchType, 1);
    EXPECT_EQ(test.mi_matchLength, 5);
    EXPECT_EQ(test.mi_state, 2); // in force from the start
    ASSERT_EQ(test.mv_conditions.size(), 5u);
    for (const CPlayingConditions& c : test.mv_conditions) {
        EXPECT_EQ(c.mi_competitionId, 500);
        // Lunch and tea fall inside the day, in order.
        auto minutes = [](const CDate& d) { return d.mi_hours * 60 + d.mi_minutes; };
        EXPECT_LT(minutes(c.m_startOfPlay), minutes(c.m_lunch));
        EXPECT_LT(minutes(c.m_lunch), minutes(c.m_endOfLunch));
        EXPECT_LT(minutes(c.m_endOfLunch), minutes(c.m_tea));
        EXPECT_LT(minutes(c.m_tea), minutes(c.m_endOfTea));
        EXPECT_LT(minutes(c.m_endOfTea), minutes(c.m_closeOfPlay));
        EXPECT_EQ(c.mi_oversPerDay, 90);
        EXPECT_GT(c.mi_newBallOvers, 0);
    }

    CCompetition odi = MakeOdiRankingCompetition();
    EXPECT_EQ(odi.mi_id, 501);
    EXPECT_EQ(odi.mi_matchType, 2);
    EXPECT_EQ(odi.mi_matchLength, 50);
    ASSERT_EQ(odi.mv_conditions.size(), 1u);
    EXPECT_EQ(odi.mv_conditions[0].mi_oversPerBowler, 10);

    for (const CCompetition* c : {&test, &odi}) {
        // Fatal on purpose, since the loop below indexes ten rows.
        ASSERT_EQ(c->mv_table.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            const CTableRow& row = c->mv_table[i];
            EXPECT_EQ(row.mi_teamId, i + 1);
            EXPECT_EQ(row.mi_competitionId, c->mi_id);
            // Comparing the encoded form with a freshly constructed row covers every encoded field
            // at once, without naming each counter.
            EXPECT_EQ(rec::Encode(row), rec::Encode(CTableRow(i + 1, c->mi_id))); // every counter empty
        }
    }
}

TEST_F(WorldLoadTest, ARankingCompetitionInTheFileIsNotBuiltAgain)
{
    // Uses the id of the built Test competition but leaves the table empty, so the two can be told
    // apart after the load.
    CCompetition ranking;
    ranking.mi_id = 500;
    ranking.mi_matchType = 1;
    ranking.mi_matchLength = 5;
    std::vector<CCompetition> competitions = {ranking};
    WriteDb(dbfile::COMPETITIONS, dbfile::EncodeCompetitions(competitions));
    LoadWorld();
    ASSERT_EQ(g_Competitions.size(), 2u);
    // A built competition would have ten rows here, so an empty table proves the one from the file
    // was kept. Only 501 is added, giving two competitions, and the clash is reported as a
    // problem.
    EXPECT_TRUE(g_Competitions[0].mv_table.empty());
    EXPECT_EQ(g_Competitions[1].mi_id, 501);
    EXPECT_NE(Problem("competition 500 is in the database already"), "") << AllProblems();
}

} // namespace

} // namespace worldloadtest
