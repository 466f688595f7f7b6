#pragma once
// The match screen (MATCH_SCREEN): the user watches and directs his own
// side's match ball by ball. This header holds the screen's whole state, kept
// in program-wide variables that live for the whole run (the widgets exist
// only from Enter to Leave), the codes the screen works with, and the
// screen's callbacks, play control and drawing.
//
// The watched match is g_LiveMatches[g_watchedMatch]. Every routine reads it
// afresh and copes with its absence (an index outside the list).
#include "world/SeriesState.h"
#include "shell/frontend/Settings.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/Panel.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/Window.h"
#include "shell/platform/Sprite.h"

#include <cstdint>

class CMatch;

// ------------------------------------------------------------------ codes

enum PlayState : int32_t {
    PLAY_WAITING = 3000, // the match waits for the user
    PLAY_RUNNING = 4000, // balls are bowled automatically
};

enum BowlMode : int32_t {
    BOWLMODE_EACH_BALL = 2051,
    BOWLMODE_EACH_OVER = 2052,
    BOWLMODE_AUTO_SLOW = 2053,
    BOWLMODE_AUTO_NORMAL = 2054,
    BOWLMODE_AUTO_SWIFT = 2055,
    BOWLMODE_AUTO_FASTER = 2056,
    BOWLMODE_AUTO_PRETTY_QUICK = 2057,
    BOWLMODE_AUTO_FAST = 2058,
    BOWLMODE_AUTO_MANIC = 2059,
};

// The view of the lower info area.
enum ScoreView : int32_t {
    SCOREVIEW_NONE = -1, // before the first visit of the screen
    SCOREVIEW_RECENT_OVERS = 5001,
    SCOREVIEW_RECENT_BALLS = 5002,
    SCOREVIEW_PITCH_ANALYSIS = 5003,
    SCOREVIEW_OTHER_SCORES = 5004,
    SCOREVIEW_PARTNERSHIP = 5005,
    SCOREVIEW_MANHATTEN = 5020,
};

// What the top of the info area shows.
enum TopView : int32_t {
    TOPVIEW_SCORECARD = 5001,
    TOPVIEW_OVERVIEW = 5006,
};

// Which captain's controls the screen offers.
enum UserRole : int32_t {
    USERROLE_NONE = 0,        // neither side is a user side: no captain's controls
    USERROLE_BATTING = 5101,  // the batting side is a user side, the fielding side the computer's
    USERROLE_FIELDING = 5102, // the fielding side is a user side
};

// What the Select window chooses.
enum SelectMode : int32_t {
    SELECTMODE_BOWLER = 61,
    SELECTMODE_BATSMAN = 62,
};

// Rows of the info-view list.
enum InfoViewRow : int32_t {
    INFOROW_RECENT_OVERS = 1,
    INFOROW_RECENT_BALLS = 2,
    INFOROW_PITCH_ANALYSIS = 3,
    INFOROW_PARTNERSHIP = 4,
    INFOROW_OTHER_SCORES = 5,
    INFOROW_MANHATTEN = 31,
};

// Rows of the statistics list of the player panel.
enum StatsChoice : int32_t {
    STATS_FIRST_CLASS_CAREER = 8001,
    STATS_LIST_A_CAREER = 8002,
    STATS_TEST_CAREER = 8003,
    STATS_ODI_CAREER = 8004,
    STATS_FIRST_CLASS_SEASON = 8005,
    STATS_LIST_A_SEASON = 8006,
    STATS_TEST_SEASON = 8007,
    STATS_ODI_SEASON = 8008,
};

constexpr int32_t SELECT_FIGURES_BOWLING_SKILL = 401;
constexpr int32_t MAX_CHART_STEP = 12;
constexpr int32_t REPLAY_SPEED_MIN = 1;
constexpr int32_t REPLAY_SPEED_MAX = 4;

// Positions in g_highlightOptions.
enum HighlightOption : int32_t {
    HIGHLIGHT_EVERYTHING = 0,
    HIGHLIGHT_DOT_BALLS = 1,
    HIGHLIGHT_SINGLES = 2,
    HIGHLIGHT_TWOS_THREES_FIVES = 3,
    HIGHLIGHT_FOURS = 4,
    HIGHLIGHT_SIXES = 5,
    HIGHLIGHT_WICKETS = 6,
    HIGHLIGHT_CHANCES = 7,
    HIGHLIGHT_CELEBRATIONS = 8,
};
// The Highlights Options window lists its boxes in label order (chances
// above wickets); box k stands for option HIGHLIGHT_BOX_OPTION[k]. Opening
// the window, Done, Select All and Select None all go through this table.
constexpr int HIGHLIGHT_BOX_COUNT = 9;
constexpr int32_t HIGHLIGHT_BOX_OPTION[HIGHLIGHT_BOX_COUNT] = {0, 1, 2, 3, 4, 5, 7, 6, 8};
// Tick box 9 of the options window: the score format.
constexpr int SCORE_FORMAT_BOX = 9;

