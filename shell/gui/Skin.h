#pragma once
// A skin: the pictures from which the widgets draw their frames, loaded from
// one folder "graphics/gui/<skin>/" beside the executable ("std" unless the
// settings file names another). Each picture has a code, 1 to 77; CSkin::Load
// returns the code of the first picture that fails. Codes 13, 14 and 39 to 57
// are not used. Pictures are drawn at their natural size: caps at a widget's
// corners, middle pieces repeated along it.
#include "shell/platform/Sprite.h"

#include <cstdint>
#include <string>

enum SkinImageCode : int32_t {
    // Dialog: window and file-dialog frames.
    SKIN_DIALOG_TOP_MIDDLE = 1,
    SKIN_DIALOG_TOP_LEFT = 2,
    SKIN_DIALOG_TOP_RIGHT = 3,
    SKIN_DIALOG_MIDDLE_MIDDLE = 4,
    SKIN_DIALOG_MIDDLE_LEFT = 5,
    SKIN_DIALOG_MIDDLE_RIGHT = 6,
    SKIN_DIALOG_BOTTOM_MIDDLE = 7,
    SKIN_DIALOG_BOTTOM_LEFT = 8,
    SKIN_DIALOG_BOTTOM_RIGHT = 9,
    // DropDown: the drop-down header.
    SKIN_DROPDOWN_LEFT = 10,
    SKIN_DROPDOWN_MIDDLE = 11,
    SKIN_DROPDOWN_RIGHT = 12,
    // Header: title bars, style 0 (minor) and 1 (major).
    SKIN_MINOR_LEFT = 15,
    SKIN_MINOR_MIDDLE = 16,
    SKIN_MINOR_RIGHT = 17,
    SKIN_MAJOR_LEFT = 18,
    SKIN_MAJOR_MIDDLE = 19,
    SKIN_MAJOR_RIGHT = 20,
    // Buttons: style 0 hover, normal, pressed.
    SKIN_GENERAL_OVER_LEFT = 21,
    SKIN_GENERAL_OVER_MIDDLE = 22,
    SKIN_GENERAL_OVER_RIGHT = 23,
    SKIN_GENERAL_LEFT = 24,
    SKIN_GENERAL_MIDDLE = 25,
    SKIN_GENERAL_RIGHT = 26,
    SKIN_GENERAL_CLICKED_LEFT = 27,
    SKIN_GENERAL_CLICKED_MIDDLE = 28,
    SKIN_GENERAL_CLICKED_RIGHT = 29,
    // Buttons: styles 1 and 2 hover, normal, pressed.
    SKIN_NAV_OVER_LEFT = 30,
    SKIN_NAV_OVER_MIDDLE = 31,
    SKIN_NAV_OVER_RIGHT = 32,
    SKIN_NAV_LEFT = 33,
    SKIN_NAV_MIDDLE = 34,
    SKIN_NAV_RIGHT = 35,
    SKIN_NAV_CLICKED_LEFT = 36,
    SKIN_NAV_CLICKED_MIDDLE = 37,
    SKIN_NAV_CLICKED_RIGHT = 38,
    // Scrollbar: horizontal bar.
    SKIN_HSCROLL_LEFT_ARROW = 58,
    SKIN_HSCROLL_RIGHT_ARROW = 59,
    SKIN_HSCROLL_LEFT = 60,
    SKIN_HSCROLL_TRACK = 61,
    SKIN_HSCROLL_RIGHT = 62,
    SKIN_VSCROLL_THUMB = 63, // the vertical bar's thumb row
    SKIN_HSCROLL_THUMB = 64, // the horizontal bar's thumb column
    // Scrollbar: vertical bar.
    SKIN_VSCROLL_UP_ARROW = 65,
    SKIN_VSCROLL_DOWN_ARROW = 66,
    SKIN_VSCROLL_LEFT = 67,
    SKIN_VSCROLL_TRACK = 68,
    SKIN_VSCROLL_RIGHT = 69,
    // TickBox.
    SKIN_TICKBOX = 70,
    SKIN_TICKBOX_OVER = 71,
    SKIN_TICKBOX_CLICKED = 72,
    SKIN_TICKBOX_CHECKED = 73,
    SKIN_TICKBOX_CHECKED_CLICKED = 74,
    SKIN_TICKBOX_CHECKED_OVER = 75,
    // Placeholders kept with the skin, from a fixed path outside it.
    SKIN_BAD_1 = 76,
    SKIN_BAD_2 = 77,
};

constexpr int SKIN_IMAGE_COUNT = 77; // codes 1..77
constexpr int SKIN_IMAGES_USED = 56;
constexpr const char* DEFAULT_SKIN_NAME = "std";

// The folder of every skin, relative to the game folder.
constexpr const char* SKIN_ROOT = "graphics/gui";
// The placeholder picture of codes 76 and 77, relative to the game folder.
constexpr const char* SKIN_BAD_IMAGE = "graphics/bad.bmp";

// The file of each code, by code - 1: relative to the skin folder
// ("Dialog/top_middle.bmp"), except the two placeholders (codes 76 and 77),
// which are SKIN_BAD_IMAGE relative to the game folder; null for the unused
// codes. Load takes them in code order.
extern const char* const SKIN_IMAGE_FILES[SKIN_IMAGE_COUNT];
constexpr bool SkinImageInSkinFolder(int code) { return code < SKIN_BAD_1; }

// The size the drawing code expects of each picture, by code - 1 (0 x 0 for
// the unused codes): the art generator draws them so; the widgets draw
// whatever size the file has.
struct CSkinImageSize {
    int32_t mi_width;
    int32_t mi_height;
};
extern const CSkinImageSize SKIN_IMAGE_SIZES[SKIN_IMAGE_COUNT];

// True for a name usable as one plain folder name: not empty, no path
// separators, not "." or "..", printable characters only.
bool IsPlainSkinName(const char* name);

class CSkin {
public:
    CSkin() = default;
    ~CSkin() { Release(); }
    CSkin(const CSkin&) = delete;
    CSkin& operator=(const CSkin&) = delete;

    // Loads the 56 pictures in order from "<gameDir>graphics/gui/<name>/...";
    // gameDir is empty for the working folder, else ends with '/'. Stops at
    // the first picture that cannot be loaded and returns its code; 0 when
    // all loaded. A name that is not a plain folder name loads nothing and
    // returns the first code.
    int32_t Load(const char* skinName, const std::string& gameDir = std::string());
    // Releases every picture; safe on pictures that never loaded.
    void Release();

    // The picture of a code (1..77); null for a code outside the table.
    const CSprite* Image(int code) const;
    CSprite* Image(int code);

    CSprite m_images[SKIN_IMAGE_COUNT]; // by code - 1
};
