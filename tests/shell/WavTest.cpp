/*
 * Checks the wave reader against WAV files built in memory and written to temporary paths: which
 * files it opens, what format it reports and how far it reads. The chunk builders can claim sizes
 * that differ from the real ones, which gives files that are wrong in a single place. Reading
 * follows a successful open, can start over after a rewind, and fails once the reader is closed.
 */
#include "shell/platform/Wav.h"

#include "tests/shell/WavBuilder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>

namespace wavtest {

using namespace wavtest;

namespace {

// The two sound chunks that most cases are made from: 16 bytes of stereo 16-bit format, and 8 data
// bytes, which are two frames.
const Bytes FMT = Chunk("fmt ", Format(1, 2, 22050, 16));
const Bytes DATA = Chunk("data", {1, 2, 3, 4, 5, 6, 7, 8});

// Builds a format chunk with an extra count and extra bytes after the 16-byte record. The count is
// given separately, so it can promise more than is there, such as 40 with 2 bytes present.
Bytes WithExtra(uint16_t tag, uint16_t extraCount, const Bytes& extra)
{
    Bytes payload = Format(tag, 1, 22050, 16);
    PutU16(payload, extraCount);
    payload.insert(payload.end(), extra.begin(), extra.end());
    return Chunk("fmt ", payload);
}

// For a file that must not open, the expected data size is 0.
struct SWavCase {
    const char* name;
    Bytes file;
    bool opens;
    uint32_t dataSize;
};

} // namespace

TEST(WaveReader, OpensOnlyWellFormedFiles)
{
    // FMT takes 24 bytes and DATA 16, so the true RIFF size is 4 + 24 + 16 = 44, and a claim of
    // 1000 runs past the end. The junk chunk's payload starts at byte 44: adding 0xFFFFFFF0 to
    // that in 32 bits would wrap to 28, back inside the file, so the size must be compared without
    // overflow.
    const SWavCase cases[] = {
        {"valid PCM", Riff(Concat({FMT, DATA})), true, 8},
        {"data before fmt", Riff(Concat({DATA, FMT})), true, 8},
        {"odd-sized chunk skipped with its pad byte", Riff(Concat({FMT, Chunk("LIST", {9, 9, 9}), DATA})), true, 8},
        {"PCM format chunk of 18 bytes", Riff(Concat({WithExtra(1, 0, {}), DATA})), true, 8},
        {"empty data chunk", Riff(Concat({FMT, Chunk("data", {})})), true, 0},
        {"14-byte fmt chunk", Riff(Concat({Chunk("fmt ", [] { Bytes f = Format(1, 2, 22050, 16); f.resize(14); return f; }()), DATA})), false, 0},
        {"no data chunk", Riff(FMT), false, 0},
        {"no fmt chunk", Riff(DATA), false, 0},
        {"not RIFF", [] { Bytes b = Riff(Concat({FMT, DATA})); b[0] = 'X'; return b; }(), false, 0},
        {"not WAVE", [] { Bytes b = Riff(Concat({FMT, DATA})); b[8] = 'A'; return b; }(), false, 0},
        {"RIFF size past the end of the file", Riff(Concat({FMT, DATA}), 1000), false, 0},
        {"RIFF size below its form type", Riff(Concat({FMT, DATA}), 2), false, 0},
        {"data size past the RIFF chunk", Riff(Concat({FMT, Chunk("data", {1, 2, 3, 4}, 5000)})), false, 0},
        {"data size of 4 GB", Riff(Concat({FMT, Chunk("data", {1, 2, 3, 4}, 0xFFFFFFFF)})), false, 0},
        {"fmt size past the RIFF chunk", Riff(Concat({Chunk("fmt ", Format(1, 2, 22050, 16), 4000), DATA})), false, 0},
        {"huge chunk before data", Riff(Concat({FMT, Chunk("junk", {1, 2}, 0xFFFFFFF0), DATA})), false, 0},
        {"extra bytes past the fmt chunk", Riff(Concat({WithExtra(2, 40, {1, 2}), DATA})), false, 0},
        {"non-PCM without its extra count", Riff(Concat({Chunk("fmt ", Format(2, 1, 22050, 16)), DATA})), false, 0},
        {"header cut short", Bytes{'R', 'I', 'F', 'F', 4, 0, 0}, false, 0},
        {"empty file", Bytes{}, false, 0},
    };
    for (const SWavCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = WriteTemp("case.wav", c.file);
        // A new reader for each file, so no size can carry over from the case before.
        CWaveReader reader;
        EXPECT_EQ(reader.Open(path.c_str()), c.opens ? SOUND_OK : SOUND_E_FAIL);
        EXPECT_EQ(reader.DataSize(), c.dataSize);
        std::remove(path.c_str());
    }
    CWaveReader reader;
    EXPECT_EQ(reader.Open(TempPath("missing.wav").c_str()), SOUND_E_FAIL);
    EXPECT_EQ(reader.Open(nullptr), SOUND_E_FAIL);
    // A named pipe is refused at once rather than waited on.
    const std::string pipe = TempPath("pipe.wav");
    // A pipe left under this name would make mkfifo fail.
    std::remove(pipe.c_str());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Nothing opens the pipe for writing, so an ordinary blocking open would hang the test here.
    EXPECT_EQ(reader.Open(pipe.c_str()), SOUND_E_FAIL);
    std::remove(pipe.c_str());
}

TEST(WaveReader, ReadsTheFormatAndExtraBytes)
{
    std::string path = WriteTemp("format.wav", Riff(Concat({FMT, DATA})));
    CWaveReader reader;
    ASSERT_EQ(reader.Open(path.c_str()), SOUND_OK);
    const CWaveFormat& f = reader.Format();
    EXPECT_EQ(f.mi_formatTag, 1);
    EXPECT_EQ(f.mi_channels, 2);
    EXPECT_EQ(f.mi_samplesPerSec, 22050u);
    // The block size is 2 channels x 16 bits / 8 = 4 bytes, and 22050 x 4 = 88200 bytes per
    // second.
    EXPECT_EQ(f.mi_avgBytesPerSec, 88200u);
    EXPECT_EQ(f.mi_blockAlign, 4);
    EXPECT_EQ(f.mi_bitsPerSample, 16);
    EXPECT_TRUE(reader.ExtraBytes().empty());

    // Another format keeps its extra bytes.
    std::string extra = WriteTemp("extra.wav", Riff(Concat({WithExtra(2, 3, {7, 8, 9}), DATA})));
    // Opens a second file on the same reader without closing it first; format and extra bytes must
    // be those of the new file. Its format chunk holds 16 + 2 + 3 = 21 bytes, so a pad byte comes
    // before the data.
    ASSERT_EQ(reader.Open(extra.c_str()), SOUND_OK);
    EXPECT_EQ(reader.Format().mi_formatTag, 2);
    EXPECT_EQ(reader.ExtraBytes(), (Bytes{7, 8, 9}));
    std::remove(path.c_str());
    std::remove(extra.c_str());
}

TEST(WaveReader, ReadsNoMoreThanTheDataChunk)
{
    // Bytes after the data chunk belong to another chunk and are never read.
    std::string path = WriteTemp("read.wav", Riff(Concat({FMT, DATA, Chunk("LIST", {0xEE, 0xEE, 0xEE, 0xEE})})));
    CWaveReader reader;
    ASSERT_EQ(reader.Open(path.c_str()), SOUND_OK);
    uint8_t buffer[32] = {};
    // Starts at a value no read here returns, so the count must be written by the call.
    uint32_t got = 99;
    EXPECT_EQ(reader.Read(buffer, 3, &got), SOUND_OK);
    EXPECT_EQ(got, 3u);
    // Asks for 32 bytes where 5 are left and gets just those. The ninth buffer byte stays 0, which
    // shows that nothing of the LIST chunk was copied.
    EXPECT_EQ(reader.Read(buffer + 3, 32, &got), SOUND_OK);
    EXPECT_EQ(got, 5u);
    EXPECT_EQ(Bytes(buffer, buffer + 9), (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 0}));
    // At the end of the data a read succeeds with a count of 0; it is not an error.
    EXPECT_EQ(reader.Read(buffer, 32, &got), SOUND_OK);
    EXPECT_EQ(got, 0u);

    ASSERT_EQ(reader.Rewind(), SOUND_OK);
    EXPECT_EQ(reader.Read(buffer, 32, &got), SOUND_OK);
    EXPECT_EQ(got, 8u);

    reader.Close();
    // After Close a read fails and also sets the count to 0, replacing the 8 of the read before.
    EXPECT_EQ(reader.Read(buffer, 32, &got), SOUND_E_FAIL);
    EXPECT_EQ(got, 0u);
    std::remove(path.c_str());
}

} // namespace wavtest
