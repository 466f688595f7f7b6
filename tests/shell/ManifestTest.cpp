// The generated game folder holds every picture and sound the shell loads,
// under its exact name, and each one loads the way the game loads it.
#include "shell/frontend/ResourceList.h"
#include "shell/gui/Skin.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/Headless.h"
#include "shell/platform/Sound.h"
#include "shell/platform/Sprite.h"
#include "shell/platform/Wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace manifesttest {

namespace {

namespace fs = std::filesystem;

std::string GameDir() { return std::string(KB_GAME_DIR_PATH) + "/"; }

std::string FrameImage(size_t index, const char* skin)
{
    char path[256];
    std::snprintf(path, sizeof path, res::FRAME_IMAGE_FORMATS[index], skin);
    return path;
}

std::string SkinImage(int code)
{
    return SkinImageInSkinFolder(code) ? std::string(SKIN_ROOT) + "/" + DEFAULT_SKIN_NAME + "/" + SKIN_IMAGE_FILES[code - 1]
                                       : std::string(SKIN_IMAGE_FILES[code - 1]);
}

// The name exactly as the folder lists it (a differently cased file would
// be found by a case-blind file system but not by ours).
bool ListedWithExactName(const std::string& relative)
{
    fs::path full = fs::path(GameDir()) / relative;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(full.parent_path(), error))
        if (entry.path().filename() == full.filename())
            return true;
    return false;
}

CSprite Load(const std::string& relative)
{
    CSprite sprite;
    sprite.LoadFromFile(GameDir() + relative);
    return sprite;
}

std::vector<int16_t> ReadSamples(const std::string& relative)
{
    CWaveReader reader;
    std::vector<int16_t> samples;
    if (reader.Open((GameDir() + relative).c_str()) != SOUND_OK || reader.Format().mi_bitsPerSample != 16)
        return samples;
    std::vector<uint8_t> bytes(reader.DataSize());
    uint32_t got = 0;
    if (reader.Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &got) != SOUND_OK || got != bytes.size())
        return samples;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        samples.push_back(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return samples;
}

} // namespace

TEST(Manifest, EveryPictureExistsUnderItsExactNameAndLoads)
{
    std::set<std::string> all = res::PictureFiles(DEFAULT_SKIN_NAME);
    // The shared list, the sprites, the shell images, the four frame
    // pictures and the skin's own files (its placeholder is in the list).
    EXPECT_GE(all.size(), 150u);
    for (const std::string& path : all) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(ListedWithExactName(path));
        CSprite sprite = Load(path);
        EXPECT_TRUE(sprite.IsLoaded());
        EXPECT_GT(sprite.mi_width, 0);
        EXPECT_GT(sprite.mi_height, 0);
    }
}

TEST(Manifest, TheStdSkinLoadsWhole)
{
    CSkin skin;
    EXPECT_EQ(skin.Load(DEFAULT_SKIN_NAME, GameDir()), 0);
}

// Pictures whose size the drawing code fixes: the frame pictures fill the
// surface between them, the view's markers are drawn 8 (players) or 4
// (ball) pixels up and left of their point, skin pieces tile at fixed steps.
TEST(Manifest, PicturesHaveTheSizesTheirDrawingAssumes)
{
    struct SSize {
        std::string ms_path;
        int mi_width;  // 0: any
        int mi_height; // 0: any
    };
    std::vector<SSize> sizes = {
        {FrameImage(res::FRAME_HEADER, DEFAULT_SKIN_NAME), 1024, 81},
        {FrameImage(res::FRAME_NAVBAR, DEFAULT_SKIN_NAME), 1024 - 207, 0},
        {FrameImage(res::FRAME_SIDEBAR, DEFAULT_SKIN_NAME), 0, 723 - 81},
        {FrameImage(res::FRAME_FOOTER, DEFAULT_SKIN_NAME), 1024, 768 - 723},
        {res::BACKGROUND_PICTURE, 1024, 768},
        {res::LOGO_PICTURE, 1024, 768},
    };
    for (int i = 0; i < 5; ++i)
        sizes.push_back({res::VIEW2D_SPRITES[i], 16, 16}); // the players
    for (int i = 5; i < 14; ++i)
        sizes.push_back({res::VIEW2D_SPRITES[i], 8, 8}); // balls and the shadow
    for (int i : {14, 17})
        sizes.push_back({res::VIEW2D_SPRITES[i], 16, 16}); // the umpires
    // Skin pieces at the widths the widgets tile them by. Navigation
    // buttons are the screens' page tabs, 33 pixels high.
    for (int code = 1; code < SKIN_BAD_1; ++code) {
        if (!SKIN_IMAGE_FILES[code - 1])
            continue;
        bool nav = code >= SKIN_NAV_OVER_LEFT && code <= SKIN_NAV_CLICKED_RIGHT;
        sizes.push_back({SkinImage(code), SKIN_IMAGE_SIZES[code - 1].mi_width,
                         nav ? 33 : SKIN_IMAGE_SIZES[code - 1].mi_height});
    }
    for (const SSize& s : sizes) {
        SCOPED_TRACE(s.ms_path);
        CSprite sprite = Load(s.ms_path);
        ASSERT_TRUE(sprite.IsLoaded());
        if (s.mi_width) {
            EXPECT_EQ(sprite.mi_width, s.mi_width);
        }
        if (s.mi_height) {
            EXPECT_EQ(sprite.mi_height, s.mi_height);
        }
    }
}

