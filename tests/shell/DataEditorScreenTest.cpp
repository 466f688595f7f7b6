// The player-name editor, driven with mouse and key events: the list and its
// scrolling, picking a player, the surname search, storing the boxes, the
// players file written on the way to the main menu (and a write that fails),
// the drawing, and a screenshot over the generated world.
//
// No menu leads to the editor, so each test switches to it directly. The
// players file is written relative to the working folder, so every test runs
// in a folder of its own.
#include "shell/frontend/DataEditorScreen.h"

#include "FrameTestKit.h"
#include "tests/common/GeneratedWorld.h"
#include "tests/common/ScreenshotPng.h"

#include "career/ScreenIds.h"
#include "shell/Game.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/Window.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/Database.h"
#include "world/DbFiles.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/WorldTables.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

namespace dataeditorscreentest {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t DULL_YELLOW = 0xFFCDCD00u;

// The middle of row i of the list, left of the scroll bar.
constexpr int ROW_X = 100;
constexpr int RowY(int row) { return 140 + 25 * row + 12; }

std::vector<uint8_t> FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The players file the world was read from: the players as they stand.
void WritePlayersFile()
{
    WriteBytes(DatabaseFilePath(dbfile::PLAYERS), dbfile::EncodePlayers(g_Players));
}

// The names of the players file's record: where each lies in the file.
struct CNameField {
    size_t offset;
    size_t width;
};
std::vector<CNameField> NameFields(int32_t record)
{
    const size_t at = sizeof(int32_t) + static_cast<size_t>(record) * rec::EncodedSize<CPlayer>(dbfile::PlayerFileRecord{});
    std::vector<CNameField> fields;
    for (const rec::FieldInfo& f : rec::Layout<CPlayer>(dbfile::PlayerFileRecord{}))
        if (f.name == "firstName" || f.name == "initials" || f.name == "surname" || f.name == "dbSurname")
            fields.push_back({at + f.offset, f.width});
    return fields;
}

// The offsets at which two files of the same size differ outside the name
// fields of the given record (all of them for record -1).
std::vector<size_t> DifferencesBesideNames(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                           int32_t record)
{
    const std::vector<CNameField> names = record >= 0 ? NameFields(record) : std::vector<CNameField>{};
    std::vector<size_t> outside;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const bool inName = std::any_of(names.begin(), names.end(),
                                        [&](const CNameField& f) { return i >= f.offset && i < f.offset + f.width; });
        if (a[i] != b[i] && !inName)
            outside.push_back(i);
    }
    return outside;
}

CPlayer MakePlayer(int32_t id, const std::string& surname, bool regenerated = false)
{
    CPlayer p;
    p.mi_id = id;
    rec::SetText(p.ms_firstName, ("First" + std::to_string(id)).c_str());
    rec::SetText(p.ms_initials, ("I" + std::to_string(id % 100)).c_str());
    rec::SetText(p.ms_surname, surname.c_str());
    rec::SetText(p.ms_dbSurname, surname.c_str());
    p.mb_generated = regenerated ? 1 : 0;
    return p;
}

// n players named "Filler<i>".
void FillPlayers(int n)
{
    g_Players.clear();
    for (int i = 0; i < n; ++i)
        g_Players.push_back(MakePlayer(i, "Filler" + std::to_string(i)));
}

std::string Field(const char* text) { return text; }

class DataEditorScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::temp_directory_path() / ("kb-editor-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "db" / "aus");
        m_savedFolder = fs::current_path();
        fs::current_path(m_folder);
        std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
        m_savedGameFolder = GameFolder();
        SetGameFolder(std::string(KB_GAME_DIR_PATH) + "/");
        ClearWorldTables();
        g_messageQueue.clear();
        // The editor as the program starts it: no count yet, the first
        // player selected, no row under the pointer.
        g_nameEditorPlayerCount = -1;
        g_nameEditorSelected = 0;
        g_nameEditorHoveredRow = -1;
        g_nameEditorEdited.clear();
        m_headless = std::make_unique<CHeadlessGame>();
        ASSERT_TRUE(m_headless->Ok());
    }

    void TearDown() override
    {
        DataEditorScreen_Leave();
        g_nameEditorEdited.clear();
        m_headless.reset();
        g_messageQueue.clear();
        g_widgetDrawLog = nullptr;
        ClearWorldTables();
        SetGameFolder(m_savedGameFolder);
        fs::current_path(m_savedFolder);
        fs::remove_all(m_folder);
    }

    CGame& Game() { return m_headless->Game(); }
    void Enter() { Game().SwitchScreen(DATA_EDITOR_SCREEN); }
    void Tick(const SDL_Event* e = nullptr) { frametest::Tick(*m_headless, e); }
    void Click(int x, int y) { frametest::Click(*m_headless, x, y); }
    void ClickWidget(const CWidget* w)
    {
        ASSERT_NE(w, nullptr);
        Click(w->mi_x + w->mi_width / 2, w->mi_y + w->mi_height / 2);
    }
    void Key(SDL_Scancode code, bool down) { frametest::KeyTick(*m_headless, code, down); }
    void Press(SDL_Scancode code)
    {
        Key(code, true);
        Key(code, false);
    }
    void Wheel(int notches)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        Tick(&e);
    }
    // Selects a player as a click on his row would, with the list scrolled
    // to him.
    void Select(int32_t index)
    {
        g_nameEditorSelected = index;
        LoadPlayerIntoBoxes();
    }

    // The message box's OK clicked.
    void AnswerMessageBox()
    {
        const CWindow* box = g_messageBox.m_window;
        const CButton* ok = g_messageBox.m_ok;
        ASSERT_TRUE(box && ok);
        Click(box->mi_x + ok->mi_x + ok->mi_width / 2, box->mi_y + box->mi_titleHeight + ok->mi_y + ok->mi_height / 2);
        Tick();
        ASSERT_FALSE(MessageBoxVisible());
    }

    static CNameEditorWidgets& W() { return g_nameEditorWidgets; }
    static int32_t Top() { return W().m_scrollBar->mi_value; }
    static std::vector<std::string> Boxes()
    {
        return {W().m_firstName->ms_caption, W().m_initials->ms_caption, W().m_surname->ms_caption};
    }
    static std::vector<std::string> Names(int32_t index)
    {
        const CPlayer& p = g_Players.at(static_cast<size_t>(index));
        return {rec::FieldText(p.ms_firstName), rec::FieldText(p.ms_initials), rec::FieldText(p.ms_surname)};
    }

    std::vector<CWidgetDrawCall> DrawScreen()
    {
        std::vector<CWidgetDrawCall> log;
        g_widgetDrawLog = &log;
        DataEditorScreen_Draw();
        g_widgetDrawLog = nullptr;
        return log;
    }

    std::unique_ptr<CHeadlessGame> m_headless;
    fs::path m_folder;
    fs::path m_savedFolder;
    std::string m_savedGameFolder;
};

