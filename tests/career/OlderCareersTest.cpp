// A career saved by an earlier version (its tours, all made when it began,
// hold no twenty-over international) loads onto this version's rules: its
// clubs get the larger handout for the month-ends past and budgets set
// from their balances, and its later seasons take the game's tours, with
// their twenty-over internationals. A career of this version loads as it
// was saved.
#include "NewCareerFixture.h"

#include "career/OlderCareers.h"
#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "career/ShellHooks.h"
#include "world/International.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace oldercareerstest {

namespace {

namespace fs = std::filesystem;

bool HasTwentyOver(const CTour& tour)
{
    return std::any_of(tour.mv_actions.begin(), tour.mv_actions.end(),
                       [](const CTourAction& a) { return a.mi_type == TOURACTION_TWENTY_OVER; });
}

class OlderCareersTest : public NewCareerTest {
protected:
    void SetUp() override
    {
        NewCareerTest::SetUp();
        m_folder = fs::temp_directory_path() / ("kb-older-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        SetSavesFolder(m_folder.string());
        // Past the first month-end (28 April).
        RunDays(30, [] { return false; });
        ASSERT_EQ(m_calendar.m_date.mi_month, 5);
        m_season = m_calendar.m_date.mi_seasonId;
    }
    void TearDown() override
    {
        SetSavesFolder("");
        fs::remove_all(m_folder);
        NewCareerTest::TearDown();
    }

    // The career as the earlier version made it: no twenty-over
    // international in any tour or fixture (its one-day tours played
    // one-day internationals only), the first season's budgets.
    static void MakeItOlder()
    {
        for (CTour& tour : g_Tours)
            std::erase_if(tour.mv_actions,
                          [](const CTourAction& a) { return a.mi_type == TOURACTION_TWENTY_OVER; });
        for (CFixture& f : g_Fixtures)
            if (f.mi_competitionId == COMPID_INT_T20)
                f.mi_competitionId = COMPID_ODI_RANKING;
        for (CTeam& club : g_Teams)
            club.mi_seasonStartBudget = 123456;
    }

    // Saved, and loaded as the game loads it: from the game's folder, where
    // its tours database is read.
    void SaveAndLoad(bool fromGameFolder = true)
    {
        std::string error;
        ASSERT_TRUE(SaveGame(m_folder.string(), "Career.scc", false, error)) << error;
        const fs::path cwd = fs::current_path();
        if (fromGameFolder)
            fs::current_path(KB_GAME_DIR_PATH);
        const bool loaded = LoadGame(m_folder.string(), "Career.scc", false, error);
        fs::current_path(cwd);
        ASSERT_TRUE(loaded) << error;
    }

    fs::path m_folder;
    int32_t m_season = 0;
};

TEST_F(OlderCareersTest, AnOlderCareerGetsTheHandoutItMissedBudgetsAndLaterToursWithTwentyOvers)
{
    MakeItOlder();
    ASSERT_FALSE(std::any_of(g_Tours.begin(), g_Tours.end(), HasTwentyOver));
    const std::vector<CTeam> teams = g_Teams;
    std::vector<CTour> thisSeason;
    for (const CTour& t : g_Tours)
        if (t.mi_seasonId <= m_season)
            thisSeason.push_back(t);

    ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
    ASSERT_EQ(ShellStandIn().mv_messages.size(), 1u);
    EXPECT_EQ(ShellStandIn().mv_messages[0],
              "Saved by an earlier version: the clubs get this version's larger handout for the months past, and "
              "budgets that follow their balances. Twenty-over internationals come from next season.");

    // One month-end (28 April) at 10000 more; the budgets from the balances.
    ASSERT_EQ(g_Teams.size(), teams.size());
    for (size_t i = 0; i < teams.size(); ++i) {
        SCOPED_TRACE(teams[i].mi_id);
        const bool paid = teams[i].mi_id < 3000;
        EXPECT_EQ(g_Teams[i].mf_balance, teams[i].mf_balance + (paid ? 10000.0f : 0.0f));
        if (teams[i].mi_id < 5000) {
            EXPECT_EQ(g_Teams[i].mi_seasonStartBudget, static_cast<int32_t>(g_Teams[i].mf_balance / 2.0f));
        }
    }
    // This season's tours as they were; later ones hold twenty-over matches.
    std::vector<CTour> kept;
    size_t later = 0, laterWithTwentyOvers = 0;
    for (const CTour& t : g_Tours) {
        if (t.mi_seasonId <= m_season) {
            kept.push_back(t);
        } else {
            ++later;
            laterWithTwentyOvers += HasTwentyOver(t) ? 1 : 0;
        }
    }
    ASSERT_EQ(kept.size(), thisSeason.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].mi_id, thisSeason[i].mi_id);
        EXPECT_EQ(kept[i].mv_actions.size(), thisSeason[i].mv_actions.size());
    }
    EXPECT_GT(later, 0u);
    EXPECT_GT(laterWithTwentyOvers, 0u) << later << " later tours";

