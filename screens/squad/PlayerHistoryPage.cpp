// The player's history: a line per season for one class of cricket and one
// discipline, newest season first, then his career line for that class.
// Past seasons come from the player-history files of the saves folder, the
// current one from his four season blocks.
#include "screens/squad/PlayerScreen.h"

#include "screens/shared/PlayerTable.h"

#include "career/SaveSeam.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

std::vector<CPlayerHistoryEntry> g_playerHistoryLines;
std::vector<CPlayerHistoryEntry> g_playerHistoryShown;
CScrolledList g_playerHistoryList(PLAYER_HISTORY_ROWS + 1, PLAYER_HISTORY_ROWS);

// The page's own parts, in a namespace of their own: the squad screens are
// compiled together in batches.
namespace playerhistory {

using screenkit::HeadingFont;
using screenkit::TextFont;

// The class codes a history line carries.
constexpr int32_t CLASS_TEST = 1;
constexpr int32_t CLASS_ODI = 2;
constexpr int32_t CLASS_FIRST_CLASS = 3;
constexpr int32_t CLASS_LIST_A = 4;

// One view of the table: the class of its lines, the drop-down row that
// chooses it, its title and the career block of its last line.
struct CViewInfo {
    int32_t mi_view;
    int32_t mi_class;
    int32_t mi_choiceId;
    const char* ms_choice;
    const char* ms_title;
    int mi_careerBlock;
    bool mb_batting;
    // Clubs in the team column (domestic cricket), else his country.
    bool mb_domestic;
};

constexpr CViewInfo VIEWS[PLAYERHIST_VIEW_COUNT] = {
    {PLAYERHIST_FC_BATTING, CLASS_FIRST_CLASS, 1, "First Class Batting",
     "Player History - First Class Batting Statistics by Season", STATS_FIRST_CLASS, true, true},
    {PLAYERHIST_FC_BOWLING, CLASS_FIRST_CLASS, 2, "First Class Bowling",
     "Player History - First Class Bowling Statistics by Season", STATS_FIRST_CLASS, false, true},
    {PLAYERHIST_LISTA_BATTING, CLASS_LIST_A, 3, "List A Batting",
     "Player History - List A Batting Statistics by Season", STATS_LIST_A, true, true},
    {PLAYERHIST_LISTA_BOWLING, CLASS_LIST_A, 4, "List A Bowling",
     "Player History - List A Bowling Statistics by Season", STATS_LIST_A, false, true},
    {PLAYERHIST_TEST_BATTING, CLASS_TEST, 5, "Test Match Batting",
     "Player History - Test Match Batting Statistics by Season", STATS_TEST, true, false},
    {PLAYERHIST_TEST_BOWLING, CLASS_TEST, 6, "Test Match Bowling",
     "Player History - Test Match Bowling Statistics by Season", STATS_TEST, false, false},
    {PLAYERHIST_ODI_BATTING, CLASS_ODI, 7, "One Day Batting", "Player History - ODI Batting Statistics by Season",
     STATS_ODI, true, false},
    {PLAYERHIST_ODI_BOWLING, CLASS_ODI, 8, "One Day Bowling", "Player History - ODI Bowling Statistics by Season",
     STATS_ODI, false, false},
};

// The view with that code, or null.
const CViewInfo* FindView(int32_t view)
{
    for (const CViewInfo& info : VIEWS)
        if (info.mi_view == view)
            return &info;
    return nullptr;
}

// The four season blocks in the order their lines are added, with the
// class each one holds.
struct CSeasonBlock {
    int mi_block;
    int32_t mi_class;
};
constexpr CSeasonBlock SEASON_BLOCKS[4] = {{STATS_SEASON_FIRST_CLASS, CLASS_FIRST_CLASS},
                                           {STATS_SEASON_LIST_A, CLASS_LIST_A},
                                           {STATS_SEASON_TEST, CLASS_TEST},
                                           {STATS_SEASON_ODI, CLASS_ODI}};

// The table's layout.
constexpr int TITLE_X = 240;
constexpr int TITLE_Y = 150;
constexpr int ICON_X = 220;
constexpr int ICON_Y = 152;
constexpr int ICON_BAT = 35;
constexpr int ICON_BALL = 34;
constexpr int HEADING_Y = 180;
constexpr int TEAM_X = 220;
constexpr int SEASON_X = 380;
// A club's name longer than its column shows its short name, or is cut,
// short of the season.
constexpr int TEAM_WIDTH = SEASON_X - TEAM_X - 8;
constexpr int FIRST_ROW_Y = 200;
constexpr int ROW_STEP = 20;
constexpr int BAND_LEFT = 218;
constexpr int BAND_RIGHT = 972;
constexpr int RULE_LEFT = 210;
constexpr int RULE_RIGHT = 980;
// The career line stands a free row below the last season line.
constexpr int CAREER_Y = 240;

// The value columns: heading and centre.
struct CColumn {
    const char* ms_heading;
    int mi_x;
};
constexpr CColumn BATTING_COLUMNS[] = {{"M", 485},   {"Inns", 525}, {"NO", 565},  {"Runs", 625}, {"Ave", 690},
                                       {"HS", 755},  {"100s", 805}, {"50s", 855}, {"Ct", 905},   {"St", 955}};
constexpr CColumn BOWLING_COLUMNS[] = {{"Overs", 505}, {"Runs", 585}, {"W", 645},  {"Ave", 705}, {"BB", 765},
                                       {"5w", 815},    {"10w", 855},  {"SR", 905}, {"Eco", 955}};
constexpr int BATTING_COLUMN_COUNT = static_cast<int>(std::size(BATTING_COLUMNS));
constexpr int BOWLING_COLUMN_COUNT = static_cast<int>(std::size(BOWLING_COLUMNS));

// ------------------------------------------------------------ formatting

// A figure as the table prints it, with its colour.
struct CFigure {
    std::string ms_text;
    uint32_t mi_colour = WHITE;
};

CFigure Count(int32_t value) { return {std::to_string(value), WHITE}; }

// A derived value: two decimals in `colour`, or "-" in white at its
// no-value marker.
template <class T>
CFigure Average(T value, T marker, uint32_t colour)
{
    return {playertable::Average(value, marker), value == marker ? WHITE : colour};
}

CFigure HighScore(const CPlayerStats& s) { return {playertable::HighScore(s.mi_highScore, s.mb_highScoreNotOut), WHITE}; }
CFigure Overs(const CPlayerStats& s) { return {playertable::Overs(s.mi_ballsBowled), WHITE}; }
CFigure BestBowling(const CPlayerStats& s)
{
    return {playertable::BestFigures(s.mi_bestInningsWickets, s.mi_bestInningsRuns), WHITE};
}

// A season's name, "-" when no season has the id.
std::string SeasonName(int32_t id)
{
    const CSeason* season = FindSeason(id);
    if (!season)
        return screenkit::MISSING_NAME;
    return screenkit::FieldText(season->ms_name);
}

// ------------------------------------------------------------ drawing

void Text(int x, int y, int align, uint32_t colour, CFont* font, const std::string& text)
{
    DrawWidgetText(x, y, align, colour, font, text.c_str());
}

void DrawHeadings(const CViewInfo& view)
{
    FillWidgetRect(RULE_LEFT, FIRST_ROW_Y - 2, RULE_RIGHT, FIRST_ROW_Y, WHITE);
    DrawWidgetText(TEAM_X, HEADING_Y, ALIGN_LEFT, YELLOW, HeadingFont(), "Team");
    DrawWidgetText(SEASON_X, HEADING_Y, ALIGN_LEFT, YELLOW, HeadingFont(), "Season");
    const CColumn* columns = view.mb_batting ? BATTING_COLUMNS : BOWLING_COLUMNS;
    const int count = view.mb_batting ? BATTING_COLUMN_COUNT : BOWLING_COLUMN_COUNT;
    for (int c = 0; c < count; ++c)
        DrawWidgetText(columns[c].mi_x, HEADING_Y, ALIGN_CENTRE, YELLOW, HeadingFont(), columns[c].ms_heading);
    DrawWidgetText(TITLE_X, TITLE_Y, ALIGN_LEFT, WHITE, HeadingFont(), view.ms_title);
    screenkit::DrawLoadedPicture(view.mb_batting ? ICON_BAT : ICON_BALL, ICON_X, ICON_Y);
}

// The value columns of one line, every figure from that line.
void DrawFigures(const CViewInfo& view, const CPlayerStats& s, int y)
{
    if (view.mb_batting) {
        const CFigure figures[BATTING_COLUMN_COUNT] = {
            Count(s.mi_matches),
            Count(s.mi_innings),
            Count(s.mi_notOuts),
            Count(s.mi_runs),
            Average(s.mf_battingAverage, NO_BATTING_AVERAGE, YELLOW),
            HighScore(s),
            Count(s.mi_hundreds),
            Count(s.mi_fifties),
            Count(s.mi_catches),
            Count(s.mi_stumpings),
        };
        for (int c = 0; c < BATTING_COLUMN_COUNT; ++c)
            Text(BATTING_COLUMNS[c].mi_x, y, ALIGN_CENTRE, figures[c].mi_colour, TextFont(), figures[c].ms_text);
        return;
    }
    const CFigure figures[BOWLING_COLUMN_COUNT] = {
        Overs(s),
        Count(s.mi_runsConceded),
        Count(s.mi_wickets),
        Average(s.mf_bowlingAverage, NO_BOWLING_AVERAGE, YELLOW),
        BestBowling(s),
        Count(s.mi_haulsFirst),
        Count(s.mi_haulsSecond),
        Average(s.mf_ballsPerWicket, NO_BOWLING_AVERAGE, WHITE),
        Average(s.md_economy, NO_ECONOMY, WHITE),
    };
    for (int c = 0; c < BOWLING_COLUMN_COUNT; ++c)
        Text(BOWLING_COLUMNS[c].mi_x, y, ALIGN_CENTRE, figures[c].mi_colour, TextFont(), figures[c].ms_text);
}

// The team column: his club of that season in domestic cricket, his
// country in international cricket.
const char* TeamText(const CViewInfo& view, const CPlayer& p, const CPlayerHistoryEntry& line)
{
    return view.mb_domestic ? screenkit::ClubName(line.mi_teamId) : screenkit::NationName(p.mi_nationality);
}

} // namespace playerhistory

