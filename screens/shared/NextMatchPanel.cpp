#include "screens/shared/NextMatchPanel.h"

#include "career/ListTexts.h"
#include "engine/Conditions.h"
#include "engine/Match.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/International.h"
#include "world/SeriesState.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <string>

// The panel's own parts, in a namespace of their own: the shared screen
// code is compiled together in batches.
namespace nextmatch {

using screenkit::HeadingFont;
using screenkit::TextFont;

constexpr int32_t FIRST_CLUB_ID = 1000;
// The forecast reaches a week ahead at most.
constexpr int64_t FORECAST_DAYS = 7;

// The pitch report's and the forecast's lines: an icon at x 600 and its
// text beside it, or a notice across the panel.
constexpr int ICON_X = 600;
constexpr int TEXT_LEFT = 650;
constexpr int NOTICE_LEFT = 580;
constexpr int TEXT_RIGHT = 1018;
constexpr int WEATHER_TOP = 580;
constexpr int BOUNCE_TOP = 620;
constexpr int TURN_TOP = 660;
constexpr int LINE_BOTTOM = 39; // each line's box is 40 pixels high
// Names from the world's data are cut short with "..." at the panel's edge.
constexpr int PANEL_RIGHT = 1017;

// The fixture at an index of g_Fixtures, or null.
const CFixture* FixtureAt(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= g_Fixtures.size())
        return nullptr;
    return &g_Fixtures[static_cast<size_t>(index)];
}

// Where a fixture is played: its own ground, or the home club's when it
// names none.
const CGround* VenueOf(const CFixture& f)
{
    const int32_t ground = screenkit::FixtureGroundId(f);
    return ground >= 1 ? FindGround(ground) : nullptr;
}

std::string GroundName(const CGround* ground)
{
    return ground ? screenkit::FieldText(ground->ms_name) : std::string(screenkit::MISSING_NAME);
}

// The weather forecast of the ground's climate; null without one.
const std::vector<float>* ForecastOf(const CGround* ground)
{
    const CClimate* climate = ground ? FindClimate(ground->mi_climateId) : nullptr;
    return climate ? &climate->mv_forecast : nullptr;
}

// Where the side plays: at home, away, or at a tournament's host's ground
// as a guest of neither side.
enum class Venue { HOME, AWAY, NEUTRAL };

// "Opponent (H), ground", "Opponent (A), ground" or "Opponent (N),
// ground": the opponents and where.
void DrawOpponents(const screenkit::CNameForms& opponent, Venue venue, const CGround* ground)
{
    const char* format = venue == Venue::HOME ? "%s (H), %s" : venue == Venue::AWAY ? "%s (A), %s" : "%s (N), %s";
    const std::string line = screenkit::Printed(format, opponent.Whole().c_str(), GroundName(ground).c_str());
    DrawWidgetText(580, 530, ALIGN_LEFT, WHITE, TextFont(),
                   screenkit::FitNamingLine(TextFont(), line, {opponent}, PANEL_RIGHT - 580).c_str());
}

// The pitch report: the bounce and the turn, each an icon and its words.
void DrawPitch(float bounce, float turn)
{
    screenkit::DrawLoadedPicture(GetPitchBounceIcon(bounce), ICON_X, BOUNCE_TOP);
    DrawWidgetTextInRect(TEXT_LEFT, BOUNCE_TOP, TEXT_RIGHT, BOUNCE_TOP + LINE_BOTTOM, ALIGN_LEFT, WHITE, HeadingFont(),
                         GetPitchBounceText(bounce));
    screenkit::DrawLoadedPicture(GetPitchTurnIcon(turn), ICON_X, TURN_TOP);
    DrawWidgetTextInRect(TEXT_LEFT, TURN_TOP, TEXT_RIGHT, TURN_TOP + LINE_BOTTOM, ALIGN_LEFT, WHITE, HeadingFont(),
                         GetPitchTurnText(turn));
}
void DrawPitch(const CGround& ground) { DrawPitch(ground.mf_bounce, ground.mf_turn); }

void DrawNotice(int top, const char* text)
{
    DrawWidgetTextInRect(NOTICE_LEFT, top, TEXT_RIGHT, top + LINE_BOTTOM, ALIGN_LEFT, GREY, HeadingFont(), text);
}

// The series match being played: its ground's pitch and today's weather,
// and the opponents when they are a national side.
void DrawSeriesMatch(int32_t sideId)
{
    const CFixture& f = g_seriesFixture;
    const CGround* ground = VenueOf(f);
    if (ground)
        DrawPitch(*ground);
    // A climate without a forecast shows no weather.
    if (const std::vector<float>* forecast = ForecastOf(ground); forecast && !forecast->empty())
        screenkit::DrawLoadedPicture(ground->GetWeatherIcon(forecast->front(), false), ICON_X, WEATHER_TOP);
    const bool away = sideId == f.mi_awayId;
    const int32_t opponent = away ? f.mi_homeId : f.mi_awayId;
    if (opponent >= FIRST_CLUB_ID)
        return;
    DrawOpponents(screenkit::SideNames(opponent), away ? Venue::AWAY : Venue::HOME, ground);
}

// The live match a fixture has become while it is under way; null before
// it starts and once it is over.
const CMatch* MatchUnderWay(const CFixture& f)
{
    if (f.mi_matchId <= 0)
        return nullptr;
    for (const auto& m : g_LiveMatches)
        if (m && m->mi_matchId == f.mi_matchId && m->mi_status != MATCHSTATUS_FINISHED)
            return m.get();
    return nullptr;
}

