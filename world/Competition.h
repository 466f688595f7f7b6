#pragma once
// Competitions and the records they own: table rows, playing conditions,
// rounds and history; the season events that drive them; and the group
// tournaments, which are kept in their own table.
//
// Competitions and group tournaments are saved field by field, but the
// records they hold in their lists are saved whole, as are the season
// events, so those layouts are part of the file format.
#include "world/Date.h"

#include <cstdint>
#include <string>
#include <vector>

// Competition ids share one space with fixtures, matches and tables:
// 1..499 domestic competitions, then these, 505..549 group tournaments
// (except 509), 600 and above bilateral series and triangular tournaments.
enum CompetitionId : int32_t {
    COMPID_TEST_RANKING = 500,
    COMPID_ODI_RANKING = 501,
    COMPID_TOUR_3DAY = 502,
    COMPID_TOUR_ONEDAY = 503,
    COMPID_TOUR_4DAY = 504,
    COMPID_INT_T20 = 509,
    COMPID_FIRST_SERIES = 600,
};

// Whether a competition id is a bilateral series' or a triangular
// tournament's.
constexpr bool IsSeriesCompetition(int32_t id) { return id >= COMPID_FIRST_SERIES; }

// The competition ids of the international-series mode's matches: a Test
// (odd, as every Test series id), a one-day international and a twenty-over
// international. The mode's live and finished lists hold only its own
// matches, so these ids name nothing else there.
enum SeriesCompetitionId : int32_t {
    COMPID_SERIES_TEST = 601,
    COMPID_SERIES_ODI = 505,
    COMPID_SERIES_T20 = COMPID_INT_T20,
};

// One side's line in a table: domestic leagues, the two ranking tables,
// group and triangular tournaments.
struct CTableRow {
    int32_t mi_teamId = 0;
    int32_t mi_competitionId = 0;   // owner of the table
    int32_t mi_position = 0;        // 1-based place after the last ordering; 0 before
    int32_t mi_previousPosition = 0;
    int32_t mi_wins = 0;
    int32_t mi_draws = 0;
    int32_t mi_ties = 0;
    int32_t mi_losses = 0;
    int32_t mi_points = 0;
    int32_t mi_battingBonus = 0;
    int32_t mi_bowlingBonus = 0;
    int32_t mi_winningRun = 0;      // consecutive wins
    int32_t mi_losingRun = 0;       // consecutive losses
    int32_t mi_winlessRun = 0;      // consecutive matches without a win
    int32_t mi_unbeatenRun = 0;     // consecutive matches without a loss
    float mf_netRunRate = 0.0f;
    int32_t mi_testRankingPoints = 0;
    int32_t mi_odiRankingPoints = 0;
    int32_t mi_testRankingMatches = 0;
    int32_t mi_odiRankingMatches = 0;
    int32_t mi_runsFor = 0;
    int32_t mi_ballsFaced = 0;
    int32_t mi_runsAgainst = 0;
    int32_t mi_ballsBowled = 0;

    CTableRow() = default;
    CTableRow(int32_t teamId, int32_t competitionId) : mi_teamId(teamId), mi_competitionId(competitionId) {}

    // Results and orders (career/CompetitionTable.cpp).
    // Runs per over scored minus runs per over conceded, each term in single
    // precision and 0 without balls; stored and returned.
    float ComputeNetRunRate();
    // The four runs after a result, as every table keeps them: a win, a
    // loss, and anything else (tie, draw, no result). The result counters
    // themselves are the caller's.
    void CountRunsAfterWin();
    void CountRunsAfterLoss();
    void CountRunsAfterNoDecision();
    // The matches played that the standings show: wins, draws, ties and
    // losses (career/StatRows.cpp).
    int SumResultCounts() const;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("teamId", r.mi_teamId);
        v.Field("competitionId", r.mi_competitionId);
        v.Field("position", r.mi_position);
        v.Field("previousPosition", r.mi_previousPosition);
        v.Field("wins", r.mi_wins);
        v.Field("draws", r.mi_draws);
        v.Field("ties", r.mi_ties);
        v.Field("losses", r.mi_losses);
        v.Field("points", r.mi_points);
        v.Field("battingBonus", r.mi_battingBonus);
        v.Field("bowlingBonus", r.mi_bowlingBonus);
        v.Field("winningRun", r.mi_winningRun);
        v.Field("losingRun", r.mi_losingRun);
        v.Field("winlessRun", r.mi_winlessRun);
        v.Field("unbeatenRun", r.mi_unbeatenRun);
        v.Field("netRunRate", r.mf_netRunRate);
        v.Field("testRankingPoints", r.mi_testRankingPoints);
        v.Field("odiRankingPoints", r.mi_odiRankingPoints);
        v.Field("testRankingMatches", r.mi_testRankingMatches);
        v.Field("odiRankingMatches", r.mi_odiRankingMatches);
        v.Field("runsFor", r.mi_runsFor);
        v.Field("ballsFaced", r.mi_ballsFaced);
        v.Field("runsAgainst", r.mi_runsAgainst);
        v.Field("ballsBowled", r.mi_ballsBowled);
        v.Pad(8);   // two reserved ints, always zero
    }
};

