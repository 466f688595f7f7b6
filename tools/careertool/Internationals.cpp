// International cricket through a career run: the matches, national duty
// and news a season watch sees day by day, each season's international
// section of the summary, the career's figures at the end, and the rules a
// finished tour must keep (see CareerTool.h).
#include "CareerTool.h"

#include "career/News.h"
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
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The series and triangulars have ids from 600.
constexpr int32_t FIRST_SERIES = 600;
// The news about a Test series' end and a group tournament's champion.
constexpr int32_t SERIES_NEWS_TYPES[] = {NEWS_INTERNATIONAL_SERIES_WON, NEWS_INTERNATIONAL_SERIES_DRAWN};
// EndDay records just these types, so a type that CheckTour asks NewsSeen about must be listed
// here too, or the check can find no sighting of it.
constexpr int32_t WATCHED_NEWS_TYPES[] = {NEWS_INTERNATIONAL_SERIES_WON, NEWS_INTERNATIONAL_SERIES_DRAWN,
                                          NEWS_INTERNATIONAL_TOURNAMENT_WON};
// The unplayed fixtures a fault names before it only counts the rest.
constexpr size_t UNPLAYED_NAMED = 4;
// The quarter day averages in the leap years. PrintCareerFigures divides the days watched by this,
// so 1461 days make exactly 4.00 years.
constexpr double DAYS_A_YEAR = 365.25;

// An id that FindCountry does not know prints as "none", so callers can pass an unset side
// straight into their text.
const char* CountryLabel(int32_t id)
{
    const CCountry* nation = FindCountry(id);
    return nation ? nation->ms_name : "none";
}

// The kind of international a match's competition id makes it.
enum class CIntlKind { NONE, TEST, SERIES_ODI, TRIANGULAR_ODI, TOURNAMENT_ODI, TWENTY_OVER, TOUR_MATCH };

// The tests run in order and the first that fits decides. An id that fits none gives NONE, and
// MatchBooked then leaves the match out of the figures altogether.
CIntlKind KindOfCompetition(int32_t id)
{
    if (id >= COMPID_TOUR_3DAY && id <= COMPID_TOUR_4DAY)
        return CIntlKind::TOUR_MATCH;
    if (id == COMPID_INT_T20)
        return CIntlKind::TWENTY_OVER;
    // From here up the parity of the id separates the formats: 601 is a Test series, while 602 is
    // one-day cricket, triangular if FindTriangularTournament knows the id and a plain series if
    // it does not.
    if (id >= FIRST_SERIES) {
        if (id % 2 != 0)
            return CIntlKind::TEST;
        return FindTriangularTournament(id) ? CIntlKind::TRIANGULAR_ODI : CIntlKind::SERIES_ODI;
    }
    if (IsGroupTournamentId(id))
        return CIntlKind::TOURNAMENT_ODI;
    return CIntlKind::NONE;
}

// A plain scan of the finished matches still held, stepping over null entries. IsPlayedFixture
// needs it for a match that is over while its fixture's status does not say so yet.
bool HeldFinished(int32_t matchId)
{
    for (const std::unique_ptr<CMatch>& match : g_FinishedMatches) {
        if (match && match->mi_matchId == matchId)
            return true;
    }
    return false;
}

std::string Ratio(int64_t runs, int64_t wickets)
{
    // With no wicket down there is no average, so a dash is printed instead of dividing by zero.
    // Otherwise 905 runs for 30 wickets give "30.17".
    if (wickets <= 0)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(runs) / static_cast<double>(wickets));
    return text;
}

std::string Share(int part, int whole)
{
    if (whole <= 0)
        return "-";
    char text[32];
    // The 100.0 comes first so that the whole expression is computed in floating point; part /
    // whole on its own would be an integer division. 3 of 12 gives "25.0 %".
    std::snprintf(text, sizeof text, "%.1f %%", 100.0 * part / whole);
    return text;
}

// The game's own rating of a ranking row: points per match, whole numbers.
int32_t RowRating(int32_t points, int32_t matches) { return matches < 1 ? 0 : points / matches; }

