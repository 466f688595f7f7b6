// The international-series screen: its widgets, the views' layout, the
// input, the Setup view's drawing and the load and notice windows.
#include "screens/competitions/SeriesScreen.h"
#include "screens/competitions/StatTable.h"

#include "career/ScreenIds.h"
#include "career/Series.h"
#include "career/SeriesFiles.h"
#include "career/SeriesHtml.h"
#include "engine/Match.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/MenuScreen.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/SaveName.h"
#include "shell/frontend/Settings.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/TitleBar.h"
#include "shell/gui/Window.h"
#include "shell/platform/System.h"
#include "world/FileNamePart.h"
#include "world/Ground.h"
#include "world/SeriesState.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <ctime>
#include <string>
#include <vector>

// Runs the international-series screen. SeriesScreen_Enter builds the widgets into g_seriesPanel,
// SeriesScreen_HandleInput asks them for clicks each time it is called, and SeriesScreen_Draw
// paints the text first and the panel over it. What is visible or enabled is worked out again by
// SeriesScreen_ShowView and SeriesScreen_UpdateScheduleButtons from g_seriesView, g_seriesStarted
// and g_seriesSchedule, so a change to any of these needs one of those two calls after it. Sides
// are stored as index = nation id - 1, while the lists and the series calls work with ids. A null
// g_seriesTitleBar means that the widgets do not exist.
int32_t g_seriesView = SERIESVIEW_SETUP;
int32_t g_seriesStatChoice = PLAYERSTAT_BATTING_AVERAGES;
// Tells SeriesScreen_DrawSavedNotice which text to draw, as both notices share one window.
int32_t g_seriesNotice = SERIESNOTICE_HTML;
CIdListPair g_seriesStatsFilter;
std::vector<CStatRow> g_seriesStatRows;
// Outlives the screen's widgets: CreateWidgets hands it the scroll bar and DeleteWidgets takes the
// bar away again.
CScrolledList g_seriesStatList(SERIES_STAT_LINES + 1, SERIES_STAT_LINES);

CPanel g_seriesPanel;
CTitleBar* g_seriesTitleBar = nullptr;
CButton* g_seriesSetupTab = nullptr;
CButton* g_seriesScheduleTab = nullptr;
CButton* g_seriesStatsTab = nullptr;
CButton* g_seriesExitButton = nullptr;
CButton* g_seriesPlayButton = nullptr;
CDropDown* g_seriesHomeChoice = nullptr;
CDropDown* g_seriesAwayChoice = nullptr;
CTickBox* g_seriesHomeHumanBox = nullptr;
CTickBox* g_seriesAwayHumanBox = nullptr;
CTickBox* g_seriesTestBox = nullptr;
CTickBox* g_seriesOdiBox = nullptr;
CTickBox* g_seriesT20Box = nullptr;
CButton* g_seriesAddButton = nullptr;
// In these three arrays row r stands for schedule entry r. The widgets exist for all SERIES_ROWS
// rows, and those without an entry are hidden.
CDropDown* g_seriesVenueChoices[SERIES_ROWS] = {};
CButton* g_seriesRemoveButtons[SERIES_ROWS] = {};
CHotSpot* g_seriesMatchAreas[SERIES_ROWS] = {};
CButton* g_seriesLoadButton = nullptr;
CButton* g_seriesSaveButton = nullptr;
CButton* g_seriesHtmlButton = nullptr;
CDropDown* g_seriesStatChoiceList = nullptr;
CScrollBar* g_seriesScrollBar = nullptr;
CWindow* g_seriesLoadWindow = nullptr;
CDropDown* g_seriesLoadList = nullptr;
CButton* g_seriesLoadWindowLoad = nullptr;
CButton* g_seriesLoadWindowCancel = nullptr;
CWindow* g_seriesNoticeWindow = nullptr;
CButton* g_seriesNoticeOk = nullptr;

