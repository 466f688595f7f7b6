// The next-match panel of the team pages on a small hand-made world: the
// date line counting the days, the opponents and the venue from either
// side, the competition's short name, the pitch report on the day and the
// forecast within the week it reaches; and the international-series mode,
// which shows the series ground's conditions.
#include "engine/Conditions.h"
#include "engine/Match.h"
#include "screens/shared/NextMatchPanel.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/ListRow.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/SeriesState.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include "tests/common/DrawLogQueries.h"
#include "tests/common/ScreenshotPng.h"
#include "tests/office/OfficePageKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace nextmatchpaneltest {

using drawlog::CallAt;
using drawlog::PictureAt;
using drawlog::BoxTextAt;

using drawlog::TextStringAt;
using Log = std::vector<CWidgetDrawCall>;

constexpr int32_t GULLS = 1101;
constexpr int32_t ROVERS = 1102;
constexpr int32_t NORLAND = 3;
constexpr int32_t SUDMARK = 5;
constexpr int32_t GULL_PARK = 7;   // the Gulls' ground, nine days forecast
constexpr int32_t ROVERS_OVAL = 8; // a climate that forecasts two days
constexpr int32_t BARE_FIELD = 9;  // a climate with no forecast at all
constexpr int32_t LEAGUE = 10;

constexpr const char* PITCH_NOTICE = "Pitch report available on day of match";
constexpr const char* WEATHER_NOTICE = "Weather forecast available one week before match";

// Two clubs and two nations, three grounds, a league and the calendar on
// 11 October 2007, the tenth day of the season.
class CNextMatchTest : public officetest::COfficePageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(COfficePageTest::SetUp());
        m_calendar.mi_mode = GAMEMODE_CAREER;
        m_calendar.m_date.mi_day = 11;
        m_calendar.m_date.mi_month = 10;
        m_calendar.m_date.mi_year = 2007;
        m_calendar.m_date.mi_dayNumber = 10;
        AddClub(GULLS, "Harbour Gulls", GULL_PARK);
        AddClub(ROVERS, "Ridge Rovers", ROVERS_OVAL);
        AddNation(NORLAND, "Norland");
        AddNation(SUDMARK, "Sudmark");
        AddGround(GULL_PARK, "Gull Park", 2, 6.5f, 2.0f);
        AddGround(ROVERS_OVAL, "Rovers Oval", 3, 1.5f, 8.5f);
        AddGround(BARE_FIELD, "Bare Field", 4, 5.0f, 5.0f);
        // More days than the panel shows: the week is its own limit.
        AddClimate(2, {10.0f, 30.0f, 50.0f, 70.0f, 90.0f, 97.0f, 45.0f, 55.0f, 65.0f});
        AddClimate(3, {70.0f, 30.0f});
        AddClimate(4, {});
        AddCompetition(LEAGUE, "Shield");
        m_savedSeries = g_seriesFixture;
    }

    void TearDown() override
    {
        g_seriesFixture = m_savedSeries;
        COfficePageTest::TearDown();
        ClearWorldTables();
    }

    static void AddClub(int32_t id, const char* name, int32_t ground)
    {
        CTeam club;
        club.mi_id = id;
        std::snprintf(club.ms_name, sizeof club.ms_name, "%s", name);
        club.mi_homeGroundId = ground;
        g_Teams.push_back(club);
    }
    static void AddNation(int32_t id, const char* name)
    {
        CCountry nation;
        nation.mi_id = id;
        std::snprintf(nation.ms_name, sizeof nation.ms_name, "%s", name);
        g_Countries.push_back(nation);
    }
    static void AddGround(int32_t id, const char* name, int32_t climate, float bounce, float turn)
    {
        CGround ground;
        ground.mi_id = id;
        std::snprintf(ground.ms_name, sizeof ground.ms_name, "%s", name);
        ground.mi_climateId = climate;
        ground.mf_bounce = bounce;
        ground.mf_turn = turn;
        g_Grounds.push_back(ground);
    }
    static void AddClimate(int32_t id, std::vector<float> forecast)
    {
        CClimate climate;
        climate.mi_id = id;
        const int32_t thresholds[5] = {20, 40, 60, 80, 95};
        std::copy(std::begin(thresholds), std::end(thresholds), climate.mi_weatherThresholds);
        climate.mv_forecast = std::move(forecast);
        g_Climates.push_back(climate);
    }
    static void AddCompetition(int32_t id, const char* shortName)
    {
        CCompetition c;
        c.mi_id = id;
        std::snprintf(c.ms_shortName, sizeof c.ms_shortName, "%s", shortName);
        g_Competitions.push_back(c);
    }

    // A fixture `days` days from today, at a ground (0: the home club's);
    // its index in g_Fixtures.
    int32_t AddFixture(int32_t home, int32_t away, int days, int32_t ground = GULL_PARK, int32_t competition = LEAGUE)
    {
        CFixture f;
        f.mi_homeId = home;
        f.mi_awayId = away;
        f.mi_competitionId = competition;
        f.mi_groundId = ground;
        f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
        f.m_date = m_calendar.m_date;
        f.m_date.mi_day += days;
        f.m_date.mi_dayNumber += days;
        g_Fixtures.push_back(f);
        return static_cast<int32_t>(g_Fixtures.size()) - 1;
    }

    static Log Panel(int32_t side, int32_t fixture)
    {
        Log log;
        g_widgetDrawLog = &log;
        TeamScreen_DrawNextMatch(side, fixture);
        g_widgetDrawLog = nullptr;
        return log;
    }

    CFixture m_savedSeries;
};