// The first competition link wins. The result becomes half of the key in m_newsSeen, so watched
// items without such a link are all filed under competition 0.
int32_t CompetitionBinding(const std::vector<CNewsBinding>& bindings)
{
    for (const CNewsBinding& b : bindings) {
        if (b.mi_kind == LINK_COMPETITION)
            return b.mi_id;
    }
    return 0;
}

bool IsWatchedNews(int32_t type)
{
    return std::find(std::begin(WATCHED_NEWS_TYPES), std::end(WATCHED_NEWS_TYPES), type) !=
           std::end(WATCHED_NEWS_TYPES);
}

// What the tour's fixtures came to.
struct CTourFixtures {
    int mi_made = 0;
    int mi_played = 0;
    // These point into g_Fixtures and own nothing, so they must be used before that table changes.
    // Each fixture made is either counted as played or listed here.
    std::vector<const CFixture*> mv_unplayed;
};

CTourFixtures CountTourFixtures(const CTour& tour)
{
    CTourFixtures count;
    for (const CFixture& f : g_Fixtures) {
        if (!IsTourFixture(f, tour))
            continue;
        ++count.mi_made;
        if (IsPlayedFixture(f))
            ++count.mi_played;
        else
            count.mv_unplayed.push_back(&f);
    }
    return count;
}

// A tour's outcome as the game states it: the series' status text, the
// triangular's, or the group tournament's champion and runner-up.
std::string TourResult(const CTour& tour)
{
    // Tested before any lookup, so that a tour which never came about is not reported as having
    // lost its series or tournament.
    if (!tour.mb_created)
        return "not created";
    // mi_kind holds either a TOURKIND_ value or the id of a group tournament itself. This test has
    // to settle which it is before the field can be used to look anything up.
    if (IsGroupTournamentId(tour.mi_kind)) {
        const CGroupTournament* t = FindGroupTournament(tour.mi_kind);
        if (!t)
            return "no tournament " + std::to_string(tour.mi_kind);
        if (t->mi_champion <= 0)
            return "no champion (stage " + std::to_string(t->mi_stage) + ")";
        return std::string("champion ") + CountryLabel(t->mi_champion) + ", runner-up " + CountryLabel(t->mi_runnerUp);
    }
    if (tour.mi_kind == TOURKIND_TRIANGULAR) {
        const CTriangularTournament* t = FindTriangularTournament(tour.mi_secondId);
        return t ? t->GetStatusText() : "no triangular " + std::to_string(tour.mi_secondId);
    }
    const CInternationalSeries* s = FindInternationalSeries(tour.mi_seriesId);
    return s ? s->GetStatusText() : "no series " + std::to_string(tour.mi_seriesId);
}

void PrintRankingTable(int32_t id, const char* what)
{
    CCompetition* table = FindCompetition(id);
    if (!table) {
        std::printf("    table %d (%s): missing\n", id, what);
        return;
    }
    std::printf("    table %d (%s):%s\n", id, what, table->mv_table.empty() ? " no rows" : "");
    // A row carries both Test and one-day ranking figures whichever table it sits in, so the
    // table's id decides which pair of fields is read.
    const bool test = id == COMPID_TEST_RANKING;
    // The rows as the table holds them: ordered by rating only once the
    // yearly rebuild has run.
    int place = 0;
    for (const CTableRow& row : table->mv_table) {
        const int32_t points = test ? row.mi_testRankingPoints : row.mi_odiRankingPoints;
        const int32_t matches = test ? row.mi_testRankingMatches : row.mi_odiRankingMatches;
        std::printf("      %2d. %s: rating %d, matches %d, points %d, w %d d %d t %d l %d\n", ++place,
                    CountryLabel(row.mi_teamId), RowRating(points, matches), matches, points, row.mi_wins,
                    row.mi_draws, row.mi_ties, row.mi_losses);
    }
}

} // namespace