// The screen's own parts, in a namespace of their own: the competition
// screens are compiled together in batches.
namespace seriesscreen {

using screenkit::Clicked;
using screenkit::FieldText;
using screenkit::Printed;
using screenkit::ShowWidget;

// Nations past the first sixteen of the table are offered only when marked
// for their own squads.
constexpr size_t ALWAYS_OFFERED_NATIONS = 16;

constexpr const char* SAVED_NOTICE_TEXT = "Your series has been saved. Return to the International Series mode and "
                                          "click Load Series to continue your game.";
// The HTML notice names the folder the summary went to; the load window's
// note the saves folder and the room the series found there take.
std::string g_seriesHtmlNotice;
// Written by ListFiles and drawn by SeriesScreen_DrawLoadListNote, so it is as old as the last
// listing.
std::string g_seriesLoadNote;

struct CChoiceRow {
    const char* text;
    int32_t id;
};
// Batting Averages must stay the first row: CreateWidgets and SeriesScreen_ShowView take the
// caption from STAT_CHOICES[0], and the latter pairs it with PLAYERSTAT_BATTING_AVERAGES and
// selected row 0.
constexpr CChoiceRow STAT_CHOICES[] = {
    {"Batting Averages", PLAYERSTAT_BATTING_AVERAGES},
    {"Bowling Averages", PLAYERSTAT_BOWLING_AVERAGES},
    {"Most Runs", PLAYERSTAT_MOST_RUNS},
    {"Most Wickets", PLAYERSTAT_MOST_WICKETS},
    {"Highest Score", PLAYERSTAT_HIGHEST_SCORE},
    {"Best Bowling Figures", PLAYERSTAT_BEST_BOWLING},
    {"Most 4's in an innings", PLAYERSTAT_MOST_FOURS},
    {"Most 6's in an innings", PLAYERSTAT_MOST_SIXES},
    {"Most boundaries in an innings", PLAYERSTAT_MOST_BOUNDARIES},
};

// The kind boxes, radio buttons for the next Add Match's kind.
struct CKindBox {
    // A reference to the global pointer, not a copy of it: HandleKindBoxes tells the boxes apart
    // by the address of that global.
    CTickBox*& box;
    int32_t kind;
};

// The length is bounded by the array's size, so a folder name that fills the array with no
// terminating zero is still read within it.
std::string OutputFolder() { return std::string(g_outputFolder, strnlen(g_outputFolder, sizeof g_outputFolder)); }

// A widget shown but out of reach.
void ShowLocked(CWidget* w)
{
    if (!w)
        return;
    w->mb_visible = 1;
    w->mb_disabled = 1;
    w->mi_state = WIDGET_NORMAL;
}

// Changes only whether the widget can be used, not whether it is seen; a null widget is ignored.
void Enable(CWidget* w, bool enabled)
{
    if (w)
        w->mb_disabled = enabled ? 0 : 1;
}

CTickBox* NewTickBox(int x, int y, int width)
{
    auto* box = new CTickBox();
    box->SetRect(x, y, width, 20);
    return box;
}

CDropDown* NewList(int x, int y, int width, int height)
{
    return screenkit::NewChoice(x, y, width, height, nullptr, nullptr);
}

// ------------------------------------------------------------ the sides

// The row of a nation in a country list; -1 when the list has none.
int RowOfNation(const CDropDown* list, int32_t id)
{
    if (!list)
        return -1;
    // The row found counts only when it really carries the id asked for, so whatever row the
    // search gives for an absent id becomes -1.
    const int32_t row = list->FindRowIndexById(id);
    return list->IdOf(row) == id ? row : -1;
}

void FillNationRows(CDropDown& list)
{
    // The place in the table decides, not the id: the nations at i = 0 to 15 are always added, and
    // the one at i = 16 only when its mi_autoSquad is 1. Both side lists are filled by this
    // function, so a row number means the same nation in each.
    for (size_t i = 0; i < g_Countries.size(); ++i) {
        const CCountry& nation = g_Countries[i];
        if (i < ALWAYS_OFFERED_NATIONS || nation.mi_autoSquad == 1)
            list.AddRow(FieldText(nation.ms_name).c_str(), nation.mi_id);
    }
}

// The list shows the side chosen (index = id - 1), or "-" when the side is
// none of its rows.
void ShowSide(CDropDown* list, int32_t index)
{
    // The stored index becomes an id here: index 4 looks for the row of id 5.
    const int row = RowOfNation(list, index + 1);
    if (row < 0 || !screenkit::SelectRow(list, row))
        list->SetCaption(screenkit::MISSING_NAME);
}

void ShowSides()
{
    ShowSide(g_seriesHomeChoice, g_seriesHomeTeam);
    ShowSide(g_seriesAwayChoice, g_seriesAwayTeam);
}

int32_t NationAtRow(const CDropDown* list, int row) { return list->IdOf(row); }

// A side equal to the other moves to the row before it, or after it when it
// is the first row.
int32_t NeighbourNation(const CDropDown* list, int row)
{
    return NationAtRow(list, row > 0 ? row - 1 : row + 1);
}

// The choice of a side in one list; the other side steps aside when it is
// the same nation.
void ChooseSide(bool home)
{
    // The row is kept besides the id because NeighbourNation steps by row.
    CDropDown* list = home ? g_seriesHomeChoice : g_seriesAwayChoice;
    const int row = list->mi_selected;
    const int32_t chosen = list->GetSelectedId();
    list->Close();
    // The side not being chosen comes from the stored index, hence the + 1 that makes it an id
    // comparable with the chosen one.
    int32_t homeId = home ? chosen : g_seriesHomeTeam + 1;
    int32_t awayId = home ? g_seriesAwayTeam + 1 : chosen;
    if (homeId == awayId) {
        // The side just chosen stays and the other one moves. If the home list picks the nation in
        // row 2 while it is also the touring side, the touring side becomes the nation in row 1;
        // had it been row 0, it would become the one in row 1 as well. The row of one list serves
        // for the other since both hold the same rows.
        if (home)
            awayId = NeighbourNation(list, row);
        else
            homeId = NeighbourNation(list, row);
    }
    // ShowSides reads the stored sides, so it has to follow the call that chooses them. Both lists
    // are refreshed, as either side may have moved.
    ChooseSeriesSides(homeId, awayId);
    ShowSides();
}

// ------------------------------------------------------------ schedule rows

std::string GroundName(int32_t groundId)
{
    const CGround* ground = FindGround(groundId);
    return ground ? FieldText(ground->ms_name) : std::string(screenkit::MISSING_NAME);
}

// A venue choice lists the series' venues and shows its entry's.
void ShowVenue(CDropDown& list, const CSeriesMatch& entry)
{
    // The counts are compared first, which keeps mv_rows[v] in range in the loop: it runs only
    // when the list has as many rows as there are venues.
    bool same = list.RowCount() == static_cast<int32_t>(g_seriesVenues.size());
    for (size_t v = 0; same && v < g_seriesVenues.size(); ++v)
        same = list.mv_rows[v].mi_id == g_seriesVenues[v];
    // The rows are rebuilt only when the ids or their order differ from the series' venues, so a
    // repeated call leaves a matching list as it is.
    if (!same) {
        list.ClearRows();
        for (int32_t ground : g_seriesVenues)
            list.AddRow(GroundName(ground).c_str(), ground);
    }
    // An entry may hold a ground that is not among the venues. The selection then falls back to
    // row 0, but the caption still names the entry's own ground.
    const int row = list.FindRowIndexById(entry.mi_venue);
    list.mi_selected = list.IdOf(row) == entry.mi_venue ? row : 0;
    list.SetCaption(GroundName(entry.mi_venue).c_str());
}

// True for an empty schedule as well, since all_of finds nothing against it; the caller tests for
// entries separately before it enables Play.
bool AllFinished()
{
    return std::all_of(g_seriesSchedule.begin(), g_seriesSchedule.end(),
                       [](const CSeriesMatch& e) { return e.mi_state == SERIESMATCHSTATE_FINISHED; });
}

// ------------------------------------------------------------ widgets

void CreateWidgets()
{
    // The widgets start in the state of an unstarted Setup view with the later views' parts hidden
    // or disabled. SeriesScreen_Enter then corrects them from the stored series.
    g_seriesTitleBar = new CTitleBar();
    g_seriesTitleBar->SetRect(205, 125, 816, 25);
    g_seriesTitleBar->SetCaption("Setup");
    g_seriesTitleBar->mi_style = 0;
    g_seriesSetupTab = NewButton(210, 85, 267, 30, "Setup");
    g_seriesScheduleTab = NewButton(478, 85, 267, 30, "Schedule");
    g_seriesStatsTab = NewButton(746, 85, 267, 30, "Stats");
    g_seriesScheduleTab->mb_disabled = 1;
    g_seriesStatsTab->mb_disabled = 1;
    g_seriesExitButton = NewButton(10, 740, 160, 23, "Exit Game");
    g_seriesPlayButton = NewButton(850, 740, 160, 23, "Play");
    g_seriesPlayButton->mb_disabled = 1;

    g_seriesHomeChoice = NewList(500, 165, 200, DROPDOWN_CLOSED_HEIGHT);
    g_seriesAwayChoice = NewList(500, 200, 200, DROPDOWN_CLOSED_HEIGHT);
    FillNationRows(*g_seriesHomeChoice);
    FillNationRows(*g_seriesAwayChoice);
    g_seriesHomeHumanBox = NewTickBox(750, 166, 30);
    g_seriesAwayHumanBox = NewTickBox(750, 201, 30);
    g_seriesHomeHumanBox->mb_checked = 1;
    g_seriesTestBox = NewTickBox(425, 248, 50);
    g_seriesOdiBox = NewTickBox(425, 273, 50);
    g_seriesT20Box = NewTickBox(425, 298, 50);
    // Agrees with SeriesScreen_Enter, which sets g_seriesNewMatchKind to SERIESMATCH_TEST; the two
    // have to change together, or the checked box would not be the kind that Add Match uses.
    g_seriesTestBox->mb_checked = 1;
    g_seriesAddButton = NewButton(500, 350, 190, 23, "Add Match");
    // Each row has two layouts that are not shown together. In Setup the rows are 30 apart, so row
    // 2 has its venue list at y 485 and its Cancel button at 487; on the schedule the match areas
    // are 110 apart, so row 2 starts at y 390.
    for (int r = 0; r < SERIES_ROWS; ++r) {
        g_seriesVenueChoices[r] = NewList(430, 425 + 30 * r, 300, 26);
        ShowWidget(g_seriesVenueChoices[r], false);
        g_seriesRemoveButtons[r] = NewButton(800, 427 + 30 * r, 80, 25, "Cancel");
        ShowWidget(g_seriesRemoveButtons[r], false);
        g_seriesMatchAreas[r] = screenkit::NewHotSpot(210, 170 + 110 * r, 805, 105, nullptr);
        g_seriesMatchAreas[r]->mb_noHint = 1;
        ShowWidget(g_seriesMatchAreas[r], false);
    }
    g_seriesLoadButton = NewButton(30, 600, 130, 20, "Load Series");
    g_seriesSaveButton = NewButton(30, 630, 130, 20, "Save Series");
    g_seriesSaveButton->mb_disabled = 1;
    g_seriesHtmlButton = NewButton(30, 660, 130, 20, "Output to HTML");
    g_seriesHtmlButton->mb_disabled = 1;
    g_seriesStatChoiceList = NewList(720, 123, 200, DROPDOWN_CLOSED_HEIGHT);
    for (const CChoiceRow& row : STAT_CHOICES)
        g_seriesStatChoiceList->AddRow(row.text, row.id);
    g_seriesStatChoiceList->SetCaption(STAT_CHOICES[0].text);
    ShowWidget(g_seriesStatChoiceList, false);
    g_seriesScrollBar = NewListBar(984, 220, 20, 400);
    g_seriesStatList.SetBar(g_seriesScrollBar);
    ShowWidget(g_seriesScrollBar, false);

    // The window stays hidden until Load Series is clicked. Its text comes from the draw callback,
    // which places it relative to the window's corner.
    g_seriesLoadWindow = new CWindow();
    g_seriesLoadWindow->SetRect(212, 234, 600, 300);
    g_seriesLoadWindow->SetCaption("Load Series");
    g_seriesLoadWindow->mi_fixed = 1;
    g_seriesLoadWindow->mb_visible = 0;
    g_seriesLoadWindow->m_drawCallback = SeriesScreen_DrawLoadListNote;
    g_seriesLoadList = NewList(20, 60, 560, 30);
    g_seriesLoadWindowLoad = NewButton(75, 165, 150, 23, "Load Series");
    g_seriesLoadWindowCancel = NewButton(375, 165, 150, 23, "Cancel");
    g_seriesNoticeWindow = new CWindow();
    g_seriesNoticeWindow->SetRect(362, 316, 500, 160);
    g_seriesNoticeWindow->mi_fixed = 1;
    g_seriesNoticeWindow->mb_visible = 0;
    g_seriesNoticeWindow->m_drawCallback = SeriesScreen_DrawSavedNotice;
    // Placed within the window: 150 on the left, a width of 200 and 150 on the right make up the
    // window's width of 500.
    g_seriesNoticeOk = NewButton(150, 95, 200, 20, "OK");

    CPanel& panel = g_seriesPanel;
    for (CWidget* w : std::initializer_list<CWidget*>{
             g_seriesTitleBar, g_seriesSetupTab, g_seriesScheduleTab, g_seriesStatsTab, g_seriesExitButton,
             g_seriesPlayButton, g_seriesHomeHumanBox, g_seriesAwayHumanBox, g_seriesTestBox, g_seriesOdiBox,
             g_seriesT20Box, g_seriesAddButton, g_seriesLoadButton, g_seriesSaveButton, g_seriesHtmlButton})
        panel.AddWidget(w);
    // The rows' areas and Cancel buttons go in ahead of every drop-down, so an open list is drawn
    // over them.
    for (int r = 0; r < SERIES_ROWS; ++r) {
        panel.AddWidget(g_seriesMatchAreas[r]);
        panel.AddWidget(g_seriesRemoveButtons[r]);
    }
    // The drop-downs after the widgets below them: an open list draws over
    // its neighbours, the lower rows first.
    for (int r = SERIES_ROWS - 1; r >= 0; --r)
        panel.AddWidget(g_seriesVenueChoices[r]);
    panel.AddWidget(g_seriesAwayChoice);
    panel.AddWidget(g_seriesHomeChoice);
    panel.AddWidget(g_seriesScrollBar);
    panel.AddWidget(g_seriesStatChoiceList);
    // The windows go onto the panel before their children, which take the
    // window's panel as their owner.
    panel.AddWidget(g_seriesLoadWindow);
    g_seriesLoadWindow->AddChild(g_seriesLoadList);
    g_seriesLoadWindow->AddChild(g_seriesLoadWindowLoad);
    g_seriesLoadWindow->AddChild(g_seriesLoadWindowCancel);
    panel.AddWidget(g_seriesNoticeWindow);
    g_seriesNoticeWindow->AddChild(g_seriesNoticeOk);
}

void DeleteWidgets()
{
    // The panel is emptied before anything is deleted, so that it never holds a pointer to a
    // widget that is gone. SeriesScreen_Enter also calls this function before the first widgets
    // are made, when all the pointers are still null.
    g_seriesPanel.RemoveAll();
    g_seriesPanel.mv_widgets.shrink_to_fit();
    // The list is a global that lives on after the screen; without this it would keep pointing at
    // the scroll bar deleted below.
    g_seriesStatList.SetBar(nullptr);
    // The windows go first, and the lists and buttons inside them are deleted one by one further
    // down.
    screenkit::DeleteWidget(g_seriesLoadWindow);
    screenkit::DeleteWidget(g_seriesNoticeWindow);
    for (CDropDown** list : {&g_seriesHomeChoice, &g_seriesAwayChoice, &g_seriesStatChoiceList, &g_seriesLoadList})
        screenkit::DeleteWidget(*list);
    for (int r = 0; r < SERIES_ROWS; ++r) {
        screenkit::DeleteWidget(g_seriesVenueChoices[r]);
        screenkit::DeleteWidget(g_seriesRemoveButtons[r]);
        screenkit::DeleteWidget(g_seriesMatchAreas[r]);
    }
    for (CTickBox** box :
         {&g_seriesHomeHumanBox, &g_seriesAwayHumanBox, &g_seriesTestBox, &g_seriesOdiBox, &g_seriesT20Box})
        screenkit::DeleteWidget(*box);
    for (CButton** b : {&g_seriesSetupTab, &g_seriesScheduleTab, &g_seriesStatsTab, &g_seriesExitButton,
                        &g_seriesPlayButton, &g_seriesAddButton, &g_seriesLoadButton, &g_seriesSaveButton,
                        &g_seriesHtmlButton, &g_seriesLoadWindowLoad, &g_seriesLoadWindowCancel, &g_seriesNoticeOk})
        screenkit::DeleteWidget(*b);
    screenkit::DeleteWidget(g_seriesTitleBar);
    screenkit::DeleteWidget(g_seriesScrollBar);
}

// The load list from the saves folder; "Load Series" only with a file.
size_t ListFiles()
{
    // The folder is read anew at each call, so saves made since the screen was entered turn up
    // when the load window is opened.
    const std::string folder = ChosenSavesFolder();
    const size_t found = ListSavedSeries(folder);
    std::vector<uintmax_t> sizes;
    for (const auto& file : g_seriesSaveFiles) {
        // With an error code file_size does not throw. A file whose size cannot be read is left
        // out of the note's sizes but keeps its row in the list.
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(std::filesystem::path(folder) / file.ms_fileName, error);
        if (!error)
            sizes.push_back(size);
    }
    g_seriesLoadNote = SaveFolderNote(folder, sizes, SavedKind::Series);
    g_seriesLoadList->ClearRows();
    g_seriesLoadList->SetCaption("");
    // A row's id is its index in g_seriesSaveFiles. HandleLoadWindow and LoadChosenSeries index
    // that vector with it, so the rows must be refilled whenever the vector changes.
    for (size_t i = 0; i < g_seriesSaveFiles.size(); ++i)
        g_seriesLoadList->AddRow(g_seriesSaveFiles[i].ms_rowText.c_str(), static_cast<int32_t>(i));
    if (!g_seriesSaveFiles.empty())
        screenkit::SelectRow(g_seriesLoadList, 0);
    return found;
}

// What Enter and a loaded series recompute: the innings' top scorers of
// every match (the scorecard lines read them) and the statistics rows.
void RefreshMatches()
{
    // Both containers may hold empty slots, which are skipped.
    for (auto* list : {&g_LiveMatches, &g_FinishedMatches})
        for (const auto& m : *list)
            if (m)
                for (CInnings& innings : m->m_innings)
                    innings.FindTopScorers();
    // Set before the rows are built, because SeriesScreen_BuildStatRows takes no argument and the
    // choice is passed to it through this global.
    g_seriesStatChoice = PLAYERSTAT_BATTING_AVERAGES;
    SeriesScreen_BuildStatRows();
}

// ------------------------------------------------------------ input

void LoadChosenSeries()
{
    // The choice may date from an earlier listing that was longer, so it is checked against the
    // present one. The test for a negative value comes first, as the cast would turn it into a
    // huge index.
    if (g_seriesLoadChoice < 0 || static_cast<size_t>(g_seriesLoadChoice) >= g_seriesSaveFiles.size())
        return;
    const std::string& fileName = g_seriesSaveFiles[static_cast<size_t>(g_seriesLoadChoice)].ms_fileName;
    std::string error;
    // On failure the load window stays open behind the message, so another file can be picked; the
    // fixed text stands in when no reason was given.
    if (!LoadSeries(ChosenSavesFolder(), fileName, error)) {
        QueueMessageBox(error.empty() ? "The series could not be loaded." : error.c_str(), MESSAGE_OK);
        return;
    }
    g_seriesLoadWindow->Hide();
    // The widgets keep their own copy of the sides and of the human choices, so they are brought
    // into line with what was loaded. The view is switched last, when its caption and buttons can
    // be worked out from the loaded schedule.
    ShowSides();
    g_seriesHomeHumanBox->mb_checked = g_seriesHomeHuman;
    g_seriesAwayHumanBox->mb_checked = g_seriesAwayHuman;
    RefreshMatches();
    SeriesScreen_ShowView(SERIESVIEW_SCHEDULE);
}

// The load window's part of the input: it takes every tick while shown.
bool HandleLoadWindow()
{
    // The return value tells SeriesScreen_HandleInput to stop. It is true even on the tick that
    // closes the window, so the click on Load or Cancel is not followed by the handling of the
    // screen's other widgets.
    if (!g_seriesLoadWindow || g_seriesLoadWindow->mb_visible != 1)
        return false;
    if (CDropDown* list = g_seriesLoadList; screenkit::Chosen(list)) {
        const int32_t id = list->GetSelectedId();
        // An id outside the listing leaves the earlier choice and caption as they were; the list
        // closes either way.
        if (id >= 0 && static_cast<size_t>(id) < g_seriesSaveFiles.size()) {
            g_seriesLoadChoice = id;
            list->SetCaption(g_seriesSaveFiles[static_cast<size_t>(id)].ms_rowText.c_str());
        }
        list->Close();
    }
    if (Clicked(g_seriesLoadWindowLoad))
        LoadChosenSeries();
    else if (Clicked(g_seriesLoadWindowCancel))
        g_seriesLoadWindow->Hide();
    return true;
}

void ShowNotice(int32_t notice, const char* caption)
{
    // Set before the window is shown, since the draw callback picks its text by it.
    g_seriesNotice = notice;
    g_seriesNoticeWindow->SetCaption(caption);
    // The button begins in its normal state and not in the one it was left in when the window was
    // last closed.
    g_seriesNoticeOk->mi_state = WIDGET_NORMAL;
    g_seriesNoticeWindow->Show(true);
}

void SaveCurrentSeries()
{
    std::string name;
    std::string error;
    if (!SaveSeries(ChosenSavesFolder(), name, error)) {
        QueueMessageBox(error.c_str(), MESSAGE_OK);
        return;
    }
    // SeriesScreen_Enter disables Load Series when the folder holds no series; after a successful
    // save there is one to load.
    Enable(g_seriesLoadButton, true);
    ShowNotice(SERIESNOTICE_SAVED, "Series Saved");
}

void WriteHtmlSummary()
{
    const std::string stamp = FileTimeStamp(std::time(nullptr));
    std::string path;
    std::string error;
    if (!WriteSeriesHtmlFile(OutputFolder(), stamp.c_str(), path, error)) {
        QueueMessageBox(error.c_str(), MESSAGE_OK);
        return;
    }
    std::string folder = OutputFolder();
    // Trailing slashes are dropped so that the full stop follows the folder's name: "out//"
    // becomes "out". The size test keeps a lone "/" from becoming an empty text.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // Stored in a global because the window draws it later, on each frame, long after this
    // function's strings are gone.
    g_seriesHtmlNotice = "Your series summary output has been saved into the folder " + folder +
                         ". You can view the output in any Internet browser.";
    SeriesScreen_ShowView(SERIESVIEW_SCHEDULE);
    ShowNotice(SERIESNOTICE_HTML, "HTML Output");
}

void HandleKindBoxes()
{
    const CKindBox boxes[] = {
        {g_seriesTestBox, SERIESMATCH_TEST}, {g_seriesOdiBox, SERIESMATCH_ODI}, {g_seriesT20Box, SERIESMATCH_T20}};
    // Every box is set anew, the clicked one to 1 included, so a click on the box already checked
    // cannot leave all three empty.
    for (const CKindBox& clicked : boxes) {
        if (!Clicked(clicked.box))
            continue;
        for (const CKindBox& other : boxes)
            other.box->mb_checked = &other.box == &clicked.box ? 1 : 0;
        // Affects only entries added from now on; those in the schedule keep their kind.
        g_seriesNewMatchKind = clicked.kind;
    }
}

void HandleStatChoice()
{
    CDropDown* list = g_seriesStatChoiceList;
    if (!screenkit::Chosen(list))
        return;
    const int32_t id = list->GetSelectedId();
    const int row = list->mi_selected;
    list->Close();
    // An id that belongs to no statistics view changes nothing. The test also comes before the row
    // is used as an index below.
    if (StatViewCategory(id) == 0)
        return;
    g_seriesStatChoice = id;
    list->SetCaption(list->mv_rows[static_cast<size_t>(row)].ms_text);
    SeriesScreen_BuildStatRows();
    g_seriesStatList.Follow(0);
}

// At most one side is human; neither may be.
void HandleHumanBoxes()
{
    if (Clicked(g_seriesAwayHumanBox)) {
        // The box has already taken its new state when the click is seen, so mb_checked is the
        // choice just made. Checking one side clears the other side's box and its stored flag
        // together; unchecking touches only its own, which is how both can end up without a human.
        g_seriesAwayHuman = g_seriesAwayHumanBox->mb_checked ? 1 : 0;
        if (g_seriesAwayHuman && g_seriesHomeHumanBox->mb_checked) {
            g_seriesHomeHumanBox->mb_checked = 0;
            g_seriesHomeHuman = 0;
        }
    }
    if (Clicked(g_seriesHomeHumanBox)) {
        g_seriesHomeHuman = g_seriesHomeHumanBox->mb_checked ? 1 : 0;
        if (g_seriesHomeHuman && g_seriesAwayHumanBox->mb_checked) {
            g_seriesAwayHumanBox->mb_checked = 0;
            g_seriesAwayHuman = 0;
        }
    }
}

void HandleVenueChoices()
{
    for (int r = 0; r < SERIES_ROWS; ++r) {
        CDropDown* list = g_seriesVenueChoices[r];
        if (!screenkit::Chosen(list))
            continue;
        const int32_t ground = list->GetSelectedId();
        list->Close();
        // Without a choice, or on a row past the end of the schedule, nothing is written; the
        // second test guards the index below.
        if (ground == NO_CHOICE || static_cast<size_t>(r) >= g_seriesSchedule.size())
            continue;
        // The venue belongs to this entry alone, so the other rows need no refresh.
        g_seriesSchedule[static_cast<size_t>(r)].mi_venue = ground;
        list->SetCaption(GroundName(ground).c_str());
    }
}

// The rows' buttons and match areas; true when the screen was left.
bool HandleRows()
{
    for (int r = 0; r < SERIES_ROWS; ++r) {
        if (Clicked(g_seriesRemoveButtons[r])) {
            // The loop ends here: the rows after a removal no longer match the entries they showed
            // when the click was made. False lets the caller carry on, since the screen is still
            // there.
            RemoveSeriesMatch(r);
            SeriesScreen_UpdateScheduleButtons();
            return false;
        }
        if (!Clicked(g_seriesMatchAreas[r]))
            continue;
        // The areas act only outside Setup and only for an entry that has a match to show.
        if (g_seriesView == SERIESVIEW_SETUP || !SeriesEntryMatch(static_cast<size_t>(r)))
            return false;
        // A started match and any other are opened with different arguments, and only the latter
        // passes its row.
        if (g_seriesSchedule[static_cast<size_t>(r)].mi_state == SERIESMATCHSTATE_STARTED)
            ScorecardScreen_Open(2, 0);
        else
            ScorecardScreen_Open(1, r);
        return true;
    }
    return false;
}

void ExitGame()
{
    // Expects g_pGame to be set, which SeriesScreen_HandleInput checks. The series and the view
    // are reset before the switch, so the next entry begins at Setup, and the caller returns at
    // once because this screen has been left.
    ResetSeries();
    g_seriesView = SERIESVIEW_SETUP;
    ShowShellControls();
    g_pGame->mb_running = 0;
    g_pGame->SwitchScreen(MENU_SCREEN);
}

void Play()
{
    // The first press only starts the series and moves to the schedule; it takes a second press to
    // play a match. The flag is set before the view is shown because SeriesScreen_ShowView reads
    // it to disable the Setup tab and enable the other two.
    if (!g_seriesStarted) {
        g_seriesStarted = 1;
        SeriesScreen_ShowView(SERIESVIEW_SCHEDULE);
        return;
    }
    // Playing a match can lead to another screen, so the present one is remembered for comparison.
    // If it has changed, or the widgets are gone, nothing here may be touched any more.
    const int32_t screen = g_pGame->mi_currentScreen;
    const CSeriesPlay play = PlayNextSeriesMatch();
    if (g_pGame->mi_currentScreen != screen || !g_seriesTitleBar)
        return;
    // After a match played by the computer the screen stays, so the schedule's areas and the Play
    // button are worked out again from the new results.
    if (play.mi_action == SERIESPLAY_COMPUTER)
        SeriesScreen_ShowView(SERIESVIEW_SCHEDULE);
}

// ------------------------------------------------------------ drawing

void DrawSetup()
{
    CFont* heading = screenkit::HeadingFont();
    CFont* text = screenkit::TextFont();
    DrawWidgetText(512, 15, ALIGN_CENTRE, WHITE, screenkit::TitleFont(), "International Series");
    struct CLabel {
        int x, y;
        const char* text;
    };
    constexpr CLabel LABELS[] = {
        {260, 125, "Choose Countries"},
        {260, 169, "Select home country"},
        {775, 169, "Human?"},
        {260, 204, "Select touring country"},
        {775, 204, "Human?"},
        {260, 250, "Select match type"},
        {470, 250, "Test Match (5 Days, 2 Innings)"},
        {470, 275, "ODI (1 Day, 50 Overs, 1 Innings)"},
        {470, 300, "20 Over (1 Day, 20 Overs, 1 Innings)"},
    };
    for (const CLabel& label : LABELS)
        DrawWidgetText(label.x, label.y, ALIGN_LEFT, WHITE, heading, label.text);
    // Each title lines up with its venue list, whose row starts 5 higher: entry 1 is written at y
    // 460 beside the list at 455. The second bound stops at the last row that has widgets.
    for (size_t i = 0; i < g_seriesSchedule.size() && i < static_cast<size_t>(SERIES_ROWS); ++i)
        DrawWidgetText(310, 430 + 30 * static_cast<int>(i), ALIGN_LEFT, WHITE, text, SeriesEntryTitle(i).c_str());
}

// "%s vs %s" or "Schedule - %s in %s": the first entry's nations.
std::string FirstEntryNames(const char* format, bool touringFirst)
{
    if (g_seriesSchedule.empty())
        return Printed(format, screenkit::MISSING_NAME, screenkit::MISSING_NAME);
    const CSeriesMatch& first = g_seriesSchedule.front();
    const char* home = screenkit::NationName(first.mi_homeTeam);
    const char* away = screenkit::NationName(first.mi_awayTeam);
    return touringFirst ? Printed(format, away, home) : Printed(format, home, away);
}

} // namespace seriesscreen

