// Match recording files, the playback rewind and the ball-by-ball text tables.
#include "engine/EngineStartup.h"
#include "engine/ReplayList.h"
#include "engine/ReplayStore.h"
#include "engine/ReplayStream.h"
#include "tests/world/DatabaseFixture.h"
#include "world/Database.h"
#include "world/FileIO.h"
#include "world/WorldLoad.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace replaylisttest {

namespace {

// Checks that a list of replays survives a trip through a file, that unusable files are refused,
// that the player starts cleanly, and that two text tables load from CSV. The helpers build
// replays with known numbers and move raw bytes to and from disk, so the tests can compare layouts
// and cut or patch a good file. Reading, playback and table loading all work on globals, which is
// why the fixtures clear them around the tests. A failed read is recognised by a marker list that
// must still be in place afterwards.
CBallReplay ReplayEndingAt(int32_t endTime, int events)
{
    CBallReplay r;
    r.mi_endTime = endTime;
    r.mi_runs = endTime % 7;
    // Codes count up from 141, so the second event carries 142 and a swapped or lost event would
    // show after reading back.
    for (int i = 0; i < events; ++i) {
        CMatchViewEvent e;
        e.mi_code = 141 + i;
        e.mi_end = endTime;
        // Events start out fired, so a test can tell which ones a rewind has cleared.
        e.mb_fired = 1;
        r.mv_events.push_back(e);
    }
    return r;
}

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    // EXPECT rather than ASSERT, because GoogleTest's fatal checks cannot be used in a function
    // that returns a value. A failed read is recorded and the caller goes on with whatever is in
    // the vector.
    EXPECT_TRUE(fileio::ReadFileBytes(path, bytes));
    return bytes;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // Opening this way truncates, so a loop may reuse one file name with shorter contents and no
    // old tail remains.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class ReplayListTest : public ::testing::Test {
protected:
    // The list, the player and the view are globals that outlive a test, so they are cleared
    // before as well as after.
    void SetUp() override { ResetPlayer(); }
    void TearDown() override { ResetPlayer(); }

    // An empty list, the player off and nothing on the 2D view.
    static void ResetPlayer()
    {
        g_ReplayList = CReplayList();
        g_recordingPlayerOn = 0;
        g_recordingIndex = 0;
        g_currentReplay.Reset();
        g_viewScene.mb_flag1 = 0;
    }

    // A list already loaded, to see that failed reads leave it alone.
    static void LoadMarkerList()
    {
        g_ReplayList = CReplayList();
        g_ReplayList.SetTitle(0, "kept");
        g_ReplayList.mv_replays.push_back(ReplayEndingAt(9, 0));
    }
    static void ExpectMarkerList()
    {
        EXPECT_EQ(g_ReplayList.Title(0), "kept");
        // A fatal failure leaves this helper at once, which keeps the index below from reaching
        // into an empty vector. The calling test still carries on.
        ASSERT_EQ(g_ReplayList.mv_replays.size(), 1u);
        EXPECT_EQ(g_ReplayList.mv_replays[0].mi_endTime, 9);
    }

    // Built anew with the fixture for each test. The bare file names below rely on it, and so does
    // the count of directory entries in the write failure test.
    CScopedWorkFolder m_folder;
};