void PrintRatingMeans(const CDate& date)
{
    std::printf("ratings on %s:", FormatDate(date));
    const int32_t tables[2] = {COMPID_TEST_RANKING, COMPID_ODI_RANKING};
    for (const int32_t id : tables) {
        const bool test = id == COMPID_TEST_RANKING;
        const CCompetition* table = FindCompetition(id);
        int rated = 0;
        int64_t sum = 0;
        int32_t lowest = 0;
        int32_t highest = 0;
        // A missing table is read as this empty list and prints a mean of 0.0 with 0 rated. Both
        // arms of the conditional below are const vectors, so the loop runs over the table itself
        // and not over a copy.
        static const std::vector<CTableRow> none;
        for (const CTableRow& row : table ? table->mv_table : none) {
            const int32_t points = test ? row.mi_testRankingPoints : row.mi_odiRankingPoints;
            const int32_t matches = test ? row.mi_testRankingMatches : row.mi_odiRankingMatches;
            // A nation without a ranked match has no rating. Counting it as 0 would pull the mean
            // and the lowest figure down.
            if (matches < 1)
                continue;
            // The rating is cut to a whole number before it is summed, so the mean is one of the
            // ratings as shown: 1250 points from 11 matches enter it as 113.
            const int32_t rating = RowRating(points, matches);
            // The first rated row sets both bounds. Without that case the starting 0 would stay as
            // the lowest rating.
            lowest = rated == 0 ? rating : std::min(lowest, rating);
            highest = rated == 0 ? rating : std::max(highest, rating);
            sum += rating;
            ++rated;
        }
        std::printf(" %s mean %.1f (%d rated, %d to %d)%s", test ? "Tests" : "ODIs",
                    rated > 0 ? static_cast<double>(sum) / rated : 0.0, rated, lowest, highest, test ? ";" : "");
    }
    std::printf("\n");
}

// ------------------------------------------------------------ tour parts

std::vector<int32_t> TourNations(const CTour& tour)
{
    if (IsGroupTournamentId(tour.mi_kind)) {
        std::vector<int32_t> nations;
        // The members are read from the rows of the group tables, so an unknown tournament or one
        // with unfilled groups gives an empty list. CheckTour reports that as a tournament without
        // members.
        if (const CGroupTournament* t = FindGroupTournament(tour.mi_kind)) {
            for (const CTournamentGroup& group : t->mv_groups)
                for (const CTableRow& row : group.mv_table)
                    nations.push_back(row.mi_teamId);
        }
        return nations;
    }
    std::vector<int32_t> nations = {tour.mi_host, tour.mi_touring};
    if (tour.mi_kind == TOURKIND_TRIANGULAR)
        nations.push_back(tour.mi_third);
    return nations;
}

bool IsTourFixture(const CFixture& f, const CTour& tour)
{
    // Group tournaments come back under the same id, and a pair may meet in
    // a twenty-over match on every tour: the season tells the tours apart.
    if (f.m_date.mi_seasonId != tour.mi_seasonId)
        return false;
    // Tour matches share a few competition ids, and for them the stage field is compared with the
    // series id instead of a knockout round. The series id must be above 0, or a tour without a
    // series could claim fixtures whose stage is 0.
    if (f.mi_competitionId >= COMPID_TOUR_3DAY && f.mi_competitionId <= COMPID_TOUR_4DAY)
        return tour.mi_seriesId > 0 && f.mi_stage == tour.mi_seriesId && f.mi_awayId == tour.mi_touring;
    if (IsGroupTournamentId(tour.mi_kind))
        return f.mi_competitionId == tour.mi_kind;
    if (tour.mi_kind == TOURKIND_TRIANGULAR)
        return f.mi_competitionId == tour.mi_secondId;
    // Twenty-over internationals all have one competition id, so the pair of sides has to identify
    // them. The host must be the home side and the tourist the away side; the same pair the other
    // way round belongs to another tour.
    return f.mi_competitionId == tour.mi_seriesId ||
           (f.mi_competitionId == COMPID_INT_T20 && f.mi_homeId == tour.mi_host && f.mi_awayId == tour.mi_touring);
}

bool IsPlayedFixture(const CFixture& f)
{
    // The status alone is not enough: a match can already be in g_FinishedMatches while its
    // fixture is not marked as played. The match id must be above 0 before it is looked up, as a
    // fixture without a match has nothing to find.
    return f.mi_status == FIXTURE_PLAYED || (f.mi_matchId > 0 && HeldFinished(f.mi_matchId));
}