void SeriesScreen_Enter()
{
    using namespace seriesscreen;
    // Clears what an earlier entry may have left, so entering twice without leaving does not lose
    // the first set of widgets.
    DeleteWidgets();
    CreateWidgets();
    g_seriesNewMatchKind = SERIESMATCH_TEST;
    // Both at -1 means that no sides have been chosen yet. The touring side takes the second row
    // so that the two differ.
    if (g_seriesHomeTeam == -1 && g_seriesAwayTeam == -1) {
        // The preset sides: the lists' first two rows.
        ChooseSeriesSides(NationAtRow(g_seriesHomeChoice, 0), NationAtRow(g_seriesAwayChoice, 1));
    } else {
        // The stored choices replace the defaults that CreateWidgets gave the boxes.
        g_seriesHomeHumanBox->mb_checked = g_seriesHomeHuman;
        g_seriesAwayHumanBox->mb_checked = g_seriesAwayHuman;
    }
    ShowSides();
    // Only an empty schedule starts from nothing. One with entries keeps its counts, status line
    // and title, so coming back from a match does not wipe the series.
    if (g_seriesSchedule.empty()) {
        if (g_seriesHomeTeam >= 0)
            RebuildSeriesVenues(g_seriesHomeTeam + 1);
        g_seriesTestCount = g_seriesOdiCount = g_seriesT20Count = 0;
        std::memset(g_seriesStatusText, 0, sizeof g_seriesStatusText);
        std::memset(g_seriesTitle, 0, sizeof g_seriesTitle);
        std::snprintf(g_seriesTitle, sizeof g_seriesTitle, "-");
    }
    if (g_pGame)
        g_pGame->mb_showDate = 0;
    MakeSeriesCoach(g_seriesHomeTeam + 1);
    // Only the case of no files needs handling, as CreateWidgets leaves the button enabled.
    if (ListFiles() == 0)
        Enable(g_seriesLoadButton, false);
    RefreshMatches();
    // A series under way comes back on its schedule (after a match, or
    // from the shell's Continue).
    SeriesScreen_ShowView(g_seriesStarted ? SERIESVIEW_SCHEDULE : SERIESVIEW_SETUP);
}