// ------------------------------------------------------------- settings

// The match screen's saved choices as the screen uses them. They live with
// the shell's settings (the settings file and the saved game carry them);
// the screen reads them only through MatchSettings(), which holds a damaged
// value to what the screen can use: a bowl mode outside 2051..2059 paces as
// 2056 (the slider then stands at 4, the main button reads "Continue"), a
// replay speed outside 1..4 as 3, an info view the screen does not know as
// 5001.
struct CMatchSettings {
    int32_t mi_bowlMode = BOWLMODE_AUTO_FASTER;
    int32_t mi_replaySpeed = 3;
    int32_t mi_infoView = SCOREVIEW_RECENT_OVERS;
    bool mb_bowlModeValid = true; // the stored mode is one of 2051..2059
};
CMatchSettings MatchSettings();
// True for the six views of ScoreView (not SCOREVIEW_NONE).
bool IsKnownScoreView(int32_t view);
// The main button's caption while waiting in a bowl mode: "Bowl Ball",
// "Bowl Over" or "Continue".
const char* WaitingCaption(int32_t bowlMode);
// The label of a bowl mode drawn beside the slider; null for another value.
const char* BowlModeLabel(int32_t bowlMode);
// Ticks between automatic balls in a mode: within an over, and after the
// ball that completed an over. -1 for the two manual modes.
int32_t BowlModeDelay(int32_t bowlMode, bool overEnded);

// ---------------------------------------------------------- screen state

extern int32_t g_playState;            // PlayState
extern uint8_t g_pauseAtOverEnd;
extern uint8_t g_stepReady;
extern int32_t g_topView;              // TopView
extern int32_t g_scoreboardInnings;    // 0..3
extern int32_t g_chartStep;            // 0..12
extern int32_t g_userRole;             // UserRole
extern int32_t g_selectMode;           // SelectMode
extern int32_t g_selectFigures;
extern int32_t g_statsChoice;          // StatsChoice
extern int32_t g_playerPanelTab;       // 1..4
extern int32_t g_playerPanelSubview;
extern int32_t g_playerPanelKind;      // 501..503 batsman, 504..506 bowler
extern uint8_t g_replayPaused;
extern uint8_t g_selectBowlerAfterPopups;
extern uint8_t g_selectBatsmanAfterPopups;
extern uint8_t g_matchOverShown;
extern uint8_t g_halfTimeShown;
extern uint8_t g_firstFlowSkipped;     // set once a run
extern uint8_t g_enterStepDone;        // set once a run
extern uint8_t g_planAllowed[4];
extern bool g_fieldDragging;           // a fielder is held in the field editor
extern int32_t g_delayMinutes;
extern int32_t g_delayOversLost;
extern int32_t g_autoPlayTicks;        // ticks since the last automatic ball
// g_infoView, g_bowlMode, g_replaySpeed and g_highlightOptions are in
// shell/frontend/Settings.h.

// The screen's root panel (it lives for the run; its widgets do not).
extern CPanel g_matchScreenPanel;

// ---------------------------------------------------------- pictures

constexpr int MATCH_PICTURE_COUNT = 8;
extern CSprite* g_picScoreboard;
extern CSprite* g_picPitchOverhead;
extern CSprite* g_picPitchSmall;
extern CSprite* g_picPitch;
extern CSprite* g_picPitchless;
extern CSprite* g_picPitchMap;
extern CSprite* g_picBottomInfoBar;
extern CSprite* g_picFieldRestriction;

// ---------------------------------------------------------- widgets

extern CWindow* g_highlightsWindow;
extern CWindow* g_highlightsOptionsWindow;
extern CWindow* g_autoplayWindow;
extern CWindow* g_followOnWindow;
extern CWindow* g_declareWindow;
extern CWindow* g_eventPopup;
extern CWindow* g_selectWindow;
extern CHotSpot* g_scorecardRowSpots[11];
extern CHotSpot* g_bowlingRowSpots[5];
extern CWindow* g_fieldEditorWindow;
extern CWindow* g_playerPanel;
extern CWindow* g_planEditorWindow;
extern CDropDown* g_infoViewList;
extern CHotSpot* g_tacticsPlayerSpots[2];
extern CScrollBar* g_infoScrollBar;
extern CButton* g_tacticsArrowButtons[8];
extern CTickBox* g_lockAggressionBoxes[2];
extern CHotSpot* g_tacticsNameSpots[4];
extern CButton* g_mainButton;
extern CButton* g_declareButton;
extern CButton* g_powerPlayButton;
extern CButton* g_newBallButton;
extern CScrollBar* g_bowlModeSlider;
extern CButton* g_mainScreenButton;
extern CHotSpot* g_inningsButtons[4];
extern CButton* g_viewScoreboardButton;
extern CButton* g_bowlerButton;
extern CButton* g_continueButton;
extern CButton* g_autoplayButton;
extern CButton* g_highlightsOptionsButton;

