// The shell's shared resources: pictures, fonts, the skin, sounds and the
// controls of the shell frame. Pictures and fonts are the display-dependent
// half: released before a display reset and loaded again after it.
#include "shell/frontend/Resources.h"

#include "engine/Match.h"

#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/QuickLinks.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/Window.h"
#include "shell/platform/Clock.h"
#include "shell/platform/System.h"
#include "world/RecordBooks.h"
#include "world/SmallRoutines.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>

// These plain pointers own their sprites. They are null until LoadGraphics makes them, and
// ReleaseView2DSprites deletes them and sets them back to null. After a load each entry points to
// a sprite even when its file could not be read.
CSprite* g_view2DSprites[res::VIEW2D_SPRITE_COUNT] = {};
CShellControls g_shellControls;

// The List-A and one-day international menus are both built from these rows. The array size is
// fixed by the header, so a row removed without lowering the count would leave an entry with null
// text at the end.
const CRecordMenuRow RECORD_MENU_ROWS[RECORD_MENU_ROW_COUNT] = {
    {"Highest Winning Margin By Runs", 121}, {"Narrowest Winning Margin By Runs", 122},
    {"Highest Innings Total", 104},          {"Highest Match Aggregate", 108},
    {"Lowest Completed Innings Total", 106}, {"Lowest Match Aggregate", 107},
    {"Highest Individual Score", 101},       {"Highest Partnerships", 100},
    {"Fastest 50 (by balls)", 102},          {"Fastest 100 (by balls)", 103},
    {"Best Bowling (Match)", 111},
};

// The ids are the same as in the shorter table, plus 120, 123, 105 and 110, which makes 11 + 4 =
// 15 rows. An id therefore doesn't tell which book is meant: that follows from the menu the row is
// in.
const CRecordMenuRow LONG_GAME_RECORD_MENU_ROWS[LONG_GAME_RECORD_MENU_ROW_COUNT] = {
    {"Highest Winning Margin By An Innings", 120}, {"Highest Winning Margin By Runs", 121},
    {"Narrowest Winning Margin By Runs", 122},     {"Closest Draw By Runs Remaining", 123},
    {"Highest Innings Total", 104},                {"Highest Fourth Innings Total To Win", 105},
    {"Highest Match Aggregate", 108},              {"Lowest Completed Innings Total", 106},
    {"Lowest Match Aggregate", 107},               {"Highest Individual Score", 101},
    {"Highest Partnerships", 100},                 {"Fastest 50 (by balls)", 102},
    {"Fastest 100 (by balls)", 103},               {"Best Bowling (Innings)", 110},
    {"Best Bowling (Match)", 111},
};

int RecordMenuIcon(int32_t page)
{
    // 110 and 111 are the two Best Bowling rows. Any other id, a new one included, gets the bat:
    // 104 gives 35, 110 gives 34.
    return page == 110 || page == 111 ? RECORD_MENU_BOWLING_ICON : RECORD_MENU_ICON;
}

