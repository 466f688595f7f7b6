#include "screens/matchday/MatchText.h"
#include "screens/matchday/MatchScreen.h"

#include "engine/Match.h"
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/FieldEditor.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchEnd.h"
#include "screens/matchday/MatchFlow.h"
#include "screens/matchday/PlanEditor.h"
#include "screens/matchday/PlayerPanel.h"
#include "screens/matchday/SelectWindow.h"
#include "screens/matchday/ViewNavigation.h"
#include "screens/matchday/WidgetClicks.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/Resources.h"
#include "shell/platform/Input.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Ground.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

// ---------------------------------------------------------- screen state

int32_t g_playState = PLAY_WAITING;
uint8_t g_pauseAtOverEnd = 0;
uint8_t g_stepReady = 1;
int32_t g_topView = TOPVIEW_OVERVIEW;
int32_t g_scoreboardInnings = 0;
int32_t g_chartStep = 0;
int32_t g_userRole = USERROLE_BATTING;
int32_t g_selectMode = SELECTMODE_BOWLER;
int32_t g_selectFigures = SELECT_FIGURES_BOWLING_SKILL;
int32_t g_statsChoice = STATS_FIRST_CLASS_CAREER;
int32_t g_playerPanelTab = 1;
int32_t g_playerPanelSubview = 1;
int32_t g_playerPanelKind = 0;
uint8_t g_replayPaused = 0;
uint8_t g_selectBowlerAfterPopups = 0;
uint8_t g_selectBatsmanAfterPopups = 0;
uint8_t g_matchOverShown = 0;
uint8_t g_halfTimeShown = 0;
uint8_t g_firstFlowSkipped = 0;
uint8_t g_enterStepDone = 0;
uint8_t g_planAllowed[4] = {};
bool g_fieldDragging = false;
int32_t g_delayMinutes = 0;
int32_t g_delayOversLost = 0;
int32_t g_autoPlayTicks = 0;
CPanel g_matchScreenPanel;
CSprite* g_picScoreboard = nullptr;
CSprite* g_picPitchOverhead = nullptr;
CSprite* g_picPitchSmall = nullptr;
CSprite* g_picPitch = nullptr;
CSprite* g_picPitchless = nullptr;
CSprite* g_picPitchMap = nullptr;
CSprite* g_picBottomInfoBar = nullptr;
CSprite* g_picFieldRestriction = nullptr;
CWindow* g_highlightsWindow = nullptr;
CWindow* g_highlightsOptionsWindow = nullptr;
CWindow* g_autoplayWindow = nullptr;
CWindow* g_followOnWindow = nullptr;
CWindow* g_declareWindow = nullptr;
CWindow* g_eventPopup = nullptr;
CWindow* g_selectWindow = nullptr;
CHotSpot* g_scorecardRowSpots[11] = {};
CHotSpot* g_bowlingRowSpots[5] = {};
CWindow* g_fieldEditorWindow = nullptr;
CWindow* g_playerPanel = nullptr;
CWindow* g_planEditorWindow = nullptr;
CDropDown* g_infoViewList = nullptr;
CHotSpot* g_tacticsPlayerSpots[2] = {};
CScrollBar* g_infoScrollBar = nullptr;
CButton* g_tacticsArrowButtons[8] = {};
CTickBox* g_lockAggressionBoxes[2] = {};
CHotSpot* g_tacticsNameSpots[4] = {};
CButton* g_mainButton = nullptr;
CButton* g_declareButton = nullptr;
CButton* g_powerPlayButton = nullptr;
CButton* g_newBallButton = nullptr;
CScrollBar* g_bowlModeSlider = nullptr;
CButton* g_mainScreenButton = nullptr;
CHotSpot* g_inningsButtons[4] = {};
CButton* g_viewScoreboardButton = nullptr;
CButton* g_bowlerButton = nullptr;
CButton* g_continueButton = nullptr;
CButton* g_autoplayButton = nullptr;
CButton* g_highlightsOptionsButton = nullptr;
CTickBox* g_highlightTickBoxes[10] = {};
CButton* g_highlightsDoneButton = nullptr;
CButton* g_highlightsNoneButton = nullptr;
CButton* g_highlightsAllButton = nullptr;
CDropDown* g_replaySpeedList = nullptr;
CButton* g_autoplayYesButton = nullptr;
CButton* g_autoplayNoButton = nullptr;
CButton* g_followOnYesButton = nullptr;
CButton* g_followOnNoButton = nullptr;
CButton* g_declareYesButton = nullptr;
CButton* g_declareNoButton = nullptr;
CButton* g_eventPopupOkButton = nullptr;
CButton* g_selectDeclareButton = nullptr;
CButton* g_selectCancelButton = nullptr;
CHotSpot* g_selectRowSpots[11] = {};
CButton* g_fieldEditorDoneButton = nullptr;
CButton* g_fieldEditorNewButton = nullptr;
CTextBox* g_fieldNameBox = nullptr;
CButton* g_playerPanelTabs[4] = {};
CScrollBar* g_playerPanelScrollBars[2] = {};
CButton* g_playerPanelArrowButtons[4] = {};
CButton* g_playerPanelEditButtons[2] = {};
CDropDown* g_statsChoiceList = nullptr;
CButton* g_playerPanelCloseButton = nullptr;
CHotSpot* g_planBallSpots[6] = {};
CButton* g_planDoneButton = nullptr;
CButton* g_planCancelButton = nullptr;
CButton* g_planUpButton = nullptr;
CButton* g_planDownButton = nullptr;
CButton* g_planAddButton = nullptr;
CButton* g_planRemoveButton = nullptr;
CTextBox* g_planNameBox = nullptr;
CButton* g_planNextButton = nullptr;
CButton* g_planPrevButton = nullptr;
CButton* g_planChangeButtons[4] = {};
CButton* g_planFieldEditorButton = nullptr;
CButton* g_planConfirmBallButton = nullptr;
CButton* g_planNewButton = nullptr;

std::vector<CMatchPopupEvent> g_popupEvents;
int32_t g_shownPopupEvent = -1;

CMatch* WatchedMatch()
{
    if (g_watchedMatch < 0 || g_watchedMatch >= static_cast<int>(g_LiveMatches.size()))
        return nullptr;
    return g_LiveMatches[static_cast<size_t>(g_watchedMatch)].get();
}

// ---------------------------------------------------------- settings

bool IsKnownScoreView(int32_t view)
{
    switch (view) {
    case SCOREVIEW_RECENT_OVERS:
    case SCOREVIEW_RECENT_BALLS:
    case SCOREVIEW_PITCH_ANALYSIS:
    case SCOREVIEW_OTHER_SCORES:
    case SCOREVIEW_PARTNERSHIP:
    case SCOREVIEW_MANHATTEN:
        return true;
    default:
        return false;
    }
}

CMatchSettings MatchSettings()
{
    CMatchSettings s;
    s.mb_bowlModeValid = g_bowlMode >= BOWLMODE_EACH_BALL && g_bowlMode <= BOWLMODE_AUTO_MANIC;
    s.mi_bowlMode = s.mb_bowlModeValid ? g_bowlMode : BOWLMODE_AUTO_FASTER;
    s.mi_replaySpeed =
        g_replaySpeed >= REPLAY_SPEED_MIN && g_replaySpeed <= REPLAY_SPEED_MAX ? g_replaySpeed : REPLAY_SPEED_DEFAULT;
    s.mi_infoView = IsKnownScoreView(g_infoView) ? g_infoView : SCOREVIEW_RECENT_OVERS;
    return s;
}

const char* WaitingCaption(int32_t bowlMode)
{
    if (bowlMode == BOWLMODE_EACH_BALL)
        return "Bowl Ball";
    if (bowlMode == BOWLMODE_EACH_OVER)
        return "Bowl Over";
    return "Continue";
}

const char* BowlModeLabel(int32_t bowlMode)
{
    static const char* const LABELS[9] = {"MANUAL: Each Ball", "MANUAL: Each Over", "AUTO: Slow",
                                          "AUTO: Normal",      "AUTO: Swift",       "AUTO: Faster",
                                          "AUTO: Pretty Quick", "AUTO: Fast",       "AUTO: Manic"};
    if (bowlMode < BOWLMODE_EACH_BALL || bowlMode > BOWLMODE_AUTO_MANIC)
        return nullptr;
    return LABELS[bowlMode - BOWLMODE_EACH_BALL];
}