    // Loaded again, it is a career of this version: nothing more changes.
    ShellStandIn().mv_messages.clear();
    const std::vector<CTeam> upgraded = g_Teams;
    ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
    EXPECT_TRUE(ShellStandIn().mv_messages.empty());
    for (size_t i = 0; i < upgraded.size(); ++i) {
        EXPECT_EQ(g_Teams[i].mf_balance, upgraded[i].mf_balance);
        EXPECT_EQ(g_Teams[i].mi_seasonStartBudget, upgraded[i].mi_seasonStartBudget);
    }
}

// Without the game's tours (a database that cannot be read) the money is
// brought over all the same, the tours stay, and the player is told that
// the career plays no twenty-over internationals.
TEST_F(OlderCareersTest, WithoutTheGamesToursTheOlderCareerIsToldItPlaysNoTwentyOvers)
{
    MakeItOlder();
    const size_t tours = g_Tours.size();
    ASSERT_NO_FATAL_FAILURE(SaveAndLoad(false));
    ASSERT_EQ(ShellStandIn().mv_messages.size(), 1u);
    EXPECT_TRUE(ShellStandIn().mv_messages[0].ends_with(
        " Its tours hold no twenty-over internationals; a new career's do."))
        << ShellStandIn().mv_messages[0];
    EXPECT_EQ(g_Tours.size(), tours);
    EXPECT_FALSE(std::any_of(g_Tours.begin(), g_Tours.end(), HasTwentyOver));
    EXPECT_NE(FindTeam(USER_CLUB)->mi_seasonStartBudget, 123456);
}

// A career of this version loads with its money and tours as saved: one
// whose tours hold twenty-over internationals, and one near its end whose
// tours have none left to play but whose fixtures held some.
TEST_F(OlderCareersTest, ACareerOfThisVersionLoadsAsSaved)
{
    ASSERT_TRUE(std::any_of(g_Tours.begin(), g_Tours.end(), HasTwentyOver));
    ASSERT_TRUE(std::any_of(g_Fixtures.begin(), g_Fixtures.end(),
                            [](const CFixture& f) { return f.mi_competitionId == COMPID_INT_T20; }));
    for (const bool toursWithTwentyOvers : {true, false}) {
        SCOPED_TRACE(toursWithTwentyOvers ? "tours with twenty-over internationals" : "none left in its tours");
        if (!toursWithTwentyOvers)
            for (CTour& tour : g_Tours)
                std::erase_if(tour.mv_actions,
                              [](const CTourAction& a) { return a.mi_type == TOURACTION_TWENTY_OVER; });
        ShellStandIn().mv_messages.clear();
        for (CTeam& club : g_Teams)
            club.mi_seasonStartBudget = 123456;
        const std::vector<CTeam> teams = g_Teams;
        const size_t tours = g_Tours.size();
        ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
        EXPECT_TRUE(ShellStandIn().mv_messages.empty());
        for (size_t i = 0; i < teams.size(); ++i) {
            EXPECT_EQ(g_Teams[i].mf_balance, teams[i].mf_balance);
            EXPECT_EQ(g_Teams[i].mi_seasonStartBudget, 123456);
        }
        EXPECT_EQ(g_Tours.size(), tours);
    }
}

} // namespace

} // namespace oldercareerstest