namespace {

constexpr const char* GAME_TITLE = "Kestrelbay Cup Manager";

// The folder is a static inside the function, so it is constructed on first use, even if that
// happens while other globals are still being initialised. The reference returned is writable,
// which is how SetGameFolder changes it.
std::string& GameFolderText()
{
    static std::string folder;
    return folder;
}

// Ties a font member of CGame to the way it is created. CreateFonts and ReleaseFonts walk the same
// table through the member pointer, so a font added to it is both created and released without
// further code.
struct CFontChoice {
    CFont CGame::*m_font;
    int mi_height;
    bool mb_heavy;
    bool mb_italic;
};

// The shell's named fonts. Heights are pixel heights of a line. The two of
// 12 pixels are the steps a name takes in a narrow place before it gives
// way to a shorter form.
const CFontChoice GAME_FONTS[] = {
    {&CGame::m_titleFont, 15, false, false},   {&CGame::m_secondTextFont, 15, false, false},
    {&CGame::m_heavyFont, 15, true, false},    {&CGame::m_headlineFont, 34, false, false},
    {&CGame::m_smallFont, 14, false, false},   {&CGame::m_hintFont, 15, false, false},
    {&CGame::m_italicFont, 15, false, true},   {&CGame::m_largeFont, 28, false, false},
    {&CGame::m_captionFont, 15, false, false}, {&CGame::m_largeNavFont, 17, false, true},
    {&CGame::m_smallItalicFont, 12, false, true}, {&CGame::m_tinyFont, 12, false, false},
};
// The system font belongs to g_pSystem and not to CGame, so it can't be in the table above.
// CreateFonts and ReleaseGraphics handle it separately.
constexpr int SYSTEM_FONT_HEIGHT = 15;

// The start-up box that names a file that would not load.
void ReportMissingFile(const char* format, const char* path, bool warning)
{
    // The format must take exactly one string, the path. A text of more than 399 characters is cut
    // off, not written past the buffer.
    char text[400];
    std::snprintf(text, sizeof text, format, path);
    ShowStartupBox(GAME_TITLE, text, warning);
}

// Null entries are skipped, so this may run before the first load and twice in a row. LoadGraphics
// relies on that, as it calls this before making new sprites.
void ReleaseView2DSprites()
{
    // The loop variable is a reference to the pointer: with a copy, the null below would not reach
    // the array and the next call would delete the same sprite again.
    for (CSprite*& sprite : g_view2DSprites) {
        if (sprite)
            sprite->Release();
        delete sprite;
        sprite = nullptr;
    }
}

// Takes ownership of the button NewButton returns, so that resetting the pointer in
// g_shellControls deletes it.
std::unique_ptr<CButton> OwnedButton(int x, int y, int width, int height, const char* caption, const char* hint)
{
    return std::unique_ptr<CButton>(NewButton(x, y, width, height, caption, hint));
}

std::unique_ptr<CTickBox> MakeTickBox(int x, int y)
{
    auto box = std::make_unique<CTickBox>();
    box->SetRect(x, y, 30, 30);
    return box;
}

// The skin folders under graphics/gui, in directory order, for the skin
// drop-down. Only plain folder names are offered.
void FillSkinRows(CDropDown& dropDown)
{
    // A skin root that can't be opened leaves the drop-down without rows. The ids count the
    // offered folders from 0 in the order readdir returns them, which is not sorted, so an id must
    // not be stored as a lasting name for a skin.
    std::string root = GameFilePath(SKIN_ROOT);
    DIR* dir = opendir(root.c_str());
    if (!dir)
        return;
    int32_t id = 0;
    while (const dirent* entry = readdir(dir)) {
        if (!IsPlainSkinName(entry->d_name))
            continue;
        // Opening the entry as a directory is the test for a folder: a plain file fails here and
        // is passed over without using up an id.
        std::string path = root + "/" + entry->d_name;
        DIR* sub = opendir(path.c_str());
        if (!sub)
            continue;
        // The handle has served its purpose as a test. Without this close, each skin folder would
        // keep a file descriptor open.
        closedir(sub);
        dropDown.AddRow(entry->d_name, id++);
    }
    closedir(dir);
}

} // namespace

void SetGameFolder(const std::string& folder)
{
    GameFolderText() = folder;
    // GameFilePath joins by plain concatenation, so the separator is added here: "data" becomes
    // "data/", while "data/" stays as it is. An empty folder stays empty, since a lone '/' would
    // turn the relative paths into absolute ones.
    if (!folder.empty() && folder.back() != '/')
        GameFolderText() += '/';
}

const std::string& GameFolder()
{
    return GameFolderText();
}

// The relative path must not be null and should not begin with '/'. With the folder "data/",
// "graphics/pics/logo.bmp" gives "data/graphics/pics/logo.bmp".
std::string GameFilePath(const char* relative)
{
    return GameFolderText() + relative;
}

// Both are defined here because the header only forward-declares the widget classes, and a
// unique_ptr needs the complete class to delete its object. Defaulting them in the header would
// break files that don't include the widget headers.
CShellControls::CShellControls() = default;
CShellControls::~CShellControls() = default;

CButton* CShellControls::Buttons(int index) const
{
    // The table holds addresses of the unique_ptrs, which can't be copied. Index 0 is m_continue
    // and 11 is m_forward. A new button needs a place here, a higher BUTTON_COUNT and an entry in
    // the list that FreeAll resets.
    const std::unique_ptr<CButton>* buttons[BUTTON_COUNT] = {
        &m_continue, &m_options, &m_exit, &m_news, &m_squad, &m_cup,
        &m_playerSearch, &m_records, &m_jobs, &m_gotoNextMatch, &m_back, &m_forward,
    };
    // Null has two meanings: the index is outside 0 to 11, or the button is not built at the
    // moment.
    return index >= 0 && index < BUTTON_COUNT ? buttons[index]->get() : nullptr;
}

