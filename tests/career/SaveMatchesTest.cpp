// The match blocks of the saved game, their extension and the ball in play:
// the entry's layout byte for byte, what the reader derives and refuses,
// and matches saved at points of play and loaded again, which must go on
// exactly as the matches that were saved.
#include "DayAdvanceFixture.h"
#include "SaveMatchHelpers.h"
#include "SaveTestHelpers.h"

#include "career/SaveFile.h"
#include "career/SaveMatches.h"
#include "engine/ViewScene.h"
#include "world/GameRand.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace savematchestest {

namespace {

using MatchList = std::vector<std::unique_ptr<CMatch>>;

// The live or finished block of `list` alone.
std::vector<uint8_t> EncodeBlock(MatchList& list, bool live)
{
    std::vector<uint8_t> out;
    save::Encoder e(out);
    // Encoding is not a pure read: it sets field 22 of the over summaries in `list` to -1, in
    // memory as well as in the output. A caller that still needs those replay indices has to
    // collect them before it encodes.
    save::MatchesBlock(e, list, live);
    return out;
}

// The block, its extension entries and the ball in play, as a saved game
// holds them (without the sections' tags).
std::vector<uint8_t> EncodeAll(MatchList& list, bool live, CBallInPlay& ball)
{
    std::vector<uint8_t> out;
    save::Encoder e(out);
    // The three parts follow each other with nothing between them, so this order must stay the
    // same as the reading order in DecodeAll. A part moved here alone would make the reader take
    // one part's bytes for another's.
    save::MatchesBlock(e, list, live);
    save::MatchesExtension(e, list, live);
    save::BallInPlayExtension(e, ball);
    return out;
}

// Result of one read. `ok` asks for two things, that the decoder met no error and that no byte was
// left over, so `error` can be empty while `ok` is false when an input is merely too long.
struct Decoded {
    MatchList matches;
    CBallInPlay ball;
    std::string error;
    bool ok = false;
};

Decoded DecodeBlock(const std::vector<uint8_t>& bytes, bool live)
{
    Decoded d;
    save::Decoder v(bytes);
    save::MatchesBlock(v, d.matches, live);
    // Leftover bytes count as a failure. Without this, an entry that the reader takes to be
    // shorter than the writer made it could pass unnoticed.
    d.ok = v.Ok() && v.Remaining() == 0;
    d.error = v.Error();
    return d;
}

Decoded DecodeAll(const std::vector<uint8_t>& bytes, bool live)
{
    Decoded d;
    save::Decoder v(bytes);
    save::MatchesBlock(v, d.matches, live);
    // The extension fills in matches that the block has just created, so it must be read after the
    // block and into the same list. Its own entry count is checked against that list.
    save::MatchesExtension(v, d.matches, live);
    save::BallInPlayExtension(v, d.ball);
    // The decoder is asked for its state after the last part alone. An error in the block
    // therefore has to survive the two calls after it, which is why the damage cases below can
    // still expect the message of the first failure.
    d.ok = v.Ok() && v.Remaining() == 0;
    d.error = v.Error();
    return d;
}

// A list with one default-built match: no log, no tallies, no summaries. Tests rely on that
// emptiness when they compare sizes with LIVE_ENTRY and FINISHED_ENTRY.
MatchList OneMatch()
{
    MatchList list;
    list.push_back(std::make_unique<CMatch>());
    return list;
}

// Where rows of the live entry begin, counted by hand from the entry's
// table (the finished entry is 3 bytes earlier up to row 34).
constexpr size_t ROW_MATCH_ID = 102;
constexpr size_t ROW_COMPETITION = 129;
constexpr size_t ROW_STATUS = 613;
constexpr size_t ROW_CURRENT_INNINGS = 6157;
constexpr size_t ROW_SESSION_INDEX = 6161;
constexpr size_t ROW_FIELD_SETTING = 6203;
// The four innings lie end to end from here. With their lists empty, innings k begins at 6211 + k
// * 3024, so innings 2 begins at 12259 and the last one ends at 18307.
constexpr size_t ROW_FIRST_INNINGS = 6211;
constexpr size_t INNINGS_SIZE = 3024;           // with both lists empty
constexpr size_t INNINGS_TALLY_COUNT = 2912;    // within an innings
// Holds only while the innings has no over tallies. They are stored ahead of this count and push
// it back 12 bytes each: with three tallies it sits at 3020 + 36 = 3056.
constexpr size_t INNINGS_SUMMARY_COUNT = 3020;
constexpr size_t ROW_RESULT = 18723;
constexpr size_t ROW_FOLLOW_ON = 18773;
constexpr size_t ROW_REMEMBERED = 18783;
// Nine remembered fielders of four bytes follow ROW_REMEMBERED: 18783 + 36 = 18819. Tallies and
// summaries of the innings come before the log, so they push this offset back too.
constexpr size_t LIVE_LOG_COUNT = 18819;
constexpr size_t LIVE_ENTRY = 18823;            // every list empty
// The live entry less 40 bytes: three single bytes at the front, and one byte with nine ints near
// the end (3 + 1 + 36). That it equals ROW_REMEMBERED is chance; the two must not be used for each
// other.
constexpr size_t FINISHED_ENTRY = 18783;

} // namespace

// ------------------------------------------------------------ the layout

TEST(SaveMatchesLayout, TheWorkAreaImageIsTheRecordAsItLiesInMemory)
{
    // The test compares encoded bytes with raw memory through memcmp, which can only agree where
    // memory keeps the low byte first, as the file does.
    static_assert(std::endian::native == std::endian::little);
    // Every byte of the record holds its offset's low bits; the image must
    // carry each field's bytes from the field's own place, and zeros only
    // where the record pads.
    CBallWork work;
    uint8_t pattern[sizeof(CBallWork)];
    // Seven is odd, so the values repeat only after 256 bytes: offset 0 holds 1, offset 4 holds
    // 29, and offset 37 wraps round to 4. A field taken from a neighbouring place thus shows up as
    // different bytes.
    for (size_t i = 0; i < sizeof pattern; ++i)
        pattern[i] = static_cast<uint8_t>(i * 7 + 1);
    std::memcpy(&work, pattern, sizeof work);
    const std::vector<uint8_t> image = rec::Encode(work);
    ASSERT_EQ(image.size(), sizeof(CBallWork));
    ASSERT_EQ(image.size(), 336u);
    size_t padding = 0;
    for (const rec::FieldInfo& f : rec::Layout<CBallWork>()) {
        if (f.kind == rec::FieldKind::Pad) {
            padding += f.width;
            continue;
        }
        EXPECT_EQ(std::memcmp(image.data() + f.offset, pattern + f.offset, f.width), 0) << f.name;
    }
    // The loop passes over pads without comparing them, so a real field wrongly listed as a pad
    // would slip through. Fixing the total at 21 bytes catches that.
    EXPECT_EQ(padding, 21u);
    CBallWork back;
    ASSERT_TRUE(rec::Decode(std::span<const uint8_t>(image), back));
    // One int, one float and one single byte are read back, so that each of these widths is tried
    // in the decoding direction as well.
    EXPECT_EQ(back.mi_bowler, work.mi_bowler);
    EXPECT_EQ(back.mf_followEndY, work.mf_followEndY);
    EXPECT_EQ(back.mb_leavable, work.mb_leavable);
}

