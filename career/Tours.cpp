// International tours: a touring nation's visit to a host for a Test
// series, a one-day series, a triangular tournament with a third nation or
// a group tournament. On the first day of its season a tour makes its
// series or tournament records and its fixtures; later its dated actions
// ask the selectors for squads, move the tournaments on and finally close
// the tour with its ranking points, job security and series news.
#include "career/CareerProblems.h"
#include "career/CareerSeams.h"
#include "career/Internationals.h"
#include "career/NationalSquads.h"
#include "career/News.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Fixture.h"
#include "world/GameRand.h"
#include "world/Ground.h"
#include "world/SmallRoutines.h"
#include "world/International.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <vector>

namespace {

// The group tournaments a tour can hold: the day advance makes matches for
// these ids only.
constexpr int32_t FIRST_TOUR_GROUP_TOURNAMENT = 505;
constexpr int32_t LAST_TOUR_GROUP_TOURNAMENT = 507;
// Squad requests name a group tournament by its id in this range.
constexpr int32_t FIRST_GROUP_REQUEST = 505;
constexpr int32_t LAST_GROUP_REQUEST = 549;

// Squad requests: the touring side's squad, the host's squad.
constexpr int32_t REQUEST_TOURING = 1;
constexpr int32_t REQUEST_HOME = 3;
// Formats of a squad request.
constexpr int32_t FORMAT_TESTS = 1;
constexpr int32_t FORMAT_ONE_DAY = 2;

// A Test series' winner gains a little job security, its loser loses a
// little, but the loss alone never brings a coach below the sacking line.
constexpr float SERIES_WIN_SECURITY = 0.1f;
constexpr float SERIES_LOSS_SECURITY = 0.025f;
constexpr float SECURITY_FLOOR = 75.0f;
constexpr float SECURITY_CEILING = 100.0f;

// Days a club is kept free around a multi-day match: a multi-day fixture
// occupies its club for the five days after its start, and a multi-day tour
// match needs its club for the four days after its own.
constexpr int MULTI_DAY_SPAN = 5;
constexpr int TOUR_MATCH_LOOKAHEAD = 4;

// Stage codes of the numbered Tests (-70 the first) and one-day
// internationals (-60 the first): the count of matches so far plus these.
constexpr int32_t TEST_STAGE_BASE = -71;
constexpr int32_t ONE_DAY_STAGE_BASE = -61;
// A Test's series is dated to its fifth day after the start.
constexpr int TEST_LAST_DAY_AFTER = 5;

bool IsTourGroupTournament(int32_t kind)
{
    return kind >= FIRST_TOUR_GROUP_TOURNAMENT && kind <= LAST_TOUR_GROUP_TOURNAMENT;
}

// The multi-day tour matches: a club that hosts one must be free for the
// days after it as well.
bool IsMultiDayTourMatch(int32_t actionType)
{
    return actionType == TOURACTION_THREE_DAY_MATCH || actionType == TOURACTION_FOUR_DAY_MATCH;
}

// Whether a club's fixture of this competition occupies it for several
// days. Clubs play their domestic competitions and the tour matches.
bool IsMultiDayFixture(int32_t competitionId)
{
    if (competitionId == COMPID_TOUR_3DAY || competitionId == COMPID_TOUR_4DAY)
        return true;
    if (competitionId >= COMPID_TEST_RANKING)
        return false;
    const CCompetition* competition = FindCompetition(competitionId);
    return competition && (competition->mi_matchType == 3 || competition->mi_matchType == 5);
}

// Whether a club's fixture on day e keeps it from a tour match of this
// action type on day d.
bool Clashes(int32_t e, bool multiDayFixture, int32_t actionType, int32_t d)
{
    if (e == d)
        return true;
    if (multiDayFixture && d >= e + 1 && d <= e + MULTI_DAY_SPAN)
        return true;
    if (!IsMultiDayTourMatch(actionType))
        return false;
    if (e >= d + 1 && e <= d + TOUR_MATCH_LOOKAHEAD)
        return true;
    // Days d + 1 .. d + 4 of the tour match against days e + 1 .. e + 5
    // still taken by the club's own multi-day match.
    return multiDayFixture && d + 1 <= e + MULTI_DAY_SPAN && e + 1 <= d + TOUR_MATCH_LOOKAHEAD;
}

CCountry* Nation(int32_t id, const CTour& tour, const char* role)
{
    CCountry* nation = FindCountry(id);
    if (!nation)
        AddCareerProblem("tour %d: no %s nation %d", tour.mi_id, role, id);
    return nation;
}

// The date fields of a series record (day, month, year in a row).
void SetSeriesDate(int32_t& day, int32_t& month, int32_t& year, const CDate& date)
{
    day = date.mi_day;
    month = date.mi_month;
    year = date.mi_year;
}

int32_t NextSeriesId(int32_t base) { return base + 2 * static_cast<int32_t>(g_InternationalSeries.size()); }

CInternationalSeries NewSeries(int32_t id, const CTour& tour, int32_t side1, int32_t side2)
{
    CInternationalSeries series;
    series.mi_id = id;
    series.mi_tourValue = tour.mi_yearValue;
    series.mi_state = SERIESSTATE_RUNNING;
    series.mi_side1 = side1;
    series.mi_side2 = side2;
    series.ClearTail();
    const CDate today = CurrentDate();
    SetSeriesDate(series.mi_startDay, series.mi_startMonth, series.mi_startYear, today);
    return series;
}

// The records of the tour; false (with a problem line) when the tour
// cannot be made, in which case nothing has changed.
bool CreateRecords(CTour& tour)
{
    const int32_t kind = tour.mi_kind;
    if (kind == TOURKIND_TESTS || kind == TOURKIND_ODIS) {
        CCountry* host = Nation(tour.mi_host, tour, "host");
        CCountry* touring = Nation(tour.mi_touring, tour, "touring");
        if (!host || !touring)
            return false;
        if (kind == TOURKIND_TESTS) {
            host->mi_squadType = SQUAD_HOME_TEST;
            touring->mi_squadType = SQUAD_TOURING_TEST;
        } else {
            host->mi_squadType = SQUAD_ONE_DAY;
            touring->mi_squadType = SQUAD_ONE_DAY;
        }
        // Test series take odd ids from 601, one-day series even ids from
        // 600, counted over every series so far.
        const int32_t id = NextSeriesId(kind == TOURKIND_TESTS ? 601 : 600);
        g_InternationalSeries.push_back(NewSeries(id, tour, tour.mi_host, tour.mi_touring));
        tour.mi_seriesId = id;
        if (kind == TOURKIND_ODIS)
            tour.mi_secondId = id;
        return true;
    }
    if (kind == TOURKIND_TRIANGULAR) {
        CCountry* host = Nation(tour.mi_host, tour, "host");
        CCountry* touring = Nation(tour.mi_touring, tour, "touring");
        CCountry* third = Nation(tour.mi_third, tour, "third");
        if (!host || !touring || !third)
            return false;
        host->mi_squadType = SQUAD_ONE_DAY;
        touring->mi_squadType = SQUAD_ONE_DAY;
        third->mi_squadType = SQUAD_ONE_DAY;
        CTriangularTournament triangular;
        triangular.Reset();
        triangular.mi_id = NextSeriesId(600);
        triangular.mi_tourId = tour.mi_id;
        triangular.mi_tourValue = tour.mi_yearValue;
        triangular.mv_teams = {tour.mi_host, tour.mi_touring, tour.mi_third};
        triangular.mi_host = tour.mi_host;
        triangular.mi_winPoints = 5;
        triangular.mi_tiePoints = 3;
        triangular.mi_lossPoints = 1;
        triangular.mi_drawPoints = 3;
        triangular.mi_meetings = tour.mi_meetings;
        triangular.mi_finals = tour.mi_finals;
        const CDate today = CurrentDate();
        triangular.m_created = CDate();
        triangular.m_created.mi_day = today.mi_day;
        triangular.m_created.mi_month = today.mi_month;
        triangular.m_created.mi_year = today.mi_year;
        for (int32_t team : triangular.mv_teams)
            triangular.mv_table.emplace_back(team, triangular.mi_id);
        g_TriangularTournaments.push_back(triangular);
        tour.mi_secondId = triangular.mi_id;
        // The three pairs' series carry the tournament's id: the one-day
        // rankings are earned pair by pair.
        const int32_t pairs[3][2] = {
            {tour.mi_host, tour.mi_touring}, {tour.mi_touring, tour.mi_third}, {tour.mi_host, tour.mi_third}};
        for (const auto& pair : pairs) {
            CInternationalSeries series = NewSeries(triangular.mi_id, tour, pair[0], pair[1]);
            series.mi_triangularId = triangular.mi_id;
            g_InternationalSeries.push_back(series);
        }
        tour.mi_seriesId = triangular.mi_id;
        return true;
    }
    if (!IsTourGroupTournament(kind)) {
        AddCareerProblem("tour %d: kind %d is no series, triangular or group tournament (505 to 507); not created",
                         tour.mi_id, kind);
        return false;
    }
    CGroupTournament* tournament = FindGroupTournament(kind);
    if (!tournament) {
        AddCareerProblem("tour %d: no group tournament %d; not created", tour.mi_id, kind);
        return false;
    }
    // The tournament's tables take their point values from its own
    // competition and from 505's, and its history goes to its own.
    if (!FindCompetition(kind) || !FindCompetition(FIRST_TOUR_GROUP_TOURNAMENT)) {
        AddCareerProblem("tour %d: group tournament %d lacks its own or competition 505's record; not created",
                         tour.mi_id, kind);
        return false;
    }
    if (!Nation(tour.mi_host, tour, "host"))
        return false;
    tournament->ClearResults();
    tournament->mi_host = tour.mi_host;
    tournament->mi_startDay = tour.mi_startDay;
    tournament->Setup();
    for (const CTournamentGroup& group : tournament->mv_groups) {
        for (const CTableRow& row : group.mv_table) {
            if (CCountry* nation = FindCountry(row.mi_teamId))
                nation->mi_squadType = SQUAD_ONE_DAY;
        }
    }
    return true;
}

// The host's ground for the next match of a series: its first ground by
// order that no fixture of the series uses yet; once every ground has had a
// match, the one used least (the first by order among equals).
int32_t NextSeriesGround(int32_t hostId, int32_t seriesId)
{
    std::vector<int32_t> used;
    for (const CFixture& f : g_Fixtures) {
        if (f.mi_competitionId == seriesId)
            used.push_back(f.mi_groundId);
    }
    const std::vector<int32_t> unused = PickGroundsForCountry(hostId, used, 1);
    // The pick falls back to ground 1 when every host ground is taken, so
    // a ground already used (ground 1 may well be the host's own) is not a
    // fresh one.
    const CGround* ground = FindGround(unused.front());
    const bool fresh = std::find(used.begin(), used.end(), unused.front()) == used.end();
    if (ground && ground->mi_countryId == hostId && fresh)
        return unused.front();
    int hostGrounds = 0;
    for (const CGround& g : g_Grounds)
        hostGrounds += g.mi_countryId == hostId ? 1 : 0;
    if (hostGrounds == 0)
        return unused.front(); // a host without grounds plays at ground 1
    const std::vector<int32_t> own = PickGroundsForCountry(hostId, {}, hostGrounds);
    int32_t best = own.front();
    long fewest = -1;
    for (int32_t id : own) {
        const long uses = std::count(used.begin(), used.end(), id);
        if (fewest < 0 || uses < fewest) {
            fewest = uses;
            best = id;
        }
    }
    return best;
}

CFixture NewFixture(int32_t home, int32_t away, int32_t competitionId, int32_t stage, int32_t ground,
                    const CDate& date)
{
    CFixture f;
    f.mi_homeId = home;
    f.mi_awayId = away;
    f.mi_competitionId = competitionId;
    f.mi_stage = stage;
    f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
    f.mi_status = FIXTURE_SCHEDULED;
    f.mi_groundId = ground;
    f.m_date = date;
    f.mi_matchId = 0;
    return f;
}

// One Test or one-day international of the tour's series.
void AddSeriesMatch(const CTour& tour, bool test, int32_t day, int32_t season)
{
    CInternationalSeries* series = FindInternationalSeries(tour.mi_seriesId);
    if (!series) {
        AddCareerProblem("tour %d: no series %d for its match on day %d", tour.mi_id, tour.mi_seriesId, day);
        return;
    }
    const CDate date = DayNumberToDate(day, season);
    if (series->mi_matchesScheduled == 0) {
        SetSeriesDate(series->mi_firstDay, series->mi_firstMonth, series->mi_firstYear, date);
        series->mi_seasonId = season;
    }
    CDate last = date;
    if (test) {
        for (int i = 0; i < TEST_LAST_DAY_AFTER; ++i)
            last.NextDay();
    }
    SetSeriesDate(series->mi_lastDay, series->mi_lastMonth, series->mi_lastYear, last);
    series->mi_lastSeasonId = season;
    ++series->mi_matchesScheduled;
    const int32_t stage = series->mi_matchesScheduled + (test ? TEST_STAGE_BASE : ONE_DAY_STAGE_BASE);
    const int32_t ground = NextSeriesGround(tour.mi_host, series->mi_id);
    AddFixture(NewFixture(tour.mi_host, tour.mi_touring, series->mi_id, stage, ground, date));
}

// A tour match against a host club, when a club is free.
void AddTourMatch(const CTour& tour, int32_t actionType, int32_t competitionId, int32_t day, int32_t season)
{
    const int32_t clubId = PickTourMatchHost(tour.mi_host, actionType, day);
    if (clubId < 0)
        return;
    const CTeam* club = FindTeam(clubId);
    if (!club)
        return;
    AddFixture(NewFixture(clubId, tour.mi_touring, competitionId, tour.mi_seriesId, club->mi_homeGroundId,
                          DayNumberToDate(day, season)));
}

// The tour's twenty-over internationals, which its one-day squads play.
int32_t TwentyOverMatches(const CTour& tour)
{
    return static_cast<int32_t>(std::count_if(tour.mv_actions.begin(), tour.mv_actions.end(), [](const CTourAction& a) {
        return a.mi_type == TOURACTION_TWENTY_OVER;
    }));
}

// A side named for a one-day series or tournament: asked of its human
// coach, picked at once by the computer otherwise.
void NameOneDaySquad(CCountry& nation, int32_t request, int32_t opponent, const CTour& tour)
{
    nation.SetRequestedSquadType(SQUAD_ONE_DAY);
    nation.mb_squadNamed[NAMED_ONE_DAY] = 0;
    if (nation.mb_humanManaged)
        RequestNationalSquad(nation.mi_id, request, opponent, FORMAT_ONE_DAY, TwentyOverMatches(tour));
    else
        nation.AutoSelectOneDaySquad(0);
}

void NameTouringSquads(CTour& tour)
{
    if (tour.mi_kind == TOURKIND_TESTS) {
        CCountry* touring = Nation(tour.mi_touring, tour, "touring");
        if (!touring)
            return;
        touring->SetRequestedSquadType(SQUAD_TOURING_TEST);
        touring->mb_squadNamed[NAMED_TOURING_TEST] = 0;
        if (touring->mb_humanManaged)
            RequestNationalSquad(touring->mi_id, REQUEST_TOURING, tour.mi_host, FORMAT_TESTS);
        else
            touring->AutoSelectTouringTestSquad(0);
        return;
    }
    // A group tournament asks every member for its squad itself.
    if (tour.mi_kind != TOURKIND_ODIS && tour.mi_kind != TOURKIND_TRIANGULAR)
        return;
    if (CCountry* touring = Nation(tour.mi_touring, tour, "touring"))
        NameOneDaySquad(*touring, REQUEST_TOURING, tour.mi_host, tour);
    if (tour.mi_kind == TOURKIND_TRIANGULAR) {
        if (CCountry* third = Nation(tour.mi_third, tour, "third"))
            NameOneDaySquad(*third, REQUEST_TOURING, tour.mi_host, tour);
    }
}

void NameHostSquad(CTour& tour)
{
    CCountry* host = Nation(tour.mi_host, tour, "host");
    if (!host)
        return;
    // The host's request names its squad type as the tourists' does: a page
    // that puts the requested type back in force must not find the type of
    // an earlier series there (a home Test squad before a one-day series).
    if (tour.mi_kind == TOURKIND_TESTS) {
        host->SetRequestedSquadType(SQUAD_HOME_TEST);
        host->mb_squadNamed[NAMED_HOME_TEST] = 0;
        if (host->mb_humanManaged)
            RequestNationalSquad(host->mi_id, REQUEST_HOME, tour.mi_touring, FORMAT_TESTS);
        else
            host->AutoSelectHomeTestSquad(0);
        return;
    }
    host->SetRequestedSquadType(SQUAD_ONE_DAY);
    host->mb_squadNamed[NAMED_ONE_DAY] = 0;
    if (host->mb_humanManaged)
        RequestNationalSquad(host->mi_id, REQUEST_HOME, tour.mi_touring, FORMAT_ONE_DAY, TwentyOverMatches(tour));
    else
        host->AutoSelectOneDaySquad(0);
}

void StandDownHost(CTour& tour)
{
    CCountry* host = Nation(tour.mi_host, tour, "host");
    if (!host)
        return;
    if (tour.mi_kind == TOURKIND_TESTS) {
        host->SetRequestedSquadType(SQUAD_HOME_TEST);
        host->StandDownTestSquad();
    } else {
        host->SetRequestedSquadType(SQUAD_ONE_DAY);
        host->StandDownOneDaySquad();
    }
}

CTriangularTournament* TourTriangular(const CTour& tour)
{
    CTriangularTournament* triangular = FindTriangularTournament(tour.mi_secondId);
    if (!triangular)
        AddCareerProblem("tour %d: no triangular tournament %d", tour.mi_id, tour.mi_secondId);
    return triangular;
}

CGroupTournament* TourGroupTournament(const CTour& tour)
{
    CGroupTournament* tournament = IsTourGroupTournament(tour.mi_kind) ? FindGroupTournament(tour.mi_kind) : nullptr;
    if (!tournament)
        AddCareerProblem("tour %d: no group tournament %d", tour.mi_id, tour.mi_kind);
    return tournament;
}

void RunAction(CTour& tour, int32_t type)
{
    switch (type) {
    case TOURACTION_TOURING_SQUAD:
        NameTouringSquads(tour);
        break;
    case TOURACTION_HOST_SQUAD:
        NameHostSquad(tour);
        break;
    case TOURACTION_STAND_DOWN:
        StandDownHost(tour);
        break;
    case TOURACTION_TRIANGULAR_FINALS:
        if (CTriangularTournament* triangular = TourTriangular(tour))
            triangular->MakeFinals();
        break;
    case TOURACTION_SUPER_EIGHT:
        if (CGroupTournament* tournament = TourGroupTournament(tour))
            tournament->MakeSuperEight();
        break;
    case TOURACTION_SEMI_FINALS:
        if (CGroupTournament* tournament = TourGroupTournament(tour))
            tournament->MakeSemiFinals();
        break;
    case TOURACTION_SEMI_FINALS_FROM_GROUPS:
        if (CGroupTournament* tournament = TourGroupTournament(tour))
            tournament->MakeSemiFinalsFromGroups();
        break;
    case TOURACTION_END:
        tour.Finish();
        break;
    default:
        // The schedule's actions became fixtures when the tour was made.
        break;
    }
}

// The series' ranking points and matches go into the nation's row of the
// Test ranking table.
void BookTestRanking(CCompetition& table, int32_t nationId, int32_t matches, int32_t points, int32_t seriesId)
{
    CTableRow* row = table.FindRow(nationId);
    if (!row) {
        AddCareerProblem("series %d: nation %d has no row in table %d; its ranking points are not booked", seriesId,
                         nationId, table.mi_id);
        return;
    }
    AddSaturating(row->mi_testRankingMatches, matches);
    AddSaturating(row->mi_testRankingPoints, points);
}

// A Test series won: the winning nation's coach is a little safer, the
// losing one a little less safe, never pushed below the sacking line by
// this alone. A vacant post keeps its security of 0.
void MoveSeriesSecurity(int32_t winnerId, int32_t loserId)
{
    if (CCountry* winner = FindCountry(winnerId)) {
        if (winner->mi_coachId > 0)
            winner->mf_jobSecurity = std::min(SECURITY_CEILING, winner->mf_jobSecurity + SERIES_WIN_SECURITY);
    }
    if (CCountry* loser = FindCountry(loserId)) {
        if (loser->mf_jobSecurity > SECURITY_FLOOR)
            loser->mf_jobSecurity = std::max(SECURITY_FLOOR, loser->mf_jobSecurity - SERIES_LOSS_SECURITY);
    }
}

void FinishTestSeries(CTour& tour, const CDate& today)
{
    CInternationalSeries* series = FindInternationalSeries(tour.mi_seriesId);
    if (!series) {
        AddCareerProblem("tour %d: no Test series %d to finish", tour.mi_id, tour.mi_seriesId);
        return;
    }
    series->ApplyTestRankingPoints();
    series->mi_state = SERIESSTATE_FINISHED;
    SetSeriesDate(series->mi_endDay, series->mi_endMonth, series->mi_endYear, today);
    if (CCompetition* table = FindCompetition(COMPID_TEST_RANKING)) {
        BookTestRanking(*table, series->mi_side1, series->mi_side1RankingMatches, series->mi_side1RankingPoints,
                        series->mi_id);
        BookTestRanking(*table, series->mi_side2, series->mi_side2RankingMatches, series->mi_side2RankingPoints,
                        series->mi_id);
    } else {
        AddCareerProblem("series %d: no Test ranking table %d; its ranking points are not booked", series->mi_id,
                         COMPID_TEST_RANKING);
    }
    if (series->mi_side1Wins > series->mi_side2Wins)
        MoveSeriesSecurity(series->mi_side1, series->mi_side2);
    else if (series->mi_side2Wins > series->mi_side1Wins)
        MoveSeriesSecurity(series->mi_side2, series->mi_side1);
}

void FinishOneDaySeries(CTour& tour, const CDate& today)
{
    bool found = false;
    for (CInternationalSeries& series : g_InternationalSeries) {
        if (series.mi_id != tour.mi_seriesId)
            continue;
        found = true;
        series.mi_state = SERIESSTATE_FINISHED;
        SetSeriesDate(series.mi_endDay, series.mi_endMonth, series.mi_endYear, today);
        // A plain one-day series has one record with the id; a
        // triangular tournament's three pairs share it.
        if (tour.mi_kind == TOURKIND_ODIS)
            break;
    }
    if (!found)
        AddCareerProblem("tour %d: no one-day series %d to finish", tour.mi_id, tour.mi_seriesId);
}

void ReleaseSquads(CTour& tour)
{
    if (tour.mi_kind == TOURKIND_TESTS) {
        if (CCountry* host = Nation(tour.mi_host, tour, "host")) {
            host->mi_squadType = SQUAD_HOME_TEST;
            host->StandDownTestSquad();
        }
        if (CCountry* touring = Nation(tour.mi_touring, tour, "touring")) {
            touring->mi_squadType = SQUAD_TOURING_TEST;
            touring->StandDownTestSquad();
        }
        return;
    }
    if (tour.mi_kind != TOURKIND_ODIS && tour.mi_kind != TOURKIND_TRIANGULAR)
        return; // a group tournament releases its members when it ends
    std::vector<int32_t> nations = {tour.mi_host, tour.mi_touring};
    if (tour.mi_kind == TOURKIND_TRIANGULAR)
        nations.push_back(tour.mi_third);
    for (int32_t id : nations) {
        if (CCountry* nation = Nation(id, tour, "tour")) {
            nation->mi_squadType = SQUAD_ONE_DAY;
            nation->StandDownOneDaySquad();
        }
    }
}

} // namespace