TEST_F(DataEditorScreenTest, EnterCountsTheEditablePlayersAndLaysOutThePage)
{
    // Players 38 and 39 were made from retired players: the editor offers
    // the 38 before them.
    FillPlayers(40);
    g_Players[38].mb_generated = 1;
    g_Players[39].mb_generated = 1;
    Game().mi_currentKind = SCREEN_FRAMED;
    Game().mb_showDate = 1;
    Enter();
    ASSERT_EQ(Game().mi_currentScreen, DATA_EDITOR_SCREEN);
    EXPECT_EQ(CountEditablePlayers(), 38);
    EXPECT_EQ(g_nameEditorPlayerCount, 38);
    EXPECT_EQ(Game().mi_currentKind, SCREEN_FULL);
    EXPECT_EQ(Game().mb_showDate, 0);
    EXPECT_EQ(g_nameEditorPage, 1);

    // The panel's widgets in their order: the four hidden page windows, then
    // the page's own, all shown.
    const CNameEditorWidgets& w = W();
    std::vector<CWidget*> order(std::begin(w.m_pages), std::end(w.m_pages));
    for (CWidget* x : std::vector<CWidget*>{w.m_searchBox, w.m_search, w.m_scrollBar, w.m_firstName, w.m_initials,
                                            w.m_surname, w.m_mainMenu})
        order.push_back(x);
    EXPECT_EQ(g_nameEditorPanel.mv_widgets, order);
    struct Place {
        const CWidget* w;
        int x, y, width, height;
        int visible;
    };
    for (const Place& p : {Place{w.m_pages[0], 0, 0, 1024, 768, 0}, Place{w.m_pages[3], 0, 0, 1024, 768, 0},
                           Place{w.m_searchBox, 820, 40, 120, 30, 1}, Place{w.m_search, 820, 10, 120, 20, 1},
                           Place{w.m_scrollBar, 230, 140, 30, 500, 1}, Place{w.m_firstName, 650, 150, 250, 30, 1},
                           Place{w.m_initials, 650, 182, 250, 30, 1}, Place{w.m_surname, 650, 214, 250, 30, 1},
                           Place{w.m_mainMenu, 10, 740, 110, 20, 1}}) {
        EXPECT_EQ(p.w->mi_x, p.x);
        EXPECT_EQ(p.w->mi_y, p.y);
        EXPECT_EQ(p.w->mi_width, p.width);
        EXPECT_EQ(p.w->mi_height, p.height);
        EXPECT_EQ(p.w->mb_visible, p.visible) << p.x << "," << p.y;
    }
    EXPECT_STREQ(w.m_search->ms_caption, "Search");
    EXPECT_STREQ(w.m_mainMenu->ms_caption, "Main Menu");
    // The list scrolls from 0 to count - 20 and starts at the top; the boxes
    // hold the selected player's names.
    EXPECT_EQ(w.m_scrollBar->mb_horizontal, 0);
    EXPECT_EQ(w.m_scrollBar->mb_disabled, 0);
    EXPECT_EQ(w.m_scrollBar->mi_minimum, 0);
    EXPECT_EQ(w.m_scrollBar->mi_maximum, 18);
    EXPECT_EQ(Top(), 0);
    EXPECT_EQ(Boxes(), Names(0));

    // Made but not placed: the Save button and the two windows.
    ASSERT_NE(w.m_save, nullptr);
    ASSERT_NE(w.m_helpWindow, nullptr);
    ASSERT_NE(w.m_selectionsWindow, nullptr);
    EXPECT_STREQ(w.m_helpWindow->ms_caption, "Help on Ratings");
    EXPECT_STREQ(w.m_selectionsWindow->ms_caption, "International selections");
    // F1 marks the help window shown; being on no panel it is never drawn.
    Press(SDL_SCANCODE_F1);
    EXPECT_EQ(w.m_helpWindow->mb_visible, 1);
    std::vector<CWidgetDrawCall> help;
    g_widgetDrawLog = &help;
    w.m_helpWindow->m_drawCallback();
    g_widgetDrawLog = nullptr;
    ASSERT_EQ(help.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(help[k].ms_text, HELP_ON_RATINGS_TEXT[k]);
        EXPECT_EQ(help[k].mi_x, 110);
        EXPECT_EQ(help[k].mi_y, 140 + 20 * k);
    }
    EXPECT_EQ(help[4].ms_text, "35+ Associate nations level");

    // The count is worked out once: a later visit keeps it, and keeps the
    // selection.
    Select(5);
    g_Players[10].mb_generated = 1;
    Game().SwitchScreen(MENU_SCREEN);
    Enter();
    EXPECT_EQ(g_nameEditorPlayerCount, 38);
    EXPECT_EQ(g_nameEditorSelected, 5);
    EXPECT_EQ(Boxes(), Names(5));

    // No regenerated player: every player counts.
    FillPlayers(7);
    EXPECT_EQ(CountEditablePlayers(), 7);
    g_Players[0].mb_generated = 1;
    EXPECT_EQ(CountEditablePlayers(), 0);
    g_Players.clear();
    EXPECT_EQ(CountEditablePlayers(), 0);
}

TEST_F(DataEditorScreenTest, ShortTablesHaveNothingToScroll)
{
    // No more players than rows, or none editable: the bar is disabled and
    // the wheel and page keys leave the list where it is.
    struct Case {
        int players;
        int firstRegenerated; // -1: none
        int count;
    };
    for (const Case& c : {Case{20, -1, 20}, Case{30, 0, 0}, Case{5, -1, 5}}) {
        SCOPED_TRACE(c.players);
        FillPlayers(c.players);
        if (c.firstRegenerated >= 0)
            g_Players[static_cast<size_t>(c.firstRegenerated)].mb_generated = 1;
        g_nameEditorPlayerCount = -1;
        Enter();
        EXPECT_EQ(g_nameEditorPlayerCount, c.count);
        EXPECT_EQ(W().m_scrollBar->mb_disabled, 1);
        EXPECT_EQ(W().m_scrollBar->mi_maximum, 0);
        Wheel(-1);
        Key(SDL_SCANCODE_PAGEDOWN, true);
        Tick();
        Key(SDL_SCANCODE_PAGEDOWN, false);
        EXPECT_EQ(Top(), 0);
    }
    // An empty table: the page still opens and draws, with nothing to edit.
    g_Players.clear();
    g_nameEditorPlayerCount = -1;
    Enter();
    EXPECT_EQ(g_nameEditorPlayerCount, 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"", "", ""}));
    Click(ROW_X, RowY(0));
    ClickWidget(W().m_search);
    EXPECT_EQ(g_nameEditorSelected, 0);
    Game().Render();
}