CPopupMenu* CShellControls::DomesticMenu(int32_t countryId) const
{
    // Country ids start at 1 and the array at 0, so id 1 is slot 0 and id 10 is slot 9.
    if (countryId < 1 || countryId > DOMESTIC_MENU_COUNT)
        return nullptr;
    return m_domesticMenus[countryId - 1].get();
}

std::vector<CPopupMenu*> CShellControls::QuickLinkMenus() const
{
    std::vector<CPopupMenu*> menus;
    // Menus not built are left out instead of returned as null, so callers can use each pointer
    // unchecked, but a position in the result identifies a menu only when all fourteen exist.
    for (const auto* menu : {&m_internationalMenu, &m_competitionsMenu, &m_nationsMenu, &m_furtherMenu})
        if (*menu)
            menus.push_back(menu->get());
    for (const auto& menu : m_domesticMenus)
        if (menu)
            menus.push_back(menu.get());
    return menus;
}

CPopupMenu* CShellControls::RecordMenu(int32_t recordClass) const
{
    // The class numbers are those encoded in the record books menu's row ids, so a change here
    // must go with the loop in CreateResources that makes those rows.
    switch (recordClass) {
    case 1: return m_firstClassRecordMenu.get();
    case 2: return m_testRecordMenu.get();
    case 3: return m_recordMenu.get();
    case 4: return m_odiRecordMenu.get();
    default: return nullptr;
    }
}

std::vector<CPopupMenu*> CShellControls::RecordMenus() const
{
    std::vector<CPopupMenu*> menus;
    // Before CreateResources has built the menus and after FreeAll the result is empty.
    // ReleaseGraphics and RefreshRecordMenuIcons can therefore loop over it without checking
    // whether the frame exists.
    for (int32_t recordClass = 1; recordClass <= 4; ++recordClass)
        if (CPopupMenu* menu = RecordMenu(recordClass))
            menus.push_back(menu);
    return menus;
}

// ------------------------------------------------------------------ fonts

void CGame::ReportMissingFontFace(const CFontFace& face)
{
    // The face is recognised by its address, not its contents. Callers must pass the global object
    // itself, since a copy of the bold face would be taken for the oblique one.
    const bool bold = &face == &FONT_FACE_BOLD;
    // A reference, so that setting it below marks the member. Each face has its own flag: a
    // missing oblique file doesn't hide the message for a missing bold one.
    uint8_t& reported = bold ? mb_boldFaceReported : mb_obliqueFaceReported;
    // Once a run: the fonts are created again after every display reset.
    if (reported)
        return;
    reported = 1;
    char text[600];
    std::snprintf(text, sizeof text,
                  "Error: Failed to create fonts. Game will not function correctly. The font file %s could not be "
                  "opened, so %s. It is installed by the package %s (apt-get install %s).",
                  FontFilePath(face).c_str(), bold ? "no text can be shown" : "italic text is not shown",
                  face.ms_package, face.ms_package);
    ShowStartupBox("Error", text, true);
}

bool CGame::CreateFonts()
{
    // Every face that cannot be opened is named, with the package that
    // installs it; without the upright face no text is drawn at all.
    const std::string boldPath = FontFilePath(FONT_FACE_BOLD);
    const std::string obliquePath = FontFilePath(FONT_FACE_BOLD_OBLIQUE);
    // The system font alone decides g_fontsFailed and the return value. A font of the table that
    // fails is reported but leaves both as they are.
    g_fontsFailed = g_pSystem->m_systemFont.Create(boldPath.c_str(), SYSTEM_FONT_HEIGHT, false) ? 0 : 1;
    if (g_fontsFailed)
        ReportMissingFontFace(FONT_FACE_BOLD);
    // The loop goes on after a failure, so the remaining fonts are still created. Three entries
    // use the oblique face; if its file is missing, all three fail but the flag in
    // ReportMissingFontFace keeps it to one box.
    for (const CFontChoice& choice : GAME_FONTS) {
        const CFontFace& face = choice.mb_italic ? FONT_FACE_BOLD_OBLIQUE : FONT_FACE_BOLD;
        const std::string& path = choice.mb_italic ? obliquePath : boldPath;
        if (!(this->*choice.m_font).Create(path.c_str(), choice.mi_height, choice.mb_heavy))
            ReportMissingFontFace(face);
    }
    return !g_fontsFailed;
}