// "Next Match:" over a darkened box, and the date with the days to go; a
// fixture whose day number lies before today's (another season's) shows
// no date line.
TEST_F(CNextMatchTest, TheDateLineCountsTheDaysToTheMatch)
{
    struct CCase {
        int mi_days;
        const char* ms_line;
    };
    const CCase cases[] = {
        {0, "11.10.2007  (today)"},
        {1, "12.10.2007  (tomorrow)"},
        {2, "13.10.2007  (2 days away)"},
        {12, "23.10.2007  (12 days away)"},
        {-3, "<none>"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.mi_days);
        const Log log = Panel(GULLS, AddFixture(GULLS, ROVERS, c.mi_days));
        EXPECT_EQ(TextStringAt(log, 700, 507), c.ms_line);
        const CWidgetDrawCall* title = CallAt(log, DRAW_TEXT, 580, 505);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->ms_text, "Next Match:");
        EXPECT_EQ(title->mi_colour, YELLOW);
        // The box lies under the title, not over it.
        const auto box = std::find_if(log.begin(), log.end(), [](const CWidgetDrawCall& d) {
            return d.mi_kind == DRAW_DIM && d.mi_x == 562 && d.mi_y == 505 && d.mi_x2 == 1017 && d.mi_y2 == 713;
        });
        ASSERT_NE(box, log.end());
        EXPECT_LT(box - log.begin(), title - log.data());
    }
}

TEST_F(CNextMatchTest, WithoutAFixtureThePanelSaysSo)
{
    AddFixture(GULLS, ROVERS, 1);
    for (const int32_t index : {-1, 1, 5000}) {
        SCOPED_TRACE(index);
        const Log log = Panel(GULLS, index);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(TextStringAt(log, 580, 505), "Next Match:");
        const CWidgetDrawCall* none = CallAt(log, DRAW_TEXT, 580, 530);
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->ms_text, "No future matches");
        EXPECT_EQ(none->mi_colour, GREY);
    }
}