TEST(SaveMatchesLayout, EntrySizesFollowTheRowsAndTheirLists)
{
    struct Case {
        int events, tallies, summaries;
    };
    // The empty case fixes the base size, the next three vary one list each so that a wrong
    // element size points at its list, and the last mixes them.
    for (const Case& c : {Case{0, 0, 0}, Case{3, 0, 0}, Case{0, 5, 0}, Case{0, 0, 7}, Case{2, 4, 6}}) {
        MatchList list = OneMatch();
        CMatch& m = *list[0];
        m.mv_log.resize(static_cast<size_t>(c.events));
        // Tallies go into innings 1 and summaries into innings 3, so the sizes also show that
        // lists outside the first innings are written.
        m.m_innings[1].mv_overTallies.resize(static_cast<size_t>(c.tallies));
        m.m_innings[3].mv_overSummaries.resize(static_cast<size_t>(c.summaries));
        // Bytes per element: 44 for a log event, 12 for an over tally, 88 for an over summary (22
        // fields of four bytes). For the last case that is 88 + 48 + 528 = 664, giving 19491 bytes
        // for the live block and 19451 for the finished one.
        const size_t lists = 44u * c.events + 12u * c.tallies + 88u * c.summaries;
        const size_t live = EncodeBlock(list, true).size();
        const size_t finished = EncodeBlock(list, false).size();
        EXPECT_EQ(live, 4 + LIVE_ENTRY + lists) << c.events << " " << c.tallies << " " << c.summaries;
        EXPECT_EQ(finished, 4 + FINISHED_ENTRY + lists);
        // Rows 1 and 35: three bytes, one byte and nine ints.
        EXPECT_EQ(live - finished, 40u);
    }
}

TEST(SaveMatchesLayout, RowsSitWhereTheEntryTablePutsThem)
{
    MatchList list = OneMatch();
    CMatch& m = *list[0];
    // The three leading bytes get different values, so that two of them written in swapped order
    // would be noticed.
    m.mb_watched = 1;
    m.mb_intervalLatch = 2;
    m.mb_endToggle = 3;
    m.m_ball.mf_shotDirection = 45.5f;  // c15, first of row 3
    m.m_ball.mi_bowler = 321;           // c22
    m.m_ball.mi_contactX = 390;         // c1, row 8
    m.mi_matchId = 77;
    m.mi_competitionId = 10;
    m.mi_status = MATCHSTATUS_TEA;
    m.mi_currentInnings = 2;
    m.mi_sessionIndex = 5;
    m.m_ball.mf_ballSpeed = 2.5f;       // c25, row 26
    m.mi_fieldSetting = 9;
    m.m_innings[0].mi_fieldingSide = 1102;
    m.m_innings[2].mi_battingSide = 1101;
    m.mi_winnerId = 1101;
    m.mi_margin = 55;
    m.m_ball.mi_lengthCode = 8003;      // c7, row 32
    m.m_ball.mb_leavable = 1;           // cb, row 33
    m.mi_followOnMargin = 150;
    m.mb_notWatched = 1;
    m.mi_rememberedFielders[8] = 4242;
    m.mv_log.resize(2);

    const std::vector<uint8_t> live = EncodeBlock(list, true);
    // Row offsets count from the start of an entry, while the block opens with a four-byte match
    // count. With a single match, `at` is where its entry begins.
    const size_t at = 4; // after the count
    EXPECT_EQ(I32At(live, 0), 1);
    EXPECT_EQ(live[at + 0], 1);
    EXPECT_EQ(live[at + 1], 2);
    EXPECT_EQ(live[at + 2], 3);
    EXPECT_EQ(live[at + 3], 0); // the spare byte
    EXPECT_EQ(F32At(live, at + 4), 45.5f);
    EXPECT_EQ(I32At(live, at + 33), 321);
    EXPECT_EQ(I32At(live, at + 94), 390);
    EXPECT_EQ(I32At(live, at + ROW_MATCH_ID), 77);
    EXPECT_EQ(I32At(live, at + ROW_COMPETITION), 10);
    EXPECT_EQ(I32At(live, at + ROW_STATUS), MATCHSTATUS_TEA);
    EXPECT_EQ(I32At(live, at + ROW_CURRENT_INNINGS), 2);
    EXPECT_EQ(I32At(live, at + ROW_SESSION_INDEX), 5);
    EXPECT_EQ(F32At(live, at + 6189), 2.5f);
    EXPECT_EQ(I32At(live, at + ROW_FIELD_SETTING), 9);
    EXPECT_EQ(I32At(live, at + ROW_FIRST_INNINGS), 1102);
    // Innings 2 starts two innings sizes after the first, and the batting side is the int after
    // the fielding side: 6211 + 6048 + 4 = 12263. This holds because the lists of innings 0 and 1
    // are empty.
    EXPECT_EQ(I32At(live, at + ROW_FIRST_INNINGS + 2 * INNINGS_SIZE + 4), 1101);
    EXPECT_EQ(I32At(live, at + ROW_RESULT), 1101);
    EXPECT_EQ(I32At(live, at + ROW_RESULT + 12), 55);
    EXPECT_EQ(I32At(live, at + 18744), 8003);
    EXPECT_EQ(live[at + 18772], 1);
    EXPECT_EQ(I32At(live, at + ROW_FOLLOW_ON), 150);
    EXPECT_EQ(live[at + ROW_REMEMBERED - 1], 1);
    // The last of the nine slots, index 8, at 8 * 4 = 32 bytes into the row. Checking the far end
    // shows that the whole array is written.
    EXPECT_EQ(I32At(live, at + ROW_REMEMBERED + 32), 4242);
    EXPECT_EQ(I32At(live, at + LIVE_LOG_COUNT), 2);

    // The finished entry starts at the spare byte and has no row 35.
    const std::vector<uint8_t> finished = EncodeBlock(list, false);
    // With the three leading bytes gone, a row at live offset n is found at n - 3, so the shot
    // direction moves from 4 to 1.
    EXPECT_EQ(F32At(finished, at + 1), 45.5f);
    EXPECT_EQ(I32At(finished, at + ROW_MATCH_ID - 3), 77);
    EXPECT_EQ(I32At(finished, at + ROW_FOLLOW_ON - 3), 150);
    // The not-watched byte before the remembered fielders is missing too, so the log's count moves
    // up to 18783 - 1 - 3 = 18779. Its four bytes end the entry at 18783 when the log is empty.
    EXPECT_EQ(I32At(finished, at + ROW_REMEMBERED - 1 - 3), 2); // the log's count
}

