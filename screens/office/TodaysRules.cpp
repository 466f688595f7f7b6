/*
 * Applies the rules behind the day's fixture and match lists: which entries pass a filter code,
 * what sides and competitions are called, and which star figures and weather icon are drawn.
 * Nearly every decision starts from the competition id: below 500 both sides are clubs, 502 to 504
 * are tour matches of a club against a nation, and the tournament and series ranges have nations
 * on both sides. The local filter also depends on the nation of the served coach, which is looked
 * up afresh on each call. No state is kept here, so results follow the world tables as they stand.
 */
#include "screens/office/TodaysRules.h"

#include "engine/Innings.h"
#include "engine/Match.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/Widget.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/International.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <cstddef>

namespace {

constexpr int32_t TEST_RANKING = 500;
constexpr int32_t ODI_RANKING = 501;
constexpr int32_t TOUR_THREE_DAY = 502;
constexpr int32_t TOUR_ONE_DAY = 503;
constexpr int32_t TOUR_FOUR_DAY = 504;
constexpr int32_t FIRST_TOURNAMENT = 505;
constexpr int32_t LAST_TOURNAMENT = 549;
// This id lies inside the tournament range 505 to 549, so a test for it has to come before
// IsTournament.
constexpr int32_t TWENTY_OVERS = 509;
constexpr int32_t FIRST_SERIES = 600;
// Side ids from here on are clubs; a lower id is a nation and serves as its own country.
constexpr int32_t FIRST_CLUB_ID = 1000;

// The stars of an innings: a top scorer past this score, a bowler with more
// than this many wickets.
constexpr int TOP_SCORER_RUNS = 30;
constexpr int BEST_BOWLER_WICKETS = 1;

// The first quarter-final, semi-final and final slots (counted from 0).
constexpr int KNOCKOUT_FIRST_SLOTS[] = {0, 8, 12};
constexpr int FILTER_NATIONS = 10;

// Gives 0 for a national side's id as well as for a club that is not found; SideCountry is the one
// that accepts both kinds of side.
int32_t ClubCountry(int32_t clubId)
{
    const CTeam* club = clubId >= FIRST_CLUB_ID ? FindTeam(clubId) : nullptr;
    return club ? club->mi_countryId : 0;
}

// The country of a side: a club's country, a national side's own id.
int32_t SideCountry(int32_t sideId) { return sideId >= FIRST_CLUB_ID ? ClubCountry(sideId) : sideId; }

// An unknown ground gives 0, which matches no nation row of the filter, as those codes start at 1.
int32_t GroundCountry(int32_t groundId)
{
    const CGround* ground = FindGround(groundId);
    return ground ? ground->mi_countryId : 0;
}

// The country of the competition's first listed team, 0 when it lists none.
int32_t FirstTeamCountry(const CCompetition& c)
{
    if (c.mi_numTeams < 1)
        return 0;
    return SideCountry(c.mi_teamIds[0]);
}

bool KnockoutHoldsNation(const CCompetition& c, int32_t nation)
{
    for (int slot : KNOCKOUT_FIRST_SLOTS) {
        const int32_t team = c.mi_knockout[slot];
        // An empty slot holds -1, which SideCountry would hand back as if it were a country, so it
        // is ruled out first.
        if (team != -1 && SideCountry(team) == nation)
            return true;
    }
    return false;
}

bool IsTournament(int32_t id) { return id >= FIRST_TOURNAMENT && id <= LAST_TOURNAMENT; }

// The fixture rule on the fields a fixture and a match share.
bool PassesFixtureRule(int32_t competitionId, int32_t homeId, int32_t awayId, int32_t groundId, int32_t code)
{
    if (code == TODAYS_FILTER_ALL)
        return true;
    if (code == TODAYS_FILTER_INTERNATIONAL)
        return TodaysIsInternational(competitionId);
    // Any code left over is a country number, and it is the ground that counts: a match between
    // two foreign sides passes if it is played there.
    if (code != TODAYS_FILTER_LOCAL)
        return GroundCountry(groundId) == code;
    if (TodaysIsInternational(competitionId))
        return true;
    const int32_t nation = TodaysUserNation();
    const CCompetition* c = FindCompetition(competitionId);
    if (c && KnockoutHoldsNation(*c, nation))
        return true;
    // A tour match is settled here and does not fall through to the first-team test. It passes
    // when the home club is in the user's nation or a human manages the touring side.
    if (TodaysIsTourMatch(competitionId))
        return ClubCountry(homeId) == nation || IsSideHumanManaged(awayId, true);
    return c && FirstTeamCountry(*c) == nation;
}

} // namespace