TEST_F(ReplayListTest, FileWrittenAndReadBack)
{
    CReplayList list;
    list.SetTitle(0, std::string(80, 'A').c_str()); // cut to 49 characters
    list.SetTitle(1, "Kestrels v Herons");
    std::strcpy(list.ms_text + 100, "the rest of the block");
    // The last byte of the 255-byte block, so a copy that stops one short is noticed.
    list.ms_text[254] = 'Z';
    list.mv_replays.push_back(ReplayEndingAt(120, 2));
    list.mv_replays.push_back(ReplayEndingAt(300, 0));
    // A value that storing must change, otherwise the check for 0 after the write would prove
    // nothing.
    list.mv_replays[0].mi_currentTime = -1;

    ASSERT_TRUE(WriteEventListFile("test.tv", list));
    EXPECT_EQ(list.mv_replays[0].mb_playedToEnd, 1); // storing marks them played
    EXPECT_EQ(list.mv_replays[0].mi_currentTime, 0);

    std::vector<uint8_t> bytes = FileBytes("test.tv");
    // The head is 100 bytes of titles, the 255-byte text block and a 4-byte count, 359 in all. A
    // replay adds 587 bytes and an event 308, so two replays with two events between them give 359
    // + 1174 + 616 = 2149.
    ASSERT_EQ(bytes.size(), 359u + 2 * 587u + 2 * 308u);
    EXPECT_EQ(0, std::memcmp(bytes.data(), list.ms_text, 100));       // the two titles
    EXPECT_EQ(0, std::memcmp(bytes.data() + 100, list.ms_text, 255)); // the whole block
    EXPECT_EQ(rec::LoadU32(bytes.data() + 355), 2u);
    EXPECT_EQ(rec::LoadU32(bytes.data() + 359), 120u); // first replay's end time

    // Left at the second replay on purpose, to show that reading resets the position.
    g_ReplayList.mi_currentIndex = 1;
    ASSERT_TRUE(ReadEventListFile("test.tv"));
    EXPECT_EQ(g_ReplayList.Title(0), std::string(49, 'A'));
    EXPECT_EQ(g_ReplayList.Title(1), "Kestrels v Herons");
    EXPECT_EQ(0, std::memcmp(g_ReplayList.ms_text, list.ms_text, 255));
    EXPECT_EQ(g_ReplayList.mi_currentIndex, 0); // a fresh list plays from the start
    ASSERT_EQ(g_ReplayList.mv_replays.size(), 2u);
    EXPECT_EQ(g_ReplayList.mv_replays[0].mv_events.size(), 2u);
    EXPECT_EQ(g_ReplayList.mv_replays[0].mv_events[1].mi_code, 142);
    EXPECT_EQ(g_ReplayList.mv_replays[1].mi_endTime, 300);
    EXPECT_EQ(g_ReplayList.mv_replays[1].mi_runs, 300 % 7);

    // Written again, the file is the same byte for byte.
    ASSERT_TRUE(WriteEventListFile("again.tv", g_ReplayList));
    EXPECT_EQ(FileBytes("again.tv"), bytes);
}

TEST_F(ReplayListTest, EmptyListFileAndRewind)
{
    CReplayList empty;
    ASSERT_TRUE(WriteEventListFile("test.tvc", empty));
    EXPECT_EQ(FileBytes("test.tvc").size(), 359u);

    // Starts from a list with one replay, so finding it empty afterwards proves that the file
    // replaced it.
    LoadMarkerList();
    ASSERT_TRUE(ReadEventListFile("test.tvc"));
    EXPECT_TRUE(g_ReplayList.mv_replays.empty());

    ResetEventListPlayer(); // nothing to play
    EXPECT_EQ(g_recordingPlayerOn, 0);
    EXPECT_FALSE(g_currentReplay.IsSet());
    EXPECT_EQ(g_ReplayList.mi_totalTime, 0);
}

