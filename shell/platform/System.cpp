/*
 * Runs the game's window and display, and draws text, shapes and pictures into a canvas in memory.
 * The drawing calls first log what was asked for, then clamp or clip it and write to the canvas;
 * Present later uploads the canvas as one texture. Window and renderer events just set flags,
 * which CheckDevice and Present act on afterwards. Setup_System must come before these, and
 * Shutdown undoes it in an order that suits what depends on what. While a frame is being marked,
 * text lines and small pictures also leave their boxes in a list.
 */
#include "shell/platform/System.h"

#include "shell/Game.h"
#include "shell/platform/Clock.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

CSystem* g_pSystem = nullptr;

void DebugLog() {}

namespace {

// Longer texts are cut by vsnprintf to 1023 bytes and the terminator.
constexpr size_t TEXT_BUFFER = 1024;
// Lines of one text that are drawn; more would run far below the surface.
constexpr size_t MAX_TEXT_LINES = 64;
constexpr const char* GAME_TITLE = "Kestrelbay Cup Manager";

int ClampX(int x) { return std::clamp(x, 0, CANVAS_WIDTH - 1); }
int ClampY(int y) { return std::clamp(y, 0, CANVAS_HEIGHT - 1); }

bool OnDummyVideo()
{
    // SDL names no current driver until video has started, so before that the environment variable
    // decides.
    const char* current = SDL_GetCurrentVideoDriver();
    if (current)
        return std::strcmp(current, "dummy") == 0;
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && std::strcmp(wanted, "dummy") == 0;
}

// Splits a text at its line breaks ("\n", a "\r" before it dropped).
std::vector<std::string_view> SplitLines(std::string_view text)
{
    // The views point into the caller's text, which must outlive them. An empty text gives one
    // empty line, and a closing line break gives an empty last line: "a\r\nb\n" becomes "a", "b"
    // and "".
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// Formats a text for drawing or measuring; false while text is off (the
// fonts failed) or the font is missing.
bool FormatText(CFont* font, char (&text)[TEXT_BUFFER], const char* format, va_list args)
{
    // On false the buffer is left unfilled, so callers must return without reading it.
    if (g_fontsFailed || !font || !font->IsValid())
        return false;
    std::vsnprintf(text, sizeof text, format, args);
    return true;
}

// The draw log's record of a text call; formatted for the log alone, so the
// record does not depend on the font being usable.
void RecordText(int32_t kind, int x, int y, int x2, int y2, int align, uint32_t colour, CFont* font,
                const char* text, const CClipRect* clip)
{
    CWidgetDrawCall call;
    call.mi_kind = kind;
    call.mi_x = x;
    call.mi_y = y;
    call.mi_x2 = x2;
    call.mi_y2 = y2;
    call.mi_align = align;
    call.mi_colour = colour;
    call.m_font = font;
    call.ms_text = text ? text : "";
    if (clip) {
        call.mb_clipped = 1;
        call.m_clip = *clip;
    }
    RecordDrawCall(call);
}

void RecordFormattedText(int32_t kind, int x, int y, int x2, int y2, int align, uint32_t colour, CFont* font,
                         const char* format, va_list args)
{
    char text[TEXT_BUFFER];
    std::vsnprintf(text, sizeof text, format, args);
    RecordText(kind, x, y, x2, y2, align, colour, font, text, nullptr);
}

void RecordSprite(const CSprite* sprite, int x, int y, int x2, int y2, int32_t code)
{
    CWidgetDrawCall call;
    call.mi_kind = DRAW_SPRITE;
    call.mi_code = code;
    call.mi_x = x;
    call.mi_y = y;
    call.mi_x2 = x2;
    call.mi_y2 = y2;
    if (sprite)
        call.ms_text = sprite->Path();
    RecordDrawCall(call);
}

int WidestLine(CFont& font, std::string_view text)
{
    int w = 0;
    for (std::string_view line : SplitLines(text))
        w = std::max(w, font.LineWidth(line));
    return w;
}

} // namespace

void ShowStartupBox(const char* title, const char* text, bool error)
{
    std::fprintf(stderr, "%s: %s\n", title, text);
    if (!OnDummyVideo())
        SDL_ShowSimpleMessageBox(error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION, title, text, nullptr);
}

int CheckCommandLine(const char* argument)
{
    // The 2D match view's scene is reset here once the match view exists.
    if (!argument)
        return 0;
    // Room for the 254 characters sscanf may store and the terminator. Leading blanks are skipped
    // and the word ends at the next blank, so " window x" still asks for a window; a blank
    // argument stores no word and gives 0.
    char word[255] = {};
    if (std::sscanf(argument, "%254s", word) != 1)
        return 0;
    return std::strcmp(word, "window") == 0 ? 1 : 0;
}

bool DesktopFitsWindow(int desktopWidth, int desktopHeight, int width, int height)
{
    return desktopWidth >= width && desktopHeight >= height;
}

// Every callback slot starts with the do-nothing function, because CheckDevice calls its slots
// without testing for null.
CSystem::CSystem()
    : m_draw(DebugLog), m_handleInput(DebugLog), m_update(DebugLog), m_enter(DebugLog), m_leave(DebugLog),
      m_deviceLost(DebugLog), m_deviceReset(DebugLog)
{
}

CSystem::~CSystem()
{
    m_pointerSprite.Release();
    m_busyPointerSprite.Release();
}

// A false return leaves whatever was already created in place. Shutdown tests each handle on its
// own, so it can clear up after a set-up that stopped halfway.
bool CSystem::Setup_System(int width, int height, bool windowed)
{
    mb_windowed = windowed ? 1 : 0;
    // The close button asks the game to save and exit; it must not turn into
    // a quit event of its own.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Video could not be started: %s\n", SDL_GetError());
        ShowStartupBox("Failed to start game", "Error: Unable to create window.", true);
        return false;
    }
    // Tells Shutdown that SDL is running and has to be quit.
    mb_videoStarted = 1;
    SDL_DisableScreenSaver();

