// Skins: the picture table, loading from a skin folder, the codes of
// failures, names that are not plain folder names, and widgets drawing the
// loaded pictures into the canvas.
#include "WidgetTestKit.h"

#include "shell/gui/Button.h"
#include "shell/gui/TickBox.h"

#include <unistd.h>

#include <filesystem>
#include <set>

namespace widgetskintest {

namespace fs = std::filesystem;

namespace {

// Each picture is one colour that tells its code.
uint32_t CodeColour(int code)
{
    // Code 73 gives 73 * 3 = 219 (0xDB) in red, a fixed 0x40 in green and 73 (0x49) in blue:
    // 0xFFDB4049. The red byte would overflow from code 86 on. The fixed green keeps every code
    // apart from the black the canvas is cleared to.
    return 0xFF000000u | (static_cast<uint32_t>(code) * 3u << 16) | 0x4000u | static_cast<uint32_t>(code);
}

// Gives each test a throwaway game folder, which WriteSkin fills with pictures for CSkin::Load to
// read back.
class WidgetSkinTest : public WidgetStage {
protected:
    void SetUp() override
    {
        WidgetStage::SetUp();
        // The process id keeps test processes running side by side out of each other's folder.
        m_dir = fs::temp_directory_path() / ("kb_skin_" + std::to_string(getpid()));
        fs::create_directories(m_dir);
        ms_gameDir = m_dir.string() + "/";
    }
    void TearDown() override
    {
        fs::remove_all(m_dir);
        WidgetStage::TearDown();
    }
    fs::path ImagePath(const char* skin, int code) const
    {
        // Codes count from 1, the table from 0. The entry must not be null, so WriteSkin skips
        // unused codes before it asks for a path. Pictures outside the skin folder lie straight
        // under the game folder and are shared by all skins.
        const char* file = SKIN_IMAGE_FILES[code - 1];
        return SkinImageInSkinFolder(code) ? m_dir / SKIN_ROOT / skin / file : m_dir / file;
    }
    // Every picture of the skin at its intended size.
    void WriteSkin(const char* skin)
    {
        for (int code = 1; code <= SKIN_IMAGE_COUNT; ++code) {
            if (!SKIN_IMAGE_FILES[code - 1])
                continue;
            fs::path path = ImagePath(skin, code);
            // Table names carry a subfolder, as in "TickBox/tickbox_checked.bmp", and SDL_SaveBMP
            // creates no folders.
            fs::create_directories(path.parent_path());
            const CSkinImageSize& size = SKIN_IMAGE_SIZES[code - 1];
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size.mi_width, size.mi_height, 24,
                                                            SDL_PIXELFORMAT_RGB24);
            ASSERT_NE(s, nullptr);
            uint32_t c = CodeColour(code);
            // SDL_MapRGB packs the channels in the surface's own byte order; the alpha of
            // CodeColour has no place in a 24-bit picture.
            SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
            ASSERT_EQ(SDL_SaveBMP(s, path.string().c_str()), 0);
            SDL_FreeSurface(s);
        }
    }

    fs::path m_dir;
    std::string ms_gameDir;
};

TEST_F(WidgetSkinTest, TableHoldsFiftySixPicturesInTheirFolders)
{
    int used = 0;
    std::set<std::string> folders;
    for (int code = 1; code <= SKIN_IMAGE_COUNT; ++code) {
        const char* file = SKIN_IMAGE_FILES[code - 1];
        // Two codes and the run of nineteen make 21 without a picture; each must have a null file
        // and no width.
        bool unused = code == 13 || code == 14 || (code >= 39 && code <= 57);
        EXPECT_EQ(file == nullptr, unused) << code;
        EXPECT_EQ(SKIN_IMAGE_SIZES[code - 1].mi_width > 0, !unused) << code;
        if (!file)
            continue;
        ++used;
        std::string path = file;
        // Only the part before the first slash counts, so "TickBox/tickbox_checked.bmp" adds
        // "TickBox". Shared pictures are left out, which is why "graphics" is not among the
        // expected folders.
        if (SkinImageInSkinFolder(code))
            folders.insert(path.substr(0, path.find('/')));
        EXPECT_EQ(path.find('\\'), std::string::npos);
    }
    EXPECT_EQ(used, SKIN_IMAGES_USED);
    EXPECT_EQ(folders, (std::set<std::string>{"Buttons", "Dialog", "DropDown", "Header", "Scrollbar", "TickBox"}));
    EXPECT_STREQ(SKIN_IMAGE_FILES[SKIN_TICKBOX_CHECKED - 1], "TickBox/tickbox_checked.bmp");
    EXPECT_STREQ(SKIN_IMAGE_FILES[SKIN_VSCROLL_LEFT - 1], SKIN_IMAGE_FILES[SKIN_HSCROLL_LEFT - 1]);
    EXPECT_STREQ(SKIN_IMAGE_FILES[SKIN_BAD_2 - 1], "graphics/bad.bmp");
}

TEST_F(WidgetSkinTest, LoadsEveryPictureAndReportsTheFirstMissingOne)
{
    WriteSkin("std");
    CSkin skin;
    ASSERT_EQ(skin.Load("std", ms_gameDir), 0);
    for (int code = 1; code <= SKIN_IMAGE_COUNT; ++code) {
        // An unused code within the range still yields a sprite, merely an unloaded one; null is
        // kept for codes outside the range.
        const CSprite* image = skin.Image(code);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->IsLoaded(), SKIN_IMAGE_FILES[code - 1] != nullptr) << code;
        if (image->IsLoaded()) {
            EXPECT_EQ(image->mi_width, SKIN_IMAGE_SIZES[code - 1].mi_width);
            EXPECT_EQ(image->mi_height, SKIN_IMAGE_SIZES[code - 1].mi_height);
        }
    }
    EXPECT_EQ(skin.Image(0), nullptr);
    EXPECT_EQ(skin.Image(78), nullptr);
    skin.Release();
    EXPECT_FALSE(skin.Image(1)->IsLoaded());
    skin.Release(); // twice is harmless