// The playing hours and rules of one match day of a competition; a match
// copies the entry of its day. Only hours and minutes of the times are used.
struct CPlayingConditions {
    int32_t mi_competitionId = 0;
    int32_t mi_dbValue = 0;
    CDate m_startOfPlay;
    CDate m_lunch;
    CDate m_endOfLunch;
    CDate m_tea;
    CDate m_endOfTea;
    CDate m_closeOfPlay;
    int32_t mi_oversPerBowler = 0;  // limited-overs matches
    int32_t mi_oversPerDay = 0;
    int32_t mi_rule1 = 0;           // overs lost at a change of innings
    int32_t mi_rule2 = 0;
    int32_t mi_newBallOvers = 0;    // overs after which a new ball may be taken

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("competitionId", r.mi_competitionId);
        v.Field("dbValue", r.mi_dbValue);
        v.Record("startOfPlay", r.m_startOfPlay);
        v.Record("lunch", r.m_lunch);
        v.Record("endOfLunch", r.m_endOfLunch);
        v.Record("tea", r.m_tea);
        v.Record("endOfTea", r.m_endOfTea);
        v.Record("closeOfPlay", r.m_closeOfPlay);
        v.Field("oversPerBowler", r.mi_oversPerBowler);
        v.Field("oversPerDay", r.mi_oversPerDay);
        v.Field("rule1", r.mi_rule1);
        v.Field("rule2", r.mi_rule2);
        v.Field("newBallOvers", r.mi_newBallOvers);
    }
};

// A dated step of a competition or tournament.
struct CCompetitionRound {
    int32_t mi_value = 0;
    int32_t mi_competitionId = 0;
    int32_t mi_dayNumber = 0;       // day within the season (a day offset in tournaments)

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("value", r.mi_value);
        v.Field("competitionId", r.mi_competitionId);
        v.Field("dayNumber", r.mi_dayNumber);
    }
};

// Winner values of a history entry besides team ids.
enum HistoryWinner : int32_t {
    HISTORY_NO_WINNER = 0,
    HISTORY_SHARED = -25,
    HISTORY_NOT_HELD = -50, // no competition that season
};

struct CCompetitionHistoryEntry {
    int32_t mi_seasonId = 0;
    int32_t mi_competitionId = 0;
    int32_t mi_winner = 0;          // club id above 999, else a country id; see HistoryWinner
    int32_t mi_runnerUp = 0;        // as the winner; -1 none

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("seasonId", r.mi_seasonId);
        v.Field("competitionId", r.mi_competitionId);
        v.Field("winner", r.mi_winner);
        v.Field("runnerUp", r.mi_runnerUp);
    }
};

// Season selectors of a competition event besides a single season id.
enum EventSeasons : int32_t {
    EVENT_APRIL_SEASONS = -1,
    EVENT_OCTOBER_SEASONS = -2,
};

// A step of a competition on a given day of a season.
struct CCompetitionEvent {
    int32_t mi_seasonSelector = 0;  // a season id or an EventSeasons value
    int32_t mi_eventType = 0;
    int32_t mi_dayNumber = 0;
    int32_t mi_competitionId = 0;
    uint8_t mb_done = 0;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("seasonSelector", r.mi_seasonSelector);
        v.Field("eventType", r.mi_eventType);
        v.Field("dayNumber", r.mi_dayNumber);
        v.Field("competitionId", r.mi_competitionId);
        v.Field("done", r.mb_done);
        v.Pad(3);
    }
};

// A domestic competition (ids 1..499) or one of the two ranking tables.
struct CCompetition {
    static constexpr int MAX_TEAMS = 32;
    static constexpr int KNOCKOUT_SLOTS = 15;

