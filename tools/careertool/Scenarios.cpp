// careertool run --scenario NAME [--check-tour]: one tour made in memory and
// added to the new career before its first day, so that the day advance
// creates its records and fixtures on day 0 and the match engine plays it.
// The tour replaces the calendar of the game's data, for testing only: it
// is the career's one tour, so its records and fixtures stand alone. Or,
// with drawn-final, no tour but a state of the career that a seed would
// only bring about by chance.
//
//   tour-tests   England in Australia: squads, a three-day match against a
//                state side, two Tests, the host stood down, the end.
//   tour-odis    the same with a one-day match and three one-day
//                internationals.
//   triangular   England and India in Australia: each pair meets twice,
//                then two finals between the top two.
//   group        group tournament 506 in Australia: nations 1 to 8 in two
//                groups of four, semi-finals from the groups, a final. The
//                tournament and the competitions 505 and 506 are made in
//                memory when the world lacks them.
//   ground-clash tour-tests, and on the day the tour is made a twenty-over
//                international between India and Pakistan put into the
//                schedule at the first Test's ground on the Test's second
//                day, past the booking that would send it to a free ground,
//                as a schedule from before that rule may hold it: the
//                season checks refuse the season.
//   tour-late    England in Australia from day 150 of the first season:
//                squads and a Test, then a second Test, the host stood
//                down and the end on days past the season's last, which
//                never come: a tour left unfinished, for its checks.
//   drawn-final  no tour: the first final of a domestic competition of
//                more than a day that the run reaches (without --event,
//                the cup final of the first October season) is cut to its
//                first day. While the day advance runs on the final's day,
//                until the final's match is made, the competition's match
//                length is one day; the tours of the data stay as they
//                are. The final's first close of play is then its last,
//                and one day's overs are too few for a result (that
//                takes three innings at the least), so it ends drawn on
//                the field whatever the seed; a final must have a
//                winner, so the first innings decide it (on the higher
//                total, or on the run rate should the totals stand level
//                at the close).
//
// drawn-final prints the final's match the day it is made, its result the
// day it is booked, and both again at the end of the run, with whether the
// first innings decided it.
//
// After each day the tour's matches booked that day are followed by the
// series' status and the two nations' rows of the ranking table (500 for
// Tests, 501 for one-day internationals). At the end: the tour's state, its
// series, tournaments and ranking rows, its news and the players of its
// nations still on national duty (and how many of them are of nations on
// another tour still running). --check-tour adds the faults of the rules a
// finished tour keeps (CheckTour, Internationals.cpp), the same rules the
// season checks apply to every tour of the season that ended: every tour
// fixture played, every series of the tour finished (501) with all its
// matches played, the tour finished (1004), the Test series' news, the
// triangular's winner, the group tournament's champion, history line and
// news 6507, no player of the tour's nations left on national duty unless
// his nation is on another tour still running.
#include "CareerTool.h"

#include "career/ScenarioTours.h"

#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Fixture.h"
#include "world/International.h"
#include "world/Player.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t GROUP_TOURNAMENT = 506;
constexpr int32_t GROUP_POINTS_COMPETITION = 505;

// drawn-final: the final found on its day, and its match once made.
struct CDrawnFinal {
    int32_t mi_fixture = 0;       // its fixture number, while its match is to be made
    int32_t mi_competitionId = 0;
    int32_t mi_ownLength = 0;     // the competition's match length, while it stands cut
    bool mb_cut = false;
    int32_t mi_matchId = 0;
    // What was printed the day the match was made and the day it was booked.
    std::string ms_match;
    std::string ms_result;
    bool mb_booked = false;
};

struct CScenario {
    std::string ms_name;
    int32_t mi_tourId = 0;
    std::set<int32_t> m_reported; // matches whose booking was printed
    bool mb_drawnFinal = false;
    CDrawnFinal m_final;
    bool mb_groundClash = false; // ground-clash: its fixture still to be put in
};

CScenario g_scenario;

int32_t NationByName(const char* name)
{
    for (const CCountry& nation : g_Countries) {
        if (std::strcmp(nation.ms_name, name) == 0)
            return nation.mi_id;
    }
    return 0;
}

const char* NationName(int32_t id)
{
    const CCountry* nation = FindCountry(id);
    return nation ? nation->ms_name : "none";
}