void RunToursForDay(int32_t seasonId)
{
    NoteCareerStep("RunToursForDay", seasonId);
    // By index: a tour's step adds series and tournaments, never tours, but
    // the list is not held by reference across the calls all the same.
    for (size_t i = 0; i < g_Tours.size(); ++i) {
        CTour& tour = g_Tours[i];
        if (tour.mi_seasonId != seasonId)
            continue;
        if (tour.mi_state != TOURSTATE_SCHEDULED && tour.mi_state != TOURSTATE_UNDER_WAY)
            continue;
        tour.ProcessDay();
    }
}

void CTour::ProcessDay()
{
    const int32_t d = CurrentDate().mi_dayNumber;
    if (d == 0 && !mb_created) {
        if (CreateRecords(*this)) {
            BuildSchedule();
            mb_created = 1;
        }
    }
    // A tour whose records could not be made has nothing to run.
    if (!mb_created)
        return;
    if (d == mi_startDay)
        mi_state = TOURSTATE_UNDER_WAY;
    // A group tournament names its squads the day before it starts, the
    // day its start news is dated (the first day of the season when it
    // starts at once).
    if (IsTourGroupTournament(mi_kind) && d == std::max<int64_t>(int64_t{mi_startDay} - 1, 0)) {
        if (CGroupTournament* tournament = TourGroupTournament(*this)) {
            NoteCareerStep("AssignSquadTypes", tournament->mi_id);
            tournament->AssignSquadTypes();
        }
    }
    // The end of the tour empties the action list: each action is copied
    // before it runs and the size is read again every time.
    for (size_t i = 0; i < mv_actions.size(); ++i) {
        const CTourAction action = mv_actions[i];
        if (int64_t{mi_startDay} + action.mi_dayOffset == d)
            RunAction(*this, action.mi_type);
    }
}

