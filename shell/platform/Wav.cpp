/*
 * Opening walks the chunks of a RIFF/WAVE file once for the format and once for the sample data,
 * then Read hands the samples out in order. File reads go through ReadAt, which checks the range
 * against the file size and seeks each time, so no code relies on the stream's current position.
 * ReadHeader must run before any FindChunk call succeeds, because it sets the RIFF end that bounds
 * the walk. A failed Open ends in Fail, which closes the file and clears the format and data
 * sizes.
 */
#include "shell/platform/Wav.h"

#include "world/FileIO.h"
#include "world/Record.h"

#include <cstring>

namespace {

constexpr uint64_t RIFF_HEADER_SIZE = 12;   // "RIFF", size, "WAVE"
constexpr uint64_t CHUNK_HEADER_SIZE = 8;   // id, size
constexpr uint32_t FORMAT_RECORD_SIZE = 16;

} // namespace

CWaveReader::~CWaveReader()
{
    Close();
}

void CWaveReader::Close()
{
    if (m_file)
        std::fclose(m_file);
    // Nulling the pointer lets Close run again, as the destructor does after an explicit Close,
    // without a second fclose.
    m_file = nullptr;
}

int32_t CWaveReader::Fail()
{
    Close();
    m_format = CWaveFormat{};
    mv_extra.clear();
    mi_dataSize = 0;
    mi_dataLeft = 0;
    return SOUND_E_FAIL;
}

bool CWaveReader::ReadAt(uint64_t offset, void* buffer, size_t n)
{
    // The offset is tested first so that the subtraction cannot wrap; offset + n is never formed,
    // as it could overflow.
    if (!m_file || offset > mi_fileSize || n > mi_fileSize - offset)
        return false;
    if (fseeko(m_file, static_cast<off_t>(offset), SEEK_SET) != 0)
        return false;
    return std::fread(buffer, 1, n, m_file) == n;
}

bool CWaveReader::FindChunk(const char id[4], uint64_t& dataOffset, uint32_t& size)
{
    uint64_t pos = RIFF_HEADER_SIZE;
    while (pos + CHUNK_HEADER_SIZE <= mi_riffEnd) {
        uint8_t header[CHUNK_HEADER_SIZE];
        if (!ReadAt(pos, header, sizeof header))
            return false;
        uint32_t chunkSize = rec::LoadU32(header + 4);
        uint64_t start = pos + CHUNK_HEADER_SIZE;
        if (std::memcmp(header, id, 4) == 0) {
            // A chunk that claims more than the RIFF chunk holds is refused.
            if (chunkSize > mi_riffEnd - start)
                return false;
            dataOffset = start;
            size = chunkSize;
            return true;
        }
        // Chunks start on even offsets.
        pos = start + chunkSize + (chunkSize & 1);
    }
    return false;
}

bool CWaveReader::ReadHeader()
{
    uint8_t riff[RIFF_HEADER_SIZE];
    if (!ReadAt(0, riff, sizeof riff))
        return false;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    uint32_t riffSize = rec::LoadU32(riff + 4);
    // A RIFF chunk larger than the file is a truncated file.
    if (riffSize < 4 || riffSize > mi_fileSize - CHUNK_HEADER_SIZE)
        return false;
    mi_riffEnd = CHUNK_HEADER_SIZE + riffSize;

    uint64_t formatOffset = 0;
    uint32_t formatSize = 0;
    if (!FindChunk("fmt ", formatOffset, formatSize) || formatSize < FORMAT_RECORD_SIZE)
        return false;
    uint8_t record[FORMAT_RECORD_SIZE];
    if (!ReadAt(formatOffset, record, sizeof record) || !rec::Decode(std::span<const uint8_t>(record), m_format))
        return false;
    mv_extra.clear();
    if (m_format.mi_formatTag != WAVE_FORMAT_PCM) {
        // Other formats carry a count of extra bytes, then the bytes; both
        // must lie inside the chunk.
        uint8_t countBytes[2];
        if (formatSize < FORMAT_RECORD_SIZE + 2 || !ReadAt(formatOffset + FORMAT_RECORD_SIZE, countBytes, 2))
            return false;
        uint32_t extraCount = rec::LoadU16(countBytes);
        // The check above ensures at least 18 bytes, so this cannot wrap; a 40-byte chunk allows
        // 22 extra bytes.
        if (extraCount > formatSize - FORMAT_RECORD_SIZE - 2)
            return false;
        mv_extra.resize(extraCount);
        if (extraCount > 0 && !ReadAt(formatOffset + FORMAT_RECORD_SIZE + 2, mv_extra.data(), extraCount))
            return false;
    }
    return true;
}

int32_t CWaveReader::Open(const char* path)
{
    // Used here as a reset, so reopening drops the previous file and its state.
    Fail();
    if (!path)
        return SOUND_E_FAIL;
    m_file = fileio::OpenRegularFileStream(path);
    if (!m_file)
        return Fail();
    if (fseeko(m_file, 0, SEEK_END) != 0)
        return Fail();
    off_t size = ftello(m_file);
    if (size < 0)
        return Fail();
    mi_fileSize = static_cast<uint64_t>(size);
    if (!ReadHeader())
        return Fail();
    uint32_t dataSize = 0;
    if (!FindChunk("data", mi_dataOffset, dataSize))
        return Fail();
    mi_dataSize = dataSize;
    mi_dataLeft = dataSize;
    return SOUND_OK;
}

int32_t CWaveReader::Rewind()
{
    if (!m_file)
        return SOUND_E_FAIL;
    mi_dataLeft = mi_dataSize;
    return SOUND_OK;
}

int32_t CWaveReader::Read(uint8_t* buffer, uint32_t n, uint32_t* bytesRead)
{
    if (bytesRead)
        *bytesRead = 0;
    if (!m_file || !buffer)
        return SOUND_E_FAIL;
    uint32_t count = n < mi_dataLeft ? n : mi_dataLeft;
    // With 10 data bytes and 4 left, reading resumes 6 bytes in.
    uint64_t offset = mi_dataOffset + (mi_dataSize - mi_dataLeft);
    if (count > 0 && !ReadAt(offset, buffer, count))
        return SOUND_E_FAIL;
    // Reached only after a successful read, so a failed one leaves the position unchanged. At the
    // end of the data, count is 0 and the result is still SOUND_OK.
    mi_dataLeft -= count;
    if (bytesRead)
        *bytesRead = count;
    return SOUND_OK;
}
