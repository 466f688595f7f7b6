/*
 * Opens a font at a pixel height, then measures, renders, wraps and shortens lines of text with
 * it. LineWidth is the measure that Wrap and Fit build on, while Line renders a text once and
 * keeps its coverage in a cache that drops the least recently used line. WrapLines and FitLine
 * keep finished results in two further maps, keyed by width and text. All three stores depend on
 * the open font, so Release empties them together with closing it.
 */
#include "shell/platform/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

uint8_t g_fontsFailed = 0;
FitCutSink g_fitCutSink = nullptr;

namespace {

// A static inside a function is built on first use, so the folder is ready even when another
// global's constructor asks for it.
std::string& FontFolderText()
{
    static std::string folder = SYSTEM_FONT_FOLDER;
    return folder;
}

// A result kept by width and text in `kept`: made by make() the first time
// it is asked for; the keeping is emptied once it holds `limit` results.
template <class Map, class Make>
const typename Map::mapped_type& KeptByWidth(Map& kept, size_t limit, int width, std::string_view text, Make make)
{
    // The key reads like "200|Hello". The width holds no bar, so the first one ends it and two
    // different requests cannot share a key.
    std::string key = std::to_string(width);
    key += '|';
    key += text;
    auto it = kept.find(key);
    if (it != kept.end())
        return it->second;
    // Made before any emptying: the text may be one of the kept results.
    auto made = make();
    // Emptying the map destroys every result handed out from it before, which is why callers may
    // use a reference only until their next call.
    if (kept.size() >= limit)
        kept.clear();
    return kept.emplace(std::move(key), std::move(made)).first->second;
}

} // namespace

void SetFontFolder(const std::string& folder)
{
    // Fonts that are already open keep their file; only paths built afterwards use the new folder.
    // The text is never empty here, so back() below is valid, and "/tmp/fonts" becomes
    // "/tmp/fonts/".
    FontFolderText() = folder.empty() ? std::string(SYSTEM_FONT_FOLDER) : folder;
    if (FontFolderText().back() != '/')
        FontFolderText() += '/';
}

std::string FontFilePath(const CFontFace& face)
{
    return FontFolderText() + face.ms_file;
}

CFont::~CFont()
{
    Release();
}

bool CFont::Create(const char* path, int height, bool heavy)
{
    // Whatever was open goes first, so a Create that fails leaves the object without a font
    // instead of with the old one.
    Release();
    if (!TTF_WasInit() && TTF_Init() != 0)
        return false;
    TTF_Font* font = TTF_OpenFont(path, height);
    if (!font)
        return false;
    // The size whose line height is the largest not above the one asked
    // for. The size is set in points at a resolution found by search, which
    // reaches every pixel height rather than only those of whole points.
    int best = 1;
    // A point is 1/72 inch, so with height 16 a dpi of 72 gives 16 pixels per em and 36 gives 8.
    // Heights grow with the dpi, so the first one that is too tall ends the search.
    for (int dpi = 30; dpi <= 120; ++dpi) {
        if (TTF_SetFontSizeDPI(font, height, dpi, dpi) != 0)
            break;
        if (TTF_FontHeight(font) > height)
            break;
        best = dpi;
    }
    // The search usually stops on a size that is too tall, so the best one has to be set again.
    TTF_SetFontSizeDPI(font, height, best, best);
    if (heavy)
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_font = font;
    mi_lineHeight = TTF_FontLineSkip(font);
    return true;
}

void CFont::Release()
{
    // Cached images and line breaks were made with this font's size and style and would be wrong
    // for the next one.
    m_fitted.clear();
    m_wrapped.clear();
    m_cache.clear();
    m_useOrder.clear();
    if (m_font) {
        TTF_CloseFont(m_font);
        m_font = nullptr;
    }
}

int CFont::LineWidth(std::string_view line)
{
    if (!m_font || line.empty())
        return 0;
    // A line rendered before already knows its width. The lookup leaves the order of use alone and
    // a miss adds nothing, so the many trial lines of Wrap and Fit do not push rendered lines out
    // of the cache.
    auto it = m_cache.find(line);
    if (it != m_cache.end())
        return it->second.m_image.mi_width;
    std::string key(line);
    int w = 0, h = 0;
    // TTF_SizeText reads Latin-1, the same as the rendering below.
    if (TTF_SizeText(m_font, key.c_str(), &w, &h) != 0)
        return 0;
    return w;
}