void CTour::Create() { CreateRecords(*this); }

void CTour::BuildSchedule()
{
    const int32_t season = CurrentDate().mi_seasonId;
    CTriangularTournament* triangular = mi_kind == TOURKIND_TRIANGULAR ? TourTriangular(*this) : nullptr;
    for (const CTourAction& action : mv_actions) {
        const int32_t day = SaturateToInt32(int64_t{mi_startDay} + action.mi_dayOffset);
        switch (action.mi_type) {
        case TOURACTION_TEST:
            AddSeriesMatch(*this, true, day, season);
            break;
        case TOURACTION_ONE_DAY_INTERNATIONAL:
            if (mi_kind == TOURKIND_TRIANGULAR) {
                if (triangular) {
                    CCompetitionRound round;
                    round.mi_value = static_cast<int32_t>(triangular->mv_roundDates.size()) + 1;
                    round.mi_competitionId = triangular->mi_id;
                    round.mi_dayNumber = day;
                    triangular->mv_roundDates.push_back(round);
                }
            } else {
                AddSeriesMatch(*this, false, day, season);
            }
            break;
        case TOURACTION_TWENTY_OVER: {
            const std::vector<int32_t> grounds = PickGroundsForCountry(mi_host, {}, 1);
            AddFixture(NewFixture(mi_host, mi_touring, COMPID_INT_T20, FIXTURE_LEAGUE, grounds.front(),
                                  DayNumberToDate(day, season)));
            break;
        }
        case TOURACTION_THREE_DAY_MATCH:
            AddTourMatch(*this, action.mi_type, COMPID_TOUR_3DAY, day, season);
            break;
        case TOURACTION_FOUR_DAY_MATCH:
            AddTourMatch(*this, action.mi_type, COMPID_TOUR_4DAY, day, season);
            break;
        case TOURACTION_ONE_DAY_MATCH:
            AddTourMatch(*this, action.mi_type, COMPID_TOUR_ONEDAY, day, season);
            break;
        default:
            break;
        }
    }
    if (triangular)
        triangular->BuildLeagueSchedule();
}