// Releases the fonts of the table. The system font is not among them: ReleaseGraphics releases it
// right after calling this.
void CGame::ReleaseFonts()
{
    for (const CFontChoice& choice : GAME_FONTS)
        (this->*choice.m_font).Release();
}

// --------------------------------------------------------------- pictures

bool CGame::LoadShellSprite(const char* path)
{
    auto sprite = std::make_unique<CSprite>();
    if (!sprite->LoadFromFile(GameFilePath(path))) {
        ReportMissingFile("Error: Failed to load %s", path, true);
        return false;
    }
    // A sprite joins the list after it has loaded, and LoadGraphics stops at the first failure. So
    // the index in mv_loadedSprites equals the index in LOADED_PICTURES, with no gaps.
    mv_loadedSprites.push_back(std::move(sprite));
    return true;
}

bool CGame::LoadFrameImages(const char* skinName)
{
    // The order must be that of the FrameImage values, because the same index picks the path
    // format: 0 sidebar, 1 navigation bar, 2 footer, 3 header.
    CSprite* frames[res::FRAME_IMAGE_COUNT] = {&m_sidebar, &m_navBar, &m_footer, &m_header};
    bool all = true;
    for (size_t i = 0; i < res::FRAME_IMAGE_COUNT; ++i) {
        char path[300];
        std::snprintf(path, sizeof path, res::FRAME_IMAGE_FORMATS[i], skinName);
        frames[i]->Release();
        // The &= evaluates the load each time, whereas && would skip the remaining pictures after
        // the first failure. One missing picture makes the result false, but the other three are
        // still tried.
        all &= frames[i]->LoadFromFile(GameFilePath(path));
    }
    return all;
}

// Returns the code of the skin that was asked for, even when the standard skin was then loaded in
// its place. A positive code thus tells the caller that the request failed, not that there is no
// skin.
int32_t CGame::LoadSkinOrStandard(const char* name)
{
    m_skin.Release();
    int32_t code = m_skin.Load(name, GameFolder());
    // The standard skin itself is kept as far as it loaded: there is nothing
    // to fall back to.
    if (code > 0 && std::strcmp(name, DEFAULT_SKIN_NAME) != 0) {
        m_skin.Release();
        m_skin.Load(DEFAULT_SKIN_NAME, GameFolder());
    }
    return code;
}

void CGame::ChangeSkin(const char* name)
{
    // The drop-down is used without a check, so this must not be called before CreateResources has
    // built the controls or after FreeAll.
    CDropDown& dropDown = *g_shellControls.m_skinDropDown;
    // Choosing the skin already in use loads nothing and just closes the list.
    if (std::strcmp(name, ms_skinName) != 0) {
        int32_t code = LoadSkinOrStandard(name);
        if (code > 0) {
            dropDown.SetCaption(DEFAULT_SKIN_NAME);
            dropDown.Close();
            char text[80];
            std::snprintf(text, sizeof text, "Error loading new skin: Error code %d", code);
            QueueMessageBox(text, MESSAGE_OK);
            g_shellControls.m_optionsWindow->Hide();
            return;
        }
        if (!LoadFrameImages(name)) {
            LoadFrameImages(DEFAULT_SKIN_NAME);
        } else {
            // The new name is stored after both the skin and its four frame pictures have loaded.
            // LoadGraphics reads this name again after a display reset.
            std::snprintf(ms_skinName, sizeof ms_skinName, "%s", name);
            dropDown.SetCaption(ms_skinName);
        }
    }
    dropDown.Close();
}

