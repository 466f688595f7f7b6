// The world generator: the same sources give the same bytes, the players it
// makes survive the loader's corrections unchanged, and a broken source is
// reported with its file and line instead of being written.
#include "tools/worldgen/WorldGen.h"

#include "world/FileIO.h"
#include "world/GameRand.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

const std::string DATA_DIR = KB_DATA_DIR;

fs::path TempDir(const std::string& name)
{
    fs::path dir = fs::temp_directory_path() / ("kb_worldgen_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::vector<uint8_t> Bytes(const fs::path& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(fileio::ReadFileBytes(path.string(), bytes)) << path;
    return bytes;
}

worldgen::CWorldSet BuildInMemory()
{
    GameSrand(worldgen::WORLD_SEED);
    worldgen::CWorldSet world;
    worldgen::BuildTables(DATA_DIR, world);
    world.m_names.Load(DATA_DIR, world.mv_countries, world.m_nameListKeys);
    worldgen::BuildStaffNames(world);
    worldgen::BuildPlayers(DATA_DIR, world);
    return world;
}

} // namespace

TEST(WorldGenTest, TwoRunsWriteTheSameBytes)
{
    fs::path first = TempDir("first");
    fs::path second = TempDir("second");
    worldgen::GenerateWorld(DATA_DIR, first.string());
    GameSrand(12345); // whatever the generator held before, the run seeds it
    worldgen::GenerateWorld(DATA_DIR, second.string());

    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first)) {
        if (!entry.is_regular_file())
            continue;
        fs::path relative = fs::relative(entry.path(), first);
        EXPECT_EQ(Bytes(entry.path()), Bytes(second / relative)) << relative;
        ++files;
    }
    // 21 tables, the four record files, the two ball-by-ball tables and a
    // name pair for each of the 16 nations.
    EXPECT_EQ(files, 21u + 6u + 32u);
    fs::remove_all(first);
    fs::remove_all(second);
}

// The players loader turns a non-bowler into a medium pacer when his bowling
// skill is above 25 or more than 15 above his front foot, and moves a
// tail-ender up the order when his front foot is above his bowling skill
// less 15; it redraws any of eight skills below 6. Generated players must
// come through all three unchanged.
TEST(WorldGenTest, PlayersSurviveTheLoaderCorrections)
{
    worldgen::CWorldSet world = BuildInMemory();
    ASSERT_GE(world.mv_players.size(), 600u);
    ASSERT_LE(world.mv_players.size(), 900u);
    for (size_t i = 1; i < world.mv_players.size(); ++i) {
        const CPlayer& p = world.mv_players[i];
        SCOPED_TRACE(std::string(p.ms_firstName) + " " + p.ms_surname);
        EXPECT_EQ(p.mi_id, static_cast<int>(i));
        if (p.mi_bowlingType == 0) {
            EXPECT_LE(p.mi_bowlingSkill, 25);
            EXPECT_LE(p.mi_bowlingSkill - 15, p.mi_frontFoot);
        }
        if (p.mi_favouritePosition >= 9) {
            EXPECT_LE(p.mi_frontFoot, p.mi_bowlingSkill - 15);
        }
        for (int skill : {p.mi_bowlingSkill, p.mi_scoringSpeed, p.mi_backFoot, p.mi_frontFoot, p.mi_offSide,
                          p.mi_onSide, p.mi_againstPace, p.mi_againstSpin}) {
            EXPECT_GE(skill, 6);
        }
    }
}

// A source error stops the run with the file and line that hold it.
TEST(WorldGenTest, BrokenSourceIsReportedWithItsLine)
{
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    };
    const Case cases[] = {
        {"field_settings.csv", "0,Standard,0,0,3,", "0,Standard,0,99,3,", "field_settings.csv:"},
        {"bowling_plan_balls.csv", "Keep It Tight,4,0,8001,9001,0,6", "Keep It Tight,4,0,8001,9001,0,7",
         "bowling_plans.csv:"},
        {"teams.csv", "1101,New South Wales Sentinels,NSW,1,1,1,20", "1101,New South Wales Sentinels,NSW,1,1,20",
         "teams.csv:"},
        // The season table is built back to the earliest season the history
        // names: none before 1850.
        {"history.csv", "355,10,1105,1101", "-355,10,1105,1101", "history season outside 50..423"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::path data = TempDir("data");
        fs::copy(DATA_DIR, data, fs::copy_options::recursive);
        std::ifstream in(data / c.file);
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        std::string source = text.str();
        size_t at = source.find(c.from);
        ASSERT_NE(at, std::string::npos);
        source.replace(at, std::string(c.from).size(), c.to);
        std::ofstream(data / c.file) << source;

        fs::path game = TempDir("game");
        try {
            worldgen::GenerateWorld(data.string(), game.string());
            ADD_FAILURE() << "no error reported";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fs::exists(game / "db" / "aus" / "db240782.dbj"));
        fs::remove_all(data);
        fs::remove_all(game);
    }
}

