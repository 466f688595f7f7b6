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

// The 2D view's highlight filter, one byte per option, in this order:
// everything, dot balls, singles, twos/threes/fives, fours, sixes, wickets,
// chances, celebrations. 1 switches an option on.
constexpr size_t HIGHLIGHT_OPTION_COUNT = 9;
extern uint8_t g_highlightOptions[HIGHLIGHT_OPTION_COUNT];
// The match screen's play mode (2051..2059) and the replay speed (1..4).
extern int32_t g_bowlMode;
extern int32_t g_replaySpeed;

constexpr int32_t BOWL_MODE_DEFAULT = 2056;
constexpr int32_t BOWL_MODE_FIRST = 2051;
constexpr int32_t BOWL_MODE_LAST = 2059;
constexpr int32_t BOWL_MODE_OUT_OF_RANGE = 2058; // what a bad line 11 reads as
constexpr int32_t REPLAY_SPEED_DEFAULT = 3;
// The match screen's info view; -1 until the screen is first entered (the
// saved game carries it, the settings file does not).
extern int32_t g_infoView;
constexpr int32_t INFO_VIEW_UNSET = -1;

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