void CTour::Finish()
{
    mv_actions.clear();
    mi_state = TOURSTATE_FINISHED;
    const CDate today = CurrentDate();
    if (mi_kind == TOURKIND_TESTS)
        FinishTestSeries(*this, today);
    else if (mi_kind == TOURKIND_ODIS || mi_kind == TOURKIND_TRIANGULAR)
        FinishOneDaySeries(*this, today);
    else if (IsTourGroupTournament(mi_kind)) {
        // A tournament that never reached its final (a semi-final without
        // its date) has kept its members' squads: the tour's end sends
        // them home.
        CGroupTournament* tournament = TourGroupTournament(*this);
        if (tournament && tournament->mi_champion <= 0) {
            AddCareerProblem("tour %d: group tournament %d ends without a champion; its squads go home", mi_id,
                             tournament->mi_id);
            tournament->ReleaseMembers();
        }
    }
    ReleaseSquads(*this);
    PostSeriesNews();
}

void CTour::PostSeriesNews()
{
    // A one-day series ends in news as a Test series does; a triangular or
    // group tournament has news of its own.
    if (mi_kind != TOURKIND_TESTS && mi_kind != TOURKIND_ODIS)
        return;
    const CInternationalSeries* series = FindInternationalSeries(mi_seriesId);
    if (!series) {
        AddCareerProblem("tour %d: no series %d for the series news", mi_id, mi_seriesId);
        return;
    }
    // A series whose every match was played had its news the morning after
    // its last match; the tour's end brings news only of one cut short.
    if (!SeriesAllPlayed(*series))
        PostSeriesResultNews(*series);
}