void SeriesScreen_Leave() { seriesscreen::DeleteWidgets(); }

void SeriesScreen_ShowView(int32_t view)
{
    using namespace seriesscreen;
    // Without widgets not even g_seriesView changes.
    if (!g_seriesTitleBar)
        return;
    g_seriesView = view;
    const bool setup = view == SERIESVIEW_SETUP;
    const bool stats = view == SERIESVIEW_STATS;
    // These belong to Setup alone. The rows' venue lists, Cancel buttons and match areas also
    // depend on the schedule, so they are left to SeriesScreen_UpdateScheduleButtons at the end.
    for (CWidget* w : std::initializer_list<CWidget*>{g_seriesHomeChoice, g_seriesAwayChoice, g_seriesHomeHumanBox,
                                                      g_seriesAwayHumanBox, g_seriesTestBox, g_seriesOdiBox,
                                                      g_seriesT20Box, g_seriesAddButton})
        w->mb_visible = setup ? 1 : 0;
    g_seriesHtmlButton->mb_disabled = setup || g_seriesSchedule.empty() ? 1 : 0;
    // Not the last word: for a series that has not started the button is disabled again below, so
    // saving needs both a started series and a view other than Setup.
    g_seriesSaveButton->mb_disabled = setup ? 1 : 0;
    switch (view) {
    case SERIESVIEW_SETUP: g_seriesTitleBar->SetCaption("Setup"); break;
    case SERIESVIEW_SCHEDULE: g_seriesTitleBar->SetCaption(FirstEntryNames("Schedule - %s in %s", true).c_str()); break;
    default: g_seriesTitleBar->SetCaption(FirstEntryNames("Stats - %s in %s", true).c_str()); break;
    }
    ShowWidget(g_seriesStatChoiceList, stats);
    if (stats) {
        // Each showing of the statistics starts over at batting averages. The choice, caption and
        // selected row are three separate values and are reset together, before the rows are built
        // from the choice.
        g_seriesStatChoice = PLAYERSTAT_BATTING_AVERAGES;
        g_seriesStatChoiceList->SetCaption(STAT_CHOICES[0].text);
        g_seriesStatChoiceList->mi_selected = 0;
        SeriesScreen_BuildStatRows();
        g_seriesStatList.Follow(0);
    } else {
        ShowWidget(g_seriesScrollBar, false);
    }
    const bool started = g_seriesStarted == 1;
    // Starting the series is one-way for the tabs: Setup closes, and Schedule and Stats open.
    Enable(g_seriesSetupTab, !started);
    Enable(g_seriesScheduleTab, started);
    if (started)
        Enable(g_seriesStatsTab, true);
    else
        Enable(g_seriesSaveButton, false);
    // Comes last because it reads the g_seriesView set above.
    SeriesScreen_UpdateScheduleButtons();
}

