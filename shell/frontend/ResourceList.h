#pragma once
// The files the shell loads, by table, in load order. Paths are relative to
// the game folder and use '/' with the exact letter case of the files.
// Screens address the loaded pictures and the sounds by position, so the
// order of LOADED_PICTURES and SOUND_FILES is part of their contract.
#include "world/SmallRoutines.h"
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace res {

constexpr size_t LOADED_PICTURE_COUNT = 208;
constexpr size_t VIEW2D_SPRITE_COUNT = 18;
constexpr size_t SOUND_COUNT = 32;
constexpr size_t FRAME_IMAGE_COUNT = 4;

// The shared pictures (tiles, icons, flags, badges). A file may appear more
// than once; each position is loaded as its own picture.
extern const char* const LOADED_PICTURES[LOADED_PICTURE_COUNT];

// The 2D match view's sprites, in load order.
extern const char* const VIEW2D_SPRITES[VIEW2D_SPRITE_COUNT];

// The shell images and the two pointer sprites.
constexpr const char* BACKGROUND_PICTURE = "graphics/pics/background.bmp";
constexpr const char* PITCH_PICTURE = "graphics/pics/pitch.bmp";
constexpr const char* FIELD_EDITOR_PICTURE = "graphics/pics/pitchSF.bmp";
constexpr const char* POINTER_PICTURE = "graphics/mouse/mousepointer.bmp";
constexpr const char* BUSY_POINTER_PICTURE = "graphics/mouse/mousepointerld.bmp";

// The four frame images of a skin: format with the skin name (the skin
// folders and the skin's own pictures are in shell/gui/Skin.h).
enum FrameImage : int32_t {
    FRAME_SIDEBAR = 0,
    FRAME_NAVBAR = 1,
    FRAME_FOOTER = 2,
    FRAME_HEADER = 3,
};
extern const char* const FRAME_IMAGE_FORMATS[FRAME_IMAGE_COUNT];

// Pictures that single screens load.
constexpr const char* LOGO_PICTURE = "graphics/pics/logo.bmp";
constexpr const char* SMALL_PITCH_PICTURE = "graphics/pics/pitch_small.bmp";
// The match screen's small pitch on which field settings are drawn as dots.
constexpr const char* FIELD_DOTS_PICTURE = "graphics/pics/pitch_small2.bmp";
constexpr const char* DEFAULT_PLAYER_PICTURE = "graphics/pics/players/default.bmp";
// The player photo folder; photos are named "<first> <surname> <d> <m> <y>.bmp".
constexpr const char* PLAYER_PICTURE_FOLDER = "graphics/pics/players";
// The exit screen's three pages.
constexpr size_t EXIT_PAGE_COUNT = 3;
extern const char* const EXIT_PAGE_PICTURES[EXIT_PAGE_COUNT];

// Every picture outside the loaded-picture list, the 2D view's sprites and
// the skin that the shell or a screen loads by a fixed name (shell images,
// pointers, logo, the small pitches, default photo, exit pages).
constexpr size_t OTHER_PICTURE_COUNT = 12;
extern const char* const OTHER_PICTURES[OTHER_PICTURE_COUNT];

// The match screen's pictures in the order it loads them: the scoreboard of
// the skin (format with the skin folder name), the overhead pitch, the small
// pitch of the field dots, the ground at half scale with and without the
// pitch, the pitch map at ten times scale, the bottom info bar and the
// ground with the fielding-restriction circle.
constexpr size_t MATCH_SCREEN_PICTURE_COUNT = 8;
extern const char* const MATCH_SCREEN_PICTURES[MATCH_SCREEN_PICTURE_COUNT];

// Every picture file the shell or a screen loads by a fixed name while the
// given skin is chosen: the shared list, the 2D view's sprites, the other
// pictures, the match screen's pictures, the skin's four frame pictures and
// the skin's own files (its placeholder lies outside the skin folder). Each
// file once.
std::set<std::string> PictureFiles(const char* skin);

// The sounds, by position in the game object's sound list.
extern const char* const SOUND_FILES[SOUND_COUNT];

// Which sound a 2D-view event plays, and whether it loops: the world keeps
// the one table, since the engine chooses the cue and the shell plays it.
using ::CEventSound;
using ::EVENT_SOUND_COUNT;
using ::EVENT_SOUNDS;
using ::FindEventSound;

} // namespace res
