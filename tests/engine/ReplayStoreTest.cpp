// The bound on a watched match's replays and the current replay named by
// list and index.
#include "BallFixture.h"

#include "engine/ReplayList.h"
#include "engine/ReplayStore.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace replaystoretest {

namespace {

class ReplayStoreTest : public BallTest {
protected:
    void SetUp() override
    {
        BallTest::SetUp();
        g_liveBallReplay = CBallReplay{};
        ResetCurrentReplay();
        m->mb_watched = 1;
    }

    void TearDown() override
    {
        g_liveBallReplay = CBallReplay{};
        ResetCurrentReplay();
        BallTest::TearDown();
    }

    // One watched dot ball whose recording holds a few samples and events;
    // its pitching point tells the balls apart.
    void PlayRecordedBall(int number)
    {
        g_liveBallReplay.mv_samples.assign(30, CReplaySample{});
        g_liveBallReplay.mv_events.assign(5, CMatchViewEvent{});
        g_liveBallReplay.mb_chance = number % 7 == 0;
        m->m_ball = CBallWork{};
        m->m_ball.mf_bounceX = static_cast<float>(number);
        m->m_ball.mi_bowler = Innings().m_bowling[m->mi_currentBowler].mi_player;
        m->m_ball.mi_striker = LineAt(m->mi_striker).mi_player;
        m->m_ball.mi_outcome = BALL_RUNS;
        m->m_ball.mi_runs = 0;
        m->m_ball.mi_viewTick = 400;
        m->CompleteBall();
    }
};

TEST_F(ReplayStoreTest, OnlyTheNewest240KeepTheirRecording)
{
    const int balls = REPLAYS_KEPT_RECORDED + 25;
    for (int i = 0; i < balls; ++i)
        PlayRecordedBall(i);
    ASSERT_EQ(m->mv_replays.size(), static_cast<size_t>(balls));
    for (int i = 0; i < balls; ++i) {
        const CBallReplay& r = m->mv_replays[static_cast<size_t>(i)];
        const bool kept = i >= balls - REPLAYS_KEPT_RECORDED;
        EXPECT_EQ(r.IsRecorded(), kept) << i;
        EXPECT_EQ(r.mv_samples.size(), kept ? 30u : 0u) << i;
        EXPECT_EQ(r.mv_events.size(), kept ? 5u : 0u) << i;
        EXPECT_EQ(r.mv_samples.capacity() == 0, !kept) << i; // the storage is given back
        // What the info views and pitch maps read stays.
        EXPECT_EQ(r.mi_tag, CBallReplay::TAG_STORED) << i;
        EXPECT_FLOAT_EQ(r.mf_delivery[0], static_cast<float>(i)) << i;
        EXPECT_EQ(r.mi_endTime, 400) << i;
    }
    // The pitch map still sees every ball, chances included.
    EXPECT_EQ(m->CollectShotPoints(0, -1, -1, -1).size(), static_cast<size_t>(balls));
    EXPECT_EQ(m->CollectShotPoints(0, -1, -1, 1).size(), static_cast<size_t>((balls + 6) / 7));
    // The ball-by-ball list still points at each ball's replay.
    int entries = 0;
    for (const COverSummary& e : Innings().mv_overSummaries) {
        if (e.Field(1) == 1) {
            EXPECT_EQ(e.Field(22), entries);
            ++entries;
        }
    }
    EXPECT_EQ(entries, balls);

    // Memory: what is held is the kept recordings and small records; the
    // unbounded figure adds back what was released.
    const size_t recording = 30 * sizeof(CReplaySample) + 5 * sizeof(CMatchViewEvent);
    EXPECT_EQ(ReplayBytesUnbounded(*m) - ReplayBytesHeld(*m), 25 * recording);
    EXPECT_GE(ReplayBytesHeld(*m), static_cast<size_t>(REPLAYS_KEPT_RECORDED) * recording);
    // The list grows in steps, not by doubling.
    EXPECT_EQ(m->mv_replays.capacity(), 2 * REPLAY_LIST_STEP);
}

TEST_F(ReplayStoreTest, ReleasingTwiceFreesNothingMore)
{
    CBallReplay r;
    r.mi_tag = CBallReplay::TAG_STORED;
    r.mv_samples.resize(10);
    r.mv_events.resize(2);
    EXPECT_TRUE(r.IsRecorded());
    EXPECT_EQ(ReleaseReplayRecording(r), 10 * sizeof(CReplaySample) + 2 * sizeof(CMatchViewEvent));
    EXPECT_FALSE(r.IsRecorded());
    EXPECT_EQ(ReleaseReplayRecording(r), 0u);
    EXPECT_FALSE(CBallReplay{}.IsRecorded()); // an empty recording never was
}

TEST_F(ReplayStoreTest, ReferenceFollowsTheListAsItGrows)
{
    PlayRecordedBall(0);
    g_currentReplay = CReplayRef::InMatch(*m, &m->mv_replays.back());
    ASSERT_TRUE(g_currentReplay.IsSet());
    EXPECT_EQ(g_currentReplay.mi_index, 0);
    for (int i = 1; i < 50; ++i)
        PlayRecordedBall(i); // the vector moves its entries as it grows
    ASSERT_EQ(g_currentReplay.Get(), &m->mv_replays[0]);
    EXPECT_EQ(g_currentReplay.Match(), m);
    // A pointer that is not one of the match's replays names nothing.
    CBallReplay stranger;
    EXPECT_FALSE(CReplayRef::InMatch(*m, &stranger).IsSet());
    EXPECT_EQ(CReplayRef::InMatch(*m, 50).Get(), nullptr);
    EXPECT_EQ(CReplayRef::InMatch(*m, -1).Get(), nullptr);
}

TEST_F(ReplayStoreTest, CurrentReplayIsResetWhenTrimmedButNotWhenKept)
{
    PlayRecordedBall(0);
    g_currentReplay = CReplayRef::InMatch(*m, 0);
    for (int i = 1; i < REPLAYS_KEPT_RECORDED; ++i)
        PlayRecordedBall(i);
    EXPECT_TRUE(g_currentReplay.IsSet()); // still among the newest 240
    const CReplayRef newest = CReplayRef::InMatch(*m, REPLAYS_KEPT_RECORDED - 1);
    PlayRecordedBall(REPLAYS_KEPT_RECORDED);
    EXPECT_FALSE(g_currentReplay.IsSet()); // its recording is gone
    g_currentReplay = newest;
    PlayRecordedBall(REPLAYS_KEPT_RECORDED + 1);
    EXPECT_EQ(g_currentReplay, newest);
}

TEST_F(ReplayStoreTest, CurrentReplayIsResetWhenItsListGoes)
{
    struct Case {
        const char* what;
        void (*drop)(CMatch*& m);
    };
    const Case cases[] = {
        {"list emptied", [](CMatch*& m) { m->ClearReplays(); }},
        {"match booked and freed", [](CMatch*&) { g_LiveMatches.erase(g_LiveMatches.begin()); }},
        {"every live match replaced", [](CMatch*&) { g_LiveMatches.clear(); }},
        {"game loaded", [](CMatch*&) { ResetCurrentReplay(); }},
    };
    for (const Case& c : cases) {
        NewMatch();
        SetUpMatch();
        m->mb_watched = 1;
        PlayRecordedBall(0);
        PlayRecordedBall(1);
        g_currentReplay = CReplayRef::InMatch(*m, 1);
        const CReplayRef before = g_currentReplay;
        ASSERT_NE(g_currentReplay.Get(), nullptr) << c.what;
        c.drop(m);
        EXPECT_FALSE(g_currentReplay.IsSet()) << c.what;
        EXPECT_EQ(g_currentReplay.Get(), nullptr) << c.what;
        if (std::string(c.what) != "game loaded") {
            EXPECT_EQ(before.Get(), nullptr) << c.what; // a kept copy of the name finds nothing either
        }
    }
}

TEST_F(ReplayStoreTest, AnotherMatchWithTheSameIdIsNotTheOldList)
{
    m->mi_matchId = 77;
    PlayRecordedBall(0);
    const CReplayRef ref = CReplayRef::InMatch(*m, 0);
    g_LiveMatches.clear();
    g_LiveMatches.push_back(std::make_unique<CMatch>());
    g_LiveMatches.back()->mi_matchId = 77;
    g_LiveMatches.back()->mv_replays.resize(1);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(ref.Match(), nullptr);
    m = nullptr;
    NewMatch(); // the fixture's tear-down wants a match
}

TEST_F(ReplayStoreTest, EventListReplacedByAFileResetsItsReplay)
{
    g_ReplayList = CReplayList{};
    g_ReplayList.mv_replays.resize(3);
    g_currentReplay = CReplayRef::InEventList(2);
    EXPECT_EQ(g_currentReplay.Get(), &g_ReplayList.mv_replays[2]);
    EXPECT_EQ(g_currentReplay.Match(), nullptr);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("replay_store_" + std::to_string(::getpid()) + ".tv")).string();
    ASSERT_TRUE(WriteEventListFile(path, g_ReplayList));
    ASSERT_TRUE(ReadEventListFile(path));
    EXPECT_FALSE(g_currentReplay.IsSet());
    // A failed read leaves the list and the replay on the screen alone.
    g_currentReplay = CReplayRef::InEventList(0);
    EXPECT_FALSE(ReadEventListFile(path + ".missing"));
    EXPECT_TRUE(g_currentReplay.IsSet());
    std::remove(path.c_str());
    g_ReplayList = CReplayList{};
}

} // namespace

} // namespace replaystoretest