bool CGame::LoadGraphics()
{
    // A device that isn't ready ends the attempt before anything is loaded or counted. The short
    // sleep keeps a caller that tries again in a loop from using the whole processor.
    if (g_pSystem->CheckDevice() != DEVICE_OK) {
        LoopClock().Sleep(50);
        return false;
    }
    // Counted before the pictures are loaded, so that ReleaseGraphics also takes down a load that
    // stopped halfway. If it were counted at the end, a missing picture would leave the fonts and
    // sprites loaded before it unreleased.
    ++g_graphicsLoadCount;
    // The skin name comes from the settings file: it names one folder under
    // graphics/gui and nothing else.
    if (std::strlen(ms_skinName) < 2 || !IsPlainSkinName(ms_skinName))
        std::snprintf(ms_skinName, sizeof ms_skinName, "%s", DEFAULT_SKIN_NAME);
    // A skin that is missing or incomplete gives way to the standard one for
    // the whole run (and so in the settings written at exit), as in the skin
    // selector; the message says so once the message box exists.
    if (int32_t code = LoadSkinOrStandard(ms_skinName); code > 0 && std::strcmp(ms_skinName, DEFAULT_SKIN_NAME) != 0) {
        char text[MESSAGE_TEXT_SIZE];
        std::snprintf(text, sizeof text, "Error loading skin %s: Error code %d. The standard skin is used instead.",
                      ms_skinName, code);
        // Kept as text because this runs before CreateResources makes the message box widgets;
        // CreateResources queues it afterwards and clears it.
        ms_skinProblem = text;
        std::snprintf(ms_skinName, sizeof ms_skinName, "%s", DEFAULT_SKIN_NAME);
    }
    // The panel points at the member itself. ChangeSkin reloads that same object in place, so it
    // has no need to set this pointer again.
    m_shellFramePanel.m_skin = &m_skin;

    // Pictures outside the loaded-picture list may be missing: they are
    // drawn as nothing then.
    ReleaseView2DSprites();
    for (size_t i = 0; i < res::VIEW2D_SPRITE_COUNT; ++i) {
        g_view2DSprites[i] = new CSprite();
        g_view2DSprites[i]->LoadFromFile(GameFilePath(res::VIEW2D_SPRITES[i]));
    }
    m_background.LoadFromFile(GameFilePath(res::BACKGROUND_PICTURE));
    m_pitch.LoadFromFile(GameFilePath(res::PITCH_PICTURE));
    m_fieldEditorPitch.LoadFromFile(GameFilePath(res::FIELD_EDITOR_PICTURE));
    g_pSystem->m_pointerSprite.LoadFromFile(GameFilePath(res::POINTER_PICTURE));
    g_pSystem->m_busyPointerSprite.LoadFromFile(GameFilePath(res::BUSY_POINTER_PICTURE));
    // A frame picture missing: the standard frame, as the skin selector does.
    if (!LoadFrameImages(ms_skinName) && std::strcmp(ms_skinName, DEFAULT_SKIN_NAME) != 0)
        LoadFrameImages(DEFAULT_SKIN_NAME);

    // The result is not used: missing fonts are reported and remembered in g_fontsFailed, but they
    // don't make the load fail as a missing shared picture does.
    CreateFonts();

    // Screens address these by position: every one must load.
    mv_loadedSprites.clear();
    for (const char* path : res::LOADED_PICTURES)
        if (!LoadShellSprite(path))
            return false;
    return true;
}

void CGame::ReleaseGraphics()
{
    // Makes a release without a matching load do nothing, for example when FreeAll follows a
    // release made for a display reset.
    if (g_graphicsLoadCount <= 0)
        return;
    --g_graphicsLoadCount;
    m_skin.Release();
    for (CSprite* sprite : {&m_background, &m_header, &m_sidebar, &m_navBar, &m_footer, &m_pitch,
                            &m_fieldEditorPitch, &g_pSystem->m_pointerSprite, &g_pSystem->m_busyPointerSprite})
        sprite->Release();
    ReleaseView2DSprites();
    // The record menus' rows show a loaded picture: they let go of it first.
    for (CPopupMenu* menu : g_shellControls.RecordMenus())
        for (CListRow& row : menu->mv_rows)
            row.ClearIcon();
    for (auto& sprite : mv_loadedSprites)
        sprite->Release();
    // This deletes the sprites, so a pointer taken from the list earlier is no longer valid. After
    // the next LoadGraphics such pointers must be fetched again.
    mv_loadedSprites.clear();
    ReleaseFonts();
    g_pSystem->m_systemFont.Release();
}

