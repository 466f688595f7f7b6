// The player-name editor: the list of players, the three name boxes, the
// surname search and the write of the players file on the way out.
#include "shell/frontend/DataEditorScreen.h"

#include "career/ScreenIds.h"
#include "shell/Game.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/Button.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/Window.h"
#include "shell/platform/Input.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/PlayersWriter.h"
#include "world/Record.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

const char* const HELP_ON_RATINGS_TEXT[HELP_ON_RATINGS_LINES] = {
    "90 - 100: Dallowe, Vemo, Fenwod, Tuskel etc",
    "80 - 90: Quennel, Brimsey, etc",
    "75+ Test match level",
    "55+ Domestic level",
    "35+ Associate nations level",
    "20+ Club level",
};

int32_t g_nameEditorPlayerCount = -1;
int32_t g_nameEditorSelected = 0;
int32_t g_nameEditorHoveredRow = -1;
int32_t g_nameEditorPage = NAME_EDITOR_NAMES_PAGE;
uint32_t g_nameEditorTicks = 0;
std::set<int32_t> g_nameEditorEdited;
CNameEditorWidgets g_nameEditorWidgets;
CPanel g_nameEditorPanel;

namespace {

// The selected player's row when he was made from a retired player.
constexpr uint32_t DULL_YELLOW = 0xFFCDCD00u;

// The list's text and the band behind the selected or hovered row.
constexpr int ROW_TEXT_X = 30;
constexpr int BAND_LEFT = 25;
constexpr int BAND_RIGHT = 200;
// A table of no more players than the list has rows fits without
// scrolling.
constexpr size_t SCROLL_MIN_PLAYERS = NAME_LIST_ROWS + 1;
// A search puts the found player on the top row, but no nearer the end of
// the table than this many players.
constexpr int32_t SEARCH_TOP_SHORTFALL = 26;

// The forum line at the foot, built from the one place the address is kept.
std::string ForumLine()
{
    char text[ROW_TEXT_SIZE];
    std::snprintf(text, sizeof text, "Find databases made by other players on our forum: %s",
                  NAME_EDITOR_FORUM_ADDRESS);
    return text;
}

CFont* GameFont(CFont CGame::* font) { return g_pGame ? &(g_pGame->*font) : nullptr; }

bool Clicked(const CWidget* w) { return w && w->mi_state == WIDGET_CLICKED; }

// The boxes take texts longer than the player's fields; the cut is made
// when the names are stored.
CTextBox* MakeTextBox(int x, int y, int width, int height)
{
    auto* box = new CTextBox();
    box->SetRect(x, y, width, height);
    box->SetCaption("");
    return box;
}

CWindow* MakeWindow(int x, int y, int width, int height, const char* caption)
{
    auto* w = new CWindow();
    w->SetRect(x, y, width, height);
    w->SetCaption(caption);
    return w;
}

CPlayer* PlayerAt(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= g_Players.size())
        return nullptr;
    return &g_Players[static_cast<size_t>(index)];
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

int32_t TopRow()
{
    const CScrollBar* bar = g_nameEditorWidgets.m_scrollBar;
    return bar ? bar->mi_value : 0;
}

// Moves the list's top row by `rows` when the new top stays inside the
// scroll range; otherwise the list stays where it is.
void ScrollBy(int32_t rows)
{
    if (CScrollBar* bar = g_nameEditorWidgets.m_scrollBar)
        bar->SetValue(bar->mi_value + rows);
}

void DrawHelpOnRatings()
{
    const CWindow* window = g_nameEditorWidgets.m_helpWindow;
    if (!window)
        return;
    CFont* title = GameFont(&CGame::m_titleFont);
    for (int k = 0; k < HELP_ON_RATINGS_LINES; ++k)
        DrawWidgetText(window->mi_x + 10, window->mi_y + 40 + 20 * k, ALIGN_LEFT, WHITE, title,
                       HELP_ON_RATINGS_TEXT[k]);
}

// Hides every widget of the panel, then shows the page's own.
void ShowPage(int32_t page)
{
    g_nameEditorPage = page;
    for (CWidget* w : g_nameEditorPanel.mv_widgets)
        w->mb_visible = 0;
    if (page != NAME_EDITOR_NAMES_PAGE)
        return;
    CNameEditorWidgets& w = g_nameEditorWidgets;
    for (CWidget* shown : std::initializer_list<CWidget*>{w.m_mainMenu, w.m_search, w.m_searchBox, w.m_scrollBar,
                                                           w.m_firstName, w.m_initials, w.m_surname})
        if (shown)
            shown->mb_visible = 1;
}

// The pointer over the list: the row under it, and with the left button
// down that row's player becomes the one being edited.
void HandleListPointer()
{
    const CInput& input = g_pSystem->m_input;
    const int x = g_pSystem->MouseX();
    const int y = g_pSystem->MouseY();
    // Only the 20 drawn rows count: the pointer at y 640 or below is past
    // the last of them.
    if (x > NAME_LIST_RIGHT || y <= NAME_LIST_TOP || y >= NAME_LIST_BOTTOM) {
        g_nameEditorHoveredRow = -1;
        return;
    }
    g_nameEditorHoveredRow = (y - NAME_LIST_TOP) / NAME_LIST_ROW_HEIGHT;
    if (!input.LeftButton())
        return;
    StoreBoxesIntoPlayer();
    const int32_t index = TopRow() + g_nameEditorHoveredRow;
    // A row below the last player holds nobody: the player being edited
    // stays, with his names in the boxes.
    if (index < 0 || index >= g_nameEditorPlayerCount || !PlayerAt(index))
        return;
    g_nameEditorSelected = index;
    LoadPlayerIntoBoxes();
}

// Search: the next player after the selected one whose surname contains
// the search text (letter case aside), going round to the start of the
// table and ending with the selected player himself. Players made from
// retired ones are passed over.
void SearchSurnames()
{
    const CNameEditorWidgets& w = g_nameEditorWidgets;
    if (!w.m_searchBox || g_Players.empty())
        return;
    const std::string wanted = Lower(w.m_searchBox->ms_caption);
    const auto n = static_cast<int32_t>(g_Players.size());
    const int32_t start = g_nameEditorSelected >= 0 && g_nameEditorSelected < n ? g_nameEditorSelected + 1 : 0;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t index = (start + k) % n;
        const CPlayer& p = g_Players[static_cast<size_t>(index)];
        if (p.mb_generated || Lower(rec::FieldText(p.ms_surname)).find(wanted) == std::string::npos)
            continue;
        int32_t top = std::max(std::min(index, n - SEARCH_TOP_SHORTFALL), 0);
        if (w.m_scrollBar)
            w.m_scrollBar->SetValue(top);
        StoreBoxesIntoPlayer();
        g_nameEditorSelected = index;
        LoadPlayerIntoBoxes();
        return;
    }
}

