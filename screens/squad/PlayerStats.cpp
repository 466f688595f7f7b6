// The player page's two statistics pages: his career figures and those of
// the current season, each in four panels (first-class, List A, Test and
// one-day international), a row of batting and fielding figures and a row
// of bowling figures in each. The averages were stored in the blocks when
// the page was entered; here they are only printed. Also the formatting of
// figures the history table shares (PlayerFigures.h).
#include "screens/squad/PlayerFigures.h"
#include "screens/squad/PlayerScreen.h"

#include "screens/shared/ScreenKit.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Player.h"

#include <cstdarg>
#include <cstdio>
#include <string>

// The formatting and the pages' own parts, in namespaces of their own: the
// squad screens are compiled together in batches.
namespace figuretext {

// printf into a string of whatever length the values need.
std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printed(const char* format, ...)
{
    char small[64];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0)
        return std::string();
    if (static_cast<size_t>(length) < sizeof small)
        return std::string(small, static_cast<size_t>(length));
    std::string text(static_cast<size_t>(length) + 1, '\0');
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(static_cast<size_t>(length));
    return text;
}

} // namespace figuretext

std::string playerfigures::Overs(int32_t balls)
{
    using figuretext::Printed;
    // Wide, so that the sign of the smallest count can be taken off.
    const int64_t count = balls;
    const int64_t magnitude = count < 0 ? -count : count;
    return Printed("%s%lld.%lld", count < 0 ? "-" : "", static_cast<long long>(magnitude / 6),
                   static_cast<long long>(magnitude % 6));
}

std::string playerfigures::BestFigures(int32_t wickets, int32_t runs)
{
    if (wickets < 1)
        return NO_VALUE;
    return figuretext::Printed("%d-%d", wickets, runs);
}

std::string playerfigures::HighScore(int32_t runs, uint8_t notOut)
{
    return figuretext::Printed(notOut == 1 ? "%d*" : "%d", runs);
}

std::string playerfigures::Average(float value, float marker)
{
    return Average(static_cast<double>(value), static_cast<double>(marker));
}

std::string playerfigures::Average(double value, double marker)
{
    if (value == marker)
        return NO_VALUE;
    return figuretext::Printed("%1.2f", value);
}

namespace playerstats {

using screenkit::HeadingFont;
using screenkit::TextFont;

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
    std::string (*m_value)(const CPlayerStats&);
    bool mb_average;
};

std::string Count(int32_t value) { return std::to_string(value); }

std::string Matches(const CPlayerStats& s) { return Count(s.mi_matches); }
std::string Innings(const CPlayerStats& s) { return Count(s.mi_innings); }
std::string NotOuts(const CPlayerStats& s) { return Count(s.mi_notOuts); }
std::string Runs(const CPlayerStats& s) { return Count(s.mi_runs); }
std::string HighScore(const CPlayerStats& s) { return playerfigures::HighScore(s.mi_highScore, s.mb_highScoreNotOut); }
std::string BattingAverage(const CPlayerStats& s)
{
    return playerfigures::Average(s.mf_battingAverage, NO_BATTING_AVERAGE);
}
std::string Hundreds(const CPlayerStats& s) { return Count(s.mi_hundreds); }
std::string Fifties(const CPlayerStats& s) { return Count(s.mi_fifties); }
std::string Catches(const CPlayerStats& s) { return Count(s.mi_catches); }
std::string Stumpings(const CPlayerStats& s) { return Count(s.mi_stumpings); }

