#include "shell/platform/Headless.h"
#include "shell/platform/Input.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace inputtest {

// Input arrives through SDL's event queue, as it does in the game.
class InputTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    void Push(const SDL_Event& event)
    {
        SDL_Event copy = event;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
    }
    void Pump()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            m_input.HandleEvent(event);
    }
    void Tick()
    {
        Pump();
        m_input.PollKeyboard();
        m_input.PollMouse();
    }
    void Key(SDL_Scancode scancode, bool down) { Push(KeyEvent(scancode, down)); }
    void Button(uint8_t button, bool down, int x = 10, int y = 20) { Push(MouseButtonEvent(x, y, down, button)); }
    void Motion(int x, int y) { Push(MouseMotionEvent(x, y)); }
    void Wheel(int y, uint32_t direction = SDL_MOUSEWHEEL_NORMAL)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = y;
        event.wheel.direction = direction;
        Push(event);
    }
    int KeysDown() const
    {
        int n = 0;
        for (int i = 0; i < CInput::KEY_COUNT; ++i)
            n += m_input.KeyState()[i] != 0;
        return n;
    }

    CInput m_input;
};

struct SKeyCase {
    SDL_Scancode m_sdl;
    int mi_code;
};

// Every key the game's screens, text boxes and shell keys read, with the
// scan code they read it by.
const std::vector<SKeyCase> KEYS_USED = {
    {SDL_SCANCODE_ESCAPE, 1},      {SDL_SCANCODE_1, 2},           {SDL_SCANCODE_2, 3},
    {SDL_SCANCODE_3, 4},           {SDL_SCANCODE_4, 5},           {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},           {SDL_SCANCODE_7, 8},           {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10},          {SDL_SCANCODE_0, 11},          {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},     {SDL_SCANCODE_BACKSPACE, 14},  {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16},          {SDL_SCANCODE_W, 17},          {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, 19},          {SDL_SCANCODE_T, 20},          {SDL_SCANCODE_Y, 21},
    {SDL_SCANCODE_U, 22},          {SDL_SCANCODE_I, 23},          {SDL_SCANCODE_O, 24},
    {SDL_SCANCODE_P, 25},          {SDL_SCANCODE_LEFTBRACKET, 26}, {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28},     {SDL_SCANCODE_LCTRL, 29},      {SDL_SCANCODE_A, 30},
    {SDL_SCANCODE_S, 31},          {SDL_SCANCODE_D, 32},          {SDL_SCANCODE_F, 33},
    {SDL_SCANCODE_G, 34},          {SDL_SCANCODE_H, 35},          {SDL_SCANCODE_J, 36},
    {SDL_SCANCODE_K, 37},          {SDL_SCANCODE_L, 38},          {SDL_SCANCODE_SEMICOLON, 39},
    {SDL_SCANCODE_APOSTROPHE, 40}, {SDL_SCANCODE_LSHIFT, 42},     {SDL_SCANCODE_BACKSLASH, 43},
    {SDL_SCANCODE_Z, 44},          {SDL_SCANCODE_X, 45},          {SDL_SCANCODE_C, 46},
    {SDL_SCANCODE_V, 47},          {SDL_SCANCODE_B, 48},          {SDL_SCANCODE_N, 49},
    {SDL_SCANCODE_M, 50},          {SDL_SCANCODE_COMMA, 51},      {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_SLASH, 53},      {SDL_SCANCODE_RSHIFT, 54},     {SDL_SCANCODE_KP_MULTIPLY, 55},
    {SDL_SCANCODE_LALT, 56},       {SDL_SCANCODE_SPACE, 57},      {SDL_SCANCODE_F1, 59},
    {SDL_SCANCODE_F2, 60},         {SDL_SCANCODE_F3, 61},         {SDL_SCANCODE_F4, 62},
    {SDL_SCANCODE_KP_7, 71},       {SDL_SCANCODE_KP_8, 72},       {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_MINUS, 74},   {SDL_SCANCODE_KP_4, 75},       {SDL_SCANCODE_KP_5, 76},
    {SDL_SCANCODE_KP_6, 77},       {SDL_SCANCODE_KP_PLUS, 78},    {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80},       {SDL_SCANCODE_KP_3, 81},       {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},  {SDL_SCANCODE_KP_EQUALS, 141}, {SDL_SCANCODE_KP_DIVIDE, 181},
    {SDL_SCANCODE_HOME, 199},      {SDL_SCANCODE_UP, 200},        {SDL_SCANCODE_PAGEUP, 201},
    {SDL_SCANCODE_LEFT, 203},      {SDL_SCANCODE_RIGHT, 205},     {SDL_SCANCODE_END, 207},
    {SDL_SCANCODE_DOWN, 208},      {SDL_SCANCODE_PAGEDOWN, 209},  {SDL_SCANCODE_DELETE, 211},
};

