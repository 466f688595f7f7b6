#pragma once
// The four record books: first-class (kind 1), Test (2), List A (3) and
// one-day international (4). Each holds fifteen ranked tables (ten rows;
// twenty for the highest individual scores and both best-bowling tables)
// and one partnership record per wicket.
//
// Rows refer to a player, team and match by id. A row keeps the texts of
// what it refers to as well, from the moment it is entered, so it reads the
// same once the match has left the finished list or the player's record has
// become a new player: ResolveNames then drops the player and match ids.
//
// The saved game stores every book whole (all rows of every table, the
// best-bowling tables' rows 11 to 20 included), so the row layouts below
// are part of that file format.
//
// Each entry into a table appends a note to g_newRecords, from which the
// end of the day makes the news of records broken.
#include "world/Record.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CMatch;

enum RecordBookKind : int32_t {
    RECORDBOOK_FIRST_CLASS = 1,
    RECORDBOOK_TEST = 2,
    RECORDBOOK_LIST_A = 3,
    RECORDBOOK_ODI = 4,
};

// The tables' codes on the records screen (also the note's table value).
enum RecordTableCode : int32_t {
    RECORDS_PARTNERSHIPS = 100,
    RECORDS_HIGHEST_SCORE = 101,
    RECORDS_FASTEST_FIFTY = 102,
    RECORDS_FASTEST_HUNDRED = 103,
    RECORDS_HIGHEST_TOTAL = 104,
    RECORDS_HIGHEST_FOURTH_INNINGS = 105,
    RECORDS_LOWEST_TOTAL = 106,
    RECORDS_LOWEST_AGGREGATE = 107,
    RECORDS_HIGHEST_AGGREGATE = 108,
    RECORDS_BEST_BOWLING = 110,
    RECORDS_BEST_BOWLING_MATCH = 111,
    RECORDS_INNINGS_MARGIN = 120,
    RECORDS_RUNS_MARGIN = 121,
    RECORDS_SMALLEST_RUNS_MARGIN = 122,
    RECORDS_CLOSEST_DRAW = 123,
};

// ------------------------------------------------------------ references

// A player (24 bytes): his initials and surname, and his index (-1 when
// only the text is kept, or in an empty row).
struct CRecordPlayerRef {
    char ms_name[20] = {};
    int32_t mi_playerIndex = -1;

    // The stored name when the index is -1 (or names no player), else the
    // player's "initials surname".
    std::string GetText() const;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Text("name", r.ms_name);
        v.Field("playerIndex", r.mi_playerIndex);
    }
    friend bool operator==(const CRecordPlayerRef&, const CRecordPlayerRef&) = default;
};

// A side (44 bytes): its name and id (-1 when only the text is kept).
struct CRecordTeamRef {
    char ms_name[40] = {};
    int32_t mi_teamId = -1;

    // The stored name when the id is -1 (or names no side), else the club's
    // name for ids of 1000 and above and the nation's name below.
    std::string GetText() const;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Text("name", r.ms_name);
        v.Field("teamId", r.mi_teamId);
    }
    friend bool operator==(const CRecordTeamRef&, const CRecordTeamRef&) = default;
};

// A match (96 bytes): its id (-1 when only the texts are kept), its title
// ("home vs away"), the ground's city line and the season's name.
struct CRecordMatchRef {
    int32_t mi_matchId = -1;
    char ms_title[60] = {};
    char ms_ground[20] = {};
    char ms_season[12] = {};

    std::string GetTitle() const { return ms_title; }
    std::string GetGroundText() const { return ms_ground; }
    std::string GetSeasonText() const { return ms_season; }

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("matchId", r.mi_matchId);
        v.Text("title", r.ms_title);
        v.Text("ground", r.ms_ground);
        v.Text("season", r.ms_season);
    }
    friend bool operator==(const CRecordMatchRef&, const CRecordMatchRef&) = default;
};

// ------------------------------------------------------------------- rows