std::set<int32_t> NationsOnOtherTours(const CTour& tour)
{
    std::set<int32_t> nations;
    for (const CTour& other : g_Tours) {
        // Only tours that are under way or still to finish can hold players. The tour itself is
        // left out, otherwise CheckTour would excuse the very nations it is checking.
        if (other.mi_id == tour.mi_id || !other.mb_created || other.mi_state == TOURSTATE_FINISHED)
            continue;
        for (int32_t nation : TourNations(other))
            nations.insert(nation);
    }
    return nations;
}

std::string TourName(const CTour& tour)
{
    std::string text = "tour " + std::to_string(tour.mi_id) + " (";
    // A tournament is named by its id, its competition name if there is one, and its host. It
    // returns early because the text below names two sides, which a group tournament does not
    // have.
    if (IsGroupTournamentId(tour.mi_kind)) {
        text += "tournament " + std::to_string(tour.mi_kind);
        if (const CCompetition* c = FindCompetition(tour.mi_kind))
            text += std::string(" ") + c->ms_name;
        return text + ", host " + CountryLabel(tour.mi_host) + ")";
    }
    switch (tour.mi_kind) {
    case TOURKIND_TESTS: text += "Tests, "; break;
    case TOURKIND_ODIS: text += "ODIs, "; break;
    case TOURKIND_TRIANGULAR: text += "triangular, "; break;
    // An unknown kind is printed as its number, so a fault line still shows what the tour held.
    default: text += "kind " + std::to_string(tour.mi_kind) + ", "; break;
    }
    text += std::string(CountryLabel(tour.mi_host)) + " v " + CountryLabel(tour.mi_touring);
    if (tour.mi_kind == TOURKIND_TRIANGULAR)
        text += std::string(" and ") + CountryLabel(tour.mi_third);
    return text + ")";
}

