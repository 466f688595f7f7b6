#pragma once
// The base of every control of the widget toolkit, and the codes they share.
//
// The toolkit is polled: a widget that is clicked only takes the clicked
// state, and the screen that owns it finds that state in its HandleInput,
// which runs in the same tick right after the panels have routed the input,
// acts on it and sets the state back to WIDGET_NORMAL.
//
// Coordinates are pixels of the 1024 x 768 surface (a window's children are
// placed relative to the window); colours are 32-bit ARGB.
#include "shell/platform/Canvas.h"
#include "shell/platform/DrawLog.h"

#include <cstdint>
#include <string>
#include <vector>

class CPanel;
class CSkin;
class CFont;

// The state field of a widget. Screens test these exact numbers.
enum WidgetState : int32_t {
    WIDGET_NORMAL = 11,
    WIDGET_HOVER = 12,
    WIDGET_PRESSED = 13,
    WIDGET_CLICKED = 14,       // a left click completed; read and reset by the screen
    WIDGET_RIGHT_CLICKED = 15, // a right click completed (hot spots only)
    DROPDOWN_CLOSED = 101,
    DROPDOWN_OPEN = 102,
    DROPDOWN_PICKED = 103,
    DROPDOWN_CHOSEN = 104,     // a choice waits for the screen
    MENU_CLOSED = 201,
    MENU_OPEN = 203,
    MENU_ROW_HOVER = 204,
    MENU_CHOSEN = 205,
};

// The press field of buttons, tick boxes and hot spots.
enum PressState : int32_t {
    PRESS_NONE = 21,
    PRESS_LEFT_DOWN = 22,  // the left button went down on a button or tick box
    PRESS_SPOT_LEFT = 23,  // the left button went down on a hot spot
    PRESS_SPOT_RIGHT = 24, // the right button went down on a hot spot
};

// OnMouse's answer when the widget used up a click.
constexpr int32_t INPUT_CONSUMED = 801;

// The shift code passed with a key.
constexpr int32_t SHIFT_NONE = 100;
constexpr int32_t SHIFT_DOWN = 101;

// OnKey's key when no key is down.
constexpr int32_t NO_KEY = -1;

// hoverStart's value while the pointer is not resting on the widget.
constexpr int64_t HOVER_UNSET = 1;

// The hint shows once the pointer has rested this long on a widget.
constexpr double HINT_DELAY_SECONDS = 0.6;
// The hint box's height: its rows are top to top + HINT_BOX_HEIGHT.
constexpr int HINT_BOX_HEIGHT = 22;

constexpr int CAPTION_SIZE = 100; // 99 characters and the terminating zero
constexpr int HINT_SIZE = 256;
// Captions and hints this long or longer measure as this width.
constexpr int LONG_TEXT_LENGTH = 100;
constexpr int UNMEASURED_WIDTH = 20;

class CWidget {
public:
    CWidget();
    virtual ~CWidget() = default;
    CWidget(const CWidget&) = delete;
    CWidget& operator=(const CWidget&) = delete;

    // The four operations every class fills.
    virtual void Draw() {}
    // Called only while the pointer is inside the rectangle (edges count as
    // inside); 0, or INPUT_CONSUMED when the click was used up.
    virtual int32_t OnMouse(int x, int y, uint8_t left, uint8_t right);
    // key: a scan code, or NO_KEY; shift: SHIFT_NONE or SHIFT_DOWN.
    virtual void OnKey(int key, int shift);
    // Called instead of OnMouse while the pointer is outside.
    virtual void Reset(uint8_t left, uint8_t right);

    // Stores the rectangle and recomputes the caption anchor.
    void SetRect(int x, int y, int width, int height);
    // Recomputes the caption anchor from the rectangle (after a move).
    void UpdateTextAnchor();
    // Copies the text (cut at 99 characters) and measures it.
    void SetCaption(const char* text);
    // Copies the text (cut at 255 characters) and measures it.
    void SetHint(const char* text);
    void Disable();
    void MeasureCaption();
    void MeasureHint();
    // The hover hint box, once the pointer has rested long enough.
    void DrawHint();

    // The pointer test of the panels, edges included.
    bool Contains(int x, int y) const;
    // The skin of the owner panel; null when there is none.
    CSkin* Skin() const;

