// The shell's resources: the loaded-picture list in its order, what a
// missing file does at start-up, and the reload after a display reset.
//
// This file also chooses the game folder for every shell test: the folder
// the build generates (pictures and sounds beside the executable), or, while
// that holds no pictures, a folder of small stand-ins made here.
#include "shell/Game.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Settings.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/Window.h"
#include "shell/platform/Font.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/SmallRoutines.h"

#include "WavBuilder.h"

#include "world/RecordBooks.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace resourcestest {

namespace fs = std::filesystem;

namespace {

// A small uncompressed 24-bit picture of one colour.
std::vector<uint8_t> TinyBmp(int width, int height, uint32_t rgb)
{
    int stride = (width * 3 + 3) & ~3;
    uint32_t size = 54 + stride * height;
    std::vector<uint8_t> b = {'B', 'M'};
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint32_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    u32(size), u32(0), u32(54), u32(40), u32(width), u32(height), u16(1), u16(24), u32(0), u32(stride * height);
    u32(2835), u32(2835), u32(0), u32(0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            b.insert(b.end(), {uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16)});
        b.resize(b.size() + (stride - width * 3), 0);
    }
    return b;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Every file the shell loads at start-up, as a small stand-in, under `dir`
// (ending with '/'); `leaveOut` is not written.
void MakeGameFolder(const std::string& dir, const std::string& leaveOut = "")
{
    const std::set<std::string> pictures = res::PictureFiles(DEFAULT_SKIN_NAME);
    uint32_t colour = 0x203040;
    for (const std::string& p : pictures)
        if (p != leaveOut)
            WriteBytes(dir + p, TinyBmp(4, 3, colour += 0x010203));
    for (const char* s : res::SOUND_FILES)
        if (s != leaveOut)
            WriteBytes(dir + s, wavtest::Pcm16File(2, 22050, wavtest::Tone(64, 2)));
}

std::string MakeTempFolder(const char* name)
{
    std::string pattern = testing::TempDir() + "kb_" + name + "_XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        return "";
    return std::string(buf.data()) + "/";
}

// The game folder of the whole test program, chosen before any test runs.
struct CTestGameFolder {
    std::string ms_stubs;
    CTestGameFolder()
    {
        std::string built = std::string(KB_GAME_DIR_PATH) + "/";
        if (fs::exists(built + "graphics/bad.bmp") && fs::exists(built + res::SOUND_FILES[0])) {
            SetGameFolder(built);
            return;
        }
        ms_stubs = MakeTempFolder("game");
        MakeGameFolder(ms_stubs);
        SetGameFolder(ms_stubs);
    }
    ~CTestGameFolder()
    {
        if (!ms_stubs.empty())
            fs::remove_all(ms_stubs);
    }
};
CTestGameFolder g_testGameFolder;

// A game folder of stand-ins for one test, used instead of the shared one
// while the object lives.
class CScopedGameFolder {
public:
    explicit CScopedGameFolder(const std::string& leaveOut = "")
        : ms_old(GameFolder()), ms_dir(MakeTempFolder("res"))
    {
        MakeGameFolder(ms_dir, leaveOut);
        SetGameFolder(ms_dir);
    }
    ~CScopedGameFolder()
    {
        SetGameFolder(ms_old);
        fs::remove_all(ms_dir);
    }
    const std::string& Dir() const { return ms_dir; }

private:
    std::string ms_old;
    std::string ms_dir;
};

void ExpectLoadedInOrder(const CGame& game, const std::string& dir)
{
    ASSERT_EQ(game.mv_loadedSprites.size(), res::LOADED_PICTURE_COUNT);
    for (size_t i = 0; i < res::LOADED_PICTURE_COUNT; ++i) {
        EXPECT_EQ(game.mv_loadedSprites[i]->Path(), dir + res::LOADED_PICTURES[i]) << i;
        EXPECT_TRUE(game.mv_loadedSprites[i]->IsLoaded()) << i;
    }
}

TEST(ShellResources, TheSharedPicturesLoadInTheirOrderAndTheShellIsBuilt)
{
    CScopedGameFolder folder;
    CHeadlessGame headless;
    ASSERT_TRUE(headless.Ok());
    CGame& game = headless.Game();
    ExpectLoadedInOrder(game, folder.Dir());
    // A picture listed twice is two pictures.
    EXPECT_NE(game.mv_loadedSprites[6].get(), game.mv_loadedSprites[7].get());
    for (CSprite* sprite : g_view2DSprites)
        ASSERT_TRUE(sprite && sprite->IsLoaded());
    EXPECT_TRUE(game.m_header.IsLoaded());
    EXPECT_TRUE(game.m_skin.Image(SKIN_GENERAL_MIDDLE)->IsLoaded());
    EXPECT_EQ(game.m_shellFramePanel.m_skin, &game.m_skin);
    EXPECT_EQ(game.m_shellFramePanel.mb_isFramePanel, 1);
    EXPECT_EQ(g_pSystem->mb_drawPointer, 1);
    if (!headless.System().mb_soundOff) {
        EXPECT_EQ(game.mv_sounds.size(), res::SOUND_COUNT);
    }

    // The List-A record menu: eleven rows, the batting and team tables with
    // the bat picture, the bowling table with the ball.
    const CPopupMenu& menu = *g_shellControls.m_recordMenu;
    ASSERT_EQ(menu.mv_rows.size(), size_t(RECORD_MENU_ROW_COUNT));
    for (const CListRow& row : menu.mv_rows)
        EXPECT_EQ(row.m_icon, game.mv_loadedSprites[row.mi_id == 111 ? 34 : 35].get()) << row.ms_text;
    EXPECT_STREQ(menu.mv_rows[7].ms_text, "Highest Partnerships");
    EXPECT_EQ(menu.mv_rows[7].mi_id, 100);

    // Every book has its menu: the first-class and Test menus every table,
    // the one-day international menu the List-A menu's tables; the menu of
    // the books names them in class order.
    struct Book {
        int32_t recordClass;
        size_t rows;
    } books[] = {{1, LONG_GAME_RECORD_MENU_ROW_COUNT}, {2, LONG_GAME_RECORD_MENU_ROW_COUNT},
                 {3, RECORD_MENU_ROW_COUNT}, {4, RECORD_MENU_ROW_COUNT}};
    for (const Book& book : books) {
        SCOPED_TRACE(book.recordClass);
        const CPopupMenu* m = g_shellControls.RecordMenu(book.recordClass);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->mv_rows.size(), book.rows);
        for (const CListRow& row : m->mv_rows) {
            const bool bowling = row.mi_id == 110 || row.mi_id == 111;
            EXPECT_EQ(row.m_icon, game.mv_loadedSprites[bowling ? 34 : 35].get()) << row.ms_text;
            const CRecordTableInfo* table = FindRecordTable(row.mi_id);
            EXPECT_NE(table, nullptr) << row.mi_id;
        }
    }
    EXPECT_EQ(g_shellControls.RecordMenu(0), nullptr);
    const CPopupMenu& booksMenu = *g_shellControls.m_recordBooksMenu;
    ASSERT_EQ(booksMenu.mv_rows.size(), 4u);
    EXPECT_STREQ(booksMenu.mv_rows[0].ms_text, "First Class Records");
    EXPECT_EQ(booksMenu.mv_rows[0].mi_id, -201);
    EXPECT_STREQ(booksMenu.mv_rows[3].ms_text, "One Day International Records");
    EXPECT_EQ(booksMenu.mv_rows[3].mi_id, -204);
}

