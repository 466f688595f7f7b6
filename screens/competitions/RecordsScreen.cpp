// The records screen and the top-rated screen.
#include "screens/competitions/RecordsScreen.h"

#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/gui/Button.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/TitleBar.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/RecordBooks.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

CPanel g_recordsPanel;
CTitleBar* g_recordsTitleBar = nullptr;

int32_t g_topRatedView = TOPRATED_BATSMEN;
CPanel g_topRatedPanel;
CButton* g_topRatedBatsmenButton = nullptr;
CButton* g_topRatedBowlersButton = nullptr;

// The screens' own parts, in a namespace of their own: the competition
// screens are compiled together in batches.
namespace recordsscreen {

constexpr int HEADING_Y = 150;
// Where each column's text ends: the next column's start, less a gap.
constexpr int COLUMN_GAP = 5;
constexpr int RIGHT_EDGE = 1019;

// How a team table writes its value.
enum class TeamValue {
    TOTAL_OR_DECLARED, // "%d" all out, "%d/%d dec" declared, else "%d/%d"
    TOTAL,             // "%d" all out, else "%d/%d"
    LOWEST_TOTAL,      // "%d", drawn when runs or wickets are above 0
    PLAIN,             // "%d"
};

struct CTeamPage {
    int32_t mi_page;
    const char* ms_valueHeading;
    bool mb_teamColumn;
    TeamValue m_value;
};

constexpr CTeamPage TEAM_PAGES[] = {
    {RECORDS_HIGHEST_TOTAL, "Total", true, TeamValue::TOTAL_OR_DECLARED},
    {RECORDS_HIGHEST_FOURTH_INNINGS, "Total", true, TeamValue::TOTAL},
    {RECORDS_LOWEST_TOTAL, "Total", true, TeamValue::LOWEST_TOTAL},
    {RECORDS_LOWEST_AGGREGATE, "Total Runs", false, TeamValue::PLAIN},
    {RECORDS_HIGHEST_AGGREGATE, "Total Runs", false, TeamValue::PLAIN},
    {RECORDS_INNINGS_MARGIN, "Innings and", true, TeamValue::PLAIN},
    {RECORDS_RUNS_MARGIN, "Runs", true, TeamValue::PLAIN},
    {RECORDS_SMALLEST_RUNS_MARGIN, "Runs", true, TeamValue::PLAIN},
    {RECORDS_CLOSEST_DRAW, "Runs To Win", true, TeamValue::PLAIN},
};

// How a player table writes its value.
enum class PlayerValue {
    SCORE,   // "%d*" not out, else "%d"
    PLAIN,   // "%d"
    FIGURES, // "%d/%d" wickets and runs
};

struct CPlayerPage {
    int32_t mi_page;
    int mi_lines;
    const char* ms_valueHeading;
    int mi_matchX;
    PlayerValue m_value;
};

constexpr CPlayerPage PLAYER_PAGES[] = {
    {RECORDS_HIGHEST_SCORE, CRecordBook::LONG_ROWS, "Score", 500, PlayerValue::SCORE},
    {RECORDS_FASTEST_FIFTY, CRecordBook::ROWS, "Balls To 50", 550, PlayerValue::PLAIN},
    {RECORDS_FASTEST_HUNDRED, CRecordBook::ROWS, "Balls To 100", 550, PlayerValue::PLAIN},
    {RECORDS_BEST_BOWLING, CRecordBook::LONG_ROWS, "Figures", 490, PlayerValue::FIGURES},
    {RECORDS_BEST_BOWLING_MATCH, CRecordBook::LONG_ROWS, "Figures", 490, PlayerValue::FIGURES},
};

constexpr const char* WICKET_LABELS[CRecordBook::WICKETS] = {"1st", "2nd", "3rd", "4th", "5th",
                                                            "6th", "7th", "8th", "9th", "10th"};

constexpr int ALL_OUT = 10;

template <class Page, size_t N>
const Page* FindPage(const Page (&pages)[N], int32_t page)
{
    for (const Page& p : pages)
        if (p.mi_page == page)
            return &p;
    return nullptr;
}

void Heading(int x, const char* text)
{
    DrawWidgetText(x, HEADING_Y, ALIGN_LEFT, YELLOW, screenkit::HeadingFont(), text);
}

// A value left-aligned at x, cut before the next column.
void Cell(int x, int y, int nextX, uint32_t colour, const std::string& text)
{
    DrawWidgetTextFitted(x, y, ALIGN_LEFT, colour, screenkit::TextFont(), nextX - COLUMN_GAP - x, text.c_str());
}

// The forms of the sides a record's text names: a match's title keeps its
// sides' names as text ("home vs away"), each the name of a club or a
// national side of the world; a name the world no longer holds has none.
std::vector<screenkit::CNameForms> NamedSides(const std::string& text)
{
    std::vector<std::string> parts;
    const size_t vs = text.find(" vs ");
    if (vs == std::string::npos) {
        parts.push_back(text);
    } else {
        parts.push_back(text.substr(0, vs));
        parts.push_back(text.substr(vs + 4));
    }
    std::vector<screenkit::CNameForms> names;
    for (const std::string& part : parts) {
        for (const CTeam& t : g_Teams)
            if (screenkit::FieldText(t.ms_name) == part)
                names.push_back(screenkit::SideNames(t.mi_id));
        for (const CCountry& c : g_Countries)
            if (screenkit::FieldText(c.ms_name) == part)
                names.push_back(screenkit::SideNames(c.mi_id));
    }
    return names;
}

// The sides the page names short in all its rows: those that give way in
// one row (noted before the rows are drawn).
screenkit::CPageNames g_recordsPageNames;

// A text naming sides, fitted to `width` in the form the page names its
// sides in.
std::string NamingText(const std::string& text, int width)
{
    const std::vector<screenkit::CNameForms> names = NamedSides(text);
    return screenkit::FitNamingLine(screenkit::TextFont(), g_recordsPageNames.Apply(text, names), names, width);
}
void NoteNaming(const std::string& text, int width)
{
    g_recordsPageNames.Note(screenkit::TextFont(), text, NamedSides(text), width);
}

// A text naming sides left-aligned at x, fitted before the next column.
int NamingWidth(int x, int nextX) { return nextX - COLUMN_GAP - x; }
void NamingCell(int x, int y, int nextX, const std::string& text)
{
    DrawWidgetText(x, y, ALIGN_LEFT, WHITE, screenkit::TextFont(), NamingText(text, NamingWidth(x, nextX)).c_str());
}

// A value in its column's rectangle, made to fit one line of it (a text
// naming sides by the rule): the rectangle holds one line, and a second
// one would show cut in half.
void BoxCell(int x1, int y1, int x2, int y2, const std::string& text)
{
    DrawWidgetTextInRect(x1, y1, x2, y2, ALIGN_LEFT, WHITE, screenkit::TextFont(), NamingText(text, x2 - x1).c_str());
}

std::string TeamValueText(const CTeamPage& page, const CRecordTeamRow& row)
{
    switch (page.m_value) {
    case TeamValue::TOTAL_OR_DECLARED:
        if (row.mi_value2 == ALL_OUT)
            return std::to_string(row.mi_value);
        if (row.mb_declared)
            return screenkit::Printed("%d/%d dec", row.mi_value, row.mi_value2);
        return screenkit::Printed("%d/%d", row.mi_value, row.mi_value2);
    case TeamValue::TOTAL:
        if (row.mi_value2 == ALL_OUT)
            return std::to_string(row.mi_value);
        return screenkit::Printed("%d/%d", row.mi_value, row.mi_value2);
    case TeamValue::LOWEST_TOTAL:
    case TeamValue::PLAIN:
        break;
    }
    return std::to_string(row.mi_value);
}

bool TeamRowShown(const CTeamPage& page, const CRecordTeamRow& row)
{
    if (page.m_value == TeamValue::LOWEST_TOTAL)
        return row.mi_value > 0 || row.mi_value2 > 0;
    return row.mi_value > 0;
}

void DrawTeamTable(const CTeamPage& page, const CRecordBook& book)
{
    Heading(225, page.ms_valueHeading);
    if (page.mb_teamColumn)
        Heading(310, "Team");
    Heading(490, "Match");
    Heading(790, "Ground");
    Heading(940, "Season");
    const std::span<const CRecordTeamRow> rows = book.TeamTable(page.mi_page);
    const size_t shown = std::min(rows.size(), static_cast<size_t>(CRecordBook::ROWS));
    g_recordsPageNames.Clear();
    for (size_t k = 0; k < shown; ++k)
        if (TeamRowShown(page, rows[k])) {
            if (page.mb_teamColumn)
                NoteNaming(rows[k].m_team.GetText(), 485 - 310);
            NoteNaming(rows[k].m_match.GetTitle(), 785 - 490);
        }
    for (size_t k = 0; k < shown; ++k) {
        const CRecordTeamRow& row = rows[k];
        if (!TeamRowShown(page, row))
            continue;
        const int y = 194 + 25 * static_cast<int>(k);
        DimWidgetRect(212, y - 26, 1014, y - 3);
        BoxCell(225, y - 24, 305, y, TeamValueText(page, row));
        if (page.mb_teamColumn)
            BoxCell(310, y - 24, 485, y, row.m_team.GetText());
        BoxCell(490, y - 24, 785, y, row.m_match.GetTitle());
        BoxCell(790, y - 24, 935, y, row.m_match.GetGroundText());
        BoxCell(940, y - 24, RIGHT_EDGE, y, row.m_match.GetSeasonText());
    }
}

std::string PlayerValueText(const CPlayerPage& page, const CRecordPlayerRow& row)
{
    switch (page.m_value) {
    case PlayerValue::SCORE:
        return screenkit::Printed(row.mi_value2 ? "%d*" : "%d", row.mi_value);
    case PlayerValue::FIGURES:
        return screenkit::Printed("%d/%d", row.mi_value, row.mi_value2);
    case PlayerValue::PLAIN:
        break;
    }
    return std::to_string(row.mi_value);
}

void DrawPlayerTable(const CPlayerPage& page, const CRecordBook& book)
{
    Heading(225, page.ms_valueHeading);
    Heading(320, "Player");
    Heading(page.mi_matchX, "Match");
    Heading(790, "Ground");
    Heading(940, "Season");
    const std::span<const CRecordPlayerRow> rows = book.PlayerTable(page.mi_page);
    const size_t shown = std::min(rows.size(), static_cast<size_t>(page.mi_lines));
    g_recordsPageNames.Clear();
    for (size_t k = 0; k < shown; ++k)
        if (rows[k].mi_value > 0)
            NoteNaming(rows[k].m_match.GetTitle(), NamingWidth(page.mi_matchX, 790));
    for (size_t k = 0; k < shown; ++k) {
        const CRecordPlayerRow& row = rows[k];
        if (row.mi_value <= 0)
            continue;
        const int y = 170 + 25 * static_cast<int>(k);
        DimWidgetRect(212, y - 2, 1014, y + 21);
        Cell(225, y, 320, WHITE, PlayerValueText(page, row));
        Cell(320, y, page.mi_matchX, WHITE, row.m_player.GetText());
        NamingCell(page.mi_matchX, y, 790, row.m_match.GetTitle());
        Cell(790, y, 940, WHITE, row.m_match.GetGroundText());
        Cell(940, y, RIGHT_EDGE, WHITE, row.m_match.GetSeasonText());
    }
}

void DrawPartnerships(const CRecordBook& book)
{
    Heading(225, "Wicket");
    Heading(290, "Runs");
    Heading(350, "Batsmen and Match");
    Heading(790, "Ground");
    Heading(940, "Season");
    g_recordsPageNames.Clear();
    for (const CRecordPartnershipRow& row : book.m_partnerships)
        if (row.mi_runs > 0)
            NoteNaming(row.m_match.GetTitle(), NamingWidth(350, 790));
    for (int i = 0; i < CRecordBook::WICKETS; ++i) {
        const CRecordPartnershipRow& row = book.m_partnerships[i];
        const int y = 170 + 47 * i;
        DimWidgetRect(212, 168 + 47 * i, 1014, 213 + 47 * i);
        DrawWidgetText(225, y, ALIGN_LEFT, YELLOW, screenkit::TextFont(), WICKET_LABELS[i]);
        if (row.mi_runs <= 0)
            continue;
        Cell(290, y, 350, WHITE, screenkit::Printed(row.mb_ended ? "%d" : "%d*", row.mi_runs));
        Cell(350, y, 520, WHITE, row.m_first.GetText());
        Cell(520, y, 580, GREY, "and");
        Cell(580, y, 790, WHITE, row.m_second.GetText());
        Cell(790, y, 940, WHITE, row.m_match.GetGroundText());
        Cell(940, y, RIGHT_EDGE, WHITE, row.m_match.GetSeasonText());
        NamingCell(350, 192 + 47 * i, 790, row.m_match.GetTitle());
    }
}

void DrawTable(int32_t page, const CRecordBook& book)
{
    if (page == RECORDS_PARTNERSHIPS)
        DrawPartnerships(book);
    else if (const CTeamPage* team = FindPage(TEAM_PAGES, page))
        DrawTeamTable(*team, book);
    else if (const CPlayerPage* player = FindPage(PLAYER_PAGES, page))
        DrawPlayerTable(*player, book);
}

} // namespace recordsscreen

