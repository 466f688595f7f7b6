#pragma once
// Keyboard and mouse input. SDL events fill the live state as they arrive;
// once per tick the shell polls it (keyboard first, then mouse) and every
// reader in that tick sees the same values.
//
// Keys are kept as the game's scan codes (the standard PC keyboard set
// numbering, DIK_* below), one byte per code with the top bit (0x80) set
// while the key is down. A key or button that was pressed and released
// between two polls still reads as down in the first of them, so a quick tap
// is never lost. A key that was down at one poll, then let go and pressed
// again before the next, reads as up at that next poll and down at the one
// after: code that acts once per press sees the release and the new press.
//
// Every press (not the system's repeats of a held key) is also queued in
// order with the shift state it was made with; a poll hands the presses made
// since the previous one to the tick, so a text box can take every typed key
// in order however many fall into one tick.
//
// The mouse position is in surface pixels: with the renderer's logical size
// set, SDL already hands mouse events over in those coordinates. It changes
// as soon as a motion event arrives; buttons and the wheel change at the
// poll. The wheel is the movement since the previous poll, 120 per notch,
// negative when the wheel is turned towards the user.
#include <SDL.h>

#include <cstdint>

// Scan codes of the keys the game reads.
constexpr int DIK_ESCAPE = 1;
constexpr int DIK_1 = 2;
constexpr int DIK_2 = 3;
constexpr int DIK_3 = 4;
constexpr int DIK_4 = 5;
constexpr int DIK_5 = 6;
constexpr int DIK_6 = 7;
constexpr int DIK_7 = 8;
constexpr int DIK_8 = 9;
constexpr int DIK_9 = 10;
constexpr int DIK_0 = 11;
constexpr int DIK_MINUS = 12;
constexpr int DIK_EQUALS = 13;
constexpr int DIK_BACK = 14;
constexpr int DIK_TAB = 15;
constexpr int DIK_Q = 16;
constexpr int DIK_W = 17;
constexpr int DIK_E = 18;
constexpr int DIK_R = 19;
constexpr int DIK_T = 20;
constexpr int DIK_Y = 21;
constexpr int DIK_U = 22;
constexpr int DIK_I = 23;
constexpr int DIK_O = 24;
constexpr int DIK_P = 25;
constexpr int DIK_LBRACKET = 26;
constexpr int DIK_RBRACKET = 27;
constexpr int DIK_RETURN = 28;
constexpr int DIK_LCONTROL = 29;
constexpr int DIK_A = 30;
constexpr int DIK_S = 31;
constexpr int DIK_D = 32;
constexpr int DIK_F = 33;
constexpr int DIK_G = 34;
constexpr int DIK_H = 35;
constexpr int DIK_J = 36;
constexpr int DIK_K = 37;
constexpr int DIK_L = 38;
constexpr int DIK_SEMICOLON = 39;
constexpr int DIK_APOSTROPHE = 40;
constexpr int DIK_GRAVE = 41;
constexpr int DIK_LSHIFT = 42;
constexpr int DIK_BACKSLASH = 43;
constexpr int DIK_Z = 44;
constexpr int DIK_X = 45;
constexpr int DIK_C = 46;
constexpr int DIK_V = 47;
constexpr int DIK_B = 48;
constexpr int DIK_N = 49;
constexpr int DIK_M = 50;
constexpr int DIK_COMMA = 51;
constexpr int DIK_PERIOD = 52;
constexpr int DIK_SLASH = 53;
constexpr int DIK_RSHIFT = 54;
constexpr int DIK_MULTIPLY = 55;   // numeric pad
constexpr int DIK_LMENU = 56;      // left Alt
constexpr int DIK_SPACE = 57;
constexpr int DIK_CAPITAL = 58;
constexpr int DIK_F1 = 59;
constexpr int DIK_F2 = 60;
constexpr int DIK_F3 = 61;
constexpr int DIK_F4 = 62;
constexpr int DIK_F5 = 63;
constexpr int DIK_F6 = 64;
constexpr int DIK_F7 = 65;
constexpr int DIK_F8 = 66;
constexpr int DIK_F9 = 67;
constexpr int DIK_F10 = 68;
constexpr int DIK_NUMLOCK = 69;
constexpr int DIK_SCROLL = 70;
constexpr int DIK_NUMPAD7 = 71;
constexpr int DIK_NUMPAD8 = 72;
constexpr int DIK_NUMPAD9 = 73;
constexpr int DIK_SUBTRACT = 74;   // numeric pad
constexpr int DIK_NUMPAD4 = 75;
constexpr int DIK_NUMPAD5 = 76;
constexpr int DIK_NUMPAD6 = 77;
constexpr int DIK_ADD = 78;        // numeric pad
constexpr int DIK_NUMPAD1 = 79;
constexpr int DIK_NUMPAD2 = 80;
constexpr int DIK_NUMPAD3 = 81;
constexpr int DIK_NUMPAD0 = 82;
constexpr int DIK_DECIMAL = 83;    // numeric pad
constexpr int DIK_OEM_102 = 86;    // the extra key beside left Shift
constexpr int DIK_F11 = 87;
constexpr int DIK_F12 = 88;
constexpr int DIK_NUMPADEQUALS = 141;
constexpr int DIK_NUMPADENTER = 156;
constexpr int DIK_RCONTROL = 157;
constexpr int DIK_NUMPADCOMMA = 179;
constexpr int DIK_DIVIDE = 181;    // numeric pad
constexpr int DIK_SYSRQ = 183;
constexpr int DIK_RMENU = 184;     // right Alt
constexpr int DIK_PAUSE = 197;
constexpr int DIK_HOME = 199;
constexpr int DIK_UP = 200;
constexpr int DIK_PRIOR = 201;     // Page Up
constexpr int DIK_LEFT = 203;
constexpr int DIK_RIGHT = 205;
constexpr int DIK_END = 207;
constexpr int DIK_DOWN = 208;
constexpr int DIK_NEXT = 209;      // Page Down
constexpr int DIK_INSERT = 210;
constexpr int DIK_DELETE = 211;
constexpr int DIK_LWIN = 219;
constexpr int DIK_RWIN = 220;
constexpr int DIK_APPS = 221;

