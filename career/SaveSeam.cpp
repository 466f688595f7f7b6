#include "career/SaveSeam.h"

#include "career/CareerProblems.h"
#include "career/SaveGame.h"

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
    if (Writer()(path, error))
        return true;
    ++RefusedSaves();
    AddCareerProblem("The career could not be saved to %s: %s", path.c_str(),
                     error.empty() ? "unknown error" : error.c_str());
    return false;
}