TEST(ShellResources, AMissingListedPictureStopsStartUpNamingIt)
{
    struct Case {
        const char* missing;
        size_t loadedBefore;
    } cases[] = {{"graphics/tiles/outcomes/RUN4.bmp", 40}, {"graphics/bad.bmp", 6},
                 {"graphics/logos/states/wa180.bmp", 207}};
    for (const Case& c : cases) {
        CScopedGameFolder folder(c.missing);
        testing::internal::CaptureStderr();
        {
            CHeadlessGame headless;
            EXPECT_FALSE(headless.Ok()) << c.missing;
            EXPECT_EQ(headless.Game().mv_loadedSprites.size(), c.loadedBefore) << c.missing;
        }
        std::string err = testing::internal::GetCapturedStderr();
        std::string box = std::string("Kestrelbay Cup Manager: Error: Failed to load ") + c.missing;
        EXPECT_NE(err.find(box), std::string::npos) << err;
        EXPECT_EQ(err.find("Failed to load", err.find(box) + box.size()), std::string::npos) << "one box only: " << err;
    }
}

TEST(ShellResources, MissingPicturesOutsideTheListAreIgnored)
{
    for (const std::string& missing :
         {std::string("graphics/gui/std/Panels/header.bmp"), std::string(res::VIEW2D_SPRITES[3]),
          std::string(res::BUSY_POINTER_PICTURE), std::string("graphics/gui/std/TickBox/tickbox_checked.bmp")}) {
        CScopedGameFolder folder(missing);
        testing::internal::CaptureStderr();
        {
            CHeadlessGame headless;
            EXPECT_TRUE(headless.Ok()) << missing;
            EXPECT_EQ(headless.Game().mv_loadedSprites.size(), res::LOADED_PICTURE_COUNT);
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("Failed"), std::string::npos) << missing;
    }
}