// Main Menu: the names still in the boxes are stored first, so nothing typed
// is lost, then the names changed go into the players file, and nothing
// else: the running game's players have moved on from the file since it
// was read (wages worked out, morale drawn), and a visit that changed no
// name writes nothing at all. Should the write fail, the user is told and
// stays here with his edits; the old file is left whole.
void LeaveForMainMenu()
{
    StoreBoxesIntoPlayer();
    if (!g_nameEditorEdited.empty()) {
        const std::vector<int32_t> edited(g_nameEditorEdited.begin(), g_nameEditorEdited.end());
        if (!SavePlayerNames(edited)) {
            QueueMessageBox(PLAYER_NAMES_NOT_SAVED_TEXT, MESSAGE_OK);
            return;
        }
        g_nameEditorEdited.clear();
    }
    if (g_pGame)
        g_pGame->SwitchScreen(MENU_SCREEN);
}

void DeleteWidget(CWidget* w) { delete w; }

} // namespace

int32_t CountEditablePlayers()
{
    for (size_t i = 0; i < g_Players.size(); ++i)
        if (g_Players[i].mb_generated)
            return static_cast<int32_t>(i);
    return static_cast<int32_t>(g_Players.size());
}

void LoadPlayerIntoBoxes()
{
    const CPlayer* p = PlayerAt(g_nameEditorSelected);
    if (!p)
        return;
    CNameEditorWidgets& w = g_nameEditorWidgets;
    if (w.m_firstName)
        w.m_firstName->SetCaption(rec::FieldText(p->ms_firstName).c_str());
    if (w.m_initials)
        w.m_initials->SetCaption(rec::FieldText(p->ms_initials).c_str());
    if (w.m_surname)
        w.m_surname->SetCaption(rec::FieldText(p->ms_surname).c_str());
}

void StoreBoxesIntoPlayer()
{
    CPlayer* p = PlayerAt(g_nameEditorSelected);
    if (!p)
        return;
    const std::string before[] = {rec::FieldText(p->ms_firstName), rec::FieldText(p->ms_initials),
                                  rec::FieldText(p->ms_surname)};
    const CNameEditorWidgets& w = g_nameEditorWidgets;
    if (w.m_firstName)
        rec::SetText(p->ms_firstName, w.m_firstName->ms_caption);
    if (w.m_initials)
        rec::SetText(p->ms_initials, w.m_initials->ms_caption);
    if (w.m_surname) {
        rec::SetText(p->ms_surname, w.m_surname->ms_caption);
        rec::SetText(p->ms_dbSurname, w.m_surname->ms_caption);
    }
    const bool changed = before[0] != rec::FieldText(p->ms_firstName) ||
                         before[1] != rec::FieldText(p->ms_initials) || before[2] != rec::FieldText(p->ms_surname);
    if (changed)
        g_nameEditorEdited.insert(g_nameEditorSelected);
}