TEST(SaveMatchesLayout, AnUnstartedMatchStillWritesFourInningsWithEmptyLists)
{
    MatchList list = OneMatch();
    const std::vector<uint8_t> bytes = EncodeBlock(list, true);
    ASSERT_EQ(bytes.size(), 4 + LIVE_ENTRY);
    for (size_t k = 0; k < 4; ++k) {
        // Stepping by the fixed INNINGS_SIZE is allowed here because no innings holds a tally or a
        // summary; one list element would shift the innings after it.
        const size_t innings = 4 + ROW_FIRST_INNINGS + k * INNINGS_SIZE;
        EXPECT_EQ(I32At(bytes, innings + INNINGS_TALLY_COUNT), 0) << k;
        EXPECT_EQ(I32At(bytes, innings + INNINGS_SUMMARY_COUNT), 0) << k;
    }
    Decoded d = DecodeBlock(bytes, true);
    ASSERT_TRUE(d.ok) << d.error;
    ASSERT_EQ(d.matches.size(), 1u);
    for (const CInnings& inn : d.matches[0]->m_innings) {
        EXPECT_TRUE(inn.mv_overTallies.empty());
        EXPECT_TRUE(inn.mv_overSummaries.empty());
    }
}

// ------------------------------------------------------------- the reader

TEST(SaveMatchesReader, EveryOverSummaryHoldsMinusOneInItsLastFieldAfterASave)
{
    MatchList list = OneMatch();
    CMatch& m = *list[0];
    COverSummary s;
    // Fields are numbered from 1, so field 21 holds 121 and field 22, the replay index, holds 122
    // until the save.
    for (int n = 1; n <= OVER_SUMMARY_FIELDS; ++n)
        s.Field(n) = 100 + n;
    m.m_innings[0].mv_overSummaries.assign(3, s);
    m.m_innings[3].mv_overSummaries.assign(1, s);

    std::vector<uint8_t> bytes = EncodeBlock(list, false);
    // Looks at the match in memory and not at the bytes: encoding has already changed the
    // summaries in `m`, in the first innings and in the last.
    for (int k : {0, 3}) {
        for (const COverSummary& kept : m.m_innings[k].mv_overSummaries) {
            EXPECT_EQ(kept.Field(22), -1);
            EXPECT_EQ(kept.Field(21), 121); // the rest is left alone
        }
    }
    // In the file: the first summary of innings 0 follows its count.
    const size_t first = 4 + ROW_FIRST_INNINGS - 3 + INNINGS_SUMMARY_COUNT;
    EXPECT_EQ(I32At(bytes, first), 3);
    // Skips the four-byte count and the 21 fields before it. Field 22 is the 22nd int of the
    // summary, hence 21 * 4 = 84 bytes in.
    EXPECT_EQ(I32At(bytes, first + 4 + 21 * 4), -1);

    // A file holding a replay index there still loads without one: the
    // replays are not in the file.
    PutI32(bytes, first + 4 + 21 * 4, 57);
    Decoded d = DecodeBlock(bytes, false);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.matches[0]->m_innings[0].mv_overSummaries[0].Field(22), -1);
    EXPECT_EQ(d.matches[0]->m_innings[0].mv_overSummaries[0].Field(21), 121);
}

TEST(SaveMatchesReader, TheDayStartedByteFollowsTheLiveMatchsState)
{
    struct Case {
        const char* what;
        int32_t status, intervalState, sessionIndex, sessionBalls;
        uint8_t expected;
    };
    // Together the cases pin the rule the reader follows. Close of play gives 0 whatever else is
    // set. Otherwise the byte is 1 if the current session has balls or an interval has been taken,
    // and 0 if neither is so. A session index outside the table counts as a session without balls.
    const Case cases[] = {
        {"close of play", MATCHSTATUS_CLOSE_OF_PLAY, 0, 2, 40, 0},
        {"close of play after tea", MATCHSTATUS_CLOSE_OF_PLAY, 2, 2, 40, 0},
        {"play under way", MATCHSTATUS_PLAY, 0, 3, 12, 1},
        {"no ball yet today", MATCHSTATUS_PLAY, 0, 3, 0, 0},
        {"lunch taken, no ball since", MATCHSTATUS_PLAY, 1, 4, 0, 1},
        {"at tea", MATCHSTATUS_TEA, 2, 4, 0, 1},
        {"innings break", MATCHSTATUS_INNINGS_BREAK, 0, 1, 9, 1},
        {"session index past the sixteen", MATCHSTATUS_PLAY, 0, 16, 0, 0},
        {"session index below zero", MATCHSTATUS_PLAY, 0, -1, 0, 0},
        {"far-off session index, interval taken", MATCHSTATUS_PLAY, 2, 1 << 30, 0, 1},
    };
    for (const Case& c : cases) {
        MatchList list = OneMatch();
        CMatch& m = *list[0];
        m.mi_status = c.status;
        m.mi_intervalState = c.intervalState;
        m.mi_sessionIndex = c.sessionIndex;
        // Indexes outside the table have no session to write to. They are stored in the match
        // only, so that the reader meets them and has to check the range itself.
        if (c.sessionIndex >= 0 && c.sessionIndex < SESSION_ENTRIES)
            m.m_sessions[c.sessionIndex].mi_balls = c.sessionBalls;
        // Memory holds the opposite of the expected answer. A writer that merely copied the byte
        // into the entry would fail each case.
        m.mb_dayStarted = c.expected ? 0 : 1; // what memory held does not count
        Decoded d = DecodeBlock(EncodeBlock(list, true), true);
        ASSERT_TRUE(d.ok) << c.what << ": " << d.error;
        EXPECT_EQ(d.matches[0]->mb_dayStarted, c.expected) << c.what;
    }
}