TEST(ShellResources, AMissingSoundStopsStartUpNamingIt)
{
    CScopedGameFolder folder(res::SOUND_FILES[17]);
    testing::internal::CaptureStderr();
    bool soundOff;
    {
        CHeadlessGame headless;
        soundOff = headless.System().mb_soundOff;
        EXPECT_EQ(headless.Ok(), soundOff);
        if (!soundOff) {
            EXPECT_EQ(headless.Game().mv_sounds.size(), 17u);
        }
    }
    std::string err = testing::internal::GetCapturedStderr();
    if (!soundOff) {
        EXPECT_NE(err.find("Error can't load sound: audio/sn_029.wav"), std::string::npos) << err;
    }
}

TEST(ShellResources, ADisplayResetReloadsEverything)
{
    CScopedGameFolder folder;
    CHeadlessGame headless;
    ASSERT_TRUE(headless.Ok());
    CGame& game = headless.Game();
    game.SwitchScreen(MENU_SCREEN);
    std::vector<const CSprite*> before;
    for (auto& sprite : game.mv_loadedSprites)
        before.push_back(sprite.get());

    SDL_Event e{};
    e.type = SDL_RENDER_TARGETS_RESET;
    InjectEvent(e);
    headless.HandleEvents();
    game.Render(); // the reset happens in this frame's device check
    EXPECT_EQ(headless.System().mi_resetCount, 1);
    EXPECT_EQ(g_graphicsLoadCount, 1);
    ExpectLoadedInOrder(game, folder.Dir());
    for (const CSprite* sprite : g_view2DSprites)
        EXPECT_TRUE(sprite && sprite->IsLoaded());
    for (const CSprite* sprite : {&game.m_background, &game.m_header, &game.m_sidebar, &game.m_navBar,
                                  &game.m_footer, &game.m_pitch, &game.m_fieldEditorPitch,
                                  &headless.System().m_pointerSprite, &headless.System().m_busyPointerSprite})
        EXPECT_TRUE(sprite->IsLoaded()) << sprite->Path();
    for (int code = 1; code <= SKIN_IMAGE_COUNT; ++code) {
        if (SKIN_IMAGE_FILES[code - 1]) {
            EXPECT_TRUE(game.m_skin.Image(code)->IsLoaded()) << code;
        }
    }
    EXPECT_TRUE(game.m_captionFont.IsValid());
    EXPECT_TRUE(headless.System().m_systemFont.IsValid());
    // The record menus' rows show the new bat and ball pictures, not the
    // released ones.
    for (const CPopupMenu* menu : g_shellControls.RecordMenus())
        for (const CListRow& row : menu->mv_rows)
            EXPECT_EQ(row.m_icon, game.mv_loadedSprites[row.mi_id == 110 || row.mi_id == 111 ? 34 : 35].get());
}

