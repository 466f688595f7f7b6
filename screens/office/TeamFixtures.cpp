// The club page's two list pages, each with its own season: the club's
// matches (played, in progress and to come, with their results) and the
// players who joined and left it, from the movement log.
#include "screens/office/TeamPage.h"

#include "screens/shared/FixtureRows.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/PlayerMovement.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <string>

std::vector<CMatchListRow> g_teamFixtureRows;
int32_t g_teamFixtureSeason = 0;
CScrolledList g_teamFixtureList(TEAM_FIXTURE_LINES + 1, TEAM_FIXTURE_LINES);
std::vector<int32_t> g_teamMovesIn;
std::vector<int32_t> g_teamMovesOut;
CScrolledList g_teamMovesInList(TEAM_MOVE_LINES + 1, TEAM_MOVE_LINES);
CScrolledList g_teamMovesOutList(TEAM_MOVE_LINES + 1, TEAM_MOVE_LINES);

// The pages' own parts, in a namespace of their own: the office screens are
// compiled together in batches.
namespace teamfixtures {

using screenkit::FieldText;
using screenkit::HeadingFont;
using screenkit::TextFont;

// The seasons before the first of a career have nothing to list.
// An opponent's id up to this names a national side (a touring team),
// above it a club.
constexpr int32_t LAST_NATION_ID = 1000;
constexpr uint32_t PLAYED_GREY = 0xFFC8C8C8u;

// The fixtures list's bar and row spots.
constexpr int BAR_X = 990;
constexpr int BAR_WIDTH = 30;
constexpr int BAR_HEIGHT = 500;
constexpr int SPOT_X = 228;
constexpr int SPOT_WIDTH = 740;

// The list's cells: date, opposition, venue, competition and result; the
// texts five pixels in.
constexpr CFixtureColumns COLUMNS{{228, 388, 598, 678, 738}, 980, 7};

// The transfers page's two lists.
constexpr int MOVES_IN_TOP = 160;
constexpr int MOVES_OUT_TOP = 400;
constexpr int MOVES_LEFT = 210;
constexpr int MOVES_RIGHT = 980;
constexpr int MOVE_DATE_X = 230;
constexpr int MOVE_PLAYER_X = 350;
constexpr int MOVE_PLACE_X = 600;
constexpr int MOVE_TEXT_MARGIN = 10;

using screenkit::Chosen;

int32_t CurrentSeason() { return g_pCalendar ? g_pCalendar->m_date.mi_seasonId : 0; }

// A choice captioned with its first row's text; a choice without rows is
// hidden (its page shows it again, empty).
void CaptionFirstRow(CDropDown* choice)
{
    choice->mi_selected = 0;
    if (choice->RowCount() > 0)
        choice->SetCaption(choice->mv_rows.front().ms_text);
    else
        screenkit::ShowWidget(choice, false);
}

void CollectClubSeason(int32_t clubId, int32_t seasonId, std::vector<CMatchListRow>& rows)
{
    CMatchFilter filter;
    filter.AddTeam(clubId);
    filter.AddSeason(seasonId);
    CollectMatchListRows(filter, rows);
}

// One line of the club's list: the opponents by name (a national side for
// an id up to 1000, else a club), at home or away, the result as the club
// sees it; a match played or running in grey, a fixture to come yellow at
// home and white away.
CFixtureLine ClubLine(const CMatchListRow& row, int32_t clubId)
{
    const bool home = row.mi_firstTeamId == clubId;
    const int32_t opponent = home ? row.mi_secondTeamId : row.mi_firstTeamId;
    CFixtureLine line;
    line.ms_date = row.DateRangeText();
    line.ms_opposition = opponent <= LAST_NATION_ID ? screenkit::NationName(opponent) : screenkit::ClubName(opponent);
    line.ms_venue = home ? "Home" : "Away";
    line.ms_competition = row.CompetitionText();
    line.ms_result = row.OutcomeForTeam(clubId);
    if (row.mi_kind != MATCHROW_FIXTURE)
        line.mi_colour = PLAYED_GREY;
    else
        line.mi_colour = home ? YELLOW : WHITE;
    return line;
}

// The season the transfers choice names; the current one while it has no
// row to name.
int32_t TransfersSeason()
{
    const CDropDown* choice = g_teamTransfersSeason;
    if (!choice || !choice->IsChoosable(choice->mi_selected))
        return CurrentSeason();
    return choice->GetSelectedId();
}

// A list of the transfers page: its title, rule and box, its headings and
// up to ten lines from its first shown entry, while entries last.
void DrawMoves(int top, const char* title, const char* dateHeading, const char* placeHeading,
               const std::vector<int32_t>& moves, const CScrolledList& list, bool joined)
{
    DrawWidgetText(MOVE_DATE_X, top, ALIGN_LEFT, YELLOW, HeadingFont(), title);
    FillWidgetRect(MOVES_LEFT, top + 18, MOVES_RIGHT, top + 20, WHITE);
    DimWidgetRect(MOVES_LEFT, top + 20, MOVES_RIGHT, top + 20 + 220);
    const int headingY = top + 20;
    DrawWidgetText(MOVE_DATE_X, headingY, ALIGN_LEFT, YELLOW, HeadingFont(), dateHeading);
    DrawWidgetText(MOVE_PLAYER_X, headingY, ALIGN_LEFT, YELLOW, HeadingFont(), "Player");
    DrawWidgetText(MOVE_PLACE_X, headingY, ALIGN_LEFT, YELLOW, HeadingFont(), placeHeading);
    const size_t first = static_cast<size_t>(list.First());
    for (int j = 0; j < TEAM_MOVE_LINES; ++j) {
        const size_t entry = first + static_cast<size_t>(j);
        if (entry >= moves.size())
            break;
        const int32_t index = moves[entry];
        if (index < 0 || static_cast<size_t>(index) >= g_PlayerMovements.size())
            continue;
        const CPlayerMovement& move = g_PlayerMovements[static_cast<size_t>(index)];
        const int y = headingY + TEAM_ROW_HEIGHT * (j + 1);
        const CDate& d = move.m_date;
        DrawWidgetText(MOVE_DATE_X, y, ALIGN_LEFT, WHITE, TextFont(),
                       screenkit::Printed("%d.%d.%d", d.mi_day, d.mi_month, d.mi_year).c_str());
        DrawWidgetTextFitted(MOVE_PLAYER_X, y, ALIGN_LEFT, WHITE, TextFont(),
                             MOVE_PLACE_X - MOVE_PLAYER_X - MOVE_TEXT_MARGIN, move.GetPlayerName());
        DrawWidgetTextFitted(MOVE_PLACE_X, y, ALIGN_LEFT, WHITE, TextFont(),
                             MOVES_RIGHT - MOVE_PLACE_X - MOVE_TEXT_MARGIN,
                             joined ? move.GetFromText() : move.GetToText());
    }
}

} // namespace teamfixtures

