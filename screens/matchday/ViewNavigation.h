#pragma once
// The match screen's input for its views and tactics: the info-view list,
// the info scroll bar, clicks on the ball-by-ball cells and on other
// matches' scores, the innings buttons and View Scoreboard, the routes that
// open the player detail panel and the panel's own controls, and the arrows
// and lock boxes of the tactics side panel. Each is a step of
// MatchScreen_HandleInput; a step acts on the tick in which its widget was
// clicked and sets the widget back to normal.
#include "screens/matchday/MatchScreen.h"

#include <cstdint>

// The info area's clickable regions: the Recent Overs cells (40 x 40 from
// x 450, y 510; columns 0 to 8, rows 0 to 3) and the Recent Balls rows (40
// high from y 510; rows 0 to 3). The point must lie strictly inside the
// region. The cell is row + 4 x column, the index into g_ballCellReplays;
// -1 for a point that hits none.
int RecentOversCellAt(int x, int y);
int RecentBallsRowAt(int x, int y);

// What the tick's input brings to the view steps: the wheel's movement
// (negative towards the user), fresh presses of the Up and Down arrows, the
// left button and the pointer.
struct CViewInput {
    int mi_wheel = 0;
    bool mb_upKey = false;
    bool mb_downKey = false;
    bool mb_leftButton = false;
    int mi_x = 0;
    int mi_y = 0;
};

// The info-view list's caption for a view (the kept view when the screen
// opens again); "Recent Overs" for a value that is no view.
const char* InfoViewCaption(int32_t view);

// All the steps below in their order. While the player panel shows only its
// controls act; while any other window of the screen that takes the mouse
// alone shows (a dialog, an editor, the Select window) none of these act.
// True when the callback must end at once (the screen was left).
bool MatchScreen_HandleViewInput(const CViewInput& input);

// The steps, each also usable alone.
// A row chosen in the info-view list: the view, the list's caption and the
// scroll bar it needs.
void MatchScreen_HandleInfoViewList();
// The wheel and the Up and Down arrows move the info scroll bar by one
// while it is shown and enabled; a value outside its range is ignored.
void MatchScreen_ScrollInfoView(int wheel, bool upKey, bool downKey);
// A left-button press in the info area; true when the screen was left (a
// live match's scorecard was opened).
bool MatchScreen_ClickInfoArea(int x, int y);
// The replay of a delivery of the watched match, when it can be shown: an
// index inside the match's list whose replay still holds its recording.
// Play stops, the replay is marked as asked for and shown. False, and
// nothing changed, otherwise.
bool MatchScreen_ReplayDelivery(int32_t replayIndex);
// The innings buttons and View Scoreboard.
void MatchScreen_HandleScoreboardButtons();
// The routes to the player panel: a scorecard row (0 to 10), a bowler row
// of the bowling box (0 to 4), a tactics player spot (0 or 1). Each sets the
// panel's kind, innings and line, opens it, and hides the scoreboard
// controls; a row that names no player opens nothing.
void MatchScreen_OpenScorecardRowPlayer(int row);
void MatchScreen_OpenBowlingRowPlayer(int row);
void MatchScreen_OpenTacticsPlayer(int spot);
// The routes' widgets clicked this tick.
void MatchScreen_HandlePlayerPanelRoutes();
// The panel's controls while it shows: tabs, plan arrows, Close and the
// statistics list. False when the panel does not show.
bool MatchScreen_HandlePlayerPanel();
// One arrow of the tactics side panel: row 0 to 3, up (">") or down ("<").
void MatchScreen_StepTactics(int row, bool up);
void MatchScreen_HandleTacticsArrows();