TEST(SaveMatchesReader, FieldsTheEntryLeavesOutAreZeroUntilTheExtensionGivesThemBack)
{
    // Both kinds of entry are tried because they leave out different things: the finished one also
    // lacks the bytes at the front, the not-watched byte and the remembered fielders, which its
    // extension must then carry.
    for (bool live : {true, false}) {
        MatchList list = OneMatch();
        CMatch& m = *list[0];
        m.mi_matchId = 12;
        m.mi_status = MATCHSTATUS_PLAY;
        m.mi_stage = -87;
        m.mb_askFollowOn = 1;
        m.mb_followOnAgainstUser = 1;
        m.mb_spare26 = 9;
        m.mi_noticeCode = NOTICE_RAIN_RESUMED;
        m.mb_resumedNotice = 1;
        m.mb_continuousPlay = 1;
        m.mb_mustHaveWinner = 1;
        m.mb_overStart = 1;
        m.mb_spare35 = 4;
        m.mi_delayMinutes = 48;
        m.mi_spare51[1] = 6;
        m.mi_bowlingPreference[10] = 7;
        m.mb_lateWicket = 1;
        m.mb_intervalExtended = 1;
        m.mi_minutesLost = 36;
        m.mi_oversLost = 3;
        m.mi_ballsInMatch = 901;
        m.mi_provisionalStatus = MATCHSTATUS_FINISHED;
        m.mi_provisionalMargin = -25;
        m.mb_decisionFrequency = 1;
        m.mb_deliverySide = 1;
        // The values set in this test are non-zero, so a field that is dropped on the way cannot
        // be mistaken for one that was restored.
        m.mi_playSteps = 4321;
        m.m_ball.mf_risks[4] = 0.25f;       // work-area fields outside the entry
        m.m_ball.mi_phase = 3;
        m.m_ball.mf_followEndY = 301.5f;
        m.m_ball.mi_bowler = 88;            // and one inside it
        m.mb_watched = 1;                   // rows 1 and 35
        m.mb_endToggle = 1;
        m.mb_notWatched = 1;
        m.mi_rememberedFielders[4] = 515;
        m.mb_dayStarted = 1;
        m.mv_replays.resize(2);             // the replays stay behind

        CBallInPlay ball;
        const std::vector<uint8_t> blockOnly = EncodeBlock(list, live);
        const std::vector<uint8_t> all = EncodeAll(list, live, ball);

        // First the block without its extension. This shows which fields depend on the extension,
        // so the second half of the test cannot pass merely because the block already held them.
        Decoded bare = DecodeBlock(blockOnly, live);
        ASSERT_TRUE(bare.ok) << bare.error;
        const CMatch& b = *bare.matches[0];
        EXPECT_EQ(b.mi_matchId, 12);
        EXPECT_EQ(b.mi_stage, 0);
        EXPECT_EQ(b.mb_askFollowOn, 0);
        EXPECT_EQ(b.mi_noticeCode, 0);
        EXPECT_EQ(b.mb_mustHaveWinner, 0);
        EXPECT_EQ(b.mi_delayMinutes, 0);
        EXPECT_EQ(b.mi_bowlingPreference[10], 0);
        EXPECT_EQ(b.mi_ballsInMatch, 0);
        EXPECT_EQ(b.mi_provisionalStatus, 0);
        EXPECT_EQ(b.mb_decisionFrequency, 0);
        EXPECT_EQ(b.m_ball.mf_risks[4], 0.0f);
        EXPECT_EQ(b.m_ball.mi_bowler, 88);
        // The live entry carries this byte itself. In a finished one it stays 0 until the
        // extension is read, when it comes back as 1 for both kinds.
        EXPECT_EQ(b.mb_watched, live ? 1 : 0);
        EXPECT_EQ(b.mi_rememberedFielders[4], live ? 515 : 0);

        Decoded d = DecodeAll(all, live);
        ASSERT_TRUE(d.ok) << d.error;
        const CMatch& r = *d.matches[0];
        EXPECT_EQ(r.mi_stage, -87);
        EXPECT_EQ(r.mb_askFollowOn, 1);
        EXPECT_EQ(r.mb_followOnAgainstUser, 1);
        EXPECT_EQ(r.mb_spare26, 9);
        EXPECT_EQ(r.mi_noticeCode, NOTICE_RAIN_RESUMED);
        EXPECT_EQ(r.mb_resumedNotice, 1);
        EXPECT_EQ(r.mb_continuousPlay, 1);
        EXPECT_EQ(r.mb_mustHaveWinner, 1);
        EXPECT_EQ(r.mb_overStart, 1);
        EXPECT_EQ(r.mb_spare35, 4);
        EXPECT_EQ(r.mi_delayMinutes, 48);
        EXPECT_EQ(r.mi_spare51[1], 6);
        EXPECT_EQ(r.mi_bowlingPreference[10], 7);
        EXPECT_EQ(r.mb_lateWicket, 1);
        EXPECT_EQ(r.mb_intervalExtended, 1);
        EXPECT_EQ(r.mi_minutesLost, 36);
        EXPECT_EQ(r.mi_oversLost, 3);
        EXPECT_EQ(r.mi_ballsInMatch, 901);
        EXPECT_EQ(r.mi_provisionalStatus, MATCHSTATUS_FINISHED);
        EXPECT_EQ(r.mi_provisionalMargin, -25);
        EXPECT_EQ(r.mb_decisionFrequency, 1);
        EXPECT_EQ(r.mb_deliverySide, 1);
        EXPECT_EQ(r.mi_playSteps, 4321);
        EXPECT_EQ(r.m_ball.mf_risks[4], 0.25f);
        EXPECT_EQ(r.m_ball.mi_phase, 3);
        EXPECT_EQ(r.m_ball.mf_followEndY, 301.5f);
        EXPECT_EQ(r.m_ball.mi_bowler, 88);
        EXPECT_EQ(r.mb_watched, 1);
        EXPECT_EQ(r.mb_endToggle, 1);
        EXPECT_EQ(r.mb_notWatched, 1);
        EXPECT_EQ(r.mi_rememberedFielders[4], 515);
        EXPECT_TRUE(r.mv_replays.empty());
        // The day-started byte as it was, though the state alone (no ball
        // in the session) would have begun a new day.
        EXPECT_EQ(b.mb_dayStarted, 0);
        // The block alone derived 0, since the current session has no balls and no interval was
        // taken. The extension is read later and its stored value replaces the derived one.
        EXPECT_EQ(r.mb_dayStarted, 1);
        // Written again, the loaded match gives the same bytes.
        EXPECT_EQ(EncodeAll(d.matches, live, d.ball), all) << (live ? "live" : "finished");
    }
}