void TeamScreen_FillSeasonChoices()
{
    using namespace teamfixtures;
    CDropDown* fixtures = g_teamFixturesSeason;
    CDropDown* transfers = g_teamTransfersSeason;
    if (!fixtures || !transfers)
        return;
    fixtures->ClearRows();
    transfers->ClearRows();
    const CTeam* club = TeamPage_Club();
    const int32_t current = CurrentSeason();
    std::vector<CMatchListRow> rows;
    for (auto s = g_Seasons.rbegin(); s != g_Seasons.rend(); ++s) {
        if (s->mi_id < FIRST_CAREER_SEASON || s->mi_id > current)
            continue;
        const std::string name = FieldText(s->ms_name);
        transfers->AddRow(name.c_str(), s->mi_id);
        if (!club)
            continue;
        CollectClubSeason(club->mi_id, s->mi_id, rows);
        if (!rows.empty())
            fixtures->AddRow(name.c_str(), s->mi_id);
    }
    CaptionFirstRow(fixtures);
    CaptionFirstRow(transfers);
}

void TeamScreen_LoadFixtures(int32_t seasonId)
{
    using namespace teamfixtures;
    g_teamFixtureSeason = seasonId;
    g_teamFixtureRows.clear();
    if (const CTeam* club = TeamPage_Club())
        CollectClubSeason(club->mi_id, seasonId, g_teamFixtureRows);
    g_teamFixtureList.SetRows(static_cast<int>(g_teamFixtureRows.size()));
    CDropDown* choice = g_teamFixturesSeason;
    if (!choice)
        return;
    for (int32_t row = 0; row < choice->RowCount(); ++row)
        if (choice->IdOf(row) == seasonId)
            choice->mi_selected = row;
    const CSeason* season = FindSeason(seasonId);
    choice->SetCaption(season ? FieldText(season->ms_name).c_str() : screenkit::MISSING_NAME);
}