    int32_t mi_id = 0;
    char ms_name[39] = {};
    char ms_shortName[7] = {};
    int32_t mi_state = 0;           // 1 after loading, 2 once started
    int32_t mi_runSeason = -1;      // season id in which it runs; -1 none
    uint8_t mb_dbByte = 0;          // kept as read
    int32_t mi_leadCompetition = 0; // the competition that speaks for it
    int32_t mi_dbValue = 0;         // kept as read
    uint8_t mb_champion = 0;        // 1 when the season end crowns a champion
    int32_t mi_format = 0;          // 1 league (knockout may follow), 2 knockout only
    int32_t mi_matchLength = 0;     // days for match type 3, else overs per side
    int32_t mi_matchType = 0;
    int32_t mi_roundRobinType = 0;  // 0 single, 1 double
    int32_t mi_numTeams = 0;        // at most 32
    int32_t mi_stage = 0;
    int32_t mi_promotionPlaces = 0;
    int32_t mi_relegationPlaces = 0;
    int32_t mi_winPoints = 0;
    int32_t mi_tiePoints = 0;
    int32_t mi_drawPoints = 0;      // a draw or no result
    int32_t mi_lossPoints = 0;
    int32_t mi_teamIds[MAX_TEAMS] = {}; // the first mi_numTeams used
    std::vector<CTableRow> mv_table;
    std::vector<CPlayingConditions> mv_conditions;
    std::vector<CCompetitionRound> mv_rounds;
    std::vector<CCompetitionHistoryEntry> mv_history;
    // Team ids, -1 when empty: 1..8 quarter-final pairs, 9..12 semi-final
    // pairs, 13 and 14 the finalists, 15 the champion. A new competition
    // has the first fourteen empty; the competition start sets all fifteen.
    int32_t mi_knockout[KNOCKOUT_SLOTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0};

    // The table (career/CompetitionTable.cpp).
    // Index of the team's row; 0 when it has none, so only for a caller
    // that knows the team is in the table.
    int FindRowIndex(int32_t teamId) const;
    // The team's row; nullptr when it has none.
    CTableRow* FindRow(int32_t teamId);
    // Numbers the rows 1.. in list order; the old place becomes the
    // previous one (the new place as well before the first ordering).
    void UpdatePositions();
    // Orders the table of a running competition (state 2): a domestic one
    // by its match type's keys, the two ranking tables by rating.
    void SortTable();

    // A finished match of this competition: table, prize money, knockout
    // progress, both coaches' records and both clubs' job security
    // (career/CompetitionResults.cpp). The winner id counts only for result
    // kinds 1, 2 and 5; runs and balls are each side's for the net run rate.
    void RecordResult(int32_t homeId, int32_t awayId, int32_t winnerId, int32_t resultKind, int32_t homeBattingBonus,
                      int32_t awayBattingBonus, int32_t homeBowlingBonus, int32_t awayBowlingBonus, int32_t homeRuns,
                      int32_t homeBalls, int32_t awayRuns, int32_t awayBalls);

    // The season's start (career/CompetitionStart.cpp).
    void Start();
    void ShuffleTeams();
    void BuildSchedule();
    void ApplyPromotionAndRelegation();
    // What the board expects of the club this season: 1 win it, 2 a
    // midtable place, 3 avoid relegation, 4 a respectable place.
    int GetBoardExpectation(int32_t teamId) const;

    // Knockout rounds and the season's end (career/CompetitionSeasonEnd.cpp).
    void MakeQuarterFinals();
    void MakeSemiFinals();
    void MakeFinal();
    void EndSeason();
};

// The two domestic orders: true when row a goes before row b.
// By points, net run rate, wins, fewer losses (limited-overs leagues).
bool CompareRowsByRunRate(const CTableRow& a, const CTableRow& b);
// By points, wins, fewer losses, total bonus points.
bool CompareRowsByWins(const CTableRow& a, const CTableRow& b);

// One member of a group tournament: which group, and where the team comes
// from (a ranking or league position, a tournament place or a fixed id).
struct CGroupMemberSource {
    int32_t mi_group = 0;           // from 1
    int32_t mi_sourceId = 0;
    int32_t mi_sourcePosition = 0;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("group", r.mi_group);
        v.Field("sourceId", r.mi_sourceId);
        v.Field("sourcePosition", r.mi_sourcePosition);
    }
};