TEST(SaveMatchesReader, TheFielderOfTheLastCatchOrThrowComesBack)
{
    // With no matches the block and its extension hold no entries, so the ball in play has to be
    // found straight after them.
    MatchList none;
    CBallInPlay ball;
    ball.mi_fielder = 4711;
    ball.mf_carry = 120.0f; // a value every ball sets before reading it
    Decoded d = DecodeAll(EncodeAll(none, true, ball), true);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.ball.mi_fielder, 4711);
    // The carry is left out of the file: 120 went in, and the value of a freshly built ball comes
    // out.
    EXPECT_EQ(d.ball.mf_carry, CBallInPlay{}.mf_carry);
}

TEST(SaveMatchesReader, DamagedEntriesAreRefusedNamingTheField)
{
    // Two live matches: the first with a long log (so that a file cut in
    // the second still seems long enough for two entries), the second with
    // a log, over tallies and a summary.
    constexpr size_t FIRST_LOG = 500;
    MatchList list = OneMatch();
    list.push_back(std::make_unique<CMatch>());
    list[0]->mv_log.resize(FIRST_LOG);
    list[1]->mv_log.resize(2);
    list[1]->m_innings[1].mv_overTallies.resize(3);
    list[1]->m_innings[1].mv_overSummaries.resize(1);
    CBallInPlay ball;
    const std::vector<uint8_t> good = EncodeAll(list, true, ball);
    // The second entry starts after the count, the first entry and its log: 4 + 18823 + 500 * 44 =
    // 40827.
    const size_t second = 4 + LIVE_ENTRY + FIRST_LOG * 44;
    const size_t secondInnings1 = second + ROW_FIRST_INNINGS + INNINGS_SIZE;
    // The log's count lies behind the lists of the innings, so the three tallies (36 bytes) and
    // the one summary (88) are added: 40827 + 18819 + 124 = 59770.
    const size_t secondLog = second + LIVE_LOG_COUNT + 3 * 12 + 88;
    const size_t extension = secondLog + 4 + 2 * 44;
    // The offsets above are worked out by hand. Finding the known counts there first makes sure
    // that the damage below hits the fields it is meant for.
    ASSERT_EQ(I32At(good, secondInnings1 + INNINGS_TALLY_COUNT), 3);
    ASSERT_EQ(I32At(good, secondLog), 2);
    ASSERT_EQ(I32At(good, extension), 2);

    // `damage` spoils a copy of the good bytes, and `message` is a part of the error text that
    // must result, so a refusal for another reason does not pass.
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* message;
    };
    // A count is held against the bytes left before its elements are read. At 5000 bytes, two
    // entries cannot fit and the count is refused. Cut at second + 619, the file still has 41446
    // bytes, more than 2 * 18823, so reading goes on until the decision field at 617 is cut in
    // half. The long first log likewise lets a match count of 3 pass the check, and the third
    // entry fails inside. In the log, 46 bytes remain for two events of 44, so that count is
    // refused.
    const Case cases[] = {
        {"cut in the count", [](auto& b) { b.resize(2); }, "file: liveMatches: file ends early"},
        {"cut in the first entry", [](auto& b) { b.resize(5000); }, "liveMatches: count 2 is more"},
        {"cut in the second's rows", [&](auto& b) { b.resize(second + 619); }, "liveMatches[1].decision: file ends early"},
        {"cut in an innings",
         [&](auto& b) { b.resize(secondInnings1 + 100); },
         "liveMatches[1].innings[1].slot[0].batting.bowlerSlot: file ends early"},
        {"cut in the log", [&](auto& b) { b.resize(secondLog + 50); }, "liveMatches[1].log: count 2 is more"},
        {"cut before the extension", [&](auto& b) { b.resize(extension); }, "liveMatches: file ends early"},
        {"cut in the extension", [&](auto& b) { b.resize(extension + 30); }, "liveMatches[0]."},
        {"cut in the ball in play", [](auto& b) { b.resize(b.size() - 2); }, "fielder: file ends early"},
        {"huge match count", [](auto& b) { PutI32(b, 0, 0x7fffffff); }, "liveMatches: count 2147483647 is more"},
        {"a match more than the entries", [](auto& b) { PutI32(b, 0, 3); }, "liveMatches[2].home.players"},
        {"negative match count", [](auto& b) { PutI32(b, 0, -1); }, "liveMatches: negative count -1"},
        {"huge log count", [&](auto& b) { PutI32(b, secondLog, 1 << 28); }, "liveMatches[1].log: count 268435456"},
        {"negative log count", [&](auto& b) { PutI32(b, secondLog, -3); }, "liveMatches[1].log: negative count -3"},
        {"negative tally count",
         [&](auto& b) { PutI32(b, secondInnings1 + INNINGS_TALLY_COUNT, -5); },
         "liveMatches[1].innings[1].overTallies: negative count -5"},
        {"huge summary count",
         [&](auto& b) { PutI32(b, secondInnings1 + 3 * 12 + INNINGS_SUMMARY_COUNT, 1000000); },
         "liveMatches[1].innings[1].overSummaries: count 1000000 is more"},
        {"extension for fewer matches",
         [&](auto& b) { PutI32(b, extension, 1); },
         "liveMatches: 1 entries where its block holds 2"},
        {"extension for more matches",
         [&](auto& b) { PutI32(b, extension, 3); },
         "liveMatches: 3 entries where its block holds 2"},
        {"negative extension count", [&](auto& b) { PutI32(b, extension, -2); }, "liveMatches: negative count -2"},
    };
    for (const Case& c : cases) {
        // Each case begins from the undamaged bytes, so damage does not add up from one case to
        // the next.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        Decoded d = DecodeAll(bytes, true);
        EXPECT_FALSE(d.ok) << c.what;
        EXPECT_NE(d.error.find(c.message), std::string::npos) << c.what << ": " << d.error;
    }
    // The same bytes without damage must load; otherwise the refusals above could come from the
    // base file itself.
    Decoded d = DecodeAll(good, true);
    EXPECT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.matches.size(), 2u);
}

// ------------------------------------------------- saving in mid-match

