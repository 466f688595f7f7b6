// The display device's reset: the renderer reports lost textures, and the
// next frame lets go of every picture and font, makes the canvas texture
// again and reloads everything.
#include "shell/Game.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace deviceresettest {

namespace {

// The device callbacks are plain functions with no access to the fixture, so they log what they
// see here and the tests compare the text afterwards. The log is global and outlives each test,
// which is why SetUp empties it.
std::vector<std::string> g_steps;

void OnDeviceLost()
{
    // Records the state at the moment of the call. A valid title font and a load count still at 1
    // show that this callback runs before anything is released.
    g_steps.push_back(std::string("lost fonts=") + (g_pGame->m_titleFont.IsValid() ? "1" : "0")
                      + " loads=" + std::to_string(g_graphicsLoadCount)
                      + " inactive=" + std::to_string(g_pGame->mb_inactive));
}

void OnDeviceReset()
{
    // Releasing sets the load count to 0, so a 1 here means one release and one reload; a reload
    // without the release would not fit that count.
    g_steps.push_back(std::string("reset fonts=") + (g_pGame->m_titleFont.IsValid() ? "1" : "0")
                      + " system=" + (g_pSystem->m_systemFont.IsValid() ? "1" : "0")
                      + " loads=" + std::to_string(g_graphicsLoadCount));
}

class DeviceResetTest : public ::testing::TestWithParam<uint32_t> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_headless.Ok());
        SetLoopClock(&m_clock);
        g_steps.clear();
        // Works on a copy of the menu's description, so everything but the two callbacks stays as
        // it was.
        CScreenDesc menu = *m_headless.Game().FindScreen(MENU_SCREEN);
        menu.m_deviceLost = OnDeviceLost;
        menu.m_deviceReset = OnDeviceReset;
        m_headless.Game().SetScreen(menu);
        m_headless.Game().SwitchScreen(MENU_SCREEN);
    }
    // The clock is a member of the fixture, so the loop must drop its pointer before the fixture
    // is destroyed.
    void TearDown() override { SetLoopClock(nullptr); }
    // Handling the event only marks the reset as pending; the next Render carries it out.
    void Inject(uint32_t type)
    {
        SDL_Event e{};
        e.type = type;
        InjectEvent(e);
        m_headless.HandleEvents();
    }

    CHeadlessGame m_headless;
    CManualClock m_clock;
};

TEST_P(DeviceResetTest, ResetReleasesAndReloadsAndSkipsOneFrame)
{
    CGame& game = m_headless.Game();
    CSystem& sys = m_headless.System();
    ASSERT_EQ(g_graphicsLoadCount, 1);
    game.Render();
    EXPECT_EQ(game.mi_frames, 1u);

    Inject(GetParam());
    EXPECT_EQ(sys.mb_resetPending, 1);
    game.Render();
    EXPECT_EQ(game.mi_frames, 1u); // the frame after the reset is skipped
    EXPECT_GE(m_clock.mi_slept, 50u);
    // Comparing the whole log checks the order and that each callback ran exactly once.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"lost fonts=1 loads=1 inactive=1",
                                                 "reset fonts=1 system=1 loads=1"}));
    EXPECT_EQ(game.mb_inactive, 0);
    EXPECT_EQ(sys.mb_deviceLost, 0);
    EXPECT_EQ(sys.mi_resetCount, 1);

    // A second frame shows that the request was used up: frames go from 1 to 2 while the reset
    // count stays at 1.
    game.Render();
    EXPECT_EQ(game.mi_frames, 2u);
    EXPECT_EQ(sys.mi_resetCount, 1);
}

TEST_P(DeviceResetTest, InactiveGameWaitsWithTheReset)
{
    CGame& game = m_headless.Game();
    game.mb_inactive = 1;
    Inject(GetParam());
    game.Render();
    EXPECT_TRUE(g_steps.empty());
    EXPECT_EQ(m_headless.System().mb_resetPending, 1);
    // Regaining focus makes the game active again, so the reset that was kept pending runs in the
    // next Render and logs both steps.
    InjectWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    m_headless.HandleEvents();
    game.Render();
    EXPECT_EQ(g_steps.size(), 2u);
    EXPECT_EQ(m_headless.System().mb_resetPending, 0);
}

// A frame that comes out the same as the one shown is not sent to the
// display again, unless the display may have lost it: the window uncovered
// or the renderer reset.
TEST_P(DeviceResetTest, AnUnchangedFrameIsSentAgainOnlyWhenTheDisplayMayHaveLostIt)
{
    CGame& game = m_headless.Game();
    CSystem& sys = m_headless.System();
    // Steps build on each other, so their order matters: "the same again" refers to the frame left
    // by the step before.
    struct Step {
        const char* what;
        std::function<void()> before;
        uint64_t sent;
    } steps[] = {
        {"the first frame", [] {}, 1},
        {"the same again", [] {}, 0},
        {"the window uncovered", [&] { InjectWindowEvent(SDL_WINDOWEVENT_EXPOSED), m_headless.HandleEvents(); }, 1},
        {"the same again", [] {}, 0},
        {"another screen", [&] { game.SwitchScreen(TEAM_SCREEN); }, 1},
        {"the renderer reset (its frame skipped) and the next", [&] { Inject(GetParam()), game.Render(); }, 1},
        {"the same again", [] {}, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.before();
        // Read after before(), so the skipped reset frame rendered there stays out of the
        // measurement. An unchanged frame still adds 1 to mi_frames but 0 to mi_presents.
        const uint64_t sent = sys.mi_presents, frames = game.mi_frames;
        game.Render();
        EXPECT_EQ(game.mi_frames, frames + 1);
        EXPECT_EQ(sys.mi_presents - sent, step.sent);
    }
}

// Both renderer events must lead to the same reset, so each TEST_P runs once per event type.
INSTANTIATE_TEST_SUITE_P(Events, DeviceResetTest,
                         ::testing::Values(uint32_t(SDL_RENDER_TARGETS_RESET), uint32_t(SDL_RENDER_DEVICE_RESET)));

TEST(GraphicsRelease, ReleasingTwiceIsHarmless)
{
    CHeadlessGame headless;
    ASSERT_TRUE(headless.Ok());
    headless.Game().ReleaseGraphics();
    EXPECT_EQ(g_graphicsLoadCount, 0);
    EXPECT_FALSE(headless.Game().m_titleFont.IsValid());
    // With nothing left to release, the count must stay at 0 and not drop below it.
    headless.Game().ReleaseGraphics();
    EXPECT_EQ(g_graphicsLoadCount, 0);
}

} // namespace

} // namespace deviceresettest
