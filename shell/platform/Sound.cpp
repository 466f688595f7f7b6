/*
 * Loads WAV files, converts them to the output format once, and mixes the playing ones in SDL's
 * audio callback. Initialize comes first, then SetPrimaryFormat, which opens the device, and only
 * then can CreateSound succeed. The player keeps plain pointers to its sounds while the caller
 * owns them, so each side detaches from the other when it goes away. The sound list and the
 * buffers' play state are shared with the audio thread, and the device lock guards them while a
 * device is open.
 */
#include "shell/platform/Sound.h"

#include "world/Record.h"

#include <algorithm>

namespace {

constexpr uint16_t DEVICE_SAMPLES = 512;               // frames per mixer call (23 ms at 22050 Hz)
constexpr uint32_t MAX_BUFFERS = 64;                    // buffers per sound
constexpr uint32_t MIN_RATE = 1000;                     // sample rates a file may give
constexpr uint32_t MAX_RATE = 384000;
constexpr double MAX_CONVERTED_BYTES = 64.0 * 1024 * 1024;   // one sound after conversion

// The SDL sample format of a WAV file's format record; false for one the
// mixer cannot take.
bool SourceFormat(const CWaveReader& reader, SDL_AudioFormat& format)
{
    const CWaveFormat& wave = reader.Format();
    uint16_t tag = wave.mi_formatTag;
    if (tag == WAVE_FORMAT_EXTENSIBLE) {
        // The sub-format's first two bytes name the real format.
        const std::vector<uint8_t>& extra = reader.ExtraBytes();
        // The extension holds 2 bytes of valid bits, 4 of channel mask and a 16-byte sub-format,
        // 22 in all, so the sub-format starts at byte 6.
        if (extra.size() < 22)
            return false;
        tag = rec::LoadU16(&extra[6]);
    }
    uint32_t bits = wave.mi_bitsPerSample;
    if (tag == WAVE_FORMAT_PCM && bits == 8)
        format = AUDIO_U8;
    else if (tag == WAVE_FORMAT_PCM && bits == 16)
        format = AUDIO_S16LSB;
    else if (tag == WAVE_FORMAT_PCM && (bits == 24 || bits == 32))
        format = AUDIO_S32LSB;   // 24-bit samples are widened to 32 bits first
    else if (tag == WAVE_FORMAT_IEEE_FLOAT && bits == 32)
        format = AUDIO_F32LSB;
    else
        return false;
    // The block size must match exactly, for example 2 channels of 16 bits give 4 bytes. That also
    // rules out zero, by which CreateSound would otherwise divide.
    return wave.mi_channels >= 1 && wave.mi_channels <= 8 &&
           wave.mi_blockAlign == wave.mi_channels * bits / 8 && wave.mi_samplesPerSec >= MIN_RATE &&
           wave.mi_samplesPerSec <= MAX_RATE;
}

} // namespace

// ------------------------------------------------------------------ player

CSoundPlayer::~CSoundPlayer()
{
    Release();
}

int32_t CSoundPlayer::Initialize()
{
    // Starting again drops the old device first and detaches its sounds; they stay silent and have
    // to be created anew.
    Release();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return SOUND_E_FAIL;
    mb_audioStarted = 1;
    return SOUND_OK;
}

int32_t CSoundPlayer::SetPrimaryFormat(uint32_t channels, uint32_t samplesPerSec, uint32_t bitsPerSample)
{
    if (!mb_audioStarted)
        return SOUND_E_NOTINITIALIZED;
    if (channels < 1 || channels > 2 || bitsPerSample != 16 || samplesPerSec < MIN_RATE ||
        samplesPerSec > MAX_RATE)
        return SOUND_E_INVALIDARG;
    // An open device keeps its format, since existing sounds were already converted to it. Asking
    // for the same format again succeeds and changes nothing.
    if (mi_device)
        return (channels == mi_channels && samplesPerSec == mi_samplesPerSec) ? SOUND_OK : SOUND_E_FAIL;

    SDL_AudioSpec want{};
    want.freq = static_cast<int>(samplesPerSec);
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = DEVICE_SAMPLES;
    want.callback = &CSoundPlayer::AudioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0)
        return SOUND_E_FAIL;
    mi_device = device;
    mi_channels = channels;
    mi_samplesPerSec = samplesPerSec;
    // One sum per sample, not per frame: 512 stereo frames need 1024. SDL opens the device paused,
    // so the callback cannot run before this is sized.
    mv_mix.assign(static_cast<size_t>(std::max<Uint16>(have.samples, 1)) * channels, 0);
    SDL_PauseAudioDevice(mi_device, 0);
    return SOUND_OK;
}

