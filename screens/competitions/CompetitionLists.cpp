// The competition centre's lists: the competition's fixtures and results of
// the season, and for the two ranking tables the tours still to come and
// the series (and triangular tournaments) under way or over.
#include "screens/competitions/CompetitionScreen.h"

#include "career/ScreenIds.h"
#include "engine/Match.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Competition.h"
#include "world/Date.h"
#include "world/Ground.h"
#include "world/International.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// The lists' own parts, in a namespace of their own: the competition
// screens are compiled together in batches.
namespace competitionlists {

using screenkit::Clicked;

constexpr uint32_t PLAYED_GREY = 0xFFC8C8C8u;
constexpr int LIST_TOP = 190;
constexpr int LINE_HEIGHT = 20;

// The Fixtures page's columns and the right edge of its bands (the scroll
// bar stands beside them).
constexpr int FIXTURE_DATE_X = 230;
constexpr int FIXTURE_TEAMS_X = 370;
constexpr int FIXTURE_VENUE_X = 680;
constexpr int FIXTURE_BAND_RIGHT = 986;
constexpr int FIXTURE_SPOT_WIDTH = 771;

// The series pages' columns and bands.
constexpr int SERIES_DATE_X = 230;
constexpr int SERIES_DETAILS_X = 380;
constexpr int SERIES_RESULT_X = 700;
constexpr int SERIES_BAND_RIGHT = 989;
constexpr int SERIES_SPOT_WIDTH = 776;

// A little room between a column's text and the next column.
constexpr int COLUMN_GAP = 8;

int32_t ShownId() { return g_targetCompetitionId; }

int LineY(int line) { return LIST_TOP + LINE_HEIGHT * line; }

// One value of a column, cut to the room before the next column.
void DrawCell(int x, int y, uint32_t colour, int rightEdge, const std::string& text)
{
    DrawWidgetTextFitted(x, y, ALIGN_LEFT, colour, screenkit::TextFont(), rightEdge - x - COLUMN_GAP, text.c_str());
}

// A value naming the row's two sides, fitted to the room before the next
// column: the names whole, else in their short forms, else cut.
void DrawNamingCell(int x, int y, uint32_t colour, int rightEdge, const std::string& text, const CMatchListRow& row)
{
    const std::string shown =
        screenkit::FitNamingLine(screenkit::TextFont(), text,
                                 {screenkit::SideNames(row.mi_firstTeamId), screenkit::SideNames(row.mi_secondTeamId)},
                                 rightEdge - x - COLUMN_GAP);
    DrawWidgetText(x, y, ALIGN_LEFT, colour, screenkit::TextFont(), shown.c_str());
}

void DrawHeading(int x, int y, const char* text)
{
    DrawWidgetText(x, y, ALIGN_LEFT, YELLOW, screenkit::HeadingFont(), text);
}

// "April 2007": the month's name and the year of a date.
std::string MonthAndYear(const CDate& date) { return screenkit::Printed("%s %d", GetMonthName(date), date.mi_year); }

std::string MonthAndYear(int32_t month, int32_t year)
{
    CDate date;
    date.mi_day = 1;
    date.mi_month = month;
    date.mi_year = year;
    return MonthAndYear(date);
}

// The index of the match with the id in a match list, -1 when none has it.
int MatchIndex(const std::vector<std::unique_ptr<CMatch>>& matches, int32_t matchId)
{
    for (size_t i = 0; i < matches.size(); ++i)
        if (matches[i] && matches[i]->mi_matchId == matchId)
            return static_cast<int>(i);
    return -1;
}

// The one-day table shows its triangular tournaments instead of its
// standard series.
bool ShowsTriangular() { return ShownId() == COMPID_ODI_RANKINGS && g_seriesListKind == SERIESLIST_TRIANGULAR; }

const std::vector<int32_t>& FutureTourIds()
{
    return ShowsTriangular() ? g_rankingTriangularTourIds : g_rankingTourIds;
}

const std::vector<int32_t>& PastSeriesIds()
{
    return ShowsTriangular() ? g_rankingTriangularIds : g_rankingSeriesIds;
}

// A side of a fixture managed by a human: clubs in a domestic competition,
// national sides in a group tournament; never in the international
// competitions below the group tournaments.
bool HumanSide(int32_t sideId)
{
    if (CompetitionScreen_IsDomestic()) {
        const CTeam* club = FindTeam(sideId);
        return club && club->mb_humanManaged;
    }
    if (CompetitionScreen_IsGroupTournament()) {
        const CCountry* nation = FindCountry(sideId);
        return nation && nation->mb_humanManaged;
    }
    return false;
}

// A domestic competition just loaded and not yet under way lists its
// fixtures but opens none.
bool FixturesClosed()
{
    if (!CompetitionScreen_IsDomestic())
        return false;
    const CCompetition* c = CompetitionScreen_Competition();
    return c && c->mi_state == 1;
}

// The series kind list of the one-day table, its caption telling the list
// that shows (a return to the page keeps the kind).
void PlaceSeriesKind()
{
    if (ShownId() != COMPID_ODI_RANKINGS || !g_competitionSeriesKind)
        return;
    screenkit::ShowWidget(g_competitionSeriesKind, true);
    g_competitionSeriesKind->SetCaption(ShowsTriangular() ? "Triangular tournament" : "Standard series");
}

// The row hot spots over the lines that hold a row; the list's scroll bar
// from its rows.
void PlaceRowSpots(int rows, int width)
{
    g_competitionList.SetRows(rows);
    for (int i = 0; i < COMPETITION_ROWS; ++i) {
        CHotSpot* spot = g_competitionRows[i];
        if (!spot)
            continue;
        spot->SetRect(213, LineY(i), width, 19);
        screenkit::ShowWidget(spot, i < rows);
    }
}

// The row under the first clicked hot spot, -1 when none was clicked or
// the line holds no row.
int ClickedRow(size_t rows)
{
    for (int i = 0; i < COMPETITION_ROWS; ++i) {
        if (!Clicked(g_competitionRows[i]))
            continue;
        const int row = g_competitionList.First() + i;
        return static_cast<size_t>(row) < rows ? row : -1;
    }
    return -1;
}

// The tours still to come run from the current season to the last one
// the season table holds.
void EnableSeasonButtons()
{
    CButton* previous = g_competitionSeasonButtons[SEASONBUTTON_PREVIOUS];
    CButton* next = g_competitionSeasonButtons[SEASONBUTTON_NEXT];
    if (!previous || !next)
        return;
    previous->mb_disabled = 0;
    next->mb_disabled = 0;
    if (g_tourSeason <= CompetitionScreen_CurrentSeason())
        previous->Disable();
    if (g_tourSeason >= CompetitionScreen_LastSeason())
        next->Disable();
}

void DrawFutureTour(const CTour& tour, int y)
{
    // Every tour is dated in its own season, whichever season is browsed.
    const CDate start = DayNumberToDate(tour.mi_startDay, tour.mi_seasonId);
    DrawCell(SERIES_DATE_X, y, WHITE, SERIES_DETAILS_X, MonthAndYear(start));
    const std::string details =
        tour.mi_kind == TOURKIND_TRIANGULAR
            ? screenkit::Printed("%s host %s and %s", screenkit::NationName(tour.mi_host), screenkit::NationName(tour.mi_touring),
                     screenkit::NationName(tour.mi_third))
            : screenkit::Printed("%s host %s", screenkit::NationName(tour.mi_host), screenkit::NationName(tour.mi_touring));
    DrawCell(SERIES_DETAILS_X, y, WHITE, SERIES_BAND_RIGHT, details);
}

// A series is dated by its first match; one that never had a match by the
// day it was made (its tour makes it at the start of the season).
CDate SeriesDate(const CInternationalSeries& series)
{
    CDate date;
    const bool played = series.mi_firstMonth >= 1 && series.mi_firstYear > 0;
    date.mi_day = played ? series.mi_firstDay : series.mi_startDay;
    date.mi_month = played ? series.mi_firstMonth : series.mi_startMonth;
    date.mi_year = played ? series.mi_firstYear : series.mi_startYear;
    return date;
}

std::string SeriesMonth(const CInternationalSeries& series)
{
    const CDate date = SeriesDate(series);
    return MonthAndYear(date.mi_month, date.mi_year);
}

// A triangular tournament likewise by its first match day in its tour's
// season, or by the day it was made.
CDate TriangularDate(const CTriangularTournament& triangular)
{
    const CTour* tour = FindTour(triangular.mi_tourId);
    if (!tour || triangular.mv_roundDates.empty())
        return triangular.m_created;
    const auto first = std::min_element(
        triangular.mv_roundDates.begin(), triangular.mv_roundDates.end(),
        [](const CCompetitionRound& a, const CCompetitionRound& b) { return a.mi_dayNumber < b.mi_dayNumber; });
    return DayNumberToDate(first->mi_dayNumber, tour->mi_seasonId);
}

std::string TriangularMonth(const CTriangularTournament& triangular)
{
    return MonthAndYear(TriangularDate(triangular));
}

// A list of series or tournament ids in the order of their dates, the
// earliest first; ids of the same day keep their order.
template <class Record, class Find, class DateOf>
void OrderByDate(std::vector<int32_t>& ids, Find find, DateOf dateOf)
{
    auto key = [&](int32_t id) {
        const Record* record = find(id);
        const CDate date = record ? dateOf(*record) : CDate();
        return std::tuple(date.mi_year, date.mi_month, date.mi_day);
    };
    std::stable_sort(ids.begin(), ids.end(), [&](int32_t a, int32_t b) { return key(a) < key(b); });
}

void DrawSeries(const CInternationalSeries& series, int y)
{
    DrawCell(SERIES_DATE_X, y, WHITE, SERIES_DETAILS_X, SeriesMonth(series));
    DrawCell(SERIES_DETAILS_X, y, WHITE, SERIES_RESULT_X,
             screenkit::Printed("%s hosted %s", screenkit::NationName(series.mi_side1), screenkit::NationName(series.mi_side2)));
    DrawCell(SERIES_RESULT_X, y, ShownId() == COMPID_TEST_RANKINGS ? YELLOW : WHITE, SERIES_BAND_RIGHT,
             series.GetStatusText());
}

void DrawTriangular(const CTriangularTournament& triangular, int y)
{
    DrawCell(SERIES_DATE_X, y, WHITE, SERIES_DETAILS_X, TriangularMonth(triangular));
    std::string teams[3];
    for (size_t k = 0; k < 3; ++k) {
        const int32_t id = k < triangular.mv_teams.size() ? triangular.mv_teams[k] : 0;
        teams[k] = screenkit::NationShortName(id);
    }
    DrawCell(SERIES_DETAILS_X, y, WHITE, SERIES_RESULT_X,
             screenkit::Printed("%s v %s v %s", teams[0].c_str(), teams[1].c_str(), teams[2].c_str()));
    DrawCell(SERIES_RESULT_X, y, WHITE, SERIES_BAND_RIGHT, triangular.GetStatusText());
}

void DrawSeriesHeadings(bool withResult)
{
    FillWidgetRect(213, 188, 989, 190, WHITE);
    DrawHeading(SERIES_DATE_X, 166, "Date");
    DrawHeading(SERIES_DETAILS_X, 166, "Tour details");
    if (withResult)
        DrawHeading(SERIES_RESULT_X, 166, "Series result");
}

void DrawEmptySeriesList(const char* note)
{
    DimWidgetRect(212, LIST_TOP, SERIES_BAND_RIGHT, LIST_TOP + 22);
    DrawWidgetText(SERIES_DETAILS_X, LIST_TOP, ALIGN_LEFT, WHITE, screenkit::TextFont(), note);
}

// The series and triangular tournaments of the tours still to come: the
// Future Series page lists those tours (scheduled, of this season or a
// later one), so theirs are neither current nor past yet, though a tour
// makes them at the start of its season.
std::vector<int32_t> IdsOfToursToCome()
{
    std::vector<int32_t> ids;
    const int32_t current = CompetitionScreen_CurrentSeason();
    for (const CTour& tour : g_Tours) {
        if (tour.mi_state != TOURSTATE_SCHEDULED || tour.mi_seasonId < current)
            continue;
        for (const int32_t made : {tour.mi_seriesId, tour.mi_secondId})
            if (made > 0)
                ids.push_back(made);
    }
    return ids;
}

// The ranking tables' ids: Test series and Test tours for the Test table;
// one-day series that belong to no triangular tournament (its three pair
// series carry its id), one-day and triangular tours and the triangular
// tournaments for the one-day table. Series and tournaments of tours still
// to come wait on the Future Series page.
void BuildRankingLists(int32_t id)
{
    const std::vector<int32_t> toCome = IdsOfToursToCome();
    auto started = [&toCome](int32_t seriesId) {
        return std::find(toCome.begin(), toCome.end(), seriesId) == toCome.end();
    };
    if (id == COMPID_TEST_RANKINGS) {
        for (const CInternationalSeries& s : g_InternationalSeries)
            if (s.mi_id % 2 != 0 && started(s.mi_id))
                g_rankingSeriesIds.push_back(s.mi_id);
    } else if (id == COMPID_ODI_RANKINGS) {
        for (const CInternationalSeries& s : g_InternationalSeries) {
            if (s.mi_id % 2 != 0 || !started(s.mi_id))
                continue;
            const auto sharing = std::count_if(g_InternationalSeries.begin(), g_InternationalSeries.end(),
                                               [&s](const CInternationalSeries& o) { return o.mi_id == s.mi_id; });
            if (sharing == 1)
                g_rankingSeriesIds.push_back(s.mi_id);
        }
        for (const CTriangularTournament& t : g_TriangularTournaments)
            if (started(t.mi_id))
                g_rankingTriangularIds.push_back(t.mi_id);
    } else {
        return;
    }
    OrderByDate<CInternationalSeries>(g_rankingSeriesIds, FindInternationalSeries, SeriesDate);
    OrderByDate<CTriangularTournament>(g_rankingTriangularIds, FindTriangularTournament, TriangularDate);
    for (const CTour& tour : g_Tours) {
        if (tour.mi_state != TOURSTATE_SCHEDULED || tour.mi_seasonId != g_tourSeason)
            continue;
        if (id == COMPID_TEST_RANKINGS && tour.mi_kind == TOURKIND_TESTS)
            g_rankingTourIds.push_back(tour.mi_id);
        else if (id == COMPID_ODI_RANKINGS && tour.mi_kind == TOURKIND_ODIS)
            g_rankingTourIds.push_back(tour.mi_id);
        else if (id == COMPID_ODI_RANKINGS && tour.mi_kind == TOURKIND_TRIANGULAR)
            g_rankingTriangularTourIds.push_back(tour.mi_id);
    }
}

} // namespace competitionlists