// The club takes precedence over the national side. A coach whose club has no known country gets
// TODAYS_NO_NATION even if mi_countryId is set, because the club branch returns either way.
int32_t TodaysUserNation()
{
    const CUserCoach* coach = screenkit::ServedCoach();
    if (!coach)
        return TODAYS_NO_NATION;
    if (coach->m_coach.mi_teamId >= 1) {
        const int32_t country = ClubCountry(coach->m_coach.mi_teamId);
        return country != 0 ? country : TODAYS_NO_NATION;
    }
    if (coach->m_coach.mi_countryId >= 1)
        return coach->m_coach.mi_countryId;
    return TODAYS_NO_NATION;
}

// For example 500, 520 and 600 are international, while 503 is a tour match and is not.
bool TodaysIsInternational(int32_t id)
{
    return id == TEST_RANKING || id == ODI_RANKING || IsTournament(id) || id >= FIRST_SERIES;
}

bool TodaysIsTourMatch(int32_t id) { return id >= TOUR_THREE_DAY && id <= TOUR_FOUR_DAY; }

bool TodaysFixturePasses(const CFixture& f, int32_t code)
{
    return PassesFixtureRule(f.mi_competitionId, f.mi_homeId, f.mi_awayId, screenkit::FixtureGroundId(f), code);
}

bool TodaysMatchPassesFixtureRule(const CMatch& m, int32_t code)
{
    return PassesFixtureRule(m.mi_competitionId, m.mi_homeId, m.mi_awayId, m.mi_groundId, code);
}

// Narrower than the fixture rule: tournament ids 505 to 549 do not count as international here, so
// under the local filter they must pass the first-team test. Using TodaysIsInternational instead
// would let them all through.
bool TodaysInProgressPasses(const CMatch& m, int32_t code)
{
    const int32_t id = m.mi_competitionId;
    if (code == TODAYS_FILTER_ALL)
        return true;
    if (code == TODAYS_FILTER_INTERNATIONAL)
        return id == TEST_RANKING || id == ODI_RANKING || id >= FIRST_SERIES;
    if (code != TODAYS_FILTER_LOCAL)
        return GroundCountry(m.mi_groundId) == code;
    if (id == TEST_RANKING || id == ODI_RANKING || id >= FIRST_SERIES)
        return true;
    const int32_t nation = TodaysUserNation();
    if (TodaysIsTourMatch(id)) {
        // A club coach sees tours hosted by clubs of the club's country; a coach with only a
        // national side sees the matches in which that side is the tourist.
        const CUserCoach* coach = screenkit::ServedCoach();
        if (coach && coach->m_coach.mi_teamId >= 1)
            return ClubCountry(m.mi_homeId) == nation;
        return coach && coach->m_coach.mi_countryId >= 1 && m.mi_awayId == coach->m_coach.mi_countryId;
    }
    const CCompetition* c = FindCompetition(id);
    return c && FirstTeamCountry(*c) == nation;
}

void AddTodaysFilterRows(CDropDown& d)
{
    d.AddRow("All Games", TODAYS_FILTER_ALL);
    d.AddRow("International Games", TODAYS_FILTER_INTERNATIONAL);
    // A nation's code is its table position plus one, and the filter compares it with a ground's
    // mi_countryId, so the order of g_Countries has to agree with the country ids.
    for (size_t i = 0; i < g_Countries.size() && i < static_cast<size_t>(FILTER_NATIONS); ++i)
        d.AddRow(g_Countries[i].ms_name, static_cast<int32_t>(i) + 1);
    d.AddRow("Local & Int", TODAYS_FILTER_LOCAL);
}

// Reverses the numbering of AddTodaysFilterRows: code 3 reads g_Countries[2]. The caller words the
// international caption, which must not be null when that code is passed.
std::string TodaysFilterCaption(int32_t code, const char* international)
{
    switch (code) {
    case TODAYS_FILTER_ALL:
        return "All games";
    case TODAYS_FILTER_LOCAL:
        return "Local & Int";
    case TODAYS_FILTER_INTERNATIONAL:
        return international;
    default:
        break;
    }
    // The nation rows are the first ten countries in table order.
    if (code >= 1 && code <= FILTER_NATIONS && static_cast<size_t>(code) <= g_Countries.size())
        return g_Countries[static_cast<size_t>(code) - 1].ms_name;
    return screenkit::MISSING_NAME;
}

bool TodaysSideIsNation(int32_t competitionId, bool home)
{
    if (competitionId < TEST_RANKING)
        return false;
    if (TodaysIsInternational(competitionId))
        return true;
    return !home; // a tour match: the home club against the touring side
}

// The same id is looked up among nations or clubs depending on `home`, so a wrong flag in a tour
// match searches the wrong table.
const char* TodaysSideName(int32_t competitionId, int32_t sideId, bool home)
{
    return TodaysSideIsNation(competitionId, home) ? screenkit::NationName(sideId) : screenkit::ClubName(sideId);
}