// Closing the device comes first because it ends the callback that reads the list and the mix
// buffer. Sounds still held by callers are not deleted: with a null player their Play returns
// SOUND_E_NOTINITIALIZED and their destructor leaves the player alone.
void CSoundPlayer::Release()
{
    if (mi_device)
        SDL_CloseAudioDevice(mi_device);
    mi_device = 0;
    // The audio thread is gone: sounds can be changed without the lock.
    for (CSound* sound : mv_sounds) {
        sound->m_player = nullptr;
        for (CSound::SBuffer& buffer : sound->mv_buffers)
            buffer.mb_playing = 0;
    }
    mv_sounds.clear();
    mv_mix.clear();
    mi_channels = 0;
    mi_samplesPerSec = 0;
    // SDL counts the starts of a subsystem, so it is quit only when Initialize succeeded, once for
    // each success.
    if (mb_audioStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mb_audioStarted = 0;
}

int32_t CSoundPlayer::CreateSound(std::unique_ptr<CSound>* result, const char* fileName, uint32_t creationFlags,
                                  uint32_t bufferCount)
{
    if (!mi_device)
        return SOUND_E_NOTINITIALIZED;
    if (!result || !fileName || bufferCount == 0 || bufferCount > MAX_BUFFERS || creationFlags != 0)
        return SOUND_E_INVALIDARG;

    CWaveReader reader;
    SDL_AudioFormat format = 0;
    if (reader.Open(fileName) != SOUND_OK || reader.DataSize() == 0 || !SourceFormat(reader, format))
        return SOUND_E_FAIL;
    const CWaveFormat& wave = reader.Format();
    // Whole frames only; refuse a sound that would grow past the limit.
    uint32_t bytes = reader.DataSize() - reader.DataSize() % wave.mi_blockAlign;
    double frames = static_cast<double>(bytes / wave.mi_blockAlign);
    // The estimate is made in floating point, before any memory is taken, so large sizes cannot
    // wrap. One second at 44100 Hz played on a 22050 Hz stereo device gives 44100 * 22050 / 44100
    // * 2 * 2 = 88200 bytes.
    double converted = frames * mi_samplesPerSec / wave.mi_samplesPerSec * mi_channels * 2;
    if (bytes == 0 || converted > MAX_CONVERTED_BYTES)
        return SOUND_E_FAIL;

    // The data chunk lies inside the file, so this is no bigger than the file.
    std::vector<uint8_t> data(bytes);
    uint32_t got = 0;
    if (reader.Read(data.data(), bytes, &got) != SOUND_OK || got != bytes)
        return SOUND_E_FAIL;
    reader.Close();
    if (wave.mi_bitsPerSample == 24) {
        // SDL has no 24-bit format: each sample becomes the top three bytes
        // of a 32-bit one.
        std::vector<uint8_t> wide(static_cast<size_t>(bytes) / 3 * 4);
        // Samples are little-endian, so bytes 56 34 12 (hex) become 00 56 34 12, the value
        // 0x12345600. The sign bit stays on top and the scale is right for a 32-bit sample.
        for (size_t i = 0, j = 0; i + 3 <= bytes; i += 3, j += 4) {
            wide[j] = 0;
            wide[j + 1] = data[i];
            wide[j + 2] = data[i + 1];
            wide[j + 3] = data[i + 2];
        }
        data = std::move(wide);
    }

    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(wave.mi_channels),
                                                 static_cast<int>(wave.mi_samplesPerSec), AUDIO_S16SYS,
                                                 static_cast<Uint8>(mi_channels), static_cast<int>(mi_samplesPerSec));
    if (!stream)
        return SOUND_E_FAIL;
    std::vector<int16_t> samples;
    // The flush pushes out the tail the converter holds back; without it the end of the sound
    // would be missing.
    bool ok = SDL_AudioStreamPut(stream, data.data(), static_cast<int>(data.size())) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        int available = SDL_AudioStreamAvailable(stream);
        samples.resize(static_cast<size_t>(std::max(available, 0)) / sizeof(int16_t));
        int bytesOut = static_cast<int>(samples.size() * sizeof(int16_t));
        ok = !samples.empty() && SDL_AudioStreamGet(stream, samples.data(), bytesOut) == bytesOut;
    }
    SDL_FreeAudioStream(stream);
    // Whole device frames, so that buffers stay aligned on frames.
    samples.resize(samples.size() - samples.size() % mi_channels);
    if (!ok || samples.empty())
        return SOUND_E_FAIL;

    std::unique_ptr<CSound> sound(
        new CSound(this, std::move(samples), reader.DataSize(), bufferCount, creationFlags));
    // The callback walks this list, and adding to it may move its storage, so it must not be
    // mixing meanwhile.
    SDL_LockAudioDevice(mi_device);
    mv_sounds.push_back(sound.get());
    SDL_UnlockAudioDevice(mi_device);
    *result = std::move(sound);
    return SOUND_OK;
}