const CRecordBook& RecordsBookOf(int32_t recordClass)
{
    // Any class but the first three shows the one-day internationals' book.
    const CRecordBook* book = FindRecordBook(recordClass);
    return book ? *book : g_RecordBooks[RECORDBOOK_ODI - 1];
}

// ------------------------------------------------------------ records

void RecordsScreen_Enter()
{
    g_recordsTitleBar = new CTitleBar();
    g_recordsTitleBar->SetRect(205, 125, 816, 25);
    g_recordsTitleBar->SetCaption("Records");
    g_recordsTitleBar->mi_style = 0;
    g_recordsPanel.AddWidget(g_recordsTitleBar);
    if (g_pGame)
        g_pGame->mb_showDate = 1;
}

void RecordsScreen_Leave()
{
    g_recordsPanel.RemoveAll();
    g_recordsPanel.mv_widgets.shrink_to_fit();
    screenkit::DeleteWidget(g_recordsTitleBar);
}

void RecordsScreen_Draw()
{
    using namespace recordsscreen;
    if (!g_pSystem || !g_pGame)
        return;
    DrawWidgetSprite(&g_pGame->m_background, 0, 0);
    DrawPageFrame();
    // Only the pages and classes the tables know have a title.
    if (const CRecordTableInfo* table = FindRecordTable(g_recordsCategory))
        DrawWidgetText(512, 15, ALIGN_CENTRE, WHITE, screenkit::TitleFont(), table->ms_heading);
    if (const char* heading = GetRecordBookHeading(g_recordsClass); heading[0] != '\0')
        DrawWidgetText(512, 50, ALIGN_CENTRE, WHITE, screenkit::TextFont(), heading);
    DrawTable(g_recordsCategory, RecordsBookOf(g_recordsClass));
    g_recordsPanel.Draw();
}