// One wicket's partnership record (152 bytes).
struct CRecordPartnershipRow {
    CRecordPlayerRef m_first;
    CRecordPlayerRef m_second;
    int32_t mi_runs = 0;
    uint8_t mb_ended = 0;           // 0: unbroken, shown with "*"
    CRecordMatchRef m_match;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Record("first", r.m_first);
        v.Record("second", r.m_second);
        v.Field("runs", r.mi_runs);
        v.Field("ended", r.mb_ended);
        v.Pad(3);
        v.Record("match", r.m_match);
    }
    friend bool operator==(const CRecordPartnershipRow&, const CRecordPartnershipRow&) = default;
};

// A player's record (128 bytes): runs and the not-out flag, balls, or
// wickets and runs, by table.
struct CRecordPlayerRow {
    CRecordPlayerRef m_player;
    CRecordMatchRef m_match;
    int32_t mi_value = 0;
    int32_t mi_value2 = 0;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Record("player", r.m_player);
        v.Record("match", r.m_match);
        v.Field("value", r.mi_value);
        v.Field("value2", r.mi_value2);
    }
    friend bool operator==(const CRecordPlayerRow&, const CRecordPlayerRow&) = default;
};

// A side's or a match's record (152 bytes): a total and its wickets, or a
// margin, or runs to win.
struct CRecordTeamRow {
    CRecordMatchRef m_match;
    CRecordTeamRef m_team;
    int32_t mi_value = 0;
    int32_t mi_value2 = 0;
    uint8_t mb_declared = 0;        // shown as "%d/%d dec"; only the record file sets it

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Record("match", r.m_match);
        v.Record("team", r.m_team);
        v.Field("value", r.mi_value);
        v.Field("value2", r.mi_value2);
        v.Field("declared", r.mb_declared);
        v.Pad(3);
    }
    friend bool operator==(const CRecordTeamRow&, const CRecordTeamRow&) = default;
};

// ------------------------------------------------------------------ notes

// One new record: eight values, numbered 1..8 as the news reads them:
// 1 table code, 2 rank reached (for partnerships the wicket), 3 book kind,
// 4 match id, 5..8 by table (see CRecordBook's entries).
struct CNewRecordNote {
    int32_t mi_values[8] = {};

    int32_t Value(int number) const { return number >= 1 && number <= 8 ? mi_values[number - 1] : 0; }
    friend bool operator==(const CNewRecordNote&, const CNewRecordNote&) = default;
};

// The day's notes; the end of the day turns them into news and empties it.
extern std::vector<CNewRecordNote> g_newRecords;

// ------------------------------------------------------------- the book

// The match a new row comes from: ids only; the row's texts are looked up
// in the world tables when it is entered.
struct CRecordMatchInfo {
    int32_t mi_matchId = -1;
    int32_t mi_homeId = 0;
    int32_t mi_awayId = 0;
    int32_t mi_groundId = 0;
    int32_t mi_seasonId = 0;
};

// The reference of a match: the id with "home vs away", the ground's city
// line and the season's name (empty texts for what cannot be found).
CRecordMatchRef MakeRecordMatchRef(const CRecordMatchInfo& match);

enum class RecordRowForm { PARTNERSHIP, PLAYER, TEAM };

struct CRecordTableInfo {
    int32_t mi_code;
    const char* ms_heading;
    RecordRowForm m_form;
    int mi_rows;
};

// The fifteen tables in book order, with their headings on the records
// screen ("Partnership Records", "Highest Individual Score", ...).
std::span<const CRecordTableInfo> GetRecordTables();
const CRecordTableInfo* FindRecordTable(int32_t code);

// "First Class Records", "Test Match Records", "List-A Limited Overs
// Records", "One Day International Records"; "" for another kind.
const char* GetRecordBookHeading(int32_t kind);

class CRecordBook {
public:
    static constexpr int ROWS = 10;
    static constexpr int LONG_ROWS = 20;
    static constexpr int WICKETS = 10;