TEST_F(InputTest, EveryKeyUsedReadsAsItsScanCode)
{
    for (const SKeyCase& c : KEYS_USED) {
        SCOPED_TRACE(SDL_GetScancodeName(c.m_sdl));
        EXPECT_EQ(DikFromSdlScancode(c.m_sdl), c.mi_code);
        Key(c.m_sdl, true);
        Tick();
        EXPECT_EQ(m_input.KeyState()[c.mi_code], 0x80);
        EXPECT_TRUE(m_input.IsKeyDown(c.mi_code));
        EXPECT_EQ(KeysDown(), 1);
        Key(c.m_sdl, false);
        Tick();
        EXPECT_EQ(KeysDown(), 0);
    }
}

TEST_F(InputTest, NoTwoKeysShareACode)
{
    std::set<int> seen;
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
        int code = DikFromSdlScancode(static_cast<SDL_Scancode>(sc));
        if (code == 0 || sc == SDL_SCANCODE_NONUSHASH)   // the ISO keyboard's name for the backslash key
            continue;
        EXPECT_TRUE(seen.insert(code).second) << SDL_GetScancodeName(static_cast<SDL_Scancode>(sc));
        EXPECT_LT(code, CInput::KEY_COUNT);
    }
    EXPECT_EQ(DikFromSdlScancode(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(DikFromSdlScancode(static_cast<SDL_Scancode>(-1)), 0);
    EXPECT_EQ(DikFromSdlScancode(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES)), 0);
    EXPECT_FALSE(m_input.IsKeyDown(-1));
    EXPECT_FALSE(m_input.IsKeyDown(256));
}

TEST_F(InputTest, KeysHoldAcrossTicksAndAQuickTapIsSeenOnce)
{
    Key(SDL_SCANCODE_SPACE, true);
    for (int tick = 0; tick < 3; ++tick) {
        Tick();
        EXPECT_TRUE(m_input.IsKeyDown(DIK_SPACE)) << tick;
    }
    // Down and up between two polls: down in the first, up in the next.
    Key(SDL_SCANCODE_SPACE, false);
    Key(SDL_SCANCODE_Q, true);
    Key(SDL_SCANCODE_Q, false);
    Tick();
    EXPECT_FALSE(m_input.IsKeyDown(DIK_SPACE));
    EXPECT_TRUE(m_input.IsKeyDown(DIK_Q));
    Tick();
    EXPECT_FALSE(m_input.IsKeyDown(DIK_Q));
    // Events change nothing until the next poll.
    Key(SDL_SCANCODE_P, true);
    Pump();
    EXPECT_FALSE(m_input.IsKeyDown(DIK_P));
}

TEST_F(InputTest, ALatchedKeyActsOncePerPress)
{
    CKeyLatches latches;
    // Per tick: down, held, held, up, down again, and a tap inside one tick.
    struct {
        bool down, up;
        bool acts;
    } ticks[] = {{true, false, true}, {false, false, false}, {false, false, false}, {false, true, false},
                 {true, false, true}, {false, true, false}, {true, true, true}, {false, false, false}};
    int tick = 0;
    for (const auto& t : ticks) {
        if (t.down)
            Key(SDL_SCANCODE_RETURN, true);
        if (t.up)
            Key(SDL_SCANCODE_RETURN, false);
        Tick();
        EXPECT_EQ(latches.Pressed(m_input, DIK_RETURN), t.acts) << "tick " << tick++;
    }
    EXPECT_FALSE(latches.Pressed(m_input, 300));
}

