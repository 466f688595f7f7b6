#pragma once
// The match screen with the user's side in the field: what the tests of the
// plan editor and the field editor stand on. The user's two bowlers and the
// two batsmen at the crease are set by the test; the field editor's ground
// is reached through the pointer in the ground's own coordinates.
#include "tests/matchday/MatchDayFixture.h"

#include "screens/matchday/FieldEditor.h"
#include "screens/matchday/MatchControls.h"
#include "shell/gui/Window.h"
#include "world/Player.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

class FieldingUserTest : public MatchDayScreenTest {
protected:
    // The field editor's ground within its window.
    static constexpr int FIELD_LEFT = 30;
    static constexpr int FIELD_TOP = 60;

    // The watched match's fielding side made the user's, no highlights to
    // watch, and the match screen entered.
    void EnterAsFieldingSide()
    {
        CMatch& m = Watched();
        const int fielding = m.CurrentInnings().mi_fieldingSide;
        m.mb_homeHuman = fielding == m.mi_homeId ? 1 : 0;
        m.mb_awayHuman = fielding == m.mi_awayId ? 1 : 0;
        std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
        EnterMatchScreen();
        ASSERT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
    }

    // The batsmen at positions 0 and 1 at the crease, the fielding side's
    // slots `pace` (a pace bowler) and `spin` (a finger spinner) bowling,
    // the controls shown for them, and play waiting for each ball.
    void UseBowlers(int pace, int spin)
    {
        CMatch& m = Watched();
        m.mi_batsmanA = 0;
        m.mi_batsmanB = 1;
        m.mi_bowler1 = pace;
        m.mi_bowler2 = spin;
        PlayerByIndex(Bowler(pace).mi_player)->mi_bowlingType = 2;
        PlayerByIndex(Bowler(spin).mi_player)->mi_bowlingType = 5;
        MatchScreen_RefreshControls(true);
        ASSERT_EQ(g_userRole, USERROLE_FIELDING);
        g_bowlMode = BOWLMODE_EACH_BALL;
        g_playState = PLAY_WAITING;
    }

    CMatchPlayer& Bowler(int slot) { return Watched().FieldingSide().m_players[slot]; }

    // The pointer moved with the button as it is, one tick.
    void Move(int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        frametest::Tick(*m_headless, &e);
    }
    // Screen coordinates of a point of the field editor's ground.
    int SX(int rx) const { return g_fieldEditorWindow->mi_x + FIELD_LEFT + rx; }
    int SY(int ry) const { return g_fieldEditorWindow->mi_y + FIELD_TOP + ry; }
};
