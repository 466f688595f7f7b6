// The competition centre's lists: what the ranking tables' series pages
// and a competition's fixtures hold, how the rows are drawn, the scroll bar
// and hot spots that follow the rows, what a click on a row opens, the
// Future Series page's seasons and the one-day table's series kind list.
#include "tests/competitions/CompetitionPageKit.h"
#include "tests/common/FittedText.h"
#include "tests/competitions/SeriesWorld.h"

#include "career/ScreenIds.h"
#include "engine/Match.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/Canvas.h"
#include "world/Competition.h"
#include "world/International.h"
#include "world/Record.h"
#include "world/Team.h"
#include "world/UserCoach.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

namespace competitionliststest {

using namespace seriesworld;
using comptest::TextAt;
using Ids = std::vector<int32_t>;
using Frame = std::vector<CWidgetDrawCall>;

constexpr uint32_t PLAYED_GREY = 0xFFC8C8C8u;

class CCompetitionListsTest : public comptest::CCompetitionPageTest {
protected:
    void SetUp() override
    {
        comptest::CCompetitionPageTest::SetUp();
        ClearMatches();
        g_targetTournamentId = 0;
    }

    void TearDown() override
    {
        comptest::CCompetitionPageTest::TearDown();
        ClearMatches();
    }

    void MakeWorld(int leagueRows) { AddWorld(m_calendar, leagueRows); }

    // An empty world again (with the kit's user coach), for a case of its own.
    void ClearWorld()
    {
        ClearWorldTables();
        ClearMatches();
        g_UserCoaches.emplace_back();
    }

    // The competition entered and one of its page buttons clicked.
    void OpenPage(int32_t competition, CompetitionButton button)
    {
        Enter(competition);
        ClickWidget(g_competitionButtons[button]);
    }

    // One tick with the mouse wheel turned a notch towards the user.
    void WheelTowardsUser()
    {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = -1;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        frametest::Tick(*m_headless, &e);
    }

    // A row of the one-day table's series kind list chosen, as the list
    // reports a choice, and one tick.
    void ChooseSeriesKind(int32_t kind)
    {
        ASSERT_NE(g_competitionSeriesKind, nullptr);
        ASSERT_EQ(g_competitionSeriesKind->mb_visible, 1);
        g_competitionSeriesKind->Open();
        g_competitionSeriesKind->mi_selected = kind - 1;
        g_competitionSeriesKind->mi_ddState = DROPDOWN_CHOSEN;
        frametest::Tick(*m_headless);
    }

    static bool Usable(const CWidget* w) { return w && w->mb_visible == 1 && w->mb_disabled == 0; }