void CompetitionScreen_BuildLists()
{
    using namespace competitionlists;
    g_rankingTourIds.clear();
    g_rankingSeriesIds.clear();
    g_rankingTriangularTourIds.clear();
    g_rankingTriangularIds.clear();

    const int32_t id = ShownId();
    g_competitionListFilter = CMatchFilter();
    g_competitionListFilter.AddCompetition(id);
    // The first group tournament lists the season the calendar is in.
    g_competitionListFilter.AddSeason(id == COMPID_FIRST_GROUP_TOURNAMENT ? CompetitionScreen_CurrentSeason()
                                                                          : g_competitionSeason);
    CollectMatchListRows(g_competitionListFilter, g_competitionMatchRows);

    BuildRankingLists(id);
}

// ------------------------------------------------------------ fixtures

namespace competitionlists {

// A fixture row's last column: a row without a match is a fixture, to come
// or booked as played, and names its venue; a match names its result.
std::string VenueOrResult(const CMatchListRow& row)
{
    return row.mi_matchId != -1 ? row.WinnerText() : row.VenueText();
}

// Where the Venue / Result column starts: at x 680, or further right when
// the teams on the shown lines need more room and the venues and results
// on them leave it.
int FixtureVenueX(const std::vector<CMatchListRow>& rows, size_t first)
{
    CFont* font = screenkit::TextFont();
    int teams = 0;
    int venues = 0;
    for (int line = 0; line < COMPETITION_ROWS && first + static_cast<size_t>(line) < rows.size(); ++line) {
        const CMatchListRow& row = rows[first + static_cast<size_t>(line)];
        teams = std::max(teams, MeasureWidgetText(font, row.TeamsText().c_str()));
        venues = std::max(venues, MeasureWidgetText(font, VenueOrResult(row).c_str()));
    }
    const int wanted = FIXTURE_TEAMS_X + teams + COLUMN_GAP;
    const int allowed = FIXTURE_BAND_RIGHT - COLUMN_GAP - venues;
    return std::max(FIXTURE_VENUE_X, std::min(wanted, allowed));
}

} // namespace competitionlists