namespace {

constexpr int32_t ONE_DAY_CUP = 20;   // a fifty-over club competition added for these tests
// Given to the generator at the start of both runs after the save, so that they draw the same
// numbers.
constexpr uint32_t SEED_AFTER_SAVE = 9091;
// Bounds the way to the save point and, separately, the play after it, so a match that gets stuck
// ends in a failed check and not in an endless loop.
constexpr int STEP_LIMIT = 40000;

// A point of play at which the game is saved.
enum class Point {
    MidOver,        // balls into the innings, not at an over's end
    NewDayOpened,   // the day advance has put a closed match back to play; its next slice begins the day
    DayBegun,       // that slice has begun the day; no ball yet
    Lunch,
    Tea,
    // AtPoint waits for mi_dayIndex 1 here, so a close at index 0 is passed over.
    CloseOfPlay,
    Rain,           // play stopped by a shower, balls already bowled today
    InningsBreak,   // a limited-overs innings over, the next not begun
    FollowOnQuestion,
};

// The tests fill this by position, so a new or moved member changes the meaning of their argument
// lists without an error where the types still fit.
struct SaveCase {
    const char* name;
    bool userPlays;     // the user's club plays at home: the match is watched
    bool oneDay;        // the fifty-over cup, else the four-day cup
    Point point;
    bool otherMatch;    // a second, unwatched match plays alongside
};

bool OverEnded(const CMatch& m)
{
    // Zero balls count as an ended over too. MidOver asks for more than 40 balls, so 41 is the
    // first count it takes, 42 is turned down as the end of the seventh over, and 43 is taken
    // again.
    return m.CurrentInnings().mi_balls % 6 == 0;
}

int SessionBalls(const CMatch& m)
{
    return m.m_sessions[ClampIndex(m.mi_sessionIndex, SESSION_ENTRIES)].mi_balls;
}

// Looks at the match and changes nothing. It is asked between steps, so a state that comes and
// goes within a single step is not seen.
bool AtPoint(const CMatch& m, Point p)
{
    switch (p) {
    case Point::MidOver:
        // A match without a user side waits between its balls.
        return (m.mi_status == MATCHSTATUS_PLAY || m.mi_status == MATCHSTATUS_WAIT) && m.mb_dayStarted &&
               SessionBalls(m) > 0 && m.CurrentInnings().mi_balls > 40 && !OverEnded(m);
    case Point::NewDayOpened:
        // StepMatchDay has put the status back to play, but the session still shows the balls of
        // the day before because no slice has run. The cleared day-started flag tells this state
        // from ordinary play.
        return m.mi_status == MATCHSTATUS_PLAY && !m.mb_dayStarted && SessionBalls(m) > 0;
    case Point::DayBegun:
        // The day index keeps out the opening of the match, which also has a begun day without a
        // ball but no earlier day behind it.
        return m.mi_status == MATCHSTATUS_PLAY && m.mb_dayStarted && m.mi_dayIndex > 0 && SessionBalls(m) == 0;
    case Point::Lunch:
        return m.mi_status == MATCHSTATUS_LUNCH;
    case Point::Tea:
        return m.mi_status == MATCHSTATUS_TEA;
    case Point::CloseOfPlay:
        return m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY && m.mi_dayIndex == 1;
    case Point::Rain:
        // Asks for the session's state and not the match's status. The ball count leaves out rain
        // that comes before a ball of the session.
        return m.mi_sessionState == SESSION_RAIN && SessionBalls(m) > 0;
    case Point::InningsBreak:
        return m.mi_status == MATCHSTATUS_INNINGS_BREAK;
    case Point::FollowOnQuestion:
        return m.mb_askFollowOn != 0;
    }
    return false;
}

// Bytes of a replay as stored, and its position samples.
std::vector<uint8_t> ReplayImage(const CBallReplay& replay)
{
    // Write is called on a copy because the replay comes in as const. The position samples and the
    // released byte are then added by hand, so that a difference in them shows in the comparison
    // as well.
    CBallReplay copy = replay;
    std::vector<uint8_t> out;
    rec::ByteWriter w(out);
    copy.Write(w);
    for (const CReplaySample& s : replay.mv_samples) {
        w.I32(s.mi_slot);
        w.I32(s.mi_tick);
        w.F32(s.mf_x);
        w.F32(s.mf_y);
        w.F32(s.mf_z);
    }
    w.U8(replay.mb_released);
    return out;
}

// What is compared of a run after the save point.
struct RunResult {
    std::vector<uint8_t> matches;                   // block, extension entries and ball in play
    std::vector<std::vector<uint8_t>> laterReplays; // per match: the replays of balls after the save
    std::vector<std::vector<int32_t>> replayLinks;  // per match: summaries' replay indices from the save's list
    std::vector<std::string> situation;
    // The generator's state at the end. One random draw more or less in either run would be
    // expected to show here even if the scores happened to agree.
    uint32_t generator = 0;
    int steps = 0;
};

} // namespace

class SaveMatchesPlayTest : public DayWorldTest {
protected:
    void SetUp() override
    {
        DayWorldTest::SetUp();
        // An ASSERT in a helper returns from the helper only. The wrapper carries its failure up,
        // so that SetUp stops when the cup to copy is missing.
        ASSERT_NO_FATAL_FAILURE(AddOneDayCompetition(ONE_DAY_CUP));
        ResetBallViews();
    }

    void TearDown() override
    {
        // The view, the replay and the ball are globals that outlive the fixture, so they are
        // cleared for whichever test runs next.
        ResetBallViews();
        DayWorldTest::TearDown();
    }

    void CreateMatches(const SaveCase& c)
    {
        if (c.userPlays) {
            // The user and his eleven are in place before the match is created; the check on
            // mb_watched further down expects the new match to know of him already.
            AddUser(HOME_CLUB, 0);
            SelectEleven(*FindTeam(HOME_CLUB), HOME_CLUB, 0);
        }
        const int32_t competition = c.oneDay ? ONE_DAY_CUP : CUP;
        m_calendar.CreateMatch(AddFixtureToday(competition, HOME_CLUB, AWAY_CLUB).mi_fixtureNumber);
        if (c.otherMatch)
            m_calendar.CreateMatch(AddFixtureToday(competition, OTHER_CLUB, 1104).mi_fixtureNumber);
        // The match under test is created first and is reached as element 0 from here on, so the
        // order of the two CreateMatch calls matters.
        ASSERT_EQ(g_LiveMatches.size(), c.otherMatch ? 2u : 1u);
        CMatch& first = *g_LiveMatches[0];
        if (c.userPlays) {
            ASSERT_TRUE(first.mb_watched);
            // The user wins the toss and bats.
            first.mi_tossWinner = HOME_CLUB;
            // Winner and choice are set before DoToss, which works from them. The innings event is
            // then logged by hand, with day 0 for a match over several days and -1 for a
            // limited-overs one.
            first.mi_tossChoice = TOSS_BAT;
            first.DoToss();
            first.LogEvent(MATCHEVENT_INNINGS, first.IsMultiDay() ? 0 : -1, first.mi_battingSide);
        }
        if (c.point == Point::FollowOnQuestion)
            first.mi_followOnMargin = -100000; // any first-innings deficit will do
    }