    mi_width = width;
    mi_height = height;
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
        ShowStartupBox("Failed to start game",
                       "Warning: Unable to get adapter display mode. Game may not funtion correctly", false);
        // With the size unknown, the desktop is taken to be as large as the surface, so the test
        // below does not force full screen.
        desktop.w = width;
        desktop.h = height;
    }
    mi_desktopWidth = desktop.w;
    mi_desktopHeight = desktop.h;
    if (mb_windowed && !DesktopFitsWindow(desktop.w, desktop.h, width, height)) {
        char text[300];
        std::snprintf(text, sizeof text,
                      "To run in windowed mode you need to set your desktop resolution to something larger than "
                      "1024 x 768. Your current resolution is %d x %d. Switching to full screen",
                      desktop.w, desktop.h);
        ShowStartupBox("Notice", text, false);
        mb_windowed = 0;
    }

    // The desktop variant of full screen keeps the monitor's own mode; the logical size set on the
    // renderer below scales the picture to it.
    uint32_t flags = mb_windowed ? SDL_WINDOW_SHOWN : (SDL_WINDOW_SHOWN | SDL_WINDOW_FULLSCREEN_DESKTOP);
    m_window = SDL_CreateWindow(GAME_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!m_window) {
        std::fprintf(stderr, "Window could not be created: %s\n", SDL_GetError());
        ShowStartupBox("Failed to start game", "Error: Unable to create window.", true);
        return false;
    }
    SDL_RaiseWindow(m_window);

    // No vsync: the main loop paces the frames itself.
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    if (!m_renderer)
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer || SDL_RenderSetLogicalSize(m_renderer, width, height) != 0 || !CreateCanvasTexture()) {
        std::fprintf(stderr, "Failed to create the display device: %s\n", SDL_GetError());
        return false;
    }

    // The pointer starts where the system cursor is; in full screen the game
    // draws its own pointer, starting in the middle.
    if (mb_windowed) {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        m_input.SetMousePosition(mx, my);
    } else {
        SDL_ShowCursor(SDL_DISABLE);
        m_input.SetMousePosition(width / 2, height / 2);
    }

    // No sound device is no failure: the game runs without sound.
    m_soundPlayer = std::make_unique<CSoundPlayer>();
    // The order matters: a format can be set only after Initialize has succeeded. On failure the
    // player object stays, without a device, so m_soundPlayer is not null after a successful
    // set-up and its calls do nothing.
    if (m_soundPlayer->Initialize() != SOUND_OK || m_soundPlayer->SetPrimaryFormat(2, 22050, 16) != SOUND_OK) {
        m_soundPlayer->Release();
        mb_soundOff = 1;
    } else {
        mb_soundOff = 0;
    }
    return true;
}