void CompetitionScreen_DrawFixtures()
{
    using namespace competitionlists;
    const std::vector<CMatchListRow>& rows = g_competitionMatchRows;
    const size_t first = static_cast<size_t>(g_competitionList.First());
    const int venueX = FixtureVenueX(rows, first);
    DrawHeading(FIXTURE_DATE_X, 165, "Date");
    DrawHeading(FIXTURE_TEAMS_X, 165, "Teams");
    DrawHeading(venueX, 165, "Venue / Result");
    FillWidgetRect(213, 186, 1009, 188, WHITE);

    if (rows.empty()) {
        DimWidgetRect(212, LIST_TOP, 1009, LIST_TOP + 22);
        DrawWidgetText(FIXTURE_DATE_X, LIST_TOP, ALIGN_LEFT, WHITE, screenkit::TextFont(), "No fixtures available");
        return;
    }
    for (int line = 0; line < COMPETITION_ROWS; ++line) {
        const size_t r = first + static_cast<size_t>(line);
        if (r >= rows.size())
            break;
        const CMatchListRow& row = rows[r];
        const int y = LineY(line);
        DimWidgetRect(212, y, FIXTURE_BAND_RIGHT, y + 19);
        // A fixture's colour: grey once it has a match, yellow while a human
        // side is to play it.
        const bool hasMatch = row.mi_matchId != -1;
        uint32_t colour = WHITE;
        if (hasMatch)
            colour = PLAYED_GREY;
        else if (HumanSide(row.mi_firstTeamId) || HumanSide(row.mi_secondTeamId))
            colour = YELLOW;
        DrawCell(FIXTURE_DATE_X, y, colour, FIXTURE_TEAMS_X, row.DateRangeText());
        DrawNamingCell(FIXTURE_TEAMS_X, y, colour, venueX, row.TeamsText(), row);
        if (row.mi_matchId != -1)
            DrawNamingCell(venueX, y, colour, FIXTURE_BAND_RIGHT, row.WinnerText(), row);
        else
            DrawCell(venueX, y, colour, FIXTURE_BAND_RIGHT, row.VenueText());
    }
}

