#pragma once
// The scorecard screen: a match's summary, innings cards, partnerships,
// a batsman's detail and the match notes, with the HTML export.
//
// The screen shows g_scorecardMatch (engine/Match.h), a match of the live or
// the finished list that it never owns and never changes; every page reads
// the match afresh each frame, so a match still in play stays current.
#include <cstdint>
#include <string>

class CButton;
class CDropDown;
class CHotSpot;
class CPanel;
class CScrollBar;
class CSprite;
class CTitleBar;

// The page shown.
enum ScorecardPage : int32_t {
    SCPAGE_SUMMARY = 10,
    SCPAGE_INNINGS_1 = 11,
    SCPAGE_INNINGS_2 = 12,
    SCPAGE_INNINGS_3 = 13,
    SCPAGE_INNINGS_4 = 14,
    SCPAGE_NOTES = 15,
    SCPAGE_BATSMAN = 21,
};

// The card of the innings pages.
enum ScorecardCard : int32_t {
    SCCARD_BATTING = 111,
    SCCARD_PARTNERSHIPS = 112,
    SCCARD_BOWLING = 113,
};

// Rows of the card list.
enum ScorecardCardRow : int32_t {
    SCCARDROW_BATTING = 0,
    SCCARDROW_PARTNERSHIPS = 1,
    SCCARDROW_BOWLING = 2,
};

constexpr int SCORECARD_SPOTS = 25;       // 0..10 batting rows, 11..24 bowling rows
constexpr int SCORECARD_BOWLING_SPOT = 11; // spot of bowling-order entry 0
constexpr int SCORECARD_TABS = 6;         // Summary, Innings 1..4, Match Notes
constexpr int SCORECARD_NOTES_LINES = 28; // log entries on one notes page

extern int32_t g_scorecardPage;    // ScorecardPage
extern int32_t g_scorecardCard;    // ScorecardCard
extern int32_t g_scorecardInnings; // innings of the batsman page, 0..3
extern int32_t g_scorecardSlot;    // batting-order position of the batsman page, 0..10

// The screen's widgets: they exist from Enter to Leave, null otherwise.
extern CPanel g_scorecardPanel;
extern CHotSpot* g_scorecardSpots[SCORECARD_SPOTS];
extern CTitleBar* g_scorecardTitle;
extern CButton* g_scorecardHtmlButton;
extern CButton* g_scorecardTabs[SCORECARD_TABS];
extern CDropDown* g_scorecardCardList;
extern CScrollBar* g_scorecardNotesBar;
extern CSprite* g_scorecardPitchPicture;

// A loaded game has replaced the match lists: the screen shows no match
// (g_scorecardMatch is cleared by the loader) and its page, card, innings
// and batsman go back to where the screen starts.
void ScorecardScreen_ForgetMatch();

// Source 1 is the finished matches, any other value the live ones; an index
// outside the list opens the home page instead.
void ScorecardScreen_Open(int source, int index);
// The live matches, then the finished ones; an unknown id does nothing.
void ScorecardScreen_OpenMatch(int matchId);

void ScorecardScreen_Enter();
void ScorecardScreen_Draw();
void ScorecardScreen_HandleInput();
void ScorecardScreen_Leave();
void ScorecardScreen_DeviceLost();
void ScorecardScreen_DeviceReset();

// Shows, hides and places the widgets for the current page and card, and
// sets the page's title.
void ScorecardScreen_SetupPage();
// The page drawers.
void ScorecardScreen_DrawSummary();
void ScorecardScreen_DrawInningsCard(int number); // 1..4
void ScorecardScreen_DrawBatsmanDetail();
void ScorecardScreen_DrawNotes();

// Writes the shown match as an HTML page into the output folder and tells
// the user whether it was written.
void ScorecardScreen_SaveHtml();
// The path SaveHtml writes for a time stamp ("%Y%m%d%H%M"): the output
// folder and the engine's file name for the match.
std::string ScorecardScreen_HtmlPath(const char* stamp);

// Puts the scorecard screen into the game's screen table.
void RegisterScorecardScreen();