// Once the lock has been taken and the pointer removed, no later callback can reach the sound, and
// its samples can be freed.
void CSoundPlayer::Unregister(CSound* sound)
{
    if (mi_device)
        SDL_LockAudioDevice(mi_device);
    mv_sounds.erase(std::remove(mv_sounds.begin(), mv_sounds.end(), sound), mv_sounds.end());
    if (mi_device)
        SDL_UnlockAudioDevice(mi_device);
}

// A linear congruential generator whose 32-bit state wraps by design. The result is bits 16 to 30,
// so 0 to 32767; from state 0 the next state is 2531011 and the result 38.
uint32_t CSoundPlayer::NextRandom()
{
    mi_randomState = mi_randomState * 214013u + 2531011u;
    return (mi_randomState >> 16) & 0x7FFF;
}

void SDLCALL CSoundPlayer::AudioCallback(void* userdata, Uint8* stream, int len)
{
    // SDL gives the length in bytes, and a sample takes two: 2048 bytes are 1024 samples.
    static_cast<CSoundPlayer*>(userdata)->Mix(reinterpret_cast<int16_t*>(stream), len / 2);
}

void CSoundPlayer::Mix(int16_t* out, int samples)
{
    size_t left = samples > 0 ? static_cast<size_t>(samples) : 0;
    // Without a mix buffer the loop below could make no progress, so the output is filled with
    // silence instead.
    if (mv_mix.empty()) {
        std::fill(out, out + left, 0);
        return;
    }
    // Requests longer than the mix buffer are served in pieces, and each sound carries its
    // position from one piece to the next.
    while (left > 0) {
        size_t n = std::min(left, mv_mix.size());
        std::fill(mv_mix.begin(), mv_mix.begin() + static_cast<ptrdiff_t>(n), 0);
        for (CSound* sound : mv_sounds)
            sound->MixInto(mv_mix.data(), n);
        // Summing in 32 bits and clamping at the end keeps loud mixes from wrapping: 30000 + 10000
        // comes out as 32767, not as a negative value.
        for (size_t i = 0; i < n; ++i)
            out[i] = static_cast<int16_t>(std::clamp<int32_t>(mv_mix[i], INT16_MIN, INT16_MAX));
        out += n;
        left -= n;
    }
}

// While paused the callback does not ask for samples, so playing buffers hold their positions and
// carry on from there.
void CSoundPlayer::PauseDevice(bool paused)
{
    if (mi_device)
        SDL_PauseAudioDevice(mi_device, paused ? 1 : 0);
}