void CompetitionScreen_PlaceFixtures()
{
    using namespace competitionlists;
    PlaceRowSpots(FixturesClosed() ? 0 : static_cast<int>(g_competitionMatchRows.size()), FIXTURE_SPOT_WIDTH);
}

bool CompetitionScreen_HandleFixtures()
{
    using namespace competitionlists;
    const int r = ClickedRow(g_competitionMatchRows.size());
    if (r < 0)
        return false;
    const CMatchListRow& row = g_competitionMatchRows[static_cast<size_t>(r)];
    // The match is looked for by its id: one that has left its list since
    // the rows were built opens nothing.
    if (row.mi_kind == MATCHROW_FINISHED) {
        const int index = MatchIndex(g_FinishedMatches, row.mi_matchId);
        if (index < 0)
            return false;
        ScorecardScreen_Open(1, index);
        return true;
    }
    if (row.mi_kind == MATCHROW_LIVE) {
        const int index = MatchIndex(g_LiveMatches, row.mi_matchId);
        if (index < 0)
            return false;
        ScorecardScreen_Open(2, index);
        return true;
    }
    return false;
}

// ------------------------------------------------------------ future series

void CompetitionScreen_DrawFutureTours()
{
    using namespace competitionlists;
    const CSeason* season = FindSeason(g_tourSeason);
    const std::string title =
        "Tours in " + (season ? screenkit::FieldText(season->ms_name) : std::string(screenkit::MISSING_NAME));
    DrawWidgetText(512, 50, ALIGN_CENTRE, WHITE, screenkit::TextFont(), title.c_str());
    DrawSeriesHeadings(false);

    const std::vector<int32_t>& ids = FutureTourIds();
    if (ids.empty()) {
        DrawEmptySeriesList("No fixtures to show");
        return;
    }
    // One page, no scrolling.
    const size_t shown = std::min(ids.size(), static_cast<size_t>(COMPETITION_ROWS));
    for (size_t line = 0; line < shown; ++line) {
        const int y = LineY(static_cast<int>(line));
        DimWidgetRect(212, y, SERIES_BAND_RIGHT, y + 19);
        if (const CTour* tour = FindTour(ids[line]))
            DrawFutureTour(*tour, y);
    }
}