    int32_t mi_kind = 0;
    CRecordPartnershipRow m_partnerships[WICKETS];     // row w: wicket w + 1
    CRecordPlayerRow m_highestScores[LONG_ROWS];       // runs; not out (1)
    CRecordPlayerRow m_fastestFifties[ROWS];           // balls
    CRecordPlayerRow m_fastestHundreds[ROWS];          // balls
    CRecordTeamRow m_highestTotals[ROWS];              // total; wickets
    CRecordTeamRow m_inningsMargins[ROWS];             // margin
    CRecordTeamRow m_runsMargins[ROWS];                // margin
    CRecordTeamRow m_smallestRunsMargins[ROWS];        // margin
    CRecordTeamRow m_highestAggregates[ROWS];          // total; wickets
    CRecordTeamRow m_lowestAggregates[ROWS];           // total; wickets
    CRecordTeamRow m_closestDraws[ROWS];               // runs to win
    CRecordTeamRow m_highestFourthInnings[ROWS];       // total; wickets
    CRecordTeamRow m_lowestTotals[ROWS];               // total; wickets
    CRecordPlayerRow m_bestBowling[LONG_ROWS];         // wickets; runs
    CRecordPlayerRow m_bestBowlingMatch[LONG_ROWS];    // wickets; runs

    // Every reference -1, every value 0.
    CRecordBook() = default;
    explicit CRecordBook(int32_t kind) : mi_kind(kind) {}

    // The rows of a table by its code; empty for a code of another form.
    std::span<const CRecordPlayerRow> PlayerTable(int32_t code) const;
    std::span<const CRecordTeamRow> TeamTable(int32_t code) const;

    // ---- entries. Each ranks the entry against the table's rows from the
    // top, moves the rows from the first one it beats down by one (the last
    // drops out), writes it there and appends a note. Each gives the rank
    // reached (1-based; for partnerships the wicket), or 0 when nothing
    // changed.

    // Wicket 0..9. Beats the record with more runs, or equal runs while
    // still unbroken. Note: first batsman, second batsman, runs.
    int EnterPartnership(const CRecordMatchInfo& match, int wicket, int32_t runs, bool unbroken, int32_t first,
                         int32_t second);
    // More runs, or equal runs and not out. Note: player, runs, not-out flag.
    int EnterIndividualScore(const CRecordMatchInfo& match, int32_t player, int32_t runs, bool notOut);
    // A milestone of 50 or 100 (others change nothing), in fewer balls or
    // into an empty row. Note: player, balls.
    int EnterFastestScore(const CRecordMatchInfo& match, int32_t milestone, int32_t player, int32_t balls);
    // A bigger total, or equal with fewer wickets. Note: side, total,
    // wickets, opponent.
    int EnterHighestTotal(const CRecordMatchInfo& match, int32_t side, int32_t opponent, int32_t total,
                          int32_t wickets);
    // Only an all-out innings (10 wickets): a smaller total or an empty row.
    // Note: side, total, wickets, opponent.
    int EnterLowestTotal(const CRecordMatchInfo& match, int32_t side, int32_t opponent, int32_t total,
                         int32_t wickets);
    // The winning side's fourth innings: as the highest totals. Note: side,
    // total, opponent.
    int EnterFourthInningsWin(const CRecordMatchInfo& match, int32_t side, int32_t opponent, int32_t total,
                              int32_t wickets);
    // Runs still needed by the side batting last in a draw (0 or more):
    // fewer, or an empty row. Note: side, runs to win, other side.
    int EnterClosestDraw(const CRecordMatchInfo& match, int32_t side, int32_t other, int32_t runsToWin);
    // A bigger aggregate, or equal with fewer wickets. Note: home side,
    // total, wickets, away side.
    int EnterHighestAggregate(const CRecordMatchInfo& match, int32_t total, int32_t wickets);
    // A smaller aggregate, an empty row, or equal with more wickets.
    int EnterLowestAggregate(const CRecordMatchInfo& match, int32_t total, int32_t wickets);
    // By the result kind: won by an innings, the innings margins; won by
    // runs, the runs margins and (for a margin of 1 or more) the smallest
    // runs margins. Note: winner, margin, loser.
    void EnterMargin(const CRecordMatchInfo& match, int32_t resultKind, int32_t winner, int32_t loser,
                     int32_t margin);
    // More wickets, or equal wickets for fewer runs. The innings table
    // makes no note in the List A and ODI books. Note: player, runs, wickets.
    int EnterBestBowling(const CRecordMatchInfo& match, bool wholeMatch, int32_t player, int32_t wickets,
                         int32_t runs);

