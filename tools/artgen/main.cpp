// artgen: draws every picture and synthesises every sound the game loads,
// into the game folder.
//
//     artgen <game folder> [<preview folder>]
//
// The pictures come from the shell's own tables (the loaded-picture list,
// the 2D view's sprites, the other pictures, the skin's files and the frame
// pictures of the "std" skin); a name in those tables with no drawing here,
// or a drawing with no name there, stops the generator with an error, so the
// two cannot drift apart. With a preview folder it also saves contact
// sheets of the results. Everything is deterministic.
#include "shell/frontend/ResourceList.h"
#include "shell/gui/Skin.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/Headless.h"
#include "tools/artgen/Pictures.h"
#include "tools/artgen/Preview.h"
#include "tools/artgen/Sounds.h"
#include "world/FileIO.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace art {

void AddPicture(SheetList& sheets, std::string path, int w, int h, bool transparent,
                std::function<void(CPainter&)> draw)
{
    CSheet sheet{w, h, transparent, std::move(draw), {}};
    sheet.mv_pieces.push_back({std::move(path), 0, 0, w, h});
    sheets.push_back(std::move(sheet));
}

} // namespace art

namespace {

bool MakeParent(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return !error;
}

int Fail(const std::string& what)
{
    std::fprintf(stderr, "artgen: %s\n", what.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3)
        return Fail("usage: artgen <game folder> [<preview folder>]");
    std::string gameDir = std::string(argv[1]) + "/";
    UseHeadlessDrivers();
    if (SDL_Init(0) != 0)
        return Fail(std::string("SDL: ") + SDL_GetError());

    art::SheetList sheets;
    art::AddIconSheets(sheets);
    art::AddSpriteSheets(sheets);
    art::AddSceneSheets(sheets);
    art::AddSkinSheets(sheets);

    // Every name the shell loads is drawn exactly once, and nothing else.
    std::set<std::string> wanted = res::PictureFiles(DEFAULT_SKIN_NAME), made;
    for (const art::CSheet& sheet : sheets)
        for (const art::CPiece& piece : sheet.mv_pieces) {
            if (!made.insert(piece.ms_path).second)
                return Fail("drawn twice: " + piece.ms_path);
            if (!wanted.count(piece.ms_path))
                return Fail("drawn but never loaded: " + piece.ms_path);
        }
    for (const std::string& path : wanted)
        if (!made.count(path))
            return Fail("no drawing for " + path);

    // The brush and its fonts go before SDL does.
    bool ok = true;
    {
        auto canvas = std::make_unique<CCanvas>();
        art::CPainter painter(*canvas);
        for (const art::CSheet& sheet : sheets) {
            painter.Begin(sheet.mi_width, sheet.mi_height, sheet.mb_transparent);
            sheet.m_draw(painter);
            for (const art::CPiece& piece : sheet.mv_pieces) {
                std::string path = gameDir + piece.ms_path;
                if (!MakeParent(path) ||
                    !painter.SaveRegion(path, piece.mi_x, piece.mi_y, piece.mi_width, piece.mi_height))
                    return Fail("cannot write " + path);
            }
        }
        for (size_t i = 0; i < res::SOUND_COUNT; ++i) {
            std::string path = gameDir + res::SOUND_FILES[i];
            if (!MakeParent(path) ||
                !fileio::WriteFileAtomic(path, art::WaveFile(art::MakeSound(static_cast<int>(i)))))
                return Fail("cannot write " + path);
        }
        if (argc == 3)
            ok = art::SavePreviews(gameDir, std::string(argv[2]) + "/", *canvas);
    }
    SDL_Quit();
    return ok ? 0 : Fail("cannot write the previews");
}