CTour* ScenarioTour() { return g_scenario.mi_tourId > 0 ? FindTour(g_scenario.mi_tourId) : nullptr; }

// An international one-day competition beside the group tournament: its
// points, its team list and (empty) history.
CCompetition GroupCompetition(int32_t id, const char* name, const char* shortName, int32_t winPoints)
{
    CCompetition c;
    c.mi_id = id;
    std::snprintf(c.ms_name, sizeof c.ms_name, "%s", name);
    std::snprintf(c.ms_shortName, sizeof c.ms_shortName, "%s", shortName);
    c.mi_state = 1;
    c.mi_leadCompetition = id;
    c.mb_champion = 1;
    c.mi_format = 1;
    c.mi_matchType = 2;   // one-day internationals
    c.mi_matchLength = 50;
    c.mi_winPoints = winPoints;
    c.mi_tiePoints = winPoints / 2;
    c.mi_drawPoints = winPoints / 2;
    c.mi_lossPoints = 0;
    for (int32_t nation = 1; nation <= 8; ++nation)
        c.mi_teamIds[c.mi_numTeams++] = nation;
    return c;
}

// Tournament 506: nations 1 to 4 in group 1 (matchdays on offsets 0, 2, 4),
// 5 to 8 in group 2 (1, 3, 5), semi-finals on 7 and 8, the final on 10.
CGroupTournament GroupTournament()
{
    CGroupTournament t;
    t.mi_id = GROUP_TOURNAMENT;
    t.mi_numGroups = 2;
    for (int g = 0; g < 2; ++g) {
        CTournamentGroup group;
        for (int matchday = 0; matchday < 3; ++matchday) {
            for (int match = 0; match < 2; ++match) {
                CCompetitionRound round;
                round.mi_value = static_cast<int32_t>(group.mv_rounds.size()) + 1;
                round.mi_competitionId = GROUP_TOURNAMENT;
                round.mi_dayNumber = 2 * matchday + g;
                group.mv_rounds.push_back(round);
            }
        }
        t.mv_groups.push_back(group);
        for (int member = 0; member < 4; ++member)
            t.mv_memberSources.push_back({g + 1, MEMBER_SOURCE_NATION_BASE + 4 * g + member + 1, 0});
    }
    t.mv_semiFinalRounds = {{1, GROUP_TOURNAMENT, 7}, {2, GROUP_TOURNAMENT, 8}};
    t.mv_finalRounds = {{1, GROUP_TOURNAMENT, 10}};
    return t;
}

bool Refuse(const std::string& message)
{
    std::fprintf(stderr, "careertool: %s\n", message.c_str());
    return false;
}

const CMatch* FinishedMatch(int32_t id)
{
    for (const std::unique_ptr<CMatch>& match : g_FinishedMatches) {
        if (match && match->mi_matchId == id)
            return match.get();
    }
    return nullptr;
}

const CMatch* LiveMatch(int32_t id)
{
    for (const std::unique_ptr<CMatch>& match : g_LiveMatches) {
        if (match && match->mi_matchId == id)
            return match.get();
    }
    return nullptr;
}

// ------------------------------------------------------------ drawn-final

// Today's final of a domestic competition of more than a day, its match
// still to be made.
CFixture* TodaysDomesticFinal()
{
    const CDate& today = g_pCalendar->m_date;
    for (CFixture& f : g_Fixtures) {
        if (f.mi_stage != FIXTURE_FINAL || f.mi_competitionId >= COMPID_TEST_RANKING || f.mi_matchId != 0 ||
            f.m_date.mi_day != today.mi_day || f.m_date.mi_month != today.mi_month ||
            f.m_date.mi_year != today.mi_year)
            continue;
        const CCompetition* c = FindCompetition(f.mi_competitionId);
        if (c && IsMultiDayType(c->mi_matchType) && PlayableMatchLength(c->mi_matchType, c->mi_matchLength) > 1)
            return &f;
    }
    return nullptr;
}

// "Kestrelbay Cup final, season 365: match 201, Victoria Ironbarks v
// Queensland Cyclones, 1 day of 4".
std::string FinalText(const CMatch& match, const CDrawnFinal& final)
{
    const CCompetition* c = FindCompetition(final.mi_competitionId);
    char text[320];
    std::snprintf(text, sizeof text, "%s final, season %d: match %d, %s v %s, %d day%s of %d", c ? c->ms_name : "?",
                  match.mi_seasonId, match.mi_matchId, match.GetSideName(match.mi_homeId),
                  match.GetSideName(match.mi_awayId), match.mi_length, match.mi_length == 1 ? "" : "s",
                  c ? PlayableMatchLength(c->mi_matchType, c->mi_matchLength) : 0);
    return text;
}

