/*
 * Appends numbers, raw bytes and fixed-width texts to a caller's byte vector in little-endian
 * order, and reads them back from a span. The reading side goes through Take, which makes the one
 * bounds check and moves the position. Once it refuses a request the reader stays failed, so a
 * caller may read a run of fields and test Ok once at the end.
 */
#include "world/Record.h"

namespace rec {

void ByteWriter::U16(uint16_t v)
{
    m_out.push_back(static_cast<uint8_t>(v));
    m_out.push_back(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::U32(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        m_out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::U64(uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        m_out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::F32(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
}

void ByteWriter::F64(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U64(bits);
}

void ByteWriter::Bytes(const void* data, size_t n)
{
    const auto* p = static_cast<const uint8_t*>(data);
    m_out.insert(m_out.end(), p, p + n);
}

void ByteWriter::Text(const char* s, size_t width)
{
    if (width == 0)
        return;
    // With width 8, a ten-letter text gives seven letters and one zero, so a terminator is written
    // even when the text is cut. A null pointer gives eight zeros.
    size_t n = s ? strnlen(s, width - 1) : 0;
    Bytes(s, n);
    Zeros(width - n);
}

const uint8_t* ByteReader::Take(size_t n)
{
    // A refused read leaves the position where it was, but later reads fail too, even ones small
    // enough to fit.
    if (!m_ok || n > Remaining()) {
        m_ok = false;
        return nullptr;
    }
    const uint8_t* p = m_in.data() + m_pos;
    m_pos += n;
    return p;
}

uint8_t ByteReader::U8()
{
    const uint8_t* p = Take(1);
    return p ? p[0] : 0;
}

uint16_t ByteReader::U16()
{
    const uint8_t* p = Take(2);
    return p ? LoadU16(p) : 0;
}

uint32_t ByteReader::U32()
{
    const uint8_t* p = Take(4);
    return p ? LoadU32(p) : 0;
}

uint64_t ByteReader::U64()
{
    const uint8_t* p = Take(8);
    if (!p)
        return 0;
    return static_cast<uint64_t>(LoadU32(p)) | (static_cast<uint64_t>(LoadU32(p + 4)) << 32);
}

float ByteReader::F32()
{
    uint32_t bits = U32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

double ByteReader::F64()
{
    uint64_t bits = U64();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

bool ByteReader::Bytes(void* dst, size_t n)
{
    const uint8_t* p = Take(n);
    if (!p) {
        std::memset(dst, 0, n);
        return false;
    }
    std::memcpy(dst, p, n);
    return true;
}

bool ByteReader::Text(char* dst, size_t width)
{
    if (width == 0)
        return m_ok;
    bool ok = Bytes(dst, width);
    dst[width - 1] = '\0';
    return ok;
}

bool ByteReader::Skip(size_t n)
{
    return Take(n) != nullptr;
}

bool ByteReader::CountFits(int64_t count, size_t minEach) const
{
    if (!m_ok || count < 0)
        return false;
    if (minEach == 0)
        return true;
    // Dividing avoids the overflow that count * minEach could cause: with 10 bytes left and 4 per
    // entry, at most 2 fit.
    return static_cast<uint64_t>(count) <= Remaining() / minEach;
}

} // namespace rec
