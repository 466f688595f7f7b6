/*
 * Turns SDL's keyboard, mouse and window events into input state that changes only at set moments.
 * HandleEvent collects what happens between polls: what is held now, plus marks for presses and
 * releases that would otherwise be lost. PollKeyboard and PollMouse then turn the collected marks
 * into the state for the coming tick and reset them, so a key tapped and released between two
 * polls still counts once. CKeyLatches works on top of this and reports a held key a single time.
 */
#include "shell/platform/Input.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

struct SKeyPair {
    SDL_Scancode m_sdl;
    uint8_t mb_code;
};

// Both numberings name physical key positions, so the table is fixed
// whatever the keyboard layout.
constexpr SKeyPair KEY_PAIRS[] = {
    {SDL_SCANCODE_ESCAPE, DIK_ESCAPE},
    {SDL_SCANCODE_1, DIK_1}, {SDL_SCANCODE_2, DIK_2}, {SDL_SCANCODE_3, DIK_3}, {SDL_SCANCODE_4, DIK_4},
    {SDL_SCANCODE_5, DIK_5}, {SDL_SCANCODE_6, DIK_6}, {SDL_SCANCODE_7, DIK_7}, {SDL_SCANCODE_8, DIK_8},
    {SDL_SCANCODE_9, DIK_9}, {SDL_SCANCODE_0, DIK_0},
    {SDL_SCANCODE_MINUS, DIK_MINUS},
    {SDL_SCANCODE_EQUALS, DIK_EQUALS},
    {SDL_SCANCODE_BACKSPACE, DIK_BACK},
    {SDL_SCANCODE_TAB, DIK_TAB},
    {SDL_SCANCODE_Q, DIK_Q}, {SDL_SCANCODE_W, DIK_W}, {SDL_SCANCODE_E, DIK_E}, {SDL_SCANCODE_R, DIK_R},
    {SDL_SCANCODE_T, DIK_T}, {SDL_SCANCODE_Y, DIK_Y}, {SDL_SCANCODE_U, DIK_U}, {SDL_SCANCODE_I, DIK_I},
    {SDL_SCANCODE_O, DIK_O}, {SDL_SCANCODE_P, DIK_P},
    {SDL_SCANCODE_LEFTBRACKET, DIK_LBRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, DIK_RBRACKET},
    {SDL_SCANCODE_RETURN, DIK_RETURN},
    {SDL_SCANCODE_LCTRL, DIK_LCONTROL},
    {SDL_SCANCODE_A, DIK_A}, {SDL_SCANCODE_S, DIK_S}, {SDL_SCANCODE_D, DIK_D}, {SDL_SCANCODE_F, DIK_F},
    {SDL_SCANCODE_G, DIK_G}, {SDL_SCANCODE_H, DIK_H}, {SDL_SCANCODE_J, DIK_J}, {SDL_SCANCODE_K, DIK_K},
    {SDL_SCANCODE_L, DIK_L},
    {SDL_SCANCODE_SEMICOLON, DIK_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, DIK_APOSTROPHE},
    {SDL_SCANCODE_GRAVE, DIK_GRAVE},
    {SDL_SCANCODE_LSHIFT, DIK_LSHIFT},
    {SDL_SCANCODE_BACKSLASH, DIK_BACKSLASH},
    {SDL_SCANCODE_NONUSHASH, DIK_BACKSLASH},   // the same key position on ISO keyboards
    {SDL_SCANCODE_Z, DIK_Z}, {SDL_SCANCODE_X, DIK_X}, {SDL_SCANCODE_C, DIK_C}, {SDL_SCANCODE_V, DIK_V},
    {SDL_SCANCODE_B, DIK_B}, {SDL_SCANCODE_N, DIK_N}, {SDL_SCANCODE_M, DIK_M},
    {SDL_SCANCODE_COMMA, DIK_COMMA},
    {SDL_SCANCODE_PERIOD, DIK_PERIOD},
    {SDL_SCANCODE_SLASH, DIK_SLASH},
    {SDL_SCANCODE_RSHIFT, DIK_RSHIFT},
    {SDL_SCANCODE_KP_MULTIPLY, DIK_MULTIPLY},
    {SDL_SCANCODE_LALT, DIK_LMENU},
    {SDL_SCANCODE_SPACE, DIK_SPACE},
    {SDL_SCANCODE_CAPSLOCK, DIK_CAPITAL},
    {SDL_SCANCODE_F1, DIK_F1}, {SDL_SCANCODE_F2, DIK_F2}, {SDL_SCANCODE_F3, DIK_F3}, {SDL_SCANCODE_F4, DIK_F4},
    {SDL_SCANCODE_F5, DIK_F5}, {SDL_SCANCODE_F6, DIK_F6}, {SDL_SCANCODE_F7, DIK_F7}, {SDL_SCANCODE_F8, DIK_F8},
    {SDL_SCANCODE_F9, DIK_F9}, {SDL_SCANCODE_F10, DIK_F10},
    {SDL_SCANCODE_NUMLOCKCLEAR, DIK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, DIK_SCROLL},
    {SDL_SCANCODE_KP_7, DIK_NUMPAD7}, {SDL_SCANCODE_KP_8, DIK_NUMPAD8}, {SDL_SCANCODE_KP_9, DIK_NUMPAD9},
    {SDL_SCANCODE_KP_MINUS, DIK_SUBTRACT},
    {SDL_SCANCODE_KP_4, DIK_NUMPAD4}, {SDL_SCANCODE_KP_5, DIK_NUMPAD5}, {SDL_SCANCODE_KP_6, DIK_NUMPAD6},
    {SDL_SCANCODE_KP_PLUS, DIK_ADD},
    {SDL_SCANCODE_KP_1, DIK_NUMPAD1}, {SDL_SCANCODE_KP_2, DIK_NUMPAD2}, {SDL_SCANCODE_KP_3, DIK_NUMPAD3},
    {SDL_SCANCODE_KP_0, DIK_NUMPAD0},
    {SDL_SCANCODE_KP_PERIOD, DIK_DECIMAL},
    {SDL_SCANCODE_NONUSBACKSLASH, DIK_OEM_102},
    {SDL_SCANCODE_F11, DIK_F11},
    {SDL_SCANCODE_F12, DIK_F12},
    {SDL_SCANCODE_KP_EQUALS, DIK_NUMPADEQUALS},
    {SDL_SCANCODE_KP_ENTER, DIK_NUMPADENTER},
    {SDL_SCANCODE_RCTRL, DIK_RCONTROL},
    {SDL_SCANCODE_KP_COMMA, DIK_NUMPADCOMMA},
    {SDL_SCANCODE_KP_DIVIDE, DIK_DIVIDE},
    {SDL_SCANCODE_PRINTSCREEN, DIK_SYSRQ},
    {SDL_SCANCODE_RALT, DIK_RMENU},
    {SDL_SCANCODE_PAUSE, DIK_PAUSE},
    {SDL_SCANCODE_HOME, DIK_HOME},
    {SDL_SCANCODE_UP, DIK_UP},
    {SDL_SCANCODE_PAGEUP, DIK_PRIOR},
    {SDL_SCANCODE_LEFT, DIK_LEFT},
    {SDL_SCANCODE_RIGHT, DIK_RIGHT},
    {SDL_SCANCODE_END, DIK_END},
    {SDL_SCANCODE_DOWN, DIK_DOWN},
    {SDL_SCANCODE_PAGEDOWN, DIK_NEXT},
    {SDL_SCANCODE_INSERT, DIK_INSERT},
    {SDL_SCANCODE_DELETE, DIK_DELETE},
    {SDL_SCANCODE_LGUI, DIK_LWIN},
    {SDL_SCANCODE_RGUI, DIK_RWIN},
    {SDL_SCANCODE_APPLICATION, DIK_APPS},
};