// Appends a line to faults for each broken rule and returns how many this call added. The list is
// not cleared, so one list can gather the faults of several tours.
int32_t CheckTour(const CTour& tour, const CInternationalWatch& watch, std::vector<std::string>& faults)
{
    const std::string name = TourName(tour);
    int32_t count = 0;
    // Every fault goes through this lambda, which keeps the returned count equal to the lines
    // added and puts the tour's name in front of each.
    auto fault = [&](const std::string& text) {
        faults.push_back(name + ": " + text);
        ++count;
    };

    const CTourFixtures fixtures = CountTourFixtures(tour);
    // A tour with no fixtures also has no unplayed ones, so the next check would pass it without a
    // word.
    if (fixtures.mi_made == 0)
        fault("no fixture");
    if (!fixtures.mv_unplayed.empty()) {
        std::string text = std::to_string(fixtures.mv_unplayed.size()) + " of " + std::to_string(fixtures.mi_made) +
                           " fixtures not played:";
        // With 6 of 9 fixtures unplayed, the first four are described and the line ends with "and
        // 2 more".
        for (size_t i = 0; i < fixtures.mv_unplayed.size() && i < UNPLAYED_NAMED; ++i) {
            const CFixture& f = *fixtures.mv_unplayed[i];
            text += " fixture " + std::to_string(f.mi_fixtureNumber) + " (competition " +
                    std::to_string(f.mi_competitionId) + ", day " + std::to_string(f.m_date.mi_dayNumber) +
                    ", status " + std::to_string(f.mi_status) + ")";
        }
        if (fixtures.mv_unplayed.size() > UNPLAYED_NAMED)
            text += " and " + std::to_string(fixtures.mv_unplayed.size() - UNPLAYED_NAMED) + " more";
        fault(text);
    }
    if (tour.mi_state != TOURSTATE_FINISHED)
        fault("tour state " + std::to_string(tour.mi_state) + ", not 1004");

    // The news goes to every user coach; without one there is none to see.
    const bool newsCheckable = !g_UserCoaches.empty();
    // Triangulars pass through here as well, so they too need a series entry under mi_seriesId.
    // The loop does not stop at the first hit: each entry with that id must be finished and have
    // played all its scheduled matches.
    if (!IsGroupTournamentId(tour.mi_kind)) {
        bool any = false;
        for (const CInternationalSeries& s : g_InternationalSeries) {
            if (s.mi_id != tour.mi_seriesId)
                continue;
            any = true;
            const std::string series = "series " + std::to_string(s.mi_id) + " (" + CountryLabel(s.mi_side1) +
                                       " v " + CountryLabel(s.mi_side2) + ")";
            if (s.mi_state != SERIESSTATE_FINISHED)
                fault(series + " state " + std::to_string(s.mi_state) + ", not 501");
            if (s.mi_matchesPlayed != s.mi_matchesScheduled)
                fault(series + " played " + std::to_string(s.mi_matchesPlayed) + " of " +
                      std::to_string(s.mi_matchesScheduled));
        }
        if (!any)
            fault("no series " + std::to_string(tour.mi_seriesId));
    }
    // A series that was over before the watch began had its news before anyone was noting it, so
    // it is exempt. Triangulars are judged by their status text further down instead.
    if ((tour.mi_kind == TOURKIND_TESTS || tour.mi_kind == TOURKIND_ODIS) && newsCheckable && !watch.SeriesOverBefore(tour.mi_seriesId, tour.mi_seasonId)) {
        bool news = false;
        // Either outcome will do, and it may be seen in the tour's season or the one after: for a
        // tour of season 5, a sighting in 5 or 6 counts.
        for (int32_t type : SERIES_NEWS_TYPES)
            news = news || watch.NewsSeen(type, tour.mi_seriesId, tour.mi_seasonId, tour.mi_seasonId + 1);
        if (!news)
            fault("no series news 6001 or 6002 for series " + std::to_string(tour.mi_seriesId));
    }
    if (tour.mi_kind == TOURKIND_TRIANGULAR) {
        if (const CTriangularTournament* t = FindTriangularTournament(tour.mi_secondId)) {
            const std::string status = t->GetStatusText();
            // The outcome is read from the wording of the status text. If GetStatusText changes
            // either phrase, decided triangulars will be reported as having no winner until this
            // line follows.
            const bool decided = status.find("won the tournament") != std::string::npos ||
                                 status.find("shared the tournament") != std::string::npos;
            if (!decided)
                fault("triangular " + std::to_string(t->mi_id) + " has no winner: " + status);
        } else {
            fault("no triangular tournament " + std::to_string(tour.mi_secondId));
        }
    }
    const std::vector<int32_t> nations = TourNations(tour);
    if (IsGroupTournamentId(tour.mi_kind)) {
        const CGroupTournament* t = FindGroupTournament(tour.mi_kind);
        const std::string tournament = "tournament " + std::to_string(tour.mi_kind);
        const int32_t champion = t ? t->mi_champion : 0;
        if (champion <= 0)
            fault(tournament + " has no champion");
        bool history = false;
        if (const CCompetition* competition = FindCompetition(tour.mi_kind)) {
            // The champion must be above 0 as well as equal to the winner. Otherwise an entry with
            // winner 0 would match a tournament that has no champion and hide the fault.
            for (const CCompetitionHistoryEntry& e : competition->mv_history)
                history = history || (e.mi_seasonId == tour.mi_seasonId && e.mi_winner == champion && champion > 0);
        }
        if (!history)
            fault(tournament + " has no history line for season " + std::to_string(tour.mi_seasonId));
        // The exemption takes the season as well as the id, because a group tournament comes back
        // under the same id and only the edition finished before the watch may be excused.
        if (newsCheckable && !watch.TournamentOverBefore(tour.mi_kind, tour.mi_seasonId) &&
            !watch.NewsSeen(NEWS_INTERNATIONAL_TOURNAMENT_WON, tour.mi_kind, tour.mi_seasonId, tour.mi_seasonId + 1))
            fault("no tournament news 6507");
        if (nations.empty())
            fault(tournament + " has no members");
    }

    // A nation already off on its next tour has its squad called up again.
    const std::set<int32_t> elsewhere = NationsOnOtherTours(tour);
    // A set makes the test per player cheap and folds together a nation listed more than once.
    const std::set<int32_t> own(nations.begin(), nations.end());
    int onDuty = 0;
    const CPlayer* first = nullptr;
    for (const CPlayer& p : g_Players) {
        if (!p.mb_onNationalDuty || !own.count(p.mi_nationality) || elsewhere.count(p.mi_nationality))
            continue;
        ++onDuty;
        // Set along with the first count, so it is not null wherever onDuty is above 0 and the
        // fault text below can use it.
        first = first ? first : &p;
    }
    if (onDuty > 0)
        fault("players of its nations still on national duty: " + std::to_string(onDuty) + ", the first " +
              first->ms_firstName + " " + first->ms_surname + " of " + CountryLabel(first->mi_nationality));
    return count;
}