std::string Overs(const CPlayerStats& s) { return playerfigures::Overs(s.mi_ballsBowled); }
std::string Maidens(const CPlayerStats& s) { return Count(s.mi_maidens); }
std::string RunsConceded(const CPlayerStats& s) { return Count(s.mi_runsConceded); }
std::string Wickets(const CPlayerStats& s) { return Count(s.mi_wickets); }
std::string BowlingAverage(const CPlayerStats& s)
{
    return playerfigures::Average(s.mf_bowlingAverage, NO_BOWLING_AVERAGE);
}
std::string BestInnings(const CPlayerStats& s)
{
    return playerfigures::BestFigures(s.mi_bestInningsWickets, s.mi_bestInningsRuns);
}
std::string BestMatch(const CPlayerStats& s)
{
    return playerfigures::BestFigures(s.mi_bestMatchWickets, s.mi_bestMatchRuns);
}
std::string HaulsFirst(const CPlayerStats& s) { return Count(s.mi_haulsFirst); }
std::string HaulsSecond(const CPlayerStats& s) { return Count(s.mi_haulsSecond); }
std::string StrikeRate(const CPlayerStats& s)
{
    return playerfigures::Average(s.mf_ballsPerWicket, NO_BOWLING_AVERAGE);
}
std::string Economy(const CPlayerStats& s) { return playerfigures::Average(s.md_economy, NO_ECONOMY); }

constexpr CStatsColumn BATTING[] = {
    {"Mat", 430, Matches, false},   {"Inn", 480, Innings, false},         {"NO's", 530, NotOuts, false},
    {"Runs", 580, Runs, false},     {"HS", 680, HighScore, false},        {"Ave", 730, BattingAverage, true},
    {"100's", 780, Hundreds, false}, {"50's", 830, Fifties, false},       {"Ca", 880, Catches, false},
    {"St", 930, Stumpings, false},
};

// The bowling row differs by page and by the length of the game: the
// career page shows best match figures in the long game and no maidens;
// the hauls counted are of five and ten wickets in the long game, of four
// and five in the one-day game.
constexpr CStatsColumn CAREER_LONG_BOWLING[] = {
    {"Ov", 430, Overs, false},         {"Ru", 500, RunsConceded, false}, {"Wi", 550, Wickets, false},
    {"Ave", 605, BowlingAverage, true}, {"BBI", 670, BestInnings, false}, {"BBM", 720, BestMatch, false},
    {"5wi", 780, HaulsFirst, false},   {"10wm", 830, HaulsSecond, false}, {"SR", 880, StrikeRate, true},
    {"Econ", 930, Economy, true},
};
constexpr CStatsColumn CAREER_ONEDAY_BOWLING[] = {
    {"Ov", 430, Overs, false},          {"Ru", 500, RunsConceded, false}, {"Wi", 550, Wickets, false},
    {"Ave", 605, BowlingAverage, true}, {"BBI", 720, BestInnings, false}, {"4wi", 780, HaulsFirst, false},
    {"5wi", 830, HaulsSecond, false},   {"SR", 880, StrikeRate, true},    {"Econ", 930, Economy, true},
};
constexpr CStatsColumn SEASON_LONG_BOWLING[] = {
    {"Ov", 430, Overs, false},          {"Ma", 480, Maidens, false},      {"Ru", 530, RunsConceded, false},
    {"Wi", 580, Wickets, false},        {"Ave", 680, BowlingAverage, true}, {"BBI", 730, BestInnings, false},
    {"5wi", 780, HaulsFirst, false},    {"10wm", 830, HaulsSecond, false}, {"SR", 880, StrikeRate, true},
    {"Econ", 930, Economy, true},
};
constexpr CStatsColumn SEASON_ONEDAY_BOWLING[] = {
    {"Ov", 430, Overs, false},          {"Ma", 480, Maidens, false},      {"Ru", 530, RunsConceded, false},
    {"Wi", 580, Wickets, false},        {"Ave", 680, BowlingAverage, true}, {"BBI", 730, BestInnings, false},
    {"4wm", 780, HaulsFirst, false},    {"5wm", 830, HaulsSecond, false}, {"SR", 880, StrikeRate, true},
    {"Econ", 930, Economy, true},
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
        DrawWidgetText(column.mi_x, valueY, ALIGN_CENTRE, column.mb_average ? YELLOW : WHITE, TextFont(),
                       column.m_value(stats).c_str());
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