TEST_F(ReplayListTest, ShortDamagedOrMissingFilesAreRejected)
{
    CReplayList list;
    list.mv_replays.push_back(ReplayEndingAt(50, 1));
    list.mv_replays.push_back(ReplayEndingAt(60, 3));
    ASSERT_TRUE(WriteEventListFile("good.tv", list));
    const std::vector<uint8_t> good = FileBytes("good.tv");

    // Cuts inside the head, at and around the record boundaries (every cut
    // of a single record is the stream's own test).
    const size_t firstEnd = 359 + 587 + 308;
    // The first record ends at 1254. The second adds 587 and three events of 308, which makes 2765
    // bytes.
    ASSERT_EQ(good.size(), firstEnd + 587 + 3 * 308);
    // 354 and 358 end one byte short of the text block and of the count. 359 has the whole head
    // but no records, and 945 lacks the last byte of the first record's fixed part. At firstEnd
    // the second record is absent; 583 bytes further its event count is missing, and at 587 the
    // count promises three events that do not follow.
    for (size_t size : {size_t{0}, size_t{50}, size_t{354}, size_t{358}, size_t{359}, size_t{360}, size_t{945},
                        firstEnd - 1, firstEnd, firstEnd + 583, firstEnd + 587, good.size() - 1}) {
        WriteBytes("cut.tv", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)));
        LoadMarkerList();
        ASSERT_FALSE(ReadEventListFile("cut.tv")) << "size " << size;
        ExpectMarkerList();
    }

    // Replay counts the file cannot hold, negative counts, and an event count
    // inside the second record beyond what is left.
    struct Patch {
        size_t offset;
        int32_t value;
    };
    // The event count is the last four bytes of the 587-byte fixed part, so the second record's
    // count lies at 1254 + 583 = 1837.
    const size_t secondCount = 359 + 587 + 308 + 583;
    // The file holds two replays, so even a count of 3 is one too many. 1 << 28 events of 308
    // bytes come to over 82 billion bytes, a product that does not fit in 32 bits.
    for (Patch p : {Patch{355, INT32_MAX}, Patch{355, 3}, Patch{355, -1}, Patch{secondCount, 1 << 28},
                    Patch{secondCount, -5}}) {
        std::vector<uint8_t> bad = good;
        SetI32(bad, p.offset, p.value);
        WriteBytes("bad.tv", bad);
        LoadMarkerList();
        EXPECT_FALSE(ReadEventListFile("bad.tv")) << "offset " << p.offset << " value " << p.value;
        ExpectMarkerList();
    }

    LoadMarkerList();
    EXPECT_FALSE(ReadEventListFile("no such file.tv"));
    ExpectMarkerList();
}