// A final decided on the first innings: the close of its last day came
// without a result (or, in its last innings, with the aggregates level).
bool DecidedOnFirstInnings(const CMatch& match)
{
    return match.mi_margin == MARGIN_FIRST_INNINGS || match.mi_margin == MARGIN_FIRST_INNINGS_RUN_RATE;
}

std::string FinalResultText(const CMatch& match)
{
    std::string text = DecidedOnFirstInnings(match) ? "drawn on the field, decided on first innings: "
                                                    : "not decided on first innings: ";
    return text + match.GetSituationText();
}

void PrintDrawnFinalDay()
{
    CDrawnFinal& final = g_scenario.m_final;
    if (final.mi_matchId == 0 || final.mb_booked)
        return;
    const CMatch* finished = FinishedMatch(final.mi_matchId);
    const CMatch* match = finished ? finished : LiveMatch(final.mi_matchId);
    if (!match)
        return;
    if (final.ms_match.empty()) {
        final.ms_match = FinalText(*match, final);
        std::printf("  scenario drawn-final: made %s\n", final.ms_match.c_str());
    }
    if (finished) {
        final.mb_booked = true;
        final.ms_result = FinalResultText(*match);
        std::printf("  scenario drawn-final: booked match %d, %s\n", match->mi_matchId, final.ms_result.c_str());
    }
}

// The final as it was made and booked (a change of season has since folded
// its match into its fixture).
void FinishDrawnFinal()
{
    const CDrawnFinal& final = g_scenario.m_final;
    if (final.ms_match.empty())
        std::printf("scenario drawn-final: no domestic final reached\n");
    else
        std::printf("scenario drawn-final: %s: %s\n", final.ms_match.c_str(),
                    final.mb_booked ? final.ms_result.c_str() : "still live");
}

void PrintRankingRows(int32_t tableId, const std::vector<int32_t>& nations)
{
    CCompetition* table = FindCompetition(tableId);
    if (!table) {
        std::printf("    table %d: missing\n", tableId);
        return;
    }
    for (int32_t nation : nations) {
        const CTableRow* row = table->FindRow(nation);
        if (!row) {
            std::printf("    table %d: %s: no row\n", tableId, NationName(nation));
            continue;
        }
        const bool test = tableId == COMPID_TEST_RANKING;
        std::printf("    table %d: %s: w %d d %d t %d l %d, ranking points %d in %d matches\n", tableId,
                    NationName(nation), row->mi_wins, row->mi_draws, row->mi_ties, row->mi_losses,
                    test ? row->mi_testRankingPoints : row->mi_odiRankingPoints,
                    test ? row->mi_testRankingMatches : row->mi_odiRankingMatches);
    }
}

void PrintSeries(const CInternationalSeries& s)
{
    std::printf("    series %d (%s v %s): state %d, played %d of %d, %d-%d, draws %d, ties %d, ranking %d/%d and "
                "%d/%d: %s\n",
                s.mi_id, NationName(s.mi_side1), NationName(s.mi_side2), s.mi_state, s.mi_matchesPlayed,
                s.mi_matchesScheduled, s.mi_side1Wins, s.mi_side2Wins, s.mi_draws, s.mi_ties,
                s.mi_side1RankingPoints, s.mi_side1RankingMatches, s.mi_side2RankingPoints,
                s.mi_side2RankingMatches, s.GetStatusText().c_str());
}

