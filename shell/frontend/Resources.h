#pragma once
// The resources every screen shares, beyond those the game object holds:
// the folder the game's files are read from, the 2D match view's sprites and
// the controls of the shell frame (navigation buttons, the List-A record
// menu, the Game Options window). CGame::CreateResources builds them,
// CGame::FreeAll takes them down.
#include "shell/frontend/ResourceList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CSprite;
class CButton;
class CTickBox;
class CPopupMenu;
class CWindow;
class CDropDown;

// The folder the pictures and sounds are read from: empty for the working
// folder (the game runs from its own folder), else a path ending with '/'.
void SetGameFolder(const std::string& folder);
const std::string& GameFolder();
// The game folder joined with a path relative to it.
std::string GameFilePath(const char* relative);

// The 2D match view's sprites, remade by every CGame::LoadGraphics.
extern CSprite* g_view2DSprites[res::VIEW2D_SPRITE_COUNT];

// The List-A record menu's rows: text and the record category it opens.
struct CRecordMenuRow {
    const char* ms_text;
    int32_t mi_id;
};
constexpr int RECORD_MENU_ROW_COUNT = 11;
extern const CRecordMenuRow RECORD_MENU_ROWS[RECORD_MENU_ROW_COUNT];
// The rows of the first-class and Test record menus: every table of the
// book, those of the long game (fourth-innings chases, innings victories,
// closest draws, innings bowling) among them.
constexpr int LONG_GAME_RECORD_MENU_ROW_COUNT = 15;
extern const CRecordMenuRow LONG_GAME_RECORD_MENU_ROWS[LONG_GAME_RECORD_MENU_ROW_COUNT];
// A record menu's rows show the bat (loaded picture 35), the bowling tables'
// rows the ball (loaded picture 34).
constexpr int RECORD_MENU_ICON = 35;
constexpr int RECORD_MENU_BOWLING_ICON = 34;
int RecordMenuIcon(int32_t page);

// The menu of the four record books the international quick links lead to;
// a row opens that book's record menu. Row ids: -200 - the record class
// (1 first-class, 2 Test, 3 List A, 4 one-day international).
constexpr int32_t RECORD_BOOK_ROW_BASE = -200;
constexpr int32_t RECORD_BOOK_MENU_WIDTH = 280;

// The skin selector's place in the Game Options window (relative to it).
constexpr int SKIN_SELECTOR_X = 330;
constexpr int SKIN_SELECTOR_Y = 50;

// The quick-link menus of competitions: one per country id 1 to 10 for its
// domestic competitions.
constexpr int DOMESTIC_MENU_COUNT = 10;

// The controls of the shell frame, made on the heap by
// CGame::CreateResources and deleted by CGame::FreeAll.
struct CShellControls {
    std::unique_ptr<CButton> m_continue;
    std::unique_ptr<CButton> m_options;
    std::unique_ptr<CButton> m_exit;
    std::unique_ptr<CButton> m_news;
    std::unique_ptr<CButton> m_squad;
    std::unique_ptr<CButton> m_cup;
    std::unique_ptr<CButton> m_playerSearch;
    std::unique_ptr<CButton> m_records;
    std::unique_ptr<CButton> m_jobs;
    std::unique_ptr<CButton> m_gotoNextMatch;
    std::unique_ptr<CButton> m_back;
    std::unique_ptr<CButton> m_forward;
    std::unique_ptr<CPopupMenu> m_recordMenu;
    // The other books' record menus (first-class, Test, one-day
    // international; List A is m_recordMenu) and the menu of the books.
    std::unique_ptr<CPopupMenu> m_firstClassRecordMenu;
    std::unique_ptr<CPopupMenu> m_testRecordMenu;
    std::unique_ptr<CPopupMenu> m_odiRecordMenu;
    std::unique_ptr<CPopupMenu> m_recordBooksMenu;
    // The quick links to competitions (QuickLinks.h), filled by the home
    // page: international cricket, the user's own competitions, the nations
    // leading to their domestic menus, a further menu of the shell's own,
    // and the domestic menus of country ids 1 to 10.
    std::unique_ptr<CPopupMenu> m_internationalMenu;
    std::unique_ptr<CPopupMenu> m_competitionsMenu;
    std::unique_ptr<CPopupMenu> m_nationsMenu;
    std::unique_ptr<CPopupMenu> m_furtherMenu;
    std::unique_ptr<CPopupMenu> m_domesticMenus[DOMESTIC_MENU_COUNT];
    std::unique_ptr<CWindow> m_optionsWindow;
    std::unique_ptr<CButton> m_optionsDone;
    std::unique_ptr<CTickBox> m_autosaveTick;
    std::unique_ptr<CTickBox> m_soundsTick;
    std::unique_ptr<CDropDown> m_skinDropDown;

    CShellControls();
    ~CShellControls();
    // The twelve buttons, in the order of the table above.
    CButton* Buttons(int index) const;
    static constexpr int BUTTON_COUNT = 12;
    // The domestic menu of a country id from 1 to 10; null for another id
    // or while the controls are not built.
    CPopupMenu* DomesticMenu(int32_t countryId) const;
    // Every quick-link menu that is built: international, competitions,
    // nations, further, then the domestic menus by country id. (The menu of
    // the record books is followed as they are, but keeps its rows.)
    std::vector<CPopupMenu*> QuickLinkMenus() const;
    // The record menu of a record class (1 to 4); null for another class or
    // while the controls are not built.
    CPopupMenu* RecordMenu(int32_t recordClass) const;
    // The four record menus that are built, by class.
    std::vector<CPopupMenu*> RecordMenus() const;
};
extern CShellControls g_shellControls;