// Scancodes without a pair stay 0, which the rest of the code takes as no key. Several scancodes
// may share one code, as the two backslash positions do, but a scancode listed twice would keep
// only its last pair.
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> BuildKeyTable()
{
    std::array<uint8_t, SDL_NUM_SCANCODES> table{};
    for (const SKeyPair& pair : KEY_PAIRS)
        table[pair.m_sdl] = pair.mb_code;
    return table;
}

// Built at compile time, so a pair whose scancode lies outside the table stops the build instead
// of writing past the end.
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> KEY_TABLE = BuildKeyTable();

// Button index of an SDL button: 0 left, 1 right, 2 middle, 3 the first extra
// button; -1 for any other.
int ButtonIndex(uint8_t sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    default: return -1;
    }
}

} // namespace

int DikFromSdlScancode(SDL_Scancode scancode)
{
    // The value comes straight from an event, so it is checked before it indexes the table.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES)
        return 0;
    return KEY_TABLE[scancode];
}

CInput::CInput()
{
    std::memset(mb_keyDown, 0, sizeof mb_keyDown);
    std::memset(mb_keyPressed, 0, sizeof mb_keyPressed);
    std::memset(mb_keyReleased, 0, sizeof mb_keyReleased);
    std::memset(mb_keyRepressed, 0, sizeof mb_keyRepressed);
    std::memset(mb_buttonDown, 0, sizeof mb_buttonDown);
    std::memset(mb_buttonPressed, 0, sizeof mb_buttonPressed);
    std::memset(mb_keyState, 0, sizeof mb_keyState);
    std::memset(mb_buttons, 0, sizeof mb_buttons);
}