int32_t BowlModeDelay(int32_t bowlMode, bool overEnded)
{
    // Ticks within an over and after the over's last ball, Slow to Manic.
    // Fast waits longer at an over's end than Pretty Quick: its balls come
    // every tick, so the break between overs is what the eye can follow.
    static const int32_t WITHIN[7] = {25, 15, 10, 7, 4, 0, 0};
    static const int32_t AT_END[7] = {50, 35, 27, 20, 14, 21, 3};
    if (bowlMode < BOWLMODE_AUTO_SLOW || bowlMode > BOWLMODE_AUTO_MANIC)
        return -1;
    const int k = bowlMode - BOWLMODE_AUTO_SLOW;
    return overEnded ? AT_END[k] : WITHIN[k];
}

// ------------------------------------------------------------ helpers

namespace {

constexpr uint32_t GREEN = 0xFF00C800u;

// A text wrapped in a rectangle.
void TextInRect(int x1, int y1, int x2, int y2, int align, uint32_t colour, CFont* font, const char* text)
{
    if (g_pSystem)
        g_pSystem->DrawTextInRect(x1, y1, x2, y2, align, colour, font, "%s", text);
}

void DrawPicture(const CSprite& sprite, int x, int y)
{
    if (g_pSystem)
        g_pSystem->DrawSprite(&sprite, x, y);
}

bool HighlightsOpen() { return Visible(g_highlightsWindow); }

// A control of the screen (a button, a slider, a tick box, one inside an
// open window such as the event popup's OK) completed a click in this tick;
// the replay window itself and its body do not count.
bool ControlClicked(const CWidget* w)
{
    if (!w || w == g_highlightsWindow || w->mb_visible != 1 || w->mb_disabled)
        return false;
    if (const auto* window = dynamic_cast<const CWindow*>(w))
        return std::any_of(window->mv_children.begin(), window->mv_children.end(),
                           [](const CWidget* child) { return ControlClicked(child); });
    return w->mi_state == WIDGET_CLICKED;
}

bool ScreenControlClicked()
{
    const std::vector<CWidget*>& widgets = g_matchScreenPanel.mv_widgets;
    return std::any_of(widgets.begin(), widgets.end(), [](const CWidget* w) { return ControlClicked(w); });
}

// ---------------------------------------------------------- pictures

CSprite** const PICTURE_SLOTS[MATCH_PICTURE_COUNT] = {
    &g_picScoreboard, &g_picPitchOverhead, &g_picPitchSmall, &g_picPitch,
    &g_picPitchless,  &g_picPitchMap,      &g_picBottomInfoBar, &g_picFieldRestriction,
};

void FreePicture(CSprite*& sprite)
{
    if (!sprite)
        return;
    sprite->Release();
    delete sprite;
    sprite = nullptr;
}

// The eight pictures in the table's order; a picture that does not load is
// kept empty and drawn as nothing.
void LoadPictures()
{
    const char* skin = g_pGame ? g_pGame->ms_skinName : "";
    for (size_t i = 0; i < MATCH_PICTURE_COUNT; ++i) {
        CSprite*& slot = *PICTURE_SLOTS[i];
        FreePicture(slot);
        char relative[256];
        std::snprintf(relative, sizeof relative, res::MATCH_SCREEN_PICTURES[i], skin);
        slot = new CSprite();
        slot->LoadFromFile(GameFilePath(relative));
    }
}

void FreePictures()
{
    for (CSprite** slot : PICTURE_SLOTS)
        FreePicture(*slot);
}

// ---------------------------------------------------------- widgets

// Every widget Enter makes, for Leave to delete.
std::vector<CWidget*> g_ownedWidgets;

template <class W>
W* Make(int x, int y, int w, int h, const char* caption = nullptr, const char* hint = nullptr)
{
    W* widget = new W();
    widget->SetRect(x, y, w, h);
    if (caption)
        widget->SetCaption(caption);
    if (hint)
        widget->SetHint(hint);
    g_ownedWidgets.push_back(widget);
    return widget;
}

CButton* MakeButton(int x, int y, int w, int h, const char* caption, const char* hint = nullptr)
{
    return Make<CButton>(x, y, w, h, caption, hint);
}

// A fixed, hidden window.
CWindow* MakeWindow(int x, int y, int w, int h, const char* caption)
{
    CWindow* window = Make<CWindow>(x, y, w, h, caption);
    window->mi_fixed = 1;
    window->Hide();
    return window;
}

CTextBox* MakeTextBox(int x, int y, int w, int h, int maxLength)
{
    CTextBox* box = Make<CTextBox>(x, y, w, h);
    box->SetCaption("");
    box->mi_maxLength = maxLength;
    return box;
}

void Hide(CWidget* w)
{
    if (w)
        w->mb_visible = 0;
}

void CreateWidgets(int matchType)
{
    const bool twoInnings = IsMultiDayType(matchType);

    g_highlightsOptionsButton = MakeButton(138, 737, 120, 20, "Options");
    const int nameY[4] = {208, 248, 412, 452};
    for (int i = 0; i < 4; ++i)
        g_tacticsNameSpots[i] = Make<CHotSpot>(45, nameY[i], 100, 20);

    // The Highlights Options window.
    g_highlightsOptionsWindow = MakeWindow(372, 160, 280, 545, "Highlights Options");
    g_highlightsOptionsWindow->m_drawCallback = HighlightsOptions_Draw;
    for (int k = 0; k < 9; ++k)
        g_highlightTickBoxes[k] = Make<CTickBox>(10, 20 + 30 * k, 100, 20);
    g_highlightTickBoxes[SCORE_FORMAT_BOX] = Make<CTickBox>(10, 290, 100, 20);
    g_highlightsDoneButton = MakeButton(90, 480, 100, 20, "Done", "Return to match");
    g_highlightsAllButton = MakeButton(13, 450, 120, 20, "Select All", "View all highlights");
    g_highlightsNoneButton = MakeButton(148, 450, 120, 20, "Select None", "View no highlights");
    g_replaySpeedList = Make<CDropDown>(10, 340, 200, 25);
    {
        static const char* const SPEEDS[4] = {"Real Time", "Fast", "Very Fast", "Super Fast"};
        const int speed = MatchSettings().mi_replaySpeed;
        for (int i = 0; i < 4; ++i)
            g_replaySpeedList->AddRow(SPEEDS[i], i + 1);
        g_replaySpeedList->mi_selected = speed - 1;
        g_replaySpeedList->SetCaption(SPEEDS[speed - 1]);
    }
    for (int k = 0; k < 9; ++k)
        g_highlightsOptionsWindow->AddChild(g_highlightTickBoxes[k]);
    g_highlightsOptionsWindow->AddChild(g_highlightsDoneButton);
    g_highlightsOptionsWindow->AddChild(g_highlightsNoneButton);
    g_highlightsOptionsWindow->AddChild(g_highlightsAllButton);
    g_highlightsOptionsWindow->AddChild(g_highlightTickBoxes[SCORE_FORMAT_BOX]);
    g_highlightsOptionsWindow->AddChild(g_replaySpeedList);

    // Autoplay, follow-on and declare questions.
    g_autoplayWindow = MakeWindow(372, 180, 280, 265, "Autoplay");
    g_autoplayWindow->m_drawCallback = AutoplayWindow_Draw;
    // The question wraps into eleven lines in our font, so the answers sit
    // below it, at the foot of the window.
    g_autoplayYesButton = MakeButton(30, 200, 100, 20, "Yes", "Do autoplay");
    g_autoplayNoButton = MakeButton(140, 200, 100, 20, "No", "Return to match without autoplay");
    g_autoplayWindow->AddChild(g_autoplayYesButton);
    g_autoplayWindow->AddChild(g_autoplayNoButton);

    g_followOnWindow = MakeWindow(300, 480, 540, 160, "Enforce the follow on?");
    g_followOnYesButton = MakeButton(120, 90, 100, 20, "Yes", "Enforce the batting team to bat again immediately");
    g_followOnNoButton = MakeButton(320, 90, 100, 20, "No", "Do not force them to bat again immediately");
    g_followOnWindow->AddChild(g_followOnYesButton);
    g_followOnWindow->AddChild(g_followOnNoButton);

    g_declareWindow = MakeWindow(300, 480, 540, 160, "Are you sure you want to declare?");
    g_declareYesButton = MakeButton(120, 90, 100, 20, "Yes", "Declare the innings closed");
    g_declareNoButton = MakeButton(320, 90, 100, 20, "No", "Do not declare, return to the action");
    g_declareWindow->AddChild(g_declareYesButton);
    g_declareWindow->AddChild(g_declareNoButton);

    g_infoScrollBar = Make<CScrollBar>(985, 460, 17, 225);
    g_infoScrollBar->mb_horizontal = 0;
    g_infoScrollBar->mi_minimum = 0;
    g_infoScrollBar->mi_maximum = 10;
    g_infoScrollBar->mi_value = 0;

    g_eventPopup = MakeWindow(300, 480, 540, 160, "Kestrelbay Cup Manager");
    g_eventPopup->m_drawCallback = EventPopup_Draw;
    g_eventPopupOkButton = MakeButton(10, 95, 80, 20, "OK");
    g_eventPopup->AddChild(g_eventPopupOkButton);

    g_selectWindow = MakeWindow(233, 153, 756, 442, "Select Bowler");
    g_selectWindow->mb_hasCloseArea = 0;
    g_selectWindow->m_drawCallback = SelectBowlerPanel_Draw;
    g_selectDeclareButton = MakeButton(350, 370, 100, 20, "Declare", "Declare the innings");
    g_selectWindow->AddChild(g_selectDeclareButton);
    // The bowler's choice has a way out; the batsman's (where Declare
    // stands) has none, the engine having sent in the next man already.
    g_selectCancelButton = MakeButton(350, 370, 100, 20, "Cancel", SELECT_CANCEL_HINT);
    g_selectWindow->AddChild(g_selectCancelButton);
    const int situationY[5] = {160, 185, 215, 240, 265};
    for (int i = 0; i < 11; ++i) {
        g_selectRowSpots[i] = Make<CHotSpot>(5, 65 + 25 * i, 746, 24);
        g_selectWindow->AddChild(g_selectRowSpots[i]);
        g_scorecardRowSpots[i] = Make<CHotSpot>(205, 195 + 20 * i, 478, 19);
        if (i < 5)
            g_bowlingRowSpots[i] = Make<CHotSpot>(689, situationY[i], 327, 24);
    }

    g_fieldEditorWindow = MakeWindow(180, 43, 816, 683, "");
    g_fieldEditorWindow->m_drawCallback = FieldEditor_Draw;
    g_fieldEditorDoneButton = MakeButton(600, 615, 200, 20, "Done", "Select this field");
    g_fieldEditorNewButton =
        MakeButton(20, 615, 200, 20, "Create New Field", "Create a new field based upon the current one");
    g_fieldNameBox = MakeTextBox(350, 605, 180, 30, 25);
    g_fieldEditorWindow->AddChild(g_fieldEditorDoneButton);
    g_fieldEditorWindow->AddChild(g_fieldEditorNewButton);
    g_fieldEditorWindow->AddChild(g_fieldNameBox);

    g_mainButton = MakeButton(10, 670, 170, 20, "Start Sim", "Continue the simulation");
    g_declareButton = MakeButton(15, 500, 150, 20, "Declare", "End this innings prematurely");
    g_declareButton->Disable();
    g_powerPlayButton =
        MakeButton(15, 530, 150, 20, "Take Power Play", "Take one of the two optional powerplays");
    g_powerPlayButton->Disable();
    g_newBallButton = MakeButton(15, 530, 150, 20, "Take new ball", "Accept the offer of a brand new ball");
    Hide(g_newBallButton);
    g_bowlerButton = MakeButton(15, 500, 150, 20, "Bowler", "Change the bowler");
    g_bowlerButton->Disable();

    const int arrowY[4] = {208, 248, 412, 452};
    for (int row = 0; row < 4; ++row) {
        g_tacticsArrowButtons[2 * row] = MakeButton(150, arrowY[row], 30, 20, ">", "Increase aggression");
        g_tacticsArrowButtons[2 * row + 1] = MakeButton(10, arrowY[row], 30, 20, "<", "Decrease aggression");
    }
    g_lockAggressionBoxes[0] = Make<CTickBox>(150, 273, 20, 20);
    g_lockAggressionBoxes[1] = Make<CTickBox>(150, 477, 20, 20);
    g_lockAggressionBoxes[0]->mb_checked = g_lockAggressionBoxes[1]->mb_checked = 1;

    const int inningsWide = twoInnings ? 82 : 166;
    g_inningsButtons[0] = Make<CHotSpot>(275, 85, inningsWide, 25, "1", "View innings 1");
    g_inningsButtons[1] = Make<CHotSpot>(519, 85, inningsWide, 25, "2", "View innings 2");
    g_inningsButtons[2] = Make<CHotSpot>(359, 85, 82, 25, "3", "View innings 3");
    g_inningsButtons[3] = Make<CHotSpot>(603, 85, 82, 25, "4", "View innings 4");
    if (!twoInnings) {
        Hide(g_inningsButtons[2]);
        Hide(g_inningsButtons[3]);
    }

    g_bowlModeSlider = Make<CScrollBar>(10, 640, 170, 20);
    g_bowlModeSlider->mb_horizontal = 1;
    g_bowlModeSlider->mi_minimum = 0;
    g_bowlModeSlider->mi_maximum = 8;
    {
        const CMatchSettings settings = MatchSettings();
        g_bowlModeSlider->mi_value = settings.mb_bowlModeValid ? settings.mi_bowlMode - BOWLMODE_EACH_BALL : 4;
    }

    g_viewScoreboardButton = MakeButton(710, 85, 180, 20, "View Scoreboard", "View an overview of the match");
    g_tacticsPlayerSpots[0] = Make<CHotSpot>(5, 127, 175, 22);
    g_tacticsPlayerSpots[1] = Make<CHotSpot>(5, 331, 175, 22);

    // The player detail panel.
    g_playerPanel = MakeWindow(180, 43, 816, 683, "");
    g_playerPanel->m_drawCallback = PlayerPanel_Draw;
    g_playerPanel->mb_onTop = 0;
    {
        static const char* const TABS[4] = {"Tactics", "Stats 1", "Stats 2", "Stats 3"};
        const int tabX[4] = {8, 209, 410, 611};
        for (int i = 0; i < 4; ++i) {
            g_playerPanelTabs[i] = MakeButton(tabX[i], 20, 200, 33, TABS[i], TABS[i]);
            g_playerPanelTabs[i]->mi_style = BUTTON_NAV;
            g_playerPanel->AddChild(g_playerPanelTabs[i]);
        }
        const int barY[2] = {351, 592};
        for (int i = 0; i < 2; ++i) {
            g_playerPanelScrollBars[i] = Make<CScrollBar>(7, barY[i], 760, 30);
            g_playerPanelScrollBars[i]->mb_horizontal = 1;
            g_playerPanelScrollBars[i]->mi_value = 0;
            g_playerPanel->AddChild(g_playerPanelScrollBars[i]);
        }
        static const char* const ARROWS[4] = {"<", ">", "<", ">"};
        const int arrowX[4] = {400, 700, 400, 700};
        const int arrowPanelY[4] = {130, 130, 371, 371};
        for (int i = 0; i < 4; ++i) {
            g_playerPanelArrowButtons[i] = MakeButton(arrowX[i], arrowPanelY[i], 30, 20, ARROWS[i]);
            g_playerPanel->AddChild(g_playerPanelArrowButtons[i]);
        }
        g_playerPanelEditButtons[0] = MakeButton(300, 130, 60, 20, "Edit");
        g_playerPanelEditButtons[1] = MakeButton(300, 371, 60, 20, "Edit");
        g_playerPanel->AddChild(g_playerPanelEditButtons[0]);
        g_playerPanel->AddChild(g_playerPanelEditButtons[1]);
        g_statsChoiceList = Make<CDropDown>(236, 483, 220, 30, "First Class - Career", "Choose stats to view");
        static const struct {
            const char* text;
            int32_t id;
        } STATS[8] = {{"First Class - Career", STATS_FIRST_CLASS_CAREER},
                      {"First Class - Season", STATS_FIRST_CLASS_SEASON},
                      {"List A - Career", STATS_LIST_A_CAREER},
                      {"List A - Season", STATS_LIST_A_SEASON},
                      {"Test Match - Career", STATS_TEST_CAREER},
                      {"Test Match - Season", STATS_TEST_SEASON},
                      {"ODI - Career", STATS_ODI_CAREER},
                      {"ODI - Season", STATS_ODI_SEASON}};
        for (const auto& row : STATS)
            g_statsChoiceList->AddRow(row.text, row.id);
        g_playerPanel->AddChild(g_statsChoiceList);
        g_playerPanelCloseButton = MakeButton(348, 615, 120, 20, "Close", "Return to match");
        g_playerPanel->AddChild(g_playerPanelCloseButton);
    }

    g_mainScreenButton = MakeButton(895, 737, 110, 20, "Main Screen", "Return to the main screen");
    g_autoplayButton = MakeButton(10, 737, 118, 20, "Autoplay", "Fast forward without watching game");
    g_continueButton = MakeButton(895, 737, 110, 20, "Continue", "Move on to the next stage of the game");
    Hide(g_continueButton);
    g_continueButton->Disable();

    g_infoViewList = Make<CDropDown>(461, 460, 300, 30, InfoViewCaption(g_infoView));
    g_infoViewList->AddRow("Recent Overs", INFOROW_RECENT_OVERS);
    g_infoViewList->AddRow("Recent Balls", INFOROW_RECENT_BALLS);
    g_infoViewList->AddRow("Pitch Analysis", INFOROW_PITCH_ANALYSIS);
    g_infoViewList->AddRow("Partnership", INFOROW_PARTNERSHIP);
    if (!twoInnings)
        g_infoViewList->AddRow("Manhatten", INFOROW_MANHATTEN);
    g_infoViewList->AddRow("Other Scores", INFOROW_OTHER_SCORES);

    // The bowling-plan editor.
    g_planEditorWindow = MakeWindow(180, 43, 816, 683, " ");
    g_planEditorWindow->m_drawCallback = BowlingPlanEditor_Draw;
    for (int k = 0; k < 6; ++k) {
        g_planBallSpots[k] = Make<CHotSpot>(15, 170 + 40 * k, 200, 39);
        Hide(g_planBallSpots[k]);
        g_planEditorWindow->AddChild(g_planBallSpots[k]);
    }
    g_planDoneButton = MakeButton(655, 618, 140, 20, "Done", "Confirm changes");
    g_planCancelButton = MakeButton(505, 618, 140, 20, "Cancel", "Cancel all changes");
    g_planUpButton = MakeButton(15, 560, 100, 20, "Up", "Move the selected ball up in the plan");
    g_planDownButton = MakeButton(125, 560, 100, 20, "Down", "Move the selected ball down in the plan");
    g_planAddButton = MakeButton(15, 520, 100, 20, "Add", "Add a new ball to the plan");
    g_planRemoveButton = MakeButton(125, 520, 100, 20, "Remove", "Remove the selected ball from the plan");
    g_planNameBox = MakeTextBox(20, 60, 195, 30, 25);
    g_planNextButton = MakeButton(725, 450, 70, 20, ">");
    g_planPrevButton = MakeButton(655, 450, 70, 20, "<");
    g_planChangeButtons[2] = MakeButton(655, 245, 150, 20, "Change");
    g_planChangeButtons[1] = MakeButton(655, 195, 150, 20, "Change");
    g_planChangeButtons[3] = MakeButton(655, 340, 150, 20, "Change");
    g_planFieldEditorButton = MakeButton(447, 360, 150, 20, "Field Editor");
    g_planChangeButtons[0] = MakeButton(655, 145, 150, 20, "Change");
    g_planConfirmBallButton = MakeButton(580, 450, 220, 20, "Confirm Ball Changes");
    Hide(g_planConfirmBallButton);
    g_planNewButton = MakeButton(20, 618, 200, 20, "Create New Bowling Plan", "Create a new bowl plan");
    for (CWidget* w : std::initializer_list<CWidget*>{
             g_planDoneButton, g_planCancelButton, g_planUpButton, g_planDownButton, g_planAddButton,
             g_planRemoveButton, g_planNameBox, g_planNextButton, g_planPrevButton, g_planChangeButtons[2],
             g_planChangeButtons[1], g_planChangeButtons[3], g_planFieldEditorButton, g_planChangeButtons[0],
             g_planConfirmBallButton, g_planNewButton})
        g_planEditorWindow->AddChild(w);
}

// The root panel in the table's order (also the drawing order). The
// Highlights window is already in it. Declare is there only where a side
// may declare, Take Power Play only in a one-day international.
void AddRootWidgets(int matchType)
{
    CPanel& p = g_matchScreenPanel;
    for (CWidget* w : {static_cast<CWidget*>(g_highlightsOptionsWindow), static_cast<CWidget*>(g_autoplayWindow),
                       static_cast<CWidget*>(g_followOnWindow), static_cast<CWidget*>(g_declareWindow),
                       static_cast<CWidget*>(g_eventPopup), static_cast<CWidget*>(g_selectWindow)})
        p.AddWidget(w);
    for (int i = 0; i < 11; ++i) {
        p.AddWidget(g_scorecardRowSpots[i]);
        if (i < 5)
            p.AddWidget(g_bowlingRowSpots[i]);
    }
    p.AddWidget(g_fieldEditorWindow);
    p.AddWidget(g_playerPanel);
    p.AddWidget(g_planEditorWindow);
    p.AddWidget(g_infoViewList);
    p.AddWidget(g_tacticsPlayerSpots[0]);
    p.AddWidget(g_tacticsPlayerSpots[1]);
    p.AddWidget(g_infoScrollBar);
    for (CButton* b : g_tacticsArrowButtons)
        p.AddWidget(b);
    p.AddWidget(g_lockAggressionBoxes[0]);
    p.AddWidget(g_lockAggressionBoxes[1]);
    for (CHotSpot* s : g_tacticsNameSpots)
        p.AddWidget(s);
    p.AddWidget(g_mainButton);
    const bool limited = matchType == 2 || matchType == 4 || matchType == 6 || matchType == 7 || matchType == 8;
    if (!limited)
        p.AddWidget(g_declareButton);
    if (matchType == MATCHTYPE_ODI)
        p.AddWidget(g_powerPlayButton);
    p.AddWidget(g_newBallButton);
    p.AddWidget(g_bowlModeSlider);
    p.AddWidget(g_mainScreenButton);
    p.AddWidget(g_inningsButtons[0]);
    p.AddWidget(g_inningsButtons[1]);
    p.AddWidget(g_viewScoreboardButton);
    p.AddWidget(g_bowlerButton);
    p.AddWidget(g_inningsButtons[2]);
    p.AddWidget(g_inningsButtons[3]);
    p.AddWidget(g_continueButton);
    p.AddWidget(g_autoplayButton);
    p.AddWidget(g_highlightsOptionsButton);
}

void DeleteWidgets()
{
    for (CWidget* w : g_ownedWidgets)
        delete w;
    g_ownedWidgets.clear();
    // Every widget pointer of the screen is null until the next Enter.
    for (CWindow** w : {&g_highlightsOptionsWindow, &g_autoplayWindow, &g_followOnWindow, &g_declareWindow,
                        &g_eventPopup, &g_selectWindow, &g_fieldEditorWindow, &g_playerPanel, &g_planEditorWindow})
        *w = nullptr;
    std::fill(std::begin(g_scorecardRowSpots), std::end(g_scorecardRowSpots), nullptr);
    std::fill(std::begin(g_bowlingRowSpots), std::end(g_bowlingRowSpots), nullptr);
    std::fill(std::begin(g_tacticsPlayerSpots), std::end(g_tacticsPlayerSpots), nullptr);
    std::fill(std::begin(g_tacticsArrowButtons), std::end(g_tacticsArrowButtons), nullptr);
    std::fill(std::begin(g_lockAggressionBoxes), std::end(g_lockAggressionBoxes), nullptr);
    std::fill(std::begin(g_tacticsNameSpots), std::end(g_tacticsNameSpots), nullptr);
    std::fill(std::begin(g_inningsButtons), std::end(g_inningsButtons), nullptr);
    std::fill(std::begin(g_highlightTickBoxes), std::end(g_highlightTickBoxes), nullptr);
    std::fill(std::begin(g_selectRowSpots), std::end(g_selectRowSpots), nullptr);
    std::fill(std::begin(g_playerPanelTabs), std::end(g_playerPanelTabs), nullptr);
    std::fill(std::begin(g_playerPanelScrollBars), std::end(g_playerPanelScrollBars), nullptr);
    std::fill(std::begin(g_playerPanelArrowButtons), std::end(g_playerPanelArrowButtons), nullptr);
    std::fill(std::begin(g_playerPanelEditButtons), std::end(g_playerPanelEditButtons), nullptr);
    std::fill(std::begin(g_planBallSpots), std::end(g_planBallSpots), nullptr);
    std::fill(std::begin(g_planChangeButtons), std::end(g_planChangeButtons), nullptr);
    g_infoViewList = nullptr;
    g_infoScrollBar = nullptr;
    g_replaySpeedList = nullptr;
    g_statsChoiceList = nullptr;
    g_bowlModeSlider = nullptr;
    g_fieldNameBox = g_planNameBox = nullptr;
    for (CButton** b :
         {&g_mainButton, &g_declareButton, &g_powerPlayButton, &g_newBallButton, &g_mainScreenButton,
          &g_viewScoreboardButton, &g_bowlerButton, &g_continueButton, &g_autoplayButton, &g_highlightsOptionsButton,
          &g_highlightsDoneButton, &g_highlightsNoneButton, &g_highlightsAllButton, &g_autoplayYesButton,
          &g_autoplayNoButton, &g_followOnYesButton, &g_followOnNoButton, &g_declareYesButton, &g_declareNoButton,
          &g_eventPopupOkButton, &g_selectDeclareButton, &g_selectCancelButton, &g_fieldEditorDoneButton, &g_fieldEditorNewButton,
          &g_playerPanelCloseButton, &g_planDoneButton, &g_planCancelButton, &g_planUpButton, &g_planDownButton,
          &g_planAddButton, &g_planRemoveButton, &g_planNextButton, &g_planPrevButton, &g_planFieldEditorButton,
          &g_planConfirmBallButton, &g_planNewButton})
        *b = nullptr;
}

} // namespace