TEST_F(DataEditorScreenTest, PageKeysHeldScrollTenRowsATickWithinTheRange)
{
    // 100 players: the range is 0 to 80.
    FillPlayers(100);
    Enter();
    ASSERT_EQ(W().m_scrollBar->mi_maximum, 80);
    Key(SDL_SCANCODE_PAGEDOWN, true);
    std::vector<int32_t> tops = {Top()};
    for (int i = 0; i < 9; ++i) {
        Tick();
        tops.push_back(Top());
    }
    // The press's own tick moved the list too; 90 would leave the range, so
    // the list stays at 80.
    EXPECT_EQ(tops, (std::vector<int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 80, 80}));
    Key(SDL_SCANCODE_PAGEDOWN, false);
    EXPECT_EQ(Top(), 80);
    // At the end of the range the last player is on the last row, and can
    // be picked there.
    Click(ROW_X, RowY(19));
    EXPECT_EQ(g_nameEditorSelected, 99);

    Key(SDL_SCANCODE_PAGEUP, true);
    EXPECT_EQ(Top(), 70);
    for (int i = 0; i < 10; ++i)
        Tick();
    EXPECT_EQ(Top(), 0);
    Key(SDL_SCANCODE_PAGEUP, false);

    // The wheel: a notch towards the user is one row down, away one row up,
    // and never past either end.
    Wheel(-1);
    EXPECT_EQ(Top(), 1);
    Wheel(1);
    Wheel(1);
    EXPECT_EQ(Top(), 0);
    W().m_scrollBar->SetValue(80);
    Wheel(-1);
    EXPECT_EQ(Top(), 80);

    // One player more than the rows: one step of scrolling brings him in.
    FillPlayers(21);
    g_nameEditorPlayerCount = -1;
    Enter();
    EXPECT_EQ(W().m_scrollBar->mb_disabled, 0);
    EXPECT_EQ(W().m_scrollBar->mi_maximum, 1);
    Wheel(-1);
    Wheel(-1);
    EXPECT_EQ(Top(), 1);
    Click(ROW_X, RowY(19));
    EXPECT_EQ(g_nameEditorSelected, 20);
}

TEST_F(DataEditorScreenTest, ClickingARowEditsThatPlayerAndOnlyTheTwentyDrawnRowsCount)
{
    FillPlayers(60);
    Enter();
    W().m_scrollBar->SetValue(5);
    Select(2);

    // y 640 is below the last drawn row (row 19 ends at 639): nothing is
    // hovered and nothing selected; y 140 is the list's top edge.
    for (int y : {640, 700, 140}) {
        Click(ROW_X, y);
        EXPECT_EQ(g_nameEditorHoveredRow, -1) << y;
        EXPECT_EQ(g_nameEditorSelected, 2) << y;
    }
    // Right of x 229 is the scroll bar, not the list.
    frametest::MouseTick(*m_headless, 230, RowY(3), false);
    EXPECT_EQ(g_nameEditorHoveredRow, -1);

    // The first and last pixel rows of the list, and the list's right edge.
    struct Case {
        int x, y;
        int row;
    };
    for (const Case& c : {Case{ROW_X, 141, 0}, Case{ROW_X, 639, 19}, Case{229, RowY(7), 7}, Case{5, 164, 0},
                          Case{5, 165, 1}}) {
        SCOPED_TRACE(c.y);
        Select(2);
        frametest::MouseTick(*m_headless, c.x, c.y, false);
        EXPECT_EQ(g_nameEditorHoveredRow, c.row);
        EXPECT_EQ(g_nameEditorSelected, 2) << "hovering selects nobody";
        Click(c.x, c.y);
        EXPECT_EQ(g_nameEditorSelected, 5 + c.row);
        EXPECT_EQ(Boxes(), Names(5 + c.row));
    }

    // An edit in the boxes goes into the player when another is picked.
    Click(ROW_X, RowY(0));
    W().m_surname->SetCaption("Nightingale");
    W().m_firstName->SetCaption("%s%n");
    Click(ROW_X, RowY(1));
    EXPECT_EQ(Field(g_Players[5].ms_surname), "Nightingale");
    EXPECT_EQ(Field(g_Players[5].ms_dbSurname), "Nightingale");
    EXPECT_EQ(Field(g_Players[5].ms_firstName), "%s%n");
    EXPECT_EQ(Boxes(), Names(6));

    // A row with no player on it (a short table) keeps the player being
    // edited, his names in the boxes, and leaves the first player alone.
    FillPlayers(10);
    g_nameEditorPlayerCount = -1;
    Enter();
    Select(3);
    W().m_firstName->SetCaption("Edited");
    const std::vector<std::string> first = Names(0);
    Click(ROW_X, RowY(15));
    EXPECT_EQ(g_nameEditorSelected, 3);
    EXPECT_EQ(W().m_firstName->ms_caption, std::string("Edited"));
    EXPECT_EQ(Field(g_Players[3].ms_firstName), "Edited");
    EXPECT_EQ(Names(0), first);
}