// The counterpart of the ClearIcon loop in ReleaseGraphics. The menus outlive a display reset but
// their pictures don't, so this must run after LoadGraphics has filled the list again; until then
// the rows have no icon.
void CGame::RefreshRecordMenuIcons()
{
    for (CPopupMenu* menu : g_shellControls.RecordMenus()) {
        for (CListRow& row : menu->mv_rows) {
            const int picture = RecordMenuIcon(row.mi_id);
            // The bat is picture 35, so it needs at least 36 loaded pictures. With a shorter list
            // the row gets no icon instead of a read past the end.
            row.SetIcon(picture < static_cast<int>(mv_loadedSprites.size()) ? mv_loadedSprites[picture].get()
                                                                           : nullptr);
        }
    }
}

// ----------------------------------------------------------------- sounds

bool CGame::LoadSound(const char* path)
{
    std::unique_ptr<CSound> sound;
    std::string file = GameFilePath(path);
    // Three cases count as failure: no sound player, a result other than SOUND_OK, and a success
    // that delivered no sound object. The order matters, as the player must exist before it is
    // called.
    if (!g_pSystem->m_soundPlayer
        || g_pSystem->m_soundPlayer->CreateSound(&sound, file.c_str(), 0, 1) != SOUND_OK || !sound) {
        ReportMissingFile("Error can't load sound: %s", path, false);
        return false;
    }
    // Added after a successful load, so positions match SOUND_FILES, which PlayLoadedSound depends
    // on.
    mv_sounds.push_back(std::move(sound));
    return true;
}

// ------------------------------------------------------- the whole set

// The world's badge, flag and sound routines choose a picture or a sound by
// its position in the loaded lists; these draw and play it.
namespace {
// A free function without a game object, since it is called through g_mediaHooks; it reaches the
// pictures through g_pGame. A negative number means there is nothing to draw and returns before
// the draw call.
void DrawLoadedPictureScaled(int32_t sprite, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (!g_pGame || !g_pSystem || sprite < 0)
        return;
    // A number beyond the list draws nothing; the draw log still names it.
    const CSprite* picture = nullptr;
    if (sprite < static_cast<int32_t>(g_pGame->mv_loadedSprites.size()))
        picture = g_pGame->mv_loadedSprites[sprite].get();
    g_pSystem->DrawSpriteScaled(picture, x, y, width, height, sprite);
}

void PlayLoadedSound(int32_t sound, bool looping)
{
    // The bounds check also covers the time when CreateResources has set the hooks but not yet
    // loaded the sounds: the list is then empty or short, and the call does nothing.
    if (!g_pGame || g_pSystem->mb_soundOff || sound < 0 || sound >= static_cast<int32_t>(g_pGame->mv_sounds.size()))
        return;
    if (CSound* clip = g_pGame->mv_sounds[sound].get())
        clip->Play(0, looping ? SOUND_PLAY_LOOPING : 0, 0, 0, 0);
}

void StopLoadedSounds()
{
    if (!g_pGame)
        return;
    for (const auto& clip : g_pGame->mv_sounds)
        if (clip)
            clip->Stop();
}
} // namespace

// The hooks lead to the loaded lists, so they are set once the pictures are there. FreeAll puts
// them back to their default state before it frees anything.
void CGame::PlugInMediaHooks()
{
    g_mediaHooks.m_drawScaled = DrawLoadedPictureScaled;
    g_mediaHooks.m_playSound = PlayLoadedSound;
    g_mediaHooks.m_stopAllSounds = StopLoadedSounds;
}