// A member source's id above this names the nation with the id less it;
// one above 1000 and below 7000 names that club.
constexpr int32_t MEMBER_SOURCE_NATION_BASE = 10000;

// The team a member source names with the world's tables as they stand: a
// place in a competition's table (id 501 or below: the ranking tables 500
// and 501 among them), a place of an earlier group tournament (505..549:
// 1 the champion, 2 the runner-up, 3 to 5 the further places), or a fixed
// id. -1 when it names none, with the reason in `why`.
int32_t MemberSourceTeam(const CGroupMemberSource& source, std::string& why);

// A group of four in a group tournament.
struct CTournamentGroup {
    int32_t mi_firstGroundId = 0;   // a copy of ground 1
    int32_t mi_ground1Id = 0;
    int32_t mi_ground2Id = 0;
    int32_t mi_further = 0;
    std::vector<CTableRow> mv_table;
    std::vector<CCompetitionRound> mv_rounds; // two per matchday: ground 1, then ground 2
};

// A group tournament's schedule comes with the round entries of its
// competition (the rounds file): the round value names the list and the
// place in it, list x 100 + place (places from 1). Lists 1 to 16 are the
// groups (two entries a matchday), 20 the second stage, 30 the
// semi-finals, 40 the final. The day number is the offset from the
// tournament's start day.
enum TournamentRoundList : int32_t {
    TOURNAMENT_ROUNDS_SCALE = 100,
    TOURNAMENT_ROUNDS_LAST_GROUP = 16,
    TOURNAMENT_ROUNDS_SECOND_STAGE = 20,
    TOURNAMENT_ROUNDS_SEMI_FINALS = 30,
    TOURNAMENT_ROUNDS_FINAL = 40,
};

// An international tournament of national sides played in groups
// (competition ids 505..549 except 509).
struct CGroupTournament {
    uint8_t mb_setUp = 0;           // 1 once set up
    int32_t mi_id = 0;
    int32_t mi_host = 0;            // country id
    int32_t mi_startDay = 0;        // day number from which the round entries count
    int32_t mi_keptValue = 0;       // kept as read
    int32_t mi_stage = 0;           // 1 groups, 2 second stage, 3 semi-finals, 4 final
    int32_t mi_numGroups = 0;
    int32_t mi_year = 0;
    std::vector<CTournamentGroup> mv_groups;
    std::vector<CTableRow> mv_overallTable; // the second-stage table
    std::vector<CGroupMemberSource> mv_memberSources;
    int32_t mi_semiFinalists[4] = {};
    int32_t mi_finalists[2] = {};
    int32_t mi_champion = 0;
    int32_t mi_runnerUp = 0;
    int32_t mi_furtherPlaces[3] = {};
    std::vector<CCompetitionRound> mv_secondStageRounds;
    std::vector<CCompetitionRound> mv_semiFinalRounds;
    std::vector<CCompetitionRound> mv_finalRounds;
    CDate m_date;

    // Empties the groups, the overall table, the member sources and the
    // three round lists and zeroes the date, before a tournament is read.
    void Clear();

    // Career operations (career/GroupTournament.cpp). Set up by its tour,
    // moved from stage to stage by the tour's actions, and fed every
    // finished match by the end of the day.
    void ClearResults();
    void Setup();
    void AssignSquadTypes();
    void MakeSuperEight();
    void MakeSemiFinalsFromGroups();
    void MakeSemiFinals();
    void MakeFinal();
    void Finish();
    // Every member nation's one-day squad stood down (the end of the
    // tournament, or of its tour when it never reached its final).
    void ReleaseMembers();
    void RecordResult(int32_t homeId, int32_t awayId, int32_t winnerId, int32_t resultKind, int32_t homeBattingBonus,
                      int32_t awayBattingBonus, int32_t homeBowlingBonus, int32_t awayBowlingBonus, int32_t homeRuns,
                      int32_t homeBalls, int32_t awayRuns, int32_t awayBalls);
    void SortTables();
    // The first group holding either team: its number (from 1) and each
    // team's position in it (-1 when not there); group 0 when none holds
    // either.
    void FindTeamGroup(int32_t teamA, int32_t teamB, int32_t& group, int32_t& positionA,
                       int32_t& positionB) const;
    // The team's row in the overall table; -1 when it has none.
    int FindRowIndex(int32_t teamId) const;
};