void SeriesScreen_UpdateScheduleButtons()
{
    using namespace seriesscreen;
    if (!g_seriesTitleBar)
        return;
    for (int r = 0; r < SERIES_ROWS; ++r) {
        const size_t entry = static_cast<size_t>(r);
        // With three entries, rows 0 to 2 can be shown and the rest are hidden. The flag also
        // guards the index into the schedule below.
        const bool has = entry < g_seriesSchedule.size();
        const bool setup = has && g_seriesView == SERIESVIEW_SETUP;
        ShowWidget(g_seriesRemoveButtons[r], setup);
        ShowWidget(g_seriesVenueChoices[r], setup);
        if (setup)
            ShowVenue(*g_seriesVenueChoices[r], g_seriesSchedule[entry]);
        // A played entry's area opens its scorecard; one whose match is not
        // there stays hidden.
        ShowWidget(g_seriesMatchAreas[r],
                   has && g_seriesView == SERIESVIEW_SCHEDULE && SeriesEntryMatch(entry) != nullptr);
    }
    // Every entry is between the same two sides with the same human
    // choices: they are locked while the schedule holds entries. The kind
    // boxes stay free, so that the entries may mix Tests, ODIs and T20s.
    const bool empty = g_seriesSchedule.empty();
    for (CWidget* w : std::initializer_list<CWidget*>{g_seriesHomeHumanBox, g_seriesAwayHumanBox, g_seriesHomeChoice,
                                                      g_seriesAwayChoice})
        Enable(w, empty);
    // The test for entries is needed besides AllFinished, which is true for an empty schedule.
    Enable(g_seriesPlayButton, !empty && !AllFinished());
    Enable(g_seriesAddButton, g_seriesSchedule.size() < static_cast<size_t>(SERIES_MAX_MATCHES));
}

