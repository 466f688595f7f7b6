// The national page's fixtures: one season's matches of the side, played,
// running and to come, each line leading to its scorecard, its
// competition, its series or tournament, or for a tour match the host
// club's page.
#include "screens/squad/CountryScreen.h"

#include "career/ListTexts.h"
#include "screens/shared/FixtureRows.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/International.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <string>

// The page's own parts, in a namespace of their own: the squad screens are
// compiled together in batches.
namespace countryfixtures {

using screenkit::FieldText;

// The seasons before the first of a career have nothing to list.
constexpr uint32_t MATCH_GREY = 0xFFC8C8C8u;

// The list's bar and row spots.
constexpr int BAR_X = 969;
constexpr int BAR_WIDTH = 30;
constexpr int BAR_HEIGHT = 400;
constexpr int SPOT_X = 228;
constexpr int SPOT_WIDTH = 740;

// The list's cells: date, opposition, venue, competition and result; the
// texts two pixels in.
constexpr CFixtureColumns COLUMNS{{228, 388, 598, 678, 738}, 968, 2};

constexpr const char* NO_FIXTURES_TEXT = "No fixtures are available for this season.";

int32_t CurrentSeason() { return g_pCalendar ? g_pCalendar->m_date.mi_seasonId : 0; }

// The group tournaments are played on neutral grounds; the twenty-over
// international (509) is not one of them.
bool NeutralCompetition(int32_t id)
{
    return id >= FIRST_GROUP_TOURNAMENT_ID && id <= LAST_GROUP_TOURNAMENT_ID && id != COMPID_INT_T20;
}

// One line of the side's list: the opponents (a nation, or the host club of
// a tour match), the venue, the competition and the result as the side sees
// it; white while the line has no match, grey once it has one.
CFixtureLine SideLine(const CMatchListRow& row, int32_t sideId)
{
    const bool first = row.mi_firstTeamId == sideId;
    CFixtureLine line;
    line.ms_date = row.DateRangeText();
    line.ms_opposition = screenkit::SideName(first ? row.mi_secondTeamId : row.mi_firstTeamId);
    // A triangular tournament's match between its two visiting sides is on
    // neutral ground for both.
    const int32_t host = TournamentHostNation(row.mi_competitionId);
    const bool hostPlays = host > 0 && (row.mi_firstTeamId == host || row.mi_secondTeamId == host);
    if (NeutralCompetition(row.mi_competitionId) || (host > 0 && !hostPlays))
        line.ms_venue = "Neutral";
    else
        line.ms_venue = (host > 0 ? sideId == host : first) ? "Home" : "Away";
    line.ms_competition = row.CompetitionText();
    line.ms_result = row.OutcomeForTeam(sideId);
    line.mi_colour = row.mi_matchId == -1 ? WHITE : MATCH_GREY;
    return line;
}

} // namespace countryfixtures

void CountryScreen_FillSeasonChoices()
{
    using namespace countryfixtures;
    CDropDown* choice = g_countrySeasonChoice;
    if (!choice)
        return;
    choice->ClearRows();
    const int32_t current = CurrentSeason();
    for (const CSeason& s : g_Seasons)
        if (s.mi_id >= FIRST_CAREER_SEASON && s.mi_id <= current)
            choice->AddRow(FieldText(s.ms_name).c_str(), s.mi_id);
    choice->mi_selected = 0;
    const CSeason* season = FindSeason(current);
    choice->SetCaption(season ? FieldText(season->ms_name).c_str() : screenkit::MISSING_NAME);
}

void CountryScreen_BuildFixtureRows(int32_t seasonId)
{
    using namespace countryfixtures;
    g_countryFixtureRows.clear();
    if (const CCountry* side = CountryPage_Side()) {
        CMatchFilter filter;
        filter.AddTeam(side->mi_id);
        filter.AddSeason(seasonId);
        CollectMatchListRows(filter, g_countryFixtureRows);
    }
    if (CDropDown* choice = g_countrySeasonChoice) {
        const CSeason* season = FindSeason(seasonId);
        choice->SetCaption(season ? FieldText(season->ms_name).c_str() : screenkit::MISSING_NAME);
    }
}

void CountryScreen_LayoutFixtures()
{
    using namespace countryfixtures;
    screenkit::ShowWidget(g_countrySeasonChoice, true);
    g_countryScrollBar->SetRect(BAR_X, COUNTRY_FIXTURE_TOP, BAR_WIDTH, BAR_HEIGHT);
    g_countryList.SetRows(static_cast<int>(g_countryFixtureRows.size()), COUNTRY_FIXTURE_LINES + 1,
                          COUNTRY_FIXTURE_LINES);
    PlaceFixtureSpots(g_countryRows, COUNTRY_FIXTURE_LINES, g_countryFixtureRows.size(), SPOT_X, COUNTRY_FIXTURE_TOP,
                      SPOT_WIDTH);
}

bool CountryScreen_FixturesInput()
{
    using namespace countryfixtures;
    if (screenkit::Chosen(g_countrySeasonChoice)) {
        const int32_t season = g_countrySeasonChoice->GetSelectedId();
        g_countrySeasonChoice->Close();
        if (season != NO_CHOICE)
            CountryScreen_BuildFixtureRows(season);
        CountryPage_ShowPage();
    }
    // The line clicked acts on the row drawn on it.
    return FollowClickedFixtureLine(g_countryRows, COUNTRY_FIXTURE_LINES, g_countryFixtureRows, g_countryList.First(),
                                    FIXTURETOUR_HOST_CLUB, false);
}

void CountryScreen_DrawFixtures(const CCountry& side)
{
    using namespace countryfixtures;
    const int32_t sideId = side.mi_id;
    DrawFixtureList(g_countryFixtureRows, g_countryList.First(), COUNTRY_FIXTURE_LINES, COUNTRY_FIXTURE_TOP, COLUMNS,
                    [sideId](const CMatchListRow& row) { return SideLine(row, sideId); });
    if (g_countryFixtureRows.empty())
        DrawWidgetText(230, COUNTRY_FIXTURE_TOP, ALIGN_LEFT, WHITE, screenkit::TextFont(), NO_FIXTURES_TEXT);
}