// The side's next fixture, d days from today (negative for a fixture dated
// in an earlier part of another season). A match of several days begun on
// an earlier day is reported as today's: its pitch as it plays now, today's
// weather.
void DrawFixture(int32_t sideId, const CFixture& f, int64_t d)
{
    const CMatch* live = MatchUnderWay(f);
    const CDate& date = f.m_date;
    std::string when;
    if (live && d < 0)
        when = screenkit::Printed("%d.%d.%d  (in progress)", date.mi_day, date.mi_month, date.mi_year);
    else if (d == 0)
        when = screenkit::Printed("%d.%d.%d  (today)", date.mi_day, date.mi_month, date.mi_year);
    else if (d == 1)
        when = screenkit::Printed("%d.%d.%d  (tomorrow)", date.mi_day, date.mi_month, date.mi_year);
    else if (d >= 2)
        when = screenkit::Printed("%d.%d.%d  (%lld days away)", date.mi_day, date.mi_month, date.mi_year,
                                  static_cast<long long>(d));
    if (!when.empty())
        DrawWidgetText(700, 507, ALIGN_LEFT, YELLOW, TextFont(), when.c_str());

    // The competition's short name for the domestic competitions and the
    // group tournaments; the tours' own matches (their twenty-over
    // internationals among them) go without.
    const int32_t competition = f.mi_competitionId;
    if (competition < 500 || IsGroupTournamentId(competition)) {
        const CCompetition* c = FindCompetition(competition);
        const std::string name = c ? screenkit::FieldText(c->ms_shortName) : std::string(screenkit::MISSING_NAME);
        DrawWidgetTextFitted(960, 507, ALIGN_LEFT, YELLOW, TextFont(), PANEL_RIGHT - 960, name.c_str());
    }

    const CGround* ground = VenueOf(f);
    const bool listedFirst = sideId == f.mi_homeId;
    // A tournament's host plays at home; the others are guests of neither
    // side, whichever of them the fixture lists first.
    const int32_t host = TournamentHostNation(f.mi_competitionId);
    const Venue venue = SidePlaysAtHome(f.mi_competitionId, f.mi_homeId, sideId) ? Venue::HOME
                        : host > 0 && host != f.mi_homeId && host != f.mi_awayId ? Venue::NEUTRAL
                                                                                   : Venue::AWAY;
    DrawOpponents(screenkit::SideNames(listedFirst ? f.mi_awayId : f.mi_homeId), venue, ground);

    // Once the match is made, the pitch it is played on; before that, on the
    // day, the pitch the day advance has drawn for the user's side (the
    // match is made on it and the toss shows it); the ground's prepared
    // values without one.
    if (live && d <= 0)
        DrawPitch(live->m_pitch.mf_bounce, live->m_pitch.mf_turn);
    else if (d != 0)
        DrawNotice(BOUNCE_TOP, "Pitch report available on day of match");
    else if (const CDayPitch* pitch = FindDayPitch(f.mi_fixtureNumber))
        DrawPitch(pitch->mf_bounce, pitch->mf_turn);
    else if (ground)
        DrawPitch(*ground);

    const std::vector<float>* forecast = ForecastOf(ground);
    const int64_t days = forecast ? static_cast<int64_t>(forecast->size()) : 0;
    const int64_t ahead = live && d < 0 ? 0 : d;
    const CDate& day = live && d < 0 ? g_pCalendar->m_date : date;
    if (ahead >= 0 && ahead < days && ahead < FORECAST_DAYS) {
        const float weather = (*forecast)[static_cast<size_t>(ahead)];
        screenkit::DrawLoadedPicture(ground->GetWeatherIcon(weather, false), ICON_X, WEATHER_TOP);
        const std::string text = screenkit::Printed("Forecast for %d/%d: %s", day.mi_day, day.mi_month,
                                                    GetWeatherText(ground->GetWeatherCategory(weather)));
        DrawWidgetTextInRect(TEXT_LEFT, WEATHER_TOP, TEXT_RIGHT, WEATHER_TOP + LINE_BOTTOM, ALIGN_LEFT, WHITE,
                             HeadingFont(), text.c_str());
    } else {
        DrawNotice(WEATHER_TOP, "Weather forecast available one week before match");
    }
}

} // namespace nextmatch

void TeamScreen_DrawNextMatch(int32_t sideId, int32_t fixtureIndex)
{
    using namespace nextmatch;
    if (!g_pCalendar)
        return;
    if (g_pCalendar->mi_mode == GAMEMODE_SERIES) {
        DrawSeriesMatch(sideId);
        return;
    }
    const CFixture* f = FixtureAt(fixtureIndex);
    if (!f) {
        DrawWidgetText(580, 505, ALIGN_LEFT, YELLOW, HeadingFont(), "Next Match:");
        DrawWidgetText(580, 530, ALIGN_LEFT, GREY, HeadingFont(), "No future matches");
        return;
    }
    // The box first, so that the title stands on it undimmed.
    DimWidgetRect(562, 505, 1017, 713);
    DrawWidgetText(580, 505, ALIGN_LEFT, YELLOW, HeadingFont(), "Next Match:");
    const int64_t d = static_cast<int64_t>(f->m_date.mi_dayNumber) - g_pCalendar->m_date.mi_dayNumber;
    DrawFixture(sideId, *f, d);
}
