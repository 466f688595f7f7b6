// The player page's form page: his latest innings with the bat and spells
// with the ball, ten of each, read from the scorecards of the finished
// matches. The list of performances is made once when the page is entered;
// each drawn row looks its match up again by id, and a row whose match has
// gone from the finished matches (a change of season lets them go) is left
// out.
#include "screens/squad/PlayerScreen.h"

#include "career/MatchList.h"
#include "engine/Innings.h"
#include "engine/Match.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Competition.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

std::vector<CFormEntry> g_playerFormEntries;

// The page's own parts, in a namespace of their own: the squad screens are
// compiled together in batches.
namespace playerform {

using screenkit::HeadingFont;
using screenkit::TextFont;

constexpr uint32_t GREY = 0xFF9B9B9Bu;

constexpr int BAT_ICON = 35;
constexpr int BALL_ICON = 34;

// Ten rows of each kind: the batting rows from y 200, the bowling rows
// from y 470, 20 pixels apart.
constexpr int ROWS_SHOWN = 10;
constexpr int ROW_STEP = 20;
constexpr int BATTING_TOP = 200;
constexpr int BOWLING_TOP = 470;

// The id ranges the competition column tells apart.
constexpr int32_t FIRST_SERIES_ID = 600;
constexpr int32_t FIRST_GROUP_TOURNAMENT_ID = 505;
constexpr int32_t LAST_GROUP_TOURNAMENT_ID = 549;

std::string ClubShortName(int32_t id)
{
    const CTeam* club = id >= 1 ? FindTeam(id) : nullptr;
    return club ? screenkit::FieldText(club->ms_shortName) : std::string(screenkit::MISSING_NAME);
}

std::string NationShortName(int32_t id)
{
    const CCountry* nation = id >= 1 ? FindCountry(id) : nullptr;
    return nation ? screenkit::FieldText(nation->ms_shortName) : std::string(screenkit::MISSING_NAME);
}

// "home v away" by short names; empty for sides of a kind the page does
// not know.
std::string SidesText(const CMatch& m)
{
    switch (m.mi_sideKinds) {
    case SIDEKINDS_CLUBS:
        return ClubShortName(m.mi_homeId) + " v " + ClubShortName(m.mi_awayId);
    case SIDEKINDS_NATIONS:
        return NationShortName(m.mi_homeId) + " v " + NationShortName(m.mi_awayId);
    case SIDEKINDS_TOUR:
        return ClubShortName(m.mi_homeId) + " v " + NationShortName(m.mi_awayId);
    default:
        return std::string();
    }
}

// The competition column: a domestic competition's or a group
// tournament's short name, "Tour" for a touring side's match against a
// club, "Test" or "ODI" for a series match (odd ids are Tests); nothing for
// the ranking tables and the ids between the group tournaments and the
// series.
std::string CompetitionText(int32_t id)
{
    if (id >= COMPID_TOUR_3DAY && id <= COMPID_TOUR_4DAY)
        return "Tour";
    if (id >= FIRST_SERIES_ID)
        return id % 2 != 0 ? "Test" : "ODI";
    if (id < COMPID_TEST_RANKING || (id >= FIRST_GROUP_TOURNAMENT_ID && id <= LAST_GROUP_TOURNAMENT_ID)) {
        const CCompetition* competition = id >= 1 ? FindCompetition(id) : nullptr;
        return competition ? screenkit::FieldText(competition->ms_shortName) : std::string(screenkit::MISSING_NAME);
    }
    return std::string();
}

void Text(int x, int y, uint32_t colour, const std::string& text)
{
    if (!text.empty())
        DrawWidgetText(x, y, ALIGN_LEFT, colour, TextFont(), text.c_str());
}

void Number(int x, int y, uint32_t colour, int32_t value) { Text(x, y, colour, std::to_string(value)); }

// The column headings of a section and the white line under them.
struct CHeading {
    int x;
    const char* text;
};
constexpr CHeading BATTING_HEADINGS[] = {{245, "Date"},  {350, "Match"},  {530, "Competition"}, {650, "Score"},
                                         {750, "Howout"}, {850, "4's"}, {900, "6's"}};
constexpr CHeading BOWLING_HEADINGS[] = {{245, "Date"}, {350, "Match"}, {530, "Competition"}, {650, "O"},
                                         {700, "M"},    {750, "R"},     {800, "W"}};

template <size_t N>
void DrawHeadings(const CHeading (&headings)[N], int y)
{
    for (const CHeading& heading : headings)
        DrawWidgetText(heading.x, y, ALIGN_LEFT, YELLOW, HeadingFont(), heading.text);
    FillWidgetRect(210, y + 18, 980, y + 20, WHITE);
}

// What every row shows: its band, its icon, the match's date, sides and
// competition.
void DrawRowStart(int y, int icon, const CMatch& m)
{
    DimWidgetRect(215, y - 2, 968, y + 17);
    screenkit::DrawLoadedPicture(icon, 220, y + 4);
    char date[48];
    std::snprintf(date, sizeof date, "%d/%d/%d", m.m_startDate.mi_day, m.m_startDate.mi_month,
                  m.m_startDate.mi_year);
    Text(245, y, WHITE, date);
    Text(350, y, WHITE, SidesText(m));
    Text(530, y, WHITE, CompetitionText(m.mi_competitionId));
}

void DrawInnings(int y, const CMatch& m, const CBattingLine& line)
{
    DrawRowStart(y, BAT_ICON, m);
    char score[48];
    std::snprintf(score, sizeof score, line.mi_howOut == DISMISSAL_NOT_OUT ? "%d* (%d)" : "%d (%d)", line.GetRuns(),
                  line.GetBalls());
    Text(650, y, YELLOW, score);
    Text(750, y, WHITE, GetDismissalName(line.mi_howOut));
    Number(850, y, WHITE, line.mi_fours);
    Number(900, y, WHITE, line.mi_sixes);
}

void DrawSpell(int y, const CMatch& m, const CBowlingLine& line)
{
    DrawRowStart(y, BALL_ICON, m);
    Text(650, y, WHITE, screenkit::OversText(line.mi_balls));
    Number(700, y, WHITE, line.mi_maidens);
    Number(750, y, WHITE, line.mi_runs);
    Number(800, y, YELLOW, line.mi_wickets);
}

// The grey note of a section without a row, on a band of its own.
void DrawNote(int y, const char* text)
{
    DimWidgetRect(228, y - 2, 968, y + 22);
    DrawWidgetText(612, y, ALIGN_CENTRE, GREY, TextFont(), text);
}

} // namespace playerform