// Children of the Highlights Options window.
extern CTickBox* g_highlightTickBoxes[10];
extern CButton* g_highlightsDoneButton;
extern CButton* g_highlightsNoneButton;
extern CButton* g_highlightsAllButton;
extern CDropDown* g_replaySpeedList;

// Children of the other windows.
extern CButton* g_autoplayYesButton;
extern CButton* g_autoplayNoButton;
extern CButton* g_followOnYesButton;
extern CButton* g_followOnNoButton;
extern CButton* g_declareYesButton;
extern CButton* g_declareNoButton;
extern CButton* g_eventPopupOkButton;
extern CButton* g_selectDeclareButton;
// The Select window's Cancel, shown while it asks for a bowler: the bowlers
// stay as they were, or, when the over cannot go on with them (the bowler's
// quota bowled, or he is exhausted), the assistant picks the bowler.
extern CButton* g_selectCancelButton;
constexpr const char* SELECT_CANCEL_HINT = "Keep the bowlers as they are, or let your assistant choose";
extern CHotSpot* g_selectRowSpots[11];
extern CButton* g_fieldEditorDoneButton;
extern CButton* g_fieldEditorNewButton;
extern CTextBox* g_fieldNameBox;
extern CButton* g_playerPanelTabs[4];
extern CScrollBar* g_playerPanelScrollBars[2];
extern CButton* g_playerPanelArrowButtons[4];
extern CButton* g_playerPanelEditButtons[2];
extern CDropDown* g_statsChoiceList;
extern CButton* g_playerPanelCloseButton;
extern CHotSpot* g_planBallSpots[6];
extern CButton* g_planDoneButton;
extern CButton* g_planCancelButton;
extern CButton* g_planUpButton;
extern CButton* g_planDownButton;
extern CButton* g_planAddButton;
extern CButton* g_planRemoveButton;
extern CTextBox* g_planNameBox;
extern CButton* g_planNextButton;
extern CButton* g_planPrevButton;
extern CButton* g_planChangeButtons[4];
extern CButton* g_planFieldEditorButton;
extern CButton* g_planConfirmBallButton;
extern CButton* g_planNewButton;


// ---------------------------------------------------------- the screen

// The watched match, or null when g_watchedMatch names no live match.
CMatch* WatchedMatch();

// Screen callbacks.
void MatchScreen_Enter();
void MatchScreen_Leave();
void MatchScreen_DeviceLost();
void MatchScreen_DeviceReset();
void MatchScreen_Draw();
void MatchScreen_HandleInput();
void MatchScreen_Update();

// A loaded game has replaced the match lists: the screen lets go of all it
// kept of the old watched match (the popups waiting, the Select window's
// turn, the cells' replay indices, the play state) and closes any of its
// windows that is up.
void MatchScreen_ForgetMatch();

// Draw callback of the Autoplay window.
void AutoplayWindow_Draw();

// The header lines: date, time and the match's length.
void MatchScreen_DrawHeader();
// The tactics side panel and the info area (drawn by their own panels).
void MatchScreen_DrawTacticsPanel();
void MatchScreen_DrawInfoArea();

// Play control.
// Stops automatic play: waiting, no pause at the over's end, the main button
// captioned for waiting.
void MatchScreen_StopPlay();
// The main button and the N key: pause while running; start while waiting
// (the first ball is bowled at once).
void MatchScreen_TogglePlay();
// The bowl-mode slider's value becomes the bowl mode; play waits.
void MatchScreen_ApplyBowlModeSlider();

// The key latches of the screen (one press acts once).
void MatchScreen_ResetKeyLatches();

// Cell tables the info area fills while it draws, read by the input
// handling: the replay index of each ball cell of Recent Overs (row + 4 x
// column) or row of Recent Balls, -1 for none; and the fielding-side slot
// shown on each of the five bowler rows of the scorecard's bowling box.
constexpr int BALL_CELL_COUNT = 40;
constexpr int BOWLING_ROW_COUNT = 5;
extern int32_t g_ballCellReplays[BALL_CELL_COUNT];
extern int32_t g_bowlingRowSlots[BOWLING_ROW_COUNT];