bool CSystem::CreateCanvasTexture()
{
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, CANVAS_WIDTH,
                                  CANVAS_HEIGHT);
    // A new texture does not hold the last frame, so the next Present must upload even if the
    // canvas has not changed.
    mb_showAgain = 1;
    return m_texture != nullptr;
}

// Things go in the reverse order of their dependence: the font before TTF_Quit, the texture before
// its renderer, the renderer before its window, and SDL itself last. Handles are set to null and
// the video flag is cleared, so a second call finds nothing left to destroy.
void CSystem::Shutdown()
{
    m_systemFont.Release();
    if (m_soundPlayer) {
        m_soundPlayer->Release();
        m_soundPlayer.reset();
    }
    if (m_texture) {
        SDL_DestroyTexture(m_texture);
        m_texture = nullptr;
    }
    if (m_renderer) {
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    if (!mb_windowed)
        SDL_ShowCursor(SDL_ENABLE);
    if (m_window) {
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
    }
    if (TTF_WasInit())
        TTF_Quit();
    if (mb_videoStarted) {
        SDL_EnableScreenSaver();
        SDL_Quit();
        mb_videoStarted = 0;
    }
}

int CSystem::CheckDevice()
{
    if (!m_renderer)
        return DEVICE_LOST;
    // HandleEvent sets this flag and the work is done here, outside event handling, before the
    // next frame is drawn.
    if (!mb_resetPending)
        return DEVICE_OK;
    // The renderer lost its textures: the screen and the game let go of
    // theirs, the canvas texture is made again and everything reloads.
    if (g_pGame)
        g_pGame->mb_inactive = 1;
    mb_deviceLost = 1;
    // The screen lets go before the game does, and on the way back the game's graphics are loaded
    // before the screen's reset callback runs, so that callback can count on them.
    m_deviceLost();
    if (g_pGame)
        g_pGame->ReleaseGraphics();
    // On failure the reset stays pending and the game inactive. The next call runs the whole
    // sequence again, the lost callback included.
    if (!CreateCanvasTexture())
        return DEVICE_NO_RESET;
    mb_resetPending = 0;
    ++mi_resetCount;
    if (g_pGame) {
        g_pGame->LoadGraphics();
        g_pGame->RefreshRecordMenuIcons();
    }
    m_deviceReset();
    if (g_pGame)
        g_pGame->mb_inactive = 0;
    mb_deviceLost = 0;
    LoopClock().Sleep(50);
    return DEVICE_RESET;
}

void CSystem::HandleEvent(const SDL_Event& event)
{
    // Input sees every event first, window events included, before any of them changes the game's
    // state.
    m_input.HandleEvent(event);
    switch (event.type) {
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        mb_resetPending = 1;
        mb_showAgain = 1;
        break;
    case SDL_WINDOWEVENT:
        // Uncovered, shown, resized, moved: what the window showed may be
        // gone, so the next frame is sent whatever it holds.
        mb_showAgain = 1;
        // Events can arrive before the game object exists; then just the redraw request above
        // counts.
        if (!g_pGame)
            break;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            g_pGame->mb_inactive = 1;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            g_pGame->mb_inactive = 0;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // Before a career exists there is nothing to save or ask about:
            // closing the window ends the program as a quit does.
            if (CareerInProgress())
                g_pGame->SaveAndAskExit();
            else
                g_pGame->mb_running = 0;
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void CSystem::Present()
{
    if (!m_renderer || !m_texture)
        return;
    // Sending a frame to the display costs far more than comparing it: an
    // unchanged screen is not sent again.
    const size_t count = static_cast<size_t>(CANVAS_WIDTH) * CANVAS_HEIGHT;
    const uint32_t* pixels = m_canvas.Pixels();
    // The saved copy is empty before the first frame, so the size test sends that frame without
    // comparing. Afterwards a frame is skipped when every pixel is equal and nothing has asked for
    // a redraw.
    if (!mb_showAgain && mv_shownPixels.size() == count
        && std::memcmp(mv_shownPixels.data(), pixels, count * sizeof(uint32_t)) == 0) {
        ++mi_presentsSkipped;
        return;
    }
    mv_shownPixels.assign(pixels, pixels + count);
    mb_showAgain = 0;
    ++mi_presents;
    SDL_UpdateTexture(m_texture, nullptr, m_canvas.Pixels(), m_canvas.Pitch());
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    // Clearing to black also paints the bars beside the picture when the window's shape differs
    // from the logical size.
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

// ------------------------------------------------------------------ drawing

void CSystem::MarkLine(const CTextImage& image, int x, int y, const CClipRect& clip, std::string_view text)
{
    // Images without ink, such as those of blank lines, leave no mark, and neither does anything
    // once the list is full.
    if (!mb_markingFrame || mv_frameMarks.size() >= FRAME_MARK_LIMIT || image.mi_maskWidth <= 0 ||
        image.mi_maskHeight <= 0)
        return;
    CFrameMark mark;
    // The box is the ink cut to the clip and the canvas. The ends are exclusive until the 1 is
    // taken off: ink 40 wide at x 1000 with a mask offset of 2 and a wide clip runs from 1002 to
    // 1042, is cut at 1024 and is stored as 1002 to 1023.
    mark.mi_x1 = std::max({x + image.mi_maskX, clip.x1, 0});
    mark.mi_y1 = std::max({y + image.mi_maskY, clip.y1, 0});
    mark.mi_x2 = std::min({x + image.mi_maskX + image.mi_maskWidth, clip.x2, CANVAS_WIDTH}) - 1;
    mark.mi_y2 = std::min({y + image.mi_maskY + image.mi_maskHeight, clip.y2, CANVAS_HEIGHT}) - 1;
    if (mark.mi_x1 > mark.mi_x2 || mark.mi_y1 > mark.mi_y2)
        return;
    mark.ms_text = text;
    mv_frameMarks.push_back(std::move(mark));
}

void CSystem::MarkPicture(const CSprite* sprite, int x, int y, int width, int height)
{
    if (!mb_markingFrame || !sprite || mv_frameMarks.size() >= FRAME_MARK_LIMIT || width <= 0 || height <= 0 ||
        width > FRAME_MARK_PICTURE_SIZE || height > FRAME_MARK_PICTURE_SIZE)
        return;
    CFrameMark mark;
    // A 32-pixel icon drawn at x -8 is marked from 0 to 23, the part that shows.
    mark.mi_x1 = std::max(x, 0);
    mark.mi_y1 = std::max(y, 0);
    mark.mi_x2 = std::min(x + width, CANVAS_WIDTH) - 1;
    mark.mi_y2 = std::min(y + height, CANVAS_HEIGHT) - 1;
    if (mark.mi_x1 > mark.mi_x2 || mark.mi_y1 > mark.mi_y2)
        return;
    mark.mb_picture = 1;
    mv_frameMarks.push_back(std::move(mark));
}

void CSystem::BlitLines(const CTextImage* const* images, const int* lineX, size_t count, int y, int lineHeight,
                        uint32_t colour, bool shadow, const CClipRect& clip, const std::string_view* texts)
{
    // Marks are made once per line, before the two passes, so the shadow does not enlarge them. A
    // line without an image is skipped but keeps its row, as the height comes from its index.
    for (size_t i = 0; i < count; ++i)
        if (images[i])
            MarkLine(*images[i], lineX[i], y + static_cast<int>(i) * lineHeight, clip,
                     texts ? texts[i] : std::string_view());
    // The whole shadow first, one pixel right and down (its clip moved with
    // it), then the text.
    for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
        // Pass 0 is the shadow, moved by one pixel, and pass 1 the text itself. Doing all the
        // shadows first keeps a line's shadow from darkening the text of the line above.
        const int d = pass == 0 ? 1 : 0;
        const uint32_t c = pass == 0 ? 0xFF000000u : colour;
        const CClipRect moved{clip.x1 + d, clip.y1 + d, clip.x2 + d, clip.y2 + d};
        for (size_t i = 0; i < count; ++i) {
            const CTextImage* image = images[i];
            if (!image)
                continue;
            m_canvas.BlendMask(image->mv_coverage.data(), image->mi_maskWidth, image->mi_maskHeight,
                               lineX[i] + d + image->mi_maskX, y + static_cast<int>(i) * lineHeight + d + image->mi_maskY,
                               c, moved);
        }
    }
}

void CSystem::DrawLines(const char* text, int x, int y, int align, uint32_t colour, CFont* font,
                        const CClipRect& clip)
{
    // Each line is looked up once and drawn twice. Lines of one text stay in
    // the cache while it is drawn.
    const CTextImage* images[MAX_TEXT_LINES];
    int lineX[MAX_TEXT_LINES];
    // These views point into text, which the caller keeps until drawing and marking are done.
    std::vector<std::string_view> lines = SplitLines(text);
    size_t count = std::min(lines.size(), MAX_TEXT_LINES);
    int widest = 0;
    for (size_t i = 0; i < count; ++i) {
        images[i] = font->Line(lines[i]);
        if (images[i])
            widest = std::max(widest, images[i]->mi_width);
    }
    for (size_t i = 0; i < count; ++i) {
        lineX[i] = x;
        if (align == ALIGN_RIGHT)
            lineX[i] = x - widest;
        else if (align == ALIGN_CENTRE && images[i])
            lineX[i] = x - 500 + (1000 - images[i]->mi_width) / 2;
    }
    // Text in opaque black gets no shadow, since the shadow is the same black.
    BlitLines(images, lineX, count, y, font->LineHeight(), colour, colour != 0xFF000000u, clip, lines.data());
}

void CSystem::DrawTextf(int x, int y, int align, uint32_t colour, CFont* font, const char* format, ...)
{
    // Logged before clamping and before the alignment and font checks, so the record holds what
    // was asked for even when nothing is drawn. Formatting uses up a va_list, so the log and the
    // drawing each start their own.
    if (g_widgetDrawLog) {
        va_list args;
        va_start(args, format);
        RecordFormattedText(DRAW_TEXT, x, y, 0, 0, align, colour, font, format, args);
        va_end(args);
    }
    // The anchor is moved and not the text cut: a text asked for at x -20 starts at 0.
    // DrawTextClipped is the one to use for text that slides past an edge.
    x = ClampX(x);
    y = ClampY(y);
    if (align != ALIGN_LEFT && align != ALIGN_RIGHT && align != ALIGN_CENTRE)
        return;
    char text[TEXT_BUFFER];
    va_list args;
    va_start(args, format);
    bool ok = FormatText(font, text, format, args);
    va_end(args);
    if (!ok)
        return;
    // Drawn without clipping (beyond the surface's own edges).
    const CClipRect whole{-CANVAS_WIDTH, -CANVAS_HEIGHT, 2 * CANVAS_WIDTH, 2 * CANVAS_HEIGHT};
    DrawLines(text, x, y, align, colour, font, whole);
}

void CSystem::DrawTextClipped(int x, int y, int align, uint32_t colour, CFont* font, const CClipRect& clip,
                              const char* text)
{
    // The text is taken as it stands, not as a format, so a percent sign in it is drawn like any
    // other character.
    if (g_widgetDrawLog)
        RecordText(DRAW_TEXT, x, y, 0, 0, align, colour, font, text, &clip);
    if (align != ALIGN_LEFT && align != ALIGN_RIGHT && align != ALIGN_CENTRE)
        return;
    if (g_fontsFailed || !font || !font->IsValid() || !text)
        return;
    DrawLines(text, x, y, align, colour, font, clip);
}

void CSystem::DrawTextInRect(int x1, int y1, int x2, int y2, int align, uint32_t colour, CFont* font,
                             const char* format, ...)
{
    if (g_widgetDrawLog) {
        va_list args;
        va_start(args, format);
        RecordFormattedText(DRAW_TEXT_RECT, x1, y1, x2, y2, align, colour, font, format, args);
        va_end(args);
    }
    x1 = ClampX(x1);
    y1 = ClampY(y1);
    x2 = ClampX(x2);
    y2 = ClampY(y2);
    // Right alignment is not offered inside a rectangle: such a call is logged but draws nothing.
    if (align != ALIGN_LEFT && align != ALIGN_CENTRE)
        return;
    char text[TEXT_BUFFER];
    va_list args;
    va_start(args, format);
    bool ok = FormatText(font, text, format, args);
    va_end(args);
    if (!ok)
        return;
    // The lines are wrapped to the clamped width, so a rectangle reaching past the canvas wraps
    // earlier than its own width suggests.
    const std::vector<std::string>& lines = font->WrapLines(text, x2 - x1);
    // Only the lines that start inside the rectangle can show.
    const CTextImage* images[MAX_TEXT_LINES];
    int lineX[MAX_TEXT_LINES];
    size_t count = 0;
    // With y1 100, y2 150 and a line height of 20, lines start at 100, 120 and 140. The fourth
    // would start at 160 and is left out, and the third is cut by the clip at 150.
    while (count < lines.size() && count < MAX_TEXT_LINES
           && y1 + static_cast<int>(count) * font->LineHeight() <= y2) {
        images[count] = font->Line(lines[count]);
        lineX[count] = x1;
        if (align == ALIGN_CENTRE && images[count])
            lineX[count] += (x2 - x1 - images[count]->mi_width) / 2;
        ++count;
    }
    // The shadow is drawn for every colour here, black included.
    std::string_view texts[MAX_TEXT_LINES];
    for (size_t i = 0; i < count; ++i)
        texts[i] = lines[i];
    BlitLines(images, lineX, count, y1, font->LineHeight(), colour, true, CClipRect{x1, y1, x2, y2}, texts);
}

void CSystem::DrawTextFitted(int x, int y, int align, uint32_t colour, CFont* font, int width, const char* format,
                             ...)
{
    char text[TEXT_BUFFER];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // Without a usable font nothing can be measured: the text goes on as it
    // is (and is logged so).
    if (g_fontsFailed || !font || !font->IsValid()) {
        DrawTextf(x, y, align, colour, font, "%s", text);
        return;
    }
    // The finished text is passed as an argument to "%s", because any percent sign in it would
    // otherwise be read as a format. DrawTextf then does the logging, the clamping and the
    // alignment.
    DrawTextf(x, y, align, colour, font, "%s", font->FitLine(text, width).c_str());
}

// For a text of several lines this is the width of the widest one, not their sum. It is 0 when the
// font cannot be used.
int CSystem::GetTextWidth(CFont* font, const char* format, ...)
{
    char text[TEXT_BUFFER];
    va_list args;
    va_start(args, format);
    bool ok = FormatText(font, text, format, args);
    va_end(args);
    if (!ok)
        return 0;
    return WidestLine(*font, text);
}

// Each end is clamped on its own after logging, so a line that leaves the canvas changes its
// slope: one from (0, 0) to (2046, 200) is drawn to (1023, 200).
void CSystem::DrawLine(int x1, int y1, int x2, int y2, uint32_t colour)
{
    RecordDrawRect(DRAW_LINE, x1, y1, x2, y2, colour);
    m_canvas.Line(ClampX(x1), ClampY(y1), ClampX(x2), ClampY(y2), colour);
}

void CSystem::FillRectWith(int x1, int y1, int x2, int y2, uint32_t colour, bool blended)
{
    // Clamping comes before the size test below, which then mends what it flattened: with both x
    // values at 1023, x2 becomes 1024. Swapped corners are not exchanged: x from 300 to 200 gives
    // one column at 300.
    x1 = ClampX(x1);
    y1 = ClampY(y1);
    x2 = ClampX(x2);
    y2 = ClampY(y2);
    // A rectangle never becomes empty: at least one pixel each way.
    if (x2 <= x1)
        x2 = x1 + 1;
    if (y2 <= y1)
        y2 = y1 + 1;
    if (blended)
        m_canvas.FillBlended(x1, y1, x2, y2, colour);
    else
        m_canvas.Fill(x1, y1, x2, y2, colour);
}

void CSystem::FillRect(int x1, int y1, int x2, int y2, uint32_t colour)
{
    RecordDrawRect(DRAW_FILL, x1, y1, x2, y2, colour);
    FillRectWith(x1, y1, x2, y2, colour, false);
}

void CSystem::FillRectBlended(int x1, int y1, int x2, int y2, uint32_t colour)
{
    RecordDrawRect(DRAW_BLEND, x1, y1, x2, y2, colour);
    // The flag is up just while the blended fill runs and must be lowered again before returning.
    mb_blendFill = 1;
    FillRectWith(x1, y1, x2, y2, colour, true);
    mb_blendFill = 0;
}

// The log gets its own kind and colour 0, so a dimming can be told from a blended fill and its
// record does not depend on the grey used.
void CSystem::DimRect(int x1, int y1, int x2, int y2)
{
    // The blended fill with a fixed dark grey, logged as a dimming only.
    RecordDrawRect(DRAW_DIM, x1, y1, x2, y2, 0);
    mb_blendFill = 1;
    FillRectWith(x1, y1, x2, y2, 0xFF232323u, true);
    mb_blendFill = 0;
}

void CSystem::DrawSprite(const CSprite* sprite, int x, int y, int32_t code)
{
    if (g_widgetDrawLog)
        RecordSprite(sprite, x, y, x, y, code);
    if (sprite) {
        // The version of Draw that takes a canvas must be used here: the one without it calls back
        // into this method and would never end.
        sprite->Draw(m_canvas, x, y);
        MarkPicture(sprite, x, y, sprite->mi_width, sprite->mi_height);
    }
}

void CSystem::DrawSpriteScaled(const CSprite* sprite, int x, int y, int width, int height, int32_t code)
{
    if (g_widgetDrawLog)
        RecordSprite(sprite, x, y, x + width, y + height, code);
    // A null picture has been logged by now with an empty path; it is neither drawn nor marked.
    // The record holds the far corner as x2 and y2, while DrawSprite repeats x and y there.
    if (sprite) {
        sprite->DrawScaled(m_canvas, x, y, width, height);
        MarkPicture(sprite, x, y, width, height);
    }
}