bool SeriesAllPlayed(const CInternationalSeries& series)
{
    return series.mi_matchesScheduled > 0 && series.mi_matchesPlayed >= series.mi_matchesScheduled;
}

namespace {

void PostSeriesResultNewsFor(const CInternationalSeries& series, const CDate& date)
{
    CNewsEvent event;
    if (series.mi_side1Wins == series.mi_side2Wins) {
        event = MakeNewsEvent(NEWS_INTERNATIONAL_SERIES_DRAWN, date);
        event.mv_bindings = {{LINK_NATION, series.mi_side1}, {LINK_NATION, series.mi_side2}};
    } else {
        const bool hostWon = series.mi_side1Wins > series.mi_side2Wins;
        event = MakeNewsEvent(NEWS_INTERNATIONAL_SERIES_WON, date);
        event.mv_bindings = {{LINK_NATION, hostWon ? series.mi_side1 : series.mi_side2},
                             {LINK_NATION, hostWon ? series.mi_side2 : series.mi_side1}};
    }
    event.mv_bindings.push_back({LINK_COMPETITION, series.mi_id});
    CNews::PostEvent(event);
}

} // namespace

void PostSeriesResultNews(const CInternationalSeries& series) { PostSeriesResultNewsFor(series, TomorrowsDate()); }

