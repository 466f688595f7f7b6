// Player histories: the two files in the saves folder, byte for byte, one
// player's lines read back, the season-end update, and damaged files.
#include "world/FileIO.h"
#include "world/PlayerHistory.h"
#include "world/Record.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace playerhistorytest {

namespace {

class PlayerHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kb_hist_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        ClearWorldTables();
        g_Players.resize(8);
        for (size_t i = 0; i < g_Players.size(); ++i)
            g_Players[i].mi_id = static_cast<int32_t>(i);
    }
    void TearDown() override
    {
        ClearWorldTables();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    std::string Path(const char* file) const { return m_folder + "/" + file; }

    std::vector<uint8_t> Bytes(const char* file) const
    {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(fileio::ReadFileBytes(Path(file), bytes)) << file;
        return bytes;
    }

    void Put(const char* file, const std::vector<uint8_t>& bytes) const
    {
        ASSERT_TRUE(fileio::WriteFileAtomic(Path(file), bytes));
    }

    static CPlayerHistoryEntry Line(int32_t player, int32_t team, int32_t season, int32_t runs)
    {
        CPlayerHistoryEntry line;
        line.mi_teamId = team;
        line.mi_furtherId = player;
        line.mi_seasonId = season;
        line.mi_matches = 3;
        line.mi_runs = runs;
        return line;
    }

    std::string m_folder;
};

// Little-endian int32 values.
std::vector<uint8_t> Ints(std::initializer_list<int32_t> values)
{
    std::vector<uint8_t> out;
    for (int32_t v : values) {
        const uint32_t u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<uint8_t>(u >> shift));
    }
    return out;
}

std::vector<int32_t> Runs(const std::vector<CPlayerHistoryEntry>& lines)
{
    std::vector<int32_t> runs;
    for (const CPlayerHistoryEntry& line : lines)
        runs.push_back(line.mi_runs);
    return runs;
}

TEST_F(PlayerHistoryTest, FilesForTwoLinesOfOnePlayerAndOneOfAnother)
{
    // Player 5's line comes first in the list: the writer sorts by id and
    // keeps player 3's two lines in their order.
    const std::vector<CPlayerHistoryEntry> lines = {Line(5, 1004, 365, 70), Line(3, 1001, 364, 120),
                                                    Line(3, 1001, 365, 45)};
    ASSERT_TRUE(WritePlayerHistoryFiles(m_folder, lines));

    EXPECT_EQ(Bytes(PLAYER_HISTORY_INDEX_FILE), Ints({0, -1, 1, -1, 2, -1, 3, 0, 4, -1, 5, 2}));

    const std::vector<uint8_t> data = Bytes(PLAYER_HISTORY_DATA_FILE);
    ASSERT_EQ(data.size(), 4u + 3 * 136);
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + 4), Ints({3}));
    // Each line: team at 0, player id at 4, matches at 8, runs at 20, season
    // at 128; every other byte zero.
    const int32_t expected[3][4] = {{1001, 3, 364, 120}, {1001, 3, 365, 45}, {1004, 5, 365, 70}};
    for (int n = 0; n < 3; ++n) {
        std::vector<uint8_t> want(136, 0);
        auto put = [&want](size_t at, int32_t v) {
            const std::vector<uint8_t> b = Ints({v});
            std::copy(b.begin(), b.end(), want.begin() + static_cast<std::ptrdiff_t>(at));
        };
        put(0, expected[n][0]);
        put(4, expected[n][1]);
        put(8, 3);
        put(20, expected[n][3]);
        put(128, expected[n][2]);
        EXPECT_EQ(std::vector<uint8_t>(data.begin() + 4 + 136 * n, data.begin() + 4 + 136 * (n + 1)), want)
            << "line " << n;
    }

    EXPECT_EQ(Runs(ReadPlayerHistory(m_folder, 3)), (std::vector<int32_t>{120, 45}));
    EXPECT_EQ(Runs(ReadPlayerHistory(m_folder, 5)), (std::vector<int32_t>{70}));
    for (int32_t nobody : {0, 4, 6, 7, -1, 1 << 28})
        EXPECT_TRUE(ReadPlayerHistory(m_folder, nobody).empty()) << nobody;
}

