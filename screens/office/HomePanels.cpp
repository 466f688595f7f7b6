/*
 * Gathers and draws the panels around the inbox on the coach's home page: vacant jobs, the
 * featured cup's table and its leaders, the next fixture and the squad's availability.
 * MainScreen_PreparePanels and MainScreen_BuildLeaders work the data out once into the globals
 * below, and the drawing functions then read those without changing them, so both must run again
 * after the world or the served coach's job changes. The league table is the exception, read from
 * the competition on each draw. MainScreen_DrawFrame paints the background and boxes and so has to
 * come before MainScreen_DrawPanels. A side id of 0 means none throughout.
 */
#include "screens/office/HomePanels.h"

#include "career/ListTexts.h"
#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Fixture.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

// The first HOME_JOB_NEWS_KEPT entries of g_jobMarketList at most; left empty while the coach has
// a club or a nation.
std::vector<int32_t> g_homeJobNews;
std::vector<int32_t> g_jobMarketList;
// An index into g_Fixtures, negative for none. Read it through HomeNextFixture, which checks the
// range.
int g_nextFixtureIndex = -1;
// Both counts belong to the side the coach picks and are set together by MainScreen_PreparePanels.
int g_injuredCount = 0;
int g_intlDutyCount = 0;
CIdListPair g_homeStatsFilter;
std::vector<CStatRow> g_leadingRunScorers;
std::vector<CStatRow> g_leadingWicketTakers;
int64_t g_homePanelTicks = 0;
// Selects what an employed coach sees in the turning panel; the starting value agrees with
// HomePanelModeAt(0).
HomePanelMode g_homePanelMode = HOMEPANEL_LEAGUE_TABLE;