void SeriesScreen_HandleInput()
{
    using namespace seriesscreen;
    if (!g_pGame || !g_seriesTitleBar)
        return;
    // Comes before all other input, so nothing behind the load window reacts while it is open.
    if (HandleLoadWindow())
        return;
    // The wheel counts only while the scroll bar is visible.
    if (g_pSystem && g_seriesScrollBar->mb_visible == 1)
        g_seriesStatList.Wheel(g_pSystem->m_input.Wheel());

    constexpr int32_t TAB_VIEWS[] = {SERIESVIEW_SETUP, SERIESVIEW_SCHEDULE, SERIESVIEW_STATS};
    CButton* tabs[] = {g_seriesSetupTab, g_seriesScheduleTab, g_seriesStatsTab};
    for (size_t t = 0; t < std::size(tabs); ++t)
        if (Clicked(tabs[t]))
            SeriesScreen_ShowView(TAB_VIEWS[t]);
    // Unlike the load window, the notice does not hold up the rest of the input.
    if (g_seriesNoticeWindow->mb_visible == 1 && Clicked(g_seriesNoticeOk))
        g_seriesNoticeWindow->Hide();

    if (Clicked(g_seriesLoadButton)) {
        // Listed again at each opening; the count it returns matters only on entry.
        ListFiles();
        g_seriesLoadWindowCancel->mi_state = WIDGET_NORMAL;
        g_seriesLoadWindow->Show(true);
        return;
    }
    if (Clicked(g_seriesSaveButton))
        SaveCurrentSeries();
    if (!g_seriesSchedule.empty() && Clicked(g_seriesHtmlButton))
        WriteHtmlSummary();
    HandleKindBoxes();
    HandleStatChoice();
    if (screenkit::Chosen(g_seriesAwayChoice))
        ChooseSide(false);
    if (screenkit::Chosen(g_seriesHomeChoice))
        ChooseSide(true);
    HandleVenueChoices();
    HandleHumanBoxes();
    // The limit is tested here as well as through the button's disabled state, so the schedule
    // cannot grow past SERIES_MAX_MATCHES by this path.
    if (Clicked(g_seriesAddButton) && g_seriesSchedule.size() < static_cast<size_t>(SERIES_MAX_MATCHES)) {
        AddSeriesMatch(g_seriesNewMatchKind, SERIES_SPARE);
        SeriesScreen_UpdateScheduleButtons();
    }
    // The scorecard has been opened, so no widget of this screen may be read after this. Exit and
    // Play stand at the end for the same reason: both can leave the screen.
    if (HandleRows())
        return;
    if (Clicked(g_seriesExitButton)) {
        ExitGame();
        return;
    }
    if (Clicked(g_seriesPlayButton))
        Play();
}