// The series, tournament and ranking rows that one booked match changes.
void PrintStandings(const CTour& tour, int32_t competitionId)
{
    if (tour.mi_kind >= GROUP_POINTS_COMPETITION) {
        const CGroupTournament* t = FindGroupTournament(tour.mi_kind);
        if (!t)
            return;
        std::printf("    tournament %d: stage %d, semi-finalists %d %d %d %d, finalists %d %d, champion %d\n", t->mi_id,
                    t->mi_stage, t->mi_semiFinalists[0], t->mi_semiFinalists[1], t->mi_semiFinalists[2],
                    t->mi_semiFinalists[3], t->mi_finalists[0], t->mi_finalists[1], t->mi_champion);
        return;
    }
    if (competitionId >= COMPID_TOUR_3DAY && competitionId <= COMPID_TOUR_4DAY)
        return;
    if (tour.mi_kind == TOURKIND_TRIANGULAR) {
        if (const CTriangularTournament* t = FindTriangularTournament(tour.mi_secondId))
            std::printf("    triangular %d: %s\n", t->mi_id, t->GetStatusText().c_str());
    }
    for (const CInternationalSeries& s : g_InternationalSeries) {
        if (s.mi_id == competitionId)
            PrintSeries(s);
    }
    PrintRankingRows(competitionId % 2 != 0 ? COMPID_TEST_RANKING : COMPID_ODI_RANKING, TourNations(tour));
}

void PrintNews(int32_t type)
{
    for (const CUserCoach& user : g_UserCoaches) {
        for (const CNewsItem& item : user.mv_inbox) {
            if (item.mi_newsType == type)
                std::printf("    news %d on %02d/%02d/%d: %s\n", type, item.mi_day, item.mi_month, item.mi_year,
                            item.ms_headline.c_str());
        }
    }
}

// Whether the news about the series or tournament reached an inbox in the
// run: an inbox holds the last fifty items only.
void PrintNewsSeen(const CInternationalWatch& watch, const CTour& tour, int32_t type, int32_t competitionId)
{
    const bool seen = watch.NewsSeen(type, competitionId, tour.mi_seasonId, tour.mi_seasonId + 1);
    std::printf("    news %d about competition %d: %s\n", type, competitionId, seen ? "seen" : "not seen");
}

} // namespace

bool AddScenario(const std::string& name)
{
    g_scenario = CScenario();
    if (!g_pCalendar)
        return Refuse("no calendar for the scenario");
    if (name == DRAWN_FINAL_SCENARIO) {
        g_scenario.ms_name = name;
        g_scenario.mb_drawnFinal = true;
        std::printf("scenario %s: the first domestic final reached is cut to its first day\n", name.c_str());
        return true;
    }
    const int32_t australia = NationByName("Australia");
    const int32_t england = NationByName("England");
    const int32_t india = NationByName("India");
    if (australia == 0 || england == 0 || india == 0)
        return Refuse("the world lacks Australia, England or India for the scenario");
    g_Tours.clear();
    CTour tour;
    struct CNamedTour {
        const char* name;
        ScenarioTourKind kind;
    };
    constexpr CNamedTour NAMED[] = {{"tour-tests", SCENARIO_TOUR_TESTS},
                                    {GROUND_CLASH_SCENARIO, SCENARIO_TOUR_TESTS},
                                    {"tour-odis", SCENARIO_TOUR_ODIS},
                                    {"triangular", SCENARIO_TRIANGULAR},
                                    {"tour-late", SCENARIO_TOUR_LATE}};
    const CNamedTour* named = nullptr;
    for (const CNamedTour& n : NAMED)
        if (name == n.name)
            named = &n;
    if (named) {
        tour = MakeScenarioTour(named->kind, australia, england, named->kind == SCENARIO_TRIANGULAR ? india : 0);
    } else if (name == "group") {
        for (int32_t nation = 1; nation <= 8; ++nation) {
            if (!FindCountry(nation))
                return Refuse("the world lacks nation " + std::to_string(nation) + " for the group scenario");
        }
        if (!FindGroupTournament(GROUP_TOURNAMENT))
            g_GroupTournaments.push_back(GroupTournament());
        if (!FindCompetition(GROUP_POINTS_COMPETITION))
            g_Competitions.push_back(GroupCompetition(GROUP_POINTS_COMPETITION, "Nations Trophy", "NTr", 2));
        if (!FindCompetition(GROUP_TOURNAMENT))
            g_Competitions.push_back(GroupCompetition(GROUP_TOURNAMENT, "Nations Cup", "NCup", 4));
        tour = NewScenarioTour(GROUP_TOURNAMENT, australia, 0, 10,
                       {{TOURACTION_SEMI_FINALS_FROM_GROUPS, 6, 0}, {TOURACTION_END, 12, 0}});
    } else {
        return Refuse("--scenario takes tour-tests, tour-odis, triangular and group, or tour-late, " +
                      std::string(GROUND_CLASH_SCENARIO) + " or " + DRAWN_FINAL_SCENARIO + ", not \"" + name + "\"");
    }
    g_Tours.push_back(tour);
    g_scenario.ms_name = name;
    g_scenario.mb_groundClash = name == GROUND_CLASH_SCENARIO;
    g_scenario.mi_tourId = tour.mi_id;
    std::printf("scenario %s: tour %d, kind %d, host %s, touring %s", name.c_str(), tour.mi_id, tour.mi_kind,
                NationName(tour.mi_host), tour.mi_touring > 0 ? NationName(tour.mi_touring) : "none");
    if (tour.mi_third > 0)
        std::printf(", third %s", NationName(tour.mi_third));
    std::printf(", season %d, start day %d, actions:", tour.mi_seasonId, tour.mi_startDay);
    for (const CTourAction& action : tour.mv_actions)
        std::printf(" %d@%d", action.mi_type, action.mi_dayOffset);
    std::printf("\n");
    return true;
}