// ------------------------------------------------------ screen callbacks

void MatchScreen_Enter()
{
    HideShellControls();
    if (g_pGame)
        g_pGame->mb_keepInHistory = 0;
    if (g_infoView == INFO_VIEW_UNSET)
        g_infoView = SCOREVIEW_RECENT_OVERS;

    const CMatch* m = WatchedMatch();
    const int matchType = m ? m->mi_matchType : MATCHTYPE_TEST;

    LoadPictures();
    g_matchScreenPanel.RemoveAll();
    CreateHighlightsWindow();
    CreateWidgets(matchType);
    AddRootWidgets(matchType);

    MatchScreen_StopPlay();
    MatchScreen_ResetKeyLatches();

    if (g_pGame)
        g_pGame->mb_showDate = 0;
    g_scoreboardInnings = m ? m->CurrentInningsSlot() : 0;
    MatchScreen_ForgetEndedInnings();
    MatchScreen_RefreshControls(false);
    if (g_userRole != USERROLE_FIELDING)
        for (CHotSpot* s : g_tacticsNameSpots)
            Hide(s);

    // The opening step: before the first ball of a day the screen plays the
    // step that opens the day, once in a run.
    if (m) {
        const CSessionStats& session = m->m_sessions[ClampIndex(m->mi_sessionIndex, SESSION_ENTRIES)];
        if (session.mi_balls > 0 || m->mi_intervalState > 0) {
            g_enterStepDone = 1;
        } else if (!g_enterStepDone) {
            g_enterStepDone = 1;
            MatchScreen_Step();
        }
    }

    MatchScreen_FollowTopView();
}