bool CGame::CreateResources()
{
    // Graphics come first because the record menus below take their icons from the loaded
    // pictures. On failure no control is built, and g_shellControls stays empty.
    if (!LoadGraphics())
        return false;
    m_shellFramePanel.mb_isFramePanel = 1;
    RegisterScreens();

    CShellControls& c = g_shellControls;
    c.m_continue = OwnedButton(895, 737, 110, 20, "Continue", "Allow time to pass");
    c.m_options = OwnedButton(10, 650, 165, 20, "Options", "Configure your game experience");
    c.m_exit = OwnedButton(10, 685, 165, 20, "Save & Exit", "Save then return to desktop");
    c.m_exit->SetCaption("Exit");
    c.m_news = OwnedButton(10, 90, 165, 20, "News", "View latest news");
    c.m_squad = OwnedButton(10, 125, 165, 20, "Squad", "View team details");
    c.m_cup = OwnedButton(10, 160, 165, 20, "Kestrelbay Cup", "View Kestrelbay Cup Data");
    c.m_playerSearch = OwnedButton(10, 195, 165, 20, "Player Search", "Perform a detailed search for players");
    c.m_records = OwnedButton(10, 230, 165, 20, "Records", "View records for one day cricket");

    // Builds one record menu from a table of rows. The picture index is not checked here:
    // LoadGraphics has returned true, so all 208 pictures exist, and the icons are numbers 34 and
    // 35.
    auto recordMenu = [this](std::span<const CRecordMenuRow> rows) {
        auto menu = std::make_unique<CPopupMenu>();
        menu->mi_width = 350;
        for (const CRecordMenuRow& row : rows)
            menu->AddRowWithIcon(row.ms_text, row.mi_id, mv_loadedSprites[RecordMenuIcon(row.mi_id)].get());
        return menu;
    };
    c.m_recordMenu = recordMenu(RECORD_MENU_ROWS);
    // The first-class and Test menus have equal rows but must be separate objects, because the row
    // ids are the same and the menu is what tells the two classes apart.
    c.m_firstClassRecordMenu = recordMenu(LONG_GAME_RECORD_MENU_ROWS);
    c.m_testRecordMenu = recordMenu(LONG_GAME_RECORD_MENU_ROWS);
    c.m_odiRecordMenu = recordMenu(RECORD_MENU_ROWS);
    c.m_recordBooksMenu = std::make_unique<CPopupMenu>();
    c.m_recordBooksMenu->mi_width = RECORD_BOOK_MENU_WIDTH;
    // Classes 1 to 4 get the row ids -201 to -204. The same subtraction gives the class back: -200
    // - (-203) = 3.
    for (int32_t recordClass = 1; recordClass <= 4; ++recordClass)
        c.m_recordBooksMenu->AddRow(GetRecordBookHeading(recordClass), RECORD_BOOK_ROW_BASE - recordClass);

    // The quick links start empty: the home page fills them.
    auto quickMenu = [](int32_t width) {
        auto menu = std::make_unique<CPopupMenu>();
        menu->mi_width = width;
        return menu;
    };
    c.m_internationalMenu = quickMenu(QUICK_MENU_WIDTH);
    c.m_competitionsMenu = quickMenu(QUICK_MENU_WIDTH);
    c.m_nationsMenu = quickMenu(NATIONS_MENU_WIDTH);
    c.m_furtherMenu = quickMenu(QUICK_MENU_WIDTH);
    for (auto& menu : c.m_domesticMenus)
        menu = quickMenu(QUICK_MENU_WIDTH);

    c.m_jobs = OwnedButton(10, 615, 165, 20, "Jobs", nullptr);
    c.m_gotoNextMatch = OwnedButton(430, 737, 165, 20, "Goto Next Match", nullptr);
    c.m_back = OwnedButton(654, 737, 60, 20, "<", nullptr);
    c.m_forward = OwnedButton(724, 737, 60, 20, ">", nullptr);

    c.m_optionsWindow = std::make_unique<CWindow>();
    c.m_optionsWindow->SetRect(262, 259, 500, 250);
    c.m_optionsWindow->SetCaption("Game Options");
    c.m_optionsWindow->mb_visible = 0;
    c.m_optionsWindow->mb_onTop = 1;
    c.m_optionsWindow->m_drawCallback = DrawOptionsWindowLabels;
    // The panel receives a plain pointer while g_shellControls keeps ownership. That is why
    // FreeAll empties the panel before it deletes the widgets.
    m_shellFramePanel.AddWidget(c.m_optionsWindow.get());
    // Positions of the window's children are relative to the window. In its width of 500, a button
    // 120 wide at 190 leaves 190 on either side.
    c.m_optionsDone = OwnedButton(190, 190, 120, 20, "Done", nullptr);
    c.m_autosaveTick = MakeTickBox(20, 50);
    c.m_soundsTick = MakeTickBox(20, 90);
    c.m_optionsWindow->AddChild(c.m_optionsDone.get());
    c.m_optionsWindow->AddChild(c.m_autosaveTick.get());
    c.m_optionsWindow->AddChild(c.m_soundsTick.get());

    // The skin selector: the skin folders, offered in the Game Options
    // window beside its tick boxes.
    c.m_skinDropDown = std::make_unique<CDropDown>();
    c.m_skinDropDown->SetRect(SKIN_SELECTOR_X, SKIN_SELECTOR_Y, 150, DROPDOWN_CLOSED_HEIGHT);
    // LoadGraphics has already settled ms_skinName, so the caption shows the standard skin's name
    // if the chosen skin could not be loaded.
    c.m_skinDropDown->SetCaption(ms_skinName);
    FillSkinRows(*c.m_skinDropDown);
    c.m_optionsWindow->AddChild(c.m_skinDropDown.get());

    CreateMessageBoxWidgets();
    if (!ms_skinProblem.empty()) {
        QueueMessageBox(ms_skinProblem.c_str(), MESSAGE_OK);
        ms_skinProblem.clear();
    }

    // The list type is written out because the elements are pointers to buttons and to a menu,
    // from which the compiler can't deduce a common type.
    for (CWidget* widget : std::initializer_list<CWidget*>{
             c.m_news.get(), c.m_records.get(), c.m_squad.get(), c.m_cup.get(), c.m_playerSearch.get(),
             c.m_jobs.get(), c.m_gotoNextMatch.get(), c.m_back.get(), c.m_forward.get(), c.m_recordMenu.get(),
             c.m_continue.get(), c.m_options.get(), c.m_exit.get()})
        m_shellFramePanel.AddWidget(widget);
    // The menu of the record books and the other books' record menus it
    // opens.
    for (CPopupMenu* menu : {c.m_recordBooksMenu.get(), c.m_firstClassRecordMenu.get(), c.m_testRecordMenu.get(),
                             c.m_odiRecordMenu.get()})
        m_shellFramePanel.AddWidget(menu);
    // An opened quick-link menu is drawn over the page and takes its clicks.
    for (CPopupMenu* menu : c.QuickLinkMenus())
        m_shellFramePanel.AddWidget(menu);
    UpdateHistoryButtons();
    g_pSystem->mb_drawPointer = 1;
    PlugInMediaHooks();

    // With sound off no file is read and the list stays empty, which still counts as success.
    if (g_pSystem->mb_soundOff)
        return true;
    // The first sound that fails ends the loop with false. By then the graphics, the controls and
    // the media hooks are all in place, so FreeAll is needed to take them down.
    for (const char* path : res::SOUND_FILES)
        if (!LoadSound(path))
            return false;
    return true;
}