// The opponents seen from the side whose page it is, and where: a fixture
// without a ground of its own is played at the home club's.
TEST_F(CNextMatchTest, TheOpponentsAndTheVenueFromEitherSide)
{
    struct CCase {
        int32_t mi_side;
        int32_t mi_home;
        int32_t mi_away;
        int32_t mi_ground;
        const char* ms_line;
    };
    const CCase cases[] = {
        {GULLS, GULLS, ROVERS, GULL_PARK, "Ridge Rovers (H), Gull Park"},
        {ROVERS, GULLS, ROVERS, GULL_PARK, "Harbour Gulls (A), Gull Park"},
        {GULLS, ROVERS, GULLS, 0, "Ridge Rovers (A), Rovers Oval"},
        {NORLAND, NORLAND, SUDMARK, ROVERS_OVAL, "Sudmark (H), Rovers Oval"},
        {SUDMARK, NORLAND, SUDMARK, ROVERS_OVAL, "Norland (A), Rovers Oval"},
        {GULLS, GULLS, 1999, 77, "- (H), -"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.ms_line);
        const Log log = Panel(c.mi_side, AddFixture(c.mi_home, c.mi_away, 3, c.mi_ground));
        const CWidgetDrawCall* line = CallAt(log, DRAW_TEXT, 580, 530);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->ms_text, c.ms_line);
        EXPECT_EQ(line->mi_colour, WHITE);
    }
    // A tournament hosted by a third nation: both sides are its guests,
    // whichever the fixture lists first; its host is at home there.
    constexpr int32_t TOURNAMENT = 520;
    constexpr int32_t WESTRAND = 7;
    AddNation(WESTRAND, "Westrand");
    CGroupTournament tournament;
    tournament.mi_id = TOURNAMENT;
    tournament.mi_host = WESTRAND;
    g_GroupTournaments.push_back(tournament);
    AddCompetition(TOURNAMENT, "Trophy");
    const CCase guests[] = {
        {NORLAND, NORLAND, SUDMARK, ROVERS_OVAL, "Sudmark (N), Rovers Oval"},
        {SUDMARK, NORLAND, SUDMARK, ROVERS_OVAL, "Norland (N), Rovers Oval"},
        {WESTRAND, WESTRAND, SUDMARK, ROVERS_OVAL, "Sudmark (H), Rovers Oval"},
        {SUDMARK, WESTRAND, SUDMARK, ROVERS_OVAL, "Westrand (A), Rovers Oval"},
    };
    for (const CCase& c : guests) {
        SCOPED_TRACE(c.ms_line);
        const Log log = Panel(c.mi_side, AddFixture(c.mi_home, c.mi_away, 3, c.mi_ground, TOURNAMENT));
        EXPECT_EQ(TextStringAt(log, 580, 530), c.ms_line);
    }
    g_GroupTournaments.clear();

    // Names too long for the panel are cut short at its edge.
    AddClub(1103, "The Very Long Named Northern Peninsula Harbourside", BARE_FIELD);
    const Log log = Panel(GULLS, AddFixture(1103, GULLS, 3, 0));
    const CWidgetDrawCall* line = CallAt(log, DRAW_TEXT, 580, 530);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ms_text.substr(0, 14), "The Very Long ");
    EXPECT_EQ(line->ms_text.substr(line->ms_text.size() - 3), "...");
    EXPECT_LE(g_pSystem->GetTextWidth(line->m_font, "%s", line->ms_text.c_str()), 1017 - 580);
}

// The domestic competitions and the group tournaments are named; the
// tours' own matches (500 to 504, and their twenty-over internationals,
// 509) and the ids from 550 up are not.
TEST_F(CNextMatchTest, TheCompetitionIsNamedForDomesticAndInternationalMatches)
{
    struct CCase {
        int32_t mi_competition;
        bool mb_named;
    };
    const CCase cases[] = {{LEAGUE, true},   {499, true},  {500, false}, {502, false}, {504, false},
                           {505, true},      {509, false}, {549, true},  {550, false}, {601, false}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.mi_competition);
        if (!FindCompetition(c.mi_competition))
            AddCompetition(c.mi_competition, ("C" + std::to_string(c.mi_competition)).c_str());
        const Log log = Panel(GULLS, AddFixture(GULLS, ROVERS, 2, GULL_PARK, c.mi_competition));
        const std::string expected = c.mi_competition == LEAGUE ? "Shield" : "C" + std::to_string(c.mi_competition);
        EXPECT_EQ(TextStringAt(log, 960, 507), c.mb_named ? expected : "<none>");
    }
    // A competition that is not in the table.
    const Log log = Panel(GULLS, AddFixture(GULLS, ROVERS, 2, GULL_PARK, 42));
    EXPECT_EQ(TextStringAt(log, 960, 507), "-");
}