void SeriesScreen_Draw()
{
    using namespace seriesscreen;
    if (!g_pGame)
        return;
    // Painted from back to front: background, frame, dimmed page, text, and the panel last, so
    // that open lists and windows cover the text.
    DrawWidgetSprite(&g_pGame->m_background, 0, 0);
    DrawPageFrameImages();
    DimWidgetRect(207, 150, 1019, 715);
    if (g_seriesView == SERIESVIEW_SETUP) {
        DrawSetup();
    } else {
        // An empty schedule gets no heading rather than one made of two missing names.
        if (!g_seriesSchedule.empty())
            DrawWidgetText(512, 15, ALIGN_CENTRE, WHITE, screenkit::TitleFont(),
                           FirstEntryNames("%s vs %s", false).c_str());
        if (g_seriesView == SERIESVIEW_SCHEDULE)
            SeriesScreen_DrawSchedule();
        else
            SeriesScreen_DrawStats();
        DrawWidgetText(512, 740, ALIGN_CENTRE, WHITE, screenkit::TextFont(),
                       FieldText(g_seriesStatusText).c_str());
    }
    g_seriesPanel.Draw();
}

void SeriesScreen_DrawSavedNotice()
{
    using namespace seriesscreen;
    const CWindow* window = g_seriesNoticeWindow;
    if (!window)
        return;
    // Any other notice value gives null, and the window then shows no text.
    const char* text = g_seriesNotice == SERIESNOTICE_HTML    ? g_seriesHtmlNotice.c_str()
                       : g_seriesNotice == SERIESNOTICE_SAVED ? SAVED_NOTICE_TEXT
                                                              : nullptr;
    if (!text)
        return;
    const int x = window->mi_x;
    const int y = window->mi_y;
    // Measured from the window, so the text moves with it: at 362, 316 and a width of 500 it fills
    // x 392 to 832 and y 376 to 426.
    DrawWidgetTextInRect(x + 30, y + 60, x + window->mi_width - 30, y + 110, ALIGN_LEFT, WHITE,
                         screenkit::TextFont(), text);
}

void SeriesScreen_DrawLoadListNote()
{
    using namespace seriesscreen;
    const CWindow* window = g_seriesLoadWindow;
    if (!window)
        return;
    const int x = window->mi_x;
    const int y = window->mi_y;
    CFont* text = screenkit::TextFont();
    DrawWidgetText(x + 20, y + 40, ALIGN_LEFT, WHITE, text, "Select a saved series to continue playing");
    DrawWidgetText(x + 420, y + 40, ALIGN_LEFT, WHITE, text,
                   Printed("%d series found...", static_cast<int>(g_seriesSaveFiles.size())).c_str());
    // The note takes the bottom strip of the window: with its corner at 212, 234 and a size of 600
    // by 300, that is x 232 to 800 and y 474 to 534.
    DrawWidgetTextInRect(x + 20, y + 240, x + window->mi_width - 12, y + window->mi_height, ALIGN_LEFT, WHITE,
                         screenkit::SmallFont(), g_seriesLoadNote.c_str());
}