TEST_F(DataEditorScreenTest, StoringCutsTheNamesToTheirFields)
{
    FillPlayers(30);
    Enter();
    Select(4);
    W().m_firstName->SetCaption("Bartholomew-Alexander Jones");
    W().m_initials->SetCaption("ABCDEFGH");
    W().m_surname->SetCaption("Featherstonehaugh-Cholmondeley");
    Click(ROW_X, RowY(9));
    const CPlayer& p = g_Players[4];
    EXPECT_EQ(Field(p.ms_firstName), "Bartholomew-Alexand");
    EXPECT_EQ(Field(p.ms_initials), "ABCDE");
    EXPECT_EQ(Field(p.ms_surname), "Featherstonehaugh-C");
    EXPECT_EQ(Field(p.ms_dbSurname), "Featherstonehaugh-C");
    // Every field keeps its terminating zero.
    EXPECT_EQ(p.ms_firstName[19], '\0');
    EXPECT_EQ(p.ms_initials[5], '\0');
    EXPECT_EQ(p.ms_surname[19], '\0');
    EXPECT_EQ(p.ms_dbSurname[19], '\0');
    // Back on him, the boxes show what was kept.
    Click(ROW_X, RowY(4));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Bartholomew-Alexand", "ABCDE", "Featherstonehaugh-C"}));
}

TEST_F(DataEditorScreenTest, SearchFindsTheNextSurnameRoundTheTable)
{
    // 40 players; 38 and 39 were made from retired players.
    FillPlayers(40);
    rec::SetText(g_Players[3].ms_surname, "Smith");
    rec::SetText(g_Players[10].ms_surname, "Smithers");
    rec::SetText(g_Players[20].ms_surname, "Jones");
    rec::SetText(g_Players[30].ms_surname, "Blacksmith");
    rec::SetText(g_Players[38].ms_surname, "Jonesy");
    g_Players[38].mb_generated = 1;
    g_Players[39].mb_generated = 1;
    Enter();
    ASSERT_EQ(g_nameEditorPlayerCount, 38);

    struct Case {
        const char* what;
        int32_t selected;
        const char* text;
        int32_t found;
        int32_t top; // the found player's place, at most 40 - 26 = 14
    };
    const Case cases[] = {
        {"empty text: the next player", 0, "", 1, 1},
        {"empty text passes the regenerated players and wraps", 37, "", 0, 0},
        {"own surname: another player first", 3, "smith", 10, 10},
        {"letter case aside, the top row held at 14", 10, "SMITH", 30, 14},
        {"round to the start", 30, "smith", 3, 3},
        {"from before him", 5, "jones", 20, 14},
        {"own surname, no other: himself (a regenerated match is passed)", 20, "jones", 20, 14},
        {"part of a surname", 0, "ers", 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.selected);
        W().m_scrollBar->SetValue(7);
        W().m_searchBox->SetCaption(c.text);
        ClickWidget(W().m_search);
        EXPECT_EQ(g_nameEditorSelected, c.found);
        EXPECT_EQ(Top(), c.top);
        EXPECT_EQ(Boxes(), Names(c.found));
    }

    // No match: nothing changes, not even the list's place.
    Select(12);
    W().m_scrollBar->SetValue(7);
    W().m_searchBox->SetCaption("nobody");
    ClickWidget(W().m_search);
    EXPECT_EQ(g_nameEditorSelected, 12);
    EXPECT_EQ(Top(), 7);
    EXPECT_EQ(Boxes(), Names(12));

    // The edits of the player being left go into him.
    Select(3);
    W().m_initials->SetCaption("Q");
    W().m_searchBox->SetCaption("jones");
    ClickWidget(W().m_search);
    EXPECT_EQ(g_nameEditorSelected, 20);
    EXPECT_EQ(Field(g_Players[3].ms_initials), "Q");
}