void DataEditorScreen_Enter()
{
    // Entered twice without leaving: the first set of widgets goes.
    DataEditorScreen_Leave();
    if (g_pGame) {
        g_pGame->mi_currentKind = SCREEN_FULL;
        g_pGame->mb_showDate = 0;
    }
    if (g_nameEditorPlayerCount < 0)
        g_nameEditorPlayerCount = CountEditablePlayers();

    CNameEditorWidgets& w = g_nameEditorWidgets;
    for (CWindow*& page : w.m_pages) {
        page = MakeWindow(0, 0, 1024, 768, "");
        page->mb_showTitle = 0;
        page->mb_showBody = 0;
        page->mb_hasCloseArea = 0;
        page->mi_fixed = 1;
        page->mb_visible = 0;
    }
    w.m_searchBox = MakeTextBox(820, 40, 120, 30);
    w.m_search = NewButton(820, 10, 120, 20, "Search");

    w.m_scrollBar = new CScrollBar();
    w.m_scrollBar->mb_horizontal = 0;
    w.m_scrollBar->SetRect(230, 140, 30, 500);
    // At the end of the range the last editable player is on the last row;
    // a short list has nothing to scroll, and its range is the top row
    // alone.
    w.m_scrollBar->mi_minimum = 0;
    w.m_scrollBar->mi_maximum = std::max(0, g_nameEditorPlayerCount - NAME_LIST_ROWS);
    w.m_scrollBar->mi_value = 0;
    if (g_Players.size() < SCROLL_MIN_PLAYERS || g_nameEditorPlayerCount < 1)
        w.m_scrollBar->Disable();

    w.m_firstName = MakeTextBox(650, 150, 250, 30);
    w.m_initials = MakeTextBox(650, 182, 250, 30);
    w.m_surname = MakeTextBox(650, 214, 250, 30);
    w.m_mainMenu = NewButton(10, 740, 110, 20, "Main Menu");

    w.m_save = NewButton(900, 20, 80, 30, "Save");
    w.m_helpWindow = MakeWindow(100, 100, 500, 400, "Help on Ratings");
    w.m_helpWindow->mb_visible = 0;
    w.m_helpWindow->m_drawCallback = DrawHelpOnRatings;
    w.m_helpOk = NewButton(150, 300, 200, 30, "Ok");
    w.m_helpWindow->AddChild(w.m_helpOk);
    w.m_selectionsWindow = MakeWindow(100, 100, 500, 400, "International selections");
    w.m_selectionsWindow->mb_visible = 0;
    w.m_selectionsOk = NewButton(150, 300, 200, 30, "Ok");
    w.m_selectionsWindow->AddChild(w.m_selectionsOk);

    for (CWindow* page : w.m_pages)
        g_nameEditorPanel.AddWidget(page);
    for (CWidget* placed : std::initializer_list<CWidget*>{w.m_searchBox, w.m_search, w.m_scrollBar, w.m_firstName,
                                                            w.m_initials, w.m_surname, w.m_mainMenu})
        g_nameEditorPanel.AddWidget(placed);

    LoadPlayerIntoBoxes();
    ShowPage(NAME_EDITOR_NAMES_PAGE);
}

void DataEditorScreen_Leave()
{
    g_nameEditorPanel.RemoveAll();
    CNameEditorWidgets& w = g_nameEditorWidgets;
    for (CWindow*& page : w.m_pages) {
        DeleteWidget(page);
        page = nullptr;
    }
    for (CWidget* widget : std::initializer_list<CWidget*>{
             w.m_searchBox, w.m_search, w.m_scrollBar, w.m_firstName, w.m_initials, w.m_surname, w.m_mainMenu,
             w.m_save, w.m_helpWindow, w.m_helpOk, w.m_selectionsWindow, w.m_selectionsOk})
        DeleteWidget(widget);
    w = CNameEditorWidgets{};
}

void DataEditorScreen_Update() { ++g_nameEditorTicks; }