void CSoundPlayer::MixForTest(int16_t* out, int samples)
{
    // The callback uses the same mix buffer and moves the same positions, so the two must not run
    // at once.
    if (mi_device)
        SDL_LockAudioDevice(mi_device);
    Mix(out, samples);
    if (mi_device)
        SDL_UnlockAudioDevice(mi_device);
}

// ------------------------------------------------------------------- sound

CSound::CSound(CSoundPlayer* player, std::vector<int16_t> samples, uint32_t bufferSize, uint32_t bufferCount,
               uint32_t creationFlags)
    : m_player(player), mv_samples(std::move(samples)), mv_buffers(bufferCount), mi_bufferSize(bufferSize),
      mi_creationFlags(creationFlags)
{
}

CSound::~CSound()
{
    if (m_player)
        m_player->Unregister(this);
}

// Takes the first idle buffer, or a random one when all are busy. The caller holds the device
// lock, as the mixer clears the playing flags, and makes sure there is at least one buffer, or the
// remainder would divide by zero.
size_t CSound::GetFreeBuffer()
{
    for (size_t i = 0; i < mv_buffers.size(); ++i) {
        if (!mv_buffers[i].mb_playing)
            return i;
    }
    return m_player->NextRandom() % mv_buffers.size();
}

int32_t CSound::Play(uint32_t, uint32_t playFlags, int32_t, int32_t, int32_t)
{
    if (mv_buffers.empty() || !m_player || !m_player->mi_device)
        return SOUND_E_NOTINITIALIZED;
    SDL_LockAudioDevice(m_player->mi_device);
    SBuffer& buffer = mv_buffers[GetFreeBuffer()];
    // A buffer that is already playing goes on from where it is.
    if (!buffer.mb_playing) {
        buffer.mi_position = 0;
        buffer.mb_playing = 1;
    }
    // This also applies to a buffer that was already playing: playing it again without the flag
    // lets it finish its current pass and stop.
    buffer.mb_looping = (playFlags & SOUND_PLAY_LOOPING) ? 1 : 0;
    SDL_UnlockAudioDevice(m_player->mi_device);
    return SOUND_OK;
}

int32_t CSound::Stop()
{
    if (mv_buffers.empty() || !m_player || !m_player->mi_device)
        return SOUND_E_NOTINITIALIZED;
    SDL_LockAudioDevice(m_player->mi_device);
    // Positions are left as they are, because Play rewinds an idle buffer before starting it.
    for (SBuffer& buffer : mv_buffers)
        buffer.mb_playing = 0;
    SDL_UnlockAudioDevice(m_player->mi_device);
    return SOUND_OK;
}

bool CSound::IsPlaying() const
{
    if (!m_player || !m_player->mi_device)
        return false;
    SDL_LockAudioDevice(m_player->mi_device);
    bool playing = std::any_of(mv_buffers.begin(), mv_buffers.end(),
                               [](const SBuffer& buffer) { return buffer.mb_playing != 0; });
    SDL_UnlockAudioDevice(m_player->mi_device);
    return playing;
}

// Adds this sound's playing buffers into the sums, which Mix has cleared beforehand. A looping
// buffer can wrap within one call: with 1000 samples, position 900 and 1024 wanted, it adds 100,
// restarts and adds 924. The samples must not be empty, or a looping buffer would never advance;
// CreateSound refuses empty sounds.
void CSound::MixInto(int32_t* sums, size_t samples)
{
    const size_t length = mv_samples.size();
    for (SBuffer& buffer : mv_buffers) {
        size_t done = 0;
        while (buffer.mb_playing && done < samples) {
            size_t n = std::min(samples - done, length - buffer.mi_position);
            const int16_t* from = mv_samples.data() + buffer.mi_position;
            for (size_t i = 0; i < n; ++i)
                sums[done + i] += from[i];
            done += n;
            buffer.mi_position += n;
            if (buffer.mi_position >= length) {
                buffer.mi_position = 0;
                // A one-shot buffer goes idle here, which ends the while loop and leaves the rest
                // of the sums untouched.
                if (!buffer.mb_looping)
                    buffer.mb_playing = 0;
            }
        }
    }
}