// The pitch report on the day of the match only: bounce and turn, each its
// icon and its words.
TEST_F(CNextMatchTest, ThePitchIsReportedOnTheDayOfTheMatch)
{
    const CGround& park = *FindGround(GULL_PARK);
    Log log = Panel(GULLS, AddFixture(GULLS, ROVERS, 0));
    EXPECT_EQ(PictureAt(log, 600, 620), GetPitchBounceIcon(park.mf_bounce));
    EXPECT_EQ(PictureAt(log, 600, 660), GetPitchTurnIcon(park.mf_turn));
    const CWidgetDrawCall* bounce = CallAt(log, DRAW_TEXT_RECT, 650, 620);
    ASSERT_NE(bounce, nullptr);
    EXPECT_EQ(bounce->ms_text, GetPitchBounceText(park.mf_bounce));
    EXPECT_EQ(bounce->mi_x2, 1018);
    EXPECT_EQ(bounce->mi_y2, 659);
    EXPECT_EQ(bounce->mi_colour, WHITE);
    EXPECT_EQ(BoxTextAt(log, 650, 660), GetPitchTurnText(park.mf_turn));
    EXPECT_EQ(BoxTextAt(log, 580, 620), "<none>");

    for (const int days : {1, 6, -2}) {
        SCOPED_TRACE(days);
        log = Panel(GULLS, AddFixture(GULLS, ROVERS, days));
        EXPECT_EQ(PictureAt(log, 600, 620), -1);
        EXPECT_EQ(PictureAt(log, 600, 660), -1);
        const CWidgetDrawCall* notice = CallAt(log, DRAW_TEXT_RECT, 580, 620);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->ms_text, PITCH_NOTICE);
        EXPECT_EQ(notice->mi_colour, GREY);
    }
}

// Once the day advance has drawn the pitch of the day's match for the
// user's side, the report tells that pitch (the one the toss shows), not
// the ground's prepared values; once the match is made, the pitch it is
// played on, whatever else is held (a game loaded during the match's first
// day held no drawn pitch, and the page told the ground's values).
TEST_F(CNextMatchTest, OnTheDayThePitchDrawnForTheMatchIsReported)
{
    const CGround& park = *FindGround(GULL_PARK);
    const int32_t index = AddFixture(GULLS, ROVERS, 0);
    // Far from the ground's values: another category of bounce and turn.
    CDayPitch pitch;
    pitch.mi_fixtureNumber = g_Fixtures[static_cast<size_t>(index)].mi_fixtureNumber;
    pitch.mf_bounce = park.mf_bounce > 5.0f ? 0.5f : 9.5f;
    pitch.mf_turn = park.mf_turn > 5.0f ? 0.5f : 9.5f;
    ASSERT_NE(std::string(GetPitchBounceText(pitch.mf_bounce)), GetPitchBounceText(park.mf_bounce));
    // The match's pitch apart from both: the middle bands.
    const float played = 5.5f;
    ASSERT_NE(std::string(GetPitchBounceText(played)), GetPitchBounceText(pitch.mf_bounce));
    ASSERT_NE(std::string(GetPitchTurnText(played)), GetPitchTurnText(pitch.mf_turn));
    struct Case {
        const char* what;
        bool drawn;
        bool made;
        float bounce, turn;
    };
    const Case cases[] = {
        {"no pitch drawn", false, false, park.mf_bounce, park.mf_turn},
        {"the day's pitch drawn", true, false, pitch.mf_bounce, pitch.mf_turn},
        {"the match made", true, true, played, played},
        {"the match made, no pitch held", false, true, played, played},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.drawn)
            g_dayPitches.push_back(pitch);
        if (c.made) {
            g_Fixtures[static_cast<size_t>(index)].mi_matchId = 78;
            auto match = std::make_unique<CMatch>();
            match->mi_matchId = 78;
            match->mi_status = MATCHSTATUS_PLAY;
            match->m_pitch.mf_bounce = match->m_pitch.mf_turn = played;
            g_LiveMatches.push_back(std::move(match));
        }
        const Log log = Panel(GULLS, index);
        g_dayPitches.clear();
        g_LiveMatches.clear();
        g_Fixtures[static_cast<size_t>(index)].mi_matchId = 0;
        EXPECT_EQ(TextStringAt(log, 700, 507), "11.10.2007  (today)");
        EXPECT_EQ(PictureAt(log, 600, 620), GetPitchBounceIcon(c.bounce));
        EXPECT_EQ(PictureAt(log, 600, 660), GetPitchTurnIcon(c.turn));
        EXPECT_EQ(BoxTextAt(log, 650, 620), GetPitchBounceText(c.bounce));
        EXPECT_EQ(BoxTextAt(log, 650, 660), GetPitchTurnText(c.turn));
    }
}