void PlayerScreen_BuildHistory(int32_t playerIndex)
{
    using namespace playerhistory;
    g_playerHistoryLines.clear();
    g_playerHistoryShown.clear();
    const CPlayer* p = playerIndex >= 0 ? PlayerByIndex(playerIndex) : nullptr;
    if (!p)
        return;
    g_playerHistoryLines = ReadPlayerHistory(SavesFolder(), playerIndex);
    // His current season, whatever he has played in it. A block's place
    // says which class it holds.
    for (const CSeasonBlock& block : SEASON_BLOCKS) {
        CPlayerHistoryEntry line;
        static_cast<CPlayerStats&>(line) = p->m_stats[block.mi_block];
        line.mi_furtherValue = block.mi_class;
        g_playerHistoryLines.push_back(line);
    }
    for (CPlayerHistoryEntry& line : g_playerHistoryLines)
        line.RecomputeDerived();
    std::stable_sort(g_playerHistoryLines.begin(), g_playerHistoryLines.end(),
                     [](const CPlayerHistoryEntry& a, const CPlayerHistoryEntry& b) {
                         return a.mi_seasonId > b.mi_seasonId;
                     });
}

void PlayerScreen_AddHistoryChoices(CDropDown& choice)
{
    for (const playerhistory::CViewInfo& view : playerhistory::VIEWS)
        choice.AddRow(view.ms_choice, view.mi_choiceId);
}