void MatchScreen_Leave()
{
    g_matchScreenPanel.RemoveAll();
    if (g_eventPopup)
        g_eventPopup->mv_children.clear();
    FreePictures();
    DestroyHighlightsWindow();
    DeleteWidgets();
    ShowShellControls();
}

void MatchScreen_DeviceLost()
{
    FreePictures();
}

void MatchScreen_DeviceReset()
{
    LoadPictures();
    g_viewScene.mb_initialised = 0;
    g_viewScene.InitOnce();
}

void MatchScreen_ForgetMatch()
{
    // Its windows down: none of them may act on a match of the old lists.
    for (CWindow* w :
         {g_highlightsOptionsWindow, g_autoplayWindow, g_followOnWindow, g_declareWindow, g_eventPopup, g_selectWindow})
        if (w)
            w->Hide();
    MatchScreen_StopPlay();
    g_autoPlayTicks = 0;
    g_popupEvents.clear();
    g_shownPopupEvent = -1;
    g_shownEvent = CMatchPopupEvent{};
    g_selectBowlerAfterPopups = g_selectBatsmanAfterPopups = 0;
    g_matchOverShown = g_halfTimeShown = 0;
    g_scoreboardInnings = 0;
    MatchScreen_ForgetEndedInnings();
    g_selectMode = SELECTMODE_BOWLER;
    std::fill(std::begin(g_planAllowed), std::end(g_planAllowed), uint8_t{0});
    g_delayMinutes = g_delayOversLost = 0;
    // The role is taken from the loaded match when the screen opens on it.
    g_userRole = USERROLE_BATTING;
}

