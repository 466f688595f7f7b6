#pragma once
// The one builder behind every fixtures and results list of the game: a
// club's or a nation's fixtures, a competition's fixtures and results,
// today's matches, the series and tournament pages. It walks the finished
// matches, the live matches and the scheduled fixtures, keeps those a
// filter accepts and turns each into a uniform row with a first and a last
// day, latest first. The texts of a row's columns are in ListTexts.cpp.
#include "world/Date.h"

#include <cstdint>
#include <string>
#include <vector>

class CMatch;
struct CFixture;

// Which matches a list shows: competitions, teams and seasons. An empty
// list accepts every value; an id added twice is simply there twice.
struct CMatchFilter {
    std::vector<int32_t> mv_competitions;
    std::vector<int32_t> mv_teams;
    std::vector<int32_t> mv_seasons;

    void AddCompetition(int32_t id) { mv_competitions.push_back(id); }
    void AddTeam(int32_t id) { mv_teams.push_back(id); }
    void AddSeason(int32_t id) { mv_seasons.push_back(id); }
    bool AcceptsCompetition(int32_t id) const;
    bool AcceptsTeam(int32_t id) const;
    bool AcceptsSeason(int32_t id) const;
};

// The competition and team lists of a filter on their own: what the
// statistics builders are told to count. Tested as the filter's lists are.
struct CIdListPair {
    std::vector<int32_t> mv_competitions;
    std::vector<int32_t> mv_teams;

    CIdListPair() = default;
    // The first two lists of a filter.
    explicit CIdListPair(const CMatchFilter& filter)
        : mv_competitions(filter.mv_competitions), mv_teams(filter.mv_teams)
    {
    }
    void AddCompetition(int32_t id) { mv_competitions.push_back(id); }
    void AddTeam(int32_t id) { mv_teams.push_back(id); }
    bool AcceptsCompetition(int32_t id) const;
    bool AcceptsTeam(int32_t id) const;
};

enum MatchRowKind : int32_t {
    MATCHROW_FIXTURE = 0,           // a fixture not yet played
    MATCHROW_LIVE = 1,              // a match in g_LiveMatches
    MATCHROW_FINISHED = 2,          // a match in g_FinishedMatches
    MATCHROW_PLAYED_FIXTURE = 3,    // a fixture marked played, its result kept in the fixture
};

// One row of a fixtures or results list.
struct CMatchListRow {
    int32_t mi_spare = 0;
    int32_t mi_fixtureIndex = 0;    // index in g_Fixtures; set in played-fixture rows only
    int32_t mi_matchId = -1;        // -1 in rows made from fixtures
    int32_t mi_kind = MATCHROW_FIXTURE;
    int32_t mi_firstTeamId = 0;     // the home side
    int32_t mi_secondTeamId = 0;    // the away side
    int32_t mi_competitionId = 0;
    int32_t mi_groundId = 0;
    CDate m_start;                  // day, month and year only
    CDate m_end;

    // The column texts (ListTexts.cpp). Each is made fresh; a value that
    // cannot be found (a finished match, team, ground or competition gone
    // from its table) reads "-".
    // "05 Jan 2008" for a one-day match, "05 - 09 Jan", "30 Jan - 03 Feb".
    std::string DateRangeText() const;
    // "Home v Away", by the kinds of side the competition plays; empty for
    // the two ranking competitions (their pages name the sides elsewhere).
    std::string TeamsText() const;
    // "Ground, City" and "City".
    std::string VenueText() const;
    std::string CityText() const;
    std::string FirstTeamName() const;
    std::string SecondTeamName() const;
    // The competition column: a short name, "Tour", "INTT20", "Test", "ODI".
    std::string CompetitionText() const;
    // The verb between the two team names: "vs", "beat", "lost to", ...
    std::string StatusWord() const;
    // The result sentence: "A beat B by 4 wickets", "Match Drawn", ...
    // (a margin of one reads "1 wicket", "1 run", "1 wkt" in all three).
    std::string ResultText() const;
    // The result seen from one side: "Won by 4 wickets", "Lost by 12 runs", ...
    std::string OutcomeForTeam(int32_t teamId) const;
    // The short result naming the winner: "A won by 4 wkts", ...
    std::string WinnerText() const;
};

// Empties rows, then lists the matches and fixtures the filter accepts,
// latest first by start day (rows of one day in the order they were made:
// finished matches, live matches, then fixtures). Fixtures dated before the
// calendar's current day are left out unless played (or, earlier in the
// current month, waiting for a user side); without a calendar none is left
// out for its date.
void CollectMatchListRows(CMatchFilter filter, std::vector<CMatchListRow>& rows);
// The same with the current day given.
void CollectMatchListRows(const CMatchFilter& filter, std::vector<CMatchListRow>& rows, const CDate& today);

// The same rows in the order they are played: earliest start day first,
// rows of one day keeping their order (a series' schedule reads so).
void OrderEarliestFirst(std::vector<CMatchListRow>& rows);

// A match's last day: a multi-day match (types 1, 3, 5) of more than one
// day ends length - 1 days after its start (never more than the longest
// format's days); any other match ends on its start day.
CDate MatchEndDate(const CMatch& match);
// A fixture's last day, by its competition.
CDate FixtureEndDate(const CFixture& fixture);

// The index in g_FinishedMatches of the match with the id; 0 on a miss (and
// for an empty list), so only for callers that know the match is there.
int FindFinishedMatchIndex(int32_t matchId);
// The finished match with the id; nullptr on a miss.
CMatch* FindFinishedMatch(int32_t matchId);