TEST(ShellResources, ReleasedGraphicsLeaveNoPictureBehind)
{
    CScopedGameFolder folder;
    CHeadlessGame headless;
    ASSERT_TRUE(headless.Ok());
    CGame& game = headless.Game();
    game.ReleaseGraphics();
    EXPECT_TRUE(game.mv_loadedSprites.empty());
    for (const CSprite* sprite : g_view2DSprites)
        EXPECT_EQ(sprite, nullptr);
    EXPECT_FALSE(game.m_skin.Image(SKIN_GENERAL_MIDDLE)->IsLoaded());
    EXPECT_FALSE(game.m_header.IsLoaded());
    // No row keeps a picture that is gone.
    for (const CPopupMenu* menu : g_shellControls.RecordMenus())
        for (const CListRow& row : menu->mv_rows)
            EXPECT_EQ(row.m_icon, nullptr);
}

} // namespace

namespace {

// Beside "std" in the folder's skin root: "night" (whole), "broken" (a
// widget picture missing) and "noframe" (a frame picture missing). The skin
// root, ending with '/'.
std::string MakeSkins(const CScopedGameFolder& folder)
{
    std::string gui = folder.Dir() + SKIN_ROOT + "/";
    fs::copy(gui + "std", gui + "night", fs::copy_options::recursive);
    fs::copy(gui + "std", gui + "broken", fs::copy_options::recursive);
    fs::remove(gui + "broken/TickBox/tickbox_checked.bmp");
    fs::copy(gui + "std", gui + "noframe", fs::copy_options::recursive);
    fs::remove(gui + "noframe/Panels/footer.bmp");
    return gui;
}

TEST(ShellResources, ChoosingASkinLoadsItOrFallsBackToTheStandardOne)
{
    CScopedGameFolder folder;
    const std::string gui = MakeSkins(folder);

    CHeadlessGame headless;
    ASSERT_TRUE(headless.Ok());
    CGame& game = headless.Game();
    std::set<std::string> offered;
    for (const CListRow& row : g_shellControls.m_skinDropDown->mv_rows)
        offered.insert(row.ms_text);
    EXPECT_EQ(offered, (std::set<std::string>{"std", "night", "broken", "noframe"}));

    game.ChangeSkin("night");
    EXPECT_STREQ(game.ms_skinName, "night");
    EXPECT_EQ(game.m_header.Path(), gui + "night/Panels/header.bmp");
    EXPECT_EQ(game.m_skin.Image(SKIN_TICKBOX_CHECKED)->Path(), gui + "night/TickBox/tickbox_checked.bmp");

    // Frame images missing: the standard ones, and the name stays.
    game.ChangeSkin("noframe");
    EXPECT_STREQ(game.ms_skinName, "night");
    EXPECT_EQ(game.m_footer.Path(), gui + "std/Panels/footer.bmp");
    EXPECT_TRUE(game.m_footer.IsLoaded());

    // A skin picture missing: the standard skin, a message with the code.
    g_shellControls.m_optionsWindow->mb_visible = 1;
    game.ChangeSkin("broken");
    EXPECT_STREQ(game.ms_skinName, "night");
    EXPECT_EQ(game.m_skin.Image(SKIN_TICKBOX_CHECKED)->Path(), gui + "std/TickBox/tickbox_checked.bmp");
    EXPECT_STREQ(g_shellControls.m_skinDropDown->ms_caption, "std");
    EXPECT_FALSE(g_shellControls.m_optionsWindow->mb_visible);
    ASSERT_FALSE(g_messageQueue.empty());
    EXPECT_STREQ(g_messageQueue.back().ms_text, "Error loading new skin: Error code 73");
}

// A skin named in the settings file that will not load gives way to the
// standard skin for the whole run, says so, and is not written back.
TEST(ShellResources, ASkinFromTheSettingsThatWillNotLoadGivesWayToTheStandardOne)
{
    CScopedGameFolder folder;
    const std::string gui = MakeSkins(folder);
    std::string options = MakeTempFolder("opt");
    ResetSettings();
    std::snprintf(g_optionsFolder, sizeof g_optionsFolder, "%s", options.c_str());

    struct Case {
        const char* setting;
        const char* used;
        const char* frame;   // the skin folder of the frame pictures
        const char* message; // "" for none
    } cases[] = {
        {"nosuch", "std", "std", "Error loading skin nosuch: Error code 1. The standard skin is used instead."},
        {"broken", "std", "std", "Error loading skin broken: Error code 73. The standard skin is used instead."},
        {"night", "night", "night", ""},
        {"noframe", "noframe", "std", ""}, // a frame picture missing: the standard frame, quietly
        {"", "std", "std", ""},
        {"std", "std", "std", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        std::string used = gui + c.used + "/";
        {
            CHeadlessGame headless(true, c.setting);
            ASSERT_TRUE(headless.Ok());
            CGame& game = headless.Game();
            EXPECT_STREQ(game.ms_skinName, c.used);
            // Every widget picture is there, from the skin in use.
            for (int code = 1; code <= SKIN_IMAGE_COUNT; ++code)
                if (SKIN_IMAGE_FILES[code - 1] && SkinImageInSkinFolder(code)) {
                    EXPECT_TRUE(game.m_skin.Image(code)->IsLoaded()) << code;
                    EXPECT_EQ(game.m_skin.Image(code)->Path(), used + SKIN_IMAGE_FILES[code - 1]) << code;
                }
            EXPECT_EQ(game.m_header.Path(), gui + c.frame + "/Panels/header.bmp");
            EXPECT_TRUE(game.m_footer.IsLoaded());
            EXPECT_STREQ(g_shellControls.m_skinDropDown->ms_caption, c.used);
            if (c.message[0]) {
                ASSERT_EQ(g_messageQueue.size(), 1u);
                EXPECT_STREQ(g_messageQueue[0].ms_text, c.message);
                EXPECT_EQ(g_messageQueue[0].mi_kind, MESSAGE_OK);
            } else {
                EXPECT_TRUE(g_messageQueue.empty());
            }
            // A display reset keeps the skin in use and says nothing again.
            game.ReleaseGraphics();
            ASSERT_TRUE(game.LoadGraphics());
            EXPECT_STREQ(game.ms_skinName, c.used);
            EXPECT_EQ(game.m_skin.Image(SKIN_GENERAL_MIDDLE)->Path(), used + "Buttons/general_middle.bmp");
            EXPECT_EQ(g_messageQueue.size(), c.message[0] ? 1u : 0u);
            EXPECT_TRUE(WriteSettings());
        }
        std::ifstream file(options + "/talv.ini");
        std::string first;
        std::getline(file, first);
        EXPECT_EQ(first, c.used) << "the skin written back";
    }
    ResetSettings();
    fs::remove_all(options);
}

// A font face that cannot be opened is named at start-up with the package
// that installs it, once a run; start-up goes on.
TEST(ShellResources, AMissingFontFaceIsNamedWithItsPackage)
{
    EXPECT_EQ(FontFilePath(FONT_FACE_BOLD), FONT_FILE_BOLD);
    EXPECT_EQ(FontFilePath(FONT_FACE_BOLD_OBLIQUE), FONT_FILE_BOLD_OBLIQUE);
    const std::string boldBox = std::string("Error: Error: Failed to create fonts. Game will not function correctly. "
                                            "The font file ");
    struct Case {
        bool bold, oblique;
    } cases[] = {{true, false}, {false, true}, {false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bold " << c.bold << ", oblique " << c.oblique);
        std::string fonts = MakeTempFolder("fonts");
        if (c.bold)
            fs::create_symlink(FONT_FILE_BOLD, fonts + FONT_FACE_BOLD.ms_file);
        if (c.oblique)
            fs::create_symlink(FONT_FILE_BOLD_OBLIQUE, fonts + FONT_FACE_BOLD_OBLIQUE.ms_file);
        SetFontFolder(fonts);
        testing::internal::CaptureStderr();
        {
            CHeadlessGame headless;
            EXPECT_TRUE(headless.Ok());
            CGame& game = headless.Game();
            EXPECT_EQ(g_fontsFailed, c.bold ? 0 : 1);
            EXPECT_EQ(headless.System().m_systemFont.IsValid(), c.bold);
            EXPECT_EQ(game.m_captionFont.IsValid(), c.bold);
            EXPECT_EQ(game.m_italicFont.IsValid(), c.oblique);
            EXPECT_EQ(game.m_largeNavFont.IsValid(), c.oblique);
            // Fonts are made again after a display reset: no second box.
            game.ReleaseGraphics();
            game.LoadGraphics();
        }
        std::string err = testing::internal::GetCapturedStderr();
        struct Face {
            const CFontFace& face;
            bool present;
            const char* effect;
        } faces[] = {{FONT_FACE_BOLD, c.bold, "no text can be shown"},
                     {FONT_FACE_BOLD_OBLIQUE, c.oblique, "italic text is not shown"}};
        for (const Face& f : faces) {
            std::string box = boldBox + fonts + f.face.ms_file + " could not be opened, so " + f.effect +
                              ". It is installed by the package " + f.face.ms_package + " (apt-get install " +
                              f.face.ms_package + ").";
            size_t at = err.find(box);
            if (f.present) {
                EXPECT_EQ(at, std::string::npos) << err;
            } else {
                EXPECT_NE(at, std::string::npos) << err;
                EXPECT_EQ(err.find(box, at + 1), std::string::npos) << "one box a run: " << err;
            }
        }
        if (c.bold && c.oblique) {
            EXPECT_EQ(err.find("font"), std::string::npos) << err;
        }
        SetFontFolder("");
        g_fontsFailed = 0;
        fs::remove_all(fonts);
    }
}

} // namespace

// The world chooses flags, badges and sounds by their place in the loaded
// lists; those places must hold the files meant, and once the shell is up
// the world's routines draw and play through it.
TEST(ShellResources, TheWorldsPictureAndSoundChoicesReachTheLoadedLists)
{
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 18}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(std::string(res::LOADED_PICTURES[GetCountryFlagSprite(id, 1)]),
                  "graphics/pics/flags/" + std::to_string(id) + "s.bmp");
        EXPECT_EQ(std::string(res::LOADED_PICTURES[GetCountryFlagSprite(id, 0)]),
                  "graphics/pics/flags/" + std::to_string(id) + ".bmp");
    }
    const char* const badges[] = {"nsw", "qld", "sa", "tas", "vic", "wa"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(std::string(res::LOADED_PICTURES[GetTeamBadgeSprite(1101 + i)]),
                  std::string("graphics/logos/states/") + badges[i] + "180.bmp");
    EXPECT_EQ(std::string(res::LOADED_PICTURES[34]), "graphics/sprites/icon_ball.bmp");
    EXPECT_EQ(std::string(res::LOADED_PICTURES[35]), "graphics/sprites/icon_bat.bmp");

    {
        CHeadlessGame headless;
        ASSERT_TRUE(headless.Ok());
        ASSERT_NE(g_mediaHooks.m_drawScaled, nullptr);
        ASSERT_NE(g_mediaHooks.m_playSound, nullptr);
        ASSERT_NE(g_mediaHooks.m_stopAllSounds, nullptr);
        CCanvas& canvas = headless.System().Canvas();
        const uint32_t background = 0xFF123456;
        canvas.Clear(background);
        DrawTeamBadge(1101, 0, 100, 100, 40, 40);
        int inside = 0, outside = 0;
        for (int y = 0; y < CANVAS_HEIGHT; ++y)
            for (int x = 0; x < CANVAS_WIDTH; ++x)
                if (canvas.At(x, y) != background)
                    ++(x >= 100 && x < 140 && y >= 100 && y < 140 ? inside : outside);
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
        StopAllSounds(); // reaches every loaded sound, with or without a device
    }
    // The game's resources are gone: the hooks no longer point at them.
    EXPECT_EQ(g_mediaHooks.m_drawScaled, nullptr);
    EXPECT_EQ(g_mediaHooks.m_playSound, nullptr);
}

} // namespace resourcestest