TEST_F(ReplayListTest, WriteFailureIsReported)
{
    CReplayList list;
    list.mv_replays.push_back(ReplayEndingAt(10, 1));
    // Writing does not create the parent folder, so this must fail.
    EXPECT_FALSE(WriteEventListFile("missing-folder/test.tv", list));

    // A folder in the file's place is left as it was.
    std::filesystem::create_directories("test.tv/inside");
    EXPECT_FALSE(WriteEventListFile("test.tv", list));
    EXPECT_TRUE(std::filesystem::is_directory("test.tv/inside"));
    // The single entry is the test.tv folder itself, so the failed writes left no partial or
    // temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST_F(ReplayListTest, StartingThePlayerPlaysTheFirstReplayFromItsBeginning)
{
    g_ReplayList.mv_replays.push_back(ReplayEndingAt(100, 2));
    g_ReplayList.mv_replays.push_back(ReplayEndingAt(250, 1));
    // What an earlier run of the player left behind.
    g_ReplayList.mi_totalTime = 5;
    g_ReplayList.mi_currentIndex = 1;
    g_ReplayList.mi_currentTime = 40;
    g_ReplayList.mb_paused = 1;
    g_recordingIndex = 3;
    g_viewScene.mb_flag1 = 1;
    g_currentReplay = CReplayRef::InEventList(1);

    ResetEventListPlayer();
    EXPECT_EQ(g_recordingPlayerOn, 1);
    EXPECT_EQ(g_recordingIndex, 0);
    EXPECT_EQ(g_currentReplay.Get(), &g_ReplayList.mv_replays[0]);
    EXPECT_EQ(g_viewScene.mb_flag1, 0);
    // 100 + 250, computed afresh; the stale 5 is not added in.
    EXPECT_EQ(g_ReplayList.mi_totalTime, 350);
    EXPECT_EQ(g_ReplayList.Current(), &g_ReplayList.mv_replays[0]);
    EXPECT_EQ(g_ReplayList.mi_currentTime, 0);
    // The replay's own clock rewinds to -1 while the list's clock goes to 0.
    EXPECT_EQ(g_ReplayList.mv_replays[0].mi_currentTime, -1);
    for (const CMatchViewEvent& e : g_ReplayList.mv_replays[0].mv_events)
        EXPECT_EQ(e.mb_fired, 0);
    EXPECT_EQ(g_ReplayList.mv_replays[1].mv_events[0].mb_fired, 1); // only the first replay's
    EXPECT_EQ(g_ReplayList.mb_paused, 0);

    // While it plays, another start changes nothing.
    g_ReplayList.mi_currentIndex = 1;
    g_recordingIndex = 1;
    g_currentReplay = CReplayRef::InEventList(1);
    g_viewScene.mb_flag1 = 1;
    // g_recordingPlayerOn is still 1 from the first start, and that makes this call do nothing.
    ResetEventListPlayer();
    EXPECT_EQ(g_ReplayList.mi_currentIndex, 1);
    EXPECT_EQ(g_recordingIndex, 1);
    EXPECT_EQ(g_currentReplay.Get(), &g_ReplayList.mv_replays[1]);
    EXPECT_EQ(g_viewScene.mb_flag1, 1);
    EXPECT_EQ(g_ReplayList.mi_totalTime, 350);

    // Stopped (Return), the same list starts again from its first replay,
    // and the total does not grow with each start.
    g_recordingPlayerOn = 0;
    g_recordingIndex = 0;
    ResetEventListPlayer();
    EXPECT_EQ(g_recordingPlayerOn, 1);
    EXPECT_EQ(g_ReplayList.mi_currentIndex, 0);
    EXPECT_EQ(g_currentReplay.Get(), &g_ReplayList.mv_replays[0]);
    EXPECT_EQ(g_viewScene.mb_flag1, 0);
    EXPECT_EQ(g_ReplayList.mi_totalTime, 350);

    // End times from a file cannot carry the total past an int.
    ResetPlayer();
    g_ReplayList.mv_replays.push_back(ReplayEndingAt(INT32_MAX, 0));
    g_ReplayList.mv_replays.push_back(ReplayEndingAt(INT32_MAX, 0));
    ResetEventListPlayer();
    // The true sum, 4294967294, would overflow a signed int, so the total stops at 2147483647.
    EXPECT_EQ(g_ReplayList.mi_totalTime, INT32_MAX);
    // One past the last of two replays, where Current() must give null rather than an address
    // outside the vector.
    g_ReplayList.mi_currentIndex = 2;
    EXPECT_EQ(g_ReplayList.Current(), nullptr);
}

// ------------------------------------------------------- ball text tables

class BallTextTablesTest : public DatabaseTest {
protected:
    void TearDown() override
    {
        g_BallTextRows.clear();
        g_ShotTextRows.clear();
        DatabaseTest::TearDown();
    }
    static void WriteText(const char* file, const std::string& text)
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // load. Binary mode keeps the mixed line endings exactly as written.
        std::ofstream(std::string("db/aus/") + file, std::ios::binary) << text;
    }
};