TEST_F(PlayerHistoryTest, NoLinesGiveTheEmptyFiles)
{
    // Before any file exists there is no history.
    EXPECT_TRUE(ReadPlayerHistory(m_folder, 0).empty());
    std::vector<CPlayerHistoryEntry> all = {Line(1, 1, 1, 1)};
    EXPECT_TRUE(ReadPlayerHistoryData(m_folder, all));
    EXPECT_TRUE(all.empty());

    ASSERT_TRUE(WritePlayerHistoryFiles(m_folder, {}));
    EXPECT_EQ(Bytes(PLAYER_HISTORY_DATA_FILE), Ints({0}));
    EXPECT_EQ(Bytes(PLAYER_HISTORY_INDEX_FILE), Ints({-1}));
    EXPECT_TRUE(ReadPlayerHistory(m_folder, 0).empty());

    DeletePlayerHistoryFiles(m_folder);
    EXPECT_FALSE(std::filesystem::exists(Path(PLAYER_HISTORY_DATA_FILE)));
    EXPECT_FALSE(std::filesystem::exists(Path(PLAYER_HISTORY_INDEX_FILE)));
}

TEST_F(PlayerHistoryTest, LinesOfPlayersWhoDoNotExistAreLeftOut)
{
    // Ids from a damaged save must not size the index file.
    ASSERT_TRUE(WritePlayerHistoryFiles(m_folder, {Line(-4, 1, 1, 10), Line(1, 1, 1, 20), Line(0x7fffffff, 1, 1, 30),
                                                   Line(8, 1, 1, 40)}));
    EXPECT_EQ(Bytes(PLAYER_HISTORY_INDEX_FILE), Ints({0, -1, 1, 0}));
    EXPECT_EQ(Runs(ReadPlayerHistory(m_folder, 1)), (std::vector<int32_t>{20}));
}

TEST_F(PlayerHistoryTest, DamagedFilesAreReadSafely)
{
    const std::vector<uint8_t> lineBytes = rec::Encode(Line(2, 1, 364, 99));
    auto data = [&lineBytes](int32_t count, int lines) {
        std::vector<uint8_t> bytes = Ints({count});
        for (int i = 0; i < lines; ++i)
            bytes.insert(bytes.end(), lineBytes.begin(), lineBytes.end());
        return bytes;
    };
    const std::vector<uint8_t> index = Ints({0, -1, 1, -1, 2, 0});
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        std::vector<uint8_t> index;
        bool dataReads;         // ReadPlayerHistoryData accepts it
        size_t allLines;        // lines it gives
        size_t playerLines;     // ReadPlayerHistory(2) gives
    } cases[] = {
        {"sound", data(2, 2), index, true, 2, 2},
        {"count 0", data(0, 2), index, true, 0, 0},
        {"negative count", data(-5, 2), index, true, 0, 0},
        {"empty data file", {}, index, true, 0, 0},
        {"count beyond the file", data(3, 2), index, false, 0, 2},
        {"huge count", data(0x7fffffff, 1), index, false, 0, 1},
        {"half a line", [&] { auto b = data(1, 1); b.resize(70); return b; }(), index, false, 0, 0},
        {"count cut short", {1, 0}, index, false, 0, 0},
        {"index says none", data(2, 2), Ints({-1}), true, 2, 0},
        {"index record missing", data(2, 2), Ints({0, -1, 1, -1}), true, 2, 0},
        {"index points past the data", data(2, 2), Ints({0, -1, 1, -1, 2, 9}), true, 2, 0},
        {"index points before the data", data(2, 2), Ints({0, -1, 1, -1, 2, -7}), true, 2, 0},
        {"index cut inside a record", data(2, 2), Ints({0, -1, 1, -1, 2}), true, 2, 0},
        {"index record names another player", data(2, 2), Ints({0, -1, 1, -1, 5, 0}), true, 2, 0},
        {"index record names nobody", data(2, 2), Ints({0, -1, 1, -1, -1, 0}), true, 2, 0},
    };
    for (const Case& c : cases) {
        Put(PLAYER_HISTORY_DATA_FILE, c.data);
        Put(PLAYER_HISTORY_INDEX_FILE, c.index);
        std::vector<CPlayerHistoryEntry> all;
        EXPECT_EQ(ReadPlayerHistoryData(m_folder, all), c.dataReads) << c.name;
        EXPECT_EQ(all.size(), c.allLines) << c.name;
        EXPECT_EQ(ReadPlayerHistory(m_folder, 2).size(), c.playerLines) << c.name;
    }
}