// ------------------------------------------------------------ the watch

void CInternationalWatch::CFigures::Add(const CFigures& other)
{
    mi_tests += other.mi_tests;
    mi_testsDrawn += other.mi_testsDrawn;
    mi_seriesOdis += other.mi_seriesOdis;
    mi_triangularOdis += other.mi_triangularOdis;
    mi_tournamentOdis += other.mi_tournamentOdis;
    mi_twentyOver += other.mi_twentyOver;
    mi_tourMatches += other.mi_tourMatches;
    mi_testRuns += other.mi_testRuns;
    mi_testWickets += other.mi_testWickets;
    mi_odiRuns += other.mi_odiRuns;
    mi_odiWickets += other.mi_odiWickets;
    // In each pair the first number is Tests and the second one-day internationals. Indexing
    // creates a nation that is not there yet with 0 and 0, so it can be added to directly.
    for (const auto& [nation, matches] : other.m_perNation) {
        m_perNation[nation].first += matches.first;
        m_perNation[nation].second += matches.second;
    }
}

// Takes the state that EndDay compares against, so it has to run before the day is played and once
// for each EndDay.
void CInternationalWatch::BeginDay()
{
    // Done on the first day only. It records which series and tournaments were already decided,
    // since their news may have come and gone before the watch could note it, and CheckTour must
    // not ask for it.
    if (!mb_begun) {
        mb_begun = true;
        mi_firstSeason = g_pCalendar ? g_pCalendar->m_date.mi_seasonId : 0;
        for (const CInternationalSeries& series : g_InternationalSeries)
            if (series.mi_state == SERIESSTATE_FINISHED)
                m_seriesOverBefore.insert(series.mi_id);
        for (const CGroupTournament& t : g_GroupTournaments)
            if (t.mi_champion > 0)
                m_tournamentsOverBefore.insert({t.mi_id, t.m_date.mi_seasonId});
    }
    // Kept from the start of the day, so EndDay files what it sees under this season even if the
    // calendar has moved into the next one by then.
    mi_daySeason = g_pCalendar ? g_pCalendar->m_date.mi_seasonId : 0;
    // The flags are matched to players by position. The comparison in EndDay holds only if
    // g_Players keeps its order during the day.
    mv_onDuty.resize(g_Players.size());
    for (size_t i = 0; i < g_Players.size(); ++i)
        mv_onDuty[i] = g_Players[i].mb_onNationalDuty != 0 ? 1 : 0;
}

void CInternationalWatch::EndDay()
{
    ++mi_days;
    // The table may have grown or shrunk since the morning. Only positions present both times are
    // compared, so neither list is read past its end.
    const size_t players = std::min(mv_onDuty.size(), g_Players.size());
    for (size_t i = 0; i < players; ++i) {
        const CPlayer& p = g_Players[i];
        const uint8_t now = p.mb_onNationalDuty != 0 ? 1 : 0;
        // Only the two ends of the day are compared. A player called up and released again within
        // one day shows no change and is counted in neither total.
        if (now == mv_onDuty[i])
            continue;
        const int atClub = p.mi_aprilTeam > 0 || p.mi_octoberTeam > 0 ? 1 : 0;
        if (now) {
            ++mi_calledUp;
            mi_calledUpAtClub += atClub;
        } else {
            ++mi_released;
            mi_releasedAtClub += atClub;
        }
    }
    // An item that arrives today is in an inbox now; one posted for later
    // still waits. An inbox holds at most fifty items, so the series and
    // tournament news of a long season is noted the day it is seen.
    for (const CUserCoach& user : g_UserCoaches) {
        // An item is seen again each day it stays in the inbox. The set of seasons absorbs the
        // repeats, and the season noted is that of the sighting, not one read from the item.
        for (const CNewsItem& item : user.mv_inbox) {
            if (IsWatchedNews(item.mi_newsType))
                m_newsSeen[{item.mi_newsType, CompetitionBinding(item.mv_bindings)}].insert(mi_daySeason);
        }
        for (const CNewsEvent& event : user.mv_pendingNews) {
            if (IsWatchedNews(event.mi_newsType))
                m_newsSeen[{event.mi_newsType, CompetitionBinding(event.mv_bindings)}].insert(mi_daySeason);
        }
    }
}

