#include "shell/frontend/ExitScreen.h"

#include "career/ScreenIds.h"
#include "shell/Game.h"
#include "shell/frontend/ResourceList.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/Panel.h"
#include "shell/platform/Sprite.h"
#include "shell/platform/System.h"

#include <cstddef>

int32_t g_exitAdvertPage = EXIT_PAGE_FIRST;
uint8_t g_exitFromMenu = 0;
CSprite* g_exitAdvertPicture = nullptr;
CButton* g_exitSaveButton = nullptr;
CButton* g_exitNoSaveButton = nullptr;
CButton* g_exitContinueButton = nullptr;
CButton* g_exitBackButton = nullptr;
int32_t g_exitReturnScreen = MENU_SCREEN;
CPanel g_exitScreenPanel;

namespace {

bool SaveThroughGame() { return g_pGame && g_pGame->SaveAndAskExit(); }

} // namespace

bool (*g_exitSaveCareer)() = SaveThroughGame;

namespace {

// The two lines naming where the larger game can be had.
constexpr const char* WEB_SITE_LINE = "https://www.example.com/kestrelbay/";
constexpr const char* TRIAL_LINE = "To download a free trial version";

// The pages' texts, each wrapped in the column from x 375 to 1009 between
// its top and bottom (what runs below the bottom is cut off, so each text is
// kept to the lines its rectangle holds).
struct CAdvertText {
    int32_t mi_page;
    int32_t mi_top;
    int32_t mi_bottom;
    uint32_t mi_colour;
    const char* ms_text;
};

constexpr CAdvertText ADVERT_TEXTS[] = {
    {1, 100, 150, WHITE, "Enjoyed Kestrelbay Cup Manager?"},
    {1, 170, 260, WHITE,
     "Then imagine the same picking, planning and worrying over every ball, on a far bigger stage."},
    {1, 270, 360, WHITE,
     "Tervalle 2007 is our full cricket management game, with whole careers in the international and "
     "domestic game."},
    {1, 370, 550, WHITE,
     "Take charge of any of the Test playing nations and lead them through Test series, one day "
     "internationals and tournaments at home and abroad."},
    {1, 500, 600, WHITE, "More than ten thousand cricketers to scout, sign and select."},
    {2, 100, 600, WHITE, "Looking for a bigger challenge in domestic cricket?"},
    {2, 170, 600, WHITE,
     "Tervalle 2007 lets you manage one of dozens of first-class domestic teams from around the cricket "
     "world, each with its own squad, budget and board to please."},
    {2, 290, 600, WHITE,
     "Domestic teams from Australia, England, India, New Zealand, Pakistan, South Africa, Sri Lanka, "
     "the West Indies, Zimbabwe and Bangladesh are all there."},
    {2, 580, 700, WHITE,
     "Or play one Test series of your choosing in its series mode."},
    {3, 100, 200, WHITE, "Tervalle 2007 is available as a download, straight to your computer."},
    {3, 180, 400, YELLOW, "Download it today from https://www.example.com/kestrelbay/tervalle"},
    {3, 310, 500, WHITE, "A free trial lets you play the opening weeks of a career before you decide."},
    {3, 390, 510, WHITE,
     "For a short time, players of Kestrelbay Cup Manager are offered a special welcome when they move on "
     "to the full game."},
    {3, 495, 750, WHITE, "Boxed copies of the game can be found in good game shops."},
};

constexpr int TEXT_LEFT = 375;
constexpr int TEXT_RIGHT = 1009;

// Page 2's flags: pictures 43 to 52 of the loaded-picture list, two rows of
// five.
constexpr int FIRST_FLAG_PICTURE = 43;
constexpr int FLAG_COUNT = 10;
constexpr int FLAGS_PER_ROW = 5;
constexpr int FLAG_X0 = 380;
constexpr int FLAG_STEP = 100;
constexpr int FLAG_ROW_Y[2] = {460, 510};

CButton** const BUTTONS[4] = {&g_exitSaveButton, &g_exitNoSaveButton, &g_exitContinueButton, &g_exitBackButton};

bool Clicked(const CButton* b) { return b && b->mi_state == WIDGET_CLICKED; }

// The page as a picture index, 0..2, whatever the counter holds.
size_t PageIndex()
{
    if (g_exitAdvertPage <= EXIT_PAGE_FIRST)
        return 0;
    if (g_exitAdvertPage >= EXIT_PAGE_LAST)
        return res::EXIT_PAGE_COUNT - 1;
    return static_cast<size_t>(g_exitAdvertPage - EXIT_PAGE_FIRST);
}

void DrawFlags()
{
    for (int k = 0; k < FLAG_COUNT; ++k) {
        const int picture = FIRST_FLAG_PICTURE + k;
        const CSprite* flag = nullptr;
        if (g_pGame && picture < static_cast<int>(g_pGame->mv_loadedSprites.size()))
            flag = g_pGame->mv_loadedSprites[static_cast<size_t>(picture)].get();
        g_pSystem->DrawSprite(flag, FLAG_X0 + FLAG_STEP * (k % FLAGS_PER_ROW), FLAG_ROW_Y[k / FLAGS_PER_ROW],
                              picture);
    }
}

void EndProgram()
{
    // The main loop ends after this tick; the menu's Enter runs on the way.
    if (!g_pGame)
        return;
    g_pGame->mb_running = 0;
    g_pGame->SwitchScreen(MENU_SCREEN);
}

} // namespace