void AutoplayWindow_Draw()
{
    if (!g_autoplayWindow)
        return;
    const CWindow& w = *g_autoplayWindow;
    TextInRect(w.mi_x + 8, w.mi_y + 50, w.mi_x + w.mi_width - 8, w.mi_y + w.mi_height + 25, ALIGN_LEFT, WHITE,
               TitleFont(),
               "If you opt to autoplay, your assistant will take control for the remainder of the day or until the "
               "end of the match (which ever comes first).\n\n If the game is played over multiple days, you will "
               "be able to resume control tomorrow.\n\n Are you sure you want to autoplay?");
}

// ------------------------------------------------------------- drawing

namespace {

constexpr size_t NO_PLAYER_PICTURE = 141; // "graphics/sprites/noplayer.bmp" in the loaded-picture list

// The header's texts from data are fitted to their room (cut with "..."
// when longer). The title, centred at x 512 where it fits, stays clear of
// the date, time and length lines at the left and of the screen's right
// edge, and sits high enough that the windows opening at y 43 (the player
// panel and the editors) do not cut its lowest pixels. The ground's line
// ends at x 1000 and the competition's, centred at 512, stays clear of it
// and of the left lines (to x 130).
constexpr int TITLE_Y = 8;
constexpr int TITLE_MIN_LEFT = 100;
constexpr int TITLE_RIGHT = 1014;
constexpr int HEADER_LEFT_END = 130;
constexpr int GROUND_LINE_WIDTH = 380;
constexpr int GROUND_LINE_RIGHT = 1000;
constexpr int LINE_GAP = 8;
// The interruption line shares the row of the ground's line, at its right.
constexpr int INTERRUPTION_Y = 55;
// Half the room about x 512 the competition's line keeps when the ground's
// line has to share the row with an interruption line.
constexpr int GROUND_MIDDLE_ROOM = 90;
// The bowl mode's name sits between the panel's lower white line (y 616 to
// 618) and the slider (y 640), centred at x 100 within the left panel
// (x 2 to 187), so that neither the slider's knob nor its arrows cover it.
constexpr int BOWL_MODE_NAME_Y = 621;
constexpr int BOWL_MODE_NAME_WIDTH = 170;

// The powerplay line stands in the left panel, above its first batsman's
// rows, and must end short of the gold rule at the panel's right edge (the
// score line's short names begin just beyond it).
constexpr int POWERPLAY_X = 10;
constexpr int POWERPLAY_Y = 90;
constexpr int POWERPLAY_WIDTH = 186;
// Too wide for one line, it is broken before its "(until ...)" into two
// lines of the small font between the header's rule and the batsman's rows.
constexpr int POWERPLAY_TWO_LINES_Y = 83;
constexpr int POWERPLAY_LINE_STEP = 14;

bool FitsPowerplayRoom(CFont* font, const std::string& text)
{
    const int width = MeasureWidgetText(font, text.c_str());
    return width >= 0 && width <= POWERPLAY_WIDTH;
}

// The powerplay line in the title font when it fits its room, else in two
// lines of the small font, each cut with "..." only if even that is too
// wide.
void DrawPowerplayText(const char* format, int over, int ball)
{
    char text[64];
    std::snprintf(text, sizeof text, format, over, ball);
    const std::string whole = text;
    if (FitsPowerplayRoom(TitleFont(), whole)) {
        DrawWidgetText(POWERPLAY_X, POWERPLAY_Y, ALIGN_LEFT, WHITE, TitleFont(), text);
        return;
    }
    const size_t split = whole.find(" (");
    const std::string first = whole.substr(0, split);
    const std::string second = split == std::string::npos ? std::string() : whole.substr(split + 1);
    DrawWidgetTextFitted(POWERPLAY_X, POWERPLAY_TWO_LINES_Y, ALIGN_LEFT, WHITE, SmallFont(), POWERPLAY_WIDTH,
                         first.c_str());
    if (!second.empty())
        DrawWidgetTextFitted(POWERPLAY_X, POWERPLAY_TWO_LINES_Y + POWERPLAY_LINE_STEP, ALIGN_LEFT, WHITE, SmallFont(),
                             POWERPLAY_WIDTH, second.c_str());
}

// The interruption line while play is held up (empty when it is not).
std::string InterruptionText(const CMatch& m)
{
    const int state = m.mi_sessionState;
    const int hour = m.m_inspectionTime.mi_hours;
    const int minute = m.m_inspectionTime.mi_minutes;
    if (state == SESSION_PLAY)
        return std::string();
    char text[96];
    text[0] = '\0';
    // At the close or after the finish there is no inspection to come, so
    // only bad light with a resume time says when.
    if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m.mi_status == MATCHSTATUS_FINISHED) {
        switch (state) {
        case SESSION_BAD_LIGHT:
            std::snprintf(text, sizeof text, "Off for bad light.");
            break;
        case SESSION_RAIN:
        case SESSION_RAIN_RESUMING:
            std::snprintf(text, sizeof text, "Rain stopped play");
            break;
        case SESSION_BAD_LIGHT_RESUMING:
            std::snprintf(text, sizeof text, "Off for bad light, play due to resume at %d:%d", hour, minute);
            break;
        default:
            break;
        }
        return text;
    }
    switch (state) {
    case SESSION_BAD_LIGHT:
        std::snprintf(text, sizeof text, "Off for bad light, next inspection at %d:%d", hour, minute);
        break;
    case SESSION_RAIN:
        std::snprintf(text, sizeof text, "Rain stopped play, next inspection at %d:%d", hour, minute);
        break;
    case SESSION_BAD_LIGHT_RESUMING:
        std::snprintf(text, sizeof text, "Off for bad light, play due to resume at %d:%d", hour, minute);
        break;
    case SESSION_RAIN_RESUMING:
        std::snprintf(text, sizeof text, "Rain stopped play, play due to resume at %d:%d", hour, minute);
        break;
    default:
        break;
    }
    return text;
}