void DeliverSeriesResultNews(const CInternationalSeries& series)
{
    const CDate today = CurrentDate();
    PostSeriesResultNewsFor(series, today);
    for (CUserCoach& coach : g_UserCoaches)
        coach.DeliverNews(today.mi_day, today.mi_month, today.mi_year);
}

const CTour* FindSeriesTour(int32_t seriesId)
{
    for (const CTour& tour : g_Tours)
        if (tour.mi_seriesId == seriesId && (tour.mi_kind == TOURKIND_TESTS || tour.mi_kind == TOURKIND_ODIS ||
                                             tour.mi_kind == TOURKIND_TRIANGULAR))
            return &tour;
    return nullptr;
}

namespace {

bool IsOneDayTour(const CTour& tour) { return tour.mi_kind == TOURKIND_ODIS || tour.mi_kind == TOURKIND_TRIANGULAR; }

int64_t TourStartKey(const CTour& tour) { return CalendarDayKey(DayNumberToDate(tour.mi_startDay, tour.mi_seasonId)); }

bool IsLiveMatch(int32_t matchId)
{
    return matchId > 0 && std::any_of(g_LiveMatches.begin(), g_LiveMatches.end(), [matchId](const auto& m) {
               return m && m->mi_matchId == matchId;
           });
}

} // namespace

