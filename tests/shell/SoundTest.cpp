/*
 * Checks sound playback at three levels: mixed by hand with the device paused, without a usable
 * device, and through a driver that writes its output to a file. The tests share one generated
 * tone, write it to a temporary WAV file, load it through the player and compare what comes out
 * with the tone's samples. The SDL driver is chosen by environment variable, so that has to be set
 * before the player is initialized. A primary format must follow before sounds can be created.
 */
#include "shell/platform/Sound.h"

#include "tests/shell/WavBuilder.h"
#include "world/GameRand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

namespace soundtest {

using namespace wavtest;

// Sets an environment variable for one test and puts the old value back.
class CEnvSetting {
public:
    // Copies the old value into a string, because the pointer from getenv may no longer be valid
    // after setenv.
    CEnvSetting(const char* name, const std::string& value) : ms_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    // An unset variable is told apart from an empty one: without an old value the name is removed,
    // not set to "".
    ~CEnvSetting()
    {
        if (m_old)
            setenv(ms_name.c_str(), m_old->c_str(), 1);
        else
            unsetenv(ms_name.c_str());
    }

private:
    std::string ms_name;
    std::optional<std::string> m_old;
};

// Polls every 5 ms and returns false once the time is up. The condition is tested before the
// clock, so one that already holds succeeds even with a timeout of 0.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Takes the bytes as 16-bit samples in the machine's own byte order. An odd last byte is dropped:
// 7 bytes give 3 samples.
std::vector<int16_t> ReadSamples(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Opens at the end so that the position is the size. A file that does not exist yet counts as 0
// bytes, which lets a wait begin before the driver has created it.
long FileSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in ? static_cast<long>(in.tellg()) : 0;
}

// A stereo 22050 Hz 16-bit tone: the device's own format, so the mixer
// plays the file's samples unchanged.
constexpr int TONE_FRAMES = 1000;
// 1000 frames on 2 channels make 2000 samples, or 4000 bytes. TONE.size() counts samples, not
// frames.
const std::vector<int16_t> TONE = Tone(TONE_FRAMES, 2);

// The player on the dummy driver with the device paused: the test runs the
// mixer by hand, one call at a time.
class SoundMixTest : public testing::Test {
protected:
    // The order matters: driver name, device, format, then pause. With the device paused, nothing
    // but the test's own Mix calls moves the play position, so exact sample comparisons hold.
    void SetUp() override
    {
        m_driver.emplace("SDL_AUDIODRIVER", "dummy");
        ASSERT_EQ(m_player.Initialize(), SOUND_OK) << SDL_GetError();
        ASSERT_EQ(m_player.SetPrimaryFormat(2, 22050, 16), SOUND_OK) << SDL_GetError();
        m_player.PauseDevice(true);
        ms_tonePath = WriteTemp("tone.wav", Pcm16File(2, 22050, TONE));
    }
    void TearDown() override { std::remove(ms_tonePath.c_str()); }

    // Returns null when creation fails. ASSERT cannot be used in a function that returns a value,
    // so callers check the result themselves.
    std::unique_ptr<CSound> Make(uint32_t buffers)
    {
        std::unique_ptr<CSound> sound;
        EXPECT_EQ(m_player.CreateSound(&sound, ms_tonePath.c_str(), 0, buffers), SOUND_OK);
        return sound;
    }
    // Mixes the given number of samples, not frames: 16 samples are 8 stereo frames. The buffer
    // starts at 1234, so zeros in the result prove that the mixer wrote the silence itself.
    std::vector<int16_t> Mix(size_t samples)
    {
        std::vector<int16_t> out(samples, 1234);
        m_player.MixForTest(out.data(), static_cast<int>(out.size()));
        return out;
    }
    // Does not clamp, so the product must fit 16 bits. The tone peaks at 12000: a factor of 2
    // gives 24000, while 3 would give 36000 and wrap.
    static std::vector<int16_t> Scaled(const std::vector<int16_t>& s, int factor)
    {
        std::vector<int16_t> out;
        for (int16_t v : s)
            out.push_back(static_cast<int16_t>(v * factor));
        return out;
    }