// The powerplay line while play goes on in a one-day international.
void DrawPowerplayLine(const CMatch& m)
{
    if (m.mi_sessionState != SESSION_PLAY || m.mi_matchType != MATCHTYPE_ODI)
        return;
    const CInnings& in = m.CurrentInnings();
    if (!in.IsPowerplayActive())
        return;
    // The first powerplay lasts ten overs, the other two five.
    switch (in.mi_powerplaysTaken) {
    case 1:
        DrawPowerplayText("POWERPLAY 1 (until %d.%d overs)", in.GetPowerplayStartOver(0) + 10,
                          in.GetPowerplayStartBall(0));
        break;
    case 2:
        DrawPowerplayText("POWERPLAY 2 (until %d.%d overs)", in.GetPowerplayStartOver(1) + 5,
                          in.GetPowerplayStartBall(1));
        break;
    default:
        DrawPowerplayText("POWERPLAY 3 (until %d.%d overs)", in.GetPowerplayStartOver(2) + 5,
                          in.GetPowerplayStartBall(2));
        break;
    }
}

// The interruption line at the right end of the row under the title, where
// the ground's line stands while play goes on; the ground's line then ends
// left of it. The x at which the row's other lines must end.
int DrawInterruptionLine(const CMatch& m)
{
    const std::string text = InterruptionText(m);
    if (text.empty())
        return GROUND_LINE_RIGHT;
    DrawWidgetText(TITLE_RIGHT, INTERRUPTION_Y, ALIGN_RIGHT, WHITE, TitleFont(), text.c_str());
    return TITLE_RIGHT - std::max(0, MeasureWidgetText(TitleFont(), text.c_str())) - 2 * LINE_GAP;
}

// The line under the title: the series standing, the custom league, or the
// ground and the competition.
void DrawTitleLine(CMatch& m, int right)
{
    const CGround* ground = FindGround(m.mi_groundId);
    const int mode = g_pCalendar ? g_pCalendar->mi_mode : GAMEMODE_CAREER;
    if (mode == GAMEMODE_SERIES) {
        const char* name = ground ? ground->ms_name : "";
        const char* place = ground ? ground->ms_address2 : "";
        const int width = 2 * std::min(512 - HEADER_LEFT_END, right - LINE_GAP - 512);
        if (g_seriesMatchCount > 1)
            DrawMatchTextFitted(512, 55, ALIGN_CENTRE, WHITE, TitleFont(), width, "Match %d of %d, %s, %s",
                                g_seriesHomeWins + g_seriesAwayWins + g_seriesDraws + g_seriesTies + 1,
                                g_seriesMatchCount, name, place);
        else
            DrawMatchTextFitted(512, 55, ALIGN_CENTRE, WHITE, TitleFont(), width, "One Off Match, %s, %s", name,
                                place);
        return;
    }
    if (mode == GAMEMODE_CUSTOM_LEAGUE) {
        DrawMatchText(512, 50, ALIGN_CENTRE, WHITE, SmallFont(), "Custom League");
        return;
    }
    // The competition's line keeps clear of the ground's at its right.
    int competitionWidth = 2 * std::min(512 - HEADER_LEFT_END, right - LINE_GAP - 512);
    if (ground) {
        char line[160];
        std::snprintf(line, sizeof line, "%.*s, %.*s", static_cast<int>(sizeof ground->ms_name), ground->ms_name,
                      static_cast<int>(sizeof ground->ms_address1), ground->ms_address1);
        // Pushed left by an interruption line, the ground's line keeps clear
        // of the competition's room about the middle.
        const int room = std::min(GROUND_LINE_WIDTH, right - (512 + GROUND_MIDDLE_ROOM));
        const std::string shown = FitWidgetText(SmallFont(), line, std::max(0, room));
        DrawWidgetText(right, 55, ALIGN_RIGHT, WHITE, SmallFont(), shown.c_str());
        const int groundLeft = right - std::max(0, MeasureWidgetText(SmallFont(), shown.c_str()));
        competitionWidth = std::min(competitionWidth, 2 * (groundLeft - LINE_GAP - 512));
    }
    const int id = m.mi_competitionId;
    const CCompetition* competition = FindCompetition(id);
    if (id >= 1 && id <= 499) {
        if (competition)
            DrawMatchTextFitted(512, 55, ALIGN_CENTRE, WHITE, SmallFont(), competitionWidth, "%.*s",
                                static_cast<int>(sizeof competition->ms_name), competition->ms_name);
    } else if (id >= 502 && id <= 504) {
        DrawMatchText(512, 50, ALIGN_CENTRE, WHITE, SmallFont(), "Tour Match");
    } else if (id >= 505 && id <= 549) {
        if (competition)
            DrawMatchTextFitted(512, 50, ALIGN_CENTRE, WHITE, SmallFont(), competitionWidth, "%.*s",
                                static_cast<int>(sizeof competition->ms_name), competition->ms_name);
    } else if (IsSeriesCompetition(id)) {
        // The match's title is its series match title for a series match.
        DrawMatchTextFitted(512, 50, ALIGN_CENTRE, WHITE, SmallFont(), competitionWidth, "%s", m.GetTitle());
    }
}