void PlayerScreen_FilterHistory()
{
    g_playerHistoryShown.clear();
    if (const playerhistory::CViewInfo* view = playerhistory::FindView(g_playerHistoryView)) {
        for (const CPlayerHistoryEntry& line : g_playerHistoryLines)
            if (line.mi_furtherValue == view->mi_class)
                g_playerHistoryShown.push_back(line);
    }
    // The bar's range follows the lines, and a new view starts at its top.
    g_playerHistoryList.SetRows(static_cast<int>(g_playerHistoryShown.size()));
    g_playerHistoryList.Follow(0);
}

void PlayerScreen_HandleHistoryChoice()
{
    using namespace playerhistory;
    CDropDown* choice = g_playerHistoryChoice;
    if (!choice || choice->mi_ddState != DROPDOWN_CHOSEN)
        return;
    const int32_t id = choice->GetSelectedId();
    for (const CViewInfo& view : VIEWS) {
        if (view.mi_choiceId != id)
            continue;
        g_playerHistoryView = view.mi_view;
        PlayerScreen_FilterHistory();
        choice->SetCaption(choice->mv_rows[static_cast<size_t>(choice->mi_selected)].ms_text);
        break;
    }
    choice->Close();
}

void PlayerScreen_DrawHistory()
{
    using namespace playerhistory;
    const CPlayer* p = PlayerScreen_Player();
    const CViewInfo* view = FindView(g_playerHistoryView);
    if (!p || !view)
        return;
    DrawHeadings(*view);

    const int lines = static_cast<int>(g_playerHistoryShown.size());
    const int first = g_playerHistoryList.First();
    const int rows = std::clamp(lines - first, 0, PLAYER_HISTORY_ROWS);
    for (int i = 0; i < rows; ++i) {
        const CPlayerHistoryEntry& line = g_playerHistoryShown[static_cast<size_t>(first + i)];
        const int y = FIRST_ROW_Y + ROW_STEP * i;
        DimWidgetRect(BAND_LEFT, y, BAND_RIGHT, y + 17);
        const int32_t side = view->mb_domestic ? line.mi_teamId : p->mi_nationality;
        if (view->mb_domestic ? side >= 1000 : side >= 1 && side < 1000)
            Text(TEAM_X, y, ALIGN_LEFT, WHITE, TextFont(), screenkit::FitSideName(TextFont(), side, TEAM_WIDTH));
        else
            DrawWidgetTextFitted(TEAM_X, y, ALIGN_LEFT, WHITE, TextFont(), TEAM_WIDTH, TeamText(*view, *p, line));
        Text(SEASON_X, y, ALIGN_LEFT, WHITE, TextFont(), SeasonName(line.mi_seasonId));
        DrawFigures(*view, line, y);
    }

    // The career line, below a free row.
    const int shown = std::min(lines, PLAYER_HISTORY_ROWS);
    const int y = CAREER_Y + ROW_STEP * shown;
    DimWidgetRect(BAND_LEFT, y, BAND_RIGHT, y + ROW_STEP);
    FillWidgetRect(RULE_LEFT, y - 2, RULE_RIGHT, y, WHITE);
    FillWidgetRect(RULE_LEFT, y + 18, RULE_RIGHT, y + 20, WHITE);
    DrawWidgetText(SEASON_X, y, ALIGN_LEFT, WHITE, TextFont(), "Career");
    DrawFigures(*view, p->m_stats[view->mi_careerBlock], y);
}