// The club's own match of several days on its third day: the panel reports
// it as under way with its date, the pitch as the match plays it now and
// today's forecast, not as a match days ahead (no date, both notices); once
// the match is over it is no longer reported so. Picture: the panel during
// the match.
TEST_F(CNextMatchTest, AMatchUnderWayIsReportedWithItsDateItsPitchAndTodaysWeather)
{
    const CGround& park = *FindGround(GULL_PARK);
    const int32_t index = AddFixture(GULLS, ROVERS, -2);
    g_Fixtures[static_cast<size_t>(index)].mi_matchId = 77;
    auto match = std::make_unique<CMatch>();
    match->mi_matchId = 77;
    match->mi_status = MATCHSTATUS_PLAY;
    match->m_pitch.mf_bounce = park.mf_bounce > 5.0f ? 0.5f : 9.5f;
    match->m_pitch.mf_turn = park.mf_turn > 5.0f ? 0.5f : 9.5f;
    const CPitchWeather pitch = match->m_pitch;
    g_LiveMatches.push_back(std::move(match));

    Log log = Panel(GULLS, index);
    EXPECT_EQ(TextStringAt(log, 700, 507), "9.10.2007  (in progress)");
    EXPECT_EQ(PictureAt(log, 600, 620), GetPitchBounceIcon(pitch.mf_bounce));
    EXPECT_EQ(BoxTextAt(log, 650, 620), GetPitchBounceText(pitch.mf_bounce));
    EXPECT_EQ(PictureAt(log, 600, 660), GetPitchTurnIcon(pitch.mf_turn));
    EXPECT_EQ(BoxTextAt(log, 650, 660), GetPitchTurnText(pitch.mf_turn));
    const float today = FindClimate(park.mi_climateId)->mv_forecast.front();
    EXPECT_EQ(BoxTextAt(log, 650, 580),
              std::string("Forecast for 11/10: ") + GetWeatherText(park.GetWeatherCategory(today)));
    EXPECT_EQ(BoxTextAt(log, 580, 580), "<none>");
    EXPECT_EQ(BoxTextAt(log, 580, 620), "<none>");

    CGame& game = Game();
    DrawWidgetSprite(&game.m_background, 0, 0);
    DimWidgetRect(560, 500, 1019, 715);
    TeamScreen_DrawNextMatch(GULLS, index);
    std::filesystem::create_directories(KB_SCREENSHOT_DIR);
    EXPECT_TRUE(kb_png::SavePng(m_headless->System().Canvas(),
                                std::string(KB_SCREENSHOT_DIR) + "/next_match_panel_under_way.png"));

    g_LiveMatches.back()->mi_status = MATCHSTATUS_FINISHED;
    log = Panel(GULLS, index);
    g_LiveMatches.clear();
    EXPECT_EQ(TextStringAt(log, 700, 507), "<none>");
    EXPECT_EQ(BoxTextAt(log, 580, 620), PITCH_NOTICE);
}

// The forecast of the match day while it lies within the week ahead and
// within the days the ground's climate forecasts.
TEST_F(CNextMatchTest, TheForecastReachesAWeekAheadAndNoFurtherThanTheClimatesForecast)
{
    struct CCase {
        int mi_days;
        int32_t mi_ground;
        bool mb_forecast;
    };
    const CCase cases[] = {
        {0, GULL_PARK, true},   {3, GULL_PARK, true},    {6, GULL_PARK, true},   {7, GULL_PARK, false},
        {-1, GULL_PARK, false}, {1, ROVERS_OVAL, true},  {2, ROVERS_OVAL, false}, {0, BARE_FIELD, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.mi_days) + " days at ground " + std::to_string(c.mi_ground));
        const int32_t index = AddFixture(GULLS, ROVERS, c.mi_days, c.mi_ground);
        const CFixture& f = g_Fixtures[static_cast<size_t>(index)];
        const Log log = Panel(GULLS, index);
        const CWidgetDrawCall* notice = CallAt(log, DRAW_TEXT_RECT, 580, 580);
        if (!c.mb_forecast) {
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->ms_text, WEATHER_NOTICE);
            EXPECT_EQ(notice->mi_colour, GREY);
            EXPECT_EQ(PictureAt(log, 600, 580), -1);
            continue;
        }
        EXPECT_EQ(notice, nullptr);
        const CGround& ground = *FindGround(c.mi_ground);
        const float weather = FindClimate(ground.mi_climateId)->mv_forecast[static_cast<size_t>(c.mi_days)];
        EXPECT_EQ(PictureAt(log, 600, 580), ground.GetWeatherIcon(weather, false));
        char expected[128];
        std::snprintf(expected, sizeof expected, "Forecast for %d/%d: %s", f.m_date.mi_day, f.m_date.mi_month,
                      GetWeatherText(ground.GetWeatherCategory(weather)));
        EXPECT_EQ(BoxTextAt(log, 650, 580), expected);
    }
    // The forecast of the match day, not of today: very cloudy today, sunny
    // three days on.
    EXPECT_EQ(BoxTextAt(Panel(GULLS, AddFixture(GULLS, ROVERS, 3)), 650, 580),
              "Forecast for 14/10: A sunny day. Good for batting");
}

