#pragma once
// The main menu: New Game, Load Game with the list of saved careers, Exit.
//
// The menu is registered as a framed screen but draws the whole surface
// itself: its Enter makes the current kind full screen, so the shell frame is
// neither drawn nor fed input. Load Game opens a window listing the ".scc"
// files of the saves folder, one row per file, described by its header.
#include "career/SaveGame.h"
#include "shell/gui/Panel.h"

#include <cstdint>
#include <string>
#include <vector>

class CButton;
class CDropDown;
class CWindow;

// Puts the screen's callbacks into the game object's screen table.
void RegisterMenuScreen();

void MenuScreen_Enter();
void MenuScreen_Draw();
void MenuScreen_HandleInput();
void MenuScreen_Update();
void MenuScreen_Leave();
// The load window's drawing callback: its two lines and the note on where
// saved games are kept.
void LoadWindow_Draw();
// Reads the saves folder afresh into the file list and the save list's rows,
// the latest game's date first (files of one date by name, files that are
// no career save last); the first row becomes the selected save.
void ScanSavedGames();
// The load window's note: the folder saved games are kept in, and the room
// they take by the sizes (in bytes) of the saves found there; "a few
// megabytes" each while there are none to measure. The series screen's load
// window says the same of its saved series.
enum class SavedKind { Game, Series };
std::string SaveFolderNote(const std::string& folder, const std::vector<uintmax_t>& sizes,
                           SavedKind kind = SavedKind::Game);

// The row text of a saved game: "<caption> - <team> <d>.<m>.<y>", the
// unemployed form for a coach without a job, or "Incompatible with this
// version" for a file that is no career save. With `autosaveMark` a file
// whose name contains "Autosave.scc" (in any letter case) gets "(Autosave) "
// in front. A team id that names no team prints an empty name.
std::string SavedGameText(const std::string& fileName, const CCareerSaveHeader& header, bool autosaveMark);

// The menu's texts that point to the game it was made with.
inline constexpr const char* MENU_TITLE_TEXT = "Kestrelbay Cup Manager";
inline constexpr const char* MENU_FREE_TRIAL_TEXT = "Download a free trial of Tervalle 2007 from our web site";

// The screen's widgets, made by Enter and deleted by Leave (null meanwhile).
struct CMenuWidgets {
    CWindow* m_loadWindow = nullptr;
    CButton* m_windowLoad = nullptr;   // the window's "Load Game"
    CButton* m_windowCancel = nullptr; // the window's "Cancel"
    CDropDown* m_saveList = nullptr;
    CButton* m_newGame = nullptr;
    CButton* m_loadGame = nullptr;
    CButton* m_exit = nullptr;
    // Made but never put on the panel, so never shown or clicked.
    CButton* m_series = nullptr;
    CButton* m_nameEditor = nullptr;
    CButton* m_network = nullptr;
};
extern CMenuWidgets g_menuWidgets;
extern CPanel g_menuScreenPanel;

// The files found by the last scan, in the list's order; a row's id is its
// file's position here.
extern std::vector<std::string> g_savedGameFiles;
// The position of the chosen file; -1 until a scan first finds one.
extern int32_t g_selectedSave;
// Becomes 1 in the first tick with both mouse buttons up: a click held
// through the loading screen must not act on the menu.
extern uint8_t g_menuInputReleased;
