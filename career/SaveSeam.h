#pragma once
// Where the career hands over to the saved game. The career decides when a
// game is saved (the autosave on the 15th of a month); writing the file is
// the saved game's (InstallSavedGameWriter, run at career start-up). Without
// a writer nothing is written; tests set their own writer to watch the calls.
#include <functional>
#include <string>

// Writes the whole career to `path`; false with `error` describing the
// failure. A writer replaces the file only once the new one is complete, so
// a failed save never spoils the last good one.
using SavedGameWriter = std::function<bool(const std::string& path, std::string& error)>;

// Sets the writer; an empty one means saved games are not available.
void SetSavedGameWriter(SavedGameWriter writer);
bool HasSavedGameWriter();

// Sets the saved game's own writer: SaveGame with the path's folder and
// file name, as a career file (a file the load would refuse is not kept:
// the old one stays and the writer fails with the load's reason).
void InstallSavedGameWriter();

// The folder the saved games and the player-history files live in. The
// shell sets it from its settings before a career starts; "" means the
// current folder.
void SetSavesFolder(const std::string& folder);
const std::string& SavesFolder();

// The autosave's file name and its full path in the saves folder.
constexpr const char* AUTOSAVE_FILE_NAME = "Autosave.scc";
std::string AutosavePath();

// Writes the autosave (AutosavePath()) through the writer. True when it was
// written. Without a writer nothing happens (false, no report); a writer
// that fails leaves a career problem line (also in the debug log) naming
// the path and the error, and tells the player in a message box ("The
// autosave failed, the game was not saved: <reason>"), unless the autosave
// before it failed as well: a full disk is told once, and again only after
// an autosave has been written in between.
bool WriteAutosave();

// The longest text a message box shows.
constexpr size_t MESSAGE_BOX_TEXT_ROOM = 255;
// A save's failure reason made to fit a message box that gives it after
// `lead`, its end kept (the reason comes last and matters most): when the
// whole would not fit, the files in `folder` are named without it,
// wherever the reason names them; when it still would not fit, the reason
// gives up its beginning to "...".
std::string SaveErrorForBox(const std::string& lead, std::string error, const std::string& folder);
// How many saves the writer has refused since the program started (the
// autosaves among them, which nobody waits on).
int RefusedCareerSaves();