bool TodaysSideIsHuman(int32_t competitionId, int32_t sideId, bool home)
{
    return IsSideHumanManaged(sideId, TodaysSideIsNation(competitionId, home));
}

screenkit::CNameForms TodaysSideNames(int32_t competitionId, int32_t sideId, bool home)
{
    const bool nation = TodaysSideIsNation(competitionId, home);
    // Held as a std::string so that the comparison below is of text, not of pointers.
    const std::string name = nation ? screenkit::NationName(sideId) : screenkit::ClubName(sideId);
    // A missing name is the only form, so callers taking back() as the short name still get it.
    if (name == screenkit::MISSING_NAME)
        return {{name}};
    return {{name, nation ? screenkit::NationShortName(sideId) : screenkit::ClubShortName(sideId)}};
}

std::string TodaysSideNameIn(const CMatch& match, int32_t sideId, bool shortNames)
{
    // An id other than mi_homeId is treated as the away side.
    const screenkit::CNameForms names =
        TodaysSideNames(match.mi_competitionId, sideId, sideId == match.mi_homeId);
    return shortNames ? names.mv_forms.back() : names.Whole();
}

// Uses only the first entry of each ranking, which the fixtures page prepares with FindTopScorers
// on entry. Both limits are strict: 31 runs show and 30 do not, 2 wickets show and 1 does not.
// IsSideIndex must pass before the index is used on the arrays. The page's columns leave 179
// pixels for each text (616 to 795, 805 to 984).
void TodaysDrawInningsStars(const CMatch& match, const CInnings& innings, int y, const CStarColumns& columns,
                            uint32_t colour, CFont* font)
{
    const int batter = innings.mi_topScorers[0];
    if (IsSideIndex(batter) && innings.m_batting[batter].GetRuns() > TOP_SCORER_RUNS) {
        const std::string text = innings.GetTopScorerText(&match);
        const std::string shown =
            screenkit::FitNamingLine(font, text, {screenkit::MatchPlayerNames(&match, innings.m_batting[batter].mi_player)},
                                     columns.scorerRight - columns.scorerX);
        DrawWidgetText(columns.scorerX, y, ALIGN_LEFT, colour, font, shown.c_str());
    }
    const int bowler = innings.mi_bestBowlers[0];
    if (IsSideIndex(bowler) && innings.m_bowling[bowler].mi_wickets > BEST_BOWLER_WICKETS) {
        const std::string text = innings.GetBestBowlerText(1, &match);
        const std::string shown =
            screenkit::FitNamingLine(font, text, {screenkit::MatchPlayerNames(&match, innings.m_bowling[bowler].mi_player)},
                                     columns.bowlerRight - columns.bowlerX);
        DrawWidgetText(columns.bowlerX, y, ALIGN_LEFT, colour, font, shown.c_str());
    }
}

std::string TodaysHeading(int32_t id, bool scoreboard)
{
    if (id < TEST_RANKING)
        return screenkit::CompetitionName(id);
    switch (id) {
    case TOUR_THREE_DAY:
        return "Tour Match - 3 day";
    case TOUR_ONE_DAY:
        return "Tour Match - 1 day";
    case TOUR_FOUR_DAY:
        return "Tour Match - 4 day";
    case TWENTY_OVERS:
        return "International Twenty Overs";
    default:
        break;
    }
    if (IsTournament(id))
        return screenkit::CompetitionName(id);
    // Of the ids below 600, only 500, 501 and 550 to 599 get this far; the scoreboard leaves their
    // heading blank, other callers have them looked up as a series.
    if (scoreboard && id < FIRST_SERIES)
        return "";
    // A series that is not in the table is a name that is missing.
    const CInternationalSeries* series = FindInternationalSeries(id);
    return series ? series->GetMatchTitle() : std::string(screenkit::MISSING_NAME);
}

void TodaysDrawMatchWeatherIcon(const CMatch& match, int x, int y)
{
    const CGround* ground = FindGround(match.mi_groundId);
    if (!ground)
        return;
    // Any rain on the pitch overrides the stored weather value with 0.
    const float weather = match.m_pitch.mf_rain > 0.0f ? 0.0f : match.m_pitch.mf_weather;
    screenkit::DrawLoadedPicture(ground->GetWeatherIcon(weather, true), x, y);
}

void TodaysDrawWeatherIcon(int32_t groundId, int x, int y)
{
    const CGround* ground = FindGround(groundId);
    const CClimate* climate = ground ? FindClimate(ground->mi_climateId) : nullptr;
    // A fixture has no pitch to read, so the icon comes from the first forecast entry of the
    // ground's climate; front() on an empty forecast would be undefined.
    if (!climate || climate->mv_forecast.empty())
        return;
    screenkit::DrawLoadedPicture(ground->GetWeatherIcon(climate->mv_forecast.front(), true), x, y);
}