    // Where a note's entry stands in this book now (1-based; for a
    // partnership its wicket), after the entries made since the note: 0 when
    // it has dropped out of its table or been beaten for its wicket.
    int PlaceOf(const CNewRecordNote& note) const;

    // Enters a finished match in this book's tables (the match engine
    // defines it, in engine/RecordBookEntry.cpp).
    void UpdateFromMatch(const CMatch& match);

    // Replaces every player and match id by the texts kept (player names
    // taken afresh from the players table); team ids stay.
    void ResolveNames();

    // The book as the saved game holds it: the kind, then every row of
    // every table in the order above. Read replaces the book only when the
    // whole block was there.
    void Write(rec::ByteWriter& w) const;
    bool Read(rec::ByteReader& r);

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("kind", r.mi_kind);
        v.Array("partnerships", r.m_partnerships);
        v.Array("highestScores", r.m_highestScores);
        v.Array("fastestFifties", r.m_fastestFifties);
        v.Array("fastestHundreds", r.m_fastestHundreds);
        v.Array("highestTotals", r.m_highestTotals);
        v.Array("inningsMargins", r.m_inningsMargins);
        v.Array("runsMargins", r.m_runsMargins);
        v.Array("smallestRunsMargins", r.m_smallestRunsMargins);
        v.Array("highestAggregates", r.m_highestAggregates);
        v.Array("lowestAggregates", r.m_lowestAggregates);
        v.Array("closestDraws", r.m_closestDraws);
        v.Array("highestFourthInnings", r.m_highestFourthInnings);
        v.Array("lowestTotals", r.m_lowestTotals);
        v.Array("bestBowling", r.m_bestBowling);
        v.Array("bestBowlingMatch", r.m_bestBowlingMatch);
    }
    friend bool operator==(const CRecordBook&, const CRecordBook&) = default;

private:
    void AddNote(int32_t code, int rank, int32_t matchId, int32_t v5 = 0, int32_t v6 = 0, int32_t v7 = 0,
                 int32_t v8 = 0) const;
};

// The four books, first-class, Test, List A and ODI (kind k at entry k - 1).
extern CRecordBook g_RecordBooks[4];

// The book of a kind 1..4; nullptr for another kind.
CRecordBook* FindRecordBook(int32_t kind);

// The book's short name for reports and tools: "first-class", "Test",
// "List A", "ODI"; "" for another kind.
const char* RecordBookName(int32_t kind);

// The record file of the database set that fills the book of a kind 1..4
// at start-up: "fcrecs.csv", "testrecs.csv", "larecs.csv", "odirecs.csv";
// nullptr for another kind.
const char* RecordBookFile(int32_t kind);

// Fills `book` (emptied first, kind kept) from the database set's file
// ("db/<set>/<file>"): a title line, then each section after its heading
// line, in the order highest scores, partnerships, innings margins, runs
// margins, smallest runs margins, closest draws, highest totals, fourth-
// innings totals, highest aggregates, lowest totals, lowest aggregates,
// fastest fifties, fastest hundreds, best bowling in an innings and in a
// match. Every reference from the file is a text (ids -1); texts longer than
// their field are cut; numbers are their leading digits. A line short of
// fields leaves the missing ones empty; a missing file leaves the book
// empty and gives false.
bool LoadRecordBookCsv(CRecordBook& book, const std::string& file);

// The start-up step: the four books emptied with their kinds, each filled
// from its record file. A missing file is reported in DatabaseProblems()
// and leaves its book empty.
void LoadRecordBooks();
