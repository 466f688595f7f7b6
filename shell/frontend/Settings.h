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

// The network game's settings, the file's last five lines: the server the
// client connects to, the address the server binds, the one port both use,
// the user name the client logs in with and the password (the server's and
// the client's; none by default). The addresses are dotted IPv4; the name is
// 1 to 31 printable characters, the password up to 32.
constexpr size_t NET_ADDRESS_SIZE = 16;  // "255.255.255.255" and the terminating zero
constexpr size_t NET_NAME_SIZE = 32;     // 31 characters and the terminating zero
constexpr size_t NET_PASSWORD_SIZE = 33; // 32 characters and the terminating zero
constexpr int32_t NET_DEFAULT_PORT = 7000;

struct CNetSettings {
    char ms_serverAddress[NET_ADDRESS_SIZE] = "127.0.0.1";
    char ms_bindAddress[NET_ADDRESS_SIZE] = "127.0.0.1";
    int32_t mi_port = NET_DEFAULT_PORT;
    char ms_userName[NET_NAME_SIZE] = "Player";
    char ms_password[NET_PASSWORD_SIZE] = "";
};
extern CNetSettings g_netSettings;

// The screen values the settings file keeps (g_highlightOptions, g_bowlMode,
// g_replaySpeed) live with the career in the world library.
#include "world/ScreenState.h"

// Puts every value above back to its start value (the values the default
// settings file holds; the skin name and the folders empty).
void ResetSettings();

// The user's documents folder: XDG_DOCUMENTS_DIR from the environment,
// else its line in user-dirs.dirs in $XDG_CONFIG_HOME (or ~/.config), else
// ~/Documents; a value counts when it is absolute or starts with $HOME.
// Created when missing.
// Empty when there is no home folder or the folder cannot be made.
std::string FindDocumentsFolder();

// Forms and creates the three folders, then reads the settings file, writing
// the default one when there is none. The Australian score format goes to
// the game object when there is one. A file of the first thirteen lines only
// leaves the network settings at their defaults; a network line that holds
// a bad value gives its default, and the network log (g_netLog) says which
// line (never what a password line held).
void ReadSettings();

// Writes the settings file with the current values (skin name from the game
// object, or the setting when there is no game object), readable and
// writable by its owner only, since it may hold a password. False when it
// could not be written; nobody is told.
bool WriteSettings();
