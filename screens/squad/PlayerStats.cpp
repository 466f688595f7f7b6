// The player page's two statistics pages: his career figures and those of
// the current season, each in four panels (first-class, List A, Test and
// one-day international), a row of batting and fielding figures and a row
// of bowling figures in each. The averages were stored in the blocks when
// the page was entered; here they are only printed.
#include "screens/squad/PlayerScreen.h"

#include "screens/shared/PlayerTable.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Player.h"

#include <string>

namespace playerstats {

using screenkit::HeadingFont;
using screenkit::TextFont;
using enum playertable::StatColumn;

// One panel: its title, its darkened band and the title's y. The rows below
// the title keep the same distances in every panel.
struct CStatsPanel {
    const char* ms_title;
    int mi_bandTop;
    int mi_bandBottom;
    int mi_titleY;
};
// In block order: first-class, List A, Test, one-day international.
constexpr CStatsPanel PANELS[4] = {
    {"First Class", 143, 273, 150},
    {"List A Limited Overs", 275, 403, 280},
    {"Test Matches", 405, 533, 410},
    {"One Day Internationals", 535, 695, 540},
};
constexpr int BAND_LEFT = 208;
constexpr int BAND_RIGHT = 1019;
constexpr int TITLE_X = 612;
constexpr int LABEL_X = 230;
constexpr int BATTING_HEADINGS = 30;
constexpr int BATTING_VALUES = 50;
constexpr int BOWLING_HEADINGS = 80;
constexpr int BOWLING_VALUES = 100;

// A column: its heading centred over its values at x; averages stand out
// in yellow.
struct CStatsColumn {
    const char* ms_heading;
    int mi_x;
    playertable::StatColumn me_figure;
    bool mb_average;
};

constexpr CStatsColumn BATTING[] = {
    {"Mat", 430, STAT_MATCHES, false},   {"Inn", 480, STAT_INNINGS, false},         {"NO's", 530, STAT_NOT_OUTS, false},
    {"Runs", 580, STAT_RUNS, false},     {"HS", 680, STAT_HIGH_SCORE, false},        {"Ave", 730, STAT_BATTING_AVERAGE, true},
    {"100's", 780, STAT_HUNDREDS, false}, {"50's", 830, STAT_FIFTIES, false},       {"Ca", 880, STAT_CATCHES, false},
    {"St", 930, STAT_STUMPINGS, false},
};

// The bowling row differs by page and by the length of the game: the
// career page shows best match figures in the long game and no maidens;
// the hauls counted are of five and ten wickets in the long game, of four
// and five in the one-day game.
constexpr CStatsColumn CAREER_LONG_BOWLING[] = {
    {"Ov", 430, STAT_OVERS, false},         {"Ru", 500, STAT_RUNS_CONCEDED, false}, {"Wi", 550, STAT_WICKETS, false},
    {"Ave", 605, STAT_BOWLING_AVERAGE, true}, {"BBI", 670, STAT_BEST_INNINGS, false}, {"BBM", 720, STAT_BEST_MATCH, false},
    {"5wi", 780, STAT_HAULS_FIRST, false},   {"10wm", 830, STAT_HAULS_SECOND, false}, {"SR", 880, STAT_STRIKE_RATE, true},
    {"Econ", 930, STAT_ECONOMY, true},
};
constexpr CStatsColumn CAREER_ONEDAY_BOWLING[] = {
    {"Ov", 430, STAT_OVERS, false},          {"Ru", 500, STAT_RUNS_CONCEDED, false}, {"Wi", 550, STAT_WICKETS, false},
    {"Ave", 605, STAT_BOWLING_AVERAGE, true}, {"BBI", 720, STAT_BEST_INNINGS, false}, {"4wi", 780, STAT_HAULS_FIRST, false},
    {"5wi", 830, STAT_HAULS_SECOND, false},   {"SR", 880, STAT_STRIKE_RATE, true},    {"Econ", 930, STAT_ECONOMY, true},
};
constexpr CStatsColumn SEASON_LONG_BOWLING[] = {
    {"Ov", 430, STAT_OVERS, false},          {"Ma", 480, STAT_MAIDENS, false},      {"Ru", 530, STAT_RUNS_CONCEDED, false},
    {"Wi", 580, STAT_WICKETS, false},        {"Ave", 680, STAT_BOWLING_AVERAGE, true}, {"BBI", 730, STAT_BEST_INNINGS, false},
    {"5wi", 780, STAT_HAULS_FIRST, false},    {"10wm", 830, STAT_HAULS_SECOND, false}, {"SR", 880, STAT_STRIKE_RATE, true},
    {"Econ", 930, STAT_ECONOMY, true},
};
constexpr CStatsColumn SEASON_ONEDAY_BOWLING[] = {
    {"Ov", 430, STAT_OVERS, false},          {"Ma", 480, STAT_MAIDENS, false},      {"Ru", 530, STAT_RUNS_CONCEDED, false},
    {"Wi", 580, STAT_WICKETS, false},        {"Ave", 680, STAT_BOWLING_AVERAGE, true}, {"BBI", 730, STAT_BEST_INNINGS, false},
    {"4wm", 780, STAT_HAULS_FIRST, false},    {"5wm", 830, STAT_HAULS_SECOND, false}, {"SR", 880, STAT_STRIKE_RATE, true},
    {"Econ", 930, STAT_ECONOMY, true},
};

// A list of columns of either length.
struct CColumnSet {
    const CStatsColumn* m_first;
    size_t mi_count;
};
template <size_t N>
constexpr CColumnSet Columns(const CStatsColumn (&columns)[N])
{
    return {columns, N};
}

void DrawRow(const CColumnSet& columns, int headingY, int valueY, const CPlayerStats& stats)
{
    for (size_t c = 0; c < columns.mi_count; ++c) {
        const CStatsColumn& column = columns.m_first[c];
        DrawWidgetText(column.mi_x, headingY, ALIGN_CENTRE, YELLOW, HeadingFont(), column.ms_heading);
        // An average stands out in yellow; its "-" (no average yet) is plain.
        const bool highlight = column.mb_average && playertable::HasValue(stats, column.me_figure);
        DrawWidgetText(column.mi_x, valueY, ALIGN_CENTRE, highlight ? YELLOW : WHITE, TextFont(),
                       playertable::StatText(stats, column.me_figure).c_str());
    }
}

// The four panels from the player's blocks, the first at `firstBlock`
// (the career's or the season's first-class block).
void DrawPanels(const CPlayer& p, int firstBlock, bool season)
{
    for (int i = 0; i < 4; ++i) {
        const CStatsPanel& panel = PANELS[i];
        const CPlayerStats& stats = p.m_stats[firstBlock + i];
        // Panels follow the blocks' order: List A and ODI are the one-day game.
        const bool oneDay = i == STATS_LIST_A || i == STATS_ODI;
        const CColumnSet bowling = season ? (oneDay ? Columns(SEASON_ONEDAY_BOWLING) : Columns(SEASON_LONG_BOWLING))
                                          : (oneDay ? Columns(CAREER_ONEDAY_BOWLING) : Columns(CAREER_LONG_BOWLING));
        const int y = panel.mi_titleY;
        DimWidgetRect(BAND_LEFT, panel.mi_bandTop, BAND_RIGHT, panel.mi_bandBottom);
        DrawWidgetText(TITLE_X, y, ALIGN_CENTRE, WHITE, HeadingFont(), panel.ms_title);
        DrawWidgetText(LABEL_X, y + BATTING_VALUES, ALIGN_LEFT, WHITE, TextFont(), "Batting & Fielding");
        DrawRow(Columns(BATTING), y + BATTING_HEADINGS, y + BATTING_VALUES, stats);
        DrawWidgetText(LABEL_X, y + BOWLING_VALUES, ALIGN_LEFT, WHITE, TextFont(), "Bowling");
        DrawRow(bowling, y + BOWLING_HEADINGS, y + BOWLING_VALUES, stats);
    }
}

} // namespace playerstats

void PlayerScreen_DrawCareerStats()
{
    if (const CPlayer* p = PlayerScreen_Player())
        playerstats::DrawPanels(*p, STATS_FIRST_CLASS, false);
}

void PlayerScreen_DrawSeasonStats()
{
    if (const CPlayer* p = PlayerScreen_Player())
        playerstats::DrawPanels(*p, STATS_SEASON_FIRST_CLASS, true);
}