// The header's lines at the left, top to bottom: the date (none in the
// series mode), the time, and the day of the match or its length.
struct CHeaderLines {
    std::string ms_text[3];
};
CHeaderLines HeaderLines(const CMatch& m)
{
    CHeaderLines lines;
    char text[64];
    if (!InSeriesMode())
        lines.ms_text[0] = FormatDate(m.m_clock);
    std::snprintf(text, sizeof text, "Time %s", FormatClockTime(m.m_clock));
    lines.ms_text[1] = text;
    if (m.IsMultiDay())
        std::snprintf(text, sizeof text, "Day %d of %d", m.mi_dayIndex + 1, m.mi_length);
    else
        std::snprintf(text, sizeof text, "%d Over Match", m.mi_length);
    lines.ms_text[2] = text;
    return lines;
}

// The title: clear of the header's lines at the left and of the screen's
// right edge, in a smaller font when the headline's does not fit there.
void DrawTitle(const CMatch& m)
{
    int left = TITLE_MIN_LEFT;
    for (const std::string& line : HeaderLines(m).ms_text)
        left = std::max(left, 10 + std::max(0, MeasureWidgetText(TitleFont(), line.c_str())) + LINE_GAP);
    const std::string home = m.GetSideName(m.mi_homeId);
    const CPlacedTitle title =
        PlaceVersusHeadline(home.c_str(), " vs ", m.GetSideName(m.mi_awayId), 512, left, TITLE_RIGHT);
    DrawWidgetText(title.mi_x, TITLE_Y + title.mi_dy, ALIGN_CENTRE, YELLOW, title.m_font, title.ms_text.c_str());
}

} // namespace

void MatchScreen_DrawHeader()
{
    const CMatch* m = WatchedMatch();
    if (!m)
        return;
    const CHeaderLines lines = HeaderLines(*m);
    for (int k = 0; k < 3; ++k)
        if (!lines.ms_text[k].empty())
            DrawWidgetText(10, 10 + 20 * k, ALIGN_LEFT, WHITE, TitleFont(), lines.ms_text[k].c_str());
}

void MatchScreen_Draw()
{
    if (g_pGame) {
        DrawPicture(g_pGame->m_background, 0, 0);
        DrawPicture(g_pGame->m_header, 0, 0);
        DrawPicture(g_pGame->m_sidebar, 0, 81);
        DrawPicture(g_pGame->m_navBar, 207, 81);
        DrawPicture(g_pGame->m_footer, 0, 723);
    }
    const bool replay = HighlightsOpen();
    // The side panel is down during a replay, and while an innings that has
    // ended is still shown.
    const CMatch* watched = WatchedMatch();
    const bool sidePanel = !replay && !(watched && MatchScreen_ShowsEndedInnings(*watched));
    if (sidePanel) {
        FillWidgetRect(2, 306, 187, 308, WHITE);
        FillWidgetRect(2, 616, 187, 618, WHITE);
    }
    MatchScreen_DrawHeader();
    if (CMatch* m = WatchedMatch()) {
        DrawPowerplayLine(*m);
        const int right = DrawInterruptionLine(*m);
        DrawTitle(*m);
        DrawTitleLine(*m, right);
    }
    if (g_pauseAtOverEnd)
        DrawMatchText(100, 600, ALIGN_CENTRE, YELLOW, TitleFont(), "Pausing at end of over");
    MatchScreen_DrawTacticsPanel();
    if (!replay)
        MatchScreen_DrawInfoArea();
    g_matchScreenPanel.Draw();
    if (sidePanel) {
        const CMatchSettings settings = MatchSettings();
        if (const char* label = settings.mb_bowlModeValid ? BowlModeLabel(settings.mi_bowlMode) : nullptr) {
            const bool manual = settings.mi_bowlMode <= BOWLMODE_EACH_OVER;
            DrawMatchTextFitted(100, BOWL_MODE_NAME_Y, ALIGN_CENTRE, manual ? YELLOW : GREEN, TitleFont(),
                                BOWL_MODE_NAME_WIDTH, "%s", label);
        }
    }
    if (Visible(g_fieldEditorWindow) && g_fieldDragging && g_pGame && g_pSystem &&
        NO_PLAYER_PICTURE < g_pGame->mv_loadedSprites.size() && g_pGame->mv_loadedSprites[NO_PLAYER_PICTURE])
        DrawPicture(*g_pGame->mv_loadedSprites[NO_PLAYER_PICTURE], g_pSystem->MouseX() - 8,
                    g_pSystem->MouseY() - 8);
}

// ---------------------------------------------------------- play control

namespace {

// Key latches of the screen: a key acts on the tick it goes down and not
// again until it has been up. Every latch is cleared in any tick in which
// its key is up, whatever the callback went on to do.
constexpr int SCREEN_KEYS[] = {DIK_SPACE, DIK_Q,    DIK_P,     DIK_O,  DIK_ESCAPE, DIK_RETURN,
                               DIK_N,     DIK_LEFT, DIK_RIGHT, DIK_UP, DIK_DOWN};
uint8_t g_keyLatch[CInput::KEY_COUNT] = {};
uint8_t g_rightButtonLatch = 0;

void RefreshLatches(const CInput& input)
{
    for (int key : SCREEN_KEYS)
        if (!input.IsKeyDown(key))
            g_keyLatch[key] = 0;
    if (!input.RightButton())
        g_rightButtonLatch = 0;
}

bool FreshKey(const CInput& input, int key)
{
    if (!input.IsKeyDown(key) || g_keyLatch[key])
        return false;
    g_keyLatch[key] = 1;
    return true;
}

bool FreshRightButton(const CInput& input)
{
    if (!input.RightButton() || g_rightButtonLatch)
        return false;
    g_rightButtonLatch = 1;
    return true;
}

bool IsAutoMode(int32_t mode) { return mode >= BOWLMODE_AUTO_SLOW && mode <= BOWLMODE_AUTO_MANIC; }

// The replay speed list shows the speed's row.
void ShowReplaySpeed()
{
    if (!g_replaySpeedList)
        return;
    const int row = MatchSettings().mi_replaySpeed - 1;
    g_replaySpeedList->mi_selected = row;
    if (row >= 0 && row < g_replaySpeedList->RowCount())
        g_replaySpeedList->SetCaption(g_replaySpeedList->mv_rows[static_cast<size_t>(row)].ms_text);
}

// The slider moved by the arrows: one step while the range allows.
void StepBowlModeSlider(int step)
{
    if (!g_bowlModeSlider)
        return;
    const int value = g_bowlModeSlider->mi_value + step;
    if (value >= g_bowlModeSlider->mi_minimum && value <= g_bowlModeSlider->mi_maximum)
        g_bowlModeSlider->mi_value = value;
    MatchScreen_ApplyBowlModeSlider();
}

} // namespace

void MatchScreen_ResetKeyLatches()
{
    std::fill(std::begin(g_keyLatch), std::end(g_keyLatch), uint8_t{0});
    g_rightButtonLatch = 0;
}

void MatchScreen_StopPlay()
{
    g_playState = PLAY_WAITING;
    g_pauseAtOverEnd = 0;
    if (g_mainButton)
        g_mainButton->SetCaption(WaitingCaption(MatchSettings().mi_bowlMode));
}

void MatchScreen_TogglePlay()
{
    if (g_playState == PLAY_RUNNING) {
        MatchScreen_StopPlay();
        return;
    }
    const int32_t mode = MatchSettings().mi_bowlMode;
    g_playState = PLAY_RUNNING;
    if (g_mainButton)
        g_mainButton->SetCaption(IsAutoMode(mode) ? "Pause" : WaitingCaption(mode));
    if (CMatch* m = WatchedMatch())
        m->mb_continuousPlay = mode == BOWLMODE_EACH_OVER ? 1 : 0;
    MatchScreen_Step();
    const int32_t view = MatchSettings().mi_infoView;
    if ((view == SCOREVIEW_RECENT_OVERS || view == SCOREVIEW_RECENT_BALLS) && g_infoScrollBar &&
        g_infoScrollBar->mi_minimum <= 0 && g_infoScrollBar->mi_maximum >= 0)
        g_infoScrollBar->mi_value = 0;
}