TEST_F(BallTextTablesTest, RowsFromBothFiles)
{
    // Lines starting with % are skipped, though a plain "text" line is an ordinary row. The others
    // try a carriage return, a letter after a number, empty fields and missing fields.
    WriteText("bbbc_ball.csv", "%text#a,b,c\n"
                               "text#1,2,3\n"
                               "Good length outside off#7,-8,9x\r\n"
                               "A text much longer than its field is wide#4,,\n"
                               "%a comment#5,5,5\n"
                               "Short#12\n");
    WriteText("bbbc_shot.csv", "%shots#1,2,3,4,5\n"
                               "Cover drive#1,2,3,4,5\n"
                               "Pull#10,20,30,40,50\n");
    LoadBallTextTables();

    struct BallRow {
        const char* text;
        int32_t c, a, b;
    };
    // The file gives a, b, c but these rows list c first: "7,-8,9x" becomes c 9, a 7, b -8. Absent
    // or empty numbers read as 0.
    const BallRow balls[] = {
        {"text", 3, 1, 2},
        {"Good length outside off", 9, 7, -8},
        {"A text much longer than its", 0, 4, 0}, // cut to the row's 28-byte field
        {"Short", 0, 12, 0},
    };
    ASSERT_EQ(g_BallTextRows.size(), std::size(balls));
    for (size_t i = 0; i < std::size(balls); ++i) {
        const CBallTextRow& row = g_BallTextRows[i];
        EXPECT_STREQ(row.ms_text, balls[i].text);
        EXPECT_EQ(row.mi_c, balls[i].c) << i;
        EXPECT_EQ(row.mi_a, balls[i].a) << i;
        EXPECT_EQ(row.mi_b, balls[i].b) << i;
        EXPECT_EQ(row.mi_spare, 0);
    }

    ASSERT_EQ(g_ShotTextRows.size(), 2u);
    const CShotTextRow& drive = g_ShotTextRows[0];
    EXPECT_STREQ(drive.ms_text, "Cover drive");
    // a, b, d, c, e in memory order
    EXPECT_EQ(rec::Encode(drive), rec::Encode(CShotTextRow{0, "Cover drive", 1, 2, 4, 3, 5}));
    // The fourth number in the file is d and the third is c, although d comes first in memory.
    EXPECT_EQ(g_ShotTextRows[1].mi_d, 40);
    EXPECT_EQ(g_ShotTextRows[1].mi_c, 30);

    EXPECT_EQ(rec::EncodedSize<CBallTextRow>(), 44u);
    EXPECT_EQ(rec::EncodedSize<CShotTextRow>(), 48u);
    // Neither the cut text nor the incomplete numbers count as a problem.
    EXPECT_EQ(AllProblems(), "");
}

TEST_F(BallTextTablesTest, MissingOrEmptyFilesGiveEmptyTables)
{
    // Old rows in both tables, to show that loading discards them even when a file is missing.
    g_BallTextRows.resize(3);
    g_ShotTextRows.resize(3);
    WriteText("bbbc_ball.csv", "");
    LoadBallTextTables();
    EXPECT_TRUE(g_BallTextRows.empty());
    EXPECT_TRUE(g_ShotTextRows.empty());
    // A missing file is reported, while one that exists but is empty is accepted silently.
    EXPECT_NE(Problem("bbbc_shot.csv"), "");
    EXPECT_EQ(Problem("bbbc_ball.csv"), "");

    // An empty text ends the file.
    WriteText("bbbc_ball.csv", "One#1,2,3\n#4,5,6\nTwo#7,8,9\n");
    LoadBallTextTables();
    // The row with no text stops the reading, so "Two" is never reached.
    ASSERT_EQ(g_BallTextRows.size(), 1u);
    EXPECT_STREQ(g_BallTextRows[0].ms_text, "One");
}

TEST_F(BallTextTablesTest, LoadedAtTheLastStartUpStep)
{
    WriteText("bbbc_ball.csv", "Yorker#1,2,3\n");
    InstallEngineStartup();
    LoadWorld();
    // Clears the installed step before the checks, so a fatal failure below cannot leave it in
    // place for later tests.
    SetStartupSeam(StartupSeam::BALL_TEXT_TABLES, nullptr);
    ASSERT_EQ(g_BallTextRows.size(), 1u);
    EXPECT_STREQ(g_BallTextRows[0].ms_text, "Yorker");
    EXPECT_EQ(g_BallTextRows[0].mi_c, 3);
}

} // namespace

} // namespace replaylisttest