// ------------------------------------------------------------ top rated

void TopRatedScreen_Enter()
{
    g_topRatedBatsmenButton = NewButton(307, 105, 300, 20, "Top Rated Batsmen");
    g_topRatedBatsmenButton->mi_style = BUTTON_NAV_LARGE;
    g_topRatedBowlersButton = NewButton(705, 105, 300, 20, "Top Rated Bowlers");
    g_topRatedBowlersButton->mi_style = BUTTON_NAV_LARGE;
    g_topRatedPanel.AddWidget(g_topRatedBatsmenButton);
    g_topRatedPanel.AddWidget(g_topRatedBowlersButton);
    if (g_pGame)
        g_pGame->mb_showDate = 1;
}

void TopRatedScreen_Leave()
{
    g_topRatedPanel.RemoveAll();
    g_topRatedPanel.mv_widgets.shrink_to_fit();
    screenkit::DeleteWidget(g_topRatedBatsmenButton);
    screenkit::DeleteWidget(g_topRatedBowlersButton);
}

void TopRatedScreen_HandleInput()
{
    if (screenkit::Clicked(g_topRatedBatsmenButton))
        g_topRatedView = TOPRATED_BATSMEN;
    if (screenkit::Clicked(g_topRatedBowlersButton))
        g_topRatedView = TOPRATED_BOWLERS;
}

void TopRatedScreen_Draw()
{
    using namespace recordsscreen;
    if (!g_pSystem || !g_pGame)
        return;
    CGame& game = *g_pGame;
    DrawWidgetSprite(&game.m_background, 0, 0);
    DimWidgetRect(203, 103, 1019, 133);
    DimWidgetRect(203, 135, 1019, 695);
    DrawWidgetSprite(&game.m_header, 0, 0);
    DrawWidgetSprite(&game.m_sidebar, 0, 103);
    DrawWidgetSprite(&game.m_navBar, 0, 520);
    DrawWidgetSprite(&game.m_footer, 0, 704);
    if (game.mb_showDate && g_pCalendar) {
        DrawWidgetText(10, 10, ALIGN_LEFT, WHITE, screenkit::TextFont(), FormatDate(g_pCalendar->m_date));
        DrawWidgetText(10, 30, ALIGN_LEFT, WHITE, screenkit::TextFont(), PageClockText());
    }
    // The panel is not drawn: the two tabs are there only to be clicked.
}