    // The picture whose file is deleted, and the code Load must then return.
    struct Case {
        int removed;
        int code;
    } cases[] = {{SKIN_TICKBOX_CHECKED, 73}, {SKIN_DIALOG_TOP_MIDDLE, 1}, {SKIN_HSCROLL_LEFT, 60},
                 {SKIN_BAD_1, 76}};
    for (const Case& c : cases) {
        // Writing the whole skin again puts back the file the previous case removed, so each case
        // lacks exactly one.
        WriteSkin("mine");
        fs::remove(ImagePath("mine", c.removed));
        CSkin user;
        EXPECT_EQ(user.Load("mine", ms_gameDir), c.code);
        // Loading stopped there: the pictures after it stay unloaded.
        if (c.code < SKIN_IMAGE_COUNT) {
            EXPECT_FALSE(user.Image(SKIN_IMAGE_COUNT)->IsLoaded());
        }
        // When code 1 fails there is no earlier picture to look at; otherwise those loaded before
        // the failure stay loaded.
        if (c.code > 1) {
            EXPECT_TRUE(user.Image(1)->IsLoaded());
        }
    }
}

TEST_F(WidgetSkinTest, OnlyPlainFolderNamesAreLoaded)
{
    // Load also returns 1 when the first picture is missing, so a complete "std" must exist for
    // the refusal of "std/" to mean anything.
    WriteSkin("std");
    // A skin whose pictures sit one folder up must not be reachable.
    fs::create_directories(m_dir / "graphics" / "evil");
    for (const char* name : {"", ".", "..", "../gui/std", "std/", "a\\b", "c:std", "std\n"}) {
        CSkin skin;
        EXPECT_EQ(skin.Load(name, ms_gameDir), 1) << name;
        EXPECT_FALSE(skin.Image(1)->IsLoaded());
    }
    EXPECT_EQ(CSkin().Load(nullptr, ms_gameDir), 1);
    EXPECT_TRUE(IsPlainSkinName("std"));
    EXPECT_TRUE(IsPlainSkinName("Blue Steel"));
    // Leading dots alone do not disqualify a name; only "." and ".." as whole names do.
    EXPECT_TRUE(IsPlainSkinName("..x"));
}

TEST_F(WidgetSkinTest, WidgetsDrawTheLoadedPicturesIntoTheCanvas)
{
    WriteSkin("std");
    // The stage's SetUp made m_skin the panel's skin, so the widgets added below draw from it.
    ASSERT_EQ(m_skin.Load("std", ms_gameDir), 0);
    m_system.Canvas().Clear(0xFF000000u);
    g_widgetDrawLog = nullptr;

    CButton button;
    button.SetRect(100, 50, 30, 20);
    // With no caption, no text can cover the sampled pixels.
    button.SetCaption("");
    m_panel.AddWidget(&button);
    CTickBox box;
    box.SetRect(200, 50, 20, 20);
    box.mb_checked = 1;
    m_panel.AddWidget(&box);
    m_panel.Draw();

    const CCanvas& canvas = m_system.Canvas();
    // The button spans x 100 to 129 and y 50 to 69, in three parts ten pixels wide: left from 100,
    // middle from 110, right from 120. Both ends of each part are sampled, and x 130 is the first
    // column outside.
    EXPECT_EQ(canvas.At(100, 50), CodeColour(SKIN_GENERAL_LEFT));
    EXPECT_EQ(canvas.At(109, 69), CodeColour(SKIN_GENERAL_LEFT));
    EXPECT_EQ(canvas.At(110, 60), CodeColour(SKIN_GENERAL_MIDDLE));
    EXPECT_EQ(canvas.At(119, 60), CodeColour(SKIN_GENERAL_MIDDLE));
    EXPECT_EQ(canvas.At(120, 60), CodeColour(SKIN_GENERAL_RIGHT));
    EXPECT_EQ(canvas.At(129, 60), CodeColour(SKIN_GENERAL_RIGHT));
    EXPECT_EQ(canvas.At(130, 60), 0xFF000000u);
    // The box spans x 200 to 219, so 210 is inside it and 220 must still show the cleared canvas.
    EXPECT_EQ(canvas.At(210, 60), CodeColour(SKIN_TICKBOX_CHECKED));
    EXPECT_EQ(canvas.At(220, 60), 0xFF000000u);
    m_skin.Release();
}

} // namespace

} // namespace widgetskintest