void ScenarioBeforeCall()
{
    CDrawnFinal& final = g_scenario.m_final;
    if (!g_scenario.mb_drawnFinal || final.mi_matchId != 0 || !g_pCalendar)
        return;
    CFixture* f = TodaysDomesticFinal();
    CCompetition* c = f ? FindCompetition(f->mi_competitionId) : nullptr;
    if (!c)
        return;
    final.mi_fixture = f->mi_fixtureNumber;
    final.mi_competitionId = c->mi_id;
    final.mi_ownLength = c->mi_matchLength;
    final.mb_cut = true;
    c->mi_matchLength = 1;
}

namespace {

// ground-clash: once the tour has made its fixtures, a twenty-over
// international between two nations of no tour at the first Test's ground
// on the Test's second day, appended as it stands.
void PutInTheClashingMatch()
{
    const CTour* tour = ScenarioTour();
    if (!tour || !tour->mb_created)
        return;
    g_scenario.mb_groundClash = false;
    const CFixture* test = nullptr;
    for (const CFixture& f : g_Fixtures)
        if (f.mi_competitionId == tour->mi_seriesId && (!test || CalendarDayKey(f.m_date) < CalendarDayKey(test->m_date)))
            test = &f;
    const int32_t india = NationByName("India");
    const int32_t pakistan = NationByName("Pakistan");
    if (!test || india == 0 || pakistan == 0) {
        std::printf("scenario %s: no Test, India or Pakistan; nothing put in\n", GROUND_CLASH_SCENARIO);
        return;
    }
    CFixture clash;
    clash.mi_homeId = india;
    clash.mi_awayId = pakistan;
    clash.mi_competitionId = COMPID_INT_T20;
    clash.mi_stage = FIXTURE_LEAGUE;
    clash.mi_status = FIXTURE_SCHEDULED;
    clash.mi_groundId = test->mi_groundId;
    clash.m_date = test->m_date;
    clash.m_date.NextDay();
    clash.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
    g_Fixtures.push_back(clash);
    std::printf("scenario %s: fixture %d, India v Pakistan, at ground %d on %s, the first Test's second day\n",
                GROUND_CLASH_SCENARIO, clash.mi_fixtureNumber, clash.mi_groundId, FormatDate(clash.m_date));
}

} // namespace

void ScenarioAfterCall()
{
    if (g_scenario.mb_groundClash)
        PutInTheClashingMatch();
    CDrawnFinal& final = g_scenario.m_final;
    if (!final.mb_cut)
        return;
    final.mb_cut = false;
    if (CCompetition* c = FindCompetition(final.mi_competitionId))
        c->mi_matchLength = final.mi_ownLength;
    const CFixture* f = FindFixture(final.mi_fixture);
    if (f && f->mi_matchId > 0)
        final.mi_matchId = f->mi_matchId;
}

void PrintScenarioDay()
{
    if (g_scenario.mb_drawnFinal) {
        PrintDrawnFinalDay();
        return;
    }
    const CTour* tour = ScenarioTour();
    if (!tour)
        return;
    for (const CFixture& f : g_Fixtures) {
        if (!IsTourFixture(f, *tour) || f.mi_matchId <= 0 || g_scenario.m_reported.count(f.mi_matchId))
            continue;
        const CMatch* match = FinishedMatch(f.mi_matchId);
        if (!match)
            continue;
        g_scenario.m_reported.insert(f.mi_matchId);
        std::printf("  tour match %d (competition %d, stage %d): %s v %s: %s\n", f.mi_matchId, f.mi_competitionId,
                    f.mi_stage, SideText(f.mi_homeId).c_str(), SideText(f.mi_awayId).c_str(),
                    match->GetSituationText());
        PrintStandings(*tour, f.mi_competitionId);
    }
}

