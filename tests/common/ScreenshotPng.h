/*
 * Pixel rows are gathered into one raw buffer, which is wrapped as a zlib stream and then framed
 * in PNG chunks, each closed by its checksum. The whole image is built in memory before the output
 * file is opened. Stored blocks make the result slightly larger than the raw pixels.
 */
#pragma once
// Screenshots for people to look at: the canvas saved as a PNG (RGB rows in
// deflate "stored" blocks, no compression library needed).
#include "shell/platform/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kb_png {

// Bitwise CRC-32, low bit first. The inversion at both ends lets an earlier result be passed as
// crc to continue over more data.
inline uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0)
{
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline bool SavePng(const CCanvas& canvas, const std::string& path)
{
    std::vector<uint8_t> raw;
    raw.reserve(size_t(CANVAS_HEIGHT) * (1 + CANVAS_WIDTH * 3));
    for (int y = 0; y < CANVAS_HEIGHT; ++y) {
        // Each PNG row starts with a filter byte; 0 leaves the row's bytes as they are.
        raw.push_back(0);
        for (int x = 0; x < CANVAS_WIDTH; ++x) {
            uint32_t p = canvas.At(x, y);
            raw.insert(raw.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
        }
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        // Adler-32 of the uncompressed bytes, which must close the zlib stream, high byte first.
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    for (size_t pos = 0; pos < raw.size();) {
        // A stored block's length has 16 bits, hence the limit; only the last block carries the
        // final flag. The length and its complement go low byte first: 65535 gives FF FF 00 00.
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        z.push_back(pos + n == raw.size() ? 1 : 0);
        z.insert(z.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
    }
    uint32_t adler = (b << 16) | a;
    z.insert(z.end(), {uint8_t(adler >> 24), uint8_t(adler >> 16), uint8_t(adler >> 8), uint8_t(adler)});

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        uint32_t n = uint32_t(data.size());
        out.insert(out.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        // The checksum covers the type and the data, not the length.
        uint32_t crc = Crc32(body.data(), body.size());
        out.insert(out.end(), body.begin(), body.end());
        out.insert(out.end(), {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)});
    };
    uint32_t w = CANVAS_WIDTH, h = CANVAS_HEIGHT;
    chunk("IHDR", {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w), uint8_t(h >> 24),
                   uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h), 8, 2, 0, 0, 0});
    chunk("IDAT", z);
    chunk("IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), out.size());
    return bool(file);
}

} // namespace kb_png
