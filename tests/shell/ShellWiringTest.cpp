// The platform layer as the shell uses it: input polled by the tick,
// sound opened by the system set-up.
#include "shell/Game.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"

#include <gtest/gtest.h>

namespace shellwiringtest {

namespace {

TEST(ShellWiring, TickPollsKeysAndFocusLossReleasesThem)
{
    CHeadlessGame headless;
    ASSERT_TRUE(headless.Ok());
    CSystem& sys = headless.System();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_N;
    InjectEvent(key);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.x = 300;
    button.button.y = 200;
    InjectEvent(button);
    headless.HandleEvents();
    headless.RunTicks(1);
    EXPECT_TRUE(sys.m_input.IsKeyDown(DIK_N));
    EXPECT_EQ(sys.m_input.LeftButton(), 1);

    // No key-up or button-up event is sent, so a cleared state can come from the focus loss alone.
    InjectWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    headless.HandleEvents();
    headless.RunTicks(1);
    EXPECT_FALSE(sys.m_input.IsKeyDown(DIK_N));
    EXPECT_EQ(sys.m_input.LeftButton(), 0);
    EXPECT_EQ(headless.Game().mb_inactive, 1);
}

TEST(ShellWiring, SoundIsOnWithTheDummyAudioDriver)
{
    CHeadlessGame headless;
    ASSERT_TRUE(headless.Ok());
    EXPECT_EQ(headless.System().mb_soundOff, 0);
    ASSERT_NE(headless.System().m_soundPlayer, nullptr);
    EXPECT_TRUE(headless.System().m_soundPlayer->HasDevice());
}

TEST(ShellWiring, NoAudioDeviceMeansSoundOffNotFailure)
{
    // The driver name has to be set before the game is built, because the sound set-up runs then.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        // The inner scope destroys the game while the bad driver name is still set.
        CHeadlessGame headless;
        EXPECT_TRUE(headless.Ok());
        EXPECT_EQ(headless.System().mb_soundOff, 1);
    }
    // Puts back "dummy", not whatever was set before, for later tests in this process. The checks
    // above are EXPECTs, so a failed one still reaches this line.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace

} // namespace shellwiringtest