void ExitScreen_Enter()
{
    // Entered again without leaving: the first set goes.
    ExitScreen_Leave();
    if (g_pGame) {
        g_pGame->mb_keepInHistory = 0;
        // Continue enters the screen again: only an entry from elsewhere
        // says where Back leads.
        if (g_pGame->mi_previousScreen != EXIT_SCREEN)
            g_exitReturnScreen = g_pGame->mi_previousScreen;
    }
    g_exitAdvertPicture = new CSprite();
    // A missing picture leaves the page black behind its texts.
    g_exitAdvertPicture->LoadFromFile(GameFilePath(res::EXIT_PAGE_PICTURES[PageIndex()]));

    g_exitSaveButton = NewButton(370, 650, 300, 23, "Exit and save your current game");
    if (g_exitFromMenu)
        g_exitSaveButton->Disable();
    g_exitNoSaveButton = NewButton(719, 650, 300, 23, "Exit without saving");
    g_exitContinueButton = NewButton(370, 650, 649, 23, "Continue...");
    // In the picture's top left corner, which every page leaves empty (its
    // bottom corner holds the game's name).
    g_exitBackButton = NewButton(15, 15, 110, 23, "Back",
                                 g_exitReturnScreen == MENU_SCREEN ? "Return to Main Menu" : "Return to the game");
    g_exitScreenPanel.AddWidget(g_exitBackButton);
    if (g_exitAdvertPage >= EXIT_PAGE_LAST) {
        g_exitScreenPanel.AddWidget(g_exitSaveButton);
        g_exitScreenPanel.AddWidget(g_exitNoSaveButton);
    } else {
        g_exitScreenPanel.AddWidget(g_exitContinueButton);
    }
}

void ExitScreen_Draw()
{
    if (!g_pSystem || !g_pGame)
        return;
    CSystem& sys = *g_pSystem;
    sys.DrawSprite(g_exitAdvertPicture, 0, 0);
    sys.DimRect(370, 5, 1019, 51);
    sys.DimRect(370, 53, 1019, 645);
    sys.DimRect(370, 680, 1019, 760);
    sys.DimRect(372, 682, 1017, 762);

    CFont* headline = &g_pGame->m_headlineFont;
    CFont* large = &g_pGame->m_largeFont;
    sys.DrawTextInRect(TEXT_LEFT, 10, TEXT_RIGHT, 51, ALIGN_CENTRE, YELLOW, headline, "%s", "Tervalle 2007");
    sys.DrawTextInRect(TEXT_LEFT, 685, TEXT_RIGHT, 725, ALIGN_CENTRE, YELLOW, headline, "%s", WEB_SITE_LINE);
    sys.DrawTextInRect(TEXT_LEFT, 725, TEXT_RIGHT, 760, ALIGN_CENTRE, WHITE, large, "%s", TRIAL_LINE);

    for (const CAdvertText& t : ADVERT_TEXTS)
        if (t.mi_page == g_exitAdvertPage)
            sys.DrawTextInRect(TEXT_LEFT, t.mi_top, TEXT_RIGHT, t.mi_bottom, ALIGN_LEFT, t.mi_colour, large, "%s",
                               t.ms_text);
    if (g_exitAdvertPage == 2)
        DrawFlags();

    g_exitScreenPanel.Draw();
}

void ExitScreen_HandleInput()
{
    if (!g_pGame)
        return;
    if (Clicked(g_exitBackButton)) {
        g_exitBackButton->mi_state = WIDGET_NORMAL;
        // Whether the save may be offered is asked afresh by the next way
        // out.
        g_exitFromMenu = 0;
        g_pGame->SwitchScreen(g_exitReturnScreen);
        return;
    }
    if (Clicked(g_exitContinueButton)) {
        g_exitContinueButton->mi_state = WIDGET_NORMAL;
        // The screen is left and entered anew with the next page.
        if (g_exitAdvertPage < EXIT_PAGE_LAST)
            ++g_exitAdvertPage;
        g_pGame->SwitchScreen(EXIT_SCREEN);
        return;
    }
    if (Clicked(g_exitSaveButton)) {
        g_exitSaveButton->mi_state = WIDGET_NORMAL;
        // A save that failed has shown the writer's message: the page stays,
        // so the user can still leave without saving or try again.
        if (g_exitSaveCareer && g_exitSaveCareer())
            EndProgram();
        return;
    }
    if (Clicked(g_exitNoSaveButton)) {
        g_exitNoSaveButton->mi_state = WIDGET_NORMAL;
        EndProgram();
    }
}

void ExitScreen_Leave()
{
    if (g_exitAdvertPicture) {
        g_exitAdvertPicture->Release();
        delete g_exitAdvertPicture;
        g_exitAdvertPicture = nullptr;
    }
    g_exitScreenPanel.RemoveAll();
    for (CButton** b : BUTTONS) {
        delete *b;
        *b = nullptr;
    }
}

void RegisterExitScreen()
{
    if (!g_pGame)
        return;
    CScreenDesc exitScreen;
    exitScreen.mi_id = EXIT_SCREEN;
    exitScreen.mi_kind = SCREEN_FULL;
    exitScreen.m_draw = ExitScreen_Draw;
    exitScreen.m_handleInput = ExitScreen_HandleInput;
    exitScreen.m_enter = ExitScreen_Enter;
    exitScreen.m_leave = ExitScreen_Leave;
    exitScreen.m_rootPanel = &g_exitScreenPanel;
    g_pGame->SetScreen(exitScreen);
}