void TeamScreen_LayoutFixtures()
{
    using namespace teamfixtures;
    screenkit::ShowWidget(g_teamFixturesSeason, true);
    // The list opens at its top; the bar takes the list's range.
    g_teamScrollBar->SetRect(BAR_X, TEAM_FIXTURE_TOP, BAR_WIDTH, BAR_HEIGHT);
    g_teamScrollBar->mi_value = 0;
    g_teamFixtureList.SetBar(g_teamScrollBar);
    g_teamFixtureList.SetRows(static_cast<int>(g_teamFixtureRows.size()));
    PlaceFixtureSpots(g_teamRows, TEAM_FIXTURE_LINES, g_teamFixtureRows.size(), SPOT_X, TEAM_FIXTURE_TOP, SPOT_WIDTH);
}

void TeamScreen_LayoutTransfers()
{
    using namespace teamfixtures;
    screenkit::ShowWidget(g_teamTransfersSeason, true);
    const CTeam* club = TeamPage_Club();
    const int32_t clubId = club ? club->mi_id : 0;
    const int32_t season = TransfersSeason();
    ListTeamMovements(clubId, season, MOVEMENTS_IN, g_teamMovesIn);
    ListTeamMovements(clubId, season, MOVEMENTS_OUT, g_teamMovesOut);
    for (CScrollBar* bar : {g_teamMovesInBar, g_teamMovesOutBar})
        if (bar)
            bar->mi_value = 0;
    g_teamMovesInList.SetRows(static_cast<int>(g_teamMovesIn.size()));
    g_teamMovesOutList.SetRows(static_cast<int>(g_teamMovesOut.size()));
}

bool TeamScreen_FixturesInput()
{
    using namespace teamfixtures;
    if (Chosen(g_teamFixturesSeason)) {
        const int32_t season = g_teamFixturesSeason->GetSelectedId();
        g_teamFixturesSeason->Close();
        if (season != NO_CHOICE)
            TeamScreen_LoadFixtures(season);
        TeamPage_ShowPage();
    }
    return FollowClickedFixtureLine(g_teamRows, TEAM_FIXTURE_LINES, g_teamFixtureRows, g_teamFixtureList.First(),
                                    FIXTURETOUR_TOURING_NATION, true);
}

void TeamScreen_TransfersInput()
{
    using namespace teamfixtures;
    CDropDown* choice = g_teamTransfersSeason;
    if (!Chosen(choice))
        return;
    if (choice->IsChoosable(choice->mi_selected))
        choice->SetCaption(choice->mv_rows[static_cast<size_t>(choice->mi_selected)].ms_text);
    choice->Close();
    TeamPage_ShowPage();
}

void TeamScreen_DrawFixtures(const CTeam& club)
{
    using namespace teamfixtures;
    const int32_t clubId = club.mi_id;
    DrawFixtureList(g_teamFixtureRows, g_teamFixtureList.First(), TEAM_FIXTURE_LINES, TEAM_FIXTURE_TOP, COLUMNS,
                    [clubId](const CMatchListRow& row) { return ClubLine(row, clubId); });
}

void TeamScreen_DrawTransfers()
{
    using namespace teamfixtures;
    DrawMoves(MOVES_IN_TOP, "In", "Date Joined", "Signed From", g_teamMovesIn, g_teamMovesInList, true);
    DrawMoves(MOVES_OUT_TOP, "Out", "Date Left", "Destination", g_teamMovesOut, g_teamMovesOutList, false);
}