// A whole career is its parts added: counts summed, the better of the best
// figures kept (more wickets, or as many for fewer runs), and a part without
// a wicket never replaces the best figures.
TEST(WorldGenTest, CareerPartsAddUp)
{
    auto block = [](int runs, int high, int hundreds, int wickets, int bestW, int bestR, int fives) {
        CPlayerStats s;
        s.mi_matches = 10;
        s.mi_innings = 15;
        s.mi_runs = runs;
        s.mi_highScore = high;
        s.mi_hundreds = hundreds;
        s.mi_wickets = wickets;
        s.mi_bestInningsWickets = bestW;
        s.mi_bestInningsRuns = bestR;
        s.mi_bestMatchWickets = bestW;
        s.mi_bestMatchRuns = bestR;
        s.mi_haulsFirst = fives;
        return s;
    };
    struct Case {
        const char* name;
        CPlayerStats whole, part;
        int high, bestW, bestR;
    };
    const Case cases[] = {
        {"the part's better best innings and figures", block(900, 88, 0, 20, 4, 30, 0), block(500, 131, 1, 12, 6, 40, 1),
         131, 6, 40},
        {"as many wickets for fewer runs", block(900, 88, 0, 20, 5, 30, 1), block(500, 60, 0, 12, 5, 29, 1), 88, 5, 29},
        {"as many wickets for more runs stay", block(900, 88, 0, 20, 5, 30, 1), block(500, 60, 0, 12, 5, 31, 1), 88, 5,
         30},
        {"no wickets in the part", block(900, 88, 0, 20, 3, 30, 0), block(500, 60, 0, 0, 0, 0, 0), 88, 3, 30},
        {"no wickets in the whole", block(900, 88, 0, 0, 0, 0, 0), block(500, 60, 0, 2, 1, 50, 0), 88, 1, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayerStats whole = c.whole;
        worldgen::AddCareerBlock(whole, c.part);
        EXPECT_EQ(whole.mi_matches, 20);
        EXPECT_EQ(whole.mi_runs, c.whole.mi_runs + c.part.mi_runs);
        EXPECT_EQ(whole.mi_hundreds, c.whole.mi_hundreds + c.part.mi_hundreds);
        EXPECT_EQ(whole.mi_wickets, c.whole.mi_wickets + c.part.mi_wickets);
        EXPECT_EQ(whole.mi_haulsFirst, c.whole.mi_haulsFirst + c.part.mi_haulsFirst);
        EXPECT_EQ(whole.mi_highScore, c.high);
        EXPECT_EQ(whole.mi_bestInningsWickets, c.bestW);
        EXPECT_EQ(whole.mi_bestInningsRuns, c.bestR);
        EXPECT_EQ(whole.mi_bestMatchWickets, c.bestW);
        EXPECT_EQ(whole.mi_bestMatchRuns, c.bestR);
    }
}

// A one-day innings ends not out when the batsman's overs run out: a whole
// career of a hard-hitting opener stays within what fifty overs allow, and
// a one-day block's best match is its best innings.
TEST(WorldGenTest, OneDayCareersKeepToTheOvers)
{
    GameSrand(5);
    worldgen::CCareerPlan plan;
    plan.mi_position = 1;
    plan.mi_bowlPerMille = 970;
    worldgen::CCareerFormat f;
    f.mi_matches = 400;
    f.mb_oneDay = true;
    f.mf_battingAverage = 90.0f;
    f.mi_strikeRate = 100;
    f.mf_bowlingAverage = 15.0f;
    f.mf_economy = 4.0f;
    f.mi_oversMin = 10;
    f.mi_oversMax = 10;
    const CPlayerStats s = worldgen::InventCareerBlock(f, plan);
    EXPECT_GT(s.mi_hundreds, 0);
    EXPECT_LE(s.mi_highScore, 175); // the opener's most balls at a run a ball
    EXPECT_GT(s.mi_notOuts, s.mi_innings / 20);
    EXPECT_EQ(s.mi_bestMatchWickets, s.mi_bestInningsWickets);
    EXPECT_EQ(s.mi_bestMatchRuns, s.mi_bestInningsRuns);
    EXPECT_LE(s.mi_bestInningsWickets, 10);
    EXPECT_EQ(s.mi_haulsSecond > 0, s.mi_bestInningsWickets >= 5);
}