    // Fields.
    int32_t mi_x = 0;
    int32_t mi_y = 0;
    int32_t mi_width = 0;
    int32_t mi_height = 0;
    int32_t mi_textX = 0; // caption anchor: (width + 2x) / 2
    int32_t mi_textY = 0; // caption anchor: (height + 2y) / 2 - 8
    int32_t mi_state = WIDGET_NORMAL;
    uint8_t mb_visible = 1;
    uint8_t mb_disabled = 0;
    uint8_t mb_open = 0;
    uint8_t mb_keyLatch[256] = {}; // by scan code: the key has acted and is still down
    int32_t mi_clickLatch = 0;     // scroll bar arrow latch; text box Backspace counter
    int32_t mi_press = PRESS_NONE;
    int32_t mi_style = 0;
    uint8_t mb_onTop = 0;
    int32_t mi_captionWidth = 0;
    int32_t mi_hintWidth = 0;
    CPanel* m_owner = nullptr;
    char ms_caption[CAPTION_SIZE] = " ";
    int32_t mi_captionLength = 0;
    char ms_hint[HINT_SIZE] = " ";
    int64_t mi_hoverStart = HOVER_UNSET;
    uint8_t mb_noHint = 0;
};

// Widths measured the way captions and hints are: UNMEASURED_WIDTH for a text
// of LONG_TEXT_LENGTH characters or more, for missing or failed fonts, and
// when the measurement fails.
int32_t MeasureWidgetText(CFont* font, const char* text);

// The clock reading the toolkit stamps hoverStart with (the main loop's
// clock, as the loop last read it); never HOVER_UNSET.
int64_t WidgetClockNow();
// True when more than HINT_DELAY_SECONDS have passed on the loop clock since
// the reading `start`. Counter counts and milliseconds are both turned into
// seconds, so the delay is the same whichever clock the loop runs on.
bool HintDelayPassed(int64_t start, int64_t now);

// The fonts the toolkit draws with, from the game and system objects; null
// while those objects do not exist.
CFont* CaptionFont();
CFont* LargeNavFont();
CFont* HintFont();
CFont* TitleFont();
CFont* SystemFont();

// The mouse-consumed flag: a widget used up a click whose left button is
// still down; set and cleared by the panels, it blocks every panel until a
// tick in which the left button is up.
extern uint8_t g_mouseConsumed;

// ----------------------------------------------------------- drawing calls
// Widgets draw through these calls. The system object's drawing functions
// record texts, rectangles, lines and pictures into the draw log
// (shell/platform/DrawLog.h); the skin images, which the system object has
// no call for, are recorded here.

// A skin image (by its CSkin code) at (x, y); nothing when the skin is null.
void DrawSkinImage(const CSkin* skin, int code, int x, int y);
// A row of skin images: the left cap at (x, y), the middle image at
// x + cap + k for k = 0, 5, 10, ... while k < width - 2 cap, the right cap at
// x + width - cap.
void DrawSkinStrip(const CSkin* skin, int leftCode, int middleCode, int rightCode, int x, int y, int width,
                   int cap);
// One line of text, drawn as CSystem::DrawTextf draws "%s".
void DrawWidgetText(int x, int y, int align, uint32_t colour, CFont* font, const char* text);
// The same, cut to the clip rectangle (CSystem::DrawTextClipped).
void DrawWidgetTextClipped(int x, int y, int align, uint32_t colour, CFont* font, const char* text,
                           const CClipRect& clip);
// One line of text made to fit `width` pixels (CSystem::DrawTextFitted): a
// text from data that is too long for its place is cut with "...", never
// drawn under or over what stands beside it.
void DrawWidgetTextFitted(int x, int y, int align, uint32_t colour, CFont* font, int width, const char* text);
// The line as DrawWidgetTextFitted would draw it; the text unchanged without
// a usable font.
std::string FitWidgetText(CFont* font, const char* text, int width);
// A side's name made to fit `width` pixels: the full name when it fits,
// else the short name when the side has one (not empty) and it fits, else
// the full name cut as FitWidgetText cuts it. The full name unchanged
// without a usable font.
std::string FitWidgetName(CFont* font, const char* name, const char* shortName, int width);
// The same, drawn as DrawWidgetText draws one line.
void DrawWidgetNameFitted(int x, int y, int align, uint32_t colour, CFont* font, int width, const char* name,
                          const char* shortName);
void FillWidgetRect(int x1, int y1, int x2, int y2, uint32_t colour);
void BlendWidgetRect(int x1, int y1, int x2, int y2, uint32_t colour);