bool IsTourTwentyOver(const CTour& tour, int32_t homeId, int32_t awayId, const CDate& date)
{
    if (!IsOneDayTour(tour) || homeId != tour.mi_host || awayId != tour.mi_touring)
        return false;
    const int64_t start = TourStartKey(tour);
    const int64_t day = CalendarDayKey(date);
    if (day < start)
        return false;
    return std::none_of(g_Tours.begin(), g_Tours.end(), [&](const CTour& next) {
        const int64_t nextStart = TourStartKey(next);
        return &next != &tour && IsOneDayTour(next) && next.mi_host == tour.mi_host &&
               next.mi_touring == tour.mi_touring && nextStart > start && nextStart <= day;
    });
}

int TourTwentyOverCount(const CTour& tour)
{
    return static_cast<int>(std::count_if(g_Fixtures.begin(), g_Fixtures.end(), [&tour](const CFixture& f) {
        return f.mi_competitionId == COMPID_INT_T20 && f.m_date.mi_seasonId == tour.mi_seasonId &&
               IsTourTwentyOver(tour, f.mi_homeId, f.mi_awayId, f.m_date);
    }));
}

bool TourHasInternationalsLeft(const CTour& tour)
{
    const int64_t today = CalendarDayKey(CurrentDate());
    return std::any_of(g_Fixtures.begin(), g_Fixtures.end(), [&](const CFixture& f) {
        const bool ours = f.mi_competitionId == tour.mi_seriesId ||
                          (f.mi_competitionId == COMPID_INT_T20 && f.m_date.mi_seasonId == tour.mi_seasonId &&
                           IsTourTwentyOver(tour, f.mi_homeId, f.mi_awayId, f.m_date));
        return ours && (CalendarDayKey(f.m_date) >= today || IsLiveMatch(f.mi_matchId));
    });
}