void DataEditorScreen_HandleInput()
{
    if (!g_pSystem)
        return;
    // A message box of the shell holds the input, as it does for the panel.
    if (g_pGame && g_pGame->m_shellFramePanel.ModalWidget())
        return;
    CNameEditorWidgets& w = g_nameEditorWidgets;
    const CInput& input = g_pSystem->m_input;

    if (w.m_scrollBar && !w.m_scrollBar->mb_disabled)
        ScrollBy(input.WheelRowStep());
    // Held down, the page keys move the list every tick.
    if (input.IsKeyDown(DIK_NEXT))
        ScrollBy(NAME_LIST_PAGE_STEP);
    if (input.IsKeyDown(DIK_PRIOR))
        ScrollBy(-NAME_LIST_PAGE_STEP);

    HandleListPointer();

    if (input.IsKeyDown(DIK_F1) && w.m_helpWindow)
        w.m_helpWindow->mb_visible = 1;
    if (Clicked(w.m_helpOk)) {
        w.m_helpOk->mi_state = WIDGET_NORMAL;
        if (w.m_helpWindow)
            w.m_helpWindow->Hide();
    }

    if (Clicked(w.m_mainMenu)) {
        w.m_mainMenu->mi_state = WIDGET_NORMAL;
        LeaveForMainMenu();
        return;
    }
    if (Clicked(w.m_search)) {
        w.m_search->mi_state = WIDGET_NORMAL;
        SearchSurnames();
    }
}

void DataEditorScreen_Draw()
{
    if (!g_pGame)
        return;
    CGame& game = *g_pGame;
    CFont* title = &game.m_titleFont;
    DrawWidgetSprite(&game.m_background, 0, 0);
    DrawWidgetSprite(&game.m_header, 0, 0);
    DrawWidgetSprite(&game.m_footer, 0, 723);
    DimWidgetRect(4, 103, 265, 695);
    DimWidgetRect(268, 103, 1019, 695);
    DrawWidgetText(512, 15, ALIGN_CENTRE, WHITE, &game.m_headlineFont, NAME_EDITOR_TITLE);
    DrawWidgetText(644, 732, ALIGN_CENTRE, WHITE, title, ForumLine().c_str());
    // The world's own number of players, not a fixed count.
    const std::string quicker = "It may be quicker than editing all " +
                                CountText(std::max<int32_t>(0, g_nameEditorPlayerCount), "player", "players") +
                                " yourself!";
    DrawWidgetText(644, 745, ALIGN_CENTRE, WHITE, title, quicker.c_str());

    const int32_t top = TopRow();
    for (int32_t i = 0; i < NAME_LIST_ROWS; ++i) {
        const int64_t index = int64_t{top} + i;
        if (index >= g_nameEditorPlayerCount)
            break;
        const CPlayer* p = PlayerAt(static_cast<int32_t>(index));
        if (!p)
            break;
        const int y = NAME_LIST_TOP + NAME_LIST_ROW_HEIGHT * i;
        uint32_t colour = WHITE;
        if (index == g_nameEditorSelected) {
            DimWidgetRect(BAND_LEFT, y, BAND_RIGHT, y + NAME_LIST_ROW_HEIGHT - 1);
            colour = p->mb_generated ? DULL_YELLOW : YELLOW;
        } else if (i == g_nameEditorHoveredRow) {
            DimWidgetRect(BAND_LEFT, y, BAND_RIGHT, y + NAME_LIST_ROW_HEIGHT - 1);
        }
        // Names are the database's text: printed as they are, never read
        // as a format.
        const std::string text = rec::FieldText(p->ms_surname) + " " + rec::FieldText(p->ms_initials);
        DrawWidgetText(ROW_TEXT_X, y, ALIGN_LEFT, colour, title, text.c_str());
    }

    char count[32];
    std::snprintf(count, sizeof count, "%s", CountText(g_nameEditorPlayerCount, "player", "players").c_str());
    DrawWidgetText(150, 660, ALIGN_CENTRE, WHITE, &game.m_hintFont, count);
    DrawWidgetText(330, 150, ALIGN_LEFT, WHITE, title, "First Name");
    DrawWidgetText(330, 180, ALIGN_LEFT, WHITE, title, "Initials");
    DrawWidgetText(330, 210, ALIGN_LEFT, WHITE, title, "Surname");
    g_nameEditorPanel.Draw();
}

void RegisterDataEditorScreen()
{
    if (!g_pGame)
        return;
    CScreenDesc editor;
    editor.mi_id = DATA_EDITOR_SCREEN;
    editor.mi_kind = SCREEN_FRAMED;
    editor.m_draw = DataEditorScreen_Draw;
    editor.m_handleInput = DataEditorScreen_HandleInput;
    editor.m_update = DataEditorScreen_Update;
    editor.m_enter = DataEditorScreen_Enter;
    editor.m_leave = DataEditorScreen_Leave;
    editor.m_rootPanel = &g_nameEditorPanel;
    g_pGame->SetScreen(editor);
}
