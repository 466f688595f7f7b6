#include "screens/office/TodaysFixturesScreen.h"

#include "screens/office/TodaysRules.h"

#include "career/ScreenIds.h"
#include "engine/Innings.h"
#include "engine/Match.h"
#include "screens/shared/ScreenKit.h"
#include "screens/shared/ScrolledList.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

CPanel g_todaysFixturesPanel;
int32_t g_todaysView = TODAYS_VIEW_STARTING;
int32_t g_todaysFilter = TODAYS_FILTER_LOCAL;
std::vector<int32_t> g_todaysRows;
CScrolledList g_todaysList(TODAYS_STARTING_POSITIONS + 1, TODAYS_STARTING_POSITIONS);

CButton* g_todaysStartingButton = nullptr;
CButton* g_todaysInProgressButton = nullptr;
CHotSpot* g_todaysProfileSpot = nullptr;
CDropDown* g_todaysFilterDropDown = nullptr;
CScrollBar* g_todaysScrollBar = nullptr;

// The page's own parts, in a namespace of their own: the office screens
// are compiled together in batches.
namespace fixturespage {

using screenkit::Clicked;
using screenkit::HeadingFont;
using screenkit::ServedCoach;
using screenkit::StatusFont;
using screenkit::TextFont;
using screenkit::TitleFont;

constexpr uint32_t VENUE_YELLOW = 0xFFCDCD00u;
constexpr uint32_t NOTE_GREY = 0xFF9B9B9Bu;
constexpr uint32_t FIGURES_GREY = 0xFFCDCDCDu;

// Columns.
constexpr int LIST_X = 230;
constexpr int VS_X = 450;
constexpr int AWAY_X = 560;
constexpr int CITY_X = 780;
constexpr int WEATHER_X = 940;
constexpr int INNINGS_X = 450;
constexpr int SCORE_X = 530;
constexpr int DAY_X = 630;
constexpr int MATCH_CITY_X = 800;
constexpr int TOP_SCORER_X = 616; // after the widest score, "888 all out"
constexpr int BEST_BOWLER_X = 805;
constexpr int RULE_RIGHT = 984;
constexpr int COLUMN_GAP = 10;

// The starting list: rows of 20 pixels, a heading taking 50.
constexpr int STARTING_TOP = 155;
constexpr int STARTING_ROW = 20;
constexpr int STARTING_HEADING = 50;
constexpr int STARTING_HEADING_LINE = 35;
constexpr int STARTING_EMPTY_LINE = 190;
constexpr int WEATHER_DROP = 3; // the icon below the row's line

// The in-progress list.
constexpr int IN_PROGRESS_TOP = 150;
constexpr int IN_PROGRESS_LAST_START = 620; // no entry starts below this
constexpr int IN_PROGRESS_LAST_LINE = 670;  // nor draws a line below it
constexpr int IN_PROGRESS_HEADING = 45;
constexpr int IN_PROGRESS_HEADING_LINE = 40;
constexpr int IN_PROGRESS_EMPTY_LINE = 185;
// An entry's lines below its top: the title, the white rule under it, the
// first side.
constexpr int TITLE_LINE = 20;
constexpr int RULE_TOP = 47;
constexpr int RULE_BOTTOM = 49;
constexpr int FIRST_SIDE_LINE = 55;
constexpr int LIMITED_OVERS_ENTRY = 55;
constexpr int SECOND_INNINGS_LINE = 20;
constexpr int SIDE_GAP = 30;
constexpr int ENTRY_GAP = 10;


constexpr int ALL_OUT = 10;

// The two darkened boxes of the page, each with an inner one.
void DrawDimBox(int x1, int y1, int x2, int y2)
{
    DimWidgetRect(x1, y1, x2, y2);
    DimWidgetRect(x1 + 6, y1 + 2, x2 - 6, y2 - 2);
}

// The page behind the lists: the background, the heading box and the list
// box, then the frame's pictures over them.
void DrawPage()
{
    CGame& game = *g_pGame;
    DrawWidgetSprite(&game.m_background, 0, 0);
    DrawDimBox(203, 110, 1019, 168);
    DrawDimBox(203, 170, 1019, TODAYS_LIST_BOTTOM);
    DrawWidgetSprite(&game.m_header, 0, 0);
    DrawWidgetSprite(&game.m_sidebar, 0, 81);
    DrawWidgetSprite(&game.m_navBar, 207, 81);
    DrawWidgetSprite(&game.m_footer, 0, 723);
}

const CFixture* StartingFixture(int32_t row)
{
    if (row < 0 || static_cast<size_t>(row) >= g_TodaysFixtures.size())
        return nullptr;
    return &g_TodaysFixtures[static_cast<size_t>(row)];
}

const CMatch* LiveMatch(int32_t row)
{
    if (row < 0 || static_cast<size_t>(row) >= g_LiveMatches.size())
        return nullptr;
    return g_LiveMatches[static_cast<size_t>(row)].get();
}

void DrawFixtureSide(int x, int width, const CFixture& f, int32_t sideId, bool home, int y)
{
    const uint32_t colour = TodaysSideIsHuman(f.mi_competitionId, sideId, home) ? YELLOW : WHITE;
    DrawWidgetTextFitted(x, y, ALIGN_LEFT, colour, TextFont(), width,
                         TodaysSideName(f.mi_competitionId, sideId, home));
}

// The fixtures starting today, from the bar's first row on, under their
// competitions' headings; a row that would reach below the list box is not
// drawn, nor any after it.
void DrawStartingRows()
{
    if (g_todaysRows.empty()) {
        DrawWidgetText(LIST_X, STARTING_EMPTY_LINE, ALIGN_LEFT, WHITE, TextFont(), "No games to show");
        return;
    }
    int y = STARTING_TOP;
    bool first = true;
    int32_t previous = 0;
    const size_t start = static_cast<size_t>(g_todaysList.First());
    for (size_t pos = start; pos < g_todaysRows.size() && pos < start + TODAYS_STARTING_POSITIONS; ++pos) {
        const CFixture* f = StartingFixture(g_todaysRows[pos]);
        if (!f)
            continue;
        const bool heading = first || f->mi_competitionId != previous;
        const int line = y + (heading ? STARTING_HEADING : 0) + STARTING_ROW;
        if (line + STARTING_ROW > TODAYS_LIST_BOTTOM)
            break;
        if (heading) {
            DrawWidgetText(LIST_X, y + STARTING_HEADING_LINE, ALIGN_LEFT, YELLOW, HeadingFont(),
                           TodaysHeading(f->mi_competitionId, false).c_str());
            y += STARTING_HEADING;
        }
        const int32_t ground = screenkit::FixtureGroundId(*f);
        TodaysDrawWeatherIcon(ground, WEATHER_X, line + WEATHER_DROP);
        DrawWidgetText(VS_X, line, ALIGN_LEFT, YELLOW, TextFont(), "vs");
        DrawFixtureSide(LIST_X, VS_X - LIST_X - COLUMN_GAP, *f, f->mi_homeId, true, line);
        DrawFixtureSide(AWAY_X, CITY_X - AWAY_X - COLUMN_GAP, *f, f->mi_awayId, false, line);
        DrawWidgetTextFitted(CITY_X, line, ALIGN_LEFT, VENUE_YELLOW, TextFont(), WEATHER_X - CITY_X - COLUMN_GAP,
                             screenkit::GroundCity(ground).c_str());
        y = line;
        previous = f->mi_competitionId;
        first = false;
    }
}

// "%d all out", "%d/%d dec" or "%d/%d", with the innings' top scorer and
// best bowler beside it when they stand out.
void DrawInningsLine(const CMatch& m, const CInnings& in, const char* label, int y)
{
    DrawWidgetText(INNINGS_X, y, ALIGN_LEFT, NOTE_GREY, StatusFont(), label);
    const int runs = in.GetTotal();
    const int wickets = in.CountWickets();
    char score[48];
    if (wickets >= ALL_OUT)
        std::snprintf(score, sizeof score, "%d all out", runs);
    else if (in.mi_state == INNINGS_DECLARED)
        std::snprintf(score, sizeof score, "%d/%d dec", runs, wickets);
    else
        std::snprintf(score, sizeof score, "%d/%d", runs, wickets);
    DrawWidgetText(SCORE_X, y, ALIGN_LEFT, WHITE, TextFont(), score);
    TodaysDrawInningsStars(m, in, y, {TOP_SCORER_X, BEST_BOWLER_X - COLUMN_GAP, BEST_BOWLER_X, RULE_RIGHT},
                           FIGURES_GREY, StatusFont());
}

// One side's line and, when it has batted again, its second innings below;
// the last line used.
int DrawSideLines(const CMatch& m, const CInnings& firstInnings, const CInnings& secondInnings, int y,
                  bool shortNames)
{
    DrawWidgetTextFitted(LIST_X, y, ALIGN_LEFT, WHITE, TextFont(), INNINGS_X - LIST_X - COLUMN_GAP,
                         shortNames ? screenkit::SideNames(firstInnings.mi_battingSide).mv_forms.back().c_str()
                                    : screenkit::SideName(firstInnings.mi_battingSide));
    if (firstInnings.mb_started)
        DrawInningsLine(m, firstInnings, "1st inn", y);
    if (secondInnings.mb_started) {
        y += SECOND_INNINGS_LINE;
        DrawInningsLine(m, secondInnings, "2nd inn", y);
    }
    return y;
}

// The last line (the situation) of a multi-day entry from `top` on.
int LastLineOfEntry(const CMatch& m, int top)
{
    int y = top + FIRST_SIDE_LINE + (m.m_innings[2].mb_started ? SECOND_INNINGS_LINE : 0);
    y += SIDE_GAP + (m.m_innings[3].mb_started ? SECOND_INNINGS_LINE : 0);
    return y + SIDE_GAP;
}

// Where the in-progress list puts its entries from list position `start`
// on: a finished match takes no room; an entry that would start or reach
// too low is not placed, nor any after it. `place` is called for each entry
// placed with its match, the line its heading (when it has one) sits under
// and its top; the result is the list position after the last entry placed.
template <class Place>
size_t PlaceInProgressEntries(size_t start, Place&& place)
{
    int y = IN_PROGRESS_TOP;
    bool first = true;
    int32_t previous = 0;
    size_t pos = start;
    for (; pos < g_todaysRows.size() && pos < start + TODAYS_IN_PROGRESS_POSITIONS; ++pos) {
        const CMatch* m = LiveMatch(g_todaysRows[pos]);
        if (!m || m->mi_status == MATCHSTATUS_FINISHED)
            continue;
        if (y > IN_PROGRESS_LAST_START)
            break;
        const bool heading = first || m->mi_competitionId != previous;
        const int top = y + (heading ? IN_PROGRESS_HEADING : 0);
        const bool lines = !m->IsLimitedOvers();
        const int last = lines ? LastLineOfEntry(*m, top) : y + IN_PROGRESS_HEADING_LINE;
        if (last > IN_PROGRESS_LAST_LINE)
            break;
        place(*m, heading ? y : -1, top);
        previous = m->mi_competitionId;
        first = false;
        y = lines ? last + ENTRY_GAP : top + LIMITED_OVERS_ENTRY;
    }
    return pos;
}

// The first list position from which every later entry is placed: the
// bar's last first row, so that no entry is out of reach however tall the
// entries before it are.
int LastInProgressStart()
{
    const auto nothing = [](const CMatch&, int, int) {};
    for (size_t start = 0; start < g_todaysRows.size(); ++start)
        if (PlaceInProgressEntries(start, nothing) == g_todaysRows.size())
            return static_cast<int>(start);
    return static_cast<int>(g_todaysRows.size()) - 1;
}

// One multi-day entry from its top: title, rule, each side's innings and the
// situation.
void DrawInProgressEntry(const CMatch& match, int top)
{
    const CMatch* m = &match;
    const int title = top + TITLE_LINE;
    // The sides by the checked lookups: a side that is not in its table
    // reads "-" (the match's own names stand in the first record).
    // The pairing may reach past the day's column into the room the day
    // leaves before the city; the day then follows it.
    char text[160];
    std::snprintf(text, sizeof text, "Day %d of %d", m->mi_dayIndex + 2, m->mi_length);
    const std::string day = text;
    const int dayWidth = MeasureWidgetText(TextFont(), day.c_str());
    // The entry names both sides whole where the pairing and each side's
    // line hold them, else both by their short names throughout.
    const screenkit::CNameForms home = screenkit::SideNames(m->mi_homeId);
    const screenkit::CNameForms away = screenkit::SideNames(m->mi_awayId);
    const int pairingRoom = MATCH_CITY_X - COLUMN_GAP - dayWidth - COLUMN_GAP - LIST_X;
    const bool shortNames =
        !screenkit::SidesFitWhole(TextFont(), {(home.Whole() + " vs " + away.Whole()).c_str()}, pairingRoom) ||
        !screenkit::SidesFitWhole(TextFont(), {home.Whole().c_str(), away.Whole().c_str()},
                                  INNINGS_X - LIST_X - COLUMN_GAP);
    const std::string pairing = FitWidgetText(
        TextFont(),
        ((shortNames ? home.mv_forms.back() : home.Whole()) + " vs " + (shortNames ? away.mv_forms.back() : away.Whole()))
            .c_str(),
        pairingRoom);
    DrawWidgetText(LIST_X, title, ALIGN_LEFT, WHITE, TextFont(), pairing.c_str());
    const int dayX = std::max(DAY_X, LIST_X + MeasureWidgetText(TextFont(), pairing.c_str()) + COLUMN_GAP);
    DrawWidgetText(dayX, title, ALIGN_LEFT, VENUE_YELLOW, TextFont(), day.c_str());
    DrawWidgetTextFitted(MATCH_CITY_X, title, ALIGN_LEFT, VENUE_YELLOW, TextFont(), RULE_RIGHT - MATCH_CITY_X,
                         screenkit::GroundCity(m->mi_groundId).c_str());
    FillWidgetRect(LIST_X, top + RULE_TOP, RULE_RIGHT, top + RULE_BOTTOM, WHITE);

    // Each side's innings by the slots it bats in: the side batting
    // first has the first and third, the other the second and fourth.
    int line = DrawSideLines(*m, m->m_innings[0], m->m_innings[2], top + FIRST_SIDE_LINE, shortNames);
    line = DrawSideLines(*m, m->m_innings[1], m->m_innings[3], line + SIDE_GAP, shortNames);
    line += SIDE_GAP;
    DrawWidgetTextFitted(LIST_X, line, ALIGN_LEFT, YELLOW, TextFont(), RULE_RIGHT - LIST_X, m->GetSituationText());
}

// The matches in progress from earlier days, from the bar's first row on,
// under their competitions' headings; a limited-overs match shows its
// heading alone.
void DrawInProgressRows()
{
    if (g_todaysRows.empty()) {
        DrawWidgetText(LIST_X, IN_PROGRESS_EMPTY_LINE, ALIGN_LEFT, WHITE, TextFont(), "No games to show");
        return;
    }
    PlaceInProgressEntries(static_cast<size_t>(g_todaysList.First()), [](const CMatch& m, int headingY, int top) {
        if (headingY >= 0)
            DrawWidgetText(LIST_X, headingY + IN_PROGRESS_HEADING_LINE, ALIGN_LEFT, YELLOW, HeadingFont(),
                           TodaysHeading(m.mi_competitionId, false).c_str());
        if (!m.IsLimitedOvers())
            DrawInProgressEntry(m, top);
    });
}

void DeleteWidgets()
{
    g_todaysFixturesPanel.RemoveAll();
    g_todaysFixturesPanel.mv_widgets.shrink_to_fit();
    g_todaysList.SetBar(nullptr);
    delete g_todaysStartingButton;
    g_todaysStartingButton = nullptr;
    delete g_todaysInProgressButton;
    g_todaysInProgressButton = nullptr;
    delete g_todaysProfileSpot;
    g_todaysProfileSpot = nullptr;
    if (g_todaysFilterDropDown)
        g_todaysFilterDropDown->ClearRows();
    delete g_todaysFilterDropDown;
    g_todaysFilterDropDown = nullptr;
    delete g_todaysScrollBar;
    g_todaysScrollBar = nullptr;
}

// The rows counted for the bar by a view's rule.
void CountRows(int showFrom, int lessRows)
{
    g_todaysList.SetRows(static_cast<int>(g_todaysRows.size()), showFrom, lessRows);
}

// The list the page shows, built again for a filter code.
void RebuildView(int32_t code)
{
    if (g_todaysView == TODAYS_VIEW_IN_PROGRESS)
        TodaysFixturesScreen_BuildInProgressRows(code);
    else
        TodaysFixturesScreen_BuildStartingRows(code);
}

void Enter()
{
    // Entered again without leaving: the first set goes.
    DeleteWidgets();
    if (!g_pGame)
        return;
    // The day's pages have no earlier page to go back to.
    g_pGame->mv_backStack.clear();

    g_todaysStartingButton = NewButton(685, 118, 150, 20, "Starting Today");
    g_todaysInProgressButton = NewButton(845, 118, 150, 20, "In Progress");
    g_todaysProfileSpot = new CHotSpot();
    g_todaysProfileSpot->SetRect(382, 51, 260, 20);
    g_todaysProfileSpot->SetHint("Visit profile page");
    g_todaysFilterDropDown = new CDropDown();
    g_todaysFilterDropDown->mi_closedHeight = DROPDOWN_CLOSED_HEIGHT;
    g_todaysFilterDropDown->SetRect(490, 117, 180, DROPDOWN_CLOSED_HEIGHT);
    g_todaysFilterDropDown->SetCaption("Local & Int");
    AddTodaysFilterRows(*g_todaysFilterDropDown);
    g_todaysScrollBar = new CScrollBar();
    g_todaysScrollBar->mb_horizontal = 0;
    g_todaysScrollBar->SetRect(988, 180, 17, 495);
    g_todaysScrollBar->mi_minimum = 0;
    g_todaysScrollBar->mi_value = 0;

    g_todaysFixturesPanel.AddWidget(g_todaysProfileSpot);
    g_todaysFixturesPanel.AddWidget(g_todaysFilterDropDown);
    g_todaysFixturesPanel.AddWidget(g_todaysScrollBar);
    g_todaysFixturesPanel.AddWidget(g_todaysStartingButton);
    g_todaysFixturesPanel.AddWidget(g_todaysInProgressButton);
    g_pGame->mb_showDate = 1;

    // The top scorers and best bowlers of the matches in progress as they
    // stand this morning.
    for (const auto& m : g_LiveMatches)
        if (m)
            for (CInnings& in : m->m_innings)
                if (in.mb_started)
                    in.FindTopScorers();

    g_todaysList.SetBar(g_todaysScrollBar);
    TodaysFixturesScreen_BuildStartingRows(TODAYS_FILTER_LOCAL);
    if (g_todaysRows.empty()) {
        TodaysFixturesScreen_BuildInProgressRows(TODAYS_FILTER_LOCAL);
        g_todaysStartingButton->Disable();
    }
    if (g_LiveMatches.empty())
        g_todaysInProgressButton->Disable();
}

void Draw()
{
    if (!g_pSystem || !g_pGame)
        return;
    DrawPage();
    if (g_pCalendar) {
        DrawWidgetText(10, 10, ALIGN_LEFT, WHITE, TextFont(), FormatDate(g_pCalendar->m_date));
        // The page belongs to the morning whatever the calendar's clock says.
        DrawWidgetText(10, 30, ALIGN_LEFT, WHITE, TextFont(), FormatClockTime(AtMorning(g_pCalendar->m_date)));
    }
    DrawWidgetText(512, 15, ALIGN_CENTRE, WHITE, TitleFont(), "Today's Fixtures");
    if (const CUserCoach* coach = ServedCoach()) {
        char name[48];
        std::snprintf(name, sizeof name, "%s %s", coach->m_coach.ms_firstName, coach->m_coach.ms_surname);
        DrawWidgetText(512, 50, ALIGN_CENTRE, WHITE, TextFont(), name);
    }
    if (g_pCalendar)
        DrawWidgetText(LIST_X, 120, ALIGN_LEFT, WHITE, TitleFont(), FormatDate(g_pCalendar->m_date));

    if (g_todaysView == TODAYS_VIEW_IN_PROGRESS)
        DrawInProgressRows();
    else
        DrawStartingRows();
    g_todaysFixturesPanel.Draw();
}

void HandleInput()
{
    if (!g_pGame || g_pGame->mi_currentScreen != TODAYS_FIXTURES_SCREEN)
        return;
    if (g_pSystem && g_todaysScrollBar && g_todaysScrollBar->mb_visible && !g_todaysScrollBar->mb_disabled)
        g_todaysList.Wheel(g_pSystem->m_input.Wheel());

    if (Clicked(g_todaysInProgressButton))
        TodaysFixturesScreen_BuildInProgressRows(g_todaysFilter);
    if (Clicked(g_todaysStartingButton))
        TodaysFixturesScreen_BuildStartingRows(g_todaysFilter);

    if (Clicked(g_todaysProfileSpot)) {
        if (const CUserCoach* coach = ServedCoach()) {
            g_targetStaffId = coach->m_coach.mi_id;
            g_pGame->SwitchScreen(STAFF_SCREEN);
        }
        return;
    }

    CDropDown* filter = g_todaysFilterDropDown;
    if (filter && filter->mi_ddState == DROPDOWN_CHOSEN) {
        const int32_t code = filter->GetSelectedId();
        if (code != NO_CHOICE) {
            filter->SetCaption(TodaysFilterCaption(code, "International").c_str());
            RebuildView(code);
            g_todaysList.Follow(0);
        }
        filter->Close();
    }
}

} // namespace fixturespage