TEST_F(DataEditorScreenTest, MainMenuWritesThePlayersFileWithTheEditStillInTheBoxes)
{
    FillPlayers(30);
    WritePlayersFile();
    const std::vector<uint8_t> old = FileBytes(DatabaseFilePath(dbfile::PLAYERS));
    Enter();
    Click(ROW_X, RowY(4));
    ASSERT_EQ(g_nameEditorSelected, 4);
    // Typed into the surname box and never stored by picking another
    // player.
    ClickWidget(W().m_surname);
    ASSERT_EQ(W().m_surname->mb_focus, 1);
    Press(SDL_SCANCODE_Q);
    Press(SDL_SCANCODE_X);
    ASSERT_STREQ(W().m_surname->ms_caption, "Filler4qx");

    ClickWidget(W().m_mainMenu);
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    EXPECT_TRUE(g_messageQueue.empty());
    EXPECT_EQ(W().m_mainMenu, nullptr) << "Leave deletes the widgets";

    // The real reader finds the edit, and every other player as he was.
    const std::vector<std::vector<std::string>> before = [] {
        std::vector<std::vector<std::string>> names;
        for (size_t i = 0; i < g_Players.size(); ++i)
            names.push_back(Names(static_cast<int32_t>(i)));
        return names;
    }();
    const std::vector<uint8_t> written = FileBytes(DatabaseFilePath(dbfile::PLAYERS));
    ASSERT_EQ(written.size(), old.size());
    EXPECT_NE(written, old);
    EXPECT_TRUE(DifferencesBesideNames(old, written, 4).empty()) << "only player 4's names change";
    g_Players.clear();
    LoadPlayersDatabase();
    ASSERT_EQ(g_Players.size(), 30u);
    EXPECT_EQ(Field(g_Players[4].ms_surname), "Filler4qx");
    EXPECT_EQ(Field(g_Players[4].ms_dbSurname), "Filler4qx");
    for (size_t i = 0; i < g_Players.size(); ++i)
        EXPECT_EQ(Names(static_cast<int32_t>(i)), before[i]) << i;
}

TEST_F(DataEditorScreenTest, AFailedWriteKeepsTheOldFileAndTellsTheUser)
{
    FillPlayers(30);
    const fs::path file = DatabaseFilePath(dbfile::PLAYERS);
    WritePlayersFile();
    const std::vector<uint8_t> old = FileBytes(file);
    // A folder where the new file would be written first: the write fails
    // even for a user whom file permissions do not stop.
    const fs::path blocker = file.string() + ".tmp";
    fs::create_directories(blocker);

    Enter();
    Click(ROW_X, RowY(6));
    W().m_firstName->SetCaption("Unsaved");
    ClickWidget(W().m_mainMenu);
    Tick();
    EXPECT_EQ(Game().mi_currentScreen, DATA_EDITOR_SCREEN);
    ASSERT_TRUE(MessageBoxVisible());
    EXPECT_EQ(g_messageBoxKind, MESSAGE_OK);
    EXPECT_STREQ(g_messageBoxText, "The player names could not be saved.");
    EXPECT_EQ(FileBytes(file), old);
    EXPECT_TRUE(fs::is_directory(blocker));
    // The edit is kept, in the player and in the box.
    EXPECT_EQ(Field(g_Players[6].ms_firstName), "Unsaved");
    EXPECT_STREQ(W().m_firstName->ms_caption, "Unsaved");
    // While the box is up the list takes no clicks.
    Click(ROW_X, RowY(2));
    EXPECT_EQ(g_nameEditorSelected, 6);

    // Answered, and with the way clear, Main Menu writes the file.
    ASSERT_NO_FATAL_FAILURE(AnswerMessageBox());
    fs::remove(blocker);
    ClickWidget(W().m_mainMenu);
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    EXPECT_NE(FileBytes(file), old);
    g_Players.clear();
    LoadPlayersDatabase();
    ASSERT_EQ(g_Players.size(), 30u);
    EXPECT_EQ(Field(g_Players[6].ms_firstName), "Unsaved");
}