void MatchScreen_ApplyBowlModeSlider()
{
    if (!g_bowlModeSlider)
        return;
    g_pauseAtOverEnd = 0;
    g_bowlMode = BOWLMODE_EACH_BALL + g_bowlModeSlider->mi_value;
    g_playState = PLAY_WAITING;
    if (g_mainButton)
        g_mainButton->SetCaption(WaitingCaption(MatchSettings().mi_bowlMode));
}

void MatchScreen_Update()
{
    // The screen moves by itself while the match plays, a replay runs or a
    // chart grows: a frame every tick then.
    if (g_playState != PLAY_WAITING || HighlightsOpen() || g_chartStep < MAX_CHART_STEP)
        RequestRedraw();
    g_chartStep = std::min(g_chartStep + 1, MAX_CHART_STEP);
    ++g_autoPlayTicks;
    // A new innings brings the other side's controls, whatever brought it.
    MatchScreen_FollowInningsChange();

    if (HighlightsOpen()) {
        g_autoPlayTicks = 0;
        // A speed the screen cannot use is put right once, here.
        const int speed = MatchSettings().mi_replaySpeed;
        g_replaySpeed = speed;
        for (int i = 0; i < speed && HighlightsOpen(); ++i) {
            CBallReplay* replay = CurrentReplay();
            if (!replay) {
                // Its list went under it (the match was booked, the list
                // trimmed or replaced): the step closes the window.
                AdvanceBallReplay();
                break;
            }
            if (replay->mi_currentTime >= replay->mi_endTime)
                RewindBallReplay();
            else
                AdvanceBallReplay();
        }
        if (!HighlightsOpen())
            StopAllSounds();
        return;
    }
    if (g_playState == PLAY_WAITING) {
        g_autoPlayTicks = 0;
        return;
    }
    const CMatch* m = WatchedMatch();
    if (!m)
        return;
    const bool overBoundary = m->CurrentInnings().mi_balls % 6 == 0;
    const int32_t mode = MatchSettings().mi_bowlMode;
    int32_t delay = 0;
    if (mode == BOWLMODE_EACH_BALL)
        return;
    if (mode == BOWLMODE_EACH_OVER) {
        // Each Over bowls the rest of the over a ball a tick; at the over's
        // end the next press starts the next one.
        if (overBoundary)
            return;
        delay = 0;
    } else {
        delay = BowlModeDelay(mode, overBoundary);
    }
    if (g_autoPlayTicks >= delay) {
        if (g_stepReady)
            MatchScreen_Step();
        g_autoPlayTicks = 0;
    }
}

void MatchScreen_HandleInput()
{
    if (!g_pSystem)
        return;
    const CInput& input = g_pSystem->m_input;
    RefreshLatches(input);

    // Space stops play (it never starts it); Q pauses at the over's end.
    if (!HighlightsOpen() && FreshKey(input, DIK_SPACE))
        MatchScreen_StopPlay();
    if (FreshKey(input, DIK_Q) && g_playState != PLAY_WAITING && IsAutoMode(MatchSettings().mi_bowlMode))
        g_pauseAtOverEnd = 1;

    // While a replay shows its own keys act. A click on a control of the
    // screen (Autoplay, Main Screen, a popup's OK...) closes the replay and
    // acts in the same tick: the replay window takes no clicks from the
    // controls around it, which with every delivery replayed would
    // otherwise go unanswered for overs.
    if (HighlightsOpen()) {
        if (FreshKey(input, DIK_P))
            g_replayPaused = g_replayPaused ? 0 : 1;
        if (FreshKey(input, DIK_ESCAPE)) {
            MatchScreen_StopPlay();
            MatchScreen_CloseReplay();
        } else if (FreshKey(input, DIK_SPACE)) {
            MatchScreen_CloseReplay();
        } else if (FreshRightButton(input)) {
            MatchScreen_CloseReplay();
        }
        if (!HighlightsOpen() || !ScreenControlClicked())
            return;
        MatchScreen_CloseReplay();
    }

    // The event popup: OK, Return or the right button dismiss the shown one.
    if (Visible(g_eventPopup)) {
        const bool ok = TakeClick(g_eventPopupOkButton);
        const bool key = FreshKey(input, DIK_RETURN);
        const bool right = FreshRightButton(input);
        if (ok || key || right)
            EventPopup_OnOk();
        // The last popup gone, the match no longer waits for an answer.
        if (!Visible(g_eventPopup))
            if (CMatch* m = WatchedMatch())
                m->mi_decision = DECISION_NONE;
        return;
    }

    // The Highlights Options window.
    if (Visible(g_highlightsOptionsWindow)) {
        // A speed chosen shows in the list (Done takes it) and ends the tick.
        if (g_replaySpeedList && g_replaySpeedList->mi_ddState == DROPDOWN_CHOSEN) {
            const int32_t row = g_replaySpeedList->mi_selected;
            if (g_replaySpeedList->IsChoosable(row))
                g_replaySpeedList->SetCaption(g_replaySpeedList->mv_rows[static_cast<size_t>(row)].ms_text);
            g_replaySpeedList->Close();
            return;
        }
        if (TakeClick(g_highlightsAllButton))
            MatchScreen_SelectAllHighlights();
        if (TakeClick(g_highlightsNoneButton))
            MatchScreen_SelectNoHighlights();
        if (TakeClick(g_highlightsDoneButton))
            MatchScreen_ApplyHighlightsOptions();
        return;
    }

    // The field editor and the bowling-plan editor take all input while up.
    if (FieldEditor_HandleInput())
        return;
    if (PlanEditor_HandleInput())
        return;

    // The decision windows and the Autoplay window.
    if (MatchScreen_HandleDecisionWindows())
        return;
    if (MatchScreen_HandleAutoplayWindow())
        return;

    // The screen's controls.
    if (TakeClick(g_highlightsOptionsButton)) {
        MatchScreen_StopPlay();
        MatchScreen_OpenHighlightsOptions();
    }
    const bool mainClicked = g_mainButton && g_mainButton->mi_state == WIDGET_CLICKED && !g_mainButton->mb_disabled;
    if (mainClicked || FreshKey(input, DIK_N)) {
        if (g_mainButton)
            g_mainButton->mi_state = WIDGET_NORMAL;
        MatchScreen_TogglePlay();
    }
    MatchScreen_HandleDecisionButtons();
    if (MatchScreen_HandleEndButtons())
        return; // the screen was left
    if (TakeClick(g_bowlModeSlider))
        MatchScreen_ApplyBowlModeSlider();
    if (FreshKey(input, DIK_LEFT))
        StepBowlModeSlider(-1);
    if (FreshKey(input, DIK_RIGHT))
        StepBowlModeSlider(+1);

    // The views, the scoreboard, the player panel and the tactics arrows.
    CViewInput view;
    view.mi_wheel = input.Wheel();
    view.mb_upKey = FreshKey(input, DIK_UP);
    view.mb_downKey = FreshKey(input, DIK_DOWN);
    view.mb_leftButton = input.LeftButton() != 0;
    view.mi_x = input.MouseX();
    view.mi_y = input.MouseY();
    if (MatchScreen_HandleViewInput(view))
        return; // the screen was left

    // The tail: replay speed keys and a replay opened during this tick.
    if (FreshKey(input, DIK_O)) {
        g_replaySpeed = std::max(REPLAY_SPEED_MIN, MatchSettings().mi_replaySpeed - 1);
        ShowReplaySpeed();
    }
    if (FreshKey(input, DIK_P)) {
        g_replaySpeed = std::min(REPLAY_SPEED_MAX, MatchSettings().mi_replaySpeed + 1);
        ShowReplaySpeed();
    }
    if (FreshRightButton(input) && HighlightsOpen())
        MatchScreen_CloseReplay();
}