void PlayerScreen_BuildForm(int32_t playerIndex)
{
    g_playerFormEntries.clear();
    // Record 0 holds no player: the empty lines of a scorecard name it.
    if (playerIndex < 1)
        return;
    for (const auto& m : g_FinishedMatches) {
        if (!m)
            continue;
        for (int i = 0; i < INNINGS_SLOTS; ++i) {
            const CInnings& innings = m->m_innings[i];
            if (!innings.mb_started)
                continue;
            for (int j = 0; j < SIDE_PLAYERS; ++j) {
                const CBattingLine& batting = innings.m_batting[j];
                if (batting.mi_player == playerIndex && batting.mi_howOut != DISMISSAL_DID_NOT_BAT)
                    g_playerFormEntries.push_back({FORM_BATTING, m->mi_matchId, i, j});
                const CBowlingLine& bowling = innings.m_bowling[j];
                if (bowling.mi_player == playerIndex && bowling.mi_balls > 0)
                    g_playerFormEntries.push_back({FORM_BOWLING, m->mi_matchId, i, j});
            }
        }
    }
    std::stable_sort(g_playerFormEntries.begin(), g_playerFormEntries.end(),
                     [](const CFormEntry& a, const CFormEntry& b) { return a.mi_matchId > b.mi_matchId; });
}

void PlayerScreen_DrawForm()
{
    namespace pf = playerform;
    pf::DrawHeadings(pf::BATTING_HEADINGS, 180);
    pf::DrawHeadings(pf::BOWLING_HEADINGS, 450);

    // Rows are counted by kind; only the first ten of each are drawn, and
    // a row whose match has gone takes no place. Once both kinds are full
    // the rest need not be looked up.
    int innings = 0;
    int spells = 0;
    for (const CFormEntry& entry : g_playerFormEntries) {
        if (innings >= pf::ROWS_SHOWN && spells >= pf::ROWS_SHOWN)
            break;
        const CMatch* m = FindFinishedMatch(entry.mi_matchId);
        if (!m || entry.mi_innings < 0 || entry.mi_innings >= INNINGS_SLOTS || !IsSideIndex(entry.mi_line))
            continue;
        const CInnings& in = m->m_innings[entry.mi_innings];
        if (entry.mi_kind == FORM_BATTING) {
            if (innings < pf::ROWS_SHOWN)
                pf::DrawInnings(pf::BATTING_TOP + pf::ROW_STEP * innings, *m, in.m_batting[entry.mi_line]);
            ++innings;
        } else {
            if (spells < pf::ROWS_SHOWN)
                pf::DrawSpell(pf::BOWLING_TOP + pf::ROW_STEP * spells, *m, in.m_bowling[entry.mi_line]);
            ++spells;
        }
    }

    DrawWidgetText(612, 150, ALIGN_CENTRE, WHITE, pf::HeadingFont(), "Most Recent Batting Performances");
    // The notes stand in for a section without a row to draw.
    if (innings == 0)
        pf::DrawNote(260, "Player hasn't batted yet this season");
    DrawWidgetText(612, 420, ALIGN_CENTRE, WHITE, pf::HeadingFont(), "Most Recent Bowling Performances");
    if (spells == 0)
        pf::DrawNote(540, "Player hasn't bowled yet this season");
}
