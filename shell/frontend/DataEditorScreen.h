#pragma once
// The player-name editor: the first name, initials and surname of every
// player of the database, corrected one player at a time, and the players
// file written back when the user goes to the main menu, so that later
// games start with the corrected names.
//
// The list on the left shows 20 players at a time (surname and initials);
// clicking a row puts that player's names into the three boxes on the right,
// after the names in the boxes have been stored into the player they came
// from. The search box finds the next player whose surname contains the
// text. No menu leads here in this edition: the main menu makes its "Name
// Editor" button without placing it.
#include "shell/gui/Panel.h"

#include <cstdint>
#include <set>

class CButton;
class CScrollBar;
class CTextBox;
class CWindow;

// Puts the screen's callbacks into the game object's screen table.
void RegisterDataEditorScreen();

void DataEditorScreen_Enter();
void DataEditorScreen_Draw();
void DataEditorScreen_HandleInput();
void DataEditorScreen_Update();
void DataEditorScreen_Leave();

// The selected player's first name, initials and surname into the three
// boxes; nothing when no such player exists.
void LoadPlayerIntoBoxes();
// The three boxes into the selected player: the first name, the initials,
// and the surname into both his surname and the surname the players file
// keeps. Each is cut to its field (19 characters, initials 5). Nothing when
// no such player exists.
void StoreBoxesIntoPlayer();
// The players the editor offers: the position of the first player made
// from a retired one (those are the game's own, not the database's), or the
// whole table when there is none.
int32_t CountEditablePlayers();

// Where people share the player databases they have made; the page's foot
// points there.
inline constexpr const char* NAME_EDITOR_FORUM_ADDRESS = "https://www.example.com/kestrelbay/forum/";

inline constexpr const char* NAME_EDITOR_TITLE = "Data Editor - Player Names";
inline constexpr const char* PLAYER_NAMES_NOT_SAVED_TEXT = "The player names could not be saved.";

// The list: 20 rows of 25 pixels from y 140; the pointer is on a row only
// left of x 230 and strictly between y 140 and 640.
constexpr int32_t NAME_LIST_ROWS = 20;
constexpr int32_t NAME_LIST_TOP = 140;
constexpr int32_t NAME_LIST_BOTTOM = 640;
constexpr int32_t NAME_LIST_ROW_HEIGHT = 25;
constexpr int32_t NAME_LIST_RIGHT = 229;
// Page Up and Page Down move the list this many rows every tick they are
// held.
constexpr int32_t NAME_LIST_PAGE_STEP = 10;
// The page with the names; the editor has no other in this edition.
constexpr int32_t NAME_EDITOR_NAMES_PAGE = 1;
constexpr int NAME_EDITOR_PAGE_WINDOWS = 4;
constexpr int HELP_ON_RATINGS_LINES = 6;
extern const char* const HELP_ON_RATINGS_TEXT[HELP_ON_RATINGS_LINES];

// The screen's state. The count, the selection and the hovered row keep
// their values between visits; the count is worked out at the first Enter
// (-1 until then).
extern int32_t g_nameEditorPlayerCount;
extern int32_t g_nameEditorSelected;
extern int32_t g_nameEditorHoveredRow; // -1 while the pointer is on no row
extern int32_t g_nameEditorPage;
extern uint32_t g_nameEditorTicks;
// The players whose names the editor has changed and the players file does
// not hold yet, in index order; Main Menu writes them (and only them).
extern std::set<int32_t> g_nameEditorEdited;

// The screen's widgets, made by Enter and deleted by Leave (null meanwhile).
struct CNameEditorWidgets {
    CWindow* m_pages[NAME_EDITOR_PAGE_WINDOWS] = {};
    CTextBox* m_searchBox = nullptr;
    CButton* m_search = nullptr;
    CScrollBar* m_scrollBar = nullptr; // its value is the list's top row
    CTextBox* m_firstName = nullptr;
    CTextBox* m_initials = nullptr;
    CTextBox* m_surname = nullptr;
    CButton* m_mainMenu = nullptr;
    // Made but never put on the panel, so never shown or clicked.
    CButton* m_save = nullptr;
    CWindow* m_helpWindow = nullptr;
    CButton* m_helpOk = nullptr;
    CWindow* m_selectionsWindow = nullptr;
    CButton* m_selectionsOk = nullptr;
};
extern CNameEditorWidgets g_nameEditorWidgets;
extern CPanel g_nameEditorPanel;
