// The stored form of one ball replay.
#include "engine/ReplayStream.h"
#include "tests/world/DatabaseFixture.h"
#include "world/Record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace replaystreamtest {

namespace {

// A replay with every stored field set to a distinct value, samples and
// fields the record does not store.
CBallReplay SampleReplay()
{
    CBallReplay r;
    r.mi_endTime = 412;
    r.mi_striker = 11;
    r.mi_bowler = 12;
    r.mi_ballOfOver = 4;
    r.mi_over = 37;
    r.mi_inningsTotal = 245;
    r.mi_wickets = 6;
    r.mi_battingSideId = 1101;
    r.mi_fieldingSideId = 1102;
    r.mi_competitionId = 10;
    r.mi_battingNational = 1;
    r.mi_fieldingNational = 0;
    for (int i = 0; i < 4; ++i)
        r.mi_stateSpare[i] = -10 - i;
    r.mi_runs = 4;
    r.mb_celebration = 1;
    r.mb_chance = 2;
    r.mb_wicket = 3;
    for (int i = 0; i < MARKER_COUNT; ++i) {
        // Each value carries both the field and the track index, so track 5 holds 1005, 2005,
        // 3005, 7005 and 8005. A wrong field order and a wrong track stride both show up in the
        // layout test.
        CMarkerTrack& t = r.m_tracks[i];
        t.mi_reserved1 = 1000 + i;
        t.mi_reserved2 = 2000 + i;
        t.mi_player = 3000 + i;
        t.mi_position = i - 2;
        t.mf_x = 10.25f * static_cast<float>(i);
        t.mf_y = -3.5f * static_cast<float>(i);
        t.mi_reserved7 = 7000 + i;
        t.mi_reserved8 = 8000 + i;
        // The mark has no place in the 32 stored bytes of a track. Writing clears it, and a track
        // that has been read back has it at 0.
        t.mi_storeMark = 9;
    }
    // The innings, the delivery values and the samples are the part that is not stored. They must
    // add nothing to the size checked in the layout test.
    r.mi_innings = 2;
    r.mf_delivery[0] = 0.75f;
    r.mv_samples.push_back({SLOT_BALL, 5, 0, 391.0f, 273.0f, 1.0f});

    CMatchViewEvent text;
    text.mb_first = 5;
    text.mi_start = 2;
    text.mi_end = 20;
    text.mi_code = VIEW_TEXT;
    text.mb_skip = 1;
    text.mf_values[2] = 3.0f;
    text.mf_values[3] = 4.0f;
    text.mf_values[4] = 5.0f;
    for (int i = 0; i < 4; ++i)
        text.mi_ints[i] = 40 + i;
    text.mi_colour = 0xFFFEFE00u;
    text.mb_fired = 1; // not stored
    // 254 characters fill the stored text exactly and leave no room in the record for a
    // terminator, which makes this the boundary case for reading the text back.
    text.SetText(std::string(254, 'q').c_str());
    r.mv_events.push_back(text);

    CMatchViewEvent sound;
    sound.mi_code = 149;
    sound.mi_start = sound.mi_end = 60;
    sound.mf_values[0] = 157.0f;
    sound.mf_values[1] = 85.0f;
    sound.SetText("short");
    r.mv_events.push_back(sound);
    return r;
}

std::vector<uint8_t> Stored(CBallReplay r)
{
    // The replay is taken by value because Write changes it: it resets the current time, sets the
    // played flag and the tag, and clears the store marks. The copy lets a const original be
    // passed and stay as it was.
    std::vector<uint8_t> bytes;
    rec::ByteWriter w(bytes);
    EXPECT_TRUE(r.Write(w));
    return bytes;
}

int32_t IntAt(const std::vector<uint8_t>& b, size_t offset)
{
    // There is no bounds check, so callers must know that four bytes exist at the offset.
    return static_cast<int32_t>(rec::LoadU32(b.data() + offset));
}

float FloatAt(const std::vector<uint8_t>& b, size_t offset)
{
    uint32_t bits = rec::LoadU32(b.data() + offset);
    float f;
    // Copying the bits gives the float without reading an integer through a float pointer, which
    // the language does not allow.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

TEST(ReplayStream, LayoutOfTheRecord)
{
    EXPECT_EQ(rec::EncodedSize<CBallReplay>(ReplayHeadStream{}), REPLAY_HEAD_SIZE);
    EXPECT_EQ(rec::EncodedSize<CMatchViewEvent>(ViewEventStream{}), VIEW_EVENT_STREAM_SIZE);

    // The bytes themselves, at the offsets the recording files use.
    std::vector<uint8_t> b = Stored(SampleReplay());
    // This has to stop the test on a mismatch, since the reads below use fixed offsets into the
    // buffer.
    ASSERT_EQ(b.size(), REPLAY_MIN_SIZE + 2 * VIEW_EVENT_STREAM_SIZE);
    EXPECT_EQ(IntAt(b, 0), 412);
    EXPECT_EQ(IntAt(b, 4), 11);          // striker
    EXPECT_EQ(IntAt(b, 36), 10);         // competition id
    EXPECT_EQ(IntAt(b, 48), -10);        // first spare state int
    EXPECT_EQ(IntAt(b, 64), 4);          // runs
    EXPECT_EQ(b[68], 1);
    EXPECT_EQ(b[69], 2);
    EXPECT_EQ(b[70], 3);
    // Twelve ints, four spare ints and the runs take 68 bytes and three single bytes follow, so
    // the tracks start unaligned at 71. Track 5 starts at 71 + 160 = 231.
    const size_t track5 = 71 + 5 * 32;
    EXPECT_EQ(IntAt(b, track5 + 0), 8005);  // eighth int first
    EXPECT_EQ(IntAt(b, track5 + 4), 1005);
    EXPECT_EQ(IntAt(b, track5 + 8), 3);     // position id
    EXPECT_EQ(IntAt(b, track5 + 12), 3005); // player
    EXPECT_EQ(IntAt(b, track5 + 16), 2005);
    EXPECT_FLOAT_EQ(FloatAt(b, track5 + 20), 51.25f);
    EXPECT_FLOAT_EQ(FloatAt(b, track5 + 24), -17.5f);
    EXPECT_EQ(IntAt(b, track5 + 28), 7005);
    EXPECT_EQ(IntAt(b, 583), 2); // event count

    // The 16 tracks end at 71 + 512 = 583, and the four-byte count puts the first event at 587.
    const size_t e = 587;
    EXPECT_EQ(static_cast<uint32_t>(IntAt(b, e + 0)), 0xFFFEFE00u);
    EXPECT_FLOAT_EQ(FloatAt(b, e + 4), 3.0f);
    EXPECT_FLOAT_EQ(FloatAt(b, e + 8), 4.0f);
    EXPECT_EQ(IntAt(b, e + 12), 20); // end before start
    EXPECT_EQ(IntAt(b, e + 16), 2);
    EXPECT_FLOAT_EQ(FloatAt(b, e + 20), 5.0f);
    EXPECT_EQ(IntAt(b, e + 24), VIEW_TEXT);
    // SampleReplay leaves this value unset, so -1 is what a new event starts with.
    EXPECT_FLOAT_EQ(FloatAt(b, e + 28), -1.0f);
    EXPECT_EQ(b[e + 36], 5);
    EXPECT_EQ(b[e + 37], 1);
    // The last two of the four ints are stored ahead of the first two: 42, 43, 40, 41.
    EXPECT_EQ(IntAt(b, e + 38), 42);
    EXPECT_EQ(IntAt(b, e + 42), 43);
    EXPECT_EQ(IntAt(b, e + 46), 40);
    EXPECT_EQ(IntAt(b, e + 50), 41);
    EXPECT_EQ(std::string(b.begin() + e + 54, b.begin() + e + 308), std::string(254, 'q'));
    const size_t e2 = e + 308;
    EXPECT_EQ(IntAt(b, e2 + 24), 149);
    // The string is built up to the first zero byte, so this also shows that a short text is
    // followed by a zero inside its 254-byte field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + e2 + 54)), "short");
}

TEST(ReplayStream, EmptyReplayIsOneHeadAndMarkedPlayed)
{
    CBallReplay r;
    // Values a new replay should not end up with, so that the resets done by Write can be seen.
    r.mi_currentTime = -1;
    r.m_tracks[3].mi_storeMark = 1;
    std::vector<uint8_t> bytes;
    rec::ByteWriter w(bytes);
    EXPECT_TRUE(r.Write(w));
    EXPECT_EQ(bytes.size(), 587u);
    EXPECT_EQ(r.mi_currentTime, 0);
    EXPECT_EQ(r.mb_playedToEnd, 1);
    EXPECT_EQ(r.mi_tag, 301);
    EXPECT_EQ(r.m_tracks[3].mi_storeMark, 0);
}

TEST(ReplayStream, WrittenAndReadBack)
{
    const CBallReplay original = SampleReplay();
    std::vector<uint8_t> bytes = Stored(original);

    // The reader keeps what it already holds that the record does not store.
    CBallReplay back;
    back.mi_innings = 3;
    back.mv_samples.push_back({SLOT_STRIKER, 1, 0, 0.0f, 0.0f, 0.0f});
    CMatchViewEvent earlier;
    earlier.mi_code = 211;
    back.mv_events.push_back(earlier);
    back.mi_currentTime = -1;

    rec::ByteReader in(bytes);
    ASSERT_TRUE(back.Read(in));
    EXPECT_TRUE(in.AtEnd());

    // The fixed part encodes the same as the original's.
    EXPECT_EQ(rec::Encode(back, ReplayHeadStream{}), rec::Encode(original, ReplayHeadStream{}));
    for (int i = 0; i < MARKER_COUNT; ++i)
        EXPECT_EQ(back.m_tracks[i].mi_storeMark, 0);
    EXPECT_EQ(back.mi_innings, 3);
    ASSERT_EQ(back.mv_samples.size(), 1u);
    EXPECT_EQ(back.mv_samples[0].mi_slot, SLOT_STRIKER);
    EXPECT_EQ(back.mi_currentTime, 0);
    EXPECT_EQ(back.mb_playedToEnd, 1);
    EXPECT_EQ(back.mi_tag, 301);

    // Read appends to the events already held: one earlier event plus two from the record.
    ASSERT_EQ(back.mv_events.size(), 3u);
    EXPECT_EQ(back.mv_events[0].mi_code, 211);
    for (size_t i = 0; i < 2; ++i) {
        const CMatchViewEvent& got = back.mv_events[i + 1];
        const CMatchViewEvent& want = original.mv_events[i];
        EXPECT_EQ(rec::Encode(got, ViewEventStream{}), rec::Encode(want, ViewEventStream{}));
        EXPECT_EQ(got.mb_fired, 0);
        EXPECT_STREQ(got.GetText(), want.GetText());
        // The stored 254 characters contain no terminator, so the reader has to leave a zero after
        // them.
        EXPECT_EQ(got.ms_text[254], 0);
    }
}

TEST(ReplayStream, ShortOrOverCountedInputIsRejected)
{
    const std::vector<uint8_t> good = Stored(SampleReplay());
    CBallReplay untouched = SampleReplay();
    const std::vector<uint8_t> before = rec::Encode(untouched, ReplayHeadStream{});

    // Every cut, from nothing to one byte short of the record.
    for (size_t size = 0; size < good.size(); ++size) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        // Each cut starts from a fresh copy. Cuts past byte 583 contain a complete head and
        // perhaps a whole event, yet nothing may reach the replay until the entire record has been
        // read.
        CBallReplay r = untouched;
        rec::ByteReader in(cut);
        ASSERT_FALSE(r.Read(in)) << "size " << size;
        EXPECT_FALSE(in.Ok());
        ASSERT_EQ(r.mv_events.size(), 2u) << "size " << size;
        EXPECT_EQ(rec::Encode(r, ReplayHeadStream{}), before) << "size " << size;
    }

    // Counts no input could hold, and a negative one: nothing is reserved.
    for (int32_t count : {INT32_MAX, 3, -1, INT32_MIN}) {
        std::vector<uint8_t> bad = good;
        // The count is overwritten in place while the bytes after it stay. Two events of 308 bytes
        // follow, 616 in all, so even a count of 3, needing 924, must fail.
        SetI32(bad, 583, count);
        CBallReplay r;
        rec::ByteReader in(bad);
        EXPECT_FALSE(r.Read(in)) << "count " << count;
        EXPECT_TRUE(r.mv_events.empty());
    }
}

} // namespace

} // namespace replaystreamtest