// The game's scan code of an SDL scancode; 0 for a key the game has no code for.
int DikFromSdlScancode(SDL_Scancode scancode);

// One key press: the game's scan code and whether a shift key was down.
struct CKeyPress {
    uint8_t mi_code = 0;
    uint8_t mb_shift = 0;
};

class CInput {
public:
    static constexpr int KEY_COUNT = 256;
    // Presses kept between two polls; any beyond are dropped (a tick lasts
    // 1/100 s, so only a long hold-up of the loop comes near it).
    static constexpr int PRESS_QUEUE_SIZE = 256;
    static constexpr int BUTTON_COUNT = 4;    // left, right, middle, fourth
    static constexpr int WHEEL_NOTCH = 120;   // wheel movement of one notch
    static constexpr int MOUSE_MAX_X = 1024;  // the pointer stops at the surface size
    static constexpr int MOUSE_MAX_Y = 768;

    CInput();

    // Takes the keyboard, mouse and focus events; ignores every other event.
    void HandleEvent(const SDL_Event& event);

    // Once per tick, keyboard first: the tick's key state.
    void PollKeyboard();
    // Then the mouse: the tick's buttons and wheel movement.
    void PollMouse();

    // Places the pointer (the start position, or the system cursor's
    // position when the window opens), clamped like every other position.
    void SetMousePosition(int x, int y);

    // Forgets every key and button that is down (the window lost the focus).
    void ReleaseAll();

    // The state of the last poll.
    const uint8_t* KeyState() const { return mb_keyState; }
    bool IsKeyDown(int code) const { return code >= 0 && code < KEY_COUNT && (mb_keyState[code] & 0x80) != 0; }
    int MouseX() const { return mi_mouseX; }
    int MouseY() const { return mi_mouseY; }
    uint8_t LeftButton() const { return mb_leftButton; }
    uint8_t RightButton() const { return mb_rightButton; }
    // The four button bytes of the last poll (top bit set = down).
    const uint8_t* Buttons() const { return mb_buttons; }
    int Wheel() const { return mi_wheel; }
    // Which way this tick's wheel moves a list, the same for every list:
    // +1 (show later rows) when the wheel was turned towards the user, -1
    // (earlier rows) when turned away, 0 when it was not turned.
    int WheelRowStep() const { return mi_wheel < 0 ? 1 : mi_wheel > 0 ? -1 : 0; }

    // The presses the last poll handed over, in the order they were made.
    int PressCount() const { return mi_pollPresses; }
    const CKeyPress& Press(int i) const { return m_pollPresses[i]; }
    // Counts the keyboard polls, so that a reader can take a poll's presses
    // once however often it is called in that tick.
    uint32_t PollNumber() const { return mi_pollNumber; }

    // True while any key or button is down now (not as of the last poll).
    bool AnyHeld() const;

private:
    // Live state from the events since the last poll.
    uint8_t mb_keyDown[KEY_COUNT];
    uint8_t mb_keyPressed[KEY_COUNT];        // went down since the last poll
    uint8_t mb_keyReleased[KEY_COUNT];       // has been up since the last poll
    uint8_t mb_keyRepressed[KEY_COUNT];      // down at the last poll, then up and down again
    CKeyPress m_presses[PRESS_QUEUE_SIZE];   // since the last poll
    int mi_presses = 0;
    uint8_t mb_buttonDown[BUTTON_COUNT];
    uint8_t mb_buttonPressed[BUTTON_COUNT];  // went down since the last poll
    int32_t mi_wheelMoved = 0;               // since the last poll

    // What the last poll saw.
    uint8_t mb_keyState[KEY_COUNT];
    CKeyPress m_pollPresses[PRESS_QUEUE_SIZE];
    int mi_pollPresses = 0;
    uint32_t mi_pollNumber = 0;
    uint8_t mb_buttons[BUTTON_COUNT];
    uint8_t mb_leftButton = 0;
    uint8_t mb_rightButton = 0;
    int32_t mi_wheel = 0;
    int32_t mi_mouseX = MOUSE_MAX_X / 2;
    int32_t mi_mouseY = MOUSE_MAX_Y / 2;
};

// Reading keys once per press: one latch per scan code. A key acts when it
// reads down and its latch is clear, which sets the latch; any call that
// finds the key up clears it. Ask every tick for the keys that must act once
// per press, however long they are held.
class CKeyLatches {
public:
    bool Pressed(const CInput& input, int code);

private:
    uint8_t mb_latched[CInput::KEY_COUNT] = {};
};