void CompetitionScreen_PlaceFutureTours()
{
    using namespace competitionlists;
    for (CButton* b : g_competitionSeasonButtons)
        screenkit::ShowWidget(b, true);
    EnableSeasonButtons();
    PlaceSeriesKind();
}

bool CompetitionScreen_HandleFutureTours()
{
    using namespace competitionlists;
    CButton* const* b = g_competitionSeasonButtons;
    const int32_t current = CompetitionScreen_CurrentSeason();
    if (Clicked(b[SEASONBUTTON_CURRENT]))
        g_tourSeason = current;
    else if (Clicked(b[SEASONBUTTON_NEXT]))
        g_tourSeason = std::min(g_tourSeason + 1, CompetitionScreen_LastSeason());
    else if (Clicked(b[SEASONBUTTON_PREVIOUS]))
        g_tourSeason = std::max(g_tourSeason - 1, current);
    else
        return false;
    CompetitionScreen_BuildLists();
    EnableSeasonButtons();
    // A season chosen ends the tick, as a switch of screens does.
    return true;
}

// ------------------------------------------------------------ current and past series

void CompetitionScreen_DrawPastTours()
{
    using namespace competitionlists;
    DrawSeriesHeadings(true);
    const std::vector<int32_t>& ids = PastSeriesIds();
    if (ids.empty()) {
        DrawEmptySeriesList("No results to show");
        return;
    }
    const bool triangular = ShowsTriangular();
    const size_t first = static_cast<size_t>(g_competitionList.First());
    for (int line = 0; line < COMPETITION_ROWS; ++line) {
        const size_t r = first + static_cast<size_t>(line);
        if (r >= ids.size())
            break;
        const int y = LineY(line);
        DimWidgetRect(212, y, SERIES_BAND_RIGHT, y + 19);
        if (triangular) {
            if (const CTriangularTournament* t = FindTriangularTournament(ids[r]))
                DrawTriangular(*t, y);
        } else if (const CInternationalSeries* s = FindInternationalSeries(ids[r])) {
            DrawSeries(*s, y);
        }
    }
}

