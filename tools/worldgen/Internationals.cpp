// International cricket of the database set: the group tournaments with
// their members and schedules, the opening standings of the ranking tables,
// and the tours of every season of the career, made from the four-year
// cycle in tours.csv.
#include "tools/worldgen/Csv.h"
#include "tools/worldgen/WorldGen.h"

#include "world/Date.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace worldgen {

namespace {

// The years of the calendar's cycle.
constexpr int CYCLE_YEARS = 4;
// The season events' selectors for every April and every October season.
constexpr int32_t APRIL_SEASONS = -1;
// Selectors are negative so that one event can stand for every season of a half; ChangeOfSeasonDay
// looks for exactly these two values.
constexpr int32_t OCTOBER_SEASONS = -2;
constexpr int32_t NEW_SEASON_EVENT = 5;

// Gaps of the tour template, in days.
constexpr int HOST_SQUAD_BEFORE = 2;  // the host names its squad before the first match
// Counted from the tour's start day, which is day 0; SeriesActions moves the first match later
// when tour matches come before it.
constexpr int FIRST_MATCH = 3;        // the first match without tour matches
constexpr int TOUR_MATCH_START = 2;   // the first tour match
// The gaps run from the first day of one match to the first day of the next.
constexpr int THREE_DAY_MATCH_GAP = 4;
constexpr int ONE_DAY_MATCH_GAP = 2;
constexpr int TEST_GAP = 8;           // a five-day Test, then three days
constexpr int ONE_DAY_GAP = 2;
constexpr int TEST_DAYS = 5;

// The match is exact. A name that is not found stops the generator with the row's file and line,
// so the id returned is that of a nation in the set; the countries must therefore be filled in
// before anything here runs.
int32_t NationByShortName(const CWorldSet& w, const std::string& name, const std::string& where)
{
    for (const CCountry& c : w.mv_countries) {
        if (name == c.ms_shortName)
            return c.mi_id;
    }
    throw std::runtime_error(where + ": no nation with the short name \"" + name + "\"");
}

// "-" or a nation's short name.
int32_t OptionalNation(const CWorldSet& w, const std::string& name, const std::string& where)
{
    // 0 stands for no nation, and ReadCycle tests for it with "> 0" and "== 0".
    return name == "-" ? 0 : NationByShortName(w, name, where);
}

bool HasClubs(const CWorldSet& w, int32_t nation)
{
    return std::any_of(w.mv_teams.begin(), w.mv_teams.end(),
                       [&](const CTeam& t) { return t.mi_countryId == nation; });
}

// The day of the season's change, from the season events; a tour must be
// over before it.
int ChangeOfSeasonDay(const CWorldSet& w, bool april)
{
    const int32_t selector = april ? APRIL_SEASONS : OCTOBER_SEASONS;
    for (const CCompetitionEvent& e : w.mv_events) {
        if (e.mi_eventType == NEW_SEASON_EVENT && e.mi_seasonSelector == selector)
            return e.mi_dayNumber;
    }
    throw std::runtime_error(std::string("events.csv: no change of season for the ") + (april ? "April" : "October") +
                             " seasons");
}

// "DD/MM" as a day number of a season of the given half; -1 when the date
// is not in that half.
int DayNumberIn(int day, int month, int32_t seasonId)
{
    // The season is walked day by day through DayNumberToDate, so that the answer agrees with the
    // game's own calendar instead of repeating its arithmetic.
    for (int n = 0; n < SeasonDays(seasonId); ++n) {
        const CDate d = DayNumberToDate(n, seasonId);
        if (d.mi_day == day && d.mi_month == month)
            return n;
    }
    return -1;
}

// One checked row of tours.csv. It belongs to a year of the cycle and not to a season: BuildTours
// makes a tour from it in each season that fits.
struct CCycleTour {
    int mi_cycleYear = 0;
    bool mb_april = false;
    int mi_day = 0;
    int mi_month = 0;
    // Either one of the TOURKIND values or the id of a group tournament; IsGroupTournamentId tells
    // them apart.
    int32_t mi_kind = 0;
    std::vector<int32_t> mv_hosts; // a group tournament's hosts by edition
    int32_t mi_touring = 0;
    int32_t mi_third = 0;
    // The matches of a series; for a triangular tournament the meetings of each pair, so 2 means a
    // league of six matches.
    int mi_matches = 0;
    int mi_finals = 0;
    int mi_tourMatches = 0;
    int mi_twentyOvers = 0;          // twenty-over internationals of the tour
    bool mb_twentyOversFirst = true; // before the one-day matches, or after them
    // File and line of the row, kept because BuildTours can still find a fault long after the
    // table has been read.
    std::string ms_where;
};

// The offset is in days from the tour's start day.
void AddAction(CTour& tour, int32_t type, int offset) { tour.mv_actions.push_back({type, offset, 0}); }

// The dated steps of a series or a triangular tournament.
void SeriesActions(CTour& tour, const CCycleTour& row)
{
    const bool tests = row.mi_kind == TOURKIND_TESTS;
    const int tourMatchGap = tests ? THREE_DAY_MATCH_GAP : ONE_DAY_MATCH_GAP;
    AddAction(tour, TOURACTION_TOURING_SQUAD, 0);
    int first = FIRST_MATCH;
    for (int i = 0; i < row.mi_tourMatches; ++i) {
        const int day = TOUR_MATCH_START + tourMatchGap * i;
        AddAction(tour, tests ? TOURACTION_THREE_DAY_MATCH : TOURACTION_ONE_DAY_MATCH, day);
        // Keeps the series clear of the last tour match: two three-day matches start on days 2 and
        // 6, so the first Test is on day 6 + 4 + 1 = 11. Without tour matches it stays on day 3.
        first = day + tourMatchGap + 1;
    }
    // With the first match on day 3 the host's squad is named on day 1, with day 11 on day 9. It
    // is counted before the twenty-over matches move the start of the series, as they need the
    // squad too.
    AddAction(tour, TOURACTION_HOST_SQUAD, first - HOST_SQUAD_BEFORE);
    // Twenty-over internationals at the start come first, a one-day gap
    // apart, and the series follows them.
    if (row.mb_twentyOversFirst) {
        for (int i = 0; i < row.mi_twentyOvers; ++i)
            AddAction(tour, TOURACTION_TWENTY_OVER, first + ONE_DAY_GAP * i);
        // Two twenty-over matches from day 3 take days 3 and 5, and the one-day series then starts
        // on day 7.
        first += ONE_DAY_GAP * row.mi_twentyOvers;
    }
    int last = first;
    if (row.mi_kind == TOURKIND_TRIANGULAR) {
        // The league's rounds, then the finals, all as one-day dates of
        // the tournament; the finals are made the day after the league.
        const int league = 3 * row.mi_matches;
        for (int i = 0; i < league; ++i) {
            last = first + ONE_DAY_GAP * i;
            AddAction(tour, TOURACTION_ONE_DAY_INTERNATIONAL, last);
        }
        AddAction(tour, TOURACTION_TRIANGULAR_FINALS, last + 1);
        // With two meetings and a start on day 3 the league runs to day 13; the finals are made on
        // day 14 and the first is played on day 16, which leaves a day between.
        const int firstFinal = last + 3;
        for (int i = 0; i < row.mi_finals; ++i) {
            last = firstFinal + ONE_DAY_GAP * i;
            AddAction(tour, TOURACTION_ONE_DAY_INTERNATIONAL, last);
        }
    } else {
        for (int i = 0; i < row.mi_matches; ++i) {
            // Three Tests from day 11 start on days 11, 19 and 27. ReadCycle allows no series
            // without a match, so last ends up as the start of a real one.
            last = first + (tests ? TEST_GAP : ONE_DAY_GAP) * i;
            AddAction(tour, tests ? TOURACTION_TEST : TOURACTION_ONE_DAY_INTERNATIONAL, last);
        }
    }
    // Here the matches follow on from the last one-day match or final and move last on, so that
    // the tour's end waits for them.
    if (!row.mb_twentyOversFirst) {
        for (int i = 0; i < row.mi_twentyOvers; ++i) {
            last += ONE_DAY_GAP;
            AddAction(tour, TOURACTION_TWENTY_OVER, last);
        }
    }
    // A Test that starts on day 27 is played to day 31, so the squads stand down on day 32 and the
    // tour ends on day 33. A one-day match is over on its own day.
    const int over = tests ? last + TEST_DAYS : last + 1;
    AddAction(tour, TOURACTION_STAND_DOWN, over);
    AddAction(tour, TOURACTION_END, over + 1);
}

// The stage steps of a group tournament, each the day after the last
// match of the stage before: the second stage (or semi-finals straight from
// the groups), the semi-finals, and the end the day after the final.
void TournamentActions(CTour& tour, const CGroupTournament& t)
{
    // The groups play side by side, so the stage ends with the latest day of any of them. The day
    // numbers of the rounds are used as offsets from the tour's start.
    int lastGroupDay = 0;
    for (const CTournamentGroup& g : t.mv_groups)
        for (const CCompetitionRound& r : g.mv_rounds)
            lastGroupDay = std::max(lastGroupDay, r.mi_dayNumber);
    auto lastOf = [](const std::vector<CCompetitionRound>& rounds) {
        int last = 0;
        for (const CCompetitionRound& r : rounds)
            last = std::max(last, r.mi_dayNumber);
        return last;
    };
    // With the last group match on day 12, the second stage's on day 22 and the final on day 27,
    // the steps fall on days 13, 23 and 28. Without a second stage the semi-finals are made on day
    // 13. The semi-finals' own dates are not needed here.
    if (!t.mv_secondStageRounds.empty()) {
        AddAction(tour, TOURACTION_SUPER_EIGHT, lastGroupDay + 1);
        AddAction(tour, TOURACTION_SEMI_FINALS, lastOf(t.mv_secondStageRounds) + 1);
    } else {
        AddAction(tour, TOURACTION_SEMI_FINALS_FROM_GROUPS, lastGroupDay + 1);
    }
    AddAction(tour, TOURACTION_END, lastOf(t.mv_finalRounds) + 1);
}

// Reads three files in a fixed order: the tournaments must exist before the rows of members and
// rounds can be attached to them by id.
void BuildTournaments(const std::string& dir, CWorldSet& w)
{
    CCsvTable t = CCsvTable::Load(dir + "/tournaments.csv");
    for (size_t i = 0; i < t.Rows(); ++i) {
        const std::string where = t.Where(i);
        CGroupTournament g;
        g.Clear();
        g.mi_id = t.Int(i, "id");
        Require(IsGroupTournamentId(g.mi_id), where, "a group tournament's id is 505..549, not 509");
        g.mi_numGroups = t.Int(i, "groups");
        // The group numbers share one range of codes with the later stages, so the count may not
        // go beyond the last code kept for a group.
        Require(g.mi_numGroups >= 1 && g.mi_numGroups <= TOURNAMENT_ROUNDS_LAST_GROUP, where,
                "groups outside 1..16");
        // Sized now, so that the rounds read later can use the group number less one as an index.
        g.mv_groups.resize(static_cast<size_t>(g.mi_numGroups));
        w.mv_groupTournaments.push_back(g);
        // Two values are stored for each tournament, number 1 for the champion and number 2 for
        // the runner-up.
        w.mv_groupValues.push_back({g.mi_id, 1, NationByShortName(w, t.Text(i, "champion"), where)});
        w.mv_groupValues.push_back({g.mi_id, 2, NationByShortName(w, t.Text(i, "runner_up"), where)});
    }
    // Hands out a reference into the world's own list, so that changes land there. No tournament
    // may be added while such a reference is in use, as that could move the list.
    auto tournament = [&](int32_t id, const std::string& where) -> CGroupTournament& {
        for (CGroupTournament& g : w.mv_groupTournaments)
            if (g.mi_id == id)
                return g;
        throw std::runtime_error(where + ": no group tournament " + std::to_string(id) + " in tournaments.csv");
    };

    CCsvTable members = CCsvTable::Load(dir + "/tournament_members.csv");
    for (size_t i = 0; i < members.Rows(); ++i) {
        const std::string where = members.Where(i);
        CGroupTournament& g = tournament(members.Int(i, "tournament"), where);
        CGroupMemberSource source;
        source.mi_group = members.Int(i, "group");
        Require(source.mi_group >= 1 && source.mi_group <= g.mi_numGroups, where, "no such group");
        const std::string& from = members.Text(i, "source");
        // A member is either a place in the table 500 or 501, with its position, or a fixed
        // nation. Nations are shifted by MEMBER_SOURCE_NATION_BASE so that one field can hold both
        // kinds.
        if (from == "500" || from == "501") {
            source.mi_sourceId = std::stoi(from);
            source.mi_sourcePosition = members.Int(i, "position");
            Require(source.mi_sourcePosition >= 1, where, "a table position counts from 1");
        } else {
            source.mi_sourceId = MEMBER_SOURCE_NATION_BASE + NationByShortName(w, from, where);
            Require(members.Text(i, "position") == "-", where, "a nation takes no position");
        }
        g.mv_memberSources.push_back(source);
    }

    CCsvTable rounds = CCsvTable::Load(dir + "/tournament_rounds.csv");
    for (size_t i = 0; i < rounds.Rows(); ++i) {
        const std::string where = rounds.Where(i);
        CGroupTournament& g = tournament(rounds.Int(i, "tournament"), where);
        const std::string& list = rounds.Text(i, "list");
        // Stays 0 for a list name that is not known, and also for "group" without a number, since
        // atoi gives 0; the check below refuses both.
        int32_t code = 0;
        if (list == "super8")
            code = TOURNAMENT_ROUNDS_SECOND_STAGE;
        else if (list == "semi")
            code = TOURNAMENT_ROUNDS_SEMI_FINALS;
        else if (list == "final")
            code = TOURNAMENT_ROUNDS_FINAL;
        else if (list.rfind("group", 0) == 0)
            code = std::atoi(list.c_str() + 5);
        // Codes above the last group are the later stages; a group must exist in this tournament.
        // With four groups "group4" passes and "group5" is refused.
        Require(code >= 1 && (code > TOURNAMENT_ROUNDS_LAST_GROUP || code <= g.mi_numGroups), where,
                "list \"" + list + "\" is none of group1.." + std::to_string(g.mi_numGroups) + ", super8, semi, final");
        const int place = rounds.Int(i, "place");
        Require(place >= 1 && place < TOURNAMENT_ROUNDS_SCALE, where, "place outside 1..99");
        CCompetitionRound entry;
        entry.mi_competitionId = g.mi_id;
        entry.mi_value = place;
        entry.mi_dayNumber = rounds.Int(i, "day");
        Require(entry.mi_dayNumber >= 0 && entry.mi_dayNumber <= 60, where, "day outside 0..60");
        // Groups count from 1 in the file and from 0 in the vector.
        if (code <= TOURNAMENT_ROUNDS_LAST_GROUP)
            g.mv_groups[static_cast<size_t>(code - 1)].mv_rounds.push_back(entry);
        else if (code == TOURNAMENT_ROUNDS_SECOND_STAGE)
            g.mv_secondStageRounds.push_back(entry);
        else if (code == TOURNAMENT_ROUNDS_SEMI_FINALS)
            g.mv_semiFinalRounds.push_back(entry);
        else
            g.mv_finalRounds.push_back(entry);
    }
    // Runs only after the whole file is read, as the rows may come in any order. The sort comes
    // before TournamentRoundEntries, so that the entries are made from ordered lists; rows with
    // the same place keep the order of the file.
    for (CGroupTournament& g : w.mv_groupTournaments) {
        // Each list in the order of its places.
        auto byPlace = [](const CCompetitionRound& a, const CCompetitionRound& b) { return a.mi_value < b.mi_value; };
        for (CTournamentGroup& group : g.mv_groups)
            std::stable_sort(group.mv_rounds.begin(), group.mv_rounds.end(), byPlace);
        for (std::vector<CCompetitionRound>* list : {&g.mv_secondStageRounds, &g.mv_semiFinalRounds, &g.mv_finalRounds})
            std::stable_sort(list->begin(), list->end(), byPlace);
        // TournamentActions takes the end of the tournament from the final's date, so a tournament
        // without one must not get that far.
        Require(!g.mv_finalRounds.empty() && g.mv_semiFinalRounds.size() == 2, dir + "/tournament_rounds.csv",
                "group tournament " + std::to_string(g.mi_id) + " needs two semi-final dates and a final's");
        const std::vector<CCompetitionRound> entries = dbfile::TournamentRoundEntries(g);
        w.mv_rounds.insert(w.mv_rounds.end(), entries.begin(), entries.end());
    }
}

void BuildRankings(const std::string& dir, CWorldSet& w)
{
    CCsvTable t = CCsvTable::Load(dir + "/rankings.csv");
    for (size_t i = 0; i < t.Rows(); ++i) {
        const std::string where = t.Where(i);
        const int32_t nation = NationByShortName(w, t.Text(i, "nation"), where);
        // Looking through the Test table is enough, because every nation is added to both tables
        // together.
        for (const dbfile::CRankingRow& row : w.mv_testRankings)
            Require(row.mi_nationId != nation, where, "the nation is ranked twice");
        w.mv_testRankings.push_back({nation, t.Int(i, "test_matches"), t.Int(i, "test_points")});
        w.mv_odiRankings.push_back({nation, t.Int(i, "odi_matches"), t.Int(i, "odi_points")});
        // The sort below divides by the matches, so a zero has to be stopped here.
        Require(w.mv_testRankings.back().mi_matches > 0 && w.mv_odiRankings.back().mi_matches > 0, where,
                "a ranked nation has played ranking matches");
    }
    // Each table opens best first, by rating (points / matches).
    auto byRating = [](const dbfile::CRankingRow& a, const dbfile::CRankingRow& b) {
        // This is whole-number division: 2350 and 2345 points from 20 matches both rate 117. Such
        // a tie keeps the order of the file, because the sort is stable.
        return a.mi_points / a.mi_matches > b.mi_points / b.mi_matches;
    };
    std::stable_sort(w.mv_testRankings.begin(), w.mv_testRankings.end(), byRating);
    std::stable_sort(w.mv_odiRankings.begin(), w.mv_odiRankings.end(), byRating);
}

// Turns each row of tours.csv into a CCycleTour and refuses what the later steps could not handle.
// The group tournaments must already be in the world, as rows of that kind are checked against
// them.
std::vector<CCycleTour> ReadCycle(const std::string& dir, const CWorldSet& w)
{
    CCsvTable t = CCsvTable::Load(dir + "/tours.csv");
    std::vector<CCycleTour> cycle;
    for (size_t i = 0; i < t.Rows(); ++i) {
        CCycleTour row;
        row.ms_where = t.Where(i);
        const std::string& where = row.ms_where;
        row.mi_cycleYear = t.Int(i, "cycle_year");
        Require(row.mi_cycleYear >= 1 && row.mi_cycleYear <= CYCLE_YEARS, where, "cycle_year outside 1..4");
        char slash = 0;
        std::istringstream date(t.Text(i, "start"));
        date >> row.mi_day >> slash >> row.mi_month;
        Require(date && slash == '/' && row.mi_month >= 1 && row.mi_month <= 12 && row.mi_day >= 1 &&
                    row.mi_day <= DaysInMonth(row.mi_month),
                where, "start \"" + t.Text(i, "start") + "\" is no date DD/MM");
        // April to September belong to the April season, October to March to the October season.
        row.mb_april = row.mi_month >= 4 && row.mi_month <= 9;
        const std::string& kind = t.Text(i, "kind");
        if (kind == "tests")
            row.mi_kind = TOURKIND_TESTS;
        else if (kind == "odis")
            row.mi_kind = TOURKIND_ODIS;
        else if (kind == "triangular")
            row.mi_kind = TOURKIND_TRIANGULAR;
        else
            row.mi_kind = t.Int(i, "kind");
        const bool tournament = IsGroupTournamentId(row.mi_kind);
        Require(row.mi_kind <= TOURKIND_TRIANGULAR || tournament, where,
                "kind \"" + kind + "\" is none of tests, odis, triangular or a group tournament's id");
        std::istringstream hosts(t.Text(i, "host"));
        std::string host;
        // The order of the hosts matters: BuildTours goes through the list from one edition to the
        // next.
        while (std::getline(hosts, host, '/'))
            row.mv_hosts.push_back(NationByShortName(w, host, where));
        Require(!row.mv_hosts.empty() && (tournament || row.mv_hosts.size() == 1), where,
                "one host, or for a group tournament a list A/B/C");
        row.mi_touring = OptionalNation(w, t.Text(i, "touring"), where);
        row.mi_third = OptionalNation(w, t.Text(i, "third"), where);
        row.mi_matches = t.Int(i, "matches");
        row.mi_finals = t.Int(i, "finals");
        row.mi_tourMatches = t.Int(i, "tour_matches");
        row.mi_twentyOvers = t.Int(i, "t20s");
        const std::string& at = t.Text(i, "t20_at");
        // "-" also gives true here, which changes nothing, since it is allowed only when there are
        // no twenty-over matches.
        row.mb_twentyOversFirst = at != "end";
        Require(row.mi_twentyOvers == 0 ? at == "-" : at == "start" || at == "end", where,
                "t20_at is start or end with twenty-over internationals, \"-\" without");
        Require(row.mi_twentyOvers == 0 || row.mi_kind == TOURKIND_ODIS || row.mi_kind == TOURKIND_TRIANGULAR, where,
                "twenty-over internationals go with a one-day series or a triangular tournament");
        Require(row.mi_twentyOvers >= 0 && row.mi_twentyOvers <= 3, where, "t20s outside 0..3");
        if (tournament) {
            Require(row.mi_touring == 0 && row.mi_third == 0, where, "a group tournament has no tourists");
            Require(std::any_of(w.mv_groupTournaments.begin(), w.mv_groupTournaments.end(),
                                [&](const CGroupTournament& g) { return g.mi_id == row.mi_kind; }),
                    where, "no group tournament " + kind + " in tournaments.csv");
            Require(row.mi_month != 4 || row.mi_day > 1, where, "a group tournament names its squads the day before");
        } else {
            const int32_t host = row.mv_hosts.front();
            Require(row.mi_touring > 0 && row.mi_touring != host, where, "a tour needs tourists other than the host");
            const bool triangular = row.mi_kind == TOURKIND_TRIANGULAR;
            // The comparison works both ways: a triangular tournament without a third nation is
            // refused, and so is a series with one.
            Require(triangular == (row.mi_third > 0), where, "a third nation goes with a triangular tournament only");
            Require(!triangular || (row.mi_third != host && row.mi_third != row.mi_touring), where,
                    "three different nations");
            const int most = row.mi_kind == TOURKIND_TESTS ? 6 : 8;
            Require(row.mi_matches >= 1 && row.mi_matches <= most, where,
                    "matches outside 1.." + std::to_string(most) + " (the game titles no more)");
            Require(triangular ? row.mi_finals >= 1 && row.mi_finals <= 5 : row.mi_finals == 0, where,
                    "finals go with a triangular tournament (1..5)");
            Require(row.mi_tourMatches >= 0 && row.mi_tourMatches <= 3, where, "tour_matches outside 0..3");
            // Tour matches are accepted only where the host nation has teams of its own in the
            // world.
            Require(row.mi_tourMatches == 0 || HasClubs(w, host), where, "the host has no clubs for tour matches");
        }
        cycle.push_back(row);
    }
    return cycle;
}

// Every season of the career gets the cycle's tours of its year and half.
void BuildTours(const std::string& dir, CWorldSet& w)
{
    // All rows are read and checked once, before the first tour is made; the loop below then uses
    // them again for each season.
    const std::vector<CCycleTour> cycle = ReadCycle(dir, w);
    const int aprilChange = ChangeOfSeasonDay(w, true);
    const int octoberChange = ChangeOfSeasonDay(w, false);
    for (int32_t season = FIRST_CAREER_SEASON; season <= LAST_CAREER_SEASON; ++season) {
        const bool april = IsAprilSeason(season);
        // Two seasons make a year, so offsets 0 and 1 from the first career season are cycle year
        // 1, offsets 6 and 7 are year 4, and offset 8 is year 1 again.
        const int cycleYear = (season - FIRST_CAREER_SEASON) / 2 % CYCLE_YEARS + 1;
        // A full cycle is eight seasons: offsets 0 to 7 are edition 0, offsets 8 to 15 edition 1.
        const int edition = (season - FIRST_CAREER_SEASON) / (2 * CYCLE_YEARS);
        for (const CCycleTour& row : cycle) {
            if (row.mi_cycleYear != cycleYear || row.mb_april != april)
                continue;
            CTour tour;
            // Ids count up from 1 in the order in which the tours are made, by season and then by
            // row.
            tour.mi_id = static_cast<int32_t>(w.mv_tours.size()) + 1;
            tour.mi_state = TOURSTATE_SCHEDULED;
            tour.mi_seasonId = season;
            tour.mi_startDay = DayNumberIn(row.mi_day, row.mi_month, season);
            Require(tour.mi_startDay >= 0, row.ms_where, "the start is not in its season");
            // The year comes from the start date and not from the season, as an October season
            // runs on into the next calendar year.
            tour.mi_yearValue = DayNumberToDate(tour.mi_startDay, season).mi_year;
            // With three hosts, editions 0, 1 and 2 take them in turn and edition 3 is back at the
            // first. A series has one host, so its index is always 0.
            tour.mi_host = row.mv_hosts[static_cast<size_t>(edition) % row.mv_hosts.size()];
            tour.mi_touring = row.mi_touring;
            tour.mi_third = row.mi_third;
            tour.mi_kind = row.mi_kind;
            if (IsGroupTournamentId(row.mi_kind)) {
                for (const CGroupTournament& g : w.mv_groupTournaments)
                    if (g.mi_id == row.mi_kind)
                        TournamentActions(tour, g);
            } else {
                if (row.mi_kind == TOURKIND_TRIANGULAR) {
                    // Only a triangular tournament carries these two; for a series the number of
                    // matches shows in its actions alone.
                    tour.mi_meetings = row.mi_matches;
                    tour.mi_finals = row.mi_finals;
                }
                SeriesActions(tour, row);
            }
            int lastDay = 0;
            // Takes the latest day over all the actions, so the check does not depend on the order
            // in which they were added.
            for (const CTourAction& a : tour.mv_actions)
                lastDay = std::max(lastDay, tour.mi_startDay + a.mi_dayOffset);
            // The last day must fall before the change and not on it: a start on day 100 with an
            // end at offset 33 needs the change on day 134 or later.
            Require(lastDay < (april ? aprilChange : octoberChange), row.ms_where,
                    "the tour runs into the change of season");
            w.mv_tours.push_back(tour);
        }
    }
}

} // namespace

// The tournaments come first because BuildTours looks them up. Countries, teams and season events
// must already be in the world; a fault in a source file leaves as an exception, with the world
// partly filled.
void BuildInternationals(const std::string& dataDir, CWorldSet& world)
{
    BuildTournaments(dataDir, world);
    BuildRankings(dataDir, world);
    BuildTours(dataDir, world);
}

} // namespace worldgen
