// The competition centre's History page (the winner and runner-up of each
// season, from the list of the competition the shown one takes its history
// from) and Rules page (a domestic competition's size, places, season
// window, points and match length).
#include "screens/competitions/CompetitionScreen.h"

#include "screens/shared/ScreenKit.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Competition.h"
#include "world/Date.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <string>

// The pages' own parts, in a namespace of their own: the competition
// screens are compiled together in batches.
namespace competitionhistory {

constexpr int HISTORY_LINES = 25;
constexpr int HISTORY_TOP = 192;

// The history list shown: the list of the competition named as the shown
// one's history source; null when either is missing.
const std::vector<CCompetitionHistoryEntry>* HistoryList()
{
    const CCompetition* shown = CompetitionScreen_Competition();
    if (!shown)
        return nullptr;
    const CCompetition* source = FindCompetition(shown->mi_leadCompetition);
    return source ? &source->mv_history : nullptr;
}

size_t HistoryEntries()
{
    const std::vector<CCompetitionHistoryEntry>* list = HistoryList();
    return list ? list->size() : 0;
}

void DrawHistoryEntry(const CCompetitionHistoryEntry& entry, int y)
{
    CFont* text = screenkit::TextFont();
    const CSeason* season = FindSeason(entry.mi_seasonId);
    const std::string seasonName = season ? screenkit::FieldText(season->ms_name) : screenkit::MISSING_NAME;
    DrawWidgetText(230, y, ALIGN_LEFT, WHITE, text, seasonName.c_str());
    if (entry.mi_winner == HISTORY_NOT_HELD) {
        DrawWidgetText(400, y, ALIGN_LEFT, YELLOW, text, "No competition");
        return;
    }
    if (entry.mi_winner == HISTORY_SHARED) {
        DrawWidgetText(400, y, ALIGN_LEFT, YELLOW, text, "Shared");
        return;
    }
    DrawWidgetTextFitted(400, y, ALIGN_LEFT, WHITE, text, 240,
                         entry.mi_winner == HISTORY_NO_WINNER ? "" : screenkit::SideName(entry.mi_winner));
    DrawWidgetTextFitted(650, y, ALIGN_LEFT, WHITE, text, 330,
                         entry.mi_runnerUp == 0 ? "-" : screenkit::SideName(entry.mi_runnerUp));
}

// "d.m.y" of a day of the calendar's current season.
std::string SeasonDay(int32_t dayNumber)
{
    const CDate date = DayNumberToDateCurrent(dayNumber);
    return screenkit::Printed("%d.%d.%d", date.mi_day, date.mi_month, date.mi_year);
}

std::string SeasonWindow(const CCompetition& c)
{
    if (c.mv_rounds.empty())
        return "-";
    return SeasonDay(c.mv_rounds.front().mi_dayNumber) + " to " + SeasonDay(c.mv_rounds.back().mi_dayNumber);
}

// The multi-day kinds of match give their length in days.
std::string MatchLength(const CCompetition& c)
{
    const int32_t type = c.mi_matchType;
    if (type == 1 || type == 3 || type == 5)
        return CountText(c.mi_matchLength, "day", "days") + " (2 innings per side)";
    return CountText(c.mi_matchLength, "over", "overs") + " per side";
}

} // namespace competitionhistory

void CompetitionScreen_DrawHistory()
{
    using namespace competitionhistory;
    CFont* heading = screenkit::HeadingFont();
    DrawWidgetText(230, 165, ALIGN_LEFT, YELLOW, heading, "Season");
    DrawWidgetText(400, 165, ALIGN_LEFT, YELLOW, heading, "Winner");
    DrawWidgetText(650, 165, ALIGN_LEFT, YELLOW, heading, "Runner-up");
    FillWidgetRect(213, 188, 1009, 190, WHITE);
    const std::vector<CCompetitionHistoryEntry>* list = HistoryList();
    if (!list || list->empty()) {
        DimWidgetRect(212, 190, 1009, 212);
        DrawWidgetText(230, HISTORY_TOP, ALIGN_LEFT, WHITE, screenkit::TextFont(),
                       "No history is currently available");
        return;
    }
    const size_t first = static_cast<size_t>(g_competitionList.First());
    for (int line = 0; line < HISTORY_LINES; ++line) {
        const size_t e = first + static_cast<size_t>(line);
        if (e >= list->size())
            break;
        const int y = HISTORY_TOP + 20 * line;
        DimWidgetRect(212, y - 2, 989, y + 17);
        DrawHistoryEntry((*list)[e], y);
    }
}

void CompetitionScreen_PlaceHistory()
{
    using namespace competitionhistory;
    // Shown from 26 entries, with the range 0 to entries - 25.
    g_competitionList.SetRows(static_cast<int>(HistoryEntries()), HISTORY_LINES + 1, HISTORY_LINES);
}

void CompetitionScreen_DrawRules()
{
    using namespace competitionhistory;
    DrawWidgetText(230, 170, ALIGN_LEFT, YELLOW, screenkit::HeadingFont(), "Rules");
    const CCompetition* c = CompetitionScreen_Competition();
    if (!c || !CompetitionScreen_IsDomestic())
        return;
    FillWidgetRect(213, 188, 1009, 190, WHITE);
    DimWidgetRect(212, 190, 1009, 372);
    const std::string lines[][2] = {
        {"Number of teams", std::to_string(c->mi_numTeams)},
        {"Promotion places", std::to_string(c->mi_promotionPlaces)},
        {"Relegation places", std::to_string(c->mi_relegationPlaces)},
        {"Season window", SeasonWindow(*c)},
        {"Points for a win", CountText(c->mi_winPoints, "point", "points")},
        {"Points for a draw/no result", CountText(c->mi_drawPoints, "point", "points")},
        {"Points for a tie", CountText(c->mi_tiePoints, "point", "points")},
        {"Points for a loss", CountText(c->mi_lossPoints, "point", "points")},
        {"Match length", MatchLength(*c)},
    };
    CFont* text = screenkit::TextFont();
    int y = 192;
    for (const auto& line : lines) {
        DrawWidgetText(230, y, ALIGN_LEFT, WHITE, text, line[0].c_str());
        DrawWidgetText(600, y, ALIGN_LEFT, YELLOW, text, line[1].c_str());
        y += 20;
    }
}