    static int LineY(int line) { return 190 + 20 * line; }
};

// The colour of the text drawn at (x, y), 0 when none is.
uint32_t ColourAt(const Frame& frame, int x, int y)
{
    const CWidgetDrawCall* call = drawlog::TextAt(frame, x, y);
    return call ? call->mi_colour : 0;
}

// ------------------------------------------------------------ the lists

// The ranking tables take their own series, in the order of their dates,
// and the scheduled tours of the season browsed; the one-day table leaves out the triangular tournament's
// pair series (they share its id) and lists the tournament apart. Other
// competitions have no such lists.
TEST_F(CCompetitionListsTest, RankingTablesListTheirSeriesAndTheToursOfTheSeason)
{
    MakeWorld(26);
    struct Case {
        const char* what;
        int32_t competition;
        int32_t tourSeason;
        Ids series, tours, triangularTours, triangulars;
    };
    const Case cases[] = {
        {"Tests, this season", COMPID_TEST_RANKINGS, CURRENT_SEASON, {605, 601, 603}, {1}, {}, {}},
        {"Tests, next season", COMPID_TEST_RANKINGS, NEXT_SEASON, {605, 601, 603}, {6, 9}, {}, {}},
        {"one-day, this season", COMPID_ODI_RANKINGS, CURRENT_SEASON, {600, 604}, {3}, {4}, {602}},
        {"one-day, next season", COMPID_ODI_RANKINGS, NEXT_SEASON, {600, 604}, {7}, {8}, {602}},
        {"one-day, the last season", COMPID_ODI_RANKINGS, LAST_SEASON, {600, 604}, {11}, {}, {602}},
        {"a league", LEAGUE, CURRENT_SEASON, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.competition);
        g_tourSeason = c.tourSeason;
        CompetitionScreen_BuildLists();
        EXPECT_EQ(g_rankingSeriesIds, c.series);
        EXPECT_EQ(g_rankingTourIds, c.tours);
        EXPECT_EQ(g_rankingTriangularTourIds, c.triangularTours);
        EXPECT_EQ(g_rankingTriangularIds, c.triangulars);
        // A second build starts from empty lists.
        CompetitionScreen_BuildLists();
        EXPECT_EQ(g_rankingSeriesIds, c.series);
        Leave();
    }
}

// The matches listed are the competition's of its own season, but the
// first group tournament lists the season the calendar is in.
TEST_F(CCompetitionListsTest, EachCompetitionListsItsSeason)
{
    MakeWorld(26);
    AddGroupTournament(505, "Twenty Cup", PAST_SEASON, BRAKMOOR, 2006);
    AddGroupTournament(506, "Island Trophy", PAST_SEASON, CALDERON, 2006);
    for (const int32_t id : {505, 506}) {
        AddFinishedMatch(id * 10, id, BRAKMOOR, CALDERON, 100, PAST_SEASON);
        AddFixture(id, DUNMARSH, ESTERBY, TODAY + 5);
    }
    struct Case {
        int32_t competition;
        int32_t kind;
        int32_t firstTeam;
    };
    const Case cases[] = {
        {505, MATCHROW_FIXTURE, DUNMARSH},
        {506, MATCHROW_FINISHED, BRAKMOOR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competition);
        Enter(c.competition);
        ASSERT_EQ(g_competitionMatchRows.size(), 1u);
        EXPECT_EQ(g_competitionMatchRows[0].mi_kind, c.kind);
        EXPECT_EQ(g_competitionMatchRows[0].mi_firstTeamId, c.firstTeam);
        Leave();
    }
}

// ------------------------------------------------------------ the fixtures page

// The scroll bar and hot spots follow the rows: no bar below 25 rows, a
// range of 0 to 0 at 25 and 0 to 1 at 26; the wheel moves the first line
// shown only when there is somewhere to go. A league just loaded (state 1)
// lists its rows but opens none.
TEST_F(CCompetitionListsTest, FixturesScrollBarAndHotSpotsFollowTheRows)
{
    struct Case {
        int rows;
        int32_t state;
        bool bar;
        int maximum;
        int spotsShown;
        int firstAfterWheel;
    };
    const Case cases[] = {
        {24, 2, false, 0, 24, 0},
        {25, 2, true, 0, 25, 0},
        {26, 2, true, 1, 25, 1},
        {26, 1, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, state " << c.state);
        ClearWorld();
        MakeWorld(c.rows);
        FindCompetition(LEAGUE)->mi_state = c.state;
        OpenPage(LEAGUE, COMPBUTTON_FIXTURES);
        ASSERT_EQ(g_competitionPage, COMPPAGE_FIXTURES);
        ASSERT_EQ(g_competitionMatchRows.size(), static_cast<size_t>(c.rows));
        EXPECT_EQ(Usable(g_competitionScrollBar), c.bar);
        EXPECT_EQ(g_competitionScrollBar->mi_maximum, c.maximum);
        int shown = 0;
        for (const CHotSpot* spot : g_competitionRows)
            shown += Usable(spot) ? 1 : 0;
        EXPECT_EQ(shown, c.spotsShown);
        if (c.spotsShown > 0) {
            EXPECT_EQ(g_competitionRows[c.spotsShown - 1]->mi_y, LineY(c.spotsShown - 1));
        }

        WheelTowardsUser();
        EXPECT_EQ(g_competitionList.First(), c.firstAfterWheel);
        const Frame frame = DrawPage();
        const size_t first = static_cast<size_t>(c.firstAfterWheel);
        EXPECT_EQ(TextAt(frame, 230, LineY(0)), g_competitionMatchRows[first].DateRangeText());
        // Every row is drawn, however many lines the list has.
        const int lines = std::min(c.rows - c.firstAfterWheel, 25);
        EXPECT_NE(TextAt(frame, 370, LineY(lines - 1)), "<none>");
        EXPECT_EQ(TextAt(frame, 370, LineY(lines)), "<none>");
        Leave();
    }
}

// Each kind of row in its column and colour: a fixture to come and one
// booked as played show their venue, a live match "In progress", a
// finished match its result; rows with a match are grey even for the
// user's club, fixtures of his club yellow.
TEST_F(CCompetitionListsTest, FixtureRowsShowVenueOrResult)
{
    MakeWorld(25);
    FindTeam(FIRST_CLUB)->mb_humanManaged = 1;
    OpenPage(LEAGUE, COMPBUTTON_FIXTURES);
    ASSERT_EQ(g_competitionMatchRows.size(), 25u);
    const Frame frame = DrawPage();
    EXPECT_EQ(TextAt(frame, 230, 165), "Date");
    EXPECT_EQ(TextAt(frame, 370, 165), "Teams");
    EXPECT_EQ(TextAt(frame, 680, 165), "Venue / Result");

    struct Case {
        const char* what;
        int line;
        const char* date;
        const char* teams;
        const char* last;
        uint32_t colour;
    };
    const Case cases[] = {
        {"the user's next fixture", 19, "02 - 04 Jun", "Portwick Kestrels v Hollins Vale",
         "Quay Oval, Portwick", YELLOW},
        {"the user's club away", 18, "04 - 06 Jun", "Stanmere Rovers v Portwick Kestrels",
         "The Meadow, Stanmere", YELLOW},
        {"a fixture of two other clubs", 14, "12 - 14 Jun", "Stanmere Rovers v Hollins Vale",
         "The Meadow, Stanmere", WHITE},
        {"the live match", 20, "01 - 03 Jun", "Rendle Town v Ashby Marsh", "In progress", PLAYED_GREY},
        {"a finished match", 21, "21 - 23 May", "Stanmere Rovers v Ashby Marsh",
         "Stanmere Rovers won by 40 runs", PLAYED_GREY},
        {"the user's finished match", 23, "01 - 03 May", "Portwick Kestrels v Corby Heath",
         "Portwick Kestrels won by 20 runs", PLAYED_GREY},
        {"a fixture booked as played", 24, "21 - 23 Apr", "Ashby Marsh v Portwick Kestrels",
         "Marsh Road, Ashby", YELLOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int y = LineY(c.line);
        EXPECT_EQ(TextAt(frame, 230, y), c.date);
        EXPECT_EQ(TextAt(frame, 370, y), c.teams);
        EXPECT_EQ(TextAt(frame, 680, y), c.last);
        for (const int x : {230, 370, 680})
            EXPECT_EQ(ColourAt(frame, x, y), c.colour) << x;
    }
}

// Long club names take the room the Venue / Result column leaves on the
// page: a long pairing is whole, its venue still whole beside it; a page
// whose venues and results fill their column keeps it at x 680.
TEST_F(CCompetitionListsTest, LongPairingsTakeTheRoomTheVenuesLeave)
{
    MakeWorld(25);
    OpenPage(LEAGUE, COMPBUTTON_FIXTURES);
    ASSERT_EQ(g_competitionMatchRows.size(), 25u);
    const std::vector<CMatchListRow> all = g_competitionMatchRows;
    const CMatchListRow fixture = all[19];
    ASSERT_EQ(fixture.mi_matchId, -1);
    CTeam* home = FindTeam(fixture.mi_firstTeamId);
    CTeam* away = FindTeam(fixture.mi_secondTeamId);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(away, nullptr);
    std::snprintf(home->ms_name, sizeof home->ms_name, "%s", "Western Australia Stingrays");
    std::snprintf(away->ms_name, sizeof away->ms_name, "%s", "New South Wales Sentinels");
    const std::string teams = fixture.TeamsText();
    const std::string venue = fixture.VenueText();

    g_competitionMatchRows = {fixture};
    Frame frame = DrawPage();
    const CWidgetDrawCall* heading = nullptr;
    for (const CWidgetDrawCall& c : frame)
        if (c.mi_kind == DRAW_TEXT && c.mi_y == 165 && c.ms_text == "Venue / Result")
            heading = &c;
    ASSERT_NE(heading, nullptr);
    EXPECT_GT(heading->mi_x, 680);
    EXPECT_EQ(TextAt(frame, 370, LineY(0)), teams);
    EXPECT_EQ(TextAt(frame, heading->mi_x, LineY(0)), venue);
    const CWidgetDrawCall* shown = drawlog::TextAt(frame, 370, LineY(0));
    ASSERT_NE(shown, nullptr);
    EXPECT_LE(fitted_text::Extent(*shown).right + 8, heading->mi_x);
    Screenshot("comp_fixtures_long_pairing");

    // The whole list holds results too long to leave any room.
    g_competitionMatchRows = all;
    frame = DrawPage();
    EXPECT_EQ(TextAt(frame, 680, 165), "Venue / Result");
    // There the longer name gives way to its club's short name first.
    const std::string homeShort = rec::FieldText(home->ms_shortName);
    const std::string awayShort = rec::FieldText(away->ms_shortName);
    ASSERT_FALSE(homeShort.empty());
    ASSERT_FALSE(awayShort.empty());
    const std::string narrow = TextAt(frame, 370, LineY(19));
    EXPECT_TRUE(narrow == homeShort + " v " + away->ms_name || narrow == homeShort + " v " + awayShort) << narrow;
}

// Whose side makes a fixture yellow: a club in a domestic competition, a
// nation in a group tournament, nobody in a tour match.
TEST_F(CCompetitionListsTest, HumanSidesAreYellowByTheKindOfCompetition)
{
    MakeWorld(26);
    constexpr int32_t SPRING_CUP = 30;
    AddCompetition(SPRING_CUP, "Spring Cup", "SC", CURRENT_SEASON);
    AddFixture(SPRING_CUP, FIRST_CLUB, FIRST_CLUB + 1, TODAY + 3);
    AddGroupTournament(506, "Island Trophy", CURRENT_SEASON, CALDERON, 2007);
    AddFixture(506, BRAKMOOR, CALDERON, TODAY + 3);
    AddCompetition(COMPID_TOUR_ONEDAY, "Tour Match", "TM", CURRENT_SEASON);
    AddFixture(COMPID_TOUR_ONEDAY, FIRST_CLUB, BRAKMOOR, TODAY + 3);

    struct Case {
        const char* what;
        int32_t competition;
        bool clubHuman;
        bool nationHuman;
        uint32_t colour;
    };
    const Case cases[] = {
        {"the user's club", SPRING_CUP, true, false, YELLOW},
        {"only the club's nation", SPRING_CUP, false, true, WHITE},
        {"the user's nation in a group", 506, false, true, YELLOW},
        {"nobody in a group", 506, true, false, WHITE},
        {"a tour match", COMPID_TOUR_ONEDAY, true, true, WHITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FindTeam(FIRST_CLUB)->mb_humanManaged = c.clubHuman ? 1 : 0;
        FindCountry(BRAKMOOR)->mb_humanManaged = c.nationHuman ? 1 : 0;
        OpenPage(c.competition, COMPBUTTON_FIXTURES);
        ASSERT_EQ(g_competitionPage, COMPPAGE_FIXTURES);
        ASSERT_EQ(g_competitionMatchRows.size(), 1u);
        EXPECT_EQ(ColourAt(DrawPage(), 370, LineY(0)), c.colour);
        Leave();
    }
}

TEST_F(CCompetitionListsTest, ALeagueWithoutMatchesSaysSo)
{
    SetToday(m_calendar);
    AddSeasons();
    AddCompetition(LEAGUE, "Harbour Shield", "HS", CURRENT_SEASON);
    OpenPage(LEAGUE, COMPBUTTON_FIXTURES);
    const Frame frame = DrawPage();
    EXPECT_EQ(TextAt(frame, 230, 190), "No fixtures available");
    // The note's band, and no row's band under it.
    int bands = 0;
    for (const CWidgetDrawCall& dim : drawlog::Calls(frame, DRAW_DIM)) {
        if (dim.mi_x == 212 && dim.mi_y >= 190) {
            ++bands;
            EXPECT_EQ(dim.mi_y, 190);
            EXPECT_EQ(dim.mi_x2, 1009);
            EXPECT_EQ(dim.mi_y2, 212);
        }
    }
    EXPECT_EQ(bands, 1);
    for (const CHotSpot* spot : g_competitionRows)
        EXPECT_FALSE(Usable(spot));
}

// A click on a row opens the scorecard of a match that was made: a live
// match from the live list, a finished one from the finished list at its
// own place there (another competition's match stands first in each). A
// fixture, to come or booked as played, opens nothing, nor does a match
// gone from its list since the rows were built.
TEST_F(CCompetitionListsTest, FixtureClicksOpenTheMatchesThatWereMade)
{
    // Rows 0 to 20 fixtures, 21 the live match, 22 to 24 the finished
    // matches 13, 12 and 11, 25 the fixture booked as played.
    struct Case {
        const char* what;
        int wheel;
        int spot;
        int32_t removedId; // taken out of its list before the click; 0 none
        int32_t screen;
        int32_t matchId;   // the scorecard's; 0 when none opens
    };
    const Case cases[] = {
        {"a fixture to come", 0, 0, 0, COMPETITION_SCREEN, 0},
        {"the live match", 0, 21, 0, SCORECARD_SCREEN, LIVE_ID},
        {"a finished match", 0, 22, 0, SCORECARD_SCREEN, 13},
        {"the last finished match, scrolled", 1, 23, 0, SCORECARD_SCREEN, 11},
        {"the live match, scrolled", 1, 20, 0, SCORECARD_SCREEN, LIVE_ID},
        {"the fixture booked as played", 1, 24, 0, COMPETITION_SCREEN, 0},
        {"a finished match gone", 0, 22, 13, COMPETITION_SCREEN, 0},
        {"a live match gone", 0, 21, LIVE_ID, COMPETITION_SCREEN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearWorld();
        MakeWorld(26);
        g_scorecardMatch = nullptr;
        OpenPage(LEAGUE, COMPBUTTON_FIXTURES);
        for (int w = 0; w < c.wheel; ++w)
            WheelTowardsUser();
        ASSERT_EQ(g_competitionList.First(), c.wheel);
        for (auto* list : {&g_FinishedMatches, &g_LiveMatches})
            std::erase_if(*list, [&c](const auto& m) { return m->mi_matchId == c.removedId; });
        ClickWidget(g_competitionRows[c.spot]);
        EXPECT_EQ(Game().mi_currentScreen, c.screen);
        if (c.matchId == 0) {
            EXPECT_EQ(g_scorecardMatch, nullptr);
        } else {
            ASSERT_NE(g_scorecardMatch, nullptr);
            EXPECT_EQ(g_scorecardMatch->mi_matchId, c.matchId);
            EXPECT_EQ(g_scorecardMatch->mi_competitionId, LEAGUE);
        }
        Leave();
    }
}

// A hot spot past the rows reads nothing, even when it reports a click.
// Each list was longer on the visit before, so what the line past its end
// held then (a finished match, a series that opens) still lies in the
// list's memory for a reader that does not stop at the end.
TEST_F(CCompetitionListsTest, AHotSpotPastTheRowsReadsNothing)
{
    struct Case {
        const char* what;
        int32_t competition;
        CompetitionButton button;
        int spot;
        void (*shorten)();
    };
    const Case cases[] = {
        {"fixtures", LEAGUE, COMPBUTTON_FIXTURES, 24,
         [] {
             // The two fixtures latest in the season: 26 rows become 24.
             g_Fixtures.resize(g_Fixtures.size() - 2);
         }},
        {"series", COMPID_TEST_RANKINGS, COMPBUTTON_RESULTS, 2,
         [] {
             // 603 becomes a one-day series, 605 an ordinary finished one:
             // 601, 603, 605 become 601, 605.
             FindInternationalSeries(TEST_RUNNING)->mi_id = 608;
             FindInternationalSeries(TEST_EXPIRED)->mi_state = SERIESSTATE_FINISHED;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearWorld();
        MakeWorld(26);
        g_scorecardMatch = nullptr;
        OpenPage(c.competition, c.button);
        ASSERT_TRUE(Usable(g_competitionRows[c.spot]));
        Leave();
        c.shorten();
        Enter(c.competition);
        ASSERT_FALSE(Usable(g_competitionRows[c.spot]));
        g_competitionRows[c.spot]->mi_state = WIDGET_CLICKED;
        CompetitionScreen_HandleInput();
        EXPECT_EQ(Game().mi_currentScreen, COMPETITION_SCREEN);
        EXPECT_EQ(g_scorecardMatch, nullptr);
        EXPECT_EQ(g_targetTournamentId, 0);
        Leave();
    }
}

// ------------------------------------------------------------ the Future Series page

// The tours of the season browsed, each dated in its own season (a
// triangular tour of the next season too, which starts in October, not in
// April as the current season does), and the season's name above them.
TEST_F(CCompetitionListsTest, FutureSeriesListTheToursOfTheSeasonBrowsed)
{
    MakeWorld(26);
    struct Case {
        const char* what;
        int32_t competition;
        int32_t kind;
        int seasonsAhead;
        const char* title;
        std::vector<std::pair<std::string, std::string>> lines; // date, details
    };
    const Case cases[] = {
        {"Tests, this season", COMPID_TEST_RANKINGS, SERIESLIST_STANDARD, 0, "Tours in 2007",
         {{"July 2007", "Brakmoor host Calderon"}}},
        {"Tests, next season", COMPID_TEST_RANKINGS, SERIESLIST_STANDARD, 1, "Tours in 2007-08",
         {{"October 2007", "Esterby host Dunmarsh"}, {"April 2008", "Calderon host Fallowmere"}}},
        {"one-day, the last season", COMPID_ODI_RANKINGS, SERIESLIST_STANDARD, 2, "Tours in 2008",
         {{"June 2008", "Brakmoor host Fallowmere"}}},
        {"triangular, this season", COMPID_ODI_RANKINGS, SERIESLIST_TRIANGULAR, 0, "Tours in 2007",
         {{"August 2007", "Dunmarsh host Brakmoor and Esterby"}}},
        {"triangular, next season", COMPID_ODI_RANKINGS, SERIESLIST_TRIANGULAR, 1, "Tours in 2007-08",
         {{"November 2007", "Fallowmere host Calderon and Dunmarsh"}}},
        {"triangular, none in the last season", COMPID_ODI_RANKINGS, SERIESLIST_TRIANGULAR, 2, "Tours in 2008",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_seriesListKind = c.kind;
        OpenPage(c.competition, COMPBUTTON_FIXTURES);
        ASSERT_EQ(g_competitionPage, COMPPAGE_FUTURE_TOURS);
        for (int s = 0; s < c.seasonsAhead; ++s)
            ClickWidget(g_competitionSeasonButtons[SEASONBUTTON_NEXT]);
        const Frame frame = DrawPage();
        EXPECT_EQ(TextAt(frame, 512, 50), c.title);
        EXPECT_EQ(TextAt(frame, 230, 166), "Date");
        EXPECT_EQ(TextAt(frame, 380, 166), "Tour details");
        int line = 0;
        for (const auto& [date, details] : c.lines) {
            EXPECT_EQ(TextAt(frame, 230, LineY(line)), date) << line;
            EXPECT_EQ(TextAt(frame, 380, LineY(line)), details) << line;
            ++line;
        }
        EXPECT_EQ(TextAt(frame, 230, LineY(line)), "<none>");
        EXPECT_EQ(TextAt(frame, 380, LineY(0)), c.lines.empty() ? "No fixtures to show" : c.lines[0].second);
        // The page lists, it does not open anything.
        for (const CHotSpot* spot : g_competitionRows)
            EXPECT_FALSE(Usable(spot));
        Leave();
    }
}

// The season buttons run from the current season to the last one the
// season table holds, even when that table ends before the calendar's
// season.
TEST_F(CCompetitionListsTest, SeasonButtonsKeepWithinTheSeasons)
{
    struct Case {
        const char* what;
        int32_t lastSeason;
        int nextClicks;
        int32_t season;
        bool previous;
        bool next;
    };
    const Case cases[] = {
        {"one season ahead", NEXT_SEASON, 3, NEXT_SEASON, true, false},
        {"the table ends at the current season", CURRENT_SEASON, 1, CURRENT_SEASON, false, false},
        {"the table ends before it", PAST_SEASON, 1, CURRENT_SEASON, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearWorld();
        SetToday(m_calendar);
        AddSeasons(PAST_SEASON, c.lastSeason);
        AddRankingTables();
        OpenPage(COMPID_TEST_RANKINGS, COMPBUTTON_FIXTURES);
        for (int s = 0; s < c.nextClicks; ++s)
            ClickWidget(g_competitionSeasonButtons[SEASONBUTTON_NEXT]);
        ClickWidget(g_competitionSeasonButtons[SEASONBUTTON_PREVIOUS]);
        ClickWidget(g_competitionSeasonButtons[SEASONBUTTON_NEXT]);
        EXPECT_EQ(g_tourSeason, c.season);
        EXPECT_EQ(Usable(g_competitionSeasonButtons[SEASONBUTTON_PREVIOUS]), c.previous);
        EXPECT_EQ(Usable(g_competitionSeasonButtons[SEASONBUTTON_NEXT]), c.next);
        EXPECT_TRUE(Usable(g_competitionSeasonButtons[SEASONBUTTON_CURRENT]));
        Leave();
    }
}

// ------------------------------------------------------------ the Current/Past Series page

// Series with their dates, hosts and results (yellow on the Test table),
// the earliest first whatever order the career made them in, the
// triangular tournament with its teams' short names.
TEST_F(CCompetitionListsTest, PastSeriesRowsNameTheSidesAndTheResult)
{
    MakeWorld(26);
    struct Line {
        const char* date;
        const char* details;
        const char* result; // null: not looked at
    };
    struct Case {
        const char* what;
        int32_t competition;
        int32_t kind;
        uint32_t resultColour;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"Test series",
         COMPID_TEST_RANKINGS,
         SERIESLIST_STANDARD,
         YELLOW,
         {{"January 2002", "Calderon hosted Brakmoor", nullptr},
          {"October 2006", "Brakmoor hosted Calderon", "Brakmoor won the series 2-1"},
          {"May 2007", "Dunmarsh hosted Esterby", "Dunmarsh lead the series 1-0"}}},
        {"one-day series",
         COMPID_ODI_RANKINGS,
         SERIESLIST_STANDARD,
         WHITE,
         {{"September 2006", "Esterby hosted Fallowmere", "Esterby won the series 3-1"},
          {"May 2007", "Calderon hosted Dunmarsh", "Series is level at 1-1"}}},
        {"triangular tournaments",
         COMPID_ODI_RANKINGS,
         SERIESLIST_TRIANGULAR,
         WHITE,
         {{"November 2006", "BRK v CAL v DUN", "Brakmoor are leading Calderon (1-0)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_seriesListKind = c.kind;
        OpenPage(c.competition, COMPBUTTON_RESULTS);
        ASSERT_EQ(g_competitionPage, COMPPAGE_PAST_TOURS);
        const Frame frame = DrawPage();
        EXPECT_EQ(TextAt(frame, 700, 166), "Series result");
        for (size_t k = 0; k < c.lines.size(); ++k) {
            const int y = LineY(static_cast<int>(k));
            EXPECT_EQ(TextAt(frame, 230, y), c.lines[k].date) << k;
            EXPECT_EQ(TextAt(frame, 380, y), c.lines[k].details) << k;
            if (c.lines[k].result) {
                EXPECT_EQ(TextAt(frame, 700, y), c.lines[k].result) << k;
                EXPECT_EQ(ColourAt(frame, 700, y), c.resultColour) << k;
            }
        }
        EXPECT_EQ(TextAt(frame, 230, LineY(static_cast<int>(c.lines.size()))), "<none>");
        int shown = 0;
        for (const CHotSpot* spot : g_competitionRows)
            shown += Usable(spot) ? 1 : 0;
        EXPECT_EQ(shown, static_cast<int>(c.lines.size()));
        EXPECT_FALSE(Usable(g_competitionScrollBar));
        Leave();
    }

    // No series at all.
    g_InternationalSeries.clear();
    g_seriesListKind = SERIESLIST_STANDARD;
    OpenPage(COMPID_TEST_RANKINGS, COMPBUTTON_RESULTS);
    EXPECT_EQ(TextAt(DrawPage(), 380, 190), "No results to show");
}

// A tour makes its series and its triangular tournament at the start of
// its season. While the tour is still to come (the Future Series page
// lists it) they wait; once it is under way or over they are listed, dated
// by their first match, not by the day the tour made them. A tour of an
// earlier season that never started does not hide its series.
TEST_F(CCompetitionListsTest, PastSeriesWaitForTheirTourAndGoByTheirFirstMatch)
{
    MakeWorld(26);
    constexpr int32_t TEST_TO_COME = 607;
    constexpr int32_t ODI_TO_COME = 606;
    constexpr int32_t TRIANGULAR_TO_COME = 608;
    // Made on the season's first day (1 April 2007), first played later.
    auto madeToday = [](CInternationalSeries& s, int firstDay) {
        const CDate made = Day(0);
        const CDate first = Day(firstDay);
        s.mi_startDay = made.mi_day;
        s.mi_startMonth = made.mi_month;
        s.mi_startYear = made.mi_year;
        s.mi_firstDay = first.mi_day;
        s.mi_firstMonth = first.mi_month;
        s.mi_firstYear = first.mi_year;
    };
    madeToday(AddSeries(TEST_TO_COME, ESTERBY, FALLOWMERE, SERIESSTATE_RUNNING, 0, 0, 4, 2007), 120);
    madeToday(AddSeries(ODI_TO_COME, FALLOWMERE, ESTERBY, SERIESSTATE_RUNNING, 0, 0, 4, 2007), 95);
    const int32_t pairs[3][2] = {{DUNMARSH, BRAKMOOR}, {BRAKMOOR, ESTERBY}, {DUNMARSH, ESTERBY}};
    for (const auto& pair : pairs)
        AddSeries(TRIANGULAR_TO_COME, pair[0], pair[1], SERIESSTATE_RUNNING, 0, 0, 4, 2007, TRIANGULAR_TO_COME);
    CTriangularTournament t;
    t.mi_id = TRIANGULAR_TO_COME;
    t.mi_tourId = 14;
    t.mv_teams = {DUNMARSH, BRAKMOOR, ESTERBY};
    t.m_created = Day(0);
    for (const int day : {150, 140, 160}) {
        CCompetitionRound round;
        round.mi_dayNumber = day;
        t.mv_roundDates.push_back(round);
    }
    g_TriangularTournaments.push_back(t);
    CTour& tests = AddTour(12, TOURKIND_TESTS, CURRENT_SEASON, 100, ESTERBY, FALLOWMERE);
    tests.mi_seriesId = TEST_TO_COME;
    CTour& odis = AddTour(13, TOURKIND_ODIS, CURRENT_SEASON, 80, FALLOWMERE, ESTERBY);
    odis.mi_seriesId = odis.mi_secondId = ODI_TO_COME;
    CTour& triangular = AddTour(14, TOURKIND_TRIANGULAR, CURRENT_SEASON, 130, DUNMARSH, BRAKMOOR, ESTERBY);
    triangular.mi_seriesId = triangular.mi_secondId = TRIANGULAR_TO_COME;
    const size_t ourTours = g_Tours.size() - 3;

    struct Case {
        const char* what;
        int32_t state;
        int32_t season;
        Ids tests, odis, triangulars;
    };
    // In the order of their dates: January 2002, October 2006, May 2007.
    const Ids waitingTests = {605, 601, 603};
    const Ids listedTests = {605, 601, 603, TEST_TO_COME};
    const Ids waitingOdis = {600, 604};
    const Ids listedOdis = {600, 604, ODI_TO_COME};
    const Ids waitingTriangulars = {TRIANGULAR};
    const Ids listedTriangulars = {TRIANGULAR, TRIANGULAR_TO_COME};
    const Case cases[] = {
        {"still to come", TOURSTATE_SCHEDULED, CURRENT_SEASON, waitingTests, waitingOdis, waitingTriangulars},
        {"under way", TOURSTATE_UNDER_WAY, CURRENT_SEASON, listedTests, listedOdis, listedTriangulars},
        {"over", TOURSTATE_FINISHED, CURRENT_SEASON, listedTests, listedOdis, listedTriangulars},
        {"of an earlier season, never started", TOURSTATE_SCHEDULED, PAST_SEASON, listedTests, listedOdis,
         listedTriangulars},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (size_t k = ourTours; k < g_Tours.size(); ++k) {
            g_Tours[k].mi_state = c.state;
            g_Tours[k].mi_seasonId = c.season;
        }
        Enter(COMPID_TEST_RANKINGS);
        EXPECT_EQ(g_rankingSeriesIds, c.tests);
        Leave();
        Enter(COMPID_ODI_RANKINGS);
        EXPECT_EQ(g_rankingSeriesIds, c.odis);
        EXPECT_EQ(g_rankingTriangularIds, c.triangulars);
        Leave();
    }

    // Under way: each is dated by its first match (29 July, 5 July and the
    // triangular's first round on 19 August 2007), the others as before.
    for (size_t k = ourTours; k < g_Tours.size(); ++k) {
        g_Tours[k].mi_state = TOURSTATE_UNDER_WAY;
        g_Tours[k].mi_seasonId = CURRENT_SEASON;
    }
    struct Row {
        int32_t competition;
        int32_t kind;
        int line;
        const char* date;
        const char* details;
    };
    const Row rows[] = {
        {COMPID_TEST_RANKINGS, SERIESLIST_STANDARD, 3, "July 2007", "Esterby hosted Fallowmere"},
        {COMPID_TEST_RANKINGS, SERIESLIST_STANDARD, 1, "October 2006", "Brakmoor hosted Calderon"},
        {COMPID_ODI_RANKINGS, SERIESLIST_STANDARD, 2, "July 2007", "Fallowmere hosted Esterby"},
        {COMPID_ODI_RANKINGS, SERIESLIST_TRIANGULAR, 1, "August 2007", "DUN v BRK v EST"},
        {COMPID_ODI_RANKINGS, SERIESLIST_TRIANGULAR, 0, "November 2006", "BRK v CAL v DUN"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.details);
        g_seriesListKind = r.kind;
        OpenPage(r.competition, COMPBUTTON_RESULTS);
        const Frame frame = DrawPage();
        EXPECT_EQ(TextAt(frame, 230, LineY(r.line)), r.date);
        EXPECT_EQ(TextAt(frame, 380, LineY(r.line)), r.details);
        Leave();
    }
}

// A series or the triangular tournament opens its summary; a series too
// old for the rankings opens nothing.
TEST_F(CCompetitionListsTest, PastSeriesClicksOpenTheSummary)
{
    MakeWorld(26);
    struct Case {
        const char* what;
        int32_t competition;
        int32_t kind;
        int spot;
        int32_t screen;
        int32_t tournament;
    };
    const Case cases[] = {
        {"a finished Test series", COMPID_TEST_RANKINGS, SERIESLIST_STANDARD, 1, COMPETITION_SUMMARY_SCREEN, 601},
        {"a series too old", COMPID_TEST_RANKINGS, SERIESLIST_STANDARD, 0, COMPETITION_SCREEN, 0},
        {"a running one-day series", COMPID_ODI_RANKINGS, SERIESLIST_STANDARD, 1, COMPETITION_SUMMARY_SCREEN, 604},
        {"the triangular tournament", COMPID_ODI_RANKINGS, SERIESLIST_TRIANGULAR, 0, COMPETITION_SUMMARY_SCREEN,
         TRIANGULAR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_targetTournamentId = 0;
        g_seriesListKind = c.kind;
        OpenPage(c.competition, COMPBUTTON_RESULTS);
        ClickWidget(g_competitionRows[c.spot]);
        EXPECT_EQ(Game().mi_currentScreen, c.screen);
        EXPECT_EQ(g_targetTournamentId, c.tournament);
        Leave();
    }
}

// ------------------------------------------------------------ the series kind list

// The one-day table's list switches both series pages between the
// standard series and the triangular tournaments, keeps its choice for the
// next visit and says so in its caption; the Test table has no such list.
TEST_F(CCompetitionListsTest, SeriesKindSwitchesTheOneDayLists)
{
    MakeWorld(26);
    OpenPage(COMPID_TEST_RANKINGS, COMPBUTTON_RESULTS);
    EXPECT_FALSE(Usable(g_competitionSeriesKind));
    Leave();

    OpenPage(COMPID_ODI_RANKINGS, COMPBUTTON_RESULTS);
    ASSERT_TRUE(Usable(g_competitionSeriesKind));
    EXPECT_STREQ(g_competitionSeriesKind->ms_caption, "Standard series");
    EXPECT_EQ(TextAt(DrawPage(), 380, 190), "Esterby hosted Fallowmere");

    ChooseSeriesKind(SERIESLIST_TRIANGULAR);
    EXPECT_EQ(g_seriesListKind, SERIESLIST_TRIANGULAR);
    EXPECT_EQ(g_competitionSeriesKind->mi_ddState, DROPDOWN_CLOSED);
    EXPECT_STREQ(g_competitionSeriesKind->ms_caption, "Triangular tournament");
    EXPECT_EQ(TextAt(DrawPage(), 380, 190), "BRK v CAL v DUN");
    EXPECT_TRUE(Usable(g_competitionRows[0]));
    EXPECT_FALSE(Usable(g_competitionRows[1]));

    ClickWidget(g_competitionButtons[COMPBUTTON_FIXTURES]);
    ASSERT_EQ(g_competitionPage, COMPPAGE_FUTURE_TOURS);
    EXPECT_TRUE(Usable(g_competitionSeriesKind));
    EXPECT_EQ(TextAt(DrawPage(), 380, 190), "Dunmarsh host Brakmoor and Esterby");

    // The next visit keeps the kind, and the caption tells it.
    Leave();
    Enter(COMPID_ODI_RANKINGS);
    EXPECT_EQ(g_competitionPage, COMPPAGE_FUTURE_TOURS);
    EXPECT_STREQ(g_competitionSeriesKind->ms_caption, "Triangular tournament");

    ChooseSeriesKind(SERIESLIST_STANDARD);
    EXPECT_EQ(g_seriesListKind, SERIESLIST_STANDARD);
    EXPECT_STREQ(g_competitionSeriesKind->ms_caption, "Standard series");
    EXPECT_EQ(TextAt(DrawPage(), 380, 190), "Fallowmere host Esterby");
}

// ------------------------------------------------------------ pictures

TEST_F(CCompetitionListsTest, Screenshots)
{
    MakeWorld(26);
    // The served coach runs the first club, so the shell's buttons name him.
    FindTeam(FIRST_CLUB)->mb_humanManaged = 1;
    CStaff& coach = g_UserCoaches.front().m_coach;
    Copy(coach.ms_firstName, sizeof coach.ms_firstName, "Tom");
    Copy(coach.ms_surname, sizeof coach.ms_surname, "Marsh");
    coach.mi_clubJob = 1;
    coach.mi_teamId = FIRST_CLUB;
    Leave();
    OpenPage(LEAGUE, COMPBUTTON_FIXTURES);
    WheelTowardsUser();
    Screenshot("comp_fixtures");
    Leave();

    OpenPage(COMPID_TEST_RANKINGS, COMPBUTTON_FIXTURES);
    ClickWidget(g_competitionSeasonButtons[SEASONBUTTON_NEXT]);
    Screenshot("comp_future_series");
    Leave();

    OpenPage(COMPID_ODI_RANKINGS, COMPBUTTON_RESULTS);
    Screenshot("comp_past_series");
    Leave();
}

} // namespace competitionliststest
