#pragma once
// Builds RIFF/WAVE files byte by byte for the sound tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace wavtest {

using Bytes = std::vector<uint8_t>;

inline void PutU16(Bytes& b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

inline void PutU32(Bytes& b, uint32_t v)
{
    PutU16(b, v & 0xFFFF);
    PutU16(b, v >> 16);
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A chunk: id, size (the payload's unless given), payload, pad byte when odd.
inline Bytes Chunk(const char* id, const Bytes& payload, int64_t claimedSize = -1)
{
    Bytes b(id, id + 4);
    PutU32(b, claimedSize < 0 ? static_cast<uint32_t>(payload.size()) : static_cast<uint32_t>(claimedSize));
    b.insert(b.end(), payload.begin(), payload.end());
    if (payload.size() & 1)
        b.push_back(0);
    return b;
}

// The 16-byte format record.
inline Bytes Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits)
{
    Bytes b;
    uint16_t blockAlign = static_cast<uint16_t>(channels * bits / 8);
    PutU16(b, tag);
    PutU16(b, channels);
    PutU32(b, rate);
    PutU32(b, rate * blockAlign);
    PutU16(b, blockAlign);
    PutU16(b, bits);
    return b;
}

// "RIFF", size, "WAVE" and the chunks; the size is the true one unless given.
inline Bytes Riff(const Bytes& chunks, int64_t claimedSize = -1)
{
    Bytes b{'R', 'I', 'F', 'F'};
    PutU32(b, claimedSize < 0 ? static_cast<uint32_t>(chunks.size() + 4) : static_cast<uint32_t>(claimedSize));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

inline Bytes Samples16(const std::vector<int16_t>& samples)
{
    Bytes b;
    for (int16_t s : samples)
        PutU16(b, static_cast<uint16_t>(s));
    return b;
}

// A complete 16-bit PCM file.
inline Bytes Pcm16File(uint16_t channels, uint32_t rate, const std::vector<int16_t>& samples)
{
    return Riff(Concat({Chunk("fmt ", Format(1, channels, rate, 16)), Chunk("data", Samples16(samples))}));
}

// A sine tone, interleaved with the same value on every channel.
inline std::vector<int16_t> Tone(int frames, int channels, double amplitude = 12000)
{
    std::vector<int16_t> s;
    for (int i = 0; i < frames; ++i) {
        int16_t v = static_cast<int16_t>(std::lround(amplitude * std::sin(i * 0.2)));
        for (int c = 0; c < channels; ++c)
            s.push_back(v);
    }
    return s;
}

inline std::string TempPath(const std::string& name)
{
    return testing::TempDir() + "kb_wav_" + std::to_string(getpid()) + "_" + name;
}

inline std::string WriteTemp(const std::string& name, const Bytes& bytes)
{
    std::string path = TempPath(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr) << path;
    if (f) {
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

} // namespace wavtest