bool CInternationalWatch::NewsSeen(int32_t newsType, int32_t competitionId, int32_t firstSeason,
                                   int32_t lastSeason) const
{
    auto seen = m_newsSeen.find({newsType, competitionId});
    if (seen == m_newsSeen.end())
        return false;
    // Finds the earliest sighting not before firstSeason, which is then held against lastSeason.
    // With sightings in 3 and 7, asking for 4 to 5 lands on 7 and fails, while 6 to 7 succeeds.
    auto season = seen->second.lower_bound(firstSeason);
    return season != seen->second.end() && *season <= lastSeason;
}

void CInternationalWatch::MatchBooked(const CMatch& match)
{
    const CIntlKind kind = KindOfCompetition(match.mi_competitionId);
    if (kind == CIntlKind::NONE)
        return;
    // Filed under the match's own season, not the day's. A match that runs over a season change
    // can therefore create an entry for a season already summed up; SeasonChanged moves it to the
    // career later.
    CFigures& f = m_bySeason[match.mi_seasonId];
    const bool test = kind == CIntlKind::TEST;
    const bool odi =
        kind == CIntlKind::SERIES_ODI || kind == CIntlKind::TRIANGULAR_ODI || kind == CIntlKind::TOURNAMENT_ODI;
    switch (kind) {
    case CIntlKind::TEST:
        ++f.mi_tests;
        f.mi_testsDrawn += match.mi_resultKind == RESULT_DRAWN ? 1 : 0;
        break;
    case CIntlKind::SERIES_ODI: ++f.mi_seriesOdis; break;
    case CIntlKind::TRIANGULAR_ODI: ++f.mi_triangularOdis; break;
    case CIntlKind::TOURNAMENT_ODI: ++f.mi_tournamentOdis; break;
    case CIntlKind::TWENTY_OVER: ++f.mi_twentyOver; break;
    case CIntlKind::TOUR_MATCH: ++f.mi_tourMatches; break;
    case CIntlKind::NONE: break;
    }
    // Twenty-over internationals and tour matches are counted as matches only. Their runs and
    // wickets must stay out of the averages, and they add nothing to the figures per nation.
    if (!test && !odi)
        return;
    int64_t runs = 0;
    int64_t wickets = 0;
    for (const CInnings& innings : match.m_innings) {
        // Innings that were never begun are skipped, so a match that ended early adds only the
        // cricket actually played.
        if (!innings.mb_started)
            continue;
        runs += innings.GetTotal();
        wickets += innings.CountWickets();
    }
    (test ? f.mi_testRuns : f.mi_odiRuns) += runs;
    (test ? f.mi_testWickets : f.mi_odiWickets) += wickets;
    // Each side gets the match, so the counts per nation add up to twice the number of matches.
    // Ids outside 1 to 999 are not nations and are left out.
    for (int32_t side : {match.mi_homeId, match.mi_awayId}) {
        if (side > 0 && side < 1000)
            ++(test ? f.m_perNation[side].first : f.m_perNation[side].second);
    }
}