TEST_F(PlayerHistoryTest, SeasonEndAddsPlayedSeasonsAndDropsRetiringPlayers)
{
    // Earlier seasons: player 1 (retiring now), player 2 and player 6.
    ASSERT_TRUE(WritePlayerHistoryFiles(m_folder, {Line(1, 1001, 362, 11), Line(2, 1002, 362, 22), Line(6, 1003, 362, 66)}));

    // Player 0 played first-class and ODI cricket; his first-class block
    // still names another player in its second field.
    CPlayer& p0 = g_Players[0];
    p0.m_stats[STATS_SEASON_FIRST_CLASS] = Line(7, 1001, 364, 500);
    p0.m_stats[STATS_SEASON_ODI] = Line(0, 0, 364, 90);
    p0.m_stats[STATS_SEASON_LIST_A].mi_runs = 300; // runs without a match: no line
    // Player 1 played but retires: his old and new lines both go.
    g_Players[1].mb_retiringAtSeasonEnd = 1;
    g_Players[1].m_stats[STATS_SEASON_TEST] = Line(1, 0, 364, 12);
    // Player 2 did not play this season: he keeps his old line only.
    // Player 4 played List A and Test cricket.
    g_Players[4].m_stats[STATS_SEASON_LIST_A] = Line(4, 1002, 364, 41);
    g_Players[4].m_stats[STATS_SEASON_TEST] = Line(4, 0, 364, 42);

    ASSERT_TRUE(UpdatePlayerHistories(m_folder));

    EXPECT_EQ(Runs(ReadPlayerHistory(m_folder, 0)), (std::vector<int32_t>{500, 90}));
    EXPECT_EQ(ReadPlayerHistory(m_folder, 0).at(0).GetPlayerId(), 0);
    EXPECT_TRUE(ReadPlayerHistory(m_folder, 1).empty());
    EXPECT_EQ(Runs(ReadPlayerHistory(m_folder, 2)), (std::vector<int32_t>{22}));
    EXPECT_EQ(Runs(ReadPlayerHistory(m_folder, 4)), (std::vector<int32_t>{41, 42}));
    EXPECT_EQ(Runs(ReadPlayerHistory(m_folder, 6)), (std::vector<int32_t>{66}));
    EXPECT_TRUE(ReadPlayerHistory(m_folder, 7).empty());
}

// A season line is its block copied byte for byte: team, counters, best
// figures, hauls, the derived values, the reserved int, the season and the
// class code after it. The one field written is the second, which names the
// player the line belongs to: the same as the block's own for a labelled
// block, his index for a block whose second field is stale.
TEST_F(PlayerHistoryTest, SeasonLinesAreTheirBlocksCopiedWhole)
{
    // Every byte of the block distinct from zero and from its neighbours.
    std::vector<uint8_t> image(PLAYER_HISTORY_LINE_SIZE);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i + 1);
    image[29] = image[30] = image[31] = 0; // the padding after the not-out byte
    CPlayerStats block;
    ASSERT_TRUE(rec::Decode(std::span<const uint8_t>(image), block));
    block.mi_matches = 4;

    struct Case {
        const char* what;
        int32_t player;
        int32_t secondField;
    } cases[] = {
        {"labelled with the player's index", 5, 5},
        {"never labelled", 6, 0},
        {"naming another player", 2, 7},
    };
    for (const Case& c : cases) {
        g_Players[static_cast<size_t>(c.player)].m_stats[STATS_SEASON_LIST_A] = block;
        g_Players[static_cast<size_t>(c.player)].m_stats[STATS_SEASON_LIST_A].mi_furtherId = c.secondField;
    }
    ASSERT_TRUE(UpdatePlayerHistories(m_folder));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<CPlayerHistoryEntry> lines = ReadPlayerHistory(m_folder, c.player);
        ASSERT_EQ(lines.size(), 1u);
        CPlayerStats expected = block;
        expected.mi_furtherId = c.player;
        EXPECT_EQ(rec::Encode(static_cast<const CPlayerStats&>(lines[0])), rec::Encode(expected));
    }
}

TEST_F(PlayerHistoryTest, FailuresLeaveTheOldFiles)
{
    ASSERT_TRUE(WritePlayerHistoryFiles(m_folder, {Line(2, 1, 362, 22)}));
    const std::vector<uint8_t> index = Bytes(PLAYER_HISTORY_INDEX_FILE);

    // A data file shorter than its count: the update refuses rather than
    // rewrite the history without the lines it could not read.
    std::vector<uint8_t> shortData = Bytes(PLAYER_HISTORY_DATA_FILE);
    shortData[0] = 2;
    Put(PLAYER_HISTORY_DATA_FILE, shortData);
    g_Players[3].m_stats[STATS_SEASON_FIRST_CLASS] = Line(3, 1, 364, 33);
    EXPECT_FALSE(UpdatePlayerHistories(m_folder));
    EXPECT_EQ(Bytes(PLAYER_HISTORY_DATA_FILE), shortData);
    EXPECT_EQ(Bytes(PLAYER_HISTORY_INDEX_FILE), index);

    // A folder that does not exist cannot be written.
    EXPECT_FALSE(WritePlayerHistoryFiles(m_folder + "/missing", {Line(2, 1, 362, 22)}));
    EXPECT_FALSE(UpdatePlayerHistories(m_folder + "/missing"));
}

} // namespace

} // namespace playerhistorytest
