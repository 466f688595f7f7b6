#pragma once
// The one platform object of the program (g_pSystem): the game window, the
// renderer that shows the canvas, the canvas and every drawing function that
// writes into it, the main loop's clock values and the current screen's
// callbacks. The game object reaches it through g_pSystem.
#include "shell/platform/Canvas.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/Font.h"
#include "shell/platform/Input.h"
#include "shell/platform/Sound.h"
#include "shell/platform/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
class CPanel;

// A screen callback: no arguments, no result.
using ScreenCallback = void (*)();

// The shared do-nothing callback of screen slots a screen does not need.
void DebugLog();

enum TextAlign : int32_t {
    ALIGN_LEFT = 1,
    ALIGN_RIGHT = 2,
    ALIGN_CENTRE = 3,
};

// CheckDevice's answers.
enum DeviceCheck : int32_t {
    DEVICE_OK = 0,
    DEVICE_LOST = 1,     // nothing can be drawn yet
    DEVICE_RESET = 2,    // it was reset just now; the next frame draws
    DEVICE_NO_RESET = 3, // the reset failed
};

// One thing of a drawn frame that a hint should not hide: a text line's
// ink, or a small picture. Corners inclusive.
struct CFrameMark {
    int32_t mi_x1 = 0;
    int32_t mi_y1 = 0;
    int32_t mi_x2 = 0;
    int32_t mi_y2 = 0;
    uint8_t mb_picture = 0;
    std::string ms_text; // the line, for a text
};
constexpr size_t FRAME_MARK_LIMIT = 4096;
// Pictures larger than this either way are backgrounds and frames, not marks.
constexpr int FRAME_MARK_PICTURE_SIZE = 160;

class CSystem {
public:
    CSystem();
    ~CSystem();
    CSystem(const CSystem&) = delete;
    CSystem& operator=(const CSystem&) = delete;

    // Video, window, renderer, canvas texture, input and sound. False after
    // the failure has been reported (message box and stderr).
    bool Setup_System(int width, int height, bool windowed);
    // Releases everything that set-up created.
    void Shutdown();

    // 0 when a frame may be drawn. Runs the reset sequence when the renderer
    // reported that its textures were lost.
    int CheckDevice();
    // The display mode chosen at start-up stays for the whole run; the
    // requests are only counted.
    bool ToggleFullScreen()
    {
        ++mi_fullScreenRequests;
        return true;
    }
    uint32_t mi_fullScreenRequests = 0;

    // The window procedure: one event from the queue.
    void HandleEvent(const SDL_Event& event);

    // Keyboard first, then mouse, once per tick.
    void PollKeyboard() { m_input.PollKeyboard(); }
    void PollMouse() { m_input.PollMouse(); }
    int MouseX() const { return m_input.MouseX(); }
    int MouseY() const { return m_input.MouseY(); }

    // Uploads the canvas and shows it; a canvas the same as the one shown
    // last is not sent to the display again, unless the window asked to be
    // drawn afresh (uncovered, resized, the renderer reset).
    void Present();
    uint64_t mi_presents = 0;        // canvases sent to the display
    uint64_t mi_presentsSkipped = 0; // frames that showed nothing new

    CCanvas& Canvas() { return m_canvas; }
    const CCanvas& Canvas() const { return m_canvas; }
    SDL_Window* Window() const { return m_window; }
    bool HasDevice() const { return m_renderer != nullptr; }