// The series mode shows the series ground's pitch and today's weather
// beside the opponents, whatever fixture the page names; a climate without
// a forecast shows no weather.
TEST_F(CNextMatchTest, TheSeriesModeShowsTheSeriesGroundsConditions)
{
    m_calendar.mi_mode = GAMEMODE_SERIES;
    const int32_t ignored = AddFixture(GULLS, ROVERS, 0);
    g_seriesFixture = CFixture{};
    g_seriesFixture.mi_homeId = NORLAND;
    g_seriesFixture.mi_awayId = SUDMARK;
    g_seriesFixture.mi_groundId = GULL_PARK;
    const CGround& park = *FindGround(GULL_PARK);

    struct CCase {
        int32_t mi_side;
        const char* ms_line;
    };
    for (const CCase c : {CCase{NORLAND, "Sudmark (H), Gull Park"}, CCase{SUDMARK, "Norland (A), Gull Park"}}) {
        SCOPED_TRACE(c.mi_side);
        const Log log = Panel(c.mi_side, ignored);
        EXPECT_EQ(TextStringAt(log, 580, 530), c.ms_line);
        EXPECT_EQ(PictureAt(log, 600, 620), GetPitchBounceIcon(park.mf_bounce));
        EXPECT_EQ(PictureAt(log, 600, 660), GetPitchTurnIcon(park.mf_turn));
        EXPECT_EQ(BoxTextAt(log, 650, 620), GetPitchBounceText(park.mf_bounce));
        EXPECT_EQ(BoxTextAt(log, 650, 660), GetPitchTurnText(park.mf_turn));
        EXPECT_EQ(PictureAt(log, 600, 580), park.GetWeatherIcon(10.0f, false));
        EXPECT_EQ(BoxTextAt(log, 650, 580), "<none>");
        EXPECT_EQ(TextStringAt(log, 580, 505), "<none>");
        EXPECT_EQ(TextStringAt(log, 700, 507), "<none>");
        EXPECT_TRUE(drawlog::Calls(log, DRAW_DIM).empty());
    }

    // A club opposite: no line. A ground whose climate forecasts nothing:
    // the pitch without the weather.
    g_seriesFixture.mi_awayId = ROVERS;
    g_seriesFixture.mi_groundId = BARE_FIELD;
    const Log log = Panel(NORLAND, ignored);
    EXPECT_EQ(TextStringAt(log, 580, 530), "<none>");
    EXPECT_EQ(PictureAt(log, 600, 580), -1);
    EXPECT_NE(PictureAt(log, 600, 620), -1);

    // A ground that is not in the table: nothing of it.
    g_seriesFixture.mi_groundId = 77;
    g_seriesFixture.mi_awayId = SUDMARK;
    const Log missing = Panel(NORLAND, ignored);
    EXPECT_EQ(TextStringAt(missing, 580, 530), "Sudmark (H), -");
    EXPECT_TRUE(drawlog::Calls(missing, DRAW_SPRITE).empty());
}

// The panel alone on the selection page's lower right box, for a match
// today.
TEST_F(CNextMatchTest, Screenshot)
{
    const int32_t index = AddFixture(ROVERS, GULLS, 0);
    CGame& game = Game();
    DrawWidgetSprite(&game.m_background, 0, 0);
    DimWidgetRect(207, 133, 558, 715);
    DimWidgetRect(560, 133, 1019, 498);
    DimWidgetRect(560, 500, 1019, 715);
    DrawPageFrameImages();
    DrawWidgetText(512, 15, ALIGN_CENTRE, WHITE, screenkit::TitleFont(), "Harbour Gulls");
    TeamScreen_DrawNextMatch(GULLS, index);
    std::filesystem::create_directories(KB_SCREENSHOT_DIR);
    EXPECT_TRUE(kb_png::SavePng(m_headless->System().Canvas(), std::string(KB_SCREENSHOT_DIR) + "/next_match_panel.png"));
}

} // namespace nextmatchpaneltest
