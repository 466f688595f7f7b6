#pragma once
// A screen font: DejaVu Sans Bold (or Bold Oblique) at a given pixel height,
// with a cache of rendered lines so that screens that draw the same texts
// every frame render each of them once. Texts are 8-bit Latin-1.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

// A face the game draws with: its file in the font folder and the Debian
// package that installs it (the upright faces and the oblique ones come in
// different packages).
struct CFontFace {
    const char* ms_file;
    const char* ms_package;
};
inline constexpr CFontFace FONT_FACE_BOLD{"DejaVuSans-Bold.ttf", "fonts-dejavu-core"};
inline constexpr CFontFace FONT_FACE_BOLD_OBLIQUE{"DejaVuSans-BoldOblique.ttf", "fonts-dejavu-extra"};

// Where the system keeps the DejaVu faces.
constexpr const char* SYSTEM_FONT_FOLDER = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* FONT_FILE_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* FONT_FILE_BOLD_OBLIQUE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";

// The folder the game's fonts are read from: SYSTEM_FONT_FOLDER unless
// another was set (tests point it at a folder without a face). An empty
// folder sets the system's back.
void SetFontFolder(const std::string& folder);
// The full path of a face in that folder.
std::string FontFilePath(const CFontFace& face);

// One rendered line of text: its width and height as measured, and the
// coverage (one byte per pixel, 0..255) of the part that has ink, which sits
// at (mi_maskX, mi_maskY) inside the line.
struct CTextImage {
    int mi_width = 0;
    int mi_height = 0;
    int mi_maskX = 0;
    int mi_maskY = 0;
    int mi_maskWidth = 0;
    int mi_maskHeight = 0;
    std::vector<uint8_t> mv_coverage;
};

class CFont {
public:
    CFont() = default;
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // Opens the font file at the size whose line height is closest to
    // `height` pixels without exceeding it. `heavy` thickens the strokes
    // beyond bold. False when the file cannot be opened.
    bool Create(const char* path, int height, bool heavy);
    void Release();
    bool IsValid() const { return m_font != nullptr; }

    // Distance between the tops of two lines.
    int LineHeight() const { return mi_lineHeight; }

    // Width in pixels of one line (no line breaks in it).
    int LineWidth(std::string_view line);

    // The rendered line, from the cache when it was drawn before; null for an
    // empty line. Valid until the next call of Line or Release.
    const CTextImage* Line(std::string_view line);

    // The text broken into lines no wider than `width` at blanks (a word
    // wider than that stands alone on its line; line breaks in the text
    // start new lines). Kept for texts drawn again; valid until the next call.
    const std::vector<std::string>& WrapLines(std::string_view text, int width);

    // One line made to fit `width` pixels: the line itself when it is no
    // wider, else its longest beginning that still fits with "..." after
    // it (blanks before the dots dropped), the dots included. Only the dots
    // when no letter fits with them, and nothing when not even the dots
    // fit. Kept for lines drawn again; valid until the next call.
    const std::string& FitLine(std::string_view line, int width);

    size_t CachedLines() const { return m_cache.size(); }

private:
    struct CEntry {
        CTextImage m_image;
        std::list<std::string>::iterator m_use;
    };
    static constexpr size_t CACHE_LINES = 2048;
    // The work of WrapLines and FitLine, before the keeping.
    std::vector<std::string> Wrap(std::string_view text, int width);
    std::string Fit(std::string_view line, int width);
    // Lets the cache be searched with a string_view, without making a string.
    struct CKeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    _TTF_Font* m_font = nullptr;
    int mi_lineHeight = 0;
    std::unordered_map<std::string, CEntry, CKeyHash, std::equal_to<>> m_cache;
    std::list<std::string> m_useOrder; // most recently used first
    // Wrapped texts by width and text; emptied when it grows too large.
    std::unordered_map<std::string, std::vector<std::string>, CKeyHash, std::equal_to<>> m_wrapped;
    // Fitted lines by width and line; emptied when it grows too large.
    std::unordered_map<std::string, std::string, CKeyHash, std::equal_to<>> m_fitted;
};

// While set, text is neither drawn nor measured.
extern uint8_t g_fontsFailed;

// Told of every line FitLine cannot give whole, each time it is asked for
// one: the line, what it gave instead and the room it had. Installed by
// tests; null in the game.
using FitCutSink = void (*)(std::string_view line, const std::string& shown, int width);
extern FitCutSink g_fitCutSink;
