/*
 * Runs the autosave through a replaceable writer function and tells the player when it fails.
 * WriteAutosave builds the path from the saves folder, calls the writer, and on failure counts it,
 * logs a problem line and may queue a message box whose text SaveErrorForBox cuts to length. The
 * writer, folder, failure count and last-failure flag sit in function-local statics, built on
 * first use, so a setter works however early it is called.
 */
#include "career/SaveSeam.h"

#include "career/CareerProblems.h"
#include "career/SaveGame.h"
#include "career/ShellHooks.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace {

SavedGameWriter& Writer()
{
    static SavedGameWriter writer;
    return writer;
}

std::string& Folder()
{
    static std::string folder;
    return folder;
}

int& RefusedSaves()
{
    static int refused = 0;
    return refused;
}

// Whether the last save through the writer failed (the player has been told).
bool& LastSaveFailed()
{
    static bool failed = false;
    return failed;
}

} // namespace

void SetSavedGameWriter(SavedGameWriter writer) { Writer() = std::move(writer); }

bool HasSavedGameWriter() { return static_cast<bool>(Writer()); }

void InstallSavedGameWriter()
{
    SetSavedGameWriter([](const std::string& path, std::string& error) {
        const std::filesystem::path p(path);
        return SaveGame(p.parent_path().string(), p.filename().string(), false, error);
    });
}

void SetSavesFolder(const std::string& folder) { Folder() = folder; }

const std::string& SavesFolder() { return Folder(); }

std::string AutosavePath()
{
    // Without a folder the bare file name is used, which resolves against the current directory.
    if (Folder().empty())
        return AUTOSAVE_FILE_NAME;
    return (std::filesystem::path(Folder()) / AUTOSAVE_FILE_NAME).string();
}

int RefusedCareerSaves() { return RefusedSaves(); }

bool WriteAutosave()
{
    if (!Writer())
        return false;
    const std::string path = AutosavePath();
    std::string error;
    if (Writer()(path, error)) {
        LastSaveFailed() = false;
        return true;
    }
    ++RefusedSaves();
    if (error.empty())
        error = "unknown error";
    AddCareerProblem("The career could not be saved to %s: %s", path.c_str(), error.c_str());
    // Read before the flag is set below, so only the first failure of a run opens a box; the
    // problem line above is added for each one.
    if (!LastSaveFailed()) {
        const std::string lead = "The autosave failed, the game was not saved: ";
        const std::string folder = std::filesystem::path(path).parent_path().string();
        ShellQueueMessageBox((lead + SaveErrorForBox(lead, error, folder)).c_str(), MESSAGEBOX_OK);
    }
    LastSaveFailed() = true;
    return false;
}

std::string SaveErrorForBox(const std::string& lead, std::string error, const std::string& folder)
{
    auto fits = [&] { return lead.size() + error.size() <= MESSAGE_BOX_TEXT_ROOM; };
    if (fits())
        return error;
    // An empty folder must be skipped: the search text would be "/" alone and strip every slash
    // from the reason.
    if (!folder.empty()) {
        const std::string inFolder = folder + "/";
        for (size_t at = error.find(inFolder); at != std::string::npos; at = error.find(inFolder, at))
            error.erase(at, inFolder.size());
    }
    if (fits())
        return error;
    constexpr std::string_view CUT = "...";
    // The comparison comes first because size_t would wrap below zero. The autosave's lead has 45
    // characters, so 255 - 45 - 3 leaves the last 207 of the reason.
    const size_t room = MESSAGE_BOX_TEXT_ROOM > lead.size() + CUT.size()
                            ? MESSAGE_BOX_TEXT_ROOM - lead.size() - CUT.size()
                            : 0;
    return std::string(CUT) + error.substr(error.size() - std::min(room, error.size()));
}