// The players file the editor finds is not his to rewrite: only the names
// he changed go into it. Nothing changed, nothing is written (a name typed
// and put back as it was is no change); a file that is no players file,
// or one too short to hold the player edited, is left as it is and the
// user is told.
TEST_F(DataEditorScreenTest, OnlyAChangedNameIsWrittenAndOnlyIntoAPlayersFileThatHoldsHim)
{
    struct Case {
        const char* what;
        int filePlayers; // -1: a file that is no players file
        bool edit;
        bool typedBack;
        bool written;
    };
    const Case cases[] = {
        {"no name changed", 30, false, false, false},
        {"a name typed and put back", 30, true, true, false},
        {"a name changed", 30, true, false, true},
        {"a file of ten players", 10, true, false, false},
        {"a file that is no players file", -1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillPlayers(30);
        const fs::path file = DatabaseFilePath(dbfile::PLAYERS);
        if (c.filePlayers < 0) {
            WriteBytes(file, {'n', 'o', 't', ' ', 'p', 'l', 'a', 'y', 'e', 'r', 's'});
        } else {
            const std::vector<CPlayer> some(g_Players.begin(), g_Players.begin() + c.filePlayers);
            WriteBytes(file, dbfile::EncodePlayers(some));
        }
        const std::vector<uint8_t> old = FileBytes(file);
        Enter();
        Click(ROW_X, RowY(12));
        ASSERT_EQ(g_nameEditorSelected, 12);
        if (c.edit) {
            ClickWidget(W().m_firstName);
            Press(SDL_SCANCODE_Z);
            if (c.typedBack)
                Press(SDL_SCANCODE_BACKSPACE);
        }
        Click(ROW_X, RowY(3));
        ClickWidget(W().m_mainMenu);
        Tick();
        if (c.written || !c.edit || c.typedBack) {
            EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
            EXPECT_FALSE(MessageBoxVisible());
        } else {
            EXPECT_EQ(Game().mi_currentScreen, DATA_EDITOR_SCREEN);
            ASSERT_TRUE(MessageBoxVisible());
            EXPECT_STREQ(g_messageBoxText, "The player names could not be saved.");
            EXPECT_EQ(Field(g_Players[12].ms_firstName), "First12z") << "the edit is kept";
            ASSERT_NO_FATAL_FAILURE(AnswerMessageBox());
        }
        const std::vector<uint8_t> now = FileBytes(file);
        if (c.written) {
            ASSERT_EQ(now.size(), old.size());
            EXPECT_NE(now, old);
            EXPECT_TRUE(DifferencesBesideNames(old, now, 12).empty());
        } else {
            EXPECT_EQ(now, old);
        }
        g_nameEditorEdited.clear();
        Game().SwitchScreen(MENU_SCREEN);
    }
}

// Over the generated world, as the start word opens the editor after the
// loading screen: the running game's players are no longer what the file
// holds (their morale is drawn, their wage demands worked out as it loads),
// yet a visit without an edit leaves the file byte for byte as it was, and
// an edit of one player's names changes nothing but those names.
TEST_F(DataEditorScreenTest, TheGeneratedPlayersFileKeepsEveryByteButTheNamesEdited)
{
    const fs::path generated = fs::path(KB_GAME_DIR_PATH) / "db" / "aus" / dbfile::PLAYERS;
    const fs::path file = DatabaseFilePath(dbfile::PLAYERS);
    fs::copy_file(generated, file, fs::copy_options::overwrite_existing);
    const std::vector<uint8_t> old = FileBytes(file);
    LoadGeneratedWorld();
    fs::current_path(m_folder);
    ASSERT_GT(g_Players.size(), 40u);
    ASSERT_NE(dbfile::EncodePlayers(g_Players), old) << "the loaded players differ from the file";

    Enter();
    Click(ROW_X, RowY(5));
    Click(ROW_X, RowY(9));
    ClickWidget(W().m_mainMenu);
    ASSERT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    EXPECT_EQ(FileBytes(file), old) << "a visit without an edit";

    Enter();
    Click(ROW_X, RowY(7));
    const int32_t edited = g_nameEditorSelected;
    W().m_surname->SetCaption("Quennelly");
    ClickWidget(W().m_mainMenu);
    ASSERT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    const std::vector<uint8_t> now = FileBytes(file);
    ASSERT_EQ(now.size(), old.size());
    EXPECT_NE(now, old);
    EXPECT_TRUE(DifferencesBesideNames(old, now, edited).empty());
    CPlayer read;
    const size_t size = rec::EncodedSize<CPlayer>(dbfile::PlayerFileRecord{});
    ASSERT_TRUE(rec::Decode(std::span<const uint8_t>(now).subspan(sizeof(int32_t) + edited * size, size), read,
                            dbfile::PlayerFileRecord{}));
    EXPECT_EQ(Field(read.ms_surname), "Quennelly");
    EXPECT_EQ(Field(read.ms_dbSurname), "Quennelly");
}

TEST_F(DataEditorScreenTest, DrawShowsTheRowsWithTheSelectionAndTheNamesAsText)
{
    FillPlayers(40);
    rec::SetText(g_Players[2].ms_surname, "%s%d%n");
    g_Players[39].mb_generated = 1;
    Enter();
    W().m_scrollBar->SetValue(1);
    Select(3);
    frametest::MouseTick(*m_headless, ROW_X, RowY(5), false); // hovers player 6

    const std::vector<CWidgetDrawCall> log = DrawScreen();
    std::vector<std::string> rows;
    std::vector<uint32_t> colours;
    std::vector<std::vector<int>> dims;
    std::vector<std::string> texts;
    for (const CWidgetDrawCall& call : log) {
        if (call.mi_kind == DRAW_DIM)
            dims.push_back({call.mi_x, call.mi_y, call.mi_x2, call.mi_y2});
        if (call.mi_kind != DRAW_TEXT)
            continue;
        texts.push_back(call.ms_text);
        if (call.mi_x == 30) {
            EXPECT_EQ(call.mi_y, 140 + 25 * static_cast<int>(rows.size()));
            EXPECT_EQ(call.mi_align, ALIGN_LEFT);
            rows.push_back(call.ms_text);
            colours.push_back(call.mi_colour);
        }
    }
    // Players 1 to 20, "<surname> <initials>"; a name is never a format.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0], "Filler1 I1");
    EXPECT_EQ(rows[1], "%s%d%n I2");
    EXPECT_EQ(rows[19], "Filler20 I20");
    for (size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(colours[i], i == 2 ? YELLOW : WHITE) << i;
    // The page's dimmed areas, then the bands of the selected and the
    // hovered rows.
    EXPECT_EQ(dims, (std::vector<std::vector<int>>{
                        {4, 103, 265, 695}, {268, 103, 1019, 695}, {25, 190, 200, 214}, {25, 265, 200, 289}}));
    for (const std::string& t :
         {std::string(NAME_EDITOR_TITLE), std::string("39 players"), std::string("First Name"),
          std::string("Initials"), std::string("Surname"),
          std::string("It may be quicker than editing all 39 players yourself!")})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    bool forum = false;
    for (const std::string& t : texts)
        forum = forum || t.find(NAME_EDITOR_FORUM_ADDRESS) != std::string::npos;
    EXPECT_TRUE(forum);

    // A short table: only its players are drawn.
    FillPlayers(8);
    g_nameEditorPlayerCount = -1;
    Enter();
    rows.clear();
    for (const CWidgetDrawCall& call : DrawScreen())
        if (call.mi_kind == DRAW_TEXT && call.mi_x == 30)
            rows.push_back(call.ms_text);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows.back(), "Filler7 I7");

    // The selected player regenerated since the count was made: dull
    // yellow.
    g_Players[5].mb_generated = 1;
    Select(5);
    int dull = 0;
    for (const CWidgetDrawCall& call : DrawScreen())
        if (call.mi_kind == DRAW_TEXT && call.mi_x == 30 && call.mi_y == 140 + 25 * 5) {
            EXPECT_EQ(call.mi_colour, DULL_YELLOW);
            ++dull;
        }
    EXPECT_EQ(dull, 1);
}

TEST_F(DataEditorScreenTest, ScreenshotOverTheGeneratedWorld)
{
    LoadGeneratedWorld();
    fs::current_path(m_folder);
    ASSERT_GT(g_Players.size(), 40u);
    Enter();
    // A search for a surname and a row hovered below it.
    const std::string surname = rec::FieldText(g_Players[30].ms_surname);
    W().m_searchBox->SetCaption(surname.c_str());
    ClickWidget(W().m_search);
    ASSERT_NE(rec::FieldText(g_Players[static_cast<size_t>(g_nameEditorSelected)].ms_surname).find(surname),
              std::string::npos);
    frametest::MouseTick(*m_headless, ROW_X, RowY(8), false);
    Game().Render();
    const CCanvas& canvas = m_headless->System().Canvas();
    const fs::path folder = fs::path(KB_GAME_DIR_PATH).parent_path() / "screenshots";
    fs::create_directories(folder);
    ASSERT_TRUE(kb_png::SavePng(canvas, (folder / "name_editor.png").string()));
}

} // namespace

} // namespace dataeditorscreentest
