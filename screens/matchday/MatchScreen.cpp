#include "screens/matchday/MatchScreen.h"

#include "engine/Match.h"
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchFlow.h"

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
int32_t g_fieldDragging = 0;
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

void MatchScreen_Enter() {}
void MatchScreen_Leave() {}
void MatchScreen_DeviceLost() {}
void MatchScreen_DeviceReset() {}
void MatchScreen_Draw() {}
void MatchScreen_HandleInput() {}
void MatchScreen_Update() {}
void AutoplayWindow_Draw() {}
void MatchScreen_DrawHeader() {}
void MatchScreen_DrawTacticsPanel() {}
void MatchScreen_DrawInfoArea() {}
void MatchScreen_StopPlay() {}
void MatchScreen_TogglePlay() {}
void MatchScreen_ApplyBowlModeSlider() {}
void MatchScreen_ResetKeyLatches() {}
CMatchSettings MatchSettings() { return {}; }
bool IsKnownScoreView(int32_t) { return true; }
const char* WaitingCaption(int32_t) { return "Continue"; }
const char* BowlModeLabel(int32_t) { return nullptr; }
int32_t BowlModeDelay(int32_t, bool) { return 0; }