void CInput::SetMousePosition(int x, int y)
{
    // Positions beyond the edges stick to them: x = -5 becomes 0.
    mi_mouseX = std::clamp(x, 0, MOUSE_MAX_X);
    mi_mouseY = std::clamp(y, 0, MOUSE_MAX_Y);
}

void CInput::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int code = DikFromSdlScancode(event.key.keysym.scancode);
        // Keys without a code are ignored; otherwise they would all share entry 0.
        if (code == 0)
            break;
        bool down = event.type == SDL_KEYDOWN;
        if (!down) {
            // mb_keyPressed is left set on purpose: a key that goes down and up between two polls
            // must still read as down at the next one.
            mb_keyDown[code] = 0;
            mb_keyReleased[code] = 1;
            break;
        }
        // The system repeats a held key; that is no new press.
        if (event.key.repeat && mb_keyDown[code])
            break;
        // The last poll saw the key down and it has been up since, so this is a second press.
        // Without the mark the next poll would see one unbroken hold.
        if ((mb_keyState[code] & 0x80) && mb_keyReleased[code])
            mb_keyRepressed[code] = 1;
        mb_keyDown[code] = 1;
        mb_keyPressed[code] = 1;
        // When the queue is full further presses are left out of it, but the key's down and
        // pressed marks above are already set.
        if (mi_presses < PRESS_QUEUE_SIZE) {
            // Shift is recorded at the moment of the press, so letting go of it before the poll
            // does not change the queued key. The held keys are checked as well because an event
            // may arrive without modifiers.
            const bool shift =
                (event.key.keysym.mod & KMOD_SHIFT) != 0 || mb_keyDown[DIK_LSHIFT] || mb_keyDown[DIK_RSHIFT];
            m_presses[mi_presses++] = CKeyPress{static_cast<uint8_t>(code), static_cast<uint8_t>(shift ? 1 : 0)};
        }
        break;
    }
    case SDL_MOUSEMOTION:
        SetMousePosition(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // A button event carries its own position, so a click lands in the right place even when
        // no motion event came before it.
        SetMousePosition(event.button.x, event.button.y);
        int index = ButtonIndex(event.button.button);
        if (index < 0)
            break;
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // The held state follows both directions, while the pressed mark below stays until
        // PollMouse, so a quick click is not lost.
        mb_buttonDown[index] = down ? 1 : 0;
        if (down)
            mb_buttonPressed[index] = 1;
        break;
    }
    case SDL_MOUSEWHEEL: {
        int64_t notches = event.wheel.y;
        // A flipped wheel reports reversed signs; turning them back gives both kinds the same
        // direction.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            notches = -notches;
        // SDL counts away from the user as positive, as the game does.
        int64_t moved = mi_wheelMoved + notches * WHEEL_NOTCH;
        // Notches add up until the next PollMouse, so two up and one down leave one. The sum is
        // made in 64 bits and then limited to the 32-bit field instead of wrapping.
        mi_wheelMoved = static_cast<int32_t>(std::clamp<int64_t>(moved, INT32_MIN, INT32_MAX));
        break;
    }
    case SDL_WINDOWEVENT:
        // Releases made while another window has the focus do not arrive here, so without this the
        // keys would stay down.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            ReleaseAll();
        break;
    default:
        break;
    }
}

