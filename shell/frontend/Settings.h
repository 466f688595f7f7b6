#pragma once
// The player's folders under the documents folder (saved games, HTML output,
// options) and the small settings file "talv.ini" in the options folder that
// keeps a few choices between runs. Read once at start-up, written at exit.
#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t FOLDER_TEXT_SIZE = 520;
constexpr size_t SKIN_NAME_SIZE = 50; // 49 characters and the terminating zero

extern char g_savesFolder[FOLDER_TEXT_SIZE];
extern char g_outputFolder[FOLDER_TEXT_SIZE];
extern char g_optionsFolder[FOLDER_TEXT_SIZE];

// The skin named by the settings file; empty until the file was read.
extern char g_skinNameSetting[SKIN_NAME_SIZE];

// The screen values the settings file keeps (g_highlightOptions, g_bowlMode,
// g_replaySpeed) live with the career in the world library.
#include "world/ScreenState.h"

// Puts every value above back to its start value (the values the default
// settings file holds; the skin name and the folders empty).
void ResetSettings();

// The user's documents folder: XDG_DOCUMENTS_DIR from user-dirs.dirs in
// $XDG_CONFIG_HOME (or ~/.config), else ~/Documents; created when missing.
// Empty when there is no home folder or the folder cannot be made.
std::string FindDocumentsFolder();

// Forms and creates the three folders, then reads the settings file, writing
// the default one when there is none. The Australian score format goes to
// the game object when there is one.
void ReadSettings();

// Writes the settings file with the current values (skin name from the game
// object, or the setting when there is no game object). False when it could
// not be written; nobody is told.
bool WriteSettings();