// Whatever happens to a key between two polls, every press reads as down
// at some poll and every release as up at a poll between two presses, so a
// latch acts once for each press. Events per tick: d down, u up.
TEST_F(InputTest, EveryPressReadsDownAndEveryGapUpAtSomePoll)
{
    struct Case {
        const char* what;
        std::vector<const char*> ticks;
        std::vector<int> reads; // 1 down at that tick's poll
        std::vector<int> acts;  // the latch acted
    } cases[] = {
        {"held for three ticks", {"d", "", "", "u", ""}, {1, 1, 1, 0, 0}, {1, 0, 0, 0, 0}},
        {"a tap inside one tick", {"du", "", ""}, {1, 0, 0}, {1, 0, 0}},
        {"held, let go and pressed again before the next poll", {"d", "ud", "", "u"}, {1, 0, 1, 0}, {1, 0, 1, 0}},
        {"a tap, then a press before the next poll", {"du", "d", "u", ""}, {1, 0, 1, 0}, {1, 0, 1, 0}},
        {"taps 50 ms apart", {"du", "", "", "", "", "du", "", "", "", "", "du"}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
         {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKeyLatches latches;
        std::vector<int> reads, acts;
        for (const char* tick : c.ticks) {
            for (const char* e = tick; *e; ++e)
                Key(SDL_SCANCODE_BACKSPACE, *e == 'd');
            Tick();
            reads.push_back(m_input.IsKeyDown(DIK_BACK) ? 1 : 0);
            acts.push_back(latches.Pressed(m_input, DIK_BACK) ? 1 : 0);
        }
        EXPECT_EQ(reads, c.reads);
        EXPECT_EQ(acts, c.acts);
        Key(SDL_SCANCODE_BACKSPACE, false);
        Tick();
        Tick();
    }
}

// Presses are queued in the order made, each with the shift state it was
// made with, and handed to the one poll that follows them; the system's
// repeats of a held key are no presses.
TEST_F(InputTest, PressesReachTheNextPollInOrderWithTheirShift)
{
    auto presses = [&] {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < m_input.PressCount(); ++i)
            out.emplace_back(m_input.Press(i).mi_code, m_input.Press(i).mb_shift);
        return out;
    };
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.repeat = 1;
    repeat.key.keysym.scancode = SDL_SCANCODE_A;
    SDL_Event modShifted{};
    modShifted.type = SDL_KEYDOWN;
    modShifted.key.keysym.scancode = SDL_SCANCODE_Z;
    modShifted.key.keysym.mod = KMOD_RSHIFT;

    const uint32_t poll = m_input.PollNumber();
    Key(SDL_SCANCODE_LSHIFT, true);
    Key(SDL_SCANCODE_K, true);
    Key(SDL_SCANCODE_K, false);
    Key(SDL_SCANCODE_LSHIFT, false);
    Key(SDL_SCANCODE_A, true);
    Push(repeat);
    Push(repeat);
    Key(SDL_SCANCODE_B, true);
    Key(SDL_SCANCODE_B, false);
    Push(modShifted);
    Key(SDL_SCANCODE_BACKSPACE, true);
    Key(SDL_SCANCODE_BACKSPACE, false);
    Tick();
    EXPECT_EQ(m_input.PollNumber(), poll + 1);
    EXPECT_EQ(presses(), (std::vector<std::pair<int, int>>{
                             {DIK_LSHIFT, 1}, {DIK_K, 1}, {DIK_A, 0}, {DIK_B, 0}, {DIK_Z, 1}, {DIK_BACK, 0}}));
    // A still held, with more repeats: no press at the next poll.
    Push(repeat);
    Tick();
    EXPECT_TRUE(presses().empty());
    Key(SDL_SCANCODE_A, false);

    // A flood between two polls keeps the first presses only.
    for (int i = 0; i < CInput::PRESS_QUEUE_SIZE + 40; ++i) {
        Key(i % 2 ? SDL_SCANCODE_X : SDL_SCANCODE_Y, true);
        Key(i % 2 ? SDL_SCANCODE_X : SDL_SCANCODE_Y, false);
    }
    Tick();
    ASSERT_EQ(m_input.PressCount(), CInput::PRESS_QUEUE_SIZE);
    EXPECT_EQ(m_input.Press(0).mi_code, DIK_Y);
    EXPECT_EQ(m_input.Press(CInput::PRESS_QUEUE_SIZE - 1).mi_code, DIK_X);

    // Losing the focus forgets presses not yet polled.
    Key(SDL_SCANCODE_Q, true);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    Tick();
    EXPECT_TRUE(presses().empty());
}

TEST_F(InputTest, WheelIsTheMovementOfTheTickNegativeTowardsTheUser)
{
    // rows: the way every list moves, +1 bringing later rows up.
    struct {
        std::vector<int> notches;
        uint32_t direction;
        int wheel;
        int rows;
    } cases[] = {
        {{1}, SDL_MOUSEWHEEL_NORMAL, 120, -1},       // away from the user
        {{-1}, SDL_MOUSEWHEEL_NORMAL, -120, 1},      // towards the user
        {{-1, -2}, SDL_MOUSEWHEEL_NORMAL, -360, 1},  // summed over the tick
        {{1, -1}, SDL_MOUSEWHEEL_NORMAL, 0, 0},
        {{1}, SDL_MOUSEWHEEL_FLIPPED, -120, 1},      // "natural" scrolling reports the other way round
    };
    for (const auto& c : cases) {
        for (int n : c.notches)
            Wheel(n, c.direction);
        Tick();
        EXPECT_EQ(m_input.Wheel(), c.wheel);
        EXPECT_EQ(m_input.WheelRowStep(), c.rows);
        Tick();
        EXPECT_EQ(m_input.Wheel(), 0);
        EXPECT_EQ(m_input.WheelRowStep(), 0);
    }
}

TEST_F(InputTest, ButtonsAndPositionFromEvents)
{
    Button(SDL_BUTTON_LEFT, true, 300, 200);
    Tick();
    EXPECT_EQ(m_input.LeftButton(), 1);
    EXPECT_EQ(m_input.RightButton(), 0);
    EXPECT_EQ(m_input.MouseX(), 300);
    EXPECT_EQ(m_input.MouseY(), 200);
    Button(SDL_BUTTON_RIGHT, true);
    Button(SDL_BUTTON_MIDDLE, true);
    Tick();
    EXPECT_EQ(m_input.LeftButton(), 1);
    EXPECT_EQ(m_input.RightButton(), 1);
    EXPECT_EQ(m_input.Buttons()[2], 0x80);
    Button(SDL_BUTTON_LEFT, false);
    Button(SDL_BUTTON_RIGHT, false);
    Tick();
    EXPECT_EQ(m_input.LeftButton(), 0);
    EXPECT_EQ(m_input.RightButton(), 0);
    // A click inside one tick still reaches the widgets as a press.
    Button(SDL_BUTTON_LEFT, true);
    Button(SDL_BUTTON_LEFT, false);
    Tick();
    EXPECT_EQ(m_input.LeftButton(), 1);
    Tick();
    EXPECT_EQ(m_input.LeftButton(), 0);
}

TEST_F(InputTest, PointerStaysOnTheSurface)
{
    EXPECT_EQ(m_input.MouseX(), 512);
    EXPECT_EQ(m_input.MouseY(), 384);
    struct {
        int x, y, wantX, wantY;
    } cases[] = {{5000, 100, 1024, 100}, {100, 5000, 100, 768}, {-40, -1, 0, 0}, {1023, 767, 1023, 767}};
    for (const auto& c : cases) {
        Motion(c.x, c.y);
        Pump();
        // The position follows motion at once, without waiting for a poll.
        EXPECT_EQ(m_input.MouseX(), c.wantX);
        EXPECT_EQ(m_input.MouseY(), c.wantY);
    }
}

TEST_F(InputTest, LosingFocusReleasesKeysAndButtons)
{
    Key(SDL_SCANCODE_LALT, true);
    Key(SDL_SCANCODE_RETURN, true);
    Button(SDL_BUTTON_LEFT, true);
    Wheel(2);
    Tick();
    ASSERT_TRUE(m_input.IsKeyDown(DIK_LMENU));
    ASSERT_EQ(m_input.LeftButton(), 1);

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Wheel(1);
    Push(focus);
    Pump();
    // The key-up events never come: the keys are up at once and stay up.
    EXPECT_EQ(KeysDown(), 0);
    EXPECT_EQ(m_input.LeftButton(), 0);
    Tick();
    EXPECT_EQ(KeysDown(), 0);
    EXPECT_EQ(m_input.LeftButton(), 0);
    EXPECT_EQ(m_input.Wheel(), 0);
}

} // namespace inputtest
