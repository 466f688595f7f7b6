#include "shell/gui/Skin.h"

#include <cstring>

const char* const SKIN_IMAGE_FILES[SKIN_IMAGE_COUNT] = {
    "Dialog/top_middle.bmp", "Dialog/top_left.bmp", "Dialog/top_right.bmp",
    "Dialog/middle_middle.bmp", "Dialog/middle_left.bmp", "Dialog/middle_right.bmp",
    "Dialog/bottom_middle.bmp", "Dialog/bottom_left.bmp", "Dialog/bottom_right.bmp",
    "DropDown/dropdown_left.bmp", "DropDown/dropdown_middle.bmp", "DropDown/dropdown_right.bmp",
    nullptr, nullptr,
    "Header/minor_left.bmp", "Header/minor_middle.bmp", "Header/minor_right.bmp",
    "Header/major_left.bmp", "Header/major_middle.bmp", "Header/major_right.bmp",
    "Buttons/general_over_left.bmp", "Buttons/general_over_middle.bmp", "Buttons/general_over_right.bmp",
    "Buttons/general_left.bmp", "Buttons/general_middle.bmp", "Buttons/general_right.bmp",
    "Buttons/general_clicked_left.bmp", "Buttons/general_clicked_middle.bmp", "Buttons/general_clicked_right.bmp",
    "Buttons/navbutton_leftover.bmp", "Buttons/navbutton_middleover.bmp", "Buttons/navbutton_rightover.bmp",
    "Buttons/navbutton_left.bmp", "Buttons/navbutton_middle.bmp", "Buttons/navbutton_right.bmp",
    "Buttons/navbutton_leftclicked.bmp", "Buttons/navbutton_middleclicked.bmp", "Buttons/navbutton_rightclicked.bmp",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, // 39-48
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,          // 49-57
    "Scrollbar/scrollb_leftbut.bmp", "Scrollbar/scrollb_rightbut.bmp", "Scrollbar/scrollb_left.bmp",
    "Scrollbar/scrollb_mid.bmp", "Scrollbar/scrollb_right.bmp", "Scrollbar/scrollb_scroller.bmp",
    "Scrollbar/scroll_bh_mid.bmp",
    "Scrollbar/scrollb_topbut.bmp", "Scrollbar/scrollb_botbut.bmp", "Scrollbar/scrollb_left.bmp",
    "Scrollbar/scroll_bv_mid.bmp", "Scrollbar/scrollb_right.bmp",
    "TickBox/tickbox.bmp", "TickBox/tickbox_over.bmp", "TickBox/tickbox_clicked.bmp",
    "TickBox/tickbox_checked.bmp", "TickBox/tickbox_checked_clicked.bmp", "TickBox/tickbox_checked_over.bmp",
    SKIN_BAD_IMAGE, SKIN_BAD_IMAGE,
};

// Sizes follow the drawing code: button caps 10 wide and middles 5 wide (the
// middle repeats every 5 pixels), general buttons 20 high and navigation
// buttons (the screens' page tabs) 33 high; title-bar caps and middles
// 5 wide, 25 high; the drop-down header 25 high with a 5-pixel left cap, a
// one-pixel middle and a 20-pixel right end; dialog rows with a 23-pixel left
// cap, 5-pixel middles and a 17-pixel right cap, the top row 45 high (the grey
// body starts there) and the bottom row 22; scroll-bar arrows 16 square with
// one-pixel track and thumb pieces; tick boxes 20 square.
const CSkinImageSize SKIN_IMAGE_SIZES[SKIN_IMAGE_COUNT] = {
    {5, 45}, {23, 45}, {17, 45}, {5, 5}, {23, 5}, {17, 5},
    {5, 22}, {23, 22}, {17, 22}, {5, 25}, {1, 25}, {20, 25},
    {0, 0}, {0, 0}, {5, 25}, {5, 25}, {5, 25}, {5, 25},
    {5, 25}, {5, 25}, {10, 20}, {5, 20}, {10, 20}, {10, 20},
    {5, 20}, {10, 20}, {10, 20}, {5, 20}, {10, 20}, {10, 33},
    {5, 33}, {10, 33}, {10, 33}, {5, 33}, {10, 33}, {10, 33},
    {5, 33}, {10, 33}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {0, 0}, {0, 0}, {0, 0}, {16, 16}, {16, 16}, {16, 16},
    {1, 16}, {16, 16}, {16, 1}, {1, 16}, {16, 16}, {16, 16},
    {16, 16}, {16, 1}, {16, 16}, {20, 20}, {20, 20}, {20, 20},
    {20, 20}, {20, 20}, {20, 20}, {32, 32}, {32, 32},
};

bool IsPlainSkinName(const char* name)
{
    if (!name || !name[0])
        return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    for (const char* c = name; *c; ++c) {
        unsigned char ch = static_cast<unsigned char>(*c);
        if (ch < 0x20 || ch == 0x7F || ch == '/' || ch == '\\' || ch == ':')
            return false;
    }
    return true;
}

int32_t CSkin::Load(const char* skinName, const std::string& gameDir)
{
    bool plain = IsPlainSkinName(skinName);
    for (int code = 1; code <= SKIN_IMAGE_COUNT; ++code) {
        const char* file = SKIN_IMAGE_FILES[code - 1];
        if (!file)
            continue;
        // A name that would lead out of the skins' folder loads nothing.
        if (!plain)
            return code;
        std::string path = gameDir;
        if (SkinImageInSkinFolder(code))
            path += std::string(SKIN_ROOT) + "/" + skinName + "/";
        path += file;
        if (!m_images[code - 1].LoadFromFile(path))
            return code;
    }
    return 0;
}

void CSkin::Release()
{
    for (CSprite& image : m_images)
        image.Release();
}

const CSprite* CSkin::Image(int code) const
{
    return code >= 1 && code <= SKIN_IMAGE_COUNT ? &m_images[code - 1] : nullptr;
}

CSprite* CSkin::Image(int code)
{
    return code >= 1 && code <= SKIN_IMAGE_COUNT ? &m_images[code - 1] : nullptr;
}