// Clears the collected marks and the polled state together, so a press from before the call cannot
// show up at a later poll. The mouse position and the poll number are kept.
void CInput::ReleaseAll()
{
    std::memset(mb_keyDown, 0, sizeof mb_keyDown);
    std::memset(mb_keyPressed, 0, sizeof mb_keyPressed);
    std::memset(mb_keyReleased, 0, sizeof mb_keyReleased);
    std::memset(mb_keyRepressed, 0, sizeof mb_keyRepressed);
    mi_presses = 0;
    mi_pollPresses = 0;
    std::memset(mb_buttonDown, 0, sizeof mb_buttonDown);
    std::memset(mb_buttonPressed, 0, sizeof mb_buttonPressed);
    std::memset(mb_keyState, 0, sizeof mb_keyState);
    std::memset(mb_buttons, 0, sizeof mb_buttons);
    mb_leftButton = 0;
    mb_rightButton = 0;
    mi_wheelMoved = 0;
    mi_wheel = 0;
}

// Takes over the keyboard events since the last poll. For a key held at one poll, then released
// and pressed again, this poll reads 0 and the following one 0x80, so a reader sees two separate
// presses.
void CInput::PollKeyboard()
{
    for (int i = 0; i < KEY_COUNT; ++i) {
        if (mb_keyRepressed[i]) {
            // Let go and pressed again since the last poll: up now, and the
            // new press reads as down at the next poll.
            mb_keyState[i] = 0;
            mb_keyRepressed[i] = 0;
            // Carries the new press over, so the next poll reads down even if the key has been
            // released by then.
            mb_keyPressed[i] = 1;
        } else {
            // Down now or pressed since the last poll both count; clearing the mark afterwards
            // limits a short tap to one poll.
            mb_keyState[i] = (mb_keyDown[i] || mb_keyPressed[i]) ? 0x80 : 0;
            mb_keyPressed[i] = 0;
        }
    }
    // A key that is up now has been up since this poll.
    for (int i = 0; i < KEY_COUNT; ++i)
        mb_keyReleased[i] = mb_keyDown[i] ? 0 : 1;
    // The queued presses replace those of the previous poll, whether or not these were read, and
    // the collecting queue starts empty again.
    std::copy(m_presses, m_presses + mi_presses, m_pollPresses);
    mi_pollPresses = mi_presses;
    mi_presses = 0;
    ++mi_pollNumber;
}

// Looks at the collected state and not the polled one, so it is current between polls and ignores
// a tap that has already ended.
bool CInput::AnyHeld() const
{
    const auto down = [](uint8_t b) { return b != 0; };
    return std::any_of(std::begin(mb_keyDown), std::end(mb_keyDown), down)
           || std::any_of(std::begin(mb_buttonDown), std::end(mb_buttonDown), down);
}

void CInput::PollMouse()
{
    for (int i = 0; i < BUTTON_COUNT; ++i)
        mb_buttons[i] = (mb_buttonDown[i] || mb_buttonPressed[i]) ? 0x80 : 0;
    // Cleared only after the loop has used the marks, so each quick click shows in one poll.
    std::memset(mb_buttonPressed, 0, sizeof mb_buttonPressed);
    mb_leftButton = mb_buttons[0] ? 1 : 0;
    mb_rightButton = mb_buttons[1] ? 1 : 0;
    // The movement is handed over and the sum restarts at 0, so no notch is counted twice.
    mi_wheel = mi_wheelMoved;
    mi_wheelMoved = 0;
}

// True once per hold: for up, down, down, up, down it answers false, true, false, false, true. The
// latch opens only when a call finds the key up, so it has to be asked regularly, not just when a
// press is expected.
bool CKeyLatches::Pressed(const CInput& input, int code)
{
    if (code < 0 || code >= CInput::KEY_COUNT)
        return false;
    if (!input.IsKeyDown(code)) {
        mb_latched[code] = 0;
        return false;
    }
    if (mb_latched[code])
        return false;
    mb_latched[code] = 1;
    return true;
}