// g_pSystem is used throughout, so this must run while the system object still exists.
void CGame::FreeAll()
{
    // Done first, so that a picture or sound requested through the hooks from here on can't reach
    // lists that are being emptied.
    g_mediaHooks = CMediaHooks{};
    // Must come before the record menus are reset, since it walks their rows to clear the icons
    // before deleting the pictures they point to.
    ReleaseGraphics();
    if (!g_pSystem->mb_soundOff)
        mv_sounds.clear();
    // The panel lets go of its widget pointers before the widgets are deleted below; in the other
    // order it would hold pointers to deleted objects.
    m_shellFramePanel.RemoveAll();
    CShellControls& c = g_shellControls;
    // The loops go over addresses of the unique_ptrs, so that reset empties the members
    // themselves. Resetting one that was never filled does nothing.
    for (auto* button : {&c.m_continue, &c.m_options, &c.m_exit, &c.m_news, &c.m_squad, &c.m_cup,
                         &c.m_playerSearch, &c.m_records, &c.m_jobs, &c.m_gotoNextMatch, &c.m_back, &c.m_forward})
        button->reset();
    for (CPopupMenu* menu : c.RecordMenus())
        menu->ClearRows();
    for (auto* menu : {&c.m_recordMenu, &c.m_firstClassRecordMenu, &c.m_testRecordMenu, &c.m_odiRecordMenu,
                       &c.m_recordBooksMenu})
        menu->reset();
    for (auto* menu : {&c.m_internationalMenu, &c.m_competitionsMenu, &c.m_nationsMenu, &c.m_furtherMenu})
        menu->reset();
    for (auto& menu : c.m_domesticMenus)
        menu.reset();
    c.m_optionsDone.reset();
    c.m_optionsWindow.reset();
    c.m_autosaveTick.reset();
    c.m_soundsTick.reset();
    c.m_skinDropDown.reset();
    // The matches go with the program: none is left for the scorecard.
    g_scorecardMatch = nullptr;
    g_LiveMatches.clear();
    g_FinishedMatches.clear();
    FreeMessageBoxWidgets();
}