int32_t FinishScenario(bool check, const CInternationalWatch& watch, std::vector<std::string>& faults)
{
    if (g_scenario.mb_drawnFinal) {
        FinishDrawnFinal();
        return 0;
    }
    const CTour* tour = ScenarioTour();
    if (!tour)
        return 0;
    std::printf("scenario %s: tour %d state %d, created %d\n", g_scenario.ms_name.c_str(), tour->mi_id,
                tour->mi_state, tour->mb_created);
    int fixtures = 0;
    int played = 0;
    for (const CFixture& f : g_Fixtures) {
        if (IsTourFixture(f, *tour)) {
            ++fixtures;
            played += IsPlayedFixture(f) ? 1 : 0;
        }
    }
    std::printf("  tour fixtures: %d, played %d\n", fixtures, played);

    const std::vector<int32_t> nations = TourNations(*tour);
    if (tour->mi_kind < GROUP_POINTS_COMPETITION) {
        for (const CInternationalSeries& s : g_InternationalSeries) {
            if (s.mi_id == tour->mi_seriesId)
                PrintSeries(s);
        }
        PrintRankingRows(COMPID_TEST_RANKING, nations);
        PrintRankingRows(COMPID_ODI_RANKING, nations);
    }
    if (tour->mi_kind == TOURKIND_TESTS) {
        PrintNews(6001);
        PrintNews(6002);
        PrintNewsSeen(watch, *tour, 6001, tour->mi_seriesId);
        PrintNewsSeen(watch, *tour, 6002, tour->mi_seriesId);
    }
    if (tour->mi_kind == TOURKIND_TRIANGULAR) {
        if (const CTriangularTournament* t = FindTriangularTournament(tour->mi_secondId)) {
            std::printf("  triangular %d: %s\n", t->mi_id, t->GetStatusText().c_str());
            for (const CTableRow& row : t->mv_table)
                std::printf("    %s: w %d t %d l %d, points %d\n", NationName(row.mi_teamId), row.mi_wins, row.mi_ties,
                            row.mi_losses, row.mi_points);
        }
    }
    if (tour->mi_kind >= GROUP_POINTS_COMPETITION) {
        const CGroupTournament* t = FindGroupTournament(tour->mi_kind);
        const int32_t champion = t ? t->mi_champion : 0;
        std::printf("  tournament %d: stage %d, champion %s, runner-up %s\n", tour->mi_kind, t ? t->mi_stage : 0,
                    champion > 0 ? NationName(champion) : "none",
                    t && t->mi_runnerUp > 0 ? NationName(t->mi_runnerUp) : "none");
        if (const CCompetition* competition = FindCompetition(tour->mi_kind)) {
            for (const CCompetitionHistoryEntry& e : competition->mv_history)
                std::printf("    history: season %d, competition %d, winner %s, runner-up %s\n", e.mi_seasonId,
                            e.mi_competitionId, NationName(e.mi_winner), NationName(e.mi_runnerUp));
        }
        PrintNews(6507);
        PrintNewsSeen(watch, *tour, 6507, tour->mi_kind);
    }
    // Those of nations on another tour still running are not the tour's to
    // release.
    const std::set<int32_t> elsewhere = NationsOnOtherTours(*tour);
    int onDuty = 0;
    int onOtherTours = 0;
    for (const CPlayer& p : g_Players) {
        if (p.mb_onNationalDuty && std::find(nations.begin(), nations.end(), p.mi_nationality) != nations.end()) {
            ++onDuty;
            onOtherTours += elsewhere.count(p.mi_nationality) ? 1 : 0;
        }
    }
    std::printf("  players of the tour's nations on national duty: %d, %d of them of nations on another tour\n",
                onDuty, onOtherTours);
    if (!check)
        return 0;
    const int32_t count = CheckTour(*tour, watch, faults);
    std::printf("  tour checks: %d faults\n", count);
    return count;
}
