// "frame_bench match": the toss screen with both elevens' photos. Each of
// the 22 players gets a photo file of his own (120 x 130, the size of the
// default picture) in a temporary game folder, from which the screen loads
// them as it is entered; then frames are timed before the toss and after
// the user's club has won it and chosen to bat.
#include "tools/FrameBenchMatchDay.h"

#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/TossScreen.h"
#include "shell/frontend/ResourceList.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/platform/Sprite.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int PHOTO_WIDTH = 120;
constexpr int PHOTO_HEIGHT = 130;

// A photo-sized picture: a coloured face on a light ground.
bool WritePhoto(const std::filesystem::path& path, int shade)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, PHOTO_WIDTH, PHOTO_HEIGHT, 24, SDL_PIXELFORMAT_RGB24);
    if (!s)
        return false;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 210, 220, 230));
    SDL_Rect face{30, 20, 60, 70};
    SDL_FillRect(s, &face, SDL_MapRGB(s->format, static_cast<uint8_t>(120 + shade * 5), 90, 60));
    const bool ok = SDL_SaveBMP(s, path.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void Press(CButton* b)
{
    if (!b)
        return;
    b->mi_state = WIDGET_CLICKED;
    TossScreen_HandleInput();
}

} // namespace

void TossBench(CGame& game, CCalendar& calendar, int frames)
{
    // The user's match of the day before its toss: set up and started, the
    // toss left to the screen.
    auto match = std::make_unique<CMatch>();
    const CTeam* home = FindTeam(1101);
    match->Init(90, 10, home ? home->mi_homeGroundId : 0, 1101, 1102, calendar.m_date.mi_day,
                calendar.m_date.mi_month, calendar.m_date.mi_year, 365);
    match->mi_sideKinds = SIDEKINDS_CLUBS;
    match->LoadSide(1101, 0);
    match->LoadSide(1102, 0);
    match->Start();
    // The user's club wins the toss, so that the choice is made on screen.
    match->mi_tossWinner = match->mi_homeId;
    match->mb_homeHuman = 1;

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kb_toss_bench_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::error_code error;
    std::filesystem::create_directories(folder / res::PLAYER_PICTURE_FOLDER, error);
    std::filesystem::copy_file(GameFilePath(res::DEFAULT_PLAYER_PICTURE), folder / res::DEFAULT_PLAYER_PICTURE,
                               error);
    int written = 0;
    const CMatchSide* sides[2] = {&match->m_home, &match->m_away};
    for (const CMatchSide* side : sides)
        for (int slot = 0; slot < SIDE_PLAYERS; ++slot) {
            const std::string path = PlayerPhotoPath(side->m_players[slot].mi_player);
            if (!path.empty() && WritePhoto(folder / path, written))
                ++written;
        }

    const int savedWatched = g_watchedMatch;
    g_LiveMatches.push_back(std::move(match));
    g_watchedMatch = static_cast<int>(g_LiveMatches.size()) - 1;

    const std::string savedFolder = GameFolder();
    SetGameFolder(folder.string());
    const double start = ThreadCpuMs();
    game.SwitchScreen(TOSS_SCREEN);
    const double enterMs = ThreadCpuMs() - start;
    SetGameFolder(savedFolder);
    int own = 0;
    int loaded = 0;
    const std::string ownFolder = (folder / res::PLAYER_PICTURE_FOLDER).string() + "/";
    const std::string fallback = (folder / res::DEFAULT_PLAYER_PICTURE).string();
    for (const CSprite* photo : g_tossPlayerPhotos) {
        if (!photo || !photo->IsLoaded())
            continue;
        ++loaded;
        own += photo->Path().compare(0, ownFolder.size(), ownFolder) == 0 && photo->Path() != fallback;
    }
    std::printf("toss screen: %d photos loaded (%d from the players' own files, %d written) on entering, %.3f ms\n",
                loaded, own, written, enterMs);

    PrintTimes("toss screen before the toss, 22 photos", TimeFrames(game, frames));
    Press(g_tossCoinButton);
    Press(g_tossBatButton);
    PrintTimes("toss screen after the toss and the choice", TimeFrames(game, frames));

    // Back to the match screen on the match the bench played; the toss
    // match goes.
    g_watchedMatch = savedWatched;
    game.SwitchScreen(MATCH_SCREEN);
    g_LiveMatches.pop_back();
    std::filesystem::remove_all(folder, error);
}
