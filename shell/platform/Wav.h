#pragma once
// Reads RIFF/WAVE sound files: the "fmt " chunk's format record and the
// sample bytes of the "data" chunk. The file is untrusted: every chunk must
// lie inside the RIFF chunk and the file, and nothing is read past the end.
#include <cstdint>
#include <cstdio>
#include <vector>

// Result codes of the sound layer: 0 for success, negative for failure.
constexpr int32_t SOUND_OK = 0;
constexpr int32_t SOUND_E_FAIL = static_cast<int32_t>(0x80004005u);
constexpr int32_t SOUND_E_INVALIDARG = static_cast<int32_t>(0x80070057u);
constexpr int32_t SOUND_E_NOTINITIALIZED = static_cast<int32_t>(0x800401F0u);

constexpr uint16_t WAVE_FORMAT_PCM = 1;
constexpr uint16_t WAVE_FORMAT_IEEE_FLOAT = 3;
constexpr uint16_t WAVE_FORMAT_EXTENSIBLE = 0xFFFE;

// The first 16 bytes of a "fmt " chunk.
struct CWaveFormat {
    uint16_t mi_formatTag = 0;
    uint16_t mi_channels = 0;
    uint32_t mi_samplesPerSec = 0;
    uint32_t mi_avgBytesPerSec = 0;
    uint16_t mi_blockAlign = 0;
    uint16_t mi_bitsPerSample = 0;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("formatTag", r.mi_formatTag);
        v.Field("channels", r.mi_channels);
        v.Field("samplesPerSec", r.mi_samplesPerSec);
        v.Field("avgBytesPerSec", r.mi_avgBytesPerSec);
        v.Field("blockAlign", r.mi_blockAlign);
        v.Field("bitsPerSample", r.mi_bitsPerSample);
    }
};

class CWaveReader {
public:
    CWaveReader() = default;
    ~CWaveReader();
    CWaveReader(const CWaveReader&) = delete;
    CWaveReader& operator=(const CWaveReader&) = delete;

    // Opens a file for reading and finds its format and its data. SOUND_OK,
    // or SOUND_E_FAIL (file closed, data size 0) when the file is missing or
    // is not a well-formed RIFF/WAVE file.
    int32_t Open(const char* path);
    // Goes back to the start of the sample data.
    int32_t Rewind();
    // Reads up to n bytes of sample data (no more than is left of the data
    // chunk) into buffer; *bytesRead gets the count. SOUND_E_FAIL when no
    // file is open or the file cannot be read.
    int32_t Read(uint8_t* buffer, uint32_t n, uint32_t* bytesRead);
    void Close();

    const CWaveFormat& Format() const { return m_format; }
    // The bytes after the format record's count of extra bytes (none for PCM).
    const std::vector<uint8_t>& ExtraBytes() const { return mv_extra; }
    // Size of the data chunk; 0 while no file is open.
    uint32_t DataSize() const { return mi_dataSize; }

private:
    int32_t Fail();
    bool ReadAt(uint64_t offset, void* buffer, size_t n);
    // Finds a sub-chunk of the RIFF chunk: the offset of its data and its size.
    bool FindChunk(const char id[4], uint64_t& dataOffset, uint32_t& size);
    bool ReadHeader();

    std::FILE* m_file = nullptr;
    uint64_t mi_fileSize = 0;
    uint64_t mi_riffEnd = 0;         // end of the RIFF chunk's data
    CWaveFormat m_format;
    std::vector<uint8_t> mv_extra;
    uint64_t mi_dataOffset = 0;      // file offset of the sample data
    uint32_t mi_dataSize = 0;        // data chunk size when opened
    uint32_t mi_dataLeft = 0;        // counts down as data is read
};