    // Drawing functions. Coordinates are clamped to 0..1023 x 0..767. While a
    // draw log is installed each call also records what was asked for, in
    // this one place, whatever part of the game made it.
    void DrawTextf(int x, int y, int align, uint32_t colour, CFont* font, const char* format, ...)
        __attribute__((format(printf, 7, 8)));
    void DrawTextInRect(int x1, int y1, int x2, int y2, int align, uint32_t colour, CFont* font,
                        const char* format, ...) __attribute__((format(printf, 9, 10)));
    // A text placed as DrawTextf places it, but neither clamped nor drawn
    // outside the clip rectangle (what would run past it is cut off).
    void DrawTextClipped(int x, int y, int align, uint32_t colour, CFont* font, const CClipRect& clip,
                         const char* text);
    // A one-line text placed as DrawTextf places it, made to fit `width`
    // pixels first (CFont::FitLine: cut with "..." when it is wider). Its
    // room is [x, x + width) left-aligned, [x - width, x) right-aligned and
    // width centred on x. The draw log records the text as drawn.
    void DrawTextFitted(int x, int y, int align, uint32_t colour, CFont* font, int width, const char* format, ...)
        __attribute__((format(printf, 8, 9)));
    int GetTextWidth(CFont* font, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void DrawLine(int x1, int y1, int x2, int y2, uint32_t colour);
    void FillRect(int x1, int y1, int x2, int y2, uint32_t colour);
    void FillRectBlended(int x1, int y1, int x2, int y2, uint32_t colour);
    void DimRect(int x1, int y1, int x2, int y2);
    // A whole picture with its top-left corner at (x, y), or scaled to
    // width x height. A missing or unloaded picture draws nothing (it is
    // still logged). code: the picture's place in the loaded-picture list,
    // for the draw log; DRAW_CODE_NONE for any other picture.
    void DrawSprite(const CSprite* sprite, int x, int y, int32_t code = DRAW_CODE_NONE);
    void DrawSpriteScaled(const CSprite* sprite, int x, int y, int width, int height,
                          int32_t code = DRAW_CODE_NONE);

    // What the frame shows so far, in drawing order: the inked box of every
    // text line drawn (its shadow left out) and the place of every small
    // picture (an icon, a badge, a photo). Hints look here for a place that
    // hides nothing of the page. Kept only while the game object draws a
    // frame (between BeginFrameMarks and EndFrameMarks, which leaves them
    // for a look afterwards); at most FRAME_MARK_LIMIT.
    const std::vector<CFrameMark>& FrameMarks() const { return mv_frameMarks; }
    bool MarkingFrame() const { return mb_markingFrame != 0; }
    void BeginFrameMarks()
    {
        mv_frameMarks.clear();
        mb_markingFrame = 1;
    }
    void EndFrameMarks() { mb_markingFrame = 0; }

    // Fields.
    float mf_gameClock = 0.0f;
    CFont m_systemFont;
    uint8_t mb_deviceLost = 0;
    uint8_t mb_resetPending = 0; // the renderer lost its textures; reset before the next frame
    int32_t mi_width = 0;
    int32_t mi_height = 0;
    uint8_t mb_windowed = 0;
    int32_t mi_desktopWidth = 0;
    int32_t mi_desktopHeight = 0;
    CInput m_input;
    uint8_t mb_soundOff = 1;
    std::unique_ptr<CSoundPlayer> m_soundPlayer;
    uint64_t mi_currentTime = 0;
    uint64_t mi_nextTickTime = 0;
    ScreenCallback m_draw;
    ScreenCallback m_handleInput;
    ScreenCallback m_update;
    ScreenCallback m_enter;
    ScreenCallback m_leave;
    ScreenCallback m_deviceLost;
    ScreenCallback m_deviceReset;
    CPanel* m_rootPanel = nullptr;
    CSprite m_pointerSprite;
    CSprite m_busyPointerSprite;
    uint8_t mb_drawPointer = 0;
    uint8_t mb_blendFill = 0;
    int32_t mi_resetCount = 0; // resets done, for the curious

private:
    bool CreateCanvasTexture();
    void FillRectWith(int x1, int y1, int x2, int y2, uint32_t colour, bool blended);
    void DrawLines(const char* text, int x, int y, int align, uint32_t colour, CFont* font, const CClipRect& clip);
    void BlitLines(const CTextImage* const* images, const int* lineX, size_t count, int y, int lineHeight,
                   uint32_t colour, bool shadow, const CClipRect& clip, const std::string_view* texts);
    void MarkLine(const CTextImage& image, int x, int y, const CClipRect& clip, std::string_view text);
    void MarkPicture(const CSprite* sprite, int x, int y, int width, int height);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    uint8_t mb_videoStarted = 0;
    CCanvas m_canvas;
    std::vector<uint32_t> mv_shownPixels; // the canvas as last presented
    uint8_t mb_showAgain = 1;             // the display may have lost it
    std::vector<CFrameMark> mv_frameMarks;
    uint8_t mb_markingFrame = 0;
};

extern CSystem* g_pSystem;

// Shows a start-up failure: always on stderr, and in a message box unless the
// game runs on the dummy video driver (tests, headless tools).
void ShowStartupBox(const char* title, const char* text, bool error);

// "window" as the first word of the first argument asks for a window.
int CheckCommandLine(const char* argument);

// A window is only opened on a desktop at least as large as the surface.
bool DesktopFitsWindow(int desktopWidth, int desktopHeight, int width, int height);
