#pragma once
// The player page (PLAYER_SCREEN): the profile of the player named by
// g_targetPlayerId (his index in g_Players). A row of tabs chooses the body:
// his details with the photo, his recent form, his career and current-season
// figures, his contract and his history season by season. Whatever wants to
// show a player sets the target and switches to the page.
//
// The frame, the tabs, the links and the details are in PlayerScreen.cpp;
// the form page in PlayerForm.cpp, the two statistics pages in
// PlayerStats.cpp, the history in PlayerHistoryPage.cpp, the Actions menu
// in PlayerActions.cpp, the contract page in PlayerContractPage.cpp and the
// comparison with another player in PlayerComparison.cpp. Every list and
// average the page shows is worked out once when the page is entered.
#include "screens/shared/ScrolledList.h"
#include "world/PlayerHistory.h"

#include <cstdint>
#include <string>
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

// Turns the body to a page: its title, and the widgets only some pages
// have (the history's choice and bar, the links of the details).
void PlayerScreen_OpenPage(int32_t page, const char* title);

// ------------------------------------------------------------ the actions
// PlayerActions.cpp.

// The Actions menu's rows by id.
enum PlayerActionId : int32_t {
    PLAYERACTION_RELEASE = 0,
    PLAYERACTION_RENEW = 1,
    PLAYERACTION_ADD_TO_SQUAD = 2,
    PLAYERACTION_REMOVE_FROM_SQUAD = 3,
    PLAYERACTION_APPROACH = 4,
    PLAYERACTION_ADD_CONTRACT = 6,
    PLAYERACTION_REMOVE_CONTRACT = 7,
    PLAYERACTION_SET_COMPARISON = 8,
    PLAYERACTION_COMPARE = 9,
};

// The player "Set as comparison player" named (0: nobody); and the answer
// to the last "Approach to sign" (-1: none yet). Both live for the run and
// are not saved.
extern int32_t g_comparisonPlayerId;
extern int32_t g_lastTransferBlockReason;

// The menu's rows for the shown player and the served coach's jobs (Enter).
// Viewing an eligible player sets his national side's squad type to the one
// its last squad request named.
void PlayerScreen_FillActionMenu(const CPlayer& p);
// The confirmation window's "Yes" (the release) and "No": true when one
// was clicked, which ends the tick.
bool PlayerScreen_HandleConfirm(CPlayer& p);
// A row chosen in the menu: true when the page was left (the contract
// offer screen opened).
bool PlayerScreen_HandleActionChoice();
// The message that refuses an approach for a reason of the transfer check,
// empty for a reason that has none (0 and the check's "no such record").
// `clubId` is the approaching club, whose country's overseas maximum the
// message of reason 2 names.
std::string PlayerScreen_ApproachMessage(int32_t reason, const CPlayer& p, int32_t clubId);

// --------------------------------------------------- the contract page
// PlayerContractPage.cpp.

// The offers made to the shown player and not refused (indices in
// g_TransferOffers, in its order), and the club of his accepted move (-1
// for none), both taken at each Enter.
extern std::vector<int32_t> g_playerOfferIndices;
extern int32_t g_arrangedMoveClubId;
void PlayerScreen_BuildOffers(int32_t playerIndex);
void PlayerScreen_DrawContract();

// ------------------------------------------------------ the comparison
// PlayerComparison.cpp.

// One row's bar: the difference (shown player less comparison player) moves
// the end of the green fill from the centre of the track half a pixel a
// point.
void DrawSkillDifferenceBar(int difference, int y);
// The shown player beside the comparison player, row by row; nothing while
// the comparison player names nobody.
void PlayerScreen_DrawComparison();
