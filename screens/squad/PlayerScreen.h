#pragma once
// The player page (PLAYER_SCREEN): the profile of the player named by
// g_targetPlayerId (his index in g_Players). A row of tabs chooses the body:
// his details with the photo, his recent form, his career and current-season
// figures, his contract and his history season by season. Whatever wants to
// show a player sets the target and switches to the page.
//
// The frame, the tabs, the links and the details are in PlayerScreen.cpp;
// the form page in PlayerForm.cpp, the two statistics pages in
// PlayerStats.cpp and the history in PlayerHistoryPage.cpp. Every list and
// average the page shows is worked out once when the page is entered.
#include "screens/shared/ScrolledList.h"
#include "world/PlayerHistory.h"

#include <cstdint>
#include <vector>

class CButton;
class CDropDown;
class CHotSpot;
class CPanel;
class CPopupMenu;
class CScrollBar;
class CSprite;
class CTitleBar;
class CWindow;
struct CPlayer;
struct CPlayerStats;

// The page the body shows.
enum PlayerPage : int32_t {
    PLAYERPAGE_DETAILS = 99001,
    PLAYERPAGE_FORM = 99002,
    PLAYERPAGE_SEASON_STATS = 99003,
    PLAYERPAGE_CAREER_STATS = 99004,
    PLAYERPAGE_CONTRACT = 99005,
    PLAYERPAGE_HISTORY = 99006,
    PLAYERPAGE_COMPARISON = 99007,
};

// The history's class and discipline: odd codes are batting views, even
// codes bowling views.
enum PlayerHistoryView : int32_t {
    PLAYERHIST_FC_BATTING = 99101,
    PLAYERHIST_FC_BOWLING = 99102,
    PLAYERHIST_LISTA_BATTING = 99103,
    PLAYERHIST_LISTA_BOWLING = 99104,
    PLAYERHIST_TEST_BATTING = 99105,
    PLAYERHIST_TEST_BOWLING = 99106,
    PLAYERHIST_ODI_BATTING = 99107,
    PLAYERHIST_ODI_BOWLING = 99108,
};
constexpr int PLAYERHIST_VIEW_COUNT = 8;

// The tabs, left to right.
enum PlayerTab : int {
    PLAYERTAB_DETAILS = 0,
    PLAYERTAB_FORM,
    PLAYERTAB_CAREER_STATS,
    PLAYERTAB_CURRENT_STATS,
    PLAYERTAB_CONTRACT,
    PLAYERTAB_HISTORY,
    PLAYERTAB_ACTIONS,
    PLAYERTAB_COUNT,
};

// One performance on the form page: an innings with the bat (kind 0) or a
// spell with the ball (kind 1), found by the finished match's id, the
// innings (0 to 3) and the line within it (0 to 10).
constexpr int32_t FORM_BATTING = 0;
constexpr int32_t FORM_BOWLING = 1;
struct CFormEntry {
    int32_t mi_kind = FORM_BATTING;
    int32_t mi_matchId = 0;
    int32_t mi_innings = 0;
    int32_t mi_line = 0;
};

// The history shows this many lines at a time.
constexpr int PLAYER_HISTORY_ROWS = 21;

// Page state; every Enter starts on the details and first-class batting.
extern int32_t g_playerPage;
extern int32_t g_playerHistoryView;
// 1 when a picture (his own or the default one) was loaded: the details
// move down to make room for it.
extern uint8_t g_playerPhotoShown;
// 1 when the current season starts in April (an even season id).
extern uint8_t g_playerPageAprilSeason;
extern std::vector<CFormEntry> g_playerFormEntries;
// Every history line of the player, newest season first, and those of the
// chosen view in the same order.
extern std::vector<CPlayerHistoryEntry> g_playerHistoryLines;
extern std::vector<CPlayerHistoryEntry> g_playerHistoryShown;
// The history's scrolling: the bar's value is the first line drawn.
extern CScrolledList g_playerHistoryList;

// The page's root panel and its widgets while it shows (null otherwise).
extern CPanel g_playerPagePanel;
extern CTitleBar* g_playerTitleBar;
extern CButton* g_playerTabs[PLAYERTAB_COUNT];
extern CPopupMenu* g_playerActionMenu;
extern CWindow* g_playerConfirmWindow;
extern CButton* g_playerConfirmYes;
extern CButton* g_playerConfirmNo;
extern CHotSpot* g_playerAprilClubLink;
extern CHotSpot* g_playerOctoberClubLink;
extern CHotSpot* g_playerNationalityLink;
extern CHotSpot* g_playerSecondNationalityLink;
extern CDropDown* g_playerHistoryChoice;
extern CScrollBar* g_playerHistoryBar;
// The loaded picture, or null.
extern CSprite* g_playerPhoto;

// The shown player, or null when the target names none (outside the table,
// or the empty record 0).
CPlayer* PlayerScreen_Player();
// The international-series mode: three tabs and no links.
bool PlayerScreen_SeriesMode();

void PlayerScreen_Enter();
void PlayerScreen_Draw();
void PlayerScreen_HandleInput();
void PlayerScreen_Leave();

// The details page.
void PlayerScreen_DrawDetails();

// The form page: the player's innings and spells in the finished matches,
// highest match id first (equal ids keep the order they were found in).
void PlayerScreen_BuildForm(int32_t playerIndex);
void PlayerScreen_DrawForm();

// The career and current-season figures. Enter recomputes the derived
// values of his eight blocks first.
void PlayerScreen_DrawCareerStats();
void PlayerScreen_DrawSeasonStats();

// The history: his lines from the player-history files of the saves folder
// and his four current-season blocks, averages recomputed, highest season
// first (one season's lines keep their order).
void PlayerScreen_BuildHistory(int32_t playerIndex);
// The choice's eight rows, in view order.
void PlayerScreen_AddHistoryChoices(CDropDown& choice);
// Picks the lines of g_playerHistoryView and sets the scroll bar up.
void PlayerScreen_FilterHistory();
// A row chosen in the history's drop-down: the view changes to it.
void PlayerScreen_HandleHistoryChoice();
void PlayerScreen_DrawHistory();