    void Step() { StepMatchDay(m_calendar); }

    // An empty list counts as finished, so the callers depend on CreateMatches having checked that
    // the matches exist.
    bool AllFinished() const
    {
        for (const auto& m : g_LiveMatches)
            if (m->mi_status != MATCHSTATUS_FINISHED)
                return false;
        return true;
    }

    // Plays on from the save point to the end of every match.
    RunResult PlayOn(const std::vector<size_t>& replaysAtSave)
    {
        // Seeding comes before the first step. The generator's state is not among the bytes that
        // EncodeAll writes, so without this the second run would go on from wherever the first one
        // stopped.
        GameSrand(SEED_AFTER_SAVE);
        RunResult r;
        while (!AllFinished() && r.steps < STEP_LIMIT) {
            Step();
            ++r.steps;
        }
        // Read as soon as play stops, before the results are gathered, so that nothing done below
        // can affect it.
        r.generator = GameRandState();
        for (size_t i = 0; i < g_LiveMatches.size(); ++i) {
            CMatch& m = *g_LiveMatches[i];
            r.situation.push_back(m.GetSituationText());
            // The original match still holds its replays from before the save, while the loaded
            // one starts with none. Skipping that many leaves the same balls in both runs; the
            // loaded run passes an empty list and starts at 0.
            const size_t from = i < replaysAtSave.size() ? replaysAtSave[i] : 0;
            std::vector<uint8_t> replays;
            for (size_t k = from; k < m.mv_replays.size(); ++k) {
                const std::vector<uint8_t> one = ReplayImage(m.mv_replays[k]);
                replays.insert(replays.end(), one.begin(), one.end());
            }
            r.laterReplays.push_back(replays);
            // A ball's summary names its replay by its place in the match's
            // list, which the loaded match begins empty.
            std::vector<int32_t> links;
            // Links are made relative to the save. If the original had 40 replays then, its index
            // 43 becomes 3, which is what the loaded match stores for the same ball. A value of
            // -1, or one in a summary that is not a ball, is kept as it is.
            for (const CInnings& inn : m.m_innings)
                for (const COverSummary& s : inn.mv_overSummaries)
                    links.push_back(s.IsBall() && s.Field(22) >= 0 ? s.Field(22) - static_cast<int32_t>(from)
                                                                  : s.Field(22));
            r.replayLinks.push_back(links);
        }
        // Must come after the links are gathered, because encoding overwrites field 22 of the
        // summaries with -1.
        r.matches = EncodeAll(g_LiveMatches, true, g_ballInPlay);
        return r;
    }

    // Plays to the save point, encodes, plays the original to its end, then loads the bytes and
    // plays again. The two ends must agree. The original goes first because the load replaces the
    // same global list.
    void RunCase(const SaveCase& c)
    {
        SCOPED_TRACE(c.name);
        CreateMatches(c);
        if (HasFatalFailure())
            return;
        // Refers to a match owned by g_LiveMatches. It is no longer valid once the loaded list is
        // moved in, so nothing after the load may use it.
        CMatch& first = *g_LiveMatches[0];
        int steps = 0;
        bool rainSent = false;
        while (!AtPoint(first, c.point) && first.mi_status != MATCHSTATUS_FINISHED && steps < STEP_LIMIT) {
            // The shower is sent once, and only after more than 20 balls of a session on a day
            // that has begun, so that the Rain point finds balls already bowled.
            if (c.point == Point::Rain && !rainSent && first.mb_dayStarted && SessionBalls(first) > 20) {
                first.m_pitch.mf_rain = 25.0f; // a shower about to fall
                rainSent = true;
            }
            Step();
            ++steps;
        }
        // The loop also ends when the match finishes or the step limit is reached; this tells
        // those ends from a real save point.
        ASSERT_TRUE(AtPoint(first, c.point)) << "the save point never came; status " << first.mi_status;

        // The save.
        std::vector<size_t> replaysAtSave;
        // Counted before play goes on, since this is what separates replays of earlier balls from
        // later ones in the original run.
        for (const auto& m : g_LiveMatches)
            replaysAtSave.push_back(m->mv_replays.size());
        const std::vector<uint8_t> saved = EncodeAll(g_LiveMatches, true, g_ballInPlay);
        // StepMatchDay moves the calendar's date on, so the second run needs the date as it was at
        // the save.
        const CCalendar calendarAtSave = m_calendar;
        if (c.point == Point::NewDayOpened || c.point == Point::DayBegun) {
            // The entry alone guesses the day-started byte wrong: yesterday's
            // last session has its balls, today's has none yet.
            Decoded bare = DecodeBlock(EncodeBlock(g_LiveMatches, true), true);
            ASSERT_TRUE(bare.ok) << bare.error;
            // With the new day opened, yesterday's balls make the reader derive 1 while the match
            // holds 0. With the day begun but no ball bowled, it derives 0 while the match holds
            // 1. This shows that the case really needs the stored byte.
            EXPECT_NE(bare.matches[0]->mb_dayStarted, first.mb_dayStarted);
        }
        for (const auto& m : g_LiveMatches)
            for (const CInnings& inn : m->m_innings)
                for (const COverSummary& s : inn.mv_overSummaries)
                    ASSERT_EQ(s.Field(22), -1);

        // Plays on with the very matches that were encoded. The save has set their replay links to
        // -1, so the loaded matches begin with the same links.
        const RunResult original = PlayOn(replaysAtSave);

        // The load, into a program that has played nothing since it began.
        Decoded loaded = DecodeAll(saved, true);
        ASSERT_TRUE(loaded.ok) << loaded.error;
        m_calendar = calendarAtSave;
        // The original matches are destroyed here. What is still needed of them has been copied
        // into `original`.
        g_LiveMatches = std::move(loaded.matches);
        g_ballInPlay = loaded.ball;
        // Clears what the first run left on the view and in the replay, so that the loaded game
        // cannot lean on it.
        g_viewScene = CViewScene{};
        g_viewScene.Reset();
        g_liveBallReplay = CBallReplay{};
        const RunResult again = PlayOn({});

        EXPECT_TRUE(AllFinished()) << "after " << again.steps << " steps";
        EXPECT_EQ(again.steps, original.steps);
        EXPECT_EQ(again.situation, original.situation);
        EXPECT_EQ(again.generator, original.generator);
        EXPECT_EQ(again.replayLinks, original.replayLinks);
        EXPECT_EQ(again.laterReplays.size(), original.laterReplays.size());
        for (size_t i = 0; i < again.laterReplays.size() && i < original.laterReplays.size(); ++i)
            EXPECT_TRUE(again.laterReplays[i] == original.laterReplays[i])
                << "replays of match " << i << ": " << again.laterReplays[i].size() << " bytes, expected "
                << original.laterReplays[i].size();
        // The byte loop below is bounded by one size only, so equal sizes have to be certain
        // before it runs.
        ASSERT_EQ(again.matches.size(), original.matches.size());
        // Searches for the first differing byte so that a failure names a place. Less the four
        // bytes of the match count, it can be compared with the row offsets at the top, as long as
        // it lies in the first entry and ahead of its lists.
        size_t firstDifference = 0;
        while (firstDifference < again.matches.size() &&
               again.matches[firstDifference] == original.matches[firstDifference])
            ++firstDifference;
        EXPECT_EQ(firstDifference, again.matches.size()) << "the matches differ from byte " << firstDifference;
        // A watched match must have recorded replays after the save. If both runs had none, the
        // comparison above would pass without having compared anything.
        if (c.userPlays) {
            EXPECT_FALSE(original.laterReplays[0].empty());
        }
    }
};