void CompetitionScreen_PlacePastTours()
{
    using namespace competitionlists;
    PlaceRowSpots(static_cast<int>(PastSeriesIds().size()), SERIES_SPOT_WIDTH);
    PlaceSeriesKind();
}

bool CompetitionScreen_HandlePastTours()
{
    using namespace competitionlists;
    const std::vector<int32_t>& ids = PastSeriesIds();
    const int r = ClickedRow(ids.size());
    if (r < 0 || !g_pGame)
        return false;
    const int32_t id = ids[static_cast<size_t>(r)];
    if (ShowsTriangular()) {
        if (!FindTriangularTournament(id))
            return false;
    } else {
        // A series too old for the rankings is listed with its result and
        // opens nothing.
        const CInternationalSeries* series = FindInternationalSeries(id);
        if (!series || series->mi_state == SERIESSTATE_EXPIRED)
            return false;
    }
    g_targetTournamentId = id;
    g_pGame->SwitchScreen(COMPETITION_SUMMARY_SCREEN);
    return true;
}

// ------------------------------------------------------------ series kind

void CompetitionScreen_HandleSeriesKind()
{
    CDropDown* list = g_competitionSeriesKind;
    if (!list || list->mi_ddState != DROPDOWN_CHOSEN)
        return;
    const int32_t kind = list->GetSelectedId();
    list->Close();
    if (kind != SERIESLIST_STANDARD && kind != SERIESLIST_TRIANGULAR)
        return;
    g_seriesListKind = kind;
    list->SetCaption(kind == SERIESLIST_TRIANGULAR ? "Triangular tournament" : "Standard series");
    CompetitionScreen_ShowPage();
}