namespace homepanels_impl {

using screenkit::ClubName;
using screenkit::HeadingFont;
using screenkit::NationName;
using screenkit::ServedCoach;
using screenkit::SideName;
using screenkit::TextFont;

constexpr uint32_t DARK_YELLOW = 0xFFCDCD00u;

// The turning panel.
constexpr int PANEL_X = 670;
constexpr int PANEL_HEADING_Y = 120;
constexpr int PANEL_TOP = 140;
constexpr int PANEL_STEP = 20;
// The leaders' figures end at this x, but the league table centres its points on it, so moving it
// shifts both layouts.
constexpr int PANEL_RIGHT = 990;
constexpr int PLAYED_X = 950;
constexpr int BADGE_X = 700;
constexpr int NAME_X = 750;
constexpr int ICON_X = 730;
constexpr int SHORT_NAME_X = 905;
constexpr int TABLE_NAME_GAP = 6;      // between a name and the "Pld" column
constexpr int LEADER_NAME_WIDTH = 150; // up to the short name
constexpr int SHORT_NAME_WIDTH = 50;   // up to the figures
constexpr int JOB_TOP = 150;
constexpr int JOB_STEP = 25;
constexpr int VACANT_X = 940;
constexpr int JOB_NAME_WIDTH = 260;
constexpr int RUNS_EMPTY_X = 715;
constexpr int WICKETS_EMPTY_X = 750;

// The left-hand panels.
constexpr int LEFT_X = 220;
constexpr int FIXTURE_HEADING_Y = 120;
constexpr int FIXTURE_Y = 140;
constexpr int OPPONENT_X = 360;
constexpr int OPPONENT_BADGE_X = 330;
constexpr int OPPONENT_WIDTH = 295;
constexpr int SQUAD_HEADING_Y = 220;
constexpr int SQUAD_FIRST_Y = 240;
constexpr int SQUAD_SECOND_Y = 260;

constexpr int TITLE_WIDTH = 600;
constexpr int COACH_NAME_WIDTH = 300;

// A fixed-size name field as a string: up to its first zero, never past
// its end (a saved game may leave it unterminated).
std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// The longest 32-bit value, -2147483648, takes 11 characters and the closing zero, so 16 are
// enough.
std::string Number(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// Returns null when the competition isn't found. The pointer leads into the competition's own
// vector, so fetch it anew for each use rather than keep it while tables may be rebuilt.
const std::vector<CTableRow>* FeaturedCupTable()
{
    const CCompetition* cup = FindCompetition(COMPID_FEATURED_CUP);
    return cup ? &cup->mv_table : nullptr;
}

// Adds to the two counters without clearing them, so the caller must zero them first. A player who
// is both injured and on national duty counts once in each.
void CountSquadSlots(const CTeam& club, int& injured, int& onDuty)
{
    for (int32_t slot : club.mi_squad) {
        if (slot <= 0) // an empty slot
            continue;
        const CPlayer* p = PlayerByIndex(slot);
        if (!p)
            continue;
        injured += p->mb_injured ? 1 : 0;
        onDuty += p->mb_onNationalDuty ? 1 : 0;
    }
}

int CountInjured(const std::vector<int32_t>& players)
{
    int injured = 0;
    for (int32_t index : players)
        if (const CPlayer* p = PlayerByIndex(index); p && p->mb_injured)
            ++injured;
    return injured;
}

// Reads g_homeStatsFilter, which must already name the competition. The category decides which
// figure of the row matters later: DrawLeaders takes mi_value for runs and mi_second for wickets.
void KeepLeaders(std::vector<CStatRow>& rows, int category)
{
    BuildStatRows(g_homeStatsFilter, rows, category, HOME_PANEL_ROWS);
    // The per-player tables list every player; the panel shows the first.
    if (rows.size() > static_cast<size_t>(HOME_PANEL_ROWS))
        rows.resize(static_cast<size_t>(HOME_PANEL_ROWS));
}

void DrawJobNews()
{
    DrawWidgetText(PANEL_X, PANEL_HEADING_Y, ALIGN_LEFT, YELLOW, HeadingFont(), "Job News");
    if (g_homeJobNews.empty()) {
        DrawWidgetText(PANEL_X, JOB_TOP, ALIGN_LEFT, WHITE, TextFont(), "No jobs");
        return;
    }
    // The list may hold more clubs than the panel has room for, as it is cut to HOME_JOB_NEWS_KEPT
    // and not to the number shown.
    const size_t shown = std::min(g_homeJobNews.size(), static_cast<size_t>(HOME_JOB_NEWS_SHOWN));
    for (size_t i = 0; i < shown; ++i) {
        const int y = JOB_TOP + JOB_STEP * static_cast<int>(i);
        DrawWidgetTextFitted(PANEL_X, y, ALIGN_LEFT, WHITE, TextFont(), JOB_NAME_WIDTH, SideName(g_homeJobNews[i]));
        DrawWidgetText(VACANT_X, y, ALIGN_LEFT, YELLOW, TextFont(), "Vacant");
    }
}

// The headings are drawn even without a table. Rows appear in the order the competition stores
// them, and the position shown is simply the index plus one, so nothing is sorted here.
void DrawLeagueTable()
{
    DrawWidgetText(PANEL_X, PANEL_HEADING_Y, ALIGN_LEFT, YELLOW, HeadingFont(), "League Table");
    DrawWidgetText(PLAYED_X, PANEL_HEADING_Y, ALIGN_CENTRE, YELLOW, HeadingFont(), "Pld");
    DrawWidgetText(PANEL_RIGHT, PANEL_HEADING_Y, ALIGN_CENTRE, YELLOW, HeadingFont(), "Pts");
    const std::vector<CTableRow>* table = FeaturedCupTable();
    if (!table)
        return;
    // This count is capped by the table's size, which keeps the indexing below in range; it is 0
    // for an unemployed coach.
    const int rows = HomePanelRowCount(HOMEPANEL_LEAGUE_TABLE);
    // A side's played count isn't read from a field but added up from its results: 5 wins, 1 tie,
    // 2 draws and 3 losses give 11.
    auto played = [table](int i) {
        const CTableRow& row = (*table)[static_cast<size_t>(i)];
        return Number(row.mi_wins + row.mi_ties + row.mi_draws + row.mi_losses);
    };
    // The names have the room up to the widest played count shown (centred
    // at PLAYED_X); a name longer than that shows the club's short name.
    int playedReach = 0;
    // Half of each centred number lies left of PLAYED_X, rounded up so that an odd width loses no
    // pixel: a width of 15 reaches 8 to the left.
    for (int i = 0; i < rows; ++i)
        playedReach = std::max(playedReach, (MeasureWidgetText(TextFont(), played(i).c_str()) + 1) / 2);
    // With a reach of 8 the names get 950 - 8 - 6 - 750 = 186 pixels.
    const int nameWidth = PLAYED_X - playedReach - TABLE_NAME_GAP - NAME_X;
    for (int i = 0; i < rows; ++i) {
        const CTableRow& row = (*table)[static_cast<size_t>(i)];
        const int y = PANEL_TOP + PANEL_STEP * i;
        DrawWidgetText(PANEL_X, y, ALIGN_LEFT, WHITE, TextFont(), Number(i + 1).c_str());
        DrawTeamBadge(row.mi_teamId, 0, BADGE_X, y, 16, 16);
        // Only ids from FIRST_TEAM_ID on are looked up as clubs; any other side leaves this null
        // and its name white.
        const CTeam* club = row.mi_teamId >= FIRST_TEAM_ID ? FindTeam(row.mi_teamId) : nullptr;
        DrawWidgetText(NAME_X, y, ALIGN_LEFT, club && club->mb_humanManaged ? YELLOW : WHITE, TextFont(),
                       screenkit::FitSideName(TextFont(), row.mi_teamId, nameWidth).c_str());
        DrawWidgetText(PLAYED_X, y, ALIGN_CENTRE, WHITE, TextFont(), played(i).c_str());
        DrawWidgetText(PANEL_RIGHT, y, ALIGN_CENTRE, YELLOW, TextFont(), Number(row.mi_points).c_str());
    }
}

// Serves both leader lists: wickets picks the figure to print, and emptyX places the message for
// an empty list, since the two pages put it at different positions.
void DrawLeaders(const char* heading, const char* valueHeading, const std::vector<CStatRow>& rows, bool wickets,
                 int emptyX)
{
    DrawWidgetText(PANEL_X, PANEL_HEADING_Y, ALIGN_LEFT, YELLOW, HeadingFont(), heading);
    DrawWidgetText(PANEL_RIGHT, PANEL_HEADING_Y, ALIGN_RIGHT, YELLOW, HeadingFont(), valueHeading);
    if (rows.empty()) {
        DrawWidgetText(emptyX, PANEL_TOP, ALIGN_LEFT, WHITE, TextFont(), "No data available");
        return;
    }
    const int32_t club = HomeCoachClub();
    const size_t shown = std::min(rows.size(), static_cast<size_t>(HOME_PANEL_ROWS));
    for (size_t i = 0; i < shown; ++i) {
        const CStatRow& row = rows[i];
        const int y = PANEL_TOP + PANEL_STEP * static_cast<int>(i);
        // Without the test for a club, a national coach (club 0) would have rows with team id 0
        // highlighted as his own.
        const uint32_t colour = club > 0 && row.mi_teamId == club ? YELLOW : WHITE;
        DrawWidgetText(PANEL_X, y, ALIGN_LEFT, WHITE, TextFont(), Number(static_cast<int>(i) + 1).c_str());
        screenkit::DrawLoadedPicture(GetPlayerRoleIcon(row.mi_playerId), ICON_X, y + 2);
        DrawWidgetTextFitted(NAME_X, y, ALIGN_LEFT, colour, TextFont(), LEADER_NAME_WIDTH,
                             row.PlayerNameText().c_str());
        DrawWidgetTextFitted(SHORT_NAME_X, y, ALIGN_LEFT, colour, TextFont(), SHORT_NAME_WIDTH,
                             GetTeamShortName(row.mi_teamId).c_str());
        DrawWidgetText(PANEL_RIGHT, y, ALIGN_RIGHT, YELLOW, TextFont(),
                       Number(wickets ? row.mi_second : row.mi_value).c_str());
    }
}

void DrawNextFixture()
{
    DrawWidgetText(LEFT_X, FIXTURE_HEADING_Y, ALIGN_LEFT, YELLOW, HeadingFont(), "Next Fixture");
    const CFixture* fixture = HomeNextFixture();
    int32_t opponent = 0;
    bool atHome = false;
    // HomeNextOpponent fills opponent and atHome only when it returns true, so neither may be used
    // before this check has passed.
    if (!fixture || !HomeNextOpponent(opponent, atHome)) {
        DrawWidgetText(LEFT_X, FIXTURE_Y, ALIGN_LEFT, DARK_YELLOW, TextFont(), "No fixtures scheduled");
        return;
    }
    DrawWidgetText(LEFT_X, FIXTURE_Y, ALIGN_LEFT, WHITE, TextFont(), FormatDate(fixture->m_date));
    // A national side has no badge.
    if (opponent >= FIRST_TEAM_ID)
        DrawTeamBadge(opponent, 0, OPPONENT_BADGE_X, FIXTURE_Y, 16, 16);
    const std::string text = std::string(SideName(opponent)) + (atHome ? " (Home)" : " (Away)");
    DrawWidgetTextFitted(OPPONENT_X, FIXTURE_Y, ALIGN_LEFT, WHITE, TextFont(), OPPONENT_WIDTH, text.c_str());
}

void DrawSquadAvailability()
{
    DrawWidgetText(LEFT_X, SQUAD_HEADING_Y, ALIGN_LEFT, YELLOW, HeadingFont(), "Squad Availability news");
    // Has to come before the test of the counts: an unemployed coach has both at 0 and would
    // otherwise be told that his whole squad is available.
    if (HomeCoachUnemployed()) {
        DrawWidgetText(LEFT_X, SQUAD_FIRST_Y, ALIGN_LEFT, DARK_YELLOW, TextFont(), "Not applicable");
        return;
    }
    if (g_injuredCount == 0 && g_intlDutyCount == 0) {
        DrawWidgetText(LEFT_X, SQUAD_FIRST_Y, ALIGN_LEFT, DARK_YELLOW, TextFont(),
                       "All squad members are currently available to play");
        return;
    }
    // The longest line, with an 11-character number, needs 56 bytes including the closing zero.
    char text[80];
    if (g_injuredCount > 0) {
        if (g_injuredCount == 1)
            std::snprintf(text, sizeof text, "1 player is currently injured");
        else
            std::snprintf(text, sizeof text, "%d players are currently injured", g_injuredCount);
        DrawWidgetText(LEFT_X, SQUAD_FIRST_Y, ALIGN_LEFT, WHITE, TextFont(), text);
    }
    if (g_intlDutyCount > 0) {
        if (g_intlDutyCount == 1)
            std::snprintf(text, sizeof text, "1 player is currently on international duty");
        else
            std::snprintf(text, sizeof text, "%d players are currently on international duty", g_intlDutyCount);
        // The duty line moves up to the first row when there is no injury line above it.
        DrawWidgetText(LEFT_X, g_injuredCount == 0 ? SQUAD_FIRST_Y : SQUAD_SECOND_Y, ALIGN_LEFT, WHITE, TextFont(),
                       text);
    }
}

} // namespace homepanels_impl

// Folds no served coach, no club and a negative id into 0, so callers need only compare with 0.
int32_t HomeCoachClub()
{
    using namespace homepanels_impl;
    const CUserCoach* coach = ServedCoach();
    return coach && coach->m_coach.mi_teamId > 0 ? coach->m_coach.mi_teamId : 0;
}

int32_t HomeCoachNation()
{
    using namespace homepanels_impl;
    const CUserCoach* coach = ServedCoach();
    return coach && coach->m_coach.mi_countryId > 0 ? coach->m_coach.mi_countryId : 0;
}

// Both jobs must be missing; a coach with only a nation counts as employed. With no served coach
// this is true as well.
bool HomeCoachUnemployed() { return HomeCoachClub() == 0 && HomeCoachNation() == 0; }

// Rebuilds the whole list in the order of g_Teams, uncut; MainScreen_PreparePanels copies the part
// it needs.
void BuildVacantClubList()
{
    using namespace homepanels_impl;
    g_jobMarketList.clear();
    for (const CTeam& team : g_Teams)
        if (IsFullClub(team.mi_id) && team.mi_coachId == 0)
            g_jobMarketList.push_back(team.mi_id);
}

// Run this before the first draw and whenever the coach's job, the fixtures or the squad change,
// because the panels show these stored results and don't recompute them.
void MainScreen_PreparePanels()
{
    using namespace homepanels_impl;
    const int32_t club = HomeCoachClub();
    const int32_t nation = HomeCoachNation();
    g_homeJobNews.clear();
    if (club == 0 && nation == 0) {
        BuildVacantClubList();
        // Limiting the count to the list's size keeps the end iterator below inside the vector
        // when few clubs are vacant.
        const size_t kept = std::min(g_jobMarketList.size(), static_cast<size_t>(HOME_JOB_NEWS_KEPT));
        g_homeJobNews.assign(g_jobMarketList.begin(), g_jobMarketList.begin() + static_cast<std::ptrdiff_t>(kept));
    }
    g_nextFixtureIndex = screenkit::NextFixtureIndex(club, nation);

    // The squad of the side the coach picks: his club, else his nation.
    g_injuredCount = 0;
    // Cleared before the branches because CountSquadSlots only adds, and because a coach without a
    // side, or whose side isn't found, must end up with 0. For a national side the duty count
    // stays 0: only injuries are counted there.
    g_intlDutyCount = 0;
    if (club > 0) {
        if (const CTeam* team = FindTeam(club))
            CountSquadSlots(*team, g_injuredCount, g_intlDutyCount);
    } else if (const CCountry* side = nation > 0 ? FindCountry(nation) : nullptr) {
        // Squad types 0 and 2 use the Test selection, any other type the one-day selection.
        const bool testSquad = side->mi_squadType == 0 || side->mi_squadType == 2;
        g_injuredCount = CountInjured(testSquad ? side->mv_testSelection : side->mv_oneDaySelection);
    }
}

void MainScreen_BuildLeaders()
{
    using namespace homepanels_impl;
    // Starting from a fresh filter keeps repeated calls from piling up competitions. It must be
    // complete before the two lists are built, as both read it.
    g_homeStatsFilter = CIdListPair();
    g_homeStatsFilter.AddCompetition(COMPID_FEATURED_CUP);
    KeepLeaders(g_leadingRunScorers, STATS_MOST_RUNS);
    KeepLeaders(g_leadingWicketTakers, STATS_MOST_WICKETS);
}

// The index is checked against the list on each call, so one left over from a longer list gives
// null. The pointer leads into g_Fixtures and must not be kept while fixtures are added or
// removed.
const CFixture* HomeNextFixture()
{
    using namespace homepanels_impl;
    if (g_nextFixtureIndex < 0 || static_cast<size_t>(g_nextFixtureIndex) >= g_Fixtures.size())
        return nullptr;
    return &g_Fixtures[static_cast<size_t>(g_nextFixtureIndex)];
}

// Returns false, with both outputs untouched, when there is no next fixture. For a coach of club
// 30 and a fixture of 12 against 30, listedFirst is false, so the opponent is 12 and the match is
// away.
bool HomeNextOpponent(int32_t& opponentId, bool& atHome)
{
    using namespace homepanels_impl;
    const CFixture* f = HomeNextFixture();
    if (!f)
        return false;
    const int32_t club = HomeCoachClub();
    const int32_t nation = HomeCoachNation();
    // The test for a positive id matters because a missing club or nation is 0 and would otherwise
    // match an empty home side.
    const bool listedFirst = f->mi_homeId > 0 && (f->mi_homeId == club || f->mi_homeId == nation);
    opponentId = listedFirst ? f->mi_awayId : f->mi_homeId;
    // A touring side listed first in a tournament abroad is not at home.
    atHome = listedFirst && SidePlaysAtHome(f->mi_competitionId, f->mi_homeId, f->mi_homeId);
    return true;
}

// Each page lasts HOME_PANEL_TICKS, in the order table, run scorers, wicket takers, and then the
// cycle starts again.
HomePanelMode HomePanelModeAt(int64_t ticks)
{
    using namespace homepanels_impl;
    constexpr int64_t CYCLE = 3 * HOME_PANEL_TICKS;
    // The remainder of a negative number is negative in C++, so the cycle is added and the
    // remainder taken again: -1 becomes CYCLE - 1, the last tick of the wicket takers.
    const int64_t p = ((ticks % CYCLE) + CYCLE) % CYCLE;
    if (p < HOME_PANEL_TICKS)
        return HOMEPANEL_LEAGUE_TABLE;
    return p < 2 * HOME_PANEL_TICKS ? HOMEPANEL_RUN_SCORERS : HOMEPANEL_WICKET_TAKERS;
}

// Counts the rows the given page really shows, at most HOME_PANEL_ROWS. It is 0 for an unemployed
// coach, whose panel shows job news whatever the mode.
int HomePanelRowCount(HomePanelMode mode)
{
    using namespace homepanels_impl;
    if (HomeCoachUnemployed())
        return 0;
    size_t rows = 0;
    switch (mode) {
    case HOMEPANEL_LEAGUE_TABLE:
        if (const std::vector<CTableRow>* table = FeaturedCupTable())
            rows = table->size();
        break;
    case HOMEPANEL_RUN_SCORERS:
        rows = g_leadingRunScorers.size();
        break;
    case HOMEPANEL_WICKET_TAKERS:
        rows = g_leadingWicketTakers.size();
        break;
    }
    return static_cast<int>(std::min(rows, static_cast<size_t>(HOME_PANEL_ROWS)));
}

void MainScreen_DrawFrame()
{
    using namespace homepanels_impl;
    if (!g_pGame)
        return;
    DrawWidgetSprite(&g_pGame->m_background, 0, 0);
    // Each panel sits in an outer and an inner dimmed box: the next fixture,
    // the squad's availability, the turning panel, the headlines, the body
    // and the buttons.
    static constexpr int BOXES[12][4] = {
        {201, 103, 659, 207}, {205, 105, 657, 205}, {201, 210, 659, 292},  {205, 212, 657, 290},
        {662, 103, 1019, 292}, {664, 105, 1017, 290}, {201, 295, 1019, 442}, {205, 297, 1017, 440},
        {201, 445, 1019, 645}, {205, 447, 1017, 643}, {201, 648, 1019, 695}, {205, 650, 1017, 693},
    };
    // Dimmed after the background and before the frame images, as each step paints over the one
    // before. The inner boxes lie within the outer ones and so are darkened twice, leaving a
    // lighter rim.
    for (const auto& box : BOXES)
        DimWidgetRect(box[0], box[1], box[2], box[3]);
    DrawPageFrameImages();
    if (!g_pCalendar)
        return;
    const CCalendar& calendar = *g_pCalendar;
    // The series mode has no calendar days to show: the time alone.
    if (calendar.mi_mode == GAMEMODE_SERIES) {
        DrawWidgetText(10, 30, ALIGN_LEFT, WHITE, TextFont(), FormatClockTime(calendar.m_date));
        return;
    }
    DrawWidgetText(10, 10, ALIGN_LEFT, WHITE, TextFont(), FormatDate(calendar.m_date));
    DrawWidgetText(10, 30, ALIGN_LEFT, WHITE, TextFont(), PageClockText());
}

void DrawCoachName()
{
    using namespace homepanels_impl;
    const CUserCoach* coach = ServedCoach();
    if (!coach)
        return;
    const CStaff& c = coach->m_coach;
    // The name fields have a fixed size and may lack a closing zero, so they go through FieldText
    // rather than being used as C strings.
    const std::string name = FieldText(c.ms_firstName, sizeof c.ms_firstName) + " "
                             + FieldText(c.ms_surname, sizeof c.ms_surname);
    DrawWidgetTextFitted(512, 50, ALIGN_CENTRE, WHITE, TextFont(), COACH_NAME_WIDTH, name.c_str());
}

void MainScreen_DrawPanels()
{
    using namespace homepanels_impl;
    const int32_t club = HomeCoachClub();
    const int32_t nation = HomeCoachNation();
    if (club > 0)
        DrawTeamBadge(club, 0, 924, 10, 64, 64);

    // Unemployment overrides g_homePanelMode: the job news stays up while the mode may go on
    // turning.
    if (club == 0 && nation == 0) {
        DrawJobNews();
    } else {
        switch (g_homePanelMode) {
        case HOMEPANEL_LEAGUE_TABLE:
            DrawLeagueTable();
            break;
        case HOMEPANEL_RUN_SCORERS:
            DrawLeaders("Leading Run Scorers", "Runs", g_leadingRunScorers, false, RUNS_EMPTY_X);
            break;
        case HOMEPANEL_WICKET_TAKERS:
            DrawLeaders("Leading Wicket Takers", "Wickets", g_leadingWicketTakers, true, WICKETS_EMPTY_X);
            break;
        }
    }

    const char* title = screenkit::CoachSideName(club, nation, "Unemployed");
    DrawWidgetTextFitted(512, 15, ALIGN_CENTRE, WHITE, screenkit::TitleFont(), TITLE_WIDTH, title);

    DrawNextFixture();
    DrawSquadAvailability();
}