TEST_F(SaveMatchesPlayTest, AComputerMatchSavedMidOverGoesOnAsBefore)
{
    // After the name, the arguments are: user plays, fifty-over cup, save point, second match.
    RunCase({"unwatched mid-over", false, false, Point::MidOver, false});
}

TEST_F(SaveMatchesPlayTest, AWatchedMatchSavedMidOverGoesOnAsBefore)
{
    // The user's match advances before the other one in each step, so this case also covers the
    // order in which the two share the generator.
    RunCase({"watched mid-over", true, true, Point::MidOver, true});
}

TEST_F(SaveMatchesPlayTest, SavedBeforeTheFirstSliceOfANewDayGoesOnAsBefore)
{
    // StepMatchDay opens a new day only when no match could play, so with a second match both must
    // have closed before this point is reached.
    RunCase({"new day opened", false, false, Point::NewDayOpened, true});
}

TEST_F(SaveMatchesPlayTest, SavedAfterADayHasBegunBeforeItsFirstBallGoesOnAsBefore)
{
    RunCase({"day begun", false, false, Point::DayBegun, false});
}

TEST_F(SaveMatchesPlayTest, SavedAtLunchGoesOnAsBefore)
{
    RunCase({"lunch", true, false, Point::Lunch, true});
}

TEST_F(SaveMatchesPlayTest, SavedAtTeaGoesOnAsBefore)
{
    RunCase({"tea", false, false, Point::Tea, false});
}

TEST_F(SaveMatchesPlayTest, SavedAtCloseOfPlayGoesOnAsBefore)
{
    RunCase({"close of play", false, false, Point::CloseOfPlay, true});
}

TEST_F(SaveMatchesPlayTest, SavedInARainBreakGoesOnAsBefore)
{
    RunCase({"rain", false, false, Point::Rain, false});
}

TEST_F(SaveMatchesPlayTest, SavedAtAnInningsBreakGoesOnAsBefore)
{
    // Uses the fifty-over cup because this point stands for the gap between two limited-overs
    // innings.
    RunCase({"innings break", true, true, Point::InningsBreak, false});
}

TEST_F(SaveMatchesPlayTest, SavedAtTheFollowOnQuestionGoesOnAsBefore)
{
    // The question is still open when the game is saved: AnswerUserQuestions replies at the start
    // of the next step, so both runs have to answer it after the save.
    RunCase({"follow-on question", true, false, Point::FollowOnQuestion, false});
}


TEST_F(SaveMatchesPlayTest, APlayedMatchComesBackWholeFromTheFinishedBlock)
{
    // The save point has no effect here. CreateMatches looks at it only for the follow-on
    // question, and the matches are simply played out.
    CreateMatches({"finished", true, true, Point::MidOver, true});
    while (!AllFinished())
        Step();
    MatchList finished = std::move(g_LiveMatches);
    // A moved-from vector has no promised content, so the global list is emptied explicitly.
    g_LiveMatches.clear();
    for (const auto& m : finished) {
        // Makes sure that the lists are filled, so that the round trip below really carries events
        // and tallies and not just empty counts.
        EXPECT_FALSE(m->mv_log.empty());
        EXPECT_FALSE(m->m_innings[1].mv_overTallies.empty());
    }
    EXPECT_FALSE(finished[0]->m_innings[0].mv_overSummaries.empty());

    // Each of the two matches loses the 40 bytes of the live-only rows. The lists are the same
    // size in both forms and cancel out.
    EXPECT_EQ(EncodeBlock(finished, true).size() - EncodeBlock(finished, false).size(), 2 * 40u);
    CBallInPlay ball = g_ballInPlay;
    const std::vector<uint8_t> bytes = EncodeAll(finished, false, ball);
    Decoded d = DecodeAll(bytes, false);
    ASSERT_TRUE(d.ok) << d.error;
    ASSERT_EQ(d.matches.size(), 2u);
    // Writing the loaded matches again covers what the file stores, beyond the few members
    // compared one by one below.
    EXPECT_EQ(EncodeAll(d.matches, false, d.ball), bytes);
    for (size_t i = 0; i < 2; ++i) {
        const CMatch& a = *finished[i];
        const CMatch& b = *d.matches[i];
        const std::string result = a.GetSituationText();
        EXPECT_EQ(result, b.GetSituationText());
        EXPECT_EQ(b.mi_status, MATCHSTATUS_FINISHED);
        EXPECT_EQ(b.mv_log.size(), a.mv_log.size());
        // A finished entry has no room for this byte, so it can match only by way of the
        // extension.
        EXPECT_EQ(b.mb_watched, a.mb_watched);
        EXPECT_EQ(b.mb_dayStarted, a.mb_dayStarted);
        EXPECT_TRUE(b.mv_replays.empty());
    }
}

} // namespace savematchestest