void CInternationalWatch::SeasonChanged(int32_t oldSeason, bool check, std::vector<std::string>& faults)
{
    std::printf("  internationals of season %d:\n", oldSeason);
    int tours = 0;
    for (const CTour& tour : g_Tours) {
        if (tour.mi_seasonId != oldSeason)
            continue;
        ++tours;
        const CTourFixtures fixtures = CountTourFixtures(tour);
        std::printf("    %s: state %d, fixtures %d, played %d: %s\n", TourName(tour).c_str(), tour.mi_state,
                    fixtures.mi_made, fixtures.mi_played, TourResult(tour).c_str());
        // The faults are collected while the season's tours are being listed; with check false the
        // same summary is printed and faults stays untouched.
        if (check)
            CheckTour(tour, *this, faults);
    }
    if (tours == 0)
        std::printf("    tours: none\n");

    // The season's matches; those of earlier seasons booked since (live
    // across a change) count for the career only.
    CFigures season;
    // The seasons come in ascending order, so the loop can stop at the first one after oldSeason.
    // With 4, 5 and 6 held at the end of 5, season 4 goes to the career alone, 5 is also kept for
    // the lines below, and 6 stays. Each entry is erased once added, or PrintCareerFigures would
    // count it twice.
    for (auto it = m_bySeason.begin(); it != m_bySeason.end() && it->first <= oldSeason;) {
        if (it->first == oldSeason)
            season = it->second;
        m_career.Add(it->second);
        it = m_bySeason.erase(it);
    }
    std::printf("    played: Tests %d, ODIs %d (series %d, triangular %d, tournaments %d), twenty-over %d, tour "
                "matches %d\n",
                season.mi_tests, season.Odis(), season.mi_seriesOdis, season.mi_triangularOdis,
                season.mi_tournamentOdis, season.mi_twentyOver, season.mi_tourMatches);
    std::printf("    per nation (Tests, ODIs):");
    if (season.m_perNation.empty())
        std::printf(" none");
    for (const auto& [nation, matches] : season.m_perNation)
        std::printf(" %s %d, %d;", CountryLabel(nation), matches.first, matches.second);
    std::printf("\n");
    std::printf("    Tests drawn: %d of %d (%s); runs per wicket: Tests %s (%lld for %lld), ODIs %s (%lld for %lld)\n",
                season.mi_testsDrawn, season.mi_tests, Share(season.mi_testsDrawn, season.mi_tests).c_str(),
                Ratio(season.mi_testRuns, season.mi_testWickets).c_str(), static_cast<long long>(season.mi_testRuns),
                static_cast<long long>(season.mi_testWickets), Ratio(season.mi_odiRuns, season.mi_odiWickets).c_str(),
                static_cast<long long>(season.mi_odiRuns), static_cast<long long>(season.mi_odiWickets));
    PrintRankingTable(COMPID_TEST_RANKING, "Tests");
    PrintRankingTable(COMPID_ODI_RANKING, "ODIs");
    std::printf("    national duty: called up %d (%d of a club), released %d (%d of a club)\n", mi_calledUp,
                mi_calledUpAtClub, mi_released, mi_releasedAtClub);
    // Cleared only after printing, so each summary covers the days since the previous one.
    mi_calledUp = mi_calledUpAtClub = mi_released = mi_releasedAtClub = 0;
}

void CInternationalWatch::PrintCareerFigures() const
{
    // Works on a copy, because the method is const and the seasons not yet closed still have to be
    // added. It can be called at any point without upsetting the running totals.
    CFigures all = m_career;
    for (const auto& [season, figures] : m_bySeason)
        all.Add(figures);
    const double years = mi_days / DAYS_A_YEAR;
    std::printf("  internationals: %d days (%.2f years): Tests %d, ODIs %d, twenty-over %d, tour matches %d\n",
                mi_days, years, all.mi_tests, all.Odis(), all.mi_twentyOver, all.mi_tourMatches);
    std::printf("    Tests drawn: %d of %d (%s); runs per wicket: Tests %s, ODIs %s\n", all.mi_testsDrawn,
                all.mi_tests, Share(all.mi_testsDrawn, all.mi_tests).c_str(),
                Ratio(all.mi_testRuns, all.mi_testWickets).c_str(), Ratio(all.mi_odiRuns, all.mi_odiWickets).c_str());
    // Without a day watched, years is 0 and the yearly rates below would divide by it.
    if (mi_days <= 0)
        return;
    // Every nation, whether it played or not.
    for (const CCountry& nation : g_Countries) {
        // A nation that never played has no entry and gets the pair 0 and 0. For the others, 21
        // Tests in 4.00 years print as 5.25 a year.
        auto played = all.m_perNation.find(nation.mi_id);
        const std::pair<int, int> matches = played == all.m_perNation.end() ? std::pair<int, int>() : played->second;
        std::printf("    a year: %s: Tests %.2f, ODIs %.2f\n", nation.ms_name, matches.first / years,
                    matches.second / years);
    }
}
