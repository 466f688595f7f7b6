#pragma once
// The game's sounds, synthesised: 22050 Hz, 16-bit PCM, mono. Sounds that
// the match view loops are made exactly periodic, so that the last sample
// runs on into the first without a click.
#include <cstdint>
#include <string>
#include <vector>

namespace art {

constexpr uint32_t SOUND_RATE = 22050;

// The samples of the sound at a position of the game's sound list.
std::vector<int16_t> MakeSound(int position);

// A RIFF/WAVE file of 16-bit mono samples at SOUND_RATE.
std::vector<uint8_t> WaveFile(const std::vector<int16_t>& samples);

} // namespace art