    // Declared before the player, so it is destroyed after it and the variable changes back once
    // the player is gone.
    std::optional<CEnvSetting> m_driver;
    CSoundPlayer m_player;
    std::string ms_tonePath;
};

TEST_F(SoundMixTest, APlayedSoundIsMixedOnceAndThenSilence)
{
    std::unique_ptr<CSound> sound = Make(1);
    ASSERT_TRUE(sound);
    // BufferSize counts bytes: 2000 samples of 2 bytes are 4000.
    EXPECT_EQ(sound->BufferSize(), TONE.size() * 2);
    EXPECT_EQ(Mix(16), std::vector<int16_t>(16, 0));   // nothing playing: silence
    ASSERT_EQ(sound->Play(0, 0, 0, 0, 0), SOUND_OK);
    EXPECT_TRUE(sound->IsPlaying());
    // Asks for 100 samples more than the tone has, so its end falls inside a single mixer call and
    // the remainder must be filled with zeros.
    std::vector<int16_t> out = Mix(TONE.size() + 100);
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + TONE.size()), TONE);
    EXPECT_EQ(std::vector<int16_t>(out.begin() + TONE.size(), out.end()), std::vector<int16_t>(100, 0));
    EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(SoundMixTest, WithOneBufferASoundStillPlayingIsNotHeardTwice)
{
    std::unique_ptr<CSound> sound = Make(1);
    ASSERT_TRUE(sound);
    sound->Play(0, 0, 0, 0, 0);
    std::vector<int16_t> first = Mix(400);
    sound->Play(0, 0, 0, 0, 0);   // falls on the same, busy buffer: it goes on
    // Takes the remaining 1600 samples. A restart would put the tone's beginning here, and a
    // second voice would double the values; either breaks the comparison with TONE.
    std::vector<int16_t> rest = Mix(TONE.size() - 400);
    first.insert(first.end(), rest.begin(), rest.end());
    EXPECT_EQ(first, TONE);
    EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(SoundMixTest, TwoBuffersPlayTogetherAndTheMixIsClamped)
{
    std::unique_ptr<CSound> sound = Make(2);
    ASSERT_TRUE(sound);
    sound->Play(0, 0, 0, 0, 0);
    sound->Play(0, 0, 0, 0, 0);
    EXPECT_EQ(Mix(TONE.size()), Scaled(TONE, 2));

    // Three at once of a loud sound: the sum stops at the 16-bit limits.
    std::string loudPath = WriteTemp("loud.wav", Pcm16File(2, 22050, {30000, -30000, 30000, -30000}));
    std::unique_ptr<CSound> loud;
    ASSERT_EQ(m_player.CreateSound(&loud, loudPath.c_str(), 0, 3), SOUND_OK);
    for (int i = 0; i < 3; ++i)
        loud->Play(0, 0, 0, 0, 0);
    // The sums are 90000 and -90000, which are held at 32767 and -32768 instead of wrapping.
    EXPECT_EQ(Mix(4), (std::vector<int16_t>{32767, -32768, 32767, -32768}));
    std::remove(loudPath.c_str());
}

TEST_F(SoundMixTest, ALoopingSoundPlaysUntilStopped)
{
    std::unique_ptr<CSound> sound = Make(1);
    ASSERT_TRUE(sound);
    sound->Play(0, SOUND_PLAY_LOOPING, 0, 0, 0);
    // 6010 samples are three laps of 2000 and the first 10 of a fourth. The wrap happens within
    // one mixer call and must leave no gap.
    std::vector<int16_t> out = Mix(TONE.size() * 3 + 10);
    for (int lap = 0; lap < 3; ++lap)
        EXPECT_EQ(std::vector<int16_t>(out.begin() + lap * TONE.size(), out.begin() + (lap + 1) * TONE.size()), TONE);
    EXPECT_EQ(std::vector<int16_t>(out.end() - 10, out.end()), std::vector<int16_t>(TONE.begin(), TONE.begin() + 10));
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(sound->Stop(), SOUND_OK);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(Mix(50), std::vector<int16_t>(50, 0));
    // Played again, it starts from the beginning.
    sound->Play(0, 0, 0, 0, 0);
    EXPECT_EQ(Mix(10), std::vector<int16_t>(TONE.begin(), TONE.begin() + 10));
}

TEST_F(SoundMixTest, ChoosingABusyBufferLeavesTheGameGeneratorAlone)
{
    std::unique_ptr<CSound> sound = Make(2);
    ASSERT_TRUE(sound);
    GameSrand(77);
    uint32_t before = GameRandState();
    // With two buffers, the last eight of these ten calls find both busy. Choosing between them
    // must not draw from the game's random generator, or playing a sound would change its later
    // numbers. The mix is still just twice the tone, so the extra calls add nothing.
    for (int i = 0; i < 10; ++i)
        sound->Play(0, 0, 0, 0, 0);
    EXPECT_EQ(GameRandState(), before);
    EXPECT_EQ(Mix(TONE.size()), Scaled(TONE, 2));
}

TEST_F(SoundMixTest, CreateSoundRefusesBadArgumentsAndFiles)
{
    std::unique_ptr<CSound> sound;
    EXPECT_EQ(m_player.CreateSound(nullptr, ms_tonePath.c_str(), 0, 1), SOUND_E_INVALIDARG);
    EXPECT_EQ(m_player.CreateSound(&sound, nullptr, 0, 1), SOUND_E_INVALIDARG);
    EXPECT_EQ(m_player.CreateSound(&sound, ms_tonePath.c_str(), 0, 0), SOUND_E_INVALIDARG);
    EXPECT_EQ(m_player.CreateSound(&sound, ms_tonePath.c_str(), 0x80, 1), SOUND_E_INVALIDARG);   // volume control
    EXPECT_EQ(m_player.CreateSound(&sound, TempPath("missing.wav").c_str(), 0, 1), SOUND_E_FAIL);

    // Files the player cannot turn into sound. A stereo 16-bit frame takes 4 bytes, so 2 data
    // bytes hold none. The ADPCM record gets a zero extra count because the wave reader already
    // turns down a non-PCM record without one; with it, the format itself is what gets refused. In
    // the last case byte 12 is the low byte of the block size, changed from 4 to 3.
    struct {
        const char* name;
        Bytes file;
    } refused[] = {
        {"empty data", Riff(Concat({Chunk("fmt ", Format(1, 2, 22050, 16)), Chunk("data", {})}))},
        {"less than one frame", Riff(Concat({Chunk("fmt ", Format(1, 2, 22050, 16)), Chunk("data", {1, 2})}))},
        {"20-bit samples", Riff(Concat({Chunk("fmt ", Format(1, 1, 22050, 20)), Chunk("data", Bytes(30, 1))}))},
        {"ADPCM", Riff(Concat({Chunk("fmt ", [] { Bytes f = Format(2, 1, 22050, 16); PutU16(f, 0); return f; }()),
                               Chunk("data", Bytes(30, 1))}))},
        {"a rate of 1 Hz", Riff(Concat({Chunk("fmt ", Format(1, 1, 1, 16)), Chunk("data", Bytes(30, 1))}))},
        {"no channels", Riff(Concat({Chunk("fmt ", Format(1, 0, 22050, 16)), Chunk("data", Bytes(30, 1))}))},
        {"block size that does not fit the samples",
         Riff(Concat({Chunk("fmt ", [] { Bytes f = Format(1, 2, 22050, 16); f[12] = 3; return f; }()),
                      Chunk("data", Bytes(30, 1))}))},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        std::string path = WriteTemp("refused.wav", c.file);
        EXPECT_EQ(m_player.CreateSound(&sound, path.c_str(), 0, 1), SOUND_E_FAIL);
        std::remove(path.c_str());
    }
    // The pointer was null at the start and no refused call may have put a sound in it.
    EXPECT_EQ(sound, nullptr);
}

TEST_F(SoundMixTest, OtherFormatsAreConvertedToTheDevice)
{
    // 8-bit mono at 11025 Hz: twice the frames, two channels, not silent.
    Bytes samples8;
    // 8-bit WAV samples are unsigned with silence at 128, so these run from about 28 to 228.
    for (int i = 0; i < 500; ++i)
        samples8.push_back(static_cast<uint8_t>(128 + 100 * std::sin(i * 0.3)));
    std::string path = WriteTemp("mono8.wav", Riff(Concat({Chunk("fmt ", Format(1, 1, 11025, 8)), Chunk("data", samples8)})));
    std::unique_ptr<CSound> sound;
    ASSERT_EQ(m_player.CreateSound(&sound, path.c_str(), 0, 1), SOUND_OK);
    // BufferSize stays the size of the data in the file, 500 bytes, while SampleCount counts
    // converted samples: 500 x 2 for the rate x 2 for the channels = 2000. The margin of 40 allows
    // for the rate converter's edges.
    EXPECT_EQ(sound->BufferSize(), 500u);
    EXPECT_NEAR(static_cast<double>(sound->SampleCount()), 500 * 2 * 2, 40);
    // An odd count would end in half a stereo frame.
    EXPECT_EQ(sound->SampleCount() % 2, 0u);
    sound->Play(0, 0, 0, 0, 0);
    std::vector<int16_t> out = Mix(sound->SampleCount());
    int loud = 0;
    for (int16_t v : out)
        loud += std::abs(v) > 5000;
    EXPECT_GT(loud, 500);
    std::remove(path.c_str());

    // 24-bit mono at the device's rate: the top 16 bits of each sample, on both channels.
    std::string path24 = WriteTemp("mono24.wav", Riff(Concat({Chunk("fmt ", Format(1, 1, 22050, 24)),
                                                              Chunk("data", {0x56, 0x34, 0x12, 0x00, 0x00, 0x80})})));
    // The bytes are little-endian: 56 34 12 is 0x123456, which keeps 0x1234, and 00 00 80 is the
    // lowest 24-bit value, which becomes -0x8000.
    ASSERT_EQ(m_player.CreateSound(&sound, path24.c_str(), 0, 1), SOUND_OK);
    sound->Play(0, 0, 0, 0, 0);
    EXPECT_EQ(Mix(4), (std::vector<int16_t>{0x1234, 0x1234, -0x8000, -0x8000}));
    std::remove(path24.c_str());
}

TEST(SoundPlayer, WithoutADeviceEverythingIsHarmless)
{
    CEnvSetting driver("SDL_AUDIODRIVER", "no_such_driver");
    CSoundPlayer player;
    EXPECT_NE(player.Initialize(), SOUND_OK);
    EXPECT_EQ(player.SetPrimaryFormat(2, 22050, 16), SOUND_E_NOTINITIALIZED);
    EXPECT_FALSE(player.HasDevice());
    std::string path = WriteTemp("nodevice.wav", Pcm16File(2, 22050, TONE));
    std::unique_ptr<CSound> sound;
    EXPECT_EQ(player.CreateSound(&sound, path.c_str(), 0, 1), SOUND_E_NOTINITIALIZED);
    EXPECT_EQ(sound, nullptr);
    // Filled with ones, so the zero checked below must come from the mixer, which writes silence
    // even without a device.
    int16_t out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    player.MixForTest(out, 8);
    EXPECT_EQ(out[7], 0);
    player.Release();
    // A second release must do nothing; the disk tests below rely on this when TearDown releases
    // again.
    player.Release();
    std::remove(path.c_str());
}

TEST(SoundPlayer, SoundsOutlivingTheirPlayerDoNothing)
{
    CEnvSetting driver("SDL_AUDIODRIVER", "dummy");
    auto player = std::make_unique<CSoundPlayer>();
    ASSERT_EQ(player->Initialize(), SOUND_OK);
    // The null target is an invalid argument too, but the missing format is reported first.
    EXPECT_EQ(player->CreateSound(nullptr, "x.wav", 0, 1), SOUND_E_NOTINITIALIZED);   // no format yet
    ASSERT_EQ(player->SetPrimaryFormat(2, 22050, 16), SOUND_OK);
    EXPECT_EQ(player->SetPrimaryFormat(2, 22050, 16), SOUND_OK);
    // The same format may be set again, but a different one is refused once the format is fixed.
    EXPECT_EQ(player->SetPrimaryFormat(1, 44100, 16), SOUND_E_FAIL);
    std::string path = WriteTemp("outlive.wav", Pcm16File(2, 22050, TONE));
    std::unique_ptr<CSound> sound;
    ASSERT_EQ(player->CreateSound(&sound, path.c_str(), 0, 1), SOUND_OK);
    sound->Play(0, SOUND_PLAY_LOOPING, 0, 0, 0);
    // Destroys the player while the sound is still looping. The sound must notice that its player
    // is gone: calls on it return an error, and its own destruction afterwards must not reach for
    // the player.
    player.reset();
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(sound->Play(0, 0, 0, 0, 0), SOUND_E_NOTINITIALIZED);
    EXPECT_EQ(sound->Stop(), SOUND_E_NOTINITIALIZED);
    sound.reset();
    std::remove(path.c_str());
}

// The disk driver writes what the device plays into a file, in real time.
class SoundDiskTest : public testing::Test {
protected:
    void SetUp() override
    {
        ms_outPath = TempPath("disk_out.raw");
        m_driver.emplace("SDL_AUDIODRIVER", "disk");
        // The output path must be set before the device opens, since the disk driver opens its
        // file then.
        m_file.emplace("SDL_DISKAUDIOFILE", ms_outPath);
        ASSERT_EQ(m_player.Initialize(), SOUND_OK) << SDL_GetError();
        ASSERT_EQ(m_player.SetPrimaryFormat(2, 22050, 16), SOUND_OK) << SDL_GetError();
        ms_tonePath = WriteTemp("disk_tone.wav", Pcm16File(2, 22050, TONE));
    }
    // Releases the player before the files are removed, so the driver is no longer writing. A test
    // that has already released it may do so again.
    void TearDown() override
    {
        m_player.Release();
        std::remove(ms_tonePath.c_str());
        std::remove(ms_outPath.c_str());
    }
    // Waits until the device has written `bytes` more.
    bool WaitForOutput(long bytes)
    {
        // The target counts from the size at the time of the call, so output written earlier does
        // not shorten the wait.
        long target = FileSize(ms_outPath) + bytes;
        return WaitFor([&] { return FileSize(ms_outPath) >= target; });
    }

    std::optional<CEnvSetting> m_driver;
    std::optional<CEnvSetting> m_file;
    CSoundPlayer m_player;
    std::string ms_outPath;
    std::string ms_tonePath;
};

TEST_F(SoundDiskTest, PlayingASoundWritesItToTheDevice)
{
    std::unique_ptr<CSound> sound;
    ASSERT_EQ(m_player.CreateSound(&sound, ms_tonePath.c_str(), 0, 1), SOUND_OK);
    ASSERT_EQ(sound->Play(0, 0, 0, 0, 0), SOUND_OK);
    ASSERT_TRUE(WaitFor([&] { return !sound->IsPlaying(); }));
    // IsPlaying turns false when the last samples have been mixed, which can be before they reach
    // the file. Another 8192 bytes, about 93 ms at 88200 bytes per second, give them time to
    // arrive.
    ASSERT_TRUE(WaitForOutput(8192));
    m_player.Release();

    std::vector<int16_t> out = ReadSamples(ms_outPath);
    size_t loud = 0;
    for (int16_t v : out)
        loud += v != 0;
    // Every sample of the tone except its zero crossings, once.
    EXPECT_GT(loud, TONE.size() * 9 / 10);
    // Over 1800 and at most 2000 non-zero samples: a cut tone falls below the range, and one
    // played twice goes above it.
    EXPECT_LE(loud, TONE.size());
}

TEST_F(SoundDiskTest, ALoopingSoundContinuesUntilStopped)
{
    std::unique_ptr<CSound> sound;
    ASSERT_EQ(m_player.CreateSound(&sound, ms_tonePath.c_str(), 0, 1), SOUND_OK);
    const long toneBytes = static_cast<long>(TONE.size() * 2);
    ASSERT_EQ(sound->Play(0, SOUND_PLAY_LOOPING, 0, 0, 0), SOUND_OK);
    // Six laps are 24000 bytes or 12000 samples. The check below asks for a span above four laps,
    // 8000 samples, which leaves room for silence before the sound starts.
    ASSERT_TRUE(WaitForOutput(6 * toneBytes));
    EXPECT_TRUE(sound->IsPlaying());
    sound->Stop();
    // 16384 bytes are 8192 samples. Just over half must be silent, as sound mixed before the stop
    // may still be on its way to the file.
    ASSERT_TRUE(WaitForOutput(16384));
    m_player.Release();

    std::vector<int16_t> out = ReadSamples(ms_outPath);
    size_t first = out.size(), last = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] != 0) {
            first = std::min(first, i);
            last = i;
        }
    }
    // In an all-silent file first stays at out.size(). Stopping here keeps the unsigned difference
    // below from wrapping.
    ASSERT_LT(first, out.size());
    // It played for several laps of the tone, then the output fell silent.
    EXPECT_GT(last - first, 4 * TONE.size());
    EXPECT_GT(out.size() - last, 4096u);
}

} // namespace soundtest