// The ground and the field editor's picture share the match's field units:
// the boundary circle is centred on (394, 280) with radius 262, so the
// rope is white there and grass lies just inside it.
TEST(Manifest, TheGroundsBoundaryLiesWhereTheMatchPutsIt)
{
    for (const char* path : {res::PITCH_PICTURE, res::FIELD_EDITOR_PICTURE}) {
        SCOPED_TRACE(path);
        CCanvas canvas;
        canvas.Clear(0xFF000000);
        CSprite sprite = Load(path);
        ASSERT_TRUE(sprite.IsLoaded());
        sprite.Draw(canvas, 0, 0);
        auto isWhite = [&](int x, int y) {
            uint32_t p = canvas.At(x, y);
            return ((p >> 16) & 0xFF) >= 0xE0 && ((p >> 8) & 0xFF) >= 0xE0 && (p & 0xFF) >= 0xE0;
        };
        auto isGreen = [&](int x, int y) {
            uint32_t p = canvas.At(x, y);
            return ((p >> 8) & 0xFF) > ((p >> 16) & 0xFF) + 30 && ((p >> 8) & 0xFF) > (p & 0xFF) + 30;
        };
        // Rope at the four compass points, grass a few pixels inside.
        EXPECT_TRUE(isWhite(394 + 263, 280));
        EXPECT_TRUE(isWhite(394 - 263, 280));
        EXPECT_TRUE(isWhite(394, 280 + 263));
        EXPECT_TRUE(isWhite(394, 280 - 263));
        EXPECT_TRUE(isGreen(394 + 250, 280));
        EXPECT_TRUE(isGreen(394, 280 - 250));
    }
}

TEST(Manifest, EverySoundIsA22050Hz16BitWaveTheMixerTakes)
{
    UseHeadlessDrivers();
    CSoundPlayer player;
    ASSERT_EQ(player.Initialize(), SOUND_OK);
    ASSERT_EQ(player.SetPrimaryFormat(2, 22050, 16), SOUND_OK);
    for (const char* path : res::SOUND_FILES) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(ListedWithExactName(path));
        CWaveReader reader;
        ASSERT_EQ(reader.Open((GameDir() + path).c_str()), SOUND_OK);
        EXPECT_EQ(reader.Format().mi_formatTag, WAVE_FORMAT_PCM);
        EXPECT_EQ(reader.Format().mi_samplesPerSec, 22050u);
        EXPECT_EQ(reader.Format().mi_bitsPerSample, 16);
        EXPECT_GT(reader.DataSize(), 0u);
        std::unique_ptr<CSound> sound;
        EXPECT_EQ(player.CreateSound(&sound, (GameDir() + path).c_str(), 0, 1), SOUND_OK);
        EXPECT_TRUE(sound);
    }
    player.Release();
}

// A looped sound runs from its last sample into its first with a step like
// those inside it; a sound played once starts and ends at silence, so
// neither clicks.
TEST(Manifest, LoopedSoundsJoinSeamlesslyAndOthersStartAndEndSilent)
{
    std::set<int> looped;
    for (const res::CEventSound& e : res::EVENT_SOUNDS)
        if (e.mb_looping)
            looped.insert(e.mi_sound);
    EXPECT_EQ(looped, (std::set<int>{24, 25, 26, 28, 30, 31}));
    for (int i = 0; i < static_cast<int>(res::SOUND_COUNT); ++i) {
        SCOPED_TRACE(res::SOUND_FILES[i]);
        std::vector<int16_t> s = ReadSamples(res::SOUND_FILES[i]);
        ASSERT_GT(s.size(), 1000u);
        double stepSquares = 0;
        int peak = 0;
        for (size_t k = 1; k < s.size(); ++k) {
            double step = s[k] - s[k - 1];
            stepSquares += step * step;
            peak = std::max(peak, std::abs(static_cast<int>(s[k])));
        }
        double rmsStep = std::sqrt(stepSquares / static_cast<double>(s.size() - 1));
        EXPECT_GT(peak, 8000); // clearly audible
        if (looped.count(i)) {
            // A jump between unrelated samples of a crowd's murmur is several
            // times the typical step.
            EXPECT_LE(std::abs(s.front() - s.back()), 3.0 * rmsStep);
        } else {
            EXPECT_LE(std::abs(static_cast<int>(s.front())), 330);
            EXPECT_LE(std::abs(static_cast<int>(s.back())), 330);
        }
    }
}

TEST(Manifest, EventSoundsFollowTheSoundTable)
{
    struct SCase {
        int32_t mi_event;
        int32_t mi_sound;
        bool mb_looping;
    };
    const SCase cases[] = {{121, 0, false}, {125, 4, false},  {126, 5, false},  {143, 11, false},
                           {147, 15, false}, {103, 16, false}, {105, 17, false}, {154, 24, true},
                           {156, 26, true},  {157, 27, false}, {158, 28, true},  {160, 30, true},
                           {161, 31, true},  {162, 30, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mi_event);
        const res::CEventSound* e = res::FindEventSound(c.mi_event);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->mi_sound, c.mi_sound);
        EXPECT_EQ(e->mb_looping != 0, c.mb_looping);
    }
    for (int32_t silent : {101, 120, 130, 140, 163, 170, 171})
        EXPECT_EQ(res::FindEventSound(silent), nullptr) << silent;
}

} // namespace manifesttest