int32_t PickTourMatchHost(int32_t nationId, int32_t actionType, int32_t dayNumber)
{
    // Only this season's fixtures can clash: day numbers start again every
    // season.
    const int32_t season = CurrentDate().mi_seasonId;
    std::vector<int32_t> candidates;
    for (const CTeam& club : g_Teams) {
        if (club.mi_countryId != nationId || !IsFullClub(club.mi_id))
            continue;
        bool busy = false;
        for (const CFixture& f : g_Fixtures) {
            if (f.mi_homeId != club.mi_id && f.mi_awayId != club.mi_id)
                continue;
            if (f.m_date.mi_seasonId != season)
                continue;
            if (Clashes(f.m_date.mi_dayNumber, IsMultiDayFixture(f.mi_competitionId), actionType, dayNumber)) {
                busy = true;
                break;
            }
        }
        if (!busy)
            candidates.push_back(club.mi_id);
    }
    if (candidates.empty())
        return -1;
    return candidates[static_cast<size_t>(GameRand()) % candidates.size()];
}

void RequestNationalSquad(int32_t nationId, int32_t request, int32_t otherNationId, int32_t format,
                          int32_t twentyOverMatches)
{
    const bool groupTournament = request >= FIRST_GROUP_REQUEST && request <= LAST_GROUP_REQUEST;
    int32_t type = 0;
    if (groupTournament)
        type = NEWS_INTERNATIONAL_SQUAD_TOURNAMENT;
    else if (request == REQUEST_TOURING && format == FORMAT_TESTS)
        type = NEWS_INTERNATIONAL_SQUAD_TOUR_TEST;
    else if (request == REQUEST_TOURING && format == FORMAT_ONE_DAY)
        type = NEWS_INTERNATIONAL_SQUAD_TOUR_ODI;
    else if (request == REQUEST_HOME && format == FORMAT_TESTS)
        type = NEWS_INTERNATIONAL_SQUAD_HOME_TEST;
    else if (request == REQUEST_HOME && format == FORMAT_ONE_DAY)
        type = NEWS_INTERNATIONAL_SQUAD_HOME_ODI;
    if (type == 0) {
        AddCareerProblem("squad request %d in format %d for nation %d is no request; nobody is asked", request,
                         format, nationId);
        return;
    }
    std::vector<int> coaches;
    for (size_t i = 0; i < g_UserCoaches.size(); ++i) {
        if (g_UserCoaches[i].m_coach.mi_countryId == nationId)
            coaches.push_back(static_cast<int>(i));
    }
    // An empty list would reach every user coach.
    if (coaches.empty())
        return;
    // Dated today: the coach is asked now, and an item must never read a
    // day the career has not reached.
    CNewsEvent event = MakeNewsEvent(type, CurrentDate());
    event.mv_bindings.push_back({LINK_NATION, nationId});
    if (groupTournament)
        event.mv_bindings.push_back({LINK_COMPETITION, request});
    event.mv_bindings.push_back({LINK_NATION, otherNationId});
    // The opponent is the second side the texts name.
    event.mi_team2 = otherNationId;
    event.mi_number1 = twentyOverMatches;
    CNews::PostEvent(event, coaches);
}
