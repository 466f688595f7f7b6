#include "career/SaveSeam.h"

#include "career/CareerProblems.h"
#include "career/SaveGame.h"
#include "career/ShellHooks.h"

#include <filesystem>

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
    if (Folder().empty())
        return AUTOSAVE_FILE_NAME;
    return (std::filesystem::path(Folder()) / AUTOSAVE_FILE_NAME).string();
}

int RefusedCareerSaves() { return RefusedSaves(); }

bool SaveCareerTo(const std::string& path)
{
    if (!Writer())
        return false;
    std::string error;
    if (Writer()(path, error)) {
        LastSaveFailed() = false;
        return true;
    }
    ++RefusedSaves();
    if (error.empty())
        error = "unknown error";
    AddCareerProblem("The career could not be saved to %s: %s", path.c_str(), error.c_str());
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
    const std::string folderPart = "cannot save " + folder + "/";
    if (!folder.empty() && lead.size() + error.size() > MESSAGE_BOX_TEXT_ROOM && error.starts_with(folderPart))
        error = "cannot save " + error.substr(folderPart.size());
    return error;
}