void TodaysFixturesScreen_BuildStartingRows(int32_t code)
{
    g_todaysRows.clear();
    for (size_t i = 0; i < g_TodaysFixtures.size(); ++i)
        if (TodaysFixturePasses(g_TodaysFixtures[i], code))
            g_todaysRows.push_back(static_cast<int32_t>(i));
    g_todaysFilter = code;
    g_todaysView = TODAYS_VIEW_STARTING;
    fixturespage::CountRows(TODAYS_STARTING_POSITIONS + 1, TODAYS_STARTING_POSITIONS);
}

void TodaysFixturesScreen_BuildInProgressRows(int32_t code)
{
    g_todaysRows.clear();
    for (size_t i = 0; i < g_LiveMatches.size(); ++i)
        if (g_LiveMatches[i] && TodaysInProgressPasses(*g_LiveMatches[i], code))
            g_todaysRows.push_back(static_cast<int32_t>(i));
    g_todaysFilter = code;
    g_todaysView = TODAYS_VIEW_IN_PROGRESS;
    // The entries differ in height: the bar reaches the first row from
    // which the rest all fit, and shows only when there is one past the top.
    const int rows = static_cast<int>(g_todaysRows.size());
    const int last = fixturespage::LastInProgressStart();
    fixturespage::CountRows(last > 0 ? rows : rows + 1, rows - last);
}

int32_t TodaysFixtures_Refresh()
{
    TodaysFixturesScreen_BuildStartingRows(TODAYS_FILTER_LOCAL);
    return static_cast<int32_t>(g_todaysRows.size());
}

void TodaysFixturesScreen_Enter() { fixturespage::Enter(); }
void TodaysFixturesScreen_Draw() { fixturespage::Draw(); }
void TodaysFixturesScreen_HandleInput() { fixturespage::HandleInput(); }

void TodaysFixturesScreen_Leave()
{
    g_todaysView = TODAYS_VIEW_STARTING;
    fixturespage::DeleteWidgets();
}