const CTextImage* CFont::Line(std::string_view line)
{
    if (!m_font || line.empty())
        return nullptr;
    auto it = m_cache.find(line);
    if (it != m_cache.end()) {
        // Moves the entry to the front without copying it; splice keeps list iterators valid, so
        // the stored m_use still points at it.
        m_useOrder.splice(m_useOrder.begin(), m_useOrder, it->second.m_use);
        return &it->second.m_image;
    }
    std::string key(line);
    // Rendered in white because only the alpha is kept, so one cached line serves every text
    // colour.
    SDL_Surface* s = TTF_RenderText_Blended(m_font, key.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s)
        return nullptr;
    // The conversion puts alpha in the top byte of each 32-bit pixel, where the shift by 24 below
    // expects it.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb)
        return nullptr;
    CTextImage image;
    image.mi_width = argb->w;
    image.mi_height = argb->h;
    // Only the box around the ink is kept: blank rows and columns cost
    // nothing to draw then.
    SDL_LockSurface(argb);
    auto alpha = [argb](int x, int y) {
        return static_cast<uint8_t>(
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch)[x] >> 24);
    };
    // The box starts inside out, so the first inked pixel sets all four sides. Ink in columns 2 to
    // 9 gives a mask 8 wide at offset 2.
    int x1 = argb->w, y1 = argb->h, x2 = -1, y2 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alpha(x, y)) {
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
    // A line of blanks has no ink: its mask stays empty, but its measured width and height are
    // kept.
    if (x2 >= 0) {
        image.mi_maskX = x1;
        image.mi_maskY = y1;
        image.mi_maskWidth = x2 - x1 + 1;
        image.mi_maskHeight = y2 - y1 + 1;
        image.mv_coverage.resize(static_cast<size_t>(image.mi_maskWidth) * image.mi_maskHeight);
        for (int y = 0; y < image.mi_maskHeight; ++y)
            for (int x = 0; x < image.mi_maskWidth; ++x)
                image.mv_coverage[static_cast<size_t>(y) * image.mi_maskWidth + x] = alpha(x1 + x, y1 + y);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);

    if (m_cache.size() >= CACHE_LINES) {
        // The map entry goes first, because its key is read from the list node that the next line
        // destroys.
        m_cache.erase(m_useOrder.back());
        m_useOrder.pop_back();
    }
    // The list takes a copy before the key is moved into the map; the other way round it would
    // store a moved-from string.
    m_useOrder.push_front(key);
    auto& entry = m_cache[std::move(key)];
    entry.m_image = std::move(image);
    entry.m_use = m_useOrder.begin();
    return &entry.m_image;
}

const std::vector<std::string>& CFont::WrapLines(std::string_view text, int width)
{
    return KeptByWidth(m_wrapped, CACHE_LINES, width, text, [&] { return Wrap(text, width); });
}

// Each paragraph gives at least one line, so an empty text returns one empty line and "a\n"
// returns "a" and an empty line. A paragraph that fits keeps its blanks as they are; one that has
// to be broken has runs of blanks reduced to one.
std::vector<std::string> CFont::Wrap(std::string_view text, int width)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.remove_suffix(1);
        if (LineWidth(paragraph) <= width) {
            out.emplace_back(paragraph);
        } else {
            std::string line;
            size_t pos = 0;
            while (pos < paragraph.size()) {
                size_t blank = std::min(paragraph.find(' ', pos), paragraph.size());
                std::string_view word = paragraph.substr(pos, blank - pos);
                pos = blank + 1;
                if (word.empty())
                    continue;
                if (line.empty()) {
                    line = word;
                    continue;
                }
                std::string candidate = line + " " + std::string(word);
                if (LineWidth(candidate) <= width) {
                    line = std::move(candidate);
                } else {
                    out.push_back(std::move(line));
                    line = word;
                }
            }
            out.push_back(std::move(line));
        }
        if (end == text.size())
            break;
        start = end + 1;
    }
    return out;
}

const std::string& CFont::FitLine(std::string_view line, int width)
{
    const std::string& fitted = KeptByWidth(m_fitted, CACHE_LINES, width, line, [&] { return Fit(line, width); });
    // Runs outside the kept lookup, so the sink hears of a shortened line on every request and not
    // just the first.
    if (g_fitCutSink && fitted != line)
        g_fitCutSink(line, fitted, width);
    return fitted;
}

std::string CFont::Fit(std::string_view line, int width)
{
    static constexpr std::string_view DOTS = "...";
    if (LineWidth(line) <= width)
        return std::string(line);
    std::string fitted;
    if (LineWidth(DOTS) <= width) {
        // The longest beginning that fits with the dots, by halving (a
        // longer beginning is never narrower, kerning aside).
        auto cut = [line](size_t n) {
            std::string_view head = line.substr(0, n);
            while (!head.empty() && head.back() == ' ')
                head.remove_suffix(1);
            std::string text(head);
            text += DOTS;
            return text;
        };
        // Every step keeps cut(low) fitting. With 8 letters of which 5 fit, mid goes 4 (fits), 6
        // (too wide), 5 (fits), and the search ends with low at 5.
        size_t low = 0;            // fits
        size_t high = line.size(); // does not fit (the whole line is too wide)
        while (high - low > 1) {
            const size_t mid = low + (high - low) / 2;
            if (LineWidth(cut(mid)) <= width)
                low = mid;
            else
                high = mid;
        }
        fitted = cut(low);
    }
    return fitted;
}
