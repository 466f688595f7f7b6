#pragma once
// The sound player: a small mixer on an SDL audio device. Each CSound holds
// one WAV file's samples, converted once to the device's format, and one or
// more buffers (voices) that play them, so a sound can be heard several
// times at once when it has several buffers.
//
// The mixer runs on SDL's audio thread; every change to a buffer's playing
// state is made under the device lock. Everything else runs on the game's
// one thread.
//
// Use: Initialize, then SetPrimaryFormat(2, 22050, 16). When either fails
// there is no sound device: the owner turns sound off. Every call on a
// player without a device, or on a sound whose player is gone, does nothing
// and returns SOUND_E_NOTINITIALIZED.
#include "shell/platform/Wav.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

constexpr uint32_t SOUND_PLAY_LOOPING = 1;   // play flag: loop until Stop

class CSound;

class CSoundPlayer {
public:
    CSoundPlayer() = default;
    ~CSoundPlayer();
    CSoundPlayer(const CSoundPlayer&) = delete;
    CSoundPlayer& operator=(const CSoundPlayer&) = delete;

    // Starts SDL's audio (releasing any earlier device). SOUND_OK, or
    // SOUND_E_FAIL when there is no audio driver.
    int32_t Initialize();
    // Opens the default device with this format (16-bit samples only) and
    // starts the mixer. SOUND_E_NOTINITIALIZED before Initialize,
    // SOUND_E_INVALIDARG for a format the mixer cannot make, SOUND_E_FAIL
    // when no device opens or a different format is already open.
    int32_t SetPrimaryFormat(uint32_t channels, uint32_t samplesPerSec, uint32_t bitsPerSample);
    // Makes a sound from a WAV file with bufferCount buffers. Creation flags
    // other than 0 (volume, pan and frequency control, effects) are not
    // offered by this mixer and give SOUND_E_INVALIDARG, as do a null result
    // or file name and a count of 0. SOUND_E_FAIL when the file is missing,
    // not a usable WAV file, or in a sample format the device cannot take.
    int32_t CreateSound(std::unique_ptr<CSound>* result, const char* fileName, uint32_t creationFlags,
                        uint32_t bufferCount);
    // Closes the device and lets go of SDL's audio. Sounds still alive stay
    // harmless: they no longer play.
    void Release();

    bool HasDevice() const { return mi_device != 0; }
    uint32_t Channels() const { return mi_channels; }
    uint32_t SamplesPerSec() const { return mi_samplesPerSec; }

    // Stops or restarts the device's playback; for tests that drive the
    // mixer by hand with MixForTest.
    void PauseDevice(bool paused);
    // Mixes `samples` 16-bit samples (all channels) into out, as the audio
    // thread does, under the device lock.
    void MixForTest(int16_t* out, int samples);

private:
    friend class CSound;

    static void SDLCALL AudioCallback(void* userdata, Uint8* stream, int len);
    void Mix(int16_t* out, int samples);
    void Unregister(CSound* sound);
    // The mixer's own generator: picks among busy buffers without touching
    // the game's generator, so sound can never change a match.
    uint32_t NextRandom();

    uint8_t mb_audioStarted = 0;        // SDL's audio subsystem is ours to quit
    SDL_AudioDeviceID mi_device = 0;
    uint32_t mi_channels = 0;
    uint32_t mi_samplesPerSec = 0;
    std::vector<CSound*> mv_sounds;     // every live sound, for the mixer
    std::vector<int32_t> mv_mix;        // the mixer's sums, sized when the device opens
    uint32_t mi_randomState = 1;
};

class CSound {
public:
    virtual ~CSound();
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound&) = delete;

    // Plays the sound on a free buffer: the first one not playing, or when
    // all are busy a random one, which then goes on from where it is.
    // playFlags SOUND_PLAY_LOOPING loops until Stop. Priority, volume,
    // frequency and pan have no effect (no sound is made with those
    // controls). SOUND_OK, or SOUND_E_NOTINITIALIZED without buffers or device.
    int32_t Play(uint32_t priority, uint32_t playFlags, int32_t volume, int32_t frequency, int32_t pan);
    // Stops every buffer.
    int32_t Stop();
    bool IsPlaying() const;

    uint32_t BufferCount() const { return static_cast<uint32_t>(mv_buffers.size()); }
    // Bytes of sample data in the WAV file's data chunk.
    uint32_t BufferSize() const { return mi_bufferSize; }
    uint32_t CreationFlags() const { return mi_creationFlags; }
    // Samples (all channels) after conversion to the device's format.
    size_t SampleCount() const { return mv_samples.size(); }

private:
    friend class CSoundPlayer;

    struct SBuffer {
        size_t mi_position = 0;   // next sample to mix
        uint8_t mb_playing = 0;
        uint8_t mb_looping = 0;
    };

    CSound(CSoundPlayer* player, std::vector<int16_t> samples, uint32_t bufferSize, uint32_t bufferCount,
           uint32_t creationFlags);
    // Index of the buffer to play on; called under the device lock.
    size_t GetFreeBuffer();
    // Adds the playing buffers into sums; called on the audio thread.
    void MixInto(int32_t* sums, size_t samples);

    CSoundPlayer* m_player;
    std::vector<int16_t> mv_samples;
    std::vector<SBuffer> mv_buffers;
    uint32_t mi_bufferSize;
    uint32_t mi_creationFlags;
};
