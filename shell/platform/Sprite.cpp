/*
 * Loads a BMP file into a block of ARGB pixels in memory and blends that block onto a canvas.
 * Loading checks the header, lets SDL decode and convert the picture, then clears the pixels that
 * match the colour key. A non-empty pixel block is what counts as loaded, so a failed load draws
 * nothing. The draw calls without a canvas go through g_pSystem, which logs them and calls back
 * the versions that take one.
 */
#include "shell/platform/Sprite.h"

#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/FileIO.h"
#include "world/Record.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint64_t MAX_BMP_BYTES = 64ull << 20;

// Checks a BMP header before the decoder sees it: sane size, and for
// uncompressed pictures the pixel rows really present in the file, so a
// small file can never make us allocate a huge picture.
bool BmpHeaderSane(const std::vector<uint8_t>& b)
{
    // 26 bytes are the 14-byte file header and the smallest info header, 12 bytes, so the reads up
    // to offset 25 stay inside.
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M')
        return false;
    uint32_t dataOffset = rec::LoadU32(&b[10]);
    uint32_t infoSize = rec::LoadU32(&b[14]);
    int64_t width, height;
    uint32_t bits, compression = 0;
    if (infoSize == 12) {
        width = rec::LoadU16(&b[18]);
        height = static_cast<int16_t>(rec::LoadU16(&b[20]));
        bits = rec::LoadU16(&b[24]);
    } else {
        if (b.size() < 34)
            return false;
        width = static_cast<int32_t>(rec::LoadU32(&b[18]));
        height = static_cast<int32_t>(rec::LoadU32(&b[22]));
        bits = rec::LoadU16(&b[28]);
        compression = rec::LoadU32(&b[30]);
    }
    // A negative height marks rows stored top down. The value is 64 bits wide, so even the lowest
    // 32-bit height can be negated.
    height = std::llabs(height);
    if (width <= 0 || height <= 0 || width > CSprite::MAX_SIDE || height > CSprite::MAX_SIDE)
        return false;
    if (bits == 0 || bits > 32)
        return false;
    if (compression == 0 || compression == 3 || compression == 6) {
        // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, which gives a stride of 16
        // bytes.
        uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
        // The offset is tested first, otherwise the subtraction could wrap round to a huge size.
        if (dataOffset > b.size() || stride * height > b.size() - dataOffset)
            return false;
    }
    return true;
}

} // namespace

bool CSprite::LoadFromFile(const std::string& path)
{
    // The old picture goes first, so a failed load cannot leave it showing. The path is kept even
    // then, and the draw log can still name the picture.
    Release();
    ms_path = path;
    std::vector<uint8_t> bytes;
    if (!fileio::ReadFileBytes(path, bytes, MAX_BMP_BYTES) || !BmpHeaderSane(bytes))
        return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
    if (!loaded)
        return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    bool hadAlpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format);
    SDL_FreeSurface(loaded);
    if (!argb)
        return false;
    mi_width = argb->w;
    mi_height = argb->h;
    mv_pixels.resize(static_cast<size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    // Alpha is left out of the comparison: the default key 0xFFFF00FF matches any pixel whose
    // colour is FF00FF.
    const uint32_t key = mi_colourKey & 0x00FFFFFFu;
    for (int y = 0; y < argb->h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        uint32_t* out = &mv_pixels[static_cast<size_t>(y) * argb->w];
        for (int x = 0; x < argb->w; ++x) {
            uint32_t p = hadAlpha ? row[x] : (row[x] | 0xFF000000u);
            out[x] = (p & 0x00FFFFFFu) == key ? 0u : p;
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

void CSprite::Draw(CCanvas& canvas, int x, int y) const
{
    // A picture that failed to load draws nothing.
    if (IsLoaded())
        canvas.BlendImage(mv_pixels.data(), mi_width, mi_height, x, y, mi_width, mi_height);
}

void CSprite::DrawScaled(CCanvas& canvas, int x, int y, int width, int height) const
{
    if (IsLoaded())
        canvas.BlendImage(mv_pixels.data(), mi_width, mi_height, x, y, width, height);
}

void CSprite::Draw(int x, int y) const
{
    if (g_pSystem)
        g_pSystem->DrawSprite(this, x, y);
}

void CSprite::DrawScaled(int x, int y, int width, int height) const
{
    if (g_pSystem)
        g_pSystem->DrawSpriteScaled(this, x, y, width, height);
}

void CSprite::Release()
{
    mv_pixels.clear();
    mv_pixels.shrink_to_fit();
}
